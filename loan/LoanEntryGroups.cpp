// The loan entry's internal groups, officers and channelling partner: ten
// fields of code " - " description checked against their code tables, and
// group 4 deciding whether the business partner (group 5) is required.

#include "loan/LoanEntry.h"
#include "loan/rules/GroupRules.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

namespace loan {

namespace {

// One table drives the ten fields: a row ties a form field to its code table, key column,
// description column and label. Leaving a field looks its code up and rewrites the text with the
// stored description, while a picked value is written as it comes. Picking group 4 also runs the
// partner rule, which opens or closes group 5. The initialisers are positional, so the column
// order must match GroupFieldSource.
const LoanEntry::GroupFieldSource kGroupFields[] = {
    {"nm_group1", "kre_kode_group1", "kode_group1", "deskripsi_group1", "NAMA_KRE_KODE_GROUP1", "Kre Kode Group 1"},
    {"nm_so", "kre_kode_so", "nik", "nama_so", nullptr, "Sales Officer"},
    {"nm_group2", "kre_kode_group2", "kode_group2", "deskripsi_group2", "NAMA_KRE_KODE_GROUP2", "Kre Kode Group 2"},
    {"nm_ao_ro", "kre_kode_marketing_ro", "kode_ao", "deskripsi_ao", "NAMA_KRE_KODE_AO_RO", "Account Officer RO"},
    {"nm_group3", "kre_kode_group3", "kode_group3", "deskripsi_group3", "NAMA_KRE_KODE_GROUP3", "Kre Kode Group 3"},
    {"nm_group4", "kre_kode_group4", "kode_group4", "deskripsi_group4", "NAMA_KRE_KODE_GROUP4", "Kre Kode Group 4"},
    {"nm_group5", "kre_kode_group5", "kode_group5", "deskripsi_group5", "NAMA_KRE_KODE_GROUP5", "Kre Kode Group 5"},
    {"nm_group6", "kre_kode_group6", "kode_group6", "deskripsi_group6", "NAMA_KRE_KODE_GROUP6", "Kre Kode Group 6"},
    {"nm_group7", "kre_kode_group7", "kode_group7", "deskripsi_group7", "NAMA_KRE_KODE_GROUP7", "Kre Kode Group 7"},
    {"nm_chanelling", "kre_kode_chanelling", "kode_chanelling", "deskripsi_chanelling", "NAMA_KRE_KODE_CHANELLING",
     "Kre Kode Chanelling"},
};

}  // namespace

// The result points into the static table, so callers need not free it; an unknown field gives
// nullptr.
const LoanEntry::GroupFieldSource* LoanEntry::FindGroupField(const QString& field)
{
    for (const GroupFieldSource& s : kGroupFields)
        if (field == QLatin1String(s.field))
            return &s;
    return nullptr;
}

// A row without a setting, such as nm_so, has a fixed label; the others can be renamed by
// parameter.
QString LoanEntry::GroupFieldLabel(const GroupFieldSource& source)
{
    if (!source.labelSetting)
        return QString::fromLatin1(source.labelDefault);
    return GetParam(QString::fromLatin1(source.labelSetting), QString::fromLatin1(source.labelDefault));
}

// Blank text and unknown field names pass. For "7 - OLD" the code is "7"; if the table describes
// it as NEW, the field becomes "7 - NEW".
bool LoanEntry::GroupFieldExit(const QString& name)
{
    const GroupFieldSource* s = FindGroupField(name);
    if (!s || IsBlank(text(name)))
        return true;
    // The code is the text before " - "; a text without it has no code.
    const QString code = codeOf(name);
    const QString table = DbName + u'.' + QString::fromLatin1(s->table);
    const QString key = QString::fromLatin1(s->key);
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1 where %2=%3").arg(table, key, Q(code))) == u"0") {
        ShowMsg(2, field(name).hint + QStringLiteral(" tersebut tidak ada"));
        focus(name);
        emit pageRequested(QStringLiteral("tab_datapelengkap"));
        return false;
    }
    setText(name, code + QStringLiteral(" - ") + LookupText(table, key, code, QString::fromLatin1(s->description)));
    return true;
}

// Results are ignored so that one refused field does not stop the rest; the last one refused keeps
// the focus.
void LoanEntry::GroupFieldExits()
{
    for (const GroupFieldSource& s : kGroupFields)
        GroupFieldExit(QString::fromLatin1(s.field));
}

void LoanEntry::groupPicked(const QString& name, const QString& code, const QString& description)
{
    // The text must be set before the partner rule runs, since the rule reads the group 4 code
    // from the field.
    setText(name, code + QStringLiteral(" - ") + description);
    if (name == u"nm_group4")
        ApplyGroup4PartnerRule();
}

void LoanEntry::ApplyGroup4PartnerRule()
{
    const auto kind = rules::PartnerKindForGroup4(codeOf(QStringLiteral("nm_group4")), [](const rules::PartnerSource& s) {
        return GetParam(QString::fromLatin1(s.setting), QString::fromLatin1(s.defaultCode));
    });
    setEnabled(QStringLiteral("bt_group5"), kind.has_value());
    setRequired(QStringLiteral("nm_group5"), kind.has_value());
    // Without this, a partner chosen under the former group 4 would stay in a field whose button
    // is now disabled.
    if (!kind)
        setText(QStringLiteral("nm_group5"), QString());
}

void LoanEntry::memoPicked(const QString& no_aplikasi)
{
    setText(QStringLiteral("application_id"), no_aplikasi);
    markChanged();
}

}  // namespace loan
