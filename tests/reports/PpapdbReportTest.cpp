// Goal: "Laporan Nominatif PPKADB Kredit" lists, for a report date, every
// loan of the daily snapshot with an outstanding balance, with the
// provision, PD, LGD and allowance the snapshot holds, in the office scope
// of each user kind, and recaps them by class and collateral; the class
// filter narrows the listing but not the recap; the non-performing filter
// switches on 1 December 2019; a balance under the outstanding range's
// lower bound is copied but neither listed nor recapped; a selection of
// 1001 loans comes out whole, each once; a date without snapshot rows says
// "Maaf, Tidak ada data !"; a copy that fails stops the print; the
// end-of-day PPKA figure equals the listing's branch total and its
// difference blocks only under "YA"; the PDF and the preview's export read
// back; 15-digit amounts print whole.
// Method: the reports' test bank (offices 001 and its cash office 002 in
// area A1, branch 010 in area A2) with snapshot rows of its own, written
// as the assessment writes them (loans kept unverified so that no other
// listing of the bank sees them). Figures worked by hand, the same rows on
// 30 Nov and 1 Dec 2019:
//   PD01 001 class 1  baki 1,000,000  jenis 3 H 80 %  ppka 5,000    pd 1.10  lgd 45 ckpn 4,950
//   PD02 002 class 2  baki   500,000  jenis 3 H 80 %  ppka 15,000   pd 5.00  lgd 40 ckpn 10,000
//   PD03 001 class 3  baki 2,000,000  jenis 3 H 80 %  ppka 160,000  pd 20.00 lgd 50 ckpn 200,000
//   PD06 001 class 4  baki   800,000  jenis 3 H 80 %  ppka 400,000  pd 60.00 lgd 55 ckpn 264,000
//   PD04 010 class 5  baki   300,000  no collateral   ppka 300,000  pd 100   lgd 60 ckpn 180,000
//   PD07 010 class 3  baki 1,000,000  jenis 3 H 80 %  ppka 60,000   pd 25.00 lgd 50 ckpn 125,000
//   PD05 010 class 1  baki 0.50 (under the lower bound 1)
// All disbursed 10 Jan 2019 for 24 months at 18 % but PD03 (1 Jun 2019),
// PD04 (12 months) and PD07 (12 %); loan amounts 2,000,000, 600,000,
// 2,500,000, 1,000,000, 300,000, 1,000,000 in the order above.
// Branch totals of the provision: 001 (with 002) 580,000; 010 360,000;
// the bank 940,000. The recap of class 3 joins PD03 and PD07: baki
// 3,000,000, ppka 220,000, ckpn 325,000, with the lower PD (20.00).
#include "ledger/rules/EodRules.h"
#include "reports/loan/LapNominatifKreditPPAPDB.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

const QDate kOld(2019, 11, 30), kNew(2019, 12, 1);
// 1001 loans of branch 010 on this date; one 15-digit loan on the next.
const QDate kMany(2019, 10, 15), kBig(2019, 9, 30), kNone(2019, 10, 31);

// The snapshot rows of `date`: each SELECT of `rows` gives the columns
// after the date.
void snapshot(const QDate& date, const QString& rows)
{
    exec(QStringLiteral("INSERT INTO $DB.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, nasabah_id, kode_produk, "
                        "baki_debet, JML_PINJAMAN, TGL_REALISASI, TGL_JATUH_TEMPO, kolek_bi, jenis_agunan, ikatan_agunan, "
                        "persen_ikatan_agunan, jml_diperhitungkan, persen_ppapwd, jml_ppapdb, pd, lgd, ckpn) "
                        "%1")
             .arg(QString(rows).replace(QStringLiteral("SELECT "),
                                        QStringLiteral("SELECT '%1', ").arg(date.toString(Qt::ISODate)))));
}

void loadSnapshot()
{
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat) VALUES ('NPD', 'DEBITUR PD', 'JL. PD')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES ('3', 'TANAH')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum) VALUES "
                        "('H', 'HAK TANGGUNGAN')"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) "
        "SELECT CONCAT('PD0', s.seq), 'NPD', '001', '01', 100, '2019-01-10', '2021-01-10', 2000000, 24, 18, 0 "
        "FROM seq_1_to_7 s"));
    const QString loans = QStringLiteral(
        "SELECT 'PD01', '001', 'NPD', '01', 1000000, 2000000, '2019-01-10', '2021-01-10', '1', '3', 'H', 80, 0, 0.5, 5000, 1.10, 45, 4950 "
        "UNION ALL SELECT 'PD02', '002', 'NPD', '01', 500000, 600000, '2019-01-10', '2021-01-10', '2', '3', 'H', 80, 0, 3, 15000, 5, 40, 10000 "
        "UNION ALL SELECT 'PD03', '001', 'NPD', '01', 2000000, 2500000, '2019-06-01', '2021-01-10', '3', '3', 'H', 80, 400000, 10, 160000, 20, 50, 200000 "
        "UNION ALL SELECT 'PD06', '001', 'NPD', '01', 800000, 1000000, '2019-01-10', '2021-01-10', '4', '3', 'H', 80, 0, 50, 400000, 60, 55, 264000 "
        "UNION ALL SELECT 'PD04', '010', 'NPD', '01', 300000, 300000, '2019-01-10', '2021-01-10', '5', '', '', 0, 0, 100, 300000, 100, 60, 180000 "
        "UNION ALL SELECT 'PD07', '010', 'NPD', '01', 1000000, 1000000, '2019-01-10', '2021-01-10', '3', '3', 'H', 80, 400000, 10, 60000, 25, 50, 125000 "
        "UNION ALL SELECT 'PD05', '010', 'NPD', '01', 0.5, 1000000, '2019-01-10', '2021-01-10', '1', '', '', 0, 0, 0.5, 0, 1, 45, 0");
    // PD04 runs 12 months, PD07 at 12 % a year (the others 24 months, 18 %).
    exec(QStringLiteral("UPDATE $DB.kredit SET jml_angsuran = 12 WHERE no_rekening = 'PD04'"));
    exec(QStringLiteral("UPDATE $DB.kredit SET suku_bunga = 12 WHERE no_rekening = 'PD07'"));
    snapshot(kOld, loans);
    snapshot(kNew, loans);
    // 1001 loans of branch 010, a thousand and one more.
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) "
        "SELECT CONCAT('PM', LPAD(s.seq, 4, '0')), 'NPD', '010', '01', 100, '2019-01-10', '2021-01-10', 1000, 12, 18, 0 "
        "FROM seq_1_to_1001 s"));
    snapshot(kMany, QStringLiteral("SELECT CONCAT('PM', LPAD(s.seq, 4, '0')), '010', 'NPD', '01', 1000, 1000, '2019-01-10', "
                                   "'2021-01-10', '1', '', '', 0, 0, 0.5, 5, 1, 45, 4 FROM seq_1_to_1001 s"));
    // A loan of 15-digit amounts.
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
        "('PDBIG', 'NPD', '001', '01', 100, '2019-01-10', '2021-01-10', 123456789012345.67, 24, 18, 0)"));
    snapshot(kBig, QStringLiteral("SELECT 'PDBIG', '001', 'NPD', '01', 123456789012345.67, 123456789012345.67, '2019-01-10', "
                                  "'2021-01-10', '5', '3', 'H', 80, 123456789012345.67, 100, 123456789012345.67, 100, 100, "
                                  "123456789012345.67"));
}

class PpapdbReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadSnapshot();
        addScopeUsers();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                            "('kas_pasar', '74', 'KASIR PASAR', '0', 'TELLER', '')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    std::unique_ptr<Tfr_LapNominatifKreditPPAPDB> open(const QDate& date)
    {
        auto f = std::make_unique<Tfr_LapNominatifKreditPPAPDB>();
        f->tgl2->setDate(date);
        return f;
    }
    void print(Tfr_LapNominatifKreditPPAPDB& f, const ListingAnswers& a = {})
    {
        scriptListingDialogs(answers, a);
        f.bt_cetak->click();
    }
};

const QStringList kListed = {QStringLiteral("kode_kantor"), QStringLiteral("no_rekening"), QStringLiteral("kolek_bi"),
                             QStringLiteral("baki_debet"), QStringLiteral("jumlah_ppap"), QStringLiteral("pd"),
                             QStringLiteral("lgd"), QStringLiteral("ckpn")};
const QString kPd01 = QStringLiteral("001|PD01|1|1000000.00|5000.00|1.10|45.00|4950.00");
const QString kPd03 = QStringLiteral("001|PD03|3|2000000.00|160000.00|20.00|50.00|200000.00");
const QString kPd06 = QStringLiteral("001|PD06|4|800000.00|400000.00|60.00|55.00|264000.00");
const QString kPd02 = QStringLiteral("002|PD02|2|500000.00|15000.00|5.00|40.00|10000.00");
const QString kPd07 = QStringLiteral("010|PD07|3|1000000.00|60000.00|25.00|50.00|125000.00");
const QString kPd04 = QStringLiteral("010|PD04|5|300000.00|300000.00|100.00|60.00|180000.00");
const QString kPd05 = QStringLiteral("010|PD05|1|0.50|0.00|1.00|45.00|0.00");

// The recap of every case of the 1 Dec selection "*" (whatever the class
// filter): per class and collateral, the lowest rate, PD and LGD.
const QStringList kRecapAll = {
    QStringLiteral("1|3|H|80.00|0.50|1.10|45.00|0.00|5000.00|2000000.00|1000000.00|4950.00"),
    QStringLiteral("2|3|H|80.00|3.00|5.00|40.00|0.00|15000.00|600000.00|500000.00|10000.00"),
    QStringLiteral("3|3|H|80.00|10.00|20.00|50.00|800000.00|220000.00|3500000.00|3000000.00|325000.00"),
    QStringLiteral("4|3|H|80.00|50.00|60.00|55.00|0.00|400000.00|1000000.00|800000.00|264000.00"),
    QStringLiteral("5|||0.00|100.00|100.00|60.00|0.00|300000.00|300000.00|300000.00|180000.00")};
const QStringList kRecapColumns = {QStringLiteral("kolek_bi"), QStringLiteral("jenis_agunan"), QStringLiteral("ikatan_agunan"),
                                   QStringLiteral("persen_ikatan_agunan"), QStringLiteral("persen_ppap"), QStringLiteral("pd"),
                                   QStringLiteral("lgd"), QStringLiteral("total_diperhitungkan"), QStringLiteral("total_ppapwd"),
                                   QStringLiteral("total_pinjaman"), QStringLiteral("total_baki_debet"), QStringLiteral("total_ckpn")};

// Filters x office scopes x user kinds -> the rows listed (in the report's
// order) and the recap where the case names it.
TEST_F(PpapdbReport, RowsAndRecapByFilterOfficeAndUser)
{
    struct Case {
        const char* name;
        const char* user;
        const char* office;  // the user's own office (branch 001 for 002)
        const char* branch;  // the branch chosen ("*": all)
        const char* area;    // the work area chosen (nullptr: as the list opens)
        QDate date;
        int quality;         // cb_filter_kolektibilitas
        ListingAnswers dialogs;
        QStringList rows;
        QStringList recap;   // empty: not checked
    };
    ListingAnswers from0, term12, rate12, june, amount;
    from0.outstandingFrom = QStringLiteral("0");
    term12.term = QStringLiteral("12");
    rate12.rate = QStringLiteral("12");
    june.disbursed = std::pair{QDate(2019, 6, 1), QDate(2019, 6, 30)};
    amount.loanFrom = QStringLiteral("1,000,000");
    amount.loanTo = QStringLiteral("2,000,000");
    const Case cases[] = {
        {"bank, every class", "admin", "001", "*", nullptr, kNew, 0, {}, {kPd01, kPd03, kPd06, kPd02, kPd07, kPd04}, kRecapAll},
        {"class 3 only: the recap keeps every class", "admin", "001", "*", nullptr, kNew, 3, {}, {kPd03, kPd07}, kRecapAll},
        {"non-performing from 1 Dec 2019: classes 3 to 5", "admin", "001", "*", nullptr, kNew, 6, {}, {kPd03, kPd06, kPd07, kPd04},
         kRecapAll},
        {"non-performing up to 30 Nov 2019: classes 2 to 5", "admin", "001", "*", nullptr, kOld, 6, {},
         {kPd03, kPd06, kPd02, kPd07, kPd04}, {}},
        {"lower bound 0: the balance of 0.50 listed", "admin", "001", "010", "*", kNew, 0, from0, {kPd05, kPd07, kPd04}, {}},
        {"branch 001 with its cash office", "admin", "001", "001", "*", kNew, 0, {}, {kPd01, kPd03, kPd06, kPd02}, {}},
        {"branch 001, the cash office only", "admin", "001", "001", "002", kNew, 0, {}, {kPd02}, {}},
        {"user of area A2 on *: his area", "ao_garut", "010", "*", nullptr, kNew, 0, {}, {kPd07, kPd04}, {}},
        {"branch user on *: the bank", "ao_garut2", "010", "*", nullptr, kNew, 0, {}, {kPd01, kPd03, kPd06, kPd02, kPd07, kPd04}, {}},
        {"cash-office user on another branch", "kas_pasar", "002", "010", "*", kNew, 0, {}, {kPd07, kPd04}, {}},
        {"term 12", "admin", "001", "*", nullptr, kNew, 0, term12, {kPd04}, {}},
        {"rate 12 %", "admin", "001", "*", nullptr, kNew, 0, rate12, {kPd07}, {}},
        {"disbursed in June 2019", "admin", "001", "*", nullptr, kNew, 0, june, {kPd03}, {}},
        {"loan amount 1,000,000 to 2,000,000", "admin", "001", "*", nullptr, kNew, 0, amount, {kPd01, kPd06, kPd07}, {}},
        {"a date without snapshot rows", "admin", "001", "*", nullptr, kNone, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString office = QString::fromLatin1(c.office);
        loginAs(c.user, "9", c.office, office == u"002" ? "001" : c.office);
        auto f = open(c.date);
        ASSERT_TRUE(chooseBranchOffice(*f, c.branch, c.area));
        f->cb_filter_kolektibilitas->setCurrentIndex(c.quality);
        print(*f, c.dialogs);
        expectPrinted(*f, answers, kListed, c.rows);
        if (!c.recap.isEmpty())
            EXPECT_EQ(rowsOf(f->MyQSumPPAP(), kRecapColumns).join(u'\n').toStdString(), c.recap.join(u'\n').toStdString());
        f.reset();
        closePreviews();
    }
}

// The title names the area of a user held to it, and the period the date.
TEST_F(PpapdbReport, TitleAndPeriodOfAnAreaUser)
{
    loginAs("ao_garut", "71", "010", "010");
    auto f = open(kNew);
    ASSERT_TRUE(chooseBranchOffice(*f, "*", nullptr));
    print(*f);
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(f->lastRun()->description.endsWith(QStringLiteral(", Area : A2"))) << f->lastRun()->description.toStdString();
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per 01 Desember 2019"));
}

// 1000 loans fit one of the original batches, 1001 take two: all of them
// are listed, each once, with their provision summed in the recap.
TEST_F(PpapdbReport, AThousandAndOneLoansEachOnce)
{
    auto f = open(kMany);
    ASSERT_TRUE(chooseBranchOffice(*f, "010", "*"));
    print(*f);
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList accounts = sortedColumn(f->MyQLapPPAP(), "no_rekening");
    ASSERT_EQ(accounts.size(), 1001);
    EXPECT_EQ(QSet<QString>(accounts.begin(), accounts.end()).size(), 1001);
    EXPECT_EQ(totalOf(f->MyQLapPPAP(), "jumlah_ppap"), QStringLiteral("5005.00"));
    EXPECT_EQ(rowsOf(f->MyQSumPPAP(), {QStringLiteral("total_ppapwd"), QStringLiteral("total_baki_debet")}),
              QStringList{QStringLiteral("5005.00|1001000.00")});
}

// A copy that fails stops the print with the server's message: no
// listing of the rows copied so far (the snapshot's allowance column gone
// for the while, so that the view cannot be read).
TEST_F(PpapdbReport, AFailedCopyStopsThePrint)
{
    exec(QStringLiteral("ALTER TABLE $DB.kre_nominatif RENAME COLUMN ckpn TO ckpn_lama"));
    auto f = open(kNew);
    ASSERT_TRUE(chooseBranchOffice(*f, "*", nullptr));
    print(*f);
    exec(QStringLiteral("ALTER TABLE $DB.kre_nominatif RENAME COLUMN ckpn_lama TO ckpn"));
    EXPECT_FALSE(f->lastPreview());
    const QString said = answers.messageTexts().join(u'\n');
    EXPECT_TRUE(said.contains(QStringLiteral("Proses gagal"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Maaf, Tidak ada data !"))) << said.toStdString();
}

// The end-of-day PPKA figure of a branch is the listing's branch total at
// the date; compared with the ledger, its difference blocks the closing
// only while VALIDASI_EOD_PPKA is "YA".
TEST_F(PpapdbReport, EndOfDayPpkaIsTheListingsBranchTotal)
{
    struct Branch {
        const char* branch;
        const char* total;
    };
    for (const Branch b : {Branch{"001", "580000.00"}, Branch{"010", "360000.00"}, Branch{"*", "940000.00"}}) {
        SCOPED_TRACE(b.branch);
        auto f = open(kNew);
        ASSERT_TRUE(chooseBranchOffice(*f, b.branch, "*"));
        print(*f);
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const QString listed = totalOf(f->MyQLapPPAP(), "jumlah_ppap");
        EXPECT_EQ(listed, QString::fromLatin1(b.total));
        const Amount figure = Amount::fromText(
            value(QStringLiteral("SELECT $DB.PPAPDBGetSaldoNominatif('%1', '2019-12-01', 1)").arg(QString::fromLatin1(b.branch))));
        EXPECT_EQ(figure.toSql(2), listed);
        f.reset();
        closePreviews();

        using namespace ledger::rules;
        EodFigures equal;
        equal.nominatifOf(EodRow::Ppka) = figure;
        equal.neraca[size_t(EodRow::Ppka)] = Amount::fromText(listed);
        EodFigures differs = equal;
        differs.neraca[size_t(EodRow::Ppka)] = Amount::fromText(listed) + Amount::fromInt(1);
        OptionalRowSettings ya, tidak;
        ya.ppka = QStringLiteral("YA");
        EXPECT_TRUE(CheckPasses(equal, ya));
        EXPECT_FALSE(CheckPasses(differs, ya));
        EXPECT_TRUE(CheckPasses(differs, tidak));
    }
    // A date without snapshot rows: 0.
    EXPECT_EQ(Amount::fromText(value(QStringLiteral("SELECT $DB.PPAPDBGetSaldoNominatif('001', '2019-10-31', 1)"))), Amount());
}

// The PDF shows the loans, the recap and 15-digit amounts whole; the
// preview's export has the listing's columns with the provision captions.
TEST_F(PpapdbReport, PdfExportAndFifteenDigitAmounts)
{
    auto f = open(kNew);
    ASSERT_TRUE(chooseBranchOffice(*f, "*", nullptr));
    print(*f);
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString pdf = pdfText(*f->lastPreview());
    for (const char* text : {"LAPORAN NOMINATIF PPKADB KREDIT", "REKAP PPKADB KREDIT", "PD03", "DEBITUR PD", "940,000.00",
                             "5,600,000.00", "325,000.00"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(text))) << text;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ppapdb.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const auto book = zsheet::readXlsx(QFile::exists(file + u'x') ? file + u'x' : file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList headings = exportHeadings(*book);
    ASSERT_EQ(headings.size(), 82);
    EXPECT_EQ(headings.mid(37, 5).join(u','), QStringLiteral("agunan_id2,agunan_id3,agunan_id1,agunan_id4,agunan_id5"));
    EXPECT_EQ(headings.value(62), QStringLiteral("persen_ppka"));
    EXPECT_EQ(headings.value(63), QStringLiteral("jumlah_ppka"));
    EXPECT_EQ(headings.mid(79).join(u','), QStringLiteral("pd,lgd,ckpn"));
    EXPECT_EQ(book->sheets.front().cell(4, 1).toString(), QStringLiteral("PD01"));
    f.reset();
    closePreviews();

    auto big = open(kBig);
    ASSERT_TRUE(chooseBranchOffice(*big, "*", nullptr));
    ListingAnswers a;
    a.loanTo = a.outstandingTo = QStringLiteral("900,000,000,000,000");
    print(*big, a);
    ASSERT_TRUE(big->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString bigPdf = pdfText(*big->lastPreview());
    // The five amounts of the listing row, of the class and office
    // sub-totals, of the total, of the recap row and of its total: whole
    // each time (a clipped field would read otherwise).
    EXPECT_EQ(bigPdf.count(QStringLiteral("123,456,789,012,345.67")), 30) << bigPdf.toStdString();
}

}  // namespace
