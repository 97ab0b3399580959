#pragma once
// "Entry Master Data Kredit Kolektif LANTO": books, in one run, every loan
// of the shop-owner programme's partner whose prospect waits for booking
// (status 4): customer, programme savings account, loan with its billed
// instalments, regulator rows and vehicle custody rows, one transaction
// each, and writes the core numbers back into the partner schema.

#include "partner/BookingScreen.h"

class Tfr_EntryMasterDataKreditKolektifLanto : public Tfr_BookingBatchForm {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataKreditKolektifLanto(QWidget* parent = nullptr);

    QDateEdit* tgl_pengikatan = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QGroupBox* grp_data = nullptr;

public slots:
    void bt_saveClick() override;
    void bt_clearClick() override;

protected:
    void FormCreate() override;
};
