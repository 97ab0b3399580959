// Goal: the vehicle collateral list's print lists, for each kind of user,
// office chosen and search text, every vehicle of the loans disbursed on
// their disbursement date that the list's search finds (not one page of
// them); a user outside the entitled groups chooses among his branch's
// offices only; a search that finds nothing prints an empty list.
//
// Method: three loans worked by hand. 001.K0001 (BUDI SANTOSO, office 001)
// and 010.K0003 (SITI AMINAH, office 010) disbursed on their date with a
// vehicle; 001.K0002 names a vehicle but its disbursement is booked on
// another day. The print's PDF is read back from the preview.
#include "collateral/DataAgunanBermotor.h"
#include "core/FormPreview.h"
#include "tests/collateral/CollateralFixture.h"
#include "tests/platform/PdfText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace coltest;

namespace vehiclelistingprint {

struct PrintCase {
    const char* name;
    const char* user;      // "off1" (branch 001 only) or "adm1" (IT)
    const char* office;    // chosen in cb_kantor
    const char* search;
    QStringList printed;   // the accounts on the print, in order
};

class VehicleListingPrint : public CollateralDb, public ::testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        const QString to = ztest::testDb().appDir + QStringLiteral("Report");
        QDir().mkpath(to);
        const QDir from(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"));
        QFile::remove(to + QStringLiteral("/DaftarAgunanBermotor.zrpt"));
        QFile::copy(from.filePath(QStringLiteral("DaftarAgunanBermotor.zrpt")), to + QStringLiteral("/DaftarAgunanBermotor.zrpt"));
        exec(QStringLiteral("DELETE FROM $DB.kretrans"));
        addRecord(Record{QStringLiteral("001.000101"), QStringLiteral("001"), QStringLiteral("1")});
        addRecord(Record{QStringLiteral("010.000103"), QStringLiteral("010"), QStringLiteral("1"), QStringLiteral("SITI AMINAH")});
        exec(QStringLiteral("UPDATE $DB.kre_agunan SET kend_jenis_kendaraan='MB', kend_no_rangka=CONCAT('RK-', agunan_id)"));
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_integrasi, verifikasi) VALUES "
                            "('010.K0003', '001.C02', '010', '01', 1)"));
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1='001.000101', tgl_realisasi='2024-01-10' WHERE no_rekening='001.K0001'"));
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1='001.000101', tgl_realisasi='2024-01-10' WHERE no_rekening='001.K0002'"));
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id2='010.000103', tgl_realisasi='2024-02-05' WHERE no_rekening='010.K0003'"));
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                            "(1, '001.K0001', '100', '2024-01-10', 5000000), (2, '001.K0002', '100', '2024-01-11', 5000000), "
                            "(3, '010.K0003', '100', '2024-02-05', 7000000)"));
        openLoanBooks();
    }
    QTemporaryDir dir_;
};

TEST_P(VehicleListingPrint, PrintsWhatTheSearchFinds)
{
    const PrintCase& c = GetParam();
    loginAs(c.user, QByteArray(c.user) == "adm1" ? "1" : "31");
    Tfr_DataAgunanBermotor f;
    f.show();
    f.FormActivate();
    QStringList offices;
    for (int i = 0; i < f.cb_kantor->count(); ++i)
        offices << f.cb_kantor->itemData(i).toString();
    EXPECT_EQ(offices, QByteArray(c.user) == "adm1" ? (QStringList{"001", "002", "010"}) : (QStringList{"001", "002"}));
    const int at = f.cb_kantor->findData(QString::fromLatin1(c.office));
    ASSERT_GE(at, 0) << c.office;
    f.cb_kantor->setCurrentIndex(at);
    f.Edit1->setText(QString::fromLatin1(c.search));
    f.bt_goClick();

    QString shown;
    bool previewed = false;
    answers.nextModal([&](QDialog& d) {
        auto& p = static_cast<Tfr_FormPreview&>(d);
        const QString pdf = dir_.filePath(QStringLiteral("shown.pdf"));
        EXPECT_TRUE(p.Report()->exportPdf(pdf));
        shown = ztest::pdfText(pdf).simplified();
        previewed = true;
        return int(QDialog::Accepted);
    });
    f.bt_printClick();
    ASSERT_TRUE(previewed) << answers.messageTexts().join(u'|').toStdString();
    int last = -1;
    for (const QString& account : c.printed) {
        const int found = int(shown.indexOf(account));
        EXPECT_GT(found, last) << account.toStdString() << "\n" << shown.toStdString();
        last = found;
    }
    for (const char* other : {"001.K0001", "001.K0002", "010.K0003"})
        if (!c.printed.contains(QString::fromLatin1(other)))
            EXPECT_FALSE(shown.contains(QString::fromLatin1(other))) << other << "\n" << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Collateral, VehicleListingPrint,
    ::testing::Values(PrintCase{"ownOffice", "off1", "001", "", {"001.K0001"}},
                      PrintCase{"byName", "off1", "001", "BUDI", {"001.K0001"}},
                      PrintCase{"byAccountStart", "off1", "001", "001.K", {"001.K0001"}},
                      PrintCase{"percentIsACharacter", "off1", "001", "BUDI%", {}},
                      PrintCase{"cashOfficeNone", "off1", "002", "", {}},
                      PrintCase{"otherBranchForIT", "adm1", "010", "", {"010.K0003"}},
                      PrintCase{"otherBranchNameNotFound", "adm1", "010", "BUDI", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace vehiclelistingprint
