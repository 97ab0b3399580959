// Goal: the fixed-asset register as accounting and its checker use it: a
// new asset numbered and labelled from the templates, stored verified or
// not by the setting, with its charges and end-of-life date; two inserts at
// once in one office both kept, a number taken meanwhile replaced by the
// next, a failed insert reported and its entry kept; a correction refused
// by transactions or depreciation, allowed with only today's migration
// pair, writing the pair and rewriting it in place, in one transaction
// that a failure or a transaction booked meanwhile leaves untouched; the
// checker who is not the maker; the change of user and location with its
// history row; Fix Label over marked rows; the reposting; a delete refused
// by any movement.
// Method: the browser opened from the menu, the entry dialog filled field by
// field, the rows read back from the database.

#include "assets/EntryMasterDataInventaris.h"
#include "assets/MasterDataInventaris.h"
#include "core/AssetBalances.h"
#include "core/Locks.h"
#include "customer/EntryWidgets.h"
#include "tests/assets/AssetFixture.h"

using namespace assettest;

namespace {

// Nests three levels of callbacks: withRegister opens the browser from the menu, onAsset or
// insertAsset opens the entry dialog from it, and the test's own steps work that dialog. Once the
// outer helper returns, both windows are closed and the save has run, so a test reads the database
// after it.
class AssetRegister : public AssetDb {
protected:
    // `item` is the menu command. The maker's register and the checker's verification are two
    // commands that open the same class, so the steps take the same type for both.
    void withRegister(const char* item, const std::function<void(Tfr_MasterDataInventaris&)>& steps)
    {
        bool opened = false;
        answers.nextModal([&](QDialog& d) {
            opened = true;
            d.show();
            steps(static_cast<Tfr_MasterDataInventaris&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item));
        // A command refused before the browser opens would skip every check in `steps`; the flag
        // turns that into a failure showing the messages given.
        EXPECT_TRUE(opened) << answers.messageTexts().join(u'|').toStdString();
    }

    // Presses `button` of the register on `id` (or the current row);
    // `steps` works the dialog that opens, if one opens.
    void onAsset(Tfr_MasterDataInventaris& f, const QString& id, const char* button,
                 const std::function<int(Tfr_EntryMasterDataInventaris&)>& steps)
    {
        select(f, id);
        // The steps run only if the button really opens a dialog. A test that expects a refusal
        // before that point has to notice it by a flag of its own or by the message.
        answers.nextModal([&](QDialog& dlg) {
            dlg.show();
            return steps(static_cast<Tfr_EntryMasterDataInventaris&>(dlg));
        });
        press(f, button);
    }

    void correct(const QString& id, const std::function<int(Tfr_EntryMasterDataInventaris&)>& steps)
    {
        // One whole correction, from opening the register to closing it, so that each call reads
        // the asset afresh.
        withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) { onAsset(f, id, "bt_edit", steps); });
    }

    void insertAsset(const std::function<int(Tfr_EntryMasterDataInventaris&)>& steps)
    {
        withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
            // No row is selected here, since an insert does not start from an asset.
            answers.nextModal([&](QDialog& dlg) {
                dlg.show();
                return steps(static_cast<Tfr_EntryMasterDataInventaris&>(dlg));
            });
            press(f, "bt_insert");
        });
    }

    static void select(Tfr_MasterDataInventaris& f, const QString& id)
    {
        auto& q = f.MyQInventaris;
        // Without an open result there are no rows to look through, so the search runs first.
        if (!q.isActive())
            f.bt_searchClick();
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, q.fieldIndex(QStringLiteral("inventaris_id"))).toString().trimmed() == id)
                f.DBGrid1->setCurrentRow(r);
        // Read from the query's current record and not from the loop, so it proves that moving the
        // grid's row moved the record the buttons act on. An ASSERT leaves only this function; the
        // caller goes on.
        ASSERT_EQ(q.text(QStringLiteral("inventaris_id")).trimmed(), id);
    }

    // What accounting types for a new laptop.
    static void fillLaptop(Tfr_EntryMasterDataInventaris& d, const char* cost = "12,000,000")
    {
        // The codes have to be among those the fixture writes. Office, dates, life and book value
        // are left as the dialog proposes them, and the book value follows the cost typed last.
        // The cost is given as a user types it, with thousands separators.
        type(d, "nama_inventaris", QStringLiteral("LAPTOP DIREKSI"));
        type(d, "jenis_inv", QStringLiteral("04"));
        type(d, "merk_inv", QStringLiteral("004"));
        type(d, "type_inv", QStringLiteral("004"));
        choose(d.cb_invgroup1, QStringLiteral("10"));
        choose(d.cb_invgroup2, QStringLiteral("20"));
        choose(d.cb_invgroup3, QStringLiteral("30"));
        choose(d.cb_sandi_bi, QStringLiteral("140"));
        type(d, "jml_nilai_perolehan", QString::fromLatin1(cost));
    }

    // The click checks the entry and closes the dialog with its result; the register writes the
    // asset after the modal callback has returned. Code placed between save() and the end of a
    // callback therefore runs before the database is changed.
    static int save(Tfr_EntryMasterDataInventaris& d)
    {
        press(d, "bt_save");
        return d.result();
    }

    static QString asset(const QString& id, const char* columns)
    {
        // The column list goes into the SQL as it stands. A NULL column would vanish together with
        // its bar, so an expected text also tells an empty value from NULL.
        return value(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM $DB.inventaris WHERE inventaris_id = %2")
                         .arg(QString::fromLatin1(columns), QuotedStr(id)));
    }

    static QStringList migrationRows(const QString& id)
    {
        // Ordered by id, which puts the cost row before the row of accumulated depreciation. Each
        // row comes back as one text with bars, and the correction test cuts the ids out of it.
        return rows(QStringLiteral("SELECT invtrans_id, tgl_trans, kode_trans, my_kode_trans, pokok, verifikasi, modul_id_source, "
                                   "trans_id_source, kode_kantor, userid, keterangan FROM $DB.invtrans WHERE inventaris_id = %1 "
                                   "ORDER BY invtrans_id")
                        .arg(QuotedStr(id)));
    }
};

// ------------------------------------------------------------ insert

struct InsertCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores
    // only.
    const char* name;
    const char* verificationSetting;
    // The verification flag expected in the dialog as well as in the stored row.
    const char* stored;
};

// Adds the parameter to the register fixture, so these tests keep all its helpers.
class AssetInsert : public AssetRegister, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(AssetInsert, ANewAssetIsNumberedLabelledAndStoredWithItsFigures)
{
    const InsertCase& c = GetParam();
    // Set before the dialog opens, because the dialog shows the resulting flag from the start.
    setParam(QStringLiteral("INV_VERIFIKASI_REKENING"), QString::fromLatin1(c.verificationSetting));
    insertAsset([&](Tfr_EntryMasterDataInventaris& d) {
        EXPECT_EQ(d.windowTitle(), "Entry Data Master Inventaris");
        // The first asset of office 01, and its label from the template.
        EXPECT_EQ(d.no_inventaris->text(), "01.000001");
        EXPECT_TRUE(d.no_inventaris->isReadOnly());
        // With SETTING_LABEL_INVENTARIS empty the label comes from its template. The fixture gives
        // label and number the same template, so the two agree.
        EXPECT_EQ(d.kode_inventaris->text(), "01.000001");
        EXPECT_EQ(entryui::KeyOf(d.cb_integrasi), "04");
        // The person entering an asset cannot choose its verification; the setting decides.
        EXPECT_FALSE(d.cb_verifikasi->isEnabled());
        EXPECT_EQ(d.cb_verifikasi->currentText(), QString::fromLatin1(c.stored));
        EXPECT_EQ(d.status->text(), "Aktif");
        // Only the codes of definition 04 whose source is known.
        QStringList codes;
        for (int i = 0; i < d.cb_sandi_bi->count(); ++i)
            codes << d.cb_sandi_bi->itemData(i).toString();
        // Of the fixture's five codes, 110 and 111 belong to land and 149 has no source, which
        // leaves two.
        EXPECT_EQ(codes, (QStringList{"140", "141"}));
        EXPECT_EQ(d.cb_sandi_bi->itemText(0), "140 - ATI - Inventaris Kantor (Pembelian)");
        fillLaptop(d);
        EXPECT_EQ(d.nm_jenis_inv->text(), "PERALATAN KANTOR");
        // Value date 15 March, before the 16th: March is the first month.
        EXPECT_EQ(d.tgl_habis_buku->date(), QDate(2025, 2, 15));
        // The cost of 12,000,000 over 12 months is 1,000,000 a month and 12,000,000 a year. Month
        // 1 is March 2024 and month 12 February 2025, as the date above shows.
        EXPECT_EQ(d.jml_penyusutan_bulan->text(), "1,000,000.00");
        EXPECT_EQ(d.jml_penyusutan_tahun->text(), "12,000,000.00");
        EXPECT_EQ(d.jml_saldo_akhir->text(), "12,000,000.00");
        return save(d);
    });
    // The book value equals the cost, so the dialog has no reason to ask about a migration
    // balance.
    EXPECT_EQ(answers.questionsAsked(), 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(asset(QStringLiteral("01.000001"),
                    "kode_inventaris, jenis_id, merk_id, type_id, kode_integrasi, deskripsi_ringkas, kode_group1, kode_group2, "
                    "kode_group3, sandi_bi, tanggal_perolehan, nilai_perolehan, usia_pemakaian, tanggal_habis_buku, "
                    "penyusutan_per_bulan, penyusutan_per_tahun, akumulasi_penyusutan, nilai_buku, verifikasi, `status`, "
                    "kode_kantor, cost_center, userid"),
              QStringLiteral("01.000001|04|004|004|04|LAPTOP DIREKSI|10|20|30|140|2024-03-15|12000000.00|12|2025-02-15|1000000.00|"
                             "12000000.00|0.00|12000000.00|%1|1|01|01|21")
                  .arg(QString::fromLatin1(c.stored)));
    // For the same reason the insert writes no movement: the figures stand in the register alone.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.invtrans")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM $DB.user_log WHERE ket LIKE 'Entry%'")),
              "Entry Master Data Inventaris ,15 Maret 2024,01.000001,LAPTOP DIREKSI");
}

// The generator lambda takes the test names from the cases, in place of the bare numbers 0 and 1.
INSTANTIATE_TEST_SUITE_P(Verification, AssetInsert,
                         ::testing::Values(InsertCase{"automatic", "OTOMATIS", "1"}, InsertCase{"by_a_checker", "", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetRegister, TheComposedLabelFollowsOfficeGroupsAndDate)
{
    setParam(QStringLiteral("SETTING_LABEL_INVENTARIS"), QStringLiteral("TRZLV"));
    // The highest number of office 01 is now 122, so the dialog offers 123.
    addAsset(Asset{QStringLiteral("01.000122")});
    insertAsset([&](Tfr_EntryMasterDataInventaris& d) {
        EXPECT_EQ(d.no_inventaris->text(), "01.000123");
        fillLaptop(d);
        d.tgl_perolehan->setDate(QDate(2019, 3, 5));
        // Composed of the office, the three groups, month and year of acquisition, and the last
        // four digits of the number: 01, 10-20-30, 5 March 2019 as 0319, and 000123 as 0123. The
        // label follows the new date at once.
        EXPECT_EQ(d.kode_inventaris->text(), "01/10-20-30/0319/0123");
        // Another office: a number and a label of its own.
        choose(d.cb_kantor, QStringLiteral("02"));
        // Numbers are counted for each office: 02 has no asset yet and begins at 1, whatever
        // office 01 has reached. The label changes in both its office and its number.
        EXPECT_EQ(d.no_inventaris->text(), "02.000001");
        EXPECT_EQ(d.kode_inventaris->text(), "02/10-20-30/0319/0001");
        return save(d);
    });
    EXPECT_EQ(asset(QStringLiteral("02.000001"), "kode_inventaris, kode_kantor"), "02/10-20-30/0319/0001|02");
}

TEST_F(AssetRegister, TwoInsertsAtOnceInOneOfficeAreBothKept)
{
    // Two workstations of office 01 open the dialog at the same time: each
    // is given its own number, and both assets are saved.
    insertAsset([&](Tfr_EntryMasterDataInventaris& first) {
        EXPECT_EQ(first.no_inventaris->text(), "01.000001");
        fillLaptop(first);
        // A second register object stands for the second workstation. It is worked inside the
        // callback of the first dialog, so both entries are open together, and the second is saved
        // before the first.
        Tfr_MasterDataInventaris other;
        answers.nextModal([&](QDialog& dlg) {
            auto& second = static_cast<Tfr_EntryMasterDataInventaris&>(dlg);
            // 01.000001 is not in the register yet, for the first dialog has not been saved. A
            // number once offered therefore has to be kept from other dialogs before its row
            // exists.
            EXPECT_EQ(second.no_inventaris->text(), "01.000002");
            fillLaptop(second, "5,000,000");
            return save(second);
        });
        // The handler is called directly, since this register is never shown.
        other.bt_insertClick();
        return save(first);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', inventaris_id, nilai_perolehan) FROM $DB.inventaris ORDER BY 1")),
              (QStringList{"01.000001|12000000.00", "01.000002|5000000.00"}));

    // A number that reaches the register meanwhile by another way (typed
    // on an older workstation): the save takes the next one by itself.
    insertAsset([&](Tfr_EntryMasterDataInventaris& d) {
        EXPECT_EQ(d.no_inventaris->text(), "01.000003");
        fillLaptop(d, "7,000,000");
        // This only finishes the entry, as Tag 2 shows. The row planted below takes the number in
        // the gap before the register writes, which is the moment under test.
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        zdb::SqlConnection& other = ztest::testDb().other();
        // Carries nothing but number and description, so its cost reads 0.00 and the two rows are
        // easy to tell apart.
        EXPECT_TRUE(other.run(QStringLiteral("INSERT INTO %1.inventaris (inventaris_id, deskripsi_ringkas) VALUES ('01.000003', 'MEJA')")
                                  .arg(DbName)));
        return d.result();
    });
    // The move from 01.000003 to 01.000004 happens without asking the user: the number was
    // proposed by the program and not typed.
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', inventaris_id, deskripsi_ringkas, nilai_perolehan) FROM $DB.inventaris "
                                  "WHERE inventaris_id > '01.000002' ORDER BY 1")),
              (QStringList{"01.000003|MEJA|0.00", "01.000004|LAPTOP DIREKSI|7000000.00"}));
}

TEST_F(AssetRegister, AFailedInsertIsReportedAndItsEntryOffered)
{
    // Opens the number field for typing, which the fixture's setting keeps read-only.
    setParam(QStringLiteral("INV_ENTRY_NO_INVENTARIS_READ_ONLY"), QStringLiteral("TIDAK"));
    // Counts the dialogs: the entry, and the same entry offered once more after the failure.
    int shown = 0;
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        answers.nextModal([&](QDialog& dlg) {
            ++shown;
            auto& d = static_cast<Tfr_EntryMasterDataInventaris&>(dlg);
            dlg.show();
            fillLaptop(d);
            type(d, "no_inventaris", QStringLiteral("01.777777"));
            // The entry is accepted here and the register writes later, so the asset added next
            // still comes in time to cause the duplicate.
            press(d, "bt_save");
            // A number the user typed is never changed by the save: taken
            // meanwhile, the save fails as a whole.
            addAsset(Asset{QStringLiteral("01.777777")});
            // Answers are taken in the order they were queued. This "no" is for the retry question
            // after the failed write; the "yes" for giving up the entry is queued only when the
            // second dialog is open.
            answers.nextQuestion(false);
            // The entry comes back as typed; the user gives up.
            answers.nextModal([&](QDialog& again) {
                // The second dialog has to hold what was typed into the first, so that a failed
                // write costs the user no work.
                ++shown;
                auto& e = static_cast<Tfr_EntryMasterDataInventaris&>(again);
                EXPECT_EQ(e.nama_inventaris->text(), "LAPTOP DIREKSI");
                answers.nextQuestion(true);  // "Batalkan Perubahan Data ?"
                press(e, "bt_cancel");
                return e.result();
            });
            return d.result();
        });
        press(f, "bt_insert");
    });
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry 0) ?")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Duplicate")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Batalkan Perubahan Data ?")));
    // The row that was there first keeps its own description: the failed insert has not written
    // over it.
    EXPECT_EQ(asset(QStringLiteral("01.777777"), "deskripsi_ringkas"), "LAPTOP KANTOR");
    // The log line belongs to the save, and none remains when the save fails.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Entry%'")), "0");
}

TEST_F(AssetRegister, ABookValueBelowCostOnInsertBecomesTheMigrationPair)
{
    insertAsset([&](Tfr_EntryMasterDataInventaris& d) {
        fillLaptop(d);
        type(d, "jml_saldo_akhir", QStringLiteral("9,000,000"));
        // Accumulated depreciation is cost less book value: 12,000,000 - 9,000,000 = 3,000,000. It
        // is worked out as soon as the book value is left.
        EXPECT_EQ(d.jml_total_penyusutan->text(), "3,000,000.00");
        // Above cost: refused.
        type(d, "jml_saldo_akhir", QStringLiteral("13,000,000"));
        press(d, "bt_save");
        // The refused save leaves the dialog open, so the same entry can be put right and saved
        // below.
        EXPECT_EQ(answers.messageTexts().last(), "Jumlah Nilai Buku > Nilai Perolehan...!");
        type(d, "jml_saldo_akhir", QStringLiteral("9,000,000"));
        // Confirms the migration question, which comes because the book value now differs from the
        // cost.
        answers.nextQuestion(true);
        return save(d);
    });
    EXPECT_EQ(answers.messages().back().text,
              "Jumlah Nilai Buku berbeda dengan Nilai Perolehan, \r\nAkan dijadikan Saldo Migrasi..., lanjutkan ?");
    EXPECT_EQ(asset(QStringLiteral("01.000001"), "nilai_perolehan, akumulasi_penyusutan, nilai_buku"),
              "12000000.00|3000000.00|9000000.00");
    // Both rows carry code 109. Family 100 brings in the full cost and family 300 the depreciation
    // already taken, so that 12,000,000 - 3,000,000 gives the book value of 9,000,000.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, my_kode_trans, pokok) FROM $DB.invtrans ORDER BY invtrans_id")),
              (QStringList{"109|100|12000000.00", "109|300|3000000.00"}));
    // The pair takes over an earlier system's balance: rows alone, its
    // ledger balance comes with the ledger's own migration.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 01 1100104 fixed assets cost: ledger 0.00 sub-ledger 12,000,000.00")},
                            QStringLiteral("the register writes no journal for a migration pair"));
    // The second row of the pair shows on the depreciation account, with a minus sign because it
    // lowers the asset's value.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 01 1110104 fixed assets depreciation: ledger 0.00 sub-ledger -3,000,000.00")},
                            QStringLiteral("the register writes no journal for a migration pair"));
}

// ------------------------------------------------------------ correction

struct RefusalCase {
    // One planted movement with the lock setting it meets, and what the dialog should do about it.
    const char* name;
    const char* kode;
    int family;
    int daysBefore;  // the row's date before the business date
    // The value for LOCK_INVENTARIS_LIVE: "Y" lets an ordinary transaction block a correction, "N"
    // does not.
    const char* lockLive;
    // The complete list of messages; an empty one means that the dialog opens without a word.
    QStringList warnings;
    bool maySave;
};

class AssetCorrectionRefusal : public AssetRegister, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AssetCorrectionRefusal, OpensViewOnlyOrForEntry)
{
    const RefusalCase& c = GetParam();
    setParam(QStringLiteral("LOCK_INVENTARIS_LIVE"), QString::fromLatin1(c.lockLive));
    addAsset(Asset{});
    addMovement(QStringLiteral("01.000101"), SystemDate.addDays(-c.daysBefore), c.kode, c.family, "12000000");
    // The planted row changes no balance, so the figures of the asset are worked out from it
    // before the dialog opens.
    exec(QStringLiteral("CALL $DB.sp_INVSetSaldoAkhir('01.000101')"));
    // Called once the planted row and its balance stand; the row has no journal of its own.
    ztest::openBooks();
    correct(QStringLiteral("01.000101"), [&](Tfr_EntryMasterDataInventaris& d) {
        EXPECT_EQ(d.bt_save->isEnabled(), c.maySave);
        // Save button and fields go together: a refused correction still opens, but for viewing.
        EXPECT_EQ(d.nama_inventaris->isReadOnly(), !c.maySave);
        // Cost and book value are typed only while nothing was booked.
        EXPECT_TRUE(d.jml_nilai_perolehan->isReadOnly());
        return int(QDialog::Rejected);
    });
    // Compares the whole list, so an extra warning fails the test just as a missing one does.
    EXPECT_EQ(answers.messageTexts(), c.warnings);
}

// The setting lifts the block for an acquisition, but not for depreciation, which refuses even
// under "N". A migration row of 14 March, one day before the business date, counts as an ordinary
// transaction; a pair of the same day does not, as the next test shows.
INSTANTIATE_TEST_SUITE_P(
    Movements, AssetCorrectionRefusal,
    ::testing::Values(
        RefusalCase{"acquisition_locked", "103", 100, 3, "Y", {"Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"}, false},
        RefusalCase{"acquisition_unlocked", "103", 100, 3, "N", {}, true},
        RefusalCase{"yesterdays_migration_pair", "109", 100, 1, "Y",
                    {"Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"}, false},
        RefusalCase{"depreciation_unlocked", "200", 200, 0, "N",
                    {"Maaf, Data sudah ada transaksi amortisasi, dan tidak dapat dikoreksi...!"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetRegister, ACorrectionWritesTheMigrationPairAndRewritesItInPlace)
{
    addAsset(Asset{});
    // One correction of the book value, used for the first writing and for the rewriting. It also
    // checks that the asset can still be corrected each time, with cost open and number locked,
    // although the second call finds the pair of the first.
    auto correctBook = [&](const char* book) {
        correct(QStringLiteral("01.000101"), [&](Tfr_EntryMasterDataInventaris& d) {
            EXPECT_TRUE(d.bt_save->isEnabled());
            EXPECT_FALSE(d.jml_nilai_perolehan->isReadOnly());
            EXPECT_FALSE(d.no_inventaris->isEnabled());
            type(d, "jml_saldo_akhir", QString::fromLatin1(book));
            // Confirms the migration question, asked because the book value lies below the cost.
            answers.nextQuestion(true);
            return save(d);
        });
    };
    correctBook("9,000,000");
    const QStringList first = migrationRows(QStringLiteral("01.000101"));
    // Fatal, because the lines below take the two rows by index.
    ASSERT_EQ(first.size(), 2) << answers.messageTexts().join(u'|').toStdString();
    // The database gives the ids, so they are read from the rows and then used to prove that the
    // second correction kept them.
    const QString id1 = first[0].section(u'|', 0, 0);
    const QString id2 = first[1].section(u'|', 0, 0);
    // The depreciation row names the cost row as its source: INV with the id of the first row. The
    // cost row has an empty source and 0. This link is what makes the two rows a pair.
    EXPECT_EQ(first, (QStringList{id1 + "|2024-03-15|109|100|12000000.00|1||0|01|21|Migrasi Inventaris 01.000101 Per 15 Maret 2024",
                                  id2 + "|2024-03-15|109|300|3000000.00|1|INV|" + id1
                                      + "|01|21|Migrasi Akumulasi Penyusutan Inventaris 01.000101 Per 15 Maret 2024"}));
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "nilai_perolehan, akumulasi_penyusutan, nilai_buku"),
              "12000000.00|3000000.00|9000000.00");

    // The same day, another book value: the same two rows, rewritten.
    correctBook("8,000,000");
    const QStringList second = migrationRows(QStringLiteral("01.000101"));
    ASSERT_EQ(second.size(), 2);
    // The first five columns are enough here: same id, date, code and family, with the new amount.
    // The depreciation is now 12,000,000 - 8,000,000 = 4,000,000.
    EXPECT_EQ(second[0].section(u'|', 0, 4), id1 + "|2024-03-15|109|100|12000000.00");
    EXPECT_EQ(second[1].section(u'|', 0, 4), id2 + "|2024-03-15|109|300|4000000.00");
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "akumulasi_penyusutan, nilai_buku"), "4000000.00|8000000.00");

    // Back to the cost: the pair stays, taking over no depreciation.
    correct(QStringLiteral("01.000101"), [&](Tfr_EntryMasterDataInventaris& d) {
        // With book value and cost equal again no migration question is expected, so no answer is
        // queued.
        type(d, "jml_saldo_akhir", QStringLiteral("12,000,000"));
        return save(d);
    });
    // The pair is not deleted: its second row remains with 0.00.
    EXPECT_EQ(rows(QStringLiteral("SELECT pokok FROM $DB.invtrans ORDER BY invtrans_id")), (QStringList{"12000000.00", "0.00"}));
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "akumulasi_penyusutan, nilai_buku"), "0.00|12000000.00");

    // The next business day the pair is a transaction like any other.
    answers.clear();
    // Moves the global business date while the rows keep 15 March; TearDown puts the date back.
    SystemDate = SystemDate.addDays(1);
    correct(QStringLiteral("01.000101"), [&](Tfr_EntryMasterDataInventaris& d) {
        EXPECT_FALSE(d.bt_save->isEnabled());
        return int(QDialog::Rejected);
    });
    // Compares the whole list, which works because the messages of the earlier corrections were
    // cleared above.
    EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"});
    // Only the cost is left to differ, since the depreciation row ended at 0.00.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 01 1100104 fixed assets cost: ledger 0.00 sub-ledger 12,000,000.00")},
                            QStringLiteral("the register writes no journal for a migration pair"));
}

TEST_F(AssetRegister, AFailingCorrectionLeavesNothing)
{
    addAsset(Asset{});
    // Makes every insert into invtrans fail with this text. The register row is updated before the
    // movement is inserted, so the failure falls in the middle of the save and shows whether the
    // first part is taken back.
    exec(QStringLiteral("CREATE TRIGGER $DB.zt_tolak_migrasi BEFORE INSERT ON $DB.invtrans FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'migrasi ditolak'"));
    correct(QStringLiteral("01.000101"), [&](Tfr_EntryMasterDataInventaris& d) {
        type(d, "nama_inventaris", QStringLiteral("LAPTOP BARU"));
        type(d, "jml_saldo_akhir", QStringLiteral("9,000,000"));
        answers.nextQuestion(true);   // the migration question
        // Second in the queue, after the answer to the migration question, because the retry
        // question comes only when the write has failed.
        answers.nextQuestion(false);  // no retry
        // The entry is offered again after the failure; the user cancels it and confirms the
        // cancelling.
        answers.nextModal([&](QDialog& again) {
            answers.nextQuestion(true);
            static_cast<Tfr_EntryMasterDataInventaris&>(again).bt_cancelClick();
            return again.result();
        });
        return save(d);
    });
    // A trigger belongs to the schema and SetUp does not remove it. Left in place, it would make
    // the movements of later tests fail.
    exec(QStringLiteral("DROP TRIGGER $DB.zt_tolak_migrasi"));
    // The server's own text reaches the user, so the failure can be traced to its cause.
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("migrasi ditolak")));
    // The update that came before the failing migration row is gone too.
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "deskripsi_ringkas, nilai_buku"), "LAPTOP KANTOR|12000000.00");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.invtrans")), "0");
    // The record lock is given back.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE key_name = 'INV01.000101' AND status = 'Y'")), "0");
}

TEST_F(AssetRegister, ATransactionBookedWhileTheDialogIsOpenRefusesTheCorrection)
{
    addAsset(Asset{});
    correct(QStringLiteral("01.000101"), [&](Tfr_EntryMasterDataInventaris& d) {
        type(d, "nama_inventaris", QStringLiteral("LAPTOP BARU"));
        // Booked after the dialog has opened, so the check made on opening found no transaction.
        // Only a second check at the time of saving can refuse this correction.
        acquireElsewhere(QStringLiteral("01.000101"), "12000000");
        answers.nextQuestion(false);
        // The dialog offered again after the refusal is closed at once.
        answers.nextModal([&](QDialog& again) { return int(QDialog::Rejected); });
        return save(d);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!")));
    // The new name was typed and accepted by the dialog, yet the register row has not changed.
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "deskripsi_ringkas"), "LAPTOP KANTOR");
}

TEST_F(AssetRegister, AnAssetHeldByAnotherUserIsNotOpened)
{
    addAsset(Asset{});
    // The lock is taken in the name of user 22 on the second connection, as another workstation
    // would hold it.
    LockSession other{&ztest::testDb().other(), DbAcc, QStringLiteral("22"), SystemDate};
    // The key is INV followed by the asset's number and has to be the one the register uses;
    // otherwise the two would not meet. Fatal, since without the lock the test proves nothing.
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("INV01.000101"), QDateTime::currentDateTime()), LockTake::Taken);
    bool opened = false;
    correct(QStringLiteral("01.000101"), [&](Tfr_EntryMasterDataInventaris& d) {
        opened = true;
        return int(QDialog::Rejected);
    });
    // A refused lock stops the correction before the dialog, not merely its save.
    EXPECT_FALSE(opened);
    // The message gives the name stored for user 22, so the reader knows whom to ask.
    EXPECT_EQ(answers.messageTexts().last(),
              "User BUDI PEMERIKSA sedang mengakses nomor tersebut, harap menunggu sampai terminal lain selesai...");
}

// ------------------------------------------------------------ verification

TEST_F(AssetRegister, TheCheckerVerifiesWhatTheMakerEntered)
{
    // With a value other than OTOMATIS, verification is left to a second person.
    setParam(QStringLiteral("INV_VERIFIKASI_REKENING"), QStringLiteral("MANUAL"));
    // Taken over with a book value below its cost.
    addAsset(Asset{QStringLiteral("01.000101"), QStringLiteral("LAPTOP"), QStringLiteral("01"), QStringLiteral("01"),
                   QStringLiteral("12000000"), QStringLiteral("9000000"), QStringLiteral("0")});
    // Writes the migration pair on the server, cost 12,000,000 and depreciation 3,000,000, to
    // match the planted book value of 9,000,000. The checker then meets an asset whose cost and
    // book value differ.
    exec(QStringLiteral("CALL $DB.sp_inv_migrasi_saldo('01.000101', %1, 21, '1', 12000000, 3000000, 'Migrasi', 'Migrasi Akumulasi', "
                        "'01', '')")
             .arg(SqlDate(SystemDate)));
    exec(QStringLiteral("CALL $DB.sp_INVSetSaldoAkhir('01.000101')"));
    // Already verified by the struct's default, so the list starts with one of the two assets.
    addAsset(Asset{QStringLiteral("01.000102"), QStringLiteral("MEJA")});
    ztest::openBooks();
    // One visit to the verification screen: `choice` is the flag to set, `unverified` the number
    // of rows expected before Refresh, and `check` looks at the dialog. The choice is used only if
    // the dialog lets the user save.
    auto verify = [&](const char* choice, int unverified, const std::function<void(Tfr_EntryMasterDataInventaris&)>& check) {
        withRegister("Mfr_VerifikasiMasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
            EXPECT_EQ(f.windowTitle(), "Verifikasi Data Master Inventaris");
            EXPECT_FALSE(f.bt_insert->isVisible());
            EXPECT_TRUE(f.bt_verifikasi->isVisible());
            // Unverified assets only, until Refresh.
            EXPECT_EQ(f.MyQInventaris.rowCount(), unverified);
            f.bt_refreshClick();
            // Refresh drops the filter on unverified assets and lists both.
            EXPECT_EQ(f.MyQInventaris.rowCount(), 2);
            onAsset(f, QStringLiteral("01.000101"), "bt_verifikasi", [&](Tfr_EntryMasterDataInventaris& d) {
                check(d);
                // A dialog that holds the user back is closed without touching the flag, so a
                // refused case ends here.
                if (!d.bt_save->isEnabled())
                    return int(QDialog::Rejected);
                // The checker confirms and does not correct: the asset's data are locked, and the
                // verification flag is what remains to set.
                EXPECT_FALSE(d.panel_data->isEnabled());
                d.cb_verifikasi->setCurrentText(QString::fromLatin1(choice));
                return save(d);
            });
        });
    };
    // The maker himself: held back.
    verify("1", 1, [](Tfr_EntryMasterDataInventaris& d) { EXPECT_FALSE(d.bt_save->isEnabled()); });
    // The asset was written with user id 21, which is the login acc1 that SetUp leaves in force.
    EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Data Inventaris yang anda input sendiri tidak dapat anda verifikasi...!"});
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "verifikasi"), "0");

    // The checker.
    answers.clear();
    // Another user id than the maker's is all that changes between the refused visit and this one.
    loginAs("chk1", "22");
    verify("1", 1, [](Tfr_EntryMasterDataInventaris& d) { EXPECT_TRUE(d.cb_verifikasi->isEnabled()); });
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "verifikasi"), "1");
    // No question about the migration: the checker changes no figure.
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();

    // Verified under manual verification: both warnings, nothing to save;
    // a correction is refused as well.
    answers.clear();
    verify("0", 0, [](Tfr_EntryMasterDataInventaris& d) { EXPECT_FALSE(d.bt_save->isEnabled()); });
    // Two messages: the first belongs to the verification, the second to the rule that also
    // refuses a correction. The plain correction below gives the second alone.
    EXPECT_EQ(answers.messageTexts(),
              (QStringList{"Data sudah di Verifikasi, tidak dapat di Koreksi !", "Data sudah di Verifikasi, tidak dapat dikoreksi...!"}));
    answers.clear();
    correct(QStringLiteral("01.000101"), [](Tfr_EntryMasterDataInventaris& d) {
        EXPECT_FALSE(d.bt_save->isEnabled());
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(answers.messageTexts(), QStringList{"Data sudah di Verifikasi, tidak dapat dikoreksi...!"});
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "verifikasi"), "1");
}

// ------------------------------------------------------------ user and location

TEST_F(AssetRegister, EditUserMovesTheAssetAndKeepsAHistoryRow)
{
    // The list of user ids that may change user and location; it now names the current login.
    setParam(QStringLiteral("EDIT_USER_INVENTARIS"), QStringLiteral("21"));
    addAsset(Asset{});
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        ASSERT_TRUE(f.bt_edit_user->isVisible());
        onAsset(f, QStringLiteral("01.000101"), "bt_edit_user", [&](Tfr_EntryMasterDataInventaris& d) {
            // The picker opens from the click further down, so its callback is queued first.
            answers.nextModal([](QDialog& picker) {
                picker.show();
                // Finds the grid by type alone, which lets the same steps serve a picker whose
                // class this test does not include. Column 0 holds the key of the row.
                auto* grid = picker.findChild<zgrid::DataGrid*>();
                auto* q = grid->query();
                for (int r = 0; r < q->rowCount(); ++r)
                    if (q->value(r, 0).toString() == u"02")
                        grid->setCurrentRow(r);
                press(picker, "bt_pilih");
                return picker.result();
            });
            press(d, "bt_kode_kantor");
            EXPECT_EQ(d.kode_kantor->text(), "02");
            EXPECT_EQ(d.nm_kantor->text(), "KAS PASAR");
            answers.nextModal([](QDialog& picker) {
                picker.show();
                auto* grid = picker.findChild<zgrid::DataGrid*>();
                auto* q = grid->query();
                for (int r = 0; r < q->rowCount(); ++r)
                    if (q->value(r, 0).toString() == u"K031")
                        grid->setCurrentRow(r);
                press(picker, "bt_pilih");
                return picker.result();
            });
            press(d, "bt_kode_Pengguna");
            EXPECT_EQ(d.nm_Pengguna->text(), "CICI GARUT");
            d.tanggal_serah_terima->setDate(QDate(2024, 3, 14));
            type(d, "keterangan", QStringLiteral("DIPINJAM CABANG"));
            return save(d);
        });
    });
    // The text ends with a bar: the remark typed is not stored on the asset, whose own keterangan
    // stays empty. It goes to the history row below.
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "lokasi, user_pengguna, tanggal_serah_terima, keterangan"),
              "02|K031|2024-03-14|");
    // The history row keeps a picture of the asset at the move, with its figures and status beside
    // the new location and user.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', inventaris_id, deskripsi_ringkas, nilai_perolehan, nilai_buku, "
                                  "migrasi_akumulasi_penyusutan, penyusutan_bulan_ini, `status`, lokasi, user_pengguna, "
                                  "tanggal_serah_terima, keterangan) FROM $DB.inventaris_history")),
              QStringList{"01.000101|LAPTOP KANTOR|12000000.00|12000000.00|0.00|0.00|1|02|K031|2024-03-14|DIPINJAM CABANG"});

    // The right is the one of the moment of saving: taken away while the
    // dialog is open, the change is refused.
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        onAsset(f, QStringLiteral("01.000101"), "bt_edit_user", [&](Tfr_EntryMasterDataInventaris& d) {
            // Changed after the dialog opened, when the button had already been allowed. The save
            // therefore has to read the setting again.
            setParam(QStringLiteral("EDIT_USER_INVENTARIS"), QStringLiteral("12"));
            d.tanggal_serah_terima->setDate(QDate(2024, 3, 15));
            // Closes the dialog that comes back after the refusal.
            answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
            return save(d);
        });
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, anda tidak berhak mengubah User Pengguna dan Lokasi Inventaris...!")));
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "tanggal_serah_terima"), "2024-03-14");
    // Still the one row of the first move: the refused change leaves no history either.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.inventaris_history")), "1");

    // A written-off asset keeps its user.
    setParam(QStringLiteral("EDIT_USER_INVENTARIS"), QStringLiteral("21"));
    exec(QStringLiteral("UPDATE $DB.inventaris SET `status` = '2'"));
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        select(f, QStringLiteral("01.000101"));
        // Refused at the button itself, so no steps for a dialog are queued.
        press(f, "bt_edit_user");
    });
    EXPECT_EQ(answers.messageTexts().last(), "Maaf, Status Inventaris tidak Aktif...!");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.inventaris_history")), "1");
}

// A login and the content of EDIT_USER_INVENTARIS, with whether the button should show.
struct EditUserButtonCase {
    const char* name;
    const char* user;
    const char* id;
    // User ids separated by semicolons; empty names nobody.
    const char* setting;
    bool shown;
};

class AssetEditUserButton : public AssetRegister, public ::testing::WithParamInterface<EditUserButtonCase> {};

TEST_P(AssetEditUserButton, ShownToAdministratorsAndListedUsers)
{
    const EditUserButtonCase& c = GetParam();
    setParam(QStringLiteral("EDIT_USER_INVENTARIS"), QString::fromLatin1(c.setting));
    // Login and list are both set before the register opens, as the button's visibility is checked
    // right after that.
    loginAs(c.user, c.id);
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) { EXPECT_EQ(f.bt_edit_user->isVisible(), c.shown); });
}

// The administrator sees the button with an empty list. Id 1 against a list holding 12 shows that
// ids are compared whole: a search for the text "1" inside "12" would wrongly show the button.
// That case uses the login acc1, so the id alone does not make an administrator.
INSTANTIATE_TEST_SUITE_P(Rights, AssetEditUserButton,
                         ::testing::Values(EditUserButtonCase{"administrator", "adm1", "1", "", true},
                                           EditUserButtonCase{"listed_id", "usr12", "12", "7;12", true},
                                           EditUserButtonCase{"id_1_against_a_list_holding_12", "acc1", "1", "12", false},
                                           EditUserButtonCase{"not_listed", "acc1", "21", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ label, reposting

TEST_F(AssetRegister, FixLabelNumbersTheMarkedRowsOneAfterAnother)
{
    // The positional values run on to the ninth field, the label, which is the highest number the
    // others have to follow.
    addAsset(Asset{QStringLiteral("01.000101"), QStringLiteral("A"), QStringLiteral("01"), QStringLiteral("01"),
                   QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("01.000005")});
    for (const char* id : {"01.000102", "01.000103", "01.000104"}) {
        Asset a{QString::fromLatin1(id)};
        // An empty label replaces the struct's default, which would otherwise be the same on all
        // three rows.
        a.label.clear();
        addAsset(a);
    }
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        select(f, QStringLiteral("01.000101"));
        // Marks all four rows, the labelled one included, and the closing message counts all four.
        f.DBGrid1->selectAll();
        answers.nextQuestion(true);
        press(f, "bt_fix_label");
    });
    // The first row ends with the label it had, and the empty ones go on from it: 5, then 6, 7 and
    // 8. Each number has to take account of the one given just before, or the three would share
    // 01.000006.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', inventaris_id, kode_inventaris) FROM $DB.inventaris ORDER BY 1")),
              (QStringList{"01.000101|01.000005", "01.000102|01.000006", "01.000103|01.000007", "01.000104|01.000008"}));
    EXPECT_EQ(answers.messageTexts().last(), "Proses Fix Label 4 data, telah selesai...");
}

TEST_F(AssetRegister, RepostingBringsTheBalancesInLineWithTheRows)
{
    // Registered without a cost, then bought through an acquisition row and
    // depreciated twice.
    addAsset(Asset{QStringLiteral("01.000101"), QStringLiteral("MOBIL"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("0"),
                   QStringLiteral("0")});
    // The amounts are chosen for their halves: cost 30,000,030 less twice 2,500,002.50, which is
    // 5,000,005, leaves a book value of 25,000,025. None of it is in the register yet, as planted
    // rows change no balance.
    addMovement(QStringLiteral("01.000101"), QDate(2024, 1, 2), "103", 100, "30000030");
    addMovement(QStringLiteral("01.000101"), QDate(2024, 1, 31), "200", 200, "2500002.50");
    addMovement(QStringLiteral("01.000101"), QDate(2024, 2, 29), "200", 200, "2500002.50");
    ztest::openBooks();
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        select(f, QStringLiteral("01.000101"));
        answers.nextQuestion(true);
        press(f, "bt_reposting");
    });
    // 30,000,030 / 12 = 2,500,002.5: halves to the even rupiah.
    EXPECT_EQ(asset(QStringLiteral("01.000101"),
                    "nilai_perolehan, akumulasi_penyusutan, nilai_buku, penyusutan_per_bulan, penyusutan_per_tahun"),
              "30000030.00|5000005.00|25000025.00|2500002.00|30000024.00");
    // The count covers the one selected asset.
    EXPECT_EQ(answers.messageTexts().last(), "Proses Reposting Saldo Nilai Buku 1 rekening, telah selesai...");
    // The value at a date counts the rows up to and including that day: 30,000,030 - 2,500,002.50
    // = 27,500,027.50. The depreciation of February does not enter.
    EXPECT_EQ(AssetBookValueAt(QStringLiteral("01.000101"), QDate(2024, 1, 31)).toSql(2), "27500027.50");
    // A move to another office and back changes no value.
    addMovement(QStringLiteral("01.000101"), QDate(2024, 3, 1), "305", 300, "25000025");
    // Brings back what the row before it took out, on the same day and for the same amount, so the
    // sum for 1 March is unchanged.
    addMovement(QStringLiteral("01.000101"), QDate(2024, 3, 1), "105", 100, "25000025");
    EXPECT_EQ(AssetBookValueAt(QStringLiteral("01.000101"), QDate(2024, 3, 1)).toSql(2), "25000025.00");
    // The recalculation must not take the returning row for a new purchase: the cost stays at
    // 30,000,030 although the row belongs to family 100, like the acquisition.
    EXPECT_TRUE(RecalcAssetBalance(QStringLiteral("01.000101")));
    EXPECT_EQ(asset(QStringLiteral("01.000101"), "nilai_perolehan, nilai_buku"), "30000030.00|25000025.00");
    // The planted move had no journal: take it away again.
    exec(QStringLiteral("DELETE FROM $DB.invtrans WHERE kode_trans IN ('305', '105')"));
}

TEST_F(AssetRegister, TheSearchKeepsToTheOfficesAndTakesItsTextAsTyped)
{
    addAsset(Asset{QStringLiteral("01.000101"), QStringLiteral("RAK 100% JATI")});
    // Would be found by "100%" if the % worked as a wildcard, since 1000 also begins with 100.
    addAsset(Asset{QStringLiteral("01.000102"), QStringLiteral("RAK 1000 BESI")});
    addAsset(Asset{QStringLiteral("05.000101"), QStringLiteral("RAK 100% GARUT"), QStringLiteral("05"), QStringLiteral("05")});
    // Owned by branch 05, its cost centre the head office: listed under HO.
    addAsset(Asset{QStringLiteral("05.000102"), QStringLiteral("RAK 100% PUSAT"), QStringLiteral("05"), QStringLiteral("HO")});
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        // Reads the rows at the time of the call, so it is used again after each search.
        auto listed = [&] {
            QStringList out;
            for (int r = 0; r < f.MyQInventaris.rowCount(); ++r)
                out << f.MyQInventaris.value(r, 0).toString().trimmed();
            return out;
        };
        EXPECT_EQ(listed(), (QStringList{"01.000101", "01.000102"}));
        f.Edit1->setText(QStringLiteral("100%"));
        f.bt_searchClick();
        EXPECT_EQ(listed(), QStringList{"01.000101"});
        choose(f.cb_cost_center, QStringLiteral("HO"));
        // Choosing the cost centre runs the search again with "100%" still in the field. The asset
        // of branch 05 under HO joins the list; 05.000101 stays out by its office and 01.000102 by
        // its text.
        EXPECT_EQ(listed(), (QStringList{"01.000101", "05.000102"}));
        // A quote inside the text has to stay part of the text. If it ended the SQL string, the
        // condition would hold for every row and the list would not be empty.
        f.Edit1->setText(QStringLiteral("' OR ''='"));
        f.bt_searchClick();
        EXPECT_TRUE(listed().isEmpty());
    });
}

// ------------------------------------------------------------ delete

TEST_F(AssetRegister, ADeleteIsRefusedByAnyMovement)
{
    addAsset(Asset{});
    addAsset(Asset{QStringLiteral("01.000102"), QStringLiteral("MEJA")});
    // A migration row of today, which would still allow a correction, is enough to refuse a
    // delete.
    addMovement(QStringLiteral("01.000101"), SystemDate, "109", 100, "12000000");
    ztest::openBooks();
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        select(f, QStringLiteral("01.000101"));
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Data sudah dipakai oleh system (%1.`invtrans`), tidak dapat dihapus...!").arg(DbName));
        // The asset without movements goes after one confirmation, so the refusal above came from
        // the movement.
        select(f, QStringLiteral("01.000102"));
        answers.nextQuestion(true);
        press(f, "bt_delete");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT inventaris_id FROM $DB.inventaris")), QStringList{"01.000101"});
    // One line in the log, for the asset that was deleted; the refused attempt leaves none.
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM $DB.user_log WHERE ket LIKE 'Hapus%'")), "Hapus Inventaris ID=01.000102 nama=MEJA");
    // Both the refused and the completed delete have given their record lock back.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE status = 'Y'")), "0");
}

TEST_F(AssetRegister, AMovementBookedBeforeTheDeleteIsConfirmedRefusesIt)
{
    addAsset(Asset{});
    // Another workstation books on the asset while the question is open.
    auto& hooks = messageHooks();
    // Has to be a copy: the hook is replaced on the next line, and the replacement calls this one.
    const auto scripted = hooks.showMsg;
    // Books the acquisition at the moment the question is shown, after the register's first check
    // and before the delete. The message then goes on to the scripted handler, so the queued
    // answers still work.
    hooks.showMsg = [&](int kind, const QString& text) {
        // The booking hangs on the exact wording; if the question changes, this text has to change
        // with it.
        if (text == u"Anda sudah yakin menghapus data ini ?")
            acquireElsewhere(QStringLiteral("01.000101"), "12000000");
        return scripted(kind, text);
    };
    withRegister("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& f) {
        select(f, QStringLiteral("01.000101"));
        answers.nextQuestion(true);
        // Answers the retry question that follows the failed delete; the "yes" before it goes to
        // the confirmation.
        answers.nextQuestion(false);  // no retry
        press(f, "bt_delete");
    });
    // Put back before the test ends, because the hook is global and the lambda refers to local
    // variables of this test.
    hooks.showMsg = scripted;
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak dapat dihapus...!")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses hapus Gagal...!")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.inventaris")), "1");
    // Asset and log agree: nothing was deleted and no deletion is recorded.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Hapus%'")), "0");
}

}  // namespace
