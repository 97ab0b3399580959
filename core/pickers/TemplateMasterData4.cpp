/*
 * Lists a fixed row, the offices and, for two captions, the office units through one macro-driven
 * UNION query. Construction writes defaults into the Pick4... globals, which the opener may then
 * replace; showing the form copies them into the query's macros and remembers the WHERE it finds,
 * and each search is built on that remembered condition. The window title must be set before the
 * form is shown, because it decides whether the units are added.
 */
#include "core/pickers/TemplateMasterData4.h"

#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QKeyEvent>

Tfr_TemplateMasterData4::Tfr_TemplateMasterData4(QWidget* parent)
    : Tfr_TemplateMasterData(parent, QStringLiteral("fr_TemplateMasterData4"))
{
    // The fixed row first, then the offices (narrowed by WHERE), then the
    // office units when UNION holds them.
    MyQMasterData.setSql(QStringLiteral(
        "SELECT &KODE as `kode`, &NAMA as `nama`, 0 as `urut` UNION ALL "
        "SELECT &NAMA_FIELD1, &NAMA_FIELD2, 1 FROM &NAMA_TABLE &WHERE &UNION &ORDER &LIMIT"));
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")}, {QStringLiteral("nama"), QString()}});
    FormCreate();
}

void Tfr_TemplateMasterData4::FormCreate()
{
    Tfr_template::FormCreate();
    Pick4Table = DbName + QStringLiteral(".app_kode_kantor");
    Pick4KeyField = QStringLiteral("kode_kantor");
    // Office "00" goes by its internal name.
    Pick4NameField = QStringLiteral("CONCAT(kode_kantor, ' - ', IF(kode_kantor = '00', nama_internal, nama_kantor))");
    // Both values are SQL expressions pasted into the SELECT, so text carries its own quotes;
    // these defaults give the row HO, HO - Kantor Pusat.
    Pick4AllKey = QStringLiteral(" 'HO' ");
    Pick4AllName = QStringLiteral("CONCAT('HO', ' - ', 'Kantor Pusat')");
    Pick4Caption = QStringLiteral("Nama Group1");
    PickOrder = Pick4KeyField + QStringLiteral(" DESC");
}

CodeTableSource Tfr_TemplateMasterData4::source() const
{
    return {Pick4Table, Pick4KeyField, Pick4NameField, QString(), Pick4Caption};
}

void Tfr_TemplateMasterData4::FormActivate()
{
    Tfr_template::FormActivate();
    const QString caption = windowTitle();
    const bool withUnits = caption == QStringLiteral("Data Master Transaksi Jurnal Khusus")
        || caption == QStringLiteral("Data Master Cost Center");
    // Set on each showing, so that units from an earlier caption don't stay in the query.
    MyQMasterData.setMacro(QStringLiteral("UNION"),
                           withUnits ? QStringLiteral(" UNION ALL  SELECT kode_unit AS `kode`, CONCAT(kode_unit,' - ',nama_unit) "
                                                      "AS `nama`, 1 FROM %1.app_kode_unit ").arg(DbName)
                                     : QString());
    DbGrid1->setTitle(0, QStringLiteral("Kode"));
    DbGrid1->setTitle(1, Pick4Caption);
    MyQMasterData.setMacro(QStringLiteral("KODE"), Pick4AllKey);
    MyQMasterData.setMacro(QStringLiteral("NAMA"), Pick4AllName);
    setSourceMacros();
    // A filter the caller set (the offices of one branch) stays under every
    // search.
    if (!callerWhereTaken_) {
        // Taken once: by a later showing WHERE may already hold a search, which would then become
        // part of the base condition.
        callerWhere_ = MyQMasterData.macro(QStringLiteral("WHERE"));
        callerWhereTaken_ = true;
    }
    PickOrder = Pick4KeyField + QStringLiteral(" DESC");
    sortByFirstColumn();
}

void Tfr_TemplateMasterData4::bt_searchClick()
{
    MyQMasterData.setMacro(QStringLiteral("WHERE"), withSearch(callerWhere_, source()));
    openList();
}

void Tfr_TemplateMasterData4::keyPressEvent(QKeyEvent* e)
{
    if (!pickOnlyKey(e))
        Tfr_TemplateMasterData::keyPressEvent(e);
}
