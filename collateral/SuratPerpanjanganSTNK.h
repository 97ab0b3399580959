#pragma once
// "Cetak Surat Perpanjangan STNK": the vehicles pledged for the disbursed
// loans of an office, and the numbered letter ("Surat Keterangan" or
// "Surat Pengantar") for the renewal of one vehicle's registration.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_SuratPerpanjanganSTNK : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SuratPerpanjanganSTNK(QWidget* parent = nullptr);

    QLineEdit *kodekantor = nullptr, *deskripsi = nullptr, *Edit1 = nullptr;
    QToolButton* bt_kantor = nullptr;
    QPushButton *bt_go = nullptr, *bt_print = nullptr, *bt_close = nullptr;
    QComboBox* cb_jenis_surat = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zdb::SqlQuery MyQSTNK;
    zdb::SqlQuery MyQCetakSTNK;

    void FormActivate() override;

public slots:
    void bt_goClick();
    void bt_kantorClick();
    void bt_printClick();
    void bt_closeClick() { reject(); }
};
