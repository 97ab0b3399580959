// Goal: the module check leaves exactly the module transactions whose
// journal is missing, is for another amount or lies on other accounts;
// matched transactions and groups that net to zero never show; a payment
// channel's journal counts only in the chosen office itself; "*" checks
// every branch; every module's lists build; a repost that the server
// refuses, and a payoff's repost, are reported and never called a success;
// two workstations checking at once (one login on both) each keep their own
// branch's lists.
// Method: savings and loan rows with their journals written into the tables
// of the small bank, the screen opened through the menu and driven by its
// buttons, the remaining rows read from the screen's list.
#include "core/DataModule.h"
#include "core/MenuCommands.h"
#include "ledger/CekModulTransaksi.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/TestDb.h"

#include <QScopeGuard>

using namespace ledgertest;

namespace {

const QDate kCheckDay(2024, 3, 15);

class ModuleCheck : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        for (const char* t : {"tabtrans", "tabung", "kretrans", "kredit"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        // The tests book savings without an integration of their own; the
        // one a test adds for itself is gone.
        exec(QStringLiteral("DELETE FROM %1.tab_integrasi WHERE kode_integrasi = 'MC'").arg(DbName));
        setParam(QStringLiteral("KODE_PERK_TAB"), QStringLiteral("201"));  // a general account: its detail accounts
        setParam(QStringLiteral("KODE_PERK_KRE"), QStringLiteral("1010102"));
        grant("akt1", "fr_CekModulTransaksi");
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='akt1'").arg(DbName));
    }
    void TearDown() override
    {
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu='ACCOUNTING' WHERE `user`='akt1'").arg(DbName));
        LedgerTest::TearDown();
    }

    static void account(const char* rek, const char* office)
    {
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, kode_kantor, verifikasi) VALUES (%2, %3, 1)")
                 .arg(DbName, QuotedStr(rek), QuotedStr(office)));
    }
    static void saving(qint64 id, const char* rek, const char* kode, const char* amount, const char* modul = nullptr,
                       const char* source = nullptr)
    {
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                            "keterangan, kode_kantor, modul_id_source, trans_id_source) VALUES (%2, '2024-03-15', %3, %4, %4, %5, "
                            "'t', '001', %6, %7)")
                 .arg(DbName, QString::number(id), QuotedStr(rek), QuotedStr(kode), QString::fromLatin1(amount),
                      modul ? QuotedStr(modul) : QStringLiteral("NULL"), source ? QString::fromLatin1(source) : QStringLiteral("NULL")));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(rek)));
    }
    static void journal(const char* modul, qint64 source, const char* office, const char* debitAccount, const char* creditAccount,
                        const char* amount)
    {
        postJournal(QString::fromLatin1(modul), QString::fromLatin1(modul), kCheckDay, QString::fromLatin1(office), "j",
                    {{debitAccount, amount, "0"}, {creditAccount, "0", amount}}, QString::number(source));
    }
    static QStringList left(Tfr_CekModulTransaksi& f)
    {
        QStringList ids;
        for (int r = 0; r < f.MyQModul.rowCount(); ++r)
            ids << f.MyQModul.value(r, f.MyQModul.fieldIndex(QStringLiteral("trans_id"))).toString();
        ids.sort();
        return ids;
    }
    void withCheck(const std::function<void(Tfr_CekModulTransaksi&)>& body)
    {
        runFromMenu<Tfr_CekModulTransaksi>(answers, "Mfr_CekModulTransaksi", "Cek Modul Transaksi", body);
    }
};

}  // namespace

TEST_F(ModuleCheck, OnlyTransactionsWithoutTheirJournalStay)
{
    account("S1", "001");
    account("S2", "010");
    saving(101, "S1", "100", "100");  // its journal: matched
    journal("TAB", 101, "001", "1010101", "2010101", "100");
    saving(102, "S1", "100", "200");  // no journal
    saving(103, "S1", "100", "300");  // a journal of another amount
    journal("TAB", 103, "001", "1010101", "2010101", "250");
    saving(104, "S1", "200", "400");  // a journal on other accounts
    journal("TAB", 104, "001", "5010101", "1010101", "400");
    saving(105, "S1", "100", "50", "TAB", "105");  // a group that nets to zero
    saving(106, "S1", "200", "50", "TAB", "105");
    saving(107, "S1", "100", "70", "PVA", "9");    // payment channel: journal in the office itself
    journal("PVA", 107, "001", "1010101", "2010101", "70");
    saving(108, "S1", "100", "80", "PVA", "10");  // ... its journal in the cash office: stays
    journal("PVA", 108, "002", "1010101", "2010101", "80");
    saving(109, "S1", "100", "90", "ZZZ", "77");  // a code the check does not know: stays
    saving(201, "S2", "100", "500");  // branch 010
    journal("TAB", 201, "010", "1010101", "2010101", "500");
    saving(202, "S2", "100", "600");
    // The accounts S1 and S2 have no integration definition: their rows
    // count on no GL account, whatever journal stands beside them.
    const QString why = QStringLiteral("the test plants savings rows of accounts without a GL definition, without their journals (or "
                                       "beside the wrong ones) for the module check to find");
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 - savings principal: ledger 0.00 sub-ledger -440.00")}, why);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 010 - savings principal: ledger 0.00 sub-ledger -1,100.00")}, why);

    withCheck([&](Tfr_CekModulTransaksi& f) {
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 15));
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
        EXPECT_FALSE(f.bt_proses2->isEnabled());
        click(f, "bt_refresh");
        EXPECT_EQ(left(f), (QStringList{"101", "102", "103", "104", "107", "108", "109"}));
        click(f, "bt_proses");
        EXPECT_EQ(left(f), (QStringList{"102", "103", "104", "108", "109"}));
        EXPECT_TRUE(f.bt_proses2->isEnabled());

        // The journal of a remaining transaction.
        f.DBGrid1->setCurrentRow(1);  // 103
        click(f, "bt_proses2");
        ASSERT_EQ(f.MyQBukuBesar.rowCount(), 2);

        // Every branch at once: branch 010's rows too, and a payment
        // channel's journal in any office.
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
        click(f, "bt_refresh");
        click(f, "bt_proses");
        EXPECT_EQ(left(f), (QStringList{"102", "103", "104", "109", "202"}));
    });
    EXPECT_EQ(answers.messageTexts(), QStringList());
}

// The lists' tables are named after the login: a login name with a dot, a
// blank, a quote or a backquote names them all the same, and changes no
// statement they stand in.
TEST_F(ModuleCheck, ALoginNameOfAnyLettersStillBuildsTheLists)
{
    account("S1", "001");
    saving(102, "S1", "100", "200");  // no journal
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 - savings principal: ledger 0.00 sub-ledger -200.00")},
                            QStringLiteral("the test plants a savings row of an account without a GL definition, without its "
                                           "journal, for the module check to find"));
    const QString login = LoginUser;
    const auto restore = qScopeGuard([&] { LoginUser = login; });
    withCheck([&](Tfr_CekModulTransaksi&) {
        LoginUser = QStringLiteral("akt.1 o'x`; DROP");
        Tfr_CekModulTransaksi f;
        click(f, "bt_refresh");
        click(f, "bt_proses");
        EXPECT_EQ(left(f), QStringList{QStringLiteral("102")});
        LoginUser = login;
    });
    EXPECT_EQ(answers.messageTexts(), QStringList());
}

TEST_F(ModuleCheck, EveryMatchKindNeedsItsSourceRowItsJournalAndItsLedgerLine)
{
    // Each code's three conditions weighed for every row at once: a row
    // stays when any one of them fails, and only then.
    account("S1", "001");
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (90, '2024-03-14', 'S1', '100', '100', 0, '001')").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.mvatrans (id) VALUES (900), (902)").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, kode_kantor) "
                        "VALUES (501, 'L9', '100', '2024-03-14', 0, '001')").arg(DbName));
    struct Case {
        qint64 id;
        const char* modul;
        const char* source;        // the row's source id
        const char* journalModul;  // nullptr: no journal
        qint64 journalSource;
        const char* amount;
        bool stays;
    };
    const Case cases[] = {
        {121, "MVA", "900", "MVA", 900, "10", false},  // its receipt, journal and line
        {122, "MVA", "901", "MVA", 901, "11", true},   // no receipt row
        {123, "MVA", "902", "TAB", 902, "12", true},   // the journal of another module
        {124, "TAB", "90", "XXX", 90, "13", false},    // savings: a journal of any module counts
        {125, "TAB", "91", "TAB", 91, "14", true},     // no source savings row
        {126, "KRE", "501", "KRE", 501, "15", false},  // the loan row, its journal and line
        {127, "KRE", "502", "KRE", 502, "16", true},   // no loan row
        {128, nullptr, nullptr, "XYZ", 128, "17", false},  // its own journal, of any module
        {129, "DEP", "700", "DEP", 700, "18", true},   // no deposit row
        {130, nullptr, nullptr, nullptr, 0, "19", true},   // no journal at all
    };
    QStringList staying;
    for (const Case& k : cases) {
        saving(k.id, "S1", "100", k.amount, k.modul, k.source);
        if (k.journalModul)
            journal(k.journalModul, k.journalSource, "001", "1010101", "2010101", k.amount);
        if (k.stays)
            staying << QString::number(k.id);
    }
    staying.sort();
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 - savings principal: ledger 0.00 sub-ledger -145.00")},
                            QStringLiteral("the test plants savings rows of an account without a GL definition, without their "
                                           "journals (or beside the wrong ones), for the module check to find"));

    withCheck([&](Tfr_CekModulTransaksi& f) {
        click(f, "bt_refresh");
        EXPECT_EQ(left(f).size(), int(std::size(cases)));
        click(f, "bt_proses");
        EXPECT_EQ(left(f), staying);
        // A second pass over what is left removes nothing more.
        click(f, "bt_proses");
        EXPECT_EQ(left(f), staying);
    });
    EXPECT_EQ(answers.messageTexts(), QStringList());
}

TEST_F(ModuleCheck, TwoWorkstationsCheckingAtOnceEachKeepTheirOwnBranch)
{
    // One login on two workstations opening the screen in the same second
    // (the same work-table names), each checking its own branch, their
    // buttons pressed in turn: neither list is replaced, filled or matched
    // by the other's. Each branch has a matched transaction and two whose
    // journals carry each other's amounts, so the branch's books agree while
    // both stay on its list.
    account("S1", "001");
    account("S2", "010");
    exec(QStringLiteral("REPLACE INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_pokok) VALUES "
                        "('MC', 'TABUNGAN', '2010101')").arg(DbName));
    exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi = 'MC'").arg(DbName));
    const struct {
        qint64 id;
        const char* rek;
        const char* office;
        const char* amount;
        const char* journalAmount;
    } rows[] = {{101, "S1", "001", "100", "150"}, {102, "S1", "001", "150", "100"}, {103, "S1", "001", "300", "300"},
                {201, "S2", "010", "500", "600"}, {202, "S2", "010", "600", "500"}, {203, "S2", "010", "700", "700"}};
    for (const auto& r : rows) {
        saving(r.id, r.rek, "100", r.amount);
        journal("TAB", r.id, r.office, "1010101", "2010101", r.journalAmount);
    }
    auto listOf = [](zdb::SqlConnection& c, const QString& table) {
        zdb::SqlQuery q(&c, QStringLiteral("SELECT trans_id FROM %1 ORDER BY trans_id").arg(table));
        q.openOrThrow();
        QStringList ids;
        for (q.first(); !q.eof(); q.next())
            ids << q.text(QStringLiteral("trans_id"));
        return ids;
    };

    zdb::SqlConnection& second = ztest::testDb().other();
    ledger::ModuleCheckRun theirs;
    withCheck([&](Tfr_CekModulTransaksi& f) {
        ASSERT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
        click(f, "bt_refresh");
        theirs = f.Run();
        theirs.branch = QStringLiteral("010");
        ledger::RefreshModuleCheck(second, theirs);
        EXPECT_EQ(left(f), (QStringList{"101", "102", "103"}));
        click(f, "bt_proses");
        EXPECT_EQ(left(f), (QStringList{"101", "102"}));
        EXPECT_EQ(listOf(second, theirs.moduleTable), (QStringList{"201", "202", "203"}));
        int rowsLeft = -1;
        EXPECT_EQ(ledger::ProcessModuleCheck(second, theirs, &rowsLeft), QStringList());
        EXPECT_EQ(rowsLeft, 2);
        EXPECT_EQ(listOf(second, theirs.moduleTable), (QStringList{"201", "202"}));
        EXPECT_EQ(listOf(second, theirs.ledgerTable).size(), 3);

        // The screen's journal of a remaining row leaves the other's ledger
        // list as it was; its lists, read again, are its branch's.
        f.DBGrid1->setCurrentRow(0);
        click(f, "bt_proses2");
        EXPECT_EQ(f.MyQBukuBesar.rowCount(), 2);
        EXPECT_EQ(listOf(second, theirs.ledgerTable).size(), 3);
        EXPECT_EQ(listOf(dm_qln1->MyCon2, f.Run().moduleTable), (QStringList{"101", "102"}));
        ledger::DropFromModuleList(second, theirs, QStringLiteral("201"));
        EXPECT_EQ(listOf(dm_qln1->MyCon2, f.Run().moduleTable), (QStringList{"101", "102"}));
    });
    // The screen closed: the other workstation's list is still there.
    EXPECT_EQ(listOf(second, theirs.moduleTable), QStringList{"202"});
    ASSERT_TRUE(second.run(QStringLiteral("DROP TEMPORARY TABLE %1, %2").arg(theirs.moduleTable, theirs.ledgerTable)));
    EXPECT_EQ(answers.messageTexts(), QStringList());
}

TEST_F(ModuleCheck, AnAccrualWhoseLoanRowsLackItsInterestIsTheUsersToDecide)
{
    // Loan interest accruals of one day: one matched and carried by a loan
    // row of that interest (removed), one matched without such a row (asked
    // about; declined, it stays), one without a journal (stays unasked).
    setParam(QStringLiteral("KODE_PERK_PYAD"), QStringLiteral("1010102"));
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, kode_kantor, verifikasi, tgl_realisasi) VALUES "
                        "('L1', '001', 1, '2024-01-10')").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, bunga, bunga_yad, "
                        "kode_kantor, trans_id_source) VALUES (401, 'L1', '300', '2024-03-15', 0, 0, 25, '001', NULL), "
                        "(402, 'L1', '300', '2024-03-15', 0, 0, 30, '001', NULL), (403, 'L1', '300', '2024-03-15', 0, 0, 40, '001', "
                        "NULL), (411, 'L1', '100', '2024-03-15', 0, 25, 0, '001', 401)").arg(DbName));
    journal("KRE", 401, "001", "1010102", "5010101", "25");
    journal("KRE", 402, "001", "1010102", "5010101", "30");
    withCheck([&](Tfr_CekModulTransaksi& f) {
        f.cb_transaksi->setCurrentIndex(f.cb_transaksi->findText(QStringLiteral("PYAD")));
        click(f, "bt_refresh");
        EXPECT_EQ(left(f), (QStringList{"401", "402", "403"}));
        answers.clear();
        answers.nextQuestion(false);
        click(f, "bt_proses");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Perbaiki/Reposting Kretrans ID=402...?"});
        EXPECT_EQ(left(f), (QStringList{"402", "403"}));
    });
}

TEST_F(ModuleCheck, EveryModuleBuildsItsListsAndBorrowingsHaveNone)
{
    withCheck([&](Tfr_CekModulTransaksi& f) {
        for (int i = 0; i < f.cb_transaksi->count(); ++i) {
            f.cb_transaksi->setCurrentIndex(i);
            answers.clear();
            click(f, "bt_refresh");
            if (f.cb_transaksi->currentText() == QStringLiteral("ABP")) {
                EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Data Masih Kosong...!"});
                continue;
            }
            EXPECT_EQ(answers.messageTexts(), QStringList()) << f.cb_transaksi->currentText().toStdString();
            click(f, "bt_proses");
            EXPECT_EQ(answers.messageTexts(), QStringList()) << f.cb_transaksi->currentText().toStdString();
        }
    });
}

TEST_F(ModuleCheck, GeneralJournalsListTheUnbalancedOnes)
{
    const qint64 unbalanced = postJournal("GL", "SA", kCheckDay, "001", "saldo awal", {{"1010102", "1000", "0"}});
    postJournal("GL", "JU", kCheckDay, "001", "seimbang", {{"5010101", "10", "0"}, {"1010101", "0", "10"}});
    withCheck([&](Tfr_CekModulTransaksi& f) {
        f.cb_transaksi->setCurrentIndex(f.cb_transaksi->findText(QStringLiteral("Jurnal Umum")));
        click(f, "bt_refresh");
        EXPECT_EQ(left(f), QStringList{QString::number(unbalanced)});
    });
}

TEST_F(ModuleCheck, ARepostTheServerRefusesIsReportedNotCalledASuccess)
{
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, kode_kantor, verifikasi, tgl_realisasi) VALUES "
                        "('L1', '001', 1, '2024-01-10')").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, kode_kantor, keterangan) "
                        "VALUES (301, 'L1', '100', '2024-03-15', 1000, '001', 'Realisasi'), "
                        "(302, 'L1', '300', '2024-03-15', 400, '001', 'Pelunasan Kredit L1')").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir('L1')").arg(DbName));
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 - loan principal: ledger 0.00 sub-ledger 600.00")},
                            QStringLiteral("the test plants rows of a loan without a GL definition, without their journals, which "
                                           "the server refuses to repost"));
    withCheck([&](Tfr_CekModulTransaksi& f) {
        f.cb_transaksi->setCurrentIndex(f.cb_transaksi->findText(QStringLiteral("Kredit")));
        click(f, "bt_refresh");
        click(f, "bt_proses");
        ASSERT_EQ(left(f), (QStringList{"301", "302"}));
        answers.clear();
        f.DBGrid1->setCurrentRow(0);
        answers.nextQuestion(true);
        click(f, "bt_posting");
        ASSERT_EQ(answers.messages().size(), 2u);
        EXPECT_TRUE(answers.messages().back().text.startsWith(QStringLiteral("Proses Reposting Gagal...!")));
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Berhasil")));

        answers.clear();
        f.DBGrid1->setCurrentRow(1);
        answers.nextQuestion(true);
        click(f, "bt_posting");
        // A payoff goes to the payoff's own posting, which refuses a
        // journal of accounts the loan does not have.
        ASSERT_EQ(answers.messages().size(), 2u);
        EXPECT_TRUE(answers.messages().back().text.startsWith(QStringLiteral("Proses Reposting Gagal...!")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris jurnal dengan perkiraan (kosong) tidak dapat diposting...!")));
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Berhasil")));
        click(f, "bt_refresh");
        EXPECT_EQ(left(f), (QStringList{"301", "302"}));
    });
}
