#pragma once
// The deposit reports of the funding menu beside the nominative listing:
// the maturing deposits with their payout list, and the commands that open
// them.

#include "reportframe/ReportDeclaration.h"

#include <QComboBox>
#include <QDateEdit>

// "Laporan Nominatif Deposito Jatuh Tempo": the deposits maturing in a
// period ("Nominatif Deposito Jatuh Tempo"), those whose monthly interest
// falls due in it ("Pembayaran Bunga Deposito") or whose principal is paid
// out in it ("Pembayaran Pencairan Deposito"), each with its payment date,
// the interest and tax to pay and a remark. The rows are built by one
// INSERT ... SELECT into the window's work table (kept out of replication),
// where the payout list is reviewed in "Daftar Deposito Jatuh Tempo" before
// it is printed; the print reads the table back.
class Tfr_LapNominatifDepositoJatuhTempo : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifDepositoJatuhTempo(QWidget* parent = nullptr);
    ~Tfr_LapNominatifDepositoJatuhTempo() override;

    QDateEdit* tgl_bayar = nullptr;
    QComboBox* cb_jenis_laporan = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_report = nullptr;

    static const ReportDeclaration& Declaration();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    // The once-per-print values: the payment dates, the last paying day,
    // the column titles and the signatories.
    void givePrintValues();
    bool buildRows();
    // The payout list reviewed in the list form of the deposit area.
    void reviewPayoutList();
};

inline Tfr_LapNominatifDepositoJatuhTempo* fr_LapNominatifDepositoJatuhTempo = nullptr;

// The menu commands of these reports.
void RegisterDepositReportCommands();
