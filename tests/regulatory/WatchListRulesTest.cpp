// Goal: every list kind names its table, and a row that does not fit its
// columns or has no name is refused with the field named before anything
// is written.
// Method: kinds and rows worked by hand; no database.
#include "regulatory/rules/WatchListRules.h"

#include <gtest/gtest.h>

namespace {

using namespace regulatory::rules;

// Kinds and tables are not one to one: DTTOT INDIVIDU and PROLIFERASI INDIVIDU share
// dttot_individu, and the two ENTITAS kinds share dttot_entitas, so rows there are told apart by
// their jenis column.
TEST(WatchListRules, EveryKindNamesItsTable)
{
    // The whole list is compared, order included, so adding or moving a kind fails here. A new
    // kind also needs its own row in the table below, which is not derived from this list.
    EXPECT_EQ(WatchListKinds(),
              (QStringList{QStringLiteral("DTTOT INDIVIDU"), QStringLiteral("DTTOT ENTITAS"), QStringLiteral("PROLIFERASI INDIVIDU"),
                           QStringLiteral("PROLIFERASI ENTITAS"), QStringLiteral("PEP"), QStringLiteral("AML NEWSLETTER"),
                           QStringLiteral("JUDI ONLINE")}));
    // ALL is not among the kinds above; it must map to an empty table name rather than to some
    // list's table.
    const std::pair<const char*, const char*> tables[] = {
        {"DTTOT INDIVIDU", "dttot_individu"},
        {"PROLIFERASI INDIVIDU", "dttot_individu"},
        {"DTTOT ENTITAS", "dttot_entitas"},
        {"PROLIFERASI ENTITAS", "dttot_entitas"},
        {"PEP", "daftar_pep"},
        {"AML NEWSLETTER", "dttot_aml_newsletter"},
        {"JUDI ONLINE", "dttot_judi_online"},
        {"ALL", ""},
    };
    for (const auto& [kind, table] : tables)
        EXPECT_EQ(TableName(TableOfKind(QString::fromLatin1(kind))), QString::fromLatin1(table)) << kind;
    EXPECT_TRUE(KeepsAliases(ListTable::Individu));
    EXPECT_FALSE(KeepsAddresses(ListTable::Individu));
    EXPECT_TRUE(KeepsAddresses(ListTable::Entitas));
    EXPECT_FALSE(KeepsAliases(ListTable::AmlNewsletter));
}

TEST(WatchListRules, ARowIsRefusedWithTheFieldNamed)
{
    // Only the name is set, so the first case also shows that the other fields may stay empty.
    ListedParty ok;
    ok.nama = QStringLiteral("AHMAD");
    struct Case {
        const char* name;
        ListTable table;
        std::function<void(ListedParty&)> change;
        std::optional<QString> refusal;
    };
    // The overlong texts are one character past their limit: 21 for 20, 11 for 10, 251 for 250.
    // The 26-character country passes for an individual and is refused for an organisation, so the
    // table argument decides the limit.
    const Case cases[] = {
        {"ok", ListTable::Individu, [](ListedParty&) {}, std::nullopt},
        {"blank name", ListTable::Individu, [](ListedParty& p) { p.nama = QStringLiteral("  "); }, QStringLiteral("Nama masih kosong !")},
        {"long reference", ListTable::Individu, [](ListedParty& p) { p.referensi = QString(21, u'9'); },
         QStringLiteral("Reff ID lebih dari 20 karakter !")},
        {"long title", ListTable::Individu, [](ListedParty& p) { p.gelar = QString(11, u'A'); },
         QStringLiteral("Gelar lebih dari 10 karakter !")},
        // An organisation's country is narrower than an individual's.
        {"country of an individual", ListTable::Individu, [](ListedParty& p) { p.kewarganegaraan = QString(26, u'A'); }, std::nullopt},
        {"country of an organisation", ListTable::Entitas, [](ListedParty& p) { p.kewarganegaraan = QString(26, u'A'); },
         QStringLiteral("Asal Negara lebih dari 25 karakter !")},
        {"long alias", ListTable::Entitas,
         [](ListedParty& p) {
             p.aliases.push_back({QString(251, u'A'), {}, {}});
         },
         QStringLiteral("Nama Alias lebih dari 250 karakter !")},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's change from causing the next one's refusal.
        ListedParty p = ok;
        c.change(p);
        EXPECT_EQ(CheckParty(p, c.table), c.refusal) << c.name;
    }
    ListedParty blank = ok;
    blank.nama.clear();
    // Rows count from 1 within the list passed in, so the blank third party gives "Baris 3".
    EXPECT_EQ(CheckParties({ok, ok, blank}, ListTable::Individu), std::optional<QString>(QStringLiteral("Baris 3: Nama masih kosong !")));
    // A missing fourth value is accepted, while an empty NIK is refused below.
    GamblingAccount g{QStringLiteral("3201"), QStringLiteral("BANK"), QStringLiteral("1"), std::nullopt};
    EXPECT_EQ(CheckGamblingAccount(g), std::nullopt);
    g.nik.clear();
    EXPECT_EQ(CheckGamblingAccount(g), std::optional<QString>(QStringLiteral("NIK masih kosong !")));
}

}  // namespace
