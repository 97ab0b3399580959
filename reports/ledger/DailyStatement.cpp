/*
 * Produces the daily balance sheet and profit and loss statements, from balances in the database
 * to the lines a report prints. The declaration's compute step collects the request and settings,
 * then a worker calls the given runner. RunStatement is such a runner: it chooses between stored
 * snapshots and journals, lets the ledger code compute the figures and writes them to the window's
 * work table. The listing and export statements then join that table to the chart of accounts, so
 * it has to be filled before either runs. The outcome also supplies print parameters and is kept
 * by the form.
 */
#include "reports/ledger/DailyStatement.h"

#include "core/ParamTable.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace st = ledger::statement;

namespace {

// RunStatement treats this office code as consolidated, so it has to stay the same as the "*" the
// office field gives for the whole bank.
const QString kWholeBankCode = QStringLiteral("*");

// Merges two queries into one entry per account. operator[] creates a missing entry, so an account
// found only among the stored closings, or only in the journals, still gets a line with the other
// part at its default. With a month snapshot of 29 February the journals are read from 1 March,
// even if the user chose 10 March.
QHash<QString, st::AccountSums> readSums(zdb::SqlConnection& c, const StatementRequest& r, const st::PathChoice& path,
                                         bool countClosing, const st::Quote& quote)
{
    QHash<QString, st::AccountSums> sums;
    // Without a snapshot date there is no stored closing to read, and the journal sums have to
    // carry the opening as well.
    if (path.base.isValid()) {
        zdb::SqlQuery stored(&c, st::storedClosingsSql(r.dbName, r.code, path.base, quote));
        stored.openOrThrow();
        for (stored.first(); !stored.eof(); stored.next())
            sums[stored.text(QStringLiteral("kode_perk"))].stored = stored.amount(QStringLiteral("saldo"));
    }
    // From the previous month end's snapshot the opening is that stored
    // closing and the movement the days after it, whatever start date was
    // chosen.
    const QDate start = path.path == st::Path::MonthSnapshot ? path.base.addDays(1) : r.tgl1;
    zdb::SqlQuery lines(&c, st::journalSumsSql(r.dbName, r.code, path, start, r.tgl2, countClosing, quote));
    lines.openOrThrow();
    for (lines.first(); !lines.eof(); lines.next()) {
        st::AccountSums& s = sums[lines.text(QStringLiteral("kode_perk"))];
        s.beforeDebit = lines.amount(QStringLiteral("before_debet"));
        s.beforeCredit = lines.amount(QStringLiteral("before_kredit"));
        s.backDebit = lines.amount(QStringLiteral("back_debet"));
        s.backCredit = lines.amount(QStringLiteral("back_kredit"));
        s.periodDebit = lines.amount(QStringLiteral("period_debet"));
        s.periodCredit = lines.amount(QStringLiteral("period_kredit"));
        s.closingDebit = lines.amount(QStringLiteral("closing_debet"));
        s.closingCredit = lines.amount(QStringLiteral("closing_kredit"));
    }
    return sums;
}

// Gives an invalid date both when no row comes back and when the row holds NULL, so callers have
// one case for "nothing stored".
QDate latestStored(zdb::SqlConnection& c, const StatementRequest& r, const QDate& before, const st::Quote& quote)
{
    zdb::SqlQuery q(&c, st::latestStoredDateSql(r.dbName, r.code, before, quote));
    q.openOrThrow();
    return q.isEmpty() || q.isNull(QStringLiteral("tgl")) ? QDate() : q.date(QStringLiteral("tgl"));
}

// run() reports failure through its result, so it is turned into an exception here. Otherwise a
// failed TRUNCATE or INSERT would go unnoticed and the print would show old or partial rows.
void runOrThrow(zdb::SqlConnection& c, const QString& sql, const QString& what)
{
    if (!c.run(sql))
        throw zdb::DbError(what + QStringLiteral(" : ") + zdb::errorMessage(c.lastError()), 0, sql);
}

}  // namespace

// Reads the whole chart in the order of its query and throws if the query fails; a schema with an
// empty chart gives an empty list.
QVector<st::ChartAccount> ReadChart(zdb::SqlConnection& c, const QString& schema)
{
    QVector<st::ChartAccount> chart;
    zdb::SqlQuery q(&c, st::chartSql(schema));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next()) {
        st::ChartAccount a;
        a.kode_perk = q.text(QStringLiteral("kode_perk"));
        a.nama_perk = q.text(QStringLiteral("nama_perk"));
        a.kode_induk = q.text(QStringLiteral("kode_induk"));
        a.type_perk = q.text(QStringLiteral("type_perk"));
        a.level_perk = q.integer(QStringLiteral("level_perk"));
        a.id_perk = q.int64(QStringLiteral("id_perk"));
        a.id_induk = q.int64(QStringLiteral("id_induk"));
        a.g_or_d = q.text(QStringLiteral("g_or_d"));
        a.d_or_k = q.text(QStringLiteral("d_or_k"));
        chart << a;
    }
    return chart;
}

// Replaces the table's content. Emptying comes first, so a second print from the same window
// doesn't add to the rows of the first. If an insert fails, the table is left partly filled, and
// the exception has to end the print.
void WriteWorkRows(zdb::SqlConnection& c, const QString& table, st::Kind kind, const QVector<st::WorkRow>& rows,
                   bool previousPeriod)
{
    const st::Quote quote = [&c](const QString& v) { return c.quote(v); };
    runOrThrow(c, QStringLiteral("TRUNCATE TABLE ") + table, QStringLiteral("Pengisian table temp gagal !"));
    for (const QString& insert : st::workTableInserts(table, kind, rows, quote, 500, previousPeriod))
        runOrThrow(c, insert, QStringLiteral("Pengisian table temp gagal !"));
}

// The steps depend on each other: the path decides which balances are read, the closing-journal
// answer has to be known before the journals are summed, and the work table is written last, from
// the computed rows. An exception from a query or a write leaves the function at once, without an
// outcome.
StatementOutcome RunStatement(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress)
{
    const st::Quote quote = [&c](const QString& v) { return c.quote(v); };
    StatementOutcome out;
    progress.step(QStringLiteral("Membaca saldo"), 4);

    // Two candidates are looked up. For an end date of 31 March the first bound is 1 April, so
    // that a snapshot of 31 March itself can be found; the second bound is 1 March, which leaves
    // the earlier months. When snapshots aren't allowed, out.path keeps its default.
    if (r.snapshotsAllowed) {
        const QDate monthStart(r.tgl2.year(), r.tgl2.month(), 1);
        out.path = st::choosePath(true, latestStored(c, r, r.tgl2.addDays(1), quote), latestStored(c, r, monthStart, quote),
                                  r.tgl2);
    }
    // The question whether closing journals count as movements is put for the balance sheet alone;
    // a profit and loss statement keeps the outcome's default and later passes false to readSums.
    if (r.kind == st::Kind::BalanceSheet) {
        zdb::SqlQuery cls(&c, st::closingJournalsSql(r.dbName, r.code, r.tgl1, r.tgl2, quote));
        cls.openOrThrow();
        out.closingJournalsAreMovements = st::closingJournalsAreMovements(cls.integer(QStringLiteral("n")),
                                                                          cls.date(QStringLiteral("tgl")), r.tgl2);
    }
    progress.advance(1);

    st::Input in;
    in.kind = r.kind;
    in.consolidated = r.code == kWholeBankCode;
    in.closingJournalsAreMovements = out.closingJournalsAreMovements;
    in.settings = r.settings;
    in.chart = ReadChart(c, r.dbName);
    progress.advance(2);
    // Only the balance sheet takes this shortcut. A profit and loss statement goes through
    // readSums even when the path is a date snapshot.
    if (r.kind == st::Kind::BalanceSheet && out.path.path == st::Path::DateSnapshot) {
        // At a stored report date the accounts take the stored figures (of
        // the branch's offices, or of every office for the whole bank).
        in.fromStored = true;
        // The four amounts fill st::Figures by position: opening, debit, credit, closing. A change
        // in the order of its fields has to be followed here.
        zdb::SqlQuery stored(&c, st::storedFiguresSql(r.dbName, r.code, out.path.base, quote));
        stored.openOrThrow();
        for (stored.first(); !stored.eof(); stored.next())
            in.stored.insert(stored.text(QStringLiteral("kode_perk")),
                             st::Figures{stored.amount(QStringLiteral("saldo_awal")), stored.amount(QStringLiteral("debet")),
                                         stored.amount(QStringLiteral("kredit")), stored.amount(QStringLiteral("saldo_akhir")), {}, {}});
    } else {
        in.sums = readSums(c, r, out.path, r.kind == st::Kind::BalanceSheet && out.closingJournalsAreMovements, quote);
    }
    progress.advance(3);

    out.result = st::compute(in);
    WriteWorkRows(c, r.table, r.kind, out.result.rows);
    progress.advance(4);
    return out;
}

namespace {

// The accounts a statement lists: its classes, the levels chosen, the
// zero lines only when "Cetak Saldo Nol" is ticked, and not the accounts
// (nor their children) that the whole bank's elimination took out.
QString statementWhere(st::Kind kind, const QStringList& nonZeroColumns)
{
    // With columns saldo_akhir1 and saldo_akhir4 this gives "tmp.saldo_akhir1 <> 0 OR
    // tmp.saldo_akhir4 <> 0". The list needs at least one column, since an empty one would leave
    // the OR in the statement without a right side.
    QStringList nonZero;
    for (const QString& column : nonZeroColumns)
        nonZero << QStringLiteral("tmp.%1 <> 0").arg(column);
    // FIND_IN_SET compares whole entries, so 112 in the list doesn't hide account 1121 by its
    // likeness. An account goes when its own code or its direct parent's is listed; deeper levels
    // go only if their parent is listed too. COLLATE fixes the collation of the join, so that the
    // chart and the work table may differ in theirs.
    return QStringLiteral(
               "WHERE perkiraan.kode_perk = tmp.kode_perk COLLATE utf8mb4_unicode_ci AND perkiraan.type_perk IN (%1) "
               "AND perkiraan.LEVEL_PERK >= :level1 AND perkiraan.LEVEL_PERK <= :level2 "
               "AND (:flg_cetak_saldo_nol = '1' OR %2) "
               "AND (:eliminated = '' OR (NOT FIND_IN_SET(perkiraan.kode_perk, :eliminated) "
               "AND NOT FIND_IN_SET(perkiraan.kode_induk, :eliminated))) ")
        .arg(kind == st::Kind::BalanceSheet ? QStringLiteral("'HARTA', 'KEWAJIBAN', 'MODAL', 'LABA RUGI'")
                                            : QStringLiteral("'PENDAPATAN', 'BIAYA'"),
             nonZero.join(QStringLiteral(" OR ")));
}

// The chart the listing joins ({chart}: the main schema, or the first
// office's archive) beside the print's work table.
const char* const kListing =
    "SELECT perkiraan.kode_perk, perkiraan.kode_alternatif, "
    "CONCAT(REPEAT(' ', perkiraan.level_perk), perkiraan.nama_perk) AS nama_perk, "
    "tmp.saldo_akhir1 AS saldo_awal, perkiraan.d_or_k AS D_OR_K, "
    "tmp.saldo_akhir2 AS mut_debet, tmp.saldo_akhir3 AS mut_kredit, "
    "IF(perkiraan.d_or_k = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, tmp.saldo_akhir3 - tmp.saldo_akhir2) AS mutasi_bulan_ini, "
    "tmp.saldo_akhir4 AS saldo_akhir, CAST(:tgl1 AS DATE) AS tanggal_temp1, CAST(:tgl2 AS DATE) AS tanggal_temp2, "
    "perkiraan.kode_induk, perkiraan.level_perk, perkiraan.type_perk, perkiraan.g_or_d, "
    "IF(perkiraan.type_perk = 'HARTA', 'AKTIVA', 'PASIVA') AS group_neraca "
    "FROM {chart}.perkiraan perkiraan, {workTable} tmp ";

// Has seven columns, which the UNION ALL branches added to the export match by position; a new
// column has to be added to each of them. The name comes from the work table, without the indent
// by level that the listing gives it.
const char* const kExport =
    "SELECT tmp.kode_perk, tmp.nama_perk, tmp.saldo_akhir1 AS saldo_awal, tmp.saldo_akhir2 AS mut_debet, "
    "tmp.saldo_akhir3 AS mut_kredit, IF(perkiraan.d_or_k = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, "
    "tmp.saldo_akhir3 - tmp.saldo_akhir2) AS mutasi_bulan_ini, tmp.saldo_akhir4 AS saldo_akhir "
    "FROM {chart}.perkiraan perkiraan, {workTable} tmp ";

}  // namespace

// Builds the declaration for either kind of statement. The runner is passed in, so forms can share
// the fields, the statements and the handling of results while computing in their own way. What a
// runner has to do is fill request.table and return the outcome.
ReportDeclaration DailyStatementDeclaration(const QString& formName, const QString& caption, st::Kind kind,
                                           StatementRunner runner, const QString& officeWords, bool archiveSwitch,
                                           const QStringList& nonZeroColumns)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = formName;
    c.caption = caption;
    // One office: a branch stands for itself with its cash offices, "*" for
    // the whole bank. Only the entitled users pick; the others print their
    // own office.
    c.office = zreport::OfficeShape::C;
    c.star = zreport::StarMeans::WholeBank;
    c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
    c.consolidationBox = false;
    c.officeNameName = "Deskripsikantor";
    c.officeButtonName = "bt_Searchkantor";
    c.officeConsolidationPicker = true;
    c.officePickerEntitledOnly = true;
    c.dates = DateMode::Period;
    c.tgl1Companion = true;
    c.periodLimit = true;
    c.outputs = Output::SharedPreview;
    // The single entry matters to the compute step, which takes the first work table of the
    // request as the one to fill.
    c.workTables = {{QStringLiteral("MyT"), st::workTableColumns(kind)}};
    // The work table is this window's own, on the main server.
    c.readOnReplica = false;
    d.tgl1MonthStart = true;
    d.tgl2MonthEnd = true;

    ReportInput lv1;
    lv1.kind = ReportInput::Kind::Number;
    lv1.name = QStringLiteral("level1");
    lv1.caption = QStringLiteral("Level Perkiraan");
    lv1.minimum = 0;
    lv1.maximum = 9;
    lv1.defaultValue = QStringLiteral("0");
    // Copied from the first level so that both keep the limits 0 and 9. The statement includes
    // both ends, and the defaults list all levels in that range.
    ReportInput lv2 = lv1;
    lv2.name = QStringLiteral("level2");
    lv2.caption = QStringLiteral("s/d");
    lv2.defaultValue = QStringLiteral("9");
    ReportInput zero;
    zero.kind = ReportInput::Kind::Check;
    zero.name = QStringLiteral("flg_cetak_saldo_nol");
    zero.caption = QStringLiteral("Cetak Saldo Nol");
    d.inputs = {lv1, lv2, zero};
    // Only forms with this switch have the flg_test input; elsewhere its value is missing from the
    // request and reads as not ticked.
    if (archiveSwitch) {
        ReportInput archive = zero;
        archive.name = QStringLiteral("flg_test");
        archive.caption = QStringLiteral("Gunakan Data Arsip");
        d.inputs << archive;
    }

    d.officeWords = officeWords;
    d.title = QStringLiteral("{office}{officeWords}");
    d.period = QStringLiteral("{tgl1} s/d {tgl2}");
    d.exportTitle = QStringLiteral("Periode : {tgl1} s/d {tgl2}, {office}{officeWords}");
    d.parameters = {
        {QStringLiteral("cJudulMutasi"), QStringLiteral("{tgl2Short}")},
        {QStringLiteral("cJabatanPimpinan1"), QStringLiteral("{setting:APP:APP_JABATAN_PIMPINAN1}")},
        {QStringLiteral("cJabatanPimpinan2"), QStringLiteral("{setting:APP:APP_JABATAN_PIMPINAN2}")},
        {QStringLiteral("cNamaPimpinan1"), QStringLiteral("{setting:APP:APP_NAMA_PIMPINAN1}")},
        {QStringLiteral("cNamaPimpinan2"), QStringLiteral("{setting:APP:APP_NAMA_PIMPINAN2}")},
    };
    // The layout forms its totals from the lines.
    for (const char* total : {"cTotalSaldoAwal", "cTotalSaldoDebet", "cTotalSaldoKredit", "cTotalSaldoMutasi", "cTotalSaldoAkhir"})
        d.parameters.push_back({QString::fromLatin1(total), QStringLiteral("0")});

    // The listing and the export share this condition, so the spreadsheet holds the same accounts
    // as the print.
    const QString where = statementWhere(kind, nonZeroColumns);
    QString exportSql = QString::fromLatin1(kExport) + where;
    // Both kinds append rows that have no account in the chart join. The profit and loss rows take
    // their debit or credit side from the work table's own g_or_d, and as text 9991 sorts after
    // codes beginning with 4 or 5. For the balance sheet, the test x.kode_perk = '' is 0 for
    // accounts and 1 for totals, which puts the totals last, AKTIVA before PASIVA by name.
    if (kind == st::Kind::ProfitLoss)
        // After the accounts, the summary rows the print takes as parameters.
        exportSql = QStringLiteral(
            "SELECT * FROM (%1 UNION ALL SELECT tmp.kode_perk, tmp.nama_perk, tmp.saldo_akhir1, tmp.saldo_akhir2, "
            "tmp.saldo_akhir3, IF(tmp.g_or_d = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, tmp.saldo_akhir3 - tmp.saldo_akhir2), "
            "tmp.saldo_akhir4 FROM {workTable} tmp WHERE tmp.kode_perk IN ('9991','9992','9993')) x ORDER BY x.kode_perk")
                        .arg(exportSql);
    else
        // After the accounts, the two sides' totals as the print ends with
        // them (worked out for the whole chart, whatever levels are listed).
        exportSql = QStringLiteral(
            "SELECT x.* FROM (%1 UNION ALL SELECT '', 'TOTAL AKTIVA', CAST(:cTotalAktivaAwal AS DECIMAL(20,2)), "
            "CAST(:cTotalAktivaDebet AS DECIMAL(20,2)), CAST(:cTotalAktivaKredit AS DECIMAL(20,2)), "
            "CAST(:cTotalAktivaMutasi AS DECIMAL(20,2)), CAST(:cTotalAktivaAkhir AS DECIMAL(20,2)) "
            "UNION ALL SELECT '', 'TOTAL PASIVA', CAST(:cTotalPasivaAwal AS DECIMAL(20,2)), "
            "CAST(:cTotalPasivaDebet AS DECIMAL(20,2)), CAST(:cTotalPasivaKredit AS DECIMAL(20,2)), "
            "CAST(:cTotalPasivaMutasi AS DECIMAL(20,2)), CAST(:cTotalPasivaAkhir AS DECIMAL(20,2))) x "
            "ORDER BY x.kode_perk = '', x.kode_perk, x.nama_perk")
                        .arg(exportSql);
    // Codes sort as text, so a parent such as 112 comes before its child 11201 and the indented
    // names read as a tree.
    d.steps = {{QStringLiteral("main"), QString::fromLatin1(kListing) + where + QStringLiteral("ORDER BY perkiraan.KODE_PERK")},
               {QStringLiteral("export"), exportSql}};
    d.exportStep = QStringLiteral("export");
    d.templateFile = kind == st::Kind::ProfitLoss ? QStringLiteral("RvLapLabaRugiHarian.zrpt")
                                                  : QStringLiteral("RvLapNeracaHarian.zrpt");

    // Works in two stages. The outer function copies what it needs from the form's request into a
    // StatementRequest; the function it returns runs later with the connection and progress it is
    // handed. That one holds the request by value and shares ownership of the figures, so it
    // doesn't depend on the window's fields while it runs.
    d.compute = [kind, runner](const ReportRequest& r, std::shared_ptr<ReportFigures> figures) -> WorkFunction {
        // The settings are read here, on the UI thread's connection.
        StatementRequest request;
        request.kind = kind;
        request.dbName = r.dbName;
        request.table = r.workTables.value(0);
        request.code = r.office;
        request.tgl1 = r.tgl1;
        request.tgl2 = r.tgl2;
        // Snapshots are used when the global setting allows them or the archive box is ticked.
        request.snapshotsAllowed = SaldoAwalNeraca || r.inputs.value(QStringLiteral("flg_test")) == u"1";
        // This carries the consolidation tick for runners that need it; RunStatement doesn't read
        // it and goes by the office code.
        request.consolidated = r.given.value(QStringLiteral("konsolidasi")) == u"1";
        request.inputs = r.inputs;
        st::Settings& s = request.settings;
        s.akaParent = GetParam(QStringLiteral("KODE_PERK_AKA_INDUK"), QStringLiteral("112"));
        s.akpParent = GetParam(QStringLiteral("KODE_PERK_AKP_INDUK"), QStringLiteral("212"));
        s.profitAccount = GetParam(QStringLiteral("KODE_PERK_LABA"), QStringLiteral("310421"));
        s.lossAccount = GetParam(QStringLiteral("KODE_PERK_RUGI"), QStringLiteral("310422"));
        // The two AKA accounts are looked up for the profit and loss statement only; for the
        // balance sheet they keep their defaults.
        if (kind == st::Kind::ProfitLoss) {
            s.incomeAka = GetParam(QStringLiteral("KODE_PERK_PENDAPATAN_AKA"), QStringLiteral("40202"));
            s.expenseAka = GetParam(QStringLiteral("KODE_PERK_BIAYA_AKA"), QStringLiteral("50204"));
        }
        return [kind, runner, request, figures](zdb::SqlConnection& c, WorkProgress& p) {
            // The runner has to finish before anything is put into the figures, because the
            // eliminated accounts and the chart's schema are known only from its outcome. If it
            // throws, the figures get nothing from here.
            const StatementOutcome outcome = runner(c, request, p);
            // Account codes hold no comma: the list is one bound value.
            figures->values.insert(QStringLiteral("eliminated"), outcome.result.eliminatedCodes.join(u','));
            // A runner that names no schema, as RunStatement does, gets the chart of the main one.
            figures->identifiers.insert(QStringLiteral("chart"),
                                        outcome.chartSchema.isEmpty() ? request.dbName : outcome.chartSchema);
            if (kind == st::Kind::BalanceSheet) {
                // Each total is stored twice under one key: as a parameter for the layout and as a
                // bound value for the export. The keys have to match names such as
                // :cTotalAktivaAwal in the export statement.
                const auto totals = st::balanceSheetTotals(outcome.result);
                for (auto it = totals.constBegin(); it != totals.constEnd(); ++it) {
                    figures->parameters.insert(it.key(), it.value());
                    figures->values.insert(it.key(), it.value());  // the export's last two rows
                }
            }
            if (kind == st::Kind::ProfitLoss) {
                // A summary supplied by the runner takes precedence; without one it is formed from
                // the computed rows.
                const auto summary =
                    st::summaryParameters(outcome.summary ? *outcome.summary : st::summaryOf(outcome.result.rows));
                for (auto it = summary.constBegin(); it != summary.constEnd(); ++it)
                    figures->parameters.insert(it.key(), it.value());
            }
            figures->detail = outcome;
        };
    };
    return d;
}

// Expects the base constructor to have created the widgets. The first two pointers are further
// names for the base's office fields, not new widgets. flg_test stays null in a form declared
// without the archive switch, so it has to be tested before use.
Tfr_DailyStatement::Tfr_DailyStatement(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    Deskripsikantor = Deskripsi;
    bt_Searchkantor = bt_SearchTransaksi;
    flg_cetak_saldo_nol = findChild<QCheckBox*>(QStringLiteral("flg_cetak_saldo_nol"));
    flg_test = findChild<QCheckBox*>(QStringLiteral("flg_test"));
    level1 = findChild<QSpinBox*>(QStringLiteral("level1"));
    level2 = findChild<QSpinBox*>(QStringLiteral("level2"));
}

// Runs before each print and writes "1" or "0" every time, so a tick from an earlier print can't
// linger. A form without the box counts as not ticked. The value has to be set before the base
// goes on, as the compute step reads it from the request; the base's answer is passed back
// unchanged.
bool Tfr_DailyStatement::beforePrint(Output output)
{
    setGivenValue(QStringLiteral("konsolidasi"),
                  flg_konsolidasi && flg_konsolidasi->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return Tfr_DeclaredReport::beforePrint(output);
}

void Tfr_DailyStatement::figuresComputed(const ReportRequest&, const ReportFigures& figures)
{
    // Relies on the compute step having stored exactly a StatementOutcome in `detail`; another
    // type, or an empty value, would make any_cast throw. The outcome is copied, so it outlives
    // the figures of this print.
    lastOutcome_ = std::any_cast<StatementOutcome>(figures.detail);
}
