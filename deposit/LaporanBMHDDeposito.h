#pragma once
// The accrued-interest-payable report of one office or of all ("*"): the
// month-end interest rows of the month after the chosen date, per deposit
// (deposit/AccruedInterestReport.h).

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_LaporanBMHDDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LaporanBMHDDeposito(QWidget* parent = nullptr);
    ~Tfr_LaporanBMHDDeposito() override;

    QLineEdit* kodekantor = nullptr;
    QToolButton* bt_SearchTransaksi = nullptr;
    QLineEdit* Deskripsi = nullptr;
    QDateEdit* tgl2 = nullptr;
    QCheckBox* chk_multi_window = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQLapBungaDeposito;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_SearchTransaksiClick();
    void bt_cetakClick();
};

inline Tfr_LaporanBMHDDeposito* fr_LaporanBMHDDeposito = nullptr;
