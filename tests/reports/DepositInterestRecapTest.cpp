// Goal: "Laporan Rekap Bunga Deposito" lists one deposit's placements and
// month-end interest by date and code (two month-end rows of one day
// summed; 104, 501 and interest payments left out) with the rate in force
// on each date, and heads them with the memo of the account's rate, its
// interest disposition, principal and placement date; the disposition
// texts and the memo's rounding as a table.
// Method: RB1 written into deposito/deptrans: 10,000,000 placed 10 Jan
// 2024, interest to principal (3), rate 6 % to 5.5 % from 15 Feb; 31 Jan
// month-end 50,000 less 10,000 and 1,000 less 200; 29 Feb 45,000 less
// 9,000, a 104 of 36,000 and a 501; 15 Feb an interest payment.
#include "reports/funding/LapRekapBungaDeposito.h"
#include "reports/funding/rules/InterestRecapRules.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace depositinterestrecaptest {

// The two rules are plain functions of their arguments, so this test runs without the ReportsDb
// fixture. Each table row is one case, and a wrong one fails by itself without stopping the rest.
TEST(InterestRecapRules, DispositionAndMemo)
{
    // The last two pairs pin the fallback: a code without a text of its own comes back as it was
    // stored, so "7" gives "7" and an empty code stays empty.
    const std::pair<const char*, const char*> texts[] = {{"1", "OB Titipan"}, {"2", "OB Ke Simpanan"}, {"3", "OB Ke Pokok (ARO)"},
                                                         {"4", "Ambil Tunai"}, {"5", "OB ke BDD"}, {"7", "7"}, {"", ""}};
    for (const auto& [stored, text] : texts)
        EXPECT_EQ(zreport::funding::InterestDispositionText(QString::fromLatin1(stored)), QString::fromLatin1(text)) << stored;
    // Whole rupiah, halves to the even neighbour.
    const std::pair<const char*, const char*> principals[] = {{"1500.50", "1,500"}, {"1501.50", "1,502"}, {"10000000", "10,000,000"}};
    // 1,500.50 down to 1,500 and 1,501.50 up to 1,502 are needed together: rounding halves up
    // would give 1,501 for the first, and cutting off would give 1,501 for the second. The rate is
    // not rounded this way and keeps its two decimals.
    for (const auto& [amount, shown] : principals)
        EXPECT_EQ(zreport::funding::InterestRecapMemo(Amount::fromText(QStringLiteral("6.25")), QStringLiteral("OB Titipan"),
                                                      Amount::fromText(QString::fromLatin1(amount)), QStringLiteral("10 Januari 2024")),
                  QStringLiteral("Suku Bunga 6.25% per tahun, Bunga setiap bulan di OB Titipan\r\nJumlah Pokok : Rp. %1,-\r\n"
                                 "Tanggal Penempatan : 10 Januari 2024")
                      .arg(QString::fromLatin1(shown)));
}

// The account is written once for the suite and the tests only read it, so they can run in either
// order; the login is repeated before each test.
class DepositInterestRecap : public ReportsDb {
protected:
    // This static function hides the one in ReportsDb, and googletest calls only this one, so the
    // base setup must be called here, ahead of the first statement.
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // Rows left by an earlier run would clash with the inserts below or be added into the
        // sums. Only RB1 is cleared.
        exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening = 'RB1'"));
        exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan WHERE no_rekening = 'RB1'"));
        exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening = 'RB1'"));
        // REPLACE, because product D1 may already be there; DepositHistoryTest writes the same
        // row.
        exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('D1', 'DEPOSITO 12 BULAN')"));
        // The account row holds the state after the roll-over: start 15 Feb and 5.5 %. The
        // placement date survives only in tgl_registrasi, and the 3 at the end is the disposition
        // code.
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, "
                            "tgl_mulai, jkw, tgl_jt, suku_bunga, jml_deposito, tabung_or_titipan) VALUES "
                            "('RB1', 'N1', '001', 'D1', '1', '2024-01-10', '2024-02-15', 1, '2024-03-15', 5.5, 10000000, 3)"));
        // The old 6 % stands only in this row; the January lines of the report depend on it.
        exec(QStringLiteral("INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, tgl_registrasi_lama, jkw_lama, "
                            "tgl_jt_lama, suku_bunga_lama, tgl_registrasi_baru, jkw_baru, tgl_jt_baru, suku_bunga_baru) VALUES "
                            "('RB1', '2024-02-15', '2024-01-10', 1, '2024-02-15', 6, '2024-02-15', 1, '2024-03-15', 5.5)"));
        // 99502 and 99503 share day and code and must merge: 50,000 + 1,000 = 51,000, tax 10,200,
        // net 40,800. If the 501 row were counted, 29 Feb would show 48,000 instead of 45,000.
        exec(QStringLiteral(
            "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
            "pajak_trans, kuitansi) VALUES "
            "(99501, '2024-01-10', 'RB1', '100', '100', 10000000, 0, 0, 'B1'), "
            "(99502, '2024-01-31', 'RB1', '500', '100', 0, 50000, 10000, ''), "
            "(99503, '2024-01-31', 'RB1', '500', '100', 0, 1000, 200, ''), "
            "(99504, '2024-02-15', 'RB1', '300', '200', 0, 20000, 4000, 'B2'), "
            "(99505, '2024-02-29', 'RB1', '500', '100', 0, 45000, 9000, ''), "
            "(99506, '2024-02-29', 'RB1', '104', '100', 36000, 0, 0, 'B3'), "
            "(99507, '2024-02-29', 'RB1', '501', '100', 0, 3000, 600, '')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
};

TEST_F(DepositInterestRecap, RowsAndMemoByHand)
{
    Tfr_LapRekapBungaDeposito f;
    f.no_rekening->setText(QStringLiteral("RB1"));
    // Setting the text does not leave the field, so the exit handler is called by hand; it moves
    // tgl1 to the registration date, not to the 15 Feb start.
    f.no_rekeningExit();
    EXPECT_EQ(f.tgl1->date(), QDate(2024, 1, 10));
    // The end date is inclusive: the last expected row falls on this very day.
    f.tgl2->setDate(QDate(2024, 2, 29));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
    // jumlah_pokok carries the principal on the placement row and the net interest on the
    // month-end rows, e.g. 45,000 - 9,000 = 36,000.
    EXPECT_EQ(rowsOf(f.lastRun()->rows, {QStringLiteral("tgl_trans"), QStringLiteral("kode_trans"), QStringLiteral("keterangan"),
                                         QStringLiteral("suku_bunga"), QStringLiteral("bunga"), QStringLiteral("pajak"),
                                         QStringLiteral("bunga_netto"), QStringLiteral("jumlah_pokok")}),
              (QStringList{"2024-01-10|100|Penempatan Pokok|6.0000|0.00|0.00|0.00|10000000.00",
                           "2024-01-31|500|Bunga Bulan Jan-2024|6.0000|51000.00|10200.00|40800.00|40800.00",
                           "2024-02-29|500|Bunga Bulan Feb-2024|5.5000|45000.00|9000.00|36000.00|36000.00"}));
    const QHash<QString, QVariant>& p = f.lastRun()->parameters;
    // The memo takes the account's present rate, 5.50, although the first two rows show 6, and its
    // principal leaves out the 36,000 of the 104 row.
    EXPECT_EQ(p.value(QStringLiteral("cAddMemo")).toString(),
              QStringLiteral("Suku Bunga 5.50% per tahun, Bunga setiap bulan di OB Ke Pokok (ARO)\r\nJumlah Pokok : Rp. 10,000,000,-\r\n"
                             "Tanggal Penempatan : 10 Januari 2024"));
    // The period opens on the placement day, so no interest precedes it.
    EXPECT_EQ(p.value(QStringLiteral("cSaldoAwalBunga")).toString(), QStringLiteral("0"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN REKAP BUNGA DEPOSITO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("OB Ke Pokok (ARO)")));
}

TEST_F(DepositInterestRecap, UnknownAccountSaysSo)
{
    Tfr_LapRekapBungaDeposito f;
    f.no_rekening->setText(QStringLiteral("RB9"));
    // The message comes on leaving the field, before any print; comparing the whole list also
    // proves that it appears just once.
    f.no_rekeningExit();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("No. Rekening tersebut tidak ada")});
}

}  // namespace depositinterestrecaptest
