// Goal: the cash-back monitor pays 1 % of the loan amount for a payout year
// only to a borrower whose instalments of that year were at most 3 days
// late and who paid on or after the payout date; the reload writes one
// register row per loan however often and by however many users it runs;
// the list follows the office chosen and the user's branch; the print reads
// back 15-digit amounts whole.
// Method: promotion loans (product 38 "NEW", 12 instalments) disbursed on
// 10 Jan 2018 and paid through the instalment save on the days below, then
// the monitor opened from the menu on 31 Jan 2019 and reloaded for January
// 2019 (payout date 10 Jan 2019, instalments 1 to 12). Worked by hand:
//   CB1 001 120,000,000,000,000 every bill on its due day: 0 days,
//           last payment 10 Jan 2019 -> 1,200,000,000,000.00
//   CB2 001 24,000,000 bill 5 (due 10 Jun 2018) paid 13 Jun with a
//           penalty: 3 days -> 240,000.00
//   CB3 001 24,000,000 bill 5 paid 14 Jun with a penalty: 4 days -> 0
//   CB4 001 24,000,000 bill 12 paid early, on 5 Jan 2019: 0 days, but the
//           last payment is before the payout date -> 0
//   CB5 002 24,000,000 every bill on its due day -> 240,000.00
//   CB6 002 24,000,000 bill 12 (due 10 Jan 2019) not paid: 21 days at
//           31 Jan, last payment 10 Dec 2018 -> 0
//   CB7 001 product 39 "NEW", CB8 001 below 20,000,000: no candidates.
// Listed for January 2019 (at most 3 days, paid from the payout date on):
// CB5, CB2, CB1 (account descending); 3 rows, 1,200,000,480,000.00.
#include "loan/CancellationStore.h"
#include "platform/db/SqlConnection.h"
#include "reports/loan/LapRiwayatKredit.h"
#include "reports/loan/LapSeporaCashBack.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData3.h"
#include "platform/sheet/XlsxReader.h"

#include <QTemporaryDir>

namespace cashback {

using namespace loanmoney;

const QDate kDisbursed(2018, 1, 10);
const QDate kToday(2019, 1, 31);

struct PromotionLoan {
    const char* no_rekening;
    const char* kantor;
    const char* plafond;
    const char* produk;
    const char* status;
    // Bills paid on another day than their due day: instalment -> day
    // (an invalid day: not paid).
    std::map<int, QDate> paidOn;
    bool paid = true;
};

const std::vector<PromotionLoan>& promotionLoans()
{
    static const std::vector<PromotionLoan> loans = {
        {"CB1", "001", "120000000000000", "38", "NEW", {}},
        {"CB2", "001", "24000000", "38", "NEW", {{5, QDate(2018, 6, 13)}}},
        {"CB3", "001", "24000000", "38", "NEW", {{5, QDate(2018, 6, 14)}}},
        {"CB4", "001", "24000000", "38", "NEW", {{12, QDate(2019, 1, 5)}}},
        {"CB5", "002", "24000000", "38", "NEW", {}},
        {"CB6", "002", "24000000", "38", "NEW", {{12, QDate()}}},
        {"CB7", "001", "24000000", "39", "NEW", {}, false},
        {"CB8", "001", "19999999", "38", "NEW", {}, false},
    };
    return loans;
}

class CashBackMonitor : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterReportsMenuCommands();
    }
    // The loans are on the books before they are opened; their payments
    // come through the instalment save.
    void plantBank() override
    {
        LoanMoneyTest::plantBank();
        exec(QStringLiteral("DELETE FROM %1.sepora_cash_back").arg(DbName));
        for (const PromotionLoan& p : promotionLoans()) {
            LoanRow l;
            l.no_rekening = QString::fromLatin1(p.no_rekening);
            l.kode_kantor = QString::fromLatin1(p.kantor);
            l.plafond = QString::fromLatin1(p.plafond);
            l.tgl_realisasi = kDisbursed;
            l.instalments = 12;
            insertLoan(l);
            insertBills(l);
            disburseDirectly(l);
            exec(QStringLiteral("UPDATE %1.kredit SET kode_produk = %2, status_kredit = %3 WHERE no_rekening = %4")
                     .arg(DbName, q(QString::fromLatin1(p.produk)), q(QString::fromLatin1(p.status)), q(l.no_rekening)));
        }
    }
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        for (const char* key : {"fr_LapSeporaCashBack", "fr_LapRiwayatKredit"})
            ledgertest::grant("tel1", key);
        for (const PromotionLoan& p : promotionLoans())
            if (p.paid)
                payAll(p);
        SystemDate = kToday;
    }
    // Each bill whole (principal and 1 % interest), on its due day unless
    // the loan says otherwise; a late bill with a penalty of 5,000.
    void payAll(const PromotionLoan& p)
    {
        const Amount plafond = Amount::fromText(QString::fromLatin1(p.plafond));
        for (int ke = 1; ke <= 12; ++ke) {
            loan::rules::PaymentRow row = cashInstalmentRow(ke);
            row.no_rekening = QString::fromLatin1(p.no_rekening);
            const auto other = p.paidOn.find(ke);
            const QDate due = kDisbursed.addMonths(ke);
            row.tgl_trans = other == p.paidOn.end() ? due : other->second;
            if (!row.tgl_trans.isValid())
                continue;
            pay(row, plafond);
        }
    }
    // A bill paid whole through the instalment save; paid late, with a
    // penalty of 5,000.
    static void pay(loan::rules::PaymentRow row, const Amount& plafond)
    {
        row.parts.pokok = plafond.mulDiv(1, 12, RoundMode::HalfUp);
        row.parts.bunga = plafond.mulDiv(1, 100, RoundMode::HalfUp);
        if (row.tgl_trans > kDisbursed.addMonths(row.angsuran_ke))
            row.parts.denda = rupiah("5000");
        ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(row, {}, loan::TakePaymentStart(), {}), QStringLiteral("test")))
            << row.no_rekening.toStdString() << " " << row.angsuran_ke;
    }
    static QStringList registerRows()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, kode_kantor, jml_pinjaman, cash_back_periode1, cash_back_periode2, "
                                   "tgl_cash_back1_keluar, IFNULL(tgl_cash_back2_keluar, '-'), IFNULL(last_payment, '-'), max_due_days, "
                                   "baki_debet) FROM %1.sepora_cash_back ORDER BY no_rekening")
                        .arg(DbName));
    }
    static QStringList listed(Tfr_LapSeporaCashBack& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQSeporaCashBack.rowCount(); ++r)
            out << f.MyQSeporaCashBack.value(r, f.MyQSeporaCashBack.fieldIndex(QStringLiteral("no_rekening"))).toString();
        return out;
    }
    void open(const std::function<void(Tfr_LapSeporaCashBack&)>& body)
    {
        // With the item's caption, as the main menu passes it.
        ledgertest::runFromMenu<Tfr_LapSeporaCashBack>(answers, "Mfr_LapSeporaCashBack", "Sepora Cash Back", [&](Tfr_LapSeporaCashBack& f) {
            EXPECT_EQ(f.cb_bulan->currentText(), QStringLiteral("Jan"));
            EXPECT_EQ(f.tahun->value(), 2019);
            body(f);
        });
    }
    // Chooses `office` in the office picker; the codes it offered.
    QStringList pickOffice(Tfr_LapSeporaCashBack& f, const QString& office)
    {
        QStringList offered;
        answers.nextModal([&](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData3&>(d);
            d.show();
            zdb::SqlQuery& q = picker.MyQMasterData;
            int chosen = -1;
            for (int r = 0; r < q.rowCount(); ++r) {
                offered << q.value(r, q.fieldIndex(QStringLiteral("kode"))).toString();
                if (offered.back() == office)
                    chosen = r;
            }
            if (chosen < 0)
                return int(QDialog::Rejected);
            picker.DbGrid1->setCurrentRow(chosen);
            QTest::mouseClick(picker.bt_pilih, Qt::LeftButton);
            return d.result();
        });
        f.bt_Search->click();
        return offered;
    }
};

const QStringList kRegister = {
    "CB1|001|120000000000000.00|1200000000000.00|0.00|2019-01-10|-|2019-01-10|0|0.00",
    "CB2|001|24000000.00|240000.00|0.00|2019-01-10|-|2019-01-10|3|0.00",
    "CB3|001|24000000.00|0.00|0.00|2019-01-10|-|2019-01-10|4|0.00",
    "CB4|001|24000000.00|0.00|0.00|2019-01-10|-|2019-01-05|0|0.00",
    "CB5|002|24000000.00|240000.00|0.00|2019-01-10|-|2019-01-10|0|0.00",
    "CB6|002|24000000.00|0.00|0.00|2019-01-10|-|2018-12-10|21|2000000.00",
};

// The register as worked by hand, the same after a second reload; the
// list, its totals and the penalty days of get_total_denda agree with it.
TEST_F(CashBackMonitor, ReloadWritesTheHandWorkedRegisterOnce)
{
    open([&](Tfr_LapSeporaCashBack& f) {
        f.chk_demo->setChecked(false);
        EXPECT_TRUE(listed(f).isEmpty());
        // Every office: the teller's branch picks "*".
        EXPECT_EQ(pickOffice(f, QStringLiteral("*")), (QStringList{"*", "001", "002"}));
        f.bt_reload->click();
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(registerRows(), kRegister);
        EXPECT_EQ(listed(f), (QStringList{"CB5", "CB2", "CB1"}));
        EXPECT_EQ(f.jml_rec->text(), QStringLiteral("3"));
        EXPECT_EQ(f.jml_cashback1->text(), QStringLiteral("1,200,000,480,000.00"));
        // Reloaded again: every loan keeps its one row and its figures.
        f.bt_reload->click();
        EXPECT_EQ(registerRows(), kRegister);
        // Another month of the year lists none; the whole year all three.
        f.cb_bulan->setCurrentIndex(1);
        EXPECT_TRUE(listed(f).isEmpty());
        f.chk_skip_bulan->click();
        EXPECT_EQ(listed(f), (QStringList{"CB5", "CB2", "CB1"}));
        // A 12-month loan has no payout in 2020: nothing enters or changes.
        f.tahun->setValue(2020);
        f.bt_reload->click();
        EXPECT_EQ(registerRows(), kRegister);
        EXPECT_TRUE(listed(f).isEmpty());
    });
    // The server's own count of days late, instalment by instalment.
    for (const auto& [account, lateness] : {std::pair{"CB2", "5:3"}, std::pair{"CB3", "5:4"}, std::pair{"CB4", ""}}) {
        const QString key = QString::fromLatin1(account);
        value(QStringLiteral("SELECT %1.get_total_denda(%2, %3)").arg(DbName, q(key), SqlDate(kToday)));
        EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(CONCAT(angke, ':', hari_denda) ORDER BY angke), '') FROM %1.test "
                                       "WHERE no_rekening = %2 AND hari_denda > 0")
                            .arg(DbName, q(key))),
                  QString::fromLatin1(lateness));
    }
}

// An instalment still unpaid at the date counts its days to the date: the
// reload of office 002 on 31 Jan 2019 gives CB6 21 days and no cash back;
// its bill paid on 1 Feb, a reload at the end of February keeps it late
// (22 days) and still without cash back, the paid loan beside it unchanged
// (the outstanding is the one the loan entered the register with).
TEST_F(CashBackMonitor, AnOpenBillIsLateUntilItIsPaid)
{
    CashBackReload r;
    r.kode = QStringLiteral("002");
    r.today = kToday;
    ASSERT_EQ(RunCashBackReload(*MainConnection(), SeporaCashBackReloadSql(r)), QString());
    EXPECT_EQ(registerRows(), kRegister.mid(4));
    loan::rules::PaymentRow row = cashInstalmentRow(12);
    row.no_rekening = QStringLiteral("CB6");
    row.tgl_trans = QDate(2019, 2, 1);
    pay(row, rupiah("24000000"));
    SystemDate = r.today = QDate(2019, 2, 28);
    ASSERT_EQ(RunCashBackReload(*MainConnection(), SeporaCashBackReloadSql(r)), QString());
    EXPECT_EQ(registerRows(), (QStringList{kRegister[4], "CB6|002|24000000.00|0.00|0.00|2019-01-10|-|2019-02-01|22|2000000.00"}));
}

// The reply to a reload is lost after the server committed it, or its
// request never arrives: the user is told that the outcome is unknown
// (never that nothing changed), the list is read again from the server and
// shows what it holds, and a second reload leaves the register as worked by
// hand, one row per loan.
TEST_F(CashBackMonitor, ALostReloadIsReportedAsUnknown)
{
    const QStringList office001 = {"CB2", "CB1"};
    for (const ztest::LossCase& c : ztest::kLossCases) {
        exec(QStringLiteral("DELETE FROM %1.sepora_cash_back").arg(DbName));
        answers.clear();
        {
            ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
            ztest::MainConnectionThroughProxy through(proxy);
            open([&](Tfr_LapSeporaCashBack& f) {
                proxy.loseNext(QStringLiteral("ON DUPLICATE KEY UPDATE last_payment"), c.loss);
                f.bt_reload->click();
                EXPECT_EQ(proxy.losses(), 1) << c.name;
                const QStringList shown = answers.messageTexts();
                ASSERT_EQ(shown.size(), 1) << c.name << ": " << shown.join(u'|').toStdString();
                EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Sambungan ke server terputus, hasil Reload Data belum diketahui.")))
                    << c.name << ": " << shown[0].toStdString();
                EXPECT_EQ(listed(f), c.applied ? office001 : QStringList()) << c.name;
                answers.clear();
                f.bt_reload->click();
                EXPECT_TRUE(answers.messageTexts().isEmpty()) << c.name << ": " << answers.messageTexts().join(u'|').toStdString();
                EXPECT_EQ(listed(f), office001) << c.name;
            });
        }
        EXPECT_EQ(registerRows(), kRegister.mid(0, 4)) << c.name;
    }
}

// A payment cancelled through the cancellation save no longer pays its
// bill: CB2's last bill, paid on its due day 10 Jan 2019, is cancelled on
// 15 Jan. Its bill is open again, so on 31 Jan it is 21 days late, in the
// register and in get_total_denda's rows alike, and CB2 gets no cash back:
// its last payment that stands is the one of 10 Dec 2018 (the cancelled
// payment and its mirror of 15 Jan are none). Paid again
// on 20 Jan, the bill is paid from that day: 10 days late, still none. A
// cancellation redone on the same day leaves the bill paid on time.
TEST_F(CashBackMonitor, ACancelledPaymentNoLongerPaysItsBill)
{
    auto cancelOn = [&](const QString& account, const QDate& paidOn, const QDate& businessDate) {
        loan::KreCancelRequest c;
        c.kretrans_id = value(QStringLiteral("SELECT MAX(kretrans_id) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300' "
                                             "AND tgl_trans = %3 AND pokok > 0")
                                  .arg(DbName, q(account), SqlDate(paidOn)))
                            .toLongLong();
        ASSERT_GT(c.kretrans_id, 0);
        c.kode_kantor = QStringLiteral("001");
        c.businessDate = businessDate;
        c.userId = LoginUserId;
        c.alasan = QStringLiteral("setoran batal");
        c.otorisasi = value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`='spvkre'").arg(DbName));
        ASSERT_TRUE(SaveScriptWithRetry(loan::KreCancellationScript(c), QStringLiteral("test")));
    };
    auto payLast = [&](const QString& account, const QDate& on) {
        loan::rules::PaymentRow row = cashInstalmentRow(12);
        row.no_rekening = account;
        row.tgl_trans = on;
        pay(row, rupiah("24000000"));
    };
    auto reload = [&] {
        CashBackReload r;
        r.kode = QStringLiteral("001");
        r.today = kToday;
        ASSERT_EQ(RunCashBackReload(*MainConnection(), SeporaCashBackReloadSql(r)), QString());
    };
    auto lateness = [&](const QString& account) {
        value(QStringLiteral("SELECT %1.get_total_denda(%2, %3)").arg(DbName, q(account), SqlDate(kToday)));
        return value(QStringLiteral("SELECT hari_denda FROM %1.test WHERE no_rekening = %2 AND angke = 12").arg(DbName, q(account)));
    };
    cancelOn(QStringLiteral("CB2"), QDate(2019, 1, 10), QDate(2019, 1, 15));
    reload();
    EXPECT_EQ(lateness(QStringLiteral("CB2")), QStringLiteral("21"));
    EXPECT_EQ(registerRows().value(1), QStringLiteral("CB2|001|24000000.00|0.00|0.00|2019-01-10|-|2018-12-10|21|2000000.00"));
    payLast(QStringLiteral("CB2"), QDate(2019, 1, 20));
    reload();
    EXPECT_EQ(lateness(QStringLiteral("CB2")), QStringLiteral("10"));
    EXPECT_EQ(registerRows().value(1).section(u'|', 3, 3), QStringLiteral("0.00"));
    EXPECT_EQ(registerRows().value(1).section(u'|', 8, 8), QStringLiteral("10"));
    // Cancelled and paid again on the due day itself: on time.
    cancelOn(QStringLiteral("CB5"), QDate(2019, 1, 10), QDate(2019, 1, 10));
    payLast(QStringLiteral("CB5"), QDate(2019, 1, 10));
    EXPECT_EQ(lateness(QStringLiteral("CB5")), QStringLiteral("0"));
}

// Two users reload one period at the same moment: both commit, and each
// loan has one row with the figures of a single reload.
TEST_F(CashBackMonitor, TwoReloadsAtOnceLeaveOneRowPerLoan)
{
    CashBackReload r;
    r.today = kToday;
    const QString sql = SeporaCashBackReloadSql(r);
    // A third session holds the empty register's gap, so both reloads queue
    // on it and then run together.
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(holder.run(QStringLiteral("SELECT no_rekening FROM %1.sepora_cash_back FOR UPDATE").arg(DbName)));
    QStringList errors[2];
    std::vector<std::thread> users;
    for (int i = 0; i < 2; ++i)
        users.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("cashback%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect()) {
                errors[i] << QStringLiteral("no connection");
                return;
            }
            const QString error = RunCashBackReload(c, sql);
            if (!error.isEmpty())
                errors[i] << error;
            c.disconnect();
        });
    QThread::msleep(300);
    EXPECT_TRUE(holder.run(QStringLiteral("COMMIT")));
    for (std::thread& t : users)
        t.join();
    EXPECT_EQ(errors[0], QStringList());
    EXPECT_EQ(errors[1], QStringList());
    EXPECT_EQ(registerRows(), kRegister);
}

// The office picker offers the user's branch only; the list follows the
// office chosen; "Riwayat Kredit" opens the current loan's history.
TEST_F(CashBackMonitor, OfficeScopeAndLoanHistory)
{
    // The right check registers the screen under its report title.
    exec(QStringLiteral("DELETE FROM %1.menu WHERE kd_menu = 'fr_LapSeporaCashBack'").arg(DbName));
    CashBackReload r;
    r.today = kToday;
    ASSERT_EQ(RunCashBackReload(*MainConnection(), SeporaCashBackReloadSql(r)), QString());
    open([&](Tfr_LapSeporaCashBack& f) {
        EXPECT_EQ(value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu = 'fr_LapSeporaCashBack'").arg(DbName)),
                  QStringLiteral("Laporan Sepora Cash Back"));
        EXPECT_EQ(f.kode->text(), QStringLiteral("001"));
        EXPECT_EQ(listed(f), (QStringList{"CB2", "CB1"}));
        EXPECT_EQ(pickOffice(f, QStringLiteral("002")), (QStringList{"*", "001", "002"}));
        EXPECT_EQ(listed(f), QStringList{"CB5"});
        pickOffice(f, QStringLiteral("*"));
        EXPECT_EQ(f.deskripsi->text(), QStringLiteral("Konsolidasi"));
        EXPECT_EQ(listed(f), (QStringList{"CB5", "CB2", "CB1"}));

        f.DBGrid1->setCurrentRow(1);
        QString account, name;
        QDate from;
        answers.nextModal([&](QDialog& d) {
            auto& history = static_cast<Tfr_LapRiwayatKredit&>(d);
            account = history.no_rekening->text();
            name = history.nm_nasabah->text();
            from = history.tgl1->date();
            return int(QDialog::Rejected);
        });
        f.MenuRiwayatKredit->click();
        EXPECT_EQ(account, QStringLiteral("CB2"));
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(from, kToday);
    });
    // A teller of branch 010 is offered its own office only.
    sectest::loginAs("cab10", "010", "010");
    ledgertest::grant("cab10", "fr_LapSeporaCashBack");
    SystemDate = kToday;
    open([&](Tfr_LapSeporaCashBack& f) {
        EXPECT_TRUE(listed(f).isEmpty());
        EXPECT_EQ(pickOffice(f, QStringLiteral("001")), (QStringList{"*", "010"}));
        EXPECT_EQ(f.kode->text(), QStringLiteral("010"));
    });
}

// "Cetak" and "Cetak2" print the list as it is shown, their PDFs reading
// the 15-digit loan amount and the totals whole.
TEST_F(CashBackMonitor, PrintsReadBackWithFifteenDigitAmounts)
{
    CashBackReload r;
    r.today = kToday;
    ASSERT_EQ(RunCashBackReload(*MainConnection(), SeporaCashBackReloadSql(r)), QString());
    open([&](Tfr_LapSeporaCashBack& f) {
        pickOffice(f, QStringLiteral("*"));
        for (QPushButton* button : {f.bt_cetak, f.bt_cetak2}) {
            QString text;
            answers.nextModal([&](QDialog& d) {
                text = reptest::pdfText(static_cast<Tfr_FormPreview&>(d));
                return int(QDialog::Rejected);
            });
            button->click();
            for (const char* part : {"120,000,000,000,000.00", "1,200,000,000,000.00", "120,000,048,000,000.00",
                                     "1,200,000,480,000.00", "Jan 2019", "* - Konsolidasi", "CB5", "CB2", "CB1"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << button->text().toStdString() << ": " << part << "\n"
                                                                      << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("CB3")));
        }
        // An empty list prints nothing.
        f.cb_bulan->setCurrentIndex(5);
        answers.clear();
        f.bt_cetak->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
    });
}

// "Export Excel" writes the list as it is shown: the caption and the office
// in the header lines, the three listed loans once each, the 15-digit loan
// amount and its cash back whole; a loan not listed is not written.
TEST_F(CashBackMonitor, ExportReadsBackAsListed)
{
    CashBackReload r;
    r.today = kToday;
    ASSERT_EQ(RunCashBackReload(*MainConnection(), SeporaCashBackReloadSql(r)), QString());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cashback.xlsx"));
    open([&](Tfr_LapSeporaCashBack& f) {
        pickOffice(f, QStringLiteral("*"));
        answers.clear();
        answers.nextFileName(file);
        f.btnExportExcel->click();
    });
    QString error;
    const auto book = zsheet::readXlsx(QFile::exists(file) ? file : file + u'x', &error);
    ASSERT_TRUE(book && !book->sheets.isEmpty()) << error.toStdString() << answers.messageTexts().join(u'|').toStdString();
    const zsheet::SheetCells& sheet = book->sheets.front();
    QStringList lines;
    QMap<QString, QVariantList> loans;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        QStringList cells;
        for (const QVariant& v : sheet.rows[row])
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        lines << cells.join(u'|');
        if (!cells.isEmpty() && cells.front().startsWith(QStringLiteral("CB")))
            loans[cells.front()] << QVariant(cells);
    }
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Sepora Cash Back"))) << all.toStdString();
    EXPECT_EQ(loans.keys(), (QStringList{"CB1", "CB2", "CB5"})) << all.toStdString();
    for (const QString& account : loans.keys())
        EXPECT_EQ(loans[account].size(), 1) << account.toStdString();
    const QStringList cb1 = loans.value(QStringLiteral("CB1")).value(0).toStringList();
    EXPECT_TRUE(cb1.contains(QStringLiteral("120000000000000.00"))) << cb1.join(u'|').toStdString();
    EXPECT_TRUE(cb1.contains(QStringLiteral("1200000000000.00"))) << cb1.join(u'|').toStdString();
}

}  // namespace cashback
