// Goal: the watch lists keep their invariants whoever writes them: an
// owner's aliases are its own even when an individual and an organisation
// share an id, a set is replaced whole, an import replaces a kind only when
// the whole file is good and the whole transaction commits, and customer
// screening finds listed individuals of both lists and nothing else.
// Method: the writers of regulatory/WatchLists run against the test schema;
// rows are read back; a trigger makes the server refuse one row of an
// import half-way through.
#include "core/CustomerScreening.h"
#include "core/DataModule.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "regulatory/WatchLists.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

using regtest::exec;
using regtest::value;
using regtest::rows;

namespace rules = regulatory::rules;
using rules::KindDttotEntitas;
using rules::KindDttotIndividu;
using rules::KindProliferasiEntitas;
using rules::KindProliferasiIndividu;


// Builds a minimal listed party for the tests. The reference is "REF-" plus the first eight
// characters of the name, so "LASKAR LAMA" gives "REF-LASKAR L" and an empty name gives just
// "REF-". Every other field keeps its default, so a test that needs one, such as the nationality,
// sets it on the returned value.
rules::ListedParty party(const char* nama, std::initializer_list<const char*> aliases = {},
                         std::initializer_list<const char*> addresses = {})
{
    rules::ListedParty p;
    p.referensi = QStringLiteral("REF-") + QString::fromLatin1(nama).left(8);
    p.nama = QString::fromLatin1(nama);
    // The two empty members of each entry mark it as new: nobody has stored it yet, so it carries
    // no earlier user or time.
    for (const char* a : aliases)
        p.aliases.push_back({QString::fromLatin1(a), {}, {}});
    for (const char* a : addresses)
        p.addresses.push_back({QString::fromLatin1(a), {}, {}});
    return p;
}

// Gives each test empty lists, all four screening checks switched on and user "1" logged in. The
// tests count whole tables and search by name alone, which only works because no rows survive from
// the test before.
class WatchLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb();
        for (const char* t : {"dttot_individu", "dttot_entitas", "dttot_alias", "dttot_alamat", "dttot_judi_online", "dttot_aml_newsletter",
                              "daftar_negatiflist", "daftar_blacklist"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        // Dropped here as well as in TearDown, so a trigger left by a run that broke off cannot
        // refuse rows in this one.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_dttot"));
        for (const char* k : {"CEK_DTTOT", "CEK_NEGATIF_LIST", "CEK_BLACK_LIST", "CEK_JUDI_ONLINE"})
            sectest::setParam(QString::fromLatin1(k), QStringLiteral("YA"));
        LoginUserId = QStringLiteral("1");
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the import test before its own DROP is reached, so the trigger
        // has to go here too.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS $DB.trg_tolak_dttot"));
        sectest::restoreSession();
    }
    ztest::ScriptedAnswers answers;
};

TEST_F(WatchLists, AnIndividualAndAnOrganisationWithOneIdEachSeeOnlyTheirOwnAliases)
{
    // Both owners are written with plain SQL because the test needs the same id, 41, in two
    // tables, which the writers do not let a caller choose.
    exec(QStringLiteral("INSERT INTO $DB.dttot_individu (id, referensi, jenis, nama) VALUES (41, 'I-41', 'DTTOT INDIVIDU', 'AHMAD ZAKI')"));
    exec(
        QStringLiteral("INSERT INTO $DB.dttot_entitas (id, referensi, jenis, nama) VALUES (41, 'E-41', 'DTTOT ENTITAS', "
                       "'FRONT PEMBEBASAN')"));
    ASSERT_TRUE(
        regulatory::SaveAliasSet(KindDttotIndividu, 41, {{QStringLiteral("ABU ZAKI"), {}, {}}, {QStringLiteral("ZAKI A"), {}, {}}}));
    ASSERT_TRUE(regulatory::SaveAliasSet(KindDttotEntitas, 41, {{QStringLiteral("FRONT P"), {}, {}}}));
    // The names come back as one comma-joined string in the order they were saved.
    EXPECT_EQ(ListedAliases(KindDttotIndividu, QStringLiteral("41")), QStringLiteral("ABU ZAKI,ZAKI A"));
    EXPECT_EQ(ListedAliases(KindDttotEntitas, QStringLiteral("41")), QStringLiteral("FRONT P"));
    // Replacing the organisation's set leaves the individual's alone.
    ASSERT_TRUE(regulatory::SaveAliasSet(KindDttotEntitas, 41, {}));
    // An empty set is a valid replacement: it removes every alias of that owner and leaves an
    // empty string, not an error.
    EXPECT_EQ(ListedAliases(KindDttotEntitas, QStringLiteral("41")), QString());
    EXPECT_EQ(ListedAliases(KindDttotIndividu, QStringLiteral("41")), QStringLiteral("ABU ZAKI,ZAKI A"));
}

TEST_F(WatchLists, ASetIsReplacedWholeAndStoredEntriesKeepWhoAddedThem)
{
    const std::optional<qint64> id = regulatory::InsertParty(KindDttotEntitas, party("YAYASAN AMAL", {"YA", "YAMAL"}, {"JL. SATU"}));
    ASSERT_TRUE(id);
    // Gives "YA" a stamp that this run could not produce itself. It must happen before the set is
    // read back, so that the loaded entry carries user 77 and the 2020 date into the save.
    exec(QStringLiteral("UPDATE $DB.dttot_alias SET user_id = 77, create_date = '2020-01-02 03:04:05' WHERE nama_alias = 'YA'"));
    std::vector<rules::SetEntry> kept = regulatory::StoredAliases(KindDttotEntitas, *id);
    // Guards the erase below, which counts on exactly two entries with "YAMAL" second.
    ASSERT_EQ(kept.size(), 2u);
    kept.erase(kept.begin() + 1);                              // "YAMAL" removed
    kept.push_back({QStringLiteral("AMAL BERSAMA"), {}, {}});  // one added
    LoginUserId = QStringLiteral("88");                        // another user keeps the list now
    ASSERT_TRUE(regulatory::SaveAliasSet(KindDttotEntitas, *id, kept));
    // "YA" must still show 77 and 2020-01-02 although user 88 saved the set, while the new entry
    // gets user 88 and today. Today is asked of the server, so a different clock or time zone on
    // the client does not matter. CONCAT_WS skips NULL, so a lost user or date would shorten the
    // line and fail the comparison.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', nama_alias, jenis, user_id, DATE(create_date)) FROM $DB.dttot_alias "
                                  "WHERE master_id = %1 ORDER BY id")
                       .arg(*id)),
              (QStringList{QStringLiteral("YA DTTOT ENTITAS 77 2020-01-02"),
                           QStringLiteral("AMAL BERSAMA DTTOT ENTITAS ") + LoginUserId + u' '
                               + value(QStringLiteral("SELECT CURDATE()"))}));
    // Takes no kind, unlike the alias writer: an address row is tied to its owner by master_id
    // alone.
    ASSERT_TRUE(regulatory::SaveAddressSet(*id, {{QStringLiteral("JL. DUA"), {}, {}}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT alamat FROM $DB.dttot_alamat WHERE master_id = %1").arg(*id)),
              QStringList{QStringLiteral("JL. DUA")});
}

TEST_F(WatchLists, ANewOwnerOnAFreedIdStartsWithOnlyItsOwnSets)
{
    // What an earlier, deleted organisation of the next id left behind.
    const QString next = value(QStringLiteral("SELECT GREATEST(IFNULL((SELECT last_id FROM $DB.sys_auto_id WHERE schema_name = '%1' "
                                              "AND table_name = 'dttot_entitas'), 0), IFNULL((SELECT MAX(`AUTO_INCREMENT`) - 1 FROM "
                                              "information_schema.`TABLES` WHERE TABLE_SCHEMA = '%1' AND TABLE_NAME = 'dttot_entitas'), "
                                              "0)) + 1")
                                   .arg(DbName));
    // The number in next is one above the larger of the last id in sys_auto_id and the table's
    // AUTO_INCREMENT less 1. With 57 and 55 that is GREATEST(57, 54) + 1 = 58. The leftovers
    // planted under it are one alias of each kind and one address.
    exec(QStringLiteral("INSERT INTO $DB.dttot_alias (master_id, jenis, nama_alias) VALUES (%1, 'DTTOT ENTITAS', 'SISA LAMA'), "
                        "(%1, 'DTTOT INDIVIDU', 'ORANG LAIN')")
             .arg(next));
    exec(QStringLiteral("INSERT INTO $DB.dttot_alamat (master_id, alamat) VALUES (%1, 'ALAMAT LAMA')").arg(next));
    const std::optional<qint64> id = regulatory::InsertParty(KindDttotEntitas, party("JAMAAH BARU", {"JB"}, {"JL. BARU"}));
    ASSERT_TRUE(id);
    // Proves the prediction. Had the new owner received another id, the leftovers would belong to
    // a different number and the checks on next would say nothing about clearing them.
    EXPECT_EQ(QString::number(*id), next);
    EXPECT_EQ(ListedAliases(KindDttotEntitas, next), QStringLiteral("JB"));
    EXPECT_EQ(rows(QStringLiteral("SELECT alamat FROM $DB.dttot_alamat WHERE master_id = %1").arg(next)),
              QStringList{QStringLiteral("JL. BARU")});
    // An individual's aliases under the same number are not the organisation's to clear.
    EXPECT_EQ(ListedAliases(KindDttotIndividu, next), QStringLiteral("ORANG LAIN"));
    // A party entered by hand carries its kind and the logged-in user, whereas imported rows leave
    // the user empty.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', jenis, user_id) FROM $DB.dttot_entitas WHERE id = %1").arg(next)),
              QStringLiteral("DTTOT ENTITAS|") + LoginUserId);

    // Deleting it removes its row alone.
    ASSERT_TRUE(regulatory::DeleteListed(KindDttotEntitas, *id));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_entitas")), QStringLiteral("0"));
    // The alias outlives its owner. This is how leftovers like those planted above come about, and
    // why InsertParty has to clear the sets of the id it receives.
    EXPECT_EQ(ListedAliases(KindDttotEntitas, next), QStringLiteral("JB"));
}

TEST_F(WatchLists, AnImportReplacesItsKindOnlyWhenEveryRowIsGoodAndTheWholeFileCommits)
{
    // Both kinds live in dttot_entitas and differ only in jenis, so the second import would wipe
    // the first if the delete were not limited to its own kind.
    ASSERT_TRUE(regulatory::ReplaceKind(KindDttotEntitas, {party("LASKAR LAMA", {"LL"}, {"JL. LAMA"})}).saved);
    ASSERT_TRUE(regulatory::ReplaceKind(KindProliferasiEntitas, {party("PT SENJATA", {"PTS"}, {"JL. PABRIK"})}).saved);
    // Reads each organisation with its sets as one line. Joining aliases and addresses together
    // multiplies them, so two of each give four rows, and DISTINCT folds these back. The '-'
    // stands in for an empty set, because CONCAT_WS would drop a NULL and shift the columns.
    const auto snapshot = [] {
        return rows(
            QStringLiteral("SELECT CONCAT_WS(' ', e.jenis, e.nama, IFNULL(GROUP_CONCAT(DISTINCT a.nama_alias), '-'), "
                           "IFNULL(GROUP_CONCAT(DISTINCT l.alamat), '-')) FROM $DB.dttot_entitas e LEFT JOIN $DB.dttot_alias a "
                           "ON a.master_id = e.id AND a.jenis = e.jenis LEFT JOIN $DB.dttot_alamat l ON l.master_id = e.id "
                           "GROUP BY e.id ORDER BY e.nama"));
    };
    const QStringList before = snapshot();
    ASSERT_EQ(before,
              (QStringList{QStringLiteral("DTTOT ENTITAS LASKAR LAMA LL JL. LAMA"),
                           QStringLiteral("PROLIFERASI ENTITAS PT SENJATA PTS JL. PABRIK")}));

    // A bad row anywhere in the file: nothing is written.
    rules::ListedParty tooLong = party("NAMA");
    // 26 characters is one more than the limit of 25 named in the refusal.
    tooLong.kewarganegaraan = QString(26, u'X');
    // Rows 2 and 3 are both bad. The refusal names the first of them, counting rows from 1.
    regulatory::ImportOutcome bad = regulatory::ReplaceKind(KindDttotEntitas, {party("LASKAR BARU"), party(""), tooLong});
    EXPECT_FALSE(bad.saved);
    ASSERT_TRUE(bad.refusal);
    EXPECT_EQ(*bad.refusal, QStringLiteral("Baris 2: Nama masih kosong !"));
    // With the empty name gone, the long nationality moves up to row 2 and is the one reported.
    bad = regulatory::ReplaceKind(KindDttotEntitas, {party("LASKAR BARU"), tooLong});
    EXPECT_EQ(bad.refusal.value_or(QString()), QStringLiteral("Baris 2: Asal Negara lebih dari 25 karakter !"));
    EXPECT_EQ(snapshot(), before);

    // The server refuses the second row half-way: the list is as it was.
    exec(
        QStringLiteral("CREATE TRIGGER $DB.trg_tolak_dttot BEFORE INSERT ON $DB.dttot_entitas FOR EACH ROW "
                       "IF NEW.nama = 'DITOLAK' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris ditolak'; END IF"));
    // The import hands the server's reason back for the screen to show.
    const regulatory::ImportOutcome failed = regulatory::ReplaceKind(KindDttotEntitas, {party("LASKAR BARU", {"LB"}), party("DITOLAK")});
    EXPECT_FALSE(failed.saved);
    // A server error arrives in failure, while a rule broken by the file arrives in refusal. Here
    // the file passes the rules and only the trigger objects.
    EXPECT_TRUE(failed.failure.value_or(QString()).contains(QStringLiteral("baris ditolak")));
    // Both halves must be undone: the removal of "LASKAR LAMA" and the insert of "LASKAR BARU"
    // that came before the refused row.
    EXPECT_EQ(snapshot(), before);
    exec(QStringLiteral("DROP TRIGGER $DB.trg_tolak_dttot"));

    // A good file replaces the kind with its aliases and addresses; the other list stays.
    const regulatory::ImportOutcome good =
        regulatory::ReplaceKind(KindDttotEntitas,
                                {party("LASKAR BARU", {"LB", "LASKAR B"}, {"JL. BARU 1", "JL. BARU 2"}), party("KELOMPOK X")});
    EXPECT_TRUE(good.saved);
    // Counts the parties only; the two aliases and two addresses are not included.
    EXPECT_EQ(good.rows, 2);
    EXPECT_EQ(snapshot(),
              (QStringList{QStringLiteral("DTTOT ENTITAS KELOMPOK X - -"),
                           QStringLiteral("DTTOT ENTITAS LASKAR BARU LASKAR B,LB JL. BARU 1,JL. BARU 2"),
                           QStringLiteral("PROLIFERASI ENTITAS PT SENJATA PTS JL. PABRIK")}));
    // The replaced organisation's aliases and addresses went with it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_alias WHERE nama_alias = 'LL'")), QStringLiteral("0"));
    // Asked of the table directly, since the snapshot reaches addresses through their owner and
    // would not show rows left without one.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_alamat WHERE alamat = 'JL. LAMA'")), QStringLiteral("0"));
    // An import leaves the entering user and time empty.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dttot_entitas WHERE user_id IS NULL AND create_date IS NULL")),
              QStringLiteral("3"));
}

TEST_F(WatchLists, GamblingAccountsAreReplacedAndNewsletterItemsAppended)
{
    ASSERT_TRUE(regulatory::ReplaceGamblingAccounts(
                    {{QStringLiteral("3201"), QStringLiteral("BANK A"), QStringLiteral("111"), QStringLiteral("RUDI")}})
                    .saved);
    // The second call drops account 3201, because the table is replaced and not added to. The
    // account without a holder name is stored as NULL, which the query below spells out so that
    // CONCAT_WS does not hide it.
    ASSERT_TRUE(regulatory::ReplaceGamblingAccounts(
                    {{QStringLiteral("3202"), QStringLiteral("BANK B"), QStringLiteral("222"), std::nullopt},
                     {QStringLiteral("3203"), QStringLiteral("BANK C"), QStringLiteral("333"), QStringLiteral("SARI")}})
                    .saved);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', nik, jenis, IFNULL(atas_nama_rekening, 'NULL')) FROM $DB.dttot_judi_online "
                                  "ORDER BY nik")),
              (QStringList{QStringLiteral("3202 JUDI ONLINE NULL"), QStringLiteral("3203 JUDI ONLINE SARI")}));

    rules::NewsletterItem n;
    n.sumber = QStringLiteral("HARIAN X");
    // 15 March 2024 is a Friday. The test sets no weekday, so the "Jum'at" expected below has to
    // be worked out from this date.
    n.tanggal = QDate(2024, 3, 15);
    n.nama_dalam_berita = QStringLiteral("TERSANGKA A");
    // The same item is sent twice and must give two rows: newsletter items are neither replaced
    // nor merged. The second argument becomes create_date.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(regulatory::AppendNewsletterItems({n}, QDate(2024, 3, 18)).saved);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', jenis, hari, tanggal, create_date) FROM $DB.dttot_aml_newsletter")),
              (QStringList(2, QStringLiteral("AML NEWSLETTER Jum'at 2024-03-15 2024-03-18"))));
}

TEST_F(WatchLists, ScreeningFindsListedIndividualsOfBothListsAndNothingElse)
{
    ASSERT_TRUE(regulatory::ReplaceKind(KindDttotIndividu, {party("ABDUL RAHMAN BIN SALEH", {"ABU SALEH"})}).saved);
    ASSERT_TRUE(regulatory::ReplaceKind(KindProliferasiIndividu, {party("KIM DAE HO")}).saved);
    ASSERT_TRUE(regulatory::ReplaceKind(KindDttotEntitas, {party("SITI NURHALIZA FOUNDATION")}).saved);
    rules::NewsletterItem n;
    n.nama_dalam_berita = QStringLiteral("BAMBANG SUTRISNO");
    ASSERT_TRUE(regulatory::AppendNewsletterItems({n}, QDate(2024, 3, 18)).saved);
    // One account has no holder name and the other has one, so the cases can tell a match on
    // number and name from a match on number alone.
    ASSERT_TRUE(regulatory::ReplaceGamblingAccounts(
                    {{QStringLiteral("3273010101900001"), QStringLiteral("BANK A"), QStringLiteral("1"), std::nullopt},
                     {QStringLiteral("3273010101900002"), QStringLiteral("BANK B"), QStringLiteral("2"), QStringLiteral("DEWI LESTARI")}})
                    .saved);
    struct Case {
        const char* name;
        const char* nik;
        bool hit;
    };
    // A name hits when a listed name contains it, whatever its case: "RAHMAN" lies inside "ABDUL
    // RAHMAN BIN SALEH", but the longer "... AL JAWI" does not. "DEWI LESTARI" is on neither list
    // of individuals, so her hit can only come from the gambling accounts. The last case shows
    // that an empty name matches nothing, although every string contains the empty one and the
    // number is listed.
    const Case cases[] = {
        {"RAHMAN", "", true},                           // a short name inside a listed one
        {"ABDUL RAHMAN BIN SALEH AL JAWI", "", false},  // a listed name inside the customer's is not
        {"kim dae ho", "", true},                       // the proliferation list counts too
        {"ABU SALEH", "", false},                       // aliases take no part
        {"SITI NURHALIZA FOUNDATION", "", false},       // nor organisations
        {"BAMBANG SUTRISNO", "", false},                // nor newsletter items
        {"DEWI LESTARI", "3273010101900002", true},     // gambling: number and name
        {"DEWI LESTARI", "3273010101900001", false},    // a missing account name never matches
        {"", "3273010101900002", false},
    };
    for (const Case& c : cases) {
        // Starts each case without the messages and answers of the one before.
        answers.clear();
        EXPECT_EQ(ScreenCustomer(QString::fromLatin1(c.name), QString::fromLatin1(c.nik)), c.hit) << c.name;
    }
}

}  // namespace
