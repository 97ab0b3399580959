#pragma once
// The rows that hand work to processes outside the program: a notice in the
// message queue (sys_pesan), which a sender delivers as e-mail, and a job in
// the job queue (sys_jobtodo), the text of one stored-procedure call that
// the server-side runner executes later. The program only inserts them,
// inside the script of the operation they belong to; every value goes in
// through the connection's quoting.

#include <QString>
#include <QStringList>

// The e-mail notice of an authorised operation to `recipients` (", "
// between addresses), addressed to no user of the program ("0"), waiting to
// be sent.
QString NoticeRowInsert(const QString& subject, const QString& body, const QString& recipients);

// A job of kind `modul` (up to three letters) whose call is `callText`
// ("CALL schema.procedure(...)"), queued now. Raises zdb::DbError for a
// kind that is not three letters at most or a call of more than 250
// characters: neither is typed by a user, so either is a fault of its caller.
QString JobRowInsert(const QString& modul, const QString& callText);
// The same for a job that works on one account (the runner and the job
// monitor list a loan's jobs by it).
QString JobRowInsert(const QString& modul, const QString& callText, const QString& no_rekening);
// Several jobs of kind `modul` in one statement, queued in the order given.
QString JobRowsInsert(const QString& modul, const QStringList& callTexts);
