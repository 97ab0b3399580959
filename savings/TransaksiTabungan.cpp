/*
 * Builds and steers the teller's form for one transaction on a savings account: the code is
 * chosen, the account is loaded, and the amounts and resulting balance follow. The constructor
 * wires the controls and runs FormCreate, which fills the code lists and puts the fields back to
 * their starting state, also on a reset. Loading an account runs loadAccount for the checks and
 * showAccount for the memo, the teller hours and the Save button. Both a loaded account and a
 * change of code end in cb_kode_transaksiClick, which reapplies the panels, the withdrawal
 * request, the memo and the figures in that order. account_ holds the loaded account's facts for
 * later handlers, and the form's tag (1 changed, 0 unchanged) tells done() whether to ask before
 * closing.
 */
#include "savings/TransaksiTabungan.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/PreviewKTPTTD.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "savings/SavingsCommon.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = savings::rules;
using savingsui::AmountEdit;
using savingsui::ShownEdit;

namespace {

const QString kTellerForm = QStringLiteral("fr_TransaksiTabungan");
// Stands in when the receipt template parameter is blank; see proposeReceipt.
const char* const kDefaultReceiptTemplate = "###.[999999]";



// The comparison is exact, so "ya" or "YA " counts as off. The default goes through the same
// comparison: a switch given "YA" is on until a parameter turns it off, one given "TIDAK" is off
// until a parameter turns it on.
bool yes(const QString& key, const char* defaultValue)
{
    return GetParam(key, QString::fromLatin1(defaultValue)) == QStringLiteral("YA");
}

}  // namespace

// Creates the widgets, lays them out, connects the handlers and only then runs FormCreate, which
// writes to nearly every field and so needs them to exist. The widgets have Qt parents, which
// delete them with the form.
Tfr_TransaksiTabungan::Tfr_TransaksiTabungan(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kTellerForm);
    setWindowTitle(QStringLiteral("Transaksi Tabungan"));

    // The account.
    gb_rekening = new QGroupBox(QStringLiteral("Rekening Tabungan"), this);
    gb_rekening->setObjectName(QStringLiteral("gb_rekening"));
    cb_kode_transaksi = new QComboBox(gb_rekening);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    setTag(cb_kode_transaksi, 1);
    no_rekening = new QLineEdit(gb_rekening);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setToolTip(QStringLiteral("No Rekening"));
    no_rekening->setMaxLength(20);
    setTag(no_rekening, 1);
    bt_search_rek_tabungan = savingsui::PickButton(gb_rekening, "bt_search_rek_tabungan");
    bt_search_rek_tabungan->setToolTip(QStringLiteral("Daftar Rekening Tabungan"));
    bt_search_rek_tabkredit = savingsui::PickButton(gb_rekening, "bt_search_rek_tabkredit");
    bt_search_rek_tabkredit->setText(QStringLiteral("Kredit"));
    bt_search_rek_tabkredit->setToolTip(QStringLiteral("Daftar Rekening Kredit"));
    nm_produk = ShownEdit(gb_rekening, "nm_produk");
    no_alternatif = ShownEdit(gb_rekening, "no_alternatif");
    kode_group1 = ShownEdit(gb_rekening, "kode_group1");
    nasabah_id = ShownEdit(gb_rekening, "nasabah_id");
    nm_nasabah = ShownEdit(gb_rekening, "nm_nasabah");
    alamat_nasabah = ShownEdit(gb_rekening, "alamat_nasabah");
    tgl_register = savingsui::ShownDate(gb_rekening, "tgl_register");
    tgl_jt_tempo = savingsui::ShownDate(gb_rekening, "tgl_jt_tempo");
    jml_saldo = ShownEdit(gb_rekening, "jml_saldo");
    jml_saldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_kode_group1 = new QLabel(QStringLiteral("Tab Kode Group 1"), gb_rekening);
    // Kept as a member, unlike the plain captions, because loadAccount hides it together with the
    // date when an account has no end date.
    lbl_tgl_jt_tempo = new QLabel(QStringLiteral("Tgl Jatuh Tempo"), gb_rekening);
    lbl_saldo = new QLabel(QStringLiteral("Saldo"), gb_rekening);
    bt_foto_ttd = new QPushButton(QStringLiteral("Photo dan TTD"), gb_rekening);
    bt_foto_ttd->setObjectName(QStringLiteral("bt_foto_ttd"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter in a field could
    // then press it.
    bt_foto_ttd->setAutoDefault(false);
    auto* accountForm = new QGridLayout(gb_rekening);
    // The row counter moves on with r++ in the last call for a row, so a widget added to an
    // existing row has to go in before that call.
    int r = 0;
    accountForm->addWidget(new QLabel(QStringLiteral("Kode Transaksi"), gb_rekening), r, 0);
    accountForm->addWidget(cb_kode_transaksi, r++, 1, 1, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("No. Rekening"), gb_rekening), r, 0);
    accountForm->addWidget(savingsui::Row(gb_rekening, {{no_rekening, 1}, {bt_search_rek_tabungan, 0}, {bt_search_rek_tabkredit, 0}}), r,
                           1);
    accountForm->addWidget(new QLabel(QStringLiteral("No. Alternatif"), gb_rekening), r, 2);
    accountForm->addWidget(no_alternatif, r++, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Produk"), gb_rekening), r, 0);
    accountForm->addWidget(nm_produk, r, 1);
    accountForm->addWidget(lbl_kode_group1, r, 2);
    accountForm->addWidget(kode_group1, r++, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Nasabah"), gb_rekening), r, 0);
    accountForm->addWidget(savingsui::Row(gb_rekening, {{nasabah_id, 1}, {nm_nasabah, 3}}), r, 1, 1, 2);
    accountForm->addWidget(bt_foto_ttd, r++, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Alamat"), gb_rekening), r, 0);
    accountForm->addWidget(alamat_nasabah, r++, 1, 1, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Tgl Register"), gb_rekening), r, 0);
    accountForm->addWidget(tgl_register, r, 1);
    accountForm->addWidget(lbl_tgl_jt_tempo, r, 2);
    accountForm->addWidget(tgl_jt_tempo, r++, 3);
    accountForm->addWidget(lbl_saldo, r, 0);
    accountForm->addWidget(jml_saldo, r++, 1);

    // The counter account of a transfer and the GL account of 102 / 202.
    pn_rek_tab = new QWidget(this);
    pn_rek_tab->setObjectName(QStringLiteral("pn_rek_tab"));
    no_rek_sumber_tujuan = new QLineEdit(pn_rek_tab);
    no_rek_sumber_tujuan->setObjectName(QStringLiteral("no_rek_sumber_tujuan"));
    no_rek_sumber_tujuan->setToolTip(QStringLiteral("No Rekening Tujuan"));
    no_rek_sumber_tujuan->setMaxLength(20);
    nm_rek_sumber_tujuan = ShownEdit(pn_rek_tab, "nm_rek_sumber_tujuan");
    jml_saldo_simpanan = ShownEdit(pn_rek_tab, "jml_saldo_simpanan");
    jml_saldo_simpanan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_saldo_simpanan = new QLabel(QStringLiteral("Saldo"), pn_rek_tab);
    bt_search_rek_sumber_tujuan = savingsui::PickButton(pn_rek_tab, "bt_search_rek_sumber_tujuan");
    auto* counterRow = new QHBoxLayout(pn_rek_tab);
    counterRow->setContentsMargins(0, 0, 0, 0);
    counterRow->addWidget(new QLabel(QStringLiteral("Rek. Tujuan"), pn_rek_tab));
    counterRow->addWidget(no_rek_sumber_tujuan);
    counterRow->addWidget(bt_search_rek_sumber_tujuan);
    counterRow->addWidget(nm_rek_sumber_tujuan, 1);
    counterRow->addWidget(lbl_saldo_simpanan);
    counterRow->addWidget(jml_saldo_simpanan);
    // A container of its own, like pn_rek_tab, so setPanels can show or hide the caption, field,
    // button and name with one call.
    pn_COA = new QWidget(this);
    pn_COA->setObjectName(QStringLiteral("pn_COA"));
    no_rek_coa = new QLineEdit(pn_COA);
    no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    no_rek_coa->setToolTip(QStringLiteral("Kode Perkiraan"));
    no_rek_coa->setMaxLength(20);
    nm_rek_coa = ShownEdit(pn_COA, "nm_rek_coa");
    bt_search_rek_coa = savingsui::PickButton(pn_COA, "bt_search_rek_coa");
    auto* coaRow = new QHBoxLayout(pn_COA);
    coaRow->setContentsMargins(0, 0, 0, 0);
    coaRow->addWidget(new QLabel(QStringLiteral("Kode Perkiraan"), pn_COA));
    coaRow->addWidget(no_rek_coa);
    coaRow->addWidget(bt_search_rek_coa);
    coaRow->addWidget(nm_rek_coa, 1);

    // The transaction.
    gb_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    gb_transaksi->setObjectName(QStringLiteral("gb_transaksi"));
    tgl_transaksi = savingsui::ShownDate(gb_transaksi, "tgl_transaksi");
    no_kwitansi = new QLineEdit(gb_transaksi);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setToolTip(QStringLiteral("No. Kuitansi"));
    no_kwitansi->setMaxLength(20);
    cb_sandi_transaksi = new QComboBox(gb_transaksi);
    cb_sandi_transaksi->setObjectName(QStringLiteral("cb_sandi_transaksi"));
    keterangan = new QPlainTextEdit(gb_transaksi);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(54);
    chk_tutup_transaksi = new QCheckBox(QStringLiteral("Transaksi Penutupan"), gb_transaksi);
    chk_tutup_transaksi->setObjectName(QStringLiteral("chk_tutup_transaksi"));
    chk_masuk_blokir = new QCheckBox(QStringLiteral("Masukkan Dalam Daftar Blokir"), gb_transaksi);
    chk_masuk_blokir->setObjectName(QStringLiteral("chk_masuk_blokir"));
    no_bss = new QLineEdit(gb_transaksi);
    no_bss->setObjectName(QStringLiteral("no_bss"));
    no_bss->setToolTip(QStringLiteral("No. BSS"));
    no_bss->setMaxLength(25);
    KeepUpperCase(no_bss);
    nm_group3 = ShownEdit(gb_transaksi, "nm_group3");
    bt_group3 = savingsui::PickButton(gb_transaksi, "bt_group3");
    no_rek_kredit = new QLineEdit(gb_transaksi);
    no_rek_kredit->setObjectName(QStringLiteral("no_rek_kredit"));
    no_rek_kredit->setToolTip(QStringLiteral("No. Rekening Kredit"));
    auto* txForm = new QFormLayout(gb_transaksi);
    txForm->addRow(QStringLiteral("Tanggal Transaksi"), tgl_transaksi);
    txForm->addRow(QStringLiteral("No. Kuitansi"), no_kwitansi);
    txForm->addRow(QStringLiteral("Sandi Transaksi"), cb_sandi_transaksi);
    txForm->addRow(QStringLiteral("No. BSS"), no_bss);
    txForm->addRow(QStringLiteral("Kolektor"), savingsui::Row(gb_transaksi, {{nm_group3, 1}, {bt_group3, 0}}));
    txForm->addRow(QStringLiteral("No. Rek. Kredit"), no_rek_kredit);
    txForm->addRow(QStringLiteral("Keterangan"), keterangan);
    txForm->addRow(chk_tutup_transaksi);
    txForm->addRow(chk_masuk_blokir);

    // The amounts.
    gb_jumlah = new QGroupBox(QStringLiteral("Jumlah"), this);
    gb_jumlah->setObjectName(QStringLiteral("gb_jumlah"));
    jml_setoran = AmountEdit(gb_jumlah, "jml_setoran", QStringLiteral("Setoran"));
    jml_penarikan = AmountEdit(gb_jumlah, "jml_penarikan", QStringLiteral("Penarikan"));
    jml_adm_penutupan = AmountEdit(gb_jumlah, "jml_adm_penutupan", QStringLiteral("Adm Penutupan"));
    // The closing fee is not typed: chk_tutup_transaksiClick takes it from the product, and
    // applyWithdrawalRequest from the customer's request.
    jml_adm_penutupan->setReadOnly(true);
    jml_selisih_penutupan = AmountEdit(gb_jumlah, "jml_selisih_penutupan", QStringLiteral("Selisih Penutupan"));
    jml_selisih_penutupan->setReadOnly(true);
    jml_total_terima = AmountEdit(gb_jumlah, "jml_total_terima", QStringLiteral("Jumlah"));
    jml_total_terima->setReadOnly(true);
    setTag(jml_total_terima, 1);
    Biaya_tagih = AmountEdit(gb_jumlah, "Biaya_tagih", QStringLiteral("Biaya Tagih"));
    jml_saldo_transaksi = AmountEdit(gb_jumlah, "jml_saldo_transaksi", QStringLiteral("Saldo Setelah Transaksi"));
    jml_saldo_transaksi->setReadOnly(true);
    // Held as a member because FormCreate hides it along with its amount when the teller may not
    // see balances.
    lbl_saldo_transaksi = new QLabel(QStringLiteral("Saldo Setelah Transaksi"), gb_jumlah);
    auto* amountForm = new QFormLayout(gb_jumlah);
    amountForm->addRow(QStringLiteral("Setoran"), jml_setoran);
    amountForm->addRow(QStringLiteral("Penarikan"), jml_penarikan);
    amountForm->addRow(QStringLiteral("Adm Penutupan"), jml_adm_penutupan);
    amountForm->addRow(QStringLiteral("Selisih Penutupan"), jml_selisih_penutupan);
    amountForm->addRow(QStringLiteral("Biaya Tagih"), Biaya_tagih);
    amountForm->addRow(QStringLiteral("Jumlah"), jml_total_terima);
    amountForm->addRow(lbl_saldo_transaksi, jml_saldo_transaksi);

    auto* buttons = new QHBoxLayout;
    // Adds the button to the row as it creates it, so the order of the calls below is the order on
    // screen from left to right.
    auto button = [&](const char* name, const char* caption) {
        QPushButton* b = savingsui::Button(this, name, caption);
        buttons->addWidget(b);
        return b;
    };
    bt_reset = button("bt_reset", "Reset Form");
    buttons->addStretch(1);
    bt_slip_pemindahbukuan = button("bt_slip_pemindahbukuan", "Slip Pemindah Bukuan");
    bt_slip = button("bt_slip", "Slip");
    bt_validasi = button("bt_validasi", "Validasi");
    bt_save = button("bt_save", "Simpan");
    bt_cancel = button("bt_cancel", "Keluar");

    auto* columns = new QHBoxLayout;
    columns->addWidget(gb_transaksi, 3);
    columns->addWidget(gb_jumlah, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gb_rekening);
    layout->addWidget(pn_rek_tab);
    layout->addWidget(pn_COA);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // activated is emitted for a choice by the user, not for setCurrentIndex. Code that selects a
    // transaction code itself therefore has to call cb_kode_transaksiClick afterwards, as
    // bt_resetClick does.
    connect(cb_kode_transaksi, &QComboBox::activated, this, &Tfr_TransaksiTabungan::cb_kode_transaksiClick);
    // clicked, not toggled: setChecked from setPanels or applyWithdrawalRequest does not run the
    // handler, which would otherwise replace the amounts they set with the product's fee and a
    // computed closing amount.
    connect(chk_tutup_transaksi, &QCheckBox::clicked, this, &Tfr_TransaksiTabungan::chk_tutup_transaksiClick);
    // textChanged also fires when the program sets a text, so setAmount on these fields
    // recalculates at once. The total, the closing difference and the balance after the
    // transaction, which jml_setoranChange writes, must stay out of this list or the handler would
    // trigger itself.
    for (QLineEdit* e : {jml_setoran, jml_penarikan, jml_adm_penutupan, Biaya_tagih})
        connect(e, &QLineEdit::textChanged, this, &Tfr_TransaksiTabungan::jml_setoranChange);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_tabungan, &QToolButton::clicked, this, &Tfr_TransaksiTabungan::bt_search_rek_tabunganClick);
    connect(bt_search_rek_tabkredit, &QToolButton::clicked, this, &Tfr_TransaksiTabungan::bt_search_rek_tabkreditClick);
    OnExit(no_rek_sumber_tujuan, [this] { no_rek_sumber_tujuanExit(); });
    connect(bt_search_rek_sumber_tujuan, &QToolButton::clicked, this,
            &Tfr_TransaksiTabungan::bt_search_rek_sumber_tujuanClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiTabungan::bt_search_rek_coaClick);
    OnExit(no_rek_kredit, [this] { no_rek_kreditExit(); });
    connect(no_bss, &QLineEdit::textChanged, this, &Tfr_TransaksiTabungan::no_bssChange);
    OnExit(no_bss, [this] { no_bssExit(); });
    connect(bt_group3, &QToolButton::clicked, this, &Tfr_TransaksiTabungan::bt_group3Click);
    connect(bt_foto_ttd, &QPushButton::clicked, this, &Tfr_TransaksiTabungan::bt_foto_ttdClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiTabungan::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiTabungan::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiTabungan::bt_validasiClick);
    connect(bt_slip, &QPushButton::clicked, this, &Tfr_TransaksiTabungan::bt_slipClick);
    connect(bt_slip_pemindahbukuan, &QPushButton::clicked, this, &Tfr_TransaksiTabungan::bt_slip_pemindahbukuanClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiTabungan::bt_cancelClick);
    resize(860, 640);
    // Called from the constructor, so this class's own FormCreate runs, even if a derived class
    // overrides it.
    FormCreate();
    // While creating_ is true, cb_kode_transaksiClick does not tag the form as changed. It falls
    // only after the set-up is finished.
    creating_ = false;
    fr_TransaksiTabungan = this;
}

// Clears the global pointer only if it still points to this form; a form created later has already
// put itself there and must keep its entry.
Tfr_TransaksiTabungan::~Tfr_TransaksiTabungan()
{
    if (fr_TransaksiTabungan == this)
        fr_TransaksiTabungan = nullptr;
}

// ---------------------------------------------------------------- helpers

QString Tfr_TransaksiTabungan::code() const { return cb_kode_transaksi->currentData().toString(); }
QString Tfr_TransaksiTabungan::codeText() const { return cb_kode_transaksi->currentText(); }
// Reads the tob that FormCreate stored beside the code under its own item role. With no code
// selected the data is invalid and the result is empty.
QString Tfr_TransaksiTabungan::codeTob() const
{
    return cb_kode_transaksi->currentData(Qt::UserRole + 1).toString().trimmed();
}
Amount Tfr_TransaksiTabungan::amountOf(const QLineEdit* e) const { return savingsui::AmountOf(e); }
void Tfr_TransaksiTabungan::setAmount(QLineEdit* e, Amount a) { savingsui::SetAmount(e, a); }

// Qt disables the children of a disabled box and, on enabling it, leaves those disabled that were
// disabled by themselves. The field states set by setPanels therefore survive a disable and
// enable. The buttons of the bottom row are children of the form and are not touched.
void Tfr_TransaksiTabungan::setInputEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{gb_rekening, gb_transaksi, gb_jumlah, pn_rek_tab, pn_COA})
        w->setEnabled(enabled);
}

// Gathers the typed figures for the rules. isEnabled() also reads false while the surrounding box
// is disabled, so a deposit counts as zero after setInputEnabled(false); take the entry before
// locking the form.
rules::TellerEntry Tfr_TransaksiTabungan::entry() const
{
    rules::TellerEntry e;
    e.kode_trans = code();
    e.closing = chk_tutup_transaksi->isChecked();
    e.saldo = amountOf(jml_saldo);
    e.setoran = jml_setoran->isEnabled() ? amountOf(jml_setoran) : Amount();
    // A closing disables the withdrawal field because its amount is computed, yet that amount has
    // to count, hence the test on e.closing.
    e.penarikan = jml_penarikan->isEnabled() || e.closing ? amountOf(jml_penarikan) : Amount();
    e.adm_penutupan = amountOf(jml_adm_penutupan);
    return e;
}

// ---------------------------------------------------------------- set-up

void Tfr_TransaksiTabungan::FormCreate()
{
    // The base set-up runs first, and without a main connection the work stops there: the lists
    // are not refilled and the fields are not reset.
    Tfr_template::FormCreate();
    if (!MainConnectionUp())
        return;
    // FormCreate runs again on a reset, so the old items have to go first or each code would be
    // listed twice.
    cb_kode_transaksi->clear();
    zdb::SqlQuery codes(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_trans, deskripsi_trans, tob FROM %1.tab_kode_trans "
                                                               "WHERE kode_trans IN ('100', '102', '200', '202', '204') "
                                                               "ORDER BY kode_trans")
                                                    .arg(DbName));
    codes.openOrThrow();
    for (codes.first(); !codes.eof(); codes.next()) {
        cb_kode_transaksi->addItem(codes.text(QStringLiteral("kode_trans")) + QStringLiteral(" - ")
                                       + codes.text(QStringLiteral("deskripsi_trans")),
                                   codes.text(QStringLiteral("kode_trans")));
        // addItem has already put the code under Qt::UserRole, where code() finds it, so tob needs
        // the next role. codeTob() reads the same number; change both together.
        cb_kode_transaksi->setItemData(cb_kode_transaksi->count() - 1, codes.text(QStringLiteral("tob")), Qt::UserRole + 1);
    }
    cb_sandi_transaksi->clear();
    zdb::SqlQuery sandi(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT sandi_kode, sandi_deskripsi FROM %1.tab_sandi_trans "
                                                               "ORDER BY sandi_kode")
                                                    .arg(DbName));
    sandi.openOrThrow();
    for (sandi.first(); !sandi.eof(); sandi.next())
        cb_sandi_transaksi->addItem(sandi.text(QStringLiteral("sandi_kode")) + QStringLiteral(" - ")
                                        + sandi.text(QStringLiteral("sandi_deskripsi")),
                                    sandi.text(QStringLiteral("sandi_kode")));
    setInputEnabled(true);
    bt_validasi->setEnabled(false);
    // Save stays off until showAccount has a loaded account and finds the time within the teller
    // hours.
    bt_save->setEnabled(false);
    bt_slip->setEnabled(false);
    bt_slip_pemindahbukuan->setEnabled(false);

    modulBss_ = yes(QStringLiteral("MODUL_BSS"), "YA");
    // With the card module on, the collector comes from the card in checkCard, so picking one by
    // hand is closed.
    bt_group3->setEnabled(!modulBss_);
    receipt_.clear();
    // A receipt number is proposed only when the special receipt switch is on; otherwise the field
    // starts empty.
    no_kwitansi->setText(yes(QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), "") ? proposeReceipt() : QString());

    // findData gives -1 if the table has no code 100. The combo then has no selection, code() is
    // empty, and setPanels keeps the withdrawal and closing fields off.
    cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(QStringLiteral("100")));
    for (QLineEdit* e : {no_rekening, nm_produk, no_alternatif, kode_group1, nasabah_id, nm_nasabah, alamat_nasabah, no_bss,
                         no_rek_kredit, no_rek_coa, nm_rek_coa, no_rek_sumber_tujuan, nm_rek_sumber_tujuan})
        e->clear();
    for (QLineEdit* e : {jml_saldo, jml_setoran, jml_penarikan, jml_adm_penutupan, jml_selisih_penutupan, jml_total_terima,
                         Biaya_tagih, jml_saldo_transaksi, jml_saldo_simpanan})
        setAmount(e, Amount());
    tgl_register->setDate(SystemDate);
    tgl_jt_tempo->setDate(SystemDate);
    tgl_transaksi->setDate(SystemDate);
    // The booking date is SystemDate and cannot be changed by the teller. loadAccount compares the
    // account's register date with it.
    tgl_transaksi->setEnabled(false);
    cb_sandi_transaksi->setCurrentIndex(cb_sandi_transaksi->findData(QStringLiteral("01")));
    // The collector field holds "code - description", here "15 - COUNTER" unless the parameter
    // names another code. checkCard writes the same form, and PickCollector is given this text.
    nm_group3->setText(GetParam(QStringLiteral("KODE_GROUP3_COUNTER"), QStringLiteral("15")) + QStringLiteral(" - COUNTER"));
    chk_tutup_transaksi->setChecked(false);
    chk_masuk_blokir->setChecked(false);
    jml_adm_penutupan->setEnabled(false);
    keterangan->clear();
    cardNumber_.clear();
    lastTabtransId_ = 0;
    approverId_ = QStringLiteral("0");
    // Drops the previous account's facts. Otherwise a closing ticked before the next account is
    // loaded would look up the old product's fee, and a card would be judged by the old
    // integration code.
    account_ = AccountFacts{};
    // A failed read of the server time does not stop the form from opening: the time is left null
    // here, and showAccount reads it again when an account is loaded.
    try {
        saveTime_ = ServerTimeOfDay();
    } catch (const zdb::DbError&) {
        saveTime_ = QTime();
    }
    pn_rek_tab->hide();
    pn_COA->hide();
    lbl_tgl_jt_tempo->show();
    tgl_jt_tempo->show();
    resize(width(), 640);
    // Hides the balances from tellers when the parameter is not "YA", except for an administrator.
    // The hidden fields still hold their values, because entry() and the closing calculation read
    // jml_saldo.
    const bool showBalances =
        IsAdminUser(LoginUser) || GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), QStringLiteral("YA")) == u"YA";
    for (QWidget* w : std::initializer_list<QWidget*>{jml_saldo, lbl_saldo, jml_saldo_transaksi, lbl_saldo_transaksi,
                                                      jml_saldo_simpanan, lbl_saldo_simpanan})
        w->setVisible(showBalances);
    lbl_kode_group1->setText(GetParam(QStringLiteral("NAMA_TAB_KODE_GROUP1"), QStringLiteral("Tab Kode Group 1")));
    // Comes at the end so that a freshly set-up form counts as unchanged for done().
    setTag(0);
}

// FormCreate selects the code by program, which does not run the combo's handler, so the panels
// are brought into line here. Each run also tags the form as changed; done() takes that back when
// no field was edited.
void Tfr_TransaksiTabungan::FormActivate()
{
    Tfr_template::FormActivate();
    cb_kode_transaksiClick();
}

QString Tfr_TransaksiTabungan::proposeReceipt()
{
    // Read with an empty default and tested with IsBlank, so a parameter that exists but is blank
    // falls back to the built-in template just as a missing one does.
    QString numberTemplate = GetParam(QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), QString());
    if (IsBlank(numberTemplate))
        numberTemplate = QString::fromLatin1(kDefaultReceiptTemplate);
    CreateDataModule();
    // Receipts of rows booked in savings itself; the rows of other savings
    // rows (modul_id_source "TAB") repeat their main row's receipt.
    return receipt_.propose(QStringLiteral("tabtrans"), QStringLiteral("kuitansi"), numberTemplate, SystemDate,
                            LoginKodeKantor, QStringLiteral(" AND modul_id_source IS NULL"), SavingsReceiptReading());
}

void Tfr_TransaksiTabungan::bt_resetClick()
{
    // A save whose outcome is not known keeps the screen: a new transaction
    // typed after a reset could book the same money twice.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mereset form ?")))
        return;
    // FormCreate empties the fields and goes back to code 100, but hides the two extra panels
    // without setting which fields that code allows. The handler call after it does that part.
    FormCreate();
    cb_kode_transaksiClick();
}

// ---------------------------------------------------------------- code, closing, amounts

void Tfr_TransaksiTabungan::setPanels()
{
    // Decides from the code which fields take part, and zeroes or clears the others, so that
    // nothing typed under one code is carried into another: a deposit of 50,000 goes back to zero
    // when a withdrawal code is chosen. It runs on each refresh, not just on a change of code, so
    // it has to leave the fields still in use as they are.
    const QString c = code();
    const bool deposit = rules::IsDepositCode(c);
    const bool gl = rules::IsGlCode(c);
    const bool transfer = c == u"204";
    // Closing belongs to the withdrawal side. A deposit code or no code at all switches it off,
    // and a deposit also removes the tick, as a disabled box would otherwise still read as checked
    // in entry().
    chk_tutup_transaksi->setEnabled(!deposit && !c.isEmpty());
    if (deposit)
        chk_tutup_transaksi->setChecked(false);
    jml_setoran->setEnabled(deposit);
    // Locked during a closing, where chk_tutup_transaksiClick computes the amount.
    jml_penarikan->setEnabled(!deposit && !c.isEmpty() && !chk_tutup_transaksi->isChecked());
    MarkRequired(jml_setoran, deposit);
    MarkRequired(jml_penarikan, !deposit);
    jml_selisih_penutupan->setEnabled(false);
    if (!jml_setoran->isEnabled())
        setAmount(jml_setoran, Amount());
    // The field is disabled in a closing too, but then holds the computed amount, which a refresh
    // must not wipe out.
    if (!jml_penarikan->isEnabled() && !chk_tutup_transaksi->isChecked())
        setAmount(jml_penarikan, Amount());
    chk_masuk_blokir->setEnabled(deposit);
    if (!deposit)
        chk_masuk_blokir->setChecked(false);
    pn_rek_tab->setVisible(transfer);
    // Leaving code 204 forgets the counter account, so a later return to 204 starts with an empty
    // one.
    if (!transfer) {
        no_rek_sumber_tujuan->clear();
        nm_rek_sumber_tujuan->clear();
        setAmount(jml_saldo_simpanan, Amount());
    }
    pn_COA->setVisible(gl);
    // The default GL account is filled in only when the field is empty; a refresh would otherwise
    // overwrite the one the teller typed or picked. Changing between 102 and 202 keeps it for the
    // same reason.
    if (gl && no_rek_coa->text().trimmed().isEmpty()) {
        no_rek_coa->setText(GetParam(QStringLiteral("TAB_TRANSAKSI_OB_LEWAT_COA"), QString()));
        nm_rek_coa->setText(AccountName(no_rek_coa->text()));
    } else if (!gl) {
        no_rek_coa->clear();
        nm_rek_coa->clear();
    }
    // A closing keeps the code chk_tutup_transaksiClick selected for it.
    if (!chk_tutup_transaksi->isChecked())
        cb_sandi_transaksi->setCurrentIndex(cb_sandi_transaksi->findData(rules::DefaultSandi(c)));
    // The extra height makes room for the counter account or GL panel.
    resize(width(), gl || transfer ? 700 : 640);
}

// The common refresh after a change of code, a loaded account, a checked counter account or an
// activation. The order matters: the fields are first released from locks of an earlier withdrawal
// request, setPanels then applies the code's rules, and applyWithdrawalRequest narrows them
// further. The figures come last because they depend on which fields are enabled.
void Tfr_TransaksiTabungan::cb_kode_transaksiClick()
{
    no_rekening->setEnabled(true);
    keterangan->setEnabled(true);
    chk_tutup_transaksi->setEnabled(true);
    bt_slip->setEnabled(false);
    bt_slip_pemindahbukuan->setEnabled(false);
    setPanels();
    applyWithdrawalRequest();
    if (!IsBlank(no_rekening->text()))
        setMemo();
    jml_setoranChange();
    if (!creating_)
        setTag(1);
}

// Acts only on code 200 with the cash withdrawal module on. It locks the amount, memo and closing
// box and looks up the account's request with status 1, the one with the lowest id if there are
// several.
void Tfr_TransaksiTabungan::applyWithdrawalRequest()
{
    if (code() != u"200" || !yes(QStringLiteral("AKTIF_MODUL_TAB_PENARIKAN_TUNAI"), "TIDAK"))
        return;
    // The amounts of a cash withdrawal come from the customer's request in
    // the deposit-origination system, never typed.
    no_rekening->setEnabled(IsBlank(no_rekening->text()));
    jml_penarikan->setEnabled(false);
    keterangan->setEnabled(false);
    chk_tutup_transaksi->setEnabled(false);
    // Zeroed before the lookup, so an account without a waiting request is left with no amount
    // instead of one from before.
    setAmount(jml_penarikan, Amount());
    if (IsBlank(no_rekening->text()))
        return;
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT nominal_pengajuan, jml_adm_penutupan, jml_selisih_penutupan, "
                                                           "flag_penutupan_tab, keterangan FROM %1.pengajuan_penarikan_tab_tunai "
                                                           "WHERE status = 1 AND no_rekening_tab = :rek ORDER BY id LIMIT 1")
                                                .arg(DbDepositOrigination));
    q.bindValue(QStringLiteral(":rek"), no_rekening->text().trimmed());
    q.openOrThrow();
    if (q.isEmpty())
        return;
    const bool closing = q.text(QStringLiteral("flag_penutupan_tab")) == u"1";
    // setChecked does not emit clicked, so the fee and amount set below come from the request and
    // are not recomputed by chk_tutup_transaksiClick.
    chk_tutup_transaksi->setChecked(closing);
    setAmount(jml_adm_penutupan, q.amount(QStringLiteral("jml_adm_penutupan")));
    // For a closing the fee is added on top: a request of 1,000,000 with a fee of 10,000 puts
    // 1,010,000 in the withdrawal field. Without closing it is the requested 1,000,000.
    setAmount(jml_penarikan, q.amount(QStringLiteral("nominal_pengajuan"))
                                 + (closing ? q.amount(QStringLiteral("jml_adm_penutupan")) : Amount()));
    keterangan->setPlainText(q.text(QStringLiteral("keterangan")));
}

// Ticking takes the closing fee from the account's product and derives the withdrawal from the
// balance and the rounding unit (100 by default); both fields are then closed to typing. Unticking
// zeroes the three closing amounts and puts back the code's usual sandi.
void Tfr_TransaksiTabungan::chk_tutup_transaksiClick()
{
    if (chk_tutup_transaksi->isChecked()) {
        // The product comes from account_, so the fee is that of the account last loaded.
        setAmount(jml_adm_penutupan, Amount::fromText(GetSQLValue(
                                         QStringLiteral("SELECT adm_penutupan FROM %1.tab_produk WHERE kode_produk = %2")
                                             .arg(DbName, QuotedStr(account_.kode_produk)))));
        jml_adm_penutupan->setEnabled(false);
        cb_sandi_transaksi->setCurrentIndex(cb_sandi_transaksi->findData(rules::SandiPenutupan));
        const Amount unit = rules::RoundingUnit(GetParam(QStringLiteral("TAB_PEMBULATAN_PERHITUNGAN"), QStringLiteral("100")));
        setAmount(jml_penarikan, rules::ClosingWithdrawal(amountOf(jml_saldo), unit));
        jml_penarikan->setEnabled(false);
    } else {
        cb_sandi_transaksi->setCurrentIndex(cb_sandi_transaksi->findData(rules::DefaultSandi(code())));
        setAmount(jml_penarikan, Amount());
        setAmount(jml_adm_penutupan, Amount());
        // jml_setoranChange writes the difference only while the closing box is ticked, so the old
        // one has to be removed here.
        setAmount(jml_selisih_penutupan, Amount());
        jml_penarikan->setEnabled(!rules::IsDepositCode(code()) && !code().isEmpty());
    }
    // setAmount has recalculated already where a text changed, but textChanged is not emitted when
    // the new text equals the old one. This call covers that case, for example unticking with
    // amounts that are already zero.
    jml_setoranChange();
}

// Recomputes the derived fields from what the form holds now. It runs on each keystroke in an
// amount, and also several times while a handler sets amounts one after another, so it must stay
// cheap and cope with half-filled input.
void Tfr_TransaksiTabungan::jml_setoranChange()
{
    const rules::TellerFigures f = rules::ComputeFigures(entry());
    setAmount(jml_total_terima, f.total);
    if (chk_tutup_transaksi->isChecked())
        setAmount(jml_selisih_penutupan, f.selisih_penutupan);
    setAmount(jml_saldo_transaksi, f.saldo_setelah);
}

// Replaces the whole memo. The description is what follows the first " - " of the combo text, so
// "200 - Tarik - Tunai" gives "Tarik - Tunai", even with a second separator in it. A transfer
// names the counter account once it is known; other codes, or a transfer without one yet, name the
// account itself.
void Tfr_TransaksiTabungan::setMemo()
{
    const QString c = code();
    const QString description = codeText().section(QStringLiteral(" - "), 1);
    if (c == u"204" && !IsBlank(no_rek_sumber_tujuan->text()))
        keterangan->setPlainText(description + QStringLiteral(" an: ") + no_rek_sumber_tujuan->text().trimmed() + u' '
                                 + nm_rek_sumber_tujuan->text());
    else
        keterangan->setPlainText(description + QStringLiteral(" an: ") + no_rekening->text().trimmed() + u' '
                                 + nm_nasabah->text());
}

// ---------------------------------------------------------------- the account

bool Tfr_TransaksiTabungan::loadAccount(const QString& account, bool askBranch)
{
    // Returns false after telling the teller why; database errors are thrown to the caller.
    // askBranch is true for a typed number and false for one picked from the list, which skips the
    // question about another branch. The left joins let an account load even if its product or
    // customer row is missing, with empty names in their place.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT t.*, IFNULL(p.deskripsi_produk, '') AS deskripsi_produk, "
                                         "IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat_nasabah "
                                         "FROM %1.tabung t LEFT JOIN %1.tab_produk p ON p.kode_produk = t.kode_produk "
                                         "LEFT JOIN %1.nasabah n ON n.nasabah_id = t.nasabah_id WHERE t.no_rekening = :rek")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), account);
    q.openOrThrow();
    auto refuse = [this](const QString& text) {
        ShowMsg(2, text);
        if (isVisible())
            no_rekening->setFocus();
        return false;
    };
    if (q.isEmpty())
        return refuse(QStringLiteral("No Rekening tersebut tidak ada"));
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1")
        return refuse(QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
    // Accounts with status 2 or 3 are refused; the wording alone depends on how the number was
    // entered.
    const int status = q.integer(QStringLiteral("status"));
    if (status == 2 || status == 3)
        return refuse(askBranch ? QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!")
                                : QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
    account_.kode_kantor = q.text(QStringLiteral("kode_kantor"));
    account_.branch = GetBranchOfOffice(account_.kode_kantor);
    account_.userBranch = GetBranchOfOffice(LoginKodeKantor);
    // An account of another branch is a question, not a refusal: the teller may go on, and a no
    // ends the load.
    if (askBranch && account_.branch != account_.userBranch
        && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"))) {
        if (isVisible())
            no_rekening->setFocus();
        return false;
    }
    // Kept for handlers that run later: no_bssChange tests the integration code,
    // chk_tutup_transaksiClick needs the product.
    account_.kode_integrasi = q.text(QStringLiteral("kode_integrasi"));
    account_.kode_produk = q.text(QStringLiteral("kode_produk"));
    account_.alamat = q.text(QStringLiteral("alamat_nasabah"));
    no_rekening->setText(account);
    nm_produk->setText(q.text(QStringLiteral("deskripsi_produk")));
    no_alternatif->setText(q.text(QStringLiteral("no_alternatif")));
    kode_group1->setText(q.text(QStringLiteral("kode_group1")));
    nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    alamat_nasabah->setText(account_.alamat);
    tgl_register->setDate(q.date(QStringLiteral("tgl_register")));
    // Equal dates pass: an account registered on the 5th can have a transaction on the 5th, but
    // not on the 4th.
    if (tgl_register->date() > tgl_transaksi->date())
        return refuse(QStringLiteral("Tanggal Register Rekening Tabungan > Tanggal Transaksi...!"));
    // An account without an end date hides the field, which would otherwise still show the date of
    // the account before it.
    const bool hasEnd = !q.isNull(QStringLiteral("tgl_jt"));
    lbl_tgl_jt_tempo->setVisible(hasEnd);
    tgl_jt_tempo->setVisible(hasEnd);
    if (hasEnd)
        tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jt")));
    const Amount saldo = q.amount(QStringLiteral("saldo_akhir"));
    const Amount blokir = q.amount(QStringLiteral("saldo_blokir"));
    const Amount minimum = q.amount(QStringLiteral("minimum"));
    const Amount jaminan = q.amount(QStringLiteral("saldo_jam_kredit"));
    // This field is also the input of the calculations: entry() and the closing amount read the
    // balance from here.
    setAmount(jml_saldo, saldo);
    // The last line is what can be withdrawn: a balance of 1,000,000 with 200,000 blocked, a
    // minimum of 50,000 and 100,000 held for a loan shows 650,000. It is information for the
    // teller and can be negative when the holds exceed the balance.
    jml_saldo->setToolTip(QStringList{QStringLiteral("Saldo Tabungan : ") + saldo.toDisplay(0),
                                      QStringLiteral("Saldo Blokir : ") + blokir.toDisplay(0),
                                      QStringLiteral("Saldo Minimum : ") + minimum.toDisplay(0),
                                      QStringLiteral("Adm Perbulan : ") + q.amount(QStringLiteral("adm_per_bln")).toDisplay(0),
                                      QStringLiteral("Jaminan Kredit No : ") + q.text(QStringLiteral("no_rek_jam_kredit"))
                                          + QStringLiteral(" Sejumlah : ") + jaminan.toDisplay(0),
                                      QStringLiteral("Saldo yang dapat di tarik : ") + (saldo - (blokir + minimum + jaminan)).toDisplay(0)}
                              .join(u'\n'));
    return true;
}

// Second half of loading, to be called only after loadAccount returned true, since the memo and
// figures read the fields that it filled.
void Tfr_TransaksiTabungan::showAccount()
{
    setMemo();
    setTag(1);
    // Sets the point from which done() and bt_cancelClick judge, through FieldsEdited, whether the
    // teller typed something.
    MarkFieldsFilled();
    // Starts as false, so a failed read of the server time or the hours leaves Save disabled.
    bool inHours = false;
    try {
        saveTime_ = ServerTimeOfDay();
        inHours = CheckTellerHours(SystemDate, saveTime_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    bt_save->setEnabled(inHours);
    jml_setoranChange();
    // With an account in place the refresh can do more than at the first activation: under code
    // 200 it now finds that account's withdrawal request.
    cb_kode_transaksiClick();
}

// Also used for a number filled in from the loan list. An empty field is left without a message,
// so the teller can pass through it. Database errors are shown here, as an exception must not
// escape into Qt's event loop.
void Tfr_TransaksiTabungan::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        if (!loadAccount(account, true))
            return;
        showAccount();
        // Enter (or Tab) from the account goes on to the amount: the rest of
        // the account's box is its facts, read-only, and its buttons. A
        // field chosen elsewhere with the mouse keeps the focus. The form's
        // own focus widget: a message shown meanwhile (the hours) leaves
        // the application's focus nowhere until the form is active again.
        // The amount is selected, as Tab selects it: the teller types over
        // its "0.00" instead of after it.
        QWidget* next = focusWidget();
        if (next && next != no_rekening && gb_rekening->isAncestorOf(next)) {
            // setPanels enables at most one of the two, by the side the code belongs to. In a
            // closing neither is enabled, and the focus stays where it is.
            for (QLineEdit* amount : {jml_setoran, jml_penarikan})
                if (amount->isEnabled() && amount->isVisible()) {
                    amount->setFocus(Qt::TabFocusReason);
                    amount->selectAll();
                    break;
                }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiTabungan::bt_search_rek_tabunganClick()
{
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    // With the withdrawal module on, the list offers only accounts that have a waiting request,
    // matching what applyWithdrawalRequest will look for.
    if (code() == u"200" && yes(QStringLiteral("AKTIF_MODUL_TAB_PENARIKAN_TUNAI"), "TIDAK"))
        picker->MyQTabung.setMacro(QStringLiteral("WHERE"),
                                   QStringLiteral("WHERE no_rekening IN (SELECT no_rekening_tab FROM %1.pengajuan_penarikan_tab_tunai "
                                                  "WHERE status=1)")
                                       .arg(DbDepositOrigination));
    // Tag 2 means a row was chosen. It is set to 0 first so that leaving the list without a choice
    // is told apart.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // Copied out before picker.reset(), because the query and its current row go away with the
    // dialog.
    const QString account = picker->MyQTabung.text(QStringLiteral("no_rekening"));
    const QString customer = picker->MyQTabung.text(QStringLiteral("nasabah_id"));
    picker.reset();
    try {
        if (!loadAccount(account, false))
            return;
        // A customer whose data change waits for its checker is not served.
        QString waiting = QStringLiteral("0");
        try {
            waiting = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_update WHERE verifikasi=0 AND nasabah_id=%2")
                                      .arg(DbName, QuotedStr(customer)));
        } catch (const zdb::DbError& e) {
            // waiting is still "0" at this point, so without the table the account is served as if
            // no change were waiting.
            if (e.code() != 1146)  // the change requests are not kept in this database
                throw;
        }
        if (waiting != u"0") {
            ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
            return;
        }
        showAccount();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Finds the savings account through a loan. The list is limited to verified loans that are not
// written off and still have principal outstanding.
void Tfr_TransaksiTabungan::bt_search_rek_tabkreditClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"),
                               QStringLiteral(" AND verifikasi=\"1\"  AND debius=\"0\"  AND ayda=\"0\"  AND hapus_tagih=\"0\"  "
                                              "AND pokok_saldo_akhir > 0"));
    // Opened here, before the dialog is shown, so a failing query gives a message instead of an
    // empty list.
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    if (picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    // The loan's linked savings account becomes the account of the transaction and goes through
    // no_rekeningExit like a typed number, with the same checks and the branch question. A loan
    // without a linked account leaves the field empty, and nothing is loaded.
    no_rekening->setText(picker->MyQKredit.text(QStringLiteral("norek_tabungan")));
    no_rek_kredit->setText(picker->MyQKredit.text(QStringLiteral("no_rekening")));
    picker.reset();
    no_rekeningExit();
}

// An unknown or unverified loan is refused and the focus goes back to the field. A loan that is
// written off, taken over (AYDA) or no longer collected draws a message, one for each state that
// applies, but the number stays. open() reports failure by its result, so no exception has to be
// caught.
void Tfr_TransaksiTabungan::no_rek_kreditExit()
{
    const QString loan = no_rek_kredit->text().trimmed();
    if (loan.isEmpty())
        return;
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT verifikasi, debius, ayda, hapus_tagih FROM %1.kredit "
                                                           "WHERE no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), loan);
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    if (q.isEmpty() || q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        no_rek_kredit->setFocus();
        return;
    }
    if (q.text(QStringLiteral("debius")).trimmed() != u"0")
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah di WO/Hapus Buku...!"));
    if (q.text(QStringLiteral("ayda")).trimmed() != u"0")
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah di AYDA...!"));
    if (q.text(QStringLiteral("hapus_tagih")).trimmed() != u"0")
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah di Hapus Tagih...!"));
}

// ---------------------------------------------------------------- counter account and GL account

void Tfr_TransaksiTabungan::no_rek_sumber_tujuanExit()
{
    const QString other = no_rek_sumber_tujuan->text().trimmed();
    if (other.isEmpty()) {
        nm_rek_sumber_tujuan->clear();
        setAmount(jml_saldo_simpanan, Amount());
        return;
    }
    // A transfer to the account it comes from is refused before the database is asked.
    if (other == no_rekening->text().trimmed()) {
        ShowMsg(2, QStringLiteral("No Rekening Tujuan tidak boleh sama dengan No Rekening Asal...!"));
        no_rek_sumber_tujuan->setFocus();
        return;
    }
    // Only verified accounts match, so an unverified one gets the same message as one that does
    // not exist.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(n.nama_nasabah, '') AS nama_nasabah, t.saldo_akhir "
                                                           "FROM %1.tabung t LEFT JOIN %1.nasabah n ON n.nasabah_id = t.nasabah_id "
                                                           "WHERE t.no_rekening = :rek AND t.verifikasi = 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), other);
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada...!"));
        no_rek_sumber_tujuan->setFocus();
        return;
    }
    nm_rek_sumber_tujuan->setText(q.text(QStringLiteral("nama_nasabah")));
    setAmount(jml_saldo_simpanan, q.amount(QStringLiteral("saldo_akhir")));
    // Runs the refresh so that the memo names the counter account just found.
    cb_kode_transaksiClick();
}

void Tfr_TransaksiTabungan::bt_search_rek_sumber_tujuanClick()
{
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    if (picker->MyQTabung.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (picker->MyQTabung.integer(QStringLiteral("status")) == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return;
    }
    // Only the number is taken from the list; no_rek_sumber_tujuanExit reads the name and balance
    // afresh and repeats the check against the account itself.
    no_rek_sumber_tujuan->setText(picker->MyQTabung.text(QStringLiteral("no_rekening")));
    picker.reset();
    no_rek_sumber_tujuanExit();
}

void Tfr_TransaksiTabungan::no_rek_coaExit() { savingsui::CheckTransferGlAccount(no_rek_coa, nm_rek_coa); }

void Tfr_TransaksiTabungan::bt_search_rek_coaClick() { savingsui::PickTransferGlAccount(this, no_rek_coa, nm_rek_coa); }

// ---------------------------------------------------------------- receipt card and collector

void Tfr_TransaksiTabungan::no_bssChange()
{
    // Runs on each change of the card number. Emptying it removes the collection fee, opens the
    // fee for typing and forgets the checked card.
    if (IsBlank(no_bss->text())) {
        setAmount(Biaya_tagih, Amount());
        Biaya_tagih->setReadOnly(false);
        MarkRequired(Biaya_tagih, false);
        cardNumber_.clear();
        return;
    }
    // The fee is set from the parameter, 10000 by default, and locked as soon as a card number is
    // typed. Accounts with integration code 07 are left out, so their fee stays as it was.
    if (account_.kode_integrasi != u"07" && yes(QStringLiteral("AKTIF_BIAYA_TAGIH"), "TIDAK")) {
        setAmount(Biaya_tagih, Amount::fromText(GetParam(QStringLiteral("BIAYA_TAGIH"), QStringLiteral("10000"))));
        Biaya_tagih->setReadOnly(true);
        MarkRequired(Biaya_tagih, true);
    }
}

// Looks the card up and takes its collector over. True means there is nothing against going on,
// which includes the card module being off or no card being typed.
bool Tfr_TransaksiTabungan::checkCard(bool leaving)
{
    const QString typed = no_bss->text().trimmed().toUpper();
    if (!modulBss_ || typed.isEmpty())
        return true;
    bt_group3->setEnabled(false);
    static const QStringList kSeries{QStringLiteral("VXR"), QStringLiteral("PVH"), QStringLiteral("FYW"), QStringLiteral("JEQ")};
    const QString head = typed.left(3);
    const bool series = kSeries.contains(head);
    const QString inisial = series ? head : QString();
    // A number may carry a three-letter series: "vxr0012345" is split into "VXR" and "0012345",
    // with at most seven characters taken after the series. Without a known series the whole text
    // is the number and the series searched for is empty.
    const QString number = series ? typed.mid(3, 7) : typed;
    const QString where = QStringLiteral(" FROM %1.vzent_bss WHERE status_bss='3' AND inisial=%2 AND no_bss=%3")
                              .arg(DbName, QuotedStr(inisial), QuotedStr(number));
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT bss_id, no_bss, kode_group3, status_bss") + where);
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, No BSS yang anda masukkan tidak tersedia...!"));
        cardNumber_.clear();
        // leaving is true when the field is being left, where the focus goes back for a
        // correction. With false the focus is not moved.
        if (leaving)
            no_bss->setFocus();
        return false;
    }
    // Takes the number as the card table holds it, without the series, not the text the teller
    // typed.
    cardNumber_ = q.text(QStringLiteral("no_bss"));
    const QString collector = q.text(QStringLiteral("kode_group3"));
    nm_group3->setText(collector + QStringLiteral(" - ")
                       + LookupText(DbName + QStringLiteral(".kre_kode_group3"), QStringLiteral("kode_group3"), collector,
                                    QStringLiteral("deskripsi_group3")));
    return true;
}

// Applies the fee rule again before the lookup, as an account loaded since the card was typed can
// have another integration code.
void Tfr_TransaksiTabungan::no_bssExit()
{
    no_bssChange();
    try {
        checkCard(true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiTabungan::bt_group3Click()
{
    // Cancelling the choice gives an empty result, and the collector shown stays.
    if (const auto chosen = PickCollector(this, nm_group3->text()))
        nm_group3->setText(*chosen);
}

// ---------------------------------------------------------------- photo and exit

void Tfr_TransaksiTabungan::bt_foto_ttdClick() { ShowCustomerScans(this, nasabah_id->text()); }

// Tags the form when something was typed, so that edits made before an account was loaded count
// too. reject() leads to done(), where the question is asked.
void Tfr_TransaksiTabungan::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

void Tfr_TransaksiTabungan::done(int result)
{
    // A loaded account alone is no change: only what was typed after it.
    if (Tag() == 1 && !FieldsEdited())
        setTag(0);
    // Returning without calling the base method keeps the form open, since closing takes place
    // there. Escape passes through here as well, because a dialog's reject() calls done().
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
