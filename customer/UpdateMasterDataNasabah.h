#pragma once
// The change dialog of an individual customer's change request: the entry
// dialog reduced to the person, the addresses, the work and the family
// (no financial, blacklist, regulator or due-diligence sections and none of
// the entry's field checks or screening: the request's checker judges it).
// It writes nothing but its own work tables; the caller fills it from the
// request, shows it and, on Tag 2, writes it back.

#include "customer/EntryMasterDataNasabahIndividu.h"

class Tfr_UpdateMasterDataNasabah : public Tfr_EntryMasterDataNasabahIndividu {
    Q_OBJECT
public:
    explicit Tfr_UpdateMasterDataNasabah(QWidget* parent = nullptr);
    ~Tfr_UpdateMasterDataNasabah() override;

    // The request shown is already verified: Simpan skips the name check.
    bool ChangeViewOnly = false;

public slots:
    // Name check (unless ChangeViewOnly), the required fields (unless the
    // verification box is enabled, that is a checker's view), then Tag 2.
    void bt_saveClick() override;
};

inline Tfr_UpdateMasterDataNasabah* fr_UpdateMasterDataNasabah = nullptr;
