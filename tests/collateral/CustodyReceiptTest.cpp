// The custody register's receipt: printed once, recorded only when it went
// to the printer, a reprint view-only unless approved; read back from its
// PDF.

#include "collateral/TransaksiAssetDokumen2.h"
#include "core/FormPreview.h"
#include "security/OtorisasiCetak.h"
#include "tests/collateral/CollateralFixture.h"
#include "tests/platform/PdfText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace coltest;

namespace {

class CustodyReceipt : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        // The receipt layouts, where the program looks for them.
        const QString to = ztest::testDb().appDir + QStringLiteral("Report");
        QDir().mkpath(to);
        const QDir from(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"));
        for (const QString& f : from.entryList({QStringLiteral("Rv*In.zrpt"), QStringLiteral("Rv*Out.zrpt")})) {
            QFile::remove(to + u'/' + f);
            QFile::copy(from.filePath(f), to + u'/' + f);
        }
        addPackage(Package{QStringLiteral("001.000005"), QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("BPKB"), 4,
                           QStringLiteral("SITI AMINAH"), QDate(2024, 3, 1), QDate(), {QStringLiteral("001.000201")}, QStringLiteral("BPKB")});
        exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET no_polisi='BA 1234 XY', blanko='Y', asli_blanko='1', faktur_pemilik='Y', "
                            "asli_faktur_pemilik='2', no_faktur='F-77'"));
        register_ = std::make_unique<Tfr_TransaksiAssetDokumen2>();
        register_->show();
        register_->Edit1->setText(QStringLiteral("001.000005"));
        register_->bt_searchClick();
        register_->DBGrid1->setCurrentRow(0);
    }
    void TearDown() override
    {
        register_.reset();
        CollateralDb::TearDown();
    }

    // The preview of the next print: what it allowed, its text read back
    // from the PDF, and whether the user printed (`print`).
    struct Shown {
        bool printEnabled = false;
        bool saveEnabled = false;
        QString pdfText;
        QString caption;
    };
    void onPreview(Shown& shown, bool print)
    {
        answers.nextModal([&shown, print](QDialog& d) {
            auto& p = static_cast<Tfr_FormPreview&>(d);
            shown.printEnabled = p.sb_print->isEnabled();
            shown.saveEnabled = p.sb_save->isEnabled();
            shown.caption = p.windowTitle();
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("tt.pdf"));
            QString error;
            EXPECT_TRUE(p.Report()->exportPdf(pdf, &error)) << error.toStdString();
            shown.pdfText = ztest::pdfText(pdf).simplified();
            if (print)
                p.setTag(2);
            return int(QDialog::Accepted);
        });
    }
    static QString flag() { return value(QStringLiteral("SELECT CONCAT(nomor, '|', setting, '|', `user`) FROM $DB.flg_cetak")); }

    std::unique_ptr<Tfr_TransaksiAssetDokumen2> register_;
};

// Goal: the first print shows the entry receipt with the document and its
// papers, and records the print only when it went to the printer.
TEST_F(CustodyReceipt, TheFirstPrintIsRecordedOnlyWhenPrinted)
{
    Shown shown;
    onPreview(shown, false);
    press(*register_, "bt_print");
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(shown.printEnabled);
    EXPECT_TRUE(shown.saveEnabled);
    EXPECT_EQ(shown.caption, QStringLiteral("Print Preview - Transaksi Aset Dokumen"));
    for (const char* part : {"TANDA TERIMA JAMINAN MASUK BPKB", "001.000005", "B-001.000201", "BA 1234 XY", "Ada, ASLI", "Ada, COPY No. F-77"})
        EXPECT_TRUE(shown.pdfText.contains(QString::fromLatin1(part))) << part << " in " << shown.pdfText.toStdString();
    EXPECT_EQ(flag(), QString());  // looked at only

    onPreview(shown, true);
    press(*register_, "bt_print");
    EXPECT_EQ(flag(), QStringLiteral("001.000005|ASSET_IN|off1"));
}

// Goal: a printed receipt is a reprint: without an approval the preview
// only shows it (and records nothing); an approved reprint prints and
// records the reprinting user.
TEST_F(CustodyReceipt, AReprintPrintsOnlyWhenApproved)
{
    exec(QStringLiteral("INSERT INTO $DB.flg_cetak (nomor, setting, tgl, flag, `user`) VALUES ('001.000005', 'ASSET_IN', NOW(), 1, 'off2')"));
    for (const bool approved : {false, true}) {
        answers.clear();
        answers.nextQuestion(true);  // "Reprint Tanda Terima ?"
        answers.nextModal([approved](QDialog& request) {
            EXPECT_EQ(CetakModul, QStringLiteral("VALIDASI"));
            EXPECT_TRUE(CetakPesan.startsWith(QStringLiteral("Transaksi=Reprint Transaksi Aset Dokumen")));
            static_cast<Tfr_OtorisasiCetak&>(request).setTag(approved ? 2 : 0);
            return int(QDialog::Accepted);
        });
        Shown shown;
        onPreview(shown, approved);
        press(*register_, "bt_print");
        EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Maaf, Tanda Terima BPKB tersebut sudah dicetak !"),
                                                       QStringLiteral("Reprint Tanda Terima ?")}));
        EXPECT_EQ(shown.printEnabled, approved);
        EXPECT_EQ(shown.saveEnabled, approved);
        EXPECT_EQ(flag(), approved ? QStringLiteral("001.000005|ASSET_IN|off1") : QStringLiteral("001.000005|ASSET_IN|off2"));
    }
}

// Goal: a print refused before the preview: unverified documents, another
// office's package; and a print whose flag cannot be stored says so.
TEST_F(CustodyReceipt, RefusalsAndAFailedFlagAreShown)
{
    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET verifikasi='0'"));
    press(*register_, "bt_print");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, data masih ada yang belum di verifikasi !")});
    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET verifikasi='1'"));

    answers.clear();
    loginAs("off1", "31", "010", "010");
    press(*register_, "bt_print");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, anda tidak dapat mencetak data dari kantor lain...!")});
    // Unless the documents lie at his office.
    answers.clear();
    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET kode_kantor_lokasi_jaminan='010'"));
    register_->bt_searchClick();
    register_->DBGrid1->setCurrentRow(0);
    // The server refuses the flag's row.
    exec(QStringLiteral("CREATE TRIGGER $DB.flg_cetak_tolak BEFORE INSERT ON $DB.flg_cetak FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                        "MESSAGE_TEXT = 'flg_cetak penuh'"));
    Shown shown;
    onPreview(shown, true);
    press(*register_, "bt_print");
    exec(QStringLiteral("DROP TRIGGER $DB.flg_cetak_tolak"));
    ASSERT_EQ(answers.messages().size(), 1u) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.messageTexts().front().startsWith(QStringLiteral("Tanda Terima sudah dicetak, tetapi status cetak gagal disimpan")));
    EXPECT_TRUE(answers.messageTexts().front().contains(QStringLiteral("flg_cetak penuh")));
    EXPECT_EQ(flag(), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.wuxo_logbin")), QStringLiteral("1"));
}

}  // namespace
