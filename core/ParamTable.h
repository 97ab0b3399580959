#pragma once
// Central settings (the `parameter` table), counters and the office look-ups
// that turn an office into its branch. No cache outside a run: every read
// goes to the server, so a change made elsewhere is seen at the next call.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

// The stored value; a key without a row is inserted with the default, which
// is returned. An existing row with an empty value reads empty. A value that
// another workstation saves meanwhile is never overwritten by the default.
QString GetParam(const QString& key, const QString& defaultValue);
QString GetSetting(const QString& group, const QString& key, const QString& defaultValue);
// The stored values of several settings in one round trip, by the keys as
// asked: a key is there exactly when GetParam would find its row, with the
// value GetParam would return. A key without a row is left out and nothing
// is inserted: the caller asks GetParam for it (which inserts its default)
// when it needs it. For code that needs a dozen settings at every call.
QHash<QString, QString> StoredParams(const QStringList& keys);
// Inserts or replaces the value. False when the server refused it (logged
// in wuxo_logbin), such as a value too long for the column.
bool SetParam(const QString& key, const QString& value);
// While one lives on this thread, GetParam reads each setting from the
// server once and answers later reads of it from memory (SetParam keeps the
// remembered value current): a batch run that books row after row reads its
// settings once, as a screen reads them once before its save, instead of
// once per row. Nested scopes share the outermost one's values.
class ParamRunScope {
public:
    ParamRunScope();
    ~ParamRunScope();
    ParamRunScope(const ParamRunScope&) = delete;
    ParamRunScope& operator=(const ParamRunScope&) = delete;

private:
    bool owner_;
};
// SetParam's statement with its ";", for a save script that writes settings
// together with other rows in one transaction.
QString SetParamStatement(const QString& key, const QString& value);

// The next number of a counter as text ("1" for a new counter). With the
// store flag the number is taken atomically on the server, so two
// workstations never receive the same number; without it the next number is
// only read.
QString NextCounter(const QString& name, bool store);
// The atomic take of NextCounter on a given connection.
namespace zdb { class SqlConnection; }
QString TakeCounter(zdb::SqlConnection& c, const QString& name);
// `count` consecutive numbers of the counter taken at once; the last of
// them (the first is the last less count - 1).
qint64 TakeCounters(zdb::SqlConnection& c, const QString& name, int count);

QDate GetLastClosingDate(const QString& branch);
QDate GetLastMonthClosingDate(const QString& branch);
QDate GetLastCashClosingDate(const QString& office);
// "dd/mm/yyyy" read by fixed positions; raises zdb::DbError when it is no date.
QDate ParseClosingDate(const QString& text);

QString GetBranchOfOffice(const QString& office);
QString GetOfficeName(const QString& office);
QString GetOfficeSandi(const QString& office);
QString GetHeadOfficeBranch();
