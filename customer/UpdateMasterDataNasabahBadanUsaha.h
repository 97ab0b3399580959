#pragma once
// The change dialog of a corporate customer's change request: the
// corporate entry dialog without the blacklist and due-diligence pages. It
// writes nothing but its officer work table; the caller fills it from the
// request, shows it and, on Tag 2, writes it back.

#include "customer/EntryMasterDataNasabahBadanUsaha.h"

class Tfr_UpdateMasterDataNasabahBadanUsaha : public Tfr_EntryMasterDataNasabahBadanUsaha {
    Q_OBJECT
public:
    explicit Tfr_UpdateMasterDataNasabahBadanUsaha(QWidget* parent = nullptr);
    ~Tfr_UpdateMasterDataNasabahBadanUsaha() override;
};

inline Tfr_UpdateMasterDataNasabahBadanUsaha* fr_UpdateMasterDataNasabahBadanUsaha = nullptr;
