#include "core/GetTglTransaksi.h"

#include "core/WuxosoftVAR.h"

Tfr_GetTglTransaksi::Tfr_GetTglTransaksi(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_GetTglTransaksi", QStringLiteral("Tanggal Transaksi"))
{
    tgl1 = new QDateEdit(SystemDate, this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl1->setCalendarPopup(true);
    addInput(QStringLiteral("Tanggal "), tgl1);
    bt_ok = addButton("bt_ok", QStringLiteral("&OK"));
    bt_cancel = addButton("bt_cancel", QStringLiteral("&Cancel"));
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetTglTransaksi::bt_okClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_GetTglTransaksi::reject);
    fr_GetTglTransaksi = this;
}

Tfr_GetTglTransaksi::~Tfr_GetTglTransaksi()
{
    if (fr_GetTglTransaksi == this)
        fr_GetTglTransaksi = nullptr;
}

// The picker itself keeps the date inside the caller's bounds.
void Tfr_GetTglTransaksi::bt_okClick() { confirm(); }
