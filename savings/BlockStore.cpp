/*
 * Reads the blocks of a savings account and builds the SQL texts that change them. The read
 * functions query the database at once, while the ...Statement functions only return text, which
 * has no effect until the caller runs it. The stored total in tabung and the sum over the block
 * rows are read separately, so a screen can compare them, and the repost statement sets the first
 * from the second.
 */
#include "savings/BlockStore.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace savings {

using rules::BlockRow;

// An account without blocks gives an empty vector, not an error.
std::vector<BlockRow> BlockRowsOf(const QString& no_rekening)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT id, no_rekening, jenis_blokir, keterangan, tgl_masuk, jumlah, "
                                                           "jumlah_penarikan, `user`, kode_trans FROM %1.tab_blokir_titipan "
                                                           "WHERE no_rekening = :rek ORDER BY id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rek"), no_rekening);
    q.openOrThrow();
    std::vector<BlockRow> out;
    for (q.first(); !q.eof(); q.next())
        out.push_back({q.value(QStringLiteral("id")).toLongLong(), q.text(QStringLiteral("no_rekening")),
                       q.text(QStringLiteral("jenis_blokir")), q.text(QStringLiteral("keterangan")),
                       q.date(QStringLiteral("tgl_masuk")), q.amount(QStringLiteral("jumlah")),
                       q.amount(QStringLiteral("jumlah_penarikan")), q.text(QStringLiteral("user")),
                       q.text(QStringLiteral("kode_trans"))});
    return out;
}

Amount StoredBlockedAmount(const QString& no_rekening)
{
    // IFNULL turns a NULL column into 0; it does not supply a row for an account that is not in
    // tabung.
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(saldo_blokir, 0) AS hasil FROM %1.tabung WHERE no_rekening = %2")
                                            .arg(DbName, QuotedStr(no_rekening))));
}

Amount OutstandingBlocks(const QString& no_rekening)
{
    // What is outstanding is the blocked amount less what was released. Rows of 500 with 200
    // released and 300 with 300 released give 300 + 0 = 300. SUM over no rows is NULL, which
    // IFNULL makes 0.
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(jumlah - jumlah_penarikan), 0) AS hasil FROM "
                                                       "%1.tab_blokir_titipan WHERE no_rekening = %2")
                                            .arg(DbName, QuotedStr(no_rekening))));
}

QString PlaceBlockStatement(const QString& no_rekening, const QDate& tgl, const QString& jenis, const QString& keterangan,
                            Amount jumlah, const QString& user, bool adminFee)
{
    // The values go in through one arg call, which fills all the places in a single pass. With
    // chained calls, a "%2" typed in the note would be taken for a place and replaced by a later
    // value.
    return QStringLiteral("CALL %1.sp_tab_blokir_tambah(%2, %3, %4, %5, %6, %7, %8);")
        .arg(DbName, QuotedStr(no_rekening), SqlDate(tgl), QuotedStr(jenis), QuotedStr(keterangan), jumlah.toSql(2),
             QuotedStr(user), QuotedStr(adminFee ? QStringLiteral("ADM") : QStringLiteral("ENTRY")));
}

QString CorrectBlockStatement(qint64 id, const QDate& tgl, const QString& jenis, const QString& keterangan, Amount jumlah,
                              const QString& user)
{
    // The row is found by its id alone, so neither the account nor the ADM or ENTRY mark is
    // passed.
    return QStringLiteral("CALL %1.sp_tab_blokir_koreksi(%2, %3, %4, %5, %6, %7);")
        .arg(DbName, QString::number(id), SqlDate(tgl), QuotedStr(jenis), QuotedStr(keterangan), jumlah.toSql(2), QuotedStr(user));
}

QString DeleteBlockStatement(qint64 id, const QString& user)
{
    return QStringLiteral("CALL %1.sp_tab_blokir_hapus(%2, %3);").arg(DbName, QString::number(id), QuotedStr(user));
}

QString ReleaseBlockStatement(qint64 id, const QDate& tgl, const QString& keterangan, std::optional<Amount> jumlah,
                              const QString& otorisator)
{
    // An absent amount is sent as an unquoted SQL NULL, which differs from an amount of 0: that
    // one is sent as a number.
    return QStringLiteral("CALL %1.sp_tab_blokir_tarik(%2, %3, %4, %5, %6);")
        .arg(DbName, QString::number(id), SqlDate(tgl), QuotedStr(keterangan),
             jumlah ? jumlah->toSql(2) : QStringLiteral("NULL"), QuotedStr(otorisator));
}

QString RepostBlockedStatement(const QString& no_rekening)
{
    // The sum is the same expression as in OutstandingBlocks, and the two must stay alike for a
    // comparison after the repost to agree. It is computed afresh rather than adjusted, so running
    // it twice changes nothing more.
    return QStringLiteral("UPDATE %1.tabung SET saldo_blokir = (SELECT IFNULL(SUM(jumlah - jumlah_penarikan), 0) FROM "
                          "%1.tab_blokir_titipan WHERE no_rekening = %2) WHERE no_rekening = %2;")
        .arg(DbName, QuotedStr(no_rekening));
}

// The argument is the savings account, matched with norek_tabungan; the no_rekening returned is
// the loan's own number. With several loans the lowest number is taken, and the ORDER BY keeps
// that choice the same from call to call.
std::optional<LinkedLoan> LinkedLoanOf(const QString& no_rekening, const QDate& date)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT no_rekening, %1.get_kolek_bi(no_rekening, :tgl) AS kolek FROM "
                                                           "%1.kredit WHERE norek_tabungan = :rek ORDER BY no_rekening LIMIT 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rek"), no_rekening);
    q.bindValue(QStringLiteral("tgl"), date);
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    return LinkedLoan{q.text(QStringLiteral("no_rekening")), q.value(QStringLiteral("kolek")).toInt()};
}

}  // namespace savings
