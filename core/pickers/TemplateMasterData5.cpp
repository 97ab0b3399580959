/*
 * Picks one code from a table whose name, fields and base condition come from the Pick5...
 * globals. Construction resets these to defaults, so the opener fills them afterwards; showing the
 * form works out baseWhere_ through CodePickerBaseWhere, which the multi-select picker uses too,
 * and applies it to the list. Searches start from baseWhere_ instead of the last WHERE, so they
 * don't pile up.
 */
#include "core/pickers/TemplateMasterData5.h"

#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QKeyEvent>

// Compares the table name without backticks, outer blanks or case, so with DbName app both
// `app`.`User` and app.user count as the employee list. There callerWhere is ignored; for other
// tables it comes back unchanged.
QString CodePickerBaseWhere(const QString& table, const QString& callerWhere)
{
    QString plain = table;
    plain.remove(u'`');
    if (plain.trimmed().compare(DbName + QStringLiteral(".user"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("WHERE nik <> '' AND tgl_expired >=CURDATE() AND flg_block='N' ");
    return callerWhere;
}

Tfr_TemplateMasterData5::Tfr_TemplateMasterData5(QWidget* parent)
    : Tfr_TemplateMasterData(parent, QStringLiteral("fr_TemplateMasterData5"))
{
    MyQMasterData.setSql(QStringLiteral(
        "SELECT &NAMA_FIELD1 as `kode`, &NAMA_FIELD2 as `nama`, 1 as `urut` FROM &NAMA_TABLE &WHERE &ORDER &LIMIT"));
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")}, {QStringLiteral("nama"), QString()}});
    FormCreate();
}

void Tfr_TemplateMasterData5::FormCreate()
{
    Tfr_template::FormCreate();
    Pick5Table = DbName + QStringLiteral(".tab_kode_group1");
    Pick5KeyField = QStringLiteral("kode_group1");
    Pick5NameField = QStringLiteral("deskripsi_group1");
    Pick5Field3 = QStringLiteral("kode_kantor");
    Pick5Caption = QStringLiteral("Nama Group1");
    // A filter left by an earlier picker must not narrow this one.
    Pick5Where.clear();
    PickOrder = Pick5KeyField + QStringLiteral(" DESC");
}

CodeTableSource Tfr_TemplateMasterData5::source() const
{
    return {Pick5Table, Pick5KeyField, Pick5NameField, QString(), Pick5Caption};
}

void Tfr_TemplateMasterData5::FormActivate()
{
    Tfr_template::FormActivate();
    // The first title is the caller's (e.g. "NIK"); the second names the list.
    DbGrid1->setTitle(1, Pick5Caption);
    lbl_nama->setText(Pick5Caption);
    setSourceMacros();
    baseWhere_ = CodePickerBaseWhere(Pick5Table, Pick5Where);
    MyQMasterData.setMacro(QStringLiteral("WHERE"), baseWhere_);
    PickOrder = Pick5KeyField + QStringLiteral(" DESC");
    sortByFirstColumn();
}

void Tfr_TemplateMasterData5::bt_searchClick()
{
    MyQMasterData.setMacro(QStringLiteral("WHERE"), withSearch(baseWhere_, source()));
    openList();
}

void Tfr_TemplateMasterData5::chk_filter_aktifClick()
{
    if (Pick5Field3.isEmpty())
        return;
    // baseWhere_ stays as it is, so the next search goes back to the base condition without this
    // flag.
    MyQMasterData.setMacro(QStringLiteral("WHERE"), chk_filter_aktif->isChecked()
                                                         ? QString()
                                                         : QStringLiteral("WHERE ") + Pick5Field3 + QStringLiteral(" = 1"));
    // Before showing, the showing sets the list's condition anyway.
    if (isVisible())
        openList();
}

void Tfr_TemplateMasterData5::keyPressEvent(QKeyEvent* e)
{
    if (!pickOnlyKey(e))
        Tfr_TemplateMasterData::keyPressEvent(e);
}
