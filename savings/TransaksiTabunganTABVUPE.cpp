/*
 * Queues one day's staged savings transactions as a single batch instead of posting them one by
 * one. The data date and the transaction code select the staged rows for the grid, for the total
 * and for the monitor row that reports progress. Saving runs the checks, two confirmations and an
 * authorisation, then passes the text of a procedure call to a queueing procedure, so the form
 * itself books nothing. From then on a timer polls the monitor table to move the gauge and to keep
 * saving blocked while a batch is unfinished. The list must be refreshed before the row count and
 * total are used, because both go into the log and the request to the authoriser.
 */
#include "savings/TransaksiTabunganTABVUPE.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/CollectiveStore.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "savings/rules/CollectiveRules.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The layout matters: three digits, a space, a dash and a space put the description at index 6,
// where mid(6, 30) picks it up for the memo. "Penarikan Tabungan OB dari COA" is exactly 30
// characters, so a longer description would be cut off there.
const QStringList kVupeCodes{QStringLiteral("102 - Setoran Tabungan OB dari COA"), QStringLiteral("202 - Penarikan Tabungan OB dari COA")};

}  // namespace

// Builds the widgets, runs FormCreate and only then connects the signals. The order matters:
// FormCreate sets tgl_data, and with dateChanged already connected that would trigger a reset
// through tgl_dataChange while the form is still being filled.
Tfr_TransaksiTABVUPE::Tfr_TransaksiTABVUPE(QWidget* parent) : Tfr_SheetBatchForm(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiTABVUPE"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    auto* heading = savingsui::BatchHeading(this, QStringLiteral("Entry Transaksi Tabungan VUPE"));

    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    cb_kodetransaksi = new QComboBox(grp_transaksi);
    cb_kodetransaksi->setObjectName(QStringLiteral("cb_kodetransaksi"));
    cb_kodetransaksi->addItems(kVupeCodes);
    tgl_transaksi = new QDateEdit(grp_transaksi);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_data = new QDateEdit(grp_transaksi);
    tgl_data->setObjectName(QStringLiteral("tgl_data"));
    tgl_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    no_kwitansi = new QLineEdit(grp_transaksi);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(50);
    no_kwitansi->setToolTip(QStringLiteral("No. Bukti"));
    keterangan = new QPlainTextEdit(grp_transaksi);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(48);
    chk_masuk_blokir = new QCheckBox(QStringLiteral("Masukkan Dalam Daftar Blokir"), grp_transaksi);
    chk_masuk_blokir->setObjectName(QStringLiteral("chk_masuk_blokir"));
    // Checked and disabled, so the user cannot clear it, and JobText passes 1 for it as long as no
    // code unchecks it.
    chk_masuk_blokir->setChecked(true);
    chk_masuk_blokir->setEnabled(false);
    const savingsui::CoaGroup coa = savingsui::MakeCoaGroup(this);
    grp_coa = coa.grp_coa;
    no_rek_coa = coa.no_rek_coa;
    nm_rek_coa = coa.nm_rek_coa;
    bt_search_rek_coa = coa.bt_search_rek_coa;
    auto* master = new QFormLayout(grp_transaksi);
    master->addRow(QStringLiteral("Kode Transaksi"), cb_kodetransaksi);
    master->addRow(QStringLiteral("Tanggal Transaksi"), tgl_transaksi);
    master->addRow(QStringLiteral("Tanggal Data"), tgl_data);
    master->addRow(QStringLiteral("No. Bukti"), no_kwitansi);
    master->addRow(QStringLiteral("Keterangan"), keterangan);
    master->addRow(QString(), chk_masuk_blokir);

    grp_data = new QGroupBox(QStringLiteral("Data"), this);
    grp_data->setObjectName(QStringLiteral("grp_data"));
    MyQTabKolektif.setConnection(MainConnection());
    // The &WHERE marker is filled by refreshList before each open. The aliases are the keys of the
    // grid columns below, so renaming one here means renaming it there too.
    MyQTabKolektif.setSql(QStringLiteral("SELECT id, no_alternatif AS no_rekening_tab, no_rekening AS no_rekening_kre, nama_nasabah AS nama, "
                                         "jumlah, keterangan FROM %1.tabtrans &WHERE ORDER BY id")
                              .arg(DbStaging));
    MyQProses.setConnection(MainConnection());
    MyQProses.setSql(QStringLiteral("SELECT * FROM %1.wuxo_monitor_proses &WHERE").arg(DbName));
    DBGrid1 = new zgrid::DataGrid(grp_data);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("no_rekening_tab"), QStringLiteral("No. Rekening Tab")},
                         {QStringLiteral("no_rekening_kre"), QStringLiteral("No. Kontrak")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    DBGrid1->setLook(SessionGridLook());
    auto* data = new QVBoxLayout(grp_data);
    data->addWidget(DBGrid1, 1);

    const savingsui::BatchPanel panel = savingsui::MakeBatchPanel(this, QStringLiteral("Total "), QStringLiteral("Reset"));
    sGauge1 = panel.sGauge1;
    sPanel2 = panel.sPanel2;
    sLabelTotal = panel.sLabelTotal;
    bt_clear = panel.bt_clear;
    bt_save = panel.bt_save;
    bt_cancel = panel.bt_cancel;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds, so the monitor table is polled every two seconds while the timer runs.
    Timer1->setInterval(2000);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_coa);
    layout->addWidget(grp_data, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1000, 680);

    FormCreate();
    connect(cb_kodetransaksi, &QComboBox::currentIndexChanged, this, &Tfr_TransaksiTABVUPE::cb_kodetransaksiChange);
    connect(tgl_data, &QDateEdit::dateChanged, this, &Tfr_TransaksiTABVUPE::tgl_dataChange);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_TransaksiTABVUPE::bt_search_rek_coaClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_TransaksiTABVUPE::bt_clearClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiTABVUPE::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiTABVUPE::bt_cancelClick);
    connect(Timer1, &QTimer::timeout, this, &Tfr_TransaksiTABVUPE::Timer1Timer);
}

// Sets the starting values. A database error while fetching the receipt number is shown as a
// message and the form still opens, with the number left blank.
void Tfr_TransaksiTABVUPE::FormCreate()
{
    Tfr_template::FormCreate();
    tgl_transaksi->setDate(SystemDate);
    // The booking date is fixed to the system date. Only tgl_data can be changed, and it selects
    // which staged rows are taken; both dates go to the job separately.
    tgl_transaksi->setEnabled(false);
    tgl_data->setDate(SystemDate);
    no_kwitansi->clear();
    keterangan->setPlainText(cb_kodetransaksi->currentText().mid(6, 30));
    grp_coa->show();
    refreshList();
    try {
        // A receipt number is proposed only when this setting is exactly "YA"; otherwise the field
        // stays empty for the teller.
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kwitansi->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                        QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), tgl_transaksi->date(),
                                                        LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MarkFieldsFilled();
}

QString Tfr_TransaksiTABVUPE::family() const { return savings::rules::CollectiveFamily(kodeTrans()); }

// The one filter for both the grid and the sum, which keeps the displayed total in step with the
// listed rows. It matches the code's family, not the code itself, and a row whose flg_kirim is no
// longer 0 drops out of both.
QString Tfr_TransaksiTABVUPE::listWhere() const
{
    return QStringLiteral("WHERE tgl_transaksi = %1 AND no_alternatif IS NOT NULL AND flg_kirim = 0 AND my_kode_trans = %2")
        .arg(SqlDate(tgl_data->date()), QuotedStr(family()));
}

// Reopens the staged rows for the current date and code. If the query fails, the message is shown
// and the method returns before the grid and the total are touched.
void Tfr_TransaksiTABVUPE::refreshList()
{
    MyQTabKolektif.setMacro(QStringLiteral("WHERE"), listWhere());
    if (!MyQTabKolektif.open()) {
        ShowMsg(2, MyQTabKolektif.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQTabKolektif);
    MyQTabKolektifAfterRefresh();
}

// Sums in the database rather than over the grid, with IFNULL turning an empty selection into 0.
// On an error the previous total_ and label stay. refreshMonitor calls this as well, so the total
// follows the staging table on each timer tick.
void Tfr_TransaksiTABVUPE::MyQTabKolektifAfterRefresh()
{
    try {
        total_ = Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(jumlah), 0) AS hasil FROM %1.tabtrans %2")
                                                  .arg(DbStaging, listWhere())));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    sLabelTotal->setText(QStringLiteral("Total ") + (family() == u"100" ? QStringLiteral("Setoran : ") : QStringLiteral("Penarikan : "))
                         + total_.toDisplay(2));
}

// Returns true while a batch of this date and code is unfinished, that is, while progress differs
// from jml_record: 40 of 120 gives true, 120 of 120 gives false. Without a monitor row both count
// as 0 and the result is false. It also updates the total and the gauge.
bool Tfr_TransaksiTABVUPE::refreshMonitor()
{
    MyQProses.setMacro(QStringLiteral("WHERE"), QStringLiteral(" WHERE tgl_trans=") + SqlDate(tgl_data->date())
                                                    + QStringLiteral(" AND proses=")
                                                    + QuotedStr(QStringLiteral("TAB_VUPE_TRANSAKSI") + kodeTrans()));
    if (!MyQProses.open())
        return false;
    MyQTabKolektifAfterRefresh();
    const int progress = MyQProses.rowCount() > 0 ? MyQProses.integer(QStringLiteral("progress")) : 0;
    const int rows = MyQProses.rowCount() > 0 ? MyQProses.integer(QStringLiteral("jml_record")) : 0;
    // The upper bound is at least 1, so the gauge keeps a real range when there is no monitor row
    // or the batch has no records.
    sGauge1->setRange(0, std::max(rows, 1));
    sGauge1->setValue(progress);
    return progress != rows;
}

// Saving is enabled and the timer stopped first, because the state of the previous code says
// nothing about the new one. The timer restarts if the new code has a monitor row, even a finished
// one; saving is blocked only if that batch is unfinished.
void Tfr_TransaksiTABVUPE::cb_kodetransaksiChange()
{
    refreshList();
    keterangan->setPlainText(cb_kodetransaksi->currentText().mid(6, 30));
    grp_coa->show();
    bt_save->setEnabled(true);
    Timer1->stop();
    const bool unfinished = refreshMonitor();
    if (MyQProses.rowCount() > 0) {
        Timer1->start();
        if (unfinished)
            bt_save->setEnabled(false);
    }
}

// Another data date means other staged rows and another monitor row, so the change is handled as a
// full reset.
void Tfr_TransaksiTABVUPE::tgl_dataChange() { bt_clearClick(); }

// Unlocks what a finished save locked and reloads the list. The timer is left as it is, so if it
// is running and the batch is still unfinished, the next tick disables saving again.
void Tfr_TransaksiTABVUPE::bt_clearClick()
{
    grp_transaksi->setEnabled(true);
    grp_data->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    setTag(0);
    refreshList();
    bt_save->setEnabled(true);
}

// Only ever disables saving. When the batch completes, the button stays as it was until a reset or
// a change of code enables it.
void Tfr_TransaksiTABVUPE::Timer1Timer()
{
    if (refreshMonitor())
        bt_save->setEnabled(false);
    sGauge1->show();
}

void Tfr_TransaksiTABVUPE::no_rek_coaExit() { savingsui::CheckTransferGlAccount(no_rek_coa, nm_rek_coa); }

void Tfr_TransaksiTABVUPE::bt_search_rek_coaClick()
{
    if (savingsui::PickTransferGlAccount(this, no_rek_coa, nm_rek_coa))
        setTag(1);
}

// Builds the call that does the actual booking, as text; it is not executed here. The approver's
// id is part of it, so it can be built only after the authorisation. All values go through one
// arg() call, which fills the markers in a single pass, so a percent sign in a typed receipt
// number is not taken for a marker.
QString Tfr_TransaksiTABVUPE::JobText(const QString& approverId) const
{
    // Every value is quoted, the user numbers too: the procedure takes them
    // as texts, and nothing typed can end the call.
    return QStringLiteral("CALL %1.sp_proses_transaksi_TABVUPE(%2,%3,%4,%5,%6,%7,%8,%9,%10)")
        .arg(DbName, SqlDate(tgl_transaksi->date()), SqlDate(tgl_data->date()), QuotedStr(kodeTrans()), QuotedStr(LoginUserId),
             QuotedStr(approverId), QuotedStr(LoginKodeKantor), QuotedStr(no_rek_coa->text().trimmed()),
             QuotedStr(no_kwitansi->text().trimmed()),
             chk_masuk_blokir->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Each exit before the queueing succeeds must call reopen once the buttons have been disabled, or
// the form would stay locked. The required fields are checked only after the first question is
// answered with yes.
void Tfr_TransaksiTABVUPE::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")) || !CheckRequiredFields())
        return;
    // Reloaded so that the row count reflects the staging table now, not when the form was opened.
    refreshList();
    const int rows = MyQTabKolektif.rowCount();
    // Written before the checks and the authorisation, so refused and cancelled attempts are
    // logged too.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(rows)
                     + QStringLiteral(", ") + sLabelTotal->text());
    // Disabled before the queries and dialogs that follow, so a second click cannot start another
    // save in the meantime.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    const auto reopen = [this] {
        bt_save->setEnabled(true);
        sPanel2->setEnabled(true);
    };
    try {
        QString refusal;
        // The first reason found wins, and the monitor is queried only if no earlier check
        // refused.
        if (rows == 0)
            refusal = QStringLiteral("Maaf, tidak ada...");
        else if (cb_kodetransaksi->currentText().trimmed().isEmpty())
            refusal = QStringLiteral("Kode Transaksi belum dipilih...!");
        else
            refusal = savings::CollectiveCodeRefusal(kodeTrans(), KodePerkKas, no_rek_coa->text());
        // A batch of this date and code that waits or runs is not queued twice.
        if (refusal.isEmpty() && refreshMonitor())
            refusal = QStringLiteral("Maaf, transaksi tanggal dan kode tersebut masih dalam proses...!");
        if (!refusal.isEmpty()) {
            ShowMsg(2, refusal);
            reopen();
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        reopen();
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?"))) {
        reopen();
        return;
    }
    // The sum is read again so that the second question, the request text and the authorisation
    // use the current total.
    MyQTabKolektifAfterRefresh();
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?"))) {
        reopen();
        return;
    }
    const QString codeText = cb_kodetransaksi->currentText();
    const QString request = QStringList{QStringLiteral("Transaksi=") + codeText,
                                        QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                                        QStringLiteral("Kode Kantor=") + LoginKodeKantor,
                                        QStringLiteral("Total Nasabah=") + QString::number(rows),
                                        QStringLiteral("Total Jumlah=") + total_.toDisplay(2),
                                        QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                                        QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                                .join(QStringLiteral("\r\n"));
    QString approver;
    // The amount put to the authoriser is the total of the whole batch, not of a single row.
    // Without approval nothing is queued.
    if (!savingsui::AskSavingsAuthorisation(this, total_, QStringLiteral("O"), codeText + QStringLiteral(" Kolektif Tabungan VUPE"), request,
                                            approver)) {
        reopen();
        return;
    }
    QStringList script = NewScript();
    // The job text is quoted once more because the whole call travels as one text argument of the
    // queueing procedure. The data date, code, office and row count are also passed separately.
    script << QStringLiteral("CALL %1.sp_tab_vupe_antri(%2, %3, %4, %5, %6);")
                  .arg(DbName, SqlDate(tgl_data->date()), QuotedStr(kodeTrans()), QuotedStr(LoginKodeKantor),
                       QString::number(rows), QuotedStr(JobText(approver)));
    SaveOptions options;
    options.errorFirst = true;
    // A job that could not be queued is said so: nothing was queued.
    if (!SaveScriptWithRetry(script, objectName(), options)) {
        reopen();
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Penyimpanan Selesai..."));
    // The inputs are locked but the button panel is opened again, with saving disabled, so the
    // teller can leave or reset while the timer follows the batch.
    grp_transaksi->setEnabled(false);
    grp_data->setEnabled(false);
    grp_coa->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    sPanel2->setEnabled(true);
    bt_save->setEnabled(false);
    Timer1->start();
    refreshList();
}
