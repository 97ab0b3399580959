#pragma once
// "Form 0700 -  Entry Daftar Agunan Yang Diambil Alih": the row of a
// foreclosed loan in the regulator's form 0700 (apolo_f0700_ayda): the kind
// of collateral taken over as an APOLO code, its address, the date taken
// over, the value recognised then, the impairment since and the carrying
// amount. The foreclosed-collateral master fills it, shows it, and on Tag 2
// stores the row under the loan's account; the dialog itself writes
// nothing.

#include "regulatory/ApoloRowDialog.h"

class Tfr_EntryFormKreditAYDAApolo0700 : public ApoloRowDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryFormKreditAYDAApolo0700(QWidget* parent = nullptr);

    static constexpr const char* kTable = "apolo_f0700_ayda";
    // In the row's column order, after no_rekening (the master's account).
    static const std::vector<Field>& Fields();
};
