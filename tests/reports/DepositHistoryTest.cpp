// Goal: "Laporan Riwayat Deposito" prints one deposit's history in its five
// parts by date (placements, interest, tax, net interest with interest to
// principal, payouts), the rate in force on each date, a date with only an
// interest-to-principal row giving no part 4, and both opening balances; a
// typed account is checked (missing, unverified) and read as a value.
// Method: RH1 (001) written into deposito/deptrans, period June 2024:
//   before: 10 May placement 1,000,000; 31 May month-end 5,000 less 1,000
//   5 Jun placement 500,000 "[SETOR]"; 10 Jun interest paid 40,000 less
//   8,000; 15 Jun 304 10,000 less 2,000 with its 104 principal 8,000 and a
//   roll-over from 6 % to 5.5 %; 20 Jun placement 200,000 and payout
//   300,000; 25 Jun a 104 row alone; 30 Jun month-end interest
//   RH2 not verified
#include "reports/funding/LapRiwayatDeposito.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace deposithistorytest {

void loadHistory()
{
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'RH_'"));
    exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan WHERE no_rekening LIKE 'RH_'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'RH_'"));
    exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('D1', 'DEPOSITO 12 BULAN')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
        "tgl_jt, suku_bunga, jml_deposito) VALUES "
        "('RH1', 'N1', '001', 'D1', '1', '2024-05-10', '2024-06-15', 1, '2024-07-15', 5.5, 1000000), "
        "('RH2', 'N2', '001', 'D1', '0', '2024-05-10', '2024-05-10', 1, '2024-06-10', 6, 1000000)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, tgl_registrasi_lama, jkw_lama, tgl_jt_lama, "
        "suku_bunga_lama, tgl_registrasi_baru, jkw_baru, tgl_jt_baru, suku_bunga_baru) VALUES "
        "('RH1', '2024-06-15', '2024-05-10', 1, '2024-06-15', 6, '2024-06-15', 1, '2024-07-15', 5.5)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
        "pajak_trans, keterangan, kuitansi) VALUES "
        "(99301, '2024-05-10', 'RH1', '100', '100', 1000000, 0, 0, 'SETORAN', 'H1'), "
        "(99302, '2024-05-31', 'RH1', '500', '100', 0, 5000, 1000, 'AKHIR BULAN', ''), "
        "(99303, '2024-06-05', 'RH1', '101', '100', 500000, 0, 0, '[SETOR]', 'H2'), "
        "(99304, '2024-06-10', 'RH1', '300', '200', 0, 40000, 8000, 'BAYAR BUNGA', 'H3'), "
        "(99305, '2024-06-15', 'RH1', '304', '200', 0, 10000, 2000, 'KE POKOK', 'H4'), "
        "(99306, '2024-06-15', 'RH1', '104', '100', 8000, 0, 0, 'KE POKOK', 'H4'), "
        "(99307, '2024-06-20', 'RH1', '200', '200', 300000, 0, 0, '[CAIR]', 'H5'), "
        "(99308, '2024-06-20', 'RH1', '100', '100', 200000, 0, 0, 'SETOR LAGI', 'H6'), "
        "(99309, '2024-06-25', 'RH1', '104', '100', 7000, 0, 0, 'KE POKOK', 'H7'), "
        "(99310, '2024-06-30', 'RH1', '500', '100', 0, 50000, 10000, 'AKHIR BULAN', '')"));
}

class DepositHistory : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadHistory();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
};

TEST_F(DepositHistory, FivePartsByDateWithRatesAndOpenings)
{
    Tfr_LapRiwayatDeposito f;
    f.no_rekening->setText(QStringLiteral("RH1"));
    f.no_rekeningExit();
    EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("NASABAH 1"));
    EXPECT_EQ(f.tgl1->date(), QDate(2024, 6, 1));
    f.tgl2->setDate(QDate(2024, 6, 30));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(f.lastRun()->rows, {QStringLiteral("tgl_trans"), QStringLiteral("deptrans_id"), QStringLiteral("keterangan"),
                                         QStringLiteral("suku_bunga"), QStringLiteral("kredit"), QStringLiteral("debet"),
                                         QStringLiteral("jumlah_bunga"), QStringLiteral("jumlah_pokok")}),
              (QStringList{"2024-06-05|1.00|SETOR|6.0000|500000.00|0.00|0.00|500000.00",
                           "2024-06-10|2.00|Bunga Deposito|6.0000|40000.00|0.00|40000.00|0.00",
                           "2024-06-10|3.00|Pph Bunga Deposito|6.0000|0.00|8000.00|-8000.00|0.00",
                           "2024-06-10|4.00|BAYAR BUNGA|6.0000|0.00|32000.00|-32000.00|0.00",
                           "2024-06-15|2.00|Bunga Deposito|5.5000|10000.00|0.00|10000.00|0.00",
                           "2024-06-15|3.00|Pph Bunga Deposito|5.5000|0.00|2000.00|-2000.00|0.00",
                           "2024-06-15|4.00|KE POKOK|5.5000|0.00|8000.00|-8000.00|8000.00",
                           "2024-06-20|1.00|SETOR LAGI|5.5000|200000.00|0.00|0.00|200000.00",
                           "2024-06-20|5.00|CAIR|5.5000|0.00|300000.00|0.00|-300000.00"}));
    // Principal with interest net of tax, and that interest alone.
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cSaldoAwalPokok")).toString(), QStringLiteral("1004000.00"));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cSaldoAwalBunga")).toString(), QStringLiteral("4000.00"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN RIWAYAT DEPOSITO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1,004,000.00")));
}

TEST_F(DepositHistory, TypedAccountsAreChecked)
{
    Tfr_LapRiwayatDeposito f;
    for (const char* typed : {"RH9", "RH2", "' OR '1'='1"}) {
        f.no_rekening->setText(QString::fromLatin1(typed));
        f.no_rekeningExit();
    }
    EXPECT_EQ(answers.messageTexts(), (QStringList{"No Rekening tersebut tidak ada", "Nomor Rekening tersebut belum di verifikasi...!",
                                                   "No Rekening tersebut tidak ada"}));
    // No movement: said, nothing printed; the typed text stays a value.
    f.no_rekening->setText(QStringLiteral("' OR '1'='1"));
    f.tgl1->setDate(QDate(2024, 6, 1));
    f.tgl2->setDate(QDate(2024, 6, 30));
    f.bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Tidak ada data pada periode tersebut !"));
}

}  // namespace deposithistorytest
