#pragma once
// "Laporan Pembatalan Transaksi": the cancelled and corrected transactions
// of the audit trail (audit_trans) by the cancelled transaction's own date,
// for one office or all ("*"), a module, the user who cancelled, the
// authoriser and a text inside the description (matched as typed), in the
// order chosen. A declared report.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapPembatalanTransaksi : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPembatalanTransaksi(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QComboBox* cb_transaksi = nullptr;
    QComboBox* cb_userid = nullptr;
    QComboBox* cb_otorisator = nullptr;
    QLineEdit* keterangan = nullptr;
    QComboBox* cb_orderby = nullptr;
};
