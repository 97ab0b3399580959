// Goal: the placement picker lists what a user may choose from and refuses
// what may not be chosen: another office's placements stay hidden from a
// user outside the head-office groups however he searches, closed ones
// are hidden while ABA_FILTER_NON_AKTIF is "YA" and refused when shown,
// and the search text is matched literally.
// Method: the picker opened on the placement fixture, searched as typed.

#include "interbank/DaftarABA.h"
#include "tests/interbank/InterbankFixture.h"

using namespace abatest;

namespace daftarabatest {

QStringList listed(Tfr_DaftarABA& f)
{
    QStringList out;
    for (int r = 0; r < f.MyQABA.rowCount(); ++r)
        out << f.MyQABA.value(r, f.MyQABA.fieldIndex(QStringLiteral("no_rekening"))).toString();
    return out;
}

class DaftarABA : public AbaTest {};

TEST_F(DaftarABA, ListsTheUsersScopeAndRefusesClosedOnes)
{
    sectest::setParam(QStringLiteral("ABA_FILTER_NON_AKTIF"), QStringLiteral("YA"));
    {
        Tfr_DaftarABA f;
        f.FormActivate();
        EXPECT_EQ(listed(f), (QStringList{QStringLiteral("001.01.000001"), QStringLiteral("001.01.000002"), QStringLiteral("001.01.000009")}));
        EXPECT_EQ(f.DBGrid1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Saldo Akhir"));
    }
    // A branch teller: his office only, also when he searches for another.
    sectest::loginAs("tel10", "010", "010");
    {
        Tfr_DaftarABA f;
        f.FormActivate();
        EXPECT_EQ(listed(f), QStringList{QStringLiteral("010.01.000001")});
        f.Edit1->setText(QStringLiteral("001.01"));
        f.bt_searchClick();
        EXPECT_EQ(listed(f), QStringList());
    }
    sectest::loginAs("tel1", "001", "001");
    sectest::setParam(QStringLiteral("ABA_FILTER_NON_AKTIF"), QStringLiteral("TIDAK"));
    Tfr_DaftarABA f;
    f.FormActivate();
    EXPECT_TRUE(listed(f).contains(QStringLiteral("001.01.000008")));
    // Searched literally: "%" and "_" are no wildcards.
    f.Edit1->setText(QStringLiteral("001_01"));
    f.bt_searchClick();
    EXPECT_EQ(listed(f), QStringList());
    f.Edit1->setText(QStringLiteral("000008"));
    f.bt_searchClick();
    ASSERT_EQ(listed(f), QStringList{QStringLiteral("001.01.000008")});
    f.DBGrid1->setCurrentRow(0);
    f.bt_PilihClick();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Rekening tersebut sudah ditutup... !"));
    EXPECT_NE(f.Tag(), 2);
    f.Edit1->setText(QStringLiteral("000009"));
    f.bt_searchClick();
    f.DBGrid1->setCurrentRow(0);
    f.bt_PilihClick();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
    f.Edit1->setText(QStringLiteral("000001"));
    f.bt_searchClick();
    f.DBGrid1->setCurrentRow(0);
    f.bt_PilihClick();
    EXPECT_EQ(f.Tag(), 2);
}

}  // namespace daftarabatest
