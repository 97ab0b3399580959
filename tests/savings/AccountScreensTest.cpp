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
#include "tests/support/ScreenShape.h"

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
            // The program restored after being minimised: the page the
            // officer is on stays.
            ASSERT_GT(f.pages->count(), 1);
            f.pages->setCurrentIndex(1);
            ztest::restoreAfterMinimising(f);
            EXPECT_EQ(f.pages->currentIndex(), 1);
            f.pages->setCurrentIndex(0);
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

// Cell mode on the account list: the alternate number is typed into its
// cell and saved as the edit saves the account (lock, the account as
// stored, the read-only rule of a verified account, the dialog's checks);
// the other columns and a list without the edit right stay read-only.
TEST_F(SavingsAccounts, CellModeCorrectsTheAlternateNumberThroughTheEdit)
{
    exec(QStringLiteral("UPDATE %1.tabung SET no_seri_buku='BK-6', no_alternatif='LAMA-6' WHERE no_rekening='001.000106'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.tabung SET no_alternatif='LAMA-1' WHERE no_rekening='001.000101'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening, jenis, hubungan_bank, "
                        "golongan_nasabah, lokasi_nasabah, alasan_blokir) VALUES ('001', '001.N03', '001.000106', '10', '20', "
                        "'875', '0191', '99')")
             .arg(DbName));
    const auto alternate = [](const char* account) {
        return value(QStringLiteral("SELECT no_alternatif FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(account)));
    };
    runFromMenu<Tfr_MasterDataTabungan>(answers, "Mfr_MasterDataTabungan", [&](Tfr_MasterDataTabungan& list) {
        QAbstractItemModel* m = list.DBGrid1->model();
        const auto cell = [&](const char* account, const char* field) {
            return m->index(list.RowOf(QString::fromLatin1(account)),
                            list.DBGrid1->queryModel()->columnOfField(QString::fromLatin1(field)));
        };
        EXPECT_FALSE(m->flags(cell("001.000106", "no_alternatif")) & Qt::ItemIsEditable);
        click(list, "bt_cell");
        ASSERT_TRUE(list.DBGrid1->cellMode());
        EXPECT_TRUE(m->flags(cell("001.000106", "no_alternatif")) & Qt::ItemIsEditable);
        for (const char* readOnly : {"no_rekening", "nama_nasabah", "saldo_akhir", "saldo_blokir", "tgl_register", "verifikasi",
                                     "bunga_bln_ini", "kode_produk", "kode_kantor"})
            EXPECT_FALSE(m->flags(cell("001.000106", readOnly)) & Qt::ItemIsEditable) << readOnly;

        // Saved: the unverified account takes the new number.
        EXPECT_TRUE(m->setData(cell("001.000106", "no_alternatif"), QStringLiteral("ALT-106"), Qt::EditRole))
            << answers.messageTexts().join(u'|').toStdString();
        QCoreApplication::processEvents();  // the list is read again
        EXPECT_EQ(m->data(cell("001.000106", "no_alternatif")).toString(), QStringLiteral("ALT-106"));

        // Refused by the edit's rules: a verified account is not corrected,
        // nor one that is verified and has its cash deposit.
        struct Refused {
            const char* account;
            const char* message;
        } refused[] = {{"001.000105", "Data sudah di Verifikasi, tidak dapat dikoreksi...!"},
                       {"001.000101", "Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"}};
        for (const Refused& r : refused) {
            answers.clear();
            EXPECT_FALSE(m->setData(cell(r.account, "no_alternatif"), QStringLiteral("ALT-X"), Qt::EditRole)) << r.account;
            EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(r.message)}) << r.account;
        }

        // Two users on one account. Another user holds it: refused, nothing written.
        exec(QStringLiteral("INSERT INTO %1.daftar_dblock (key_name, status, user_id, waktu, tgl_sistem) VALUES "
                            "('TAB001.000106', 'Y', '702', NOW(), %2)")
                 .arg(DbName, q(kBusinessDate.toString(Qt::ISODate))));
        answers.clear();
        EXPECT_FALSE(m->setData(cell("001.000106", "no_alternatif"), QStringLiteral("ALT-X"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sedang mengakses nomor tersebut")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(alternate("001.000106"), QStringLiteral("ALT-106"));
        // He saves his number and lets go; this list still shows the old one:
        // his value is not overwritten unseen.
        exec(QStringLiteral("UPDATE %1.tabung SET no_alternatif='DUA-106' WHERE no_rekening='001.000106'").arg(DbName));
        exec(QStringLiteral("UPDATE %1.daftar_dblock SET status='N' WHERE key_name='TAB001.000106'").arg(DbName));
        answers.clear();
        EXPECT_FALSE(m->setData(cell("001.000106", "no_alternatif"), QStringLiteral("ALT-Y"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(alternate("001.000106"), QStringLiteral("DUA-106"));
        // Read again, the list shows his number, and a change on it is saved.
        click(list, "bt_refresh");
        EXPECT_EQ(m->data(cell("001.000106", "no_alternatif")).toString(), QStringLiteral("DUA-106"));
        EXPECT_TRUE(m->setData(cell("001.000106", "no_alternatif"), QStringLiteral("TIGA-106"), Qt::EditRole));
        QCoreApplication::processEvents();
        click(list, "bt_cell");
        EXPECT_FALSE(list.DBGrid1->cellMode());
    });
    EXPECT_EQ(alternate("001.000106"), QStringLiteral("TIGA-106"));
    EXPECT_EQ(alternate("001.000101"), QStringLiteral("LAMA-1"));
    EXPECT_EQ(alternate("001.000105"), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name='TAB001.000106' AND status='Y'").arg(DbName)),
              "0");
    // Without the edit (the view-only list) cell mode only moves between cells.
    runFromMenu<Tfr_MasterDataTabungan>(answers, "Mfr_MasterDataTabunganPreviewOnly", [&](Tfr_MasterDataTabungan& list) {
        click(list, "bt_cell");
        ASSERT_TRUE(list.DBGrid1->cellMode());
        QAbstractItemModel* m = list.DBGrid1->model();
        const QModelIndex c = m->index(list.RowOf(QStringLiteral("001.000101")),
                                       list.DBGrid1->queryModel()->columnOfField(QStringLiteral("no_alternatif")));
        EXPECT_FALSE(m->flags(c) & Qt::ItemIsEditable);
        EXPECT_FALSE(m->setData(c, QStringLiteral("ALT-Z"), Qt::EditRole));
    });
    EXPECT_EQ(alternate("001.000101"), QStringLiteral("LAMA-1"));
}

// A cell takes what the edit dialog's field takes: a number longer than the
// dialog's 20 characters is refused with the column named, not cut short
// and saved; one that fits, quotes and backslashes included, is saved as
// typed.
TEST_F(SavingsAccounts, CellModeRefusesATextLongerThanTheDialogsField)
{
    exec(QStringLiteral("UPDATE %1.tabung SET no_seri_buku='BK-6', no_alternatif='LAMA-6' WHERE no_rekening='001.000106'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening, jenis, hubungan_bank, "
                        "golongan_nasabah, lokasi_nasabah, alasan_blokir) VALUES ('001', '001.N03', '001.000106', '10', '20', "
                        "'875', '0191', '99')")
             .arg(DbName));
    const auto alternate = [] {
        return value(QStringLiteral("SELECT no_alternatif FROM %1.tabung WHERE no_rekening='001.000106'").arg(DbName));
    };
    const QString fits = QStringLiteral("O'NEIL\\\"06-123456789");  // 20 characters
    ASSERT_EQ(fits.size(), 20);
    runFromMenu<Tfr_MasterDataTabungan>(answers, "Mfr_MasterDataTabungan", [&](Tfr_MasterDataTabungan& list) {
        click(list, "bt_cell");
        QAbstractItemModel* m = list.DBGrid1->model();
        const auto cell = [&] {
            return m->index(list.RowOf(QStringLiteral("001.000106")),
                            list.DBGrid1->queryModel()->columnOfField(QStringLiteral("no_alternatif")));
        };
        answers.clear();
        EXPECT_FALSE(m->setData(cell(), fits + QStringLiteral("9"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("No. Alternatif lebih dari 20 karakter !")});
        EXPECT_EQ(alternate(), QStringLiteral("LAMA-6"));
        answers.clear();
        EXPECT_TRUE(m->setData(cell(), fits, Qt::EditRole)) << answers.messageTexts().join(u'|').toStdString();
        QCoreApplication::processEvents();  // the list is read again, on the same account
        EXPECT_EQ(list.DBGrid1->currentRow(), list.RowOf(QStringLiteral("001.000106")));
        EXPECT_EQ(m->data(cell()).toString(), fits);
    });
    EXPECT_EQ(alternate(), fits);
}
