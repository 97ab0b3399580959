/*
 * Lists the pledged land certificates in a grid and prints them from the same query. The condition
 * and order are fixed in the constructor, which also loads the rows; a refresh reopens that
 * statement unchanged. The print hands the query to the report engine and to the preview's export,
 * so list, paper and export rest on one statement.
 */
#include "collateral/DataAgunanSertifikat.h"

#include "collateral/rules/CollateralLetters.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QVBoxLayout>

namespace rules = collateral::rules;

Tfr_DataAgunanSertifikat::Tfr_DataAgunanSertifikat(QWidget* parent) : Tfr_template(parent), MyQDataAgunan(MainConnection())
{
    setObjectName(QStringLiteral("fr_DataAgunanSertifikat"));
    setWindowTitle(QStringLiteral("Data Agunan Sertifikat"));
    setSizeGripEnabled(true);
    MyQDataAgunan.setSql(rules::CollateralListingSql(rules::CollateralListing::Certificates, DbName, false));
    // Set once, since the form has no search or office choice that could change them.
    MyQDataAgunan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kretrans.tgl_trans=kredit.tgl_realisasi"));
    MyQDataAgunan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY agx.no_rekening"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDataAgunan);
    ApplySessionLook(DBGrid1);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_print, bt_close}));
    resize(1100, 520);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_DataAgunanSertifikat::bt_refreshClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_DataAgunanSertifikat::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_DataAgunanSertifikat::bt_closeClick);
    // The first load happens here, not at activation. A failed open shows its error and leaves the
    // form open.
    bt_refreshClick();
}

void Tfr_DataAgunanSertifikat::bt_refreshClick()
{
    if (!MyQDataAgunan.open())
        ShowMsg(2, MyQDataAgunan.errorText());
}

void Tfr_DataAgunanSertifikat::bt_printClick()
{
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("DaftarAgunanSertifikat.zrpt"));
        engine.addDataset(QStringLiteral("Rvdatasertifikat"), MyQDataAgunan);
        Tfr_FormPreview preview(this);
        preview.setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        // The preview keeps a pointer to the query; that holds because the query is a member of
        // this form, which outlives the local preview.
        preview.MyQTempExport2 = &MyQDataAgunan;
        // The export button is swapped for the second one, to go with the query set in
        // MyQTempExport2.
        preview.bt_export_xls->hide();
        preview.bt_export_xls2->show();
        // A run that returns false opens no preview; a ReportError from any step of the block is
        // shown as a message.
        if (preview.RunReport(engine))
            preview.ShowModalPreview();
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}
