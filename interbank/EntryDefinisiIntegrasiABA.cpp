/*
 * Lets the user enter or correct one placement integration code with its description and seven
 * ledger accounts. The fields are built from a table, and Accounts() pairs each account edit with
 * its database column for both loading and saving. A new dialog takes a new code; LoadRow turns it
 * into a correction by filling the fields and disabling the code. Leaving a field checks it, and
 * Save checks a new code again before the required fields. The SQL write itself is left to the
 * form that opened the dialog.
 */
#include "interbank/EntryDefinisiIntegrasiABA.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QGridLayout>

namespace {

struct FieldSpec {
    const char* name;
    const char* label;
    const char* hint;   // the required-field warning's name until an account is checked
    bool required;
};
// The order is shared by position with kColumns, the edits array in the constructor and
// Accounts(). Moving an entry in one of them alone would save an account under the wrong column.
// The required entries must also stay the first three, because the layout computes its rows from
// the index.
const FieldSpec kAccountFields[7] = {
    {"kd_perk_pokok", "Kode Perk Pokok", "Kode Perkiraan Pokok", true},
    {"kd_perk_bunga", "Kode Perk Pend. Bunga", "Kode Perkiraan Bunga", true},
    {"kd_perk_bungaYAD", "Kode Perk Bunga YAD", "Kode Perkiraan Bunga YAD", true},
    {"kd_perk_peny_kerugian", "Kode Perk Peny. Kerugian", "Kode Perk Peny. Kerugian", false},
    {"kd_perk_beban_penyisihan", "Kode Perk Beban Penyisihan", "Kode Perk Beban Penyisihan", false},
    {"kd_perk_pajak", "Kode Perk Pajak", "Kode Perk Pajak", false},
    {"kd_perk_adm", "Kode Perk Administrasi", "Kode Perk Administrasi", false},
};
const char* const kColumns[7] = {"perk_pokok",       "perk_pend_bunga", "perk_bunga_yad",  "perk_penyisihan_kerugian",
                                 "perk_beban_penyisihan", "perk_pajak", "perk_administrasi"};

}  // namespace

Tfr_EntryDefinisiIntegrasiABA::Tfr_EntryDefinisiIntegrasiABA(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntryDefinisiIntegrasiABA"), QStringLiteral("Tambah / Koreksi Data"))
{
    kode_integrasi = newLineEdit(this, QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi"), 3);
    nama_integrasi = newLineEdit(this, QStringLiteral("nama_integrasi"), QStringLiteral("Deskripsi Integrasi"), 50);
    setTag(kode_integrasi, 1);
    setTag(nama_integrasi, 1);
    kode_integrasi->setMaximumWidth(80);
    nama_integrasi->setMinimumWidth(280);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    addFieldRow(left, 0, 0, QStringLiteral("Kode Integrasi"), kode_integrasi);
    addFieldRow(left, 1, 0, QStringLiteral("Deskripsi Integrasi"), nama_integrasi);
    // Addresses of the member pointers, so the loop can create each edit and store it in its named
    // member.
    QLineEdit** edits[7] = {&kd_perk_pokok, &kd_perk_bunga, &kd_perk_bungaYAD, &kd_perk_peny_kerugian,
                            &kd_perk_beban_penyisihan, &kd_perk_pajak, &kd_perk_adm};
    for (int i = 0; i < 7; ++i) {
        const FieldSpec& f = kAccountFields[i];
        QLineEdit* edit = newLineEdit(this, QString::fromLatin1(f.name), QString::fromLatin1(f.hint), 20);
        edit->setMinimumWidth(150);
        // Tag 1 is the same mark that the code and the description carry above as required fields.
        setTag(edit, f.required ? 1 : 0);
        *edits[i] = edit;
        auto* picker = pickerButton(this, QStringLiteral("bt_") + QString::fromLatin1(f.name));
        // The required accounts under the code, the optional ones beside them.
        addFieldRow(f.required ? left : right, f.required ? i + 2 : i - 3, 0, QString::fromLatin1(f.label), edit, picker);
        OnExit(edit, [this, edit] { accountExit(edit); });
        connect(picker, &QToolButton::clicked, this, [this, edit] { accountPickerClick(edit); });
    }
    left->setRowStretch(5, 1);
    right->setRowStretch(4, 1);
    const EntryButtons buttons = LayOutEntryColumns(this, left, right, "bt_cancel");
    bt_save = buttons.save;
    bt_cancel = buttons.cancel;
    // textEdited fires for the user's typing only, so filling the fields in LoadRow does not mark
    // the dialog as changed through these connections.
    connect(kode_integrasi, &QLineEdit::textEdited, this, [this] { markChanged(); });
    connect(nama_integrasi, &QLineEdit::textEdited, this, [this] { markChanged(); });
    OnExit(kode_integrasi, [this] { kode_integrasiExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiABA::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiABA::bt_closeClick);
    FormCreate();
}

std::array<Tfr_EntryDefinisiIntegrasiABA::AccountField, 7> Tfr_EntryDefinisiIntegrasiABA::Accounts() const
{
    return {{{kd_perk_pokok, kColumns[0]},
             {kd_perk_bunga, kColumns[1]},
             {kd_perk_bungaYAD, kColumns[2]},
             {kd_perk_peny_kerugian, kColumns[3]},
             {kd_perk_beban_penyisihan, kColumns[4]},
             {kd_perk_pajak, kColumns[5]},
             {kd_perk_adm, kColumns[6]}}};
}

void Tfr_EntryDefinisiIntegrasiABA::LoadRow(const zdb::SqlQuery& row)
{
    kode_integrasi->setText(row.text(QStringLiteral("kode_aba")));
    // The disabled field also tells bt_saveClick that this is a correction. If it stayed enabled,
    // the duplicate check would find the row's own code and refuse to save.
    kode_integrasi->setEnabled(false);
    nama_integrasi->setText(row.text(QStringLiteral("deskripsi_aba")));
    for (const AccountField& a : Accounts()) {
        const QString code = row.text(QString::fromLatin1(a.column)).trimmed();
        a.edit->setText(code);
        if (!code.isEmpty())
            a.edit->setToolTip(AccountName(code));
    }
}

void Tfr_EntryDefinisiIntegrasiABA::bt_saveClick()
{
    // Save repeats the exit check because it can be triggered without the focus leaving the code
    // field. A duplicate stops here with the dialog still open.
    if (kode_integrasi->isEnabled() && !kode_integrasiExit())
        return;
    if (CheckRequiredFields())
        closeSaved();
}

// Returns true when the code may be used. A blank code passes, so the user can leave the field,
// and is left to the required-field check at Save.
bool Tfr_EntryDefinisiIntegrasiABA::kode_integrasiExit()
{
    if (IsBlank(kode_integrasi->text()))
        return true;
    const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.aba_integrasi WHERE kode_aba = %2")
                                          .arg(DbName, QuotedStr(kode_integrasi->text())));
    // The count arrives as text, and only "0" means the code is free. Another workstation can
    // still add it after this check; the plain INSERT then meets the existing key.
    if (count == u"0")
        return true;
    ShowMsg(2, QStringLiteral("Kode tersebut sudah ada"));
    kode_integrasi->setFocus();
    return false;
}

// An empty account passes here, since four of the seven are optional. An unknown code brings the
// focus back to its field, and a known one shows its name as the tooltip.
bool Tfr_EntryDefinisiIntegrasiABA::accountExit(QLineEdit* edit)
{
    // Any account of the chart passes here, header accounts included; the
    // postings that use an account refuse a header account themselves.
    const QString code = edit->text().trimmed();
    if (!code.isEmpty() && !AccountExists(code)) {
        ShowMsg(2, QStringLiteral("Kode perkiraan tersebut tidak ada"));
        edit->setFocus();
        return false;
    }
    if (!code.isEmpty())
        edit->setToolTip(AccountName(code));
    return true;
}

void Tfr_EntryDefinisiIntegrasiABA::accountPickerClick(QLineEdit* edit)
{
    const auto picked = PickAccount(this);
    // Closing the picker without a choice leaves the field and the changed mark as they were.
    if (!picked)
        return;
    edit->setText(picked->kode_perk);
    edit->setToolTip(picked->nama_perk.trimmed());
    // Needed here because setText does not emit textEdited, so a picked account would not count as
    // typing.
    markChanged();
}
