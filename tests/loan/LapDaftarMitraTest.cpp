// Goal: "Laporan Daftar Master Mitra" prints the partners of the register's
// kind, by office or for all, active ones only when asked; a partner whose
// codes match nothing still prints. Rows are read back from the PDF.

#include "loan/origination/LapDaftarMitra.h"
#include "loan/rules/PartnerRules.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace lapmitra {

using namespace loanmoney;

class LapDaftarMitra : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group5").arg(DbName));
        // Two offices' marketing partners (one inactive), a fintech partner
        // and a referrer; the second marketing partner's city, province,
        // segment and upline match no code.
        exec(QStringLiteral("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra, "
                            "no_id_group5, kota_kab_group5, propinsi_group5, kode_segmentasi, kode_group2) VALUES "
                            "('001.000001', 'SARI MITRA', 1, '001', 'MM', '3201000000000001', '', '', '001', ''), "
                            "('010.000001', 'JOKO MARKETING', 1, '010', 'MM', '3201000000000002', 'X9', 'Y9', 'Z9', 'W9'), "
                            "('001.000002', 'TONO LAMA', 0, '001', 'MM', '3201000000000003', '', '', '001', ''), "
                            "('001.000003', 'PT FINTECH', 1, '001', 'MF', '123', '', '', '001', ''), "
                            "('001.000004', 'REFERRER O''NEIL', 1, '001', 'MGM', '3201000000000004', '', '', '001', '')")
                 .arg(DbName));
    }

    // Prints and gives the PDF's text; empty when nothing was printed.
    QString print(Tfr_LapDaftarMitra& f, const QString& path)
    {
        answers.clear();
        f.bt_cetakClick();
        if (!f.LastReport())
            return QString();
        QString error;
        EXPECT_TRUE(f.LastReport()->exportPdf(path, &error)) << error.toStdString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"fr_FormPreview")
                w->close();
        return ztest::pdfText(path).simplified();
    }
};

TEST_F(LapDaftarMitra, KindOfficeAndActiveFlagChooseTheRows)
{
    EXPECT_EQ(loan::rules::PartnerKindLabel(QStringLiteral("MGM")), QStringLiteral("MITRA"));
    EXPECT_EQ(loan::rules::PartnerKindLabel(QStringLiteral("MA")), QStringLiteral("MITRA BISNIS AGENCY"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mitra.pdf"));
    Tfr_LapDaftarMitra f;
    f.JenisMitra = QStringLiteral("MM");
    EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
    EXPECT_EQ(f.cb_kantor->itemText(0), QStringLiteral("* - Konsolidasi"));

    // The login's office, active only.
    QString text = print(f, pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("DAFTAR MASTER MITRA MARKETING")));
    EXPECT_TRUE(text.contains(QStringLiteral(", Flag : Aktif")));
    EXPECT_TRUE(text.contains(QStringLiteral("SARI MITRA")));
    EXPECT_FALSE(text.contains(QStringLiteral("TONO LAMA")));
    EXPECT_FALSE(text.contains(QStringLiteral("JOKO MARKETING")));
    EXPECT_FALSE(text.contains(QStringLiteral("PT FINTECH")));

    // Then every office, inactive ones too, ordered by office.
    f.cb_kantor->setCurrentIndex(0);
    f.chk_aktif->setChecked(false);
    text = print(f, pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Kantor : * - Konsolidasi")));
    EXPECT_FALSE(text.contains(QStringLiteral("Flag : Aktif")));
    for (const char* name : {"SARI MITRA", "TONO LAMA", "JOKO MARKETING"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
    EXPECT_LT(text.indexOf(QStringLiteral("TONO LAMA")), text.indexOf(QStringLiteral("JOKO MARKETING")));
    EXPECT_EQ(f.RvLapMB.rowCount(), 3);

    // A referrer prints as "MITRA", his name's apostrophe and all.
    f.JenisMitra = QStringLiteral("MGM");
    text = print(f, pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("DAFTAR MASTER MITRA ")));
    EXPECT_TRUE(text.contains(QStringLiteral("REFERRER O'NEIL")));

    // No partner of a kind: said so, no print.
    f.JenisMitra = QStringLiteral("MK");
    answers.clear();
    f.bt_cetakClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
    EXPECT_TRUE(f.bt_cetak->isEnabled());
}

}  // namespace lapmitra
