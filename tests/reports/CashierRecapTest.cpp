// Goal: "Laporan Rekap Kasir" prints what the cashier's day holds: the
// counter accounts of the journals that touch the chosen cash account, of
// the chosen office, module and teller; their sums gathered into the lines
// of the account's layout type ("OPS" for every non-cash, non-bank
// account, a cash account listed on no line adding nothing, an account
// whose code is only part of a listed one not taken); journals without a
// module left out; the opening over the offices of the branch, the same
// from the stored trial balance as from the journal; the count and its
// total; a cancelled count prints nothing; the line settings append a
// picked account.
// Method: a hand-worked day (30 June 2024) of TAB, DEP, KRE and GL journals
// at office 001, one at 002 and earlier days in both branches; a table of
// filters, each with its counter sums, line amounts and opening.
#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/TemplateMasterData3.h"
#include "reports/accounting/rules/ReportLineRules.h"
#include "reports/accounting/LapRekapKasir.h"
#include "reports/accounting/RincianKas.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"

#include <QKeyEvent>
#include <QTest>

using namespace reptest;

namespace cashierrecaptest {

// Journals: id, date, office, module, user, voucher; lines: id, journal,
// account, debit, credit.
const char* const kJournals =
    "(950001, '2024-06-30', '001', 'TAB', '901', 'T1', 'setoran'), (950002, '2024-06-30', '001', 'TAB', '902', 'T2', 'penarikan'), "
    "(950003, '2024-06-30', '001', 'DEP', '901', 'D1', 'setoran deposito'), (950004, '2024-06-30', '001', 'KRE', '901', 'K1', 'angsuran'), "
    "(950005, '2024-06-30', '001', 'GL', '901', 'G1', 'ke kas kecil cabang'), (950006, '2024-06-30', '001', 'GL', '901', 'G2', 'ke kas kecil'), "
    "(950007, '2024-06-30', '001', 'GL', '901', 'G3', 'tarik bank'), (950008, '2024-06-30', '001', 'GL', '901', 'G4', 'biaya'), "
    "(950009, '2024-06-30', '001', '', '901', 'X1', 'tanpa modul'), (950010, '2024-06-30', '002', 'TAB', '901', 'T3', 'kas pasar'), "
    "(950011, '2024-06-30', '001', 'TAB', '901', 'T4', 'pindah buku'), "
    "(950020, '2024-06-20', '001', 'TAB', '901', 'A1', 'lalu'), (950021, '2024-06-20', '002', 'TAB', '901', 'A2', 'lalu pasar'), "
    "(950022, '2024-06-29', '001', 'TAB', '901', 'A3', 'kemarin'), (950023, '2024-06-29', '002', 'TAB', '901', 'A4', 'kemarin pasar'), "
    "(950024, '2024-06-29', '010', 'TAB', '901', 'A5', 'garut')";
const char* const kLines =
    "(9500011, 950001, '10101', 100000, 0), (9500012, 950001, '20101', 0, 100000), "
    "(9500021, 950002, '20101', 30000, 0), (9500022, 950002, '10101', 0, 30000), "
    "(9500031, 950003, '10101', 500000, 0), (9500032, 950003, '20201', 0, 500000), "
    "(9500041, 950004, '10101', 250000, 0), (9500042, 950004, '10301', 0, 200000), (9500043, 950004, '40101', 0, 50000), "
    "(9500044, 950004, '90101', 1000, 0), (9500045, 950004, '90101', 0, 1000), "
    "(9500051, 950005, '101061', 40000, 0), (9500052, 950005, '10101', 0, 40000), "
    "(9500061, 950006, '10106', 15000, 0), (9500062, 950006, '10101', 0, 15000), "
    "(9500071, 950007, '10101', 60000, 0), (9500072, 950007, '1050101', 0, 60000), "
    "(9500081, 950008, '50101', 5000, 0), (9500082, 950008, '10101', 0, 5000), "
    "(9500091, 950009, '10101', 9000, 0), (9500092, 950009, '20101', 0, 9000), "
    "(9500101, 950010, '10101', 70000, 0), (9500102, 950010, '20101', 0, 70000), "
    "(9500111, 950011, '20101', 11, 0), (9500112, 950011, '40101', 0, 11), "
    "(9500201, 950020, '10101', 500000, 0), (9500202, 950020, '20101', 0, 500000), "
    "(9500211, 950021, '10101', 100000, 0), (9500212, 950021, '20101', 0, 100000), "
    "(9500221, 950022, '10101', 1000000, 0), (9500222, 950022, '20101', 0, 1000000), "
    "(9500231, 950023, '10101', 200000, 0), (9500232, 950023, '20101', 0, 200000), "
    "(9500241, 950024, '10101', 300000, 0), (9500242, 950024, '20101', 0, 300000)";

class CashierRecap : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 950000 AND 950999"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 950000 AND 950999"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.perkiraan (id_perk, kode_perk, nama_perk, kode_induk, g_or_d, d_or_k, type_perk) VALUES "
            "(995001, '101', 'KAS', '1', 'G', 'D', 'AKTIVA'), (995002, '10101', 'KAS TELLER', '101', 'D', 'D', 'AKTIVA'), "
            "(995003, '10103', 'KAS ATM', '101', 'D', 'D', 'AKTIVA'), (995004, '10106', 'KAS KECIL', '101', 'D', 'D', 'AKTIVA'), "
            "(995005, '101061', 'KAS KECIL CABANG', '101', 'D', 'D', 'AKTIVA'), "
            "(995006, '1050101', 'BANK BRI', '10501', 'D', 'D', 'AKTIVA'), (995007, '20101', 'TABUNGAN', '201', 'D', 'K', 'PASIVA'), "
            "(995008, '20201', 'DEPOSITO', '202', 'D', 'K', 'PASIVA'), (995009, '10301', 'KREDIT', '103', 'D', 'D', 'AKTIVA'), "
            "(995010, '40101', 'PENDAPATAN BUNGA', '401', 'D', 'K', 'PENDAPATAN'), (995011, '50101', 'BIAYA UMUM', '501', 'D', 'D', 'BIAYA'), "
            "(995012, '90101', 'REKENING ADMINISTRATIF', '901', 'D', 'D', 'ADMINISTRATIF')"));
        exec(QStringLiteral("DELETE FROM $DB.rekap_kas"));
        exec(QStringLiteral("INSERT INTO $DB.rekap_kas (id, jenis, no_urut, deskripsi, kode_perk) VALUES "
                            "(1, 'KU', 1, 'Kas Umum', '10101'), (2, 'KU', 2, 'Kas Kecil Cabang', '101061'), "
                            "(3, 'KU', 3, 'Bank', '1050101'), (4, 'KU', 4, 'Operasional', 'OPS')"));
        exec(QStringLiteral("DELETE FROM $DB.`user` WHERE user_id IN ('901', '902')"));
        exec(QStringLiteral("INSERT INTO $DB.`user` (user_id, `user`, nama, kode_perk_kas) VALUES "
                            "('901', 'kasir1', 'kasir satu', '10101'), ('902', 'kasir2', 'kasir dua', '10101')"));
        exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, modul_id_source, userid, no_bukti, uraian) "
                            "VALUES ") + QString::fromLatin1(kJournals));
        exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ")
             + QString::fromLatin1(kLines));
        // The stored trial balance of 28 June as the journal has it: the
        // branch of 001 held 500,000 at 001 and 100,000 at 002.
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo WHERE kode_perk = '10101'"));
        exec(QStringLiteral("INSERT INTO $DB.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir) VALUES "
                            "('10101', '2024-06-28', '001', 500000), ('10101', '2024-06-28', '002', 100000)"));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        SaldoAwalNeraca = false;
        loginAs("admin", "1", "001", "001");
    }

    // The next modal is the count: 2 notes of 100,000 and 3 coins of 500,
    // confirmed (or the dialog closed without "OK").
    void scriptCount(bool confirm = true)
    {
        answers.nextModal([confirm](QDialog& d) {
            auto& count = static_cast<Tfr_RincianKas&>(d);
            EXPECT_EQ(count.windowTitle(), QStringLiteral("Rincian Kas"));
            count.field(QStringLiteral("c100000"))->setText(QStringLiteral("2"));
            count.field(QStringLiteral("c500"))->setText(QStringLiteral("3"));
            if (confirm)
                count.bt_oke->click();
            return count.Tag();
        });
    }

    static void choose(QComboBox* box, const QString& value)
    {
        const int i = box->findData(value);
        ASSERT_GE(i, 0) << value.toStdString();
        box->setCurrentIndex(i);
    }

    static QStringList dataset(const ReportRun& run, const char* name, const QStringList& columns)
    {
        for (const auto& [n, rows] : run.moreDatasets)
            if (n == QString::fromLatin1(name))
                return rowsOf(rows, columns);
        return {QStringLiteral("(no data set)")};
    }
};

struct RecapCase {
    const char* name;
    const char* office;
    const char* account;
    const char* module;  // the value of cb_jenis_trans
    const char* teller;  // "" for "* - Semua"
    bool stored;         // "Gunakan Data Arsip"
    QStringList counters;  // kode_perk|debet|kredit
    QStringList lines;     // no_urut|debet|kredit
    const char* opening;
    int cashLines;
};

TEST_F(CashierRecap, FiltersOfficesAndLines)
{
    const QStringList noLines{"2|0.00|0.00", "3|0.00|0.00", "4|0.00|0.00"};
    // Opening of 10101 before 30 June, branch 001 (offices 001 and 002):
    // 500,000 + 100,000 on 20 June, 1,000,000 + 200,000 on 29 June; the
    // 300,000 of branch 010 is not part of it.
    const RecapCase cases[] = {
        // Every module: TAB, DEP, KRE and GL; the administrative lines and
        // the journal without a module are left out, the overbooking that
        // does not touch cash too; 10106 is a cash account that no line
        // lists (101061 only contains its code): it adds nothing.
        {"allModules", "001", "10101", "", "", false,
         {"10106|15000.00|0.00", "101061|40000.00|0.00", "10301|0.00|200000.00", "1050101|0.00|60000.00",
          "20101|30000.00|100000.00", "20201|0.00|500000.00", "40101|0.00|50000.00", "50101|5000.00|0.00"},
         {"2|40000.00|0.00", "3|0.00|60000.00", "4|35000.00|850000.00"}, "1800000.00", 8},
        {"storedOpeningSame", "001", "10101", "", "", true,
         {"10106|15000.00|0.00", "101061|40000.00|0.00", "10301|0.00|200000.00", "1050101|0.00|60000.00",
          "20101|30000.00|100000.00", "20201|0.00|500000.00", "40101|0.00|50000.00", "50101|5000.00|0.00"},
         {"2|40000.00|0.00", "3|0.00|60000.00", "4|35000.00|850000.00"}, "1800000.00", 8},
        {"savingsOnly", "001", "10101", "TAB", "", false, {"20101|30000.00|100000.00"},
         {"2|0.00|0.00", "3|0.00|0.00", "4|30000.00|100000.00"}, "1800000.00", 2},
        {"generalLedgerOnly", "001", "10101", "GL", "", false,
         {"10106|15000.00|0.00", "101061|40000.00|0.00", "1050101|0.00|60000.00", "50101|5000.00|0.00"},
         {"2|40000.00|0.00", "3|0.00|60000.00", "4|5000.00|0.00"}, "1800000.00", 4},
        {"oneTeller", "001", "10101", "", "902", false, {"20101|30000.00|0.00"}, {"2|0.00|0.00", "3|0.00|0.00", "4|30000.00|0.00"},
         "1800000.00", 1},
        // The cash office of the same branch: its own day, the branch's opening.
        {"cashOfficeOfBranch", "002", "10101", "", "", false, {"20101|0.00|70000.00"},
         {"2|0.00|0.00", "3|0.00|0.00", "4|0.00|70000.00"}, "1800000.00", 1},
        // Another branch: an empty day, its own opening.
        {"otherBranchEmptyDay", "010", "10101", "", "", true, {}, noLines, "300000.00", 0},
        // A cash account that no line 1 lists: no type, no recap line.
        {"accountWithoutType", "001", "10103", "", "", false, {}, {}, "0.00", 0},
    };
    auto f = std::make_unique<Tfr_LapRekapKasir>();
    f->show();
    for (const RecapCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        f->kodekantor->setText(QString::fromLatin1(c.office));
        f->RefreshKodeKantor();
        choose(f->cb_kode_perk, QString::fromLatin1(c.account));
        choose(f->cb_jenis_trans, QString::fromLatin1(c.module));
        choose(f->cb_user_id, QString::fromLatin1(c.teller));
        f->flg_test->setChecked(c.stored);
        f->tgl1->setDate(kReportDate);
        EXPECT_EQ(f->tgl2->date(), kReportDate);
        scriptCount();
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const ReportRun& run = *f->lastRun();
        EXPECT_EQ(rowsOf(run.rows, {"kode_perk", "debet", "kredit"}).join(u'\n').toStdString(), c.counters.join(u'\n').toStdString());
        EXPECT_EQ(dataset(run, "RvLapRekapKas3", {"no_urut", "debet", "kredit"}).join(u'\n').toStdString(),
                  c.lines.join(u'\n').toStdString());
        EXPECT_EQ(Amount::fromText(run.parameters.value(QStringLiteral("cSaldoAwal")).toString()), Amount::fromText(QString::fromLatin1(c.opening)));
        EXPECT_EQ(dataset(run, "RvLapRekapKas2", {"kode_perk"}).size(), c.cashLines);
        EXPECT_EQ(run.parameters.value(QStringLiteral("cTotalUang")).toString(), QStringLiteral("201500.00"));
        EXPECT_EQ(dataset(run, "RvRincianKas1", {"type", "pecahan", "jumlah", "total"}).filter(QStringLiteral("|0|")).size(), 11);
        EXPECT_TRUE(run.parameters.value(QStringLiteral("cFilter")).toString().startsWith(
            QStringLiteral("Kode Perk Kas : %1 - ").arg(QString::fromLatin1(c.account))));
        closePreviews();
    }
}

// The day's cash lines and the filter words as printed; the export's sheets.
TEST_F(CashierRecap, PrintsAndExportsTheDay)
{
    auto f = std::make_unique<Tfr_LapRekapKasir>();
    f->show();
    choose(f->cb_kode_perk, QStringLiteral("10101"));
    choose(f->cb_user_id, QStringLiteral("901"));
    f->tgl1->setDate(kReportDate);
    scriptCount();
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    for (const char* shown : {"LAPORAN REKAP KASIR", "Kode Perk Kas : 10101 - KAS TELLER, User Teller : KASIR SATU - 901", "1,800,000.00",
                              "Kas Kecil Cabang", "40,000.00", "Operasional", "850,000.00", "Total Uang", "201,500.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << "\n" << text.toStdString();
    // The shared preview under this screen's caption, its second export
    // button offered.
    EXPECT_EQ(f->lastPreview()->windowTitle(), QStringLiteral("Print Preview - Laporan Rekap Kasir"));
    EXPECT_TRUE(f->lastPreview()->bt_export_xls->isHidden());
    EXPECT_FALSE(f->lastPreview()->bt_export_xls2->isHidden());
    const ReportRun& run = *f->lastRun();
    ASSERT_TRUE(run.exportRows);
    // The counter's credit is cash received: its heading is "Debet".
    EXPECT_EQ(run.exportRows->columns.at(4).caption, QStringLiteral("Kredit"));
    EXPECT_EQ(run.exportRows->columns.at(5).caption, QStringLiteral("Debet"));
    ASSERT_EQ(run.moreSheets.size(), 1);
    EXPECT_EQ(run.moreSheets[0].first.rowCount(), 7);
    EXPECT_EQ(run.moreSheets[0].second, QStringLiteral("Kode Perk Kas : 10101 - KAS TELLER, User Teller : KASIR SATU - 901"));
}

// A count closed without "OK" prints nothing and says nothing.
TEST_F(CashierRecap, CancelledCountPrintsNothing)
{
    auto f = std::make_unique<Tfr_LapRekapKasir>();
    f->show();
    choose(f->cb_kode_perk, QStringLiteral("10101"));
    scriptCount(false);
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastRun());
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
}

// 15-digit amounts print whole (the report layer refuses a clipped field).
TEST_F(CashierRecap, FifteenDigitAmountsPrintWhole)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, modul_id_source, userid, no_bukti, uraian) "
                        "VALUES (950900, '2024-06-30', '010', 'GL', '901', 'B1', 'besar')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(9509001, 950900, '10101', 123456789012345.67, 0), (9509002, 950900, '50101', 0, 123456789012345.67)"));
    auto f = std::make_unique<Tfr_LapRekapKasir>();
    f->show();
    f->kodekantor->setText(QStringLiteral("010"));
    choose(f->cb_kode_perk, QStringLiteral("10101"));
    f->tgl1->setDate(kReportDate);
    scriptCount();
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 950900"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 950900"));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_GE(text.count(QStringLiteral("123,456,789,012,345.67")), 3) << text.toStdString();
}

// The settings: every line of every type; F2 appends a picked account to
// the current line's list; Ctrl+F6 shows the hidden button on the recap.
TEST_F(CashierRecap, LineSettingsAppendAPickedAccount)
{
    auto recap = std::make_unique<Tfr_LapRekapKasir>();
    recap->show();
    EXPECT_FALSE(recap->bt_setting->isVisible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F6, Qt::ControlModifier);
    QApplication::sendEvent(recap.get(), &key);
    EXPECT_TRUE(recap->bt_setting->isVisible());

    Tfr_SettingFormLapRekapKas f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Setting Laporan Rekap Kas"));
    ASSERT_EQ(f.MyQLines.rowCount(), 4);
    f.DBGrid1->setCurrentRow(1);
    answers.nextModal([](QDialog& d) {
        auto& picker = static_cast<Tfr_DaftarPerkiraan&>(d);
        d.show();
        auto& q = picker.MyQDaftarPerkiraan;
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, q.fieldIndex(QStringLiteral("kode_perk"))).toString() == u"10106")
                picker.DBGrid1->setCurrentRow(r);
        QTest::mouseClick(picker.bt_pilih, Qt::LeftButton);
        return d.result();
    });
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&f, &f2);
    EXPECT_EQ(value(QStringLiteral("SELECT kode_perk FROM $DB.rekap_kas WHERE id = 2")), QStringLiteral("101061;10106"));
    exec(QStringLiteral("UPDATE $DB.rekap_kas SET kode_perk = '101061' WHERE id = 2"));
}

// Two users add an account to the same line, each from a grid opened
// before the other's save: the line keeps both accounts. The server's
// append agrees with the list rule on blank, spaced and filled lists.
TEST_F(CashierRecap, TwoUsersAppendingToOneLineKeepBothAccounts)
{
    Tfr_SettingFormLapRekapKas first;
    Tfr_SettingFormLapRekapKas second;
    auto pickInto = [this](Tfr_SettingFormLapRekapKas& f, const char* code) {
        f.DBGrid1->setCurrentRow(1);
        answers.nextModal([code](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarPerkiraan&>(d);
            d.show();
            auto& q = picker.MyQDaftarPerkiraan;
            for (int r = 0; r < q.rowCount(); ++r)
                if (q.value(r, q.fieldIndex(QStringLiteral("kode_perk"))).toString() == QString::fromLatin1(code))
                    picker.DBGrid1->setCurrentRow(r);
            QTest::mouseClick(picker.bt_pilih, Qt::LeftButton);
            return d.result();
        });
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(&f, &f2);
    };
    pickInto(first, "10106");
    pickInto(second, "10103");
    EXPECT_EQ(value(QStringLiteral("SELECT kode_perk FROM $DB.rekap_kas WHERE id = 2")), QStringLiteral("101061;10106;10103"));
    EXPECT_EQ(second.MyQLines.text(QStringLiteral("kode_perk")), QStringLiteral("101061;10106;10103"));
    exec(QStringLiteral("UPDATE $DB.rekap_kas SET kode_perk = '101061' WHERE id = 2"));

    for (const char* list : {"", " ", "101", "101 ;102"}) {
        const QString l = QString::fromLatin1(list);
        EXPECT_EQ(value(QStringLiteral("SELECT ") + accounting::appendCodeSql(QuotedStr(l), QuotedStr(QStringLiteral("10106")))),
                  accounting::appendCode(l, QStringLiteral("10106")))
            << list;
    }
}

// The office picker: captioned as the recap words it; a teller of a cash
// office (outside the entitled groups) sees the offices of his own branch
// and "*", which stands for his own office; an administrator sees every
// office. The print reads the office picked.
TEST_F(CashierRecap, OfficePickerByUserKind)
{
    struct Case { const char* user; const char* id; const char* office; const char* branch; QStringList offered; };
    const Case cases[] = {
        {"kasir2", "902", "002", "001", {"*", "001", "002"}},
        {"admin", "1", "001", "001", {"*", "001", "002", "010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        loginAs(c.user, c.id, c.office, c.branch);
        auto f = std::make_unique<Tfr_LapRekapKasir>();
        f->show();
        EXPECT_EQ(f->kodekantor->text(), QString::fromLatin1(c.office));
        auto pick = [this, &f](const QString& code, QStringList* offered) {
            answers.nextModal([code, offered](QDialog& d) {
                auto& picker = static_cast<Tfr_TemplateMasterData3&>(d);
                picker.show();
                EXPECT_EQ(picker.windowTitle(), QStringLiteral("Data Master Kode Kantor"));
                EXPECT_EQ(picker.DbGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nama Kantor"));
                QStringList codes;
                for (picker.MyQMasterData.first(); !picker.MyQMasterData.eof(); picker.MyQMasterData.next())
                    codes << picker.MyQMasterData.text(QStringLiteral("kode"));
                if (offered)
                    *offered = codes;
                takeOfficeRow(picker, code);
                return 0;
            });
            f->bt_SearchTransaksi->click();
        };
        QStringList offered;
        pick(QStringLiteral("*"), &offered);
        offered.sort();
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(f->kodekantor->text(), QString::fromLatin1(c.office));
        pick(QStringLiteral("001"), nullptr);
        ASSERT_EQ(f->kodekantor->text(), QStringLiteral("001"));
        choose(f->cb_kode_perk, QStringLiteral("10101"));
        f->tgl1->setDate(kReportDate);
        scriptCount();
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(dataset(*f->lastRun(), "RvLapRekapKas2", {"kode_perk"}).size(), 8);
        EXPECT_EQ(Amount::fromText(f->lastRun()->parameters.value(QStringLiteral("cSaldoAwal")).toString()), Amount::fromText(QStringLiteral("1800000")));
        closePreviews();
    }
}

// The recap's wording for every teller and one teller, the office "*"
// (the login office) and another: the export's title and its sheets'
// titles, the filter, the opening, the user who made it.
TEST_F(CashierRecap, TheWordingOfEveryTellerAndOneTeller)
{
    struct Case {
        const char* teller;  // "" for "* - Semua"
        const char* office;  // "*" picked stands for the login office
        const char* tellerShown;
        const char* opening;
    };
    const Case cases[] = {
        {"", "*", "* - SEMUA", "1800000.00"},
        {"901", "*", "KASIR SATU - 901", "1800000.00"},
        {"", "010", "* - SEMUA", "300000.00"},
        {"901", "010", "KASIR SATU - 901", "300000.00"},
    };
    const QString maker = value(QStringLiteral("SELECT UPPER(nama) FROM $DB.`user` WHERE user_id = '1'"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.teller) + "/" + c.office);
        answers.clear();
        auto f = std::make_unique<Tfr_LapRekapKasir>();
        f->show();
        answers.nextModal([code = QString::fromLatin1(c.office)](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData3&>(d);
            picker.show();
            takeOfficeRow(picker, code);
            return 0;
        });
        f->bt_SearchTransaksi->click();
        ASSERT_EQ(f->kodekantor->text(), QString::fromLatin1(c.office) == u"*" ? QStringLiteral("001") : QString::fromLatin1(c.office));
        choose(f->cb_kode_perk, QStringLiteral("10101"));
        choose(f->cb_user_id, QString::fromLatin1(c.teller));
        f->tgl1->setDate(kReportDate);
        scriptCount();
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const ReportRun& run = *f->lastRun();
        const QString filter = QStringLiteral("Kode Perk Kas : 10101 - KAS TELLER, User Teller : ") + QString::fromLatin1(c.tellerShown);
        EXPECT_EQ(run.description, filter);
        ASSERT_EQ(run.moreSheets.size(), 1);
        EXPECT_EQ(run.moreSheets[0].second, filter);
        QStringList names = run.parameters.keys();
        names.sort();
        EXPECT_EQ(names, (QStringList{"cDibuat", "cFilter", "cJudul", "cNamaUser", "cPeriode", "cSaldoAwal", "cTotalUang", "cUserID"}));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cFilter")).toString(), filter);
        EXPECT_EQ(run.parameters.value(QStringLiteral("cSaldoAwal")).toString(), QString::fromLatin1(c.opening));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cTotalUang")).toString(), QStringLiteral("201500.00"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cUserID")).toString(), QStringLiteral("1"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cNamaUser")).toString(), QStringLiteral("ADMIN"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cDibuat")).toString(), maker);
        EXPECT_FALSE(maker.isEmpty());
        EXPECT_EQ(run.parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Periode : 30 Juni 2024 s/d 30 Juni 2024"));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cJudul")).toString(), run.memos.value(QStringLiteral("MemoCJudul")));
        closePreviews();
    }
}

// The menu: refused while the teller cash close is on and the day is not
// closed yet; opened otherwise.
TEST_F(CashierRecap, MenuRefusesADayWhoseCashIsNotClosed)
{
    RegisterReportsMenuCommands();
    ASSERT_TRUE(FindMenuCommand(QStringLiteral("Mfr_LapRekapKasir")));
    // Closing on, the day (30 June) after the last closing: refused with
    // the guard's message, no screen.
    SetParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    RunMenuCommand(QStringLiteral("Mfr_LapRekapKasir"), QStringLiteral("Rekap Kasir"));
    EXPECT_EQ(answers.messageTexts().size(), 1) << answers.messageTexts().join(u'\n').toStdString();
    // The day's cash closed: the recap opens.
    SetParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("30/06/2024"));
    answers.clear();
    bool opened = false;
    answers.nextModal([&opened](QDialog& d) {
        opened = d.objectName() == u"fr_LapRekapKasir";
        EXPECT_TRUE(opened) << d.objectName().toStdString();
        return 0;
    });
    RunMenuCommand(QStringLiteral("Mfr_LapRekapKasir"), QStringLiteral("Rekap Kasir"));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
    SetParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK"));
    SetParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("30/09/2013"));
}

}  // namespace cashierrecaptest
