/*
 * Extends a loan contract by a number of months and takes its provision and administration fees
 * from cash, a savings account or a ledger account. Loading a loan fills loan_ and the fields,
 * bt_reset_jadwalClick then computes the schedule into preview_, and bt_saveClick needs both
 * before it gathers the form into one ExtensionSave and runs its script. Changing the loan or the
 * term empties preview_, so the schedule has to be computed again before a save. The form's tag is
 * 1 while there are changes that closing would lose, and save_ remembers a save that is still
 * pending. The free functions at the top load a contract loan into whatever fields and loader the
 * caller hands them.
 */
#include "loan/EntryPerpanjanganPTAB.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/IdSupply.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/DaftarTabungan.h"
#include "loan/LoanAccountGroup.h"
#include "loan/LoanDeskSteps.h"
#include "loan/DisbursementStore.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "loan/rules/DisbursementRules.h"
#include "loan/rules/TerminalStates.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

const QString kExtensionCaption = QStringLiteral("Entry Perpanjangan Kredit");
// The two captions also carry state: coaSource() compares the text of lbl_rek with kLabelCoa to
// learn which kind of account is being entered. Text set on that label must therefore come from
// these constants.
const QString kLabelSavings = QStringLiteral("No Rekening Tabungan");
const QString kLabelCoa = QStringLiteral("Kode Perkiraan");

QLabel* extensionCaption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

// The result goes into an edit field that Amount::parse reads back for the schedule and the save,
// so it must stay a bare number, without a percent sign or unit.
QString rateText(Amount rate) { return rate.toSql(4); }

}  // namespace

// Reads the loan, asks for a refusal and only then touches the fields, so a refused loan leaves
// the previous texts on screen. It returns true once both the struct and the fields are filled. A
// database error is not caught here but passes to the caller, as ContractLoanTyped and
// ContractLoanPicked expect.
bool ShowContractLoan(const QString& account, loan::ContractLoan& loan, const ContractLoanFields& w)
{
    // Read into a local first: if the read throws, the caller's loan and fields are still as they
    // were.
    const loan::ContractLoan l = loan::ReadContractLoan(account);
    if (const auto refusal = loan::ContractLoanRefusal(l)) {
        ShowMsg(2, *refusal);
        // The caller's loan is emptied as well, because bt_saveClick tests loan_.found after a
        // load to decide whether to go on. Keeping the old loan here would let a save continue
        // with a loan other than the typed one.
        loan = {};
        if (w.no_rekening->isVisible())
            w.no_rekening->setFocus();
        return false;
    }
    loan = l;
    w.no_rekening->setText(l.no_rekening);
    w.nm_nasabah->setText(l.nama_nasabah);
    w.tgl1->setDate(l.tgl_realisasi);
    w.tgl2->setDate(l.tgl_jatuh_tempo);
    SetAmount(w.plafond, l.jml_pinjaman);
    w.jk_waktu->setText(QString::number(l.jml_angsuran));
    w.suku_bunga->setText(rateText(l.suku_bunga));
    w.tgl_transaksi->setDate(SystemDate);
    // The extension starts on the day the contract falls due. loadLoan() reads this date back for
    // the penalty and bt_saveClick uses it for the overlap check.
    w.tgl_mulai->setDate(l.tgl_jatuh_tempo);
    return true;
}

// The condition starts with AND because it continues the picker's own WHERE clause. It lists
// verified loans that still owe principal, and lets types 300 and 500 through even when their
// principal balance is zero. An empty result means nothing was picked.
std::optional<QString> PickContractLoan(QWidget* owner)
{
    return PickPayableLoan(owner, QStringLiteral(" AND verifikasi=\"1\" AND (pokok_saldo_akhir > 0 OR type_kredit IN (\"300\", \"500\"))"));
}

// Leaving the field without a change must not load again, since a load overwrites fees, term and
// description the user may have edited. An empty field or the number already shown is therefore
// ignored. Errors end in a message here, because the call comes from a focus event with nobody
// above to catch them.
void ContractLoanTyped(QLineEdit* no_rekening, const QString& shown, const std::function<void(const QString&)>& load)
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty() || account == shown)
        return;
    try {
        load(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Unlike typing, picking the loan that is already shown loads it again and so resets the edited
// fields.
void ContractLoanPicked(QWidget* owner, const std::function<void(const QString&)>& load)
{
    const auto account = PickContractLoan(owner);
    if (!account)
        return;
    try {
        load(*account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

Tfr_EntryPerpanjanganPTAB::Tfr_EntryPerpanjanganPTAB(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryPerpanjanganPTAB"));
    setWindowTitle(kExtensionCaption);
    buildControls();
    FormCreate();
}

// Builds the three boxes, the schedule grid and the buttons, and connects the signals last. That
// order matters: adding the first item to an empty combo box selects it and emits
// currentIndexChanged, and cb_kode_transaksiChange would then use account fields that do not exist
// yet.
void Tfr_EntryPerpanjanganPTAB::buildControls()
{
    auto* loanBox = new QGroupBox(QStringLiteral("Data Kredit"), this);
    QWidget* g = loanBox;
    no_rekening = new QLineEdit(g);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    setTag(no_rekening, 1);
    bt_search_rek = savingsui::PickButton(g, "bt_search_rek");
    nm_nasabah = ShownEdit(g, "nm_nasabah");
    tgl1 = savingsui::ShownDate(g, "tgl1");
    tgl2 = savingsui::ShownDate(g, "tgl2");
    jk_waktu = ShownEdit(g, "jk_waktu");
    plafond = AmountEdit(g, "plafond");
    plafond->setReadOnly(true);
    suku_bunga = ShownEdit(g, "suku_bunga");
    auto* a = new QGridLayout(g);
    a->addWidget(extensionCaption(g, "No. Rekening"), 0, 0);
    a->addWidget(savingsui::Row(g, {{no_rekening, 1}, {bt_search_rek, 0}, {nm_nasabah, 2}}), 0, 1, 1, 3);
    a->addWidget(extensionCaption(g, "Tgl Realisasi"), 1, 0);
    a->addWidget(tgl1, 1, 1);
    a->addWidget(extensionCaption(g, "Tgl Jatuh Tempo"), 1, 2);
    a->addWidget(tgl2, 1, 3);
    a->addWidget(extensionCaption(g, "Jangka Waktu"), 2, 0);
    a->addWidget(jk_waktu, 2, 1);
    a->addWidget(extensionCaption(g, "Plafond"), 2, 2);
    a->addWidget(plafond, 2, 3);
    a->addWidget(extensionCaption(g, "Suku Bunga"), 3, 0);
    a->addWidget(suku_bunga, 3, 1);

    auto* extBox = new QGroupBox(QStringLiteral("Perpanjangan"), this);
    QWidget* e = extBox;
    tgl_transaksi = savingsui::ShownDate(e, "tgl_transaksi");
    tgl_mulai = savingsui::ShownDate(e, "tgl_mulai");
    tgl_selesai = savingsui::ShownDate(e, "tgl_selesai");
    jk_waktu_perpanjangan = new QSpinBox(e);
    jk_waktu_perpanjangan->setObjectName(QStringLiteral("jk_waktu_perpanjangan"));
    // Zero is allowed as the state after a reset; bt_saveClick refuses it, so a saved extension
    // runs from 1 to 12 months.
    jk_waktu_perpanjangan->setRange(0, 12);
    perpanjangan_ke = ShownEdit(e, "perpanjangan_ke");
    suku_bunga_perpanjangan = new QLineEdit(e);
    suku_bunga_perpanjangan->setObjectName(QStringLiteral("suku_bunga_perpanjangan"));
    baki_debet = AmountEdit(e, "baki_debet");
    baki_debet->setReadOnly(true);
    denda_pokok = AmountEdit(e, "denda_pokok");
    denda_pokok->setReadOnly(true);
    auto* b = new QGridLayout(e);
    b->addWidget(extensionCaption(e, "Tgl Transaksi"), 0, 0);
    b->addWidget(tgl_transaksi, 0, 1);
    b->addWidget(extensionCaption(e, "Perpanjangan Ke"), 0, 2);
    b->addWidget(perpanjangan_ke, 0, 3);
    b->addWidget(extensionCaption(e, "Tgl Mulai"), 1, 0);
    b->addWidget(tgl_mulai, 1, 1);
    b->addWidget(extensionCaption(e, "Tgl Selesai"), 1, 2);
    b->addWidget(tgl_selesai, 1, 3);
    b->addWidget(extensionCaption(e, "Jangka Waktu (Bulan)"), 2, 0);
    b->addWidget(jk_waktu_perpanjangan, 2, 1);
    b->addWidget(extensionCaption(e, "Suku Bunga"), 2, 2);
    b->addWidget(suku_bunga_perpanjangan, 2, 3);
    b->addWidget(extensionCaption(e, "Baki Debet"), 3, 0);
    b->addWidget(baki_debet, 3, 1);
    b->addWidget(extensionCaption(e, "Denda Pokok"), 3, 2);
    b->addWidget(denda_pokok, 3, 3);

    auto* feeBox = new QGroupBox(QStringLiteral("Biaya"), this);
    QWidget* f = feeBox;
    cb_kode_transaksi = new QComboBox(f);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    // The order of the items is fixed by source(), which maps index 0 to cash, 1 to savings and 2
    // to a ledger account. Moving or inserting an item means changing that switch and the index
    // that bt_resetClick selects.
    cb_kode_transaksi->addItems({QStringLiteral("Pembayaran Provisi dan Adm Tunai"),
                                 QStringLiteral("Pembayaran Provisi dan Adm OB Dari Tabungan"),
                                 QStringLiteral("Pembayaran Provisi dan Adm OB dari COA")});
    jml_provisi = AmountEdit(f, "jml_provisi");
    flg_bayar_provisi = new QCheckBox(QStringLiteral("Bayar"), f);
    flg_bayar_provisi->setObjectName(QStringLiteral("flg_bayar_provisi"));
    jml_adm = AmountEdit(f, "jml_adm");
    flg_bayar_adm = new QCheckBox(QStringLiteral("Bayar"), f);
    flg_bayar_adm->setObjectName(QStringLiteral("flg_bayar_adm"));
    no_bukti = new QLineEdit(f);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    setTag(no_bukti, 1);
    keterangan = new QLineEdit(f);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    setTag(keterangan, 1);
    cb_kolek = new QComboBox(f);
    cb_kolek->setObjectName(QStringLiteral("cb_kolek"));
    cb_kolek->addItems(rules::KolekItems);
    // Not open to the user: loadLoan() sets the class from the loan's quality, and the save takes
    // it from here.
    cb_kolek->setEnabled(false);
    lbl_rek = new QLabel(kLabelSavings, f);
    lbl_rek->setObjectName(QStringLiteral("lbl_rek"));
    no_rek_sumber_tujuan = new QLineEdit(f);
    no_rek_sumber_tujuan->setObjectName(QStringLiteral("no_rek_sumber_tujuan"));
    bt_search_rek_sumber = savingsui::PickButton(f, "bt_search_rek_sumber");
    nm_rek_sumber_tujuan = ShownEdit(f, "nm_rek_sumber_tujuan");
    jml_saldo_simpanan = AmountEdit(f, "jml_saldo_simpanan");
    jml_saldo_simpanan->setReadOnly(true);
    auto* c = new QGridLayout(f);
    c->addWidget(extensionCaption(f, "Jenis Transaksi"), 0, 0);
    c->addWidget(cb_kode_transaksi, 0, 1, 1, 3);
    c->addWidget(extensionCaption(f, "Provisi"), 1, 0);
    c->addWidget(savingsui::Row(f, {{jml_provisi, 1}, {flg_bayar_provisi, 0}}), 1, 1);
    c->addWidget(extensionCaption(f, "Administrasi"), 1, 2);
    c->addWidget(savingsui::Row(f, {{jml_adm, 1}, {flg_bayar_adm, 0}}), 1, 3);
    c->addWidget(lbl_rek, 2, 0);
    c->addWidget(savingsui::Row(f, {{no_rek_sumber_tujuan, 1}, {bt_search_rek_sumber, 0}, {nm_rek_sumber_tujuan, 2}}), 2, 1, 1, 3);
    c->addWidget(extensionCaption(f, "Saldo"), 3, 0);
    c->addWidget(jml_saldo_simpanan, 3, 1);
    c->addWidget(extensionCaption(f, "Kolektibilitas"), 3, 2);
    c->addWidget(cb_kolek, 3, 3);
    c->addWidget(extensionCaption(f, "No. Bukti"), 4, 0);
    c->addWidget(no_bukti, 4, 1);
    c->addWidget(extensionCaption(f, "Keterangan"), 5, 0);
    c->addWidget(keterangan, 5, 1, 1, 3);

    // The five columns match, in order, the five cells that bt_reset_jadwalClick builds for a row.
    DBGrid1 = new QTableWidget(0, 5, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tgl. Angs"), QStringLiteral("Ang Ke"), QStringLiteral("Pokok"),
                                        QStringLiteral("Bunga"), QStringLiteral("Jml Angsuran")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->verticalHeader()->hide();

    bt_reset_jadwal = ScreenButton(this, "bt_reset_jadwal", QStringLiteral("Reset Jadwal"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Cancel"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset_jadwal);
    buttons->addStretch(1);
    buttons->addWidget(bt_reset);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(loanBox);
    left->addWidget(extBox);
    top->addLayout(left);
    top->addWidget(feeBox);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(980, 463);

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(no_rek_sumber_tujuan, [this] { no_rek_sumber_tujuanExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_EntryPerpanjanganPTAB::bt_search_rekClick);
    connect(bt_search_rek_sumber, &QToolButton::clicked, this, &Tfr_EntryPerpanjanganPTAB::bt_search_rek_sumberClick);
    connect(cb_kode_transaksi, &QComboBox::currentIndexChanged, this, &Tfr_EntryPerpanjanganPTAB::cb_kode_transaksiChange);
    connect(jk_waktu_perpanjangan, &QSpinBox::valueChanged, this, &Tfr_EntryPerpanjanganPTAB::jk_waktu_perpanjanganChange);
    connect(bt_reset_jadwal, &QPushButton::clicked, this, &Tfr_EntryPerpanjanganPTAB::bt_reset_jadwalClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryPerpanjanganPTAB::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryPerpanjanganPTAB::bt_cancelClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryPerpanjanganPTAB::bt_resetClick);
}

void Tfr_EntryPerpanjanganPTAB::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    preview_.clear();
    bt_resetClick();
}

// Follows the label and not the combo box, so it is right only after cb_kode_transaksiChange has
// run for the current choice. Code that changes the index with signals blocked has to call that
// method itself.
bool Tfr_EntryPerpanjanganPTAB::coaSource() const { return lbl_rek->text() == kLabelCoa; }

rules::FeeSource Tfr_EntryPerpanjanganPTAB::source() const
{
    switch (cb_kode_transaksi->currentIndex()) {
    case 0: return rules::FeeSource::Cash;
    case 2: return rules::FeeSource::Account;
    // Covers index 1 and also -1, which a combo box reports when nothing is selected.
    default: return rules::FeeSource::Savings;
    }
}

void Tfr_EntryPerpanjanganPTAB::bt_resetClick()
{
    // A pending save has to be resolved through Save first; clearing the form now would take away
    // the data it belongs to while its result is still open.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    {
        // The signal is blocked and the handler called by hand, so that it runs exactly once.
        // Without the call nothing would happen when index 1 is already selected, and with both it
        // could run twice.
        const QSignalBlocker block(cb_kode_transaksi);
        cb_kode_transaksi->setCurrentIndex(1);
    }
    cb_kode_transaksiChange();
    for (QLineEdit* e : {no_rekening, nm_nasabah, jk_waktu, suku_bunga, perpanjangan_ke, suku_bunga_perpanjangan, no_bukti, keterangan,
                         no_rek_sumber_tujuan, nm_rek_sumber_tujuan})
        e->clear();
    for (QLineEdit* e : {plafond, baki_debet, denda_pokok, jml_provisi, jml_adm, jml_saldo_simpanan})
        SetAmount(e, Amount());
    flg_bayar_provisi->setChecked(true);
    flg_bayar_adm->setChecked(true);
    {
        // loan_ still holds the old loan at this point, so an unblocked change would compute an
        // end date for it and mark the form as changed.
        const QSignalBlocker block(jk_waktu_perpanjangan);
        jk_waktu_perpanjangan->setValue(0);
    }
    for (QDateEdit* d : {tgl1, tgl2, tgl_transaksi, tgl_mulai, tgl_selesai})
        d->setDate(SystemDate);
    cb_kolek->setCurrentIndex(0);
    loan_ = {};
    clearPreview();
    // A successful save leaves the button off, and this is where it comes back on for the next
    // loan.
    bt_save->setEnabled(true);
    MarkFieldsFilled();
    // Comes last, so that nothing the steps above set off leaves the form marked as changed and
    // makes closing ask a needless question.
    setTag(0);
}

// Rows and grid are emptied together, because bt_saveClick looks at preview_ while the user looks
// at the grid; clearing one alone would make them disagree.
void Tfr_EntryPerpanjanganPTAB::clearPreview()
{
    preview_.clear();
    DBGrid1->setRowCount(0);
}

// Switches the account field, its picker and the label to the chosen source. For cash the field is
// emptied and disabled, with its tag at 0. For a ledger account the old number, name and balance
// are dropped, since a savings number means nothing there.
void Tfr_EntryPerpanjanganPTAB::cb_kode_transaksiChange()
{
    switch (source()) {
    case rules::FeeSource::Cash:
        no_rek_sumber_tujuan->clear();
        no_rek_sumber_tujuan->setEnabled(false);
        setTag(no_rek_sumber_tujuan, 0);
        lbl_rek->setText(kLabelSavings);
        nm_rek_sumber_tujuan->clear();
        SetAmount(jml_saldo_simpanan, Amount());
        bt_search_rek_sumber->setEnabled(false);
        break;
    case rules::FeeSource::Savings:
        no_rek_sumber_tujuan->setEnabled(true);
        setTag(no_rek_sumber_tujuan, 1);
        no_rek_sumber_tujuan->setToolTip(kLabelSavings);
        lbl_rek->setText(kLabelSavings);
        bt_search_rek_sumber->setEnabled(true);
        break;
    case rules::FeeSource::Account:
        no_rek_sumber_tujuan->setEnabled(true);
        setTag(no_rek_sumber_tujuan, 1);
        no_rek_sumber_tujuan->setToolTip(kLabelCoa);
        lbl_rek->setText(kLabelCoa);
        no_rek_sumber_tujuan->clear();
        nm_rek_sumber_tujuan->clear();
        SetAmount(jml_saldo_simpanan, Amount());
        bt_search_rek_sumber->setEnabled(true);
        break;
    }
}

void Tfr_EntryPerpanjanganPTAB::no_rekeningExit()
{
    ContractLoanTyped(no_rekening, loan_.no_rekening, [this](const QString& a) { loadLoan(a); });
}

void Tfr_EntryPerpanjanganPTAB::bt_search_rekClick()
{
    ContractLoanPicked(this, [this](const QString& a) { loadLoan(a); });
}

// Everything after ShowContractLoan() relies on loan_ and the dates it has just set. The old
// schedule goes first, then the form is filled with proposals: three months, the contract's own
// rate and its fees.
void Tfr_EntryPerpanjanganPTAB::loadLoan(const QString& account)
{
    if (!ShowContractLoan(account, loan_, {no_rekening, nm_nasabah, jk_waktu, plafond, suku_bunga, tgl1, tgl2, tgl_transaksi, tgl_mulai}))
        return;
    const loan::ContractLoan& l = loan_;
    clearPreview();
    {
        // Blocked because the end date for the same three months is set just below, and the
        // handler would only repeat it.
        const QSignalBlocker block(jk_waktu_perpanjangan);
        jk_waktu_perpanjangan->setValue(3);
    }
    tgl_selesai->setDate(rules::ExtensionEnd(l.tgl_realisasi, l.jml_angsuran, 3));
    // Counts the extensions already on record and adds one: none so far gives 1, two give 3.
    perpanjangan_ke->setText(QString::number(loan::ExtensionCount(l.no_rekening) + 1));
    suku_bunga_perpanjangan->setText(rateText(l.suku_bunga));
    const Amount baki = loan::OutstandingPrincipal(l.no_rekening, SystemDate);
    SetAmount(baki_debet, baki);
    // The percentage falls back to 3 when the parameter is not set. toInt() accepts whole numbers
    // only and yields 0 for other text.
    const int persen = GetParam(QStringLiteral("PERSEN_DENDA_POKOK"), QStringLiteral("3")).trimmed().toInt();
    SetAmount(denda_pokok, rules::PrincipalPenalty(SystemDate, tgl_mulai->date(), baki, persen));
    cb_kolek->setCurrentIndex(rules::KolekIndex(loan::QualityClass(l.no_rekening, SystemDate)));
    SetAmount(jml_provisi, l.provisi);
    SetAmount(jml_adm, l.adm_lainnya);
    keterangan->setText(QStringLiteral("Reschedulling an: ") + l.nama_nasabah + QStringLiteral(" no rek: ") + l.no_rekening);
    if (source() == rules::FeeSource::Savings) {
        // setText() does not count as leaving the field, so the exit handler is called directly to
        // fetch the name and balance. If the loan has no savings account the handler returns at
        // once.
        no_rek_sumber_tujuan->setText(l.norek_tabungan);
        no_rek_sumber_tujuanExit();
    }
    setTag(1);
}

// Looks up the entered code as a savings account or a ledger account, depending on coaSource().
// Focus is moved only while the form is visible, as this method is also called from loadLoan() and
// not just on leaving the field.
void Tfr_EntryPerpanjanganPTAB::no_rek_sumber_tujuanExit()
{
    const QString code = no_rek_sumber_tujuan->text().trimmed();
    if (code.isEmpty() || source() == rules::FeeSource::Cash)
        return;
    try {
        if (!coaSource()) {
            const loan::SavingsSource s = loan::ReadSavingsSource(code);
            if (!s.found) {
                ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
                if (isVisible())
                    no_rek_sumber_tujuan->setFocus();
                return;
            }
            nm_rek_sumber_tujuan->setText(s.nama_nasabah);
            SetAmount(jml_saldo_simpanan, s.funds.saldo_akhir);
            return;
        }
        const auto name = loandesk::LoanGLAccountName(code, false);
        if (!name) {
            SetAmount(jml_saldo_simpanan, Amount());
            if (isVisible())
                no_rek_sumber_tujuan->setFocus();
            return;
        }
        nm_rek_sumber_tujuan->setText(*name);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryPerpanjanganPTAB::bt_search_rek_sumberClick()
{
    // The picker fills the fields itself. A ledger account has no balance to show, so the amount
    // is set to zero afterwards, while the savings picker is handed the balance field too.
    const bool chosen = coaSource() ? loandesk::PickLoanGLAccount(this, no_rek_sumber_tujuan, nm_rek_sumber_tujuan)
                                    : PickPayingSavings(this, {no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan});
    if (!chosen)
        return;
    if (coaSource())
        SetAmount(jml_saldo_simpanan, Amount());
    setTag(1);
    if (isVisible())
        bt_save->setFocus();
}

// The schedule belongs to the old term, so it is dropped and Save will refuse until it is computed
// again. With no loan loaded there is no contract to count from, and nothing happens.
void Tfr_EntryPerpanjanganPTAB::jk_waktu_perpanjanganChange()
{
    if (!loan_.found)
        return;
    tgl_selesai->setDate(rules::ExtensionEnd(loan_.tgl_realisasi, loan_.jml_angsuran, jk_waktu_perpanjangan->value()));
    clearPreview();
    setTag(1);
}

void Tfr_EntryPerpanjanganPTAB::bt_reset_jadwalClick()
{
    if (!loan_.found)
        return;
    const auto rate = Amount::parse(suku_bunga_perpanjangan->text().trimmed());
    if (!rate) {
        ShowMsg(2, QStringLiteral("Suku Bunga tidak valid !"));
        return;
    }
    try {
        // If the read throws, the assignment never takes place, so preview_ and the grid still
        // show the same earlier schedule.
        preview_ = rules::ExtensionPreview(loan::ReadPreviewInput(loan_, jk_waktu_perpanjangan->value(), *rate));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    DBGrid1->setRowCount(int(preview_.size()));
    for (int r = 0; r < int(preview_.size()); ++r) {
        const rules::PreviewRow& row = preview_[size_t(r)];
        const QStringList cells{row.tgl_trans.toString(QStringLiteral("dd/MM/yyyy")), QString::number(row.angsuran_ke),
                                row.angsuran_pokok.toDisplay(2), row.angsuran_bunga.toDisplay(2), row.jumlah().toDisplay(2)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
    }
}

// Checks run from cheap to costly: form values, then database queries, then the user's
// confirmation, then the journal accounts. Record ids are taken last, so a refused or cancelled
// save uses none. Each refusal returns before the script is built.
void Tfr_EntryPerpanjanganPTAB::bt_saveClick()
{
    // A save whose end is still open is taken up again before anything is read from the form.
    // Starting afresh here would take new ids and could write the same extension twice.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        const QString account = no_rekening->text().trimmed();
        if (account.isEmpty()) {
            ShowMsg(2, QStringLiteral("No Rekening belum diisi !"));
            return;
        }
        if (jk_waktu_perpanjangan->value() <= 0) {
            ShowMsg(2, QStringLiteral("Jangka Waktu perpanjangan harus > 0 !"));
            return;
        }
        // Save can be reached with a number that was never loaded or has changed since. Loading it
        // also empties the schedule, so this click gets no further than the empty schedule message
        // at best, and the user sees the new loan's figures before saving.
        if (!loan_.found || loan_.no_rekening != account) {
            loadLoan(account);
            if (!loan_.found)
                return;
        }
        const Amount baki = AmountOf(baki_debet);
        if (const auto refusal = rules::CheckExtendable(baki, loan_.type_kredit)) {
            ShowMsg(2, *refusal);
            return;
        }
        if (preview_.empty()) {
            ShowMsg(2, QStringLiteral("Jadwal Angsuran Masih Kosong !"));
            return;
        }
        // Refuses a start date that lies in an earlier extension, leaving its last month free.
        // With one running from 10 January to 10 April, a start on 10 February is refused, as 10
        // March is later; a start on 10 March passes, as 10 March is not later than itself. The
        // count is compared as text, so any answer but 0 refuses.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kre_perpanjangan_ptab WHERE no_rekening = %2 AND tgl_mulai <= %3 "
                                       "AND DATE_ADD(tgl_selesai, INTERVAL -1 MONTH) > %3")
                            .arg(DbName, QuotedStr(account), SqlDate(tgl_mulai->date())))
            != u"0") {
            ShowMsg(2, rules::kExtensionRunning);
            return;
        }
        if (!CheckRequiredFields())
            return;
        if (!ConfirmAmountFields(this))
            return;
        const auto rate = Amount::parse(suku_bunga_perpanjangan->text().trimmed());
        if (!rate) {
            ShowMsg(2, QStringLiteral("Suku Bunga tidak valid !"));
            return;
        }
        loan::ExtensionSave s;
        s.loan = loan_;
        s.tgl_trans = tgl_transaksi->date();
        s.tgl_mulai = tgl_mulai->date();
        s.tgl_selesai = tgl_selesai->date();
        s.extensionMonths = jk_waktu_perpanjangan->value();
        s.rate = *rate;
        s.baki_debet = baki;
        s.denda_pokok = AmountOf(denda_pokok);
        s.source = source();
        s.no_rek_sumber = no_rek_sumber_tujuan->text().trimmed();
        s.provisi = AmountOf(jml_provisi);
        s.adm = AmountOf(jml_adm);
        s.payProvisi = flg_bayar_provisi->isChecked();
        s.payAdm = flg_bayar_adm->isChecked();
        s.no_bukti = no_bukti->text().trimmed();
        s.keterangan = keterangan->text();
        // The combo box counts from 0 and the saved class from 1, so the first item is stored as
        // 1.
        s.kolek = cb_kolek->currentIndex() + 1;
        if (s.source == rules::FeeSource::Savings) {
            // Read again at save time, because the balance on screen may be old and the account
            // may have been typed without a lookup. The same read supplies the office that keeps
            // the account.
            const loan::SavingsSource src = loan::ReadSavingsSource(s.no_rek_sumber);
            if (!src.found) {
                ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
                return;
            }
            s.savingsOffice = src.kode_kantor;
            if (const auto refusal = rules::CheckSavingsFunds(src.funds, s.paidProvisi() + s.paidAdm())) {
                ShowMsg(2, *refusal);
                return;
            }
        }
        if (!ShowMsg(3, QStringLiteral("Simpan Data Perpanjangan Kredit, sekarang ?")))
            return;
        const QHash<QString, QString> roles = loan::ReadLoanIntegration(loan_.kode_integrasi);
        // value() gives an empty text for a role that is not set up. That is no error yet: the
        // loop over the journal lines below stops the save only if a line really needs the missing
        // account.
        s.accounts.provisi = roles.value(QStringLiteral("kode_perk_provisi"));
        s.accounts.pend_provisi = roles.value(QStringLiteral("kode_perk_pend_provisi"));
        s.accounts.adm_lainnya = roles.value(QStringLiteral("kode_perk_adm_lainnya"));
        s.accounts.pend_adm_lainnya = roles.value(QStringLiteral("kode_perk_pend_adm_lainnya"));
        // The side that pays: the entered ledger code itself, the liability account behind the
        // savings account, or the cash account.
        switch (s.source) {
        case rules::FeeSource::Account: s.accounts.source = s.no_rek_sumber; break;
        case rules::FeeSource::Savings: s.accounts.source = loan::SavingsLiabilityOf(s.no_rek_sumber); break;
        case rules::FeeSource::Cash: s.accounts.source = KodePerkKas; break;
        }
        s.batasProvisi = Amount::fromText(GetParam(QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")));
        s.batasAdm = Amount::fromText(GetParam(QStringLiteral("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")));
        // An account the journal needs and cannot name stops the save before
        // anything is sent: an unbalanced or half-named journal is never written.
        const auto lines = rules::ExtensionFeeJournal(s.paidProvisi(), s.paidAdm(), s.loan.jml_pinjaman > s.batasProvisi,
                                                      s.loan.jml_pinjaman > s.batasAdm, s.accounts);
        for (const ledger::rules::JournalLine& line : lines)
            if (line.kode_perk.trimmed().isEmpty()) {
                ShowMsg(2, QStringLiteral("Kode perkiraan jurnal belum didefinisikan !"));
                return;
            }
        // Only the exact text OTOMATIS counts as automatic; a setting that is absent or reads
        // otherwise leaves the record unverified.
        s.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
        s.userid = LoginUserId;
        s.jam = ServerTimeOfDay();
        s.ip_add = GetLocalIP();
        const QVector<qint64> ids = TakeIds(4);
        const loan::ExtensionIds extIds{ids.value(0), ids.value(1), ids.value(2), ids.value(3)};
        // Switched off before the script runs so that a second click cannot start another save.
        // The failure callback, saved() and the catch block below each turn it on again when the
        // save does not succeed.
        bt_save->setEnabled(false);
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [this](const QString&) { bt_save->setEnabled(true); };
        saved(save_.run(loan::ExtensionScript(s, extIds), options));
    } catch (const zdb::DbError& e) {
        bt_save->setEnabled(true);
        ShowMsg(2, e.message());
    }
}

// Settles the form after a first run and after a resumed one alike. Only a confirmed save clears
// the changed mark, so closing after a failed or unknown result still asks.
void Tfr_EntryPerpanjanganPTAB::saved(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        // Save stays off until Reset; the preview has done its work.
        bt_save->setEnabled(false);
        clearPreview();
        MarkFieldsFilled();
        setTag(0);
        return;
    case SaveOutcome::NotSaved:
    case SaveOutcome::Unknown:
        // The button must work after an unknown result as well, since the next click is what
        // resumes a pending save.
        bt_save->setEnabled(true);
        return;
    }
}

void Tfr_EntryPerpanjanganPTAB::bt_cancelClick() { reject(); }

// Cancel arrives here through reject(). When the user declines to drop the changes, the base
// method is not called and the form stays open with its data.
void Tfr_EntryPerpanjanganPTAB::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
