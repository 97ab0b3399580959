/*
 * Reads and writes the rows behind the receipt and withdrawal of money held for a customer. Four
 * of the functions run one statement each on the main connection, and a database failure there is
 * raised, not returned. The withdrawal's mark is different: it is only built as text, for the
 * caller to place among the statements of its own save.
 */
#include "loan/FundsHeldStore.h"

#include "core/pickers/GridSettings.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

namespace loan {

// An unknown customer comes back with `found` false and empty texts. A flag counts as set only
// when its trimmed text is exactly "1", so an empty one means neither verified nor blacklisted.
ReceiptCustomerFacts ReadReceiptCustomer(const QString& nasabah_id)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT nama_nasabah, alamat, verifikasi, flag_backlist FROM "
                                                           "%1.nasabah WHERE nasabah_id = :id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":id"), nasabah_id.trimmed());
    q.openOrThrow();
    ReceiptCustomerFacts f;
    if (q.isEmpty())
        return f;
    f.check.found = true;
    f.check.verified = q.text(QStringLiteral("verifikasi")).trimmed() == u"1";
    f.check.blacklisted = q.text(QStringLiteral("flag_backlist")).trimmed() == u"1";
    f.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    f.alamat = q.text(QStringLiteral("alamat"));
    return f;
}

// The filter on d.kode_perk drops masters without details, in spite of the LEFT JOIN. One row is
// enough for the answer, hence LIMIT 1.
bool CashLinesOn(const QString& kode_kantor, const QString& kodePerkKas, const QDate& date)
{
    // Without a cash account there is nothing to look for, so the answer is false and no query
    // runs.
    if (kodePerkKas.trimmed().isEmpty())
        return false;
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT m.trans_id FROM %1.transaksi_master m LEFT JOIN "
                                                           "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE "
                                                           "m.tgl_trans = :tgl AND d.kode_perk = :kas AND m.kode_kantor = "
                                                           ":kantor LIMIT 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":tgl"), date);
    q.bindValue(QStringLiteral(":kas"), kodePerkKas.trimmed());
    q.bindValue(QStringLiteral(":kantor"), kode_kantor);
    q.openOrThrow();
    return !q.isEmpty();
}

void InsertReceipt(const FundsHeldReceipt& r)
{
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("INSERT INTO %1.nasabah_titipan (id, nasabah_id, tgl_masuk, keterangan, jumlah, `user`, "
                                         "kode_kantor, no_rekening) VALUES (NULL, :nasabah, CONCAT(:tgl, ' ', %1.get_jam()), "
                                         ":ket, :jumlah, :user, :kantor, :rek)")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":nasabah"), r.nasabah_id.trimmed());
    // Bound as text because CONCAT joins it with the server's time into one value.
    q.bindValue(QStringLiteral(":tgl"), r.tanggal.toString(QStringLiteral("yyyy-MM-dd")));
    q.bindValue(QStringLiteral(":ket"), r.keterangan);
    q.bindValue(QStringLiteral(":jumlah"), r.jumlah.toSql());
    q.bindValue(QStringLiteral(":user"), r.user);
    q.bindValue(QStringLiteral(":kantor"), r.kode_kantor);
    // A blank account is stored as NULL, not as an empty string.
    q.bindValue(QStringLiteral(":rek"), r.no_rekening.trimmed().isEmpty() ? QVariant() : QVariant(r.no_rekening.trimmed()));
    if (!q.exec())
        throw zdb::DbError(q.errorText());
}

// There is no ORDER BY, so among several suitable accounts the server decides which comes back. An
// account whose status is NULL fails the NOT IN test and is not proposed.
QString ProposedSavingsAccount(const QString& nasabah_id)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE nasabah_id = :id AND "
                                                           "verifikasi = 1 AND status NOT IN (2, 3) LIMIT 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":id"), nasabah_id.trimmed());
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.text(QStringLiteral("no_rekening"));
}

// Runs nothing itself. The caller must already know trans_id, the withdrawal's own row. An empty
// approver is passed as "0".
QString FundsHeldMarkStatement(const FundsHeldMark& m)
{
    return QStringLiteral("CALL %1.sp_TitipanTarik(%2, %3, %4, %5, %6, %7, %8, %9);")
        .arg(DbName, QString::number(m.id), m.sisa.toSql(), SqlDate(m.tgl), QuotedStr(m.keterangan), QuotedStr(m.modul),
             QString::number(m.trans_id), QuotedStr(m.otorisator.isEmpty() ? QStringLiteral("0") : m.otorisator),
             QuotedStr(m.no_rekening));
}

}  // namespace loan
