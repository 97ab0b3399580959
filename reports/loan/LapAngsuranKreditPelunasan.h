#pragma once
// "Laporan Angsuran Kredit Pelunasan": one line per loan paid off in a
// period, with what it paid on its payoff day: the principal, interest,
// penalty and other administration of that day's 3xx payments summed, their
// receipts joined, and the transaction, code and cash-or-transfer flag of
// the day's latest payment. A declared report: the lines are one set-based
// statement on the connection they are read on.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapAngsuranKreditPelunasan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapAngsuranKreditPelunasan(QWidget* parent = nullptr);
    ~Tfr_LapAngsuranKreditPelunasan() override;

    static const ReportDeclaration& Declaration();

    QLineEdit* no_bukti = nullptr;
    QCheckBox* chkReport = nullptr;

    // The lines of the last print (MyQLapAngsuranKreditPelunasan); empty
    // before a print.
    zsheet::DataTable MyQLapAngsuranKreditPelunasan() const;

};

inline Tfr_LapAngsuranKreditPelunasan* fr_LapAngsuranKreditPelunasan = nullptr;
