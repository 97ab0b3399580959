/*
 * Lists the loans of one branch whose linked savings can cover all that is due, and queues the
 * selected one for automatic debit by inserting a job row; the debit itself is not made here. One
 * query feeds the grid, the totals and the row actions, so each action first moves the query to
 * the grid's current row. open() is the one path that refills the list: it sets the session date,
 * then the conditions, then runs the query and sums the rows. Queuing passes the month and hours
 * checks, then a lock on the loan, then queueLocked(), which holds the remaining checks and the
 * insert. Printing uses a query of its own on the debits already recorded for a chosen day.
 */
#include "loan/TransaksiAutoDebetAngsuranKredit.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "core/Guards.h"
#include "core/JobCalls.h"
#include "core/LoanHistoryLink.h"
#include "core/SavingsStatementLink.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/QueueRows.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "security/Otorisasi.h"
#include "loan/BackOfficeSupport.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

const char* const kForm = "fr_TransaksiAutoDebetAngsuranKredit";

// %1 is the schema and is filled once in the constructor. &WHERE and &WHERE2 are macros that stay
// in the text and are replaced on each open(), so WHERE2 has to continue the condition with AND.
const QString kAutoDebetSql = QStringLiteral(
    "SELECT no_rekening, norek_tabungan, nama_nasabah, os_pokok, tagihan_angsuran, "
    "tagihan_per_bulan, jml_debet, tagihan_pokok, tagihan_bunga, saldo_akhir, total_yang_bisa_ditarik, saldo_blokir, "
    "tgl_realisasi, tgl_jatuh_tempo, minimum, adm_per_bln, saldo_jam_kredit, total_blokir, status, kode_kantor, norek_tawab, "
    "tab_no_rekening, saldo_akhir_virtual FROM %1.view_transaksi_autodebet_angsuran &WHERE &WHERE2 ORDER BY no_rekening");

// Two decimals for the figures shown to the authoriser; the totals under the grid are shown with
// none.
QString amountText(Amount a) { return a.toDisplay(2); }

}  // namespace

// Builds every widget and connection first and calls FormCreate() last, because that call fills
// the branch box and runs the query into the grid and totals. Called from a constructor, it is
// this class's FormCreate() that runs, even if a derived class overrides it.
Tfr_TransaksiAutoDebetAngsuranKredit::Tfr_TransaksiAutoDebetAngsuranKredit(QWidget* parent)
    : Tfr_template(parent), MyQAutoDebetTabungan(MainConnection()), MyQKodeCabang(MainConnection())
{
    setObjectName(QString::fromLatin1(kForm));
    setWindowTitle(QStringLiteral("Transaksi Auto Debet Angsuran Kredit"));
    setSizeGripEnabled(true);
    MyQAutoDebetTabungan.setObjectName(QStringLiteral("MyQAutoDebetTabungan"));
    MyQAutoDebetTabungan.setSql(StatementPrefix() + kAutoDebetSql.arg(DbName));
    MyQKodeCabang.setObjectName(QStringLiteral("MyQKodeCabang"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    cb_cabang = new QComboBox(this);
    cb_cabang->setObjectName(QStringLiteral("cb_cabang"));
    tgl_transaksi = new QDateEdit(this);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The date can be read but not edited. It comes from SystemDate and drives the view, the month
    // check, the repeat check and the queued job, so these all speak of the same day.
    tgl_transaksi->setEnabled(false);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid shows this query's rows, and the row actions pass its current row straight to
    // setRecNo(). Anything that reordered the grid without the query would make them act on
    // another loan.
    DBGrid1->setQuery(&MyQAutoDebetTabungan);
    const auto money = zgrid::CellFormat::Amount;
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rek Kredit")},
                         {QStringLiteral("norek_tabungan"), QStringLiteral("No Rek Tabungan")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("os_pokok"), QStringLiteral("Baki Debet"), money},
                         {QStringLiteral("tagihan_angsuran"), QStringLiteral("Total Tagihan"), money},
                         {QStringLiteral("tagihan_per_bulan"), QStringLiteral("Angsuran/Bulan"), money},
                         {QStringLiteral("jml_debet"), QStringLiteral("Auto Debet"), money},
                         {QStringLiteral("tagihan_pokok"), QStringLiteral("Debet Pokok"), money},
                         {QStringLiteral("tagihan_bunga"), QStringLiteral("Debet Bunga"), money},
                         {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), money},
                         {QStringLiteral("total_yang_bisa_ditarik"), QStringLiteral("Max. Debet"), money},
                         {QStringLiteral("saldo_blokir"), QStringLiteral("Saldo Blokir"), money},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt Tempo")},
                         {QStringLiteral("minimum"), QStringLiteral("Saldo Minimum"), money},
                         {QStringLiteral("adm_per_bln"), QStringLiteral("Adm Per Bulan"), money},
                         {QStringLiteral("saldo_jam_kredit"), QStringLiteral("Saldo Jaminan Kredit"), money},
                         {QStringLiteral("total_blokir"), QStringLiteral("Total Blokir"), money},
                         {QStringLiteral("status"), QStringLiteral("Status")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    auto total = [this](const char* name) { return loan::TotalField(this, name); };
    jml_nasabah = total("jml_nasabah");
    total_pokok = total("total_pokok");
    total_bunga = total("total_bunga");
    total_debet = total("total_debet");
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_rekening_koran = ScreenButton(this, "bt_rekening_koran", QStringLiteral("Rekening Koran"));
    bt_riwayat_kredit = ScreenButton(this, "bt_riwayat_kredit", QStringLiteral("Riwayat Kredit"));
    bt_proses_autodebet = ScreenButton(this, "bt_proses_autodebet", QStringLiteral("Proses Auto Debet"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(new QLabel(QStringLiteral("Kode Cabang"), this));
    top->addWidget(cb_cabang, 1);
    top->addWidget(new QLabel(QStringLiteral("Tanggal Transaksi"), this));
    top->addWidget(tgl_transaksi);
    auto* sums = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"Jumlah Nasabah", jml_nasabah}, std::pair{"Total Pokok", total_pokok},
                                std::pair{"Total Bunga", total_bunga}, std::pair{"Total Debet", total_debet}}) {
        sums->addWidget(new QLabel(QString::fromLatin1(caption), this));
        sums->addWidget(box);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(ProgressBar1);
    layout->addLayout(sums);
    layout->addLayout(ButtonRow({bt_refresh, bt_rekening_koran, bt_riwayat_kredit, bt_proses_autodebet, bt_print, bt_close}));
    resize(1150, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiAutoDebetAngsuranKredit::bt_searchClick);
    // textEdited fires for the user's typing only, not for clear() or setText(), so each keystroke
    // runs the query again while code that changes the box must call open() itself.
    connect(Edit1, &QLineEdit::textEdited, this, &Tfr_TransaksiAutoDebetAngsuranKredit::bt_searchClick);
    // activated fires only when the user picks an entry, so filling the box in FormCreate() does
    // not start a query for each change of index.
    connect(cb_cabang, qOverload<int>(&QComboBox::activated), this, &Tfr_TransaksiAutoDebetAngsuranKredit::cb_cabangClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_TransaksiAutoDebetAngsuranKredit::bt_refreshClick);
    connect(bt_proses_autodebet, &QPushButton::clicked, this, &Tfr_TransaksiAutoDebetAngsuranKredit::bt_proses_autodebetClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_TransaksiAutoDebetAngsuranKredit::bt_printClick);
    connect(bt_riwayat_kredit, &QPushButton::clicked, this, &Tfr_TransaksiAutoDebetAngsuranKredit::bt_riwayat_kreditClick);
    connect(bt_rekening_koran, &QPushButton::clicked, this, &Tfr_TransaksiAutoDebetAngsuranKredit::bt_rekening_koranClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_TransaksiAutoDebetAngsuranKredit::reject);
    FormCreate();
}

// Sets the date before anything is queried, fills the branch box according to the user's rights
// and then opens the list. A database error while reading the branches is shown, and open() is
// still called.
void Tfr_TransaksiAutoDebetAngsuranKredit::FormCreate()
{
    Tfr_template::FormCreate();
    tgl_transaksi->setDate(SystemDate);
    try {
        // Outside administration and IT a user works on his own branch.
        const bool ownBranch = !IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT"));
        // A user tied to his branch gets the offices of that branch, the others get only rows
        // where the branch code equals the office code, one per main office. With offices 01 and
        // 02 under branch 01 and office 03 under branch 03, the wide list shows 01 and 03. The
        // item data is the branch code in both cases.
        MyQKodeCabang.setSql(StatementPrefix()
                             + QStringLiteral("SELECT kode_cabang, kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor, "
                                              "sandi_cabang FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                                   .arg(DbName, ownBranch ? QStringLiteral("WHERE kode_cabang=:cabang") : QStringLiteral("WHERE kode_cabang=kode_kantor")));
        // The placeholder is in the text only for the restricted list, so it is bound only then.
        if (ownBranch)
            MyQKodeCabang.bindValue(QStringLiteral(":cabang"), LoginKodeCabang);
        MyQKodeCabang.openOrThrow();
        cb_cabang->clear();
        for (int r = 0; r < MyQKodeCabang.rowCount(); ++r)
            cb_cabang->addItem(MyQKodeCabang.value(r, MyQKodeCabang.fieldIndex(QStringLiteral("nama_kantor"))).toString(),
                               MyQKodeCabang.value(r, MyQKodeCabang.fieldIndex(QStringLiteral("kode_cabang"))).toString());
        cb_cabang->setEnabled(!ownBranch);
        // findData() gives -1 when the user's branch is not in the list; max() turns that into the
        // first entry.
        cb_cabang->setCurrentIndex(std::max(0, cb_cabang->findData(LoginKodeCabang)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    open();
}

// Runs the query again on activation, since balances and amounts due may have changed while the
// user was elsewhere.
void Tfr_TransaksiAutoDebetAngsuranKredit::FormActivate()
{
    Tfr_template::FormActivate();
    open();
}

// Refills the list for the current date, branch and search text. The savings must cover the full
// amount due: with 500,000 due, a loan with 500,000 available is listed and one with 499,999 is
// not. Every path ends in totals(), so the sums belong to the rows now held.
void Tfr_TransaksiAutoDebetAngsuranKredit::open()
{
    // Both macros are written anew below, so values bound for the previous conditions must not
    // stay behind.
    MyQAutoDebetTabungan.clearBindings();
    // The view computes each row as at @pv_per_tgl of this session; the
    // query reads one result, so the date is set just before it.
    try {
        RunSQLNoLog(QStringLiteral("SET @pv_per_tgl = %1").arg(SqlDate(tgl_transaksi->date())));
    } catch (const zdb::DbError& e) {
        // Without the date the view's figures would be for an unknown day. Closing the query
        // empties the list, and the process button then refuses because the query is not active.
        MyQAutoDebetTabungan.close();
        totals();
        ShowMsg(2, e.message());
        return;
    }
    // The branch's loans whose savings can pay all that is due.
    MyQAutoDebetTabungan.setMacro(QStringLiteral("WHERE"),
                                  QStringLiteral("WHERE kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=:cabang) "
                                                 " AND total_yang_bisa_ditarik >= tagihan_angsuran AND tagihan_angsuran > 0 AND status=1")
                                      .arg(DbName));
    MyQAutoDebetTabungan.bindValue(QStringLiteral(":cabang"), branch());
    // The search narrows the branch's rows by account number or customer name; it comes on top of
    // the first condition and never replaces it.
    loan::SetSearchMacro(MyQAutoDebetTabungan, QStringLiteral("WHERE2"), QStringLiteral(" AND (no_rekening LIKE :p1 or nama_nasabah LIKE :p2)"),
                         Edit1->text());
    // This call reports failure by its result and not by an exception, hence the test here instead
    // of a try block.
    if (!MyQAutoDebetTabungan.open())
        ShowMsg(2, MyQAutoDebetTabungan.errorText());
    totals();
}

// Sums the rows already fetched, without another query, and puts the selection back. The grid is
// disabled during the loop so that the user cannot change the row meanwhile.
void Tfr_TransaksiAutoDebetAngsuranKredit::totals()
{
    // Kept as a position, not as an account: after a new query the same row may hold a different
    // loan.
    const int current = DBGrid1->currentRow();
    DBGrid1->setEnabled(false);
    // A progress bar with the range 0 to 0 shows Qt's endless busy state, so an empty result gets
    // 0 to 1.
    ProgressBar1->setRange(0, std::max(1, MyQAutoDebetTabungan.rowCount()));
    ProgressBar1->show();
    Amount pokok, bunga, debet;
    const int fPokok = MyQAutoDebetTabungan.fieldIndex(QStringLiteral("tagihan_pokok"));
    const int fBunga = MyQAutoDebetTabungan.fieldIndex(QStringLiteral("tagihan_bunga"));
    const int fDebet = MyQAutoDebetTabungan.fieldIndex(QStringLiteral("jml_debet"));
    for (int r = 0; r < MyQAutoDebetTabungan.rowCount(); ++r) {
        // The values go to Amount as text and not as floating-point numbers, so no binary rounding
        // enters the sums here.
        pokok += Amount::fromText(MyQAutoDebetTabungan.value(r, fPokok).toString());
        bunga += Amount::fromText(MyQAutoDebetTabungan.value(r, fBunga).toString());
        debet += Amount::fromText(MyQAutoDebetTabungan.value(r, fDebet).toString());
        ProgressBar1->setValue(r + 1);
    }
    // This is the row count, so a customer listed with two loans counts as two.
    jml_nasabah->setText(QString::number(MyQAutoDebetTabungan.rowCount()));
    total_pokok->setText(pokok.toDisplay(0));
    total_bunga->setText(bunga.toDisplay(0));
    total_debet->setText(debet.toDisplay(0));
    ProgressBar1->hide();
    DBGrid1->setEnabled(true);
    // The new result may be shorter than the old one; a position beyond its end is dropped.
    if (current >= 0 && current < MyQAutoDebetTabungan.rowCount())
        DBGrid1->setCurrentRow(current);
}

void Tfr_TransaksiAutoDebetAngsuranKredit::bt_searchClick() { open(); }

void Tfr_TransaksiAutoDebetAngsuranKredit::cb_cabangClick() { open(); }

void Tfr_TransaksiAutoDebetAngsuranKredit::bt_refreshClick()
{
    // Clearing the box does not emit textEdited, so the query runs once, through the call below.
    Edit1->clear();
    open();
}

// Makes the checks that need no lock, then locks the loan and hands over to queueLocked(). The
// month and hours come first, so outside them no row is read and no lock is taken.
void Tfr_TransaksiAutoDebetAngsuranKredit::bt_proses_autodebetClick()
{
    const QDate tgl = tgl_transaksi->date();
    try {
        // The month is the server's: a workstation's clock set back would
        // otherwise let a past month's business date through.
        const QDate today = QDate::fromString(GetSQLValue(QStringLiteral("SELECT CURDATE() AS hasil")).left(10), Qt::ISODate);
        // Compares the first day of the server's month with the business date. With the server on
        // 3 May, 30 April is refused and 1 May passes.
        if (today.isValid() && QDate(today.year(), today.month(), 1) > tgl) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Proses Autodebet yang tanggal transaksinya dibawah periode bulan berjalan...!"));
            return;
        }
        if (!CheckTransactionHoursNow())
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!MyQAutoDebetTabungan.isActive() || MyQAutoDebetTabungan.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data..."));
        return;
    }
    // queueLocked() reads the customer's name and the amounts from the current record, so the
    // query must stand on the selected row before the call and stay there until the approval
    // request has been built.
    MyQAutoDebetTabungan.setRecNo(DBGrid1->currentRow());
    const QString account = MyQAutoDebetTabungan.text(QStringLiteral("no_rekening")).trimmed();
    const QString key = LockKey(account);
    // The lock is taken before the earlier jobs are counted. Otherwise two terminals could both
    // count zero for the same loan and both queue it without an authoriser.
    if (!LockRecord(key, 3)) {
        try {
            // Looking up the holder is a database call of its own and can fail too; the user then
            // sees that error instead of the holder's name.
            const QString holder = FindLockHolder(key);
            ShowMsg(2, QStringLiteral("User ") + holder
                           + QStringLiteral(" sedang melakukan Proses Auto Debet, harap menunggu sampai terminal lain selesai..."));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        return;
    }
    // Every way out releases the lock: another user can queue the loan as
    // soon as this one is done with it.
    struct Release {
        // Holds its own copy of the key and unlocks when the method is left, also by an exception.
        // It is created only after the lock was obtained, so a refused attempt never releases the
        // other user's lock. The lock lasts through the questions and the approval dialog in
        // queueLocked().
        QString key;
        ~Release() { UnlockRecord(key); }
    } release{key};
    queueLocked(account);
}

// Expects the caller to hold the loan's lock and to have placed the query on its row. An excluded
// loan is refused, a repeat on the same day needs an authoriser, and after the final question the
// job row is inserted and the list refreshed.
void Tfr_TransaksiAutoDebetAngsuranKredit::queueLocked(const QString& account)
{
    const QDate tgl = tgl_transaksi->date();
    const QString tanggal = LongDateId(tgl);
    try {
        // A loan registered in this table is refused outright; there is no approval that gets past
        // it.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.tab_non_auto_debet WHERE no_rekening_kredit=%2")
                            .arg(DbName, QuotedStr(account)))
                .toInt()
            > 0) {
            ShowMsg(2, QStringLiteral(" No. Rek Kredit Terdaftar di Non AutoDebet"));
            return;
        }
        // Counts the loan's ADB jobs created on the business date, whatever became of them, so a
        // repeat needs approval even when the earlier job failed.
        const int done = GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.sys_jobtodo WHERE no_rekening=%2 AND modul=\"ADB\" "
                                                    "AND DATE(created)=%3")
                                         .arg(DbName, QuotedStr(account), SqlDate(tgl)))
                             .toInt();
        if (done >= 1) {
            if (!ShowMsg(3, QStringLiteral("Maaf proses auto debet No. Rek Kredit ") + account + QStringLiteral(" Pada Tanggal ") + tanggal
                                + QStringLiteral(" Sudah ") + QString::number(done) + QStringLiteral("x dilakukan sistem, ")
                                + QStringLiteral("lanjutkan dengan otorisasi ?")))
                return;
            const QString what = QStringLiteral("Proses Auto Debet No. Rek Kredit ") + account + QStringLiteral(" Pada Tanggal ") + tanggal;
            auto request = std::make_unique<Tfr_Otorisasi>(this);
            // The request is passed through shared globals, which must all be set before the
            // dialog is opened. The limit is measured against the monthly instalment, not against
            // the total due.
            OtorisasiNominal = MyQAutoDebetTabungan.amount(QStringLiteral("tagihan_per_bulan"));
            OtorisasiTob = QStringLiteral("O");
            // Chosen among the loan authorisers whose non-cash limit covers
            // the monthly instalment (the back-date list would take the cash
            // limit of any back-date authoriser, the requester included).
            OtorisasiBackDate = false;
            OtorisasiModul = QStringLiteral("TRANSAKSI_KRE");
            OtorisasiSubject = what;
            OtorisasiPesan = QStringList{QStringLiteral("Transaksi=Proses Auto Debet No. Rek Kredit ") + account,
                                         QStringLiteral("Tanggal Transaksi=") + tanggal,
                                         QStringLiteral("No. Rekening=") + account,
                                         QStringLiteral("Nama Nasabah=") + MyQAutoDebetTabungan.text(QStringLiteral("nama_nasabah")),
                                         QStringLiteral("Jumlah Angsuran Pokok=")
                                             + amountText(MyQAutoDebetTabungan.amount(QStringLiteral("tagihan_pokok"))),
                                         QStringLiteral("Jumlah Angsuran Bunga=")
                                             + amountText(MyQAutoDebetTabungan.amount(QStringLiteral("tagihan_bunga"))),
                                         QStringLiteral("Jumlah Angsuran Perbulan=")
                                             + amountText(MyQAutoDebetTabungan.amount(QStringLiteral("tagihan_per_bulan"))),
                                         QStringLiteral("Keterangan=") + what,
                                         QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                                 .join(QStringLiteral("\r\n"));
            // The one who queues never approves his own repeat.
            OtorisasiExcludeSelf = QStringLiteral("Y");
            // Cleared so that an approver left over from an earlier request cannot be taken for
            // this one's. The tag is reset for the same reason, as only the value 2 counts as
            // approved.
            OtorisasiUserId.clear();
            request->setTag(0);
            ExecModal(*request);
            // Restored right after the dialog, before any return, because the global is shared and
            // later requests would otherwise inherit the exclusion.
            OtorisasiExcludeSelf = QStringLiteral("N");
            if (request->Tag() != 2)
                return;
            // A second guard behind the dialog's own exclusion: an approval without a user ID, or
            // under the requester's own, stops here.
            if (OtorisasiUserId.trimmed().isEmpty() || OtorisasiUserId.trimmed() == LoginUserId) {
                ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
                return;
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Asked for a first run and for a repeat alike; an approval alone does not queue anything.
    if (!ShowMsg(3, QStringLiteral("Anda yakin melakukan proses auto debet No. Rek Kredit ") + account + QStringLiteral(" Pada Tanggal ")
                        + tanggal + QStringLiteral(" ?")))
        return;
    // Blocks a second click while the row is written and the result message is open. From here on
    // there is no early return, so the button is always enabled again below.
    bt_proses_autodebet->setEnabled(false);
    // The runner executes the text as written: only checked codes go in.
    const auto call = AutoDebitJobCall(DbName, account, SystemDate, branch(), tgl, LoginUserId);
    bool queued = false;
    // An empty call means that no job text could be built from the codes; nothing is inserted and
    // the user gets the error message.
    if (call) {
        try {
            queued = RunSQL(JobRowInsert(QStringLiteral("ADB"), *call, account));
        } catch (const zdb::DbError&) {
            // Swallowed on purpose: a database error ends in the same message as a refused insert,
            // and the code that enables the button still runs.
            queued = false;
        }
    }
    // Success means that the job row exists, not that the savings were debited; the message
    // therefore says the system will run it.
    if (queued)
        ShowMsg(1, QStringLiteral("Proses Auto Debet No. Rek Kredit ") + account + QStringLiteral(" Pada Tanggal ") + tanggal
                       + QStringLiteral(" akan dijalankan sistem...!"));
    else
        ShowMsg(2, QStringLiteral("Proses Error...!"));
    bt_proses_autodebet->setEnabled(true);
    open();
    // Tag 1 records that a job was queued from this window, and reject() asks before closing
    // because of it.
    if (queued)
        setTag(1);
}

// The close button leads here, and so does Escape in a Qt dialog. Returning without the base call
// keeps the window open.
void Tfr_TransaksiAutoDebetAngsuranKredit::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Keluar dan batalkan proses ?")))
        return;
    Tfr_template::reject();
}

// Prints the recorded results of a chosen day for the selected branch, not the candidates in the
// grid; the search text plays no part.
void Tfr_TransaksiAutoDebetAngsuranKredit::bt_printClick()
{
    Tfr_GetTglTransaksi dialog(this);
    dialog.tgl1->setDate(SystemDate);
    ExecModal(dialog);
    // Any tag other than 2 means the date was not confirmed, and nothing has been changed yet.
    if (dialog.Tag() != 2)
        return;
    const QDate chosen = dialog.tgl1->date();
    bt_print->setEnabled(false);
    // Only rows with an amount really debited are listed. The final balance is worked out here:
    // 750,000 available less 500,000 debited gives 250,000. The condition on the loan's office
    // drops rows whose loan is not found, despite the LEFT JOIN, while a row without its customer
    // stays with an empty name.
    zdb::SqlQuery results(MainConnection(),
                          StatementPrefix()
                              + QStringLiteral("SELECT ad.*, ns.nama_nasabah, ad.total_yang_bisa_ditarik-ad.jml_debet AS saldo_akhir_virtual "
                                               "FROM %1.tab_auto_debet ad LEFT JOIN %1.kredit kr ON kr.no_rekening = ad.no_rekening "
                                               "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = ad.nasabah_id WHERE ad.tgl_trans = :tgl "
                                               "AND ad.jml_debet > 0 AND kr.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor "
                                               "WHERE kode_cabang = :cabang) ORDER BY ad.no_rekening, ad.id")
                                    .arg(DbName));
    results.bindValue(QStringLiteral(":tgl"), chosen);
    results.bindValue(QStringLiteral(":cabang"), branch());
    try {
        results.openOrThrow();
        if (results.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
            bt_print->setEnabled(true);
            return;
        }
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptLapAutoDebetTRZLV.zrpt"));
        // The heading names the day whose results are listed.
        engine.setParameter(QStringLiteral("cPeriode"), QStringLiteral("Transaksi Tanggal ") + LongDateId(chosen));
        engine.addDataset(QStringLiteral("autodebet"), results);
        PreviewExportTitle = QStringLiteral("Transaksi Tanggal ") + LongDateId(chosen);
        auto* preview = Tfr_FormPreview::Obtain(false);
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        const bool ready = preview->RunReport(engine);
        // Enabled before the preview opens and whether or not the report could be made; the error
        // branches below do the same for their own way out.
        bt_print->setEnabled(true);
        if (ready) {
            // The preview gets a pointer to a query that lives on this method's stack, for the
            // export button shown next. It is valid only until the method returns, so the preview
            // has to be run modally from here.
            preview->MyQTempExport2 = &results;
            preview->bt_export_xls2->show();
            preview->ShowModalPreview();
        }
    } catch (const zrep::ReportError& e) {
        bt_print->setEnabled(true);
        ShowMsg(2, e.message());
    } catch (const zdb::DbError& e) {
        bt_print->setEnabled(true);
        ShowMsg(2, e.message());
    }
}

// Opens the loan's history through a hook. If the hook is not set, or no row is selected, the
// click does nothing and shows no message.
void Tfr_TransaksiAutoDebetAngsuranKredit::bt_riwayat_kreditClick()
{
    if (!MyQAutoDebetTabungan.isActive() || MyQAutoDebetTabungan.isEmpty() || DBGrid1->currentRow() < 0 || !OpenLoanHistory)
        return;
    MyQAutoDebetTabungan.setRecNo(DBGrid1->currentRow());
    LoanHistoryPreset preset;
    preset.no_rekening = MyQAutoDebetTabungan.text(QStringLiteral("no_rekening")).trimmed();
    preset.nm_nasabah = MyQAutoDebetTabungan.text(QStringLiteral("nama_nasabah"));
    // The period runs from the screen's date to SystemDate. The field was filled from SystemDate,
    // so this is one day unless SystemDate has moved on since the window was created.
    preset.tgl1 = tgl_transaksi->date();
    preset.tgl2 = SystemDate;
    // Without the report's own right the history can be read, not taken away.
    preset.viewOnly = !CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"));
    OpenLoanHistory(this, preset);
}

// Works like the loan history button, through its own hook, but without a check of the user's
// rights here.
void Tfr_TransaksiAutoDebetAngsuranKredit::bt_rekening_koranClick()
{
    if (!MyQAutoDebetTabungan.isActive() || MyQAutoDebetTabungan.isEmpty() || DBGrid1->currentRow() < 0 || !OpenSavingsStatement)
        return;
    MyQAutoDebetTabungan.setRecNo(DBGrid1->currentRow());
    SavingsStatementPreset preset;
    // The statement is for the linked savings account, so the number comes from norek_tabungan and
    // not from the loan's no_rekening.
    preset.no_rekening = MyQAutoDebetTabungan.text(QStringLiteral("norek_tabungan")).trimmed();
    preset.nm_nasabah = MyQAutoDebetTabungan.text(QStringLiteral("nama_nasabah"));
    preset.tgl1 = tgl_transaksi->date();
    preset.tgl2 = SystemDate;
    OpenSavingsStatement(this, preset);
}
