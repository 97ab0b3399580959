// Goal: "Laporan Asset Dokumen" lists the document packages registered up
// to the date with each of their documents, by kind, branch and office,
// status, holding office, storage centre and expiry; a lent package shows
// its customer and its borrower apart; each document's description; Esc
// during a print asks, No goes on and Yes prints nothing.
// Method: the reports' test bank with a branch 050 (cash office 051) of its
// own packages, report date 30 June 2024; the screen opened as the menu
// opens it. Worked by hand:
//   F1 050 MASUK  1 Jun: B-1 (route permit, tax expired 1 May; at 050, B1)
//                 and B-2 (at 051, B2)
//   F2 051 PINJAM 10 Jun: SHGB-3 without maturity (at 050, B1); lent to
//                 PEMINJAM DUA, deposited by CUST DUA of JL ASLI DUA
//   F3 050 MASUK  1 Jul: after the date
//   F4 050 KELUAR 1 May: no document
//   F5 050 MASUK  2 May: SHM-5, no date at all (at 050, B2)
#include "reports/loan/LapAssetDokumen2.h"
#include "tests/reports/ReportsFixture.h"

#include <QScopeGuard>
#include <QTimer>

using namespace reptest;

namespace {

class CollateralDocuments : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral(
            "REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, nama_area_kerja) "
            "VALUES ('050', '050', 'CABANG BEKASI', '050', 'A5', 'BEKASI'), ('051', '050', 'KAS TAMBUN', '051', 'A5', 'TAMBUN')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_beluta (kode_beluta, nama_beluta) VALUES ('B1', 'BELUTA SATU'), ('B2', 'BELUTA DUA')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.jaminan_header (id, nomor, no_reff, tgl, nama, alamat, jenis_jaminan, `status`, no_rekening, kode_kantor) "
            "VALUES (501, 'N1', 'F1', '2024-06-01', 'CUST SATU', 'JL SATU', 'BPKB', 'MASUK', 'A1', '050'), "
            "(502, 'N2', 'F2', '2024-06-10', 'PEMINJAM DUA', 'JL PINJAM', 'SERTIFIKAT', 'PINJAM', 'A2', '051'), "
            "(503, 'N3', 'F3', '2024-07-01', 'CUST TIGA', 'JL TIGA', 'BPKB', 'MASUK', 'A3', '050'), "
            "(504, 'N4', 'F4', '2024-05-01', 'CUST EMPAT', 'JL EMPAT', 'BPKB', 'KELUAR', 'A4', '050'), "
            "(505, 'N5', 'F5', '2024-05-02', 'CUST LIMA', 'JL LIMA', 'SERTIFIKAT', 'MASUK', 'A5', '050')"));
        exec(QStringLiteral("REPLACE INTO $DB.jaminan_history (id, nomor, no_reff, tgl, nama, alamat, `status`, kode_kantor) VALUES "
                            "(502, 'N2', 'F2', '2024-06-01', 'CUST DUA', 'JL ASLI DUA', 'MASUK', '051')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.jaminan_dokument (id, no_reff, jenis, nomor_bpkb, nama_bpkb, sk_trayek, no_sk_trayek, "
            "tgl_expired_sk_trayek, tgl_expired_pajak, tgl_expired_stnk, no_shm, no_shgb, tgl_jt_shgb, nama_pemilik_sertifikat, "
            "kode_kantor_lokasi_jaminan, lokasi_penyimpanan) VALUES "
            "(5001, 'F1', 'BPKB', 'B-1', 'PEMILIK 1', 'Y', 'SK-1', '2026-01-01', '2024-05-01', '2026-01-01', NULL, NULL, NULL, NULL, '050', 'B1'), "
            "(5002, 'F1', 'BPKB', 'B-2', 'PEMILIK 2', 'N', NULL, NULL, '2025-01-01', NULL, NULL, NULL, NULL, NULL, '051', 'B2'), "
            "(5003, 'F2', 'SERTIFIKAT', NULL, NULL, 'N', NULL, NULL, NULL, NULL, '', 'SHGB-3', NULL, 'PEMILIK 3', '050', 'B1'), "
            "(5004, 'F3', 'BPKB', 'B-4', 'PEMILIK 4', 'N', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '050', 'B1'), "
            "(5005, 'F5', 'SERTIFIKAT', NULL, NULL, 'N', NULL, NULL, NULL, NULL, 'SHM-5', NULL, NULL, 'PEMILIK 5', '050', 'B2')"));
    }
    std::unique_ptr<Tfr_LapAssetDokumen2> open(const char* branch, const char* office)
    {
        auto f = std::make_unique<Tfr_LapAssetDokumen2>();
        if (branch)
            EXPECT_TRUE(chooseBranchOffice(*f, branch, office));
        return f;
    }
    static void choose(QComboBox* c, const char* value)
    {
        const int i = c->findData(QString::fromLatin1(value));
        c->setCurrentIndex(i >= 0 ? i : c->findText(QString::fromLatin1(value)));
    }
};

const QString kD1 = QStringLiteral("BPKB : B-1,an : PEMILIK 1,SK Trayek : SK-1,Tgl.Exp Pajak : 01-05-2024,Tgl.Exp STNK : 01-01-2026,"
                                   "Tgl.Exp SK Trayek : 01-01-2026");
const QString kD2 = QStringLiteral("BPKB : B-2,an : PEMILIK 2,Tgl.Exp Pajak : 01-01-2025,Tgl.Exp STNK : -");
const QString kD3 = QStringLiteral("SHGB : SHGB-3,an : PEMILIK 3,Tgl.Exp : -");
const QString kD5 = QStringLiteral("SHM : SHM-5,an : PEMILIK 5");

TEST_F(CollateralDocuments, FiltersScopesAndDescriptions)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('cs_tambun', '95', 'CS TAMBUN', '0', 'CS', '050', '')"));
    const QString f1d1 = QStringLiteral("F1|CUST SATU||") + kD1, f1d2 = QStringLiteral("F1|CUST SATU||") + kD2,
                  f2 = QStringLiteral("F2|CUST DUA|PEMINJAM DUA|") + kD3, f4 = QStringLiteral("F4|CUST EMPAT||"),
                  f5 = QStringLiteral("F5|CUST LIMA||") + kD5;
    struct Case {
        const char* name;
        const char* user;  // "admin" or the cash-office user
        const char* branch;
        const char* office;
        const char* jenis;
        const char* status;
        const char* location;
        const char* storage;
        bool expired;
        QDate date;
        QStringList rows;
    };
    const QDate d = kReportDate;
    const Case cases[] = {
        {"the branch", "admin", "050", "*", "ALL", "ALL", "*", "*", false, d, {f5, f1d1, f1d2, f4, f2}},
        {"expired by the date", "admin", "050", "*", "ALL", "ALL", "*", "*", true, d, {f1d1}},
        {"held at the cash office", "admin", "050", "*", "ALL", "ALL", "051", "*", false, d, {f1d2}},
        {"in storage B1", "admin", "050", "*", "ALL", "ALL", "*", "B1", false, d, {f1d1, f2}},
        {"lent", "admin", "050", "*", "ALL", "PINJAM", "*", "*", false, d, {f2}},
        {"certificates", "admin", "*", "*", "SERTIFIKAT", "ALL", "*", "*", false, d, {f5, f2}},
        {"one office of the branch", "admin", "050", "051", "ALL", "ALL", "*", "*", false, d, {f2}},
        {"an earlier date", "admin", "050", "*", "ALL", "ALL", "*", "*", false, QDate(2024, 6, 5), {f5, f1d1, f1d2, f4}},
        {"cash-office user on his office", "cs_tambun", nullptr, nullptr, "ALL", "ALL", "*", "*", false, d, {f2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (QLatin1String(c.user) == QLatin1String("admin"))
            loginAs("admin", "1", "001", "001");
        else
            loginAs(c.user, "95", "051", "050");
        auto f = open(c.branch, c.office);
        EXPECT_FALSE(f->tgl1->isEnabled());
        EXPECT_FALSE(f->tgl_expired->isEnabled());
        EXPECT_EQ(f->cb_kantor_lokasi_penyimpanan->itemData(0).toString(), QStringLiteral("*"));
        choose(f->jenis, c.jenis);
        choose(f->status, c.status);
        choose(f->cb_kantor_lokasi_jaminan, c.location);
        choose(f->cb_kantor_lokasi_penyimpanan, c.storage);
        f->flg_expired->setChecked(c.expired);
        EXPECT_EQ(f->tgl_expired->isEnabled(), c.expired);
        f->tgl2->setDate(c.date);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(rowsOf(f->MyQRekapAssetDokumen(), {"no_reff", "nama_nasabah", "nama_peminjam", "deskripsi_ringkas"}), c.rows);
        f.reset();
        closePreviews();
    }
}

// The lent package's addresses, the title and period, the printed page;
// nothing found says so.
TEST_F(CollateralDocuments, LentPackageTitlePdfAndNothingFound)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("050", "*");
    choose(f->status, "PINJAM");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(f->MyQRekapAssetDokumen(), {"alamat_nasabah", "alamat_peminjam", "nama_kantor_lokasi_jaminan"}),
              QStringList{"JL ASLI DUA|JL PINJAM|CABANG BEKASI"});
    QString title = f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Jenis : ALL, Cabang : 050"))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral(", Status : PINJAM, Lokasi Jaminan : * - Konsolidasi"))) << title.toStdString();
    // The layout reads the words and the date under their own names.
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral(" s/d "));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("tgl2")).toString(), QStringLiteral("30/06/2024"));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN ASSET DOKUMEN", "CUST DUA", "PEMINJAM DUA", "SHGB-3", " s/d 30/06/2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    closePreviews();

    // Expired by 2030: both vehicle titles (tax); the certificates have no date.
    choose(f->status, "ALL");
    f->flg_expired->setChecked(true);
    f->tgl_expired->setDate(QDate(2030, 1, 1));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(f->MyQRekapAssetDokumen(), {"nomor_bpkb"}), (QStringList{"B-1", "B-2"}));
    title = f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString();
    EXPECT_TRUE(title.endsWith(QStringLiteral(", Expired Per : 01 Januari 2030"))) << title.toStdString();
    closePreviews();

    choose(f->status, "WAITING");
    f->bt_cetak->click();
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Data Masih Kosong !"))) << answers.messageTexts().join(u'\n').toStdString();
}

// Esc while the rows are read asks "Batalkan Proses ?": No prints, Yes
// prints nothing.
TEST_F(CollateralDocuments, EscAsksNoGoesOnYesStops)
{
    loginAs("admin", "1", "001", "001");
    zdb::SqlConnection& other = ztest::testDb().other();
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "yes" : "no");
        auto f = open("050", "*");
        f->show();
        // The statement waits for the packages another session has locked
        // until Esc has been answered.
        ASSERT_TRUE(other.run(sql(QStringLiteral("LOCK TABLES $DB.jaminan_header WRITE"))));
        const auto unlock = qScopeGuard([&] { other.run(QStringLiteral("UNLOCK TABLES")); });
        QTimer esc;
        esc.setInterval(5);
        QObject::connect(&esc, &QTimer::timeout, [&] {
            if (f->running()) {
                esc.stop();
                QTest::keyClick(f.get(), Qt::Key_Escape);
                other.run(QStringLiteral("UNLOCK TABLES"));
            }
        });
        esc.start();
        answers.clear();
        answers.nextQuestion(stop);  // "Batalkan Proses ?"
        f->bt_cetak->click();
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Batalkan Proses ?"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(bool(f->lastPreview()), !stop);
        f.reset();
        closePreviews();
    }
}

}  // namespace
