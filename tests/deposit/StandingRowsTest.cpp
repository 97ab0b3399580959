// Goal: a cancelled deposit row and its reversal are never a transaction of
// the deposit in any reader of the deposit rows: the broken-deposits report,
// the deposit listing at a date and the savings listing of the account a
// break paid into give, for a deposit whose break was cancelled, the
// figures of a twin deposit on which that break never happened.
// Method: twins of 10,000,000 placed on 15 April 2023 (due 15 April 2024),
// the month's interest of 30,000 (tax 6,000, 20,000 of it accrued) booked on
// 1 March 2024, the break before maturity with its break interest of 24,658
// (tax 4,931); every break and cancellation through the deposit saves (the
// posting builder the teller's save runs, the cancellation script the
// cancellation screen runs):
//   same day    A: broken in cash on 15 March, cancelled and broken again
//               that day; B: broken once on 15 March
//   next day    A: broken into savings on 15 March, cancelled on 16 March;
//               B: never broken
// Read at the end of March, and on 15 March, between the break and its
// cancellation.
#include "core/SaveScript.h"
#include "deposit/PrincipalStore.h"
#include "deposit/TransactionStore.h"
#include "reports/funding/LapBreakDeposito.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/reports/ReportsFixture.h"

using namespace deptest;
using namespace deposit;
using namespace deposit::rules;

namespace {

const QDate kMarch15(2024, 3, 15);
const QDate kMarch16(2024, 3, 16);
const QDate kMarchEnd(2024, 3, 31);

struct Twins {
    const char* name;
    const char* cancelled;  // A
    const char* twin;       // B
    const char* savingsA;   // the savings account each deposit pays into
    const char* savingsB;
};
const Twins kSameDay{"cancelled and broken again the same day", "001.000201", "001.000202", "001.100201", "001.100202"};
const Twins kNextDay{"broken into savings, cancelled the next day", "001.000211", "001.000212", "001.100211", "001.100212"};

class StandingDepositRows : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source IN ('DEP', 'TAB')"));
        setParam(QStringLiteral("LOCK_PEMBATALAN_DEP"), QStringLiteral("TIDAK"));
        for (const Twins* t : {&kSameDay, &kNextDay})
            for (const auto& [account, savings] : {std::pair{t->cancelled, t->savingsA}, std::pair{t->twin, t->savingsB}}) {
                exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                                    "status, verifikasi, tgl_register) VALUES (%1, '001.000001', '001', '01', 'T01', 1, 1, '2024-01-02')")
                         .arg(QuotedStr(QString::fromLatin1(savings))));
                exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                                    "VALUES ($DB.get_next_id(), '2024-01-02', %1, '100', '100', 5000000)")
                         .arg(QuotedStr(QString::fromLatin1(savings))));
                exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir(%1)").arg(QuotedStr(QString::fromLatin1(savings))));
                Deposit d;
                d.no_rekening = QString::fromLatin1(account);
                d.registered = QDate(2023, 4, 15);
                d.savings = QString::fromLatin1(savings);
                addDeposit(d);
                addPrincipalRow(d.no_rekening, 100, QStringLiteral("10000000"), d.registered);
                addPrincipalRow(d.no_rekening, 100, QStringLiteral("0"), QDate(2024, 3, 1), QStringLiteral("30000"),
                                QStringLiteral("6000"), QStringLiteral("20000"));
            }
        // The savings planted here are opening balances too.
        ztest::openBooks();
        reptest::installTemplates();
    }

    // The whole principal taken out on the business date, in cash or into
    // the deposit's savings account, as the teller's save books it.
    static qint64 breakDeposit(const char* account, const char* savings)
    {
        PrincipalPosting p;
        p.kode_trans = savings ? QStringLiteral("201") : QStringLiteral("200");
        p.tob = savings ? QStringLiteral("O") : QStringLiteral("T");
        p.no_rekening = QString::fromLatin1(account);
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.kuitansi = QStringLiteral("001.000001");
        p.keterangan = QStringLiteral("BREAK DEPOSITO");
        p.userid = LoginUserId;
        p.kode_kantor = LoginKodeKantor;
        if (savings)
            p.norek_tabungan = QString::fromLatin1(savings);
        p.amounts.nominal = p.amounts.penarikan = Amount::fromText(QStringLiteral("10000000"));
        p.amounts.bunga = Amount::fromText(QStringLiteral("30000"));
        p.amounts.pajak = Amount::fromText(QStringLiteral("6000"));
        p.amounts.bunga_break = Amount::fromText(QStringLiteral("24658"));
        p.amounts.pajak_break = Amount::fromText(QStringLiteral("4931"));
        p.total = TransactionTotal(false, true, p.amounts);
        QStringList batch = NewScript();
        const PrincipalScript s = BuildPrincipalScript(p, KodePerkKas, batch);
        EXPECT_FALSE(s.refusal.has_value()) << account << ' ' << s.refusal.value_or(QString()).toStdString();
        SaveOptions o;
        o.errorFirst = true;
        EXPECT_TRUE(SaveScriptWithRetry(batch, QStringLiteral("standing-deposit-rows"), o)) << account;
        return s.deptrans_id;
    }
    // The row cancelled on the business date as the cancellation screen
    // does it, approved by otor1.
    static void cancel(qint64 deptrans_id)
    {
        const StoredRow row = ReadStoredRow(deptrans_id);
        SaveOptions o;
        o.errorFirst = true;
        EXPECT_TRUE(SaveScriptWithRetry(CancellationScript(row, Approval{QStringLiteral("604"), QStringLiteral("salah input")},
                                                           QStringLiteral("001")),
                                        QStringLiteral("standing-deposit-rows"), o))
            << deptrans_id;
    }

    void liveThrough()
    {
        SystemDate = kMarch15;
        cancel(breakDeposit(kSameDay.cancelled, nullptr));
        breakDeposit(kSameDay.cancelled, nullptr);
        breakDeposit(kSameDay.twin, nullptr);
        const qint64 intoSavings = breakDeposit(kNextDay.cancelled, kNextDay.savingsA);
        SystemDate = kMarch16;
        cancel(intoSavings);
        SystemDate = kMarchEnd;
    }

    static QStringList without(QStringList lines, const QString& account)
    {
        for (QString& l : lines)
            l.replace(account, QStringLiteral("<rek>"));
        return lines;
    }

    // The broken-deposits report's row of the deposit for March.
    QStringList brokenDeposits(const QString& account)
    {
        answers.clear();
        Tfr_LapBreakDeposito f;
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
        f.cb_kantorClick();
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.tgl2->setDate(kMarchEnd);
        f.bt_cetak->click();
        QStringList out;
        if (f.lastRun())
            out = reptest::accountRowsOf(f.lastRun()->rows, account,
                                         {"no_rekening", "tgl_trans", "bunga_break", "pajak_break", "saldo_akhir"});
        reptest::closePreviews();
        return out.isEmpty() ? answers.messageTexts() << QStringLiteral("not listed") : out;
    }
    // The deposit listing's row at the date (the view the closing of the
    // day copies and the listing rebuilds from).
    static QStringList depositListing(const QString& account, const QDate& day)
    {
        return rows(QStringLiteral("SELECT %1 INTO @pv_per_tgl; SELECT CONCAT_WS('|', no_rekening, saldo_akhir, "
                                   "saldo_akhir_bunga_bmhd, saldo_bunga_yad) FROM $DB.view_dep_nominatif WHERE no_rekening = %2")
                        .arg(SqlDate(day), QuotedStr(account)));
    }
    // The savings listing's row at the date and the account's last
    // transaction (the dormancy test).
    static QStringList savingsListing(const QString& account, const QDate& day)
    {
        return rows(QStringLiteral("SELECT %1 INTO @pv_per_tgl; SELECT CONCAT_WS('|', v.no_rekening, v.saldo_akhir, "
                                   "$DB.get_last_tab_trans(v.no_rekening, %1)) FROM $DB.view_tab_nominatif v WHERE v.no_rekening = %2")
                        .arg(SqlDate(day), QuotedStr(account)));
    }
};

TEST_F(StandingDepositRows, EveryReaderSeesTheBankWhereTheCancelledBreakNeverHappened)
{
    liveThrough();
    const struct {
        const char* reader;
        std::function<QStringList(const Twins&, bool cancelled)> read;
    } readers[] = {
        {"broken deposits, March",
         [this](const Twins& t, bool a) { return brokenDeposits(QString::fromLatin1(a ? t.cancelled : t.twin)); }},
        {"deposit listing, 15 March",
         [](const Twins& t, bool a) { return depositListing(QString::fromLatin1(a ? t.cancelled : t.twin), kMarch15); }},
        {"deposit listing, end of March",
         [](const Twins& t, bool a) { return depositListing(QString::fromLatin1(a ? t.cancelled : t.twin), kMarchEnd); }},
        {"savings listing, 15 March",
         [](const Twins& t, bool a) { return savingsListing(QString::fromLatin1(a ? t.savingsA : t.savingsB), kMarch15); }},
        {"savings listing, end of March",
         [](const Twins& t, bool a) { return savingsListing(QString::fromLatin1(a ? t.savingsA : t.savingsB), kMarchEnd); }},
    };
    for (const Twins* t : {&kSameDay, &kNextDay})
        for (const auto& r : readers) {
            const QStringList twin = r.read(*t, false);
            EXPECT_FALSE(twin.isEmpty()) << t->name << ": " << r.reader;
            EXPECT_EQ(without(without(r.read(*t, true), QString::fromLatin1(t->cancelled)), QString::fromLatin1(t->savingsA)),
                      without(without(twin, QString::fromLatin1(t->twin)), QString::fromLatin1(t->savingsB)))
                << t->name << ": " << r.reader;
        }
    // What the twins read, worked by hand: the break of 15 March once, with
    // its own break interest and tax; the deposit never broken holds its
    // principal and its savings account its opening balance, untouched since
    // 2 January.
    EXPECT_EQ(brokenDeposits(QString::fromLatin1(kSameDay.twin)),
              QStringList{QStringLiteral("001.000202|2024-03-15|24658.00|4931.00|0.00")});
    EXPECT_EQ(brokenDeposits(QString::fromLatin1(kNextDay.twin)), QStringList{QStringLiteral("not listed")});
    EXPECT_EQ(depositListing(QString::fromLatin1(kNextDay.twin), kMarch15).value(0).section(u'|', 0, 1),
              QStringLiteral("001.000212|10000000.00"));
    EXPECT_EQ(savingsListing(QString::fromLatin1(kNextDay.savingsB), kMarchEnd),
              QStringList{QStringLiteral("001.100212|5000000.00|2024-01-02")});
    ztest::expectBooksAgree(QStringLiteral("every situation"));
}

}  // namespace
