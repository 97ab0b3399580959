#pragma once
// "Setting Parameter Nasabah": the template of new customer numbers, how
// customers are verified (OTOMATIS or MANUAL) and a label of the customer
// entry. Simpan asks first; the screen closes either way.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_SettingNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingNasabah(QWidget* parent = nullptr);
    ~Tfr_SettingNasabah() override;

    QLineEdit* e_template_nasabah = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    QLineEdit* e_label_entry_kode_nasabah = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;

public slots:
    void bt_simpanClick();
    void bt_batalClick();

protected:
    void FormCreate() override;
};

inline Tfr_SettingNasabah* fr_SettingNasabah = nullptr;
