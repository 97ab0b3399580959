/*
 * Pays an incentive on a time deposit from a teller's screen and prints its validation line. The
 * picker fills the deposit fields, the typed fee is mirrored into the total, and the save gathers
 * both into one payment record from which the fee and journal rows are built. The posting runs as
 * a single script through save_, whose outcome may stay unknown; a later press of the save button
 * then resumes it instead of building a new one. The last* members and jam_ carry the details from
 * the save to the validation line. Tag 1 marks the screen as having work in hand, and printing the
 * line sets it back to 0.
 */
#include "deposit/TransaksiPembayaranInsentifDEP.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/IdSupply.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "deposit/AmountFields.h"
#include "deposit/PrincipalStore.h"
#include "deposit/TellerSteps.h"
#include "deposit/rules/IncentivePosting.h"
#include "platform/db/SqlQuery.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace deposit;

namespace {

// Shared by the base constructor and both log entries, so that the screen and its log lines carry
// the same name.
const QString kIncentiveFormName = QStringLiteral("fr_TransaksiPembayaranInsentifDEP");

}  // namespace

Tfr_TransaksiPembayaranInsentifDEP::Tfr_TransaksiPembayaranInsentifDEP(QWidget* parent)
    : DepositTellerScreen(parent, kIncentiveFormName, QStringLiteral("Transaksi Pembayaran Insentif Deposito"))
{
    // The controls come first: FormCreate returns early while bt_save is null, and the reset it
    // runs touches the widgets built here.
    buildControls();
    FormCreate();
    fr_TransaksiPembayaranInsentifDEP = this;
}

// Clears the global pointer only while it still refers to this instance, so destroying an older
// screen does not drop the pointer to a newer one.
Tfr_TransaksiPembayaranInsentifDEP::~Tfr_TransaksiPembayaranInsentifDEP()
{
    if (fr_TransaksiPembayaranInsentifDEP == this)
        fr_TransaksiPembayaranInsentifDEP = nullptr;
}

void Tfr_TransaksiPembayaranInsentifDEP::buildControls()
{
    buildDepositBoxes();
    // The order of these two items matters: the picker's filter tests the index, not the item
    // data, so index 0 has to stay the ABP choice.
    cb_kode_transaksi->addItem(QStringLiteral("Pembayaran Insentif dari COA - ABP"), QStringLiteral("1"));
    cb_kode_transaksi->addItem(QStringLiteral("Pembayaran Insentif dari COA - Non ABP"), QStringLiteral("0"));
    // This screen shows neither pictures nor the certificate number.
    bt_foto_ttd->hide();
    No_bilyet->hide();
    jml_jangka_waktu = new QSpinBox(grp_data_rekening);
    jml_jangka_waktu->setObjectName(QStringLiteral("jml_jangka_waktu"));
    jml_jangka_waktu->setRange(0, 9999);
    jml_jangka_waktu->setReadOnly(true);
    jml_jangka_waktu->setButtonSymbols(QAbstractSpinBox::NoButtons);
    jml_jangka_waktu->setToolTip(QStringLiteral("Jangka Waktu (bln)"));
    FormRow(static_cast<QGridLayout*>(grp_data_rekening->layout()), 11, QStringLiteral("JKW (Bln)"), {jml_jangka_waktu});

    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    QWidget* p = grp_transaksi;
    dtp_transaksi = entryui::DateBox(p, "dtp_transaksi");
    // The teller cannot change the date; it stays at the SystemDate set by FormCreate and the
    // reset, and it is the date the save posts under.
    dtp_transaksi->setEnabled(false);
    e_kuitansi = entryui::Edit(p, "e_kuitansi", QStringLiteral("No. Bukti"), true);
    jml_biaya = new AmountInput(p, QStringLiteral("jml_biaya"), QStringLiteral("Biaya Transaksi"));
    // Not typed: it follows jml_biaya through jml_biayaChange, and it is the figure the save
    // posts.
    total = ReadOnlyAmount(p, "total", QStringLiteral("Total Transaksi"));
    e_keterangan = entryui::Edit(p, "e_keterangan", QStringLiteral("Keterangan"));
    auto* g = new QGridLayout(p);
    FormRow(g, 0, QStringLiteral("Tgl Transaksi"), {dtp_transaksi});
    FormRow(g, 1, QStringLiteral("No. Bukti"), {e_kuitansi});
    FormRow(g, 2, QStringLiteral("Biaya Transaksi"), {jml_biaya});
    FormRow(g, 3, QStringLiteral("Total Transaksi"), {total});
    FormRow(g, 4, QStringLiteral("Keterangan"), {e_keterangan});

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_jenis_transaksi);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grp_data_rekening, 1);
    middle->addWidget(grp_transaksi, 1);
    layout->addLayout(middle);
    layout->addLayout(ButtonRow({bt_reset, bt_validasi, bt_save, bt_cancel}));

    // The number comes from the picker, which keeps it in step with the other deposit fields and
    // behind the verification check made there.
    no_rekening->setReadOnly(true);
    connect(bt_search_rek_deposito, &QToolButton::clicked, this, &Tfr_TransaksiPembayaranInsentifDEP::bt_search_rek_depositoClick);
    connect(jml_biaya, &AmountInput::amountChanged, this, &Tfr_TransaksiPembayaranInsentifDEP::jml_biayaChange);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiPembayaranInsentifDEP::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiPembayaranInsentifDEP::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiPembayaranInsentifDEP::bt_validasiClick);
}

void Tfr_TransaksiPembayaranInsentifDEP::FormCreate()
{
    DepositTellerScreen::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    dtp_transaksi->setDate(SystemDate);
    bt_resetClick();
}

// Brings back the first payment type, the system date and the inputs that a successful save had
// disabled. It is refused while a save is pending, because the screen still belongs to that
// posting.
void Tfr_TransaksiPembayaranInsentifDEP::bt_resetClick()
{
    // An action whose outcome is not known yet keeps its screen.
    if (save_.pending()) {
        ShowMsg(2, QStringLiteral("Status penyimpanan belum diketahui, tekan Simpan untuk menanyakannya kembali...!"));
        return;
    }
    cb_kode_transaksi->setCurrentIndex(0);
    dtp_transaksi->setDate(SystemDate);
    // There is nothing to print until a save succeeds, as the validation line is made from values
    // which the save stores.
    bt_validasi->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{bt_save, jml_biaya, e_kuitansi, e_keterangan})
        w->setEnabled(true);
    e_keterangan->clear();
}

// Judges the transaction date against the closing time of the login office's branch, using the
// server's time of day and not the workstation's. The query behind it can fail, so both callers
// catch zdb::DbError.
bool Tfr_TransaksiPembayaranInsentifDEP::beforeClosing()
{
    return CheckClosingTime(GetBranchOfOffice(LoginKodeKantor), ServerTimeOfDay(), dtp_transaksi->date());
}

void Tfr_TransaksiPembayaranInsentifDEP::bt_search_rek_depositoClick()
{
    auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
    // Item 0: deposits placed by other banks; item 1: the others.
    picker->MyQDeposito.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" AND deposito.`ABP`=")
                                                               + (cb_kode_transaksi->currentIndex() == 0 ? u'1' : u'0'));
    // Cleared before the dialog opens, so that a 2 found afterwards can only come from this run
    // and means a deposit was chosen.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() == 2 && !picker->MyQDeposito.isEmpty()) {
        const zdb::SqlQuery& q = picker->MyQDeposito;
        // Leaving here keeps the fields of the deposit loaded before, since nothing has been
        // copied yet.
        if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
            return;
        }
        try {
            no_rekening->setText(q.text(QStringLiteral("no_rekening")));
            nm_produk->setText(GetSQLValue(QStringLiteral("select deskripsi_produk as hasil from %1.dep_produk where kode_produk=%2")
                                               .arg(DbName, QuotedStr(q.text(QStringLiteral("kode_produk"))))));
            SetAmount(jml_suku_bunga, q.amount(QStringLiteral("suku_bunga")));
            nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
            nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
            alamat_nasabah->setText(q.text(QStringLiteral("alamat")));
            tgl_register->setDate(q.date(QStringLiteral("tgl_registrasi")));
            tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jt")));
            jml_jangka_waktu->setValue(q.integer(QStringLiteral("jkw")));
            jml_nominal->setAmount(q.amount(QStringLiteral("saldo_akhir_pokok")));
            jml_bunga->setAmount(q.amount(QStringLiteral("saldo_akhir_bunga")));
            jml_pajak->setAmount(q.amount(QStringLiteral("saldo_akhir_pajak")));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return;
        }
    }
    // Released only now because q above refers to the picker's own query, and the fields had to be
    // copied out first.
    picker.reset();
    // For account 123 of customer X under the first item this gives "Pembayaran Insentif dari COA
    // - ABP an: 123 X". The teller can still edit it before saving.
    e_keterangan->setText(cb_kode_transaksi->currentText() + QStringLiteral(" an: ") + no_rekening->text() + u' ' + nm_nasabah->text());
    setTag(1);
    try {
        // The save button opens only before closing time; if the check itself fails, it stays
        // shut.
        bt_save->setEnabled(beforeClosing());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        bt_save->setEnabled(false);
    }
}

void Tfr_TransaksiPembayaranInsentifDEP::jml_biayaChange()
{
    total->setAmount(jml_biaya->amount());
    setTag(1);
}

// Runs from cheap checks to costly ones: amounts, closing hour, the deposit's accounts, the
// teller's confirmation, then ids and the script. A return before save_.run leaves the deposit
// unposted.
void Tfr_TransaksiPembayaranInsentifDEP::bt_saveClick()
{
    // A posting with an unknown outcome is resumed, never rebuilt: a fresh build would draw new
    // ids and could post the same payment twice. The last* values stored at the first press still
    // describe it.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    if (!ConfirmAmountFields(this))
        return;
    const QString account = no_rekening->text().trimmed();
    rules::IncentivePayment p;
    p.no_rekening = account;
    p.tgl_trans = dtp_transaksi->date();
    p.tgl_mulai = tgl_register->date();
    p.tgl_jt = tgl_jt_tempo->date();
    p.jkw = jml_jangka_waktu->value();
    p.amount = total->amount();
    p.no_bukti = e_kuitansi->text().trimmed();
    p.keterangan = e_keterangan->text();
    p.userid = LoginUserId;
    p.user_office = LoginKodeKantor;
    if (p.amount == Amount()) {
        ShowMsg(2, QStringLiteral("Maaf, Total Transaksi masih nol...!"));
        return;
    }
    try {
        // The closing hour again, by the server's clock: the screen may have
        // stood open since the deposit was chosen.
        if (!beforeClosing())
            return;
        // Kept for the "Jam" of the validation line, which thus shows the time of the save and not
        // of the printing.
        jam_ = ServerTimeOfDay();
        // The left join and IFNULL still return a row, with empty account codes, when the deposit
        // has no integration record. An empty result therefore means that the deposit itself does
        // not exist.
        zdb::SqlQuery q(MainConnection(),
                        QStringLiteral("SELECT dp.kode_kantor, IFNULL(di.kode_perk_biaya_transaksi,'') AS kode_perk_biaya_transaksi, "
                                       "IFNULL(di.kode_perk_biaya_insentif,'') AS kode_perk_biaya_insentif FROM %1.deposito dp "
                                       "LEFT JOIN %1.dep_integrasi di ON di.kode_integrasi = dp.kode_integrasi "
                                       "WHERE dp.no_rekening = :rek")
                            .arg(DbName));
        q.bindValue(QStringLiteral("rek"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("No. Rekening tersebut tidak ada"));
            return;
        }
        // The office and the GL codes are read at save time from the database, not taken from the
        // picker's row.
        p.deposit_office = q.text(QStringLiteral("kode_kantor"));
        p.kode_perk_biaya_transaksi = q.text(QStringLiteral("kode_perk_biaya_transaksi"));
        p.kode_perk_biaya_insentif = q.text(QStringLiteral("kode_perk_biaya_insentif"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The required fields are checked only after the teller has answered yes, as the || stops at a
    // refusal.
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")) || !CheckRequiredFields())
        return;
    QVector<qint64> ids;
    try {
        // Drawn after the confirmation, so a declined save uses up no ids.
        ids = TakeIds(3);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    int next = 0;
    // The builder asks for ids one at a time. As next is captured by reference, it moves on with
    // each call: with ids 41, 42 and 43 the first call gets 41 and the second 42.
    const rules::IncentiveBuild built = rules::BuildIncentive(p, [&ids, &next] { return ids.value(next++); });
    if (built.refusal) {
        ShowMsg(2, *built.refusal);
        return;
    }
    // Written before the script runs, so this entry records an attempt and does not prove that the
    // payment was posted.
    WriteUserLog(kIncentiveFormName, true,
                 cb_kode_transaksi->currentText() + u',' + LongDateId(p.tgl_trans) + u',' + account + u',' + nm_nasabah->text() + u','
                     + p.amount.toSql(2));
    // The order counts: the locks come before the closing-time call and the changes, so the
    // deposit update, the fee and the journal work on rows already held.
    QStringList script = NewScript();
    // The deposit and the two GL accounts locked first, in the one lock order.
    script << AccountLockStatements(account, QString()) << JournalLockStatements({built.rows.journal})
           // The closing hour once more, by the server's clock, inside the save.
           << QStringLiteral("CALL %1.sp_dep_cek_jam_transaksi(%2, %3);").arg(DbName, SqlDate(p.tgl_trans), QuotedStr(LoginKodeKantor))
           << rules::IncentiveDepositUpdate(DbName, QuotedStr(account), p.amount, p.jkw) << FeeStatement(built.rows.fee)
           << JournalStatements(built.rows.journal);
    // Copied before the run, so that they are in place however the outcome arrives, at once or
    // through a later resume. The validation line reads these copies because the fields on screen
    // may change after the save.
    lastCodeText_ = cb_kode_transaksi->currentText();
    lastAccount_ = account;
    lastName_ = nm_nasabah->text();
    lastTotal_ = p.amount;
    lastReceipt_ = p.no_bukti;
    SaveOptions options;
    options.onFailure = [this](const QString&) {
        bt_validasi->setEnabled(false);
        bt_save->setEnabled(true);
    };
    saved(save_.run(script, options));
}

// Common end of a first run and of a resumed one. Any outcome other than Saved, an unknown one
// included, leaves the save button enabled, since that button is also the way to resume.
void Tfr_TransaksiPembayaranInsentifDEP::saved(SaveOutcome outcome)
{
    const bool done = outcome == SaveOutcome::Saved;
    bt_validasi->setEnabled(done);
    bt_save->setEnabled(!done);
    // Locked so that the screen keeps showing what was posted; the reset opens them again.
    if (done)
        for (QWidget* w : std::initializer_list<QWidget*>{jml_biaya, e_kuitansi, e_keterangan})
            w->setEnabled(false);
    // Closing asks until the validation line has been printed.
    setTag(1);
}

// Logs the print, then previews the line from the values stored by the save. For receipt K1 the
// second row reads "K1 / ", and the amount follows on the third after the payment type.
void Tfr_TransaksiPembayaranInsentifDEP::bt_validasiClick()
{
    WriteUserLog(kIncentiveFormName, true,
                 QStringLiteral("Cetak Validasi ") + lastCodeText_ + QStringLiteral(",,") + LongDateId(dtp_transaksi->date()) + u','
                     + lastAccount_ + u',' + lastName_ + u',' + lastTotal_.toSql(2));
    // The receipt line keeps its separator; nothing is printed after it.
    const QString text = QStringLiteral("Rek. : ") + lastAccount_ + QStringLiteral("  Nama : ") + lastName_ + QStringLiteral("\r\n")
                       + lastReceipt_ + QStringLiteral(" / \r\n") + lastCodeText_ + QStringLiteral("  Rp. ") + lastTotal_.toDisplay(2)
                       + QStringLiteral("\r\nTeller : ") + LoginUser.toUpper() + QStringLiteral("  Tgl : ")
                       + dtp_transaksi->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Jam : ")
                       + jam_.toString(QStringLiteral("HH:mm:ss"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Off during the preview, so that a second click cannot start another print.
    bt_validasi->setEnabled(false);
    try {
        PreviewValidation(this, text);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    // A repeat print is possible only when the setting reads exactly "YA"; with any other value
    // the button stays off until the next successful save.
    bt_validasi->setEnabled(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}
