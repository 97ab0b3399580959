#pragma once
// "Master Data Kredit NUKO": the browser of the loans of the NUKO loan-origination system.
// Its list and its work are not in this program yet; the screen shows its
// caption and "Close".

#include "partner/EmptyProgrammeScreen.h"

class Tfr_MasterDataKreditNUKO : public EmptyProgrammeScreen {
    Q_OBJECT
public:
    explicit Tfr_MasterDataKreditNUKO(QWidget* parent = nullptr);
    ~Tfr_MasterDataKreditNUKO() override;
};

inline Tfr_MasterDataKreditNUKO* fr_MasterDataKreditNUKO = nullptr;

inline Tfr_MasterDataKreditNUKO::Tfr_MasterDataKreditNUKO(QWidget* parent)
    : EmptyProgrammeScreen(parent, "fr_MasterDataKreditNUKO", QStringLiteral("Master Data Kredit NUKO"))
{
    fr_MasterDataKreditNUKO = this;
}

inline Tfr_MasterDataKreditNUKO::~Tfr_MasterDataKreditNUKO()
{
    if (fr_MasterDataKreditNUKO == this)
        fr_MasterDataKreditNUKO = nullptr;
}
