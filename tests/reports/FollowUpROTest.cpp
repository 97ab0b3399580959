// Goal: "Laporan Nasabah Kredit FollowUp RO" lists the running loans an
// officer should call for a repeat order: each term criterion alone, both,
// neither; a loan without months left never; a credit line whatever its
// outstanding; the penalty-day limit and the class filter; each loan's own
// penalty days as get_total_denda counts them, two late loans in one print;
// a type-300 loan's record with its interest-only instalment halved to
// even; the office scope for each kind of user. The telemarketing export
// sends the printed list as call targets: the phone rule as the bank's
// table gives it, a customer whose name has an apostrophe, no duplicate of
// a called target, and a failing insert leaving the call list as it was.
// Method: a branch of its own (020 with its cash office 021) with loans
// worked out by hand at 30 June 2024 beside the reports' test bank, the
// screen opened as the menu opens it, its dialogs answered by script; the
// export run against the stub call list the scripts make (and, for the
// failure, a call list of the test's own with a check that refuses a name).
#include "core/GetFilterLapBI.h"
#include "core/ParamTable.h"
#include "reports/loan/LapKreditFollowUpRO.h"
#include "reports/loan/rules/FollowUpRules.h"
#include "tests/reports/ReportsFixture.h"

#include <cmath>
#include <random>

using namespace reptest;
using namespace zreport::loan;

namespace {

// The loans of branch 020 at 30 June 2024 (bills of 100,000 + 10,000 on the
// 10th unless said; "next" is get_next_angsuran, "left" get_sisa_bulan):
//   FU01 020 M1  6 bills Feb-Jul, Feb-Jun paid on time: left 1, next 6,
//                outstanding 100,000, no penalty days, class 1
//   FU02 020 M2  12 bills from Feb; Feb paid on time, Mar paid on 25 Mar,
//                Apr-Jun unpaid: left 7, next 3, outstanding 1,000,000,
//                arrears 300,000 + 30,000; penalty days 15 + 81 + 51 + 20 =
//                167, at most 81; oldest unpaid 10 Apr: 81 days, class 2
//   FU03 020 M1  12 bills Sep 2023-Aug 2024, Sep-May on time, Jun's paid on
//                14 Jun: left 2, next 11, outstanding 200,000, penalty days
//                4, at most 4, class 1
//   FU04 020 M2  3 bills Feb-Apr, two paid: left 0 (never listed)
//   FU05 020 M1  credit line (type 500) drawn and repaid, no bill: left 12,
//                next 1, outstanding 0
//   FU06 021 M1  as FU01, customer O'NEIL with a mobile number
//   FU07 020 M2  type 300 of 2,000,050 at 12 %, extended on 15 Apr;
//                interest-only bills of 20,000 on the 15th, Feb-Apr paid,
//                May and Jun unpaid: left 12 - 5 = 7, next 4, penalty days
//                46 + 15 = 61, at most 46; its record: period 15 Apr 2024
//                to 15 Apr 2025, one extension, interest arrears 40,000,
//                instalment 12 % x 2,000,050 / 12 = 20,000.5 -> 20,000
void loadFollowUpLoans()
{
    exec(QStringLiteral(
        "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) VALUES "
        "('020', '020', 'CABANG CIANJUR', '020', 'A3', 'CIANJUR KOTA'), ('021', '020', 'KAS CIPANAS', '021', 'A3', 'CIPANAS')"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos, telpon, hp, alamat_legal, tgllahir) VALUES "
        "('NF1', 'NASABAH SATU', 'JL. MAWAR 1', 'SUKASARI', 'CIANJUR', '43211', '0812-1111-0001', '', '', '1980-01-01'), "
        "('NF2', 'NASABAH DUA', 'JL. MAWAR 2', 'SUKASARI', 'CIANJUR', '43211', '(0263) 555-222', '0813 2222 0002', '', NULL), "
        "('NF3', 'NASABAH TIGA', 'JL. MAWAR 3', 'SUKASARI', 'CIANJUR', '43211', '', '0263-333-003', '', '1980-01-03'), "
        "('NF4', 'NASABAH EMPAT', 'JL. MAWAR 4', 'SUKASARI', 'CIANJUR', '43211', '', '', '', '1980-01-04'), "
        "('NF5', 'NASABAH LIMA', 'JL. MAWAR 5', 'SUKASARI', 'CIANJUR', '43211', '', '', '', '1980-01-05'), "
        "('NF6', 'SITI O''NEIL', 'JL. MAWAR 6', 'SUKASARI', 'CIANJUR', '43211', '+62 812-6666-0006', '', 'KTP', '1980-01-06'), "
        "('NF7', 'NASABAH TUJUH', 'JL. MAWAR 7', 'SUKASARI', 'CIANJUR', '43211', '', '', '', '1980-01-07')"));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw) VALUES "
                        "('NF6', 'JL. KTP 6', '001', '002')"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, agunan_id1, nilai_taksasi_agunan) VALUES "
        "('FU01', 'NF1', '020', '01', 'M1', 100, '2024-01-10', '2024-07-10', 600000, 6, 12, 1, NULL, '', 0), "
        "('FU02', 'NF2', '020', '01', 'M2', 100, '2024-01-10', '2025-01-10', 1200000, 12, 12, 1, NULL, '', 0), "
        "('FU03', 'NF3', '020', '01', 'M1', 100, '2023-08-10', '2024-08-10', 1200000, 12, 12, 1, NULL, '', 0), "
        "('FU04', 'NF4', '020', '01', 'M2', 100, '2024-01-05', '2024-04-05', 300000, 3, 12, 1, NULL, '', 0), "
        "('FU05', 'NF5', '020', '01', 'M1', 500, '2024-01-15', '2025-01-15', 500000, 12, 12, 1, NULL, '', 0), "
        "('FU06', 'NF6', '021', '01', 'M1', 100, '2024-01-10', '2024-07-10', 600000, 6, 12, 1, NULL, '', 0), "
        "('FU07', 'NF7', '020', '01', 'M2', 300, '2024-01-15', '2024-04-15', 2000050, 12, 12, 1, NULL, '', 0)"));
    QStringList t;
    int id = 70000;
    auto add = [&](const char* rek, const char* code, const QDate& day, int ke, const char* pokok, const char* bunga) {
        t << QStringLiteral("(%1, '%2', '%3', '%4', %5, %6, %7)")
                 .arg(++id).arg(QString::fromLatin1(rek), QString::fromLatin1(code), day.toString(Qt::ISODate))
                 .arg(ke).arg(QString::fromLatin1(pokok), QString::fromLatin1(bunga));
    };
    // Monthly bills of 100,000 + 10,000 from `first`, and payments of the
    // first `paid` of them on their due dates.
    auto schedule = [&](const char* rek, const QDate& first, int bills, int paid) {
        for (int k = 1; k <= bills; ++k) {
            add(rek, "200", first.addMonths(k - 1), k, "100000", "10000");
            if (k <= paid)
                add(rek, "300", first.addMonths(k - 1), k, "100000", "10000");
        }
    };
    add("FU01", "100", QDate(2024, 1, 10), 0, "600000", "0");
    schedule("FU01", QDate(2024, 2, 10), 6, 5);
    add("FU02", "100", QDate(2024, 1, 10), 0, "1200000", "0");
    schedule("FU02", QDate(2024, 2, 10), 12, 1);
    add("FU02", "300", QDate(2024, 3, 25), 2, "100000", "10000");
    add("FU03", "100", QDate(2023, 8, 10), 0, "1200000", "0");
    schedule("FU03", QDate(2023, 9, 10), 12, 9);
    add("FU03", "300", QDate(2024, 6, 14), 10, "100000", "10000");
    add("FU04", "100", QDate(2024, 1, 5), 0, "300000", "0");
    schedule("FU04", QDate(2024, 2, 5), 3, 2);
    add("FU05", "100", QDate(2024, 1, 15), 0, "500000", "0");
    add("FU05", "300", QDate(2024, 2, 15), 0, "500000", "0");
    add("FU06", "100", QDate(2024, 1, 10), 0, "600000", "0");
    schedule("FU06", QDate(2024, 2, 10), 6, 5);
    add("FU07", "100", QDate(2024, 1, 15), 0, "2000050", "0");
    add("FU07", "101", QDate(2024, 4, 15), 0, "0", "0");
    for (int k = 1; k <= 5; ++k) {
        add("FU07", "200", QDate(2024, 1, 15).addMonths(k), k, "0", "20000");
        if (k <= 3)
            add("FU07", "300", QDate(2024, 1, 15).addMonths(k), k, "0", "20000");
    }
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES ")
         + t.join(u','));
}

// What a print asks besides the listing's dialogs.
struct Criteria {
    int minInstalment = 0;
    int maxTenor = 0;
    int maxPenaltyDays = 30;
    int quality = 0;  // cb_filter_kolektibilitas's item
};

class FollowUpRO : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadFollowUpLoans();
    }
    // The screen as the menu opens it for the logged-in user, on the
    // report date, the office (and work area: nullptr for the whole branch)
    // set as the pickers set them.
    std::unique_ptr<Tfr_LapKreditFollowUpRO> open(const char* office = nullptr, const char* area = nullptr)
    {
        auto f = std::make_unique<Tfr_LapKreditFollowUpRO>();
        f->tgl2->setDate(kReportDate);
        if (office) {
            f->kodecabang->setText(QString::fromLatin1(office));
            f->RefreshKodeCabang();
            f->kodearea->setText(area ? QString::fromLatin1(area) : QStringLiteral("*"));
            f->RefreshKodeArea();
        }
        return f;
    }
    void print(Tfr_LapKreditFollowUpRO& f, const Criteria& c, const ListingAnswers& a = {})
    {
        f.jml_angsuran_ke->setValue(c.minInstalment);
        f.jml_sisa_tenor->setValue(c.maxTenor);
        f.jml_max_hari_denda->setValue(c.maxPenaltyDays);
        f.cb_filter_kolektibilitas->setCurrentIndex(c.quality);
        answers.clear();
        scriptListingDialogs(answers, a);
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetFilterLapBI&>(d).bt_ok->click();
            return 0;
        });
        f.bt_cetak->click();
    }
    static QStringList accounts(const zsheet::DataTable& t) { return rowsOf(t, {QStringLiteral("no_rekening")}); }
    static QString cell(const zsheet::DataTable& t, const char* account, const char* column)
    {
        const int a = t.columnIndex(QStringLiteral("no_rekening"));
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.text(r, a) == QString::fromLatin1(account))
                return t.text(r, t.columnIndex(QString::fromLatin1(column)));
        return QStringLiteral("<none>");
    }
};

}  // namespace

// The two criteria as a table, with the penalty-day limit and the class
// filter, on the branch with its cash office.
TEST_F(FollowUpRO, CriteriaLimitAndClassFilter)
{
    loginAs("admin", "1", "001", "001");
    struct Case {
        const char* name;
        Criteria criteria;
        QStringList rows;  // empty: "Maaf, Tidak ada data !"
    };
    const Case cases[] = {
        {"both inputs 0", {0, 0}, {}},
        // Next instalment at least 6 with a month left.
        {"only A", {6, 0}, {"FU01", "FU03", "FU06"}},
        // At most one month left (FU03 has two).
        {"only B", {0, 1}, {"FU01", "FU06"}},
        // Either: FU02 reaches 3 though 7 months are left, but its 81 days
        // are beyond the limit of 30.
        {"A or B, limit 30", {3, 1}, {"FU01", "FU03", "FU06"}},
        {"A or B, no limit", {3, 1, 0}, {"FU01", "FU03", "FU06", "FU02", "FU07"}},
        {"limit at the largest days", {3, 1, 81}, {"FU01", "FU03", "FU06", "FU02", "FU07"}},
        {"limit one below", {3, 1, 80}, {"FU01", "FU03", "FU06", "FU07"}},
        // Every loan with a month left; FU04 has none; the credit line with
        // nothing outstanding comes in by its type.
        {"next from 1", {1, 0, 0}, {"FU01", "FU03", "FU05", "FU06", "FU02", "FU07"}},
        // A class filter orders by marketing officer, class and next
        // instalment first (FU07 is two bills behind: class 2 as well).
        {"class 1", {1, 0, 0, 1}, {"FU05", "FU01", "FU06", "FU03"}},
        {"class 2", {1, 0, 0, 2}, {"FU02", "FU07"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = open("020");
        print(*f, c.criteria);
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f->lastRun());
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Tidak ada data !")});
            EXPECT_FALSE(f->bt_vxrtele->isEnabled());
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(accounts(f->lastRun()->rows), c.rows);
        EXPECT_TRUE(f->bt_vxrtele->isEnabled());
    }
}

// The figures of the listed loans: arrears, penalty days of two late loans
// in one print (each its own, as get_total_denda leaves them in `test`),
// the type-300 record, the address by its kind, the empty birth date.
TEST_F(FollowUpRO, FiguresPenaltyDaysAndRecord)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("020");
    print(*f, {1, 0, 0});
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    const zsheet::DataTable& t = f->lastRun()->rows;
    EXPECT_EQ(t.columnCount(), 78);
    struct Expect {
        const char* account;
        const char* column;
        const char* value;
    };
    const Expect expected[] = {
        {"FU02", "baki_debet", "1000000.00"},   {"FU02", "jumlah_pokok", "300000.00"},
        {"FU02", "jumlah_bunga", "30000.00"},   {"FU02", "jumlah_tunggakan", "330000.00"},
        {"FU02", "jumlah_angsuran", "110000.00"}, {"FU02", "jumlah_angsuran_bulan_ini", "110000.00"},
        {"FU02", "sisa_bulan_angsuran", "7"},   {"FU02", "ang_ke", "3.00"},
        {"FU02", "denda_hari", "167"},          {"FU02", "max_denda_hari", "81"},
        {"FU02", "kolek_bi", "2"},              {"FU02", "last_payment", "2024-03-25"},
        {"FU02", "tgl_lahir", "1899-12-30"},    {"FU02", "tgl_lunas", "1899-12-30"},
        {"FU02", "alamat", "JL. MAWAR 2 SUKASARI CIANJUR 43211"},
        {"FU03", "denda_hari", "4"},            {"FU03", "max_denda_hari", "4"},
        {"FU03", "sisa_bulan_angsuran", "2"},   {"FU03", "ang_ke", "11.00"},
        {"FU01", "denda_hari", "0"},            {"FU05", "baki_debet", "0.00"},
        {"FU06", "alamat", "JL. KTP 6 RT.001 RW.002"}, {"FU06", "nama_nasabah", "SITI O'NEIL"},
        {"FU06", "nama_kantor", "KAS CIPANAS"},
        {"FU07", "tgl_realisasi", "2024-04-15"}, {"FU07", "tgl_jatuh_tempo", "2025-04-15"},
        {"FU07", "tgl_plafond_akad", "2024-01-15"}, {"FU07", "jml_angsuran", "12"},
        {"FU07", "perpanjangan", "1"},          {"FU07", "jumlah_pokok", "0.00"},
        {"FU07", "jumlah_bunga", "40000.00"},   {"FU07", "jumlah_tunggakan", "40000.00"},
        {"FU07", "jumlah_angsuran", "20000.00"}, {"FU07", "sisa_bulan_angsuran", "7"},
        {"FU07", "ang_ke", "4.00"},             {"FU07", "denda_hari", "61"},
        {"FU07", "max_denda_hari", "46"},
    };
    for (const Expect& e : expected)
        EXPECT_EQ(cell(t, e.account, e.column), QString::fromLatin1(e.value)) << e.account << " " << e.column;
    // The same days as get_total_denda leaves in `test` for each loan.
    for (const char* account : {"FU02", "FU03", "FU07"}) {
        value(QStringLiteral("SELECT $DB.get_total_denda('%1', '2024-06-30')").arg(QString::fromLatin1(account)));
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(SUM(GREATEST(hari_denda, 0)), '/', MAX(hari_denda)) FROM $DB.test "
                                       "WHERE no_rekening = '%1'").arg(QString::fromLatin1(account))),
                  cell(t, account, "denda_hari") + u'/' + cell(t, account, "max_denda_hari"))
            << account;
    }
}

// Office scope by user kind: "*" is the whole bank for every user (the
// area is not read here), a branch with "*" as area its offices, an area
// one office; a user opens on his own office.
TEST_F(FollowUpRO, OfficeScopeByUserKind)
{
    addScopeUsers();
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('kas_cipanas', '74', 'KAS CIPANAS', '0', 'CS', ''), ('adm_area', '75', 'ADMIN AREA', '0', 'IT', 'A2')"));
    struct Case {
        const char* name;
        const char* user;
        const char* id;
        const char* office;
        const char* branch;
        const char* chosen;  // nullptr: as the screen opens
        const char* area;
        QStringList rows;
        const char* title = nullptr;  // the criteria text, where checked
    };
    // Next instalment at least 6 with a month left: of the bank only these.
    const Case cases[] = {
        {"administrator, all offices", "admin", "1", "001", "001", "*", nullptr, {"FU01", "FU03", "FU06"}, "* - Konsolidasi"},
        {"administrator with an area, all offices", "adm_area", "75", "010", "010", "*", nullptr, {"FU01", "FU03", "FU06"}},
        {"user with a work area, all offices", "ao_garut", "71", "010", "010", "*", nullptr, {"FU01", "FU03", "FU06"}},
        {"branch, whole branch", "admin", "1", "001", "001", "020", nullptr, {"FU01", "FU03", "FU06"},
         "020 - CABANG CIANJUR, Konsolidasi Area Kerja"},
        {"branch, one office", "admin", "1", "001", "001", "020", "020", {"FU01", "FU03"},
         "020 - CABANG CIANJUR, Area Kerja : 020 - CIANJUR KOTA"},
        {"cash office user as he opens", "kas_cipanas", "74", "021", "020", nullptr, nullptr, {"FU06"}},
        {"other branch's user as he opens", "ao_garut2", "72", "010", "010", nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user, c.id, c.office, c.branch);
        auto f = open(c.chosen, c.area);
        if (!c.chosen) {
            EXPECT_EQ(f->kodecabang->text(), QString::fromLatin1(c.branch));
            EXPECT_EQ(f->kodearea->text(), QString::fromLatin1(c.office));
        }
        print(*f, {6, 0, 0});
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f->lastRun());
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(accounts(f->lastRun()->rows), c.rows);
        if (c.title)
            EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromUtf8(c.title));
    }
}

// The print's outputs: title and period, the PDF read back with a 15-digit
// outstanding printed whole (a clipped field fails the print).
TEST_F(FollowUpRO, PrintsWholeFifteenDigitAmounts)
{
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                        "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('FU99', 'NF1', '021', '01', 'M1', 100, '2024-01-10', '2024-07-10', 123456789012345.67, 6, 12, 1)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES (79901, 'FU99', '100', '2024-01-10', 0, 123456789012345.67, 0), "
                        "(79902, 'FU99', '200', '2024-06-10', 1, 1000, 10)"));
    loginAs("admin", "1", "001", "001");
    auto f = open("020", "021");
    ListingAnswers big;
    big.loanTo = big.outstandingTo = QStringLiteral("900,000,000,000,000");
    print(*f, {0, 6, 0}, big);
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'FU99'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'FU99'"));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(accounts(f->lastRun()->rows), (QStringList{"FU06", "FU99"}));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("020 - CABANG CIANJUR, Area Kerja : 021 - CIPANAS"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per 30 Juni 2024"));
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SITI O'NEIL"))) << text.toStdString();

    // The preview's spreadsheet export: the criteria text as its title and
    // the printed rows with their amounts whole.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("followup.xls"));
    answers.clear();
    answers.nextQuestion(true);
    answers.nextFileName(file);
    EXPECT_FALSE(f->lastPreview()->bt_export_xls2->isHidden());
    EXPECT_TRUE(f->lastPreview()->bt_export_xls->isHidden());
    f->lastPreview()->bt_export_xls2->click();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    QStringList cells;
    bool whole = false;  // the 15-digit outstanding as a number (a sheet keeps 15 significant digits)
    for (const auto& row : book->sheets.front().rows)
        for (const QVariant& v : row) {
            cells << v.toString();
            whole = whole || std::abs(v.toDouble() - 123456789012345.67) < 0.1;
        }
    EXPECT_TRUE(cells.contains(QStringLiteral("020 - CABANG CIANJUR, Area Kerja : 021 - CIPANAS"))) << cells.join(u'|').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("FU99")) && cells.contains(QStringLiteral("FU06")));
    EXPECT_TRUE(cells.contains(QStringLiteral("SITI O'NEIL")));
    EXPECT_TRUE(whole) << cells.join(u'|').toStdString();
}

// The selection of the printed list as a table.
TEST(FollowUpRules, Selection)
{
    struct Case {
        const char* type;
        const char* baki;
        int maxDays;
        const char* kolek;
        int limit;
        char quality;
        bool selected;
    };
    const Case cases[] = {
        {"100", "100000.00", 0, "1", 30, '*', true},
        {"100", "0.00", 0, "1", 30, '*', false},        // below the range from 1
        {"500", "0.00", 0, "1", 30, '*', true},         // a credit line whatever its outstanding
        {"500", "99999999999999.00", 0, "1", 30, '*', true},
        {"100", "9999999999999.00", 0, "1", 30, '*', true},  // the upper bound included
        {"100", "100000.00", 30, "1", 30, '*', true},   // the limit included
        {"100", "100000.00", 31, "1", 30, '*', false},
        {"100", "100000.00", 31, "1", 0, '*', true},    // 0: no limit
        {"100", "100000.00", 0, "2", 30, '1', false},
        {"100", "100000.00", 0, "2", 30, '2', true},
    };
    for (const Case& c : cases) {
        FollowUpSelection s;
        s.maxPenaltyDays = c.limit;
        s.quality = QChar::fromLatin1(c.quality);
        EXPECT_EQ(followUpSelected(QString::fromLatin1(c.type), Amount::fromText(QString::fromLatin1(c.baki)), c.maxDays,
                                   QString::fromLatin1(c.kolek), s),
                  c.selected)
            << c.type << " " << c.baki << " " << c.maxDays << " " << c.kolek << " " << c.limit << " " << c.quality;
    }
}

// The phone rule, as the bank's table of cases gives it.
TEST(FollowUpRules, TelemarketingPhones)
{
    struct Case {
        const char* telpon;
        const char* hp;
        const char* noTelp;
        const char* noTelp2;
        const char* provider;
    };
    const Case cases[] = {
        // "+62", blanks and dashes before a listed prefix.
        {"+62 812-3456-789", "", "+628123456789", "", "1"},
        {"+62 0812 3456 789", "", "+628123456789", "", "1"},
        // Brackets are no separators: the first character goes all the same.
        {"(022) 7654321", "", "+62022)7654321", "", "2"},
        // "62" without "+" is not recognised.
        {"628123456789", "", "+6228123456789", "", "2"},
        // A long national number loses its tail: at most 15 characters.
        {"081234567890123", "", "+62812345678901", "", "1"},
        {"", "0812-111-222", "", "+62812111222", "2"},
        {"", "022-555666", "+6222555666", "+6222555666", "2"},
        {"0811/222.333", "0852 444 555", "+62811222333", "+62852444555", "1"},
        {"0263 555222", "0852 444 555", "+62263555222", "+62852444555", "2"},
        {"", "", "", "", "2"},
    };
    for (const Case& c : cases) {
        const TelePhones p = telePhones(QString::fromLatin1(c.telpon), QString::fromLatin1(c.hp));
        EXPECT_EQ(p.noTelp, QString::fromLatin1(c.noTelp)) << c.telpon << " / " << c.hp;
        EXPECT_EQ(p.noTelp2, QString::fromLatin1(c.noTelp2)) << c.telpon << " / " << c.hp;
        EXPECT_EQ(p.provider, QString::fromLatin1(c.provider)) << c.telpon << " / " << c.hp;
        EXPECT_EQ(p.skipped(), !*c.noTelp && !*c.noTelp2);
    }
}

namespace {

// The call list's rows of the follow-up loans and the targets the test
// puts there, as "nama|no_telp|no_telp2|provider|called".
QStringList callList(const QString& schema)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', nama, no_telp, no_telp2, provider, IF(tgl_telp IS NULL, 'uncalled', 'called')) "
                               "FROM `%1`.data_pelanggan WHERE AgreementNo LIKE 'FU%' OR nama IN ('LAMA', 'NASABAH SATU') "
                               "ORDER BY nama, no_telp").arg(schema));
}

void seedCallList(const QString& schema)
{
    exec(QStringLiteral("DELETE FROM `%1`.data_pelanggan WHERE AgreementNo LIKE 'FU%' OR nama IN ('LAMA', 'NASABAH SATU')").arg(schema));
    // A target already called (FU01's customer and first number) and one
    // not yet called.
    exec(QStringLiteral("INSERT INTO `%1`.data_pelanggan (nama, no_telp, no_telp2, provider, AgreementNo, tgl_telp) VALUES "
                        "('NASABAH SATU', '+6281211110001', '', '1', 'FU01', '2024-06-01 10:00:00'), "
                        "('LAMA', '+628110000000', '', '1', 'FUXX', NULL)").arg(schema));
}

}  // namespace

// The export sends the printed list: the uncalled targets go, a called
// target blocks its customer's number, a name with an apostrophe goes in
// whole; a second run adds no duplicates; the filters shown when it runs
// choose the rows; "Tidak" does nothing.
TEST_F(FollowUpRO, ExportSendsThePrintedListAsCallTargets)
{
    const QString schema = QStringLiteral("vxr_tele");
    ASSERT_EQ(TelemarketingSchema().value_or(QString()), schema);
    seedCallList(schema);
    loginAs("admin", "1", "001", "001");
    auto f = open("020");
    EXPECT_FALSE(f->bt_vxrtele->isEnabled());
    print(*f, {6, 0, 0});
    ASSERT_EQ(accounts(f->MyQLapKreditFollowUpRO()), (QStringList{"FU01", "FU03", "FU06"}));
    const QStringList before = callList(schema);

    answers.clear();
    answers.nextQuestion(false);
    f->bt_vxrtele->click();
    EXPECT_EQ(callList(schema), before);

    const QStringList expected = {
        QStringLiteral("NASABAH SATU|+6281211110001||1|called"),
        QStringLiteral("NASABAH TIGA|+62263333003|+62263333003|2|uncalled"),
        QStringLiteral("SITI O'NEIL|+6281266660006||1|uncalled"),
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        answers.clear();
        answers.nextQuestion(true);
        f->bt_vxrtele->click();
        EXPECT_EQ(answers.messageTexts().value(1).toStdString(), "Proses sudah dijalankan, silahkan cek Aplikasi VXR-TELE");
        EXPECT_EQ(callList(schema).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', username, info_type, info_thn_kend, info_jth_tempo, info_sisa_tenor, "
                                  "info_maks_penc, SisaPelunasan, AngsuranKontrakLama, AlamatPelanggan, BranchId, AgreementNo, "
                                  "AngsuranKe, Denda, Status, Jenis) FROM vxr_tele.data_pelanggan WHERE AgreementNo IN ('FU03', 'FU06') "
                                  "ORDER BY AgreementNo")),
              (QStringList{"ALL||0|0|2|0.00|200000|0.00|JL. MAWAR 3 SUKASARI CIANJUR 43211|2|FU03|0|0.00|1|NEW",
                           "ALL||0|0|1|0.00|100000|0.00|JL. KTP 6 RT.001 RW.002|2|FU06|0|0.00|1|NEW"}));

    // The class filter shown now keeps none of the printed loans: the
    // uncalled targets go and none comes in.
    f->cb_filter_kolektibilitas->setCurrentIndex(2);
    answers.clear();
    answers.nextQuestion(true);
    f->bt_vxrtele->click();
    EXPECT_EQ(callList(schema), QStringList{QStringLiteral("NASABAH SATU|+6281211110001||1|called")});
    seedCallList(schema);
}

// An insert the call list refuses rolls the whole export back: the
// uncalled targets stay, nothing of the list is added, and the failure is
// said instead of the closing message.
TEST_F(FollowUpRO, FailingInsertLeavesTheCallListAsItWas)
{
    const QString schema = ztest::testDb().prefix + QStringLiteral("tele");
    exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`").arg(schema));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1`.data_pelanggan LIKE vxr_tele.data_pelanggan").arg(schema));
    exec(QStringLiteral("ALTER TABLE `%1`.data_pelanggan ADD CONSTRAINT tolak_fu06 CHECK (AgreementNo <> 'FU06')").arg(schema));
    ASSERT_TRUE(SetParam(QStringLiteral("VXR_TELE_SCHEMA"), schema));
    seedCallList(schema);
    const QStringList before = callList(schema);
    loginAs("admin", "1", "001", "001");
    auto f = open("020");
    print(*f, {6, 0, 0});
    answers.clear();
    answers.nextQuestion(true);
    f->bt_vxrtele->click();
    EXPECT_EQ(callList(schema), before);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Pengiriman ke VXR-TELE gagal"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses sudah dijalankan")));
    EXPECT_TRUE(f->bt_vxrtele->isEnabled());

    // A schema setting that is no plain name is refused before anything runs.
    ASSERT_TRUE(SetParam(QStringLiteral("VXR_TELE_SCHEMA"), QStringLiteral("vxr_tele`.x; --")));
    answers.clear();
    answers.nextQuestion(true);
    f->bt_vxrtele->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak sah"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(callList(schema), before);
    ASSERT_TRUE(SetParam(QStringLiteral("VXR_TELE_SCHEMA"), QStringLiteral("vxr_tele")));
    exec(QStringLiteral("DROP DATABASE `%1`").arg(schema));
}

// Each listed loan's months left, next instalment, penalty days and class
// are the stored functions' own, on a book of varied schedules: bills late,
// paid in parts, paid ahead, skipped, a payment cancelled by its mirror,
// bills ahead of the date; the class both ways. The loans listed are those
// the functions keep (months left, outstanding in the range).
TEST_F(FollowUpRO, FiguresAgreeWithTheStoredFunctionsOnAVariedBook)
{
    std::mt19937 random(8917);
    auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    QStringList loans, trans;
    int id = 71000;
    for (int n = 1; n <= 40; ++n) {
        const QString rek = QStringLiteral("FD%1").arg(n, 2, 10, QLatin1Char('0'));
        const int term = pick(3, 14);
        const QDate start = QDate(2023, 5, 1).addDays(pick(0, 360));
        const int pokok = 100000 * pick(1, 3), bunga = 1000 * pick(5, 15);
        loans << QStringLiteral("('%1', 'NF1', '020', '01', 'M9', 100, '%2', '%3', %4, %5, 12, 1, NULL, '', 0)")
                     .arg(rek, start.toString(Qt::ISODate), start.addMonths(term).toString(Qt::ISODate))
                     .arg(pokok * term).arg(term);
        auto add = [&](const char* code, const QDate& day, int ke, qint64 p, qint64 b) {
            trans << QStringLiteral("(%1, '%2', '%3', '%4', %5, %6, %7)")
                         .arg(++id).arg(rek, QString::fromLatin1(code), day.toString(Qt::ISODate)).arg(ke).arg(p).arg(b);
        };
        add("100", start, 0, qint64(pokok) * term, 0);
        for (int k = 1; k <= term; ++k) {
            const QDate due = start.addMonths(k);
            add("200", due, k, pokok, bunga);
            switch (pick(0, 6)) {
            case 0: add("300", due, k, pokok, bunga); break;                             // on time
            case 1: add("300", due.addDays(pick(1, 70)), k, pokok, bunga); break;        // late
            case 2:                                                                      // in two parts
                add("300", due.addDays(pick(-5, 10)), k, pokok / 2, bunga);
                add("300", due.addDays(pick(11, 60)), k, pokok - pokok / 2, 0);
                break;
            case 3: add("300", due.addDays(-pick(1, 20)), k, pokok, bunga); break;       // ahead
            case 4:                                                                      // paid, then cancelled
                add("300", due, k, pokok, bunga);
                add("300", due.addDays(pick(1, 30)), k, -pokok, -bunga);
                break;
            default: break;                                                              // never paid
            }
        }
    }
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                        "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, agunan_id1, "
                        "nilai_taksasi_agunan) VALUES ") + loans.join(u','));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES ")
         + trans.join(u','));
    const QString d = kReportDate.toString(Qt::ISODate);
    // What the functions give for every loan of the book that is listed.
    QStringList expected;
    for (int n = 1; n <= 40; ++n) {
        const QString rek = QStringLiteral("FD%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString sisa = value(QStringLiteral("SELECT $DB.get_sisa_bulan('%1', '%2')").arg(rek, d));
        const QString baki = value(QStringLiteral("SELECT SUM(IF(my_kode_trans = '100', pokok, 0)) - SUM(IF(my_kode_trans = '300', pokok, 0)) "
                                                  "FROM $DB.kretrans WHERE no_rekening = '%1' AND tgl_trans <= '%2'").arg(rek, d));
        if (sisa.toInt() < 1 || Amount::fromText(baki) < Amount::fromInt(1))
            continue;
        value(QStringLiteral("SELECT $DB.get_total_denda('%1', '%2')").arg(rek, d));
        expected << QStringList{rek, sisa, value(QStringLiteral("SELECT $DB.get_next_angsuran('%1', '%2')").arg(rek, d)),
                                value(QStringLiteral("SELECT CONCAT(COALESCE(SUM(GREATEST(hari_denda, 0)), 0), '|', "
                                                     "COALESCE(MAX(GREATEST(hari_denda, 0)), 0)) FROM $DB.test WHERE no_rekening = '%1'")
                                          .arg(rek)),
                                value(QStringLiteral("SELECT $DB.get_kolek('%1', '%2')").arg(rek, d)),
                                value(QStringLiteral("SELECT $DB.get_kolek_bi('%1', '%2')").arg(rek, d))}
                        .join(u'|');
    }
    ASSERT_GE(expected.size(), 15);
    loginAs("admin", "1", "001", "001");
    auto f = open("020");
    QHash<QString, QString> classes[2];
    QStringList listed;
    for (int source = 0; source < 2; ++source) {
        f->cb_kolektibilitas->setCurrentIndex(source);
        print(*f, {1, 0, 0});
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::DataTable& t = f->lastRun()->rows;
        listed.clear();
        for (const QString& row : rowsOf(t, {QStringLiteral("no_rekening"), QStringLiteral("sisa_bulan_angsuran"), QStringLiteral("ang_ke"),
                                              QStringLiteral("denda_hari"), QStringLiteral("max_denda_hari"), QStringLiteral("kolek_bi")})) {
            if (!row.startsWith(u"FD"))
                continue;
            QStringList cells = row.split(u'|');
            cells[2] = QString::number(cells[2].toDouble());
            classes[source].insert(cells[0], cells.takeLast());
            listed << cells.join(u'|');
        }
    }
    QStringList got;
    for (const QString& row : listed) {
        const QString rek = row.section(u'|', 0, 0);
        got << row + u'|' + classes[0].value(rek) + u'|' + classes[1].value(rek);
    }
    got.sort();
    expected.sort();
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE 'FD%'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'FD%'"));
}

// A class filter chosen after the print orders the export as a print under
// it would: by officer, class and next instalment, so FU06 (next 6) is
// called before FU03 (next 11), though the print listed them by account.
TEST_F(FollowUpRO, ExportFollowsTheOrderOfTheClassFilterShown)
{
    seedCallList(QStringLiteral("vxr_tele"));
    loginAs("admin", "1", "001", "001");
    auto f = open("020");
    // The uncalled targets the export leaves, in the order it added them.
    auto send = [&] {
        answers.clear();
        answers.nextQuestion(true);
        f->bt_vxrtele->click();
        return rows(QStringLiteral("SELECT AgreementNo FROM vxr_tele.data_pelanggan WHERE AgreementNo LIKE 'FU%' AND tgl_telp IS NULL "
                                   "ORDER BY id"));
    };
    print(*f, {1, 0, 0});
    ASSERT_EQ(accounts(f->MyQLapKreditFollowUpRO()), (QStringList{"FU01", "FU03", "FU05", "FU06", "FU02", "FU07"}));
    f->cb_filter_kolektibilitas->setCurrentIndex(1);
    EXPECT_EQ(send(), (QStringList{"FU06", "FU03"}));
    // Printed and sent under the same filter: the printed order.
    print(*f, {1, 0, 0, 1});
    ASSERT_EQ(accounts(f->MyQLapKreditFollowUpRO()), (QStringList{"FU05", "FU01", "FU06", "FU03"}));
    EXPECT_EQ(send(), (QStringList{"FU06", "FU03"}));
    seedCallList(QStringLiteral("vxr_tele"));
}
