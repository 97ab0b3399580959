// Goal: the asset picker offers what a transaction may take: the assets of
// the user's branch (by owning office or cost centre), active ones only by
// the setting, every office for head office's users; the search runs from
// the third character and takes its text as typed; an unverified or
// inactive asset is refused when chosen.
// Method: the picker opened as the transaction screen opens it, rows of the
// register written straight into the table.

#include "assets/DaftarInventaris.h"
#include "tests/assets/AssetFixture.h"

using namespace assettest;

namespace {

class AssetPicker : public AssetDb {
protected:
    void SetUp() override
    {
        AssetDb::SetUp();
        auto add = [](const char* id, const char* description, const char* office, const char* costCentre, const char* verified,
                      const char* status) {
            Asset a;
            a.id = QString::fromLatin1(id);
            a.description = QString::fromLatin1(description);
            a.kode_kantor = QString::fromLatin1(office);
            a.cost_center = QString::fromLatin1(costCentre);
            a.verifikasi = QString::fromLatin1(verified);
            a.status = QString::fromLatin1(status);
            addAsset(a);
        };
        add("01.000001", "LAPTOP KANTOR", "01", "01", "1", "1");
        add("01.000002", "MEJA KASIR", "02", "HO", "1", "1");
        add("01.000003", "PRINTER LAMA", "01", "01", "1", "2");
        add("01.000004", "KURSI BARU", "01", "01", "0", "1");
        add("05.000001", "MOTOR GARUT", "05", "05", "1", "1");
        add("05.000002", "AC DIPAKAI PUSAT", "05", "02", "1", "1");
        add("05.000003", "RAK 100% JATI", "05", "05", "1", "1");
    }

    static QStringList listed(Tfr_DaftarInventaris& p)
    {
        QStringList out;
        for (int r = 0; r < p.MyQInventaris.rowCount(); ++r)
            out << p.MyQInventaris.value(r, 0).toString().trimmed();
        return out;
    }

    static void select(Tfr_DaftarInventaris& p, const char* id)
    {
        for (int r = 0; r < p.MyQInventaris.rowCount(); ++r)
            if (p.MyQInventaris.value(r, 0).toString().trimmed() == QString::fromLatin1(id))
                p.DBGrid1->setCurrentRow(r);
    }
};

TEST_F(AssetPicker, AUserOfABranchSeesItsActiveAssets)
{
    Tfr_DaftarInventaris p;
    p.show();
    EXPECT_EQ(p.windowTitle(), "Daftar Inventaris");
    // Branch 01: its own offices, and the asset of branch 05 standing in
    // office 02; neither the written-off printer nor branch 05's own.
    EXPECT_EQ(listed(p), (QStringList{"01.000001", "01.000002", "01.000004", "05.000002"}));
    setParam(QStringLiteral("INV_FILTER_NON_AKTIF"), QStringLiteral("TIDAK"));
    p.bt_searchClick();
    EXPECT_EQ(listed(p), (QStringList{"01.000001", "01.000002", "01.000003", "01.000004", "05.000002"}));
}

TEST_F(AssetPicker, TheSearchRunsFromTheThirdCharacter)
{
    Tfr_DaftarInventaris p;
    p.show();
    QTest::keyClicks(p.Edit1, QStringLiteral("me"));
    EXPECT_EQ(listed(p).size(), 4);  // two characters wait
    QTest::keyClicks(p.Edit1, QStringLiteral("j"));
    EXPECT_EQ(listed(p), QStringList{"01.000002"});
    // The search keeps to the branch and to active assets.
    p.Edit1->setText(QStringLiteral("motor"));
    EXPECT_TRUE(listed(p).isEmpty());
    p.Edit1->setText(QStringLiteral("printer"));
    EXPECT_TRUE(listed(p).isEmpty());
    p.Edit1->clear();
    EXPECT_EQ(listed(p).size(), 4);
}

TEST_F(AssetPicker, HeadOfficeSeesEveryOfficeAndTypedWildcardsMatchThemselves)
{
    loginAs("adm1", "1");
    Tfr_DaftarInventaris p;
    p.show();
    EXPECT_EQ(listed(p), (QStringList{"01.000001", "01.000002", "01.000004", "05.000001", "05.000002", "05.000003"}));
    p.Edit1->setText(QStringLiteral("100%"));
    EXPECT_EQ(listed(p), QStringList{"05.000003"});
    p.Edit1->setText(QStringLiteral("0%0"));
    EXPECT_TRUE(listed(p).isEmpty());
    // A search of head office reaches inactive assets as well; they cannot
    // be chosen.
    p.Edit1->setText(QStringLiteral("printer"));
    EXPECT_EQ(listed(p), QStringList{"01.000003"});
}

TEST_F(AssetPicker, OnlyAVerifiedActiveAssetIsChosen)
{
    loginAs("adm1", "1");
    Tfr_DaftarInventaris p;
    p.show();
    p.Edit1->setText(QStringLiteral("printer"));
    p.bt_PilihClick();
    EXPECT_EQ(answers.messageTexts().last(), "Maaf, Inventaris tersebut sudah tidak aktif... !");
    EXPECT_NE(p.Tag(), 2);
    p.Edit1->clear();
    select(p, "01.000004");
    press(p, "bt_Pilih");
    EXPECT_EQ(answers.messageTexts().last(), "Nomor Inventaris tersebut belum di verifikasi...!");
    EXPECT_NE(p.Tag(), 2);
    EXPECT_TRUE(p.isVisible());
    select(p, "01.000002");
    press(p, "bt_Pilih");
    EXPECT_EQ(p.Tag(), 2);
    EXPECT_EQ(p.MyQInventaris.text(QStringLiteral("inventaris_id")).trimmed(), "01.000002");
    EXPECT_EQ(p.MyQInventaris.text(QStringLiteral("deskripsi_ringkas")), "MEJA KASIR");
}

}  // namespace
