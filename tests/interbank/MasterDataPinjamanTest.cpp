// Goal: treasury keeps the borrowings received through their master as a
// user works it, each change one transaction that is reported when it
// fails: a new borrowing gets the proposed number, or a fresh one drawn in
// its own save when another user stored the proposal meanwhile; a migrated
// balance becomes one opening row, written once and then updated; a rate
// changed by another user while a correction is open is kept; a borrowing
// with a drawdown, also one saved while the delete asks, is not deleted;
// under manual verification the user who entered or corrected a borrowing
// does not verify it; the maturity follows start and term; the GL
// integration codes refuse an existing code at Save and keep a code in use.
// Method: the screens opened through their menu items, the dialogs filled
// by name, questions answered from a script; rows read back.

#include "interbank/DefinisiIntegrasiPinjamanYgDiterima.h"
#include "interbank/EntryDefinisiIntegrasiPinjamanYgDiterima.h"
#include "interbank/EntryMasterDataPinjamanDiterima.h"
#include "interbank/MasterDataPinjamanYgDiterima.h"
#include "core/ParamTable.h"
#include "tests/interbank/BorrowingFixture.h"
#include "tests/interbank/CellModeChecks.h"

namespace masterpinjamantest {

using namespace abptest;
using abptest::q;

class MasterDataPinjaman : public BorrowingTest {
protected:
    void SetUp() override
    {
        BorrowingTest::SetUp();
        const std::pair<const char*, const char*> codes[] = {
            {"apolo_ref_gol_pihak_lawan (sandi, gol_pihak_lawan)", "('700', 'BANK UMUM'), ('100', 'PEMERINTAH')"},
            {"apolo_ref_sandi_bank (sandi, nama_ljk)", "('008', 'BANK MANDIRI')"},
            {"apolo_ref_kotakab (sandi, nama_kotakab)", "('0391', 'KOTA BANDUNG')"},
            {"apolo_ref_jenis_pinjaman_yang_diterima (sandi, pinjaman_yang_diterima)", "('50', 'PINJAMAN DARI BANK LAIN')"},
            {"apolo_ref_hub_dengan_bank (sandi, hub_dengan_bank)", "('2', 'TIDAK TERKAIT')"},
            {"apolo_ref_cara_perhitungan_bunga (sandi, cara_perhitungan_bunga)", "('1', 'FLAT')"},
            {"apolo_ref_jenis_agunan (id, sandi, jenis_agunan)", "(1, 'A01', 'DEPOSITO')"}};
        for (const auto& [table, values] : codes)
            exec(QStringLiteral("REPLACE INTO %1.%2 VALUES %3").arg(DbApolo, QString::fromLatin1(table), QString::fromLatin1(values)));
        exec(QStringLiteral("DELETE FROM %1.sys_nomor_template").arg(DbName));
        // A migrated borrowing without rows, its balance stored.
        exec(QStringLiteral("INSERT INTO %1.abp (no_rekening, nama_bank, alamat, kode_kantor, kode_integrasi, kode_perk, tgl_mulai, jkw, tgl_jt, "
                            "suku_bunga, jml_pinjaman, saldo_akhir_pokok, verifikasi, status, sandi_gol_kreditur, sandi_bank, sandi_lokasi_bank, "
                            "sandi_jenis, sandi_keterkaitan, sandi_cara_perhitugan_bunga, jenis_agunan, no_rekening_bank, userid_input) VALUES "
                            "('001.59.000009', 'BANK MIGRASI', 'JL. LAMA 9', '001', '59', '2100101', '2023-06-30', 24, '2025-06-30', 11, "
                            "2000000, 1000000, 0, 1, '700', '008', '0391', '50', '2', '1', 'A01', '123456', '999')")
                 .arg(DbName));
        ztest::expectBooksFault({QStringLiteral("stored balance 001 001.59.000009 abp.saldo_akhir_pokok: stored 1,000,000.00 rows 0.00")},
                                QStringLiteral("a migrated borrowing holds its balance in the master until a correction writes "
                                               "its opening row"));
        // The books as the migration leaves them (a test's correction then
        // writes the opening row, and the fault goes with it).
        ztest::expectBooksAgree(QStringLiteral("the migrated borrowing"));
    }
    void withMaster(const std::function<void(Tfr_MasterDataPinjamanYgDiterima&)>& work, const char* item = "Mfr_MasterDataPinjamanYgDiterima")
    {
        open<Tfr_MasterDataPinjamanYgDiterima>(item, work);
    }
    void nextEntry(const std::function<void(Tfr_EntryMasterDataPinjamanDiterima&)>& work)
    {
        answers.nextModal([work](QDialog& d) {
            d.show();
            work(static_cast<Tfr_EntryMasterDataPinjamanDiterima&>(d));
            return d.result();
        });
    }
    static void select(Tfr_MasterDataPinjamanYgDiterima& m, const QString& rek)
    {
        for (int r = 0; r < m.MyQABPPinjaman.rowCount(); ++r)
            if (m.MyQABPPinjaman.value(r, m.MyQABPPinjaman.fieldIndex(QStringLiteral("no_rekening"))).toString() == rek) {
                m.DBGrid1->setCurrentRow(r);
                return;
            }
        ADD_FAILURE() << "no row " << rek.toStdString();
    }
    // Every required field of a new borrowing.
    static void fillNew(Tfr_EntryMasterDataPinjamanDiterima& f)
    {
        type(f, "sandi_bank", QStringLiteral("008"));
        type(f, "sandi_lokasi_bank", QStringLiteral("0391"));
        type(f, "sandi_cara_perhitungan", QStringLiteral("1"));
        type(f, "sandi_jenis_agunan", QStringLiteral("a01"));
        type(f, "no_rek_bank", QStringLiteral("778801"));
        type(f, "kode_perkiraan_pinjaman", QStringLiteral("2100101"));
        type(f, "suku_bunga_bank", QStringLiteral("12.50"));
        type(f, "plafon", QStringLiteral("5,000,000.00"));
        f.tgl_mulai->setDate(QDate(2024, 1, 31));
        f.jkw->setValue(12);
    }
    static QString field(const char* column, const QString& rek)
    {
        return value(QStringLiteral("SELECT %1 FROM %2.abp WHERE no_rekening = %3").arg(QString::fromLatin1(column), DbName, q(rek)));
    }
};

TEST_F(MasterDataPinjaman, ANewBorrowingIsStoredUnderItsNumberOrAFreshOne)
{
    withMaster([&](Tfr_MasterDataPinjamanYgDiterima& m) {
        EXPECT_FALSE(m.bt_verifikasi->isVisible());
        EXPECT_TRUE(m.bt_insert->isVisible());
        nextEntry([&](Tfr_EntryMasterDataPinjamanDiterima& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Tambah Data Master ABP - Pinjaman Diterima"));
            EXPECT_EQ(f.no_rekening->text(), QStringLiteral("001.000001"));
            EXPECT_FALSE(f.no_rekening->isEnabled());
            EXPECT_EQ(f.kodeIntegrasi(), QStringLiteral("59"));
            EXPECT_EQ(f.sandi_gol_kreditur->text(), QStringLiteral("700"));
            EXPECT_EQ(f.nm_sandi_gol_kreditur->text(), QStringLiteral("BANK UMUM"));
            // A creditor group outside the four the regulator allows.
            type(f, "sandi_gol_kreditur", QStringLiteral("100"));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Sandi Gol Kredit tersebut tidak ada"));
            type(f, "sandi_gol_kreditur", QStringLiteral("700"));
            fillNew(f);
            EXPECT_EQ(f.nm_bank->text(), QStringLiteral("BANK MANDIRI"));
            // 31 January plus 12 months; plus 1 month is the end of February.
            EXPECT_EQ(f.tgl_jt_tempo->date(), QDate(2025, 1, 31));
            f.jkw->setValue(1);
            EXPECT_EQ(f.tgl_jt_tempo->date(), QDate(2024, 2, 29));
            f.jkw->setValue(12);
            // Another user stores the proposed number meanwhile.
            exec(QStringLiteral("INSERT INTO %1.abp (no_rekening, nama_bank, kode_kantor, kode_integrasi) VALUES ('001.000001', 'LAIN', '001', '59')")
                     .arg(DbName));
            click(f, "bt_Save");
            EXPECT_EQ(f.Tag(), 2);
        });
        click(m, "bt_insert");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Nomor Rekening 001.000001 sudah dipakai, data disimpan dengan Nomor Rekening 001.000002"));
        EXPECT_EQ(m.MyQABPPinjaman.text(QStringLiteral("no_rekening")), QStringLiteral("001.000002"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', nama_bank, kode_kantor, kode_integrasi, verifikasi, status, kualitas, saldo_akhir_pokok, "
                                   "tgl_register, tgl_mulai, jkw, tgl_jt, suku_bunga, jml_pinjaman, jenis_agunan, userid_input) FROM %1.abp "
                                   "WHERE no_rekening = '001.000002'")
                        .arg(DbName)),
              QStringLiteral("BANK MANDIRI|001|59|1|1|1|0.00|2024-03-15|2024-01-31|12|2025-01-31|12.5000|5000000.00|A01|501"));
    EXPECT_EQ(field("nama_bank", QStringLiteral("001.000001")), QStringLiteral("LAIN"));
}

TEST_F(MasterDataPinjaman, AMigratedBalanceIsOneOpeningRowAndAConcurrentRateIsKept)
{
    const QString rek = QStringLiteral("001.59.000009");
    withMaster([&](Tfr_MasterDataPinjamanYgDiterima& m) {
        select(m, rek);
        nextEntry([&](Tfr_EntryMasterDataPinjamanDiterima& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Master ABP - Pinjaman Diterima"));
            EXPECT_EQ(f.nm_bank->text(), QStringLiteral("BANK MIGRASI"));
            // Another user changes the rate while this correction is open.
            exec(QStringLiteral("UPDATE %1.abp SET suku_bunga = 15 WHERE no_rekening = %2").arg(DbName, q(rek)));
            type(f, "nm_pic_bank", QStringLiteral("IBU SARI"));
            click(f, "bt_Save");
        });
        click(m, "bt_edit");
        select(m, rek);
        exec(QStringLiteral("UPDATE %1.abp SET saldo_akhir_pokok = 1500000 WHERE no_rekening = %2").arg(DbName, q(rek)));
        m.bt_searchClick();
        select(m, rek);
        nextEntry([&](Tfr_EntryMasterDataPinjamanDiterima& f) {
            type(f, "suku_bunga_bank", QStringLiteral("13.00"));
            click(f, "bt_Save");
        });
        click(m, "bt_edit");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', my_kode_trans, kode_trans, kre_pokok, verifikasi, keterangan) FROM %1.abptrans "
                                  "WHERE no_rekening = %2")
                       .arg(DbName, q(rek))),
              QStringList{QStringLiteral("100 900 1500000.00 1 Migrasi Saldo Awal ABP Pinjaman No.Rek:001.59.000009")});
    // The opening row stands alone: the master writes no journal for it.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2100101 borrowings principal: ledger -14,400,000.00 sub-ledger -15,900,000.00")},
                            QStringLiteral("the borrowing master writes no journal for a migrated opening balance"));
    // The rate typed in the second correction; the first kept the other
    // user's 15 instead of writing back the 11 it had read.
    EXPECT_EQ(field("suku_bunga", rek), QStringLiteral("13.0000"));
    EXPECT_EQ(field("nama_pic", rek), QStringLiteral("IBU SARI"));
    EXPECT_EQ(field("userid_koreksi", rek), QStringLiteral("501"));
}

// A correction of a borrowing drawn down through its rows changes its
// descriptive fields only: a correction of the bank's name writes no
// opening row beside the drawdown (the balance would count twice) and
// leaves the balance as it stands.
TEST_F(MasterDataPinjaman, ANameCorrectionOfADrawnBorrowingLeavesTheMoneyRows)
{
    const QString rek = kA;
    // A bank whose settings let a borrowing with movements be corrected,
    // verified automatically.
    const QString verification = GetParam(QStringLiteral("ABP_PINJAMAN_VERIFIKASI_REKENING"), QStringLiteral("OTOMATIS"));
    const QString lock = GetParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), QStringLiteral("Y"));
    sectest::setParam(QStringLiteral("ABP_PINJAMAN_VERIFIKASI_REKENING"), QStringLiteral("OTOMATIS"));
    sectest::setParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), QStringLiteral("N"));
    // The regulator codes the correction's checks ask for.
    exec(QStringLiteral("UPDATE %1.abp SET sandi_gol_kreditur = '700', sandi_bank = '008', sandi_lokasi_bank = '0391', sandi_jenis = '50', "
                        "sandi_keterkaitan = '2', sandi_cara_perhitugan_bunga = '1', jenis_agunan = 'A01' WHERE no_rekening = %2")
             .arg(DbName, q(rek)));
    const QString balance = field("saldo_akhir_pokok", rek);
    ASSERT_NE(Amount::fromText(balance), Amount());
    const auto money = [&] {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', abptrans_id, my_kode_trans, kode_trans, kre_pokok) FROM %1.abptrans "
                                   "WHERE no_rekening = %2 ORDER BY abptrans_id")
                        .arg(DbName, q(rek)));
    };
    const QStringList before = money();
    ASSERT_FALSE(before.isEmpty());
    withMaster([&](Tfr_MasterDataPinjamanYgDiterima& m) {
        select(m, rek);
        nextEntry([&](Tfr_EntryMasterDataPinjamanDiterima& f) {
            type(f, "nm_bank", QStringLiteral("BANK GANTI NAMA"));
            answers.clear();
            click(f, "bt_Save");
            EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        });
        click(m, "bt_edit");
    });
    EXPECT_EQ(field("nama_bank", rek), QStringLiteral("BANK GANTI NAMA"));
    EXPECT_EQ(money(), before);
    EXPECT_EQ(field("saldo_akhir_pokok", rek), balance);
    sectest::setParam(QStringLiteral("ABP_PINJAMAN_VERIFIKASI_REKENING"), verification);
    sectest::setParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), lock);
}

// Cell mode on the list edits the bank's name and address in place through
// the correction: on a drawn borrowing the money rows stay as they are; a
// blank name is refused by the dialog's check, a verified borrowing with
// movements by the correction's rule; another user's lock, or an address
// he changed after the list was read, refuses the change.
TEST_F(MasterDataPinjaman, CellModeCorrectsTheNameAndAddressThroughTheCorrection)
{
    const QString rek = kA;
    const QString lock = GetParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), QStringLiteral("Y"));
    sectest::setParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), QStringLiteral("N"));
    exec(QStringLiteral("UPDATE %1.abp SET sandi_gol_kreditur = '700', sandi_bank = '008', sandi_lokasi_bank = '0391', sandi_jenis = '50', "
                        "sandi_keterkaitan = '2', sandi_cara_perhitugan_bunga = '1', jenis_agunan = 'A01' WHERE no_rekening = %2")
             .arg(DbName, q(rek)));
    const auto money = [&] {
        QStringList m = rows(QStringLiteral("SELECT CONCAT_WS('|', abptrans_id, my_kode_trans, kode_trans, kre_pokok) FROM %1.abptrans "
                                            "WHERE no_rekening = %2 UNION ALL SELECT saldo_akhir_pokok FROM %1.abp WHERE no_rekening = %2")
                                 .arg(DbName, q(rek)));
        m.sort();
        return m;
    };
    const QStringList before = money();
    const auto stored = [&] { return field("nama_bank", rek) + u'|' + field("alamat", rek); };
    withMaster([&](Tfr_MasterDataPinjamanYgDiterima& m) {
        QAbstractItemModel* model = m.DBGrid1->model();
        const auto cell = [&](const char* f) {
            select(m, rek);
            return model->index(m.DBGrid1->currentRow(), m.DBGrid1->queryModel()->columnOfField(QString::fromLatin1(f)));
        };
        click(m, "bt_cell");
        ASSERT_TRUE(m.DBGrid1->cellMode());
        celltest::expectOnlyNameAndAddressEditable(
            model, cell, {"no_rekening", "suku_bunga", "tgl_mulai", "jkw", "tgl_jt", "saldo_akhir_pokok", "verifikasi"});

        // Saved, as the correction saves it.
        celltest::expectNameAndAddressSaved(answers, model, cell, stored);

        // Refused by the dialog's check: the name is required.
        answers.clear();
        EXPECT_FALSE(model->setData(cell("nama_bank"), QString(), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nama Bank masih kosong"))) << answers.messageTexts().join(u'|').toStdString();

        // Refused by the correction's rule: verified, with movements, under
        // the lock setting.
        sectest::setParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), QStringLiteral("Y"));
        answers.clear();
        EXPECT_FALSE(model->setData(cell("nama_bank"), QStringLiteral("BANK X"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!")});
        sectest::setParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), QStringLiteral("N"));

        // Two users on one borrowing. Another user holds it: refused.
        exec(QStringLiteral("INSERT INTO %1.daftar_dblock (key_name, status, user_id, waktu, tgl_sistem) VALUES "
                            "(%2, 'Y', '702', NOW(), %3)")
                 .arg(DbName, q(QStringLiteral("ABP_PINJAMAN") + rek), q(kBusinessDate.toString(Qt::ISODate))));
        answers.clear();
        EXPECT_FALSE(model->setData(cell("alamat"), QStringLiteral("JL. X"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sedang mengakses nomor tersebut"))) << answers.messageTexts().join(u'|').toStdString();
        // He saves his address and lets go; this list still shows the old one.
        exec(QStringLiteral("UPDATE %1.abp SET alamat = 'JL. DIA' WHERE no_rekening = %2").arg(DbName, q(rek)));
        exec(QStringLiteral("UPDATE %1.daftar_dblock SET status = 'N' WHERE key_name = %2").arg(DbName, q(QStringLiteral("ABP_PINJAMAN") + rek)));
        answers.clear();
        EXPECT_FALSE(model->setData(cell("alamat"), QStringLiteral("JL. Y"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")});
        EXPECT_EQ(stored(), QStringLiteral("BANK SEL|JL. DIA"));
    });
    EXPECT_EQ(money(), before);
    sectest::setParam(QStringLiteral("LOCK_ABP_PINJAMAN_LIVE"), lock);
}

TEST_F(MasterDataPinjaman, TheRateChangeKeepsItsHistory)
{
    const QString rek = QStringLiteral("001.59.000009");
    withMaster([&](Tfr_MasterDataPinjamanYgDiterima& m) {
        select(m, rek);
        answers.nextModal([&](QDialog& d) {
            auto& f = static_cast<Tfr_UpdateMasterDataPinjamanYangDiterima&>(d);
            d.show();
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Master ABP"));
            type(f, "suku_bunga", QStringLiteral("9.75"));
            click(f, "bt_save");
            return d.result();
        });
        click(m, "bt_edit_suku_bunga");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', tgl_perpanjangan, keterangan, suku_bunga_lama, suku_bunga_baru, kode_kantor, userid) "
                                  "FROM %1.abp_history_perpanjangan")
                       .arg(DbName)),
              QStringList{QStringLiteral("2024-03-15 Perubahan Suku Bunga 11.0000 9.7500 001 501")});
    EXPECT_EQ(field("suku_bunga", rek), QStringLiteral("9.7500"));
    EXPECT_EQ(field("tgl_jt", rek), QStringLiteral("2025-06-30"));
}

TEST_F(MasterDataPinjaman, ABorrowingWithADrawdownIsNotDeleted)
{
    withMaster([&](Tfr_MasterDataPinjamanYgDiterima& m) {
        select(m, kA);
        click(m, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!"));
        // A drawdown saved while the delete asks its question: the delete's
        // own transaction counts again with the borrowing locked.
        const QString rek = QStringLiteral("001.59.000009");
        exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.test_drawdown_meanwhile AFTER INSERT ON %1.user_log FOR EACH ROW "
                            "INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kre_pokok) "
                            "VALUES (991234, '2024-03-15', %2, '100', '101', 1)")
                 .arg(DbName, q(rek)));
        select(m, rek);
        answers.nextQuestion(true);  // "Anda sudah yakin menghapus data ini ?"
        click(m, "bt_delete");
        exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.test_drawdown_meanwhile").arg(DbName));
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Data sudah dipakai oleh system (`") + DbName + QStringLiteral("`.`abptrans`), tidak dapat dihapus...!"));
        EXPECT_EQ(field("no_rekening", rek), rek);
        // Without rows it goes.
        exec(QStringLiteral("DELETE FROM %1.abptrans WHERE no_rekening = %2").arg(DbName, q(rek)));
        select(m, rek);
        answers.nextQuestion(true);
        click(m, "bt_delete");
    });
    EXPECT_EQ(field("no_rekening", QStringLiteral("001.59.000009")), QString());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status <> 'N'")), 0);
}

TEST_F(MasterDataPinjaman, TheMakerDoesNotVerify)
{
    sectest::setParam(QStringLiteral("ABP_PINJAMAN_VERIFIKASI_REKENING"), QStringLiteral("MANUAL"));
    const QString rek = QStringLiteral("001.59.000009");
    exec(QStringLiteral("UPDATE %1.abp SET userid_input = '501' WHERE no_rekening = %2").arg(DbName, q(rek)));
    const auto verify = [&] {
        withMaster(
            [&](Tfr_MasterDataPinjamanYgDiterima& m) {
                EXPECT_EQ(m.windowTitle(), QStringLiteral("Verifikasi Data Master Pinjaman Yg Diterima"));
                EXPECT_TRUE(m.bt_verifikasi->isVisible());
                EXPECT_FALSE(m.bt_insert->isVisible());
                select(m, rek);
                nextEntry([&](Tfr_EntryMasterDataPinjamanDiterima& f) {
                    EXPECT_FALSE(f.grp_abp->isEnabled());
                    EXPECT_TRUE(f.cb_verifikasi->isEnabled());
                    f.cb_verifikasi->setCurrentText(QStringLiteral("1"));
                    click(f, "bt_Save");
                });
                click(m, "bt_verifikasi");
            },
            "Mfr_VerifikasiMasterDataPinjamanYgDiterima");
    };
    verify();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, User yang menginput/mengoreksi data tidak dapat memverifikasi data tersebut...!"));
    EXPECT_EQ(field("verifikasi", rek), QStringLiteral("0"));
    sectest::loginAs("kas2", "001", "001");
    verify();
    EXPECT_EQ(field("verifikasi", rek), QStringLiteral("1"));
    EXPECT_EQ(field("userid_verifikasi", rek), QStringLiteral("502"));
    EXPECT_EQ(field("userid_input", rek), QStringLiteral("501"));
}

TEST_F(MasterDataPinjaman, IntegrationCodesRefuseAnExistingCodeAndKeepOneInUse)
{
    open<Tfr_DefinisiIntegrasiPinjamanYgDiterima>("Mfr_DefinisiIntegrasiPinjamanYgDiterima", [&](Tfr_DefinisiIntegrasiPinjamanYgDiterima& list) {
        EXPECT_EQ(list.MyQDefinisiIntegrasi.rowCount(), 1);
        answers.nextModal([&](QDialog& d) {
            auto& f = static_cast<Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima&>(d);
            d.show();
            EXPECT_FALSE(f.kd_perk_pokok->isEnabled());
            type(f, "kode_integrasi", QStringLiteral("59"));
            type(f, "nama_integrasi", QStringLiteral("DUPLIKAT"));
            for (const auto& a : f.Accounts())
                if (a.edit != f.kd_perk_pokok)
                    type(f, a.edit->objectName().toLatin1().constData(), QStringLiteral("5020101"));
            click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode tersebut sudah ada"));
            EXPECT_NE(f.Tag(), 2);
            type(f, "kode_integrasi", QStringLiteral("55"));
            type(f, "kd_perk_bungaMHD", QStringLiteral("2200101"));
            EXPECT_EQ(f.nm_perk_bunga_bmhd->text(), QStringLiteral("BUNGA MASIH HARUS DIBAYAR ABP"));
            click(f, "bt_save");
            return d.result();
        });
        click(list, "bt_insert");
        EXPECT_EQ(list.MyQDefinisiIntegrasi.rowCount(), 2);
        // "59" is used by the borrowings.
        list.DBGrid1->setCurrentRow(1);
        click(list, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', deskripsi_integrasi, perk_pokok, perk_provisi, perk_biaya_bunga, perk_bunga_yad) "
                                   "FROM %1.abp_integrasi WHERE kode_integrasi = '55'")
                        .arg(DbName)),
              QStringLiteral("DUPLIKAT||5020101|5020101|2200101"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.abp_integrasi")), 2);
}

}  // namespace masterpinjamantest
