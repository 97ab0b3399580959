/*
 * Edits the definition of one deposit product: its code, name, rates, term and the seven ledger
 * accounts its postings use. The constructor builds the plain inputs one by one and the account
 * rows from a table that ties each field to its exit check and its picker. Edits and picks mark
 * the dialog as changed, and saving passes the amount check, the duplicate check and the required
 * inputs in that order before closeSaved. accountsInStoreOrder links the account fields to their
 * database columns, so an account added to the form has to be added there as well.
 */
#include "deposit/EntryDefinisiProdukDeposito.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "customer/EntryWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_EntryDefinisiProdukDeposito::Tfr_EntryDefinisiProdukDeposito(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntryDefinisiProdukDeposito"), QStringLiteral("Tambah / Koreksi Data"))
{
    kode_produk = newLineEdit(this, QStringLiteral("kode_produk"), QStringLiteral("Kode Produk"));
    nama_produk = newLineEdit(this, QStringLiteral("nama_produk"), QStringLiteral("Deskripsi Produk"));
    suku_bunga = entryui::Number(this, "suku_bunga", 2, QStringLiteral("Suku Bunga"), true);
    pph = entryui::Number(this, "pph", 2, QStringLiteral("PPH"));
    cb_metode_hitung_bunga = entryui::Choice(this, "cb_metode_hitung_bunga", {QStringLiteral("BLN"), QStringLiteral("HRN")},
                                             QStringLiteral("Metode Perhitungan Bunga"));
    min_kena_pajak = new AmountInput(this, QStringLiteral("min_kena_pajak"), QStringLiteral("Min Kena Pajak"));
    jangka_waktu = entryui::Number(this, "jangka_waktu", 0, QStringLiteral("Jangka Waktu"), true);
    chk_aktif = entryui::Check(this, "chk_aktif", QStringLiteral("Aktif"));
    chk_aktif->setChecked(true);
    setTag(kode_produk, 1);
    setTag(nama_produk, 1);
    kode_produk->setMaximumWidth(80);
    for (QWidget* w : {static_cast<QWidget*>(suku_bunga), static_cast<QWidget*>(pph), static_cast<QWidget*>(min_kena_pajak),
                       static_cast<QWidget*>(jangka_waktu)})
        w->setMaximumWidth(160);

    auto* grid = new QGridLayout;
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(kode_produk);
    codeRow->addWidget(chk_aktif);
    codeRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Kode Produk"), this), 0, 0);
    grid->addLayout(codeRow, 0, 1);
    addFieldRow(grid, 1, 0, QStringLiteral("Deskripsi Produk"), nama_produk);
    addFieldRow(grid, 2, 0, QStringLiteral("Suku Bunga"), suku_bunga);
    addFieldRow(grid, 3, 0, QStringLiteral("PPH"), pph);
    addFieldRow(grid, 4, 0, QStringLiteral("Metode Perhitungan Bunga"), cb_metode_hitung_bunga);
    addFieldRow(grid, 5, 0, QStringLiteral("Min Kena Pajak"), min_kena_pajak);
    addFieldRow(grid, 6, 0, QStringLiteral("Jangka Waktu"), jangka_waktu);

    // One entry per ledger account. field points to the member that receives the new edit, so the
    // members are null until the loop below has run. name becomes the object name of the edit and,
    // with "bt_" in front, of its picker button.
    const struct {
        QLineEdit** field;
        const char* name;
        const char* label;
        void (Tfr_EntryDefinisiProdukDeposito::*exit)();
        void (Tfr_EntryDefinisiProdukDeposito::*pick)();
    } accounts[] = {
        {&kd_perk_deposito, "kd_perk_deposito", "Kode Perk Deposito", &Tfr_EntryDefinisiProdukDeposito::kd_perk_depositoExit,
         &Tfr_EntryDefinisiProdukDeposito::bt_kd_perk_depositoClick},
        {&kd_perk_bungaYMHBayar, "kd_perk_bungaYMHBayar", "Kode Perk Bunga",
         &Tfr_EntryDefinisiProdukDeposito::kd_perk_bungaYMHBayarExit, &Tfr_EntryDefinisiProdukDeposito::bt_kd_perk_bungaYMHBayarClick},
        {&kd_perk_biaya_bunga, "kd_perk_biaya_bunga", "Kode Perk Biaya Bunga",
         &Tfr_EntryDefinisiProdukDeposito::kd_perk_biaya_bungaExit, &Tfr_EntryDefinisiProdukDeposito::bt_kd_perk_biaya_bungaClick},
        {&kd_perk_pajak_bunga, "kd_perk_pajak_bunga", "Kode Perk Pajak Bunga",
         &Tfr_EntryDefinisiProdukDeposito::kd_perk_pajak_bungaExit, &Tfr_EntryDefinisiProdukDeposito::bt_kd_perk_pajak_bungaClick},
        {&kd_perk_adm, "kd_perk_adm", "Kode Perk Adm", &Tfr_EntryDefinisiProdukDeposito::kd_perk_admExit,
         &Tfr_EntryDefinisiProdukDeposito::bt_kd_perk_admClick},
        {&kd_perk_titipan_bunga, "kd_perk_titipan_bunga", "Kode Perk Titipan Bunga",
         &Tfr_EntryDefinisiProdukDeposito::kd_perk_titipan_bungaExit, &Tfr_EntryDefinisiProdukDeposito::bt_kd_perk_titipan_bungaClick},
        {&kd_perk_kas, "kd_perk_kas", "Kode Perk Kas", &Tfr_EntryDefinisiProdukDeposito::kd_perk_kasExit,
         &Tfr_EntryDefinisiProdukDeposito::bt_kd_perk_kasClick},
    };
    // Rows 0 to 6 hold the inputs above, so the seven accounts take rows 7 to 13. Another plain
    // input above would need this start value raised, or it would share a grid row with the first
    // account.
    int row = 7;
    for (const auto& a : accounts) {
        auto* edit = newLineEdit(this, QString::fromLatin1(a.name), QString(), 20);
        *a.field = edit;
        auto* picker = pickerButton(this, QStringLiteral("bt_") + QString::fromLatin1(a.name));
        addFieldRow(grid, row++, 0, QString::fromLatin1(a.label), edit, picker);
        // The member pointer is copied into the lambda because the accounts table is local and
        // gone once the constructor returns, while the handler runs much later.
        OnExit(edit, [this, exit = a.exit] { (this->*exit)(); });
        connect(picker, &QToolButton::clicked, this, a.pick);
    }
    grid->setColumnStretch(1, 1);

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    resize(520, 520);

    // Connected after the initial values above were set, so filling the defaults doesn't count as
    // a change by the user.
    for (QLineEdit* e : {kode_produk, nama_produk})
        connect(e, &QLineEdit::textChanged, this, &Tfr_EntryDefinisiProdukDeposito::kode_produkChange);
    for (QDoubleSpinBox* n : {suku_bunga, pph, jangka_waktu})
        connect(n, &QDoubleSpinBox::valueChanged, this, &Tfr_EntryDefinisiProdukDeposito::kode_produkChange);
    connect(min_kena_pajak, &AmountInput::amountChanged, this, &Tfr_EntryDefinisiProdukDeposito::kode_produkChange);
    OnExit(kode_produk, [this] { kode_produkExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDefinisiProdukDeposito::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryDefinisiProdukDeposito::bt_closeClick);
    // Called last, when the controls and connections exist. Inside a constructor the call reaches
    // at most this class's version, not an override in a class derived from it.
    FormCreate();
}

// Pairs the account fields with their columns in store order, which differs from the form: the
// cash account comes first here and last on the form. The names differ too: kd_perk_deposito
// belongs to kode_perk_hutang_pokok and kd_perk_adm to kode_perk_pend_adm. Code that walks this
// list must keep column and value together.
std::vector<Tfr_EntryDefinisiProdukDeposito::AccountField> Tfr_EntryDefinisiProdukDeposito::accountsInStoreOrder() const
{
    return {{kd_perk_kas, "kode_perk_kas"},
            {kd_perk_deposito, "kode_perk_hutang_pokok"},
            {kd_perk_bungaYMHBayar, "kode_perk_hutang_bunga"},
            {kd_perk_biaya_bunga, "kode_perk_biaya_bunga"},
            {kd_perk_pajak_bunga, "kode_perk_pajak_bunga"},
            {kd_perk_adm, "kode_perk_pend_adm"},
            {kd_perk_titipan_bunga, "kode_perk_titipan_bunga"}};
}

// Returns false when the code is already taken, after the warning; bt_saveClick uses that result
// to stop. A blank code passes here, as leaving an empty box is no error yet, and is caught by the
// required inputs on saving.
bool Tfr_EntryDefinisiProdukDeposito::kode_produkExit()
{
    if (IsBlank(kode_produk->text()))
        return true;
    // The count comes back as text: "0" means the code is free, while "1" for an existing code
    // leads to the warning. The code is trimmed first, so " D01 " is compared as "D01".
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.dep_produk WHERE kode_produk=%2")
                        .arg(DbName, QuotedStr(kode_produk->text().trimmed())))
        == QStringLiteral("0"))
        return true;
    ShowMsg(2, QStringLiteral("Kode tersebut sudah ada"));
    // Focus is given back only to a visible box.
    if (kode_produk->isVisible())
        kode_produk->setFocus();
    return false;
}

bool Tfr_EntryDefinisiProdukDeposito::accountExit(QLineEdit* field) { return CheckAccountField(field); }

// The picker writes into the field it is given; the dialog is marked as changed only when an
// account was really picked, so a cancelled pick leaves it as it was.
void Tfr_EntryDefinisiProdukDeposito::pickAccount(QLineEdit* field)
{
    if (PickAccountInto(this, field))
        markChanged();
}

// Runs the checks from the amounts to the required inputs and stops at the first that fails,
// leaving the dialog open with the entered data. closeSaved is reached only when all have passed.
void Tfr_EntryDefinisiProdukDeposito::bt_saveClick()
{
    if (!ConfirmAmountFields(this))
        return;
    // The code is checked again here because the exit check warns but doesn't undo the entry. A
    // disabled code box skips this, since a code that is already stored would be found in the
    // table and refused as its own duplicate.
    if (kode_produk->isEnabled() && !kode_produkExit())
        return;
    // The first required input in the order of the form that is empty (a
    // text) or 0 (a number) stops the save.
    const std::vector<QWidget*> required{kode_produk, nama_produk, suku_bunga, jangka_waktu};
    // The casts sort the list by kind: a text box is tested for blank, a number box for 0, and the
    // cast that doesn't fit gives null and skips its test. A rate or term of 0 is therefore
    // refused, while pph and min_kena_pajak are not in the list and may stay 0.
    for (QWidget* w : required) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && IsBlank(e->text())) {
            ShowMsg(2, QStringLiteral("Isian wajib (TEXT) ada yang masih kosong !"));
            e->setFocus();
            return;
        }
        if (auto* n = qobject_cast<QDoubleSpinBox*>(w); n && n->value() == 0) {
            ShowMsg(2, QStringLiteral("Isian wajib (NUMERIC) ada yang masih 0 !"));
            n->setFocus();
            return;
        }
    }
    closeSaved();
}
