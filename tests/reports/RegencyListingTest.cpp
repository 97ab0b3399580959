// Goal: the savings and deposit listings by regency band each account's
// balance at the date as the edges give it (savings 7,500,000 in 10,
// 7,500,001 in 20, 100,000,000 in 20, 100,000,001 in 30, 2,000,000,001 and
// 7,500,000.50 and 0 in 60; a deposit of 0 in 10), list only balances in
// the asked range, leave out a deposit without a movement by the date, and
// count the recap per relationship, regency and band.
// Method: accounts of office 001 written with one movement each (report
// date 30 June 2024), holders in the regency 3277.
#include "core/GetSaldo.h"
#include "reports/funding/LapNominatifKodya.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace regencylistingtest {

// Accounts are written once for the suite and the tests only read them, so they can run in any
// sequence. Each test drives a listing dialog through print, then compares its rows through
// listed.
class RegencyListing : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // In LIKE, the underscore stands for exactly one character, so this clears KS1 to KS9 and
        // makes the setup repeatable. An account named KS10 would be left behind and clash on the
        // next run.
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'KS_'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'KS_'"));
        exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'KD_'"));
        exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'KD_'"));
        // The position decides the account: entry i becomes the balance of KS(i+1), so 7500000
        // belongs to KS1 and 0 to KS7. Reordering the list changes the expected rows in the tests.
        const char* amounts[] = {"7500000", "7500001", "100000000", "100000001", "2000000001", "7500000.50", "0"};
        QStringList accounts, moves;
        for (int i = 0; i < 7; ++i) {
            // Only KS1 gets relationship 1, the others get 2, so that the recap has two
            // relationships to keep apart.
            accounts << QStringLiteral("('KS%1', 'N1', '001', '01', 1, '2024-01-02', '%2')").arg(i + 1).arg(i == 0 ? 1 : 2);
            moves << QStringLiteral("(%1, '2024-03-01', 'KS%2', '01', '100', %3)").arg(97500 + i).arg(i + 1).arg(QString::fromLatin1(amounts[i]));
        }
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, "
                            "kode_keterkaitan) VALUES ") + accounts.join(u','));
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES ")
             + moves.join(u','));
        // KD1 is paid in and fully paid out before the report date, KD2 keeps its 5,000,000, and
        // KD3 is registered and first moved on 2 July, after the date.
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, tgl_registrasi, kode_keterkaitan) "
                            "VALUES ('KD1', 'N2', '001', '1', '2024-01-02', '2'), ('KD2', 'N2', '001', '1', '2024-01-02', '2'), "
                            "('KD3', 'N2', '001', '1', '2024-07-02', '2')"));
        exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) VALUES "
                            "(97601, '2024-01-02', 'KD1', '100', '100', 5000000), (97602, '2024-05-02', 'KD1', '200', '200', 5000000), "
                            "(97603, '2024-01-02', 'KD2', '100', '100', 5000000), (97604, '2024-07-02', 'KD3', '100', '100', 9000000)"));
        // The holders are updated, not inserted, so N1 and N2 must already exist by this point.
        exec(QStringLiteral("UPDATE $DB.nasabah SET kota_kab = '3277' WHERE nasabah_id IN ('N1', 'N2')"));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }

    // Runs one listing for office 001 at the report date and hands back the dialog, because the
    // callers read lastRun and lastPreview from it. Screen must offer the same controls as the two
    // listings used here.
    template <class Screen>
    std::unique_ptr<Screen> print(const QString& from, const QString& to)
    {
        auto f = std::make_unique<Screen>();
        f->kodekantor->setText(QStringLiteral("001"));
        f->RefreshKodeKantor();
        f->flg_konsolidasi->setChecked(false);
        f->tgl2->setDate(kReportDate);
        // The answer has to be queued before bt_cetak is clicked, since the balance range is asked
        // for during that click. The cast is unchecked, so the next modal dialog must be the
        // Tfr_GetSaldo one.
        answers.nextModal([from, to](QDialog& d) {
            auto& g = static_cast<Tfr_GetSaldo&>(d);
            g.jml_saldo1->setText(from);
            g.jml_saldo2->setText(to);
            g.bt_ok->click();
            return 0;
        });
        f->bt_cetak->click();
        return f;
    }
    // Gives one text per row, such as "KS2|20|7500001.00". Sorting makes the comparison
    // independent of the listing's own order, while a row listed twice would still show. The
    // balance column is a parameter because savings use saldo_akhir and deposits use saldo.
    static QStringList listed(const ReportRun& run, const char* balance)
    {
        QStringList out;
        for (int r = 0; r < run.rows.rowCount(); ++r)
            out << run.rows.text(r, run.rows.columnIndex(QStringLiteral("no_rekening"))) + u'|'
                       + run.rows.text(r, run.rows.columnIndex(QStringLiteral("kode_saldo"))) + u'|'
                       + run.rows.text(r, run.rows.columnIndex(QString::fromLatin1(balance)));
        out.sort();
        return out;
    }
};

TEST_F(RegencyListing, SavingsBandsRangeAndRecap)
{
    struct Case {
        const char* from;
        const char* to;
        QStringList rows;
    };
    // The second case shows that both ends of the range are included: KS2 and KS3 sit exactly on
    // them, while KS1 and KS4 miss by 1. KS6 with 7,500,000.50 also falls below the lower end.
    const Case cases[] = {
        {"0", "9,999,999,999,999",
         {"KS1|10|7500000.00", "KS2|20|7500001.00", "KS3|20|100000000.00", "KS4|30|100000001.00", "KS5|60|2000000001.00",
          "KS6|60|7500000.50", "KS7|60|0.00"}},
        {"7,500,001", "100,000,000", {"KS2|20|7500001.00", "KS3|20|100000000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        auto f = print<Tfr_LapNominatifTabunganKodya>(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        // This has to be an ASSERT, as the next line dereferences the run. The collected messages
        // tell why no run was made.
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(listed(*f->lastRun(), "saldo_akhir"), c.rows);
    }
    auto f = print<Tfr_LapNominatifTabunganKodya>(QStringLiteral("1"), QStringLiteral("9,999,999,999,999"));
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->rows.rowCount(), 6);  // the zero balance left out by the default range
    // Any row would do here, since every holder was put in the same regency.
    EXPECT_EQ(f->lastRun()->rows.text(0, f->lastRun()->rows.columnIndex(QStringLiteral("DESKRIPSI_KODE_DATI"))), QStringLiteral("KOTA CIMAHI"));
    // The recap rows are not sorted, so their order is checked too: by relationship, then by band.
    QStringList recap;
    for (const auto& [name, rows] : f->lastRun()->moreDatasets)
        if (name == u"rekap")
            for (int r = 0; r < rows.rowCount(); ++r)
                recap << rows.text(r, rows.columnIndex(QStringLiteral("kode_keterkaitan"))) + u'|'
                             + rows.text(r, rows.columnIndex(QStringLiteral("kode_saldo"))) + u'|'
                             + rows.text(r, rows.columnIndex(QStringLiteral("tot_rek")));
    // Relationship 1 has KS1 alone. Relationship 2 has KS2 and KS3 in band 20, KS4 in 30, and KS5
    // and KS6 in 60. KS7 would make that last count 3, but the range from 1 leaves it out.
    EXPECT_EQ(recap, (QStringList{"1|10|1", "2|20|2", "2|30|1", "2|60|2"}));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("2,000,000,001.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("REKAP LAPORAN NOMINATIF TABUNGAN"))) << text.toStdString();
}

TEST_F(RegencyListing, DepositsFromZeroAndOnlyWithAMovementByTheDate)
{
    auto f = print<Tfr_LapNominatifDepositoKodya>(QStringLiteral("0"), QStringLiteral("9,999,999,999,999"));
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    // KD1 comes to 5,000,000 - 5,000,000 = 0 and stays listed because it has movements by the
    // date. KD3 is missing although the range starts at 0, so having no movement is not treated as
    // a zero balance.
    EXPECT_EQ(listed(*f->lastRun(), "saldo"), (QStringList{"KD1|10|0.00", "KD2|10|5000000.00"}));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("5,000,000.00")));
}

}  // namespace regencylistingtest
