// Goal: "Laporan NPL" lists the portfolio management expects at an end date,
// whichever way it is gathered: the set-based copy from view_report_npl and
// the gathering from the loans' own rows give the same lines for every FID choice;
// the summary's share of the outstanding (persen_rasio) per office and
// class; the interbank total of the offices in the report; the cash-close
// lock; the PDF read back.
// Method: the reports' test bank (ReportsFixture.h) at the end date 31 May
// 2024, with two loans of seven paid instalments (P04 Non FID, P05 FID by
// its FID date); the screen opened as the menu opens it and printed.
// At 31 May 2024 (outstanding > 0 only; classes by days past due):
//   001: R001 1,500,000 class 2 (oldest unpaid bill 10 Mar: 82 days),
//        R006 400,000 class 2, R009 500,000 class 1, P04 300,000 class 1,
//        P05 300,000 class 1;  010: R004 2,000,000 class 2, R007 600,000 class 1
//   total 5,600,000: 001/1 1,100,000 = 19.64 %, 001/2 1,900,000 = 33.93 %,
//   010/1 600,000 = 10.71 %, 010/2 2,000,000 = 35.71 %.
//   FID-2014 (disbursed 1 Oct 2023 to 31 Mar 2024): all but R007 (1 May).
#include "core/LedgerBalances.h"
#include "core/ParamTable.h"
#include "reports/loan/LapNPL.h"
#include "tests/reports/DuringRead.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/reports/RepaymentShapes.h"

using namespace reptest;

namespace {

const QDate kEnd(2024, 5, 31);

// Esc pressed on the screen, as the user presses it.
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
        "('P05', 'N2', '001', '01', 100, '2024-03-31', '2024-09-01', 1000000, 10, 12, 1, NULL, '2024-06-01')"));
    QStringList rows;
    int id = 70000;
    for (const char* account : {"P04", "P05"}) {
        const QDate start = QString::fromLatin1(account) == u"P04" ? QDate(2023, 10, 1) : QDate(2024, 3, 31);
        rows << QStringLiteral("(%1, '%2', '100', '%3', 0, 1000000, 0)").arg(++id).arg(QString::fromLatin1(account), start.toString(Qt::ISODate));
        for (int k = 1; k <= 7; ++k) {
            const QDate due = start.addDays(7 * k);
            rows << QStringLiteral("(%1, '%2', '200', '%3', %4, 100000, 5000)").arg(++id).arg(QString::fromLatin1(account), due.toString(Qt::ISODate)).arg(k)
                 << QStringLiteral("(%1, '%2', '300', '%3', %4, 100000, 5000)").arg(++id).arg(QString::fromLatin1(account), due.toString(Qt::ISODate)).arg(k);
        }
    }
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES ") + rows.join(u','));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah_alamat (nasabah_id, surat_alamat, surat_rt, surat_rw, surat_desa, surat_kecamatan, "
                        "surat_kota_kab) VALUES ('N1', 'JL. SURAT 1', '001', '002', 'CIBEBER', 'CIMAHI SELATAN', '3277')"));
}

class NplReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadFidLoans();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        // An accountant of the head office without an area: every office.
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                            "('akt_npl', '81', 'AKUNTAN NPL', '0', 'ACCOUNTING', '')"));
        loginAs("akt_npl", "81", "001", "001");
        // The cash of the end date is closed.
        SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
    }
    std::unique_ptr<Tfr_LapNPL> open(int fid = 0, bool setBased = true)
    {
        auto f = std::make_unique<Tfr_LapNPL>();
        f->tgl2->setDate(kEnd);
        f->cb_fid->setCurrentIndex(fid);
        f->flg_dev->setChecked(setBased);
        f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("*")));
        f->cb_cabangClick();
        return f;
    }
    // The lines of the last print, every column of the work table ("~" for
    // a null), sorted by account.
    static QStringList workLines(const Tfr_LapNPL& f)
    {
        const zsheet::DataTable& d = f.MyQLapNPLDetail();
        QStringList lines;
        for (int r = 0; r < d.rowCount(); ++r) {
            QStringList cells;
            for (const QString& name : zreport::npl::workTableNames()) {
                const QString v = d.text(r, d.columnIndex(name));
                cells << (v.isNull() ? QStringLiteral("~") : v);
            }
            lines << cells.join(u'|');
        }
        lines.sort();
        return lines;
    }
    // Some columns of the last print's lines, sorted by account (a null empty).
    static QStringList columns(const Tfr_LapNPL& f, const QStringList& names, const QStringList& accounts = {})
    {
        const zsheet::DataTable& d = f.MyQLapNPLDetail();
        QStringList lines;
        for (int r = 0; r < d.rowCount(); ++r) {
            if (!accounts.isEmpty() && !accounts.contains(d.text(r, d.columnIndex(QStringLiteral("no_rekening"))).trimmed()))
                continue;
            QStringList cells;
            for (const QString& name : names)
                cells << d.text(r, d.columnIndex(name)).trimmed();
            lines << cells.join(u'|');
        }
        lines.sort();
        return lines;
    }
    static QStringList accounts(const Tfr_LapNPL& f) { return columns(f, {QStringLiteral("no_rekening")}); }
};

TEST_F(NplReport, SetBasedAndLoanByLoanFillTheSameTable)
{
    struct Choice { int fid; QStringList accounts; };
    const Choice choices[] = {
        {0, {"P04", "P05", "R001", "R004", "R006", "R007", "R009"}},
        {1, {"P05", "R001", "R004", "R006", "R007", "R009"}},  // elapsed <= 6, or P05 before its FID date
        {2, {"P04"}},                                          // seven paid, FID date on the end date
        {3, {"P04", "P05", "R001", "R004", "R006", "R009"}},   // disbursed 1 Oct 2023 .. 31 Mar 2024
    };
    for (const Choice& c : choices) {
        auto f = open(c.fid, true);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << c.fid << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(accounts(*f), c.accounts) << c.fid;
        const QStringList setBased = workLines(*f);

        auto rowPath = open(c.fid, false);
        rowPath->bt_cetak->click();
        ASSERT_TRUE(rowPath->lastPreview()) << c.fid << answers.messageTexts().join(u'\n').toStdString();
        const QStringList rowByRow = workLines(*rowPath);
        ASSERT_EQ(rowByRow.size(), setBased.size()) << c.fid << answers.messageTexts().join(u'\n').toStdString();
        for (int i = 0; i < setBased.size(); ++i)
            EXPECT_EQ(rowByRow[i], setBased[i]) << c.fid;
    }
}

TEST_F(NplReport, LinesSummaryAndInterbankTotal)
{
    auto f = open();
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    // The figures at the end date (R007's payment of 1 Jun not yet made).
    EXPECT_EQ(columns(*f, {"no_rekening", "baki_debet", "jumlah_pokok", "jumlah_bunga", "ang_ke", "tunggakan_hari", "kolek_bi",
                           "janji_bayar"}, {"R001", "R007"}),
              (QStringList{"R001|1500000.00|1500000.00|45000.00|2.00|82|2|JANJI BAYAR AKHIR BULAN",
                           "R007|600000.00|0.00|0.00|0.00|0|1|"}));
    // The correspondence address of a customer who has one.
    EXPECT_EQ(columns(*f, {"domisili_alamat", "domisili_kecamatan", "domisili_kota_kab", "domisili_kota"}, {"R001"}),
              QStringList{"JL. SURAT 1 RT.001 RW.002 CIBEBER|CIMAHI SELATAN|3277|KOTA CIMAHI"});

    QStringList summary;
    const zsheet::DataTable& s = f->MyQLapNPLRekap();
    for (int r = 0; r < s.rowCount(); ++r) {
        QStringList cells;
        for (const char* c : {"kode_kantor", "kolek_bi", "kolektibilitas", "jml_map", "jml_baki_debet", "jml_baki_non_lancar",
                              "persen_rasio"})
            cells << s.text(r, s.columnIndex(QString::fromLatin1(c)));
        summary << cells.join(u'|');
    }
    EXPECT_EQ(summary, (QStringList{"001|1|Lancar|3.00|1100000.00|0.00|19.64", "001|2|DPK|2.00|1900000.00|1900000.00|33.93",
                                    "010|1|Lancar|1.00|600000.00|0.00|10.71", "010|2|DPK|1.00|2000000.00|2000000.00|35.71"}));
    const ReportRun& run = *f->lastRun();
    EXPECT_EQ(run.parameters.value(QStringLiteral("cTotalBD")).toString(), QStringLiteral("5600000.00"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("cVersiKolek")).toString(), QStringLiteral("0"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral(" s/d 31 Mei 2024"));
    // The interbank placements of the two offices in the report.
    const QString aba = GetParam(QStringLiteral("KODE_PERK_ABA"), QStringLiteral("105"));
    EXPECT_EQ(f->interbankTotal(), GLBalanceOfList(aba, QStringLiteral("001"), kEnd, false)
                                       + GLBalanceOfList(aba, QStringLiteral("010"), kEnd, false));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NPL", "Periode s/d 31 Mei 2024", "* - Konsolidasi", "R001", "NASABAH 1", "REKAP NPL", "33.93",
                             "5,600,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // The total outstanding is printed as an amount, and the summary's
    // share total is the totals' share (100.00), not the sum of the rounded
    // shares above (19.64 + 33.93 + 10.71 + 35.71 = 99.99).
    EXPECT_TRUE(text.contains(QStringLiteral("Total Baki Debet : 5,600,000.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("100.00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("99.99"))) << text.toStdString();

    // Only "All" carries it.
    auto fid = open(1);
    fid->bt_cetak->click();
    EXPECT_EQ(fid->lastRun()->parameters.value(QStringLiteral("nJmlABA")).toString(), QStringLiteral("0.00"));

}

// The lines gathered from the loans' own rows, worked by hand at 31 May 2024
// (payments cover the bills in order; days from the oldest bill they leave
// unpaid; the BI class by those days):
//   R001 (001): bills of 1,030,000 on 10 Feb, 10 Mar, 10 Apr, paid 1,545,000
//     (last on 15 Mar): 1,500,000 principal and 45,000 interest behind, two
//     bills, 82 days, class 2; one collateral record, named by the loan and
//     naming it (once).
//   R006 (001): three bills of 412,000, two paid (last 1 Apr): one bill of
//     1 May behind, 30 days, class 2; no collateral; paid off after the date.
//   R009 (001): no bill and no payment yet: nothing behind, class 1; two
//     records naming the loan, in the order of their ids.
//   R007 (010, another branch): disbursed 1 May, its first bill and payment
//     on 1 Jun: nothing behind, no payment yet.
//   R004 (010, type 300): interest-only bills of 20,000, three paid: the bill
//     of 15 May behind, 16 days, class 2.
// The branch 001 chosen: the lines of its offices only.
TEST_F(NplReport, LoanRowsWorkedByHand)
{
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) VALUES "
                        "('AG9B', 'BPKB YAMAHA D 9 XY', 'R009'), ('AG9A', 'SHM NO. 12 CIBEBER', 'R009')"));
    const QStringList figures = {"no_rekening", "kode_kantor", "baki_debet", "jumlah_pokok", "jumlah_bunga", "jumlah_tunggakan",
                                 "last_payment", "jaminan", "ang_ke", "tunggakan_hari", "ft_pokok", "ft_bunga", "kolek_bi",
                                 "tgl_lunas"};
    const QStringList byHand = {
        "R001|001|1500000.00|1500000.00|45000.00|1545000.00|2024-03-15|BPKB HONDA D 1234 AB|2.00|82|2.00|2.00|2|1899-12-30",
        "R006|001|400000.00|400000.00|12000.00|412000.00|2024-04-01||1.00|30|1.00|1.00|2|2024-07-15",
        "R007|010|600000.00|0.00|0.00|0.00|||0.00|0|0.00|0.00|1|1899-12-30",
        "R009|001|500000.00|0.00|0.00|0.00||SHM NO. 12 CIBEBER; BPKB YAMAHA D 9 XY|0.00|0|0.00|0.00|1|1899-12-30",
    };
    for (bool setBased : {false, true}) {
        auto f = open(0, setBased);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << setBased << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(columns(*f, figures, {"R001", "R006", "R007", "R009"}), byHand) << setBased;
        EXPECT_EQ(columns(*f, {"no_rekening", "kode_kantor", "ang_ke", "tunggakan_hari", "ft_pokok", "ft_bunga", "kolek_bi"}, {"R004"}),
                  QStringList{"R004|010|1.00|16|0.00|1.00|2"}) << setBased;

        f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("001")));
        f->cb_cabangClick();
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << setBased << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(accounts(*f), (QStringList{"P04", "P05", "R001", "R006", "R009"})) << setBased;
    }
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('AG9A', 'AG9B')"));
}

// Every repayment shape (RepaymentShapes.h) gathered from the loans' rows
// gives the lines of the copy from the view, which asks the server's
// functions loan by loan, and the bills behind worked by hand at 31 May
// (bills due 10 Feb, Mar, Apr and May; S05's second moved to July):
//   S01 none paid: 4 behind from 10 Feb (111 days)
//   S02 160,000 paid (150,000 principal): bills 2-4 behind, 82 days
//   S03 paid ahead: none; S04 two paid: bills 3-4, 51 days
//   S05 two paid: bill 3 counts bill 2 before it, so bills 3-4, 51 days
TEST_F(NplReport, RepaymentShapesCountAsTheFunctions)
{
    loadRepaymentShapes();
    const QStringList figures = {"no_rekening", "baki_debet", "jumlah_tunggakan", "ang_ke", "ft_pokok", "ft_bunga",
                                 "tunggakan_hari", "kolek_bi"};
    auto setBased = open(0, true);
    setBased->bt_cetak->click();
    auto rowPath = open(0, false);
    rowPath->bt_cetak->click();
    dropRepaymentShapes();
    ASSERT_TRUE(setBased->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_TRUE(rowPath->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(workLines(*rowPath), workLines(*setBased));
    EXPECT_EQ(columns(*rowPath, figures, kShapeLoans),
              (QStringList{"S01|1200000.00|440000.00|4.00|4.00|4.00|111|3", "S02|1050000.00|280000.00|3.00|3.00|3.00|82|2",
                           "S03|700000.00|0.00|0.00|0.00|0.00|0|1", "S04|1000000.00|220000.00|2.00|2.00|2.00|51|2",
                           "S05|1000000.00|110000.00|2.00|2.00|2.00|51|2"}));
}

// The cash of the end date must be closed: the day after the last closed
// date is refused before anything changes; the closed date itself passes.
// The template by the layout chosen and, for the general one, the FID
// filter: the print and the designer agree.
TEST_F(NplReport, TemplateByLayoutAndFid)
{
    const struct {
        int report, fid;
        const char* file;
    } cases[] = {{0, 0, "LapNPL.zrpt"},       {0, 1, "LapNPL.zrpt"},       {0, 3, "LapNPLFID.zrpt"},
                 {1, 0, "LapNPLAOINT.zrpt"},  {1, 3, "LapNPLAOINT.zrpt"},  {2, 2, "LapNPLAOEXT.zrpt"}};
    for (const auto& c : cases) {
        auto f = open(c.fid);
        f->cb_report->setCurrentIndex(c.report);
        EXPECT_EQ(f->designerTemplate(), QString::fromLatin1(c.file)) << c.report << "/" << c.fid;
    }
    auto f = open(3);
    f->cb_report->setCurrentIndex(0);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("LapNPLFID.zrpt"));
    closePreviews();
}

TEST_F(NplReport, CashCloseLock)
{
    SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-05-30"));
    auto f = open();
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.messageTexts().contains(
        QStringLiteral("Maaf, Tgl Akhir tidak sama dengan Tgl Tutup kas !\nTgl Tutup Kas : 30 Mei 2024")))
        << answers.messageTexts().join(u'\n').toStdString();
    SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-05-31"));
    f->bt_cetak->click();
    EXPECT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
}

}  // namespace

namespace {

// A line the server refuses (an office code wider than the work table's)
// stops the run from the loans' rows naming the loan: the report is never printed
// without it.
TEST_F(NplReport, RefusedLineStopsTheRun)
{
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, "
                        "nama_area_kerja) VALUES ('0011', '001', 'KAS BARU', '011', 'A1', 'KAS BARU')"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('P09', 'N3', '0011', '01', 100, '2024-05-01', '2025-05-01', 500000, 12, 12, 1)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES (79001, 'P09', '100', '2024-05-01', 0, 500000, 0)"));
    auto f = open(0, false);
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'P09'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'P09'"));
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.messageTexts().join(u'\n').contains(QStringLiteral("No. Rekening P09 : ")))
        << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(f->bt_cetak->isEnabled());
}

}  // namespace

namespace {

// The office scope by user kind, gathered both ways: an accountant of the
// head office (every office), one held to the area A1 (its offices only,
// whatever he chooses), and a user of the branch 010 outside the entitled
// groups (his branch, or "*" for the whole bank). The rows and the total
// outstanding are what the print hands the preview.
TEST_F(NplReport, OfficeScopeByUserKind)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('akt_area', '82', 'AKUNTAN AREA', '0', 'ACCOUNTING', 'A1'), "
                        "('cs_garut', '83', 'CS GARUT', '0', 'CS', '')"));
    struct Case {
        const char* user;
        const char* office;  // and its branch
        const char* branch;
        const char* area;    // nullptr: as the branch choice leaves it
        QStringList accounts;
        const char* total;
        const char* title;
    };
    const QStringList all = {"P04", "P05", "R001", "R004", "R006", "R007", "R009"};
    const QStringList head = {"P04", "P05", "R001", "R006", "R009"};
    const QStringList garut = {"R004", "R007"};
    const Case cases[] = {
        {"akt_npl", "001", "*", nullptr, all, "5600000.00", "* - Konsolidasi"},
        {"akt_npl", "001", "001", "*", head, "3000000.00", "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
        {"akt_npl", "001", "010", "010", garut, "2600000.00", "010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"},
        {"akt_area", "001", "*", nullptr, head, "3000000.00", "* - Konsolidasi, Area : A1"},
        {"cs_garut", "010", "*", nullptr, all, "5600000.00", "* - Konsolidasi"},
        {"cs_garut", "010", "010", "*", garut, "2600000.00", "010 - CABANG GARUT, Konsolidasi Area Kerja"},
    };
    for (const Case& c : cases) {
        for (bool setBased : {true, false}) {
            const QString at = QStringLiteral("%1 %2/%3 %4").arg(QString::fromLatin1(c.user), QString::fromLatin1(c.branch),
                                                                QString::fromLatin1(c.area ? c.area : "-"))
                                   .arg(setBased);
            loginAs(c.user, "8", c.office, c.office);
            auto f = open(0, setBased);
            // A branch user is offered his own branch and "*" only.
            if (QByteArray(c.user) == "cs_garut")
                EXPECT_EQ(f->cb_cabang->findData(QStringLiteral("001")), -1) << at.toStdString();
            f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QString::fromLatin1(c.branch)));
            f->cb_cabangClick();
            if (c.area)
                f->cb_area_kerja->setCurrentIndex(f->cb_area_kerja->findData(QString::fromLatin1(c.area)));
            f->bt_cetak->click();
            ASSERT_TRUE(f->lastRun()) << at.toStdString() << answers.messageTexts().join(u'\n').toStdString();
            EXPECT_EQ(accounts(*f), c.accounts) << at.toStdString();
            EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cTotalBD")).toString(), QString::fromLatin1(c.total))
                << at.toStdString();
            EXPECT_EQ(f->NplReportTitle(), QString::fromLatin1(c.title)) << at.toStdString();
        }
    }
}

// A cash-office user opens the screen on his own office, as every screen
// of the frame opens on the user's office: the print he makes as it opens
// holds no loan of another branch (R004 and R007 are Garut's). The branch
// list keys its rows by branch, where his office (002) is no key.
TEST_F(NplReport, CashOfficeUserOpensOnHisOwnOffice)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('kas_pasar', '84', 'KASIR PASAR', '0', 'CS', '')"));
    loginAs("kas_pasar", "84", "002", "001");
    auto f = std::make_unique<Tfr_LapNPL>();
    f->tgl2->setDate(kEnd);
    EXPECT_NE(f->cb_cabang->currentData().toString(), QStringLiteral("*")) << f->cb_cabang->currentText().toStdString();
    f->bt_cetak->click();
    if (f->lastRun()) {
        const QStringList printed = accounts(*f);
        EXPECT_FALSE(printed.contains(QStringLiteral("R004")) || printed.contains(QStringLiteral("R007")))
            << printed.join(u' ').toStdString() << " under " << f->NplReportTitle().toStdString();
    }
}

// Esc while the loans are gathered one by one asks "Batalkan Proses ?"
// before anything stops; No lets the run go on and print.
TEST_F(NplReport, EscDuringTheGatheringAsksAndNoGoesOn)
{
    auto f = open(0, false);
    f->show();
    holdAndChange(*f, QStringLiteral("kredit"), [&f] { pressEsc(*f); });
    answers.nextQuestion(false);  // "Batalkan Proses ?": no
    f->bt_cetak->click();
    ztest::testDb().other().run(QStringLiteral("UNLOCK TABLES"));
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Batalkan Proses ?"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
}

// Esc on the screen itself: a fresh screen, or one whose print was
// cancelled, closes at the first Esc; after a print that went through the
// first Esc is only taken note of and the second closes the screen.
TEST_F(NplReport, EscClosesAtOnceOnlyAFreshOrCancelledScreen)
{
    struct Case {
        const char* why;
        bool print;
        bool cancel;
        int escToClose;
    };
    const Case cases[] = {
        {"fresh screen", false, false, 1},
        {"after a print", true, false, 2},
        {"after a cancelled print", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        answers.clear();
        auto f = open(0, false);
        f->show();
        if (c.print) {
            if (c.cancel) {
                holdAndChange(*f, QStringLiteral("kredit"), [&f] { pressEsc(*f); });
                answers.nextQuestion(true);  // "Batalkan Proses ?": yes
            }
            f->bt_cetak->click();
            ztest::testDb().other().run(QStringLiteral("UNLOCK TABLES"));
            EXPECT_EQ(bool(f->lastRun()), !c.cancel) << answers.messageTexts().join(u'|').toStdString();
        }
        for (int i = 1; i < c.escToClose; ++i) {
            pressEsc(*f);
            EXPECT_TRUE(f->isVisible()) << "closed at Esc " << i;
        }
        pressEsc(*f);
        EXPECT_FALSE(f->isVisible());
    }
}

}  // namespace
