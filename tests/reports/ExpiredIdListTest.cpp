// Goal: "Daftar Nasabah yang KTP sudah Expired" lists, for the office
// chosen, each customer whose card expired by the business date and who
// holds a savings account, deposit or loan with a balance there, once; the
// office box follows the user's kind; the search starts at the fourth
// character (the text a bound value, quote and all) and sorts by name; a
// title click turns the order; the print follows the list, reads back from
// its PDF, and its third print of the office by the user asks for an
// authoriser, also on a later day. Its "Design" is there for administrators
// and IT only and opens the designer on the print's template, drawn over
// the list as shown, without counting as a print.
// Method: customers and accounts written into the tables; savings balances
// through their transactions, deposit and loan balances as the masters keep
// them. Business date 30 June 2024.
//   X01 ANDI      card ends 30 Jun 2024; savings and a loan at 001: once at 001
//   X02 BAYU      card ends 1 Jul 2024, savings at 001: never
//   X03 CICI      expired, flag_masa_berlaku 1, savings at 001: never
//   X04 DODI      expired; savings at 001 with 0; deposit at 010: only at 010
//   X05 EKO       expired; deposit at 002 (branch 001): only at 002
//   X06 FANI O'NEIL expired, savings at 001, long name and address
#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "reports/funding/DaftarNasabahExpiredKTP.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"

#include <QScopeGuard>

using namespace reptest;

namespace expiredidlisttest {

class ExpiredIdList : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        RegisterReportsMenuCommands();
        addScopeUsers();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                            "('it_pusat', '74', 'IT PUSAT', '0', 'IT', '')"));
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'XT_'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'XT_'"));
        exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'XD_'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'XK_'"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, telpon, hp, no_id, masa_berlaku_ktp, flag_masa_berlaku, verifikasi) "
            "VALUES ('X01', 'ANDI', 'JL. SATU', '022-1', '0811', '3201000000000101', '2024-06-30', 0, '1'), "
            "('X02', 'BAYU', 'JL. DUA', '', '', '3201000000000102', '2024-07-01', 0, '1'), "
            "('X03', 'CICI', 'JL. TIGA', '', '', '3201000000000103', '2024-01-01', 1, '1'), "
            "('X04', 'DODI', 'JL. EMPAT', '', '', '3201000000000104', '2023-12-31', 0, '0'), "
            "('X05', 'EKO', 'JL. LIMA', '', '', '3201000000000105', '2024-05-05', 0, '1'), "
            "('X06', 'FANI O''NEIL BINTI ABDURRAHMAN WIRAATMADJA KUSUMANEGARA', "
            "'JL. PANJANG SEKALI NOMOR 123456789 RT 001 RW 002 KELURAHAN SUKAMAJU KECAMATAN SUKASARI', "
            "'', '', '3201000000000106', '2024-02-02', 0, '1')"));
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register) VALUES "
                            "('XT1', 'X01', '001', '01', 1, '2024-01-02'), ('XT2', 'X02', '001', '01', 1, '2024-01-02'), "
                            "('XT3', 'X03', '001', '01', 1, '2024-01-02'), ('XT4', 'X04', '001', '01', 1, '2024-01-02'), "
                            "('XT6', 'X06', '001', '01', 1, '2024-01-02')"));
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
                            "(96001, '2024-04-01', 'XT1', '01', '100', 100000), (96002, '2024-04-01', 'XT2', '01', '100', 100000), "
                            "(96003, '2024-04-01', 'XT3', '01', '100', 100000), (96004, '2024-04-01', 'XT4', '01', '100', 100000), "
                            "(96005, '2024-05-01', 'XT4', '02', '200', 100000), (96006, '2024-04-01', 'XT6', '01', '100', 50)"));
        for (const char* a : {"XT1", "XT2", "XT3", "XT4", "XT6"})
            exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('%1')").arg(QString::fromLatin1(a)));
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir_pokok) VALUES "
                            "('XD4', 'X04', '010', 1, 1000000), ('XD5', 'X05', '002', 1, 2000000)"));
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, saldo_akhir) VALUES "
                            "('XK1', 'X01', '001', '01', 1, 500000)"));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
        SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("99"));
        loginAs("admin", "1", "001", "001");
    }

    static QStringList ids(const Tfr_DaftarNasabahExpiredKTP& f)
    {
        QStringList out;
        const zdb::SqlQuery& q = f.MyQLapNasabahExpiredKTP2;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QStringLiteral("nasabah_id"))).toString();
        return out;
    }
    static void choose(Tfr_DaftarNasabahExpiredKTP& f, const char* office)
    {
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
        f.cb_kantorClick();
    }
};

// Offices x user kinds: who is listed where, and which offices each sees.
TEST_F(ExpiredIdList, OfficesAndUserKinds)
{
    struct Case {
        const char* name;
        const char* user;
        const char* userOffice;
        const char* office;
        QStringList offices;
        QStringList ids;
    };
    const QStringList all{"001", "002", "010"};
    const Case cases[] = {
        {"head_office", "admin", "001", "001", all, {"X01", "X06"}},
        {"cash_office", "admin", "001", "002", all, {"X05"}},
        {"other_branch", "admin", "001", "010", all, {"X04"}},
        {"accounting_user_sees_all", "akt_garut", "010", "001", all, {"X01", "X06"}},
        {"branch_user_own_branch_only", "ao_garut2", "010", "010", {"010"}, {"X04"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loginAs(c.user, "7", c.userOffice, c.userOffice);
        Tfr_DaftarNasabahExpiredKTP f;
        QStringList offices;
        for (int i = 0; i < f.cb_kantor->count(); ++i)
            if (all.contains(f.cb_kantor->itemData(i).toString()))
                offices << f.cb_kantor->itemData(i).toString();
        EXPECT_EQ(offices, c.offices);
        EXPECT_EQ(f.office(), QString::fromLatin1(c.userOffice));
        choose(f, c.office);
        EXPECT_EQ(ids(f), c.ids);
        EXPECT_TRUE(f.lb_lebih->text().isEmpty());
    }
}

// The search from the fourth character, bound; a search sorts by name; a
// title click turns the order.
TEST_F(ExpiredIdList, SearchAndSort)
{
    Tfr_DaftarNasabahExpiredKTP f;
    EXPECT_EQ(ids(f), (QStringList{"X01", "X06"}));
    struct Step {
        const char* typed;
        QStringList ids;
    };
    const Step steps[] = {
        {"O'N", {"X01", "X06"}},    // three characters: the list stays
        {"O'NE", {"X06"}},          // the fourth: searched, the quote a value
        {"", {"X01", "X06"}},       // cleared: everything again
        {"X0", {"X01", "X06"}},     // two characters
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        f.Edit1->setText(QString::fromLatin1(s.typed));
        EXPECT_EQ(ids(f), s.ids);
    }
    f.bt_searchClick();  // the button searches with any text
    EXPECT_EQ(ids(f), (QStringList{"X01", "X06"}));
    f.Edit1->setText(QStringLiteral("%"));
    f.bt_searchClick();
    EXPECT_EQ(ids(f), (QStringList{"X01", "X06"}));  // the user's wildcard kept
    f.Edit1->clear();
    // The number column is the sort column: its first click turns it round.
    f.DBGrid1->clickTitle(0);
    EXPECT_EQ(ids(f), (QStringList{"X06", "X01"}));
    f.DBGrid1->clickTitle(0);
    EXPECT_EQ(ids(f), (QStringList{"X01", "X06"}));
    f.DBGrid1->clickTitle(1);  // another title: ascending by it
    EXPECT_EQ(ids(f), (QStringList{"X01", "X06"}));
    f.DBGrid1->clickTitle(1);
    EXPECT_EQ(ids(f), (QStringList{"X06", "X01"}));
}

// The print follows the list (search and order), reads back from the PDF
// with its long name unclipped; an empty list prints nothing; the third
// print of the office asks for an authoriser, also on a later day.
TEST_F(ExpiredIdList, PrintAndItsLimit)
{
    Tfr_DaftarNasabahExpiredKTP f;
    f.DBGrid1->clickTitle(0);  // X06 first
    f.bt_print->click();
    Tfr_FormPreview* preview = shownPreview();
    ASSERT_TRUE(preview) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*preview);
    for (const char* part : {"DAFTAR NASABAH YANG KTP SUDAH EXPIRED", "Per Tanggal : 30 Juni 2024", "ANDI", "30/06/2024",
                             "KUSUMANEGARA", "SUKASARI", "Jumlah Nasabah : 2"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("FANI")), text.indexOf(QStringLiteral("ANDI ")));
    closePreviews();

    f.Edit1->setText(QStringLiteral("ANDI"));
    f.bt_print2->click();
    preview = shownPreview();
    ASSERT_TRUE(preview) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_FALSE(pdfText(*preview).contains(QStringLiteral("FANI")));
    closePreviews();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu = 'fr_DaftarNasabahExpiredKTP' "
                                   "AND kode_kantor = '001'")),
              QStringLiteral("2"));

    SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2"));
    SystemDate = QDate(2024, 7, 15);
    answers.nextQuestion(false);
    f.bt_print->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_FALSE(shownPreview());
    // Another office has its own count.
    choose(f, "002");
    f.Edit1->clear();
    f.bt_print->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(shownPreview());
    closePreviews();

    answers.clear();
    choose(f, "010");
    f.Edit1->setText(QStringLiteral("TIDAK ADA"));
    f.bt_searchClick();
    f.bt_print->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data Masih Kosong !")));
}

// User kinds x the designer: shown to administrators and IT only; it opens
// on the print's template drawn over the list as shown (its search), is no
// print (not counted, and no authoriser once the user's prints reached the
// limit), and an empty list opens none. A user it is hidden from gets no
// designer however the click comes.
TEST_F(ExpiredIdList, TheDesignerForAdministratorsAndITOnly)
{
    DesignerWatch designer(answers);
    const auto design = [&](Tfr_DaftarNasabahExpiredKTP& f) { return designer.open([&] { f.bt_designClick(); }); };
    struct Case {
        const char* user;
        const char* id;
        bool designs;
    };
    const Case cases[] = {{"admin", "1", true}, {"it_pusat", "74", true}, {"akt_garut", "73", false}, {"ao_garut2", "72", false}};
    SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        loginAs(c.user, c.id, "001", "001");
        answers.clear();
        Tfr_DaftarNasabahExpiredKTP f;
        choose(f, "001");
        EXPECT_EQ(f.bt_design->objectName(), QStringLiteral("bt_design"));
        EXPECT_EQ(f.bt_design->text(), QStringLiteral("Design"));
        EXPECT_EQ(!f.bt_design->isHidden(), c.designs);
        f.Edit1->setText(QStringLiteral("ANDI"));
        const QString first = design(f);
        if (!c.designs) {
            EXPECT_TRUE(first.isEmpty()) << first.toStdString();
            continue;
        }
        EXPECT_TRUE(first.startsWith(QStringLiteral("Report Designer - RvLapNasabahExpiredKTP.zrpt\n"))) << first.toStdString();
        for (const char* part : {"ANDI", "Per Tanggal : 30 Juni 2024"})
            EXPECT_TRUE(first.contains(QString::fromLatin1(part))) << part << "\n" << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("FANI"))) << first.toStdString();
        // The one print the limit allows, then the designer again: no
        // authoriser asked, nothing counted.
        f.bt_print->click();
        EXPECT_TRUE(shownPreview()) << answers.messageTexts().join(u'\n').toStdString();
        closePreviews();
        EXPECT_FALSE(design(f).isEmpty());
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_TRUE(f.bt_design->isEnabled());

        f.Edit1->setText(QStringLiteral("TIDAK ADA"));
        EXPECT_TRUE(design(f).isEmpty());
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data Masih Kosong !")));
    }
    // The two prints alone.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu = 'fr_DaftarNasabahExpiredKTP'")),
              QStringLiteral("2"));
}

// The bank's lines of each output: "&Print" carries the login's company
// lines (name; address, city and phone joined by commas); "&Print2" and
// "Design" the first setup row's name and its "alamat kota Telp.telp
// Fax.fax", whatever office the user logged in at.
TEST_F(ExpiredIdList, TheBankLinesOfEachOutput)
{
    exec(QStringLiteral("REPLACE INTO $DB.setup (cabang_id, nama, alamat, kota, telp, fax) "
                        "VALUES ('000', 'PT BPR INDUK', 'JL. INDUK 1', 'SUMEDANG', '0261-1', '0261-2')"));
    const QString name = CompanyName, address = CompanyAddress, city = CompanyCity, phone = CompanyPhoneFax;
    const auto restore = qScopeGuard([&] {
        exec(QStringLiteral("DELETE FROM $DB.setup WHERE cabang_id = '000'"));
        CompanyName = name, CompanyAddress = address, CompanyCity = city, CompanyPhoneFax = phone;
    });
    CompanyName = QStringLiteral("PT BPR CABANG GARUT");
    CompanyAddress = QStringLiteral("JL. CABANG 9");
    CompanyCity = QStringLiteral("GARUT");
    CompanyPhoneFax = QStringLiteral("Telp. 0262-9");
    DesignerWatch designer(answers);
    Tfr_DaftarNasabahExpiredKTP f;
    const auto printed = [&](QPushButton* button) {
        button->click();
        Tfr_FormPreview* preview = shownPreview();
        const QString text = preview ? pdfText(*preview) : QString();
        closePreviews();
        return text;
    };
    struct Case {
        const char* output;
        std::function<QString()> drawn;
        const char* company;
        const char* address;
        const char* other;
    };
    const Case cases[] = {
        {"print", [&] { return printed(f.bt_print); }, "PT BPR CABANG GARUT", "JL. CABANG 9, GARUT, Telp. 0262-9", "INDUK"},
        {"print2", [&] { return printed(f.bt_print2); }, "PT BPR INDUK", "JL. INDUK 1 SUMEDANG Telp.0261-1 Fax.0261-2", "GARUT"},
        {"design", [&] { return designer.open([&] { f.bt_designClick(); }); },
         "PT BPR INDUK", "JL. INDUK 1 SUMEDANG Telp.0261-1 Fax.0261-2", "GARUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const QString drawn = c.drawn();
        ASSERT_FALSE(drawn.isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
        for (const char* part : {c.company, c.address})
            EXPECT_TRUE(drawn.contains(QString::fromLatin1(part))) << part << "\n" << drawn.toStdString();
        EXPECT_FALSE(drawn.contains(QString::fromLatin1(c.other))) << drawn.toStdString();
        EXPECT_TRUE(drawn.contains(QStringLiteral("Per Tanggal : 30 Juni 2024"))) << drawn.toStdString();
    }
}

// An office with 1,001 such customers shows 1,000 and says how many there are.
TEST_F(ExpiredIdList, AThousandRowsAtMost)
{
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('099', '010', 'KAS UJUNG')"));
    exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id LIKE 'Y%'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'YD%'"));
    const QString numbers = QStringLiteral("WITH RECURSIVE d(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM d WHERE x < 31), "
                                           "n AS (SELECT a.x * 32 + b.x + 1 AS i FROM d a, d b) ");
    exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, masa_berlaku_ktp, flag_masa_berlaku, verifikasi) ") + numbers
         + QStringLiteral("SELECT CONCAT('Y', LPAD(i, 4, '0')), CONCAT('NASABAH ', i), '2024-01-01', 0, '1' FROM n WHERE i <= 1001"));
    exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir_pokok) ") + numbers
         + QStringLiteral("SELECT CONCAT('YD', LPAD(i, 4, '0')), CONCAT('Y', LPAD(i, 4, '0')), '099', 1, 1000 FROM n WHERE i <= 1001"));
    Tfr_DaftarNasabahExpiredKTP f;
    choose(f, "099");
    EXPECT_EQ(f.MyQLapNasabahExpiredKTP2.rowCount(), 1000);
    EXPECT_EQ(f.lb_lebih->text(), QStringLiteral("Ditampilkan 1000 dari 1001 nasabah: persempit dengan Search."));
    f.Edit1->setText(QStringLiteral("Y100"));
    EXPECT_EQ(ids(f), (QStringList{"Y1000", "Y1001"}));
    EXPECT_TRUE(f.lb_lebih->text().isEmpty());
}

// Opened from the menu it stays open beside the others; chosen again, the
// same list comes back.
TEST_F(ExpiredIdList, OneListFromTheMenu)
{
    QDialog* first = RunMenuCommand(QStringLiteral("Mfr_DaftarNasabahExpiredKTP"), QStringLiteral("Daftar Nasabah KTP Expired"));
    ASSERT_TRUE(first) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(first->isVisible());
    QDialog* again = RunMenuCommand(QStringLiteral("Mfr_DaftarNasabahExpiredKTP"), QStringLiteral("Daftar Nasabah KTP Expired"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->pos(), QPoint(50, 50));
    delete first;
}

}  // namespace expiredidlisttest
