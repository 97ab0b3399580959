/*
 * Carries an imported virtual-account statement from a work table to the SQL that posts it.
 * InsertWorkRow and ReadWorkRows move the rows through the table, and MatchKey finds the loan or
 * savings account behind a key. MissingPostingAccount and DuplicateCount answer the checks before
 * posting. NewPostingContext gathers once what the lines of one posting share, above all the
 * header id; LineScript then builds the statements of one line around an id from NextLineId, and
 * HeaderInsert builds the header row those lines point to. Neither of these two runs its SQL; that
 * is left to the caller.
 */
#include "channels/VaStatementStore.h"

#include <QSet>

#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/rules/PlacementPosting.h"
#include "platform/db/SqlQuery.h"

namespace channels {

namespace {

// Short form of the quoting for values written into SQL text. The bound queries below take their
// values raw, since quoting a bound value would make the quotes part of it.
QString q(const QString& value) { return QuotedStr(value); }
// A text bound as itself, never as NULL: the work table's empty columns are empty.
QString text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

}  // namespace

// Leaves an empty table under this name, whatever stood there before. The name is pasted into the
// statement, because a placeholder cannot stand for an identifier. On MySQL, dropping and creating
// a table commits an open transaction, so this belongs outside one.
bool CreateWorkTable(const QString& table)
{
    // The result of the drop is not looked at; the function reports whether the CREATE succeeded,
    // and that fails if an old table is still there.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    return RunSQL(QStringLiteral("CREATE TABLE %1 (\n"
                                 "  id INT(11) NOT NULL AUTO_INCREMENT,\n"
                                 "  master_id INT(11) DEFAULT NULL,\n"
                                 "  acc_no VARCHAR(25) DEFAULT NULL,\n"
                                 "  posting_date DATE DEFAULT NULL,\n"
                                 "  transfer_date DATE DEFAULT NULL,\n"
                                 "  acc_alias VARCHAR(250) DEFAULT NULL,\n"
                                 "  description VARCHAR(250) DEFAULT NULL,\n"
                                 "  reff_no VARCHAR(25) DEFAULT NULL,\n"
                                 "  debit DECIMAL(18,2) DEFAULT '0.00',\n"
                                 "  kredit DECIMAL(18,2) DEFAULT '0.00',\n"
                                 "  balance DECIMAL(20,2) DEFAULT '0.00',\n"
                                 "  no_rekening VARCHAR(25) DEFAULT NULL,\n"
                                 "  no_rek_tabungan VARCHAR(25) DEFAULT NULL,\n"
                                 "  last_created TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,\n"
                                 "  PRIMARY KEY (id)\n"
                                 ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                      .arg(table));
}

// TRUNCATE also sets AUTO_INCREMENT back, so the next import's ids start from 1 again. Like the
// other table statements it commits implicitly on MySQL.
bool TruncateWorkTable(const QString& table) { return RunSQL(QStringLiteral("TRUNCATE TABLE %1").arg(table)); }

bool DropWorkTable(const QString& table) { return RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table)); }

// Adds one statement row and leaves the id to AUTO_INCREMENT. `balance` is not in the column list,
// so the row takes the table's default of 0.00 whatever r.balance holds, and ReadWorkRows later
// returns that 0.00.
void InsertWorkRow(const QString& table, const WorkRow& r)
{
    // Every cell of the statement goes in bound.
    zdb::SqlQuery i(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("INSERT INTO %1 (acc_no, posting_date, transfer_date, acc_alias, description, reff_no, "
                                         "debit, kredit, no_rekening, no_rek_tabungan) VALUES (:acc_no, :posting_date, "
                                         ":transfer_date, :acc_alias, :description, :reff_no, :debit, :kredit, :no_rekening, "
                                         ":no_rek_tabungan)")
                              .arg(table));
    // The free texts are cut to the widths declared in CreateWorkTable, since a strict SQL mode
    // refuses a longer value: a description of 300 characters keeps its first 250. Change a width
    // there and the number here has to follow.
    i.bindValue(QStringLiteral("acc_no"), text(r.acc_no).left(25));
    i.bindValue(QStringLiteral("posting_date"), r.posting_date);
    i.bindValue(QStringLiteral("transfer_date"), r.transfer_date);
    i.bindValue(QStringLiteral("acc_alias"), text(r.acc_alias).left(250));
    i.bindValue(QStringLiteral("description"), text(r.description).left(250));
    i.bindValue(QStringLiteral("reff_no"), text(r.reff_no).left(25));
    i.bindValue(QStringLiteral("debit"), r.debit.toSql(2));
    i.bindValue(QStringLiteral("kredit"), r.kredit.toSql(2));
    // The two account numbers are not cut: a shortened number could name a different account, or
    // none.
    i.bindValue(QStringLiteral("no_rekening"), text(r.no_rekening));
    i.bindValue(QStringLiteral("no_rek_tabungan"), text(r.no_rek_tabungan));
    // exec() reports failure by its return value, unlike openOrThrow(), so the error is raised by
    // hand and a lost row cannot go unnoticed.
    if (!i.exec())
        throw zdb::DbError(i.errorText());
}

// Reads the rows back by ascending id, which is the order they were inserted in.
// MissingPostingAccount depends on that order when it names the first offending line. IFNULL turns
// missing texts into empty ones; the dates and amounts are read as they are.
std::vector<WorkRow> ReadWorkRows(const QString& table)
{
    zdb::SqlQuery r(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT id, IFNULL(acc_no, '') AS acc_no, posting_date, transfer_date, "
                                         "IFNULL(acc_alias, '') AS acc_alias, IFNULL(description, '') AS description, "
                                         "IFNULL(reff_no, '') AS reff_no, debit, kredit, balance, IFNULL(no_rekening, '') AS "
                                         "no_rekening, IFNULL(no_rek_tabungan, '') AS no_rek_tabungan FROM %1 ORDER BY id")
                              .arg(table));
    r.openOrThrow();
    std::vector<WorkRow> rows;
    for (r.first(); !r.eof(); r.next()) {
        WorkRow w;
        w.id = r.int64(QStringLiteral("id"));
        w.acc_no = r.text(QStringLiteral("acc_no"));
        w.posting_date = r.date(QStringLiteral("posting_date"));
        w.transfer_date = r.date(QStringLiteral("transfer_date"));
        w.acc_alias = r.text(QStringLiteral("acc_alias"));
        w.description = r.text(QStringLiteral("description"));
        w.reff_no = r.text(QStringLiteral("reff_no"));
        w.debit = r.amount(QStringLiteral("debit"));
        w.kredit = r.amount(QStringLiteral("kredit"));
        w.balance = r.amount(QStringLiteral("balance"));
        w.no_rekening = r.text(QStringLiteral("no_rekening"));
        w.no_rek_tabungan = r.text(QStringLiteral("no_rek_tabungan"));
        rows.push_back(w);
    }
    return rows;
}

// Looks a key up among the loans first and, only when `savingsToo` is set, among the savings
// accounts. Dots and dashes are stripped from the stored number but not from the key, so the key
// must come without them: "0102345" finds an account stored as "01.02-345", while the key
// "01.02-345" would find nothing.
std::optional<KeyMatch> MatchKey(const QString& key, bool savingsToo)
{
    // A blank key would otherwise equal any account number that is empty once its dots and dashes
    // are gone.
    if (key.trimmed().isEmpty())
        return std::nullopt;
    zdb::SqlQuery loan(MainConnection(),
                       StatementPrefix()
                           + QStringLiteral("SELECT kr.no_rekening, kr.norek_tabungan, IFNULL(ns.nama_nasabah, '') AS nama_nasabah "
                                            "FROM %1.kredit kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                                            "WHERE REPLACE(REPLACE(kr.no_rekening, '.', ''), '-', '') = :kunci "
                                            "ORDER BY kr.no_rekening LIMIT 1")
                                 .arg(DbName));
    loan.bindValue(QStringLiteral("kunci"), key);
    loan.openOrThrow();
    // A loan hit ends the search, even when the loan has no savings account linked to it. The
    // second field is then empty, and the caller has to expect that.
    if (!loan.isEmpty())
        return KeyMatch{loan.text(QStringLiteral("no_rekening")), loan.text(QStringLiteral("norek_tabungan")).trimmed(),
                        loan.text(QStringLiteral("nama_nasabah"))};
    if (!savingsToo)
        return std::nullopt;
    // The candidates are tried in the order the rule gives them and the first hit wins, so that
    // order decides between two accounts that would both match. The empty first field tells the
    // caller that no loan is involved.
    for (const QString& candidate : rules::SavingsCandidates(key)) {
        zdb::SqlQuery saving(MainConnection(),
                             StatementPrefix()
                                 + QStringLiteral("SELECT kr.no_rekening, IFNULL(ns.nama_nasabah, '') AS nama_nasabah "
                                                  "FROM %1.tabung kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                                                  "WHERE REPLACE(REPLACE(kr.no_rekening, '.', ''), '-', '') = :kunci "
                                                  "ORDER BY kr.no_rekening LIMIT 1")
                                       .arg(DbName));
        saving.bindValue(QStringLiteral("kunci"), candidate);
        saving.openOrThrow();
        if (!saving.isEmpty())
            return KeyMatch{QString(), saving.text(QStringLiteral("no_rekening")), saving.text(QStringLiteral("nama_nasabah"))};
    }
    return std::nullopt;
}

// Collects the header id, time, settings, placement and user once, so that the lines of one
// posting agree on them even if a setting changes meanwhile. Each call draws a new header id, so
// one posting needs one context, shared by LineScript and HeaderInsert.
PostingContext NewPostingContext(const QDate& businessDate, const QString& no_bukti)
{
    PostingContext c;
    c.businessDate = businessDate;
    c.no_bukti = no_bukti;
    c.headerId = GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'mva')").arg(DbName, q(DbName))).toLongLong();
    // An empty or non-numeric answer converts to 0. Going on with it would tie the lines to a
    // header that does not exist.
    if (c.headerId <= 0)
        throw zdb::DbError(QStringLiteral("Id baru mva tidak dapat diambil"));
    c.jam = GetSQLValue(QStringLiteral("SELECT %1.get_jam()").arg(DbName));
    c.kode_perk_mva = PartnerBankAccountSetting();
    // Only the exact text OTOMATIS gives "1", and an absent parameter counts as OTOMATIS. Another
    // spelling, such as "otomatis", gives "0".
    c.verifikasi = GetParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS" ? QStringLiteral("1")
                                                                                                                   : QStringLiteral("0");
    // The placement is the lowest-numbered aba account booked under the partner bank's ledger
    // account. With no setting or no such account it stays empty, and LineScript then leaves out
    // both the abatrans row and its balance recompute.
    if (!c.kode_perk_mva.isEmpty()) {
        zdb::SqlQuery a(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT no_rekening, jenis FROM %1.aba WHERE kode_perk = :perk ORDER BY no_rekening "
                                             "LIMIT 1")
                                  .arg(DbName));
        a.bindValue(QStringLiteral("perk"), c.kode_perk_mva);
        a.openOrThrow();
        if (!a.isEmpty()) {
            c.placement = a.text(QStringLiteral("no_rekening")).trimmed();
            c.placementKind = a.text(QStringLiteral("jenis")).trimmed();
        }
    }
    c.userId = LoginUserId;
    c.office = LoginKodeKantor;
    c.ip_add = GetLocalIP();
    return c;
}

// Trimmed so that a setting of blanks counts as not filled in, which MissingPostingAccount refuses
// with its first message.
QString PartnerBankAccountSetting() { return GetParam(QStringLiteral("KODE_PERK_MVA"), QString()).trimmed(); }

// Returns the message to show for the first account the journal could not post to, or nullopt when
// posting may go on. The partner bank's account is checked before the lines because it concerns
// all of them. Call it before any line is posted, since it only reports and undoes nothing.
std::optional<QString> MissingPostingAccount(const QString& kode_perk_mva, const std::vector<WorkRow>& rows)
{
    if (kode_perk_mva.isEmpty())
        return QStringLiteral("Maaf, setting KODE_PERK_MVA (perkiraan rekening pada bank mitra) belum diisi, data tidak dapat "
                              "disimpan...!");
    // Only an account marked 'D' in g_or_d will do; one that exists with another mark gives the
    // same refusal as one that is missing.
    zdb::SqlQuery perk(MainConnection(),
                       StatementPrefix() + QStringLiteral("SELECT COUNT(*) AS jml FROM %1.perkiraan WHERE kode_perk = :perk AND g_or_d = 'D'")
                                               .arg(DbName));
    perk.bindValue(QStringLiteral("perk"), kode_perk_mva);
    perk.openOrThrow();
    if (perk.integer(QStringLiteral("jml")) == 0)
        return QStringLiteral("Maaf, perkiraan %1 pada setting KODE_PERK_MVA tidak ada atau bukan perkiraan detail, data tidak dapat "
                              "disimpan...!")
            .arg(kode_perk_mva);
    // The first line, in the list's order, whose savings product has no
    // liability account the journal can post to; each account asked once.
    QSet<QString> asked;
    for (const WorkRow& r : rows) {
        // Many lines can credit the same account, and a repeat could only bring the same answer:
        // 200 lines over 30 accounts cost 30 queries.
        if (asked.contains(r.no_rek_tabungan))
            continue;
        asked.insert(r.no_rek_tabungan);
        // The inner joins need the whole chain from savings account through its integration code
        // to a detail ledger account. A break at any link gives a count of 0, so an unknown
        // savings account is refused with the same message as a missing definition.
        zdb::SqlQuery liability(MainConnection(),
                                StatementPrefix()
                                    + QStringLiteral("SELECT COUNT(*) AS jml FROM %1.tabung b "
                                                     "JOIN %1.tab_integrasi i ON i.kode_integrasi = b.kode_integrasi "
                                                     "JOIN %1.perkiraan p ON p.kode_perk = i.kode_perk_hutang_pokok AND p.g_or_d = 'D' "
                                                     "WHERE b.no_rekening = :rek")
                                          .arg(DbName));
        liability.bindValue(QStringLiteral("rek"), r.no_rek_tabungan);
        liability.openOrThrow();
        if (liability.integer(QStringLiteral("jml")) == 0)
            return QStringLiteral("Maaf, perkiraan pokok tabungan rekening %1 (definisi integrasi tabungan) belum diisi atau bukan "
                                  "perkiraan detail, data tidak dapat disimpan...!")
                .arg(r.no_rek_tabungan);
    }
    return std::nullopt;
}

// Counts the posted lines with the same savings account, posting date and amount. The reference
// number is not compared, so two genuine deposits of 50,000.00 on one day count as equal; the
// result is therefore a reason to ask, not proof of a double. The negative mirror of a cancelled
// credit does not match a positive amount.
int DuplicateCount(const WorkRow& row)
{
    zdb::SqlQuery d(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT COUNT(*) AS jml FROM %1.mvatrans WHERE no_rek_tabungan = :rek "
                                         "AND posting_date = :tgl AND kredit = :jumlah")
                              .arg(DbName));
    d.bindValue(QStringLiteral("rek"), row.no_rek_tabungan);
    d.bindValue(QStringLiteral("tgl"), row.posting_date);
    // Written with two decimals, the same form in which LineScript stores kredit, so that equal
    // amounts compare as equal.
    d.bindValue(QStringLiteral("jumlah"), row.kredit.toSql(2));
    d.openOrThrow();
    return d.integer(QStringLiteral("jml"));
}

// The id is drawn ahead of the script because LineScript needs it as a plain number in several
// statements and inside the text of the journal job.
qint64 NextLineId()
{
    const qint64 id = GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'mvatrans')").arg(DbName, q(DbName))).toLongLong();
    if (id <= 0)
        throw zdb::DbError(QStringLiteral("Id baru mvatrans tidak dapat diambil"));
    return id;
}

// Builds the statements of one line: lock and recheck, statement row, savings deposit, placement
// row, jobs, then balances. They belong in one transaction on one connection, because the lock
// must hold until the balances are written and the session variables live only there.
// `equalCreditsSeen` is the number of equal credits known when the user was asked, handed on for
// the recheck. The list has no transaction statements of its own.
QStringList LineScript(const PostingContext& c, const WorkRow& r, qint64 mvatransId, int equalCreditsSeen)
{
    // This one id ties the line together: it is the key of the mvatrans row, the trans_id_source
    // of the savings and placement rows, and the argument of the journal job. CancellationScript
    // and PrepareCancellation find the placement rows through it.
    const QString id = QString::number(mvatransId);
    const QString amount = r.kredit.toSql(2);
    QStringList s;
    // The savings account first, so that this deposit and a teller's save on
    // the same account take turns; the placement is locked last, by its
    // balance's recompute, in every line alike. Under that lock the line is
    // looked up again: the question about an equal credit was asked before
    // this transaction, and another workstation may have posted since.
    s << QStringLiteral("CALL %1.sp_mva_kunci_baris(%2, %3, %4, %5, %6);")
             .arg(DbName, q(r.no_rek_tabungan), q(r.reff_no), SqlDate(r.posting_date), amount, QString::number(equalCreditsSeen));
    // arg() is applied to the fixed text alone and the values are joined on afterwards, so a "%1"
    // inside a bank description stays as it is. The values go by position: a column added to the
    // list needs its value at the same place.
    s << QStringLiteral(
             "INSERT INTO %1.mvatrans (id, master_id, acc_no, posting_date, transfer_date, acc_alias, description, "
             "reff_no, debit, kredit, balance, no_rekening, no_rek_tabungan) VALUES (")
                .arg(DbName)
            + QStringList{id,
                          QString::number(c.headerId),
                          q(r.acc_no),
                          SqlDate(r.posting_date),
                          SqlDate(r.transfer_date),
                          q(r.acc_alias),
                          q(r.description),
                          q(r.reff_no),
                          r.debit.toSql(2),
                          amount,
                          r.balance.toSql(2),
                          q(r.no_rekening),
                          q(r.no_rek_tabungan)}
                  .join(QStringLiteral(", "))
            + QStringLiteral(");");
    // The id is fetched into a variable first, so the INSERT below names a value already drawn.
    s << QStringLiteral("SET @zentara_mva_tab = %1.get_next_id();").arg(DbName);
    // The deposit is dated with the statement's posting date, not the business date, so it can lie
    // in the past. An empty time becomes NULL instead of an empty string.
    s << QStringLiteral(
             "INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, modul_id_source, "
             "trans_id_source, tob, pokok, adm, keterangan, verifikasi, userid, kode_trans, sandi_trans, kode_perk_ob, "
             "no_rekening_vs, kode_kolektor, kode_kantor, adm_penutupan, otorisasi, flag, jam, ip_add, no_bss) VALUES (")
                .arg(DbName)
            + QStringList{QStringLiteral("@zentara_mva_tab"),
                          SqlDate(r.posting_date),
                          q(r.no_rek_tabungan),
                          q(QStringLiteral("100")),
                          q(c.no_bukti),
                          q(QStringLiteral("MVA")),
                          id,
                          q(QStringLiteral("O")),
                          amount,
                          QStringLiteral("0"),
                          q(r.description),
                          c.verifikasi,
                          q(c.userId),
                          q(QStringLiteral("102")),
                          q(QStringLiteral("03")),
                          q(c.kode_perk_mva),
                          QStringLiteral("''"),
                          QStringLiteral("''"),
                          q(c.office),
                          QStringLiteral("0"),
                          q(QStringLiteral("1")),
                          QStringLiteral("0"),
                          c.jam.isEmpty() ? QStringLiteral("NULL") : q(c.jam),
                          q(c.ip_add),
                          QStringLiteral("''")}
                  .join(QStringLiteral(", "))
            + QStringLiteral(");");
    if (!c.placement.isEmpty()) {
        // The money is on the bank's account at the partner bank, in the
        // principal pocket of that placement's kind.
        const QString pocket = interbank::rules::PocketColumn(interbank::rules::PocketOf(c.placementKind));
        // The pocket is a column name chosen by the placement's kind, so it goes into the column
        // list unquoted. CancellationScript negates all three pocket columns and so need not know
        // which one was used here.
        s << QStringLiteral("SET @zentara_mva_aba = %1.get_next_id();").arg(DbName);
        s << QStringLiteral(
                 "INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, %2, adm, "
                 "modul_id_source, trans_id_source, keterangan, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, "
                 "jam, ip_add, no_rekening_vs, bunga_trans, pajak_trans, adm_trans, bunga_pad) VALUES (")
                    .arg(DbName, pocket)
                + QStringList{QStringLiteral("@zentara_mva_aba"),
                              SqlDate(r.posting_date),
                              q(c.placement),
                              q(QStringLiteral("100")),
                              q(c.no_bukti),
                              q(QStringLiteral("O")),
                              amount,
                              QStringLiteral("0"),
                              q(QStringLiteral("MVA")),
                              q(id),
                              q(r.description),
                              q(c.verifikasi),
                              q(c.userId),
                              q(QStringLiteral("102")),
                              q(c.kode_perk_mva),
                              q(c.office),
                              c.jam.isEmpty() ? QStringLiteral("NULL") : q(c.jam),
                              q(c.ip_add),
                              QStringLiteral("''"),
                              QStringLiteral("0"),
                              QStringLiteral("0"),
                              QStringLiteral("0"),
                              QStringLiteral("0")}
                      .join(QStringLiteral(", "))
                + QStringLiteral(");");
    }
    s << JobRowInsert(QStringLiteral("MVA"), rules::JournalJobCall(DbName, mvatransId));
    // Only a line matched to a loan gets an auto-debit job; a plain savings deposit has an empty
    // no_rekening and skips this.
    if (!r.no_rekening.trimmed().isEmpty()) {
        const auto call = rules::AutoDebitJobCall(DbName, r.no_rekening, c.businessDate, c.office, r.posting_date, c.userId);
        // A call that cannot be built stops the whole line. The exception comes while the list is
        // still being put together, so none of its statements has been run and the deposit is not
        // posted without its loan job.
        if (!call)
            throw zdb::DbError(QStringLiteral("Job auto debet rekening %1 tidak dapat dibuat").arg(r.no_rekening));
        s << JobRowInsert(QStringLiteral("ADB"), *call, r.no_rekening.trimmed());
    }
    // The recomputes follow the inserts, so that the new rows are part of the balances.
    s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, q(r.no_rek_tabungan));
    if (!c.placement.isEmpty())
        s << QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2);").arg(DbName, q(c.placement));
    return s;
}

// Builds the header row under the context's headerId, the value LineScript writes as master_id in
// each line. The total is taken as given and not checked against the lines, so the caller must sum
// the ones it really posts. The date is the business date, while the lines keep their own posting
// dates.
QString HeaderInsert(const PostingContext& c, const QString& keterangan, const Amount& jumlah)
{
    return QStringLiteral(
               "INSERT INTO %1.`mva` (`id`, `tgl_trans`, `no_bukti`, `keterangan`, `jumlah`, `user_id`, `create_date`) "
               "VALUES ( %2, %3, %4, %5, %6, %7, NOW());")
        .arg(DbName, QString::number(c.headerId), SqlDate(c.businessDate), q(c.no_bukti), q(keterangan), jumlah.toSql(2), q(c.userId));
}

}  // namespace channels
