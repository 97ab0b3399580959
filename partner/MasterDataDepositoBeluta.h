#pragma once
// "Master Data Deposito Beluta": the browser of the deposits of the Beluta deposit-origination system.
// Its list and its work are not in this program yet; the screen shows its
// caption and "Close".

#include "partner/EmptyProgrammeScreen.h"

class Tfr_MasterDataDepositoBeluta : public EmptyProgrammeScreen {
    Q_OBJECT
public:
    explicit Tfr_MasterDataDepositoBeluta(QWidget* parent = nullptr);
    ~Tfr_MasterDataDepositoBeluta() override;
};

inline Tfr_MasterDataDepositoBeluta* fr_MasterDataDepositoBeluta = nullptr;

inline Tfr_MasterDataDepositoBeluta::Tfr_MasterDataDepositoBeluta(QWidget* parent)
    : EmptyProgrammeScreen(parent, "fr_MasterDataDepositoBeluta", QStringLiteral("Master Data Deposito Beluta"))
{
    fr_MasterDataDepositoBeluta = this;
}

inline Tfr_MasterDataDepositoBeluta::~Tfr_MasterDataDepositoBeluta()
{
    if (fr_MasterDataDepositoBeluta == this)
        fr_MasterDataDepositoBeluta = nullptr;
}
