/*
 * Offers a checkable list and returns several codes at once through PickedKeys and PickedKeyList.
 * Showing the form sets the macros from the Pick6... globals and works out baseWhere_, which
 * searches extend and the active filter replaces. bt_pilihClick then collects the checked rows,
 * and Tag 2 with an accepted dialog tells the opener that the results are filled.
 */
#include "core/pickers/TemplateMasterData6.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData5.h"

#include <QKeyEvent>

Tfr_TemplateMasterData6::Tfr_TemplateMasterData6(QWidget* parent)
    : Tfr_TemplateMasterData(parent, QStringLiteral("fr_TemplateMasterData6"))
{
    MyQMasterData.setSql(QStringLiteral(
        "SELECT '*' as `kode`, 'Konsolidasi' as `nama`, 0 as `urut` UNION ALL "
        "SELECT &NAMA_FIELD1, &NAMA_FIELD2, 1 FROM &NAMA_TABLE &WHERE &ORDER &LIMIT"));
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")}, {QStringLiteral("nama"), QString()}});
    DbGrid1->setMultiSelect(true);
    DbGrid1->queryModel()->setCheckable(true);
    FormCreate();
}

void Tfr_TemplateMasterData6::FormCreate()
{
    Tfr_template::FormCreate();
    Pick6Table = DbName + QStringLiteral(".tab_kode_group1");
    Pick6KeyField = QStringLiteral("kode_group1");
    Pick6NameField = QStringLiteral("deskripsi_group1");
    Pick6Caption = QStringLiteral("Nama Group1");
    // ORDER BY closes the whole UNION, so it names the result column kode, not the table's own key
    // field.
    PickOrder = QStringLiteral("kode DESC");
}

CodeTableSource Tfr_TemplateMasterData6::source() const
{
    return {Pick6Table, Pick6KeyField, Pick6NameField, Pick6ActiveField, Pick6Caption};
}

void Tfr_TemplateMasterData6::FormActivate()
{
    Tfr_template::FormActivate();
    DbGrid1->setTitle(0, QStringLiteral("Kode"));
    DbGrid1->setTitle(1, Pick6Caption);
    setSourceMacros();
    PickOrder = QStringLiteral("kode DESC");
    baseWhere_ = CodePickerBaseWhere(Pick6Table, Pick6Where);
    MyQMasterData.setMacro(QStringLiteral("WHERE"), baseWhere_);
    MyQMasterData.setMacro(QStringLiteral("ORDER"), orderClause());
    DbGrid1->setOrderText(PickOrder);
    openList();
}

void Tfr_TemplateMasterData6::bt_searchClick()
{
    MyQMasterData.setMacro(QStringLiteral("WHERE"), withSearch(baseWhere_, source()));
    openList();
}

void Tfr_TemplateMasterData6::chk_filter_aktifClick()
{
    // This replaces the whole base condition, so later searches keep the flag test; the next
    // showing works baseWhere_ out afresh.
    baseWhere_ = chk_filter_aktif->isChecked() && !Pick6ActiveField.isEmpty()
        ? QStringLiteral("WHERE ") + Pick6ActiveField + QStringLiteral(" = 1")
        : QString();
    MyQMasterData.setMacro(QStringLiteral("WHERE"), baseWhere_);
    if (isVisible())
        openList();
}

void Tfr_TemplateMasterData6::bt_pilihClick()
{
    // Cleared before the checks, so a refused pick leaves no codes from an earlier one.
    PickedKeys.clear();
    PickedKeyList.clear();
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    const QVector<int> rows = DbGrid1->queryModel()->checkedRows();
    if (rows.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Silahkan pilih data...!"));
        return;
    }
    const int column = MyQMasterData.fieldIndex(QStringLiteral("kode"));
    QStringList keys;
    for (int row : rows) {
        // The list keeps the plain codes and the text gets the quoted ones: rows 01 and 02 give
        // 01, 02 in PickedKeyList and '01','02' in PickedKeys. A checked * row is passed on as a
        // code like the others.
        PickedKeyList << MyQMasterData.value(row, column).toString();
        keys << QuotedStr(PickedKeyList.back());
    }
    PickedKeys = keys.join(u',');
    // The current row is the first checked one (a single pick reads it).
    DbGrid1->setCurrentRow(rows.first());
    setTag(2);
    accept();
}

void Tfr_TemplateMasterData6::keyPressEvent(QKeyEvent* e)
{
    if (!pickOnlyKey(e))
        Tfr_TemplateMasterData::keyPressEvent(e);
}
