#include "loan/EntryDefinisiIntegrasiKredit.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/SettingNDK.h"
#include "loan/rules/LoanSetup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using loan::rules::IntegrationRole;
using loan::rules::IntegrationRoles;

namespace {
// Roles in the left column of the dialog (below code and description); the
// twelve deductions and the last two roles stand in the right column.
constexpr int kLeftColumnRoles = 16;
constexpr int kRoleFieldWidth = 20;

bool ndkGroupsActive() { return GetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("YA")) == u"YA"; }
}  // namespace

Tfr_EntryDefinisiIntegrasiKredit::Tfr_EntryDefinisiIntegrasiKredit(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntryDefinisiIntegrasiKredit"), QStringLiteral("Tambah / Koreksi Data"))
{
    kode_integrasi = newLineEdit(this, QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi"), 5);
    nama_integrasi = newLineEdit(this, QStringLiteral("nama_integrasi"), QStringLiteral("Deskripsi Integrasi"), 40);
    setTag(kode_integrasi, 1);
    setTag(nama_integrasi, 1);
    kode_integrasi->setMaximumWidth(80);
    nama_integrasi->setMinimumWidth(260);

    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    addFieldRow(left, 0, 0, QStringLiteral("Kode Integrasi"), kode_integrasi);
    addFieldRow(left, 1, 0, QStringLiteral("Deskripsi Integrasi"), nama_integrasi);
    const auto& roles = IntegrationRoles();
    for (int i = 0; i < int(roles.size()); ++i) {
        const IntegrationRole& role = roles[i];
        auto* edit = newLineEdit(this, role.field, QString(), kRoleFieldWidth);
        edit->setMinimumWidth(130);
        auto* picker = pickerButton(this, QStringLiteral("bt_") + role.field);
        const bool inLeft = i < kLeftColumnRoles;
        roleLabels.push_back(addFieldRow(inLeft ? left : right, inLeft ? i + 2 : i - kLeftColumnRoles, 0, role.label,
                                         edit, picker));
        roleFields.push_back(edit);
        connect(edit, &QLineEdit::textChanged, this, [this] { markChanged(); });
        OnExit(edit, [this, i] { roleExit(i); });
        if (role.deduction > 0)
            connect(picker, &QToolButton::clicked, this, [this, n = role.deduction] { deductionPickerClick(n); });
        else
            connect(picker, &QToolButton::clicked, this, [this, i] { rolePickerClick(i); });
    }
    left->setRowStretch(kLeftColumnRoles + 2, 1);
    right->setRowStretch(int(roles.size()) - kLeftColumnRoles, 1);

    const EntryButtons entryButtons = LayOutEntryColumns(this, left, right, "bt_close");
    bt_save = entryButtons.save;
    bt_close = entryButtons.cancel;

    connect(kode_integrasi, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(nama_integrasi, &QLineEdit::textChanged, this, [this] { markChanged(); });
    OnExit(kode_integrasi, [this] { kode_integrasiExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiKredit::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryDefinisiIntegrasiKredit::bt_closeClick);
    FormCreate();
}

void Tfr_EntryDefinisiIntegrasiKredit::FormCreate()
{
    DefinitionEntryDialog::FormCreate();
    const auto& roles = IntegrationRoles();
    for (size_t i = 0; i < roles.size(); ++i) {
        if (!roles[i].labelSetting.isEmpty())
            roleLabels[i]->setText(QStringLiteral("Kode Perk ") + GetParam(roles[i].labelSetting, roles[i].labelDefault));
    }
}

QLineEdit* Tfr_EntryDefinisiIntegrasiKredit::field(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

QLineEdit* Tfr_EntryDefinisiIntegrasiKredit::deductionField(int n) const
{
    return field(loan::rules::DeductionRole(n).field);
}

void Tfr_EntryDefinisiIntegrasiKredit::LoadRow(const zdb::SqlQuery& row)
{
    kode_integrasi->setText(row.text(QStringLiteral("kode_integrasi")));
    kode_integrasi->setEnabled(false);
    nama_integrasi->setText(row.text(QStringLiteral("deskripsi_integrasi")));
    const auto& roles = IntegrationRoles();
    for (size_t i = 0; i < roles.size(); ++i) {
        const QString code = row.text(roles[i].column);
        roleFields[i]->setText(code);
        roleFields[i]->setToolTip(AccountName(code));
    }
    if (!ndkGroupsActive())
        return;
    for (int n = 1; n <= 12; ++n) {
        const QString group = loan::rules::NdkGroupCode(kode_integrasi->text(), n);
        const QString name = GetSQLValue(QStringLiteral("SELECT keterangan_group FROM %1.kre_ndk_group WHERE kode_group_ndk = %2")
                                             .arg(DbName, QuotedStr(group)));
        roleLabels[kLeftColumnRoles + n - 1]->setText(QStringLiteral("Kode Perk ") + name);
    }
}

void Tfr_EntryDefinisiIntegrasiKredit::bt_saveClick()
{
    if (kode_integrasi->isEnabled() && !kode_integrasiExit())
        return;
    if (CheckRequiredFields())
        closeSaved();
}

bool Tfr_EntryDefinisiIntegrasiKredit::kode_integrasiExit()
{
    return !RefuseExistingCode(kode_integrasi, QStringLiteral("kre_integrasi"), QStringLiteral("kode_integrasi"));
}

void Tfr_EntryDefinisiIntegrasiKredit::roleExit(int i)
{
    const IntegrationRole& role = IntegrationRoles()[i];
    QLineEdit* edit = roleFields[i];
    const QString code = edit->text();
    // Deduction 1 may be paid into the borrower's savings.
    if (role.deduction == 1 && code.trimmed() == loan::rules::kSavingsModule)
        return;
    // Any account of the chart passes here, header accounts included; only
    // the picker refuses those.
    if (!IsBlank(code) && !AccountExists(code)) {
        ShowMsg(2, role.label + QStringLiteral(" tersebut tidak ada"));
        edit->setFocus();
        return;
    }
    if (role.nameOnExit)
        edit->setToolTip(AccountName(code));
}

void Tfr_EntryDefinisiIntegrasiKredit::rolePickerClick(int i)
{
    const auto picked = PickAccount(this);
    if (!picked)
        return;
    roleFields[i]->setText(picked->kode_perk);
    roleFields[i]->setToolTip(picked->nama_perk);
    markChanged();
}

void Tfr_EntryDefinisiIntegrasiKredit::deductionPickerClick(int n)
{
    const IntegrationRole& role = loan::rules::DeductionRole(n);
    if (!ndkGroupsActive()) {
        rolePickerClick(kLeftColumnRoles + n - 1);
        return;
    }
    if (IsBlank(kode_integrasi->text()))
        return;
    const QString group = loan::rules::NdkGroupCode(kode_integrasi->text(), n);
    Tfr_SettingNDK editor(this);
    if (!editor.Prepare(group, GetParam(role.labelSetting, role.labelDefault), kode_integrasi->text(),
                        nama_integrasi->text()))
        return;
    const bool saved = ShowUntilWritten(editor, [&] {
        return writeGroup(group, editor.nama_group->text(), editor.kode_perk_group->text());
    });
    if (!saved)
        return;
    QLineEdit* edit = deductionField(n);
    edit->setText(editor.kode_perk_group->text());
    edit->setToolTip(editor.nama_perk_group->text());
    markChanged();
}

bool Tfr_EntryDefinisiIntegrasiKredit::writeGroup(const QString& groupCode, const QString& name, const QString& account)
{
    // One row per group code: a group saved meanwhile from another
    // workstation is updated, never doubled.
    return SaveStatement(QStringLiteral("INSERT INTO %1.kre_ndk_group (kode_group_ndk, keterangan_group, kode_perk_group) "
                             "VALUES (%2, %3, %4) ON DUPLICATE KEY UPDATE keterangan_group = VALUES(keterangan_group), "
                             "kode_perk_group = VALUES(kode_perk_group);")
                             .arg(DbName, QuotedStr(groupCode), QuotedStr(name), QuotedStr(account)),
                         objectName());
}
