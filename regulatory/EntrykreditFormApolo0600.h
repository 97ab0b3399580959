#pragma once
// "Koreksi Data Kredit APOLO": one loan's row of the regulator's APOLO form
// 0600 (apolo_f0600_kredit), 57 fields on four pages, 23 of them codes of
// the APOLO code tables, each checked on leaving it and shown with its
// description. The dialog reads the code tables only: a loan master fills
// it (the identity from the loan, the rest from the stored row, each code
// followed by its check), sets Tag 0, shows it, and on Tag 2 reads it back
// and writes the row. Tag 1 means changed: closing then asks first.

#include "regulatory/ApoloRowDialog.h"

// The mode the caller sets before showing the dialog: "2" corrects the row
// of an existing loan (the account check then leaves that loan out).
inline QString Apolo0600Mode;

class Tfr_EntrykreditFormApolo0600 : public ApoloRowDialog {
    Q_OBJECT
public:
    explicit Tfr_EntrykreditFormApolo0600(QWidget* parent = nullptr);
    ~Tfr_EntrykreditFormApolo0600() override;

    using Kind = ApoloRowDialog::Kind;
    using Field = ApoloRowDialog::Field;
    // In the row's column order.
    static const std::vector<Field>& Fields();

    // The account the dialog was opened for (the account check's exception
    // in mode "2").
    QString OpenedAccount;

    // The account check of leaving no_rekening, no_identitas or
    // kode_kelompok_kredit: another loan with the account is warned about;
    // the dialog counts as changed either way.
    void no_rekeningExit();

    // Fills every field that the stored row carries but the loan's identity
    // (codes, amounts, dates) and runs each code's validator; an empty row
    // leaves codes empty and amounts 0.
    void FillFromRow(const zdb::SqlQuery& row);

protected:
    // The sectors the loan's use allows.
    QString pickCondition(const QString& name) const override;
};

inline Tfr_EntrykreditFormApolo0600* fr_EntrykreditFormApolo0600 = nullptr;
