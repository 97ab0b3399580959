#pragma once
// The loss provision a loan requires at a month end, as the risk-weighted
// assets report takes it: the quality class's rate on the outstanding
// principal less what its collateral counts for (class 1 on the principal
// alone). The figures come from the loan's rows and the server's quality
// functions; the rule itself is a plain function.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

struct LoanProvisionFacts {
    Amount baki_debet;          // codes 100 less 300 up to the month end
    int kolek = 1;              // get_kolek_bi at the month end
    QString no_rekening_old;    // the account this loan restructures
    int no_rekening_old_kolek = 0;
    QString status_kredit;
    QDate start;                // disbursement, or the interest-only term's start
    int next_angsuran = 0;      // get_next_angsuran
    Amount collateral;          // the binding's value column x persen_default / 100
    QDate loss_date;            // get_tgl_macet (invalid: the date itself)
    QDate date;
};

// The kredit column that holds the collateral value for a binding's
// nilai_acuan: one of the four value columns; blank or any other name
// counts nilai_taksasi_agunan.
QString ProvisionCollateralColumn(const QString& nilai_acuan);

// The class the provision uses: the old account's for a loan restructured
// ("RESCHEDULE") from 31 March 2015 on while at most its third instalment
// is next, else its own.
int ProvisionClass(const LoanProvisionFacts& f);

// The collateral value after the loss ageing of a loan in class 4 or 5 (or
// restructured from one): halved more than two years after the loss date,
// nothing more than three years after it.
Amount AgedProvisionCollateral(const LoanProvisionFacts& f);

// Class 1: 0.5 % of the principal; 2 and 3: 10 % and 50 % of what the
// collateral does not cover; 4 and 5: what it does not cover, or the whole
// principal with `fullLoss`. Four decimals, halves to even.
Amount LoanProvisionFromFacts(const LoanProvisionFacts& f, bool fullLoss);

// The provision of the loan at the end of the month of `date`, over its
// transactions that stand; 0 for a loan without disbursement or payment
// rows by then. Raises zdb::DbError.
Amount LoanProvisionAmount(const QString& account, bool fullLoss, const QDate& date);
