// Goal: "Laporan Break Deposito" lists the verified deposits whose last
// principal withdrawal falls in the period before maturity and that hold no
// principal at its end, with the later of two withdrawals as the break date
// and both settlements summed; a payout at maturity, a partial break still
// holding principal, a withdrawal after the end date, unverified deposits
// and other offices stay out; the three orders; both prints.
// Method: June 2024 rows written into deposito/deptrans:
//   BK1 001 N3 3,000,000 due Dec: 1,000,000 broken 5 Jun (interest 10,000,
//       tax 2,000), 2,000,000 on 20 Jun (20,000 / 4,000): break 20 Jun,
//       30,000 / 6,000
//   BK2 010 N1 due 10 Jun, paid out on 10 Jun (at maturity): absent
//   BK3 001 N2 2,000,000: 500,000 broken 12 Jun: principal left, absent
//   BK4 001 N4 1,000,000 broken 2 Jul: absent
//   BK5 001 N5 not verified, broken 8 Jun: absent
//   BK6 010 N6 1,500,000 broken 8 Jun (7,000 / 1,400)
#include "reports/funding/LapBreakDeposito.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace brokendepositstest {

void loadBreaks()
{
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'BK_'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'BK_'"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
        "tgl_jt, suku_bunga, jml_deposito) VALUES "
        "('BK1', 'N3', '001', 'D1', '1', '2024-01-10', '2024-06-10', 6, '2024-12-10', 6, 3000000), "
        "('BK2', 'N1', '010', 'D1', '1', '2024-03-10', '2024-03-10', 3, '2024-06-10', 6, 1000000), "
        "('BK3', 'N2', '001', 'D1', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 2000000), "
        "('BK4', 'N4', '001', 'D1', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 1000000), "
        "('BK5', 'N5', '001', 'D1', '0', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 1000000), "
        "('BK6', 'N6', '010', 'D1', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 1500000)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_break, "
        "pajak_break) VALUES "
        "(99401, '2024-01-10', 'BK1', '100', '100', 3000000, 0, 0), (99402, '2024-06-05', 'BK1', '200', '200', 1000000, 10000, 2000), "
        "(99403, '2024-06-20', 'BK1', '200', '200', 2000000, 20000, 4000), "
        "(99404, '2024-03-10', 'BK2', '100', '100', 1000000, 0, 0), (99405, '2024-06-10', 'BK2', '200', '200', 1000000, 0, 0), "
        "(99406, '2024-01-10', 'BK3', '100', '100', 2000000, 0, 0), (99407, '2024-06-12', 'BK3', '200', '200', 500000, 3000, 600), "
        "(99408, '2024-01-10', 'BK4', '100', '100', 1000000, 0, 0), (99409, '2024-07-02', 'BK4', '200', '200', 1000000, 5000, 1000), "
        "(99410, '2024-01-10', 'BK5', '100', '100', 1000000, 0, 0), (99411, '2024-06-08', 'BK5', '200', '200', 1000000, 5000, 1000), "
        "(99412, '2024-01-10', 'BK6', '100', '100', 1500000, 0, 0), (99413, '2024-06-08', 'BK6', '200', '200', 1500000, 7000, 1400)"));
}

class BrokenDeposits : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadBreaks();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    std::unique_ptr<Tfr_LapBreakDeposito> print(const char* office, int order = 0, bool layout = false)
    {
        auto s = std::make_unique<Tfr_LapBreakDeposito>();
        s->cb_kantor->setCurrentIndex(s->cb_kantor->findData(QString::fromLatin1(office)));
        s->cb_kantorClick();
        s->tgl1->setDate(QDate(2024, 6, 1));
        s->tgl2->setDate(QDate(2024, 6, 30));
        s->findChild<QComboBox*>(QStringLiteral("cb_rekap"))->setCurrentIndex(order);
        (layout ? s->bt_cetak2 : s->bt_cetak)->click();
        return s;
    }
};

TEST_F(BrokenDeposits, BreaksByHandInEveryOrder)
{
    const QStringList columns = {QStringLiteral("no_rekening"), QStringLiteral("tgl_trans"), QStringLiteral("bunga_break"),
                                 QStringLiteral("pajak_break"), QStringLiteral("saldo_akhir")};
    auto s = print("*");
    ASSERT_TRUE(s->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(s->lastRun()->rows, columns),
              (QStringList{"BK1|2024-06-20|30000.00|6000.00|0.00", "BK6|2024-06-08|7000.00|1400.00|0.00"}));
    // By name (NASABAH 3 before NASABAH 6) and by break date.
    EXPECT_EQ(rowsOf(print("*", 1)->lastRun()->rows, {QStringLiteral("no_rekening")}), (QStringList{"BK1", "BK6"}));
    EXPECT_EQ(rowsOf(print("*", 2)->lastRun()->rows, {QStringLiteral("no_rekening")}), (QStringList{"BK6", "BK1"}));
    EXPECT_EQ(rowsOf(print("010")->lastRun()->rows, {QStringLiteral("no_rekening")}), (QStringList{"BK6"}));
    for (bool layout : {false, true}) {
        auto p = print("*", 0, layout);
        ASSERT_TRUE(p->lastPreview()) << layout << answers.messageTexts().join(u'|').toStdString();
        const QString text = pdfText(*p->lastPreview());
        EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN BREAK DEPOSITO"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("30,000.00")));
        closePreviews();
    }
}

// The box is offered and ticked for every office but "*", a cash office
// too: ticked, the office stands for every office of its branch.
TEST_F(BrokenDeposits, ConsolidationForEveryOfficeButAll)
{
    exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, "
                        "tgl_mulai, jkw, tgl_jt, suku_bunga, jml_deposito) VALUES "
                        "('BK7', 'N7', '002', 'D1', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 700000)"));
    exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, "
                        "bunga_break, pajak_break) VALUES (99414, '2024-01-10', 'BK7', '100', '100', 700000, 0, 0), "
                        "(99415, '2024-06-15', 'BK7', '200', '200', 700000, 3500, 700)"));
    struct Case {
        const char* office;
        bool untick;
        bool offered;
        QStringList accounts;
        const char* title;
    };
    const Case cases[] = {
        {"001", false, true, {"BK1", "BK7"}, "001 - KANTOR PUSAT, Konsolidasi Kas"},
        {"001", true, true, {"BK1"}, "001 - KANTOR PUSAT"},
        {"002", false, true, {"BK1", "BK7"}, "002 - KAS PASAR, Konsolidasi Kas"},
        {"002", true, true, {"BK7"}, "002 - KAS PASAR"},
        {"*", false, false, {"BK1", "BK6", "BK7"}, "* - Konsolidasi"},
    };
    for (const Case& c : cases) {
        auto s = std::make_unique<Tfr_LapBreakDeposito>();
        s->cb_kantor->setCurrentIndex(s->cb_kantor->findData(QString::fromLatin1(c.office)));
        s->cb_kantorClick();
        EXPECT_EQ(s->flg_konsolidasi->isEnabled(), c.offered) << c.office;
        EXPECT_EQ(s->flg_konsolidasi->isChecked(), c.offered) << c.office;
        if (c.untick)
            s->flg_konsolidasi->setChecked(false);
        s->tgl1->setDate(QDate(2024, 6, 1));
        s->tgl2->setDate(QDate(2024, 6, 30));
        s->bt_cetak->click();
        EXPECT_EQ(s->lastRun() ? rowsOf(s->lastRun()->rows, {QStringLiteral("no_rekening")}) : answers.messageTexts(), c.accounts)
            << c.office << c.untick;
        if (s->lastRun())
            EXPECT_EQ(s->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().toStdString(), c.title) << c.office;
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening = 'BK7'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening = 'BK7'"));
}

}  // namespace brokendepositstest
