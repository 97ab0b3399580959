/*
 * Runs the teller's entry screen for one fee payment on a loan, in three variants chosen by
 * `ledger_`: notary, insurance and handling cost. An account, picked or typed, fills `loan_`, and
 * from it come the balance, the description and, for notary, the open deductions. A change of code
 * or kind resets the dependent fields and reads those figures again, while a change of amount
 * recomputes the total or the balance after the transaction. The save tests the entry and its
 * journal in memory before it sends one script, then locks the entry until a reset. The form's
 * tag, 1 or 0, decides whether closing asks for confirmation.
 */
#include "loan/FeeLedgerScreen.h"
#include "loan/LoanDeskSteps.h"

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "loan/rules/PaymentPosting.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using rules::FeeLedger;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

QLabel* feeCaption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

// The signal goes out before the base class opens the list, so a slot on the same thread can
// refill the items first and the teller sees the fresh ones. Emitting after the base call would
// show the old list.
void DropDownComboBox::showPopup()
{
    emit droppingDown();
    QComboBox::showPopup();
}

// `building_` is lowered last: the reset inside `FormCreate` already goes through the amount
// handlers, and while the flag is up they leave the form's tag alone. A new screen therefore
// starts with tag 0 and closes without a question.
FeeLedgerScreen::FeeLedgerScreen(FeeLedger ledger, const char* formName, const QString& title, QWidget* parent)
    : Tfr_template(parent), ledger_(ledger)
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(title);
    buildControls();
    FormCreate();
    building_ = false;
}

FeeLedgerScreen::~FeeLedgerScreen() = default;

// Creates the controls this ledger uses; the others stay null, which is why loops over several
// fields test each pointer. Code added here or elsewhere must do the same for `jml`, `jml_biaya`,
// `jml_fee`, `jml_total`, `jml_saldo_setelah`, `jml_fee_base`, `cb_jenis_asuransi`,
// `cb_jenis_pengurusan`, `grp_detail` and `DBGrid1`.
void FeeLedgerScreen::buildControls()
{
    grp_rekening = new QGroupBox(QStringLiteral("Data Rekening"), this);
    grp_rekening->setObjectName(QStringLiteral("grp_rekening"));
    QWidget* g = grp_rekening;
    e_no_rekening = new QLineEdit(g);
    e_no_rekening->setObjectName(QStringLiteral("e_no_rekening"));
    e_no_rekening->setToolTip(QStringLiteral("No. Rekening"));
    e_no_rekening->setMaxLength(25);
    setTag(e_no_rekening, 1);
    bt_cari = savingsui::PickButton(g, "bt_cari");
    e_nasabah_id = ShownEdit(g, "e_nasabah_id");
    e_nama = ShownEdit(g, "e_nama");
    e_alamat = ShownEdit(g, "e_alamat");
    jml_pinjaman = AmountEdit(g, "jml_pinjaman");
    jml_pinjaman->setReadOnly(true);
    e_jk_waktu = ShownEdit(g, "e_jk_waktu");
    tgl_realisasi = savingsui::ShownDate(g, "tgl_realisasi");
    tgl_jatuh_tempo = savingsui::ShownDate(g, "tgl_jatuh_tempo");
    jml_saldo = AmountEdit(g, "jml_saldo");
    jml_saldo->setReadOnly(true);
    auto* account = new QGridLayout(g);
    account->addWidget(feeCaption(g, "No. Rekening"), 0, 0);
    account->addWidget(savingsui::Row(g, {{e_no_rekening, 1}, {bt_cari, 0}}), 0, 1);
    account->addWidget(feeCaption(g, "Nasabah"), 0, 2);
    account->addWidget(savingsui::Row(g, {{e_nasabah_id, 1}, {e_nama, 3}}), 0, 3);
    account->addWidget(feeCaption(g, "Alamat"), 1, 0);
    account->addWidget(e_alamat, 1, 1, 1, 3);
    account->addWidget(feeCaption(g, "Jml Pinjaman"), 2, 0);
    account->addWidget(jml_pinjaman, 2, 1);
    account->addWidget(feeCaption(g, "Jk. Waktu"), 2, 2);
    account->addWidget(e_jk_waktu, 2, 3);
    account->addWidget(feeCaption(g, "Tgl Realisasi"), 3, 0);
    account->addWidget(tgl_realisasi, 3, 1);
    account->addWidget(feeCaption(g, "Tgl Jatuh Tempo"), 3, 2);
    account->addWidget(tgl_jatuh_tempo, 3, 3);
    // The same field holds two kinds of figure: what is still owed for handling cost, and the
    // funds still held for the other two ledgers. `refreshBalance` picks the matching read.
    account->addWidget(new QLabel(ledger_ == FeeLedger::HandlingCost ? QStringLiteral("Saldo") : QStringLiteral("Sisa Titipan"), g), 4, 0);
    account->addWidget(jml_saldo, 4, 1);
    if (ledger_ == FeeLedger::Notary) {
        jml_fee_base = AmountEdit(g, "jml_fee_base");
        jml_fee_base->setReadOnly(true);
        account->addWidget(feeCaption(g, "Fee Base"), 4, 2);
        account->addWidget(jml_fee_base, 4, 3);
    }

    grp_jenis = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    grp_jenis->setObjectName(QStringLiteral("grp_jenis"));
    cb_kode_transaksi = new DropDownComboBox(grp_jenis);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    auto* kind = new QGridLayout(grp_jenis);
    kind->addWidget(feeCaption(grp_jenis, "Kode Transaksi"), 0, 0);
    kind->addWidget(cb_kode_transaksi, 0, 1);
    switch (ledger_) {
    case FeeLedger::Notary:
        // Empty until the list first drops down: a code must be chosen.
        for (int i = 0; i < 3; ++i)
            cb_kode_transaksi->addItem(QString());
        connect(cb_kode_transaksi, &DropDownComboBox::droppingDown, this, &FeeLedgerScreen::cb_kode_transaksiDropDown);
        break;
    case FeeLedger::Insurance:
        // The items follow the order of `InsuranceCodes()`, because `cb_kode_transaksiClick` finds
        // the code's label and proposed account by the item's position. Sorting or filtering this
        // list would pair a code with another code's label and account.
        for (const rules::InsuranceCode& c : rules::InsuranceCodes())
            cb_kode_transaksi->addItem(QString::fromLatin1(c.itemText));
        cb_jenis_asuransi = new QComboBox(grp_jenis);
        cb_jenis_asuransi->setObjectName(QStringLiteral("cb_jenis_asuransi"));
        cb_jenis_asuransi->addItems({rules::KindJaminan, rules::KindJiwa});
        e_kode_asuransi = ShownEdit(grp_jenis, "e_kode_asuransi");
        e_nama_asuransi = ShownEdit(grp_jenis, "e_nama_asuransi");
        kind->addWidget(feeCaption(grp_jenis, "Jenis Asuransi"), 1, 0);
        kind->addWidget(cb_jenis_asuransi, 1, 1);
        kind->addWidget(feeCaption(grp_jenis, "Asuransi"), 2, 0);
        kind->addWidget(savingsui::Row(grp_jenis, {{e_kode_asuransi, 1}, {e_nama_asuransi, 3}}), 2, 1);
        // A change of insurance kind runs the code handler, since the balance, the insurer and the
        // description all depend on the kind.
        connect(cb_jenis_asuransi, &QComboBox::activated, this, [this](int) { cb_kode_transaksiClick(); });
        break;
    case FeeLedger::HandlingCost:
        cb_kode_transaksi->addItem(QStringLiteral("300 - Transaksi Biaya Penanganan"));
        cb_jenis_pengurusan = new DropDownComboBox(grp_jenis);
        cb_jenis_pengurusan->setObjectName(QStringLiteral("cb_jenis_pengurusan"));
        cb_jenis_pengurusan->setToolTip(QStringLiteral("Jenis Pengurusan"));
        kind->addWidget(feeCaption(grp_jenis, "Jenis Pengurusan"), 1, 0);
        kind->addWidget(cb_jenis_pengurusan, 1, 1);
        // Two signals with separate duties: the drop-down refills the list from the table, and the
        // teller's choice then renews the description and the balance through the code handler.
        connect(cb_jenis_pengurusan, &DropDownComboBox::droppingDown, this, &FeeLedgerScreen::cb_jenis_pengurusanDropDown);
        connect(cb_jenis_pengurusan, &QComboBox::activated, this, [this](int) { cb_kode_transaksiClick(); });
        break;
    }
    kind->setColumnStretch(1, 1);

    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    QWidget* t = grp_transaksi;
    tgl_transaksi = savingsui::ShownDate(t, "tgl_transaksi");
    e_kuitansi = new QLineEdit(t);
    e_kuitansi->setObjectName(QStringLiteral("e_kuitansi"));
    e_kuitansi->setToolTip(QStringLiteral("No. Bukti"));
    e_kuitansi->setMaxLength(20);
    setTag(e_kuitansi, 1);
    e_keterangan = ShownEdit(t, "e_keterangan");
    auto* tx = new QGridLayout(t);
    tx->addWidget(feeCaption(t, "Tgl Transaksi"), 0, 0);
    tx->addWidget(tgl_transaksi, 0, 1);
    tx->addWidget(feeCaption(t, "No. Bukti"), 1, 0);
    tx->addWidget(e_kuitansi, 1, 1);
    tx->addWidget(feeCaption(t, "Keterangan"), 2, 0);
    tx->addWidget(e_keterangan, 2, 1, 1, 3);
    // Notary types its amount in `jml`, the other ledgers in `jml_biaya`. Just one of the two
    // exists on a screen, so shared code goes through `amountField()`.
    if (ledger_ == FeeLedger::Notary) {
        jml = AmountEdit(t, "jml", QStringLiteral("Jumlah"));
        lbl_jumlah = feeCaption(t, "Jumlah");
    } else {
        jml_biaya = AmountEdit(t, "jml_biaya", QStringLiteral("Jumlah Transaksi"));
        lbl_jumlah = feeCaption(t, "Jumlah Transaksi");
    }
    setTag(amountField(), 1);
    tx->addWidget(lbl_jumlah, 3, 0);
    tx->addWidget(amountField(), 3, 1);
    if (ledger_ == FeeLedger::Insurance) {
        jml_fee = AmountEdit(t, "jml_fee", QStringLiteral("Fee Polis"));
        lbl_fee = feeCaption(t, "Fee Polis");
        tx->addWidget(lbl_fee, 4, 0);
        tx->addWidget(jml_fee, 4, 1);
    }
    // Handling cost shows the balance as it will stand after the entry, where the other ledgers
    // show a total. `jmlChange` relies on this split when it chooses the field to write.
    if (ledger_ == FeeLedger::HandlingCost) {
        jml_saldo_setelah = AmountEdit(t, "jml_saldo_setelah");
        jml_saldo_setelah->setReadOnly(true);
        tx->addWidget(feeCaption(t, "Saldo Setelah Transaksi"), 3, 2);
        tx->addWidget(jml_saldo_setelah, 3, 3);
    } else {
        jml_total = AmountEdit(t, "jml_total", QStringLiteral("Total"));
        jml_total->setReadOnly(true);
        setTag(jml_total, 1);
        tx->addWidget(feeCaption(t, "Total"), 3, 2);
        tx->addWidget(jml_total, 3, 3);
    }
    tx->setColumnStretch(1, 1);
    tx->setColumnStretch(3, 1);

    grp_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    grp_coa->setObjectName(QStringLiteral("grp_coa"));
    e_kode_perkiraan = new QLineEdit(grp_coa);
    e_kode_perkiraan->setObjectName(QStringLiteral("e_kode_perkiraan"));
    e_kode_perkiraan->setToolTip(QStringLiteral("Kode Perkiraan"));
    e_kode_perkiraan->setMaxLength(20);
    e_nama_perkiraan = ShownEdit(grp_coa, "e_nama_perkiraan");
    bt_search_kode_perkiraan = savingsui::PickButton(grp_coa, "bt_search_kode_perkiraan");
    auto* coa = new QHBoxLayout(grp_coa);
    coa->addWidget(e_kode_perkiraan);
    coa->addWidget(bt_search_kode_perkiraan);
    coa->addWidget(e_nama_perkiraan, 1);

    if (ledger_ == FeeLedger::Notary) {
        grp_detail = new QGroupBox(QStringLiteral("Detail Titipan"), this);
        grp_detail->setObjectName(QStringLiteral("grp_detail"));
        DBGrid1 = new QTableWidget(0, 2, grp_detail);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Keterangan"), QStringLiteral("Jumlah")});
        DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DBGrid1->setSelectionMode(QAbstractItemView::NoSelection);
        DBGrid1->setMaximumHeight(130);
        (new QVBoxLayout(grp_detail))->addWidget(DBGrid1);
    }

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addStretch(1);
    for (QPushButton* b : {bt_validasi, bt_save, bt_cancel})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_rekening);
    layout->addWidget(grp_jenis);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_coa);
    if (grp_detail)
        layout->addWidget(grp_detail);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(760, ledger_ == FeeLedger::Notary ? 660 : 520);

    connect(bt_cari, &QToolButton::clicked, this, &FeeLedgerScreen::bt_cariClick);
    OnExit(e_no_rekening, [this] { e_no_rekeningExit(); });
    // `activated` comes from the teller's choice and not from `setCurrentIndex`, so code that
    // moves the selection must call the handler itself, as the reset does.
    connect(cb_kode_transaksi, &QComboBox::activated, this, [this](int) { cb_kode_transaksiClick(); });
    OnExit(e_kode_perkiraan, [this] { e_kode_perkiraanExit(); });
    connect(bt_search_kode_perkiraan, &QToolButton::clicked, this, &FeeLedgerScreen::bt_search_kode_perkiraanClick);
    // `textChanged` also fires when code changes the text, so clearing an amount runs `jmlChange`
    // and sets the form's tag to 1. `jml_total` and `jml_saldo_setelah` are left out, as
    // `jmlChange` writes them itself.
    for (QLineEdit* e : {jml, jml_biaya, jml_fee})
        if (e)
            connect(e, &QLineEdit::textChanged, this, [this] { jmlChange(); });
    connect(bt_reset, &QPushButton::clicked, this, &FeeLedgerScreen::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &FeeLedgerScreen::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &FeeLedgerScreen::bt_validasiClick);
    connect(bt_cancel, &QPushButton::clicked, this, &FeeLedgerScreen::bt_cancelClick);
}

// ---------------------------------------------------------------- helpers

QString FeeLedgerScreen::code() const { return rules::CodeOfItem(cb_kode_transaksi->currentText()); }

QLineEdit* FeeLedgerScreen::amountField() const { return ledger_ == FeeLedger::Notary ? jml : jml_biaya; }

Amount FeeLedgerScreen::amount() const { return AmountOf(amountField()); }

// The amount to book. Insurance works it out from the code, the amount and the policy fee; for the
// other two ledgers it is the typed amount. The final return serves handling cost, which leaves
// the switch by its break.
Amount FeeLedgerScreen::total() const
{
    switch (ledger_) {
    case FeeLedger::Notary: return amount();
    case FeeLedger::Insurance: return rules::InsuranceTotal(code(), amount(), AmountOf(jml_fee));
    case FeeLedger::HandlingCost: break;
    }
    return amount();
}

// Locks the entry after a save and opens it again on reset. The account and the code lists stay
// enabled, so it is the disabled `bt_save` that keeps the same entry from being saved twice.
void FeeLedgerScreen::setEditable(bool editable)
{
    for (QWidget* w : {static_cast<QWidget*>(amountField()), static_cast<QWidget*>(e_kuitansi), static_cast<QWidget*>(e_keterangan)})
        w->setEnabled(editable);
    if (jml_fee)
        jml_fee->setEnabled(editable);
}

// ---------------------------------------------------------------- opening and reset

void FeeLedgerScreen::FormCreate()
{
    Tfr_template::FormCreate();
    if (!e_no_rekening)
        return;  // the base constructor's call, before the controls exist
    tgl_transaksi->setDate(SystemDate);
    bt_resetClick();
}

void FeeLedgerScreen::FormActivate()
{
    Tfr_template::FormActivate();
    // The handling-cost screen starts every activation on its one code.
    if (ledger_ == FeeLedger::HandlingCost) {
        // `setCurrentIndex` does not run the code handler, so the account, amount and description
        // stay as they were. The validation button goes off as well, and the next successful save
        // turns it on.
        cb_kode_transaksi->setCurrentIndex(0);
        bt_validasi->setEnabled(false);
    }
}

// Returns the screen to an empty entry; it also gives the form its first state, called from
// `FormCreate`. The chosen insurance or handling kind is not touched.
void FeeLedgerScreen::bt_resetClick()
{
    for (QDateEdit* date : {tgl_transaksi, tgl_realisasi, tgl_jatuh_tempo})
        date->setDate(SystemDate);
    bt_validasi->setEnabled(false);
    bt_save->setEnabled(true);
    setEditable(true);
    for (QLineEdit* e : {e_no_rekening, e_nasabah_id, e_nama, e_alamat, e_jk_waktu, e_kuitansi, e_keterangan, e_kode_perkiraan,
                         e_nama_perkiraan, e_kode_asuransi, e_nama_asuransi})
        if (e)
            e->clear();
    // Taken before the fields are cleared, since the tag set at the end depends on whether an
    // amount had been typed.
    const bool amountWasSet = !amount().isZero();
    for (QLineEdit* e : {jml_pinjaman, jml_saldo, jml_fee_base, jml, jml_biaya, jml_fee, jml_total, jml_saldo_setelah})
        if (e)
            SetAmount(e, Amount());
    // The account field is already empty and the loan is dropped before the code handler runs, so
    // the handler sets labels and the proposed account without reading a balance for the previous
    // loan.
    loan_ = loan::FeeLoan{};
    office_.clear();
    cb_kode_transaksi->setCurrentIndex(0);
    cb_kode_transaksiClick();
    if (ledger_ == FeeLedger::Notary)
        reopenDeductions();
    // Set last, because clearing the amounts above may have put the tag at 1 through `jmlChange`.
    // Example: resetting after typing 50,000 leaves 1 and closing still asks; resetting an entry
    // with a zero amount leaves 0 and closing does not.
    setTag(amountWasSet && !building_ ? 1 : 0);
}

// ---------------------------------------------------------------- the loan

void FeeLedgerScreen::showLoanFields(const loan::FeeLoan& l)
{
    // Keeps the whole record, as later steps need parts that are not on the screen: the insurer
    // codes, the integration code for the journal accounts and the notary fee. Callers follow this
    // with `loadLoan`, which reads `loan_` and the account field.
    loan_ = l;
    office_ = l.kode_kantor;
    e_no_rekening->setText(l.no_rekening);
    e_nasabah_id->setText(l.nasabah_id);
    e_nama->setText(l.nama_nasabah);
    e_alamat->setText(l.alamat);
    SetAmount(jml_pinjaman, l.jml_pinjaman);
    e_jk_waktu->setText(QString::number(l.jml_angsuran));
    // A date edit ignores an invalid date and would go on showing the previous loan's, so a
    // missing date is replaced by the system date.
    tgl_realisasi->setDate(l.tgl_realisasi.isValid() ? l.tgl_realisasi : SystemDate);
    tgl_jatuh_tempo->setDate(l.tgl_jatuh_tempo.isValid() ? l.tgl_jatuh_tempo : SystemDate);
}

void FeeLedgerScreen::bt_cariClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->chk_filter->setEnabled(false);
    // The list opens filled: the teller picks, he does not search first.
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    // Cleared before the dialog runs, so that a tag of 2 afterwards can only come from a choice
    // made in this run. Any other value leaves the screen unchanged.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The account is copied out of the picker's query first, because the next line destroys the
    // picker together with that query.
    const QString account = picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed();
    picker.reset();
    try {
        const loan::FeeLoan l = loan::ReadFeeLoan(account);
        if (!l.found)
            return;
        showLoanFields(l);
        loadLoan();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Runs when the cursor leaves the account field and reads the loan again each time, even if the
// text is the same. It ends in the same two steps as the picker, so both ways of choosing a loan
// fill the screen alike.
void FeeLedgerScreen::e_no_rekeningExit()
{
    const QString account = e_no_rekening->text().trimmed();
    try {
        // An empty field takes a default record, whose `found` is expected to be false, and so
        // spares the database read.
        const loan::FeeLoan l = account.isEmpty() ? loan::FeeLoan{} : loan::ReadFeeLoan(account);
        if (!l.found) {
            // An account that is not a loan leaves the loan's fields empty;
            // the save refuses it.
            for (QLineEdit* e : {e_nasabah_id, e_nama, e_alamat, e_jk_waktu})
                e->clear();
            SetAmount(jml_pinjaman, Amount());
            // Without this the save could still see the previous loan as found and take its office
            // and integration code.
            loan_ = loan::FeeLoan{};
            office_.clear();
            // A typed account that is no loan still gets its balance and description read, as
            // those reads go by the account text and not by `loan_`.
            if (!account.isEmpty())
                loadLoan();
            return;
        }
        showLoanFields(l);
        loadLoan();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Reads the balance for the account now in the field; insurance keeps a separate balance per kind.
// It has no handler of its own for `zdb::DbError`, so it must be called from inside a try, as
// `loadLoan` and the save do.
void FeeLedgerScreen::refreshBalance()
{
    const QString account = e_no_rekening->text().trimmed();
    switch (ledger_) {
    case FeeLedger::Notary: SetAmount(jml_saldo, loan::NotaryFundsHeld(account)); break;
    case FeeLedger::Insurance: SetAmount(jml_saldo, loan::InsuranceFundsHeld(account, cb_jenis_asuransi->currentText())); break;
    case FeeLedger::HandlingCost:
        SetAmount(jml_saldo, loan::HandlingCostOwed(account));
        // Handling cost adds the entry to what is owed: with 100,000 owed and 25,000 typed, the
        // field shows 125,000. The balance must be set first, since the sum reads it back from the
        // field.
        SetAmount(jml_saldo_setelah, AmountOf(jml_saldo) + amount());
        break;
    }
}

void FeeLedgerScreen::refreshDescription()
{
    const QString account = e_no_rekening->text().trimmed();
    switch (ledger_) {
    case FeeLedger::Notary:
        e_keterangan->setText(rules::NotaryDescription(cb_kode_transaksi->currentText(), e_nama->text(), account));
        break;
    case FeeLedger::Insurance: {
        // A loan can carry one insurer for life cover and another for collateral; the kind decides
        // which code is shown.
        const bool life = cb_jenis_asuransi->currentText() == rules::KindJiwa;
        const QString insurer = life ? loan_.kode_asuransi_jiwa : loan_.kode_asuransi;
        e_kode_asuransi->setText(insurer);
        // The name is looked up before the description is composed, because the description reads
        // it back from `e_nama_asuransi`. A loan without an insurer for this kind gets an empty
        // name and no lookup.
        e_nama_asuransi->setText(insurer.isEmpty() ? QString()
                                                   : LookupText(DbName + QStringLiteral(".kre_kode_asuransi"), QStringLiteral("kode_asuransi"),
                                                                insurer, QStringLiteral("deskripsi_asuransi")));
        e_keterangan->setText(rules::InsuranceDescription(code(), cb_jenis_asuransi->currentText(), e_nama_asuransi->text(),
                                                          e_nama->text(), account));
        break;
    }
    case FeeLedger::HandlingCost:
        if (cb_kode_transaksi->currentIndex() == 0)
            e_keterangan->setText(rules::HandlingCostDescription(e_nama->text(), account, cb_jenis_pengurusan->currentText()));
        break;
    }
}

// Needs `loan_` and the account field to be filled already. It reports a database error itself and
// does not pass it on, so a caller can't tell from here whether the figures were renewed.
void FeeLedgerScreen::loadLoan()
{
    try {
        if (ledger_ == FeeLedger::Notary)
            SetAmount(jml_fee_base, loan_.jml_pendapatan_notaris);
        refreshBalance();
        refreshDescription();
        if (ledger_ == FeeLedger::Notary)
            reopenDeductions();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Lists the loan's deductions of the group 'Notaris' whose `ndk_id` has no row yet in
// `pembayaran_notaris` for the same account. If the loan has deductions 7 and 8 and 7 is already
// recorded there, only 8 is shown. Ticks made earlier are lost, as the rows are built anew.
void FeeLedgerScreen::reopenDeductions()
{
    if (!DBGrid1)
        return;
    // Emptied before the checks below, so that a missing account or connection leaves an empty
    // grid and not the previous loan's deductions.
    DBGrid1->setRowCount(0);
    const QString account = e_no_rekening->text().trimmed();
    if (account.isEmpty() || !MainConnectionUp())
        return;
    zdb::SqlQuery MyQuery1(MainConnection(), StatementPrefix()
                                                 + QStringLiteral("SELECT knt.ndk_id, knt.kode_group_ndk, knt.no_rekening, knt.jumlah, "
                                                                  "IFNULL(kd.keterangan, '') AS keterangan FROM %1.kre_ndk_trans knt "
                                                                  "LEFT JOIN %1.kre_ndk_detail kd ON kd.ndk_id = knt.ndk_id "
                                                                  "JOIN %1.kre_ndk_group g ON g.kode_group_ndk = knt.kode_group_ndk "
                                                                  "WHERE g.keterangan_group = 'Notaris' AND knt.ndk_id NOT IN (SELECT "
                                                                  "p.ndk_id FROM %1.pembayaran_notaris p WHERE p.no_rekening = "
                                                                  "knt.no_rekening) &WHERE ORDER BY knt.ndk_trans_id")
                                                       .arg(DbName));
    // Narrows the statement to this loan by filling its `&WHERE` macro. The value begins with AND
    // because the statement already has a condition.
    MyQuery1.setMacro(QStringLiteral("WHERE"), QStringLiteral(" AND knt.no_rekening =") + QuotedStr(account));
    if (!MyQuery1.open()) {
        ShowMsg(2, MyQuery1.errorText());
        return;
    }
    for (MyQuery1.first(); !MyQuery1.eof(); MyQuery1.next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        auto* text = new QTableWidgetItem(MyQuery1.text(QStringLiteral("keterangan")));
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        text->setCheckState(Qt::Unchecked);
        // The ids travel in the item's data roles, hidden from the teller: `ndk_id` in the first,
        // the group code in the second. `chosenDeductions` reads them by the same roles, so the
        // two methods must change together.
        text->setData(Qt::UserRole, MyQuery1.text(QStringLiteral("ndk_id")));
        text->setData(Qt::UserRole + 1, MyQuery1.text(QStringLiteral("kode_group_ndk")));
        auto* money = new QTableWidgetItem(MyQuery1.amount(QStringLiteral("jumlah")).toDisplay(2));
        // The cell shows the amount formatted to two decimals, while the role keeps the text as
        // read from the database. The save uses the latter, so it neither parses the display
        // format nor loses digits to it.
        money->setData(Qt::UserRole, MyQuery1.text(QStringLiteral("jumlah")));
        money->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(r, 0, text);
        DBGrid1->setItem(r, 1, money);
    }
    // The deductions are open for ticking under the third code in the list alone.
    // `cb_kode_transaksiClick` applies the same test when the code changes.
    DBGrid1->setEnabled(cb_kode_transaksi->currentIndex() == 2);
}

// Gathers the ticked rows for the save. A disabled grid yields none, so ticks count just while the
// code that uses them is selected.
std::vector<loan::NotaryDeduction> FeeLedgerScreen::chosenDeductions() const
{
    std::vector<loan::NotaryDeduction> out;
    if (!DBGrid1 || !DBGrid1->isEnabled())
        return out;
    for (int r = 0; r < DBGrid1->rowCount(); ++r) {
        const QTableWidgetItem* text = DBGrid1->item(r, 0);
        if (text && text->checkState() == Qt::Checked)
            out.push_back({text->data(Qt::UserRole).toString(), text->data(Qt::UserRole + 1).toString(),
                           Amount::fromText(DBGrid1->item(r, 1)->data(Qt::UserRole).toString())});
    }
    return out;
}

// ---------------------------------------------------------------- codes and amounts

void FeeLedgerScreen::cb_kode_transaksiDropDown()
{
    try {
        // The position is kept and not the text, because the items are blank until the first
        // refill and have no text to search for.
        const int keep = cb_kode_transaksi->currentIndex();
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("select concat(kode_trans,\" - \",deskripsi_trans) as nama from "
                                                               "%1.notaris_kode_trans")
                                                    .arg(DbName));
        q.openOrThrow();
        // Cleared only after the query has opened; if it fails, the exception skips this and the
        // old items stay.
        cb_kode_transaksi->clear();
        for (q.first(); !q.eof(); q.next())
            cb_kode_transaksi->addItem(q.text(QStringLiteral("nama")));
        // Holds the old position within the new list. With two rows, a kept 2 becomes 1; a kept -1
        // becomes 0; with no rows the result is -1, which means no selection.
        cb_kode_transaksi->setCurrentIndex(std::min(std::max(keep, 0), cb_kode_transaksi->count() - 1));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void FeeLedgerScreen::cb_jenis_pengurusanDropDown()
{
    try {
        const QString keep = cb_jenis_pengurusan->currentText();
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT jenis_pengurusan FROM %1.jenis_pengurusan  WHERE flg_aktif=1 "
                                                               "ORDER BY jenis_pengurusan ASC ")
                                                    .arg(DbName));
        q.openOrThrow();
        cb_jenis_pengurusan->clear();
        for (q.first(); !q.eof(); q.next())
            cb_jenis_pengurusan->addItem(q.text(QStringLiteral("jenis_pengurusan")));
        // The kind is found again by its text, since active kinds can come and go between two
        // openings. One that is no longer active gives -1 from `findText`, and the first item is
        // taken.
        cb_jenis_pengurusan->setCurrentIndex(std::max(0, cb_jenis_pengurusan->findText(keep)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void FeeLedgerScreen::cb_kode_transaksiClick()
{
    // Tests for a typed account, not for a loan that was found. With an empty field the handler
    // sets up labels and accounts but reads no balance.
    const bool loaded = !e_no_rekening->text().trimmed().isEmpty();
    switch (ledger_) {
    case FeeLedger::Notary:
        e_keterangan->setText(rules::NotaryDescription(cb_kode_transaksi->currentText(), e_nama->text(), e_no_rekening->text().trimmed()));
        // A new code starts from nothing chosen: ticks and amount belong to the code they were
        // entered under.
        for (int r = 0; r < DBGrid1->rowCount(); ++r)
            if (QTableWidgetItem* item = DBGrid1->item(r, 0))
                item->setCheckState(Qt::Unchecked);
        DBGrid1->setEnabled(cb_kode_transaksi->currentIndex() == 2);
        SetAmount(jml, Amount());
        // Called directly because `textChanged` stays silent when the amount was already zero, and
        // the total must be renewed in that case too.
        jmlChange();
        break;
    case FeeLedger::Insurance: {
        const auto& codes = rules::InsuranceCodes();
        // Keeps the index inside the table even when the list has no selection: -1 becomes 0, the
        // first code.
        const int i = std::clamp(cb_kode_transaksi->currentIndex(), 0, int(codes.size()) - 1);
        const rules::InsuranceCode& c = codes[size_t(i)];
        lbl_jumlah->setText(QString::fromLatin1(c.amountLabel));
        jml_biaya->setToolTip(QString::fromLatin1(c.amountLabel));
        // Code 301 has a second amount, the policy fee, and no account to choose, so the fee field
        // appears and the account group goes. The save follows the same split and takes the
        // account from a parameter.
        const bool commission = code() == u"301";
        lbl_fee->setVisible(commission);
        jml_fee->setVisible(commission);
        grp_coa->setVisible(!commission);
        if (!commission) {
            // The proposed account replaces whatever was typed, also when just the insurance kind
            // changed. The exit handler is then called by hand to look up the name, as setting the
            // text does not trigger it.
            e_kode_perkiraan->setText(QString::fromLatin1(c.proposedAccount));
            e_kode_perkiraanExit();
        }
        jmlChange();
        if (loaded)
            loadLoan();
        break;
    }
    case FeeLedger::HandlingCost:
        grp_coa->setVisible(true);
        // Written again on each change of code or kind, so an account the teller wants to use
        // instead must be entered after the kind is chosen.
        e_kode_perkiraan->setText(QStringLiteral("2130599"));
        e_kode_perkiraanExit();
        if (loaded)
            loadLoan();
        break;
    }
}

// Renews the figure derived from the typed amounts, from the fields alone and without a database
// read. It also marks the form as changed, except while it is being built.
void FeeLedgerScreen::jmlChange()
{
    switch (ledger_) {
    case FeeLedger::Notary:
    case FeeLedger::Insurance: SetAmount(jml_total, total()); break;
    case FeeLedger::HandlingCost: SetAmount(jml_saldo_setelah, AmountOf(jml_saldo) + amount()); break;
    }
    if (!building_)
        setTag(1);
}

// ---------------------------------------------------------------- GL account

void FeeLedgerScreen::e_kode_perkiraanExit()
{
    const QString account = e_kode_perkiraan->text().trimmed();
    if (account.isEmpty() || !MainConnectionUp())
        return;
    try {
        if (!loandesk::LoanGLAccountAllowed(account, false)) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            // The check also runs from the constructor, through the reset and the proposed
            // account, when the screen is not shown yet; focus is moved just when it is visible.
            if (isVisible())
                e_kode_perkiraan->setFocus();
        }
        e_nama_perkiraan->setText(AccountName(account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// A cancelled choice leaves the account, the tag and the focus as they were. After a choice the
// teller is taken straight to the save button.
void FeeLedgerScreen::bt_search_kode_perkiraanClick()
{
    if (!loandesk::PickLoanGLAccount(this, e_kode_perkiraan, e_nama_perkiraan))
        return;
    setTag(1);
    if (isVisible())
        bt_save->setFocus();
}

// ---------------------------------------------------------------- save

void FeeLedgerScreen::bt_saveClick()
{
    // The checks run from the cheap ones on the fields to those that ask the server, and the first
    // refusal ends the save with nothing written. Next come the journal check, the question to the
    // teller, the log entry and the script. New checks belong before the question.
    try {
        const QString account = e_no_rekening->text().trimmed();
        const QString c = code();
        const Amount booked = total();
        if (booked.isZero()) {
            ShowMsg(2, ledger_ == FeeLedger::HandlingCost ? QStringLiteral("Maaf, Jumlah Transaksi masih nol...!")
                                                           : QStringLiteral("Maaf, Total Transaksi masih nol...!"));
            return;
        }
        if (account.isEmpty()) {
            ShowMsg(2, QStringLiteral("Rekening Kredit tidak boleh kosong !"));
            return;
        }
        if (ledger_ == FeeLedger::HandlingCost && IsBlank(cb_jenis_pengurusan->currentText())) {
            ShowMsg(2, QStringLiteral("Jenis Pengurusan tidak boleh kosong !"));
            return;
        }
        // A code and a loan are needed: the row names both.
        if (c.trimmed().size() != 3) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return;
        }
        // Comparing the accounts matters because `loan_` can lag behind the field: if the read on
        // leaving the field failed, the field names the new account while `loan_` still holds the
        // previous loan.
        if (!loan_.found || loan_.no_rekening.trimmed() != account) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            return;
        }
        const bool commission = ledger_ == FeeLedger::Insurance && c == u"301";
        // Code 301 is exempt, as its account group is hidden and its account comes from a
        // parameter further down.
        if (!commission && IsBlank(e_kode_perkiraan->text())) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tidak boleh kosong !"));
            return;
        }
        // Notary entries may be booked before the loan is disbursed; insurance and handling cost
        // may not.
        if (ledger_ != FeeLedger::Notary && !loan::LoanDisbursed(account)) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut belum dicairkan, harap lakukan pencairan terlebih dahulu !"));
            return;
        }
        // The server's clock, not the workstation's. It is kept in a member because the validation
        // line prints it after the save.
        saveTime_ = QTime::fromString(GetSQLValue(QStringLiteral("select %1.get_jam() as hasil").arg(DbName)), QStringLiteral("HH:mm:ss"));
        // For codes that pay out of funds held, the booked total is tested against the balance
        // shown in `jml_saldo`, so that field must have been filled for this account and kind by
        // `refreshBalance`.
        if (rules::DrawsOnFundsHeld(ledger_, c))
            if (const auto refusal = rules::CheckFundsHeld(AmountOf(jml_saldo), booked)) {
                ShowMsg(2, *refusal);
                return;
            }
        // Code 305 is refused once the account has a row with code 304. The count comes back as
        // text, hence the comparison with "0"; two such rows give "2" and are refused as well.
        if (ledger_ == FeeLedger::Insurance && c == u"305"
            && GetSQLValue(QStringLiteral("SELECT count(*) as hasil FROM %1.asstrans WHERE kode_trans=304 and no_rekening=%2")
                               .arg(DbName, QuotedStr(account)))
                   != u"0") {
            ShowMsg(2, QStringLiteral("No Rekening tersebut sudah melakukan Refund !"));
            return;
        }
        if (!CheckRequiredFields())
            return;
        QString glAccount = e_kode_perkiraan->text().trimmed();
        if (commission) {
            glAccount = GetParam(QStringLiteral("KODE_PERK_KOMISI_ASURANSI"), QStringLiteral("40204")).trimmed();
            GetParam(QStringLiteral("KODE_PERK_FEE_ASURANSI"), QStringLiteral("40203"));
        } else if (ledger_ == FeeLedger::Insurance && (c == u"304" || c == u"305")) {
            GetParam(QStringLiteral("KODE_PERK_RAB_ASURANSI"), QStringLiteral("2130505"));
        } else if (ledger_ == FeeLedger::HandlingCost) {
            GetParam(QStringLiteral("KODE_PERK_BIAYA_PENANGANAN"), QStringLiteral("113990415"));
        }
        // The kind steers both the choice of journal accounts and the saved row, so it is worked
        // out once here. Notary has none and passes an empty text.
        const QString jenis = ledger_ == FeeLedger::Insurance     ? cb_jenis_asuransi->currentText()
                              : ledger_ == FeeLedger::HandlingCost ? cb_jenis_pengurusan->currentText()
                                                                   : QString();
        // The journal the server will write, checked in memory first: every
        // line has its account and the two sides balance.
        rules::FeeLedgerRow row;
        row.ledger = ledger_;
        row.kode_trans = c;
        row.pokok = booked;
        // Commission and policy fee are split out for code 301 alone and are zero for the others.
        // The saved row takes both from here, so the journal that was checked and the row that is
        // written agree.
        row.komisi = commission ? amount() : Amount();
        row.fee_polis = commission ? AmountOf(jml_fee) : Amount();
        row.kode_perk = glAccount;
        row.keterangan = e_keterangan->text();
        const auto lines = rules::FeeLedgerJournal(row, loan::ReadFeeLedgerAccounts(ledger_, loan_.kode_integrasi, jenis));
        // A missing account is reported before the balance is tested, so the teller gets the more
        // exact of the two messages.
        if (const auto missing = rules::MissingJournalAccount(lines)) {
            ShowMsg(2, *missing);
            return;
        }
        if (const auto refusal = ledger::rules::CheckJournalBalance(rules::FeeLedgerModule(ledger_), lines)) {
            ShowMsg(2, *refusal);
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        // Logged after the teller agrees but before the script runs, so an entry in the log does
        // not prove that the save succeeded.
        WriteUserLog(formName(), true,
                     cb_kode_transaksi->currentText() + u',' + LongDateId(tgl_transaksi->date()) + u',' + account + u',' + e_nama->text()
                         + u',' + amountField()->text());
        // Handling cost reads the loan's office afresh at the time of saving; the other two use
        // the one kept when the loan was loaded.
        if (ledger_ == FeeLedger::HandlingCost)
            office_ = GetSQLValue(QStringLiteral("SELECT kode_kantor AS hasil FROM %1.kredit WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
        loan::FeeLedgerSave s;
        s.ledger = ledger_;
        // The id is drawn from the server before the script is composed, so it is known here
        // without reading the row back, and `lastId_` can keep it once the save has succeeded.
        s.id = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName)).toLongLong();
        s.tgl_trans = SystemDate;
        s.no_rekening = account;
        s.kode_trans = c;
        s.kuitansi = e_kuitansi->text().trimmed();
        s.pokok = ledger_ == FeeLedger::HandlingCost ? amount() : booked;
        s.komisi = row.komisi;
        s.fee_polis = row.fee_polis;
        s.keterangan = e_keterangan->text();
        s.userid = LoginUserId;
        s.kode_kantor = office_;
        s.jenis = jenis;
        s.kode_perk = glAccount;
        if (ledger_ == FeeLedger::Notary)
            s.deductions = chosenDeductions();
        SaveOptions options;
        options.errorFirst = true;
        // On failure the method leaves before the lock below: the fields stay open, `bt_save`
        // stays enabled and the teller can try again. That attempt runs through all the checks and
        // draws a new id.
        if (!SaveScriptWithRetry(loan::FeeLedgerScript(s), formName(), options))
            return;
        lastId_ = s.id;
        bt_validasi->setEnabled(true);
        bt_save->setEnabled(false);
        setEditable(false);
        // Read again after the script, so that deductions now recorded in `pembayaran_notaris`
        // leave the list.
        if (ledger_ == FeeLedger::Notary)
            reopenDeductions();
        refreshBalance();
        // The tag stays at 1 after a save, so closing still asks until the validation line has
        // been handled, which sets it to 0.
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- validation line and close

void FeeLedgerScreen::bt_validasiClick()
{
    WriteUserLog(formName(), true,
                 QStringLiteral("Cetak Validasi ") + cb_kode_transaksi->currentText() + u',' + u',' + LongDateId(tgl_transaksi->date())
                     + u',' + e_no_rekening->text().trimmed() + u',' + e_nama->text() + u',' + amountField()->text());
    // Switched off before the preview opens, so a second click can't start another one meanwhile.
    // Whether it comes back is decided below by the reprint setting, which counts as YA when it is
    // not set.
    bt_validasi->setEnabled(false);
    rules::FeeValidationFacts f;
    f.no_rekening = e_no_rekening->text().trimmed();
    f.nama = e_nama->text();
    f.kuitansi = e_kuitansi->text().trimmed();
    f.codeItem = cb_kode_transaksi->currentText();
    // The printed amount is the booked total, so for insurance it follows `InsuranceTotal` and can
    // differ from the amount typed.
    f.amount = ledger_ == FeeLedger::HandlingCost ? amount() : total();
    f.teller = LoginUser;
    f.tgl = tgl_transaksi->date();
    f.jam = saveTime_;
    lastValidation_ = rules::FeeValidationText(f);
    try {
        // A report error is shown and the method goes on, so the reprint setting and the tag are
        // applied whether or not the preview worked.
        PreviewValidation(this, lastValidation_);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    bt_validasi->setEnabled(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

void FeeLedgerScreen::bt_cancelClick() { reject(); }

// `bt_cancelClick` arrives here through `reject()`, so the question is asked in one place. With
// tag 1, a no returns before the base call and the screen stays open with its entry intact.
void FeeLedgerScreen::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data?")))
        return;
    Tfr_template::done(result);
}
