/*
 * Runs the teller screen that takes a loan instalment or a payoff in cash, from savings or against
 * a GL account, and also serves as the base of a correction variant. An account typed or picked is
 * checked and passed to showLoan, which resets the screen, keeps the loan in loan_ and has
 * showFigures work out arrears and bill into bills_. From there the amounts flow both ways: a
 * total is split into principal and interest by showSplit, and edited parts are added up again by
 * recomputeTotal. Choosing a transaction code switches the panels, the transfer date and the
 * receipt number. The handlers rely on loan_.found, so a loan has to be shown before amounts are
 * worked out.
 */
#include "loan/LoanAccountGroup.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "loan/rules/CorrectionRules.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/PreviewKTPTTD.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/DaftarJadwalAngsuran.h"
#include "loan/DaftarRiwayatKredit.h"
#include "loan/LoanDeskSteps.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::ShownEdit;

namespace {

// Doubles as the test for the plain payment screen: the constructor registers the global pointer
// for this form name and for no other.
const QString kPaymentForm = QStringLiteral("fr_TransaksiAngsuranKredit");
// The second height leaves 52 pixels more, for the savings or GL panel that the non-cash codes
// show.
constexpr int kHeightCash = 570;
constexpr int kHeightTransfer = 622;



// The comparison is exact: a value other than "YA", such as "ya" or an empty text, counts as off.
// An empty default therefore means off unless the parameter is set.
bool settingYes(const QString& key, const char* defaultValue)
{
    return GetParam(key, QString::fromLatin1(defaultValue)) == QStringLiteral("YA");
}

// Four amount fields of one group in a column of rows.
void fourFigures(QGroupBox* box, QLineEdit** pokok, QLineEdit** bunga, QLineEdit** denda, QLineEdit** adm, const char* stem,
                 bool readOnly)
{
    auto* form = new QFormLayout(box);
    const char* parts[] = {"pokok", "bunga", "denda", "adm"};
    const char* captions[] = {"Pokok", "Bunga", "Denda", "Adm"};
    // Holds the addresses of the caller's pointers, so the loop below creates each field straight
    // into the form's own member.
    QLineEdit** fields[] = {pokok, bunga, denda, adm};
    for (int i = 0; i < 4; ++i) {
        // Stem and part make the object name: "jml_tunggakan_" and "pokok" give
        // "jml_tunggakan_pokok". The byte array is a named variable so that constData stays valid
        // during the call.
        const QByteArray name = QByteArray(stem) + parts[i];
        *fields[i] = AmountEdit(box, name.constData(), QString::fromLatin1(captions[i]));
        (*fields[i])->setReadOnly(readOnly);
        form->addRow(QString::fromLatin1(captions[i]), *fields[i]);
    }
}

}  // namespace

// The ordinary payment screen, built by the shared constructor with the correction flag off.
Tfr_TransaksiAngsuranKredit::Tfr_TransaksiAngsuranKredit(QWidget* parent)
    : Tfr_TransaksiAngsuranKredit(parent, kPaymentForm, QStringLiteral("Transaksi Angsuran Kredit"), false)
{
}

// Builds the screen for both variants. The order counts: first the controls, then the layout and
// connections, then FormCreate, which empties and fills controls that must already exist.
Tfr_TransaksiAngsuranKredit::Tfr_TransaksiAngsuranKredit(QWidget* parent, const QString& formName, const QString& caption,
                                                         bool correction)
    : LoanTellerForm(parent, formName), correction_(correction)
{
    setObjectName(formName);
    setWindowTitle(caption);

    makeCodeGroup();

    makeAccountFields();
    jml_angsuran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* account = new QGridLayout(grp_data_rekening);
    // The row counter moves on in the last widget of each row, so a new field has to be added
    // before the one that carries r++.
    int r = 0;
    account->addWidget(new QLabel(QStringLiteral("No. Rekening"), grp_data_rekening), r, 0);
    account->addWidget(savingsui::Row(grp_data_rekening, {{no_rekening, 1}, {bt_search_rek, 0}}), r, 1);
    account->addWidget(new QLabel(QStringLiteral("Produk"), grp_data_rekening), r, 2);
    account->addWidget(nm_produk, r++, 3);
    account->addWidget(new QLabel(QStringLiteral("Nasabah"), grp_data_rekening), r, 0);
    account->addWidget(savingsui::Row(grp_data_rekening, {{nasabah_id, 1}, {nm_nasabah, 3}}), r, 1, 1, 2);
    account->addWidget(bt_foto_ttd, r++, 3);
    account->addWidget(new QLabel(QStringLiteral("Alamat"), grp_data_rekening), r, 0);
    account->addWidget(alamat_nasabah, r++, 1, 1, 3);
    account->addWidget(new QLabel(QStringLiteral("Plafond"), grp_data_rekening), r, 0);
    account->addWidget(jml_pinjaman, r, 1);
    account->addWidget(new QLabel(QStringLiteral("Jml Angsuran"), grp_data_rekening), r, 2);
    account->addWidget(jml_angsuran, r++, 3);
    account->addWidget(new QLabel(QStringLiteral("Type Kredit"), grp_data_rekening), r, 0);
    account->addWidget(type_kredit, r, 1);
    account->addWidget(new QLabel(QStringLiteral("Sisa Pinjaman"), grp_data_rekening), r, 2);
    account->addWidget(jml_sisa_pinjaman, r++, 3);
    account->addWidget(new QLabel(QStringLiteral("Tgl Realisasi"), grp_data_rekening), r, 0);
    account->addWidget(tgl_realisasi, r, 1);
    account->addWidget(new QLabel(QStringLiteral("Tgl Jt Tempo"), grp_data_rekening), r, 2);
    account->addWidget(tgl_jt_tempo, r++, 3);
    account->addWidget(Label1, r, 0);
    account->addWidget(master_nm_group3, r++, 1, 1, 3);

    grp_tunggakan = new QGroupBox(QStringLiteral("Tunggakan"), this);
    grp_tunggakan->setObjectName(QStringLiteral("grp_tunggakan"));
    fourFigures(grp_tunggakan, &jml_tunggakan_pokok, &jml_tunggakan_bunga, &jml_tunggakan_denda, &jml_tunggakan_adm,
                "jml_tunggakan_", true);
    grp_tagihan = new QGroupBox(QStringLiteral("Tagihan"), this);
    grp_tagihan->setObjectName(QStringLiteral("grp_tagihan"));
    fourFigures(grp_tagihan, &jml_tagihan_pokok, &jml_tagihan_bunga, &jml_tagihan_denda, &jml_tagihan_adm, "jml_tagihan_", true);
    grp_info_pelunasan = new QGroupBox(QStringLiteral("Info Pelunasan"), this);
    grp_info_pelunasan->setObjectName(QStringLiteral("grp_info_pelunasan"));
    // Unlike arrears and bill, the payoff figures can be edited; bt_get_pelunasanClick locks the
    // principal once it has filled them in.
    fourFigures(grp_info_pelunasan, &jml_pelunasan_pokok, &jml_pelunasan_bunga, &jml_pelunasan_denda, &jml_pelunasan_adm,
                "jml_pelunasan_", false);

    grp_setoran = new QGroupBox(QStringLiteral("Jumlah Setoran"), this);
    grp_setoran->setObjectName(QStringLiteral("grp_setoran"));
    // Both input and result: leaving this field splits its amount over the parts, and leaving a
    // part writes the new sum back here.
    jml_setoran_all = AmountEdit(grp_setoran, "jml_setoran_all", QStringLiteral("Jumlah Setoran"));
    jml_setelah_transaksi = AmountEdit(grp_setoran, "jml_setelah_transaksi", QStringLiteral("Sisa Pokok Setelah Transaksi"));
    jml_setelah_transaksi->setReadOnly(true);
    bt_get_pelunasan = ScreenButton(grp_setoran, "bt_get_pelunasan", QStringLiteral("Pelunasan"));
    bt_get_pelunasan->setToolTip(QStringLiteral("Klik Tombol ini Jika Melakukan Pelunasan"));
    auto* payment = new QHBoxLayout(grp_setoran);
    payment->addWidget(new QLabel(QStringLiteral("Total Setoran"), grp_setoran));
    payment->addWidget(jml_setoran_all, 2);
    payment->addWidget(bt_get_pelunasan);
    payment->addWidget(new QLabel(QStringLiteral("Sisa Pokok"), grp_setoran));
    payment->addWidget(jml_setelah_transaksi, 1);

    grp_rincian_transaksi = new QGroupBox(QStringLiteral("Rincian Transaksi"), this);
    grp_rincian_transaksi->setObjectName(QStringLiteral("grp_rincian_transaksi"));
    QWidget* g = grp_rincian_transaksi;
    jml_setor_pokok = AmountEdit(g, "jml_setor_pokok", QStringLiteral("Pokok"));
    jml_setor_bunga = AmountEdit(g, "jml_setor_bunga", QStringLiteral("Bunga"));
    jml_setor_denda = AmountEdit(g, "jml_setor_denda", QStringLiteral("Denda"));
    jml_setor_adm = AmountEdit(g, "jml_setor_adm", QStringLiteral("Pinalty"));
    jml_setor_tab = AmountEdit(g, "jml_setor_tab", QStringLiteral("Tabungan Wajib"));
    jml_setor_biaya_tagih = AmountEdit(g, "jml_setor_biaya_tagih", QStringLiteral("Biaya Tagih"));
    jml_setor_disc_denda = AmountEdit(g, "jml_setor_disc_denda", QStringLiteral("Disc Denda"));
    jml_setor_disc_angsuran = AmountEdit(g, "jml_setor_disc_angsuran", QStringLiteral("Disc Angsuran"));
    jml_setor_disc_pokok = AmountEdit(g, "jml_setor_disc_pokok", QStringLiteral("Disc Pokok"));
    jml_setor_disc_bunga = AmountEdit(g, "jml_setor_disc_bunga", QStringLiteral("Disc Bunga"));
    tgl_transaksi = savingsui::ShownDate(g, "tgl_transaksi");
    tgl_transfer = savingsui::ShownDate(g, "tgl_transfer");
    no_kwitansi = new QLineEdit(g);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setToolTip(QStringLiteral("No. Kuitansi"));
    no_kwitansi->setMaxLength(50);
    angsuran_ke = new QSpinBox(g);
    angsuran_ke->setObjectName(QStringLiteral("angsuran_ke"));
    // A starting range only. showLoan replaces it with the loan's own number of instalments.
    angsuran_ke->setRange(0, 60);
    makeKolek(g);
    keterangan = new QLineEdit(g);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaxLength(250);
    makeCardNumber(g);
    makeCollector(g);
    bt_get_denda = ScreenButton(g, "bt_get_denda", QStringLiteral("Hitung Denda"));
    bt_get_penalty = ScreenButton(g, "bt_get_penalty", QStringLiteral("Hitung Penalty"));
    bt_get_denda->hide();
    bt_get_penalty->hide();
    auto* detail = new QGridLayout(g);
    const std::pair<const char*, QWidget*> left[] = {
        {"Pokok", jml_setor_pokok},          {"Bunga", jml_setor_bunga},
        {"Denda", jml_setor_denda},          {"Pinalty", jml_setor_adm},
        {"Tabungan Wajib", jml_setor_tab},   {"Biaya Tagih", jml_setor_biaya_tagih},
        {"Disc Denda", jml_setor_disc_denda}, {"Disc Angsuran", jml_setor_disc_angsuran},
        {"Disc Pokok", jml_setor_disc_pokok}, {"Disc Bunga", jml_setor_disc_bunga}};
    // The amounts in two columns of five, beside the payment's facts: the
    // screen fits a 768-pixel-high display.
    r = 0;
    // The column is chosen before r advances. "Disc Angsuran", at r = 7, goes to row 7 % 5 = 2
    // with its label in column 2 and its field in column 3.
    for (const auto& [caption, w] : left) {
        const int column = r < 5 ? 0 : 2;
        detail->addWidget(new QLabel(QString::fromLatin1(caption), g), r % 5, column);
        detail->addWidget(w, r++ % 5, column + 1);
    }
    const std::pair<const char*, QWidget*> right[] = {
        {"Tgl Transaksi", tgl_transaksi},
        {"Tgl Transfer", tgl_transfer},
        {"No. Kuitansi", no_kwitansi},
        {"Angsuran Ke", angsuran_ke},
        {"Kolektibilitas", cb_kolek}};
    // Counts the right-hand rows from zero and ends at 5, the first row below both amount columns;
    // the description row and the two buttons after it build on that value.
    r = 0;
    for (const auto& [caption, w] : right) {
        detail->addWidget(new QLabel(QString::fromLatin1(caption), g), r, 4);
        detail->addWidget(w, r++, 5);
    }
    // The description, the card and the collector on one row under them,
    // in the order Tab walks them, so that with the savings or GL panel
    // shown the buttons stay on a 768-pixel-high display; each keeps the
    // width its text needs.
    auto* last = new QHBoxLayout;
    const std::tuple<const char*, QWidget*, int> lastRow[] = {
        {"Keterangan", keterangan, 3},
        {"No. BSS", no_bss, 1},
        {"Kolektor", savingsui::Row(g, {{nm_group3, 1}, {bt_group3, 0}}), 2}};
    for (const auto& [caption, w, stretch] : lastRow) {
        last->addWidget(new QLabel(QString::fromLatin1(caption), g));
        last->addWidget(w, stretch);
    }
    detail->addLayout(last, r, 0, 1, 6);
    detail->addWidget(bt_get_denda, ++r, 4);
    detail->addWidget(bt_get_penalty, r, 5);
    detail->setColumnStretch(1, 1);
    detail->setColumnStretch(3, 1);
    detail->setColumnStretch(5, 2);

    makeCoaPanel();

    // The panel hands back its balance label, which is kept so that resetScreen can pass it to
    // showSavingsBalance.
    lbl22 = makeSavingsPanel();
    lbl22->setObjectName(QStringLiteral("lbl22"));

    makePrintAndSaveButtons();
    bt_riwayat = ScreenButton(this, "bt_riwayat", QStringLiteral("Riwayat Kredit"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_jadwal = ScreenButton(this, "bt_jadwal", QStringLiteral("Jadwal"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_reset, bt_riwayat, bt_jadwal})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {bt_print_bsa, bt_validasi, bt_save, bt_cancel})
        buttons->addWidget(b);

    auto* figures = new QHBoxLayout;
    figures->addWidget(grp_tunggakan);
    figures->addWidget(grp_tagihan);
    figures->addWidget(grp_info_pelunasan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_jenis_transaksi);
    layout->addWidget(grp_data_rekening);
    layout->addLayout(figures);
    layout->addWidget(grp_setoran);
    layout->addWidget(grp_rincian_transaksi);
    layout->addWidget(panel_coa);
    layout->addWidget(panel_tabungan);
    layout->addLayout(buttons);
    tighten(layout);

    // The activated signal reports a choice made by the user. Code that changes or resets the
    // screen has to call the handler itself, as FormActivate, bt_resetClick and showLoan do.
    connect(cb_kode_transaksi, &QComboBox::activated, this, &Tfr_TransaksiAngsuranKredit::cb_kode_transaksiClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_search_rekClick);
    OnExit(jml_setoran_all, [this] { jml_setoran_allExit(); });
    // A change in one of these ten parts alters the total, so they share one handler, whatever its
    // name suggests.
    for (QLineEdit* e : {jml_setor_pokok, jml_setor_bunga, jml_setor_denda, jml_setor_adm, jml_setor_tab, jml_setor_biaya_tagih,
                         jml_setor_disc_denda, jml_setor_disc_angsuran, jml_setor_disc_pokok, jml_setor_disc_bunga})
        OnExit(e, [this] { jml_setor_dendaExit(); });
    connect(bt_get_denda, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_get_dendaClick);
    connect(bt_get_penalty, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_get_penaltyClick);
    connect(bt_get_pelunasan, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_get_pelunasanClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_search_rek_coaClick);
    connect(bt_search_rek_sumber_tujuan, &QToolButton::clicked, this,
            &Tfr_TransaksiAngsuranKredit::bt_search_rek_sumber_tujuanClick);
    connect(bt_jadwal, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_jadwalClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_validasiClick);
    connect(bt_print_bsa, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKredit::bt_print_bsaClick);
    connectSharedSteps();
    resize(900, kHeightCash);
    FormCreate();
    // While this flag is set, cb_kode_transaksiClick leaves the form's tag alone; from here on a
    // change of code sets it to 1.
    creating_ = false;
    // The correction variant has its own form name and must not take the place of the payment
    // screen in this pointer.
    if (formName == kPaymentForm)
        fr_TransaksiAngsuranKredit = this;
}

Tfr_TransaksiAngsuranKredit::~Tfr_TransaksiAngsuranKredit()
{
    // Clears the pointer only if it refers to this instance, so closing a correction or an older
    // screen leaves the registered one in place.
    if (fr_TransaksiAngsuranKredit == this)
        fr_TransaksiAngsuranKredit = nullptr;
}

// ---------------------------------------------------------------- helpers

rules::PaymentParts Tfr_TransaksiAngsuranKredit::parts() const
{
    // Collects the ten part fields into one value, so that the rules work on plain amounts and not
    // on controls. Note that adm is the field shown as "Pinalty".
    rules::PaymentParts p;
    p.pokok = amountOf(jml_setor_pokok);
    p.bunga = amountOf(jml_setor_bunga);
    p.denda = amountOf(jml_setor_denda);
    p.adm = amountOf(jml_setor_adm);
    p.tab = amountOf(jml_setor_tab);
    p.biaya_tagih = amountOf(jml_setor_biaya_tagih);
    p.disc_denda = amountOf(jml_setor_disc_denda);
    p.disc_angsuran = amountOf(jml_setor_disc_angsuran);
    p.disc_pokok = amountOf(jml_setor_disc_pokok);
    p.disc_bunga = amountOf(jml_setor_disc_bunga);
    return p;
}

// The one list of boxes that resetScreen enables and a save locks. A new box with input must be
// added here, or it stays editable during a save.
QList<QWidget*> Tfr_TransaksiAngsuranKredit::groups() const
{
    return {grp_jenis_transaksi, grp_data_rekening, grp_tunggakan, grp_tagihan, grp_info_pelunasan,
            grp_setoran,         grp_rincian_transaksi, grp_rek_tujuan, grp_rek_coa};
}

void Tfr_TransaksiAngsuranKredit::setGroupsEnabled(bool enabled)
{
    for (QWidget* w : groups())
        w->setEnabled(enabled);
}

loan::SaveLock Tfr_TransaksiAngsuranKredit::lockForSave()
{
    // The list is returned by value, so appending the schedule button affects this lock alone and
    // not what setGroupsEnabled works on. The save button is passed separately.
    return loan::SaveLock(groups() << bt_jadwal, bt_save);
}

// The two panels exclude each other because both depend on the same code; for cash neither shows.
// The height comes from the caller and has to match the panel shown.
void Tfr_TransaksiAngsuranKredit::setPanels(int height)
{
    panel_tabungan->setVisible(code() == rules::KodeTabungan);
    panel_coa->setVisible(code() == rules::KodeCoa);
    resize(width(), height);
}

// ---------------------------------------------------------------- reset and code

void Tfr_TransaksiAngsuranKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!MainConnectionUp())
        return;
    try {
        // The codes are filled before resetScreen, which asks for the current code when it decides
        // on a receipt number.
        fillCodes({QStringLiteral("300"), QStringLiteral("310"), QStringLiteral("320")}, rules::KodeTunai);
        resetScreen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Brings the screen back to the state without a loan. It runs at creation, on "Reset Form", when
// the account is emptied and at the start of each showLoan, so whatever a loan or a payoff changes
// on the controls has to be undone here.
void Tfr_TransaksiAngsuranKredit::resetScreen()
{
    // Must come first: proposeReceipt, called further down, does nothing while the detail box is
    // disabled.
    setGroupsEnabled(true);
    // These need a loan. showLoan enables the penalty, payoff, history and schedule buttons again
    // once the figures are in.
    for (QPushButton* b : {bt_get_denda, bt_get_penalty, bt_get_pelunasan, bt_riwayat, bt_jadwal, bt_validasi, bt_save, bt_print_bsa})
        b->setEnabled(false);
    Label1->setText(GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP3"), QStringLiteral("Kre Kode Group 3")));
    // Kept in a member for the later steps. While the module is on, the collector cannot be picked
    // through the button.
    modulBss_ = settingYes(QStringLiteral("MODUL_BSS"), "YA");
    bt_group3->setEnabled(!modulBss_);
    panel_tabungan->hide();
    panel_coa->hide();
    resize(width(), kHeightCash);
    // This also reaches the line edits inside the date and number boxes, so the dates, the amounts
    // and the instalment number are set after it. Moving it down would wipe them.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    // Clearing leaves the amount fields without text; this gives each of them a proper zero.
    for (QLineEdit* e : amountFields())
        setAmount(e, Amount());
    for (QDateEdit* d : {tgl_realisasi, tgl_jt_tempo, tgl_transaksi, tgl_transfer})
        d->setDate(SystemDate);
    // A correction books on a date the teller picks; the transfer date
    // follows it.
    tgl_transaksi->setEnabled(correction_);
    tgl_transfer->setEnabled(false);
    angsuran_ke->setValue(0);
    cb_kolek->setCurrentIndex(0);
    // showFigures replaces both titles with captions worked out for the loan, so the plain ones
    // are restored here.
    grp_tunggakan->setTitle(QStringLiteral("Tunggakan"));
    grp_tagihan->setTitle(QStringLiteral("Tagihan"));
    nm_group3->setText(GetParam(QStringLiteral("KODE_GROUP3_COUNTER"), QStringLiteral("11")) + QStringLiteral(" - COUNTER"));
    setTag(nm_group3, 0);
    cardNumber_.clear();
    // Takes back the locks that bt_get_pelunasanClick puts on the payoff principal and on the
    // penalty.
    jml_pelunasan_pokok->setReadOnly(false);
    jml_setor_denda->setReadOnly(false);
    jml_setor_denda->setEnabled(true);
    // showLoan may have disabled this field for the previous loan's realisation date. For a
    // payment, the waiver setting below decides again.
    jml_setor_disc_angsuran->setEnabled(true);
    // Drops the previous loan and its bills, so that a later payoff or split cannot use figures of
    // another account.
    loan_ = loan::PaymentLoan{};
    bills_ = rules::ArrearsAndBill{};
    // Cash is left out here because its number is proposed by cb_kode_transaksiClick, which the
    // callers run after a reset.
    if (code() != rules::KodeTunai && settingYes(QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), ""))
        proposeReceipt();
    showSavingsBalance(lbl22);
    if (correction_) {
        // A correction grants no principal, interest or penalty discount.
        for (QLineEdit* e : {jml_setor_disc_pokok, jml_setor_disc_bunga, jml_setor_disc_denda}) {
            e->setReadOnly(false);
            e->setEnabled(false);
        }
    } else {
        // Discounts are granted through the waiver module while it is on.
        const bool waive = settingYes(QStringLiteral("MODUL_WAIVE"), "YA");
        // With the waiver module on, the four discounts can be neither typed nor focused; with it
        // off, the teller enters them here.
        for (QLineEdit* e : {jml_setor_disc_pokok, jml_setor_disc_bunga, jml_setor_disc_denda, jml_setor_disc_angsuran}) {
            e->setReadOnly(waive);
            e->setEnabled(!waive);
        }
    }
    setTag(0);
}

void Tfr_TransaksiAngsuranKredit::FormActivate()
{
    Tfr_template::FormActivate();
    // Applies the current code again although nobody chose one, so that panels, transfer date and
    // receipt number agree with it.
    cb_kode_transaksiClick();
}

void Tfr_TransaksiAngsuranKredit::bt_resetClick()
{
    if (!resetConfirmed())
        return;
    // FormCreate fills the codes and empties the screen, which hides both panels; the code switch
    // afterwards shows the one the current code needs.
    FormCreate();
    cb_kode_transaksiClick();
}

void Tfr_TransaksiAngsuranKredit::proposeReceipt()
{
    // A payment saved, or on its way, keeps the receipt it was saved under
    // (the code switch runs again at every activation of the screen).
    if (!grp_rincian_transaksi->isEnabled())
        return;
    try {
        // Cash takes its number from the cash receipts, the other codes from a template whose
        // condition is limited to transaction code 300.
        no_kwitansi->setText(code() == rules::KodeTunai
                                 ? loan::ProposeCashReceipt(receipt_)
                                 : loan::ProposeTemplateReceipt(receipt_, QStringLiteral(" AND my_kode_trans = '300'")));
    } catch (const zdb::DbError& e) {
        // A failed proposal must not leave an earlier one behind, so the stored receipt is emptied
        // as well.
        receipt_.clear();
        ShowMsg(2, e.message());
    }
}

// Fits the screen to the chosen code: which panel shows, which account fields may hold a value,
// whether the transfer date is open and which receipt number is proposed. It also runs without a
// choice, at activation and after a reset or load, so it has to give the same result when
// repeated.
void Tfr_TransaksiAngsuranKredit::cb_kode_transaksiClick()
{
    const QString c = code();
    const bool loaded = loan_.found;
    if (c == rules::KodeTabungan) {
        grp_rek_tujuan->setEnabled(true);
        grp_rek_coa->setEnabled(false);
        no_rek_coa->clear();
        nm_rek_coa->clear();
        if (loaded) {
            // Starts from the savings account linked to the loan. Setting the text in code does
            // not count as leaving the field, so the exit handler is called by hand.
            no_rek_sumber_tujuan->setText(loan_.norek_tabungan);
            no_rek_sumber_tujuanExit();
        }
        setPanels(kHeightTransfer);
    } else {
        // The fields of a panel that is not in use are emptied, so that no account from a previous
        // choice stays behind under another code.
        grp_rek_tujuan->setEnabled(false);
        no_rek_sumber_tujuan->clear();
        nm_rek_sumber_tujuan->clear();
        setAmount(jml_saldo_simpanan, Amount());
        grp_rek_coa->setEnabled(c == rules::KodeCoa);
        if (c != rules::KodeCoa) {
            no_rek_coa->clear();
            nm_rek_coa->clear();
        }
        setPanels(c == rules::KodeCoa ? kHeightTransfer : kHeightCash);
    }
    // A cash payment has no separate transfer date. For the other codes the field opens, starting
    // from the transaction date.
    tgl_transfer->setEnabled(c != rules::KodeTunai);
    tgl_transfer->setDate(tgl_transaksi->date());
    if (c == rules::KodeTunai || settingYes(QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), ""))
        proposeReceipt();
    // Rebuilt from the current number and account, for instance "Angsuran ke 3, No Rek: " followed
    // by the account and the customer's name.
    if (loaded)
        keterangan->setText(QStringLiteral("Angsuran ke ") + QString::number(angsuran_ke->value()) + QStringLiteral(", No Rek: ")
                            + no_rekening->text().trimmed() + QStringLiteral(", ") + nm_nasabah->text());
    if (!creating_)
        setTag(1);
}

// Lists the money fields that resetScreen sets to zero, the savings balance included. A new amount
// field belongs here, or it is left as empty text after a reset.
QList<QLineEdit*> Tfr_TransaksiAngsuranKredit::amountFields() const
{
    return {jml_pinjaman,          jml_sisa_pinjaman,       jml_tunggakan_pokok,     jml_tunggakan_bunga,
            jml_tunggakan_denda,   jml_tunggakan_adm,       jml_tagihan_pokok,       jml_tagihan_bunga,
            jml_tagihan_denda,     jml_tagihan_adm,         jml_pelunasan_pokok,     jml_pelunasan_bunga,
            jml_pelunasan_denda,   jml_pelunasan_adm,       jml_setoran_all,         jml_setelah_transaksi,
            jml_setor_pokok,       jml_setor_bunga,         jml_setor_denda,         jml_setor_adm,
            jml_setor_tab,         jml_setor_biaya_tagih,   jml_setor_disc_denda,    jml_setor_disc_angsuran,
            jml_setor_disc_pokok,  jml_setor_disc_bunga,    jml_saldo_simpanan};
}

// ---------------------------------------------------------------- the loan

void Tfr_TransaksiAngsuranKredit::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    try {
        // An emptied account field clears the screen, but only if a loan was loaded. Passing
        // through the empty field on a fresh screen changes nothing.
        if (account.isEmpty()) {
            if (loan_.found) {
                resetScreen();
                cb_kode_transaksiClick();
            }
            return;
        }
        // Read into a local variable: loan_ and the figures change in showLoan, after the checks
        // below have passed.
        const loan::PaymentLoan l = loan::ReadPaymentLoan(account);
        // Shows the reason and puts the cursor back into the account field, unless the screen is
        // not visible, when taking the focus makes no sense.
        auto refuse = [this](const QString& text) {
            ShowMsg(2, text);
            if (isVisible())
                no_rekening->setFocus();
        };
        if (!l.found)
            return refuse(QStringLiteral("No Rekening tersebut tidak ada"));
        // The checks run in a fixed order and the first that fails gives the message, so a loan
        // that is both unverified and written off is reported as unverified.
        if (l.verifikasi != u"1")
            return refuse(QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        if (l.debius != u"0")
            return refuse(QStringLiteral("Nomor Rekening tersebut sudah di WO/Hapus Buku...!"));
        if (l.ayda != u"0")
            return refuse(QStringLiteral("Nomor Rekening tersebut sudah di AYDA...!"));
        if (l.hapus_tagih != u"0")
            return refuse(QStringLiteral("Nomor Rekening tersebut sudah di Hapus Tagih...!"));
        // Compares branches and not offices: a loan of another office in the teller's own branch
        // passes without a question. For another branch the teller must agree, and a refusal
        // leaves the screen as it was.
        const QString branch = GetBranchOfOffice(l.kode_kantor);
        if (branch != GetBranchOfOffice(LoginKodeKantor)
            && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"))) {
            if (isVisible())
                no_rekening->setFocus();
            return;
        }
        sameDayWarning();
        showLoan(l, false);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Lets the user choose a loan in a modal list narrowed by the given condition, and returns its
// account number. A cancelled choice, a failed query and a refused loan all come back as no value,
// the latter two after a message, so callers simply stop.
std::optional<QString> PickPayableLoan(QWidget* owner, const QString& where2)
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(owner);
    // The condition goes into the list's statement as it is and has to be set before the query is
    // opened. It must begin with AND, as bt_search_rekClick's does.
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), where2);
    picker->chk_filter->setChecked(true);
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return std::nullopt;
    }
    // The tag is cleared first and checked after the dialog: 2 means a row was chosen, and
    // anything else counts as cancelled.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return std::nullopt;
    // The condition is the caller's and need not exclude such loans, so verification and write-off
    // are tested on the chosen row as well.
    if (picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return std::nullopt;
    }
    if (picker->MyQKredit.text(QStringLiteral("debius")).trimmed() != u"0") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah di write off...!"));
        return std::nullopt;
    }
    return picker->MyQKredit.text(QStringLiteral("no_rekening"));
}

void Tfr_TransaksiAngsuranKredit::bt_search_rekClick()
{
    // Offers verified loans that are not written off, foreclosed or waived from collection and
    // that still have principal outstanding.
    const auto account = PickPayableLoan(this, QStringLiteral(" AND verifikasi=\"1\"  AND debius=\"0\"  AND ayda=\"0\"  AND "
                                                              "hapus_tagih=\"0\"  AND pokok_saldo_akhir > 0"));
    if (!account)
        return;
    try {
        // The loan is read again by its account number, so showLoan gets the same data as for a
        // typed account and not the columns of the list.
        showLoan(loan::ReadPaymentLoan(*account), true);
        if (loan_.found)
            sameDayWarning();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Puts a loan that passed the checks on the screen, in the order facts, figures, instalment number
// and buttons. The parameter is a reference and must not be loan_ itself, because the reset below
// empties that member before it is assigned.
void Tfr_TransaksiAngsuranKredit::showLoan(const loan::PaymentLoan& l, bool fromPicker)
{
    resetScreen();
    if (no_kwitansi->isEnabled() && isVisible())
        no_kwitansi->setFocus();
    // Assigned after the reset, which would otherwise wipe it again.
    loan_ = l;
    loanBranch_ = GetBranchOfOffice(l.kode_kantor);
    userBranch_ = GetBranchOfOffice(LoginKodeKantor);
    showLoanFacts(l);
    if (fromPicker)
        nm_group3->setText(GetParam(QStringLiteral("KODE_GROUP3_COUNTER"), QStringLiteral("15")) + QStringLiteral(" - COUNTER"));
    // A customer with an unverified data change stops the loading here. The facts are shown, but
    // the figures are not worked out and the payoff, penalty, history and schedule buttons stay
    // disabled.
    if (fromPicker
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_update WHERE verifikasi=0 AND nasabah_id=%2")
                           .arg(DbName, QuotedStr(l.nasabah_id)))
               != u"0") {
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
        return;
    }
    if (code() == rules::KodeTabungan) {
        no_rek_sumber_tujuan->setText(l.norek_tabungan);
        no_rek_sumber_tujuanExit();
    }
    setHints();
    if (fromPicker)
        jml_setor_disc_angsuran->setToolTip(
            QStringLiteral("Kode Perkiraan : ")
            + GetParam(QStringLiteral("KODE_PERK_BIAYA_POTONGAN_ANGSURAN"), QStringLiteral("5019909")) + QStringLiteral(" - ")
            + AccountName(GetParam(QStringLiteral("KODE_PERK_BIAYA_POTONGAN_ANGSURAN"), QStringLiteral("5019909"))));
    // Loans realised on or after this date get no instalment discount; an earlier loan keeps it.
    // If the parameter does not hold a valid date, no loan is excluded.
    const QDate noDiscountFrom =
        StrToDate(GetParam(QStringLiteral("TGL_DISABLE_DISC_ANGSURAN"), QStringLiteral("04/01/2015")));
    // Combined with the present state, so the date can take the field away but never open one that
    // resetScreen closed for the waiver module.
    jml_setor_disc_angsuran->setEnabled(jml_setor_disc_angsuran->isEnabled()
                                        && !(noDiscountFrom.isValid() && l.tgl_realisasi >= noDiscountFrom));
    showFigures();
    tgl_transaksi->setDate(SystemDate);
    // The range comes before the value, since a spin box cuts a value to its range: with 120
    // instalments, number 75 would become 60 under the starting range. A negative count is treated
    // as zero.
    angsuran_ke->setRange(0, std::max(0, int(l.jml_angsuran)));
    // The database function names the next instalment as of the system date; its answer replaces
    // the number that the split in showFigures may have set.
    angsuran_ke->setValue(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3) AS hasil")
                                          .arg(DbName, QuotedStr(l.no_rekening), SqlDate(SystemDate)))
                              .toInt());
    keterangan->setText(QStringLiteral("Angsuran Ke ") + QString::number(angsuran_ke->value()) + QStringLiteral(", No Rek: ")
                        + l.no_rekening + QStringLiteral(", ") + l.nama_nasabah);
    setTag(1);
    MarkFieldsFilled();
    for (QPushButton* b : {bt_get_denda, bt_get_penalty, bt_get_pelunasan, bt_riwayat, bt_jadwal})
        b->setEnabled(true);
    checkHours();
    // The reset at the start hid both panels, so the current code is applied again, now with the
    // loan's own savings account and description.
    cb_kode_transaksiClick();
    loanShown();
}

// Reads the GL accounts that belong to the loan's integration code and attaches each to its amount
// field. The pairs are not obvious from the names: the field jml_setor_adm takes the penalty
// account and jml_setor_biaya_tagih the account adm_lainnya1.
void Tfr_TransaksiAngsuranKredit::setHints()
{
    const rules::PaymentAccounts a = loan::ReadPaymentAccounts(loan_.kode_integrasi, QString(), KodePerkKas);
    const auto hint = &LoanTellerForm::hintAccount;
    hint(jml_setor_pokok, a.kredit);
    hint(jml_setor_bunga, a.bunga);
    hint(jml_setor_denda, a.denda);
    hint(jml_setor_adm, a.pinalty);
    hint(jml_setor_tab, a.tawab);
    hint(jml_setor_biaya_tagih, a.adm_lainnya1);
    hint(jml_setor_disc_denda, a.disc_denda);
}

// Works out arrears and bill as of the transaction date, shows them, and proposes a payment.
// Nothing is stored as a payment; the proposal merely fills the input fields.
void Tfr_TransaksiAngsuranKredit::showFigures()
{
    // Kept in a member because the payoff calculation starts from the same figures later.
    bills_ = rules::ComputeArrearsAndBill(loan::ReadBillsAndPayments(loan_.no_rekening), tgl_transaksi->date(),
                                          loan_.tgl_realisasi);
    grp_tunggakan->setTitle(bills_.tunggakanCaption);
    grp_tagihan->setTitle(bills_.tagihanCaption);
    setAmount(jml_tunggakan_pokok, bills_.tunggakan.pokok);
    setAmount(jml_tunggakan_bunga, bills_.tunggakan.bunga);
    setAmount(jml_tunggakan_denda, bills_.tunggakan.denda);
    setAmount(jml_tunggakan_adm, bills_.tunggakan.adm);
    setAmount(jml_tagihan_pokok, bills_.tagihan.pokok);
    setAmount(jml_tagihan_bunga, bills_.tagihan.bunga);
    setAmount(jml_tagihan_denda, bills_.tagihan.denda);
    setAmount(jml_tagihan_adm, bills_.tagihan.adm);
    // The proposal: the arrears split over the open schedule, then what
    // that took plus the current bill split again, no further than the
    // bills that the save takes without an authoriser (those up to the end
    // of the month; credit lines and programme loans are not held to it).
    setAmount(jml_setoran_all, bills_.tunggakan.total() + bills_.tagihan.total());
    // Without a loan, or with the total field disabled, the figures are shown but the parts stay
    // untouched.
    if (!splitAllowed())
        return;
    try {
        // Refreshed before the open lines are read, so the proposal is based on what is still
        // unpaid at the transaction date.
        loan::RefreshSchedule(loan_.no_rekening, tgl_transaksi->date());
        // An empty date stands for no limit. For a system date of 10 March the limit is 31 March,
        // so a bill of April is not proposed.
        const QDate dueBy = heldToTheMonthsBills() ? rules::MonthEnd(SystemDate) : QDate();
        showSplit(rules::ProposedPayment(loan::ReadOpenScheduleLines(loan_.no_rekening), bills_, dueBy));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- amounts

bool Tfr_TransaksiAngsuranKredit::splitAllowed() const
{
    // Keeps the parts of a payment from being rewritten while the payment box is disabled, even if
    // the total field still reports being left.
    return loan_.found && jml_setoran_all->isEnabled() && grp_setoran->isEnabled();
}

// Writes a split into the part fields. A split consists of principal and interest, so fees,
// penalty and the listed discounts are set to zero first; otherwise amounts entered for an earlier
// total would be counted on top.
void Tfr_TransaksiAngsuranKredit::showSplit(const rules::SplitResult& split)
{
    for (QLineEdit* e : {jml_setor_tab, jml_setor_biaya_tagih, jml_setor_disc_denda, jml_setor_disc_angsuran, jml_setor_pokok,
                         jml_setor_bunga, jml_setor_denda, jml_setor_adm})
        setAmount(e, Amount());
    setAmount(jml_setor_pokok, split.pokok);
    setAmount(jml_setor_bunga, split.bunga);
    // When the split gives no instalment number, the one already shown stays.
    if (split.angsuran_ke)
        angsuran_ke->setValue(*split.angsuran_ke);
    // Brings the total back in line with the parts. If the split can place 450,000 of a typed
    // 500,000, the total follows the parts and does not keep the typed amount.
    recomputeTotal();
}

// Splits the amount typed as the total over the open schedule lines. It replaces the parts entered
// before, so fees and penalty are to be added after the total, not before it.
void Tfr_TransaksiAngsuranKredit::jml_setoran_allExit()
{
    if (!splitAllowed())
        return;
    try {
        // The schedule as the payments stand now: the split must not take
        // what another teller has just paid.
        loan::RefreshSchedule(loan_.no_rekening, tgl_transaksi->date());
        showSplit(rules::SplitPayment(loan::ReadOpenScheduleLines(loan_.no_rekening), amountOf(jml_setoran_all)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Goes from the parts to the total, the reverse of showSplit, and also limits the penalty
// discount. The fields are written in code, which does not count as leaving them, so setting the
// total here does not start a new split.
void Tfr_TransaksiAngsuranKredit::recomputeTotal()
{
    const rules::PaymentParts p = parts();
    const Amount capped = rules::CappedPenaltyDiscount(p);
    if (capped != p.disc_denda)
        setAmount(jml_setor_disc_denda, capped);
    setAmount(jml_setoran_all, rules::PaymentTotal(p));
    // Principal alone lowers the debt: with 10,000,000 outstanding and 750,000 principal in a
    // payment of 900,000, the field shows 9,250,000.
    setAmount(jml_setelah_transaksi, amountOf(jml_sisa_pinjaman) - p.pokok);
}

void Tfr_TransaksiAngsuranKredit::jml_setor_dendaExit() { recomputeTotal(); }

// Fills the payment with what settles the loan on the transaction date. The outstanding principal,
// the bills in bills_, the current penalty and the payoff charge go through PayoffFigures, and the
// result is written to both the information box and the payment parts.
void Tfr_TransaksiAngsuranKredit::bt_get_pelunasanClick()
{
    if (!loan_.found)
        return;
    try {
        // The refresh also returns the penalty as of the transaction date, so no separate
        // calculation is needed.
        const Amount denda = loan::RefreshSchedule(loan_.no_rekening, tgl_transaksi->date());
        setAmount(jml_setor_denda, denda);
        const bool waive = settingYes(QStringLiteral("MODUL_WAIVE"), "YA");
        // With the waiver module on, the teller cannot lower the penalty by hand. resetScreen
        // lifts this lock for the next loan.
        jml_setor_denda->setReadOnly(waive);
        jml_setor_denda->setEnabled(!waive);
        const Amount sisa = amountOf(jml_sisa_pinjaman);
        const Amount penalty = rules::PayoffPenalty(GetParam(QStringLiteral("KRE_DENDA_PELUNASAN"), QStringLiteral("5")), sisa);
        const rules::FourFigures f = rules::PayoffFigures(sisa, bills_, denda, penalty);
        setAmount(jml_pelunasan_pokok, f.pokok);
        // A payoff covers the whole remaining principal, so this figure is closed to editing until
        // the screen is reset.
        jml_pelunasan_pokok->setReadOnly(true);
        setAmount(jml_pelunasan_bunga, f.bunga);
        setAmount(jml_pelunasan_denda, f.denda);
        setAmount(jml_pelunasan_adm, f.adm);
        setAmount(jml_setor_pokok, f.pokok);
        setAmount(jml_setor_bunga, f.bunga);
        setAmount(jml_setor_denda, f.denda);
        setAmount(jml_setor_adm, f.adm);
        // Parts the payoff does not set, such as the collection fee, keep their amounts and are
        // still considered in the total.
        recomputeTotal();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranKredit::bt_get_dendaClick()
{
    if (!loan_.found)
        return;
    try {
        const Amount denda = loan::RefreshSchedule(loan_.no_rekening, tgl_transaksi->date());
        // Replaces the old penalty within the total instead of adding to it: 500,000 with a
        // penalty of 10,000 becomes 505,000 when the new penalty is 15,000. It must run before the
        // field is overwritten, because it reads the old value from there.
        setAmount(jml_setoran_all, amountOf(jml_setoran_all) + denda - amountOf(jml_setor_denda));
        setAmount(jml_setor_denda, denda);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranKredit::bt_get_penaltyClick()
{
    // Uses the same parameter and the same remaining principal as the payoff button, so both
    // arrive at the same charge.
    const Amount penalty = rules::PayoffPenalty(GetParam(QStringLiteral("KRE_DENDA_PELUNASAN"), QStringLiteral("5")),
                                                amountOf(jml_sisa_pinjaman));
    // Exchanges the old charge for the new one, as for the penalty: a total of 1,000,000 with no
    // charge yet becomes 1,050,000 for a charge of 50,000. The field itself is set afterwards,
    // since its old value is needed here.
    setAmount(jml_setoran_all, amountOf(jml_setoran_all) + penalty - amountOf(jml_setor_adm));
    setAmount(jml_setor_adm, penalty);
}

// ---------------------------------------------------------------- card, collector, accounts

// On a limit list of GL accounts, the instalment also wants a detail account.
void Tfr_TransaksiAngsuranKredit::no_rek_coaExit() { showGLAccount(true); }

void Tfr_TransaksiAngsuranKredit::bt_search_rek_coaClick()
{
    // Moves on to the save button once an account was picked; after a cancelled choice the focus
    // is left alone.
    if (loandesk::PickLoanGLAccount(this, no_rek_coa, nm_rek_coa) && isVisible())
        bt_save->setFocus();
}

void Tfr_TransaksiAngsuranKredit::bt_search_rek_sumber_tujuanClick()
{
    // The three fields are handed over together because account, name and balance describe the
    // same savings account and must change as one.
    PickPayingSavings(this, {no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan});
}

// ---------------------------------------------------------------- pickers of the loan

void Tfr_TransaksiAngsuranKredit::bt_jadwalClick()
{
    // The schedule is looked up by the account of the loaded loan, so without one there is nothing
    // to list.
    if (!loan_.found)
        return;
    auto picker = std::make_unique<Tfr_DaftarJadwalAngsuran>(this);
    if (!PrepareJadwalAngsuran(*picker, loan_.no_rekening, tgl_transaksi->date()))
        return;
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The number comes from the chosen row, while principal and interest come from the dialog's
    // own amount fields.
    angsuran_ke->setValue(picker->MyQJadwal.integer(QStringLiteral("angsuran_ke")));
    setAmount(jml_setor_pokok, savingsui::AmountOf(picker->jml_pokok));
    setAmount(jml_setor_bunga, savingsui::AmountOf(picker->jml_bunga));
    // Other parts already entered, such as penalty or fees, stay, so the total is worked out from
    // all parts and not from these two alone.
    recomputeTotal();
}

