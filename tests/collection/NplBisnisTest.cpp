// Goal: "Laporan NPL Bisnis" and its SHM twin list the loans with an
// outstanding at a month end for the offices, FID group and layout chosen:
// the FID choices (an empty FID date counts as the earliest), the office
// scope of every user kind (any office; "*" held to a user's area, a named
// branch never), the group-lending product left out of the twin, the
// layout of each choice in both prints, the cash-close lock, Esc, and the
// PDF read back.
// Method: the reports' test bank (tests/reports/ReportsFixture.h) at the end
// date 31 May 2024 with three loans of seven paid weekly instalments: P04
// (FID date on the end date), P05 (FID date after it) and P06 (no FID
// date, product 50, disbursed 1 Sep 2023). At 31 May 2024 the loans with
// an outstanding are (tests/reports/NplReportTest.cpp):
//   001: R001 1,500,000, R006 400,000, R009 500,000, P04, P05, P06 300,000 each
//   010: R004 2,000,000, R007 600,000
#include "collection/LapNPLBisnis.h"
#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "tests/reports/DuringRead.h"
#include "tests/reports/ReportsFixture.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QToolButton>

using namespace reptest;

namespace {

const QDate kEnd(2024, 5, 31);

void pressEsc(QWidget& w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

void loadFidLoans()
{
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, tgl_fid) VALUES "
        "('P04', 'N1', '001', '01', 100, '2023-10-01', '2024-09-01', 1000000, 10, 12, 1, NULL, '2024-05-31'), "
        "('P05', 'N2', '001', '01', 100, '2024-03-31', '2024-09-01', 1000000, 10, 12, 1, NULL, '2024-06-01'), "
        "('P06', 'N3', '001', '50', 100, '2023-09-01', '2024-09-01', 1000000, 10, 12, 1, NULL, NULL)"));
    QStringList rows;
    int id = 71000;
    const QPair<const char*, QDate> loans[] = {{"P04", QDate(2023, 10, 1)}, {"P05", QDate(2024, 3, 31)}, {"P06", QDate(2023, 9, 1)}};
    for (const auto& [account, start] : loans) {
        const QString a = QString::fromLatin1(account);
        rows << QStringLiteral("(%1, '%2', '100', '%3', 0, 1000000, 0)").arg(++id).arg(a, start.toString(Qt::ISODate));
        for (int k = 1; k <= 7; ++k) {
            const QString due = start.addDays(7 * k).toString(Qt::ISODate);
            rows << QStringLiteral("(%1, '%2', '200', '%3', %4, 100000, 5000)").arg(++id).arg(a, due).arg(k)
                 << QStringLiteral("(%1, '%2', '300', '%3', %4, 100000, 5000)").arg(++id).arg(a, due).arg(k);
        }
    }
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES ") + rows.join(u','));
}

class NplBisnis : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        loadFidLoans();
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('P04', 'P05', 'P06')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('P04', 'P05', 'P06')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
        SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
    }
    template <class Screen = Tfr_LapNPLBisnis>
    std::unique_ptr<Screen> open(int fid = 0, const char* branch = "*", const char* office = nullptr)
    {
        auto f = std::make_unique<Screen>();
        f->tgl2->setDate(kEnd);
        f->cb_fid->setCurrentIndex(fid);
        EXPECT_TRUE(chooseBranchOffice(*f, branch, office)) << branch;
        return f;
    }
    static QStringList accounts(const zsheet::DataTable& d) { return sortedColumn(d, "no_rekening"); }
    QString messages() const { return answers.messageTexts().join(u'\n'); }
};

TEST_F(NplBisnis, FidChoices)
{
    const struct {
        int fid;
        QStringList accounts;
    } cases[] = {
        {0, {"P04", "P05", "P06", "R001", "R004", "R006", "R007", "R009"}},
        // Six or fewer elapsed, or P05 before its FID date.
        {1, {"P05", "R001", "R004", "R006", "R007", "R009"}},
        // Seven elapsed: P04 on its FID date, P06 without one (the earliest).
        {2, {"P04", "P06"}},
        // Disbursed 1 Oct 2023 to 31 Mar 2024 (P06 on 1 Sep, R007 on 1 May: out).
        {3, {"P04", "P05", "R001", "R004", "R006", "R009"}},
    };
    for (const auto& c : cases) {
        auto f = open(c.fid);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << c.fid << messages().toStdString();
        EXPECT_EQ(accounts(f->MyQLapNPLDetail()), c.accounts) << c.fid;
        // The placements' total only for "All".
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("nJmlABA")).toString(),
                  c.fid == 0 ? f->placementTotal().toSql(2) : QStringLiteral("0.00"))
            << c.fid;
    }
}

TEST_F(NplBisnis, OfficeScopeByUserKind)
{
    struct Case {
        const char* user;
        const char* office;  // the user's own
        const char* branch;
        const char* area;  // nullptr: as the branch leaves it
        QStringList accounts;
        const char* total;
        const char* title;
    };
    const QStringList all = {"P04", "P05", "P06", "R001", "R004", "R006", "R007", "R009"};
    const QStringList head = {"P04", "P05", "P06", "R001", "R006", "R009"};
    const QStringList garut = {"R004", "R007"};
    const Case cases[] = {
        {"admin", "001", "*", nullptr, all, "5900000.00", "* - Konsolidasi"},
        {"admin", "001", "001", "*", head, "3300000.00", "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
        {"admin", "001", "010", "010", garut, "2600000.00", "010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"},
        // A branch user may choose any office, and "*" is the whole bank.
        {"ao_garut2", "010", "001", "*", head, "3300000.00", "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
        {"ao_garut2", "010", "*", nullptr, all, "5900000.00", "* - Konsolidasi"},
        // A user with a work area: "*" is his area, a branch he names all of it.
        {"ao_garut", "010", "*", nullptr, garut, "2600000.00", "* - Konsolidasi, Area : A2"},
        {"ao_garut", "010", "001", "*", head, "3300000.00", "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
    };
    for (const Case& c : cases) {
        const std::string at = std::string(c.user) + " " + c.branch + "/" + (c.area ? c.area : "-");
        loginAs(c.user, "7", c.office, c.office);
        auto f = open(0, c.branch, c.area);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << at << messages().toStdString();
        EXPECT_EQ(accounts(f->MyQLapNPLDetail()), c.accounts) << at;
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cTotalBD")).toString(), QString::fromLatin1(c.total)) << at;
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title)) << at;
    }
}

TEST_F(NplBisnis, ShmTwinLeavesOutTheGroupLendingProduct)
{
    auto f = open<Tfr_LapNPLBisnisSHM>();
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << messages().toStdString();
    EXPECT_EQ(accounts(f->MyQLapNPLDetail()), (QStringList{"P04", "P05", "R001", "R004", "R006", "R007", "R009"}));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("* - Konsolidasi, Kode Produk SHM"));
    EXPECT_LT(f->MyQLapNPLDetail().columnIndex(QStringLiteral("kota")), 0);
    EXPECT_LT(f->MyQLapNPLDetail().columnIndex(QStringLiteral("kota_kab")), 0);
    EXPECT_FALSE(f->findChild<QCheckBox*>(QStringLiteral("flg_filter_produk")));
    // The base screen keeps both and its product filter: products A and B.
    auto base = open();
    auto* produk = base->range(zreport::RangeKind::Produk);
    ASSERT_TRUE(produk);
    produk->check->click();
    base->bt_cetak->click();
    EXPECT_TRUE(messages().contains(QStringLiteral("produk"), Qt::CaseInsensitive)) << messages().toStdString();
    produk->state.codes = {QStringLiteral("50"), QStringLiteral("0'1")};
    produk->state.codesText = QStringLiteral("50,0'1");
    base->bt_cetak->click();
    ASSERT_TRUE(base->lastRun()) << messages().toStdString();
    EXPECT_EQ(accounts(base->MyQLapNPLDetail()), (QStringList{"P06", "R009"}));
    EXPECT_GE(base->MyQLapNPLDetail().columnIndex(QStringLiteral("kota")), 0);
}

TEST_F(NplBisnis, LayoutOfEachChoiceInBothPrints)
{
    const struct {
        int report, fid;
        const char *preview, *layout;
    } cases[] = {
        {0, 0, "RptLapNPLTRZLV_RvLapNPL.zrpt", "LapNPLBisnis.zrpt"},
        {0, 3, "RptLapNPLTRZLV_RvLapNPLFID.zrpt", "LapNPLBisnisFID.zrpt"},
        {1, 3, "RptLapNPLTRZLV_RvLapNPLAOINT.zrpt", "LapNPLBisnisAOINT.zrpt"},
        {2, 1, "RptLapNPLTRZLV_RvLapNPLAOEXT.zrpt", "LapNPLBisnisAOEXT.zrpt"},
    };
    for (const auto& c : cases) {
        auto f = open(c.fid);
        f->cb_report->setCurrentIndex(c.report);
        EXPECT_EQ(f->designerTemplate(), QString::fromLatin1(c.layout));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << messages().toStdString();
        EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(c.preview));
        EXPECT_EQ(f->lastRun()->dataset, QStringLiteral("RvLapNPLDetail"));
        const QString text = pdfText(*f->lastPreview());
        for (const char* part : {"LAPORAN NPL BISNIS", "REKAP NPL BISNIS", "Periode s/d 31 Mei 2024"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastRun()) << messages().toStdString();
        EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(c.layout));
        EXPECT_EQ(f->lastRun()->dataset, QStringLiteral("frxDBLapNPLDetail"));
        EXPECT_EQ(f->lastRun()->appended.value(0).second, QStringLiteral("frxDBLapNPLRekap"));
        EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode2")), QStringLiteral("Periode s/d 31 Mei 2024"));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cKAP_D")).toString(), QStringLiteral("0"));
        closePreviews();
    }
}

TEST_F(NplBisnis, CashCloseLockAndEsc)
{
    SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-05-31"));
    auto f = open();
    f->tgl2->setDate(QDate(2024, 6, 30));
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastRun());
    EXPECT_TRUE(answers.messageTexts().contains(
        QStringLiteral("Maaf, Tgl Akhir tidak sama dengan Tgl Tutup kas !\nTgl Tutup Kas : 31 Mei 2024"))) << messages().toStdString();
    f->tgl2->setDate(kEnd);
    f->bt_cetak->click();
    EXPECT_TRUE(f->lastRun()) << messages().toStdString();

    // Esc during the build: No goes on, Yes prints nothing.
    for (bool stop : {false, true}) {
        answers.clear();
        auto g = open();
        g->show();
        holdAndChange(*g, QStringLiteral("kredit"), [&g] { pressEsc(*g); });
        answers.nextQuestion(stop);
        g->bt_cetak2->click();
        ztest::testDb().other().run(QStringLiteral("UNLOCK TABLES"));
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Batalkan Proses ?"))) << messages().toStdString();
        EXPECT_EQ(bool(g->lastRun()), !stop) << messages().toStdString();
        EXPECT_TRUE(g->bt_cetak->isEnabled() && g->bt_cetak2->isEnabled());
    }
}

// On the business date the print waits for the cash-close time, compared
// as a time: "9:00:00" (no leading zero) is before 09:30, "10:00:00" after.
// The session's clock is held at 09:30 so that the test runs at any hour.
TEST_F(NplBisnis, CashCloseTimeComparedAsATime)
{
    const QString before = QStringLiteral("Maaf, Anda tidak dapat mencetak, sebelum tutup kas !");
    ASSERT_TRUE(RunSQL(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2024-06-30 09:30:00')")));
    const struct {
        const char* closing;
        bool refused;
    } cases[] = {{"9:00:00", false}, {"09:30:00", false}, {"10:00:00", true}, {"9:31:00", true}};
    for (const auto& c : cases) {
        answers.clear();
        SetParam(QStringLiteral("JAM_TUTUP_KAS"), QString::fromLatin1(c.closing));
        auto f = open();
        f->tgl2->setDate(SystemDate);
        f->bt_cetak->click();
        EXPECT_EQ(answers.messageTexts().contains(before), c.refused) << c.closing << " " << messages().toStdString();
        EXPECT_EQ(bool(f->lastRun()), !c.refused) << c.closing << " " << messages().toStdString();
        closePreviews();
    }
    RunSQL(QStringLiteral("SET timestamp = DEFAULT"));
    SetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("16:00:00"));
}

// A type-300 loan takes its term, maturity, rate, amount and arrears from
// its schedule record at the end date; principal paid ahead of its bills
// (item 7 below item 8) leaves principal arrears 0, not negative.
// T3A (001): disbursed 1 Jan 2024, 1,000,000 for 12 months (the loan row
// says 15 Dec 2024), interest-only bills of 10,000 on 1 Feb to 1 May; on
// 1 Feb 50,000 principal and the 10,000 interest paid. At 31 May: billed
// 0 / 40,000, paid 50,000 / 10,000: arrears 0 + 30,000, outstanding 950,000,
// maturity 1 Jan 2025 (start + 12 months).
TEST_F(NplBisnis, TypeThreeHundredFromItsRecord)
{
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
                        "('T3A', 'N1', '001', '01', 300, '2024-01-01', '2024-12-15', 1000000, 12, 12, 1, NULL)"));
    QStringList rows = {QStringLiteral("(96001, 'T3A', '100', '2024-01-01', 0, 1000000, 0)"),
                        QStringLiteral("(96002, 'T3A', '300', '2024-02-01', 1, 50000, 10000)")};
    for (int k = 1; k <= 4; ++k)
        rows << QStringLiteral("(%1, 'T3A', '200', '%2', %3, 0, 10000)").arg(96010 + k).arg(QDate(2024, 1 + k, 1).toString(Qt::ISODate)).arg(k);
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES ") + rows.join(u','));
    auto f = open();
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'T3A'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'T3A'"));
    ASSERT_TRUE(f->lastRun()) << messages().toStdString();
    EXPECT_EQ(rowsOf(f->MyQLapNPLDetail(), {QStringLiteral("no_rekening"), QStringLiteral("baki_debet"), QStringLiteral("jml_angsuran"),
                                            QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("suku_bunga_per_tahun"),
                                            QStringLiteral("jml_pinjaman"), QStringLiteral("jumlah_pokok"), QStringLiteral("jumlah_bunga"),
                                            QStringLiteral("jumlah_tunggakan")})
                  .filter(QStringLiteral("T3A")),
              QStringList{QStringLiteral("T3A|950000.00|12|2025-01-01|12.0000|1000000.00|0.00|30000.00|30000.00")});
}

// The recap's labels by class version: the regulator's class before
// December 2019 on four classes, else five; and arrears paid ahead are 0.
// L19 (office 001): monthly bills of 100,000 + 10,000 from 1 Jul 2019, paid
// to October, so the 1 Nov bill is the oldest unpaid: 29 days at 30 Nov, 60
// at 31 Dec, class 2 either way. L20 paid 700,000 + 50,000 before its first
// bill: arrears of -200,000 / 0 at 30 Nov, written 0, class 1.
TEST_F(NplBisnis, RecapLabelsByClassVersion)
{
    QStringList rows = {QStringLiteral("(95001, 'L19', '100', '2019-06-01', 0, 1000000, 0)"),
                        QStringLiteral("(95101, 'L20', '100', '2019-06-01', 0, 1000000, 0)"),
                        QStringLiteral("(95102, 'L20', '300', '2019-06-15', 0, 700000, 50000)")};
    for (int k = 1; k <= 6; ++k) {
        const QString due = QDate(2019, 6 + k, 1).toString(Qt::ISODate);
        rows << QStringLiteral("(%1, 'L19', '200', '%2', %3, 100000, 10000)").arg(95010 + k).arg(due).arg(k)
             << QStringLiteral("(%1, 'L20', '200', '%2', %3, 100000, 10000)").arg(95110 + k).arg(due).arg(k);
        if (k <= 4)
            rows << QStringLiteral("(%1, 'L19', '300', '%2', %3, 100000, 10000)").arg(95020 + k).arg(due).arg(k);
    }
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
                        "('L19', 'N4', '001', '01', 100, '2019-06-01', '2020-06-01', 1000000, 10, 12, 1, NULL), "
                        "('L20', 'N5', '001', '01', 100, '2019-06-01', '2020-06-01', 1000000, 10, 12, 1, NULL)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES ") + rows.join(u','));
    const struct {
        QDate end;
        int kolek;  // 0 internal, 1 regulator
        QStringList recap;
        const char* versi;
    } cases[] = {
        {QDate(2019, 11, 30), 1, {"001|1|Lancar", "001|2|Kurang Lancar"}, "1"},
        {QDate(2019, 12, 31), 1, {"001|1|Lancar", "001|2|DPK"}, "0"},
        {QDate(2019, 11, 30), 0, {"001|1|Lancar", "001|2|DPK"}, "0"},
    };
    for (const auto& c : cases) {
        const std::string at = c.end.toString(Qt::ISODate).toStdString() + "/" + std::to_string(c.kolek);
        auto f = open();
        f->tgl2->setDate(c.end);
        f->cb_kolektibilitas->setCurrentIndex(c.kolek);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << at << messages().toStdString();
        EXPECT_EQ(rowsOf(f->MyQLapNPLRekap(), {QStringLiteral("kode_kantor"), QStringLiteral("kolek_bi"), QStringLiteral("kolektibilitas")}),
                  c.recap) << at;
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cVersiKolek")).toString(), QString::fromLatin1(c.versi)) << at;
        if (c.end == QDate(2019, 11, 30)) {
            const QStringList l20 = rowsOf(f->MyQLapNPLDetail(), {QStringLiteral("no_rekening"), QStringLiteral("jumlah_pokok"),
                                                                  QStringLiteral("jumlah_bunga"), QStringLiteral("jumlah_tunggakan")})
                                        .filter(QStringLiteral("L20"));
            EXPECT_EQ(l20, QStringList{QStringLiteral("L20|0.00|0.00|0.00")}) << at;
        }
    }
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('L19', 'L20')"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('L19', 'L20')"));
}

// The outputs read back: the shared preview's PDF and spreadsheet export
// (titled with the filter line), the layout print's spreadsheet and CSV.
TEST_F(NplBisnis, OutputsReadBack)
{
    QTemporaryDir dir;
    auto f = open();
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << messages().toStdString();
    const QString pdf = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NPL BISNIS", "* - Konsolidasi", "R001", "NASABAH 1", "5,900,000.00"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(part))) << part << "\n" << pdf.toStdString();
    const QString xls = dir.filePath(QStringLiteral("npl.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(xls);
    f->lastPreview()->bt_export_xls2->click();
    EXPECT_TRUE(workbookHas(xls, QStringLiteral("R001"))) << messages().toStdString();
    EXPECT_TRUE(workbookHas(xls, QStringLiteral("* - Konsolidasi"))) << messages().toStdString();

    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview()) << messages().toStdString();
    const QString sheet = dir.filePath(QStringLiteral("npl2.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(sheet);
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    f->lastPreview()->btnExportExcel->click();
    EXPECT_TRUE(workbookHas(sheet, QStringLiteral("R004"))) << messages().toStdString();
    auto* csv = f->lastPreview()->findChild<QToolButton*>(QStringLiteral("bt_export_csv"));
    ASSERT_TRUE(csv);
    const QString text = dir.filePath(QStringLiteral("npl.csv"));
    answers.nextFileName(text);
    csv->click();
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << messages().toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);  // the heading and eight loans
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("no_rekening,nasabah_id,kode_kantor,"))) << lines.front().toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^R001,N1,001,"))).size(), 1) << lines.join(u'\n').toStdString();
}

// The print texts of both prints, of the screen and of its SHM twin, for
// the whole bank and one branch, on a bank where a repayment of R007 was
// cancelled the same day (mark and mirror) and entered again: every
// parameter and memo (each memo also under a name ending in "2" and as a
// parameter under both names, the standard parameters of the user, bank
// and footer set by the print), the recap page after the lines under each
// print's own data set, and the cancelled entry no payment (at 31 May R007
// owes 600,000 less the 100,000 entered again).
TEST_F(NplBisnis, PrintTextsOfBothPrints)
{
    const auto repaid = cancelledAndRedoneRepayment(QDate(2024, 5, 10), 97101);
    static const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    const QString today = LongDateId(SystemDate);
    const QString address = CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax;
    const QString footer = QStringLiteral("ADMIN, ") + today + QStringLiteral(" hh:mm:ss");
    const struct {
        const char* name;
        const char* branch;
        bool layout;
        const char* title;
        const char* recapTemplate;
        const char* recapDataset;
        bool shm = false;
    } cases[] = {
        {"whole bank", "*", false, "* - Konsolidasi", "RptLapNPLTRZLV_RvLapNPLRekap.zrpt", "RvLapNPLRekap"},
        {"one branch", "010", false, "010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA", "RptLapNPLTRZLV_RvLapNPLRekap.zrpt", "RvLapNPLRekap"},
        {"layout print, whole bank", "*", true, "* - Konsolidasi", "LapNPLBisnisRekap.zrpt", "frxDBLapNPLRekap"},
        {"layout print, one branch", "010", true, "010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA", "LapNPLBisnisRekap.zrpt",
         "frxDBLapNPLRekap"},
        // The SHM twin prints the same texts and recap, its title naming it.
        {"SHM, whole bank", "*", false, "* - Konsolidasi, Kode Produk SHM", "RptLapNPLTRZLV_RvLapNPLRekap.zrpt", "RvLapNPLRekap", true},
        {"SHM, layout print, one branch", "010", true, "010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, Kode Produk SHM",
         "LapNPLBisnisRekap.zrpt", "frxDBLapNPLRekap", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Tfr_LapNPLBisnis> f;
        if (c.shm)
            f = open<Tfr_LapNPLBisnisSHM>(0, c.branch);
        else
            f = open(0, c.branch);
        c.layout ? f->bt_cetak2->click() : f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << messages().toStdString();
        const ReportRun& run = *f->lastRun();
        const QString title = QString::fromLatin1(c.title);
        EXPECT_EQ(run.description, title);
        QMap<QString, QString> memos = {{QStringLiteral("MemoCPeriode"), QStringLiteral("Periode s/d 31 Mei 2024")},
                                        {QStringLiteral("MemoCJudul"), title},
                                        {QStringLiteral("MemoCNamaUser"), QStringLiteral("ADMIN")},
                                        {QStringLiteral("MemoNamaPT"), CompanyName},
                                        {QStringLiteral("MemoAlamatPT"), address},
                                        {QStringLiteral("MemoCKota"), CompanyCity + u',' + today},
                                        {QStringLiteral("MemoCFooter"), footer},
                                        {QStringLiteral("MemoCNamaPT"), QString()}};
        for (const QString& name : memos.keys())
            memos.insert(name + u'2', memos.value(name));
        QMap<QString, QString> parameters = memos;
        const QMap<QString, QString> own = {{QStringLiteral("cJudul"), title},
                                            {QStringLiteral("cPeriode"), QStringLiteral(" s/d 31 Mei 2024")},
                                            {QStringLiteral("cNamaUser"), QStringLiteral("ADMIN")},
                                            {QStringLiteral("NamaPT"), CompanyName},
                                            {QStringLiteral("AlamatPT1"), address},
                                            {QStringLiteral("cKota"), CompanyCity},
                                            {QStringLiteral("cTglIndo"), today},
                                            {QStringLiteral("cFooter"), footer},
                                            {QStringLiteral("cVersiKolek"), QStringLiteral("0")}};
        for (auto it = own.constBegin(); it != own.constEnd(); ++it)
            parameters.insert(it.key(), it.value());
        for (const char* zero : {"cBakiDebet", "cBakiDebetKL", "cBakiDebetD", "cBakiDebetM", "cBakiDebetDPK", "cJmlKreditABA", "cJmlKAP",
                                 "cKAP_DPK", "cKAP_KL", "cKAP_D"})
            parameters.insert(QString::fromLatin1(zero), QStringLiteral("0"));
        QMap<QString, QString> printed;
        for (auto it = run.parameters.constBegin(); it != run.parameters.constEnd(); ++it)
            printed.insert(it.key(), it.value().toString().replace(time, QStringLiteral("hh:mm:ss")));
        // The figures: there, worked out elsewhere.
        for (const char* figure : {"cTotalBD", "nJmlABA"})
            EXPECT_EQ(printed.remove(QString::fromLatin1(figure)), 1) << figure;
        for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
            EXPECT_EQ(printed.value(it.key(), QStringLiteral("<none>")).toStdString(), it.value().toStdString()) << it.key().toStdString();
        for (auto it = printed.constBegin(); it != printed.constEnd(); ++it)
            EXPECT_TRUE(parameters.contains(it.key())) << "parameter not expected: " << it.key().toStdString();
        QMap<QString, QString> memosPrinted;
        for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it)
            memosPrinted.insert(it.key(), QString(it.value()).replace(time, QStringLiteral("hh:mm:ss")));
        for (auto it = memos.constBegin(); it != memos.constEnd(); ++it)
            EXPECT_EQ(memosPrinted.value(it.key(), QStringLiteral("<none>")).toStdString(), it.value().toStdString()) << it.key().toStdString();
        for (auto it = memosPrinted.constBegin(); it != memosPrinted.constEnd(); ++it)
            EXPECT_TRUE(memos.contains(it.key())) << "memo not expected: " << it.key().toStdString();
        const QVector<QPair<QString, QString>> appended = {{QString::fromLatin1(c.recapTemplate), QString::fromLatin1(c.recapDataset)}};
        EXPECT_EQ(run.appended, appended);
        QStringList datasets;
        for (const auto& [name, rows] : run.moreDatasets)
            datasets << name;
        EXPECT_EQ(datasets, QStringList{QString::fromLatin1(c.recapDataset)});
        EXPECT_EQ(f->MyQLapNPLRekap().rowCount(), c.branch == std::string_view("*") ? 4 : 2);
        EXPECT_EQ(accountRowsOf(run.rows, QStringLiteral("R007"), {QStringLiteral("no_rekening"), QStringLiteral("baki_debet")}),
                  QStringList{QStringLiteral("R007|500000.00")});
        closePreviews();
    }
}

}  // namespace
