// Goal: a passbook serial is handed out once within its integration group,
// under an authoriser who is not the teller, the account's serial and the
// history row committed together; a serial taken by another account after
// the check on leaving the field is refused by the save. Method: the
// browser opened from the menu, the dialog filled as a teller does, the
// request approved by the supervisor.

#include "savings/GantiBukuTabungan.h"
#include "tests/savings/SavingsFixture.h"

using namespace savtest;
using ledgertest::approveHere;

namespace {

class PassbookReplacement : public SavingsTest {
protected:
    void SetUp() override
    {
        SavingsTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.tab_buku_tabungan").arg(DbName));
        for (const auto& [no, seri] : {std::pair{"001.000101", "BK-1"}, std::pair{"001.000103", "BK-3"}, std::pair{"001.000102", "BK-7"}})
            exec(QStringLiteral("UPDATE %1.tabung SET no_seri_buku=%2 WHERE no_rekening=%3").arg(DbName, q(seri), q(no)));
        exec(QStringLiteral("UPDATE %1.tabung SET status = 2 WHERE no_rekening = '001.000104'").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvtab', 'RUBAH_NO_SERI_BUKU')").arg(DbName));
        ledgertest::grant("tel1", "fr_TransaksiGantiBukuTabungan");
    }
    static QString serialOf(const char* no)
    {
        return value(QStringLiteral("SELECT no_seri_buku FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(no)));
    }
    static QStringList history()
    {
        return rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', no_seri_buku_lama, ' ', no_seri_buku_baru, ' ', tgl_trans, ' ', jenis_ganti, "
                                   "' ', kode_kantor, ' ', userid) FROM %1.tab_buku_tabungan ORDER BY id")
                        .arg(DbName));
    }
};

}  // namespace

TEST_F(PassbookReplacement, ASerialIsUniqueInItsGroupAndTheReplacementIsRecorded)
{
    runFromMenu<Tfr_TransaksiGantiBukuTabungan>(answers, "Mfr_TransaksiGantiBukuTabungan", [&](Tfr_TransaksiGantiBukuTabungan& list) {
        EXPECT_EQ(list.MyQBukuTabungan.rowCount(), 0);
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryGantiBukuTabungan&>(d);
            type(f, "no_rekening", QStringLiteral("001.000104"));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"));
            type(f, "no_rekening", QStringLiteral("001.000101"));
            EXPECT_EQ(f.no_seri_lama->text(), QStringLiteral("BK-1"));
            EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
            // Taken in the account's own group; free in another group.
            type(f, "no_seri_baru", QStringLiteral("BK-3"));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor Seri Buku tersebut sudah ada...!"));
            answers.clear();
            type(f, "no_seri_baru", QStringLiteral("BK-1"));
            click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor masih sama, tidak ada perubahan...!"));
            answers.clear();
            type(f, "no_seri_baru", QStringLiteral("bk-7"));
            EXPECT_EQ(f.no_seri_baru->text(), QStringLiteral("BK-7"));
            EXPECT_EQ(answers.messageTexts(), QStringList());
            f.cb_jenis_ganti->setCurrentText(QStringLiteral("HILANG"));
            approveHere(answers, "spvtab", QStringLiteral("buku hilang"));
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
            return d.result();
        });
        click(list, "bt_ganti_buku");
        EXPECT_EQ(list.MyQBukuTabungan.rowCount(), 1);
    });
    EXPECT_EQ(serialOf("001.000101"), QStringLiteral("BK-7"));
    EXPECT_EQ(history(), QStringList({QStringLiteral("001.000101 BK-1 BK-7 2024-03-15 HILANG 001 701")}));
}

TEST_F(PassbookReplacement, ASerialTakenMeanwhileIsRefusedAtTheSave)
{
    runFromMenu<Tfr_TransaksiGantiBukuTabungan>(answers, "Mfr_TransaksiGantiBukuTabungan", [&](Tfr_TransaksiGantiBukuTabungan& list) {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryGantiBukuTabungan&>(d);
            type(f, "no_rekening", QStringLiteral("001.000101"));
            type(f, "no_seri_baru", QStringLiteral("BK-9"));
            EXPECT_EQ(answers.messageTexts(), QStringList());
            // A second teller hands BK-9 to another account of the group.
            exec(QStringLiteral("UPDATE %1.tabung SET no_seri_buku='BK-9' WHERE no_rekening='001.000103'").arg(DbName));
            approveHere(answers, "spvtab", QStringLiteral("buku habis"));
            click(f, "bt_save");  // the retry question is answered No
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nomor Seri Buku tersebut sudah ada...!")))
                << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
            EXPECT_NE(f.Tag(), 2);
            return int(QDialog::Rejected);
        });
        click(list, "bt_ganti_buku");
    });
    EXPECT_EQ(serialOf("001.000101"), QStringLiteral("BK-1"));
    EXPECT_EQ(history(), QStringList());
}
