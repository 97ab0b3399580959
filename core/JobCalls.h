#pragma once
// The text of the server jobs that more than one area queues: the calls
// are run later by the server's runner exactly as written, so every value
// in them is checked to be a plain code before it is quoted in.

#include <QDate>
#include <QString>
#include <optional>

// The call of a loan's instalment auto-debit job:
// CALL <schema>.sp_autodebet_rekening ('<loan>','<yyyy-mm-dd>','<office><yyyymmdd>',<user id>);
// The loan account and the reference are checked to be plain account and
// office codes (letters, digits, "." and "-"), the user id digits, before
// they are quoted into the text; nullopt for anything else.
std::optional<QString> AutoDebitJobCall(const QString& schema, const QString& loanAccount, const QDate& businessDate, const QString& office,
                                        const QDate& postingDate, const QString& userId);
