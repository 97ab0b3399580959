// Goal: "Laporan Realisasi Kredit" lists each disbursement transaction of
// the period (every product, "50" too) with its principal, and its fees and
// deductions only on the row dated on the loan's disbursement date; office
// scope by branch, office, area and opening date for the three user kinds;
// the product, receipt and partner filters; the layout the ticks pick; the
// internal work-area column; its 58 columns read back from the export;
// 15-digit amounts printed whole in every layout.
// Method: branch 080 (cash office 081) in area A8, branch 082 opened on
// 10 April 2023 (after the period) in area A9, March 2023. Worked by hand:
//   RK1 080 01 Q1 (MB) 2 Mar at 10:15:30: 4,000,000, provision 40,000, cost 3,000,
//          deduction 12 7,000; a second disbursement on 20 Mar: 1,000,000,
//          its own fees not shown
//   RK2 081 02 partner "000": 2,000,000 on 10 Mar, receipt RC'2
//   RK3 082 01: 15 Mar, office opened after the period: left out of the
//          whole bank, listed for a user of its area
//   RK4 080 01: 28 Feb, before the period
//   RK5 080 01 Q2 (MM): 3,000,000 on 31 Mar (the last day), a payment on
//          the same day that is no disbursement
//   RK6 080 50 no partner: 900,000 on 5 Mar
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapRealisasiKredit.h"
#include "tests/reports/ReportsFixture.h"

#include <QPointer>
#include <QScopeGuard>

using namespace reptest;

namespace realisasi_test {

class DisbursementReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja, tgl_mulai) "
            "VALUES ('080', '080', 'CABANG SUMEDANG', '080', 'A8', 'SUMEDANG KOTA', NULL), "
            "('081', '080', 'KAS TANJUNGSARI', '081', 'A8', 'TANJUNGSARI', '2020-01-01'), "
            "('082', '082', 'CABANG MAJALENGKA', '082', 'A9', 'MAJALENGKA', '2023-04-10')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES ('02', 'KREDIT DUA'), "
                            "('50', 'PRODUK LIMAPULUH')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra) VALUES "
                            "('Q1', 'MITRA Q SATU', 'MB'), ('Q2', 'MITRA Q DUA', 'MM'), ('000', 'TANPA MITRA', '')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (kode_kantor, agunan_id, deskripsi_ringkas) VALUES "
                            "('080', 'AGK1', 'SHM NO 12 SUMEDANG')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, kode_group5, type_kredit, "
            "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, agunan_id1) VALUES "
            "('RK1', 'N1', '080', '01', 'M1', 'Q1', 100, '2023-03-02', '2024-03-02', 5000000, 12, 18, 1, 'AGK1'), "
            "('RK2', 'N2', '081', '02', 'M2', '000', 100, '2023-03-10', '2024-03-10', 2000000, 12, 18, 1, ''), "
            "('RK3', 'N3', '082', '01', 'M1', '', 100, '2023-03-15', '2024-03-15', 1500000, 12, 18, 1, ''), "
            "('RK4', 'N4', '080', '01', 'M1', '', 100, '2023-02-28', '2024-02-28', 700000, 12, 18, 1, ''), "
            "('RK5', 'N5', '080', '01', 'M2', 'Q2', 100, '2023-03-31', '2024-03-31', 3000000, 12, 18, 1, ''), "
            "('RK6', 'N6', '080', '50', 'M1', '', 100, '2023-03-05', '2024-03-05', 900000, 12, 18, 1, '')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, provisi, biaya_transaksi, "
            "potongan12, kuitansi, jam) VALUES "
            "(91001, 'RK1', '100', '2023-03-02', 4000000, 40000, 3000, 7000, 'RC-1', '10:15:30'), "
            "(91002, 'RK1', '101', '2023-03-20', 1000000, 99, 99, 99, 'RC-1B', NULL), "
            "(91011, 'RK2', '100', '2023-03-10', 2000000, 0, 0, 0, 'RC''2', NULL), "
            "(91021, 'RK3', '100', '2023-03-15', 1500000, 0, 0, 0, 'RC-3', NULL), "
            "(91031, 'RK4', '100', '2023-02-28', 700000, 0, 0, 0, 'RC-4', NULL), "
            "(91041, 'RK5', '100', '2023-03-31', 3000000, 0, 0, 0, 'RC-5', NULL), "
            "(91042, 'RK5', '300', '2023-03-31', 250000, 0, 0, 0, 'RC-5B', NULL), "
            "(91051, 'RK6', '100', '2023-03-05', 900000, 0, 0, 0, 'RC-6', NULL)"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
            "('ao_a9', '94', 'AO AREA SEMBILAN', '0', 'AOM', '082', 'A9'), "
            "('adm_a8', '95', 'ADMIN AREA DELAPAN', '1', 'ADMIN', '080', 'A8'), "
            "('cs_sumedang', '93', 'CS SUMEDANG', '0', 'CS', '080', '')"));
    }
    std::unique_ptr<Tfr_LapRealisasiKredit> open(const char* branch, const char* office)
    {
        auto f = std::make_unique<Tfr_LapRealisasiKredit>();
        f->tgl1->setDate(QDate(2023, 3, 1));
        f->tgl2->setDate(QDate(2023, 3, 31));
        if (branch)
            EXPECT_TRUE(chooseBranchOffice(*f, branch, office));
        return f;
    }
    static QStringList branchesOffered(const Tfr_LapRealisasiKredit& f)
    {
        QStringList out;
        for (int i = 0; i < f.cb_cabang->count(); ++i)
            out << f.cb_cabang->itemData(i).toString();
        return out;
    }
};

const QStringList kShownColumns = {"kretrans_id", "kode_produk", "nama_area_kerja", "realisasi_pokok", "realisasi_provisi",
                                   "realisasi_biaya", "realisasi_potongan12", "jaminan"};
const QString kRK1a = QStringLiteral("91001|01|SUMEDANG KOTA|4000000.00|40000.00|3000.00|7000.00|SHM NO 12 SUMEDANG");
const QString kRK1b = QStringLiteral("91002|01|SUMEDANG KOTA|1000000.00|0.00|0.00|0.00|SHM NO 12 SUMEDANG");
const QString kRK2 = QStringLiteral("91011|02|TANJUNGSARI|2000000.00|0.00|0.00|0.00|");
const QString kRK3 = QStringLiteral("91021|01|MAJALENGKA|1500000.00|0.00|0.00|0.00|");
const QString kRK5 = QStringLiteral("91041|01|SUMEDANG KOTA|3000000.00|0.00|0.00|0.00|");
const QString kRK6 = QStringLiteral("91051|50|SUMEDANG KOTA|900000.00|0.00|0.00|0.00|");

TEST_F(DisbursementReport, ScopesUserKindsFiltersAndLayouts)
{
    struct Case {
        const char* name;
        const char* user;
        const char* id;
        const char* office;  // the login office
        const char* branch;  // nullptr: as the screen opens
        const char* area;
        QStringList products;  // ticked with these codes; {""}: ticked, none picked
        const char* receipt;
        bool partner;
        int kind;
        const char* pick;  // the partner picked, "" none
        bool deduction;
        bool internal;
        QStringList rows;
        const char* title;  // nullptr: not checked
        const char* layout;
        const char* warning;  // the print's message instead of rows
    };
    const QStringList all = {kRK1a, kRK6, kRK2, kRK1b, kRK5};
    const Case cases[] = {
        {"whole bank, no area", "admin", "1", "001", "*", nullptr, {}, "", false, 0, "", false, false, all, "* - Konsolidasi",
         "LapRealisasiKredit.zrpt", nullptr},
        {"a branch with its cash office", "admin", "1", "001", "080", "*", {}, "", false, 0, "", false, false, all,
         "080 - CABANG SUMEDANG, Konsolidasi Area Kerja", "LapRealisasiKredit.zrpt", nullptr},
        {"one office of a branch", "admin", "1", "001", "080", "081", {}, "", false, 0, "", false, false, {kRK2}, nullptr,
         "LapRealisasiKredit.zrpt", nullptr},
        {"the office opened after the period, asked by itself", "admin", "1", "001", "082", "*", {}, "", false, 0, "", false, false,
         {kRK3}, nullptr, "LapRealisasiKredit.zrpt", nullptr},
        // The opening date does not narrow the offices of a user's area.
        {"work-area user on the whole bank", "ao_a9", "94", "082", "*", nullptr, {}, "", false, 0, "", false, false, {kRK3},
         "* - Konsolidasi, Area : A9", "LapRealisasiKredit.zrpt", nullptr},
        {"administrator with an area", "adm_a8", "95", "080", "*", nullptr, {}, "", false, 0, "", false, false, all,
         "* - Konsolidasi, Area : A8", "LapRealisasiKredit.zrpt", nullptr},
        {"branch user as the screen opens", "cs_sumedang", "93", "080", nullptr, nullptr, {}, "", false, 0, "", false, false,
         {kRK1a, kRK6, kRK1b, kRK5}, nullptr, "LapRealisasiKredit.zrpt", nullptr},
        {"two products", "admin", "1", "001", "*", nullptr, {"01", "50"}, "", false, 0, "", false, false, {kRK1a, kRK6, kRK1b, kRK5},
         nullptr, "LapRealisasiKredit.zrpt", nullptr},
        {"product box ticked, none picked", "admin", "1", "001", "*", nullptr, {""}, "", false, 0, "", false, false, {}, nullptr, "",
         "terchecklist"},
        {"a receipt with a quote", "admin", "1", "001", "*", nullptr, {}, "RC'2", false, 0, "", false, false, {kRK2},
         "* - Konsolidasi, No.Bukti :RC'2", "LapRealisasiKredit.zrpt", nullptr},
        {"every partner, by partner", "admin", "1", "001", "*", nullptr, {}, "", true, 0, "", false, false, {kRK1a, kRK1b, kRK5},
         "* - Konsolidasi, Semua Mitra", "LapRealisasiKreditMediator.zrpt", nullptr},
        {"a business partner picked", "admin", "1", "001", "*", nullptr, {}, "", true, 1, "Q1", false, false, {kRK1a, kRK1b},
         "* - Konsolidasi, Mitra Bisnis :Q1 - MITRA Q SATU", "LapRealisasiKreditMediator.zrpt", nullptr},
        // No partner picked: no condition, but the partner layout and sort.
        {"a kind, no partner picked", "admin", "1", "001", "*", nullptr, {}, "", true, 3, "", false, false,
         {kRK6, kRK2, kRK1a, kRK1b, kRK5}, "* - Konsolidasi", "LapRealisasiKreditMediator.zrpt", nullptr},
        // The deduction layout wins; the sort still follows the partner box.
        {"deductions over partners", "admin", "1", "001", "080", "*", {}, "", true, 0, "", true, false, {kRK1a, kRK1b, kRK5}, nullptr,
         "LapRealisasiKreditPotongan.zrpt", nullptr},
        {"internal work area", "admin", "1", "001", "080", "*", {}, "", false, 0, "", false, true, all, nullptr,
         "LapRealisasiKredit.zrpt", nullptr},
        {"no row", "admin", "1", "001", "*", nullptr, {}, "RC-404", false, 0, "", false, false, {}, nullptr, "",
         "Maaf, Tidak ada data !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user, c.id, c.office, c.office);
        auto f = open(c.branch, c.area);
        // A user with an area is offered the offices of that area only,
        // an administrator too; a branch user his own branch.
        if (QByteArray(c.user) == "adm_a8" || QByteArray(c.user) == "cs_sumedang") {
            EXPECT_TRUE(branchesOffered(*f).contains(QStringLiteral("080")));
            EXPECT_FALSE(branchesOffered(*f).contains(QStringLiteral("082")));
            EXPECT_FALSE(branchesOffered(*f).contains(QStringLiteral("010")));
        }
        if (!c.products.isEmpty()) {
            auto* r = f->range(zreport::RangeKind::Produk);
            r->check->setChecked(true);
            r->state.on = true;
            for (const QString& code : c.products)
                if (!code.isEmpty())
                    r->state.codes << code;
        }
        f->no_bukti->setText(QString::fromLatin1(c.receipt));
        f->chk_filter_mediator->setChecked(c.partner);
        f->cb_jenis_mitra->setCurrentIndex(c.kind);
        f->chk_biaya_kredit->setChecked(c.deduction);
        f->chkReport->setChecked(c.internal);
        if (*c.pick) {
            pickSearchRow(answers, QString::fromLatin1(c.pick));
            f->bt_group5->click();
            EXPECT_EQ(f->nm_group5->text(), QStringLiteral("Q1 - MITRA Q SATU"));
        }
        answers.clear();
        f->bt_cetak->click();
        expectPrinted(*f, answers, kShownColumns, c.rows, QString::fromLatin1(c.warning ? c.warning : ""));
        if (f->lastPreview()) {
            EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(c.layout));
            if (c.title)
                EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromUtf8(c.title));
            EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
                      QStringLiteral("01 Maret 2023 s/d 31 Maret 2023"));
        }
        f.reset();
        closePreviews();
    }
}

// The layout print: its 58 columns in order (the collateral text after
// jenis_mitra) read back from the preview's export, the period memo and
// the captions of the deductions.
TEST_F(DisbursementReport, LayoutPrintExportsEveryColumn)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("080", "*");
    f->chk_biaya_kredit->setChecked(true);
    f->bt_cetak2->click();
    QPointer<Tfr_FormPreview> preview = f->lastPreview();
    ASSERT_TRUE(preview) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("LapRealisasiKreditPotongan.zrpt"));
    EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode 01 Maret 2023 s/d 31 Maret 2023"));
    EXPECT_FALSE(f->lastRun()->memos.value(QStringLiteral("MemoNAMA_KRE_POT_PROVISI")).isEmpty());
    const zsheet::DataTable rows = f->MyQLapRealisasiKredit();
    ASSERT_EQ(rows.columnCount(), 58);
    EXPECT_EQ(rows.columnIndex(QStringLiteral("jaminan")), 45);
    EXPECT_EQ(rows.columnIndex(QStringLiteral("jam")), 57);
    // The time the disbursement was booked, as the disbursement save writes it.
    ASSERT_EQ(rows.value(0, 0).toString(), QStringLiteral("91001"));
    EXPECT_EQ(rows.value(0, 57).toTime(), QTime(10, 15, 30));
    ASSERT_TRUE(preview->btnExportExcel);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("realisasi.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    preview->btnExportExcel->click();
    const auto book = zsheet::readXlsx(file + u'x');
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList headings = exportHeadings(*book);
    EXPECT_EQ(headings.size(), 58);
    EXPECT_EQ(headings.value(45), QStringLiteral("jaminan"));
    EXPECT_EQ(book->sheets.front().cell(4, 0).toString(), QStringLiteral("91001"));
}

// The repeat-order amount: RK7 is a repeat order of RK4 disbursed on
// 3 April 2023 with 1,200,000, cancelled the same day (mark and mirror, as
// the cancellation save writes them) and disbursed again; RK8, a new loan
// of 800,000 on 5 April, and RK9, a top-up naming RK4, carry none. Each
// row's repeat-order amount is its principal, so the month's rows of RK7
// add up to what stands: 1,200,000.
TEST_F(DisbursementReport, RepeatOrderAmountIsTheRepeatOrdersPrincipal)
{
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, status_kredit, no_rekening_old) VALUES "
        "('RK7', 'N4', '080', '01', 100, '2023-04-03', '2024-04-03', 1200000, 12, 18, 1, 'REPEAT ORDER', 'RK4'), "
        "('RK8', 'N5', '080', '01', 100, '2023-04-05', '2024-04-05', 800000, 12, 18, 1, 'NEW', ''), "
        "('RK9', 'N6', '080', '01', 100, '2023-04-06', '2024-04-06', 500000, 12, 18, 1, 'TOPUP', 'RK4')"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, kuitansi, modul_id_source, "
        "trans_id_source) VALUES (91061, 'RK7', '100', '2023-04-03', 1200000, 'RC-7', NULL, NULL), "
        "(91062, 'RK7', '100', '2023-04-03', -1200000, 'RC-7', 'KRE', 91061), "
        "(91063, 'RK7', '100', '2023-04-03', 1200000, 'RC-7B', NULL, NULL), "
        "(91071, 'RK8', '100', '2023-04-05', 800000, 'RC-8', NULL, NULL), "
        "(91081, 'RK9', '100', '2023-04-06', 500000, 'RC-9', NULL, NULL)"));
    exec(QStringLiteral("REPLACE INTO $DB.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan) "
                        "VALUES ('91061', 'KRE', '2023-04-03', '2023-04-03', '080', 'spv', 'salah input')"));
    const auto cleanUp = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('RK7', 'RK8', 'RK9')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('RK7', 'RK8', 'RK9')"));
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source = 'KRE' AND trans_id = '91061'"));
    });
    loginAs("admin", "1", "001", "001");
    auto f = open("080", "*");
    f->tgl1->setDate(QDate(2023, 4, 1));
    f->tgl2->setDate(QDate(2023, 4, 30));
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable rows = f->MyQLapRealisasiKredit();
    const int account = rows.columnIndex(QStringLiteral("no_rekening"));
    const int pokok = rows.columnIndex(QStringLiteral("realisasi_pokok"));
    const int ro = rows.columnIndex(QStringLiteral("jml_realisasi_ro"));
    ASSERT_GE(ro, 0);
    QMap<QString, Amount> total;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString a = rows.value(r, account).toString().trimmed();
        const Amount amount = Amount::fromText(rows.value(r, ro).toString());
        EXPECT_FALSE(rows.value(r, ro).isNull()) << a.toStdString();
        EXPECT_EQ(amount, a == u"RK7" ? Amount::fromText(rows.value(r, pokok).toString()) : Amount()) << a.toStdString();
        total[a] = total.value(a) + amount;
    }
    EXPECT_EQ(total.value(QStringLiteral("RK7")), Amount::fromInt(1200000));
    EXPECT_TRUE(total.contains(QStringLiteral("RK8")) && total.contains(QStringLiteral("RK9")));
}

// Each layout prints a 15-digit principal and deduction whole.
TEST_F(DisbursementReport, FifteenDigitAmountsPrintWholeInEveryLayout)
{
    // Its loan and office go with it: the suite's other tests list every loan.
    const auto gone = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'RKB'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'RKB'"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '083'"));
    });
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('083', '083', 'CABANG BESAR')"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group5, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('RKB', 'N1', '083', '01', 'Q1', 100, '2023-03-06', '2024-03-06', 123456789012345.67, 12, 12, 1)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, provisi, potongan12) VALUES "
                        "(91101, 'RKB', '100', '2023-03-06', 123456789012345.67, 123456789012345.67, 123456789012345.67)"));
    loginAs("admin", "1", "001", "001");
    // Plain, by partner, with the deductions.
    expectEveryLayoutPrintsWhole(3, [this](int layout) {
        auto f = open("083", "083");
        f->chk_filter_mediator->setChecked(layout == 1);
        f->chk_biaya_kredit->setChecked(layout == 2);
        f->bt_cetak->click();
        return std::unique_ptr<Tfr_ReportFrame>(std::move(f));
    }, answers, QStringLiteral("123,456,789,012,345.67"));
}

}  // namespace realisasi_test
