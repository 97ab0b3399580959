#pragma once
// "Laporan Nominatif Pinjaman Yg Diterima": the borrowings received open at
// a report date (drawn by then, not paid off by then), per office, with
// the outstanding principal and the unamortised provision, administration
// fee and transaction cost, narrowed by branch, borrowing type, drawdown
// and maturity periods, facility and outstanding amounts. A declared
// report: one statement gives the rows; a borrowing with nothing
// outstanding is left out. The borrowing type with its picker and the
// print's four dialogs are the screen's own.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifPinjamanYgDiterima : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifPinjamanYgDiterima(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QLineEdit* sandi_Jenis_Pinjaman = nullptr;
    QLineEdit* nm_sandi_Jenis_Pinjaman = nullptr;
    QPushButton* bt_sandi_Jenis_Pinjaman = nullptr;

public slots:
    bool sandi_Jenis_PinjamanExit();
    void bt_sandi_Jenis_PinjamanClick();

protected:
    // The type checked, then the drawdown and maturity periods and the
    // facility range asked (the outstanding range is the declaration's),
    // handed to the statement as its values.
    std::optional<ReportRun> gatherRun(Output output) override;
};
