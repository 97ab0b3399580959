// Goal: a foreclosed asset is sold as the bank needs it, all or nothing:
// the sale row (the asset carried) and, when the price differs, the gain or
// loss row (the price), the loan's foreclosed principal lowered, and a
// journal of the money received against the asset with the difference to
// gain or loss; an asset is sold once, even by two sellers at the same
// moment; a blank account of a role the sale uses is refused.
// Method: the running loan (3,000,000) is taken over by the transfer's own
// save; the sale screen is filled as the foreclosed-collateral master fills
// it and saved; rows and journals are read back; the ledger's invariants
// are checked after every test.
#include "collateral/ForeclosedSaleStore.h"
#include "collateral/CollateralMenu.h"
#include "collateral/TransaksiPenjualanAYDA.h"
#include "loan/MasterDataKreditTerminal.h"
#include "core/LoanBalances.h"
#include "loan/WriteOffStore.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/PostingRecording.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/RecordedRows.h"
#include "tests/support/ScreenShape.h"

using namespace loanmoney;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using SaleScreen = Tfr_TransaksiPenjualanAYDA;

void loadSaleAccounts()
{
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                        "VALUES ('109', 'AYDA', '1', 1, 'G', 'D', 'HARTA'), "
                        "('10902', 'AYDA LAINNYA', '109', 2, 'D', 'D', 'HARTA'), "
                        "('409', 'PENDAPATAN NON OPERASIONAL', '4', 1, 'G', 'K', 'PENDAPATAN'), "
                        "('4090101', 'KEUNTUNGAN PENJUALAN AYDA', '409', 2, 'D', 'K', 'PENDAPATAN'), "
                        "('509', 'BIAYA NON OPERASIONAL', '5', 1, 'G', 'D', 'BIAYA'), "
                        "('5090101', 'KERUGIAN PENJUALAN AYDA', '509', 2, 'D', 'D', 'BIAYA')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ayda='10902', bunga_ayda='10902', "
                        "KEUNTUNGAN_PENJUALAN_AGUNAN='4090101', KERUGIAN_PENJUALAN_AGUNAN='5090101' WHERE kode_integrasi='01'")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='1'").arg(DbName));
}

// The running loan taken over (3,000,000 principal) by the transfer's save.
void forecloseRunningLoan()
{
    const loan::WriteOffStart start = loan::TakeWriteOffStart();
    lr::Foreclosure f;
    f.settlementId = start.settlementId;
    f.assetId = start.writtenOffId;
    f.jam = start.jam;
    f.tgl_trans = savtest::kBusinessDate;
    f.no_rekening = kRunningLoan;
    f.pokok = rupiah("3000000");
    f.keterangan = QStringLiteral("Transaksi Kredit AYDA");
    f.verified = true;
    f.userid = LoginUserId;
    f.kode_kantor = QStringLiteral("001");
    const lr::ForeclosureAccounts a = loan::ReadForeclosureAccounts(QStringLiteral("01"), QStringLiteral("1"));
    f.kode_perk_ob = a.ayda;
    SaveAction action(QStringLiteral("test"));
    ASSERT_EQ(action.run(loan::ForeclosureScript(f, a, QStringLiteral("001"))), SaveOutcome::Saved);
}

QStringList saleRows()
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, kode_perk_ob, IF(trans_id_source IS NULL, "
                               "'-', 'A')) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='700' AND kode_trans<>'385' "
                               "ORDER BY kretrans_id")
                    .arg(DbName, q(kRunningLoan)));
}

class ForeclosedSale : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        loadSaleAccounts();
        // The bank as it stands before the foreclosure: its planted loans
        // and savings opened in the ledger.
        ztest::openBooks();
        forecloseRunningLoan();
    }
    // Opens the screen filled for the loan, types the price and the kind,
    // and saves answering both questions Yes.
    qint64 sell(const char* price, const char* kind = "700", const char* coa = "")
    {
        SaleScreen f;
        f.show();
        f.ShowForeclosedLoan(kRunningLoan);
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kind)));
        type(f, "jml_setor_pokok", QString::fromLatin1(price));
        if (*coa)
            type(f, "no_rek_coa", QString::fromLatin1(coa));
        answers.nextQuestion(true);  // "Yakin akan menyimpan data ini ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        return f.LastSaleId();
    }
};

}  // namespace

// P = B, P < B, P > B, and a sale through a GL account.
TEST_F(ForeclosedSale, ThePriceAgainstWhatIsCarried)
{
    struct Case {
        const char* name;
        const char* price;
        const char* kind;
        const char* coa;
        QStringList rows;
        QStringList journal;
    };
    const Case cases[] = {
        {"atBookValue", "3000000", "700", "", {"700|700|3000000.00|10902|-"},
         {"1010101 D 3000000.00", "10902 K 3000000.00"}},
        {"atALoss", "2500000", "700", "", {"700|700|3000000.00|10902|-", "700|387|2500000.00|10902|A"},
         {"1010101 D 2500000.00", "5090101 D 500000.00", "10902 K 3000000.00"}},
        {"atAGain", "3200000", "700", "", {"700|700|3000000.00|10902|-", "700|386|3200000.00|10902|A"},
         {"1010101 D 3200000.00", "10902 K 3000000.00", "4090101 K 200000.00"}},
        {"throughAGLAccount", "3000000", "710", "2030105", {"700|710|3000000.00|10902|-"},
         {"2030105 D 3000000.00", "10902 K 3000000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's sale undone: its journal and its rows.
        const QString sale = QStringLiteral("JOIN %1.kretrans t ON t.kretrans_id = m.trans_id_source WHERE m.modul_id_source = 'KRE' "
                                            "AND t.no_rekening = %2 AND t.my_kode_trans = '700' AND t.kode_trans <> '385'")
                                 .arg(DbName, q(kRunningLoan));
        exec(QStringLiteral("DELETE d FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id ").arg(DbName) + sale);
        exec(QStringLiteral("DELETE m FROM %1.transaksi_master m ").arg(DbName) + sale);
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='700' AND kode_trans<>'385'")
                 .arg(DbName, q(kRunningLoan)));
        exec(QStringLiteral("UPDATE %1.kredit SET saldo_ayda_pokok=3000000, saldo_akhir_ayda_pokok=3000000 WHERE no_rekening=%2")
                 .arg(DbName, q(kRunningLoan)));
        answers.clear();
        const qint64 id = sell(c.price, c.kind, c.coa);
        ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(saleRows(), c.rows);
        EXPECT_EQ(loanJournal(id), c.journal);
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', ayda, saldo_ayda_pokok, saldo_akhir_ayda_pokok) FROM %1.kredit "
                                       "WHERE no_rekening=%2")
                            .arg(DbName, q(kRunningLoan))),
                  QStringLiteral("1|0.00|0.00"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
    }
}

// A second sale of the sold asset is refused, on the screen and under the
// lock whatever the screen was shown; a loss without its account is refused.
TEST_F(ForeclosedSale, ASecondSaleAndABlankLossAccountAreRefused)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET KERUGIAN_PENJUALAN_AGUNAN='' WHERE kode_integrasi='01'").arg(DbName));
    EXPECT_EQ(sell("2500000"), 0);
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode perkiraan kerugian penjualan AYDA belum didefinisikan !"));
    EXPECT_EQ(saleRows(), QStringList());
    ASSERT_NE(sell("3000000"), 0);
    answers.clear();
    EXPECT_EQ(sell("3000000"), 0);
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Saldo AYDA Nomor Rekening tersebut sudah habis...!"));
    EXPECT_EQ(saleRows().size(), 1);
}

// Two sellers at the same moment: the loan's lock lets one sale through.
TEST_F(ForeclosedSale, TwoSalesAtOnceSellOnce)
{
    const lr::SaleAccounts a = collateral::ReadSaleAccounts(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("1010101"));
    QStringList scripts;
    for (int i = 0; i < 2; ++i) {
        const loan::WriteOffStart start = loan::TakeWriteOffStart();
        lr::Sale s;
        s.saleId = start.settlementId;
        s.resultId = start.writtenOffId;
        s.jam = start.jam;
        s.tgl_trans = savtest::kBusinessDate;
        s.no_rekening = kRunningLoan;
        s.kode_trans = QStringLiteral("700");
        s.gainCode = QStringLiteral("386");
        s.lossCode = QStringLiteral("387");
        s.carried = rupiah("3000000");
        s.price = rupiah("3100000");
        s.keterangan = QStringLiteral("Transaksi Penjualan AYDA Tunai");
        s.verified = true;
        s.userid = LoginUserId;
        s.kode_kantor = QStringLiteral("001");
        s.kode_perk_ob = a.ayda;
        scripts << collateral::ForeclosedSaleScript(s, a, QStringLiteral("001")).join(QStringLiteral("\r\n"));
    }
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(QStringLiteral("sudah habis"))) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(saleRows().size(), 2);
    EXPECT_EQ(ForeclosedAssetBalanceAt(kRunningLoan, savtest::kBusinessDate), Amount());
}

// "Penjualan " of the foreclosed-collateral master opens the sale filled for
// the chosen loan, with the list standing on that loan; a sale saved there
// brings the whole list back and the loan's asset is sold.
TEST_F(ForeclosedSale, TheForeclosedCollateralMasterOpensTheSaleOfItsLoan)
{
    RegisterCollateralMenuCommands();
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, kode_kantor, ayda, tgl_ayda, verifikasi) VALUES "
                        "('001.A9', '001', 1, '2024-01-01', 1)")
             .arg(DbName));
    Tfr_MasterDataKreditTerminal m(lr::TerminalState::Foreclosure);
    m.show();
    m.FormActivate();
    ASSERT_EQ(m.MyQKredit.rowCount(), 2);
    m.DBGrid1->setCurrentRow(0);
    ASSERT_EQ(m.MyQKredit.text(QStringLiteral("no_rekening")), kRunningLoan);
    bool opened = false;
    answers.nextModal([&](QDialog& d) {
        opened = true;
        d.show();
        auto& f = static_cast<SaleScreen&>(d);
        EXPECT_EQ(f.no_rekening->text(), kRunningLoan);
        EXPECT_EQ(savingsui::AmountOf(f.jml_ayda_pokok), rupiah("3000000"));
        EXPECT_EQ(m.MyQKredit.rowCount(), 1);
        type(f, "jml_setor_pokok", QStringLiteral("3000000"));
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
        return d.result();
    });
    click(m, "bt_penjualan");
    EXPECT_TRUE(opened);
    EXPECT_EQ(m.MyQKredit.rowCount(), 2);
    EXPECT_EQ(saleRows(), QStringList{QStringLiteral("700|700|3000000.00|10902|-")});
}

// A sale cancelled the same day leaves the loan as it stood before the sale:
// the asset carried again on the loan row as in the ledger, so it can be
// sold again (by a teller of another branch, then, cancelled once more,
// through a GL account); only once nothing is left is a further offer
// refused. The loss row of the first sale goes back with it and adds
// nothing to what is carried.
TEST_F(ForeclosedSale, ASaleCancelledTheSameDayCanBeSoldAgain)
{
    const auto loanRow = [] {
        return value(QStringLiteral("SELECT CONCAT_WS('|', ayda, saldo_ayda_pokok, saldo_akhir_ayda_pokok) FROM %1.kredit "
                                    "WHERE no_rekening=%2")
                         .arg(DbName, q(kRunningLoan)));
    };
    const auto shownCarried = [] {
        SaleScreen f;
        f.show();
        f.ShowForeclosedLoan(kRunningLoan);
        return savingsui::AmountOf(f.jml_ayda_pokok);
    };
    const auto expectCarried = [&](const char* step, const char* row, const char* carried) {
        SCOPED_TRACE(step);
        EXPECT_EQ(loanRow(), QString::fromLatin1(row));
        EXPECT_EQ(ForeclosedAssetBalanceAt(kRunningLoan, savtest::kBusinessDate), rupiah(carried));
        EXPECT_EQ(shownCarried(), rupiah(carried));
        ztest::expectBooksAgree(QString::fromLatin1(step));
    };
    const QString saved = QStringLiteral("Proses penyimpanan berhasil...");

    // Sold at a loss, with its loss row, then cancelled the same day.
    const qint64 atALoss = sell("2500000");
    ASSERT_NE(atALoss, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(saleRows(), (QStringList{"700|700|3000000.00|10902|-", "700|387|2500000.00|10902|A"}));
    expectCarried("sold at a loss", "1|0.00|0.00", "0");
    ASSERT_EQ(loanmoney::cancelToday(atALoss, QStringLiteral("001")), QStringLiteral("cancelled"));
    expectCarried("loss sale cancelled", "1|3000000.00|3000000.00", "3000000");

    // Sold again at par by a teller of branch 010, then cancelled again.
    const QString user = LoginUser, userId = LoginUserId, office = LoginKodeKantor, branch = LoginKodeCabang;
    sectest::loginAs("tel1", "010", "010");
    answers.clear();
    const qint64 again = sell("3000000");
    LoginUser = user;
    LoginUserId = userId;
    LoginKodeKantor = office;
    LoginKodeCabang = branch;
    ASSERT_NE(again, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(answers.messageTexts().last(), saved);
    expectCarried("sold again", "1|0.00|0.00", "0");
    ASSERT_EQ(loanmoney::cancelToday(again, QStringLiteral("001")), QStringLiteral("cancelled"));
    expectCarried("second sale cancelled", "1|3000000.00|3000000.00", "3000000");

    // Redone through a GL account at a gain: sold for good.
    answers.clear();
    const qint64 redone = sell("3200000", "710", "2030105");
    ASSERT_NE(redone, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(answers.messageTexts().last(), saved);
    EXPECT_EQ(loanJournal(redone), (QStringList{"2030105 D 3200000.00", "10902 K 3000000.00", "4090101 K 200000.00"}));
    expectCarried("redone", "1|0.00|0.00", "0");

    // Nothing left: a further offer is refused and writes nothing.
    const int standing = int(saleRows().size());
    answers.clear();
    EXPECT_EQ(sell("3000000"), 0);
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Saldo AYDA Nomor Rekening tersebut sudah habis...!"));
    EXPECT_EQ(int(saleRows().size()), standing);
    expectCarried("offered once more", "1|0.00|0.00", "0");
}

using ForeclosedSaleRecorded = loanmoney::KeysFromOneNumber<ForeclosedSale>;

// Every row the screen writes, every message, its shape and its question on
// leaving, held against the recording of the screen as it was: a refusal,
// two sellers of one asset at once (the first a teller of branch 010, at a
// loss), that sale cancelled the same day and the asset offered again
// through a GL account at a gain.
TEST_F(ForeclosedSaleRecorded, WritesWhatItWroteBeforeRowForRow)
{
    const ztest::RowSnapshot snapshot;
    QStringList lines;
    const auto shape = [&](const char* when, SaleScreen& f) {
        lines << QStringLiteral("shape ") + QString::fromLatin1(when);
        lines << ztest::screenShape(f);
    };
    const auto typeSale = [&](SaleScreen& f, const char* kind, const char* price, const char* receipt) {
        f.show();
        f.ShowForeclosedLoan(kRunningLoan);
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kind)));
        type(f, "jml_setor_pokok", QString::fromLatin1(price));
        type(f, "no_kwitansi", QString::fromLatin1(receipt));
    };
    const auto save = [&](SaleScreen& f) {
        answers.nextQuestion(true);  // "Yakin akan menyimpan data ini ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
    };
    const QString user = LoginUser, userId = LoginUserId, office = LoginKodeKantor, branch = LoginKodeCabang;
    {
        SaleScreen f;
        f.show();
        shape("opened", f);
        exec(QStringLiteral("UPDATE %1.kre_integrasi SET KERUGIAN_PENJUALAN_AGUNAN='' WHERE kode_integrasi='01'").arg(DbName));
        typeSale(f, "700", "2500000", "KW-0001");
        shape("loaded", f);
        answers.nextQuestion(true);  // "Yakin akan menyimpan data ini ?", then the refusal
        click(f, "bt_save");
        exec(QStringLiteral("UPDATE %1.kre_integrasi SET KERUGIAN_PENJUALAN_AGUNAN='5090101' WHERE kode_integrasi='01'").arg(DbName));
        lines << loanmoney::leaveAskingFirst(answers, f);
    }
    qint64 first = 0;
    {
        SaleScreen a, b;
        typeSale(a, "700", "2500000", "KW-0002");
        typeSale(b, "700", "3000000", "KW-0003");
        sectest::loginAs("tel1", "010", "010");
        save(a);
        first = a.LastSaleId();
        shape("sold", a);
        LoginUser = user;
        LoginUserId = userId;
        LoginKodeKantor = office;
        LoginKodeCabang = branch;
        save(b);
        lines << QStringLiteral("second seller saved %1").arg(b.LastSaleId() != 0);
        lines << loanmoney::leaveAskingFirst(answers, a);
    }
    ASSERT_NE(first, 0) << answers.messageTexts().join(u'|').toStdString();
    lines << loanmoney::cancelToday(first, QStringLiteral("001"));
    {
        SaleScreen f;
        typeSale(f, "710", "3200000", "KW-0004");
        type(f, "no_rek_coa", QStringLiteral("2030105"));
        save(f);
        lines << QStringLiteral("sold again %1").arg(f.LastSaleId() != 0);
        click(f, "bt_validasi");
        lines << QStringLiteral("validation ") + f.LastPrintParameters().value(QStringLiteral("cTotalBayar")).toString();
        shape("sold again", f);
    }
    lines << ztest::shownMessages(answers) << snapshot.written();
    ztest::expectRecorded(QStringLiteral("collateral/recorded/ForeclosedSale.txt"), lines);
    ztest::expectBooksAgree(QStringLiteral("sales recorded"));
}
