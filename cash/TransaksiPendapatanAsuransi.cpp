/*
 * Books insurance money held against a loan: a payment out of the deposit (code 101), recognised
 * commission (102) or an additional premium (103). Changing a code, leaving an amount or accepting
 * a loan leads to recompute, which sets up the fields for the code, reads the deposit balance from
 * the database and splits the payment difference into other income or other cost. Saving takes the
 * figures from the screen, so they must be current before the rules are checked and the script is
 * built. Reset and the constructor both go through FormCreate.
 */
#include "cash/TransaksiPendapatanAsuransi.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = cash::rules;

namespace {

// Serves both as the dialog's object name and as the form name handed to SaveScriptWithRetry, so
// the two stay equal.
const QString kInsuranceForm = QStringLiteral("fr_TransaksiPendapatanAsuransi");

}  // namespace

// Builds the controls first, then the layout, then the signal connections, and calls FormCreate
// last because that fills and clears nearly every one of them. The read-only amounts are results
// of recompute and jml_pembayaranChange and are not meant for typing.
Tfr_TransaksiPendapatanAsuransi::Tfr_TransaksiPendapatanAsuransi(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kInsuranceForm);
    setWindowTitle(QStringLiteral("Transaksi Pembayaran dan Pengakuan Pendapatan Asuransi"));
    cb_kode_transaksi = new QComboBox(this);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    // Tag 1 on a control is the same mark that applyLayout's require sets for a compulsory field.
    // The controls tagged here are compulsory for every transaction code; those that depend on the
    // code get their tag in applyLayout.
    setTag(cb_kode_transaksi, 1);
    tgl_transaksi = savingsui::ShownDate(this, "tgl_transaksi");
    tgl_transaksi->setEnabled(false);
    no_bukti = new QLineEdit(this);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    no_bukti->setToolTip(QStringLiteral("No. Bukti"));
    no_bukti->setMaxLength(50);
    setTag(no_bukti, 1);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(60);
    cb_kode_sandi = new QComboBox(this);
    cb_kode_sandi->setObjectName(QStringLiteral("cb_kode_sandi"));
    cb_kode_sandi->setToolTip(QStringLiteral("Kode Sandi"));
    setTag(cb_kode_sandi, 1);
    const savingsui::CodeField loan = savingsui::MakeCodeField(this, "no_rekening", "nama_nasabah", "bt_rekening",
                                                               QStringLiteral("No Rekening"), 30);
    no_rekening = loan.code;
    nama_nasabah = loan.name;
    bt_rekening = loan.pick;
    setTag(no_rekening, 1);
    jml_asuransi = savingsui::AmountEdit(this, "jml_asuransi", QStringLiteral("Jumlah Asuransi Jiwa / Kebakaran"));
    jml_asuransi->setReadOnly(true);
    jml_saldo_titipan_asuransi = savingsui::AmountEdit(this, "jml_saldo_titipan_asuransi", QStringLiteral("Saldo Titipan Asuransi"));
    jml_saldo_titipan_asuransi->setReadOnly(true);
    lbl_komisi = new QLabel(QStringLiteral("Pendapatan Komisi"), this);
    jml_komisi = savingsui::AmountEdit(this, "jml_komisi", QStringLiteral("Pendapatan Komisi"));
    jml_premi_tambahan = savingsui::AmountEdit(this, "jml_premi_tambahan", QStringLiteral("Jumlah Premi Tambahan"));
    lbl_pembayaran = new QLabel(QStringLiteral("Jml Pembayaran"), this);
    jml_pembayaran = savingsui::AmountEdit(this, "jml_pembayaran", QStringLiteral("Jumlah Pembayaran"));
    lbl_pendapatan_lain = new QLabel(QStringLiteral("Pendapatan Lain-lain"), this);
    jml_pendapatan_lain = savingsui::AmountEdit(this, "jml_pendapatan_lain", QStringLiteral("Pendapatan Lain-lain s/d 10 Rb"));
    jml_pendapatan_lain->setReadOnly(true);
    lbl_biaya_lain = new QLabel(QStringLiteral("Biaya Lain-lain"), this);
    jml_biaya_lain = savingsui::AmountEdit(this, "jml_biaya_lain", QStringLiteral("Biaya Lain-lain s/d 10 Rb"));
    jml_biaya_lain->setReadOnly(true);
    const savingsui::CodeField gl = savingsui::MakeCodeField(this, "kode_perk", "nama_perk", "bt_perk", QStringLiteral("Kode Perkiraan"), 30);
    kode_perk = gl.code;
    nama_perk = gl.name;
    bt_perk = gl.pick;
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Cancel"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode Transaksi"), cb_kode_transaksi);
    form->addRow(QStringLiteral("Tgl Trans"), tgl_transaksi);
    form->addRow(QStringLiteral("No. Bukti"), no_bukti);
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    form->addRow(QStringLiteral("Kode Sandi"), cb_kode_sandi);
    form->addRow(QStringLiteral("No Rekening"), savingsui::CodeRow(this, loan, 120));
    form->addRow(QStringLiteral("Jumlah Asuransi"), jml_asuransi);
    form->addRow(QStringLiteral("Saldo Titipan Asuransi"), jml_saldo_titipan_asuransi);
    auto* komisiRow = new QHBoxLayout;
    komisiRow->addWidget(jml_komisi);
    komisiRow->addWidget(jml_premi_tambahan);
    form->addRow(lbl_komisi, komisiRow);
    form->addRow(lbl_pembayaran, jml_pembayaran);
    form->addRow(lbl_pendapatan_lain, jml_pendapatan_lain);
    form->addRow(lbl_biaya_lain, jml_biaya_lain);
    form->addRow(QStringLiteral("Kode Perkiraan"), savingsui::CodeRow(this, gl, 100));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_save, bt_reset, bt_close}));
    resize(560, 520);

    // activated fires only when the user picks an item, not on setCurrentIndex or addItem, so
    // filling the lists in FormCreate does not start a query for each change.
    connect(cb_kode_transaksi, qOverload<int>(&QComboBox::activated), this, &Tfr_TransaksiPendapatanAsuransi::recompute);
    connect(cb_kode_sandi, qOverload<int>(&QComboBox::activated), this, &Tfr_TransaksiPendapatanAsuransi::recompute);
    for (QLineEdit* e : {jml_komisi, jml_premi_tambahan})
        OnExit(e, [this] { recompute(); });
    OnExit(jml_pembayaran, [this] { recompute(); });
    // The split also follows each keystroke, not just leaving the field, so other income and other
    // cost match the payment by the time bt_saveClick reads them. The full recompute with its
    // query waits for the exit.
    connect(jml_pembayaran, &QLineEdit::textChanged, this, &Tfr_TransaksiPendapatanAsuransi::jml_pembayaranChange);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_rekening, &QToolButton::clicked, this, &Tfr_TransaksiPendapatanAsuransi::bt_rekeningClick);
    OnExit(kode_perk, [this] { kode_perkExit(); });
    connect(bt_perk, &QToolButton::clicked, this, &Tfr_TransaksiPendapatanAsuransi::bt_perkClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiPendapatanAsuransi::bt_saveClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiPendapatanAsuransi::FormCreate);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

// Brings the form back to a new booking: reloads both code lists, proposes the next document
// number and empties the entries. It runs at construction and again on Reset, so it must work on a
// form that is already filled in. A database error is shown, and the clearing below still takes
// place.
void Tfr_TransaksiPendapatanAsuransi::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    // Without a connection the method leaves before touching any field, so whatever is on the
    // screen stays there.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    gettingReady_ = true;
    try {
        for (auto [box, sql] : {std::pair{cb_kode_transaksi, QStringLiteral("SELECT kode_trans AS kode, CONCAT(kode_trans, ' - ', "
                                                                           "deskripsi_trans) AS nama FROM %1.pas_kode_trans ORDER BY kode_trans")},
                                std::pair{cb_kode_sandi, QStringLiteral("SELECT kode_sandi AS kode, CONCAT(kode_sandi, ' - ', "
                                                                       "deskripsi_sandi) AS nama FROM %1.pas_kode_sandi ORDER BY kode_sandi")}}) {
            box->clear();
            zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql.arg(DbName));
            q.openOrThrow();
            // The label shows code and description, while the trimmed code goes into the item's
            // data. Trimming matters because the code is later compared exactly, as with "101",
            // and looked up with findData.
            for (q.first(); !q.eof(); q.next())
                box->addItem(q.text(QStringLiteral("nama")), q.text(QStringLiteral("kode")).trimmed());
        }
        tgl_transaksi->setDate(SystemDate);
        // Commission (102) is the default. If the table has no such code, findData gives -1,
        // nothing is selected and bt_saveClick asks for a choice.
        cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(QStringLiteral("102")));
        // A combo box selects its first item by itself when filled, so the selection is removed
        // here to make the user choose.
        cb_kode_sandi->setCurrentIndex(-1);
        no_bukti->setText(NextNumberFromTemplate(QStringLiteral("pastrans"), QStringLiteral("no_bukti"),
                                                 QStringLiteral("ACC_TEMPLATE_PENDAPATAN_ASURANSI"), SystemDate, LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    no_rekening->clear();
    nama_nasabah->clear();
    // The payment and the additional premium are missing from this list because applyLayout,
    // called through recompute below, zeroes them when the code is 102.
    for (QLineEdit* e : {jml_asuransi, jml_saldo_titipan_asuransi, jml_komisi, jml_pendapatan_lain, jml_biaya_lain})
        savingsui::SetAmount(e, Amount());
    kode_perk->clear();
    nama_perk->clear();
    // The loan number must already be empty here: recompute then skips the query and the remark,
    // and only arranges the fields for the default code.
    recompute();
    keterangan->clear();
    // While this flag was set, recompute could not mark the form as changed. It is lowered only
    // once all fields have their starting values.
    gettingReady_ = false;
    bt_save->setEnabled(true);
    MarkFieldsFilled();
    setTag(0);
}

// These two return the bare code from the item's data, not the visible label, and an empty string
// when nothing is selected.
QString Tfr_TransaksiPendapatanAsuransi::kodeTrans() const { return cb_kode_transaksi->currentData().toString(); }
QString Tfr_TransaksiPendapatanAsuransi::kodeSandi() const { return cb_kode_sandi->currentData().toString(); }

// Shows, enables and requires the fields the transaction code uses, and zeroes amounts that belong
// to another code so that a hidden figure cannot reach the INSERT. Switching from 102 to 101, for
// example, clears a typed commission and opens the payment and the ledger account. It runs on
// every recompute, so it must not clear the amount of the current code.
void Tfr_TransaksiPendapatanAsuransi::applyLayout()
{
    const QString kode = kodeTrans();
    const bool payment = kode == u"101";
    const bool premium = kode == u"103";
    // Keeps the tag and the visible marking of a compulsory field in step; setting only one would
    // let the display and the required state differ.
    const auto require = [](QWidget* w, bool on) {
        setTag(w, on ? 1 : 0);
        MarkRequired(w, on);
    };
    lbl_komisi->setText(premium ? QStringLiteral("Premi Tambahan") : QStringLiteral("Pendapatan Komisi"));
    jml_komisi->setVisible(!premium);
    jml_komisi->setEnabled(kode == u"102");
    require(jml_komisi, kode == u"102");
    if (payment || premium)
        savingsui::SetAmount(jml_komisi, Amount());
    jml_premi_tambahan->setVisible(premium);
    jml_premi_tambahan->setEnabled(premium);
    require(jml_premi_tambahan, premium);
    if (!premium)
        savingsui::SetAmount(jml_premi_tambahan, Amount());
    lbl_pembayaran->setVisible(payment);
    jml_pembayaran->setVisible(payment);
    jml_pembayaran->setEnabled(payment);
    require(jml_pembayaran, payment);
    // Zeroing the payment can fire textChanged, but jml_pembayaranChange returns at once for any
    // code other than 101, so the two do not chase each other.
    if (!payment)
        savingsui::SetAmount(jml_pembayaran, Amount());
    for (QWidget* w : {static_cast<QWidget*>(lbl_pendapatan_lain), static_cast<QWidget*>(jml_pendapatan_lain),
                       static_cast<QWidget*>(lbl_biaya_lain), static_cast<QWidget*>(jml_biaya_lain)})
        w->setVisible(!premium);
    if (!payment) {
        savingsui::SetAmount(jml_pendapatan_lain, Amount());
        savingsui::SetAmount(jml_biaya_lain, Amount());
    }
    // Only a payment and an additional premium need a ledger account; for commission the field and
    // its picker are disabled and not compulsory.
    const bool account = payment || premium;
    kode_perk->setEnabled(account);
    bt_perk->setEnabled(account);
    require(kode_perk, account);
}

// Refreshes everything that depends on the codes and the loan. The order matters: the layout
// first, as it may zero amounts, then the balance, then the split that uses it. With no loan
// entered, only the layout and the split are done.
void Tfr_TransaksiPendapatanAsuransi::recompute()
{
    applyLayout();
    const QString account = no_rekening->text().trimmed();
    if (!account.isEmpty()) {
        jml_asuransi->setEnabled(false);
        jml_saldo_titipan_asuransi->setEnabled(false);
        try {
            // The sub-code picks the loan column: 01 takes notariel, 02 materai, any other premi.
            // Only bookings with the same sub-code are summed, across all transaction codes. The
            // LEFT JOIN with IFNULL keeps a loan without bookings: with notariel 500,000 and
            // sub-code 01 it gives jumlah 500,000 and five zero sums. The GROUP BY makes an
            // unknown loan return no row instead of a row of nulls.
            zdb::SqlQuery q(MainConnection(),
                            StatementPrefix()
                                + QStringLiteral("SELECT CASE :sandi WHEN '01' THEN k.notariel WHEN '02' THEN k.materai ELSE k.premi END "
                                                 "AS jumlah, IFNULL(SUM(p.jml_premi_tambahan), 0) AS premi, IFNULL(SUM(p.pendapatan_komisi), 0) "
                                                 "AS komisi, IFNULL(SUM(p.pandapatan_lain), 0) AS lain, IFNULL(SUM(p.jml_pembayaran), 0) AS "
                                                 "bayar, IFNULL(SUM(p.biaya_lain), 0) AS biaya FROM %1.kredit k LEFT JOIN %1.pastrans p "
                                                 "ON p.no_rekening = k.no_rekening AND p.kode_sandi = :sandi WHERE k.no_rekening = :rekening "
                                                 "GROUP BY k.no_rekening")
                                      .arg(DbName));
            q.bindValue(QStringLiteral("sandi"), kodeSandi());
            q.bindValue(QStringLiteral("rekening"), account);
            q.openOrThrow();
            if (!q.isEmpty()) {
                const rules::InsuranceSums sums{q.amount(QStringLiteral("premi")), q.amount(QStringLiteral("komisi")),
                                                q.amount(QStringLiteral("lain")), q.amount(QStringLiteral("bayar")),
                                                q.amount(QStringLiteral("biaya"))};
                // InsuranceBalance may return no value; both amounts are then left as they are, so
                // the insurance amount and its balance are written together or not at all.
                if (const auto saldo = rules::InsuranceBalance(kodeSandi(), q.amount(QStringLiteral("jumlah")), sums)) {
                    savingsui::SetAmount(jml_asuransi, q.amount(QStringLiteral("jumlah")));
                    savingsui::SetAmount(jml_saldo_titipan_asuransi, *saldo);
                }
            }
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        // The remark is composed anew on each recompute with a loan, from both labels, the account
        // and the customer's name. The name field must therefore be filled before recompute is
        // called, which is why loanAccepted runs first.
        keterangan->setPlainText(cb_kode_transaksi->currentText() + u' ' + cb_kode_sandi->currentText() + QStringLiteral(", No Rek:")
                                 + account + QStringLiteral(" an.") + nama_nasabah->text());
        if (!gettingReady_)
            setTag(1);
    }
    // Called directly because a new balance changes the split even when the payment text stays the
    // same and no textChanged fires.
    jml_pembayaranChange();
}

// Derives other income and other cost from the balance and the payment on the screen. It does no
// query, so it is cheap enough to run on each keystroke.
void Tfr_TransaksiPendapatanAsuransi::jml_pembayaranChange()
{
    if (kodeTrans() != u"101")
        return;
    const rules::PaymentSplit split =
        rules::SplitPayment(savingsui::AmountOf(jml_saldo_titipan_asuransi), savingsui::AmountOf(jml_pembayaran));
    savingsui::SetAmount(jml_pendapatan_lain, split.pendapatan_lain);
    savingsui::SetAmount(jml_biaya_lain, split.biaya_lain);
}

// Accepts a loan only if it exists and is verified, and as a side effect fills in the customer's
// name. A refusal shows its message here and leaves the old name in place. Because of the LEFT
// JOIN, a loan without a customer row is still accepted. Database errors are thrown, so callers
// need their own catch.
bool Tfr_TransaksiPendapatanAsuransi::loanAccepted(const QString& account)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT n.nama_nasabah FROM %1.kredit k LEFT JOIN %1.nasabah n ON "
                                                           "n.nasabah_id = k.nasabah_id WHERE k.no_rekening = :rekening AND k.verifikasi = 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rekening"), account);
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        return false;
    }
    nama_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    return true;
}

// Checks a typed loan number. An empty field is let through so the user can move on, and
// bt_saveClick catches it later as a required field; a refused number brings the focus back.
void Tfr_TransaksiPendapatanAsuransi::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        if (!loanAccepted(account)) {
            no_rekening->setFocus();
            return;
        }
        recompute();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPendapatanAsuransi::bt_rekeningClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    // The picker lists only verified loans with principal outstanding. This is narrower than the
    // check on a typed number, which asks for verification alone, so a fully repaid loan can be
    // typed but not picked.
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and verifikasi='1' and pokok_saldo_akhir>0"));
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    picker->setTag(0);
    ExecModal(*picker);
    // Tag 2 after the dialog closes means a row was chosen; it is set to 0 beforehand so that
    // closing without a choice changes nothing.
    if (picker->Tag() != 2)
        return;
    try {
        const QString account = picker->MyQKredit.text(QStringLiteral("no_rekening"));
        if (!loanAccepted(account))
            return;
        // The number is written only after the loan has been accepted, so a refused pick leaves
        // the previous loan on the screen.
        no_rekening->setText(account);
        recompute();
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPendapatanAsuransi::kode_perkExit()
{
    const QString code = kode_perk->text().trimmed();
    if (code.isEmpty())
        return;
    try {
        const bool limited = GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == u"YA";
        // When LIMIT_KODE_PERK_TRANS is "YA", an account must be on the list for module PAS, and
        // that list alone decides. Otherwise every account is allowed except those with g_or_d
        // 'G', the general level. A null g_or_d also fails that comparison and is refused.
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + (limited ? QStringLiteral("SELECT p.nama_perk FROM %1.perkiraan p JOIN %1.app_kode_perk_limit l ON "
                                                        "l.kode_perk = p.kode_perk AND l.modul = 'PAS' WHERE p.kode_perk = :kode")
                                       : QStringLiteral("SELECT nama_perk FROM %1.perkiraan WHERE kode_perk = :kode AND g_or_d <> 'G'"))
                                  .arg(DbName));
        q.bindValue(QStringLiteral("kode"), code);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            kode_perk->setFocus();
            return;
        }
        nama_perk->setText(q.text(QStringLiteral("nama_perk")).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPendapatanAsuransi::bt_perkClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    // Applies the same PAS list as kode_perkExit, so with the limit on, the picker does not offer
    // accounts that typing would refuse. Both places must change together.
    if (GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == u"YA")
        picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"),
                                            QStringLiteral(" and kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='PAS')")
                                                .arg(DbName));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    kode_perk->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    nama_perk->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    setTag(1);
}

// Checks run from cheap to final: a code is chosen, required fields are filled, the booking rules
// agree, and the user confirms. Each failure leaves the form untouched for correction.
void Tfr_TransaksiPendapatanAsuransi::bt_saveClick()
{
    if (cb_kode_transaksi->currentIndex() < 0) {
        ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
        return;
    }
    if (!CheckRequiredFields())
        return;
    const Amount saldo = savingsui::AmountOf(jml_saldo_titipan_asuransi);
    const Amount pembayaran = savingsui::AmountOf(jml_pembayaran);
    const Amount komisi = savingsui::AmountOf(jml_komisi);
    // The split is taken from the fields rather than calculated again, so the rules check and the
    // INSERT use exactly what the user saw.
    const rules::PaymentSplit split{savingsui::AmountOf(jml_pendapatan_lain), savingsui::AmountOf(jml_biaya_lain)};
    if (const auto refusal = rules::InsuranceRefusal(kodeTrans(), saldo, pembayaran, komisi, split)) {
        ShowMsg(2, *refusal);
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    // The loan is locked and its deposit read again first: a record saved
    // meanwhile (a second payment of the same deposit) refuses this one.
    QStringList script = NewScript();
    // The balance passed to the procedure must be the one on the screen, since it is what the
    // fresh reading is held against; the same figure is stored as jml_saldo_titipan, the balance
    // before this booking. All values go into one arg call, which replaces the markers in a single
    // pass, so a remark containing "%5" is not filled in again. The values must follow the column
    // order, where biaya_lain comes after kode_perk.
    script << QStringLiteral("CALL %1.sp_pastrans_kunci(%2, %3, %4);")
                  .arg(DbName, QuotedStr(no_rekening->text().trimmed()), QuotedStr(kodeSandi()), saldo.toSql(2))
           << QStringLiteral("INSERT INTO %1.pastrans (kode_trans, kode_sandi, kode_kantor, tgl_trans, no_bukti, jml_asuransi, "
                             "jml_saldo_titipan, pendapatan_komisi, pandapatan_lain, jml_premi_tambahan, jml_pembayaran, kode_perk, "
                             "biaya_lain, no_rekening, keterangan, create_date, create_by) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, "
                             "%10, %11, %12, %13, %14, %15, %16, NOW(), %17);")
                  .arg(DbName, QuotedStr(kodeTrans()), QuotedStr(kodeSandi()), QuotedStr(LoginKodeKantor), SqlDate(SystemDate),
                       QuotedStr(no_bukti->text()), savingsui::AmountOf(jml_asuransi).toSql(2), saldo.toSql(2), komisi.toSql(2),
                       split.pendapatan_lain.toSql(2), savingsui::AmountOf(jml_premi_tambahan).toSql(2), pembayaran.toSql(2),
                       QuotedStr(kode_perk->text().trimmed()), split.biaya_lain.toSql(2), QuotedStr(no_rekening->text().trimmed()),
                       QuotedStr(keterangan->toPlainText()), QString::number(LoginUserId.toLongLong()));
    // Disabled during the save so a second click cannot start the same booking again, and enabled
    // afterwards whether it succeeded or not.
    bt_save->setEnabled(false);
    SaveOptions options;
    options.errorFirst = true;
    const bool saved = SaveScriptWithRetry(script, kInsuranceForm, options);
    bt_save->setEnabled(true);
    if (!saved)
        return;
    ShowMsg(1, QStringLiteral("Data tersimpan...!"));
    // The values stay on the screen; the balance shown is the one now left.
    recompute();
    setTag(1);
}

// Cancel, Escape and closing the window all end up here through reject. Returning without calling
// the base keeps the dialog open when the user decides not to discard the entries.
void Tfr_TransaksiPendapatanAsuransi::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
