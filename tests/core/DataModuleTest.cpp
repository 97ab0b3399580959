// Goal: the shared look-up lists of the data module open on the loaded
// schema, with their "all" and "consolidation" rows first.
#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

TEST(DataModule, SharedLookupListsOpen)
{
    ztest::testDb();
    Tdm_qln1& dm = *dm_qln1;
    struct Case { const char* name; zdb::SqlQuery* q; const char* first; };
    const Case cases[] = {
        {"MyQLapKodeKantor", &dm.MyQLapKodeKantor, "* - Konsolidasi"},
        {"MyQLapKodeKantorUser", &dm.MyQLapKodeKantorUser, "* - Konsolidasi"},
        {"MyQkode_kantor", &dm.MyQkode_kantor, "001 - KANTOR PUSAT"},
        {"MyQCabang", &dm.MyQCabang, "001 - KANTOR PUSAT"},
        {"MyQLapKreProduk", &dm.MyQLapKreProduk, "* - Semua"},
        {"MyQLapKodeGroup5", &dm.MyQLapKodeGroup5, "* - Semua"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.q->open()) << c.name << ": " << c.q->errorText().toStdString();
        ASSERT_FALSE(c.q->isEmpty()) << c.name;
        EXPECT_EQ(c.q->text(QStringLiteral("deskripsi")), QString::fromLatin1(c.first)) << c.name;
    }
    dm.MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_kantor = '999'"));
    ASSERT_TRUE(dm.MyQLapKodeKantor.open());
    EXPECT_EQ(dm.MyQLapKodeKantor.rowCount(), 1);  // only the consolidation row
}
