// Goal: the funds-held report lists what a period received and withdrew
// as worked out by hand: a row received before the period and withdrawn
// within it is a withdrawal of the period, not a receipt; a branch's head
// office is consolidated with its cash office by default, a cash office
// alone is not, "*" reports every office; an empty result says so; the
// PDF and the exported workbook read back.
// Method: receipts written straight into nasabah_titipan (period June
// 2024, business date 30 June):
//   T1 001  100,000 received 28 May, withdrawn into savings 5 June
//   T2 001  200,000 received 10 June, open
//   T3 002  300,000 received 12 June (cash office of 001), used for a loan 20 June
//   T4 010  400,000 received 15 June, open
//   T5 001  500,000 received 1 July
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapTitipanNasabah.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace fundsheldreporttest {

class FundsHeldReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("DELETE FROM $DB.nasabah_titipan"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                            "('T.N1', 'TITA SATU', 'JL. MAWAR 1', '1', '001'), ('T.N2', 'TITO DUA', 'JL. MAWAR 2', '1', '010')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.nasabah_titipan (id, nasabah_id, tgl_masuk, keterangan, jumlah, `user`, kode_kantor, tgl_penarikan, "
            "jumlah_penarikan, modul_id_source, penarikan_tabungan, penarikan_kredit) VALUES "
            "(9101, 'T.N1', '2024-05-28 16:00:00', 'T1', 100000, 'tel1', '001', '2024-06-05 09:00:00', 100000, 'TAB', 100000, 0), "
            "(9102, 'T.N1', '2024-06-10 16:00:00', 'T2', 200000, 'tel1', '001', NULL, 0, '', 0, 0), "
            "(9103, 'T.N1', '2024-06-12 16:00:00', 'T3', 300000, 'tel1', '002', '2024-06-20 10:00:00', 300000, 'KRE', 0, 300000), "
            "(9104, 'T.N2', '2024-06-15 16:00:00', 'T4', 400000, 'tel2', '010', NULL, 0, '', 0, 0), "
            "(9105, 'T.N1', '2024-07-01 08:00:00', 'T5', 500000, 'tel1', '001', NULL, 0, '', 0, 0)"));
    }
    static void TearDownTestSuite() { exec(QStringLiteral("DELETE FROM $DB.nasabah_titipan")); }

    std::unique_ptr<Tfr_LapTitipanNasabah> open(const char* office, const char* kind)
    {
        loginAs("admin", "1", "001", "001");
        auto f = std::make_unique<Tfr_LapTitipanNasabah>();
        const int i = f->cb_kantor->findData(QString::fromLatin1(office));
        EXPECT_GE(i, 0) << office;
        f->cb_kantor->setCurrentIndex(i);
        f->cb_kantorClick();
        f->cb_transaksi->setCurrentText(QString::fromLatin1(kind));
        return f;
    }

    QStringList printed(Tfr_LapTitipanNasabah& f)
    {
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        f.bt_cetak->click();
        QStringList ids;
        if (!f.lastRun())
            return ids;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            ids << t.value(r, t.columnIndex(QStringLiteral("keterangan"))).toString();
        return ids;
    }
};

TEST_F(FundsHeldReport, KindsAndOfficesListTheRowsWorkedByHand)
{
    struct Case {
        const char* office;
        const char* kind;
        bool consolidated;
        QStringList rows;
    };
    const Case cases[] = {
        {"001", "Semua", true, {"T1", "T2", "T3"}},
        {"001", "Penerimaan Titipan", true, {"T2", "T3"}},
        {"001", "Pengeluaran Titipan", true, {"T1", "T3"}},
        {"002", "Semua", false, {"T3"}},
        {"*", "Penerimaan Titipan", false, {"T2", "T3", "T4"}},
    };
    for (const Case& c : cases) {
        auto f = open(c.office, c.kind);
        EXPECT_EQ(f->flg_konsolidasi->isChecked(), c.consolidated) << c.office;
        EXPECT_EQ(printed(*f), c.rows) << c.office << " " << c.kind;
    }
    auto f = open("001", "Semua");
    printed(*f);
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("Transaksi : Semua, 001 - KANTOR PUSAT, Konsolidasi"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
}

// Each kind of user, office choice and kind of row in June: the rows, the
// totals received and withdrawn, and the title. The teller of 001 chooses
// among his branch's offices, and "*" is the whole bank for him as for
// the administrator (the report narrows nothing on "*"); the accountant of
// area A1 may choose any office (the report has no area rule).
TEST_F(FundsHeldReport, UserKindsOfficesAndKindsListTheirRowsAndTotals)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('akuntan1', '84', 'AKUNTAN AREA', '0', 'ACCOUNTING', '001', 'A1')"));
    struct User {
        const char* login;
        const char* id;
        const char* office;
    };
    const User admin{"admin", "1", "001"}, teller{"teller1", "102", "001"}, akuntan{"akuntan1", "84", "001"};
    struct Case {
        User user;
        const char* office;
        bool consolidated;
        const char* kind;
        QStringList rows;
        const char* received;   // total jumlah
        const char* withdrawn;  // total jumlah_penarikan
        const char* title;
    };
    const Case cases[] = {
        {admin, "*", false, "Semua", {"T1", "T2", "T3", "T4"}, "1000000.00", "400000.00", "Transaksi : Semua, * - Konsolidasi"},
        {admin, "001", true, "Semua", {"T1", "T2", "T3"}, "600000.00", "400000.00",
         "Transaksi : Semua, 001 - KANTOR PUSAT, Konsolidasi"},
        {admin, "001", false, "Penerimaan Titipan", {"T2"}, "200000.00", "0.00", "Transaksi : Penerimaan Titipan, 001 - KANTOR PUSAT"},
        {admin, "001", true, "Pengeluaran Titipan", {"T1", "T3"}, "400000.00", "400000.00",
         "Transaksi : Pengeluaran Titipan, 001 - KANTOR PUSAT, Konsolidasi"},
        {admin, "010", false, "Pengeluaran Titipan", {}, "", "", ""},
        {teller, "002", false, "Semua", {"T3"}, "300000.00", "300000.00", "Transaksi : Semua, 002 - KAS PASAR"},
        {teller, "*", false, "Penerimaan Titipan", {"T2", "T3", "T4"}, "900000.00", "300000.00",
         "Transaksi : Penerimaan Titipan, * - Konsolidasi"},
        {akuntan, "010", false, "Semua", {"T4"}, "400000.00", "0.00", "Transaksi : Semua, 010 - CABANG GARUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.office + (c.consolidated ? " consolidated " : " ") + c.kind);
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        Tfr_LapTitipanNasabah f;
        const int i = f.cb_kantor->findData(QString::fromLatin1(c.office));
        ASSERT_GE(i, 0);
        f.cb_kantor->setCurrentIndex(i);
        f.cb_kantorClick();
        f.flg_konsolidasi->setChecked(c.consolidated);
        f.cb_transaksi->setCurrentText(QString::fromLatin1(c.kind));
        const QStringList got = printed(f);
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Masih Kosong !"));
            continue;
        }
        EXPECT_EQ(got, c.rows);
        ASSERT_TRUE(f.lastRun());
        Amount received, withdrawn;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r) {
            received += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah"))));
            withdrawn += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah_penarikan"))));
        }
        EXPECT_EQ(received.toSql(2), QString::fromLatin1(c.received));
        EXPECT_EQ(withdrawn.toSql(2), QString::fromLatin1(c.withdrawn));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
    }
    // The teller is offered his branch's offices only; the header names the
    // bank from its setup row.
    loginAs("teller1", "102", "001", "001");
    Tfr_LapTitipanNasabah f;
    EXPECT_EQ(f.cb_kantor->findData(QStringLiteral("010")), -1);
    printed(f);
    ASSERT_TRUE(f.lastRun());
    const auto& p = f.lastRun()->parameters;
    EXPECT_EQ(p.value(QStringLiteral("AlamatPT1")).toString(),
              value(QStringLiteral("SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) FROM $DB.setup LIMIT 1")));
    EXPECT_EQ(p.value(QStringLiteral("NamaPT")).toString(), value(QStringLiteral("SELECT nama FROM $DB.setup LIMIT 1")));
    EXPECT_EQ(p.value(QStringLiteral("cKota")).toString(), value(QStringLiteral("SELECT kota FROM $DB.setup LIMIT 1")));
    EXPECT_EQ(p.value(QStringLiteral("cKota2")).toString(),
              value(QStringLiteral("SELECT kota FROM $DB.setup LIMIT 1")) + QStringLiteral(", 30 Juni 2024"));
}

TEST_F(FundsHeldReport, EmptyResultIsSaid)
{
    auto f = open("010", "Pengeluaran Titipan");
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Masih Kosong !"));
    EXPECT_FALSE(f->lastRun());
}

TEST_F(FundsHeldReport, PdfAndWorkbookReadBack)
{
    auto f = open("001", "Semua");
    // The previews are modal: read while they are shown.
    QString text;
    answers.nextModal([&](QDialog& d) {
        text = pdfText(static_cast<Tfr_FormPreview&>(d));
        return int(QDialog::Rejected);
    });
    f->bt_cetak->click();
    for (const char* part : {"LAPORAN TRANSAKSI TITIPAN NASABAH", "TITA SATU", "600,000.00", "300,000.00", "100,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("TITO DUA")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("titipan.xls"));
    // The layout print's preview stays open beside the screen.
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview());
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->btnExportExcel->click();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    bool found = false;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < 12 && !found; ++r)
        for (int c = 0; c < 30 && !found; ++c)
            found = sheet.cell(r, c).toString() == u"TITA SATU";
    EXPECT_TRUE(found);
}

}  // namespace fundsheldreporttest
