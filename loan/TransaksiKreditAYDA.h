#pragma once
// "Transaksi Kredit AYDA": a bad loan settled by taking over its collateral
// as a foreclosed asset. The whole outstanding principal, and the interest
// the officer carries over, move from the loan into its foreclosed
// balances; the loan becomes foreclosed; with automatic verification of
// loan transactions the journal is written too. All of it is one
// transaction whose first statement locks the loan and checks it again
// (sp_KreKunciAYDA), so a loan is taken over once and never also written
// off. The screen has no menu item: the foreclosed-collateral master opens
// it, and reads form Tag 2 as "a transfer was saved".

#include "loan/TerminalPostingForm.h"
#include "loan/WriteOffStore.h"

class Tfr_TransaksiKreditAYDA : public TerminalPostingForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiKreditAYDA(QWidget* parent = nullptr);
    ~Tfr_TransaksiKreditAYDA() override;

    static constexpr const char* kFormName = "fr_TransaksiKreditAYDA";

public slots:
    void jml_setor_pokokChange();

protected:
    std::optional<QString> loanRefusal(const loan::rules::TerminalFlags& flags) const override;
    QString pickerCondition() const override;
    QString sameDayRows() const override;
    void proposeAmounts(const loan::PaymentLoan& l, const loan::rules::ArrearsAndBill& bills) override;
    QString principalAccount(const loan::PaymentLoan& l) const override;
    void save() override;
};

inline Tfr_TransaksiKreditAYDA* fr_TransaksiKreditAYDA = nullptr;
