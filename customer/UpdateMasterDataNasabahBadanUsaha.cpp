/*
 * Turns the corporate entry dialog into a change request through the inherited asChangeRequest,
 * clears NasOwnersChanged after it, and keeps the latest instance in a global pointer.
 */
#include "customer/UpdateMasterDataNasabahBadanUsaha.h"

Tfr_UpdateMasterDataNasabahBadanUsaha::Tfr_UpdateMasterDataNasabahBadanUsaha(QWidget* parent)
    : Tfr_EntryMasterDataNasabahBadanUsaha(parent)
{
    setObjectName(QStringLiteral("fr_UpdateMasterDataNasabahBadanUsaha"));
    asChangeRequest();
    NasOwnersChanged = false;
    fr_UpdateMasterDataNasabahBadanUsaha = this;
}

Tfr_UpdateMasterDataNasabahBadanUsaha::~Tfr_UpdateMasterDataNasabahBadanUsaha()
{
    if (fr_UpdateMasterDataNasabahBadanUsaha == this)
        fr_UpdateMasterDataNasabahBadanUsaha = nullptr;
}
