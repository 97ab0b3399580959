// Goal: new collateral ids follow their template past the counter's width
// and never collide: the whole digit run after the office's prefix counts
// (after 01.999999 comes 01.1000000, then 01.1000001), a tail that is not
// a number is passed over, other offices and other shapes do not count,
// kind and date tokens are expanded; two workstations asking at once get
// two ids, and a proposed id another workstation saves first is replaced
// inside the save.
// Method: ids stored straight into kre_agunan, the next id asked for as the
// master's Insert asks for it; the entry dialog saved from its Insert.
#include "collateral/CollateralStore.h"
#include "collateral/EntryAgunanKredit.h"
#include "collateral/MasterDataAgunan.h"
#include "core/NumberTemplates.h"
#include "tests/collateral/CollateralFixture.h"

using namespace coltest;

namespace {

struct IdCase {
    const char* name;
    const char* templateText;
    std::vector<const char*> stored;
    const char* office;
    const char* kind;
    const char* expected;
};

class CollateralIdRule : public CollateralDb, public ::testing::WithParamInterface<IdCase> {};

TEST_P(CollateralIdRule, TakesOneAboveTheHighestNumberOfItsShape)
{
    const IdCase& c = GetParam();
    setParam(QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), QString::fromLatin1(c.templateText));
    for (const char* id : c.stored)
        addRecord({QString::fromLatin1(id), QStringLiteral("001"), QStringLiteral("0"), QStringLiteral("X"), QString(),
                   QString::fromLatin1(id)});
    EXPECT_EQ(collateral::NextAgunanId(QString::fromLatin1(c.office), QString::fromLatin1(c.kind), QDate(2024, 3, 15)),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Collateral, CollateralIdRule,
    ::testing::Values(IdCase{"blankTemplateFirstId", "", {}, "01", "8", "01.000001"},
                      IdCase{"nextAfterHighest", "", {"01.000123", "01.000099"}, "01", "8", "01.000124"},
                      IdCase{"nonDigitTailPassedOver", "", {"01.000123", "01.99X999"}, "01", "8", "01.000124"},
                      IdCase{"pastTheWidth", "", {"01.999999"}, "01", "8", "01.1000000"},
                      IdCase{"afterTheWidth", "", {"01.999999", "01.1000000"}, "01", "8", "01.1000001"},
                      IdCase{"otherOfficesDoNotCount", "###.[999999]", {"02.000500", "011.000700"}, "01", "8", "01.000001"},
                      IdCase{"kindAndYearTokens", "###-XXX-YYY[9999]", {"01-5-240007", "01-6-240009", "01-5-230011"}, "01", "5",
                             "01-5-240008"},
                      IdCase{"romanMonthToken", "###/!!!/[999]", {"01/III/004"}, "01", "8", "01/III/005"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Two workstations ask for a new id before either saves: each gets its own.
TEST_F(CollateralDb, TwoWorkstationsAskingAtOnceGetTwoIds)
{
    addRecord({QStringLiteral("001.000041")});
    const QString first = collateral::NextAgunanId(QStringLiteral("001"), QStringLiteral("8"), SystemDate);
    NumberReading reading;
    reading.wholeTail = true;
    zdb::SqlConnection& other = ztest::testDb().other();
    const QString second = TakeNumberFromTemplate(other, QStringLiteral("kre_agunan"), QStringLiteral("agunan_id"),
                                                  QStringLiteral("###.[999999]"), SystemDate, QStringLiteral("001"),
                                                  QStringLiteral("8"), QString(), reading);
    EXPECT_EQ(first, QStringLiteral("001.000042"));
    EXPECT_EQ(second, QStringLiteral("001.000043"));
}

// The id the dialog proposed is saved by another workstation while the
// dialog is open: the save takes the next id; an id typed by the user is
// never replaced, its save is reported and nothing is stored.
TEST_F(CollateralDb, AProposedIdTakenMeanwhileIsReplacedInsideTheSave)
{
    runFromMenu<Tfr_MasterDataAgunan>("Mfr_MasterDataAgunan", [&](Tfr_MasterDataAgunan& m) {
        answers.nextModal([&](QDialog& d) {
            auto& e = static_cast<Tfr_EntryAgunanKredit&>(d);
            e.show();
            EXPECT_EQ(e.agunan_id->text(), QStringLiteral("001.000001"));
            type(e, "no_bpkb", QStringLiteral("B-77"));
            // Another workstation saves a record under the proposed id.
            EXPECT_TRUE(ztest::testDb().other().run(
                QStringLiteral("INSERT INTO %1.kre_agunan (agunan_id, kode_kantor, verifikasi) VALUES ('001.000001', '002', '0')")
                    .arg(DbName)));
            press(e, "bt_save");
            EXPECT_EQ(e.Tag(), 2);
            EXPECT_EQ(e.agunan_id->text(), QStringLiteral("001.000002"));
            return e.result();
        });
        press(m, "bt_insert");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(agunan_id, '|', kode_kantor, '|', IFNULL(kend_no_bpkb, '-')) FROM $DB.kre_agunan "
                                  "ORDER BY agunan_id")),
              (QStringList{QStringLiteral("001.000001|002|-"), QStringLiteral("001.000002|001|B-77")}));

    answers.clear();
    runFromMenu<Tfr_MasterDataAgunan>("Mfr_MasterDataAgunan", [&](Tfr_MasterDataAgunan& m) {
        answers.nextModal([&](QDialog& d) {
            auto& e = static_cast<Tfr_EntryAgunanKredit&>(d);
            e.show();
            type(e, "agunan_id", QStringLiteral("001.000500"));
            type(e, "no_bpkb", QStringLiteral("B-78"));
            ztest::testDb().other().run(
                QStringLiteral("INSERT INTO %1.kre_agunan (agunan_id, kode_kantor) VALUES ('001.000500', '002')").arg(DbName));
            e.setTag(0);
            press(e, "bt_save");
            EXPECT_NE(e.Tag(), 2);
            EXPECT_TRUE(e.isVisible());
            e.setTag(0);
            return int(QDialog::Rejected);
        });
        press(m, "bt_insert");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Agunan ID tersebut sudah ada...!")));
    EXPECT_EQ(value(QStringLiteral("SELECT kode_kantor FROM $DB.kre_agunan WHERE agunan_id='001.000500'")), QStringLiteral("002"));
}
