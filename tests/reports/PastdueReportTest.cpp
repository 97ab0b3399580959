// Goal: "Laporan Pastdue Kredit" lists, for a collector or an officer, the
// loans in arrears at the end date with the arrears worked out loan by loan,
// in each of its three groupings; the two result filters; the layout
// printing the class as its number and an empty last payment, the export
// the class as printed under the layout's headings; the PDF and the
// spreadsheet read back; the cash-close lock.
// Method: the reports' test bank (ReportsFixture.h) at 30 June 2024, the
// business date, with the cash closed at 00:00; the screen opened as the
// menu opens it and printed. Worked by hand (internal class by instalments
// behind):
//   R006 M1  400,000 outstanding; bill of 1 May unpaid: 400,000 + 12,000, 1 behind
//   R001 M1  1,500,000; 1,500,000 + 45,000, 2 behind
//   R004 M2  type 300: interest 100,000 billed, 60,000 paid: 40,000, 2 behind
//   R007, R009 current (class 1): shown only without "Hanya NPL".
#include "core/ParamTable.h"
#include "platform/money/Amount.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapPastdueKredit.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/reports/RepaymentShapes.h"

#include <QTemporaryDir>

using namespace reptest;

namespace {

class PastdueReport : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                            "('akt_pd', '82', 'AKUNTAN PD', '0', 'ACCOUNTING', '')"));
        loginAs("akt_pd", "82", "001", "001");
        SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
        SetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("00:00:00"));
    }
    std::unique_ptr<Tfr_LapPastdueKredit> open(int report = 0)
    {
        auto f = std::make_unique<Tfr_LapPastdueKredit>();
        f->cb_report->setCurrentIndex(report);
        f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("*")));
        f->cb_cabangClick();
        return f;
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

TEST_F(PastdueReport, ArrearsPerLoanInEachGrouping)
{
    const char* const headings[] = {"Kolektibilitas : 2", "Marketing : ANDI", "Kolektor :"};
    const char* const templates[] = {"RptLapPastdueKredit.zrpt", "RptLapPastdueKreditMarketing.zrpt",
                                     "RptLapPastdueKreditKolektor.zrpt"};
    for (int report = 0; report < 3; ++report) {
        auto f = open(report);
        EXPECT_EQ(f->tgl1->date(), QDate(2024, 6, 1));
        EXPECT_EQ(f->tgl2->date(), kReportDate);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << report << answers.messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(f->lastRun()) << report;
        EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(templates[report])) << report;
        EXPECT_EQ(f->designerTemplate(), QString::fromLatin1(templates[report])) << report;
        EXPECT_EQ(lines(f->MyQLapPastdueKredit(), {"no_rekening", "kode_group2", "baki_debet", "jumlah_pokok", "jumlah_bunga",
                                                   "jumlah_tunggakan", "ang_ke", "kolek_bi"}),
                  (QStringList{"R006|M1|400000.00|400000.00|12000.00|412000.00|1.00|2",
                               "R001|M1|1500000.00|1500000.00|45000.00|1545000.00|2.00|2",
                               "R004|M2|2000000.00|0.00|40000.00|40000.00|2.00|2"}))
            << report;
        EXPECT_EQ(lines(f->MyQuery10(), {"no_rekening", "kolek_bi", "nm_group2", "janji_bayar"}),
                  (QStringList{"R006|2|ANDI|", "R001|2|ANDI|JANJI BAYAR AKHIR BULAN", "R004|2|BUDI|"}))
            << report;
        const QString text = pdfText(*f->lastPreview());
        for (const char* part : {"LAPORAN PASTDUE KREDIT", "01 Juni 2024 s/d 30 Juni 2024", "* - Konsolidasi", headings[report],
                                 "1,545,000.00", "1,997,000.00"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << report << " " << part << "\n" << text.toStdString();
        f.reset();
        closePreviews();
    }
}

// User kind × office scope × marketing range → rows, title and the total
// arrears (R006 412,000, R001 1,545,000, both of branch 001; R004 40,000 of
// branch 010). "*" is every office for an entitled user, the offices of
// his branch for a branch user, and the offices of his area for a user with
// an area, whatever his group.
TEST_F(PastdueReport, UserKindsOfficeScopesAndRangesGiveRowsAndTotals)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('cs_pd1', '83', 'CS PD 1', '0', 'CS', '001', ''), ('cs_pd10', '84', 'CS PD 10', '0', 'CS', '010', ''), "
                        "('akt_pda', '85', 'AKUNTAN AREA', '0', 'ACCOUNTING', '001', 'A2'), "
                        "('cs_pda', '86', 'CS AREA', '0', 'CS', '010', 'A1')"));
    struct User {
        const char* login;
        const char* id;
        const char* office;
    };
    const User accounting{"akt_pd", "82", "001"}, branch1{"cs_pd1", "83", "001"}, branch10{"cs_pd10", "84", "010"},
        areaEntitled{"akt_pda", "85", "001"}, areaBranch{"cs_pda", "86", "010"};
    struct Case {
        User user;
        const char* branch;
        const char* area;
        const char* marketing;  // the one officer of the range, "" for none
        QStringList rows;
        const char* total;
        const char* title;
    };
    const Case cases[] = {
        {accounting, "*", "*", "", {"R006", "R001", "R004"}, "1997000.00", "* - Konsolidasi"},
        {accounting, "001", "*", "", {"R006", "R001"}, "1957000.00", "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
        {accounting, "010", "*", "", {"R004"}, "40000.00", "010 - CABANG GARUT, Konsolidasi Area Kerja"},
        {accounting, "001", "002", "", {}, "", ""},
        {accounting, "*", "*", "M2", {"R004"}, "40000.00", "* - Konsolidasi, Marketing M2 - BUDI s/d M2 - BUDI"},
        {branch1, "*", "*", "", {"R006", "R001"}, "1957000.00", "* - Konsolidasi"},
        {branch10, "*", "*", "", {"R004"}, "40000.00", "* - Konsolidasi"},
        {branch10, "*", "*", "M1", {}, "", ""},
        {areaEntitled, "*", "*", "", {"R004"}, "40000.00", "* - Konsolidasi, Area : A2"},
        {areaBranch, "*", "*", "", {"R006", "R001"}, "1957000.00", "* - Konsolidasi, Area : A1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.branch + "/" + c.area + " marketing '" + c.marketing + "'");
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        auto f = std::make_unique<Tfr_LapPastdueKredit>();
        const int at = f->cb_cabang->findData(QString::fromLatin1(c.branch));
        ASSERT_GE(at, 0);
        f->cb_cabang->setCurrentIndex(at);
        f->cb_cabangClick();
        const int areaAt = f->cb_area_kerja->findData(QString::fromLatin1(c.area));
        ASSERT_GE(areaAt, 0);
        f->cb_area_kerja->setCurrentIndex(areaAt);
        if (*c.marketing) {
            auto* m = f->range(zreport::RangeKind::Marketing);
            ASSERT_TRUE(m);
            m->check->setChecked(true);
            m->state.on = true;
            m->state.from = m->state.to = QString::fromLatin1(c.marketing);
            m->state.fromText = m->state.toText =
                QString::fromLatin1(c.marketing) + (QLatin1String(c.marketing) == QLatin1String("M1") ? QStringLiteral(" - ANDI") : QStringLiteral(" - BUDI"));
        }
        f->bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f->lastPreview());
            EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& t = f->MyQLapPastdueKredit();
        QStringList rows;
        Amount total;
        for (int r = 0; r < t.rowCount(); ++r) {
            rows << t.text(r, t.columnIndex(QStringLiteral("no_rekening")));
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah_tunggakan"))));
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        ASSERT_TRUE(f->lastRun());
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(f->lastRun()->description, QString::fromLatin1(c.title));
        // The export rows are the printed ones, in the print's order.
        ASSERT_TRUE(f->lastRun()->exportRows);
        EXPECT_EQ(lines(*f->lastRun()->exportRows, {"no_rekening"}), c.rows);
        f.reset();
        closePreviews();
    }
}

// Without "Hanya NPL" and "Jumlah Tunggakan > 0" the current loans are
// listed too (class 1); paid-back loans never are.
TEST_F(PastdueReport, FiltersOffListTheCurrentLoansToo)
{
    auto f = open();
    f->flg_non_lancar->setChecked(false);
    f->flg_tunggakan->setChecked(false);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(lines(f->MyQuery10(), {"no_rekening", "kolek_bi"}),
              (QStringList{"R007|1", "R009|1", "R006|2", "R001|2", "R004|2"}));
    // The layout prints the result rows: the class as its number and no
    // date for R009, never paid. The export has no date for R009 either:
    // no payment is no date, not the zero date (the spreadsheet would show
    // 1899).
    EXPECT_EQ(lines(f->MyQLapPastdueKredit(), {"no_rekening", "kolek_bi", "last_payment"}),
              (QStringList{"R007|1|2024-06-01", "R009|1|", "R006|2|2024-04-01", "R001|2|2024-03-15", "R004|2|2024-04-15"}));
    EXPECT_EQ(lines(f->MyQuery10(), {"no_rekening", "last_payment"}),
              (QStringList{"R007|2024-06-01", "R009|", "R006|2024-04-01", "R001|2024-03-15", "R004|2024-04-15"}));
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("Kolektibilitas : 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kolektibilitas : 2"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kolektibilitas : KL"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("1899"))) << text.toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pastdue.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    const auto& sheet = book->sheets.front();
    QStringList accounts;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 6; ++c)
            if (sheet.cell(r, c).toString().startsWith(u'R') && sheet.cell(r, c).toString().size() == 4)
                accounts << sheet.cell(r, c).toString();
    EXPECT_EQ(accounts, (QStringList{"R007", "R009", "R006", "R001", "R004"}));
    // Under the print's headings (those it does not print named as well),
    // the class as printed.
    QStringList headings;
    for (int c = 0; c < 19; ++c)
        headings << sheet.cell(3, c).toString();
    EXPECT_EQ(headings, (QStringList{"Kode Kantor", "No. Rekening", "Nama Nasabah", "Tgl Realisasi", "Jml Angsuran", "Tgl Jt Tempo",
                                     "Baki Debet", "Tunggakan Pokok", "Tunggakan Bunga", "Jumlah Tunggakan", "Bayar Terakhir",
                                     "Jaminan", "Nilai Taksasi Agunan", "Janji Bayar", "FT Pokok", "FT Bunga", "Kol", "Marketing",
                                     "Kolektor"}));
    QStringList classes;
    for (int r = 4; r < 9; ++r)
        classes << sheet.cell(r, 0).toString() + u' ' + sheet.cell(r, 1).toString() + u' ' + sheet.cell(r, 16).toString();
    EXPECT_EQ(classes, (QStringList{"010 R007 1", "001 R009 1", "001 R006 2", "001 R001 2", "010 R004 2"}));
    // R009, never paid: its "Bayar Terakhir" cell is blank; R007's holds its date.
    EXPECT_EQ(sheet.cell(5, 10).toString(), QString());
    EXPECT_EQ(sheet.cell(4, 10).toDate(), QDate(2024, 6, 1)) << sheet.cell(4, 10).toString().toStdString();
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 24; ++c) {
            const QVariant v = sheet.cell(r, c);
            EXPECT_FALSE(v.toString().contains(QStringLiteral("1899"))) << r << ',' << c;
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                EXPECT_GT(v.toDate().year(), 1900) << r << ',' << c;
        }
}

// The figures built for all loans at once, worked by hand, with R001 given a
// second collateral record that names it (after AG1, its first slot, which
// names it too and counts once); R004 is another branch's, without one.
//   bills behind by part (payments cover the bills in order):
//     R006  800,000 / 24,000 paid of three bills: the third, 1 and 1
//     R001  1,500,000 / 45,000 paid of three: principal 2, interest 2
//     R004  no principal billed: 0; interest 60,000 paid of five: 2
//   the regulator's class by days past due: R006 60 and R004 46 days (2),
//   R001 112 days (3); the accounting version names R004's extension.
TEST_F(PastdueReport, FiguresForAllLoansWorkedByHand)
{
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) VALUES "
                        "('AG4', 'EMAS 9 GRAM', 'R001')"));
    auto f = open();
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(lines(f->MyQLapPastdueKredit(), {"no_rekening", "kode_kantor", "ft_pokok", "ft_bunga", "jaminan", "last_payment"}),
              (QStringList{"R006|001|1.00|1.00||2024-04-01", "R001|001|2.00|2.00|BPKB HONDA D 1234 AB; EMAS 9 GRAM|2024-03-15",
                           "R004|010|0.00|2.00||2024-04-15"}));
    closePreviews();

    f->cb_kolektibilitas->setCurrentIndex(1);
    f->flg_accounting->setChecked(true);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(lines(f->MyQLapPastdueKredit(), {"no_rekening", "kolek_bi", "ang_ke", "janji_bayar"}),
              (QStringList{"R006|2|1.00|", "R004|2|2.00|Perpanjangan ke 1", "R001|3|2.00|"}));
    f.reset();
    closePreviews();
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id = 'AG4'"));
}

// Every repayment shape (RepaymentShapes.h) is listed with the bills behind
// that the server's functions count at 30 June (bills due 10 Feb to 10 Jun;
// S05's second moved to July, yet counted before its third), and the
// regulator's class by their days behind: S01 five behind from 10 Feb (141
// days, class 3), S02 four (112 days, 3), S03 none (1), S04 and S05 three
// from 10 Apr (81 days, 2).
TEST_F(PastdueReport, RepaymentShapesCountAsTheFunctions)
{
    loadRepaymentShapes();
    QStringList byFunctions;
    for (const QString& line : shapeArrearsByFunctions(kReportDate)) {
        const QStringList f = line.split(u'|');
        byFunctions << QStringLiteral("%1|%2.00|%3.00|%4.00").arg(f[0], f[1], f[2], f[3]);
    }
    EXPECT_EQ(byFunctions, (QStringList{"S01|5.00|5.00|5.00", "S02|4.00|4.00|4.00", "S03|0.00|0.00|0.00", "S04|3.00|3.00|3.00",
                                        "S05|3.00|3.00|3.00"}));
    auto f = open();
    f->flg_non_lancar->setChecked(false);
    f->flg_tunggakan->setChecked(false);
    f->cb_kolektibilitas->setCurrentIndex(1);
    f->bt_cetak->click();
    dropRepaymentShapes();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    QStringList listed = lines(f->MyQLapPastdueKredit(), {"no_rekening", "ang_ke", "ft_pokok", "ft_bunga"}).filter(QStringLiteral("S0"));
    listed.sort();
    EXPECT_EQ(listed, byFunctions);
    QStringList classes = lines(f->MyQLapPastdueKredit(), {"no_rekening", "kolek_bi", "jumlah_tunggakan"}).filter(QStringLiteral("S0"));
    classes.sort();
    EXPECT_EQ(classes, (QStringList{"S01|3|550000.00", "S02|3|390000.00", "S03|1|0.00", "S04|2|330000.00", "S05|2|220000.00"}));
}

// Before the cash-closing time of the business date the report is refused.
TEST_F(PastdueReport, RefusedBeforeTheCashIsClosed)
{
    SetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("23:59:59"));
    auto f = open();
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Anda tidak dapat mencetak, sebelum tutup kas !")))
        << answers.messageTexts().join(u'\n').toStdString();
}

}  // namespace
