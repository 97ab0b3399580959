#pragma once
// The statements of a collective savings run: one transaction per listed
// row. The row's account is locked and checked first (it must exist, be
// verified and open), a staged partner row is taken by its 0 -> 1 mark, a
// withdrawal passes the balance guard; then the savings row, the log row,
// the block, the job that posts its journal, the collection card and the
// balance, all committed together or not at all.

#include "savings/rules/CollectiveRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <vector>

namespace savings {

// What every row of a run shares.
struct CollectiveRun {
    QString kode_trans;   // the three-character code
    QString codeText;     // the code's full text
    QDate tgl_trans;
    QString kuitansi;
    QString kode_perk_ob; // empty for the cash codes
    bool block = false;
    bool verified = false;
    rules::CollectiveSource source = rules::CollectiveSource::Upload;
    QString otorisasi;    // the authoriser of a withdrawal run
    QString userid;
    QString userName;     // the login name (the block's user)
    QString tellerName;
    QString kode_kantor;  // the user's office
    QString ip_add;
};

// Why the code's GL accounts refuse the run, checked before any row: the
// teller's cash account for the cash codes, the counter account for the
// transfer codes, each a detail account. Empty when they are fine. Raises
// zdb::DbError.
QString CollectiveCodeRefusal(const QString& kode_trans, const QString& kodePerkKas, const QString& kode_perk_ob);
bool IsCollectiveTransferCode(const QString& kode_trans);

// One row as the run books it.
struct CollectiveBooking {
    rules::CollectiveRow row;
    qint64 stagedId = 0;       // the partner's row id (staged row or payment)
    qint64 tabtrans_id = 0;
    QTime jam;
    QString accountOffice;     // tabung.kode_kantor
    Amount adm;                // the collector's fee of a payment
    QString kode_kolektor;
    QString logNoBss;          // the log's card column when it differs (a payment token)
};

// What the run reads before a row: the id, the server time, the account's
// office and integration group, in one round trip. Raises zdb::DbError.
struct CollectiveRowStart {
    qint64 tabtrans_id = 0;
    QTime jam;
    QString kode_kantor;
    QString kode_integrasi;
};
CollectiveRowStart TakeCollectiveRowStart(const QString& no_rekening);

QStringList CollectiveRowScript(const CollectiveRun& run, const CollectiveBooking& b);

// The outcome of a run's rows, each named "account name".
struct CollectiveTally {
    int booked = 0;
    QStringList refused;   // the account refused it (reason after " : ")
    QStringList skipped;   // integration group "07", or taken by another run
    QStringList givenUp;   // the teller gave up retrying
    QStringList unknown;   // the server could not be asked
};
// Books the rows one transaction each, as `formName`'s saves; `progress`
// gets the number of rows done after each.
CollectiveTally BookCollectiveRows(const CollectiveRun& run, std::vector<CollectiveBooking>& rows, const QString& formName,
                                   const std::function<void(int)>& progress);
// "first" and the counts of the tally, with the rows named.
QString CollectiveDoneText(const QString& first, const CollectiveTally& t);

// The journals of the run's sheet rows (one call, after the last row).
QString CollectiveJournalCall(const QDate& tgl_trans, const QString& kuitansi);

// The work table of the screen and its fill from the partner's staged rows
// of the date and family.
QString CollectiveWorkTableSql(const QString& table);
QString CollectiveLantoFillSql(const QString& table, const QString& family, const QDate& tgl_trans);

}  // namespace savings
