#pragma once
// "Entry Master Data Kredit Kolektif DUF": the investment-credit
// programme's applicant files, booked as the partners' are, with the
// programme's settings and codes, verified loans and a programme savings
// account for every borrower.

#include "partner/EntryMasterDataKreditKolektif.h"

class Tfr_EntryMasterDataKreditKolektifInvestasi : public Tfr_EntryMasterDataKreditKolektif {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataKreditKolektifInvestasi(QWidget* parent = nullptr)
        : Tfr_EntryMasterDataKreditKolektif(Programme::Investasi, parent)
    {
    }
};
