/*
 * Moves loans between two lists of the ABSS programme by changing their state: 0 to 3 when they
 * are selected, 3 to 2 when they are sent. mode_ decides which pair of states the lists show, what
 * the ">>" button does and which state the text export writes. Each action asks first, runs its
 * script through the save helpers and ends in RefreshLists, which rereads both lists and zeroes
 * the chosen total. setMode must run before the form shows, because it only sets the conditions
 * and FormShow is what first opens the lists.
 */
#include "partner/Pemilihan_Kredit_ABSS.h"

#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/AbssStore.h"
#include "partner/AbssWidgets.h"
#include "partner/RejectKolektifABSS.h"
#include "partner/rules/AbssRules.h"
#include "platform/grid/DataGrid.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SheetExport.h"

#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace rules = partner::rules;

namespace {

// Serves both as the widget's object name and as the form name given to each SaveScriptWithRetry
// call on this screen, in selection and in sending mode alike.
const QString kAbssSelectionForm = QStringLiteral("fr_pemilihan_kredit_ABSS");

}  // namespace

// FormCreate writes into kode_kantor, so buildControls has to come first. Called from a
// constructor, the virtual FormCreate resolves to this class's own version; an override in a
// derived class would not run here.
Tfr_pemilihan_kredit_ABSS::Tfr_pemilihan_kredit_ABSS(QWidget* parent)
    : Tfr_template(parent), MyQDataVXR(MainConnection()), MyQDataBSS(MainConnection()), MyQDataDetailBSS(MainConnection())
{
    setObjectName(kAbssSelectionForm);
    setWindowTitle(QStringLiteral("Pemilihan Kredit ABSS"));
    buildControls();
    FormCreate();
}

// Builds the widgets, gives both list queries their text and macros, and connects the signals
// last, once everything they refer to exists. No query is opened here. The starting conditions are
// those of selection mode, matching the initial value 3 of mode_.
void Tfr_pemilihan_kredit_ABSS::buildControls()
{
    kode_kantor = new QLineEdit(this);
    kode_kantor->setObjectName(QStringLiteral("kode_kantor"));
    kode_kantor->setMaximumWidth(80);
    bt_kode_kantor = ScreenButton(this, "bt_kode_kantor", QStringLiteral("..."));
    nm_kantor = new QLineEdit(this);
    nm_kantor->setObjectName(QStringLiteral("nm_kantor"));
    nm_kantor->setReadOnly(true);
    auto* office = new QHBoxLayout;
    office->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    office->addWidget(kode_kantor);
    office->addWidget(bt_kode_kantor);
    office->addWidget(nm_kantor, 1);

    // The condition is split over two macros so that each part changes alone: WHERE carries the
    // office and WHERE2 the loan state. WHERE must hold a complete clause even without an office,
    // hence "WHERE 0=0", because WHERE2 starts with AND.
    MyQDataVXR.setSql(QStringLiteral("SELECT * FROM %1.view_pemilihan_kredit_ABSS kr &WHERE &WHERE2 &HAVING &ORDER &LIMIT").arg(DbName));
    MyQDataVXR.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    MyQDataVXR.setMacro(QStringLiteral("WHERE2"), QStringLiteral("AND kr.ABSS =\"0\""));
    for (const char* empty : {"HAVING", "ORDER", "LIMIT"})
        MyQDataVXR.setMacro(QString::fromLatin1(empty), QString());
    MyQDataBSS.setSql(partner::AbssLoanListSql(QString()));
    // Here the WHERE macro starts with AND, unlike the macro of the same name in MyQDataVXR, so it
    // continues a condition already in the list's own SQL. The two texts cannot be exchanged.
    MyQDataBSS.setMacro(QStringLiteral("WHERE"), QStringLiteral("AND kr.ABSS =\"3\""));
    GBVXR = new QGroupBox(QStringLiteral("Data VXR"), this);
    GBVXR->setObjectName(QStringLiteral("GBVXR"));
    DBGridEh1 = partner::AbssBankLoanGrid(GBVXR, &MyQDataVXR, QStringLiteral("baki_debet"));
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setMultiSelect(true);
    lbl_total_terpilih = new QLabel(GBVXR);
    lbl_total_terpilih->setObjectName(QStringLiteral("lbl_total_terpilih"));
    lbl_total_vxr = new QLabel(GBVXR);
    lbl_total_vxr->setObjectName(QStringLiteral("lbl_total_vxr"));
    auto* left = new QVBoxLayout(GBVXR);
    left->addWidget(DBGridEh1, 1);
    auto* leftFooter = new QHBoxLayout;
    leftFooter->addWidget(lbl_total_terpilih, 1);
    leftFooter->addWidget(lbl_total_vxr, 1);
    left->addLayout(leftFooter);

    GBBSS = new QGroupBox(QStringLiteral("Data Pemilihan"), this);
    GBBSS->setObjectName(QStringLiteral("GBBSS"));
    DBGridEh2 = partner::AbssLoanGrid(GBBSS, &MyQDataBSS);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setMultiSelect(true);
    // The schedule grid is handed DBGridEh2 as well as its own query, so the loan grid has to be
    // built before it.
    DBGridEh3 = partner::AbssScheduleGrid(GBBSS, &MyQDataDetailBSS, DBGridEh2);
    DBGridEh3->setObjectName(QStringLiteral("DBGridEh3"));
    lbl_total_bss = new QLabel(GBBSS);
    lbl_total_bss->setObjectName(QStringLiteral("lbl_total_bss"));
    auto* right = new QVBoxLayout(GBBSS);
    right->addWidget(DBGridEh2, 3);
    right->addWidget(lbl_total_bss);
    right->addWidget(DBGridEh3, 2);

    btn_pindah = ScreenButton(this, "btn_pindah", QStringLiteral(">>"));
    btn_pindah->setToolTip(QStringLiteral("Pindahkan"));
    btn_hapus_select = ScreenButton(this, "btn_hapus_select", QStringLiteral("<<"));
    auto* centre = new QVBoxLayout;
    centre->addStretch(1);
    centre->addWidget(btn_pindah);
    centre->addWidget(btn_hapus_select);
    centre->addStretch(1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(GBVXR, 1);
    lists->addLayout(centre);
    lists->addWidget(GBBSS, 1);

    bt_Export_Data = ScreenButton(this, "bt_Export_Data", QStringLiteral("Export Data"));
    bt_RejectKolektif = ScreenButton(this, "bt_RejectKolektif", QStringLiteral("Reject Kolektif"));
    btn_Export = ScreenButton(this, "btn_Export", QStringLiteral("Export All"));
    // The button stays hidden, yet its slot is in use: the "Export to .text" menu entry reaches
    // btn_ExportClick through to_textClick.
    btn_Export->hide();
    exportMenu = new QMenu(this);
    to_text = exportMenu->addAction(QStringLiteral("Export to .text"));
    to_text->setObjectName(QStringLiteral("to_text"));
    to_xls = exportMenu->addAction(QStringLiteral("Export to .xls"));
    to_xls->setObjectName(QStringLiteral("to_xls"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(bt_Export_Data);
    bottom->addWidget(bt_RejectKolektif);
    bottom->addWidget(btn_Export);
    bottom->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(office);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(1200, 700);

    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_pemilihan_kredit_ABSS::bt_kode_kantorClick);
    connect(btn_pindah, &QPushButton::clicked, this, &Tfr_pemilihan_kredit_ABSS::btn_pindahClick);
    connect(btn_hapus_select, &QPushButton::clicked, this, &Tfr_pemilihan_kredit_ABSS::btn_hapus_selectClick);
    connect(bt_Export_Data, &QPushButton::clicked, this, [this] { exportMenu->popup(QCursor::pos()); });
    connect(to_text, &QAction::triggered, this, &Tfr_pemilihan_kredit_ABSS::to_textClick);
    connect(btn_Export, &QPushButton::clicked, this, &Tfr_pemilihan_kredit_ABSS::btn_ExportClick);
    connect(to_xls, &QAction::triggered, this, &Tfr_pemilihan_kredit_ABSS::to_xlsClick);
    connect(bt_RejectKolektif, &QPushButton::clicked, this, &Tfr_pemilihan_kredit_ABSS::bt_RejectKolektifClick);
    // Keeps the total of the chosen rows in step with the selection. It also fires when
    // RefreshLists clears a selection, so the slot must cope with an empty set of rows.
    connect(DBGridEh1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tfr_pemilihan_kredit_ABSS::DBGridEh1SelectedRowsItemChanged);
}

// Fills in the login office and its name only. The lists stay closed until FormShow, which leaves
// setMode time to change their conditions without a query having run for the wrong mode.
void Tfr_pemilihan_kredit_ABSS::FormCreate()
{
    Tfr_template::FormCreate();
    kode_kantor->setText(LoginKodeKantor);
    kode_kantorExit();
}

// Pass 2 or 3 only. Any other value would get the selection titles and conditions here, while
// btn_pindahClick treats whatever is not 3 as sending. The new conditions take effect at the next
// RefreshLists, since nothing is reopened here.
void Tfr_pemilihan_kredit_ABSS::setMode(int mode)
{
    mode_ = mode;
    if (mode == 2) {
        setWindowTitle(QStringLiteral("Pengiriman Kredit ABSS"));
        MyQDataVXR.setMacro(QStringLiteral("WHERE2"), QStringLiteral("AND kr.ABSS =\"3\""));
        // The states shift by one step: what selection shows on the right (3) is the left list of
        // sending, and the right list then holds state 2.
        MyQDataBSS.setMacro(QStringLiteral("WHERE"), QStringLiteral("AND kr.ABSS =\"2\""));
        GBVXR->setTitle(QStringLiteral("Data Pemilihan"));
        GBBSS->setTitle(QStringLiteral("Data Pengiriman"));
        // Sending takes every selected loan: no row is chosen on the left.
        DBGridEh1->setMultiSelect(false);
    } else {
        setWindowTitle(QStringLiteral("Pemilihan Kredit ABSS"));
        MyQDataVXR.setMacro(QStringLiteral("WHERE2"), QStringLiteral("AND kr.ABSS =\"0\""));
        MyQDataBSS.setMacro(QStringLiteral("WHERE"), QStringLiteral("AND kr.ABSS =\"3\""));
        GBVXR->setTitle(QStringLiteral("Data VXR"));
        GBBSS->setTitle(QStringLiteral("Data Pemilihan"));
        DBGridEh1->setMultiSelect(true);
    }
}

// The list first shows the login office's loans.
void Tfr_pemilihan_kredit_ABSS::FormShow() { setOfficeCondition(LoginKodeKantor); }

// Narrows the left list to one office and reloads. "*" and an empty code both mean every office.
// With "001" the clause becomes WHERE kr.kode_kantor = the quoted 001, and WHERE2 adds the state.
// The right list has no office condition, so it shows the loans of its state for all offices.
void Tfr_pemilihan_kredit_ABSS::setOfficeCondition(const QString& office)
{
    MyQDataVXR.setMacro(QStringLiteral("WHERE"), office == u"*" || office.isEmpty()
                                                     ? QStringLiteral("WHERE 0=0")
                                                     : QStringLiteral("WHERE kr.kode_kantor =") + QuotedStr(office));
    RefreshLists();
}

// Rereads both lists after a change of condition or data. The queries are closed first so that
// open runs them again with the current macros. An open that fails shows its reason and the rest
// still runs, so one broken list does not keep the other from loading.
void Tfr_pemilihan_kredit_ABSS::RefreshLists()
{
    MyQDataVXR.close();
    MyQDataBSS.close();
    MyQDataDetailBSS.close();
    if (!MyQDataVXR.open())
        ShowMsg(2, MyQDataVXR.errorText());
    if (!MyQDataBSS.open())
        ShowMsg(2, MyQDataBSS.errorText());
    // Selected rows are row numbers of the previous result. Left standing, they would point at
    // different loans in the new one.
    DBGridEh1->clearSelection();
    DBGridEh2->clearSelection();
    batchTotal_ = Amount();
    updateFooters();
}

// Writes the three totals from batchTotal_ and the open queries, so call it after those have
// changed. The chosen total appears in selection mode only, since no row is chosen on the left
// when sending.
void Tfr_pemilihan_kredit_ABSS::updateFooters()
{
    if (mode_ == 3) {
        lbl_total_terpilih->setText(QStringLiteral("Total Baki Debet Terpilih : ") + batchTotal_.toDisplay(0));
    } else {
        lbl_total_terpilih->clear();
    }
    lbl_total_vxr->setText(QStringLiteral("Total Baki Debet : ")
                           + partner::AbssSumAll(MyQDataVXR, QStringLiteral("baki_debet")).toDisplay(2));
    lbl_total_bss->setText(QStringLiteral("Pokok Saldo Akhir : ")
                           + partner::AbssSumAll(MyQDataBSS, QStringLiteral("principaltotal")).toDisplay(2));
}

// Looks up the name only. A code typed by hand does not filter the list until the picker button is
// used.
void Tfr_pemilihan_kredit_ABSS::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

// Lets the user pick an office, then filters the left list by it. "*" stands for all offices
// together and gets its own caption in place of an office name.
void Tfr_pemilihan_kredit_ABSS::bt_kode_kantorClick()
{
    const QString before = kode_kantor->text();
    PickTransactionOffice(this, kode_kantor, nm_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    if (kode_kantor->text() == u"*")
        nm_kantor->setText(QStringLiteral("Konsolidasi"));
    // The reload is skipped only when the field was empty and still is. With "001" in the field,
    // leaving it unchanged still reloads, which also applies a code that was typed rather than
    // picked.
    if (kode_kantor->text() != before || !before.isEmpty())
        setOfficeCondition(kode_kantor->text().trimmed());
}

// Sums the chosen rows for the footer while selecting; in sending mode that footer is blank, so
// there is nothing to do.
void Tfr_pemilihan_kredit_ABSS::DBGridEh1SelectedRowsItemChanged()
{
    if (mode_ != 3)
        return;
    // Rebuilt from the chosen rows each time; the selection itself sums
    // them again, so this is a display aid only.
    batchTotal_ = partner::AbssSum(MyQDataVXR, QStringLiteral("baki_debet"), DBGridEh1->selectedRows());
    updateFooters();
}

// One button serves both modes: in selection it moves the chosen rows, in sending it moves every
// loan in state 3.
void Tfr_pemilihan_kredit_ABSS::btn_pindahClick()
{
    if (mode_ == 3)
        selectLoans();
    else
        sendLoans();
}

// Moves the chosen loans from state 0 into a new selection run. The order matters: required
// fields, two questions, account numbers, batch name and run row, then the loans. Nothing is
// written before both questions are answered with yes.
void Tfr_pemilihan_kredit_ABSS::selectLoans()
{
    // Zeroed before the first check, so that a refusal over a required field does not leave the
    // total of an earlier action behind.
    batchTotal_ = Amount();
    if (!CheckRequiredFields())
        return;
    const QList<int> rows = DBGridEh1->selectedRows();
    batchTotal_ = partner::AbssSum(MyQDataVXR, QStringLiteral("baki_debet"), rows);
    if (!ShowMsg(3, QStringLiteral("Apakah anda sudah yakin memilih datanya\r\nJumlah Rekening : %1\r\nTotal Baki Debet : %2 ?")
                        .arg(rows.size())
                        .arg(batchTotal_.toDisplay(0))))
        return;
    // The empty selection is tested after the question, so the user is asked even with no row
    // chosen; the first question then reports 0 accounts. Either way out drops the selection and
    // writes nothing.
    if (!ShowMsg(3, QStringLiteral("Jalankan proses Pemilihan rekening ?")) || rows.isEmpty()) {
        DBGridEh1->clearSelection();
        return;
    }
    // From here on the work goes by account number. Row numbers hold only for the result now open,
    // while account numbers stay valid whatever happens to the list.
    QStringList accounts;
    const int column = MyQDataVXR.fieldIndex(QStringLiteral("no_rekening"));
    for (int r : rows)
        accounts << MyQDataVXR.value(r, column).toString();
    qint64 run = 0;
    try {
        batchName_ = partner::NextAbssBatchName();
        run = partner::InsertAbssSelectionRun(SystemDate);
    } catch (const zdb::DbError& e) {
        // Without its own run row the loans would have nowhere to belong.
        ShowMsg(2, e.message());
        DBGridEh1->clearSelection();
        return;
    }
    // Every loan goes in or stays out on its own: a batch leaves out the
    // loans its guard refuses and goes on; the loans of a batch that failed
    // whole are saved one at a time, each with its own question.
    QList<partner::AbssRefusal> refused;
    // The callback saves a single account under the same run number, which it captures by value.
    // An error raised here is shown without returning: some loans may already be in, so the lists
    // must still be reread.
    try {
        refused = partner::SelectAbssLoans(accounts, run, [run](const QString& account) {
            SaveOptions options;
            options.question = SaveQuestion::SimpanRek(account);
            options.errorFirst = true;
            SaveScriptWithRetry(partner::AbssSelectionScript(account, run), kAbssSelectionForm, options);
        });
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The refusals are gathered into one message, one reason a line, so that a large selection
    // does not bring up a box for each loan.
    if (!refused.isEmpty()) {
        QStringList reasons;
        for (const partner::AbssRefusal& r : refused)
            reasons << r.reason;
        ShowMsg(2, reasons.join(QStringLiteral("\r\n")));
    }
    RefreshLists();
}

// Sends the loans in state 3 to state 2 with one script. The loans come from the store by state
// and not from the grid, so the office chosen for the left list does not limit what is sent.
void Tfr_pemilihan_kredit_ABSS::sendLoans()
{
    if (!ShowMsg(3, QStringLiteral("Jalankan proses untuk Pengiriman rekening ?")))
        return;
    QStringList scheduled;
    QString first;
    try {
        // A parameter that does not read as yyyy-MM-dd gives an invalid date. The test in the loop
        // then fails for each loan and the list of scheduled loans stays empty.
        const QDate uat = QDate::fromString(
            GetParam(QStringLiteral("TANGGAL_UAT_BSS"), QStringLiteral("2026-01-26")).trimmed(), QStringLiteral("yyyy-MM-dd"));
        for (const partner::AbssSentLoan& l : partner::AbssLoansInState(3)) {
            // The save question names a single loan, although the script covers them all; the
            // first refno that is not empty stands for the rest.
            if (first.isEmpty())
                first = l.refno;
            // The comparison is strict: a loan disbursed on the parameter's own day is not listed,
            // one disbursed the day after is. A loan without a valid disbursement date is left off
            // the list too.
            if (l.disbursedate.isValid() && uat.isValid() && l.disbursedate > uat)
                scheduled << l.no_rekening;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(first);
    options.errorFirst = true;
    SaveScriptWithRetry(partner::AbssSendingScript(scheduled), kAbssSelectionForm, options);
    RefreshLists();
}

// Sends the chosen loans of the right list back, each with its own script and its own question. As
// in selectLoans, an empty selection is noticed only after the second question.
void Tfr_pemilihan_kredit_ABSS::btn_hapus_selectClick()
{
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin Mengembalikan data ini ?")))
        return;
    const QList<int> rows = DBGridEh2->selectedRows();
    if (!ShowMsg(3, QStringLiteral("Jalankan proses Mengembalikan rekening ?")) || rows.isEmpty()) {
        DBGridEh2->clearSelection();
        return;
    }
    // All refnos are read before the first save, so the loop does not depend on the query or the
    // selection while the save dialogs are open.
    QStringList refnos;
    const int column = MyQDataBSS.fieldIndex(QStringLiteral("refno"));
    for (int r : rows)
        refnos << MyQDataBSS.value(r, column).toString();
    // The outcome of a save does not steer the loop: after a loan that was not returned, the next
    // one is still tried. The refresh afterwards shows which loans really moved.
    for (const QString& refno : refnos) {
        SaveOptions options;
        options.question = SaveQuestion::SimpanRek(refno);
        options.errorFirst = true;
        SaveScriptWithRetry(partner::AbssReturnScript(refno), kAbssSelectionForm, options);
    }
    RefreshLists();
}

void Tfr_pemilihan_kredit_ABSS::to_textClick() { btn_ExportClick(); }

// Writes the loan-sale files for the state equal to mode_, 3 when selecting and 2 when sending.
// The sequence is total, question, batch name, files and, in sending mode only, the batch stamp.
void Tfr_pemilihan_kredit_ABSS::btn_ExportClick()
{
    const int state = mode_;
    try {
        // Counts only loans whose master row is absent or carries no batch yet. With no such loan
        // SUM gives NULL, and a value that does not parse as an amount becomes zero, so the
        // question still shows a figure.
        batchTotal_ = Amount::parse(GetSQLValue(QStringLiteral("SELECT SUM(IFNULL(principaltotal, 0)) AS hasil FROM %1.abss_loan kr "
                                                               "LEFT JOIN %1.abss_master am ON am.id_abss = kr.id_abss "
                                                               "WHERE kr.abss = %2 AND kr.objectvalue > 0 AND (am.batch IS NULL OR am.batch = '')")
                                                    .arg(DbName, QString::number(state))))
                          .value_or(Amount());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Apakah anda sudah yakin akan mengexport data\r\nTotal Baki Debet : %1 ?").arg(batchTotal_.toDisplay(0))))
        return;
    const QString folder = partner::AbssSaleFolder(SystemDate);
    try {
        // The name is needed before the files are written, because they are written under it and
        // the stamp below must use the same one.
        batchName_ = partner::NextAbssBatchName();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    QString error;
    if (!partner::WriteAbssSaleFiles(folder, batchName_, state, &error)) {
        ShowMsg(2, error);
        return;
    }
    // Set only after the files were written, so LastExportFolder keeps the folder of the last
    // successful write when a later one fails.
    exportFolder_ = folder;
    // Stamping comes after the files, so a failed write leaves the loans without a batch and they
    // still count in the next export. A selection export stamps nothing and can be repeated over
    // the same loans.
    if (mode_ == 2) {
        SaveOptions options;
        options.question = SaveQuestion::SimpanRek(MyQDataBSS.isEmpty() ? batchName_ : MyQDataBSS.text(QStringLiteral("refno")));
        options.errorFirst = true;
        // If the stamp does not go through, the files are already on disk. The lists are reread
        // and the success message is left out.
        if (!SaveScriptWithRetry(partner::AbssStampScript(batchName_), kAbssSelectionForm, options)) {
            RefreshLists();
            return;
        }
    }
    RefreshLists();
    ShowMsg(1, QStringLiteral("Proses Export Berhasil"));
}

void Tfr_pemilihan_kredit_ABSS::to_xlsClick() { export_xls_abss(); }

// Builds a workbook of five sheets, each for the loans in state 3 whichever mode the screen is in.
// It changes no loan, so the lists are not refreshed afterwards.
void Tfr_pemilihan_kredit_ABSS::export_xls_abss()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    // The session variables are set in the same text as the select, so they are in place when the
    // view is read. A loan normally needs a balance of at least 1; type_kredit 500 is also taken
    // at balance 0 while not yet due. So a loan of type 500 with balance 0 due tomorrow is listed,
    // and one of another type with balance 0 is not.
    const QString nominatif =
        QStringLiteral(" SELECT CURDATE() INTO @pv_tgl_akhir;  SELECT CURDATE() INTO @pv_per_tgl;  SELECT vrk.* FROM %1.view_report_kre_nominatif vrk "
                       "INNER JOIN %1.kredit kr ON kr.no_rekening = vrk.no_rekening "
                       "WHERE vrk.verifikasi = 1 AND kr.abss = 3 AND vrk.tgl_realisasi <= CURDATE() "
                       "AND (vrk.tgl_lunas IS NULL OR vrk.tgl_lunas = '1899-12-30' OR vrk.tgl_lunas > CURDATE()) "
                       "AND vrk.jml_pinjaman >= 1 AND vrk.jml_pinjaman <= 9999999999999 "
                       "AND ((vrk.type_kredit = 500 AND vrk.baki_debet = 0 AND vrk.tgl_jatuh_tempo >= CURDATE()) "
                       "OR (vrk.baki_debet >= 1 AND vrk.baki_debet <= 9999999999999)) "
                       "ORDER BY vrk.kode_kantor, vrk.kode_group2, vrk.kolek_bi, vrk.ft_angsuran, vrk.no_rekening")
            .arg(DbName);
    struct Sheet {
        const char* name;
        const char* title;
        QString sql;
    };
    const QVector<Sheet> sheets{{"DATA NOMINATIF KREDIT", "LAPORAN DATA NOMINATIF KREDIT", nominatif},
                                {"DATA NASABAH", "LAPORAN DATA NASABAH", rules::SaleFileQuery(rules::SaleFile::Cif, 3, DbName)},
                                {"DATA KREDIT", "LAPORAN DATA DATA KREDIT", rules::SaleFileQuery(rules::SaleFile::Loan, 3, DbName)},
                                {"DATA JADWAL ANGSURAN", "LAPORAN DATA JADWAL ANGSURAN",
                                 rules::SaleFileQuery(rules::SaleFile::Schedule, 3, DbName)},
                                {"DATA JAMINAN DOKUMENT", "LAPORAN DATA JAMINAN DOKUMENT",
                                 rules::SaleFileQuery(rules::SaleFile::Collateral, 3, DbName)}};
    // All sheets are fetched before the file name is asked, so a query that fails ends the export
    // before any file is chosen or written.
    QVector<zsheet::SheetExport> out;
    try {
        for (const Sheet& s : sheets) {
            zsheet::SheetExport e;
            e.name = QString::fromLatin1(s.name);
            e.headerLines = {CompanyName, QString::fromLatin1(s.title)};
            e.table = zsheet::DataTable::fetch(*MainConnection(), s.sql);
            e.borders = true;
            out.append(e);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // AskSheetFileName sets this flag along with the name, and WriteSheetExport needs both. An
    // empty name means that no file was chosen, and the fetched sheets are dropped.
    bool xml = false;
    const QString file = AskSheetFileName(
        this, QStringLiteral("Laporan Pemilihan ABSS ") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".xls"),
        QStringLiteral("Excel Files (*.xlsx)"), &xml);
    if (file.isEmpty())
        return;
    WriteSheetExport(file, out, xml);
}

// Opens the reject screen for users who hold its menu right; the one key is passed for both names
// that the check takes.
void Tfr_pemilihan_kredit_ABSS::bt_RejectKolektifClick()
{
    const QString key = QStringLiteral("fr_RejectKolektifABSS");
    if (!CheckMenuRight(LoginUser, key, key, true))
        return;
    {
        // The inner block destroys the reject screen before the lists are reread. The refresh runs
        // however the screen was closed, since loans may have changed state in it.
        Tfr_RejectKolektifABSS reject(this);
        ExecModal(reject);
    }
    RefreshLists();
}
