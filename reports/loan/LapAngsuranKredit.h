#pragma once
// "Laporan Angsuran Kredit": the loan payments (3xx) of a period, one line
// per payment with its principal, interest, penalty, other administration
// ("Pinalty") and their total, laid out by date, by account officer or by
// collector; filtered by office (a branch with its cash offices), by the
// office that booked the payment, by code ranges and by receipt. A declared
// report: one statement builds the rows in a session TEMPORARY table on the
// connection they are read on, whose rows the layouts print in their
// order and the export lists with its own columns.
//
// The statement is the program's own unless the program folder holds the
// bank's copy (LapAngsuranKredit.sql, read at every print, never from the
// working folder); its macros are filled with the print's bound filters.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapAngsuranKredit : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapAngsuranKredit(QWidget* parent = nullptr);
    ~Tfr_LapAngsuranKredit() override;

    static const ReportDeclaration& Declaration();

    QComboBox* cb_kantor_user = nullptr;
    QLineEdit* no_bukti = nullptr;
    QComboBox* cb_template = nullptr;

    // The rows of the last print (MyQLapAngsuranKredit) and of its export
    // (MySQLQuery2); empty before a print.
    zsheet::DataTable MyQLapAngsuranKredit() const;
    zsheet::DataTable MySQLQuery2() const;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapAngsuranKredit* fr_LapAngsuranKredit = nullptr;
