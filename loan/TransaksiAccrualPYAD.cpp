/*
 * Runs the accrual of loan interest for a branch as separate, confirmed steps: computing balances,
 * reversing, computing the budget, posting, cancelling and updating balances. FormCreate creates a
 * work table for the dialog, the two computing steps are given it to work on, MyQAccrual shows it
 * in the grid, and the destructor drops it. A step asks its questions first, packs the answers
 * into a request, hands it to runStep and then reopens the grid. The two posting buttons start
 * disabled and are released by a successful computation, so reversal and posting each follow their
 * own calculation. workTable_, filtered_ and AccrualPyadOrder are the state these methods share.
 */
#include "loan/TransaksiAccrualPYAD.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/AccrualRun.h"
#include "loan/MonthEndRunSteps.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rules = loan::rules;

namespace {

// Groups that may pick a branch other than the preselected one, besides administrators; the names
// are separated by semicolons.
const QString kPyadGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");

}  // namespace

// buildControls has to come before FormCreate, which fills the branch list, sets the dates and
// disables buttons that must exist by then.
Tfr_TransaksiAccrualPYAD::Tfr_TransaksiAccrualPYAD(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQAccrual(MainConnection())
{
    setObjectName(QStringLiteral("fr_TransaksiAccrualPYAD"));
    setWindowTitle(QStringLiteral("Proses Accrual (Anggaran PYAD)"));
    setSizeGripEnabled(true);
    buildControls();
    FormCreate();
    fr_TransaksiAccrualPYAD = this;
}

Tfr_TransaksiAccrualPYAD::~Tfr_TransaksiAccrualPYAD()
{
    // workTable_ is empty when no table was created, and without a connection there is nothing to
    // send the drop through.
    if (!workTable_.isEmpty() && MainConnectionUp())
        loan::DropAccrualWorkTable(*MainConnection(), workTable_);
    // Cleared only while it still points here, so a dialog opened later keeps its own entry.
    if (fr_TransaksiAccrualPYAD == this)
        fr_TransaksiAccrualPYAD = nullptr;
}

void Tfr_TransaksiAccrualPYAD::buildControls()
{
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    // The period is shown for information: the boxes cannot be edited, and each step that needs a
    // date asks for it through askDate.
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setReadOnly(true);
        d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(260);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAccrual);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("jml_angsuran"), QStringLiteral("Tenor")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt. Tempo")},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Baki Debet"), zgrid::CellFormat::Amount},
                         {QStringLiteral("bunga_bulan_ini"), QStringLiteral("Bunga Angsuran"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tot_anggaran_pyad"), QStringLiteral("Anggaran PYAD"), zgrid::CellFormat::Amount},
                         {QStringLiteral("ob_pyad"), QStringLiteral("OB PYAD"), zgrid::CellFormat::Amount},
                         {QStringLiteral("pengembalian_pyad"), QStringLiteral("Pengembalian PYAD"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_bunga_yad"), QStringLiteral("Saldo PYAD"), zgrid::CellFormat::Amount},
                         {QStringLiteral("kolektibilitas_temp"), QStringLiteral("Kolektibilitas")}});
    DBGrid1->setColumnWidth(1, 220);
    // Rows are sorted by the ORDER BY of the statement; a click on a title delivers the new order
    // text to DBGrid1TitleClick.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->setToolTip(QStringLiteral("1. Lakukan Pengembalian Accrual PYAD\r\n   - Hitung Saldo\r\n   - Isi No Bukti\r\n"
                                       "   - Proses Pengembalian\r\n2. Lakukan Pembentukan Accrual PYAD\r\n   - Hitung Anggaran\r\n"
                                       "   - Isi No Bukti\r\n   - Proses Transaksi\r\n3. Selesai"));
    no_kuitansi = new QLineEdit(this);
    no_kuitansi->setObjectName(QStringLiteral("no_kuitansi"));
    no_kuitansi->setToolTip(QStringLiteral("No Bukti"));
    no_kuitansi->setMaxLength(50);
    no_rek1 = new QLineEdit(this);
    no_rek1->setObjectName(QStringLiteral("no_rek1"));
    no_rek1->setToolTip(QStringLiteral("No Rekening"));
    no_rek1->setMaxLength(25);

    // The step buttons sit on one panel so that runStep can hand them over as a single widget.
    panel_bawah = new QWidget(this);
    panel_bawah->setObjectName(QStringLiteral("panel_bawah"));
    bt_proses_hitung_saldo = ScreenButton(panel_bawah, "bt_proses_hitung_saldo", QStringLiteral("Hitung Saldo"));
    bt_proses_pengembalian = ScreenButton(panel_bawah, "bt_proses_pengembalian", QStringLiteral("Proses Pengembalian"));
    bt_batal_pengembalian = ScreenButton(panel_bawah, "bt_batal_pengembalian", QStringLiteral("Pembatalan Pengembalian"));
    bt_proses_hitung = ScreenButton(panel_bawah, "bt_proses_hitung", QStringLiteral("Hitung Anggaran"));
    bt_proses_transaksi = ScreenButton(panel_bawah, "bt_proses_transaksi", QStringLiteral("Proses Transaksi"));
    bt_batal_transaksi = ScreenButton(panel_bawah, "bt_batal_transaksi", QStringLiteral("Pembatalan Transaksi"));
    bt_update_saldo = ScreenButton(panel_bawah, "bt_update_saldo", QStringLiteral("Update Saldo"));
    bt_close = ScreenButton(panel_bawah, "bt_close", QStringLiteral("Close"));
    auto* bottom = new QGridLayout(panel_bawah);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(new QLabel(QStringLiteral("No Bukti"), panel_bawah), 0, 0);
    // Adding the field to this layout moves it from the dialog to panel_bawah, so it is covered
    // whenever the panel is. The same goes for no_rek1.
    bottom->addWidget(no_kuitansi, 0, 1);
    bottom->addWidget(bt_proses_hitung_saldo, 0, 2);
    bottom->addWidget(bt_proses_pengembalian, 0, 3);
    bottom->addWidget(bt_batal_pengembalian, 0, 4);
    bottom->addWidget(bt_update_saldo, 0, 5);
    bottom->addWidget(new QLabel(QStringLiteral("No Rekening"), panel_bawah), 1, 0);
    bottom->addWidget(no_rek1, 1, 1);
    bottom->addWidget(bt_proses_hitung, 1, 2);
    bottom->addWidget(bt_proses_transaksi, 1, 3);
    bottom->addWidget(bt_batal_transaksi, 1, 4);
    bottom->addWidget(bt_close, 1, 5);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MHitungAnggaran = PopupMenu1->addAction(QStringLiteral("Hitung Anggaran Rekening ini"));
    MHitungAnggaran->setObjectName(QStringLiteral("MHitungAnggaran"));
    MProsesAccrual = PopupMenu1->addAction(QStringLiteral("Proses Accrual Rekening ini"));
    MProsesAccrual->setObjectName(QStringLiteral("MProsesAccrual"));
    // The menu belongs to the button panel, not to the grid: its actions take the account typed in
    // no_rek1, not the selected row.
    panel_bawah->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel_bawah, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(panel_bawah->mapToGlobal(at)); });

    // Has to run before the layout below, which places lbl_step and sGauge1.
    loan::MakeStepProgress(this, lbl_step, sGauge1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Periode Bunga"), this));
    top->addWidget(tgl1);
    top->addWidget(new QLabel(QStringLiteral("s/d"), this));
    top->addWidget(tgl2);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("Kode Cabang"), this));
    top->addWidget(cb_kantor);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(panel_bawah);
    layout->addWidget(lbl_step);
    layout->addWidget(sGauge1);
    resize(1150, 600);

    // An office whose code equals its branch code stands for the branch itself, so the list holds
    // one entry per branch and leaves out the offices under it.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM "
                                           "%1.app_kode_kantor WHERE kode_kantor=kode_cabang ORDER BY kode_kantor")
                                .arg(DbName));

    // activated is emitted for a choice by the user only, so filling the list in FormCreate does
    // not trigger a refresh.
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { bt_filterClick(); });
    connect(bt_proses_hitung_saldo, &QPushButton::clicked, this, &Tfr_TransaksiAccrualPYAD::bt_proses_hitung_saldoClick);
    connect(bt_proses_pengembalian, &QPushButton::clicked, this, &Tfr_TransaksiAccrualPYAD::bt_proses_pengembalianClick);
    connect(bt_batal_pengembalian, &QPushButton::clicked, this, &Tfr_TransaksiAccrualPYAD::bt_batal_pengembalianClick);
    connect(bt_proses_hitung, &QPushButton::clicked, this, &Tfr_TransaksiAccrualPYAD::bt_proses_hitungClick);
    connect(bt_proses_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAccrualPYAD::bt_proses_transaksiClick);
    connect(bt_batal_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAccrualPYAD::bt_batal_transaksiClick);
    connect(bt_update_saldo, &QPushButton::clicked, this, &Tfr_TransaksiAccrualPYAD::bt_update_saldoClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(no_rek1, &QLineEdit::textChanged, this, &Tfr_TransaksiAccrualPYAD::no_rek1Change);
    connect(MHitungAnggaran, &QAction::triggered, this, &Tfr_TransaksiAccrualPYAD::MHitungAnggaranClick);
    connect(MProsesAccrual, &QAction::triggered, this, &Tfr_TransaksiAccrualPYAD::MProsesAccrualClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TransaksiAccrualPYAD::DBGrid1TitleClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// Gives an empty text while no entry is selected, because currentData is then an invalid variant.
QString Tfr_TransaksiAccrualPYAD::branch() const { return cb_kantor->currentData().toString().trimmed(); }

// Narrower than kPyadGroups: accounting staff may change the branch but do not get the functions
// for a single account.
bool Tfr_TransaksiAccrualPYAD::privileged() const { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")); }

void Tfr_TransaksiAccrualPYAD::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    if (!MainConnectionUp())
        return;
    // The default applies only when no order is set yet; an order chosen earlier is kept.
    if (AccrualPyadOrder.isEmpty())
        AccrualPyadOrder = QStringLiteral("no_rekening DESC");
    no_rek1->setVisible(privileged());
    const rules::AccrualPeriod period = rules::AccrualPeriodOf(SystemDate);
    tgl1->setDate(period.P);
    tgl2->setDate(period.Q);
    // Released by bt_proses_hitung_saldoClick and bt_proses_hitungClick respectively, once their
    // calculation has succeeded.
    bt_proses_pengembalian->setEnabled(false);
    bt_proses_transaksi->setEnabled(false);
    try {
        loan::FillBranchList(cb_kantor, MyQLapKodeKantor);
        cb_kantor->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kPyadGroups));
        const auto table = loan::AccrualWorkTable(LoginUser, QDateTime::currentDateTime());
        // Thrown rather than reported here, so a missing table name ends in the same message and
        // the same early exit as a failed creation.
        if (!table)
            throw zdb::DbError(QStringLiteral("Pembuatan table temp pyad gagal !"));
        loan::CreateAccrualWorkTable(*MainConnection(), *table);
        // Set only after the creation succeeded: a filled workTable_ means that the table exists,
        // which refreshGrid, FormActivate and the destructor rely on.
        workTable_ = *table;
        // WHERE stays open here; refreshGrid sets it before each opening.
        MyQAccrual.setSql(QStringLiteral("SELECT * FROM %1 &WHERE &ORDER").arg(workTable_));
        MyQAccrual.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + AccrualPyadOrder);
        DBGrid1->setOrderText(AccrualPyadOrder);
    } catch (const zdb::DbError&) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp pyad gagal !"));
        return;
    }
    // This only informs the user; the dialog stays usable. A missing parameter counts as TIDAK and
    // shows nothing.
    if (GetParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK")) == u"YA")
        ShowMsg(1, QStringLiteral("System sudah menggunakan EOM Otomatis, Proses ini tidak perlu dijalankan...!"));
}

void Tfr_TransaksiAccrualPYAD::FormActivate()
{
    Tfr_template::FormActivate();
    // Reopens the grid with the filter last used, so returning to the window does not switch
    // between the full and the filtered view.
    if (MainConnectionUp() && !workTable_.isEmpty())
        refreshGrid(filtered_);
}

// `filtered` limits the view to rows with an amount; the work table itself is not changed.
void Tfr_TransaksiAccrualPYAD::refreshGrid(bool filtered)
{
    if (workTable_.isEmpty())
        return;
    // Remembered for the callers that only want to reload, which pass filtered_ back in.
    filtered_ = filtered;
    ApplySessionLook(DBGrid1);
    // The sum decides, not the single columns: 1000 and 0 are listed, 0 and 0 are not. A NULL in
    // either column makes the sum NULL and hides the row as well.
    MyQAccrual.setMacro(QStringLiteral("WHERE"), filtered ? QStringLiteral("WHERE anggaran_pyad + accru_yad_temp > 0") : QString());
    // Set again at every opening, because a title click may have changed the order since the last
    // one.
    MyQAccrual.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + AccrualPyadOrder);
    if (!MyQAccrual.open())
        ShowMsg(2, MyQAccrual.errorText());
}

void Tfr_TransaksiAccrualPYAD::DBGrid1TitleClick(int, const QString& order)
{
    // An empty order is ignored, since refreshGrid would otherwise build an ORDER BY with nothing
    // behind it.
    if (!order.isEmpty())
        AccrualPyadOrder = order;
}

// Runs when a branch is chosen in cb_kantor, also when the same one is picked again.
void Tfr_TransaksiAccrualPYAD::bt_filterClick()
{
    refreshGrid(filtered_);
    // The budget was computed for the branch chosen at that time, so posting has to wait for a new
    // calculation.
    bt_proses_transaksi->setEnabled(false);
}

// While an account is typed, the calculation for the whole branch is blocked; the popup menu
// handles the single account. Emptying the field releases the button again.
void Tfr_TransaksiAccrualPYAD::no_rek1Change() { bt_proses_hitung->setEnabled(no_rek1->text().isEmpty()); }

// ---------------------------------------------------------------- steps

std::optional<QDate> Tfr_TransaksiAccrualPYAD::askDate(const QDate& proposed)
{
    // The last argument is true unless the parameter reads exactly YA, so a missing parameter
    // gives true. An empty result means that no date was given, and the callers then end the step.
    return loan::AskRunDate(this, proposed, GetParam(QStringLiteral("KRE_DISABLE_TGL_PYAD"), QStringLiteral("TIDAK")) != u"YA");
}

void Tfr_TransaksiAccrualPYAD::notRun(const QString& title) { loan::SayStepNotRun(title); }

// Common frame of all steps. The work gets its connection and progress as arguments and captures
// its request by value, so it reads no widget while it runs. The result is true only when
// ReportStep accepts the outcome.
bool Tfr_TransaksiAccrualPYAD::runStep(const QString& title, const WorkFunction& work)
{
    const WorkOutcome outcome = loan::RunWithProgress(work, lbl_step, sGauge1, {panel_bawah, DBGrid1, cb_kantor});
    // The office list is the accounting and IT users' alone, also after a step.
    cb_kantor->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kPyadGroups));
    return loan::ReportStep(outcome, title);
}

// Shared gate of reversal and posting: there must be rows, a blank voucher number must be
// accepted, and the step itself must be confirmed.
bool Tfr_TransaksiAccrualPYAD::confirmVoucher(const QString& question)
{
    // Counts the rows the grid shows, not those of the work table: when the filter hides them all,
    // there is nothing to post.
    if (DBGrid1->query()->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return false;
    }
    // A blank number is allowed after a question of its own; with a number filled in, that
    // question is skipped.
    if (no_kuitansi->text().trimmed().isEmpty() && !ShowMsg(3, QStringLiteral("No Bukti masih kosong, Lanjutkan ?")))
        return false;
    return ShowMsg(3, question);
}

void Tfr_TransaksiAccrualPYAD::bt_proses_hitung_saldoClick()
{
    const QString title = QStringLiteral("Proses Penghitungan Saldo Accrual PYAD");
    try {
        // Checked before any question, so the user does not answer prompts for a run that cannot
        // start. A database error shows its own message instead of the "not run" notice.
        if (!loan::LockTransactionHours(branch()))
            return notRun(title);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penghitungan Saldo Accrual PYAD ?")))
        return notRun(title);
    // Proposes the end of the business month: with SystemDate on 12 March, 31 March is offered.
    const auto C = askDate(rules::MonthEndOf(SystemDate));
    if (!C)
        return notRun(title);
    loan::AccrualCompute r;
    r.workTable = workTable_;
    r.branch = branch();
    r.businessDate = SystemDate;
    r.C = *C;
    // The grid is reopened after a failure too, so that it shows what the work table holds now;
    // only the release of the reversal button is skipped.
    if (!runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBalances(c, r, p); })) {
        refreshGrid(true);
        return;
    }
    refreshGrid(true);
    ShowMsg(1, QStringLiteral("Proses Anggaran Penghitungan Saldo PYAD Telah Selesai !"));
    bt_proses_pengembalian->setEnabled(true);
}

// An empty `account` means the whole branch, a filled one a single loan. The method leaves the
// posting button alone; the caller decides from the result whether to release it.
bool Tfr_TransaksiAccrualPYAD::computeBudget(const QString& account)
{
    const QString title = QStringLiteral("Proses Penghitungan Accrual PYAD");
    const auto C = askDate(rules::MonthEndOf(SystemDate));
    if (!C) {
        notRun(title);
        return false;
    }
    // The check below runs to the end of the chosen month whatever day was picked: 20 March is
    // checked up to 31 March.
    const QDate E = rules::MonthEndOf(*C);
    try {
        // Accruals still open must be reversed before new ones are budgeted. The message appears
        // for everyone, also for users who are allowed to continue.
        if (loan::UnreversedAccruals(*MainConnection(), branch(), account, E) > Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah Saldo Accrual PYAD > 0, Harap Lakukan Proses Pengembalian Accrual PYAD...!"));
            // The exception is narrower for one account. An IT user who is no administrator may go
            // on with a whole branch, but is stopped for a single loan.
            const bool mayGoOn = account.isEmpty() ? privileged() : IsAdminUser(LoginUser);
            if (!mayGoOn) {
                notRun(title);
                return false;
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    // Two dates go along: the business date stays SystemDate, while the other is the user's answer
    // and may differ from it.
    loan::AccrualCompute r;
    r.workTable = workTable_;
    r.branch = branch();
    r.businessDate = SystemDate;
    r.C = *C;
    r.account = account;
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAccrualBudget(c, r, p); });
    // Shows only rows with an amount from here on; later reloads keep this filter through
    // filtered_.
    refreshGrid(true);
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Anggaran Penghitungan Accrual PYAD Telah Selesai !"));
    return ok;
}

void Tfr_TransaksiAccrualPYAD::bt_proses_hitungClick()
{
    try {
        if (!loan::LockTransactionHours(branch()))
            return notRun(QStringLiteral("Proses Penghitungan Accrual PYAD"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penghitungan Accrual PYAD ?")))
        return notRun(QStringLiteral("Proses Penghitungan Accrual PYAD"));
    // Only a successful calculation releases the posting; after a failed or declined one the
    // button stays as it was.
    if (computeBudget(QString()))
        bt_proses_transaksi->setEnabled(true);
}

void Tfr_TransaksiAccrualPYAD::MHitungAnggaranClick()
{
    const QString account = no_rek1->text().trimmed();
    // no_rek1 is hidden from other users, but the menu is not, so the right is tested again here.
    // The method then ends without a message.
    if (account.isEmpty() || !privileged())
        return;
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penghitungan Accrual PYAD ?")))
        return notRun(QStringLiteral("Proses Penghitungan Accrual PYAD"));
    // The result is not used: a budget for one account must not release bt_proses_transaksi, which
    // posts without naming an account. MProsesAccrualClick posts the single loan.
    computeBudget(account);
}

// `formation` true posts new accruals, false reverses them. `redoAccount` is filled only by
// MProsesAccrualClick. All questions come before runStep, so declining any of them leaves the
// database unchanged by this step.
bool Tfr_TransaksiAccrualPYAD::post(bool formation, const QString& redoAccount)
{
    const QString title = formation ? QStringLiteral("Proses Accrual PYAD") : QStringLiteral("Proses Pengembalian Accrual PYAD");
    if (!confirmVoucher(formation ? QStringLiteral("Jalankan Proses Accrual PYAD ?")
                                  : QStringLiteral("Jalankan Proses Pengembalian Accrual PYAD ?"))) {
        notRun(title);
        return false;
    }
    const auto D = askDate(SystemDate);
    if (!D) {
        notRun(title);
        return false;
    }
    // A reversal needs one more confirmation than a posting, asked after the date is known so that
    // the question can spell it out.
    if (!formation
        && !ShowMsg(3, QStringLiteral("Proses ini akan melakukan pengembalian Accrual PYAD tanggal ") + LongDateId(*D)
                           + QStringLiteral(" ?"))) {
        notRun(title);
        return false;
    }
    loan::AccrualPost r;
    r.workTable = workTable_;
    r.branch = branch();
    r.formation = formation;
    r.D = *D;
    r.no_bukti = no_kuitansi->text().trimmed();
    r.userid = LoginUserId;
    r.redoAccount = redoAccount;
    try {
        // True only when the parameter reads OTOMATIS, which is also the default for a missing
        // parameter.
        r.verified = GetParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QStringLiteral("OTOMATIS")) == u"OTOMATIS";
        const QString accrual = GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA"));
        r.accrualFlag = accrual.trimmed() == u"YA";
        // The journal mode depends on both parameters: whether accruals are posted at all and
        // whether they are kept per account. It must be known before the search for an existing
        // accrual below.
        r.mode = rules::AccrualJournalModeOf(accrual, GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), rules::AccrualPerAccountDefault));
        // Only in per-account mode is an accrual already made for this loan and date looked up.
        // The question names its transaction and journal ids; a refusal ends the step, and when
        // none is found nothing is asked. No deletion happens here, the account just travels in
        // the request.
        if (!redoAccount.isEmpty() && r.mode == rules::AccrualJournalMode::PerAccount)
            if (const auto existing = loan::FindAccrualOf(*MainConnection(), redoAccount, *D))
                if (!ShowMsg(3, QStringLiteral("Hapus Trans_id_Source=") + QString::number(existing->kretrans_id)
                                    + QStringLiteral(" dan ID=") + QString::number(existing->journal_id))) {
                    notRun(title);
                    return false;
                }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAccruals(c, r, p); });
    // Keeps the current filter, unlike the computing steps, which switch to the filtered view.
    refreshGrid(filtered_);
    if (ok)
        ShowMsg(1, formation ? QStringLiteral("Proses Accrual PYAD Telah Selesai !")
                             : QStringLiteral("Proses Pengembalian Accrual PYAD Telah Selesai !"));
    return ok;
}

// The empty account means that no single loan is redone; this and the next handler differ only in
// the direction passed to post.
void Tfr_TransaksiAccrualPYAD::bt_proses_pengembalianClick() { post(false, QString()); }

void Tfr_TransaksiAccrualPYAD::bt_proses_transaksiClick() { post(true, QString()); }

void Tfr_TransaksiAccrualPYAD::MProsesAccrualClick()
{
    const QString account = no_rek1->text().trimmed();
    if (account.isEmpty() || !privileged())
        return;
    // Naming the account makes post look for an earlier accrual of this loan and ask about it
    // before running.
    post(true, account);
}

void Tfr_TransaksiAccrualPYAD::bt_batal_transaksiClick()
{
    const QString title = QStringLiteral("Proses Pembatalan Accrual PYAD");
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Accrual PYAD ?")))
        return notRun(title);
    const auto D = askDate(SystemDate);
    if (!D)
        return notRun(title);
    // Filled by position: branch, formation, date. No work table is named, so a cancellation does
    // not depend on a calculation made in this dialog.
    const loan::AccrualCancel r{branch(), true, *D};
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::CancelAccruals(c, r, p); });
    refreshGrid(filtered_);
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Pembatalan Accrual PYAD Telah Selesai !"));
}

void Tfr_TransaksiAccrualPYAD::bt_batal_pengembalianClick()
{
    const QString title = QStringLiteral("Proses Pembatalan Pengembalian Accrual PYAD");
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Pengembalian Accrual PYAD ?")))
        return notRun(title);
    const auto D = askDate(SystemDate);
    if (!D)
        return notRun(title);
    // The false picks the reversals; otherwise the step runs like the cancellation of the accruals
    // above.
    const loan::AccrualCancel r{branch(), false, *D};
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::CancelAccruals(c, r, p); });
    refreshGrid(filtered_);
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Pembatalan Pengembalian Accrual PYAD Telah Selesai !"));
}

void Tfr_TransaksiAccrualPYAD::bt_update_saldoClick()
{
    const QString title = QStringLiteral("Proses Update Saldo Accrual PYAD");
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Update Saldo Accrual PYAD ?")))
        return notRun(title);
    // Copied into a local so that the lambda captures the name by value instead of reaching into
    // the dialog.
    const QString table = workTable_;
    const bool ok = runStep(title, [table](zdb::SqlConnection& c, WorkProgress& p) { loan::RecalcWorkTableLoans(c, table, p); });
    refreshGrid(filtered_);
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Update Saldo Accrual PYAD Telah Selesai !"));
}

// Closing adds nothing to the base: the work table goes in the destructor, so it lasts as long as
// the object.
void Tfr_TransaksiAccrualPYAD::done(int result) { Tfr_template::done(result); }
