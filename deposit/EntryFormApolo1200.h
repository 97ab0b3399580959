#pragma once
// Form 1200 of the regulator's reporting application: the codes of one
// customer deposit (the customer's district and group, the relationship
// with the bank, the block reason) and its blocked amount, on the same
// frame as the savings forms 1100 and 1300 (savings/EntryFormApolo.h). The
// caller fills it, shows it and stores the row when it closes with Tag 2.

#include "savings/EntryFormApolo.h"

class Tfr_EntryFormApolo1200 : public RegulatorFormDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryFormApolo1200(QWidget* parent = nullptr);

    savingsui::CodeField kotaKab, golNasabah, hubDenganBank, alasanDiblokir;
    QLineEdit*& sandi_kota_kab = kotaKab.code;
    QLineEdit*& sandi_gol_nasabah = golNasabah.code;
    QLineEdit*& sandi_hub_dengan_bank = hubDenganBank.code;
    QLineEdit*& sandi_alasan_diblokir = alasanDiblokir.code;
};

inline Tfr_EntryFormApolo1200* fr_EntryFormApolo1200 = nullptr;
