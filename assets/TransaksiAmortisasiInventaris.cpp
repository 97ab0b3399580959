/*
 * Runs the monthly depreciation of fixed assets for one branch: calculate, post, cancel and print.
 * FormActivate turns the chosen branch and filter into settings_, and both the list and the
 * requests sent to the worker are built from that one set, so a step uses the same filters as the
 * list. The calculate, post and cancel slots go through askDate, request and runStep, then re-read
 * the list and its totals. Posting is unlocked only by a successful calculation; any activation or
 * further step locks it again.
 */
#include "assets/TransaksiAmortisasiInventaris.h"

#include "assets/DepreciationReport.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "platform/db/SqlConnection.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

using namespace assets;

namespace {

const QString kAskHitung = QStringLiteral("Jalankan Proses Penghitungan Amortisasi Inventaris ?");
const QString kDoneHitung = QStringLiteral("Proses Anggaran Penghitungan Amortisasi Inventaris Telah Selesai !");
const QString kAskProses = QStringLiteral("Jalankan Proses Amortisasi Inventaris ?");
const QString kDoneProses = QStringLiteral("Proses Amortisasi Inventaris Telah Selesai !");
const QString kAskBatal = QStringLiteral("Jalankan Proses Pembatalan Amortisasi Inventaris ?");
const QString kDoneBatal = QStringLiteral("Proses Pembatalan Amortisasi Inventaris Telah Selesai !");

// Decides both who may pick another branch and who sees the settings button. FormCreate and
// runStep both ask here, so the branch box returns to the same state after a step as it had when
// the form was filled.
bool mayChangeBranch()
{
    return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
}

// The day comes from the month's own length, so a date in February gives 28, or 29 in a leap year.
// The calculation and the printout propose this date, and the printout also ends its range with
// it.
QDate lastOfMonth(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

}  // namespace

// The order matters: buildControls creates the boxes and sets the SQL that FormCreate then uses to
// fill them. The global pointer is set last, when the form is complete.
Tfr_TransaksiAmortisasiInventaris::Tfr_TransaksiAmortisasiInventaris(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQIntegrasi(MainConnection()), MyQAmortisasiINV(MainConnection())
{
    setObjectName(QStringLiteral("fr_TransaksiAmortisasiInventaris"));
    setWindowTitle(QStringLiteral("Transaksi Amortisasi Inventaris"));
    setSizeGripEnabled(true);
    buildControls();
    FormCreate();
    fr_TransaksiAmortisasiInventaris = this;
}

// The global pointer is cleared only while it still points here, so closing an older form does not
// lose a newer one that has registered itself since.
Tfr_TransaksiAmortisasiInventaris::~Tfr_TransaksiAmortisasiInventaris()
{
    if (fr_TransaksiAmortisasiInventaris == this)
        fr_TransaksiAmortisasiInventaris = nullptr;
}

void Tfr_TransaksiAmortisasiInventaris::buildControls()
{
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    tgl2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Display only: FormCreate puts the system date here, while the date a step works with comes
    // from askDate.
    tgl2->setEnabled(false);
    no_kuitansi = entryui::Edit(this, "no_kuitansi", QStringLiteral("No Bukti"));
    no_kuitansi->setMaxLength(10);
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_kantor->setMinimumWidth(240);
    chk_filter_kode_integrasi = new QCheckBox(QStringLiteral("Filter Kode Integrasi"), this);
    chk_filter_kode_integrasi->setObjectName(QStringLiteral("chk_filter_kode_integrasi"));
    cb_filter_integrasi = entryui::Lookup(this, "cb_filter_integrasi", QStringLiteral("Kode Integrasi"));
    cb_filter_integrasi->setMinimumWidth(200);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAmortisasiINV);
    DBGrid1->setColumns({{QStringLiteral("inventaris_id"), QStringLiteral("Inventaris ID")},
                         {QStringLiteral("tanggal_valuta"), QStringLiteral("Tgl Valuta")},
                         {QStringLiteral("tanggal_habis_buku"), QStringLiteral("Tgl Habis")},
                         {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi")},
                         {QStringLiteral("nilai_perolehan"), QStringLiteral("Nilai Perolehan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("penyusutan_bulan_ini"), QStringLiteral("Penyusutan Bulan Ini"), zgrid::CellFormat::Amount},
                         {QStringLiteral("usia_pemakaian"), QStringLiteral("JKW")},
                         {QStringLiteral("akumulasi_penyusutan"), QStringLiteral("Akumulasi Penyusutan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("nilai_buku"), QStringLiteral("Saldo Nilai Buku"), zgrid::CellFormat::Amount}});
    DBGrid1->setColumnWidth(3, 240);
    jml_nasabah = savingsui::ShownEdit(this, "jml_nasabah", QStringLiteral("Jumlah Inventaris"));
    total_perolehan = savingsui::ShownEdit(this, "total_perolehan", QStringLiteral("Total Nilai Perolehan"));
    saldo_nilai_buku = savingsui::ShownEdit(this, "saldo_nilai_buku", QStringLiteral("Saldo Nilai Buku"));
    jumlah_penyusutan = savingsui::ShownEdit(this, "jumlah_penyusutan", QStringLiteral("Jml Penyusutan"));
    // Amounts and the count line up on the right, so their digits can be compared between boxes.
    for (QLineEdit* e : {jml_nasabah, total_perolehan, saldo_nilai_buku, jumlah_penyusutan})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    bt_setting = ScreenButton(this, "bt_setting", QStringLiteral("Setting Parameter"));
    bt_proses_hitung = ScreenButton(this, "bt_proses_hitung", QStringLiteral("Hitung Amortisasi"));
    bt_proses_transaksi = ScreenButton(this, "bt_proses_transaksi", QStringLiteral("Proses Transaksi"));
    bt_batal_transaksi = ScreenButton(this, "bt_batal_transaksi", QStringLiteral("Pembatalan Transaksi"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    lbl_step = new QLabel(this);
    lbl_step->setObjectName(QStringLiteral("lbl_step"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%v / %m"));
    // The step label and progress bar stay hidden until a worker step reports progress; runStep
    // hides them again when the step ends.
    lbl_step->hide();
    sGauge1->hide();

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), 0, 0);
    top->addWidget(cb_kantor, 0, 1);
    top->addWidget(chk_filter_kode_integrasi, 0, 2);
    top->addWidget(cb_filter_integrasi, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("Transaksi Tanggal"), this), 1, 0);
    top->addWidget(tgl2, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("No Bukti"), this), 1, 2);
    top->addWidget(no_kuitansi, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Search"), this), 2, 0);
    top->addWidget(Edit1, 2, 1, 1, 3);
    top->addWidget(bt_search, 2, 4);
    top->setColumnStretch(3, 1);
    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Inventaris"), this), 0, 0);
    totals->addWidget(jml_nasabah, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Total Nilai Perolehan"), this), 0, 2);
    totals->addWidget(total_perolehan, 0, 3);
    totals->addWidget(new QLabel(QStringLiteral("Saldo Nilai Buku"), this), 1, 0);
    totals->addWidget(saldo_nilai_buku, 1, 1);
    totals->addWidget(new QLabel(QStringLiteral("Jml Penyusutan"), this), 1, 2);
    totals->addWidget(jumlah_penyusutan, 1, 3);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {bt_setting, bt_proses_hitung, bt_proses_transaksi, bt_batal_transaksi})
        bar->addWidget(b);
    bar->addStretch(1);
    bar->addWidget(bt_cetak);
    bar->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addWidget(lbl_step);
    layout->addWidget(sGauge1);
    layout->addLayout(bar);
    resize(1100, 620);

    // Only rows whose office code equals their branch code are listed, so an office that belongs
    // to another branch is not offered.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi "
                                           "FROM %1.app_kode_kantor WHERE kode_kantor = kode_cabang ORDER BY kode_kantor")
                                .arg(DbName));
    MyQIntegrasi.setSql(QStringLiteral("SELECT kode_integrasi, CONCAT(kode_integrasi, ' - ', deskripsi_integrasi) AS nm_integrasi "
                                       "FROM %1.inv_kode_integrasi ORDER BY kode_integrasi")
                            .arg(DbName));
    // The &WHERE macro is a placeholder that refreshList must fill before each open; the text is
    // not valid SQL without it. Columns selected here but not given to the grid are read without
    // being shown.
    MyQAmortisasiINV.setSql(QStringLiteral("SELECT inv.inventaris_id, inv.tanggal_valuta, inv.tanggal_habis_buku, inv.deskripsi_ringkas, "
                                           "inv.nilai_perolehan, inv.penyusutan_bulan_ini, inv.usia_pemakaian, inv.akumulasi_penyusutan, "
                                           "inv.nilai_buku, inv.penyusutan_per_bulan, inv.kode_integrasi FROM %1.inventaris inv "
                                           "WHERE &WHERE ORDER BY inv.inventaris_id")
                                .arg(DbName));

    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiInventaris::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_TransaksiAmortisasiInventaris::bt_searchClick);
    // The activated signal comes only from a choice by the user, so filling the boxes in
    // FormCreate does not reload the list. Each choice rebuilds settings_ and locks posting again,
    // because an earlier calculation may have covered a different set of assets.
    for (QComboBox* box : {cb_kantor, cb_filter_integrasi})
        connect(box, &QComboBox::activated, this, [this](int) { FormActivate(); });
    // As with the boxes, clicked is not sent when code sets the state, so only the user's click
    // triggers the reload.
    connect(chk_filter_kode_integrasi, &QCheckBox::clicked, this, [this](bool) { FormActivate(); });
    connect(bt_proses_hitung, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiInventaris::bt_proses_hitungClick);
    connect(bt_proses_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiInventaris::bt_proses_transaksiClick);
    connect(bt_batal_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiInventaris::bt_batal_transaksiClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiInventaris::bt_cetakClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// The trimmed key of the selected office. When it is empty, refreshList and the four step and
// print slots return without doing anything, since they test the copy in settings_.
QString Tfr_TransaksiAmortisasiInventaris::branch() const { return entryui::KeyOf(cb_kantor).trimmed(); }

void Tfr_TransaksiAmortisasiInventaris::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    if (!MainConnectionUp())
        return;
    try {
        entryui::FillLookup(cb_kantor, MyQLapKodeKantor);
        entryui::SelectKey(cb_kantor, LoginKodeCabang);
        entryui::FillLookup(cb_filter_integrasi, MyQIntegrasi);
        // The login's own branch is already selected at this point, so a user without the right
        // stays on it with the box disabled.
        const bool may = mayChangeBranch();
        cb_kantor->setEnabled(may);
        bt_setting->setVisible(may);
        tgl2->setDate(SystemDate);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Completes a copy of settings_ with what belongs to a single run: date, receipt number, user and
// address. settings_ itself stays unchanged, so one run's date does not leak into the next. The
// receipt number is read at the moment of the call, not at the last activation.
DepreciationRequest Tfr_TransaksiAmortisasiInventaris::request(const QDate& date) const
{
    DepreciationRequest r = settings_;
    r.date = date;
    r.no_kuitansi = no_kuitansi->text();
    r.userid = LoginUserId;
    r.ip_add = GetLocalIP();
    return r;
}

void Tfr_TransaksiAmortisasiInventaris::FormActivate()
{
    if (!MainConnectionUp())
        return;
    Tfr_template::FormActivate();
    try {
        // Starting from an empty request drops the previous integration code; without this,
        // unticking the filter would leave the old code in force.
        settings_ = DepreciationRequest();
        settings_.branch = branch();
        // The list counts from the first day of the system month: on 17 March this is 1 March. It
        // follows the system date, not a date chosen later in askDate.
        settings_.listStart = QDate(SystemDate.year(), SystemDate.month(), 1);
        // A parameter text that does not parse as an amount falls back to a default Amount instead
        // of stopping the activation.
        settings_.minimumCost = Amount::parse(GetParam(QStringLiteral("MIN_NILAI_PENYUSUTAN"), QStringLiteral("0"))).value_or(Amount());
        settings_.skipDefinition07 = GetParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("QLN VXR")) == u"QLN VXR";
        if (chk_filter_kode_integrasi->isChecked())
            settings_.definition = entryui::KeyOf(cb_filter_integrasi).trimmed();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    refreshList();
    // Posting needs a calculation made under the current settings, so every reload through here
    // takes the button away. The slots call refreshList directly instead, which leaves the button
    // alone.
    bt_proses_transaksi->setEnabled(false);
}

// Re-reads the list with the existing settings_. It returns early on an empty branch or an error,
// and showTotals runs only after a successful open, so the totals are not recomputed from a failed
// query.
void Tfr_TransaksiAmortisasiInventaris::refreshList()
{
    if (settings_.branch.isEmpty())
        return;
    ApplySessionLook(DBGrid1);
    try {
        // The condition is built anew each time from settings_, and building it can itself raise a
        // database error, which is why it stands inside the try.
        MyQAmortisasiINV.setMacro(QStringLiteral("WHERE"), DepreciationListCondition(*MainConnection(), settings_, true));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!MyQAmortisasiINV.open()) {
        ShowMsg(2, MyQAmortisasiINV.errorText());
        return;
    }
    showTotals();
}

void Tfr_TransaksiAmortisasiInventaris::showTotals()
{
    // The loop below moves the query's record, so the grid's row is noted first. No current row
    // (-1) counts as row 0.
    const int current = std::max(DBGrid1->currentRow(), 0);
    Amount cost, book, charge;
    // Sums the rows that are loaded, so the totals follow the branch and filter on screen. An
    // empty list gives a count of 0 and three untouched default amounts.
    for (int r = 0; r < MyQAmortisasiINV.rowCount(); ++r) {
        MyQAmortisasiINV.setRecNo(r);
        cost += MyQAmortisasiINV.amount(QStringLiteral("nilai_perolehan"));
        book += MyQAmortisasiINV.amount(QStringLiteral("nilai_buku"));
        charge += MyQAmortisasiINV.amount(QStringLiteral("penyusutan_bulan_ini"));
    }
    // The English locale groups with commas: 1234 rows show as 1,234.
    jml_nasabah->setText(QLocale(QLocale::English).toString(MyQAmortisasiINV.rowCount()));
    savingsui::SetAmount(total_perolehan, cost);
    savingsui::SetAmount(saldo_nilai_buku, book);
    savingsui::SetAmount(jumlah_penyusutan, charge);
    // The list may have become shorter: with row 12 remembered and 10 rows left, min(12, 9)
    // selects row 9, the last one. An empty list selects nothing.
    if (MyQAmortisasiINV.rowCount() > 0)
        DBGrid1->setCurrentRow(std::min(current, MyQAmortisasiINV.rowCount() - 1));
}

void Tfr_TransaksiAmortisasiInventaris::bt_searchClick()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        return;
    // The whole list is searched by asset number before any description is looked at. If row 2
    // matches by description and row 8 by number, row 8 is selected. The search covers loaded rows
    // only, ignores case, and starts from the top each time, so repeating it finds the same row.
    for (const char* field : {"inventaris_id", "deskripsi_ringkas"}) {
        const int column = MyQAmortisasiINV.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; r < MyQAmortisasiINV.rowCount(); ++r)
            if (MyQAmortisasiINV.value(r, column).toString().contains(text, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    }
}

// Returns true only when the dialog closes with tag 2. Otherwise chosen is left untouched, and
// callers must stop, since their date is still invalid.
bool Tfr_TransaksiAmortisasiInventaris::askDate(const QDate& proposed, QDate& chosen)
{
    Tfr_GetTglTransaksi dialog(this);
    dialog.tgl1->setDate(proposed);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return false;
    chosen = dialog.tgl1->date();
    return true;
}

// Runs one step on the worker and returns whether it succeeded, having already reported a failure.
// Callers therefore show only their own success message, and refresh the list themselves.
bool Tfr_TransaksiAmortisasiInventaris::runStep(const std::function<void(zdb::SqlConnection&, WorkProgress&)>& step,
                                                const QString& failure)
{
    // These stay off while the step runs, so no second step can be started from the buttons and
    // the branch cannot change under it.
    for (QWidget* w : std::initializer_list<QWidget*>{bt_proses_hitung, bt_proses_transaksi, bt_batal_transaksi, bt_cetak, cb_kantor,
                                                      DBGrid1})
        w->setEnabled(false);
    const WorkOutcome outcome = RunOnWorker(step, [this](const WorkStep& s) { ShowWorkStep(lbl_step, sGauge1, s); });
    lbl_step->hide();
    sGauge1->hide();
    // The posting button is left out on purpose of this list: it stays disabled after every step,
    // and only bt_proses_hitungClick turns it on again.
    for (QWidget* w : std::initializer_list<QWidget*>{bt_proses_hitung, bt_batal_transaksi, bt_cetak, DBGrid1})
        w->setEnabled(true);
    // Not simply enabled like the others, or a user without the right could change branch after
    // the first step.
    cb_kantor->setEnabled(mayChangeBranch());
    if (outcome.ok)
        return true;
    // These two texts are complete messages for the user and are shown as they are. Any other
    // error gets the caller's failure text, the place it happened and the error itself, as in
    // "failure (where), ...: error".
    if (outcome.error == kDepreciationDone || outcome.error == kDepreciationMissing)
        ShowMsg(2, outcome.error);
    else
        ShowMsg(2, failure + QStringLiteral(" (%1), tidak ada data yang berubah:\r\n%2").arg(outcome.where, outcome.error));
    return false;
}

void Tfr_TransaksiAmortisasiInventaris::bt_proses_hitungClick()
{
    if (settings_.branch.isEmpty() || !ShowMsg(3, kAskHitung))
        return;
    QDate date;
    if (!askDate(lastOfMonth(SystemDate), date))
        return;
    // The lambda captures this request by value, so the worker has its own copy and does not read
    // the form's widgets.
    const DepreciationRequest r = request(date);
    if (!runStep([r](zdb::SqlConnection& c, WorkProgress& p) { ComputeDepreciation(c, r, p); },
                 QStringLiteral("Proses penghitungan amortisasi inventaris gagal"))) {
        refreshList();
        return;
    }
    refreshList();
    ShowMsg(1, kDoneHitung);
    // Comes after runStep, which disabled the button, and after refreshList; a failed calculation
    // returns earlier and leaves posting locked.
    bt_proses_transaksi->setEnabled(true);
    DBGrid1->setCurrentRow(0);
}

void Tfr_TransaksiAmortisasiInventaris::bt_proses_transaksiClick()
{
    // The enabled test repeats the lock for a direct call of this slot, which would bypass the
    // disabled button.
    if (!bt_proses_transaksi->isEnabled() || settings_.branch.isEmpty() || !ShowMsg(3, kAskProses))
        return;
    QDate date;
    if (!askDate(SystemDate, date))
        return;
    const DepreciationRequest r = request(date);
    const bool done = runStep([r](zdb::SqlConnection& c, WorkProgress& p) { PostDepreciation(c, r, p); },
                              QStringLiteral("Proses amortisasi inventaris gagal"));
    // The list is re-read on failure too, so the screen shows what the database holds now. The
    // posting button remains off either way, so posting again needs a new calculation.
    refreshList();
    if (!done)
        return;
    ShowMsg(1, kDoneProses);
    DBGrid1->setCurrentRow(0);
}

// Cancels for the date the user chooses, proposing the system date. Because runStep also locks
// posting, a cancelled month must be calculated again before it can be posted from here.
void Tfr_TransaksiAmortisasiInventaris::bt_batal_transaksiClick()
{
    if (settings_.branch.isEmpty() || !ShowMsg(3, kAskBatal))
        return;
    QDate date;
    if (!askDate(SystemDate, date))
        return;
    const DepreciationRequest r = request(date);
    const bool done = runStep([r](zdb::SqlConnection& c, WorkProgress& p) { CancelDepreciation(c, r, p); },
                              QStringLiteral("Proses pembatalan amortisasi inventaris gagal"));
    refreshList();
    if (done)
        ShowMsg(1, kDoneBatal);
}

void Tfr_TransaksiAmortisasiInventaris::bt_cetakClick()
{
    if (settings_.branch.isEmpty())
        return;
    QDate date;
    if (!askDate(lastOfMonth(SystemDate), date))
        return;
    const DepreciationRequest r = request(date);
    try {
        // Counts the rows first, so a month without depreciation gives a message rather than an
        // empty report.
        if (DepreciationRowsInMonth(*MainConnection(), r) == 0) {
            ShowMsg(2, kDepreciationMissing);
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    DepreciationPrintRequest print;
    // The report covers the whole month of the chosen date: 17 April prints 1 to 30 April. The
    // period line below still shows the chosen day itself.
    print.from = QDate(date.year(), date.month(), 1);
    print.to = lastOfMonth(date);
    print.branch = r.branch;
    print.definition = r.definition;
    print.minimumCost = r.minimumCost;
    print.periode = QStringLiteral("Transaksi Tanggal ") + LongDateId(date);
    print.judul = cb_kantor->currentText();
    PrintDepreciationReport(this, print);
}
