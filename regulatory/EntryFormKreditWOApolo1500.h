#pragma once
// "Form 1500 -  Entry Daftar Aset Produktif Yang Dihapusbuku": the row of a
// written-off loan in the regulator's form 1500 (apolo_f1500_debius): the
// kind of asset, debtor group, relation with the bank and collateral kind
// as APOLO codes, the write-off date, the principal and interest arrears at
// the write-off, collected since and at the report date, the collateral's
// address and value. The write-off master fills it (the identity from the
// loan, the rest from the stored row), shows it, and on Tag 2 stores the
// row; the dialog itself writes nothing.

#include "regulatory/ApoloRowDialog.h"

class Tfr_EntryFormKreditWOApolo1500 : public ApoloRowDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryFormKreditWOApolo1500(QWidget* parent = nullptr);

    static constexpr const char* kTable = "apolo_f1500_debius";
    // In the row's column order.
    static const std::vector<Field>& Fields();

    // "2" edits the stored row of the account the dialog was opened for
    // (the account check then leaves that row out).
    QString Mode;
    QString OpenedAccount;

    // Leaving the account box: another row of the account is warned about
    // ("... sudah ada...!"); the dialog counts as changed.
    void no_rekeningExit();
};
