/*
 * Builds the SQL scripts that undo a posted virtual-account credit and answers the questions asked
 * before them. DeletionScript and CancellationScript only return statement lists for the caller to
 * run, while SpentSince and PrepareCancellation query the main connection at once. A cancellation
 * goes through PrepareCancellation first, which fills the ids and placements of the
 * VaCancellation, and CancellationScript then uses them as they stand. Its first call leaves the
 * credit's id in a session variable that later statements read, so the list has to run in order on
 * one connection.
 */
#include "channels/VaCorrectionStore.h"

#include "channels/rules/VaStatement.h"
#include "core/DateUtils.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"

namespace channels {

namespace {

// Asks the database function get_auto_next_id for the table's next id. toLongLong() gives 0 for an
// empty or non-numeric answer, so a failed draw ends in a DbError before a script can be built
// around id 0.
qint64 NewCorrectionId(const char* table)
{
    const qint64 id = GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, %3)").arg(DbName, QuotedStr(DbName), QuotedStr(QString::fromLatin1(table))))
                          .toLongLong();
    if (id <= 0)
        throw zdb::DbError(QStringLiteral("Id baru %1 tidak dapat diambil").arg(QString::fromLatin1(table)));
    return id;
}

}  // namespace

QStringList DeletionScript(qint64 tabtrans_id, const QDate& businessDate)
{
    QStringList s = NewScript();
    s << QStringLiteral("CALL %1.sp_mva_hapus(%2, %3);").arg(DbName, QString::number(tabtrans_id), SqlDate(businessDate));
    return s;
}

bool SpentSince(const QString& no_rekening, const Amount& pokok, const QDate& from)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT %1.tab_saldo_koreksi(:rek, :tgl) AS hasil").arg(DbName));
    q.bindValue(QStringLiteral(":rek"), no_rekening);
    q.bindValue(QStringLiteral(":tgl"), from);
    q.openOrThrow();
    // Strictly greater, so an account that can still give exactly `pokok` does not count as spent:
    // with hasil at 50,000.00, a pokok of 50,000.00 gives false and 50,000.01 gives true.
    return pokok > q.amount(QStringLiteral("hasil"));
}

void PrepareCancellation(VaCancellation& c, const QString& sourceId)
{
    // Each call overwrites both ids. A retry that is to keep them must run the script again from
    // the same `c`, without coming through here.
    c.headerId = NewCorrectionId("mva");
    c.mirrorId = NewCorrectionId("mvatrans");
    // `sourceId` is the credit's mvatrans id, which LineScript wrote as trans_id_source. DISTINCT
    // leaves one balance recompute per placement, and the sorting gives scripts that share
    // placements the same sequence.
    zdb::SqlQuery p(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT DISTINCT no_rekening FROM %1.abatrans WHERE modul_id_source = 'MVA' "
                                                           "AND trans_id_source = :sumber ORDER BY no_rekening")
                                                .arg(DbName));
    p.bindValue(QStringLiteral(":sumber"), sourceId);
    p.openOrThrow();
    // Emptied first so that a second call does not list the accounts twice. A credit posted
    // without a placement leaves the list empty.
    c.placements.clear();
    for (p.first(); !p.eof(); p.next())
        c.placements << p.text(QStringLiteral("no_rekening"));
}

QStringList CancellationScript(const VaCancellation& c)
{
    const QString id = QString::number(c.tabtrans_id);
    const QString bd = SqlDate(c.businessDate);
    const QString mirror = QString::number(c.mirrorId);
    QStringList s = NewScript();
    // The account and the row first; the row's credit in @zentara_mva_sumber.
    s << QStringLiteral("CALL %1.sp_mva_kunci_koreksi(%2, %3, 0);").arg(DbName, id, bd);
    // The cancellation mark: its unique key refuses a second one as well.
    s << QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan, "
                        "alasan, otorisasi, jam, ip_add) VALUES (%2, 'MVA', %3, %4, %5, %6, %7, %8, %9, %1.get_jam(), %10);")
             .arg(DbName, QuotedStr(id), bd, SqlDate(c.tgl_trans), QuotedStr(c.kode_kantor), QuotedStr(c.userId),
                  QuotedStr(QStringLiteral("Pembatalan ") + c.keterangan), QuotedStr(c.alasan), QuotedStr(c.otorisasi),
                  QuotedStr(c.ip_add));
    // The mirror copies the statement line under the new ids, with both dates set to the business
    // date and only `kredit` negated: a credit of 100,000.00 becomes -100,000.00.
    s << QStringLiteral("INSERT INTO %1.`mvatrans` (`id`, `master_id`, `acc_no`, posting_date, transfer_date, `acc_alias`, `description`, "
                        "`reff_no`, `debit`, `kredit`, `balance`, `no_rekening`, `no_rek_tabungan`) SELECT %2, %3, `acc_no`, %4, %4, "
                        "`acc_alias`, CONCAT('Koreksi ', `description`), `reff_no`, `debit`, -`kredit`, `balance`, `no_rekening`, "
                        "`no_rek_tabungan` FROM %1.`mvatrans` WHERE id = @zentara_mva_sumber;")
             .arg(DbName, mirror, QString::number(c.headerId), bd);
    // The savings mirror points at the new mvatrans row, not at the cancelled one, and gets its
    // own id from get_next_id().
    s << QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, modul_id_source, "
                        "trans_id_source, tob, pokok, adm, keterangan, verifikasi, userid, kode_trans, sandi_trans, kode_perk_ob, "
                        "no_rekening_vs, kode_kolektor, kode_kantor, adm_penutupan, otorisasi, flag, jam, ip_add, no_bss) SELECT "
                        "%1.get_next_id(), %2, no_rekening, my_kode_trans, kuitansi, modul_id_source, %3, tob, -pokok, adm, "
                        "CONCAT('Koreksi ', keterangan), verifikasi, userid, kode_trans, sandi_trans, kode_perk_ob, no_rekening_vs, "
                        "kode_kolektor, kode_kantor, adm_penutupan, otorisasi, flag, jam, ip_add, no_bss FROM %1.tabtrans "
                        "WHERE tabtrans_id = %4;")
             .arg(DbName, bd, mirror, id);
    // The placement's mirror keeps the cancelled row's date, source and
    // description; whichever principal pocket the placement's kind used is
    // turned negative.
    s << QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, giro_pokok, "
                        "tab_pokok, dep_pokok, adm, modul_id_source, trans_id_source, keterangan, verifikasi, userid, kode_trans, "
                        "kode_perk_ob, kode_kantor, jam, ip_add, no_rekening_vs, bunga_trans, pajak_trans, adm_trans, bunga_pad) SELECT "
                        "%1.get_next_id(), tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, -giro_pokok, -tab_pokok, -dep_pokok, "
                        "adm, modul_id_source, trans_id_source, keterangan, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, "
                        "jam, ip_add, no_rekening_vs, bunga_trans, pajak_trans, adm_trans, bunga_pad FROM %1.abatrans "
                        "WHERE trans_id_source = @zentara_mva_sumber AND modul_id_source = 'MVA';")
             .arg(DbName);
    // The header must carry the same headerId that the mirror line above took as its master_id.
    // Its total is the negated principal.
    s << QStringLiteral("INSERT INTO %1.`mva` (`id`, `tgl_trans`, `no_bukti`, `keterangan`, `jumlah`, `user_id`, `create_date`) "
                        "VALUES (%2, %3, %4, %5, %6, %7, NOW());")
             .arg(DbName, QString::number(c.headerId), bd, QuotedStr(c.kuitansi), QuotedStr(QStringLiteral("Koreksi ") + c.keterangan),
                  (-c.pokok).toSql(2), QuotedStr(c.userId));
    // The journal job is given the mirror's id, so it works on the negative line.
    s << JobRowInsert(QStringLiteral("MVA"), rules::JournalJobCall(DbName, c.mirrorId));
    // Balances are recomputed after the inserts, so that the mirrors are counted in them.
    s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(c.no_rekening));
    if (!c.no_rekening_vs.trimmed().isEmpty())
        s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(c.no_rekening_vs));
    for (const QString& p : c.placements)
        s << QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2);").arg(DbName, QuotedStr(p));
    return s;
}

}  // namespace channels
