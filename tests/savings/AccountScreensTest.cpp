// Goal: savings products and accounts as the back office keeps them: a
// product save offers only its changed terms to its open accounts; a
// product an account names cannot be deleted; a new account is numbered
// from the template (a hand-typed number stays out of the sequence), gets
// its regulator row and no end date; verification, the live-account rule,
// and the regulator form of an interbank account with its own blocked
// amount.

#include "savings/DefinisiProdukTabungan.h"
#include "savings/EntryDefinisiProdukTabungan.h"
#include "savings/EntryFormApolo.h"
#include "savings/EntryMasterDataTabungan.h"
#include "savings/MasterDataTabungan.h"
#include "tests/savings/SavingsFixture.h"

using namespace savtest;

namespace {

class SavingsAccounts : public SavingsTest {
protected:
    void SetUp() override
    {
        SavingsTest::SetUp();
        exec(QStringLiteral("UPDATE %1.tabung SET adm_per_bln = 2500, minimum = 25000, persen_pph = 20").arg(DbName));
        exec(QStringLiteral("UPDATE %1.tabung SET suku_bunga = 5 WHERE no_rekening = '001.000101'").arg(DbName));
    }
};

// Edits product "01" changing its monthly fee to 3,000; the push question
// answered `push`.
void editMonthlyFee(ztest::ScriptedAnswers& answers, bool push)
{
    runFromMenu<Tfr_DefinisiProdukTabungan>(answers, "Mfr_DefinisiProdukTabungan", [&](Tfr_DefinisiProdukTabungan& list) {
        standOn(list.DBGrid1, list.MyQProduk, "kode_produk", QStringLiteral("01"));
        answers.nextModal([](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryDefinisiProdukTabungan&>(d);
            EXPECT_FALSE(f.kode_produk->isEnabled());
            EXPECT_EQ(f.glFields[1]->text(), QStringLiteral("2010101"));
            type(f, "adm_perbulan", QStringLiteral("3000"));
            click(f, "bt_save");
            return d.result();
        });
        answers.nextQuestion(push);
        click(list, "bt_edit");
    });
}

QString accountTerms(const char* account)
{
    return value(QStringLiteral("SELECT CONCAT_WS('|', suku_bunga, persen_pph, minimum, adm_per_bln) FROM %1.tabung "
                                "WHERE no_rekening=%2")
                     .arg(DbName, q(account)));
}

}  // namespace

TEST_F(SavingsAccounts, ProductSavePushesOnlyItsChangedTermsAfterConfirmation)
{
    editMonthlyFee(answers, true);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Perubahan Adm Per Bulan diterapkan pada 6 rekening")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Update dan Perubahan Suku Bunga pada Data Master Tabungan, berhasil...")));
    // The account's own rate survives: only the fee changed.
    EXPECT_EQ(accountTerms("001.000101"), QStringLiteral("5.0000|20.0000|25000.00|3000.00"));
    EXPECT_EQ(accountTerms("001.000104"), QStringLiteral("3.0000|20.0000|25000.00|3000.00"));
    // Closed accounts and other products keep their terms.
    EXPECT_EQ(accountTerms("001.000107"), QStringLiteral("3.0000|20.0000|25000.00|2500.00"));
    EXPECT_EQ(accountTerms("001.000102"), QStringLiteral("3.0000|20.0000|25000.00|2500.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(p.adm_per_bulan, '|', i.kode_perk_hutang_pokok) FROM %1.tab_produk p JOIN "
                                   "%1.tab_integrasi i ON i.kode_integrasi = p.kode_produk WHERE p.kode_produk='01'")
                        .arg(DbName)),
              QStringLiteral("3000.00|2010101"));
}

TEST_F(SavingsAccounts, DeclinedPushLeavesTheAccountsAlone)
{
    editMonthlyFee(answers, false);
    EXPECT_EQ(accountTerms("001.000104"), QStringLiteral("3.0000|20.0000|25000.00|2500.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT adm_per_bulan FROM %1.tab_produk WHERE kode_produk='01'").arg(DbName)), "3000.00");
}

TEST_F(SavingsAccounts, ProductNamedOnlyAsIntegrationCodeIsNotDeleted)
{
    exec(QStringLiteral("INSERT INTO %1.tab_produk (kode_produk, deskripsi_produk) VALUES ('03', 'TABUNGAN PELAJAR'), "
                        "('04', 'TABUNGAN LAMA')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi) VALUES ('03', 'TABUNGAN PELAJAR'), "
                        "('04', 'TABUNGAN LAMA')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.tabung SET kode_integrasi='03' WHERE no_rekening='001.000105'").arg(DbName));
    runFromMenu<Tfr_DefinisiProdukTabungan>(answers, "Mfr_DefinisiProdukTabungan", [&](Tfr_DefinisiProdukTabungan& list) {
        standOn(list.DBGrid1, list.MyQProduk, "kode_produk", QStringLiteral("03"));
        click(list, "bt_delete");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!")));
        standOn(list.DBGrid1, list.MyQProduk, "kode_produk", QStringLiteral("04"));
        answers.nextQuestion(true);
        click(list, "bt_delete");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(kode_produk ORDER BY kode_produk) FROM %1.tab_produk").arg(DbName)),
              QStringLiteral("01,02,03"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_integrasi WHERE kode_integrasi='04'").arg(DbName)), "0");
}

TEST_F(SavingsAccounts, NewAccountIsNumberedFromTheTemplateWithItsRegulatorRow)
{
    setParam(QStringLiteral("TAB_ENTRY_NO_REKENING_READ_ONLY"), QStringLiteral("TIDAK"));
    auto enter = [&](const QString& typedNumber, const char* customer, const QString& proposed) {
        runFromMenu<Tfr_MasterDataTabungan>(answers, "Mfr_MasterDataTabungan", [&](Tfr_MasterDataTabungan& list) {
            const QString stored =
                insertAccount(answers, list, QString::fromLatin1(customer), "0191", [&](Tfr_EntryMasterDataTabungan& f) {
                    EXPECT_EQ(f.kode_kantor->text(), QStringLiteral("001"));
                    EXPECT_EQ(f.sandi_gol_nasabah->text(), QStringLiteral("875"));
                    EXPECT_EQ(f.no_rekening->text(), proposed);
                    EXPECT_EQ(f.kode_integrasi->text(), QStringLiteral("01"));
                    if (!typedNumber.isEmpty())
                        type(f, "no_rekening", typedNumber);
                });
            EXPECT_EQ(stored, typedNumber.isEmpty() ? proposed : typedNumber);
            EXPECT_EQ(list.DBGrid1->currentRow(), list.RowOf(stored));
        });
    };
    // One above the highest template-made number of the office.
    enter(QStringLiteral("001.000120"), "001.N03", QStringLiteral("001.000108"));
    // The typed number is its own; the template goes on below it (108 was
    // handed out and left unused: the next proposal is 109).
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', no_rekening_baru, status, verifikasi, IFNULL(tgl_jt, 'NULL'), "
                                   "kode_integrasi, userid, suku_bunga, minimum, setoran_minimum, adm_per_bln, kode_jenis, "
                                   "kode_keterkaitan) FROM %1.tabung WHERE no_rekening='001.000120'")
                        .arg(DbName)),
              QStringLiteral("001.000120|5|0|NULL|01|701|3.0000|25000.00|10000.00|2500.00|10|2"));
    enter(QString(), "001.N01", QStringLiteral("001.000109"));
    EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(no_rekening_baru, 'NULL') FROM %1.tabung WHERE no_rekening='001.000109'")
                        .arg(DbName)),
              QStringLiteral("NULL"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_kantor, nasabah_id, jenis, hubungan_bank, golongan_nasabah, "
                                   "lokasi_nasabah, tgl_mulai, IFNULL(tgl_jatuh_tempo, 'NULL'), alasan_blokir) FROM "
                                   "%1.apolo_f1100_tabungan WHERE no_rekening='001.000109'")
                        .arg(DbName)),
              QStringLiteral("001|001.N01|10|20|875|0191|2024-03-15|NULL|99"));
}

TEST_F(SavingsAccounts, VerificationAndTheLiveAccountRule)
{
    exec(QStringLiteral("UPDATE %1.tabung SET no_seri_buku='BK-6' WHERE no_rekening='001.000106'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening, jenis, hubungan_bank, "
                        "golongan_nasabah, lokasi_nasabah, alasan_blokir) VALUES ('001', '001.N03', '001.000106', '10', '20', "
                        "'875', '0191', '99')")
             .arg(DbName));
    runFromMenu<Tfr_MasterDataTabungan>(answers, "Mfr_VerifikasiDataTabungan", [&](Tfr_MasterDataTabungan& list) {
        EXPECT_FALSE(list.bt_insert->isVisibleTo(&list));
        EXPECT_EQ(list.MyQTabungan.rowCount(), 1);  // only the unverified account
        verifyAccount(answers, list, QStringLiteral("001.000106"), [](Tfr_EntryMasterDataTabungan& f) {
            EXPECT_TRUE(f.cb_verifikasi->isEnabled());
            EXPECT_FALSE(f.nasabah_id->isEnabled() && !f.nasabah_id->isReadOnly());
        });
    });
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM %1.tabung WHERE no_rekening='001.000106'").arg(DbName)), "1");
    // An account with a cash deposit can no longer be deleted.
    runFromMenu<Tfr_MasterDataTabungan>(answers, "Mfr_MasterDataTabungan", [&](Tfr_MasterDataTabungan& list) {
        standOn(list.DBGrid1, list.MyQTabungan, "no_rekening", QStringLiteral("001.000101"));
        click(list, "bt_delete");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE no_rekening='001.000101'").arg(DbName)), "1");
}

TEST_F(SavingsAccounts, InterbankAccountReportsItsOwnBlockedAmountOnForm1300)
{
    // The fixture's block of 100,000 placed on 1 March, and one of 7,000
    // placed after the business date.
    exec(QStringLiteral("UPDATE %1.tabung SET abp=1 WHERE no_rekening='001.000104'").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_tab_blokir_tambah('001.000104', '2024-04-01', 'LAINNYA', 'sewa', 7000, '701', 'ENTRY')")
             .arg(DbName));
    runFromMenu<Tfr_MasterDataTabungan>(answers, "Mfr_MasterDataTabungan", [&](Tfr_MasterDataTabungan& list) {
        standOn(list.DBGrid1, list.MyQTabungan, "no_rekening", QStringLiteral("001.000104"));
        answers.nextModal([](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryFormApolo1300&>(d);
            // The blocks of this account up to the business date.
            EXPECT_EQ(f.jml_nominal_blokir->text(), QStringLiteral("100,000.00"));
            EXPECT_EQ(Tfr_template::tagOf(f.sandi_alasan_diblokir), 1);
            type(f, "sandi_jenis_bank", QStringLiteral("875"));
            type(f, "sandi_bank", QStringLiteral("002"));
            type(f, "sandi_lokasi_bank", QStringLiteral("0191"));
            type(f, "sandi_simpanan_bank_lain", QStringLiteral("01"));
            type(f, "sandi_hub_dengan_bank", QStringLiteral("20"));
            type(f, "sandi_alasan_diblokir", QStringLiteral("10"));
            click(f, "bt_save");
            return d.result();
        });
        click(list, "bt_apolo");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', sandi_kantor, jenis_bank, sandi_bank, jenis, nominal_diblokir, "
                                   "alasan_diblokir, jumlah) FROM %1.apolo_f1300_simpanan_bank_lain WHERE no_rekening='001.000104'")
                        .arg(DbName)),
              QStringLiteral("001|875|002|02|100000.00|10|500000.00"));
}
