/*
 * Runs the monthly interest accrual on interbank placements as a modal screen: calculate a budget
 * for one branch, post it, cancel it, reverse it or print it. The calculation fills a work table
 * that the grid's query reads, and posting takes its rows from that table, so it has to follow a
 * successful calculation. Choosing a branch or activating the screen empties the table and locks
 * posting again. Cancelling and reversing work from branch and date and need no calculated budget.
 * Posting and reversal each keep a save action for the life of the screen, so an unresolved save
 * is resumed on the next click. Printing fills a second table of its own.
 */
#include "interbank/TransaksiAccrualABAPYAD.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/BorrowingFields.h"
#include "interbank/InterbankScreens.h"
#include "interbank/PlacementAccrualStore.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using zgrid::CellFormat;

namespace {

// Read from the parameter table at each call, so a changed setting counts from the next step. A
// missing parameter means YA; any value other than exactly "YA" turns the journals off.
bool accrualJournals() { return GetParam(QStringLiteral("ABA_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA"; }

}  // namespace

Tfr_TransaksiAccrualABAPYAD::Tfr_TransaksiAccrualABAPYAD(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiAccrualABAPYAD"));
    setWindowTitle(QStringLiteral("Proses Accrual ABA (Anggaran PYAD)"));
    interbank::PeriodFields(this, tgl1, tgl2);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    no_kuitansi = new QLineEdit(this);
    no_kuitansi->setObjectName(QStringLiteral("no_kuitansi"));
    no_kuitansi->setMaxLength(50);
    QHBoxLayout* top = interbank::PeriodRow(this, tgl1, tgl2, QStringLiteral("Kode Cabang"), cb_kantor);
    top->addWidget(new QLabel(QStringLiteral("No Bukti"), this));
    top->addWidget(no_kuitansi);
    DBGrid1 = interbank::AccrualGrid(this, &MyQAnggaranPYAD,
                                     {{QStringLiteral("tot_anggaran_pyad"), QStringLiteral("Anggaran PYAD"), CellFormat::Amount},
                                      {QStringLiteral("ob_pyad"), QStringLiteral("OB PYAD"), CellFormat::Amount},
                                      {QStringLiteral("pengembalian_pyad"), QStringLiteral("Pengembalian PYAD"), CellFormat::Amount},
                                      {QStringLiteral("saldo_bunga_yad"), QStringLiteral("Saldo PYAD"), CellFormat::Amount}});
    bt_proses_hitung = ScreenButton(this, "bt_proses_hitung", QStringLiteral("Hitung Anggaran"));
    bt_proses_transaksi = ScreenButton(this, "bt_proses_transaksi", QStringLiteral("Proses Transaksi"));
    bt_batal_transaksi = ScreenButton(this, "bt_batal_transaksi", QStringLiteral("Pembatalan Transaksi"));
    bt_pengembalian = ScreenButton(this, "bt_pengembalian", QStringLiteral("Pengembalian"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    chk_multi_window = new QCheckBox(QStringLiteral("Multi Window"), this);
    chk_multi_window->setObjectName(QStringLiteral("chk_multi_window"));
    chk_multi_window->setChecked(true);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {bt_proses_hitung, bt_proses_transaksi, bt_batal_transaksi, bt_pengembalian, bt_cetak})
        bottom->addWidget(b);
    bottom->addWidget(chk_multi_window);
    bottom->addWidget(sGauge1, 1);
    bottom->addWidget(bt_close);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(DBGrid1, 1);
    v->addLayout(bottom);
    // The activated signal comes only from a user's choice, so filling the list and selecting the
    // login branch in FormCreate does not run the filter.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_TransaksiAccrualABAPYAD::bt_filterClick);
    connect(bt_proses_hitung, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABAPYAD::bt_proses_hitungClick);
    connect(bt_proses_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABAPYAD::bt_proses_transaksiClick);
    connect(bt_batal_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABAPYAD::bt_batal_transaksiClick);
    connect(bt_pengembalian, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABAPYAD::bt_pengembalianClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABAPYAD::bt_cetakClick);
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
    // Only stores the clicked order in a global that outlives the screen; FormCreate puts it into
    // the query and the grid the next time the screen is built.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [](int, const QString& order) { TransaksiAccrualABAPYADOrder = order; });
    resize(1150, 560);
    // The budget lists every placement of the branch: the screen opens maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Must come last, since it fills the combo box and sets up the grid built above. A virtual
    // call inside a constructor reaches this class's version, not an override in a class derived
    // from it.
    FormCreate();
}

// The widgets go with their Qt parent, but the two work tables live in the database and are
// dropped here. A name is empty when its table was not made, and then there is nothing to drop.
Tfr_TransaksiAccrualABAPYAD::~Tfr_TransaksiAccrualABAPYAD()
{
    for (const QString& table : {workTable_, printTable_})
        if (!table.isEmpty())
            RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
}

void Tfr_TransaksiAccrualABAPYAD::FormCreate()
{
    Tfr_template::FormCreate();
    if (IsBlank(TransaksiAccrualABAPYADOrder))
        TransaksiAccrualABAPYADOrder = QStringLiteral("no_rekening DESC");
    interbank::ShowNextMonth(tgl1, tgl2);
    // These two are members, unlike the local actions of calculation and cancellation, because
    // their pending state has to survive from one click to the next.
    post_ = std::make_unique<SaveAction>(objectName());
    reverse_ = std::make_unique<SaveAction>(objectName());
    try {
        cb_kantor->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
        // Lists only offices whose own code equals their branch code, so sub-offices do not
        // appear.
        zdb::SqlQuery offices(MainConnection(), StatementPrefix()
                                                    + QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama "
                                                                     "FROM %1.app_kode_kantor WHERE kode_kantor = kode_cabang ORDER BY kode_kantor")
                                                          .arg(DbName));
        offices.openOrThrow();
        for (offices.first(); !offices.eof(); offices.next())
            cb_kantor->addItem(offices.text(QStringLiteral("nama")), offices.text(QStringLiteral("kode_kantor")).trimmed());
        // Both sides are trimmed so that padded codes still match. A login branch that is not in
        // the list gives -1, which qMax raises to 0, the consolidated entry.
        cb_kantor->setCurrentIndex(qMax(0, cb_kantor->findData(LoginKodeCabang.trimmed())));
        // Other users stay on the branch selected just above, and every step then works on that
        // branch.
        cb_kantor->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")));
        workTable_ = interbank::MakeWorkTable(QStringLiteral("MyTPYADABA"), interbank::PlacementAccrualColumns(),
                                              QStringLiteral("Pembuatan table temp pyad gagal !"));
        // Without the work table the grid query gets neither connection nor SQL. The empty name is
        // what later tells the filter, refreshGrid and the calculation not to touch it;
        // printTable_ stays empty too, so printing refuses as well.
        if (workTable_.isEmpty())
            return;
        printTable_ = interbank::MakeWorkTable(QStringLiteral("MyT"), interbank::PlacementAccrualPrintColumns(),
                                               QStringLiteral("Pembuatan table temp gagal !"));
        MyQAnggaranPYAD.setConnection(MainConnection());
        // Hides rows with nothing to accrue: a budget of 0 with a temporary accrual of 0 is left
        // out, while 0 and 150 gives 150 and is shown. The ORDER macro is filled separately, so
        // the sort can change without rewriting the statement.
        MyQAnggaranPYAD.setSql(QStringLiteral("SELECT * FROM %1 WHERE anggaran_pyad + accru_yad_temp > 0 &ORDER").arg(workTable_));
        MyQAnggaranPYAD.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + TransaksiAccrualABAPYADOrder);
        DBGrid1->setOrderText(TransaksiAccrualABAPYADOrder);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Coming back to the screen discards a calculated budget, so it must be calculated again before
// posting.
void Tfr_TransaksiAccrualABAPYAD::FormActivate()
{
    Tfr_template::FormActivate();
    bt_filterClick();
}

// Returns the code stored with the chosen entry, not its caption; the consolidated entry gives
// "*".
QString Tfr_TransaksiAccrualABAPYAD::branch() const
{
    return cb_kantor->currentData().toString().trimmed();
}

void Tfr_TransaksiAccrualABAPYAD::bt_filterClick()
{
    // Another branch (or the screen coming back) needs its own budget.
    if (!workTable_.isEmpty())
        RunSQL(QStringLiteral("DELETE FROM %1").arg(workTable_));
    refreshGrid();
    // Enabled again only at the end of a saved calculation, which keeps an emptied table from
    // being posted.
    bt_proses_transaksi->setEnabled(false);
}

// Uses the open call that reports failure by its result, so an error ends in a message here and
// callers without a try block, such as the filter, need not catch it.
void Tfr_TransaksiAccrualABAPYAD::refreshGrid()
{
    if (workTable_.isEmpty())
        return;
    if (!MyQAnggaranPYAD.open())
        ShowMsg(2, MyQAnggaranPYAD.errorText());
}

// An empty result means no date was settled, and the callers then stop before anything is written.
std::optional<QDate> Tfr_TransaksiAccrualABAPYAD::askDate(const QDate& proposed)
{
    return interbank::AskStepDate(this, proposed, QStringLiteral("ABA_DISABLE_TGL_PYAD"));
}

// Works in two stages: the rows are computed in memory with the gauge running, then one script
// writes them to the work table through a save action.
void Tfr_TransaksiAccrualABAPYAD::bt_proses_hitungClick()
{
    if (workTable_.isEmpty()) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp pyad gagal !"));
        return;
    }
    try {
        if (!interbank::LockTransactionDay(branch()))
            return;
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penghitungan Accrual PYAD ABA ?")))
            return;
        // Proposes the last day of the system month: for 10 February 2024 daysInMonth gives 29, so
        // the proposal is 29 February 2024.
        const auto d = askDate(QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth()));
        if (!d)
            return;
        const QString cabang = branch();
        // An accrual still outstanding for the branch at that date blocks a new budget until it
        // has been returned; a balance of exactly zero lets the calculation go on.
        if (interbank::OutstandingPlacementAccrual(cabang, *d) > Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah Saldo Accrual PYAD ABA > 0, Harap Lakukan Proses Pengembalian Accrual PYAD ABA...!"));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        DBGrid1->setEnabled(false);
        // One step of the gauge per candidate, drawn as it goes.
        sGauge1->show();
        const QVector<interbank::PlacementAccrualRow> rows =
            interbank::ComputePlacementAccrual(cabang, *d, SystemDate, [this](int done, int total) {
                // The maximum goes first because a progress bar ignores a value outside its range.
                sGauge1->setMaximum(total);
                sGauge1->setValue(done);
                // Lets the gauge repaint during the long loop while clicks and keys are held back,
                // so no second step can start from inside this one.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        sGauge1->hide();
        QApplication::restoreOverrideCursor();
        SaveAction save(objectName());
        const SaveOutcome outcome = interbank::RunStep(save, interbank::PlacementAccrualComputationScript(cabang, workTable_, rows));
        DBGrid1->setEnabled(true);
        // Runs whatever the outcome, so the grid shows what the work table really holds; only a
        // saved result goes on to unlock posting.
        refreshGrid();
        if (outcome != SaveOutcome::Saved)
            return;
        ShowMsg(1, QStringLiteral("Proses Anggaran Penghitungan Accrual PYAD ABA Telah Selesai !"));
        bt_proses_transaksi->setEnabled(true);
    } catch (const zdb::DbError& e) {
        // The error may come before the wait cursor was set, or after it was already restored, so
        // it is taken off only if one is still active.
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        sGauge1->hide();
        DBGrid1->setEnabled(true);
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAccrualABAPYAD::bt_proses_transaksiClick()
{
    try {
        // A posting whose outcome is not known yet is asked again, never
        // built anew: it would post the month twice.
        if (post_->pending()) {
            // Resuming takes nothing from the screen: a voucher number typed since then has no
            // effect on the posting. Any outcome but Saved ends the click without a success
            // message.
            if (post_->resume() == SaveOutcome::Saved) {
                refreshGrid();
                ShowMsg(1, QStringLiteral("Proses Accrual PYAD ABA Telah Selesai !"));
            }
            return;
        }
        if (MyQAnggaranPYAD.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
            return;
        }
        // An empty voucher number is allowed, but only after the user confirms it.
        if (IsBlank(no_kuitansi->text()) && !ShowMsg(3, QStringLiteral("No Bukti masih kosong, Lanjutkan ?")))
            return;
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Accrual PYAD ABA ?")))
            return;
        // Proposes the system date itself, not the month end that the calculation proposes.
        const auto d = askDate(SystemDate);
        if (!d)
            return;
        interbank::PlacementAccrualPosting p;
        p.cabang = branch();
        p.workTable = workTable_;
        p.kuitansi = no_kuitansi->text().trimmed();
        p.verifikasi = interbank::PlacementRowVerification();
        p.userid = LoginUserId;
        p.tgl = *d;
        const QString perRekening = GetParam(QStringLiteral("ABA_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
        // The two flags are never both true. With journals on, YA sets perPlacement and TIDAK sets
        // summary; with journals off, or with any other value of the second parameter, both stay
        // false.
        p.perPlacement = accrualJournals() && perRekening == u"YA";
        p.summary = accrualJournals() && perRekening == u"TIDAK";
        // Collected from the grid's query, so codes that occur only in rows hidden by its filter
        // are not included.
        p.integrationCodes = interbank::DistinctTexts(MyQAnggaranPYAD, QStringLiteral("kode_integrasi"));
        // The member action is passed so that a posting with an unknown outcome stays pending and
        // the next click finds it above.
        const SaveOutcome outcome = interbank::RunStep(*post_, interbank::PlacementAccrualPostingScript(p));
        refreshGrid();
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses Accrual PYAD ABA Telah Selesai !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Selects what to cancel by branch and the date asked for, not by the rows in the grid, and uses a
// fresh save action for each click.
void Tfr_TransaksiAccrualABAPYAD::bt_batal_transaksiClick()
{
    try {
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Accrual PYAD ABA ?")))
            return;
        const auto d = askDate(SystemDate);
        if (!d)
            return;
        SaveAction save(objectName());
        const SaveOutcome outcome = interbank::RunStep(save, interbank::PlacementAccrualCancelScript(branch(), *d), SaveQuestion::Hapus);
        refreshGrid();
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses Pembatalan Accrual PYAD ABA Telah Selesai !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Asks for no date: the reversal is always made on the system date. This is the step the
// calculation demands while an accrual is outstanding. As with posting, a pending save is resumed
// before a new script is built.
void Tfr_TransaksiAccrualABAPYAD::bt_pengembalianClick()
{
    try {
        if (reverse_->pending()) {
            if (reverse_->resume() == SaveOutcome::Saved)
                ShowMsg(1, QStringLiteral("Proses Pengembalian Accrual PYAD ABA Telah Selesai !"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pengembalian Accrual PYAD ABA ?")))
            return;
        const SaveOutcome outcome = interbank::RunStep(
            *reverse_, interbank::PlacementAccrualReversalScript(branch(), SystemDate, accrualJournals(), no_kuitansi->text().trimmed(),
                                                                 interbank::PlacementRowVerification(), LoginUserId));
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses Pengembalian Accrual PYAD ABA Telah Selesai !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAccrualABAPYAD::bt_cetakClick()
{
    if (printTable_.isEmpty()) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        return;
    }
    Tfr_GetTglTransaksi date(this);
    date.tgl1->setDate(SystemDate);
    ExecModal(date);
    // Leaving the date dialog with any other tag ends the print before the cursor and the button
    // are changed, so nothing has to be put back.
    if (date.Tag() != 2)
        return;
    const QDate d = date.tgl1->date();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_cetak->setEnabled(false);
    try {
        // The fill returns a row count; zero gives the message and no report is prepared.
        if (interbank::FillPlacementAccrualPrint(printTable_, branch(), d) == 0) {
            ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        } else {
            MyQLapAccrualPYAD.setConnection(MainConnection());
            MyQLapAccrualPYAD.setSql(QStringLiteral("SELECT * FROM %1 ORDER BY no_rekening").arg(printTable_));
            MyQLapAccrualPYAD.openOrThrow();
            MyQLapAccrualPYAD.first();
            zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptLapAccrualPYADTRZLV.zrpt"));
            engine.setParameter(QStringLiteral("cPeriode"), QStringLiteral("Transaksi Tanggal ") + LongDateId(d));
            engine.setParameter(QStringLiteral("cJudul"), cb_kantor->currentText());
            engine.addDataset(QStringLiteral("RvLapAccrualPYAD"), MyQLapAccrualPYAD);
            // "Multi Window": every print in a preview of its own, freed after
            // it; otherwise the open preview shows it again and stays. Either
            // is shown modally, above this modal screen.
            const bool multi = chk_multi_window->isChecked();
            Tfr_FormPreview* preview = Tfr_FormPreview::Obtain(multi);
            preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
            preview->MyQTempExport2 = &MyQLapAccrualPYAD;
            PreviewExportTitle = cb_kantor->currentText();
            preview->bt_export_xls->hide();
            preview->bt_export_xls2->show();
            // A report that does not run opens no preview, but the code below still frees a
            // preview made for this print.
            if (preview->RunReport(engine)) {
                QApplication::restoreOverrideCursor();
                preview->ShowModalPreview();
                // Override cursors form a stack: the wait cursor is lifted while the user reads
                // the preview and set again here, so that the single restore at the end has one to
                // remove.
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
            if (multi)
                delete preview;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after success, after an empty result and after both kinds of error, because the
    // handlers above only show a message and fall through.
    QApplication::restoreOverrideCursor();
    bt_cetak->setEnabled(true);
}
