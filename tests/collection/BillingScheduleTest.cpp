// Goal: "Laporan Jadwal Tagihan Kredit" lists a period's billing list by
// collector: which loans (paid off before, within or after the period;
// "Filter Tagihan > 0"; the billing-day filter; office scopes and user
// kinds), their arrears at the start and bills within the period (worked by
// hand), type 300 from its two schedule records, and the PDF read back.
// Method: the reports' test bank (tests/reports/ReportsFixture.h) for June
// 2024 (1 to 30 June) with three loans of office 001 added:
//   B01 disbursed 1 Apr 1,000,000, bills 1 May and 1 Jun of 100,000 +
//       10,000, paid 300,000 + 10,000 on 20 Apr (ahead): outstanding
//       700,000, arrears at 1 Jun -200,000 / 0 (total 0), June bill
//       100,000 + 10,000, billing day 31, collector K1; a penalty of
//       5,000 on the May bill, 2,000 of it paid and 500 waived on 20 May
//   B02 paid off on 20 May, before the period: never listed
//   B03 paid off on 10 Jun, within it, one unpaid May bill of 50,000 + 5,000,
//       outstanding 50,000: listed
// and from the bank at 30 June: R001 (arrears 1,500,000 + 45,000, last
// payment 15 Mar, promise "JANJI BAYAR AKHIR BULAN"), R004 (type 300),
// R006 (paid off 15 Jul, after), R007 (June bill 200,000 + 6,000, no
// arrears), R009 (no bill: only without "Filter Tagihan > 0").
#include "collection/LapJadwalTagihanKredit.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

class BillingSchedule : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group3, type_kredit, tgl_realisasi, "
            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, tgl_tagihan) VALUES "
            "('B01', 'N1', '001', '01', 'K1', 100, '2024-04-01', '2025-04-01', 1000000, 10, 12, 1, '1899-12-30', 31), "
            "('B02', 'N2', '001', '01', 'K1', 100, '2024-04-01', '2025-04-01', 1000000, 10, 12, 1, '2024-05-20', 1), "
            "('B03', 'N3', '001', '01', 'K1', 100, '2024-04-01', '2025-04-01', 100000, 2, 12, 1, '2024-06-10', 1)"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
            "(81001, 'B01', '100', '2024-04-01', 0, 1000000, 0), (81002, 'B01', '300', '2024-04-20', 1, 300000, 10000), "
            "(81003, 'B01', '200', '2024-05-01', 1, 100000, 10000), (81005, 'B01', '300', '2024-05-20', 0, 0, 0), (81004, 'B01', '200', '2024-06-01', 2, 100000, 10000), "
            "(82001, 'B02', '100', '2024-04-01', 0, 1000000, 0), (82002, 'B02', '200', '2024-05-01', 1, 100000, 10000), "
            "(83001, 'B03', '100', '2024-04-01', 0, 100000, 0), (83002, 'B03', '200', '2024-05-01', 1, 50000, 5000)"));
        // B01's May bill carries a penalty of 5,000, of which 2,000 is paid and
        // 500 waived on 20 May.
        exec(QStringLiteral("UPDATE $DB.kretrans SET denda = 5000 WHERE kretrans_id = 81003"));
        exec(QStringLiteral("UPDATE $DB.kretrans SET denda = 2000, disc_denda = 500 WHERE kretrans_id = 81005"));
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('B01', 'B02', 'B03')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('B01', 'B02', 'B03')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    std::unique_ptr<Tfr_LapJadwalTagihanKredit> open(const char* branch = "*", const char* area = nullptr)
    {
        auto f = std::make_unique<Tfr_LapJadwalTagihanKredit>();
        // The branch and area pickers as the user leaves them.
        f->kodecabang->setText(QString::fromLatin1(branch));
        f->RefreshKodeCabang();
        f->kodearea->setText(QString::fromLatin1(area ? area : branch));
        f->RefreshKodeArea();
        return f;
    }
    std::optional<zsheet::DataTable> print(Tfr_LapJadwalTagihanKredit& f)
    {
        f.bt_cetak->click();
        if (!f.lastRun())
            return std::nullopt;
        return f.lastRun()->rows;
    }
    QString messages() const { return answers.messageTexts().join(u'\n'); }
};

TEST_F(BillingSchedule, DefaultsAndWhichLoans)
{
    auto f = open();
    EXPECT_EQ(f->tgl1->date(), QDate(2024, 6, 1));
    EXPECT_EQ(f->tgl2->date(), kReportDate);
    EXPECT_TRUE(f->flg_ada_tagihan->isChecked());
    EXPECT_FALSE(f->tgl_tagihan->isEnabled());
    const auto rows = print(*f);
    ASSERT_TRUE(rows) << messages().toStdString();
    EXPECT_EQ(sortedColumn(*rows, "no_rekening"), (QStringList{"B01", "B03", "R001", "R004", "R006", "R007"}));
    // Grouped by collector, then by billing day.
    EXPECT_EQ(rows->text(rows->rowCount() - 1, rows->columnIndex(QStringLiteral("no_rekening"))).trimmed(), QStringLiteral("B01"));

    f->flg_ada_tagihan->setChecked(false);
    const auto all = print(*f);
    ASSERT_TRUE(all) << messages().toStdString();
    EXPECT_EQ(sortedColumn(*all, "no_rekening"), (QStringList{"B01", "B03", "R001", "R004", "R006", "R007", "R009"}));

    // "Filter Tgl Tagihan" on 31 March: the loans billed on the 31st.
    f->flg_tgl_tagih->click();
    EXPECT_TRUE(f->tgl_tagihan->isEnabled());
    f->tgl_tagihan->setDate(QDate(2024, 3, 31));
    const auto day31 = print(*f);
    ASSERT_TRUE(day31) << messages().toStdString();
    EXPECT_EQ(sortedColumn(*day31, "no_rekening"), QStringList{"B01"});
    EXPECT_TRUE(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().endsWith(QStringLiteral(", Tgl Tagihan 31 Maret 2024")))
        << f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().toStdString();

    // The date coupling: a new start takes the end to its month's last day.
    f->tgl1->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 2, 29));
}

TEST_F(BillingSchedule, FiguresWorkedByHand)
{
    auto f = open();
    const auto rows = print(*f);
    ASSERT_TRUE(rows) << messages().toStdString();
    QStringList got;
    const QStringList cols = {"no_rekening", "baki_debet", "tunggakan_pokok", "tunggakan_bunga", "tagihan_pokok", "tagihan_bunga",
                              "jumlah_tagihan", "jumlah_tunggakan", "last_payment", "janji_bayar"};
    for (const QString& line : rowsOf(*rows, cols))
        if (!line.startsWith(QLatin1String("R004")) && !line.startsWith(QLatin1String("R006")))
            got << line;
    got.sort();
    EXPECT_EQ(got, (QStringList{
                       "B01|700000.00|-200000.00|0.00|100000.00|10000.00|110000.00|0.00|2024-05-20|",
                       "B03|100000.00|50000.00|5000.00|0.00|0.00|0.00|55000.00||",
                       "R001|1500000.00|1500000.00|45000.00|0.00|0.00|0.00|1545000.00|2024-03-15|JANJI BAYAR AKHIR BULAN",
                       "R007|200000.00|0.00|0.00|200000.00|6000.00|206000.00|0.00|2024-06-01|",
                   }));
    // The penalty and the next instalment are what the server's routines
    // answer for each loan at the end (B01 with a penalty booked on its May
    // bill and half of it paid).
    for (const QString& line : rowsOf(*rows, {"no_rekening", "jumlah_denda", "ang_ke"})) {
        const QString account = line.section(u'|', 0, 0).trimmed();
        EXPECT_EQ(line.section(u'|', 1),
                  value(QStringLiteral("SELECT CONCAT($DB.get_total_denda('%1', '2024-06-30'), '|', "
                                       "CAST($DB.get_next_angsuran('%1', '2024-06-30') AS DECIMAL(10,2)))").arg(account)))
            << line.toStdString();
    }
    EXPECT_EQ(rowsOf(*rows, {"no_rekening", "jumlah_denda"}).filter(QStringLiteral("B01")), QStringList{QStringLiteral("B01|2500.00")});
    // The class is the server's get_kolek (internal, the default) or
    // get_kolek_bi ("Kolektibilitas BI") of each loan at the end.
    for (int choice : {0, 1}) {
        f->cb_kolektibilitas->setCurrentIndex(choice);
        const auto classed = print(*f);
        ASSERT_TRUE(classed) << messages().toStdString();
        for (const QString& line : rowsOf(*classed, {"no_rekening", "kolek"})) {
            const QString account = line.section(u'|', 0, 0).trimmed();
            EXPECT_EQ(line.section(u'|', 1), value(QStringLiteral("SELECT $DB.%1('%2', '2024-06-30')")
                                                       .arg(choice == 0 ? QStringLiteral("get_kolek") : QStringLiteral("get_kolek_bi"), account)))
                << choice << " " << line.toStdString();
        }
    }
    // Type 300: dates, instalment and bills from the records of 31 May and
    // 30 June; the outstanding from its own transactions.
    auto item = [](const char* day, int n) {
        return Amount::fromText(value(QStringLiteral("SELECT $DB.ptab_item($DB.get_ptab('R004', '%1'), %2)").arg(QLatin1String(day)).arg(n)));
    };
    const QStringList r004 = rowsOf(*rows, {"no_rekening", "baki_debet", "tagihan_bunga", "tunggakan_bunga", "jumlah_tunggakan", "tgl_jatuh_tempo"})
                                 .filter(QStringLiteral("R004"));
    ASSERT_EQ(r004.size(), 1);
    EXPECT_EQ(r004.front(), QStringLiteral("R004|2000000.00|%1|%2|%3|%4")
                                .arg((item("2024-06-30", 9) - item("2024-05-31", 9)).toSql(2),
                                     (item("2024-05-31", 9) - item("2024-05-31", 10)).toSql(2), item("2024-06-30", 12).toSql(2),
                                     value(QStringLiteral("SELECT $DB.ptab_item($DB.get_ptab('R004', '2024-06-30'), 4)"))));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN JADWAL TAGIHAN KREDIT", "1 Juni 2024 s/d 30 Juni 2024", "Kolektor : K1", "1,545,000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

// A type-300 loan disbursed within the period has no schedule record on
// the day before the start (nothing disbursed yet: no dates in it). It is
// listed, its dates from the record at the end, its arrears at the start 0
// and its bills those of the period; the print does not stop on it.
// B04: disbursed 10 Jun 500,000 for 3 months, interest bill of 5,000 on 25 Jun.
TEST_F(BillingSchedule, TypeThreeHundredDisbursedWithinThePeriod)
{
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group3, type_kredit, tgl_realisasi, "
        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, tgl_tagihan) VALUES "
        "('B04', 'N1', '001', '01', 'K1', 300, '2024-06-10', '2024-09-10', 500000, 3, 12, 1, NULL, 25)"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
        "(84001, 'B04', '100', '2024-06-10', 0, 500000, 0), (84002, 'B04', '200', '2024-06-25', 1, 0, 5000)"));
    auto f = open();
    const auto rows = print(*f);
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'B04'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'B04'"));
    ASSERT_TRUE(rows) << messages().toStdString();
    EXPECT_EQ(rowsOf(*rows, {"no_rekening", "tgl_realisasi", "tgl_jatuh_tempo", "baki_debet", "tunggakan_pokok", "tunggakan_bunga",
                             "tagihan_pokok", "tagihan_bunga", "jumlah_tagihan", "jumlah_tunggakan"})
                  .filter(QStringLiteral("B04")),
              QStringList{QStringLiteral("B04|2024-06-10|2024-09-10|500000.00|0.00|0.00|0.00|5000.00|5000.00|5000.00")});
}

// A customer whose address, district and village are longer than the
// list's columns (composed address 250, district and village 50) is listed
// with those texts cut at the column's width; the print does not fail.
TEST_F(BillingSchedule, LongAddressCutToItsColumns)
{
    const QString street = QString(240, u'J'), district = QString(60, u'K'), village = QString(60, u'D');
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, desa, kota_kab) VALUES "
                        "('N77', 'NASABAH PANJANG', '%1', '%2', '%3', '')").arg(street, district, village));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group3, type_kredit, tgl_realisasi, "
        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, tgl_tagihan) VALUES "
        "('B77', 'N77', '001', '01', 'K1', 100, '2024-04-01', '2025-04-01', 100000, 2, 12, 1, NULL, 1)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(87001, 'B77', '100', '2024-04-01', 0, 100000, 0), (87002, 'B77', '200', '2024-06-01', 1, 50000, 5000)"));
    auto f = open();
    const auto rows = print(*f);
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'B77'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'B77'"));
    exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id = 'N77'"));
    ASSERT_TRUE(rows) << messages().toStdString();
    const QString composed = (street + QStringLiteral(" KEC.") + district).left(250);
    EXPECT_EQ(rowsOf(*rows, {"no_rekening", "alamat", "kecamatan", "kelurahan", "tagihan_pokok"}).filter(QStringLiteral("B77")),
              QStringList{QStringLiteral("B77|%1|%2|%3|50000.00").arg(composed, district.left(50), village.left(50))});
}

// A range ticked with no code chosen compares against the empty code: only
// the loans without a marketing officer (B01, B03) remain, and the title
// says so; it is not refused.
TEST_F(BillingSchedule, TickedRangeWithoutCodeKeepsEmptyCodes)
{
    auto f = open();
    auto* marketing = f->range(zreport::RangeKind::Marketing);
    ASSERT_TRUE(marketing);
    marketing->check->click();
    const auto rows = print(*f);
    ASSERT_TRUE(rows) << messages().toStdString();
    EXPECT_EQ(sortedColumn(*rows, "no_rekening"), (QStringList{"B01", "B03"}));
    EXPECT_TRUE(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().endsWith(QStringLiteral(", Marketing  s/d ")))
        << f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().toStdString();
}

TEST_F(BillingSchedule, OfficeScopeByUserKind)
{
    struct Case {
        const char* user;
        const char* office;
        const char* branch;
        const char* area;
        QStringList accounts;
    };
    const QStringList all = {"B01", "B03", "R001", "R004", "R006", "R007"};
    const QStringList head = {"B01", "B03", "R001", "R006"};
    const QStringList garut = {"R004", "R007"};
    const Case cases[] = {
        {"admin", "001", "*", "*", all},
        {"admin", "001", "001", "*", head},
        {"admin", "001", "010", "010", garut},
        {"ao_garut2", "010", "001", "*", head},
        {"ao_garut", "010", "*", "*", garut},
        {"ao_garut", "010", "001", "001", head},
    };
    for (const Case& c : cases) {
        const std::string at = std::string(c.user) + " " + c.branch + "/" + c.area;
        loginAs(c.user, "7", c.office, c.office);
        auto f = open(c.branch, c.area);
        const auto rows = print(*f);
        ASSERT_TRUE(rows) << at << messages().toStdString();
        EXPECT_EQ(sortedColumn(*rows, "no_rekening"), c.accounts) << at;
    }
}

}  // namespace
