#pragma once
// The plain rules of disbursing a loan of the loan-application partner into
// the borrower's own savings account: what the borrower receives (the net
// proceeds), the fees withdrawn again with the GL account each credits, and
// the market split that moves shares of the net proceeds on to the market
// developer's active and escrow savings accounts.

#include "platform/money/Amount.h"

#include <QString>
#include <vector>

namespace partner::rules {

// A loan's amounts as the disbursement list carries them.
struct NukoLoanAmounts {
    Amount jml_pinjaman;
    Amount provisi;
    Amount adm_lainnya;
    Amount notariel;    // life-insurance premium
    Amount materai;     // fire-insurance premium
    Amount potongan1;
    Amount potongan2;
    Amount potongan12;  // the other deduction, paid to the developer
};

// The net proceeds: the loan less provision, administration, fire
// insurance and the deductions 1, 2 and 12. The life-insurance premium is
// not deducted here, as the partner's list computes it.
Amount NukoDanaCair(const NukoLoanAmounts& a);

// One fee withdrawn from the borrower's savings after the credit of the
// loan: its amount, its text (with the loan's account), the kre_integrasi
// column of the GL account it credits, and the insurance kind of the row
// that records a premium ("JIWA", "JAMINAN"; empty for no insurance row).
struct NukoFeeRow {
    Amount pokok;
    QString keterangan;
    QString kode_perk_column;
    QString jenis;
};
// Provision, administration, life and fire insurance, in this order, each
// only when above 0.
std::vector<NukoFeeRow> NukoFeeRows(const NukoLoanAmounts& a, const QString& no_rekening);
// What the fee rows withdraw together.
Amount NukoFeeSum(const NukoLoanAmounts& a);

// The market of the loan's application: the developer's two accounts, the
// share of each (percent of the net proceeds) and their holders' names.
// Empty accounts when the application or its market is not found.
struct NukoMarket {
    QString no_rekening_aktif;
    QString nama_aktif;
    Amount porsi_aktif;
    QString no_rekening_escrows;
    QString nama_escrows;
    Amount porsi_escrows;
};

// One transfer of the split: from the borrower's savings to `no_rekening`.
struct NukoTransfer {
    QString no_rekening;
    Amount pokok;
    QString keteranganDebet;   // on the borrower's row
    QString keteranganKredit;  // on the developer's row
};
// The transfers, in order: the active share, the other deduction (only to
// an active account, only when above 0), the escrow share. A share is the
// net proceeds times the percentage, rounded once to the cent (half up) as
// the savings row stores it.
std::vector<NukoTransfer> NukoMarketSplit(const NukoLoanAmounts& a, const NukoMarket& market, const QString& norek_tabungan,
                                          const QString& nama_nasabah);

}  // namespace partner::rules
