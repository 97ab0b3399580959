// Goal: "Laporan Rekap SMS" lists the notices of the chosen period and
// office (the office alone, its branch when consolidated, every office for
// "*"), only sent or only unsent ones when asked, prints within the limit
// (the third print of one status, office and period needs "VALIDASI", a
// new status counts afresh), and its printed pages read back. Method: the
// outside sender's log written by hand; the screen driven as a user does.
#include "reports/security/LapRekapSMS.h"
#include "reports/security/RekapSmsRules.h"
#include "security/OtorisasiCetak.h"
#include "tests/reports/ReportsFixture.h"

namespace {

using namespace reptest;

TEST(RekapSmsRules, StatusConditions)
{
    EXPECT_EQ(zreport::SmsStatus(QStringLiteral("Semua Data")).condition, QString());
    EXPECT_EQ(zreport::SmsStatus(QStringLiteral("Terikirim")).condition, QStringLiteral(" AND `status`=1"));
    EXPECT_EQ(zreport::SmsStatus(QStringLiteral("Tidak Terkirim")).title, QStringLiteral(", SMS Tidak Terkirim"));
    EXPECT_TRUE(zreport::RekapSmsSql("db", QDate(2024, 6, 1), QDate(2024, 6, 30), "")
                    .startsWith(QStringLiteral("SELECT '2024-06-01' INTO @pv_tgl_awal; SELECT '2024-06-30' INTO @pv_tgl_akhir;")));
}

class RekapSms : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.sms_notifikasi_log"));
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak WHERE kd_menu='fr_LapRekapSMS'"));
        exec(QStringLiteral("REPLACE INTO $DB.sms_kode_pesan VALUES ('TAB01', 'SETORAN TABUNGAN'), ('KRE01', 'ANGSURAN KREDIT')"));
        // 001 and its cash office 002 form branch 001; 010 is another branch.
        exec(QStringLiteral("INSERT INTO $DB.sms_notifikasi_log (kode_kantor_trans, kode_kantor_nasabah, kode_pesan, tgl_trans, "
                            "jml_nominal, no_tujuan, pesan, `status`) VALUES "
                            "('001', '001', 'TAB01', '2024-06-03', 250000, '0811', 'Setoran Rp 250.000', 1), "
                            "('002', '002', 'KRE01', '2024-06-10', 1000000, '0812', 'Angsuran diterima', 2), "
                            "('010', '010', 'TAB01', '2024-06-15', 50000, '0813', 'Setoran Rp 50.000', 1), "
                            "('001', '001', 'TAB01', '2024-05-31', 10000, '0814', 'Bulan lalu', 1)"));
        loginAs("teller1", "102", "001", "001");
    }
    std::unique_ptr<Tfr_LapRekapSMS> open(const QString& office, bool consolidated, int status)
    {
        auto f = std::make_unique<Tfr_LapRekapSMS>();
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(office));
        f->cb_kantorClick();
        f->flg_konsolidasi->setChecked(consolidated);
        f->cb_jenis_laporan->setCurrentIndex(status);
        return f;
    }
    static QStringList phones(const Tfr_LapRekapSMS& f)
    {
        QStringList out;
        if (!f.lastRun())
            return out;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, t.columnIndex(QStringLiteral("no_tujuan")));
        return out;
    }
};

TEST_F(RekapSms, OfficeConsolidationAndStatusFilters)
{
    struct Case {
        const char* name;
        const char* office;
        bool consolidated;
        int status;
        QStringList phones;
    } cases[] = {
        {"allOfficesAllData", "*", false, 0, {"0811", "0812", "0813"}},
        {"branchConsolidated", "001", true, 0, {"0811", "0812"}},
        {"officeAlone", "001", false, 0, {"0811"}},
        {"sentOnly", "*", false, 1, {"0811", "0813"}},
        {"unsentOnly", "*", false, 2, {"0812"}},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        auto f = open(QString::fromLatin1(c.office), c.consolidated, c.status);
        f->bt_cetak->click();
        EXPECT_EQ(phones(*f), c.phones) << c.name << answers.messageTexts().join(u'\n').toStdString();
        closePreviews();
    }
    // Choosing "*" turns consolidation off; a cash office cannot consolidate.
    auto f = open(QStringLiteral("*"), false, 0);
    EXPECT_FALSE(f->flg_konsolidasi->isEnabled());
    f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QStringLiteral("002")));
    f->cb_kantorClick();
    EXPECT_FALSE(f->flg_konsolidasi->isChecked());
    EXPECT_FALSE(f->flg_konsolidasi->isEnabled());
    f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QStringLiteral("001")));
    f->cb_kantorClick();
    EXPECT_TRUE(f->flg_konsolidasi->isEnabled());
    // The end date stops at the business date.
    EXPECT_EQ(f->tgl2->maximumDate(), kReportDate);
}

TEST_F(RekapSms, ThirdPrintOfOneStatusNeedsValidasi)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, user_code, kd_cabang, flg_block, tgl_expired) "
                        "VALUES ('otor1', '501', 'OTORISATOR SATU', '0', '3', '001', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
    exec(QStringLiteral("REPLACE INTO $DB.user_otorisasi (`user`, jenis) VALUES ('otor1', 'VALIDASI')"));
    for (int i = 0; i < 2; ++i) {
        auto f = open(QStringLiteral("001"), false, 1);
        f->bt_cetak->click();
        EXPECT_EQ(phones(*f), QStringList{"0811"});
        closePreviews();
    }
    {
        // Third print of "Terikirim": refused at the question, nothing printed.
        auto f = open(QStringLiteral("001"), false, 1);
        answers.nextQuestion(false);
        f->bt_cetak->click();
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Maaf anda sudah mencapai batas maksimal cetak dokumen 2x")));
        EXPECT_FALSE(f->lastRun());
        // Approved by the authoriser: printed, the approver logged.
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& d) {
            auto& request = static_cast<Tfr_OtorisasiCetak&>(d);
            d.show();
            EXPECT_EQ(CetakModul, QStringLiteral("VALIDASI"));
            EXPECT_TRUE(CetakPesan.contains(QStringLiteral("Status Report=Terikirim\r\nPeriode Laporan=01 Juni 2024 s/d 30 Juni 2024")))
                << CetakPesan.toStdString();
            request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("otor1")));
            request.cb_otorisatorClick();
            request.alasan->setPlainText(QStringLiteral("arsip"));
            request.bt_save->click();
            zdb::SqlConnection& other = ztest::testDb().other();
            EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi='1' WHERE id=%2").arg(DbName, other.quote(CetakId))));
            request.Timer1Timer();
            return d.result();
        });
        f->bt_cetak->click();
        EXPECT_EQ(phones(*f), QStringList{"0811"});
        closePreviews();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(otorisasi ORDER BY id) FROM $DB.log_report_cetak WHERE kd_menu='fr_LapRekapSMS'")),
              QStringLiteral("0,0,501"));
    // Another status starts its own count.
    auto f = open(QStringLiteral("001"), false, 2);
    f->bt_cetak->click();
    EXPECT_EQ(answers.questionsAsked(), 2);
}

TEST_F(RekapSms, PrintedPagesReadBack)
{
    auto f = open(QStringLiteral("001"), true, 0);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN REKAP SMS", "Periode 01 Juni 2024 s/d 30 Juni 2024", "Konsolidasi", "SETORAN TABUNGAN",
                             "ANGSURAN KREDIT", "1,000,000.00", "0812", "Halaman : 1", "TELLER1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Bulan lalu")));
}

}  // namespace
