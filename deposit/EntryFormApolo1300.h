#pragma once
// Form 1300 of the regulator's reporting application: the codes of funds
// another bank holds with the bank (kind of bank, relationship, bank, its
// district, kind of placement, block reason) and the blocked amount. The
// deposit master opens it for a deposit placed by another bank; the savings
// master for its interbank savings.

#include "deposit/RegulatorCodes.h"

class Tfr_EntryFormApolo1300 : public deposit::RegulatorFormDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryFormApolo1300(QWidget* parent = nullptr);

    deposit::RegulatorCodeField sandi_jenis_bank;
    deposit::RegulatorCodeField sandi_hub_dengan_bank;
    deposit::RegulatorCodeField sandi_bank;
    deposit::RegulatorCodeField sandi_lokasi_bank;
    deposit::RegulatorCodeField sandi_simpanan_bank_lain;

public slots:
    void sandi_jenis_bankExit() { exitCode(sandi_jenis_bank); }
    void sandi_hub_dengan_bankExit() { exitCode(sandi_hub_dengan_bank); }
    void sandi_bankExit() { exitCode(sandi_bank); }
    void sandi_lokasi_bankExit() { exitCode(sandi_lokasi_bank); }
    void sandi_simpanan_bank_lainExit() { exitCode(sandi_simpanan_bank_lain); }
    void bt_sandi_jenis_bankClick() { pickCode(sandi_jenis_bank); }
    void bt_sandi_hub_dengan_bankClick() { pickCode(sandi_hub_dengan_bank); }
    void bt_sandi_bankClick() { pickCode(sandi_bank); }
    void bt_lokasi_bankClick() { pickCode(sandi_lokasi_bank); }
    void bt_sandi_simpanan_bank_lainClick() { pickCode(sandi_simpanan_bank_lain); }
};

inline Tfr_EntryFormApolo1300* fr_EntryFormApolo1300 = nullptr;
