// Goal: "Laporan Rekap SMS" lists the notices of the chosen period and
// office (the office alone, its branch when consolidated, every office for
// "*"), only sent or only unsent ones when asked, prints within the limit
// (the third print of one status, office and period needs "VALIDASI", a
// new status counts afresh), and its printed pages read back. Method: the
// outside sender's log written by hand; the screen driven as a user does.
#include "reports/security/LapRekapSMS.h"
#include "security/OtorisasiCetak.h"
#include "tests/reports/ReportsFixture.h"

namespace {

using namespace reptest;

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

// Each kind of user, office choice and status: the messages listed and
// their total. The teller of 001 chooses among his branch's offices; "*"
// is the whole bank for him as for the administrator (the recap narrows
// nothing on "*"); the accountant of area A1 may choose any office and
// "*" is the whole bank for him too (the recap has no area rule).
TEST_F(RekapSms, UserKindsOfficesAndStatusesListTheirMessages)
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
        int status;
        QStringList phones;
        const char* total;  // jml_nominal
    };
    const Case cases[] = {
        {admin, "*", false, 0, {"0811", "0812", "0813"}, "1300000.00"},
        {admin, "001", true, 0, {"0811", "0812"}, "1250000.00"},
        {admin, "001", false, 0, {"0811"}, "250000.00"},
        {admin, "010", false, 1, {"0813"}, "50000.00"},
        {admin, "001", true, 2, {"0812"}, "1000000.00"},
        {teller, "002", false, 0, {"0812"}, "1000000.00"},
        {teller, "001", true, 1, {"0811"}, "250000.00"},
        {teller, "*", false, 1, {"0811", "0813"}, "300000.00"},
        {akuntan, "010", false, 0, {"0813"}, "50000.00"},
        {akuntan, "*", false, 2, {"0812"}, "1000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.office + (c.consolidated ? " consolidated" : "") + " status " +
                     std::to_string(c.status));
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        auto f = open(QString::fromLatin1(c.office), c.consolidated, c.status);
        ASSERT_EQ(f->cb_kantor->currentData().toString(), QString::fromLatin1(c.office));
        f->bt_cetak->click();
        EXPECT_EQ(phones(*f), c.phones) << answers.messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(f->lastRun());
        Amount total;
        const zsheet::DataTable& t = f->lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jml_nominal"))));
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
                  QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
        closePreviews();
    }
    // The teller is offered his branch's offices only.
    loginAs("teller1", "102", "001", "001");
    Tfr_LapRekapSMS f;
    EXPECT_EQ(f.cb_kantor->findData(QStringLiteral("010")), -1);
}

// The title names the office once, then the consolidation and the status.
TEST_F(RekapSms, TitleNamesTheOfficeOnce)
{
    loginAs("admin", "1", "001", "001");
    const struct {
        const char* office;
        bool consolidated;
        int status;
        const char* title;
    } cases[] = {
        {"001", true, 1, "001 - KANTOR PUSAT, Konsolidasi, SMS Terkirim"},
        {"002", false, 2, "002 - KAS PASAR, SMS Tidak Terkirim"},
        {"*", false, 0, "* - Konsolidasi"},
    };
    for (const auto& c : cases) {
        auto f = open(QString::fromLatin1(c.office), c.consolidated, c.status);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << c.office;
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        closePreviews();
    }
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
