#pragma once
// "Transaksi Kredit Write Off": a bad loan written off the balance sheet.
// Its whole outstanding principal is charged against the loan-loss
// allowance and carried on the off-balance books; the loan becomes written
// off and its customer is blacklisted; with automatic verification of loan
// transactions the journal is written too. All of it is one transaction
// whose first statement locks the loan and checks it again, so a loan is
// written off once. The screen has no menu item: the write-off master
// opens it, and reads form Tag 2 as "a write-off was saved".

#include "loan/TerminalPostingForm.h"
#include "loan/WriteOffStore.h"

class Tfr_TransaksiKreditWriteOff : public TerminalPostingForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiKreditWriteOff(QWidget* parent = nullptr);
    ~Tfr_TransaksiKreditWriteOff() override;

    static constexpr const char* kFormName = "fr_TransaksiKreditWriteOff";

public slots:
    void jml_setoran_allExit();

protected:
    std::optional<QString> loanRefusal(const loan::rules::TerminalFlags& flags) const override;
    QString pickerCondition() const override;
    QString sameDayRows() const override;
    void proposeAmounts(const loan::PaymentLoan& l, const loan::rules::ArrearsAndBill& bills) override;
    QString principalAccount(const loan::PaymentLoan& l) const override;
    void save() override;
};

inline Tfr_TransaksiKreditWriteOff* fr_TransaksiKreditWriteOff = nullptr;
