// Goal: "Laporan Angsuran Kredit" lists the 3xx payments of a period, one
// line each, with other administration as "Pinalty" and in "Jumlah"; a
// payment with only other administration is left out; the office scope
// follows the user (entitled, branch, area, administrator with an area);
// the booking office, the receipt and the code ranges narrow it; the three
// layouts order by date, officer and collector; the bank's copy of the
// statement is read from the program folder only, its macros filled.
// Method: the reports' test bank (ReportsFixture.h) with payments of June
// 2024 of its own; the screen opened as the menu opens it and printed.
// Worked by hand for 1 to 30 June (principal / interest / penalty / other):
//   7003  R007 010 M1 --  1 Jun  400,000 / 6,000 / 0 / 0        406,000
//   91001 R001 001 M1 K1  5 Jun  100,000 / 3,000 / 500 / 0      103,500  K-01 booked 001
//   91002 R001            10 Jun  0 / 0 / 0 / 2,500: left out            K-02
//   91003 R003 002 M2 K2 12 Jun   50,000 / 1,000 / 0 / 700       51,700  K-03 booked 001
//   91004 R004 010 M2 K1 15 Jun        0 / 20,000 / 1,000 / 0    21,000  K-04 booked 010
//   91005 R006 a bill (200); 91006 R009 paid on 1 July: not listed
// All four: 550,000 / 30,000 / 1,500 / 700, Jumlah 582,200.
#include "core/MenuCommands.h"
#include "reports/loan/LapAngsuranKredit.h"
#include "reports/loan/rules/InstalmentReportSql.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace reptest;

#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

class InstalmentReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('K1', 'CICI'), ('K2', 'DEDI')"));
        exec(QStringLiteral("UPDATE $DB.kredit SET kode_group3 = IF(no_rekening = 'R003', 'K2', 'K1') WHERE no_rekening IN ('R001', 'R003', 'R004')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, denda, adm_lainnya, "
            "kuitansi, tob, kode_kantor) VALUES "
            "(91001, 'R001', '300', '300', '2024-06-05', 100000, 3000, 500, 0, 'K-01', 'T', '001'), "
            "(91002, 'R001', '301', '301', '2024-06-10', 0, 0, 0, 2500, 'K-02', 'T', '001'), "
            "(91003, 'R003', '300', '300', '2024-06-12', 50000, 1000, 0, 700, 'K-03', 'O', '001'), "
            "(91004, 'R004', '300', '300', '2024-06-15', 0, 20000, 1000, 0, 'K-04', 'T', '010'), "
            "(91005, 'R006', '200', '200', '2024-06-20', 400000, 12000, 0, 0, '', 'T', '001'), "
            "(91006, 'R009', '300', '300', '2024-07-01', 50000, 5000, 0, 0, 'K-06', 'T', '001')"));
        RegisterReportsMenuCommands();
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id BETWEEN 91001 AND 91006"));
        exec(QStringLiteral("UPDATE $DB.kredit SET kode_group3 = '' WHERE no_rekening IN ('R001', 'R003', 'R004')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    // The screen as the menu opens it, for June 2024, on `office`.
    std::unique_ptr<Tfr_LapAngsuranKredit> open(const char* office)
    {
        auto f = std::make_unique<Tfr_LapAngsuranKredit>();
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        const int i = f->cb_kantor->findData(QString::fromLatin1(office));
        if (i < 0)
            return nullptr;
        f->cb_kantor->setCurrentIndex(i);
        f->cb_kantorClick();
        return f;
    }
    void pickRange(Tfr_LapAngsuranKredit& f, zreport::RangeKind kind, const char* code)
    {
        auto* r = f.range(kind);
        r->check->click();
        pickSearchRow(answers, QString::fromLatin1(code));
        r->button1->click();
    }
};

TEST_F(InstalmentReport, OpensFromTheMenuWithItsControls)
{
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_LapAngsuranKredit&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan Angsuran Kredit"));
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
        EXPECT_TRUE(f.flg_konsolidasi->isChecked());  // a branch's own office
        EXPECT_EQ(f.cb_kantor_user->currentData().toString(), QStringLiteral("*"));
        EXPECT_EQ(f.cb_template->currentText(), QStringLiteral("Angsuran Per Tanggal"));
        EXPECT_TRUE(f.chk_multi_window->isChecked());
        EXPECT_TRUE(f.bt_design && f.bt_design->objectName() == QStringLiteral("bt_Design"));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapAngsuranKredit"), QStringLiteral("Angsuran Kredit"));
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
}

// Filters x office scopes x user kinds -> the payments listed and their total.
TEST_F(InstalmentReport, ScopesAndFiltersWorkedByHand)
{
    struct Case {
        const char* user;
        const char* id;
        const char* office;     // the user's office and branch
        const char* branch;
        const char* area;       // the user's area while the case runs
        const char* chosen;     // the office chosen
        int consolidated;       // -1: as the screen sets it
        const char* bookedAt;   // "" : "*"
        const char* receipt;
        const char* marketing;  // a one-code range, "" none
        const char* collector;
        QStringList ids;
        const char* jumlah;
        const char* title;
    };
    const QVector<Case> cases = {
        {"admin", "1", "001", "001", "", "*", -1, "", "", "", "", {"7003", "91001", "91003", "91004"}, "582200.00", "* - Konsolidasi"},
        {"admin", "1", "001", "001", "", "001", -1, "", "", "", "", {"91001", "91003"}, "155200.00", "001 - KANTOR PUSAT, Konsolidasi"},
        {"admin", "1", "001", "001", "", "001", 0, "", "", "", "", {"91001"}, "103500.00", "001 - KANTOR PUSAT"},
        {"admin", "1", "001", "001", "", "002", -1, "", "", "", "", {"91003"}, "51700.00", "002 - KAS PASAR"},
        // The booking office, whatever the loan's own office.
        {"admin", "1", "001", "001", "", "*", -1, "001", "", "", "", {"91001", "91003"}, "155200.00", "* - Konsolidasi"},
        {"admin", "1", "001", "001", "", "*", -1, "", "K-04", "", "", {"91004"}, "21000.00", "* - Konsolidasi, No Bukti : K-04"},
        {"admin", "1", "001", "001", "", "*", -1, "", "", "M2", "", {"91003", "91004"}, "72700.00",
         "* - Konsolidasi, AO M2 - BUDI s/d M2 - BUDI"},
        {"admin", "1", "001", "001", "", "*", -1, "", "", "", "K1", {"91001", "91004"}, "124500.00",
         "* - Konsolidasi, Kolektor K1 - CICI s/d K1 - CICI"},
        // A branch user's "*" is his branch; an area user's his area; an
        // entitled user of a branch sees every office.
        {"ao_garut2", "72", "010", "010", "", "*", -1, "", "", "", "", {"7003", "91004"}, "427000.00", "* - Konsolidasi"},
        {"ao_garut", "71", "010", "010", "A2", "*", -1, "", "", "", "", {"7003", "91004"}, "427000.00", "* - Konsolidasi, Area : A2"},
        {"akt_garut", "73", "010", "010", "", "*", -1, "", "", "", "", {"7003", "91001", "91003", "91004"}, "582200.00", "* - Konsolidasi"},
        {"admin", "1", "001", "001", "A1", "*", -1, "", "", "", "", {"91001", "91003"}, "155200.00", "* - Konsolidasi, Area : A1"},
        // A user of a cash office: "*" is his branch, his own office alone
        // cannot be consolidated.
        {"ao_garut2", "72", "002", "001", "", "*", -1, "", "", "", "", {"91001", "91003"}, "155200.00", "* - Konsolidasi"},
        {"ao_garut2", "72", "002", "001", "", "002", -1, "", "", "", "", {"91003"}, "51700.00", "002 - KAS PASAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.chosen + " " + c.bookedAt + c.receipt + c.marketing + c.collector + " area " + c.area);
        exec(QStringLiteral("UPDATE $DB.`user` SET kode_area = '%1' WHERE `user` = '%2'").arg(QString::fromLatin1(c.area), QString::fromLatin1(c.user)));
        loginAs(c.user, c.id, c.office, c.branch);
        auto f = open(c.chosen);
        ASSERT_TRUE(f) << "office not offered";
        if (c.consolidated >= 0)
            f->flg_konsolidasi->setChecked(c.consolidated == 1);
        if (*c.bookedAt)
            f->cb_kantor_user->setCurrentIndex(f->cb_kantor_user->findData(QString::fromLatin1(c.bookedAt)));
        f->no_bukti->setText(QString::fromLatin1(c.receipt));
        if (*c.marketing)
            pickRange(*f, zreport::RangeKind::Marketing, c.marketing);
        if (*c.collector)
            pickRange(*f, zreport::RangeKind::Kolektor, c.collector);
        f->bt_cetak->click();
        exec(QStringLiteral("UPDATE $DB.`user` SET kode_area = '' WHERE `user` = '%1'").arg(QString::fromLatin1(c.user)));
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_LINES(rowsOf(f->MyQLapAngsuranKredit(), {QStringLiteral("kretrans_id")}), c.ids);
        EXPECT_EQ(totalOf(f->MySQLQuery2(), "jumlah"), QString::fromLatin1(c.jumlah));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
        f.reset();
        closePreviews();
    }
    // A branch user is offered only his branch's offices.
    loginAs("ao_garut2", "72", "010", "010");
    EXPECT_FALSE(open("001"));
    loginAs("ao_garut2", "72", "002", "001");
    EXPECT_FALSE(open("010"));
    auto own = open("002");
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->flg_konsolidasi->isEnabled());
    // The designer is for administrators and the group IT only.
    EXPECT_TRUE(own->bt_design->isHidden());
    loginAs("akt_garut", "73", "010", "010");
    EXPECT_TRUE(open("*")->bt_design->isHidden());
}

// The three layouts: their order, template and data set.
TEST_F(InstalmentReport, LayoutsOrderByDateOfficerAndCollector)
{
    struct Case {
        int layout;
        const char* rave;
        const char* layoutFile;
        QStringList groups;  // the order column of each line
        const char* column;
    };
    const QVector<Case> cases = {
        {0, "RvLapAngsuranKredit.zrpt", "LapAngsuranKredit.zrpt", {"2024-06-01", "2024-06-05", "2024-06-12", "2024-06-15"}, "tgl_trans"},
        {1, "RvLapAngsuranKreditAO.zrpt", "LapAngsuranKreditPerAO.zrpt", {"ANDI", "ANDI", "BUDI", "BUDI"}, "deskripsi_group2"},
        {2, "RvLapAngsuranKreditKolektor.zrpt", "LapAngsuranKreditPerKolektor.zrpt", {"", "CICI", "CICI", "DEDI"}, "deskripsi_group3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        auto f = open("*");
        f->cb_template->setCurrentIndex(c.layout);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(c.rave));
        QStringList seen;
        const zsheet::DataTable rows = f->MyQLapAngsuranKredit();
        for (int r = 0; r < rows.rowCount(); ++r)
            seen << rows.text(r, rows.columnIndex(QString::fromLatin1(c.column))).left(10);
        EXPECT_LINES(seen, c.groups);
        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastRun());
        EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(c.layoutFile));
        EXPECT_EQ(f->lastRun()->dataset, QStringLiteral("frxDBDataset1"));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
                  QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
        f.reset();
        closePreviews();
    }
}

// The export: its columns under their captions, "Pinalty" the other
// administration and "Jumlah" the four amounts; the PDF and the workbook
// read back.
TEST_F(InstalmentReport, ExportColumnsAndReadBack)
{
    auto f = open("*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    const zsheet::DataTable exported = f->MySQLQuery2();
    QStringList captions;
    for (const auto& column : exported.columns)
        captions << column.heading();
    EXPECT_EQ(captions.join(u'|'), QStringLiteral("Tanggal|no_rekening|nama_nasabah|alamat|kode_trans|kuitansi|tunai_or_ob|"
                                                  "Angsuran Pokok|Angsuran Bunga|Angsuran Denda|Pinalty|Jumlah"));
    EXPECT_LINES(rowsOf(exported, {QStringLiteral("no_rekening"), QStringLiteral("kuitansi"), QStringLiteral("tunai_or_ob"),
                                   QStringLiteral("pinalty"), QStringLiteral("jumlah")}),
                 QStringList({"R007||T|0.00|406000.00", "R001|K-01|T|0.00|103500.00", "R003|K-03|O|700.00|51700.00",
                              "R004|K-04|T|0.00|21000.00"}));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN ANGSURAN KREDIT", "NASABAH 3", "582,200.00", "700.00", "01 Juni 2024 s/d 30 Juni 2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // Both previews export the export's columns.
    QTemporaryDir dir;
    auto exportTo = [&](QAbstractButton* button, const QString& name) {
        const QString file = dir.filePath(name);
        answers.nextQuestion(true);
        answers.nextFileName(file);
        button->click();
        return file;
    };
    ASSERT_TRUE(f->lastPreview()->bt_export_xlsx);
    const QString shared = exportTo(f->lastPreview()->bt_export_xlsx, QStringLiteral("angsuran-rave.xlsx"));
    EXPECT_TRUE(workbookHas(shared, QStringLiteral("Pinalty"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(workbookHas(shared, QStringLiteral("angsuran_adm_lainnya")));
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview());
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    const QString file = exportTo(f->lastPreview()->btnExportExcel, QStringLiteral("angsuran.xls"));
    EXPECT_TRUE(workbookHas(file, QStringLiteral("Pinalty"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("K-03")));
}

TEST_F(InstalmentReport, NoPaymentSaysSo)
{
    auto f = open("*");
    f->tgl1->setDate(QDate(2024, 8, 1));
    f->tgl2->setDate(QDate(2024, 8, 31));
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastPreview());
    ASSERT_FALSE(answers.messageTexts().isEmpty());
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
}

// The bank's copy in the program folder replaces the statement, with the
// print's filters in its macros (a receipt with a quote stays a value); a
// copy without the macros, or one every user may change, is refused.
TEST_F(InstalmentReport, SiteCopyFromTheProgramFolder)
{
    const QString path = ztest::testDb().appDir + QString::fromLatin1(zreport::loan::kInstalmentSiteCopy);
    auto write = [&](const QString& text, QFileDevice::Permissions extra = {}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | extra);
    };
    // The bank's copy prints the interest only.
    const QString own = zreport::loan::InstalmentStatement().replace(QStringLiteral("kretrans.pokok, 0) AS angsuran_pokok"),
                                                                      QStringLiteral("0, 0) AS angsuran_pokok"));
    write(own);
    auto f = open("*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(totalOf(f->MySQLQuery2(), "jumlah"), QStringLiteral("32200.00"));
    EXPECT_EQ(totalOf(f->MySQLQuery2(), "angsuran_pokok"), QStringLiteral("0.00"));
    f->no_bukti->setText(QStringLiteral("K' OR '1'='1"));
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));

    struct Refusal {
        QString text;
        QFileDevice::Permissions extra;
        const char* message;
    };
    const QVector<Refusal> refusals = {
        {QStringLiteral("SELECT * FROM kretrans &ORDER"), {}, "tidak memuat &WHERE, &HAVING dan &ORDER"},
        {own, QFileDevice::WriteOther, "dapat diubah oleh setiap pengguna"},
        // A statement the server refuses stops the print with the server's
        // word, never "no data".
        {QString(own).replace(QStringLiteral("nasabah.alamat"), QStringLiteral("nasabah.no_such_column")), {}, "no_such_column"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        write(r.text, r.extra);
        auto g = open("*");
        g->bt_cetak->click();
        EXPECT_FALSE(g->lastRun());
        ASSERT_FALSE(answers.messageTexts().isEmpty());
        EXPECT_TRUE(answers.messageTexts().last().contains(QString::fromLatin1(r.message))) << answers.messageTexts().last().toStdString();
    }
    QFile::remove(path);
    // The working folder is never read.
    const QString cwd = QDir::currentPath();
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    write(QStringLiteral("SELECT * FROM kretrans"));
    QFile::rename(path, elsewhere.filePath(QString::fromLatin1(zreport::loan::kInstalmentSiteCopy)));
    auto h = open("*");
    h->bt_cetak->click();
    QDir::setCurrent(cwd);
    ASSERT_TRUE(h->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(totalOf(h->MySQLQuery2(), "jumlah"), QStringLiteral("582200.00"));
}

// 15-digit amounts print whole in every layout (the report layer refuses a
// clipped field).
TEST_F(InstalmentReport, FifteenDigitAmountsPrintWhole)
{
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, denda, "
                        "adm_lainnya, kuitansi, tob, kode_kantor) VALUES "
                        "(91009, 'R001', '300', '300', '2024-09-05', 123456789012345.67, 123456789012345.67, 123456789012345.67, "
                        "123456789012345.67, 'KUITANSI-PANJANG-01', 'T', '001')"));
    for (int layout = 0; layout < 3; ++layout)
        for (bool second : {false, true}) {
            SCOPED_TRACE(std::to_string(layout) + (second ? " layout print" : " shared preview"));
            auto f = open("*");
            f->tgl1->setDate(QDate(2024, 9, 1));
            f->tgl2->setDate(QDate(2024, 9, 30));
            f->cb_template->setCurrentIndex(layout);
            (second ? f->bt_cetak2 : f->bt_cetak)->click();
            ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
            const QString text = pdfText(*f->lastPreview());
            EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("493,827,156,049,382.68"))) << text.toStdString();
            f.reset();
            closePreviews();
        }
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE kretrans_id = 91009"));
}

}  // namespace
