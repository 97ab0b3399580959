// Goal: the borrowing picker lists a teller's own office only (every
// office for the privileged groups), searches the typed text literally
// (its wildcards match only themselves), leaves settled and closed
// borrowings out while ABA_PINJAMAN_FILTER_NON_AKTIF is "YA", and never
// hands back an unverified or a closed one. Method: four borrowings of two
// offices, the picker opened as a screen opens it.

#include "interbank/DaftarABPPinjaman.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace daftarabptest {

using ledgertest::exec;

QStringList listed(Tfr_DaftarABPPinjaman& f)
{
    QStringList out;
    for (int r = 0; r < f.MyQABPPinjaman.rowCount(); ++r)
        out << f.MyQABPPinjaman.value(r, 0).toString();
    return out;
}

class DaftarABPPinjaman : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ledgertest::loadLedgerBank(); }
    void SetUp() override
    {
        exec(QStringLiteral("DELETE FROM %1.abp").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='ABA_PINJAMAN_FILTER_NON_AKTIF'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.abp (no_rekening, nama_bank, alamat, kode_kantor, verifikasi, status) VALUES "
                            "('001.ABP.0001', 'BANK 100% SYARIAH', 'JL. A', '001', 1, 1), "
                            "('001.ABP.0002', 'BANK LUNAS', 'JL. B', '001', 1, 2), "
                            "('001.ABP.0003', 'BANK TUTUP', 'JL. C', '001', 1, 3), "
                            "('001.ABP.0004', 'BANK BELUM', 'JL. D', '001', 0, 1), "
                            "('010.ABP.0001', 'BANK CABANG', 'JL. E', '010', 1, 1)")
                 .arg(DbName));
    }
    void TearDown() override { sectest::restoreSession(); }
    ztest::ScriptedAnswers answers;
};

TEST_F(DaftarABPPinjaman, ATellerSeesOnlyTheOfficesActiveBorrowings)
{
    sectest::loginAs("kas2", "001", "001");
    Tfr_DaftarABPPinjaman f;
    f.show();
    f.bt_searchClick();
    EXPECT_EQ(listed(f), (QStringList{"001.ABP.0001", "001.ABP.0004"}));
    // Searching another office's number finds nothing.
    loantest::type(f, "Edit1", QStringLiteral("010.ABP"), false);
    f.bt_searchClick();
    EXPECT_EQ(listed(f), QStringList());
}

TEST_F(DaftarABPPinjaman, ThePrivilegedSeeEveryOfficeAndWildcardsAreLiteral)
{
    sectest::loginAs("akt1", "001", "001");  // group ACCOUNTING
    Tfr_DaftarABPPinjaman f;
    f.show();
    f.bt_searchClick();
    EXPECT_EQ(listed(f), (QStringList{"001.ABP.0001", "001.ABP.0004", "010.ABP.0001"}));
    f.Edit1->setText(QStringLiteral("100%"));
    f.bt_searchClick();
    EXPECT_EQ(listed(f), QStringList{"001.ABP.0001"});
    f.Edit1->setText(QStringLiteral("_AB"));  // "_" would match any one character
    f.bt_searchClick();
    EXPECT_EQ(listed(f), QStringList());
}

TEST_F(DaftarABPPinjaman, UnverifiedAndClosedBorrowingsAreNotHandedBack)
{
    sectest::setParam(QStringLiteral("ABA_PINJAMAN_FILTER_NON_AKTIF"), QStringLiteral("TIDAK"));
    sectest::loginAs("akt1", "001", "001");
    Tfr_DaftarABPPinjaman f;
    f.show();
    f.bt_searchClick();
    ASSERT_EQ(listed(f).size(), 5);
    struct Case { const char* rek; int tag; const char* message; };
    const Case cases[] = {{"001.ABP.0004", 0, "Nomor Rekening tersebut belum di verifikasi...!"},
                          {"001.ABP.0003", 0, "Maaf, Rekening tersebut sudah ditutup... !"},
                          {"001.ABP.0002", 2, nullptr}};  // settled: the callers refuse it
    for (const Case& c : cases) {
        f.setTag(0);
        f.DBGrid1->setCurrentRow(int(listed(f).indexOf(QString::fromLatin1(c.rek))));
        f.bt_PilihClick();
        EXPECT_EQ(f.Tag(), c.tag) << c.rek;
        if (c.message)
            EXPECT_EQ(answers.messageTexts().last(), QString::fromLatin1(c.message));
    }
}

}  // namespace daftarabptest
