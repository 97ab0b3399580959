// Goal: the masters of the loans in a terminal state are the way in to the
// postings and back out of them, and back out only as the bank can afford:
// a reversal is one transaction under the loan's lock that re-reads the
// loan, so it never takes back a write-off with recoveries, a foreclosure
// whose asset was sold, or anything twice; a claim cancellation taken back
// leaves the loan written off. The lists page, search and sort as users
// expect; the loan view shows a loan without a way to save and leaves no
// work table behind; the regulator forms keep one row per loan.
// Method: the masters are opened through their menu items; postings are
// made through the screens "Insert" opens, the running loan (3,000,000) and
// the other fixtures' loans are read back from the database.
#include "core/AmountInput.h"
#include "core/LoanBalances.h"
#include "core/LoanHistoryLink.h"
#include "core/MenuCommands.h"
#include "core/pickers/GridSettings.h"
#include "loan/EntryMasterDataKredit.h"
#include "loan/MasterDataKreditTerminal.h"
#include "loan/TransaksiKreditAYDA.h"
#include "loan/TransaksiKreditHapusTagih.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "regulatory/EntryFormKreditAYDAApolo0700.h"
#include "regulatory/EntryFormKreditWOApolo1500.h"
#include "regulatory/RegulatoryMenu.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QKeyEvent>

using namespace loanmoney;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using Master = Tfr_MasterDataKreditTerminal;

QString quoteForTest(const QString& v) { return u'\'' + QString(v).replace(u'\'', QStringLiteral("''")) + u'\''; }

// ---- Rules

TEST(TerminalMasterRules, TheFilterHoldsTheStateTheBranchAndTheTypedSearch)
{
    struct Case {
        const char* name;
        lr::TerminalState state;
        const char* search;
        const char* sortField;
        const char* expected;
    };
    const Case cases[] = {
        {"noSearch", lr::TerminalState::WriteOff, "  ", "tgl_debius",
         "WHERE debius=1 AND kode_kantor IN (SELECT kode_kantor FROM db.app_kode_kantor WHERE kode_cabang='001')"},
        {"searchBySortField", lr::TerminalState::Foreclosure, " ani ", "tgl_ayda",
         "WHERE ayda=1 AND kode_kantor IN (SELECT kode_kantor FROM db.app_kode_kantor WHERE kode_cabang='001') AND (tgl_ayda LIKE "
         "'%ani%' OR no_rekening LIKE '%ani%' OR nama_nasabah LIKE '%ani%')"},
        // The account is searched once; a typed "%" stays a wildcard, a quote
        // stays text.
        {"accountSortAndWildcard", lr::TerminalState::ClaimCancellation, "o'n%i", "no_rekening",
         "WHERE hapus_tagih=1 AND kode_kantor IN (SELECT kode_kantor FROM db.app_kode_kantor WHERE kode_cabang='001') AND "
         "(no_rekening LIKE '%o''n%i%' OR nama_nasabah LIKE '%o''n%i%')"},
        // A sort field that the state's grid does not show is never pasted.
        {"foreignSortField", lr::TerminalState::ClaimCancellation, "abc", "kode_kantor) OR (1=1",
         "WHERE hapus_tagih=1 AND kode_kantor IN (SELECT kode_kantor FROM db.app_kode_kantor WHERE kode_cabang='001') AND "
         "(no_rekening LIKE '%abc%' OR nama_nasabah LIKE '%abc%')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lr::TerminalMasterWhere(lr::TerminalMaster(c.state), QStringLiteral("db"), QStringLiteral("001"),
                                          QString::fromLatin1(c.search), QString::fromLatin1(c.sortField), quoteForTest),
                  QString::fromLatin1(c.expected));
    }
}

TEST(TerminalMasterRules, AClaimCancellationTakenBackLeavesTheLoanWrittenOff)
{
    const auto statements = [](lr::TerminalState s) {
        return lr::TerminalRevertStatements(lr::TerminalMaster(s), QStringLiteral("db"), QStringLiteral("001.K1"), quoteForTest);
    };
    EXPECT_EQ(statements(lr::TerminalState::ClaimCancellation).mid(0, 2),
              (QStringList{QStringLiteral("CALL db.sp_KreKunciBatalTerminal('001.K1', 'HT');"),
                           QStringLiteral("UPDATE db.kredit SET hapus_tagih=0, tgl_hapus_tagih=NULL, saldo_hapus_tagih=0 WHERE "
                                          "no_rekening='001.K1';")}));
    EXPECT_TRUE(statements(lr::TerminalState::WriteOff)[1].startsWith(QStringLiteral("UPDATE db.kredit SET status=1, debius=0")));
    // The guard comes first: it locks the loan before anything changes.
    for (const auto s : {lr::TerminalState::WriteOff, lr::TerminalState::Foreclosure, lr::TerminalState::ClaimCancellation})
        EXPECT_TRUE(statements(s).first().startsWith(QStringLiteral("CALL db.sp_KreKunciBatalTerminal(")));
    EXPECT_EQ(lr::TerminalRevertLogText(lr::TerminalMaster(lr::TerminalState::Foreclosure), QStringLiteral("x"),
                                        QStringLiteral("001.K1"), QStringLiteral("ANI"), QString()),
              QStringLiteral("Hapus Kredit AYDA nomor=001.K1 nama=ANI"));
}

// ---- Against the database

void loadAccounts()
{
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                        "VALUES ('10801', 'PPAP KREDIT', '103', 2, 'D', 'K', 'HARTA'), "
                        "('701', 'REKENING ADMINISTRATIF', '7', 1, 'G', 'D', 'ADMINISTRATIF'), "
                        "('70101', 'KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF'), "
                        "('109', 'AYDA', '1', 1, 'G', 'D', 'HARTA'), "
                        "('10902', 'AYDA LAINNYA', '109', 2, 'D', 'D', 'HARTA')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ppap='10801', kode_perk_pokok_administratif='70101', "
                        "kode_perk_ayda='10902' WHERE kode_integrasi='01'")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='1'").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.daftar_blacklist").arg(DbName));
    exec(QStringLiteral("UPDATE %1.app_kode_kantor SET sandi_cabang='601' WHERE kode_kantor='001'").arg(DbName));
    exec(QStringLiteral("INSERT IGNORE INTO %1.apolo_ref_kantor (sandi, keterangan) VALUES ('601', 'KANTOR CABANG 1')").arg(DbApolo));
}

QString loanState(const QString& account = kRunningLoan)
{
    return value(QStringLiteral("SELECT CONCAT_WS('|', status, debius, IFNULL(tgl_debius, '-'), saldo_debius, ayda, "
                                "saldo_akhir_ayda_pokok, hapus_tagih, saldo_hapus_tagih, saldo_akhir) FROM %1.kredit WHERE no_rekening=%2")
                     .arg(DbName, q(account)));
}

QStringList terminalRows(const QString& account = kRunningLoan)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('/', my_kode_trans, kode_trans, pokok) FROM %1.kretrans WHERE no_rekening=%2 AND "
                               "(my_kode_trans IN ('300','700','800','900')) ORDER BY kretrans_id")
                    .arg(DbName, q(account)));
}

int terminalJournals()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master m JOIN %1.kretrans t ON t.kretrans_id=m.trans_id_source "
                                "WHERE m.modul_id_source='KRE' AND t.my_kode_trans IN ('300','900')")
                     .arg(DbName))
        .toInt();
}

class TerminalMasters : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        RegisterLoanMenuCommands();
        RegisterRegulatoryMenuCommands();  // the forms 1500 and 0700 are regulatory's items
        loadAccounts();
        for (const char* key : {"fr_MasterDataKreditWO", "fr_MasterDataKreditAYDA", "fr_MasterDataKreditHapusTagih"})
            ledgertest::grant("tel1", key);
    }

    // Opens the master through its menu item; `body` runs while it shows.
    void withMaster(const char* item, const char* caption, const std::function<void(Master&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Master&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item), QString::fromLatin1(caption));
        EXPECT_TRUE(shown) << item;
    }

    // "Insert" on `m`, the posting screen it opens driven by `post`.
    template <typename Posting>
    void insert(Master& m, const std::function<void(Posting&)>& post)
    {
        bool opened = false;
        answers.nextModal([&](QDialog& d) {
            opened = true;
            d.show();
            post(static_cast<Posting&>(d));
            return d.result();
        });
        click(m, "bt_insert");
        EXPECT_TRUE(opened);
    }

    void writeOffThroughTheMaster(Master& m, const QString& account = kRunningLoan)
    {
        insert<Tfr_TransaksiKreditWriteOff>(m, [&](Tfr_TransaksiKreditWriteOff& f) {
            type(f, "no_rekening", account);
            answers.nextQuestion(true);  // the blacklist
            answers.nextQuestion(true);  // "... simpan data ?"
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2);
        });
    }

    void foreclose(Master& m)
    {
        insert<Tfr_TransaksiKreditAYDA>(m, [&](Tfr_TransaksiKreditAYDA& f) {
            type(f, "no_rekening", kRunningLoan);
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2);
        });
    }
};

}  // namespace

// "Insert" writes the loan off through the write-off screen and the list
// shows it; "Delete" takes the write-off back in one transaction: the loan
// is live again with its principal, the two rows and their journal are
// gone, the customer stays blacklisted, the reversal is logged.
TEST_F(TerminalMasters, AWriteOffIsPostedFromTheMasterAndTakenBack)
{
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Data Master Kredit Write Off"));
        EXPECT_TRUE(m.bt_Apolo->isVisible());
        EXPECT_FALSE(m.bt_penjualan->isVisible());
        EXPECT_EQ(m.MyQKredit.rowCount(), 0);
        writeOffThroughTheMaster(m);
        ASSERT_EQ(m.MyQKredit.rowCount(), 1);
        EXPECT_EQ(m.MyQKredit.text(QStringLiteral("no_rekening")), kRunningLoan);
        EXPECT_EQ(loanState(), QStringLiteral("2|1|2024-03-15|3000000.00|0|0.00|0|0.00|0.00"));
        EXPECT_EQ(terminalJournals(), 1);
        answers.nextQuestion(true);  // "Anda sudah yakin menghapus data ini ?"
        click(m, "bt_delete");
        EXPECT_EQ(m.MyQKredit.rowCount(), 0);
    });
    EXPECT_EQ(loanState(), QStringLiteral("1|0|-|0.00|0|0.00|0|0.00|3000000.00"));
    EXPECT_EQ(terminalRows(), QStringList());
    EXPECT_EQ(terminalJournals(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT flag_backlist FROM %1.nasabah n JOIN %1.kredit k ON k.nasabah_id=n.nasabah_id WHERE "
                                   "k.no_rekening=%2")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_MasterDataKreditWO' AND ket LIKE "
                                   "'Hapus Kredit WO tanggal=% nomor=001.K00001 nama=ANI SURYANI jumlah=3000000.00'")
                        .arg(DbName)),
              QStringLiteral("1"));
}

// A recovery refuses the reversal on the screen; a recovery booked after
// the screen looked is refused by the guard under the loan's lock, and the
// reversal changes nothing; a second reversal of one write-off finds the
// loan live and changes nothing either.
TEST_F(TerminalMasters, AWriteOffWithARecoveryOrTakenBackAlreadyIsNotTakenBack)
{
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) {
        writeOffThroughTheMaster(m);
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, tgl_trans, my_kode_trans, kode_trans, pokok) VALUES "
                            "(990001, %2, '2024-03-15', '900', '900', 100000)")
                 .arg(DbName, q(kRunningLoan)));
        answers.clear();
        click(m, "bt_delete");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral("Data sudah dipakai oleh system (`%1`.`kretrans`), tidak dapat dihapus...!").arg(DbName)});
    });
    const QString writtenOff = loanState();
    SaveAction action(QStringLiteral("test"));
    QStringList script = NewScript();
    script << lr::TerminalRevertStatements(lr::TerminalMaster(lr::TerminalState::WriteOff), DbName, kRunningLoan, QuotedStr);
    SaveOptions o;
    o.errorFirst = true;  // the server's reason shown
    answers.clear();
    answers.nextQuestion(false);  // the retry question after the guard's refusal
    EXPECT_EQ(action.run(script, o), SaveOutcome::NotSaved);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak dapat dihapus")));
    EXPECT_EQ(loanState(), writtenOff);
    EXPECT_EQ(terminalRows().size(), 3);

    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE kretrans_id=990001").arg(DbName));
    SaveAction first(QStringLiteral("test"));
    EXPECT_EQ(first.run(script), SaveOutcome::Saved);
    const QString live = loanState();
    SaveAction second(QStringLiteral("test"));
    answers.nextQuestion(false);
    EXPECT_EQ(second.run(script, o), SaveOutcome::NotSaved);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nomor Rekening tersebut belum di write off...!"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(loanState(), live);
}

// The reply of a reversal is lost: the save finds out that the server took
// it back, and the write-off is taken back and logged once.
TEST_F(TerminalMasters, AReversalWhoseReplyIsLostIsTakenBackOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) {
        writeOffThroughTheMaster(m);
        ASSERT_EQ(m.MyQKredit.rowCount(), 1);
        proxy.loseNext(QStringLiteral("sp_KreKunciBatalTerminal"), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(m, "bt_delete");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(m.MyQKredit.rowCount(), 0);
    });
    EXPECT_EQ(loanState(), QStringLiteral("1|0|-|0.00|0|0.00|0|0.00|3000000.00"));
    EXPECT_EQ(terminalRows(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_MasterDataKreditWO' AND ket LIKE "
                                   "'Hapus Kredit WO%'")
                        .arg(DbName)),
              QStringLiteral("1"));
}

// A foreclosure taken back removes its two rows and its journal and clears
// the foreclosed columns; once the asset is sold it is not taken back.
TEST_F(TerminalMasters, AForeclosureIsTakenBackUnlessItsAssetWasSold)
{
    withMaster("Mfr_MasterDataKreditAYDA", "Data Master Kredit AYDA", [&](Master& m) {
        EXPECT_TRUE(m.bt_reposting->isVisible());
        EXPECT_TRUE(m.bt_penjualan->isVisible());
        foreclose(m);
        ASSERT_EQ(m.MyQKredit.rowCount(), 1);
        EXPECT_EQ(terminalRows(), (QStringList{QStringLiteral("300/385/3000000.00"), QStringLiteral("700/385/3000000.00")}));
        // A sale booked: the reversal is refused by the guard.
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, tgl_trans, my_kode_trans, kode_trans, pokok) VALUES "
                            "(990002, %2, '2024-03-15', '700', '710', 3000000)")
                 .arg(DbName, q(kRunningLoan)));
        answers.nextQuestion(true);   // "Anda sudah yakin ...?"
        answers.nextQuestion(false);  // no retry
        click(m, "bt_delete");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Agunan AYDA Nomor Rekening tersebut sudah dijual, tidak dapat dihapus...!")));
        EXPECT_EQ(terminalRows().size(), 3);
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE kretrans_id=990002").arg(DbName));
        answers.nextQuestion(true);
        click(m, "bt_delete");
        EXPECT_EQ(m.MyQKredit.rowCount(), 0);
    });
    EXPECT_EQ(terminalRows(), QStringList());
    EXPECT_EQ(terminalJournals(), 0);
    EXPECT_EQ(loanState(), QStringLiteral("1|0|-|0.00|0|0.00|0|0.00|3000000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(tgl_ayda,'-'), saldo_ayda_pokok, saldo_ayda_bunga, saldo_akhir_ayda_bunga) "
                                   "FROM %1.kredit WHERE no_rekening=%2")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("-|0.00|0.00|0.00"));
}

// A claim cancellation taken back: the 930 row and its journal go, the
// claim columns are cleared, and the loan stays written off (status 2) with
// its written-off principal carried again.
TEST_F(TerminalMasters, AClaimCancellationTakenBackLeavesTheLoanWrittenOff)
{
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) { writeOffThroughTheMaster(m); });
    withMaster("Mfr_MasterDataKreditHapusTagih", "Data Master Kredit Hapus Tagih", [&](Master& m) {
        EXPECT_FALSE(m.bt_Apolo->isVisible());
        insert<Tfr_TransaksiKreditHapusTagih>(m, [&](Tfr_TransaksiKreditHapusTagih& f) {
            type(f, "no_rekening", kRunningLoan);
            answers.nextQuestion(true);
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2);
        });
        ASSERT_EQ(m.MyQKredit.rowCount(), 1);
        EXPECT_EQ(loanState(), QStringLiteral("2|1|2024-03-15|3000000.00|0|0.00|1|3000000.00|0.00"));
        answers.nextQuestion(true);
        click(m, "bt_delete");
        EXPECT_EQ(m.MyQKredit.rowCount(), 0);
    });
    EXPECT_EQ(loanState(), QStringLiteral("2|1|2024-03-15|3000000.00|0|0.00|0|0.00|0.00"));
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, savtest::kBusinessDate), rupiah("3000000"));
    EXPECT_EQ(terminalRows(), (QStringList{QStringLiteral("300/340/3000000.00"), QStringLiteral("800//3000000.00")}));
}

// 60 written-off loans in pages of 25: down from the last row of a page
// loads the next (1-25, 26-50, 51-60), up from the first row of a page the
// previous one with its last row current. A search filters from its sixth
// character (or at once on Enter); a title clicked twice sorts descending.
TEST_F(TerminalMasters, TheListPagesSearchesAndSorts)
{
    MaxLimitRow = QStringLiteral("25");
    QStringList values;
    for (int i = 1; i <= 60; ++i)
        values << QStringLiteral("('001.W%1', '001', 1, DATE_ADD('2024-01-01', INTERVAL %2 DAY), 1000, 1)")
                      .arg(i, 3, 10, QLatin1Char('0'))
                      .arg(i);
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, kode_kantor, debius, tgl_debius, saldo_debius, verifikasi) VALUES %2")
             .arg(DbName, values.join(u',')));
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) {
        const auto account = [&] { return m.MyQKredit.text(QStringLiteral("no_rekening")); };
        const auto key = [&](int k) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(m.DBGrid1, &e);
        };
        ASSERT_EQ(m.MyQKredit.rowCount(), 25);
        EXPECT_EQ(account(), QStringLiteral("001.W060"));  // the latest write-off first
        m.DBGrid1->setCurrentRow(24);
        key(Qt::Key_Down);
        EXPECT_EQ(m.MyQKredit.rowCount(), 25);
        EXPECT_EQ(account(), QStringLiteral("001.W035"));
        m.DBGrid1->setCurrentRow(24);
        key(Qt::Key_Down);
        EXPECT_EQ(m.MyQKredit.rowCount(), 10);
        EXPECT_EQ(account(), QStringLiteral("001.W010"));
        key(Qt::Key_Up);
        EXPECT_EQ(m.MyQKredit.rowCount(), 25);
        EXPECT_EQ(account(), QStringLiteral("001.W011"));

        m.Edit1->setText(QStringLiteral("W04"));
        EXPECT_EQ(m.MyQKredit.rowCount(), 25);  // five characters: no search yet
        QMetaObject::invokeMethod(m.Edit1, "returnPressed");
        EXPECT_EQ(m.MyQKredit.rowCount(), 10);
        m.Edit1->setText(QStringLiteral("001.W05"));
        EXPECT_EQ(m.MyQKredit.rowCount(), 10);
        EXPECT_EQ(account(), QStringLiteral("001.W059"));
        m.Edit1->clear();
        EXPECT_EQ(m.MyQKredit.rowCount(), 25);

        m.DBGrid1TitleClick(0, m.DBGrid1->clickTitle(0));
        EXPECT_EQ(account(), QStringLiteral("001.W001"));
        m.DBGrid1TitleClick(0, m.DBGrid1->clickTitle(0));
        EXPECT_EQ(account(), QStringLiteral("001.W060"));
        EXPECT_EQ(m.SortText, QStringLiteral("no_rekening DESC"));
    });
}

// Reposting with three rows chosen recomputes exactly those three loans and
// says so.
TEST_F(TerminalMasters, RepostingRecomputesTheChosenLoans)
{
    QStringList values;
    for (int i = 1; i <= 4; ++i)
        values << QStringLiteral("('001.A%1', '001', '01', '8', 1, '2024-0%1-01', 1)").arg(i);
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, kode_kantor, kode_integrasi, jenis_agunan, ayda, tgl_ayda, verifikasi) "
                        "VALUES %2")
             .arg(DbName, values.join(u',')));
    for (int i = 1; i <= 4; ++i)
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, tgl_trans, my_kode_trans, kode_trans, pokok) VALUES "
                            "(99100%2, '001.A%2', '2024-02-01', '700', '385', 500000)")
                 .arg(DbName)
                 .arg(i));
    // The foreclosed assets as the bank's opening balances.
    ztest::openBooks();
    withMaster("Mfr_MasterDataKreditAYDA", "Data Master Kredit AYDA", [&](Master& m) {
        ASSERT_EQ(m.MyQKredit.rowCount(), 4);  // A4 first: the latest foreclosure
        m.DBGrid1->selectRow(0);
        m.DBGrid1->selectionModel()->select(m.DBGrid1->model()->index(1, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m.DBGrid1->selectionModel()->select(m.DBGrid1->model()->index(3, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        answers.nextQuestion(true);
        click(m, "bt_reposting");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Reposting Saldo 3 rekening, telah selesai...")));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, '=', saldo_akhir_ayda_pokok) FROM %1.kredit WHERE no_rekening LIKE "
                                  "'001.A%' ORDER BY no_rekening")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.A1=500000.00"), QStringLiteral("001.A2=0.00"), QStringLiteral("001.A3=500000.00"),
                           QStringLiteral("001.A4=500000.00")}));
    // The loan left out was planted with its stored balance unset.
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir('001.A2')").arg(DbName));
}

// The view of a verified loan is read-only, of an unverified one open, both
// with no way to save; the work tables are gone once the view closes.
TEST_F(TerminalMasters, TheViewShowsAVerifiedLoanReadOnlyAndLeavesNoWorkTable)
{
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) {
        writeOffThroughTheMaster(m);
        bool viewed = false;
        answers.nextModal([&](QDialog& d) {
            viewed = true;
            d.show();
            auto& f = static_cast<Tfr_EntryMasterDataKredit&>(d);
            EXPECT_TRUE(f.model.viewOnly());
            EXPECT_EQ(f.model.text(QStringLiteral("no_rekening")), kRunningLoan);
            EXPECT_FALSE(f.control(QStringLiteral("bt_save"))->isEnabled());
            EXPECT_EQ(f.control(QStringLiteral("bt_koreksi_agunan"))->isEnabled(), true);
            EXPECT_GT(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=%1 AND table_name "
                                           "LIKE 'MyT%%'")
                                .arg(q(DbTemp))).toInt(),
                      0);
            return int(QDialog::Rejected);
        });
        click(m, "bt_view");
        EXPECT_TRUE(viewed);
        // An unverified loan: its boxes open, still no way to save.
        exec(QStringLiteral("UPDATE %1.kredit SET verifikasi='0' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
        click(m, "bt_refresh");
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryMasterDataKredit&>(d);
            EXPECT_FALSE(f.model.viewOnly());
            EXPECT_FALSE(f.control(QStringLiteral("bt_save"))->isEnabled());
            return int(QDialog::Rejected);
        });
        click(m, "bt_view");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=%1 AND table_name LIKE 'MyT%%'")
                        .arg(q(DbTemp))),
              QStringLiteral("0"));
}

// Form 1500: the first "Apolo" proposes the loan's identity, the branch's
// regulator office and the write-off date; saved twice it keeps one row
// with the last values; a code that is not selectable is refused.
TEST_F(TerminalMasters, Form1500IsProposedFromTheLoanAndKeptOnce)
{
    exec(QStringLiteral("INSERT IGNORE INTO %1.apolo_ref_gol_pihak_lawan (sandi, gol_pihak_lawan, selectable) VALUES ('875', "
                        "'Perseorangan', 1)")
             .arg(DbApolo));
    exec(QStringLiteral("INSERT IGNORE INTO %1.apolo_ref_hub_dengan_bank (sandi, hub_dengan_bank, selectable) VALUES ('20', "
                        "'Tidak Terkait', 1)")
             .arg(DbApolo));
    exec(QStringLiteral("INSERT IGNORE INTO %1.apolo_ref_jenis_agunan (id, sandi, jenis_agunan, selectable) VALUES (1, '100', "
                        "'Agunan Likuid', 0), (5, '210', 'Tanah dan Bangunan', 1)")
             .arg(DbApolo));
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) {
        writeOffThroughTheMaster(m);
        for (const char* principal : {"1000000", "2500000"}) {
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& f = static_cast<Tfr_EntryFormKreditWOApolo1500&>(d);
                EXPECT_EQ(f.edit(QStringLiteral("no_rekening"))->text(), kRunningLoan);
                EXPECT_FALSE(f.edit(QStringLiteral("nomor_cif"))->text().isEmpty());
                EXPECT_EQ(f.edit(QStringLiteral("sandi_kantor"))->text(), QStringLiteral("601"));
                EXPECT_EQ(f.description(QStringLiteral("sandi_kantor"))->text(), QStringLiteral("KANTOR CABANG 1"));
                EXPECT_EQ(f.dateField(QStringLiteral("tgl_hapusbuku"))->date(), QDate(2024, 3, 15));
                if (QLatin1String(principal) == QLatin1String("1000000")) {
                    EXPECT_EQ(f.amountField(QStringLiteral("saldo_pokok_saathapusbuku"))->amount(), Amount());
                    f.edit(QStringLiteral("sandi_jenis_aset_hapusbuku"))->setText(QStringLiteral("10"));
                    f.edit(QStringLiteral("sandi_pihak_lawan"))->setText(QStringLiteral("875"));
                    f.edit(QStringLiteral("sandi_hub_dengan_bank"))->setText(QStringLiteral("20"));
                    f.edit(QStringLiteral("sandi_jenis_angunan"))->setText(QStringLiteral("100"));
                    EXPECT_FALSE(f.CodeExit(QStringLiteral("sandi_jenis_angunan")));
                    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode sandi tersebut tidak ada"));
                    f.edit(QStringLiteral("sandi_jenis_angunan"))->setText(QStringLiteral("210"));
                    EXPECT_TRUE(f.CodeExit(QStringLiteral("sandi_jenis_angunan")));
                } else {
                    // The stored codes come back with their descriptions.
                    EXPECT_EQ(f.description(QStringLiteral("sandi_jenis_angunan"))->text(), QStringLiteral("Tanah dan Bangunan"));
                    EXPECT_EQ(f.amountField(QStringLiteral("saldo_pokok_saathapusbuku"))->amount(), rupiah("1000000"));
                }
                f.amountField(QStringLiteral("saldo_pokok_saathapusbuku"))->setAmount(rupiah(principal));
                click(f, "bt_save");
                return d.result();
            });
            click(m, "bt_Apolo");
        }
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', kode_kantor, no_rekening, jenis, golongan_debitur, hubungan_bank, "
                                  "tgl_hapus_buku, saldo_pokok_hapus_buku, agunan_jenis) FROM %1.apolo_f1500_debius")
                       .arg(DbName)),
              QStringList{QStringLiteral("601|001.K00001|10|875|20|2024-03-15|2500000.00|210")});
}

// Form 0700: the first "Apolo" proposes the branch's regulator office, the
// foreclosure date and the foreclosed principal still carried; a cancel
// after a change asks first and, answered Yes, keeps nothing.
TEST_F(TerminalMasters, Form0700IsProposedFromTheForeclosure)
{
    withMaster("Mfr_MasterDataKreditAYDA", "Data Master Kredit AYDA", [&](Master& m) {
        foreclose(m);
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryFormKreditAYDAApolo0700&>(d);
            EXPECT_EQ(f.edit(QStringLiteral("sandi_kantor"))->text(), QStringLiteral("601"));
            EXPECT_EQ(f.dateField(QStringLiteral("tgl_pengambilalihan"))->date(), QDate(2024, 3, 15));
            EXPECT_EQ(f.amountField(QStringLiteral("jumlah"))->amount(), rupiah("3000000"));
            f.setTag(1);
            answers.nextQuestion(true);  // "Batalkan perubahan data ?"
            click(f, "bt_cancel");
            return d.result();
        });
        click(m, "bt_Apolo");
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryFormKreditAYDAApolo0700&>(d);
            f.edit(QStringLiteral("sandi_jenis_agunan"))->setText(QStringLiteral("20"));
            click(f, "bt_save");
            return d.result();
        });
        click(m, "bt_Apolo");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, sandi_kantor, jenis_agunan, tgl_pengambilalihan, jumlah) FROM "
                                  "%1.apolo_f0700_ayda")
                       .arg(DbName)),
              QStringList{QStringLiteral("001.K00001|601|20|2024-03-15|3000000.00")});
}

// An empty list refuses view, delete, reposting and the regulator form.
TEST_F(TerminalMasters, AnEmptyListRefusesItsButtons)
{
    withMaster("Mfr_MasterDataKreditAYDA", "Data Master Kredit AYDA", [&](Master& m) {
        for (const char* button : {"bt_view", "bt_delete", "bt_reposting", "bt_Apolo"}) {
            answers.clear();
            click(m, button);
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data Masih Kosong !")}) << button;
        }
    });
}

// "Riwayat Kredit" opens the loan's history from its disbursement to the
// business date, for a user with the history report's right only.
TEST_F(TerminalMasters, TheHistoryButtonOpensTheLoansHistory)
{
    std::vector<LoanHistoryPreset> opened;
    const auto saved = OpenLoanHistory;
    OpenLoanHistory = [&](QWidget*, const LoanHistoryPreset& p) { opened.push_back(p); };
    withMaster("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off", [&](Master& m) {
        writeOffThroughTheMaster(m);
        click(m, "MenuRiwayatKredit");
        EXPECT_TRUE(opened.empty());
        ledgertest::grant("tel1", "fr_LapRiwayatKredit");
        click(m, "MenuRiwayatKredit");
    });
    OpenLoanHistory = saved;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].no_rekening, kRunningLoan);
    EXPECT_EQ(opened[0].nm_nasabah, QStringLiteral("ANI SURYANI"));
    EXPECT_EQ(opened[0].tgl2, SystemDate);
    EXPECT_TRUE(opened[0].tgl1.isValid());
}

// The collateral addresses of a loan: the records it names in their order,
// then those that name it; records without an address are left out.
TEST_F(TerminalMasters, TheCollateralAddressesOfALoan)
{
    exec(QStringLiteral("INSERT INTO %1.kre_agunan (kode_kantor, agunan_id, no_rekening_agunan, alamat_agunan) VALUES "
                        "('001', 'AG-B', '', 'JL. KEDUA 2'), ('001', 'AG-A', '', 'JL. PERTAMA 1'), "
                        "('001', 'AG-C', %2, 'JL. KETIGA 3'), ('001', 'AG-D', %2, ' ')")
             .arg(DbName, q(kRunningLoan)));
    const auto addresses = [&] {
        return value(QStringLiteral("SELECT %1.get_jaminan_rekening_alamat(%2)").arg(DbName, q(kRunningLoan)));
    };
    EXPECT_EQ(addresses(), QStringLiteral("JL. KETIGA 3"));
    exec(QStringLiteral("UPDATE %1.kredit SET agunan_id1='AG-B', agunan_id2='AG-A' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    EXPECT_EQ(addresses(), QStringLiteral("JL. KEDUA 2; JL. PERTAMA 1; JL. KETIGA 3"));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_jaminan_rekening_alamat('none')").arg(DbName)), QString());
}
