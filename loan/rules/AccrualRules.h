#pragma once
// The month-end accrued interest of loans (PYAD) in memory: the period of a
// run, the quality class that lets a loan accrue, the accrued amount of one
// loan from its figures (the arrears part and the part of the current
// instalment's interest earned since the billing day, as LoanInterestAccrual
// computes them, each taken to whole rupiah with halves to the even
// neighbour), the journal mode of the settings, and the texts and journal
// lines of the accrual (400) and reversal (500) rows.

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace loan::rules {

// The month after the business date: "Periode Bunga" P to Q.
struct AccrualPeriod {
    QDate P;
    QDate Q;
};
AccrualPeriod AccrualPeriodOf(const QDate& businessDate);
QDate MonthEndOf(const QDate& d);

// The trimmed class code of get_kolek_bi: "1" is "L", "2" "KL", "3" "D",
// anything else "M". Only "L" accrues.
QString QualityClassOf(const QString& code);

// What the computation reads of one candidate loan for a cut-off date C.
struct AccrualFigures {
    bool hasRows = false;        // the loan has rows of 100..500 dated up to Q
    Amount pokok_saldo_akhir;    // principal disbursed less paid before P
    QString kolek;               // get_kolek_bi of the last day of C's month
    QDate tgl_realisasi;
    QDate tgl_jatuh_tempo;
    QDate tgl_lunas;             // invalid: none
    int tgl_tagihan = 0;         // the billing day; 0: the disbursement's day
    Amount currentInterest;      // bunga of the latest bill (200) up to the end of the month after C
    Amount unpaidInterest;       // bunga billed (200) less paid (300) up to C
};

// LoanInterestAccrual with the arrears flag: the unpaid billed interest (0
// when not positive), but 0 for a loan disbursed in C's month or without a
// positive current interest. Without it: the current interest divided by
// the days of C's month times (day of C - d + 1), d the smaller of the
// billing day and the day of C, to four decimals with halves to even.
Amount AccrualArrearsPart(const AccrualFigures& f, const QDate& C);
Amount AccrualProRataPart(const AccrualFigures& f, const QDate& C);
// Whole rupiah, halves to the even neighbour.
Amount WholeRupiah(Amount a);

struct AccrualOutcome {
    bool accrues = false;
    Amount accru_yad_temp;   // R, the arrears part
    Amount anggaran_pyad;    // B, the pro-rata part
    QString kolek;           // the class code kept on the loan (empty without figures)
    Amount total() const { return accru_yad_temp + anggaran_pyad; }
};
// One candidate of "Hitung Anggaran": no figures, a principal below 0, a
// principal of 0 on or after the payoff date (none counts as the earliest),
// C on or after maturity and a class other than "L" do not accrue; a loan
// of class "L" accrues R and B.
AccrualOutcome ComputeAccrual(const AccrualFigures& f, const QDate& C);

// ---- Posting

enum class AccrualJournalMode { PerAccount, PerGroup, None };
// KRE_TRANSAKSI_ACCRUAL "YA" with KRE_ACCRUAL_PER_REKENING "YA": one journal
// per row; with "TIDAK": one per product group and office; otherwise none.
AccrualJournalMode AccrualJournalModeOf(const QString& transaksiAccrual, const QString& perRekening);
// The one default of KRE_ACCRUAL_PER_REKENING wherever it is read (the
// payment screens' and the seed's): the accrued share is then booked with
// the group journals of the month end.
inline const QString AccrualPerAccountDefault = QStringLiteral("TIDAK");

inline const QString AccrualText = QStringLiteral("Anggaran Accrual No Rek : ");
inline const QString ReversalText = QStringLiteral("Pengembalian Anggaran Accrual No Rek : ");
inline const QString AccrualGroupText = QStringLiteral("Anggaran PYAD ");
inline const QString ReversalGroupText = QStringLiteral("Pengembalian Anggaran PYAD ");
QString AccrualRowText(bool formation, const QString& no_rekening, const QString& nama);

// The two lines of an accrual (D accrued interest, K interest income) or a
// reversal (the other way round) of `amount`; a negative amount is booked
// on the opposite sides with its absolute value, which moves the ledger
// the same way and keeps every line's amounts positive. Nothing for 0.
std::vector<ledger::rules::JournalLine> AccrualJournalLines(bool formation, Amount amount, const QString& bunga_yad,
                                                            const QString& bunga);

// The warning of a product group's GL roles that cannot take the journal:
// the accrued-interest role first, then the income role, each empty or not
// a detail account.
struct AccrualRoleFacts {
    QString bunga_yad;
    bool bungaYadDetail = false;
    QString bunga;
    bool bungaDetail = false;
};
std::optional<QString> CheckAccrualRoles(const AccrualRoleFacts& f);

}  // namespace loan::rules
