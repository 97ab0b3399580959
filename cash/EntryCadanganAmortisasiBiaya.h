#pragma once
// "Entry Cadangan dan Amortisasi Biaya": one cost-reserve or amortisation
// item as the browser inserts or corrects it. The result is its Tag: 2 saved,
// 1 changed, 0 unchanged.

#include "core/FormTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryCadanganAmortisasiBiaya : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryCadanganAmortisasiBiaya(QWidget* parent = nullptr);

    QComboBox* cb_jenis = nullptr;        // data: kode_trans
    QLineEdit* keterangan_trans = nullptr;
    QLineEdit* no_id = nullptr;
    QComboBox* cb_kode_kantor = nullptr;  // data: office
    QComboBox* cb_cost_center = nullptr;  // data: "HO" or an office
    QDateEdit* tgl_mulai = nullptr;
    QDateEdit* tgl_selesai = nullptr;
    QLineEdit* jml_nominal = nullptr;
    QCheckBox* chk_flg_aktif = nullptr;
    QLineEdit* kd_perk_debet = nullptr;
    QLineEdit* nm_perk_debet = nullptr;
    QToolButton* bt_perk_debet = nullptr;
    QLineEdit* kd_perk_kredit = nullptr;
    QLineEdit* nm_perk_kredit = nullptr;
    QToolButton* bt_perk_kredit = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;

    // Read-only: a processed item under LOCK_CAB_LIVE.
    void setViewOnly();
    // Shows the account's name; false (after the warning) when it is not in
    // the chart.
    bool accountExit(QLineEdit* code, QLineEdit* name);

public slots:
    void bt_simpanClick();

protected:
    void done(int result) override;

private:
    void pickAccount(QLineEdit* code, QLineEdit* name);
};
