#pragma once
// Plain rules of the parameter editors: which key holds a branch's closing
// time on a business date, and which values the settings that readers
// turn into SQL conditions may take.

#include <QDate>
#include <QString>
#include <optional>

// The closing-time key the transaction-hour guard reads for the branch on
// that business date: "LOCK_JAM_MULAI_SABTU" + branch on a Saturday,
// "LOCK_JAM_MULAI" + branch on any other day.
QString ClosingTimeKey(const QDate& businessDate, const QString& branch);

// Settings whose readers build SQL conditions from their text
// (ADD_TEMPLATE_NASABAH_ID, LIMIT_USER_ID, FILTER_OTORISASI,
// LEVEL_OTORISASI_BACKDATE) are stored only in the form those readers
// parse, so an edit can never make a reader refuse to work or act on text
// it does not understand. The refusal's message for such a key and a value
// its reader does not parse; nullopt for every other key or a value that
// parses (a blank value always parses).
std::optional<QString> RefuseParameterValue(const QString& key, const QString& value);
