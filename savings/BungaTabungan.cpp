/*
 * Runs the month-end interest of savings for one branch: it lists the accounts with this month's
 * figures, shows totals summed on the server, and starts three steps, which calculate the
 * interest, book it over and cancel that booking. A step collects its inputs from controls and
 * dialogs first, passes through runStep to a worker, then reloads the list and reports.
 * bt_overbooking carries the order of the steps: it starts locked, a committed calculation or a
 * shown preview opens it, and a booking or cancellation run locks it again whatever the outcome.
 */
#include "savings/BungaTabungan.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "platform/grid/GridSql.h"
#include "savings/BranchRunSteps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace savings;

namespace {

AmountInput* totalField(QWidget* parent, const char* name)
{
    auto* n = new AmountInput(parent, QString::fromLatin1(name));
    n->setReadOnly(true);
    n->setFocusPolicy(Qt::NoFocus);
    n->setMinimumWidth(140);
    return n;
}

// The grid has no parent yet when buildControls calls this, so parentWidget() is null and the
// caption gets its parent once the grid joins the window's layout. Caption and field take two
// columns, which is why callers step by two: column 4 fills 4 and 5.
void addTotal(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field)
{
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, column);
    grid->addWidget(field, row, column + 1);
}

}  // namespace

// buildControls has to come first: FormCreate fills the branch list and may lock the button panel,
// and it returns early while cb_kantor is null.
Tfr_BungaTabungan::Tfr_BungaTabungan(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQTabungan(MainConnection()), MyQTotal(MainConnection())
{
    setObjectName(QStringLiteral("fr_BungaTabungan"));
    setWindowTitle(QStringLiteral("Bunga Tabungan"));
    setSizeGripEnabled(true);
    buildControls();
    FormCreate();
    fr_BungaTabungan = this;
}

Tfr_BungaTabungan::~Tfr_BungaTabungan()
{
    if (fr_BungaTabungan == this)
        fr_BungaTabungan = nullptr;
}

void Tfr_BungaTabungan::buildControls()
{
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_kantor->setMinimumWidth(260);
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Filter"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Cari"));
    cb_filter_saldo = new QCheckBox(QStringLiteral("Filter Saldo Akhir > 0"), this);
    cb_filter_saldo->setObjectName(QStringLiteral("cb_filter_saldo"));
    cb_filter_saldo->setChecked(true);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQTabungan);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("saldo_efektif_bln_ini"), QStringLiteral("Saldo Efektif"), zgrid::CellFormat::Amount},
                         {QStringLiteral("suku_bunga_efektif_bln_ini"), QStringLiteral("Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_titipan_bunga"), QStringLiteral("Saldo Titipan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), zgrid::CellFormat::Amount},
                         {QStringLiteral("bunga_bln_ini"), QStringLiteral("Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("pajak_bln_ini"), QStringLiteral("Pajak"), zgrid::CellFormat::Amount},
                         {QStringLiteral("adm_bln_ini"), QStringLiteral("Adm."), zgrid::CellFormat::Amount}});
    DBGrid1->setToolTip(QStringLiteral("Proses Hitung Bunga Tabungan :\r\n1. Klik Tombol Hitung Bunga\r\n"
                                       "2. Klik Tombol Over Booking\r\n3. Selesai"));
    DBGrid1->setColumnWidth(1, 240);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MenuBungaPajak = PopupMenu1->addAction(QStringLiteral("Bunga dan Pajak Bulan ini"));
    MenuBungaPajak->setObjectName(QStringLiteral("MenuBungaPajak"));

    jml_nasabah = entryui::Edit(this, "jml_nasabah");
    jml_nasabah->setReadOnly(true);
    jml_nasabah->setFocusPolicy(Qt::NoFocus);
    jml_nasabah->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    jml_saldo_efektif = totalField(this, "jml_saldo_efektif");
    jml_saldo_titipan = totalField(this, "jml_saldo_titipan");
    jml_saldo_akhir = totalField(this, "jml_saldo_akhir");
    jml_bunga = totalField(this, "jml_bunga");
    jml_pajak = totalField(this, "jml_pajak");
    jml_adm = totalField(this, "jml_adm");

    // The step buttons share one panel so that a run can lock them together, Close included.
    // Enabling the panel again does not enable a child that was disabled by itself, so
    // bt_overbooking keeps its own state through a run.
    sPanel1 = new QWidget(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    bt_hitung = ScreenButton(sPanel1, "bt_hitung", QStringLiteral("Hitung Bunga"));
    bt_overbooking = ScreenButton(sPanel1, "bt_overbooking", QStringLiteral("Over Booking"));
    bt_overbooking->setEnabled(false);
    bt_batal_overbooking = ScreenButton(sPanel1, "bt_batal_overbooking", QStringLiteral("Pembatalan Over Booking"));
    bt_close = ScreenButton(sPanel1, "bt_close", QStringLiteral("Close"));
    auto* bar = new QHBoxLayout(sPanel1);
    bar->addWidget(bt_hitung);
    bar->addWidget(bt_overbooking);
    bar->addWidget(bt_batal_overbooking);
    bar->addStretch(1);
    bar->addWidget(bt_close);

    MakeRunProgress(this, lbl_step, sGauge1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor);
    top->addStretch(1);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Filter"), this));
    filter->addWidget(Edit1, 1);
    filter->addWidget(bt_search);
    filter->addWidget(cb_filter_saldo);
    auto* totals = new QGridLayout;
    addTotal(totals, 0, 0, QStringLiteral("Jumlah Nasabah"), jml_nasabah);
    addTotal(totals, 0, 2, QStringLiteral("Jumlah Saldo Efektif"), jml_saldo_efektif);
    addTotal(totals, 0, 4, QStringLiteral("Jumlah Saldo Titipan"), jml_saldo_titipan);
    addTotal(totals, 0, 6, QStringLiteral("Jumlah Saldo Akhir"), jml_saldo_akhir);
    addTotal(totals, 1, 2, QStringLiteral("Jumlah Bunga"), jml_bunga);
    addTotal(totals, 1, 4, QStringLiteral("Jumlah Pajak"), jml_pajak);
    addTotal(totals, 1, 6, QStringLiteral("Jumlah Adm."), jml_adm);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(filter);
    layout->addLayout(totals);
    layout->addWidget(sPanel1);
    layout->addWidget(lbl_step);
    layout->addWidget(sGauge1);
    resize(1180, 620);

    // Only offices that are their own branch are offered; the search then takes in every office
    // whose kode_cabang is the chosen one. If 01 is the branch of offices 01 and 07, the list
    // offers 01 alone and the grid shows the accounts of both.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM "
                                           "%1.app_kode_kantor WHERE kode_kantor = kode_cabang ORDER BY kode_kantor")
                                .arg(DbName));
    // &WHERE and &ORDER are macros that bt_searchClick fills before each opening. The name column
    // adds a second holder when nasabah_id_join is set, as in "A JOIN OR B"; IFNULL keeps a
    // missing part from making the whole CONCAT NULL. The LEFT JOINs keep an account listed even
    // when its customer row is absent.
    MyQTabungan.setSql(QStringLiteral(
                           "SELECT tb.no_rekening, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(IFNULL(tb.nasabah_id_join, '') <> '', "
                           "CONCAT(' JOIN ', IFNULL(tb.type_join, ''), ' ', IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah, "
                           "tb.saldo_efektif_bln_ini, tb.suku_bunga_efektif_bln_ini, tb.saldo_akhir_titipan_bunga, tb.saldo_akhir, "
                           "tb.bunga_bln_ini, tb.pajak_bln_ini, tb.adm_bln_ini FROM %1.tabung tb "
                           "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
                           "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join &WHERE &ORDER")
                           .arg(DbName));
    // Reads tabung alone, so a condition that names ns cannot be used here. COALESCE gives 0
    // instead of NULL for the sums of an empty selection.
    MyQTotal.setSql(QStringLiteral("SELECT COUNT(*) AS jumlah, COALESCE(SUM(tb.bunga_bln_ini), 0) AS bunga, "
                                   "COALESCE(SUM(tb.pajak_bln_ini), 0) AS pajak, COALESCE(SUM(tb.adm_bln_ini), 0) AS adm, "
                                   "COALESCE(SUM(tb.saldo_akhir), 0) AS saldo_akhir, COALESCE(SUM(tb.saldo_efektif_bln_ini), 0) AS "
                                   "saldo_efektif, COALESCE(SUM(tb.saldo_akhir_titipan_bunga), 0) AS titipan FROM %1.tabung tb &WHERE")
                        .arg(DbName));

    connect(bt_search, &QPushButton::clicked, this, &Tfr_BungaTabungan::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_BungaTabungan::bt_searchClick);
    // clicked, and activated on the next line, are emitted for the operator's own action only, so
    // a branch chosen by the program starts no search.
    connect(cb_filter_saldo, &QCheckBox::clicked, this, &Tfr_BungaTabungan::bt_searchClick);
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { bt_searchClick(); });
    connect(bt_hitung, &QPushButton::clicked, this, &Tfr_BungaTabungan::bt_hitungClick);
    connect(bt_overbooking, &QPushButton::clicked, this, &Tfr_BungaTabungan::bt_overbookingClick);
    connect(bt_batal_overbooking, &QPushButton::clicked, this, &Tfr_BungaTabungan::bt_batal_overbookingClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(MenuBungaPajak, &QAction::triggered, this, &Tfr_BungaTabungan::MenuBungaPajakClick);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->mapToGlobal(at)); });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// An empty key means that no branch is chosen; the three steps then return without a message.
QString Tfr_BungaTabungan::branch() const { return entryui::KeyOf(cb_kantor).trimmed(); }

// Read from the controls at the moment of the call, not from the last search: text typed into
// Edit1 but not yet searched is already handed to the step. It holds the same three conditions as
// the list: branch, text and balance filter.
InterestScope Tfr_BungaTabungan::scope() const
{
    return {branch(), Edit1->text().trimmed(), cb_filter_saldo->isChecked()};
}

void Tfr_BungaTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    OpenRunBranches(cb_kantor, MyQLapKodeKantor, sPanel1);
}

void Tfr_BungaTabungan::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// The condition grows in two stages whose order matters. MyQTotal takes it with the branch and
// balance parts only, before the text part is added, because that part names ns, which the totals
// statement does not join. With a text typed in, the grid may show 3 accounts while the totals
// still cover the branch's 400.
void Tfr_BungaTabungan::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    ApplySessionLook(DBGrid1);
    QString where = QStringLiteral("WHERE tb.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = :cabang)")
                        .arg(DbName);
    if (cb_filter_saldo->isChecked())
        where += QStringLiteral(" AND tb.saldo_akhir > 0");
    MyQTotal.bindValue(QStringLiteral("cabang"), branch());
    MyQTotal.setMacro(QStringLiteral("WHERE"), where);
    MyQTabungan.bindValue(QStringLiteral("cabang"), branch());
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        where += QStringLiteral(" AND (tb.no_rekening LIKE :cari OR ns.nama_nasabah LIKE :cari)");
        MyQTabungan.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    MyQTabungan.setMacro(QStringLiteral("WHERE"), where);
    MyQTabungan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY tb.no_rekening"));
    if (!MyQTabungan.open()) {
        ShowMsg(2, MyQTabungan.errorText());
        return;
    }
    showTotals();
}

// The branch's totals from the server, the text filter aside; the deposit run sums its listed rows.
void Tfr_BungaTabungan::showTotals()
{
    if (!MyQTotal.open()) {
        ShowMsg(2, MyQTotal.errorText());
        return;
    }
    // COUNT(*) counts accounts, so a customer with two accounts counts twice. English grouping
    // shows 12345 as 12,345.
    jml_nasabah->setText(QLocale(QLocale::English).toString(MyQTotal.value(QStringLiteral("jumlah")).toLongLong()));
    jml_saldo_efektif->setAmount(MyQTotal.amount(QStringLiteral("saldo_efektif")));
    jml_saldo_titipan->setAmount(MyQTotal.amount(QStringLiteral("titipan")));
    jml_saldo_akhir->setAmount(MyQTotal.amount(QStringLiteral("saldo_akhir")));
    jml_bunga->setAmount(MyQTotal.amount(QStringLiteral("bunga")));
    jml_pajak->setAmount(MyQTotal.amount(QStringLiteral("pajak")));
    jml_adm->setAmount(MyQTotal.amount(QStringLiteral("adm")));
}

// Shows the refusal itself, so a caller only has to stop when the result is empty.
std::optional<rules::InterestSettings> Tfr_BungaTabungan::readSettings()
{
    const rules::SettingsReading reading = rules::ReadInterestSettings(
        GetParam(QStringLiteral("TAB_HARI_HITUNG_BUNGA"), QStringLiteral("365")),
        GetParam(QStringLiteral("TAB_SALDO_KENA_PPH"), QStringLiteral("7500000")));
    if (!reading.settings)
        ShowMsg(2, reading.refusal);
    return reading.settings;
}

// The one way to the worker for all three steps. `work` runs on another thread with the connection
// it is handed, so it must use neither the widgets nor the screen's own queries.
WorkOutcome Tfr_BungaTabungan::runStep(const WorkFunction& work)
{
    return RunBranchStep(work, lbl_step, sGauge1, sPanel1, cb_kantor);
}

void Tfr_BungaTabungan::bt_hitungClick()
{
    InterestRunRequest request;
    request.scope = scope();
    if (request.scope.branch.isEmpty())
        return;
    request.period = rules::MonthPeriodOf(SystemDate);
    request.businessDate = SystemDate;
    try {
        // The closing time is taken now and written with the run's commit:
        // a run abandoned at the period dialog or refused later must not
        // close the branch's tellers for the day.
        const auto closingTime = ClosingTimeStatement(request.scope.branch);
        if (!closingTime)
            return;
        request.closingTimeStatements << *closingTime;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The dialog's dates are not copied back, because it lets neither be changed; only whether the
    // operator closed it matters here.
    if (!ConfirmRunPeriod(this, QStringLiteral("Hitung Bunga Periode"), request.period.start, request.period.end))
        return;
    const auto settings = readSettings();
    if (!settings)
        return;
    request.settings = *settings;
    try {
        // EXISTS answers 1 as soon as one unverified row is found, on any account in the table and
        // not only in the chosen branch. An administrator sees the same message but may go on;
        // everyone else stops here.
        if (GetSQLValue(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1.tabtrans WHERE verifikasi = 0) AS hasil").arg(DbName)) == u"1") {
            ShowMsg(2, QStringLiteral("Ada transaksi yg belum di-verifikasi. Proses tidak dapat dilanjutkan !"));
            if (!IsAdminUser(LoginUser))
                return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // `request` is captured by value, so the worker has its own copy and does not reach back to
    // the controls.
    const WorkOutcome outcome =
        runStep([request](zdb::SqlConnection& c, WorkProgress& progress) { RunInterest(c, request, progress); });
    bt_searchClick();
    // OverbookingDoneMessage is a refusal worded by the step, so it is shown as it stands; another
    // error gets the failure text around it. The button below is opened only after a commit.
    if (!ReportBranchStep(outcome, QStringLiteral("Proses perhitungan bunga tabungan gagal"), QStringLiteral("tersimpan"),
                          [](const QString& error) { return error == OverbookingDoneMessage; }))
        return;
    bt_overbooking->setEnabled(true);
    ShowMsg(1, QStringLiteral("Proses perhitungan bunga tabungan selesai..."));
}

// Keeps the date of a booking or cancellation inside the month of SystemDate. An invalid result
// means that the operator closed the dialog, and the callers stop on it.
QDate Tfr_BungaTabungan::askDate()
{
    const rules::InterestPeriod month = rules::MonthPeriodOf(SystemDate);
    return AskDateBetween(this, month.start, month.end);
}

void Tfr_BungaTabungan::bt_overbookingClick()
{
    OverbookingRequest request;
    request.scope = scope();
    if (request.scope.branch.isEmpty())
        return;
    request.tgl_trans = askDate();
    if (!request.tgl_trans.isValid())
        return;
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Over Booking Bunga, Pajak dan Adm Tabungan sekarang ?")))
        return;
    request.userid = LoginUserId;
    const WorkOutcome outcome =
        runStep([request](zdb::SqlConnection& c, WorkProgress& progress) { RunOverbooking(c, request, progress); });
    // Locked after a failure too, so another attempt first needs a new calculation or preview.
    bt_overbooking->setEnabled(false);
    bt_searchClick();
    // Two refusals are shown unwrapped: the exact message for a booking already made, and an error
    // that contains "belum di-definisikan", whatever stands around those words. If the step words
    // them differently, this test has to follow.
    if (!ReportBranchStep(outcome, QStringLiteral("Proses Over Booking gagal"), QStringLiteral("tersimpan"), [](const QString& error) {
            return error == OverbookingDoneMessage || error.contains(QStringLiteral("belum di-definisikan"));
        }))
        return;
    ShowMsg(1, QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
}

// Needs no calculation beforehand, so this class does not lock its button by itself; it is locked
// only along with the panel.
void Tfr_BungaTabungan::bt_batal_overbookingClick()
{
    const InterestScope s = scope();
    if (s.branch.isEmpty())
        return;
    const QDate chosen = askDate();
    if (!chosen.isValid())
        return;
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Over Booking Tabungan sekarang ?")))
        return;
    const WorkOutcome outcome =
        runStep([s, chosen](zdb::SqlConnection& c, WorkProgress& progress) { CancelOverbooking(c, s, chosen, progress); });
    bt_overbooking->setEnabled(false);
    bt_searchClick();
    if (!ReportBranchStep(outcome, QStringLiteral("Proses pembatalan over booking gagal"), QStringLiteral("berubah"),
                          [](const QString& error) { return error == NoOverbookingMessage; }))
        return;
    ShowMsg(1, QStringLiteral("Proses pembatalan over booking bunga tabungan selesai..."));
}

// Works out the figures of a single account: the list's scope is narrowed by the account number of
// the row the query stands on. It runs directly on MainConnection, without the worker or its
// progress display, and so holds up the window until the answer is there.
void Tfr_BungaTabungan::MenuBungaPajakClick()
{
    if (MyQTabungan.isEmpty())
        return;
    const auto settings = readSettings();
    if (!settings)
        return;
    InterestScope s = scope();
    s.no_rekening = MyQTabungan.text(QStringLiteral("no_rekening"));
    try {
        // Without figures it returns silently and leaves bt_overbooking as it was.
        const auto figures = PreviewInterest(*MainConnection(), s, rules::MonthPeriodOf(SystemDate), *settings);
        if (!figures)
            return;
        ShowMsg(1, rules::PreviewMessage(*figures));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    bt_overbooking->setEnabled(true);
}
