/*
 * Exports the model's stored results for one process date and use code as a workbook of three
 * sheets. Three constant statements arrange the rows, and Declaration() lists them after two
 * counting steps that can refuse the run. The constructor adds the use-code field, its picker and
 * its name field to the frame's filter, and replaces the frame's export handler with
 * bt_exportClick. That method runs the frame's check and gathering, keeps the sheets in
 * lastSheets_, asks for a file name and writes the workbook. The use code reaches the SQL through
 * the field's object name.
 */
#include "reports/loan/LaporanCKPNKolektif.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/RegulatorPickers.h"
#include "reports/loan/rules/CkpnRules.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QStandardPaths>

using zreport::loan::kCkpnAllCodes;
using zreport::loan::kCkpnAllCodesName;

namespace {

// The table of use codes in the DbApolo schema. The check of a typed code and the picker both read
// it, so both work from one list.
const QString kUseCodeTable = QStringLiteral("apolo_ref_jenis_penggunaan");
// The use codes the workbook is kept for.
const QString kUseCodeChoice = QStringLiteral("sandi IN ('*','10','20','39')");

// The migration model: per position (ascending) a heading row, the amount
// rows of the chosen code by class, a total row and the ratio rows by
// class. Every position of the process date gets its total row, empty
// when it holds no row of the chosen code.
const QString kMigrationSheet = QStringLiteral(
    "SELECT x.tgl_proses, x.posisi_tgl, x.tgl_th_ini, CAST(x.jenis_penggunaan AS CHAR(50)) AS jenis_penggunaan, "
    "CAST(x.kolek AS CHAR(2)) AS kolek, CAST(x.baki_debet AS DECIMAL(44,2)) AS baki_debet, "
    "CAST(x.kolek1 AS DECIMAL(44,2)) AS kolek1, CAST(x.kolek2 AS DECIMAL(44,2)) AS kolek2, CAST(x.kolek3 AS DECIMAL(44,2)) AS kolek3, "
    "CAST(x.kolek4 AS DECIMAL(44,2)) AS kolek4, CAST(x.kolek5 AS DECIMAL(44,2)) AS kolek5, "
    "CAST(x.pembayaran AS DECIMAL(44,2)) AS pembayaran, CAST(x.total AS DECIMAL(44,2)) AS total FROM ("
    "SELECT DISTINCT p.tgl AS urut_posisi, 0 AS urut_blok, '' AS urut_kolek, CAST(NULL AS DATE) AS tgl_proses, "
    "CAST(NULL AS DATE) AS posisi_tgl, CAST(NULL AS DATE) AS tgl_th_ini, CONCAT('Posisi ', DATE_FORMAT(p.tgl, '%M %Y')) AS jenis_penggunaan, "
    "NULL AS kolek, 0 AS baki_debet, 0 AS kolek1, 0 AS kolek2, 0 AS kolek3, 0 AS kolek4, 0 AS kolek5, 0 AS pembayaran, 0 AS total "
    "FROM {DbName}.list_pdm_ckpn p WHERE p.tgl_proses = :tgl2 AND p.jenis_penggunaan = :sandi_jenis_penggunaan_apolo "
    "UNION ALL SELECT p.tgl, 1, p.kolek, p.tgl_proses, p.tgl, p.tgl_th_ini, p.jenis_penggunaan, p.kolek, p.baki_debet, "
    "p.baki_debet_th_ini_1, p.baki_debet_th_ini_2, p.baki_debet_th_ini_3, p.baki_debet_th_ini_4, p.baki_debet_th_ini_5, "
    "p.total_pembayaran_th_ini_kolek, p.baki_debet "
    "FROM {DbName}.list_pdm_ckpn p WHERE p.tgl_proses = :tgl2 AND p.jenis_penggunaan = :sandi_jenis_penggunaan_apolo "
    "UNION ALL SELECT d.tgl, 2, '', MIN(p.tgl_proses), MIN(p.tgl), MIN(p.tgl_th_ini), 'Total', '', SUM(p.baki_debet), "
    "SUM(p.baki_debet_th_ini_1), SUM(p.baki_debet_th_ini_2), SUM(p.baki_debet_th_ini_3), SUM(p.baki_debet_th_ini_4), "
    "SUM(p.baki_debet_th_ini_5), SUM(p.total_pembayaran_th_ini_kolek), SUM(p.baki_debet) "
    "FROM (SELECT DISTINCT tgl FROM {DbName}.list_pdm_ckpn WHERE tgl_proses = :tgl2) d "
    "LEFT JOIN {DbName}.list_pdm_ckpn p ON p.tgl_proses = :tgl2 AND p.tgl = d.tgl AND p.jenis_penggunaan = :sandi_jenis_penggunaan_apolo "
    "GROUP BY d.tgl "
    "UNION ALL SELECT p.tgl, 3, p.kolek, p.tgl_proses, p.tgl, p.tgl_th_ini, p.jenis_penggunaan, p.kolek, p.baki_debet, "
    "p.rasio_th_ini_1, p.rasio_th_ini_2, p.rasio_th_ini_3, p.rasio_th_ini_4, p.rasio_th_ini_5, "
    "p.rasio_pembayaran_th_ini_kolek, p.rasio_total_kolek "
    "FROM {DbName}.list_pdm_ckpn p WHERE p.tgl_proses = :tgl2 AND p.jenis_penggunaan = :sandi_jenis_penggunaan_apolo"
    ") x ORDER BY x.urut_posisi, x.urut_blok, x.urut_kolek");

// The recovery model: per data date (ascending) each account row of the
// chosen code ("*": of every code) as its "Saldo" and "Recovery" rows, by
// account, then the date's "Combine" row of the summary; last the "Total
// Combine" row over every data date of the summary, its rate the recovered
// sum over the balance sum (empty when the balances add up to 0). Each
// account row is listed once, however many codes its account has.
const QString kRecoverySheet = QStringLiteral(
    "SELECT x.tgl_proses, x.tgl_data, CAST(x.no_rekening AS CHAR(25)) AS no_rekening, "
    "CAST(x.jenis_penggunaan AS CHAR(50)) AS jenis_penggunaan, CAST(x.tahun_hapus_buku AS CHAR(8)) AS tahun_hapus_buku, "
    "CAST(x.balance_hapus_buku AS DECIMAL(22,2)) AS balance_hapus_buku, CAST(x.tahun_1 AS DECIMAL(22,2)) AS tahun_1, "
    "CAST(x.tahun_2 AS DECIMAL(22,2)) AS tahun_2, CAST(x.tahun_3 AS DECIMAL(22,2)) AS tahun_3, CAST(x.tahun_4 AS DECIMAL(22,2)) AS tahun_4, "
    "CAST(x.tahun_5 AS DECIMAL(22,2)) AS tahun_5, CAST(x.tahun_6 AS DECIMAL(22,2)) AS tahun_6, "
    "CAST(x.suku_bunga_efektif AS DECIMAL(6,2)) AS suku_bunga_efektif, CAST(x.npv_recovery AS DECIMAL(22,2)) AS npv_recovery, "
    "CAST(x.jml_recovery AS DECIMAL(22,2)) AS jml_recovery, CAST(x.rate_recovery AS DECIMAL(6,2)) AS rate_recovery FROM ("
    "SELECT l.tgl_data AS urut_tgl, 0 AS urut_blok, l.no_rekening AS urut_rek, l.jenis_penggunaan AS urut_kode, 0 AS urut_baris, "
    "l.tgl_proses, l.tgl_data, l.no_rekening, l.jenis_penggunaan, 'Saldo' AS tahun_hapus_buku, l.saldo_debius AS balance_hapus_buku, "
    "l.saldo_debius AS tahun_1, l.saldo_debius_th1 AS tahun_2, l.saldo_debius_th2 AS tahun_3, l.saldo_debius_th3 AS tahun_4, "
    "l.saldo_debius_th4 AS tahun_5, l.saldo_debius_th5 AS tahun_6, NULL AS suku_bunga_efektif, NULL AS npv_recovery, "
    "NULL AS jml_recovery, NULL AS rate_recovery "
    "FROM {DbName}.list_lgder_ckpn l WHERE l.tgl_proses = :tgl2 "
    "AND (:sandi_jenis_penggunaan_apolo = '*' OR l.jenis_penggunaan = :sandi_jenis_penggunaan_apolo) "
    "UNION ALL SELECT l.tgl_data, 0, l.no_rekening, l.jenis_penggunaan, 1, l.tgl_proses, l.tgl_data, l.no_rekening, l.jenis_penggunaan, "
    "'Recovery', NULL, l.pembayaran, l.pembayaran_th1, l.pembayaran_th2, l.pembayaran_th3, l.pembayaran_th4, l.pembayaran_th5, "
    "l.suku_bunga, l.npv_pembayaran, l.jml_pembayaran, l.rate_pembayaran "
    "FROM {DbName}.list_lgder_ckpn l WHERE l.tgl_proses = :tgl2 "
    "AND (:sandi_jenis_penggunaan_apolo = '*' OR l.jenis_penggunaan = :sandi_jenis_penggunaan_apolo) "
    "UNION ALL SELECT s.tgl_data, 1, '', '', 0, s.tgl_proses, s.tgl_data, 'Combine', s.jenis_penggunaan, NULL, s.total_saldo_debius, "
    "s.total_pembayaran, s.total_pembayaran_th1, s.total_pembayaran_th2, s.total_pembayaran_th3, s.total_pembayaran_th4, "
    "s.total_pembayaran_th5, s.suku_bunga, s.total_npv_pembayaran, s.total_jml_pembayaran, s.total_rate_pembayaran "
    "FROM {DbName}.list_summary_lgder_ckpn s WHERE s.tgl_proses = :tgl2 AND s.jenis_penggunaan = :sandi_jenis_penggunaan_apolo "
    "AND s.tgl_data IN (SELECT tgl_data FROM {DbName}.list_lgder_ckpn WHERE tgl_proses = :tgl2) "
    "UNION ALL SELECT DATE '9999-12-31', 2, '', '', 0, MIN(s.tgl_proses), MIN(s.tgl_data), 'Total Combine', MIN(s.jenis_penggunaan), NULL, "
    "SUM(s.total_saldo_debius), SUM(s.total_pembayaran), SUM(s.total_pembayaran_th1), SUM(s.total_pembayaran_th2), "
    "SUM(s.total_pembayaran_th3), SUM(s.total_pembayaran_th4), SUM(s.total_pembayaran_th5), SUM(s.suku_bunga), "
    "SUM(s.total_npv_pembayaran), SUM(s.total_jml_pembayaran), "
    "ROUND(SUM(s.total_jml_pembayaran) / NULLIF(SUM(s.total_saldo_debius), 0) * 100, 2) "
    "FROM {DbName}.list_summary_lgder_ckpn s WHERE s.tgl_proses = :tgl2 AND s.jenis_penggunaan = :sandi_jenis_penggunaan_apolo"
    ") x ORDER BY x.urut_tgl, x.urut_blok, x.urut_rek, x.urut_kode, x.urut_baris");

// The code is compared as it stands, so "*" finds the rows stored under "*", not those of all
// codes. The migration sheet does the same, as does the recovery sheet for its summary rows; there
// "*" opens up just the account rows to every code.
const QString kResultSheet = QStringLiteral(
    "SELECT tgl_proses, bulan, tahun, jenis_penggunaan, kolek, weighted_kolek, average_kolek, hasil_lgder "
    "FROM {DbName}.hasil_pdm_lgder_ckpn WHERE tgl_proses = :tgl2 AND jenis_penggunaan = :sandi_jenis_penggunaan_apolo "
    "ORDER BY tahun, bulan, kolek");

}  // namespace

const ReportDeclaration& Tfr_LaporanCKPNKolektif::Declaration()
{
    // Built once on the first call. The lambda stored in it captures nothing, so it stays usable
    // for as long as the static lives.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanCKPNKolektif");
        c.caption = QStringLiteral("Laporan CKPN Kolektif");
        c.office = zreport::OfficeShape::None;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.previousMonthEnd = true;
        c.dateCaption = QStringLiteral("Tanggal Proses");
        c.outputs = Output::SimpleExport;
        // The model of the date must have positions, then data dates;
        // either missing, nothing is written.
        ReportStep positions;
        // The two counts look at the process date alone, without the use code. A date that holds
        // rows for another code therefore passes, which suits the migration sheet, since it gives
        // total rows for every position of the date.
        positions.name = QStringLiteral("posisi");
        positions.sql = QStringLiteral("SELECT COUNT(DISTINCT tgl) FROM {DbName}.list_pdm_ckpn WHERE tgl_proses = :tgl2");
        positions.refusal = QStringLiteral("Maaf, Tidak ada data !");
        ReportStep dataDates;
        dataDates.name = QStringLiteral("tgl_data");
        dataDates.sql = QStringLiteral("SELECT COUNT(DISTINCT tgl_data) FROM {DbName}.list_lgder_ckpn WHERE tgl_proses = :tgl2");
        dataDates.refusal = positions.refusal;
        // Steps made here carry no refusal text; the two counting steps are the ones that do.
        const auto sheet = [](const char* name, const QString& sql) {
            ReportStep s;
            s.name = QString::fromLatin1(name);
            s.sql = sql;
            return s;
        };
        // The counts stand first so that their refusals come before the three larger statements.
        // "main" supplies the rows of the first sheet.
        d.steps = {positions, dataDates, sheet("main", kResultSheet), sheet("pdm", kMigrationSheet), sheet("lgder", kRecoverySheet)};
        // The order matters: bt_exportClick names the additional sheets by position, "Model PDM"
        // for the first and "MODEL LGDER" for the second. Swapping the entries would put the names
        // on the wrong sheets.
        d.sheetSteps = {QStringLiteral("pdm"), QStringLiteral("lgder")};
        // The use code typed is looked up again (the field may not have
        // been left), then read as the print starts.
        d.screenCheck = [](Tfr_DeclaredReport& screen) {
            // The cast is valid because the constructor of Tfr_LaporanCKPNKolektif is what passes
            // this declaration to the base. Giving the declaration to another screen class would
            // make it undefined behaviour.
            return static_cast<Tfr_LaporanCKPNKolektif&>(screen).sandi_jenis_penggunaan_apoloExit();
        };
        // One name serves three places: the object name set in the constructor, this entry and the
        // :sandi_jenis_penggunaan_apolo placeholder of the sheet statements. Rename them together.
        d.givenTexts = {QStringLiteral("sandi_jenis_penggunaan_apolo")};
        return d;
    }();
    return d;
}

// The base constructor runs first and has to, because the body uses its filter grid and its export
// button. The widgets created here have the screen as parent, which deletes them.
Tfr_LaporanCKPNKolektif::Tfr_LaporanCKPNKolektif(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    sandi_jenis_penggunaan_apolo = new QLineEdit(this);
    sandi_jenis_penggunaan_apolo->setObjectName(QStringLiteral("sandi_jenis_penggunaan_apolo"));
    sandi_jenis_penggunaan_apolo->setToolTip(QStringLiteral("Sandi Jenis Penggunaan"));
    // Typed codes are put in upper case before they are looked up or compared.
    ForceLetterCase(sandi_jenis_penggunaan_apolo, LetterCase::Upper);
    setTag(sandi_jenis_penggunaan_apolo, 1);
    MarkRequired(sandi_jenis_penggunaan_apolo, true);
    nm_sandi_jenis_penggunaan_apolo = new QLineEdit(this);
    nm_sandi_jenis_penggunaan_apolo->setObjectName(QStringLiteral("nm_sandi_jenis_penggunaan_apolo"));
    // The name is output: it is filled by the start values, the check or the picker, never typed.
    nm_sandi_jenis_penggunaan_apolo->setReadOnly(true);
    bt_sandi_jenis_penggunaan_apolo = new QPushButton(QStringLiteral("..."), this);
    bt_sandi_jenis_penggunaan_apolo->setObjectName(QStringLiteral("bt_sandi_jenis_penggunaan_apolo"));
    auto* box = new QHBoxLayout;
    box->addWidget(sandi_jenis_penggunaan_apolo);
    box->addWidget(bt_sandi_jenis_penggunaan_apolo);
    box->addWidget(nm_sandi_jenis_penggunaan_apolo, 1);
    QGridLayout* g = filterGrid();
    // The row is taken once and kept, so that the label and the field box land on the same grid
    // line.
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Jenis Penggunaan"), this), row, 0);
    g->addLayout(box, row, 1);
    // Starting with "*" and its name means an export can be made without choosing a code.
    sandi_jenis_penggunaan_apolo->setText(kCkpnAllCodes);
    nm_sandi_jenis_penggunaan_apolo->setText(kCkpnAllCodesName);
    // The result is dropped here: leaving the field just shows the message or fills in the name.
    // The result matters when the declaration's screenCheck calls the same method.
    OnExit(sandi_jenis_penggunaan_apolo, [this] { sandi_jenis_penggunaan_apoloExit(); });
    connect(bt_sandi_jenis_penggunaan_apolo, &QPushButton::clicked, this,
            &Tfr_LaporanCKPNKolektif::bt_sandi_jenis_penggunaan_apoloClick);
    // The export writes the workbook of three sheets, not the frame's one.
    disconnect(bt_export, &QPushButton::clicked, nullptr, nullptr);
    // The disconnect above removes every receiver of the button's clicked signal, so this
    // connection has to come after it. In the opposite order the button would do nothing.
    connect(bt_export, &QPushButton::clicked, this, &Tfr_LaporanCKPNKolektif::bt_exportClick);
}

// Checks the code and fills in its name. It runs when the field is left and again through
// screenCheck, so it has to give the same answer when repeated.
bool Tfr_LaporanCKPNKolektif::sandi_jenis_penggunaan_apoloExit()
{
    const QString code = sandi_jenis_penggunaan_apolo->text().trimmed();
    // An empty field passes without a lookup or a message, so the user can leave it and go to the
    // picker.
    if (code.isEmpty())
        return true;
    // "*" is answered here without a query, with the fixed name for all codes.
    if (code == kCkpnAllCodes) {
        nm_sandi_jenis_penggunaan_apolo->setText(kCkpnAllCodesName);
        return true;
    }
    // GetSQLValue returns text, so the count is compared with "0" as a string. A code that exists
    // but is not selectable counts as 0 and is turned down like an unknown one. QuotedStr makes
    // the typed text an SQL literal.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE selectable = 1 AND sandi = %3").arg(DbApolo, kUseCodeTable, QuotedStr(code)))
        == u"0") {
        // The tooltip doubles as the field's name in the message, so changing the tooltip changes
        // the message too.
        ShowMsg(2, sandi_jenis_penggunaan_apolo->toolTip() + QStringLiteral(" tersebut tidak ada"));
        // The check can also be called while the screen is hidden or the field disabled, when
        // moving the focus there would make no sense.
        if (isVisible() && sandi_jenis_penggunaan_apolo->isEnabled())
            sandi_jenis_penggunaan_apolo->setFocus();
        return false;
    }
    // The count proved that there is at least one row, not exactly one; LIMIT 1 keeps the answer
    // to a single name.
    nm_sandi_jenis_penggunaan_apolo->setText(
        GetSQLValue(QStringLiteral("SELECT jenis_penggunaan FROM %1.%2 WHERE sandi = %3 LIMIT 1").arg(DbApolo, kUseCodeTable, QuotedStr(code))));
    return true;
}

// Lets the user pick a code and copies it with its name into the two fields. The picker lives on
// the stack, so its result has to be read before the method returns.
void Tfr_LaporanCKPNKolektif::bt_sandi_jenis_penggunaan_apoloClick()
{
    Tfr_MasterRefAPOLO picker(this);
    // The table, the macros and the filter are set before FormCreate, and the dialog is shown
    // after it. The column given as FIELD2 is read back below under the name keterangan.
    picker.nm_table->setText(DbApolo + u'.' + kUseCodeTable);
    picker.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`jenis_penggunaan`"));
    picker.MyQMasterReferensi.setMacro(QStringLiteral("UNION"), ApoloConsolidatedRow());
    picker.filter2->setText(kUseCodeChoice);
    picker.FormCreate();
    ExecModal(picker);
    // A tag of 2 marks a choice. With any other tag, or with no row, both fields keep what they
    // held.
    if (picker.Tag() != 2 || picker.MyQMasterReferensi.isEmpty())
        return;
    sandi_jenis_penggunaan_apolo->setText(picker.MyQMasterReferensi.text(QStringLiteral("sandi")).trimmed());
    nm_sandi_jenis_penggunaan_apolo->setText(picker.MyQMasterReferensi.text(QStringLiteral("keterangan")));
}

// Control passes through the frame's beforePrint and gatherRun, then the file dialog, then the
// writer. Each stage can end the export, and nothing is written before the last one.
void Tfr_LaporanCKPNKolektif::bt_exportClick()
{
    // A click while a run is going on is ignored.
    if (running())
        return;
    // Cleared before the run, so after a refused or failed run lastSheets() is empty and does not
    // show the export before it.
    lastSheets_.clear();
    // Stays empty when beforePrint refuses, and also when gatherRun brings nothing back; the test
    // below handles both alike.
    std::optional<ReportRun> run;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bt_export->setEnabled(false);
        if (beforePrint(Output::SimpleExport))
            run = gatherRun(Output::SimpleExport);
        // The button and the cursor are restored before the file dialog opens, and on the refused
        // path as well.
        bt_export->setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    if (!run)
        return;
    // The sheets are stored before the file name is asked for, so they remain available through
    // lastSheets() even if the user cancels the dialog.
    lastSheets_ = {{QStringLiteral("Hasil CKPN Kolektif"), run->rows}};
    const QStringList sheetNames{QStringLiteral("Model PDM"), QStringLiteral("MODEL LGDER")};
    // The loop stops at the shorter of the two lists, so a missing sheet is skipped and a surplus
    // one has no name to take.
    for (int i = 0; i < run->moreSheets.size() && i < sheetNames.size(); ++i)
        lastSheets_.push_back({sheetNames[i], run->moreSheets[i].first});
    const QStringList title = zreport::loan::CkpnWorkbookTitle(sandi_jenis_penggunaan_apolo->text().trimmed(),
                                                                nm_sandi_jenis_penggunaan_apolo->text(), LongDateId(tgl2->date()));
    // The proposed name is built from SystemDate, while the heading carries the process date from
    // tgl2. The folder is the user's documents folder.
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(zreport::loan::CkpnWorkbookFileName(SystemDate));
    // Filled in by the dialog and handed on to the writer together with the file name.
    bool xml = false;
    const QString file = AskSheetFileName(this, proposed, QStringLiteral("Excel Files (*.xls);;Microsoft Excel Workbook (*.xlsx)"), &xml);
    // An empty name means that no file was chosen, and nothing is written.
    if (file.isEmpty())
        return;
    // The caption has no "-": the heading is the whole of it.
    const QStringList header = QStringList{CompanyName, Config().caption} + title;
    // All three sheets get the same heading lines: company, caption, then the title lines.
    QVector<zsheet::SheetExport> sheets;
    for (const auto& [name, rows] : lastSheets_)
        sheets.push_back({name, header, rows, true});
    WriteSheetExport(file, sheets, xml);
}
