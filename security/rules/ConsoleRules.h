#pragma once
// What the SQL consoles decide about a typed text before anything is sent.

#include <QString>

namespace security::rules {

// The query console refuses any text holding "update" or "delete" in any
// letter case, anywhere (a comment, a string, a longer name too).
bool ConsoleTextRefused(const QString& text);

// The query-to-spreadsheet tool runs a text holding "UPDATE", "DROP" or
// "DELETE" anywhere (also inside a name such as last_update) as a script.
bool Query2ExcelScriptMode(const QString& text);

// The opening statement of the support editor, as logged: schema and table
// as typed in the registry, the condition as typed.
QString SupportSelectText(const QString& schema, const QString& table, const QString& condition);

}  // namespace security::rules
