#pragma once
// "Setting Amortisasi Provisi, Biaya Transaksi dan Administrasi": the three
// loan sizes above which a loan's provision, administration fee and
// transaction cost are deferred and amortised instead of taken to income.
// Tag: 0 unchanged, 1 changed, 2 saved.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"

#include <QPushButton>

class Tfr_SettingAmortisasi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingAmortisasi(QWidget* parent = nullptr);

    AmountInput* jml_pinjaman_provisi = nullptr;
    AmountInput* jml_pinjaman_adm = nullptr;
    AmountInput* jml_pinjaman_biaya = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;

public slots:
    void bt_simpanClick();
    void reject() override;
};

inline Tfr_SettingAmortisasi* fr_SettingAmortisasi = nullptr;
