/*
 * Builds the cash recap of one day: the cash account's opening, the accounts booked against it,
 * its own lines and the counted money. The constructor fills the count table, beforePrint lets the
 * user count into it, and gatherRun then adds the recap and the count to what the declared steps
 * read. The recap's layout comes from rekap_kas, which the setting window edits. The two journal
 * steps share the filter kJournals, while the opening has a wider scope: the whole branch, with no
 * teller or module.
 */
#include "reports/accounting/LapRekapKasir.h"

#include "core/DataModule.h"
#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/CashRecapRules.h"
#include "platform/money/Amount.h"
#include "reports/accounting/RincianKas.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

using ledger::rules::CashRecapCounter;
using ledger::rules::CashRecapLine;

// The journals of the recap: the chosen office's (and teller's) journals of
// the day whose module code begins with the chosen one. A journal without a
// module code (kept blank) is no part of the recap, also under "ALL".
const QString kJournals = QStringLiteral(
    "tm.tgl_trans BETWEEN :tgl1 AND :tgl2 AND tm.modul_id_source LIKE CONCAT(:cb_jenis_trans, '%') AND tm.modul_id_source <> '' "
    "{office:tm.kode_kantor}{teller}");

// The movement of the cash account over the branch's offices, by the
// account's side; `dates` limits the journal dates.
QString branchMovement(const QString& dates, const QString& branch)
{
    // With debits of 500 and credits of 200 an account of side 'D' gives 300, one of the other
    // side -300. IFNULL turns a period without journals into 0, so that the opening can add this
    // figure to another without becoming null. Both texts go in with one arg() call, and their
    // {DbName} is left for the report to fill in.
    return QStringLiteral(
               "(SELECT IFNULL(SUM(IF(pk.d_or_k = 'D', td.debet - td.kredit, td.kredit - td.debet)), 0) "
               "FROM {DbName}.transaksi_master tm JOIN {DbName}.transaksi_detail td ON td.master_id = tm.trans_id "
               "JOIN {DbName}.perkiraan pk ON pk.kode_perk = td.kode_perk "
               "WHERE td.kode_perk = :cb_kode_perk AND %1 AND tm.kode_kantor IN %2)")
        .arg(dates, branch);
}

// Turns the rows of the "rekap" step into recap lines. The values go in by position, so they must
// follow the member order of CashRecapLine. The last two, the amounts, start empty and are filled
// by DistributeCashRecap. A no_urut that is not a number becomes 0.
QVector<CashRecapLine> recapLines(const zsheet::DataTable& t)
{
    QVector<CashRecapLine> out;
    const int id = t.columnIndex(QStringLiteral("id")), jenis = t.columnIndex(QStringLiteral("jenis")),
              no = t.columnIndex(QStringLiteral("no_urut")), text = t.columnIndex(QStringLiteral("deskripsi")),
              perk = t.columnIndex(QStringLiteral("kode_perk"));
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back({t.text(r, id).toInt(), t.text(r, jenis).trimmed(), t.text(r, no).toInt(), t.text(r, text), t.text(r, perk), {}, {}});
    return out;
}

// Turns the rows of the "main" step into counter accounts. The query gives kas_atau_bank as 1 or
// 0, and only the text "1" marks an account as cash or bank.
QVector<CashRecapCounter> counters(const zsheet::DataTable& t)
{
    QVector<CashRecapCounter> out;
    const int perk = t.columnIndex(QStringLiteral("kode_perk")), d = t.columnIndex(QStringLiteral("debet")),
              k = t.columnIndex(QStringLiteral("kredit")), kas = t.columnIndex(QStringLiteral("kas_atau_bank"));
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back({t.text(r, perk).trimmed(), Amount::fromText(t.text(r, d)), Amount::fromText(t.text(r, k)),
                       t.text(r, kas).trimmed() == u"1"});
    return out;
}

}  // namespace

const ReportDeclaration& Tfr_LapRekapKasir::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRekapKasir");
        c.caption = QStringLiteral("Laporan Rekap Kasir");
        c.office = zreport::OfficeShape::C;
        c.officeConsolidationPicker = true;
        c.officePickerWhat = QStringLiteral("Kode Kantor");
        c.officePickerNameTitle = QStringLiteral("Nama Kantor");
        c.consolidationBox = false;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;AOM;ADMIN SISTEM");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        // A day without counter accounts still has an opening and a cash count to show.
        c.printEmpty = true;
        // The only work table, hence workTable(0) below: a table shaped like rincian_kasir that
        // holds this window's count of notes and coins.
        c.workTables = {{QStringLiteral("MyT2"), QStringLiteral("LIKE rincian_kasir")}};
        d.officeColumn = QStringLiteral("tm.kode_kantor");

        ReportInput account;
        account.kind = ReportInput::Kind::Choice;
        account.name = QStringLiteral("cb_kode_perk");
        account.caption = QStringLiteral("Kode Perk Kas");
        // The children of the cash parent account (KODE_KAS_INDUK, "101"
        // unless set).
        account.choicesSql = QStringLiteral(
            "SELECT kode_perk, CONCAT(kode_perk, ' - ', nama_perk) FROM {DbName}.perkiraan WHERE kode_induk = "
            "IFNULL((SELECT NULLIF(TRIM(`value`), '') FROM {DbName}.parameter WHERE id = 'KODE_KAS_INDUK'), '101') "
            "ORDER BY kode_perk");
        ReportInput module;
        module.kind = ReportInput::Kind::Choice;
        module.name = QStringLiteral("cb_jenis_trans");
        module.caption = QStringLiteral("Jenis Transaksi");
        module.choices = {QStringLiteral("ALL - Semua Jenis Transaksi"), QStringLiteral("TAB - Transaksi Tabungan"),
                          QStringLiteral("DEP - Transaksi Deposito"), QStringLiteral("KRE - Transaksi Kredit"),
                          QStringLiteral("GL  - Transaksi Kas Umum / Kas Kecil")};
        // The value is the beginning of a module code in kJournals. "TAB" becomes LIKE 'TAB%'; the
        // empty value of the ALL row becomes LIKE '%', which matches every code, so the blank ones
        // need their own test there.
        module.values = {QString(), QStringLiteral("TAB"), QStringLiteral("DEP"), QStringLiteral("KRE"), QStringLiteral("GL")};
        ReportInput teller;
        teller.kind = ReportInput::Kind::Choice;
        teller.name = QStringLiteral("cb_user_id");
        teller.caption = QStringLiteral("Filter User Teller");
        teller.choices = {QStringLiteral("* - Semua")};
        teller.values = {QString()};
        // These rows follow the fixed "* - Semua" row, whose empty value makes fragments leave the
        // teller condition out. Users without a kode_perk_kas are not offered.
        teller.choicesSql = QStringLiteral(
            "SELECT user_id, CONCAT(UPPER(nama), ' - ', user_id) AS nama_user FROM {DbName}.`user` "
            "WHERE user_id <> '0' AND IFNULL(kode_perk_kas, '') <> '' ORDER BY nama_user");
        ReportInput snapshot;
        snapshot.kind = ReportInput::Kind::Check;
        snapshot.name = QStringLiteral("flg_test");
        snapshot.caption = QStringLiteral("Gunakan Data Arsip");
        snapshot.defaultValue = QStringLiteral("1");
        d.inputs = {account, module, teller, snapshot};
        // Both are bound in the "main" step to mark counter accounts under the cash or bank
        // parent. The "101" must stay equal to the fallback in the account list's query, or the
        // list and the mark would disagree on which accounts are cash.
        d.settings = {{QStringLiteral("kode_kas_induk"), QStringLiteral("KODE_KAS_INDUK"), QStringLiteral("101")},
                      {QStringLiteral("kode_perk_bank"), QStringLiteral("KODE_PERK_BANK"), QStringLiteral("10501")}};

        d.title = QStringLiteral("{shown:Deskripsi}");
        d.period = QStringLiteral("Periode : {tgl1} s/d {tgl2}");
        d.exportTitle = QStringLiteral("Kode Perk Kas : {shown:cb_kode_perk}, User Teller : {shownUpper:cb_user_id}");
        // The opening's step always gives a figure; "0" stands while it
        // gives none. The page names the user who made it.
        d.parameters = {{QStringLiteral("cSaldoAwal"), QStringLiteral("0")},
                        {QStringLiteral("cFilter"), d.exportTitle},
                        {QStringLiteral("cUserID"), QStringLiteral("{userId}")},
                        {QStringLiteral("cNamaUser"), QStringLiteral("{userUpper}")},
                        {QStringLiteral("cDibuat"), QStringLiteral("{userFullNameUpper}")}};
        // gatherRun relies on two names here: it takes the counter accounts from the rows of
        // "main" and looks for the layout under "rekap". "main" tests for the cash account with
        // EXISTS and not with a join, because a journal with two lines on that account would
        // otherwise count its counter lines twice, 100 as 200. "saldo" gets its whole expression
        // from the {opening} fragment.
        d.steps = {
            // The day's counter accounts: every other line of the journals
            // that touch the cash account, summed per account in one read.
            // The counter's debit is cash paid out, its credit cash taken in.
            {QStringLiteral("main"),
             QStringLiteral(
                 "SELECT MAX(tm.tgl_trans) AS tgl_trans, td.kode_perk, MAX(pk.nama_perk) AS nama_perk, MIN(tm.no_bukti) AS no_bukti, "
                 "SUM(td.debet) AS debet, SUM(td.kredit) AS kredit, "
                 "MAX(IFNULL(pk.kode_induk IN (:kode_kas_induk, :kode_perk_bank), 0)) AS kas_atau_bank "
                 "FROM {DbName}.transaksi_master tm JOIN {DbName}.transaksi_detail td ON td.master_id = tm.trans_id "
                 "LEFT JOIN {DbName}.perkiraan pk ON pk.kode_perk = td.kode_perk "
                 "WHERE ")
                 + kJournals
                 + QStringLiteral(
                     " AND td.kode_perk <> :cb_kode_perk AND IFNULL(pk.type_perk, '') <> 'ADMINISTRATIF' "
                     "AND EXISTS (SELECT 1 FROM {DbName}.transaksi_detail kas WHERE kas.master_id = tm.trans_id "
                     "AND kas.kode_perk = :cb_kode_perk) "
                     "GROUP BY td.kode_perk ORDER BY td.kode_perk")},
            // The cash account's own lines.
            {QStringLiteral("RvLapRekapKas2"),
             QStringLiteral("SELECT tm.tgl_trans, td.kode_perk, tm.uraian, tm.no_bukti, td.debet, td.kredit "
                            "FROM {DbName}.transaksi_master tm JOIN {DbName}.transaksi_detail td ON td.master_id = tm.trans_id "
                            "WHERE td.kode_perk = :cb_kode_perk AND ")
                 + kJournals + QStringLiteral(" ORDER BY tm.tgl_trans, tm.trans_id, td.trans_id")},
            {QStringLiteral("rekap"),
             QStringLiteral("SELECT id, jenis, no_urut, deskripsi, kode_perk FROM {DbName}.rekap_kas ORDER BY id")},
            {QStringLiteral("saldo"), QStringLiteral("SELECT {opening} AS cSaldoAwal"), Output::None, true},
        };
        // Supplies the parts of the queries that depend on the request: {teller}, which is empty
        // when no teller is chosen, and {opening}, which has two forms, one starting from a stored
        // balance and one summing the journal alone.
        d.fragments = [](const ReportRequest& r) {
            QHash<QString, QString> f;
            const QString office = r.office.trimmed();
            f.insert(QStringLiteral("teller"),
                     r.inputs.value(QStringLiteral("cb_user_id")).isEmpty() ? QString() : QStringLiteral(" AND tm.userid = :cb_user_id"));
            // The opening covers every office of the chosen office's
            // branch, whatever office is chosen.
            const QString branch = QStringLiteral(
                "(SELECT k.kode_kantor FROM {DbName}.app_kode_kantor k WHERE k.kode_cabang = "
                "(SELECT b.kode_cabang FROM {DbName}.app_kode_kantor b WHERE b.kode_kantor = :kode_kantor))");
            // A failed look-up of the stored date takes the journal path:
            // the same figure, from every line before the day.
            QDate stored = NoBalanceReportDate();
            try {
                stored = LastBalanceReportDate(GetBranchOfOffice(office), r.tgl1);
            } catch (const zdb::DbError&) {
            }
            // Either the program-wide setting or the tick box asks for the stored balance. The
            // date still holds its "none" marker when no balance was found or the look-up threw,
            // and then the journal is summed instead.
            const bool fromStored = (SaldoAwalNeraca || r.inputs.value(QStringLiteral("flg_test")) == u"1")
                && stored != NoBalanceReportDate();
            if (fromStored) {
                const QString day = ReportQuote(stored.toString(Qt::ISODate));
                // The stored closing balance plus what was booked after it. With a balance of 31
                // January and a recap of 5 February, the journals of 1 to 4 February are added;
                // both limits are strict, so neither 31 January nor the recap's own day is counted
                // twice.
                f.insert(QStringLiteral("opening"),
                         QStringLiteral("(SELECT IFNULL(SUM(s.saldo_akhir), 0) FROM {DbName}.neraca_saldo s WHERE s.kode_perk = :cb_kode_perk "
                                        "AND s.tgl_laporan = %1 AND s.kode_kantor IN %2) + ")
                                 .arg(day, branch)
                             + branchMovement(QStringLiteral("tm.tgl_trans > %1 AND tm.tgl_trans < :tgl1").arg(day), branch));
            } else {
                f.insert(QStringLiteral("opening"), branchMovement(QStringLiteral("tm.tgl_trans < :tgl1"), branch));
            }
            return f;
        };
        d.templateFile = QStringLiteral("RptLapRekapKasirTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapRekapKas1");
        // The export's headings: the counter account's credit is cash received.
        d.columns = {{QStringLiteral("tgl_trans"), QStringLiteral("Tanggal")},
                     {QStringLiteral("kode_perk"), QStringLiteral("Kode Perk")},
                     {QStringLiteral("nama_perk"), QStringLiteral("Uraian")},
                     {QStringLiteral("no_bukti"), QStringLiteral("No Bukti")},
                     {QStringLiteral("debet"), QStringLiteral("Kredit"), true},
                     {QStringLiteral("kredit"), QStringLiteral("Debet"), true}};
        d.sheetSteps = {QStringLiteral("RvLapRekapKas2")};
        return d;
    }();
    return d;
}

Tfr_LapRekapKasir::Tfr_LapRekapKasir(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_kode_perk = findChild<QComboBox*>(QStringLiteral("cb_kode_perk"));
    cb_jenis_trans = findChild<QComboBox*>(QStringLiteral("cb_jenis_trans"));
    cb_user_id = findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    flg_test = findChild<QCheckBox*>(QStringLiteral("flg_test"));
    // Without any cash account the list stays unselected, and beforePrint refuses the print.
    if (cb_kode_perk->count() > 0)
        cb_kode_perk->setCurrentIndex(0);
    // One business day: the end date follows the start.
    tgl2->setEnabled(false);
    // Set once by hand, because the connection below only acts on later changes of the start date.
    tgl2->setDate(tgl1->date());
    connect(tgl1, &QDateEdit::dateChanged, tgl2, &QDateEdit::setDate);
    // Stays hidden until Ctrl+F6 shows it; see keyPressEvent.
    bt_setting = new QPushButton(QStringLiteral("Setting"), this);
    bt_setting->setObjectName(QStringLiteral("bt_setting"));
    bt_setting->hide();
    buttonRow()->addWidget(bt_setting);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_LapRekapKasir::bt_settingClick);
    // The count table starts as a copy of the denominations.
    FillCountTable(workTable(0));
}

void Tfr_LapRekapKasir::officePicked(bool chosen)
{
    // "*" (Konsolidasi) is no scope of a cash recap: it stands for the
    // login office.
    if (chosen && kodekantor->text().trimmed() == u"*") {
        kodekantor->setText(LoginKodeKantor);
        RefreshKodeKantor();
    }
}

// Ctrl+F6 shows or hides the setting button and goes no further. Other keys must reach the base
// class, or the window would lose its usual keys.
void Tfr_LapRekapKasir::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6 && (e->modifiers() & Qt::ControlModifier)) {
        bt_setting->setVisible(!bt_setting->isVisible());
        return;
    }
    Tfr_DeclaredReport::keyPressEvent(e);
}

// The next print uses the edited layout without more ado, since the "rekap" step reads rekap_kas
// anew.
void Tfr_LapRekapKasir::bt_settingClick()
{
    Tfr_SettingFormLapRekapKas f(this);
    ExecModal(f);
}

bool Tfr_LapRekapKasir::beforePrint(Output)
{
    // A missing work table is refused with the same message as a missing account, before the count
    // opens.
    if (workTable(0).isEmpty() || cb_kode_perk->currentData().toString().isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode Perk Kas Tidak Boleh Kosong....!!!"));
        return false;
    }
    // The count first: a cancelled count prints nothing.
    return CountCash(this, workTable(0));
}

// Lets the declared steps run first, then replaces the raw "rekap" rows by the finished recap and
// adds the count and its total. No result from the base class or a failed read of the count gives
// no run at all, so no page appears with a part missing.
std::optional<ReportRun> Tfr_LapRekapKasir::gatherRun(Output output)
{
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run)
        return run;
    const std::optional<zsheet::DataTable> count =
        fetchRowsOnMain(QStringLiteral("SELECT id, type, pecahan, jumlah, total FROM %1 ORDER BY id").arg(workTable(0)));
    if (!count)
        return std::nullopt;
    // Totals of 100000 and 50000 in the count table give a cTotalUang of 150000, written with two
    // decimals.
    Amount counted;
    for (int r = 0; r < count->rowCount(); ++r)
        counted += Amount::fromText(count->text(r, count->columnIndex(QStringLiteral("total"))));

    // The recap lines of the cash account's layout type, the day's counter
    // accounts summed into them; line 1 (the cash accounts) is not printed.
    QVector<CashRecapLine> lines;
    // The layout is input only: its rows are copied out before the data set is removed, so the raw
    // table is not passed on to the report. The loop must stop after removeAt because the later
    // entries have moved up. If no such set is found, the recap stays empty.
    for (qsizetype i = 0; i < run->moreDatasets.size(); ++i)
        if (run->moreDatasets[i].first == u"rekap") {
            lines = recapLines(run->moreDatasets[i].second);
            run->moreDatasets.removeAt(i);
            break;
        }
    const QString cashAccount = cb_kode_perk->currentData().toString().trimmed();
    // The type comes first because the distribution needs it to know which lines may receive
    // amounts.
    const QString type = ledger::rules::CashRecapLayoutType(lines, cashAccount);
    lines = ledger::rules::DistributeCashRecap(lines, type, counters(run->rows));
    // A stable sort keeps lines with the same no_urut in the order they had before, so repeated
    // prints agree.
    std::stable_sort(lines.begin(), lines.end(), [](const CashRecapLine& a, const CashRecapLine& b) { return a.no_urut < b.no_urut; });
    // The values in addRow below go in by position and must follow this column order.
    zsheet::DataTable printed;
    printed.addColumn(QStringLiteral("no_urut"), zsheet::ColumnKind::Integer);
    printed.addColumn(QStringLiteral("deskripsi"));
    printed.addColumn(QStringLiteral("kode_perk"));
    printed.addColumn(QStringLiteral("debet"), zsheet::ColumnKind::Decimal);
    printed.addColumn(QStringLiteral("kredit"), zsheet::ColumnKind::Decimal);
    // When no layout type was found for the cash account, no line is printed, whatever rekap_kas
    // holds.
    for (const CashRecapLine& l : lines)
        if (!type.isEmpty() && l.jenis == type && l.no_urut != 1)
            printed.addRow({l.no_urut, l.deskripsi, l.kode_perk, l.debet.toSql(2), l.kredit.toSql(2)});
    run->moreDatasets.push_back({QStringLiteral("RvLapRekapKas3"), printed});
    run->moreDatasets.push_back({QStringLiteral("RvRincianKas1"), *count});
    run->parameters.insert(QStringLiteral("cTotalUang"), counted.toSql(2));
    return run;
}

// Sets up the shared line editor for the table rekap_kas with its four columns, then hides the
// parts this table does not need.
Tfr_SettingFormLapRekapKas::Tfr_SettingFormLapRekapKas(QWidget* parent)
    : Tfr_SettingFormLines(QStringLiteral("fr_SettingFormLapRekapKas"), QStringLiteral("Setting Laporan Rekap Kas"),
                           QStringLiteral("rekap_kas"),
                           {{QStringLiteral("jenis"), QStringLiteral("Type")},
                            {QStringLiteral("no_urut"), QStringLiteral("No Urut")},
                            {QStringLiteral("deskripsi"), QStringLiteral("Deskripsi")},
                            {QStringLiteral("kode_perk"), QStringLiteral("Kode Perkiraan")}},
                           {QStringLiteral("kode_perk")}, parent)
{
    // One grid of every type: no form choice, no line added or removed.
    cb_form->hide();
    // The caption of the form choice is found by its text, so it must match "Jenis Form" exactly
    // or the label stays behind without its list.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == u"Jenis Form")
            l->hide();
    bt_insert->hide();
    bt_delete->hide();
    DBGrid1->setToolTip(QStringLiteral("Edit = Doble Klik pada kolom tujuan\nF2 = Untuk menambah Kode Perkiraan"));
    // Called from this constructor's body, where virtual calls already reach this class; during
    // the base constructor they would not.
    FormCreate();
    refresh();
}

// Groups the lines by layout type and then by no_urut, the order in which gatherRun prints the
// lines of one type.
QString Tfr_SettingFormLapRekapKas::orderText() const { return QStringLiteral("ORDER BY jenis, no_urut"); }

// Ties F2 to the kode_perk column, as the grid's tooltip tells the user; the two must change
// together.
QVector<Tfr_SettingFormLines::PickSpec> Tfr_SettingFormLapRekapKas::picks() const
{
    return {{Qt::Key_F2, "", "", "", "", "", "kode_perk"}};
}
