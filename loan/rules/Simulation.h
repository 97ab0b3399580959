#pragma once
// The loan simulation's rules, without widgets or a connection: the maturity
// preview, the billing day of the due-day settings, the fields of the staged
// types, the flat/annuity rate conversion, which schedule entry is called
// with which arguments, the nominal instalment, the annuity rate that goes
// with it and the amount received. The screen (loan/SimulasiKredit.h) reads
// its fields into these values and shows what comes back.
//
// Rates are plain numbers (percent per year) held as double, as the
// financial functions take them; every amount is an Amount and each rounding
// names its mode.

#include "loan/rules/ScheduleInput.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace loan::rules {

// ---- Maturity and billing day -------------------------------------------

// The maturity preview of a term unit: n + g - a calendar months for "B" and
// "T", weeks for "M", and for "H" n days from the disbursement plus the
// grace days, one more for every Sunday met (a = 1 when paid in advance; the
// grace periods do not count for type "762"). nullopt for any other unit:
// the shown maturity stays.
std::optional<QDate> MaturityByTermUnit(const QDate& disbursement, int instalments, int gracePeriods,
                                        bool inAdvance, const QString& termUnit, const QString& typeCode);

// The due-day settings of the simulation under their keys, with their
// defaults. Billing days as numbers: the screen reads the texts.
struct DueDaySettings {
    QString KODE_PRODUK_PER25 = QStringLiteral("04");
    int TGL_REPLACE_PER25 = 25;
    bool SETTING_REPLACE_ALL_PER25 = false;
    int TGL_MAX_PER25 = 25;
    int TGL_REPLACE_ALL_PER25 = 25;
    bool AKTIF_SKEMA_JT = false;
    std::array<int, 6> TGL_REPLACE_PER26_31 = {2, 3, 4, 5, 6, 7};  // disbursement days 26 .. 31
};

// The product code occurs anywhere within the setting's text (a blank code
// never does).
bool ProductInDay25List(const QString& productCode, const QString& KODE_PRODUK_PER25);

struct BillingDayPreview {
    int billingDay = 0;
    bool locked = false;  // taken from a setting: the billing day cannot be edited
    QDate firstDue;       // null when the billing day follows the disbursement day
    QDate maturity;       // always n months on: the schedule reset replaces it
};

// The billing day and maturity that a change of the disbursement date sets:
// a product of the day-25 list pays on TGL_REPLACE_PER25; otherwise, with the
// end-of-month rule on and a disbursement from day TGL_MAX_PER25, on
// TGL_REPLACE_ALL_PER25 of the next month (or the day of TGL_REPLACE_PER26
// to 31 under AKTIF_SKEMA_JT); else on the disbursement day. A billing day
// that the month of the first due date does not have becomes its last day.
BillingDayPreview BillingDayAndMaturity(const QString& productCode, const QDate& disbursement, int instalments,
                                        const DueDaySettings& settings);

// ---- Fields of the staged types -----------------------------------------

// The stage fields as the screen holds them.
struct StageFields {
    Amount share1, share2, share3;                  // persen_pokok1 .. 3, percent of the principal
    int count1 = 0, count2 = 0, count3 = 0;          // jml_angsuran1 .. 3
    int stages = 0;                                  // jml_angsuran_per
    Amount principal1, principal2, principal3;       // jml_pinjaman1 .. 3 (shown only)
};

// What choosing an instalment type shows and presets. Everything not shown
// is hidden; the shown stage rates and shares are required inputs.
struct TypeChoice {
    bool marginShown = false;
    bool marginEnabled = false;
    bool stage2RateShown = false;
    bool stage3RateShown = false;
    std::array<bool, 3> shareShown{};
    std::array<bool, 3> countShown{};
    bool stagesShown = false;
    bool stagesEditable = false;
    std::array<bool, 3> principalShown{};
    bool annuityModeEnabled = true;
    double stage2Rate = 0;  // jml_suku_bunga2 (the stage-3 rate keeps its value)
    int gracePeriods = 0;
    StageFields fields;     // shares, counts and stages preset; principals follow the shares
};
// `instalments` is the number of instalments entered, `principal` the loan
// amount (the stage principal amounts follow the preset shares).
TypeChoice ChooseType(const QString& typeCode, int instalments, Amount principal);

// The dependent stage values. N is the number of instalments, P the principal.
// A change of the instalments (maturity handler).
void FollowInstalments(const QString& typeCode, int N, StageFields& f);
// A change of one stage's instalments (only while N is above 0).
void FollowStageCounts(const QString& typeCode, int N, StageFields& f);
// A change of a share (only while P is above 0).
void FollowShares(const QString& typeCode, Amount P, StageFields& f);

// ---- Rates ---------------------------------------------------------------

// The yearly flat rate whose total interest over n months equals that of a
// level monthly instalment at `ratePercent` a year: with P100 the instalment
// of 100 over n months, ((n P100 - 100) / 100) / (n / 12) x 100. n >= 1.
double FlatRateEquivalent(double ratePercent, int n);

// The periods per year of a term unit for the annuity rate: 12 ("B"), 52
// ("M"), 365 ("H"); 0 for any other unit.
int PeriodsPerYear(const QString& termUnit);

// The yearly annuity rate at which n level instalments of `instalment` repay
// `principal`: RATE x 100 x the periods per year. nullopt for a unit without
// periods per year. Raises RuleError when no rate is found.
std::optional<double> AnnuityRateOfInstalment(int n, Amount instalment, Amount principal, bool inAdvance,
                                              const QString& termUnit);

// ---- The schedule reset -------------------------------------------------

// The simulation's inputs of a schedule reset, after the rate conversion.
struct SimulationInput {
    QString productCode;
    QString typeCode;  // trimmed
    QString termUnit;
    Amount principal;
    int instalments = 0;       // whole part of jml_angsuran
    int billingDay = 0;        // tgl_tagih
    int gracePeriods = 0;
    int billingFrequency = 1;  // freq_tagihan: weeks between two weekly instalments
    QDate disbursement;
    bool inAdvance = false;
    bool annuityMode = false;  // rd_annuitas ticked
    double flatRate = 0;       // jml_suku_bunga after the conversion
    double simRate = 0;        // the rate in use (SimRate)
    Amount margin;
    double stage2Rate = 0;
    double stage3Rate = 0;
    StageFields stages;
};

// The day-25 group: a product of the day-25 list, the types "730", "740" and
// "700", and type "780" of product "53".
bool InDay25Group(const QString& productCode, const QString& typeCode, const QString& KODE_PRODUK_PER25);

// Which entry the reset calls and its arguments: the extended generator when
// AKTIF_SKEMA_JT is "YA", each case of type and product with its own rate,
// stage, rounding and product arguments.
struct EngineCall {
    bool extended = false;
    ScheduleInput input;
};
EngineCall EngineCallFor(const SimulationInput& in, bool AKTIF_SKEMA_JT, const QString& KODE_PRODUK_PER25);

// The rounding of the nominal instalment: the unit and the digit settings
// (KRE_PEMBULATAN_PERHITUNGAN and its _DESIMAL of the group "KRE").
struct NominalRounding {
    int64_t unit = 0;
    int digit = 0;
};

// The nominal instalment shown beside the schedule:
//   "761"  PMT(flat / 1200, n, -P), rounded to the digit (halves to even);
//   "762"  the same over n - g instalments;
//   "760" or product "56"  PMT(rate in use / 1200, n, -P), unrounded;
//   other  (P + I) / n to the digit, I the flat interest: P n rate / 1200
//          monthly, P rate / 100 weekly, nothing for other units;
// then, monthly and with a rounding unit (none for "760" and product "56"),
// raised to the next multiple of the unit. Raises RuleError when the
// annuity cannot be computed (no instalment left after the grace periods).
Amount NominalInstalment(const SimulationInput& in, const NominalRounding& rounding);

// The amount the borrower receives: the principal less every deduction, and
// less the nominal instalment when the first one is paid in advance.
Amount AmountReceived(Amount principal, const std::vector<Amount>& deductions, bool inAdvance, Amount nominal);

// The fee amount of a percentage of the principal (cents, halves up) and the
// percentage of an amount (four decimals, halves up; 0 for a principal of 0).
Amount FeeOfPercent(Amount principal, Amount percent);
Amount PercentOfFee(Amount principal, Amount fee);

// The term unit as the printout writes it ("Bulan" for the description
// "BULAN"); the code when there is no description.
QString TermUnitCaption(const QString& code, const QString& description);

}  // namespace loan::rules
