// Goal: the business-partner registers number, check, save, retire and pick
// partners of their own kind only; a code another workstation takes while
// the save waits is refused, never stored twice, and the entry stays.

#include "core/Messages.h"
#include "loan/origination/LapDaftarMitra.h"
#include "loan/origination/MasterDataMB.h"
#include "loan/rules/PartnerRules.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "core/pickers/GridSettings.h"
#include "tests/support/TestDb.h"
#include "tests/support/ScreenShape.h"
#include "tests/support/RecordedRows.h"

namespace mitra {

using namespace loanmoney;
using namespace loan::rules;

// One row of the numbering table: a template, an office and a date give the shape of a code,
// highest is the last code in use, and expected is the code that must follow it.
struct CodeCase {
    // Becomes the test's name in the suite, so it has to be unique and made of letters, digits and
    // underscores, as GoogleTest demands of parameter names.
    const char* name;
    // In the cases below ### gives way to the office, !!! to the month in Roman numerals, *** to
    // the year, and the bracketed nines to the counter, one digit for each nine. Other text, such
    // as MU or MM, stays as it is.
    const char* numberTemplate;
    const char* office;
    QDate date;
    // Empty when no code of this shape exists yet; the counter then starts at 1.
    const char* highest;
    const char* expected;
};

// Built on the plain GoogleTest parameter class and not on the loan fixture, because the numbering
// rules work from values alone and need no rows.
class PartnerCode : public ::testing::TestWithParam<CodeCase> {};

// Numbering takes two steps: the template is first resolved with office and date into a shape,
// then the counter is read out of the highest code and raised by one within that shape.
TEST_P(PartnerCode, FollowsTheTemplate)
{
    const CodeCase& c = GetParam();
    const PartnerCodeShape shape = PartnerCodeShapeOf(QString::fromLatin1(c.numberTemplate), QString::fromLatin1(c.office), c.date);
    EXPECT_EQ(NextPartnerCode(shape, QString::fromLatin1(c.highest)), QString::fromLatin1(c.expected));
}

// The edges of the counter: a blank template still numbers as office, dot and six digits
// (002.000001); a highest code whose counter is not a number, 00004A, is ignored and counting
// restarts at 1; and 99 under a two-digit counter becomes 100, growing wider where it could have
// wrapped or been cut. The third kind of filler shows on 2 November 2024, where !!! gives XI and
// *** gives 2024.
INSTANTIATE_TEST_SUITE_P(
    Mitra, PartnerCode,
    ::testing::Values(CodeCase{"blankTemplateFirstOfOffice", "", "002", QDate(2024, 3, 15), "", "002.000001"},
                      CodeCase{"nextAfterHighest", "###.[999999]", "001", QDate(2024, 3, 15), "001.000041", "001.000042"},
                      CodeCase{"lettersInCounterRestart", "###.[999999]", "001", QDate(2024, 3, 15), "001.00004A", "001.000001"},
                      CodeCase{"romanMonthAndYear", "MM/!!!/***/[9999]", "001", QDate(2024, 11, 2), "MM/XI/2024/0009",
                               "MM/XI/2024/0010"},
                      CodeCase{"kindPrefix", "MU.###.[999999]", "010", QDate(2024, 3, 15), "", "MU.010.000001"},
                      CodeCase{"numberOutgrowsItsWidth", "###.[99]", "001", QDate(2024, 3, 15), "001.99", "001.100"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pattern finds the codes of one shape with SQL LIKE, where _ and % are wildcards. Those in
// the fixed text must be escaped, or A_ would also match AB and the highest code could come from
// another series.
TEST(PartnerCodePattern, EscapesTheFixedParts)
{
    const PartnerCodeShape s = PartnerCodeShapeOf(QStringLiteral("A_%.###.[999]"), QStringLiteral("001"), QDate(2024, 1, 1));
    // Read without the C++ escapes this is A\_\%.001.% : the office is already filled in, and the
    // one bare % at the end stands for the counter of any width.
    EXPECT_EQ(PartnerCodePattern(s), QStringLiteral("A\\_\\%.001.%"));
}

// Fixture for the register screen. Each test starts from two active partners of office 001, one of
// kind MB and one of kind MM, so the row counts and next codes expected below follow from these
// two rows.
class MasterDataMB : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first; the statements after it add to what it has prepared.
        LoanMoneyTest::SetUp();
        // Leftover partners would shift the row counts and the next code, which is worked out from
        // the highest one stored.
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group5").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES ('0102', 'KAB. BOGOR')").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.css_kode_propvinsi (kode_provinsi, nama_provinsi) VALUES ('01', 'JAWA BARAT')").arg(DbName));
        // Province 01 and regency 0102 are the defaults for a new entry. Tests do not type them,
        // yet expect them in the stored row.
        savtest::setParam(QStringLiteral("CSS_SETTING_KODE_PROPINSI_DEFAULT"), QStringLiteral("01"));
        savtest::setParam(QStringLiteral("KRE_ENTRY_MITRA_BISNIS_READ_ONLY"), QStringLiteral("YA"));
        savtest::setParam(QStringLiteral("CSS_SETTING_KODE_KAB_DEFAULT"), QStringLiteral("0102"));
        // Each kind numbers under its own prefix, as the seed sets it.
        savtest::setParam(QStringLiteral("KRE_TEMPLATE_MITRA_MARKETING_ID"), QStringLiteral("MM.###.[999999]"));
        // No template is set here for the business kind; its expected codes, such as 001.000008,
        // carry no prefix.
        savtest::setParam(QStringLiteral("KRE_TEMPLATE_MITRA_FINTECH_ID"), QStringLiteral("MF.###.[999999]"));
        // The rights use the keys without the leading M that the menu items have:
        // fr_KreMitraMarketing here, Mfr_KreMitraMarketing when the screen is opened.
        for (const char* key : {"fr_KreMitraMarketing", "fr_KreMitraFintech", "fr_KreKodeGroup5"})
            ledgertest::grant("tel1", key);
        // The counters are chosen so that the next codes are easy to tell apart: 001.000007 is
        // followed by 001.000008, and MM.001.000041 by MM.001.000042. Name, identity number and
        // birth date are filled because the duplicate checks compare them.
        exec(QStringLiteral("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra, "
                            "no_id_group5, tgllahir, tgl_register) VALUES "
                            "('001.000007', 'BUDI BISNIS', 1, '001', 'MB', '3201000000000007', '1980-01-01', '2024-01-02'), "
                            "('MM.001.000041', 'SARI PEMASAR', 1, '001', 'MM', '3201000000000041', '1985-05-05', '2024-01-02')")
                 .arg(DbName));
    }

    // A new partner typed into the open register's entry.
    static void typePartner(Tfr_MasterDataMB& f, const QString& name, const QString& id, const QDate& born)
    {
        // Works on the widgets alone, so nothing is stored until bt_save is clicked. Fields not
        // set here keep what the entry opened with, which is how the defaults reach the saved row.
        f.deskripsi_group5->setText(name);
        f.no_id_group5->setText(id);
        f.alamat_group5->setText(QStringLiteral("JL. MAWAR 3"));
        f.telpon_group5->setText(QStringLiteral("0251123"));
        f.tempatlahir->setText(QStringLiteral("BOGOR"));
        // The birth date is a parameter because name and birth date together are one of the two
        // duplicate checks; name and identity number are the other.
        f.tgllahir->setDate(born);
    }

    QString partner(const QString& code, const char* column)
    {
        // The column goes into the statement as it stands, so a caller can pass a whole expression
        // such as CONCAT_WS and compare many columns at once; the code goes through q() as a
        // quoted value. All three are filled in one arg() call, so a % inside one of them is not
        // taken for a placeholder.
        return value(QStringLiteral("SELECT %1 FROM %2.kre_kode_group5 WHERE kode_group5=%3")
                         .arg(QString::fromLatin1(column), DbName, q(code)));
    }
};

// Opens the screen twice: first to add a partner after one refused save, then to edit the same
// partner once a loan refers to it. What was stored is read from the table after each screen has
// closed.
TEST_F(MasterDataMB, MarketingRegisterAddsEditsAndListsItsOwnKindOnly)
{
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreMitraMarketing", [&](Tfr_MasterDataMB& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Data Master Mitra Marketing"));
        EXPECT_EQ(f.MyQMasterData.rowCount(), 1);  // the business partner is another kind's
        EXPECT_FALSE(f.bt_group2->isVisible());    // marketing partners have no upline
        EXPECT_FALSE(f.bt_switch->isVisible());    // IT staff only

        click(f, "bt_tambah");
        // The seeded marketing code with the highest counter is 000041, so the entry proposes
        // 000042 under the marketing prefix.
        EXPECT_EQ(f.kode_group5->text(), QStringLiteral("MM.001.000042"));
        EXPECT_TRUE(f.kode_group5->isReadOnly());
        typePartner(f, QStringLiteral("ANI O'NEIL"), QStringLiteral("320100000000042"), QDate(1990, 2, 3));
        // Messages gathered so far are dropped, so the comparison after the click sees those of
        // this save alone.
        answers.clear();
        click(f, "bt_save");  // 15 digits
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, No ID Belum Valid (16 karakter)...!"});
        // A refused save has to leave the entry open with its text, or the user would have to type
        // everything again.
        EXPECT_TRUE(f.editing());
        EXPECT_EQ(f.deskripsi_group5->text(), QStringLiteral("ANI O'NEIL"));

        // Just the identity number is corrected. The second save succeeds on the rest of the entry
        // as it was typed before the refusal.
        f.no_id_group5->setText(QStringLiteral("3201000000000042"));
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah tersimpan..."});
        EXPECT_FALSE(f.editing());
        // The list was read again after the save: one seeded marketing partner plus the new one.
        EXPECT_EQ(f.MyQMasterData.rowCount(), 2);
    });
    // Regency 0102, province 01, segment 001, the register date and the N for ketua were not
    // typed; they come from the entry's own defaults. The apostrophe in the name shows that the
    // text reaches the table unharmed.
    EXPECT_EQ(partner(QStringLiteral("MM.001.000042"), "CONCAT_WS('|', deskripsi_group5, jenis_mitra, kode_kantor, kota_kab_group5, "
                                                        "propinsi_group5, tgl_register, kode_segmentasi, ketua)"),
              QStringLiteral("ANI O'NEIL|MM|001|0102|01|2024-03-15|001|N"));

    // A loan names the partner: the name and identity stay, the rest changes.
    exec(QStringLiteral("UPDATE %1.kredit SET kode_group5='MM.001.000042' LIMIT 1").arg(DbName));
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreMitraMarketing", [&](Tfr_MasterDataMB& f) {
        // With two partners in the list the grid must stand on the right one first, since bt_edit
        // opens the current row.
        savtest::standOn(f.DbGrid1, f.MyQMasterData, "kode", QStringLiteral("MM.001.000042"));
        click(f, "bt_edit");
        EXPECT_TRUE(f.deskripsi_group5->isReadOnly());
        EXPECT_TRUE(f.no_id_group5->isReadOnly());
        EXPECT_FALSE(f.jenis_id_group5->isEnabled());
        // The address stays open to change although the name and identity are locked. The message
        // for an edit (terupdate) also differs from the one for an addition (tersimpan).
        f.alamat_group5->setText(QStringLiteral("JL. ANGGREK 9"));
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah terupdate..."});
    });
    EXPECT_EQ(partner(QStringLiteral("MM.001.000042"), "alamat_group5"), QStringLiteral("JL. ANGGREK 9"));
}

// Runs a table of entries against one growing set of partners. The fixture prepares the rows once
// for the whole table, so rows saved by earlier cases are still there for later ones.
TEST_F(MasterDataMB, IdentityLengthAndDuplicatesByKind)
{
    struct Case {
        const char* item;
        const char* name;
        const char* id;
        QDate born;
        const char* refusal;  // empty: saved
    };
    // Under fintech a three-character identity is accepted, while under marketing 15 digits are
    // refused and the same entry with 16 is saved. The last two cases each hit one duplicate
    // check: the first has a new identity but the stored birth date 1980-01-01, the second a new
    // birth date but the stored identity.
    const Case cases[] = {
        {"Mfr_KreMitraFintech", "PT DANA CEPAT", "123", QDate(2000, 1, 1), ""},
        {"Mfr_KreMitraMarketing", "JOKO", "320100000000001", QDate(2000, 1, 1), "Maaf, No ID Belum Valid (16 karakter)...!"},
        {"Mfr_KreMitraMarketing", "JOKO", "3201000000000001", QDate(2000, 1, 1), ""},
        // The same person under another kind: refused by name and birth date.
        {"Mfr_KreMitraMarketing", "BUDI BISNIS", "3201000000009999", QDate(1980, 1, 1),
         "Nama Mitra Bisnis dengan Tanggal Lahir tersebut sudah ada...!"},
        {"Mfr_KreMitraMarketing", "SARI PEMASAR", "3201000000000041", QDate(1999, 1, 1),
         "Nama Mitra Bisnis dengan No ID tersebut sudah ada...!"},
    };
    for (const Case& c : cases) {
        // Counted over all kinds, so a row written under the wrong kind would show too.
        const int before = value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_kode_group5").arg(DbName)).toInt();
        savtest::runFromMenu<Tfr_MasterDataMB>(answers, c.item, [&](Tfr_MasterDataMB& f) {
            click(f, "bt_tambah");
            typePartner(f, QString::fromLatin1(c.name), QString::fromLatin1(c.id), c.born);
            answers.clear();
            click(f, "bt_save");
            // An empty refusal begins with the terminating zero, so *c.refusal is false and the
            // message of a successful save is expected.
            const QString expected = *c.refusal ? QString::fromLatin1(c.refusal) : QStringLiteral("Data telah tersimpan...");
            EXPECT_EQ(answers.messageTexts(), QStringList{expected}) << c.name;
            if (f.editing()) {  // a refused entry stays open until cancelled
                // The answer is queued before the close, because the question about dropping the
                // entry comes up inside that call.
                answers.nextQuestion(true);
                f.bt_closeClick();
            }
        });
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_kode_group5").arg(DbName)).toInt(),
                  before + (*c.refusal ? 0 : 1))
            << c.name;
    }
    // The fixture seeds no fintech partner, so the saved one gets counter 1: MF.###.[999999] for
    // office 001 gives MF.001.000001.
    EXPECT_EQ(partner(QStringLiteral("MF.001.000001"), "no_id_group5"), QStringLiteral("123"));
}

// Two connections compete for one code. The first save must fail without losing the entry, and the
// second must move on to the next free number.
TEST_F(MasterDataMB, ACodeTakenWhileTheSaveWaitsIsRefusedAndTheEntryStays)
{
    // A separate connection is needed: a transaction does not wait for its own locks, so the same
    // connection could not show the conflict.
    zdb::SqlConnection& other = ztest::testDb().other();
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreMitraMarketing", [&](Tfr_MasterDataMB& f) {
        click(f, "bt_tambah");
        typePartner(f, QStringLiteral("RINA"), QStringLiteral("3201000000000050"), QDate(1991, 1, 1));
        // Another workstation is saving MM.001.000042 and has not committed:
        // this save proposes the same code, waits for its lock, and fails.
        ASSERT_TRUE(other.startTransaction());
        // The uncommitted row holds the lock on its key, and other sessions cannot see it yet. An
        // ASSERT that fails in this lambda leaves the lambda alone; the checks after the screen
        // still run.
        ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, jenis_mitra, kode_kantor) "
                                             "VALUES ('MM.001.000042', 'WATI', 'MM', '001')")
                                  .arg(DbName)));
        // The click and the commit below run in the same thread, so the lock cannot be released
        // while the save waits. One second keeps that wait short; with InnoDB's default of 50 the
        // test would stand still for most of a minute.
        ASSERT_TRUE(MainConnection()->run(QStringLiteral("SET SESSION innodb_lock_wait_timeout=1")));
        answers.clear();
        click(f, "bt_save");
        ASSERT_EQ(answers.messageTexts().size(), 1);
        // The start of the text is enough here, as what follows it is not part of this check.
        EXPECT_TRUE(answers.messageTexts().front().startsWith(QStringLiteral("Maaf, Data Gagal tersimpan...!")));
        EXPECT_TRUE(f.editing());
        EXPECT_EQ(f.deskripsi_group5->text(), QStringLiteral("RINA"));
        // From here the other row is visible to new reads, so 000042 counts as the highest code.
        // The commit has to come before the second click, or that save would meet the same lock.
        ASSERT_TRUE(other.commit());
        // Puts the wait back to InnoDB's default, because the setting belongs to the session and
        // outlives this screen.
        MainConnection()->run(QStringLiteral("SET SESSION innodb_lock_wait_timeout=50"));
        // The next press takes the next code.
        answers.clear();
        // The entry still dates from when 000042 was free. The save therefore has to work out the
        // code anew: highest 000042, next 000043.
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah tersimpan..."});
    });
    // Both rows exist under their own codes, so the second save neither overwrote the other
    // workstation's partner nor stored a code twice.
    EXPECT_EQ(partner(QStringLiteral("MM.001.000042"), "deskripsi_group5"), QStringLiteral("WATI"));
    EXPECT_EQ(partner(QStringLiteral("MM.001.000043"), "deskripsi_group5"), QStringLiteral("RINA"));
}

// Replaces one marketing code by another, first with the authoriser refusing and then approving,
// and checks that the active flag and the log line change together or not at all.
TEST_F(MasterDataMB, RetiringACodeNeedsApprovalAndLogsWithTheChange)
{
    // The switch button is shown to this user group. The group is set before the screen opens and
    // put back at the end of the test.
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='tel1'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra) "
                        "VALUES ('MM.001.000050', 'SARI BARU', 1, '001', 'MM')")
             .arg(DbName));
    // Queries afresh on each call. Results are compared with an earlier count, so log lines that
    // were there before do not matter.
    auto logs = [&] {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_MasterDataMB'").arg(DbSecurity)).toInt();
    };
    // Refusal comes first because it must leave the old code active for the second pass; after an
    // approval the code is already retired and the refused pass would find flag 0.
    for (const bool approved : {false, true}) {
        const int before = logs();
        savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreMitraMarketing", [&](Tfr_MasterDataMB& f) {
            EXPECT_TRUE(f.bt_switch->isVisible());
            f.bt_searchClick();  // active partners only
            savtest::standOn(f.DbGrid1, f.MyQMasterData, "kode", QStringLiteral("MM.001.000041"));
            // The three answers are queued before the click, since the code prompt, the
            // confirmation and the authoriser's dialog all open inside it.
            answers.nextText(QStringLiteral("MM.001.000050"));
            answers.nextQuestion(true);
            answers.nextModal([approved](QDialog& d) {
                auto& r = static_cast<Tfr_OtorisasiBatalTransaksi&>(d);
                // The request travels in BatalModul and BatalPesan, outside the dialog object, so
                // it is read here while the dialog is being answered.
                EXPECT_EQ(BatalModul, QStringLiteral("RUBAH_DATA_MITRA"));
                EXPECT_TRUE(BatalPesan.contains(QStringLiteral("Kode Mitra New=MM.001.000050")));
                r.alasan->setPlainText(QStringLiteral("pindah o'ffice"));
                // Tag and return value carry the same verdict: 2 approves, 3 refuses.
                r.setTag(approved ? 2 : 3);
                return approved ? 2 : 3;
            });
            click(f, "bt_switch");
            // The list shows active partners, so an approved switch takes the retired code off it:
            // two rows become one.
            EXPECT_EQ(f.MyQMasterData.rowCount(), approved ? 1 : 2);
        });
        EXPECT_EQ(partner(QStringLiteral("MM.001.000041"), "flg_aktif"), approved ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(logs(), before + (approved ? 1 : 0));
    }
    // The replacement keeps its own flag; retiring touches just the old code.
    EXPECT_EQ(partner(QStringLiteral("MM.001.000050"), "flg_aktif"), QStringLiteral("1"));
    // The log keeps the reason with a backslash before the apostrophe as part of the stored text:
    // pindah o\'ffice.
    EXPECT_TRUE(value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_MasterDataMB' ORDER BY id DESC LIMIT 1")
                          .arg(DbSecurity))
                    .endsWith(QStringLiteral("Alasan='pindah o\\'ffice'")));

    // A typed replacement that is no partner of the kind.
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreMitraMarketing", [&](Tfr_MasterDataMB& f) {
        // The typed text begins with a real code of the business kind and goes on with quotes. It
        // must be compared as one value, which matches no marketing partner; spliced into the
        // statement as it stands, its OR would match every row.
        answers.clear();
        answers.nextText(QStringLiteral("001.000007' OR '1'='1"));
        click(f, "bt_switch");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Kode Mitra MM yang anda masukkan salah...!"});
    });
    // The user row is shared with other tests, which expect the switch button to be hidden.
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
}

// Checks that the kind of the open register is handed on, first to the report dialog and then to
// the picker used by the loan entry.
TEST_F(MasterDataMB, PrintAndPickerUseTheRegistersKind)
{
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreMitraMarketing", [&](Tfr_MasterDataMB& f) {
        QString kind;
        // The kind is copied out while the dialog exists and checked afterwards. If the dialog did
        // not open, the copy would stay empty and the check would fail.
        answers.nextModal([&](QDialog& d) {
            kind = static_cast<Tfr_LapDaftarMitra&>(d).JenisMitra;
            return 0;
        });
        click(f, "bt_print");
        EXPECT_EQ(kind, QStringLiteral("MM"));
    });

    // The loan entry's picker: group 4 "13" opens the marketing partners,
    // searched by the loan's current partner.
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_MasterDataMB&>(d);
        // isHidden() tells whether the button itself was hidden, whether or not the dialog is on
        // screen; isVisible() would also depend on its parents.
        EXPECT_FALSE(f.bt_pilih->isHidden());
        EXPECT_TRUE(f.bt_tambah->isHidden());
        EXPECT_EQ(f.kind(), QStringLiteral("MM"));
        EXPECT_EQ(f.MyQMasterData.rowCount(), 1);
        f.bt_pilihClick();
        // Hands back the result that bt_pilihClick set, so the picker sees the outcome of the
        // button and not one made up by the test.
        return d.result();
    });
    const auto picked = PickPartner(nullptr, QStringLiteral("13"), QStringLiteral("MM.001.000041"));
    // Stops here when nothing was picked, because the lines below read through the optional.
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->kode, QStringLiteral("MM.001.000041"));
    EXPECT_EQ(picked->nama, QStringLiteral("SARI PEMASAR"));
}

// The register as staff meet it: the title, the Tab chain and the labels of
// the list and of the open entry; every column an addition and an edit
// write; the questions before an entry with changes is dropped; the edit of
// an empty list refused; the code switch shown to IT staff only.
TEST_F(MasterDataMB, TheRegisterShowsItsFieldsAndWritesEveryColumn)
{
    // One expression serves the row after the addition and after the edit, so the two can be
    // compared field by field. CONCAT_WS skips NULL together with its separator, so a || in the
    // expected text means an empty string, while a NULL would shift all that follows.
    const char* columns =
        "CONCAT_WS('|', kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_id_group5, no_id_group5, alamat_group5, "
        "rt_group5, rw_group5, desa_group5, kecamatan_group5, kota_kab_group5, propinsi_group5, telpon_group5, hp_group5, "
        "fax_group5, kodepos_group5, jenis_kelamin, tempatlahir, tgllahir, masa_berlaku_ktp, flag_masa_berlaku, kode_agama, "
        "tgl_register, kode_group2, jenis_mitra, kode_komunitas, ketua, kode_segmentasi, posisi_pekerjaan, nama_perusahaan, "
        "no_rekening, kode_bank, nama_rekening, npwp, kode_so)";
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreKodeGroup5", [&](Tfr_MasterDataMB& f) {
        // The shape is the title, then the widgets as name, text and on or off, then the labels,
        // so a changed order, caption or enabled state fails the comparison. Date fields add a
        // line for Qt's inner editor, and 01/01/2000 is the date a Qt date field holds until
        // something sets it.
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Data Master Kre Kode Group 5", "txt_search||on", "bt_search|Search|on",
                               "chk_filter_aktif|Flag Aktif|on", "DbGrid1||on", "kode_group5||on", "deskripsi_group5||on",
                               "flg_aktif|Aktif|on", "kode_kantor||on", "jenis_id_group5||on", "no_id_group5||on",
                               "alamat_group5||on", "rt_group5||on", "rw_group5||on", "desa_group5||on",
                               "kecamatan_group5||on", "kota_kab_group5||on", "propinsi_group5||on", "telpon_group5||on",
                               "hp_group5||on", "fax_group5||on", "kodepos_group5||on", "jenis_kelamin||on",
                               "tempatlahir||on", "tgllahir||on", "qt_spinbox_lineedit|01/01/2000|on",
                               "masa_berlaku_ktp||on", "qt_spinbox_lineedit|01/01/2000|on",
                               "flag_masa_berlaku|Berlaku Seumur Hidup|on", "kode_agama||on", "tgl_register||on",
                               "qt_spinbox_lineedit|01/01/2000|on", "kode_group2||on", "bt_group2|...|on",
                               "kode_komunitas||on", "bt_group_komunitas|...|on", "ketua|Ketua Komunitas|on",
                               "kode_segmentasi||on", "posisi_pekerjaan||on", "nama_perusahaan||on", "no_rekening||on",
                               "kode_bank||on", "nama_rekening||on", "npwp||on", "kode_so||on", "bt_kre_kode_so|...|on",
                               "bt_save|Save|on", "bt_close|Cancel|on", "bt_pilih|Pilih|on", "bt_tambah|Tambah|on",
                               "bt_edit|Edit|on", "bt_switch|Switch Kode Mitra|on", "bt_print|Laporan Daftar Register|on",
                               "bt_keluar|&Close|on", "label|View Only", "label|Search", "label|Kode",
                               "label|Nama Kre Kode Group 5", "label|Kantor", "label|Jenis ID", "label|No ID",
                               "label|Alamat", "label|RT", "label|RW", "label|Kelurahan", "label|Kecamatan",
                               "label|Kota/Kab", "label|Propinsi", "label|Telpon", "label|HP", "label|Fax", "label|Kode Pos",
                               "label|Jenis Kelamin", "label|Tempat Lahir", "label|Tanggal Lahir", "label|Masa Berlaku ID",
                               "label|Agama", "label|Tanggal Register", "label|Account Officer Upline",
                               "label|Nama Komunitas", "label|Segmentasi", "label|Posisi Pekerjaan", "label|Nama Perusahaan",
                               "label|No Rekening", "label|Kode Bank", "label|Nama Rekening", "label|NPWP",
                               "label|Sales Officer Upline"}));
        // The shape lists bt_switch as on even though it is not shown, so visibility needs this
        // check of its own.
        EXPECT_FALSE(f.bt_switch->isVisible());
        click(f, "bt_tambah");
        // Against the idle screen, the list, search, add, edit and close buttons are now off, so
        // the current row cannot change under an open entry. Office and register date are off as
        // well, the code is proposed as 001.000008, and the dates have moved to 15/03/2024.
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Data Master Kre Kode Group 5", "txt_search||on", "bt_search|Search|off",
                               "chk_filter_aktif|Flag Aktif|on", "DbGrid1||off", "kode_group5|001.000008|on",
                               "deskripsi_group5||on", "flg_aktif|Aktif|on", "kode_kantor||off", "jenis_id_group5||on",
                               "no_id_group5||on", "alamat_group5||on", "rt_group5||on", "rw_group5||on", "desa_group5||on",
                               "kecamatan_group5||on", "kota_kab_group5||on", "propinsi_group5||on", "telpon_group5||on",
                               "hp_group5||on", "fax_group5||on", "kodepos_group5||on", "jenis_kelamin||on",
                               "tempatlahir||on", "tgllahir||on", "qt_spinbox_lineedit|15/03/2024|on",
                               "masa_berlaku_ktp||on", "qt_spinbox_lineedit|15/03/2024|on",
                               "flag_masa_berlaku|Berlaku Seumur Hidup|on", "kode_agama||on", "tgl_register||off",
                               "qt_spinbox_lineedit|15/03/2024|off", "kode_group2||on", "bt_group2|...|on",
                               "kode_komunitas||on", "bt_group_komunitas|...|on", "ketua|Ketua Komunitas|on",
                               "kode_segmentasi||on", "posisi_pekerjaan||on", "nama_perusahaan||on", "no_rekening||on",
                               "kode_bank||on", "nama_rekening||on", "npwp||on", "kode_so||on", "bt_kre_kode_so|...|on",
                               "bt_save|Save|on", "bt_close|Cancel|on", "bt_pilih|Pilih|on", "bt_tambah|Tambah|off",
                               "bt_edit|Edit|off", "bt_switch|Switch Kode Mitra|on", "bt_print|Laporan Daftar Register|on",
                               "bt_keluar|&Close|off", "label|View Only", "label|Search", "label|Kode",
                               "label|Nama Kre Kode Group 5", "label|Kantor", "label|Jenis ID", "label|No ID",
                               "label|Alamat", "label|RT", "label|RW", "label|Kelurahan", "label|Kecamatan",
                               "label|Kota/Kab", "label|Propinsi", "label|Telpon", "label|HP", "label|Fax", "label|Kode Pos",
                               "label|Jenis Kelamin", "label|Tempat Lahir", "label|Tanggal Lahir", "label|Masa Berlaku ID",
                               "label|Agama", "label|Tanggal Register", "label|Account Officer Upline",
                               "label|Nama Komunitas", "label|Segmentasi", "label|Posisi Pekerjaan", "label|Nama Perusahaan",
                               "label|No Rekening", "label|Kode Bank", "label|Nama Rekening", "label|NPWP",
                               "label|Sales Officer Upline"}));
        typePartner(f, QStringLiteral("RINA O'HARA"), QStringLiteral("3201000000000077"), QDate(1991, 7, 8));
        // Spelling out std::pair for the first element fixes the type, and the bare braces after
        // it follow. The names are the widgets' object names; findChild gives null for a name that
        // is no QLineEdit, so a renamed field breaks the loop.
        for (const auto& [name, text] : {std::pair{"rt_group5", "3"}, {"rw_group5", "12"}, {"desa_group5", "CIBINONG"},
                                         {"kecamatan_group5", "CIBINONG"}, {"hp_group5", "0812"}, {"fax_group5", "0251999"},
                                         {"kodepos_group5", "16911"}, {"posisi_pekerjaan", "MANAJER"},
                                         {"nama_perusahaan", "PT MAJU"}, {"no_rekening", "1234567"}, {"kode_bank", "002"},
                                         {"nama_rekening", "RINA"}, {"npwp", "998877"}})
            f.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
        // The second choice is stored as P, and the lifelong validity below as 1.
        f.jenis_kelamin->setCurrentIndex(1);
        f.flag_masa_berlaku->setChecked(true);
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah tersimpan..."});
    });
    const QString added = partner(QStringLiteral("001.000008"), columns);
    // Fields left alone show their defaults: KTP, 0102, 01, ISLAM, N and 001. The bar at the very
    // end means that kode_so was stored empty and not NULL.
    EXPECT_EQ(added, QStringLiteral("001.000008|RINA O'HARA|1|001|KTP|3201000000000077|JL. MAWAR 3|3|12|CIBINONG|CIBINONG|0102|01|0251123|0812|0251999|16911|P|BOGOR|1991-07-08|2024-03-15|1|ISLAM|2024-03-15||MB||N|001|MANAJER|PT MAJU|1234567|002|RINA|998877|"));

    // The screen is opened again, so the edit is filled from the stored row and not from what the
    // addition left in the widgets.
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreKodeGroup5", [&](Tfr_MasterDataMB& f) {
        savtest::standOn(f.DbGrid1, f.MyQMasterData, "kode", QStringLiteral("001.000008"));
        click(f, "bt_edit");
        // Same locks as during an addition, now with the stored texts. Some fields, such as
        // kota_kab_group5, show no text here although 0102 is stored; the row compared after the
        // edit is what proves that they were kept.
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Data Master Kre Kode Group 5", "txt_search||on", "bt_search|Search|off",
                               "chk_filter_aktif|Flag Aktif|on", "DbGrid1||off", "kode_group5|001.000008|on",
                               "deskripsi_group5|RINA O'HARA|on", "flg_aktif|Aktif|on", "kode_kantor||off",
                               "jenis_id_group5||on", "no_id_group5|3201000000000077|on", "alamat_group5|JL. MAWAR 3|on",
                               "rt_group5|3|on", "rw_group5|12|on", "desa_group5|CIBINONG|on",
                               "kecamatan_group5|CIBINONG|on", "kota_kab_group5||on", "propinsi_group5||on",
                               "telpon_group5|0251123|on", "hp_group5|0812|on", "fax_group5|0251999|on",
                               "kodepos_group5|16911|on", "jenis_kelamin||on", "tempatlahir|BOGOR|on", "tgllahir||on",
                               "qt_spinbox_lineedit|08/07/1991|on", "masa_berlaku_ktp||on",
                               "qt_spinbox_lineedit|15/03/2024|on", "flag_masa_berlaku|Berlaku Seumur Hidup|on",
                               "kode_agama||on", "tgl_register||off", "qt_spinbox_lineedit|15/03/2024|off",
                               "kode_group2||on", "bt_group2|...|on", "kode_komunitas||on", "bt_group_komunitas|...|on",
                               "ketua|Ketua Komunitas|on", "kode_segmentasi||on", "posisi_pekerjaan|MANAJER|on",
                               "nama_perusahaan|PT MAJU|on", "no_rekening|1234567|on", "kode_bank|002|on",
                               "nama_rekening|RINA|on", "npwp|998877|on", "kode_so||on", "bt_kre_kode_so|...|on",
                               "bt_save|Save|on", "bt_close|Cancel|on", "bt_pilih|Pilih|on", "bt_tambah|Tambah|off",
                               "bt_edit|Edit|off", "bt_switch|Switch Kode Mitra|on", "bt_print|Laporan Daftar Register|on",
                               "bt_keluar|&Close|off", "label|View Only", "label|Search", "label|Kode",
                               "label|Nama Kre Kode Group 5", "label|Kantor", "label|Jenis ID", "label|No ID",
                               "label|Alamat", "label|RT", "label|RW", "label|Kelurahan", "label|Kecamatan",
                               "label|Kota/Kab", "label|Propinsi", "label|Telpon", "label|HP", "label|Fax", "label|Kode Pos",
                               "label|Jenis Kelamin", "label|Tempat Lahir", "label|Tanggal Lahir", "label|Masa Berlaku ID",
                               "label|Agama", "label|Tanggal Register", "label|Account Officer Upline",
                               "label|Nama Komunitas", "label|Segmentasi", "label|Posisi Pekerjaan", "label|Nama Perusahaan",
                               "label|No Rekening", "label|Kode Bank", "label|Nama Rekening", "label|NPWP",
                               "label|Sales Officer Upline"}));
        f.alamat_group5->setText(QStringLiteral("JL. KENANGA 5"));
        f.jenis_id_group5->setCurrentIndex(1);
        // click() acts as the user does and emits clicked(), which setChecked() does not.
        f.flg_aktif->click();  // a change by hand
        answers.clear();
        // Declining must keep the entry open with its changes, which the save below then writes.
        answers.nextQuestion(false);  // "Batalkan pengisian atau perubahan data ?"
        click(f, "bt_close");
        EXPECT_TRUE(f.editing());
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data telah terupdate..."});
    });
    // Three values differ from the added row: flag 1 to 0, KTP to SIM, and the street. The rest is
    // the same, so an edit does not blank columns the user left alone.
    EXPECT_EQ(partner(QStringLiteral("001.000008"), columns), QStringLiteral("001.000008|RINA O'HARA|0|001|SIM|3201000000000077|JL. KENANGA 5|3|12|CIBINONG|CIBINONG|0102|01|0251123|0812|0251999|16911|P|BOGOR|1991-07-08|2024-03-15|1|ISLAM|2024-03-15||MB||N|001|MANAJER|PT MAJU|1234567|002|RINA|998877|"));

    // The marketing partner stays in the table, so the list is empty because of its kind and not
    // because there are no partners at all.
    exec(QStringLiteral("DELETE FROM %1.kre_kode_group5 WHERE jenis_mitra='MB'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='tel1'").arg(DbName));
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreKodeGroup5", [&](Tfr_MasterDataMB& f) {
        EXPECT_TRUE(f.bt_switch->isVisible());
        answers.clear();
        click(f, "bt_edit");
        // No code is queued for the prompt: on an empty list the switch has to be refused before
        // it asks for one.
        click(f, "bt_switch");
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, Tdak ada data...!", "Maaf, Tdak ada data...!"}));
    });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
}

// The register's refusals (a register date, the identity, a name twice in
// adding and in editing; a fintech partner's short identity accepted), its
// two questions and the switch (its refusals, the authoriser's request and
// the log line), with every row each step wrote, as it always wrote them.
TEST_F(MasterDataMB, TheRegisterRefusesAsksAndSwitchesWritingWhatItAlwaysWrote)
{
    // The numbering template the register writes when the bank has none,
    // as on a bank that never set it, whichever test ran before.
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id = 'KRE_TEMPLATE_MITRA_BISNIS_ID'").arg(DbName));
    // The caption the screen writes the first time it opens on a bank, as
    // it stood when recorded, whichever test opened the screen before.
    savtest::setParam(QStringLiteral("NAMA_KRE_KODE_GROUP5"), QStringLiteral("Kre Kode Group 5"));
    // The list and the snapshot serve the whole test, so phases are recorded in the order they
    // run. Adding, moving or dropping a step changes the recording.
    QStringList lines;
    ztest::RowSnapshot snap;
    const auto phase = [&](const char* name) { ztest::recordPhase(lines, name, answers, snap); };
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreKodeGroup5", [&](Tfr_MasterDataMB& f) {
        click(f, "bt_tambah");
        typePartner(f, QStringLiteral("RINA O'HARA"), QStringLiteral("3201000000000077"), QDate(1991, 7, 8));
        // Kept so that the entry can go on after the refusal; the field is switched off during an
        // entry, and the test sets it from code.
        const QDate reg = f.tgl_register->date();
        // The register treats this date as no date at all and answers that the register date has
        // not been set.
        f.tgl_register->setDate(QDate(1899, 12, 30));
        answers.clear();
        click(f, "bt_save");
        phase("no register date");
        f.tgl_register->setDate(reg);
        f.no_id_group5->setText(QStringLiteral("320100000000007"));
        click(f, "bt_save");
        phase("short id");
        // Name and identity are those of the seeded business partner, but the birth date is still
        // 1991, so just the identity check can refuse.
        f.deskripsi_group5->setText(QStringLiteral("BUDI BISNIS"));
        f.no_id_group5->setText(QStringLiteral("3201000000000007"));
        click(f, "bt_save");
        phase("same name and id");
        // Now the identity is new and the birth date is the stored one, which leaves the other
        // duplicate check to refuse.
        f.no_id_group5->setText(QStringLiteral("3201000000000099"));
        f.tgllahir->setDate(QDate(1980, 1, 1));
        click(f, "bt_save");
        phase("same name and birth");
        // The same entry, refused four times, is saved once its own values are back. It becomes
        // 001.000008, the code the later steps stand on.
        f.deskripsi_group5->setText(QStringLiteral("RINA O'HARA"));
        f.no_id_group5->setText(QStringLiteral("3201000000000077"));
        f.tgllahir->setDate(QDate(1991, 7, 8));
        click(f, "bt_save");
        phase("saved");
    });
    // The identity here is short and contains letters; the 16-character rule does not hold for
    // this kind.
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreMitraFintech", [&](Tfr_MasterDataMB& f) {
        click(f, "bt_tambah");
        typePartner(f, QStringLiteral("PT DANA CEPAT"), QStringLiteral("AHU-123"), QDate(2001, 1, 1));
        answers.clear();
        click(f, "bt_save");
        phase("fintech, short identity");
    });
    // A twin with the same name, identity and birth date is put in directly, because the screen
    // would refuse to add it.
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra, "
                        "no_id_group5, tgllahir, tgl_register) VALUES "
                        "('001.000099', 'RINA O''HARA', 1, '001', 'MB', '3201000000000077', '1991-07-08', '2024-01-02')")
             .arg(DbName));
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreKodeGroup5", [&](Tfr_MasterDataMB& f) {
        savtest::standOn(f.DbGrid1, f.MyQMasterData, "kode", QStringLiteral("001.000008"));
        click(f, "bt_edit");
        answers.clear();
        // While editing, a single match is the partner itself and is fine; with the twin there are
        // two, and the save is refused as more than one.
        click(f, "bt_save");
        phase("edit, two with the id");
        // Changing the twin's identity to one ending in 78 gets the open entry past the identity
        // check, so the same save now stops at the birth date, where two still match.
        exec(QStringLiteral("UPDATE %1.kre_kode_group5 SET no_id_group5='3201000000000078' WHERE kode_group5='001.000099'").arg(DbName));
        click(f, "bt_save");
        phase("edit, two with the birth");
        // With the twin gone the partner matches nobody but itself, and the edit can be saved
        // below.
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group5 WHERE kode_group5='001.000099'").arg(DbName));
        f.flg_aktif->click();
        answers.nextQuestion(false);
        // reject() is what Qt calls for Escape or closing the window. This path asks its own
        // question, worded differently from the one behind bt_close.
        f.reject();
        phase("leave declined");
        click(f, "bt_save");
        phase("edited");
        // Relies on the grid still standing on the partner just saved. The flag is toggled again,
        // but this time the change is given up, so the phase should record no write.
        click(f, "bt_edit");
        f.flg_aktif->click();
        answers.nextQuestion(true);
        click(f, "bt_close");
        phase("dropped");
    });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='tel1'").arg(DbName));
    // Three candidates for the switch: one of the right kind with a blank name, an ordinary one,
    // and one of another kind.
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra) VALUES "
                        "('001.000050', '', 1, '001', 'MB'), ('001.000051', 'SARI BARU', 1, '001', 'MB'), "
                        "('001.000052', 'LAIN JENIS', 1, '001', 'MM')")
             .arg(DbName));
    savtest::runFromMenu<Tfr_MasterDataMB>(answers, "Mfr_KreKodeGroup5", [&](Tfr_MasterDataMB& f) {
        savtest::standOn(f.DbGrid1, f.MyQMasterData, "kode", QStringLiteral("001.000008"));
        answers.clear();
        // In turn: the code to be retired itself, a code of another kind, text with quotes that is
        // no code, and blanks. No confirmation is queued, since these are meant to end before it.
        for (const char* typed : {"001.000008", "001.000052", "ZZZ' OR '1'='1", "   "}) {
            answers.nextText(QString::fromLatin1(typed));
            click(f, "bt_switch");
        }
        // A blank name does not stop the switch. The question shows it as (001.000050-), with
        // nothing after the dash, and is declined here.
        answers.nextText(QStringLiteral("001.000050"));
        answers.nextQuestion(false);
        click(f, "bt_switch");
        answers.nextText(QStringLiteral("001.000051"));
        answers.nextQuestion(true);
        answers.nextModal([&lines](QDialog& d) {
            auto& r = static_cast<Tfr_OtorisasiBatalTransaksi&>(d);
            // Written from inside the click, so these lines stand in the recording before those of
            // the phase that ends this screen.
            lines << r.windowTitle() << r.Label2->text() << BatalModul << BatalTob << BatalSubject << BatalPesan;
            return 3;
        });
        click(f, "bt_switch");
        // The same code is tried again: the refused request must have left both partners as they
        // were, or this attempt could not go through.
        answers.nextText(QStringLiteral("001.000051"));
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& d) {
            auto& r = static_cast<Tfr_OtorisasiBatalTransaksi&>(d);
            // The %1 has to reach the log unchanged. A text built with one arg() call after
            // another could take it for a placeholder and fill it with a later value.
            r.alasan->setPlainText(QStringLiteral("pindah o'ffice %1"));
            r.setTag(2);
            return 2;
        });
        click(f, "bt_switch");
        phase("switches");
    });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
    // Takes the log whole and in the order of its ids, so a line too many shows up as well as one
    // that is missing.
    lines << rows(QStringLiteral("SELECT CONCAT_WS('|', kd_menu, ket) FROM %1.user_log ORDER BY id").arg(DbSecurity));
    // The words the register takes from the shared register pieces, each by
    // its text; a replacing code with a blank name is asked about here, not
    // refused.
    for (const QString& shown :
         {QStringLiteral("message 2|Maaf, Tanggal Register belum diset...!"),
          QStringLiteral("message 2|Nama Mitra Bisnis dengan No ID tersebut lebih dari 1, harap hubungi IT...!"),
          QStringLiteral("message 2|Nama Mitra Bisnis dengan Tanggal Lahir tersebut lebih dari 1, harap hubungi IT...!"),
          QStringLiteral("message 3|Keluar dan batalkan perubahan data ?"),
          QStringLiteral("message 3|Yakin ingin merubah Kode Mitra pada Master Data Mitra dengan (001.000050-) dan sekaligus "
                         "menonaktifkan (001.000008-RINA O'HARA) ?"),
          QStringLiteral("fr_MasterDataMB|Perubahan Kode Master Data Mitra : Kode Mitra Lama=001.000008, Nama Mitra "
                         "Lama=RINA O'HARA, Kode Mitra New=001.000051, Nama Mitra New=SARI BARU, Jenis Mitra=MB, "
                         "Alasan='pindah o\\'ffice %1'")})
        EXPECT_TRUE(lines.contains(shown)) << shown.toStdString();
    // The loop above looks for whole lines, so each of those texts must match from start to end.
    // The full list is then compared with the recorded one, with clock times masked because they
    // differ from run to run.
    ztest::expectRecorded(QStringLiteral("loan/recorded/PartnerRegister.txt"), ztest::clockMasked(lines));
}

}  // namespace mitra
