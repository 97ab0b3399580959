// Goal: the month-end interest of a branch's time deposits. The per-account
// rule against figures worked by hand (interest, tax at the threshold, the
// due day built in the registration's year, the accrued days); the run from
// the screen, set-based on a worker: one customer's two deposits taxed the
// same whatever their order, the accrual journals balanced, the closing
// time written only by a run that goes ahead, a second run refused until
// paid out, and the cancellation that restores balances and removes the
// rows and journals.

#include "core/GetTglPeriode.h"
#include "core/GetTglTransaksi.h"
#include "core/DepositBalances.h"
#include "core/FormPreview.h"
#include "core/SaveScript.h"
#include "deposit/BungaDeposito.h"
#include "deposit/LaporanBMHDDeposito.h"
#include "deposit/MonthEndRun.h"
#include "deposit/PrincipalStore.h"
#include "deposit/TransactionStore.h"
#include "deposit/TransaksiDepositoBunga.h"
#include "deposit/rules/MonthEndRules.h"
#include "ledger/EodFigures.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/support/HeldStep.h"
#include "tests/support/RecordedRows.h"
#include "tests/support/ScreenShape.h"

#include <QRegularExpression>
#include <memory>
#include <atomic>

using namespace deptest;
using namespace deposit::rules;

namespace {

Amount meA(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

struct MonthEndCase {
    const char* name;
    QDate businessDate;
    QDate registered;
    QDate valueDate;
    const char* customerTotal;
    const char* interest;
    const char* tax;
    const char* accrual;
    QDate payment;
};

class MonthEndRule : public ::testing::TestWithParam<MonthEndCase> {};

TEST_P(MonthEndRule, GivesInterestTaxAccrualAndPaymentDate)
{
    const MonthEndCase& c = GetParam();
    MonthEndAccount a;
    a.principal = meA("10000000");
    a.suku_bunga = meA("6");
    a.persen_pph = meA("20");
    a.taxThreshold = meA("7500000");
    a.customerTotal = meA(c.customerTotal);
    a.tgl_registrasi = c.registered;
    a.tgl_mulai = c.valueDate;
    const MonthEndFigures f = MonthEndFiguresOf(MonthEndPeriodOf(c.businessDate), a, true);
    EXPECT_EQ(f.interest, meA(c.interest));
    EXPECT_EQ(f.tax, meA(c.tax));
    EXPECT_EQ(f.accrual, meA(c.accrual));
    EXPECT_EQ(f.bmhd(), f.interest - f.accrual);
    EXPECT_EQ(f.paymentDate, c.payment);
}

// April 2024 has 30 days: I = round(6 x 10,000,000 / 100 x 30 / 365) =
// 49,315 and K = floor(9,863.0); February 2024 has 29: I = 47,671.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthEndRule,
    ::testing::Values(
        MonthEndCase{"at_threshold_taxed", QDate(2024, 4, 30), QDate(2024, 1, 15), QDate(2024, 4, 1), "7500000", "49315", "9863",
                     "49315", QDate(2024, 5, 15)},
        MonthEndCase{"below_threshold_untaxed", QDate(2024, 4, 30), QDate(2024, 1, 15), QDate(2024, 4, 1), "7499999.99", "49315",
                     "0", "49315", QDate(2024, 5, 15)},
        MonthEndCase{"jan31_in_april_takes_30th", QDate(2024, 4, 30), QDate(2024, 1, 31), QDate(2024, 4, 16), "8000000", "49315",
                     "9863", "24658", QDate(2024, 5, 30)},
        MonthEndCase{"jan31_in_february_leap_year", QDate(2024, 2, 29), QDate(2024, 1, 31), QDate(2024, 1, 31), "8000000", "47671",
                     "9534", "0", QDate(2024, 3, 29)},
        MonthEndCase{"nov30_2023_in_february_uses_registration_year", QDate(2024, 2, 29), QDate(2023, 11, 30),
                     QDate(2024, 2, 1), "8000000", "47671", "9534", "47671", QDate(2024, 3, 28)},
        MonthEndCase{"registered_in_business_month_keeps_its_day", QDate(2024, 4, 30), QDate(2024, 4, 10), QDate(2024, 4, 10),
                     "8000000", "49315", "9863", "34521", QDate(2024, 5, 10)},
        MonthEndCase{"value_date_31st_in_30_day_month_accrues_nothing", QDate(2024, 4, 30), QDate(2024, 1, 15), QDate(2024, 3, 31),
                     "8000000", "49315", "9863", "0", QDate(2024, 5, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonthEndRuleExtras, AccrualUsesTheRolledOverRateAndNoPrincipalWritesNothing)
{
    MonthEndAccount a;
    a.principal = meA("10000000");
    a.suku_bunga = meA("6");
    a.rolledOverRate = meA("3");
    a.tgl_registrasi = QDate(2024, 1, 1);
    a.tgl_mulai = QDate(2024, 4, 1);
    const MonthEndFigures f = MonthEndFiguresOf(MonthEndPeriodOf(QDate(2024, 4, 30)), a, true);
    EXPECT_EQ(f.interest, meA("49315"));
    EXPECT_EQ(f.accrual, meA("24658"));
    EXPECT_EQ(MonthEndFiguresOf(MonthEndPeriodOf(QDate(2024, 4, 30)), a, false).accrual, Amount());
    a.principal = Amount();
    EXPECT_FALSE(MonthEndFiguresOf(MonthEndPeriodOf(QDate(2024, 4, 30)), a, true).writesRow());
    EXPECT_TRUE(IsWholeMonth(QDate(2024, 5, 1), QDate(2024, 5, 31)));
    EXPECT_FALSE(IsWholeMonth(QDate(2024, 5, 2), QDate(2024, 5, 31)));
    EXPECT_FALSE(IsWholeMonth(QDate(2024, 5, 1), QDate(2024, 6, 30)));
    EXPECT_EQ(MonthEndRemark(MonthEndPeriodOf(QDate(2024, 4, 30))), QStringLiteral("Bunga Periode 01-05-2024-31-05-2024"));
}

class MonthEndRun : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        SystemDate = QDate(2024, 4, 30);
        exec(QStringLiteral("UPDATE $DB.tabung SET saldo_efektif_bln_ini = 0"));
        exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan"));
        // A cancellation keeps the journals it deletes here: a recorded test
        // draws the same keys as the one before it, and would meet them.
        exec(QStringLiteral("DELETE FROM $DB.recycle_bin_transaksi_detail"));
        exec(QStringLiteral("DELETE FROM $DB.recycle_bin_transaksi_master"));
        exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id LIKE 'LOCK_JAM_MULAI%'"));
        for (const char* right : {"fr_BungaDeposito", "fr_LaporanBMHDDeposito"})
            exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', %1)").arg(QuotedStr(QString::fromLatin1(right))));
        takePayoutRightBack();
    }

    // paidInCash() grants the teller the interest payout's screen; the
    // table outlives the test, so every test starts and ends without it
    // (a recording holds the grant as a row the test adds).
    void TearDown() override
    {
        takePayoutRightBack();
        DepositDb::TearDown();
    }

    static void takePayoutRightBack()
    {
        exec(QStringLiteral("DELETE FROM $DB.trust WHERE `user` = 'tlr1' AND kd_menu = 'fr_TransaksiDepositoBunga'"));
    }

    // A deposit of the customer placed on 15 January 2024.
    static void placed(const char* account, const char* nominal, const char* customer = "001.000001")
    {
        Deposit d;
        d.no_rekening = QString::fromLatin1(account);
        d.nasabah_id = QString::fromLatin1(customer);
        d.registered = QDate(2024, 1, 15);
        d.nominal = QString::fromLatin1(nominal);
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
    }

    // Opens the screen and runs `steps` on it.
    void withScreen(const std::function<void(Tfr_BungaDeposito&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_BungaDeposito&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_BungaDeposito"), QStringLiteral("Proses Hitung Bunga Deposito"));
    }

    // "Hitung Bunga" with the period and posting date accepted.
    void run(Tfr_BungaDeposito& f, const QString& voucher = QStringLiteral("BM-0424"))
    {
        f.no_kuitansi->setText(voucher);
        answers.nextModal([](QDialog& d) {
            auto& p = static_cast<Tfr_GetTglPeriode&>(d);
            EXPECT_EQ(p.tgl1->date(), QDate(2024, 5, 1));
            EXPECT_EQ(p.tgl2->date(), QDate(2024, 5, 31));
            p.bt_ok->click();
            return d.result();
        });
        answers.nextModal([](QDialog& d) {
            auto& t = static_cast<Tfr_GetTglTransaksi&>(d);
            EXPECT_EQ(t.tgl1->date(), QDate(2024, 4, 30));
            t.bt_ok->click();
            return d.result();
        });
        answers.nextQuestion(true);  // "Proses Perhitungan Bunga Periode ..."
        press(f, "bt_hitung");
    }

    void cancel(Tfr_BungaDeposito& f)
    {
        answers.nextQuestion(true);  // "Jalankan Proses Pembatalan Deposito sekarang ?"
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetTglTransaksi&>(d).bt_ok->click();
            return d.result();
        });
        answers.nextQuestion(true);  // "Proses Pembatalan Perhitungan Bunga Transaksi tanggal ..."
        press(f, "bt_batal_overbooking");
    }

    // A deposit written straight into the table with its placement (none
    // for no principal) and, when it has one, its roll-over on 5 April.
    struct PlantedDeposit {
        const char* account;
        const char* office;
        const char* customer;
        const char* nominal;
        const char* rate;
        QDate registered;
        const char* rolledOverRate = nullptr;
        const char* verified = "1";
    };
    static void plant(const PlantedDeposit& k)
    {
        Deposit d;
        d.no_rekening = QString::fromLatin1(k.account);
        d.kode_kantor = QString::fromLatin1(k.office);
        d.nasabah_id = QString::fromLatin1(k.customer);
        d.nominal = QString::fromLatin1(k.nominal);
        d.rate = QString::fromLatin1(k.rate);
        d.registered = k.registered;
        d.verifikasi = QString::fromLatin1(k.verified);
        addDeposit(d);
        if (d.nominal != u"0")
            addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
        if (k.rolledOverRate)
            exec(QStringLiteral("INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, tgl_jt_lama, suku_bunga_lama, "
                                "suku_bunga_baru) VALUES (%1, '2024-04-05', '2024-04-05', %2, %3)")
                     .arg(QuotedStr(d.no_rekening), d.rate, QString::fromLatin1(k.rolledOverRate)));
    }

    // The month's interest of `account` paid out in cash at the teller's
    // screen on the business date.
    void paidInCash(const char* account)
    {
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', 'fr_TransaksiDepositoBunga')"));
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_TransaksiDepositoBunga&>(d);
            type(f, "no_rekening", QString::fromLatin1(account));
            EXPECT_TRUE(f.bt_save->isEnabled()) << account;
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            press(f, "bt_save");
            EXPECT_TRUE(f.bt_validasi->isEnabled()) << account;
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiDepositoBunga"), QStringLiteral("Transaksi"));
    }

    // Branch 001's run for the business month, straight on the connection,
    // in batches of `batchSize` deposits.
    static deposit::MonthEndResult runBranch001(int batchSize)
    {
        deposit::MonthEndRequest r = branch001Run();
        r.batchSize = batchSize;
        WorkProgress progress(nullptr);
        return deposit::RunMonthEnd(dm_qln1->MyCon2, r, progress);
    }

    // Branch 001's run for the business month, posted on the business date.
    static deposit::MonthEndRequest branch001Run()
    {
        deposit::MonthEndRequest r;
        r.branch = QStringLiteral("001");
        r.period = MonthEndPeriodOf(SystemDate);
        r.postingDate = SystemDate;
        r.no_bukti = QStringLiteral("BM-0424");
        r.userid = QStringLiteral("602");
        return r;
    }

    // The cancellation of branch 001's run for the business month.
    static deposit::MonthEndCancelRequest branch001Cancellation()
    {
        const MonthEndPeriod period = MonthEndPeriodOf(SystemDate);
        return {QStringLiteral("001"), period.periodStart, period.periodEnd, SystemDate};
    }

    static QStringList interestRows()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, kode_trans, my_kode_trans, tgl_trans, bunga_trans, pajak_trans, "
                                   "bunga_trans_bmhd, keterangan) FROM $DB.deptrans WHERE kode_trans = '500' ORDER BY no_rekening"));
    }
};

// Two deposits of one customer reach the threshold only together: whichever
// is read first, both are taxed, because every effective balance is written
// before any tax is decided.
TEST_F(MonthEndRun, OneCustomersDepositsAreTaxedTheSameInEitherOrder)
{
    for (bool smallFirst : {true, false}) {
        SCOPED_TRACE(smallFirst ? "small first" : "large first");
        exec(QStringLiteral("DELETE FROM $DB.deposito"));
        exec(QStringLiteral("DELETE FROM $DB.deptrans"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master"));
        placed("001.000101", smallFirst ? "3000000" : "5000000");
        placed("001.000102", smallFirst ? "5000000" : "3000000");
        ztest::openBooks();  // the savings' opening balances went with the journals
        withScreen([&](Tfr_BungaDeposito& f) {
            run(f);
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses perhitungan bunga deposito selesai..."));
            EXPECT_EQ(f.MyQBungaDeposito.rowCount(), 2);
            EXPECT_FALSE(f.sGauge1->isVisible());
        });
        // 3,000,000: I = 14,795, K = 2,959; 5,000,000: I = 24,658, K = 4,931;
        // value date 15 January: 16 accrued days of April (7,890 and 13,151).
        const QString three = QStringLiteral("14795.00|2959.00|6905.00");
        const QString five = QStringLiteral("24658.00|4931.00|11507.00");
        EXPECT_EQ(interestRows(),
                  QStringList({QStringLiteral("001.000101|500|100|2024-05-15|") + (smallFirst ? three : five)
                                   + QStringLiteral("|Bunga Periode 01-05-2024-31-05-2024"),
                               QStringLiteral("001.000102|500|100|2024-05-15|") + (smallFirst ? five : three)
                                   + QStringLiteral("|Bunga Periode 01-05-2024-31-05-2024")}));
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', saldo_efektif_bln_ini, saldo_akhir_bunga, saldo_akhir_pajak, "
                                       "saldo_akhir_bunga_bmhd) ORDER BY no_rekening) FROM $DB.deposito")),
                  smallFirst ? "3000000.00/14795.00/2959.00/6905.00,5000000.00/24658.00/4931.00/11507.00"
                             : "5000000.00/24658.00/4931.00/11507.00,3000000.00/14795.00/2959.00/6905.00");
    }
    // The accrual journals: dated on the posting date, one per deposit,
    // interest expense against interest payable, balanced.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT CONCAT_WS('|', tgl_trans, no_bukti, kode_jurnal)) FROM "
                                   "$DB.transaksi_master WHERE kode_jurnal <> 'SA'")),
              "2024-04-30|BM-0424|DEP");
    const QString id = value(QStringLiteral("SELECT deptrans_id FROM $DB.deptrans WHERE kode_trans='500' AND no_rekening='001.000102'"));
    EXPECT_EQ(journalsOf(id), QStringList({QStringLiteral("001: D 5010101 7,890, K 2030101 7,890")}));
    EXPECT_EQ(unbalancedJournals(), "0");
    // The run went ahead: the day's closing time of the branch is written.
    EXPECT_NE(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id='LOCK_JAM_MULAI001'")), QString());
}

TEST_F(MonthEndRun, SecondRunIsRefusedUntilCancelledAndTheCancellationRestoresEverything)
{
    placed("001.000101", "10000000");
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("0"), QDate(2024, 4, 5), QStringLiteral("1000"),
                    QStringLiteral("200"));
    exec(QStringLiteral("UPDATE $DB.deposito SET saldo_akhir_bunga = 1000, saldo_akhir_pajak = 200"));
    withScreen([&](Tfr_BungaDeposito& f) {
        // The business month's own interest not paid out yet.
        run(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Masih Ada Bunga Deposito Yang Belum di OB !!!"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.parameter WHERE id='LOCK_JAM_MULAI001'")), "0");
        EXPECT_TRUE(interestRows().isEmpty());
        exec(QStringLiteral("UPDATE $DB.deposito SET saldo_akhir_bunga = 0, saldo_akhir_pajak = 0"));

        run(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses perhitungan bunga deposito selesai..."));
        EXPECT_EQ(interestRows().size(), 1);
        EXPECT_EQ(journalCount(), "1");
        run(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Masih Ada Bunga Deposito Yang Belum di OB !!!"));
        EXPECT_EQ(interestRows().size(), 1);

        cancel(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses pembatalan bunga deposito selesai..."));
        EXPECT_TRUE(interestRows().isEmpty());
        EXPECT_EQ(journalCount(), "0");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_detail d JOIN $DB.transaksi_master m "
                                       "ON m.trans_id = d.master_id WHERE m.kode_jurnal <> 'SA'")),
                  "0");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_detail d LEFT JOIN $DB.transaksi_master m "
                                       "ON m.trans_id = d.master_id WHERE m.trans_id IS NULL")),
                  "0");
        // The balances are the business month's rows again.
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', saldo_akhir_pokok, saldo_akhir_bunga, saldo_akhir_pajak, "
                                       "saldo_akhir_bunga_bmhd) FROM $DB.deposito")),
                  "10000000.00/1000.00/200.00/0.00");
        cancel(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Tidak ada data Over Booking Bunga dan Pajak Deposito....!"));
    });
}

// The run may post its accrual journal on any day of the business month,
// while its month-end rows are dated in the month after. The end of day's
// accrued-interest listing counts each row from the day its journal is
// posted, as the ledger counts the journal: branch 001's check agrees on
// every day from the posting to the month's end and after, in both modes of
// the panel and in the server's listing, whichever day the run posts on.
TEST_F(MonthEndRun, AccruedInterestListingAgreesWithTheLedgerFromAnyPostingDate)
{
    SystemDate = QDate(2024, 4, 15);
    placed("001.000101", "10000000");
    setParam(QStringLiteral("KODE_PERK_BMHD"), QStringLiteral("2030101"));
    // 10,000,000 at the fixture's rate, value date 15 January: 16 accrued
    // days of April.
    const QString accrual = QStringLiteral("26301.00");
    struct Day {
        QDate date;
        bool counted;
    };
    for (const QDate& posting : {QDate(2024, 4, 15), QDate(2024, 4, 22), QDate(2024, 4, 30)}) {
        SCOPED_TRACE(posting.toString(Qt::ISODate).toStdString());
        deposit::MonthEndRequest r;
        r.branch = QStringLiteral("001");
        r.period = MonthEndPeriodOf(SystemDate);
        r.postingDate = posting;
        r.no_bukti = QStringLiteral("BM-0424");
        r.userid = QStringLiteral("602");
        WorkProgress progress(nullptr);
        ASSERT_EQ(deposit::RunMonthEnd(dm_qln1->MyCon2, r, progress).journals, 1);
        for (const Day& day : {Day{posting.addDays(-1), false}, Day{posting, true}, Day{QDate(2024, 4, 26), posting.day() <= 26},
                               Day{QDate(2024, 4, 30), true}, Day{QDate(2024, 5, 2), true}}) {
            SCOPED_TRACE(day.date.toString(Qt::ISODate).toStdString());
            const QString d = SqlDate(day.date);
            const QString expected = day.counted ? accrual : QStringLiteral("0.00");
            EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', $DB.BMHDGetSaldoNominatif('001', %1, 1), "
                                           "$DB.AccGetSaldoAkhirKantorByTanggal('2030101', %1, '001'))")
                                .arg(d)),
                      expected + u'|' + expected);
            for (ledger::EodMode mode : {ledger::EodMode::Quick, ledger::EodMode::Full}) {
                const ledger::EodFigureSource source(QStringLiteral("001"), day.date, mode);
                EXPECT_EQ(source.nominatif(ledger::rules::EodRow::Bmhd), Amount::fromText(expected));
                EXPECT_EQ(source.neraca(ledger::rules::EodRow::Bmhd), Amount::fromText(expected));
            }
        }
        // Back to an open month for the next posting date.
        deposit::MonthEndCancelRequest cancel{QStringLiteral("001"), r.period.periodStart, r.period.periodEnd, SystemDate};
        EXPECT_EQ(deposit::CancelMonthEnd(dm_qln1->MyCon2, cancel, progress), 1);
    }
}

// A product without the accounts of the accrual journal stops the run with
// its reason; nothing of it remains.
TEST_F(MonthEndRun, FailureLeavesNoHalfRun)
{
    placed("001.000101", "10000000");
    placed("001.000102", "10000000");
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_integrasi = 'XX' WHERE no_rekening = '001.000102'"));
    withScreen([&](Tfr_BungaDeposito& f) {
        run(f);
        EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("001.000102"))) << answers.messageTexts().last().toStdString();
    });
    EXPECT_TRUE(interestRows().isEmpty());
    EXPECT_EQ(journalCount(), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.parameter WHERE id='LOCK_JAM_MULAI001'")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(saldo_efektif_bln_ini) FROM $DB.deposito")), "0.00");
    // The product's definition back: the deposit's principal has its
    // ledger account again.
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_integrasi = 'D12' WHERE no_rekening = '001.000102'"));
}

}  // namespace

namespace {

void installAccruedInterestTemplate()
{
    const QString name = QStringLiteral("RptLapBungaDepositoTRZLV.zrpt");
    const QString to = ztest::testDb().appDir + QStringLiteral("Report");
    QDir().mkpath(to);
    QFile::remove(to + u'/' + name);
    QFile::copy(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/") + name, to + u'/' + name);
}

// The rows of a print of the report as "account|interest|tax|accrual|cash".
QStringList accruedRows(const zsheet::DataTable& rows)
{
    QStringList out;
    auto amount = [&](int r, const char* column) {
        return Amount::fromText(rows.text(r, rows.columnIndex(QString::fromLatin1(column)))).toSql(2);
    };
    for (int r = 0; r < rows.rowCount(); ++r)
        out << QStringList{rows.text(r, rows.columnIndex(QStringLiteral("no_rekening"))), amount(r, "saldo_akhir_bunga"),
                           amount(r, "saldo_akhir_pajak"), amount(r, "saldo_bunga_yad"), amount(r, "saldo_akhir_bunga_bmhd")}
                   .join(u'|');
    return out;
}

// The figures a preview shows (the texts made of digits, points and
// commas), page by page.
QStringList shownFigures(Tfr_FormPreview& preview)
{
    static const QRegularExpression figure(QStringLiteral("^[0-9.,-]+$"));
    QStringList out;
    for (int page = 0; page < preview.PageCount(); ++page)
        for (const QString& text : preview.Report()->pageTexts(page))
            if (figure.match(text.trimmed()).hasMatch())
                out << text.trimmed();
    return out;
}

struct PrintedAccrual {
    QStringList rows;
    QString total;
    QString title;
};

// What the report screen's last print listed, its column totals and its title.
PrintedAccrual accruedPrint(Tfr_LaporanBMHDDeposito& f)
{
    PrintedAccrual out;
    out.rows = f.lastRun() ? accruedRows(f.lastRun()->rows) : QStringList();
    Amount sums[4];
    for (const QString& row : out.rows) {
        const QStringList parts = row.split(u'|');
        for (int k = 0; k < 4; ++k)
            sums[k] += Amount::fromText(parts.value(k + 1));
    }
    QStringList totals;
    for (const Amount& a : sums)
        totals << a.toSql(2);
    out.total = totals.join(u'|');
    out.title = PreviewExportTitle;
    return out;
}

}  // namespace

// Both prints of the accrued interest split a month-end row the same way:
// "Accrual" the part accrued in the business month, "Cash" the rest. They
// read one statement: the same figures on the page.
TEST_F(MonthEndRun, BothPrintsSplitTheInterestTheSameWay)
{
    installAccruedInterestTemplate();
    SystemDate = QDate(2024, 3, 15);
    placed("001.000101", "10000000");
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("0"), QDate(2024, 3, 15), QStringLiteral("49315"),
                    QStringLiteral("9863"), QStringLiteral("24658"), QStringLiteral("500"));
    const QStringList expected{QStringLiteral("001.000101|49315.00|9863.00|24657.00|24658.00")};
    QStringList screenFigures;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_LaporanBMHDDeposito&>(d);
        d.show();
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 2, 29));
        answers.nextQuestion(true);  // "Cetak Hasil Perhitungan Bunga Transaksi tanggal ..."
        press(f, "bt_cetak");
        EXPECT_EQ(f.lastRun() ? accruedRows(f.lastRun()->rows) : QStringList(), expected);
        EXPECT_NE(fr_FormPreview.data(), nullptr);
        if (fr_FormPreview) {
            EXPECT_GE(fr_FormPreview->PageCount(), 1);
            screenFigures = shownFigures(*fr_FormPreview);
            delete fr_FormPreview.data();
        }
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LaporanBMHDDeposito"), QStringLiteral("BMHD Deposito"));
    EXPECT_FALSE(screenFigures.isEmpty());
    withScreen([&](Tfr_BungaDeposito& f) {
        answers.nextModal([](QDialog& d) {
            auto& t = static_cast<Tfr_GetTglTransaksi&>(d);
            t.tgl1->setDate(QDate(2024, 2, 29));
            t.bt_ok->click();
            return d.result();
        });
        answers.nextQuestion(true);
        press(f, "bt_cetak");
        EXPECT_NE(fr_FormPreview.data(), nullptr);
        if (fr_FormPreview) {
            EXPECT_EQ(shownFigures(*fr_FormPreview), screenFigures);
            delete fr_FormPreview.data();
        }
    });
}

// The report screen's rows and totals by kind of user and office chosen:
// a user outside IT, ACCOUNTING and PUSAT prints his own office and cannot
// pick another; an entitled one picks any office or "*" for the whole bank;
// an office is itself only (its cash office is not folded in). Only the
// month after the date chosen counts, and a deposit without interest or tax
// in it is no row.
TEST_F(MonthEndRun, AccruedInterestReportByUserAndOffice)
{
    installAccruedInterestTemplate();
    SystemDate = QDate(2024, 3, 15);
    const std::tuple<const char*, const char*, const char*, const char*, const char*> deposits[] = {
        // account, office, interest, tax, bmhd
        {"001.000101", "001", "49315", "9863", "24658"},
        {"001.000102", "002", "30000", "6000", "10000"},
        {"001.000103", "003", "20000", "4000", "5000"},
    };
    int customer = 0;
    for (const auto& [account, office, interest, tax, bmhd] : deposits) {
        Deposit d;
        d.no_rekening = QString::fromLatin1(account);
        d.nasabah_id = QStringLiteral("001.00000%1").arg(++customer);
        d.kode_kantor = QString::fromLatin1(office);
        d.registered = QDate(2024, 1, 15);
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
        addPrincipalRow(d.no_rekening, 100, QStringLiteral("0"), QDate(2024, 3, 15), QString::fromLatin1(interest), QString::fromLatin1(tax),
                        QString::fromLatin1(bmhd), QStringLiteral("500"));
    }
    // Interest of April and a deposit with principal only: no rows for February.
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("0"), QDate(2024, 4, 15), QStringLiteral("7000"),
                    QStringLiteral("1400"), QStringLiteral("0"), QStringLiteral("500"));
    Deposit quiet;
    quiet.no_rekening = QStringLiteral("001.000104");
    quiet.registered = QDate(2024, 1, 15);
    addDeposit(quiet);
    addPrincipalRow(quiet.no_rekening, 100, quiet.nominal, quiet.registered);

    const QString question = QStringLiteral("Cetak Hasil Perhitungan Bunga Transaksi tanggal 29 Pebruari 2024, Lanjutkan ?");
    const QString r101 = QStringLiteral("001.000101|49315.00|9863.00|24657.00|24658.00");
    const QString r102 = QStringLiteral("001.000102|30000.00|6000.00|20000.00|10000.00");
    const QString r103 = QStringLiteral("001.000103|20000.00|4000.00|15000.00|5000.00");
    struct Case {
        const char* user;
        const char* group;
        const char* loginOffice;
        const char* picked;  // nullptr: the office the screen opens on
        QStringList rows;
        const char* total;   // interest, tax, accrual, cash
        const char* title;
    };
    const Case cases[] = {
        {"tlr1", "OPERASIONAL", "001", nullptr, {r101}, "49315.00|9863.00|24657.00|24658.00", "001 - KANTOR PUSAT"},
        {"tlr1", "OPERASIONAL", "002", nullptr, {r102}, "30000.00|6000.00|20000.00|10000.00", "002 - CABANG GARUT"},
        {"spv1", "ACCOUNTING", "001", "*", {r101, r102, r103}, "99315.00|19863.00|59657.00|39658.00", "* - Konsolidasi"},
        {"spv1", "PUSAT", "001", "002", {r102}, "30000.00|6000.00|20000.00|10000.00", "002 - CABANG GARUT"},
        {"spv1", "IT", "002", "001", {r101}, "49315.00|9863.00|24657.00|24658.00", "001 - KANTOR PUSAT"},
        {"spv1", "ACCOUNTING", "001", "003", {r103}, "20000.00|4000.00|15000.00|5000.00", "003 - KAS PASAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.group + " " + c.loginOffice + " " + (c.picked ? c.picked : "own"));
        exec(QStringLiteral("UPDATE $DB.`user` SET group_menu=%1 WHERE `user`=%2")
                 .arg(QuotedStr(QString::fromLatin1(c.group)), QuotedStr(QString::fromLatin1(c.user))));
        loginAs(c.user, "603", "", c.loginOffice);
        Tfr_LaporanBMHDDeposito f;
        f.show();
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 2, 29));
        EXPECT_EQ(f.kodekantor->text(), QString::fromLatin1(c.loginOffice));
        EXPECT_EQ(f.bt_SearchTransaksi->isEnabled(), QString::fromLatin1(c.group) != u"OPERASIONAL");
        if (c.picked) {
            // What the office picker leaves in the two edits.
            f.kodekantor->setText(QString::fromLatin1(c.picked));
            f.Deskripsi->setText(c.picked == std::string("*")
                                     ? QStringLiteral("Konsolidasi")
                                     : value(QStringLiteral("SELECT nama_kantor FROM $DB.app_kode_kantor WHERE kode_kantor=%1")
                                                 .arg(QuotedStr(QString::fromLatin1(c.picked)))));
        }
        answers.clear();
        answers.nextQuestion(true);  // "Cetak Hasil Perhitungan Bunga Transaksi tanggal ..."
        press(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts(), QStringList{question});
        const PrintedAccrual printed = accruedPrint(f);
        EXPECT_EQ(printed.rows, c.rows);
        EXPECT_EQ(printed.total, QString::fromLatin1(c.total));
        EXPECT_EQ(printed.title, QString::fromLatin1(c.title));
        EXPECT_NE(fr_FormPreview.data(), nullptr);
        if (fr_FormPreview)
            delete fr_FormPreview.data();
    }

    // January's month after is February: nothing to print, said so; a "no"
    // to the question prints nothing and says nothing.
    Tfr_LaporanBMHDDeposito f;
    f.show();
    f.tgl2->setDate(QDate(2024, 1, 31));
    answers.clear();
    answers.nextQuestion(true);
    press(f, "bt_cetak");
    EXPECT_EQ(answers.messageTexts(),
              (QStringList{QStringLiteral("Cetak Hasil Perhitungan Bunga Transaksi tanggal 31 Januari 2024, Lanjutkan ?"),
                           QStringLiteral("Maaf, Tidak ada data !")}));
    EXPECT_EQ(fr_FormPreview.data(), nullptr);
    f.tgl2->setDate(QDate(2024, 2, 29));
    answers.clear();
    answers.nextQuestion(false);
    press(f, "bt_cetak");
    EXPECT_EQ(answers.messageTexts(), QStringList{question});
    EXPECT_EQ(fr_FormPreview.data(), nullptr);
    exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='OPERASIONAL' WHERE `user` IN ('tlr1', 'spv1')"));
}

// A batch of the run takes several thousand identifiers in one round trip,
// more than a recursive row source of the server gives (1000).
TEST_F(MonthEndRun, IdentifiersComeInBatchesAboveAThousand)
{
    const QVector<qint64> ids = TakeIds(2500);
    ASSERT_EQ(ids.size(), 2500);
    EXPECT_EQ(QSet<qint64>(ids.begin(), ids.end()).size(), 2500);
}

// Batches read by account number from where the last one ended give what
// one batch gives: every deposit of the branch once, those of another
// branch between them left alone, the same rows, balances and journals.
TEST_F(MonthEndRun, BatchesOfAnySizeGiveTheSameRowsBalancesAndJournals)
{
    const std::pair<const char*, const char*> deposits[] = {
        {"001.000101", "001"}, {"001.000102", "002"}, {"001.000103", "003"}, {"001.000104", "001"},
        {"001.000105", "002"}, {"001.000106", "001"}, {"001.000107", "003"}};
    exec(QStringLiteral("DELETE FROM $DB.deposito"));
    exec(QStringLiteral("DELETE FROM $DB.deptrans"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master"));
    int customer = 0;
    for (const auto& [account, office] : deposits) {
        Deposit d;
        d.no_rekening = QString::fromLatin1(account);
        d.nasabah_id = QStringLiteral("001.00000%1").arg(1 + customer++ % 3);
        d.kode_kantor = QString::fromLatin1(office);
        d.registered = QDate(2024, 1, 10 + customer);
        d.nominal = QString::number(2000000 * customer);
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
    }
    ztest::openBooks();  // the savings' opening balances went with the journals
    auto outcome = [] {
        return rows(QStringLiteral(
            "SELECT CONCAT_WS('|', t.no_rekening, t.tgl_trans, t.bunga_trans, t.pajak_trans, t.bunga_trans_bmhd, d.saldo_efektif_bln_ini, "
            "d.saldo_akhir_bunga, d.saldo_akhir_pajak, d.saldo_akhir_bunga_bmhd, (SELECT GROUP_CONCAT(CONCAT(l.kode_perk, ':', l.debet, "
            "':', l.kredit) ORDER BY l.kode_perk) FROM $DB.transaksi_master m JOIN $DB.transaksi_detail l ON l.master_id = m.trans_id "
            "WHERE m.modul_id_source = 'DEP' AND m.trans_id_source = CAST(t.deptrans_id AS CHAR))) FROM $DB.deptrans t "
            "JOIN $DB.deposito d ON d.no_rekening = t.no_rekening WHERE t.kode_trans = '500' ORDER BY t.no_rekening"));
    };
    QStringList first;
    for (int batch : {1000, 2, 1}) {
        SCOPED_TRACE(batch);
        exec(QStringLiteral("UPDATE $DB.deposito SET saldo_akhir_bunga = 0"));  // as if paid out
        const deposit::MonthEndResult result = runBranch001(batch);
        EXPECT_EQ(result.deposits, 5);
        EXPECT_EQ(result.rows, 5);
        const QStringList now = outcome();
        EXPECT_EQ(now.size(), 5);
        EXPECT_FALSE(now.join(u',').contains(QStringLiteral("001.000102|")));
        if (first.isEmpty())
            first = now;
        EXPECT_EQ(now, first);
        EXPECT_EQ(unbalancedJournals(), "0");
    }
}

// Every row, balance, journal line and account total each step of the run
// writes, as the run always wrote them, on a bank of two branches: branch
// 002's month first (its effective balance counts for a customer of branch
// 001), then branch 001's in batches of two: a customer taxed exactly at the
// threshold only with his savings and his deposit in branch 002, another
// one cent short with an unverified deposit of hers, a deposit at an odd
// rate, one rolled over twice in the business month (the later roll-over's
// rate is the accrual's), one of the branch's cash office. Then a second
// run refused, the run cancelled and redone the same day, a payout in cash
// cancelled and paid again, the month made again once all is paid out, May
// on top and cancelled, and July with June skipped; the books agree after
// each step.
TEST_F(MonthEndRun, EveryStepOfTheRunWritesWhatItAlwaysWrote)
{
    ztest::startKeysAt(ztest::kFixtureKeys);
    exec(QStringLiteral("UPDATE $DB.dep_produk SET min_kena_pajak = 7500000 WHERE kode_produk = 'D12'"));
    const PlantedDeposit planted[] = {
        {"001.000101", "001", "001.000001", "5000000", "6", QDate(2024, 1, 15)},
        {"001.000103", "001", "001.000001", "2000000", "6.37", QDate(2023, 8, 10)},  // odd rate
        {"002.000202", "002", "001.000001", "100000", "6", QDate(2024, 2, 10)},      // the other branch's
        {"001.000102", "001", "001.000002", "7000000", "5.5", QDate(2024, 1, 12)},
        {"001.000104", "001", "001.000002", "499999.99", "6", QDate(2024, 2, 29), nullptr, "0"},  // unverified, a cent short
        {"003.000301", "003", "001.000003", "20000000", "6", QDate(2023, 6, 5)},     // cash office, rolled over
        {"002.000201", "002", "001.000003", "15000000", "6", QDate(2024, 1, 20)},
    };
    for (const PlantedDeposit& k : planted)
        plant(k);
    // The unverified deposit keeps the effective balance it stands with.
    exec(QStringLiteral("UPDATE $DB.deposito SET saldo_efektif_bln_ini = 499999.99 WHERE no_rekening = '001.000104'"));
    exec(QStringLiteral("UPDATE $DB.tabung SET saldo_efektif_bln_ini = 400000 WHERE no_rekening = '001.100001'"));
    exec(QStringLiteral("INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, tgl_jt_lama, suku_bunga_lama, "
                        "suku_bunga_baru) VALUES ('003.000301', '2024-03-05', '2024-03-05', 6, 7), "
                        "('003.000301', '2024-04-05', '2024-04-05', 6, 5), ('003.000301', '2024-04-20', '2024-04-20', 5, 4.5)"));
    ztest::openBooks();
    QStringList lines;
    ztest::RowSnapshot snap;
    const auto phase = [&](const char* name) {
        ztest::recordPhase(lines, name, answers, snap);
        ztest::expectBooksAgree(QString::fromLatin1(name));
    };
    WorkProgress progress(nullptr);
    const auto runOf = [&](const char* branch, int batchSize) {
        deposit::MonthEndRequest r = branch001Run();
        r.branch = QString::fromLatin1(branch);
        r.batchSize = batchSize;
        try {
            const deposit::MonthEndResult done = deposit::RunMonthEnd(dm_qln1->MyCon2, r, progress);
            lines << QStringLiteral("run %1: %2 deposits, %3 rows, %4 journals").arg(r.branch).arg(done.deposits).arg(done.rows).arg(done.journals);
        } catch (const zdb::DbError& e) {
            // As the screen's worker does with a failed run.
            dm_qln1->MyCon2.rollback();
            lines << QStringLiteral("run %1 refused: %2").arg(r.branch, QString::fromUtf8(e.what()));
        }
    };
    const auto payoutOf = [](const char* account) {
        return value(QStringLiteral("SELECT MAX(deptrans_id) FROM $DB.deptrans WHERE kode_trans = '300' AND no_rekening = %1")
                         .arg(QuotedStr(QString::fromLatin1(account))))
            .toLongLong();
    };

    runOf("002", 1);
    phase("branch 002");
    runOf("001", 2);
    phase("branch 001 in batches of two");
    runOf("001", 2);
    phase("second run refused");
    lines << QStringLiteral("cancelled %1").arg(deposit::CancelMonthEnd(dm_qln1->MyCon2, branch001Cancellation(), progress));
    phase("cancelled");
    runOf("001", 1000);
    phase("redone the same day");

    SystemDate = QDate(2024, 5, 15);
    paidInCash("001.000101");
    phase("paid out");
    SaveOptions o;
    o.errorFirst = true;
    EXPECT_TRUE(SaveScriptWithRetry(deposit::CancellationScript(deposit::ReadStoredRow(payoutOf("001.000101")),
                                                                deposit::Approval{QStringLiteral("604"), QStringLiteral("salah input")},
                                                                QStringLiteral("001")),
                                    QStringLiteral("month-end-steps"), o));
    phase("payout cancelled");
    paidInCash("001.000101");
    phase("paid out again");
    for (const char* a : {"001.000102", "001.000103", "003.000301"})
        paidInCash(a);
    phase("the rest paid out");
    SystemDate = QDate(2024, 4, 30);
    runOf("001", 3);
    phase("April made again once paid out");

    SystemDate = QDate(2024, 5, 31);
    runOf("001", 2);
    phase("May");
    lines << QStringLiteral("cancelled %1").arg(deposit::CancelMonthEnd(dm_qln1->MyCon2, branch001Cancellation(), progress));
    phase("May cancelled");
    SystemDate = QDate(2024, 7, 31);
    runOf("001", 2);
    phase("July, June skipped");
    ztest::expectRecorded(QStringLiteral("deposit/recorded/MonthEndRunSteps.txt"), ztest::clockMasked(lines));
}

// Goal: a branch's month end holds its own branch's deposits and no
// other's: while the run or its cancellation of branch 001 stands open (its
// one transaction not yet committed), a teller of branch 002 pays the
// interest of a 002 deposit in cash at once (its row, its balance, its
// journal on the interest payable the run's journals also post to), and a
// top-up of a 001 deposit the run works on waits for it and is refused on
// its lock wait with nothing written. Each step then commits the figures of
// a month without the other branch, and the books agree.
// Method: the run and the cancellation on a connection of their own, held
// through their own progress report before their journals (the run also
// before its first batch: every deposit of the branch is held from the
// start, not batch by batch); the tellers save through the postings' own
// scripts on connections that wait two seconds at most for a lock.
TEST_F(MonthEndRun, AnotherBranchsTellerPaysWhileTheRunIsOpen)
{
    placed("001.000101", "10000000");
    Deposit theirs;
    theirs.no_rekening = QStringLiteral("002.000201");
    theirs.nasabah_id = QStringLiteral("001.000002");
    theirs.kode_kantor = QStringLiteral("002");
    theirs.savings = QStringLiteral("002.100001");
    theirs.registered = QDate(2024, 1, 20);
    addDeposit(theirs);
    addPrincipalRow(theirs.no_rekening, 100, theirs.nominal, theirs.registered);
    const auto amount = [](const char* text) { return Amount::fromText(QString::fromLatin1(text)); };
    // The 002 teller pays out a month's interest of 49,315 (tax 9,863),
    // planted before each step.
    const auto theirInterestDue = [&] {
        addPrincipalRow(theirs.no_rekening, 100, QStringLiteral("0"), SystemDate, QStringLiteral("49315"), QStringLiteral("9863"),
                        QStringLiteral("24658"));
    };
    const auto theirInterestPaid = [&] {
        InterestPosting p;
        p.kode_trans = QStringLiteral("300");
        p.tob = QStringLiteral("T");
        p.no_rekening = theirs.no_rekening;
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.keterangan = QStringLiteral("BUNGA 300");
        p.saldo_bunga = p.bunga = p.penarikan = amount("49315");
        p.pajak = amount("9863");
        p.total = amount("39452");
        p.userid = LoginUserId;
        p.kode_kantor = theirs.kode_kantor;
        QStringList batch = NewScript();
        const deposit::InterestScript s = deposit::BuildInterestScript(p, KodePerkKas, batch);
        EXPECT_FALSE(s.refusal.has_value());
        return ztest::saveWaitingBriefly(QStringLiteral("teller002"), batch.join(QStringLiteral("\r\n")));
    };
    // The 001 teller tops the run's deposit up by 1,000,000 from savings.
    const auto ownTopUp = [&] {
        PrincipalPosting p = placementFromSavings("1000000");
        p.kode_kantor = QStringLiteral("001");
        QStringList batch = NewScript();
        const deposit::PrincipalScript s = deposit::BuildPrincipalScript(p, KodePerkKas, batch);
        EXPECT_FALSE(s.refusal.has_value());
        return ztest::saveWaitingBriefly(QStringLiteral("teller001"), batch.join(QStringLiteral("\r\n")));
    };
    const deposit::MonthEndRequest run = branch001Run();
    const deposit::MonthEndCancelRequest cancellation = branch001Cancellation();
    const struct {
        const char* step;
        const char* heldAt;
        WorkFunction work;
        int interestRows;
    } steps[] = {
        {"Hitung Bunga", "Menulis jurnal accrual", [run](zdb::SqlConnection& c, WorkProgress& p) { deposit::RunMonthEnd(c, run, p); }, 1},
        {"Pembatalan", "Menghapus jurnal accrual",
         [cancellation](zdb::SqlConnection& c, WorkProgress& p) { deposit::CancelMonthEnd(c, cancellation, p); }, 0},
        {"Hitung Bunga again", "Menghitung bunga, pajak dan accrual",
         [run](zdb::SqlConnection& c, WorkProgress& p) { deposit::RunMonthEnd(c, run, p); }, 1},
    };
    int payouts = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        theirInterestDue();
        ztest::HeldStep step(s.work, QString::fromLatin1(s.heldAt));
        ASSERT_TRUE(step.waitHeld()) << step.release().toStdString();
        const zdb::ScriptResult paid = theirInterestPaid();
        EXPECT_TRUE(paid.ok) << paid.error.toStdString();
        payouts += paid.ok;
        const zdb::ScriptResult own = ownTopUp();
        EXPECT_FALSE(own.ok);
        EXPECT_TRUE(own.error.contains(QStringLiteral("Lock wait timeout"))) << own.error.toStdString();
        ASSERT_EQ(step.release(), QString());
        EXPECT_EQ(interestRows().size(), s.interestRows);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE no_rekening = '002.000201' AND kode_trans = '300'")),
                  QString::number(payouts));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE no_rekening = '001.000101' AND kode_trans = '101'")), "0");
        EXPECT_EQ(unbalancedJournals(), "0");
        ztest::expectBooksAgree(QString::fromLatin1(s.step));
    }
    // The other branch's deposit is as its teller left it.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', saldo_akhir_pokok, saldo_akhir_bunga, saldo_akhir_pajak) FROM $DB.deposito "
                                   "WHERE no_rekening = '002.000201'")),
              "10000000.00/0.00/0.00");
}

// Goal: runs and cancellations of one branch take turns, whichever comes
// second: a second run waits for the first and is then refused (its
// interest not paid out yet); a run that waits for a cancellation books the
// month again, once; a cancellation that waits for a cancellation finds
// nothing; one that waits for a run removes all of it, journals too. The
// books agree after each pair.
// Method: the first on a connection of its own held through its progress
// report before its journals; the second started on another once the first
// stands open, released when the server shows it waiting for a lock.
TEST_F(MonthEndRun, OneBranchsRunsAndCancellationsTakeTurns)
{
    placed("001.000101", "10000000");
    const deposit::MonthEndRequest run = branch001Run();
    const deposit::MonthEndCancelRequest cancellation = branch001Cancellation();
    const WorkFunction runs = [run](zdb::SqlConnection& c, WorkProgress& p) { deposit::RunMonthEnd(c, run, p); };
    const WorkFunction cancels = [cancellation](zdb::SqlConnection& c, WorkProgress& p) { deposit::CancelMonthEnd(c, cancellation, p); };
    const struct {
        const char* pair;
        const WorkFunction& first;
        const char* heldAt;
        const WorkFunction& second;
        QString secondError;
        int interestRows;
        const char* journals;
    } pairs[] = {
        {"run, run", runs, "Menulis jurnal accrual", runs, deposit::UnpaidMonthEndMessage, 1, "1"},
        {"cancellation, run", cancels, "Menghapus jurnal accrual", runs, QString(), 1, "1"},
        {"cancellation, cancellation", cancels, "Menghapus jurnal accrual", cancels, QString(), 0, "0"},
        {"run, cancellation", runs, "Menulis jurnal accrual", cancels, QString(), 0, "0"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.pair);
        ztest::HeldStep first(p.first, QString::fromLatin1(p.heldAt));
        const bool held = first.waitHeld();
        std::future<QString> second = ztest::startStep(p.second);
        EXPECT_TRUE(held && ztest::someoneWaitsForALock());
        EXPECT_EQ(first.release(), QString());
        EXPECT_EQ(second.get(), p.secondError);
        EXPECT_EQ(interestRows().size(), p.interestRows);
        EXPECT_EQ(journalCount(), p.journals);
        EXPECT_EQ(unbalancedJournals(), "0");
        ztest::expectBooksAgree(QString::fromLatin1(p.pair));
    }
}

// Goal: each batch of the run reads about its own deposits, so that a run
// grows with its deposits, not with their square (a batch read that walked
// every account after its start made a 300k run take twice its floor).
// Method: the server's row reads of a whole run, batches of one, at 60 and
// at 240 deposits, every other one another branch's: four times the deposits may read about
// four times the rows; a walk to the end of the branch per batch reads
// sixteen times as many.
TEST_F(MonthEndRun, RowsReadGrowWithTheDepositsNotTheirSquare)
{
    auto rowsReadByRun = [](int deposits) {
        exec(QStringLiteral("DELETE FROM $DB.deposito"));
        exec(QStringLiteral("DELETE FROM $DB.deptrans"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master"));
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                            "tgl_registrasi, tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, verifikasi, userid, "
                            "status_aktif, saldo_akhir_pokok) SELECT CONCAT('001.', LPAD(seq, 6, '0')), CONCAT('001.', LPAD(seq, 6, '0')), "
                            "IF(MOD(seq, 2) = 0, '001', '002'), "
                            "'D12', 'D12', '2024-01-15', '2024-01-15', 12, '2025-01-15', 10000000, 6, 20, '1', '602', 5, 10000000 "
                            "FROM seq_1_to_%1")
                 .arg(deposits));
        exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, "
                            "userid, kode_kantor) SELECT 800000 + seq, '2024-01-15', CONCAT('001.', LPAD(seq, 6, '0')), '100', '100', "
                            "10000000, '601', '001' FROM seq_1_to_%1")
                 .arg(deposits));
        ztest::openBooks();  // the deposits planted here and the savings, whose journals went
        auto readsSoFar = [] {
            return value(QStringLiteral("SELECT SUM(VARIABLE_VALUE) FROM information_schema.SESSION_STATUS "
                                        "WHERE VARIABLE_NAME LIKE 'HANDLER\\_READ\\_%'"))
                .toLongLong();
        };
        const qint64 before = readsSoFar();
        const deposit::MonthEndResult result = runBranch001(1);
        const qint64 reads = readsSoFar() - before;
        EXPECT_EQ(result.rows, deposits / 2);  // office 002 is another branch's
        return reads;
    };
    const qint64 small = rowsReadByRun(60);
    const qint64 large = rowsReadByRun(240);
    EXPECT_LT(large, 6 * small) << small << " rows read for 60 deposits, " << large << " for 240";
}

// Goal: the run's journal lines move the accounts' totals once per account,
// by the sums of the lines, to the very figures the lines' own triggers
// give one line at a time: the cancellation takes each line back through
// those triggers and lands on the totals from before the run, a redo on the
// same day lands on the first run's totals again, another branch's deposit
// and journals are left alone, and the session's lines go back to their
// triggers afterwards.
TEST_F(MonthEndRun, TotalsMoveOnceByTheLinesAsTheLinesThemselvesWould)
{
    placed("001.000101", "10000000");
    placed("001.000103", "25000000", "001.000002");
    Deposit theirs;
    theirs.no_rekening = QStringLiteral("002.000201");
    theirs.nasabah_id = QStringLiteral("001.000003");
    theirs.kode_kantor = QStringLiteral("002");
    theirs.registered = QDate(2024, 1, 20);
    theirs.nominal = QStringLiteral("15000000");
    addDeposit(theirs);
    addPrincipalRow(theirs.no_rekening, 100, theirs.nominal, theirs.registered);
    ztest::openBooks();
    const QString totalsSql = QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT(kode_perk, ':', saldo_debet, ':', saldo_kredit, ':', saldo_akhir) ORDER BY kode_perk) "
        "FROM $DB.perkiraan");
    const QString before = value(totalsSql);

    const deposit::MonthEndResult first = runBranch001(1000);
    EXPECT_EQ(first.journals, 2);
    EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(@zentara_saldo_per_set, 'clear')")), "clear");
    const QString afterRun = value(totalsSql);
    EXPECT_NE(afterRun, before);
    ztest::expectBooksAgree(QStringLiteral("after the run"));
    EXPECT_TRUE(interestRows().join(u',').contains(QStringLiteral("001.000103|")));
    EXPECT_FALSE(interestRows().join(u',').contains(QStringLiteral("002.000201|")));

    WorkProgress progress(nullptr);
    EXPECT_EQ(deposit::CancelMonthEnd(dm_qln1->MyCon2, branch001Cancellation(), progress), 2);
    EXPECT_EQ(value(totalsSql), before);
    ztest::expectBooksAgree(QStringLiteral("after the cancellation"));

    const deposit::MonthEndResult redo = runBranch001(1);
    EXPECT_EQ(redo.journals, 2);
    EXPECT_EQ(value(totalsSql), afterRun);
    ztest::expectBooksAgree(QStringLiteral("after the redo"));
}

// Goal: the figures the run works out on the server are the rules' own, case
// by case: halves to the even neighbour both ways, the tax threshold reached
// exactly, by one cent short and only by two deposits together, a
// registration on the 31st (the business month of its own year has 30 days)
// and one in the business month, a value date on the 31st (nothing accrued,
// no journal), a roll-over at a new rate, no principal; another branch's
// deposit of the same customer, its run made first, counts for the tax and
// is left alone. A
// cancellation and a redo in batches of two give the same rows again, and
// the books agree.
TEST_F(MonthEndRun, ServerFiguresAreTheRulesFiguresCaseByCase)
{
    exec(QStringLiteral("DELETE FROM $DB.deposito"));
    exec(QStringLiteral("DELETE FROM $DB.deptrans"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master"));
    const PlantedDeposit cases[] = {
        {"001.000111", "001", "001.000011", "365", "5", QDate(2024, 1, 15), nullptr},           // I 1.5 -> 2, A 0.8 -> 1
        {"001.000112", "001", "001.000012", "1095", "5", QDate(2024, 1, 20), nullptr},          // I 4.5 -> 4
        {"001.000113", "001", "001.000013", "7500000", "6", QDate(2023, 1, 31), nullptr},       // threshold, no accrual
        {"001.000114", "003", "001.000014", "7499999.99", "6.25", QDate(2024, 4, 10), nullptr},  // a cent short
        {"001.000115", "001", "001.000015", "20000000", "6", QDate(2023, 6, 5), "4.25"},         // rolled over
        {"001.000116", "001", "001.000016", "4000000", "5.5", QDate(2023, 11, 30), nullptr},     // together over
        {"001.000117", "003", "001.000016", "2000000", "5.5", QDate(2024, 2, 29), nullptr},
        {"002.000216", "002", "001.000016", "1500000", "5.5", QDate(2024, 2, 1), nullptr},       // another branch's
        {"001.000118", "001", "001.000018", "0", "6", QDate(2024, 3, 1), nullptr},               // no principal
    };
    for (const PlantedDeposit& k : cases)
        plant(k);
    ztest::openBooks();

    // Branch 002's run first: its deposit's effective balance is written and
    // counts for the customer's tax in branch 001's run.
    deposit::MonthEndRequest theirs = branch001Run();
    theirs.branch = QStringLiteral("002");
    WorkProgress theirProgress(nullptr);
    EXPECT_EQ(deposit::RunMonthEnd(dm_qln1->MyCon2, theirs, theirProgress).rows, 1);
    const QString theirRow = value(QStringLiteral("SELECT CONCAT_WS('/', saldo_akhir_bunga, saldo_akhir_pajak, saldo_akhir_bunga_bmhd) "
                                                  "FROM $DB.deposito WHERE no_rekening = '002.000216'"));

    // What the rules give each deposit of the branch (its balances as the
    // cases planted them: every savings balance is zero here).
    const MonthEndPeriod period = MonthEndPeriodOf(SystemDate);
    const Amount threshold = Amount::fromText(value(QStringLiteral("SELECT min_kena_pajak FROM $DB.dep_produk WHERE kode_produk = 'D12'")));
    QStringList expected;
    for (const PlantedDeposit& k : cases) {
        if (QString::fromLatin1(k.office) == u"002")
            continue;
        MonthEndAccount a;
        a.principal = Amount::fromText(QString::fromLatin1(k.nominal));
        a.suku_bunga = Amount::fromText(QString::fromLatin1(k.rate));
        a.persen_pph = Amount::fromText(QStringLiteral("20"));
        a.taxThreshold = threshold;
        for (const PlantedDeposit& o : cases)
            if (qstrcmp(o.customer, k.customer) == 0)
                a.customerTotal += Amount::fromText(QString::fromLatin1(o.nominal));
        a.tgl_registrasi = a.tgl_mulai = k.registered;
        if (k.rolledOverRate)
            a.rolledOverRate = Amount::fromText(QString::fromLatin1(k.rolledOverRate));
        const MonthEndFigures f = MonthEndFiguresOf(period, a, true);
        if (!f.writesRow())
            continue;
        expected << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(QString::fromLatin1(k.account), f.paymentDate.toString(Qt::ISODate), f.interest.toSql(2), f.tax.toSql(2),
                             f.bmhd().toSql(2), f.writesJournal() ? f.accrual.toSql(2) : QStringLiteral("-"));
    }
    auto written = [] {
        return rows(QStringLiteral(
            "SELECT CONCAT_WS('|', t.no_rekening, t.tgl_trans, t.bunga_trans, t.pajak_trans, t.bunga_trans_bmhd, IFNULL((SELECT "
            "SUM(l.debet) FROM $DB.transaksi_master m JOIN $DB.transaksi_detail l ON l.master_id = m.trans_id WHERE "
            "m.modul_id_source = 'DEP' AND m.trans_id_source = CAST(t.deptrans_id AS CHAR)), '-')) FROM $DB.deptrans t "
            "WHERE t.kode_trans = '500' AND t.no_rekening LIKE '001.%' ORDER BY t.no_rekening"));
    };
    const deposit::MonthEndResult first = runBranch001(1000);
    EXPECT_EQ(first.deposits, 8);
    EXPECT_EQ(written(), expected);
    // The rounding cases are what they say.
    EXPECT_TRUE(expected.join(u',').contains(QStringLiteral("001.000111|2024-05-15|2.00|")));
    EXPECT_TRUE(expected.join(u',').contains(QStringLiteral("001.000112|2024-05-20|4.00|")));
    EXPECT_TRUE(expected.join(u',').contains(QStringLiteral("001.000113|2024-05-30|")));
    EXPECT_TRUE(expected.join(u',').contains(QStringLiteral("001.000116|2024-05-30|18082.00|3616.00|")));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', saldo_akhir_bunga, saldo_akhir_pajak, saldo_akhir_bunga_bmhd) "
                                   "FROM $DB.deposito WHERE no_rekening = '002.000216'")),
              theirRow);
    ztest::expectBooksAgree(QStringLiteral("after the run"));

    WorkProgress progress(nullptr);
    EXPECT_EQ(deposit::CancelMonthEnd(dm_qln1->MyCon2, branch001Cancellation(), progress), expected.size());
    EXPECT_TRUE(written().isEmpty());
    runBranch001(2);
    EXPECT_EQ(written(), expected);
    ztest::expectBooksAgree(QStringLiteral("after the redo"));
}

// Goal: the balances a run writes are the payment month's rows, those that
// stood there before the run included, and a month runs on what the saves
// left, all reached through the saves. April's run; in May the teller pays
// one deposit's interest out (a row of the payment month): April's run made
// again is refused while the other's is unpaid, and once that is paid too it
// replaces the month-end rows and journals, the payments stay, and the
// balances are what the teller's own balance statement gives (zero). May's
// run then writes June's rows on top; branch 002, whose April run was never
// made (a month skipped), gets May's figures by the rules from its
// principal. The books agree after each.
TEST_F(MonthEndRun, PaymentMonthsStandingRowsCountAndASkippedMonthRunsFromItsPrincipal)
{
    placed("001.000101", "10000000");
    placed("001.000102", "5000000", "001.000002");
    Deposit skipped;
    skipped.no_rekening = QStringLiteral("002.000201");
    skipped.nasabah_id = QStringLiteral("001.000003");
    skipped.kode_kantor = QStringLiteral("002");
    skipped.registered = QDate(2024, 1, 20);
    skipped.nominal = QStringLiteral("15000000");
    addDeposit(skipped);
    addPrincipalRow(skipped.no_rekening, 100, skipped.nominal, skipped.registered);
    ztest::openBooks();
    const QString balancesSql = QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT_WS('/', no_rekening, saldo_akhir_bunga, saldo_akhir_pajak, saldo_akhir_bunga_bmhd) "
        "ORDER BY no_rekening) FROM $DB.deposito");
    // The balances as the teller's balance statement of `date` leaves them.
    auto tellersBalances = [&](const QDate& date) {
        for (const char* a : {"001.000101", "001.000102", "002.000201"})
            exec(DepositBalanceStatement(QString::fromLatin1(a), date));
        return value(balancesSql);
    };

    deposit::MonthEndRequest april = branch001Run();
    EXPECT_EQ(runBranch001(1).rows, 2);
    const QStringList aprilRows = interestRows();
    ztest::expectBooksAgree(QStringLiteral("after April's run"));

    SystemDate = QDate(2024, 5, 15);
    paidInCash("001.000101");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE kode_trans = '300'")), "1");
    WorkProgress progress(nullptr);
    EXPECT_THROW(deposit::RunMonthEnd(dm_qln1->MyCon2, april, progress), zdb::DbError);
    paidInCash("001.000102");
    april.batchSize = 1;
    const deposit::MonthEndResult again = deposit::RunMonthEnd(dm_qln1->MyCon2, april, progress);
    EXPECT_EQ(again.rows, 2);
    EXPECT_EQ(again.journals, 2);
    EXPECT_EQ(interestRows(), aprilRows);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE kode_trans = '300'")), "2");
    const QString afterAgain = value(balancesSql);
    EXPECT_TRUE(afterAgain.startsWith(QStringLiteral("001.000101/0.00/0.00/0.00,001.000102/0.00/0.00/0.00,"))) << qPrintable(afterAgain);
    EXPECT_EQ(tellersBalances(QDate(2024, 5, 31)), afterAgain);
    ztest::expectBooksAgree(QStringLiteral("after April's run again"));

    SystemDate = QDate(2024, 5, 31);
    EXPECT_EQ(runBranch001(1).rows, 2);
    const QString afterMay = value(balancesSql);
    EXPECT_FALSE(afterMay.startsWith(QStringLiteral("001.000101/0.00/"))) << qPrintable(afterMay);
    EXPECT_EQ(tellersBalances(QDate(2024, 6, 30)), afterMay);
    EXPECT_EQ(interestRows().size(), 4);  // April's rows stay beside May's

    deposit::MonthEndRequest theirs = branch001Run();
    theirs.branch = QStringLiteral("002");
    EXPECT_EQ(deposit::RunMonthEnd(dm_qln1->MyCon2, theirs, progress).rows, 1);
    MonthEndAccount a;
    a.principal = Amount::fromText(skipped.nominal);
    a.suku_bunga = Amount::fromText(skipped.rate);
    a.persen_pph = Amount::fromText(skipped.pph);
    a.taxThreshold = Amount::fromText(value(QStringLiteral("SELECT min_kena_pajak FROM $DB.dep_produk WHERE kode_produk = 'D12'")));
    a.customerTotal = a.principal;
    a.tgl_registrasi = a.tgl_mulai = skipped.registered;
    const MonthEndFigures f = MonthEndFiguresOf(MonthEndPeriodOf(SystemDate), a, true);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, bunga_trans, pajak_trans, bunga_trans_bmhd) FROM $DB.deptrans "
                                   "WHERE kode_trans = '500' AND no_rekening = '002.000201'")),
              QStringLiteral("%1|%2|%3|%4").arg(f.paymentDate.toString(Qt::ISODate), f.interest.toSql(2), f.tax.toSql(2), f.bmhd().toSql(2)));
    EXPECT_EQ(f.paymentDate, QDate(2024, 6, 20));
    ztest::expectBooksAgree(QStringLiteral("after May's runs"));
}

// Goal: the payment month's first day is the payment month's: a payout of
// the month's interest on that day is one of the period's rows that the
// balances of a run made again are summed from. April's run; on 1 May the
// teller pays both deposits' interest out through the payout screen;
// April's run made again writes the same rows, and the balances are what
// the teller's balance statement gives (zero). The books agree after each.
TEST_F(MonthEndRun, ThePaymentMonthsFirstDayIsThePaymentMonths)
{
    placed("001.000101", "10000000");
    placed("001.000102", "5000000", "001.000002");
    ztest::openBooks();
    const deposit::MonthEndRequest april = branch001Run();
    EXPECT_EQ(runBranch001(1).rows, 2);
    const QStringList aprilRows = interestRows();
    ztest::expectBooksAgree(QStringLiteral("after April's run"));

    SystemDate = QDate(2024, 5, 1);
    paidInCash("001.000101");
    paidInCash("001.000102");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deptrans WHERE tgl_trans = '2024-05-01' AND kode_trans = '300'")), "2");
    ztest::expectBooksAgree(QStringLiteral("after the payouts"));

    WorkProgress progress(nullptr);
    const deposit::MonthEndResult again = deposit::RunMonthEnd(dm_qln1->MyCon2, april, progress);
    EXPECT_EQ(again.rows, 2);
    EXPECT_EQ(interestRows(), aprilRows);
    const QString balancesSql = QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT_WS('/', no_rekening, saldo_akhir_bunga, saldo_akhir_pajak, saldo_akhir_bunga_bmhd) "
        "ORDER BY no_rekening) FROM $DB.deposito");
    const QString afterAgain = value(balancesSql);
    EXPECT_EQ(afterAgain, QStringLiteral("001.000101/0.00/0.00/0.00,001.000102/0.00/0.00/0.00"));
    for (const char* a : {"001.000101", "001.000102"})
        exec(DepositBalanceStatement(QString::fromLatin1(a), QDate(2024, 5, 31)));
    EXPECT_EQ(value(balancesSql), afterAgain);
    ztest::expectBooksAgree(QStringLiteral("after April's run again"));
}

// The screen as the back office meets it and what its steps leave around
// them: the title, the Tab chain and the labels; the branches it lists and
// who may choose another; the closing-time question (declined, nothing runs
// and the branch stays open); the progress put away and the buttons handed
// back after each step; a run cancelled and redone the same day books the
// same rows and journals again, a second one is refused; another branch's
// deposits are untouched; a month skipped runs from the month it is run in;
// then the books agree. Accounting may choose another branch, and a bank on
// the automatic month-end gets the notice and no buttons.
TEST_F(MonthEndRun, TheScreenRunsCancelsAndRedoesTheBranchsMonthTheSameDay)
{
    placed("001.000101", "10000000");
    placed("001.000102", "5000000", "001.000002");
    Deposit theirs;
    theirs.no_rekening = QStringLiteral("002.000201");
    theirs.nasabah_id = QStringLiteral("001.000003");
    theirs.kode_kantor = QStringLiteral("002");
    theirs.registered = QDate(2024, 1, 20);
    theirs.nominal = QStringLiteral("15000000");
    addDeposit(theirs);
    addPrincipalRow(theirs.no_rekening, 100, theirs.nominal, theirs.registered);
    ztest::openBooks();
    // The settings and the group this test changes go back whatever fails.
    struct Restore {
        ~Restore()
        {
            exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id = 'SYS_AKTIF_EOM_OTOMATIS'"));
            ztest::openTransactionHours();
            exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='OPERASIONAL' WHERE `user`='tlr1'"));
        }
    } restore;
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    const auto journals = [] {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', m.tgl_trans, m.kode_jurnal, m.uraian, d.kode_perk, d.debet, d.kredit) "
                                   "FROM $DB.transaksi_master m JOIN $DB.transaksi_detail d ON d.master_id = m.trans_id "
                                   "ORDER BY m.tgl_trans, m.uraian, d.kode_perk, d.debet, d.kredit"));
    };
    const QStringList journalsBefore = journals();
    const QString theirsSql = QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(saldo_akhir_bunga), MAX(saldo_akhir_bunga_bmhd)) "
                                             "FROM $DB.deposito WHERE kode_kantor = '002'");
    const QString theirsBefore = value(theirsSql);
    const auto handedBack = [](Tfr_BungaDeposito& f) {
        EXPECT_FALSE(f.lbl_step->isVisible());
        EXPECT_FALSE(f.sGauge1->isVisible());
        EXPECT_TRUE(f.sPanel1->isEnabled());
        EXPECT_FALSE(f.cb_kantor->isEnabled());
    };
    const auto last = [&] { return answers.messageTexts().last(); };
    withScreen([&](Tfr_BungaDeposito& f) {
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Bunga Deposito", "cb_kantor||off", "Edit1||on", "bt_search|Cari|on", "DBGrid1||on",
                               "jml_deposito|15,000,000.00|on", "jml_bunga_yad|0.00|on", "jml_bunga|0.00|on",
                               "jml_pajak|0.00|on", "bt_hitung|Hitung Bunga|on",
                               "bt_batal_overbooking|Pembatalan Hitung Bunga|on", "no_kuitansi||on", "bt_cetak|Print|on",
                               "bt_close|Close|on", "label|View Only", "label|No Bukti", "label|Kode Kantor", "label|Filter",
                               "label|Jumlah Nasabah", "label|Jumlah Deposito", "label|Jumlah BMHD", "label|Jumlah Bunga",
                               "label|Jumlah Pajak"}));
        QStringList branches;
        for (int i = 0; i < f.cb_kantor->count(); ++i)
            branches << f.cb_kantor->itemText(i);
        EXPECT_EQ(branches, (QStringList{ "001 - KANTOR PUSAT", "002 - CABANG GARUT" }));
        EXPECT_EQ(f.branch(), QStringLiteral("001"));
        EXPECT_FALSE(f.cb_kantor->isEnabled());  // the back office keeps to its own branch

        answers.clear();
        answers.nextQuestion(false);  // the closing-time question declined
        press(f, "bt_hitung");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral("Menjalankan proses ini akan mengunci waktu transaksi harian, lanjutkan ?")});
        EXPECT_TRUE(interestRows().isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.parameter WHERE id LIKE 'LOCK\\_JAM\\_MULAI%'")), "0");

        answers.nextQuestion(true);
        run(f);
        ASSERT_EQ(last(), QStringLiteral("Proses perhitungan bunga deposito selesai...")) << last().toStdString();
        handedBack(f);
        EXPECT_NE(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id='LOCK_JAM_MULAI001'")), QString());
        const QStringList computed = interestRows();
        const QStringList booked = journals();
        EXPECT_EQ(computed.size(), 2);
        EXPECT_EQ(booked.size(), journalsBefore.size() + 4);

        cancel(f);
        ASSERT_EQ(last(), QStringLiteral("Proses pembatalan bunga deposito selesai...")) << last().toStdString();
        handedBack(f);
        EXPECT_TRUE(interestRows().isEmpty());
        EXPECT_EQ(journals(), journalsBefore);

        // Redone the same day: the same rows and journals.
        answers.nextQuestion(true);
        run(f);
        ASSERT_EQ(last(), QStringLiteral("Proses perhitungan bunga deposito selesai...")) << last().toStdString();
        EXPECT_EQ(interestRows(), computed);
        EXPECT_EQ(journals(), booked);

        answers.nextQuestion(true);
        run(f);
        EXPECT_EQ(last(), QStringLiteral("Maaf, Masih Ada Bunga Deposito Yang Belum di OB !!!"));
        handedBack(f);
        EXPECT_EQ(interestRows(), computed);
        cancel(f);
        ASSERT_EQ(last(), QStringLiteral("Proses pembatalan bunga deposito selesai...")) << last().toStdString();
    });
    EXPECT_EQ(value(theirsSql), theirsBefore);
    ztest::expectBooksAgree(QStringLiteral("after the redone run"));

    // May skipped: June's run is June's, from the principal.
    SystemDate = QDate(2024, 6, 28);
    withScreen([&](Tfr_BungaDeposito& f) {
        answers.nextQuestion(true);  // the closing-time question
        answers.nextModal([](QDialog& d) {
            auto& p = static_cast<Tfr_GetTglPeriode&>(d);
            EXPECT_EQ(p.tgl1->date(), QDate(2024, 7, 1));
            EXPECT_EQ(p.tgl2->date(), QDate(2024, 7, 31));
            p.bt_ok->click();
            return d.result();
        });
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetTglTransaksi&>(d).bt_ok->click();
            return d.result();
        });
        answers.nextQuestion(true);  // "Proses Perhitungan Bunga Periode ..."
        press(f, "bt_hitung");
        ASSERT_EQ(last(), QStringLiteral("Proses perhitungan bunga deposito selesai...")) << last().toStdString();
    });
    EXPECT_EQ(interestRows(), (QStringList{ "001.000101|500|100|2024-07-15|49315.00|9863.00|23014.00|Bunga Periode 01-07-2024-31-07-2024", "001.000102|500|100|2024-07-15|24658.00|0.00|11507.00|Bunga Periode 01-07-2024-31-07-2024" }));
    ztest::expectBooksAgree(QStringLiteral("after the skipped month's run"));

    exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='ACCOUNTING' WHERE `user`='tlr1'"));
    withScreen([&](Tfr_BungaDeposito& f) { EXPECT_TRUE(f.cb_kantor->isEnabled()); });

    setParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("YA"));
    answers.clear();
    withScreen([&](Tfr_BungaDeposito& f) { EXPECT_FALSE(f.sPanel1->isEnabled()); });
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("System sudah menggunakan EOM Otomatis, Proses ini tidak perlu dijalankan...!")});
}

// Every row, journal and message of the screen's steps as the screen always
// wrote them: a declined lock question, a run, a second run refused, a
// cancel and a redo, a failed run (its wording), nothing to cancel, the
// other branch chosen by accounting, and June run with May skipped.
TEST_F(MonthEndRun, TheScreensStepsWriteWhatTheyAlwaysWrote)
{
    ztest::startKeysAt(ztest::kFixtureKeys);
    placed("001.000101", "10000000");
    placed("001.000102", "5000000", "001.000002");
    Deposit theirs;
    theirs.no_rekening = QStringLiteral("002.000201");
    theirs.nasabah_id = QStringLiteral("001.000003");
    theirs.kode_kantor = QStringLiteral("002");
    theirs.registered = QDate(2024, 1, 20);
    theirs.nominal = QStringLiteral("15000000");
    addDeposit(theirs);
    addPrincipalRow(theirs.no_rekening, 100, theirs.nominal, theirs.registered);
    ztest::openBooks();
    struct Restore {
        ~Restore()
        {
            ztest::openTransactionHours();
            exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='OPERASIONAL' WHERE `user`='tlr1'"));
            exec(QStringLiteral("UPDATE $DB.deposito SET kode_integrasi = 'D12' WHERE no_rekening = '001.000102'"));
        }
    } restore;
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    // The settings the screen writes when the bank has none (the automatic
    // month-end, the closing times), as on a bank that never set them,
    // whichever test ran before.
    exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id IN ('SYS_AKTIF_EOM_OTOMATIS', 'LOCK_JAM_MULAI001', "
                        "'LOCK_JAM_MULAI002')"));
    QStringList lines;
    ztest::RowSnapshot snap;
    const auto phase = [&](const char* name) { ztest::recordPhase(lines, name, answers, snap); };
    const auto preset = [](const char* v) {
        exec(QStringLiteral("UPDATE $DB.parameter SET `value`='%1' WHERE id='LOCK_JAM_MULAI001'").arg(QString::fromLatin1(v)));
    };
    withScreen([&](Tfr_BungaDeposito& f) {
        lines << ztest::screenShape(f);
        answers.clear();
        answers.nextQuestion(false);
        press(f, "bt_hitung");
        phase("declined");
        answers.nextQuestion(true);
        run(f);
        phase("run");
        preset("PRESET1");
        answers.nextQuestion(true);
        run(f);
        phase("second refused");
        cancel(f);
        phase("cancelled");
        answers.nextQuestion(true);
        run(f);
        phase("redone");
        cancel(f);
        phase("cancelled again");
        preset("PRESET2");
        exec(QStringLiteral("UPDATE $DB.deposito SET kode_integrasi = 'XX' WHERE no_rekening = '001.000102'"));
        answers.nextQuestion(true);
        run(f);
        phase("failed");
        exec(QStringLiteral("UPDATE $DB.deposito SET kode_integrasi = 'D12' WHERE no_rekening = '001.000102'"));
        // a cancellation with nothing to cancel
        cancel(f);
        phase("nothing to cancel");
    });
    ztest::expectBooksAgree(QStringLiteral("recorded: branch 001"));
    exec(QStringLiteral("UPDATE $DB.`user` SET group_menu='ACCOUNTING' WHERE `user`='tlr1'"));
    withScreen([&](Tfr_BungaDeposito& f) {
        lines << ztest::screenShape(f);
        f.cb_kantor->setCurrentIndex(1);
        answers.clear();
        answers.nextQuestion(true);
        run(f, QStringLiteral("BM-0424B"));
        phase("branch 002 by accounting");
    });
    ztest::expectBooksAgree(QStringLiteral("recorded: branch 002"));
    SystemDate = QDate(2024, 6, 28);
    withScreen([&](Tfr_BungaDeposito& f) {
        answers.clear();
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetTglPeriode&>(d).bt_ok->click();
            return d.result();
        });
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetTglTransaksi&>(d).bt_ok->click();
            return d.result();
        });
        answers.nextQuestion(true);
        press(f, "bt_hitung");
        phase("june, may skipped");
    });
    ztest::expectBooksAgree(QStringLiteral("recorded: june, may skipped"));
    // A failed step's report, worded by the piece both interest runs share.
    const QString failed = QStringLiteral(
        "message 2|Proses perhitungan bunga deposito gagal (Menghitung bunga, pajak dan accrual), tidak ada data yang "
        "tersimpan:\r\nDefinisi Kode Perkiraan Biaya Bunga Deposito belum diisi (No Rekening 001.000102), Proses tidak "
        "dapat dilanjutkan !");
    EXPECT_TRUE(lines.contains(failed)) << failed.toStdString();
    ztest::expectRecorded(QStringLiteral("deposit/recorded/InterestRunScreen.txt"), ztest::clockMasked(lines));
}

// Every piece of a customer's total that the tax threshold counts, one
// customer each exactly at the threshold with that piece alone (one a cent
// short), on a bank of two branches of which only branch 001 runs: closed
// and blocked deposits, an unverified one and one registered in the period
// (which the run does not work on, at their stored balance), a stale stored
// balance, the other branch's deposit, savings of every kind and status.
// Recorded from the routine as it stood before its customers' totals were
// rewritten.
TEST_F(MonthEndRun, EveryPieceOfTheCustomersTotalCounts)
{
    ztest::startKeysAt(ztest::kFixtureKeys);
    exec(QStringLiteral("UPDATE $DB.dep_produk SET min_kena_pajak = 7500000 WHERE kode_produk = 'D12'"));
    for (int k = 4; k <= 13; ++k)
        exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                            "('001.0000%1', 'NASABAH %1', 'JL. MERDEKA 1', '1', '001')")
                 .arg(k, 2, 10, QLatin1Char('0')));
    const PlantedDeposit planted[] = {
        {"001.000401", "001", "001.000004", "7000000", "6", QDate(2024, 1, 15)},
        {"001.000402", "001", "001.000004", "500000", "6", QDate(2024, 1, 15)},  // closed
        {"001.000501", "001", "001.000005", "7000000", "6", QDate(2024, 1, 15)},
        {"001.000502", "001", "001.000005", "500000", "6", QDate(2024, 1, 15)},  // blocked
        {"001.000601", "001", "001.000006", "7000000", "6", QDate(2024, 1, 15)},
        {"001.000602", "001", "001.000006", "900000", "6", QDate(2024, 1, 15), nullptr, "0"},  // unverified, stored 500000
        {"001.000701", "001", "001.000007", "7000000", "6", QDate(2024, 1, 15)},
        {"002.000702", "002", "001.000007", "400000", "6", QDate(2024, 1, 15)},  // 002 never runs, stored 500000
        {"001.000801", "001", "001.000008", "7000000", "6", QDate(2024, 1, 15)},  // + savings of another kind
        {"001.000901", "001", "001.000009", "7000000", "6", QDate(2024, 1, 15)},
        {"001.000902", "001", "001.000009", "900000", "6", QDate(2024, 5, 2)},  // registered in the period, stored 500000
        {"001.001001", "001", "001.000010", "7000000", "6", QDate(2024, 1, 15)},  // + savings a cent short
        {"001.001101", "001", "001.000011", "7000000", "6", QDate(2024, 1, 15)},  // topped up in April; stale stored balance
        {"003.001201", "003", "001.000012", "3000000", "6", QDate(2024, 1, 15)},  // two offices of the branch, two batches
        {"001.001202", "001", "001.000012", "4500000", "6", QDate(2024, 1, 15)},
        {"002.001301", "002", "001.000013", "7500000", "6", QDate(2024, 1, 15)},  // the other branch's alone
    };
    for (const PlantedDeposit& k : planted)
        plant(k);
    addPrincipalRow(QStringLiteral("001.001101"), 100, QStringLiteral("500000"), QDate(2024, 4, 10));
    exec(QStringLiteral("UPDATE $DB.deposito SET status_aktif = 3 WHERE no_rekening = '001.000402'"));
    exec(QStringLiteral("UPDATE $DB.deposito SET status_aktif = 1, alasan_blokir = 'JAMINAN' WHERE no_rekening = '001.000502'"));
    exec(QStringLiteral("UPDATE $DB.deposito SET saldo_efektif_bln_ini = 500000 WHERE no_rekening IN ('001.000602', '002.000702', "
                        "'001.000902')"));
    exec(QStringLiteral("UPDATE $DB.deposito SET saldo_efektif_bln_ini = 7000000 WHERE no_rekening = '001.001101'"));
    exec(QStringLiteral("UPDATE $DB.deposito SET saldo_efektif_bln_ini = 9000000 WHERE no_rekening = '002.001301'"));
    exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi, "
                        "saldo_efektif_bln_ini) VALUES ('002.100008', '001.000008', '002', '02', 'T01', 3, 0, 300000), "
                        "('001.100008', '001.000008', '001', '03', 'T01', 2, 1, 200000), "
                        "('001.100010', '001.000010', '001', '01', 'T01', 1, 1, 499999.99)"));
    QStringList lines;
    WorkProgress progress(nullptr);
    const auto runOf = [&](int batchSize) {
        deposit::MonthEndRequest r = branch001Run();
        r.batchSize = batchSize;
        try {
            const deposit::MonthEndResult done = deposit::RunMonthEnd(dm_qln1->MyCon2, r, progress);
            lines << QStringLiteral("run: %1 deposits, %2 rows, %3 journals").arg(done.deposits).arg(done.rows).arg(done.journals);
        } catch (const zdb::DbError& e) {
            dm_qln1->MyCon2.rollback();
            lines << QStringLiteral("run refused: %1").arg(QString::fromUtf8(e.what()));
        }
    };
    ztest::openBooks();
    const ztest::RowSnapshot snap;
    const auto phase = [&](const char* name) {
        ztest::recordPhase(lines, name, answers, snap);
        ztest::expectBooksAgree(QString::fromLatin1(name));
    };
    runOf(2);
    phase("first run");
    lines << rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, pajak_trans) FROM $DB.deptrans WHERE kode_trans = '500' "
                                 "ORDER BY no_rekening"));
    runOf(2);
    phase("refused");
    lines << QStringLiteral("cancelled %1").arg(deposit::CancelMonthEnd(dm_qln1->MyCon2, branch001Cancellation(), progress));
    phase("cancelled");
    runOf(1);
    phase("redone");
    ztest::expectRecorded(QStringLiteral("deposit/recorded/CustomerTotals.txt"), ztest::clockMasked(lines));
}

// A run killed on the server while it stands open (every batch
// written, the journals not yet) leaves every row as it was.
TEST_F(MonthEndRun, ARunKilledMidwayLeavesNothing)
{
    placed("001.000101", "10000000");
    placed("001.000102", "5000000", "001.000002");
    placed("001.000103", "2000000", "001.000003");
    const QSet<QString> before = ztest::allBankRows();
    const deposit::MonthEndRequest run = [] {
        deposit::MonthEndRequest r = branch001Run();
        r.batchSize = 1;
        return r;
    }();
    for (const char* at : {"Menghitung bunga, pajak dan accrual", "Menulis jurnal accrual"}) {
        SCOPED_TRACE(at);
        // The run's own session, and no other: the server also serves the
        // other test programs of the run.
        auto session = std::make_shared<std::atomic<qint64>>(0);
        ztest::HeldStep step(
            [run, session](zdb::SqlConnection& c, WorkProgress& p) {
                session->store(c.connectionId());
                deposit::RunMonthEnd(c, run, p);
            },
            QString::fromLatin1(at));
        ASSERT_TRUE(step.waitHeld());
        ASSERT_GT(session->load(), 0);
        exec(QStringLiteral("KILL CONNECTION %1").arg(session->load()));
        EXPECT_NE(step.release(), QString());
        EXPECT_EQ(ztest::allBankRows(), before);
        EXPECT_EQ(interestRows().size(), 0);
    }
    // and a run afterwards goes through whole
    deposit::MonthEndResult done = runBranch001(1);
    EXPECT_EQ(done.rows, 3);
    ztest::expectBooksAgree(QStringLiteral("after the kill"));
}

// What a run holds while it stands open, before its first batch and
// before its journals: only its branch's office row and deposits; not the
// other branch's deposit of one of its customers, his savings, the customer,
// the product, the other branch's office row or the ledger accounts.
TEST_F(MonthEndRun, WhatAnOpenRunHolds)
{
    placed("001.000101", "10000000");
    Deposit theirs;
    theirs.no_rekening = QStringLiteral("002.000202");
    theirs.kode_kantor = QStringLiteral("002");
    theirs.registered = QDate(2024, 1, 20);
    addDeposit(theirs);
    addPrincipalRow(theirs.no_rekening, 100, theirs.nominal, theirs.registered);
    WorkProgress progress(nullptr);
    const deposit::MonthEndRequest run = branch001Run();
    const struct {
        const char* sql;
        bool held;
    } probes[] = {
        {"SELECT no_rekening FROM $DB.deposito WHERE no_rekening = '001.000101' FOR UPDATE NOWAIT", true},
        {"SELECT kode_kantor FROM $DB.app_kode_kantor WHERE kode_kantor = '001' FOR UPDATE NOWAIT", true},
        {"SELECT no_rekening FROM $DB.deposito WHERE no_rekening = '002.000202' FOR UPDATE NOWAIT", false},
        {"SELECT no_rekening FROM $DB.tabung WHERE nasabah_id = '001.000001' FOR UPDATE NOWAIT", false},
        {"SELECT nasabah_id FROM $DB.nasabah WHERE nasabah_id = '001.000001' FOR UPDATE NOWAIT", false},
        {"SELECT kode_produk FROM $DB.dep_produk FOR UPDATE NOWAIT", false},
        {"SELECT kode_kantor FROM $DB.app_kode_kantor WHERE kode_kantor = '002' FOR UPDATE NOWAIT", false},
        {"SELECT kode_perk FROM $DB.perkiraan FOR UPDATE NOWAIT", false},
        {"SELECT deptrans_id FROM $DB.deptrans WHERE no_rekening = '002.000202' FOR UPDATE NOWAIT", false},
    };
    for (const char* at : {"Menghitung bunga, pajak dan accrual", "Menulis jurnal accrual"}) {
        SCOPED_TRACE(at);
        ztest::HeldStep step([run](zdb::SqlConnection& c, WorkProgress& p) { deposit::RunMonthEnd(c, run, p); }, QString::fromLatin1(at));
        ASSERT_TRUE(step.waitHeld());
        for (const auto& p : probes) {
            const QString sql = QString::fromLatin1(p.sql).replace(QStringLiteral("$DB"), DbName);
            zdb::SqlConnection other(QStringLiteral("probe"));
            ztest::testDb().configure(other);
            ASSERT_TRUE(other.connect());
            const bool ok = other.run(sql);
            EXPECT_EQ(!ok, p.held) << p.sql << " " << other.lastError().text().toStdString();
            other.disconnect();
        }
        EXPECT_EQ(step.release(), QString());
        if (QString::fromLatin1(at) == QStringLiteral("Menghitung bunga, pajak dan accrual"))
            EXPECT_EQ(deposit::CancelMonthEnd(dm_qln1->MyCon2, branch001Cancellation(), progress), 1);
    }
    ztest::expectBooksAgree(QStringLiteral("after the probes"));
}
