#pragma once
// The early-termination quotation: what settles a loan on a chosen date Q,
// in the "ANGSURAN" version (all remaining scheduled instalments) or the
// "BAKI DEBET" version (the outstanding principal, the interest accrued to
// the date and a percentage penalty), less the approved discounts, plus the
// penalty and collection fees owed. One computation for a loan typed and a
// loan picked: both get the same figures.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace loan::rules {

enum class QuotationVersion { Angsuran, BakiDebet };
QString QuotationVersionText(QuotationVersion v);  // "ANGSURAN", "BAKI DEBET"

// A loan transaction row: disbursements (1xx), bills (200), payments (3xx).
struct QuotationRow {
    QString my_kode_trans;
    QDate tgl_trans;
    Amount pokok;
    Amount bunga;
};
// A row of the penalty work table the server refills for the loan.
struct PenaltyRow {
    QDate tgl_bayar;
    Amount denda;
    Amount byr_denda;
    Amount disc_denda;
    int hari_denda = 0;
};

struct QuotationInput {
    QuotationVersion version = QuotationVersion::BakiDebet;
    QDate Q;                      // the quotation date
    QDate tgl_lunas;              // invalid: not paid off
    bool abaikanPelunasan = false;
    QDate tgl_realisasi;
    Amount tunggakan_no_rek_old;
    std::vector<QuotationRow> rows;
    std::vector<PenaltyRow> penalties;
    Amount persenPinalty;         // jml_pinalty, percent
    Amount administrasi;
    Amount discBunga, discDenda, discPinalty, discBiayaTagih;
    Amount biayaTagih;            // BIAYA_TAGIH, per collection
    int collections = 0;          // savings rows with a receipt card from disbursement to Q
    Amount collectionFeesPaid;    // K
    // A paid-off loan accrues nothing when a bill follows its payoff; with
    // this set (the asset-buying letter) it accrues when Q is later than
    // that bill.
    bool accrueAfterNextBill = false;
};

struct Quotation {
    QDate L;
    Amount bakiDebet;          // principal disbursed less paid up to Q
    Amount accrued;            // A (0 for "ANGSURAN")
    Amount tunggakanBunga;     // the screen's interest field
    Amount tunggakanBungaShown;  // interest due on the letter, never below 0
    Amount pinalty;            // P, whole rupiah, halves to even
    Amount pinaltyShown;       // P, or P less the rounded penalty discount
    bool pinaltyDiscounted = false;
    Amount subTotal;           // "BAKI DEBET"
    Amount sisaAngsuran;       // "ANGSURAN": R + A
    Amount denda;              // D
    Amount dendaDibayar;
    int hariDenda = 0;
    Amount biayaTagih;         // C
    Amount total;
};

// The day of the loan's payoff when it has one, else Q.
QDate QuotationEnd(const QuotationInput& in);
Quotation ComputeQuotation(const QuotationInput& in);

// The version asks for a confirmation when it does not suit the loan amount:
// "ANGSURAN" above the limit, "BAKI DEBET" below it; equal asks nothing.
bool QuotationVersionNeedsQuestion(QuotationVersion v, Amount jml_pinjaman, Amount limit);
// The reference number: office + "." + the counter padded to six digits.
QString QuotationReference(const QString& office, qint64 counter);

}  // namespace loan::rules
