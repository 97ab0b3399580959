// Goal: the deposit nominative listing prints the same rows from the day's
// snapshot and rebuilt from live deposits, a deposit rolled over after the
// report date shows its earlier term, and the third layout's month figures
// (opening, interest paid, interest to principal, new placements, payouts,
// month-end interest) are those worked out by hand.
// Method: deposits written straight into deposito, deptrans and the
// roll-over history (report date 30 June 2024; M = 1 June, next month July):
//   D01 001 N1  10,000,000 placed 10 Jan; June: interest paid 40,000 less
//               tax 8,000 (10 Jun), month-end interest 50,000 of which
//               20,000 accrued (30 Jun); July's month-end 55,000, 15,000
//               accrued: next month's interest 40,000
//   D02 002 N2  5,000,000 placed 5 Jan, rolled over 5 Jul (after the date):
//               shows the earlier term 5 Apr, 3 months, 5 Jul, 6.25 %;
//               a roll-over of 10 Aug is more than a month after the date
//   D03 010 N3  2,000,000 placed 1 Mar; June: interest paid 10,000 less
//               2,000, paid out 15 Jun: principal 2,000,000, interest 5,000
//               less 1,000: payouts 2,004,000 + 8,000 = 2,012,000; balance 0
//   D04 001 N4  3,000,000 placed 20 Jun (101): a new placement
//   D05 001 N5  not verified;  D06 001 N6  registered 2 Jul
//   D07 001 N7  matured and paid out 1 Mar: 0, matured before 1 May
//   D08 010 N8  joint "QQ" with N9, 1,500,000 placed 1 Feb, June interest
//               7,500 added to principal (104): 1,507,500
#include "reports/funding/LapNominatifDeposito.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace depositlistingtest {

void loadDeposits()
{
    exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('D1', 'DEPOSITO 12 BULAN')"));
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'D0_'"));
    exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan WHERE no_rekening LIKE 'D0_'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'D0_'"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
        "tgl_jt, suku_bunga, persen_pph, jml_deposito, kode_keterkaitan, type_join, nasabah_id_join) VALUES "
        "('D01', 'N1', '001', 'D1', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 20, 10000000, '2', NULL, NULL), "
        "('D02', 'N2', '002', 'D1', '1', '2024-01-05', '2024-07-05', 3, '2024-10-05', 5.5, 20, 5000000, '2', NULL, NULL), "
        "('D03', 'N3', '010', 'D1', '1', '2024-03-01', '2024-03-01', 3, '2024-06-15', 6, 20, 2000000, '2', NULL, NULL), "
        "('D04', 'N4', '001', 'D1', '1', '2024-06-20', '2024-06-20', 6, '2024-12-20', 6, 20, 3000000, '1', NULL, NULL), "
        "('D05', 'N5', '001', 'D1', '0', '2024-02-01', '2024-02-01', 6, '2024-08-01', 6, 20, 1000000, '2', NULL, NULL), "
        "('D06', 'N6', '001', 'D1', '1', '2024-07-02', '2024-07-02', 6, '2025-01-02', 6, 20, 1000000, '2', NULL, NULL), "
        "('D07', 'N7', '001', 'D1', '1', '2023-12-01', '2023-12-01', 3, '2024-03-01', 6, 20, 1000000, '2', NULL, NULL), "
        "('D08', 'N8', '010', 'D1', '1', '2024-02-01', '2024-02-01', 12, '2025-02-01', 6, 20, 1500000, '2', 'QQ', 'N9')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
        "pajak_trans, bunga_trans_bmhd) VALUES "
        "(95301, '2024-01-10', 'D01', '100', '100', 10000000, 0, 0, 0), "
        "(95302, '2024-06-10', 'D01', '300', '200', 0, 40000, 8000, 0), "
        "(95303, '2024-06-30', 'D01', '500', '100', 0, 50000, 10000, 20000), "
        "(95304, '2024-07-31', 'D01', '500', '100', 0, 55000, 11000, 15000), "
        "(95305, '2024-01-05', 'D02', '100', '100', 5000000, 0, 0, 0), "
        "(95306, '2024-03-01', 'D03', '100', '100', 2000000, 0, 0, 0), "
        "(95307, '2024-06-01', 'D03', '300', '200', 0, 10000, 2000, 0), "
        "(95308, '2024-06-15', 'D03', '200', '200', 2000000, 5000, 1000, 0), "
        "(95309, '2024-06-20', 'D04', '101', '100', 3000000, 0, 0, 0), "
        "(95310, '2024-02-01', 'D05', '100', '100', 1000000, 0, 0, 0), "
        "(95311, '2024-07-02', 'D06', '100', '100', 1000000, 0, 0, 0), "
        "(95312, '2023-12-01', 'D07', '100', '100', 1000000, 0, 0, 0), "
        "(95313, '2024-03-01', 'D07', '200', '200', 1000000, 0, 0, 0), "
        "(95314, '2024-02-01', 'D08', '100', '100', 1500000, 0, 0, 0), "
        "(95315, '2024-06-10', 'D08', '104', '100', 7500, 0, 0, 0)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, tgl_registrasi_lama, jkw_lama, tgl_jt_lama, "
        "suku_bunga_lama, tgl_registrasi_baru, jkw_baru, tgl_jt_baru, suku_bunga_baru) VALUES "
        "('D02', '2024-04-05', '2024-01-05', 3, '2024-04-05', 6, '2024-04-05', 3, '2024-07-05', 6.25), "
        "('D02', '2024-07-05', '2024-04-05', 3, '2024-07-05', 6.25, '2024-07-05', 3, '2024-10-05', 5.5), "
        "('D02', '2024-08-10', '2024-07-05', 3, '2024-10-05', 5.5, '2024-08-10', 3, '2024-11-10', 5)"));
    exec(QStringLiteral("DELETE FROM $DB.dep_nominatif"));
}

class DepositListing : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadDeposits();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    void setting(const char* value)
    {
        exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('GUNAKAN_DATA_ARSIP_DEP', '%1')")
                 .arg(QString::fromLatin1(value)));
    }

    std::unique_ptr<Tfr_LapNominatifDeposito> print(int variant, bool snapshot)
    {
        setting(snapshot ? "YA" : "TIDAK");
        auto f = std::make_unique<Tfr_LapNominatifDeposito>();
        f->kodekantor->setText(QStringLiteral("*"));
        f->RefreshKodeKantor();
        f->cb_report->setCurrentIndex(variant);
        answers.nextModal([](QDialog& d) {
            auto& g = static_cast<Tfr_GetSaldo&>(d);
            g.bt_ok->click();  // the dialog's own bounds
            return 0;
        });
        f->bt_cetak->click();
        EXPECT_EQ(f->lastFromSnapshot(), snapshot) << answers.messageTexts().join(u'|').toStdString();
        return f;
    }

    static QStringList listed(const Tfr_LapNominatifDeposito& f, const QStringList& columns)
    {
        return f.lastRun() ? rowsOf(f.lastRun()->rows, columns) : QStringList();
    }
};

TEST_F(DepositListing, SnapshotAndLiveRoutesGiveTheSameRowsWithTheEarlierTerm)
{
    exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-06-30', '*')"));
    const QStringList all = zreport::funding::depositColumns();
    for (int variant : {0, 2}) {
        auto snapshot = print(variant, true);
        auto live = print(variant, false);
        EXPECT_EQ(listed(*live, all), listed(*snapshot, all)) << "variant " << variant;
    }
    // Each layout choice prints (and designs) its own template.
    const char* const templates[] = {"RptLapNominatifDepositoTRZLV.zrpt", "RptLapNominatifDepositoMKTTRZLV.zrpt",
                                     "RptLapNominatifDepositoMutasi.zrpt"};
    for (int variant = 0; variant < 3; ++variant) {
        auto f = print(variant, false);
        ASSERT_TRUE(f->lastRun()) << variant;
        EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(templates[variant])) << variant;
        EXPECT_EQ(f->designerTemplate(), QString::fromLatin1(templates[variant])) << variant;
    }
    auto f = print(0, false);
    EXPECT_EQ(listed(*f, {QStringLiteral("no_rekening"), QStringLiteral("saldo_akhir"), QStringLiteral("tgl_mulai"),
                          QStringLiteral("jkw"), QStringLiteral("tgl_jt"), QStringLiteral("suku_bunga")}),
              (QStringList{"D01|10000000.00|2024-01-10|12|2025-01-10|6.0000", "D04|3000000.00|2024-06-20|6|2024-12-20|6.0000",
                           "D02|5000000.00|2024-04-05|3|2024-07-05|6.2500", "D08|1507500.00|2024-02-01|12|2025-02-01|6.0000"}));
    EXPECT_TRUE(listed(*f, {QStringLiteral("nama_nasabah")}).contains(QStringLiteral("NASABAH 8 JOIN QQ NASABAH 9")));
}

TEST_F(DepositListing, TheMonthsMovementsWorkedByHand)
{
    auto f = print(2, false);
    EXPECT_EQ(listed(*f, {QStringLiteral("no_rekening"), QStringLiteral("saldo_awal"), QStringLiteral("mutasi_bunga"),
                          QStringLiteral("aro_bunga"), QStringLiteral("pokok_baru"), QStringLiteral("cair_pokok"),
                          QStringLiteral("saldo_akhir"), QStringLiteral("saldo_akhir_bunga_bmhd"),
                          QStringLiteral("saldo_bunga_yad"), QStringLiteral("bunga_bulan_lalu")}),
              (QStringList{"D01|10000000.00|32000.00|0.00|0.00|0.00|10000000.00|20000.00|40000.00|50000.00",
                           "D04|0.00|0.00|0.00|3000000.00|0.00|3000000.00|0.00|0.00|0.00",
                           "D02|5000000.00|0.00|0.00|0.00|0.00|5000000.00|0.00|0.00|0.00",
                           "D08|1500000.00|0.00|7500.00|0.00|0.00|1507500.00|0.00|0.00|0.00",
                           "D03|2000000.00|8000.00|0.00|0.00|2012000.00|0.00|0.00|0.00|0.00"}));
}

}  // namespace depositlistingtest
