// Goal: "Transaksi Inventaris" as accounting uses it: each of the seven
// codes books its rows, moves or retires the asset and posts a journal
// that balances in every office; the checks in their order (closed teller
// cash, a second acquisition, a sale below a book value of 0, the user's
// limit); an amount of 0; a transfer out to the head office; a write-off
// booked meanwhile by another user, and a lost reply, each booking once;
// the validation print and its single print; manual verification.
// Method: the screen opened from the menu and worked field by field, the
// rows, the asset and the journals read back from the database.

#include "assets/TransaksiInventaris.h"
#include "assets/rules/AssetTransactionRules.h"
#include "core/WuxosoftVAR.h"
#include "savings/SavingsWidgets.h"
#include "tests/assets/AssetFixture.h"
#include "tests/support/ProxiedMainConnection.h"

using namespace assettest;
namespace rules = assets::rules;

namespace {

const QString kAsset = QStringLiteral("01.000101");

class AssetTransaction : public AssetDb {
protected:
    static void SetUpTestSuite()
    {
        AssetDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('00', '01', 'KANTOR UTAMA', '000')"));
        exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES "
                            "('2900101', 'RUPA-RUPA PASIVA', 'D', 'K', 'X'), ('21201', 'ANTAR KANTOR', 'D', 'K', 'X')"));
        for (const char* who : {"acc1", "chk1"})
            exec(QStringLiteral("REPLACE INTO $DB.trust VALUES (%1, 'fr_TransaksiInventaris')").arg(QuotedStr(QString::fromLatin1(who))));
    }

    void SetUp() override
    {
        AssetDb::SetUp();
        for (const char* t : {"transaksi_master", "transaksi_detail", "sys_jobtodo"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("UPDATE $DB.`user` SET kode_perk_kas = '1010101', pengeluaran = 100000000, pengeluaran_ob = 100000000, "
                            "penerimaan = 100000000, penerimaan_ob = 100000000 WHERE user_id = 21"));
        setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK"));
        setParam(QStringLiteral("AKTIF_TRANS_INV_105"), QStringLiteral("YA"));
        setParam(QStringLiteral("INV_CETAK_ULANG_VALIDASI"), QStringLiteral("YA"));
        setParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("BPR"));
        savedCash_ = KodePerkKas;
        KodePerkKas = QStringLiteral("1010101");
    }

    void TearDown() override
    {
        KodePerkKas = savedCash_;
        AssetDb::TearDown();
    }

    struct Entry {
        const char* code;
        const char* amount = nullptr;  // typed unless the code shows the book value
        const char* office = nullptr;  // the transfer's counterpart office
        const char* account = nullptr;
        const char* booking = nullptr;  // the booking office, when not the user's own
    };

    // Opens the screen, fills an entry and presses "Simpan" (confirming);
    // `after` runs on the screen afterwards.
    void book(const Entry& e, const std::function<void(Tfr_TransaksiInventaris&)>& after = {})
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_TransaksiInventaris&>(d);
            choose(f.cb_kode_transaksi, QString::fromLatin1(e.code));
            if (e.booking)
                type(f, "kode_kantor", QString::fromLatin1(e.booking));
            type(f, "no_inventaris", kAsset);
            if (e.account)
                type(f, "no_rek_coa", QString::fromLatin1(e.account));
            if (e.office)
                choose(f.cb_cost_center, QString::fromLatin1(e.office));
            if (e.amount)
                type(f, "jumlah", QString::fromLatin1(e.amount));
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            press(f, "bt_save");
            if (after)
                after(f);
            f.setTag(0);
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiInventaris"));
    }

    static QStringList movements()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_trans, my_kode_trans, pokok, kode_kantor, NULLIF(kode_kantor_tujuan, ''), "
                                   "verifikasi, IF(modul_id_source = 'INV', 'derived', NULL)) FROM $DB.invtrans "
                                   "WHERE inventaris_id = '01.000101' AND kode_trans NOT IN ('109') ORDER BY invtrans_id"));
    }
    static QString asset()
    {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, cost_center, `status`, nilai_buku) FROM $DB.inventaris "
                                    "WHERE inventaris_id = '01.000101'"));
    }
    // Every journal line of the asset's journals: office, account, D or K, amount.
    static QStringList journalLines()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', tm.kode_kantor, td.kode_perk, IF(td.debet > 0, 'D', 'K'), td.debet + td.kredit) "
                                   "FROM $DB.transaksi_master tm JOIN $DB.transaksi_detail td ON td.master_id = tm.trans_id "
                                   "WHERE tm.modul_id_source = 'INV' ORDER BY tm.kode_kantor, td.trans_id"));
    }
    static QString unbalancedJournals()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM (SELECT tm.trans_id FROM $DB.transaksi_master tm "
                                    "JOIN $DB.transaksi_detail td ON td.master_id = tm.trans_id WHERE tm.modul_id_source = 'INV' "
                                    "GROUP BY tm.trans_id HAVING SUM(td.debet) <> SUM(td.kredit)) u"));
    }

    QString savedCash_;
};

// The seven codes, each from the asset state it needs.
TEST_F(AssetTransaction, EachCodeBooksItsRowsAssetAndJournal)
{
    struct Case {
        Entry entry;
        const char* office;        // the asset's office before
        const char* acquired;      // a 103 row already booked, or nullptr
        QStringList rows;
        const char* asset;
        QStringList journal;
    };
    const Case cases[] = {
        {{"103", "12000000"}, "01", nullptr, {"103 100 12000000.00 01 1"}, "01 01 1 12000000.00",
         {"01 1100104 D 12000000.00", "01 1010101 K 12000000.00"}},
        {{"104", "12000000", nullptr, "2900101"}, "01", nullptr, {"104 100 12000000.00 01 1"}, "01 01 1 12000000.00",
         {"01 1100104 D 12000000.00", "01 2900101 K 12000000.00"}},
        {{"105", nullptr, "02"}, "02", "12000000", {"105 100 12000000.00 01 02 1"}, "01 02 1 12000000.00",
         {"01 1100104 D 12000000.00", "01 1100104 K 12000000.00"}},
        {{"303", "12000000"}, "01", "12000000", {"303 300 12000000.00 01 1"}, "01 01 1 0.00",
         {"01 1010101 D 12000000.00", "01 1100104 K 12000000.00"}},
        {{"304", "7000000", nullptr, "2900101"}, "01", "12000000", {"304 300 7000000.00 01 1"}, "01 01 2 5000000.00",
         {"01 2900101 D 7000000.00", "01 1100104 K 7000000.00"}},
        // Across branches: each branch's journal balances on its inter-office account.
        {{"305", nullptr, "05"}, "01", "12000000", {"305 300 12000000.00 01 05 1", "105 100 12000000.00 05 01 1 derived"},
         "05 05 1 12000000.00",
         {"01 1100104 K 12000000.00", "01 21201 D 12000000.00", "05 1100104 D 12000000.00", "05 21201 K 12000000.00"}},
        {{"309"}, "01", "12000000", {"309 300 12000000.00 01 1"}, "01 01 2 0.00",
         {"01 5050102 D 12000000.00", "01 1100104 K 12000000.00"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Asset a;
        a.kode_kantor = QString::fromLatin1(c.office);
        a.cost_center = QString::fromLatin1(c.office);
        addAsset(a);
        if (c.acquired) {
            exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                                "VALUES (100, '2024-03-01', '01.000101', '109', 100, %1, %2)")
                     .arg(QString::fromLatin1(c.acquired), QuotedStr(a.kode_kantor)));
            RecalcAssetBalance(kAsset);
            ztest::openBooks();
        }
        answers.clear();
        book(c.entry, [&](Tfr_TransaksiInventaris& f) { EXPECT_NE(f.LastInvtransId(), 0) << c.entry.code; });
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")}) << c.entry.code;
        EXPECT_EQ(movements(), c.rows) << c.entry.code;
        EXPECT_EQ(asset(), QString::fromLatin1(c.asset)) << c.entry.code;
        EXPECT_EQ(journalLines(), c.journal) << c.entry.code;
        EXPECT_EQ(unbalancedJournals(), QStringLiteral("0")) << c.entry.code;
        // The job stays queued beside the journal it made: running it again
        // rewrites that journal in place.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo WHERE modul = 'INV' AND job_todo LIKE '%sp_posting_jurnal_inv%'")),
                  QStringLiteral("1"))
            << c.entry.code;
        exec(QStringLiteral("CALL $DB.sp_posting_jurnal_inv('INV', (SELECT MIN(invtrans_id) FROM $DB.invtrans WHERE kode_trans = %1))")
                 .arg(QuotedStr(QString::fromLatin1(c.entry.code))));
        EXPECT_EQ(journalLines(), c.journal) << c.entry.code << " posted again";
        // Each code's posting is checked before the next case plants its
        // bank afresh (the end-of-test check sees the last one only).
        ztest::expectBooksAgree(QStringLiteral("after %1").arg(QString::fromLatin1(c.entry.code)));
    }
    // 100 / 12 months, the acquisition's percentage, on a bank afresh (the
    // journals go with the rows).
    for (const char* t : {"inventaris", "invtrans", "transaksi_detail", "transaksi_master"})
        exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
    addAsset(Asset{});
    book({"103", "12000000"});
    EXPECT_EQ(value(QStringLiteral("SELECT persen_penyusutan FROM $DB.inventaris")), QStringLiteral("8.3333"));
}

TEST_F(AssetTransaction, ChecksRefuseBeforeAnythingIsWritten)
{
    struct Case {
        const char* name;
        Entry entry;
        const char* acquired;
        std::function<void()> arrange;
        QString message;
    };
    const Case cases[] = {
        {"second acquisition after a migration", {"103", "1000"}, "12000000", {}, rules::kAlreadyAcquired},
        {"a sale a cent below 0", {"303", "12000000.01"}, "12000000", {}, rules::kBelowZero},
        {"105 switched off", {"105", nullptr, "02"}, "12000000",
         [] { setParam(QStringLiteral("AKTIF_TRANS_INV_105"), QStringLiteral("TIDAK")); }, rules::k105Off},
        {"104 without an account", {"104", "1000"}, nullptr, [] { setParam(QStringLiteral("INV_TRANSAKSI_OB_LEWAT_COA"), QString()); },
         rules::kNoAccount},
        {"304 on a general account", {"304", "1000", nullptr, "110"}, "12000000", {}, rules::kAccountGeneral},
        {"309 without a loss account", {"309"}, "12000000",
         [] { exec(QStringLiteral("UPDATE $DB.inv_kode_integrasi SET kode_perk_kerugian_inv = ''")); }, rules::kNoLossAccount},
        {"closed teller cash", {"103", "1000"}, nullptr,
         [] {
             setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
             setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS01"), QStringLiteral("15/03/2024"));
         },
         QString()},
    };
    for (const Case& c : cases) {
        SetUp();
        addAsset(Asset{});
        if (c.acquired) {
            exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                                "VALUES (100, '2024-03-01', '01.000101', '109', 100, %1, '01')")
                     .arg(QString::fromLatin1(c.acquired)));
            RecalcAssetBalance(kAsset);
            ztest::openBooks();
        }
        if (c.arrange)
            c.arrange();
        answers.clear();
        answers.nextQuestion(true);  // a question the refusal never asks stays unused
        book(c.entry);
        ASSERT_FALSE(answers.messageTexts().isEmpty()) << c.name;
        if (!c.message.isEmpty())
            EXPECT_EQ(answers.messageTexts().first(), c.message) << c.name;
        else
            EXPECT_TRUE(answers.messageTexts().first().contains(QStringLiteral("sudah"))) << c.name;
        EXPECT_EQ(movements(), QStringList()) << c.name;
        EXPECT_EQ(journalLines(), QStringList()) << c.name;
    }
}

// An amount at the user's limit needs nobody; above it the authorisation is
// asked, and refusing it writes nothing.
TEST_F(AssetTransaction, TheLimitAsksAboveItOnly)
{
    addAsset(Asset{});
    exec(QStringLiteral("UPDATE $DB.`user` SET pengeluaran = 5000000 WHERE user_id = 21"));
    int asked = 0;
    auto refuse = [&](QDialog&) {
        ++asked;
        return int(QDialog::Rejected);
    };
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_TransaksiInventaris&>(d);
        choose(f.cb_kode_transaksi, QStringLiteral("103"));
        type(f, "no_inventaris", kAsset);
        type(f, "jumlah", QStringLiteral("5000000.01"));
        answers.nextQuestion(true);
        answers.nextModal(refuse);
        press(f, "bt_save");
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(movements(), QStringList());
        f.setTag(0);
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiInventaris"));
    book({"103", "5000000"});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(movements(), QStringList{QStringLiteral("103 100 5000000.00 01 1")});
}

// 0 on a typed amount books nothing; 0 on a write-off of an asset already
// written down still retires it, without a journal.
TEST_F(AssetTransaction, AmountZero)
{
    addAsset(Asset{});
    book({"103", "0"});
    EXPECT_EQ(movements(), QStringList());
    exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (100, '2024-03-01', '01.000101', '109', 100, 1000, '01'), "
                        "(101, '2024-03-01', '01.000101', '109', 300, 1000, '01')"));
    RecalcAssetBalance(kAsset);
    ztest::openBooks();
    book({"309"});
    EXPECT_EQ(movements(), QStringList{QStringLiteral("309 300 0.00 01 1")});
    EXPECT_EQ(asset(), QStringLiteral("01 01 2 0.00"));
    EXPECT_EQ(journalLines(), QStringList());
}

// "HO" is the bank's head office (01 here, whose sandi_cabang is "001"),
// not an office "00" of its own, even where a code "00" exists: the asset
// and its cost reach the head office's ledger, across branches.
TEST_F(AssetTransaction, ATransferOutToTheHeadOfficeGoesToTheHeadOffice)
{
    Asset a;
    a.kode_kantor = QStringLiteral("05");
    a.cost_center = QStringLiteral("05");
    addAsset(a);
    exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (100, '2024-03-01', '01.000101', '103', 100, 12000000, '05')"));
    RecalcAssetBalance(kAsset);
    ztest::openBooks();
    book({"305", nullptr, "HO", nullptr, "05"});
    EXPECT_EQ(asset(), QStringLiteral("01 HO 1 12000000.00"));
    EXPECT_EQ(movements(), (QStringList{QStringLiteral("103 100 12000000.00 05 1"), QStringLiteral("305 300 12000000.00 05 HO 1"),
                                        QStringLiteral("105 100 12000000.00 HO 05 1 derived")}));
    // Each branch's journal balances on its inter-office account.
    EXPECT_EQ(journalLines(), (QStringList{QStringLiteral("01 1100104 D 12000000.00"), QStringLiteral("01 21201 K 12000000.00"),
                                           QStringLiteral("05 1100104 K 12000000.00"), QStringLiteral("05 21201 D 12000000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.parameter WHERE id = 'KODE_PERK_AKA_00'")), QStringLiteral("0"));
}

// An asset held by branch 05, booked by the head office (01): selling,
// writing off or sending it on would take its cost out of an office that
// never had it, so the save refuses and names the office that holds it; a
// transfer in is refused unless it comes from that office. Brought in from
// 05, the head office holds it and may then sell it.
TEST_F(AssetTransaction, AnAssetOfAnotherOfficeIsBookedOnlyWhereItIsHeld)
{
    Asset a;
    a.kode_kantor = QStringLiteral("05");
    a.cost_center = QStringLiteral("05");
    addAsset(a);
    exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (100, '2024-03-01', '01.000101', '103', 100, 12000000, '05')"));
    RecalcAssetBalance(kAsset);
    ztest::openBooks();
    struct Case {
        Entry entry;
        QString refusal;
    };
    for (const Case& c : {Case{{"309"}, rules::NotHeldText(QStringLiteral("05"))},
                          Case{{"303", "6000000"}, rules::NotHeldText(QStringLiteral("05"))},
                          Case{{"304", "6000000", nullptr, "2900101"}, rules::NotHeldText(QStringLiteral("05"))},
                          Case{{"305", nullptr, "02"}, rules::NotHeldText(QStringLiteral("05"))},
                          Case{{"105", nullptr, "02"}, rules::NotHeldAtOriginText(QStringLiteral("05"))}}) {
        answers.clear();
        book(c.entry);
        EXPECT_TRUE(answers.messageTexts().contains(c.refusal)) << c.entry.code << ": " << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(movements(), QStringList{QStringLiteral("103 100 12000000.00 05 1")}) << c.entry.code;
        EXPECT_EQ(asset(), QStringLiteral("05 05 1 12000000.00")) << c.entry.code;
    }
    // The server refuses it too, whoever calls it.
    EXPECT_FALSE(ztest::testDb().other().run(
        QStringLiteral("CALL %1.sp_inv_transaksi_simpan('01.000101', '309', '2024-03-15', '', 21, '1', 12000000, 'hilang', 0, '', "
                       "'01', '', '', '10:00:00', '', NULL)")
            .arg(DbName)));
    EXPECT_EQ(journalLines(), QStringList());

    answers.clear();
    book({"105", nullptr, "05"});
    EXPECT_EQ(asset(), QStringLiteral("01 05 1 12000000.00"));
    answers.clear();
    book({"303", "12000000"});
    EXPECT_EQ(movements(), (QStringList{QStringLiteral("103 100 12000000.00 05 1"), QStringLiteral("105 100 12000000.00 01 05 1"),
                                        QStringLiteral("303 300 12000000.00 01 1")}));
    // The cost left 05 with the transfer in and 01 with the sale.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', x.kantor, x.saldo) FROM (SELECT IF(d.kode_kantor_detail = '', m.kode_kantor, "
                                  "d.kode_kantor_detail) AS kantor, SUM(d.debet - d.kredit) AS saldo FROM $DB.transaksi_master m "
                                  "JOIN $DB.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'INV' "
                                  "AND d.kode_perk = '1100104' GROUP BY 1) x ORDER BY 1")),
              (QStringList{QStringLiteral("01 0.00"), QStringLiteral("05 -12000000.00")}));
}

// Another user writes the asset off between this screen's checks and its
// save: the save, checking again under the asset's lock, refuses, and the
// asset is written off once.
TEST_F(AssetTransaction, TwoWriteOffsOfOneAssetBookOne)
{
    addAsset(Asset{});
    exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (100, '2024-03-01', '01.000101', '103', 100, 12000000, '01')"));
    RecalcAssetBalance(kAsset);
    ztest::openBooks();
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_TransaksiInventaris&>(d);
        choose(f.cb_kode_transaksi, QStringLiteral("309"));
        type(f, "no_inventaris", kAsset);
        exec(QStringLiteral("CALL $DB.sp_inv_transaksi_simpan('01.000101', '309', '2024-03-15', '', 22, '1', 12000000, 'lain', 0, '', "
                            "'01', '', '', '10:00:00', '', NULL)"));
        answers.nextQuestion(true);   // confirmation
        answers.nextQuestion(false);  // "Proses Simpan Gagal...!, Coba lagi (Retry 1) ?"
        press(f, "bt_save");
        EXPECT_TRUE(answers.messageTexts().join(u'|').contains(rules::kNotActive)) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(f.bt_validasi->isEnabled());
        f.setTag(0);
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiInventaris"));
    EXPECT_EQ(movements(), (QStringList{QStringLiteral("103 100 12000000.00 01 1"), QStringLiteral("309 300 12000000.00 01 1")}));
    EXPECT_EQ(journalLines().size(), 2);
}

// The reply to the save is lost: the movement is booked once and the screen
// finds it for the validation.
TEST_F(AssetTransaction, ALostReplyBooksOnce)
{
    addAsset(Asset{});
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_TransaksiInventaris&>(d);
        choose(f.cb_kode_transaksi, QStringLiteral("103"));
        type(f, "no_inventaris", kAsset);
        type(f, "jumlah", QStringLiteral("12000000"));
        answers.nextQuestion(true);
        proxy.loseNext(QStringLiteral("sp_inv_transaksi_simpan"), ztest::FaultProxy::Loss::Reply);
        press(f, "bt_save");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_NE(f.LastInvtransId(), 0);
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        f.setTag(0);
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiInventaris"));
    EXPECT_EQ(movements(), QStringList{QStringLiteral("103 100 12000000.00 01 1")});
    EXPECT_EQ(journalLines().size(), 2);
}

// The validation prints the journal, debit first; a single print when
// reprints are off. Under manual verification no journal is made yet: the
// print finds none and stays available.
TEST_F(AssetTransaction, ValidationAndManualVerification)
{
    addAsset(Asset{});
    setParam(QStringLiteral("INV_CETAK_ULANG_VALIDASI"), QStringLiteral("TIDAK"));
    book({"103", "12000000"}, [&](Tfr_TransaksiInventaris& f) {
        press(f, "bt_validasi");
        EXPECT_TRUE(f.LastValidationText().startsWith(QStringLiteral("D...INVENTARIS KANTOR 12,000,000\r\nK...KAS TELLER 12,000,000\r\n")))
            << f.LastValidationText().toStdString();
        EXPECT_FALSE(f.bt_validasi->isEnabled());
    });

    exec(QStringLiteral("DELETE FROM $DB.inventaris"));
    exec(QStringLiteral("DELETE FROM $DB.invtrans"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master"));
    exec(QStringLiteral("DELETE FROM $DB.sys_jobtodo"));
    addAsset(Asset{});
    setParam(QStringLiteral("INV_VERIFIKASI_TRANSAKSI"), QStringLiteral("MANUAL"));
    answers.clear();
    book({"103", "12000000"}, [&](Tfr_TransaksiInventaris& f) {
        press(f, "bt_validasi");
        EXPECT_NE(f.LastInvtransId(), 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(answers.messageTexts().last(), rules::kNoJournal + QStringLiteral("\r\nHarap Lapor ke Vendor/IT..."));
        EXPECT_TRUE(f.bt_validasi->isEnabled());
    });
    EXPECT_EQ(movements(), QStringList{QStringLiteral("103 100 12000000.00 01 0")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo")), QStringLiteral("0"));
    EXPECT_EQ(journalLines(), QStringList());
    ztest::expectBooksFault({QStringLiteral("sub-ledger 01 1100104 fixed assets cost: ledger 0.00 sub-ledger 12,000,000.00")},
                            QStringLiteral("an unverified asset transaction is journalled from the browser once verified"));
}

}  // namespace
