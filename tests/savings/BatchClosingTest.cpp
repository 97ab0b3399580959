// Goal: the batch closing takes exactly the small idle accounts of the
// branch, books each one's whole balance as its closing fee with a balanced
// journal (none when transactions are verified by hand), closes it at 0,
// and leaves alone (and names) an account that a teller touched after the
// list was loaded. Method: the rule as a table of cases; the screen opened
// from the menu on a small book of accounts, its buttons pressed with
// scripted answers; the closed list printed and its PDF read back.

#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "savings/ProsesTutupRekeningTabungan.h"
#include "savings/rules/ClosingRules.h"
#include "tests/platform/PdfText.h"
#include "tests/savings/SavingsFixture.h"

#include <QTemporaryDir>

using namespace savtest;
using savings::rules::ClosingRule;

namespace {

struct RuleCase {
    const char* name;
    const char* saldo;
    QDate last;  // invalid: no deposit or withdrawal ever
    bool candidate;
};

class ClosingRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ClosingRuleTable, JudgesTheAccount)
{
    const RuleCase& c = GetParam();
    ClosingRule rule;
    rule.saldoMax = rupiah("2000");
    rule.months = 3;
    const std::optional<QDate> last = c.last.isValid() ? std::optional<QDate>(c.last) : std::nullopt;
    EXPECT_EQ(savings::rules::IsClosingCandidate(rupiah(c.saldo), last, QDate(2024, 3, 15), rule), c.candidate);
}

INSTANTIATE_TEST_SUITE_P(
    Savings, ClosingRuleTable,
    ::testing::Values(RuleCase{"atTheLimit", "2000", QDate(2023, 12, 1), true},
                      RuleCase{"aboveTheLimit", "2000.01", QDate(2023, 12, 1), false},
                      RuleCase{"zero", "0", QDate(2023, 12, 1), false},
                      RuleCase{"negative", "-100", QDate(2023, 12, 1), false},
                      RuleCase{"lastMovementExactlyThreeMonthsBack", "1500", QDate(2023, 12, 15), true},
                      RuleCase{"lastMovementADayLater", "1500", QDate(2023, 12, 16), false},
                      RuleCase{"neverADepositOrWithdrawal", "1500", QDate(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClosingCutOff, ClampsToTheMonthsEnd)
{
    EXPECT_EQ(savings::rules::ClosingCutOff(QDate(2024, 5, 31), 3), QDate(2024, 2, 29));
    EXPECT_EQ(savings::rules::ClosingCutOff(QDate(2023, 5, 31), 3), QDate(2023, 2, 28));
}

// An account of the closing book: number, office, its rows (date, code,
// family, amount) and blocked amount (a block placed with the first
// movement).
struct ClosingMove {
    const char* tgl;
    const char* kode;
    const char* family;
    const char* pokok;
};
void closingAccount(const char* no, const char* office, std::initializer_list<ClosingMove> moves, const char* blokir = "0")
{
    static qint64 id = 950000;
    exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi, "
                        "saldo_blokir, minimum, tgl_register, suku_bunga) VALUES (%2, '001.N01', %3, '01', '01', 1, 1, 0, 0, "
                        "'2023-01-02', 3)")
             .arg(DbName, q(no), q(office)));
    for (const ClosingMove& m : moves)
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, "
                            "kuitansi, keterangan, userid, kode_kantor) VALUES (%2, %3, %4, %5, %6, %7, 'T', 'AWAL', 'awal', '701', %8)")
                 .arg(DbName, QString::number(++id), q(m.tgl), q(no), q(m.kode), q(m.family), QString::fromLatin1(m.pokok), q(office)));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(no)));
    if (QString::fromLatin1(blokir) != u"0")
        exec(QStringLiteral("CALL %1.sp_tab_blokir_tambah(%2, %3, 'LAINNYA', 'Blokir awal', %4, '701', 'ENTRY')")
                 .arg(DbName, q(no), q(moves.begin()->tgl), QString::fromLatin1(blokir)));
}

class BatchClosing : public SavingsTest {
protected:
    // The overdrawn account leaves with the suite: the tests after it find
    // the savings bank whose books agree.
    static void TearDownTestSuite()
    {
        resetSavings();
        ztest::openBooks();
    }
    void SetUp() override
    {
        SavingsTest::SetUp();
        ledgertest::grant("tel1", "fr_ProsesTutupRekeningTabungan");
        exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbSecurity));
        // 001.000309 was overdrawn before the bank's rules held it (a
        // migrated book): the closing must leave it alone.
        ztest::expectBooksFault({QStringLiteral("below floor 001 001.000309 savings below its blocked amount and minimum: balance -100.00 floor 0.00")},
                                QStringLiteral("a migrated account overdrawn by 100, planted to be left out of the closing"));
    }
    void plantBank() override
    {
        closingAccount("001.000301", "001", {{"2023-12-15", "100", "100", "2000"}});
        closingAccount("001.000302", "001", {{"2023-09-01", "100", "100", "5000"}, {"2023-10-01", "200", "200", "3500"}}, "500");
        closingAccount("001.000303", "001", {{"2023-10-01", "100", "100", "2000.01"}});
        closingAccount("001.000304", "001", {{"2023-12-16", "102", "100", "1000"}});
        closingAccount("001.000305", "001", {{"2023-10-01", "100", "100", "1000"}, {"2023-10-01", "200", "200", "1000"}});
        closingAccount("001.000306", "001", {{"2023-10-31", "105", "100", "500"}});  // interest only
        closingAccount("002.000307", "002", {{"2023-11-01", "104", "100", "700"}});
        closingAccount("010.000308", "010", {{"2023-11-01", "100", "100", "700"}});
        closingAccount("001.000309", "001", {{"2023-10-01", "100", "100", "100"}, {"2023-10-02", "200", "200", "200"}});
    }

    static QStringList listed(Tfr_ProsesTutupRekeningTabungan& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQTabungan.rowCount(); ++r)
            out << f.MyQTabungan.value(r, f.MyQTabungan.fieldIndex(QStringLiteral("no_rekening"))).toString();
        return out;
    }

    // The date dialog of a batch or a print, accepted as preset.
    void acceptDate(QDate expect = kBusinessDate)
    {
        answers.nextModal([expect](QDialog& d) {
            auto& t = static_cast<Tfr_GetTglTransaksi&>(d);
            EXPECT_EQ(t.tgl1->date(), expect);
            t.bt_ok->click();
            return d.result();
        });
    }

    // "account kode pokok verifikasi kuitansi | status saldo"
    static QStringList closings()
    {
        return rows(QStringLiteral("SELECT CONCAT(t.no_rekening, ' ', t.kode_trans, ' ', t.my_kode_trans, ' ', t.pokok, ' ', t.verifikasi, ' ', "
                                   "t.kuitansi, ' | ', b.status, ' ', b.saldo_akhir) FROM %1.tabtrans t JOIN %1.tabung b ON "
                                   "b.no_rekening = t.no_rekening WHERE t.kode_trans = '208' ORDER BY t.no_rekening")
                        .arg(DbName));
    }
    static qint64 closingId(const char* no)
    {
        return value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE kode_trans='208' AND no_rekening=%2").arg(DbName, q(no)))
            .toLongLong();
    }
};

}  // namespace

TEST_F(BatchClosing, ProsesAllClosesTheBranchsSmallIdleAccountsWithTheirJournals)
{
    setParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
    QTemporaryDir dir;
    runFromMenu<Tfr_ProsesTutupRekeningTabungan>(answers, "Mfr_ProsesTutupRekeningTabungan", [&](Tfr_ProsesTutupRekeningTabungan& f) {
        EXPECT_EQ(f.kode_cabang->text(), QStringLiteral("001"));
        EXPECT_EQ(listed(f), QStringList({QStringLiteral("001.000301"), QStringLiteral("001.000302"), QStringLiteral("002.000307")}));
        type(f, "no_bukti", QStringLiteral("TUTUP-01"));
        answers.nextQuestion(true);  // "Jalankan Proses Penutupan ... ?"
        acceptDate();
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penutupan Rekening Tabungan Selesai...!"));
        EXPECT_EQ(listed(f), QStringList());
        // The processed view lists them for the date, and prints them.
        f.chk_tampil_proses->setChecked(true);
        EXPECT_EQ(listed(f).size(), 3);
        EXPECT_FALSE(f.bt_proses_all->isEnabled());
        const QString pdf = dir.filePath(QStringLiteral("tutup.pdf"));
        answers.nextModal([&](QDialog& d) {
            QString error;
            EXPECT_TRUE(static_cast<Tfr_FormPreview&>(d).Report()->exportPdf(pdf, &error)) << error.toStdString();
            return int(QDialog::Accepted);
        });
        click(f, "bt_print");
        const QString text = ztest::pdfText(pdf).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENUTUPAN REKENING TABUNGAN"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Cabang : 001"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("002.000307"))) << text.toStdString();
        // 001.000302 keeps its block: the balance printed is 0 less 500.
        EXPECT_TRUE(text.contains(QStringLiteral("-500.00"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("4,200.00"))) << text.toStdString();  // the fees' total
    });
    EXPECT_EQ(closings(), QStringList({QStringLiteral("001.000301 208 200 2000.00 1 TUTUP-01 | 3 0.00"),
                                       QStringLiteral("001.000302 208 200 1500.00 1 TUTUP-01 | 3 0.00"),
                                       QStringLiteral("002.000307 208 200 700.00 1 TUTUP-01 | 3 0.00")}));
    EXPECT_EQ(journalOf(closingId("001.000301")), QStringList({QStringLiteral("2010101 D 2000.00"), QStringLiteral("4010101 K 2000.00")}));
    EXPECT_EQ(journalOf(closingId("002.000307")), QStringList({QStringLiteral("2010101 D 700.00"), QStringLiteral("4010101 K 700.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening='001.000302'").arg(DbName)), QStringLiteral("500.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_ProsesTutupRekeningTabungan' AND ket LIKE "
                                   "'Proses Tutup Tabungan ,%'")
                        .arg(DbSecurity)),
              QStringLiteral("3"));
}

// The fee row and its journal belong to the account's office, not to the
// operator's: closing branch 010's account from the head office books it
// in 010's books (the automatic books check holds each branch to its
// sub-ledger), and a cash office's account in that office.
TEST_F(BatchClosing, TheFeeIsBookedInTheAccountsOffice)
{
    setParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
    const auto offices = [](const char* no) {
        return value(QStringLiteral("SELECT CONCAT(t.kode_kantor, ' ', m.kode_kantor) FROM %1.tabtrans t JOIN %1.transaksi_master m "
                                    "ON m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(t.tabtrans_id AS CHAR) WHERE "
                                    "t.kode_trans = '208' AND t.no_rekening = %2")
                         .arg(DbName, q(no)));
    };
    runFromMenu<Tfr_ProsesTutupRekeningTabungan>(answers, "Mfr_ProsesTutupRekeningTabungan", [&](Tfr_ProsesTutupRekeningTabungan& f) {
        standOn(f.DBGrid1, f.MyQTabungan, "no_rekening", QStringLiteral("002.000307"));
        answers.nextQuestion(true);
        acceptDate();
        click(f, "bt_proses");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil (1 record) ?"));

        f.kode_cabang->setText(QStringLiteral("010"));
        click(f, "bt_refresh");
        ASSERT_EQ(listed(f), QStringList({QStringLiteral("010.000308")}));
        answers.nextQuestion(true);
        acceptDate();
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penutupan Rekening Tabungan Selesai...!"));
    });
    EXPECT_EQ(offices("002.000307"), QStringLiteral("002 002"));
    EXPECT_EQ(offices("010.000308"), QStringLiteral("010 010"));
    EXPECT_EQ(journalOf(closingId("010.000308")), QStringList({QStringLiteral("2010101 D 700.00"), QStringLiteral("4010101 K 700.00")}));
    EXPECT_EQ(closings(), QStringList({QStringLiteral("002.000307 208 200 700.00 1  | 3 0.00"),
                                       QStringLiteral("010.000308 208 200 700.00 1  | 3 0.00")}));
}

TEST_F(BatchClosing, UnverifiedRowsGetNoJournal)
{
    setParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("MANUAL"));
    runFromMenu<Tfr_ProsesTutupRekeningTabungan>(answers, "Mfr_ProsesTutupRekeningTabungan", [&](Tfr_ProsesTutupRekeningTabungan& f) {
        // "Proses" with no row selected closes the current row only.
        standOn(f.DBGrid1, f.MyQTabungan, "no_rekening", QStringLiteral("001.000302"));
        answers.nextQuestion(true);
        acceptDate();
        click(f, "bt_proses");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil (1 record) ?"));
    });
    EXPECT_EQ(closings(), QStringList({QStringLiteral("001.000302 208 200 1500.00 0  | 3 0.00")}));
    EXPECT_EQ(journalOf(closingId("001.000302")), QStringList());
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -2,742,167.01 sub-ledger -2,740,667.01")},
                            QStringLiteral("an unverified savings row moves the balance and waits for its verification to be "
                                           "journalled (TAB_VERIFIKASI_TRANSAKSI other than OTOMATIS)"));
}

TEST_F(BatchClosing, AnAccountTouchedAfterLoadingIsSkippedAndNamed)
{
    setParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
    // The branch's liability account of integration "02" is a general one.
    exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi='02' WHERE no_rekening='002.000307'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.tab_integrasi SET kode_perk_hutang_pokok='201' WHERE kode_integrasi='02'").arg(DbName));
    runFromMenu<Tfr_ProsesTutupRekeningTabungan>(answers, "Mfr_ProsesTutupRekeningTabungan", [&](Tfr_ProsesTutupRekeningTabungan& f) {
        ASSERT_EQ(listed(f).size(), 3);
        // A teller's deposit on one account after the list was loaded.
        book(tellerSave("100", "001.000301", "50000"));
        answers.nextQuestion(true);
        acceptDate();
        click(f, "bt_proses_all");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Ada 2 transaksi gagal diproses !")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("001.000301 : Saldo 52,000.00 tidak memenuhi syarat penutupan")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("002.000307 : Definisi Kode Perkiraan Tabungan ada di Level General, Transaksi tidak dapat dilanjutkan !")));
    });
    EXPECT_EQ(closings(), QStringList({QStringLiteral("001.000302 208 200 1500.00 1  | 3 0.00")}));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000301")), rupiah("52000"));
    EXPECT_EQ(value(QStringLiteral("SELECT status FROM %1.tabung WHERE no_rekening='001.000301'").arg(DbName)), QStringLiteral("1"));
    // The definitions as the books were opened on: the accounts of "02"
    // are kept on 2010102 again, 002.000307 on "01".
    exec(QStringLiteral("UPDATE %1.tab_integrasi SET kode_perk_hutang_pokok='2010102' WHERE kode_integrasi='02'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi='01' WHERE no_rekening='002.000307'").arg(DbName));
}

TEST_F(BatchClosing, ConsolidationChoosesNoOfficeAndAnEmptyListIsRefused)
{
    runFromMenu<Tfr_ProsesTutupRekeningTabungan>(answers, "Mfr_ProsesTutupRekeningTabungan", [&](Tfr_ProsesTutupRekeningTabungan& f) {
        f.kode_cabang->setText(QStringLiteral("*"));
        click(f, "bt_refresh");
        EXPECT_EQ(listed(f), QStringList());
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf tidak ada data...!"));
    });
    EXPECT_EQ(closings(), QStringList());
}
