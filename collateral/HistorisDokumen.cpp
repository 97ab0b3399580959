/*
 * Builds a dialog with one grid over the jaminan_history table and a close button, and opens no
 * query itself. The WHERE, ORDER and LIMIT macros in the statement are left for whoever shows the
 * screen, who also has to open the query.
 */
#include "collateral/HistorisDokumen.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_HistorisDokumen::Tfr_HistorisDokumen(QWidget* parent) : Tfr_template(parent), MyQHistorisAssetDokument(MainConnection())
{
    setObjectName(QStringLiteral("fr_HistorisDokumen"));
    setWindowTitle(QStringLiteral("Historis Asset Dokumen"));
    setSizeGripEnabled(true);
    MyQHistorisAssetDokument.setObjectName(QStringLiteral("MyQHistorisAssetDokument"));
    // The shortened columns keep their own names as aliases. MySQL takes the full column in WHERE
    // but the shortened alias in ORDER BY, so a condition on nomor compares its whole value while
    // sorting by nomor sees ten characters.
    MyQHistorisAssetDokument.setSql(
        QStringLiteral("select id,left(nomor,10) as nomor,left(no_reff,10) as no_reff,tgl,nama,left(alamat,200) as alamat,"
                       "kelurahan,kecamatan,kota,propinsi,kode_pos,jenis_jaminan,roda_kendaraan,status,kontrak_status,ket "
                       "from %1.jaminan_history &WHERE &ORDER &LIMIT")
            .arg(DbAcc));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQHistorisAssetDokument);
    // The query reads more fields than are shown here, such as no_reff, kota and ket.
    DBGrid1->setColumns({{QStringLiteral("nomor"), QStringLiteral("Nomor")},
                         {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("jenis_jaminan"), QStringLiteral("Jaminan")},
                         {QStringLiteral("status"), QStringLiteral("Status")},
                         {QStringLiteral("kontrak_status"), QStringLiteral("Status Kontrak")}});
    ApplySessionLook(DBGrid1);
    bt_close = entryui::Button(this, "bt_close", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(900, 400);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_HistorisDokumen::bt_closeClick);
}
