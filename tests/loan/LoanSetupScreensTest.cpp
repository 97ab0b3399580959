// Goal: accounting keeps the loan GL-integration codes with their deduction
// groups and lines, and the loan products, through their lists and dialogs
// as a user works them: what is typed is what is stored, refusals keep the
// row as it was, a failed write keeps the dialog with what was typed, a
// code or line in use is not deleted, and searches find exactly what was
// typed. Method: the screens opened through the menu's commands on the
// private server, fields typed and left by name, buttons clicked, questions
// and dialogs answered from a script; rows checked in the database.

#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/DefinisiIntegrasiKredit.h"
#include "loan/DefinisiProdukKredit.h"
#include "loan/EntryDefinisiIntegrasiKredit.h"
#include "loan/EntryDefinisiProdukKredit.h"
#include "loan/EntrySettingNDK.h"
#include "loan/LoanMenu.h"
#include "loan/SettingNDK.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using namespace loantest;

namespace {

// Every %1 in the text becomes DbName, since QString::arg replaces all occurrences of the lowest
// marker. A "%" matters only when a digit follows it, so the seed text '100% JAMINAN' used further
// down passes through unchanged. Text with a literal "%" before a digit must not go through here.
QString sql(const char* text) { return QString::fromLatin1(text).arg(DbName); }

// The chart of accounts is seeded once for the suite, while the loan tables are emptied before
// each test. Tests may therefore rely on the accounts 1, 101, 102, 2 and 201, and must not change
// them, because SetUp does not restore them.
class LoanSetupScreens : public ::testing::Test {
protected:
    // Runs once, before the first test's SetUp, so the menu commands are registered a single time
    // and are in place before withList runs one by name.
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        RegisterLoanMenuCommands();
        db.exec(sql("DELETE FROM %1.perkiraan"));
        // The last column decides what a test can do with an account: 'G' rows (1 and 2) are
        // headers and 'D' rows (101, 102, 201) are detail accounts. Several checks need one of
        // each, such as the picker that refuses 1 and accepts 101.
        db.exec(sql("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d) VALUES "
                    "('1', 'ASET', '', 0, 'G'), ('101', 'KAS', '1', 1, 'D'), ('102', 'BANK', '1', 1, 'D'), "
                    "('2', 'KEWAJIBAN', '', 0, 'G'), ('201', 'TITIPAN ASURANSI', '2', 1, 'D')"));
    }

    // Cleaning up happens before each test and not after it, so a test that stops halfway leaves
    // nothing behind that the next one would trip over.
    void SetUp() override
    {
        db = &ztest::testDb();
        for (const char* table : {"kre_integrasi", "kre_ndk_group", "kre_ndk_detail", "kre_ndk_trans", "kre_produk",
                                  "kredit"})
            db->exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        // A trigger belongs to the schema, so deleting the table rows does not remove it. Without
        // these drops, the CREATE TRIGGER of a repeated run would fail because the name is taken,
        // and the refusals would reach into other tests.
        db->exec(sql("DROP TRIGGER IF EXISTS %1.uji_tolak_integrasi"));
        db->exec(sql("DROP TRIGGER IF EXISTS %1.uji_tolak_produk"));
        setParam("SETTING_NDK_AKTIF", "YA");
        setParam("MAX_LIMIT_ROW", "25");
        // The page size is also held in a global, so writing the parameter row alone would leave
        // this variable at whatever value it had. The paging test counts on 25 rows a page.
        MaxLimitRow = QStringLiteral("25");
    }

    void setParam(const char* key, const char* value)
    {
        // The three values are filled in by one arg call, so a "%" inside a value is not taken for
        // a marker. They are placed between quotes as they are, so a key or value with a quote in
        // it would break the statement.
        db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('%2', '%3')")
                     .arg(DbName, QString::fromLatin1(key), QString::fromLatin1(value)));
    }

    QString value(const QString& query) { return db->value(query); }

    // Opens a list through its menu command; `work` runs while it is shown.
    template <typename List>
    void withList(const char* item, const char* caption, const std::function<void(List&)>& work)
    {
        // The flag catches a command that opens no dialog. In that case `work` would not run, none
        // of its expectations would be evaluated, and the test could pass without having checked
        // anything.
        bool shown = false;
        // The handler has to be queued before the command runs, because the command opens the list
        // as a modal dialog and the handler plays the user's part meanwhile. Capturing by
        // reference suits this, as withList is still on the stack while the list is open.
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            // The cast is unchecked: `List` must be the very class that the menu item opens.
            work(static_cast<List&>(d));
            // The list closes as rejected whatever `work` did. Changes made from the list were
            // written by its entry dialogs and delete button, so the tests read them back from the
            // database afterwards.
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item), QString::fromLatin1(caption));
        EXPECT_TRUE(shown) << item;
    }

    // The next modal dialog (an entry dialog or the group editor).
    template <typename Dialog>
    void nextDialog(const std::function<void(Dialog&)>& work)
    {
        // `work` is copied into the handler, because this function returns long before the dialog
        // opens. Call it just before the click that opens the dialog. Calls nest: a handler can
        // queue the next one for a dialog that its own dialog opens.
        answers.nextModal([work](QDialog& d) {
            d.show();
            work(static_cast<Dialog&>(d));
            // Hands back the result that the dialog's own buttons have set, so the screen that
            // opened it sees a save or a cancel just as it would with a user.
            return d.result();
        });
    }

    // Gives the first row whose field equals `value` exactly, case included, or -1 when there is
    // none. Callers that must have the row should check for -1 before selecting it.
    static int rowOf(const zdb::SqlQuery& q, const char* field, const QString& value)
    {
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString() == value)
                return r;
        return -1;
    }

    // Keeps the order of the rows, so comparing the result with a list checks which rows are
    // shown, how many there are and how they are sorted, all at once.
    static QStringList column(const zdb::SqlQuery& q, const char* field)
    {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString();
        return out;
    }

    // Points at the shared test database, which the fixture does not own. It is null until SetUp
    // has run.
    ztest::TestDb* db = nullptr;
    // GoogleTest builds a new fixture object for each test, so the recorded messages, the question
    // count and the queued handlers start afresh every time. Within a test they add up until
    // clear() is called.
    ztest::ScriptedAnswers answers;
};

// ---- GL-integration codes ------------------------------------------------

TEST_F(LoanSetupScreens, IntegrationCodeIsStoredAsTypedOrPicked)
{
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Definisi Integrasi Kredit"));
        nextDialog<Tfr_EntryDefinisiIntegrasiKredit>([&](auto& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Entry Definisi Integrasi Kredit"));
            // Captions from the settings; deductions labelled by their names.
            EXPECT_EQ(f.roleLabels[2]->text(), QStringLiteral("Kode Perk Provisi"));
            // Deduction n has its label at index 15 + n: 16 is deduction 1 here, and the edit test
            // reads 18 for deduction 3 and 20 for deduction 5.
            EXPECT_EQ(f.roleLabels[16]->text(), QStringLiteral("Kode Perk Ass Motor"));
            type(f, "kode_integrasi", QStringLiteral("07"));
            type(f, "nama_integrasi", QStringLiteral("KREDIT UMUM"));
            // A typed header account passes (any account of the chart) ...
            type(f, "kd_perk_kas", QStringLiteral("1"));
            // Leaving the field looks the account up and puts its name in the tooltip, which is
            // where this dialog shows whether a typed code was recognised.
            EXPECT_EQ(f.field(QStringLiteral("kd_perk_kas"))->toolTip(), QStringLiteral("ASET"));
            // ... while the picker refuses it and takes a detail account.
            pickAccounts(answers, {QStringLiteral("1"), QStringLiteral("101")});
            click(f, "bt_kd_perk_kredit");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, anda tidak boleh memilih perkiraan induk...!")));
            EXPECT_EQ(text(f, "kd_perk_kredit"), QStringLiteral("101"));
            // "TAB" is the savings module in deduction 1 only.
            type(f, "kode_perk_potongan1", QStringLiteral("TAB"));
            type(f, "kode_perk_potongan2", QStringLiteral("TAB"));
            type(f, "kode_perk_bunga", QStringLiteral("999"));
            // The first recorded message is the picker's refusal of account 1, so mid(1) skips it.
            // Two remain, for deduction 2 and for the interest account. That the list has no third
            // entry shows that TAB in deduction 1 was accepted without a word.
            EXPECT_EQ(answers.messageTexts().mid(1),
                      (QStringList{"Kode Perk Potongan 2 tersebut tidak ada", "Kode Perk Bunga tersebut tidak ada"}));
            // Both refused fields are put right before saving. An empty deduction is acceptable,
            // and the stored row below shows it as an empty value.
            type(f, "kode_perk_potongan2", QString());
            type(f, "kode_perk_bunga", QStringLiteral("102"));
            click(f, "bt_save");
            // Tag tells how the dialog stands: the tests read 0 when a row is opened for editing,
            // 1 when there are unsaved changes and 2 after a successful save.
            EXPECT_EQ(f.Tag(), 2);
        });
        click(list, "bt_insert");
        // Read from the list's own query, so this also shows that the list was loaded again after
        // the entry dialog closed.
        EXPECT_EQ(column(list.MyQDefinisiIntegrasi, "kode_integrasi"), QStringList{"07"});
    });
    // CONCAT_WS leaves out NULL arguments together with their separator. The two empty places in
    // "TAB||102||1" therefore prove that deduction 2 and the discount account were stored as empty
    // strings and not as NULL, which would have given "TAB|102|1".
    EXPECT_EQ(value(sql("SELECT CONCAT_WS('|', deskripsi_integrasi, kode_perk_kas, kode_perk_kredit, kode_perk_potongan1, "
                        "kode_perk_potongan2, kode_perk_bunga, kode_perk_diskon, flg_aktif) FROM %1.kre_integrasi")),
              QStringLiteral("KREDIT UMUM|1|101|TAB||102||1"));
}

// The code is checked twice, on leaving the field and again on saving, so ignoring the first
// warning does not get a duplicate through. The existing row has other columns filled in to show
// that none of them is overwritten.
TEST_F(LoanSetupScreens, DuplicateCodeIsRefusedAndTheStoredRowStays)
{
    db->exec(sql("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_tawab) "
                 "VALUES ('07', 'LAMA', '101', '201')"));
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        nextDialog<Tfr_EntryDefinisiIntegrasiKredit>([&](auto& f) {
            type(f, "kode_integrasi", QStringLiteral("07"));
            EXPECT_EQ(answers.messageTexts(), QStringList{"Kode Integrasi tersebut sudah ada"});
            // Typed without the leave event, so that no field check of this name can add to the
            // messages counted below.
            type(f, "nama_integrasi", QStringLiteral("BARU"), false);
            click(f, "bt_save");
            // One message came from leaving the code field and the second from the refused save.
            EXPECT_EQ(answers.messageTexts().size(), 2);
            EXPECT_TRUE(f.isVisible());  // refused: the dialog stays open
            answers.nextQuestion(true);  // "Keluar dan Batalkan perubahan data ?"
            click(f, "bt_close");
        });
        click(list, "bt_insert");
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Keluar dan Batalkan perubahan data ?"));
    EXPECT_EQ(value(sql("SELECT CONCAT_WS('|', deskripsi_integrasi, kode_perk_kas, kode_perk_tawab) FROM %1.kre_integrasi")),
              QStringLiteral("LAMA|101|201"));
}

// The server itself refuses the insert, which no check on the screen can foresee. The save then
// asks whether to retry, and after a "no" the same dialog is opened again with its contents
// untouched.
TEST_F(LoanSetupScreens, AFailedWriteKeepsTheDialogWithWhatWasTyped)
{
    // Only the code 'GGL' is refused. The error raised carries the text 'ditolak server', which
    // the test later looks for among the messages to see that the server's reason reaches the
    // user.
    db->exec(sql("CREATE TRIGGER %1.uji_tolak_integrasi BEFORE INSERT ON %1.kre_integrasi FOR EACH ROW "
                 "IF NEW.kode_integrasi = 'GGL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak server'; END IF"));
    // Counts both openings of the dialog. If it did not come back after the failed write, the
    // expectations in the inner handler would silently not run, and the count of 1 would reveal
    // it.
    int shown = 0;
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        nextDialog<Tfr_EntryDefinisiIntegrasiKredit>([&](auto& f) {
            ++shown;
            type(f, "kode_integrasi", QStringLiteral("GGL"));
            type(f, "nama_integrasi", QStringLiteral("GAGAL SIMPAN"));
            type(f, "kd_perk_kas", QStringLiteral("101"));
            // The answers and the handler are queued in the order in which the save will need
            // them: first the "no" to the retry question, then the handler for the reopened
            // dialog. The click on bt_save at the end sets all of it going.
            answers.nextQuestion(false);  // no retry
            // The dialog comes back with what was typed.
            nextDialog<Tfr_EntryDefinisiIntegrasiKredit>([&](auto& again) {
                ++shown;
                // It is the same object that is shown again, not a new dialog filled with copies,
                // and that is why the typed values are still there.
                EXPECT_EQ(&again, &f);
                EXPECT_EQ(text(again, "nama_integrasi"), QStringLiteral("GAGAL SIMPAN"));
                EXPECT_EQ(text(again, "kd_perk_kas"), QStringLiteral("101"));
                EXPECT_EQ(again.Tag(), 1);
                // Closing with unsaved changes asks for confirmation. The answer is queued only
                // now, because queued earlier it would stand in line with the one for the retry
                // question.
                answers.nextQuestion(true);
                click(again, "bt_close");
            });
            click(f, "bt_save");
        });
        click(list, "bt_insert");
    });
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("ditolak server")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry 0) ?")));
    EXPECT_EQ(value(sql("SELECT COUNT(*) FROM %1.kre_integrasi")), QStringLiteral("0"));
}

// kode_perk_tawab and flg_aktif get values that differ from what a new row would be likely to
// hold. An edit that wrote back every column from defaults would be seen in the final comparison,
// which expects 102 and 0 to survive.
TEST_F(LoanSetupScreens, EditLabelsDeductionsByTheirGroupsAndKeepsHiddenColumns)
{
    db->exec(sql("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_potongan3, "
                 "kode_perk_tawab, flg_aktif) VALUES ('08', 'KREDIT MIKRO', '101', '201', '102', 0)"));
    // A group's code is the integration code followed by the deduction number in two digits: '08'
    // and deduction 3 give '0803'. That is how the dialog finds the name for the label of
    // deduction 3.
    db->exec(sql("INSERT INTO %1.kre_ndk_group (kode_group_ndk, keterangan_group, kode_perk_group) "
                 "VALUES ('0803', 'ASURANSI KREDIT', '201')"));
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        nextDialog<Tfr_EntryDefinisiIntegrasiKredit>([&](auto& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Definisi Integrasi Kredit"));
            EXPECT_FALSE(f.kode_integrasi->isEnabled());
            EXPECT_EQ(f.Tag(), 0);
            EXPECT_EQ(f.roleLabels[18]->text(), QStringLiteral("Kode Perk ASURANSI KREDIT"));
            EXPECT_EQ(f.roleLabels[20]->text(), QStringLiteral("Kode Perk "));  // deduction 5 has no group
            EXPECT_EQ(f.deductionField(3)->toolTip(), QStringLiteral("TITIPAN ASURANSI"));
            type(f, "nama_integrasi", QStringLiteral("KREDIT MIKRO BARU"));
            type(f, "kd_perk_kas", QStringLiteral("102"));
            click(f, "bt_save");
        });
        click(list, "bt_edit");
    });
    EXPECT_EQ(value(sql("SELECT CONCAT_WS('|', deskripsi_integrasi, kode_perk_kas, kode_perk_potongan3, kode_perk_tawab, "
                        "flg_aktif) FROM %1.kre_integrasi")),
              QStringLiteral("KREDIT MIKRO BARU|102|201|102|0"));
}

// Five dialogs are nested here: the list, the code, its deduction group, a line of that group and
// the account picker. Each handler queues the next one just before the click that opens it. The
// group and the line are saved on their own, so cancelling the code's dialog does not undo them.
TEST_F(LoanSetupScreens, DeductionGroupWithSavingsModuleAndItsLinesStayWhenTheDialogIsCancelled)
{
    db->exec(sql("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi) VALUES ('09', 'KREDIT PEGAWAI')"));
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        nextDialog<Tfr_EntryDefinisiIntegrasiKredit>([&](auto& f) {
            nextDialog<Tfr_SettingNDK>([&](auto& g) {
                EXPECT_EQ(g.windowTitle(), QStringLiteral("Setting NDK :: Ass Motor"));
                // The group does not exist yet. Its code is made up from the integration code 09
                // and deduction 1, giving 0901.
                EXPECT_EQ(text(g, "kode_group"), QStringLiteral("0901"));
                EXPECT_EQ(text(g, "kode_integrasi"), QStringLiteral("09"));
                EXPECT_EQ(text(g, "nama_integrasi"), QStringLiteral("KREDIT PEGAWAI"));
                click(g, "chk_tabungan");
                // Ticking the box fixes the account to TAB and locks the field, so that no
                // ordinary account can be typed while the savings module is chosen.
                EXPECT_EQ(text(g, "kode_perk_group"), QStringLiteral("TAB"));
                EXPECT_EQ(text(g, "nama_perk_group"), QStringLiteral("Modul Tabungan"));
                EXPECT_FALSE(g.kode_perk_group->isEnabled());
                // A line, its account picked: the description takes the
                // account's name without the picker's indentation.
                nextDialog<Tfr_EntrySettingNDK>([&](auto& line) {
                    EXPECT_EQ(line.windowTitle(), QStringLiteral("Entry Setting NDK"));
                    EXPECT_FALSE(line.ndk_id->text().isEmpty());
                    EXPECT_EQ(line.sequenceNumber(), 1);
                    pickAccounts(answers, {QStringLiteral("201")});
                    click(line, "bt_kode_perk_potongan1");
                    EXPECT_EQ(text(line, "keterangan"), QStringLiteral("TITIPAN ASURANSI"));
                    click(line, "chk_blokir");
                    click(line, "bt_save");
                });
                click(g, "bt_insert");
                EXPECT_EQ(column(g.MyQSettingNDK, "keterangan"), QStringList{"TITIPAN ASURANSI"});
                type(g, "nama_group", QStringLiteral("TABUNGAN WAJIB"));
                click(g, "bt_save");
            });
            click(f, "bt_kode_perk_potongan1");
            // Saving the group passes its account back to the deduction field of the code's
            // dialog. This counts as an unsaved change, hence Tag 1 below and the question on
            // closing.
            EXPECT_EQ(text(f, "kode_perk_potongan1"), QStringLiteral("TAB"));
            EXPECT_EQ(f.Tag(), 1);
            answers.nextQuestion(true);  // leave without saving the code
            click(f, "bt_close");
        });
        click(list, "bt_edit");
    });
    // The group and its line were written while the dialogs were open and
    // stay; the integration row itself is unchanged.
    EXPECT_EQ(value(sql("SELECT CONCAT_WS('|', keterangan_group, kode_perk_group) FROM %1.kre_ndk_group "
                        "WHERE kode_group_ndk = '0901'")),
              QStringLiteral("TABUNGAN WAJIB|TAB"));
    // The line keeps its integration code, its sequence number 1, the picked account 201 and 'Y'
    // for the box that was ticked.
    EXPECT_EQ(value(sql("SELECT CONCAT_WS('|', kode_integrasi, no_urut, keterangan, kode_perk, is_blokir) "
                        "FROM %1.kre_ndk_detail WHERE kode_group_ndk = '0901'")),
              QStringLiteral("09|1|TITIPAN ASURANSI|201|Y"));
    // Comparing with QString() accepts an empty string as well as a NULL read as an empty text.
    // What matters is that TAB, which the dialog was showing, did not reach the row.
    EXPECT_EQ(value(sql("SELECT kode_perk_potongan1 FROM %1.kre_integrasi WHERE kode_integrasi = '09'")), QString());
}

TEST_F(LoanSetupScreens, DeductionLinesTakeFreeNumbersAndALineInUseStays)
{
    db->exec(sql("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_potongan3) "
                 "VALUES ('07', 'KREDIT UMUM', 'TAB')"));
    db->exec(sql("INSERT INTO %1.kre_ndk_group (kode_group_ndk, keterangan_group, kode_perk_group) "
                 "VALUES ('0703', 'ASURANSI', 'TAB')"));
    db->exec(sql("INSERT INTO %1.kre_ndk_detail (ndk_id, kode_integrasi, no_urut, keterangan, kode_perk, kode_group_ndk, "
                 "is_blokir) VALUES (41, '07', 5, 'LIMA', '', '0703', 'N'), (42, '07', 1, 'SATU', '201', '0703', 'N'), "
                 "(43, '07', 2, 'DUA', '', '0703', 'Y'), (44, '08', 3, 'LAIN', '', '0803', 'N')"));
    db->exec(sql("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) VALUES ('KR1', 42, '0703', 15000)"));
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        nextDialog<Tfr_EntryDefinisiIntegrasiKredit>([&](auto& f) {
            nextDialog<Tfr_SettingNDK>([&](auto& g) {
                EXPECT_EQ(g.windowTitle(), QStringLiteral("Setting NDK :: Fiducia"));
                // Lines of the group only, by sequence number.
                EXPECT_EQ(column(g.MyQSettingNDK, "no_urut"), (QStringList{"1", "2", "5"}));
                EXPECT_TRUE(g.chk_tabungan->isChecked());
                // Unticking brings back the stored account, without a name.
                click(g, "chk_tabungan");
                EXPECT_EQ(text(g, "kode_perk_group"), QStringLiteral("TAB"));
                EXPECT_EQ(text(g, "nama_perk_group"), QString());
                EXPECT_TRUE(g.kode_perk_group->isEnabled());
                // Account 1 is a header. It is refused when typed here, whereas the cash account
                // of the integration code accepts the same header.
                type(g, "kode_perk_group", QStringLiteral("1"));
                EXPECT_EQ(answers.messageTexts().last(),
                          QStringLiteral("Kode perkiraan tersebut tidak ada atau bukan perkiraan detail...!"));
                type(g, "kode_perk_group", QStringLiteral("201"));
                EXPECT_EQ(text(g, "nama_perk_group"), QStringLiteral("TITIPAN ASURANSI"));

                // Insert offers 3, 4, 6 ... 100 with 3 chosen.
                nextDialog<Tfr_EntrySettingNDK>([&](auto& line) {
                    // The numbers run from 1 to 100, and three are taken in this group (1, 2 and
                    // 5), which leaves 97. The third entry is 6 because 5 is skipped.
                    EXPECT_EQ(line.no_urut->count(), 97);
                    EXPECT_EQ(line.no_urut->itemText(0), QStringLiteral("3"));
                    EXPECT_EQ(line.no_urut->itemText(2), QStringLiteral("6"));
                    EXPECT_EQ(line.sequenceNumber(), 3);
                    type(line, "kode_perk_ndk", QStringLiteral("102"));
                    EXPECT_EQ(text(line, "nama_perk_ndk"), QStringLiteral("BANK"));
                    type(line, "keterangan", QStringLiteral("TIGA"));
                    click(line, "bt_save");
                });
                click(g, "bt_insert");
                EXPECT_EQ(column(g.MyQSettingNDK, "no_urut"), (QStringList{"1", "2", "3", "5"}));

                // Editing line 2 offers 2, 4, 6 ... with 2 chosen.
                g.DBGrid1->setCurrentRow(1);
                nextDialog<Tfr_EntrySettingNDK>([&](auto& line) {
                    EXPECT_EQ(text(line, "ndk_id"), QStringLiteral("43"));
                    // Now 1, 2, 3 and 5 are taken, but the line being edited may keep its own 2.
                    // Three numbers are therefore blocked and 97 remain, beginning with 2, 4 and
                    // 6.
                    EXPECT_EQ(line.no_urut->count(), 97);
                    EXPECT_EQ(line.no_urut->itemText(0), QStringLiteral("2"));
                    EXPECT_EQ(line.no_urut->itemText(1), QStringLiteral("4"));
                    EXPECT_EQ(line.sequenceNumber(), 2);
                    EXPECT_TRUE(line.chk_blokir->isChecked());
                    // Index 1 is number 4, so the line DUA moves from 2 to 4. The order becomes
                    // SATU (1), TIGA (3), DUA (4), LIMA (5), which the list must show after the
                    // save.
                    line.no_urut->setCurrentIndex(1);
                    click(line, "bt_save");
                });
                click(g, "bt_edit");
                EXPECT_EQ(column(g.MyQSettingNDK, "keterangan"), (QStringList{"SATU", "TIGA", "DUA", "LIMA"}));

                // A line that a loan holds an amount for is not deleted.
                g.DBGrid1->setCurrentRow(0);
                // Drops the messages gathered so far, so that the comparison below covers the
                // delete alone. The refusal is the single message: the user is not asked to
                // confirm something that cannot be done.
                answers.clear();
                click(g, "bt_delete");
                EXPECT_EQ(answers.messageTexts(),
                          QStringList{"Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!"});
                // A line nobody uses is, after the question.
                g.DBGrid1->setCurrentRow(3);
                answers.clear();
                answers.nextQuestion(true);
                click(g, "bt_delete");
                EXPECT_EQ(answers.messageTexts(), (QStringList{"Yakin menghapus data ini ?", "Data berhasil dihapus..."}));
                EXPECT_EQ(column(g.MyQSettingNDK, "keterangan"), (QStringList{"SATU", "TIGA", "DUA"}));
                // The group's account was changed to 201 but not saved, so cancelling asks first.
                // The lines written or deleted in the meantime stay as they are, while the group
                // keeps TAB.
                answers.nextQuestion(true);
                click(g, "bt_cancel");
            });
            click(f, "bt_kode_perk_potongan3");
            EXPECT_EQ(text(f, "kode_perk_potongan3"), QStringLiteral("TAB"));  // the group was not saved
            click(f, "bt_close");
        });
        click(list, "bt_edit");
    });
    EXPECT_EQ(value(sql("SELECT COUNT(*) FROM %1.kre_ndk_detail WHERE ndk_id = 42")), QStringLiteral("1"));
    EXPECT_EQ(value(sql("SELECT COUNT(*) FROM %1.kre_ndk_detail WHERE ndk_id = 41")), QStringLiteral("0"));
    EXPECT_EQ(value(sql("SELECT COUNT(*) FROM %1.kre_ndk_trans")), QStringLiteral("1"));
    EXPECT_EQ(value(sql("SELECT kode_perk_group FROM %1.kre_ndk_group WHERE kode_group_ndk = '0703'")), QStringLiteral("TAB"));
    // New line numbers never take one already drawn, also past rows written
    // by other means.
    const qint64 next = value(sql("SELECT %1.get_db_next_id(DATABASE(), 'kre_ndk_detail')")).toLongLong();
    EXPECT_GT(next, value(sql("SELECT MAX(ndk_id) FROM %1.kre_ndk_detail")).toLongLong());
}

// Code 07 is used by a loan and 08 by none. The group 0801 belongs to 08 through its code and is
// expected to outlive it.
TEST_F(LoanSetupScreens, ACodeInUseIsNotDeletedAndAFreeOneLeavesItsGroups)
{
    db->exec(sql("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi) VALUES ('07', 'DIPAKAI'), ('08', 'BEBAS')"));
    db->exec(sql("INSERT INTO %1.kredit (no_rekening, kode_integrasi) VALUES ('KR1', '07')"));
    db->exec(sql("INSERT INTO %1.kre_ndk_group (kode_group_ndk, keterangan_group) VALUES ('0801', 'GRUP BEBAS')"));
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiIntegrasi, "kode_integrasi", QStringLiteral("07")));
        click(list, "bt_delete");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{"Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!"});
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiIntegrasi, "kode_integrasi", QStringLiteral("08")));
        click(list, "bt_delete");  // not confirmed: nothing deleted
        // The row is looked up by its code again before the second attempt, so the test does not
        // depend on where the list leaves the selection after a declined delete.
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiIntegrasi, "kode_integrasi", QStringLiteral("08")));
        answers.nextQuestion(true);
        click(list, "bt_delete");
        EXPECT_EQ(column(list.MyQDefinisiIntegrasi, "kode_integrasi"), QStringList{"07"});
    });
    // Both questions were about 08, one declined and one confirmed. Code 07 was refused before any
    // question was asked.
    EXPECT_EQ(answers.questionsAsked(), 2);
    EXPECT_EQ(value(sql("SELECT COUNT(*) FROM %1.kre_ndk_group WHERE kode_group_ndk = '0801'")), QStringLiteral("1"));
}

// The four rows are chosen so that a pattern character taken as a wildcard would show: "_" would
// make A_1 find AX1 too, and "%" would find all rows instead of the one that contains it.
TEST_F(LoanSetupScreens, SearchFindsWhatWasTypedAndTitlesSort)
{
    db->exec(sql("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi) VALUES "
                 "('A_1', 'GARIS BAWAH'), ('AX1', 'HURUF X'), ('B01', '100% JAMINAN'), ('B02', 'O''NEIL')"));
    withList<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit", "Definisi Integrasi Kredit", [&](auto& list) {
        struct Case { const char* typed; QStringList codes; };
        const Case cases[] = {
            {"A_1", {"A_1"}},              // "_" is a character, not any character
            {"%", {"B01"}},                // "%" too
            {"o'neil", {"B02"}},           // the description is searched as well
            {"x' OR '1'='1", {}},
            {"", {"AX1", "A_1", "B01", "B02"}},  // by code, as the server collates
        };
        // The empty search has to stay last. It leaves all four rows listed, and the sorting
        // checks after the loop depend on that.
        for (const Case& c : cases) {
            list.txt_search->setText(QString::fromUtf8(c.typed));
            click(list, "bt_search");
            EXPECT_EQ(column(list.MyQDefinisiIntegrasi, "kode_integrasi"), c.codes) << c.typed;
        }
        // A second click on a title sorts descending; the sorted column
        // becomes the search column.
        list.DBGrid1->clickTitle(1);
        EXPECT_EQ(list.sortExpression(), QStringLiteral("deskripsi_integrasi"));
        list.DBGrid1->clickTitle(1);
        EXPECT_EQ(list.sortExpression(), QStringLiteral("deskripsi_integrasi DESC"));
        // By description from the end: O'NEIL, HURUF X, GARIS BAWAH, 100% JAMINAN, which gives the
        // codes B02, AX1, A_1, B01.
        EXPECT_EQ(column(list.MyQDefinisiIntegrasi, "kode_integrasi"), (QStringList{"B02", "AX1", "A_1", "B01"}));
        // A third click turns the order back to ascending, so the title switches between two
        // states and does not go back to unsorted.
        list.DBGrid1->clickTitle(1);
        EXPECT_EQ(list.sortExpression(), QStringLiteral("deskripsi_integrasi"));
    });
    EXPECT_EQ(value(sql("SELECT COUNT(*) FROM %1.kre_integrasi")), QStringLiteral("4"));
}

// ---- Loan products ---------------------------------------------------------

TEST_F(LoanSetupScreens, ProductNeedsItsTypeAndIsStoredAsTyped)
{
    // The default integration code '07' is set on this product to show two things later: that
    // saving a new product leaves it alone, and that the new one does not take it over.
    db->exec(sql("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk, type_kredit_default, kode_integrasi_default) "
                 "VALUES ('05', 'KREDIT ANUITAS', '700', '07')"));
    withList<Tfr_DefinisiProdukKredit>("Mfr_DefinisiProdukKredit", "Definisi Produk Kredit", [&](auto& list) {
        EXPECT_TRUE(list.chk_flag_aktif->isChecked());
        EXPECT_EQ(column(list.MyQDefinisiProduk, "DESKRIPSI_TYPE_KREDIT"), QStringList{"ANUITAS DARI ANGSURAN FLAT"});
        // A new code proposes the type of the selected product.
        nextDialog<Tfr_EntryDefinisiProdukKredit>([&](auto& f) {
            EXPECT_EQ(text(f, "kode_type_kredit"), QStringLiteral("700"));
            type(f, "kode_produk", QStringLiteral("05"));
            EXPECT_EQ(answers.messageTexts(), QStringList{"Kode Produk tersebut sudah ada"});
            type(f, "kode_produk", QStringLiteral("06"));
            type(f, "deskripsi_produk", QStringLiteral("KREDIT FLAT"));
            // The type comes from the picker of instalment types.
            nextDialog<Tfr_TemplateMasterData>([&](auto& picker) {
                // The picker opens on the type shown.
                EXPECT_EQ(column(picker.MyQMasterData, "kode"), QStringList{"700"});
                // The picker opens with the current type as its search text, so it lists 700
                // alone. The text must be cleared and the search repeated before type 100 can be
                // found.
                picker.txt_search->clear();
                click(picker, "bt_search");
                const int row = rowOf(picker.MyQMasterData, "kode", QStringLiteral("100"));
                // Inside a lambda an ASSERT leaves only the lambda, not the test. Here that is
                // enough to keep a row of -1 from being selected.
                ASSERT_GE(row, 0);
                picker.DbGrid1->setCurrentRow(row);
                click(picker, "bt_pilih");
            });
            click(f, "sBitBtn1");
            EXPECT_EQ(text(f, "kode_type_kredit"), QStringLiteral("100"));
            EXPECT_EQ(text(f, "deskripsi_type_kredit"), QStringLiteral("FLAT"));
            click(f, "chk_aktif");
            click(f, "bt_save");
        });
        click(list, "bt_insert");
        // Without a type a product is refused.
        nextDialog<Tfr_EntryDefinisiProdukKredit>([&](auto& f) {
            // A new product starts with the type of the selected one, so the fields have to be
            // emptied by hand to reach the case without a type.
            f.kode_type_kredit->clear();
            f.deskripsi_type_kredit->clear();
            type(f, "kode_produk", QStringLiteral("07"));
            type(f, "deskripsi_produk", QStringLiteral("TANPA TYPE"));
            answers.clear();
            click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts(), QStringList{"Type Angsuran Kredit masih kosong !\r\n"});
            EXPECT_TRUE(f.isVisible());
            answers.nextQuestion(true);
            click(f, "bt_close");
        });
        click(list, "bt_insert");
        // The inactive product is listed when the flag is unticked.
        click(list, "chk_flag_aktif");
        // The box switches between the two kinds and does not add one to the other: the active
        // product 05 is no longer listed once it is unticked.
        EXPECT_EQ(column(list.MyQDefinisiProduk, "kode_produk"), QStringList{"06"});
    });
    // The text ends in a separator, so the default integration code was stored as an empty string.
    // CONCAT_WS would have dropped a NULL along with its separator. The 0 comes from the click on
    // chk_aktif, which was ticked for a new product.
    EXPECT_EQ(value(sql("SELECT CONCAT_WS('|', deskripsi_produk, type_kredit_default, flg_aktif, kode_integrasi_default) "
                        "FROM %1.kre_produk WHERE kode_produk = '06'")),
              QStringLiteral("KREDIT FLAT|100|0|"));
    EXPECT_EQ(value(sql("SELECT kode_integrasi_default FROM %1.kre_produk WHERE kode_produk = '05'")), QStringLiteral("07"));
    // Products 05 and 06 only: the one without a type was not written.
    EXPECT_EQ(value(sql("SELECT COUNT(*) FROM %1.kre_produk")), QStringLiteral("2"));
}

// Unlike the failed insert of an integration code, the failed write here is an update, and it is
// followed by a successful second save from the reopened dialog.
TEST_F(LoanSetupScreens, ProductEditDeleteAndAFailedWrite)
{
    db->exec(sql("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk, type_kredit_default) VALUES "
                 "('01', 'DIPAKAI', '100'), ('02', 'BEBAS', '200')"));
    db->exec(sql("INSERT INTO %1.kredit (no_rekening, kode_produk) VALUES ('KR1', '01')"));
    // Only the description 'TOLAK' is refused, so changing that one field in the reopened dialog
    // is enough for the next save to succeed.
    db->exec(sql("CREATE TRIGGER %1.uji_tolak_produk BEFORE UPDATE ON %1.kre_produk FOR EACH ROW "
                 "IF NEW.deskripsi_produk = 'TOLAK' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak server'; END IF"));
    withList<Tfr_DefinisiProdukKredit>("Mfr_DefinisiProdukKredit", "Definisi Produk Kredit", [&](auto& list) {
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiProduk, "kode_produk", QStringLiteral("02")));
        nextDialog<Tfr_EntryDefinisiProdukKredit>([&](auto& f) {
            EXPECT_FALSE(f.kode_produk->isEnabled());
            EXPECT_EQ(text(f, "deskripsi_type_kredit"), QStringLiteral("SLIDING (POKOK TETAP)"));
            type(f, "deskripsi_produk", QStringLiteral("TOLAK"));
            answers.nextQuestion(false);
            nextDialog<Tfr_EntryDefinisiProdukKredit>([&](auto& again) {
                EXPECT_EQ(text(again, "deskripsi_produk"), QStringLiteral("TOLAK"));
                type(again, "deskripsi_produk", QStringLiteral("BEBAS SEKALI"));
                click(again, "bt_save");
            });
            click(f, "bt_save");
        });
        click(list, "bt_edit");
        // Row 1 is the place after product 01, so the list shows the new description and the
        // product has kept its position. A missing description would give -1.
        EXPECT_EQ(rowOf(list.MyQDefinisiProduk, "DESKRIPSI_PRODUK", QStringLiteral("BEBAS SEKALI")), 1);

        answers.clear();
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiProduk, "kode_produk", QStringLiteral("01")));
        click(list, "bt_delete");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{"Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!"});
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiProduk, "kode_produk", QStringLiteral("02")));
        answers.nextQuestion(true);
        click(list, "bt_delete");
        EXPECT_EQ(column(list.MyQDefinisiProduk, "kode_produk"), QStringList{"01"});
    });
}

// There are 60 active products for pages of 25, so the list has pages of 25, 25 and 10. The two
// inactive products must not count among them while the flag is ticked.
TEST_F(LoanSetupScreens, ProductListPagesAndSearches)
{
    QStringList rows;
    for (int i = 1; i <= 60; ++i)
        rows << QStringLiteral("('%1', 'PRODUK %1', '100')").arg(i, 2, 10, QLatin1Char('0'));
    // The rows are added after sql() has filled in the database name, so their text does not pass
    // through its marker replacement.
    db->exec(sql("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk, type_kredit_default) VALUES ") + rows.join(u','));
    db->exec(sql("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk, type_kredit_default, flg_aktif) VALUES "
                 "('X_', 'DIAM', '100', 0), ('Y1', 'DIAM JUGA', '100', 0)"));
    withList<Tfr_DefinisiProdukKredit>("Mfr_DefinisiProdukKredit", "Definisi Produk Kredit", [&](auto& list) {
        auto& q = list.MyQDefinisiProduk;
        ASSERT_EQ(q.rowCount(), 25);
        list.DBGrid1->setCurrentRow(24);
        // Down on the last row loads the next page and selects its first row: from 25 to 26, and
        // in the same way from 50 to 51 below.
        QTest::keyClick(list.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(q.text(QStringLiteral("kode_produk")), QStringLiteral("26"));
        list.DBGrid1->setCurrentRow(24);
        QTest::keyClick(list.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(q.rowCount(), 10);
        EXPECT_EQ(q.text(QStringLiteral("kode_produk")), QStringLiteral("51"));
        // The selection is on the first row of the last page, so Up goes back a page and lands on
        // its last row, 50, not on its first.
        QTest::keyClick(list.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(q.text(QStringLiteral("kode_produk")), QStringLiteral("50"));
        // Searching with the flag: only inactive products, "_" literal.
        click(list, "chk_flag_aktif");
        EXPECT_EQ(column(q, "kode_produk"), (QStringList{"X_", "Y1"}));
        list.txt_search->setText(QStringLiteral("X_"));
        click(list, "bt_search");
        EXPECT_EQ(column(q, "kode_produk"), QStringList{"X_"});
        list.txt_search->setText(QStringLiteral("diam"));
        // Changing the flag applies the text in the search box without a click on bt_search. Both
        // products matching "diam" are inactive, so the list of active ones is empty.
        click(list, "chk_flag_aktif");
        EXPECT_TRUE(q.isEmpty());
    });
}

}  // namespace
