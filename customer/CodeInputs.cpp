/*
 * Fills and checks pairs of code and name inputs against reference tables. The Pick functions run
 * a modal picker and write into the inputs only after a choice, so a cancelled picker leaves both
 * as they were. The Check functions trim the typed code, look it up through firstValue() and
 * either fill the name or warn and hand the focus back through refocus(). The region functions
 * share kLevels, so one level number selects the table, its columns and the inputs alike. The SLIK
 * functions only adapt their arguments to the global functions of the same names.
 */
#include "customer/CodeInputs.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/SlikCodePicker.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/RegulatorPickers.h"

#include <memory>

namespace entryui {

namespace {

struct RegionLevel {
    const char* noun;
    const char* table;
    const char* key;
    const char* name;
};
// Indexed by the level that PickRegion() and CheckRegion() receive, so the order must stay the
// same as that of the arrays in RegionInputs. There is no range check: a level outside 0..3 would
// read past the table.
const RegionLevel kLevels[4] = {
    {"Provinsi", "app_provinsi", "id_provinsi", "nama_provinsi"},
    {"Kota/Kab", "app_kabupaten", "id_kabupaten", "nama_kabupaten"},
    {"Kecamatan", "app_kecamatan", "id_kecamatan", "nama_kecamatan"},
    {"Kelurahan", "app_kelurahan", "id_kelurahan", "nama_kelurahan"},
};

// The first column of the first row of a statement with :name values, or
// nothing when it answers no row. Raises zdb::DbError.
std::optional<QString> firstValue(const QString& sql, const QHash<QString, QVariant>& values)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    // A row whose column is NULL still counts as an answer: it gives an empty text, not nullopt,
    // so a known code without a description passes the checks.
    return q.value(0, 0).toString();
}

void refocus(QWidget* dialog, QLineEdit* code)
{
    if (dialog && dialog->isVisible() && code->isEnabled() && code->isVisible())
        code->setFocus();
}

}  // namespace

// The customer dialogs hand their code and name edits; the one SLIK picker
// of every screen does the work.
bool PickSlikCode(QWidget* owner, QLineEdit* code, QLineEdit* name, const QString& table, const QString& filter)
{
    // The leading :: is needed, as the plain name would find this namespace's own function. The
    // core picker gets the bare table name: "main.ref_x" becomes "ref_x", and a name without a dot
    // stays whole.
    const auto chosen = ::PickSlikCode(owner, table.section(u'.', -1), code->text(), filter);
    if (!chosen)
        return false;
    code->setText(chosen->kode);
    name->setText(chosen->nama);
    return true;
}

bool PickApoloCode(QWidget* owner, QLineEdit* code, QLineEdit* name, const QString& table, const QString& column)
{
    auto picker = std::make_unique<Tfr_MasterRefAPOLO>(owner);
    // The table and the FIELD2 macro are set before FormCreate() is called by hand. The column
    // name is pasted into the SQL between backquotes, so it must be program text.
    picker->nm_table->setText(DbApolo + u'.' + table);
    picker->MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`%1`").arg(column));
    picker->FormCreate();
    picker->setTag(0);
    ExecModal(*picker);
    // The tag is reset to 0 before the picker runs, and only 2 counts as a choice; any other value
    // leaves the inputs untouched.
    if (picker->Tag() != 2)
        return false;
    code->setText(picker->MyQMasterReferensi.text(QStringLiteral("sandi")));
    name->setText(picker->MyQMasterReferensi.text(QStringLiteral("keterangan")));
    return true;
}

bool CheckSlikCode(QWidget*, QLineEdit* code, QLineEdit* name, const QString& table)
{
    return ::CheckSlikCode(code, name, table);
}

bool CheckApoloCode(QWidget* dialog, QLineEdit* code, QLineEdit* name, const QString& table, const QString& column)
{
    const QString typed = code->text().trimmed();
    if (typed.isEmpty())
        return true;
    const auto found = firstValue(QStringLiteral("SELECT `%1` FROM %2.%3 WHERE selectable=1 AND sandi=:sandi").arg(column, DbApolo, table),
                                  {{QStringLiteral("sandi"), typed}});
    if (!found) {
        ShowMsg(2, QStringLiteral("Kode sandi tersebut tidak ada"));
        refocus(dialog, code);
        return false;
    }
    name->setText(*found);
    return true;
}

bool PickRegion(QWidget* owner, const RegionInputs& r, int level)
{
    const RegionLevel& l = kLevels[level];
    const QString noun = QString::fromLatin1(l.noun);
    auto picker = std::make_unique<Tfr_TemplateMasterData>(owner);
    // The picker takes its table and columns from these shared globals, so they are all assigned
    // anew before it runs.
    PickTable = DbName + u'.' + QString::fromLatin1(l.table);
    PickKeyField = QString::fromLatin1(l.key);
    PickNameField = QString::fromLatin1(l.name);
    PickActiveField = QStringLiteral("flag_aktif");
    PickCaption = QStringLiteral("Nama ") + noun;
    picker->setWindowTitle(QStringLiteral("Data Master ") + noun);
    // Each level is chosen within the levels above it.
    QString where = QStringLiteral("WHERE flag_aktif=1");
    static const char* const parents[3] = {"id_provinsi", "id_kabupaten", "id_kecamatan"};
    // At level 2 this adds the conditions on id_provinsi and id_kabupaten; at level 0 it adds
    // none. A blank parent is not skipped but compared as an empty text.
    for (int up = 0; up < level; ++up)
        where += QStringLiteral(" AND %1=%2").arg(QString::fromLatin1(parents[up]), QuotedStr(r.code[up]->text()));
    picker->MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    const QString code = picker->MyQMasterData.text(QStringLiteral("kode"));
    r.code[level]->setText(code);
    r.name[level]->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    // Only a village carries a post code. When the lookup finds no row the field is emptied, so
    // the code of an earlier village does not stay behind.
    if (level == 3 && r.kode_pos)
        r.kode_pos->setText(firstValue(QStringLiteral("SELECT kode_pos FROM %1.app_kelurahan WHERE id_kelurahan=:id").arg(DbName),
                                       {{QStringLiteral("id"), code}})
                                .value_or(QString()));
    return true;
}

bool CheckRegion(QWidget* dialog, const RegionInputs& r, int level)
{
    QLineEdit* code = r.code[level];
    const QString typed = code->text().trimmed();
    if (typed.isEmpty())
        return true;
    const RegionLevel& l = kLevels[level];
    const auto found = firstValue(QStringLiteral("SELECT %1 FROM %2.%3 WHERE flag_aktif=1 AND %4=:id")
                                      .arg(QString::fromLatin1(l.name), DbName, QString::fromLatin1(l.table), QString::fromLatin1(l.key)),
                                  {{QStringLiteral("id"), typed}});
    if (!found) {
        ShowMsg(2, code->toolTip() + QStringLiteral(" tersebut tidak ada"));
        refocus(dialog, code);
        return false;
    }
    r.name[level]->setText(*found);
    return true;
}

QString RegencyCode(const QString& regencyId)
{
    return firstValue(QStringLiteral("SELECT sandi_dati2 FROM %1.app_kabupaten WHERE id_kabupaten=:id").arg(DbName),
                      {{QStringLiteral("id"), regencyId}})
        .value_or(QStringLiteral(""));
}

QString ProvinceCode(const QString& provinceId)
{
    return firstValue(QStringLiteral("SELECT kode_provinsi FROM %1.app_provinsi WHERE id_provinsi=:id").arg(DbName),
                      {{QStringLiteral("id"), provinceId}})
        .value_or(QStringLiteral(""));
}

}  // namespace entryui
