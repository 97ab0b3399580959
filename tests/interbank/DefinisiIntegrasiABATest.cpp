// Goal: treasury keeps the placement GL-integration codes through their list
// and dialog as a user works them: what is typed is what is stored, the
// accounts are checked against the chart, a refused or failed write keeps
// the dialog with what was typed, a code in use is not deleted, and the
// search finds exactly what was typed.
// Method: the list opened through its menu item, the dialog's fields typed
// and left by name, buttons clicked, questions answered from a script;
// rows read back.
#include "interbank/DefinisiIntegrasiABA.h"
#include "interbank/EntryDefinisiIntegrasiABA.h"
#include "tests/interbank/InterbankFixture.h"

namespace {

using namespace abatest;

// Drives the integration-code list and its entry dialog through scripted modals, then reads the
// table back. In each test a script is queued before the click that opens or answers a dialog,
// because the click runs the modal to its end before the next statement. Checks on widgets
// therefore sit inside the lambdas, and checks on stored rows follow once the list has closed. The
// inherited set-up leaves code 01 as the single row of aba_integrasi, so expected lists and counts
// start from it.
class DefinisiIntegrasiABA : public AbaTest {
protected:
    // The flag catches a menu command that opens nothing, since the checks inside work would then
    // be skipped silently. The result is Rejected whatever work did. The cast is unchecked, so the
    // list must be the next modal to open.
    void withList(const std::function<void(Tfr_DefinisiIntegrasiABA&)>& work)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            work(static_cast<Tfr_DefinisiIntegrasiABA&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_DefinisiIntegrasiABA"));
        EXPECT_TRUE(shown);
    }
    // Takes work by value because the handler runs after this function has returned, when the
    // caller's temporary is gone. Hands back the result the dialog's own buttons set, so the list
    // reacts as it would to a user.
    void nextDialog(const std::function<void(Tfr_EntryDefinisiIntegrasiABA&)>& work)
    {
        answers.nextModal([work](QDialog& d) {
            d.show();
            work(static_cast<Tfr_EntryDefinisiIntegrasiABA&>(d));
            return d.result();
        });
    }
    // Reads the list's own query in its row order, not the table, so a comparison after a save or
    // delete also shows that the list was refreshed.
    static QStringList codes(const zdb::SqlQuery& q)
    {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QStringLiteral("kode_aba"))).toString();
        return out;
    }
    // Gives -1 when the code is not listed; otherwise the index equals the grid row, as codes()
    // yields one entry per row.
    static int rowOf(const zdb::SqlQuery& q, const QString& code) { return int(codes(q).indexOf(code)); }
};

TEST_F(DefinisiIntegrasiABA, ACodeIsStoredAsTypedWithItsAccountsChecked)
{
    withList([&](Tfr_DefinisiIntegrasiABA& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Definisi Integrasi ABA"));
        nextDialog([&](Tfr_EntryDefinisiIntegrasiABA& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Entry Definisi Integrasi ABA"));
            type(f, "kode_integrasi", QStringLiteral("02"));
            type(f, "nama_integrasi", QStringLiteral("DEPOSITO BANK LAIN"));
            type(f, "kd_perk_pokok", QStringLiteral("9999"));
            // The exact comparison also proves that typing the code and the name raised no
            // message.
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode perkiraan tersebut tidak ada")});
            // A header account exists and is taken here; the postings refuse it.
            type(f, "kd_perk_pokok", QStringLiteral("105"));
            EXPECT_EQ(f.kd_perk_pokok->toolTip(), QStringLiteral("ANTAR BANK AKTIVA"));
            // The required accounts are reported by their hints.
            click(f, "bt_save");
            // Both hints are looked for in the last message, so one refusal has to name all the
            // missing accounts together.
            EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Kode Perkiraan Bunga masih kosong !")));
            EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Kode Perkiraan Bunga YAD masih kosong !")));
            EXPECT_TRUE(f.isVisible());
            type(f, "kd_perk_bunga", QStringLiteral("4030101"));
            type(f, "kd_perk_bungaYAD", QStringLiteral("1050103"));
            type(f, "kd_perk_adm", QStringLiteral("5040101"));
            click(f, "bt_save");
            // Tag 2 marks a completed save; the dialog that returns after a failed insert carries
            // 1 instead.
            EXPECT_EQ(f.Tag(), 2);
        });
        click(list, "bt_insert");
        EXPECT_EQ(codes(list.MyQDefinisiIntegrasi), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    });
    // CONCAT_WS skips NULL but keeps empty strings. The four bars between 1050103 and 5040101 thus
    // show that the three accounts left blank are stored as empty strings; NULLs would leave a
    // single bar.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', deskripsi_aba, perk_pokok, perk_pend_bunga, perk_bunga_yad, "
                                   "perk_penyisihan_kerugian, perk_beban_penyisihan, perk_pajak, perk_administrasi) FROM "
                                   "%1.aba_integrasi WHERE kode_aba='02'")
                        .arg(DbName)),
              QStringLiteral("DEPOSITO BANK LAIN|105|4030101|1050103||||5040101"));
}

TEST_F(DefinisiIntegrasiABA, AnExistingCodeIsRefusedOnLeavingAndOnSaving)
{
    withList([&](Tfr_DefinisiIntegrasiABA& list) {
        nextDialog([&](Tfr_EntryDefinisiIntegrasiABA& f) {
            type(f, "kode_integrasi", QStringLiteral("01"));
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode tersebut sudah ada")});
            click(f, "bt_save");
            // The first message came from leaving the field, the second from the save, which
            // repeats the check on its own.
            EXPECT_EQ(answers.messageTexts().size(), 2);
            EXPECT_TRUE(f.isVisible());
            answers.nextQuestion(true);  // "Keluar dan Batalkan perubahan data ?"
            click(f, "bt_cancel");
        });
        click(list, "bt_insert");
    });
    // Questions are logged among the messages too, so the count of two had to be taken before the
    // cancel.
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Keluar dan Batalkan perubahan data ?"));
    EXPECT_EQ(value(QStringLiteral("SELECT deskripsi_aba FROM %1.aba_integrasi WHERE kode_aba='01'").arg(DbName)),
              QStringLiteral("PENEMPATAN BANK LAIN"));
}

// The server refuses the insert: the refusal is shown and the dialog comes
// back with what was typed.
TEST_F(DefinisiIntegrasiABA, AFailedInsertIsReportedAndKeepsWhatWasTyped)
{
    // Refuses code 03 alone, and does so in the server, so the dialog's own checks pass and the
    // failure comes from the insert itself.
    exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.uji_tolak_aba_integrasi BEFORE INSERT ON %1.aba_integrasi FOR EACH ROW "
                        "IF NEW.kode_aba = '03' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak server'; END IF")
             .arg(DbName));
    int shown = 0;
    withList([&](Tfr_DefinisiIntegrasiABA& list) {
        nextDialog([&](Tfr_EntryDefinisiIntegrasiABA& f) {
            ++shown;
            type(f, "kode_integrasi", QStringLiteral("03"));
            type(f, "nama_integrasi", QStringLiteral("GIRO BANK BARU"));
            // The three required accounts get one existing account; with any of them blank the
            // save would stop at the hints and never reach the trigger.
            for (const char* field : {"kd_perk_pokok", "kd_perk_bunga", "kd_perk_bungaYAD"})
                type(f, field, QStringLiteral("1050101"));
            answers.nextQuestion(false);  // no retry
            // Queued before the save is clicked, because the dialog that comes back takes this
            // script. It cancels with a confirmed question, which ends the loop at two showings.
            nextDialog([&](Tfr_EntryDefinisiIntegrasiABA& again) {
                ++shown;
                EXPECT_EQ(again.nama_integrasi->text(), QStringLiteral("GIRO BANK BARU"));
                EXPECT_EQ(again.kd_perk_bungaYAD->text(), QStringLiteral("1050101"));
                EXPECT_EQ(again.Tag(), 1);
                answers.nextQuestion(true);
                click(again, "bt_cancel");
            });
            click(f, "bt_save");
        });
        click(list, "bt_insert");
    });
    // Dropped here because the set-up empties tables but leaves triggers in place, and a later
    // test would inherit it.
    exec(QStringLiteral("DROP TRIGGER %1.uji_tolak_aba_integrasi").arg(DbName));
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("ditolak server"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.aba_integrasi WHERE kode_aba='03'").arg(DbName)), QStringLiteral("0"));
}

TEST_F(DefinisiIntegrasiABA, AnEditKeepsTheCodeAndTheColumnsItDoesNotShow)
{
    // Fills two columns that the dialog is not asked to change, so a save that rewrote the whole
    // row would lose them.
    exec(QStringLiteral("UPDATE %1.aba_integrasi SET perk_diskonto='1050199', metode_hitung_bunga='HARI' WHERE kode_aba='01'")
             .arg(DbName));
    withList([&](Tfr_DefinisiIntegrasiABA& list) {
        nextDialog([&](Tfr_EntryDefinisiIntegrasiABA& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Definisi Integrasi ABA"));
            EXPECT_FALSE(f.kode_integrasi->isEnabled());
            EXPECT_EQ(f.kd_perk_pajak->text(), QStringLiteral("1130101"));
            EXPECT_EQ(f.kd_perk_pajak->toolTip(), QStringLiteral("PAJAK DIBAYAR DIMUKA"));
            // The apostrophe has to survive the quoting of the UPDATE and come back unchanged.
            type(f, "nama_integrasi", QStringLiteral("GIRO O'BRIEN"));
            // Clearing an optional account must store an empty string: the expected text has two
            // bars before 1050199, where NULL would give one.
            type(f, "kd_perk_pajak", QString());
            click(f, "bt_save");
        });
        click(list, "bt_edit");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', deskripsi_aba, perk_pajak, perk_diskonto, metode_hitung_bunga) FROM "
                                   "%1.aba_integrasi WHERE kode_aba='01'")
                        .arg(DbName)),
              QStringLiteral("GIRO O'BRIEN||1050199|HARI"));
}

TEST_F(DefinisiIntegrasiABA, ACodeAnyPlacementNamesIsNotDeleted)
{
    exec(QStringLiteral("INSERT INTO %1.aba_integrasi (kode_aba, deskripsi_aba) VALUES ('04', 'BEBAS')").arg(DbName));
    // The placement is unverified, which shows that use counts whatever the verification state.
    // Code 05 is named by no placement.
    exec(QStringLiteral("UPDATE %1.aba SET kode_integrasi='04' WHERE no_rekening='001.01.000009'").arg(DbName));  // unverified
    exec(QStringLiteral("INSERT INTO %1.aba_integrasi (kode_aba, deskripsi_aba) VALUES ('05', 'TIDAK DIPAKAI')").arg(DbName));
    withList([&](Tfr_DefinisiIntegrasiABA& list) {
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiIntegrasi, QStringLiteral("04")));
        click(list, "bt_delete");
        // One message in all means the refusal comes before any confirmation is asked, since a
        // question would be logged as well.
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral("Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!")});
        // The row is looked up by code again rather than assumed, as the list's order is not fixed
        // by this test.
        list.DBGrid1->setCurrentRow(rowOf(list.MyQDefinisiIntegrasi, QStringLiteral("05")));
        answers.nextQuestion(true);
        click(list, "bt_delete");
        EXPECT_EQ(codes(list.MyQDefinisiIntegrasi), (QStringList{QStringLiteral("01"), QStringLiteral("04")}));
    });
}

TEST_F(DefinisiIntegrasiABA, TheSearchFindsTheTypedTextInCodeOrDescription)
{
    // The underscore is a LIKE wildcard: unescaped, a search for A_1 would also return AX1.
    // O'NEIL, searched in lower case, checks quoting and case-insensitive matching.
    exec(QStringLiteral("INSERT INTO %1.aba_integrasi (kode_aba, deskripsi_aba) VALUES ('A_1', 'GARIS BAWAH'), "
                        "('AX1', 'HURUF X'), ('B02', 'O''NEIL 100%')")
             .arg(DbName));
    withList([&](Tfr_DefinisiIntegrasiABA& list) {
        const std::pair<const char*, QStringList> cases[] = {
            {"A_1", {QStringLiteral("A_1")}},
            {"o'neil", {QStringLiteral("B02")}},
            {"100%", {QStringLiteral("B02")}},
            {"x' OR '1'='1", {}},
            {"", {QStringLiteral("01"), QStringLiteral("AX1"), QStringLiteral("A_1"), QStringLiteral("B02")}},
        };
        for (const auto& [typed, expected] : cases) {
            list.txt_search->setText(QString::fromUtf8(typed));
            click(list, "bt_search");
            QStringList got = codes(list.MyQDefinisiIntegrasi);
            // Sorting removes the list's own order from the comparison. By character code X comes
            // before the underscore, hence AX1 ahead of A_1 in the expected list.
            got.sort();
            EXPECT_EQ(got, expected) << typed;
        }
    });
    // Code 01 and the three inserted rows are still there, so no typed text was run as a statement
    // that removed rows.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.aba_integrasi").arg(DbName)), QStringLiteral("4"));
}

}  // namespace
