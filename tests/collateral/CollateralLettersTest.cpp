// The collateral listings and letters: the listing over the five loan
// slots, the letters' numbers taken only when printed, the pick-up
// letter's penalty line and the borrower's legal address.

#include "collateral/CetakSuratPengambilanJaminan.h"
#include "collateral/DataAgunanBermotor.h"
#include "collateral/DataAgunanSertifikat.h"
#include "collateral/SuratPerpanjanganSTNK.h"
#include "collateral/rules/CollateralLetters.h"
#include "core/FormPreview.h"
#include "tests/collateral/CollateralFixture.h"
#include "tests/platform/PdfText.h"
#include "tests/support/PrintToPaper.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QFile>
#include <QTemporaryDir>

using namespace coltest;
namespace rules = collateral::rules;

namespace {

TEST(LetterRules, NumbersAndPenalty)
{
    EXPECT_EQ(rules::RenewalLetterNumber(QStringLiteral("001"), 7, QDate(2024, 3, 15)), QStringLiteral("001.007/S.Peng/TRZLV/03/2024"));
    EXPECT_EQ(rules::PickUpLetterNumber(12, QStringLiteral("QLN"), QStringLiteral("001"), QStringLiteral("III"), QDate(2024, 3, 15)),
              QStringLiteral("012/QLN/001/III/2024"));
    EXPECT_EQ(rules::PenaltyLine(Amount::fromText(u"1500.5"), QStringLiteral("seribu lima ratus rupiah")),
              QStringLiteral("1,500.50 (seribu lima ratus rupiah)"));
    EXPECT_EQ(rules::PenaltyLine(Amount(), QStringLiteral("nol rupiah")), QStringLiteral("0.00 (nol)"));
}

class CollateralLetters : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        const QString to = ztest::testDb().appDir + QStringLiteral("Report");
        QDir().mkpath(to);
        const QDir from(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"));
        for (const char* f : {"RvKeteranganSTNK.zrpt", "RvPengantarSTNK.zrpt", "RvPengambilanBPKB.zrpt", "RvPengambilanSertifikat.zrpt",
                              "DaftarAgunanSertifikat.zrpt", "DaftarAgunanBermotor.zrpt"}) {
            QFile::remove(to + u'/' + QString::fromLatin1(f));
            QFile::copy(from.filePath(QString::fromLatin1(f)), to + u'/' + QString::fromLatin1(f));
        }
        for (const char* t : {"kretrans", "nasabah_alamat"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM $DB.counter WHERE setting LIKE 'PERPANJANG%' OR setting LIKE 'NO_AMBIL%'"));
        // Loan K0001 disbursed on its date with a vehicle in slot 3; loan
        // K0002 names the same vehicle in slot 1 and a certificate in slot
        // 2, but its disbursement is booked on another day.
        addRecord(Record{QStringLiteral("001.000101"), QStringLiteral("001"), QStringLiteral("1")});
        exec(QStringLiteral("UPDATE $DB.kre_agunan SET kend_jenis_kendaraan='MB', kend_no_rangka='RK-9', kend_no_polisi='BA 1 X'"));
        exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_kantor, verifikasi, tanah_no_shm, kend_jenis_kendaraan) VALUES "
                            "('001.000102', '001', '1', 'SHM-5', NULL)"));
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id3='001.000101', tgl_realisasi='2024-01-10' WHERE no_rekening='001.K0001'"));
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1='001.000101', agunan_id2='001.000102', tgl_realisasi='2024-01-10' WHERE "
                            "no_rekening='001.K0002'"));
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                            "(1, '001.K0001', '100', '2024-01-10', 5000000), (2, '001.K0002', '100', '2024-01-11', 5000000)"));
        openLoanBooks();
    }

    // Prints the preview's pages into a PDF as a printer would, and gives
    // their text: what went to paper.
    QString print(Tfr_FormPreview& p) { return ztest::printToPaper(p, answers, dir_.filePath(QStringLiteral("printed.pdf"))); }
    // The text of the next preview as shown, and as printed when `printed`
    // is given.
    void onPreview(QString& shown, QString* printed = nullptr, std::function<void()> meanwhile = nullptr)
    {
        answers.nextModal([this, &shown, printed, meanwhile](QDialog& d) {
            auto& p = static_cast<Tfr_FormPreview&>(d);
            const QString pdf = dir_.filePath(QStringLiteral("shown.pdf"));
            EXPECT_TRUE(p.Report()->exportPdf(pdf));
            shown = ztest::pdfText(pdf).simplified();
            if (meanwhile)
                meanwhile();
            if (printed)
                *printed = print(p);
            return int(QDialog::Accepted);
        });
    }
    QTemporaryDir dir_;
};

// Goal: a loan's collateral in slot 3 is listed like one in slot 1; a loan
// not disbursed on its disbursement date is not listed; the certificate
// listing lists records with a certificate number only.
TEST_F(CollateralLetters, TheListingsFollowTheSlotsOfDisbursedLoans)
{
    Tfr_DataAgunanBermotor vehicles;
    vehicles.show();
    vehicles.FormActivate();
    EXPECT_EQ(vehicles.MyQDataAgunan.rowCount(), 1);
    EXPECT_EQ(vehicles.MyQDataAgunan.text(QStringLiteral("no_rekening")), QStringLiteral("001.K0001"));
    vehicles.Edit1->setText(QStringLiteral("BUDI%"));
    vehicles.bt_goClick();
    EXPECT_EQ(vehicles.MyQDataAgunan.rowCount(), 0);  // a typed % is a character
    vehicles.Edit1->setText(QStringLiteral("BUDI"));
    vehicles.bt_goClick();
    EXPECT_EQ(vehicles.MyQDataAgunan.rowCount(), 1);

    Tfr_DataAgunanSertifikat certificates;
    EXPECT_EQ(certificates.MyQDataAgunan.rowCount(), 0);  // the certificate's loan was not disbursed on its date
    exec(QStringLiteral("UPDATE $DB.kretrans SET tgl_trans='2024-01-10'"));
    ztest::openBooks();  // the planted rows' openings follow them to their new date
    certificates.bt_refreshClick();
    ASSERT_EQ(certificates.MyQDataAgunan.rowCount(), 1);
    EXPECT_EQ(certificates.MyQDataAgunan.text(QStringLiteral("TANAH_NO_SHM")), QStringLiteral("SHM-5"));
}

// Goal: the renewal letter shows the next number without using it; a
// print takes it (the next letter gets the following one), and a number
// another workstation took meanwhile is not printed twice.
TEST_F(CollateralLetters, ARenewalLetterTakesItsNumberWhenPrinted)
{
    Tfr_SuratPerpanjanganSTNK screen;
    screen.show();
    screen.FormActivate();
    ASSERT_EQ(screen.MyQSTNK.rowCount(), 1);
    screen.DBGrid1->setCurrentRow(0);
    QString shown, printed;
    onPreview(shown);
    screen.bt_printClick();
    EXPECT_TRUE(shown.contains(QStringLiteral("001.001/S.Peng/TRZLV/03/2024"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("RK-9"))) << shown.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.counter WHERE setting='PERPANJANG_STNK001'")), QStringLiteral("0"));

    // Shown with 001, but another workstation prints 001 meanwhile: this
    // one goes to paper as 002.
    onPreview(shown, &printed, [] { exec(QStringLiteral("SELECT $DB.get_next_counter('PERPANJANG_STNK001', 1)")); });
    screen.bt_printClick();
    EXPECT_TRUE(shown.contains(QStringLiteral("001.001/S.Peng/TRZLV/03/2024"))) << shown.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("001.002/S.Peng/TRZLV/03/2024"))) << printed.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT nomor FROM $DB.counter WHERE setting='PERPANJANG_STNK001'")), QStringLiteral("2"));

    onPreview(shown, &printed);
    screen.bt_printClick();
    EXPECT_TRUE(printed.contains(QStringLiteral("001.003/S.Peng/TRZLV/03/2024"))) << printed.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT nomor FROM $DB.counter WHERE setting='PERPANJANG_STNK001'")), QStringLiteral("3"));
}

// Goal: the pick-up letter of a title prints the penalty in figures and
// words and the borrower's legal address; a gold item has no letter.
TEST_F(CollateralLetters, APickUpLetterPrintsThePenaltyAndTheLegalAddress)
{
    addPackage(Package{QStringLiteral("001.000005"), QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("BPKB"), 4,
                       QStringLiteral("BUDI SANTOSO"), QDate(2024, 3, 1), QDate(), {QStringLiteral("001.000101")}, QStringLiteral("BPKB")});
    exec(QStringLiteral("UPDATE $DB.nasabah SET alamat_legal='KTP' WHERE nasabah_id='001.C01'"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw) VALUES ('001.C01', 'JL. KENANGA 9', '003', "
                        "'004')"));
    Tfr_CetakSuratPengambilanJaminan screen;
    screen.show();
    screen.no_rekening->setText(QStringLiteral("001.K0001"));
    screen.no_rekeningExit();
    EXPECT_EQ(screen.nm_nasabah->text(), QStringLiteral("BUDI SANTOSO"));
    ASSERT_EQ(screen.MyQJaminan.rowCount(), 1) << answers.messageTexts().join(u'|').toStdString();
    screen.DBGrid1->setCurrentRow(0);
    QString text, printed;
    onPreview(text, &printed);
    screen.bt_cetakClick();
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    for (const char* part : {"SURAT PENGAMBILAN JAMINAN", "001//001/III/2024", "JL. KENANGA 9 RT.003 RW.004", "0.00 (nol)", "B-001.000101"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(part))) << part << " in " << printed.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT nomor FROM $DB.counter WHERE setting='NO_AMBIL_JAMINAN001'")), QStringLiteral("1"));

    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET jenis='EMAS'"));
    screen.no_rekeningExit();
    screen.DBGrid1->setCurrentRow(0);
    answers.clear();
    screen.bt_cetakClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Surat Pengambilan Jaminan hanya untuk BPKB atau SERTIFIKAT...!")});
}

// Goal: the five sources of the legal address.
TEST_F(CollateralLetters, TheLegalAddressFollowsItsSource)
{
    exec(QStringLiteral("UPDATE $DB.nasabah SET alamat='JL. MAWAR 2', desa='DESA A', kecamatan='KEC B', kodepos='25111' WHERE "
                        "nasabah_id='001.C01'"));
    auto address = [] {
        return value(QStringLiteral("SELECT %1 FROM $DB.nasabah ns LEFT JOIN $DB.nasabah_alamat na ON na.nasabah_id=ns.nasabah_id WHERE "
                                    "ns.nasabah_id='001.C01'")
                         .arg(rules::LegalAddressSql()));
    };
    EXPECT_EQ(address(), QStringLiteral("JL. MAWAR 2 DESA A KEC B 25111"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, surat_alamat, surat_rt, surat_rw, "
                        "kerja_alamat, kerja_rt, kerja_rw, lain_alamat, lain_desa, lain_kecamatan, lain_kode_pos) VALUES ('001.C01', 'K', "
                        "'1', '2', 'S', '3', '4', 'W', '5', '6', 'L', 'LD', 'LK', '9')"));
    const std::pair<const char*, const char*> cases[] = {
        {"KTP", "K RT.1 RW.2"}, {"SURAT", "S RT.3 RW.4"}, {"KANTOR", "W RT.5 RW.6"}, {"LAIN", "L LD LK 9"}};
    for (const auto& [source, expected] : cases) {
        exec(QStringLiteral("UPDATE $DB.nasabah SET alamat_legal=%1 WHERE nasabah_id='001.C01'").arg(q(QString::fromLatin1(source))));
        EXPECT_EQ(address(), QString::fromLatin1(expected)) << source;
    }
}

}  // namespace
