// Goal: the collective list takes a sheet's rows as the teller expects them
// (a loan account finds its linked savings account, a row that cannot be
// booked is dropped with its reason, never booked), and each booked row
// gets the card, mark and journal route of its code, source and office.

#include "savings/rules/CollectiveRules.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace savings::rules;

namespace {

Amount collectiveRp(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

CollectiveLookups lookups()
{
    CollectiveLookups l;
    l.savingsOwner = [](const QString& a) {
        return a == u"001.000101" ? QStringLiteral("ANI") : a == u"1234567" ? QStringLiteral("BUDI") : QString();
    };
    l.loanSavings = [](const QString& k) {
        if (k == u"K-01")
            return std::pair{QStringLiteral("001.000101"), QStringLiteral("ANI")};
        return std::pair{QString(), QString()};  // K-02 has no linked savings account
    };
    return l;
}

QVector<QVariant> row(QVariant a, QVariant b, QVariant d, QVariant e = {}, QVariant f = {})
{
    return {a, b, QStringLiteral("nama diabaikan"), d, e, f};
}

}  // namespace

TEST(CollectiveSheet, RowsAndDropsOfASmallSheet)
{
    const QVector<QVector<QVariant>> cells = {
        row(QStringLiteral("No Rek Tab"), QStringLiteral("No Rek Kre"), QStringLiteral("Jumlah")),  // header
        row(QString(), QStringLiteral("K-01"), 150000.0, QStringLiteral("BSS0001234"), QStringLiteral("angsuran")),
        row(QString(), QStringLiteral("K-02"), 50000.0),                     // loan without savings account
        row(QStringLiteral("001.000101"), QString(), QStringLiteral("abc")),  // amount no number
        row(QStringLiteral("001.000101"), QString(), 0.0),                    // amount 0
        row(QString(), QString(), 75000.0),                                   // blank A and B: passed over
        row(QStringLiteral("009.999999"), QString(), 10000.0),                // account of nobody
        row(1234567.0, QStringLiteral("K-09"), QStringLiteral("25000.50"), QStringLiteral("BSS")),
    };
    const CollectiveImport got = ImportCollectiveSheet(cells, lookups());

    ASSERT_EQ(got.rows.size(), 2u);
    EXPECT_EQ(got.rows[0].no_rekening_tab, u"001.000101");
    EXPECT_EQ(got.rows[0].no_rekening_kre, u"K-01");
    EXPECT_EQ(got.rows[0].nama, u"ANI");
    EXPECT_EQ(got.rows[0].jumlah, collectiveRp("150000"));
    EXPECT_EQ(got.rows[0].keterangan, u"angsuran");
    // A number typed as an account is read as its digits, not "1.23457e+06".
    EXPECT_EQ(got.rows[1].no_rekening_tab, u"1234567");
    EXPECT_EQ(got.rows[1].no_rekening_kre, u"K-09");
    EXPECT_EQ(got.rows[1].nama, u"BUDI");
    EXPECT_EQ(got.rows[1].jumlah, collectiveRp("25000.5"));

    std::vector<std::pair<int, QString>> drops;
    for (const CollectiveDrop& d : got.dropped)
        drops.emplace_back(d.sheetRow, d.reason);
    const std::vector<std::pair<int, QString>> expected = {
        {3, QStringLiteral("Rekening tabungan tidak ditemukan")},
        {4, QStringLiteral("Jumlah di kolom D tidak terbaca (abc)")},
        {5, QStringLiteral("Jumlah tidak valid")},
        {7, QStringLiteral("Nama nasabah tidak ditemukan")},
    };
    EXPECT_EQ(drops, expected);
}

// An amount cell is read as the teller's amount field reads it: "," groups
// of three and "." with at most two decimals. Another locale's form, a bad
// grouping, a third decimal or a number past what the bank books drops its
// row naming the column, and the rows after it are still read.
TEST(CollectiveSheet, AmountCellsReadOneWayOrDropTheirRow)
{
    struct Case {
        const char* name;
        QVariant cell;
        const char* amount;  // empty: the row is dropped naming column D
        bool beyondTheLimit = false;  // and the limit it passes
    };
    const Case cases[] = {
        {"grouped", QStringLiteral("1,250,000.50"), "1250000.50"},
        {"plain", QStringLiteral("250000"), "250000.00"},
        {"number", 150000.25, "150000.25"},
        {"comma_decimal", QStringLiteral("250,00"), ""},
        {"comma_one_digit", QStringLiteral("1,5"), ""},
        {"bad_grouping", QStringLiteral("1,2,3"), ""},
        {"other_locale", QStringLiteral("1.234,56"), ""},
        {"three_decimals", QStringLiteral("10.555"), ""},
        {"past_the_money_type", 9.5e14, "", true},
        {"huge", 1e20, "", true},
        {"seventeen_digits", QStringLiteral("12,345,678,901,234,567"), "", true},
        {"not_a_number", std::numeric_limits<double>::quiet_NaN(), ""},
        {"infinite", std::numeric_limits<double>::infinity(), ""},
    };
    for (const Case& c : cases) {
        const QVector<QVector<QVariant>> cells = {row(QStringLiteral("No Rek Tab"), QString(), QStringLiteral("Jumlah")),
                                                  row(QStringLiteral("001.000101"), QString(), c.cell),
                                                  row(QStringLiteral("001.000101"), QString(), 1000.0)};
        CollectiveImport got;
        ASSERT_NO_THROW(got = ImportCollectiveSheet(cells, lookups())) << c.name;
        ASSERT_FALSE(got.rows.empty()) << c.name;
        EXPECT_EQ(got.rows.back().jumlah, collectiveRp("1000")) << c.name;  // the row after is read
        if (*c.amount) {
            ASSERT_EQ(got.rows.size(), 2u) << c.name;
            EXPECT_EQ(got.rows.front().jumlah.toSql(2), QString::fromLatin1(c.amount)) << c.name;
        } else {
            ASSERT_EQ(got.rows.size(), 1u) << c.name;
            ASSERT_EQ(got.dropped.size(), 1u) << c.name;
            EXPECT_EQ(got.dropped.front().sheetRow, 2) << c.name;
            EXPECT_TRUE(got.dropped.front().reason.startsWith(QStringLiteral("Jumlah di kolom D tidak terbaca"))) << c.name;
            EXPECT_EQ(got.dropped.front().reason.endsWith(QStringLiteral(", jumlah harus di bawah 100,000,000,000,000")),
                      c.beyondTheLimit)
                << c.name << " " << got.dropped.front().reason.toStdString();
        }
    }
}

TEST(CollectiveSheet, CardNumberProper)
{
    struct Case { const char* card; const char* proper; };
    for (const Case& c : {Case{"", ""}, Case{"BSS", ""}, Case{"BSS1", "1"}, Case{"BSS0001234", "0001234"},
                          Case{"BSS00012345", "0001234"}})
        EXPECT_EQ(CardNumberProper(QString::fromLatin1(c.card)), QString::fromLatin1(c.proper)) << c.card;
}

// A sheet row is always marked for the collective journal routine; a row of
// another office gets a job as well, and whichever comes first posts it
// (both skip a row that a journal already covers).
TEST(CollectiveSheet, RouteOfABookedRow)
{
    struct Case {
        CollectiveSource source;
        bool userOffice;
        const char* modul;
        bool job;
    };
    for (const Case& c : {Case{CollectiveSource::Upload, true, "TKL", false}, Case{CollectiveSource::Upload, false, "TKL", true},
                          Case{CollectiveSource::Lanto, true, "TKL", true}, Case{CollectiveSource::Lanto, false, "", true}}) {
        EXPECT_EQ(CollectiveModulSource(c.source, c.userOffice), QString::fromLatin1(c.modul));
        EXPECT_EQ(CollectiveNeedsJob(c.source, c.userOffice), c.job);
    }
    EXPECT_EQ(CollectiveTob(QStringLiteral("100")), u"T");
    EXPECT_EQ(CollectiveTob(QStringLiteral("200")), u"T");
    EXPECT_EQ(CollectiveTob(QStringLiteral("102")), u"O");
    EXPECT_EQ(CollectiveTob(QStringLiteral("202")), u"O");

    CollectiveRow r;
    r.no_rekening_tab = QStringLiteral("001.000101");
    r.nama = QStringLiteral("ANI");
    EXPECT_EQ(CollectiveRemark(r, QStringLiteral("100 - Setoran Tabungan Tunai")),
              u"100 - Setoran Tabungan Tunai No Rek: 001.000101 an.ANI");
    r.keterangan = QStringLiteral("setoran kolektor");
    EXPECT_EQ(CollectiveRemark(r, QStringLiteral("100 - Setoran Tabungan Tunai")), u"setoran kolektor");
}
