/*
 * Builds the dialog for one borrowing integration code from a table of nine rows, so that each
 * account gets the same kind of code field, picker button, name box and handlers. The constructor
 * fills the member pointers through that table; Accounts() hands them out again in the same order
 * with the column each belongs to, and LoadRow() walks that list to fill a correction. Leaving a
 * field checks its code against the database, and an accepted or picked code brings its name into
 * the box beside it. Saving repeats the duplicate check for a new code, then tests the required
 * fields, and closes without writing a row.
 */
#include "interbank/EntryDefinisiIntegrasiPinjamanYgDiterima.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// One account row: the object names of its three widgets, the caption, the table column, the width
// handed to newLineEdit() and the index of the group box it goes into.
struct FieldSpec {
    const char* edit;
    const char* name;
    const char* button;
    const char* label;
    const char* column;
    int width;
    int group;  // 0 Realisasi, 1 Angsuran, 2 Amortisasi
};
// Position is the key here: edits[] and names[] in the constructor and again in Accounts() list
// the members in this same order, and row 0 must remain the principal because the constructor
// treats i == 0 specially. A row inserted here needs the same insertion in those four arrays, and
// the counts of nine raised.
const FieldSpec kFields[9] = {
    {"kd_perk_pokok", "nm_perk_pokok", "bt_kd_perk_pokok", "Kode Perk Pokok", "perk_pokok", 20, 0},
    {"kd_perk_provisi", "nm_perk_provisi", "bt_kd_perk_provisi", "Kode Perk Provisi", "perk_provisi", 25, 0},
    {"kd_perk_adm", "nm_perk_adm", "bt_kd_perk_adm", "Kode Perk Administrasi", "perk_administrasi", 20, 0},
    {"kd_perk_biaya_transaksi", "nm_perk_biaya_transaksi", "bt_kd_perk_biaya_transaksi", "Kode Perk Biaya Transaksi", "perk_biaya_trans", 25, 0},
    {"kd_perk_bunga", "nm_perk_bunga", "bt_kd_perk_bunga", "Kode Perk Bunga", "perk_biaya_bunga", 20, 1},
    {"kd_perk_bungaMHD", "nm_perk_bunga_bmhd", "bt_kd_perk_bungaMHD", "Kode Perk BMH Dibayar", "perk_bunga_yad", 20, 1},
    {"kd_perk_provisi_biaya", "nm_perk_provisi_biaya", "bt_kd_perk_provisi_biaya", "Kode Perk Provisi Biaya", "perk_provisi_biaya", 25, 2},
    {"kd_perk_adm_biaya", "nm_perk_adm_biaya", "bt_kd_perk_adm_biaya", "Kode Perk Administrasi Biaya", "perk_adm_biaya", 25, 2},
    {"kd_perk_biaya_transaksi_biaya", "nm_perk_biaya_transaksi_biaya", "bt_kd_perk_biaya_transaksi_biaya", "Kode Perk Biaya Transaksi Biaya",
     "perk_biaya_trans_biaya", 25, 2},
};

}  // namespace

Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntryDefinisiIntegrasiPinjamanYgDiterima"), QStringLiteral("Tambah / Koreksi Data"))
{
    kode_integrasi = newLineEdit(this, QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi"), 3);
    nama_integrasi = newLineEdit(this, QStringLiteral("nama_integrasi"), QStringLiteral("Deskripsi Integrasi"), 50);
    setTag(kode_integrasi, 1);
    setTag(nama_integrasi, 1);
    kode_integrasi->setMaximumWidth(80);
    nama_integrasi->setMinimumWidth(280);
    auto* integrasi = new QGroupBox(QStringLiteral("Integrasi"), this);
    auto* gi = new QGridLayout(integrasi);
    addFieldRow(gi, 0, 0, QStringLiteral("Kode Integrasi"), kode_integrasi);
    addFieldRow(gi, 1, 0, QStringLiteral("Deskripsi Integrasi"), nama_integrasi);
    QGroupBox* groups[3] = {new QGroupBox(QStringLiteral("Realisasi"), this), new QGroupBox(QStringLiteral("Angsuran"), this),
                            new QGroupBox(QStringLiteral("Amortisasi"), this)};
    QGridLayout* grids[3] = {new QGridLayout(groups[0]), new QGridLayout(groups[1]), new QGridLayout(groups[2])};
    // The next free grid row of each group. The transaction cost (i = 3) lands in row 3 of the
    // first group, while the interest (i = 4) starts again at row 0 of the second.
    int rows[3] = {0, 0, 0};
    // Addresses of the members, not their values: the pointers are still null at this point and
    // the loop assigns them through these arrays.
    QLineEdit** edits[9] = {&kd_perk_pokok, &kd_perk_provisi, &kd_perk_adm, &kd_perk_biaya_transaksi, &kd_perk_bunga,
                            &kd_perk_bungaMHD, &kd_perk_provisi_biaya, &kd_perk_adm_biaya, &kd_perk_biaya_transaksi_biaya};
    QLineEdit** names[9] = {&nm_perk_pokok, &nm_perk_provisi, &nm_perk_adm, &nm_perk_biaya_transaksi, &nm_perk_bunga,
                            &nm_perk_bunga_bmhd, &nm_perk_provisi_biaya, &nm_perk_adm_biaya, &nm_perk_biaya_transaksi_biaya};
    for (int i = 0; i < 9; ++i) {
        const FieldSpec& f = kFields[i];
        QLineEdit* edit = newLineEdit(this, QString::fromLatin1(f.edit), QString::fromLatin1(f.label), f.width);
        edit->setMaximumWidth(150);
        auto* name = new QLineEdit(this);
        name->setObjectName(QString::fromLatin1(f.name));
        name->setReadOnly(true);
        name->setMinimumWidth(220);
        *edits[i] = edit;
        *names[i] = name;
        auto* picker = pickerButton(this, QString::fromLatin1(f.button));
        auto* box = new QWidget(this);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edit);
        h->addWidget(picker);
        h->addWidget(name, 1);
        addFieldRow(grids[f.group], rows[f.group]++, 0, QString::fromLatin1(f.label), box);
        // Every account but the principal's is required.
        setTag(edit, i == 0 ? 0 : 1);
        // The lambdas take a copy, because this variable ends with the current pass of the loop.
        // The widgets belong to the dialog and the column is a string literal, so the copied
        // pointers stay usable when the signals fire later.
        const AccountField a{edit, name, f.column};
        OnExit(edit, [this, a] { accountExit(a); });
        connect(picker, &QToolButton::clicked, this, [this, a] { accountPickerClick(a); });
        // textEdited is emitted for typing but not for setText(), so the filling done by LoadRow()
        // does not count as a change.
        connect(edit, &QLineEdit::textEdited, this, [this] { markChanged(); });
        if (i == 0) {
            // The principal account is not kept here: a new code stores it
            // empty, a correction writes back what is stored.
            edit->setEnabled(false);
            picker->setEnabled(false);
            name->setEnabled(false);
        }
    }
    auto* left = new QVBoxLayout;
    left->addWidget(integrasi);
    left->addWidget(groups[0]);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(groups[1]);
    right->addWidget(groups[2]);
    right->addStretch(1);
    const EntryButtons buttons = LayOutEntryColumns(this, left, right, "bt_close");
    bt_save = buttons.save;
    bt_close = buttons.cancel;
    bt_save->setToolTip(QStringLiteral("Save"));
    bt_close->setToolTip(QStringLiteral("Close"));
    connect(kode_integrasi, &QLineEdit::textEdited, this, [this] { markChanged(); });
    connect(nama_integrasi, &QLineEdit::textEdited, this, [this] { markChanged(); });
    OnExit(kode_integrasi, [this] { kode_integrasiExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::bt_closeClick);
    FormCreate();
}

std::array<Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::AccountField, 9> Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::Accounts() const
{
    QLineEdit* const edits[9] = {kd_perk_pokok, kd_perk_provisi, kd_perk_adm, kd_perk_biaya_transaksi, kd_perk_bunga,
                                 kd_perk_bungaMHD, kd_perk_provisi_biaya, kd_perk_adm_biaya, kd_perk_biaya_transaksi_biaya};
    QLineEdit* const names[9] = {nm_perk_pokok, nm_perk_provisi, nm_perk_adm, nm_perk_biaya_transaksi, nm_perk_bunga,
                                 nm_perk_bunga_bmhd, nm_perk_provisi_biaya, nm_perk_adm_biaya, nm_perk_biaya_transaksi_biaya};
    std::array<AccountField, 9> out{};
    for (int i = 0; i < 9; ++i)
        out[i] = {edits[i], names[i], kFields[i].column};
    return out;
}

void Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::LoadRow(const zdb::SqlQuery& row)
{
    kode_integrasi->setText(row.text(QStringLiteral("kode_integrasi")));
    // Disabling the code also tells bt_saveClick() that this is not a new one. Left enabled, a
    // stored code would be counted once in the table and refused because of its own row.
    kode_integrasi->setEnabled(false);
    nama_integrasi->setText(row.text(QStringLiteral("deskripsi_integrasi")));
    // The names are looked up by the trimmed code. The disabled principal is included, so a
    // correction shows its stored account too.
    for (const AccountField& a : Accounts()) {
        a.edit->setText(row.text(QString::fromLatin1(a.column)).trimmed());
        a.name->setText(AccountName(a.edit->text().trimmed()).trimmed());
    }
}

void Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::bt_saveClick()
{
    // A code that exists already is refused here, not left to fail at the
    // table's key after the user was told only a warning.
    if (kode_integrasi->isEnabled() && !kode_integrasiExit())
        return;
    if (CheckRequiredFields())
        closeSaved();
}

bool Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::kode_integrasiExit()
{
    // A blank code passes here, so the field can be left while still empty; it carries tag 1 and
    // is caught by the required-field check on saving.
    if (IsBlank(kode_integrasi->text()))
        return true;
    const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.abp_integrasi WHERE kode_integrasi = %2")
                                          .arg(DbName, QuotedStr(kode_integrasi->text().trimmed())));
    // The count is compared as text, and any answer other than "0" refuses the code: with one row
    // already holding "001", a new "001" gives "1", the message appears and the cursor returns to
    // the field.
    if (count == u"0")
        return true;
    ShowMsg(2, QStringLiteral("Kode tersebut sudah ada"));
    kode_integrasi->setFocus();
    return false;
}

bool Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::accountExit(const AccountField& a)
{
    const QString code = a.edit->text().trimmed();
    if (!code.isEmpty() && !AccountExists(code)) {
        ShowMsg(2, QStringLiteral("Kode perkiraan tersebut tidak ada"));
        // Only a field that can take the focus gets it back; the principal is disabled. The early
        // return also leaves the name box untouched.
        if (a.edit->isEnabled() && a.edit->isVisible())
            a.edit->setFocus();
        return false;
    }
    a.name->setText(AccountName(code).trimmed());
    return true;
}

void Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima::accountPickerClick(const AccountField& a)
{
    const auto picked = PickAccount(this);
    if (!picked)
        return;
    a.edit->setText(picked->kode_perk);
    a.name->setText(picked->nama_perk.trimmed());
    // setText() does not emit textEdited, so the change is marked by hand. accountExit() is not
    // called, since code and name arrive together from the picker.
    markChanged();
}
