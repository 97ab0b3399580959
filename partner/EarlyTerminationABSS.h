#pragma once
// "Early Termination BSS": the early-termination quotation and its numbered
// letter for a loan the bank has sold to the asset buyer (programme state
// 1); any other loan is refused before the other checks. The figures are
// the early-termination quotation's, with the letter accruing interest
// for a paid-off loan when the chosen date is later than the first bill
// after the payoff.

#include "loan/EarlyTermination.h"

class Tfr_EarlyTerminationABSS : public Tfr_EarlyTermination {
    Q_OBJECT
public:
    explicit Tfr_EarlyTerminationABSS(QWidget* parent = nullptr);

protected:
    bool acceptLoan(const QString& account) override;
    QString pickerCondition() const override;
    void adjustInput(loan::rules::QuotationInput& in, bool forLetter) const override;
};
