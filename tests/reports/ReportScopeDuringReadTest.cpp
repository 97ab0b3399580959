// Goal: what a print shows is what its rows were read with, and a user held
// to his work area reaches no office outside it.
// - The window stays usable while a print reads its rows (Esc must reach
//   it), so the user may change a filter meanwhile: the title, the period
//   and the export's header line must still describe the rows printed, and
//   the bulk-transfer sheet's header (count and total of the transfers)
//   must be the count and total of the lines under it.
// - The closing log's export proposes the file name its Part gives.
// - The work-area list of a user with an area holds only his area's
//   offices; its "*" row must not widen the print to the other offices of
//   the chosen branch.
// Method: the reports' test bank; another workstation holds a lock on the
// table a print reads, the filters are changed while the print waits for
// it, then the lock is let go. For the area: an office 011 of branch 010
// in work area A1 (the branch's own office 010 is in A2), a write-off in
// each.
#include "platform/sheet/XlsxReader.h"
#include "reports/cash/LapTransaksiRFF.h"
#include "reports/ledger/LapTutupHari.h"
#include "reports/loan/LapTransaksiWO.h"
#include "reports/security/LapRekapSMS.h"
#include "tests/reports/DuringRead.h"
#include "tests/reports/ReportsFixture.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace reptest;

namespace reportscopeduringreadtest {

class ReportScopeDuringRead : public ReportsDb {
protected:
    void TearDown() override
    {
        ztest::testDb().other().run(QStringLiteral("UNLOCK TABLES"));
        ReportsDb::TearDown();
    }
};

// The SMS recap of office 001 for June is being read when the user turns
// the office to 010 and the period to May: the page must still say 001
// and June, the period its messages are of.
TEST_F(ReportScopeDuringRead, TitleAndPeriodNameTheFiltersTheRowsWereReadWith)
{
    exec(QStringLiteral("DELETE FROM $DB.sms_notifikasi_log"));
    exec(QStringLiteral("DELETE FROM $DB.log_report_cetak WHERE kd_menu='fr_LapRekapSMS'"));
    exec(QStringLiteral("INSERT INTO $DB.sms_notifikasi_log (kode_kantor_trans, kode_kantor_nasabah, kode_pesan, tgl_trans, "
                        "jml_nominal, no_tujuan, pesan, `status`) VALUES "
                        "('001', '001', 'TAB01', '2024-06-03', 250000, '0811', 'Setoran', 1), "
                        "('010', '010', 'TAB01', '2024-05-15', 50000, '0813', 'Setoran', 1)"));
    loginAs("admin", "1", "001", "001");
    Tfr_LapRekapSMS f;
    f.tgl1->setDate(QDate(2024, 6, 1));
    f.tgl2->setDate(QDate(2024, 6, 30));
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("001")));
    f.cb_kantorClick();
    f.flg_konsolidasi->setChecked(false);
    holdAndChange(f, QStringLiteral("sms_notifikasi_log"), [&f] {
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("010")));
        f.tgl1->setDate(QDate(2024, 5, 1));
        f.tgl2->setDate(QDate(2024, 5, 31));
    });
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable& t = f.lastRun()->rows;
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.text(0, t.columnIndex(QStringLiteral("no_tujuan"))), QStringLiteral("0811"));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("001 - KANTOR PUSAT"));
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
              QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(f.lastRun()->description, QStringLiteral("001 - KANTOR PUSAT"));
}

// One request per line (id, number, office, status, amount) with one
// transfer line of its amount, dated 30 June 2024 (rows left under those
// ids before are removed first).
void writeRequests(const QStringList& lines)
{
    QStringList requests, transfers, ids;
    for (const QString& line : lines) {
        const QStringList v = line.split(u'|');
        ids << v[0];
        requests << QStringLiteral("(%1, '%2', 'akt1', '2024-06-30', '%3', 'S', '%4', %5)").arg(v[0], v[1], v[2], v[3], v[4]);
        transfers << QStringLiteral("(%1, '200', 'PENARIKAN TABUNGAN NASABAH', '%2', '008', 'MANDIRI', 'LLG', 'D', 'PEMILIK', %3)")
                         .arg(v[0], v[1], v[4]);
    }
    exec(QStringLiteral("DELETE FROM $DB.rff_detail WHERE rff_id IN (%1)").arg(ids.join(u',')));
    exec(QStringLiteral("DELETE FROM $DB.rff WHERE id IN (%1)").arg(ids.join(u',')));
    exec(QStringLiteral("INSERT INTO $DB.rff (id, no_rff, request_by, request_date, kode_kantor, subject, request_status, "
                        "request_funding) VALUES ") + requests.join(u','));
    exec(QStringLiteral("INSERT INTO $DB.rff_detail (rff_id, kode_trans, deskripsi_trans, rek_transfer, kode_bank, nama_bank, "
                        "kode_transfer, d_or_k, subject, jumlah) VALUES ") + transfers.join(u','));
}

// The bulk-transfer sheet as written: its header row (A = "P") and the
// transfer lines under it, each as its cells A to G.
struct McmSheet {
    QStringList header;
    QVector<QStringList> lines;
};

std::optional<McmSheet> readMcm(const QString& file)
{
    const auto book = zsheet::readXlsx(file);
    if (!book || book->sheets.isEmpty())
        return std::nullopt;
    const zsheet::SheetCells& sheet = book->sheets.first();
    McmSheet out;
    bool seen = false;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << sheet.cell(r, c).toString();
        if (!seen && cells[0] == u"P") {
            out.header = cells;
            seen = true;
        } else if (seen) {
            out.lines << cells;
        }
    }
    return seen ? std::optional<McmSheet>(out) : std::nullopt;
}

// The screen on an office (consolidated or not), June 2024 and a status.
std::unique_ptr<Tfr_LapTransaksiRFF> openRff(const char* office, bool consolidated, const char* status)
{
    auto f = std::make_unique<Tfr_LapTransaksiRFF>();
    f->kodekantor->setText(QString::fromLatin1(office));
    f->RefreshKodeKantor();
    f->flg_konsolidasi->setChecked(consolidated);
    f->tgl1->setDate(QDate(2024, 6, 1));
    f->tgl2->setDate(kReportDate);
    f->status->setCurrentText(QString::fromLatin1(status));
    return f;
}

// The bulk-transfer sheet of the done requests of branch 001 in June is
// being counted when the user turns the status to "ON QUEUE": the header
// the bank uploads must count and total the lines written under it.
TEST_F(ReportScopeDuringRead, BulkTransferHeaderCountsAndTotalsTheLinesUnderIt)
{
    writeRequests({"9201|Q1|001|DONE|1500000", "9202|Q2|002|DONE|2000000", "9203|Q3|001|DONE|500000", "9204|Q4|001|ON QUEUE|1000"});
    loginAs("admin", "1", "001", "001");
    auto f = openRff("001", true, "DONE");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mcm.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    holdAndChange(*f, QStringLiteral("rff_detail"), [&f] { f->status->setCurrentText(QStringLiteral("ON QUEUE")); });
    f->bt_excel_mcm->click();
    const auto mcm = readMcm(file);
    ASSERT_TRUE(mcm) << answers.messageTexts().join(u'\n').toStdString();
    Amount total;
    for (const QStringList& line : mcm->lines)
        total += Amount::fromText(line[6]);
    EXPECT_EQ(mcm->header[3], QString::number(mcm->lines.size())) << "the header's count against the lines under it";
    EXPECT_EQ(mcm->header[4], total.toSql(0)) << "the header's total against the lines under it";
}

// Two transfers of 100,000.50 and 200,000.50 are written as the whole
// rupiahs the bank pays, 100,001 and 200,001: the header's total must be
// the 300,002 the lines add up to, not the 300,001 of the unrounded sum.
TEST_F(ReportScopeDuringRead, BulkTransferHeaderTotalIsTheSumOfTheRoundedLines)
{
    writeRequests({"9211|H1|010|APPROVED|100000.50", "9212|H2|010|APPROVED|200000.50"});
    loginAs("admin", "1", "001", "001");
    auto f = openRff("010", false, "APPROVED");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mcm.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->bt_excel_mcm->click();
    const auto mcm = readMcm(file);
    ASSERT_TRUE(mcm) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(mcm->lines.size(), 2);
    EXPECT_EQ(mcm->lines[0][6], QStringLiteral("100001"));
    EXPECT_EQ(mcm->lines[1][6], QStringLiteral("200001"));
    EXPECT_EQ(mcm->header[4], QStringLiteral("300002"));
}

// The accountant of work area A1 chooses branch 010 through its office 011
// (the only office of 010 in his area, the only one his work-area list
// offers besides "*") and the work area "*": the print must keep to his
// area's offices, without the write-off of office 010 (area A2).
TEST_F(ReportScopeDuringRead, AreaUserReachesNoOfficeOutsideHisAreaThroughTheWorkAreaStar)
{
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, "
                        "nama_area_kerja) VALUES ('011', '010', 'KAS LELES', '011', 'A1', 'LELES')"));
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('akuntan1', '84', 'AKUNTAN AREA', '0', 'ACCOUNTING', '001', 'A1')"));
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('WA1', 'WA2')"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('WA1', 'WA2')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, debius, hapus_tagih, agunan_id1) VALUES "
        "('WA1', 'N1', '011', '01', 'M1', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 0, ''), "
        "('WA2', 'N2', '010', '01', 'M1', 100, '2023-01-10', '2024-01-10', 1000000, 12, 12, 1, 1, 0, '')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, kuitansi, tob, kode_kantor) VALUES "
        "(96001, 'WA1', '800', '800', '2024-06-05', 300000, 'WO-A1', 'O', '011'), "
        "(96002, 'WA2', '800', '800', '2024-06-06', 400000, 'WO-A2', 'O', '010')"));

    loginAs("akuntan1", "84", "001", "001");
    Tfr_LapTransaksiWO f;
    int branch = -1;
    for (int i = 0; i < f.cb_cabang->count(); ++i)
        if (f.cb_cabang->itemData(i).toString().trimmed() == u"010")
            branch = i;
    ASSERT_GE(branch, 0) << "branch 010 is offered through its office 011 of area A1";
    f.cb_cabang->setCurrentIndex(branch);
    f.cb_cabangClick();
    QStringList areas;
    for (int i = 0; i < f.cb_area_kerja->count(); ++i)
        areas << f.cb_area_kerja->itemData(i).toString().trimmed();
    EXPECT_EQ(areas, (QStringList{QStringLiteral("*"), QStringLiteral("011")})) << "his area's offices of the branch only";
    f.cb_area_kerja->setCurrentIndex(f.cb_area_kerja->findData(QStringLiteral("*")));
    f.bt_cetak->click();
    QStringList accounts;
    if (f.lastRun())
        accounts = rowsOf(f.lastRun()->rows, {QStringLiteral("no_rekening")});
    EXPECT_EQ(accounts, QStringList{QStringLiteral("WA1")}) << answers.messageTexts().join(u'\n').toStdString();

    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('WA1', 'WA2')"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('WA1', 'WA2')"));
    exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '011'"));
}

// The closing log's export from its preview proposes the file the Part
// names: "Laporan Tutup Hari", the current date and time, ".xls".
TEST_F(ReportScopeDuringRead, ClosingLogExportProposesLaporanTutupHari)
{
    exec(QStringLiteral("DELETE FROM $DB.log_tutup_hari"));
    exec(QStringLiteral("INSERT INTO $DB.log_tutup_hari (kode_kantor, tipe, tgl_pembukuan, tgl_proses, userid) VALUES "
                        "('001', 'OTOMATIS', '2024-06-28', '2024-06-28 17:00:00', '1')"));
    loginAs("admin", "1", "001", "001");
    Tfr_LapTutupHari f;
    f.tgl1->setDate(QDate(2024, 6, 1));
    f.tgl2->setDate(kReportDate);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("eod.xlsx"));
    bool exported = false;
    answers.nextModal([&](QDialog& d) {
        auto& preview = static_cast<Tfr_FormPreview&>(d);
        answers.nextQuestion(true);
        answers.nextFileName(file);
        if (!preview.btnExportExcel) {
            ADD_FAILURE() << "the preview has no \"Export Data ke File Excel\" button";
            return int(QDialog::Rejected);
        }
        preview.btnExportExcel->click();
        exported = true;
        return int(QDialog::Rejected);
    });
    f.bt_cetak->click();
    ASSERT_TRUE(exported) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_FALSE(answers.fileProposals().isEmpty());
    const QString proposed = QFileInfo(answers.fileProposals().last()).fileName();
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Laporan Tutup Hari"))) << proposed.toStdString();
    exec(QStringLiteral("DELETE FROM $DB.log_tutup_hari"));
}

}  // namespace reportscopeduringreadtest
