#pragma once
// The funding nominative listings' statements, without a widget or a
// connection: the columns of a listing's row, the conditions of its
// filters, the copy of the day's snapshot into a window's work table, the
// account list and the rebuild from live accounts in key-range batches, and
// the report's read of the work table with its order.
//
// Values reach the statements as :name parameters, bound by the caller (the
// report date, the balance range, the range codes); the office condition is
// the frame's, quoted by the connection. Column and table names come from
// the program.

#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zreport::funding {

// A statement's condition text and the values of its :name parameters.
struct Bound {
    QString condition;
    QHash<QString, QVariant> values;
};

// One code range: " AND <column> >= :<name>1 AND <column> <= :<name>2".
void addRange(Bound& b, const QString& column, const QString& name, const QString& from, const QString& to);

// The savings listing's choices.
struct SavingsFilter {
    QDate date;                // the report date (tgl2)
    Amount from, to;           // the balance range
    int abp = 0;               // cb_jenis_laporan: 0 all, 1 "ABP", 2 "Non ABP"
    int related = 0;           // cb_keterkaitan: 0 all, 1 "Terkait", 2 "Tidak Terkait"
    bool dormant = false;      // flg_dormant
    int order = 0;             // cb_rekap
    bool noGrouping = false;   // flg_no_grouping
};

// The columns of tab_nominatif, and so of the listing's work table, in the
// order the report reads them.
const QStringList& savingsColumns();

// The conditions of the listing's own choices on the account table (alias
// "tb." on live accounts, "" on the snapshot): ABP, related party, and the
// dormant rule (a transaction of a code other than 205, and the last
// transaction up to the date 180 days or more before it). The report date
// is the parameter :tgl.
QString savingsChoiceWhere(const SavingsFilter& f, const QString& alias, const QString& dbName);
// ", Rekening ABA", ", Terkait", ", Tabungan Dormant " ... as the title
// line adds them (the ranges' words are the frame's).
QString savingsChoiceWords(const SavingsFilter& f, bool afterRanges);

// The number of snapshot rows at the date (:tgl): one value "jml".
QString snapshotCountSql(const QString& dbName, const QString& snapshotTable);

// The snapshot route: the day's rows copied into the work table with one
// statement; :tgl, :saldo1, :saldo2 and the filters' parameters.
QString savingsSnapshotCopySql(const QString& dbName, const QString& table, const QString& where);
// The live route's account list (verified, registered by :tgl, in account
// order) and the insert of a batch of it, the accounts from :rek1 to :rek2,
// at the date @pv_per_tgl, those whose balance is within :saldo1 and
// :saldo2.
QString savingsAccountListSql(const QString& dbName, const QString& where);
QString savingsBatchInsertSql(const QString& dbName, const QString& table, const QString& where);
// The report's rows from the work table within the balance range, in the
// order chosen (cb_rekap, without the office when flg_no_grouping).
QString savingsOrder(int order, bool noGrouping);
QString savingsReportSql(const QString& table, const QString& orderBy);

// The deposit listing's choices.
struct DepositFilter {
    QDate date;                // the report date (tgl2)
    Amount from, to;           // the balance range
    int abp = 0;               // cb_jenis_laporan: 0 all, 1 "ABP", 2 "Non ABP"
    int related = 0;           // cb_keterkaitan
    int order = 0;             // cb_rekap
    int variant = 0;           // cb_report: 0 by account, 1 by marketing, 2 with the month's movements
    bool noGrouping = false;   // flg_no_grouping
};

// The columns of dep_nominatif in the order the report reads them; the
// listing's variants 0 and 1 leave out the month's eight movement columns.
const QStringList& depositColumns();
QStringList depositListingColumns(int variant);
// ABP and related-party conditions (alias "dp." on live accounts).
QString depositChoiceWhere(const DepositFilter& f, const QString& alias);
// ", Rekening ABP", ", Terkait" ... as the title line adds them.
QString depositChoiceWords(const DepositFilter& f);
// The snapshot route (:tgl, :saldo1, :saldo2), the live route's account
// list (:tgl; variants 0 and 1 only deposits with a transaction up to the
// date) and the insert of a batch of it (:rek1 to :rek2) at @pv_per_tgl.
QString depositSnapshotCopySql(const QString& dbName, const QString& table, int variant, const QString& where);
QString depositAccountListSql(const QString& dbName, int variant, const QString& where);
QString depositBatchInsertSql(const QString& dbName, const QString& table, int variant, const QString& where);
// The order of variants 0 and 1 (cb_rekap; variant 1 by marketing inside
// the office), and the report's read: variants 0 and 1 within the balance
// range, variant 2 the deposits maturing from the first day of the previous
// month (:bulan_lalu) with an opening, movement or closing.
QString depositOrder(int order, int variant, bool noGrouping);
QString depositReportSql(const QString& table, int variant, const QString& orderBy);

// The balance bounds as the statements bind them.
QHash<QString, QVariant> balanceValues(const Amount& from, const Amount& to);

}  // namespace zreport::funding
