#pragma once
// "Laporan Internal Akuntansi": prints one of the internal statements
// ("Rekap Neraca", "Rekap Laba Rugi", "Analisa Laba Rugi") with one column
// per month from January to the month of the chosen date, for a branch or
// all of them ("*"), from the stored balance snapshots ("Gunakan Data
// Arsip") or the journal. Ctrl+F6 shows the button of the statements'
// definition screen.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

class Tfr_LapInternalAccounting : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapInternalAccounting(QWidget* parent = nullptr);
    ~Tfr_LapInternalAccounting() override;

    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_cabang = nullptr;  // data: "*" or a branch code
    QComboBox* cb_template_laporan = nullptr;
    QCheckBox* flg_test = nullptr;
    QLabel* lb_durasi_all = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QCheckBox* chk_multi_window = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;
    QPushButton* bt_setting = nullptr;
    QTimer* Timer2 = nullptr;
    zdb::SqlQuery MyQLapInternal;

public slots:
    void bt_cetakClick();
    void bt_settingClick();
    void Timer2Timer();

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QElapsedTimer started_;
};
