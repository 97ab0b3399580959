/*
 * Lists savings transactions, previews their journals and cancels one transaction at a time.
 * bt_refreshClick opens the list, and the preview and the cancellation both work on its current
 * record. A cancellation passes the checks, the user's confirmation and an authorisation dialog
 * before its script is built and run through save_; cancelled then reads the list again. A save
 * whose outcome is unknown stays pending in save_ and is settled at the next click on bt_batal,
 * before any new cancellation.
 */
#include "savings/BatalTransaksiTabungan.h"

#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PreviewJurnalUmum.h"
#include "core/SaveScript.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/CancelStore.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "savings/TransactionListing.h"
#include "savings/rules/CancelRules.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kCancelForm = QStringLiteral("fr_BatalTransaksiTabungan");
const QString kNoRows = QStringLiteral("Maaf, Tidak ada data !");

}  // namespace

Tfr_BatalTransaksiTabungan::Tfr_BatalTransaksiTabungan(QWidget* parent) : Tfr_template(parent), MyQTabTrans(MainConnection())
{
    setObjectName(kCancelForm);
    setWindowTitle(QStringLiteral("Pembatalan Transaksi Tabungan"));
    setSizeGripEnabled(true);
    MyQTabTrans.setObjectName(QStringLiteral("MyQTabTrans"));
    // The shared listing builder creates these controls around MyQTabTrans; the members just point
    // to them, and the layout below places them.
    const savings::ListingControls c = savings::MakeListingControls(this, &MyQTabTrans, "Edit1", "jml_adm");
    DBGrid1 = c.grid;
    Edit1 = c.filter;
    tgl1 = c.tgl1;
    tgl2 = c.tgl2;
    cb_kantor = c.office;
    jml_pokok = c.jml_pokok;
    jml_adm = c.jml_adm;
    sGauge1 = c.gauge;
    auto button = [this](const char* name, const char* caption) { return savingsui::Button(this, name, caption); };
    bt_refresh = button("bt_refresh", "Refresh");
    bt_preview = button("bt_preview", "Preview Jurnal");
    bt_batal = button("bt_batal", "Batal Transaksi");
    bt_close = button("bt_close", "&Close");

    auto* filter = new QHBoxLayout;
    filter->addWidget(Edit1, 2);
    filter->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter->addWidget(tgl1);
    filter->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter->addWidget(tgl2);
    filter->addWidget(cb_kantor, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Pokok"), this));
    totals->addWidget(jml_pokok);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Adm"), this));
    totals->addWidget(jml_adm);
    totals->addStretch(1);
    totals->addWidget(bt_refresh);
    totals->addWidget(bt_preview);
    totals->addWidget(bt_batal);
    totals->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(filter);
    layout->addLayout(totals);
    resize(1000, 540);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BatalTransaksiTabungan::bt_refreshClick);
    // Choosing an office reads the list at once. The dates and Edit1 are not connected here, so a
    // change to them counts from the next refresh.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_BatalTransaksiTabungan::bt_refreshClick);
    connect(bt_preview, &QPushButton::clicked, this, &Tfr_BatalTransaksiTabungan::bt_previewClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_BatalTransaksiTabungan::bt_batalClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Comes after the controls are made, because FormCreate uses the grid, the dates and the
    // office list without testing for null.
    FormCreate();
    fr_BatalTransaksiTabungan = this;
}

// Clears the global pointer just when it still names this window, as a newer one may have replaced
// it.
Tfr_BatalTransaksiTabungan::~Tfr_BatalTransaksiTabungan()
{
    if (fr_BatalTransaksiTabungan == this)
        fr_BatalTransaksiTabungan = nullptr;
}

void Tfr_BatalTransaksiTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    ApplySessionLook(DBGrid1);
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    // With YA, which is also the default passed here, both dates stay locked on the SystemDate set
    // above, so the list covers the business day alone. Another value lets the user choose a
    // period.
    const bool todayOnly = GetParam(QStringLiteral("LOCK_PEMBATALAN_TAB"), QStringLiteral("YA")) == u"YA";
    tgl1->setEnabled(!todayOnly);
    tgl2->setEnabled(!todayOnly);
    // Without a connection the window still opens, but with the office list unfilled and the
    // grid's order unset.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT"));
    DBGrid1->setOrderText(QStringLiteral("tabtrans_id"));
    DBGrid1->setSortColumn(0);
}

QString Tfr_BatalTransaksiTabungan::listCondition() const
{
    return savings::TransactionListCondition(savingsui::ChosenOffice(cb_kantor), tgl1->date(), tgl2->date(), Edit1->text());
}

void Tfr_BatalTransaksiTabungan::bt_refreshClick()
{
    savings::OpenTransactionList(MyQTabTrans, DBGrid1, listCondition(), jml_pokok, jml_adm);
}

void Tfr_BatalTransaksiTabungan::bt_previewClick()
{
    // The fields read below belong to the current record, so there must be an open list, a row in
    // it and a current row.
    if (!MyQTabTrans.isActive() || MyQTabTrans.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRows);
        return;
    }
    const QString source = MyQTabTrans.text(QStringLiteral("modul_id_source")).trimmed().toUpper();
    // A TAB row with an amount above zero belongs to a transfer between accounts, and the user is
    // sent to the parent transaction. A TAB row with zero goes on, as does one with a blank
    // source; DEP and KRE are refused below.
    if (source == u"TAB" && MyQTabTrans.amount(QStringLiteral("pokok")) > Amount()) {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap Preview data dari transaksi "
                                  "Induk !"));
        return;
    }
    if (source == u"DEP") {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi ini hanya bisa di-Preview dari modul Deposito !"));
        return;
    }
    if (source == u"KRE") {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi ini hanya bisa di-Preview dari modul Kredit !"));
        return;
    }
    // Reduces a selection of several rows to the current one. Its number is read before the
    // selection is cleared and set again afterwards.
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    // The unique_ptr deletes the dialog on every way out, also when its query fails, instead of
    // leaving it to live as long as this window.
    auto preview = std::make_unique<Tfr_PreviewJurnalUmum>(this);
    preview->MyQDataMaster.setMacro(QStringLiteral("WHERE"),
                                    QStringLiteral("WHERE  modul_id_source='TAB' and trans_id_source=%1")
                                        .arg(QuotedStr(MyQTabTrans.text(QStringLiteral("tabtrans_id")))));
    // The journal is opened before the dialog is shown, so a failure gives a message and no empty
    // preview.
    try {
        preview->MyQDataMaster.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    ExecModal(*preview);
}

// The common end of a new save and of a resumed one. Just Saved brings the success message; the
// list is read again for any outcome, so that the grid shows what the server now holds.
void Tfr_BatalTransaksiTabungan::cancelled(SaveOutcome outcome)
{
    sGauge1->hide();
    if (outcome == SaveOutcome::Saved)
        ShowMsg(1, QStringLiteral("Proses berhasil membatalkan (%1 record)").arg(1));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BatalTransaksiTabungan::bt_batalClick()
{
    // The last cancellation's outcome is not known: ask the server again
    // (and send it again only when it was not booked) before another one.
    if (save_.pending()) {
        // This click just settles the earlier cancellation. The row now chosen is not touched and
        // needs another click.
        cancelled(save_.resume());
        return;
    }
    SqlBatch = NewScript();
    if (!MyQTabTrans.isActive() || MyQTabTrans.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRows);
        return;
    }
    try {
        savings::CancelRequest r;
        r.tabtrans_id = MyQTabTrans.int64(QStringLiteral("tabtrans_id"));
        r.no_rekening = MyQTabTrans.text(QStringLiteral("no_rekening"));
        r.my_kode_trans = MyQTabTrans.text(QStringLiteral("my_kode_trans"));
        r.keterangan = MyQTabTrans.text(QStringLiteral("keterangan"));
        r.tgl_trans = MyQTabTrans.date(QStringLiteral("tgl_trans"));
        r.pokok = MyQTabTrans.amount(QStringLiteral("pokok"));
        // This is the office of the account; the cash check below uses the office of the login,
        // and the two can differ.
        r.kode_kantor = MyQTabTrans.text(QStringLiteral("kode_kantor_rekening"));
        r.businessDate = SystemDate;
        r.userId = LoginUserId;
        r.ip_add = GetLocalIP();
        const QString kode = MyQTabTrans.text(QStringLiteral("kode_trans"));
        const QString nama = MyQTabTrans.text(QStringLiteral("nama_nasabah"));
        const QString id = QString::number(r.tabtrans_id);
        // The principal and both fees go into the amount that the authoriser is asked to approve,
        // while r.pokok stays the principal alone.
        const Amount amount = savings::rules::CancellationAmount(r.pokok, MyQTabTrans.amount(QStringLiteral("adm")),
                                                                 MyQTabTrans.amount(QStringLiteral("adm_penutupan")));

        // Just code 200 is tested against the state of the cash closing. A true answer ends the
        // cancellation here, with no message from this method.
        if (kode == u"200" && CheckCashClosingState(LoginKodeKantor, 1, 2, SystemDate))
            return;
        savings::rules::CancelFacts facts;
        facts.my_kode_trans = r.my_kode_trans;
        facts.modul_id_source = MyQTabTrans.text(QStringLiteral("modul_id_source"));
        facts.pokok = r.pokok;
        // The balance, the audit trail and the journal are read from the server now, because the
        // list may have been opened some time ago.
        facts.balance = SavingsBalanceAt(r.no_rekening, SystemDate);
        // Any answer other than "0" counts as already cancelled, so an unexpected one refuses
        // rather than lets through.
        facts.alreadyCancelled =
            GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='TAB' AND trans_id=%2")
                            .arg(DbName, QuotedStr(id)))
            != u"0";
        // One query brings three values: "4|150000|150000" means 4 lines, 150000 debit and 150000
        // credit. SUM over no rows is NULL and would make the whole CONCAT NULL, so IFNULL turns
        // it into zero and the line count can still be read.
        const QString journal = GetSQLValue(
            QStringLiteral("SELECT CONCAT(COUNT(*), '|', IFNULL(SUM(debet), 0), '|', IFNULL(SUM(kredit), 0)) AS hasil FROM "
                           "%1.transaksi_detail WHERE master_id IN (SELECT trans_id FROM %1.transaksi_master WHERE "
                           "modul_id_source='TAB' AND trans_id_source=%2)")
                .arg(DbName, QuotedStr(id)));
        facts.journalLines = journal.section(u'|', 0, 0).toInt();
        facts.journalDebet = Amount::fromText(journal.section(u'|', 1, 1));
        facts.journalKredit = Amount::fromText(journal.section(u'|', 2, 2));
        // The rules are applied before the question and the authorisation, so nobody is asked to
        // approve what they refuse.
        if (const auto refusal = savings::rules::CancellationRefusal(facts)) {
            ShowMsg(2, *refusal);
            return;
        }
        // Leaves just the current row selected, the one whose values r already holds, so the count
        // of 1 in the question agrees with the grid.
        const int row = DBGrid1->currentRow();
        DBGrid1->clearSelection();
        DBGrid1->setCurrentRow(row);
        DBGrid1->selectCurrentRowIfNone();
        const int selected = 1;
        if (!ShowMsg(3, QStringLiteral("Batalkan Transaksi yang dipilih (%1 record) ?").arg(selected)))
            return;

        auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
        request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi Tabungan"));
        request->Label2->setText(QStringLiteral("Alasan Pembatalan"));
        // The authoriser's limit must cover what the cancellation moves.
        BatalNominal = amount;
        // These values describe the request and must be set before the dialog runs. BatalPesan
        // holds one "name=value" per line, joined with CR LF.
        BatalTob = QStringLiteral("O");
        BatalModul = QStringLiteral("BATAL_TRANSAKSI_TAB");
        BatalSubject = QStringLiteral("Pembatalan Transaksi Tabungan a/n:") + nama;
        BatalPesan = QStringList{QStringLiteral("Transaksi=Pembatalan Transaksi Tabungan"),
                                 QStringLiteral("Tanggal Transaksi=") + LongDateId(r.tgl_trans),
                                 QStringLiteral("No. Rekening=") + r.no_rekening,
                                 QStringLiteral("Nama Nasabah=") + nama,
                                 QStringLiteral("Alamat=")
                                     + GetSQLValue(QStringLiteral("SELECT alamat FROM %1.nasabah WHERE nasabah_id=%2")
                                                       .arg(DbName, QuotedStr(MyQTabTrans.text(QStringLiteral("nasabah_id"))))),
                                 QStringLiteral("Jumlah=") + amount.toDisplay(2),
                                 QStringLiteral("Keterangan=") + r.keterangan,
                                 QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
        // The tag starts at 0, and just a 2 after the dialog goes on. Closing it in any other way
        // cancels nothing.
        request->setTag(0);
        ExecModal(*request);
        if (request->Tag() != 2)
            return;
        // The authoriser and the reason live in the dialog, so they are copied before reset()
        // deletes it.
        r.otorisasi = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
        r.alasan = request->alasan->toPlainText();
        request.reset();
        // Rows of the other modules are cancelled where they were booked.
        if (!facts.modul_id_source.trimmed().isEmpty()) {
            // Any source that is not blank ends here, TAB included; just rows with a blank
            // modul_id_source reach the script.
            ShowMsg(2, QStringLiteral("Maaf, Ada 1 transaksi gagal di batalkan karena berasal dari modul lain !"));
            return;
        }

        sGauge1->setMaximum(selected);
        sGauge1->setValue(0);
        sGauge1->show();
        // Written before the script runs, so the entry records the attempt and not its result.
        WriteUserLog(kCancelForm, true,
                     QStringList{kode, MyQTabTrans.text(QStringLiteral("no_rekening_vs")),
                                 MyQTabTrans.text(QStringLiteral("kode_perk_ob")), LongDateId(r.tgl_trans), r.no_rekening, nama,
                                 r.pokok.toSql(2)}
                         .join(u','));
        // Just for code 100 is nasabah_titipan asked whether rows belong to this transaction; for
        // other codes && skips the query and the flag is false. The flag must be set before the
        // script is built from r.
        r.releaseFundsHeld = kode == u"100"
            && GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.nasabah_titipan WHERE modul_id_source='TAB' AND "
                                          "tabtrans_id=%2")
                               .arg(DbName, id))
                   != u"0";
        // The plan and the script both read r, so the authoriser, the reason and releaseFundsHeld
        // must be in it by now. The plan also takes the counter account, no_rekening_vs.
        const savings::CancelPlan plan =
            savings::PlanCancellation(r, MyQTabTrans.text(QStringLiteral("no_rekening_vs")));
        SqlBatch = savings::CancellationScript(r, plan);
        sGauge1->setValue(1);
        SaveOptions options;
        options.errorFirst = true;
        const QStringList script = SqlBatch;
        // When the outcome stays unknown, save_ remains pending, and the test at the top of this
        // method takes over at the next click.
        cancelled(save_.run(script, options));
    } catch (const zdb::DbError& e) {
        // A database error can come from any step above, before or after the gauge was shown, so
        // it is hidden in either case. The list is not read again here.
        sGauge1->hide();
        ShowMsg(2, e.message());
    }
}
