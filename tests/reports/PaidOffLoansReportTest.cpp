// Goal: "Laporan Kredit Lunas" lists the loans whose last principal payment
// up to the reference date falls in the payoff period and that owe no
// principal then, with their payment totals, the payoff payment and its net,
// the figures of the day before payoff, the penalty at the reference date
// and the penalty choice; every branch for every user kind.
// Method: branch 050 (with its cash office 051) and branch 060, March 2025,
// reference date 31 March (worked by hand):
//   L1 050 M1 01  1,000,000 in 2 bills (1 Feb with a 5,000 penalty, 1 Mar);
//                 1st paid 10 Feb with 3,000 of the penalty, paid off 5 Mar
//                 (510,000, 2,000 fee, 1,000 interest discount): net
//                 514,000; on 4 Mar 500,000 outstanding, 10,000 interest
//                 behind, one bill behind since 1 Mar (3 days, class 2);
//                 penalty left 2,000 (total 5,000): "Denda Belum Lunas"
//   L2 051 M2 01  600,000 in one bill of 1 Feb with a 4,000 penalty, paid
//                 off 10 Mar with 3,000 penalty and 1,000 penalty discount:
//                 settled (total 3,000, penalty bill 0, not minus the
//                 discount); on 9 Mar one bill behind since 1 Feb (36 days,
//                 class 2): "Denda Lunas"
//   L3 060 M1 02  type 300, 400,000, interest bill of 15 Feb paid, paid off
//                 15 Mar with its second bill: no penalty, no penalty
//                 discount nor bill (type 300): "Tidak Ada Tagihan Denda"
//   L4 050 M1 01  paid off 20 Feb: before the period
//   L5 050 M1 01  listed paid off on 20 Mar, but the payment was reversed
//                 on 21 Mar: still owes its principal, left out
#include "core/DateUtils.h"
#include "reports/loan/LapKreditLunas.h"
#include "tests/reports/ReportsFixture.h"
#include <QScopeGuard>

using namespace reptest;

namespace {

const QDate kEnd(2025, 3, 31);

class PaidOffLoans : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) VALUES "
            "('050', '050', 'CABANG LUNAS', '050', 'A5', 'LUNAS KOTA'), ('051', '050', 'KAS LUNAS', '051', 'A5', 'LUNAS PASAR'), "
            "('060', '060', 'CABANG LAIN', '060', 'A6', 'LAIN KOTA')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES ('02', 'KREDIT PTAB')"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat) VALUES "
                            "('NL1', 'LUNAS SATU', 'JL. SATU'), ('NL2', 'LUNAS DUA', 'JL. DUA'), ('NL3', 'LUNAS TIGA', 'JL. TIGA'), "
                            "('NL4', 'LUNAS EMPAT', 'JL. EMPAT'), ('NL5', 'LUNAS LIMA', 'JL. LIMA')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group1, kode_group2, type_kredit, "
            "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
            "('L1', 'NL1', '050', '01', 'W1', 'M1', 100, '2025-01-01', '2025-03-01', 1000000, 2, 12, 1, '2025-03-05'), "
            "('L2', 'NL2', '051', '01', 'W1', 'M2', 100, '2025-01-01', '2025-02-01', 600000, 1, 12, 1, '2025-03-10'), "
            "('L3', 'NL3', '060', '02', 'W2', 'M1', 300, '2025-01-15', '2025-03-15', 400000, 2, 24, 1, '2025-03-15'), "
            "('L4', 'NL4', '050', '01', 'W1', 'M1', 100, '2025-01-01', '2025-02-01', 300000, 1, 12, 1, '2025-02-20'), "
            "('L5', 'NL5', '050', '01', 'W1', 'M1', 100, '2025-01-01', '2025-02-01', 500000, 1, 12, 1, '2025-03-20')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda, "
            "disc_denda, disc_bunga, adm_lainnya) VALUES "
            "(95001, 'L1', '100', '2025-01-01', 0, 1000000, 0, 0, 0, 0, 0), "
            "(95002, 'L1', '200', '2025-02-01', 1, 500000, 10000, 5000, 0, 0, 0), "
            "(95003, 'L1', '200', '2025-03-01', 2, 500000, 10000, 0, 0, 0, 0), "
            "(95004, 'L1', '300', '2025-02-10', 1, 500000, 10000, 3000, 0, 0, 0), "
            "(95005, 'L1', '300', '2025-03-05', 2, 500000, 10000, 0, 0, 1000, 2000), "
            "(95011, 'L2', '100', '2025-01-01', 0, 600000, 0, 0, 0, 0, 0), "
            "(95012, 'L2', '200', '2025-02-01', 1, 600000, 12000, 4000, 0, 0, 0), "
            "(95013, 'L2', '300', '2025-03-10', 1, 600000, 12000, 3000, 1000, 0, 0), "
            "(95021, 'L3', '100', '2025-01-15', 0, 400000, 0, 0, 0, 0, 0), "
            "(95022, 'L3', '200', '2025-02-15', 1, 0, 8000, 0, 0, 0, 0), "
            "(95023, 'L3', '200', '2025-03-15', 2, 400000, 8000, 0, 0, 0, 0), "
            "(95024, 'L3', '300', '2025-02-15', 1, 0, 8000, 0, 0, 0, 0), "
            "(95025, 'L3', '300', '2025-03-15', 2, 400000, 8000, 0, 0, 0, 0), "
            "(95031, 'L4', '100', '2025-01-01', 0, 300000, 0, 0, 0, 0, 0), "
            "(95032, 'L4', '300', '2025-02-20', 1, 300000, 5000, 0, 0, 0, 0), "
            "(95041, 'L5', '100', '2025-01-01', 0, 500000, 0, 0, 0, 0, 0), "
            "(95042, 'L5', '300', '2025-03-20', 1, 500000, 5000, 0, 0, 0, 0), "
            "(95043, 'L5', '300', '2025-03-21', 1, -500000, -5000, 0, 0, 0, 0)"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        SystemDate = kEnd;
    }
    // The screen as the menu opens it, on a branch and work area ("*"
    // names none).
    static std::unique_ptr<Tfr_LapKreditLunas> open(const char* branch, const char* area)
    {
        auto f = std::make_unique<Tfr_LapKreditLunas>();
        f->kodecabang->setText(QString::fromLatin1(branch));
        f->RefreshKodeCabang();
        f->kodearea->setText(QString::fromLatin1(area));
        f->RefreshKodeArea();
        return f;
    }
};

// The screen opens on the user's office, the first of the month to the
// business date, the reference date on the business date, no penalty filter.
TEST_F(PaidOffLoans, OpensOnTheMonthAndTheUsersOffice)
{
    loginAs("ao_garut2", "72", "010", "010");
    Tfr_LapKreditLunas f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan Kredit Lunas"));
    EXPECT_EQ(f.kodecabang->text(), QStringLiteral("010"));
    EXPECT_EQ(f.tgl1->date(), QDate(2025, 3, 1));
    EXPECT_EQ(f.tgl2->date(), kEnd);
    ASSERT_TRUE(f.tgl0);
    EXPECT_EQ(f.tgl0->date(), kEnd);
    ASSERT_TRUE(f.cb_jenis);
    EXPECT_EQ(f.cb_jenis->currentText(), QStringLiteral("Angsuran Lunas, Tanpa Filter Denda"));
    EXPECT_EQ(f.cb_jenis->count(), 5);
}

// A user of a cash office opens on his branch with his own office as work
// area, and prints that office's loans only, as the title says.
TEST_F(PaidOffLoans, CashOfficeUserPrintsHisOffice)
{
    loginAs("akt_garut", "73", "051", "050");
    Tfr_LapKreditLunas f;
    EXPECT_EQ(f.kodecabang->text(), QStringLiteral("050"));
    EXPECT_EQ(f.kodearea->text(), QStringLiteral("051"));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(f.MyQLapKreditLunas(), {"no_rekening"}), QStringList{"L2"});
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("050 - CABANG LUNAS, Area Kerja : 051 - LUNAS PASAR, Filter : Angsuran Lunas, Tanpa Filter Denda"));
    closePreviews();
}

// Office scopes, ranges, the penalty choices and the user kinds: which
// loans, and the sums of what was paid.
TEST_F(PaidOffLoans, LoansByScopeFilterAndPenaltyChoice)
{
    struct Case {
        const char* name;
        const char* user;  // admin, a branch user, a user with an area, an accounting user
        const char* branch;
        const char* area;
        int choice;
        const char* product;    // nullptr: range off
        const char* marketing;  // nullptr: range off
        QDate reference;
        QStringList rows;
        const char* paid;  // sum of byr_netto
        const char* title;
    };
    const QDate end = kEnd;
    const Case cases[] = {
        {"whole bank, admin", "admin", "*", "*", 0, nullptr, nullptr, end, {"L1", "L2", "L3"}, "1536000.00",
         "* - Konsolidasi, Filter : Angsuran Lunas, Tanpa Filter Denda"},
        {"whole bank, branch user of another branch", "ao_garut2", "*", "*", 0, nullptr, nullptr, end, {"L1", "L2", "L3"},
         "1536000.00", nullptr},
        {"whole bank, user with an area", "ao_garut", "*", "*", 0, nullptr, nullptr, end, {"L1", "L2", "L3"}, "1536000.00", nullptr},
        {"a branch and its cash office", "akt_garut", "050", "*", 0, nullptr, nullptr, end, {"L1", "L2"}, "1128000.00",
         "050 - CABANG LUNAS, Konsolidasi Area Kerja, Filter : Angsuran Lunas, Tanpa Filter Denda"},
        {"one work area", "admin", "050", "051", 0, nullptr, nullptr, end, {"L2"}, "614000.00",
         "050 - CABANG LUNAS, Area Kerja : 051 - LUNAS PASAR, Filter : Angsuran Lunas, Tanpa Filter Denda"},
        {"the other branch", "ao_garut", "060", "*", 0, nullptr, nullptr, end, {"L3"}, "408000.00", nullptr},
        {"penalty still open", "admin", "*", "*", 1, nullptr, nullptr, end, {"L1"}, "514000.00",
         "* - Konsolidasi, Filter : Angsuran Lunas, Denda Belum Lunas"},
        {"penalty settled", "admin", "*", "*", 2, nullptr, nullptr, end, {"L2"}, "614000.00", nullptr},
        {"no penalty", "admin", "*", "*", 3, nullptr, nullptr, end, {"L3"}, "408000.00", nullptr},
        {"every penalty", "admin", "*", "*", 4, nullptr, nullptr, end, {"L1", "L2"}, "1128000.00", nullptr},
        {"a product", "admin", "*", "*", 0, "02", nullptr, end, {"L3"}, "408000.00",
         "* - Konsolidasi, Kode Produk 02, Filter : Angsuran Lunas, Tanpa Filter Denda"},
        {"an officer", "admin", "*", "*", 0, nullptr, "M2", end, {"L2"}, "614000.00", nullptr},
        // On 12 March L3 still owes its principal.
        {"reference before a payoff", "admin", "*", "*", 0, nullptr, nullptr, QDate(2025, 3, 12), {"L1", "L2"}, "1128000.00",
         nullptr},
        {"reference before every payoff", "admin", "*", "*", 0, nullptr, nullptr, QDate(2025, 3, 4), {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user, "1", "001", "001");
        auto f = open(c.branch, c.area);
        f->cb_jenis->setCurrentIndex(c.choice);
        f->tgl0->setDate(c.reference);
        if (c.product) {
            auto* r = f->range(zreport::RangeKind::Produk);
            r->check->click();
            r->state.codes = {QString::fromLatin1(c.product)};
            r->state.codesText = QString::fromLatin1(c.product);
        }
        if (c.marketing) {
            auto* r = f->range(zreport::RangeKind::Marketing);
            r->check->click();
            r->state.from = r->state.to = QString::fromLatin1(c.marketing);
            r->state.fromText = r->state.toText = QString::fromLatin1(c.marketing);
        }
        answers.clear();
        f->bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f->lastPreview());
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Tidak ada data !")});
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(rowsOf(f->MyQLapKreditLunas(), {"no_rekening"}), c.rows);
        EXPECT_EQ(totalOf(f->MyQLapKreditLunas(), "byr_netto"), QString::fromLatin1(c.paid));
        const auto& p = f->lastRun()->parameters;
        if (c.title)
            EXPECT_EQ(p.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(p.value(QStringLiteral("cPeriode")).toString(),
                  QStringLiteral("Per Tanggal : %1, Periode Pelunasan 01 Maret 2025 s/d 31 Maret 2025").arg(LongDateId(c.reference)));
        ASSERT_TRUE(f->lastPreview());
        EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("LAPORAN KREDIT LUNAS")));
        f.reset();
        closePreviews();
    }
}

// Every figure of a row, worked by hand, and each the same as the server's
// function of that figure for one loan gives (the day before payoff, the
// reference date).
TEST_F(PaidOffLoans, FiguresOfEachLoan)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("*", "*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList columns = {"no_rekening", "kode_kantor", "byr_pokok", "byr_bunga", "byr_denda", "byr_angsuran", "byr_netto",
                                 "tunggakan_bunga", "baki_debet", "last_payment", "total_denda", "sisa_denda", "disc_denda",
                                 "tagihan_denda", "ft_pokok", "ft_bunga", "ft_angsuran", "kolek_bi"};
    EXPECT_EQ(rowsOf(f->MyQLapKreditLunas(), columns),
              (QStringList{
                  "L1|050|1000000.00|20000.00|3000.00|510000.00|514000.00|10000.00|500000.00|2025-03-05|5000.00|2000.00|0.00|2000.00|1|1|1|2",
                  "L2|051|600000.00|12000.00|3000.00|612000.00|614000.00|12000.00|600000.00|2025-03-10|3000.00|0.00|1000.00|0.00|1|1|1|2",
                  "L3|060|400000.00|16000.00|0.00|408000.00|408000.00|0.00|400000.00|2025-03-15|0.00|0.00|||0|0|0|1",
              }));
    const zsheet::DataTable rows = f->MyQLapKreditLunas();
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString account = rows.value(r, rows.columnIndex(QStringLiteral("no_rekening"))).toString();
        SCOPED_TRACE(account.toStdString());
        auto cell = [&](const char* c) { return rows.value(r, rows.columnIndex(QString::fromLatin1(c))).toString(); };
        auto server = [&](const QString& call) {
            return value(QStringLiteral("SELECT %1 FROM $DB.kredit WHERE no_rekening = '%2'").arg(call, account));
        };
        EXPECT_EQ(cell("byr_angsuran"), server(QStringLiteral("$DB.get_pembayaran_pelunasan(no_rekening, '%1')").arg(cell("last_payment"))));
        EXPECT_EQ(cell("tunggakan_bunga"),
                  server(QStringLiteral("$DB.get_tunggakan_bunga_valueB4Lunas(no_rekening, '%1')").arg(cell("last_payment"))));
        EXPECT_EQ(cell("baki_debet"), server(QStringLiteral("$DB.KreGetSaldoAkhirB4Lunas(no_rekening, '%1')").arg(cell("last_payment"))));
        EXPECT_EQ(cell("sisa_denda"), server(QStringLiteral("$DB.get_total_denda(no_rekening, '2025-03-31')")));
        const QString before = QStringLiteral("tgl_lunas - INTERVAL 1 DAY");
        EXPECT_EQ(cell("ft_pokok"), server(QStringLiteral("$DB.get_tunggakan_pokok(no_rekening, %1)").arg(before)));
        EXPECT_EQ(cell("ft_bunga"), server(QStringLiteral("$DB.get_tunggakan_bunga(no_rekening, %1)").arg(before)));
        EXPECT_EQ(cell("ft_angsuran"), server(QStringLiteral("$DB.get_tunggakan(no_rekening, %1)").arg(before)));
        EXPECT_EQ(cell("kolek_bi"), server(QStringLiteral("$DB.get_kolek_bi(no_rekening, %1)").arg(before)));
        if (account != u"L3") {
            EXPECT_EQ(cell("disc_denda"), server(QStringLiteral("$DB.get_total_disc_denda(no_rekening, '2025-03-31')")));
            // The penalty bill of the payoff: what the payments up to the
            // payoff date left of the penalty, less the discounts by the
            // reference date, each discount taken off once (get_total_denda
            // already nets those up to its date).
            EXPECT_EQ(cell("tagihan_denda"),
                      server(QStringLiteral("$DB.get_total_denda(no_rekening, tgl_lunas) + $DB.get_total_disc_denda(no_rekening, tgl_lunas) "
                                            "- $DB.get_total_disc_denda(no_rekening, '2025-03-31')")));
        }
    }
}

// The view serves the paid-off customers list too: every paid-off loan up
// to the period's end whatever its start, with the longest delay of its
// instalments and the wording of its payments and payoff.
TEST_F(PaidOffLoans, ViewOfPaidOffLoans)
{
    exec(QStringLiteral("SET @pv_tgl_awal = '2025-03-01', @pv_tgl_akhir = '2025-03-31'"));
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, tgl_lunas, max_due_days, kondisi_pembayaran, kondisi_pelunasan "
                                  "FROM $DB.vzent_kredit_lunas WHERE no_rekening LIKE 'L%' ORDER BY no_rekening")),
              (QStringList{"L1|2025-03-05|9|Pernah terlambat s/d 30 hari|Lunas setelah jatuh tempo, dengan diskon",
                           "L2|2025-03-10|37|Pernah terlambat 31 s/d 90 hari|Lunas setelah jatuh tempo, dengan diskon",
                           "L3|2025-03-15|0|Lancar, tidak pernah terlambat|Lunas tepat jatuh tempo",
                           "L4|2025-02-20|0|Lancar, tidak pernah terlambat|Lunas setelah jatuh tempo",
                           "L5|2025-03-20|0|Lancar, tidak pernah terlambat|Lunas setelah jatuh tempo"}));
    exec(QStringLiteral("SET @pv_tgl_akhir = '2025-03-09'"));
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening FROM $DB.vzent_kredit_lunas WHERE no_rekening LIKE 'L%' ORDER BY no_rekening")),
              (QStringList{"L1", "L4"}));
}

// A 15-digit payoff prints whole (the report layer refuses a clipped
// field), and the preview's export writes the rows as printed.
TEST_F(PaidOffLoans, FifteenDigitAmountsPrintAndExport)
{
    // Its loan and office go with it: the suite's other tests print "*".
    const auto gone = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'L9'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'L9'"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '070'"));
    });
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                        "('070', '070', 'CABANG BESAR', '070')"));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat) VALUES "
                        "('NL9', 'NASABAH DENGAN NAMA YANG CUKUP PANJANG SEKALI', 'JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH')"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
                        "('L9', 'NL9', '070', '01', 100, '2025-01-01', '2025-02-01', 123456789012345.67, 1, 12, 1, '2025-03-03')"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda) VALUES "
                        "(95091, 'L9', '100', '2025-01-01', 0, 123456789012345.67, 0, 0), "
                        "(95092, 'L9', '200', '2025-02-01', 1, 123456789012345.67, 987654321098.76, 0), "
                        "(95093, 'L9', '300', '2025-03-03', 1, 123456789012345.67, 987654321098.76, 0)"));
    loginAs("admin", "1", "001", "001");
    auto f = open("070", "*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(f->MyQLapKreditLunas(), {"no_rekening", "byr_netto"}), QStringList{"L9|124444443333444.43"});
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("124,444,443,333,444.43"))) << text.toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lunas.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("L9"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("070 - CABANG BESAR, Konsolidasi Area Kerja, Filter : Angsuran Lunas, Tanpa Filter Denda")));
}

// A payoff cancelled and redone: the cancelled payment and its mirror net
// out, the redo's day is the payoff payment and the day before it still
// owes the whole loan; cancelled and not redone, the loan owes its
// principal and is left out. Its loans and office go with it: the suite's
// other tests print "*".
TEST_F(PaidOffLoans, PayoffCancelledAndRedone)
{
    const auto gone = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('L6', 'L7')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('L6', 'L7')"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '080'"));
    });
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                        "('080', '080', 'CABANG ULANG', '080')"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
                        "('L6', 'NL1', '080', '01', 100, '2025-01-01', '2025-04-01', 300000, 1, 12, 1, '2025-03-08'), "
                        "('L7', 'NL2', '080', '01', 100, '2025-01-01', '2025-04-01', 200000, 1, 12, 1, '2025-03-05')"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda) VALUES "
                        "(95061, 'L6', '100', '2025-01-01', 0, 300000, 0, 0), "
                        "(95062, 'L6', '300', '2025-03-05', 1, 300000, 5000, 0), "
                        "(95063, 'L6', '300', '2025-03-06', 1, -300000, -5000, 0), "
                        "(95064, 'L6', '300', '2025-03-08', 1, 300000, 5000, 0), "
                        "(95071, 'L7', '100', '2025-01-01', 0, 200000, 0, 0), "
                        "(95072, 'L7', '300', '2025-03-05', 1, 200000, 4000, 0), "
                        "(95073, 'L7', '300', '2025-03-06', 1, -200000, -4000, 0)"));
    loginAs("admin", "1", "001", "001");
    auto f = open("080", "*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(f->MyQLapKreditLunas(), {"no_rekening", "byr_pokok", "byr_bunga", "byr_angsuran", "byr_netto", "baki_debet",
                                              "last_payment"}),
              QStringList{"L6|300000.00|5000.00|305000.00|305000.00|300000.00|2025-03-08"});
}

}  // namespace
