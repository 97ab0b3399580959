#pragma once
// The loan entry's rules without widgets or a connection: the billing day
// and maturity that the disbursement date, the product and the loan type
// give, the disbursement-date limits, the fee conversions, the margin rate,
// the converted-rate display, the customer's age, the checks of a schedule
// reset and the value checks of the save. The loan entry model
// (loan/LoanEntry.h) reads its fields into these values and writes back
// what comes out, each at its field's precision.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace loan::rules {

// A code listed in a setting: the code occurs anywhere in the setting's text
// ("53_04" lists "04", "53", "3_0" and "_" alike). A blank code never does.
bool CodeListed(const QString& code, const QString& setting);

// ---- Field precision -------------------------------------------------------

// What a numeric field of `decimals` decimals keeps of a value: rounded half
// away from zero, then held within its limits.
Amount AtPrecision(Amount value, int decimals, std::optional<Amount> low = std::nullopt,
                   std::optional<Amount> high = std::nullopt);
double AtPrecision(double value, int decimals);

// ---- Fees -------------------------------------------------------------------

// Percentage to amount: percent / 100 x loan, two decimals (also for a loan
// of 0).
Amount FeeAmountOfPercent(Amount loan, Amount percent);
// Amount to percentage: fee / loan x 100, two decimals; nullopt while the
// loan is not above 0 (the field keeps its value).
std::optional<Amount> FeePercentOfAmount(Amount loan, Amount fee);

// Type "400": the flat yearly rate that spreads the margin over the
// instalments as months, margin / loan / n x 100 x 12; nullopt unless loan
// and n are above 0.
std::optional<double> MarginRate(Amount margin, Amount loan, int n);

// ---- Dates ------------------------------------------------------------------

// The maturity of the period unit: "B" the disbursement plus n - a months
// for type "730" (its grace period not added), plus g + n - a months for the
// others; "M" plus g + n - a weeks; "H" g + n - 1 days on, one more for every
// Sunday met; "T" as "B" except type "730". a = 1 for interest in advance;
// g = 0 for type "762". nullopt when the maturity stays (an "H" loan without
// instalments, "T" with type "730", any other unit).
std::optional<QDate> MaturityByPeriodUnit(const QDate& disbursement, int n, int gracePeriods, bool inAdvance,
                                          const QString& unit, const QString& typeCode);

// The settings of the billing-day rules, under their keys.
struct BillingDaySettings {
    QString KODE_PRODUK_NORMAL = QStringLiteral("46");
    QString KODE_PRODUK_PER25 = QStringLiteral("04");
    bool SETTING_REPLACE_ALL_PER02 = false;
    int TGL_MAX_PER25 = 25;
    int TGL_REPLACE_PER25 = 25;
    int TGL_REPLACE_ALL_PER25 = 25;
    bool AKTIF_SKEMA_JT = false;
    std::array<int, 6> TGL_REPLACE_PER26_31 = {2, 3, 4, 5, 6, 7};
};

struct BillingDates {
    int billingDay = 0;
    bool billingDayEnabled = true;
    QDate maturity;
};

// The 25th-day billing rule: from day TGL_MAX_PER25 of the month the loan is
// billed on TGL_REPLACE_PER25, counted from that day of the disbursement
// month (from the 25th on: of the month after); the maturity is n months
// after that reference date. nullopt before that day. A billing day that the
// reference month lacks falls on its last day.
std::optional<BillingDates> Day25BillingRule(const QDate& disbursement, int n, const BillingDaySettings& s);

struct DisbursementDateOutcome {
    BillingDates dates;
    bool maturityReplaced = false;  // false: the maturity by period unit stays
    bool askPreviousQuality = false;
};

// What a change of the disbursement date sets, given the maturity by period
// unit already shown: a product of KODE_PRODUK_NORMAL bills on the
// disbursement day, one of KODE_PRODUK_PER25 on TGL_REPLACE_PER25 (locked),
// the staged and annuity types and product "53" on the disbursement day
// unless the 25th-day rule applies, and every other loan on the disbursement
// day or, under SETTING_REPLACE_ALL_PER02 from day TGL_MAX_PER25, on the
// replacement day of the next month (locked); the last two then look up the
// previous loan's quality.
DisbursementDateOutcome DisbursementDateRule(const QDate& disbursement, int n, const QString& productCode,
                                             const QString& typeCode, const QDate& maturityByUnit,
                                             const BillingDaySettings& s);

// The refusal of a disbursement date more than `limitDays` whole days after
// or before the business date, or before the agreement date; empty when it
// is accepted (always for integration "18").
QString DisbursementDateWarning(const QDate& disbursement, const QDate& businessDate, const QDate& agreementDate,
                                int limitDays, const QString& integrationCode);

// Whole years between the birth date and `at`: the days between them over
// 365.25, truncated.
int AgeInYears(const QDate& birth, const QDate& at);

// ---- Converted rate ---------------------------------------------------------

struct ConversionInput {
    QString instalmentsText;  // jml_angsuran as shown
    QString rateText;         // jml_suku_bunga as shown
    double instalments = 0;
    double ratePercent = 0;   // yearly
    bool flat = true;         // cb_typesukubunga on "FLAT"
    QString typeCode;
    QString unit;             // kd_satuanwaktu
    bool inAdvance = false;
    Amount loan;
};

struct ConversionDisplay {
    bool labelsChanged = false;           // false: blank inputs, nothing changes
    bool convertedShown = false;          // Lblsuku_bunga_konversi, jml_suku_bunga_konversi, Label129
    QString label17;                      // "/Tahun " or "/Tahun (Anuitas)"
    QString label129;                     // "/Tahun (Flat)" when shown
    std::optional<double> converted;      // nullopt: the converted field keeps its value
};

// The loan's rate in the other convention: an annuity (or type "200") loan
// shows the flat yearly rate that costs the same, a flat loan the annuity
// rate of its rounded flat instalment; only monthly loans get a value.
ConversionDisplay ConvertedRate(const ConversionInput& in);

// ---- Schedule reset checks ---------------------------------------------------

struct ResetTerms {
    QString no_rekening;
    double instalments = 0;
    QString unit;
    QString typeCode;  // as typed, not trimmed
    Amount loan;
    double rate = 0;
    Amount margin;
    double rate2 = 0;
    Amount share1;
    int gracePeriods = 0;
};

struct ResetRefusal {
    QString message;
    bool question = false;  // a yes/no question: Yes goes on
};

// The first term that refuses a schedule reset, in the order of the form's
// checks; nullopt when the terms are complete. A zero rate is a question:
// once the user has answered Yes (`zeroRateAccepted`) the checks after it
// follow.
std::optional<ResetRefusal> CheckResetTerms(const ResetTerms& t, bool zeroRateAccepted = false);

// ---- Save checks -------------------------------------------------------------

// The schedule's row count against the number of instalments: one row more
// when the disbursement day is at least TGL_MAX_PER25 and the product is not
// listed in KRE_SKIP_CEK_PRODUK_KREDIT; the programme product is not counted.
bool ScheduleRowCountFits(int rows, int instalments, const QString& productCode, int disbursementDay,
                          int TGL_MAX_PER25, const QString& KRE_SKIP_CEK_PRODUK_KREDIT,
                          const QString& KRE_PRODUK_KREDIT_LANTO);

// A top-up must lend more than the previous loan still owes.
bool TopUpAmountFits(Amount loan, Amount previousBalance);

// The life insurance covers the customer only while his age plus the term
// stays within 65 years (a term of 0 is not checked).
bool LifeInsuranceAgeFits(int age, int termYears);

// The collateral kind against the collateral list and the binding: kind "8"
// (no collateral) takes no list and only binding "z"; every kind but "8",
// "9" and "2" needs a list. The refusal's message, empty when it fits.
QString CollateralKindRefusal(const QString& kind, const QString& binding, bool listEmpty);

}  // namespace loan::rules
