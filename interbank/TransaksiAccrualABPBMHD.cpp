/*
 * Runs one window in which a month's borrowing interest is computed, posted and cancelled for a
 * branch. The computation fills a work table owned by the window; the grid query reads that table,
 * its opened signal refreshes the totals, and the posting takes the table by name. Posting is
 * enabled only after a saved computation, and a plain re-read of the grid through bt_filterClick
 * disables it again. The posting's save action lives as long as the window, so a click can pick up
 * an earlier posting whose outcome is unknown. The sort order is shared through a global and
 * outlives the window.
 */
#include "interbank/TransaksiAccrualABPBMHD.h"

#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/BorrowingFields.h"
#include "interbank/BorrowingMonthEndStore.h"
#include "interbank/InterbankScreens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using zgrid::CellFormat;

namespace {

// Both parameters must read exactly YA. With one at YA and the other at anything else the result
// is false, and the posting still runs, with its journals flag off.
bool postsJournals()
{
    return GetParam(QStringLiteral("ABP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA"
        && GetParam(QStringLiteral("ABP_ACCRUAL_PER_REKENING"), QStringLiteral("YA")) == u"YA";
}

}  // namespace

// Builds the widgets and connections first and calls FormCreate last, because FormCreate fills the
// office list and sets the dates and grid order on widgets that must already exist. Called from a
// constructor, it reaches this class's FormCreate and not an override in a derived class.
Tfr_TransaksiAccrualABPBMHD::Tfr_TransaksiAccrualABPBMHD(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiAccrualABPBMHD"));
    setWindowTitle(QStringLiteral("Proses Accrual Bunga ABP (BMHD)"));
    interbank::PeriodFields(this, tgl1, tgl2);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    QHBoxLayout* top = interbank::PeriodRow(this, tgl1, tgl2, QStringLiteral("Kode Kantor"), cb_kantor);
    DBGrid1 = interbank::AccrualGrid(this, &MyQAnggaranBYAD,
                                     {{QStringLiteral("tot_anggaran_bmhd"), QStringLiteral("Anggaran BMHD"), CellFormat::Amount},
                                      {QStringLiteral("ob_bmhd"), QStringLiteral("OB BMHD"), CellFormat::Amount},
                                      {QStringLiteral("pengembalian_bmhd"), QStringLiteral("Pengembalian BMHD"), CellFormat::Amount},
                                      {QStringLiteral("saldo_bunga_bmhd"), QStringLiteral("Saldo BMHD"), CellFormat::Amount}});
    jml_nasabah = interbank::TotalField(this, "jml_nasabah");
    total_baki_debet = interbank::TotalField(this, "total_baki_debet");
    jml_total_anggaran = interbank::TotalField(this, "jml_total_anggaran");
    jml_total_ob_bmhd = interbank::TotalField(this, "jml_total_ob_bmhd");
    jml_saldo_bmhd = interbank::TotalField(this, "jml_saldo_bmhd");
    auto* totals = new QGridLayout;
    // The array copies the pointers, so it must stay below the creation of the five fields; placed
    // earlier it would hold nulls.
    const std::pair<const char*, QLineEdit*> labels[] = {{"Jumlah Rekening", jml_nasabah}, {"Total Saldo", total_baki_debet},
                                                         {"Total Anggaran BMHD", jml_total_anggaran}, {"Total OB BMHD", jml_total_ob_bmhd},
                                                         {"Total Saldo BMHD", jml_saldo_bmhd}};
    int c = 0;
    for (const auto& [label, edit] : labels) {
        totals->addWidget(new QLabel(QString::fromLatin1(label), this), 0, c);
        // The column advances only here, after the label has used it, so a label in row 0 and its
        // field in row 1 share a column: 0 for Jumlah Rekening up to 4 for Total Saldo BMHD.
        totals->addWidget(edit, 1, c++);
    }
    bt_proses_hitung = ScreenButton(this, "bt_proses_hitung", QStringLiteral("Hitung Anggaran"));
    bt_proses_transaksi = ScreenButton(this, "bt_proses_transaksi", QStringLiteral("Proses Transaksi"));
    bt_batal_transaksi = ScreenButton(this, "bt_batal_transaksi", QStringLiteral("Pembatalan Transaksi"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    no_kuitansi = new QLineEdit(this);
    no_kuitansi->setObjectName(QStringLiteral("no_kuitansi"));
    no_kuitansi->setMaxLength(50);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(bt_proses_hitung);
    bottom->addWidget(bt_proses_transaksi);
    bottom->addWidget(bt_batal_transaksi);
    bottom->addWidget(new QLabel(QStringLiteral("No Bukti"), this));
    bottom->addWidget(no_kuitansi);
    bottom->addWidget(sGauge1, 1);
    bottom->addWidget(bt_close);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(DBGrid1, 1);
    v->addLayout(totals);
    v->addLayout(bottom);
    // The activated signal comes from a user's choice, not from a change made in code, so filling
    // the list in FormCreate does not trigger a grid read before the work table exists.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_TransaksiAccrualABPBMHD::bt_filterClick);
    connect(bt_proses_hitung, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABPBMHD::bt_proses_hitungClick);
    connect(bt_proses_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABPBMHD::bt_proses_transaksiClick);
    connect(bt_batal_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAccrualABPBMHD::bt_batal_transaksiClick);
    connect(bt_close, &QPushButton::clicked, this, [this] { reject(); });
    connect(&MyQAnggaranBYAD, &zdb::SqlQuery::opened, this, &Tfr_TransaksiAccrualABPBMHD::MyQAnggaranBYADAfterOpen);
    // The global keeps the clicked order for two later readers: FormCreate of the next window, and
    // the posting, which hands it to its script.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [](int, const QString& order) { TransaksiAccrualABPBMHDOrder = order; });
    resize(1150, 560);
    FormCreate();
}

Tfr_TransaksiAccrualABPBMHD::~Tfr_TransaksiAccrualABPBMHD()
{
    // The name is empty when FormCreate got no work table, and then there is nothing to drop.
    if (!workTable_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workTable_));
}

void Tfr_TransaksiAccrualABPBMHD::FormCreate()
{
    Tfr_template::FormCreate();
    if (IsBlank(TransaksiAccrualABPBMHDOrder))
        TransaksiAccrualABPBMHDOrder = QStringLiteral("no_rekening DESC");
    interbank::ShowNextMonth(tgl1, tgl2);
    // Created before the try block so that save_ is set even if the database calls below throw;
    // bt_proses_transaksiClick dereferences it without a check.
    save_ = std::make_unique<SaveAction>(objectName());
    try {
        interbank::FillOfficeList(cb_kantor, MyQKodeKantor, interbank::OwnBranchCondition(), LoginKodeKantor);
        workTable_ = interbank::MakeWorkTable(QStringLiteral("MyTBYADABP"), interbank::AccrualWorkTableColumns(),
                                              QStringLiteral("Pembuatan table temp pyad gagal !"));
        if (workTable_.isEmpty())
            return;
        MyQAnggaranBYAD.setConnection(MainConnection());
        // The WHERE macro gets no value here; the first successful computation sets it, and it
        // then stays for later reads in this window.
        MyQAnggaranBYAD.setSql(QStringLiteral("SELECT * FROM %1 &WHERE &ORDER").arg(workTable_));
        MyQAnggaranBYAD.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + TransaksiAccrualABPBMHDOrder);
        DBGrid1->setOrderText(TransaksiAccrualABPBMHDOrder);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAccrualABPBMHD::FormActivate()
{
    Tfr_template::FormActivate();
    bt_filterClick();
}

// Uses the list position as the row number in MyQKodeKantor, so the two must keep the same order;
// sorting or refilling only one would return another office's branch. Without a selection the
// result is an empty string.
QString Tfr_TransaksiAccrualABPBMHD::branch() const
{
    const int r = cb_kantor->currentIndex();
    if (r < 0)
        return QString();
    return MyQKodeKantor.value(r, MyQKodeKantor.fieldIndex(QStringLiteral("kode_cabang"))).toString().trimmed();
}

// Posting is disabled because the office may have changed while the work table still holds the
// rows computed for the previous one. Posting takes the branch from the current selection, so the
// two could disagree.
void Tfr_TransaksiAccrualABPBMHD::bt_filterClick()
{
    refreshGrid();
    bt_proses_transaksi->setEnabled(false);
}

void Tfr_TransaksiAccrualABPBMHD::refreshGrid()
{
    if (workTable_.isEmpty())
        return;
    if (!MyQAnggaranBYAD.open())
        ShowMsg(2, MyQAnggaranBYAD.errorText());
}

// Sums the rows the query returned, so rows hidden by its WHERE macro are not in the totals. An
// empty result skips the loop and shows a row count of 0.
void Tfr_TransaksiAccrualABPBMHD::MyQAnggaranBYADAfterOpen()
{
    Amount pokok, anggaran, ob, saldo;
    const auto col = [&](const char* f) { return MyQAnggaranBYAD.fieldIndex(QString::fromLatin1(f)); };
    for (int r = 0; r < MyQAnggaranBYAD.rowCount(); ++r) {
        pokok += Amount::fromText(MyQAnggaranBYAD.value(r, col("pokok_saldo_akhir")).toString());
        anggaran += Amount::fromText(MyQAnggaranBYAD.value(r, col("bunga_byad_anggaran")).toString());
        ob += Amount::fromText(MyQAnggaranBYAD.value(r, col("ob_bmhd")).toString());
        saldo += Amount::fromText(MyQAnggaranBYAD.value(r, col("saldo_bunga_bmhd")).toString());
    }
    // The fixed English locale groups digits the same way on every workstation: 1250 shows as
    // 1,250.
    jml_nasabah->setText(QLocale(QLocale::English).toString(MyQAnggaranBYAD.rowCount()));
    total_baki_debet->setText(pokok.toDisplay());
    jml_total_anggaran->setText(anggaran.toDisplay());
    jml_total_ob_bmhd->setText(ob.toDisplay());
    jml_saldo_bmhd->setText(saldo.toDisplay());
}

// An empty result means no date was settled on, and the callers then stop before running their
// script.
std::optional<QDate> Tfr_TransaksiAccrualABPBMHD::askDate(const QDate& proposed)
{
    return interbank::AskStepDate(this, proposed, QStringLiteral("ABP_DISABLE_TGL_BMHD"));
}

void Tfr_TransaksiAccrualABPBMHD::bt_proses_hitungClick()
{
    if (workTable_.isEmpty()) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp pyad gagal !"));
        return;
    }
    try {
        // The day lock takes the office code held by the list item, whereas the computation below
        // works on the whole branch from branch().
        if (!interbank::LockTransactionDay(cb_kantor->currentData().toString()))
            return;
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penghitungan Accrual BMHD ABP Pinjaman ?")))
            return;
        // Proposes the month's last day: a system date of 10 February 2024 gives 29 February.
        // Posting and cancelling propose the system date itself.
        const auto s = askDate(QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth()));
        if (!s)
            return;
        const QString cabang = branch();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QVector<interbank::AccrualRow> rows = interbank::ComputeAccrual(cabang, *s, tgl1->date(), tgl2->date(), SystemDate);
        QApplication::restoreOverrideCursor();
        // The computation writes the branch's accrual fields: one
        // transaction, refused while an earlier accrual is open.
        SaveAction save(objectName());
        if (interbank::RunStep(save, interbank::AccrualComputationScript(cabang, *s, workTable_, rows)) != SaveOutcome::Saved) {
            bt_filterClick();
            return;
        }
        // Hides rows where both amounts add up to zero: 0 + 0 is left out, 0 + 150 stays. This
        // filters the grid query only; the posting script receives the table name, while its
        // integration codes come from the filtered rows.
        MyQAnggaranBYAD.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE (bunga_byad_anggaran+bunga_byad_saldo) > 0 "));
        bt_filterClick();
        ShowMsg(1, QStringLiteral("Proses Anggaran Penghitungan Accrual BMHD ABP Telah Selesai !"));
        // Must follow bt_filterClick, which disables this button; in the other order a finished
        // computation could not be posted.
        bt_proses_transaksi->setEnabled(true);
    } catch (const zdb::DbError& e) {
        // The error may come from ComputeAccrual, with the wait cursor still set, or from a call
        // outside that stretch, with none set, hence the test.
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAccrualABPBMHD::bt_proses_transaksiClick()
{
    if (MyQAnggaranBYAD.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    try {
        // A posting whose outcome is not known yet is asked again, never
        // built anew: it would post the month twice.
        if (save_->pending()) {
            if (save_->resume() == SaveOutcome::Saved) {
                refreshGrid();
                ShowMsg(1, QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
            }
            // Leaves whatever the answer was, so one click never both settles an old posting and
            // starts a new one.
            return;
        }
        if (IsBlank(no_kuitansi->text()) && !ShowMsg(3, QStringLiteral("No Bukti masih kosong, Lanjutkan ?")))
            return;
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Accrual BMHD ABP ?")))
            return;
        const auto p = askDate(SystemDate);
        if (!p)
            return;
        const QString cabang = branch();
        const QDate som(p->year(), p->month(), 1);
        // Searches the whole calendar month of the chosen date, not just that day: for 10 February
        // 2024 the range is 1 to 29 February, so a row dated the 5th stops the posting. MIN picks
        // the earliest date for the message, and over no rows it yields NULL, which is expected
        // here as blank.
        const QString done = GetSQLValue(QStringLiteral("SELECT MIN(t.tgl_trans) FROM %1.abptrans t JOIN %1.abp a ON a.no_rekening = t.no_rekening "
                                                        "WHERE t.tgl_trans BETWEEN %2 AND %3 AND t.my_kode_trans = '400' AND t.modul_id_source IS NULL "
                                                        "AND a.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %4)")
                                             .arg(DbName, SqlDate(som), SqlDate(QDate(p->year(), p->month(), p->daysInMonth())), QuotedStr(cabang)));
        if (!IsBlank(done)) {
            // Ten characters are the date part of an ISO value, so a trailing time such as in
            // 2024-02-05 00:00:00 does not break the parsing.
            ShowMsg(2, QStringLiteral("Proses Accrual BMHD ABP pada tanggal ") + LongDateId(QDate::fromString(done.left(10), Qt::ISODate))
                           + QStringLiteral(" sudah dilakukan...!"));
            return;
        }
        interbank::AccrualPosting post;
        post.cabang = cabang;
        post.workTable = workTable_;
        post.kuitansi = no_kuitansi->text().trimmed();
        post.verifikasi = GetParam(QStringLiteral("ABP_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS" ? QStringLiteral("1")
                                                                                                                           : QStringLiteral("0");
        post.userid = LoginUserId;
        post.order = TransaksiAccrualABPBMHDOrder;
        post.tgl = *p;
        post.businessDate = SystemDate;
        post.journals = postsJournals();
        // Read from the open grid query, so it has to happen before refreshGrid reopens it.
        post.integrationCodes = interbank::DistinctTexts(MyQAnggaranBYAD, QStringLiteral("kode_integrasi"));
        const SaveOutcome outcome = interbank::RunStep(*save_, interbank::AccrualPostingScript(post));
        // Uses refreshGrid and not bt_filterClick: the button must stay enabled so that a posting
        // with an unknown outcome can be asked about by the next click.
        refreshGrid();
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAccrualABPBMHD::bt_batal_transaksiClick()
{
    try {
        if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Accrual BMHD ABP ?")))
            return;
        const auto c = askDate(SystemDate);
        if (!c)
            return;
        const QString cabang = branch();
        // Matches the exact date, unlike the month-wide check before posting: an accrual dated the
        // 31st is not found when the 30th is chosen.
        const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans t JOIN %1.abp a ON a.no_rekening = t.no_rekening "
                                                         "WHERE t.tgl_trans = %2 AND t.my_kode_trans = '400' AND t.modul_id_source IS NULL "
                                                         "AND a.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %3)")
                                              .arg(DbName, SqlDate(*c), QuotedStr(cabang)));
        // Text that is not a number converts to 0 and is therefore treated as no data.
        if (count.toInt() == 0) {
            ShowMsg(2, QStringLiteral("Data Accrual BMHD ABP pada tanggal ") + LongDateId(*c) + QStringLiteral(" tidak ada...!"));
            return;
        }
        SaveAction save(objectName());
        const SaveOutcome outcome = interbank::RunStep(save, interbank::AccrualCancelScript(cabang, *c, workTable_, SystemDate), SaveQuestion::Hapus);
        // Runs whatever the outcome and disables posting, so a new computation is needed before
        // the month can be posted again.
        bt_filterClick();
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses Pembatalan Accrual BMHD ABP Telah Selesai !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
