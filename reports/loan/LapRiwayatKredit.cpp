/*
 * Prints one loan account's history for a period. The steps run on one session in a fixed order: a
 * function call prepares the schedule table, then come the histories, the schedule, the loan's
 * values, the arrears, the dated values and the layout's memos. Before them, wordings() works out
 * texts that the steps bind as parameters, and the loan type read along the way chooses between
 * the instalment and the overdraft templates. The window checks the account when it is typed and
 * again before a print, and a registered function lets other windows open it with preset values.
 */
#include "reports/loan/LapRiwayatKredit.h"

#include "core/DateUtils.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/LoanHistoryRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <memory>

using namespace zreport::loan;

namespace {

const QString kNotVerified = QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi");
const QString kNotDisbursed = QStringLiteral("No Rekening tersebut tidak ada atau belum melakukan pencairan");

// The replacements run in list order over the whole text, and a longer name must come before a
// shorter one that it begins with: replacing &WHERE first would also hit &WHERE2 and leave a stray
// 2 behind the condition.
QString macros(QString sql, const QList<std::pair<QString, QString>>& values)
{
    for (const auto& [name, value] : values)
        sql.replace(name, value);
    return sql;
}

// The loan's own row, for steps that give one row whether or not the
// account exists.
const QString kLoan = QStringLiteral("FROM (SELECT 1 AS one) one LEFT JOIN {DbName}.kredit k ON k.no_rekening = :no_rekening");
// Names the table kredit in full, so it fits statements that do not give that table an alias;
// historySteps() puts it into the overdraft history alone.
const QString kOverdraft = QStringLiteral("TRIM(kredit.type_kredit) IN ('300', '500')");
// The address line of the login office's setup row.
const QString kAddress = QStringLiteral("(SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) FROM {DbName}.setup "
                                        "WHERE cabang_id = :login_office LIMIT 1)");

// The steps of a loan history around the report's own schedule (read
// after the histories) and its own dated steps (before the layout's memos).
QVector<ReportStep> historySteps(const QVector<ReportStep>& schedule, const QVector<ReportStep>& dated)
{
    // The account stays a bind name inside the generated SQL, so the same texts serve whichever
    // account is entered.
    const QString db = QStringLiteral("{DbName}");
    const QString account = QStringLiteral(":no_rekening");
    // The order of the pushes is the order the steps need: what a later step reads from the
    // session must have been filled by an earlier one.
    QVector<ReportStep> steps;
    // get_total_denda fills the session's schedule table `test` that the
    // schedules read.
    steps.push_back({QString(), QStringLiteral("SELECT {DbName}.get_total_denda(:no_rekening, :tgl2) INTO @zr_denda")});
    // The main step gives the rows of the run. The period and the show_denda setting reach it as
    // bind parameters, not as text.
    steps.push_back({QStringLiteral("main"),
                     macros(HistorySql(db), {{QStringLiteral("&WHERE"), HistoryWhere(account, QStringLiteral(":tgl1"),
                                                                                       QStringLiteral(":tgl2"),
                                                                                       QStringLiteral(":show_denda"))},
                                             {QStringLiteral("&ORDER"), QString::fromLatin1(kHistoryOrder)}})});
    // The overdraft history: no rows for the other loan types.
    steps.push_back({QStringLiteral("prk"),
                     macros(OverdraftHistorySql(db),
                            {{QStringLiteral("&WHERE2"), QStringLiteral("WHERE kredit.no_rekening = :no_rekening AND ") + kOverdraft},
                             {QStringLiteral("&WHERE"), OverdraftWhere(account, QStringLiteral(":tgl1"), QStringLiteral(":tgl2"))
                                                            + QStringLiteral(" AND ") + kOverdraft},
                             {QStringLiteral("&HAVING"), QStringLiteral("HAVING debet > 0 or kredit > 0")},
                             {QStringLiteral("&ORDER"), QString::fromLatin1(kOverdraftOrder)}})});
    // The schedule depends on the table filled by the first step, so it must stay behind it.
    steps += schedule;

    ReportStep loan;
    loan.name = QStringLiteral("loan");
    // The columns of this step's row become report parameters under their aliases;
    // PrintedOverdraft() later reads cTypeKredit from them, so that alias is more than a label for
    // the template.
    loan.parameters = true;
    loan.sql = QStringLiteral(
                   "SELECT :perpanjangan AS cPerpanjanganKe, IFNULL(TRIM(k.type_kredit), '') AS cTypeKredit, "
                   "%1.get_kolek_bi(:no_rekening, :tgl2) AS cKolek, %1.get_kolek(:no_rekening, :tgl2) AS cKolekIntern, "
                   "%1.get_jaminan_rekening(:no_rekening) AS cJaminan, :footer AS cFooter, :nama_lembaga AS NamaPT, "
                   "%2 AS AlamatPT1 ")
                   .arg(db, kAddress)
        + kLoan;
    // Its :perpanjangan, :footer and :login_office are not inputs of the screen but values that
    // wordings() has stored under the same names.
    steps.push_back(loan);
    // The arrears figures of the instalment loans (none for an overdraft).
    ReportStep arrears;
    // The type condition gives no row for types 300 and 500, so the arrears parameters are then
    // absent and not zero.
    arrears.name = QStringLiteral("tunggakan");
    arrears.parameters = true;
    arrears.sql = QStringLiteral(
                      "SELECT CAST(%2 AS DECIMAL(20,2)) AS cTunggakanBunga, "
                      "%1.get_tunggakan_pokok_value(:no_rekening, :tgl2) AS cTunggakanPokok, "
                      "%1.get_total_denda(:no_rekening, :tgl2) AS cTunggakanDenda, "
                      "%1.get_total_disc_denda(:no_rekening, :tgl2) AS cDiskonDenda "
                      "FROM %1.kredit k WHERE k.no_rekening = :no_rekening AND TRIM(k.type_kredit) NOT IN ('300', '500')")
                      .arg(db, InterestArrearsSql(db, account, QStringLiteral(":tgl2")));
    steps.push_back(arrears);
    steps += dated;
    ReportStep memos;
    // Each column alias in this step is the name of a memo in the layout, which receives the
    // column's text. The step runs for the layout print alone.
    memos.name = QStringLiteral("memo");
    memos.memos = true;
    memos.output = Output::LayoutPrint;
    QStringList columns{QStringLiteral(":perpanjangan AS MemoCPerpanjangKe"), QStringLiteral(":perpanjangan AS MemoCPerpanjangKe2"),
                        QStringLiteral("CONCAT(': ', IFNULL(TRIM(k.type_kredit), '')) AS MemoCTypeKredit")};
    // The layout repeats its heading memos under suffixed names: the three rounds give MemoNamaPT,
    // MemoNamaPT2 and MemoNamaPT3, and likewise for the address, the footer and the collateral. +
    // binds tighter than <<, so the suffix is joined to the alias before the text enters the list.
    for (const char* n : {"", "2", "3"}) {
        const QString s = QString::fromLatin1(n);
        columns << QStringLiteral(":nama_lembaga AS MemoNamaPT") + s << kAddress + QStringLiteral(" AS MemoAlamatPT") + s
                << QStringLiteral(":footer AS MemoCFooter") + s
                << QStringLiteral("%1.get_jaminan_rekening(:no_rekening) AS MemoCJaminan").arg(db) + s;
    }
    // Reads from kLoan, so the memos get their row, with the footer and the company name, even
    // when the account is not found.
    memos.sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + u' ' + kLoan;
    steps.push_back(memos);
    return steps;
}

// The words of the loan's current extension and the footer line: dates
// written out as the program writes them.
WorkFunction wordings(const ReportRequest& r, std::shared_ptr<ReportFigures> figures)
{
    // The request, the login values and the setting are read here, while the function is being
    // made. The returned function holds copies of them and works with these and the connection it
    // is given, so a later change of the login or the screen does not alter a run already
    // prepared.
    const QString account = r.inputs.value(QStringLiteral("no_rekening"));
    const QString db = r.dbName;
    const QDate to = r.tgl2;
    const QString office = LoginKodeKantor;
    const QString footerHead = GetParam(QStringLiteral("APP_KOTA_LEMBAGA"), QString()) + QStringLiteral(", ")
        + LongDateId(QDate::currentDate()) + QStringLiteral(", ");
    const QString user = LoginUser.toUpper();
    return [account, db, to, office, footerHead, user, figures](zdb::SqlConnection& c, WorkProgress&) {
        // A failing query leaves the function as an exception. The figures are stored after the
        // last query, so a failure stores none of them.
        auto open = [](zdb::SqlQuery& q) { q.openOrThrow(); };
        // get_ptab is evaluated for type 300 only; other types get an empty text in that column.
        zdb::SqlQuery loan(&c, QStringLiteral("SELECT TRIM(type_kredit) AS type_kredit, IF(TRIM(type_kredit) = '300', %1.get_ptab(no_rekening, :tgl2), '') AS ptab "
                                              "FROM %1.kredit WHERE no_rekening = :no_rekening").arg(db));
        loan.bindValue(QStringLiteral("no_rekening"), account);
        loan.bindValue(QStringLiteral("tgl2"), to.toString(QStringLiteral("yyyy-MM-dd")));
        open(loan);
        // An account that is not found has an empty type, takes neither branch below and ends with
        // an empty extension text.
        const QString type = loan.isEmpty() ? QString() : loan.text(QStringLiteral("type_kredit"));
        QString extension;
        // Type 500 keeps its extensions as rows, and the one with the latest start date is the
        // current one. A loan never extended has no row and the text stays empty.
        if (type == u"500") {
            zdb::SqlQuery last(&c, QStringLiteral("SELECT perpanjangan_ke, tgl_mulai, tgl_selesai FROM %1.kre_perpanjangan_ptab "
                                                  "WHERE no_rekening = :no_rekening ORDER BY tgl_mulai DESC LIMIT 1").arg(db));
            last.bindValue(QStringLiteral("no_rekening"), account);
            open(last);
            if (!last.isEmpty())
                extension = QStringLiteral("Perpanjangan Ke : ") + last.text(QStringLiteral("perpanjangan_ke")) + QStringLiteral(", Tgl : ")
                    + LongDateId(last.date(QStringLiteral("tgl_mulai"))) + QStringLiteral(" s/d ")
                    + LongDateId(last.date(QStringLiteral("tgl_selesai")));
        } else if (type == u"300") {
            // For type 300 the number and both dates are packed in the one text from get_ptab and
            // have to be taken apart first.
            const PtabExtension e = PtabExtensionOf(loan.text(QStringLiteral("ptab")));
            extension = ExtensionText(e.number, e.from, e.to, LongDateId);
        }
        zdb::SqlQuery name(&c, QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = :kode").arg(db));
        name.bindValue(QStringLiteral("kode"), office);
        open(name);
        // These keys are the bind names used in the steps, without the colon. The footer reads
        // city, today's date, office name and user in capitals, separated by commas; an office
        // code without a row leaves its place between the commas empty.
        figures->values.insert(QStringLiteral("perpanjangan"), extension);
        figures->values.insert(QStringLiteral("footer"), footerHead + (name.isEmpty() ? QString() : name.text(QStringLiteral("nama_kantor")))
                                                             + QStringLiteral(", ") + user);
        figures->values.insert(QStringLiteral("login_office"), office);
    };
}

}  // namespace

// The common part of a loan history's declaration. The caller passes its own schedule and dated
// steps, which historySteps() sets in their places, and then fills in what is its own, as
// Declaration() does with the form name, outputs and templates.
ReportDeclaration Tfr_LapRiwayatKredit::HistoryDeclaration(const QVector<ReportStep>& schedule, const QVector<ReportStep>& dated)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.dates = DateMode::Period;
    c.designerName = "bt_Design";
    c.designerGroups = QStringLiteral("IT");
    c.exportPrefix = QStringLiteral("Laporan Riwayat Kredit");
    // The history of a loan is read where the tellers just wrote it.
    c.readOnReplica = false;
    c.noDataText = QStringLiteral("Tidak ada data pada periode tersebut !");
    ReportInput account;
    account.name = QStringLiteral("no_rekening");
    account.caption = QStringLiteral("No. Rekening");
    ReportInput name;
    name.name = QStringLiteral("nm_nasabah");
    name.caption = QStringLiteral("Nama Nasabah");
    // The input names serve three ends: the bind :no_rekening in the steps, the placeholders in
    // the titles and the findChild calls in the constructor.
    d.inputs = {account, name};
    // The first text is the bind name, the second the key of the setting and the third the value
    // used when it is not set; without a setting, show_denda is TIDAK.
    d.settings = {{QStringLiteral("show_denda"), QStringLiteral("SHOW_DENDA_RIWAYAT_KREDIT"), QStringLiteral("TIDAK")},
                  {QStringLiteral("nama_lembaga"), QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString()}};
    d.period = QStringLiteral("{tgl1} s/d {tgl2}");
    d.exportTitle = QStringLiteral("No. Rekening : {input:no_rekening}, Nama Nasabah : {input:nm_nasabah}, Periode : {tgl1} s/d {tgl2}");
    d.steps = historySteps(schedule, dated);
    // An account typed must have a disbursement (a print counts only then).
    d.screenCheck = [](Tfr_DeclaredReport& screen) {
        // The cast is unchecked, so a declaration made here may be used only by
        // Tfr_LapRiwayatKredit or a class derived from it.
        auto& history = static_cast<Tfr_LapRiwayatKredit&>(screen);
        const QString account = history.no_rekening->text().trimmed();
        try {
            // An empty account passes without a query. disbursed() has already shown its message
            // when it returns false, so nothing more is said here; a database error is shown and
            // refuses the print as well.
            return account.isEmpty() || history.disbursed(account);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return false;
        }
    };
    d.compute = wordings;
    d.layoutMemos = {{QStringLiteral("MemoCJudul"), QString()}};
    // The same three suffixes as in the memo step, here for the memos whose text comes from the
    // declaration and not from the database.
    for (const char* n : {"", "2", "3"}) {
        const QString s = QString::fromLatin1(n);
        d.layoutMemos.insert(QStringLiteral("MemoCPeriode") + s, QStringLiteral("Periode {tgl1} s/d {tgl2}"));
        d.layoutMemos.insert(QStringLiteral("MemoCNamaPT") + s, QStringLiteral("{company}"));
    }
    return d;
}

// Works on the values of the finished run and not on the screen, so the choice follows the loan
// that was actually read.
bool Tfr_LapRiwayatKredit::PrintedOverdraft(const QHash<QString, QVariant>& parameters)
{
    return IsOverdraftType(parameters.value(QStringLiteral("cTypeKredit")).toString());
}

const ReportDeclaration& Tfr_LapRiwayatKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        // Makes a step whose single row becomes parameters for one kind of output. For an end date
        // of 5 March 2024 the shared print gets cPerTanggal 05/03/2024 and the layout print
        // cPertanggal 03/05/2024; the two names differ in case and are not interchangeable.
        auto dated = [](const char* name, Output output, const char* sql) {
            ReportStep step;
            step.name = QString::fromLatin1(name);
            step.parameters = true;
            step.output = output;
            step.sql = QString::fromLatin1(sql);
            return step;
        };
        // The date of the period's end: the shared print day first, the
        // layout print month first (and under another name).
        ReportDeclaration d = HistoryDeclaration(
            {{QStringLiteral("jadwal"), ScheduleSql(QStringLiteral("{DbName}"), QStringLiteral(":no_rekening"), QStringLiteral(":tgl2"))}},
            {dated("tanggal", Output::SharedPreview, "SELECT DATE_FORMAT(:tgl2, '%d/%m/%Y') AS cPerTanggal"),
             dated("tanggal2", Output::LayoutPrint,
                   "SELECT DATE_FORMAT(:tgl2, '%m/%d/%Y') AS cPertanggal, {DbName}.get_kolek_bi(:no_rekening, :tgl2) AS cKolekBI")});
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRiwayatKredit");
        c.caption = QStringLiteral("Laporan Riwayat Kredit");
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.printLimit = true;
        // The print limit counts per account: this names the input whose value identifies what was
        // printed.
        d.printKeyInput = QStringLiteral("no_rekening");
        d.printKeyLines = {QStringLiteral("No.Rekening={input:no_rekening}"), QStringLiteral("Nama Nasabah={input:nm_nasabah}"),
                           QStringLiteral("Periode Laporan={tgl1} s/d {tgl2}")};
        d.templateFile = QStringLiteral("RvLapRiwayatKredit.zrpt");
        d.layoutTemplateFile = QStringLiteral("LapRiwayatKredit.zrpt");
        // The overdraft types (300, 500) print their own history, by the
        // type read with the loan's rows.
        d.templateFor = [](const ReportRequest&, const QHash<QString, QVariant>& parameters, bool layout) {
            // An empty name leaves the template files set above in force.
            if (!PrintedOverdraft(parameters))
                return QString();
            return layout ? QStringLiteral("LapRiwayatKreditPRK.zrpt") : QStringLiteral("RvLapRiwayatKreditPRK.zrpt");
        };
        // The schedule is printed as appended pages and also goes into the spreadsheet. Both refer
        // to the step by the name jadwal, as MyQAngsuranKredit() does.
        d.appended = {{QStringLiteral("LapRiwayatKreditJadwal.zrpt"), QStringLiteral("jadwal")}};
        d.sheetSteps = {QStringLiteral("jadwal")};
        return d;
    }();
    return d;
}

Tfr_LapRiwayatKredit::Tfr_LapRiwayatKredit(QWidget* parent) : Tfr_LapRiwayatKredit(Declaration(), parent) {}

// Takes the declaration from outside, so that a history with other steps can use the same window.
// The lookups work because the base constructor has made the inputs by then; the pointers are used
// at once without a null test, so the two declared names must not change alone.
Tfr_LapRiwayatKredit::Tfr_LapRiwayatKredit(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    no_rekening = findChild<QLineEdit*>(QStringLiteral("no_rekening"));
    nm_nasabah = findChild<QLineEdit*>(QStringLiteral("nm_nasabah"));
    // The name is filled from the account by the lookup or the picker and is not typed.
    nm_nasabah->setReadOnly(true);
    bt_search_rek_kredit = accountWithPicker(QStringLiteral("no_rekening"), "bt_search_rek_kredit");
    connect(no_rekening, &QLineEdit::editingFinished, this, &Tfr_LapRiwayatKredit::no_rekeningExit);
    connect(bt_search_rek_kredit, &QPushButton::clicked, this, &Tfr_LapRiwayatKredit::bt_search_rek_kreditClick);
    resize(620, 280);
}

// The schedule is a further dataset of the run; before a run, or when it has none of that name,
// the table is empty.
zsheet::DataTable Tfr_LapRiwayatKredit::MyQAngsuranKredit() const
{
    if (lastRun())
        for (const auto& [name, rows] : lastRun()->moreDatasets)
            if (name == u"jadwal")
                return rows;
    return zsheet::DataTable();
}

// Runs when editing of the account ends. It checks first that the loan is verified, then that it
// is disbursed, and only then fills the customer's name and moves the start date; a refused
// account leaves those two as they were.
void Tfr_LapRiwayatKredit::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        // GetSQLValue gives the count as text, hence the comparison with "0". QuotedStr makes the
        // typed account an SQL literal.
        if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kredit where no_rekening=%2 and verifikasi=1")
                            .arg(DbName, QuotedStr(account)))
            == u"0") {
            ShowMsg(2, kNotVerified);
            no_rekening->setFocus();
            return;
        }
        if (!disbursed(account))
            return;
        nm_nasabah->setText(GetSQLValue(QStringLiteral("select n.nama_nasabah as hasil from %1.kredit k join %1.nasabah n on "
                                                       "n.nasabah_id = k.nasabah_id where k.no_rekening=%2")
                                            .arg(DbName, QuotedStr(account))));
        // The date arrives as ISO text. A missing one parses to an invalid date and the start date
        // stays; otherwise the period begins at the disbursement, so that the history is complete
        // from its first transaction.
        const QDate realised = QDate::fromString(
            GetSQLValue(QStringLiteral("select tgl_realisasi as hasil from %1.kredit where no_rekening=%2").arg(DbName, QuotedStr(account))),
            Qt::ISODate);
        if (realised.isValid())
            tgl1->setDate(realised);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Looks for a transaction of code 100 among the account's rows in kretrans_berlaku and shows the
// message itself when there is none. Database errors pass through to the callers,
// no_rekeningExit() and the screen check, which both catch them.
bool Tfr_LapRiwayatKredit::disbursed(const QString& account)
{
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kretrans_berlaku where no_rekening=%2 and my_kode_trans=100")
                        .arg(DbName, QuotedStr(account)))
        == u"0") {
        ShowMsg(2, kNotDisbursed);
        return false;
    }
    return true;
}

void Tfr_LapRiwayatKredit::bt_search_rek_kreditClick()
{
    // The unique_ptr deletes the picker on each of the returns below. The macro narrows the list
    // to verified loans with an outstanding principal and must be set before the query opens.
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and verifikasi='1' and pokok_saldo_akhir > 0"));
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    // Cleared before the dialog runs, so that a 2 afterwards can only mean a choice made in it;
    // closing it otherwise leaves the fields untouched.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    if (picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, kNotVerified);
        return;
    }
    // QLineEdit emits editingFinished for user editing and not for setText, so no_rekeningExit()
    // does not run here; the name and the start date are therefore taken from the chosen row.
    no_rekening->setText(picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(picker->MyQKredit.text(QStringLiteral("nama_nasabah")));
    tgl1->setDate(picker->MyQKredit.date(QStringLiteral("tgl_realisasi")));
    tgl2->setDate(SystemDate);
    (has(config().outputs, Output::SharedPreview) ? bt_cetak : bt_cetak2)->setFocus();
}

PrintKey Tfr_LapRiwayatKredit::printKey() const
{
    // Counted per account, period, user and the user's own office.
    PrintKey k = Tfr_DeclaredReport::printKey();
    // The rest of the key comes from the base; the office is replaced by the login office.
    k.office = LoginKodeKantor;
    return k;
}

std::optional<ReportRun> Tfr_LapRiwayatKredit::gatherRun(Output output)
{
    // Logged before the data is gathered, so a run that then fails or finds no rows is in the user
    // log too.
    WriteUserLog(objectName(), true,
                 QStringLiteral("Riwayat Kredit Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date())
                     + QStringLiteral(" No Rekening ") + no_rekening->text().trimmed() + QStringLiteral(" Nama Nasabah ")
                     + nm_nasabah->text());
    return Tfr_DeclaredReport::gatherRun(output);
}

// Sets the preview's save, export, print and mail buttons from viewOnly_, enabling them in a
// normal window and disabling them in a view-only one. A button the preview does not have is null
// and is passed over.
void Tfr_LapRiwayatKredit::previewShown(Output, Tfr_FormPreview& preview)
{
    // View-only: the rows can be read on the screen and nowhere else.
    for (QWidget* w : {static_cast<QWidget*>(preview.sb_save), static_cast<QWidget*>(preview.bt_export_xls),
                       static_cast<QWidget*>(preview.bt_export_xlsx), static_cast<QWidget*>(preview.bt_export_xls2),
                       static_cast<QWidget*>(preview.sb_print), static_cast<QWidget*>(preview.bt_print),
                       static_cast<QWidget*>(preview.btnExportExcel), static_cast<QWidget*>(preview.bt_email_now)})
        if (w)
            w->setEnabled(!viewOnly_);
}

// Stores the opener in OpenLoanHistory, through which other windows reach this one without
// including its class. It has to be called before the first use of that function.
void RegisterLoanHistoryOpener()
{
    OpenLoanHistory = [](QWidget* owner, const LoanHistoryPreset& preset) {
        // The window lives on the stack and is gone when ExecModal returns, so the presets must be
        // applied before that call. lockAccount blocks both ways to another account, typing and
        // the picker; viewOnly is separate and takes effect later, when previewShown() runs.
        Tfr_LapRiwayatKredit f(owner);
        f.no_rekening->setText(preset.no_rekening);
        f.nm_nasabah->setText(preset.nm_nasabah);
        f.tgl1->setDate(preset.tgl1);
        f.tgl2->setDate(preset.tgl2);
        f.setViewOnly(preset.viewOnly);
        f.no_rekening->setReadOnly(preset.lockAccount);
        f.bt_search_rek_kredit->setEnabled(!preset.lockAccount);
        f.no_rekening->setFocus();
        ExecModal(f);
    };
}
