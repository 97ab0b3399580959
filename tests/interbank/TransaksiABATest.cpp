// Goal: money placed with, credited by and withdrawn from other banks, and
// transferred between placements, is booked once, under an authoriser, with
// vouchers that balance in every office, and never takes more than the
// placement holds, whoever else books on it at the same moment.
// Method: the entry screen opened through its menu item by tellers of the
// test bank and worked as they would (codes picked, accounts typed or
// picked, amounts typed, the authoriser approving at the desk); rows,
// vouchers, balances and notices read back. Two tellers on one placement
// run the save scripts on two connections; a lost reply goes through a
// fault proxy.
#include "core/pickers/DaftarPerkiraan.h"
#include "interbank/DaftarABA.h"
#include "interbank/PlacementStore.h"
#include "platform/db/SqlScript.h"
#include "security/Otorisasi.h"
#include "tests/interbank/InterbankFixture.h"
#include "tests/support/ProxiedMainConnection.h"

#include <atomic>
#include <thread>

namespace {

using namespace abatest;
namespace rules = interbank::rules;

class TransaksiABA : public AbaTest {};

const QString kGiro = QStringLiteral("001.01.000001");      // 1,000,000, head office
const QString kTabungan = QStringLiteral("001.01.000002");  // 0, head office
const QString kDeposito = QStringLiteral("010.01.000001");  // 2,000,000, branch 010

// A withdrawal of `amount` from the head office's current-account placement
// to the vault, typed as a teller types it.
void typeWithdrawal(ztest::ScriptedAnswers& answers, Tfr_TransaksiABA& f, const char* amount)
{
    chooseCode(answers, f, "202");
    type(f, "no_rekening", kGiro);
    type(f, "no_rek_coa", QStringLiteral("1010102"));
    type(f, "jml_pokok", QString::fromLatin1(amount));
}

// The save script of a withdrawal of `amount` from the head office's
// current-account placement to the vault, as another teller's entry screen
// saves it: rows, journal and balance.
QString withdrawalScript(const char* amount)
{
    rules::PlacementPosting p;
    p.kode_trans = rules::KodePenarikan;
    p.tob = QStringLiteral("O");
    p.no_rekening = kGiro;
    p.tgl_trans = kBusinessDate;
    p.jam = QStringLiteral("10:00:00");
    p.kuitansi = QStringLiteral("KW");
    p.keterangan = QStringLiteral("Penarikan");
    p.total = rupiah(amount);
    p.kode_perk_ob = QStringLiteral("1010102");
    p.userid = LoginUserId;
    p.kode_kantor = QStringLiteral("001");
    const rules::PostingSetup s = interbank::LookupPostingSetup(kGiro, QString(), QStringLiteral("001"));
    const rules::PlacementBuild b = rules::BuildPlacementRows(p, s, interbank::InterOfficeAccount);
    EXPECT_FALSE(b.refusal);
    return interbank::PlacementScript(p, b.rows, {}).join(QStringLiteral("\r\n"));
}

TEST_F(TransaksiABA, AWithdrawalOfExactlyTheBalanceIsBookedOneCentMoreIsNot)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        EXPECT_EQ(f.kodeTransaksi->text(), QStringLiteral("102"));
        EXPECT_FALSE(f.bt_save->isEnabled());
        typeWithdrawal(answers, f, "1000000.01");
        EXPECT_EQ(f.nm_bank->text(), QStringLiteral("BANK 001.01.000001"));
        EXPECT_EQ(f.jenis_penempatan->text(), QStringLiteral("Giro"));
        EXPECT_EQ(f.nm_rek_coa->text(), QStringLiteral("KAS BESAR"));
        EXPECT_EQ(f.jml_saldo_transaksi->text(), QStringLiteral("-0.01"));
        ASSERT_TRUE(f.bt_save->isEnabled());
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Jumlah saldo setelah transaksi tidak boleh minus...!")});
        EXPECT_EQ(answers.questionsAsked(), 0);

        type(f, "jml_pokok", QStringLiteral("1000000"));
        EXPECT_EQ(f.jml_saldo_transaksi->text(), QStringLiteral("0.00"));
        saveApproved(answers, f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.gb_rekening->isEnabled());
        EXPECT_NE(f.LastAbatransId(), 0);
        EXPECT_EQ(f.LastApproverId(), QStringLiteral("911"));
    });
    EXPECT_EQ(movementsOf(kGiro), QStringList{QStringLiteral("001.01.000001 202 200 1000000.00 0.00 0.00 0.00 O 1")});
    EXPECT_EQ(balanceOf(kGiro), Amount());
    EXPECT_EQ(placementVouchers(), QStringList{QStringLiteral("001: 1010102 D 1000000.00, 1050101 K 1000000.00")});
}

TEST_F(TransaksiABA, ABalanceTakenMeanwhileGivesTheTwoWarnings)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        typeWithdrawal(answers, f, "1000000");
        // Another teller's withdrawal of 400,000 is committed meanwhile.
        const zdb::ScriptResult theirs = zdb::runScript(ztest::testDb().other(), withdrawalScript("400000"));
        ASSERT_TRUE(theirs.ok) << theirs.error.toStdString();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(),
                  (QStringList{QStringLiteral("Saldo : 600,000.00\r\nSaldo yang dapat di tarik : 600,000.00\r\nJumlah Saldo tidak "
                                              "cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !"),
                               QStringLiteral("Saldo Setelah Transaksi: -400000.00")}));
    });
    EXPECT_EQ(movementsOf(kGiro).size(), 1);  // the other teller's only
    EXPECT_EQ(balanceOf(kGiro), rupiah("600000"));
}

// Two tellers withdraw 600,000 each from the 1,000,000 placement at the same
// moment: both pass the screen's check, the server lets one through.
TEST_F(TransaksiABA, TwoWithdrawalsAtTheSameMomentNeverBothPass)
{
    const QString script = withdrawalScript("600000");

    zdb::SqlConnection& here = dm_qln1->MyCon2;
    ASSERT_TRUE(here.startTransaction());
    ASSERT_TRUE(here.run(script)) << here.lastError().text().toStdString();
    zdb::ScriptResult theirs;
    std::atomic<bool> finished{false};
    const ztest::TestDb& info = ztest::testDb();
    std::thread otherTeller([&] {
        zdb::SqlConnection c(QStringLiteral("second_aba_teller"));
        info.configure(c);
        theirs = zdb::runScript(c, script);
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(finished) << "the second withdrawal did not wait for the first: " << theirs.error.toStdString();
    ASSERT_TRUE(here.commit());
    otherTeller.join();

    EXPECT_FALSE(theirs.ok);
    EXPECT_TRUE(theirs.error.contains(QStringLiteral("Jumlah Saldo tidak cukup"))) << theirs.error.toStdString();
    EXPECT_EQ(movementsOf(kGiro).size(), 1);
    EXPECT_EQ(balanceOf(kGiro), rupiah("400000"));
    EXPECT_EQ(placementVouchers().size(), 1);
}

TEST_F(TransaksiABA, ATransferMovesBothPlacementsOrOnlyItsSourceRowWhenUnverified)
{
    auto transfer = [&](const char* amount) {
        openEntry([&](Tfr_TransaksiABA& f) {
            chooseCode(answers, f, "204");
            EXPECT_FALSE(f.gb_coa->isEnabled());
            type(f, "no_rekening", kGiro);
            // The target from the picker: the source itself and an
            // unverified placement are refused there.
            answers.nextModal([](QDialog& d) {
                d.show();
                auto& picker = static_cast<Tfr_DaftarABA&>(d);
                for (int r = 0; r < picker.MyQABA.rowCount(); ++r)
                    if (picker.MyQABA.value(r, 0).toString() == kTabungan) {
                        picker.DBGrid1->setCurrentRow(r);
                        picker.bt_PilihClick();
                    }
                return d.result();
            });
            click(f, "bt_no_rek_aba_tujuan");
            EXPECT_EQ(f.no_rek_aba_tujuan->text(), kTabungan);
            type(f, "jml_pokok", QString::fromLatin1(amount));
            type(f, "jml_adm", QStringLiteral("5000"));
            saveApproved(answers, f);
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        });
    };

    sectest::setParam(QStringLiteral("ABA_VERIFIKASI_TRANSAKSI"), QStringLiteral("MANUAL"));
    transfer("300000");
    EXPECT_EQ(movementsOf(kGiro), (QStringList{QStringLiteral("001.01.000001 205 200 0.00 0.00 0.00 5000.00 O 0"),
                                               QStringLiteral("001.01.000001 204 200 295000.00 0.00 0.00 5000.00 O 0")}));
    EXPECT_EQ(movementsOf(kTabungan), QStringList());
    EXPECT_EQ(placementVouchers(), QStringList());

    sectest::setParam(QStringLiteral("ABA_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
    transfer("200000");
    // The receiving leg in the target's own pocket (savings), with the source's id.
    EXPECT_EQ(movementsOf(kTabungan), QStringList{QStringLiteral("001.01.000002 104 100 0.00 195000.00 0.00 5000.00 O 1")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans t JOIN %1.abatrans s ON s.abatrans_id = t.trans_id_source "
                                   "WHERE t.no_rekening=%2 AND t.modul_id_source='ABA' AND s.kode_trans='204'")
                        .arg(DbName, q(kTabungan))),
              QStringLiteral("1"));
    EXPECT_EQ(balanceOf(kTabungan), rupiah("195000"));
    EXPECT_EQ(balanceOf(kGiro), rupiah("1000000") - rupiah("295000") - rupiah("195000"));
    EXPECT_EQ(placementVouchers(), (QStringList{QStringLiteral("001: 5040101 D 5000.00, 1050101 K 5000.00"),
                                                QStringLiteral("001: 1050102 D 195000.00, 1050101 K 195000.00")}));
    // The source's ledger: 1,000,000 - 5,000 - 195,000; its rows:
    // 1,000,000 - 295,000 - 195,000. The unverified transfer is rows alone
    // until its journal is posted, and the fees' rows carry no principal
    // while their journals credit the placement.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1050101 placements principal: ledger 800,000.00 sub-ledger 510,000.00")},
                            QStringLiteral("an unverified movement is journalled only when posted; a fee row carries no principal"));
}

TEST_F(TransaksiABA, ARefusedAuthorisationWritesNothing)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        typeWithdrawal(answers, f, "100000");
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.bt_validasi->isEnabled());
    });
    EXPECT_EQ(movementsOf(kGiro), QStringList());
    EXPECT_EQ(placementVouchers(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_pesan").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(balanceOf(kGiro), rupiah("1000000"));
}

TEST_F(TransaksiABA, TheWithdrawalNoticeGoesToTheApproverAndFromTheLimitAlsoToAudit)
{
    struct Case {
        const char* nominal;  // MAIL_OTORISASI_NOMINAL
        const char* approver;
        const char* recipients;  // empty: no notice
    };
    const Case cases[] = {{"100000000", "spvaba", "spv@bank.test"},
                          {"100000", "spvaba", "spv@bank.test, audit@bank.test"},
                          {"", "spvaba", "spv@bank.test, audit@bank.test"},
                          {"100000000", "spvnomail", ""},
                          {"100000", "spvnomail", "audit@bank.test"}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM %1.sys_pesan").arg(DbName));
        sectest::setParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QString::fromLatin1(c.nominal));
        openEntry([&](Tfr_TransaksiABA& f) {
            typeWithdrawal(answers, f, "100000");
            saveApproved(answers, f, c.approver);
        });
        const QString recipients = QString::fromLatin1(c.recipients);
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(email_to) FROM %1.sys_pesan").arg(DbName)), recipients) << c.nominal << c.approver;
        if (!recipients.isEmpty()) {
            EXPECT_EQ(value(QStringLiteral("SELECT subject FROM %1.sys_pesan").arg(DbName)),
                      QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : 001.01.000001"));
            EXPECT_TRUE(value(QStringLiteral("SELECT pesan FROM %1.sys_pesan").arg(DbName))
                            .contains(QStringLiteral("Jumlah=100,000.00\r\nKeterangan=Penarikan ABA an: 001.01.000001 BANK "
                                                     "001.01.000001\r\nNama Teller=TEL1\r\nNama Otorisator=")));
        }
    }
    // A placement is not a withdrawal: no notice.
    exec(QStringLiteral("DELETE FROM %1.sys_pesan").arg(DbName));
    openEntry([&](Tfr_TransaksiABA& f) {
        type(f, "no_rekening", kGiro);
        type(f, "no_rek_coa", QStringLiteral("1010102"));
        type(f, "jml_pokok", QStringLiteral("100000"));
        saveApproved(answers, f);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_pesan").arg(DbName)), QStringLiteral("0"));
}

TEST_F(TransaksiABA, APlacementOfAnotherBranchIsAskedAndCrossesOnTheInterOfficeAccounts)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        answers.nextQuestion(true);  // "berbeda dengan kantor anda" on entering it
        type(f, "no_rekening", kDeposito);
        EXPECT_EQ(answers.questionsAsked(), 1);
        type(f, "no_rek_coa", QStringLiteral("1010102"));
        type(f, "jml_pokok", QStringLiteral("500000"));
        answers.nextQuestion(true);  // and again on saving
        saveApproved(answers, f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_EQ(answers.questionsAsked(), 3);
    });
    EXPECT_EQ(movementsOf(kDeposito), QStringList{QStringLiteral("010.01.000001 102 100 0.00 0.00 500000.00 0.00 O 1")});
    // The placement in its branch's books, the vault's money in the head
    // office's, each voucher balanced in its office.
    EXPECT_EQ(placementVouchers(), (QStringList{QStringLiteral("010: 1050103 D 500000.00, 1120101 K 500000.00"),
                                                QStringLiteral("001: 1120110 D 500000.00, 1010102 K 500000.00")}));
    EXPECT_EQ(balanceOf(kDeposito), rupiah("2500000"));
}

// A branch whose inter-office key is missing: the placement creates it
// with the ledger writer's default, whichever leg reads it first, so the
// branch's two sides stay on accounts of one direction.
TEST_F(TransaksiABA, AMissingInterOfficeKeyIsCreatedAsTheLedgerWriterCreatesIt)
{
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id = 'KODE_PERK_AKA_001'").arg(DbName));
    exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('21201', 'ANTAR KANTOR PASIVA', '2', 2, 'D', 'K')")
             .arg(DbName));
    openEntry([&](Tfr_TransaksiABA& f) {
        answers.nextQuestion(true);
        type(f, "no_rekening", kDeposito);
        type(f, "no_rek_coa", QStringLiteral("1010102"));
        type(f, "jml_pokok", QStringLiteral("500000"));
        answers.nextQuestion(true);
        saveApproved(answers, f);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id = 'KODE_PERK_AKA_001'").arg(DbName)), QStringLiteral("21201"));
    EXPECT_EQ(placementVouchers(), (QStringList{QStringLiteral("010: 1050103 D 500000.00, 21201 K 500000.00"),
                                                QStringLiteral("001: 1120110 D 500000.00, 1010102 K 500000.00")}));
}

TEST_F(TransaksiABA, InterestIsCreditedNetOfTaxWithItsJournal)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        chooseCode(answers, f, "101");
        type(f, "no_rekening", kGiro);
        EXPECT_FALSE(f.jml_pokok->isEnabled());
        type(f, "jml_bunga", QStringLiteral("50000"));
        type(f, "jml_pajak", QStringLiteral("10000"));
        EXPECT_EQ(f.jml_total_transaksi->text(), QStringLiteral("40,000.00"));
        saveApproved(answers, f);
    });
    EXPECT_EQ(movementsOf(kGiro), QStringList{QStringLiteral("001.01.000001 101 100 40000.00 0.00 0.00 0.00 O 1")});
    EXPECT_EQ(placementVouchers(),
              QStringList{QStringLiteral("001: 1050101 D 40000.00, 1130101 D 10000.00, 4030101 K 50000.00")});
    EXPECT_EQ(balanceOf(kGiro), rupiah("1040000"));
}

TEST_F(TransaksiABA, InterestEqualToItsTaxIsNothingToBook)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        chooseCode(answers, f, "101");
        type(f, "no_rekening", kGiro);
        type(f, "jml_bunga", QStringLiteral("10000"));
        type(f, "jml_pajak", QStringLiteral("10000"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Jumlah yang diterima masil nol...!")});
    });
    EXPECT_EQ(movementsOf(kGiro), QStringList());
}

// The chosen code's flag decides the authoriser's limit and is written on
// the rows, not the flag of the first code of the list.
TEST_F(TransaksiABA, TheChosenCodesCashFlagIsTheOneUsed)
{
    exec(QStringLiteral("UPDATE %1.aba_kode_trans SET tob = IF(kode_trans = '202', 'T', 'O')").arg(DbName));
    QString requestedTob;
    openEntry([&](Tfr_TransaksiABA& f) {
        typeWithdrawal(answers, f, "100000");
        answers.nextQuestion(true);
        answers.nextModal([&](QDialog& d) {
            requestedTob = OtorisasiTob;
            return int(QDialog::Rejected);
        });
        click(f, "bt_save");
        saveApproved(answers, f);
    });
    EXPECT_EQ(requestedTob, QStringLiteral("T"));
    EXPECT_EQ(value(QStringLiteral("SELECT tob FROM %1.abatrans WHERE no_rekening=%2 AND kode_trans='202'").arg(DbName, q(kGiro))),
              QStringLiteral("T"));
}

// The proposed receipt number is taken inside the save: a number another
// teller took meanwhile gives the next one.
TEST_F(TransaksiABA, TheProposedReceiptIsTakenInsideTheSave)
{
    sectest::setParam(QStringLiteral("ABA_CETAK_KUITANSI_KHUSUS"), QStringLiteral("YA"));
    openEntry([&](Tfr_TransaksiABA& f) { EXPECT_EQ(f.no_kwitansi->text(), QStringLiteral("001.000001")); });
    exec(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi) VALUES "
                        "(%1.get_next_id(), '2024-03-14', %2, '100', '102', '001.000041')")
             .arg(DbName, q(kTabungan)));
    // A row that belongs to another row does not count.
    exec(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, "
                        "modul_id_source) VALUES (%1.get_next_id(), '2024-03-14', %2, '100', '104', '001.000077', 'ABA')")
             .arg(DbName, q(kTabungan)));
    exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, q(kTabungan)));
    openEntry([&](Tfr_TransaksiABA& f) {
        EXPECT_EQ(f.no_kwitansi->text(), QStringLiteral("001.000042"));
        typeWithdrawal(answers, f, "100000");
        // Another teller books 001.000042 meanwhile.
        zdb::SqlConnection& other = ztest::testDb().other();
        ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                             "kuitansi) VALUES (%1.get_next_id(), '2024-03-15', %2, '100', '102', '001.000042')")
                                  .arg(DbName, other.quote(kTabungan))));
        ASSERT_TRUE(other.run(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, other.quote(kTabungan))));
        saveApproved(answers, f);
        EXPECT_EQ(f.no_kwitansi->text(), QStringLiteral("001.000043"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT kuitansi FROM %1.abatrans WHERE no_rekening=%2 AND kode_trans='202'").arg(DbName, q(kGiro))),
              QStringLiteral("001.000043"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT no_bukti) FROM %1.transaksi_master WHERE modul_id_source='ABA'")
                        .arg(DbName)),
              QStringLiteral("001.000043"));
}

TEST_F(TransaksiABA, ABranchsClosedCashDateRefusesTheSave)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS010"), QStringLiteral("15/03/2024"));
    sectest::loginAs("tel10", "010", "010");
    openEntry([&](Tfr_TransaksiABA& f) {
        type(f, "no_rekening", kDeposito);
        type(f, "no_rek_coa", QStringLiteral("1010102"));
        type(f, "jml_pokok", QStringLiteral("100000"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!")));
        EXPECT_EQ(answers.questionsAsked(), 0);
    });
    EXPECT_EQ(movementsOf(kDeposito), QStringList());
}

TEST_F(TransaksiABA, UnverifiedAndClosedPlacementsAreRefused)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        type(f, "no_rekening", QStringLiteral("001.01.000009"));
        type(f, "no_rekening", QStringLiteral("001.01.000008"));
        type(f, "no_rekening", QStringLiteral("999"));
        EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"),
                                                       QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"),
                                                       QStringLiteral("No Rekening tersebut tidak ada")}));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
}

// The reply to the save is lost on the network: the movement is booked
// exactly once and reported as saved.
TEST_F(TransaksiABA, ALostReplyBooksTheMovementOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openEntry([&](Tfr_TransaksiABA& f) {
        typeWithdrawal(answers, f, "250000");
        proxy.loseNext(QStringLiteral("sp_ABAKunciSaldo"), ztest::FaultProxy::Loss::Reply);
        saveApproved(answers, f);
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_NE(f.LastAbatransId(), 0);
    });
    EXPECT_EQ(movementsOf(kGiro).size(), 1);
    EXPECT_EQ(placementVouchers().size(), 1);
    EXPECT_EQ(balanceOf(kGiro), rupiah("750000"));
}

TEST_F(TransaksiABA, TheValidationLinePrintsTheSavedMovement)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        type(f, "no_rekening", kGiro);
        type(f, "no_rek_coa", QStringLiteral("1010102"));
        type(f, "no_kwitansi", QStringLiteral("KW-9"));
        type(f, "jml_pokok", QStringLiteral("100000"));
        saveApproved(answers, f);
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        click(f, "bt_validasi");
        EXPECT_TRUE(f.LastValidationText().startsWith(QStringLiteral("Rek. : 001.01.000001  Nama : BANK 001.01.000001\r\nKW-9 / 911\r\n"
                                                                     "102-Penempatan ABA  Rp. 100,000.00\r\nUser : TEL1  Tgl : 15/03/2024")))
            << f.LastValidationText().toStdString();
        sectest::setParam(QStringLiteral("SETTING_VALIDASI"), QStringLiteral("QOV"));
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        click(f, "bt_validasi");
        EXPECT_TRUE(f.LastValidationText().startsWith(QStringLiteral("D...GIRO BANK LAIN 100,000\r\nK...KAS BESAR 100,000\r\n")))
            << f.LastValidationText().toStdString();
    });
}

// A journal deleted from the ledger takes its lines with it.
TEST_F(TransaksiABA, DeletingAJournalTakesItsLines)
{
    openEntry([&](Tfr_TransaksiABA& f) {
        typeWithdrawal(answers, f, "100000");
        saveApproved(answers, f);
    });
    exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source='ABA'").arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_detail d LEFT JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                   "WHERE m.trans_id IS NULL OR m.kode_jurnal <> 'SA'")
                        .arg(DbName)),
              QStringLiteral("0"));
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1050101 placements principal: ledger 1,000,000.00 sub-ledger 900,000.00")},
                            QStringLiteral("the test deletes the withdrawal's journal itself"));
}

// ---- placements paid out of a cash account -----------------------------

// The till of the head office (1010101, the tellers' cash) gets 1,000,000
// the way a bank gets it: a withdrawal from the current-account placement.
void fillHeadOfficeTill(ztest::ScriptedAnswers& answers, Tfr_TransaksiABA& f)
{
    chooseCode(answers, f, "202");
    type(f, "no_rekening", kGiro);
    type(f, "no_rek_coa", QStringLiteral("1010101"));
    type(f, "jml_pokok", QStringLiteral("1000000"));
    saveApproved(answers, f);
    ASSERT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
}

int rowOf(const zdb::SqlQuery& q, const QString& kode_perk)
{
    for (int r = 0; r < q.rowCount(); ++r)
        if (q.value(r, q.fieldIndex(QStringLiteral("kode_perk"))).toString() == kode_perk)
            return r;
    return -1;
}

Amount tillOf(const char* office)
{
    return Amount::fromText(value(QStringLiteral("SELECT COALESCE(SUM(d.debet - d.kredit), 0) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                "ON m.trans_id = d.master_id WHERE d.kode_perk = '1010101' AND m.kode_kantor = %2")
                     .arg(DbName, q(office))));
}

QString tillShortMessage(const char* balance)
{
    return QStringLiteral("Saldo Kas 1010101 Kantor 001 : ") + QString::fromLatin1(balance)
        + QStringLiteral("\r\nSaldo Kas tidak cukup, Transaksi tidak dapat dilanjutkan !");
}

// A placement (102) paid out of the head office's till never takes the
// office's cash below zero: one cent more than the till holds is refused
// with the office's balance and nothing is written; exactly what it holds
// passes. The same for a placement of another branch booked at the head
// office (its cash leg is the head office's). The GL picker shows the
// booking office's balance of the till, not the bank's.
TEST_F(TransaksiABA, APlacementNeverTakesTheBookingOfficesCashBelowZero)
{
    ASSERT_EQ(tillOf("001"), Amount());
    struct Case {
        QString account;
        bool otherBranch;
        const char* tooMuch;
        const char* exact;
        const char* shownBalance;
    };
    const Case cases[] = {
        {kTabungan, false, "1000000.01", "600000", "1,000,000.00"},
        {kDeposito, true, "400000.01", "400000", "400,000.00"},
    };
    openEntry([&](Tfr_TransaksiABA& f) {
        fillHeadOfficeTill(answers, f);
        ASSERT_EQ(tillOf("001"), rupiah("1000000"));
        for (const Case& k : cases) {
            SCOPED_TRACE(k.account.toStdString());
            click(f, "bt_reset");  // back to a placement (102)
            answers.clear();
            if (k.otherBranch)
                answers.nextQuestion(true);  // "berbeda dengan kantor anda" on entering it
            type(f, "no_rekening", k.account);
            // The picker's balance of the till is the booking office's.
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& picker = static_cast<Tfr_DaftarPerkiraan&>(d);
                zdb::SqlQuery& list = picker.MyQDaftarPerkiraan;
                const int row = rowOf(list, QStringLiteral("1010101"));
                EXPECT_GE(row, 0);
                EXPECT_EQ(Amount::fromText(list.value(row, list.fieldIndex(QStringLiteral("saldo_akhir"))).toString()),
                          tillOf("001"));
                picker.DBGrid1->setCurrentRow(row);
                picker.bt_pilihClick();
                return d.result();
            });
            click(f, "bt_search_rek_coa");
            EXPECT_EQ(f.no_rek_coa->text(), QStringLiteral("1010101"));
            type(f, "jml_pokok", QString::fromLatin1(k.tooMuch));
            if (k.otherBranch)
                answers.nextQuestion(true);  // and again on saving
            const int asked = answers.questionsAsked();
            click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), tillShortMessage(k.shownBalance));
            EXPECT_EQ(answers.questionsAsked(), asked + (k.otherBranch ? 1 : 0));  // no authorisation asked
            EXPECT_EQ(movementsOf(k.account), QStringList());

            type(f, "jml_pokok", QString::fromLatin1(k.exact));
            if (k.otherBranch)
                answers.nextQuestion(true);
            saveApproved(answers, f);
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
            EXPECT_EQ(movementsOf(k.account).size(), 1);
        }
    });
    EXPECT_EQ(tillOf("001"), Amount());
    EXPECT_EQ(tillOf("010"), Amount());
}

// A placement's save script paying `amount` out of the head office's till
// into `account`, as a teller's entry screen saves it.
QString placementScript(const QString& account, const char* amount)
{
    rules::PlacementPosting p;
    p.kode_trans = rules::KodePenempatan;
    p.tob = QStringLiteral("O");
    p.no_rekening = account;
    p.tgl_trans = kBusinessDate;
    p.jam = QStringLiteral("10:00:00");
    p.kuitansi = QStringLiteral("KW");
    p.keterangan = QStringLiteral("Penempatan");
    p.total = rupiah(amount);
    p.kode_perk_ob = QStringLiteral("1010101");
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = QStringLiteral("001");
    const rules::PostingSetup s = interbank::LookupPostingSetup(account, QString(), QStringLiteral("001"));
    const rules::PlacementBuild b = rules::BuildPlacementRows(p, s, interbank::InterOfficeAccount);
    EXPECT_FALSE(b.refusal);
    return interbank::PlacementScript(p, b.rows, {}).join(QStringLiteral("\r\n"));
}

// Two tellers place 600,000 each out of the head office's till of 1,000,000
// into two different placements at the same moment: both pass the screen's
// check, the server lets one through.
TEST_F(TransaksiABA, TwoPlacementsOutOfOneTillAtTheSameMomentNeverBothPass)
{
    openEntry([&](Tfr_TransaksiABA& f) { fillHeadOfficeTill(answers, f); });
    const QString mine = placementScript(kTabungan, "600000");
    const QString theirsScript = placementScript(kGiro, "600000");

    zdb::SqlConnection& here = dm_qln1->MyCon2;
    ASSERT_TRUE(here.startTransaction());
    ASSERT_TRUE(here.run(mine)) << here.lastError().text().toStdString();
    zdb::ScriptResult theirs;
    std::atomic<bool> finished{false};
    const ztest::TestDb& info = ztest::testDb();
    std::thread otherTeller([&] {
        zdb::SqlConnection c(QStringLiteral("second_aba_till"));
        info.configure(c);
        theirs = zdb::runScript(c, theirsScript);
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(finished) << "the second placement did not wait for the first: " << theirs.error.toStdString();
    ASSERT_TRUE(here.commit());
    otherTeller.join();

    EXPECT_FALSE(theirs.ok);
    EXPECT_TRUE(theirs.error.contains(tillShortMessage("400,000.00"))) << theirs.error.toStdString();
    EXPECT_EQ(movementsOf(kTabungan).size(), 1);
    EXPECT_EQ(movementsOf(kGiro).size(), 1);  // the withdrawal that filled the till
    EXPECT_EQ(tillOf("001"), rupiah("400000"));
}

}  // namespace
