// Goal: the largest loan customers at a date, the first N by outstanding or
// by loan amount, and the active loan customers by disbursement date with
// their current balance, behind the print-count limit.
// Method: the reports' test bank (ReportsFixture.h); the screens opened as
// the menu opens them and printed. Worked by hand at 30 June 2024 from the
// disbursements (100) and payments (300): R004 2,000,000, R001 1,500,000,
// R008 900,000 (the ranking reads the transactions, verified or not), R009
// 500,000, R006 400,000, R007 200,000 outstanding (loan amounts R001
// 3,000,000, R004 2,000,000, R006 1,200,000). Current balances for the
// active list: R001 1,500,000 and R006 400,000, the others none.
#include "reports/loan/LapNasabahTerbesarAktif.h"
#include "security/OtorisasiCetak.h"
#include "tests/reports/ReportsFixture.h"

#include <QComboBox>
#include <QSpinBox>

using namespace reptest;

// Lists compared as their lines, printed as text when they differ.
#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

class LargestActive : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    template <class F>
    static void branch(F& f, const char* code, const char* area = "*")
    {
        f.kodecabang->setText(QString::fromLatin1(code));
        f.RefreshKodeCabang();
        f.kodearea->setText(QString::fromLatin1(area));
        f.RefreshKodeArea();
    }
};

TEST_F(LargestActive, LargestFirstNByOutstandingOrLoanAmount)
{
    struct Case {
        const char* branch;
        int most;
        int by;  // outstanding, loan amount
        QStringList rows;
    };
    const Case cases[] = {
        {"*", 3, 0, {"R004|2000000.00", "R001|1500000.00", "R008|900000.00"}},
        {"*", 3, 1, {"R001|1500000.00", "R004|2000000.00", "R006|400000.00"}},
        {"*", 10, 0, {"R004|2000000.00", "R001|1500000.00", "R008|900000.00", "R009|500000.00", "R006|400000.00", "R007|200000.00"}},
        {"010", 10, 0, {"R004|2000000.00", "R007|200000.00"}},
        {"*", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + " " + std::to_string(c.most) + " by " + std::to_string(c.by));
        Tfr_lap_nasabah_terbesar f;
        auto* most = qobject_cast<QSpinBox*>(f.input(QStringLiteral("e_max")));
        EXPECT_EQ(most->value(), 50);  // MAX_REC_NASABAH_TERBESAR's default
        branch(f, c.branch);
        most->setValue(c.most);
        qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_filter_by")))->setCurrentIndex(c.by);
        f.bt_cetak->click();
        // An empty list still prints (its empty report).
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_LINES(rowsOf(f.MyQKreditTerbesar(), {"no_rekening", "baki_debet"}), c.rows);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
                  QStringLiteral("LAPORAN NASABAH %1 TERBESAR").arg(c.most));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("Tgl")).toString(), QStringLiteral("Per Tanggal 30 Juni 2024"));
        if (c.most == 3 && c.by == 0)
            EXPECT_TRUE(pdfText(*f.lastPreview()).contains(QStringLiteral("LAPORAN NASABAH 3 TERBESAR")));
        closePreviews();
    }
}

TEST_F(LargestActive, ActiveCustomersAndTheThirdPrintApprovedElsewhere)
{
    exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir = CASE no_rekening WHEN 'R001' THEN 1500000 WHEN 'R006' THEN 400000 END "
                        "WHERE no_rekening IN ('R001', 'R006')"));
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, user_code, kd_cabang, flg_block, tgl_expired) "
                        "VALUES ('otor7', '507', 'OTORISATOR TUJUH', '0', '3', '001', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
    exec(QStringLiteral("REPLACE INTO $DB.user_otorisasi (`user`, jenis) VALUES ('otor7', 'VALIDASI')"));
    struct Case {
        const char* branch;
        QDate date;
        QStringList rows;
    };
    const Case cases[] = {
        {"*", QDate(2024, 6, 30), {"R001|1500000.00", "R006|400000.00"}},
        {"*", QDate(2024, 1, 31), {"R001|1500000.00"}},
        {"010", QDate(2024, 6, 30), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + " " + c.date.toString(Qt::ISODate).toStdString());
        Tfr_lap_nasabah_aktif f;
        branch(f, c.branch);
        f.tgl1->setDate(c.date);
        f.bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastPreview());
            EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1), QStringLiteral("Tidak terdapat data untuk dicetak"));
            continue;
        }
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_LINES(rowsOf(f.MyQKreditAktif(), {"no_rekening", "pokok_saldo_akhir"}), c.rows);
        closePreviews();
    }
    // The first case printed once; the second print of it passes, the third
    // asks and goes through once another authoriser approves it.
    {
        Tfr_lap_nasabah_aktif f;
        branch(f, "*");
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun());
        closePreviews();
    }
    Tfr_lap_nasabah_aktif f;
    branch(f, "*");
    answers.nextQuestion(true);
    answers.nextModal([](QDialog& d) {
        auto& request = static_cast<Tfr_OtorisasiCetak&>(d);
        d.show();
        EXPECT_EQ(CetakModul, QStringLiteral("VALIDASI"));
        EXPECT_TRUE(CetakPesan.contains(QStringLiteral("Periode Laporan=30 Juni 2024"))) << CetakPesan.toStdString();
        request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("otor7")));
        request.cb_otorisatorClick();
        request.alasan->setPlainText(QStringLiteral("arsip"));
        request.bt_save->click();
        zdb::SqlConnection& other = ztest::testDb().other();
        EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi='1' WHERE id=%2").arg(DbName, other.quote(CetakId))));
        request.Timer1Timer();
        return d.result();
    });
    f.bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf anda sudah mencapai batas maksimal cetak dokumen 2x")));
    ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(otorisasi ORDER BY id) FROM $DB.log_report_cetak "
                                   "WHERE kd_menu='fr_lap_nasabah_aktif' AND kode_kantor = '*' AND tgl_awal = '2024-06-30'")),
              QStringLiteral("0,0,507"));
    exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir = 0 WHERE no_rekening IN ('R001', 'R006')"));
}

}  // namespace
