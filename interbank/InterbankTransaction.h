#pragma once
// One save of the interbank screens in one transaction on the main
// connection: `work` returns its refusal (everything rolled back) or an
// empty text (committed). A failing statement's or commit's reason from the
// server is returned, never swallowed.

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <functional>

namespace interbank {

QString InOneTransaction(const std::function<QString(zdb::SqlConnection&)>& work);

// A statement of a save on its transaction's connection; "%1" in the text
// stands for the main schema.
struct Stmt : zdb::SqlQuery {
    Stmt(zdb::SqlConnection& c, const QString& sql)
        : zdb::SqlQuery(&c, StatementPrefix() + QString(sql).replace(QStringLiteral("%1"), DbName))
    {
    }
};

}  // namespace interbank
