// Goal: cost-reserve and amortisation items are kept with a period that is
// not a single day; an item the processing has stamped is locked against
// correction and deletion while LOCK_CAB_LIVE is "Y" and free otherwise;
// an item another user holds is not corrected; the insert shows the id the
// database gave it.
// Method: the browser opened through its menu item by an accounting user,
// the dialog filled and the questions answered by script; rows, user log
// and record locks read back.
#include "cash/EntryCadanganAmortisasiBiaya.h"
#include "cash/MasterDataCadanganAmortisasiBiaya.h"
#include "tests/cash/CashFixture.h"

namespace {

using namespace cashtest;

// Fixture for the item browser. CashTest::SetUp empties the item, log and lock tables, so each
// test sees just the rows it adds. item() writes rows straight to the database, while browse()
// runs the checks inside the open screen.
class CostReserve : public CashTest {
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        // The shared reset does not clear this code table, so it is emptied here before the same
        // two codes are inserted for every test.
        exec(QStringLiteral("DELETE FROM %1.acc_kode_cadamor").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.acc_kode_cadamor (kode_trans, keterangan) VALUES ('01', 'CADANGAN BIAYA'), "
                            "('02', 'AMORTISASI BIAYA')")
                 .arg(DbName));
        // Must follow CashTest::SetUp, which logs in tel1. From here on, rows and log entries
        // carry user_id 821 instead of 801.
        tellerAt("aktkas", "001", "001");
    }
    void browse(const std::function<void(Tfr_MasterDataCadanganAmortisasiBiaya&)>& body)
    {
        openScreen<Tfr_MasterDataCadanganAmortisasiBiaya>("Mfr_MasterDataCadanganAmortisasiBiaya", body);
    }
    // Inserts an active item without going through the dialog, so no user log entry arises from
    // it. A null `processed` leaves tgl_proses_terakhir as SQL NULL, an item never processed; a
    // date string marks it as processed.
    static QString item(const char* keterangan, const char* processed)
    {
        exec(QStringLiteral("INSERT INTO %1.acc_cadangan_amortisasi (kode_trans, kode_kantor, cost_center, keterangan_trans, "
                            "kode_perk_debet, kode_perk_kredit, nominal, tgl_mulai, tgl_selesai, tgl_proses_terakhir, flg_aktif) VALUES "
                            "('01', '001', 'HO', %2, '5010101', '1010102', 120000, '2024-01-01', '2024-12-31', %3, 1)")
                 .arg(DbName, q(QString::fromLatin1(keterangan)), processed ? q(QString::fromLatin1(processed)) : QStringLiteral("NULL")));
        // The row just inserted has the highest id, as the test adds items one after another.
        return value(QStringLiteral("SELECT MAX(id) FROM %1.acc_cadangan_amortisasi").arg(DbName));
    }
};

TEST_F(CostReserve, AnItemNeedsAPeriodAndShowsTheIdItGot)
{
    item("sewa gedung", nullptr);  // an earlier item: the new id is not simply 1
    QString shownId;
    browse([&](Tfr_MasterDataCadanganAmortisasiBiaya& f) {
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("*"));
        // Queued before bt_insert is clicked, because that click opens the dialog modally and
        // returns only after this handler has ended.
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryCadanganAmortisasiBiaya&>(d);
            EXPECT_EQ(e.no_id->text(), QStringLiteral("NEW"));
            type(e, "keterangan_trans", QStringLiteral("asuransi gedung"));
            type(e, "kd_perk_debet", QStringLiteral("5010102"));
            // The exit check is called directly: a known account fills in the name and returns
            // true, an unknown one returns false with a message.
            EXPECT_TRUE(e.accountExit(e.kd_perk_debet, e.nm_perk_debet));
            EXPECT_EQ(e.nm_perk_debet->text(), QStringLiteral("BIAYA LISTRIK"));
            type(e, "kd_perk_kredit", QStringLiteral("9999999"));
            EXPECT_FALSE(e.accountExit(e.kd_perk_kredit, e.nm_perk_kredit));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode perkiraan tersebut tidak ada"));
            type(e, "kd_perk_kredit", QStringLiteral("1010102"));
            type(e, "jml_nominal", QStringLiteral("600000"));
            // Both dates still the business date: no period.
            click(e, "bt_simpan");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tanggal Periode belum di definisikan...!"));
            // The refused save left the dialog open with its data, so moving the end date alone
            // gives a period, 2024-03-15 to 2024-08-31, and the second click saves.
            e.tgl_selesai->setDate(QDate(2024, 8, 31));
            click(e, "bt_simpan");
            return d.result();
        });
        click(f, "bt_insert");
        // Read after the dialog has closed: the browser's current row must be the new item,
        // carrying the database's id and not "NEW".
        shownId = f.MyQMasterData.text(QStringLiteral("id"));
    });
    const QString id = value(QStringLiteral("SELECT id FROM %1.acc_cadangan_amortisasi WHERE keterangan_trans='asuransi gedung'").arg(DbName));
    EXPECT_EQ(shownId, id);
    // The start date and create_date come from the business date, not the clock; 821 is the
    // user_id of aktkas.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(kode_trans, '|', kode_kantor, '|', cost_center, '|', kode_perk_debet, '|', kode_perk_kredit, "
                                  "'|', nominal, '|', tgl_mulai, '|', tgl_selesai, '|', create_date, '|', create_by, '|', flg_aktif) FROM "
                                  "%1.acc_cadangan_amortisasi WHERE id=%2")
                       .arg(DbName, id)),
              QStringList{QStringLiteral("01|001|001|5010102|1010102|600000.00|2024-03-15|2024-08-31|2024-03-15 00:00:00|821|1")});
    // The log text keeps the id the dialog showed while saving, hence id=NEW even though the row
    // has a real id by then.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket = 'Tambah Data Master Cadangan dan Amortisasi Biaya "
                                   "id=NEW keterangan=asuransi gedung'")
                        .arg(DbName)),
              QStringLiteral("1"));
}

TEST_F(CostReserve, AProcessedItemIsLockedWhileLockCabLiveIsY)
{
    const QString processed = item("sewa kantor", "2024-02-29 00:00:00");
    // One item serves both passes, so "Y" has to come first: the "TIDAK" pass ends by deleting it.
    for (const char* setting : {"Y", "TIDAK"}) {
        sectest::setParam(QStringLiteral("LOCK_CAB_LIVE"), QString::fromLatin1(setting));
        const bool locked = QString::fromLatin1(setting) == u"Y";
        // Drops the first pass's messages; otherwise the refusal shown under "Y" would still be
        // found in the "TIDAK" pass.
        answers.clear();
        browse([&](Tfr_MasterDataCadanganAmortisasiBiaya& f) {
            ASSERT_EQ(f.MyQMasterData.rowCount(), 1);
            bool viewOnly = false;
            // The dialog opens in both passes. When the item is locked its save button is
            // disabled, and the handler just leaves without saving.
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& e = static_cast<Tfr_EntryCadanganAmortisasiBiaya&>(d);
                viewOnly = !e.bt_simpan->isEnabled();
                if (!viewOnly) {
                    type(e, "keterangan_trans", QStringLiteral("sewa kantor baru"));
                    click(e, "bt_simpan");
                }
                return d.result();
            });
            click(f, "bt_edit");
            EXPECT_EQ(viewOnly, locked);
            EXPECT_EQ(answers.messageTexts().contains(QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!")),
                      locked);
            if (locked) {
                click(f, "bt_delete");
                EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!"));
            } else {
                // Deletion of a free item asks for confirmation first, so the yes is queued before
                // the click. The locked branch queues none, as it expects only the refusal.
                answers.nextQuestion(true);
                click(f, "bt_delete");
            }
        });
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.acc_cadangan_amortisasi WHERE id=%2").arg(DbName, processed)),
                  locked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Counted over both passes: the one correction logged is that of the "TIDAK" pass.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Koreksi % keterangan=sewa kantor baru'").arg(DbName)),
              QStringLiteral("1"));
    // The lock key is "CAB" followed by the item's id. No lock may still be held once the dialogs
    // have closed.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name=%2 AND status='Y'").arg(DbName, q("CAB" + processed))),
              QStringLiteral("0"));
}

TEST_F(CostReserve, AnItemAnotherUserHoldsIsNotCorrected)
{
    const QString id = item("listrik", nullptr);
    // Another user's lock, written before the browser opens: 801 is tel1, while the session
    // belongs to 821.
    exec(QStringLiteral("INSERT INTO %1.daftar_dblock (key_name, status, user_id, waktu, tgl_sistem) VALUES (%2, 'Y', '801', NOW(), %3)")
             .arg(DbName, q(QStringLiteral("CAB") + id), q(kBusinessDate.toString(Qt::ISODate))));
    browse([&](Tfr_MasterDataCadanganAmortisasiBiaya& f) {
        click(f, "bt_edit");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sedang mengakses nomor tersebut"))) << answers.messageTexts().join(u'|').toStdString();
    });
}

TEST_F(CostReserve, TheSearchWaitsForFourCharactersAndListsActiveItemsOnly)
{
    // The three texts differ only in the character between "sewa" and "mobil", so a "_" taken as a
    // LIKE wildcard would match them all.
    item("sewa_mobil", nullptr);
    item("sewaXmobil", nullptr);
    exec(QStringLiteral("UPDATE %1.acc_cadangan_amortisasi SET flg_aktif=0 WHERE keterangan_trans='sewaXmobil'").arg(DbName));
    item("sewaYmobil", nullptr);
    browse([&](Tfr_MasterDataCadanganAmortisasiBiaya& f) {
        // Three items less the deactivated one leaves two.
        EXPECT_EQ(f.MyQMasterData.rowCount(), 2);
        f.Edit1->setText(QStringLiteral("a_m"));
        EXPECT_EQ(f.MyQMasterData.rowCount(), 2);  // three characters: no search
        f.Edit1->setText(QStringLiteral("wa_m"));
        // As a wildcard, "wa_m" would also find sewaYmobil and give 2 rows. The match may start
        // inside the text.
        EXPECT_EQ(f.MyQMasterData.rowCount(), 1);  // "_" stands for itself
    });
}

}  // namespace
