// Goal: money collected on a written-off loan is booked as the bank needs
// it, all or nothing: one recovery row of the 900 family, the savings
// withdrawal that pays it from savings, and (with automatic verification) a
// journal whose money and income lines balance while the memorandum lines
// lower the off-balance books; a savings account is never drawn below what
// must stay on it, even by two recoveries at once; a total over the
// teller's limit or a back date needs an authoriser; a lost reply books
// once; a loan of another branch keeps its off-balance books in its office.
// Method: the running loan (3,000,000) is written off by the write-off's own
// save, then the recovery screen is opened as the menu opens it, loaded,
// typed and saved; rows, journals and balances are read back; the ledger's
// invariants are checked after every test.
#include "core/LedgerBalances.h"
#include "core/LoanBalances.h"
#include "core/MenuCommands.h"
#include "loan/RecoveryStore.h"
#include "loan/TransaksiAngsuranKreditWO.h"
#include "loan/WriteOffStore.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/PostingRecording.h"
#include "tests/support/ProxiedMainConnection.h"
#include "tests/support/RecordedRows.h"
#include "tests/support/ScreenShape.h"

#include <QComboBox>
#include <QSpinBox>

using namespace loanmoney;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using Recovery = Tfr_TransaksiAngsuranKreditWO;

// ---- Rules

struct AllocationCase {
    const char* name;
    std::vector<std::array<const char*, 4>> rows;  // date, my_kode_trans, pokok, bunga
    const char* typed;
    const char* pokok;
    const char* bunga;
};

lr::KreMovement movement(const std::array<const char*, 4>& r)
{
    lr::KreMovement m;
    m.tgl_trans = QDate::fromString(QString::fromLatin1(r[0]), Qt::ISODate);
    m.my_kode_trans = QString::fromLatin1(r[1]).toInt();
    m.pokok = Amount::fromText(QString::fromLatin1(r[2]));
    m.bunga = Amount::fromText(QString::fromLatin1(r[3]));
    return m;
}

}  // namespace

// The typed total spread date by date: a date whose open amount does not
// fit stops the spread; what no date took is dropped.
TEST(RecoveryRules, TheTypedTotalIsSpreadDateByDate)
{
    const AllocationCase cases[] = {
        {"twoOpenBillsBothFit",
         {{"2024-03-15", "200", "1000000", "30000"}, {"2024-04-15", "200", "1000000", "30000"}},
         "2060000",
         "2000000",
         "60000"},
        {"secondDoesNotFitAndTheRestIsDropped",
         {{"2024-03-15", "200", "1000000", "30000"}, {"2024-04-15", "200", "1000000", "30000"}},
         "1500000",
         "1000000",
         "30000"},
        {"theEarliestDoesNotFit", {{"2024-03-15", "200", "1000000", "30000"}}, "1029999.99", "0", "0"},
        {"aDatePaidInPartLeavesItsRest",
         {{"2024-03-15", "200", "1000000", "30000"}, {"2024-03-15", "300", "400000", "30000"}},
         "600000",
         "600000",
         "0"},
        {"nothingBilled", {}, "500000", "0", "0"},
    };
    for (const AllocationCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<lr::KreMovement> rows;
        for (const auto& r : c.rows)
            rows.push_back(movement(r));
        const lr::RecoveryParts p = lr::AllocateRecovery(rows, rupiah(c.typed));
        EXPECT_EQ(p.pokok, rupiah(c.pokok));
        EXPECT_EQ(p.bunga, rupiah(c.bunga));
        EXPECT_EQ(p.denda, Amount());
    }
}

// Which lines a recovery writes: principal only lines 1, 2 and 3; penalty
// only lines 1 and 6; all three every line.
TEST(RecoveryRules, TheJournalLinesOfEachAmount)
{
    const lr::RecoveryAccounts a{"1010101", "40301", "40302", "70101", "70102", "4020102"};
    struct Case {
        const char* name;
        lr::RecoveryParts parts;
        QStringList balancing;
        QStringList memorandum;
    };
    const Case cases[] = {
        {"principalOnly", {rupiah("200000"), Amount(), Amount()},
         {"1010101 D 200000.00", "40301 K 200000.00"}, {"70101 K 200000.00"}},
        {"penaltyOnly", {Amount(), Amount(), rupiah("15000")}, {"1010101 D 15000.00", "4020102 K 15000.00"}, {}},
        {"allThree", {rupiah("200000"), rupiah("30000"), rupiah("15000")},
         {"1010101 D 245000.00", "40301 K 200000.00", "40302 K 30000.00", "4020102 K 15000.00"},
         {"70101 K 200000.00", "70102 K 30000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesText(lr::RecoveryBalancingLines(a, c.parts)), c.balancing);
        EXPECT_EQ(linesText(lr::RecoveryMemorandumLines(a, c.parts)), c.memorandum);
        EXPECT_FALSE(ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), lr::RecoveryBalancingLines(a, c.parts)).has_value());
    }
    EXPECT_EQ(lr::RecoveryAccountRefusal({"1010101", "", "40302", "70101", "70102", "4020102"}, cases[0].parts).value_or(QString()),
              QStringLiteral("Kode perkiraan pendapatan pokok write off belum didefinisikan !"));
    EXPECT_EQ(lr::RecoveryAccountRefusal({"1010101", "40301", "40302", "70101", "", "4020102"}, cases[2].parts).value_or(QString()),
              QStringLiteral("Kode perkiraan bunga administratif belum didefinisikan !"));
    EXPECT_FALSE(lr::RecoveryAccountRefusal({"1010101", "40301", "", "70101", "", "4020102"}, cases[0].parts).has_value());
}

// The cash receipt: "11", the server's date and NPKT read as a number; a
// setting that is not a number counts as 0 and never reaches the text.
TEST(RecoveryRules, TheCashReceiptTakesNPKTAsANumber)
{
    const QDate d(2024, 3, 5);
    const std::pair<const char*, const char*> cases[] = {
        {"", "110503240"}, {"7", "110503247"}, {"05", "110503245"}, {"1' OR '1", "110503240"}, {"-3", "110503240"}};
    for (const auto& [npkt, expected] : cases)
        EXPECT_EQ(lr::CashRecoveryReceipt(d, QString::fromLatin1(npkt)), QString::fromLatin1(expected)) << npkt;
    EXPECT_EQ(lr::RecoveryFamily(QStringLiteral("910")), QStringLiteral("900"));
}

namespace {

// The accounts of the write-off and of the recoveries.
void loadRecoveryAccounts()
{
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                        "VALUES ('10801', 'PPAP KREDIT', '103', 2, 'D', 'K', 'HARTA'), "
                        "('403', 'PENDAPATAN KREDIT HAPUS BUKU', '4', 1, 'G', 'K', 'PENDAPATAN'), "
                        "('40301', 'PENDAPATAN POKOK KREDIT HAPUS BUKU', '403', 2, 'D', 'K', 'PENDAPATAN'), "
                        "('40302', 'PENDAPATAN BUNGA KREDIT HAPUS BUKU', '403', 2, 'D', 'K', 'PENDAPATAN'), "
                        "('701', 'REKENING ADMINISTRATIF', '7', 1, 'G', 'D', 'ADMINISTRATIF'), "
                        "('70101', 'KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF'), "
                        "('70102', 'BUNGA KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ppap='10801', kode_perk_pokok_administratif='70101', "
                        "kode_perk_bunga_administratif='70102', kode_perk_pend_pokok_debius='40301', "
                        "kode_perk_pend_bunga_debius='40302' WHERE kode_integrasi='01'")
             .arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.daftar_blacklist").arg(DbName));
}

// The running loan written off (3,000,000) by the write-off's own save.
void writeOffRunningLoan()
{
    loan::WriteOffJournal j;
    j.loanOffice = QStringLiteral("001");
    j.accounts = loan::ReadWriteOffAccounts(QStringLiteral("01"));
    const loan::WriteOffStart start = loan::TakeWriteOffStart();
    lr::WriteOff w;
    w.settlementId = start.settlementId;
    w.writtenOffId = start.writtenOffId;
    w.tgl_trans = savtest::kBusinessDate;
    w.no_rekening = kRunningLoan;
    w.pokok = rupiah("3000000");
    w.keterangan = lr::WriteOffDescription(kRunningLoan, QStringLiteral("ANI SURYANI"));
    w.verified = true;
    w.userid = LoginUserId;
    w.kode_kantor = QStringLiteral("001");
    w.kode_perk_ppap = j.accounts.ppap;
    w.jam = start.jam;
    SaveAction action(QStringLiteral("test"));
    ASSERT_EQ(action.run(loan::WriteOffScript(w, j, loan::BlacklistCopyColumns())), SaveOutcome::Saved);
}

void chooseCode(Recovery& f, const char* kode)
{
    f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kode)));
    f.cb_kode_transaksiClick();
}

// Loads the written-off loan, chooses the code, types the three amounts.
void loadAndType(Recovery& f, const char* kode, const char* pokok, const char* bunga = "0", const char* denda = "0")
{
    type(f, "no_rekening", kRunningLoan);
    chooseCode(f, kode);
    type(f, "jml_setor_pokok", QString::fromLatin1(pokok));
    type(f, "jml_setor_bunga", QString::fromLatin1(bunga));
    type(f, "jml_setor_denda", QString::fromLatin1(denda));
}

QStringList recoveryRows()
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, bunga, denda, verifikasi, tob, kolek, "
                               "no_rekening_tabungan, kode_perk_ob, IFNULL(otorisasi, '-')) FROM %1.kretrans "
                               "WHERE no_rekening=%2 AND my_kode_trans='900' ORDER BY kretrans_id")
                    .arg(DbName, q(kRunningLoan)));
}

class WriteOffRecovery : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        loadRecoveryAccounts();
        writeOffRunningLoan();
    }
    // Opens the screen as the menu does, shown, and runs `body` on it.
    void open(const std::function<void(Recovery&)>& body)
    {
        Recovery f;
        f.show();
        f.FormActivate();
        body(f);
    }
};

}  // namespace

TEST_F(WriteOffRecovery, ACashRecoveryBooksItsRowAndAJournalWithMemorandumLines)
{
    savtest::setParam(QStringLiteral("NPKT"), QStringLiteral("3"));
    qint64 id = 0;
    open([&](Recovery& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(savingsui::AmountOf(f.jml_pelunasan_pokok), rupiah("3000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("3000000"));
        EXPECT_TRUE(f.no_kwitansi->text().startsWith(QStringLiteral("11"))) << f.no_kwitansi->text().toStdString();
        EXPECT_TRUE(f.no_kwitansi->text().endsWith(u'3'));
        EXPECT_TRUE(f.keterangan->text().startsWith(QStringLiteral("Angsuran WO ke ")));
        type(f, "jml_setor_pokok", QStringLiteral("200,000.00"));
        type(f, "jml_setor_bunga", QStringLiteral("30,000.00"));
        type(f, "jml_setor_denda", QStringLiteral("15,000.00"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setoran_all), rupiah("245000"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        id = f.LastKretransId();
        click(f, "bt_validasi");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cTotalAngsuran")).toString(), QStringLiteral("245,000.00"));
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cJmlAngsuran")).toString(), QStringLiteral("230,000.00"));
    });
    EXPECT_EQ(recoveryRows(), QStringList{QStringLiteral("900|900|200000.00|30000.00|15000.00|1|T|1|||-")});
    EXPECT_EQ(loanJournal(id), (QStringList{QStringLiteral("1010101 D 245000.00"), QStringLiteral("40301 K 200000.00"),
                                            QStringLiteral("40302 K 30000.00"), QStringLiteral("4020102 K 15000.00"),
                                            QStringLiteral("70101 K 200000.00"), QStringLiteral("70102 K 30000.00")}));
    EXPECT_EQ(WrittenOffLoanBalanceAt(kRunningLoan, savtest::kBusinessDate), rupiah("2800000"));
    EXPECT_EQ(WrittenOffCollectedAt(kRunningLoan, savtest::kBusinessDate), rupiah("200000"));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_debius FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("2800000.00"));
    EXPECT_EQ(GLBalance(QStringLiteral("70101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal),
              rupiah("2800000"));
}

// From savings: the withdrawal row linked to the recovery, the savings
// product's liability debited; through a GL account: the account on the
// row and debited, a general-level account refused.
TEST_F(WriteOffRecovery, FromSavingsAndThroughAGLAccount)
{
    const Amount before = balanceOf(QStringLiteral("001.000103"));
    qint64 id = 0;
    open([&](Recovery& f) {
        loadAndType(f, "910", "100000");
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000103"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.LastKretransId();
    });
    EXPECT_EQ(recoveryRows(), QStringList{QStringLiteral("900|910|100000.00|0.00|0.00|1|O|1|001.000103||-")});
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, modul_id_source, trans_id_source, keterangan) "
                                  "FROM %1.tabtrans WHERE modul_id_source='KRE'")
                       .arg(DbName)),
              QStringList{QStringLiteral("200|211|100000.00|KRE|%1|Angsuran Kredit WO No Rek: 001.K00001").arg(id)});
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), before - rupiah("100000"));
    EXPECT_EQ(loanJournal(id), (QStringList{QStringLiteral("2010101 D 100000.00"), QStringLiteral("40301 K 100000.00"),
                                            QStringLiteral("70101 K 100000.00")}));

    answers.clear();
    open([&](Recovery& f) {
        loadAndType(f, "920", "50000");
        type(f, "no_rek_coa", QStringLiteral("402"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
        type(f, "no_rek_coa", QStringLiteral("2030105"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.LastKretransId();
    });
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !")));
    EXPECT_EQ(recoveryRows().last(), QStringLiteral("900|920|50000.00|0.00|0.00|1|O|1||2030105|-"));
    EXPECT_EQ(loanJournal(id).first(), QStringLiteral("2030105 D 50000.00"));
}

// Shown again after the save (restored after being minimised), the screen
// keeps the recovery as it was saved: its groups locked, the receipt the
// teller typed (the one the validation line prints), the savings account
// typed in place of the loan's own.
TEST_F(WriteOffRecovery, RestoredAfterTheSaveItKeepsWhatWasSaved)
{
    struct Case {
        const char* name;
        const char* kode;
        const char* field;  // what the teller types over the proposal
        const char* typed;
        const char* row;     // the recovery's row
        const char* savings; // its withdrawal, if any
    };
    const Case cases[] = {
        {"cash under a typed receipt", "900", "no_kwitansi", "KW-777", "900|900|100000.00|0.00|0.00|1|T|1|||-", nullptr},
        {"from the customer's other savings account", "910", "no_rek_sumber_tujuan", "001.000101",
         "900|910|100000.00|0.00|0.00|1|O|1|001.000101||-", "001.000101|100000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        qint64 id = 0;
        QString receipt;
        open([&](Recovery& f) {
            loadAndType(f, c.kode, "100000");
            type(f, c.field, QString::fromLatin1(c.typed));
            answers.nextQuestion(true);
            click(f, "bt_save");
            ASSERT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
            id = f.LastKretransId();
            receipt = f.no_kwitansi->text();
            const auto screen = [&f] {
                QString enabled;
                for (const QWidget* w : std::initializer_list<const QWidget*>{
                         f.grp_jenis_transaksi, f.grp_data_rekening, f.grp_info_pelunasan, f.grp_setoran, f.grp_rincian_transaksi,
                         f.grp_rek_tujuan, f.grp_rek_coa, f.bt_save, f.bt_validasi})
                    enabled += w->isEnabled() ? u'1' : u'0';
                return QStringList{f.no_rek_sumber_tujuan->text(), f.no_kwitansi->text(), f.keterangan->text(), enabled};
            };
            const QStringList saved = screen();
            EXPECT_EQ(loantest::text(f, c.field), QString::fromLatin1(c.typed));
            ztest::restoreAfterMinimising(f);
            EXPECT_EQ(screen(), saved);
        });
        EXPECT_EQ(recoveryRows().value(recoveryRows().size() - 1), QString::fromLatin1(c.row));
        EXPECT_EQ(value(QStringLiteral("SELECT kuitansi FROM %1.kretrans WHERE kretrans_id=%2").arg(DbName).arg(id)), receipt);
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, pokok) FROM %1.tabtrans WHERE modul_id_source='KRE' "
                                      "AND trans_id_source=%2")
                           .arg(DbName)
                           .arg(id)),
                  c.savings ? QStringList{QString::fromLatin1(c.savings)} : QStringList{});
    }
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("recovered as typed"));
}

// What must stay on the savings account (blocked + minimum + loan hold) is
// checked at the save under the account's lock: reaching it exactly is
// accepted, one unit more is refused and leaves nothing.
TEST_F(WriteOffRecovery, SavingsAreNeverDrawnBelowWhatMustStay)
{
    // 001.000104: 500,000, blocked 100,000, minimum 25,000, hold 25,000.
    exec(QStringLiteral("UPDATE %1.tabung SET saldo_jam_kredit=25000 WHERE no_rekening='001.000104'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan='001.000104' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    struct Case {
        const char* amount;
        bool booked;
    };
    for (const Case& c : {Case{"350000.01", false}, Case{"350000", true}}) {
        SCOPED_TRACE(c.amount);
        answers.clear();
        open([&](Recovery& f) {
            loadAndType(f, "910", c.amount);
            answers.nextQuestion(true);
            click(f, "bt_save");
        });
        EXPECT_EQ(answers.anyMessageContains(QStringLiteral("Jumlah Saldo Tabungan tidak cukup")), !c.booked);
    }
    EXPECT_EQ(recoveryRows().size(), 1);
    EXPECT_EQ(balanceOf(QStringLiteral("001.000104")), rupiah("150000"));
}

// Two recoveries drain one savings account at the same moment: each alone
// fits, both together would not; the account's lock lets one through.
TEST_F(WriteOffRecovery, TwoRecoveriesDrainingOneSavingsAccountBookOne)
{
    const lr::RecoveryAccounts a = loan::ReadRecoveryAccounts(QStringLiteral("01"), QStringLiteral("2010101"));
    QStringList scripts;
    for (int i = 0; i < 2; ++i) {
        const loan::RecoveryStart s = loan::TakeRecoveryStart();
        lr::RecoveryRow r;
        r.kretrans_id = s.kretrans_id;
        r.tabtrans_id = s.tabtrans_id;
        r.jam = s.jam;
        r.tgl_trans = savtest::kBusinessDate;
        r.no_rekening = kRunningLoan;
        r.kode_trans = QStringLiteral("910");
        r.parts.pokok = rupiah("200000");
        r.keterangan = QStringLiteral("Angsuran WO");
        r.verified = true;
        r.userid = LoginUserId;
        r.no_rekening_tabungan = QStringLiteral("001.000104");
        r.tob = QStringLiteral("O");
        r.kode_kantor = LoginKodeKantor;
        scripts << loan::RecoveryScript(r, a, QStringLiteral("001")).join(QStringLiteral("\r\n"));
    }
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(QStringLiteral("tidak cukup"))) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(balanceOf(QStringLiteral("001.000104")), rupiah("300000"));
    EXPECT_EQ(recoveryRows().size(), 1);
}

// Above the teller's limit, or on a back date, the authoriser is asked and
// named on the row; refused, nothing is written.
TEST_F(WriteOffRecovery, OverTheLimitOrBackDatedNeedsAnAuthoriser)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 100000 WHERE `user`='tel1'").arg(DbName));
    open([&](Recovery& f) {
        loadAndType(f, "900", "100000.01");
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(recoveryRows(), QStringList());
    open([&](Recovery& f) {
        loadAndType(f, "900", "100000.01");
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("angsuran wo"));
        click(f, "bt_save");
        EXPECT_EQ(f.ApproverName(), QStringLiteral("SUPERVISOR KREDIT"));
    });
    EXPECT_EQ(recoveryRows(), QStringList{QStringLiteral("900|900|100000.01|0.00|0.00|1|T|1|||721")});
    // Within the limit, but on a back date: an authoriser of back dates.
    exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'BACK_DATE')").arg(DbName));
    BackDateMode = true;
    open([&](Recovery& f) {
        loadAndType(f, "900", "1000");
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("tanggal mundur"));
        click(f, "bt_save");
    });
    BackDateMode = false;
    EXPECT_EQ(recoveryRows().last(), QStringLiteral("900|900|1000.00|0.00|0.00|1|T|1|||721"));
}

// A typed loan that is not written off is refused: its money is an
// instalment. Without automatic verification the row is stored unverified
// and no journal is written.
TEST_F(WriteOffRecovery, ALiveLoanIsRefusedAndManualVerificationWritesNoJournal)
{
    LoanRow live = runningLoan();
    live.no_rekening = QStringLiteral("001.K00009");
    insertLoan(live);
    insertBills(live);
    disburseDirectly(live);
    ztest::openBooks();
    open([&](Recovery& f) {
        type(f, "no_rekening", live.no_rekening);
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Nomor Rekening tersebut belum di write off...!")});

    savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QStringLiteral("MANUAL"));
    qint64 id = 0;
    open([&](Recovery& f) {
        loadAndType(f, "900", "1000");
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.LastKretransId();
        EXPECT_FALSE(f.bt_validasi->isEnabled());
    });
    EXPECT_EQ(recoveryRows(), QStringList{QStringLiteral("900|900|1000.00|0.00|0.00|0|T|1|||-")});
    EXPECT_EQ(loanJournal(id), QStringList());
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 70101 written-off loans: ledger 3,000,000.00 sub-ledger 2,999,000.00")},
                            QStringLiteral("an unverified recovery gets its journal only when it is verified"));
}

// A teller of branch 010 takes money of a head-office loan: the cash and
// the income are his office's, the off-balance books stay the loan's.
TEST_F(WriteOffRecovery, ALoanOfAnotherBranchKeepsItsOffBalanceBooksAtHome)
{
    sectest::loginAs("tel1", "010", "010");
    qint64 id = 0;
    open([&](Recovery& f) {
        loadAndType(f, "900", "200000");
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.LastKretransId();
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', m.kode_kantor, ' ', d.kode_kantor_detail) FROM %1.transaksi_detail d JOIN "
                                  "%1.transaksi_master m ON m.trans_id = d.master_id WHERE m.trans_id_source=%2 ORDER BY d.trans_id")
                       .arg(DbName, q(QString::number(id)))),
              (QStringList{QStringLiteral("1010101 010 010"), QStringLiteral("40301 010 010"), QStringLiteral("70101 001 001")}));
    EXPECT_EQ(GLBalance(QStringLiteral("70101"), QStringLiteral("001"), savtest::kBusinessDate, GLBalanceMode::Journal),
              rupiah("2800000"));
    EXPECT_EQ(GLBalance(QStringLiteral("70101"), QStringLiteral("010"), savtest::kBusinessDate, GLBalanceMode::Journal), Amount());
}

// The reply to the save is lost: the recovery and its withdrawal are booked
// exactly once.
TEST_F(WriteOffRecovery, ALostReplyBooksTheRecoveryOnce)
{
    const Amount before = balanceOf(QStringLiteral("001.000103"));
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    open([&](Recovery& f) {
        loadAndType(f, "910", "100000");
        proxy.loseNext(QStringLiteral("sp_KreKunciAngsuranWO"), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(recoveryRows().size(), 1);
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), before - rupiah("100000"));
}

// The item of the teller's menu opens the screen.
TEST_F(WriteOffRecovery, TheMenuItemOpensTheScreen)
{
    EXPECT_TRUE(FindMenuCommand(QStringLiteral("Mfr_TransaksiAngsuranKreditWO")) != nullptr);
}

using WriteOffRecoveryRecorded = loanmoney::KeysFromOneNumber<WriteOffRecovery>;

// Every row the screen writes, every message, its shape and its question on
// leaving, held against the recording of the screen as it was: refusals, a
// recovery from savings cancelled the same day and redone through a GL
// account, two tellers on the loan at once, and a teller of branch 010 in
// cash.
TEST_F(WriteOffRecoveryRecorded, WritesWhatItWroteBeforeRowForRow)
{
    const ztest::RowSnapshot snapshot;
    QStringList lines;
    // The cash receipt proposed carries the server's calendar date.
    const QString cashReceipt = QStringLiteral("no_kwitansi|")
        + lr::CashRecoveryReceipt(QDate::fromString(value(QStringLiteral("SELECT CURDATE()")), Qt::ISODate), QStringLiteral("0"));
    const auto shape = [&](const char* when, Recovery& f) {
        lines << QStringLiteral("shape ") + QString::fromLatin1(when);
        for (QString l : ztest::screenShape(f))
            lines << l.replace(cashReceipt, QStringLiteral("no_kwitansi|<cash receipt of today>"));
    };
    qint64 first = 0;
    open([&](Recovery& f) {
        shape("opened", f);
        loadAndType(f, "910", "0");
        shape("loaded", f);
        click(f, "bt_save");
        type(f, "no_rek_sumber_tujuan", QString());
        type(f, "jml_setor_pokok", QStringLiteral("100000"));
        click(f, "bt_save");
        type(f, "no_rek_sumber_tujuan", QStringLiteral("001.000103"));
        type(f, "no_kwitansi", QStringLiteral("KW-0001"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        first = f.LastKretransId();
        shape("saved", f);
        lines << loanmoney::leaveAskingFirst(answers, f);
    });
    ASSERT_NE(first, 0) << answers.messageTexts().join(u'|').toStdString();
    lines << loanmoney::cancelToday(first, QStringLiteral("001"));
    open([&](Recovery& f) {
        loadAndType(f, "920", "50000");
        type(f, "no_kwitansi", QStringLiteral("KW-0002"));
        type(f, "no_rek_coa", QStringLiteral("402"));
        click(f, "bt_save");
        type(f, "no_rek_coa", QStringLiteral("2030105"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        shape("redone", f);
    });
    // Two tellers load the loan at once; each then saves what he typed.
    {
        Recovery a, b;
        for (auto [f, amount, receipt] : {std::tuple{&a, "100000", "KW-0003"}, std::tuple{&b, "150000", "KW-0004"}}) {
            f->show();
            f->FormActivate();
            loadAndType(*f, "900", amount);
            type(*f, "no_kwitansi", QString::fromLatin1(receipt));
        }
        for (Recovery* f : {&a, &b}) {
            answers.nextQuestion(true);
            click(*f, "bt_save");
            lines << QStringLiteral("teller saved %1").arg(f->LastKretransId() != 0);
        }
    }
    sectest::loginAs("tel1", "010", "010");
    open([&](Recovery& f) {
        loadAndType(f, "900", "200000");
        type(f, "no_kwitansi", QStringLiteral("KW-0005"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        click(f, "bt_validasi");
        lines << QStringLiteral("validation ") + f.LastPrintParameters().value(QStringLiteral("cTotalAngsuran")).toString();
    });
    lines << ztest::shownMessages(answers) << snapshot.written();
    ztest::expectRecorded(QStringLiteral("loan/recorded/WriteOffRecovery.txt"), lines);
    ztest::expectBooksAgree(QStringLiteral("recoveries recorded"));
}
