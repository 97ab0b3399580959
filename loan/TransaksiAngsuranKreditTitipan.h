#pragma once
// "Transaksi Angsuran Kredit dari Titipan Nasabah": a loan instalment paid
// with the money of one funds-held row, opened by the funds-held browser.
// It is the teller's cash instalment ("300") limited to the row's customer
// and to a total equal to the row's remaining balance; the save books the
// payment, its accrued-interest reversal, balances and journal and marks
// the row used, all in one transaction under the loan's lock.

#include "loan/TransaksiAngsuranKredit.h"

class Tfr_TransaksiAngsuranKreditTitipan : public Tfr_TransaksiAngsuranKredit {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAngsuranKreditTitipan(QWidget* parent = nullptr);

    // The row paid from, its remaining balance, and its customer, to whose
    // loans the choice is limited.
    void SetFundsHeld(qint64 id, Amount available, const QString& customer, const QString& nama, const QString& alamat);

public slots:
    void bt_search_rekTitipanClick();
    void bt_saveClick() override;

protected:
    void jml_setoran_allExit() override {}
    void recomputeTotal() override;
    void resetScreen() override;

private:
    qint64 rowId_ = 0;
    Amount available_;
    QString customer_;
};
