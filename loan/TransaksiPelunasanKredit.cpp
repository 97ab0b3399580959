/*
 * Runs the teller's screen that pays a loan off in full, for running loans as well as written-off
 * and foreclosed ones. loadAccount checks the account, wipes the screen through FormCreate and
 * then fills in the facts, the quote and the codes that suit the loan's status. The code chosen
 * decides where the money comes from, and cb_kode_transaksiClick opens the matching panel: cash,
 * savings or ledger account. quote_ holds the components, waivers and totals behind the amount
 * fields, and a penalty typed by the teller is carried back into it. After a reset or a new list
 * of codes the code switch has to run again, because a reset opens the groups of all sources.
 */
#include "loan/LoanAccountGroup.h"
#include "loan/TransaksiPelunasanKredit.h"

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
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
#include "loan/DaftarRiwayatKredit.h"
#include "loan/LoanDeskSteps.h"
#include "loan/rules/InstalmentRules.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using rules::PayoffSource;
using savingsui::AmountEdit;
using savingsui::ShownEdit;

namespace {

const QString kPayoffForm = QStringLiteral("fr_TransaksiPelunasanKredit");
// The window grows by 52 pixels, from 590 to 642, when the savings or ledger panel is shown.
constexpr int kPayoffHeightCash = 590;
constexpr int kPayoffHeightTransfer = 642;

// The captions and the two name tables below share one index, the part number of the payoff rules.
// A part added there without an entry here would leave a null pointer at the end of the table.
const char* const kComponentCaptions[rules::PayoffPartCount] = {
    "Pokok", "Bunga", "Bunga Berjalan", "Pinalty", "Denda", "Tung. FAS", "Biaya Penanganan", "Biaya Penyimpanan", "Biaya Tagih"};
const char* const kComponentNames[rules::PayoffPartCount] = {
    "jml_pokok",          "jml_bunga",          "jml_bunga_berjalan",         "jml_pinalty",           "jml_denda",
    "jml_tunggakan_fas",  "jml_biaya_penanganan", "jml_biaya_penyimpanan",    "jml_biaya_tagih"};
const char* const kWaiverNames[rules::PayoffPartCount] = {
    "jml_disc_pokok",         "jml_disc_bunga",            "jml_disc_bunga_berjalan",     "jml_disc_pinalty",
    "jml_disc_denda",         "jml_disc_tunggakan_fas",    "jml_disc_biaya_penanganan",   "jml_disc_biaya_penyimpanan",
    "jml_disc_biaya_tagih"};

// Just the exact text "YA" counts as yes; another spelling or case reads as no. The default is per
// call, so each setting says for itself what a missing parameter means.
bool payoffSettingYes(const QString& key, const char* defaultValue)
{
    return GetParam(key, QString::fromLatin1(defaultValue)) == QStringLiteral("YA");
}

QLabel* payoffCaption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

}  // namespace

// The shared make... helpers create the controls and this constructor places them, so a helper has
// to run before the layout that uses its fields.
Tfr_TransaksiPelunasanKredit::Tfr_TransaksiPelunasanKredit(QWidget* parent) : LoanTellerForm(parent, kPayoffForm)
{
    setObjectName(kPayoffForm);
    setWindowTitle(QStringLiteral("Transaksi Pelunasan Kredit"));

    makeCodeGroup();

    makeAccountFields();
    QWidget* a = grp_data_rekening;
    // Laid out wider than the instalment's: the payoff screen is 1,100 pixels wide.
    auto* account = new QGridLayout(a);
    account->addWidget(payoffCaption(a, QStringLiteral("No. Rekening")), 0, 0);
    account->addWidget(savingsui::Row(a, {{no_rekening, 1}, {bt_search_rek, 0}}), 0, 1);
    account->addWidget(payoffCaption(a, QStringLiteral("Produk")), 0, 2);
    account->addWidget(nm_produk, 0, 3);
    account->addWidget(payoffCaption(a, QStringLiteral("Nasabah")), 0, 4);
    account->addWidget(savingsui::Row(a, {{nasabah_id, 1}, {nm_nasabah, 3}}), 0, 5);
    account->addWidget(bt_foto_ttd, 0, 6);
    account->addWidget(payoffCaption(a, QStringLiteral("Alamat")), 1, 0);
    account->addWidget(alamat_nasabah, 1, 1, 1, 3);
    account->addWidget(Label1, 1, 4);
    account->addWidget(master_nm_group3, 1, 5, 1, 2);
    account->addWidget(payoffCaption(a, QStringLiteral("Plafond")), 2, 0);
    account->addWidget(jml_pinjaman, 2, 1);
    account->addWidget(payoffCaption(a, QStringLiteral("Jml Angsuran")), 2, 2);
    account->addWidget(jml_angsuran, 2, 3);
    account->addWidget(payoffCaption(a, QStringLiteral("Type Kredit")), 2, 4);
    account->addWidget(type_kredit, 2, 5, 1, 2);
    account->addWidget(payoffCaption(a, QStringLiteral("Tgl Realisasi")), 3, 0);
    account->addWidget(tgl_realisasi, 3, 1);
    account->addWidget(payoffCaption(a, QStringLiteral("Tgl Jt Tempo")), 3, 2);
    account->addWidget(tgl_jt_tempo, 3, 3);
    account->addWidget(payoffCaption(a, QStringLiteral("Sisa Pinjaman")), 3, 4);
    account->addWidget(jml_sisa_pinjaman, 3, 5, 1, 2);
    account->setColumnStretch(1, 1);
    account->setColumnStretch(3, 1);
    account->setColumnStretch(5, 2);

    grp_info_pelunasan = new QGroupBox(QStringLiteral("Info Pelunasan"), this);
    grp_info_pelunasan->setObjectName(QStringLiteral("grp_info_pelunasan"));
    jml_total_et = AmountEdit(grp_info_pelunasan, "jml_total_et", QStringLiteral("Total ET"));
    jml_total_et->setReadOnly(true);
    jml_total_waive = AmountEdit(grp_info_pelunasan, "jml_total_waive", QStringLiteral("Total Approval Waive"));
    jml_total_waive->setReadOnly(true);
    auto* info = new QGridLayout(grp_info_pelunasan);
    info->addWidget(payoffCaption(grp_info_pelunasan, QStringLiteral("Total ET")), 0, 0);
    info->addWidget(jml_total_et, 0, 1);
    info->addWidget(payoffCaption(grp_info_pelunasan, QStringLiteral("Total Approval Waive")), 1, 0);
    info->addWidget(jml_total_waive, 1, 1);

    grp_setoran = new QGroupBox(QStringLiteral("Jumlah Setoran"), this);
    grp_setoran->setObjectName(QStringLiteral("grp_setoran"));
    jml_setoran_all = AmountEdit(grp_setoran, "jml_setoran_all", QStringLiteral("Jml Setoran"));
    jml_setelah_transaksi = AmountEdit(grp_setoran, "jml_setelah_transaksi", QStringLiteral("Saldo Setelah Transaksi"));
    jml_setelah_transaksi->setReadOnly(true);
    auto* paid = new QGridLayout(grp_setoran);
    paid->addWidget(payoffCaption(grp_setoran, QStringLiteral("Jml Setoran")), 0, 0);
    paid->addWidget(jml_setoran_all, 0, 1);
    paid->addWidget(payoffCaption(grp_setoran, QStringLiteral("Saldo Setelah Transaksi")), 1, 0);
    paid->addWidget(jml_setelah_transaksi, 1, 1);

    grp_rincian_transaksi = new QGroupBox(QStringLiteral("Rincian Transaksi"), this);
    grp_rincian_transaksi->setObjectName(QStringLiteral("grp_rincian_transaksi"));
    QWidget* g = grp_rincian_transaksi;
    tgl_transaksi = savingsui::ShownDate(g, "tgl_transaksi");
    tgl_transfer = savingsui::ShownDate(g, "tgl_transfer");
    makeCollector(g);
    makeCardNumber(g);
    no_kwitansi = new QLineEdit(g);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setToolTip(QStringLiteral("No. Kwitansi"));
    no_kwitansi->setMaxLength(50);
    makeKolek(g);
    keterangan = ShownEdit(g, "keterangan", QStringLiteral("Keterangan"));
    auto* detail = new QGridLayout(g);
    // The nine components with their waivers in two columns beside the
    // payoff's facts: the screen fits a 768-pixel-high display.
    for (int i = 0; i < rules::PayoffPartCount; ++i) {
        jml_komponen[i] = AmountEdit(g, kComponentNames[i], QString::fromLatin1(kComponentCaptions[i]));
        // The penalty is the one component the teller may overtype; the others show the quote, and
        // the waivers are closed altogether.
        jml_komponen[i]->setReadOnly(i != rules::PartDenda);
        jml_disc[i] = AmountEdit(g, kWaiverNames[i], QStringLiteral("Disc ") + QString::fromLatin1(kComponentCaptions[i]));
        jml_disc[i]->setReadOnly(true);
        QLabel* label = payoffCaption(g, QString::fromLatin1(kComponentCaptions[i]));
        // Kept because loadAccount renames this caption for a written-off or foreclosed loan.
        if (i == rules::PartPokok)
            lbl_pokok = label;
        // Parts 0 to 4 fill the left block from column 0, parts 5 to 8 the right one from column
        // 4. Part 7 lands in row 2, with its caption in column 4 and its waiver in column 7.
        const int row = i % 5;
        const int column = i < 5 ? 0 : 4;
        detail->addWidget(label, row, column);
        detail->addWidget(jml_komponen[i], row, column + 1);
        detail->addWidget(payoffCaption(g, QStringLiteral("Disc")), row, column + 2);
        detail->addWidget(jml_disc[i], row, column + 3);
    }
    const std::pair<const char*, QWidget*> facts[] = {
        {"Tgl Trans", tgl_transaksi},
        {"Tgl Transfer", tgl_transfer},
        {"Kolektor", savingsui::Row(g, {{nm_group3, 1}, {bt_group3, 0}})},
        {"No. BSS", no_bss},
        {"No. Kwitansi", no_kwitansi},
        {"Kolektibilitas", cb_kolek}};
    int r = 0;
    for (const auto& [text, w] : facts) {
        detail->addWidget(payoffCaption(g, QString::fromLatin1(text)), r, 8);
        detail->addWidget(w, r++, 9);
    }
    // The six facts use rows 0 to 5 of columns 8 and 9. The remark takes row 5 up to column 7, so
    // it sits beside the last fact without overlapping it.
    detail->addWidget(payoffCaption(g, QStringLiteral("Keterangan")), 5, 0);
    detail->addWidget(keterangan, 5, 1, 1, 7);
    for (int c : {1, 3, 5, 7})
        detail->setColumnStretch(c, 1);
    detail->setColumnStretch(9, 2);

    lbl_saldo_simpanan = makeSavingsPanel();

    makeCoaPanel();

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_riwayat = ScreenButton(this, "bt_riwayat", QStringLiteral("Riwayat Kredit"));
    makePrintAndSaveButtons();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addWidget(bt_riwayat);
    buttons->addStretch(1);
    for (QPushButton* b : {bt_print_bsa, bt_validasi, bt_save, bt_cancel})
        buttons->addWidget(b);

    auto* figures = new QHBoxLayout;
    figures->addWidget(grp_jenis_transaksi, 1);
    figures->addWidget(grp_info_pelunasan, 1);
    figures->addWidget(grp_setoran, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_data_rekening);
    layout->addLayout(figures);
    layout->addWidget(grp_rincian_transaksi);
    layout->addWidget(panel_tabungan);
    layout->addWidget(panel_coa);
    layout->addStretch(1);
    layout->addLayout(buttons);
    tighten(layout);

    // activated fires for the user's choice and not for an index set by code, which is why the
    // code switch is called by hand after the list is refilled.
    connect(cb_kode_transaksi, &QComboBox::activated, this, &Tfr_TransaksiPelunasanKredit::cb_kode_transaksiClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_TransaksiPelunasanKredit::bt_search_rekClick);
    connect(jml_setoran_all, &QLineEdit::textChanged, this, &Tfr_TransaksiPelunasanKredit::jml_setoran_allChange);
    // The penalty is taken over on leaving the field, not at each keystroke, so a half-typed
    // figure does not move the total. The amount paid, connected above, updates the balance while
    // it is typed.
    OnExit(jml_komponen[rules::PartDenda], [this] { jml_dendaExit(); });
    connect(bt_search_rek_sumber_tujuan, &QToolButton::clicked, this,
            &Tfr_TransaksiPelunasanKredit::bt_search_rek_sumber_tujuanClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiPelunasanKredit::bt_search_rek_coaClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiPelunasanKredit::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiPelunasanKredit::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiPelunasanKredit::bt_validasiClick);
    connect(bt_print_bsa, &QPushButton::clicked, this, &Tfr_TransaksiPelunasanKredit::bt_print_bsaClick);
    connectSharedSteps();
    resize(1100, kPayoffHeightCash);
    FormCreate();
    // Up to here the code switch leaves Tag alone; from now on a run of it marks the screen as
    // changed.
    creating_ = false;
    // The teller starts with the account: the first field that would take
    // the focus by itself is the read-only "Plafond".
    no_rekening->setFocus();
    fr_TransaksiPelunasanKredit = this;
}

Tfr_TransaksiPelunasanKredit::~Tfr_TransaksiPelunasanKredit()
{
    // Another payoff screen opened since may own the pointer, and it keeps it.
    if (fr_TransaksiPelunasanKredit == this)
        fr_TransaksiPelunasanKredit = nullptr;
}

// ---------------------------------------------------------------- helpers

rules::PayoffAmounts Tfr_TransaksiPelunasanKredit::components() const
{
    // Read from the fields and not from quote_, so the result is what the teller sees, a typed
    // penalty included.
    rules::PayoffAmounts out{};
    for (int i = 0; i < rules::PayoffPartCount; ++i)
        out[size_t(i)] = amountOf(jml_komponen[i]);
    return out;
}

rules::PayoffAmounts Tfr_TransaksiPelunasanKredit::waivers() const
{
    rules::PayoffAmounts out{};
    for (int i = 0; i < rules::PayoffPartCount; ++i)
        out[size_t(i)] = amountOf(jml_disc[i]);
    return out;
}

// The parts of the screen that are opened and closed together. The buttons are not among them and
// are switched one by one.
QList<QWidget*> Tfr_TransaksiPelunasanKredit::groups() const
{
    return {grp_jenis_transaksi, grp_data_rekening, grp_info_pelunasan, grp_setoran, grp_rincian_transaksi, grp_rek_tujuan, grp_rek_coa};
}

void Tfr_TransaksiPelunasanKredit::setGroupsEnabled(bool enabled)
{
    // Opening puts both source groups, savings and ledger, in use at once; cb_kode_transaksiClick
    // afterwards closes those the code does not need.
    for (QWidget* w : groups())
        w->setEnabled(enabled);
}

// ---------------------------------------------------------------- opening, reset and codes

void Tfr_TransaksiPelunasanKredit::FormCreate()
{
    Tfr_template::FormCreate();
    // Without a connection neither codes nor settings can be read, so the screen is left as it
    // stands.
    if (!MainConnectionUp())
        return;
    try {
        // Taken before the list is rebuilt. If no code was chosen yet, 300 is selected, or the
        // first entry when 300 is missing: findData then gives -1 and max turns it into 0.
        const QString selected = code();
        fillCodes(rules::PayoffCodes(rules::PayoffState::Other), QString());
        if (selected.isEmpty())
            cb_kode_transaksi->setCurrentIndex(std::max(0, cb_kode_transaksi->findData(QStringLiteral("300"))));
        resetScreen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPelunasanKredit::resetScreen()
{
    setGroupsEnabled(true);
    // Closed until a loan is loaded, since they act on one.
    for (QPushButton* b : {bt_riwayat, bt_validasi, bt_save, bt_print_bsa})
        b->setEnabled(false);
    Label1->setText(GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP3"), QStringLiteral("Kre Kode Group 3")));
    modulBss_ = payoffSettingYes(QStringLiteral("MODUL_BSS"), "YA");
    // With the BSS module on, which is also the default, the collector cannot be picked by hand.
    bt_group3->setEnabled(!modulBss_);
    panel_tabungan->hide();
    panel_coa->hide();
    resize(width(), kPayoffHeightCash);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != no_kwitansi)
            e->clear();
    // Amounts go back to a written zero after the clearing above. The empty text in between is
    // passed over by jml_setoran_allChange.
    for (QLineEdit* e : {jml_pinjaman, jml_sisa_pinjaman, jml_total_et, jml_total_waive, jml_setoran_all, jml_setelah_transaksi,
                         jml_saldo_simpanan})
        setAmount(e, Amount());
    for (int i = 0; i < rules::PayoffPartCount; ++i) {
        setAmount(jml_komponen[i], Amount());
        setAmount(jml_disc[i], Amount());
    }
    for (QDateEdit* d : {tgl_realisasi, tgl_jt_tempo, tgl_transaksi, tgl_transfer})
        d->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    tgl_transfer->setEnabled(false);
    cb_kolek->setCurrentIndex(0);
    lbl_pokok->setText(QStringLiteral("Pokok"));
    nm_group3->setText(GetParam(QStringLiteral("KODE_GROUP3_COUNTER"), QStringLiteral("11")) + QStringLiteral(" - COUNTER"));
    setTag(nm_group3, 0);
    cardNumber_.clear();
    // The penalty field is opened again for the next loan, whatever state the last one left it in.
    jml_komponen[rules::PartDenda]->setReadOnly(false);
    jml_komponen[rules::PartDenda]->setEnabled(true);
    // Loan and quote go together. With loan_.found false, entering the same account number again
    // loads it instead of being taken as unchanged.
    loan_ = loan::PaymentLoan{};
    quote_ = rules::PayoffQuote{};
    no_kwitansi->clear();
    // This proposal looks at rows of code 300 alone, while the code switch asks for the same
    // receipt without that filter.
    if (code() == u"300" && payoffSettingYes(QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), ""))
        proposeReceipt(true);
    showSavingsBalance(lbl_saldo_simpanan);
    // Set at the end, so the screen counts as untouched whatever the steps above did to the
    // fields.
    setTag(0);
}

void Tfr_TransaksiPelunasanKredit::FormActivate()
{
    Tfr_template::FormActivate();
    // Repeated at each activation, so the panels, the window's height and the transfer date match
    // the selected code when the teller comes back.
    cb_kode_transaksiClick();
}

void Tfr_TransaksiPelunasanKredit::bt_resetClick()
{
    if (!resetConfirmed())
        return;
    FormCreate();
    // Needed after the reset, which hides both panels and opens both source groups whatever the
    // code is.
    cb_kode_transaksiClick();
    no_rekening->setFocus();
}

void Tfr_TransaksiPelunasanKredit::proposeReceipt(bool payoffRowsOnly)
{
    try {
        no_kwitansi->setText(
            loan::ProposeTemplateReceipt(receipt_, payoffRowsOnly ? QStringLiteral(" AND my_kode_trans = '300'") : QString()));
    } catch (const zdb::DbError& e) {
        // The old proposal is dropped on an error, so the next attempt does not build on a number
        // that was not confirmed.
        receipt_.clear();
        ShowMsg(2, e.message());
    }
}

// Apart from the instalment's: the payoff's codes also pay written-off and foreclosed loans (PayoffSourceOf).
void Tfr_TransaksiPelunasanKredit::cb_kode_transaksiClick()
{
    const QString c = code();
    const PayoffSource source = rules::PayoffSourceOf(c);
    const bool loaded = loan_.found;
    grp_rek_tujuan->setEnabled(source == PayoffSource::Savings);
    grp_rek_coa->setEnabled(source == PayoffSource::Gl);
    // Accounts of a source no longer chosen are emptied, so that a savings account picked earlier
    // does not travel with a cash payoff. The ledger account below is treated alike.
    if (source != PayoffSource::Savings) {
        no_rek_sumber_tujuan->clear();
        nm_rek_sumber_tujuan->clear();
        setAmount(jml_saldo_simpanan, Amount());
    }
    if (source != PayoffSource::Gl) {
        no_rek_coa->clear();
        nm_rek_coa->clear();
    }
    panel_tabungan->setVisible(source == PayoffSource::Savings);
    panel_coa->setVisible(source == PayoffSource::Gl);
    resize(width(), source == PayoffSource::Cash ? kPayoffHeightCash : kPayoffHeightTransfer);
    // Cash has no separate transfer day, so its date stays closed; the other sources start from
    // the transaction date and may change it.
    tgl_transfer->setEnabled(source != PayoffSource::Cash);
    tgl_transfer->setDate(tgl_transaksi->date());
    if (source == PayoffSource::Savings && loaded) {
        // Proposes the loan's linked savings account, then runs the exit step by hand as if the
        // teller had typed it.
        no_rek_sumber_tujuan->setText(loan_.norek_tabungan);
        no_rek_sumber_tujuanExit();
    }
    // A payoff saved, or on its way, keeps the receipt it was saved under
    // (the code switch runs again at every activation of the screen).
    if (source == PayoffSource::Cash && MainConnectionUp() && grp_rincian_transaksi->isEnabled()) {
        try {
            no_kwitansi->setText(loan::ProposeCashReceipt(receipt_));
        } catch (const zdb::DbError& e) {
            receipt_.clear();
            ShowMsg(2, e.message());
        }
        // With the special receipt switched on, its number replaces the cash proposal made just
        // above.
        if (payoffSettingYes(QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), ""))
            proposeReceipt(false);
    }
    // The remark is built again at each run from the code, the customer's name and the account;
    // without an account or a code the present text stays.
    if (!no_rekening->text().trimmed().isEmpty() && !c.isEmpty())
        keterangan->setText(rules::PayoffRemark(c, nm_nasabah->text(), no_rekening->text().trimmed()));
    if (!creating_)
        setTag(1);
}

// ---------------------------------------------------------------- the loan

void Tfr_TransaksiPelunasanKredit::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    try {
        if (account.isEmpty()) {
            // Emptying the account drops the loaded loan and everything shown for it; with no loan
            // loaded there is nothing to undo.
            if (loan_.found) {
                FormCreate();
                cb_kode_transaksiClick();
            }
            return;
        }
        // Passing through the field with the same account keeps the quote and the penalty already
        // typed.
        if (loan_.found && loan_.no_rekening.trimmed() == account)
            return;
        loadAccount(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPelunasanKredit::bt_search_rekClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    // Limits the list to verified loans. loadAccount checks this again, since a typed account does
    // not come through the list.
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" AND verifikasi=\"1\" "));
    picker->chk_filter->setChecked(true);
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    // Set to 0 first, so that a 2 found afterwards can just mean a choice made in this run;
    // closing the list without one changes nothing.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The account is copied out before the picker, which owns the query, is destroyed in the next
    // step.
    const QString account = picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed();
    picker.reset();
    try {
        loadAccount(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Apart from the instalment's: a written-off or foreclosed loan loads here, with its notice.
bool Tfr_TransaksiPelunasanKredit::loadAccount(const QString& account)
{
    // A typed and a picked account pass the same checks: whatever way the
    // teller chose, a claim cancelled, a loan of another branch or a
    // customer whose change is pending is caught.
    const loan::PaymentLoan l = loan::ReadPaymentLoan(account);
    // Common end of the checks that turn an account away: message, focus back on the field and
    // false. These run before FormCreate wipes the screen, so loan_ and quote_ are untouched by a
    // refusal.
    auto refuse = [this](const QString& text) {
        ShowMsg(2, text);
        if (isVisible())
            no_rekening->setFocus();
        return false;
    };
    if (!l.found)
        return refuse(QStringLiteral("No Rekening tersebut tidak ada"));
    if (l.verifikasi != u"1")
        return refuse(QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
    QString principalLabel = QStringLiteral("Pokok");
    // Written off and foreclosed are notices, not refusals. If both flags are set both messages
    // appear, and the caption ends as "Pokok AYDA" because that test comes second.
    if (l.debius != u"0") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah di WO/Hapus Buku...!"));
        principalLabel = QStringLiteral("Pokok WO");
    }
    if (l.ayda != u"0") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah di AYDA...!"));
        principalLabel = QStringLiteral("Pokok AYDA");
    }
    if (l.hapus_tagih != u"0")
        return refuse(QStringLiteral("Nomor Rekening tersebut sudah di Hapus Tagih...!"));
    const QString loanBranch = GetBranchOfOffice(l.kode_kantor);
    const QString userBranch = GetBranchOfOffice(LoginKodeKantor);
    // The question comes up just for a loan of another branch, and answering yes lets the teller
    // go on. Offices are compared by their branch, so two offices of one branch count as the same.
    if (loanBranch != userBranch && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"))) {
        if (isVisible())
            no_rekening->setFocus();
        return false;
    }
    // Counts the customer's changes that still wait for verification; one is enough to turn the
    // account away.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.nasabah_update WHERE verifikasi=0 AND nasabah_id=%2")
                        .arg(DbName, QuotedStr(l.nasabah_id)))
        != u"0")
        return refuse(QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
    no_rekening->setText(l.no_rekening);
    sameDayWarning();

    // Clears the line edits and blanks loan_ and quote_, so whatever belongs to the new loan is
    // set after it. l is a local copy and survives.
    FormCreate();
    if (no_kwitansi->isEnabled() && isVisible())
        no_kwitansi->setFocus();
    loan_ = l;
    loanBranch_ = loanBranch;
    userBranch_ = userBranch;
    lbl_pokok->setText(principalLabel);
    showLoanFacts(l);
    setHints();
    tgl_transaksi->setDate(SystemDate);
    tgl_transfer->setDate(SystemDate);
    // Comes before the codes, because the list offered depends on the status the quote brings
    // back.
    showQuote();
    fillCodes(rules::PayoffCodes(rules::PayoffStateOf(quote_.status_kredit)), QString());
    // These two codes pay from savings, so the loan's linked account is filled in at once.
    if (code() == u"310" || code() == u"910") {
        no_rek_sumber_tujuan->setText(l.norek_tabungan);
        no_rek_sumber_tujuanExit();
    }
    bt_riwayat->setEnabled(true);
    setTag(1);
    MarkFieldsFilled();
    // Runs after the reset, which had closed the buttons, and with the transaction date already
    // set.
    checkHours();
    // Refilling the list does not fire activated, so panels, receipt and remark are matched to the
    // current code here.
    cb_kode_transaksiClick();
    return true;
}

void Tfr_TransaksiPelunasanKredit::showQuote()
{
    // The quote's source depends on the waiver setting and on the loan's integration code,
    // compared with a configured one that defaults to 18.
    const QString schema = loan::PayoffSchema(payoffSettingYes(QStringLiteral("MODUL_WAIVE"), "TIDAK"), loan_.kode_integrasi,
                                              GetParam(QStringLiteral("KRE_KODE_INTEGRASI_NUKO"), QStringLiteral("18")));
    const auto quote = loan::ReadPayoffQuote(schema, loan_.no_rekening, tgl_transaksi->date());
    // When nothing comes back a blank quote is used, so figures of an earlier loan cannot remain
    // on screen.
    quote_ = quote ? *quote : rules::PayoffQuote{};
    for (int i = 0; i < rules::PayoffPartCount; ++i) {
        setAmount(jml_komponen[i], quote_.amount[size_t(i)]);
        setAmount(jml_disc[i], quote_.waive[size_t(i)]);
    }
    setAmount(jml_total_et, quote_.totalEt);
    setAmount(jml_total_waive, quote_.totalWaive);
    setAmount(jml_setoran_all, Amount());
    // Worked out directly, since the change signal of the amount paid stays silent when that field
    // already showed zero, even though both totals are new.
    setAmount(jml_setelah_transaksi, rules::BalanceAfter(quote_.totalEt, quote_.totalWaive, Amount()));
}

void Tfr_TransaksiPelunasanKredit::setHints()
{
    // The accounts are read for code 300 whichever code is selected, so the hints do not follow a
    // later change of code.
    const rules::PayoffAccounts a = loan::ReadPayoffAccounts({loan_.kode_integrasi, QStringLiteral("300"), QString(), QString(),
                                                              KodePerkKas, QString(), QString()});
    const auto hint = &LoanTellerForm::hintAccount;
    const auto accounts = rules::ComponentAccounts(a);
    for (int i = 0; i < rules::PayoffPartCount; ++i)
        hint(jml_komponen[i], accounts[size_t(i)]);
    // Among the waivers, the penalty's is the one that gets an account hint here.
    hint(jml_disc[rules::PartDenda], a.disc_denda);
}

// ---------------------------------------------------------------- amounts

void Tfr_TransaksiPelunasanKredit::jml_setoran_allChange()
{
    // An empty field is a reset or an edit in progress; the last balance stays until there is a
    // figure again.
    if (jml_setoran_all->text().isEmpty())
        return;
    setAmount(jml_setelah_transaksi, rules::BalanceAfter(amountOf(jml_total_et), amountOf(jml_total_waive), amountOf(jml_setoran_all)));
}

void Tfr_TransaksiPelunasanKredit::jml_dendaExit()
{
    // The late charges the teller overwrote are part of what is to be paid:
    // the total follows them, so that the balance after the payment and the
    // journal agree with the row.
    const Amount typed = amountOf(jml_komponen[rules::PartDenda]);
    const Amount before = quote_.amount[rules::PartDenda];
    if (typed == before)
        return;
    // The total moves by the difference, not by the typed figure: with a total of 1,000,000 and a
    // penalty of 50,000, typing 30,000 gives 980,000.
    quote_.totalEt += typed - before;
    // The typed penalty becomes the new base. Without this, leaving the field a second time would
    // take the same 20,000 off again.
    quote_.amount[rules::PartDenda] = typed;
    setAmount(jml_total_et, quote_.totalEt);
    jml_setoran_allChange();
}

// ---------------------------------------------------------------- card, collector, accounts

// The card goes with the running loan's payment ways; a written-off or
// foreclosed loan's payoff takes none.
bool Tfr_TransaksiPelunasanKredit::cardApplies(const QString& c) const { return c == u"300" || c == u"310" || c == u"320"; }

// The paying account's pickers mark the screen changed; the instalment's
// leave that to the fields typed after them.
void Tfr_TransaksiPelunasanKredit::bt_search_rek_sumber_tujuanClick()
{
    // Leaving the picker without a choice returns here, so neither Tag nor the focus moves.
    if (!PickPayingSavings(this, {no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan}))
        return;
    setTag(1);
    if (isVisible())
        bt_save->setFocus();
}

void Tfr_TransaksiPelunasanKredit::no_rek_coaExit() { showGLAccount(false); }

void Tfr_TransaksiPelunasanKredit::bt_search_rek_coaClick()
{
    // The ledger account follows the same course as the savings one: a choice marks the screen
    // changed and moves on to "Simpan".
    if (!loandesk::PickLoanGLAccount(this, no_rek_coa, nm_rek_coa))
        return;
    setTag(1);
    if (isVisible())
        bt_save->setFocus();
}

