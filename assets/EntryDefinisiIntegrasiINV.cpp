/*
 * Builds the form for one integration definition from a single list of account fields, so that
 * creating, placing and wiring an account box is written once. Typing in a box or picking an
 * account marks the dialog changed, and leaving a box runs its check. Saving insists only on the
 * code and the name and then closes through the base dialog, without writing a row. Whoever stores
 * the definition gets the account boxes paired with their columns from accountsInStoreOrder.
 */
#include "assets/EntryDefinisiIntegrasiINV.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QGridLayout>

Tfr_EntryDefinisiIntegrasiINV::Tfr_EntryDefinisiIntegrasiINV(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntryDefinisiIntegrasiINV"), QStringLiteral("Tambah / Koreksi Data"))
{
    kode_integrasi = newLineEdit(this, QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi"), 4);
    nama_integrasi = newLineEdit(this, QStringLiteral("nama_integrasi"), QStringLiteral("Deskripsi Integrasi"), 30);
    setTag(kode_integrasi, 1);
    setTag(nama_integrasi, 1);
    kode_integrasi->setMaximumWidth(80);
    nama_integrasi->setMinimumWidth(240);

    // Each entry points at the member that will hold its edit, so the loop can fill the members as
    // it creates the boxes. The order is also the layout: moving an entry moves its box on the
    // form.
    const struct {
        QLineEdit** field;
        const char* name;
        const char* label;
    } accounts[] = {
        {&kd_perk_kas, "kd_perk_kas", "Kode Perk Kas"},
        {&kd_perk_perolehan, "kd_perk_perolehan", "Kode Perk Perolehan"},
        {&kd_perk_akum_penyusutan, "kd_perk_akum_penyusutan", "Kode Perk Akumulasi Penyusutan"},
        {&kd_perk_biaya_penyusutan, "kd_perk_biaya_penyusutan", "Kode Perk Biaya Penyusutan"},
        {&kd_perk_pend_penjualan, "kd_perk_pend_penjualan", "Kode Perk Pendapatan Penjualan"},
        {&kd_perk_rugi_penjualan, "kd_perk_rugi_penjualan", "Kode Perk Kerugian Penjualan"},
        {&kd_perk_pendapatan_inv, "kd_perk_pendapatan_inv", "Kode Perk Pendapatan Inventaris"},
        {&kd_perk_kerugian_inv, "kd_perk_kerugian_inv", "Kode Perk Kerugian Inventaris"},
    };
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    addFieldRow(left, 0, 0, QStringLiteral("Kode Integrasi"), kode_integrasi);
    addFieldRow(left, 1, 0, QStringLiteral("Deskripsi Integrasi"), nama_integrasi);
    int row = 0;
    for (const auto& a : accounts) {
        auto* edit = newLineEdit(this, QString::fromLatin1(a.name), QString(), 20);
        edit->setMinimumWidth(130);
        *a.field = edit;
        auto* picker = pickerButton(this, QStringLiteral("bt_") + QString::fromLatin1(a.name));
        // The cash, cost and depreciation accounts under the code and name,
        // the gains and losses in the right column.
        const bool inLeft = row < 3;
        // Entries 0 to 2 take the left rows 2 to 4, below the code and the name; entries 3 to 7
        // take the right rows 0 to 4. Entry 5, kd_perk_rugi_penjualan, thus lands in right row 2.
        addFieldRow(inLeft ? left : right, inLeft ? row + 2 : row - 3, 0, QString::fromLatin1(a.label), edit, picker);
        ++row;
        connect(edit, &QLineEdit::textChanged, this, [this] { markChanged(); });
        // The lambdas take edit by value, because the loop's variable is gone by the time they
        // run.
        OnExit(edit, [this, edit] { accountExit(edit); });
        connect(picker, &QToolButton::clicked, this, [this, edit] { pickAccount(edit); });
    }
    // Both grids fill rows 0 to 4, so the empty row 5 takes the spare height and the fields stay
    // together at the top.
    left->setRowStretch(5, 1);
    right->setRowStretch(5, 1);

    const EntryButtons entryButtons = LayOutEntryColumns(this, left, right, "bt_close");
    bt_save = entryButtons.save;
    bt_close = entryButtons.cancel;

    connect(kode_integrasi, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(nama_integrasi, &QLineEdit::textChanged, this, [this] { markChanged(); });
    OnExit(kode_integrasi, [this] { kode_integrasiExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiINV::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiINV::bt_closeClick);
    resize(860, 240);
    FormCreate();
}

// The pairing is spelled out because the names differ: the fields start with kd_perk, the columns
// with kode_perk.
std::vector<Tfr_EntryDefinisiIntegrasiINV::AccountField> Tfr_EntryDefinisiIntegrasiINV::accountsInStoreOrder() const
{
    return {{kd_perk_kas, "kode_perk_kas"},
            {kd_perk_perolehan, "kode_perk_perolehan"},
            {kd_perk_akum_penyusutan, "kode_perk_akum_penyusutan"},
            {kd_perk_biaya_penyusutan, "kode_perk_biaya_penyusutan"},
            {kd_perk_pend_penjualan, "kode_perk_pend_penjualan"},
            {kd_perk_rugi_penjualan, "kode_perk_rugi_penjualan"},
            {kd_perk_pendapatan_inv, "kode_perk_pendapatan_inv"},
            {kd_perk_kerugian_inv, "kode_perk_kerugian_inv"}};
}

// A blank code passes here, since bt_saveClick refuses it itself. The code is compared trimmed,
// and any answer other than "0" counts as a code in use.
bool Tfr_EntryDefinisiIntegrasiINV::kode_integrasiExit()
{
    if (IsBlank(kode_integrasi->text()))
        return true;
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.inv_kode_integrasi WHERE kode_integrasi = %2")
                        .arg(DbName, QuotedStr(kode_integrasi->text().trimmed())))
        == QStringLiteral("0"))
        return true;
    ShowMsg(2, QStringLiteral("Kode tersebut sudah ada"));
    if (kode_integrasi->isVisible())
        kode_integrasi->setFocus();
    return false;
}

bool Tfr_EntryDefinisiIntegrasiINV::accountExit(QLineEdit* field) { return CheckAccountField(field); }

void Tfr_EntryDefinisiIntegrasiINV::pickAccount(QLineEdit* field)
{
    if (PickAccountInto(this, field))
        markChanged();
}

void Tfr_EntryDefinisiIntegrasiINV::bt_saveClick()
{
    // A code that exists already is only warned about: saving then
    // overwrites that definition.
    if (kode_integrasi->isEnabled())
        kode_integrasiExit();
    // The accounts may stay empty; only the code and the name are required. The first blank one
    // gets the focus and the dialog stays open.
    for (QLineEdit* e : {kode_integrasi, nama_integrasi}) {
        if (IsBlank(e->text())) {
            ShowMsg(2, QStringLiteral("Isian wajib (TEXT) ada yang masih kosong !"));
            e->setFocus();
            return;
        }
    }
    closeSaved();
}
