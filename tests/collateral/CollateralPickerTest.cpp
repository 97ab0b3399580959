// Goal: the collateral picker offers what a loan may take: with an empty
// search box the verified records of the loan and those bound to no loan;
// from the third character typed a search over the verified records of any
// loan, the text matched literally; the caller's office condition always
// holds; the menu's search opens it without its choose button.
// Method: records stored straight into kre_agunan; the picker opened as the
// loan entry and the menu open it.
#include "collateral/DaftarAgunan.h"
#include "core/CollateralDialogs.h"
#include "tests/collateral/CollateralFixture.h"

using namespace coltest;

namespace {

QStringList listed(Tfr_DaftarAgunan& p)
{
    QStringList ids;
    const int col = p.MyQAgunan.fieldIndex(QStringLiteral("agunan_id"));
    for (int r = 0; r < p.MyQAgunan.rowCount(); ++r)
        ids << p.MyQAgunan.value(r, col).toString();
    ids.sort();
    return ids;
}

class CollateralPicker : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        auto add = [](const char* id, const char* verifikasi, const char* account, const char* owner, const char* office = "001") {
            addRecord({QString::fromLatin1(id), QString::fromLatin1(office), QString::fromLatin1(verifikasi),
                       QString::fromLatin1(owner), QString::fromLatin1(account)});
        };
        add("001.000001", "1", "", "BUDI SANTOSO");            // bound to no loan
        add("001.000002", "1", "001.K0001", "BUDI SANTOSO");   // this loan's
        add("001.000003", "1", "001.K0002", "SITI AMINAH");    // another loan's
        add("001.000004", "0", "", "BUDI SANTOSO");            // unverified
        add("002.000005", "1", "", "BUDI SANTOSO", "002");     // another office
    }
};

}  // namespace

TEST_F(CollateralPicker, OffersThisLoansAndUnboundVerifiedRecords)
{
    std::optional<CollateralPick> chosen;
    answers.nextModal([&](QDialog& d) {
        auto& p = static_cast<Tfr_DaftarAgunan&>(d);
        p.show();
        EXPECT_TRUE(p.bt_Pilih->isVisible());
        EXPECT_EQ(listed(p), (QStringList{QStringLiteral("001.000001"), QStringLiteral("001.000002")}));
        QTest::keyClicks(p.Edit1, QStringLiteral("SI"));
        EXPECT_EQ(listed(p).size(), 2);  // two characters: no search yet
        QTest::keyClicks(p.Edit1, QStringLiteral("T"));
        EXPECT_EQ(listed(p), QStringList{QStringLiteral("001.000003")});
        p.Edit1->setText(QStringLiteral("BUDI"));
        EXPECT_EQ(listed(p), (QStringList{QStringLiteral("001.000001"), QStringLiteral("001.000002")}));
        p.Edit1->setText(QStringLiteral("0_0"));
        EXPECT_EQ(listed(p), QStringList());
        p.Edit1->setText(QStringLiteral("000002"));
        p.bt_PilihClick();
        return int(QDialog::Accepted);
    });
    chosen = CollateralDialogHooks().pick(nullptr, QStringLiteral(" AND kode_kantor =") + q(QStringLiteral("001")),
                                          QStringLiteral("001.K0001"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->agunan_id, QStringLiteral("001.000002"));
    EXPECT_EQ(chosen->kode_kantor, QStringLiteral("001"));
    EXPECT_EQ(chosen->verifikasi, QStringLiteral("1"));
}

TEST_F(CollateralPicker, TheMenusSearchHasNoChooseButton)
{
    runFromMenu<Tfr_DaftarAgunan>("Mfr_DaftarAgunan", [&](Tfr_DaftarAgunan& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Daftar Master Agunan"));
        EXPECT_TRUE(p.bt_Pilih->isHidden());
        p.Edit1->setText(QStringLiteral("BUDI"));
        EXPECT_EQ(listed(p), (QStringList{QStringLiteral("001.000001"), QStringLiteral("001.000002"), QStringLiteral("002.000005")}));
    });
}
