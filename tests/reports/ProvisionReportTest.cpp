// Goal: "Laporan Nominatif PPAPWD Kredit" gives management the provisions it
// expects at a report date: each loan's class, counted collateral (from the
// binding history on the date, a document lent out of the vault), rate and
// provision; the provision summary; the weekly and monthly comparisons with
// their class movements, movement filter and ISO weeks in the period texts;
// the 2019-11-30 switch of the non-performing threshold; the PDF and the
// export read back; a value that cannot be read stops the run with the loan
// named and restores the screen; a user who may not look beyond his branch
// sees his branch only.
// Method: the reports' test bank (ReportsFixture.h) with three loans of its
// own (P01 to P03) and four of 2019 (Q2 to Q5); the screen opened as the
// menu opens it, the dialogs answered by script. Figures worked by hand:
//   at 30 Jun 2024 (rates: class 1 0.5 %, class 2 3 %, class 3 10 %):
//   R009 001 class 1  500,000            -> 2,500
//   R006 001 class 2  400,000            -> 12,000
//   P01  001 class 3  2,000,000, binding "H" 80 % of the history row dated
//        30 Jun (500,000): counted 400,000 -> (2,000,000 - 400,000) x 10 % = 160,000
//   P02  001 class 3  2,000,000, collateral "6" lent out: bound at 60 % under
//        "Z": counted 600,000             -> 140,000
//   R001 001 class 3  1,500,000, no binding row: counted 0 -> 150,000
//   R007 010 class 1  200,000            -> 1,000
//   P03  010 class 2  1,000,000 (its bill of 25 Jun unpaid) -> 30,000
//   R004 010 class 2  2,000,000 (type 300) -> 60,000
#include "core/ParamTable.h"
#include "reports/loan/LapNominatifKreditPPAPWD.h"
#include "reports/loan/ProvisionStaging.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/reports/ReportsFixture.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace reptest;

namespace {

void loadProvisionLoans()
{
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default, "
                        "nilai_acuan) VALUES ('H', 'HAK TANGGUNGAN', 80, 'nilai_taksasi_agunan'), ('Z', 'FIDUSIA DIPINJAM', 0, '')"));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat) VALUES ('NP1', 'PEMINJAM SATU', 'JL. A'), "
                        "('NP2', 'PEMINJAM DUA', 'JL. B'), ('NP3', 'PEMINJAM TIGA', 'JL. C')"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, jenis_agunan, ikatan_agunan, nilai_taksasi_agunan, "
        "agunan_id1) VALUES "
        "('P01', 'NP1', '001', '01', 100, '2024-01-10', '2025-01-10', 2000000, 12, 12, 1, NULL, '3', 'H', 1000000, ''), "
        "('P02', 'NP2', '001', '01', 100, '2024-01-10', '2025-01-10', 2000000, 12, 12, 1, NULL, '6', 'H', 1000000, 'AGP2'), "
        "('P03', 'NP3', '010', '01', 100, '2024-05-25', '2025-05-25', 1000000, 12, 12, 1, NULL, '', '', 0, '')"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
        "(51001, 'P01', '100', '2024-01-10', 0, 2000000, 0), (51002, 'P01', '200', '2024-03-10', 1, 100000, 20000), "
        "(52001, 'P02', '100', '2024-01-10', 0, 2000000, 0), (52002, 'P02', '200', '2024-03-10', 1, 100000, 20000), "
        "(53001, 'P03', '100', '2024-05-25', 0, 1000000, 0), (53002, 'P03', '200', '2024-06-25', 1, 80000, 10000)"));
    // The binding data in force before each change: the change dated on the
    // report date is the one that counts; the earlier and later ones not.
    exec(QStringLiteral(
        "INSERT INTO $DB.kredit_ikatan_history (no_rekening, tgl_perubahan, jenis_agunan, ikatan_agunan, nilai_taksasi_agunan) "
        "VALUES ('P01', '2024-06-29', '3', 'H', 900000), ('P01', '2024-06-30', '3', 'H', 500000), "
        "('P01', '2024-07-15', '3', 'H', 700000)"));
    // P02's collateral item sits in a package whose papers are lent out.
    exec(QStringLiteral("REPLACE INTO $DB.jaminan_header (nomor, no_reff, `status`, no_rekening, kode_kantor) VALUES "
                        "('PJ-1', 'REF-P02', 'PINJAM', 'P02', '001')"));
    exec(QStringLiteral("INSERT INTO $DB.jaminan_dokument (no_reff, agunan_id) VALUES ('REF-P02', 'AGP2')"));
    // Four loans of 2019 (paid off in 2020), one bill each unpaid since:
    // Q2 1 Oct (class 2), Q3 1 Jul (class 3), Q4 1 Mar (class 4), Q5 1 Jun 2018 (class 5).
    QStringList loans, trans;
    const char* const due[] = {"2019-10-01", "2019-07-01", "2019-03-01", "2018-06-01"};
    for (int i = 0; i < 4; ++i) {
        loans << QStringLiteral("('Q%1', 'NP1', '001', '01', 100, '2018-01-01', '2020-12-01', 1000000, 24, 12, 1, '2020-01-01')")
                     .arg(i + 2);
        trans << QStringLiteral("(%1, 'Q%2', '100', '2018-01-01', 0, 1000000, 0), (%3, 'Q%2', '200', '%4', 1, 50000, 10000)")
                     .arg(60000 + i * 10).arg(i + 2).arg(60001 + i * 10).arg(QString::fromLatin1(due[i]));
    }
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES ")
         + loans.join(u','));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES ") + trans.join(u','));
}

class ProvisionReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadProvisionLoans();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    std::unique_ptr<Tfr_LapNominatifKreditPPAPWD> open(int kind = 0, const QDate& date = kReportDate)
    {
        auto f = std::make_unique<Tfr_LapNominatifKreditPPAPWD>();
        f->tgl2->setDate(date);
        f->cb_report->setCurrentIndex(kind);
        const int all = f->cb_cabang->findData(QStringLiteral("*"));
        f->cb_cabang->setCurrentIndex(all);
        f->cb_cabangClick();
        return f;
    }
    void print(Tfr_LapNominatifKreditPPAPWD& f, const ListingAnswers& a = {}, bool layout = false)
    {
        scriptListingDialogs(answers, a);
        (layout ? f.bt_cetak2 : f.bt_cetak)->click();
    }
    // What the last print handed the preview and the export: its listing,
    // and a further data set of its template by name.
    static const zsheet::DataTable& listing(const Tfr_LapNominatifKreditPPAPWD& f)
    {
        static const zsheet::DataTable none;
        return f.lastRun() ? f.lastRun()->rows : none;
    }
    static zsheet::DataTable dataset(const Tfr_LapNominatifKreditPPAPWD& f, const char* name)
    {
        if (f.lastRun())
            for (const auto& [set, rows] : f.lastRun()->moreDatasets)
                if (set == QLatin1String(name))
                    return rows;
        ADD_FAILURE() << "no data set " << name;
        return {};
    }
    static QStringList column(const zsheet::DataTable& t, const char* name)
    {
        QStringList out;
        const int c = t.columnIndex(QString::fromLatin1(name));
        EXPECT_GE(c, 0) << name;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, c);
        return out;
    }
    static QStringList lines(const zsheet::DataTable& t, std::initializer_list<const char*> names)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (const char* n : names)
                cells << t.text(r, t.columnIndex(QString::fromLatin1(n)));
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(ProvisionReport, ListingAndSummaryAtTheReportDate)
{
    auto f = open();
    print(*f);
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable l = listing(*f);
    EXPECT_EQ(lines(l, {"kode_kantor", "no_rekening", "kolek_bi", "baki_debet", "ikatan_agunan", "persen_ikatan_agunan",
                        "jumlah_diperhitungkan", "persen_ppap", "jumlah_ppap"}),
              (QStringList{"001|R009|1|500000.00||0.00|0.00|0.50|2500.00",
                           "001|R006|2|400000.00||0.00|0.00|3.00|12000.00",
                           "001|P01|3|2000000.00|H|80.00|400000.00|10.00|160000.00",
                           "001|P02|3|2000000.00|Z|60.00|600000.00|10.00|140000.00",
                           "001|R001|3|1500000.00||0.00|0.00|10.00|150000.00",
                           "010|R007|1|200000.00||0.00|0.00|0.50|1000.00",
                           "010|P03|2|1000000.00||0.00|0.00|3.00|30000.00",
                           "010|R004|2|2000000.00||0.00|0.00|3.00|60000.00"}));
    // The binding in force on the date (the history row's 500,000), and the
    // names looked up for the final binding code.
    EXPECT_EQ(column(l, "nilai_taksasi_agunan")[2], QStringLiteral("500000.00"));
    EXPECT_EQ(column(l, "nm_ikatan_agunan")[3], QStringLiteral("FIDUSIA DIPINJAM"));
    EXPECT_EQ(column(l, "ft_pokok")[4], QStringLiteral("2.00"));  // R001: two bills' principal unpaid
    EXPECT_EQ(column(l, "janji_bayar")[4], QStringLiteral("JANJI BAYAR AKHIR BULAN"));
    EXPECT_EQ(column(l, "tgl_realisasi")[7], QStringLiteral("2024-04-15"));  // R004's current period
    EXPECT_EQ(column(l, "tgl_plafond_akad")[7], QStringLiteral("2024-01-15"));
    // Paid-back loans are computed but left out of the default range: from
    // an outstanding of 0 they are listed; a loan without a transaction, one
    // not verified and one paid off before the date never.
    {
        ListingAnswers fromZero;
        fromZero.outstandingFrom = QStringLiteral("0");
        print(*f, fromZero);
        const QStringList listed = column(listing(*f), "no_rekening");
        EXPECT_TRUE(listed.contains(QStringLiteral("R002")) && listed.contains(QStringLiteral("R003"))) << listed.join(u'|').toStdString();
        for (const char* never : {"R005", "R008", "Q2"})
            EXPECT_FALSE(listed.contains(QString::fromLatin1(never))) << never;
        print(*f);
    }

    EXPECT_EQ(lines(dataset(*f, "frxDBDQSumPPAP"), {"kolek_bi", "jenis_agunan", "ikatan_agunan", "persen_ikatan_agunan", "persen_ppap",
                                      "total_diperhitungkan", "total_ppapwd", "total_pinjaman", "total_baki_debet"}),
              (QStringList{"1|||0.00|0.50|0.00|3500.00|1100000.00|700000.00",
                           "2|||0.00|3.00|0.00|102000.00|4200000.00|3400000.00",
                           "3|||0.00|10.00|0.00|150000.00|3000000.00|1500000.00",
                           "3|3|H|80.00|10.00|400000.00|160000.00|2000000.00|2000000.00",
                           "3|6|Z|60.00|10.00|600000.00|140000.00|2000000.00|2000000.00"}));

    // The class filter "# - Non Lancar (3,4,5)" after 2019-11-30: classes 3 to 5.
    f->cb_filter_kolektibilitas->setCurrentIndex(6);
    print(*f);
    EXPECT_EQ(column(listing(*f), "no_rekening"), (QStringList{"P01", "P02", "R001"}));
}

TEST_F(ProvisionReport, WeeklyComparisonWithMovementsAndIsoWeeks)
{
    auto f = open(1);
    print(*f);
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    // Office, movement (Tetap before Baru), class at the date.
    EXPECT_EQ(lines(listing(*f), {"no_rekening", "kolek_bi1", "kolek_bi2", "status_npl", "jumlah_ppap2"}),
              (QStringList{"R009|1|1|Tetap|2500.00", "R006|2|2|Tetap|12000.00", "P01|3|3|Tetap|160000.00",
                           "P02|3|3|Tetap|140000.00", "R001|3|3|Tetap|150000.00", "R007|1|1|Tetap|1000.00",
                           "R004|2|2|Tetap|60000.00", "P03|2|1|Baru|5000.00"}));
    EXPECT_EQ(lines(dataset(*f, "frxDBQSumPPAPWeekly"), {"keterangan", "baki_debet1", "ppapwd1", "baki_debet2", "ppapwd2"}),
              (QStringList{"Jumlah Lancar|4100000.00|105500.00|4100000.00|80500.00",
                           "Jumlah Non Lancar|5500000.00|450000.00|5500000.00|450000.00"}));
    const ReportRun& run = *f->lastRun();
    EXPECT_EQ(run.parameters.value(QStringLiteral("cPeriode")).toString(),
              QStringLiteral("Mingguan Per 23 Juni 2024 dan Per 30 Juni 2024"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("BULAN_LALU")).toString(), QStringLiteral("Per 23 Juni 2024 (Minggu ke 25)"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("BULAN_INI")).toString(), QStringLiteral("Per 30 Juni 2024 (Minggu ke 26)"));

    // Only the loans that became non-current; the title says so.
    f->cb_status_npl->setCurrentIndex(2);
    print(*f);
    EXPECT_EQ(column(listing(*f), "no_rekening"), (QStringList{"P03"}));
    EXPECT_EQ(f->lastRun()->description, QStringLiteral("* - Konsolidasi, Filter NPL : NPL Baru"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("* - Konsolidasi, Filter NPL : NPL Baru"));
}

TEST_F(ProvisionReport, MonthlyComparisonAndItsSummary)
{
    auto f = open(2);
    print(*f);
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(lines(listing(*f), {"no_rekening", "status_npl"}),
              (QStringList{"R009|Tetap", "R006|Tetap", "P01|Naik", "P02|Naik", "R001|Naik", "R007|Tetap", "R004|Tetap",
                           "P03|Baru"}));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
              QStringLiteral("Bulanan Per Mei-2024 dan Per 30 Juni 2024"));
    // P02 at the date (class 3, 140,000 on 600,000 counted) and at 31 May
    // (class 2: 3 % of 2,000,000 - 600,000 = 42,000), each on its own row.
    const QStringList monthly = lines(dataset(*f, "frxDBQSumPPAPMonthly"), {"kode_kantor", "kolek_bi", "jenis_agunan", "ikatan_agunan",
                                                               "total_diperhitungkan", "baki_debet1", "ppapwd1", "baki_debet2",
                                                               "ppapwd2", "selisih_ppap"});
    EXPECT_TRUE(monthly.contains(QStringLiteral("001|3|6|Z|600000.00|2000000.00|140000.00|0.00|0.00|140000.00")))
        << monthly.join(u'\n').toStdString();
    EXPECT_TRUE(monthly.contains(QStringLiteral("001|2|6|Z|0.00|0.00|0.00|2000000.00|42000.00|-42000.00")))
        << monthly.join(u'\n').toStdString();
    // Every row counts, the paid-back ones too (R002, R003 at class 1).
    EXPECT_TRUE(monthly.contains(QStringLiteral("001|1|||0.00|500000.00|2500.00|500000.00|2500.00|0.00")))
        << monthly.join(u'\n').toStdString();
}

// Up to 2019-11-30 every class above 1 is non-performing; from the next day
// classes 3 to 5 only, in the class filter and in the comparison summary.
TEST_F(ProvisionReport, NonPerformingThresholdSwitchesAfter20191130)
{
    struct Row { QDate date; QStringList listed; QStringList summary; };
    const Row rows[] = {
        {QDate(2019, 11, 30), {"Q2", "Q3", "Q4", "Q5"}, {"Jumlah Non Lancar|4000000.00"}},
        {QDate(2019, 12, 1), {"Q3", "Q4", "Q5"}, {"Jumlah Lancar|1000000.00", "Jumlah Non Lancar|3000000.00"}},
    };
    for (const Row& r : rows) {
        auto f = open(1, r.date);
        f->cb_filter_kolektibilitas->setCurrentIndex(6);
        print(*f);
        EXPECT_EQ(column(listing(*f), "no_rekening"), r.listed) << r.date.toString().toStdString();
        EXPECT_EQ(lines(dataset(*f, "frxDBQSumPPAPWeekly"), {"keterangan", "baki_debet1"}), r.summary) << r.date.toString().toStdString();
    }
    // The four-class rates: class 2 10 %, 3 50 %, 4 and 5 100 %.
    auto f = open(0, QDate(2019, 11, 30));
    print(*f);
    EXPECT_EQ(lines(listing(*f), {"no_rekening", "persen_ppap", "jumlah_ppap"}),
              (QStringList{"Q2|10.00|100000.00", "Q3|50.00|500000.00", "Q4|100.00|1000000.00", "Q5|100.00|1000000.00"}));
}

TEST_F(ProvisionReport, PdfAndExportReadBack)
{
    auto f = open();
    print(*f);
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NOMINATIF PPAPWD KREDIT", "Per 30 Juni 2024", "* - Konsolidasi", "P01", "PEMINJAM SATU",
                             "160,000.00", "555,500.00", "REKAP PPAPWD KREDIT", "JUMLAH", "GARUT KOTA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    print(*f, {}, true);
    QPointer<Tfr_FormPreview> preview = f->lastPreview();
    ASSERT_TRUE(preview && preview->btnExportExcel);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ppap.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    preview->btnExportExcel->click();
    const auto book = zsheet::readXlsx(file + u'x');
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    const auto& sheet = book->sheets.front();
    EXPECT_EQ(sheet.cell(0, 0).toString(), QStringLiteral("PT BPR ZENTARA"));
    EXPECT_EQ(sheet.cell(2, 0).toString(), QStringLiteral("* - Konsolidasi"));
    int account = -1;
    for (int c = 0; c < 10 && account < 0; ++c)
        if (sheet.cell(3, c).toString().startsWith(QStringLiteral("no_rekening")))
            account = c;
    ASSERT_GE(account, 0);
    EXPECT_EQ(sheet.cell(4, account).toString(), QStringLiteral("R009"));
    EXPECT_EQ(sheet.cell(6, account).toString(), QStringLiteral("P01"));

    // The shared preview's workbook reads like the print: the account column
    // the template prints as "no_rekening / no_alternatif" is there under its
    // heading, every loan on its own row, not left out with the row's key.
    print(*f);
    preview = f->lastPreview();
    ASSERT_TRUE(preview && preview->bt_export_xls2);
    const QString shared = dir.filePath(QStringLiteral("ppap-preview.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(shared);
    preview->bt_export_xls2->click();
    const auto printed = zsheet::readXlsx(shared);
    ASSERT_TRUE(printed) << answers.messageTexts().join(u'\n').toStdString();
    const auto& first = printed->sheets.front();
    int heading = -1, column = -1;
    for (int r = 0; r < 8 && heading < 0; ++r)
        for (int c = 0; c < 12; ++c)
            if (first.cell(r, c).toString() == u"No. Rekening / No. Alternatif") {
                heading = r;
                column = c;
            }
    ASSERT_GE(heading, 0);
    QStringList accounts;
    for (int r = heading + 1; r < first.rowCount(); ++r)
        if (const QString cell = first.cell(r, column).toString(); !cell.isEmpty())
            accounts << cell.section(QStringLiteral(" / "), 0, 0);
    EXPECT_TRUE(accounts.contains(QStringLiteral("R009"))) << accounts.join(u'|').toStdString();
    EXPECT_TRUE(accounts.contains(QStringLiteral("P01"))) << accounts.join(u'|').toStdString();
}

// A setting that is not a number stops the run at the loan that needs it,
// names the loan, and gives the print button back; nothing is shown.
TEST_F(ProvisionReport, UnreadableValueStopsTheRun)
{
    SetParam(QStringLiteral("PERSEN_IKATAN_PINJAM"), QStringLiteral("enam"));
    auto f = open();
    print(*f);
    SetParam(QStringLiteral("PERSEN_IKATAN_PINJAM"), QStringLiteral("60"));
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.messageTexts().join(u'\n').contains(QStringLiteral("No. Rekening P02 : Setting PERSEN_IKATAN_PINJAM")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(f->bt_cetak->isEnabled());
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(f->running());
}

// The run reads, computes and writes its loans a batch at a time: every loan
// computed alone (a batch of one, as a loan-by-loan run reads it) and the
// batches cut anywhere give the same rows in both tables, figure for figure,
// at a comparison date too: no loan's history, binding code, lent
// collateral, type-300 record or collateral text reaches another's row.
TEST_F(ProvisionReport, BatchesOfAnySizeGiveTheRowsOfLoansComputedAlone)
{
    const QString provision = DbTemp + QStringLiteral(".zt_batch_ppap"), comparison = DbTemp + QStringLiteral(".zt_batch_ppapw");
    exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(provision, comparison));
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(provision, zreport::provision::provisionTableColumns()));
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(comparison, zreport::provision::comparisonTableColumns()));
    // A second loan under P02's lent collateral item and P01's binding
    // history and collateral records beside others' in the same batch.
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) VALUES "
                        "('AGP2', 'BPKB P02', ''), ('AGP1', 'SHM P01', 'P01')"));
    zreport::provision::StagingRun run;
    run.provisionTable = provision;
    run.comparisonTable = comparison;
    run.dbName = DbName;
    run.dbApolo = DbApolo;
    run.filter.reportDate = kReportDate;
    run.filter.reportKind = 1;
    run.context.reportDate = kReportDate;
    run.context.reportKind = 1;
    run.context.persenIkatanPinjam = QStringLiteral("60");
    run.context.ikatanAgunanPinjam = QStringLiteral("Z");
    auto rowsOf = [&](const QString& table) {
        QStringList out;
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT * FROM %1 ORDER BY no_rekening").arg(table));
        EXPECT_TRUE(q.open()) << q.errorText().toStdString();
        for (int r = 0; r < q.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q.fieldCount(); ++c)
                cells << q.value(r, c).toString();
            out << cells.join(u'|');
        }
        return out;
    };
    auto stage = [&](int batch) {
        run.batchLoans = batch;
        WorkProgress progress([](const WorkStep&) {});
        const int n = zreport::provision::StageProvision(*MainConnection(), run, progress, [] { return false; });
        // A loan without collateral, promise or named code prints '' there, not NULL.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE jaminan IS NULL OR janji_bayar IS NULL "
                                       "OR nm_jenis_agunan IS NULL OR nm_ikatan_agunan IS NULL OR nama_kantor IS NULL")
                            .arg(provision)),
                  QStringLiteral("0"))
            << batch;
        return std::pair{n, rowsOf(provision) + rowsOf(comparison)};
    };
    const auto alone = stage(1);
    EXPECT_EQ(alone.first, 10);  // every loan with a transaction by the date (the listing then leaves out some)
    EXPECT_TRUE(alone.second.join(u'\n').contains(QStringLiteral("SHM P01"))) << alone.second.join(u'\n').toStdString();
    for (int batch : {2, 5, 1000}) {
        const auto together = stage(batch);
        EXPECT_EQ(together.first, alone.first) << batch;
        EXPECT_EQ(together.second, alone.second) << batch;
    }
    exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(provision, comparison));
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('AGP1', 'AGP2')"));
}

// A user outside the entitled groups and without an area: "*" stays within
// his branch.
TEST_F(ProvisionReport, BranchUserSeesHisBranchOnly)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('ao_garut2', '72', 'AO GARUT', '0', 'AOM', '')"));
    loginAs("ao_garut2", "72", "010", "010");
    auto f = open();
    print(*f);
    EXPECT_EQ(column(listing(*f), "no_rekening"), (QStringList{"R007", "P03", "R004"}));
}

// Goal: who may list what. Each user kind (an entitled user of the head
// office, an accounting user of a branch, a branch user, a user held to his
// area) with each office scope ("*", a branch with all its offices, one
// office) and an outstanding filter gives the loans and the provision total
// worked by hand in the header. The provision listing's "*" is the offices
// the user may see: his branch's unless he is entitled, his area's under
// the area rule.
//   001 R009 2,500, R006 12,000, P01 160,000, P02 140,000, R001 150,000
//   010 R007 1,000, P03 30,000, R004 60,000 (002 has nothing in range)
TEST_F(ProvisionReport, UsersOfficeScopesAndFiltersGiveTheirProvisions)
{
    addScopeUsers();
    const QStringList all = {"P01", "P02", "P03", "R001", "R004", "R006", "R007", "R009"};
    struct Case {
        const char* name;
        const char* user;
        const char* id;
        const char* office;  // the login office (its own branch)
        const char* branch;  // cb_cabang
        const char* area;    // cb_area_kerja (nullptr: as it opens)
        const char* outstandingFrom;
        QStringList loans;   // sorted
        const char* provision;
    };
    const Case cases[] = {
        {"entitled_all", "admin", "1", "001", "*", nullptr, "1", all, "555500.00"},
        {"entitled_branch", "admin", "1", "001", "001", "*", "1", {"P01", "P02", "R001", "R006", "R009"}, "464500.00"},
        {"entitled_one_office", "admin", "1", "001", "010", "010", "1", {"P03", "R004", "R007"}, "91000.00"},
        {"entitled_from_1m", "admin", "1", "001", "*", nullptr, "1,000,000", {"P01", "P02", "P03", "R001", "R004"},
         "540000.00"},
        {"accounting_all", "akt_garut", "73", "010", "*", nullptr, "1", all, "555500.00"},
        {"branch_user_all", "ao_garut2", "72", "010", "*", nullptr, "1", {"P03", "R004", "R007"}, "91000.00"},
        {"area_user_all", "ao_garut", "71", "010", "*", nullptr, "1", {"P03", "R004", "R007"}, "91000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user, c.id, c.office, c.office);
        auto f = open();
        ASSERT_TRUE(chooseBranchOffice(*f, c.branch, c.area));
        ListingAnswers a;
        a.outstandingFrom = QString::fromLatin1(c.outstandingFrom);
        print(*f, a);
        ASSERT_TRUE(f->lastPreview() && f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& rows = f->lastRun()->rows;
        EXPECT_EQ(sortedColumn(rows, "no_rekening"), c.loans);
        EXPECT_EQ(totalOf(rows, "jumlah_ppap"), QString::fromLatin1(c.provision));
    }
}

}  // namespace
