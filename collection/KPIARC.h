#pragma once
// "Transaksi KPI Area Recovery Collection" (menu Kredit > KPI > "KPI Area
// Recovery Collection"): a month's collector rows of the loans that are not
// current (class above 1) for an office or every office, with their class
// and missed instalments, what was due, what was paid and the collection
// ratio. Read only: the customer's profile and the loan's history.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

class Tfr_KPIARC : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_KPIARC(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QComboBox* cb_bulan = nullptr;
    QSpinBox* tahun = nullptr;
    QLineEdit *jml_rec = nullptr, *jml_tagihan = nullptr, *jml_pembayaran = nullptr, *cr_rasio = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_reset = nullptr, *bt_info = nullptr, *MenuRiwayatKredit = nullptr, *bt_keluar = nullptr;
    zdb::SqlQuery MyQKPIKolektor;

public slots:
    void bulanChange();

protected:
    void FormCreate() override;

private:
    void afterRefresh();
    QString userArea_;
};

inline Tfr_KPIARC* fr_KPIARC = nullptr;
