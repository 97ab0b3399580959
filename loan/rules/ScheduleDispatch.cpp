/*
 * Turns the loan terms of a form into one engine call by walking a decision table. ScheduleCallFor
 * first settles which of the two tables applies, takes the first row whose condition holds and
 * copies the terms into a ScheduleInput. The row's bit mask then decides which stage fields are
 * passed on and which are blanked. Row order is part of the rules: narrow conditions stand above
 * wider ones that would also match, and each table ends in a row that accepts everything. No state
 * is kept between calls.
 */
#include "loan/rules/ScheduleDispatch.h"

#include "loan/rules/LoanEntryRules.h"

#include <initializer_list>

namespace loan::rules {

namespace {

// The arguments a row passes beyond the common ones; every other argument
// is 0, the product code empty.
enum Arg : unsigned {
    kRate2 = 1u << 0,
    kShare1 = 1u << 1,
    kShare2 = 1u << 2,
    kCount1 = 1u << 3,
    kStages = 1u << 4,
    kRate3 = 1u << 5,
    kShare3 = 1u << 6,
    kCount2 = 1u << 7,
    kProduct = 1u << 8,
    kRateByKind = 1u << 9,  // the converted rate in place of the rate for an "EFEKTIF" loan
};
// Covers the second rate, two shares and the first count but not kStages, so a row that also needs
// the stage number adds it, as the 770 rows do.
constexpr unsigned kTwoStages = kRate2 | kShare1 | kShare2 | kCount1;
constexpr unsigned kThreeStages = kTwoStages | kRate3 | kShare3 | kCount2;

using Condition = bool (*)(const ResetFields&, const DispatchSettings&);

struct Row {
    const char* name;
    Condition when;
    bool extended;
    unsigned args;
    // Set per row and not derived from the group: in the normal table the rows "760 product 56"
    // and "763" turn it on as well.
    bool day25Rules;
    bool rounding;
    bool roundingSetting1;
};

// Compares the whole code without trimming, so it relies on typeCode arriving trimmed.
bool typeIs(const ResetFields& f, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (f.typeCode == QLatin1StringView(c))
            return true;
    return false;
}

bool always(const ResetFields&, const DispatchSettings&) { return true; }
// Stands first in both tables, so while AKTIF_SKEMA_JT is off no later row is looked at.
bool firstGeneration(const ResetFields&, const DispatchSettings& s) { return !s.AKTIF_SKEMA_JT; }

// The 25th-day group: every row keeps the 25th-day due dates on.
const Row kDay25Rows[] = {
    {"first generation", firstGeneration, false, 0, true, false, false},
    {"730", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"730"}); }, true, kRate2, true, true, false},
    {"740", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"740"}); }, true, kTwoStages, true, true, false},
    {"700 product 53",
     [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"700"}) && f.productCode == u"53"; }, true, kProduct,
     true, true, false},
    {"770", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"770"}); }, true, kTwoStages | kStages, true,
     true, false},
    {"780", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"780"}); }, true, kThreeStages, true, true,
     false},
    {"product 04", [](const ResetFields& f, const DispatchSettings&) { return f.productCode == u"04"; }, true, kProduct, true,
     true, false},
    {"700", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"700"}); }, true, 0, true, true, false},
    {"other", always, true, kRateByKind, true, true, false},
};

// The normal group (types "700", "730" and "740" never reach it).
const Row kNormalRows[] = {
    {"first generation", firstGeneration, false, 0, false, false, false},
    {"product in KODE_PRODUK_NORMAL",
     [](const ResetFields& f, const DispatchSettings& s) { return CodeListed(f.productCode, s.KODE_PRODUK_NORMAL); }, true,
     kRate2, false, true, false},
    {"760 product 56",
     [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"760"}) && f.productCode == u"56"; }, true, 0, true,
     false, false},
    {"760 programme product",
     [](const ResetFields& f, const DispatchSettings& s) {
         // Must stay above the "760 761 762" row, which matches the same type but passes no
         // product code and uses the other rounding unit.
         return typeIs(f, {"760"}) && f.productCode == s.KRE_PRODUK_KREDIT_LANTO;
     },
     true, kProduct, false, true, false},
    {"760 761 762", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"760", "761", "762"}); }, true, 0,
     false, true, true},
    {"763", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"763"}); }, true,
     kShare1 | kShare2 | kCount1 | kStages | kShare3 | kCount2 | kProduct, true, true, true},
    {"770", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"770"}); }, true, kTwoStages | kStages, false,
     true, false},
    {"780", [](const ResetFields& f, const DispatchSettings&) { return typeIs(f, {"780"}); }, true, kThreeStages, false, true,
     false},
    {"other", always, true, kRateByKind | kRate2, false, true, false},
};

// The array is taken by reference so that N is deduced from the table; a row can be added without
// keeping a count.
template <size_t N>
const Row& firstMatch(const Row (&rows)[N], const ResetFields& f, const DispatchSettings& s)
{
    for (const Row& r : rows)
        if (r.when(f, s))
            return r;
    return rows[N - 1];
}

}  // namespace

bool InDay25ResetGroup(const QString& productCode, const QString& typeCode, const QString& KODE_PRODUK_PER25)
{
    return CodeListed(productCode, KODE_PRODUK_PER25) || typeCode == u"730" || typeCode == u"740" || typeCode == u"700"
        || (typeCode == u"780" && productCode == u"53");
}

ScheduleCall ScheduleCallFor(const ResetFields& f, const DispatchSettings& s)
{
    ScheduleCall call;
    call.day25Group = InDay25ResetGroup(f.productCode, f.typeCode, s.KODE_PRODUK_PER25);
    // The group is settled before the rows are read, so a product in KODE_PRODUK_NORMAL that also
    // falls in the 25th-day group is served by the 25th-day table.
    const Row& row = call.day25Group ? firstMatch(kDay25Rows, f, s) : firstMatch(kNormalRows, f, s);
    call.row = QString::fromLatin1(row.name);
    call.extended = row.extended;

    ScheduleInput& in = call.input;
    in.InstalmentCount = f.instalments;
    in.BillingDay = f.billingDay;
    in.GracePeriods = f.gracePeriods;
    in.Principal = f.principal;
    // Both the row and the loan must ask for the converted rate. With rate 10 and converted rate
    // 18, an effective loan on an "other" row gets 18, while type 770 gets 10 because its rows
    // lack kRateByKind.
    in.AnnualRate = (row.args & kRateByKind) && f.effective ? f.convertedRate : f.rate;
    in.MarginAmount = f.margin;
    in.TypeCode = f.typeCode;
    in.TermUnit = f.termUnit;
    in.DisbursementDate = f.disbursement;
    in.InAdvance = f.inAdvance;
    in.AdminFee = Amount();
    in.Day25Scheme = row.day25Rules;
    in.WeekStep = f.billingFrequency;
    // The first-generation engine takes none of the fields below; they keep the defaults of
    // ScheduleInput.
    if (!row.extended)
        return call;

    in.RateIsAnnuity = f.effective;
    in.ApplyRounding = row.rounding;
    in.UseRoundingUnit1 = row.roundingSetting1;
    const unsigned a = row.args;
    // The mask test binds tighter than the conditional, so each line reads as (a & bit) ? field :
    // zero. A value left on the form by another type is thereby kept out of the call.
    in.Stage2Rate = a & kRate2 ? f.rate2 : Amount();
    in.Stage1Percent = a & kShare1 ? f.share1 : Amount();
    in.Stage2Percent = a & kShare2 ? f.share2 : Amount();
    in.Stage1Count = a & kCount1 ? f.count1 : 0;
    in.InstalmentPer = a & kStages ? f.stages : 0;
    in.Stage3Rate = a & kRate3 ? f.rate3 : Amount();
    in.Stage3Percent = a & kShare3 ? f.share3 : Amount();
    in.Stage2Count = a & kCount2 ? f.count2 : 0;
    in.ProductCode = a & kProduct ? f.productCode : QString();
    return call;
}

}  // namespace loan::rules
