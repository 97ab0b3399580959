// Goal: inter-office payables are entered, corrected and deleted under the
// authorisations their amount and user call for, with the counter account
// their code and office give, only while the office's teller cash is open;
// the month's inter-office interest is computed per branch, its journal
// queued once approved, and never posted while the books differ.
// Method: the payables browser opened through its menu item by users of the
// test bank, the dialog filled and the authorisations answered by script;
// rows, requests, job rows and journals read back. Balances between the
// offices are made with cross-branch journals through the ledger's writer.
#include "cash/BungaAntarKantor.h"
#include "cash/EntryHutangAntarKantor.h"
#include "cash/HutangAntarKantor.h"
#include "tests/cash/CashFixture.h"
#include "tests/support/BooksAgree.h"

namespace {

using namespace cashtest;

// "kode_trans|no_bukti|kode_kantor|kode_kantor_tujuan|user_id|otorisasi|jumlah|tob|kode_perk_ob"
QStringList payables()
{
    return rows(QStringLiteral("SELECT kode_trans, no_bukti, kode_kantor, kode_kantor_tujuan, user_id, otorisasi, jumlah, tob, "
                               "kode_perk_ob FROM %1.haktrans ORDER BY trans_id")
                    .arg(DbName));
}

class InterOffice : public CashTest {
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.hak_kode_trans (kode_trans, deskripsi_trans, tob, kode_perk) VALUES "
                            "('100', 'HAK TUNAI', 'T', '1010199'), ('101', 'HAK PEMINDAHBUKUAN', 'O', ''), "
                            "('102', 'HAK PUSAT', 'O', ''), ('103', 'HAK TUNAI LAIN', 'T', '1010199')")
                 .arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.app_kode_perk_limit").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.app_kode_perk_limit (modul, kode_perk) VALUES ('HAK', '5010101'), ('MOD', '5010102')")
                 .arg(DbName));
        tellerAt("aktkas", "001", "001");
    }

    // Opens the payables browser at `office` and runs `body`.
    void browse(const char* office, const std::function<void(Tfr_HutangAntarKantor&)>& body)
    {
        openScreen<Tfr_HutangAntarKantor>("Mfr_HutangAntarKantor", [&](Tfr_HutangAntarKantor& f) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
            body(f);
        });
    }

    // Scripts the entry dialog: code, destination, reference, amount (and
    // the counter account), then Save; `extra` runs before Save.
    void fillEntry(const char* kode, const char* tujuan, const char* no_bukti, const char* jumlah,
                   const std::function<void(Tfr_EntryHutangAntarKantor&)>& extra = {})
    {
        answers.nextModal([=](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryHutangAntarKantor&>(d);
            e.setKodeTrans(QString::fromLatin1(kode));
            e.setDestination(QString::fromLatin1(tujuan));
            type(e, "no_bukti", QString::fromLatin1(no_bukti));
            type(e, "keterangan", QStringLiteral("hutang ") + QString::fromLatin1(no_bukti));
            type(e, "jumlah", QString::fromLatin1(jumlah));
            if (extra)
                extra(e);
            click(e, "bt_save");
            return d.result();
        });
    }
};

TEST_F(InterOffice, AccountingInsertsUpToTheLimitWithoutAskingAndAboveItWithTheAuthoriser)
{
    browse("001", [&](Tfr_HutangAntarKantor& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Hutang Antar Kantor"));  // from its caption label
        EXPECT_TRUE(f.bt_bunga->isVisible());
        fillEntry("100", "010", "HAK-1", "1000000");
        click(f, "bt_insert");
        ledgertest::SeenRequest seen;
        fillEntry("100", "010", "HAK-2", "1000001");
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("diatas batas"), &seen);
        click(f, "bt_insert");
        EXPECT_EQ(seen.caption, QStringLiteral("Form Permintaan Otorisasi TRANSAKSI HAK"));
        EXPECT_EQ(f.MyQHutangAntarKantor.rowCount(), 2);
    });
    EXPECT_EQ(payables(), (QStringList{QStringLiteral("100|HAK-1|001|010|821|0|1000000.00|T|1010199"),
                                       QStringLiteral("100|HAK-2|001|010|821|812|1000001.00|T|1010199")}));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(modul) FROM %1.flg_otorisasi").arg(DbName)), QStringLiteral("CTK"));
}

TEST_F(InterOffice, EveryCorrectionAsksAndTheCashOfficeTakesTheVault)
{
    // At the cash office 002: code 100 the vault, another cash code the teller cash.
    browse("002", [&](Tfr_HutangAntarKantor& f) {
        fillEntry("100", "001", "K-1", "500000");
        click(f, "bt_insert");
        fillEntry("103", "001", "K-2", "600000");
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQHutangAntarKantor.rowCount(), 2);
        // The correction of K-2 (first in the list, by reference descending)
        // asks though the amount is small; refused, it stays open and saves nothing.
        f.DBGrid1->setCurrentRow(0);
        ASSERT_EQ(f.MyQHutangAntarKantor.text(QStringLiteral("no_bukti")), QStringLiteral("K-2"));
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryHutangAntarKantor&>(d);
            EXPECT_EQ(e.no_bukti->text(), QStringLiteral("K-2"));
            EXPECT_EQ(e.kodeTrans(), QStringLiteral("103"));
            ledgertest::refuseRequest(answers);
            click(e, "bt_save");
            EXPECT_TRUE(e.isVisible());
            ledgertest::approveHere(answers, "spvpost", QStringLiteral("koreksi"));
            click(e, "bt_save");
            return d.result();
        });
        click(f, "bt_edit");
    });
    EXPECT_EQ(payables(), (QStringList{QStringLiteral("100|K-1|002|001|821|0|500000.00|T|1010102"),
                                       QStringLiteral("103|K-2|002|001|821|812|600000.00|T|1010102")}));
}

// Goal: a reference and a description typed with "%1", "%2", "%10", "%%",
// quotes and a backslash are saved as typed, and a correction of that
// payable saves its new description as typed too (the values went into a
// statement whose second arg() read a "%2" in them as a place of its own).
// Method: the entry dialog from the browser, saved, then corrected.
TEST_F(InterOffice, TextsWithPercentSignsAreSavedAndCorrectedAsTyped)
{
    const QString reference = QStringLiteral("R%2'%10");
    const QString first = QStringLiteral("setor 50%2 ke \"%1\" kas %10 100%% O'Neil \\%3");
    const QString corrected = QStringLiteral("koreksi %9 %1%2 %%");
    browse("001", [&](Tfr_HutangAntarKantor& f) {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryHutangAntarKantor&>(d);
            e.setKodeTrans(QStringLiteral("100"));
            e.setDestination(QStringLiteral("010"));
            type(e, "no_bukti", reference);
            type(e, "keterangan", first);
            type(e, "jumlah", QStringLiteral("250000"));
            click(e, "bt_save");
            return d.result();
        });
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQHutangAntarKantor.rowCount(), 1) << answers.messageTexts().join(u'|').toStdString();
        f.DBGrid1->setCurrentRow(0);
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryHutangAntarKantor&>(d);
            EXPECT_EQ(e.no_bukti->text(), reference);
            type(e, "keterangan", corrected);
            ledgertest::approveHere(answers, "spvpost", QStringLiteral("koreksi"));
            click(e, "bt_save");
            return d.result();
        });
        click(f, "bt_edit");
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT no_bukti, keterangan, jumlah FROM %1.haktrans").arg(DbName)),
              QStringList{reference + u'|' + corrected + QStringLiteral("|250000.00")});
}

TEST_F(InterOffice, ABranchUserOwesTheHeadOfficeOnlyAndGetsTheNextReference)
{
    sectest::setParam(QStringLiteral("HAK_TEMPLATE_NO_KUITANSI"), QStringLiteral("###/MMM/YYY/[9999]"));
    SystemDate = QDate(2025, 5, 20);
    for (const auto& [bukti, kantor, tgl] : {std::tuple{"001/05/25/0007", "001", "2025-05-02"},
                                             std::tuple{"001/05/25/0012", "001", "2025-05-03"},
                                             std::tuple{"001/05/24/0099", "001", "2024-05-03"},   // another year
                                             std::tuple{"001/05/25/0500", "010", "2025-05-03"},   // another office
                                             std::tuple{"001/05/25/A_99", "001", "2025-05-03"}})  // not a number
        exec(QStringLiteral("INSERT INTO %1.haktrans (no_bukti, kode_kantor, tgl_trans) VALUES (%2, %3, %4)")
                 .arg(DbName, q(QString::fromLatin1(bukti)), q(QString::fromLatin1(kantor)), q(QString::fromLatin1(tgl))));
    tellerAt("tel10", "010", "010");
    browse("010", [&](Tfr_HutangAntarKantor& f) {
        EXPECT_FALSE(f.cb_kantor->isEnabled());
        EXPECT_FALSE(f.bt_bunga->isVisible());
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryHutangAntarKantor&>(d);
            EXPECT_EQ(e.cb_kode_transaksi->findData(QStringLiteral("102")), -1);
            EXPECT_EQ(e.cb_kantor->count(), 1);
            EXPECT_EQ(e.cb_kantor->itemData(0).toString(), QStringLiteral("001"));
            EXPECT_EQ(e.kodeTrans(), QStringLiteral("100"));
            EXPECT_FALSE(e.pn_coa->isVisibleTo(&e));
            e.cb_kantor->setCurrentIndex(0);
            e.cb_kantorChange();
            EXPECT_EQ(e.no_bukti->text(), QStringLiteral("001/05/25/0013"));
            // A code whose counter account the user names needs one of the
            // accounts the payables may use.
            e.setKodeTrans(QStringLiteral("101"));
            EXPECT_TRUE(e.pn_coa->isVisibleTo(&e));
            type(e, "no_rek_coa", QStringLiteral("5010102"));
            e.no_rek_coaExit();
            EXPECT_EQ(answers.messageTexts().last(),
                      QStringLiteral("Maaf, anda tidak boleh memilih perkiraan yang digunakan pada modul system...!"));
            type(e, "no_rek_coa", QStringLiteral("4010101"));
            e.no_rek_coaExit();
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode Perkiraan tersebut tidak ada atau belum didefinisikan...!"));
            type(e, "no_rek_coa", QStringLiteral("5010101"));
            e.no_rek_coaExit();
            EXPECT_EQ(e.nm_rek_coa->text(), QStringLiteral("BIAYA ALAT TULIS KANTOR"));
            type(e, "keterangan", QStringLiteral("setoran ke pusat"));
            type(e, "jumlah", QStringLiteral("250000"));
            ledgertest::approveHere(answers, "spvpost", QStringLiteral("cabang"));
            click(e, "bt_save");
            return d.result();
        });
        click(f, "bt_insert");
    });
    EXPECT_EQ(payables().last(), QStringLiteral("101|001/05/25/0013|010|001|810|812|250000.00|O|5010101"));
}

TEST_F(InterOffice, AClosedTellerCashRefusesThePayableAlsoWhenClosedMeanwhile)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    browse("001", [&](Tfr_HutangAntarKantor& f) {
        // Closed while the dialog is open: the save itself refuses.
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryHutangAntarKantor&>(d);
            e.setDestination(QStringLiteral("010"));
            type(e, "no_bukti", QStringLiteral("C-1"));
            type(e, "keterangan", QStringLiteral("tutup"));
            type(e, "jumlah", QStringLiteral("1000"));
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("15/03/2024"));
            click(e, "bt_save");
            return d.result();
        });
        answers.nextQuestion(false);  // no retry
        click(f, "bt_insert");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!")));
        // Now closed: neither insert, edit nor delete starts.
        const int shown = int(answers.messages().size());
        click(f, "bt_insert");
        click(f, "bt_delete");
        EXPECT_EQ(int(answers.messages().size()), shown + 2);
    });
    EXPECT_EQ(payables(), QStringList());
}

TEST_F(InterOffice, DeletingAsksTheAuthoriserBeforeTheQuestion)
{
    exec(QStringLiteral("INSERT INTO %1.haktrans (kode_trans, no_bukti, kode_kantor, tgl_trans, jumlah) VALUES "
                        "('100', 'D-FEB', '001', '2024-02-29', 10), ('100', 'D-MAR', '001', '2024-03-01', 20)")
             .arg(DbName));
    browse("001", [&](Tfr_HutangAntarKantor& f) {
        ASSERT_EQ(f.MyQHutangAntarKantor.rowCount(), 2);
        f.DBGrid1->setCurrentRow(0);  // D-MAR
        ASSERT_EQ(f.MyQHutangAntarKantor.text(QStringLiteral("no_bukti")), QStringLiteral("D-MAR"));
        ledgertest::SeenRequest seen;
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("salah"), &seen);
        answers.nextQuestion(false);
        click(f, "bt_delete");
        EXPECT_EQ(seen.caption, QStringLiteral("Form Permintaan Otorisasi HAPUS TRANSAKSI HAK"));
        EXPECT_EQ(f.MyQHutangAntarKantor.rowCount(), 2);
        f.DBGrid1->setCurrentRow(0);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("salah"));
        answers.nextQuestion(true);
        click(f, "bt_delete");
        ASSERT_EQ(f.MyQHutangAntarKantor.rowCount(), 1);
        click(f, "bt_delete");  // D-FEB: an earlier month
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT no_bukti FROM %1.haktrans").arg(DbName)), QStringList{QStringLiteral("D-FEB")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Hapus Data Hutang Antar Kantor, Id=% No Bukti=D-MAR'")
                        .arg(DbName)),
              QStringLiteral("1"));
}

TEST_F(InterOffice, TheSearchWaitsForSixCharactersAndTakesThemLiterally)
{
    exec(QStringLiteral("INSERT INTO %1.haktrans (no_bukti, kode_kantor, tgl_trans) VALUES ('AB_001', '001', '2024-03-01'), "
                        "('ABX001', '002', '2024-03-01'), ('ZZ9999', '010', '2024-03-01')")
             .arg(DbName));
    browse("001", [&](Tfr_HutangAntarKantor& f) {
        click(f, "bt_search");
        EXPECT_EQ(f.MyQHutangAntarKantor.rowCount(), 2);  // the offices of the branch
        f.Edit1->setText(QStringLiteral("AB_00"));
        EXPECT_EQ(f.MyQHutangAntarKantor.rowCount(), 2);  // five characters: no search
        f.Edit1->setText(QStringLiteral("AB_001"));
        EXPECT_EQ(f.MyQHutangAntarKantor.rowCount(), 1);  // "_" stands for itself
        f.Edit1->clear();
        EXPECT_EQ(f.MyQHutangAntarKantor.rowCount(), 2);
    });
}

// ---------------------------------------------------------------- interest

class InterOfficeInterest : public InterOffice {
protected:
    void SetUp() override
    {
        InterOffice::SetUp();
        for (const char* sql :
             {"INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
              "('212', 'ANTAR KANTOR', '2', 1, 'G', 'K'), ('2120101', 'AKA PUSAT', '212', 2, 'D', 'K'), "
              "('2120110', 'AKA CABANG 010', '212', 2, 'D', 'K'), ('5010103', 'BIAYA BUNGA ANTAR KANTOR', '501', 2, 'D', 'D'), "
              "('4010102', 'PENDAPATAN BUNGA ANTAR KANTOR', '401', 2, 'D', 'K')"})
            exec(QString::fromLatin1(sql).arg(DbName));
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("2120101"));
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("2120110"));
        sectest::setParam(QStringLiteral("SUKU_BUNGA_ANTAR_KANTOR"), QStringLiteral("12"));
        sectest::setParam(QStringLiteral("KODE_PERK_BIAYA_BAK"), QStringLiteral("5010103"));
        sectest::setParam(QStringLiteral("KODE_PERK_PENDAPATAN_BAK"), QStringLiteral("4010102"));
    }
    // Branch 010 takes 1,000,000 of the head office's vault into its cash:
    // the writer books the branch's and the head office's legs.
    static void crossBranch(const char* jumlah, const char* debet = "1010101", const char* kreditOffice = "001",
                            const char* kredit = "1010102")
    {
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_mulai()").arg(DbName));
        exec(QStringLiteral("INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES "
                            "(%1, %2, 0, 'x', '010'), (%3, 0, %2, 'x', %4)")
                 .arg(q(QString::fromLatin1(debet)), QString::fromLatin1(jumlah), q(QString::fromLatin1(kredit)),
                      q(QString::fromLatin1(kreditOffice))));
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_tulis('GL', NULL, 'GL', '', '2024-03-10', 'x', '801', '010', @x)").arg(DbName));
    }
    static QString bakRow()
    {
        return value(QStringLiteral("SELECT CONCAT(tgl_laporan, '|', kode_kantor, '|', saldo_cabang, '|', saldo_pusat, '|', selisih, "
                                    "'|', bak) FROM %1.bunga_antar_kantor")
                         .arg(DbName));
    }
    // Runs "Bunga Antar Kantor" from the browser and `body` on the dialog.
    void runInterest(const std::function<void(Tfr_BungaAntarKantor&)>& body)
    {
        browse("001", [&](Tfr_HutangAntarKantor& f) {
            answers.nextModal([&](QDialog& d) {
                d.show();
                body(static_cast<Tfr_BungaAntarKantor&>(d));
                return int(QDialog::Accepted);
            });
            click(f, "bt_bunga");
        });
    }
    static QStringList jobs()
    {
        return rows(QStringLiteral("SELECT CONCAT(modul, '|', job_todo) FROM %1.sys_jobtodo ORDER BY id").arg(DbName));
    }
};

TEST_F(InterOfficeInterest, TheFirstRunOfAMonthAsksNothingTheSecondAsks)
{
    crossBranch("1000000");
    runInterest([&](Tfr_BungaAntarKantor& d) {
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(d.MyQBungaAntarKantor.rowCount(), 1);
        EXPECT_FALSE(d.bt_proses_all->isEnabled());
    });
    // 1,000,000 at 12% for March's 31 days: 10,191.78. The books agree.
    EXPECT_EQ(bakRow(), QStringLiteral("2024-03-31|010|1000000.00|-1000000.00|0.00|10191.78"));
    crossBranch("500000");
    answers.nextQuestion(true);
    runInterest([&](Tfr_BungaAntarKantor&) {});
    EXPECT_TRUE(answers.messageTexts().contains(
        QStringLiteral("Apakah Anda Ingin Memproses Ulang Bunga Antar Kantor tgl Proses '2024-03-31' ?")));
    EXPECT_EQ(bakRow(), QStringLiteral("2024-03-31|010|1500000.00|-1500000.00|0.00|15287.67"));
}

TEST_F(InterOfficeInterest, ADifferenceOfOneCentBlocksPostingANegativeOneDoesNot)
{
    crossBranch("1000000");
    // One cent more on the branch's side only.
    crossBranch("0.01", "1010101", "010", "2120101");
    // The planted cents stay one-sided on the inter-office accounts: the
    // difference the run must see.
    ztest::expectBooksFault({QStringLiteral("inter-office * - inter-office accounts: net 0.01 expected 0.00")},
                            QStringLiteral("the test books inter-office cents on one side only (a cent more, then two the other way)"));
    runInterest([&](Tfr_BungaAntarKantor& d) {
        click(d, "bt_refresh");
        EXPECT_FALSE(d.bt_proses_all->isEnabled());
        click(d, "bt_posting_jurnal");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Data Masih Selisih tidak bisa diPosting !"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT selisih FROM %1.bunga_antar_kantor").arg(DbName)), QStringLiteral("0.01"));
    EXPECT_EQ(jobs(), QStringList());
    // The job itself refuses such a row too.
    EXPECT_FALSE(ztest::testDb().other().run(
        QStringLiteral("CALL %1.sp_posting_jurnal_BAK('BAK', %2)").arg(DbName, value(QStringLiteral("SELECT id FROM %1.bunga_antar_kantor").arg(DbName)))));

    // Two cents the other way: a negative difference does not block.
    crossBranch("0.02", "2120101", "010", "1010101");
    answers.nextQuestion(true);  // compute again
    runInterest([&](Tfr_BungaAntarKantor& d) {
        click(d, "bt_refresh");
        EXPECT_TRUE(d.bt_proses_all->isEnabled());
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("bak maret"));
        click(d, "bt_posting_jurnal");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"));
    });
    const QString id = value(QStringLiteral("SELECT id FROM %1.bunga_antar_kantor").arg(DbName));
    EXPECT_EQ(jobs(), QStringList{QStringLiteral("OPJ|CALL sp_posting_jurnal_BAK(\"BAK\",") + id + u')'});
}

TEST_F(InterOfficeInterest, ARowQueuedTwiceHasOneJournalAndARecomputationLeavesItAlone)
{
    crossBranch("1000000");
    runInterest([&](Tfr_BungaAntarKantor& d) {
        click(d, "bt_refresh");
        ASSERT_TRUE(d.bt_proses_all->isEnabled());
        // "Proses All Jurnal" asks the same authorisation as a posting.
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(d, "bt_proses_all");
        EXPECT_EQ(jobs(), QStringList());
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("semua"));
        click(d, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Jurnal Bunga Antar Kantor telah selesai...!!!"));
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("sekali lagi"));
        click(d, "bt_posting_jurnal");
    });
    ASSERT_EQ(jobs().size(), 2);
    // The runner runs both jobs (the job text names the routine in the
    // runner's schema).
    for (int i = 0; i < 2; ++i)
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_BAK('BAK', %2)")
                 .arg(DbName, value(QStringLiteral("SELECT id FROM %1.bunga_antar_kantor").arg(DbName))));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) "
                                  "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                  "WHERE m.modul_id_source = 'BAK' ORDER BY m.kode_kantor, d.kode_perk")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001 2120110 D 10191.78"), QStringLiteral("001 4010102 K 10191.78"),
                           QStringLiteral("010 2120101 K 10191.78"), QStringLiteral("010 5010103 D 10191.78")}));
    // Posted: a recomputation after more movements keeps the row.
    crossBranch("500000");
    exec(QStringLiteral("CALL %1.sp_proses_bunga_antar_kantor('010', '2024-03-15')").arg(DbName));
    EXPECT_EQ(bakRow(), QStringLiteral("2024-03-31|010|1000000.00|-1000000.00|0.00|10191.78"));
}

// The head office keeps its side with branch 010 on an inter-office asset
// account (debit normal) while the branch keeps its side on a liability
// account. The books agree, so the check finds no difference, the interest
// is the branch's, and the row can be posted.
TEST_F(InterOfficeInterest, SidesOnAccountsOfOppositeDirectionsAgree)
{
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('112', 'ANTAR KANTOR AKTIVA', '1', 1, 'G', 'D'), ('11201', 'AKA AKTIVA CABANG 010', '112', 2, 'D', 'D')")
             .arg(DbName));
    sectest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("11201"));
    crossBranch("1000000");
    runInterest([&](Tfr_BungaAntarKantor& d) {
        click(d, "bt_refresh");
        EXPECT_TRUE(d.bt_proses_all->isEnabled());
    });
    // The head office's 1,000,000 is a debit balance, shown as such.
    EXPECT_EQ(bakRow(), QStringLiteral("2024-03-31|010|1000000.00|1000000.00|0.00|10191.78"));
    ASSERT_TRUE(ztest::testDb().other().run(
        QStringLiteral("CALL %1.sp_posting_jurnal_BAK('BAK', %2)").arg(DbName, value(QStringLiteral("SELECT id FROM %1.bunga_antar_kantor").arg(DbName)))));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) "
                                  "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                  "WHERE m.modul_id_source = 'BAK' ORDER BY m.kode_kantor, d.kode_perk")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001 11201 D 10191.78"), QStringLiteral("001 4010102 K 10191.78"),
                           QStringLiteral("010 2120101 K 10191.78"), QStringLiteral("010 5010103 D 10191.78")}));
}

}  // namespace
