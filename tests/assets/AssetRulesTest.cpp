// Goal: the plain rules of the fixed-asset register against figures worked
// by hand: the end-of-life date around the cut-off day and with the advance
// rule off, the charges with halves going to the even rupiah, the composed
// label, the status names, the book value with transfer rows, the migration
// pair, and the guards of a correction, a verification, a delete and of
// "Edit User" at their edges.

#include "assets/rules/AssetRules.h"

#include <gtest/gtest.h>

using namespace assets::rules;

namespace {

// Decimal text keeps cents exact on the test's side; a literal such as 30.01 written as a double
// would already be off before the rule saw it.
Amount A(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }
// QDate turns a day that does not exist into an invalid date without raising an error, so a
// mistyped case fails only in the comparison.
QDate D(int y, int m, int d) { return QDate(y, m, d); }

// ------------------------------------------------------------ end of life

struct EndOfLifeCase {
    // Becomes the suffix of the test's name, so it must be unique in its suite and hold only
    // letters, digits and underscores, or GoogleTest rejects it.
    const char* name;
    QDate valueDate;
    // In months: a life of 12 from 20 January 2024 ends on 20 January 2025.
    int life;
    // "YA" turns the advance rule on; "TIDAK" and an empty setting both leave it off.
    const char* advance;
    // A day of the month held as text, as a setting would be; empty is expected to act as 16.
    const char* cutOff;
    QDate endOfLife;
};

class AssetEndOfLife : public ::testing::TestWithParam<EndOfLifeCase> {};

// With the rule on, a value date before the cut-off day loses one month: 10 January 2024 with a
// life of 12 gets 11 months and ends on 10 December 2024. From the cut-off day onwards the full
// life is added.
TEST_P(AssetEndOfLife, FollowsTheCutOffDay)
{
    const EndOfLifeCase& c = GetParam();
    EXPECT_EQ(EndOfLifeDate(c.valueDate, c.life, QString::fromLatin1(c.advance), QString::fromLatin1(c.cutOff)), c.endOfLife);
}

// The edges matter most here. A life of 0 before the cut-off day runs backwards, from 10 March to
// 10 February, so the end can lie before the value date. One month after 31 January 2024 is 29
// February, since the day is clipped to the length of the month instead of spilling into March.
INSTANTIATE_TEST_SUITE_P(
    Dates, AssetEndOfLife,
    ::testing::Values(
        // Before the 16th the value date's own month is the first one.
        EndOfLifeCase{"jan10_life12", D(2024, 1, 10), 12, "YA", "16", D(2024, 12, 10)},
        EndOfLifeCase{"jan20_life12", D(2024, 1, 20), 12, "YA", "16", D(2025, 1, 20)},
        EndOfLifeCase{"the_cut_off_day_itself_counts_as_after", D(2024, 1, 16), 12, "YA", "16", D(2025, 1, 16)},
        EndOfLifeCase{"the_day_before_the_cut_off", D(2024, 1, 15), 12, "YA", "16", D(2024, 12, 15)},
        EndOfLifeCase{"life0_before_the_cut_off", D(2024, 3, 10), 0, "YA", "16", D(2024, 2, 10)},
        EndOfLifeCase{"life0_after_the_cut_off", D(2024, 3, 20), 0, "YA", "16", D(2024, 3, 20)},
        EndOfLifeCase{"advance_off", D(2024, 1, 10), 12, "TIDAK", "16", D(2025, 1, 10)},
        EndOfLifeCase{"advance_empty_is_off", D(2024, 1, 10), 12, "", "16", D(2025, 1, 10)},
        EndOfLifeCase{"empty_cut_off_is_16", D(2024, 1, 15), 12, "YA", "", D(2024, 12, 15)},
        EndOfLifeCase{"cut_off_10", D(2024, 1, 10), 12, "YA", "10", D(2025, 1, 10)},
        EndOfLifeCase{"clipped_to_february", D(2024, 1, 31), 1, "TIDAK", "16", D(2024, 2, 29)}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ charges

struct ChargeCase {
    const char* name;
    const char* cost;
    // Months again; 0 and negative lives are expected to give a charge of 0, which also keeps a
    // division by 0 out of the rule.
    int life;
    const char* monthly;
    // Twelve times the rounded monthly charge, not the cost over the years: 83,333 gives 999,996,
    // although the cost was 1,000,000.
    const char* yearly;
};

class AssetCharges : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(AssetCharges, CostOverLifeHalvesToEven)
{
    const ChargeCase& c = GetParam();
    const Amount monthly = MonthlyCharge(A(c.cost), c.life);
    EXPECT_EQ(monthly, A(c.monthly));
    // Fed with the computed monthly charge, not the expected one, so the two rules are checked in
    // the order they are chained.
    EXPECT_EQ(YearlyCharge(monthly), A(c.yearly));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, AssetCharges,
    ::testing::Values(ChargeCase{"laptop_12_months", "12000000", 12, "1000000", "12000000"},
                      ChargeCase{"fraction_down", "1000000", 12, "83333", "999996"},      // 83,333.33
                      ChargeCase{"fraction_up", "1000010", 12, "83334", "1000008"},      // 83,334.17
                      ChargeCase{"half_to_even_down", "30", 12, "2", "24"},              // 2.5
                      ChargeCase{"half_to_even_up", "42", 12, "4", "48"},                // 3.5
                      ChargeCase{"just_above_a_half", "30.01", 12, "3", "36"},           // 2.5008
                      ChargeCase{"cents_half", "25.50", 51, "0", "0"},                   // 0.5
                      ChargeCase{"life_0", "5000000", 0, "0", "0"},
                      ChargeCase{"life_negative", "5000000", -3, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ labels, status

TEST(AssetLabels, ComposedFromOfficeGroupsMonthYearAndNumber)
{
    // The date shrinks to month and two-digit year, 0319, and only the last four digits of the
    // asset number are kept, so 000123 ends as 0123.
    EXPECT_EQ(ComposedLabel("01", "10", "20", "30", D(2019, 3, 5), "01.000123"), "01/10-20-30/0319/0123");
    // An empty middle group keeps its dashes, hence "1--3"; the position of each group stays
    // readable.
    EXPECT_EQ(ComposedLabel("001", "1", "", "3", D(2024, 12, 31), "001.000007"), "001/1--3/1224/0007");
    EXPECT_TRUE(UsesComposedLabel("TRZLV"));
    EXPECT_FALSE(UsesComposedLabel(""));
    // The match is case-sensitive, so a setting in small letters does not switch the composed
    // label on.
    EXPECT_FALSE(UsesComposedLabel("trzlv"));
}

TEST(AssetStatus, NamesAndOnlyOneIsActive)
{
    // "9" and an empty code share the name of the fallback, so an unknown status shows as
    // "Dipinjamkan" instead of as blank.
    const QStringList names{StatusName("1"), StatusName("2"), StatusName("3"), StatusName("4"), StatusName("5"),
                            StatusName("9"), StatusName("")};
    EXPECT_EQ(names, (QStringList{"Aktif", "Hapus Buku", "Lelang", "Hilang", "Dijaminkan", "Dipinjamkan", "Dipinjamkan"}));
    EXPECT_TRUE(IsActive("1"));
    EXPECT_FALSE(IsActive("2"));
}

// ------------------------------------------------------------ book value

TEST(AssetBookValue, Family1LessFamilies2And3WithoutTransfers)
{
    // Each row holds a date, a transaction code, its family and a positive amount; the sign comes
    // from the family, and the code is what marks a transfer.
    const std::vector<Movement> rows{
        {D(2024, 1, 2), "103", 100, A("12000000")},  // bought
        {D(2024, 1, 31), "200", 200, A("1000000")},  // January's charge
        {D(2024, 2, 10), "305", 300, A("11000000")}, // moved out ...
        {D(2024, 2, 10), "105", 100, A("11000000")}, // ... and in: no value
        {D(2024, 2, 29), "200", 200, A("1000000")},
        {D(2024, 3, 5), "303", 300, A("500000.50")},  // part sold
    };
    EXPECT_EQ(BookValueAt(rows, D(2024, 1, 1)), A("0"));
    // The date is inclusive: the purchase counts on its own day, while the day before still gives
    // 0.
    EXPECT_EQ(BookValueAt(rows, D(2024, 1, 2)), A("12000000"));
    // 12,000,000 less January's 1,000,000; the transfer pair of the same day leaves the figure
    // alone.
    EXPECT_EQ(BookValueAt(rows, D(2024, 2, 10)), A("11000000"));
    // 12,000,000 less two charges of 1,000,000 and the 500,000.50 sold.
    EXPECT_EQ(BookValueAt(rows, D(2024, 3, 31)), A("9499999.50"));
    EXPECT_EQ(BookValueAt({}, D(2024, 3, 31)), A("0"));
}

// ------------------------------------------------------------ migration

TEST(AssetMigration, APairOnlyForABookValueBelowCost)
{
    const auto pair = MigrationPairOf("01.000007", A("12000000"), A("9000000"), D(2024, 3, 15));
    // An ASSERT, because the lines below dereference the optional and must not run on an empty
    // one.
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->cost, A("12000000"));
    // Cost less book value: 12,000,000 - 9,000,000.
    EXPECT_EQ(pair->accumulated, A("3000000"));
    EXPECT_EQ(pair->keteranganPerolehan, "Migrasi Inventaris 01.000007 Per 15 Maret 2024");
    EXPECT_EQ(pair->keteranganAkumulasi, "Migrasi Akumulasi Penyusutan Inventaris 01.000007 Per 15 Maret 2024");
    // A book value equal to the cost leaves nothing accumulated, so no pair is made; the function
    // on the next line covers that case with an accumulated amount of 0.
    EXPECT_FALSE(MigrationPairOf("01.000007", A("12000000"), A("12000000"), D(2024, 3, 15)).has_value());
    EXPECT_EQ(MigrationPairWithoutDepreciation("01.000007", A("12000000"), D(2024, 3, 15)).accumulated, A("0"));
    EXPECT_EQ(BookValueRefusal(A("100"), A("101")), QStringLiteral("Jumlah Nilai Buku > Nilai Perolehan...!"));
    // Equality passes; only a book value above the cost is refused.
    EXPECT_FALSE(BookValueRefusal(A("100"), A("100")).has_value());
}

// ------------------------------------------------------------ guards

struct CorrectionCase {
    const char* name;
    // Three counts. The first leads to the transactions warning and the second to the depreciation
    // warning; the third alone, as in {0, 0, 2}, leaves a correction free but still blocks a
    // delete.
    Activity activity;
    // "Y" lets transactions block the save and "N" lifts that block; depreciation refuses under
    // either value.
    const char* lockLive;
    bool manual;
    // Counts only together with manual: the case "free" is verified and may still be saved.
    bool verified;
    QStringList warnings;
    bool maySave;
};

class AssetCorrectionGuard : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(AssetCorrectionGuard, RefusesByMovementsAndVerification)
{
    const CorrectionCase& c = GetParam();
    const GuardResult r = CheckCorrection(c.activity, QString::fromLatin1(c.lockLive), c.manual, c.verified);
    // Whole lists are compared, so a warning too many or in another order fails as well.
    EXPECT_EQ(r.warnings, c.warnings);
    EXPECT_EQ(r.maySave, c.maySave);
}

// Transactions and depreciation can warn together, but the verified warning is raised only when
// nothing has refused before it: {1, 0, 1} on a verified asset under manual verification yields
// the transactions warning alone.
INSTANTIATE_TEST_SUITE_P(
    Guards, AssetCorrectionGuard,
    ::testing::Values(
        CorrectionCase{"free", {0, 0, 0}, "Y", false, true, {}, true},
        CorrectionCase{"only_todays_migration_pair", {0, 0, 2}, "Y", false, true, {}, true},
        CorrectionCase{"transactions_locked", {1, 0, 1}, "Y", false, true, {kRefusedByTransactions}, false},
        CorrectionCase{"transactions_unlocked", {1, 0, 1}, "N", false, true, {}, true},
        CorrectionCase{"depreciation_refuses_always", {1, 1, 2}, "N", false, true, {kRefusedByDepreciation}, false},
        CorrectionCase{"both_warnings", {2, 1, 2}, "Y", false, true, {kRefusedByTransactions, kRefusedByDepreciation}, false},
        CorrectionCase{"verified_under_manual", {0, 0, 0}, "Y", true, true, {kRefusedVerified}, false},
        CorrectionCase{"verified_under_manual_after_a_refusal", {1, 0, 1}, "Y", true, true, {kRefusedByTransactions}, false},
        CorrectionCase{"unverified_under_manual", {0, 0, 0}, "Y", true, false, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetVerificationGuard, AVerifiedAssetAndTheMakerAreHeldBack)
{
    const Activity none;
    const Activity booked{1, 0, 1};
    // Unverified, another user: may verify.
    EXPECT_TRUE(CheckVerification(none, "Y", true, false, "7", "8").maySave);
    // The user who entered it: never.
    GuardResult own = CheckVerification(none, "Y", true, false, "7", "7");
    EXPECT_FALSE(own.maySave);
    EXPECT_EQ(own.warnings, QStringList{kRefusedOwnEntry});
    // An asset entered before the maker was recorded.
    EXPECT_TRUE(CheckVerification(none, "Y", true, false, "0", "0").maySave);
    // Verified under manual verification: both verification warnings.
    GuardResult manual = CheckVerification(none, "Y", true, true, "7", "8");
    EXPECT_FALSE(manual.maySave);
    // Unlike a correction, where an earlier refusal suppresses the verified warning, both are
    // expected here, the verification one first.
    EXPECT_EQ(manual.warnings, (QStringList{kRefusedVerifiedVerification, kRefusedVerified}));
    // Verified under automatic verification: withdrawable while free of
    // movements, held once it has some.
    EXPECT_TRUE(CheckVerification(none, "Y", false, true, "7", "7").maySave);
    // The two ids differ, so the own-entry rule cannot be the cause and the refusal must come from
    // the movement.
    GuardResult held = CheckVerification(booked, "Y", false, true, "7", "8");
    EXPECT_FALSE(held.maySave);
    EXPECT_EQ(held.warnings, QStringList{kRefusedByTransactions});
}

TEST(AssetDeleteGuard, AnyMovementOrAVerifiedAssetUnderManualVerificationRefuses)
{
    EXPECT_TRUE(CheckDelete({0, 0, 0}, true, false, "zt_main").maySave);
    EXPECT_TRUE(CheckDelete({0, 0, 0}, false, true, "zt_main").maySave);
    // Neither manual verification nor a verified asset refuses by itself, as the two lines above
    // show; only both together do.
    EXPECT_EQ(CheckDelete({0, 0, 0}, true, true, "zt_main").warnings, QStringList{kRefusedVerifiedDelete});
    // These counts would leave a correction free, yet a delete is refused, because rows in the
    // third count still refer to the asset.
    const GuardResult used = CheckDelete({0, 0, 2}, false, true, "zt_main");
    EXPECT_FALSE(used.maySave);
    // The database name passed in is written into the message, so the text follows the bank's own
    // schema.
    EXPECT_EQ(used.warnings, QStringList{"Data sudah dipakai oleh system (zt_main.`invtrans`), tidak dapat dihapus...!"});
    // Rows found only in the third count leave the amounts open; a transaction closes them.
    EXPECT_TRUE(AmountsEditable({0, 0, 2}));
    EXPECT_FALSE(AmountsEditable({1, 0, 1}));
}

struct EditUserCase {
    const char* name;
    bool administrator;
    const char* userId;
    // A list of user ids in which semicolons, commas and blanks all separate.
    const char* setting;
    bool allowed;
};

class AssetEditUser : public ::testing::TestWithParam<EditUserCase> {};

TEST_P(AssetEditUser, AdministratorsAndListedIdsOnly)
{
    const EditUserCase& c = GetParam();
    EXPECT_EQ(MayEditAssetUser(c.administrator, QString::fromLatin1(c.userId), QString::fromLatin1(c.setting)), c.allowed);
}

// Ids are matched whole, so "1" is not found in "12", nor "2" in "21;122". A plain substring
// search would grant both. The blank id guards the empty pieces between separators: ";;" must not
// match a user without an id. An administrator passes even with an empty list.
INSTANTIATE_TEST_SUITE_P(
    Rights, AssetEditUser,
    ::testing::Values(EditUserCase{"administrator_empty_list", true, "1", "", true},
                      EditUserCase{"empty_list_nobody_else", false, "12", "", false},
                      EditUserCase{"listed_alone", false, "12", "12", true},
                      EditUserCase{"listed_among_others", false, "12", "7;12;30", true},
                      EditUserCase{"listed_with_commas_and_blanks", false, "30", "7, 12 30", true},
                      EditUserCase{"id_1_against_a_list_holding_12", false, "1", "12", false},
                      EditUserCase{"id_2_against_21_and_122", false, "2", "21;122", false},
                      EditUserCase{"blank_id", false, "", ";;", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
