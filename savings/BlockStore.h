#pragma once
// The statements and reads of the block screens. Every change of a block
// goes through a routine of the server (db/routines/savings.sql) that locks
// the account's row, checks again on what it holds and writes the block row
// and tabung.saldo_blokir together; the screens run it in a save script.
// Reads raise zdb::DbError.

#include "platform/money/Amount.h"
#include "savings/rules/BlockRules.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace savings {

// The account's block rows, in id order.
std::vector<rules::BlockRow> BlockRowsOf(const QString& no_rekening);
// tabung.saldo_blokir of the account (empty as 0).
Amount StoredBlockedAmount(const QString& no_rekening);
// The sum of the outstanding amounts of the account's rows.
Amount OutstandingBlocks(const QString& no_rekening);

QString PlaceBlockStatement(const QString& no_rekening, const QDate& tgl, const QString& jenis, const QString& keterangan,
                            Amount jumlah, const QString& user, bool adminFee);
QString CorrectBlockStatement(qint64 id, const QDate& tgl, const QString& jenis, const QString& keterangan, Amount jumlah,
                              const QString& user);
QString DeleteBlockStatement(qint64 id, const QString& user);
// `jumlah` empty: the whole outstanding amount at the time of the save.
QString ReleaseBlockStatement(qint64 id, const QDate& tgl, const QString& keterangan, std::optional<Amount> jumlah,
                              const QString& otorisator);
// The repost: saldo_blokir from the rows.
QString RepostBlockedStatement(const QString& no_rekening);

// The first loan linked to the account, with its quality class at `date`.
struct LinkedLoan {
    QString no_rekening;
    int kolek = 0;
};
std::optional<LinkedLoan> LinkedLoanOf(const QString& no_rekening, const QDate& date);

}  // namespace savings
