// Goal: the placement reports list what was worked out by hand: the
// principal at the report date from the rows (code 100 in, 200 out, later
// rows and other codes left out), an extension's terms only while the
// current maturity lies before the date, the allowance of the date, the
// movements of a period with the proof-number pattern as typed, and the
// accrual rows of one date for a branch, an area or all; their PDF and
// workbook read back.
// Method: a small book written straight into the tables (report date
// 30 June 2024):
//   P1 001 giro, related      1,000,000 in (2 Jan), 300,000 out (10 May),
//                             500,000 in after the date, an interest row;
//                             allowance 3,500.00 + 1,500.50 on the date
//   P2 002 deposit            2,000,000 in (20 Mar); matured 20 Jun, extended
//                             (old terms 5.5 %, 3 months, from 20 Mar)
//   P3 010 savings            400,000 in (15 Jun); maturity 31 Dec, an
//                             extension on file; registered after the date
//   P4 001 not verified       50,000 in (1 Jun)
//   P5 001 verified, no rows
//   P6 001 group "01"         in and out alike: balance 0
#include "platform/sheet/XlsxReader.h"
#include "reports/interbank/LapTransaksiABA.h"
#include "reports/interbank/LaporanAccrualABADeposito.h"
#include "reports/interbank/PlacementReports.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace placementreportstest {

class PlacementReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        clear();
        exec(QStringLiteral(
            "INSERT INTO $DB.aba (no_rekening, nama_bank, alamat, kode_kantor, kode_integrasi, jenis, keterkaitan, suku_bunga, tgl_mulai, "
            "tgl_register, jkw, tgl_jt, verifikasi, status) VALUES "
            "('P1', 'BANK SATU', 'JL. A', '001', '10', '10', '1', 2.5, '2024-01-02', '2024-01-02', 0, NULL, 1, 1), "
            "('P2', 'BANK DUA', 'JL. B', '002', '30', '30', '2', 6, '2024-06-20', '2024-03-20', 3, '2024-06-20', 1, 1), "
            "('P3', 'BANK TIGA', 'JL. C', '010', '20', '20', '2', 3, '2024-02-01', '2024-07-10', 12, '2024-12-31', 1, 1), "
            "('P4', 'BANK EMPAT', 'JL. D', '001', '10', '10', '2', 1, '2024-01-02', '2024-01-02', 0, NULL, 0, 1), "
            "('P5', 'BANK LIMA', 'JL. E', '001', '10', '10', '2', 1, '2024-01-02', '2024-01-02', 0, NULL, 1, 1), "
            "('P6', 'BANK ENAM', 'JL. F', '001', '01', '10', '2', 1, '2024-01-02', '2024-01-02', 0, NULL, 1, 1)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, giro_pokok, tab_pokok, dep_pokok, "
            "kuitansi, keterangan) VALUES "
            "(91001, '2024-01-02', 'P1', '100', '102', 1000000, 0, 0, 'ABA-0102', 'setoran'), "
            "(91002, '2024-05-10', 'P1', '200', '202', 300000, 0, 0, 'ABA-0510', 'penarikan'), "
            "(91003, '2024-07-05', 'P1', '100', '102', 500000, 0, 0, 'ABA-0705', 'setoran kemudian'), "
            "(91004, '2024-06-30', 'P1', '400', '101', 0, 0, 0, 'ABA-0630', 'bunga'), "
            "(91005, '2024-03-20', 'P2', '100', '102', 0, 0, 2000000, 'ABA-0320', 'deposito'), "
            "(91006, '2024-06-15', 'P3', '100', '102', 0, 400000, 0, 'ABA_0615', 'tabungan'), "
            "(91007, '2024-06-01', 'P4', '100', '102', 50000, 0, 0, 'X-1', 'belum verifikasi'), "
            "(91008, '2024-06-02', 'P6', '100', '102', 70000, 0, 0, 'ABA-0602', 'masuk'), "
            "(91009, '2024-06-03', 'P6', '200', '202', 70000, 0, 0, 'ABA-0603', 'keluar'), "
            "(91010, '2024-06-04', 'P1', '100', '102', 0, 0, 0, 'ABA-0604', 'tanpa pokok')"));
        exec(QStringLiteral("INSERT INTO $DB.aba_history_perpanjangan (no_rekening, tgl_jt_baru, tgl_jt_lama, suku_bunga_lama, tgl_registrasi_lama, "
                            "jkw_lama) VALUES ('P2', '2024-05-01', '2024-04-01', 4, '2024-01-01', 1), "
                            "('P2', '2024-09-20', '2024-06-20', 5.5, '2024-03-20', 3), ('P3', '2024-12-31', '2024-06-30', 9, '2024-01-01', 6)"));
        exec(QStringLiteral("INSERT INTO $DB.aba_ppapwd (no_rekening, tgl_proses, ppapwd) VALUES ('P1', '2024-06-30', 3500), "
                            "('P1', '2024-06-30', 1500.50), ('P1', '2024-05-31', 999), ('P2', '2024-05-31', 20000)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.deptrans_bunga_aba (no_rekening, tgl_trans, kode_kantor, bunga, pajak, admin, pyad, hari_pyad, hari_bunga, "
            "saldo_akhir) VALUES ('P2', '2024-05-31', '002', 10000, 2000, 500, 7500, 11, 30, 2000000), "
            "('P3', '2024-05-31', '010', 1000, 200, 0, 800, 30, 30, 400000), ('P3', '2024-04-30', '010', 900, 180, 0, 720, 30, 30, 400000)"));
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, group_menu, kd_cabang, kode_area) VALUES "
                            "('tellerarea', '77', 'TELLER AREA', 'OPERASIONAL', '010', 'A2'), ('tellerkas', '78', 'TELLER KAS', 'OPERASIONAL', '001', '')"));
    }
    static void TearDownTestSuite() { clear(); }
    static void clear()
    {
        for (const char* t : {"abatrans", "aba", "aba_history_perpanjangan", "aba_ppapwd", "deptrans_bunga_aba"})
            exec(QStringLiteral("DELETE FROM $DB.") + QString::fromLatin1(t));
    }
    // Prints with the balance range answered (`lower` from, the default upper).
    void printWithRange(Tfr_ReportFrame& f, QPushButton* button, const char* lower = "1")
    {
        answers.nextModal([lower](QDialog& d) {
            d.show();
            auto& s = static_cast<Tfr_GetSaldo&>(d);
            s.jml_saldo1->setText(QString::fromLatin1(lower));
            s.bt_okClick();
            return d.result();
        });
        button->click();
    }
    static QStringList lines(const Tfr_ReportFrame& f, const QStringList& columns)
    {
        return f.lastRun() ? rowsOf(f.lastRun()->rows, columns) : QStringList();
    }
};

TEST_F(PlacementReports, NominativeRebuildsTheBalanceAndAppliesTheExtensionRule)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LapNominatifABA f;
    f.kodekantor->setText(QStringLiteral("*"));
    f.flg_konsolidasi->setChecked(false);
    printWithRange(f, f.bt_cetak);
    // P2 matured before the date: its extension's terms; P3's maturity lies
    // after it: its own terms although an extension is on file.
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("saldo_akhir"), QStringLiteral("suku_bunga"),
                        QStringLiteral("tgl_mulai"), QStringLiteral("jkw"), QStringLiteral("tgl_jt"), QStringLiteral("nama_kantor")}),
              (QStringList{QStringLiteral("P1|001|700000.00|2.5000|2024-01-02|0||KANTOR PUSAT"),
                           QStringLiteral("P2|002|2000000.00|5.5000|2024-03-20|3|2024-06-20|KAS PASAR"),
                           QStringLiteral("P3|010|400000.00|3.0000|2024-02-01|12|2024-12-31|CABANG GARUT")}));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral(" s/d 30 Juni 2024"));

    // A zero balance shows once the lower bound is lowered; related parties
    // only; ordered by bank name without the office first.
    printWithRange(f, f.bt_cetak, "0");
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening")}),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P6"), QStringLiteral("P2"), QStringLiteral("P3")}));
    f.cb_keterkaitan->setCurrentIndex(1);
    f.cb_rekap->setCurrentIndex(1);
    f.flg_no_grouping->setChecked(true);
    printWithRange(f, f.bt_cetak, "0");
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("P1")});
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("flg_no_grouping")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(f.lastRun()->description.endsWith(QStringLiteral(", Terkait")));

    // A kind range, and one office with its cash office.
    f.cb_keterkaitan->setCurrentIndex(0);
    f.kinds->check->setChecked(true);
    f.kinds->choose(true, QStringLiteral("20"), QStringLiteral("Tabungan"));
    f.kinds->choose(false, QStringLiteral("30"), QStringLiteral("Deposito Berjangka"));
    printWithRange(f, f.bt_cetak);
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening")}), (QStringList{QStringLiteral("P2"), QStringLiteral("P3")}));
    EXPECT_TRUE(f.lastRun()->description.endsWith(QStringLiteral(", Jenis 20 - Tabungan s/d 30 - Deposito Berjangka")));
    f.kinds->check->setChecked(false);
    f.cb_rekap->setCurrentIndex(0);
    f.flg_no_grouping->setChecked(false);
    f.kodekantor->setText(QStringLiteral("001"));
    f.flg_konsolidasi->setChecked(true);
    printWithRange(f, f.bt_cetak);
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening")}), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
    // Cancelling the balance range prints nothing.
    answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
    const int before = answers.messageTexts().size();
    f.bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().size(), before);
}

TEST_F(PlacementReports, AllowanceTwinListsTheAllowanceOfTheDate)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LapNominatifABAPPAPWD f;
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
    f.cb_kantorClick();
    EXPECT_FALSE(f.flg_konsolidasi->isChecked());
    printWithRange(f, f.bt_cetak, "0");
    // P3 registered after the date; P6 outside the listed groups; P2 has no
    // allowance on the date; current terms, no extension.
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening"), QStringLiteral("saldo_akhir"), QStringLiteral("persen_ppap"), QStringLiteral("jumlah_ppap"),
                        QStringLiteral("suku_bunga"), QStringLiteral("tgl_register")}),
              (QStringList{QStringLiteral("P1|700000.00|0.50|5000.50|2.5000|2024-01-02"),
                           QStringLiteral("P2|2000000.00|0.50|0.00|6.0000|2024-03-20")}));
    // The layout print with its memos, the office bands switched off.
    f.flg_no_grouping->setChecked(true);
    printWithRange(f, f.bt_cetak2);
    ASSERT_TRUE(f.lastRun());
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode  s/d 30 Juni 2024"));
    EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("LapNominatifABAPPAPWD.zrpt"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN NOMINATIF PPKA ANTAR BANK AKTIVA", "BANK SATU", "5,000.50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("KANTOR PUSAT"))) << "office band printed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ppka.xls"));
    ASSERT_TRUE(f.lastPreview()->btnExportExcel);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f.lastPreview()->btnExportExcel->click();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    bool found = false;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < 12 && !found; ++r)
        for (int c = 0; c < 30 && !found; ++c)
            found = sheet.cell(r, c).toString() == u"BANK DUA";
    EXPECT_TRUE(found);
}

TEST_F(PlacementReports, TransactionReportKeepsTheProofPatternAsTyped)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LapTransaksiABA f;
    f.kodekantor->setText(QStringLiteral("*"));
    f.Deskripsi->setText(QStringLiteral("Konsolidasi"));
    f.flg_konsolidasi->setChecked(false);
    f.tgl1->setDate(QDate(2024, 5, 1));
    f.tgl2->setDate(QDate(2024, 6, 30));
    struct Case {
        const char* pattern;
        QStringList proofs;
    };
    // No principal, an interest row and rows outside the period never show;
    // the unverified placement's row does; "_" matches any one character.
    const Case cases[] = {
        {"", {QStringLiteral("ABA-0510"), QStringLiteral("X-1"), QStringLiteral("ABA-0602"), QStringLiteral("ABA-0603"), QStringLiteral("ABA_0615")}},
        {"ABA-0510", {QStringLiteral("ABA-0510")}},
        {"ABA-05", {}},
        {"ABA_06%", {QStringLiteral("ABA-0602"), QStringLiteral("ABA-0603"), QStringLiteral("ABA_0615")}},
        {"x' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        f.no_bukti->setText(QString::fromLatin1(c.pattern));
        f.bt_cetak->click();
        QStringList proofs = lines(f, {QStringLiteral("kuitansi")});
        if (c.proofs.isEmpty()) {
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        proofs.sort();
        QStringList expected = c.proofs;
        expected.sort();
        EXPECT_EQ(proofs, expected);
    }
    f.no_bukti->clear();
    f.bt_cetak->click();
    EXPECT_EQ(lines(f, {QStringLiteral("kuitansi"), QStringLiteral("setoran_pokok"), QStringLiteral("penarikan_pokok"), QStringLiteral("deskripsi_jenis")})
                  .filter(QStringLiteral("ABA-0510")),
              QStringList{QStringLiteral("ABA-0510|0.00|300000.00|Giro")});
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("Kode Kantor : * - Konsolidasi"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN TRANSAKSI ANTAR BANK AKTIVA", "BANK TIGA", "300,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // A cash office's user, consolidated: every office of its branch.
    loginAs("tellerkas", "78", "002", "001");
    Tfr_LapTransaksiABA g;
    g.tgl1->setDate(QDate(2024, 1, 1));
    g.tgl2->setDate(QDate(2024, 6, 30));
    ASSERT_EQ(g.kodekantor->text(), QStringLiteral("002"));
    g.flg_konsolidasi->setChecked(true);
    g.bt_cetak->click();
    QStringList accounts = lines(g, {QStringLiteral("no_rekening")});
    accounts.removeDuplicates();
    accounts.sort();
    EXPECT_EQ(accounts, (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P4"), QStringLiteral("P6")}));
}

TEST_F(PlacementReports, AccrualReportListsTheRowsOfTheDate)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LaporanAccrualABADeposito f;
    EXPECT_EQ(f.tgl2->date(), QDate(2024, 5, 31));
    EXPECT_EQ(f.kodecabang->text(), QStringLiteral("001"));
    f.bt_cetak2->click();
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("pyad"), QStringLiteral("nama_bank"),
                        QStringLiteral("jml_angsuran")}),
              QStringList{QStringLiteral("P2|002|7500.00|BANK DUA|3")});
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN ACCRUAL ABA DEPOSITO", "BANK DUA", "7,500.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // "*" for a user without an area: every office opened by the date.
    loginAs("tellerkas", "78", "001", "001");
    f.kodecabang->setText(QStringLiteral("*"));
    f.RefreshKodeCabang();
    f.bt_cetak2->click();
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening")}), (QStringList{QStringLiteral("P2"), QStringLiteral("P3")}));
    // Not an accrual date: nothing.
    f.tgl2->setDate(QDate(2024, 5, 30));
    f.bt_cetak2->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));

    // A user with an area sees that area's offices under "*".
    loginAs("tellerarea", "77", "010", "010");
    Tfr_LaporanAccrualABADeposito g;
    g.kodecabang->setText(QStringLiteral("*"));
    g.RefreshKodeCabang();
    g.bt_cetak2->click();
    EXPECT_EQ(lines(g, {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("P3")});
    // The area is quoted as a value, never spliced in as text.
    EXPECT_EQ(value(Tfr_LaporanAccrualABADeposito::RowsSql(QDate(2024, 5, 31), QStringLiteral("*"), QStringLiteral("A2' OR '1'='1"))
                        .replace(QStringLiteral("SELECT d.tgl_trans,"), QStringLiteral("SELECT COUNT(*), "))
                        .replace(QStringLiteral(" ORDER BY d.no_rekening"), QString())),
              QStringLiteral("0"));
}

}  // namespace placementreportstest
