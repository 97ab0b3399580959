#pragma once
// "Laporan Jurnal Transaksi": the general-ledger journal lines of a period
// for one office, a branch with its cash offices or every office, narrowed
// to one user, a voucher pattern (the user's own % and _ wildcards), a
// fragment of the description and a fragment of the line's amount read as
// text. An audit listing: it only reads. Off-balance ("administratif")
// accounts never show. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapJurnalTransaksi : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapJurnalTransaksi(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QComboBox* cb_user_id = nullptr;
    QLineEdit* filter_no_bukti = nullptr;
    QLineEdit* filter_uraian = nullptr;
    QLineEdit* filter_jumlah = nullptr;
};
