#pragma once
// A declared report's statements run on the bench session as the frame
// runs them: bound with the values and fragments a benchmark gives, the
// unnamed steps for their effect, "main" read whole, the other named
// steps read and dropped.
#include "bench/BenchDb.h"
#include "reportframe/ReportDeclaration.h"
#include "reportframe/ReportRules.h"

#include "platform/sheet/DataTable.h"

#include <sys/resource.h>

using BoundSteps = QVector<QPair<QString, QString>>;

inline BoundSteps BindDeclaredSteps(const QVector<ReportStep>& steps,
                                    const std::function<std::optional<QString>(const QString&)>& value,
                                    const std::function<std::optional<QString>(const QString&)>& fragment)
{
    BoundSteps out;
    for (const ReportStep& s : steps)
        out.push_back({s.name, zreport::bindStatement(s.sql, value, fragment).value_or(QString())});
    return out;
}

// The rows of "main".
inline zsheet::DataTable RunDeclaredSteps(const BoundSteps& steps)
{
    zsheet::DataTable main;
    for (const auto& [name, sql] : steps) {
        if (name.isEmpty())
            RunBenchSql(sql);
        else if (name == u"main")
            main = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
        else
            zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
    }
    return main;
}

// The process's peak resident memory so far, KB.
inline long PeakMemoryKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}
