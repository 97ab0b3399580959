#pragma once
// The photo change dialog "Upload Foto KTP dan KCTT Nasabah": the change
// dialog showing the customer's data read only, where only the identity-card
// and signature scans can be changed. The maker's Simpan needs both pictures
// and, where the office asks for one-time codes (MODUL_OTP + office "YA"),
// the customer's code after an authoriser allowed it; the checker's Simpan
// (the "Verifikasi" box enabled) asks no code. It writes nothing: the
// caller stores the pictures (NasKtpImage, NasTtdImage) on Tag 2.

#include "customer/UpdateMasterDataNasabah.h"

#include <QCheckBox>

class Tfr_UpdateKTPdanKCTTNasabah : public Tfr_UpdateMasterDataNasabah {
    Q_OBJECT
public:
    explicit Tfr_UpdateKTPdanKCTTNasabah(QWidget* parent = nullptr);
    ~Tfr_UpdateKTPdanKCTTNasabah() override;

    // Ticked by the checker: the request is applied.
    QCheckBox* chek_verif = nullptr;

    // After loading: every customer field read only; the maker keeps the
    // picture buttons, the checker the "Verifikasi" box.
    void showPicturesOnly(bool checker);

public slots:
    void bt_saveClick() override;
};

inline Tfr_UpdateKTPdanKCTTNasabah* fr_UpdateKTPdanKCTTNasabah = nullptr;
