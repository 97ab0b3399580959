/*
 * Reads the facts about one loan transaction and builds the SQL script that deletes it together
 * with what it wrote elsewhere. ReadKreRowFacts gathers the facts for the rules, ReadKreDeletion
 * collects what the deletion needs, and KreDeletionScript turns that into a list of statements,
 * which it returns without running. The script takes its locks first, then deletes dependent rows
 * ahead of the loan row, and then recalculates balances from the rows that remain. Queries opened
 * through openOrThrow leave by exception on failure, so no partial script is returned.
 */
#include "loan/TransactionBrowserStore.h"

#include "core/pickers/GridSettings.h"
#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

#include <QMap>

namespace loan {

// Turns an empty result into an exception, so callers can read fields straight after the call. It
// does not check for a second row; the callers select by kretrans_id.
void OpenOneRow(zdb::SqlQuery& q)
{
    q.openOrThrow();
    if (q.isEmpty())
        throw zdb::DbError(QStringLiteral("Maaf, Tidak ada data !"));
}

// Returns the first column as text, in the order the query gives it, or an empty list when there
// are no rows. The statement prefix is added here, so callers pass the bare SELECT.
QStringList FirstColumn(const QString& sql)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.openOrThrow();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.value(q.recNo(), 0).toString();
    return out;
}

// Builds the statements that undo the blocked amounts of a disbursement's "111" legs. Only block
// rows with no tgl_penarikan match, so an amount already withdrawn from the block is left alone.
// Grouping by tabtrans_id with MIN(b.id) picks one block row per leg: if rows 7 and 9 both match a
// leg, row 7 goes and 9 stays.
QStringList HeldDeductionRelease(qint64 kretrans_id, const QString& no_rekening_tabungan)
{
    // The "111" credit back to the payout account went with a block row and
    // a raise of the blocked balance (tab_blokir_titipan carries no link to
    // the transaction; its account, date, text and amount are the held
    // leg's own).
    zdb::SqlQuery h(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT MIN(b.id) AS id, b.no_rekening, t.pokok FROM %1.tabtrans t JOIN "
                                         "%1.tab_blokir_titipan b ON b.no_rekening = t.no_rekening AND b.tgl_masuk = t.tgl_trans "
                                         "AND b.keterangan = t.keterangan AND b.jumlah = t.pokok AND b.kode_trans = 'VIA_KREDIT' "
                                         "AND b.tgl_penarikan IS NULL WHERE t.modul_id_source = 'KRE' AND t.trans_id_source = %2 "
                                         "AND t.my_kode_trans = '100' AND t.kode_trans = '111' AND t.no_rekening = %3 "
                                         "GROUP BY t.tabtrans_id, b.no_rekening, t.pokok")
                              .arg(DbName, QString::number(kretrans_id), QuotedStr(no_rekening_tabungan)));
    h.openOrThrow();
    QStringList script;
    // The blocked balance is lowered by the leg's amount but not below zero: 500 less 150 leaves
    // 350, while 100 less 150 leaves 0. A null balance counts as 0.
    for (h.first(); !h.eof(); h.next())
        script << QStringLiteral("DELETE FROM %1.tab_blokir_titipan WHERE id = %2;").arg(DbName, h.text(QStringLiteral("id")))
               << QStringLiteral("UPDATE %1.tabung SET saldo_blokir = GREATEST(IFNULL(saldo_blokir, 0) - %2, 0) WHERE no_rekening = %3;")
                      .arg(DbName, h.amount(QStringLiteral("pokok")).toSql(2), QuotedStr(no_rekening_tabungan));
    return script;
}

rules::KreRowFacts ReadKreRowFacts(qint64 kretrans_id, const QDate& businessDate, bool waiveModule)
{
    const QString id = QString::number(kretrans_id);
    // The three counts come with the row in one query. The fee count includes payments dated the
    // same day as the transaction. The last one counts type 300 rows of that loan and day with a
    // higher angsuran_ke: for instalment 5, a payment of 6 on the same day gives 1.
    zdb::SqlQuery q(MainConnection(), StatementPrefix() +
        QStringLiteral("SELECT t.no_rekening, UPPER(TRIM(IFNULL(t.modul_id_source, ''))) AS modul, t.my_kode_trans, "
                       "TRIM(t.kode_trans) AS kode_trans, t.tgl_trans, "
                       "(SELECT COUNT(*) FROM %1.audit_trans a WHERE a.modul_id_source = 'KRE' AND a.trans_id = %2) AS batal, "
                       "(SELECT COUNT(*) FROM %1.provisi_history p WHERE p.no_rekening = t.no_rekening AND "
                       "p.tgl_trans >= t.tgl_trans) AS provisi, "
                       "(SELECT COUNT(*) FROM %1.kretrans k WHERE k.my_kode_trans = '300' AND k.no_rekening = t.no_rekening "
                       "AND k.tgl_trans = t.tgl_trans AND k.angsuran_ke > t.angsuran_ke) AS berikut "
                       "FROM %1.kretrans t WHERE t.kretrans_id = %3")
            .arg(DbName, QuotedStr(id), id));
    OpenOneRow(q);
    rules::KreRowFacts f;
    f.kretrans_id = kretrans_id;
    f.no_rekening = q.text(QStringLiteral("no_rekening"));
    f.modul_id_source = q.text(QStringLiteral("modul"));
    f.my_kode_trans = q.integer(QStringLiteral("my_kode_trans"));
    f.kode_trans = q.text(QStringLiteral("kode_trans"));
    f.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    f.cancelled = q.integer(QStringLiteral("batal")) > 0;
    f.feePaymentsSince = q.integer(QStringLiteral("provisi"));
    f.laterSameDay = q.integer(QStringLiteral("berikut"));
    // The balance is looked up only for type 300 and at the business date, not at the
    // transaction's date; other types keep the default of paidOff.
    if (f.my_kode_trans == 300)
        f.paidOff = LoanBalanceAt(f.no_rekening, businessDate).isZero();
    // Counts requests whose status_app is neither 2 nor 4 and whose last payment day is not before
    // the transaction. For a transaction on the 10th, a limit on the 10th counts at any hour,
    // because DATE() drops the time, and one on the 9th does not. A null status_app does not
    // count, since NOT IN yields null for it.
    if (waiveModule && f.tgl_trans.isValid())
        f.waiveOpen = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.waive_pelunasan WHERE status_app NOT IN (2,4) AND "
                                                 "DATE(tgl_max_bayar) >= %2 AND no_rekening = %3")
                                      .arg(DbLoanApp, SqlDate(f.tgl_trans), QuotedStr(f.no_rekening)))
                          .toInt()
                      > 0;
    return f;
}

KreDeletion ReadKreDeletion(qint64 kretrans_id)
{
    const QString id = QString::number(kretrans_id);
    // The left joins keep the transaction readable when its loan or customer row is absent; the
    // name is then empty.
    zdb::SqlQuery q(MainConnection(), StatementPrefix() +
        QStringLiteral("SELECT t.no_rekening, t.my_kode_trans, t.tgl_trans, TRIM(t.no_rekening_tabungan) AS no_rekening_tabungan, "
                       "t.pokok, IFNULL(n.nama_nasabah, '') AS nama_nasabah, "
                       "(SELECT COUNT(*) FROM %1.provisi_history p WHERE p.trans_id_source = t.kretrans_id) AS provisi "
                       "FROM %1.kretrans t LEFT JOIN %1.kredit k ON k.no_rekening = t.no_rekening "
                       "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE t.kretrans_id = %2")
            .arg(DbName, id));
    OpenOneRow(q);
    KreDeletion d;
    d.kretrans_id = kretrans_id;
    d.no_rekening = q.text(QStringLiteral("no_rekening"));
    d.my_kode_trans = q.integer(QStringLiteral("my_kode_trans"));
    d.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    d.no_rekening_tabungan = q.text(QStringLiteral("no_rekening_tabungan"));
    // This counts fee rows linked to the transaction itself by trans_id_source, unlike the count
    // by date in ReadKreRowFacts, so the two can differ for one transaction.
    d.keepFeeDeferral = q.integer(QStringLiteral("provisi")) > 0;
    // The log text is composed now because the row it describes no longer exists once the script
    // has run.
    d.logText = QStringList{QStringLiteral("Hapus Transaksi Browse Kredit "), id, QString::number(d.my_kode_trans),
                            LongDateId(d.tgl_trans), d.no_rekening, q.text(QStringLiteral("nama_nasabah")),
                            q.amount(QStringLiteral("pokok")).toDisplay(2)}
                    .join(u',');
    return d;
}

namespace {

// A static inside a function is built on first use, so registering from another file's static
// initialiser works whatever the initialisation order. The map is sorted by key, which fixes the
// order in which the extras run.
QMap<QString, KreDeletionExtra>& deletionExtras()
{
    static QMap<QString, KreDeletionExtra> extras;
    return extras;
}

}  // namespace

// Registering a key again replaces the earlier extra. An extra takes part only in scripts built
// after its registration.
void RegisterKreDeletionExtra(const QString& key, KreDeletionExtra extra) { deletionExtras().insert(key, std::move(extra)); }

// All lookups happen while the script is being built. They have to come before the deletes,
// because the lists of savings accounts, placements and ledger accounts are read from rows that
// the script removes.
QStringList KreDeletionScript(const KreDeletion& d, const QString& menuKey)
{
    const QString id = QString::number(d.kretrans_id);
    const QString account = QuotedStr(d.no_rekening);
    // Every savings account the deletion changes: the legs the transaction
    // wrote, its payout account and the loan's compulsory savings.
    QStringList savings = FirstColumn(QStringLiteral("SELECT DISTINCT no_rekening FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND "
                                                "trans_id_source = %2")
                                     .arg(DbName, id));
    const QString tawab = GetSQLValue(QStringLiteral("SELECT TRIM(IFNULL(norek_tawab, '')) FROM %1.kredit WHERE no_rekening = %2")
                                          .arg(DbName, account));
    // Empty numbers and accounts already listed are left out, so each of these is locked and
    // recalculated once. With legs on A and B, compulsory savings B and payout account C, the list
    // becomes A, B, C.
    for (const QString& s : {tawab, d.no_rekening_tabungan})
        if (!s.isEmpty() && !savings.contains(s))
            savings << s;
    const QStringList release = d.my_kode_trans == 100 ? HeldDeductionRelease(d.kretrans_id, d.no_rekening_tabungan) : QStringList();

    // A savings row of the transaction may carry a journal of its own (a
    // transfer posted by its job as module "TAB", keyed by the row's id):
    // it goes with the row, or the ledger keeps money the savings lost.
    const QStringList rowIds = FirstColumn(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND "
                                                          "trans_id_source = %2")
                                               .arg(DbName, id));
    QStringList rowSources;
    for (const QString& r : rowIds)
        rowSources << QuotedStr(r);
    // Without savings rows the condition stays empty, since IN () is not valid SQL, and both uses
    // below test for that. Rows 41 and 42 give IN ('41', '42'). The text names the alias m, so a
    // query that includes it must give transaksi_master that alias.
    const QString rowJournals = rowSources.isEmpty() ? QString()
                                                     : QStringLiteral("m.modul_id_source = 'TAB' AND m.trans_id_source IN (%1)")
                                                           .arg(rowSources.join(QStringLiteral(", ")));

    // The ledger accounts whose totals the journals' deletion takes back
    // (the lines' delete trigger), locked in code order after the accounts.
    const QStringList ledger = FirstColumn(QStringLiteral("SELECT DISTINCT d.kode_perk FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                                     "ON m.trans_id = d.master_id WHERE (m.modul_id_source = 'KRE' AND "
                                                     "m.trans_id_source = %2)%3")
                                          .arg(DbName, QuotedStr(id),
                                               rowJournals.isEmpty() ? QString() : QStringLiteral(" OR (%1)").arg(rowJournals)));
    // The placements the transaction paid from (a programme's settlements
    // and transfers): their stored balances are recomputed from the rows
    // that remain, since a run moves them by its own rows only.
    const QStringList placements =
        d.my_kode_trans == 100 ? FirstColumn(QStringLiteral("SELECT DISTINCT no_rekening FROM %1.abatrans WHERE modul_id_source = 'KRE' "
                                                             "AND trans_id_source = %2")
                                                 .arg(DbName, QuotedStr(id)))
                               : QStringList();
    // Loan, savings, placements and ledger accounts are collected in one lock set whose statements
    // open the script, ahead of its changes. An account that is changed below but not added here
    // would be changed without its lock.
    PostingLocks locks;
    locks.kredit(d.no_rekening);
    for (const QString& s : savings)
        locks.tabung(s);
    for (const QString& p : placements)
        locks.aba(p);
    locks.perkiraan(ledger);
    QStringList script = NewScript();
    // The call stands after the locks and before the first delete, so the procedure still finds
    // the transaction and its dependent rows in place.
    script << locks.statements()
           << QStringLiteral("CALL %1.sp_KreKunciHapusTransaksi(%2);").arg(DbName, id);
    script << release;
    if (!rowJournals.isEmpty())
        script << QStringLiteral("DELETE m FROM %1.transaksi_master m WHERE %2;").arg(DbName, rowJournals);
    // The second statement removes loan rows that name this transaction as their source; the
    // transaction's own row is deleted by its id further down.
    script << QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2;").arg(DbName, id)
           << QStringLiteral("DELETE FROM %1.kretrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2;").arg(DbName, id);
    // These tables are touched only for type 100, matching the placements list, which is also read
    // only for that type.
    if (d.my_kode_trans == 100)
        script << QStringLiteral("DELETE FROM %1.notaris_trans WHERE my_kode_trans = '100' AND trans_id_source = %2;").arg(DbName, id)
               << QStringLiteral("DELETE FROM %1.asstrans WHERE my_kode_trans = '100' AND trans_id_source = %2;").arg(DbName, id)
               << QStringLiteral("DELETE FROM %1.abatrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2;").arg(DbName, id);
    script << QStringLiteral("DELETE FROM %1.kretrans WHERE kretrans_id = %2;").arg(DbName, id);
    // Fee amortisation that fee payments already worked on stays (the
    // screen says so); otherwise the disbursement's deferral row goes.
    if (!d.keepFeeDeferral)
        script << QStringLiteral("DELETE FROM %1.kre_accru_kyd WHERE my_kode_trans = '100' AND trans_id_source = %2;")
                      .arg(DbName, QuotedStr(id));
    // The journal's delete trigger takes its lines to the recycle bin.
    script << QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'KRE' AND trans_id_source = %2;")
                  .arg(DbName, QuotedStr(id))
           << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    // Each extra is called now with the deletion's data, and its statements run after the loan's
    // balance has been recalculated but before the savings and placement balances. Savings rows an
    // extra changes on a listed account are therefore still counted, while changes to the loan's
    // rows would come too late for the call above.
    for (const KreDeletionExtra& extra : deletionExtras())
        script << extra(d);
    // Recalculated only after the deletes, and also for accounts that had no leg in this
    // transaction, such as the compulsory savings.
    for (const QString& s : savings)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(s));
    for (const QString& p : placements)
        script << QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2);").arg(DbName, QuotedStr(p));
    // The log entry closes the script; the semicolon is added here because UserLogStatement's text
    // is used as one more statement of the list.
    script << UserLogStatement(menuKey, d.logText) + u';';
    return script;
}

}  // namespace loan
