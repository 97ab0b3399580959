/*
 * Works out, posts, cancels and corrects the monthly release of deferred loan fees (provisi, adm,
 * biaya) for one branch, almost entirely in set-based SQL. The computation leaves the month's
 * figures in the _amr columns of the deferral rows; the posting calculates no release itself but
 * copies those columns into code 200 rows, so it has to run after the computation. Balances are
 * derived again from the rows after a posting or a cancellation, and journals are summed from the
 * rows already written. The temporary tables that carry data between statements belong to the
 * connection, so a run's statements must all use the same one.
 */
#include "loan/AmortisationRun.h"

#include "core/BatchPaging.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "loan/MonthEndSql.h"
#include "loan/StoreSql.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace loan {

using namespace rules;
using monthend::Count;
using monthend::Exec;
using monthend::InBranch;

namespace {

QString amrDate(const QDate& date) { return SqlDate(date); }

// Every run that changes data calls this before it opens its transaction, so a refusal leaves
// nothing to undo. Both a blank code and "*" count as the consolidated view; a run needs one named
// branch to lock.
void refuseConsolidated(const QString& branch)
{
    if (branch.trimmed().isEmpty() || branch.trimmed() == u"*")
        throw zdb::DbError(QStringLiteral("Maaf, pilih Kode Cabang terlebih dahulu, proses ini tidak dapat dijalankan untuk "
                                          "Konsolidasi...!"));
}

// The deferrals the screen lists for the branch and date: family-1 rows of
// existing loans of the branch's offices dated up to t, of loans above the
// provision threshold (aliases a on kre_accru_kyd, k on kredit), as a FROM
// and WHERE. They are reached from the branch's loans by the office key and
// each loan's rows by its account: the run's statements read them with
// locks that stay until it commits, and a scan would lock every branch's
// deferrals (another branch's disbursement or cancellation waiting).
QString listed(zdb::SqlConnection& c, const AmortisationRequest& r)
{
    // The text ends inside the WHERE clause, so callers can only append further AND conditions,
    // and they rely on the aliases a and k. Dividing by 100 and rounding down gives the family:
    // codes 100 to 199 all count as family 1. The threshold is strict, so a loan of exactly that
    // amount is not listed.
    return QStringLiteral("%1.kredit k FORCE INDEX (ix_kantor) STRAIGHT_JOIN %1.kre_accru_kyd a FORCE INDEX (ix_rekening_tgl) ON "
                          "a.no_rekening = k.no_rekening AND a.tgl_trans <= %2 WHERE FLOOR(a.my_kode_trans / 100) = 1 AND %3 AND "
                          "k.jml_pinjaman > %4")
        .arg(DbName, amrDate(r.t), NamedBranchOffices(c, QStringLiteral("k"), r.branch), store::Num(r.thresholds.provisi));
}

// Per deferral (trans_id_source of the temporary table `sources`, with the
// loan's no_rekening), its balances as at t of the rows `join` and `where`
// admit (alias x): family 1 less family 2. A deferral's rows are its loan's,
// read by the loan's account.
void balancesInto(zdb::SqlConnection& c, const QString& table, const QString& sources, const QDate& t, const QString& join,
                  const QString& where)
{
    // The sign comes from the family: a 100 row of 1,200,000 with three 200 rows of 100,000 gives
    // 1 x 1,200,000 - 3 x 100,000 = 900,000. Code 209 also falls in family 2 and lowers the
    // balance. The caller's `join` lands before the WHERE and `where` after its last condition, so
    // `where` must begin with " AND ". A source with no admitted rows gets no row here, and
    // readers must take that as 0.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (trans_id_source)) AS SELECT x.trans_id_source, "
                           "COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.provisi), 0) AS sp, "
                           "COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.adm_lainnya), 0) AS sa, "
                           "COALESCE(SUM(IF(FLOOR(x.my_kode_trans / 100) = 1, 1, -1) * x.biaya), 0) AS sc "
                           "FROM %5 s STRAIGHT_JOIN %2.kre_accru_kyd x FORCE INDEX (ix_rekening_tgl) ON x.no_rekening = s.no_rekening "
                           "AND x.tgl_trans <= %4 AND x.trans_id_source = s.trans_id_source %3 WHERE FLOOR(x.my_kode_trans / 100) "
                           "IN (1, 2)%6 GROUP BY x.trans_id_source")
                .arg(table, DbName, join, amrDate(t), sources, where));
}

// Stores on each deferral row (code 100) of `sources` (no_rekening,
// trans_id_source) its balances as at t of the rows `join` and `where`
// admit (0 without such rows), each row reached by its loan's account.
void storeBalancesOf(zdb::SqlConnection& c, const QString& sources, const QDate& t, const QString& join, const QString& where)
{
    // The sums go to a temporary table first, so that the update below reads finished totals and
    // not the table it is changing.
    balancesInto(c, QStringLiteral("tmp_amr_saldo"), sources, t, join, where);
    // The LEFT JOIN matters: a deferral without admitted rows has no line in tmp_amr_saldo, and
    // IFNULL then sets its balances to 0 where an inner join would leave the old figures standing.
    // Pairs whose trans_id_source is NULL match nothing and change nothing.
    Exec(c, QStringLiteral("UPDATE %2 p STRAIGHT_JOIN %1.kre_accru_kyd a FORCE INDEX (ix_rekening_tgl) ON a.no_rekening = "
                           "p.no_rekening AND a.trans_id_source = p.trans_id_source LEFT JOIN tmp_amr_saldo s ON s.trans_id_source = "
                           "a.trans_id_source SET a.provisi_saldo = IFNULL(s.sp, 0), a.adm_saldo = IFNULL(s.sa, 0), "
                           "a.biaya_saldo = IFNULL(s.sc, 0) WHERE a.my_kode_trans = '100'")
                .arg(DbName, sources));
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_amr_saldo"));
}

// Stores the balances as at t of every listed deferral (all offices' rows)
// on its deferral row (code 100).
void storeBalances(zdb::SqlConnection& c, const AmortisationRequest& r)
{
    // Rows without a trans_id_source are left out because a primary key column cannot hold NULL,
    // and DISTINCT because several family 1 rows may share one source. Creating and dropping
    // temporary tables does not commit the open transaction, and OR REPLACE clears a table that an
    // interrupted run left on the connection.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_amr_sumber (PRIMARY KEY (no_rekening, trans_id_source)) AS "
                           "SELECT DISTINCT a.no_rekening, a.trans_id_source FROM %1 AND a.trans_id_source IS NOT NULL")
                .arg(listed(c, r)));
    storeBalancesOf(c, QStringLiteral("tmp_amr_sumber"), r.t, QString(), QString());
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_amr_sumber"));
}

// One "AMR" journal per office and product group of the rows of `code`
// dated t of the branch's loans, its lines by the rule; a group whose sums
// give no line gets no journal.
int writeJournals(zdb::SqlConnection& c, const AmortisationRequest& r, const QString& code, const QString& text)
{
    // The groups follow the loan's office and product, not the office on the fee row. The LEFT
    // JOIN keeps a group whose product has no kre_integrasi row; its accounts and description then
    // arrive as empty text. MAX only picks the product's value, as the columns are not part of the
    // GROUP BY.
    zdb::SqlQuery groups(&c, StatementPrefix()
                                 + QStringLiteral("SELECT k.kode_kantor, k.kode_integrasi, SUM(a.provisi) AS provisi, SUM(a.adm_lainnya) AS adm, "
                                                  "SUM(a.biaya) AS biaya, IFNULL(MAX(i.deskripsi_integrasi), '') AS deskripsi, "
                                                  "IFNULL(MAX(i.kode_perk_provisi), '') AS provisi_perk, IFNULL(MAX(i.kode_perk_pend_provisi), '') "
                                                  "AS pend_provisi, IFNULL(MAX(i.kode_perk_adm_lainnya), '') AS adm_perk, "
                                                  "IFNULL(MAX(i.kode_perk_pend_adm_lainnya), '') AS pend_adm, IFNULL(MAX(i.kode_perk_biaya_trans), '') "
                                                  "AS biaya_trans, IFNULL(MAX(i.kode_perk_biaya_trans_accru), '') AS biaya_accru "
                                                  "FROM %1.kre_accru_kyd a JOIN %1.kredit k ON k.no_rekening = a.no_rekening "
                                                  "LEFT JOIN %1.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi "
                                                  "WHERE a.my_kode_trans = %2 AND a.tgl_trans = %3 AND %4 "
                                                  "GROUP BY k.kode_kantor, k.kode_integrasi ORDER BY k.kode_kantor, k.kode_integrasi")
                                       .arg(DbName, c.quote(code), amrDate(r.t), InBranch(c, QStringLiteral("k.kode_kantor"), r.branch)));
    groups.openOrThrow();
    QStringList statements, lines;
    int journals = 0;
    for (groups.first(); !groups.eof(); groups.next()) {
        const FeeKinds sums{groups.amount(QStringLiteral("provisi")), groups.amount(QStringLiteral("adm")),
                            groups.amount(QStringLiteral("biaya"))};
        AmortisationAccounts accounts;
        accounts.provisi = groups.text(QStringLiteral("provisi_perk"));
        accounts.pend_provisi = groups.text(QStringLiteral("pend_provisi"));
        accounts.biaya_trans = groups.text(QStringLiteral("biaya_trans"));
        accounts.biaya_trans_accru = groups.text(QStringLiteral("biaya_accru"));
        accounts.adm = groups.text(QStringLiteral("adm_perk"));
        accounts.pend_adm = groups.text(QStringLiteral("pend_adm"));
        const auto legs = AmortisationJournal(sums, accounts);
        // Skipping before the counter is raised keeps the count equal to the journals really
        // written, and ensures that each counted journal has at least one line.
        if (legs.empty())
            continue;
        const QString office = groups.text(QStringLiteral("kode_kantor"));
        // Each header's id is kept in its own session variable (@amr_0, @amr_1 and so on), so the
        // detail lines can refer to it before the server has handed out any id.
        const QString master = QStringLiteral("@amr_%1").arg(journals++);
        // The id is fetched once and used for both trans_id and trans_id_source, so the journal is
        // its own source. The description starts with `text`; the check against posting
        // corrections twice searches for that beginning, so nothing may be put in front of it.
        statements << QStringLiteral("SET %1 = %2.get_next_id();\nINSERT INTO %2.transaksi_master (trans_id, kode_jurnal, no_bukti, "
                                     "tgl_trans, uraian, modul_id_source, trans_id_source, userid, kode_kantor, waktu) VALUES (%1, 'AMR', "
                                     "%3, %4, %5, 'KRE', %1, %6, %7, CONCAT(%8.get_tgl(), ' ', %8.get_jam()));")
                          .arg(master, DbName, c.quote(r.no_bukti), amrDate(r.t), c.quote(text + groups.text(QStringLiteral("deskripsi"))),
                               c.quote(r.userid), c.quote(office), DbAcc);
        for (const ledger::rules::JournalLine& l : legs)
            lines << QStringLiteral("(%1.get_next_id(), %2, %3, %4, %5, %6)")
                         .arg(DbName, master, c.quote(l.kode_perk), l.debet.toSql(2), l.kredit.toSql(2), c.quote(office));
    }
    // Headers and details go out as one batch on one connection: the SET statements must run
    // before the single detail INSERT that reads their variables. With no journals the VALUES list
    // would be empty and the statement invalid, hence the condition.
    if (journals > 0)
        Exec(c, statements.join(u'\n') + QStringLiteral("\nINSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, "
                                                         "kode_kantor_detail) VALUES ")
                                             .arg(DbName)
                     + lines.join(u',') + u';');
    return journals;
}

// The branch's release rows of t (alias a), found by the office and date
// key: a delete that scanned for them would lock every branch's rows.
QString rowsOfDate(zdb::SqlConnection& c, const AmortisationRequest& r)
{
    // The text starts at the table name, so it serves both "DELETE a FROM" and "SELECT COUNT(*)
    // FROM". It takes code 200 on exactly t; correction rows (209) are not touched.
    return QStringLiteral("%1.kre_accru_kyd a FORCE INDEX (ix_kantor_tgl) WHERE a.my_kode_trans = '200' AND a.tgl_trans = %2 AND %3")
        .arg(DbName, amrDate(r.t), NamedBranchOffices(c, QStringLiteral("a"), r.branch));
}

// A bare condition on transaksi_master without an alias, to which callers may add further AND
// terms. It does not look at the description, so it covers release and correction journals alike.
QString journalsOfDate(zdb::SqlConnection& c, const AmortisationRequest& r)
{
    return QStringLiteral("tgl_trans = %1 AND kode_jurnal = 'AMR' AND modul_id_source = 'KRE' AND %2")
        .arg(amrDate(r.t), InBranch(c, QStringLiteral("kode_kantor"), r.branch));
}

// Deletes the branch's journals of t (those of the corrections too) by
// their key, read without locks.
void deleteJournalsOfDate(zdb::SqlConnection& c, const AmortisationRequest& r)
{
    DeleteJournalsByKey(c, QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE %2").arg(DbName, journalsOfDate(c, r)));
}

}  // namespace

// Counts over the whole calendar month of t, not only that day: for 15 March the range is 1 to 31
// March. A release posted on any day of the month therefore blocks another computation or posting
// for that month.
int AmortisationRowsInMonth(zdb::SqlConnection& c, const QString& branch, const QDate& t)
{
    return Count(c, QStringLiteral("SELECT COUNT(*) FROM %1.kre_accru_kyd WHERE my_kode_trans = '200' AND tgl_trans BETWEEN %2 AND %3 "
                                   "AND %4")
                        .arg(DbName, amrDate(QDate(t.year(), t.month(), 1)), amrDate(MonthEndOf(t)), InBranch(c, QStringLiteral("kode_kantor"), branch)));
}

// Copies the listed deferrals, their balances and their loans' principal into temporary tables,
// applies the release rule page by page, and writes the results back in one update. It adds no fee
// rows and no journals; only the _amr columns change.
AmortisationResult ComputeAmortisation(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress)
{
    refuseConsolidated(r.branch);
    AmortisationResult out;
    monthend::Begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    // The lock is taken before the month is checked, so that another run waiting on the same
    // branch lock cannot post between the check and the writes.
    monthend::LockBranch(c, r.branch);
    if (AmortisationRowsInMonth(c, r.branch, r.t) > 0)
        throw zdb::DbError(AmortisationAlreadyPosted);
    // Clears all of the branch's rows, not only the listed ones. A deferral that an earlier run
    // covered but this one does not, for example because t is now earlier, would otherwise keep
    // its old figure, and a posting that lists it would release that amount.
    Exec(c, QStringLiteral("UPDATE %1.kre_accru_kyd a FORCE INDEX (ix_kantor_tgl) SET a.provisi_amr = 0, a.biaya_amr = 0, "
                           "a.adm_amr = 0, a.adm1_amr = 0 WHERE %2")
                .arg(DbName, NamedBranchOffices(c, QStringLiteral("a"), r.branch)));

    // The listed deferrals with their balances in the branch's offices and
    // their loans' principal at t, read once, set-based.
    progress.step(QStringLiteral("Membaca saldo provisi, biaya dan administrasi"));
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_amr (PRIMARY KEY (kyd_id)) AS SELECT a.kyd_id, a.trans_id_source, "
                           "a.no_rekening, a.provisi, a.adm_lainnya, a.biaya, a.jkw, a.tgl_jt, k.type_kredit, k.jml_pinjaman "
                           "FROM %1")
                .arg(listed(c, r)));
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_amr_sumber (PRIMARY KEY (no_rekening, trans_id_source)) AS "
                           "SELECT DISTINCT no_rekening, trans_id_source FROM tmp_amr WHERE trans_id_source IS NOT NULL"));
    // Only rows in the branch's own offices count towards the balance the rule sees, whereas the
    // balances stored after a posting take the rows of all offices.
    balancesInto(c, QStringLiteral("tmp_amr_saldo"), QStringLiteral("tmp_amr_sumber"), r.t, QString(),
                 QStringLiteral(" AND ") + NamedBranchOffices(c, QStringLiteral("x"), r.branch));
    // The loans' principal from their own rows, each loan by its key.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_amr_rek (PRIMARY KEY (no_rekening)) AS SELECT DISTINCT no_rekening "
                           "FROM tmp_amr"));
    // Outstanding principal is the 1xx rows less the 3xx rows up to t: 10,000,000 paid out and
    // 2,500,000 repaid leaves 7,500,000. A loan without such transactions has no row here and is
    // read as 0 below.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_amr_baki (PRIMARY KEY (no_rekening)) AS SELECT a.no_rekening, "
                           "COALESCE(SUM(IF(t.my_kode_trans LIKE '1%', t.pokok, 0)), 0) - COALESCE(SUM(IF(t.my_kode_trans LIKE '3%', "
                           "t.pokok, 0)), 0) AS baki FROM tmp_amr_rek a STRAIGHT_JOIN %1.kretrans t FORCE INDEX (ix_rekening_tgl) "
                           "ON t.no_rekening = a.no_rekening AND t.tgl_trans <= %2 GROUP BY a.no_rekening")
                .arg(DbName, amrDate(r.t)));
    // Results are gathered here so that kre_accru_kyd is updated once at the end and not page by
    // page. The columns hold two decimals.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_amr_hasil (kyd_id BIGINT NOT NULL PRIMARY KEY, p DECIMAL(20,2) NOT NULL, "
                           "a DECIMAL(20,2) NOT NULL, b DECIMAL(20,2) NOT NULL)"));
    out.rows = Count(c, QStringLiteral("SELECT COUNT(*) FROM tmp_amr"));
    progress.step(QStringLiteral("Menghitung amortisasi"), out.rows);
    // Pages are continued by key, not by offset: if a page ends at kyd_id 5310, the next asks for
    // ids above 5310. Starting at -1 lets an id of 0 be read too.
    qint64 after = -1;
    int done = 0;
    for (;;) {
        zdb::SqlQuery q(&c, StatementPrefix()
                                + QStringLiteral("SELECT a.kyd_id, a.provisi, a.adm_lainnya, a.biaya, a.jkw, a.tgl_jt, a.type_kredit, "
                                                 "a.jml_pinjaman, IFNULL(s.sp, 0) AS sp, IFNULL(s.sa, 0) AS sa, IFNULL(s.sc, 0) AS sc, "
                                                 "IFNULL(b.baki, 0) AS baki FROM tmp_amr a LEFT JOIN tmp_amr_saldo s ON "
                                                 "s.trans_id_source = a.trans_id_source LEFT JOIN tmp_amr_baki b ON b.no_rekening = "
                                                 "a.no_rekening WHERE a.kyd_id > %1 ORDER BY a.kyd_id LIMIT %2")
                                      .arg(after)
                                      .arg(r.batchSize));
        q.openOrThrow();
        // The first empty page ends the loop, so the INSERT below always has at least one row. The
        // batch size must be above 0: LIMIT 0 would end the loop at once with nothing computed.
        if (q.isEmpty())
            break;
        QString values;
        for (q.first(); !q.eof(); q.next()) {
            DeferralFigures f;
            f.deferred = {q.amount(QStringLiteral("provisi")), q.amount(QStringLiteral("adm_lainnya")), q.amount(QStringLiteral("biaya"))};
            f.jkw = q.integer(QStringLiteral("jkw"));
            f.tgl_jt = q.date(QStringLiteral("tgl_jt"));
            f.balance = {q.amount(QStringLiteral("sp")), q.amount(QStringLiteral("sa")), q.amount(QStringLiteral("sc"))};
            f.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
            f.type_kredit = q.text(QStringLiteral("type_kredit"));
            f.baki_debet = q.amount(QStringLiteral("baki"));
            const FeeKinds m = MonthlyRelease(f, r.thresholds, r.t);
            // The page is sorted by kyd_id, so after its last row this holds the highest id read,
            // which is where the next page starts.
            after = q.int64(QStringLiteral("kyd_id"));
            if (!values.isEmpty())
                values += u',';
            values += u'(';
            store::AppendInt(values, after);
            // The order must match the column list p, a, b of the INSERT. A deferral that releases
            // nothing is still written, with zeros.
            for (Amount a : {m.provisi, m.adm, m.biaya}) {
                values += u',';
                store::AppendNum(values, a);
            }
            values += u')';
        }
        Exec(c, QStringLiteral("INSERT INTO tmp_amr_hasil (kyd_id, p, a, b) VALUES ") + values);
        done += q.rowCount();
        progress.advance(done);
    }
    progress.step(QStringLiteral("Menyimpan hasil perhitungan"));
    // Driven from the results, so each deferral row is reached by its primary key and other rows
    // are not visited.
    Exec(c, QStringLiteral("UPDATE tmp_amr_hasil h STRAIGHT_JOIN %1.kre_accru_kyd a FORCE INDEX (PRIMARY) ON a.kyd_id = h.kyd_id SET "
                           "a.provisi_amr = h.p, a.adm_amr = h.a, a.biaya_amr = h.b")
                .arg(DbName));
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_amr, tmp_amr_sumber, tmp_amr_saldo, tmp_amr_rek, tmp_amr_baki, tmp_amr_hasil"));
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

// The order carries the result: release rows first, then the balances that include them, then the
// journals summed from them. The figures come from the last computation, and rows where all three
// are 0 are passed over.
AmortisationResult PostAmortisation(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress)
{
    refuseConsolidated(r.branch);
    AmortisationResult out;
    monthend::Begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    monthend::LockBranch(c, r.branch);
    if (AmortisationRowsInMonth(c, r.branch, r.t) > 0)
        throw zdb::DbError(AmortisationAlreadyPosted);
    Exec(c, QStringLiteral("DELETE a FROM %1").arg(rowsOfDate(c, r)));

    // The whole computed set, whatever the grid shows.
    progress.step(QStringLiteral("Menulis amortisasi"));
    // Each kind is released only if the row deferred some of it: provisi 1,200,000 with
    // provisi_amr 100,000 gives 100,000, while an adm_lainnya of 0 gives 0 whatever adm_amr holds.
    // The brackets around the OR terms keep them inside the listing's conditions. Copying
    // trans_id_source ties the release to its deferral, without which the balance would not fall.
    Exec(c, QStringLiteral("INSERT INTO %1.kre_accru_kyd (tgl_trans, no_rekening, my_kode_trans, provisi, adm_lainnya, biaya, "
                           "trans_id_source, userid, keterangan, kode_kantor) SELECT %2, a.no_rekening, '200', IF(a.provisi > 0, "
                           "a.provisi_amr, 0), IF(a.adm_lainnya > 0, a.adm_amr, 0), IF(a.biaya > 0, a.biaya_amr, 0), a.trans_id_source, "
                           "%3, 'Amortisasi', a.kode_kantor FROM %4 AND (a.provisi_amr > 0 OR a.adm_amr > 0 OR a.biaya_amr > 0) "
                           "ORDER BY a.kyd_id")
                .arg(DbName, amrDate(r.t), c.quote(r.userid), listed(c, r)));
    out.rows = Count(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(rowsOfDate(c, r)));
    progress.step(QStringLiteral("Menghitung saldo"));
    // Has to follow the insert, since rows dated t are included: a balance of 1,200,000 becomes
    // 1,100,000 after a release of 100,000.
    storeBalances(c, r);
    // The journals last, right before the commit: every journal line moves
    // its account's bank-wide totals row (perkiraan), which stays locked
    // until the commit for every branch's tellers that post to the account.
    progress.step(QStringLiteral("Menulis jurnal"));
    // Journals already there for this date go first, so the new ones do not stand beside them and
    // count twice.
    deleteJournalsOfDate(c, r);
    out.journals = writeJournals(c, r, QStringLiteral("200"), AmortisationText);
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

AmortisationResult CancelAmortisation(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress)
{
    refuseConsolidated(r.branch);
    AmortisationResult out;
    monthend::Begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    monthend::LockBranch(c, r.branch);
    if (AmortisationRowsInMonth(c, r.branch, r.t) == 0)
        throw zdb::DbError(QStringLiteral("Data Amortisasi Provisi pada tanggal tersebut tidak ada...!"));
    progress.step(QStringLiteral("Menghapus amortisasi dan jurnal"));
    // Counted before the delete, as the same condition finds nothing afterwards; the journals are
    // counted ahead of their delete for the same reason.
    out.rows = Count(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(rowsOfDate(c, r)));
    Exec(c, QStringLiteral("DELETE a FROM %1").arg(rowsOfDate(c, r)));
    progress.step(QStringLiteral("Menghitung saldo"));
    // The balances are summed afresh from the remaining rows, not adjusted by the deleted amounts,
    // so the released fees return to their deferrals.
    storeBalances(c, r);
    // The journals last, as the posting writes them.
    progress.step(QStringLiteral("Menghapus jurnal"));
    out.journals = Count(c, QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE %2").arg(DbName, journalsOfDate(c, r)));
    deleteJournalsOfDate(c, r);
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

AmortisationResult UpdateAmortisationBalances(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress)
{
    refuseConsolidated(r.branch);
    AmortisationResult out;
    monthend::Begin(c);
    progress.step(QStringLiteral("Update saldo provisi, biaya dan administrasi"));
    // Starts from deferrals with some stored balance other than 0, whatever their date; t limits
    // only the rows that are summed. The key is not a primary one because trans_id_source may be
    // NULL here.
    Exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE tmp_amr_pasangan (KEY (no_rekening)) AS "
                           "SELECT DISTINCT a.no_rekening, a.trans_id_source FROM %1.kredit k FORCE INDEX (ix_kantor) STRAIGHT_JOIN "
                           "%1.kre_accru_kyd a FORCE INDEX (ix_rekening_tgl) ON a.no_rekening = k.no_rekening WHERE "
                           "FLOOR(a.my_kode_trans / 100) = 1 AND (a.provisi_saldo <> 0 OR a.adm_saldo <> 0 OR a.adm1_saldo <> 0 OR "
                           "a.biaya_saldo <> 0) AND %2")
                .arg(DbName, NamedBranchOffices(c, QStringLiteral("k"), r.branch)));
    out.rows = Count(c, QStringLiteral("SELECT COUNT(*) FROM tmp_amr_pasangan"));
    // Only the rows of loans above the threshold and neither written off nor
    // foreclosed count; a deferral without such rows reads 0.
    storeBalancesOf(c, QStringLiteral("tmp_amr_pasangan"), r.t,
                    QStringLiteral("STRAIGHT_JOIN %1.kredit kr FORCE INDEX (PRIMARY) ON kr.no_rekening = x.no_rekening").arg(DbName),
                    QStringLiteral(" AND kr.jml_pinjaman > %1 AND kr.debius = 0 AND kr.ayda = 0").arg(store::Num(r.thresholds.provisi)));
    Exec(c, QStringLiteral("DROP TEMPORARY TABLE tmp_amr_pasangan"));
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

// Writes journals only: the code 209 rows dated t must already exist, and neither they nor the
// stored balances are changed.
AmortisationResult PostAmortisationCorrections(zdb::SqlConnection& c, const AmortisationRequest& r, WorkProgress& progress)
{
    refuseConsolidated(r.branch);
    AmortisationResult out;
    monthend::Begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    monthend::LockBranch(c, r.branch);
    // A date's corrections are posted once: a second posting would book
    // them twice.
    if (Count(c, QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE %2 AND uraian LIKE %3")
                     .arg(DbName, journalsOfDate(c, r), c.quote(AmortisationCorrectionText + u'%')))
        > 0)
        throw zdb::DbError(QStringLiteral("Proses Posting Koreksi Amortisasi pada tanggal tersebut sudah dilakukan...!"));
    progress.step(QStringLiteral("Menulis jurnal koreksi"));
    // Without 209 rows on t no journal is written and the count is 0. The check above looks for
    // journals, so such a run does not block a later one for the same date.
    out.journals = writeJournals(c, r, QStringLiteral("209"), AmortisationCorrectionText);
    progress.step(QStringLiteral("Menyimpan"));
    monthend::Commit(c);
    return out;
}

}  // namespace loan
