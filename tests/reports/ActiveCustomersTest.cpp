// Goal: "Laporan Daftar Nasabah Aktif" lists each verified customer with an
// account in the chosen listings of the date once, under the branch and
// work area, the modules, birthday, age (year and month at the business
// date) and religion; the layout print leaves unverified loans out; the
// SIPESAT list carries the typed ID PJK (a bound value, quote and all) and
// the identity number twice; 2,500 customers give 2,500 rows; the print is
// counted; the spreadsheet reads back.
// Method: customers, snapshot rows and loans written straight into the
// tables (report date 15 March 2024, the business date too):
//   A01 001 ISLAM    savings and a running loan (listed once)
//   A02 002 KRISTEN  a deposit
//   A03 001          savings, customer not verified: never
//   A04..A07 010     savings; born 1 Apr 2006 (17), 31 Mar 2007 (17),
//                    1 Apr 2007 (16), 31 Mar 2006 (18)
//   A08 001          a written-off loan only: never
//   A09 001          an unverified loan: the shared print only
#include "core/ParamTable.h"
#include "platform/sheet/XlsxReader.h"
#include "core/FormPreview.h"
#include "reports/funding/LaporanDaftarNasabah.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace activecustomerstest {

const QDate kDate(2024, 3, 15);

class ActiveCustomers : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id LIKE 'A0_' OR nasabah_id LIKE 'B____'"));
        exec(QStringLiteral("DELETE FROM $DB.tab_nominatif WHERE nasabah_id LIKE 'A0_' OR nasabah_id LIKE 'B____'"));
        exec(QStringLiteral("DELETE FROM $DB.dep_nominatif WHERE nasabah_id LIKE 'A0_'"));
        exec(QStringLiteral(
            "INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, verifikasi, tgllahir, kode_agama, no_id, npwp, kode_kantor, alamat_ktp, "
            "tempatlahir) VALUES "
            "('A01', 'AMIR', '1', '1980-01-05', 'ISLAM', '3201000000000001', '01.234', '001', 'JL. KTP 1', 'BANDUNG'), "
            "('A02', 'BUDI', '1', '1981-01-06', 'KRISTEN', '3201000000000002', '', '002', 'JL. KTP 2', 'GARUT'), "
            "('A03', 'CICI', '0', '1982-01-07', 'ISLAM', '3201000000000003', '', '001', '', ''), "
            "('A04', 'DEDI', '1', '2006-04-01', 'ISLAM', '3201000000000004', '', '010', '', ''), "
            "('A05', 'EKA', '1', '2007-03-31', 'ISLAM', '3201000000000005', '', '010', '', ''), "
            "('A06', 'FANI', '1', '2007-04-01', 'ISLAM', '3201000000000006', '', '010', '', ''), "
            "('A07', 'GITA', '1', '2006-03-31', 'ISLAM', '3201000000000007', '', '010', '', ''), "
            "('A08', 'HADI', '1', '1983-01-08', 'ISLAM', '3201000000000008', '', '001', '', ''), "
            "('A09', 'INDA', '1', '1984-01-09', 'ISLAM', '3201000000000009', '', '001', '', '')"));
        exec(QStringLiteral("INSERT INTO $DB.tab_nominatif (tgl_laporan, no_rekening, nasabah_id, kode_kantor) VALUES "
                            "('2024-03-15', 'AT01', 'A01', '001'), ('2024-03-15', 'AT03', 'A03', '001'), "
                            "('2024-03-15', 'AT04', 'A04', '010'), ('2024-03-15', 'AT05', 'A05', '010'), "
                            "('2024-03-15', 'AT06', 'A06', '010'), ('2024-03-15', 'AT07', 'A07', '010'), "
                            "('2024-03-14', 'AT01', 'A01', '001')"));
        exec(QStringLiteral("INSERT INTO $DB.dep_nominatif (tgl_laporan, no_rekening, nasabah_id, kode_kantor) VALUES "
                            "('2024-03-15', 'AD02', 'A02', '002')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
            "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, debius) VALUES "
            "('AK01', 'A01', '001', '01', 100, '2024-01-10', '2025-01-10', 1000000, 12, 12, 1, 0), "
            "('AK08', 'A08', '001', '01', 100, '2024-01-10', '2025-01-10', 1000000, 12, 12, 1, 1), "
            "('AK09', 'A09', '001', '01', 100, '2024-01-10', '2025-01-10', 1000000, 12, 12, 0, 0)"));
        exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                            "(94001, 'AK01', '100', '2024-01-10', 0, 1000000, 0), (94008, 'AK08', '100', '2024-01-10', 0, 1000000, 0), "
                            "(94009, 'AK09', '100', '2024-01-10', 0, 1000000, 0)"));
        // 2,500 customers of the 14th, one savings row each.
        exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, verifikasi, tgllahir, kode_kantor) "
                            "WITH RECURSIVE d(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM d WHERE x < 49), n AS (SELECT a.x * 50 + b.x + 1 AS i FROM d a, d b) "
                            "SELECT CONCAT('B', LPAD(i, 4, '0')), CONCAT('NASABAH MASSAL ', i), '1', '1990-01-01', '010' FROM n"));
        exec(QStringLiteral("INSERT INTO $DB.tab_nominatif (tgl_laporan, no_rekening, nasabah_id, kode_kantor) "
                            "WITH RECURSIVE d(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM d WHERE x < 49), n AS (SELECT a.x * 50 + b.x + 1 AS i FROM d a, d b) "
                            "SELECT '2024-03-14', CONCAT('BT', LPAD(i, 4, '0')), CONCAT('B', LPAD(i, 4, '0')), '010' FROM n"));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        SystemDate = kDate;
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
        SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("99"));
        loginAs("admin", "1", "001", "001");
    }

    std::unique_ptr<Tfr_LaporanDaftarNasabah> open(const char* branch, const char* area, const QDate& date = kDate)
    {
        auto f = std::make_unique<Tfr_LaporanDaftarNasabah>();
        EXPECT_TRUE(chooseBranchOffice(*f, branch, area));
        f->tgl1->setDate(date);
        return f;
    }
    static QStringList ids(const Tfr_LaporanDaftarNasabah& f, const char* column = "nasabah_id")
    {
        QStringList out;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, t.columnIndex(QString::fromLatin1(column)));
        return out;
    }
};

// Branches and work areas x modules x customer conditions x the two prints.
TEST_F(ActiveCustomers, FiltersScopesAndThePrints)
{
    struct Case {
        const char* name;
        const char* user;
        const char* branch;
        const char* area;
        bool layout;
        std::function<void(Tfr_LaporanDaftarNasabah&)> set;
        QStringList ids;
        const char* title;
    };
    const auto none = [](Tfr_LaporanDaftarNasabah&) {};
    const Case cases[] = {
        {"whole_bank", "admin", "*", nullptr, false, none, {"A01", "A02", "A04", "A05", "A06", "A07", "A09"}, nullptr},
        {"layout_print_verified_loans", "admin", "*", nullptr, true, none, {"A01", "A02", "A04", "A05", "A06", "A07"}, nullptr},
        {"branch_all_areas", "admin", "001", "*", false, none, {"A01", "A02", "A09"},
         "001 - KANTOR PUSAT, Konsolidasi Area Kerja, Modul Tabungan, Modul Deposito, Modul Kredit"},
        {"one_area", "cs_garut", "001", "002", false, none, {"A02"}, nullptr},
        {"loans_only", "admin", "*", nullptr, false,
         [](Tfr_LaporanDaftarNasabah& f) { f.chk_tabungan->setChecked(false); f.chk_deposito->setChecked(false); }, {"A01", "A09"},
         nullptr},
        {"age_17_to_17", "admin", "*", nullptr, false, [](Tfr_LaporanDaftarNasabah& f) { f.chk_umur->setChecked(true); }, {"A04", "A05"},
         nullptr},
        {"born_in_march", "admin", "*", nullptr, false,
         [](Tfr_LaporanDaftarNasabah& f) {
             f.chk_tgl_lahir->setChecked(true);
             f.tgl_lahir1->setValue(1);
             f.tgl_lahir2->setValue(31);
             f.cb_bulan->setCurrentIndex(2);
         },
         {"A05", "A07"}, nullptr},
        {"religion", "admin", "*", nullptr, false, [](Tfr_LaporanDaftarNasabah& f) { f.cb_agama->setCurrentText(QStringLiteral("KRISTEN")); },
         {"A02"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user, "1", QByteArray(c.user) == "admin" ? "001" : "010", QByteArray(c.user) == "admin" ? "001" : "010");
        auto f = open(c.branch, c.area);
        c.set(*f);
        (c.layout ? f->bt_cetak2 : f->bt_cetak)->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(ids(*f), c.ids);
        if (c.title)
            EXPECT_EQ(f->lastRun()->description, QString::fromLatin1(c.title)) << f->lastRun()->description.toStdString();
        f.reset();
        closePreviews();
    }
    // No module: no customer.
    answers.clear();
    auto f = open("*", nullptr);
    for (QCheckBox* b : {f->chk_tabungan, f->chk_deposito, f->chk_kredit})
        b->setChecked(false);
    f->bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak ada data !")));
    // Each print was counted, the empty one too.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu = 'fr_LaporanDaftarNasabah'")),
              QStringLiteral("9"));
}

// The export heads the second address column as the page does: with the
// heading the screen words from the address kind chosen.
TEST_F(ActiveCustomers, ExportHeadsTheAddressColumnAsPrinted)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("*", nullptr);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable sheet = f->exportAsPrinted(*f->lastRun(), Tfr_ReportFrame::ExportOf::SharedPreview);
    QStringList captions;
    for (const zsheet::Column& c : sheet.columns)
        captions << c.caption;
    const QString heading = f->lastRun()->parameters.value(QStringLiteral("cJudulAlamat")).toString().simplified();
    EXPECT_TRUE(heading.startsWith(QStringLiteral("Alamat "))) << heading.toStdString();
    EXPECT_TRUE(captions.contains(heading)) << captions.join(u'|').toStdString();
    f.reset();
    closePreviews();
}

// The designer draws what the layout print prints: its customers (the
// unverified loan left out) under its period "Periode ...", not the
// shared print's "Per Tanggal ...".
TEST_F(ActiveCustomers, TheDesignerDrawsTheLayoutPrint)
{
    DesignerWatch designer(answers);
    auto f = open("*", nullptr);
    const QString drawn = designer.open([&] { f->bt_design->click(); });
    ASSERT_FALSE(drawn.isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
    for (const char* part : {"Periode 15 Maret 2024", "AMIR", "GITA"})
        EXPECT_TRUE(drawn.contains(QString::fromLatin1(part))) << part << "\n" << drawn.toStdString();
    for (const char* part : {"Per Tanggal", "INDA"})
        EXPECT_FALSE(drawn.contains(QString::fromLatin1(part))) << part << "\n" << drawn.toStdString();
}

// The regulator's list: the typed ID PJK on every row, the identity number
// twice, ordered by name; read back from the spreadsheet.
TEST_F(ActiveCustomers, RegulatorListAndItsSheet)
{
    auto f = open("*", nullptr);
    f->cb_report->setCurrentIndex(1);
    f->cb_orderby->setCurrentIndex(1);
    f->no_id_pjk->setText(QStringLiteral("PJK'01"));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("RvLapSiPesat.zrpt"));
    EXPECT_EQ(ids(*f, "nama"), (QStringList{"AMIR", "BUDI", "DEDI", "EKA", "FANI", "GITA", "INDA"}));
    const zsheet::DataTable& t = f->lastRun()->rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        EXPECT_EQ(t.text(r, t.columnIndex(QStringLiteral("id_pjk"))), QStringLiteral("PJK'01"));
        EXPECT_EQ(t.text(r, t.columnIndex(QStringLiteral("no_ktp"))), t.text(r, t.columnIndex(QStringLiteral("no_id_lain"))));
    }
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("3201000000000001")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sipesat.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    int pjk = 0, cif = 0;
    for (const auto& row : book->sheets[0].rows)
        for (const QVariant& cell : row) {
            pjk += cell.toString() == u"PJK'01";
            cif += cell.toString() == u"A01";
        }
    EXPECT_EQ(pjk, 7);
    EXPECT_EQ(cif, 1);
}

// The layout print's "Export Data ke File Excel" asks its question as each
// list words it: the regulator's list with a blank before the "?", the
// internal list without.
TEST_F(ActiveCustomers, LayoutExportQuestionOfEachList)
{
    struct Case {
        const char* name;
        int report;
        const char* question;
    };
    const Case cases[] = {
        {"internal", 0, "Yakin ingin mengexport data dalam bentuk file excel?"},
        {"sipesat", 1, "Yakin ingin mengexport data dalam bentuk file excel ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = open("*", nullptr);
        f->cb_report->setCurrentIndex(c.report);
        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(f->lastPreview()->btnExportExcel);
        answers.clear();
        answers.nextQuestion(false);
        f->lastPreview()->btnExportExcel->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.question)});
    }
}

// 2,500 customers of one date give 2,500 distinct rows; the third print
// of the same branch, area and date asks for an authoriser.
TEST_F(ActiveCustomers, ManyCustomersAndThePrintLimit)
{
    auto f = open("*", nullptr, QDate(2024, 3, 14));
    f->chk_kredit->setChecked(false);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    QStringList listed = ids(*f);
    EXPECT_EQ(listed.size(), 2501);  // and A01's savings row of the 14th
    listed.removeDuplicates();
    EXPECT_EQ(listed.size(), 2501);
    EXPECT_EQ(listed.value(1), QStringLiteral("B0001"));
    EXPECT_EQ(listed.last(), QStringLiteral("B2500"));

    SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2"));
    exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
    f->bt_cetak->click();
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 0);
    answers.nextQuestion(false);
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu = 'fr_LaporanDaftarNasabah'")),
              QStringLiteral("2"));
}

}  // namespace activecustomerstest
