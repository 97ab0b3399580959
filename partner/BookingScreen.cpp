#include "partner/BookingScreen.h"

#include "core/FormTemplate.h"
#include "core/pickers/GridSettings.h"
#include "partner/PartnerPickers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace partner {

BookingControls BuildBookingControls(QWidget* form, const char* dataName, zdb::SqlQuery* query,
                                     const QVector<zgrid::GridColumn>& columns)
{
    BookingControls c;
    c.sLabelCaption = new QLabel(QStringLiteral("Tambah / Koreksi Data"), form);
    c.sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = c.sLabelCaption->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    c.sLabelCaption->setFont(f);

    c.grp_master = new QGroupBox(QStringLiteral("Transaksi"), form);
    c.grp_master->setObjectName(QStringLiteral("grp_master"));
    c.kode_integrasi = ReadOnlyEdit(c.grp_master, "kode_integrasi", 80);
    c.bt_kode_integrasi = ScreenButton(c.grp_master, "bt_kode_integrasi", QStringLiteral("..."));
    c.nama_integrasi = ReadOnlyEdit(c.grp_master, "nama_integrasi");
    c.kode_produk = ScreenEdit(c.grp_master, "kode_produk", false, 80);
    c.kode_produk->setMaxLength(3);
    c.bt_kode_produk = ScreenButton(c.grp_master, "bt_kode_produk", QStringLiteral("..."));
    c.nama_produk = ReadOnlyEdit(c.grp_master, "nama_produk");
    c.kode_kantor = ReadOnlyEdit(c.grp_master, "kode_kantor", 80);
    c.bt_kode_kantor = ScreenButton(c.grp_master, "bt_kode_kantor", QStringLiteral("..."));
    c.nama_kantor = ReadOnlyEdit(c.grp_master, "nama_kantor");
    c.master = new QFormLayout(c.grp_master);
    c.master->addRow(QStringLiteral("Kode Integrasi"), CodeRow(c.kode_integrasi, c.bt_kode_integrasi, c.nama_integrasi));
    c.master->addRow(QStringLiteral("Kode Produk"), CodeRow(c.kode_produk, c.bt_kode_produk, c.nama_produk));
    c.master->addRow(QStringLiteral("Area Kerja"), CodeRow(c.kode_kantor, c.bt_kode_kantor, c.nama_kantor));

    c.data = new QGroupBox(QStringLiteral("Data"), form);
    c.data->setObjectName(QString::fromLatin1(dataName));
    c.DBGrid1 = new zgrid::DataGrid(c.data);
    c.DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    c.DBGrid1->setQuery(query);
    c.DBGrid1->setColumns(columns);
    c.DBGrid1->setLook(SessionGridLook());
    c.sLabelTotal = new QLabel(QStringLiteral("Total Nasabah : 0"), c.data);
    c.sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    auto* data = new QVBoxLayout(c.data);
    data->addWidget(c.DBGrid1, 1);
    data->addWidget(c.sLabelTotal);

    c.sGauge1 = new QProgressBar(form);
    c.sGauge1->setObjectName(QStringLiteral("sGauge1"));
    c.sGauge1->hide();
    c.sPanel2 = new QWidget(form);
    c.sPanel2->setObjectName(QStringLiteral("sPanel2"));
    c.bt_save = ScreenButton(c.sPanel2, "bt_save", QStringLiteral("Simpan"));
    c.bt_cancel = ScreenButton(c.sPanel2, "bt_cancel", QStringLiteral("Batal"));
    c.bt_clear = ScreenButton(c.sPanel2, "bt_clear", QStringLiteral("Clear"));
    auto* bottom = ButtonRow({c.bt_save, c.bt_cancel, c.bt_clear});
    bottom->setContentsMargins(0, 0, 0, 0);
    c.sPanel2->setLayout(bottom);

    auto* layout = new QVBoxLayout(form);
    layout->addWidget(c.sLabelCaption);
    layout->addWidget(c.grp_master);
    layout->addWidget(c.data, 1);
    layout->addWidget(c.sGauge1);
    layout->addWidget(c.sPanel2);
    return c;
}

}  // namespace partner
