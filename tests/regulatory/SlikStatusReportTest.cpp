// Goal: "Laporan Status SLIK Pelapor" prints the facilities the bank
// reports as of a date, for the whole bank or one branch (with its cash
// offices), says "Maaf, Tidak ada data !" for a date before any facility,
// prints 15-digit balances whole, and its preview exports the same rows.
// Method: facility, debtor and collateral rows planted as the SLIK browser
// writes them, the report opened as the menu opens it, printed for each
// branch and date, rows, PDF text and the exported workbook read back.
#include "platform/sheet/XlsxReader.h"
#include "regulatory/LapSLIKPelapor.h"
#include "tests/reports/ReportsFixture.h"

#include <QDir>

namespace {

using namespace reptest;

class SlikStatusReport : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        for (const char* t : {"slik_kredit", "slik_debitur_individu", "slik_debitur_badan_usaha", "slik_agunan"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'SLK%'"));
        exec(QStringLiteral("INSERT IGNORE INTO $DB.slik_ref_kode_kondisi (kode, nama) VALUES ('00', 'FASILITAS AKTIF'), ('02', 'LUNAS')"));
        // SLK1 at the head office, SLK2 at its cash office, SLK3 at Garut
        // (a business debtor with two collateral items), SLK4 paid off on
        // 15 May, SLK5 contracted after the reporting date.
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, verifikasi) VALUES "
                            "('SLK1', 'C1', '001', 1), ('SLK2', 'C2', '002', 1), ('SLK3', 'C3', '010', 1), ('SLK4', 'C1', '001', 1), "
                            "('SLK5', 'C2', '002', 1)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.slik_kredit (no_rekening, cif, tanggal_akad_awal, tanggal_awal_kredit, tanggal_mulai, tanggal_jatuh_tempo, "
            "kode_kolektibilitas, prosentase_suku_bunga, baki_debet, kode_kondisi, tanggal_kondisi, kode_kantor_cabang, operasi_data) VALUES "
            "('SLK1', 'C1', '2024-01-10', '2024-01-10', '2024-01-10', '2025-01-10', '1', 18, 123456789012345.00, '00', NULL, '001', 'C'), "
            "('SLK2', 'C2', '2024-02-10', '2024-02-10', '2024-04-10', '2025-02-10', '3', 24, 5000000, '00', NULL, '002', 'U'), "
            "('SLK3', 'C3', '2023-06-01', '2023-06-01', '2023-06-01', '2026-06-01', '5', 12, 70000000, '00', NULL, '010', 'C'), "
            "('SLK4', 'C1', '2023-01-10', '2023-01-10', '2023-01-10', '2024-01-10', '1', 18, 0, '02', '2024-05-15', '001', 'C'), "
            "('SLK5', 'C2', '2024-07-02', '2024-07-02', '2024-07-02', '2025-07-02', '1', 18, 9000000, '00', NULL, '002', 'C')"));
        exec(QStringLiteral("INSERT INTO $DB.slik_debitur_individu (cif, nik_passport, nama, nama_lengkap, alamat) VALUES "
                            "('C1', '3277011204850001', 'AGUS', 'AGUS SETIAWAN', 'JL. MELONG 17'), ('C2', '3277', 'RINA', 'RINA K', 'JL. BAROS')"));
        exec(QStringLiteral("INSERT INTO $DB.slik_debitur_badan_usaha (cif, no_identitas_badan_usaha, nama_badan_usaha, alamat) VALUES "
                            "('C3', 'AHU-77', 'CV MAJU JAYA', 'JL. PABRIK 1')"));
        exec(QStringLiteral("INSERT INTO $DB.slik_agunan (kode_register_agunan, no_rekening, cif, bukti_kepemilikan) VALUES "
                            "('A1', 'SLK3', 'C3', 'SHM 12'), ('A2', 'SLK3', 'C3', 'BPKB 9')"));
        loginAs("admin", "1", "001", "001");
    }

    std::unique_ptr<Tfr_LapSLIKPelapor> open(const char* branch, const QDate& date)
    {
        auto f = std::make_unique<Tfr_LapSLIKPelapor>();
        EXPECT_TRUE(chooseBranchOffice(*f, branch, nullptr)) << branch;
        f->tgl2->setDate(date);
        return f;
    }
};

TEST_F(SlikStatusReport, BranchAndDateSelectTheFacilities)
{
    struct Case {
        const char* branch;
        QDate date;
        QStringList accounts;
    };
    const Case cases[] = {
        {"*", QDate(2024, 6, 30), {"SLK1", "SLK2", "SLK3"}},
        {"*", QDate(2024, 5, 31), {"SLK1", "SLK2", "SLK3", "SLK4"}},  // paid off in May: still May's
        {"*", QDate(2024, 7, 31), {"SLK1", "SLK2", "SLK3", "SLK5"}},
        {"001", QDate(2024, 6, 30), {"SLK1", "SLK2"}},  // the branch with its cash office
        {"010", QDate(2024, 6, 30), {"SLK3"}},
        {"*", QDate(2022, 12, 31), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + " " + c.date.toString(Qt::ISODate).toStdString());
        answers.clear();
        auto f = open(c.branch, c.date);
        f->bt_cetak->click();
        if (c.accounts.isEmpty()) {
            EXPECT_EQ(answers.messageTexts().value(0), QStringLiteral("Maaf, Tidak ada data !"));
            EXPECT_TRUE(f->bt_cetak->isEnabled());
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(sortedColumn(f->lastRun()->rows, "no_rekening"), c.accounts);
        closePreviews();
    }
}

TEST_F(SlikStatusReport, PrintsWholeAndExportsTheSameRows)
{
    auto f = open("*", QDate(2024, 6, 30));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Laporan Status SLIK Pelapor"));
    EXPECT_EQ(f->cb_cabang->itemText(0), QStringLiteral("* - Konsolidasi"));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CV MAJU JAYA")));
    EXPECT_TRUE(text.contains(QStringLiteral("SHM 12, BPKB 9")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tanggal Pelaporan SLIK : 30 Juni 2024"))) << text.toStdString();
    const auto& rows = f->lastRun()->rows;
    ASSERT_EQ(rows.rowCount(), 3);
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    const QString file = QDir::temp().filePath(QStringLiteral("slik_status.xlsx"));
    QFile::remove(file);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->btnExportExcel->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book);
    for (const char* account : {"SLK1", "SLK2", "SLK3"})
        EXPECT_TRUE(workbookHas(file, QString::fromLatin1(account))) << account;
    EXPECT_FALSE(workbookHas(file, QStringLiteral("SLK4")));
}

}  // namespace
