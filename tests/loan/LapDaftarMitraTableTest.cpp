// Goal: "Laporan Daftar Master Mitra" lists, for each kind of user, office
// chosen, partner kind and "Flag Aktif", the partners a reader of the
// register picks out by hand, in office and code order, under the title the
// choices give. Every user may choose every office, and "*" is the whole
// bank; the list opens on the user's office.
//
// Method: five partners (worked by hand below), the print's PDF read back.
#include "loan/origination/LapDaftarMitra.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/platform/PdfText.h"

#include "core/FormPreview.h"

#include <QTemporaryDir>

namespace lapmitratable {

using namespace loanmoney;

struct MitraCase {
    const char* name;
    const char* user;     // user, his office
    const char* office;
    int officeIndex;      // the office list's entry chosen, -1: the user's own stays
    const char* kind;
    bool activeOnly;
    QStringList listed;   // the partners printed, in order
    const char* title;
};

class LapDaftarMitraTable : public LoanMoneyTest, public ::testing::WithParamInterface<MitraCase> {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        savedUser_ = LoginUser;
        savedOffice_ = LoginKodeKantor;
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group5").arg(DbName));
        // 001: SARI (MM, active), TONO (MM, inactive), FINTECH (MF);
        // 010: JOKO (MM, active), RINA (MM, inactive).
        exec(QStringLiteral("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra, "
                            "no_id_group5) VALUES "
                            "('001.000001', 'SARI MITRA', 1, '001', 'MM', '1'), "
                            "('001.000002', 'TONO LAMA', 0, '001', 'MM', '2'), "
                            "('001.000003', 'PT FINTECH', 1, '001', 'MF', '3'), "
                            "('010.000001', 'JOKO MARKETING', 1, '010', 'MM', '4'), "
                            "('010.000002', 'RINA LAMA', 0, '010', 'MM', '5')")
                 .arg(DbName));
    }
    void TearDown() override
    {
        LoginUser = savedUser_;
        LoginKodeKantor = savedOffice_;
        LoanMoneyTest::TearDown();
    }
    QString savedUser_, savedOffice_;
};

TEST_P(LapDaftarMitraTable, ListsTheHandPickedPartners)
{
    const MitraCase& c = GetParam();
    LoginUser = QString::fromLatin1(c.user);
    LoginKodeKantor = QString::fromLatin1(c.office);
    Tfr_LapDaftarMitra f;
    f.JenisMitra = QString::fromLatin1(c.kind);
    EXPECT_EQ(f.cb_kantor->currentData().toString(), QString::fromLatin1(c.office)) << "opens on the user's office";
    EXPECT_EQ(f.cb_kantor->itemText(0), QStringLiteral("* - Konsolidasi"));
    EXPECT_GE(f.cb_kantor->findData(QStringLiteral("010")), 0) << "every office for every user";
    EXPECT_GE(f.cb_kantor->findData(QStringLiteral("001")), 0);
    if (c.officeIndex >= 0)
        f.cb_kantor->setCurrentIndex(c.officeIndex == 0 ? 0 : f.cb_kantor->findData(QStringLiteral("010")));
    f.chk_aktif->setChecked(c.activeOnly);
    answers.clear();
    if (fr_FormPreview)
        delete fr_FormPreview.data();
    f.bt_cetak->click();
    if (c.listed.isEmpty()) {
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
        EXPECT_TRUE(f.bt_cetak->isEnabled());
        return;
    }
    ASSERT_TRUE(fr_FormPreview) << answers.messageTexts().join(u'|').toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mitra.pdf"));
    QString error;
    ASSERT_TRUE(fr_FormPreview->Report()->exportPdf(pdf, &error)) << error.toStdString();
    const QString text = ztest::pdfText(pdf).simplified();
    delete fr_FormPreview.data();
    int at = -1;
    for (const QString& name : c.listed) {
        const int found = int(text.indexOf(name));
        EXPECT_GT(found, at) << name.toStdString() << " in order\n" << text.toStdString();
        at = found;
    }
    for (const char* other : {"SARI MITRA", "TONO LAMA", "PT FINTECH", "JOKO MARKETING", "RINA LAMA"})
        if (!c.listed.contains(QString::fromLatin1(other)))
            EXPECT_FALSE(text.contains(QString::fromLatin1(other))) << other;
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.title))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Loan, LapDaftarMitraTable,
    ::testing::Values(
        MitraCase{"ownOfficeActive", "operator", "001", -1, "MM", true, {"SARI MITRA"}, "Kantor : 001 - "},
        MitraCase{"ownOfficeAll", "operator", "001", -1, "MM", false, {"SARI MITRA", "TONO LAMA"}, "Kantor : 001 - "},
        MitraCase{"otherOfficeForAnyUser", "operator", "001", 1, "MM", true, {"JOKO MARKETING"}, "Kantor : 010 - "},
        MitraCase{"wholeBankAll", "operator", "001", 0, "MM", false, {"SARI MITRA", "TONO LAMA", "JOKO MARKETING", "RINA LAMA"},
                  "Kantor : * - Konsolidasi"},
        MitraCase{"wholeBankActiveOtherKind", "operator", "001", 0, "MF", true, {"PT FINTECH"}, "Flag : Aktif"},
        MitraCase{"branchUserOwnOffice", "operator", "010", -1, "MM", false, {"JOKO MARKETING", "RINA LAMA"}, "Kantor : 010 - "},
        MitraCase{"branchUserNothingOfAKind", "operator", "010", -1, "MF", true, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace lapmitratable
