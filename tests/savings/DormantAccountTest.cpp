// Goal: a dormant account is made active again once, under an authoriser
// who is not the teller, with its history row and status change committed
// together; an active, unverified or unknown account is refused whether it
// was picked or typed. Method: the screen opened from the menu, the account
// picked from the dormant list or typed, the request approved by the
// supervisor; a second teller's reactivation made between the pick and the
// save.

#include "savings/PengaktifanTabunganDorman.h"
#include "tests/savings/SavingsFixture.h"

using namespace savtest;
using ledgertest::approveHere;

namespace {

class DormantAccount : public SavingsTest {
protected:
    void SetUp() override
    {
        SavingsTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.pengaktifan_tabung").arg(DbName));
        exec(QStringLiteral("UPDATE %1.tabung SET status = 2 WHERE no_rekening IN ('001.000103', '001.000106')").arg(DbName));
        ledgertest::grant("tel1", "fr_PengaktifanTabunganDorman");
    }
    static QStringList history()
    {
        return rows(QStringLiteral("SELECT CONCAT(NO_REKENING, ' ', deskripsi_produk, ' ', nasabah_id, ' ', STATUS, ' ', saldo_akhir, ' ', "
                                   "keterangan, ' ', tgl_pengaktifan, ' ', otorisasi, ' ', user_id) FROM %1.pengaktifan_tabung")
                        .arg(DbName));
    }
    static QString status(const char* no)
    {
        return value(QStringLiteral("SELECT status FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(no)));
    }
};

}  // namespace

TEST_F(DormantAccount, APickedDormantAccountIsReactivatedUnderApproval)
{
    runFromMenu<Tfr_PengaktifanTabunganDorman>(answers, "Mfr_PengaktifanTabunganDorman", [&](Tfr_PengaktifanTabunganDorman& f) {
        EXPECT_FALSE(f.bt_save->isEnabled());
        answers.nextModal([](QDialog& d) {
            d.show();
            auto& picker = static_cast<Tfr_DaftarTabunganDorman&>(d);
            // Only the verified dormant account is listed.
            EXPECT_EQ(picker.MyQTabung.rowCount(), 1);
            click(d, "bt_Pilih");
            return d.result();
        });
        click(f, "bt_search_rek_tabungan");
        EXPECT_EQ(f.no_rekening->text(), QStringLiteral("001.000103"));
        EXPECT_EQ(f.nm_produk->text(), QStringLiteral("TABUNGAN UMUM"));
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
        f.keterangan->setPlainText(QStringLiteral("nasabah datang"));
        click(f, "chk_aktifkan_tabungan");
        ASSERT_TRUE(f.bt_save->isEnabled());
        approveHere(answers, "spvtab", QStringLiteral("aktifkan"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Penyimpanan Berhasil...!!!"));
        // The form starts afresh, "Simpan" off again.
        EXPECT_EQ(f.no_rekening->text(), QString());
        EXPECT_FALSE(f.chk_aktifkan_tabungan->isChecked());
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(history(), QStringList({QStringLiteral("001.000103 TABUNGAN UMUM 001.N01 2 1234567.00 nasabah datang 2024-03-15 711 701")}));
    EXPECT_EQ(status("001.000103"), QStringLiteral("1"));
}

TEST_F(DormantAccount, ATypedAccountGetsThePickersChecks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"001.000101", "Maaf, Rekening tersebut sudah aktif... !"},
        {"001.000106", "Nomor Rekening tersebut belum di verifikasi...!"},
        {"001.999999", "No Rekening tersebut tidak ada"},
    };
    runFromMenu<Tfr_PengaktifanTabunganDorman>(answers, "Mfr_PengaktifanTabunganDorman", [&](Tfr_PengaktifanTabunganDorman& f) {
        for (const auto& [account, refusal] : cases) {
            answers.clear();
            type(f, "no_rekening", QString::fromLatin1(account));
            EXPECT_EQ(answers.messageTexts(), QStringList({QString::fromLatin1(refusal)})) << account;
            EXPECT_EQ(f.nm_nasabah->text(), QString()) << account;
            // The save asks no authorisation for it either.
            click(f, "chk_aktifkan_tabungan");
            click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QString::fromLatin1(refusal)) << account;
            click(f, "bt_reset");
        }
        answers.clear();
        type(f, "no_rekening", QStringLiteral("001.000103"));
        EXPECT_EQ(answers.messageTexts(), QStringList());
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
    });
    EXPECT_EQ(history(), QStringList());
}

TEST_F(DormantAccount, AnAccountReactivatedMeanwhileRecordsNothingTwice)
{
    runFromMenu<Tfr_PengaktifanTabunganDorman>(answers, "Mfr_PengaktifanTabunganDorman", [&](Tfr_PengaktifanTabunganDorman& f) {
        type(f, "no_rekening", QStringLiteral("001.000103"));
        click(f, "chk_aktifkan_tabungan");
        // Another teller's reactivation lands first.
        exec(QStringLiteral("UPDATE %1.tabung SET status = 1 WHERE no_rekening = '001.000103'").arg(DbName));
        approveHere(answers, "spvtab", QStringLiteral("aktifkan"));
        click(f, "bt_save");  // the retry question is answered No
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Rekening tersebut sudah aktif... !")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Penyimpanan Berhasil")));
    });
    EXPECT_EQ(history(), QStringList());
}
