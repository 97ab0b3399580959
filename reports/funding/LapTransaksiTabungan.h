#pragma once
// "Laporan Transaksi Tabungan": every savings transaction of a period, one
// line each, with its deposit, withdrawal, administration fee and tax, the
// holder, product and account officer, and who booked and authorised it.
// Filters: the accounts' office (with its branch), the booking office, one
// transaction code, opening and closing transactions, the receipt number,
// the product and group ranges; printed by product, by account or by
// account officer, each grouping on its own layout.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiTabungan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiTabungan(QWidget* parent = nullptr);

    QComboBox* cb_kantor_user = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;
    QComboBox* cb_jenis_transaksi = nullptr;
    QComboBox* cb_rekap = nullptr;
    QLineEdit* no_bukti = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};

namespace zreport::funding {
// The savings transactions of the period under the screen's filters, one
// row per transaction with its four amounts (rows whose four are all zero
// left out); `{order}` and the frame's fragments still to be bound. The
// recap sums the same rows.
QString SavingsTransactionsSql();
}  // namespace zreport::funding
