#pragma once
// A declared report's passes against a set-based floor on the loan book, in
// the same run: each pass runs the report's bound steps as the frame runs
// them (the unnamed ones for their effect, "main" and the further data sets
// named read whole, a check's row kept: the frame would stop on it), then
// the floor's statements and its SELECTs read whole; the checksums of the
// figures of both compared, min and median of each, and the process's peak
// memory.
// ZENTARA_BENCH_PASSES sets the passes (three unless set);
// ZENTARA_BENCH_STEPS prints the time of each statement of the first pass.
#include "bench/DeclaredSteps.h"
#include "bench/LoanBookFixture.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

// The floor: its statements (the first one drops what they make, run again
// after the read) and its SELECT, their placeholders filled; and the
// SELECTs of the report's further data sets (a recap), in their order.
struct BenchFloor {
    QStringList steps;
    QString select;
    QStringList moreSelects;
};

// A further data set of the report (a step's name) read whole and compared
// with the floor's like the printed rows, by its figures.
struct BenchDataSet {
    QString step;
    QStringList figures;
};

inline void RunDeclaredAgainstFloor(benchmark::State& state, const char* label, int loans, const BoundSteps& steps,
                                    const BenchFloor& floor, const QStringList& figures,
                                    const QVector<BenchDataSet>& moreSets = {})
{
    auto setOf = [&moreSets](const QString& step) {
        for (int k = 0; k < moreSets.size(); ++k)
            if (moreSets[k].step == step)
                return k;
        return -1;
    };
    for (const auto& [name, sql] : steps)
        if (sql.isEmpty()) { state.SkipWithError(qPrintable(QStringLiteral("step ") + name + QStringLiteral(" not bound"))); return; }
    std::vector<double> reportMs, floorMs;
    int rows = 0, floorRows = 0;
    QString ours, theirs, stopped;
    long ownPeakMb = 0;
    for (auto _ : state) {
        const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
            ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
        for (int i = 0; i < passes; ++i) {
            const bool show = i == 0 && qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS");
            zsheet::DataTable printed;
            QVector<zsheet::DataTable> sets(moreSets.size());
            QElapsedTimer t, st;
            t.start();
            for (const auto& [name, sql] : steps) {
                st.start();
                if (name.isEmpty()) {
                    if (!RunBenchSql(sql)) { state.SkipWithError("a report step failed"); return; }
                } else if (name == u"main") {
                    printed = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                } else if (const int k = setOf(name); k >= 0) {
                    sets[k] = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                } else {
                    const zsheet::DataTable check = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                    if (check.rowCount() > 0)
                        stopped = check.text(0, 0);
                }
                if (show)
                    std::printf("  step %6lld ms  %s\n", st.elapsed(), qPrintable(sql.left(90)));
            }
            reportMs.push_back(double(t.elapsed()));
            rows = printed.rowCount();
            ours = FiguresChecksum(printed, figures);
            for (int k = 0; k < moreSets.size(); ++k)
                ours += u'/' + FiguresChecksum(sets[k], moreSets[k].figures);
            if (i == 0)
                ownPeakMb = PeakMemoryMb();  // before any floor's rows are read
            printed = zsheet::DataTable();
            sets.fill(zsheet::DataTable());
            t.restart();
            for (const QString& s : floor.steps) {
                st.start();
                if (!RunBenchSql(s)) { state.SkipWithError("a floor step failed"); return; }
                if (show)
                    std::printf("  floor  %6lld ms  %s\n", st.elapsed(), qPrintable(s.left(90)));
            }
            const zsheet::DataTable read = zsheet::DataTable::fetch(dm_qln1->MyCon2, floor.select);
            QStringList moreFloor;
            for (int k = 0; k < moreSets.size() && k < floor.moreSelects.size(); ++k)
                moreFloor << FiguresChecksum(zsheet::DataTable::fetch(dm_qln1->MyCon2, floor.moreSelects[k]), moreSets[k].figures);
            floorMs.push_back(double(t.elapsed()));
            if (!floor.steps.isEmpty())
                RunBenchSql(floor.steps.front());
            floorRows = read.rowCount();
            theirs = FiguresChecksum(read, figures);
            for (const QString& m : moreFloor)
                theirs += u'/' + m;
        }
    }
    state.counters["rows"] = rows;
    std::printf("\n%s over %d loans: %d rows%s%s; floor %d rows; figures of the report %s, of the floor %s: %s; "
                "peak memory %ld MB (%ld MB after the report's first read)\n",
                label, loans, rows, stopped.isEmpty() ? "" : " (its check would stop it: ",
                stopped.isEmpty() ? "" : qPrintable(stopped + u')'), floorRows, qPrintable(ours), qPrintable(theirs),
                ours == theirs ? "the same" : "DIFFERENT", PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor(qPrintable(QString::fromLatin1(label) + QStringLiteral(" (ms)")), "ms", reportMs, floorMs);
}

// A bench's declared statements bound with its inputs (each a quoted text),
// every office, no range, and its schema for the report's and the session's
// tables.
inline BoundSteps BindForLoanBook(const QVector<ReportStep>& declared, const QHash<QString, QString>& inputs, const QString& schema)
{
    auto value = [&inputs](const QString& name) -> std::optional<QString> {
        if (!inputs.contains(name)) return std::nullopt;
        return QStringLiteral("'%1'").arg(inputs.value(name));
    };
    auto fragment = [&schema](const QString& token) -> std::optional<QString> {
        if (token == u"DbName" || token == u"DbReport" || token == u"DbTemp") return schema;
        if (token == u"office" || token == u"ranges") return QString();
        return std::nullopt;
    };
    return BindDeclaredSteps(declared, value, fragment);
}

// The month the period reports are read over: March 2024, when the loan
// book's loans have a bill each and most a payment, the bills of every
// seventh loan a month behind.
inline const QString kLoanBookMonthStart = QStringLiteral("2024-03-01");
inline const QString kLoanBookMonthEnd = QStringLiteral("2024-03-31");

// A floor's text with the schema ({s}), the month's start ({a}) and end
// ({d}) filled in.
inline QString LoanBookMonthText(QString sql, const QString& schema)
{
    return sql.replace(QStringLiteral("{s}"), schema).replace(QStringLiteral("{d}"), kLoanBookMonthEnd)
        .replace(QStringLiteral("{a}"), kLoanBookMonthStart);
}

// The quality class by instalments behind (kolek_dari_frekuensi) over `ft`,
// an SQL expression of a whole number.
inline QString LoanBookClassByBills(const QString& ft)
{
    return QStringLiteral("CASE WHEN %1 <= 0 THEN 1 WHEN %1 <= 3 THEN 2 WHEN %1 <= 6 THEN 3 WHEN %1 <= 12 THEN 4 ELSE 5 END").arg(ft);
}
