/*
 * Declares two cash-flow screens and gathers, for each print, the figures or account list that
 * their SQL needs. Each gatherRun reads the ledger settings through MainConnection, packs the
 * results as text with setGivenValue and then hands over to Tfr_DeclaredReport::gatherRun. The
 * declarations' fragments turn that text back into SQL: a derived table of line figures for the
 * one, a condition on the cash accounts for the other. The declarations are static and shared by
 * all prints, so whatever varies from print to print has to travel through the request's given
 * values, set before the base call.
 */
#include "reports/accounting/LapArusKas.h"

#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/CashFlowRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/accounting/SettingFormLines.h"

#include <QComboBox>

namespace cf = ledger::cashflow;

namespace {

// The cash accounts: the list of line 100 of form "BS", read on the main
// server.
QString cashList(const QString& dbName)
{
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT kode_perk FROM %1.acc_laporanbi_2010 WHERE id = 100 AND "
                                                     "jenis_form = 'BS'")
                                          .arg(dbName));
    q.openOrThrow();
    return q.eof() ? QString() : q.text(QStringLiteral("kode_perk"));
}

// "*" and " * " give the empty key, " 01 " gives "01", so the star of the office field never
// reaches GLBalancesOfLists as if it were an office code.
QString officeKey(const ReportRequest& r) { return r.office.trimmed() == u"*" ? QString() : r.office.trimmed(); }

// The given figures "id=s1/s2;..." as a derived table (id, s1, s2), as
// computed (unrounded); only numbers reach the text.
QString figuresTable(const QString& given)
{
    // This first row yields nothing because of WHERE FALSE, but it names and types the columns. It
    // also keeps the derived table valid when no figure is given, where an empty pair of brackets
    // would be a syntax error.
    QStringList rows{QStringLiteral("SELECT 0 AS id, CAST(0 AS DECIMAL(24,4)) AS s1, CAST(0 AS DECIMAL(24,4)) AS s2 FROM DUAL "
                                    "WHERE FALSE")};
    for (const QString& item : given.split(u';', Qt::SkipEmptyParts)) {
        // "120=1500.25/1750" becomes the row 120, 1500.25, 1750: the id before "=", the start
        // balance before "/" and the end balance after it. gatherRun writes the text in this same
        // form, so the two must change together.
        const int id = item.section(u'=', 0, 0).toInt();
        const QString values = item.section(u'=', 1);
        rows << QStringLiteral("SELECT %1, %2, %3")
                    .arg(id)
                    .arg(Amount::fromText(values.section(u'/', 0, 0)).toSql(), Amount::fromText(values.section(u'/', 1)).toSql());
    }
    return QStringLiteral("(") + rows.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(")");
}

// What both screens share: the office ("*" all offices) and the period
// opening on the first of the month, the title and period lines, and the
// parameter step: `figures` (":name AS parameter, "), the company lines
// from the first setup row (not the user's office) and cNamaPT, the name
// of the office the setting APP_KODE_KANTOR names. The printed rows are
// the step "main", put before it.
ReportDeclaration cashFlowDeclaration(const char* formName, const char* caption, const QString& figures)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = QString::fromLatin1(formName);
    c.caption = QString::fromLatin1(caption);
    c.office = zreport::OfficeShape::D;
    c.consolidationBox = false;
    c.narrowOffices = false;
    c.star = zreport::StarMeans::WholeBank;
    c.dates = DateMode::Period;
    c.outputs = Output::SharedPreview;
    c.readOnReplica = true;
    d.tgl1MonthStart = true;
    d.title = QStringLiteral("{office}");
    d.period = QStringLiteral("Periode : {tgl1} s/d {tgl2}");
    d.settings = {ReportSetting{QStringLiteral("appKodeKantor"), QStringLiteral("APP_KODE_KANTOR"), QString()}};
    // Joining setup to a one-row table gives one parameter row even when setup is empty, and the
    // IFNULLs then turn the missing texts into ''. CONCAT is NULL as soon as one part is NULL, so
    // an office without, say, a fax number gets an empty address line. `figures` ends in a comma
    // of its own, which is why an empty one fits as well.
    ReportStep parameters{QStringLiteral("figures"),
                          QStringLiteral("SELECT %1IFNULL(s.nama, '') AS NamaPT, "
                                         "IFNULL(CONCAT(s.alamat, ' ', s.kota, ' Telp.', s.telp, ' Fax.', s.fax), '') AS AlamatPT1, "
                                         "IFNULL(s.kota, '') AS cKota, "
                                         "IFNULL((SELECT nama_kantor FROM {DbName}.app_kode_kantor "
                                         "WHERE kode_kantor = :appKodeKantor), '') AS cNamaPT "
                                         "FROM (SELECT 1 AS one) one LEFT JOIN (SELECT * FROM {DbName}.setup LIMIT 1) s ON TRUE")
                              .arg(figures)};
    parameters.parameters = true;
    d.steps = {parameters};
    d.dataset = QStringLiteral("RvLapArusKas");
    return d;
}

}  // namespace

const ReportDeclaration& Tfr_LapArusKasRekap::Declaration()
{
    // Built on the first call and reused by later prints, so no value of a request may be stored
    // in it; the lambdas below receive the request anew instead.
    static const ReportDeclaration d = [] {
        ReportDeclaration d = cashFlowDeclaration(
            "fr_LapArusKasRekap", "Laporan Arus Kas (Rekap)",
            QStringLiteral(":kasAwal AS cSaldoKasAwal1, :kasAwal AS cSaldoKasAwal2, :kasAkhir AS cSaldoKasAkhir1, "
                           ":kasAkhir AS cSaldoKasAkhir2, :kasPerubahan AS cSaldoPerubahanKas, "));
        d.inputs = {ChoiceInput("cb_pembagi", "Satuan Pembagi",
                                {QStringLiteral("1 - Satuan Rupiah"), QStringLiteral("2 - Ribuan Rupiah")})};
        // The LEFT JOIN keeps a line without figures and prints it with zeros. The change is
        // rounded after the subtraction: balances of 0.004 and 0.016 print as 0.00 and 0.02 with a
        // change of 0.01, so the printed columns need not add up to the last cent.
        d.steps.prepend({QStringLiteral("main"),
                    QStringLiteral("SELECT a.id, a.sandi_bi, a.no_urut, a.deskripsi, a.kode_perk, a.hal, a.`type`, a.jenis_form, "
                                   "a.sub_sandi_bi, CAST(IFNULL(f.s1, 0) AS DECIMAL(18,2)) AS saldo1, "
                                   "CAST(IFNULL(f.s2, 0) AS DECIMAL(18,2)) AS saldo2, "
                                   "CAST(IFNULL(f.s2, 0) - IFNULL(f.s1, 0) AS DECIMAL(18,2)) AS saldo_perubahan "
                                   "FROM {DbName}.acc_laporanbi_2010 a LEFT JOIN {lineFigures} f ON f.id = a.id "
                                   "WHERE a.jenis_form = 'AK' ORDER BY a.hal, a.no_urut")});
        d.fragments = [](const ReportRequest& r) {
            return QHash<QString, QString>{{QStringLiteral("lineFigures"), figuresTable(r.given.value(QStringLiteral("lines")))}};
        };
        d.templateFile = QStringLiteral("RptLapArusKasRekapTRZ.zrpt");
        // Only the given value "0" selects the GUB template; a missing value falls to the TRZ one,
        // the same as templateFile.
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            return r.given.value(QStringLiteral("trz")) == u"0" ? QStringLiteral("RptLapArusKasRekapGUB.zrpt")
                                                               : QStringLiteral("RptLapArusKasRekapTRZ.zrpt");
        };
        return d;
    }();
    return d;
}

Tfr_LapArusKasRekap::Tfr_LapArusKasRekap(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    bt_setting = new QPushButton(QStringLiteral("Setting"), this);
    bt_setting->setObjectName(QStringLiteral("bt_setting"));
    buttonRow()->insertWidget(buttonRow()->indexOf(bt_cetak) + 1, bt_setting);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_LapArusKasRekap::bt_settingClick);
}

void Tfr_LapArusKasRekap::bt_settingClick()
{
    Tfr_SettingFormLapArusKas f(this);
    ExecModal(f);
}

std::optional<ReportRun> Tfr_LapArusKasRekap::gatherRun(Output output)
{
    const ReportRequest r = request();
    const bool thousands = inputValue(QStringLiteral("cb_pembagi")) == u"1";
    // Every list at both dates, one statement a date: the cash, classes 4,
    // 5 and 6 of the profit line, then the form's lines with accounts (the
    // profit line's own accounts are not read).
    QStringList lists{QString(), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    // Balances are found by position: 0 is the cash, 1 to 3 are the classes 4, 5 and 6, and ids[i]
    // belongs to lists[4 + i]. Anything put into `lists` ahead of the form's lines shifts that 4
    // wherever it is used below.
    QVector<int> ids;
    QVector<Amount> start, end;
    try {
        lists[0] = cashList(r.dbName);
        zdb::SqlQuery lines(MainConnection(), QStringLiteral("SELECT id, kode_perk FROM %1.acc_laporanbi_2010 WHERE "
                                                             "jenis_form = 'AK' AND id <> 9300 ORDER BY hal, no_urut")
                                                  .arg(r.dbName));
        lines.openOrThrow();
        for (lines.first(); !lines.eof(); lines.next()) {
            // A line without accounts is left out of both lists, which keeps them aligned; it
            // still prints, with zeros, through the LEFT JOIN of the main step.
            if (IsBlank(lines.text(QStringLiteral("kode_perk"))))
                continue;
            ids << lines.integer(QStringLiteral("id"));
            lists << lines.text(QStringLiteral("kode_perk"));
        }
        start = GLBalancesOfLists(lists, officeKey(r), r.tgl1, SaldoAwalNeraca);
        end = GLBalancesOfLists(lists, officeKey(r), r.tgl2, SaldoAwalNeraca);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    const auto unit = [thousands](const Amount& a) { return cf::inUnit(a, thousands); };
    const Amount opening = unit(start[0]), closing = unit(end[0]);
    // Asked after both balance reads, so a failing read ends the print before the question. On No
    // the loop below is skipped, while the profit line and the cash are still given.
    const bool build = ShowMsg(3, QStringLiteral("Jalankan proses pembentukan data laporan ?"));
    QStringList figures;
    // With ids {110, 120}, i = 1 writes "120=" followed by start[5] and end[5], each converted to
    // the chosen unit.
    for (int i = 0; build && i < ids.size(); ++i)
        figures << QStringLiteral("%1=%2/%3").arg(ids[i]).arg(unit(start[4 + i]).toSql(), unit(end[4 + i]).toSql());
    // The profit line on Yes and on No.
    figures << QStringLiteral("9300=%1/%2")
                   .arg(unit(cf::profit(start[1], start[2], start[3])).toSql(), unit(cf::profit(end[1], end[2], end[3])).toSql());
    // The text reads like "110=5/7;9300=2/3" and is never empty, since the profit line is always
    // in it.
    setGivenValue(QStringLiteral("lines"), figures.join(u';'));
    // The cash unrounded; the lines keep two decimals, each change taken
    // from the unrounded balances.
    setGivenValue(QStringLiteral("kasAwal"), opening.toSql());
    setGivenValue(QStringLiteral("kasAkhir"), closing.toSql());
    setGivenValue(QStringLiteral("kasPerubahan"), (closing - opening).toSql());
    setGivenValue(QStringLiteral("trz"), GetParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("TRZ")).trimmed() == u"TRZ"
                                             ? QStringLiteral("1") : QStringLiteral("0"));
    // Last on purpose: the base call works from the given values, so one set after it would miss
    // this print.
    return Tfr_DeclaredReport::gatherRun(output);
}

const ReportDeclaration& Tfr_LapArusKasPerkiraan::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = cashFlowDeclaration("fr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)", QString());
        d.inputs = {ChoiceInput("cb_jenis", "Jenis Transaksi", {QStringLiteral("1 - Tunai"), QStringLiteral("2 - Non Tunai")})};
        // One row an account: lines with debits of 100 and 50 and a credit of 30 print as 150 and
        // 30 under the date of the earliest of them. Both ends of the period are included, and
        // accounts whose first five characters are blank are left out.
        d.steps.prepend({QStringLiteral("main"),
                    QStringLiteral("SELECT pk.kode_perk, pk.nama_perk, MIN(tm.tgl_trans) AS tgl_trans, SUM(td.debet) AS debet, "
                                   "SUM(td.kredit) AS kredit FROM {DbName}.transaksi_master tm "
                                   "JOIN {DbName}.transaksi_detail td ON td.master_id = tm.trans_id "
                                   "JOIN {DbName}.perkiraan pk ON pk.kode_perk = td.kode_perk "
                                   "WHERE tm.tgl_trans >= :tgl1 AND tm.tgl_trans <= :tgl2 {office:tm.kode_kantor} "
                                   "AND TRIM(LEFT(pk.kode_perk, 5)) <> '' AND {touchesCash} "
                                   "GROUP BY pk.kode_perk, pk.nama_perk ORDER BY pk.kode_perk")});
        // The accounts arrive joined by ";" and are split again here, with ReportQuote handed on
        // so that itemsTable can quote them. The test is on the journal's id, so all lines of a
        // journal that passes are summed, including those on its other accounts.
        d.fragments = [](const ReportRequest& r) {
            const QString items =
                cf::itemsTable(r.given.value(QStringLiteral("cash")).split(u';', Qt::SkipEmptyParts), ReportQuote);
            return QHash<QString, QString>{
                {QStringLiteral("touchesCash"), cf::touchesCashCondition(r.dbName, items, QStringLiteral("tm.trans_id"))}};
        };
        d.templateFile = QStringLiteral("RptLapArusKas.zrpt");
        return d;
    }();
    return d;
}

Tfr_LapArusKasPerkiraan::Tfr_LapArusKasPerkiraan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Cash only: the kind is shown, not read.
    if (QWidget* kind = input(QStringLiteral("cb_jenis")))
        kind->setEnabled(false);
}

std::optional<ReportRun> Tfr_LapArusKasPerkiraan::gatherRun(Output output)
{
    const ReportRequest r = request();
    QStringList items;
    try {
        // Read anew for each print, so a change to the cash line of the form takes effect with the
        // next one. A failure here returns no run, and the main step is not started.
        items = cf::cashItems(cashList(r.dbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    setGivenValue(QStringLiteral("cash"), items.join(u';'));
    return Tfr_DeclaredReport::gatherRun(output);
}
