#pragma once
// "Proses Tutup Transaksi Tahun Berjalan": the year-end closing of one
// branch. One journal "Clossing Entry" (code "CLS") moves every income,
// expense and tax balance of the branch onto its retained-earnings account
// (ACC_KODE_PERK_LABA_TAHUN_LALU + branch, else the bank's key), dated the
// process date (31 December of the business year). The whole journal is
// posted in one transaction or nothing; a second closing of the same
// branch and month is refused, also when two are started at once.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_ProsesTutupTahun : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ProsesTutupTahun(QWidget* parent = nullptr);

    QLineEdit* kode_perkiraan_laba_ditahan = nullptr;
    QLineEdit* nama_perkiraan_laba_ditahan = nullptr;
    QDateEdit* tgl_tutup_hari = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: the branch office's code
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_batal = nullptr;
    QProgressBar* sGauge1 = nullptr;

public slots:
    void bt_prosesClick();
    void bt_batalClick();
    void cb_kantorClick();

protected:
    void FormCreate() override;

private:
    // The retained-earnings account of a branch: its own key, else the
    // bank's, which is then stored under the branch's key.
    QString retainedEarningsOf(const QString& branch);
};
