/*
 * Books money recovered on a written-off loan, paid in cash, from a savings account or against a
 * chosen ledger account. The transaction code steers the screen: it opens the matching counter
 * panel, sets the receipt number and decides which account the save posts against. A loan that
 * passes the eligibility check is kept in loan_, which the amount, code, save and print steps all
 * rely on. The save checks accounts, balance and limit, takes its ids and posts; its outcome, at
 * once or on a later press, goes through saved(), which opens the validation print.
 */
#include "loan/TransaksiAngsuranKreditWO.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "loan/LoanDeskSteps.h"
#include "loan/DaftarRiwayatKredit.h"
#include "loan/DisbursementStore.h"
#include "loan/InstalmentPrints.h"
#include "platform/db/SqlQuery.h"
#include "loan/LoanAccountGroup.h"
#include "savings/SavingsWidgets.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

const QString kCash = rules::KodeRecoveryCash;
const QString kSavings = rules::KodeRecoverySavings;
const QString kCoa = rules::KodeRecoveryCoa;

QLabel* caption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

// Builds the controls, then connects them, then runs FormCreate. That order matters: FormCreate
// fills the lists and resets the fields, so it needs the controls in place.
Tfr_TransaksiAngsuranKreditWO::Tfr_TransaksiAngsuranKreditWO(QWidget* parent)
    : LoanPostingForm(parent, QString::fromLatin1(kFormName))
{
    setObjectName(QString::fromLatin1(kFormName));
    setWindowTitle(QStringLiteral("Transaksi Angsuran Kredit WO"));

    grp_jenis_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    grp_jenis_transaksi->setObjectName(QStringLiteral("grp_jenis_transaksi"));
    cb_kode_transaksi = new QComboBox(grp_jenis_transaksi);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    setTag(cb_kode_transaksi, 1);
    (new QHBoxLayout(grp_jenis_transaksi))->addWidget(cb_kode_transaksi);

    // The group comes back as a struct of widgets. Its pointers are copied into members for direct
    // use, while account_ itself is kept because ShowLoanAccount fills the group through it.
    account_ = MakeLoanAccountGroup(this);
    grp_data_rekening = account_.box;
    no_rekening = account_.no_rekening;
    bt_search_rek = account_.bt_search_rek;
    nm_produk = account_.nm_produk;
    nasabah_id = account_.nasabah_id;
    nm_nasabah = account_.nm_nasabah;
    alamat_nasabah = account_.alamat_nasabah;
    jml_pinjaman = account_.jml_pinjaman;
    jml_angsuran = account_.jml_angsuran;
    type_kredit = account_.type_kredit;
    tgl_realisasi = account_.tgl_realisasi;
    tgl_jt_tempo = account_.tgl_jt_tempo;
    jml_sisa_pinjaman = account_.jml_sisa_pinjaman;
    lbl_group3 = account_.lbl_group3;
    nm_group3 = account_.nm_group3;

    grp_info_pelunasan = new QGroupBox(QStringLiteral("Info Pelunasan"), this);
    grp_info_pelunasan->setObjectName(QStringLiteral("grp_info_pelunasan"));
    auto* info = new QFormLayout(grp_info_pelunasan);
    // Each tuple holds the address of a member pointer, so the loop can both create the field and
    // store it in the member.
    for (auto [field, name, text] : {std::tuple{&jml_pelunasan_pokok, "jml_pelunasan_pokok", "Pokok"},
                                     std::tuple{&jml_pelunasan_bunga, "jml_pelunasan_bunga", "Bunga"},
                                     std::tuple{&jml_pelunasan_denda, "jml_pelunasan_denda", "Denda"}}) {
        *field = AmountEdit(grp_info_pelunasan, name);
        (*field)->setReadOnly(true);
        info->addRow(QString::fromLatin1(text), *field);
    }
    grp_setoran = new QGroupBox(QStringLiteral("Jumlah Setoran"), this);
    grp_setoran->setObjectName(QStringLiteral("grp_setoran"));
    jml_setoran_all = AmountEdit(grp_setoran, "jml_setoran_all", QStringLiteral("Jumlah Setoran"));
    (new QHBoxLayout(grp_setoran))->addWidget(jml_setoran_all);

    grp_rincian_transaksi = new QGroupBox(QStringLiteral("Rincian Transaksi"), this);
    grp_rincian_transaksi->setObjectName(QStringLiteral("grp_rincian_transaksi"));
    QWidget* d = grp_rincian_transaksi;
    jml_setor_pokok = AmountEdit(d, "jml_setor_pokok");
    jml_setor_bunga = AmountEdit(d, "jml_setor_bunga");
    jml_setor_denda = AmountEdit(d, "jml_setor_denda", QStringLiteral("Harap diisi dengan total keseluruhan denda"));
    tgl_transaksi = savingsui::ShownDate(d, "tgl_transaksi");
    no_kwitansi = new QLineEdit(d);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(50);
    cb_kode_kolektor = new QComboBox(d);
    cb_kode_kolektor->setObjectName(QStringLiteral("cb_kode_kolektor"));
    angsuran_ke = new QSpinBox(d);
    angsuran_ke->setObjectName(QStringLiteral("angsuran_ke"));
    angsuran_ke->setRange(0, 60);
    cb_kolek = new QComboBox(d);
    cb_kolek->setObjectName(QStringLiteral("cb_kolek"));
    // The order of these items carries meaning: showLoan selects by the position of the loan's
    // letter and the save stores position plus one, so reordering them would change the stored
    // value.
    cb_kolek->addItems(rules::KolekItems);
    keterangan = new QLineEdit(d);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaxLength(250);
    auto* detail = new QGridLayout(d);
    const std::pair<const char*, QWidget*> left[] = {
        {"Pokok", jml_setor_pokok}, {"Bunga", jml_setor_bunga}, {"Denda", jml_setor_denda}, {"Tgl Transaksi", tgl_transaksi}};
    const std::pair<const char*, QWidget*> right[] = {{"No. Kuitansi", no_kwitansi}, {"Kolektor", cb_kode_kolektor},
                                                      {"Angsuran Ke", angsuran_ke}, {"Kolektibilitas", cb_kolek},
                                                      {"Keterangan", keterangan}};
    int r = 0;
    for (const auto& [text, w] : left) {
        detail->addWidget(caption(d, text), r, 0);
        detail->addWidget(w, r++, 1);
    }
    // Back to the first row: the second set of captions sits beside the first, in columns 2 and 3
    // of the same grid.
    r = 0;
    for (const auto& [text, w] : right) {
        detail->addWidget(caption(d, text), r, 2);
        detail->addWidget(w, r++, 3);
    }

    grp_rek_tujuan = new QGroupBox(QStringLiteral("OB Dari Rekening Tabungan"), this);
    grp_rek_tujuan->setObjectName(QStringLiteral("grp_rek_tujuan"));
    no_rek_sumber_tujuan = new QLineEdit(grp_rek_tujuan);
    no_rek_sumber_tujuan->setObjectName(QStringLiteral("no_rek_sumber_tujuan"));
    no_rek_sumber_tujuan->setMaxLength(30);
    bt_search_rek_sumber_tujuan = savingsui::PickButton(grp_rek_tujuan, "bt_search_rek_sumber_tujuan");
    nm_rek_sumber_tujuan = ShownEdit(grp_rek_tujuan, "nm_rek_sumber_tujuan");
    jml_saldo_simpanan = AmountEdit(grp_rek_tujuan, "jml_saldo_simpanan");
    jml_saldo_simpanan->setReadOnly(true);
    lbl_saldo_simpanan = new QLabel(QStringLiteral("Saldo Simpanan"), grp_rek_tujuan);
    auto* savingsRow = new QHBoxLayout(grp_rek_tujuan);
    savingsRow->addWidget(no_rek_sumber_tujuan, 2);
    savingsRow->addWidget(bt_search_rek_sumber_tujuan);
    savingsRow->addWidget(nm_rek_sumber_tujuan, 3);
    savingsRow->addWidget(lbl_saldo_simpanan);
    savingsRow->addWidget(jml_saldo_simpanan, 2);

    grp_rek_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    grp_rek_coa->setObjectName(QStringLiteral("grp_rek_coa"));
    no_rek_coa = new QLineEdit(grp_rek_coa);
    no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    no_rek_coa->setMaxLength(30);
    bt_search_rek_coa = savingsui::PickButton(grp_rek_coa, "bt_search_rek_coa");
    nm_rek_coa = ShownEdit(grp_rek_coa, "nm_rek_coa");
    auto* coaRow = new QHBoxLayout(grp_rek_coa);
    coaRow->addWidget(no_rek_coa, 2);
    coaRow->addWidget(bt_search_rek_coa);
    coaRow->addWidget(nm_rek_coa, 5);

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_riwayat = ScreenButton(this, "bt_riwayat", QStringLiteral("Riwayat Kredit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addWidget(bt_riwayat);
    buttons->addWidget(bt_validasi);
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);

    auto* top = new QHBoxLayout;
    top->addWidget(grp_jenis_transaksi, 1);
    top->addWidget(grp_setoran, 1);
    auto* amounts = new QHBoxLayout;
    amounts->addWidget(grp_info_pelunasan, 1);
    amounts->addWidget(grp_rincian_transaksi, 3);
    auto* counters = new QHBoxLayout;
    counters->addWidget(grp_rek_tujuan, 3);
    counters->addWidget(grp_rek_coa, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grp_data_rekening);
    layout->addLayout(amounts);
    layout->addLayout(counters);
    layout->addLayout(buttons);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 6, 8, 6);
    // Runs after the groups have their layouts, and finds the loan account group too because it is
    // searched for among the form's children.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (QLayout* inner = box->layout()) {
            inner->setSpacing(3);
            inner->setContentsMargins(6, 3, 6, 3);
        }

    // activated fires only for a choice made by the user. Code that changes the selection or the
    // loan has to call the handler itself, as showLoan does.
    connect(cb_kode_transaksi, &QComboBox::activated, this, &Tfr_TransaksiAngsuranKreditWO::cb_kode_transaksiClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_TransaksiAngsuranKreditWO::bt_search_rekClick);
    OnExit(jml_setoran_all, [this] { jml_setoran_allExit(); });
    // The amounts work in both directions: leaving the total splits it into the three parts, and
    // leaving a part rebuilds the total from their sum.
    for (QLineEdit* e : {jml_setor_pokok, jml_setor_bunga, jml_setor_denda})
        OnExit(e, [this] { jml_setor_dendaExit(); });
    OnExit(no_rek_sumber_tujuan, [this] { no_rek_sumber_tujuanExit(); });
    connect(bt_search_rek_sumber_tujuan, &QToolButton::clicked, this,
            &Tfr_TransaksiAngsuranKreditWO::bt_search_rek_sumber_tujuanClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiAngsuranKreditWO::bt_search_rek_coaClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditWO::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditWO::bt_validasiClick);
    connect(bt_riwayat, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditWO::bt_riwayatClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditWO::bt_resetClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditWO::bt_cancelClick);
    resize(960, 560);
    FormCreate();
    fr_TransaksiAngsuranKreditWO = this;
}

Tfr_TransaksiAngsuranKreditWO::~Tfr_TransaksiAngsuranKreditWO()
{
    // Another instance may have taken over the global pointer since; only the form it still points
    // to may clear it.
    if (fr_TransaksiAngsuranKreditWO == this)
        fr_TransaksiAngsuranKreditWO = nullptr;
}

QString Tfr_TransaksiAngsuranKreditWO::code() const { return cb_kode_transaksi->currentData().toString(); }
QString Tfr_TransaksiAngsuranKreditWO::codeText() const { return cb_kode_transaksi->currentText(); }
QString Tfr_TransaksiAngsuranKreditWO::codeTob() const
{
    // The second data role is filled in FormCreate beside the code. With nothing selected the
    // result is empty.
    return cb_kode_transaksi->currentData(Qt::UserRole + 1).toString().trimmed();
}

rules::RecoveryParts Tfr_TransaksiAngsuranKreditWO::parts() const
{
    return {AmountOf(jml_setor_pokok), AmountOf(jml_setor_bunga), AmountOf(jml_setor_denda)};
}

void Tfr_TransaksiAngsuranKreditWO::setGroupsEnabled(bool enabled)
{
    // The buttons are not covered and are switched separately. Passing true also opens both the
    // savings and the ledger panel; cb_kode_transaksiClick narrows them to the current code again.
    for (QWidget* w : std::initializer_list<QWidget*>{grp_jenis_transaksi, grp_data_rekening, grp_info_pelunasan, grp_setoran,
                                                      grp_rincian_transaksi, grp_rek_tujuan, grp_rek_coa})
        w->setEnabled(enabled);
}

// ---------------------------------------------------------------- reset and code

void Tfr_TransaksiAngsuranKreditWO::FormCreate()
{
    Tfr_template::FormCreate();
    if (!grp_rek_coa || !MainConnectionUp())
        return;  // the base constructor's run, before the controls exist
    try {
        // Remembered by code rather than by index, since clearing and reloading the list may move
        // the entries.
        const QString selected = code();
        cb_kode_transaksi->clear();
        zdb::SqlQuery codes(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) "
                                                                   "AS nm_trans, tob FROM %1.kre_kode_trans WHERE kode_trans IN "
                                                                   "('900', '910', '920') ORDER BY kode_trans")
                                                        .arg(DbName));
        codes.openOrThrow();
        for (codes.first(); !codes.eof(); codes.next()) {
            cb_kode_transaksi->addItem(codes.text(QStringLiteral("nm_trans")), codes.text(QStringLiteral("kode_trans")).trimmed());
            // addItem takes a single data value, used for the code, so tob goes under a second
            // role, where codeTob reads it.
            cb_kode_transaksi->setItemData(cb_kode_transaksi->count() - 1, codes.text(QStringLiteral("tob")), Qt::UserRole + 1);
        }
        const int keep = cb_kode_transaksi->findData(selected);
        // The earlier choice survives a reload if its code is still listed; otherwise, as on the
        // first run, cash is selected.
        cb_kode_transaksi->setCurrentIndex(keep >= 0 ? keep : cb_kode_transaksi->findData(kCash));
        // The collectors are the loans' group-3 codes.
        cb_kode_kolektor->clear();
        zdb::SqlQuery collectors(MainConnection(), StatementPrefix()
                                                       + QStringLiteral("SELECT kode_group3, CONCAT(kode_group3, ' - ', "
                                                                        "IFNULL(deskripsi_group3, '')) AS nama FROM "
                                                                        "%1.kre_kode_group3 ORDER BY kode_group3")
                                                             .arg(DbName));
        collectors.openOrThrow();
        for (collectors.first(); !collectors.eof(); collectors.next())
            cb_kode_kolektor->addItem(collectors.text(QStringLiteral("nama")), collectors.text(QStringLiteral("kode_group3")).trimmed());
        // Comes after both lists are loaded, because the reset selects the first collector and, if
        // no code is selected, the cash code.
        resetScreen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranKreditWO::FormActivate()
{
    Tfr_template::FormActivate();
    // Applies the chosen code again on each activation, which also renews the receipt number.
    cb_kode_transaksiClick();
}

void Tfr_TransaksiAngsuranKreditWO::resetScreen()
{
    setGroupsEnabled(true);
    bt_riwayat->setEnabled(false);
    bt_validasi->setEnabled(false);
    // Save stays closed until showLoan has a loan on screen and the teller hours allow it.
    bt_save->setEnabled(false);
    // A reset keeps the code the teller chose and falls back to cash only when none is selected.
    if (cb_kode_transaksi->currentIndex() < 0)
        cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(kCash));
    clearPosting(lbl_group3,
                 {jml_pinjaman, jml_sisa_pinjaman, jml_pelunasan_pokok, jml_pelunasan_bunga, jml_pelunasan_denda, jml_setoran_all,
                  jml_setor_pokok, jml_setor_bunga, jml_setor_denda, jml_saldo_simpanan},
                 {tgl_realisasi, tgl_jt_tempo, tgl_transaksi}, tgl_transaksi);
    angsuran_ke->setValue(0);
    // No grade is selected without a loan; the save turns an empty selection into 1.
    cb_kolek->setCurrentIndex(-1);
    cb_kode_kolektor->setCurrentIndex(cb_kode_kolektor->count() > 0 ? 0 : -1);
    // Only the display is governed by this parameter, which counts as YA when it is not set. The
    // sufficiency check in counterAccount reads the balance itself and works with the field
    // hidden.
    const bool showBalance = GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), QStringLiteral("YA")) == u"YA";
    jml_saldo_simpanan->setVisible(showBalance);
    lbl_saldo_simpanan->setVisible(showBalance);
    // Other handlers test loan_.found before they act, and no_rekeningExit compares with the
    // stored number, so the old loan must not stay behind the cleared fields.
    loan_ = loan::PaymentLoan{};
    proposeOwnReceipt(no_kwitansi);
    setTag(0);
}

void Tfr_TransaksiAngsuranKreditWO::cb_kode_transaksiClick()
{
    // Savings opens the savings panel, the ledger code opens the ledger panel, and cash opens
    // neither. A panel that closes is also emptied, because activityText logs both account fields
    // whatever the code is.
    const QString c = code();
    try {
        if (c == kSavings) {
            grp_rek_tujuan->setEnabled(true);
            if (loan_.found) {
                // Proposes the savings account recorded with the loan; the exit handler is then
                // called by hand to look that account up as if it had been typed.
                no_rek_sumber_tujuan->setText(loan_.norek_tabungan);
                no_rek_sumber_tujuanExit();
            }
        } else {
            grp_rek_tujuan->setEnabled(false);
            no_rek_sumber_tujuan->clear();
            nm_rek_sumber_tujuan->clear();
            SetAmount(jml_saldo_simpanan, Amount());
        }
        grp_rek_coa->setEnabled(c == kCoa);
        if (c != kCoa) {
            no_rek_coa->clear();
            nm_rek_coa->clear();
        }
        // The cash receipt number is built from the database server's date, not the workstation's,
        // and the NPKT parameter, taken as 0 when not set. The other codes get the form's own
        // proposal.
        if (c == kCash)
            no_kwitansi->setText(rules::CashRecoveryReceipt(
                QDate::fromString(GetSQLValue(QStringLiteral("SELECT CURDATE() AS hasil")), Qt::ISODate),
                GetParam(QStringLiteral("NPKT"), QStringLiteral("0"))));
        else
            proposeOwnReceipt(no_kwitansi);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The description names the instalment number, loan and customer, so it is written only when a
    // loan is loaded.
    if (loan_.found)
        keterangan->setText(rules::RecoveryCodeDescription(angsuran_ke->value(), loan_.no_rekening, loan_.nama_nasabah));
    setTag(1);
}

void Tfr_TransaksiAngsuranKreditWO::bt_resetClick()
{
    // FormCreate reloads the code and collector lists and ends in resetScreen, so a reset also
    // picks up changed lists.
    if (resetAllowed())
        FormCreate();
}

// ---------------------------------------------------------------- the loan

void Tfr_TransaksiAngsuranKreditWO::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    try {
        // Emptying the account number clears the whole screen. The code's handler follows because
        // the reset has just opened both counter panels.
        if (account.isEmpty()) {
            resetScreen();
            cb_kode_transaksiClick();
            return;
        }
        // Passing through the field without changing the number must not reload the loan, which
        // would overwrite amounts already typed.
        if (account == loan_.no_rekening)
            return;
        const auto l = eligibleLoan(account, rules::RecoveryRefusal, no_rekening);
        if (!l)
            return;
        loandesk::WarnPaidToday(account, SystemDate, QString());
        // No collector is passed for a typed number, so the first one in the list stays selected;
        // the picker passes the loan's own group-3 code instead.
        showLoan(*l, QString());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranKreditWO::bt_search_rekClick()
{
    const auto account = pickedAccount(rules::RecoveryPickerCondition());
    if (!account)
        return;
    try {
        const auto l = eligibleLoan(*account, rules::RecoveryRefusal, nullptr);
        if (!l)
            return;
        showLoan(*l, l->kode_group3);
        loandesk::WarnPaidToday(*account, SystemDate, QStringLiteral("AND my_kode_trans=900"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranKreditWO::showLoan(const loan::PaymentLoan& l, const QString& kode_kolektor)
{
    // The reset comes first since it empties loan_ and the fields filled below. For the same
    // reason l must not refer to loan_ itself: it would be emptied before it is copied.
    resetScreen();
    if (isVisible())
        no_kwitansi->setFocus();
    loan_ = l;
    ShowLoanAccount(account_, l);
    // A collector code that is no longer in the list gives -1 and leaves the box without a
    // selection.
    if (!kode_kolektor.isEmpty())
        cb_kode_kolektor->setCurrentIndex(cb_kode_kolektor->findData(kode_kolektor.trimmed()));
    const QString letter = LookupText(DbName + QStringLiteral(".kredit"), QStringLiteral("no_rekening"), l.no_rekening,
                                      QStringLiteral("kolektibilitas_temp"))
                               .trimmed();
    // The stored letter is turned into its position in the list. A letter that is not listed gives
    // -1, which shows as blank.
    cb_kolek->setCurrentIndex(rules::KolekItems.indexOf(letter));
    // These accounts serve only the tooltips, hence the empty counter account. The save reads the
    // recovery accounts again with the real one.
    const rules::RecoveryAccounts hints = loan::ReadRecoveryAccounts(l.kode_integrasi, QString());
    const loan::rules::PaymentAccounts roles = loan::ReadPaymentAccounts(l.kode_integrasi, QString(), KodePerkKas);
    for (auto [field, perk] : {std::pair{jml_setor_pokok, roles.kredit}, std::pair{jml_setor_bunga, roles.bunga},
                               std::pair{jml_setor_denda, hints.denda}})
        field->setToolTip(QStringLiteral("Kode Perkiraan : ") + perk + QStringLiteral(" - ") + AccountName(perk));
    // The whole written-off balance is proposed as principal: with 2,000,000 open, both the
    // principal and the total start at 2,000,000. The teller can then change the total or the
    // parts.
    const Amount balance = loan::WrittenOffBalance(l.no_rekening);
    SetAmount(jml_pelunasan_pokok, balance);
    SetAmount(jml_setor_pokok, balance);
    SetAmount(jml_setoran_all, balance);
    tgl_transaksi->setDate(SystemDate);
    angsuran_ke->setValue(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3) AS hasil")
                                          .arg(DbName, QuotedStr(l.no_rekening), SqlDate(SystemDate)))
                              .toInt());
    keterangan->setText(rules::RecoveryDescription(angsuran_ke->value(), l.no_rekening, l.nama_nasabah));
    setTag(1);
    bt_riwayat->setEnabled(true);
    timeOfDay_ = ServerTimeOfDay();
    // The server's time, not the workstation's, decides whether the teller may save for the
    // transaction date.
    bt_save->setEnabled(CheckTellerHours(tgl_transaksi->date(), timeOfDay_));
    // Goes last because it uses loan_ and the instalment number set above to propose the savings
    // account and write the description. It also closes the counter panels that the reset opened.
    cb_kode_transaksiClick();
}

void Tfr_TransaksiAngsuranKreditWO::jml_setoran_allExit()
{
    // After a save the groups are disabled, so leaving the field no longer changes the amounts
    // that the validation print reads from the screen.
    if (!jml_setoran_all->isEnabled() || !grp_setoran->isEnabled() || !loan_.found)
        return;
    try {
        const rules::RecoveryParts p =
            rules::AllocateRecovery(loan::ReadBillsAndPayments(loan_.no_rekening), AmountOf(jml_setoran_all));
        SetAmount(jml_setor_pokok, p.pokok);
        SetAmount(jml_setor_bunga, p.bunga);
        SetAmount(jml_setor_denda, p.denda);
        // The total is written back from the parts, so the field shows what the split really
        // covers even where that differs from the typed figure.
        SetAmount(jml_setoran_all, p.total());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// The counterpart of the split: parts of 100, 20 and 5 set the total to 125, whatever stood there
// before.
void Tfr_TransaksiAngsuranKreditWO::jml_setor_dendaExit() { SetAmount(jml_setoran_all, parts().total()); }

// ---------------------------------------------------------------- savings and GL accounts

void Tfr_TransaksiAngsuranKreditWO::no_rek_sumber_tujuanExit()
{
    ShowPayingSavings(this, {no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan});
}

void Tfr_TransaksiAngsuranKreditWO::bt_search_rek_sumber_tujuanClick()
{
    if (!PickPayingSavings(this, {no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan}))
        return;
    if (isVisible())
        bt_save->setFocus();
    setTag(1);
}

void Tfr_TransaksiAngsuranKreditWO::no_rek_coaExit()
{
    const QString account = no_rek_coa->text().trimmed();
    // An empty code is no error here; counterAccount refuses it at the save if the ledger code is
    // selected.
    if (account.isEmpty())
        return;
    try {
        // Tests only that the code exists. Whether it is a detail account, which a posting needs,
        // is checked at the save.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(account)))
            == u"0") {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
            if (isVisible())
                no_rek_coa->setFocus();
            return;
        }
        nm_rek_coa->setText(AccountName(account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranKreditWO::bt_search_rek_coaClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    picker->setTag(0);
    ExecModal(*picker);
    // The tag goes in as 0, and only a 2 coming back is taken as a choice; otherwise the fields
    // stay as they were. The picker outlives its dialog until the end of this method, so its
    // current row can still be read.
    if (picker->Tag() != 2)
        return;
    no_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    nm_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    if (isVisible())
        bt_save->setFocus();
    setTag(1);
}

// ---------------------------------------------------------------- save

QString Tfr_TransaksiAngsuranKreditWO::activityText(const QString& prefix) const
{
    // One comma-separated line for the user log: code, savings account, ledger account, date,
    // loan, customer and total. The save passes no prefix, while the validation print puts its own
    // in front.
    return prefix + codeText() + u',' + no_rek_sumber_tujuan->text().trimmed() + u',' + no_rek_coa->text().trimmed() + u','
        + LongDateId(tgl_transaksi->date()) + u',' + loan_.no_rekening + u',' + nm_nasabah->text() + u','
        + jml_setoran_all->text();
}

bool Tfr_TransaksiAngsuranKreditWO::counterAccount(QString& counter)
{
    // Finds the account that stands against the recovery. On false the reason has already been
    // shown, and counter must not be used.
    const QString c = code();
    const auto general = [](const char* what) {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan %1 ada di Level General, Transaksi tidak dapat dilanjutkan !")
                       .arg(QString::fromLatin1(what)));
        // Returning false lets the callers show the message and refuse in one expression; after a
        // successful check the || never reaches it.
        return false;
    };
    if (c == kCoa) {
        counter = no_rek_coa->text().trimmed();
        if (counter.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
            if (isVisible())
                no_rek_coa->setFocus();
            return false;
        }
        return DetailAccountExists(counter) || general("OB");
    }
    if (c == kSavings) {
        const QString paying = no_rek_sumber_tujuan->text().trimmed();
        if (paying.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, No Rekening harus di isi...!"));
            if (isVisible())
                no_rek_sumber_tujuan->setFocus();
            return false;
        }
        // The posting goes to the ledger account behind the customer's savings, not to the savings
        // number itself.
        counter = loan::SavingsLiabilityOf(paying);
        if (counter.isEmpty() || !DetailAccountExists(counter))
            return general("Tabungan");
        // Checked here for the teller's message; the save checks it again
        // under the account's lock, where another withdrawal meanwhile counts.
        zdb::SqlQuery reserve(MainConnection(), StatementPrefix()
                                                    + QStringLiteral("SELECT IFNULL(saldo_blokir, 0) + minimum + saldo_jam_kredit "
                                                                     "AS tahan FROM %1.tabung WHERE no_rekening = :rek")
                                                          .arg(DbName));
        reserve.bindValue(QStringLiteral(":rek"), paying);
        reserve.openOrThrow();
        const Amount held = reserve.isEmpty() ? Amount() : reserve.amount(QStringLiteral("tahan"));
        // What remains must cover the held amount. With 50,000 blocked, a minimum of 10,000 and no
        // saldo_jam_kredit, 60,000 is held: from a balance of 100,000 a recovery of 40,000 passes
        // and one of 40,001 is refused.
        if (SavingsBalanceAt(paying, SystemDate) - parts().total() < held) {
            ShowMsg(2, QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !"));
            return false;
        }
        return true;
    }
    // Cash, and any code not handled above, posts against the teller's own cash account; a user
    // without one cannot take the payment.
    counter = KodePerkKas.trimmed();
    if (counter.isEmpty()) {
        ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
        return false;
    }
    return true;
}

bool Tfr_TransaksiAngsuranKreditWO::askAuthoriser(Amount total, rules::RecoveryRow& row)
{
    // Cleared before asking, so a declined request does not leave the name from an earlier one for
    // the validation print.
    approverName_.clear();
    // Amounts, date and description are copied from the row about to be saved, so the approver
    // decides on the same figures that are booked.
    rules::RecoveryRequest request;
    request.codeText = codeText();
    request.tgl_trans = row.tgl_trans;
    request.no_rekening = row.no_rekening;
    request.nama = nm_nasabah->text();
    request.alamat = loan_.alamat;
    request.angsuran_ke = row.angsuran_ke;
    request.parts = row.parts;
    request.keterangan = row.keterangan;
    request.teller = LoginUser;
    const auto approved = approval(total, row.tob, QStringLiteral("TRANSAKSI_KRE"),
                                   codeText() + QStringLiteral(" a/n:") + nm_nasabah->text(), rules::RecoveryRequestText(request));
    if (!approved)
        return false;
    approverName_ = approved->name;
    // The approver's id travels in the row and the name stays in the form for the print. The
    // posting script must therefore be built after this call.
    row.otorisasi = approved->userId;
    return true;
}

void Tfr_TransaksiAngsuranKreditWO::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same recovery again only when it was not booked.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    if (!loan_.found)
        return;
    try {
        if (!ConfirmAmountFields(this))
            return;
        // Read once after the amounts are confirmed; the account check, the journal check, the
        // limit and the row all use this same copy.
        const rules::RecoveryParts p = parts();
        if (p.allZero() && AmountOf(jml_setoran_all).isZero()) {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran masih nol...!"));
            return;
        }
        if (code().isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return;
        }
        QString counter;
        // Must come before the accounts are read, because the counter account found here is one of
        // their inputs.
        if (!counterAccount(counter))
            return;
        if (!CheckRequiredFields())
            return;
        const rules::RecoveryAccounts accounts = loan::ReadRecoveryAccounts(loan_.kode_integrasi, counter);
        if (const auto refusal = rules::RecoveryAccountRefusal(accounts, p)) {
            ShowMsg(2, *refusal);
            return;
        }
        // The journal lines are balanced while nothing has been written yet, so a refusal here
        // leaves nothing to undo.
        if (const auto unbalanced = ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), rules::RecoveryBalancingLines(accounts, p))) {
            ShowMsg(2, *unbalanced);
            return;
        }
        const QString tob = codeTob();
        // The user has two limits: tob T is measured against pengeluaran, anything else against
        // pengeluaran_ob.
        const Amount limit = userLimit(tob == u"T" ? "pengeluaran" : "pengeluaran_ob");
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;

        rules::RecoveryRow row;
        row.tgl_trans = tgl_transaksi->date();
        row.no_rekening = loan_.no_rekening;
        row.kode_trans = code();
        row.kuitansi = no_kwitansi->text().trimmed();
        row.angsuran_ke = angsuran_ke->value();
        row.parts = p;
        row.keterangan = keterangan->text();
        row.verified = verifiedAutomatically();
        row.userid = LoginUserId;
        // The savings account is stored only with the savings code, as the ledger account below is
        // only with its own code, so the row names one counter account at most.
        row.no_rekening_tabungan = row.kode_trans == kSavings ? no_rek_sumber_tujuan->text().trimmed() : QString();
        row.tob = tob;
        row.accrual = accrualOn();
        // List positions start at 0 and stored grades at 1: the third entry, index 2, is saved as
        // 3. No selection gives -1 + 1 = 0, which is raised to 1.
        row.kolek = std::max(1, cb_kolek->currentIndex() + 1);
        row.kode_kantor = LoginKodeKantor;
        row.kode_perk_ob = row.kode_trans == kCoa ? counter : QString();
        row.kode_kolektor = cb_kode_kolektor->currentData().toString();
        row.ip_add = GetLocalIP();
        // Back-date mode asks for approval at any amount. Otherwise only a total above the limit
        // does: with a limit of 1,000,000 exactly that sum passes and 1,000,001 needs an approver.
        if ((BackDateMode || p.total() > limit) && !askAuthoriser(p.total(), row))
            return;

        // Locks the inputs before the save starts. They stay locked after a booking, so the screen
        // keeps showing what was booked.
        setGroupsEnabled(false);
        bt_save->setEnabled(false);
        // The ids are taken only after the teller and any approver have agreed, so a declined save
        // uses none.
        const loan::RecoveryStart start = loan::TakeRecoveryStart();
        row.kretrans_id = start.kretrans_id;
        row.tabtrans_id = start.tabtrans_id;
        row.jam = start.jam;
        // The validation print shows this time, so it has to be the one stored in the row and not
        // the one read when the loan was shown.
        timeOfDay_ = start.jam;
        WriteUserLog(QString::fromLatin1(kFormName), true, activityText(QString()));
        // Kept in members because an unclear save may be settled on a later press, when saved()
        // runs and this row no longer exists.
        savingKretransId_ = row.kretrans_id;
        savingVerified_ = row.verified;
        saved(runPostingSave(loan::RecoveryScript(row, accounts, loan_.kode_kantor)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        setGroupsEnabled(true);
        bt_save->setEnabled(true);
    }
}

void Tfr_TransaksiAngsuranKreditWO::saved(SaveOutcome outcome)
{
    // For an unbooked recovery the callback opens the groups again so the teller can correct and
    // retry. The id counts as the last recovery only once the outcome is a booking.
    if (!leftUnbooked(outcome, bt_save, [this] { setGroupsEnabled(true); })) {
        lastKretransId_ = savingKretransId_;
        bt_save->setEnabled(false);
        // The validation line is printed for a recovery whose journal is
        // written.
        bt_validasi->setEnabled(savingVerified_);
    }
    // The screen stays open after a recovery, for its validation print.
    setTag(1);
}

void Tfr_TransaksiAngsuranKreditWO::bt_validasiClick()
{
    try {
        WriteUserLog(QString::fromLatin1(kFormName), true, activityText(QStringLiteral("Cetak Validasi ")));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Closed while the print is prepared, so a second click cannot start another one.
        bt_validasi->setEnabled(false);
        loan::ValidationFacts v;
        v.teller = LoginUser;
        v.otorisator = approverName_;
        v.no_rekening = loan_.no_rekening;
        v.nama = nm_nasabah->text();
        const rules::RecoveryParts p = parts();
        // Only principal, interest and penalty are filled: a recovery has no other parts, though
        // the report's facts are shared with ordinary instalments.
        v.parts.pokok = p.pokok;
        v.parts.bunga = p.bunga;
        v.parts.denda = p.denda;
        v.total = AmountOf(jml_setoran_all);
        v.kuitansi = no_kwitansi->text();
        v.tgl = SystemDate;
        v.jam = timeOfDay_;
        v.keterangan = keterangan->text();
        zrep::ReportEngine engine = loan::InstalmentValidationReport(v);
        // A recovery has no collector card: the receipt alone.
        engine.setParameter(QStringLiteral("cKwitansi"), v.kuitansi);
        loan::PreviewLoanPrint(this, engine, lastPrint_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Placed after the handlers so the wait cursor also goes away when the report fails. If the
    // log write failed before the cursor was set, this call has no effect.
    QApplication::restoreOverrideCursor();
    // Whether the line may be printed again is a parameter, taken as YA when not set. With any
    // other value the button stays closed after this attempt.
    bt_validasi->setEnabled(GetParam(QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}
