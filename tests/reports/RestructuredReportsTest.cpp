// Goal: the foreclosed-assets listing and the two restructured-loan
// listings give the rows and totals worked out by hand for every office
// scope, filter and user kind; their layouts print (the foreclosed assets'
// built-in one when the bank has none), with 15-digit amounts whole, and
// their exports read back; the restructured listings' period dialog,
// designer and one-print rule behave as the screens do.
// Method: rows written into the server's tables the listings read (the
// reports' test bank's offices 001 and its cash office 002 of branch 001,
// and branch 010; business date 30 June 2024):
//   kre_nominatif_ayda on 30 Jun (ayda 1 unless said):
//     AY1 001 "01"  W1 M1  taken over 1,000,000, balance 800,000, three
//                          collateral records whose texts join to 304
//                          characters (cut at 250)
//     AY2 002 "0'1" W2 M2  500,000 / 500,000
//     AY3 010 "01"  W1 M2  700,000 / 650,000
//     AY4 001 "01"  W1 M1  ayda 0: never listed
//   on 31 May: AY1 with balance 900,000 and AY5 001; on 30 Apr AY6 with
//   123,456,789,012,345.67 taken over and left.
//   kre_accru_kyd_restruktur, one row per loan and accrual date with the
//   position on that date (set up, amortised, count, left):
//     R001 001  restructured 1 Mar from R001L: 120,000 deferred, 10,000
//               amortised at the end of Apr, May, Jun and Jul: on 30 Jun
//               30,000 in 3 amortisations, 90,000 left (31 May: 20,000 and
//               100,000)
//     R003 002  restructured 20 Jan: 30,000, amortised in full on 29 Feb
//     R004 010  restructured 15 May: 60,000, 5,000 at the end of May and
//               June: 50,000 left on 30 Jun (55,000 on 31 May)
//     R009 001  restructured 10 Jul, after the date: not listed
#include "core/ReportParams.h"
#include "reports/loan/LapAmortisasiPBYDKreditRestruktur.h"
#include "reports/loan/LapNominatifKreditAYDA.h"
#include "reports/loan/LapNominatifKreditRestruktur.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace restructuredreportstest {

// Each of AY1's three collateral records: a description and an address of
// 100 characters; joined by "; " they run to 304.
const QString kDesc = QString(100, u'D');
const QString kAddr = QString(100, u'L');

class RestructuredReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        clear();
        exec(QStringLiteral(
            "INSERT INTO $DB.kre_nominatif_ayda (tgl_laporan, no_rekening, kode_kantor, kode_produk, nasabah_id, nama_nasabah, alamat, "
            "kode_group1, kode_group2, ayda, tgl_ayda, jumlah_ayda, saldo_ayda, nama_area_kerja) VALUES "
            "('2024-06-30', 'AY1', '001', '01', 'N1', 'NASABAH AYDA 1', 'JL. AYDA 1', 'W1', 'M1', 1, '2024-03-05', 1000000, 800000, 'PUSAT KOTA'), "
            "('2024-06-30', 'AY2', '002', '0''1', 'N2', 'NASABAH AYDA 2', 'JL. AYDA 2', 'W2', 'M2', 1, '2024-04-10', 500000, 500000, 'PASAR BARU'), "
            "('2024-06-30', 'AY3', '010', '01', 'N3', 'NASABAH AYDA 3', 'JL. AYDA 3', 'W1', 'M2', 1, '2024-05-20', 700000, 650000, 'GARUT KOTA'), "
            "('2024-06-30', 'AY4', '001', '01', 'N4', 'NASABAH AYDA 4', 'JL. AYDA 4', 'W1', 'M1', 0, '2024-05-01', 300000, 300000, 'PUSAT KOTA'), "
            "('2024-05-31', 'AY1', '001', '01', 'N1', 'NASABAH AYDA 1', 'JL. AYDA 1', 'W1', 'M1', 1, '2024-03-05', 1000000, 900000, 'PUSAT KOTA'), "
            "('2024-05-31', 'AY5', '001', '01', 'N5', 'NASABAH AYDA 5', 'JL. AYDA 5', 'W1', 'M1', 1, '2024-05-02', 200000, 200000, 'PUSAT KOTA'), "
            "('2024-04-30', 'AY6', '001', '01', 'N6', 'NASABAH AYDA 6', 'JL. AYDA 6', 'W1', 'M1', 1, '2024-04-02', "
            "123456789012345.67, 123456789012345.67, 'PUSAT KOTA')"));
        // AY1's collateral, with a description and an address longer than
        // the listing keeps.
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, agunan_id1) VALUES "
                            "('AY1', 'N1', '001', '01', 1, 'AGY1')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, alamat_agunan, no_rekening_agunan) VALUES "
                            "('AGY1', '%1', '%2', 'AY1'), ('AGY2', '%1', '%2', 'AY1'), ('AGY3', '%1', '%2', 'AY1')")
                 .arg(kDesc, kAddr));
        // Per loan: name, office, start, instalments, due, principal, old
        // account with its interest arrears and balance, grace period; then
        // per accrual date: set up, amortised, count, left, class.
        exec(QStringLiteral("INSERT INTO $DB.kre_accru_kyd_restruktur (tgl_accru, no_rekening, nasabah_id, nama_nasabah, alamat, "
                            "tgl_restrukturisasi, tgl_mulai, tenor, tgl_jt, jml_pinjaman, kode_kantor, no_rekening_old, "
                            "jml_tunggakan_bunga_old, jml_baki_debet_old, grace_period, pbyd, pbyd_amr, pyad_count, saldo_pbyd, "
                            "kolektibilitas) VALUES ")
             + accrualRows("'R001', 'N1', 'NASABAH 1', 'JL. 1', '2024-03-01', '2024-01-10', 3, '2024-04-10', 3000000, '001', 'R001L', "
                           "15000, 1600000, 2",
                           {"'2024-03-01', 120000, 0, 0, 120000, 1", "'2024-04-30', 120000, 10000, 1, 110000, 2",
                            "'2024-05-31', 120000, 20000, 2, 100000, 2", "'2024-06-30', 120000, 30000, 3, 90000, 2",
                            "'2024-07-31', 120000, 40000, 4, 80000, 2"})
             + u',' + accrualRows("'R003', 'N3', 'NASABAH 3', 'JL. 3', '2024-01-20', '2024-02-01', 12, '2025-01-31', 500000, '002', "
                                  "'R003L', 0, 500000, 0",
                                  {"'2024-01-20', 30000, 0, 0, 30000, 1", "'2024-02-29', 30000, 30000, 1, 0, 1"})
             + u',' + accrualRows("'R004', 'N4', 'NASABAH 4', 'JL. 4', '2024-05-15', '2024-01-15', 3, '2024-04-15', 2000000, '010', "
                                  "'R004L', 20000, 2000000, 1",
                                  {"'2024-05-15', 60000, 0, 0, 60000, 1", "'2024-05-31', 60000, 5000, 1, 55000, 2",
                                   "'2024-06-30', 60000, 10000, 2, 50000, 2"})
             + u',' + accrualRows("'R009', 'N9', 'NASABAH 9', 'JL. 9', '2024-07-10', '2024-03-01', 12, '2025-03-01', 500000, '001', "
                                  "'R009L', 0, 500000, 0",
                                  {"'2024-07-10', 40000, 0, 0, 40000, 1"}));
        // An entitled head-office user of group IT (the designer's), a
        // branch's reporter, and a teller of the cash office 002.
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                            "('kepala', '83', 'KEPALA BAGIAN', '0', 'IT', '001', ''), "
                            "('pelapor', '82', 'PELAPOR CABANG', '0', 'OPERASIONAL', '010', ''), "
                            "('kaspasar', '85', 'KAS PASAR', '0', 'CS', '001', ''), "
                            "('adminakt', '86', 'ADMIN AKUNTANSI', '1', 'ACCOUNTING', '001', '')"));
    }
    // One loan's accrual rows: its fixed columns, then per accrual date the
    // date and its figures.
    static QString accrualRows(const char* loan, std::initializer_list<const char*> dates)
    {
        QStringList rows;
        for (const char* d : dates) {
            const QString date = QString::fromLatin1(d).section(u',', 0, 0);
            const QString figures = QString::fromLatin1(d).section(u',', 1);
            rows << QStringLiteral("(%1, %2,%3)").arg(date, QString::fromLatin1(loan), figures);
        }
        return rows.join(u',');
    }
    static void TearDownTestSuite() { clear(); }
    static void clear()
    {
        exec(QStringLiteral("DELETE FROM $DB.kre_nominatif_ayda"));
        exec(QStringLiteral("DELETE FROM $DB.kre_accru_kyd_restruktur"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'AY1'"));
        exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('AGY1', 'AGY2', 'AGY3')"));
    }

    // A user kind of the tables: login, id, office, branch.
    struct User {
        const char* login;
        const char* id;
        const char* office;
        const char* branch;
    };
    static constexpr User kKepala{"kepala", "83", "001", "001"};
    static constexpr User kPelapor{"pelapor", "82", "010", "010"};
    static constexpr User kKasPasar{"kaspasar", "85", "002", "001"};
    static constexpr User kAdminAkt{"adminakt", "86", "001", "001"};
    static void loginAs(const User& u) { ReportsDb::loginAs(u.login, u.id, u.office, u.branch); }

    // The list's row of the code; false when the list has none.
    static bool choose(QComboBox* list, const char* code)
    {
        const int i = list->findData(QString::fromLatin1(code));
        if (i < 0)
            return false;
        list->setCurrentIndex(i);
        return true;
    }
    // The restructured listings' office edits as their pickers leave them.
    template <class Screen>
    static void chooseOffice(Screen& f, const char* branch, const char* area)
    {
        f.kodecabang->setText(QString::fromLatin1(branch));
        f.RefreshKodeCabang();
        f.kodearea->setText(QString::fromLatin1(area));
        f.RefreshKodeArea();
    }
    // The period dialog answered: a changed range, left as it opened
    // (nullopt), or cancelled.
    void period(std::optional<std::pair<QDate, QDate>> change, bool cancel = false)
    {
        answers.nextModal([change, cancel](QDialog& d) {
            auto& p = dynamic_cast<Tfr_GetTglPeriode&>(d);
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Periode Tanggal Pencairan"));
            EXPECT_EQ(p.tgl1->date(), QDate(2007, 1, 4));
            if (cancel) {
                p.bt_cancel->click();
                return 0;
            }
            if (change) {
                p.tgl1->setDate(change->first);
                p.tgl2->setDate(change->second);
            }
            p.bt_ok->click();
            return 0;
        });
    }
    static QStringList lines(const Tfr_ReportFrame& f, const QStringList& columns)
    {
        return f.lastRun() ? rowsOf(f.lastRun()->rows, columns) : QStringList{QStringLiteral("(no print)")};
    }
    std::string told() const { return answers.messageTexts().join(u'|').toStdString(); }
};

// The foreclosed assets per user kind x office scope x filters x date:
// rows with what was taken over and what is left, and the two totals.
TEST_F(RestructuredReports, ForeclosedAssetsByScopeFiltersAndDate)
{
    struct Case {
        const char* name;
        User user;
        const char* branch;
        const char* area;  // nullptr: as the list opens
        const char* product;
        const char* wilayah;
        const char* marketing;
        QDate date;
        QStringList rows;  // no_rekening|jumlah_ayda|saldo_ayda
        const char* jumlah;
        const char* saldo;
    };
    const QDate jun(2024, 6, 30), may(2024, 5, 31);
    const QString r1 = QStringLiteral("AY1|1000000.00|800000.00"), r2 = QStringLiteral("AY2|500000.00|500000.00"),
                  r3 = QStringLiteral("AY3|700000.00|650000.00");
    const Case cases[] = {
        {"everyOffice", kKepala, "*", nullptr, "", "", "", jun, {r1, r2, r3}, "2200000.00", "1950000.00"},
        {"branchWithItsCashOffice", kKepala, "001", "*", "", "", "", jun, {r1, r2}, "1500000.00", "1300000.00"},
        {"oneCashOffice", kKepala, "001", "002", "", "", "", jun, {r2}, "500000.00", "500000.00"},
        {"productWithQuote", kKepala, "*", nullptr, "0'1", "", "", jun, {r2}, "500000.00", "500000.00"},
        {"region", kKepala, "*", nullptr, "", "W1", "", jun, {r1, r3}, "1700000.00", "1450000.00"},
        {"marketing", kKepala, "*", nullptr, "", "", "M2", jun, {r2, r3}, "1200000.00", "1150000.00"},
        {"anotherSnapshotDate", kKepala, "*", nullptr, "", "", "", may,
         {QStringLiteral("AY1|1000000.00|900000.00"), QStringLiteral("AY5|200000.00|200000.00")}, "1200000.00", "1100000.00"},
        // "*" is every office also for a user whose list holds his branch.
        {"restrictedUserStar", kPelapor, "*", nullptr, "", "", "", jun, {r1, r2, r3}, "2200000.00", "1950000.00"},
        {"restrictedUserBranch", kPelapor, "010", "*", "", "", "", jun, {r3}, "700000.00", "650000.00"},
        {"cashOfficeUser", kKasPasar, "001", "002", "", "", "", jun, {r2}, "500000.00", "500000.00"},
        {"noAssetThatDay", kKepala, "*", nullptr, "", "", "", QDate(2024, 6, 29), {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user);
        Tfr_LapNominatifAYDA f;
        ASSERT_TRUE(choose(f.cb_cabang, c.branch));
        f.cb_cabangClick();
        if (c.area)
            ASSERT_TRUE(choose(f.cb_area_kerja, c.area));
        if (*c.product) {
            auto* r = f.range(zreport::RangeKind::Produk);
            r->check->setChecked(true);
            r->state.on = true;
            r->state.codes = QStringList{QString::fromUtf8(c.product)};
            r->state.codesText = QString::fromUtf8(c.product);
        }
        for (const auto& [kind, code] : {std::pair{zreport::RangeKind::Wilayah, c.wilayah}, std::pair{zreport::RangeKind::Marketing, c.marketing}}) {
            if (!*code)
                continue;
            auto* r = f.range(kind);
            r->check->setChecked(true);
            r->state.on = true;
            r->state.from = r->state.to = r->state.fromText = r->state.toText = QString::fromLatin1(code);
        }
        f.tgl2->setDate(c.date);
        f.bt_cetak2->click();
        expectPrinted(f, answers, {QStringLiteral("no_rekening"), QStringLiteral("jumlah_ayda"), QStringLiteral("saldo_ayda")}, c.rows);
        if (!c.rows.isEmpty() && f.lastRun()) {
            EXPECT_EQ(totalOf(f.lastRun()->rows, "jumlah_ayda"), QString::fromLatin1(c.jumlah));
            EXPECT_EQ(totalOf(f.lastRun()->rows, "saldo_ayda"), QString::fromLatin1(c.saldo));
        }
        EXPECT_TRUE(f.bt_cetak2->isEnabled());
        closePreviews();
    }
}

// The screen as it opens, its title words, the collateral texts cut at
// 250, and which users see "Desain".
TEST_F(RestructuredReports, ForeclosedAssetsOpeningTitleAndCollateralTexts)
{
    loginAs(kPelapor);
    {
        Tfr_LapNominatifAYDA f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan Nominatif AYDA"));
        EXPECT_EQ(f.bt_cetak2->text(), QStringLiteral("Cetak"));
        QStringList offered;
        for (int i = 0; i < f.cb_cabang->count(); ++i)
            offered << f.cb_cabang->itemText(i);
        EXPECT_EQ(offered, (QStringList{QStringLiteral("* - Semua"), QStringLiteral("010 - CABANG GARUT")}));
        EXPECT_TRUE(f.bt_design->isHidden());
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 6, 1));
        EXPECT_FALSE(f.tgl1->isEnabled());
        EXPECT_EQ(f.tgl2->date(), kReportDate);
    }
    loginAs(kKepala);
    Tfr_LapNominatifAYDA f;
    EXPECT_FALSE(f.bt_design->isHidden());
    EXPECT_EQ(f.bt_design->objectName(), QStringLiteral("bt_desain"));
    ASSERT_TRUE(choose(f.cb_cabang, "001"));
    f.cb_cabangClick();
    ASSERT_TRUE(choose(f.cb_area_kerja, "001"));
    f.bt_cetak2->click();
    ASSERT_TRUE(f.lastRun()) << told();
    const zsheet::DataTable& t = f.lastRun()->rows;
    const QString sep = QStringLiteral("; ");
    EXPECT_EQ(t.value(0, t.columnIndex(QStringLiteral("jaminan"))).toString(), (kDesc + sep + kDesc + sep + kDesc).left(250));
    EXPECT_EQ(t.value(0, t.columnIndex(QStringLiteral("alamat_jaminan"))).toString(), (kAddr + sep + kAddr + sep + kAddr).left(250));
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCJudul")),
              QStringLiteral("Cabang : 001 - KANTOR PUSAT, Area Kerja : ") + f.cb_area_kerja->currentText());
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCNamaPT")), CompanyName);
}

// Without the bank's layout the built-in one prints, 15-digit amounts whole;
// the bank's layout, once there, prints instead and is what "Desain" opens.
// The preview's export writes the rows.
TEST_F(RestructuredReports, ForeclosedAssetsLayoutsPdfAndExport)
{
    const QString site = ShippedReportFile(Tfr_LapNominatifAYDA::SiteLayout());
    QFile::remove(site);
    QFile::remove(DesignedReportFile(Tfr_LapNominatifAYDA::SiteLayout()));
    loginAs(kKepala);
    Tfr_LapNominatifAYDA f;
    f.tgl2->setDate(QDate(2024, 4, 30));
    f.bt_cetak2->click();
    ASSERT_TRUE(f.lastPreview()) << told();
    QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN NOMINATIF AYDA", "No. Rekening", "Tgl Trans AYDA", "AY6", "02-04-2024", "123,456,789,012,345.67",
                             "Total", "Halaman : 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ayda.xls"));
    ASSERT_TRUE(f.lastPreview()->btnExportExcel);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f.lastPreview()->btnExportExcel->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("AY6"))) << told();
    closePreviews();

    // The bank's own layout: the built-in one with its own heading.
    QFile built(ShippedReportFile(Tfr_LapNominatifAYDA::BuiltInLayout()));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    QByteArray xml = built.readAll();
    xml.replace("LAPORAN NOMINATIF AYDA\"", "AYDA BANK SENDIRI\"");
    QFile own(site);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(xml);
    own.close();
    f.tgl2->setDate(kReportDate);
    f.bt_cetak2->click();
    ASSERT_TRUE(f.lastPreview()) << told();
    text = pdfText(*f.lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("AYDA BANK SENDIRI"))) << text.toStdString();
    EXPECT_EQ(f.designerTemplate(), Tfr_LapNominatifAYDA::SiteLayout());
    QFile::remove(site);
    EXPECT_EQ(f.designerTemplate(), Tfr_LapNominatifAYDA::BuiltInLayout());
}

// Both restructured listings per user kind x office scope at 30 June, the
// period dialog left as it opened: which loans, and the deferred income
// left. The area "*" lists every office whatever the branch; another area
// lists the office whose code is in "Kode Cabang", the title naming the
// area.
TEST_F(RestructuredReports, RestructuredListingsByScopeAndUser)
{
    struct Case {
        const char* name;
        User user;
        const char* branch;  // nullptr: as the screen opens for the user
        const char* area;
        QStringList loans;
        const char* saldo;
        const char* title;
    };
    const QStringList all{QStringLiteral("R001"), QStringLiteral("R003"), QStringLiteral("R004")};
    const Case cases[] = {
        {"everyOffice", kKepala, "*", "*", all, "140000.00", "* - Konsolidasi, Konsolidasi"},
        {"ownOffice", kKepala, nullptr, nullptr, {QStringLiteral("R001")}, "90000.00", "001 - PUSAT KOTA"},
        {"areaNamedOfficeOfTheBranchCode", kKepala, "001", "002", {QStringLiteral("R001")}, "90000.00", "002 - PASAR BARU"},
        {"branchWithAreaStar", kKepala, "001", "*", all, "140000.00", "* - Konsolidasi, Konsolidasi"},
        {"restrictedUser", kPelapor, nullptr, nullptr, {QStringLiteral("R004")}, "50000.00", "010 - GARUT KOTA"},
        {"cashOfficeUser", kKasPasar, nullptr, nullptr, {QStringLiteral("R003")}, "0.00", "002 - PASAR BARU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user);
        Tfr_LapNominatifKreditRestruktur n;
        Tfr_LapAmortisasiPBYDKreditRestruktur a;
        EXPECT_EQ(n.kodecabang->text(), QString::fromLatin1(c.user.office));
        EXPECT_EQ(n.kodearea->text(), QString::fromLatin1(c.user.office));
        if (c.branch) {
            chooseOffice(n, c.branch, c.area);
            chooseOffice(a, c.branch, c.area);
        }
        period(std::nullopt);
        n.bt_cetak2->click();
        a.bt_cetak2->click();
        for (const Tfr_ReportFrame* f : {static_cast<const Tfr_ReportFrame*>(&n), static_cast<const Tfr_ReportFrame*>(&a)}) {
            SCOPED_TRACE(f->windowTitle().toStdString());
            ASSERT_TRUE(f->lastRun()) << told();
            EXPECT_EQ(rowsOf(f->lastRun()->rows, {QStringLiteral("no_rekening")}), c.loans);
            EXPECT_EQ(totalOf(f->lastRun()->rows, "saldo_pbyd"), QString::fromLatin1(c.saldo));
            EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCJudul")), QString::fromLatin1(c.title));
            EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode s/d 30 Juni 2024"));
        }
        closePreviews();
    }
}

// One loan's row of each listing, every figure worked by hand: R001 on 30
// June (its loan: 1,500,000 outstanding, 2 bills and 112 days behind, so
// class 2 by instalments behind, 3 instalments billed; its old account has
// no rows: 0 days, class 1); on 31 May R004 has 1 bill behind (class 2).
TEST_F(RestructuredReports, RestructuredRowFigures)
{
    loginAs(kKepala);
    Tfr_LapNominatifKreditRestruktur n;
    period(std::nullopt);
    n.bt_cetak2->click();
    ASSERT_TRUE(n.lastRun()) << told();
    EXPECT_EQ(rowsOf(n.lastRun()->rows,
                     {"no_rekening", "no_rekening_old", "jml_tunggakan_bunga_old", "jml_baki_debet_old", "tgl_restrukturisasi", "grace_period",
                      "pbyd", "pbyd_amr", "pyad_count", "saldo_pbyd", "jml_baki_debet", "kolektibilitas", "angsuran_ke", "ft_angsuran",
                      "ft_hari", "kolek_internal", "no_rekening_old_ft_hari", "no_rekening_old_kolek", "tenor", "tgl_jt", "kode_kantor"})
                  .value(0).toStdString(),
              "R001|R001L|15000.00|1600000.00|2024-03-01|2|120000.00|30000.00|3|90000.00|1500000.00|2|3|2|112|2|0|1|3|2024-04-10|001");
    Tfr_LapAmortisasiPBYDKreditRestruktur a;
    chooseOffice(a, "*", "*");
    // The end date typed becomes its month's last day: on 31 May.
    a.tgl2->setDate(QDate(2024, 5, 10));
    EXPECT_EQ(a.tgl2->date(), QDate(2024, 5, 31));
    a.bt_cetak2->click();
    ASSERT_TRUE(a.lastRun()) << told();
    EXPECT_EQ(rowsOf(a.lastRun()->rows, {"no_rekening", "tgl_restrukturisasi", "tgl_mulai", "jml_pinjaman", "pbyd", "pbyd_amr",
                                         "pyad_count", "saldo_pbyd", "kolektibilitas"})
                  .join(u'\n')
                  .toStdString(),
              "R001|2024-03-01|2024-01-10|3000000.00|120000.00|20000.00|2|100000.00|2\n"
              "R003|2024-01-20|2024-02-01|500000.00|30000.00|30000.00|1|0.00|1\n"
              "R004|2024-05-15|2024-01-15|2000000.00|60000.00|5000.00|1|55000.00|2");
    EXPECT_EQ(a.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode s/d 31 Mei 2024"));
}

// The nominative listing's period dialog: left as it opened, the end date
// bounds the restructuring date; changed, its range replaces that bound for
// the area "*" and narrows it otherwise; cancelled, nothing at all.
TEST_F(RestructuredReports, RestructuredPeriodDialog)
{
    struct Case {
        const char* name;
        const char* branch;
        const char* area;
        std::optional<std::pair<QDate, QDate>> change;
        QDate end;
        QStringList loans;
    };
    const Case cases[] = {
        {"untouchedEndOfApril", "*", "*", std::nullopt, QDate(2024, 4, 30), {"R001", "R003"}},
        {"changedAllAreas", "*", "*", std::pair{QDate(2024, 3, 1), QDate(2024, 5, 31)}, kReportDate, {"R001", "R004"}},
        {"changedOneOffice", "001", "001", std::pair{QDate(2024, 3, 1), QDate(2024, 3, 31)}, kReportDate, {"R001"}},
        {"changedOutsideTheOffice", "001", "001", std::pair{QDate(2024, 4, 1), QDate(2024, 6, 30)}, kReportDate, {}},
    };
    loginAs(kKepala);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tfr_LapNominatifKreditRestruktur n;
        chooseOffice(n, c.branch, c.area);
        n.tgl2->setDate(c.end);
        period(c.change);
        n.bt_cetak2->click();
        expectPrinted(n, answers, {QStringLiteral("no_rekening")}, c.loans);
        // The nominative listing prints again; after no data both buttons
        // are on.
        EXPECT_TRUE(n.bt_cetak2->isEnabled());
        EXPECT_TRUE(n.bt_design->isEnabled());
        closePreviews();
    }
    Tfr_LapNominatifKreditRestruktur n;
    const qsizetype said = answers.messageTexts().size();
    period(std::nullopt, true);
    n.bt_cetak2->click();
    EXPECT_FALSE(n.lastRun());
    EXPECT_EQ(answers.messageTexts().size(), said);
}

// The amortisation listing prints once per opening; the designer of either
// listing reads the view with the office alone (also after a print whose
// period narrowed the rows) and then turns printing and itself off; no
// data leaves both on.
TEST_F(RestructuredReports, RestructuredOnePrintAndDesigner)
{
    loginAs(kKepala);
    DesignerWatch watch(answers);
    {
        Tfr_LapAmortisasiPBYDKreditRestruktur a;
        a.bt_cetak2->click();
        ASSERT_TRUE(a.lastPreview()) << told();
        EXPECT_FALSE(a.bt_cetak2->isEnabled());
        EXPECT_FALSE(a.bt_design->isEnabled());
        closePreviews();
    }
    {
        Tfr_LapAmortisasiPBYDKreditRestruktur a;
        chooseOffice(a, "050", "051");  // an office without restructured loans
        a.bt_cetak2->click();
        EXPECT_FALSE(a.lastPreview());
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !")));
        EXPECT_TRUE(a.bt_cetak2->isEnabled());
        EXPECT_TRUE(a.bt_design->isEnabled());
        // The designer without rows says so and opens nothing.
        const qsizetype said = answers.messageTexts().size();
        a.bt_design->click();
        EXPECT_EQ(answers.messageTexts().size(), said + 1);
        EXPECT_TRUE(a.bt_cetak2->isEnabled());
    }
    Tfr_LapNominatifKreditRestruktur n;
    EXPECT_FALSE(n.bt_design->isHidden());
    period(std::pair{QDate(2024, 4, 1), QDate(2024, 4, 30)});
    n.bt_cetak2->click();
    EXPECT_FALSE(n.lastRun());  // nothing restructured in April
    period(std::nullopt);
    n.bt_cetak2->click();  // left as it opened: R001
    ASSERT_TRUE(n.lastPreview()) << told();
    EXPECT_TRUE(n.bt_cetak2->isEnabled());
    const QString drawn = watch.open([&] { n.bt_design->click(); });
    EXPECT_TRUE(drawn.contains(QStringLiteral("R001"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("LAPORAN NOMINATIF KREDIT RESTRUKTUR"))) << drawn.toStdString();
    EXPECT_FALSE(n.bt_cetak2->isEnabled());
    EXPECT_FALSE(n.bt_design->isEnabled());

    // Not in group IT, an administrator neither: no designer on either
    // listing (the foreclosed assets' "Desain" is the administrators' too).
    for (const User& u : {kPelapor, kAdminAkt}) {
        SCOPED_TRACE(u.login);
        loginAs(u);
        Tfr_LapAmortisasiPBYDKreditRestruktur other;
        EXPECT_TRUE(other.bt_design->isHidden());
        Tfr_LapNominatifKreditRestruktur nominatif;
        EXPECT_TRUE(nominatif.bt_design->isHidden());
    }
    Tfr_LapNominatifAYDA ayda;
    EXPECT_FALSE(ayda.bt_design->isHidden());
}

// Both layouts print 15-digit amounts whole and the export reads back.
TEST_F(RestructuredReports, RestructuredLayoutsPdfAndExport)
{
    exec(QStringLiteral("INSERT INTO $DB.kre_accru_kyd_restruktur (tgl_accru, no_rekening, nasabah_id, nama_nasabah, alamat, "
                        "tgl_restrukturisasi, tgl_mulai, tenor, tgl_jt, jml_pinjaman, kode_kantor, no_rekening_old, "
                        "jml_tunggakan_bunga_old, jml_baki_debet_old, grace_period, pbyd, pbyd_amr, pyad_count, saldo_pbyd, "
                        "kolektibilitas) VALUES ")
         + accrualRows("'R007', 'N7', 'NASABAH 7', 'JL. 7', '2024-06-20', '2024-05-01', 3, '2024-08-01', 600000, '010', 'R007L', "
                       "123456789012345.67, 123456789012345.67, 0",
                       {"'2024-06-20', 123456789012345.67, 0, 0, 123456789012345.67, 1"}));
    loginAs(kKepala);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<Tfr_ReportFrame> f;
        if (i == 0) {
            f = std::make_unique<Tfr_LapNominatifKreditRestruktur>();
            period(std::nullopt);
        } else {
            f = std::make_unique<Tfr_LapAmortisasiPBYDKreditRestruktur>();
        }
        f->kodecabang->setText(QStringLiteral("010"));
        f->RefreshKodeCabang();
        f->kodearea->setText(QStringLiteral("010"));
        f->RefreshKodeArea();
        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastPreview()) << told();
        const QString text = pdfText(*f->lastPreview());
        for (const char* part : {i == 0 ? "LAPORAN NOMINATIF KREDIT RESTRUKTUR" : "LAPORAN AMORTISASI PBYD KREDIT RESTRUKTUR",
                                 "NASABAH 7", "123,456,789,012,345.67", "Total : 2 Record", "Periode s/d 30 Juni 2024"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("restruktur.xls"));
        answers.nextQuestion(true);
        answers.nextFileName(file);
        f->lastPreview()->btnExportExcel->click();
        EXPECT_TRUE(workbookHas(file, QStringLiteral("R007"))) << told();
        f.reset();
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.kre_accru_kyd_restruktur WHERE no_rekening = 'R007'"));
}

}  // namespace restructuredreportstest
