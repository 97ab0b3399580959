/*
 * Computes the month's interest, tax and fee of a branch's savings accounts, posts them as
 * movements with journals, and takes such postings back. The month columns of tabung link the
 * steps: RunInterest fills them, RunOverbooking turns the amounts above zero into tabtrans rows
 * and journals, and CancelOverbooking removes the rows of one date and sums the balances anew.
 * Each of these three opens a transaction, locks the branch, checks for earlier postings, works in
 * batches through temporary tables and commits at the end. PreviewInterest shares the computation
 * but stores no figures. Errors leave as zdb::DbError, and rolling back is left to the caller.
 */
#include "savings/InterestRun.h"

#include "core/BatchPaging.h"
#include "core/DateUtils.h"
#include "core/IdSupply.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "savings/rules/MonthEndRules.h"

#include <QHash>

namespace savings {

using namespace rules;

namespace {

// Turns a failed statement into a DbError with the server's error number and the statement text,
// so the functions below need no checks of their own. An error code that is not a number becomes
// 0.
void exec(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(StatementPrefix() + sql))
        throw zdb::DbError(zdb::errorMessage(c.lastError()), c.lastError().nativeErrorCode().toInt(), sql);
}

void open(zdb::SqlQuery& q, const QString& sql)
{
    q.setSql(StatementPrefix() + sql);
    q.openOrThrow();
}

// For statements that return a single number in their first column; no row counts as 0.
int count(zdb::SqlConnection& c, const QString& sql)
{
    zdb::SqlQuery q(&c);
    open(q, sql);
    return q.isEmpty() ? 0 : q.value(0, 0).toInt();
}

// Runs of one branch take turns on its office row: a second run waits here
// until the first has committed, then finds its work in the duplicate check.
void lockBranch(zdb::SqlConnection& c, const QString& branch)
{
    // The lock lasts as long as the transaction, so begin has to come first. The duplicate check
    // has to come after it: a count taken before the wait would miss what the first run was about
    // to commit.
    zdb::SqlQuery q(&c);
    open(q, QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2 FOR UPDATE")
                .arg(DbName, c.quote(branch)));
}

void begin(zdb::SqlConnection& c)
{
    if (!c.startTransaction())
        throw zdb::DbError(c.lastError().text());
}

// The script runs as part of the open transaction, so RunInterest's closing statements are stored
// together with its figures. The two overbooking functions pass an empty list and only commit.
void commit(zdb::SqlConnection& c, const QStringList& script)
{
    QString error;
    if (!CommitScriptOnce(c, script, error))
        throw zdb::DbError(error);
}

// The accounts (alias t) of the scope's offices and account.
QString officeCondition(zdb::SqlConnection& c, const InterestScope& s)
{
    // The office part comes first and the account part is attached with AND, so the result can
    // stand right after WHERE. A blank account number means the whole branch.
    QString where = NamedBranchOffices(c, QStringLiteral("t"), s.branch);
    if (!s.no_rekening.trimmed().isEmpty())
        where += QStringLiteral(" AND t.no_rekening = %1").arg(c.quote(s.no_rekening.trimmed()));
    return where;
}

// An account whose balance is all blocked earns and pays nothing while the
// balance filter is on.
QString balanceCondition(const InterestScope& s)
{
    // Starts with AND, so it has to follow another condition. A balance of 500,000 with 500,000
    // blocked leaves 0 and drops out; with 499,999 blocked the account stays. No blocked amount
    // counts as 0.
    return s.positiveOnly ? QStringLiteral(" AND t.saldo_akhir - IFNULL(t.saldo_blokir, 0) > 0") : QString();
}

// The rows of an overbooking of a date (alias x on tabtrans): only what an
// overbooking wrote carries its mark, so a teller's row that reads the same
// is neither counted nor removed.
QString overbookingCondition(zdb::SqlConnection& c, const InterestScope& s, const QDate& from, const QDate& to)
{
    // Both dates are included. The percent sign after Overbooking is followed by a quote, not a
    // digit, so arg leaves it alone as the LIKE wildcard. The chained arg calls work because
    // neither the dates nor the tag bring in new markers.
    QString where = QStringLiteral("x.tgl_trans BETWEEN %1 AND %2 AND x.kode_trans IN ('101', '201', '205') AND x.keterangan "
                                   "LIKE 'Overbooking%' AND x.tabtrans_tag = %3 AND x.kode_kantor IN (SELECT kode_kantor FROM "
                                   "%4.app_kode_kantor WHERE kode_cabang = %5)")
                        .arg(SqlDate(from), SqlDate(to))
                        .arg(MonthEndPostingTag)
                        .arg(DbName, c.quote(s.branch));
    if (!s.no_rekening.trimmed().isEmpty())
        where += QStringLiteral(" AND x.no_rekening = %1").arg(c.quote(s.no_rekening.trimmed()));
    return where;
}

// A single day is a range whose two ends are equal.
QString overbookingCondition(zdb::SqlConnection& c, const InterestScope& s, const QDate& date)
{
    return overbookingCondition(c, s, date, date);
}

// An empty list gives an empty text, and IN () is a syntax error, so callers have to return early
// when there are no accounts.
QString inList(zdb::SqlConnection& c, const QStringList& accounts)
{
    QStringList quoted;
    quoted.reserve(accounts.size());
    for (const QString& a : accounts)
        quoted << c.quote(a);
    return quoted.join(QStringLiteral(", "));
}

// The stored balance of the accounts from their movements, counted as the
// server's own balance routine counts them (deposits 100 less withdrawals
// 200), one grouped read for the batch instead of a query per account. The
// movements are read by the account's index, as the routine reads them, so
// the statement locks only these accounts' rows.
void recomputeBalances(zdb::SqlConnection& c, const QStringList& accounts)
{
    if (accounts.isEmpty())
        return;
    const QString list = inList(c, accounts);
    // The left join matters for an account without any movement: it finds no sum, and COALESCE
    // sets its balance to 0 instead of leaving the former one. With deposits of 700 and
    // withdrawals of 250 the balance becomes 450. The result replaces the stored balance, so
    // running it twice changes nothing.
    exec(c, QStringLiteral("UPDATE %1.tabung t FORCE INDEX (PRIMARY) LEFT JOIN (SELECT no_rekening, SUM(CASE my_kode_trans WHEN '100' THEN pokok "
                           "WHEN '200' THEN -pokok ELSE 0 END) AS saldo FROM %1.tabtrans FORCE INDEX (ix_rek_tgl) "
                           "WHERE no_rekening IN (%2) AND tgl_trans <= '2900-01-01' GROUP BY no_rekening) m "
                           "ON m.no_rekening = t.no_rekening SET t.saldo_akhir = COALESCE(m.saldo, 0) WHERE t.no_rekening IN (%2)")
                .arg(DbName, list));
}

// The histories of a list of accounts: the balance before the period by a
// GROUP BY on the server, the period's movements in date and id order.
QHash<QString, AccountHistory> historiesOf(zdb::SqlConnection& c, const QStringList& accounts, const InterestPeriod& p)
{
    QHash<QString, AccountHistory> out;
    if (accounts.isEmpty())
        return out;
    const QString list = inList(c, accounts);
    // Entered up front so that an account without movements is present too, with an opening
    // balance of 0 and an empty period.
    for (const QString& a : accounts)
        out.insert(a, AccountHistory{});
    // Only days before p.start count here, and the next query takes p.start to p.end with both
    // ends, so no movement is counted twice or falls between the two. The hundreds of the code
    // decide the sign: 100 to 199 add, 200 to 299 subtract, others count as 0.
    zdb::SqlQuery opening(&c);
    open(opening, QStringLiteral("SELECT no_rekening, SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pokok WHEN 2 THEN -pokok "
                          "ELSE 0 END) AS b FROM %1.tabtrans WHERE no_rekening IN (%2) AND tgl_trans < %3 GROUP BY no_rekening")
               .arg(DbName, list, SqlDate(p.start)));
    for (opening.first(); !opening.eof(); opening.next())
        out[opening.text(QStringLiteral("no_rekening"))].opening = opening.number(QStringLiteral("b"));
    // The id settles the order of movements on the same day.
    zdb::SqlQuery moves(&c);
    open(moves, QStringLiteral("SELECT no_rekening, tgl_trans, pokok, my_kode_trans, tabtrans_id FROM %1.tabtrans "
                                                 "WHERE no_rekening IN (%2) AND tgl_trans BETWEEN %3 AND %4 "
                                                 "ORDER BY no_rekening, tgl_trans, tabtrans_id")
                                      .arg(DbName, list, SqlDate(p.start), SqlDate(p.end)));
    for (moves.first(); !moves.eof(); moves.next())
        out[moves.text(QStringLiteral("no_rekening"))].period.push_back(
            Movement{moves.date(QStringLiteral("tgl_trans")), moves.number(QStringLiteral("pokok")),
                     moves.text(QStringLiteral("my_kode_trans")).toInt(),
                     moves.value(QStringLiteral("tabtrans_id")).toLongLong()});
    return out;
}

// One account on its way through computeScope. The figures are filled in two stages:
// InterestBeforeTax while its batch is read, SettleTaxAndFee once the customer's total is
// complete. balanceAtEnd is kept for the second stage, when the history is gone.
struct Computed {
    QString no_rekening;
    QString nasabah_id;
    InterestAccount terms;
    MonthFigures figures;
    double balanceAtEnd = 0;
};

// The figures of every account of the scope that the run computes (the
// offices', registered by the period's end, within the balance filter),
// the tax decided on each customer's complete total.
std::vector<Computed> computeScope(zdb::SqlConnection& c, const InterestScope& s, const InterestPeriod& p,
                                   const InterestSettings& settings, int batchSize, WorkProgress& progress)
{
    const QString condition =
        officeCondition(c, s) + QStringLiteral(" AND t.tgl_register <= %1").arg(SqlDate(p.end)) + balanceCondition(s);
    // Serves the progress display and the reserve below; the loop itself ends on an empty batch,
    // not on this number.
    const int total = count(c, QStringLiteral("SELECT COUNT(*) FROM %1.tabung t WHERE %2").arg(DbName, condition));
    progress.step(QStringLiteral("Menghitung bunga tabungan"), total);

    std::vector<Computed> out;
    out.reserve(total);
    QHash<QString, double> customerTotal;
    QString after = QStringLiteral("");  // not null: a null quotes as NULL
    for (;;) {
        zdb::SqlQuery q(&c);
        // An account whose product is not found still comes through, with an empty method and zero
        // limits and fee. The outer ORDER BY is needed although the batch is cut by key: a join
        // promises no order, and the last row has to hold the highest number for the next batch to
        // start after it.
        open(q, QStringLiteral("SELECT t.no_rekening, t.nasabah_id, t.tgl_register, t.suku_bunga, t.persen_pph, "
                               "IFNULL(p.methode_hitung_bunga, '') AS methode_hitung_bunga, IFNULL(p.saldo_min_bunga, 0) AS "
                               "saldo_min_bunga, IFNULL(p.min_kena_pajak, 0) AS min_kena_pajak, IFNULL(p.adm_per_bulan, 0) AS "
                               "adm_per_bulan FROM %1 LEFT JOIN %2.tab_produk p ON p.kode_produk = t.kode_produk "
                               "ORDER BY t.no_rekening")
                    .arg(KeysetBatchSource(c, DbName + QStringLiteral(".tabung"), QStringLiteral("t"),
                                           QStringLiteral("no_rekening"), condition, after, batchSize),
                         DbName));
        // With 4,500 accounts and a batch size of 2,000 the reads bring 2,000, 2,000, 500 and then
        // nothing, which ends the loop.
        if (q.isEmpty())
            break;
        QStringList accounts;
        std::vector<Computed> batch;
        for (q.first(); !q.eof(); q.next()) {
            Computed a;
            a.no_rekening = q.text(QStringLiteral("no_rekening"));
            a.nasabah_id = q.text(QStringLiteral("nasabah_id"));
            a.terms.methode_hitung_bunga = q.text(QStringLiteral("methode_hitung_bunga")).trimmed();
            a.terms.suku_bunga = q.number(QStringLiteral("suku_bunga"));
            a.terms.persen_pph = q.number(QStringLiteral("persen_pph"));
            a.terms.saldo_min_bunga = q.number(QStringLiteral("saldo_min_bunga"));
            a.terms.min_kena_pajak = q.number(QStringLiteral("min_kena_pajak"));
            a.terms.adm_per_bulan = q.number(QStringLiteral("adm_per_bulan"));
            a.terms.tgl_register = q.date(QStringLiteral("tgl_register"));
            accounts << a.no_rekening;
            batch.push_back(std::move(a));
        }
        after = accounts.last();
        const QHash<QString, AccountHistory> histories = historiesOf(c, accounts, p);
        for (Computed& a : batch) {
            // Indexing a const QHash returns a copy; binding it to a const reference keeps that
            // copy alive to the end of the loop body.
            const AccountHistory& h = histories[a.no_rekening];
            a.figures = InterestBeforeTax(a.terms, h, p, settings);
            a.balanceAtEnd = BalanceAt(h, p.end);
            // The customer's total takes the average balance over the period, whatever method the
            // account's own interest uses. It is only a part sum until the other accounts and the
            // deposits are added below.
            customerTotal[a.nasabah_id] +=
                DailyBalanceMeasure(h, p, a.terms.tgl_register, BalanceMode::Average, settings.dayBasis);
            out.push_back(std::move(a));
        }
        progress.advance(int(out.size()));
    }
    if (out.empty())
        return out;

    // The rest of each customer's total: his other savings accounts, in any
    // branch and of any status, and his deposits at the period's end.
    progress.step(QStringLiteral("Menghitung saldo nasabah"));
    // hb_rek holds the accounts already counted, hb_nas the customers whose totals are still
    // incomplete. OR REPLACE clears away a table that a failed run left on this connection.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE hb_rek (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY)"));
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE hb_nas (nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY)"));
    // Inserted in portions of batchSize to keep each statement bounded; batchSize is the step of
    // these loops and has to be above zero.
    for (size_t i = 0; i < out.size(); i += size_t(batchSize)) {
        QStringList keys;
        for (size_t j = i; j < std::min(out.size(), i + size_t(batchSize)); ++j)
            keys << QStringLiteral("(%1)").arg(c.quote(out[j].no_rekening));
        exec(c, QStringLiteral("INSERT INTO hb_rek VALUES %1").arg(keys.join(QStringLiteral(", "))));
    }
    const QStringList customers = customerTotal.keys();
    for (qsizetype i = 0; i < customers.size(); i += batchSize) {
        QStringList keys;
        for (const QString& n : customers.mid(i, batchSize))
            keys << QStringLiteral("(%1)").arg(c.quote(n));
        exec(c, QStringLiteral("INSERT INTO hb_nas VALUES %1").arg(keys.join(QStringLiteral(", "))));
    }
    // Deposits count with their balance at the period's end, not with an average. Customers
    // without deposits return no row and keep the total they have.
    zdb::SqlQuery deposits(&c);
    open(deposits, QStringLiteral("SELECT d.nasabah_id, SUM(CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN x.pokok_trans WHEN 2 "
                               "THEN -x.pokok_trans ELSE 0 END) AS b FROM %1.deposito d JOIN hb_nas n ON n.nasabah_id = "
                               "d.nasabah_id JOIN %1.deptrans x ON x.no_rekening = d.no_rekening AND x.tgl_trans <= %2 "
                               "GROUP BY d.nasabah_id")
                    .arg(DbName, SqlDate(p.end)));
    for (deposits.first(); !deposits.eof(); deposits.next())
        customerTotal[deposits.text(QStringLiteral("nasabah_id"))] += deposits.number(QStringLiteral("b"));
    // Takes the customers' accounts that are not in hb_rek. That includes accounts of the scope
    // itself that the balance filter left out: they earn nothing but still count toward the total.
    // It also lets a run for one account judge the tax on all of the customer's holdings.
    zdb::SqlQuery others(&c);
    open(others, QStringLiteral("SELECT t.no_rekening, t.nasabah_id, t.tgl_register FROM %1.tabung t JOIN hb_nas n "
                                                  "ON n.nasabah_id = t.nasabah_id LEFT JOIN hb_rek k ON k.no_rekening = "
                                                  "t.no_rekening WHERE k.no_rekening IS NULL ORDER BY t.no_rekening")
                                           .arg(DbName));
    // The word TEMPORARY matters here: dropping an ordinary table commits the open transaction,
    // which would release the branch lock halfway through the run.
    exec(c, QStringLiteral("DROP TEMPORARY TABLE hb_rek"));
    exec(c, QStringLiteral("DROP TEMPORARY TABLE hb_nas"));
    for (int i = 0; i < others.rowCount(); i += batchSize) {
        QStringList accounts;
        QHash<QString, std::pair<QString, QDate>> owner;
        for (int r = i; r < std::min(others.rowCount(), i + batchSize); ++r) {
            others.setRecNo(r);
            const QString a = others.text(QStringLiteral("no_rekening"));
            accounts << a;
            // Histories are keyed by account, so the customer to credit and the register date are
            // remembered beside them.
            owner.insert(a, {others.text(QStringLiteral("nasabah_id")), others.date(QStringLiteral("tgl_register"))});
        }
        const QHash<QString, AccountHistory> histories = historiesOf(c, accounts, p);
        for (const QString& a : accounts)
            customerTotal[owner[a].first] +=
                DailyBalanceMeasure(histories[a], p, owner[a].second, BalanceMode::Average, settings.dayBasis);
    }
    // Done last because each account is settled against the whole total. Savings averaging
    // 4,000,000 and 5,000,000 and a deposit of 1,000,000 mean that both savings accounts are
    // settled against 10,000,000, whichever batch they were read in.
    for (Computed& a : out)
        SettleTaxAndFee(a.figures, a.terms, customerTotal.value(a.nasabah_id), a.balanceAtEnd);
    return out;
}

// The accounts of the scope (alias t) into the temporary table `table`,
// read without locks: the run then writes each by its key. A write that
// found them by the office key would lock the first account past each
// office's range too, another branch's.
void scopeAccountsInto(zdb::SqlConnection& c, const InterestScope& s, const QString& table)
{
    // The caller picks the name and drops the table when done. Only offices and account number
    // narrow the list; the balance filter is not applied.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY) ENGINE=InnoDB").arg(table));
    CopyWithoutLocks(c, QStringLiteral("SELECT t.no_rekening FROM %1.tabung t WHERE %2").arg(DbName, officeCondition(c, s)), table,
                     QStringLiteral("no_rekening"));
}

// The journals of the overbooking rows in `table` (tabtrans_id), each by its
// key. The journal's key holds the row's id as text: compared as text so
// that its index finds it. Its lines go with it (the journal's delete
// trigger), and each line moves its account's bank-wide totals row
// (perkiraan), locked from then until the commit for every branch's
// tellers that post to it: so this comes last.
void deleteOverbookingJournals(zdb::SqlConnection& c, const QString& table)
{
    // These are the values RunOverbooking writes into each journal, so a change on either side has
    // to be made on both. The rows in tabtrans may already be gone: only the ids in the work table
    // are needed.
    DeleteJournalsByKey(c, QStringLiteral("SELECT m.trans_id FROM %2 b JOIN %1.transaksi_master m ON m.kode_jurnal = 'TAB' AND "
                                          "m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(b.tabtrans_id AS CHAR)")
                               .arg(DbName, table));
}

}  // namespace

// Looks at exactly one date, unlike the check in RunOverbooking, which covers the whole month.
int OverbookingRows(zdb::SqlConnection& c, const InterestScope& scope, const QDate& tgl_trans)
{
    return count(c, QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans x WHERE %2").arg(DbName, overbookingCondition(c, scope, tgl_trans)));
}

// Clears the month's figures of the whole scope, computes them anew and stores them, all in one
// transaction. It may be repeated until the figures are posted. The result is the number of
// accounts computed, which can be smaller than the number cleared.
int RunInterest(zdb::SqlConnection& c, const InterestRunRequest& r, WorkProgress& progress)
{
    begin(c);
    progress.step(QStringLiteral("Memeriksa over booking"));
    lockBranch(c, r.scope.branch);
    if (OverbookingRows(c, r.scope, r.businessDate) > 0)
        throw zdb::DbError(OverbookingDoneMessage);
    // Only the branch's accounts are written, each by its key: they stay
    // locked until the run commits, and another branch's tellers go on.
    scopeAccountsInto(c, r.scope, QStringLiteral("hb_cabang"));
    // Cleared for the whole scope, not just for the accounts computed next: one that the balance
    // filter or the register date leaves out would otherwise keep last month's amounts, and
    // RunOverbooking goes by amounts above zero. STRAIGHT_JOIN makes the server start from the
    // work table and reach tabung by its primary key.
    exec(c, QStringLiteral("UPDATE hb_cabang b STRAIGHT_JOIN %1.tabung t FORCE INDEX (PRIMARY) ON t.no_rekening = b.no_rekening SET "
                           "t.saldo_efektif_bln_ini = 0, t.suku_bunga_efektif_bln_ini = 0, t.bunga_bln_ini = 0, t.pajak_bln_ini = 0, "
                           "t.adm_bln_ini = 0")
                .arg(DbName));
    exec(c, QStringLiteral("DROP TEMPORARY TABLE hb_cabang"));
    const std::vector<Computed> figures = computeScope(c, r.scope, r.period, r.settings, r.batchSize, progress);

    // Written through a work table and one UPDATE … JOIN rather than one
    // statement per account.
    progress.step(QStringLiteral("Menyimpan bunga, pajak dan adm."), int(figures.size()));
    // After the account number come the effective balance, the rate, the interest, the tax and the
    // fee, in the order of the values below. The amounts keep two decimals, the rate four.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE hb_hasil (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY, "
                           "h DECIMAL(20,2), l DECIMAL(9,4), m DECIMAL(20,2), o DECIMAL(20,2), t DECIMAL(20,2))"));
    // With 1,200 figures and a batch size of 500 the inserts cover positions 0 to 499, 500 to 999
    // and 1,000 to 1,199; std::min cuts the last one short.
    for (size_t i = 0; i < figures.size(); i += size_t(r.batchSize)) {
        QStringList values;
        for (size_t j = i; j < std::min(figures.size(), i + size_t(r.batchSize)); ++j) {
            const MonthFigures& f = figures[j].figures;
            values << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                          .arg(c.quote(figures[j].no_rekening), FigureText(f.saldo_efektif), FigureText(f.suku_bunga),
                               FigureText(f.bunga), FigureText(f.pajak), FigureText(f.adm));
        }
        exec(c, QStringLiteral("INSERT INTO hb_hasil VALUES %1").arg(values.join(QStringLiteral(", "))));
        progress.advance(int(std::min(figures.size(), i + size_t(r.batchSize))));
    }
    exec(c, QStringLiteral("UPDATE hb_hasil h STRAIGHT_JOIN %1.tabung t FORCE INDEX (PRIMARY) ON t.no_rekening = h.no_rekening SET "
                           "t.saldo_efektif_bln_ini = h.h, "
                           "t.suku_bunga_efektif_bln_ini = h.l, t.bunga_bln_ini = h.m, t.pajak_bln_ini = h.o, t.adm_bln_ini = h.t")
                .arg(DbName));
    exec(c, QStringLiteral("DROP TEMPORARY TABLE hb_hasil"));
    progress.step(QStringLiteral("Menyimpan"));
    commit(c, r.closingTimeStatements);
    return int(figures.size());
}

// Runs the same computation as RunInterest, without a transaction of its own or the branch lock,
// and writes only to temporary tables. It returns the account with the lowest number in the scope,
// so the scope should name one account. The result is empty when that account is outside the
// office, the register date or the balance filter.
std::optional<MonthFigures> PreviewInterest(zdb::SqlConnection& c, const InterestScope& scope, const InterestPeriod& period,
                                            const InterestSettings& settings)
{
    WorkProgress quiet([](const WorkStep&) {});
    const std::vector<Computed> figures = computeScope(c, scope, period, settings, 2000, quiet);
    if (figures.empty())
        return std::nullopt;
    return figures.front().figures;
}

// Posts the stored figures without computing them again, so RunInterest has to come first.
// Movements and balances are written batch by batch, while the journals are collected and written
// at the end. Any refusal throws before the commit, so no part of the overbooking is kept on its
// own.
OverbookingResult RunOverbooking(zdb::SqlConnection& c, const OverbookingRequest& r, WorkProgress& progress)
{
    OverbookingResult result;
    begin(c);
    progress.step(QStringLiteral("Memeriksa over booking"));
    lockBranch(c, r.scope.branch);
    MonthEndSandi sandi;
    {
        zdb::SqlQuery q(&c);
    open(q, QStringLiteral("SELECT sandi_id, sandi_kode FROM %1.tab_sandi_trans WHERE sandi_id IN "
                                                 "('Bunga', 'Pajak', 'Biaya Administrasi')")
                                      .arg(DbName));
        for (q.first(); !q.eof(); q.next()) {
            // The last branch takes whatever is neither Bunga nor Pajak; the WHERE leaves only
            // 'Biaya Administrasi' for it. A fourth id in the query would need a branch of its
            // own.
            const QString id = q.text(QStringLiteral("sandi_id"));
            (id == u"Bunga" ? sandi.bunga : id == u"Pajak" ? sandi.pajak : sandi.adm) = q.text(QStringLiteral("sandi_kode"));
        }
    }
    // The month's figures are posted once, whatever day of the month an
    // earlier overbooking chose: a second one on another day would post
    // every account's interest, tax and fee again.
    const QDate monthStart(r.tgl_trans.year(), r.tgl_trans.month(), 1);
    // For a tgl_trans of 15 February 2024 the range is 1 to 29 February: the first of the next
    // month less one day gives the right end for any length of month.
    if (count(c, QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans x WHERE %2")
                     .arg(DbName, overbookingCondition(c, r.scope, monthStart, monthStart.addMonths(1).addDays(-1))))
        > 0)
        throw zdb::DbError(OverbookingDoneMessage);

    // Shared by the check for gaps, the count and the batches, so all three speak of the same
    // accounts. Unverified accounts are left out, even if they have figures.
    const QString condition = officeCondition(c, r.scope)
                              + QStringLiteral(" AND t.verifikasi = 1 AND (t.bunga_bln_ini > 0 OR t.pajak_bln_ini > 0 OR "
                                               "t.adm_bln_ini > 0)")
                              + balanceCondition(r.scope);
    // The first marker takes the source of the rows, either the whole of tabung or one batch of
    // it, which has to carry the alias t.
    const QString columns =
        QStringLiteral("SELECT t.no_rekening, t.kode_kantor, t.bunga_bln_ini, t.pajak_bln_ini, t.adm_bln_ini, "
                       "IFNULL(i.kode_perk_hutang_pokok, '') AS hutang_pokok, IFNULL(i.kode_perk_biaya_bunga, '') AS biaya_bunga, "
                       "IFNULL(i.kode_perk_pajak_bunga, '') AS pajak_bunga, IFNULL(i.kode_perk_pend_adm, '') AS pend_adm FROM %1 "
                       "LEFT JOIN %2.tab_integrasi i ON i.kode_integrasi = t.kode_integrasi");
    const QString select = columns.arg(DbName + QStringLiteral(".tabung t"), DbName) + QStringLiteral(" WHERE ") + condition;
    // Used for the check and for the batches, which both select the column names it reads.
    const auto accountOf = [](const zdb::SqlQuery& q) {
        OverbookingAccount a;
        a.no_rekening = q.text(QStringLiteral("no_rekening"));
        a.kode_kantor = q.text(QStringLiteral("kode_kantor"));
        a.bunga = q.amount(QStringLiteral("bunga_bln_ini"));
        a.pajak = q.amount(QStringLiteral("pajak_bln_ini"));
        a.adm = q.amount(QStringLiteral("adm_bln_ini"));
        a.kode_perk_hutang_pokok = q.text(QStringLiteral("hutang_pokok"));
        a.kode_perk_biaya_bunga = q.text(QStringLiteral("biaya_bunga"));
        a.kode_perk_pajak_bunga = q.text(QStringLiteral("pajak_bunga"));
        a.kode_perk_pend_adm = q.text(QStringLiteral("pend_adm"));
        return a;
    };

    // Every account's GL accounts before the first row: a gap anywhere
    // refuses the whole overbooking instead of leaving it half posted.
    {
        zdb::SqlQuery gap(&c);
    // The GL account for the savings liability is required of every account, the others only where
    // their amount is above zero. With interest of 1,250 and no tax or fee, a missing tax account
    // passes, while a missing interest expense account refuses the run.
    open(gap, select + QStringLiteral(" AND (IFNULL(i.kode_perk_hutang_pokok, '') = '' OR (t.bunga_bln_ini > 0 "
                                                            "AND IFNULL(i.kode_perk_biaya_bunga, '') = '') OR (t.pajak_bln_ini > 0 "
                                                            "AND IFNULL(i.kode_perk_pajak_bunga, '') = '') OR (t.adm_bln_ini > 0 "
                                                            "AND IFNULL(i.kode_perk_pend_adm, '') = '')) ORDER BY t.no_rekening LIMIT 1"));
        if (!gap.isEmpty()) {
            const OverbookingAccount a = accountOf(gap);
            // The message names the first account with a gap, so the user can correct its
            // integration group and try again.
            throw zdb::DbError(OverbookingGlRefusal(a).value_or(QStringLiteral("Kode Perk Tabungan belum di-definisikan")) +
                               QStringLiteral(" (No Rekening %1)").arg(a.no_rekening));
        }
    }

    const int total = count(c, QStringLiteral("SELECT COUNT(*) FROM %1.tabung t WHERE %2").arg(DbName, condition));
    progress.step(QStringLiteral("Over booking bunga, pajak dan adm."), total);
    // The journals wait in session tables until the end.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE hb_jurnal ENGINE=InnoDB AS SELECT trans_id, kode_jurnal, no_bukti, tgl_trans, "
                           "uraian, modul_id_source, trans_id_source, userid, kode_kantor, waktu FROM %1.transaksi_master WHERE FALSE")
                .arg(DbName));
    // WHERE FALSE copies the column types of the real table but no rows, so the waiting lines fit
    // when they are moved over.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE hb_jurnal_baris ENGINE=InnoDB AS SELECT trans_id, master_id, kode_perk, debet, "
                           "kredit FROM %1.transaksi_detail WHERE FALSE")
                .arg(DbName));
    QString after = QStringLiteral("");  // not null: a null quotes as NULL
    for (;;) {
        zdb::SqlQuery q(&c);
        // The paging moves on by account number alone. Posting does not clear the month's figures
        // here, so a posted account still meets the condition; only the key after which the next
        // batch starts keeps it from being posted twice.
        open(q, columns.arg(KeysetBatchSource(c, DbName + QStringLiteral(".tabung"), QStringLiteral("t"),
                                              QStringLiteral("no_rekening"), condition, after, r.batchSize),
                            DbName)
                    + QStringLiteral(" ORDER BY t.no_rekening"));
        if (q.isEmpty())
            break;
        std::vector<OverbookingAccount> batch;
        int ids = 0;
        for (q.first(); !q.eof(); q.next()) {
            batch.push_back(accountOf(q));
            ids += OverbookingIds(batch.back());
        }
        after = batch.back().no_rekening;
        // The ids for the whole batch are taken in one go. OverbookingIds therefore has to count
        // exactly what OverbookingPostings will draw for the same account.
        IdSupply supply(TakeIds(c, ids));
        const QString waktu = ServerStampLiteral(c);
        QStringList rows, masters, lines, accounts;
        for (const OverbookingAccount& a : batch) {
            accounts << a.no_rekening;
            // Passed by reference so that each account goes on where the one before stopped; a
            // copy of the supply would hand out the same ids again.
            for (const OverbookingPosting& p : OverbookingPostings(a, sandi, r.tgl_trans, r.userid, std::ref(supply))) {
                // Checked before anything of this batch is inserted. A journal whose debits and
                // credits differ stops the whole run.
                if (!ledger::rules::SumLines(p.journal.lines).balanced())
                    throw zdb::DbError(ledger::rules::UnbalancedMessage + QStringLiteral(" (%1)").arg(p.journal.uraian));
                const TabtransRow& t = p.row;
                // The fixed 1 is the verifikasi column: these rows are born verified. The tag at
                // the end is the mark overbookingCondition looks for; without it neither the
                // duplicate check nor the cancellation would find the row.
                rows << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, 1, %9, %10, %11)")
                            .arg(QString::number(t.tabtrans_id), SqlDate(t.tgl_trans), c.quote(t.no_rekening), c.quote(t.kode_trans),
                                 c.quote(t.my_kode_trans), t.pokok.toSql(2), c.quote(t.userid), c.quote(t.keterangan),
                                 c.quote(t.kode_kantor), c.quote(t.sandi_trans), QString::number(MonthEndPostingTag));
                // The movement's id goes in as trans_id_source, in quotes because the column holds
                // text. It is the only link by which deleteOverbookingJournals finds the journal
                // again.
                masters << QStringLiteral("(%1, 'TAB', 'SYS', %2, %3, 'TAB', %4, %5, %6, %7)")
                               .arg(QString::number(p.journal.trans_id), SqlDate(t.tgl_trans), c.quote(p.journal.uraian),
                                    c.quote(QString::number(t.tabtrans_id)), c.quote(t.userid), c.quote(t.kode_kantor), waktu);
                for (const auto& l : p.journal.lines)
                    lines << QStringLiteral("(%1, %2, %3, %4, %5)")
                                 .arg(QString::number(l.trans_id), QString::number(p.journal.trans_id), c.quote(l.kode_perk),
                                      l.debet.toSql(2), l.kredit.toSql(2));
                ++result.rows;
            }
        }
        // An INSERT without values is a syntax error, so a batch that produced no postings skips
        // all three.
        if (!rows.isEmpty()) {
            exec(c, QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                   "userid, keterangan, verifikasi, kode_kantor, sandi_trans, tabtrans_tag) VALUES %2")
                        .arg(DbName, rows.join(QStringLiteral(", "))));
            exec(c, QStringLiteral("INSERT INTO hb_jurnal (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                   "trans_id_source, userid, kode_kantor, waktu) VALUES %1")
                        .arg(masters.join(QStringLiteral(", "))));
            exec(c, QStringLiteral("INSERT INTO hb_jurnal_baris (trans_id, master_id, kode_perk, debet, kredit) VALUES %1")
                        .arg(lines.join(QStringLiteral(", "))));
        }
        // Has to follow the insert, since the balances are summed from the movements, the new ones
        // included.
        recomputeBalances(c, accounts);
        result.accounts += int(batch.size());
        progress.advance(result.accounts);
    }
    // The journals last, right before the commit: every journal line moves
    // its account's bank-wide totals row (perkiraan), the savings account's
    // among them, which stays locked until the commit for every branch's
    // tellers.
    progress.step(QStringLiteral("Menulis jurnal"));
    // The journal heads go in before their lines, which refer to them through master_id.
    exec(c, QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                           "trans_id_source, userid, kode_kantor, waktu) SELECT trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, "
                           "modul_id_source, trans_id_source, userid, kode_kantor, waktu FROM hb_jurnal ORDER BY trans_id")
                .arg(DbName));
    exec(c, QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT trans_id, master_id, "
                           "kode_perk, debet, kredit FROM hb_jurnal_baris ORDER BY trans_id")
                .arg(DbName));
    exec(c, QStringLiteral("DROP TEMPORARY TABLE hb_jurnal, hb_jurnal_baris"));
    progress.step(QStringLiteral("Menyimpan"));
    commit(c, {});
    return result;
}

// Takes back what was posted on exactly tgl_trans: for an overbooking of 31 January, a call with
// 30 January finds nothing and is refused. The month's figures in tabung are not touched, so the
// overbooking can be posted again without another interest run.
int CancelOverbooking(zdb::SqlConnection& c, const InterestScope& scope, const QDate& tgl_trans, WorkProgress& progress)
{
    begin(c);
    progress.step(QStringLiteral("Memeriksa data"));
    lockBranch(c, scope.branch);
    const QString rows = overbookingCondition(c, scope, tgl_trans);
    // Counted after the lock, so a cancellation that waited for another one finds its rows gone
    // and stops here.
    const int removed = OverbookingRows(c, scope, tgl_trans);
    if (removed == 0)
        throw zdb::DbError(NoOverbookingMessage);
    // The rows read without locks and deleted by their key: a delete that
    // found them by date, code and office would lock those ranges of every
    // branch's rows until the commit.
    exec(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE hb_batal (tabtrans_id BIGINT NOT NULL PRIMARY KEY, no_rekening VARCHAR(30) "
                           "NOT NULL) ENGINE=InnoDB"));
    CopyWithoutLocks(c, QStringLiteral("SELECT x.tabtrans_id, x.no_rekening FROM %1.tabtrans x WHERE %2").arg(DbName, rows),
                     QStringLiteral("hb_batal"), QStringLiteral("tabtrans_id, no_rekening"));
    QStringList accounts;
    {
        zdb::SqlQuery q(&c);
        // An account can have a row each for interest, tax and fee, but its balance needs summing
        // only once.
        open(q, QStringLiteral("SELECT DISTINCT no_rekening FROM hb_batal ORDER BY no_rekening"));
        for (q.first(); !q.eof(); q.next())
            accounts << q.text(QStringLiteral("no_rekening"));
    }
    progress.step(QStringLiteral("Menghapus over booking"), removed);
    // Has to come before the recount, which sums the movements that are left. The ids stay in
    // hb_batal for the journals.
    exec(c, QStringLiteral("DELETE x FROM hb_batal b STRAIGHT_JOIN %1.tabtrans x FORCE INDEX (PRIMARY) ON x.tabtrans_id = b.tabtrans_id")
                .arg(DbName));
    progress.advance(removed);
    progress.step(QStringLiteral("Menghitung ulang saldo"));
    // Portions of 2,000 accounts; mid cuts the last one to what remains.
    for (qsizetype i = 0; i < accounts.size(); i += 2000)
        recomputeBalances(c, accounts.mid(i, 2000));
    progress.step(QStringLiteral("Menghapus jurnal"));
    // Needs hb_batal still in place, so the table is dropped only afterwards.
    deleteOverbookingJournals(c, QStringLiteral("hb_batal"));
    exec(c, QStringLiteral("DROP TEMPORARY TABLE hb_batal"));
    progress.step(QStringLiteral("Menyimpan"));
    commit(c, {});
    // The number of movements removed, not of accounts.
    return removed;
}

}  // namespace savings
