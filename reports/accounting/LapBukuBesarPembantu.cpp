/*
 * Prints the journal lines of one account, of a code prefix or of the whole ledger with opening
 * and running balances, from the live books or from an archive continued by the live books.
 * SubsidiaryLedgerDeclaration sets two steps in a fixed order: ledgerBuild fills two temporary
 * tables, and "main" joins them and sums the running balance. Both steps need the same database
 * session, because temporary tables are invisible to any other. The screen class checks the typed
 * codes, runs the pickers and adds to each run a second set of rows, laid out for export.
 */
#include "reports/accounting/LapBukuBesarPembantu.h"

#include "core/DataModule.h"
#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/TemplateMasterData.h"
#include "ledger/rules/ArchivedLedgerRules.h"
#include "platform/db/SqlText.h"
#include "reports/accounting/ArchiveWork.h"
#include "reports/accounting/rules/ArchiveRules.h"

#include <QCheckBox>
#include <QSqlQuery>

#include <optional>

namespace {

using ledger::rules::LedgerOpeningKind;

// The ledger's session tables: the printed lines and the openings per
// account (the archive's ledger and the live one each their own).
QString workTable(bool archived)
{
    return archived ? QStringLiteral("{DbTemp}.tmp_arsip_bukubesar") : QStringLiteral("{DbTemp}.tmp_bukubesar_harian");
}
QString openingsTable(bool archived) { return workTable(archived) + QStringLiteral("_awal"); }

// The ledger line's columns, in the order every ledger read gives them.
const QString kLineColumns = QStringLiteral(
    "trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, trans_id_source, userid, is_bank, kode_kantor, transfer, "
    "trans_id_detail, master_id, kode_perk_detail, debet, kredit, keterangan, kode_perk, nama_perk, d_or_k, saldo, waktu, nama_user, "
    "otorisasi, nama_otorisasi, cost_center");

// Keyed by the journal line: two lines of one journal on one account are
// both kept.
const QString kWorkColumns = QStringLiteral(
    "trans_id bigint NOT NULL, kode_jurnal char(10) NULL, no_bukti char(50) DEFAULT '', tgl_trans date NULL, uraian varchar(255) NULL, "
    "modul_id_source char(10) NULL, trans_id_source varchar(50) NULL, userid varchar(20) NULL, is_bank char(1) NULL, "
    "kode_kantor char(10) NOT NULL DEFAULT '**', transfer varchar(20) NULL, trans_id_detail bigint NOT NULL DEFAULT 0, "
    "master_id bigint NULL, kode_perk_detail char(30) NULL, debet decimal(20,2) NULL, kredit decimal(20,2) NULL, "
    "keterangan varchar(255) NULL, kode_perk char(30) NOT NULL DEFAULT '', nama_perk varchar(100) NULL, d_or_k char(1) NULL, "
    "saldo decimal(21,2) NULL, waktu datetime NULL, nama_user varchar(100) NULL, otorisasi varchar(20) NULL, "
    "nama_otorisasi varchar(100) NULL, cost_center varchar(10) NULL, PRIMARY KEY (trans_id_detail), KEY ix_order (kode_perk, tgl_trans, trans_id)");

// The ledger lines of schema `s` (the live one or an archive's), the line's
// amount in the account's normal direction as saldo.
QString ledgerSelect(const QString& s)
{
    // saldo is signed by the account's side: on a credit account a credit of 500 counts +500 and a
    // debit of 200 counts -200; any side other than 'D' is treated as credit. The journal's text
    // and the line's text stand in for each other when one is empty. The users are left-joined so
    // that a line whose user no longer exists still prints. The columns must keep the number and
    // order of kLineColumns, since the inserts match them by position.
    return QStringLiteral(
               "SELECT tm.trans_id, tm.kode_jurnal, tm.no_bukti, tm.tgl_trans, IFNULL(NULLIF(tm.uraian, ''), td.keterangan) AS uraian, "
               "tm.modul_id_source, tm.trans_id_source, tm.userid, tm.is_bank, tm.kode_kantor, tm.transfer, td.trans_id AS trans_id_detail, "
               "td.master_id, td.kode_perk AS kode_perk_detail, td.debet, td.kredit, IFNULL(NULLIF(td.keterangan, ''), tm.uraian) AS keterangan, "
               "pk.kode_perk, pk.nama_perk, pk.d_or_k, IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet) AS saldo, tm.waktu, "
               "u1.nama AS nama_user, tm.otorisasi, u2.nama AS nama_otorisasi, tm.cost_center "
               "FROM %1.transaksi_master tm JOIN %1.transaksi_detail td ON td.master_id = tm.trans_id "
               "JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk "
               "LEFT JOIN %1.`user` u1 ON u1.user_id = tm.userid LEFT JOIN %1.`user` u2 ON u2.user_id = tm.otorisasi ")
        .arg(s);
}

// The account's zero line dated the day before the period, read when the
// period has no line, so that the opening prints.
QString placeholderSelect(const QString& s, const QString& accountCondition)
{
    // Borrows some existing posting of the account for its ids and names, blanks the texts and
    // zeroes the amounts, so the running balance stays at the opening. For a period from 1 March
    // it is dated the last day of February. LIMIT 1 gives a single line even for a prefix or "*",
    // and an account that was never posted gives none.
    return QStringLiteral(
               "SELECT tm.trans_id, '' AS kode_jurnal, '' AS no_bukti, DATE_SUB(:tgl1, INTERVAL 1 DAY) AS tgl_trans, '' AS uraian, "
               "'' AS modul_id_source, tm.trans_id_source, tm.userid, tm.is_bank, %2 AS kode_kantor, tm.transfer, "
               "td.trans_id AS trans_id_detail, td.master_id, td.kode_perk AS kode_perk_detail, 0.00 AS debet, 0.00 AS kredit, "
               "'' AS keterangan, pk.kode_perk, pk.nama_perk, pk.d_or_k, 0.00 AS saldo, tm.waktu, u1.nama AS nama_user, tm.otorisasi, "
               "u2.nama AS nama_otorisasi, tm.cost_center "
               "FROM %1.transaksi_master tm JOIN %1.transaksi_detail td ON td.master_id = tm.trans_id "
               "JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk "
               "LEFT JOIN %1.`user` u1 ON u1.user_id = tm.userid LEFT JOIN %1.`user` u2 ON u2.user_id = tm.otorisasi "
               "WHERE 1=1 %3 LIMIT 1")
        .arg(s, QuotedStr(LoginKodeKantor), accountCondition);
}

// Turns a false result of run into a DbError, so a failed statement ends the build at once instead
// of leaving a half-filled table for the main step to print.
template <class Consume>
void runOrThrow(zdb::SqlConnection& c, const QString& sql, Consume consume)
{
    if (!c.run(sql, [&](QSqlQuery& q) {
            consume(q);
            return true;
        }))
        throw zdb::DbError(c.lastError().text());
}

void runOrThrow(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(sql))
        throw zdb::DbError(c.lastError().text());
}

QString inList(zdb::SqlConnection& c, const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values)
        quoted << c.quote(v);
    // An empty list becomes IN (NULL), which is valid SQL and matches no row, where IN () would be
    // a syntax error. Codes 01 and 02 give '01','02'.
    return quoted.isEmpty() ? QStringLiteral("NULL") : quoted.join(u',');
}

// The accounts of the print on `column`: those under the code typed, or
// for "*" every account but the headers the ledger leaves out.
QString accountCondition(const QString& account, const char* column)
{
    // Callers pass the code already trimmed, since only a bare "*" is recognised. Any other text
    // is a prefix: 101 takes 101, 1012 and 10101. An empty code therefore matches every account,
    // header accounts included. The :kd_perk marker is left in the text for ArchiveBound to fill.
    if (account == u"*") {
        QStringList codes;
        for (const QString& code : ledger::rules::LedgerAllAccountsLeftOut())
            codes << QuotedStr(code);
        return QStringLiteral(" AND %1 NOT IN (%2)").arg(QString::fromLatin1(column), codes.join(u','));
    }
    return QStringLiteral(" AND %1 LIKE CONCAT(:kd_perk, '%')").arg(QString::fromLatin1(column));
}

// The ledger's first step, on the report session the later steps read: the
// printed lines (for the archive's ledger its lines up to the archive's end
// read on an archive session, the live journal's after it) and the openings
// per account.
ReportStepWork ledgerBuild(bool archived)
{
    // Works in two stages: this lambda turns the request into finished SQL text, and the one it
    // returns runs that text on the report's session. The inner one captures by value because the
    // request and the binder are references that it must not rely on later.
    return [archived](const ReportRequest& r, const ReportBinder& bind) -> Tfr_ReportFrame::StepWork {
        // Both archive values have to be given before the run. For the live ledger the end date
        // stays invalid and the schema name empty.
        const QDate archiveEnd =
            archived ? QDate::fromString(r.given.value(QStringLiteral("arsip_end")), Qt::ISODate) : QDate();
        const QString archive = archived ? zdb::sqltext::quoteIdentifier(r.given.value(QStringLiteral("arsip_schema"))) : QString();
        const zarchive::PeriodSplit split = zarchive::SplitAtArchiveEnd(r.tgl2, archiveEnd);
        const QString account = r.inputs.value(QStringLiteral("kd_perk")).trimmed();
        const bool allOffices = r.office.trimmed() == u"*";
        // The offices in scope, from the main schema's office table: the
        // chosen office, its branch when consolidated or for a cash
        // account, nothing for "*". Resolved once, so that the archive's
        // read needs no table of the main schema.
        const QString scope = ArchiveBound(bind, ledger::rules::IsCashAccount(account) ? QStringLiteral("{branchOffices}")
                                                                                 : QStringLiteral("{office:tm.kode_kantor}"));
        // The office table is given the alias tm because the scope condition is written for
        // tm.kode_kantor, the journal's column; so one and the same condition serves here.
        const QString officesSql = ArchiveBound(bind, QStringLiteral("SELECT tm.kode_kantor FROM {DbName}.app_kode_kantor tm WHERE 1=1 ")) + scope;
        const bool costCenter = r.inputs.value(QStringLiteral("flg_cost_center")) == u"1";
        // With the cost-center box ticked, a line entered at office 01 for cost center 05 is
        // listed under 05, and a line without a cost center stays with its own office.
        const QString officeColumn = costCenter ? QStringLiteral("IFNULL(tm.cost_center, tm.kode_kantor)") : QStringLiteral("tm.kode_kantor");
        // The choices of the lines, bound: journal, text, amount and user
        // (whose filter keeps the system journal).
        QString filters = ArchiveBound(bind, accountCondition(account, "td.kode_perk") + QStringLiteral(" AND tm.tgl_trans >= :tgl1"));
        // Each filter is added only when it is filled in; comparing with an empty journal code
        // would leave out the journals that have one. The filters go to the archive's and to the
        // live lines alike.
        if (!r.inputs.value(QStringLiteral("kode_jurnal")).trimmed().isEmpty())
            filters += ArchiveBound(bind, QStringLiteral(" AND tm.kode_jurnal = :kode_jurnal"));
        if (!r.inputs.value(QStringLiteral("filter_uraian")).trimmed().isEmpty())
            filters += ArchiveBound(bind, QStringLiteral(" AND tm.uraian LIKE CONCAT('%', :filter_uraian, '%')"));
        // The amount is matched as text, anywhere in the sum of both sides: 500 finds 500.00 as
        // well as 1500.00 and 25000.00.
        if (!r.inputs.value(QStringLiteral("filter_jumlah")).trimmed().isEmpty())
            filters += ArchiveBound(bind, QStringLiteral(" AND td.debet + td.kredit LIKE CONCAT('%', :filter_jumlah, '%')"));
        // The brackets matter: AND binds tighter than OR, so without them every system journal
        // would pass, whatever its account or date.
        if (!r.inputs.value(QStringLiteral("cb_user_id")).trimmed().isEmpty())
            filters += ArchiveBound(bind, QStringLiteral(" AND (tm.userid = :cb_user_id OR tm.kode_jurnal = 'SYS')"));
        const QString liveSelect = ArchiveBound(bind, ledgerSelect(QStringLiteral("{DbName}"))) + QStringLiteral("WHERE 1=1") + filters;
        QString archiveLines, liveLines;
        // arg works on the short literal alone, not on the select before it, whose filters hold %
        // signs and typed text that must not be taken for markers.
        if (!archived)
            liveLines = liveSelect + QStringLiteral(" AND tm.tgl_trans <= '%1'").arg(r.tgl2.toString(Qt::ISODate));
        else {
            archiveLines = ledgerSelect(archive) + QStringLiteral("WHERE 1=1") + filters
                + QStringLiteral(" AND tm.tgl_trans <= '%1'").arg(split.archiveTo.toString(Qt::ISODate));
            // The archive is read up to and including archiveTo and the live books strictly after
            // it, so no day is read from both. With archiveTo on 31 December and liveTo on 15
            // January, the live part covers 1 to 15 January. An invalid liveTo means there is no
            // live part, and liveLines stays empty.
            if (split.liveTo.isValid())
                liveLines = liveSelect + QStringLiteral(" AND tm.tgl_trans > '%1' AND tm.tgl_trans <= '%2'")
                                             .arg(split.archiveTo.toString(Qt::ISODate), split.liveTo.toString(Qt::ISODate));
        }
        const QString placeholder =
            ArchiveBound(bind, placeholderSelect(archived ? archive : QStringLiteral("{DbName}"), accountCondition(account, "td.kode_perk")));
        // The opening takes the account condition but none of the journal, text, amount or user
        // filters. With a filter set, the running balance is thus the account's full opening plus
        // the lines shown. The same condition is made twice because the journal lines and the
        // stored balances name the column differently.
        const QString openingAccounts = ArchiveBound(bind, accountCondition(account, "td.kode_perk"));
        const QString storedAccounts = ArchiveBound(bind, accountCondition(account, "kode_perk"));
        const QString work = ArchiveBound(bind, workTable(archived));
        const QString openings = ArchiveBound(bind, openingsTable(archived));
        // A local copy, because a capture by value does not copy globals: the inner lambda would
        // read DbName as it stands when it runs. The archive's connection settings are copied
        // below for the same reason.
        const QString dbName = DbName;
        const QString branch = allOffices ? QString() : GetBranchOfOffice(r.office.trimmed());
        // "Gunakan Data Arsip" takes the stored trial balance whatever the
        // setting says.
        const bool storedBalances = SaldoAwalNeraca || r.inputs.value(QStringLiteral("flg_test")) == u"1";
        // The result steers the rest of the build: kind says whether offices are filtered and a
        // stored balance is added, linesFrom and linesTo bound the movements to sum, and fromLive
        // says which books they come from. For "*" no stored date is looked up and an invalid one
        // is passed.
        const ledger::rules::LedgerOpening opening = ledger::rules::ChooseLedgerOpening(
            r.office, storedBalances, allOffices ? QDate() : LastBalanceReportDate(branch, r.tgl1), r.tgl1, r.tgl2, archiveEnd);
        const zdb::ConnectionSettings archiveSettings = dm_qln1->MyConArsip.settings();
        return [=](zdb::SqlConnection& c, WorkProgress& progress, const std::function<bool()>&) {
            progress.step(archived ? QStringLiteral("Arsip") : QStringLiteral("Data"));
            // Replacing the tables lets a second print on the same session start empty. Both are
            // created before anything is read, so the main step finds them even when there is no
            // line or no opening.
            runOrThrow(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4; "
                                         "CREATE OR REPLACE TEMPORARY TABLE %3 (kode_perk char(30) NOT NULL PRIMARY KEY, "
                                         "saldo_awal decimal(21,2) NOT NULL DEFAULT 0) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
                               .arg(work, kWorkColumns, openings));
            QString officeCondition;
            QString officeList;
            // Two cases look alike but differ: a blank scope adds no condition and takes every
            // office, whereas a scope that finds no office gives IN (NULL) and takes no line at
            // all.
            if (!scope.trimmed().isEmpty()) {
                QStringList offices;
                runOrThrow(c, officesSql, [&](QSqlQuery& q) {
                    while (q.next())
                        offices << q.value(0).toString();
                });
                officeList = inList(c, offices);
                officeCondition = QStringLiteral(" AND %1 IN (%2)").arg(officeColumn, officeList);
            }
            // Declared outside the branch because the openings further down may still read from
            // the archive session. It stays empty for the live ledger.
            std::optional<zdb::SqlConnection> arsip;
            if (archived) {
                arsip.emplace(QStringLiteral("arsip_ledger"));
                ConnectArchiveSession(*arsip, archiveSettings);
                // The archive's lines; the account's zero line when it has none.
                ArchiveRows lines;
                // The archive is another session, so its rows pass through memory instead of an
                // INSERT ... SELECT. 26 is the number of columns in kLineColumns and has to follow
                // any change there.
                ReadArchiveRows(*arsip, archiveLines + officeCondition + QStringLiteral(" ORDER BY pk.kode_perk, tm.tgl_trans, tm.trans_id, td.trans_id"),
                                26, lines);
                // Decided on the archive's lines alone, before the live part is read. A zero line
                // may therefore stand in front of live lines; it adds 0 to the balance.
                if (lines.isEmpty())
                    ReadArchiveRows(*arsip, placeholder, 26, lines);
                InsertArchiveRows(c, work, kLineColumns, lines);
                if (!liveLines.isEmpty()) {
                    progress.step(QStringLiteral("Data Live"));
                    // IGNORE with the key on trans_id_detail drops a line whose id is already in
                    // the table instead of failing, so it counts once. The four texts go into one
                    // arg call, which fills the markers in a single pass; chained calls would also
                    // search the inserted text, with its % signs, for markers.
                    runOrThrow(c, QStringLiteral("INSERT IGNORE INTO %1 (%2) %3%4").arg(work, kLineColumns, liveLines, officeCondition));
                }
            } else {
                runOrThrow(c, QStringLiteral("INSERT IGNORE INTO %1 (%2) %3%4").arg(work, kLineColumns, liveLines, officeCondition));
                // A period without a line: the account's zero line.
                bool empty = false;
                // NOT EXISTS answers with one row holding 1 or 0 and stops at the first line
                // found, so a large ledger is not counted. If the placeholder finds nothing
                // either, the table stays empty and the print has no rows.
                runOrThrow(c, QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM %1)").arg(work), [&](QSqlQuery& q) {
                    empty = q.next() && q.value(0).toInt() == 1;
                });
                if (empty)
                    runOrThrow(c, QStringLiteral("INSERT IGNORE INTO %1 (%2) %3").arg(work, kLineColumns, placeholder));
            }
            // The openings: every account of the ledger, its lines before the
            // period (after the stored balance when there is one), from the
            // live books or the archive as the period says; scope as above.
            progress.step(QStringLiteral("Saldo Awal"));
            // Both bounds are inclusive. linesFrom therefore has to lie after the day of the
            // stored balance, or the movements of that day would enter the opening twice.
            QString dates = QStringLiteral(" AND tm.tgl_trans <= '%1'").arg(opening.linesTo.toString(Qt::ISODate));
            if (opening.linesFrom.isValid())
                dates += QStringLiteral(" AND tm.tgl_trans >= '%1'").arg(opening.linesFrom.toString(Qt::ISODate));
            // An empty office list becomes NULL and gives no movement. Dropping the condition
            // instead would add up the whole bank.
            const QString movementOffice = opening.kind == LedgerOpeningKind::AllOffices
                ? QString()
                : QStringLiteral(" AND tm.kode_kantor IN (%1)").arg(officeList.isEmpty() ? QStringLiteral("NULL") : officeList);
            const QString schema = opening.fromLive ? dbName : archive;
            // Signed by the account's side in the same way as the lines' saldo, which is what
            // allows the main step to add the two.
            const QString movement = QStringLiteral(
                                         "SELECT td.kode_perk, SUM(IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet)) "
                                         "FROM %1.transaksi_master tm JOIN %1.transaksi_detail td ON td.master_id = tm.trans_id "
                                         "JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk WHERE 1=1 %2%3%4 "
                                         "GROUP BY td.kode_perk")
                                         .arg(schema, openingAccounts, dates, movementOffice);
            QStringList rows;
            // Without fromLive this dereferences the archive session, which exists for the
            // archive's ledger only; the live ledger must therefore get an opening with fromLive
            // set. The sums are collected as text because they may come from a session other than
            // the one that holds the openings table.
            runOrThrow(opening.fromLive ? c : *arsip, movement, [&](QSqlQuery& q) {
                // A sum over amounts that are all NULL reads as empty text and is written as 0,
                // since an empty place in the VALUES list would not parse.
                while (q.next())
                    rows << QStringLiteral("(%1, %2)").arg(c.quote(q.value(0).toString()), q.value(1).toString().isEmpty()
                                                                                               ? QStringLiteral("0") : q.value(1).toString());
            });
            // The stored part: the archive's ledger sums the branch; the live
            // one the same offices as its movements, so that an office
            // alone does not open with its branch's stored balance.
            const QString storedOffices = archived
                ? QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2").arg(dbName, c.quote(branch))
                : (officeList.isEmpty() ? QStringLiteral("NULL") : officeList);
            // The stored balances come from the main schema on the report's session, also when the
            // movements are read from the archive. They are appended to the same list, so an
            // account may now occur twice in it.
            if (opening.kind == LedgerOpeningKind::StoredSnapshot)
                runOrThrow(c, QStringLiteral("SELECT kode_perk, SUM(saldo_akhir) FROM %1.neraca_saldo WHERE 1=1 %2 "
                                             "AND tgl_laporan = '%3' AND kode_kantor IN (%4) GROUP BY kode_perk")
                                  .arg(dbName, storedAccounts, opening.snapshotDate.toString(Qt::ISODate), storedOffices),
                           [&](QSqlQuery& q) {
                               while (q.next())
                                   rows << QStringLiteral("(%1, %2)").arg(c.quote(q.value(0).toString()), q.value(1).toString());
                           });
            // The duplicate-key clause adds the two parts: with a movement of 300 and a stored
            // 1200 for account 101, the first row is inserted and the second raises it to 1500.
            // Which comes first does not matter. An empty list is skipped because VALUES needs at
            // least one row; accounts without an entry open at 0 in the main step.
            if (!rows.isEmpty())
                runOrThrow(c, QStringLiteral("INSERT INTO %1 (kode_perk, saldo_awal) VALUES %2 "
                                             "ON DUPLICATE KEY UPDATE saldo_awal = saldo_awal + VALUES(saldo_awal)")
                                  .arg(openings, rows.join(u',')));
        };
    };
}

}  // namespace

// Lays the printed rows out in blocks, one an account. An account with two lines gives five rows:
// opening, the two lines, closing and a blank one. A new block starts whenever kode_perk changes,
// so the input has to be sorted by account, as the main step sorts it.
zsheet::DataTable SubsidiaryLedgerExportRows(const zsheet::DataTable& lines)
{
    const QStringList columns{"trans_id", "modul_id_source", "trans_id_source", "tgl_trans", "kode_jurnal", "no_bukti", "uraian",
                              "debet", "kredit", "saldo", "waktu", "userid", "nama_user", "otorisasi", "nama_otorisasi", "kode_kantor",
                              "cost_center"};
    zsheet::DataTable out;
    for (const QString& c : columns) {
        // Two columns change their source: trans_id shows the journal line's id and saldo the
        // running balance, not the line's own signed amount. A column that the input lacks is kept
        // as a text column, so the layout stays the same.
        const int from = lines.columnIndex(c == u"trans_id" ? QStringLiteral("trans_id_detail") : c == u"saldo" ? QStringLiteral("saldo_berjalan") : c);
        out.addColumn(c, from >= 0 ? lines.columns[from].kind : zsheet::ColumnKind::Text);
    }
    auto col = [&lines](const char* name) { return lines.columnIndex(QString::fromLatin1(name)); };
    auto blankRow = [&] {
        QVector<QVariant> row(columns.size());
        // The three text cells are set to empty strings; the other cells stay null and carry no
        // zero or date.
        row[4] = row[5] = row[6] = QString();
        return row;
    };
    auto summaryRow = [&](const QString& words, const QString& account, const QString& name, const QVariant& saldo) {
        QVector<QVariant> row = blankRow();
        // The words go into the uraian column and the amount into saldo, giving for example "Saldo
        // Awal : 101 - Kas" beside the opening.
        row[6] = words + account + QStringLiteral(" - ") + name;
        row[9] = saldo;
        return row;
    };
    QString current;
    QString currentName;
    QVariant running;
    for (int r = 0; r < lines.rowCount(); ++r) {
        const QString account = lines.text(r, col("kode_perk"));
        if (account != current) {
            // current is still empty at the first line, so no closing row is written ahead of the
            // first account.
            if (!current.isEmpty()) {
                out.addRow(summaryRow(QStringLiteral("Saldo Akhir : "), current, currentName, running));
                out.addRow(blankRow());
            }
            current = account;
            currentName = lines.text(r, col("nama_perk"));
            out.addRow(summaryRow(QStringLiteral("Saldo Awal : "), current, currentName, lines.value(r, col("saldo_awal"))));
        }
        // The balance is taken over from the query and not added up again, so the export agrees
        // with the print. The last value kept here becomes the account's closing.
        running = lines.value(r, col("saldo_berjalan"));
        QVector<QVariant> row(columns.size());
        row[0] = lines.value(r, col("trans_id_detail"));
        row[1] = lines.value(r, col("modul_id_source"));
        row[2] = lines.value(r, col("trans_id_source"));
        row[3] = lines.value(r, col("tgl_trans"));
        row[4] = lines.value(r, col("kode_jurnal"));
        row[5] = lines.value(r, col("no_bukti"));
        row[6] = lines.value(r, col("uraian"));
        row[7] = lines.value(r, col("debet"));
        row[8] = lines.value(r, col("kredit"));
        row[9] = running;
        row[10] = lines.value(r, col("waktu"));
        row[11] = lines.value(r, col("userid"));
        row[12] = lines.value(r, col("nama_user"));
        row[13] = lines.value(r, col("otorisasi"));
        row[14] = lines.value(r, col("nama_otorisasi"));
        row[15] = lines.value(r, col("kode_kantor"));
        row[16] = lines.value(r, col("cost_center"));
        out.addRow(row);
    }
    // The loop closes an account only when the next one begins, so the last one is closed here.
    // Without any line, the result has columns and no rows.
    if (!current.isEmpty()) {
        out.addRow(summaryRow(QStringLiteral("Saldo Akhir : "), current, currentName, running));
        out.addRow(blankRow());
    }
    return out;
}

// Serves the live and the archive ledger, which differ in names, in a few inputs and in the tables
// they fill. A screen using the archived form also has to give arsip_end and arsip_schema, which
// ledgerBuild reads from the request.
ReportDeclaration SubsidiaryLedgerDeclaration(bool archived)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = archived ? QStringLiteral("fr_LapBukuBesarPembantuArsip") : QStringLiteral("fr_LapBukuBesarPembantu");
    c.caption = archived ? QStringLiteral("Laporan Buku Besar Harian Pembantu Arsip") : QStringLiteral("Laporan Buku Besar Harian Pembantu");
    c.office = zreport::OfficeShape::C;
    c.officeNameName = "nm_kantor";
    c.officeButtonName = "bt_kode_kantor";
    c.officeConsolidationPicker = true;
    c.dates = DateMode::Period;
    c.tgl1Companion = true;
    c.periodLimit = true;
    if (!archived) {
        // A new start date only moves the one-month limit of the end date.
        c.tgl1MovesTgl2 = false;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
    }
    c.outputs = Output::SharedPreview;
    d.officeColumn = QStringLiteral("tm.kode_kantor");
    d.multiWindowTicked = true;
    auto textInput = [](const char* name, const char* caption) {
        ReportInput in;
        in.name = QString::fromLatin1(name);
        in.caption = QString::fromLatin1(caption);
        return in;
    };
    ReportInput costCenter = textInput("flg_cost_center", "Kode Cost Center");
    costCenter.kind = ReportInput::Kind::Check;
    ReportInput user;
    user.kind = ReportInput::Kind::Choice;
    user.name = QStringLiteral("cb_user_id");
    user.caption = QStringLiteral("Filter User");
    user.choices = {QStringLiteral("* - Semua")};
    // The empty value belongs to the "* - Semua" entry; ledgerBuild takes an empty user as no
    // filter.
    user.values = {QString()};
    // Users with a cash account.
    user.choicesSql = QStringLiteral("SELECT user_id, CONCAT(UPPER(nama), ' - ', user_id) AS nama_user FROM {DbName}.`user` "
                                     "WHERE user_id <> '0' AND kode_perk_kas <> '' ORDER BY nama_user");
    d.inputs = {costCenter,
                textInput("kd_perk", "Kode Perkiraan"),
                textInput("nm_perk", "Nama Perkiraan"),
                textInput("kode_jurnal", "Filter Kode Jurnal"),
                textInput("filter_uraian", "Filter Uraian"),
                textInput("filter_jumlah", "Filter Jumlah"),
                user};
    if (!archived) {
        // Position 4 is directly behind kode_jurnal, so the journal's name stands next to its
        // code. The archived form has neither this field nor flg_test.
        d.inputs.insert(4, textInput("nm_jurnal", "Nama Jurnal"));
        ReportInput stored = textInput("flg_test", "Gunakan Data Arsip");
        stored.kind = ReportInput::Kind::Check;
        d.inputs << stored;
    }
    d.title = QStringLiteral("{shown:nm_kantor}");
    // The page's title: the office's name, and ", Konsolidasi" for a single
    // office consolidated with its branch (never for the whole bank).
    d.consolidatedWords = QStringLiteral(", Konsolidasi");
    d.parameters = {{QStringLiteral("cJudul"), QStringLiteral("{officeName}{consolidatedWords}")},
                    {QStringLiteral("cSaldoAwal"), QStringLiteral("0")}};
    d.starParameters = {{QStringLiteral("cJudul"), QStringLiteral("{officeName}")}};
    d.period = QStringLiteral("{tgl1} s/d {tgl2}");
    d.exportTitle = QStringLiteral("Kode Perkiraan : {input:kd_perk}, Nama Perkiraan : {input:nm_perk}, Periode : {tgl1} s/d {tgl2}");
    ReportStep build;
    build.work = ledgerBuild(archived);
    // The build has to come first, as main reads the tables it fills. An opening of 1000 with
    // lines of +200 and -50 runs 1200, then 1150. trans_id_detail ends the window's order because
    // it is unique: without it, two lines of one journal on one account would tie and both show
    // the balance after the pair. The final ORDER BY repeats that order so the balances read
    // downwards.
    d.steps = {build,
               {QStringLiteral("main"),
                QStringLiteral("SELECT w.*, IFNULL(o.saldo_awal, 0) AS saldo_awal, IFNULL(o.saldo_awal, 0) + SUM(w.saldo) OVER "
                               "(PARTITION BY w.kode_perk ORDER BY w.tgl_trans, w.trans_id, w.trans_id_detail) AS saldo_berjalan "
                               "FROM %1 w LEFT JOIN %2 o ON o.kode_perk = w.kode_perk "
                               "ORDER BY w.kode_perk, w.tgl_trans, w.trans_id, w.trans_id_detail")
                    .arg(workTable(archived), openingsTable(archived))}};
    d.settings = {{QStringLiteral("cJabatanPimpinan1"), QStringLiteral("APP_JABATAN_PIMPINAN1"), QString()},
                  {QStringLiteral("cJabatanPimpinan2"), QStringLiteral("APP_JABATAN_PIMPINAN2"), QString()},
                  {QStringLiteral("cNamaPimpinan1"), QStringLiteral("APP_NAMA_PIMPINAN1"), QString()},
                  {QStringLiteral("cNamaPimpinan2"), QStringLiteral("APP_NAMA_PIMPINAN2"), QString()}};
    d.templateFile = QStringLiteral("RvLapBukuBesarHarian.zrpt");
    d.dataset = QStringLiteral("RvLapBukuBesarHarian");
    return d;
}

const ReportDeclaration& Tfr_LapBukuBesarPembantu::Declaration()
{
    static const ReportDeclaration d = SubsidiaryLedgerDeclaration(false);
    return d;
}

// The date limit is set here and not in the constructor it delegates to, so a screen that passes
// its own declaration has to see to it itself.
Tfr_LapBukuBesarPembantu::Tfr_LapBukuBesarPembantu(QWidget* parent) : Tfr_LapBukuBesarPembantu(Declaration(), parent)
{
    // The end date's limit holds from the opening, not only once the start
    // date has been changed; both dates open on the business date.
    tgl1Change();
}

Tfr_LapBukuBesarPembantu::Tfr_LapBukuBesarPembantu(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    // The fields are found by the names used in the declaration, and renaming an input there
    // breaks the link without a compile error. kd_perk, nm_perk and kode_jurnal are used unchecked
    // and must exist; flg_test and nm_jurnal may be null.
    kd_perk = findChild<QLineEdit*>(QStringLiteral("kd_perk"));
    nm_perk = findChild<QLineEdit*>(QStringLiteral("nm_perk"));
    kode_jurnal = findChild<QLineEdit*>(QStringLiteral("kode_jurnal"));
    flg_test = findChild<QCheckBox*>(QStringLiteral("flg_test"));
    nm_jurnal = findChild<QLineEdit*>(QStringLiteral("nm_jurnal"));
    nm_perk->setEnabled(false);
    if (nm_jurnal)
        nm_jurnal->setEnabled(false);
    bt_search_perkiraan = accountWithPicker(QStringLiteral("kd_perk"), "bt_search_perkiraan");
    bt_kode_jurnal = accountWithPicker(QStringLiteral("kode_jurnal"), "bt_kode_jurnal");
    connect(bt_search_perkiraan, &QPushButton::clicked, this, &Tfr_LapBukuBesarPembantu::bt_search_perkiraanClick);
    connect(bt_kode_jurnal, &QPushButton::clicked, this, &Tfr_LapBukuBesarPembantu::bt_kode_jurnalClick);
    // editingFinished comes on Enter or when the field loses focus, not on setText. The pickers
    // therefore fill in the names themselves.
    connect(kd_perk, &QLineEdit::editingFinished, this, &Tfr_LapBukuBesarPembantu::kd_perkExit);
    connect(kode_jurnal, &QLineEdit::editingFinished, this, &Tfr_LapBukuBesarPembantu::kode_jurnalExit);
}

namespace {

// Whether `code` is a row of the main schema's `table` (`column`); a blank
// code passes. A missing one is said with `missing` and given the focus.
bool knownCode(QLineEdit* field, const char* table, const char* column, const QString& missing)
{
    const QString code = field->text().trimmed();
    // Answers false without a message, so the callers do not look up a name for an empty code.
    if (code.isEmpty())
        return false;
    try {
        // The typed code is quoted because it goes into the text; the table and column names are
        // literals of the callers. Any count other than "0" means the code exists.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.%2 WHERE %3=%4")
                            .arg(DbName, QString::fromLatin1(table), QString::fromLatin1(column), QuotedStr(code)))
            != u"0")
            return true;
        ShowMsg(2, missing);
        field->setFocus();
    } catch (const zdb::DbError& e) {
        // Caught and shown here because the check runs inside a slot, and Qt does not support
        // exceptions leaving one.
        ShowMsg(2, e.message());
    }
    return false;
}

}  // namespace

void Tfr_LapBukuBesarPembantu::kd_perkExit()
{
    if (knownCode(kd_perk, "perkiraan", "kode_perk", QStringLiteral("Kode Perkiraan tersebut tidak ada")))
        nm_perk->setText(LookupText(QStringLiteral("%1.perkiraan").arg(DbName), QStringLiteral("kode_perk"), kd_perk->text().trimmed(),
                                    QStringLiteral("nama_perk")));
}

void Tfr_LapBukuBesarPembantu::kode_jurnalExit()
{
    // The check runs even where there is no name field, so that an unknown journal code is still
    // reported.
    const bool known = knownCode(kode_jurnal, "acc_kode_jurnal", "kode_jurnal", QStringLiteral("Kode Jurnal tersebut tidak ada"));
    if (known && nm_jurnal)
        nm_jurnal->setText(LookupText(QStringLiteral("%1.acc_kode_jurnal").arg(DbName), QStringLiteral("kode_jurnal"),
                                      kode_jurnal->text().trimmed(), QStringLiteral("deskripsi_jurnal")));
}

void Tfr_LapBukuBesarPembantu::bt_search_perkiraanClick()
{
    // Header accounts and the accounts kept for the modules may be chosen:
    // a prefix ledgers every account under it.
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    picker->setTag(1);
    ExecModal(*picker);
    // Tag 2 is the picker's sign that a row was chosen. With any other value, such as after
    // closing the window, the fields keep what they had.
    if (picker->Tag() != 2 || picker->MyQDaftarPerkiraan.isEmpty())
        return;
    kd_perk->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")).trimmed());
    nm_perk->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
}

void Tfr_LapBukuBesarPembantu::bt_kode_jurnalClick()
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    // These settings lie outside the picker object and keep their values between uses, so all of
    // them are set here, and PickActiveField is cleared lest another screen's column stay in
    // force. They must be in place before txt_searchChange is called.
    PickTable = DbName + QStringLiteral(".acc_kode_jurnal");
    PickKeyField = QStringLiteral("kode_jurnal");
    PickNameField = QStringLiteral("deskripsi_jurnal");
    PickActiveField.clear();
    PickCaption = QStringLiteral("Nama Jurnal");
    picker->setWindowTitle(QStringLiteral("Data Master Jurnal"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // Starts the search with the code already typed; the handler is then called directly so that
    // the list is filled before the window opens.
    picker->txt_search->setText(kode_jurnal->text().trimmed());
    picker->txt_searchChange();
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2 || picker->MyQMasterData.isEmpty())
        return;
    // The picker's rows name their columns kode and nama, whatever the fields are called in the
    // chosen table.
    kode_jurnal->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    if (nm_jurnal)
        nm_jurnal->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
}

std::optional<ReportRun> Tfr_LapBukuBesarPembantu::gatherRun(Output output)
{
    // The base call does the whole build and read. When it returns nothing, that is passed on
    // unchanged; otherwise the printed rows stay as they are and the export gets a table of its
    // own.
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    // The export lists each account's opening, lines, running balance and
    // closing, a figure of the printed rows.
    if (run)
        run->exportRows = SubsidiaryLedgerExportRows(run->rows);
    return run;
}
