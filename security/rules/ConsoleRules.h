#pragma once
// What the SQL consoles decide about a typed text before anything is sent.

#include <QString>

namespace security::rules {

// The query console refuses any text holding "update" or "delete" in any
// letter case, anywhere (a comment, a string, a longer name too).
bool ConsoleTextRefused(const QString& text);

// A query console text that would take locks another session waits for:
// a locking clause (LOCK IN SHARE MODE, FOR UPDATE, FOR SHARE, with their
// NOWAIT, WAIT n and SKIP LOCKED), LOCK TABLES or a named lock (GET_LOCK),
// in a subquery, a union or a WITH part too. Like the refused words, the
// word LOCK or GET_LOCK counts anywhere (a comment, a string); FOR then
// UPDATE or SHARE counts as the server reads the text: with comments or
// any blanks between them, in any letter case, and inside an executable
// comment ("/*!50000 … */", "/*M!100000 … */"), whose version number may
// stand right before the word.
bool ConsoleTextTakesLocks(const QString& text);

// A query console text that sets session variables for its own run
// ("SET STATEMENT max_statement_time=0 FOR SELECT …"): it would lift the
// console's statement time limit or row cap for that query. Found anywhere,
// like the refused words.
bool ConsoleTextSetsItsSession(const QString& text);

// The query-to-spreadsheet tool runs a text holding "UPDATE", "DROP" or
// "DELETE" anywhere (also inside a name such as last_update) as a script.
bool Query2ExcelScriptMode(const QString& text);

// The support editor's typed condition stays one expression inside the
// WHERE ( … ) it is put in: a ";" outside a quoted literal, a parenthesis
// that closes what it did not open or is left open, and an executable
// comment ("/*!") are refused. True when the text is refused.
bool SupportConditionRefused(const QString& condition);

// A script of the query-to-spreadsheet tool runs inside the transaction
// that also writes its user_log line, so the change and its log stand or
// fall together. A script that ends or opens a transaction itself (COMMIT,
// ROLLBACK, SAVEPOINT, XA, BEGIN, START TRANSACTION, or AUTOCOMMIT, whose
// setting commits) would break that; it is refused. So is a compound
// statement (BEGIN, IF, CASE, LOOP, REPEAT, WHILE, FOR, labelled or not),
// which runs several statements in one, one of them maybe ending the
// transaction implicitly (CHECK TABLE, ANALYZE TABLE), and dynamic SQL
// (EXECUTE, PREPARE), whose statement hides in a string. Words inside
// quoted literals and ordinary comments do not count; the contents of an
// executable comment ("/*!") do.
bool ScriptControlsTransaction(const QString& text);

// The opening statement of the support editor, as logged: schema and table
// as typed in the registry, the condition as typed.

QString SupportSelectText(const QString& schema, const QString& table, const QString& condition);

}  // namespace security::rules
