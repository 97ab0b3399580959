#pragma once
// Form 1200 of the regulator's reporting application: the codes of one
// customer deposit (customer's district, customer group, relationship with
// the bank, block reason) and its blocked amount. The caller fills it, shows
// it and stores the row when it closes with Tag 2.

#include "deposit/RegulatorCodes.h"

class Tfr_EntryFormApolo1200 : public deposit::RegulatorFormDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryFormApolo1200(QWidget* parent = nullptr);

    deposit::RegulatorCodeField sandi_kota_kab;
    deposit::RegulatorCodeField sandi_gol_nasabah;
    deposit::RegulatorCodeField sandi_hub_dengan_bank;

public slots:
    void sandi_kota_kabExit() { exitCode(sandi_kota_kab); }
    void sandi_gol_nasabahExit() { exitCode(sandi_gol_nasabah); }
    void sandi_hub_dengan_bankExit() { exitCode(sandi_hub_dengan_bank); }
    void bt_sandi_kota_kabClick() { pickCode(sandi_kota_kab); }
    void bt_sandi_gol_nasabahClick() { pickCode(sandi_gol_nasabah); }
    void bt_sandi_hub_dengan_bankClick() { pickCode(sandi_hub_dengan_bank); }
};

inline Tfr_EntryFormApolo1200* fr_EntryFormApolo1200 = nullptr;
