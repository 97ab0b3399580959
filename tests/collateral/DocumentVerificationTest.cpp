// "Verifikasi Asset Dokumen": a second person verifies a registered
// package; header, documents and collateral records are flagged together or
// not at all.

#include "collateral/EntryAssetBPKB.h"
#include "collateral/EntryAssetDokumen2.h"
#include "collateral/EntryAssetEmas.h"
#include "collateral/VerifikasiAssetDokumen.h"
#include "tests/collateral/CollateralFixture.h"

#include <memory>

using namespace coltest;

namespace {

class DocumentVerification : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        for (const char* t : {"slik_agunan", "apolo_f0601_agunan", "sys_save_token", "kretrans"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        setParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QStringLiteral("MANUAL"));
    }

    // A package off1 registered, nothing verified yet.
    static void addUnverified(const QString& nomor, const QString& jenis, const QString& dokumen, const QStringList& ids)
    {
        addPackage(Package{nomor, QStringLiteral("001"), QStringLiteral("MASUK"), jenis, jenis == u"BPKB" ? 4 : 0,
                           QStringLiteral("SITI AMINAH"), QDate(2024, 3, 1), QDate(), ids, dokumen});
        exec(QStringLiteral("UPDATE $DB.jaminan_header SET verifikasi='0', kota='PADANG', user_register='off1' WHERE no_reff=%1").arg(q(nomor)));
        exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET verifikasi='0', kd_jenis=IF(jenis='BPKB', 'MB', NULL), karat=24, berat=10, "
                            "harga_pasar=9000000, harga_taksasi=8000000, no_seri='S-1', jenis_emas='LM' WHERE no_reff=%1")
                 .arg(q(nomor)));
    }
    static QString flags()
    {
        return value(QStringLiteral("SELECT CONCAT((SELECT GROUP_CONCAT(verifikasi) FROM $DB.jaminan_header), '|', (SELECT "
                                    "GROUP_CONCAT(verifikasi ORDER BY agunan_id) FROM $DB.jaminan_dokument), '|', (SELECT "
                                    "GROUP_CONCAT(verifikasi ORDER BY agunan_id) FROM $DB.kre_agunan))"));
    }

    // The queue opened and the package of its first row verified: `inDialog`
    // runs in the package dialog before "Simpan".
    void verify(std::function<void(Tfr_EntryAssetDokumen2&)> inDialog)
    {
        Tfr_VerifikasiAssetDokumen screen;
        screen.show();
        screen.FormActivate();
        ASSERT_GT(screen.MyQAssetDokument.rowCount(), 0);
        screen.DBGrid1->setCurrentRow(0);
        answers.nextModal([inDialog](QDialog& dialog) {
            dialog.show();
            auto& d = static_cast<Tfr_EntryAssetDokumen2&>(dialog);
            inDialog(d);
            d.bt_save->click();
            return dialog.result();
        });
        screen.bt_verifikasi->click();
    }
};

// Goal: the verifier opens each title ("Lihat"), sets its flag, and the
// save flags the header, both documents and their collateral records.
// Method: off2 verifies what off1 registered; one document through its
// entry dialog as a verifier does, the other's flag as that dialog leaves
// it in the work copy.
TEST_F(DocumentVerification, ASecondPersonFlagsHeaderDocumentsAndRecordsTogether)
{
    addUnverified(QStringLiteral("001.000005"), QStringLiteral("BPKB"), QStringLiteral("BPKB"),
                  {QStringLiteral("001.000201"), QStringLiteral("001.000202")});
    ASSERT_EQ(flags(), QStringLiteral("0|0,0|0,0"));
    loginAs("off2", "32");
    verify([this](Tfr_EntryAssetDokumen2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("View Data Asset Dokument BPKB"));
        EXPECT_EQ(d.bt_koreksi->text(), QStringLiteral("Lihat"));
        EXPECT_FALSE(d.bt_tambah->isEnabled());
        EXPECT_FALSE(d.PageControl1->isTabVisible(Tfr_EntryAssetDokumen2::TabSertifikat));
        answers.nextModal([](QDialog& entry) {
            entry.show();
            auto& e = static_cast<Tfr_EntryAssetBPKB&>(entry);
            // Looking only, but the flag can be set and kept.
            EXPECT_TRUE(e.cb_verifikasi->isEnabled());
            EXPECT_TRUE(e.bt_save->isEnabled());
            e.bt_cancel->click();
            return entry.result();
        });
        d.DBGrid1->setCurrentRow(0);
        d.bt_koreksi->click();
        // Both flags as the title dialog leaves them in the work copy.
        exec(QStringLiteral("UPDATE %1 SET verifikasi='1'").arg(d.workingTables().documents));
        d.cb_verifikasi->setCurrentIndex(1);
    });
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(flags(), QStringLiteral("1|1,1|1,1"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(jenis_jaminan, '|', roda_kendaraan, '|', `status`) FROM $DB.jaminan_header")),
              QStringLiteral("BPKB|4|MASUK"));
}

// Goal: whoever registered the package cannot verify it; nothing is
// flagged (neither the header nor any document or record).
TEST_F(DocumentVerification, TheRegisteringUserIsRefusedAndNothingIsFlagged)
{
    addUnverified(QStringLiteral("001.000005"), QStringLiteral("BPKB"), QStringLiteral("BPKB"),
                  {QStringLiteral("001.000201"), QStringLiteral("001.000202")});
    verify([](Tfr_EntryAssetDokumen2& d) {
        exec(QStringLiteral("UPDATE %1 SET verifikasi='1'").arg(d.workingTables().documents));
        d.cb_verifikasi->setCurrentIndex(1);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data yang anda entry atau koreksi sendiri tidak dapat anda verifikasi !")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(flags(), QStringLiteral("0|0,0|0,0"));
}

// Goal: a gold-only package keeps its kind and its gold item's flag is
// copied, set through the gold dialog in the verification mode.
TEST_F(DocumentVerification, AGoldPackageKeepsItsKindAndItsItemIsFlagged)
{
    addUnverified(QStringLiteral("001.000007"), QStringLiteral("EMAS"), QStringLiteral("EMAS"), {QStringLiteral("001.000301")});
    loginAs("off2", "32");
    verify([this](Tfr_EntryAssetDokumen2& d) {
        EXPECT_TRUE(d.PageControl1->isTabVisible(Tfr_EntryAssetDokumen2::TabEmas));
        answers.nextModal([](QDialog& entry) {
            entry.show();
            auto& e = static_cast<Tfr_EntryAssetEmas&>(entry);
            EXPECT_TRUE(e.cb_verifikasi->isEnabled());
            e.cb_verifikasi->setCurrentIndex(1);
            e.bt_save->click();
            return entry.result();
        });
        d.DBGrid4->setCurrentRow(0);
        d.bt_koreksi_emas->click();
        d.cb_verifikasi->setCurrentIndex(1);
    });
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(flags(), QStringLiteral("1|1|1"));
    EXPECT_EQ(value(QStringLiteral("SELECT jenis_jaminan FROM $DB.jaminan_header")), QStringLiteral("EMAS"));
}

// Goal: the queue is the office's documents in the chosen state; a search
// text is bound and its wildcards are taken as typed.
TEST_F(DocumentVerification, TheQueueListsTheOfficesDocumentsAndSearchesLiterally)
{
    addUnverified(QStringLiteral("001.000005"), QStringLiteral("BPKB"), QStringLiteral("BPKB"),
                  {QStringLiteral("001.000201"), QStringLiteral("001.000202")});
    addUnverified(QStringLiteral("010.000001"), QStringLiteral("BPKB"), QStringLiteral("BPKB"), {QStringLiteral("010.000201")});
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET kode_kantor='010' WHERE no_reff='010.000001'"));
    Tfr_VerifikasiAssetDokumen screen;
    screen.show();
    screen.FormActivate();
    EXPECT_EQ(screen.MyQAssetDokument.rowCount(), 2);  // one row per document, office 001 only
    screen.Edit1->setText(QStringLiteral("SITI%"));
    screen.bt_searchClick();
    EXPECT_EQ(screen.MyQAssetDokument.rowCount(), 0);
    EXPECT_FALSE(screen.filter_status->isEnabled());
    screen.Edit1->setText(QStringLiteral("000202"));
    screen.bt_searchClick();
    EXPECT_EQ(screen.MyQAssetDokument.rowCount(), 1);
}

}  // namespace
