/*
 * Fills a list from one query that puts a literal row in front of a code table, and lets the user
 * search it and pick from it. Construction sets the query and default table settings, showing the
 * form turns the current Pick... globals into titles and macros, and a search rewrites WHERE and
 * reloads.
 */
#include "core/pickers/TemplateMasterData3.h"

#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QKeyEvent>

Tfr_TemplateMasterData3::Tfr_TemplateMasterData3(QWidget* parent)
    : Tfr_TemplateMasterData(parent, QStringLiteral("fr_TemplateMasterData3"))
{
    // The first SELECT names the result columns, so the table's fields need no alias.
    MyQMasterData.setSql(QStringLiteral(
        "SELECT '*' as `kode`, 'Konsolidasi' as `nama`, 0 as `urut` UNION ALL "
        "SELECT &NAMA_FIELD1, &NAMA_FIELD2, 1 FROM &NAMA_TABLE &WHERE &ORDER &LIMIT"));
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")}, {QStringLiteral("nama"), QString()}});
    FormCreate();
}

// Overwrites the shared Pick... globals, so an opener sets its own values after construction.
void Tfr_TemplateMasterData3::FormCreate()
{
    Tfr_template::FormCreate();
    PickTable = DbName + QStringLiteral(".tab_kode_group1");
    PickKeyField = QStringLiteral("kode_group1");
    PickNameField = QStringLiteral("deskripsi_group1");
    PickCaption = QStringLiteral("Nama Group1");
    PickOrder = PickKeyField + QStringLiteral(" DESC");
}

void Tfr_TemplateMasterData3::FormActivate()
{
    Tfr_template::FormActivate();
    DbGrid1->setTitle(0, QStringLiteral("Kode"));
    DbGrid1->setTitle(1, PickCaption);
    lbl_kode->setText(QStringLiteral("Kode"));
    lbl_nama->setText(PickCaption);
    PickOrder = PickKeyField + QStringLiteral(" DESC");
    setSourceMacros();
    sortByFirstColumn();
}

void Tfr_TemplateMasterData3::bt_searchClick()
{
    MyQMasterData.setMacro(QStringLiteral("WHERE"), withSearch(QString(), source()));
    openList();
}

void Tfr_TemplateMasterData3::keyPressEvent(QKeyEvent* e)
{
    if (!pickOnlyKey(e))
        Tfr_TemplateMasterData::keyPressEvent(e);
}
