// Goal: treasury keeps its placements with other banks through their
// master as a user works it, each change one transaction reported when it
// fails: a new placement gets its number, its form 0500 row and its opening
// balance row together; a number another user saved meanwhile is refused
// with nothing written; a correction rewrites the regulator codes but keeps
// the impairment and blocking figures of the form; under manual
// verification the user who entered the placement does not verify it; the
// form 0500 dialog proposes from the placement and stores what is saved.
// Method: the master opened through its menu items, the dialogs filled by
// name, questions answered from a script; rows read back.

#include "interbank/EntryFormABAApolo0500.h"
#include "interbank/TransaksiABA.h"
#include "tests/interbank/CellModeChecks.h"
#include "tests/interbank/PlacementMasterFixture.h"

namespace masterabatest {

using namespace abatest;

class MasterDataABA : public PlacementBackOffice {
protected:
    void withMaster(const std::function<void(Tfr_MasterDataABA&)>& work, const char* item = "Mfr_MasterDataABA")
    {
        open<Tfr_MasterDataABA>(item, work);
    }
    void nextEntry(const std::function<void(Tfr_EntryMasterDataABA&)>& work)
    {
        answers.nextModal([work](QDialog& d) {
            d.show();
            work(static_cast<Tfr_EntryMasterDataABA&>(d));
            return d.result();
        });
    }
    static void select(Tfr_MasterDataABA& m, const QString& rek)
    {
        m.bt_searchClick();
        const int col = m.MyQABA.fieldIndex(QStringLiteral("no_rekening"));
        for (int r = 0; r < m.MyQABA.rowCount(); ++r)
            if (m.MyQABA.value(r, col).toString() == rek) {
                m.DBGrid1->setCurrentRow(r);
                return;
            }
        ADD_FAILURE() << "no row " << rek.toStdString();
    }
    // A new time deposit at BANK MANDIRI as the user types it.
    static void typeNewDeposit(Tfr_EntryMasterDataABA& f, const char* saldo)
    {
        f.KodeIntegrasi->setText(QStringLiteral("30"));
        f.nasabah_id->setText(QStringLiteral("BANK01"));
        EXPECT_TRUE(f.nasabah_idExit());
        f.nm_bank->setText(QStringLiteral("BANK MANDIRI"));
        f.alamat_bank->setText(QStringLiteral("JL. SUDIRMAN 1"));
        f.sandi_bank->setText(QStringLiteral("008"));
        f.sandi_lokasi->setText(QStringLiteral("0391"));
        for (QLineEdit* e : {f.sandi_bank, f.sandi_lokasi})
            EXPECT_TRUE(f.CheckCode(f.codeField(e)));
        f.tgl_mulai->setDate(QDate(2024, 3, 15));
        f.sandi_jenis_penempatan->setText(QStringLiteral("30"));
        f.ApplyKindRule();
        f.jkw->setValue(3);
        f.suku_bunga->setAmount(Amount::fromText(u"5.5"));
        f.no_rek_coa->setText(QStringLiteral("1050103"));
        EXPECT_TRUE(f.no_rek_coaExit());
        f.saldo_akhir->setAmount(Amount::fromText(QString::fromLatin1(saldo)));
    }
    static QString regulatorRow(const QString& rek)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', sandi_kantor, sandi_bank, lokasi_bank, jenis, hubungan_bank, jangka_waktu_mulai, "
                                    "jangka_waktu_jatuh_tempo, kualitas, suku_bunga, jumlah, alasan_blokir, status_bmpk, id_pihak_lawan, "
                                    "ckpn_baik, klasifikasi_aset, jenis_ckpn) FROM %1.apolo_f0500_aba WHERE no_rekening = %2")
                         .arg(DbName, q(rek)));
    }
    // The placement with the regulator codes the correction's checks ask
    // for, and a withdrawal of 400,000 from it saved.
    void withdrawFromCodedPlacement(const QString& rek)
    {
        exec(QStringLiteral("UPDATE %1.aba SET nasabah_id = 'BANK01', jenis_bank = '700', lokasi_Bank = '0391', kualitas = '1', "
                            "keterkaitan = '2' WHERE no_rekening = %2")
                 .arg(DbName, q(rek)));
        openEntry([&](Tfr_TransaksiABA& f) {
            chooseCode(answers, f, "202");
            type(f, "no_rekening", rek);
            type(f, "no_rek_coa", QStringLiteral("1010102"));
            type(f, "jml_pokok", QStringLiteral("400000"));
            saveApproved(answers, f);
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        });
    }
    // The placement's money rows and its balance, sorted.
    static QStringList moneyRows(const QString& rek)
    {
        QStringList m = rows(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, giro_pokok, tab_pokok, dep_pokok) FROM %1.abatrans "
                                            "WHERE no_rekening = %2 UNION ALL SELECT saldo_akhir_pokok FROM %1.aba WHERE no_rekening = %2")
                                 .arg(DbName, q(rek)));
        m.sort();
        return m;
    }
};

TEST_F(MasterDataABA, InsertNumbersThePlacementAndWritesItsRegulatorAndOpeningRows)
{
    withMaster([&](Tfr_MasterDataABA& m) {
        nextEntry([&](Tfr_EntryMasterDataABA& f) {
            typeNewDeposit(f, "25000000");
            click(f, "bt_save");
        });
        click(m, "bt_insert");
    });
    const QString rek = QStringLiteral("001.30.000001");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', nama_bank, jenis, keterkaitan, tgl_jt, jkw, kode_perk, saldo_akhir_pokok, "
                                   "verifikasi, userid_input, tgl_register) FROM %1.aba WHERE no_rekening = %2")
                        .arg(DbName, q(rek))),
              QStringLiteral("BANK MANDIRI|30|2|2024-06-15|3|1050103|25000000.00|1|901|2024-03-15"));
    EXPECT_EQ(regulatorRow(rek),
              QStringLiteral("001|008|0391|30|20|2024-03-15|2024-06-15|1|5.5000|25000000.00|99|00|BANK01|0.00|3|2"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, dep_pokok, giro_pokok, kuitansi, keterangan, "
                                  "kode_perk_ob) FROM %1.abatrans WHERE no_rekening = %2")
                       .arg(DbName, q(rek))),
              QStringList{QStringLiteral("100|900|25000000.00|0.00|ABA|Migrasi Saldo Awal ABA No.Rek:001.30.000001|1050103")});
    EXPECT_EQ(balanceOf(rek), rupiah("25000000"));
    // The master records a migrated opening balance as its row alone; the
    // ledger's balance of it comes with the ledger's own migration.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1050103 placements principal: ledger 0.00 sub-ledger 25,000,000.00")},
                            QStringLiteral("the placement master writes no journal for an opening-balance row"));
}

TEST_F(MasterDataABA, NumberSavedMeanwhileIsRefusedWithNothingWritten)
{
    const int before = value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)).toInt();
    withMaster([&](Tfr_MasterDataABA& m) {
        nextEntry([&](Tfr_EntryMasterDataABA& f) {
            typeNewDeposit(f, "1000000");
            // No integration code: the number is typed, and it is one the
            // bank already has.
            f.KodeIntegrasi->clear();
            f.no_rekening->setText(QStringLiteral("001.01.000001"));
            click(f, "bt_save");
        });
        click(m, "bt_insert");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nomor Rekening 001.01.000001 sudah ada, data tidak disimpan...!")));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', jenis, saldo_akhir_pokok) FROM %1.aba WHERE no_rekening = '001.01.000001'")
                        .arg(DbName)),
              QStringLiteral("10|1000000.00"));
    EXPECT_EQ(regulatorRow(QStringLiteral("001.01.000001")), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)).toInt(), before);
}

TEST_F(MasterDataABA, CorrectionKeepsTheFormsImpairmentAndRewritesTheOpeningRow)
{
    const QString rek = QStringLiteral("010.01.000001");
    exec(QStringLiteral("UPDATE %1.aba SET nasabah_id = 'BANK01', jenis_bank = '700', lokasi_Bank = '0391', kualitas = '1', "
                        "keterkaitan = '2', kode_kantor = '001' WHERE no_rekening = %2")
             .arg(DbName, q(rek)));
    exec(QStringLiteral("INSERT INTO %1.apolo_f0500_aba (no_rekening, sandi_kantor, jenis, ckpn_baik, alasan_blokir, nominal_dijaminkan, "
                        "jumlah) VALUES (%2, '001', '30', 5000, '10', 700000, 1)")
             .arg(DbName, q(rek)));
    ztest::openBooks();  // the placement, moved to the head office, is booked there
    withMaster([&](Tfr_MasterDataABA& m) {
        select(m, rek);
        nextEntry([&](Tfr_EntryMasterDataABA& f) {
            EXPECT_FALSE(f.no_rekening->isEnabled());
            EXPECT_EQ(f.sandi_keterkaitan->text(), QStringLiteral("20"));
            f.suku_bunga->setAmount(Amount::fromText(u"7"));
            f.saldo_akhir->setAmount(Amount::fromText(u"3000000"));
            click(f, "bt_save");
        });
        click(m, "bt_edit");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', suku_bunga, jumlah, ckpn_baik, alasan_blokir, nominal_dijaminkan) "
                                   "FROM %1.apolo_f0500_aba WHERE no_rekening = %2")
                        .arg(DbName, q(rek))),
              QStringLiteral("7.0000|3000000.00|5000.00|10|700000.00"));
    // The opening row (the placement's only one) carries the new balance.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, dep_pokok) FROM %1.abatrans WHERE no_rekening = %2").arg(DbName, q(rek))),
              QStringList{QStringLiteral("900|3000000.00")});
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', userid_koreksi, suku_bunga) FROM %1.aba WHERE no_rekening = %2").arg(DbName, q(rek))),
              QStringLiteral("901|7.0000"));
    // The list's balance follows the rows again.
    exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, q(rek)));
    // The opening balance of 2,000,000 rewritten as 3,000,000, in its row
    // alone.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1050103 placements principal: ledger 2,000,000.00 sub-ledger 3,000,000.00")},
                            QStringLiteral("the placement master writes no journal for an opening-balance row it rewrites"));
}

TEST_F(MasterDataABA, UnderManualVerificationTheMakerDoesNotVerify)
{
    sectest::setParam(QStringLiteral("ABA_VERIFIKASI_REKENING"), QStringLiteral("MANUAL"));
    withMaster([&](Tfr_MasterDataABA& m) {
        nextEntry([&](Tfr_EntryMasterDataABA& f) {
            EXPECT_EQ(f.cb_verifikasi->currentText(), QStringLiteral("0"));
            typeNewDeposit(f, "0");
            click(f, "bt_save");
        });
        click(m, "bt_insert");
    });
    const QString rek = QStringLiteral("001.30.000001");
    const auto verify = [&] {
        withMaster(
            [&](Tfr_MasterDataABA& m) {
                EXPECT_FALSE(m.bt_insert->isVisible());
                select(m, rek);
                nextEntry([&](Tfr_EntryMasterDataABA& f) {
                    EXPECT_FALSE(f.nm_bank->isEnabled() && !f.nm_bank->isReadOnly());
                    f.cb_verifikasi->setCurrentText(QStringLiteral("1"));
                    click(f, "bt_save");
                });
                click(m, "bt_verifikasi");
            },
            "Mfr_VerifikasiMasterDataABA");
    };
    verify();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak dapat memverifikasi")));
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM %1.aba WHERE no_rekening = %2").arg(DbName, q(rek))), QStringLiteral("0"));
    sectest::loginAs("spvaba", "001", "001");
    verify();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', verifikasi, userid_input, userid_verifikasi) FROM %1.aba WHERE no_rekening = %2")
                        .arg(DbName, q(rek))),
              QStringLiteral("1|901|911"));
}

// A correction of a placement with movements changes its descriptive
// fields only: after a withdrawal, a correction of the bank's name keeps
// the opening row at 1,000,000 and the balance at the 600,000 left, with no
// journal; a balance typed over the one shown is refused with nothing
// written.
TEST_F(MasterDataABA, ANameCorrectionAfterAWithdrawalLeavesTheMoneyRows)
{
    const QString rek = QStringLiteral("001.01.000001");
    withdrawFromCodedPlacement(rek);
    ASSERT_EQ(balanceOf(rek), rupiah("600000"));
    const QStringList journals = placementVouchers();
    const auto money = [&] { return moneyRows(rek); };
    const QStringList before = money();
    ASSERT_EQ(before.size(), 3);
    ASSERT_TRUE(before.contains(QStringLiteral("900|1000000.00|0.00|0.00")));
    ztest::expectBooksAgree("after the withdrawal");
    withMaster([&](Tfr_MasterDataABA& m) {
        select(m, rek);
        nextEntry([&](Tfr_EntryMasterDataABA& f) {
            EXPECT_EQ(f.saldo_akhir->amount(), rupiah("600000"));
            f.nm_bank->setText(QStringLiteral("BANK GANTI NAMA"));
            answers.clear();
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        });
        click(m, "bt_edit");
        EXPECT_EQ(answers.messageTexts(), QStringList());
        // A balance typed over the one left: refused, nothing written.
        select(m, rek);
        nextEntry([&](Tfr_EntryMasterDataABA& f) {
            f.nm_bank->setText(QStringLiteral("BANK LAIN LAGI"));
            f.saldo_akhir->setAmount(rupiah("1000000"));
            click(f, "bt_save");
        });
        answers.clear();
        click(m, "bt_edit");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Proses Simpan Gagal...! Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!")});
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', nama_bank, userid_koreksi) FROM %1.aba WHERE no_rekening = %2").arg(DbName, q(rek))),
              QStringLiteral("BANK GANTI NAMA|901"));
    EXPECT_EQ(placementVouchers(), journals);
    EXPECT_EQ(money(), before);
    // The balance read from its rows again is still the 600,000 left.
    exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, q(rek)));
    EXPECT_EQ(balanceOf(rek), rupiah("600000"));
}

// Cell mode on the list edits the bank's name and address in place through
// the correction (movements warning, record lock, the placement as stored,
// the dialog's checks, the same save and log line): on a placement with a
// withdrawal the money rows stay as they are; a blank name is refused by
// the dialog's check; another user's lock, or a name he changed after the
// list was read, refuses the change with nothing written.
TEST_F(MasterDataABA, CellModeCorrectsTheNameAndAddressThroughTheCorrection)
{
    const QString rek = QStringLiteral("001.01.000001");
    withdrawFromCodedPlacement(rek);
    const QStringList journals = placementVouchers();
    const auto money = [&] { return moneyRows(rek); };
    const QStringList before = money();
    const auto stored = [&] {
        return value(QStringLiteral("SELECT CONCAT_WS('|', nama_bank, alamat) FROM %1.aba WHERE no_rekening = %2").arg(DbName, q(rek)));
    };
    withMaster([&](Tfr_MasterDataABA& m) {
        select(m, rek);
        QAbstractItemModel* model = m.DBGrid1->model();
        const auto cell = [&](const char* field) {
            select(m, rek);
            return model->index(m.DBGrid1->currentRow(), m.DBGrid1->queryModel()->columnOfField(QString::fromLatin1(field)));
        };
        EXPECT_FALSE(model->flags(cell("nama_bank")) & Qt::ItemIsEditable);
        click(m, "bt_cell");
        ASSERT_TRUE(m.DBGrid1->cellMode());
        celltest::expectOnlyNameAndAddressEditable(model, cell,
                                                   {"no_rekening", "jenis", "suku_bunga", "tgl_mulai", "jkw", "tgl_jt", "saldo_akhir_pokok",
                                                    "verifikasi", "bunga_bln_ini"});

        // Saved, as the correction saves it.
        celltest::expectNameAndAddressSaved(answers, model, cell, stored);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Koreksi ABA nomor=001.01.000001 %'").arg(DbName)),
                  QStringLiteral("2"));

        // Refused by the dialog's check: the name is required.
        answers.clear();
        EXPECT_FALSE(model->setData(cell("nama_bank"), QStringLiteral("  "), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nama Bank masih kosong"))) << answers.messageTexts().join(u'|').toStdString();

        // Two users on one placement. Another user holds it: refused.
        exec(QStringLiteral("INSERT INTO %1.daftar_dblock (key_name, status, user_id, waktu, tgl_sistem) VALUES "
                            "(%2, 'Y', '702', NOW(), %3)")
                 .arg(DbName, q(QStringLiteral("ABA") + rek), q(kBusinessDate.toString(Qt::ISODate))));
        answers.clear();
        EXPECT_FALSE(model->setData(cell("nama_bank"), QStringLiteral("BANK X"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sedang mengakses nomor tersebut"))) << answers.messageTexts().join(u'|').toStdString();
        // He saves his name and lets go; this list still shows the old one:
        // his name is not overwritten unseen.
        const QModelIndex name = cell("nama_bank");
        exec(QStringLiteral("UPDATE %1.aba SET nama_bank = 'BANK DIA' WHERE no_rekening = %2").arg(DbName, q(rek)));
        exec(QStringLiteral("UPDATE %1.daftar_dblock SET status = 'N' WHERE key_name = %2").arg(DbName, q(QStringLiteral("ABA") + rek)));
        answers.clear();
        EXPECT_FALSE(model->setData(name, QStringLiteral("BANK Y"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")});
        EXPECT_EQ(stored(), QStringLiteral("BANK DIA|JL. SEL 1"));
    });
    EXPECT_EQ(money(), before);
    EXPECT_EQ(placementVouchers(), journals);
}

TEST_F(MasterDataABA, APlacementWithMovementsIsNotDeletedAndOneWithoutIs)
{
    addDeposit({"001.30.000050"});
    addDeposit({.no_rekening = "001.30.000051", .saldo = "0"});
    ztest::openBooks();
    const auto listed = [&](const char* rek) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.aba WHERE no_rekening = %2").arg(DbName, q(QString::fromLatin1(rek)))).toInt();
    };
    withMaster([&](Tfr_MasterDataABA& m) {
        // Its opening balance is a deposit row: the lock keeps it.
        select(m, QStringLiteral("001.30.000050"));
        click(m, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!"));
        // Any other row counts as use, also one saved while the question
        // is asked.
        exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.test_row_meanwhile AFTER INSERT ON %1.user_log FOR EACH ROW "
                            "INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, dep_pokok) "
                            "VALUES (991234, '2024-03-15', '001.30.000051', '200', '101', 1)")
                 .arg(DbName));
        select(m, QStringLiteral("001.30.000051"));
        answers.nextQuestion(true);  // "Anda sudah yakin menghapus data ini ?"
        click(m, "bt_delete");
        exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.test_row_meanwhile").arg(DbName));
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Data sudah dipakai oleh system (`") + DbName + QStringLiteral("`.`abatrans`), tidak dapat dihapus...!"));
        EXPECT_EQ(listed("001.30.000051"), 1);
        exec(QStringLiteral("DELETE FROM %1.abatrans WHERE no_rekening = '001.30.000051'").arg(DbName));
        select(m, QStringLiteral("001.30.000051"));
        answers.nextQuestion(true);
        click(m, "bt_delete");
    });
    EXPECT_EQ(listed("001.30.000050"), 1);
    EXPECT_EQ(listed("001.30.000051"), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Hapus ABA nomor=001.30.000051 bank=%'").arg(DbName))
                  .toInt(),
              2);
}

TEST_F(MasterDataABA, TheRateDialogMovesTermMaturityAndRateToThePlacementAndItsFormRow)
{
    const QString rek = QStringLiteral("001.30.000060");
    addDeposit({"001.30.000060"});
    ztest::openBooks();
    exec(QStringLiteral("INSERT INTO %1.apolo_f0500_aba (no_rekening, sandi_kantor, jenis, sandi_bank, ckpn_baik, jumlah) "
                        "VALUES (%2, '001', '30', '008', 5000, 2000000)")
             .arg(DbName, q(rek)));
    withMaster([&](Tfr_MasterDataABA& m) {
        select(m, rek);
        answers.nextModal([&](QDialog& d) {
            auto& f = static_cast<Tfr_UpdateMasterDataABA&>(d);
            d.show();
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Master ABA"));
            EXPECT_EQ(f.no_rekening->text(), rek);
            // Start and term give the maturity.
            f.tgl_mulai->setDate(QDate(2024, 4, 1));
            f.jkw->setValue(6);
            EXPECT_EQ(f.tgl_jt_tempo->date(), QDate(2024, 10, 1));
            type(f, "suku_bunga", QStringLiteral("6.25"));
            click(f, "bt_save");
            return d.result();
        });
        // The button is shown to the head office's groups only.
        m.bt_edit_suku_bungaClick();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_mulai, jkw, tgl_jt, suku_bunga) FROM %1.aba WHERE no_rekening = %2")
                        .arg(DbName, q(rek))),
              QStringLiteral("2024-04-01|6|2024-10-01|6.2500"));
    // The form row takes the new term and rate and keeps the rest.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', jangka_waktu_mulai, jangka_waktu_jatuh_tempo, suku_bunga, sandi_bank, ckpn_baik, "
                                   "jumlah) FROM %1.apolo_f0500_aba WHERE no_rekening = %2")
                        .arg(DbName, q(rek))),
              QStringLiteral("2024-04-01|2024-10-01|6.2500|008|5000.00|2000000.00"));
}

TEST_F(MasterDataABA, FormRowIsProposedFromThePlacementAndStoredOnSave)
{
    const QString rek = QStringLiteral("001.01.000001");
    exec(QStringLiteral("UPDATE %1.aba SET sandi_bank = '008', lokasi_Bank = '0391', keterkaitan = '2', kualitas = '1', "
                        "tgl_jt = '2024-01-02' WHERE no_rekening = %2")
             .arg(DbName, q(rek)));
    withMaster([&](Tfr_MasterDataABA& m) {
        select(m, rek);
        answers.nextModal([](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryFormABAApolo0500&>(d);
            EXPECT_EQ(f.sandi_kantor->text(), QStringLiteral("001"));
            EXPECT_EQ(f.sandi_hub_dengan_bank->text(), QStringLiteral("20"));
            EXPECT_EQ(f.sandi_jenis->text(), QStringLiteral("10"));
            EXPECT_TRUE(f.sandi_kantor->isReadOnly());
            // The counterpart is required.
            click(f, "bt_save");
            EXPECT_NE(f.Tag(), 2);
            f.id_pihak_lawan->setText(QStringLiteral("BANK01"));
            f.ckpn_aset_baik->setAmount(Amount::fromText(u"1250"));
            click(f, "bt_save");
            return d.result();
        });
        click(m, "bt_Apolo");
    });
    EXPECT_EQ(regulatorRow(rek), QStringLiteral("001|008|0391|10|20|2024-01-02|2024-01-02|1|0.0000|0.00|||BANK01|1250.00||"));
}

}  // namespace masterabatest
