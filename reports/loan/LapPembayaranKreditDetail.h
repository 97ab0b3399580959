#pragma once
// "Laporan Tagihan dan Pembayaran Kredit": for a period, every verified loan
// with a balance, a bill or a payment: its arrears before the period, what
// was billed and paid in it, what is still unpaid at its end, the days and
// instalments behind, the class, the last payment, the collateral and the
// latest promise to pay; grouped by collector, officer or class, or summed
// by product. Rows built set-based in session TEMPORARY tables on the
// connection they are read on.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapPembayaranKreditDetail : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPembayaranKreditDetail(QWidget* parent = nullptr);
    ~Tfr_LapPembayaranKreditDetail() override;
    static const ReportDeclaration& Declaration();

    // The rows of the last print (MyQLapPastdueKredit).
    zsheet::DataTable MyQLapPastdueKredit() const;
};

inline Tfr_LapPembayaranKreditDetail* fr_LapPembayaranKreditDetail = nullptr;
