/*
 * Runs, cancels and prints the month-end interest of a branch's deposits, and lists their balances
 * with totals. The chosen branch drives everything: it filters the grid and goes into each
 * request. Calculation and cancellation collect all their answers on the screen first, then pass a
 * copied request to a step that works on a connection of its own, and reload the grid before the
 * outcome is reported. Printing asks for a date and leaves the rest to the shared accrued-interest
 * print. The controls must be built before FormCreate fills the branch list.
 */
#include "deposit/BungaDeposito.h"

#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "deposit/AccruedInterestReport.h"
#include "deposit/AmountFields.h"
#include "deposit/MonthEndRun.h"
#include "deposit/TellerSteps.h"
#include "platform/grid/GridSql.h"
#include "savings/BranchRunSteps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace deposit;

namespace {

const QString kDoneRun = QStringLiteral("Proses perhitungan bunga deposito selesai...");
const QString kDoneCancel = QStringLiteral("Proses pembatalan bunga deposito selesai...");

}  // namespace

Tfr_BungaDeposito::Tfr_BungaDeposito(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQBungaDeposito(MainConnection())
{
    setObjectName(QStringLiteral("fr_BungaDeposito"));
    setWindowTitle(QStringLiteral("Bunga Deposito"));
    setSizeGripEnabled(true);
    // FormCreate returns early while cb_kantor is null, so the controls have to exist before it is
    // called; otherwise the branch list stays empty.
    buildControls();
    FormCreate();
    fr_BungaDeposito = this;
}

Tfr_BungaDeposito::~Tfr_BungaDeposito()
{
    // A newer instance may have taken over the global pointer, so it is cleared only if it still
    // points to this one.
    if (fr_BungaDeposito == this)
        fr_BungaDeposito = nullptr;
}

void Tfr_BungaDeposito::buildControls()
{
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_kantor->setMinimumWidth(260);
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Filter"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Cari"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBungaDeposito);
    // The field names must match the column names and aliases of the MyQBungaDeposito statement
    // set further down; saldo_bunga_yad exists only as an alias there.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Jumlah Deposito"), zgrid::CellFormat::Amount},
                         {QStringLiteral("suku_bunga"), QStringLiteral("Suku Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tanggal Valuta")},
                         {QStringLiteral("saldo_akhir_bunga"), QStringLiteral("Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_pajak"), QStringLiteral("Saldo Akhir Pajak"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_bunga_yad"), QStringLiteral("Accrual"), zgrid::CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_bunga_bmhd"), QStringLiteral("Cash"), zgrid::CellFormat::Amount}});
    DBGrid1->setToolTip(QStringLiteral("Proses Hitung Bunga Deposito :\r\n1. Isi No. Bukti\r\n2. Klik Tombol Hitung Bunga\r\n3. Selesai"));
    DBGrid1->setColumnWidth(1, 260);
    jml_nasabah = ReadOnlyText(this, "jml_nasabah");
    jml_nasabah->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    jml_nasabah->setMaximumWidth(150);
    jml_deposito = ReadOnlyAmount(this, "jml_deposito");
    jml_bunga_yad = ReadOnlyAmount(this, "jml_bunga_yad");
    jml_bunga = ReadOnlyAmount(this, "jml_bunga");
    jml_pajak = ReadOnlyAmount(this, "jml_pajak");

    // The action buttons and the receipt number share one panel, so the branch loading and the run
    // steps can be given a single widget for all of them.
    sPanel1 = new QWidget(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    bt_hitung = ScreenButton(sPanel1, "bt_hitung", QStringLiteral("Hitung Bunga"));
    bt_batal_overbooking = ScreenButton(sPanel1, "bt_batal_overbooking", QStringLiteral("Pembatalan Hitung Bunga"));
    no_kuitansi = entryui::Edit(sPanel1, "no_kuitansi", QStringLiteral("No Bukti"));
    bt_cetak = ScreenButton(sPanel1, "bt_cetak", QStringLiteral("Print"));
    bt_close = ScreenButton(sPanel1, "bt_close", QStringLiteral("Close"));
    auto* bar = new QHBoxLayout(sPanel1);
    bar->addWidget(bt_hitung);
    bar->addWidget(bt_batal_overbooking);
    bar->addWidget(new QLabel(QStringLiteral("No Bukti"), sPanel1));
    bar->addWidget(no_kuitansi);
    bar->addStretch(1);
    bar->addWidget(bt_cetak);
    bar->addWidget(bt_close);

    // Has to come before the layout code, which adds lbl_step and sGauge1.
    savings::MakeRunProgress(this, lbl_step, sGauge1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("Filter"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    auto* totals = new QGridLayout;
    FormRow(totals, 0, QStringLiteral("Jumlah Nasabah"), {jml_nasabah});
    FormRow(totals, 0, QStringLiteral("Jumlah Deposito"), {jml_deposito}, 2);
    FormRow(totals, 0, QStringLiteral("Jumlah BMHD"), {jml_bunga_yad}, 4);
    FormRow(totals, 1, QStringLiteral("Jumlah Bunga"), {jml_bunga}, 2);
    FormRow(totals, 1, QStringLiteral("Jumlah Pajak"), {jml_pajak}, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addWidget(sPanel1);
    layout->addWidget(lbl_step);
    layout->addWidget(sGauge1);
    resize(1000, 600);

    // Offers only offices that are their own branch. With office 001 in branch 001, 002 in 001 and
    // 003 in 003, the list shows 001 and 003; choosing 001 then covers the deposits of 001 and
    // 002, because the grid selects by kode_cabang.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi, nama_database "
                                           "FROM %1.app_kode_kantor WHERE kode_kantor = kode_cabang ORDER BY kode_kantor")
                                .arg(DbName));
    // The &WHERE and &ORDER macros are filled by bt_searchClick before each opening. The accrual
    // column is what remains of the interest after the cash part: interest of 100,000 with
    // saldo_akhir_bunga_bmhd of 40,000 shows 60,000. The second customer is joined with LEFT JOIN
    // so that deposits without a joint holder stay in the list.
    MyQBungaDeposito.setSql(
        QStringLiteral("SELECT dp.no_rekening, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NOT NULL, CONCAT(' JOIN ', "
                       "dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah, dp.saldo_akhir_pokok, dp.suku_bunga, "
                       "dp.tgl_mulai, dp.saldo_akhir_bunga, dp.saldo_akhir_pajak, "
                       "dp.saldo_akhir_bunga - dp.saldo_akhir_bunga_bmhd AS saldo_bunga_yad, dp.saldo_akhir_bunga_bmhd "
                       "FROM %1.deposito dp JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                       "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join &WHERE GROUP BY dp.no_rekening &ORDER")
            .arg(DbName));

    connect(bt_search, &QPushButton::clicked, this, &Tfr_BungaDeposito::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_BungaDeposito::bt_searchClick);
    // The activated signal comes from a choice made by the user, not from changes made in code, so
    // filling the list does not start a search.
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { bt_searchClick(); });
    connect(bt_hitung, &QPushButton::clicked, this, &Tfr_BungaDeposito::bt_hitungClick);
    connect(bt_batal_overbooking, &QPushButton::clicked, this, &Tfr_BungaDeposito::bt_batal_overbookingClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_BungaDeposito::bt_cetakClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// An empty result means that no branch is chosen; the calculation and the cancellation both stop
// on it without a message.
QString Tfr_BungaDeposito::branch() const { return entryui::KeyOf(cb_kantor).trimmed(); }

void Tfr_BungaDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    savings::OpenRunBranches(cb_kantor, MyQLapKodeKantor, sPanel1);
}

// Reloads on activation, so balances changed elsewhere in the meantime appear when the user comes
// back to this screen.
void Tfr_BungaDeposito::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_BungaDeposito::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    ApplySessionLook(DBGrid1);
    // Deposits whose principal is zero or less are left out, and so they are missing from the
    // totals as well. The condition is rebuilt on each search, so clearing the filter text also
    // removes the LIKE part.
    QString where = QStringLiteral("WHERE dp.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = :cabang) "
                                   "AND dp.saldo_akhir_pokok > 0")
                        .arg(DbName);
    MyQBungaDeposito.bindValue(QStringLiteral("cabang"), branch());
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        where += QStringLiteral(" AND (dp.no_rekening LIKE :cari OR ns.nama_nasabah LIKE :cari)");
        MyQBungaDeposito.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    MyQBungaDeposito.setMacro(QStringLiteral("WHERE"), where);
    MyQBungaDeposito.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY dp.no_rekening"));
    if (!MyQBungaDeposito.open()) {
        ShowMsg(2, MyQBungaDeposito.errorText());
        return;
    }
    if (!text.isEmpty()) {
        // The filter finds the text anywhere, but the cursor goes to a row that begins with it,
        // trying accounts before names. For "01", account 0155 is chosen even if 1201 is listed
        // above it. The name is tried only when no account fits, and if neither does, the cursor
        // is not moved here.
        for (const char* field : {"no_rekening", "nama_nasabah"}) {
            int found = -1;
            for (int r = 0; r < MyQBungaDeposito.rowCount() && found < 0; ++r)
                if (MyQBungaDeposito.value(r, MyQBungaDeposito.fieldIndex(QString::fromLatin1(field)))
                        .toString()
                        .startsWith(text, Qt::CaseInsensitive))
                    found = r;
            if (found >= 0) {
                DBGrid1->setCurrentRow(found);
                break;
            }
        }
    }
    // Reached only after a successful opening, so a failed search leaves the previous totals on
    // the screen.
    showTotals();
}

// Summed over the listed deposits, filter and all; the savings run asks the server for the branch.
void Tfr_BungaDeposito::showTotals()
{
    // Amounts start at zero, so an empty list shows zeros. They are added as Amount values, not as
    // doubles, which avoids binary rounding in the sums.
    Amount deposito, bunga, pajak, yad;
    for (int r = 0; r < MyQBungaDeposito.rowCount(); ++r) {
        MyQBungaDeposito.setRecNo(r);
        deposito += MyQBungaDeposito.amount(QStringLiteral("saldo_akhir_pokok"));
        bunga += MyQBungaDeposito.amount(QStringLiteral("saldo_akhir_bunga"));
        pajak += MyQBungaDeposito.amount(QStringLiteral("saldo_akhir_pajak"));
        yad += MyQBungaDeposito.amount(QStringLiteral("saldo_bunga_yad"));
    }
    // Reading the amounts moved the query's own record position through the whole list; this puts
    // it back at the start.
    MyQBungaDeposito.first();
    // The English locale groups digits with commas, so 1234 rows appear as 1,234.
    jml_nasabah->setText(QLocale(QLocale::English).toString(MyQBungaDeposito.rowCount()));
    SetAmount(jml_deposito, deposito);
    SetAmount(jml_bunga, bunga);
    SetAmount(jml_pajak, pajak);
    SetAmount(jml_bunga_yad, yad);
}

void Tfr_BungaDeposito::bt_hitungClick()
{
    const QString chosenBranch = branch();
    if (chosenBranch.isEmpty())
        return;
    // Everything the run needs is gathered in this request on the screen's side, because the step
    // itself gets a copy and reads no widgets.
    MonthEndRequest request;
    request.branch = chosenBranch;
    QString error;
    try {
        // The day's closing time: asked now, written with the run's commit.
        const auto closingTime = savings::ClosingTimeStatement(chosenBranch);
        // Without a closing time the calculation ends here quietly, before any period is asked
        // for.
        if (!closingTime)
            return;
        request.closingTimeStatements << *closingTime;
        GetParam(QStringLiteral("SYS_PERHITUNGAN_PAJAK_DEPOSITO"), QStringLiteral("NASABAH ID"));
        // Accrual is switched on by the exact text "YA"; any other value turns it off.
        request.accrual = GetParam(QStringLiteral("DEP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA";
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }

    request.period = rules::MonthEndPeriodOf(SystemDate);
    const auto period = savings::ConfirmRunPeriod(this, QStringLiteral("Periode Jatuh Tempo Bunga"), request.period.periodStart,
                                                  request.period.periodEnd, true);
    if (!period)
        return;
    // The dates can be edited in the dialog, but only the computed month is accepted. If the
    // period starts on 1 April, 1 to 30 April passes, 1 to 15 April fails as no whole month, and 1
    // to 31 May fails on the start date. That is why request.period needs no update from the
    // answer.
    if (!rules::IsWholeMonth(period->first, period->last) || period->first != request.period.periodStart) {
        ShowMsg(2, QStringLiteral("Tanggal Awal harus tgl awal bulan, Tanggal Akhir harus tgl akhir bulan, pd bulan yg sama!"));
        return;
    }
    // The posting date has its own limits, monthStart to monthEnd, separate from the interest
    // period confirmed above. An invalid date means that none was given, and the run does not
    // start.
    request.postingDate = savings::AskDateBetween(this, request.period.monthStart, request.period.monthEnd);
    if (!request.postingDate.isValid())
        return;
    postingDate_ = request.postingDate;
    if (!ShowMsg(3, QStringLiteral("Proses Perhitungan Bunga Periode ") + LongDateId(request.period.periodStart) + QStringLiteral(" s/d ")
                        + LongDateId(request.period.periodEnd) + QStringLiteral("\r\ndan akan dibukukan di tanggal ")
                        + LongDateId(request.postingDate) + QStringLiteral(", Lanjutkan ?")))
        return;
    request.no_bukti = no_kuitansi->text();
    request.userid = LoginUserId;

    // The lambda captures the request by value, so it does not depend on this function's local
    // variable. RunMonthEnd uses the connection it is handed instead of the main one.
    const WorkOutcome outcome = savings::RunBranchStep(
        [request](zdb::SqlConnection& c, WorkProgress& progress) { RunMonthEnd(c, request, progress); }, lbl_step, sGauge1,
        sPanel1, cb_kantor);
    // The grid is reloaded before the outcome is examined, so after a failure too it shows what
    // the database really holds.
    bt_searchClick();
    // The predicate picks out UnpaidMonthEndMessage among the possible errors, so the report can
    // tell it from other failures; the cancellation below passes no such test. A false result
    // suppresses the closing message.
    if (!savings::ReportBranchStep(outcome, QStringLiteral("Proses perhitungan bunga deposito gagal"), QStringLiteral("tersimpan"),
                                   [](const QString& error) { return error == UnpaidMonthEndMessage; }))
        return;
    ShowMsg(1, kDoneRun);
}

void Tfr_BungaDeposito::bt_batal_overbookingClick()
{
    const QString chosenBranch = branch();
    if (chosenBranch.isEmpty())
        return;
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Deposito sekarang ?")))
        return;
    const QDate chosen = savings::AskDateBetween(this, QDate(SystemDate.year(), SystemDate.month(), 1),
                                                 QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth()));
    if (!chosen.isValid())
        return;
    if (!ShowMsg(3, QStringLiteral("Proses Pembatalan Perhitungan Bunga Transaksi tanggal ") + LongDateId(chosen)
                        + QStringLiteral(", Lanjutkan ?")))
        return;
    MonthEndCancelRequest request;
    request.branch = chosenBranch;
    // The rows to cancel lie in the month after the chosen date, and the day itself drops out. 15
    // March 2024 gives 1 to 30 April 2024, and 10 December 2023 gives 1 to 31 January 2024. Going
    // to the first day before adding the month matters, since 31 January plus one month would land
    // on the last day of February.
    request.rangeStart = QDate(chosen.year(), chosen.month(), 1).addMonths(1);
    request.rangeEnd = QDate(request.rangeStart.year(), request.rangeStart.month(), request.rangeStart.daysInMonth());
    request.businessDate = SystemDate;
    try {
        // Counts the rows in the same branch and range that the cancellation will use, so with
        // nothing to cancel the user gets a message and no step is started.
        if (MonthEndRowsIn(*MainConnection(), chosenBranch, request.rangeStart, request.rangeEnd) == 0) {
            ShowMsg(2, QStringLiteral("Tidak ada data Over Booking Bunga dan Pajak Deposito....!"));
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const WorkOutcome outcome = savings::RunBranchStep(
        [request](zdb::SqlConnection& c, WorkProgress& progress) { CancelMonthEnd(c, request, progress); }, lbl_step, sGauge1,
        sPanel1, cb_kantor);
    bt_searchClick();
    if (!savings::ReportBranchStep(outcome, QStringLiteral("Proses pembatalan bunga deposito gagal"), QStringLiteral("berubah"), {}))
        return;
    ShowMsg(1, kDoneCancel);
}

void Tfr_BungaDeposito::bt_cetakClick()
{
    QDate chosen;
    {
        // The inner block destroys the dialog before the question and the print appear. A Tag
        // other than 2 counts as not confirmed and ends the print.
        Tfr_GetTglTransaksi dialog(this);
        dialog.tgl1->setDate(SystemDate);
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return;
        chosen = dialog.tgl1->date();
    }
    postingDate_ = chosen;
    if (!ShowMsg(3, QStringLiteral("Cetak Hasil Perhitungan Bunga Transaksi tanggal ") + LongDateId(chosen)
                        + QStringLiteral(", Lanjutkan ?")))
        return;
    // The date is passed on as chosen, because the report statement itself moves to the following
    // month. The title is the visible branch text with a suffix: "001 - Utama" becomes "001 -
    // Utama, Konsolidasi".
    PrintMonthEndAccruedInterest(this, chosen, branch(), cb_kantor->currentText() + QStringLiteral(", Konsolidasi"));
}
