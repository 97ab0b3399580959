// Goal: each account and customer picker lists what its callers filter for,
// searches the way its users expect (numbers from their start, names
// anywhere, typed text only ever as a quoted value), caps its list where it
// promises to, refuses the rows it must not hand back, and hands back the
// chosen row in its query with Tag 2. Method: customers and accounts on the
// private server; each picker is opened as its calling screen opens it and
// driven headless, its messages answered from a script.
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarKreditRealisasi.h"
#include "core/pickers/DaftarMemoAO.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/InformasiProfileNasabah.h"

#include "platform/money/Amount.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// QString::arg fills %1 with the database name, so each statement passed in writes its tables as
// %1.table. Other numbered markers must be filled before the text gets here.
void exec(const QString& sql) { ztest::testDb().exec(sql.arg(DbName)); }

// Reads by row number through a const reference and leaves the query's current row alone. Tests
// rely on that: text() and amount() called after it still read the row the picker stands on.
QStringList column(const zdb::SqlQuery& q, const char* field)
{
    QStringList out;
    for (int r = 0; r < q.rowCount(); ++r)
        out << q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString();
    return out;
}

// The rows are inserted once for the whole suite and shared by its tests, so a test that adds a
// setting or changes a global must put it back. The fixture object is new for each test, so
// recorded messages do not carry over.
class AccountPickers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        // Each customer has a different alamat_legal, which decides the address shown, and N003
        // alone is unverified and blacklisted. The four backslashes in N004 are two in the SQL
        // text and one in the stored name, DEWI\LESTARI.
        exec("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos, telpon, hp, "
             "alamat_legal, verifikasi, flag_backlist) VALUES "
             "('N001', 'ANDI O''NEIL', 'JL. MAWAR 1', 'SUKASARI', 'CIBEUNYING', '40111', '022-1', '0811', '', '1', 0), "
             "('N002', 'BUDI SANTOSO', 'JL. MELATI', 'CIKONENG', 'BOJONG', '40222', '022-2', '0812', 'KTP', '1', 0), "
             "('N003', 'CITRA ÑUÑEZ', 'JL. ANGGREK', '', '', '', '022-3', '0813', 'SURAT', '0', 1), "
             "('N004', 'DEWI\\\\LESTARI', 'JL. KENANGA', 'A', 'B', 'C', '022-4', '0814', 'KANTOR', '1', 0), "
             "('N005', 'EKO PRASETYO', 'JL. DAHLIA', '', '', '', '022-5', '0815', 'LAIN', '1', 0)");
        // N001 is left out on purpose, to test the fallback to the address in nasabah. In the
        // other rows the group that should be chosen has a full text such as 'SURAT JALAN' and the
        // rest short fillers, so reading the wrong group shows at once.
        exec("INSERT INTO %1.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_telpon, ktp_hp, surat_alamat, "
             "surat_rt, surat_rw, surat_telpon, surat_hp, kerja_alamat, kerja_rt, kerja_rw, kerja_telpon, kerja_hp, "
             "lain_alamat, lain_desa, lain_kecamatan, lain_kode_pos, lain_telpon, lain_hp) VALUES "
             "('N002', 'KTP JALAN', '01', '02', 'KT', 'KH', 'S', '', '', 'ST', 'SH', 'K', '', '', 'KJT', 'KJH', 'L', '', '', '', 'LT', 'LH'), "
             "('N003', 'K', '', '', 'KT', 'KH', 'SURAT JALAN', '03', '04', 'ST', 'SH', 'K', '', '', 'KJT', 'KJH', 'L', '', '', '', 'LT', 'LH'), "
             "('N004', 'K', '', '', 'KT', 'KH', 'S', '', '', 'ST', 'SH', 'KANTOR JALAN', '05', '06', 'KJT', 'KJH', 'L', '', '', '', 'LT', 'LH'), "
             "('N005', 'K', '', '', 'KT', 'KH', 'S', '', '', 'ST', 'SH', 'K', '', '', 'KJT', 'KJH', 'LAIN JALAN', 'DESA', 'KEC', '40999', 'LT', 'LH')");
        // One account per rule: 0101 has a negative balance, 0102 is unverified, 0103 has status 3
        // and counts as closed, and 0104 can be chosen and has 100 blocked. N001 owns two
        // accounts, so a search by name must return both.
        exec("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, status, verifikasi, saldo_akhir, saldo_blokir) VALUES "
             "('0101', 'N001', '001', 1, 1, -500, 0), ('0102', 'N002', '001', 1, 0, 1000, 0), "
             "('0103', 'N003', '001', 3, 1, 200, 0), ('0104', 'N001', '001', 1, 1, 1500, 100), "
             "('0205', 'N004', '001', 1, 1, 300, 0), ('0206', 'N005', '001', 1, 1, 0, 0)");
        // Accounts with g_or_d 'G' are headers, which an ordinary pick refuses. Only 102 has a
        // kode_alternatif, so a search for ALT can reach it by no other field.
        exec("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, kode_alternatif) VALUES "
             "('1', 'ASET', '', 0, 'G', ''), ('101', 'KAS', '1', 1, 'D', ''), ('102', 'BANK O''HARA', '1', 1, 'D', 'ALT9'), "
             "('2', 'KEWAJIBAN', '', 0, 'G', ''), ('201', 'TABUNGAN', '2', 1, 'D', '')");
        // D01 is held jointly by N001 and N002, D02 has no principal left, D03 is unverified, and
        // D04 has a quote in its alternative number.
        exec("INSERT INTO %1.deposito (no_rekening, nasabah_id, nasabah_id_join, type_join, no_alternatif, verifikasi, "
             "saldo_akhir_pokok, jml_deposito) VALUES "
             "('D01', 'N001', 'N002', 'OR', 'B-01', 1, 1000, 1000), ('D02', 'N003', '', '', 'B-02', 1, 0, 500), "
             "('D03', 'N002', '', '', 'B-03', 0, 500, 500), ('D04', 'N005', '', '', 'X''9', 1, 700, 700)");
        // Under a filter of verified loans with a balance, KR-01 and KR.04 remain: KR-02 is at 0
        // and KR-03 is unverified. The application_id 'A3' on KR-01 is what removes application A3
        // from the list in the memo test.
        exec("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, jml_pinjaman, jml_angsuran, "
             "saldo_akhir, suku_bunga, verifikasi, application_id) VALUES "
             "('KR-01', 'N001', '001', '2024-01-10', 5000, 12, 1000, 18, 1, 'A3'), "
             "('KR-02', 'N002', '001', '2024-02-01', 2000, 6, 0, 12, 1, NULL), "
             "('KR-03', 'N004', '001', '2024-03-01', 3000, 10, 500, 15, 0, NULL), "
             "('KR.04', 'N005', '001', '2023-12-01', 1000, 5, 200, 20, 1, NULL)");
    }

    // MaxLimitRow is a global, held as text, that some tests lower. It is set again on both sides
    // of a test so that a lowered cap reaches neither the next test here nor another suite.
    void SetUp() override { MaxLimitRow = QStringLiteral("25"); }
    void TearDown() override { MaxLimitRow = QStringLiteral("25"); }

    ztest::ScriptedAnswers answers;
};

// ---- savings -------------------------------------------------------------

TEST_F(AccountPickers, SavingsSearchStaysInsideTheCallersFilterAndUnderTheCap)
{
    // Five accounts are verified, so a cap of 3 must cut 0205 and 0206 from the opening list.
    MaxLimitRow = QStringLiteral("3");
    auto f = std::make_unique<Tfr_DaftarTabungan>();
    // The macro is set before show(), which opens the list. The search has to add its own
    // condition to this text, not replace it, or unverified accounts would appear.
    f->MyQTabung.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE verifikasi = 1 "));
    f->show();
    // The caller's filter, capped at MaxLimitRow, by account number.
    EXPECT_EQ(column(f->MyQTabung, "no_rekening"), (QStringList{"0101", "0103", "0104"}));

    struct Case { const char* typed; QStringList expected; };
    // The text with '1'='1 would match every account if it were pasted into the SQL unquoted; as a
    // quoted value it matches none. "o'neil" and "dewi\les" check that a quote and a backslash are
    // still found as typed.
    const Case cases[] = {
        {"01", {"0101", "0103", "0104"}},   // numbers from their start (0205, 0206 excluded), capped
        {"02", {"0205", "0206"}},
        {"o'neil", {"0101", "0104"}},       // names anywhere
        {"budi", {}},                        // BUDI's account is unverified: outside the caller's filter
        {"dewi\\les", {"0205"}},
        {"x' or '1'='1", {}},
        {"", {"0101", "0103", "0104"}},
    };
    // The empty text has to stay the last case. It brings the full list back with 0101 as the
    // current row, and the balance check after the loop reads that row, stored as -500.
    for (const auto& c : cases) {
        f->Edit1->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(f->bt_search, Qt::LeftButton);
        EXPECT_EQ(column(f->MyQTabung, "no_rekening"), c.expected) << c.typed;
    }
    // A negative balance is shown as 0.
    EXPECT_EQ(f->MyQTabung.amount("saldo_akhir"), Amount());
    // The six seeded accounts are still there, so no typed text ran as a statement of its own.
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung").arg(DbName)), "6");
}

TEST_F(AccountPickers, SavingsPickerRefusesUnverifiedAndClosedAccounts)
{
    // No WHERE is set here, so the list also holds accounts that may not be chosen. The refusal
    // must then come from the picker itself at the moment of choosing.
    auto f = std::make_unique<Tfr_DaftarTabungan>();
    // The script is registered first and runs when ExecModal opens the dialog, since that call
    // does not return until the dialog is done. The f inside is the same picker as the outer one,
    // reached through the dialog reference.
    answers.nextModal([this](QDialog& d) {
        auto& f = static_cast<Tfr_DaftarTabungan&>(d);
        d.show();
        // Enter after typing searches; Enter again chooses.
        f.Edit1->setFocus();
        QTest::keyClicks(f.Edit1, QStringLiteral("0102"));
        EXPECT_TRUE(f.bt_search->isDefault());
        QTest::keyClick(f.Edit1, Qt::Key_Return);
        EXPECT_EQ(column(f.MyQTabung, "no_rekening"), QStringList{"0102"});
        EXPECT_TRUE(f.bt_Pilih->isDefault());
        // The key goes to the grid, where the choice is made. A refused row shows a message and
        // leaves the dialog open, so the same script can go on to the next account.
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        EXPECT_TRUE(answers.anyMessageContains("Nomor Rekening tersebut belum di verifikasi...!"));
        EXPECT_TRUE(d.isVisible());

        f.Edit1->setText(QStringLiteral("0103"));
        QTest::mouseClick(f.bt_search, Qt::LeftButton);
        QTest::mouseClick(f.bt_Pilih, Qt::LeftButton);
        EXPECT_TRUE(answers.anyMessageContains("Maaf, Rekening tersebut sudah ditutup... !"));
        EXPECT_TRUE(d.isVisible());

        // Typing in the grid continues the search text.
        f.Edit1->setText(QStringLiteral("01"));
        f.DBGrid1->setFocus();
        // Keys pressed in the grid are appended to the search box: "01" followed by "04" gives
        // "0104".
        QTest::keyClicks(f.DBGrid1, QStringLiteral("04"));
        EXPECT_EQ(f.Edit1->text(), "0104");
        QTest::mouseClick(f.bt_search, Qt::LeftButton);
        QTest::mouseClick(f.bt_Pilih, Qt::LeftButton);
        return d.result();
    });
    ExecModal(*f);
    // ASSERT stops the test here if nothing was chosen, as the checks below read the query's
    // current row. That row is how the caller gets the account after the dialog has closed.
    ASSERT_EQ(f->Tag(), 2);
    EXPECT_EQ(f->MyQTabung.text("no_rekening"), "0104");
    EXPECT_EQ(f->MyQTabung.text("nama_nasabah"), "ANDI O'NEIL");
    EXPECT_EQ(f->MyQTabung.amount("saldo_blokir"), Amount::fromInt(100));
}

TEST_F(AccountPickers, SavingsBalancesAreHiddenWhenTheSettingSaysSo)
{
    // Neither picker is shown, so the columns must be hidden while the picker is built. The
    // setting is deleted before the second one is built, which also keeps it out of later tests.
    exec("REPLACE INTO %1.parameter (id, `value`) VALUES ('SHOW_SALDO_TAB_TELLER', 'TIDAK')");
    auto f = std::make_unique<Tfr_DaftarTabungan>();
    EXPECT_TRUE(f->DBGrid1->isColumnHidden(3));
    EXPECT_TRUE(f->DBGrid1->isColumnHidden(4));
    EXPECT_FALSE(f->DBGrid1->isColumnHidden(5));
    exec("DELETE FROM %1.parameter WHERE id = 'SHOW_SALDO_TAB_TELLER'");
    auto g = std::make_unique<Tfr_DaftarTabungan>();
    EXPECT_FALSE(g->DBGrid1->isColumnHidden(3));
}

// ---- chart of accounts ---------------------------------------------------

TEST_F(AccountPickers, GlPickerSearchesCodesFromTheStartAndNamesAnywhere)
{
    auto f = std::make_unique<Tfr_DaftarPerkiraan>();
    // WHERE2 is appended to the picker's own condition, so its text has to begin with "and".
    f->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and kode_perk <> '201'"));
    f->show();
    // Codes sort as text, so 101 and 102 come between 1 and 2. The "*" row is not in the seeded
    // table; the picker adds it, and it stays in the list whatever is searched.
    EXPECT_EQ(column(f->MyQDaftarPerkiraan, "kode_perk"), (QStringList{"*", "1", "101", "102", "2"}));
    EXPECT_EQ(column(f->MyQDaftarPerkiraan, "nama_perk")[2], "    KAS");  // indented by level
    EXPECT_EQ(column(f->MyQDaftarPerkiraan, "nm_perk")[2], "KAS");

    struct Case { const char* typed; QStringList expected; };
    // "10" finds codes by their start, "ALT" finds 102 by its alternative code ALT9, and
    // "TABUNGAN" would find 201 if the search dropped the caller's WHERE2.
    const Case cases[] = {
        {"10", {"*", "101", "102"}},
        {"ALT", {"*", "102"}},
        {"o'hara", {"*", "102"}},
        {"as", {"*", "1", "101"}},          // ASET, KAS
        {"TABUNGAN", {"*"}},                // the caller's WHERE2 still holds
    };
    for (const auto& c : cases) {
        f->Edit1->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(f->Edit1, Qt::Key_Return);  // Enter in the box searches
        EXPECT_EQ(column(f->MyQDaftarPerkiraan, "kode_perk"), c.expected) << c.typed;
    }
    EXPECT_TRUE(f->bt_pilih->isDefault());
}

TEST_F(AccountPickers, GlPickerRefusesHeaderAndReservedAccounts)
{
    auto f = std::make_unique<Tfr_DaftarPerkiraan>();
    f->show();
    // One picker serves several picks, so messages and Tag are cleared first; otherwise a 2 left
    // by an earlier success would hide a refusal. The result is 2 for an accepted row and 0 for a
    // refused one.
    auto pick = [&](const char* code) {
        answers.clear();
        f->setTag(0);
        f->Edit1->setText(QString::fromLatin1(code));
        QTest::mouseClick(f->bt_search, Qt::LeftButton);
        // A search can return more than the code asked for: "1" also lists "*", 101 and 102. The
        // row is therefore looked up by its exact code.
        const int row = column(f->MyQDaftarPerkiraan, "kode_perk").indexOf(QString::fromLatin1(code));
        f->DBGrid1->setCurrentRow(row);
        QTest::mouseClick(f->bt_pilih, Qt::LeftButton);
        return f->Tag();
    };
    EXPECT_EQ(pick("1"), 0);
    EXPECT_TRUE(answers.anyMessageContains("Maaf, anda tidak boleh memilih perkiraan induk...!"));
    EXPECT_EQ(pick("*"), 2);
    EXPECT_EQ(f->MyQDaftarPerkiraan.text("nama_perk"), "Konsolidasi");
    EXPECT_EQ(pick("101"), 2);

    // These rows are written after the picker was built and still decide its next pick, so the
    // limit is not fixed at construction. With it on, 101 is refused because it is listed in
    // app_kode_perk_limit, while 102 is still accepted.
    exec("REPLACE INTO %1.parameter (id, `value`) VALUES ('LIMIT_KODE_PERK_TRANS', 'YA')");
    exec("REPLACE INTO %1.app_kode_perk_limit VALUES ('MOD', '101')");
    EXPECT_EQ(pick("101"), 0);
    EXPECT_TRUE(answers.anyMessageContains("Maaf, anda tidak boleh memilih perkiraan yang digunakan pada modul system...!"));
    EXPECT_EQ(pick("102"), 2);
    // This global lifts the limit for a caller that needs reserved accounts. It is set back to
    // false at once because it would apply to later pickers too.
    DaftarPerkiraanSkipLimit = true;
    EXPECT_EQ(pick("101"), 2);
    DaftarPerkiraanSkipLimit = false;
    exec("DELETE FROM %1.parameter WHERE id = 'LIMIT_KODE_PERK_TRANS'");

    // Tag 1 with a code: header accounts allowed, the list opens on it.
    auto g = std::make_unique<Tfr_DaftarPerkiraan>();
    // Tag and code are set before show(), which reads them to place the list. The six rows are the
    // five seeded accounts and "*". A choice turns Tag from 1 into 2, so the caller can still tell
    // it from a cancel.
    g->setTag(1);
    g->Edit1->setText(QStringLiteral("2"));
    g->show();
    EXPECT_EQ(g->MyQDaftarPerkiraan.rowCount(), 6);  // not filtered
    EXPECT_EQ(g->MyQDaftarPerkiraan.text("kode_perk"), "2");
    QTest::mouseClick(g->bt_pilih, Qt::LeftButton);
    EXPECT_EQ(g->Tag(), 2);
}

// ---- deposits ------------------------------------------------------------

TEST_F(AccountPickers, DepositSearchFindsJointHoldersAndKeepsTheCallersFilter)
{
    auto f = std::make_unique<Tfr_DaftarDeposito>();
    f->show();
    // Its own filter: principal above zero.
    EXPECT_EQ(column(f->MyQDeposito, "no_rekening"), (QStringList{"D01", "D03", "D04"}));
    EXPECT_EQ(f->MyQDeposito.text("nama_nasabah"), "ANDI O'NEIL JOIN OR BUDI SANTOSO");

    // One or two characters do not search; the third does.
    QTest::keyClicks(f->Edit1, QStringLiteral("bu"));
    EXPECT_EQ(f->MyQDeposito.rowCount(), 3);
    QTest::keyClicks(f->Edit1, QStringLiteral("d"));
    EXPECT_EQ(column(f->MyQDeposito, "no_rekening"), (QStringList{"D01", "D03"}));  // joint holder and holder

    // A caller's filter replaces the picker's own and holds for every row found.
    f->MyQDeposito.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and deposito.verifikasi = 1 "));
    QTest::mouseClick(f->bt_search, Qt::LeftButton);
    EXPECT_EQ(column(f->MyQDeposito, "no_rekening"), QStringList{"D01"});
    f->Edit1->setText(QStringLiteral("x'9"));
    EXPECT_EQ(column(f->MyQDeposito, "no_rekening"), QStringList{"D04"});
    // D02 now appears although its principal is 0, because the picker's own filter was replaced.
    // D03 goes because the caller's filter is still in force.
    f->Edit1->clear();  // emptying searches too
    EXPECT_EQ(column(f->MyQDeposito, "no_rekening"), (QStringList{"D01", "D02", "D04"}));

    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_DaftarDeposito&>(d);
        d.show();
        f.DBGrid1->setFocus();
        // Down moves from D01 to D02. D02 is listed only under the caller's filter, so this choice
        // also proves that opening the dialog did not bring the picker's own filter back.
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        EXPECT_TRUE(f.bt_Pilih->isDefault());
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        return d.result();
    });
    ExecModal(*f);
    ASSERT_EQ(f->Tag(), 2);
    EXPECT_EQ(f->MyQDeposito.text("no_rekening"), "D02");
}

// ---- customers -----------------------------------------------------------

TEST_F(AccountPickers, CustomerAddressComesFromTheLegalAddress)
{
    auto f = std::make_unique<Tfr_DaftarNasabah>();
    f->show();
    struct Case { const char* id; const char* alamat; const char* telpon; const char* hp; };
    // alamat_legal chooses the columns: KTP takes ktp_*, SURAT surat_*, KANTOR kerja_* and LAIN
    // lain_*, with telephone and mobile from the same group. N001 has no address row, so its
    // address is joined from alamat, desa, kecamatan and kodepos in nasabah.
    const Case cases[] = {
        {"N001", "JL. MAWAR 1 SUKASARI CIBEUNYING 40111", "022-1", "0811"},  // no address row
        {"N002", "KTP JALAN RT.01 RW.02", "KT", "KH"},
        {"N003", "SURAT JALAN RT.03 RW.04", "ST", "SH"},
        {"N004", "KANTOR JALAN RT.05 RW.06", "KJT", "KJH"},
        {"N005", "LAIN JALAN DESA KEC 40999", "LT", "LH"},
    };
    const QStringList ids = column(f->MyQNasabah, "nasabah_id");
    for (const auto& c : cases) {
        const int row = ids.indexOf(QString::fromLatin1(c.id));
        ASSERT_GE(row, 0) << c.id;
        // setRecNo counts from 0, so the index found in the id list can be passed on unchanged.
        // text() then reads that row.
        f->MyQNasabah.setRecNo(row);
        EXPECT_EQ(f->MyQNasabah.text("alamat"), c.alamat) << c.id;
        EXPECT_EQ(f->MyQNasabah.text("telpon"), c.telpon) << c.id;
        EXPECT_EQ(f->MyQNasabah.text("hp"), c.hp) << c.id;
    }
}

TEST_F(AccountPickers, CustomerSearchIsCappedAndACallersConditionIsNot)
{
    MaxLimitRow = QStringLiteral("2");
    auto f = std::make_unique<Tfr_DaftarNasabah>();
    f->show();
    EXPECT_EQ(f->MyQNasabah.rowCount(), 2);
    // A search for "o'" would have left N001 alone, so a count still at 2 shows that no search
    // ran. The third character starts it.
    QTest::keyClicks(f->Edit1, QStringLiteral("o'"));
    EXPECT_EQ(f->MyQNasabah.rowCount(), 2);  // two characters: no search yet
    QTest::keyClicks(f->Edit1, QStringLiteral("n"));
    EXPECT_EQ(column(f->MyQNasabah, "nasabah_id"), QStringList{"N001"});
    f->Edit1->setText(QStringLiteral("ñuñ"));
    EXPECT_EQ(column(f->MyQNasabah, "nasabah_id"), QStringList{"N003"});
    f->Edit1->setText(QStringLiteral("wi\\l"));
    EXPECT_EQ(column(f->MyQNasabah, "nasabah_id"), QStringList{"N004"});
    f->Edit1->setText(QStringLiteral("N00"));  // the number anywhere, capped
    EXPECT_EQ(f->MyQNasabah.rowCount(), 2);
    f.reset();

    // Caller-filtered: Tag 1, search panel off, own WHERE, no LIMIT.
    auto g = std::make_unique<Tfr_DaftarNasabah>();
    g->setTag(1);
    // The disabled panel tells the picker that the caller has fixed the list: neither typing nor
    // the search button may change it.
    g->sPanelSearch->setEnabled(false);
    g->MyQNasabah.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah.verifikasi = '1'"));
    // An empty LIMIT macro removes the cap. MaxLimitRow is still 2 here, yet all four verified
    // customers must be listed.
    g->MyQNasabah.setMacro(QStringLiteral("LIMIT"), QString());
    answers.nextModal([](QDialog& d) {
        auto& g = static_cast<Tfr_DaftarNasabah&>(d);
        d.show();
        QStringList ids = column(g.MyQNasabah, "nasabah_id");
        // The position is taken before the sort, because it must be the row in the grid; sorting
        // changes only this copy of the ids.
        const int budi = ids.indexOf("N002");
        ids.sort();
        EXPECT_EQ(ids, (QStringList{"N001", "N002", "N004", "N005"}));
        g.DBGrid1->setFocus();
        QTest::keyClick(g.DBGrid1, Qt::Key_B);  // the search box takes nothing
        EXPECT_EQ(g.Edit1->text(), "");
        // setText fills the box despite the disabled panel, so the click proves that the search
        // itself is held back: four rows stay, not the one for BUDI.
        g.Edit1->setText(QStringLiteral("BUDI"));
        QTest::mouseClick(g.bt_search, Qt::LeftButton);
        EXPECT_EQ(g.MyQNasabah.rowCount(), 4);
        g.DBGrid1->setCurrentRow(budi);
        QTest::mouseClick(g.bt_Pilih, Qt::LeftButton);
        return d.result();
    });
    ExecModal(*g);
    ASSERT_EQ(g->Tag(), 2);
    EXPECT_EQ(g->MyQNasabah.text("nasabah_id"), "N002");
    EXPECT_EQ(g->MyQNasabah.text("verifikasi"), "1");
    EXPECT_EQ(g->MyQNasabah.integer("flag_backlist"), 0);
}

TEST_F(AccountPickers, TitleClicksReSortAndKeepTheOrderForTheNextUse)
{
    auto f = std::make_unique<Tfr_DaftarNasabah>();
    f->show();
    // A first click on a title sorts upwards and a second one reverses it. The order is kept in
    // the global DaftarNasabahOrder, which outlives the picker, so a picker opened later starts
    // with it.
    f->DBGrid1->clickTitle(1);
    EXPECT_EQ(DaftarNasabahOrder, "nama_nasabah");
    EXPECT_EQ(column(f->MyQNasabah, "nasabah_id").first(), "N001");
    f->DBGrid1->clickTitle(1);
    EXPECT_EQ(DaftarNasabahOrder, "nama_nasabah DESC");
    EXPECT_EQ(column(f->MyQNasabah, "nasabah_id").first(), "N005");
    // The search keeps the order the user chose.
    f->Edit1->setText(QStringLiteral("N00"));
    EXPECT_EQ(column(f->MyQNasabah, "nasabah_id"), (QStringList{"N005", "N004", "N003", "N002", "N001"}));
}

// ---- loans -----------------------------------------------------------------

// The loan picker as a disbursement screen opens it: its own filter in
// WHERE2, the list opened by the caller.
std::unique_ptr<Tfr_DaftarKredit> openLoanPicker()
{
    auto f = std::make_unique<Tfr_DaftarKredit>();
    f->MyQKredit.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and verifikasi=1 and pokok_saldo_akhir > 0"));
    f->chk_filter->setChecked(true);
    // The caller opens the query itself, so a fault in its filter shows here with the database's
    // message. EXPECT is used because a gtest ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(f->MyQKredit.open()) << f->MyQKredit.errorText().toStdString();
    return f;
}

TEST_F(AccountPickers, LoanPickerEnterSearchesThenChooses)
{
    auto f = openLoanPicker();
    EXPECT_EQ(column(f->MyQKredit, "no_rekening"), (QStringList{"KR-01", "KR.04"}));
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_DaftarKredit&>(d);
        d.show();
        // Enter in an empty box searches and leaves the search button default.
        f.Edit1->setFocus();
        // With nothing typed the search condition becomes "WHERE 0=0 ", which is true for every
        // row and lets a WHERE2 that begins with "and" follow it.
        QTest::keyClick(f.Edit1, Qt::Key_Return);
        EXPECT_EQ(f.MyQKredit.macro("WHERE"), "WHERE 0=0 ");
        EXPECT_TRUE(f.bt_search->isDefault());
        EXPECT_EQ(f.Tag(), 0);
        // The newest disbursement first once searched.
        EXPECT_EQ(column(f.MyQKredit, "no_rekening"), (QStringList{"KR-01", "KR.04"}));

        // "-" and "." are typed into the search too; the number from its start.
        f.DBGrid1->setFocus();
        // The point must count as itself: "kr." matches KR.04 and not KR-01.
        QTest::keyClicks(f.DBGrid1, QStringLiteral("kr."));
        EXPECT_EQ(f.Edit1->text(), "kr.");
        QTest::keyClick(f.Edit1, Qt::Key_Return);
        EXPECT_EQ(column(f.MyQKredit, "no_rekening"), QStringList{"KR.04"});
        EXPECT_TRUE(f.bt_Pilih->isDefault());
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);  // the second Enter chooses
        return d.result();
    });
    ExecModal(*f);
    ASSERT_EQ(f->Tag(), 2);
    EXPECT_EQ(f->MyQKredit.text("no_rekening"), "KR.04");
    EXPECT_EQ(f->MyQKredit.text("nama_nasabah"), "EKO PRASETYO");
    EXPECT_EQ(f->MyQKredit.amount("pokok_saldo_akhir"), Amount::fromInt(200));
    EXPECT_EQ(f->MyQKredit.text("no_hp"), "0815");
}

TEST_F(AccountPickers, LoanPickerFilterSwitchTakesTheCallersFilterOffAndBack)
{
    auto f = openLoanPicker();
    f->show();
    // Kept for comparison: switching the filter off empties WHERE2, and switching it on again must
    // restore exactly this text.
    const QString callers = f->MyQKredit.macro("WHERE2");
    f->chk_filter->setChecked(false);
    EXPECT_EQ(f->MyQKredit.macro("WHERE2"), "");
    EXPECT_EQ(column(f->MyQKredit, "no_rekening").size(), 4);
    // A backslash at the end is the hard case, since in MySQL it would escape the character after
    // it if it were not doubled.
    f->Edit1->setText(QStringLiteral("dewi\\"));  // names anywhere, a backslash as itself
    QTest::mouseClick(f->bt_search, Qt::LeftButton);
    EXPECT_EQ(column(f->MyQKredit, "no_rekening"), QStringList{"KR-03"});
    // The switch runs the search again with "dewi\" still in the box. Its one match, KR-03, does
    // not pass the caller's filter, so the list ends up empty.
    f->chk_filter->setChecked(true);
    EXPECT_EQ(f->MyQKredit.macro("WHERE2"), callers);
    EXPECT_TRUE(f->MyQKredit.isEmpty());  // KR-03 is unverified
    EXPECT_EQ(DaftarKreditFilter, "");
}

TEST_F(AccountPickers, DisbursementPickerPagesThroughTheList)
{
    // The page counts below need exactly the rows inserted here, so the table is emptied first.
    exec("DELETE FROM %1.kretrans");
    QStringList rows;
    // The numbers are padded to two digits so that text order equals number order: i = 6 gives id
    // 9006 and 'T06'. Both markers are filled here, before exec fills its own %1.
    for (int i = 1; i <= 30; ++i)
        rows << QStringLiteral("(%1, 'KR-01', '100', '2024-01-10', 'T%2', 'KR-01', 10, 5)")
                    .arg(9000 + i).arg(i, 2, 10, QLatin1Char('0'));
    // This row belongs to another loan. Sorted downwards it would follow T01 and show up as a
    // sixth row on the second page if the caller's WHERE were lost.
    rows << QStringLiteral("(9100, 'KR-02', '100', '2024-01-10', 'OTHER', 'KR-02', 0, 0)");
    exec("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, keterangan, kode_kantor, "
         "provisi, adm_lainnya) VALUES " + rows.join(u','));

    auto f = std::make_unique<Tfr_DaftarKreditRealisasi>();
    f->MyQKredit.setMacro(QStringLiteral("WHERE"),
                          QStringLiteral("WHERE kretrans.my_kode_trans = '100' AND kretrans.no_rekening = ") + QuotedStr("KR-01"));
    // isVisibleTo answers whether the panel would be seen once the form is shown, so it can be
    // asked before show().
    EXPECT_FALSE(f->sPanelSearch->isVisibleTo(f.get()));
    EXPECT_EQ(f->bt_refresh, nullptr);
    f->show();
    EXPECT_EQ(f->MyQKredit.rowCount(), 25);
    EXPECT_EQ(f->MyQKredit.text("keterangan"), "T30");  // keterangan descending

    f->DBGrid1->setFocus();
    // Rows count from 0, so 24 is the last of the 25 on the page. Down from there loads the next
    // page and puts the cursor on its first row.
    f->DBGrid1->setCurrentRow(24);
    QTest::keyClick(f->DBGrid1, Qt::Key_Down);  // past the last row: rows 26 to 30
    EXPECT_EQ(column(f->MyQKredit, "keterangan"), (QStringList{"T05", "T04", "T03", "T02", "T01"}));
    EXPECT_EQ(f->DBGrid1->currentRow(), 0);
    EXPECT_EQ(DaftarKreditRealisasiOffset, 25);
    QTest::keyClick(f->DBGrid1, Qt::Key_Down);
    QTest::keyClick(f->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(f->MyQKredit.text("keterangan"), "T03");

    f->DBGrid1->setCurrentRow(0);
    // Up from the first row goes back a page and lands on its last row, so that the cursor moves
    // on without a jump. Row 25 counted down from T30 is T06, with id 9006.
    QTest::keyClick(f->DBGrid1, Qt::Key_Up);    // before the first row: back to rows 1 to 25
    EXPECT_EQ(DaftarKreditRealisasiOffset, 0);
    EXPECT_EQ(f->MyQKredit.rowCount(), 25);
    EXPECT_EQ(f->MyQKredit.text("keterangan"), "T06");  // standing on row 25
    QTest::mouseClick(f->bt_Pilih, Qt::LeftButton);
    EXPECT_EQ(f->Tag(), 2);
    EXPECT_EQ(f->MyQKredit.text("kyd_id"), "9006");
    EXPECT_EQ(f->MyQKredit.amount("provisi"), Amount::fromInt(10));
}

TEST_F(AccountPickers, MemoPickerShowsOpenApplicationsOfTheUsersOffice)
{
    // Each application tests one rule: A1 and A2 are open in different offices, A3 is already tied
    // to loan KR-01, and A4 dates from the last hour of 2017.
    exec("INSERT INTO %1.memo_ao_aplikasi (no_aplikasi, id_calon_debitur, nama_ao, kd_cabang, tgl_buat) VALUES "
         "('A1', 'C1', 'AO SATU', '001', '2019-05-01 10:00:00'), ('A2', 'C2', 'AO DUA', '002', '2020-01-01 08:00:00'), "
         "('A3', 'C3', 'AO SATU', '001', '2021-01-01 08:00:00'), ('A4', 'C4', 'AO SATU', '001', '2017-12-31 23:00:00')");
    exec("INSERT INTO %1.memo_ao_data_calon_debitur VALUES ('C1', 'RINA O''HARA', 'JL. A'), ('C2', 'SITI', 'JL. B'), "
         "('C3', 'TONO', 'JL. C'), ('C4', 'UDIN', 'JL. D')");
    exec("INSERT INTO %1.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang) VALUES "
         "('teller1', '70', 'TELLER', '3', 'TELLER', '001')");

    // An administrator: every office; A3 is a loan already, A4 is too old.
    auto f = std::make_unique<Tfr_DaftarMemoAO>();
    f->show();
    EXPECT_EQ(column(f->MyQMemo, "no_aplikasi"), (QStringList{"A1", "A2"}));
    EXPECT_EQ(f->DBGrid1->queryModel()->displayText(0, 4), "01/05/2019 10:00");
    f->Edit1->setText(QStringLiteral("o'h"));
    EXPECT_EQ(column(f->MyQMemo, "no_aplikasi"), QStringList{"A1"});
    f.reset();

    // A teller outside the head-office groups: the own office only.
    const QString user = LoginUser;
    LoginUser = QStringLiteral("teller1");
    // The teller's own row says office 001, but the login office is set to 002, and A2 of office
    // 002 is expected. The filter must therefore use LoginKodeKantor and not the office in the
    // user table.
    LoginKodeKantor = QStringLiteral("002");
    auto g = std::make_unique<Tfr_DaftarMemoAO>();
    g->show();
    EXPECT_EQ(column(g->MyQMemo, "no_aplikasi"), QStringList{"A2"});
    QTest::mouseClick(g->bt_Pilih, Qt::LeftButton);
    EXPECT_EQ(g->Tag(), 2);
    EXPECT_EQ(g->MyQMemo.text("no_aplikasi"), "A2");
    // Both login globals are put back, as the tests that follow run under the same login.
    LoginUser = user;
    LoginKodeKantor = QStringLiteral("001");
}

TEST_F(AccountPickers, CustomerProfileListsTheVerifiedAccountsOfOneCustomer)
{
    auto f = std::make_unique<Tfr_InformasiProfileNasabah>();
    // The field turns its text into capitals even when it is set by the program and not typed.
    f->nm_nasabah->setText(QStringLiteral("andi o'neil"));
    EXPECT_EQ(f->nm_nasabah->text(), "ANDI O'NEIL");
    ASSERT_TRUE(f->OpenCustomer(QStringLiteral("N001")));
    EXPECT_EQ(column(f->MyQFasilitasTabungan, "no_rekening"), (QStringList{"0101", "0104"}));
    EXPECT_EQ(column(f->MyQFasilitasDeposito, "no_rekening"), QStringList{"D01"});
    EXPECT_EQ(column(f->MyQFasilitasKredit, "no_rekening"), QStringList{"KR-01"});
    EXPECT_EQ(f->DBGrid3->queryModel()->displayText(0, 7), "1,000.00");

    // The whole text is taken as one customer id. Opening still succeeds, but no customer has that
    // id, so the lists are empty instead of showing everybody's accounts.
    ASSERT_TRUE(f->OpenCustomer(QStringLiteral("N001' OR '1'='1")));
    EXPECT_TRUE(f->MyQFasilitasTabungan.isEmpty());
    EXPECT_TRUE(f->MyQFasilitasKredit.isEmpty());
    // Closing the form also closes its queries, which isActive() shows.
    QTest::mouseClick(f->bt_close, Qt::LeftButton);
    EXPECT_FALSE(f->MyQFasilitasDeposito.isActive());
}

}  // namespace
