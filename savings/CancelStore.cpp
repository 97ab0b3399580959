/*
 * Builds the SQL that takes back one savings movement. PlanCancellation runs first and reads what
 * the database has to supply: the row's journals, a transfer's counter row and the new ids.
 * CancellationScript then turns the request and that plan into one ordered list of statements, in
 * which counterRowId switches the transfer parts on or off. The row copy and the journal mirror
 * are builders of their own, with the module passed in. The statements are returned, not run here,
 * so the caller has to run them in order, on one connection.
 */
#include "savings/CancelStore.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/rules/CancelRules.h"
#include "savings/rules/TellerRules.h"

namespace savings {

// Adds one value for each name in rules::ReversalColumns, so the INSERT list and the SELECT list
// stay aligned whatever the order of that list. A column without a branch of its own is copied
// from the source row, which is also what happens to a column added to the list later.
QString SavingsReversalStatement(qint64 sourceId, const SavingsReversal& v)
{
    QStringList values;
    for (const QString& c : rules::ReversalColumns()) {
        // The values are SQL expressions: a bare column name is read from the source row, while
        // text from the request is quoted. The minus before an amount is applied by the database,
        // so a pokok of 50000 becomes -50000 and a row that is already negative turns positive.
        if (c == u"tabtrans_id")
            values << QString::number(v.newId);
        else if (c == u"tgl_trans")
            values << SqlDate(v.businessDate);
        else if (c == u"pokok" || c == u"adm" || c == u"adm_penutupan" || c == u"titipan_bunga")
            values << u'-' + c;
        else if (c == u"keterangan")
            values << QStringLiteral("LEFT(CONCAT('Koreksi ', keterangan), 255)");
        else if (c == u"modul_id_source")
            values << QuotedStr(v.module);
        else if (c == u"trans_id_source")
            values << QString::number(v.belongsTo);
        else if (c == u"sandi_trans")
            values << QuotedStr(v.sandi);
        else if (c == u"otorisasi")
            values << QuotedStr(v.otorisasi);
        else if (c == u"jam")
            values << DbName + QStringLiteral(".get_jam()");
        else if (c == u"ip_add")
            values << QuotedStr(v.ip_add);
        else
            values << c;
    }
    // If no row has this tabtrans_id, the SELECT yields nothing, so the statement inserts nothing
    // and raises no error.
    return QStringLiteral("INSERT INTO %1.tabtrans (%2) SELECT %3 FROM %1.tabtrans WHERE tabtrans_id = %4;")
        .arg(DbName, rules::ReversalColumns().join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
             QString::number(sourceId));
}

// Gives three statements per journal: a new id into a variable, the copied header, the copied
// lines. The id has to come first because header and lines both refer to it. An empty list of
// journals gives an empty script.
QStringList MirrorJournalStatements(const QStringList& journalIds, const QString& module, qint64 reversalId,
                                    const QString& keterangan, const QDate& businessDate, const QString& userId)
{
    QStringList script;
    // The text is cut before it is quoted, so the cut cannot fall inside an escaped character or
    // drop the closing quote.
    const QString uraian = QuotedStr((QStringLiteral("Koreksi ") + keterangan).left(255));
    for (int n = 0; n < journalIds.size(); ++n) {
        // The index keeps the journals of one script apart: two journals of TAB use
        // @zentara_batal_tab_0 and @zentara_batal_tab_1. Such variables belong to the database
        // session, so the SET and the inserts must run on the same connection.
        const QString master = QStringLiteral("@zentara_batal_%1_%2").arg(module.toLower()).arg(n);
        const QString journal = QuotedStr(journalIds[n]);
        // The exchange comes from the order of the columns: the INSERT names debet, kredit and the
        // SELECT delivers kredit, debet. A line with debit 50000 and credit 0 is written as debit
        // 0 and credit 50000. Each copied line draws its own id and hangs on the new header
        // through master_id.
        script << QStringLiteral("SET %1 = %2.get_next_id();").arg(master, DbName)
               << QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, "
                                 "modul_id_source, trans_id_source, userid, is_bank, kode_kantor, transfer, waktu) SELECT %2, "
                                 "kode_jurnal, no_bukti, %3, %4, modul_id_source, %5, %6, is_bank, kode_kantor, transfer, "
                                 "CONCAT(%1.get_tgl(), ' ', %1.get_jam()) FROM %1.transaksi_master WHERE trans_id = %7;")
                      .arg(DbName, master, SqlDate(businessDate), uraian, QuotedStr(QString::number(reversalId)),
                           QuotedStr(userId), journal)
               << QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, "
                                 "kode_kantor_detail) SELECT %1.get_next_id(), %2, kode_perk, kredit, debet, keterangan, "
                                 "kode_kantor_detail FROM %1.transaksi_detail WHERE master_id = %3 ORDER BY trans_id DESC;")
                      .arg(DbName, master, journal);
    }
    return script;
}

namespace {

// The reversing row of a savings cancellation: "TAB", the approver, the
// time and address of this cancellation.
QString reversalStatement(qint64 sourceId, qint64 newId, qint64 belongsTo, const QString& sandi, const CancelRequest& r)
{
    // Filled by position, so the values must follow the field order of SavingsReversal.
    return SavingsReversalStatement(sourceId, {newId, belongsTo, QStringLiteral("TAB"), sandi, r.otorisasi, r.businessDate, r.ip_add});
}

}  // namespace

CancelPlan PlanCancellation(const CancelRequest& r, const QString& no_rekening_vs)
{
    CancelPlan p;
    const QString id = QString::number(r.tabtrans_id);
    zdb::SqlQuery journals(MainConnection(), StatementPrefix()
                                                 + QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE "
                                                                  "modul_id_source = 'TAB' AND trans_id_source = :id")
                                                       .arg(DbName));
    journals.bindValue(QStringLiteral(":id"), id);
    journals.openOrThrow();
    for (journals.first(); !journals.eof(); journals.next())
        p.journalIds << journals.text(QStringLiteral("trans_id"));
    // The account passed in only tells whether to look for a counter row; the account that is
    // later locked and recomputed comes from the row found. If none is found, counterRowId stays 0
    // and the transfer steps of the script are left out.
    if (!no_rekening_vs.trimmed().isEmpty()) {
        zdb::SqlQuery counter(MainConnection(), StatementPrefix()
                                                    + QStringLiteral("SELECT tabtrans_id, no_rekening, keterangan, pokok FROM "
                                                                     "%1.tabtrans WHERE modul_id_source = 'TAB' AND "
                                                                     "trans_id_source = :id AND kode_trans = '104'")
                                                          .arg(DbName));
        counter.bindValue(QStringLiteral(":id"), id);
        counter.openOrThrow();
        if (!counter.isEmpty()) {
            p.counterRowId = counter.int64(QStringLiteral("tabtrans_id"));
            p.counterAccount = counter.text(QStringLiteral("no_rekening"));
            p.counterKeterangan = counter.text(QStringLiteral("keterangan"));
            p.counterPokok = counter.amount(QStringLiteral("pokok"));
        }
    }
    // Both ids are drawn in one query. Without a counter row the second one is dropped and
    // counterReversalId stays 0.
    zdb::SqlQuery ids(MainConnection(), StatementPrefix()
                                            + QStringLiteral("SELECT %1.get_next_id() AS r, %1.get_next_id() AS c").arg(DbName));
    ids.openOrThrow();
    p.reversalId = ids.int64(QStringLiteral("r"));
    if (p.counterRowId)
        p.counterReversalId = ids.int64(QStringLiteral("c"));
    return p;
}

// Locks and balance checks come before the first change, and the balances are recomputed last,
// when the reversing rows are already written.
QStringList CancellationScript(const CancelRequest& r, const CancelPlan& p)
{
    const QString id = QString::number(r.tabtrans_id);
    QStringList script = NewScript();
    // The accounts it moves locked first, in the posting lock order.
    script << PostingLocks().tabung(r.no_rekening).tabung(p.counterAccount).statements();
    // Money that the reversal takes back out of an account must still be
    // there: the account is locked and its balance checked in this
    // transaction (a deposit's account, a transfer's counter account).
    if (rules::FamilyOf(r.my_kode_trans) == 1)
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 0);")
                      .arg(DbName, QuotedStr(r.no_rekening), SqlDate(r.businessDate), r.pokok.toSql());
    // The amount checked is the counter row's own pokok, not the one of the request.
    if (p.counterRowId)
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 0);")
                      .arg(DbName, QuotedStr(p.counterAccount), SqlDate(r.businessDate), p.counterPokok.toSql());
    // Clearing tabtrans_id cuts the link by which this row was found.
    if (r.releaseFundsHeld)
        script << QStringLiteral("UPDATE %1.nasabah_titipan SET tgl_penarikan=NULL, jumlah_penarikan=0, "
                                 "keterangan_penarikan=NULL, modul_id_source='', tabtrans_id=NULL, no_rekening=NULL, "
                                 "otorisator=0, penarikan_tabungan=0 WHERE tabtrans_id=%2;")
                      .arg(DbName, id);
    // The cancellation mark: its unique key refuses a second cancellation of
    // the same row, also one made at the same moment elsewhere.
    script << QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, "
                             "user_id, keterangan, alasan, otorisasi, jam, ip_add) VALUES (%2, 'TAB', %3, %4, %5, %6, %7, "
                             "%8, %9, %1.get_jam(), %10);")
                  .arg(DbName, QuotedStr(id), SqlDate(r.businessDate), SqlDate(r.tgl_trans), QuotedStr(r.kode_kantor),
                       QuotedStr(r.userId), QuotedStr(QStringLiteral("Pembatalan ") + r.keterangan), QuotedStr(r.alasan),
                       QuotedStr(r.otorisasi), QuotedStr(r.ip_add));
    script << reversalStatement(r.tabtrans_id, p.reversalId, r.tabtrans_id, rules::ReversalSandi(r.my_kode_trans), r);
    // The rows before the journals: the ledger's accounts come last in the
    // posting lock order.
    if (p.counterRowId)
        script << reversalStatement(p.counterRowId, p.counterReversalId, r.tabtrans_id,
                                    rules::CounterReversalSandi(r.my_kode_trans), r);
    // The mirrors take the reversing row as their source, not the cancelled one, so p.reversalId
    // must be the id used for that row above.
    script << MirrorJournalStatements(p.journalIds, QStringLiteral("TAB"), p.reversalId, r.keterangan, r.businessDate, r.userId);
    script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(r.no_rekening));
    if (p.counterRowId)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(p.counterAccount));
    return script;
}

}  // namespace savings
