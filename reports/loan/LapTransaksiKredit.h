#pragma once
// "Laporan Transaksi Kredit": the disbursements (code 100) and payments
// (code 300) booked in a period, one row per loan transaction, with the
// amounts split into principal, interest, fees, deductions, penalties and
// discounts, by marketing officer and product. A declared report on one
// office (its branch with the consolidation box, or "*" the whole bank),
// optionally only the transactions entered at one office ("Kode Kantor
// User"), with the product, region and officer ranges. Its statement is the
// program's own unless the site put LapTransaksiKredit2.sql beside the
// program (read from the program's folder only, at every print), whose
// &WHERE and &ORDER get the same bound conditions and order.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiKredit : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiKredit(QWidget* parent = nullptr);
    ~Tfr_LapTransaksiKredit() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QLineEdit* kodekantoruser = nullptr;
    QPushButton* bt_Searchkantoruser = nullptr;
    QLineEdit* Deskripsikantoruser = nullptr;
    QComboBox* cb_rekap = nullptr;

    // The rows of the last print (MyQLapTransaksiKredit); empty before one.
    zsheet::DataTable MyQLapTransaksiKredit() const;

public slots:
    // The transaction-office picker over every office; cancelled while it
    // shows "*", the user's own office is taken while the name still reads
    // "Konsolidasi".
    void bt_SearchkantoruserClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapTransaksiKredit* fr_LapTransaksiKredit = nullptr;
