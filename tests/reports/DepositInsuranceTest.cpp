// Goal: "Laporan Nominatif Simpanan LPS" counts, at each month-end of the
// half year, every positive savings, deposit and other-bank balance of an
// account registered by then in the bands of lps_kategori, and works the
// premium from the six month-end totals by hand; the advance premium and
// the carried balance are kept per half year (a print saves them, a rerun
// gives the same figures, two users see each other's last save, a half
// year never printed reads 0, a cancelled or refused print saves nothing).
// Method: accounts written into tabung/tabtrans and deposito/deptrans in
// the first half of 2014:
//   L1 001 savings      +1,000,000 5 Jan                    Jan-Jun
//   L2 001 savings ABP  +2,000,000 10 Feb, related (1)      Feb-Jun (lain)
//   L3 001 savings      +500,000 1 Mar, registered 15 Apr   Apr-Jun
//   L4 001 savings      +300,000 2 Jan, -300,000 20 Jan     never (0)
//   L5 001 savings      +100,000,000.00 1 Jun (a band's top) Jun, band 1
//   D1 001 deposit      +10,000,000 2 Jan, -10,000,000 30 Apr  Jan-Mar
//   L6 010 savings      +7,000,000 3 Jan                    Jan-Jun
// Month-end totals 18, 20, 20, 10.5, 10.5 and 110.5 million: T 189,500,000,
// B 31,583,333.3333, R 31,583.3333; advance 20,000 and carried 1,000 give
// A 11,583.3333, P 44,166.6666 and Q 44,200.
#include "core/GetSaldo.h"
#include "core/ParamTable.h"
#include "reports/funding/LapNominatifSimpananLPS.h"
#include "reports/funding/rules/LpsRules.h"
#include "tests/reports/DuringRead.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;
using namespace zreport::funding;

namespace depositinsurancetest {

TEST(LpsRules, MonthEndsOfEachHalfYear)
{
    const auto ends = [](int half, int year) {
        QStringList out;
        for (const QDate& d : LpsMonthEnds(half, year))
            out << d.toString(Qt::ISODate);
        return out;
    };
    EXPECT_EQ(ends(0, 2014), (QStringList{"2014-01-31", "2014-02-28", "2014-03-31", "2014-04-30", "2014-05-31", "2014-06-30"}));
    EXPECT_EQ(ends(0, 2016).value(1), QStringLiteral("2016-02-29"));
    EXPECT_EQ(ends(1, 2014), (QStringList{"2014-07-31", "2014-08-31", "2014-09-30", "2014-10-31", "2014-11-30", "2014-12-31"}));
    EXPECT_EQ(LpsSettingKey(QStringLiteral("LPS_PREMI_AWAL"), 0, 2014), QStringLiteral("LPS_PREMI_AWAL02014"));
    EXPECT_EQ(LpsSettingKey(QStringLiteral("LPS_SELISIH"), 1, 2014), QStringLiteral("LPS_SELISIH12014"));
    const LpsPeriods first = LpsPeriodTexts(0, 2014), second = LpsPeriodTexts(1, 2014);
    EXPECT_EQ(first.periode, QStringLiteral("Periode 01 Januari 2014 s/d 30 Juni 2014"));
    EXPECT_EQ(first.periodeAwal, QStringLiteral("Periode 01 Juli 2013 s/d 31 Desember 2013"));
    EXPECT_EQ(first.periodeLaporan, QStringLiteral("Periode 01 Juli 2013 s/d 31 Desember 2014"));
    EXPECT_EQ(second.periode, QStringLiteral("Periode 01 Juli 2014 s/d 31 Desember 2014"));
    EXPECT_EQ(second.periodeAwal, QStringLiteral("Periode 01 Januari 2014 s/d 30 Juni 2014"));
    EXPECT_EQ(second.periodeLaporan, QStringLiteral("Periode 01 Januari 2014 s/d 30 Juni 2015"));
}

TEST(LpsRules, PremiumFromTheMonthEndTotals)
{
    struct Case {
        const char* name;
        const char* total;
        const char* advance;
        const char* carried;
        const char* base;
        const char* realised;
        const char* adjustment;
        const char* payable;
        const char* rounded;
    };
    const Case cases[] = {
        {"worked", "189500000", "20000", "1000", "31583333.3333", "31583.3333", "11583.3333", "44166.6666", "44200"},
        {"raised_to_hundred", "0", "0", "1234501", "0", "0", "0", "1234501", "1234600"},
        {"a_hundred_stays", "0", "0", "1234500", "0", "0", "0", "1234500", "1234500"},
        {"negative_toward_zero", "0", "0", "-1250", "0", "0", "0", "-1250", "-1200"},
        {"nothing_counted", "0", "20000", "1000", "0", "0", "-20000", "-19000", "-19000"},
        {"one_rupiah_more", "6000000001", "900000", "-50000", "1000000000.1667", "1000000.0002", "100000.0002", "1050000.0004",
         "1050100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LpsPremium p = LpsPremiumOf(Amount::fromText(QString::fromLatin1(c.total)), Amount::fromText(QString::fromLatin1(c.advance)),
                                          Amount::fromText(QString::fromLatin1(c.carried)));
        EXPECT_EQ(p.base, Amount::fromText(QString::fromLatin1(c.base)));
        EXPECT_EQ(p.realised, Amount::fromText(QString::fromLatin1(c.realised)));
        EXPECT_EQ(p.adjustment, Amount::fromText(QString::fromLatin1(c.adjustment)));
        EXPECT_EQ(p.total, Amount::fromText(QString::fromLatin1(c.payable)));
        EXPECT_EQ(p.rounded, Amount::fromText(QString::fromLatin1(c.rounded)));
    }
}

class DepositInsurance : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        for (const char* t : {"tabtrans", "tabung"})
            exec(QStringLiteral("DELETE FROM $DB.%1 WHERE no_rekening LIKE 'L_'").arg(QString::fromLatin1(t)));
        for (const char* t : {"deptrans", "deposito"})
            exec(QStringLiteral("DELETE FROM $DB.%1 WHERE no_rekening LIKE 'D_'").arg(QString::fromLatin1(t)));
        exec(QStringLiteral(
            "INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, abp, kode_keterkaitan) "
            "VALUES ('L1', 'N1', '001', '01', 1, '2013-12-01', 0, '2'), ('L2', 'N2', '001', '01', 1, '2013-12-01', 1, '1'), "
            "('L3', 'N3', '001', '01', 1, '2014-04-15', 0, '2'), ('L4', 'N4', '001', '01', 1, '2013-12-01', 0, '2'), "
            "('L5', 'N5', '001', '01', 1, '2013-12-01', 0, '2'), ('L6', 'N6', '010', '01', 1, '2013-12-01', 0, '2')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
            "(93001, '2014-01-05', 'L1', '01', '100', 1000000), (93002, '2014-02-10', 'L2', '01', '100', 2000000), "
            "(93003, '2014-03-01', 'L3', '01', '100', 500000), (93004, '2014-01-02', 'L4', '01', '100', 300000), "
            "(93005, '2014-01-20', 'L4', '02', '200', 300000), (93006, '2014-06-01', 'L5', '01', '100', 100000000.00), "
            "(93007, '2014-01-03', 'L6', '01', '100', 7000000), (93008, '2014-07-01', 'L1', '01', '100', 5000000)"));
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, verifikasi, tgl_registrasi, abp, "
                            "kode_keterkaitan) VALUES ('D1', 'N7', '001', '1', '2014-01-02', 0, '2')"));
        exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) VALUES "
                            "(93101, '2014-01-02', 'D1', '100', '100', 10000000), (93102, '2014-04-30', 'D1', '200', '200', 10000000)"));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id LIKE 'LPS_%'"));
        loginAs("admin", "1", "001", "001");
    }
    void TearDown() override
    {
        ztest::testDb().other().run(QStringLiteral("UNLOCK TABLES"));
        ReportsDb::TearDown();
    }

    static std::unique_ptr<Tfr_LapNominatifSimpananLPS> open(int half = 0, int year = 2014)
    {
        auto f = std::make_unique<Tfr_LapNominatifSimpananLPS>();
        f->cb_semester->setCurrentIndex(half);
        f->cb_tahun->setValue(year);
        return f;
    }
    void answerRange(bool go)
    {
        answers.nextModal([go](QDialog& d) {
            if (go)
                static_cast<Tfr_GetSaldo&>(d).bt_ok->click();
            return 0;
        });
    }
    // The month totals of the last print: "periode total" per month.
    static QStringList months(const Tfr_LapNominatifSimpananLPS& f)
    {
        QStringList out;
        for (const auto& [name, rows] : f.lastRun()->moreDatasets)
            if (name == u"RvLapRekapSimpananLPS")
                for (int r = 0; r < rows.rowCount(); ++r)
                    out << rows.text(r, rows.columnIndex(QStringLiteral("periode"))) + u' '
                               + rows.text(r, rows.columnIndex(QStringLiteral("total")));
        return out;
    }
    static QString band(const zsheet::DataTable& t, int row)
    {
        QStringList cells;
        for (const char* c : {"periode", "tab_jml_rekening", "tab_value", "dep_jml_rekening", "dep_value", "lain_jml_rekening",
                              "lain_value", "jumlah_rekening", "jumlah_value"})
            cells << t.text(row, t.columnIndex(QString::fromLatin1(c)));
        return cells.join(u'|');
    }
};

// The whole bank: the six month blocks, the bands they fill and the premium.
TEST_F(DepositInsurance, MonthEndBandsAndThePremium)
{
    auto f = open();
    f->jml_premi_awal->setText(QStringLiteral("20,000.00"));
    f->jml_saldo_kurang_lebih->setText(QStringLiteral("1,000.00"));
    answerRange(true);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable& t = f->lastRun()->rows;
    ASSERT_EQ(t.rowCount(), 30);
    EXPECT_EQ(band(t, 0), QStringLiteral("31 Januari 2014|2|8000000.00|1|10000000.00|0|0.00|3|18000000.00"));
    EXPECT_EQ(band(t, 5), QStringLiteral("28 Pebruari 2014|2|8000000.00|1|10000000.00|1|2000000.00|4|20000000.00"));
    EXPECT_EQ(band(t, 15), QStringLiteral("30 April 2014|3|8500000.00|0|0.00|1|2000000.00|4|10500000.00"));
    // 100,000,000.00 is band 1's top and not band 2's bottom.
    EXPECT_EQ(band(t, 25), QStringLiteral("30 Juni 2014|4|108500000.00|0|0.00|1|2000000.00|5|110500000.00"));
    EXPECT_EQ(band(t, 26), QStringLiteral("30 Juni 2014|0|0.00|0|0.00|0|0.00|0|0.00"));
    EXPECT_EQ(months(*f), (QStringList{"Januari 2014 18000000.00", "Pebruari 2014 20000000.00", "Maret 2014 20000000.00",
                                       "April 2014 10500000.00", "Mei 2014 10500000.00", "Juni 2014 110500000.00"}));
    const QHash<QString, QVariant>& p = f->lastRun()->parameters;
    EXPECT_EQ(p.value(QStringLiteral("cTotalDPP")).toString(), QStringLiteral("31,583,333"));
    EXPECT_EQ(p.value(QStringLiteral("cRealisasiPremi")).toString(), QStringLiteral("31,583"));
    EXPECT_EQ(p.value(QStringLiteral("cPenyesuaianPremi")).toString(), QStringLiteral("11,583"));
    EXPECT_EQ(p.value(QStringLiteral("cTotalPremi")).toString(), QStringLiteral("44,167"));
    EXPECT_EQ(p.value(QStringLiteral("cPremiPembulatan")).toString(), QStringLiteral("44,200"));
    EXPECT_TRUE(p.value(QStringLiteral("cPremiTerbilang")).toString().toLower().startsWith(QStringLiteral("empat puluh empat ribu dua ratus")))
        << p.value(QStringLiteral("cPremiTerbilang")).toString().toStdString();
    EXPECT_EQ(p.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Periode 01 Januari 2014 s/d 30 Juni 2014"));
    EXPECT_EQ(f->lastRun()->description, QStringLiteral("* - Konsolidasi"));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("110,500,000.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("44,200"))) << text.toStdString();

    // A rerun counts the same.
    answerRange(true);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(band(f->lastRun()->rows, 25), QStringLiteral("30 Juni 2014|4|108500000.00|0|0.00|1|2000000.00|5|110500000.00"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPremiPembulatan")).toString(), QStringLiteral("44,200"));
}

// The kind, relation and office filters: month totals of January and June.
TEST_F(DepositInsurance, KindRelationAndOfficeFilters)
{
    struct Case {
        const char* name;
        const char* office;
        int kind;
        int related;
        QString january, june;
        const char* title;
    };
    const Case cases[] = {
        {"non_abp", "*", 2, 0, "18000000.00", "108500000.00", "* - Konsolidasi, Rekening Non ABA"},
        {"abp", "*", 1, 0, "0.00", "2000000.00", "* - Konsolidasi, Rekening ABA"},
        {"related", "*", 0, 1, "0.00", "2000000.00", "* - Konsolidasi, Terkait"},
        {"office_001", "001", 0, 0, "11000000.00", "103500000.00", "001 - KANTOR PUSAT"},
        {"office_010_unrelated", "010", 0, 2, "7000000.00", "7000000.00", "010 - CABANG GARUT, Tidak Terkait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = open();
        f->kodekantor->setText(QString::fromLatin1(c.office));
        f->RefreshKodeKantor();
        f->flg_konsolidasi->setChecked(false);
        f->cb_jenis_laporan->setCurrentIndex(c.kind);
        f->cb_keterkaitan->setCurrentIndex(c.related);
        answerRange(true);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const QStringList m = months(*f);
        EXPECT_EQ(m.value(0), QStringLiteral("Januari 2014 ") + c.january);
        EXPECT_EQ(m.value(5), QStringLiteral("Juni 2014 ") + c.june);
        EXPECT_EQ(f->lastRun()->description, QString::fromLatin1(c.title));
        if (c.kind == 2)
            for (int r = 0; r < f->lastRun()->rows.rowCount(); ++r)
                EXPECT_EQ(f->lastRun()->rows.text(r, f->lastRun()->rows.columnIndex(QStringLiteral("lain_value"))), QStringLiteral("0.00"));
    }
}

// The two amounts are kept per half year: a print saves them, a cancelled
// range or an unreadable amount saves nothing, another user's screen reads
// the last save, a half year never printed reads 0.
TEST_F(DepositInsurance, AdvancePremiumAndCarriedBalancePerHalfYear)
{
    auto a = open(0, 2014);
    EXPECT_EQ(a->jml_premi_awal->text(), QStringLiteral("0.00"));
    a->jml_premi_awal->setText(QStringLiteral("20,000.00"));
    a->jml_saldo_kurang_lebih->setText(QStringLiteral("-1,500.50"));
    answerRange(false);  // cancelled: nothing saved, nothing printed
    a->bt_cetak->click();
    EXPECT_EQ(GetParam(QStringLiteral("LPS_PREMI_AWAL02014"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_FALSE(a->lastRun());
    a->jml_premi_awal->setText(QStringLiteral("20.000,00"));  // unreadable: refused by name
    answerRange(true);
    a->bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jumlah Premi Awal")));
    EXPECT_EQ(GetParam(QStringLiteral("LPS_PREMI_AWAL02014"), QStringLiteral("0")), QStringLiteral("0"));
    a->jml_premi_awal->setText(QStringLiteral("20,000.00"));
    answerRange(true);
    a->bt_cetak->click();
    ASSERT_TRUE(a->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(a->lastRun()->parameters.value(QStringLiteral("cPremiKurangLebih")).toString(), QStringLiteral("-1,501"));

    // A second user: the half year's saved values; his own save wins from then on.
    loginAs("cs_garut", "2", "010", "010");
    auto b = open(0, 2014);
    EXPECT_EQ(b->jml_premi_awal->text(), QStringLiteral("20,000.00"));
    EXPECT_EQ(b->jml_saldo_kurang_lebih->text(), QStringLiteral("-1,500.50"));
    b->jml_premi_awal->setText(QStringLiteral("25,000.00"));
    answerRange(true);
    b->bt_cetak->click();
    ASSERT_TRUE(b->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    // The second half of 2014 was never printed; the first of 2015 is its own.
    b->cb_semester->setCurrentIndex(1);
    EXPECT_EQ(b->jml_premi_awal->text(), QStringLiteral("0.00"));
    b->cb_semester->setCurrentIndex(0);
    b->cb_tahun->setValue(2015);
    b->jml_premi_awal->setText(QStringLiteral("7,000.00"));
    answerRange(true);
    b->bt_cetak->click();
    a->cb_tahun->setValue(2015);
    EXPECT_EQ(a->jml_premi_awal->text(), QStringLiteral("7,000.00"));
    a->cb_tahun->setValue(2014);
    EXPECT_EQ(a->jml_premi_awal->text(), QStringLiteral("25,000.00"));
    EXPECT_EQ(a->jml_saldo_kurang_lebih->text(), QStringLiteral("-1,500.50"));
    EXPECT_EQ(GetParam(QStringLiteral("LPS_PREMI_AWAL12014"), QStringLiteral("0")), QStringLiteral("0"));
}

// The first half of 2014 is being counted when the user turns the screen to
// the second half (which reloads the amount fields with that half's
// values): the print still names the half year it counted and works the
// premium from the amounts it saved; the second half's settings stay unsaved.
TEST_F(DepositInsurance, PeriodAndPremiumAreThoseOfTheHalfYearCounted)
{
    auto f = open(0, 2014);
    f->jml_premi_awal->setText(QStringLiteral("20,000.00"));
    f->jml_saldo_kurang_lebih->setText(QStringLiteral("1,000.00"));
    holdAndChange(*f, QStringLiteral("tabtrans"), [&f] { f->cb_semester->setCurrentIndex(1); });
    answerRange(true);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->cb_semester->currentIndex(), 1) << "the change reached the screen";
    EXPECT_EQ(band(f->lastRun()->rows, 0).section(u'|', 0, 0), QStringLiteral("31 Januari 2014"));
    const QHash<QString, QVariant>& p = f->lastRun()->parameters;
    EXPECT_EQ(p.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Periode 01 Januari 2014 s/d 30 Juni 2014"));
    EXPECT_EQ(p.value(QStringLiteral("cPeriodeAwal")).toString(), QStringLiteral("Periode 01 Juli 2013 s/d 31 Desember 2013"));
    EXPECT_EQ(p.value(QStringLiteral("cPeriodeLaporan")).toString(), QStringLiteral("Periode 01 Juli 2013 s/d 31 Desember 2014"));
    EXPECT_EQ(p.value(QStringLiteral("cRealisasiAwalPremi")).toString(), QStringLiteral("20,000"));
    EXPECT_EQ(p.value(QStringLiteral("cPremiPembulatan")).toString(), QStringLiteral("44,200"));
    EXPECT_EQ(GetParam(QStringLiteral("LPS_PREMI_AWAL02014"), QStringLiteral("0")), QStringLiteral("20,000.00"));
    EXPECT_EQ(GetParam(QStringLiteral("LPS_PREMI_AWAL12014"), QStringLiteral("0")), QStringLiteral("0"));
}

}  // namespace depositinsurancetest
