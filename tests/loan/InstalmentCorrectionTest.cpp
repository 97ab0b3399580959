// Goal: an instalment booked on an earlier date and an instalment that
// moves the due dates are written as the bank needs them: the back date is
// checked on the screen against the calendar and the closed month; a
// correction books on its date, keeps its history row and queues its
// journal and the re-run of its month in the same transaction (nothing of
// it when the save fails); a transfer above the teller's transfer limit
// needs an authoriser; a move shifts the schedule from the right
// instalment, keeps the old rows, rewrites the billing day and maturity,
// records the move and queues the journal that posts the running interest
// and the fee; a move computed from a schedule another teller has changed
// meanwhile is refused.
// Method: the teller opens the screens from the menu on the running loan
// (bills of 1,000,000 + 30,000 due 15 March, April and May 2024, the
// business date 15 March); the runner's work is done by running a queued
// job's text; the rows are read back.
#include "core/ParamTable.h"
#include "core/WorkerRun.h"
#include "core/pickers/GridSettings.h"
#include "loan/AccrualRun.h"
#include "loan/AmortisationRun.h"
#include "loan/KoreksiTransaksiAngsuranKredit.h"
#include "loan/TransaksiPerubahanJTTempoAngsuranKredit.h"
#include "loan/rules/CorrectionRules.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QSpinBox>

using namespace loanmoney;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace correctionscreens {

using Correction = Tfr_KoreksiTransaksiAngsuranKredit;
using Move = Tfr_TransaksiPerubahanJTTempoAngsuranKredit;

void openCorrection(ztest::ScriptedAnswers& answers, const std::function<void(Correction&)>& body)
{
    savtest::runFromMenu<Correction>(answers, "Mfr_KoreksiTransaksiAngsuranKredit", body);
}

void openMove(ztest::ScriptedAnswers& answers, const std::function<void(Move&)>& body)
{
    savtest::runFromMenu<Move>(answers, "Mfr_TransaksiPerubahanJTTempoAngsuranKredit", body);
}

template <class Screen>
void chooseCode(Screen& f, const QString& code)
{
    f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(code));
    f.cb_kode_transaksiClick();
}

void backDate(Correction& f, const QDate& d)
{
    f.tgl_transaksi->setDate(d);
    f.tgl_transaksiExit();
}

QString firstRow(const QString& sql) { return rows(sql.arg(DbName)).value(0); }

qint64 lastPayment()
{
    return value(QStringLiteral("SELECT MAX(kretrans_id) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'")
                     .arg(DbName, q(kRunningLoan)))
        .toLongLong();
}

int count(const QString& sql) { return value(sql.arg(DbName)).toInt(); }

// What the server's runner does with a job: runs its call in the bank's
// schema.
void runJob(const QString& callText)
{
    QString call = callText;
    if (call.startsWith(QStringLiteral("CALL `")))
        call.insert(5, DbName + QStringLiteral("."));
    exec(call);
}

// The bills moved to the 25th: nothing is in arrears on 15 March and the
// next instalment, 1, falls due on 25 March.
void billsOnThe25th()
{
    exec(QStringLiteral("UPDATE %1.kretrans SET tgl_trans = tgl_trans + INTERVAL 10 DAY WHERE no_rekening=%2 AND my_kode_trans='200'")
             .arg(DbName, q(kRunningLoan)));
}

// Instalment 1 due 25 March moved to 10 April, its running interest and fee
// typed as paid.
void moveToTheTenthOfApril(Move& f)
{
    type(f, "no_rekening", kRunningLoan);
    f.tgl_jt_tempo_baru->setDate(QDate(2024, 4, 10));
    f.tgl_jt_tempo_baruExit();
    type(f, "jml_setoran_all", QStringLiteral("30484"));
}

QStringList scheduleDates()
{
    return rows(QStringLiteral("SELECT CONCAT(angsuran_ke, ' ', tgl_trans) FROM %1.kretrans WHERE no_rekening=%2 "
                               "AND my_kode_trans='200' ORDER BY angsuran_ke")
                    .arg(DbName, q(kRunningLoan)));
}

// "Simpan" pressed with the read whose text holds `needle` lost, and its
// repeat on the new session: the link is down. The teller is told, nothing
// is booked, the groups and "Jadwal" stay locked and "Simpan" is back.
void saveWithTheLinkDown(ztest::ScriptedAnswers& answers, Tfr_TransaksiAngsuranKredit& f, const QString& needle)
{
    const SaveInputs inputs = instalmentSaveInputs(f);
    const QList<bool> before = inputs.state();
    {
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.lose(needle, ztest::FaultProxy::Loss::Request, 2);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(proxy.losses(), 2);
    }
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Lost connection to server during query"));
    EXPECT_EQ(f.LastKretransId(), 0);
    EXPECT_EQ(inputs.state(), inputs.afterAFailureBeforeTheSend(before));
}

class InstalmentCorrection : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        for (const char* key : {"fr_KoreksiTransaksiAngsuranKredit", "fr_TransaksiPerubahanJTTempoAngsuranKredit"})
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, key);
    }
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        for (const char* table : {"history_koreksi_transaksi_kredit", "kretrans_history", "history_perubahan_jt_tempo", "hari_libur",
                                  "error_log"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        // February is closed; its last working day is the last EOM.
        savtest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), QStringLiteral("29/02/2024"));
        savtest::setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("YA"));
        savtest::setParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("TIDAK"));
        savtest::setParam(QStringLiteral("KRE_ADM_PERUBAHAN_JTTEMPO"), QStringLiteral("0.5"));
    }
};

}  // namespace correctionscreens

using namespace correctionscreens;

TEST_F(InstalmentCorrection, ServerFunctionsOfTheDatesAndFigures)
{
    exec(QStringLiteral("INSERT INTO %1.hari_libur (tgl, keterangan) VALUES ('2024-02-29', 'Libur')").arg(DbName));
    // 1 March 2024 is a Friday: 29 February is a holiday, 28 February a
    // Wednesday.
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_prev_day_work('2024-03-01')").arg(DbName)), QStringLiteral("2024-02-28"));
    // Monday 4 March: Sunday is skipped, Saturday only while it is off.
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_prev_day_work('2024-03-04')").arg(DbName)), QStringLiteral("2024-03-02"));
    savtest::setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("TIDAK"));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_prev_day_work('2024-03-04')").arg(DbName)), QStringLiteral("2024-03-01"));
    const QString acc = q(kRunningLoan);
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_next_tgl_angsuran(%2, '2024-03-15')").arg(DbName, acc)), QStringLiteral("2024-03-15"));
    // Running interest: 5 of the 31 days to 15 April of a 30,000 bill; none
    // on a due date.
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_bunga_berjalan(%2, '2024-03-20')").arg(DbName, acc)), QStringLiteral("4838.71"));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_bunga_berjalan(%2, '2024-03-15')").arg(DbName, acc)), QStringLiteral("0.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_bunga_berjalan(%2, '2024-06-01')").arg(DbName, acc)), QStringLiteral("0.00"));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                        "bunga, denda, disc_denda) VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-15', 1, 1000000, 30000, "
                        "5000, 2500), (%1.get_next_id(), %2, '300', '300', '2024-03-16', 2, 1000000, 30000, 0, 700)")
             .arg(DbName, acc));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_total_disc_denda(%2, '2024-03-15')").arg(DbName, acc)), QStringLiteral("2500.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_next_tgl_angsuran(%2, '2024-03-16')").arg(DbName, acc)), QStringLiteral("2024-05-15"));
    exec(QStringLiteral("UPDATE %1.kretrans SET angsuran_ke = 3 WHERE no_rekening=%2 AND my_kode_trans='300' AND angsuran_ke = 2")
             .arg(DbName, acc));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                        "bunga) VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-16', 2, 1000000, 30000)")
             .arg(DbName, acc));
    EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(%1.get_next_tgl_angsuran(%2, '2024-03-16'), 'none')").arg(DbName, acc)),
              QStringLiteral("none"));
    // The payments stood only for the functions to read: no journal, no balance.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'").arg(DbName, acc));
}

TEST_F(InstalmentCorrection, TheBackDateIsCheckedWhenLeftAndTheLastEomPutBack)
{
    exec(QStringLiteral("INSERT INTO %1.hari_libur (tgl, keterangan) VALUES ('2024-03-11', 'Hari Raya Nyepi')").arg(DbName));
    openCorrection(answers, [&](Correction& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Transaksi Angsuran Kredit"));
        type(f, "no_rekening", kRunningLoan);
        EXPECT_TRUE(f.tgl_transaksi->isEnabled());
        EXPECT_EQ(f.tgl_transaksi->date(), savtest::kBusinessDate);
        // A day before the last EOM (Thursday 29 February).
        backDate(f, QDate(2024, 2, 28));
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("\r\nMaaf, tanggal transaksi anda berbeda dengan EOM terakhir,  tgl transaksi dibuat otomatis...!"));
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 2, 29));
        EXPECT_EQ(f.tgl_transfer->date(), QDate(2024, 2, 29));
        backDate(f, QDate(2024, 3, 11));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("\r\nHARI RAYA NYEPI"));
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 2, 29));
        const int shown = int(answers.messages().size());
        backDate(f, QDate(2024, 3, 1));
        EXPECT_EQ(int(answers.messages().size()), shown);
        EXPECT_EQ(f.tgl_transfer->date(), QDate(2024, 3, 1));
    });
}

TEST_F(InstalmentCorrection, ABackDatedPaymentQueuesItsJournalAndItsMonthWithIt)
{
    qint64 id = 0;
    openCorrection(answers, [&](Correction& f) {
        chooseCode(f, lr::KodeTunai);
        type(f, "no_rekening", kRunningLoan);
        // The last EOM, in the closed February: a leap month's end.
        backDate(f, QDate(2024, 2, 29));
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.LastKretransId();
        ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
        // No journal yet: the validation print finds none and says so in
        // the error log only.
        f.bt_validasiClick();
        EXPECT_TRUE(f.LastPrintParameters().isEmpty());
    });
    EXPECT_EQ(firstRow(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, pokok, bunga, angsuran_ke) FROM %1.kretrans WHERE "
                                      "kretrans_id=") + QString::number(id)),
              QStringLiteral("2024-02-29|1000000.00|30000.00|1"));
    EXPECT_EQ(firstRow(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, tgl_trans) FROM %1.history_koreksi_transaksi_kredit "
                                      "WHERE kretrans_id=") + QString::number(id)),
              kRunningLoan + QStringLiteral("|2024-03-15"));
    const QStringList jobs = rows(QStringLiteral("SELECT CONCAT(modul, ' ', job_todo) FROM %1.sys_jobtodo ORDER BY id").arg(DbName));
    const QString tail = QStringLiteral("('2024-02-29','%1')").arg(kRunningLoan);
    EXPECT_EQ(jobs, (QStringList{QStringLiteral("KRE CALL %1.`sp_posting_jurnal_aka_kre`(\"KRE\",%2)").arg(DbName).arg(id),
                                 QStringLiteral("KRE CALL sp_amortisasi_kredit_rekening") + tail,
                                 QStringLiteral("KRE CALL sp_accru_back_kredit_rekening") + tail,
                                 QStringLiteral("KRE CALL sp_accru_kredit_rekening") + tail,
                                 QStringLiteral("KRE CALL sp_ppapwd_kredit_rekening") + tail,
                                 QStringLiteral("KRE CALL sp_amortisasi_pbyd_rekening") + tail}));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.error_log WHERE ket LIKE 'ERROR:Jurnal Tidak ditemukan%'")), 1);
    EXPECT_TRUE(loanJournal(id).isEmpty());
    // The server's job runner posts it, first of the six.
    ztest::runJobs();
    EXPECT_EQ(loanJournal(id), (QStringList{"1010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(is_done, '|', attempts) FROM %1.sys_jobtodo ORDER BY id LIMIT 1").arg(DbName)),
              QStringLiteral("1|1"));
}

TEST_F(InstalmentCorrection, AFailedSaveLeavesNoPaymentHistoryOrJob)
{
    // The history table is taken away: the save's last statement fails.
    exec(QStringLiteral("RENAME TABLE %1.history_koreksi_transaksi_kredit TO %1.history_koreksi_lain").arg(DbName));
    openCorrection(answers, [&](Correction& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // "Proses Simpan Gagal...!, Coba lagi ..."
        click(f, "bt_save");
    });
    exec(QStringLiteral("RENAME TABLE %1.history_koreksi_lain TO %1.history_koreksi_transaksi_kredit").arg(DbName));
    EXPECT_EQ(lastPayment(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.history_koreksi_transaksi_kredit")), 0);
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
}

TEST_F(InstalmentCorrection, ATransferAboveTheTransferLimitNeedsAnAuthoriserHere)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 500000 WHERE `user`='tel1'").arg(DbName));
    // The instalment screen books it without one.
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeTabungan);
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        answers.nextQuestion(true);
        click(f, "bt_save");
    });
    EXPECT_NE(lastPayment(), 0);
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE my_kode_trans IN ('300', '500')").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source='KRE'").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000103')").arg(DbName));
    openCorrection(answers, [&](Correction& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeTabungan);
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_EQ(lastPayment(), 0);
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("koreksi angsuran"));
        click(f, "bt_save");
    });
    EXPECT_EQ(firstRow(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, otorisasi, no_rekening_tabungan) FROM %1.kretrans WHERE "
                                      "my_kode_trans='300'")),
              QStringLiteral("310|721|001.000103"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("204567"));
}

TEST_F(InstalmentCorrection, AMoveInTheMonthShiftsTheRowsAfterTheArrears)
{
    qint64 id = 0;
    openMove(answers, [&](Move& f) {
        chooseCode(f, lr::KodeTunai);
        type(f, "no_rekening", kRunningLoan);
        // Instalment 1 is due today and unpaid: it stays, the others move.
        EXPECT_EQ(f.tgl_jt_tempo_angsuran->date(), QDate(2024, 3, 15));
        EXPECT_EQ(f.Lbljttempoang->text(), QStringLiteral("Jt. Tempo Angsuran Ke 1"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("1000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_bunga), rupiah("30000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_bunga_berjalan), Amount());
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_adm), rupiah("15000"));   // 0.5 % of 3,000,000
        // Too far: refused, the current due date back.
        f.tgl_jt_tempo_baru->setDate(QDate(2024, 4, 14));
        f.tgl_jt_tempo_baruExit();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Tanggal Perubahan Melewati Batas Maksimal 30 hari...!!!"));
        EXPECT_EQ(f.tgl_jt_tempo_baru->date(), QDate(2024, 3, 15));
        f.tgl_jt_tempo_baru->setDate(QDate(2024, 3, 20));
        f.tgl_jt_tempo_baruExit();
        EXPECT_EQ(f.DayShift(), 5);
        // The running interest to the new date, and the total with it.
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_bunga_berjalan), rupiah("4839"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_total), rupiah("1049839"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Jumlah setoran masih nol...!")));
        type(f, "jml_setoran_all", QStringLiteral("1049000"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Jumlah setelah transaksi tidak nol...!")));
        type(f, "jml_setoran_all", QStringLiteral("1049839"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.LastKretransId();
        ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
        // Its journal is the runner's: the validation prints at once.
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        f.bt_validasiClick();
        EXPECT_FALSE(f.LastPrintParameters().isEmpty());
    });
    EXPECT_EQ(firstRow(QStringLiteral("SELECT CONCAT_WS('|', pokok, bunga, bunga_berjalan, adm_lainnya, denda) FROM %1.kretrans "
                                      "WHERE kretrans_id=") + QString::number(id)),
              QStringLiteral("1000000.00|30000.00|4839.00|15000.00|0.00"));
    EXPECT_EQ(scheduleDates(), (QStringList{"1 2024-03-15", "2 2024-04-20", "3 2024-05-20"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(angsuran_ke, ' ', tgl_trans) FROM %1.kretrans_history ORDER BY angsuran_ke").arg(DbName)),
              (QStringList{"2 2024-04-15", "3 2024-05-15"}));
    EXPECT_EQ(firstRow(QStringLiteral("SELECT CONCAT_WS('|', tgl_tagihan, flag_jadwal, tgl_jatuh_tempo) FROM %1.kredit WHERE "
                                      "no_rekening='001.K00001'")),
              QStringLiteral("20|1|2024-05-20"));
    EXPECT_EQ(firstRow(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, tgl, tgl_tagihan_lama, tgl_tagihan_baru, adm_lainnya, "
                                      "bunga_berjalan, tgl_jatuh_tempo_lama) FROM %1.history_perubahan_jt_tempo")),
              kRunningLoan + QStringLiteral("|2024-03-15|15|20|15000.00|4839.00|2024-05-15"));
    const QString job = value(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul='KRE'").arg(DbName));
    EXPECT_EQ(job, QStringLiteral("CALL `sp_posting_jurnal_aka_kre_pelunasan`(\"KRE\",%1)").arg(id));
    EXPECT_TRUE(loanJournal(id).isEmpty());
    runJob(job);
    EXPECT_EQ(loanJournal(id), (QStringList{"1010101 D 1049839.00", "1030101 K 1000000.00", "4020101 K 34839.00",
                                            "401010302 K 15000.00"}));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
}

TEST_F(InstalmentCorrection, AMoveToALaterMonthPutsEveryRowOnTheNewDay)
{
    billsOnThe25th();
    openMove(answers, [&](Move& f) {
        moveToTheTenthOfApril(f);
        EXPECT_EQ(f.tgl_jt_tempo_angsuran->date(), QDate(2024, 3, 25));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), Amount());
        // 16 of the 31 days from 25 March to 25 April of a 30,000 bill,
        // and the fee.
        EXPECT_EQ(savingsui::AmountOf(f.jml_total), rupiah("30484"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setelah_transaksi), Amount());
        answers.nextQuestion(true);
        click(f, "bt_save");
        ASSERT_NE(f.LastKretransId(), 0) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(scheduleDates(), (QStringList{"1 2024-04-10", "2 2024-05-10", "3 2024-06-10"}));
    EXPECT_EQ(firstRow(QStringLiteral("SELECT CONCAT_WS('|', tgl_tagihan, tgl_jatuh_tempo) FROM %1.kredit WHERE "
                                      "no_rekening='001.K00001'")),
              QStringLiteral("10|2024-06-10"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans_history")), 3);
}

// The move's read of the history columns (after the lock), the link down:
// nothing moved or booked, the groups (the new date with them) and "Jadwal"
// stay locked and "Simpan" is back; with the link back the same move is
// saved once.
TEST_F(InstalmentCorrection, AMoveWhoseReadFailsAfterTheLockGivesTheScreenBack)
{
    billsOnThe25th();
    openMove(answers, [&](Move& f) {
        moveToTheTenthOfApril(f);
        saveWithTheLinkDown(answers, f, QStringLiteral("'kretrans_history' AND is_generated"));
        EXPECT_FALSE(f.tgl_jt_tempo_baru->isEnabled());
        EXPECT_FALSE(f.jml_setor_bunga_berjalan->isEnabled());
        EXPECT_EQ(scheduleDates(), (QStringList{"1 2024-03-25", "2 2024-04-25", "3 2024-05-25"}));
        EXPECT_EQ(f.tgl_jt_tempo_baru->date(), QDate(2024, 4, 10));
        answers.nextQuestion(true);
        click(f, "bt_save");
        ASSERT_NE(f.LastKretransId(), 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(scheduleDates(), (QStringList{"1 2024-04-10", "2 2024-05-10", "3 2024-06-10"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.history_perubahan_jt_tempo")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='300'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans_history")), 3);
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("moved again"));
}

// Another teller pays instalment 1 while the move is on the screen: the
// move's dates are stale and it is refused whole.
TEST_F(InstalmentCorrection, AMoveFromAScheduleChangedMeanwhileIsRefused)
{
    billsOnThe25th();
    openMove(answers, [&](Move& f) {
        moveToTheTenthOfApril(f);
        ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(cashInstalmentRow(1), {}, loan::TakePaymentStart(), {}),
                                        QStringLiteral("test")));
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Angsuran ke 1 sudah dibayar...!")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(scheduleDates(), (QStringList{"1 2024-03-25", "2 2024-04-25", "3 2024-05-25"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.history_perubahan_jt_tempo")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='300'")), 1);
}

// Another teller moves the same loan's due dates first (no instalment is
// paid): the second move would shift rows from a date they no longer have.
TEST_F(InstalmentCorrection, ASecondMoveFromTheOldDueDateIsRefused)
{
    billsOnThe25th();
    openMove(answers, [&](Move& f) {
        moveToTheTenthOfApril(f);
        exec(QStringLiteral("UPDATE %1.kretrans SET tgl_trans = tgl_trans + INTERVAL 2 DAY WHERE no_rekening=%2 AND my_kode_trans='200'")
                 .arg(DbName, q(kRunningLoan)));
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jadwal angsuran rekening tersebut sudah berubah")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(scheduleDates(), (QStringList{"1 2024-03-27", "2 2024-04-27", "3 2024-05-27"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='300'")), 0);
}

namespace correctionscreens {

// The re-runs of a closed month work on two loans: the first disbursed on
// 15 January in `instalments` bills, the other branch's disbursed on 1
// February in three.
const QString kBackDated = QStringLiteral("001.K00005");
const QString kOtherBranch = QStringLiteral("010.K00001");

void insertFebruaryLoans(int instalments = 3)
{
    for (const auto& [account, disbursed] : {std::pair{kBackDated, QDate(2024, 1, 15)}, std::pair{kOtherBranch, QDate(2024, 2, 1)}}) {
        LoanRow l;
        l.no_rekening = account;
        l.kode_kantor = account.left(3);
        l.tgl_realisasi = disbursed;
        l.instalments = account == kBackDated ? instalments : 3;
        insertLoan(l);
        insertBills(l);
        disburseDirectly(l);
    }
}

// A month-end run of the branch as it runs on 29 February, the business
// date put back after.
QString onFebruary29(QString (*run)(const QString&, bool), const QString& branch, bool cancelFirst = false)
{
    SystemDate = QDate(2024, 2, 29);
    const QString error = run(branch, cancelFirst);
    SystemDate = savtest::kBusinessDate;
    return error;
}

// The teller's cash instalment of `amount` on the loan, back-dated to 29
// February.
void payOnFebruary29(ztest::ScriptedAnswers& answers, const QString& account, const QString& amount)
{
    openCorrection(answers, [&](Correction& f) {
        chooseCode(f, lr::KodeTunai);
        type(f, "no_rekening", account);
        backDate(f, QDate(2024, 2, 29));
        type(f, "jml_setoran_all", amount);
        answers.nextQuestion(true);
        click(f, "bt_save");
        ASSERT_NE(f.LastKretransId(), 0) << answers.messageTexts().join(u'|').toStdString();
    });
}

// "done|error" of each queued call of the procedure.
QStringList jobOutcomes(const char* procedure)
{
    return rows(QStringLiteral("SELECT CONCAT(is_done, '|', IFNULL(last_error, '')) FROM %1.sys_jobtodo WHERE job_todo LIKE "
                               "'CALL %2%'")
                    .arg(DbName, QString::fromLatin1(procedure)));
}

// A lost reply: the procedure's jobs are queued again and run again.
void requeueAndRun(const char* procedure)
{
    exec(QStringLiteral("INSERT INTO %1.sys_jobtodo (modul, job_todo, created) SELECT modul, job_todo, NOW() FROM %1.sys_jobtodo "
                        "WHERE job_todo LIKE 'CALL %2%'")
             .arg(DbName, QString::fromLatin1(procedure)));
    ztest::runJobs();
}

// The procedure refuses a loan the bank does not have.
void expectUnknownLoanRefused(const char* procedure)
{
    zdb::SqlQuery unknown(MainConnection());
    unknown.setSql(QStringLiteral("CALL %1.%2('2024-02-29', '999.K99999')").arg(DbName, QString::fromLatin1(procedure)));
    EXPECT_FALSE(unknown.exec());
    EXPECT_TRUE(unknown.errorText().contains(QStringLiteral("Rekening kredit tidak ada"))) << unknown.errorText().toStdString();
}

// February's accrued interest of the branches as their month-end run books
// it: computed and posted on 29 February (the cut-off the month's end), per
// product group and office as the settings say.
QString runFebruaryAccrual(const QString& branch, bool cancelFirst = false)
{
    const QString table = *loan::AccrualWorkTable(QStringLiteral("koreksi"), QDateTime());
    loan::CreateAccrualWorkTable(*MainConnection(), table);
    const QDate D(2024, 2, 29);
    loan::AccrualCompute compute{table, branch, D, D, QString()};
    loan::AccrualPost post;
    post.workTable = table;
    post.branch = branch;
    post.D = D;
    post.no_bukti = QStringLiteral("PYAD-02");
    post.userid = LoginUserId;
    post.mode = lr::AccrualJournalModeOf(QStringLiteral("YA"), GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("TIDAK")));
    const WorkOutcome o = RunOnWorker(
        [=](zdb::SqlConnection& c, WorkProgress& p) {
            if (cancelFirst)
                loan::CancelAccruals(c, loan::AccrualCancel{branch, true, D}, p);
            loan::ComputeAccrualBudget(c, compute, p);
            loan::PostAccruals(c, post, p);
        },
        {});
    loan::DropAccrualWorkTable(*MainConnection(), table);
    return o.ok ? QString() : o.error;
}

// The February accrual rows of the branch's loans and the journals of 29
// February, without their ids.
QStringList februaryAccruals(const QString& branch)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', t.no_rekening, t.tgl_trans, t.bunga, t.adm_lainnya, t.bunga_yad, t.kolek, "
                               "t.kuitansi, t.keterangan, t.kode_kantor, t.accrual, t.verifikasi) FROM %1.kretrans t JOIN "
                               "%1.app_kode_kantor a ON a.kode_kantor = t.kode_kantor WHERE t.my_kode_trans = '400' AND "
                               "t.tgl_trans BETWEEN '2024-02-01' AND '2024-02-29' AND a.kode_cabang = %2 ORDER BY t.no_rekening")
                    .arg(DbName, q(branch)))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', m.uraian, m.no_bukti, m.kode_kantor, GROUP_CONCAT(CONCAT(d.kode_perk, ' ', "
                              "d.debet, ' ', d.kredit) ORDER BY d.debet DESC SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                              "%1.transaksi_detail d ON d.master_id = m.trans_id JOIN %1.app_kode_kantor a ON a.kode_kantor = "
                              "m.kode_kantor WHERE m.tgl_trans = '2024-02-29' AND (m.uraian LIKE '%%PYAD%%' OR m.uraian LIKE 'Anggaran Accrual%%') "
                              "AND a.kode_cabang = %2 GROUP BY m.trans_id ORDER BY m.uraian, m.kode_kantor")
                   .arg(DbName, q(branch))
                   .replace(QStringLiteral("%%"), QStringLiteral("%")));
}

}  // namespace correctionscreens

// A back-dated instalment in February, closed with its accrual run: the
// instalment pays February's overdue bill, so the loan is current again at
// the month's end and accrues; the runner's re-run leaves February's rows
// and journals as a fresh run of the month gives them, twice run as once,
// and the other branch as it was.
TEST_F(InstalmentCorrection, TheRerunOfAClosedMonthGivesWhatAFreshRunGives)
{
    const QString& inArrears = kBackDated;
    const QString& otherBranch = kOtherBranch;
    // Disbursed on 15 January: bills of 1,000,000 + 30,000 on the 15th of
    // February, March and April; February's is unpaid at the month end.
    // The other branch's loan: disbursed on 1 February, current.
    insertFebruaryLoans();
    ztest::openBooks();
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001")), QString());
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("010")), QString());
    // The loan 14 days past due is not of class 1 and accrues nothing; the
    // running loan 30,000 x 15 / 29 = 15,517.24 -> 15,517.
    const QStringList before = februaryAccruals(QStringLiteral("001"));
    ASSERT_EQ(before.size(), 2) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before[0].startsWith(kRunningLoan + QStringLiteral("|2024-02-29|15517.00|0.00|"))) << before[0].toStdString();
    EXPECT_TRUE(before[1].endsWith(QStringLiteral("1030102 15517.00 0.00, 4020101 0.00 15517.00"))) << before[1].toStdString();
    const QStringList otherBefore = februaryAccruals(QStringLiteral("010"));
    ASSERT_EQ(otherBefore.size(), 2) << otherBefore.join(u'\n').toStdString();

    payOnFebruary29(answers, inArrears, QStringLiteral("1030000"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_kredit_rekening").value(0), QStringLiteral("1|"));
    // Paid on 29 February, it is current then: 30,000 x 15 / 29 as well.
    const QStringList rerun = februaryAccruals(QStringLiteral("001"));
    ASSERT_EQ(rerun.size(), 3) << rerun.join(u'\n').toStdString();
    EXPECT_EQ(rerun[0], before[0]);
    EXPECT_TRUE(rerun[1].startsWith(inArrears + QStringLiteral("|2024-02-29|15517.00|0.00|0.00|1|PYAD-02|"))) << rerun[1].toStdString();
    EXPECT_TRUE(rerun[2].endsWith(QStringLiteral("1030102 31034.00 0.00, 4020101 0.00 31034.00"))) << rerun[2].toStdString();
    EXPECT_EQ(februaryAccruals(QStringLiteral("010")), otherBefore);

    // A lost reply: the job is queued again and runs again, to the same rows.
    requeueAndRun("sp_accru_kredit_rekening");
    EXPECT_EQ(februaryAccruals(QStringLiteral("001")), rerun);

    // The month's run done afresh for the branch gives the same.
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001"), true), QString());
    EXPECT_EQ(februaryAccruals(QStringLiteral("001")), rerun);
}

// The same re-run where the bank journals each loan's accrual on its own
// (KRE_ACCRUAL_PER_REKENING "YA"): the loan's row goes with its own journal
// and comes back with a new one; the rows and journals equal a fresh run's,
// twice run as once.
TEST_F(InstalmentCorrection, TheRerunWithAJournalPerLoanGivesWhatAFreshRunGives)
{
    const QString& inArrears = kBackDated;
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
    insertFebruaryLoans();
    ztest::openBooks();
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001")), QString());
    const QStringList before = februaryAccruals(QStringLiteral("001"));
    ASSERT_EQ(before.size(), 2) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before[1].startsWith(QStringLiteral("Anggaran Accrual No Rek : ") + kRunningLoan)) << before[1].toStdString();

    payOnFebruary29(answers, inArrears, QStringLiteral("1030000"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_kredit_rekening").value(0), QStringLiteral("1|"));
    const QStringList rerun = februaryAccruals(QStringLiteral("001"));
    ASSERT_EQ(rerun.size(), 4) << rerun.join(u'\n').toStdString();
    EXPECT_TRUE(rerun[1].startsWith(inArrears + QStringLiteral("|2024-02-29|15517.00|"))) << rerun[1].toStdString();
    EXPECT_TRUE(rerun[2].startsWith(QStringLiteral("Anggaran Accrual No Rek : ") + kRunningLoan)) << rerun[2].toStdString();
    EXPECT_TRUE(rerun[3].startsWith(QStringLiteral("Anggaran Accrual No Rek : ") + inArrears)) << rerun[3].toStdString();
    EXPECT_TRUE(rerun[3].endsWith(QStringLiteral("1030102 15517.00 0.00, 4020101 0.00 15517.00"))) << rerun[3].toStdString();

    requeueAndRun("sp_accru_kredit_rekening");
    EXPECT_EQ(februaryAccruals(QStringLiteral("001")), rerun);
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001"), true), QString());
    EXPECT_EQ(februaryAccruals(QStringLiteral("001")), rerun);
}

// The journal mode spelt in small letters ("tidak") is no mode the run knows:
// the branch's run writes the accrual rows without journals, and so does the
// re-run, to the rows a fresh run gives.
TEST_F(InstalmentCorrection, TheAccrualRerunReadsTheJournalModeAsTheRunReadsIt)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("tidak"));
    insertFebruaryLoans();
    ztest::openBooks();
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001")), QString());
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030102 loan accrued interest: ledger 0.00 sub-ledger 31,034.00")},
                            QStringLiteral("a month end run without journals writes the accrual rows alone"));
    const QStringList before = februaryAccruals(QStringLiteral("001"));
    ASSERT_EQ(before.size(), 1) << before.join(u'\n').toStdString();

    payOnFebruary29(answers, kBackDated, QStringLiteral("1030000"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_kredit_rekening").value(0), QStringLiteral("1|"));
    const QStringList rerun = februaryAccruals(QStringLiteral("001"));
    ASSERT_EQ(rerun.size(), 2) << rerun.join(u'\n').toStdString();
    EXPECT_TRUE(rerun[1].startsWith(kBackDated + QStringLiteral("|2024-02-29|15517.00|"))) << rerun[1].toStdString();
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001"), true), QString());
    EXPECT_EQ(februaryAccruals(QStringLiteral("001")), rerun);
}

// Two back-dated instalments of one loan in the closed month, the interest
// then the principal of February's bill, queue the month's re-runs twice
// before the runner comes by: one pass runs both sets, and February's rows
// and journals are what a fresh run of the month gives.
TEST_F(InstalmentCorrection, TwoCorrectionsOfOneLoanQueuedBeforeTheRunnerGiveWhatAFreshRunGives)
{
    const QString& inArrears = kBackDated;
    insertFebruaryLoans();
    ztest::openBooks();
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001")), QString());
    payOnFebruary29(answers, inArrears, QStringLiteral("30000"));
    payOnFebruary29(answers, inArrears, QStringLiteral("1000000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE is_done = 0 AND job_todo LIKE 'CALL sp_accru_kredit%%'")
                        .replace(QStringLiteral("%%"), QStringLiteral("%"))),
              2);
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_kredit_rekening"), (QStringList{QStringLiteral("1|"), QStringLiteral("1|")}));
    const QStringList rerun = februaryAccruals(QStringLiteral("001"));
    ASSERT_EQ(rerun.size(), 3) << rerun.join(u'\n').toStdString();
    EXPECT_TRUE(rerun[1].startsWith(inArrears + QStringLiteral("|2024-02-29|15517.00|0.00|0.00|1|"))) << rerun[1].toStdString();
    ASSERT_EQ(onFebruary29(runFebruaryAccrual, QStringLiteral("001"), true), QString());
    EXPECT_EQ(februaryAccruals(QStringLiteral("001")), rerun);
}

// The month's provision re-run after a back-dated instalment in a closed
// month: the provision is the individual allowance the month's snapshot row
// carries, never below 0, whatever the instalment paid; the job succeeds,
// leaves the figures a fresh provision run of the stored assessments gives
// (twice run as once), keeps an allowance assessed before the month's end
// and leaves the other branch alone.
TEST_F(InstalmentCorrection, TheProvisionRerunOfAClosedMonthGivesWhatTheStoreGives)
{
    const QString& inArrears = kBackDated;
    const QString& otherBranch = kOtherBranch;
    insertFebruaryLoans();
    ztest::openBooks();
    for (const char* table : {"kre_nominatif", "ckpn_individual"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    // February's snapshot, then the assessments accounting stores for the
    // month (the store carries each into the snapshot and provides for it):
    // one dated before the month's end, one negative, one of the other branch.
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    struct Assessed {
        QString account;
        const char* tgl;
        const char* ckpn;
        const char* provision;
    };
    const Assessed assessed[] = {{inArrears, "2024-02-20", "250000.00", "250000.00"},
                                 {kRunningLoan, "2024-02-29", "-5000.00", "0.00"},
                                 {otherBranch, "2024-02-29", "100000.00", "100000.00"}};
    for (const Assessed& a : assessed) {
        exec(QStringLiteral("INSERT INTO %1.ckpn_individual (tgl, bulan, tahun, no_rekening, jml_ckpn, flg_data) VALUES "
                            "('%2', 2, 2024, %3, %4, 1)")
                 .arg(DbName, QString::fromLatin1(a.tgl), q(a.account), QString::fromLatin1(a.ckpn)));
        exec(QStringLiteral("CALL %1.sp_update_kre_nominatif_rekening_detail(%2, '%3')").arg(DbName, q(a.account), QString::fromLatin1(a.tgl)));
        exec(QStringLiteral("CALL %1.sp_hitung_ppapwd(%2, '%3')").arg(DbName, q(a.account), QString::fromLatin1(a.tgl)));
    }
    const auto provisions = [&] {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, ckpn_individual, ppapwd) FROM %1.kre_nominatif WHERE "
                                   "tgl_laporan = '2024-02-29' AND no_rekening IN (%2, %3, %4) ORDER BY no_rekening")
                        .arg(DbName, q(inArrears), q(kRunningLoan), q(otherBranch)));
    };
    const QStringList before = provisions();
    ASSERT_EQ(before.size(), 3) << before.join(u'\n').toStdString();
    for (const Assessed& a : assessed)
        EXPECT_TRUE(before.contains(a.account + u'|' + QString::fromLatin1(a.ckpn) + u'|' + QString::fromLatin1(a.provision)))
            << a.account.toStdString() << " " << before.join(u'\n').toStdString();

    for (const QString& account : {inArrears, kRunningLoan})
        payOnFebruary29(answers, account, QStringLiteral("1030000"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_ppapwd_kredit_rekening"),
              (QStringList{QStringLiteral("1|"), QStringLiteral("1|")}));
    EXPECT_EQ(provisions(), before);

    // A lost reply: queued again, run again, the same rows.
    requeueAndRun("sp_ppapwd_kredit_rekening");
    EXPECT_EQ(provisions(), before);

    // A provision out of step with the allowance it carries is put right
    // for the one loan only; a month without the loan's snapshot row and an
    // unknown loan are refused or left as they are.
    exec(QStringLiteral("UPDATE %1.kre_nominatif SET ppapwd = 1 WHERE tgl_laporan = '2024-02-29'").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_ppapwd_kredit_rekening('2024-02-29', %2)").arg(DbName, q(inArrears)));
    EXPECT_TRUE(provisions().contains(inArrears + QStringLiteral("|250000.00|250000.00")));
    EXPECT_TRUE(provisions().contains(otherBranch + QStringLiteral("|100000.00|1.00")));
    exec(QStringLiteral("CALL %1.sp_ppapwd_kredit_rekening('2024-03-31', %2)").arg(DbName, q(inArrears)));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kre_nominatif WHERE tgl_laporan = '2024-03-31'")), 0);
    expectUnknownLoanRefused("sp_ppapwd_kredit_rekening");
}

namespace correctionscreens {

// February's snapshot rows of the loans (balance, allowance, provision) and
// their arrears rows (balance, days and instalments late, classes).
QStringList februarySnapshot()
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, baki_debet, ckpn_individual, ppapwd) FROM %1.kre_nominatif "
                               "WHERE tgl_laporan = '2024-02-29' ORDER BY no_rekening")
                    .arg(DbName))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, baki_debet, tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, "
                              "kolek_internal) FROM %1.bucket_nol WHERE bulan = 2 AND tahun = 2024 ORDER BY no_rekening")
                   .arg(DbReport));
}

// February's snapshot taken, the back-dated loan assessed at 250,000 and
// provided for; then the teller's instalment of `amount` on it back-dated
// to 29 February and the runner's pass. The snapshot before and after.
std::pair<QStringList, QStringList> provisionRerunAfter(ztest::ScriptedAnswers& answers, int instalments, const QString& amount)
{
    insertFebruaryLoans(instalments);
    ztest::openBooks();
    for (const char* table : {"kre_nominatif", "ckpn_individual"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    exec(QStringLiteral("INSERT INTO %1.ckpn_individual (tgl, bulan, tahun, no_rekening, jml_ckpn, flg_data) VALUES "
                        "('2024-02-29', 2, 2024, %2, 250000, 1)")
             .arg(DbName, q(kBackDated)));
    exec(QStringLiteral("CALL %1.sp_update_kre_nominatif_rekening_detail(%2, '2024-02-29')").arg(DbName, q(kBackDated)));
    exec(QStringLiteral("CALL %1.sp_hitung_ppapwd(%2, '2024-02-29')").arg(DbName, q(kBackDated)));
    const QStringList before = februarySnapshot();
    payOnFebruary29(answers, kBackDated, amount);
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_ppapwd_kredit_rekening"), QStringList{QStringLiteral("1|")});
    return {before, februarySnapshot()};
}

}  // namespace correctionscreens

// The provision re-run rests on the loan's snapshot row of the month: a
// back-dated instalment in the closed month changes that row's balance and
// arrears, and the re-run leaves the row (and its arrears row) as a retake of
// the month's snapshot gives them, the allowance the assessment stored kept.
TEST_F(InstalmentCorrection, TheProvisionRerunRetakesTheLoansSnapshotRowOfTheMonth)
{
    // 3,000,000 owed at the month's end, February's bill 14 days late;
    // February's bill paid on the 29th, 2,000,000 owed and nothing late.
    const auto [before, rerun] = provisionRerunAfter(answers, 3, QStringLiteral("1030000"));
    EXPECT_TRUE(before.contains(kBackDated + QStringLiteral("|3000000.00|250000.00|250000.00"))) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before.contains(kBackDated + QStringLiteral("|3000000.00|14|1|1|2|2"))) << before.join(u'\n').toStdString();
    EXPECT_TRUE(rerun.contains(kBackDated + QStringLiteral("|2000000.00|250000.00|250000.00"))) << rerun.join(u'\n').toStdString();
    EXPECT_TRUE(rerun.contains(kBackDated + QStringLiteral("|2000000.00|0|0|0|1|1"))) << rerun.join(u'\n').toStdString();
    // The month's snapshot retaken gives the same rows.
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    EXPECT_EQ(februarySnapshot(), rerun);
}

// A loan the back-dated instalment paid off owes nothing at the month's end:
// the re-run drops its snapshot rows, as a retaken month drops them.
TEST_F(InstalmentCorrection, TheProvisionRerunOfAPayoffDropsTheLoansSnapshotRows)
{
    const auto [before, rerun] = provisionRerunAfter(answers, 1, QStringLiteral("3030000"));
    EXPECT_TRUE(before.join(u'\n').contains(kBackDated + QStringLiteral("|3000000.00|250000.00|250000.00")))
        << before.join(u'\n').toStdString();
    EXPECT_FALSE(rerun.join(u'\n').contains(kBackDated)) << rerun.join(u'\n').toStdString();
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    EXPECT_EQ(februarySnapshot(), rerun);
}

namespace correctionscreens {

// February's release of the deferred fees of a branch as its month-end run
// books it on 29 February (computed, then posted), the thresholds read as
// the screen reads them; cancelled first when asked.
QString runFebruaryAmortisation(const QString& branch, bool cancelFirst = false)
{
    const loan::AmortisationRequest r{
        branch, QDate(2024, 2, 29),
        {lr::ThresholdOf(GetParam(QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000"))),
         lr::ThresholdOf(GetParam(QStringLiteral("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000"))),
         lr::ThresholdOf(GetParam(QStringLiteral("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")))},
        QStringLiteral("AMR-02"), LoginUserId};
    const WorkOutcome o = RunOnWorker(
        [=](zdb::SqlConnection& c, WorkProgress& p) {
            if (cancelFirst)
                loan::CancelAmortisation(c, r, p);
            loan::ComputeAmortisation(c, r, p);
            loan::PostAmortisation(c, r, p);
        },
        {});
    return o.ok ? QString() : o.error;
}

// The branch's deferral and release rows with their stored balances and
// work columns, and its "AMR" journals of 29 February, without their ids.
QStringList februaryReleases(const QString& branch)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', f.no_rekening, f.tgl_trans, f.my_kode_trans, f.provisi, f.adm_lainnya, f.biaya, "
                               "f.provisi_saldo, f.adm_saldo, f.biaya_saldo, f.provisi_amr, f.adm_amr, f.biaya_amr, f.trans_id_source, "
                               "IFNULL(f.userid, ''), IFNULL(f.keterangan, ''), f.kode_kantor) FROM %1.kre_accru_kyd f JOIN "
                               "%1.app_kode_kantor a ON a.kode_kantor = f.kode_kantor WHERE a.kode_cabang = %2 "
                               "ORDER BY f.no_rekening, f.my_kode_trans")
                    .arg(DbName, q(branch)))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', m.uraian, m.no_bukti, m.kode_kantor, m.userid, m.modul_id_source, "
                              "m.trans_id_source = m.trans_id, GROUP_CONCAT(CONCAT(d.kode_perk, ' ', d.debet, ' ', d.kredit, ' ', "
                              "d.kode_kantor_detail) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                              "%1.transaksi_detail d ON d.master_id = m.trans_id JOIN %1.app_kode_kantor a ON a.kode_kantor = "
                              "m.kode_kantor WHERE m.tgl_trans = '2024-02-29' AND m.kode_jurnal = 'AMR' AND a.kode_cabang = %2 "
                              "GROUP BY m.trans_id ORDER BY m.uraian, m.kode_kantor")
                   .arg(DbName, q(branch)));
}

}  // namespace correctionscreens

// A back-dated payoff in February, closed with its fee release: paid off on
// 29 February, the loan has no principal left at the run's date and
// releases every deferred balance (its administration fee too, though the
// loan is not above that fee's threshold); the runner's re-run leaves
// February's release rows, stored balances and group journal as a fresh run
// of the month gives them, twice run as once, and the other branch as it
// was.
TEST_F(InstalmentCorrection, TheFeeReleaseRerunOfAPayoffGivesWhatAFreshRunGives)
{
    const QString& paidOff = kBackDated;
    const QString& otherBranch = kOtherBranch;
    // 3,000,000 in one bill of 3,000,000 + 30,000 due 15 February, unpaid
    // at the month's end; the other branch's loan disbursed on 1 February.
    insertFebruaryLoans(1);
    // The deferrals their disbursements left: provision, administration fee
    // and cost, the term in months, the deferral's maturity.
    struct Deferred {
        QString account;
        const char* tgl;
        const char* provisi;
        const char* adm;
        const char* biaya;
        int jkw;
        const char* jt;
        int source;
    };
    const Deferred deferred[] = {{paidOff, "2024-01-15", "120000", "60000", "24000", 12, "2025-01-15", 9001},
                                 {kRunningLoan, "2024-02-15", "36000", "0", "0", 3, "2024-05-15", 9002},
                                 {otherBranch, "2024-02-01", "48000", "0", "0", 12, "2025-02-01", 9003}};
    for (const Deferred& d : deferred)
        exec(QStringLiteral("INSERT INTO %1.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, provisi_saldo, "
                            "adm_lainnya, adm_saldo, biaya, biaya_saldo, trans_id_source, kode_kantor) VALUES ('%2', %3, '%4', %5, "
                            "'100', %6, %6, %7, %7, %8, %8, %9, %10)")
                 .arg(DbName, QString::fromLatin1(d.tgl))
                 .arg(d.jkw)
                 .arg(QString::fromLatin1(d.jt), q(d.account), QString::fromLatin1(d.provisi), QString::fromLatin1(d.adm),
                      QString::fromLatin1(d.biaya))
                 .arg(d.source)
                 .arg(q(d.account.left(3))));
    // Each kind its threshold: the provision's 1,000,000; the fee's
    // 3,000,000 written with commas (the loans are not above it); the
    // cost's no number, so 0.
    savtest::setParam(QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("1000000"));
    savtest::setParam(QStringLiteral("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI"), QStringLiteral("3,000,000"));
    savtest::setParam(QStringLiteral("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"), QStringLiteral("tanpa batas"));
    ztest::openBooks();
    ASSERT_EQ(onFebruary29(runFebruaryAmortisation, QStringLiteral("001")), QString());
    ASSERT_EQ(onFebruary29(runFebruaryAmortisation, QStringLiteral("010")), QString());
    // Over the term: 120,000 / 12 and 24,000 / 12; 36,000 / 3.
    const QStringList before = februaryReleases(QStringLiteral("001"));
    ASSERT_EQ(before.size(), 5) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before[1].startsWith(kRunningLoan + QStringLiteral("|2024-02-29|200|12000.00|0.00|0.00|"))) << before[1].toStdString();
    EXPECT_TRUE(before[3].startsWith(paidOff + QStringLiteral("|2024-02-29|200|10000.00|0.00|2000.00|"))) << before[3].toStdString();
    EXPECT_TRUE(before[4].endsWith(QStringLiteral("2030101 22000.00 0.00 001, 4020103 0.00 22000.00 001, "
                                                  "5010106 2000.00 0.00 001, 1030103 0.00 2000.00 001")))
        << before[4].toStdString();
    const QStringList otherBefore = februaryReleases(QStringLiteral("010"));
    ASSERT_EQ(otherBefore.size(), 3) << otherBefore.join(u'\n').toStdString();

    payOnFebruary29(answers, paidOff, QStringLiteral("3030000"));
    ASSERT_EQ(value(QStringLiteral("SELECT SUM(IF(my_kode_trans LIKE '1%%', pokok, -pokok)) FROM %1.kretrans WHERE no_rekening = %2 "
                                   "AND my_kode_trans REGEXP '^[13]' AND tgl_trans <= '2024-02-29'")
                        .arg(DbName, q(paidOff))
                        .replace(QStringLiteral("%%"), QStringLiteral("%"))),
              QStringLiteral("0.00"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_amortisasi_kredit_rekening").value(0), QStringLiteral("1|"));
    // No principal left: every balance goes, nothing stays deferred.
    const QStringList rerun = februaryReleases(QStringLiteral("001"));
    ASSERT_EQ(rerun.size(), 5) << rerun.join(u'\n').toStdString();
    EXPECT_EQ(rerun[0], before[0]);
    EXPECT_EQ(rerun[1], before[1]);
    EXPECT_TRUE(rerun[2].startsWith(paidOff + QStringLiteral("|2024-01-15|100|120000.00|60000.00|24000.00|0.00|0.00|0.00|120000.00|"
                                                             "60000.00|24000.00|9001|")))
        << rerun[2].toStdString();
    EXPECT_EQ(rerun[3], paidOff + QStringLiteral("|2024-02-29|200|120000.00|60000.00|24000.00|0.00|0.00|0.00|0.00|0.00|0.00|9001|")
                            + LoginUserId + QStringLiteral("|Amortisasi|001"));
    EXPECT_EQ(rerun[4], QStringLiteral("Transaksi Amortisasi KREDIT UMUM|AMR-02|001|") + LoginUserId
                            + QStringLiteral("|KRE|1|2030101 132000.00 0.00 001, 4020103 0.00 132000.00 001, 5010106 24000.00 0.00 001, "
                                             "1030103 0.00 24000.00 001, 2030102 60000.00 0.00 001, 4020104 0.00 60000.00 001"));
    EXPECT_EQ(februaryReleases(QStringLiteral("010")), otherBefore);

    // A lost reply: the job is queued again and runs again, to the same rows.
    requeueAndRun("sp_amortisasi_kredit_rekening");
    EXPECT_EQ(februaryReleases(QStringLiteral("001")), rerun);

    // The month's run done afresh for the branch gives the same.
    ASSERT_EQ(onFebruary29(runFebruaryAmortisation, QStringLiteral("001"), true), QString());
    EXPECT_EQ(februaryReleases(QStringLiteral("001")), rerun);

    // A month the branch has not run is left to its run; an unknown loan is
    // refused.
    exec(QStringLiteral("CALL %1.sp_amortisasi_kredit_rekening('2024-03-31', %2)").arg(DbName, q(paidOff)));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kre_accru_kyd WHERE tgl_trans > '2024-02-29'")), 0);
    EXPECT_EQ(februaryReleases(QStringLiteral("001")), rerun);
    expectUnknownLoanRefused("sp_amortisasi_kredit_rekening");
}

namespace correctionscreens {

// A loan of branch 001 accrued in January beside the back-dated one, whose
// February reversal stays as it is.
const QString kKept = QStringLiteral("001.K00006");

// What a month-end accrual step of a branch runs on date D, the business
// date being D, in the journal mode the settings give.
enum class PyadStep {
    Accrual,   // "Hitung Anggaran", "Proses Transaksi"
    Reversal,  // "Hitung Saldo", "Proses Pengembalian"
    Redo,      // the date's accrual and reversal cancelled, then both run again
    CancelAccrual,
    CancelReversal,
};

QString runPyad(const QString& branch, const QDate& D, PyadStep step)
{
    const QString table = *loan::AccrualWorkTable(QStringLiteral("balik"), QDateTime());
    loan::CreateAccrualWorkTable(*MainConnection(), table);
    const loan::AccrualCompute compute{table, branch, D, D, QString()};
    loan::AccrualPost post;
    post.workTable = table;
    post.branch = branch;
    post.D = D;
    post.no_bukti = QStringLiteral("PYAD-") + D.toString(QStringLiteral("MM"));
    post.userid = LoginUserId;
    post.verified = GetParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QStringLiteral("OTOMATIS")) == u"OTOMATIS";
    post.mode = lr::AccrualJournalModeOf(GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")),
                                         GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), lr::AccrualPerAccountDefault));
    SystemDate = D;
    const WorkOutcome o = RunOnWorker(
        [=](zdb::SqlConnection& c, WorkProgress& p) {
            loan::AccrualPost reversal = post;
            reversal.formation = false;
            if (step == PyadStep::Redo || step == PyadStep::CancelAccrual)
                loan::CancelAccruals(c, loan::AccrualCancel{branch, true, D}, p);
            if (step == PyadStep::Redo || step == PyadStep::CancelReversal)
                loan::CancelAccruals(c, loan::AccrualCancel{branch, false, D}, p);
            if (step == PyadStep::CancelAccrual || step == PyadStep::CancelReversal)
                return;
            if (step != PyadStep::Accrual) {
                loan::ComputeAccrualBalances(c, compute, p);
                loan::PostAccruals(c, reversal, p);
            }
            if (step != PyadStep::Reversal) {
                loan::ComputeAccrualBudget(c, compute, p);
                loan::PostAccruals(c, post, p);
            }
        },
        {});
    SystemDate = savtest::kBusinessDate;
    loan::DropAccrualWorkTable(*MainConnection(), table);
    return o.ok ? QString() : o.error;
}

// The month-end reversal rows of the month of `monthEnd` of the branch's
// loans and the reversal journals of their dates, without their ids.
QStringList reversals(const QString& branch, const QString& monthEnd = QStringLiteral("2024-02-29"))
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', t.no_rekening, t.tgl_trans, t.bunga, t.adm_lainnya, t.kolek, t.kuitansi, "
                               "t.keterangan, t.userid, t.kode_kantor, t.accrual, t.verifikasi, t.posted_to_gl) FROM %1.kretrans t "
                               "JOIN %1.app_kode_kantor a ON a.kode_kantor = t.kode_kantor WHERE t.my_kode_trans = '500' AND "
                               "t.modul_id_source IS NULL AND t.tgl_trans BETWEEN DATE_FORMAT(%3, '%Y-%m-01') AND %3 AND "
                               "a.kode_cabang = %2 ORDER BY t.no_rekening")
                    .arg(DbName, q(branch), q(monthEnd)))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', m.tgl_trans, m.uraian, m.no_bukti, m.kode_kantor, m.userid, m.modul_id_source, "
                              "m.trans_id_source IS NULL, GROUP_CONCAT(CONCAT(d.kode_perk, ' ', d.debet, ' ', d.kredit, ' ', "
                              "d.kode_kantor_detail) ORDER BY d.debet DESC SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                              "%1.transaksi_detail d ON d.master_id = m.trans_id JOIN %1.app_kode_kantor a ON a.kode_kantor = "
                              "m.kode_kantor WHERE m.tgl_trans BETWEEN DATE_FORMAT(%3, '%Y-%m-01') AND %3 AND m.kode_jurnal = 'KRE' "
                              "AND m.uraian LIKE 'Pengembalian Anggaran%' AND a.kode_cabang = %2 GROUP BY m.trans_id "
                              "ORDER BY m.uraian, m.kode_kantor")
                   .arg(DbName, q(branch), q(monthEnd)));
}

// The loan's accrued interest still booked on 29 February: its accruals
// less its reversals of every module.
QString accruedBalance(const QString& account)
{
    return value(QStringLiteral("SELECT SUM(IF(my_kode_trans = '400', bunga, -bunga)) FROM %1.kretrans WHERE no_rekening = %2 AND "
                                "my_kode_trans IN ('400', '500') AND tgl_trans <= '2024-02-29'")
                     .arg(DbName, q(account)));
}

// Three loans disbursed on 15 January, bills of 1,000,000 + 30,000 on the
// 15th of February, March and April, February's unpaid at the month's end:
// two of branch 001, one of branch 010. January accrues 30,000 x 17 / 31 =
// 16,451.61 -> 16,452 on each; on 29 February each branch books it back,
// then accrues February (the three, 14 days past due, accrue nothing; the
// running loan 15,517).
void closeJanuaryAndFebruary(const QDate& reversedOn = QDate(2024, 2, 29))
{
    for (const QString& account : {kBackDated, kKept, kOtherBranch}) {
        LoanRow l;
        l.no_rekening = account;
        l.kode_kantor = account.left(3);
        l.tgl_realisasi = QDate(2024, 1, 15);
        insertLoan(l);
        insertBills(l);
        disburseDirectly(l);
    }
    ztest::openBooks();
    for (const QString branch : {QStringLiteral("001"), QStringLiteral("010")}) {
        ASSERT_EQ(runPyad(branch, QDate(2024, 1, 31), PyadStep::Accrual), QString());
        ASSERT_EQ(runPyad(branch, reversedOn, PyadStep::Reversal), QString());
        ASSERT_EQ(runPyad(branch, QDate(2024, 2, 29), PyadStep::Accrual), QString());
    }
}

}  // namespace correctionscreens

// A back-dated instalment in February, closed with its reversal of
// January's accrual and its own accrual, the accrued interest journalled
// per loan: the instalment's interest settles the accrued interest at once
// (a reversal of its own, dated 29 February), so February's month-end
// reversal, dated that day too, must no longer book it back. The runner's
// re-run leaves the loan's reversal and its journal as a fresh reversal of
// the month gives them, twice run as once; the branch's other loan, the
// other branch and a month without a reversal stay as they were.
TEST_F(InstalmentCorrection, TheReversalRerunOfAClosedMonthGivesWhatAFreshRunGives)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
    closeJanuaryAndFebruary();
    if (HasFatalFailure())
        return;
    const QStringList before = reversals(QStringLiteral("001"));
    ASSERT_EQ(before.size(), 4) << before.join(u'\n').toStdString();
    const QString name = value(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id = '001.N01'").arg(DbName));
    EXPECT_TRUE(before[0].startsWith(kBackDated + QStringLiteral("|2024-02-29|16452.00|0.00|"))) << before[0].toStdString();
    EXPECT_TRUE(before[0].endsWith(QStringLiteral("|PYAD-02|Pengembalian Anggaran Accrual No Rek : ") + kBackDated + QStringLiteral(" a.n:")
                                   + name + u'|' + LoginUserId + QStringLiteral("|001|Y|1|1")))
        << before[0].toStdString();
    EXPECT_TRUE(before[2].startsWith(QStringLiteral("2024-02-29|Pengembalian Anggaran Accrual No Rek : ") + kBackDated))
        << before[2].toStdString();
    EXPECT_TRUE(before[2].endsWith(QStringLiteral("|KRE|0|4020101 16452.00 0.00 001, 1030102 0.00 16452.00 001")))
        << before[2].toStdString();
    const QStringList otherBefore = reversals(QStringLiteral("010"));
    ASSERT_EQ(otherBefore.size(), 2) << otherBefore.join(u'\n').toStdString();
    const QStringList january = reversals(QStringLiteral("001"), QStringLiteral("2024-01-31"));

    // The teller pays February's bill back-dated to 29 February: its 30,000
    // interest settles the 16,452 accrued in January.
    payOnFebruary29(answers, kBackDated, QStringLiteral("1030000"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(tgl_trans, ' ', bunga)) FROM %1.kretrans WHERE no_rekening = %2 AND "
                                   "my_kode_trans = '500' AND modul_id_source = 'KRE'")
                        .arg(DbName, q(kBackDated))),
              QStringLiteral("2024-02-29 16452.00"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_back_kredit_rekening").value(0), QStringLiteral("1|"));
    // Nothing of January's accrual is left to book back: the loan's row and
    // its journal are gone; the loan's accrued interest is February's own.
    const QStringList rerun = reversals(QStringLiteral("001"));
    EXPECT_EQ(rerun, (QStringList{before[1], before[3]}));
    EXPECT_EQ(accruedBalance(kBackDated), QStringLiteral("15517.00"));
    EXPECT_EQ(reversals(QStringLiteral("010")), otherBefore);

    // A lost reply: the job is queued again and runs again, to the same rows.
    requeueAndRun("sp_accru_back_kredit_rekening");
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
    EXPECT_EQ(accruedBalance(kBackDated), QStringLiteral("15517.00"));

    // The month's accrual and reversal cancelled and run afresh for the
    // branch give the same.
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::Redo), QString());
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
    EXPECT_EQ(accruedBalance(kBackDated), QStringLiteral("15517.00"));

    // January, whose reversal the branch has not run, and March, not run at
    // all, are left to their runs; an unknown loan is refused.
    for (const char* monthEnd : {"2024-01-31", "2024-03-31"})
        exec(QStringLiteral("CALL %1.sp_accru_back_kredit_rekening('%2', %3)").arg(DbName, QString::fromLatin1(monthEnd), q(kBackDated)));
    EXPECT_EQ(reversals(QStringLiteral("001"), QStringLiteral("2024-01-31")), january);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans IN ('400', '500') AND tgl_trans > '2024-02-29'")),
              0);
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
    expectUnknownLoanRefused("sp_accru_back_kredit_rekening");
}

// The same back-dated instalment with the accrued interest journalled per
// product group and office: the instalment settles no accrued interest of
// its own, so February's reversal still books January's accrual back; the
// re-run writes the loan's row again with the class the loan has now at the
// month's end (current: its bill is paid) and the group's journal again for
// both loans of the group, as a fresh reversal of the month does.
TEST_F(InstalmentCorrection, TheReversalRerunKeepsTheGroupJournalOfTheBranchsLoans)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("TIDAK"));
    closeJanuaryAndFebruary();
    if (HasFatalFailure())
        return;
    const QStringList before = reversals(QStringLiteral("001"));
    ASSERT_EQ(before.size(), 3) << before.join(u'\n').toStdString();
    EXPECT_EQ(before[2], QStringLiteral("2024-02-29|Pengembalian Anggaran PYAD KREDIT UMUM|PYAD-02|001|") + LoginUserId
                             + QStringLiteral("||1|4020101 32904.00 0.00 001, 1030102 0.00 32904.00 001"));
    const QStringList otherBefore = reversals(QStringLiteral("010"));
    ASSERT_EQ(otherBefore.size(), 2) << otherBefore.join(u'\n').toStdString();
    const QString kolek = [](const QString& row) { return row.section(u'|', 4, 4); }(before[0]);
    EXPECT_NE(kolek, QStringLiteral("1"));

    payOnFebruary29(answers, kBackDated, QStringLiteral("1030000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans = '500' AND modul_id_source IS NOT NULL")), 0);
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_back_kredit_rekening").value(0), QStringLiteral("1|"));
    QStringList expected = before;
    expected[0].replace(QStringLiteral("|16452.00|0.00|") + kolek + u'|', QStringLiteral("|16452.00|0.00|1|"));
    const QStringList rerun = reversals(QStringLiteral("001"));
    EXPECT_EQ(rerun, expected);
    EXPECT_EQ(accruedBalance(kBackDated), QStringLiteral("15517.00"));
    EXPECT_EQ(reversals(QStringLiteral("010")), otherBefore);

    requeueAndRun("sp_accru_back_kredit_rekening");
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::Redo), QString());
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);

    // A product group without its accrued-interest account refuses the
    // redo with the run's message, after the loan's row was already taken
    // away: nothing of it stays, the month is as it was.
    const QString yad = value(QStringLiteral("SELECT kode_perk_bunga_yad FROM %1.kre_integrasi WHERE kode_integrasi = '01'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga_yad = '' WHERE kode_integrasi = '01'").arg(DbName));
    zdb::SqlQuery refused(MainConnection());
    refused.setSql(QStringLiteral("CALL %1.sp_accru_back_kredit_rekening('2024-02-29', %2)").arg(DbName, q(kBackDated)));
    EXPECT_FALSE(refused.exec());
    EXPECT_TRUE(refused.errorText().contains(QStringLiteral("Kode Perkiraan PYAD belum didefinisikan, Proses tidak dapat dilanjutkan !")))
        << refused.errorText().toStdString();
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga_yad = %2 WHERE kode_integrasi = '01'").arg(DbName, q(yad)));
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
}

namespace correctionscreens {

// Both loans of branch 001 (one product group and office) paid back-dated
// to 29 February: the runner's re-runs against the month's accrual and
// reversal cancelled (where rows are left to cancel) and run afresh; the
// other branch untouched. Then March reversed, and February's re-run run
// again late: March stays as its own run left it.
void expectReversalRerunsOfEveryLoanAsAFreshRun(ztest::ScriptedAnswers& answers)
{
    closeJanuaryAndFebruary();
    if (testing::Test::HasFatalFailure())
        return;
    const QStringList other = reversals(QStringLiteral("010"));
    for (const QString& account : {kBackDated, kKept})
        payOnFebruary29(answers, account, QStringLiteral("1030000"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_back_kredit_rekening"), (QStringList{QStringLiteral("1|"), QStringLiteral("1|")}));
    const QStringList rerun = reversals(QStringLiteral("001"));
    const QStringList balance{accruedBalance(kBackDated), accruedBalance(kKept)};
    EXPECT_EQ(balance, (QStringList{QStringLiteral("15517.00"), QStringLiteral("15517.00")}));
    EXPECT_EQ(reversals(QStringLiteral("010")), other);
    // The lone loan of the other branch, not corrected, re-run: its
    // branch's month stays as its run left it.
    exec(QStringLiteral("CALL %1.sp_accru_back_kredit_rekening('2024-02-29', %2)").arg(DbName, q(kOtherBranch)));
    EXPECT_EQ(reversals(QStringLiteral("010")), other);

    // The fresh run: a cancellation finding nothing to cancel refuses, as
    // the branch would see it.
    runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::CancelAccrual);
    runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::CancelReversal);
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::Reversal), QString());
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::Accrual), QString());
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
    EXPECT_EQ((QStringList{accruedBalance(kBackDated), accruedBalance(kKept)}), balance);

    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 3, 31), PyadStep::Reversal), QString());
    const QStringList march = reversals(QStringLiteral("001"), QStringLiteral("2024-03-31"));
    EXPECT_FALSE(march.isEmpty());
    exec(QStringLiteral("CALL %1.sp_accru_back_kredit_rekening('2024-02-29', %2)").arg(DbName, q(kBackDated)));
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
    EXPECT_EQ(reversals(QStringLiteral("001"), QStringLiteral("2024-03-31")), march);
}

}  // namespace correctionscreens

TEST_F(InstalmentCorrection, TheReversalRerunsOfEveryLoanGiveWhatAFreshRunGivesPerLoan)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
    expectReversalRerunsOfEveryLoanAsAFreshRun(answers);
}

TEST_F(InstalmentCorrection, TheReversalRerunsOfEveryLoanGiveWhatAFreshRunGivesPerGroup)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("TIDAK"));
    expectReversalRerunsOfEveryLoanAsAFreshRun(answers);
}

// The branch books January back on the first of February, as the month's
// first working day, and accrues February on the 29th; the instalment then
// back-dated to the 29th settles January's accrued interest itself. The
// reversal run, done afresh for the 1st, counts the month's rows to its end
// and so books nothing back: a re-run that stopped at the reversal's own
// date booked January back a second time.
TEST_F(InstalmentCorrection, TheReversalRerunOfAReversalDatedBeforeTheInstalmentCountsTheMonthToItsEnd)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
    closeJanuaryAndFebruary(QDate(2024, 2, 1));
    if (HasFatalFailure())
        return;
    const QStringList before = reversals(QStringLiteral("001"));
    ASSERT_EQ(before.size(), 4) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before[0].startsWith(kBackDated + QStringLiteral("|2024-02-01|16452.00|"))) << before[0].toStdString();

    payOnFebruary29(answers, kBackDated, QStringLiteral("1030000"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_back_kredit_rekening").value(0), QStringLiteral("1|"));
    const QStringList rerun = reversals(QStringLiteral("001"));
    EXPECT_EQ(rerun, (QStringList{before[1], before[3]}));
    EXPECT_EQ(accruedBalance(kBackDated), QStringLiteral("15517.00"));

    requeueAndRun("sp_accru_back_kredit_rekening");
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);

    // The month's accrual and reversal cancelled and run afresh on their dates.
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::CancelAccrual), QString());
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 1), PyadStep::CancelReversal), QString());
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 1), PyadStep::Reversal), QString());
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::Accrual), QString());
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
    EXPECT_EQ(accruedBalance(kBackDated), QStringLiteral("15517.00"));
}

// The journal-mode setting spelt in small letters: the month's runs take
// only "YA" and "TIDAK" as written, so they post the rows without journals;
// the re-run reads the setting the same way and writes no journal either.
TEST_F(InstalmentCorrection, TheReversalRerunReadsTheJournalModeAsTheRunReadsIt)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("tidak"));
    closeJanuaryAndFebruary();
    if (HasFatalFailure())
        return;
    // January's accruals of both branches and February's of the head office,
    // their reversals, all without journals.
    const QString why = QStringLiteral("a month end run without journals writes the accrual rows alone");
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030102 loan accrued interest: ledger 0.00 sub-ledger 31,034.00")}, why);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030102 loan accrued interest: ledger 0.00 sub-ledger 32,904.00 at 2024-01-31")},
                            why);
    ztest::expectBooksFault({QStringLiteral("sub-ledger 010 1030102 loan accrued interest: ledger 0.00 sub-ledger 16,452.00 at 2024-01-31")},
                            why);
    const QString journals = QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE tgl_trans = '2024-02-29' AND "
                                            "LEFT(uraian, 21) = 'Pengembalian Anggaran'");
    ASSERT_EQ(count(journals), 0);
    payOnFebruary29(answers, kBackDated, QStringLiteral("1030000"));
    ztest::runJobs();
    EXPECT_EQ(jobOutcomes("sp_accru_back_kredit_rekening").value(0), QStringLiteral("1|"));
    const QStringList rerun = reversals(QStringLiteral("001"));
    EXPECT_EQ(count(journals), 0);
    ASSERT_EQ(runPyad(QStringLiteral("001"), QDate(2024, 2, 29), PyadStep::Redo), QString());
    EXPECT_EQ(reversals(QStringLiteral("001")), rerun);
}

// The correction, a read failing after the lock: the groups and "Jadwal"
// locked, "Simpan" back; then the same back-dated payment saved once, with
// its history row and its six jobs once.
TEST_F(InstalmentCorrection, ACorrectionWhoseReadFailsAfterTheLockIsSavedOnce)
{
    qint64 id = 0;
    QString shown;
    openCorrection(answers, [&](Correction& f) {
        chooseCode(f, lr::KodeTunai);
        type(f, "no_rekening", kRunningLoan);
        backDate(f, QDate(2024, 2, 29));
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        shown = f.no_kwitansi->text();
        saveWithTheLinkDown(answers, f, QStringLiteral("KRE_KODE_INTEGRASI_TOLU"));
        EXPECT_FALSE(f.tgl_transaksi->isEnabled());
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 2, 29));
        EXPECT_EQ(lastPayment(), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo")), 0);
        answers.nextQuestion(true);
        click(f, "bt_save");
        id = f.LastKretransId();
        ASSERT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='300'")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT kuitansi FROM %1.kretrans WHERE kretrans_id=%2").arg(DbName).arg(id)), shown);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.history_koreksi_transaksi_kredit")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo")), 6);
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    ztest::runJobs();
    EXPECT_EQ(loanJournal(id), (QStringList{"1010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("corrected again"));
}
