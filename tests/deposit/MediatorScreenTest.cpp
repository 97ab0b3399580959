// Goal: the deposit mediators' register as staff use it: a new mediator gets
// the next free code at the moment it is saved (also when another
// workstation stores that code while the save waits), duplicates and short
// identities are refused with the entry kept, a mediator that deposits carry
// keeps its code, name and identity (also when the deposit comes while the
// entry is open), searches take what is typed literally, and IT's code
// switch retires a code under approval without touching the deposits.

#include "deposit/MasterDataMBDeposito.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/support/ScreenShape.h"
#include "tests/support/RecordedRows.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace deptest;

// Drives the mediator dialog from the menu against a live test database and checks both what the
// dialog shows and what it leaves in dep_kode_group5, deposito and user_log. The fixture reseeds
// two mediators before each test; run() opens the dialog modally and hands it to the test's steps,
// which press buttons and read the texts collected in answers. Replies to questions, text prompts
// and nested dialogs must be queued before the press that needs them. Stored rows are mostly read
// back after run() returns, through mediator(), while other workstations are played by direct SQL
// or a second connection.
class MediatorScreen : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        // Only rows of kind MB are cleared here. A test that adds a row of another kind with a
        // code in the office's series has to delete it itself, because numbering looks at codes of
        // every kind.
        exec(QStringLiteral("DELETE FROM $DB.dep_kode_group5 WHERE jenis_mitra='MB'"));
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', 'fr_MasterDataMBDeposito')"));
        // The four region rows form one chain, 32, 3204, 320401, 3204012001, each carrying the
        // codes of its parents, so that typeMediator() can enter a complete region. REPLACE lets
        // the same rows be written again before each test.
        exec(QStringLiteral("REPLACE INTO $DB.app_provinsi (id_provinsi, nama_provinsi, flag_aktif) VALUES ('32', 'JAWA BARAT', 1)"));
        exec(QStringLiteral("REPLACE INTO $DB.app_kabupaten (id_kabupaten, id_provinsi, nama_kabupaten, flag_aktif) VALUES "
                            "('3204', '32', 'KAB. BANDUNG', 1)"));
        exec(QStringLiteral("REPLACE INTO $DB.app_kecamatan (id_kecamatan, id_provinsi, id_kabupaten, nama_kecamatan, flag_aktif) "
                            "VALUES ('320401', '32', '3204', 'SOREANG', 1)"));
        exec(QStringLiteral("REPLACE INTO $DB.app_kelurahan (id_kelurahan, id_provinsi, id_kabupaten, id_kecamatan, nama_kelurahan, "
                            "kode_pos, flag_aktif) VALUES ('3204012001', '32', '3204', '320401', 'SOREANG', '40911', 1)"));
        // An empty template makes the numbering use its default form, office, dot and six digits,
        // which is why the tests expect codes such as 001.000003. The read-only setting below is
        // what the first test sees as a locked code field.
        setParam(QStringLiteral("KRE_TEMPLATE_MITRA_BISNIS_ID"), QString());
        setParam(QStringLiteral("KRE_ENTRY_MITRA_BISNIS_READ_ONLY"), QStringLiteral("YA"));
        // One active and one inactive mediator, so the active filter has something to drop and the
        // next free number is 3. ADI MITRA carries AKTA rather than KTP, the type a new entry is
        // saved with, so an edit that lost the stored identity type would show.
        exec(QStringLiteral("INSERT INTO $DB.dep_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra, "
                            "jenis_id_group5, no_id_group5, tgllahir, tgl_register, kode_segmentasi) VALUES "
                            "('001.000001', 'ADI MITRA', 1, '001', 'MB', 'AKTA', '3204000000000001', '1970-01-01', '2024-01-02', '001'), "
                            "('001.000002', 'BONO LAMA', 0, '001', 'MB', 'KTP', '3204000000000002', '1971-01-01', '2024-01-02', '001')"));
    }

    void TearDown() override
    {
        // Some tests put the user in group IT to get the code switch. The group is put back here
        // rather than at the end of those tests, so a failed assertion that leaves a test early
        // cannot hand the switch to the next one.
        exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='OPERASIONAL' WHERE `user`='tlr1'"));
        DepositDb::TearDown();
    }

    // Opens the register from its menu item and runs the body inside the open dialog; control
    // comes back when the body ends and the dialog is given Accepted. Several calls in one test
    // give a newly opened screen each time, over the rows the earlier calls left.
    void run(const std::function<void(Tfr_MasterDataMBDeposito&)>& body)
    {
        bool shown = false;
        // The handler is queued before the menu command because that command opens the dialog
        // modally and does not return until it is closed. The cast is unchecked, so the menu item
        // has to open this very screen.
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Tfr_MasterDataMBDeposito&>(d));
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_MasterDataMBDeposito"), QStringLiteral("Data Master Mitra Deposito"));
        // Without this check a menu item that opened nothing would skip the whole body, and with
        // it every expectation inside, and the test could pass.
        EXPECT_TRUE(shown);
    }

    // Makes the row with the given code the current one, which is the row that Edit and the code
    // switch work on. It searches the loaded list, not the table, so a mediator left out by the
    // active filter is not found. A missing code is reported as a failure but does not stop the
    // test.
    static void standOn(Tfr_MasterDataMBDeposito& f, const QString& code)
    {
        for (int r = 0; r < f.MyQMasterData.rowCount(); ++r)
            if (f.MyQMasterData.value(r, f.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString() == code) {
                f.DbGrid1->setCurrentRow(r);
                return;
            }
        ADD_FAILURE() << "no row " << code.toStdString();
    }

    // A new mediator typed into the open entry, its region by typed codes.
    static void typeMediator(Tfr_MasterDataMBDeposito& f, const QString& name, const QString& id, const QDate& born)
    {
        f.txt_nama->setText(name);
        f.no_id->setText(id);
        f.alamat->setText(QStringLiteral("JL. MAWAR 3"));
        f.telp1->setText(QStringLiteral("022123"));
        f.tempat_lahir->setText(QStringLiteral("BANDUNG"));
        f.tgl_lahir->setDate(born);
        // The region codes go through type() because entering them has to trigger the lookup that
        // fills the names, or the message for an unknown code. They are entered from province down
        // to village, the order in which the region rows depend on each other.
        type(f, "kode_provinsi", QStringLiteral("32"));
        type(f, "kode_kotakab", QStringLiteral("3204"));
        type(f, "kode_kecamatan", QStringLiteral("320401"));
        type(f, "kode_kelurahan", QStringLiteral("3204012001"));
    }

    // Reads one mediator as a single text. The columns argument is pasted into the SELECT as it
    // stands, so it may be an expression such as CONCAT_WS; only the code is quoted. An expression
    // keeps a many-column check to one comparison.
    static QString mediator(const QString& code, const char* columns)
    {
        return value(QStringLiteral("SELECT %1 FROM $DB.dep_kode_group5 WHERE kode_group5=%2").arg(QString::fromLatin1(columns),
                                                                                                  QuotedStr(code)));
    }
};

// Walks one entry through its refusals in turn, then saves it. Each refusal is set up so that a
// single rule is broken, and after each the same open entry is corrected and sent again, which
// works only if the screen keeps what was typed.
TEST_F(MediatorScreen, ANewMediatorIsNumberedWhenSavedAndRefusalsKeepTheEntry)
{
    run([&](Tfr_MasterDataMBDeposito& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Data Master Mitra Deposito"));
        EXPECT_TRUE(f.bt_pilih->isHidden());
        EXPECT_FALSE(f.bt_switch->isVisible());  // IT staff only
        // The first list: every mediator of the kind, inactive too, by code.
        ASSERT_EQ(f.MyQMasterData.rowCount(), 2);
        EXPECT_EQ(f.MyQMasterData.value(0, 0).toString(), QStringLiteral("001.000001"));
        // The search applies the active flag that the opening list ignores: BONO LAMA has
        // flg_aktif 0, so the two rows become one.
        f.bt_searchClick();
        EXPECT_EQ(f.MyQMasterData.rowCount(), 1);

        press(f, "bt_tambah");
        EXPECT_TRUE(f.editing());
        // The inactive 001.000002 still holds its number, so the proposal is 2 + 1 = 3. This is
        // only a proposal; the final number is taken at saving.
        EXPECT_EQ(f.txt_kode->text(), QStringLiteral("001.000003"));
        EXPECT_TRUE(f.txt_kode->isReadOnly());
        EXPECT_FALSE(f.cb_kantor->isEnabled());
        EXPECT_EQ(f.cb_kode_segmentasi->currentData().toString(), QStringLiteral("001"));
        // Clearing the collected messages before a step lets the next comparison demand exactly
        // the messages of that step, so an extra or repeated message fails too.
        answers.clear();
        type(f, "kode_provinsi", QStringLiteral("99"));
        EXPECT_EQ(answers.messageTexts(), QStringList{"Provinsi tersebut tidak ada"});
        typeMediator(f, QStringLiteral("CITRA O'NEIL"), QStringLiteral("320400000000003"), QDate(1990, 2, 3));
        EXPECT_EQ(f.nama_kelurahan->text(), QStringLiteral("SOREANG"));
        EXPECT_TRUE(f.kode_pos->text().isEmpty());  // a typed village code leaves the postal code

        answers.clear();
        press(f, "bt_save");  // 15 characters
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, No ID Belum Valid (16 karakter)...!"});
        EXPECT_TRUE(f.editing());
        EXPECT_EQ(f.txt_nama->text(), QStringLiteral("CITRA O'NEIL"));

        // The same person as an existing mediator, by identity and by birth.
        f.txt_nama->setText(QStringLiteral("ADI MITRA"));
        // The birth date is still 1990-02-03, unlike ADI MITRA's 1970-01-01, so only the name with
        // the identity number can match here. The next step turns this round: a free number ending
        // in 99 with ADI MITRA's birth date, so only the second duplicate rule can answer.
        f.no_id->setText(QStringLiteral("3204000000000001"));
        answers.clear();
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Nama Mitra Bisnis dengan No ID tersebut sudah ada...!"});
        f.no_id->setText(QStringLiteral("3204000000000099"));
        f.tgl_lahir->setDate(QDate(1970, 1, 1));
        answers.clear();
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Nama Mitra Bisnis dengan Tanggal Lahir tersebut sudah ada...!"});

        f.txt_nama->setText(QStringLiteral("CITRA O'NEIL"));
        f.no_id->setText(QStringLiteral("3204000000000003"));
        f.tgl_lahir->setDate(QDate(1990, 2, 3));
        // Another workstation stores 001.000003 while this entry is open: the
        // save numbers again.
        ASSERT_TRUE(ztest::testDb().other().run(
            QStringLiteral("INSERT INTO %1.dep_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra, kode_kantor) VALUES "
                           "('001.000003', 'DINA', 'MB', '001')")
                .arg(DbName)));
        answers.clear();
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah tersimpan..."});
        EXPECT_FALSE(f.editing());
        EXPECT_TRUE(f.txt_kode->text().isEmpty());
    });
    EXPECT_EQ(mediator(QStringLiteral("001.000003"), "deskripsi_group5"), QStringLiteral("DINA"));
    // The entry never set the sex, identity type, religion or segment, so L, KTP and 001 are the
    // values a new entry starts with. The region is stored as codes, not names, and the register
    // date is the fixture's working day, 2024-03-15.
    EXPECT_EQ(mediator(QStringLiteral("001.000004"),
                       "CONCAT_WS('|', deskripsi_group5, flg_aktif, kode_kantor, jenis_id_group5, no_id_group5, desa_group5, "
                       "kecamatan_group5, kota_kab_group5, propinsi_group5, jenis_kelamin, tgllahir, tgl_register, jenis_mitra, "
                       "kode_segmentasi, flag_masa_berlaku)"),
              QStringLiteral("CITRA O'NEIL|1|001|KTP|3204000000000003|3204012001|320401|3204|32|L|1990-02-03|2024-03-15|MB|001|0"));
}

// Covers the narrower race in which the competing row exists but is not yet visible to others.
// Numbering then still arrives at 3, and the clash shows only when the insert meets the unique
// key, so the save has to recover from a duplicate key and not merely read the highest code again.
TEST_F(MediatorScreen, TwoWorkstationsAddingAtOnceGetTwoCodes)
{
    run([&](Tfr_MasterDataMBDeposito& f) {
        press(f, "bt_tambah");
        EXPECT_EQ(f.txt_kode->text(), QStringLiteral("001.000003"));
        typeMediator(f, QStringLiteral("EKO"), QStringLiteral("3204000000000005"), QDate(1985, 5, 5));
        // The other workstation's insert of the same code is not committed
        // when this save numbers and writes: the write waits for it, meets
        // the stored code, and takes the next number.
        std::promise<bool> holding;
        std::thread other([&] {
            // A transaction belongs to its connection, so the competing insert needs one of its
            // own, made and used within this thread. On the screen's connection the uncommitted
            // row would be visible and nothing would wait.
            zdb::SqlConnection c(QStringLiteral("ztest_mediator_race"));
            ztest::testDb().configure(c);
            const bool ok = c.connect() && c.run(QStringLiteral("START TRANSACTION"))
                            && c.run(QStringLiteral("INSERT INTO %1.dep_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra, "
                                                    "kode_kantor) VALUES ('001.000003', 'FANI', 'MB', '001')")
                                         .arg(DbName));
            // Signals that the row is inserted and its key held. The main thread waits for this
            // before pressing Save; otherwise the save could insert 001.000003 first and the race
            // would run the other way.
            holding.set_value(ok);
            // The transaction stays open long enough for the save to reach its own insert and
            // block on it. With a pause that is too short the row would already be committed when
            // the save numbers, and the test would repeat the simpler case of the test before.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            c.run(QStringLiteral("COMMIT"));
            c.disconnect();
        });
        ASSERT_TRUE(holding.get_future().get());
        answers.clear();
        press(f, "bt_save");
        other.join();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah tersimpan..."});
    });
    EXPECT_EQ(mediator(QStringLiteral("001.000003"), "deskripsi_group5"), QStringLiteral("FANI"));
    EXPECT_EQ(mediator(QStringLiteral("001.000004"), "deskripsi_group5"), QStringLiteral("EKO"));
}

// With codes 1 and 2 of kind MB and 7 of kind MK, the proposal is 7 + 1 = 8: numbering continues
// after the highest code of the shared series and does not fill the gap from 3 to 6.
TEST_F(MediatorScreen, ANumberAnotherKindHoldsIsNotProposed)
{
    // The code alone keys the table: a code of another kind in the same
    // shape is passed over, or every save would meet it.
    exec(QStringLiteral("INSERT INTO $DB.dep_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra) VALUES "
                        "('001.000007', 'MITRA LAIN', 'MK')"));
    run([&](Tfr_MasterDataMBDeposito& f) {
        press(f, "bt_tambah");
        EXPECT_EQ(f.txt_kode->text(), QStringLiteral("001.000008"));
        f.bt_closeClick();  // nothing typed: no question
        EXPECT_FALSE(f.editing());
    });
    // The fixture clears only kind MB, so this row would stay and make later tests propose
    // 001.000008 where they expect 001.000003.
    exec(QStringLiteral("DELETE FROM $DB.dep_kode_group5 WHERE jenis_mitra='MK'"));
}

// Shows the protection at both moments it is needed. For a mediator already in use the fields are
// locked when the entry opens; for one that comes into use later the fields are open, so the save
// itself has to check again.
TEST_F(MediatorScreen, AMediatorThatDepositsCarryKeepsItsCodeNameAndIdentity)
{
    Deposit d;
    addDeposit(d);
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_group5='001.000001'"));
    run([&](Tfr_MasterDataMBDeposito& f) {
        standOn(f, QStringLiteral("001.000001"));
        press(f, "bt_edit");
        EXPECT_TRUE(f.txt_kode->isReadOnly());
        EXPECT_TRUE(f.txt_nama->isReadOnly());
        EXPECT_TRUE(f.no_id->isReadOnly());
        EXPECT_FALSE(f.cb_jenis_id->isEnabled());
        EXPECT_EQ(f.cb_jenis_id->currentText(), QStringLiteral("AKTA"));
        // Setting text from code works on read-only fields too, so name and number are passed back
        // unchanged. The call is there for the rest, which the seeded row lacks: phone, birthplace
        // and region. It also writes its own address, so the new address has to be set after it.
        typeMediator(f, f.txt_nama->text(), f.no_id->text(), QDate(1970, 1, 1));
        f.alamat->setText(QStringLiteral("JL. ANGGREK 9"));
        answers.clear();
        press(f, "bt_save");  // its own name and identity count once: passes
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah terupdate..."});

        // Not yet in use when opened; a deposit gets the mediator while the
        // entry is open: the renaming is refused and the entry stays.
        standOn(f, QStringLiteral("001.000002"));
        press(f, "bt_edit");
        EXPECT_FALSE(f.txt_nama->isReadOnly());
        typeMediator(f, QStringLiteral("BONO BARU"), f.no_id->text(), QDate(1971, 1, 1));
        // The single deposit moves from the first mediator to the second behind the open entry.
        // The fields were unlocked at opening, so nothing on the screen stops the renaming; only
        // the check at saving can.
        exec(QStringLiteral("UPDATE $DB.deposito SET kode_group5='001.000002'"));
        answers.clear();
        press(f, "bt_save");
        ASSERT_EQ(answers.messageTexts().size(), 1);
        // Only the start of the message is compared, because more text follows it.
        EXPECT_TRUE(answers.messageTexts().front().startsWith(
            QStringLiteral("Maaf, Data Gagal terupdate, kemungkinan karena tidak ada perubahan data...!")));
        EXPECT_TRUE(f.editing());
        EXPECT_EQ(f.txt_nama->text(), QStringLiteral("BONO BARU"));
        // The refused entry still holds the unsaved name, so closing asks first. The yes is queued
        // before the press and drops the entry; the stored name is then checked to be BONO LAMA.
        answers.nextQuestion(true);
        press(f, "bt_close");
        EXPECT_FALSE(f.editing());
    });
    EXPECT_EQ(mediator(QStringLiteral("001.000001"), "CONCAT_WS('|', deskripsi_group5, jenis_id_group5, alamat_group5)"),
              QStringLiteral("ADI MITRA|AKTA|JL. ANGGREK 9"));
    EXPECT_EQ(mediator(QStringLiteral("001.000002"), "deskripsi_group5"), QStringLiteral("BONO LAMA"));
}

// Each case gives the typed text, the active filter and the number of rows left. For 100% the
// answer is 1: taken as a pattern, the percent sign would also let TOKO 1000 JAYA through and give
// 2. The quoted condition finds 0 rows instead of all. An empty text without the filter gives 4,
// the two seeded mediators and the two shops, while the row of kind MK never shows.
TEST_F(MediatorScreen, SearchTakesTheTypedTextLiterally)
{
    exec(QStringLiteral("INSERT INTO $DB.dep_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, jenis_mitra) VALUES "
                        "('001.000009', 'TOKO 100% JAYA', 1, 'MB'), ('001.000010', 'TOKO 1000 JAYA', 1, 'MB'), "
                        "('002.000001', 'MITRA KREDIT', 1, 'MK')"));
    run([&](Tfr_MasterDataMBDeposito& f) {
        struct Case {
            const char* typed;
            bool active;
            int rows;
        };
        const Case cases[] = {{"100%", true, 1}, {"TOKO", true, 2}, {"' OR '1'='1", true, 0},
                              {"LAMA", true, 0}, {"LAMA", false, 1}, {"", false, 4}};
        for (const Case& c : cases) {
            f.chk_filter_aktif->setChecked(c.active);
            f.txt_search->setText(QString::fromLatin1(c.typed));
            f.bt_searchClick();
            EXPECT_EQ(f.MyQMasterData.rowCount(), c.rows) << c.typed << " " << c.active;
        }
    });
}

// Runs the same switch twice, declined and then approved. Declined comes first because approval
// retires 001.000001, and the declined round has to show that the flag stays 1 and no log line is
// written.
TEST_F(MediatorScreen, TheCodeSwitchRetiresTheCodeUnderApprovalAndLeavesTheDeposits)
{
    exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='IT' WHERE `user`='tlr1'"));
    Deposit d;
    addDeposit(d);
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_group5='001.000001'"));
    exec(QStringLiteral("UPDATE $DB.dep_kode_group5 SET flg_aktif=1 WHERE kode_group5='001.000002'"));
    // Counts the log lines of code changes on this screen. The log may hold lines from earlier
    // work, so each round compares with the count taken just before it and not with a fixed
    // number.
    auto logs = [] {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_MasterDataMBDeposito' AND ket LIKE "
                                    "'Perubahan Kode%'")
                         .arg(DbSecurity))
            .toInt();
    };
    for (const bool approved : {false, true}) {
        const int before = logs();
        run([&](Tfr_MasterDataMBDeposito& f) {
            EXPECT_TRUE(f.bt_switch->isVisible());
            standOn(f, QStringLiteral("001.000001"));
            // The three replies follow the order of the switch: the replacing code, the
            // confirmation, then the authoriser's dialog. All are queued before the press, since
            // the whole exchange happens inside it.
            answers.nextText(QStringLiteral("001.000002"));
            answers.nextQuestion(true);
            answers.nextModal([approved](QDialog& dialog) {
                auto& r = static_cast<Tfr_OtorisasiBatalTransaksi&>(dialog);
                // The request travels to the authoriser's dialog in shared globals, so it is
                // checked here, while the dialog is open and the values are those of this request.
                EXPECT_EQ(BatalModul, QStringLiteral("RUBAH_DATA_MITRA"));
                EXPECT_TRUE(BatalPesan.contains(QStringLiteral("Kode Mitra New=001.000002")));
                EXPECT_TRUE(BatalPesan.contains(QStringLiteral("Jenis Mitra=MB")));
                r.alasan->setPlainText(QStringLiteral("pindah o'ffice"));
                r.setTag(approved ? 2 : 3);
                return approved ? 2 : 3;
            });
            press(f, "bt_switch");
        });
        EXPECT_EQ(mediator(QStringLiteral("001.000001"), "flg_aktif"), approved ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(logs(), before + (approved ? 1 : 0));
    }
    // The deposit still points to the retired code: the switch changes the mediator's own flag and
    // writes the log, but does not move deposits to the new code.
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group5 FROM $DB.deposito")), QStringLiteral("001.000001"));
    // The reason is logged as a quoted literal with a backslash before its apostrophe, so that
    // escaped form is what the stored text ends with. The newest line by id is the one the
    // approved round wrote.
    EXPECT_TRUE(value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_MasterDataMBDeposito' ORDER BY id DESC LIMIT 1")
                          .arg(DbSecurity))
                    .endsWith(QStringLiteral("Alasan='pindah o\\'ffice'")));

    run([&](Tfr_MasterDataMBDeposito& f) {
        standOn(f, QStringLiteral("001.000002"));
        answers.clear();
        // No question or approval is queued for these two attempts, since a refused code has to
        // end the switch before either is asked. The second text would match a real mediator if it
        // were pasted into the query unquoted.
        answers.nextText(QStringLiteral("001.000002"));
        press(f, "bt_switch");
        answers.nextText(QStringLiteral("001.000001' OR '1'='1"));
        press(f, "bt_switch");
        EXPECT_EQ(answers.messageTexts(),
                  (QStringList{"Maaf, kode yang masukkan sama...!", "Maaf, Kode Mitra MB yang anda masukkan salah...!"}));
    });
}

// The register as staff meet it: the title, the Tab chain and the labels of
// the list and of the open entry; every column an addition and an edit
// write; the question before an entry with changes is dropped; the edit of
// an empty list refused; the code switch shown to IT staff only.
TEST_F(MediatorScreen, TheRegisterShowsItsFieldsAndWritesEveryColumn)
{
    // CONCAT_WS leaves out NULL values together with their separator. The empty places in the
    // expected texts, such as the postal code before the sex and the last column after the final
    // bar, therefore also require an empty string in those columns and not NULL.
    const char* columns =
        "CONCAT_WS('|', kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_id_group5, no_id_group5, alamat_group5, "
        "rt_group5, rw_group5, desa_group5, kecamatan_group5, kota_kab_group5, propinsi_group5, telpon_group5, hp_group5, "
        "fax_group5, kodepos_group5, jenis_kelamin, tempatlahir, tgllahir, masa_berlaku_ktp, flag_masa_berlaku, kode_agama, "
        "tgl_register, jenis_mitra, kode_segmentasi, posisi_pekerjaan, nama_perusahaan, no_rekening, kode_bank, nama_rekening, "
        "npwp, kode_fo)";
    run([&](Tfr_MasterDataMBDeposito& f) {
        // Each control is listed as name, text and state, in Tab order, with the labels last. The
        // state tells enabled, not visible: bt_pilih and bt_switch are hidden from this user yet
        // read on. A date field has its text in Qt's inner line edit, listed right after it, and
        // 01/01/2000 is Qt's default date before an entry opens. Combo boxes show no text here, so
        // their choice is checked through the saved row.
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Data Master Mitra Deposito", "txt_search||on", "bt_search|Search|on",
                               "chk_filter_aktif|Flag Aktif|on", "DbGrid1||on", "txt_kode||on", "txt_nama||on",
                               "cb_kantor||on", "chk_aktif|Aktif|on", "cb_jenis_id||on", "no_id||on", "alamat||on", "rt||on",
                               "rw||on", "kode_provinsi||on", "bt_provinsi|...|on", "kode_kotakab||on", "bt_kotakab|...|on",
                               "kode_kecamatan||on", "bt_kecamatan|...|on", "kode_kelurahan||on", "bt_kelurahan|...|on",
                               "telp1||on", "telp2||on", "fax||on", "kode_pos||on", "cb_jenis_kelamin||on",
                               "tempat_lahir||on", "tgl_lahir||on", "qt_spinbox_lineedit|01/01/2000|on",
                               "tgl_expired_identitas||on", "qt_spinbox_lineedit|01/01/2000|on",
                               "chk_ktp_seumur_hidup|Berlaku Seumur Hidup|on", "cb_agama||on", "tgl_register||on",
                               "qt_spinbox_lineedit|01/01/2000|on", "cb_kode_segmentasi||on", "bt_group2|...|on",
                               "posisi_pekerjaan||on", "nama_perusahaan||on", "rek_no_rekening||on", "rek_kode_bank||on",
                               "rek_atas_nama||on", "npwp||on", "bt_save|Save|on", "bt_close|Cancel|on", "bt_pilih|Pilih|on",
                               "bt_tambah|Tambah|on", "bt_edit|Edit|on", "bt_switch|Switch Kode Mitra|on",
                               "bt_keluar|&Close|on", "label|View Only", "label|Search", "label|Kode",
                               "label|Nama Mitra Deposito", "label|Kantor", "label|Jenis ID", "label|No ID", "label|Alamat",
                               "label|RT / RW", "label|Provinsi", "label|Kota/Kab", "label|Kecamatan", "label|Kelurahan",
                               "label|Telpon 1", "label|Telpon 2 / HP", "label|Fax", "label|Kode Pos", "label|Jenis Kelamin",
                               "label|Tempat Lahir", "label|Tanggal Lahir", "label|Masa Berlaku ID", "label|Agama",
                               "label|Tanggal Register", "label|Segmentasi", "label|Funding Officer",
                               "label|Posisi Pekerjaan", "label|Nama Perusahaan", "label|No Rekening", "label|Kode Bank",
                               "label|Atas Nama", "label|NPWP"}));
        press(f, "bt_tambah");
        // Opening an entry turns off the search, the list, Tambah, Edit and Close, so the current
        // row cannot change under it. Office and register date are off as well, and the three
        // dates move from Qt's default to the working day.
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Data Master Mitra Deposito", "txt_search||off", "bt_search|Search|off",
                               "chk_filter_aktif|Flag Aktif|on", "DbGrid1||off", "txt_kode|001.000003|on", "txt_nama||on",
                               "cb_kantor||off", "chk_aktif|Aktif|on", "cb_jenis_id||on", "no_id||on", "alamat||on",
                               "rt||on", "rw||on", "kode_provinsi||on", "bt_provinsi|...|on", "kode_kotakab||on",
                               "bt_kotakab|...|on", "kode_kecamatan||on", "bt_kecamatan|...|on", "kode_kelurahan||on",
                               "bt_kelurahan|...|on", "telp1||on", "telp2||on", "fax||on", "kode_pos||on",
                               "cb_jenis_kelamin||on", "tempat_lahir||on", "tgl_lahir||on",
                               "qt_spinbox_lineedit|15/03/2024|on", "tgl_expired_identitas||on",
                               "qt_spinbox_lineedit|15/03/2024|on", "chk_ktp_seumur_hidup|Berlaku Seumur Hidup|on",
                               "cb_agama||on", "tgl_register||off", "qt_spinbox_lineedit|15/03/2024|off",
                               "cb_kode_segmentasi||on", "bt_group2|...|on", "posisi_pekerjaan||on", "nama_perusahaan||on",
                               "rek_no_rekening||on", "rek_kode_bank||on", "rek_atas_nama||on", "npwp||on",
                               "bt_save|Save|on", "bt_close|Cancel|on", "bt_pilih|Pilih|on", "bt_tambah|Tambah|off",
                               "bt_edit|Edit|off", "bt_switch|Switch Kode Mitra|on", "bt_keluar|&Close|off",
                               "label|View Only", "label|Search", "label|Kode", "label|Nama Mitra Deposito", "label|Kantor",
                               "label|Jenis ID", "label|No ID", "label|Alamat", "label|RT / RW", "label|Provinsi",
                               "label|Kota/Kab", "label|Kecamatan", "label|Kelurahan", "label|Telpon 1",
                               "label|Telpon 2 / HP", "label|Fax", "label|Kode Pos", "label|Jenis Kelamin",
                               "label|Tempat Lahir", "label|Tanggal Lahir", "label|Masa Berlaku ID", "label|Agama",
                               "label|Tanggal Register", "label|Segmentasi", "label|Funding Officer",
                               "label|Posisi Pekerjaan", "label|Nama Perusahaan", "label|No Rekening", "label|Kode Bank",
                               "label|Atas Nama", "label|NPWP"}));
        typeMediator(f, QStringLiteral("RINA O'HARA"), QStringLiteral("3204000000000077"), QDate(1991, 7, 8));
        // The first pair is written out so that the list has a type; the braces after it follow.
        // Each name is the object name of a line edit on the screen, and each value differs from
        // the others, so two columns swapped in the insert would show.
        for (const auto& [name, text] : {std::pair{"rt", "3"}, {"rw", "12"}, {"telp2", "0812"}, {"fax", "022999"},
                                         {"posisi_pekerjaan", "MANAJER"}, {"nama_perusahaan", "PT MAJU"},
                                         {"rek_no_rekening", "1234567"}, {"rek_kode_bank", "002"}, {"rek_atas_nama", "RINA"},
                                         {"npwp", "998877"}})
            f.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
        f.cb_jenis_kelamin->setCurrentIndex(1);
        f.chk_ktp_seumur_hidup->setChecked(true);
        answers.clear();
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah tersimpan..."});
    });
    // The second choice of sex is stored as P. The lifetime flag is 1 while the expiry date keeps
    // the working day. The postal code stays empty because a typed village code does not fill it.
    EXPECT_EQ(mediator(QStringLiteral("001.000003"), columns), QStringLiteral("001.000003|RINA O'HARA|1|001|KTP|3204000000000077|JL. MAWAR 3|3|12|3204012001|320401|3204|32|022123|0812|022999||P|BANDUNG|1991-07-08|2024-03-15|1|ISLAM|2024-03-15|MB|001|MANAJER|PT MAJU|1234567|002|RINA|998877|"));

    run([&](Tfr_MasterDataMBDeposito& f) {
        standOn(f, QStringLiteral("001.000003"));
        press(f, "bt_edit");
        // The same controls as in the new entry, now filled from the row just saved, which proves
        // the way back from columns to fields. No deposit carries this mediator, so its name and
        // number can still be changed.
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Data Master Mitra Deposito", "txt_search||off", "bt_search|Search|off",
                               "chk_filter_aktif|Flag Aktif|on", "DbGrid1||off", "txt_kode|001.000003|on",
                               "txt_nama|RINA O'HARA|on", "cb_kantor||off", "chk_aktif|Aktif|on", "cb_jenis_id||on",
                               "no_id|3204000000000077|on", "alamat|JL. MAWAR 3|on", "rt|3|on", "rw|12|on",
                               "kode_provinsi|32|on", "bt_provinsi|...|on", "kode_kotakab|3204|on", "bt_kotakab|...|on",
                               "kode_kecamatan|320401|on", "bt_kecamatan|...|on", "kode_kelurahan|3204012001|on",
                               "bt_kelurahan|...|on", "telp1|022123|on", "telp2|0812|on", "fax|022999|on", "kode_pos||on",
                               "cb_jenis_kelamin||on", "tempat_lahir|BANDUNG|on", "tgl_lahir||on",
                               "qt_spinbox_lineedit|08/07/1991|on", "tgl_expired_identitas||on",
                               "qt_spinbox_lineedit|15/03/2024|on", "chk_ktp_seumur_hidup|Berlaku Seumur Hidup|on",
                               "cb_agama||on", "tgl_register||off", "qt_spinbox_lineedit|15/03/2024|off",
                               "cb_kode_segmentasi||on", "bt_group2|...|on", "posisi_pekerjaan|MANAJER|on",
                               "nama_perusahaan|PT MAJU|on", "rek_no_rekening|1234567|on", "rek_kode_bank|002|on",
                               "rek_atas_nama|RINA|on", "npwp|998877|on", "bt_save|Save|on", "bt_close|Cancel|on",
                               "bt_pilih|Pilih|on", "bt_tambah|Tambah|off", "bt_edit|Edit|off",
                               "bt_switch|Switch Kode Mitra|on", "bt_keluar|&Close|off", "label|View Only", "label|Search",
                               "label|Kode", "label|Nama Mitra Deposito", "label|Kantor", "label|Jenis ID", "label|No ID",
                               "label|Alamat", "label|RT / RW", "label|Provinsi", "label|Kota/Kab", "label|Kecamatan",
                               "label|Kelurahan", "label|Telpon 1", "label|Telpon 2 / HP", "label|Fax", "label|Kode Pos",
                               "label|Jenis Kelamin", "label|Tempat Lahir", "label|Tanggal Lahir", "label|Masa Berlaku ID",
                               "label|Agama", "label|Tanggal Register", "label|Segmentasi", "label|Funding Officer",
                               "label|Posisi Pekerjaan", "label|Nama Perusahaan", "label|No Rekening", "label|Kode Bank",
                               "label|Atas Nama", "label|NPWP"}));
        f.alamat->setText(QStringLiteral("JL. KENANGA 5"));
        f.cb_jenis_id->setCurrentIndex(1);
        // The click turns the active flag from 1 to 0. Unlike setting the state from code, it also
        // emits the clicked signal, as a user's click does.
        f.chk_aktif->click();  // a change by hand
        answers.clear();
        // The answer no has to leave the entry open with its changes, which the save right after
        // proves: the row differs from the earlier one only in the active flag, the identity type,
        // now SIM, and the address.
        answers.nextQuestion(false);  // "Batalkan pengisian atau perubahan data ?"
        press(f, "bt_close");
        EXPECT_TRUE(f.editing());
        answers.clear();
        press(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah terupdate..."});
    });
    EXPECT_EQ(mediator(QStringLiteral("001.000003"), columns), QStringLiteral("001.000003|RINA O'HARA|0|001|SIM|3204000000000077|JL. KENANGA 5|3|12|3204012001|320401|3204|32|022123|0812|022999||P|BANDUNG|1991-07-08|2024-03-15|1|ISLAM|2024-03-15|MB|001|MANAJER|PT MAJU|1234567|002|RINA|998877|"));

    // With no MB rows left the list opens empty. Edit and the code switch both have to stop before
    // they read a current row, and no code is queued because the switch must refuse before asking
    // for one. Group IT is needed to have the switch button at all.
    exec(QStringLiteral("DELETE FROM $DB.dep_kode_group5 WHERE jenis_mitra='MB'"));
    exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='IT' WHERE `user`='tlr1'"));
    run([&](Tfr_MasterDataMBDeposito& f) {
        EXPECT_TRUE(f.bt_switch->isVisible());
        answers.clear();
        press(f, "bt_edit");
        press(f, "bt_switch");
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, Tdak ada data...!", "Maaf, Tdak ada data...!"}));
    });
}

// The register's refusals (a register date, the identity, a name twice in
// adding and in editing), its two questions and the switch (its refusals, a
// blank name refused, the authoriser's request and the log line), with every
// row each step wrote, as the register always wrote them.
TEST_F(MediatorScreen, TheRegisterRefusesAsksAndSwitchesWritingWhatItAlwaysWrote)
{
    QStringList lines;
    ztest::RowSnapshot snap;
    // Adds one named step to the running text: what was asked or told and which rows changed,
    // taken from the shared snapshot. Steps are told apart only by when this is called, so a call
    // moved or left out shifts its messages and rows into another step.
    const auto phase = [&](const char* name) { ztest::recordPhase(lines, name, answers, snap); };
    run([&](Tfr_MasterDataMBDeposito& f) {
        press(f, "bt_tambah");
        typeMediator(f, QStringLiteral("RINA O'HARA"), QStringLiteral("3204000000000077"), QDate(1991, 7, 8));
        // The register date is locked for the user but can be set from code. 1899-12-30 counts as
        // no date, and since the other fields are already valid it is the only thing to refuse.
        // The real date is put back so that the following steps reach the later checks.
        const QDate reg = f.tgl_register->date();
        f.tgl_register->setDate(QDate(1899, 12, 30));
        answers.clear();
        press(f, "bt_save");
        phase("no register date");
        f.tgl_register->setDate(reg);
        f.no_id->setText(QStringLiteral("320400000000007"));
        press(f, "bt_save");
        phase("short id");
        f.txt_nama->setText(QStringLiteral("ADI MITRA"));
        f.no_id->setText(QStringLiteral("3204000000000001"));
        press(f, "bt_save");
        phase("same name and id");
        f.no_id->setText(QStringLiteral("3204000000000099"));
        f.tgl_lahir->setDate(QDate(1970, 1, 1));
        press(f, "bt_save");
        phase("same name and birth");
        // Blanks around the name must not be stored: the edit below has to match this row with
        // another RINA O'HARA, and the log line later shows the name without them.
        f.txt_nama->setText(QStringLiteral("  RINA O'HARA "));
        f.no_id->setText(QStringLiteral("3204000000000077"));
        f.tgl_lahir->setDate(QDate(1991, 7, 8));
        press(f, "bt_save");
        phase("saved");
    });
    // A second mediator with the same name, number and birth date can only be made by SQL, because
    // the screen refuses it. While editing, a row's own match is allowed, so it takes two matching
    // rows to bring the refusal.
    exec(QStringLiteral("INSERT INTO $DB.dep_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra, "
                        "jenis_id_group5, no_id_group5, tgllahir, tgl_register, kode_segmentasi) VALUES "
                        "('001.000009', 'RINA O''HARA', 1, '001', 'MB', 'KTP', '3204000000000077', '1991-07-08', '2024-01-02', '001')"));
    run([&](Tfr_MasterDataMBDeposito& f) {
        standOn(f, QStringLiteral("001.000003"));
        press(f, "bt_edit");
        answers.clear();
        press(f, "bt_save");
        phase("edit, two with the id");
        // With another number on the second row only the name and birth date still agree, so the
        // birth check answers this time. The row is then deleted, or the edit could never be
        // saved.
        exec(QStringLiteral("UPDATE $DB.dep_kode_group5 SET no_id_group5='3204000000000078' WHERE kode_group5='001.000009'"));
        press(f, "bt_save");
        phase("edit, two with the birth");
        exec(QStringLiteral("DELETE FROM $DB.dep_kode_group5 WHERE kode_group5='001.000009'"));
        type(f, "alamat", QStringLiteral("JL. KENANGA 5"));
        answers.nextQuestion(false);
        // Leaving through reject() is a different way out from the Cancel button and asks its own
        // question. The answer no keeps the entry, and the next press saves it.
        f.reject();
        phase("leave declined");
        press(f, "bt_save");
        phase("edited");
        press(f, "bt_edit");
        type(f, "alamat", QStringLiteral("JL. LAIN"));
        answers.nextQuestion(true);
        press(f, "bt_close");
        phase("dropped");
    });
    exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='IT' WHERE `user`='tlr1'"));
    // Three candidates for the switch: one with a blank name, one that is acceptable, and one of
    // another kind. They are added only now, so their high numbers cannot affect the code given to
    // the new mediator above.
    exec(QStringLiteral("INSERT INTO $DB.dep_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra) VALUES "
                        "('001.000050', '', 1, '001', 'MB'), ('001.000051', 'SARI BARU', 1, '001', 'MB'), "
                        "('001.000052', 'LAIN JENIS', 1, '001', 'XX')"));
    run([&](Tfr_MasterDataMBDeposito& f) {
        standOn(f, QStringLiteral("001.000003"));
        answers.clear();
        // Five texts that have to be refused before any question: the mediator's own code, a blank
        // name, another kind, typed SQL and mere blanks. Three of them get the wrong-code message,
        // which is counted at the end; the own code has its own message.
        for (const char* typed : {"001.000003", "001.000050", "001.000052", "ZZZ' OR '1'='1", "   "}) {
            answers.nextText(QString::fromLatin1(typed));
            press(f, "bt_switch");
        }
        answers.nextText(QStringLiteral("001.000051"));
        answers.nextQuestion(false);
        press(f, "bt_switch");
        answers.nextText(QStringLiteral("001.000051"));
        answers.nextQuestion(true);
        // The request is copied into the record while the authoriser's dialog is open, title and
        // label included. Returning 3 without a tag declines it, so the same code can be sent
        // again for approval right after.
        answers.nextModal([&lines](QDialog& d) {
            auto& r = static_cast<Tfr_OtorisasiBatalTransaksi&>(d);
            lines << r.windowTitle() << r.Label2->text() << BatalModul << BatalTob << BatalSubject << BatalPesan;
            return 3;
        });
        press(f, "bt_switch");
        answers.nextText(QStringLiteral("001.000051"));
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& d) {
            auto& r = static_cast<Tfr_OtorisasiBatalTransaksi&>(d);
            // The %1 in the reason checks that the log text is not run through placeholder
            // replacement after the reason is in it; the apostrophe checks the escaping. Both have
            // to appear in the log line expected below.
            r.alasan->setPlainText(QStringLiteral("pindah o'ffice %1"));
            r.setTag(2);
            return 2;
        });
        press(f, "bt_switch");
        phase("switches");
    });
    // The log lines are added last and in order of writing, so the record also shows that the
    // refused and declined switches left none.
    lines << rows(QStringLiteral("SELECT CONCAT_WS('|', kd_menu, ket) FROM %1.user_log ORDER BY id").arg(DbSecurity));
    // The words the register takes from the shared register pieces, each by
    // its text; a replacing code with a blank name is refused here as a code
    // of another kind and typed SQL are.
    for (const QString& shown :
         {QStringLiteral("message 2|Maaf, Tanggal Register belum diset...!"),
          QStringLiteral("message 2|Nama Mitra Bisnis dengan No ID tersebut lebih dari 1, harap hubungi IT...!"),
          QStringLiteral("message 2|Nama Mitra Bisnis dengan Tanggal Lahir tersebut lebih dari 1, harap hubungi IT...!"),
          QStringLiteral("message 3|Keluar dan batalkan perubahan data ?"),
          QStringLiteral("fr_MasterDataMBDeposito|Perubahan Kode Master Data Mitra : Kode Mitra Lama=001.000003, Nama Mitra "
                         "Lama=RINA O'HARA, Kode Mitra New=001.000051, Nama Mitra New=SARI BARU, Jenis Mitra=MB, "
                         "Alasan='pindah o\\'ffice %1'")})
        EXPECT_TRUE(lines.contains(shown)) << shown.toStdString();
    EXPECT_EQ(lines.count(QStringLiteral("message 2|Maaf, Kode Mitra MB yang anda masukkan salah...!")), 3)
        << "a blank name, another kind and typed SQL each refused";
    // Compares the whole text with the stored record, so a changed message, row or order fails
    // even where no single expectation above names it. Clock times are masked first because they
    // differ from run to run.
    ztest::expectRecorded(QStringLiteral("deposit/recorded/MediatorRegister.txt"), ztest::clockMasked(lines));
    // The other kind's code would be proposed past by the next test's numbering.
    exec(QStringLiteral("DELETE FROM $DB.dep_kode_group5 WHERE jenis_mitra='XX'"));
}

}  // namespace
