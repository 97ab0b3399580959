#pragma once
// "Laporan Nominatif Pinjaman Yg Diterima": the borrowings received open at
// a report date (drawn by then, not paid off by then), per office, with
// the outstanding principal and the unamortised provision, administration
// fee and transaction cost, narrowed by branch, borrowing type, drawdown
// and maturity periods, facility and outstanding amounts. One statement
// gives the rows; a borrowing with nothing outstanding is left out.

#include "platform/money/Amount.h"
#include "reports/frame/ReportFrame.h"

#include <optional>

struct BorrowingListingFilter {
    QDate reportDate;
    QString kodecabang;  // "*" for all
    QString sandi_jenis;  // empty for every type
    std::optional<std::pair<QDate, QDate>> drawdown, maturity;
    Amount pinjaman1, pinjaman2, baki1, baki2;
};

class Tfr_LapNominatifPinjamanYgDiterima : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifPinjamanYgDiterima(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    static QString RowsSql(const BorrowingListingFilter& f);

    QLineEdit* sandi_Jenis_Pinjaman = nullptr;
    QLineEdit* nm_sandi_Jenis_Pinjaman = nullptr;
    QPushButton* bt_sandi_Jenis_Pinjaman = nullptr;

public slots:
    bool sandi_Jenis_PinjamanExit();
    void bt_sandi_Jenis_PinjamanClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
