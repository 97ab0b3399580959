// Goal: what a deposit certificate prints beside its figures: the
// instructions of every aro and interest code (unknown codes print
// nothing), the address lines of each layout and menu worked by hand (the
// split points, the 50-character second line, an address without a blank
// kept whole) and the template each SETTING_BILYET value picks per menu.

#include "deposit/rules/CertificateRules.h"

#include <gtest/gtest.h>

using namespace deposit::rules;

namespace {

TEST(CertificateCodes, FollowAroAndInterestCodes)
{
    // tt is the interest code, the second argument of CertificateCodesOf and tabung_or_titipan in
    // the trace. bulanan and sekaligus hold the expected marks, an X or nothing.
    struct Case {
        int aro, tt;
        const char *pokok, *bunga, *bulanan, *sekaligus;
    };
    // In these rows the principal text follows aro, while the interest text and both marks follow
    // tt: aro 2 marks cBulanan with tt 2, but neither field with tt 5. Codes 2 and 4 mark
    // cBulanan, 3 marks cSekaligus.
    const Case cases[] = {
        {1, 3, "ARO", "OB Ke Pokok Deposito", "", "X"},
        {2, 2, "OB Ke Tabungan", "OB Ke Tabungan", "X", ""},
        {3, 4, "Ambil Tunai", "Ambil Tunai", "X", ""},
        {1, 1, "ARO", "OB ke Titipan", "", ""},
        {2, 5, "OB Ke Tabungan", "OB ke BDD", "", ""},
        {0, 0, "", "", "", ""},
        {9, 6, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const CertificateCodes r = CertificateCodesOf(c.aro, c.tt);
        SCOPED_TRACE(testing::Message() << "aro " << c.aro << " tabung_or_titipan " << c.tt);
        // The comparison is case-sensitive, so the table's mix of "OB Ke" and "OB ke" is part of
        // what is checked.
        EXPECT_EQ(r.cKetPokok, QString::fromLatin1(c.pokok));
        EXPECT_EQ(r.cKetBunga, QString::fromLatin1(c.bunga));
        EXPECT_EQ(r.cBulanan, QString::fromLatin1(c.bulanan));
        EXPECT_EQ(r.cSekaligus, QString::fromLatin1(c.sekaligus));
    }
}

TEST(CertificateAddress, LinesByLayoutAndMenu)
{
    const QString kec = QStringLiteral("CIBEUNYING"), prov = QStringLiteral("JAWA BARAT");
    // One blank after JALAN, then 60 letters without another, so the split leaves a remainder
    // longer than the second line may be.
    const QString longStreet = QStringLiteral("JALAN ") + QString(60, u'A');
    struct Case {
        const char* name;
        QString setting, alamat;
        CertificateMenu menu;
        QString first, second;
    };
    // Where a line is split, the first part keeps its trailing blank. For Print, "JL MAWAR NO 5
    // Kec. " is 19 characters and the next blank lies beyond 26, so the cut falls there. The row
    // of 30 B has its first blank at 31, so all 58 characters stay on the first line; the limit of
    // 50 shortens only the second. In the last row that limit drops ten A and the whole district
    // part.
    const Case cases[] = {
        {"one line", QStringLiteral("QOV"), QStringLiteral("JL MAWAR NO 5"), CertificateMenu::Print,
         QStringLiteral("JL MAWAR NO 5 Kec. CIBEUNYING, JAWA BARAT"), QString()},
        {"street alone", QStringLiteral("TRZLV"), QStringLiteral("JL MAWAR NO 5"), CertificateMenu::Print2,
         QStringLiteral("JL MAWAR NO 5"), QString()},
        {"print2 after the street's last blank", QString(), QStringLiteral("JL MAWAR NO 5"), CertificateMenu::Print2,
         QStringLiteral("JL MAWAR NO "), QStringLiteral("5 Kec. CIBEUNYING, JAWA BARAT")},
        {"print after the last blank of 26", QStringLiteral("VXR"), QStringLiteral("JL MAWAR NO 5"), CertificateMenu::Print,
         QStringLiteral("JL MAWAR NO 5 Kec. "), QStringLiteral("CIBEUNYING, JAWA BARAT")},
        {"print2, street without a blank", QString(), QStringLiteral("JLMAWAR5"), CertificateMenu::Print2,
         QStringLiteral("JLMAWAR5 Kec. CIBEUNYING, JAWA BARAT"), QString()},
        {"print, no blank in the first 26", QString(), QString(30, u'B'), CertificateMenu::Print,
         QString(30, u'B') + QStringLiteral(" Kec. CIBEUNYING, JAWA BARAT"), QString()},
        {"second line cut at 50", QString(), longStreet, CertificateMenu::Print2, QStringLiteral("JALAN "), QString(50, u'A')},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same two checks.
        SCOPED_TRACE(c.name);
        const CertificateAddress a = CertificateAddressLines(c.setting, c.alamat, kec, prov, c.menu);
        EXPECT_EQ(a.cAlamat1, c.first);
        EXPECT_EQ(a.cAlamat2, c.second);
    }
}

TEST(CertificateTemplate, BySettingAndMenu)
{
    struct Case {
        const char* setting;
        CertificateMenu menu;
        const char* file;
    };
    // The menu matters for ZELB, which gets the GROUP template from Print2 but the TRZLV one from
    // Print; VXR gets its own template from both.
    const Case cases[] = {
        {"VXR", CertificateMenu::Print, "BilyetDepositoVXR.zrpt"},
        {"VXR", CertificateMenu::Print2, "BilyetDepositoVXR.zrpt"},
        {"ZELB", CertificateMenu::Print2, "BilyetDepositoVXRGROUP.zrpt"},
        {"RUVD", CertificateMenu::Print2, "BilyetDepositoVXRGROUP.zrpt"},
        {"ZELB", CertificateMenu::Print, "BilyetDepositoTRZLV.zrpt"},
        {"TRZLV", CertificateMenu::Print2, "BilyetDepositoTRZLV.zrpt"},
        {"", CertificateMenu::Print2, "BilyetDepositoTRZLV.zrpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // A mismatch doesn't stop the loop, so one run reports every wrong row.
        EXPECT_EQ(CertificateTemplate(QString::fromLatin1(c.setting), c.menu), QString::fromLatin1(c.file));
    }
}

}  // namespace
