#pragma once
// "Entry Master Data Kredit Kolektif WUG": books, in one run, every staged
// loan of the WUG partner of the chosen processing date that is not sent
// yet: customer, loan with the partner's billing schedule moved by the
// grace days, regulator rows and collateral custody rows, one transaction
// each, and marks the staged loan and borrower sent.

#include "core/AmountInput.h"
#include "partner/BookingScreen.h"

class Tfr_EntryMasterDataKreditKolektifWUG : public Tfr_BookingBatchForm {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataKreditKolektifWUG(QWidget* parent = nullptr);

    AmountInput* jml_suku_bunga = nullptr;
    QDateEdit* tgl_pengikatan = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QGroupBox* grp_alias = nullptr;

public slots:
    void bt_saveClick() override;
    void bt_clearClick() override;

protected:
    void FormCreate() override;
    // Sets the list's date from tgl_transaksi.
    void setListDate();
};
