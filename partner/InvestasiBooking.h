#pragma once
// The booking of one applicant of the investment-credit programme: the
// partner applicant's booking with the programme's codes, its loans stored
// verified (the programme's disbursement lists them at once: the programme
// has no checker's verification), no collateral, the agreement numbers
// stamped with the business month, and a programme savings account the
// loan is paid into and collected from: the customer's active one of the
// programme's savings product, else a new one opened in the same script.

#include "partner/CollectiveBooking.h"

namespace partner {

// The programme's savings codes, read when the screen opens.
struct InvestasiSavings {
    QString kode_integrasi;  // KRE_INTEGRASI_TAB_DUF
    QString kode_produk;     // KRE_PRODUK_TAB_DUF
};

// "-" and the business date's month and year ("mmyyyy"): what the
// programme's order id and agreement number carry behind the partner's.
QString InvestasiMonthStamp(const QDate& businessDate);

class InvestasiBooking : public ApplicantBooking {
public:
    InvestasiBooking(const BookingBatch& batch, const InvestasiSavings& savings, const ApplicantValues& row);

    // Whether data_yib holds the row's channel with its agreement number of
    // this month: the same agreement coming back in a later month is a new
    // loan.
    bool alreadyBooked() const override;
    QString prepare() override;
    bool redrawNumbers() override;

    const QString& no_rekening_tab() const { return no_rekening_tab_; }
    bool newSavings() const { return newSavings_; }

protected:
    BookingCodes readCodes() const override;
    QString instalmentAccount() const override { return no_rekening_tab_; }
    QStringList savingsStatements() const override;

private:
    void drawSavingsNumber();

    InvestasiSavings savings_;
    QString no_rekening_tab_;
    bool newSavings_ = false;
    // What a new account is opened with, read for each new account.
    QString integrasiTab_;
    QString savingsTemplate_;
    std::array<QString, 3> tabGroup_;
    QString savingsDati_;
};

}  // namespace partner
