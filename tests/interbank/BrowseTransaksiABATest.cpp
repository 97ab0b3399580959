// Goal: back office rebuilds, deletes and cancels booked placement
// transactions without ever leaving the ledger or a balance wrong: a
// rebuilt journal is the entry's own journal for interest, placement,
// withdrawal and transfer booked at the placement's branch, at another
// branch and through the head office; deleting a transfer takes its
// receiving leg and leaves a separate fee row; a cancellation brings the
// balances back with mirror rows and journals, once, also when another
// user cancels the same row meanwhile or the reply to the commit is lost.
// Method: transactions booked with the entry's own save script; the
// browser and the cancellation opened through their menu items and worked
// as a user would, the authoriser approving at the desk; rows, vouchers and
// balances read back (every voucher balances: checked in TearDown).

#include "interbank/BrowseTransaksiABA.h"
#include "interbank/PlacementStore.h"
#include "interbank/PlacementTransactionStore.h"
#include "security/AuthorisationRequestForm.h"
#include "tests/interbank/PlacementMasterFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <algorithm>

namespace browseabatest {

using namespace abatest;
namespace rules = interbank::rules;

// Works the browser and the cancellation screen against a real database. A test books through
// book(), which runs the entry's own script in one transaction; withList() then opens a screen
// filtered to one office, select() marks the row by its id, and a button is clicked. Clicks open
// further dialogs, so the answers to them are queued before the click that needs them. The booking
// takes its date from the global SystemDate, so a test that moves the date after booking gets an
// older row to work on.
const QString kGiro = QStringLiteral("001.01.000001");      // 1,000,000, head office
const QString kTabungan = QStringLiteral("001.01.000002");  // 0, head office
// The one account outside the head office. Booked at branch 020 it needs two branches, neither of
// them 001, which is what the "through head office" cases rest on.
const QString kDeposito = QStringLiteral("010.01.000001");  // 2,000,000, branch 010

// Adds to the back office fixture what these screens need: branch 020 with its ledger account, and
// the approver's three rights. The helpers book a movement, find it in a list and press the
// buttons as a user would.
class BrowseABA : public PlacementBackOffice {
protected:
    void SetUp() override
    {
        PlacementBackOffice::SetUp();
        // A third branch, so that a movement between two branches passes
        // through the head office.
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('020', '020', 'CABANG DUA PULUH', '020')")
                 .arg(DbName));
        // TearDown removes the office but not this account, so the account may still be there when
        // the next test starts. IGNORE then keeps the old row where a plain INSERT would fail on
        // the duplicate.
        exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "('1120120', 'AKA CABANG DUA PULUH', '112', 2, 'D', 'D')")
                 .arg(DbName));
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_020"), QStringLiteral("1120120"));
        // Deletion, reposting and cancellation each ask for an approval of their own kind, so
        // 'spvaba' is given all three.
        for (const char* kind : {"HAPUS_TRANSAKSI_ABA", "REPOSTING_JURNAL_ABA", "BATAL_TRANSAKSI_ABA"})
            exec(QStringLiteral("INSERT IGNORE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvaba', %2)").arg(DbName, q(kind)));
    }
    void TearDown() override
    {
        // The REPLACE in SetUp brings the office back for each test. Without this delete a fixture
        // that knows two offices would find a third one on the same database.
        exec(QStringLiteral("DELETE FROM %1.app_kode_kantor WHERE kode_kantor = '020'").arg(DbName));
        PlacementBackOffice::TearDown();
    }

    // Books a movement as the entry screen's save does, at `office`; the
    // main row's id.
    qint64 book(const QString& code, const QString& rek, const char* pokok, const QString& office, const QString& target = QString(),
                const char* adm = "0", bool verified = true)
    {
        rules::PlacementPosting p;
        // With false the script writes the transaction's row alone: a transfer then has neither a
        // receiving leg nor a journal until it is reposted.
        p.verified = verified;
        p.kode_trans = code;
        p.tob = QStringLiteral("O");
        p.no_rekening = rek;
        p.no_rekening_tujuan = target;
        p.tgl_trans = SystemDate;
        p.jam = QStringLiteral("10:00:00");
        p.kuitansi = QStringLiteral("KW-") + code;
        p.keterangan = QStringLiteral("Uji ") + code;
        rules::Amounts a;
        // For interest the `pokok` argument is the interest and the tax is fixed: book("101", ...,
        // "150000", ...) gives 150,000 interest and 10,000 tax, and `adm` is not used. For the
        // other codes it is the principal, with `adm` as the fee.
        if (code == rules::KodeBunga) {
            a.bunga = rupiah(pokok);
            a.pajak = rupiah("10000");
        } else {
            a.pokok = rupiah(pokok);
            a.adm = rupiah(adm);
        }
        p.total = rules::TotalOf(code, a);
        p.adm = a.adm;
        p.bunga = a.bunga;
        p.pajak = a.pajak;
        // Only placement and withdrawal get an opposite ledger account here. A transfer has its
        // target account as the other side, passed in `target`.
        if (code == rules::KodePenempatan || code == rules::KodePenarikan)
            p.kode_perk_ob = QStringLiteral("1010102");
        p.userid = LoginUserId;
        p.kode_kantor = office;
        const auto s = interbank::LookupPostingSetup(rek, target, office);
        const auto b = rules::BuildPlacementRows(p, s, interbank::InterOfficeAccount);
        // EXPECT, not ASSERT: gtest's ASSERT macros return without a value and so cannot be used
        // in a function that returns an id. After a refusal the code runs on, and the test is
        // marked as failed.
        EXPECT_FALSE(b.refusal) << b.refusal.value_or(QString()).toStdString();
        zdb::SqlConnection& c = *MainConnection();
        EXPECT_TRUE(c.startTransaction());
        EXPECT_TRUE(c.run(interbank::PlacementScript(p, b.rows, {}).join(QStringLiteral("\r\n")))) << c.lastError().text().toStdString();
        EXPECT_TRUE(c.commit());
        // The newest row of this code with an empty source is the main row. A verified transfer of
        // 300,000 with a fee of 5,000 also writes a receiving row (104, source 'ABA') and a fee
        // row (205); the two conditions keep both from being taken for it.
        return value(QStringLiteral("SELECT MAX(abatrans_id) FROM %1.abatrans WHERE modul_id_source = '' AND kode_trans = %2")
                         .arg(DbName, q(code)))
            .toLongLong();
    }
    // For comparing journals by content: a rebuilt set may be stored in another order than the
    // entry's, and sorting both sides takes the order out of the comparison.
    static QStringList sortedVouchers()
    {
        QStringList v = placementVouchers();
        std::sort(v.begin(), v.end());
        return v;
    }
    // Opens the screen from its menu item, sets the filter and only then refreshes, so `work` sees
    // the list for this office from the business date on. `office` must be the one the row was
    // booked at, or select() will not find it. `work` runs while the screen is still open.
    template <typename Screen>
    void withList(const char* item, const QString& office, const std::function<void(Screen&)>& work)
    {
        open<Screen>(item, [&](Screen& f) {
            f.office->setText(office);
            f.tgl1->setDate(kBusinessDate);
            f.bt_refreshClick();
            work(f);
        });
    }
    // Looks the id up in the dataset and marks the grid row of the same number, so grid and
    // dataset must be in the same order. An id that is not listed fails the test but does not stop
    // it: the caller's click then acts on whatever is selected.
    static void select(PlacementTransactionList& f, qint64 id)
    {
        const int col = f.MyQBrowseABA.fieldIndex(QStringLiteral("abatrans_id"));
        for (int r = 0; r < f.MyQBrowseABA.rowCount(); ++r)
            if (f.MyQBrowseABA.value(r, col).toLongLong() == id) {
                // A test may have marked every row before; one row alone must be selected for the
                // click that follows.
                f.DBGrid1->clearSelection();
                f.DBGrid1->setCurrentRow(r);
                return;
            }
        ADD_FAILURE() << "no row " << id;
    }
    // The answers go in the order the screen asks for them: first the question, then the approval.
    // The click comes last, since the whole reposting runs inside it.
    void repost(const QString& office, qint64 id)
    {
        withList<Tfr_BrowseTransaksiABA>("Mfr_BrowseTransaksiABA", office, [&](Tfr_BrowseTransaksiABA& f) {
            select(f, id);
            answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (1 record) ?"
            ledgertest::approveHere(answers, "spvaba", QStringLiteral("jurnal terputus"));
            click(f, "bt_posting_jurnal");
        });
    }
    // Lists office 001 only, so the row must have been booked there. The approval is scripted
    // dialog by dialog instead of through approveHere(), which leaves room to run `meanwhile` in
    // the middle of it.
    void cancel(qint64 id, const std::function<void()>& meanwhile = {})
    {
        withList<Tfr_BatalTransaksiABA>("Mfr_BatalTransaksiABA", QStringLiteral("001"), [&](Tfr_BatalTransaksiABA& f) {
            select(f, id);
            answers.nextQuestion(true);  // "Batalkan Transaksi yang dipilih (1 record) ?"
            // The authoriser approves at the desk; `meanwhile` runs while
            // the request is open.
            answers.nextModal([&](QDialog& d) {
                // At this point the row has been picked and the question answered, but nothing is
                // approved yet. Whatever `meanwhile` commits is therefore new to a cancellation
                // already under way.
                if (meanwhile)
                    meanwhile();
                d.show();
                auto& r = static_cast<AuthorisationRequestForm&>(d);
                r.cb_otorisator->setCurrentIndex(r.cb_otorisator->findText(QStringLiteral("spvaba")));
                r.alasan->setPlainText(QStringLiteral("salah input"));
                click(d, "bt_otorisasi");
                click(d, "bt_close");
                return d.result();
            });
            // The dialog for the authoriser's password. It has to be queued before bt_batal is
            // clicked, because control does not come back here until the cancellation is through.
            answers.nextModal([&](QDialog& d) {
                answers.nextText(QStringLiteral("pw-spvaba"));
                click(d, "bt_save");
                return d.result();
            });
            click(f, "bt_batal");
        });
    }
};

// Four codes at three places each. Every case notes the vouchers the entry wrote, deletes them,
// reposts and expects the same vouchers again, so the entry itself sets the expected result and no
// journal is spelled out here.
TEST_F(BrowseABA, RepostingRebuildsTheEntrysJournalAtEveryBranch)
{
    struct Case {
        const char* code;
        const char* where;
        QString rek, office, target;
    };
    // The place follows from the account's branch and the booking office: kGiro (001) at 001 is
    // the same branch, kGiro at 010 another branch, and kDeposito (010) at 020 has to pass through
    // 001. `target` stays empty except for the transfers.
    const Case cases[] = {
        {"101", "same branch", kGiro, QStringLiteral("001")},
        {"101", "other branch", kGiro, QStringLiteral("010")},
        {"101", "through head office", kDeposito, QStringLiteral("020")},
        {"102", "same branch", kGiro, QStringLiteral("001")},
        {"102", "other branch", kGiro, QStringLiteral("010")},
        {"102", "through head office", kDeposito, QStringLiteral("020")},
        {"202", "same branch", kGiro, QStringLiteral("001")},
        {"202", "other branch", kGiro, QStringLiteral("010")},
        {"202", "through head office", kDeposito, QStringLiteral("020")},
        {"204", "same branch", kGiro, QStringLiteral("001"), kTabungan},
        {"204", "other branch", kGiro, QStringLiteral("010"), kDeposito},
        {"204", "through head office", kDeposito, QStringLiteral("020"), kGiro},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.where);
        // Every case starts from the opening state: journals of kind 'SA' and rows of code '900'
        // stay, the rest goes. The rows are deleted directly, so the stored balances of all three
        // accounts are set again afterwards.
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE kode_jurnal <> 'SA'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.abatrans WHERE kode_trans <> '900'").arg(DbName));
        for (const QString& rek : {kGiro, kTabungan, kDeposito})
            exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, q(rek)));
        const qint64 id = book(QString::fromLatin1(c.code), c.rek, "150000", c.office, c.target);
        const QStringList entry = sortedVouchers();
        // Guards the comparison at the end of the case: if the entry had written no voucher, two
        // empty lists would be equal and the case would pass without proving anything.
        ASSERT_FALSE(entry.isEmpty());
        // An interrupted run left the transaction without its journal.
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE trans_id_source = %2").arg(DbName, q(QString::number(id))));
        // Drops the messages of the case before. Its success message would otherwise satisfy the
        // check below even if this reposting reported nothing.
        answers.clear();
        repost(c.office, id);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?")));
        EXPECT_EQ(sortedVouchers(), entry);
    }
}

// A transfer saved unverified is a row alone: no receiving leg, no
// journal. Its reposting writes the journal that moves the money into the
// target's ledger account and, with it, the target's receiving row, once.
TEST_F(BrowseABA, RepostingAnUnverifiedTransferWritesItsReceivingLeg)
{
    const Amount target = balanceOf(kTabungan);
    const qint64 id = book(QStringLiteral("204"), kGiro, "300000", QStringLiteral("001"), kTabungan, "0", false);
    // Shows the starting point: no receiving row and no voucher yet, so what is found after the
    // reposting was written by it.
    ASSERT_EQ(movementsOf(kTabungan), QStringList());
    ASSERT_EQ(placementVouchers(), QStringList());
    repost(QStringLiteral("001"), id);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?")));
    // The 300,000 stands in the second amount, the savings principal, because the target is a
    // savings placement.
    EXPECT_EQ(movementsOf(kTabungan), QStringList{QStringLiteral("001.01.000002 104 100 0.00 300000.00 0.00 0.00 O 0")});
    EXPECT_EQ(balanceOf(kTabungan), target + rupiah("300000"));
    // The leg carries source 'ABA', the id of the transfer it belongs to and the paying account as
    // its opposite. This link is what ties it to its main row.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', modul_id_source, trans_id_source, no_rekening_vs) FROM %1.abatrans "
                                   "WHERE kode_trans = '104'")
                        .arg(DbName)),
              QStringLiteral("ABA ") + QString::number(id) + u' ' + kGiro);
    const QStringList vouchers = placementVouchers();
    EXPECT_EQ(vouchers.size(), 1);
    // Posted again: the same journal, still one receiving row.
    answers.clear();
    repost(QStringLiteral("001"), id);
    EXPECT_EQ(movementsOf(kTabungan).size(), 1);
    EXPECT_EQ(placementVouchers(), vouchers);
    EXPECT_EQ(balanceOf(kTabungan), target + rupiah("300000"));
}

// Needs two kinds of unfit row: the receiving leg of a transfer, which must be reposted from its
// main row, and a hand-made row of code '400'. With all rows marked the leg alone is enough to
// refuse the whole selection.
TEST_F(BrowseABA, RepostingRefusesEveryUnfitSelectedRowByItsId)
{
    book(rules::KodePemindahbukuan, kGiro, "100000", QStringLiteral("001"), kTabungan);
    const qint64 leg = value(QStringLiteral("SELECT abatrans_id FROM %1.abatrans WHERE kode_trans = '104'").arg(DbName)).toLongLong();
    // Written directly with a fixed id, so that the message can be checked for exactly 990002.
    exec(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, bunga_trans, kode_kantor, "
                        "modul_id_source) VALUES (990002, %2, %3, '400', 5000, '001', '')")
             .arg(DbName, SqlDate(SystemDate), q(kGiro)));
    withList<Tfr_BrowseTransaksiABA>("Mfr_BrowseTransaksiABA", QStringLiteral("001"), [&](Tfr_BrowseTransaksiABA& f) {
        f.DBGrid1->selectAll();
        click(f, "bt_posting_jurnal");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Harap reposting data dari transaksi Induk ! (ID: ") + QString::number(leg) + u')'));
        // The refusal comes before the user is asked anything, so no row of the selection was
        // posted, the fit transfer included.
        EXPECT_EQ(answers.questionsAsked(), 0);
        select(f, 990002);
        click(f, "bt_posting_jurnal");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak dapat di-reposting dari menu ini...! (ID: 990002)")));
    });
    // The row was inserted without a journal or a balance update, so it goes before TearDown
    // checks the books.
    exec(QStringLiteral("DELETE FROM %1.abatrans WHERE abatrans_id = 990002").arg(DbName));
}

TEST_F(BrowseABA, DeletingATransferTakesItsLegAndLeavesTheFeeRow)
{
    const qint64 transfer = book(rules::KodePemindahbukuan, kGiro, "300000", QStringLiteral("001"), kTabungan, "5000");
    // The fee comes out of the amount sent: 300,000 less 5,000 arrives as 295,000.
    EXPECT_EQ(balanceOf(kTabungan), rupiah("295000"));
    withList<Tfr_BrowseTransaksiABA>("Mfr_BrowseTransaksiABA", QStringLiteral("001"), [&](Tfr_BrowseTransaksiABA& f) {
        select(f, transfer);
        answers.nextQuestion(true);  // "Hapus Transaksi yang dipilih (1 record) ?"
        ledgertest::approveHere(answers, "spvaba", QStringLiteral("salah rekening"));
        click(f, "bt_delete");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus (1 record) ?")));
    });
    // The fee row and its journal stay; the transfer's rows, legs and
    // journals are gone, and both placements' balances follow.
    EXPECT_EQ(movementsOf(kGiro), QStringList{QStringLiteral("001.01.000001 205 200 0.00 0.00 0.00 5000.00 O 1")});
    EXPECT_EQ(movementsOf(kTabungan), QStringList());
    EXPECT_EQ(placementVouchers(), QStringList{QStringLiteral("001: 5040101 D 5000.00, 1050101 K 5000.00")});
    EXPECT_EQ(balanceOf(kTabungan), Amount());
    EXPECT_EQ(balanceOf(kGiro), rupiah("1000000"));
    // The fee left the placement in the ledger, not in its rows.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1050101 placements principal: ledger 995,000.00 sub-ledger 1,000,000.00")},
                            QStringLiteral("a fee row carries no principal while its journal credits the placement"));
}

TEST_F(BrowseABA, DeletingIsRefusedBeforeTheMonthAndForACancelledRow)
{
    const qint64 id = book(rules::KodePenarikan, kGiro, "100000", QStringLiteral("001"));
    // This row alone marks the transaction as cancelled; no mirror rows are needed for the
    // refusal.
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal) VALUES (%2, 'ABA', '2024-03-15')")
             .arg(DbName, q(QString::number(id))));
    withList<Tfr_BrowseTransaksiABA>("Mfr_BrowseTransaksiABA", QStringLiteral("001"), [&](Tfr_BrowseTransaksiABA& f) {
        select(f, id);
        click(f, "bt_delete");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!")));
    });
    // The mark goes so that the second refusal can only come from the date.
    exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source = 'ABA'").arg(DbName));
    // Moves the business date into April, which leaves the row of 15 March in an earlier month.
    SystemDate = QDate(2024, 4, 2);
    withList<Tfr_BrowseTransaksiABA>("Mfr_BrowseTransaksiABA", QStringLiteral("001"), [&](Tfr_BrowseTransaksiABA& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.bt_refreshClick();
        select(f, id);
        click(f, "bt_delete");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("dibawah periode bulan berjalan...!")));
    });
    // The withdrawal is still there after both refusals.
    EXPECT_EQ(movementsOf(kGiro).size(), 1);
}

TEST_F(BrowseABA, CancellationRestoresBothPlacementsOfATransferOnce)
{
    const qint64 id = book(rules::KodePemindahbukuan, kGiro, "300000", QStringLiteral("001"), kTabungan);
    const QStringList entry = placementVouchers();
    // Cancelling three days later tells the two dates apart: the audit row keeps 2024-03-15 as the
    // transaction's date, while the mirror rows and the cancellation itself are dated 2024-03-18.
    SystemDate = QDate(2024, 3, 18);
    cancel(id);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting (1 record) ?")));
    EXPECT_EQ(balanceOf(kGiro), rupiah("1000000"));
    EXPECT_EQ(balanceOf(kTabungan), Amount());
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_batal, tgl_trans, kode_kantor, user_id, otorisasi, alasan, keterangan) "
                                   "FROM %1.audit_trans WHERE modul_id_source = 'ABA'")
                        .arg(DbName)),
              QStringLiteral("2024-03-18|2024-03-15|001|901|911|salah input|Pembatalan Uji 204"));
    // The mirror rows keep the codes 204 and 104 and turn the amounts negative. They are found by
    // their date, which works because SystemDate was moved before the cancellation.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, kode_trans, tgl_trans, giro_pokok, tab_pokok, keterangan) "
                                  "FROM %1.abatrans WHERE tgl_trans = '2024-03-18' ORDER BY abatrans_id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.01.000001 204 2024-03-18 -300000.00 0.00 Koreksi Uji 204"),
                           QStringLiteral("001.01.000002 104 2024-03-18 0.00 -300000.00 Koreksi Uji 204")}));
    // The journal and its mirror, debit and credit swapped.
    ASSERT_EQ(entry.size(), 1);
    EXPECT_EQ(placementVouchers(), (QStringList{entry.front(), QStringLiteral("001: 1050101 D 300000.00, 1050102 K 300000.00")}));
    answers.clear();
    cancel(id);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source = 'ABA'").arg(DbName)), QStringLiteral("1"));
}

TEST_F(BrowseABA, TwoUsersCancellingTheSameRowCancelItOnce)
{
    const qint64 id = book(rules::KodePenarikan, kGiro, "400000", QStringLiteral("001"));
    // Both cancellations start from the same uncancelled row. The other one commits first, so this
    // one must find the row already cancelled although it was free when picked.
    cancel(id, [&] {
        // The other user's cancellation commits while this user's request
        // waits for the authoriser.
        interbank::PlacementCancellation other;
        other.abatrans_id = id;
        other.alasan = QStringLiteral("ganda");
        other.otorisasi = QStringLiteral("911");
        other.jam = QStringLiteral("10:30:00");
        // An empty string means that the cancellation went through; a refusal would come back as
        // its text.
        EXPECT_EQ(interbank::CancelPlacementTransaction(other), QString());
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source = 'ABA'").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans WHERE modul_id_source = 'ABA'").arg(DbName)), QStringLiteral("1"));
    // 1,000,000 less 400,000 plus one mirror of 400,000. A second mirror row would show here as
    // 1,400,000.
    EXPECT_EQ(balanceOf(kGiro), rupiah("1000000"));
}

TEST_F(BrowseABA, ALostCommitReplyCancelsOnce)
{
    const qint64 id = book(rules::KodePenarikan, kGiro, "400000", QStringLiteral("001"));
    {
        // The proxy is declared first and so destroyed last: the main connection leaves it before
        // it goes.
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        ztest::MainConnectionThroughProxy through(proxy);
        withList<Tfr_BatalTransaksiABA>("Mfr_BatalTransaksiABA", QStringLiteral("001"), [&](Tfr_BatalTransaksiABA& f) {
            select(f, id);
            answers.nextQuestion(true);
            ledgertest::approveHere(answers, "spvaba", QStringLiteral("salah input"));
            // Set just before the click, after the list has been read. The server receives and
            // carries out the COMMIT; only its answer is lost, so the screen cannot tell whether
            // the cancellation was stored.
            proxy.loseNext(QStringLiteral("COMMIT"), ztest::FaultProxy::Loss::Reply);
            click(f, "bt_batal");
            // Shows that the fault really struck, once. Without it the test could pass on an
            // undisturbed commit.
            EXPECT_EQ(proxy.losses(), 1);
            // The user presses again: the cancellation is there.
            click(f, "bt_batal");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")));
        });
    }
    // Read outside the block, so over the direct connection again: one mirror row after two
    // presses of the button.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans WHERE modul_id_source = 'ABA'").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(balanceOf(kGiro), rupiah("1000000"));
}

}  // namespace browseabatest
