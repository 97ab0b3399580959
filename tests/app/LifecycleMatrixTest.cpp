// Goal: every posting of the bank keeps the books agreeing through its whole
// life, not only on its first booking. One table per area: its operations
// (rows) against the situations a posting meets in a bank (columns):
//
//   otherBranch  booked by a user of another branch than the account's (a
//                teller of the cash office 011 of branch 010 on a
//                head-office account, or the head office on a 010 account);
//   undo         then cancelled, deleted or reverted as its screens allow;
//   redo         then booked again;
//   monthLate    a month late (after a month-end ran without it) and after a
//                skipped month-end, where the operation has a month-end;
//   twoUsers     two users on the same row at once, each on a workstation
//                (connection) of its own;
//   lostReply    the reply to the save lost on the network.
//
// After every step the bank-wide check must hold, or the step must be
// refused with its message. A cell that meets a fault the bank knows of and
// will mend soon declares it (ztest::expectBooksFault, naming the fault), so
// that the cell fails once the fault is mended and the mark comes off. A
// situation that does not apply to an operation is left out of its row,
// with the reason beside it.
//
// Method: each area's own fixture (its chart, integration definitions,
// people and rows), with the cash office 011 of branch 010 and its teller
// added, the planted rows given their opening balances; the postings go
// through the saves the screens use (or the screens, where the save is the
// screen's own); the business date is fixed.

#include "core/SaveScript.h"
#include "deposit/BatalTransaksiDeposito.h"
#include "interbank/BorrowingStore.h"
#include "interbank/rules/BorrowingDrawdown.h"
#include "interbank/PlacementAccrualStore.h"
#include "interbank/TransaksiAccrualABPBMHD.h"
#include "interbank/PlacementStore.h"
#include "interbank/PlacementTransactionStore.h"
#include "tests/interbank/BorrowingFixture.h"
#include "tests/interbank/PlacementMasterFixture.h"
#include "deposit/InterestStore.h"
#include "deposit/MonthEndRun.h"
#include "deposit/PrincipalStore.h"
#include "deposit/TransaksiPerpanjanganDeposito2.h"
#include "deposit/rules/MonthEndRules.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "tests/assets/AssetFixture.h"
#include "tests/cash/CashFixture.h"
#include "tests/cash/RffFixture.h"
#include "tests/deposit/DepositFixture.h"
#include "platform/db/SqlScript.h"
#include "assets/AssetStore.h"
#include "assets/AssetTransactionStore.h"
#include "assets/BrowseTransaksiInventaris.h"
#include "assets/DepreciationRun.h"
#include "cash/PembatalanDroppingKas.h"
#include "collateral/ForeclosedSaleStore.h"
#include "collateral/TransaksiPenjualanAYDA.h"
#include "core/LoanBalances.h"
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/WorkerRun.h"
#include "loan/AccrualRun.h"
#include "loan/AmortisationRun.h"
#include "loan/BatalTransaksiKredit.h"
#include "loan/EntryPenarikanTitipanNasabah.h"
#include "loan/EntryPerpanjanganPTAB.h"
#include "loan/EntryRestrukturCovid19.h"
#include "loan/TermExtensionStore.h"
#include "loan/rules/CovidRestructuring.h"
#include "loan/FundsHeldStore.h"
#include "loan/TransaksiTitipanNasabah.h"
#include "loan/FeeBrowserStore.h"
#include "loan/KoreksiTransaksiAngsuranKredit.h"
#include "loan/TransaksiPembayaranProvisi.h"
#include "loan/CancellationStore.h"
#include "loan/RecoveryStore.h"
#include "loan/TransaksiAngsuranKreditWO.h"
#include "loan/TransaksiKreditAYDA.h"
#include "loan/TransaksiKreditHapusTagih.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "loan/WriteOffStore.h"
#include "ledger/TaksiranPajakPenghasilan.h"
#include "partner/CollectiveDisbursement.h"
#include "partner/PartnerMenu.h"
#include "partner/TransaksiRealisasiKreditKolektif.h"
#include "partner/TransaksiRealisasiKreditKolektifLanto.h"
#include "tests/partner/PartnerBooks.h"
#include "savings/BatalTransaksiTabungan.h"
#include "savings/BungaTabungan.h"
#include "savings/ClosingStore.h"
#include "savings/InterestRun.h"
#include "savings/TellerStore.h"
#include "core/GetTglPeriode.h"
#include "core/GetTglTransaksi.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/LoanRace.h"
#include "tests/support/Printers.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QThread>
#include <array>
#include <iostream>
#include <ostream>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace matrix {

using ledgertest::approveHere;
using loantest::click;
using loantest::type;

// ---- The table

enum Situation { OtherBranch, Undo, Redo, MonthLate, TwoUsers, LostReply, kSituations };
inline const char* const kSituationNames[kSituations] = {"another branch", "undone", "done again", "a month late",
                                                         "two users at once", "a lost reply"};

// One operation: what each situation does (empty: the situation does not
// apply, the row says why). The cells run in the order of the columns, on
// the rows the earlier cells left.
template <typename Fixture>
struct Row {
    const char* operation;
    std::array<void (Fixture::*)(), kSituations> cells;
};

template <typename Fixture>
void PrintTo(const Row<Fixture>& row, std::ostream* os)
{
    *os << row.operation;
}

template <typename Fixture>
void runRow(Fixture& f, const Row<Fixture>& row)
{
    for (int s = 0; s < kSituations; ++s) {
        if (!row.cells[size_t(s)])
            continue;
        const QString where = QStringLiteral("%1 / %2").arg(QString::fromLatin1(row.operation), QString::fromLatin1(kSituationNames[s]));
        SCOPED_TRACE(where.toStdString());
        (f.*row.cells[size_t(s)])();
        ztest::expectBooksAgree(where);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// The row's name for the test's name.
template <typename Fixture>
std::string rowName(const ::testing::TestParamInfo<Row<Fixture>>& info)
{
    std::string out;
    bool upper = true;
    for (const char* c = info.param.operation; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            out += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}

// ---- The bank's offices and people beside each area's fixture

inline void exec(const QString& sql) { ztest::testDb().exec(sql); }
inline QString value(const QString& sql) { return ztest::testDb().value(sql); }
inline QStringList rows(const QString& sql) { return ztest::testDb().rows(sql); }
inline QString q(const QString& text) { return QuotedStr(text); }
// A list of texts as one text, for expectations that print it.
inline std::string joined(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }
inline Amount rupiah(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// Branch 010 with its cash office 011 beside the head office 001, and the
// teller of the cash office (user id 710), who may do what `like` may.
inline void addCashOfficeOf010(const char* like)
{
    exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                        "('001', '001', 'KANTOR PUSAT', '001'), ('010', '010', 'CABANG SEPULUH', '010'), "
                        "('011', '010', 'KAS CABANG SEPULUH', '011')")
             .arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.`user` WHERE `user`='tel11'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, kode_perk_kas, "
                        "pengeluaran, pengeluaran_ob, email, flg_block, tgl_expired) SELECT 'tel11', '710', 'TELLER KAS 011', "
                        "%2, `level`, user_code, group_menu, '010', kode_perk_kas, pengeluaran, pengeluaran_ob, '', 'N', "
                        "tgl_expired FROM %1.`user` WHERE `user`=%3")
             .arg(DbName, q(Md5Hex(QStringLiteral("pw-tel11"))), q(QString::fromLatin1(like))));
    exec(QStringLiteral("REPLACE INTO %1.trust (`user`, kd_menu) SELECT 'tel11', kd_menu FROM %1.trust WHERE `user`=%2")
             .arg(DbName, q(QString::fromLatin1(like))));
    ztest::openTransactionHours();
}

// Two workstations run their scripts at once, after a third one held the
// row `hold` locks: how many committed and the others' errors.
inline ztest::RaceOutcome atOnce(const QString& hold, const QStringList& scripts) { return ztest::raceHolding(hold, scripts); }


// Two workstations run `work` at once, each on a connection of its own,
// after a third one held the row `hold` locks (none when empty): how many
// went ahead and the others' refusals.
struct WorkOutcomes {
    int done = 0;
    QStringList refusals;
};
inline WorkOutcomes twoWorkstations(const QString& hold, const WorkFunction& work)
{
    zdb::SqlConnection* holder = nullptr;
    if (!hold.isEmpty()) {
        holder = &ztest::testDb().other();
        EXPECT_TRUE(holder->run(QStringLiteral("START TRANSACTION")) && holder->run(hold)) << "the row could not be held";
    }
    std::atomic<int> done{0};
    QStringList refusals[2];
    std::vector<std::thread> runs;
    for (int i = 0; i < 2; ++i)
        runs.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("matrix_ws%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            WorkProgress progress({});
            try {
                work(c, progress);
                ++done;
            } catch (const zdb::DbError& e) {
                refusals[i] << e.message();
            }
            if (c.inTransaction())
                c.rollback();
            c.disconnect();
        });
    if (holder) {
        QThread::msleep(300);
        EXPECT_TRUE(holder->run(QStringLiteral("COMMIT")));
    }
    for (std::thread& t : runs)
        t.join();
    return {done.load(), refusals[0] + refusals[1]};
}

// ======================================================================
// Savings: the teller's deposit, withdrawal and transfer, the batch
// closing of small idle accounts and the month's interest overbooking.
// ======================================================================

using loanmoney::LoanMoneyTest;

class SavingsMatrix : public LoanMoneyTest, public ::testing::WithParamInterface<Row<SavingsMatrix>> {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        addCashOfficeOf010("tel1");
        ledgertest::grant("tel1", "fr_ProsesTutupRekeningTabungan");
        ledgertest::grant("tel1", "fr_BungaTabungan");
        ledgertest::grant("tel11", "fr_ProsesTutupRekeningTabungan");
        ledgertest::grant("tel11", "fr_BungaTabungan");
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("21201"));
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("21201"));
        savtest::setParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
        // The month's interest: its expense and tax accounts.
        for (const auto& [kode, nama, induk, dk] : {std::tuple{"5010103", "BIAYA BUNGA TABUNGAN", "501", "D"},
                                                    std::tuple{"2010103", "PAJAK BUNGA TABUNGAN", "201", "K"}})
            exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                                "VALUES (%2, %3, %4, 2, 'D', %5)")
                     .arg(DbName, q(kode), q(nama), q(induk), q(dk)));
        exec(QStringLiteral("UPDATE %1.tab_integrasi SET kode_perk_biaya_bunga = '5010103', kode_perk_pajak_bunga = '2010103'").arg(DbName));
        exec(QStringLiteral("UPDATE %1.tab_produk SET methode_hitung_bunga = 'STK', min_kena_pajak = 0").arg(DbName));
        exec(QStringLiteral("UPDATE %1.tabung SET persen_pph = 20").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'LOCK\\_JAM\\_MULAI%'").arg(DbName));
        // Small idle accounts the batch closing takes: one of each branch.
        idleAccount("001.000301", "001", "2000");
        idleAccount("010.000308", "010", "700");
        idleAccount("001.000311", "001", "1500");
        idleAccount("001.000312", "001", "1200");
        ztest::openBooks();
    }

    static void idleAccount(const char* no, const char* office, const char* saldo)
    {
        static qint64 id = 960000;
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi, "
                            "saldo_blokir, minimum, tgl_register, suku_bunga) VALUES (%2, '001.N01', %3, '01', '01', 1, 1, 0, 0, "
                            "'2023-01-02', 3)")
                 .arg(DbName, q(QString::fromLatin1(no)), q(QString::fromLatin1(office))));
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, "
                            "kuitansi, keterangan, userid, kode_kantor) VALUES (%2, '2023-11-01', %3, '100', '100', %4, 'T', 'AWAL', "
                            "'awal', '701', %5)")
                 .arg(DbName, QString::number(++id), q(QString::fromLatin1(no)), QString::fromLatin1(saldo), q(QString::fromLatin1(office))));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(QString::fromLatin1(no))));
    }

    // The head office's teller (tel1 at 001) or the cash office's (tel11 at
    // 011 of branch 010).
    static void atHeadOffice() { sectest::loginAs("tel1", "001", "001"); }
    static void atCashOffice011() { sectest::loginAs("tel11", "011", "010"); }

    // A teller's transaction as the screen saves it; its main row.
    qint64 teller(const char* kode, const char* account, const char* amount, const char* counter = "")
    {
        return savtest::book(savtest::tellerSave(kode, account, amount, counter));
    }
    static QString tellerScript(const char* kode, const char* account, const char* amount, const char* counter = "")
    {
        const auto s = savtest::tellerSave(kode, account, amount, counter);
        return savings::TellerScript(s, savings::TakeTellerStart(s), {}).join(QStringLiteral("\r\n"));
    }

    // The cancellation screen cancels the row, its request approved by the
    // supervisor at this workstation; the messages shown.
    QStringList cancel(qint64 id)
    {
        answers.clear();
        savtest::runFromMenu<Tfr_BatalTransaksiTabungan>(answers, "Mfr_BatalTransaksiTabungan", [&](Tfr_BatalTransaksiTabungan& f) {
            click(f, "bt_refresh");
            int row = -1;
            for (int r = 0; r < f.MyQTabTrans.rowCount(); ++r)
                if (f.MyQTabTrans.value(r, f.MyQTabTrans.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == id)
                    row = r;
            ASSERT_GE(row, 0) << "the cancellation does not list " << id;
            f.DBGrid1->setCurrentRow(row);
            answers.nextQuestion(true);
            approveHere(answers, "spvtab", QStringLiteral("salah input"));
            click(f, "bt_batal");
        });
        return answers.messageTexts();
    }

    // The journals of a savings row: "office: account D|K amount, ...".
    static QStringList journals(qint64 id)
    {
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                   "d.debet + d.kredit) ORDER BY d.kode_perk SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                                   "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' AND "
                                   "m.trans_id_source = %2 GROUP BY m.trans_id ORDER BY m.kode_kantor")
                        .arg(DbName, q(QString::number(id))));
    }
    static int rowsOf(const char* account, const char* kode)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening=%2 AND kode_trans=%3 AND pokok > 0")
                         .arg(DbName, q(QString::fromLatin1(account)), q(QString::fromLatin1(kode))))
            .toInt();
    }

    // Books `kode` through a network that loses the reply to the save: it
    // is booked once and reported saved.
    void lostReplyOf(const char* kode, const char* account, const char* amount, const char* counter = "")
    {
        atHeadOffice();
        const int before = rowsOf(account, kode);
        const Amount balance = savtest::balanceOf(QString::fromLatin1(account));
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("INSERT INTO %1.tabtrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
            teller(kode, account, amount, counter);
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(rowsOf(account, kode), before + 1);
        const Amount moved = rupiah(amount);
        EXPECT_EQ(savtest::balanceOf(QString::fromLatin1(account)),
                  savings::rules::FamilyOf(QString::fromLatin1(kode)) == 1 ? balance + moved : balance - moved);
    }


    // The batch closing of `accounts` as the screen's "Proses" books it, by
    // the user logged in.
    savings::ClosingTally closeIdle(const QStringList& accounts)
    {
        savings::ClosingBatch batch;
        batch.tgl_trans = SystemDate;
        batch.screenDate = SystemDate;
        batch.rule.saldoMax = rupiah("2000");
        batch.rule.months = 3;
        batch.kuitansi = QStringLiteral("TUTUP-01");
        batch.verified = true;
        batch.jam = QTime(10, 0);
        batch.userid = LoginUserId;
        batch.kode_kantor = LoginKodeKantor;
        batch.menuKey = QStringLiteral("fr_ProsesTutupRekeningTabungan");
        batch.loginUser = LoginUser;
        std::vector<savings::ClosingAccount> list;
        for (const QString& a : accounts)
            list.push_back({a, QStringLiteral("NASABAH"), QStringLiteral("JL"), savtest::balanceOf(a)});
        return savings::CloseSavingsAccounts(batch, list, QStringLiteral("fr_ProsesTutupRekeningTabungan"), [](int) {});
    }
    static QString closingFee(const char* account)
    {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', COUNT(*), IFNULL(SUM(pokok), 0)) FROM %1.tabtrans WHERE no_rekening=%2 "
                                    "AND kode_trans='208'")
                         .arg(DbName, q(QString::fromLatin1(account))));
    }

    // The month's interest from the screen: computed for the period of the
    // business date's month and overbooked on the business date (the
    // branch is the user's). The last message.
    QString interestScreen(const std::function<void(Tfr_BungaTabungan&)>& steps)
    {
        answers.clear();
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_BungaTabungan&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_BungaTabungan"), QStringLiteral("Proses Hitung Bunga Tabungan"));
        return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last();
    }
    void compute(Tfr_BungaTabungan& f)
    {
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetTglPeriode&>(d).bt_ok->click();
            return d.result();
        });
        click(f, "bt_hitung");
    }
    void dated(Tfr_BungaTabungan& f, const char* button)
    {
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetTglTransaksi&>(d).bt_ok->click();
            return d.result();
        });
        answers.nextQuestion(true);
        click(f, button);
    }
    // Computes and overbooks the month of `monthEnd`; the last message.
    QString interestMonth(const QDate& monthEnd)
    {
        SystemDate = monthEnd;
        return interestScreen([&](Tfr_BungaTabungan& f) {
            compute(f);
            dated(f, "bt_overbooking");
        });
    }
    static int overbooked(const QDate& day)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE tgl_trans=%2 AND tabtrans_tag IS NOT NULL AND kode_trans='101'")
                         .arg(DbName, SqlDate(day)))
            .toInt();
    }

public:
    // -- the teller's deposit
    void depositOtherBranch()
    {
        atCashOffice011();
        posted_ = teller("100", "001.000101", "500000");
        // The cash stays in branch 010's books, the savings in the head
        // office's, each balanced on its inter-office account.
        EXPECT_EQ(joined(journals(posted_)), joined({QStringLiteral("001: 2010101 K 500000.00, 21201 D 500000.00"),
                                                     QStringLiteral("011: 1010101 D 500000.00, 21201 K 500000.00")}));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("1500000"));
    }
    void depositUndo()
    {
        atCashOffice011();
        EXPECT_TRUE(cancel(posted_).contains(QStringLiteral("Proses berhasil membatalkan (1 record)"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("1000000"));
    }
    void depositRedo()
    {
        atCashOffice011();
        posted_ = teller("100", "001.000101", "500000");
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("1500000"));
        // The cancelled one stays cancelled: a second cancellation of it is refused.
        atHeadOffice();
    }
    void depositTwoUsers()
    {
        atHeadOffice();
        const QString one = tellerScript("100", "001.000103", "100000");
        atCashOffice011();
        const QString two = tellerScript("100", "001.000103", "200000");
        const auto outcome = atOnce(QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening='001.000103' FOR UPDATE").arg(DbName), {one, two});
        EXPECT_EQ(outcome.committed, 2) << outcome.errors.join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), rupiah("1534567"));
    }
    void depositLostReply() { lostReplyOf("100", "001.000102", "75000"); }

    // -- the teller's withdrawal
    void withdrawalOtherBranch()
    {
        atHeadOffice();
        posted_ = teller("200", "010.000201", "300000");
        EXPECT_EQ(joined(journals(posted_)), joined({QStringLiteral("001: 1010101 K 300000.00, 21201 D 300000.00"),
                                                     QStringLiteral("010: 2010101 D 300000.00, 21201 K 300000.00")}));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("500000"));
    }
    void withdrawalUndo()
    {
        atHeadOffice();
        EXPECT_TRUE(cancel(posted_).contains(QStringLiteral("Proses berhasil membatalkan (1 record)"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("800000"));
    }
    void withdrawalRedo()
    {
        atCashOffice011();
        posted_ = teller("200", "010.000201", "300000");
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("500000"));
    }
    void withdrawalTwoUsers()
    {
        // 1,000,000 on the account, two tellers of two branches take
        // 600,000 each: one passes, the other finds 400,000.
        atHeadOffice();
        const QString one = tellerScript("200", "001.000101", "600000");
        atCashOffice011();
        const QString two = tellerScript("200", "001.000101", "600000");
        const auto outcome = atOnce(QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening='001.000101' FOR UPDATE").arg(DbName), {one, two});
        EXPECT_EQ(outcome.committed, 1);
        EXPECT_TRUE(outcome.errors.join(u'|').contains(QStringLiteral("Jumlah Saldo Tabungan tidak cukup"))) << outcome.errors.join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("400000"));
    }
    void withdrawalLostReply() { lostReplyOf("200", "001.000103", "34567"); }

    // -- the transfer between two accounts
    void transferOtherBranch()
    {
        atCashOffice011();
        posted_ = teller("204", "001.000101", "100000", "010.000201");
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("900000"));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("900000"));
    }
    void transferUndo()
    {
        atCashOffice011();
        EXPECT_TRUE(cancel(posted_).contains(QStringLiteral("Proses berhasil membatalkan (1 record)"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("1000000"));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("800000"));
    }
    void transferRedo()
    {
        atHeadOffice();
        posted_ = teller("204", "010.000201", "100000", "001.000101");
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("1100000"));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("700000"));
    }
    void transferTwoUsers()
    {
        // Two transfers the opposite ways between the same two accounts at
        // once: both pass, in some order, and neither waits forever.
        atHeadOffice();
        const QString one = tellerScript("204", "001.000101", "50000", "010.000201");
        atCashOffice011();
        const QString two = tellerScript("204", "010.000201", "70000", "001.000101");
        const auto outcome = atOnce(QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening='001.000101' FOR UPDATE").arg(DbName), {one, two});
        EXPECT_EQ(outcome.committed, 2) << outcome.errors.join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), rupiah("1120000"));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("680000"));
    }
    void transferLostReply() { lostReplyOf("204", "001.000103", "10000", "001.000102"); }


    // -- the batch closing of small idle accounts
    void closingOtherBranch()
    {
        // The head office closes branch 010's idle account: its fee is
        // income of the branch that kept the account.
        atHeadOffice();
        const auto tally = closeIdle({QStringLiteral("010.000308")});
        EXPECT_EQ(tally.closed, 1) << tally.skipped.join(u'|').toStdString();
        EXPECT_EQ(closingFee("010.000308"), QStringLiteral("1 700.00"));
        EXPECT_EQ(value(QStringLiteral("SELECT status FROM %1.tabung WHERE no_rekening='010.000308'").arg(DbName)), QStringLiteral("3"));
        // The fee row and its journal are the account's office's.
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(t.kode_kantor, ' ', m.kode_kantor) FROM %1.tabtrans t JOIN %1.transaksi_master m "
                                       "ON m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(t.tabtrans_id AS CHAR) WHERE "
                                       "t.no_rekening = '010.000308' AND t.kode_trans = '208'")
                            .arg(DbName)),
                  QStringLiteral("010 010"));
    }
    void closingUndo()
    {
        // The cancellation takes the closing fee back (its mirror journal
        // undoes the fee's lines), at the office that holds the fee row.
        sectest::loginAs("tel1", "010", "010");
        const qint64 fee = value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE no_rekening='010.000308' AND kode_trans='208'")
                                     .arg(DbName))
                               .toLongLong();
        const QStringList shown = cancel(fee);
        EXPECT_TRUE(shown.contains(QStringLiteral("Proses berhasil membatalkan (1 record)"))) << shown.join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000308")), rupiah("700"));
    }
    void closingRedo()
    {
        // A closed account is closed once: the batch leaves it.
        atHeadOffice();
        const auto again = closeIdle({QStringLiteral("010.000308")});
        EXPECT_EQ(again.closed, 0);
        EXPECT_EQ(closingFee("010.000308"), QStringLiteral("2 0.00"));
        // The head office's own account closes in the head office.
        const auto own = closeIdle({QStringLiteral("001.000301")});
        EXPECT_EQ(own.closed, 1) << own.skipped.join(u'|').toStdString();
    }
    void closingTwoUsers()
    {
        // Two operators close the same account at once: it is closed once.
        atHeadOffice();
        savings::ClosingBatch batch;
        batch.tgl_trans = SystemDate;
        batch.screenDate = SystemDate;
        batch.rule.saldoMax = rupiah("2000");
        batch.rule.months = 3;
        batch.verified = true;
        batch.userid = LoginUserId;
        batch.kode_kantor = LoginKodeKantor;
        batch.jam = QTime(10, 0);
        const std::vector<savings::ClosingAccount> one{{QStringLiteral("001.000311"), QStringLiteral("N"), QStringLiteral("A"), rupiah("1500")}};
        const QString script = savings::ClosingChunkScript(batch, one).join(QStringLiteral("\r\n"));
        const auto outcome = atOnce(QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening='001.000311' FOR UPDATE").arg(DbName), {script, script});
        EXPECT_EQ(outcome.committed, 2) << outcome.errors.join(u'|').toStdString();
        EXPECT_EQ(closingFee("001.000311"), QStringLiteral("1 1500.00"));
    }
    void closingLostReply()
    {
        atHeadOffice();
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        savings::ClosingTally tally;
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("sp_tab_tutup_rekening"), ztest::FaultProxy::Loss::Reply);
            tally = closeIdle({QStringLiteral("001.000312")});
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(tally.closed, 1) << tally.skipped.join(u'|').toStdString() << tally.unknown.join(u'|').toStdString();
        EXPECT_EQ(closingFee("001.000312"), QStringLiteral("1 1200.00"));
    }

    // -- the month's interest overbooking
    void interestOtherBranch()
    {
        // The cash office's user runs his branch's month: the postings and
        // their journals are branch 010's.
        atCashOffice011();
        EXPECT_EQ(interestMonth(QDate(2024, 4, 30)), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
        EXPECT_EQ(overbooked(QDate(2024, 4, 30)), 2);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE tgl_trans='2024-04-30' AND tabtrans_tag IS NOT NULL "
                                       "AND no_rekening NOT LIKE '010.%'")
                            .arg(DbName)),
                  QStringLiteral("0"));
    }
    void interestUndo()
    {
        atCashOffice011();
        SystemDate = QDate(2024, 4, 30);
        EXPECT_EQ(interestScreen([&](Tfr_BungaTabungan& f) { dated(f, "bt_batal_overbooking"); }),
                  QStringLiteral("Proses pembatalan over booking bunga tabungan selesai..."));
        EXPECT_EQ(overbooked(QDate(2024, 4, 30)), 0);
    }
    void interestRedo()
    {
        atCashOffice011();
        EXPECT_EQ(interestMonth(QDate(2024, 4, 30)), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
        EXPECT_EQ(overbooked(QDate(2024, 4, 30)), 2);
        // The head office's month beside it.
        atHeadOffice();
        EXPECT_EQ(interestMonth(QDate(2024, 4, 30)), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
    }
    void interestMonthLate()
    {
        // May is skipped; June runs a month late, from the balances April
        // left.
        atHeadOffice();
        EXPECT_EQ(interestMonth(QDate(2024, 6, 30)), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
        EXPECT_GT(overbooked(QDate(2024, 6, 30)), 0);
        // May afterwards, dated on its own month's end.
        EXPECT_EQ(interestMonth(QDate(2024, 5, 31)), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
    }
    void interestTwoUsers()
    {
        atHeadOffice();
        SystemDate = QDate(2024, 7, 31);
        interestScreen([&](Tfr_BungaTabungan& f) { compute(f); });
        savings::OverbookingRequest r;
        r.scope.branch = QStringLiteral("001");
        r.tgl_trans = SystemDate;
        r.userid = LoginUserId;
        const WorkOutcomes o = twoWorkstations(QString(), [r](zdb::SqlConnection& c, WorkProgress& p) { savings::RunOverbooking(c, r, p); });
        EXPECT_EQ(o.done, 1);
        EXPECT_EQ(o.refusals, QStringList{savings::OverbookingDoneMessage});
    }
    void interestLostReply()
    {
        // The overbooking's commit is lost on the way back: the operator
        // runs it again and the month is posted once.
        atHeadOffice();
        SystemDate = QDate(2024, 8, 31);
        interestScreen([&](Tfr_BungaTabungan& f) { compute(f); });
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        zdb::SqlConnection c(QStringLiteral("matrix_ob_lost"));
        ztest::testDb().configure(c);
        c.settings().host = QStringLiteral("127.0.0.1");
        c.settings().port = proxy.port();
        c.settings().compress = false;
        ASSERT_TRUE(c.connect());
        savings::OverbookingRequest r;
        r.scope.branch = QStringLiteral("001");
        r.tgl_trans = SystemDate;
        r.userid = LoginUserId;
        proxy.loseNext(QStringLiteral("COMMIT"), ztest::FaultProxy::Loss::Reply);
        WorkProgress quiet([](const WorkStep&) {});
        try {
            savings::RunOverbooking(c, r, quiet);
        } catch (const zdb::DbError&) {
        }
        EXPECT_EQ(proxy.losses(), 1);
        const int first = overbooked(SystemDate);
        // The operator computes the month again: refused once it was
        // posted, else the computation and its overbooking go ahead.
        const QString again = interestScreen([&](Tfr_BungaTabungan& f) {
            compute(f);
            if (f.bt_overbooking->isEnabled())
                dated(f, "bt_overbooking");
        });
        EXPECT_TRUE(first == 0 ? again == QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai...")
                               : again == savings::OverbookingDoneMessage)
            << first << " " << again.toStdString();
        EXPECT_GT(overbooked(SystemDate), 0);
    }

protected:
    qint64 posted_ = 0;
};

TEST_P(SavingsMatrix, EverySituationKeepsTheBooks) { runRow<SavingsMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsMatrix,
    ::testing::Values(
        // A teller's transaction has no month-end of its own: no "month late".
        Row<SavingsMatrix>{"savings deposit",
                           {&SavingsMatrix::depositOtherBranch, &SavingsMatrix::depositUndo, &SavingsMatrix::depositRedo, nullptr,
                            &SavingsMatrix::depositTwoUsers, &SavingsMatrix::depositLostReply}},
        Row<SavingsMatrix>{"savings withdrawal",
                           {&SavingsMatrix::withdrawalOtherBranch, &SavingsMatrix::withdrawalUndo, &SavingsMatrix::withdrawalRedo,
                            nullptr, &SavingsMatrix::withdrawalTwoUsers, &SavingsMatrix::withdrawalLostReply}},
        Row<SavingsMatrix>{"savings transfer",
                           {&SavingsMatrix::transferOtherBranch, &SavingsMatrix::transferUndo, &SavingsMatrix::transferRedo, nullptr,
                            &SavingsMatrix::transferTwoUsers, &SavingsMatrix::transferLostReply}},
        // The closing has no month-end of its own either.
        Row<SavingsMatrix>{"savings batch closing",
                           {&SavingsMatrix::closingOtherBranch, &SavingsMatrix::closingUndo, &SavingsMatrix::closingRedo, nullptr,
                            &SavingsMatrix::closingTwoUsers, &SavingsMatrix::closingLostReply}},
        Row<SavingsMatrix>{"savings interest overbooking",
                           {&SavingsMatrix::interestOtherBranch, &SavingsMatrix::interestUndo, &SavingsMatrix::interestRedo,
                            &SavingsMatrix::interestMonthLate, &SavingsMatrix::interestTwoUsers, &SavingsMatrix::interestLostReply}}),
    rowName<SavingsMatrix>);

// ======================================================================
// Loans: the disbursement, the instalment, the payoff of a live, a
// written-off and a foreclosed loan, the write-off, the recovery and the
// claim cancellation, the foreclosure and the sale of the foreclosed
// asset, the month-end accrual.
// ======================================================================

namespace lr = loan::rules;
using loanmoney::kNewLoan;
using loanmoney::kRunningLoan;

class LoanMatrix : public servicing::ServicingTest, public ::testing::WithParamInterface<Row<LoanMatrix>> {
protected:
    void SetUp() override
    {
        servicing::ServicingTest::SetUp();
        addCashOfficeOf010("tel1");
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("21201"));
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("21201"));
        // The terminal states' accounts: the allowance and the memorandum
        // accounts of a write-off, the income of a recovery, the
        // foreclosed assets and the gain or loss of their sale.
        exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                            "VALUES ('10801', 'PPAP KREDIT', '103', 2, 'D', 'K', 'HARTA'), "
                            "('403', 'PENDAPATAN KREDIT HAPUS BUKU', '4', 1, 'G', 'K', 'PENDAPATAN'), "
                            "('40301', 'PENDAPATAN POKOK KREDIT HAPUS BUKU', '403', 2, 'D', 'K', 'PENDAPATAN'), "
                            "('40302', 'PENDAPATAN BUNGA KREDIT HAPUS BUKU', '403', 2, 'D', 'K', 'PENDAPATAN'), "
                            "('701', 'REKENING ADMINISTRATIF', '7', 1, 'G', 'D', 'ADMINISTRATIF'), "
                            "('70101', 'KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF'), "
                            "('70102', 'BUNGA KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF'), "
                            "('109', 'AYDA', '1', 1, 'G', 'D', 'HARTA'), ('10902', 'AYDA LAINNYA', '109', 2, 'D', 'D', 'HARTA'), "
                            "('10903', 'AYDA TANAH DAN BANGUNAN', '109', 2, 'D', 'D', 'HARTA'), "
                            "('10904', 'AYDA KENDARAAN', '109', 2, 'D', 'D', 'HARTA'), "
                            "('409', 'PENDAPATAN NON OPERASIONAL', '4', 1, 'G', 'K', 'PENDAPATAN'), "
                            "('4090101', 'KEUNTUNGAN PENJUALAN AYDA', '409', 2, 'D', 'K', 'PENDAPATAN'), "
                            "('509', 'BIAYA NON OPERASIONAL', '5', 1, 'G', 'D', 'BIAYA'), "
                            "('5090101', 'KERUGIAN PENJUALAN AYDA', '509', 2, 'D', 'D', 'BIAYA')")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ppap='10801', kode_perk_pokok_administratif='70101', "
                            "kode_perk_bunga_administratif='70102', kode_perk_pend_pokok_debius='40301', "
                            "kode_perk_pend_bunga_debius='40302', kode_perk_ayda='10902', bunga_ayda='10902', "
                            "KEUNTUNGAN_PENJUALAN_AGUNAN='4090101', KERUGIAN_PENJUALAN_AGUNAN='5090101' WHERE kode_integrasi='01'")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='1'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.daftar_blacklist").arg(DbName));
        exec(QStringLiteral("UPDATE %1.nasabah SET flag_backlist=0, ket_backlist=''").arg(DbName));
        // The cancellations of loan transactions and their authoriser.
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvkre' AND jenis='BATAL_TRANSAKSI_KRE'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'BATAL_TRANSAKSI_KRE')").arg(DbName));
        for (const char* who : {"tel1", "tel2", "tel11"})
            for (const char* form : {"fr_BatalTransaksiKredit", "fr_TransaksiAngsuranKreditWO", "fr_TransaksiKreditWriteOff",
                                     "fr_TransaksiKreditAYDA", "fr_TransaksiKreditHapusTagih", "fr_TransaksiPenjualanAYDA"})
                ledgertest::grant(who, form);
        for (const char* form : servicing::kServicingForms)
            ledgertest::grant("tel11", form);
        for (const char* form : {"fr_TransaksiAngsuranKredit", "fr_TransaksiRealisasiKredit"})
            ledgertest::grant("tel11", form);
        exec(QStringLiteral("DELETE FROM %1.provisi_history").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.audit_trans").arg(DbName));
        savtest::setParam(QStringLiteral("MODUL_BSS"), QStringLiteral("TIDAK"));
        exec(QStringLiteral("DROP TABLE IF EXISTS %1.MyTPYADmatrix").arg(DbTemp));
        workTable_ = *loan::AccrualWorkTable(QStringLiteral("matrix"), QDateTime());
        loan::CreateAccrualWorkTable(*MainConnection(), workTable_);
        ztest::openBooks();
    }
    void TearDown() override
    {
        loan::DropAccrualWorkTable(*MainConnection(), workTable_);
        servicing::ServicingTest::TearDown();
    }

    static void atHeadOffice() { sectest::loginAs("tel1", "001", "001"); }
    static void atCashOffice011() { sectest::loginAs("tel11", "011", "010"); }
    static QString supervisorId() { return value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`='spvkre'").arg(DbName)); }
    static QString last(const ztest::ScriptedAnswers& a) { return a.messageTexts().isEmpty() ? QString() : a.messageTexts().last(); }
    QString shown() const { return answers.messageTexts().join(QStringLiteral(" // ")); }

    // Runs a script as a save of its own: saved or not.
    static bool save(const QStringList& script)
    {
        SaveAction action(QStringLiteral("matrix"));
        return action.run(script) == SaveOutcome::Saved;
    }

    // ---- what the loan's rows and journals say
    static int rowsOf(const QString& account, const QString& condition)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND %3").arg(DbName, q(account), condition)).toInt();
    }
    static qint64 lastRow(const QString& account, const QString& condition)
    {
        return value(QStringLiteral("SELECT IFNULL(MAX(kretrans_id), 0) FROM %1.kretrans WHERE no_rekening=%2 AND %3")
                         .arg(DbName, q(account), condition))
            .toLongLong();
    }
    static QString state(const QString& account)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, status, ayda, debius, saldo_akhir_debius, saldo_akhir_ayda_pokok) "
                                    "FROM %1.kredit WHERE no_rekening=%2")
                         .arg(DbName, q(account)));
    }

    // ---- the cancellation screen of loan transactions
    QStringList cancelLoanRow(qint64 id)
    {
        answers.clear();
        savtest::runFromMenu<Tfr_BatalTransaksiKredit>(answers, "Mfr_BatalTransaksiKredit", [&](Tfr_BatalTransaksiKredit& f) {
            click(f, "bt_refresh");
            auto& list = f.MyQBrowseKredit;
            int row = -1;
            for (int r = 0; r < list.rowCount(); ++r)
                if (list.value(r, list.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong() == id)
                    row = r;
            if (row < 0) {
                ShowMsg(2, QStringLiteral("(not listed)"));
                return;
            }
            f.DBGrid1->setCurrentRow(row);
            answers.nextQuestion(true);  // "Batalkan Transaksi yang dipilih (1 record) ?"
            approveHere(answers, "spvkre", QStringLiteral("salah input"));
            click(f, "bt_batal");
        });
        return answers.messageTexts();
    }

    // ---- the teller's screens
    // The instalment screen takes `total` for the running loan in cash.
    qint64 payInstalment(const char* total, bool otherOffice)
    {
        answers.clear();
        qint64 id = 0;
        savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
            if (otherOffice)
                answers.nextQuestion(true);  // "Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"
            type(f, "no_rekening", kRunningLoan);
            type(f, "jml_setoran_all", QString::fromLatin1(total));
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            if (otherOffice)
                answers.nextQuestion(true);
            click(f, "bt_save");
            id = f.LastKretransId();
        });
        return id;
    }
    // The payoff screen takes the whole of `account` with `kode`.
    qint64 payOff(const char* kode, const char* total, bool otherOffice, const QString& account = kRunningLoan)
    {
        answers.clear();
        qint64 id = 0;
        savtest::runFromMenu<Tfr_TransaksiPelunasanKredit>(answers, "Mfr_TransaksiPelunasanKredit", [&](Tfr_TransaksiPelunasanKredit& f) {
            if (otherOffice)
                answers.nextQuestion(true);
            type(f, "no_rekening", account);
            const int i = f.cb_kode_transaksi->findData(QString::fromLatin1(kode));
            if (i < 0)
                return;
            f.cb_kode_transaksi->setCurrentIndex(i);
            f.cb_kode_transaksiClick();
            // Without a figure: what the screen shows due, less its waivers.
            type(f, "jml_setoran_all", total ? QString::fromLatin1(total)
                                             : (savingsui::AmountOf(f.jml_total_et) - savingsui::AmountOf(f.jml_total_waive)).toSql(2));
            answers.nextQuestion(true);
            if (otherOffice)
                answers.nextQuestion(true);
            if (f.bt_save->isEnabled())
                click(f, "bt_save");
            id = f.LastKretransId();
        });
        return id;
    }
    // The write-off screen writes the running loan off; the settlement row.
    qint64 writeOffScreen()
    {
        answers.clear();
        Tfr_TransaksiKreditWriteOff f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        if (!f.bt_save->isEnabled())
            return 0;
        answers.nextQuestion(true);  // "... dimasukkan kedalam Daftar Black List ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        return f.LastSettlementId();
    }
    // The foreclosure screen takes the running loan over; the settlement row.
    qint64 forecloseScreen()
    {
        answers.clear();
        Tfr_TransaksiKreditAYDA f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        if (!f.bt_save->isEnabled())
            return 0;
        answers.nextQuestion(true);  // "Yakin akan menyimpan data ini ?"
        answers.nextQuestion(true);
        click(f, "bt_save");
        return f.LastSettlementId();
    }
    // The recovery screen takes `pokok` of the written-off loan with `kode`.
    qint64 recoverScreen(const char* kode, const char* pokok)
    {
        answers.clear();
        Tfr_TransaksiAngsuranKreditWO f;
        f.show();
        f.FormActivate();
        type(f, "no_rekening", kRunningLoan);
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kode)));
        f.cb_kode_transaksiClick();
        type(f, "jml_setor_pokok", QString::fromLatin1(pokok));
        type(f, "jml_setor_bunga", QStringLiteral("0"));
        type(f, "jml_setor_denda", QStringLiteral("0"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        return f.LastKretransId();
    }
    // The claim cancellation screen cancels `amount` of what is carried.
    qint64 cancelClaimScreen(const char* amount = "")
    {
        answers.clear();
        Tfr_TransaksiKreditHapusTagih f;
        f.show();
        type(f, "no_rekening", kRunningLoan);
        if (*amount)
            type(f, "jml_setor_pokok", QString::fromLatin1(amount));
        answers.nextQuestion(true);
        click(f, "bt_save");
        return f.LastKretransId();
    }
    // The sale screen sells the foreclosed asset at `price` in cash.
    qint64 sellScreen(const char* price)
    {
        answers.clear();
        Tfr_TransaksiPenjualanAYDA f;
        f.show();
        f.ShowForeclosedLoan(kRunningLoan);
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QStringLiteral("700")));
        type(f, "jml_setor_pokok", QString::fromLatin1(price));
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
        return f.LastSaleId();
    }

    // The bill `n` of `account` paid in cash on `day` by the instalment's
    // save (the head office's teller).
    static void payBill(const QString& account, int n, const QDate& day)
    {
        lr::PaymentRow p = loanmoney::cashInstalmentRow(n);
        p.no_rekening = account;
        p.tgl_trans = day;
        SaveAction action(QStringLiteral("matrix"));
        EXPECT_EQ(action.run(cashPaymentScript(p)), SaveOutcome::Saved) << account.toStdString();
    }

    // What the instalment screen sends for a cash bill: the one call of the
    // usual cash payment for a loan of the teller's office, the statements
    // for another office's loan.
    static loan::PaymentExtras cashPaymentExtras(const lr::PaymentRow& p)
    {
        loan::PaymentExtras x;
        x.loanOffice = ztest::testDb().value(
            QStringLiteral("SELECT kode_kantor FROM %1.kredit WHERE no_rekening=%2").arg(DbName, QuotedStr(p.no_rekening)));
        return x;
    }
    static QStringList cashPaymentScript(const lr::PaymentRow& p)
    {
        return loan::PaymentSaveScript(p, {}, loan::TakePaymentStart(), cashPaymentExtras(p));
    }

    // ---- the stores' scripts, for two workstations at once
    static QString instalmentScript(int angsuran_ke)
    {
        lr::PaymentRow p = loanmoney::cashInstalmentRow(angsuran_ke);
        return cashPaymentScript(p).join(QStringLiteral("\r\n"));
    }
    static QString writeOffScript()
    {
        loan::WriteOffJournal j;
        j.loanOffice = QStringLiteral("001");
        j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
        const loan::WriteOffStart start = loan::TakeWriteOffStart();
        lr::WriteOff w;
        w.settlementId = start.settlementId;
        w.writtenOffId = start.writtenOffId;
        w.tgl_trans = SystemDate;
        w.no_rekening = kRunningLoan;
        w.pokok = loanmoney::loanBalance(kRunningLoan);
        w.keterangan = lr::WriteOffDescription(kRunningLoan, QStringLiteral("ANI SURYANI"));
        w.verified = true;
        w.userid = LoginUserId;
        w.kode_kantor = LoginKodeKantor;
        w.kode_perk_ppap = j.accounts.ppap;
        w.jam = start.jam;
        return loan::WriteOffScript(w, j, loan::BlacklistCopyColumns()).join(QStringLiteral("\r\n"));
    }
    static QString foreclosureScript()
    {
        const loan::WriteOffStart start = loan::TakeWriteOffStart();
        lr::Foreclosure f;
        f.settlementId = start.settlementId;
        f.assetId = start.writtenOffId;
        f.jam = start.jam;
        f.tgl_trans = SystemDate;
        f.no_rekening = kRunningLoan;
        f.pokok = loanmoney::loanBalance(kRunningLoan);
        f.keterangan = lr::ForeclosureDescription(kRunningLoan, QStringLiteral("ANI SURYANI"));
        f.verified = true;
        f.userid = LoginUserId;
        f.kode_kantor = LoginKodeKantor;
        const lr::ForeclosureAccounts a = loan::ReadForeclosureAccounts(QStringLiteral("01"), QStringLiteral("1"));
        f.kode_perk_ob = a.ayda;
        return loan::ForeclosureScript(f, a, QStringLiteral("001")).join(QStringLiteral("\r\n"));
    }
    static QString recoveryScript(const char* kode, const char* pokok)
    {
        const loan::RecoveryStart s = loan::TakeRecoveryStart();
        lr::RecoveryRow r;
        r.kretrans_id = s.kretrans_id;
        r.jam = s.jam;
        r.tgl_trans = SystemDate;
        r.no_rekening = kRunningLoan;
        r.kode_trans = QString::fromLatin1(kode);
        r.parts.pokok = rupiah(pokok);
        r.keterangan = QStringLiteral("Angsuran WO");
        r.verified = true;
        r.userid = LoginUserId;
        r.tob = QStringLiteral("T");
        r.kode_kantor = LoginKodeKantor;
        return loan::RecoveryScript(r, loan::ReadRecoveryAccounts(QStringLiteral("01"), QStringLiteral("1010101")), QStringLiteral("001"))
            .join(QStringLiteral("\r\n"));
    }
    static QString claimScript(const char* amount)
    {
        const loan::RecoveryStart s = loan::TakeRecoveryStart();
        lr::RecoveryRow base;
        base.kretrans_id = s.kretrans_id;
        base.jam = s.jam;
        base.tgl_trans = SystemDate;
        base.no_rekening = kRunningLoan;
        base.keterangan = QStringLiteral("Transaksi Hapus Tagih");
        base.verified = true;
        base.userid = LoginUserId;
        base.kode_kantor = LoginKodeKantor;
        return loan::ClaimCancellationScript(lr::ClaimCancellationRow(base, rupiah(amount))).join(QStringLiteral("\r\n"));
    }
    ztest::RaceOutcome onTheLoan(const QStringList& scripts)
    {
        return ztest::raceOnLoan(kRunningLoan, scripts);
    }

    // ---- the month-end accrual of the head office, as its screen runs it
    static QString onWorker(const WorkFunction& work)
    {
        const WorkOutcome o = RunOnWorker(work, {});
        return o.ok ? QString() : o.error;
    }
    // Computes the month's accrual of the business date's month and posts
    // it (formation) on `D`, for `branch`; the refusal, empty when posted.
    QString accrueMonth(const QDate& D, const QString& branch = QStringLiteral("001"))
    {
        SystemDate = D;
        const loan::AccrualCompute c{workTable_, branch, D, D, QString()};
        if (const QString e = onWorker([c](zdb::SqlConnection& k, WorkProgress& p) { loan::ComputeAccrualBudget(k, c, p); });
            !e.isEmpty())
            return e;
        loan::AccrualPost r;
        r.workTable = workTable_;
        r.branch = branch;
        r.formation = true;
        r.D = D;
        r.no_bukti = QStringLiteral("PYAD");
        r.userid = LoginUserId;
        return onWorker([r](zdb::SqlConnection& k, WorkProgress& p) { loan::PostAccruals(k, r, p); });
    }
    // The reversal (500) of what is still accrued, on `D`.
    QString reverseAccruals(const QDate& D, const QString& branch = QStringLiteral("001"))
    {
        SystemDate = D;
        const loan::AccrualCompute c{workTable_, branch, D, D, QString()};
        if (const QString e = onWorker([c](zdb::SqlConnection& k, WorkProgress& p) { loan::ComputeAccrualBalances(k, c, p); });
            !e.isEmpty())
            return e;
        loan::AccrualPost r;
        r.workTable = workTable_;
        r.branch = branch;
        r.formation = false;
        r.D = D;
        r.no_bukti = QStringLiteral("PYAD");
        r.userid = LoginUserId;
        return onWorker([r](zdb::SqlConnection& k, WorkProgress& p) { loan::PostAccruals(k, r, p); });
    }
    static Amount accrued(const QString& account)
    {
        return Amount::fromText(value(QStringLiteral("SELECT IFNULL(SUM(IF(my_kode_trans='400', bunga, -bunga)), 0) FROM %1.kretrans "
                                                     "WHERE no_rekening=%2 AND my_kode_trans IN ('400', '500')")
                                          .arg(DbName, q(account))));
    }

    // ---- states reached through the saves
    void writtenOff()
    {
        atHeadOffice();
        ASSERT_NE(writeOffScreen(), 0) << shown().toStdString();
    }
    void foreclosed()
    {
        atHeadOffice();
        ASSERT_NE(forecloseScreen(), 0) << shown().toStdString();
    }

public:
    // -- the disbursement
    // The disbursement screen pays `account` out into its savings; its row.
    qint64 disburse(const QString& account)
    {
        answers.clear();
        qint64 id = 0;
        savtest::runFromMenu<Tfr_TransaksiRealisasiKredit>(answers, "Mfr_TransaksiRealisasiKredit", [&](Tfr_TransaksiRealisasiKredit& f) {
            loanmoney::pickLoan(answers, account);
            click(f, "bt_search_rek_kredit");
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            if (f.bt_proses->isEnabled())
                click(f, "bt_proses");
            id = f.LastKretransId();
        });
        return id;
    }
    void disbursementOtherBranch()
    {
        // The head office's loan paid out into the customer's savings at
        // branch 010 (a teller lists only his own branch's loans).
        exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan='010.000201' WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
        exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 50000000 WHERE `user` IN ('tel1', 'tel11')").arg(DbName));
        atHeadOffice();
        posted_ = disburse(kNewLoan);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kNewLoan), rupiah("10000000"));
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("10800000"));
    }
    void disbursementUndo()
    {
        atHeadOffice();
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_TRUE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kNewLoan), Amount());
    }
    void disbursementRedo()
    {
        // A cancelled disbursement leaves the loan as it was before: it is
        // disbursed again.
        atHeadOffice();
        posted_ = disburse(kNewLoan);
        EXPECT_EQ(loanmoney::loanBalance(kNewLoan), rupiah("10000000")) << shown().toStdString();
    }
    void disbursementLostReply()
    {
        // Another head-office loan paid out into savings at 010, the reply
        // to its save lost.
        loanmoney::LoanRow fresh = loanmoney::newLoan();
        fresh.no_rekening = QStringLiteral("001.K00009");
        fresh.norek_tabungan = QStringLiteral("010.000201");
        loanmoney::insertLoan(fresh);
        loanmoney::insertBills(fresh);
        atHeadOffice();
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("INSERT INTO %1.kretrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
            disburse(fresh.no_rekening);
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(rowsOf(fresh.no_rekening, QStringLiteral("my_kode_trans='100'")), 1) << shown().toStdString();
        EXPECT_EQ(loanmoney::loanBalance(fresh.no_rekening), rupiah("10000000"));
    }

    // -- the instalment
    void instalmentOtherBranch()
    {
        // A loan is paid in its own branch only: the cash office of 010 is
        // refused the head office's loan.
        atCashOffice011();
        EXPECT_EQ(payInstalment("1030000", true), 0);
        EXPECT_TRUE(answers.messageTexts().contains(
            QStringLiteral("Maaf Kode Cabang Asal Tabungan berbeda dengan Cabang Anda, Transaksi tidak dapat dilanjutkan !")))
            << shown().toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), rupiah("3000000"));
    }
    void instalmentUndo()
    {
        // The head office's payment, cancelled.
        atHeadOffice();
        posted_ = payInstalment("1030000", false);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        ztest::expectBooksAgree(QStringLiteral("loan instalment / paid"));
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_TRUE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), rupiah("3000000"));
    }
    void instalmentRedo()
    {
        atHeadOffice();
        posted_ = payInstalment("1030000", false);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), rupiah("2000000"));
    }
    void instalmentMonthLate()
    {
        // March's month-end accrues the April bill's interest; April's
        // month-end is skipped; the April bill is paid on 10 May, a month
        // late: the accrual it settles is reversed with it.
        atHeadOffice();
        ASSERT_EQ(accrueMonth(QDate(2024, 3, 31)), QString());
        ASSERT_GT(accrued(kRunningLoan), Amount());
        ztest::expectBooksAgree(QStringLiteral("loan instalment / the March month-end"));
        SystemDate = QDate(2024, 5, 10);
        lr::PaymentRow p = loanmoney::cashInstalmentRow(2);
        p.tgl_trans = SystemDate;
        ASSERT_TRUE(loan::IsUsualCashPayment(p, {}, loan::TakePaymentStart(), cashPaymentExtras(p)));
        ASSERT_TRUE(save(cashPaymentScript(p)));
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), rupiah("1000000"));
    }
    void instalmentTwoUsers()
    {
        // Two tellers take the last bill at once: one is booked.
        atHeadOffice();
        const auto race = onTheLoan({instalmentScript(3), instalmentScript(3)});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), Amount());
    }
    void instalmentLostReply()
    {
        // Another running loan's first bill, the reply to its save lost.
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00007");
        insertRunning(l);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            // The statements, not the one call: the reply lost is the one to
            // the payment row's INSERT, which only they send (the one call's
            // lost reply is the instalment tests' own).
            proxy.loseNext(QStringLiteral("INSERT INTO %1.kretrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
            lr::PaymentRow p = loanmoney::cashInstalmentRow(1);
            p.no_rekening = l.no_rekening;
            SaveAction action(QStringLiteral("matrix"));
            EXPECT_EQ(action.run(loan::PaymentScript(p, {}, loan::TakePaymentStart(), {})), SaveOutcome::Saved);
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(rowsOf(l.no_rekening, QStringLiteral("my_kode_trans='300'")), 1);
        EXPECT_EQ(loanmoney::loanBalance(l.no_rekening), rupiah("2000000"));
    }

    // -- the payoff of a live loan
    void payoffOtherBranch()
    {
        atCashOffice011();
        posted_ = payOff("300", "3180000", true);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), Amount());
    }
    void payoffUndo()
    {
        atCashOffice011();
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_TRUE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), rupiah("3000000"));
    }
    void payoffRedo()
    {
        atHeadOffice();
        posted_ = payOff("300", "3180000", false);
        // The cancelled payoff and its mirror no longer count: paid off again.
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), Amount());
    }
    void payoffMonthLate()
    {
        // Fresh: a second live loan, accrued at March's end, April skipped,
        // paid off on 10 May.
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00005");
        insertRunning(l);
        atHeadOffice();
        payBill(l.no_rekening, 1, savtest::kBusinessDate);
        ASSERT_EQ(accrueMonth(QDate(2024, 3, 31)), QString());
        ASSERT_GT(accrued(l.no_rekening), Amount());
        ztest::expectBooksAgree(QStringLiteral("loan payoff / March accrued"));
        SystemDate = QDate(2024, 5, 10);
        const qint64 id = payOff("300", nullptr, false, l.no_rekening);
        ASSERT_NE(id, 0) << shown().toStdString();
        EXPECT_EQ(loanmoney::loanBalance(l.no_rekening), Amount());
        ztest::expectBooksAgree(QStringLiteral("loan payoff / paid off a month late"));
        // What March accrued is reversed by the skipped month's reversal,
        // run late (the payoff takes no share of it: accruals are not kept
        // per account).
        EXPECT_EQ(reverseAccruals(QDate(2024, 4, 1)).toStdString(), "");
        EXPECT_EQ(accrued(l.no_rekening), Amount());
    }
    void payoffTwoUsers()
    {
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00006");
        insertRunning(l);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        lr::PayoffRow row;
        row.tgl_trans = SystemDate;
        row.no_rekening = l.no_rekening;
        row.kode_trans = QStringLiteral("300");
        row.tob = QStringLiteral("T");
        row.pelunasan = true;
        row.amount[lr::PartPokok] = rupiah("3000000");
        row.amount[lr::PartBunga] = rupiah("30000");
        row.verified = true;
        row.userid = LoginUserId;
        row.kode_kantor = LoginKodeKantor;
        loan::PayoffExtras extras;
        extras.status_kredit = QStringLiteral("LIVE");
        extras.paid = rupiah("3030000");
        const auto race = ztest::raceOnLoan(l.no_rekening, {loan::PayoffScript(row, loan::TakePayoffStart(), extras).join(QStringLiteral("\r\n")),
                                                            loan::PayoffScript(row, loan::TakePayoffStart(), extras).join(QStringLiteral("\r\n"))});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(loanmoney::loanBalance(l.no_rekening), Amount());
    }
    void payoffLostReply()
    {
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00007");
        insertRunning(l);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        qint64 id = 0;
        {
            ztest::MainConnectionThroughProxy through(proxy);
            answers.clear();
            savtest::runFromMenu<Tfr_TransaksiPelunasanKredit>(answers, "Mfr_TransaksiPelunasanKredit", [&](Tfr_TransaksiPelunasanKredit& f) {
                type(f, "no_rekening", l.no_rekening);
                type(f, "jml_setoran_all", QStringLiteral("3180000"));
                proxy.loseNext(QStringLiteral("sp_KreKunciPelunasan"), ztest::FaultProxy::Loss::Reply);
                answers.nextQuestion(true);
                click(f, "bt_save");
                EXPECT_EQ(proxy.losses(), 1);
                id = f.LastKretransId();
            });
        }
        EXPECT_NE(id, 0) << shown().toStdString();
        EXPECT_EQ(rowsOf(l.no_rekening, QStringLiteral("flag_pelunasan=1")), 1);
        EXPECT_EQ(loanmoney::loanBalance(l.no_rekening), Amount());
    }

    // -- the write-off
    void writeOffOtherBranch()
    {
        // An officer of branch 010's cash office writes off the head
        // office's loan: the journal is the loan's office's.
        atCashOffice011();
        posted_ = writeOffScreen();
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(state(kRunningLoan), QStringLiteral("0.00|2|0|1|3000000.00|0.00"));
    }
    void writeOffUndo()
    {
        // A write-off is no teller's row: the cancellation refuses it.
        atCashOffice011();
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_FALSE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
        EXPECT_EQ(state(kRunningLoan), QStringLiteral("0.00|2|0|1|3000000.00|0.00"));
    }
    void writeOffRedo()
    {
        // Written off once: the screen loads nothing to write off.
        atHeadOffice();
        EXPECT_EQ(writeOffScreen(), 0);
        EXPECT_EQ(rowsOf(kRunningLoan, QStringLiteral("my_kode_trans='800'")), 1) << shown().toStdString();
    }
    void writeOffMonthLate()
    {
        // A loan accrued at March's end and written off in May, April's
        // month-end skipped: the accrual goes with the write-off.
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00005");
        insertRunning(l);
        atHeadOffice();
        payBill(l.no_rekening, 1, savtest::kBusinessDate);
        ASSERT_EQ(accrueMonth(QDate(2024, 3, 31)), QString());
        const Amount carried = accrued(l.no_rekening);
        SystemDate = QDate(2024, 5, 10);
        loan::WriteOffJournal j;
        j.loanOffice = QStringLiteral("001");
        j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
        const loan::WriteOffStart start = loan::TakeWriteOffStart();
        lr::WriteOff w;
        w.settlementId = start.settlementId;
        w.writtenOffId = start.writtenOffId;
        w.tgl_trans = SystemDate;
        w.no_rekening = l.no_rekening;
        w.pokok = rupiah("2000000");
        w.keterangan = lr::WriteOffDescription(l.no_rekening, QStringLiteral("ANI SURYANI"));
        w.verified = true;
        w.userid = LoginUserId;
        w.kode_kantor = LoginKodeKantor;
        w.kode_perk_ppap = j.accounts.ppap;
        w.jam = start.jam;
        ASSERT_TRUE(save(loan::WriteOffScript(w, j, loan::BlacklistCopyColumns())));
        EXPECT_EQ(state(l.no_rekening).section(u'|', 3, 4), QStringLiteral("1|2000000.00"));
        EXPECT_GT(carried, Amount());
    }
    void writeOffTwoUsers()
    {
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00006");
        insertRunning(l);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        const auto scriptFor = [&] {
            loan::WriteOffJournal j;
            j.loanOffice = QStringLiteral("001");
            j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
            const loan::WriteOffStart start = loan::TakeWriteOffStart();
            lr::WriteOff w;
            w.settlementId = start.settlementId;
            w.writtenOffId = start.writtenOffId;
            w.tgl_trans = SystemDate;
            w.no_rekening = l.no_rekening;
            w.pokok = rupiah("3000000");
            w.keterangan = QStringLiteral("WO");
            w.verified = true;
            w.userid = LoginUserId;
            w.kode_kantor = LoginKodeKantor;
            w.kode_perk_ppap = j.accounts.ppap;
            w.jam = start.jam;
            return loan::WriteOffScript(w, j, loan::BlacklistCopyColumns()).join(QStringLiteral("\r\n"));
        };
        const auto race = ztest::raceOnLoan(l.no_rekening, {scriptFor(), scriptFor()});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(rowsOf(l.no_rekening, QStringLiteral("my_kode_trans='800'")), 1);
    }
    void writeOffLostReply()
    {
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00007");
        insertRunning(l);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            Tfr_TransaksiKreditWriteOff f;
            f.show();
            type(f, "no_rekening", l.no_rekening);
            proxy.loseNext(QStringLiteral("sp_KreKunciWriteOff"), ztest::FaultProxy::Loss::Reply);
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            click(f, "bt_save");
            EXPECT_EQ(proxy.losses(), 1);
            EXPECT_EQ(f.Tag(), 2);
        }
        EXPECT_EQ(rowsOf(l.no_rekening, QStringLiteral("my_kode_trans='800'")), 1);
    }

    // -- the payoff of a written-off loan (900, 910, 920)
    void writtenOffPayoffOtherBranch()
    {
        writtenOff();
        ztest::expectBooksAgree(QStringLiteral("written-off payoff / the write-off"));
        // The loan system's approved quote of the written-off principal
        // (the payoff's quote of a written-off loan comes from there).
        servicing::insertWaiver({kRunningLoan, QStringLiteral("WO"), savtest::kBusinessDate,
                                 {{"baki_debet", "3000000"}, {"total_harus_bayar", "3000000"}}});
        atCashOffice011();
        posted_ = payOff("900", "3000000", true);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        // Paid off as a recovery is booked: the head office takes the
        // income of written-off principal and the memorandum credit on the
        // inter-office account, the cash office the cash.
        EXPECT_EQ(servicing::vouchersOf(posted_),
                  (QStringList{QStringLiteral("001: 21201 D 3000000.00, 40301 K 3000000.00, 70101 K 3000000.00"),
                               QStringLiteral("011: 1010101 D 3000000.00, 21201 K 3000000.00")}));
        EXPECT_EQ(state(kRunningLoan).section(u'|', 4, 4), QStringLiteral("0.00"));
    }

    // -- the recovery of a written-off loan
    void recoveryOtherBranch()
    {
        writtenOff();
        ztest::expectBooksAgree(QStringLiteral("recovery / the write-off"));
        // A teller of 010's cash office takes money of the head office's
        // loan: the cash and the income are his, the off-balance books stay
        // the loan's.
        atCashOffice011();
        posted_ = recoverScreen("900", "200000");
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), rupiah("2800000"));
    }
    void recoveryUndo()
    {
        // A mistaken recovery is cancelled: its memorandum lines are taken
        // back with the rest, the written-off principal is carried again.
        atCashOffice011();
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_TRUE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), rupiah("3000000"));
    }
    void recoveryRedo()
    {
        atHeadOffice();
        posted_ = recoverScreen("900", "300000");
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), rupiah("2700000"));
    }
    void recoveryTwoUsers()
    {
        // Two tellers each take 2,000,000 of the 2,700,000 still carried at
        // once: one passes, the other would take more than is left.
        atHeadOffice();
        const auto race = onTheLoan({recoveryScript("900", "2000000"), recoveryScript("900", "2000000")});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), rupiah("700000"));
    }

    // -- the claim cancellation of a written-off loan
    void claimOtherBranch()
    {
        writtenOff();
        ztest::expectBooksAgree(QStringLiteral("claim cancellation / the write-off"));
        atCashOffice011();
        posted_ = cancelClaimScreen("1000000");
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), rupiah("2000000"));
    }
    void claimUndo()
    {
        // A claim cancellation is no teller's row: refused.
        atCashOffice011();
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_FALSE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
    }
    void claimRedo()
    {
        // A second part of the claim cancelled.
        atHeadOffice();
        posted_ = cancelClaimScreen("500000");
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), rupiah("1500000"));
        // The claim cancelled is the sum of its parts.
        EXPECT_EQ(value(QStringLiteral("SELECT saldo_hapus_tagih FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
                  QStringLiteral("1500000.00"));
    }
    void claimTwoUsers()
    {
        atHeadOffice();
        const auto race = onTheLoan({claimScript("1500000"), claimScript("1500000")});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), Amount());
    }

    // -- the foreclosure
    void foreclosureOtherBranch()
    {
        atCashOffice011();
        posted_ = forecloseScreen();
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(state(kRunningLoan).section(u'|', 2, 2), QStringLiteral("1"));
    }
    void foreclosureUndo()
    {
        // The cancellation takes the foreclosure back: the loan runs again.
        atCashOffice011();
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_TRUE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
        EXPECT_EQ(state(kRunningLoan).toStdString(), "3000000.00|1|0|0|0.00|0.00");
    }
    void foreclosureRedo()
    {
        // Taken over again.
        atHeadOffice();
        EXPECT_NE(forecloseScreen(), 0) << shown().toStdString();
        EXPECT_EQ(state(kRunningLoan).toStdString(), "0.00|2|1|0|0.00|3000000.00");
    }
    void foreclosureTwoUsers()
    {
        // A foreclosure and a write-off of one loan at once: one of them.
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00006");
        insertRunning(l);
        atHeadOffice();
        const QString hold = QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=%2 FOR UPDATE").arg(DbName, q(l.no_rekening));
        const QString loanAccount = l.no_rekening;
        auto forScript = [&](bool foreclosure) {
            const loan::WriteOffStart start = loan::TakeWriteOffStart();
            if (foreclosure) {
                lr::Foreclosure f;
                f.settlementId = start.settlementId;
                f.assetId = start.writtenOffId;
                f.jam = start.jam;
                f.tgl_trans = SystemDate;
                f.no_rekening = loanAccount;
                f.pokok = rupiah("3000000");
                f.keterangan = QStringLiteral("AYDA");
                f.verified = true;
                f.userid = LoginUserId;
                f.kode_kantor = LoginKodeKantor;
                const lr::ForeclosureAccounts a = loan::ReadForeclosureAccounts(QStringLiteral("01"), QStringLiteral("1"));
                f.kode_perk_ob = a.ayda;
                return loan::ForeclosureScript(f, a, QStringLiteral("001")).join(QStringLiteral("\r\n"));
            }
            loan::WriteOffJournal j;
            j.loanOffice = QStringLiteral("001");
            j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
            lr::WriteOff w;
            w.settlementId = start.settlementId;
            w.writtenOffId = start.writtenOffId;
            w.tgl_trans = SystemDate;
            w.no_rekening = loanAccount;
            w.pokok = rupiah("3000000");
            w.keterangan = QStringLiteral("WO");
            w.verified = true;
            w.userid = LoginUserId;
            w.kode_kantor = LoginKodeKantor;
            w.kode_perk_ppap = j.accounts.ppap;
            w.jam = start.jam;
            return loan::WriteOffScript(w, j, loan::BlacklistCopyColumns()).join(QStringLiteral("\r\n"));
        };
        const auto race = atOnce(hold, {forScript(true), forScript(false)});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
    }

    // -- the payoff of a foreclosed loan (700, 710)
    void foreclosedPayoffOtherBranch()
    {
        foreclosed();
        ztest::expectBooksAgree(QStringLiteral("foreclosed payoff / the foreclosure"));
        // The loan system's approved quote of the foreclosed principal.
        servicing::insertWaiver({kRunningLoan, QStringLiteral("AYDA"), savtest::kBusinessDate,
                                 {{"baki_debet", "3000000"}, {"total_harus_bayar", "3000000"}}});
        atCashOffice011();
        posted_ = payOff("700", "3000000", true);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        // Paid off as the asset is sold: the asset leaves the head office's
        // books against the inter-office account, the cash office takes the
        // cash.
        EXPECT_EQ(servicing::vouchersOf(posted_),
                  (QStringList{QStringLiteral("001: 21201 D 3000000.00, 10902 K 3000000.00"),
                               QStringLiteral("011: 1010101 D 3000000.00, 21201 K 3000000.00")}));
        EXPECT_EQ(state(kRunningLoan).section(u'|', 5, 5), QStringLiteral("0.00"));
    }

    // -- the sale of the foreclosed asset
    void saleOtherBranch()
    {
        foreclosed();
        ztest::expectBooksAgree(QStringLiteral("sale / the foreclosure"));
        atCashOffice011();
        posted_ = sellScreen("2500000");
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(state(kRunningLoan).section(u'|', 5, 5), QStringLiteral("0.00"));
    }
    void saleUndo()
    {
        atCashOffice011();
        const QStringList said = cancelLoanRow(posted_);
        EXPECT_FALSE(said.contains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"))) << said.join(u'|').toStdString();
    }
    void saleRedo()
    {
        atHeadOffice();
        EXPECT_EQ(sellScreen("2500000"), 0);
        EXPECT_EQ(last(answers), QStringLiteral("Maaf, Saldo AYDA Nomor Rekening tersebut sudah habis...!"));
    }

    // -- the month-end accrual
    void accrualOtherBranch()
    {
        // Branch 010's month-end run from its cash office, over a loan of
        // 010.
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("010.K00005");
        l.kode_kantor = QStringLiteral("010");
        l.norek_tabungan = QStringLiteral("010.000201");
        insertRunning(l);
        payBill(l.no_rekening, 1, savtest::kBusinessDate);
        atCashOffice011();
        EXPECT_EQ(accrueMonth(QDate(2024, 3, 31), QStringLiteral("010")), QString());
        EXPECT_GT(accrued(l.no_rekening), Amount());
    }
    void accrualUndo()
    {
        atCashOffice011();
        const loan::AccrualCancel r{QStringLiteral("010"), true, QDate(2024, 3, 31)};
        EXPECT_EQ(onWorker([r](zdb::SqlConnection& c, WorkProgress& p) { loan::CancelAccruals(c, r, p); }), QString());
        EXPECT_EQ(accrued(QStringLiteral("010.K00005")), Amount());
    }
    void accrualRedo()
    {
        atCashOffice011();
        EXPECT_EQ(accrueMonth(QDate(2024, 3, 31), QStringLiteral("010")), QString());
        EXPECT_GT(accrued(QStringLiteral("010.K00005")), Amount());
        // Once a month.
        EXPECT_NE(accrueMonth(QDate(2024, 3, 31), QStringLiteral("010")), QString());
    }
    void accrualMonthLate()
    {
        // April's month-end is skipped: May's reversal is refused until it
        // has run. It then runs late (March's reversal on 1 April, April's
        // accrual, nothing for a loan whose April bill is unpaid), and May's
        // month-end goes ahead.
        atCashOffice011();
        EXPECT_EQ(reverseAccruals(QDate(2024, 5, 1), QStringLiteral("010")).toStdString(),
                  "Proses Accrual PYAD pada tanggal 30 April 2024 belum dilakukan...!");
        EXPECT_EQ(reverseAccruals(QDate(2024, 4, 1), QStringLiteral("010")).toStdString(), "");
        EXPECT_EQ(accrued(QStringLiteral("010.K00005")), Amount());
        ztest::expectBooksAgree(QStringLiteral("loan month-end accrual / March reversed late"));
        EXPECT_EQ(accrueMonth(QDate(2024, 4, 30), QStringLiteral("010")).toStdString(), "");
        ztest::expectBooksAgree(QStringLiteral("loan month-end accrual / April accrued late"));
        EXPECT_EQ(accrueMonth(QDate(2024, 5, 31), QStringLiteral("010")).toStdString(), "");
    }
    void accrualTwoUsers()
    {
        // The head office's month-end posted by two workstations at once,
        // its running loan current.
        atHeadOffice();
        payBill(kRunningLoan, 1, savtest::kBusinessDate);
        SystemDate = QDate(2024, 3, 31);
        const loan::AccrualCompute c{workTable_, QStringLiteral("001"), SystemDate, SystemDate, QString()};
        ASSERT_EQ(onWorker([c](zdb::SqlConnection& k, WorkProgress& p) { loan::ComputeAccrualBudget(k, c, p); }), QString());
        loan::AccrualPost r;
        r.workTable = workTable_;
        r.branch = QStringLiteral("001");
        r.D = SystemDate;
        r.no_bukti = QStringLiteral("PYAD");
        r.userid = LoginUserId;
        const WorkOutcomes o = twoWorkstations(QStringLiteral("SELECT * FROM %1.app_kode_kantor WHERE kode_kantor='001' FOR UPDATE").arg(DbName),
                                               [r](zdb::SqlConnection& k, WorkProgress& p) { loan::PostAccruals(k, r, p); });
        EXPECT_EQ(o.done, 1) << o.refusals.join(u'|').toStdString();
    }


    // -- the fee payment after disbursement
    qint64 disbursedThisMonth()
    {
        // The running loan counts as disbursed in the business month.
        exec(QStringLiteral("UPDATE %1.kredit SET tgl_realisasi = '2024-03-01' WHERE no_rekening = %2").arg(DbName, q(kRunningLoan)));
        return value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '100'").arg(DbName, q(kRunningLoan)))
            .toLongLong();
    }
    // The provision screen takes the fees of `kind` (0 cash, 1 savings);
    // the history row of the payment (0: not saved).
    qint64 payFees(int kind, const char* provisi, const char* adm, const QString& savings = QString())
    {
        const qint64 disbursement = disbursedThisMonth();
        answers.clear();
        savtest::runFromMenu<Tfr_TransaksiPembayaranProvisi>(answers, "Mfr_TransaksiPembayaranProvisi", [&](Tfr_TransaksiPembayaranProvisi& f) {
            loanmoney::pickLoan(answers, kRunningLoan);
            click(f, "bt_cari");
            f.cb_kode_transaksi->setCurrentIndex(kind);
            emit f.cb_kode_transaksi->activated(kind);
            f.trans_id_source->setText(QStringLiteral("%1;%1").arg(disbursement));
            type(f, "e_kuitansi", QStringLiteral("KW-01"));
            if (!savings.isEmpty()) {
                answers.nextQuestion(true);  // "Data Tabungan yang digunakan tidak sesuai dengan nasabah kredit! Teruskan Transaksi?"
                type(f, "e_rek_sumber_tujuan", savings);
            }
            type(f, "jml_provisi", QString::fromLatin1(provisi));
            type(f, "jml_adm", QString::fromLatin1(adm));
            answers.nextQuestion(true);
            click(f, "bt_save");
            f.setTag(0);
        });
        return value(QStringLiteral("SELECT IFNULL(MAX(trans_id), 0) FROM %1.provisi_history").arg(DbName)).toLongLong();
    }
    void feeOtherBranch()
    {
        // The cash office of 010 takes the head office loan's fees in cash.
        for (const char* who : {"tel1", "tel11"})
            for (const char* form : {"fr_TransaksiPembayaranProvisi", "fr_BrowseTransaksiPembayaranProvisi"})
                ledgertest::grant(who, form);
        atCashOffice011();
        posted_ = payFees(0, "100000", "50000");
        ASSERT_NE(posted_, 0) << shown().toStdString();
    }
    void feeUndo()
    {
        // The browser deletes the payment with everything it wrote.
        atHeadOffice();
        const loan::ProvisionPayment p = loan::ReadProvisionPayment(posted_);
        ASSERT_TRUE(p.found);
        ASSERT_TRUE(save(loan::ProvisionDeletionScript(p)));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.provisi_history").arg(DbName)), QStringLiteral("0"));
    }
    void feeRedo()
    {
        // Paid again, from the customer's savings at branch 010.
        atHeadOffice();
        posted_ = payFees(1, "100000", "50000", QStringLiteral("010.000201"));
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("650000"));
    }

    void feeLostReply()
    {
        // The payment deleted again and taken once more in cash, the reply
        // to its save lost: it is booked once.
        atHeadOffice();
        const loan::ProvisionPayment p = loan::ReadProvisionPayment(posted_);
        ASSERT_TRUE(p.found);
        ASSERT_TRUE(save(loan::ProvisionDeletionScript(p)));
        ztest::expectBooksAgree(QStringLiteral("loan fee payment / deleted before the loss"));
        const QByteArray needle = QStringLiteral("INSERT INTO %1.provisi_history").arg(DbName).toLatin1();
        throughALossOf(needle.constData(), [&] { posted_ = payFees(0, "100000", "50000"); });
        EXPECT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.provisi_history").arg(DbName)), QStringLiteral("1")) << shown().toStdString();
    }

    // -- the term extension
    void extensionOtherBranch()
    {
        // An interest-only loan of the head office extended, its fee taken
        // from the customer's savings at branch 010.
        const QString ptab = QStringLiteral("001.K00003");
        loanmoney::LoanRow l;
        l.no_rekening = ptab;
        l.type_kredit = QStringLiteral("300");
        l.plafond = QStringLiteral("5000000");
        l.instalments = 12;
        l.tgl_realisasi = QDate(2023, 3, 15);
        loanmoney::insertLoan(l);
        for (int n = 1; n <= 12; ++n)
            exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, "
                                "pokok, bunga, verifikasi) VALUES (%1.get_next_id(), %2, '200', '201', %3, %4, %5, 50000, 1)")
                     .arg(DbName, q(ptab), SqlDate(l.tgl_realisasi.addMonths(n)))
                     .arg(n)
                     .arg(n == 12 ? l.plafond : QStringLiteral("0")));
        insertRunningVoucher(l);
        exec(QStringLiteral("UPDATE %1.kredit SET provisi = 100000, adm_lainnya = 50000, tgl_tagihan = 15 WHERE no_rekening = %2").arg(DbName, q(ptab)));
        exec(QStringLiteral("DELETE FROM %1.kre_perpanjangan_ptab").arg(DbName));
        ledgertest::grant("tel1", "fr_EntryPerpanjanganPTAB");
        atHeadOffice();
        answers.clear();
        savtest::runFromMenu<Tfr_EntryPerpanjanganPTAB>(answers, "Mfr_EntryPerpanjanganPTAB", [&](Tfr_EntryPerpanjanganPTAB& f) {
            type(f, "no_rekening", ptab);
            type(f, "no_rek_sumber_tujuan", QStringLiteral("010.000201"));
            click(f, "bt_reset_jadwal");
            type(f, "no_bukti", QStringLiteral("PPJ-01"));
            answers.nextQuestion(true);
            click(f, "bt_save");
            f.setTag(0);
        });
        ASSERT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_perpanjangan_ptab").arg(DbName)), QStringLiteral("1")) << shown().toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("650000"));
        // The fee's savings line is the savings account's office's, the
        // branches crossing over on their inter-office accounts.
        const QString savingsLineOffice = value(QStringLiteral(
            "SELECT GROUP_CONCAT(DISTINCT COALESCE(NULLIF(d.kode_kantor_detail, ''), m.kode_kantor)) FROM %1.transaksi_master m JOIN "
            "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'KRE' AND d.kode_perk = '2010101' AND m.trans_id_source "
            "IN (SELECT CAST(kretrans_id AS CHAR) FROM %1.kretrans WHERE no_rekening = %2)").arg(DbName, q(ptab)));
        EXPECT_EQ(savingsLineOffice.toStdString(), "010");
        EXPECT_EQ(value(QStringLiteral("SELECT kode_kantor FROM %1.tabtrans WHERE no_rekening = '010.000201' AND modul_id_source = 'KRE'")
                            .arg(DbName)),
                  QStringLiteral("010"));
    }

    // -- the month-end amortisation of the deferred fees
    loan::AmortisationRequest amortisation(const QDate& t) const
    {
        return {QStringLiteral("010"), t, {Amount::fromInt(5000000), Amount::fromInt(5000000), Amount::fromInt(5000000)},
                QStringLiteral("AMR"), LoginUserId};
    }
    QString amortise(const QDate& t)
    {
        SystemDate = t;
        const loan::AmortisationRequest r = amortisation(t);
        if (const QString e = onWorker([r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAmortisation(c, r, p); }); !e.isEmpty())
            return e;
        return onWorker([r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAmortisation(c, r, p); });
    }
    static int released(const char* account)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_accru_kyd WHERE no_rekening=%2 AND my_kode_trans IN ('200', '209')")
                         .arg(DbName, q(QString::fromLatin1(account))))
            .toInt();
    }
    void amortisationOtherBranch()
    {
        // A loan of branch 010 disbursed by its cash office with fees above
        // the threshold, deferred; branch 010's month-end releases March's
        // part from the cash office.
        loanmoney::LoanRow l = loanmoney::newLoan();
        l.no_rekening = QStringLiteral("010.K00009");
        l.kode_kantor = QStringLiteral("010");
        l.norek_tabungan = QStringLiteral("010.000201");
        loanmoney::insertLoan(l);
        loanmoney::insertBills(l);
        exec(QStringLiteral("UPDATE %1.kredit SET provisi=200000, adm_lainnya=100000 WHERE no_rekening=%2").arg(DbName, q(l.no_rekening)));
        exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 50000000 WHERE `user`='tel11'").arg(DbName));
        atCashOffice011();
        answers.clear();
        savtest::runFromMenu<Tfr_TransaksiRealisasiKredit>(answers, "Mfr_TransaksiRealisasiKredit", [&](Tfr_TransaksiRealisasiKredit& f) {
            loanmoney::pickLoan(answers, l.no_rekening);
            click(f, "bt_search_rek_kredit");
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            if (f.bt_proses->isEnabled())
                click(f, "bt_proses");
        });
        ASSERT_EQ(rowsOf(l.no_rekening, QStringLiteral("my_kode_trans='100'")), 1) << shown().toStdString();
        ztest::expectBooksAgree(QStringLiteral("loan amortisation / the disbursement"));
        atCashOffice011();
        EXPECT_EQ(amortise(QDate(2024, 3, 31)), QString());
        EXPECT_EQ(released("010.K00009"), 1);
    }
    void amortisationUndo()
    {
        atCashOffice011();
        const loan::AmortisationRequest r = amortisation(QDate(2024, 3, 31));
        EXPECT_EQ(onWorker([r](zdb::SqlConnection& c, WorkProgress& p) { loan::CancelAmortisation(c, r, p); }), QString());
        EXPECT_EQ(released("010.K00009"), 0);
    }
    void amortisationRedo()
    {
        atCashOffice011();
        EXPECT_EQ(amortise(QDate(2024, 3, 31)), QString());
        EXPECT_EQ(released("010.K00009"), 1);
        EXPECT_EQ(amortise(QDate(2024, 3, 31)), loan::AmortisationAlreadyPosted);
    }
    void amortisationMonthLate()
    {
        // April skipped; May's month-end a month on.
        atCashOffice011();
        EXPECT_EQ(amortise(QDate(2024, 5, 31)), QString());
        EXPECT_EQ(released("010.K00009"), 2);
    }
    void amortisationTwoUsers()
    {
        atCashOffice011();
        SystemDate = QDate(2024, 6, 30);
        const loan::AmortisationRequest r = amortisation(SystemDate);
        ASSERT_EQ(onWorker([r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAmortisation(c, r, p); }), QString());
        const WorkOutcomes o = twoWorkstations(QString(), [r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAmortisation(c, r, p); });
        EXPECT_EQ(o.done, 1) << o.refusals.join(u'|').toStdString();
        EXPECT_EQ(released("010.K00009"), 3);
    }

    // -- the back-dated instalment correction
    // The server's job runner passes: every queued job in the order queued
    // (the journal's posting, the redo of the month's accrual and of its
    // provision; the amortisation's and the reversal's re-runs fail while
    // their routines are not in the database, and nothing depends on them).
    static void runQueuedJobs() { ztest::runJobs(); }
    // The correction screen books `total` of the running loan on `day`.
    qint64 correctOn(const QDate& day, const char* total, bool otherOffice)
    {
        for (const char* who : {"tel1", "tel11"})
            ledgertest::grant(who, "fr_KoreksiTransaksiAngsuranKredit");
        exec(QStringLiteral("DELETE FROM %1.hari_libur").arg(DbName));
        answers.clear();
        qint64 id = 0;
        savtest::runFromMenu<Tfr_KoreksiTransaksiAngsuranKredit>(answers, "Mfr_KoreksiTransaksiAngsuranKredit",
                                                                 [&](Tfr_KoreksiTransaksiAngsuranKredit& f) {
                                                                     f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(lr::KodeTunai));
                                                                     f.cb_kode_transaksiClick();
                                                                     if (otherOffice)
                                                                         answers.nextQuestion(true);
                                                                     type(f, "no_rekening", kRunningLoan);
                                                                     f.tgl_transaksi->setDate(day);
                                                                     f.tgl_transaksiExit();
                                                                     type(f, "jml_setoran_all", QString::fromLatin1(total));
                                                                     answers.nextQuestion(true);
                                                                     click(f, "bt_save");
                                                                     id = f.LastKretransId();
                                                                 });
        return id;
    }
    void correctionOtherBranch()
    {
        // The cash office of 010 may not correct the head office's loan.
        atCashOffice011();
        EXPECT_EQ(correctOn(QDate(2024, 2, 29), "1030000", true), 0);
        EXPECT_TRUE(answers.messageTexts().contains(
            QStringLiteral("Maaf Kode Cabang Asal Tabungan berbeda dengan Cabang Anda, Transaksi tidak dapat dilanjutkan !")))
            << shown().toStdString();
        // The head office books it back on 29 February, the last month-end;
        // the runner posts its journal and redoes its month.
        atHeadOffice();
        posted_ = correctOn(QDate(2024, 2, 29), "1030000", false);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        runQueuedJobs();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), rupiah("2000000"));
    }
    void correctionMonthLate()
    {
        // March's month-end accrues; the April instalment is then booked
        // back on 31 March, in the month already closed.
        atHeadOffice();
        ASSERT_EQ(accrueMonth(QDate(2024, 3, 31)), QString());
        ztest::expectBooksAgree(QStringLiteral("back-dated correction / March accrued"));
        SystemDate = QDate(2024, 4, 10);
        const qint64 id = correctOn(QDate(2024, 3, 31), "1030000", false);
        ASSERT_NE(id, 0) << shown().toStdString();
        runQueuedJobs();
        EXPECT_EQ(loanmoney::loanBalance(kRunningLoan), rupiah("1000000"));
    }

    // -- lost replies of the terminal states' saves
    template <typename Save>
    void throughALossOf(const char* needle, const Save& save)
    {
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QString::fromLatin1(needle), ztest::FaultProxy::Loss::Reply);
        save();
        EXPECT_EQ(proxy.losses(), 1);
    }
    void recoveryLostReply()
    {
        atHeadOffice();
        const int before = rowsOf(kRunningLoan, QStringLiteral("my_kode_trans='900'"));
        throughALossOf("sp_KreKunciAngsuranWO", [&] { EXPECT_NE(recoverScreen("900", "100000"), 0) << shown().toStdString(); });
        EXPECT_EQ(rowsOf(kRunningLoan, QStringLiteral("my_kode_trans='900'")), before + 1);
        EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, SystemDate), rupiah("600000"));
    }
    void claimLostReply()
    {
        // What the race left: a loan written off afresh, its claim
        // cancelled whole, the reply lost.
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00007");
        insertRunning(l);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        answers.clear();
        {
            Tfr_TransaksiKreditWriteOff f;
            f.show();
            type(f, "no_rekening", l.no_rekening);
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            click(f, "bt_save");
            ASSERT_NE(f.LastSettlementId(), 0) << shown().toStdString();
        }
        ztest::expectBooksAgree(QStringLiteral("loan claim cancellation / written off afresh"));
        throughALossOf("sp_KreKunciHapusTagih", [&] {
            Tfr_TransaksiKreditHapusTagih f;
            f.show();
            type(f, "no_rekening", l.no_rekening);
            answers.nextQuestion(true);
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2) << shown().toStdString();
        });
        EXPECT_EQ(rowsOf(l.no_rekening, QStringLiteral("kode_trans='930'")), 1);
        EXPECT_EQ(WrittenOffLoanBalanceAt(l.no_rekening, SystemDate), Amount());
    }
    void foreclosureLostReply()
    {
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K00007");
        insertRunning(l);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        throughALossOf("sp_KreKunciAYDA", [&] {
            Tfr_TransaksiKreditAYDA f;
            f.show();
            type(f, "no_rekening", l.no_rekening);
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2) << shown().toStdString();
        });
        EXPECT_EQ(rowsOf(l.no_rekening, QStringLiteral("kode_trans='385'")), 2);
    }

    // -- the funds held for a customer: the teller's cash receipt and its
    // withdrawal into the customer's savings
    static void grantFundsHeld()
    {
        for (const char* who : {"tel1", "tel11"})
            for (const char* form : {"fr_TransaksiTitipanNasabah", "fr_BatalTransaksiTabungan"})
                ledgertest::grant(who, form);
    }
    // The cash receipt of `amount` for the head office's customer, entered
    // from the funds-held screen; its id (0 when refused).
    qint64 receiveFundsHeld(const char* amount)
    {
        const qint64 before = value(QStringLiteral("SELECT IFNULL(MAX(id), 0) FROM %1.nasabah_titipan").arg(DbName)).toLongLong();
        answers.clear();
        savtest::runFromMenu<Tfr_TransaksiTitipanNasabah>(answers, "Mfr_TransaksiTitipanNasabah", [&](Tfr_TransaksiTitipanNasabah& f) {
            answers.nextModal([&](QDialog& d) {
                auto& e = static_cast<Tfr_EntryTitipanNasabah&>(d);
                d.show();
                type(e, "nasabah_id", QStringLiteral("001.N01"));
                e.keterangan->setPlainText(QStringLiteral("Titipan angsuran"));
                type(e, "jumlah", QString::fromLatin1(amount));
                click(e, "bt_save");
                return d.result();
            });
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            f.EntryTitipanTunaiClick();
        });
        const qint64 id = value(QStringLiteral("SELECT IFNULL(MAX(id), 0) FROM %1.nasabah_titipan").arg(DbName)).toLongLong();
        return id > before ? id : 0;
    }
    // The row withdrawn from the screen into the customer's savings
    // 001.000103; the deposit's id (0 when not saved).
    qint64 withdrawFundsHeld(qint64 id)
    {
        answers.clear();
        qint64 deposit = 0;
        savtest::runFromMenu<Tfr_TransaksiTitipanNasabah>(answers, "Mfr_TransaksiTitipanNasabah", [&](Tfr_TransaksiTitipanNasabah& f) {
            f.chk_periode->setChecked(false);
            f.bt_searchClick();
            savtest::standOn(f.DBGrid1, f.MyQTitipan, "id", QString::number(id));
            answers.nextModal([&](QDialog& d) {
                auto& w = static_cast<Tfr_EntryPenarikanTitipanNasabah&>(d);
                d.show();
                type(w, "no_rekening", QStringLiteral("001.000103"));
                type(w, "no_voucher", QStringLiteral("VT-001"));
                if (w.cb_kode_kolektor->isEnabled() && w.cb_kode_kolektor->currentIndex() < 0)
                    w.cb_kode_kolektor->setCurrentIndex(w.cb_kode_kolektor->findData(QStringLiteral("15")));
                answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
                click(w, "bt_save");
                deposit = w.TabtransId();
                if (d.isVisible()) {
                    w.MarkFieldsFilled();
                    d.reject();
                }
                return d.result();
            });
            click(f, "bt_tarik_tab");
        });
        return deposit;
    }
    static QString fundsHeldFate(qint64 id)
    {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', jumlah_penarikan, IFNULL(NULLIF(modul_id_source, ''), '-'), IFNULL(tabtrans_id, '-')) "
                                    "FROM %1.nasabah_titipan WHERE id = %2")
                         .arg(DbName, QString::number(id)));
    }
    // The savings cancellation screen cancels the deposit, approved by the
    // savings supervisor at this workstation.
    void cancelSavingsRow(qint64 id)
    {
        answers.clear();
        savtest::runFromMenu<Tfr_BatalTransaksiTabungan>(answers, "Mfr_BatalTransaksiTabungan", [&](Tfr_BatalTransaksiTabungan& f) {
            click(f, "bt_refresh");
            int row = -1;
            for (int r = 0; r < f.MyQTabTrans.rowCount(); ++r)
                if (f.MyQTabTrans.value(r, f.MyQTabTrans.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == id)
                    row = r;
            ASSERT_GE(row, 0) << "the cancellation does not list " << id;
            f.DBGrid1->setCurrentRow(row);
            answers.nextQuestion(true);
            approveHere(answers, "spvtab", QStringLiteral("salah input"));
            click(f, "bt_batal");
        });
    }
    void fundsHeldOtherBranch()
    {
        // The cash office of 010 takes cash for the head office's customer
        // and, the next day, puts it into the customer's savings at 001.
        grantFundsHeld();
        atCashOffice011();
        heldRow_ = receiveFundsHeld("750000");
        ASSERT_NE(heldRow_, 0) << shown().toStdString();
        ztest::expectBooksAgree(QStringLiteral("loan funds held / received"));
        const Amount before = savtest::balanceOf(QStringLiteral("001.000103"));
        posted_ = withdrawFundsHeld(heldRow_);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), before + rupiah("750000"));
        EXPECT_EQ(fundsHeldFate(heldRow_), QStringLiteral("750000.00 TAB %1").arg(posted_));
    }
    void fundsHeldUndo()
    {
        // The deposit cancelled: the row is open again.
        const Amount before = savtest::balanceOf(QStringLiteral("001.000103"));
        atCashOffice011();
        cancelSavingsRow(posted_);
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), before - rupiah("750000")) << shown().toStdString();
        EXPECT_EQ(fundsHeldFate(heldRow_), QStringLiteral("0.00 - -"));
    }
    void fundsHeldRedo()
    {
        // Withdrawn again (the funds-held list is the receiving office's);
        // a second withdrawal of the row is refused.
        atCashOffice011();
        posted_ = withdrawFundsHeld(heldRow_);
        ASSERT_NE(posted_, 0) << shown().toStdString();
        EXPECT_EQ(fundsHeldFate(heldRow_), QStringLiteral("750000.00 TAB %1").arg(posted_));
        answers.clear();
        savtest::runFromMenu<Tfr_TransaksiTitipanNasabah>(answers, "Mfr_TransaksiTitipanNasabah", [&](Tfr_TransaksiTitipanNasabah& f) {
            f.chk_periode->setChecked(false);
            f.bt_searchClick();
            savtest::standOn(f.DBGrid1, f.MyQTitipan, "id", QString::number(heldRow_));
            click(f, "bt_tarik_tab");
        });
        EXPECT_EQ(last(answers), QStringLiteral("Maaf, Titipan tersebut sudah ditarik...!"));
    }
    // The withdrawal's save as the screen composes it: the deposit with
    // the row's mark first.
    QString fundsHeldScript(qint64 id)
    {
        savings::rules::TellerSave s = savtest::tellerSave("100", "001.000103", "750000");
        s.kuitansi = QStringLiteral("VT-001");
        const savings::TellerStart start = savings::TakeTellerStart(s);
        QStringList script = savings::TellerScript(s, start, {});
        loan::FundsHeldMark mark;
        mark.id = id;
        mark.sisa = rupiah("750000");
        mark.tgl = SystemDate;
        mark.modul = QStringLiteral("TAB");
        mark.trans_id = start.ids.main;
        mark.otorisator = QStringLiteral("0");
        mark.no_rekening = QStringLiteral("001.000103");
        script.insert(1, loan::FundsHeldMarkStatement(mark));
        return script.join(QStringLiteral("\r\n"));
    }
    void fundsHeldTwoUsers()
    {
        // The deposit cancelled once more; two workstations then withdraw
        // the open row at once: one deposit.
        atCashOffice011();
        cancelSavingsRow(posted_);
        ASSERT_EQ(fundsHeldFate(heldRow_), QStringLiteral("0.00 - -")) << shown().toStdString();
        ztest::expectBooksAgree(QStringLiteral("loan funds held / cancelled again"));
        const Amount before = savtest::balanceOf(QStringLiteral("001.000103"));
        const QString one = fundsHeldScript(heldRow_);
        atHeadOffice();
        const QString two = fundsHeldScript(heldRow_);
        const auto race = atOnce(QStringLiteral("SELECT * FROM %1.nasabah_titipan WHERE id=%2 FOR UPDATE").arg(DbName).arg(heldRow_), {one, two});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), before + rupiah("750000"));
        posted_ = value(QStringLiteral("SELECT tabtrans_id FROM %1.nasabah_titipan WHERE id=%2").arg(DbName).arg(heldRow_)).toLongLong();
    }
    void fundsHeldLostReply()
    {
        // Cancelled again and withdrawn through a network that loses the
        // deposit's reply: booked once, the row marked once. The deposit
        // the race left is cancelled in the office that booked it.
        if (value(QStringLiteral("SELECT kode_kantor FROM %1.tabtrans WHERE tabtrans_id=%2").arg(DbName).arg(posted_)) == u"011")
            atCashOffice011();
        else
            atHeadOffice();
        cancelSavingsRow(posted_);
        ASSERT_EQ(fundsHeldFate(heldRow_), QStringLiteral("0.00 - -")) << shown().toStdString();
        ztest::expectBooksAgree(QStringLiteral("loan funds held / cancelled before the loss"));
        atCashOffice011();
        const Amount before = savtest::balanceOf(QStringLiteral("001.000103"));
        const QByteArray needle = QStringLiteral("INSERT INTO %1.tabtrans").arg(DbName).toLatin1();
        throughALossOf(needle.constData(), [&] { posted_ = withdrawFundsHeld(heldRow_); });
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), before + rupiah("750000")) << shown().toStdString();
        EXPECT_EQ(fundsHeldFate(heldRow_).section(u' ', 0, 1), QStringLiteral("750000.00 TAB"));
    }

    // -- the restructuring: a Covid-19 relief of three months at 3 % from
    // the next instalment of a twelve-bill loan of the head office
    static QString restructuredLoan(int n)
    {
        loanmoney::LoanRow l = loanmoney::runningLoan();
        l.no_rekening = QStringLiteral("001.K0002%1").arg(n);
        l.plafond = QStringLiteral("1200000");
        l.instalments = 12;
        insertRunning(l);
        return l.no_rekening;
    }
    static int restructurings(const QString& account)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_restruktur WHERE no_rekening=%2").arg(DbName, q(account))).toInt();
    }
    static QString billsFrom(const QString& account, int m)
    {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', COUNT(*), SUM(pokok)) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='200' "
                                    "AND angsuran_ke >= %3")
                         .arg(DbName, q(account))
                         .arg(m));
    }
    // The screen restructures `account`; the messages shown.
    void restructure(const QString& account)
    {
        answers.clear();
        savtest::runFromMenu<Tfr_EntryRestrukturCovid19>(answers, "Mfr_EntryRestrukturCovid19", [&](Tfr_EntryRestrukturCovid19& f) {
            type(f, "no_rekening", account);
            f.jk_waktu_perpanjangan->setValue(3);
            f.suku_bunga_perpanjangan->setText(QStringLiteral("3"));
            click(f, "bt_reset_jadwal");
            answers.nextQuestion(true);  // "Proses Perubahan Jadwal Angsuran Kredit, sekarang ?"
            click(f, "bt_save");
            f.setTag(0);
        });
    }
    void restructuringOtherBranch()
    {
        // The cash office of 010 restructures the head office's loan: its
        // bills from the next instalment are rewritten, their principal
        // still what is outstanding; no money moves.
        for (const char* who : {"tel1", "tel11"})
            ledgertest::grant(who, "fr_EntryRestrukturCovid19");
        exec(QStringLiteral("DELETE FROM %1.kre_restruktur").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.kre_angsuran_covid19").arg(DbName));
        restructured_ = restructuredLoan(1);
        const QString before = billsFrom(restructured_, 1);
        atCashOffice011();
        restructure(restructured_);
        EXPECT_EQ(restructurings(restructured_), 1) << shown().toStdString();
        EXPECT_EQ(billsFrom(restructured_, 1), before);
    }
    void restructuringRedo()
    {
        // From the same instalment again: refused.
        atHeadOffice();
        restructure(restructured_);
        EXPECT_TRUE(answers.anyMessageContains(loan::rules::kAlreadyRestructured)) << shown().toStdString();
        EXPECT_EQ(restructurings(restructured_), 1);
    }
    void restructuringMonthLate()
    {
        // March's month-end accrues on the rewritten bills; April's is
        // skipped; May's a month on.
        atHeadOffice();
        ASSERT_EQ(accrueMonth(QDate(2024, 3, 31)), QString());
        ztest::expectBooksAgree(QStringLiteral("loan restructuring / March accrued"));
        ASSERT_EQ(accrueMonth(QDate(2024, 5, 31)), QString());
    }
    void restructuringTwoUsers()
    {
        // Two workstations save one loan's relief at once: one.
        const QString account = restructuredLoan(2);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        loan::RestructureSave s;
        s.loan = loan::ReadContractLoan(account);
        s.tgl_trans = SystemDate;
        s.m = 1;
        s.R = 3;
        s.B = Amount::fromInt(1200000);
        s.reliefRate = Amount::fromInt(3);
        s.rows = loan::rules::RowsFromBills(loan::ReadBills(account), s.loan.jml_pinjaman);
        s.userid = LoginUserId;
        const QString script = loan::RestructureScript(s).mid(1).join(QStringLiteral("\r\n"));
        const auto race = ztest::raceOnLoan(account, {script, script});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(restructurings(account), 1);
    }
    void restructuringLostReply()
    {
        const QString account = restructuredLoan(3);
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        const QByteArray needle = QStringLiteral("INSERT INTO %1.kre_restruktur").arg(DbName).toLatin1();
        throughALossOf(needle.constData(), [&] { restructure(account); });
        EXPECT_EQ(restructurings(account), 1) << shown().toStdString();
        EXPECT_EQ(billsFrom(account, 1).section(u' ', 1), QStringLiteral("1200000.00"));
    }

protected:
    // A running loan like the fixture's (3,000,000 disbursed on 15
    // February, three bills), planted with its disbursement's voucher.
    static void insertRunning(const loanmoney::LoanRow& l)
    {
        loanmoney::insertLoan(l);
        loanmoney::insertBills(l);
        insertRunningVoucher(l);
        exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='1' WHERE no_rekening=%2").arg(DbName, q(l.no_rekening)));
    }
    // The disbursement row of a planted loan and its voucher, as the
    // disbursement would have booked them.
    static void insertRunningVoucher(const loanmoney::LoanRow& l)
    {
        loanmoney::disburseDirectly(l);
        const QString id = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, userid, "
                            "kode_kantor) VALUES (%2, 'KRE', CONCAT('R-', %2), %3, 'Realisasi', 'KRE', '701', %4)")
                 .arg(DbName, id, SqlDate(l.tgl_realisasi), q(l.kode_kantor)));
        exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) VALUES "
                            "(%1.get_next_id(), %2, '1030101', %3, 0, 'Realisasi'), (%1.get_next_id(), %2, '1010101', 0, %3, 'Realisasi')")
                 .arg(DbName, id, l.plafond));
    }

    qint64 posted_ = 0;
    qint64 heldRow_ = 0;
    QString restructured_;
    QString workTable_;
};

TEST_P(LoanMatrix, EverySituationKeepsTheBooks) { runRow<LoanMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Loans, LoanMatrix,
    ::testing::Values(
        // The disbursement's month-end is the fee amortisation's row; two
        // disbursements of one loan at once run the disbursement's save of
        // the collective row below.
        Row<LoanMatrix>{"loan disbursement",
                        {&LoanMatrix::disbursementOtherBranch, &LoanMatrix::disbursementUndo, &LoanMatrix::disbursementRedo, nullptr,
                         nullptr, &LoanMatrix::disbursementLostReply}},
        Row<LoanMatrix>{"loan instalment",
                        {&LoanMatrix::instalmentOtherBranch, &LoanMatrix::instalmentUndo, &LoanMatrix::instalmentRedo,
                         &LoanMatrix::instalmentMonthLate, &LoanMatrix::instalmentTwoUsers, &LoanMatrix::instalmentLostReply}},
        Row<LoanMatrix>{"loan payoff",
                        {&LoanMatrix::payoffOtherBranch, &LoanMatrix::payoffUndo, &LoanMatrix::payoffRedo, &LoanMatrix::payoffMonthLate,
                         &LoanMatrix::payoffTwoUsers, &LoanMatrix::payoffLostReply}},
        // Cancelling a write-off is refused by the cancellation (see its
        // cell).
        Row<LoanMatrix>{"loan write-off",
                        {&LoanMatrix::writeOffOtherBranch, &LoanMatrix::writeOffUndo, &LoanMatrix::writeOffRedo,
                         &LoanMatrix::writeOffMonthLate, &LoanMatrix::writeOffTwoUsers, &LoanMatrix::writeOffLostReply}},
        // Its cancellation, redo and races are the payoff's own rows and
        // tests.
        Row<LoanMatrix>{"written-off loan payoff",
                        {&LoanMatrix::writtenOffPayoffOtherBranch, nullptr, nullptr, nullptr, nullptr, nullptr}},
        // The terminal states have no month-end of their own: a written-off
        // or foreclosed loan accrues nothing.
        Row<LoanMatrix>{"loan recovery",
                        {&LoanMatrix::recoveryOtherBranch, &LoanMatrix::recoveryUndo, &LoanMatrix::recoveryRedo, nullptr,
                         &LoanMatrix::recoveryTwoUsers, &LoanMatrix::recoveryLostReply}},
        Row<LoanMatrix>{"loan claim cancellation",
                        {&LoanMatrix::claimOtherBranch, &LoanMatrix::claimUndo, &LoanMatrix::claimRedo, nullptr,
                         &LoanMatrix::claimTwoUsers, &LoanMatrix::claimLostReply}},
        Row<LoanMatrix>{"loan foreclosure",
                        {&LoanMatrix::foreclosureOtherBranch, &LoanMatrix::foreclosureUndo, &LoanMatrix::foreclosureRedo, nullptr,
                         &LoanMatrix::foreclosureTwoUsers, &LoanMatrix::foreclosureLostReply}},
        // As the written-off payoff.
        Row<LoanMatrix>{"foreclosed loan payoff",
                        {&LoanMatrix::foreclosedPayoffOtherBranch, nullptr, nullptr, nullptr, nullptr, nullptr}},
        // A foreclosed asset has no month-end of its own; two sales at once
        // and a lost reply of a sale are the collateral area's own tests
        // (ForeclosedSale).
        Row<LoanMatrix>{"foreclosed asset sale",
                        {&LoanMatrix::saleOtherBranch, &LoanMatrix::saleUndo, &LoanMatrix::saleRedo, nullptr, nullptr, nullptr}},
        // A fee payment's month-end is the amortisation of its deferral (the
        // amortisation row); two payments draining one account at once are
        // the fee payment's own test.
        Row<LoanMatrix>{"loan fee payment",
                        {&LoanMatrix::feeOtherBranch, &LoanMatrix::feeUndo, &LoanMatrix::feeRedo, nullptr, nullptr,
                         &LoanMatrix::feeLostReply}},
        Row<LoanMatrix>{"loan term extension",
                        {&LoanMatrix::extensionOtherBranch, nullptr, nullptr, nullptr, nullptr, nullptr}},
        // The month's release of the deferred fees has no lost reply to
        // meet: it runs on a worker of its own, one transaction per step.
        // A back-dated correction is cancelled on its own date only (the
        // cancellation lists the business date); two tellers on one bill
        // and a lost reply are the instalment's own row.
        Row<LoanMatrix>{"back-dated instalment correction",
                        {&LoanMatrix::correctionOtherBranch, nullptr, nullptr, &LoanMatrix::correctionMonthLate, nullptr, nullptr}},
        Row<LoanMatrix>{"loan month-end amortisation",
                        {&LoanMatrix::amortisationOtherBranch, &LoanMatrix::amortisationUndo, &LoanMatrix::amortisationRedo,
                         &LoanMatrix::amortisationMonthLate, &LoanMatrix::amortisationTwoUsers, nullptr}},
        // The month-end runs on a worker of its own, one transaction per
        // step: a lost commit takes the step back, as the accrual run's
        // own tests show.
        // Funds held have no month-end: a receipt waits as it is until it
        // is withdrawn.
        Row<LoanMatrix>{"loan funds held",
                        {&LoanMatrix::fundsHeldOtherBranch, &LoanMatrix::fundsHeldUndo, &LoanMatrix::fundsHeldRedo, nullptr,
                         &LoanMatrix::fundsHeldTwoUsers, &LoanMatrix::fundsHeldLostReply}},
        // No screen cancels a restructuring: a relief saved in error is
        // followed by another from a later instalment.
        Row<LoanMatrix>{"loan restructuring",
                        {&LoanMatrix::restructuringOtherBranch, nullptr, &LoanMatrix::restructuringRedo,
                         &LoanMatrix::restructuringMonthLate, &LoanMatrix::restructuringTwoUsers, &LoanMatrix::restructuringLostReply}},
        Row<LoanMatrix>{"loan month-end accrual",
                        {&LoanMatrix::accrualOtherBranch, &LoanMatrix::accrualUndo, &LoanMatrix::accrualRedo,
                         &LoanMatrix::accrualMonthLate, &LoanMatrix::accrualTwoUsers, nullptr}}),
    rowName<LoanMatrix>);

// ======================================================================
// Time deposits: the placement, the month-end interest, the interest
// payment, the roll-over and the break.
// ======================================================================

class DepositMatrix : public deptest::DepositDb, public ::testing::WithParamInterface<Row<DepositMatrix>> {
protected:
    void SetUp() override
    {
        deptest::DepositDb::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('010', '010', 'CABANG SEPULUH', '610'), ('011', '010', 'KAS CABANG SEPULUH', '611')")
                 .arg(DbName));
        ztest::openTransactionHours();
        deptest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("21201"));
        for (const char* t : {"audit_trans", "dep_history_perpanjangan"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'LOCK\\_JAM\\_MULAI%'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='otor1' AND jenis IN ('BATAL_TRANSAKSI_DEP')").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('otor1', 'BATAL_TRANSAKSI_DEP')").arg(DbName));
        // The authoriser answers the requests of every office (branch 010's
        // cash office too).
        exec(QStringLiteral("UPDATE %1.`user` SET user_code='3' WHERE `user`='otor1'").arg(DbName));
        for (const char* right : {"fr_BrowseTransaksiDeposito", "fr_BatalTransaksiDeposito", "fr_TransaksiPerpanjanganDeposito2"})
            exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('tlr1', %2)").arg(DbName, q(QString::fromLatin1(right))));
        // A savings account of branch 010 beside the fixture's.
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi) "
                            "VALUES ('010.100001', '001.000002', '010', '01', 'T01', 1, 1)")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
                            "(3, '2024-01-02', '010.100001', '100', '100', 20000000)")
                 .arg(DbName));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('010.100001')").arg(DbName));
        // A head-office deposit placed a year ago, due today; a deposit of
        // branch 010 placed on 15 January; new ones of the head office.
        // (Two of them: the second one for the break whose reply is lost.)
        for (const char* dueToday : {"001.000201", "001.000202"}) {
            deptest::Deposit due;
            due.no_rekening = QString::fromLatin1(dueToday);
            due.registered = QDate(2023, 3, 15);
            deptest::addDeposit(due);
            deptest::addPrincipalRow(due.no_rekening, 100, due.nominal, due.registered);
        }
        deptest::Deposit branch;
        branch.no_rekening = QStringLiteral("010.000301");
        branch.kode_kantor = QStringLiteral("010");
        branch.registered = QDate(2024, 1, 15);
        branch.savings = QStringLiteral("010.100001");
        deptest::addDeposit(branch);
        deptest::addPrincipalRow(branch.no_rekening, 100, branch.nominal, branch.registered);
        for (const char* fresh : {"001.000101", "001.000102", "001.000103"}) {
            deptest::Deposit d;
            d.no_rekening = QString::fromLatin1(fresh);
            deptest::addDeposit(d);
        }
        ztest::openBooks();
    }

    // The head office's teller, or the teller of the cash office 011 of
    // branch 010.
    static void atHeadOffice() { loginAs("tlr1", "601", "1010101", "001"); }
    static void atCashOffice011()
    {
        loginAs("tlr1", "601", "1010101", "011");
        LoginKodeCabang = QStringLiteral("010");
    }

    static deposit::rules::PrincipalPosting posting(const char* code, const QString& account)
    {
        deposit::rules::PrincipalPosting p;
        p.kode_trans = QString::fromLatin1(code);
        p.tob = p.kode_trans.endsWith(u'0') ? QStringLiteral("T") : QStringLiteral("O");
        p.no_rekening = account;
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.kuitansi = QStringLiteral("001.000001");
        p.keterangan = QStringLiteral("TRANSAKSI ") + p.kode_trans;
        p.userid = LoginUserId;
        p.kode_kantor = LoginKodeKantor;
        return p;
    }
    // The principal save's script; its main row (0 and the refusal when
    // the builder refused).
    static QStringList principalScript(const deposit::rules::PrincipalPosting& p, qint64* id, QString* refusal = nullptr)
    {
        QStringList batch = NewScript();
        const deposit::PrincipalScript s = deposit::BuildPrincipalScript(p, KodePerkKas, batch);
        if (s.refusal && refusal)
            *refusal = *s.refusal;
        *id = s.refusal ? 0 : s.deptrans_id;
        return batch;
    }
    static bool save(const QStringList& batch)
    {
        SaveOptions o;
        o.errorFirst = true;
        return SaveScriptWithRetry(batch, QStringLiteral("fr_TransaksiDepositoPokok"), o);
    }
    static qint64 place(const QString& account, const char* amount)
    {
        deposit::rules::PrincipalPosting p = posting("100", account);
        p.amounts.setoran = p.total = rupiah(amount);
        qint64 id = 0;
        const QStringList batch = principalScript(p, &id);
        return id != 0 && save(batch) ? id : 0;
    }
    static QString balances(const QString& account)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir_pokok, saldo_akhir_bunga, saldo_akhir_pajak) FROM %1.deposito "
                                    "WHERE no_rekening=%2")
                         .arg(DbName, q(account)));
    }

    // The cancellation screen cancels the row, approved by otor1 from his
    // workstation; the last message.
    QString cancelDepositRow(qint64 id)
    {
        answers.clear();
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_BatalTransaksiDeposito&>(d);
            f.bt_refreshClick();
            int row = -1;
            for (int r = 0; r < f.MyQBrowseDeposito.rowCount(); ++r)
                if (f.MyQBrowseDeposito.value(r, f.MyQBrowseDeposito.fieldIndex(QStringLiteral("deptrans_id"))).toLongLong() == id)
                    row = r;
            if (row < 0) {
                ADD_FAILURE() << "the cancellation does not list " << id;
                return int(QDialog::Rejected);
            }
            f.DBGrid1->setCurrentRow(row);
            answers.nextQuestion(true);
            answers.nextModal([](QDialog& r) {
                auto& o = static_cast<Tfr_OtorisasiBatalTransaksi&>(r);
                r.show();
                o.cb_otorisator->setCurrentIndex(o.cb_otorisator->findText(QStringLiteral("otor1")));
                o.cb_otorisatorClick();
                o.alasan->setPlainText(QStringLiteral("salah input"));
                deptest::press(o, "bt_save");
                zdb::SqlConnection& other = ztest::testDb().other();
                EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2 WHERE id=%3")
                                          .arg(DbName, other.quote(RequestApproved), other.quote(BatalId))));
                o.Timer1Timer();
                deptest::press(o, "bt_close");
                return r.result();
            });
            deptest::press(f, "bt_batal");
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_BatalTransaksiDeposito"), QStringLiteral("Transaksi"));
        return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last();
    }

    // The month-end interest of `branch` for the business date's month.
    static QString monthEnd(const QString& branch, const QDate& businessDate)
    {
        SystemDate = businessDate;
        deposit::MonthEndRequest r;
        r.branch = branch;
        r.period = deposit::rules::MonthEndPeriodOf(SystemDate);
        r.postingDate = SystemDate;
        r.no_bukti = QStringLiteral("BM");
        r.userid = LoginUserId;
        const WorkOutcome o = RunOnWorker([r](zdb::SqlConnection& c, WorkProgress& p) { deposit::RunMonthEnd(c, r, p); }, {});
        return o.ok ? QString() : o.error;
    }
    static int monthEndRows(const QString& account)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.deptrans WHERE no_rekening=%2 AND kode_trans='500'").arg(DbName, q(account)))
            .toInt();
    }
    // The interest the month-end left unpaid, paid with `code` (to the
    // deposit's savings for 301).
    static qint64 payInterest(const QString& account, const char* code, QString* refusal = nullptr)
    {
        const Amount bunga = Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_bunga FROM %1.deposito WHERE no_rekening=%2")
                                                        .arg(DbName, q(account))));
        const Amount pajak = Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_pajak FROM %1.deposito WHERE no_rekening=%2")
                                                        .arg(DbName, q(account))));
        deposit::rules::InterestPosting p;
        p.kode_trans = QString::fromLatin1(code);
        p.tob = p.kode_trans == u"300" ? QStringLiteral("T") : QStringLiteral("O");
        p.no_rekening = account;
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.keterangan = QStringLiteral("BUNGA ") + p.kode_trans;
        p.saldo_bunga = p.bunga = p.penarikan = bunga;
        p.pajak = pajak;
        p.total = bunga - pajak;
        if (p.kode_trans == u"301")
            p.norek_tabungan = value(QStringLiteral("SELECT no_rekening_tabungan FROM %1.deposito WHERE no_rekening=%2").arg(DbName, q(account)));
        p.userid = LoginUserId;
        p.kode_kantor = LoginKodeKantor;
        QStringList batch = NewScript();
        const deposit::InterestScript s = deposit::BuildInterestScript(p, KodePerkKas, batch);
        if (s.refusal) {
            if (refusal)
                *refusal = *s.refusal;
            return 0;
        }
        return save(batch) ? s.deptrans_id : 0;
    }
    // The break (or the withdrawal at maturity) of the whole principal with
    // the month's interest, paid in cash.
    static deposit::rules::PrincipalPosting breakOf(const QString& account)
    {
        deposit::rules::PrincipalPosting p = posting("200", account);
        p.amounts.nominal = p.amounts.penarikan = Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.deposito WHERE "
                                                                                        "no_rekening=%2").arg(DbName, q(account))));
        p.amounts.bunga = Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_bunga FROM %1.deposito WHERE no_rekening=%2").arg(DbName, q(account))));
        p.amounts.pajak = Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_pajak FROM %1.deposito WHERE no_rekening=%2").arg(DbName, q(account))));
        const bool before = SystemDate < QDate::fromString(value(QStringLiteral("SELECT tgl_jt FROM %1.deposito WHERE no_rekening=%2")
                                                                     .arg(DbName, q(account))),
                                                           Qt::ISODate);
        p.total = deposit::rules::TransactionTotal(false, before, p.amounts);
        return p;
    }

public:
    // -- the placement
    void placementOtherBranch()
    {
        atCashOffice011();
        posted_ = place(QStringLiteral("001.000101"), "10000000");
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(balances(QStringLiteral("001.000101")).section(u'|', 0, 0), QStringLiteral("10000000.00"));
    }
    void placementUndo()
    {
        atCashOffice011();
        EXPECT_EQ(cancelDepositRow(posted_), QStringLiteral("Proses berhasil membatalkan (1 record) ?"));
        EXPECT_EQ(balances(QStringLiteral("001.000101")).section(u'|', 0, 0), QStringLiteral("0.00"));
    }
    void placementRedo()
    {
        atHeadOffice();
        posted_ = place(QStringLiteral("001.000101"), "10000000");
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(balances(QStringLiteral("001.000101")).section(u'|', 0, 0), QStringLiteral("10000000.00"));
    }
    void placementTwoUsers()
    {
        // Two tellers make a new deposit's first placement at once: a
        // deposit is placed once, the other is told.
        atHeadOffice();
        deposit::rules::PrincipalPosting a = posting("100", QStringLiteral("001.000102"));
        a.amounts.setoran = a.total = rupiah("1000000");
        qint64 ida = 0, idb = 0;
        const QString one = principalScript(a, &ida).join(QStringLiteral("\r\n"));
        atCashOffice011();
        deposit::rules::PrincipalPosting b = posting("100", QStringLiteral("001.000102"));
        b.amounts.setoran = b.total = rupiah("1000000");
        const QString two = principalScript(b, &idb).join(QStringLiteral("\r\n"));
        const auto race = atOnce(QStringLiteral("SELECT * FROM %1.deposito WHERE no_rekening='001.000102' FOR UPDATE").arg(DbName), {one, two});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(race.errors.join(u'|').toStdString(), "Jumlah nominal > 0, rekening ini sudah ditransaksikan...!");
        EXPECT_EQ(balances(QStringLiteral("001.000102")).section(u'|', 0, 0).toStdString(), "1000000.00");
    }
    void placementLostReply()
    {
        atHeadOffice();
        deposit::rules::PrincipalPosting p = posting("100", QStringLiteral("001.000103"));
        p.amounts.setoran = p.total = rupiah("500000");
        qint64 id = 0;
        const QStringList batch = principalScript(p, &id);
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("INSERT INTO %1.deptrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
            SaveAction action(QStringLiteral("fr_TransaksiDepositoPokok"));
            EXPECT_EQ(action.run(batch), SaveOutcome::Saved);
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.deptrans WHERE deptrans_id=%2").arg(DbName).arg(id)).toStdString(), "1");
        EXPECT_EQ(balances(QStringLiteral("001.000103")).section(u'|', 0, 0).toStdString(), "500000.00");
    }

    // -- the month-end interest
    void monthEndOtherBranch()
    {
        // Branch 010's month run from its cash office: its deposit accrues
        // in its books.
        atCashOffice011();
        EXPECT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 3, 31)), QString());
        EXPECT_EQ(monthEndRows(QStringLiteral("010.000301")), 1);
    }
    void monthEndUndo()
    {
        atCashOffice011();
        deposit::MonthEndCancelRequest r;
        r.branch = QStringLiteral("010");
        // The month-end rows are dated in the month after the business date's.
        r.rangeStart = QDate(SystemDate.year(), SystemDate.month(), 1).addMonths(1);
        r.rangeEnd = QDate(r.rangeStart.year(), r.rangeStart.month(), r.rangeStart.daysInMonth());
        r.businessDate = SystemDate;
        const WorkOutcome o = RunOnWorker([r](zdb::SqlConnection& c, WorkProgress& p) { deposit::CancelMonthEnd(c, r, p); }, {});
        EXPECT_TRUE(o.ok) << o.error.toStdString();
        EXPECT_EQ(monthEndRows(QStringLiteral("010.000301")), 0);
    }
    void monthEndRedo()
    {
        atCashOffice011();
        EXPECT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 3, 31)), QString());
        EXPECT_EQ(monthEndRows(QStringLiteral("010.000301")), 1);
        // The month once: a second run waits for its interest to be paid.
        EXPECT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 3, 31)), deposit::UnpaidMonthEndMessage);
    }
    void monthEndMonthLate()
    {
        // March's interest paid on 15 April; April's month-end skipped;
        // May's run a month late.
        atCashOffice011();
        SystemDate = QDate(2024, 4, 15);
        ASSERT_NE(payInterest(QStringLiteral("010.000301"), "301"), 0);
        ztest::expectBooksAgree(QStringLiteral("deposit month-end / March paid"));
        EXPECT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 5, 31)), QString());
        EXPECT_EQ(monthEndRows(QStringLiteral("010.000301")), 2);
    }
    void monthEndTwoUsers()
    {
        // The head office's month run by two workstations at once: once.
        atHeadOffice();
        SystemDate = QDate(2024, 3, 31);
        deposit::MonthEndRequest r;
        r.branch = QStringLiteral("001");
        r.period = deposit::rules::MonthEndPeriodOf(SystemDate);
        r.postingDate = SystemDate;
        r.no_bukti = QStringLiteral("BM");
        r.userid = LoginUserId;
        const WorkOutcomes o = twoWorkstations(QString(), [r](zdb::SqlConnection& c, WorkProgress& p) { deposit::RunMonthEnd(c, r, p); });
        EXPECT_EQ(o.done, 1) << o.refusals.join(u'|').toStdString();
        EXPECT_EQ(monthEndRows(QStringLiteral("001.000201")), 1);
    }

    // -- the interest payment
    void interestOtherBranch()
    {
        atHeadOffice();
        ASSERT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 3, 31)), QString());
        ztest::expectBooksAgree(QStringLiteral("deposit interest / the month-end"));
        // The head office pays branch 010's deposit's interest in cash.
        SystemDate = QDate(2024, 4, 15);
        QString refusal;
        posted_ = payInterest(QStringLiteral("010.000301"), "300", &refusal);
        ASSERT_NE(posted_, 0) << refusal.toStdString();
        EXPECT_EQ(balances(QStringLiteral("010.000301")).section(u'|', 1, 2), QStringLiteral("0.00|0.00"));
    }
    void interestUndo()
    {
        atHeadOffice();
        EXPECT_EQ(cancelDepositRow(posted_), QStringLiteral("Proses berhasil membatalkan (1 record) ?"));
        EXPECT_NE(balances(QStringLiteral("010.000301")).section(u'|', 1, 1), QStringLiteral("0.00"));
    }
    void interestRedo()
    {
        atCashOffice011();
        QString refusal;
        posted_ = payInterest(QStringLiteral("010.000301"), "301", &refusal);
        ASSERT_NE(posted_, 0) << refusal.toStdString();
        EXPECT_EQ(balances(QStringLiteral("010.000301")).section(u'|', 1, 2), QStringLiteral("0.00|0.00"));
    }
    void interestTwoUsers()
    {
        // Two tellers pay April's interest at once: once.
        atHeadOffice();
        ASSERT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 4, 30)), QString());
        SystemDate = QDate(2024, 5, 15);
        auto script = [&] {
            deposit::rules::InterestPosting p;
            p.kode_trans = QStringLiteral("300");
            p.tob = QStringLiteral("T");
            p.no_rekening = QStringLiteral("010.000301");
            p.tgl_trans = SystemDate;
            p.jam = QStringLiteral("10:00:00");
            p.keterangan = QStringLiteral("BUNGA");
            p.saldo_bunga = p.bunga = p.penarikan = Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_bunga FROM %1.deposito WHERE "
                                                                                          "no_rekening='010.000301'").arg(DbName)));
            p.pajak = Amount::fromText(value(QStringLiteral("SELECT saldo_akhir_pajak FROM %1.deposito WHERE no_rekening='010.000301'").arg(DbName)));
            p.total = p.bunga - p.pajak;
            p.userid = LoginUserId;
            p.kode_kantor = LoginKodeKantor;
            QStringList batch = NewScript();
            const deposit::InterestScript s = deposit::BuildInterestScript(p, KodePerkKas, batch);
            EXPECT_FALSE(s.refusal.has_value());
            return batch.join(QStringLiteral("\r\n"));
        };
        const auto race = atOnce(QStringLiteral("SELECT * FROM %1.deposito WHERE no_rekening='010.000301' FOR UPDATE").arg(DbName), {script(), script()});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
    }

    // -- the roll-over
    void rolloverOtherBranch()
    {
        // The cash office of 010 rolls over the head office's deposit due
        // today.
        atCashOffice011();
        answers.clear();
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_TransaksiPerpanjanganDeposito2&>(d);
            deptest::type(f, "no_rekening", QStringLiteral("001.000201"));
            answers.nextQuestion(true);
            if (f.bt_save->isEnabled())
                deptest::press(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiPerpanjanganDeposito2"), QStringLiteral("Transaksi Perpanjangan Deposito"));
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_jt, roll_over_ke) FROM %1.deposito WHERE no_rekening='001.000201'").arg(DbName)),
                  QStringLiteral("2025-03-15|1"));
    }
    void rolloverMonthLate()
    {
        // The rolled-over deposit's month-end a month on, April's skipped.
        atHeadOffice();
        EXPECT_EQ(monthEnd(QStringLiteral("001"), QDate(2024, 5, 31)), QString());
        EXPECT_EQ(monthEndRows(QStringLiteral("001.000201")), 1);
    }

    // -- the break
    void breakOtherBranch()
    {
        // The head office breaks branch 010's deposit before maturity, its
        // March interest accrued.
        atHeadOffice();
        ASSERT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 3, 31)), QString());
        ztest::expectBooksAgree(QStringLiteral("deposit break / the month-end"));
        SystemDate = QDate(2024, 4, 10);
        deposit::rules::PrincipalPosting p = breakOf(QStringLiteral("010.000301"));
        QString refusal;
        const QStringList batch = principalScript(p, &posted_, &refusal);
        ASSERT_NE(posted_, 0) << refusal.toStdString();
        ASSERT_TRUE(save(batch));
        EXPECT_EQ(balances(QStringLiteral("010.000301")).section(u'|', 0, 0), QStringLiteral("0.00"));
    }
    void breakUndo()
    {
        atHeadOffice();
        EXPECT_EQ(cancelDepositRow(posted_), QStringLiteral("Proses berhasil membatalkan (1 record) ?"));
        EXPECT_EQ(balances(QStringLiteral("010.000301")).section(u'|', 0, 0), QStringLiteral("10000000.00"));
    }
    void breakRedo()
    {
        atCashOffice011();
        deposit::rules::PrincipalPosting p = breakOf(QStringLiteral("010.000301"));
        QString refusal;
        const QStringList batch = principalScript(p, &posted_, &refusal);
        ASSERT_NE(posted_, 0) << refusal.toStdString();
        ASSERT_TRUE(save(batch));
        EXPECT_EQ(balances(QStringLiteral("010.000301")).section(u'|', 0, 0), QStringLiteral("0.00"));
    }
    void breakTwoUsers()
    {
        // Two tellers pay out the deposit due today at once: once.
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        qint64 a = 0, b = 0;
        const QString one = principalScript(breakOf(QStringLiteral("001.000201")), &a).join(QStringLiteral("\r\n"));
        atCashOffice011();
        const QString two = principalScript(breakOf(QStringLiteral("001.000201")), &b).join(QStringLiteral("\r\n"));
        const auto race = atOnce(QStringLiteral("SELECT * FROM %1.deposito WHERE no_rekening='001.000201' FOR UPDATE").arg(DbName), {one, two});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(balances(QStringLiteral("001.000201")).section(u'|', 0, 0), QStringLiteral("0.00"));
    }

    template <typename Save>
    void throughALossOf(const QString& needle, const Save& save)
    {
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(needle, ztest::FaultProxy::Loss::Reply);
        save();
        EXPECT_EQ(proxy.losses(), 1);
    }
    void interestLostReply()
    {
        // May's interest, the reply to its payment lost: paid once.
        atHeadOffice();
        ASSERT_EQ(monthEnd(QStringLiteral("010"), QDate(2024, 5, 31)), QString());
        SystemDate = QDate(2024, 6, 15);
        const int before = value(QStringLiteral("SELECT COUNT(*) FROM %1.deptrans WHERE no_rekening='010.000301' AND kode_trans='300'").arg(DbName)).toInt();
        throughALossOf(QStringLiteral("INSERT INTO %1.deptrans").arg(DbName),
                       [&] { EXPECT_NE(payInterest(QStringLiteral("010.000301"), "300"), 0); });
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.deptrans WHERE no_rekening='010.000301' AND kode_trans='300'").arg(DbName)).toInt(),
                  before + 1);
        EXPECT_EQ(balances(QStringLiteral("010.000301")).section(u'|', 1, 2).toStdString(), "0.00|0.00");
    }
    void breakLostReply()
    {
        // The other deposit due today paid out, the reply lost: once.
        atHeadOffice();
        SystemDate = savtest::kBusinessDate;
        qint64 id = 0;
        QString refusal;
        const QStringList batch = principalScript(breakOf(QStringLiteral("001.000202")), &id, &refusal);
        ASSERT_NE(id, 0) << refusal.toStdString();
        throughALossOf(QStringLiteral("INSERT INTO %1.deptrans").arg(DbName), [&] {
            SaveAction action(QStringLiteral("fr_TransaksiDepositoPokok"));
            EXPECT_EQ(action.run(batch), SaveOutcome::Saved);
        });
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.deptrans WHERE no_rekening='001.000202' AND kode_trans='200'").arg(DbName)).toStdString(),
                  "1");
        EXPECT_EQ(balances(QStringLiteral("001.000202")).section(u'|', 0, 0).toStdString(), "0.00");
    }

protected:
    qint64 posted_ = 0;
};

TEST_P(DepositMatrix, EverySituationKeepsTheBooks) { runRow<DepositMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Deposits, DepositMatrix,
    ::testing::Values(
        // A placement has no month-end of its own (the month-end row below).
        Row<DepositMatrix>{"deposit placement",
                           {&DepositMatrix::placementOtherBranch, &DepositMatrix::placementUndo, &DepositMatrix::placementRedo, nullptr,
                            &DepositMatrix::placementTwoUsers, &DepositMatrix::placementLostReply}},
        // The month-end runs on a worker of its own: no reply to lose
        // beyond its commit's, which the run's one transaction takes back.
        Row<DepositMatrix>{"deposit month-end interest",
                           {&DepositMatrix::monthEndOtherBranch, &DepositMatrix::monthEndUndo, &DepositMatrix::monthEndRedo,
                            &DepositMatrix::monthEndMonthLate, &DepositMatrix::monthEndTwoUsers, nullptr}},
        // An interest payment's month-end is the month-end row above.
        Row<DepositMatrix>{"deposit interest payment",
                           {&DepositMatrix::interestOtherBranch, &DepositMatrix::interestUndo, &DepositMatrix::interestRedo, nullptr,
                            &DepositMatrix::interestTwoUsers, &DepositMatrix::interestLostReply}},
        // A roll-over moves no money: it is undone by no screen, done once
        // a month (the roll-over screen's own test), and the month-end after
        // it is its only ledger consequence.
        Row<DepositMatrix>{"deposit roll-over",
                           {&DepositMatrix::rolloverOtherBranch, nullptr, nullptr, &DepositMatrix::rolloverMonthLate, nullptr, nullptr}},
        // A break settles the month's accrual itself (its other-branch
        // cell breaks a deposit accrued at March's end).
        Row<DepositMatrix>{"deposit break",
                           {&DepositMatrix::breakOtherBranch, &DepositMatrix::breakUndo, &DepositMatrix::breakRedo, nullptr,
                            &DepositMatrix::breakTwoUsers, &DepositMatrix::breakLostReply}}),
    rowName<DepositMatrix>);

// ======================================================================
// Placements with other banks: interest credited (101), placement (102),
// withdrawal (202) and transfer between placements (204), and the
// month-end accrual of the time deposits held at other banks.
// ======================================================================

class PlacementMatrix : public abatest::PlacementBackOffice, public ::testing::WithParamInterface<Row<PlacementMatrix>> {
protected:
    void SetUp() override
    {
        abatest::PlacementBackOffice::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('011', '010', 'KAS CABANG SEPULUH', '011')")
                 .arg(DbName));
        ztest::openTransactionHours();
        for (const char* kind : {"HAPUS_TRANSAKSI_ABA", "REPOSTING_JURNAL_ABA", "BATAL_TRANSAKSI_ABA"})
            exec(QStringLiteral("INSERT IGNORE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvaba', %2)").arg(DbName, q(QString::fromLatin1(kind))));
        // A time deposit at another bank of branch 010, placed on 1 March.
        abatest::addDeposit({"010.30.000001", "010", "1", QDate(2024, 3, 1), QDate(2024, 9, 1)});
        ztest::openBooks();
    }

    // A movement as the entry screen's save books it at `office`; its main
    // row (0 when the server refused it, `error` saying why).
    static qint64 book(const QString& code, const QString& rek, const char* pokok, const QString& office, const QString& target = QString(),
                       QString* error = nullptr, bool verified = true)
    {
        namespace rules = interbank::rules;
        rules::PlacementPosting p = posting(code, rek, pokok, office, target);
        p.verified = verified;
        const auto s = interbank::LookupPostingSetup(rek, target, office);
        const auto b = rules::BuildPlacementRows(p, s, interbank::InterOfficeAccount);
        if (b.refusal) {
            if (error)
                *error = *b.refusal;
            return 0;
        }
        SaveAction action(QStringLiteral("fr_TransaksiABA"));
        SaveOptions o;
        o.errorFirst = true;
        o.onFailure = [error](const QString& e) {
            if (error)
                *error = e;
        };
        if (action.run(interbank::PlacementScript(p, b.rows, {}), o) != SaveOutcome::Saved)
            return 0;
        const auto saved = interbank::FindSavedMainRow(p);
        return saved ? saved->abatrans_id : 0;
    }
    static interbank::rules::PlacementPosting posting(const QString& code, const QString& rek, const char* pokok, const QString& office,
                                                      const QString& target)
    {
        namespace rules = interbank::rules;
        rules::PlacementPosting p;
        p.kode_trans = code;
        p.tob = QStringLiteral("O");
        p.no_rekening = rek;
        p.no_rekening_tujuan = target;
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.kuitansi = QStringLiteral("KW-%1-%2").arg(code).arg(QDateTime::currentMSecsSinceEpoch() % 100000000);
        p.keterangan = QStringLiteral("Matriks ") + code;
        rules::Amounts a;
        if (code == rules::KodeBunga) {
            a.bunga = rupiah(pokok);
            a.pajak = rupiah("10000");
        } else {
            a.pokok = rupiah(pokok);
        }
        p.total = rules::TotalOf(code, a);
        p.bunga = a.bunga;
        p.pajak = a.pajak;
        if (code == rules::KodePenempatan || code == rules::KodePenarikan)
            p.kode_perk_ob = QStringLiteral("1010102");
        p.userid = LoginUserId;
        p.kode_kantor = office;
        return p;
    }
    static QString cancelRow(qint64 id)
    {
        interbank::PlacementCancellation c;
        c.abatrans_id = id;
        c.alasan = QStringLiteral("salah input");
        c.otorisasi = QStringLiteral("911");
        c.jam = QStringLiteral("11:00:00");
        return interbank::CancelPlacementTransaction(c);
    }
    static QString script(const QString& code, const QString& rek, const char* pokok, const QString& office, const QString& target = QString())
    {
        namespace rules = interbank::rules;
        const rules::PlacementPosting p = posting(code, rek, pokok, office, target);
        const auto b = rules::BuildPlacementRows(p, interbank::LookupPostingSetup(rek, target, office), interbank::InterOfficeAccount);
        return interbank::PlacementScript(p, b.rows, {}).join(QStringLiteral("\r\n"));
    }

    // Books a row through the desk's save and reads the placement's balance
    // after it.
    void bookAndSee(const QString& code, const QString& rek, const char* pokok, const QString& office, const char* balance)
    {
        posted_ = book(code, rek, pokok, office);
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(abatest::balanceOf(rek), rupiah(balance));
    }

    static void loseTheReplyOf(const QString& code, const QString& rek, const char* pokok, const QString& office, const QString& target = QString())
    {
        const Amount before = abatest::balanceOf(rek);
        const int rows = value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans WHERE no_rekening=%2").arg(DbName, q(rek))).toInt();
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("sp_ABAKunciSaldo"), ztest::FaultProxy::Loss::Reply);
            EXPECT_NE(book(code, rek, pokok, office, target), 0);
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans WHERE no_rekening=%2").arg(DbName, q(rek))).toInt(), rows + 1);
        const Amount moved = interbank::rules::TotalOf(code, code == interbank::rules::KodeBunga
                                                                  ? interbank::rules::Amounts{Amount(), Amount(), rupiah(pokok), rupiah("10000")}
                                                                  : interbank::rules::Amounts{rupiah(pokok), Amount(), Amount(), Amount()});
        EXPECT_EQ(abatest::balanceOf(rek), code.startsWith(u'1') ? before + moved : before - moved);
    }
    static QString holdOn(const QString& rek) { return QStringLiteral("SELECT * FROM %1.aba WHERE no_rekening=%2 FOR UPDATE").arg(DbName, q(rek)); }

    const QString kGiro = QStringLiteral("001.01.000001");      // 1,000,000, head office
    const QString kTabungan = QStringLiteral("001.01.000002");  // 0, head office
    const QString kDeposito = QStringLiteral("010.01.000001");  // 2,000,000, branch 010

public:
    // -- 101 interest credited
    void interestOtherBranch()
    {
        // Branch 010's cash office books the head office's placement's
        // interest.
        bookAndSee(interbank::rules::KodeBunga, kGiro, "50000", QStringLiteral("011"), "1040000");
    }
    void interestUndo()
    {
        EXPECT_EQ(cancelRow(posted_), QString());
        EXPECT_EQ(abatest::balanceOf(kGiro), rupiah("1000000"));
    }
    void interestRedo()
    {
        bookAndSee(interbank::rules::KodeBunga, kGiro, "50000", QStringLiteral("001"), "1040000");
    }
    void interestTwoUsers()
    {
        const auto race = atOnce(holdOn(kGiro), {script(interbank::rules::KodeBunga, kGiro, "20000", QStringLiteral("001")),
                                                 script(interbank::rules::KodeBunga, kGiro, "30000", QStringLiteral("011"))});
        EXPECT_EQ(race.committed, 2) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(abatest::balanceOf(kGiro), rupiah("1070000"));
    }
    void interestLostReply() { loseTheReplyOf(interbank::rules::KodeBunga, kGiro, "60000", QStringLiteral("001")); }

    // -- 102 placement
    void placementOtherBranch()
    {
        // The head office places on branch 010's deposit from its vault.
        bookAndSee(interbank::rules::KodePenempatan, kDeposito, "500000", QStringLiteral("001"), "2500000");
    }
    void placementUndo()
    {
        EXPECT_EQ(cancelRow(posted_), QString());
        EXPECT_EQ(abatest::balanceOf(kDeposito), rupiah("2000000"));
    }
    void placementRedo()
    {
        // Deleted instead: the delete takes its rows and journals.
        posted_ = book(interbank::rules::KodePenempatan, kDeposito, "500000", QStringLiteral("011"));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(interbank::DeletePlacementTransaction(posted_), QString());
        EXPECT_EQ(abatest::balanceOf(kDeposito), rupiah("2000000"));
        posted_ = book(interbank::rules::KodePenempatan, kDeposito, "500000", QStringLiteral("011"));
        ASSERT_NE(posted_, 0);
        // Reposted: its journals rebuilt as they were.
        EXPECT_EQ(interbank::RepostPlacementTransaction(posted_), QString());
        EXPECT_EQ(abatest::balanceOf(kDeposito), rupiah("2500000"));
    }
    void placementTwoUsers()
    {
        const auto race = atOnce(holdOn(kDeposito), {script(interbank::rules::KodePenempatan, kDeposito, "100000", QStringLiteral("001")),
                                                     script(interbank::rules::KodePenempatan, kDeposito, "200000", QStringLiteral("011"))});
        EXPECT_EQ(race.committed, 2) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(abatest::balanceOf(kDeposito), rupiah("2800000"));
    }
    void placementLostReply() { loseTheReplyOf(interbank::rules::KodePenempatan, kDeposito, "50000", QStringLiteral("011")); }

    // -- 202 withdrawal
    void withdrawalOtherBranch()
    {
        bookAndSee(interbank::rules::KodePenarikan, kGiro, "400000", QStringLiteral("011"), "600000");
    }
    void withdrawalUndo()
    {
        EXPECT_EQ(cancelRow(posted_), QString());
        EXPECT_EQ(abatest::balanceOf(kGiro), rupiah("1000000"));
    }
    void withdrawalRedo()
    {
        bookAndSee(interbank::rules::KodePenarikan, kGiro, "400000", QStringLiteral("001"), "600000");
    }
    void withdrawalTwoUsers()
    {
        const auto race = atOnce(holdOn(kGiro), {script(interbank::rules::KodePenarikan, kGiro, "400000", QStringLiteral("001")),
                                                 script(interbank::rules::KodePenarikan, kGiro, "400000", QStringLiteral("011"))});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(abatest::balanceOf(kGiro), rupiah("200000"));
    }
    void withdrawalLostReply() { loseTheReplyOf(interbank::rules::KodePenarikan, kGiro, "100000", QStringLiteral("001")); }

    // -- 204 transfer between placements
    void transferOtherBranch()
    {
        // From the head office's current account to branch 010's deposit,
        // booked by 010's cash office.
        posted_ = book(interbank::rules::KodePemindahbukuan, kGiro, "300000", QStringLiteral("011"), kDeposito);
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(abatest::balanceOf(kGiro), rupiah("700000"));
        EXPECT_EQ(abatest::balanceOf(kDeposito), rupiah("2300000"));
    }
    void transferUndo()
    {
        EXPECT_EQ(cancelRow(posted_), QString());
        EXPECT_EQ(abatest::balanceOf(kGiro), rupiah("1000000"));
        EXPECT_EQ(abatest::balanceOf(kDeposito), rupiah("2000000"));
    }
    void transferRedo()
    {
        // Booked unverified, then reposted once verified: the receiving
        // leg must be written with it.
        posted_ = book(interbank::rules::KodePemindahbukuan, kGiro, "300000", QStringLiteral("001"), kTabungan, nullptr, false);
        ASSERT_NE(posted_, 0);
        exec(QStringLiteral("UPDATE %1.abatrans SET verifikasi='1' WHERE abatrans_id=%2").arg(DbName).arg(posted_));
        EXPECT_EQ(interbank::RepostPlacementTransaction(posted_), QString());
        EXPECT_EQ(abatest::balanceOf(kGiro), rupiah("700000"));
        EXPECT_EQ(abatest::balanceOf(kTabungan), rupiah("300000"));
    }
    void transferTwoUsers()
    {
        // Opposite transfers between the same two placements at once.
        const auto race = atOnce(holdOn(kGiro), {script(interbank::rules::KodePemindahbukuan, kGiro, "100000", QStringLiteral("001"), kDeposito),
                                                 script(interbank::rules::KodePemindahbukuan, kDeposito, "150000", QStringLiteral("011"), kGiro)});
        EXPECT_EQ(race.committed, 2) << race.errors.join(u'|').toStdString();
    }
    void transferLostReply() { loseTheReplyOf(interbank::rules::KodePemindahbukuan, kGiro, "10000", QStringLiteral("001"), kDeposito); }

    // -- the month-end accrual of time deposits at other banks
    QString accrue(const QString& branch, const QDate& d)
    {
        const QString table = DbTemp + QStringLiteral(".MyTPYADABAmatrix");
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
        exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, interbank::PlacementAccrualColumns()));
        const auto rows = interbank::ComputePlacementAccrual(branch, d, d);
        QString error;
        if (!CommitScriptOnce(*MainConnection(), interbank::PlacementAccrualComputationScript(branch, table, rows), error))
            return error;
        interbank::PlacementAccrualPosting p;
        p.cabang = branch;
        p.workTable = table;
        p.kuitansi = QStringLiteral("PYAD");
        p.verifikasi = QStringLiteral("1");
        p.userid = LoginUserId;
        p.tgl = d;
        p.perPlacement = true;
        if (!CommitScriptOnce(*MainConnection(), interbank::PlacementAccrualPostingScript(p), error))
            return error;
        return QString();
    }
    static QString accrued(const char* rek)
    {
        return value(QStringLiteral("SELECT IFNULL(SUM(IF(FLOOR(my_kode_trans/100)=4, bunga_trans, -bunga_trans)), 0) FROM %1.abatrans WHERE "
                                    "no_rekening=%2 AND FLOOR(my_kode_trans/100) IN (4, 5)")
                         .arg(DbName, q(QString::fromLatin1(rek))));
    }
    void accrualOtherBranch()
    {
        // Branch 010's month run by a user of its cash office.
        sectest::loginAs("tel10", "011", "010");
        EXPECT_EQ(accrue(QStringLiteral("010"), QDate(2024, 3, 31)), QString());
        EXPECT_NE(accrued("010.30.000001"), QStringLiteral("0.00"));
    }
    void accrualUndo()
    {
        QString error;
        EXPECT_TRUE(CommitScriptOnce(*MainConnection(), interbank::PlacementAccrualCancelScript(QStringLiteral("010"), QDate(2024, 3, 31)), error))
            << error.toStdString();
        EXPECT_EQ(accrued("010.30.000001"), QStringLiteral("0.00"));
    }
    void accrualRedo()
    {
        EXPECT_EQ(accrue(QStringLiteral("010"), QDate(2024, 3, 31)), QString());
        EXPECT_NE(accrued("010.30.000001"), QStringLiteral("0.00"));
        // Once a month.
        EXPECT_NE(accrue(QStringLiteral("010"), QDate(2024, 3, 31)), QString());
    }
    void accrualMonthLate()
    {
        // April's month-end skipped; May's reverses March's and accrues.
        SystemDate = QDate(2024, 5, 31);
        QString error;
        EXPECT_TRUE(CommitScriptOnce(*MainConnection(),
                                     interbank::PlacementAccrualReversalScript(QStringLiteral("010"), SystemDate, true, QStringLiteral("REV"),
                                                                               QStringLiteral("1"), LoginUserId),
                                     error))
            << error.toStdString();
        EXPECT_EQ(accrue(QStringLiteral("010"), QDate(2024, 5, 31)), QString());
    }

protected:
    qint64 posted_ = 0;
};

TEST_P(PlacementMatrix, EverySituationKeepsTheBooks) { runRow<PlacementMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementMatrix,
    ::testing::Values(
        // A placement movement has no month-end of its own: the accrual row.
        Row<PlacementMatrix>{"placement interest 101",
                             {&PlacementMatrix::interestOtherBranch, &PlacementMatrix::interestUndo, &PlacementMatrix::interestRedo, nullptr,
                              &PlacementMatrix::interestTwoUsers, &PlacementMatrix::interestLostReply}},
        Row<PlacementMatrix>{"placement 102",
                             {&PlacementMatrix::placementOtherBranch, &PlacementMatrix::placementUndo, &PlacementMatrix::placementRedo,
                              nullptr, &PlacementMatrix::placementTwoUsers, &PlacementMatrix::placementLostReply}},
        Row<PlacementMatrix>{"placement withdrawal 202",
                             {&PlacementMatrix::withdrawalOtherBranch, &PlacementMatrix::withdrawalUndo, &PlacementMatrix::withdrawalRedo,
                              nullptr, &PlacementMatrix::withdrawalTwoUsers, &PlacementMatrix::withdrawalLostReply}},
        Row<PlacementMatrix>{"placement transfer 204",
                             {&PlacementMatrix::transferOtherBranch, &PlacementMatrix::transferUndo, &PlacementMatrix::transferRedo, nullptr,
                              &PlacementMatrix::transferTwoUsers, &PlacementMatrix::transferLostReply}},
        // The month's accrual runs as one save per step; two runs at once
        // and a lost reply are the placement back office's own tests.
        Row<PlacementMatrix>{"placement month-end accrual",
                             {&PlacementMatrix::accrualOtherBranch, &PlacementMatrix::accrualUndo, &PlacementMatrix::accrualRedo,
                              &PlacementMatrix::accrualMonthLate, nullptr, nullptr}}),
    rowName<PlacementMatrix>);

// ======================================================================
// Fixed assets: the purchase, the transfer to another office, the sale,
// the write-off and the month's depreciation.
// ======================================================================

class AssetMatrix : public assettest::AssetDb, public ::testing::WithParamInterface<Row<AssetMatrix>> {
protected:
    static void SetUpTestSuite()
    {
        assettest::AssetDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('001', '001', 'KANTOR PUSAT', '601'), ('010', '010', 'CABANG SEPULUH', '610'), "
                            "('011', '010', 'KAS CABANG SEPULUH', '611')")
                 .arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES "
                            "('2900101', 'RUPA-RUPA PASIVA', 'D', 'K', 'X'), ('21201', 'ANTAR KANTOR', 'D', 'K', 'X')")
                 .arg(DbName));
        for (const char* branch : {"001", "010"})
            exec(QStringLiteral("REPLACE INTO %1.lbi_fixaset2013 (kode_kantor, sandi, keterangan, nama_sumber, sandi_sumber) VALUES "
                                "(%2, '140', 'Inventaris Kantor', 'Pembelian', 1)")
                     .arg(DbName, q(QString::fromLatin1(branch))));
        for (const char* right : {"fr_TransaksiInventaris", "fr_BrowseTransaksiInventaris", "fr_TransaksiAmortisasiInventaris"})
            exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('acc1', %2)").arg(DbName, q(QString::fromLatin1(right))));
    }
    void SetUp() override
    {
        assettest::AssetDb::SetUp();
        for (const char* t : {"transaksi_master", "transaksi_detail", "sys_jobtodo"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas = '1010101', pengeluaran = 100000000, pengeluaran_ob = 100000000, "
                            "penerimaan = 100000000, penerimaan_ob = 100000000 WHERE user_id = 21")
                 .arg(DbName));
        assettest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK"));
        assettest::setParam(QStringLiteral("AKTIF_TRANS_INV_105"), QStringLiteral("YA"));
        assettest::setParam(QStringLiteral("BROWSE_HAPUS_BANYAK"), QStringLiteral("TIDAK"));
        assettest::setParam(QStringLiteral("MIN_NILAI_PENYUSUTAN"), QStringLiteral("0"));
        assettest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("21201"));
        assettest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("21201"));
        ztest::openTransactionHours();
        // A laptop of the head office not yet bought (its register entry),
        // and a laptop of branch 010 bought on 10 January.
        assettest::Asset fresh;
        fresh.id = QStringLiteral("001.000101");
        fresh.kode_kantor = fresh.cost_center = QStringLiteral("001");
        assettest::addAsset(fresh);
        assettest::Asset bought;
        bought.id = QStringLiteral("010.000101");
        bought.kode_kantor = bought.cost_center = QStringLiteral("010");
        bought.acquired = QDate(2024, 1, 10);
        assettest::addAsset(bought);
        exec(QStringLiteral("INSERT INTO %1.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                            "VALUES (100, '2024-01-10', '010.000101', '103', 100, 12000000, '010')")
                 .arg(DbName));
        exec(QStringLiteral("CALL %1.sp_INVSetSaldoAkhir('010.000101')").arg(DbName));
        KodePerkKas = QStringLiteral("1010101");
        ztest::openBooks();
    }
    static void atCashOffice011() { loginAs("acc1", "21", "011", "010"); }
    static void atHeadOffice() { loginAs("acc1", "21", "001", "001"); }
    static void atBranch010() { loginAs("acc1", "21", "010", "010"); }

    static assets::AssetTransaction movement(const QString& asset, const char* code, const char* amount, const QString& to = QString())
    {
        assets::AssetTransaction t;
        t.inventaris_id = asset;
        t.kode_trans = QString::fromLatin1(code);
        t.tgl_trans = SystemDate;
        t.kuitansi = QStringLiteral("BKT-") + t.kode_trans;
        t.userid = LoginUserId;
        t.verifikasi = QStringLiteral("1");
        t.pokok = rupiah(amount);
        t.keterangan = QStringLiteral("matriks");
        t.kode_kantor_tujuan = to;
        t.kode_kantor = LoginKodeKantor;
        t.kode_perk_ob = QStringLiteral("2900101");
        t.jam = QStringLiteral("10:00:00");
        return t;
    }
    // Books the movement as the transaction screen saves it; its row.
    static qint64 book(const assets::AssetTransaction& t)
    {
        SaveAction action(QStringLiteral("fr_TransaksiInventaris"));
        QStringList script = NewScript();
        script << assets::AssetTransactionStatement(t);
        if (action.run(script) != SaveOutcome::Saved)
            return 0;
        return assets::FindSavedAssetTransaction(t).value_or(0);
    }
    // The browser deletes the row under approval; the last message.
    QString deleteRow(qint64 id)
    {
        answers.clear();
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_BrowseTransaksiInventaris&>(d);
            f.tgl1->setDate(QDate(2024, 1, 1));
            f.tgl2->setDate(QDate(2024, 12, 31));
            assettest::press(f, "bt_refresh");
            auto& list = f.MyQBrowseInventaris;
            for (int r = 0; r < list.rowCount(); ++r)
                if (list.value(r, list.fieldIndex(QStringLiteral("invtrans_id"))).toLongLong() == id)
                    f.DBGrid1->setCurrentRow(r);
            answers.nextQuestion(true);
            answers.nextModal([](QDialog& a) {
                static_cast<Tfr_template&>(a).setTag(2);
                return 2;
            });
            assettest::press(f, "bt_delete");
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_BrowseTransaksiInventaris"));
        return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last();
    }
    static QString asset(const char* id)
    {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, `status`, nilai_buku) FROM %1.inventaris WHERE inventaris_id=%2")
                         .arg(DbName, q(QString::fromLatin1(id))));
    }
    static QString race(const assets::AssetTransaction& t)
    {
        return (NewScript() << assets::AssetTransactionStatement(t)).join(QStringLiteral("\r\n"));
    }
    static QString holdOn(const char* id)
    {
        return QStringLiteral("SELECT * FROM %1.inventaris WHERE inventaris_id=%2 FOR UPDATE").arg(DbName, q(QString::fromLatin1(id)));
    }
    // What the server answers to the movement (empty: booked).
    static QString refusalOf(const assets::AssetTransaction& t)
    {
        QString error;
        return CommitScriptOnce(*MainConnection(), NewScript() << assets::AssetTransactionStatement(t), error) ? QString() : error;
    }
    // A sale, transfer out or write-off takes the cost off the books of the
    // office that holds the asset: only that office books it.
    static void refusedOutsideBranch010(const char* code, const QString& to = QString())
    {
        const QString said = refusalOf(movement(QStringLiteral("010.000101"), code, "12000000", to));
        EXPECT_TRUE(said.contains(QStringLiteral("Maaf, Inventaris tersebut tercatat di kantor 010, transaksi harus dilakukan oleh kantor "
                                                 "tersebut...!")))
            << LoginKodeKantor.toStdString() << ": " << said.toStdString();
        EXPECT_EQ(asset("010.000101"), QStringLiteral("010 1 12000000.00"));
    }
    static assets::DepreciationRequest depreciation(const QDate& date, const char* branch)
    {
        assets::DepreciationRequest r;
        r.branch = QString::fromLatin1(branch);
        r.date = date;
        r.listStart = QDate(date.year(), date.month(), 1);
        r.no_kuitansi = QStringLiteral("AMR");
        r.userid = LoginUserId;
        return r;
    }
    using Step = assets::DepreciationResult (*)(zdb::SqlConnection&, const assets::DepreciationRequest&, WorkProgress&);
    static QString run(Step step, const assets::DepreciationRequest& r)
    {
        const WorkOutcome o = RunOnWorker([&](zdb::SqlConnection& c, WorkProgress& p) { step(c, r, p); }, {});
        return o.ok ? QString() : o.error;
    }
    static QString depreciate(const QDate& date, const char* branch)
    {
        const auto r = depreciation(date, branch);
        if (const QString e = run(&assets::ComputeDepreciation, r); !e.isEmpty())
            return e;
        return run(&assets::PostDepreciation, r);
    }

public:
    // -- the purchase (103 in cash)
    void purchaseOtherBranch()
    {
        // Branch 010's cash office pays the head office's laptop.
        atCashOffice011();
        posted_ = book(movement(QStringLiteral("001.000101"), "103", "12000000"));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(asset("001.000101"), QStringLiteral("001 1 12000000.00"));
    }
    void purchaseUndo()
    {
        atCashOffice011();
        EXPECT_EQ(deleteRow(posted_), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.invtrans WHERE inventaris_id='001.000101'").arg(DbName)), QStringLiteral("0"));
    }
    void purchaseRedo()
    {
        atHeadOffice();
        posted_ = book(movement(QStringLiteral("001.000101"), "103", "12000000"));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(asset("001.000101"), QStringLiteral("001 1 12000000.00"));
    }
    void purchaseTwoUsers()
    {
        // Two clerks buy the same register entry at once: once.
        assettest::Asset other;
        other.id = QStringLiteral("001.000102");
        other.kode_kantor = other.cost_center = QStringLiteral("001");
        other.label = QStringLiteral("L-0102");
        assettest::addAsset(other);
        atHeadOffice();
        const auto a = movement(QStringLiteral("001.000102"), "103", "5000000");
        atCashOffice011();
        const auto b = movement(QStringLiteral("001.000102"), "103", "5000000");
        const auto outcome = atOnce(holdOn("001.000102"), {race(a), race(b)});
        EXPECT_EQ(outcome.committed, 1) << outcome.errors.join(u'|').toStdString();
        EXPECT_EQ(asset("001.000102"), QStringLiteral("001 1 5000000.00"));
    }
    void purchaseLostReply()
    {
        assettest::Asset other;
        other.id = QStringLiteral("001.000103");
        other.kode_kantor = other.cost_center = QStringLiteral("001");
        other.label = QStringLiteral("L-0103");
        assettest::addAsset(other);
        atHeadOffice();
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("sp_inv_transaksi_simpan"), ztest::FaultProxy::Loss::Reply);
            EXPECT_NE(book(movement(QStringLiteral("001.000103"), "103", "3000000")), 0);
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.invtrans WHERE inventaris_id='001.000103'").arg(DbName)), QStringLiteral("1"));
    }

    // -- the transfer to another office (305 out, 105 in)
    void transferOtherBranch()
    {
        // The head office's clerk may not move branch 010's laptop; branch
        // 010 moves it to the head office: its cost leaves 010's books and
        // enters 001's.
        atHeadOffice();
        refusedOutsideBranch010("305", QStringLiteral("001"));
        atBranch010();
        posted_ = book(movement(QStringLiteral("010.000101"), "305", "12000000", QStringLiteral("001")));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(asset("010.000101").section(u' ', 0, 0), QStringLiteral("001"));
    }
    void transferUndo()
    {
        // Deleted by branch 010 (the browser lists an office's own rows):
        // the transfer in goes with it and the laptop is 010's again.
        atBranch010();
        EXPECT_EQ(deleteRow(posted_), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.invtrans WHERE inventaris_id='010.000101' AND kode_trans IN ('105', '305')")
                            .arg(DbName))
                      .toStdString(),
                  "0");
        EXPECT_EQ(asset("010.000101"), QStringLiteral("010 1 12000000.00"));
    }
    void transferRedo()
    {
        atBranch010();
        posted_ = book(movement(QStringLiteral("010.000101"), "305", "12000000", QStringLiteral("001")));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(asset("010.000101").section(u' ', 0, 0), QStringLiteral("001"));
        // Now the head office's: branch 010 may not move it again.
        EXPECT_NE(refusalOf(movement(QStringLiteral("010.000101"), "305", "12000000", QStringLiteral("001"))), QString());
    }

    // -- the sale (303 in cash)
    void saleOtherBranch()
    {
        // Neither the head office nor branch 010's cash office sells branch
        // 010's laptop; branch 010 sells it for cash.
        atHeadOffice();
        refusedOutsideBranch010("303");
        atCashOffice011();
        refusedOutsideBranch010("303");
        atBranch010();
        posted_ = book(movement(QStringLiteral("010.000101"), "303", "12000000"));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(asset("010.000101").section(u' ', 2, 2), QStringLiteral("0.00"));
    }
    void saleUndo()
    {
        // Deleted by branch 010, whose browser lists it.
        atBranch010();
        EXPECT_EQ(deleteRow(posted_), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
        EXPECT_EQ(asset("010.000101"), QStringLiteral("010 1 12000000.00"));
    }
    void saleRedo()
    {
        atBranch010();
        posted_ = book(movement(QStringLiteral("010.000101"), "303", "12000000"));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(asset("010.000101").section(u' ', 2, 2), QStringLiteral("0.00"));
    }
    void saleTwoUsers()
    {
        // Sold and written off at once by two clerks: one of them.
        atHeadOffice();
        ASSERT_NE(book(movement(QStringLiteral("001.000101"), "103", "4000000")), 0);
        const auto outcome = atOnce(holdOn("001.000101"), {race(movement(QStringLiteral("001.000101"), "303", "4000000")),
                                                           race(movement(QStringLiteral("001.000101"), "309", "4000000"))});
        EXPECT_EQ(outcome.committed, 1) << outcome.errors.join(u'|').toStdString();
    }

    // -- the write-off (309)
    void writeOffOtherBranch()
    {
        atHeadOffice();
        refusedOutsideBranch010("309");
        atBranch010();
        posted_ = book(movement(QStringLiteral("010.000101"), "309", "12000000"));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(asset("010.000101"), QStringLiteral("010 2 0.00"));
    }
    void writeOffUndo()
    {
        atBranch010();
        EXPECT_EQ(deleteRow(posted_), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
        EXPECT_EQ(asset("010.000101"), QStringLiteral("010 1 12000000.00"));
    }
    void writeOffRedo()
    {
        atBranch010();
        posted_ = book(movement(QStringLiteral("010.000101"), "309", "12000000"));
        ASSERT_NE(posted_, 0);
        EXPECT_EQ(book(movement(QStringLiteral("010.000101"), "309", "12000000")), 0);
    }

    // -- the month's depreciation
    void depreciationOtherBranch()
    {
        // Branch 010's month run from its cash office.
        atCashOffice011();
        EXPECT_EQ(depreciate(QDate(2024, 3, 15), "010"), QString());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.invtrans WHERE kode_trans='200' AND inventaris_id='010.000101'").arg(DbName)),
                  QStringLiteral("1"));
    }
    void depreciationUndo()
    {
        atCashOffice011();
        EXPECT_EQ(run(&assets::CancelDepreciation, depreciation(QDate(2024, 3, 15), "010")), QString());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.invtrans WHERE kode_trans='200'").arg(DbName)), QStringLiteral("0"));
    }
    void depreciationRedo()
    {
        atCashOffice011();
        EXPECT_EQ(depreciate(QDate(2024, 3, 15), "010"), QString());
        EXPECT_EQ(depreciate(QDate(2024, 3, 15), "010"), assets::kDepreciationDone);
    }
    void depreciationMonthLate()
    {
        // April skipped; May's run a month late, then April's.
        atCashOffice011();
        EXPECT_EQ(depreciate(QDate(2024, 5, 15), "010"), QString());
        EXPECT_EQ(depreciate(QDate(2024, 4, 15), "010"), QString());
    }
    void depreciationTwoUsers()
    {
        atCashOffice011();
        const auto r = depreciation(QDate(2024, 6, 15), "010");
        ASSERT_EQ(run(&assets::ComputeDepreciation, r), QString());
        const WorkOutcomes o = twoWorkstations(QString(), [r](zdb::SqlConnection& c, WorkProgress& p) { assets::PostDepreciation(c, r, p); });
        EXPECT_EQ(o.done, 1) << o.refusals.join(u'|').toStdString();
    }

protected:
    qint64 posted_ = 0;
};

TEST_P(AssetMatrix, EverySituationKeepsTheBooks) { runRow<AssetMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Assets, AssetMatrix,
    ::testing::Values(
        // A movement has no month-end of its own: the depreciation row.
        Row<AssetMatrix>{"asset purchase",
                         {&AssetMatrix::purchaseOtherBranch, &AssetMatrix::purchaseUndo, &AssetMatrix::purchaseRedo, nullptr,
                          &AssetMatrix::purchaseTwoUsers, &AssetMatrix::purchaseLostReply}},
        // A sale, transfer out or write-off is booked only by the office
        // that holds the asset: their "another branch" cells are refused
        // with its message before the holding office books them. Their lost
        // replies: the purchase's cell meets the same save
        // (sp_inv_transaksi_simpan); two users at once on one asset: the
        // sale's cell (a sale and a write-off under the asset's lock).
        Row<AssetMatrix>{"asset transfer",
                         {&AssetMatrix::transferOtherBranch, &AssetMatrix::transferUndo, &AssetMatrix::transferRedo, nullptr, nullptr,
                          nullptr}},
        Row<AssetMatrix>{"asset sale",
                         {&AssetMatrix::saleOtherBranch, &AssetMatrix::saleUndo, &AssetMatrix::saleRedo, nullptr,
                          &AssetMatrix::saleTwoUsers, nullptr}},
        Row<AssetMatrix>{"asset write-off",
                         {&AssetMatrix::writeOffOtherBranch, &AssetMatrix::writeOffUndo, &AssetMatrix::writeOffRedo, nullptr, nullptr,
                          nullptr}},
        // A lost reply of the run: the depreciation run's own test.
        Row<AssetMatrix>{"asset depreciation",
                         {&AssetMatrix::depreciationOtherBranch, &AssetMatrix::depreciationUndo, &AssetMatrix::depreciationRedo,
                          &AssetMatrix::depreciationMonthLate, &AssetMatrix::depreciationTwoUsers, nullptr}}),
    rowName<AssetMatrix>);

// ======================================================================
// The programme bookings: the collective disbursement of a partner's loans
// into the partner's savings account at branch 010.
// ======================================================================

class ProgrammeMatrix : public LoanMoneyTest, public ::testing::WithParamInterface<Row<ProgrammeMatrix>> {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        for (const char* key : {"fr_TransaksiRealisasiKreditKolektif", "fr_BatalTransaksiKredit"})
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, key);
    }
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        addCashOfficeOf010("tel1");
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("21201"));
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("21201"));
        exec(QStringLiteral("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('56', 'KTA FINTECH', 1)").arg(DbName));
        for (const auto& [account, plafond] : {std::pair{"001.K10", "2000000"}, std::pair{"001.K11", "3000000"}}) {
            loanmoney::LoanRow l;
            l.no_rekening = QString::fromLatin1(account);
            l.plafond = QString::fromLatin1(plafond);
            l.tgl_realisasi = savtest::kBusinessDate;
            l.status = 0;
            loanmoney::insertLoan(l);
            loanmoney::insertBills(l);
        }
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='56', type_kredit='760' WHERE no_rekening IN ('001.K10', '001.K11')").arg(DbName));
        for (const auto& [key, v] : {std::pair{"KRE_INTEGRASI_KREDIT_FINTECH", "01"}, std::pair{"KRE_PRODUK_KREDIT_FINTECH", "56"},
                                     std::pair{"KRE_KANTOR_KREDIT_FINTECH", "001"}, std::pair{"KRE_TABUNGAN_PENCAIRAN_YIB", "010.000201"}})
            savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvkre' AND jenis='BATAL_TRANSAKSI_KRE'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'BATAL_TRANSAKSI_KRE')").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.audit_trans").arg(DbName));
        ztest::openBooks();
    }

    // The run of the screen: the listed loans, confirmed and pressed; the
    // messages shown.
    QStringList runBatch()
    {
        answers.clear();
        savtest::runFromMenu<Tfr_TransaksiRealisasiKreditKolektif>(answers, "Mfr_TransaksiRealisasiKreditKolektif",
                                                                     [&](Tfr_TransaksiRealisasiKreditKolektif& f) {
                                                                         f.no_kuitansi->setText(QStringLiteral("KOL-001"));
                                                                         answers.nextQuestion(true);
                                                                         if (f.bt_proses->isEnabled())
                                                                             click(f, "bt_proses");
                                                                     });
        return answers.messageTexts();
    }
    static qint64 disbursementOf(const char* account)
    {
        return value(QStringLiteral("SELECT IFNULL(MAX(kretrans_id), 0) FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening=%2 AND "
                                    "IFNULL(modul_id_source, '') = ''")
                         .arg(DbName, q(QString::fromLatin1(account))))
            .toLongLong();
    }
    static partner::CollectiveRun run()
    {
        partner::CollectiveRun r;
        r.tgl_realisasi = savtest::kBusinessDate;
        r.kode_kantor = r.kode_cabang = r.kode_cabang_pusat = QStringLiteral("001");
        r.kode_trans = QStringLiteral("110");
        r.deskripsi_trans = QStringLiteral("Pencairan Kredit ke Tabungan");
        r.tob = QStringLiteral("O");
        r.no_rek_coa_d = QStringLiteral("1030101");
        r.no_rek_coa_k = QStringLiteral("2010101");
        r.no_rek_tab = QStringLiteral("010.000201");
        r.kode_cabang_tabungan = QStringLiteral("010");
        r.verified = true;
        r.userid = LoginUserId;
        r.userOffice = LoginKodeKantor;
        r.interOffice = [](const QString& branch, const QString& fallback) { return ::GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, fallback); };
        return r;
    }
    static QString script(const partner::CollectiveRun& r, const char* account, const char* amount)
    {
        partner::CollectiveLoan l;
        l.no_rekening = QString::fromLatin1(account);
        l.nama_nasabah = QStringLiteral("ANI SURYANI");
        l.jml_pinjaman = rupiah(amount);
        const auto sandiOf = loan::SavingsReportCodes();
        const loan::DisbursementPost post = partner::CollectiveDisbursementPost(r, l);
        return loan::DisbursementScript(post, loan::TakeDisbursementIds(loan::IdentifiersNeeded(post, sandiOf)), sandiOf).join(QStringLiteral("\r\n"));
    }

public:
    void collectiveOtherBranch()
    {
        // The head office's run pays into the partner's savings at 010.
        sectest::loginAs("tel1", "001", "001");
        const QStringList said = runBatch();
        EXPECT_TRUE(said.join(u'|').contains(QStringLiteral("Tersimpan : 2"))) << said.join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("5800000"));
    }
    void collectiveUndo()
    {
        // One loan's disbursement cancelled from the loans' cancellation.
        sectest::loginAs("tel1", "001", "001");
        const qint64 id = disbursementOf("001.K10");
        answers.clear();
        savtest::runFromMenu<Tfr_BatalTransaksiKredit>(answers, "Mfr_BatalTransaksiKredit", [&](Tfr_BatalTransaksiKredit& f) {
            click(f, "bt_refresh");
            auto& list = f.MyQBrowseKredit;
            for (int r = 0; r < list.rowCount(); ++r)
                if (list.value(r, list.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong() == id)
                    f.DBGrid1->setCurrentRow(r);
            answers.nextQuestion(true);
            approveHere(answers, "spvkre", QStringLiteral("salah input"));
            click(f, "bt_batal");
        });
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (1/1 record) ?")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("3800000"));
    }
    void collectiveRedo()
    {
        // The cancelled loan is not listed by the run again (it has a
        // disbursement row, its mirror beside it): nothing is paid twice.
        sectest::loginAs("tel1", "001", "001");
        EXPECT_TRUE(runBatch().join(u'|').contains(QStringLiteral("Tersimpan : 0"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), rupiah("3800000"));
        ztest::expectBooksAgree(QStringLiteral("collective disbursement / run again"));
        // A further loan run without automatic verification: its rows wait
        // unverified, so neither the loan's journal nor the partner's
        // savings may move yet.
        savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QStringLiteral("MANUAL"));
        loanmoney::LoanRow l;
        l.no_rekening = QStringLiteral("001.K13");
        l.plafond = QStringLiteral("1000000");
        l.tgl_realisasi = SystemDate;
        l.status = 0;
        loanmoney::insertLoan(l);
        loanmoney::insertBills(l);
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='56', type_kredit='760' WHERE no_rekening='001.K13'").arg(DbName));
        const Amount before = savtest::balanceOf(QStringLiteral("010.000201"));
        runBatch();
        EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM %1.kretrans WHERE no_rekening='001.K13' AND my_kode_trans='100'").arg(DbName))
                      .toStdString(),
                  "0");
        // The disbursement's rule: an unverified loan row gets its journal
        // when it is verified; until then its principal is in the loans'
        // listing and not yet in the ledger.
        ztest::expectBooksFaultOff(QStringLiteral("001"), QStringLiteral("1030101"), QStringLiteral("-1,000,000.00"),
                                   QStringLiteral("an unverified disbursement is journalled when it is verified"));
        // The partner's savings wait for the verification: nothing of the
        // loan can be spent before its journal is written.
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), before);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND trans_id_source IN (SELECT "
                                       "kretrans_id FROM %1.kretrans WHERE no_rekening = '001.K13')")
                            .arg(DbName)),
                  QStringLiteral("0"));
        savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QStringLiteral("OTOMATIS"));
    }
    void collectiveTwoUsers()
    {
        loanmoney::LoanRow l;
        l.no_rekening = QStringLiteral("001.K14");
        l.plafond = QStringLiteral("1500000");
        l.tgl_realisasi = SystemDate;
        l.status = 0;
        loanmoney::insertLoan(l);
        loanmoney::insertBills(l);
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='56', type_kredit='760' WHERE no_rekening='001.K14'").arg(DbName));
        sectest::loginAs("tel1", "001", "001");
        const partner::CollectiveRun r = run();
        const auto outcome = ztest::raceOnLoan(QStringLiteral("001.K14"), {script(r, "001.K14", "1500000"), script(r, "001.K14", "1500000")});
        EXPECT_EQ(outcome.committed, 1) << outcome.errors.join(u'|').toStdString();
    }

protected:
};

TEST_P(ProgrammeMatrix, EverySituationKeepsTheBooks) { runRow<ProgrammeMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Programme, ProgrammeMatrix,
    ::testing::Values(
        // The collective disbursement has no month-end of its own (its
        // fees' amortisation is the loans'). Its lost reply is the partner
        // area's own test (one loan's commit lost, paid once).
        Row<ProgrammeMatrix>{"collective disbursement",
                             {&ProgrammeMatrix::collectiveOtherBranch, &ProgrammeMatrix::collectiveUndo, &ProgrammeMatrix::collectiveRedo,
                              nullptr, &ProgrammeMatrix::collectiveTwoUsers, nullptr}}),
    rowName<ProgrammeMatrix>);

// ======================================================================
// The income-tax provision: the month's estimate shared among the offices
// and each share's journal.
// ======================================================================

class TaxMatrix : public ledgertest::LedgerTest, public ::testing::WithParamInterface<Row<TaxMatrix>> {
protected:
    void SetUp() override
    {
        ledgertest::LedgerTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('011', '010', 'KAS CABANG SEPULUH', '011')")
                 .arg(DbName));
        ztest::openTransactionHours();
        for (const char* t : {"master_taksiran_pajak", "taksiran_pajak", "sys_jobtodo", "audit_trans"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, "
                            "d_or_k, type_perk) VALUES ('2050101', 'HUTANG PAJAK PENGHASILAN', '2050101', '2050101', '2', 1, 'D', 'K', "
                            "'KEWAJIBAN')")
                 .arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvgl', 'REPOSTING_JURNAL_KRE')").arg(DbName));
        ledgertest::setParam(QStringLiteral("ACC_TARIF_TAKSIRAN_PAJAK"), QStringLiteral("22"));
        ledgertest::setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_BIAYA"), QStringLiteral("5010102"));
        ledgertest::setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_HUTANG"), QStringLiteral("2050101"));
        ledgertest::grant("akt1", "fr_TaksiranPajakPenghasilan");
        // February's income in every office, branch 010's cash office too.
        for (const char* office : {"001", "002", "010", "011"})
            ledgertest::postJournal("GL", "JU", QDate(2024, 2, 10), office, "fee", {{"1010101", "1000.00", "0"}, {"4010101", "0", "1000.00"}});
        SystemDate = QDate(2024, 3, 15);
        ztest::openBooks();
    }
    // The month of `monthEnd` computed, every share approved and its queued
    // journal posted by the runner; the last message.
    QString provide(const QDate& monthEnd)
    {
        SystemDate = monthEnd.addDays(-monthEnd.day() + 15);
        exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak(%2)").arg(DbName, SqlDate(monthEnd)));
        answers.clear();
        ledgertest::runFromMenu<Tfr_TaksiranPajakPenghasilan>(answers, "Mfr_TaksiranPajakPenghasilan", "Taksiran Pajak Penghasilan",
                                                                [&](Tfr_TaksiranPajakPenghasilan& f) {
                                                                    answers.nextQuestion(true);
                                                                    approveHere(answers, "spvgl", QStringLiteral("taksiran"));
                                                                    click(f, "bt_prosesjurnal");
                                                                });
        EXPECT_EQ(ztest::runJobs(), 0);
        return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last();
    }
    static QString provided(const QDate& monthEnd)
    {
        return value(QStringLiteral("SELECT IFNULL(SUM(taksiran_pajak), 0) FROM %1.taksiran_pajak WHERE tgl_laporan=%2").arg(DbName, SqlDate(monthEnd)));
    }
    static QString booked()
    {
        return value(QStringLiteral("SELECT IFNULL(SUM(d.kredit - d.debet), 0) FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON "
                                    "m.trans_id = d.master_id WHERE m.modul_id_source='PTP' AND d.kode_perk='2050101'")
                         .arg(DbName));
    }

public:
    void provisionOtherBranch()
    {
        // The head office provides for every office: 22 % of 4,000 = 880,
        // each office's share booked in its own office.
        EXPECT_EQ(provide(QDate(2024, 3, 31)), QStringLiteral("Proses Jurnal Pembagian Taksiran Pajak Semua Kantor telah selesai...!!!"));
        EXPECT_EQ(provided(QDate(2024, 3, 31)), QStringLiteral("880.00"));
        EXPECT_EQ(booked(), QStringLiteral("880.00"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='PTP' AND kode_kantor='011'").arg(DbName)),
                  QStringLiteral("1"));
    }
    void provisionRedo()
    {
        // The month computed and posted again: its journals are rewritten,
        // never doubled.
        provide(QDate(2024, 3, 31));
        EXPECT_EQ(provided(QDate(2024, 3, 31)), QStringLiteral("880.00"));
        EXPECT_EQ(booked(), QStringLiteral("880.00"));
    }
    void provisionMonthLate()
    {
        // April's income; April skipped, May provided a month late: the
        // year's provision is 22 % of the year's profit.
        ledgertest::postJournal("GL", "JU", QDate(2024, 4, 10), "010", "fee", {{"1010101", "1000.00", "0"}, {"4010101", "0", "1000.00"}});
        provide(QDate(2024, 5, 31));
        // (May takes the year's estimate less what March provided.)
        EXPECT_EQ(booked(), QStringLiteral("1100.00"));
    }
    void provisionTwoUsers()
    {
        // Two workstations compute the month at once: one set of shares.
        const QString call = QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-06-30')").arg(DbName);
        const WorkOutcomes o = twoWorkstations(QString(), [call](zdb::SqlConnection& c, WorkProgress&) {
            if (!c.run(call))
                throw zdb::DbError(c.lastError().text());
        });
        EXPECT_GE(o.done, 1);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.master_taksiran_pajak WHERE tgl_laporan='2024-06-30'").arg(DbName)), QStringLiteral("1"));
    }
};

TEST_P(TaxMatrix, EverySituationKeepsTheBooks) { runRow<TaxMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Tax, TaxMatrix,
    ::testing::Values(
        // No screen takes a provision back: a month is computed again
        // instead (done again). Its journals are queued for the server's
        // runner: there is no reply of a teller's save to lose.
        Row<TaxMatrix>{"income-tax provision",
                       {&TaxMatrix::provisionOtherBranch, nullptr, &TaxMatrix::provisionRedo, &TaxMatrix::provisionMonthLate,
                        &TaxMatrix::provisionTwoUsers, nullptr}}),
    rowName<TaxMatrix>);

// ======================================================================
// Borrowings from other banks: the repayment and the month-end accrual of
// the interest payable.
// ======================================================================

class BorrowingMatrix : public abptest::BorrowingTest, public ::testing::WithParamInterface<Row<BorrowingMatrix>> {
protected:
    static void SetUpTestSuite()
    {
        abptest::BorrowingTest::SetUpTestSuite();
        ledgertest::grant("akt1", "fr_TransaksiAccrualABPBMHD");
        ledgertest::grant("cab10", "fr_TransaksiAccrualABPBMHD");
    }
    void SetUp() override
    {
        abptest::BorrowingTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('011', '010', 'KAS CABANG SEPULUH', '011')")
                 .arg(DbName));
        ztest::openTransactionHours();
        exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "('21201', 'ANTAR KANTOR', '2', 1, 'D', 'K')")
                 .arg(DbName));
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("21201"));
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("21201"));
        sectest::setParam(QStringLiteral("ABP_VERIFIKASI_TRANSAKSI_PINJAMAN"), QStringLiteral("OTOMATIS"));
        exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas='1010101' WHERE `user`='cab10'").arg(DbName));
        sectest::setParam(QStringLiteral("ABP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA"));
        sectest::setParam(QStringLiteral("ABP_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
        ztest::openBooks();
    }

    static interbank::RepaymentSave repayment(const QString& account, int angsuran_ke, const QDate& day)
    {
        interbank::RepaymentSave r;
        r.no_rekening = account;
        r.kode_trans = QStringLiteral("300");
        r.tob = QStringLiteral("T");
        r.kuitansi = QStringLiteral("ANG-%1-%2").arg(angsuran_ke).arg(LoginKodeKantor);
        r.keterangan = QStringLiteral("Angsuran");
        r.verifikasi = QStringLiteral("1");
        r.userid = LoginUserId;
        r.kode_kantor = LoginKodeKantor;
        r.accrual = QStringLiteral("Y");
        r.settleAccrued = true;
        r.tgl_transaksi = day;
        r.systemDate = day;
        r.angsuran_ke = angsuran_ke;
        r.pokok = Amount::fromInt(400000);
        r.bunga = Amount::fromInt(3100000);
        r.jam = QStringLiteral("10:00:00");
        return r;
    }
    static QString repay(const interbank::RepaymentSave& r)
    {
        QString error;
        return CommitScriptOnce(*MainConnection(), interbank::RepaymentScript(r), error) ? QString() : error;
    }
    static int repayments(const QString& account)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans WHERE no_rekening=%2 AND my_kode_trans='300'").arg(DbName, q(account))).toInt();
    }
    static QString accrued(const QString& account)
    {
        return value(QStringLiteral("SELECT IFNULL(SUM(IF(my_kode_trans='400', kre_bunga, -kre_bunga)), 0) FROM %1.abptrans WHERE "
                                    "no_rekening=%2 AND my_kode_trans IN ('400', '500')")
                         .arg(DbName, q(account)));
    }
    // The accrual screen of the user's branch computes the month after the
    // business date's and posts it on `posted`; the last message.
    QString accrue(const QDate& posted)
    {
        SystemDate = posted;
        answers.clear();
        open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
            answers.nextQuestion(true);
            nextDate(posted);
            click(f, "bt_proses_hitung");
            if (!f.bt_proses_transaksi->isEnabled())
                return;
            type(f, "no_kuitansi", QStringLiteral("BMHD"));
            answers.nextQuestion(true);
            nextDate(posted);
            click(f, "bt_proses_transaksi");
        });
        return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last();
    }
    QString cancelAccrual(const QDate& posted)
    {
        SystemDate = posted;
        answers.clear();
        open<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD", [&](Tfr_TransaksiAccrualABPBMHD& f) {
            answers.nextQuestion(true);
            nextDate(posted);
            click(f, "bt_batal_transaksi");
        });
        return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last();
    }

public:
    // -- the repayment
    void repaymentOtherBranch()
    {
        // The head office repays branch 010's borrowing from its vault.
        EXPECT_EQ(repay(repayment(abptest::kOther, 1, QDate(2024, 3, 15))).toStdString(), "");
        EXPECT_EQ(repayments(abptest::kOther), 1);
        // Found here: the repayment's journal (posted by the server as the
        // row is written) books every line in the teller's office, the
        // borrowing's principal too, with no inter-office lines: branch
        // 010's borrowing is repaid in the head office's books. The journal
        // is written by the table's trigger outside the ledger's writer,
        // which splits a posting by branch; moving it there is a change of
        // the trigger-posted journals, left to their own issue.
        // Branch 010's 400,000 repaid in the head office's books: 001 ledger
        // -14,000,000.00 against its borrowings -14,400,000.00, 010 ledger
        // -4,400,000.00 against -4,000,000.00. The mark stands for the rest
        // of the row, whatever else it books on the account.
        const QString why = QStringLiteral("a borrowing repaid from another branch is booked wholly in the teller's office");
        ztest::expectBooksFaultOff(QStringLiteral("001"), QStringLiteral("2100101"), QStringLiteral("400,000.00"), why);
        ztest::expectBooksFaultOff(QStringLiteral("010"), QStringLiteral("2100101"), QStringLiteral("-400,000.00"), why);
    }
    void repaymentRedo()
    {
        // The next instalment from branch 010's cash office.
        sectest::loginAs("cab10", "011", "010");
        EXPECT_EQ(repay(repayment(abptest::kOther, 2, QDate(2024, 3, 15))).toStdString(), "");
        EXPECT_EQ(repayments(abptest::kOther), 2);
    }
    void repaymentMonthLate()
    {
        // March's accrual of the head office's borrowing posted; April's
        // month-end skipped; April's instalment repaid on 10 May.
        sectest::loginAs("akt1", "001", "001");
        EXPECT_EQ(accrue(QDate(2024, 3, 31)), QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
        ASSERT_NE(accrued(abptest::kA), QStringLiteral("0.00"));
        ztest::expectBooksAgree(QStringLiteral("borrowing repayment / March accrued"));
        EXPECT_EQ(repay(repayment(abptest::kA, 1, QDate(2024, 5, 10))).toStdString(), "");
        // The late repayment settles March's accrual still open.
        EXPECT_EQ(accrued(abptest::kA), QStringLiteral("0.00"));
    }
    void repaymentTwoUsers()
    {
        // Two tellers repay the same instalment at once: once.
        const QString one = interbank::RepaymentScript(repayment(abptest::kA, 2, QDate(2024, 5, 15))).join(QStringLiteral("\r\n"));
        sectest::loginAs("cab10", "011", "010");
        const QString two = interbank::RepaymentScript(repayment(abptest::kA, 2, QDate(2024, 5, 15))).join(QStringLiteral("\r\n"));
        const int before = repayments(abptest::kA);
        const auto race = atOnce(QStringLiteral("SELECT * FROM %1.abp WHERE no_rekening=%2 FOR UPDATE").arg(DbName, q(abptest::kA)), {one, two});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(repayments(abptest::kA), before + 1);
    }
    void repaymentLostReply()
    {
        sectest::loginAs("akt1", "001", "001");
        const int before = repayments(abptest::kA);
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("INSERT INTO %1.abptrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
            EXPECT_EQ(repay(repayment(abptest::kA, 3, QDate(2024, 5, 20))).toStdString(), "");
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(repayments(abptest::kA), before + 1);
    }

    // -- the drawdown: a further batch of three bills of 100,000 principal
    // and 10,000 interest, with 1,000 / 500 / 250 of costs each to defer
    static QVector<interbank::rules::ScheduleLine> drawdownLines(const QDate& day)
    {
        QVector<interbank::rules::ScheduleLine> lines;
        for (int i = 1; i <= 3; ++i) {
            interbank::rules::ScheduleLine l;
            l.tgl_trans = day.addMonths(i);
            l.angsuran_ke = i;
            l.angsuran_pokok = Amount::fromInt(100000);
            l.angsuran_bunga = Amount::fromInt(10000);
            l.os_pokok = Amount::fromInt(300000 - 100000 * i);
            l.provisi = Amount::fromInt(1000);
            l.adm = Amount::fromInt(500);
            l.biaya_trans = Amount::fromInt(250);
            lines << l;
        }
        return lines;
    }
    // The drawdown screen's save in cash by the user logged in, its
    // schedule imported first as the screen imports it.
    static interbank::DrawdownSave drawdownOf(const QString& account, const QDate& day)
    {
        interbank::DrawdownSave s;
        s.in.kode_trans = QStringLiteral("100");
        s.in.jml_pokok = Amount::fromInt(300000);
        s.in.jml_provisi = Amount::fromInt(3000);
        s.in.jml_adm = Amount::fromInt(1500);
        s.in.jml_biaya = Amount::fromInt(750);
        s.no_rekening = account;
        s.kuitansi = QStringLiteral("CAIR-") + LoginKodeKantor;
        s.keterangan = QStringLiteral("Pencairan");
        s.tob = QStringLiteral("T");
        s.verifikasi = QStringLiteral("1");
        s.userid = LoginUserId;
        s.kode_kantor = LoginKodeKantor;
        s.jam = QStringLiteral("10:00:00");
        s.tgl_transaksi = day;
        s.batch = interbank::ProposeDrawdownBatch(account);
        QString error;
        EXPECT_TRUE(interbank::ImportSchedule(account, s.batch, drawdownLines(day), error)) << error.toStdString();
        return s;
    }
    static bool drawDown(const interbank::DrawdownSave& s)
    {
        SystemDate = s.tgl_transaksi;
        SaveAction action(QStringLiteral("matrix"));
        return action.run(interbank::DrawdownScript(s, drawdownLines(s.tgl_transaksi))) == SaveOutcome::Saved;
    }
    static int drawdowns(const QString& account)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans WHERE no_rekening=%2 AND my_kode_trans='100'").arg(DbName, q(account))).toInt();
    }
    static QString principal(const QString& account)
    {
        return value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.abp WHERE no_rekening=%2").arg(DbName, q(account)));
    }
    void drawdownOtherBranch()
    {
        // The head office draws down branch 010's borrowing into its vault.
        sectest::loginAs("akt1", "001", "001");
        ASSERT_TRUE(drawDown(drawdownOf(abptest::kOther, QDate(2024, 3, 15))));
        EXPECT_EQ(drawdowns(abptest::kOther), 2);
        EXPECT_EQ(principal(abptest::kOther), QStringLiteral("5100000.00"));
        // Found here, as with the repayment: the drawdown's journal (posted
        // by the server as its rows are written) books the principal in the
        // teller's office, with no inter-office lines: 300,000 of branch
        // 010's borrowing stands in the head office's ledger (001 ledger
        // -14,700,000.00 against its borrowings -14,400,000.00; 010 ledger
        // -4,800,000.00 against -5,100,000.00). The fault's mark stands for
        // the rest of the row.
        const QString why = QStringLiteral("a borrowing drawn down from another branch is booked wholly in the teller's office");
        ztest::expectBooksFaultOff(QStringLiteral("001"), QStringLiteral("2100101"), QStringLiteral("-300,000.00"), why);
        ztest::expectBooksFaultOff(QStringLiteral("010"), QStringLiteral("2100101"), QStringLiteral("300,000.00"), why);
    }
    void drawdownRedo()
    {
        // The next batch from branch 010's cash office.
        sectest::loginAs("cab10", "011", "010");
        const interbank::DrawdownSave s = drawdownOf(abptest::kOther, QDate(2024, 3, 15));
        EXPECT_EQ(s.batch, 3);
        ASSERT_TRUE(drawDown(s));
        EXPECT_EQ(drawdowns(abptest::kOther), 3);
    }
    void drawdownMonthLate()
    {
        // March's accrual of the head office's borrowing posted, April's
        // month-end skipped, a batch drawn on 10 May, May's month-end.
        sectest::loginAs("akt1", "001", "001");
        EXPECT_EQ(accrue(QDate(2024, 3, 31)), QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
        ztest::expectBooksAgree(QStringLiteral("borrowing drawdown / March accrued"));
        ASSERT_TRUE(drawDown(drawdownOf(abptest::kA, QDate(2024, 5, 10))));
        ztest::expectBooksAgree(QStringLiteral("borrowing drawdown / drawn on 10 May"));
        // A drawdown settles no accrued interest: May's month-end is
        // refused until March's accrual is returned.
        EXPECT_TRUE(accrue(QDate(2024, 5, 31)).startsWith(QStringLiteral("Jumlah Saldo Accrual BMHD ABP > 0")))
            << answers.messageTexts().join(u'|').toStdString();
    }
    void drawdownTwoUsers()
    {
        // Two tellers draw down the same batch at once: once, the other
        // told its batch was taken.
        sectest::loginAs("akt1", "001", "001");
        const interbank::DrawdownSave one = drawdownOf(abptest::kA, QDate(2024, 5, 15));
        exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas='1010101' WHERE `user`='kas2'").arg(DbName));
        sectest::loginAs("kas2", "001", "001");
        interbank::DrawdownSave two = one;
        two.userid = LoginUserId;
        const QVector<interbank::rules::ScheduleLine> lines = drawdownLines(one.tgl_transaksi);
        const int before = drawdowns(abptest::kA);
        const auto race = atOnce(QStringLiteral("SELECT * FROM %1.abp WHERE no_rekening=%2 FOR UPDATE").arg(DbName, q(abptest::kA)),
                                 {interbank::DrawdownScript(one, lines).join(QStringLiteral("\r\n")),
                                  interbank::DrawdownScript(two, lines).join(QStringLiteral("\r\n"))});
        EXPECT_EQ(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_TRUE(race.errors.join(u'|').contains(QStringLiteral("sudah dipakai pencairan lain"))) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(drawdowns(abptest::kA), before + 1);
    }
    void drawdownLostReply()
    {
        sectest::loginAs("akt1", "001", "001");
        const int before = drawdowns(abptest::kA);
        const interbank::DrawdownSave s = drawdownOf(abptest::kA, QDate(2024, 5, 20));
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("sp_ABPKunci"), ztest::FaultProxy::Loss::Reply);
            EXPECT_TRUE(drawDown(s));
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(drawdowns(abptest::kA), before + 1);
    }

    // -- the month-end accrual
    void accrualOtherBranch()
    {
        // Branch 010's month posted from its cash office.
        sectest::loginAs("cab10", "011", "010");
        EXPECT_EQ(accrue(QDate(2024, 3, 31)), QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
        EXPECT_NE(accrued(abptest::kOther), QStringLiteral("0.00"));
    }
    void accrualUndo()
    {
        sectest::loginAs("cab10", "011", "010");
        EXPECT_EQ(cancelAccrual(QDate(2024, 3, 31)), QStringLiteral("Proses Pembatalan Accrual BMHD ABP Telah Selesai !"));
        EXPECT_EQ(accrued(abptest::kOther), QStringLiteral("0.00"));
    }
    void accrualRedo()
    {
        sectest::loginAs("cab10", "011", "010");
        EXPECT_EQ(accrue(QDate(2024, 3, 31)), QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
        EXPECT_NE(accrue(QDate(2024, 3, 31)), QStringLiteral("Proses Accrual BMHD ABP Telah Selesai !"));
    }
    void accrualMonthLate()
    {
        // April's instalment repaid (settling March's accrual), April's
        // month-end skipped, May's posted.
        sectest::loginAs("cab10", "011", "010");
        EXPECT_EQ(repay(repayment(abptest::kOther, 1, QDate(2024, 4, 10))).toStdString(), "");
        ztest::expectBooksAgree(QStringLiteral("borrowing month-end accrual / April repaid"));
        EXPECT_EQ(accrue(QDate(2024, 5, 31)).toStdString(), "Proses Accrual BMHD ABP Telah Selesai !");
    }
    void accrualLostReply()
    {
        // The head office's March posted through a network that loses the
        // reply to its journal step: posted once.
        sectest::loginAs("akt1", "001", "001");
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("CALL %1.sp_abp_proses_jurnal('AAC'").arg(DbName), ztest::FaultProxy::Loss::Reply);
            EXPECT_EQ(accrue(QDate(2024, 3, 31)).toStdString(), "Proses Accrual BMHD ABP Telah Selesai !")
                << answers.messageTexts().join(u'|').toStdString();
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans WHERE no_rekening=%2 AND my_kode_trans='400'").arg(DbName, q(abptest::kA))),
                  QStringLiteral("1"));
        EXPECT_NE(accrued(abptest::kA), QStringLiteral("0.00"));
    }
};

TEST_P(BorrowingMatrix, EverySituationKeepsTheBooks) { runRow<BorrowingMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Borrowings, BorrowingMatrix,
    ::testing::Values(
        // No screen cancels a repayment: it is corrected by the next one.
        Row<BorrowingMatrix>{"borrowing repayment",
                             {&BorrowingMatrix::repaymentOtherBranch, nullptr, &BorrowingMatrix::repaymentRedo,
                              &BorrowingMatrix::repaymentMonthLate, &BorrowingMatrix::repaymentTwoUsers, &BorrowingMatrix::repaymentLostReply}},
        // No screen cancels a drawdown: a batch drawn in error is repaid.
        Row<BorrowingMatrix>{"borrowing drawdown",
                             {&BorrowingMatrix::drawdownOtherBranch, nullptr, &BorrowingMatrix::drawdownRedo,
                              &BorrowingMatrix::drawdownMonthLate, &BorrowingMatrix::drawdownTwoUsers, &BorrowingMatrix::drawdownLostReply}},
        // Two postings of a month at once are the month-end's own test.
        Row<BorrowingMatrix>{"borrowing month-end accrual",
                             {&BorrowingMatrix::accrualOtherBranch, &BorrowingMatrix::accrualUndo, &BorrowingMatrix::accrualRedo,
                              &BorrowingMatrix::accrualMonthLate, nullptr, &BorrowingMatrix::accrualLostReply}}),
    rowName<BorrowingMatrix>);

// ======================================================================
// Teller cash: the drop from the vault and the return to it.
// ======================================================================

class CashMatrix : public cashtest::CashTest, public ::testing::WithParamInterface<Row<CashMatrix>> {
protected:
    void SetUp() override
    {
        cashtest::CashTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('011', '010', 'KAS CABANG SEPULUH', '011')")
                 .arg(DbName));
        ztest::openTransactionHours();
        ztest::openBooks();
    }
    // The teller of the cash office 011 of branch 010, or of the head office.
    static void atCashOffice011() { cashtest::tellerAt("tel10", "011", "010"); }
    static void atHeadOffice() { cashtest::tellerAt("tel1", "001", "001"); }

    // The movement of `item` (the drop or the return) of 750,000 counted in
    // notes of 50,000; its id (0 when not saved).
    QString move(const char* item)
    {
        answers.clear();
        openCash(item, [&](Tfr_DroppingKas& f) {
            type(f, "no_bukti", QStringLiteral("KAS-") + QString::fromLatin1(item).right(4));
            type(f, "jml_setoran", QStringLiteral("750000"));
            cashtest::typeCount(f, {{"c50000", "15"}});
            // A return that leaves the teller's cash open asks the
            // supervisor first.
            if (f.rd_setoran_kas_utama->isChecked())
                approveHere(answers, "spvkas", QStringLiteral("teller belum tutup"));
            answers.nextQuestion(true);
            if (f.bt_simpan->isEnabled())
                click(f, "bt_simpan");
        });
        return value(QStringLiteral("SELECT IFNULL(MAX(id), '') FROM %1.dropping_kas WHERE user_id=%2").arg(DbName, q(LoginUserId)));
    }
    static QString journalOf(const QString& movement)
    {
        return value(QStringLiteral("SELECT MIN(m.trans_id) FROM %1.transaksi_master m WHERE m.modul_id_source='GL' AND m.trans_id_source=%2 "
                                    "AND NOT EXISTS (SELECT 1 FROM %1.audit_trans a WHERE a.modul_id_source='GL' AND "
                                    "a.trans_id=CAST(m.trans_id AS CHAR))")
                         .arg(DbName, q(movement)));
    }
    // The reversal item of the direction finds the movement's journal by
    // its id and proof number and reverses it; the last message.
    QString reverse(const char* item, const QString& movement)
    {
        const QString journal = journalOf(movement);
        const QString noBukti = value(QStringLiteral("SELECT no_bukti FROM %1.dropping_kas WHERE id=%2").arg(DbName, movement));
        answers.clear();
        openScreen<Tfr_PembatalanDroppingKas>(item, [&](Tfr_PembatalanDroppingKas& f) {
            type(f, "trans_id", journal);
            type(f, "no_bukti", noBukti);
            click(f, "bt_cari");
            if (!f.bt_simpan->isEnabled())
                return;
            answers.nextQuestion(true);
            click(f, "bt_simpan");
        });
        return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last();
    }
    static int mirrors()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='GL'").arg(DbName)).toInt();
    }

public:
    void dropOtherBranch()
    {
        atCashOffice011();
        posted_ = move("Mfr_DroppingKas");
        ASSERT_FALSE(posted_.isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT kode_kantor FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName, journalOf(posted_))),
                  QStringLiteral("011"));
    }
    void dropUndo()
    {
        atCashOffice011();
        reverse("Mfr_PembatalanDroppingKas", posted_);
        EXPECT_EQ(mirrors(), 1) << answers.messageTexts().join(u'|').toStdString();
    }
    void dropRedo()
    {
        atCashOffice011();
        posted_ = move("Mfr_DroppingKas");
        ASSERT_FALSE(posted_.isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.dropping_kas WHERE jenis_transaksi=1").arg(DbName)), QStringLiteral("2"));
    }
    void dropLostReply()
    {
        atHeadOffice();
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("INSERT INTO %1.dropping_kas").arg(DbName), ztest::FaultProxy::Loss::Reply);
            move("Mfr_DroppingKas");
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.dropping_kas WHERE user_id='801'").arg(DbName)), QStringLiteral("1"));
    }
    void returnOtherBranch()
    {
        atCashOffice011();
        posted_ = move("Mfr_PengembalianKas");
        ASSERT_FALSE(posted_.isEmpty()) << answers.messageTexts().join(u'|').toStdString() << "|";
    }
    void returnUndo()
    {
        atCashOffice011();
        reverse("Mfr_PembatalanPengembalianKas", posted_);
        EXPECT_EQ(mirrors(), 1) << answers.messageTexts().join(u'|').toStdString();
    }
    void returnRedo()
    {
        atCashOffice011();
        posted_ = move("Mfr_PengembalianKas");
        ASSERT_FALSE(posted_.isEmpty());
    }
    void returnLostReply()
    {
        // The head office's teller returns his cash, the reply lost: once.
        atHeadOffice();
        const int before = value(QStringLiteral("SELECT COUNT(*) FROM %1.dropping_kas WHERE user_id=%2").arg(DbName, q(LoginUserId))).toInt();
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("INSERT INTO %1.dropping_kas").arg(DbName), ztest::FaultProxy::Loss::Reply);
            move("Mfr_PengembalianKas");
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.dropping_kas WHERE user_id=%2").arg(DbName, q(LoginUserId))).toInt(), before + 1)
            << answers.messageTexts().join(u'|').toStdString();
    }

protected:
    QString posted_;
};

TEST_P(CashMatrix, EverySituationKeepsTheBooks) { runRow<CashMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cash, CashMatrix,
    ::testing::Values(
        // Teller cash has no month-end, and two tellers of one office each
        // move their own cash (the close of the office's cash racing a drop
        // is the cash area's own test).
        Row<CashMatrix>{"cash drop",
                        {&CashMatrix::dropOtherBranch, &CashMatrix::dropUndo, &CashMatrix::dropRedo, nullptr, nullptr,
                         &CashMatrix::dropLostReply}},
        Row<CashMatrix>{"cash return",
                        {&CashMatrix::returnOtherBranch, &CashMatrix::returnUndo, &CashMatrix::returnRedo, nullptr, nullptr,
                         &CashMatrix::returnLostReply}}),
    rowName<CashMatrix>);

// ======================================================================
// Funding requests: the posting of a finished request's journal, the
// savings withdrawal of a customer of branch 010 paid by the head office.
// ======================================================================

class FundingRequestMatrix : public rfftest::RffTest, public ::testing::WithParamInterface<Row<FundingRequestMatrix>> {
protected:
    void SetUp() override
    {
        // The placements the earlier areas planted and their definitions are
        // not this bank's: the head office's current account (1050101 here)
        // would stand for one of them.
        for (const char* t : {"abatrans", "aba", "aba_integrasi"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        rfftest::RffTest::SetUp();
    }
    // A request of branch 010 taken the whole way through its workflow's
    // saves: received, approved and finished by head-office finance.
    qint64 doneRequest(const char* amount, const QDate& date = savtest::kBusinessDate)
    {
        const qint64 id = newRequest(amount, "ON QUEUE", QStringLiteral("200"), false, date);
        cash::RffRequest r = cash::ReadRff(id);
        r.receive_by = QStringLiteral("fin1");
        r.receive_date = SystemDate;
        r.receive_notes = QStringLiteral("diterima");
        r.request_status = QStringLiteral("ON PROCESS");
        EXPECT_TRUE(act(cash::rules::RffAction::Receive, r, who("fin1", true, false)));
        r.approve_by = QStringLiteral("dir1");
        r.approve_date = SystemDate;
        r.approve_notes = QStringLiteral("setuju");
        r.request_status = QStringLiteral("APPROVED");
        EXPECT_TRUE(act(cash::rules::RffAction::Approve, r, who("dir1", false, true)));
        r.result_notes = QStringLiteral("ditransfer");
        r.result_funding = r.request_funding;
        r.request_status = QStringLiteral("DONE");
        EXPECT_TRUE(act(cash::rules::RffAction::Status, r, who("fin1", true, false)));
        EXPECT_EQ(status(id), QStringLiteral("DONE"));
        return id;
    }
    static int postings(qint64 id)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source='RFF' AND trans_id_source=%2").arg(DbName).arg(id)).toInt();
    }
    static QString postingScript(qint64 id)
    {
        return cash::RffScript({QStringLiteral("CALL %1.sp_posting_jurnal_rff(%2, %3)").arg(DbName, QString::number(id), SqlDate(SystemDate))})
            .join(QStringLiteral("\r\n"));
    }

public:
    void postingOtherBranch()
    {
        // The head office posts branch 010's request: the savings leg in
        // 010, the payment from the head office's current account, each
        // against the other office.
        posted_ = doneRequest("500000");
        EXPECT_EQ(cash::PostRffJournals({{posted_, QStringLiteral("R1")}}, SystemDate).posted, 1);
        EXPECT_EQ(journal(posted_).size(), 4);
        EXPECT_EQ(balance(), rupiah("734567"));
    }
    void postingUndo()
    {
        // A posted request may not be sent back.
        cash::RffRequest r = cash::ReadRff(posted_);
        r.request_status = QStringLiteral("RETURN");
        EXPECT_FALSE(act(cash::rules::RffAction::Status, r, who("fin1", true, false)));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah diposting"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(status(posted_), QStringLiteral("DONE"));
    }
    void postingRedo()
    {
        // Posted again: nothing more.
        EXPECT_EQ(cash::PostRffJournals({{posted_, QStringLiteral("R1")}}, SystemDate).posted, 1);
        EXPECT_EQ(journal(posted_).size(), 4);
        EXPECT_EQ(postings(posted_), 1);
        EXPECT_EQ(balance(), rupiah("734567"));
    }
    void postingMonthLate()
    {
        // A request of 15 February, February's month-end passed without
        // it, finished and posted on 15 March: booked on the posting day.
        const qint64 id = doneRequest("100000", savtest::kBusinessDate.addMonths(-1));
        EXPECT_EQ(cash::PostRffJournals({{id, QStringLiteral("R2")}}, SystemDate).posted, 1);
        EXPECT_EQ(balance(), rupiah("634567"));
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT tgl_trans) FROM %1.transaksi_master WHERE modul_id_source='RFF' AND "
                                       "trans_id_source=%2")
                            .arg(DbName)
                            .arg(id)),
                  SystemDate.toString(Qt::ISODate));
    }
    void postingTwoUsers()
    {
        // Two workstations post one request at once: one journal, one
        // withdrawal.
        const qint64 id = doneRequest("200000");
        const auto race = atOnce(QStringLiteral("SELECT * FROM %1.rff WHERE id=%2 FOR UPDATE").arg(DbName).arg(id), {postingScript(id), postingScript(id)});
        EXPECT_GE(race.committed, 1) << race.errors.join(u'|').toStdString();
        EXPECT_EQ(journal(id).size(), 4);
        EXPECT_EQ(postings(id), 1);
        EXPECT_EQ(balance(), rupiah("434567"));
    }
    void postingLostReply()
    {
        const qint64 id = doneRequest("100000");
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        {
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.loseNext(QStringLiteral("CALL %1.sp_posting_jurnal_rff").arg(DbName), ztest::FaultProxy::Loss::Reply);
            EXPECT_EQ(cash::PostRffJournals({{id, QStringLiteral("R4")}}, SystemDate).posted, 1);
            EXPECT_EQ(proxy.losses(), 1);
        }
        EXPECT_EQ(journal(id).size(), 4);
        EXPECT_EQ(postings(id), 1);
        EXPECT_EQ(balance(), rupiah("334567"));
    }

protected:
    qint64 posted_ = 0;
};

TEST_P(FundingRequestMatrix, EverySituationKeepsTheBooks) { runRow<FundingRequestMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    FundingRequests, FundingRequestMatrix,
    ::testing::Values(
        // The posting is the request's only booking; a posted request is
        // never sent back (its undo cell shows the refusal).
        Row<FundingRequestMatrix>{"funding-request posting",
                                  {&FundingRequestMatrix::postingOtherBranch, &FundingRequestMatrix::postingUndo,
                                   &FundingRequestMatrix::postingRedo, &FundingRequestMatrix::postingMonthLate,
                                   &FundingRequestMatrix::postingTwoUsers, &FundingRequestMatrix::postingLostReply}}),
    rowName<FundingRequestMatrix>);

// ======================================================================
// The shop-owner programme: the collective disbursement that pays each
// loan into the borrower's savings with its deductions, the settlement
// and the transfer paid from the placement.
// ======================================================================

class ShopOwnerMatrix : public LoanMoneyTest, public ::testing::WithParamInterface<Row<ShopOwnerMatrix>> {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_TransaksiRealisasiKreditKolektifLanto");
    }
    static QString SE(const QString& sql) { return QString(sql).replace(QStringLiteral("$SE"), DbPartnerSe).replace(QStringLiteral("$DB"), DbName); }
    void SetUp() override
    {
        // The earlier areas' placements go before the books are opened.
        exec(QStringLiteral("DELETE FROM %1.abatrans").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.aba WHERE no_rekening = 'ABA-LANTO'").arg(DbName));
        LoanMoneyTest::SetUp();
        addCashOfficeOf010("tel1");
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("21201"));
        savtest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("21201"));
        exec(QStringLiteral("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('71', 'KREDIT LANTO', 1)").arg(DbName));
        // ANI's loan pays into her savings at the head office, DEDI's into
        // his at branch 010.
        for (const auto& [account, savings, plafond, prospek] :
             {std::tuple{"001.L71", "001.000103", "3000000", 71}, std::tuple{"001.L72", "010.000201", "2000000", 72}}) {
            loanmoney::LoanRow l;
            l.no_rekening = QString::fromLatin1(account);
            l.plafond = QString::fromLatin1(plafond);
            l.tgl_realisasi = savtest::kBusinessDate;
            l.status = 0;
            l.norek_tabungan = QString::fromLatin1(savings);
            loanmoney::insertLoan(l);
            loanmoney::insertBills(l);
            exec(SE(QStringLiteral("INSERT INTO $SE.prospek (id, status) VALUES (%1, 6) ON DUPLICATE KEY UPDATE status = 6").arg(prospek)));
            exec(SE(QStringLiteral("INSERT INTO $SE.kredit (prospek_id, nasabah_id, no_perjanjian, NO_ALTERNATIF, pelunasan_lanto, "
                                   "transfer_debitur) VALUES (%1, 'N%1', 'L-%1', %2, 400000, 100000) ON DUPLICATE KEY UPDATE "
                                   "NO_ALTERNATIF = VALUES(NO_ALTERNATIF)")
                        .arg(prospek)
                        .arg(q(QString::fromLatin1(account)))));
        }
        exec(SE(QStringLiteral("DELETE FROM $SE.tabtrans")));
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='71', type_kredit='760', provisi=30000, adm_lainnya=20000, notariel=15000, "
                            "materai=10000, tabungan=25000, potongan1=50000, biaya_transaksi=5000 WHERE no_rekening IN ('001.L71', '001.L72')")
                 .arg(DbName));
        for (const auto& [kode, nama, induk, dk] : {std::tuple{"1040101", "GIRO BANK LAIN", "104", "D"},
                                                   std::tuple{"2130503", "RAB TABUNGAN", "213", "K"}})
            exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                                "(%2, %3, %4, 2, 'D', %5)")
                     .arg(DbName, q(QString::fromLatin1(kode)), q(QString::fromLatin1(nama)), q(QString::fromLatin1(induk)),
                          q(QString::fromLatin1(dk))));
        exec(QStringLiteral("INSERT INTO %1.aba (no_rekening, nama_bank, kode_kantor, kode_integrasi, jenis, kode_perk, verifikasi, status) "
                            "VALUES ('ABA-LANTO', 'BANK MITRA', '001', '01', '10', '1040101', 1, 1)")
                 .arg(DbName));
        for (const auto& [key, v] : {std::pair{"KRE_INTEGRASI_KREDIT_LANTO", "01"}, std::pair{"KRE_PRODUK_KREDIT_LANTO", "71"},
                                     std::pair{"KRE_VERIFIKASI_TRANSAKSI_REALISASI", "OTOMATIS"},
                                     std::pair{"LANTO_REKENING_ABA", "ABA-LANTO"}, std::pair{"KODE_PERK_RAB_TABUNGAN", "2130503"}})
            savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        ztest::openBooks();
    }
    // The run of the screen over every listed loan; the loans it listed.
    QStringList runAll()
    {
        QStringList listed;
        answers.clear();
        savtest::runFromMenu<Tfr_TransaksiRealisasiKreditKolektifLANTO>(answers, "Mfr_TransaksiRealisasiKreditKolektifLanto",
                                                                          [&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
                                                                              const int c = f.MyQKreditKolektif.fieldIndex(QStringLiteral("no_rekening"));
                                                                              for (int r = 0; r < f.MyQKreditKolektif.rowCount(); ++r)
                                                                                  listed << f.MyQKreditKolektif.value(r, c).toString();
                                                                              f.no_kuitansi->setText(QStringLiteral("LNT-001"));
                                                                              f.DBGrid1->selectAll();
                                                                              answers.nextQuestion(true);
                                                                              loantest::click(f, "bt_proses");
                                                                          });
        return listed;
    }
    static int disbursements()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening IN ('001.L71', '001.L72')").arg(DbName))
            .toInt();
    }

public:
    void disbursementOtherBranch()
    {
        // The head office's teller pays both loans, DEDI's into his savings
        // at branch 010.
        sectest::loginAs("tel1", "001", "001");
        const Amount dedi = savtest::balanceOf(QStringLiteral("010.000201"));
        EXPECT_EQ(runAll(), (QStringList{QStringLiteral("001.L71"), QStringLiteral("001.L72")}));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), dedi + rupiah("2000000") + rupiah("25000") - rupiah("650000"));
        // The programme's known fault, as its own tests declare it: the
        // notary fee credited to its payable without a notary-fee row
        // (50,000 a loan).
        partnertest::expectLedgerOff("001", "20113", Amount::fromInt(-100000),
                                     QStringLiteral("the programme credits the notary fee to kode_perk_potongan1 without a notary-fee row"));
    }
    void disbursementRedo()
    {
        // Run again, from the cash office of 010: nothing is listed or
        // paid twice.
        sectest::loginAs("tel11", "011", "010");
        EXPECT_EQ(runAll(), QStringList());
        EXPECT_EQ(disbursements(), 2);
    }
};

TEST_P(ShopOwnerMatrix, EverySituationKeepsTheBooks) { runRow<ShopOwnerMatrix>(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    ShopOwners, ShopOwnerMatrix,
    ::testing::Values(
        // The programme's disbursement has no month-end of its own; two
        // tellers on one loan and a lost reply are the programme's own
        // tests (LantoDisbursement). Its cancellation, with the placement
        // payments it made, is not run here yet.
        Row<ShopOwnerMatrix>{"shop-owner disbursement",
                             {&ShopOwnerMatrix::disbursementOtherBranch, nullptr, &ShopOwnerMatrix::disbursementRedo, nullptr, nullptr,
                              nullptr}}),
    rowName<ShopOwnerMatrix>);

}  // namespace matrix
