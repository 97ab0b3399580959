// Goal: "Laporan Nominatif Agunan Kredit" lists the vehicles and the land
// certificates of the running loans at the report date, the outstanding on
// a loan's first collateral row across both lists, a loan without
// collateral once in the vehicle list when its outstanding is in range, by
// office scope, user kind and filter; the PDF and the two-sheet export read
// back; every layout prints 15-digit amounts whole.
// Method: the reports' test bank with a branch 020 (cash office 021) of its
// own loans at 30 June 2024; the screen opened as the menu opens it, its
// dialogs answered as a user answers them. Worked by hand:
//   A1 020  disbursed 10,000,000, repaid 2,000,000 (10 Mar) and 1,000,000
//           on 10 Jul (after the date): vehicles V1 (slot 1), V2 (slot 2),
//           certificate S1 (slot 3, SHM): V1 8,000,000, V2 and S1 0.00
//   A2 020  certificates only: S2 (slot 1, SHGB) and S3 (names the loan,
//           AJB); 5,000,000 less 1,000,000 on 10 Jul: the certificates are
//           cut at the server's date, so S2 4,000,000; a bill of 1 Oct 2023
//           unpaid: 273 days (regulator class 4), one bill behind (internal 2)
//   A3 021  no collateral: one row, 3,000,000; its 1 May bill unpaid (class 2)
//   A4 021  no collateral, repaid in full: 0.00, shown from a range of 0
//   A5 020  V3 named by slot 1 and naming the loan: listed once, 2,000,000;
//           paid off on 1 Jul, after the date
//   A6 020  paid off on the report date: not listed
//   A7 020  collateral V5 but no transaction: in neither list
#include "core/GetFilterLapBI.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapNominatifAgunanKredit.h"
#include "tests/reports/ReportsFixture.h"

#include <QPointer>

using namespace reptest;

namespace {

class CollateralListing : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) "
            "VALUES ('020', '020', 'CABANG BOGOR', '020', 'A3', 'BOGOR'), ('021', '020', 'KAS CIBINONG', '021', 'A3', 'CIBINONG'), "
            "('031', '031', 'CABANG KOSONG', '031', 'A3', 'KOSONG')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kre_agunan (kode_kantor, agunan_id, no_rekening_agunan, kend_no_bpkb, kend_no_mesin, kend_no_polisi, "
            "kend_merk, tanah_nama_pemilik, tanah_no_shm, tanah_no_shgb, tanah_no_ajb, tanah_tgl_sertifikat) VALUES "
            "('020', 'V1', '', 'BPKB-1', 'M-1', 'F 1 AA', 'HONDA', NULL, NULL, NULL, NULL, NULL), "
            "('020', 'V2', '', '', 'M-2', 'F 2 AA', 'YAMAHA', NULL, NULL, NULL, NULL, NULL), "
            "('020', 'S1', '', NULL, NULL, NULL, NULL, 'PEMILIK SATU', 'SHM-1', 'SHGB-X', NULL, '2020-01-02'), "
            "('020', 'S2', '', NULL, NULL, NULL, NULL, 'PEMILIK DUA', '', 'SHGB-2', 'AJB-X', NULL), "
            "('020', 'S3', 'A2', NULL, NULL, NULL, NULL, 'PEMILIK TIGA', NULL, NULL, 'AJB-3', NULL), "
            "('020', 'V3', 'A5', 'BPKB-3', '', 'F 3 AA', 'SUZUKI', NULL, NULL, NULL, NULL, NULL), "
            "('020', 'V4', '', 'BPKB-4', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
            "('020', 'V5', 'A7', 'BPKB-5', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        QStringList customers;
        for (int i = 1; i <= 7; ++i)
            customers << QStringLiteral("('NA%1', 'DEBITUR AGUNAN %1', 'JL. MAWAR %1', 'CIBINONG', '3277', '1980-01-0%1')").arg(i);
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, kota_kab, tgllahir) VALUES ")
             + customers.join(u','));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
            "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, agunan_id1, agunan_id2, agunan_id3) VALUES "
            "('A1', 'NA1', '020', '01', 100, '2024-01-10', '2025-01-10', 10000000, 12, 12, 1, NULL, 'V1', 'V2', 'S1'), "
            "('A2', 'NA2', '020', '01', 100, '2023-09-01', '2024-09-01', 5000000, 6, 12, 1, '1899-12-30', 'S2', '', ''), "
            "('A3', 'NA3', '021', '01', 100, '2024-04-01', '2024-10-01', 3000000, 6, 12, 1, NULL, '', '', ''), "
            "('A4', 'NA4', '021', '01', 100, '2024-01-01', '2024-07-01', 1000000, 6, 12, 1, NULL, '', '', ''), "
            "('A5', 'NA5', '020', '01', 100, '2024-02-01', '2024-08-01', 2000000, 6, 12, 1, '2024-07-01', 'V3', '', ''), "
            "('A6', 'NA6', '020', '01', 100, '2024-02-01', '2024-08-01', 2000000, 6, 12, 1, '2024-06-30', 'V4', '', ''), "
            "('A7', 'NA7', '020', '01', 100, '2024-02-01', '2024-08-01', 2000000, 6, 12, 1, NULL, '', '', '')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
            "(88001, 'A1', '100', '2024-01-10', 0, 10000000, 0), (88002, 'A1', '300', '2024-03-10', 0, 2000000, 0), "
            "(88003, 'A1', '300', '2024-07-10', 0, 1000000, 0), "
            "(88011, 'A2', '100', '2023-09-01', 0, 5000000, 0), (88012, 'A2', '200', '2023-10-01', 1, 1000000, 50000), "
            "(88013, 'A2', '300', '2024-07-10', 1, 1000000, 0), "
            "(88021, 'A3', '100', '2024-04-01', 0, 3000000, 0), (88022, 'A3', '200', '2024-05-01', 1, 500000, 30000), "
            "(88031, 'A4', '100', '2024-01-01', 0, 1000000, 0), (88032, 'A4', '300', '2024-05-01', 0, 1000000, 0), "
            "(88041, 'A5', '100', '2024-02-01', 0, 2000000, 0), (88051, 'A6', '100', '2024-02-01', 0, 2000000, 0)"));
    }

    std::unique_ptr<Tfr_LapNominatifAgunanKredit> open(const char* office, bool consolidated)
    {
        auto f = std::make_unique<Tfr_LapNominatifAgunanKredit>();
        if (office) {
            f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(office)));
            f->cb_kantorClick();
            f->flg_konsolidasi->setChecked(consolidated);
        }
        return f;
    }
    // The dialogs of a print: the listing's, then the regulator grouping
    // (its collateral kind `kind`, "*" all).
    void answerDialogs(const ListingAnswers& a, const char* kind = "*")
    {
        scriptListingDialogs(answers, a);
        answers.nextModal([kind](QDialog& d) {
            auto& bi = static_cast<Tfr_GetFilterLapBI&>(d);
            bi.cb_jenisagunan->setCurrentIndex(bi.cb_jenisagunan->findData(QString::fromLatin1(kind)));
            bi.bt_ok->click();
            return 0;
        });
    }
    static QStringList ours(const zsheet::DataTable& t, const QStringList& columns)
    {
        QStringList out;
        for (const QString& row : rowsOf(t, columns))
            if (row.startsWith(u'A') && row.at(1).isDigit())
                out << row;
        return out;
    }
};

const QStringList kVehicleCols = {"no_rekening", "agunan_id", "baki_debet", "kolek_bi"};
const QStringList kCertificateCols = {"no_rekening", "agunan_id", "jenis_sertifikat", "no_sertifikat", "baki_debet", "kolek_bi"};

// Office scope × user kind × filters → the two lists and the title. The
// office list is every office for every user, and a user opens on his own.
TEST_F(CollateralListing, ScopesUsersAndFiltersGiveBothLists)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('cs_kas21', '91', 'CS KAS', '0', 'CS', '020', ''), ('ao_area3', '92', 'AO AREA', '0', 'AOM', '020', 'A3')"));
    struct User {
        const char* login;
        const char* id;
        const char* office;
        const char* branch;
    };
    const User admin{"admin", "1", "001", "001"}, cashOffice{"cs_kas21", "91", "021", "020"}, area{"ao_area3", "92", "020", "020"};
    ListingAnswers plain, fromZero, term12;
    fromZero.outstandingFrom = QStringLiteral("0");
    term12.term = QStringLiteral("12");
    const QStringList allVehicles{"A1|V1|8000000.00|1", "A1|V2|0.00|1", "A5|V3|2000000.00|1", "A3||3000000.00|2"};
    const QStringList allCertificates{"A1|S1|SHM|SHM-1|0.00|1", "A2|S2|SHGB|SHGB-2|4000000.00|2", "A2|S3|AJB|AJB-3|0.00|2"};
    struct Case {
        const char* name;
        User user;
        const char* office;  // nullptr: as the screen opens
        bool consolidated;
        ListingAnswers dialogs;
        int kolek, filter, rekap;
        const char* kind;
        QStringList vehicles, certificates;
        const char* title;
    };
    const Case cases[] = {
        {"branch with its cash office", admin, "020", true, plain, 0, 0, 0, "*", allVehicles, allCertificates,
         "020 - CABANG BOGOR, Konsolidasi Kas"},
        {"branch alone", admin, "020", false, plain, 0, 0, 0, "*", {"A1|V1|8000000.00|1", "A1|V2|0.00|1", "A5|V3|2000000.00|1"},
         allCertificates, "020 - CABANG BOGOR"},
        {"cash-office user on his office", cashOffice, nullptr, false, plain, 0, 0, 0, "*", {"A3||3000000.00|2"}, {},
         "021 - KAS CIBINONG"},
        {"cash-office user, outstanding from 0", cashOffice, nullptr, false, fromZero, 0, 0, 0, "*",
         {"A3||3000000.00|2", "A4||0.00|1"}, {}, "021 - KAS CIBINONG"},
        {"area user, whole bank", area, "*", false, plain, 0, 0, 0, "*", allVehicles, allCertificates, "* - Konsolidasi"},
        {"regulator class 4 only", admin, "020", true, plain, 1, 4, 0, "*", {}, {"A2|S2|SHGB|SHGB-2|4000000.00|4", "A2|S3|AJB|AJB-3|0.00|4"},
         "020 - CABANG BOGOR, Konsolidasi Kas"},
        {"by class", admin, "020", true, plain, 0, 0, 1, "*", {"A1|V1|8000000.00|1", "A1|V2|0.00|1", "A5|V3|2000000.00|1", "A3||3000000.00|2"},
         allCertificates, "020 - CABANG BOGOR, Konsolidasi Kas"},
        {"term 12", admin, "020", true, term12, 0, 0, 0, "*", {"A1|V1|8000000.00|1", "A1|V2|0.00|1"}, {"A1|S1|SHM|SHM-1|0.00|1"},
         "020 - CABANG BOGOR, Konsolidasi Kas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user.login, c.user.id, c.user.office, c.user.branch);
        auto f = open(c.office, c.consolidated);
        EXPECT_EQ(f->tgl2->date(), kReportDate);
        EXPECT_FALSE(f->tgl1->isEnabled());
        EXPECT_GE(f->cb_kantor->findData(QStringLiteral("010")), 0);  // every office, for every user
        f->cb_kolektibilitas->setCurrentIndex(c.kolek);
        f->cb_filter_kolektibilitas->setCurrentIndex(c.filter);
        f->cb_rekap->setCurrentIndex(c.rekap);
        answerDialogs(c.dialogs, c.kind);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(ours(f->MyQLapNominatifAgunanKredit(), kVehicleCols), c.vehicles);
        EXPECT_EQ(ours(f->MyQLapNominatifAgunanKredit2(), kCertificateCols), c.certificates);
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        f.reset();
        closePreviews();
    }
}

// Nothing to list: the warning, no preview. A ticked product filter with no
// product picked is refused before any dialog.
TEST_F(CollateralListing, NothingFoundAndEmptyProductFilterAreSaid)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("031", false);
    answerDialogs({});
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !"))) << answers.messageTexts().join(u'\n').toStdString();

    auto g = open("020", true);
    g->range(zreport::RangeKind::Produk)->check->click();
    const int before = int(answers.messageTexts().size());
    g->bt_cetak->click();
    EXPECT_FALSE(g->lastRun());
    EXPECT_EQ(answers.messageTexts().size(), before + 1);
}

// The shared preview's PDF, the layout print with its certificate page, and
// its export: the vehicles on the first sheet, the certificates on a second
// sheet under their own title.
TEST_F(CollateralListing, PdfAndTwoSheetExportReadBack)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("020", true);
    answerDialogs({});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NOMINATIF AGUNAN KREDIT - BPKB", "LAPORAN NOMINATIF AGUNAN KREDIT - SERTIFIKAT",
                             "Per 30 Juni 2024", "020 - CABANG BOGOR, Konsolidasi Kas", "BPKB-1", "SHGB-2", "AJB-3",
                             "8,000,000.00", "4,000,000.00", "DEBITUR AGUNAN 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    answerDialogs({});
    f->bt_cetak2->click();
    QPointer<Tfr_FormPreview> preview = f->lastPreview();
    ASSERT_TRUE(preview) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_TRUE(preview->btnExportExcel);
    const QString layoutText = pdfText(*preview);
    EXPECT_TRUE(layoutText.contains(QStringLiteral("LAPORAN NOMINATIF AGUNAN KREDIT - SERTIFIKAT"))) << layoutText.toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("agunan.xls"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    preview->btnExportExcel->click();
    const auto book = zsheet::readXlsx(file + u'x');
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(book->sheets.size(), 2);
    auto sheetHas = [](const auto& sheet, const QString& text) {
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c)
                if (sheet.cell(r, c).toString() == text)
                    return true;
        return false;
    };
    EXPECT_TRUE(sheetHas(book->sheets[0], QStringLiteral("020 - CABANG BOGOR, Konsolidasi Kas - BPKB")));
    EXPECT_TRUE(sheetHas(book->sheets[0], QStringLiteral("BPKB-1")));
    EXPECT_TRUE(sheetHas(book->sheets[1], QStringLiteral("020 - CABANG BOGOR, Konsolidasi Kas - Sertifikat")));
    EXPECT_TRUE(sheetHas(book->sheets[1], QStringLiteral("SHGB-2")));

    // Without certificates the layout print has no certificate page.
    auto g = open("021", false);
    answerDialogs({});
    g->bt_cetak2->click();
    ASSERT_TRUE(g->lastPreview());
    EXPECT_FALSE(pdfText(*g->lastPreview()).contains(QStringLiteral("SERTIFIKAT")));
}

// A 15-digit outstanding and long texts print whole in every layout (the
// report layer refuses a clipped field).
TEST_F(CollateralListing, FifteenDigitAmountsPrintWhole)
{
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('032', '032', 'CABANG BESAR')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (kode_kantor, agunan_id, kend_no_bpkb, kend_merk, kend_atas_nama, tanah_nama_pemilik, "
                        "tanah_no_shm, tanah_luas_tanah) VALUES ('032', 'VB', 'BPKB-BESAR-0001', 'MITSUBISHI FUSO FIGHTER', "
                        "'PT SANGAT PANJANG NAMANYA SEKALI', NULL, NULL, NULL), "
                        "('032', 'SB', NULL, NULL, NULL, 'PEMILIK TANAH DENGAN NAMA YANG PANJANG', 'SHM-0001', 999999999999.99)"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, agunan_id1, agunan_id2) VALUES "
                        "('B1', 'NA1', '032', '01', 100, '2024-01-10', '2025-01-10', 123456789012345.67, 12, 12, 1, 'VB', ''), "
                        "('B2', 'NA2', '032', '01', 100, '2024-01-10', '2025-01-10', 123456789012345.67, 12, 12, 1, 'SB', '')"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(88101, 'B1', '100', '2024-01-10', 0, 123456789012345.67, 0), "
                        "(88102, 'B2', '100', '2024-01-10', 0, 123456789012345.67, 0)"));
    loginAs("admin", "1", "001", "001");
    ListingAnswers big;
    big.loanTo = big.outstandingTo = QStringLiteral("900,000,000,000,000");
    for (bool layout : {false, true}) {
        SCOPED_TRACE(layout ? "layout print" : "shared preview");
        auto f = open("032", false);
        answerDialogs(big);
        (layout ? f->bt_cetak2 : f->bt_cetak)->click();
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        const QString text = pdfText(*f->lastPreview());
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("SHM-0001"))) << text.toStdString();
        f.reset();
        closePreviews();
    }
}

}  // namespace
