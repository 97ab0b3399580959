// Goal: "Laporan Realisasi Kredit SHM" lists each disbursement transaction of
// the period (never product "50") with its principal, and its fees and
// deductions only on the row dated on the loan's disbursement date; the
// legal address and the collateral text; office scope by branch, office,
// area and opening date; the receipt and partner filters; the layout the
// ticks pick; the deduction captions from the settings or the checklist
// groups; 45 columns exported; 15-digit amounts printed whole.
// Method: the reports' test bank with branch 060 (cash office 061), 062
// opened on 15 July 2024 (after the period) in area A7, June 2024. Worked
// by hand:
//   D1 060 P1 (MB) disbursed 3 Jun: 5,000,000 with provision 50,000, stamp
//          6,000, deductions 1 (10,000) and 12 (7,000); a second
//          disbursement on 20 Jun: 1,000,000, its own fees not shown
//   D2 061 partner "000": 2,000,000 on 10 Jun, receipt KW'3
//   D3 060 product 50: never listed
//   D4 062 15 Jun, office opened after the period: left out of the whole
//          bank, listed for a user of its area
//   D5 060 31 May: before the period
//   D6 060 P2 (MM) 3,000,000 on 25 Jun
#include "core/ParamTable.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapRealisasiKreditSHM.h"
#include "reports/loan/rules/DisbursementRules.h"
#include "tests/reports/ReportsFixture.h"

#include <QPointer>
#include <QScopeGuard>

using namespace reptest;
using namespace zreport::loan;

namespace {

// ---- the once-per-print rules ------------------------------------------

TEST(DisbursementRules, CaptionSourceLayoutAndPartnerCondition)
{
    // The date the checklist start is compared with in every case below.
    const QDate business(2024, 6, 30);
    // One caption choice: `start` is the checklist's first day, or nullopt when none is set, and
    // `groups` tells whether the captions come from the checklist groups instead of the settings.
    struct Source {
        const char* name;
        std::optional<QDate> start;
        const char* checklistSwitch;
        bool groups;
    };
    // Both conditions must hold for the groups: the switch is "YA", and the start date is either
    // missing or not after the business date. The boundary counts as started, so 30 June against
    // 30 June gives the groups while 1 July gives the settings.
    const Source sources[] = {
        {"no checklist date, switch on", std::nullopt, "YA", true},
        {"no checklist date, switch off", std::nullopt, "TIDAK", false},
        {"checklist starts after the business date", QDate(2024, 7, 1), "YA", false},
        {"checklist started on the business date", business, "YA", true},
        {"checklist started, switch off", QDate(2024, 6, 1), "TIDAK", false},
    };
    for (const Source& s : sources)
        EXPECT_EQ(captionsFromChecklist(s.start, business, QString::fromLatin1(s.checklistSwitch)), s.groups) << s.name;
    // A group code is the integration code followed by the deduction number padded to two digits,
    // so 1 becomes "01" and "I1" gives "I101". Without the padding, 1 would look for "I11" and
    // miss its group.
    EXPECT_EQ(checklistGroupCode(QStringLiteral("I1"), 1), QStringLiteral("I101"));
    EXPECT_EQ(checklistGroupCode(QStringLiteral("I1"), 12), QStringLiteral("I112"));
    // The low numbers have captions of their own, and 6 shows the fallback built from the number
    // itself.
    EXPECT_EQ(numberedCaptionDefault(1), QStringLiteral("Ass Motor"));
    EXPECT_EQ(numberedCaptionDefault(5), QStringLiteral("Ass Jiwa"));
    EXPECT_EQ(numberedCaptionDefault(6), QStringLiteral("Potongan 6"));

    // The first argument is the deduction tick and the second the partner tick. With both on the
    // deductions win, so the order in which the rule tests them matters.
    EXPECT_EQ(disbursementLayout(true, true), DisbursementLayout::Deduction);
    EXPECT_EQ(disbursementLayout(false, true), DisbursementLayout::Partner);
    EXPECT_EQ(disbursementLayout(false, false), DisbursementLayout::Plain);

    // A plain SQL quoter, so the rule can be tested without a connection. It doubles inner quotes:
    // P'1 becomes 'P''1'.
    const zreport::Quote quote = [](const QString& v) { return u'\'' + QString(v).replace(u'\'', QStringLiteral("''")) + u'\''; };
    struct Partner {
        const char* name;
        bool on;
        int kind;
        const char* text;
        const char* condition;
        const char* words;
    };
    // "Every partner" must exclude both the empty code and "000", the code of loans without a
    // partner. A kind with no partner chosen yields neither condition nor words, so the print is
    // then not narrowed at all. In the last case the code is what stands before " - " in the text:
    // "P'1 - MITRA" gives P'1, quoted in the condition but shown as typed in the description.
    const Partner partners[] = {
        {"off", false, 0, "", "", ""},
        {"every partner", true, 0, "", " and ((IFNULL(kr.kode_group5,'')<>'') and (IFNULL(kr.kode_group5,'')<>'000')) ", ", Semua Mitra"},
        {"a kind without a partner", true, 2, "", "", ""},
        {"a partner of a kind", true, 1, "P'1 - MITRA", " and kg5.jenis_mitra='MB' and kr.kode_group5='P''1'", ", Mitra Bisnis :P'1 - MITRA"},
    };
    for (const Partner& p : partners) {
        // The table prefixes are passed in, so the expected conditions carry kg5. for the
        // partner's kind and kr. for the loan's partner code.
        const zreport::Fragment f = partnerCondition(p.on, p.kind, QString::fromLatin1(p.text), QStringLiteral("kg5."), QStringLiteral("kr."), quote);
        EXPECT_EQ(f.condition, QString::fromLatin1(p.condition)) << p.name;
        EXPECT_EQ(f.description, QString::fromLatin1(p.words)) << p.name;
    }
}

// ---- the report ---------------------------------------------------------

class LandTitleDisbursement : public ReportsDb {
protected:
    // Runs once for the suite, after the base class has set up its own data, so the rows added
    // here are shared by all the tests below. A test that adds a loan or changes a setting has to
    // undo it where another test's expected rows or captions would shift.
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // 061 hangs under 060 through kode_cabang, which is what lets a print of branch 060 take
        // in D2. 060 has no opening date and must still be listed; 062 opens after 30 June, so its
        // loan drops out of the bank-wide print.
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja, tgl_mulai) "
            "VALUES ('060', '060', 'CABANG CIREBON', '060', 'A6', 'CIREBON', NULL), "
            "('061', '060', 'KAS KUNINGAN', '061', 'A6', 'KUNINGAN', '2020-01-01'), "
            "('062', '062', 'CABANG BARU', '062', 'A7', 'BARU', '2024-07-15')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES ('50', 'PRODUK LIMAPULUH')"));
        // "000" has a row of its own with a blank kind, so its exclusion under "every partner" has
        // to come from the code and not from a failed lookup.
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra) VALUES "
                            "('P1', 'MITRA SATU', 'MB'), ('P2', 'MITRA DUA', 'MM'), ('000', 'TANPA MITRA', '')"));
        // One regency and one city, because the printed address spells the prefixes out
        // differently: "Kab." as Kabupaten and "Kota" as Kotamadya.
        exec(QStringLiteral("REPLACE INTO $DB.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES ('3204', 'Kab. Bandung'), "
                            "('3273', 'Kota Bandung')"));
        // alamat_legal selects the address printed. ND1 has 'KTP' and takes the ktp_ columns of
        // nasabah_alamat; ND2 has it blank and takes the address in this table. ND1's address here
        // differs in each part from the KTP one, so a mix of the two would show.
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos, kota_kab, alamat_legal) "
                            "VALUES ('ND1', 'DEBITUR SATU', 'JL NASABAH 1', 'DESA N', 'KEC N', '40000', '3273', 'KTP'), "
                            "('ND2', 'DEBITUR DUA', 'JL NASABAH 2', 'DESA D', 'KEC D', '40222', '3273', '')"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_desa, ktp_kecamatan, ktp_kodepos, "
                            "ktp_kota_kab) VALUES ('ND1', 'JL KTP 1', '01', '02', 'DESA K', 'KEC K', '40111', '3204')"));
        // D1 points at this row through agunan_id1. The other loans leave that blank, and their
        // collateral text must come out empty without the loan being lost from the list.
        exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (kode_kantor, agunan_id, deskripsi_ringkas) VALUES ('060', 'AGD1', 'BPKB YAMAHA')"));
        // D1's loan amount, 6,000,000, is the sum of its two disbursements, so a report that
        // printed the loan amount instead of the transaction's principal would show up on both of
        // its rows.
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, kode_group5, type_kredit, "
            "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, agunan_id1) VALUES "
            "('D1', 'ND1', '060', '01', 'M1', 'P1', 100, '2024-06-03', '2025-06-03', 6000000, 12, 12, 1, 'AGD1'), "
            "('D2', 'ND2', '061', '01', 'M2', '000', 100, '2024-06-10', '2025-06-10', 2000000, 12, 12, 1, ''), "
            "('D3', 'ND2', '060', '50', 'M1', '', 100, '2024-06-11', '2025-06-11', 900000, 12, 12, 1, ''), "
            "('D4', 'ND2', '062', '01', 'M1', '', 100, '2024-06-15', '2025-06-15', 800000, 12, 12, 1, ''), "
            "('D5', 'ND2', '060', '01', 'M1', '', 100, '2024-05-31', '2025-05-31', 700000, 12, 12, 1, ''), "
            "('D6', 'ND2', '060', '01', 'M2', 'P2', 100, '2024-06-25', '2025-06-25', 3000000, 12, 12, 1, '')"));
        // Codes 100 and 101 are both listed as disbursements. The 99s on 90002 are there to be
        // suppressed: it is dated 20 June while D1's disbursement date is 3 June. 90052 lies
        // inside the period but has code 300, a payment, and must not be listed.
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, provisi, materai, potongan1, potongan12, "
            "kuitansi) VALUES "
            "(90001, 'D1', '100', '2024-06-03', 5000000, 50000, 6000, 10000, 7000, 'KW-1'), "
            "(90002, 'D1', '101', '2024-06-20', 1000000, 99, 99, 99, 99, 'KW-2'), "
            "(90011, 'D2', '100', '2024-06-10', 2000000, 0, 0, 0, 0, 'KW''3'), "
            "(90021, 'D3', '100', '2024-06-11', 900000, 0, 0, 0, 0, 'KW-4'), "
            "(90031, 'D4', '100', '2024-06-15', 800000, 0, 0, 0, 0, 'KW-5'), "
            "(90041, 'D5', '100', '2024-05-31', 700000, 0, 0, 0, 0, 'KW-6'), "
            "(90051, 'D6', '100', '2024-06-25', 3000000, 0, 0, 0, 0, 'KW-7'), "
            "(90052, 'D6', '300', '2024-06-28', 100000, 0, 0, 0, 0, 'KW-8')"));
    }
    // Opens the screen for June 2024 and hands it to the caller. A null branch leaves the office
    // choice as the screen set it up for the logged-in user, which is how the branch user's case
    // is tested.
    std::unique_ptr<Tfr_LapRealisasiKreditSHM> open(const char* branch, const char* office)
    {
        auto f = std::make_unique<Tfr_LapRealisasiKreditSHM>();
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(kReportDate);
        if (branch)
            EXPECT_TRUE(chooseBranchOffice(*f, branch, office));
        return f;
    }
    // Queues the row for the search dialog, so it has to be called before the click that opens the
    // dialog.
    void pickPartner(const char* code) { pickSearchRow(answers, QString::fromLatin1(code)); }
};

// The order of these columns is the order of the values in the row strings below; a column added
// here needs a value in each of them.
const QStringList kShown = {"kretrans_id", "realisasi_pokok", "realisasi_provisi", "realisasi_materai", "realisasi_potongan1",
                            "realisasi_potongan12", "jaminan"};
const QString kD1a = QStringLiteral("90001|5000000.00|50000.00|6000.00|10000.00|7000.00|BPKB YAMAHA");
// Same loan as above, but the four 99s of the transaction read 0.00, while the principal and the
// collateral text are still given.
const QString kD1b = QStringLiteral("90002|1000000.00|0.00|0.00|0.00|0.00|BPKB YAMAHA");
const QString kD2 = QStringLiteral("90011|2000000.00|0.00|0.00|0.00|0.00|");
const QString kD6 = QStringLiteral("90051|3000000.00|0.00|0.00|0.00|0.00|");

// Each case logs in, opens a new screen, sets the filters and prints, then compares the rows, the
// layout and the title.
TEST_F(LandTitleDisbursement, ScopesFiltersAndPartners)
{
    // The first user is tied to area A7, the second to office 060 with no area, giving the two
    // narrower scopes to set against admin's.
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('ao_a7', '96', 'AO AREA TUJUH', '0', 'AOM', '062', 'A7'), ('cs_cirebon', '97', 'CS CIREBON', '0', 'CS', '060', '')"));
    // One print and what it must give. A null title is not compared, and an empty layout goes with
    // a case that opens no preview.
    struct Case {
        const char* name;
        const char* user;
        const char* id;
        const char* office;  // the login office
        // Null keeps the screen's own choice; "*" is the whole bank.
        const char* branch;
        // The office within the branch, "*" for all of them; null when the whole bank is chosen.
        const char* area;
        const char* receipt;
        bool partner;
        // The index in the kind box, which counts only with the partner tick on.
        int kind;
        const char* pick;  // the partner picked, "" none
        // In printed order, not just as a set.
        QStringList rows;
        const char* title;
        const char* layout;
    };
    // The whole bank leaves out D3 by product, D4 by opening date and D5 by period. The plain
    // layout runs by date: 3, 10, 20 and 25 June. The partner layout groups by partner code first,
    // so under "a kind, no partner picked" D2 with "000" moves ahead of P1 and P2. The branch user
    // gets 060 alone, without D2 of cash office 061, whereas admin on branch 060 with "*" gets
    // both offices.
    const Case cases[] = {
        {"whole bank", "admin", "1", "001", "*", nullptr, "", false, 0, "", {kD1a, kD2, kD1b, kD6}, "* - Konsolidasi",
         "LapRealisasiKredit.zrpt"},
        {"a branch", "admin", "1", "001", "060", "*", "", false, 0, "", {kD1a, kD2, kD1b, kD6}, "060 - CABANG CIREBON, Konsolidasi Area Kerja",
         "LapRealisasiKredit.zrpt"},
        {"one office of a branch", "admin", "1", "001", "060", "061", "", false, 0, "", {kD2}, nullptr, "LapRealisasiKredit.zrpt"},
        {"a receipt with a quote", "admin", "1", "001", "*", nullptr, "KW'3", false, 0, "", {kD2}, "* - Konsolidasi, No.Bukti :KW'3",
         "LapRealisasiKredit.zrpt"},
        {"every partner", "admin", "1", "001", "*", nullptr, "", true, 0, "", {kD1a, kD1b, kD6}, "* - Konsolidasi, Semua Mitra",
         "LapRealisasiKreditMediator.zrpt"},
        {"a business partner picked", "admin", "1", "001", "*", nullptr, "", true, 1, "P1", {kD1a, kD1b},
         "* - Konsolidasi, Mitra Bisnis :P1 - MITRA SATU", "LapRealisasiKreditMediator.zrpt"},
        {"a kind, no partner picked", "admin", "1", "001", "*", nullptr, "", true, 2, "", {kD2, kD1a, kD1b, kD6}, "* - Konsolidasi",
         "LapRealisasiKreditMediator.zrpt"},
        // The opening date does not narrow the offices of a user's area.
        {"area user on the whole bank", "ao_a7", "96", "062", "*", nullptr, "", false, 0, "",
         {QStringLiteral("90031|800000.00|0.00|0.00|0.00|0.00|")}, "* - Konsolidasi, Area : A7", "LapRealisasiKredit.zrpt"},
        {"no row", "admin", "1", "001", "062", "*", "KW-404", false, 0, "", {}, nullptr, ""},
        {"branch user on his branch", "cs_cirebon", "97", "060", nullptr, nullptr, "", false, 0, "", {kD1a, kD1b, kD6}, nullptr,
         "LapRealisasiKredit.zrpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user, c.id, c.office, c.office);
        auto f = open(c.branch, c.area);
        f->no_bukti->setText(QString::fromLatin1(c.receipt));
        f->chk_filter_mediator->setChecked(c.partner);
        f->cb_jenis_mitra->setCurrentIndex(c.kind);
        // Tests the first character, so "" skips the search; the field must not be null.
        if (*c.pick) {
            pickPartner(c.pick);
            f->bt_group5->click();
            // The code and name in one text, the form partnerCondition splits. It is fixed to P1,
            // so a case picking another partner needs its own expected text.
            EXPECT_EQ(f->nm_group5->text(), QStringLiteral("P1 - MITRA SATU"));
        }
        // Drops what the partner search left behind, so that the check after printing sees only
        // the answers and messages of the print.
        answers.clear();
        f->bt_cetak->click();
        expectPrinted(*f, answers, kShown, c.rows);
        // Without rows there is no preview and so no run to look at.
        if (f->lastPreview()) {
            EXPECT_EQ(f->lastRun()->templateFile, QString::fromLatin1(c.layout));
            if (c.title)
                EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromUtf8(c.title));
        }
        // The screen and its previews go before the next login, so no case finds the windows of
        // the one before.
        f.reset();
        closePreviews();
    }
}

// The legal address, the 45 columns read back from the layout print's
// export, the deduction layout winning over the partner one.
TEST_F(LandTitleDisbursement, AddressColumnsAndDeductionLayout)
{
    loginAs("admin", "1", "001", "001");
    // Office 060 alone, which leaves out D2 and gives three rows: D1 twice and D6.
    auto f = open("060", "060");
    // Both ticks are set on purpose, to see the deduction layout win on the screen as it does in
    // the bare rule.
    f->chk_biaya_kredit->setChecked(true);
    f->chk_filter_mediator->setChecked(true);
    f->bt_cetak2->click();
    // A QPointer turns null if the preview is destroyed, so the later uses cannot reach a dead
    // window unnoticed.
    QPointer<Tfr_FormPreview> preview = f->lastPreview();
    ASSERT_TRUE(preview) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("LapRealisasiKreditPotongan.zrpt"));
    const zsheet::DataTable rows = f->MyQLapRealisasiKredit();
    ASSERT_EQ(rows.columnCount(), 45);
    // D1 shows ND1's KTP address with RT and RW and regency 3204. D6 shows ND2's own address,
    // where the RT and RW parts are left out altogether and 3273 gives the city.
    EXPECT_EQ(rowsOf(rows, {"no_rekening", "alamat"}),
              (QStringList{"D1|JL KTP 1 RT.01 RW.02, KEL.DESA K, KEC.KEC K, 40111, Kabupaten Bandung",
                           "D1|JL KTP 1 RT.01 RW.02, KEL.DESA K, KEC.KEC K, 40111, Kabupaten Bandung",
                           "D6|JL NASABAH 2, KEL.DESA D, KEC.KEC D, 40222, Kotamadya Bandung"}));
    EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    ASSERT_TRUE(preview->btnExportExcel);
    QTemporaryDir dir;
    // The name is given with the old ending; the workbook is read back below from the same name
    // with an x added, realisasi.xlsx.
    const QString file = dir.filePath(QStringLiteral("realisasi.xls"));
    // The answers are queued before the click because the export asks its question and its file
    // name while the click is being handled.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    preview->btnExportExcel->click();
    const auto book = zsheet::readXlsx(file + u'x');
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList headings = exportHeadings(*book);
    EXPECT_EQ(headings.size(), 45);
    EXPECT_EQ(headings.value(44), QStringLiteral("jaminan"));
}

// The numbered captions: from the checklist groups of the lowest
// integration code, or from the settings before the checklist starts or
// with the switch off.
TEST_F(LandTitleDisbursement, DeductionCaptionsFromSettingsOrChecklist)
{
    // Two codes, so that the choice of the lowest is tested: with I1 taken, the group I201 must
    // not appear in any caption.
    exec(QStringLiteral("REPLACE INTO $DB.kre_integrasi (kode_integrasi, deskripsi_integrasi) VALUES ('I1', 'SATU'), ('I2', 'DUA')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_ndk_group (kode_group_ndk, keterangan_group) VALUES ('I101', 'GRP SATU'), "
                        "('I112', 'GRP DUABELAS'), ('I201', 'GRP LAIN')"));
    // Only number 1 gets a setting. Under the settings, 2 and 12 therefore show the built-in
    // defaults, "Ass Mobil" and "Potongan 12".
    SetParam(QStringLiteral("NAMA_KRE_POT_1"), QStringLiteral("ASURANSI X"));
    struct Case {
        const char* name;
        const char* checklistStart;  // nullptr: no sistem row
        const char* checklistSwitch;
        const char* first, *second, *twelfth;
    };
    // With the groups as the source, number 2 has no group I102 and stays empty: it does not fall
    // back to the setting or the default.
    const Case cases[] = {
        {"no checklist date", nullptr, "YA", "GRP SATU", "", "GRP DUABELAS"},
        {"checklist after the business date", "2024-07-01", "YA", "ASURANSI X", "Ass Mobil", "Potongan 12"},
        {"checklist started, switch off", "2024-06-01", "TIDAK", "ASURANSI X", "Ass Mobil", "Potongan 12"},
        {"checklist started on the business date", "2024-06-30", "YA", "GRP SATU", "", "GRP DUABELAS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the date of the previous case; the case without a date depends on there being no
        // row.
        exec(QStringLiteral("DELETE FROM $DB.sistem WHERE jenis = 'TGL_NDK'"));
        if (c.checklistStart)
            exec(QStringLiteral("INSERT INTO $DB.sistem (jenis, tanggal) VALUES ('TGL_NDK', '%1')").arg(QString::fromLatin1(c.checklistStart)));
        SetParam(QStringLiteral("SETTING_NDK_AKTIF"), QString::fromLatin1(c.checklistSwitch));
        const QHash<QString, QString> captions = DeductionCaptions();
        EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_1")), QString::fromLatin1(c.first));
        EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_2")), QString::fromLatin1(c.second));
        EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_12")), QString::fromLatin1(c.twelfth));
        // The provision caption is the same in all four cases, whichever source the numbered ones
        // use.
        EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_PROVISI")), QStringLiteral("Provisi"));
    }
    // Leaves no start date behind for the tests that follow.
    exec(QStringLiteral("DELETE FROM $DB.sistem WHERE jenis = 'TGL_NDK'"));
}

// With no integration code at all the checklist groups are the bare
// numbers "01" to "12", not a blank row of captions.
TEST_F(LandTitleDisbursement, DeductionCaptionsWithoutIntegrationCode)
{
    // A code left in the table would be put before the numbers, and "I1" would look for I101
    // instead of "01".
    exec(QStringLiteral("DELETE FROM $DB.kre_integrasi"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_ndk_group (kode_group_ndk, keterangan_group) VALUES ('01', 'GRP NOL SATU'), "
                        "('12', 'GRP NOL DUABELAS')"));
    // No start date and the switch on is the combination that selects the groups.
    exec(QStringLiteral("DELETE FROM $DB.sistem WHERE jenis = 'TGL_NDK'"));
    SetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("YA"));
    const QHash<QString, QString> captions = DeductionCaptions();
    EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_1")), QStringLiteral("GRP NOL SATU"));
    // There is no group "02". An empty and a null QString compare equal, so either passes.
    EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_2")), QString());
    EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_12")), QStringLiteral("GRP NOL DUABELAS"));
    exec(QStringLiteral("DELETE FROM $DB.kre_ndk_group WHERE kode_group_ndk IN ('01', '12')"));
}

// Each layout prints a 15-digit principal and deduction whole.
TEST_F(LandTitleDisbursement, FifteenDigitAmountsPrintWholeInEveryLayout)
{
    // Its loan and office go with it: the suite's other tests list every loan.
    const auto gone = qScopeGuard([] {
        // Runs when the test is left, also after a failed assertion that returns early.
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'DB1'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'DB1'"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '063'"));
    });
    // An office of its own, so that choosing 063 prints this one loan, and with no opening date to
    // hide it.
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('063', '063', 'CABANG BESAR')"));
    // Partner P1 lets the loan through the partner filter, and the disbursement date equals the
    // transaction's, without which the provision and deduction would print as zero.
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group5, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('DB1', 'ND1', '063', '01', 'P1', 100, '2024-06-05', '2025-06-05', 123456789012345.67, 12, 12, 1)"));
    // The same amount stands in the principal, the provision and deduction 12, so one expected
    // text serves for each of them.
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, provisi, potongan12) VALUES "
                        "(90101, 'DB1', '100', '2024-06-05', 123456789012345.67, 123456789012345.67, 123456789012345.67)"));
    loginAs("admin", "1", "001", "001");
    // Plain, by partner, with the deductions.
    expectEveryLayoutPrintsWhole(3, [this](int layout) {
        // Layout 0 leaves both ticks off, 1 sets the partner tick and 2 the deduction tick. A new
        // screen each time keeps one layout's ticks from reaching the next.
        auto f = open("063", "063");
        f->chk_filter_mediator->setChecked(layout == 1);
        f->chk_biaya_kredit->setChecked(layout == 2);
        f->bt_cetak->click();
        // Passes ownership on as the base class pointer the helper works with.
        return std::unique_ptr<Tfr_ReportFrame>(std::move(f));
    }, answers, QStringLiteral("123,456,789,012,345.67"));
}

}  // namespace
