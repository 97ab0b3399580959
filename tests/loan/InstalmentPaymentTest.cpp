// Goal: an instalment paid on the screen is booked as the bank needs it: the
// loan row of the payment, the savings legs, the collector's card, the
// balances and a balanced journal, all or nothing; cash above the teller's
// limit waits for an authoriser; a savings account that cannot cover the
// payment is refused; two tellers can never pay the same bill; and the
// accrued-interest share the screen works out is the server's.
// Method: the teller opens the screen from the menu, loads the running loan
// (three bills of 1,000,000 + 30,000, the first due on the business date)
// and pays; the rows are read back; the ledger's invariants are checked
// after every test.
#include "core/Statements.h"
#include "loan/CancellationStore.h"
#include "loan/rules/InstalmentRules.h"
#include "platform/db/SqlScript.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"
#include "tests/support/ScreenShape.h"

#include <QFile>
#include <QSpinBox>

#include <array>
#include <functional>
#include <map>

using namespace loanmoney;
using loantest::child;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using PaymentScreen = Tfr_TransaksiAngsuranKredit;

void openPayment(ztest::ScriptedAnswers& answers, const std::function<void(PaymentScreen&)>& body)
{
    savtest::runFromMenu<PaymentScreen>(answers, "Mfr_TransaksiAngsuranKredit", body);
}

void chooseCode(PaymentScreen& f, const QString& code)
{
    f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(code));
    f.cb_kode_transaksiClick();
}

// Loads the running loan and types the total the teller receives.
void loadAndType(PaymentScreen& f, const char* total)
{
    type(f, "no_rekening", kRunningLoan);
    type(f, "jml_setoran_all", QString::fromLatin1(total));
}

void save(ztest::ScriptedAnswers& answers, PaymentScreen& f)
{
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    ASSERT_TRUE(f.bt_save->isEnabled());
    click(f, "bt_save");
}

QString paymentField(const char* column)
{
    return value(QStringLiteral("SELECT %2 FROM %1.kretrans WHERE no_rekening=%3 AND my_kode_trans='300'")
                     .arg(DbName, QString::fromLatin1(column), q(kRunningLoan)));
}

qint64 paymentId()
{
    return value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'")
                     .arg(DbName, q(kRunningLoan)))
        .toLongLong();
}

int paymentCount()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'")
                     .arg(DbName, q(kRunningLoan)))
        .toInt();
}

// Every ledger account's debit, credit and balance totals.
std::map<QString, std::array<Amount, 3>> ledgerTotals()
{
    std::map<QString, std::array<Amount, 3>> t;
    for (const QString& r :
         rows(QStringLiteral("SELECT CONCAT_WS('|', kode_perk, saldo_debet, saldo_kredit, saldo_akhir) FROM %1.perkiraan").arg(DbName))) {
        const QStringList f = r.split(u'|');
        t[f[0]] = {Amount::fromText(f[1]), Amount::fromText(f[2]), Amount::fromText(f[3])};
    }
    return t;
}

// "account debit credit balance" of each account whose totals moved.
QStringList ledgerMoved(const std::map<QString, std::array<Amount, 3>>& before, const std::map<QString, std::array<Amount, 3>>& after)
{
    QStringList out;
    for (const auto& [kode, a] : after) {
        const auto b = before.count(kode) ? before.at(kode) : std::array<Amount, 3>{};
        if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2])
            out << QStringLiteral("%1 %2 %3 %4").arg(kode, (a[0] - b[0]).toSql(2), (a[1] - b[1]).toSql(2), (a[2] - b[2]).toSql(2));
    }
    return out;
}

// Every row of the loan, its journals and balances, its number made "#".
QStringList loanWritten(const QString& account)
{
    const QString a = q(account);
    QStringList out = rows(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, my_kode_trans, kode_trans, kuitansi, pelunasan, angsuran_ke, "
                                          "pokok, disc_pokok, bunga, disc_bunga, bunga_yad, denda, disc_denda, adm_lainnya, "
                                          "adm_lainnya1, tabungan, keterangan, verifikasi, userid, tob, accrual, kolek, discount, "
                                          "kode_kantor, posted_to_gl, kode_kolektor, IFNULL(modul_id_source, '-')) "
                                          "FROM %1.kretrans WHERE no_rekening = %2 ORDER BY kretrans_id")
                               .arg(DbName, a))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', m.kode_jurnal, m.no_bukti, m.tgl_trans, m.uraian, m.modul_id_source, m.userid, "
                              "m.kode_kantor, d.kode_perk, d.debet, d.kredit, d.keterangan, d.kode_kantor_detail) "
                              "FROM %1.kretrans t JOIN %1.transaksi_master m ON m.trans_id_source = t.kretrans_id "
                              "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE t.no_rekening = %2 "
                              "ORDER BY t.kretrans_id, m.trans_id, d.trans_id")
                   .arg(DbName, a))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, saldo_akhir_debius, saldo_akhir_ayda_pokok, saldo_akhir_ayda_bunga, "
                              "IFNULL(tgl_lunas, '-')) FROM %1.kredit WHERE no_rekening = %2")
                   .arg(DbName, a));
    return out.replaceInStrings(account, QStringLiteral("#"));
}

// Every column of the loan's rows, its journals' headers and lines and its
// own row, but the keys and the clock times that differ between twins.
QStringList everyColumnWritten(const QString& account)
{
    const auto columns = [](const char* alias, const char* table, const QStringList& apart) {
        QStringList out;
        for (const QString& c : rows(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = %1 "
                                                    "AND table_name = '%2' ORDER BY ordinal_position")
                                         .arg(q(DbName), QString::fromLatin1(table))))
            if (!apart.contains(c))
                out << QStringLiteral("IFNULL(%1.`%2`, '-')").arg(QString::fromLatin1(alias), c);
        return out.join(QStringLiteral(", "));
    };
    const QString a = q(account);
    QStringList out =
        rows(QStringLiteral("SELECT CONCAT_WS('|', %2) FROM %1.kretrans t WHERE t.no_rekening = %3 ORDER BY t.kretrans_id")
                 .arg(DbName, columns("t", "kretrans", {QStringLiteral("kretrans_id"), QStringLiteral("trans_id_source"),
                                                         QStringLiteral("jam"), QStringLiteral("created_at")}),
                      a))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', %2, %3) FROM %1.kretrans t JOIN %1.transaksi_master m ON m.modul_id_source = 'KRE' "
                              "AND m.trans_id_source = t.kretrans_id JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                              "WHERE t.no_rekening = %4 ORDER BY t.kretrans_id, m.trans_id, d.trans_id")
                   .arg(DbName,
                        columns("m", "transaksi_master",
                                {QStringLiteral("trans_id"), QStringLiteral("trans_id_source"), QStringLiteral("waktu")}),
                        columns("d", "transaksi_detail", {QStringLiteral("trans_id"), QStringLiteral("master_id")}), a))
        + rows(QStringLiteral("SELECT CONCAT_WS('|', %2) FROM %1.kredit k WHERE k.no_rekening = %3")
                   .arg(DbName, columns("k", "kredit", {}), a));
    return out.replaceInStrings(account, QStringLiteral("#"));
}

class InstalmentPayment : public LoanMoneyTest {};

}  // namespace

// With the savings or the GL panel shown the screen still fits a
// 1366x768 display with its title bar: "Simpan" stays in reach.
TEST_F(InstalmentPayment, EveryWayOfPayingFitsA768PixelHighDisplay)
{
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        for (const QString& code : {lr::KodeTunai, lr::KodeTabungan, lr::KodeCoa}) {
            chooseCode(f, code);
            const QSize least = f.minimumSizeHint();
            EXPECT_LE(least.height(), 768 - 30) << code.toStdString();
            EXPECT_LE(least.width(), 1366) << code.toStdString();
        }
        f.setTag(0);
    });
}

TEST_F(InstalmentPayment, LoadShowsArrearsBillAndTheSplitOfTheTotal)
{
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
        EXPECT_EQ(f.cb_kolek->currentText(), QStringLiteral("L"));
        EXPECT_EQ(f.grp_tunggakan->title(), QStringLiteral("Tunggakan s/d 15 Mar 2024"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_tunggakan_pokok), rupiah("1000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_tagihan_bunga), rupiah("30000"));
        // The April bill is shown as the current bill; what is proposed is
        // what the save takes without an authoriser: the bills up to the end
        // of March, split as the save will post them.
        EXPECT_EQ(savingsui::AmountOf(f.jml_tagihan_pokok), rupiah("1000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setoran_all), rupiah("1030000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("1000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setelah_transaksi), rupiah("2000000"));
        EXPECT_EQ(f.angsuran_ke->value(), 1);  // the next instalment of the schedule
        EXPECT_TRUE(f.bt_save->isEnabled());
        type(f, "jml_setoran_all", QStringLiteral("500000"));
        // The oldest line's interest fits: its whole principal is taken.
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("1000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_bunga), Amount());
        EXPECT_EQ(savingsui::AmountOf(f.jml_setoran_all), rupiah("1000000"));
    });
    EXPECT_EQ(paymentCount(), 0);
}

TEST_F(InstalmentPayment, CashPaymentBooksTheRowCardBalanceAndJournal)
{
    openPayment(answers, [&](PaymentScreen& f) {
        chooseCode(f, lr::KodeTunai);
        loadAndType(f, "1030000");
        type(f, "no_bss", QStringLiteral("7000001"));
        EXPECT_EQ(f.nm_group3->text(), QStringLiteral("15 - KOLEKTOR PASAR"));
        save(answers, f);
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_TRUE(f.bt_print_bsa->isEnabled());
        EXPECT_FALSE(f.grp_rincian_transaksi->isEnabled());
    });
    EXPECT_EQ(paymentCount(), 1);
    const QString row = rows(QStringLiteral("SELECT pokok, bunga, kode_trans, tob, verifikasi, posted_to_gl, pelunasan, angsuran_ke, "
                                            "kolek, no_bss, kode_kolektor, IFNULL(otorisasi, 'none'), kode_kantor, userid, "
                                            "IFNULL(modul_id_source, 'none') FROM %1.kretrans WHERE my_kode_trans='300'")
                                 .arg(DbName))
                            .value(0);
    EXPECT_EQ(row, QStringLiteral("1000000.00|30000.00|300|T|1|1|T|1|1|7000001|15|none|001|701|none"));
    EXPECT_TRUE(paymentField("kuitansi").startsWith(QStringLiteral("11")));
    EXPECT_EQ(rows(QStringLiteral("SELECT status_kartu, nominal, no_rekening, value_date FROM %1.bss WHERE kartu_number='7000001'")
                       .arg(DbName)),
              QStringList{QStringLiteral("5|1030000.00|001.K00001|2024-03-15")});
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    EXPECT_EQ(loanJournal(paymentId()),
              (QStringList{"1010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_pesan").arg(DbName)), QStringLiteral("0"));
}

TEST_F(InstalmentPayment, FromSavingsDebitsThePayingAccount)
{
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeTabungan);
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000103"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_saldo_simpanan), rupiah("1234567"));
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        save(answers, f);
        EXPECT_FALSE(f.bt_print_bsa->isEnabled());
    });
    const qint64 id = paymentId();
    EXPECT_EQ(paymentField("no_rekening_tabungan"), QStringLiteral("001.000103"));
    EXPECT_EQ(paymentField("tgl_transfer"), QStringLiteral("2024-03-15"));
    EXPECT_EQ(paymentField("tob"), QStringLiteral("O"));
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, my_kode_trans, kode_trans, pokok, modul_id_source, trans_id_source FROM "
                                  "%1.tabtrans WHERE modul_id_source='KRE'")
                       .arg(DbName)),
              QStringList{QStringLiteral("001.000103|200|211|1030000.00|KRE|%1").arg(id)});
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("204567"));
    EXPECT_EQ(loanJournal(id), (QStringList{"2010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
}

TEST_F(InstalmentPayment, ThroughAGlAccountWithTheLoansCard)
{
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeCoa);
        type(f, "no_rek_coa", QStringLiteral("1050101"));
        EXPECT_EQ(f.nm_rek_coa->text(), QStringLiteral("GIRO BANK LAIN"));
        type(f, "no_bss", QStringLiteral("7000001"));  // issued, but not for this loan
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("bukan untuk fasilitas kredit ini")));
        type(f, "no_bss", QStringLiteral("7000003"));
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        save(answers, f);
    });
    EXPECT_EQ(paymentField("kode_perk_ob"), QStringLiteral("1050101"));
    EXPECT_EQ(loanJournal(paymentId()), (QStringList{"1050101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
    EXPECT_EQ(value(QStringLiteral("SELECT status_kartu FROM %1.bss WHERE kartu_number='7000003'").arg(DbName)), QStringLiteral("5"));
}

TEST_F(InstalmentPayment, SavingsThatCannotCoverThePaymentAreRefused)
{
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan='001.000102' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeTabungan);
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        click(f, "bt_save");
    });
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !")));
    EXPECT_EQ(paymentCount(), 0);
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("250000"));
}

TEST_F(InstalmentPayment, CashAboveTheLimitWaitsForTheAuthoriserAndSendsANotice)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 500000 WHERE `user`='tel1'").arg(DbName));
    savtest::setParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("1030000"));
    // Refused: nothing is written.
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
    });
    EXPECT_EQ(paymentCount(), 0);
    // Approved: the approver on the row and a notice to him and, the amount
    // reaching MAIL_OTORISASI_NOMINAL, to the board.
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("angsuran nasabah"));
        click(f, "bt_save");
        EXPECT_EQ(f.ApproverName(), QStringLiteral("SUPERVISOR KREDIT"));
    });
    EXPECT_EQ(paymentField("otorisasi"), QStringLiteral("721"));
    const QStringList notice = rows(QStringLiteral("SELECT user_id, subject, email_to, via_email, flg_aktif FROM %1.sys_pesan").arg(DbName));
    EXPECT_EQ(notice, QStringList{QStringLiteral("0|Laporan Hasil Otorisasi Transaksi No.Rek : 001.K00001|kredit@bank.test, "
                                                 "direksi@bank.test|1|1")});
    const QString body = value(QStringLiteral("SELECT pesan FROM %1.sys_pesan").arg(DbName));
    EXPECT_TRUE(body.startsWith(QStringLiteral("Transaksi=300 - Angsuran Kredit Tunai\r\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("\r\nNama Otorisator=SUPERVISOR KREDIT\r\n\r\nUser : tel1\r\n")));
    EXPECT_TRUE(body.endsWith(QStringLiteral("Email ini dikirim menggunakan Zentara Online")));
}

// The row is booked at the server's time after the authorisation, however
// long the authoriser takes; the time and the id the screen keeps for the
// validation print are the row's own.
TEST_F(InstalmentPayment, ThePaymentIsBookedAtTheTimeTheAuthoriserLetItGo)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 500000 WHERE `user`='tel1'").arg(DbName));
    const QDate today = ztest::bankToday();
    ztest::setBankClock(QDateTime(today, QTime(10, 0, 0)));
    openPayment(answers, [&](PaymentScreen& f) {
        chooseCode(f, lr::KodeTunai);
        loadAndType(f, "1030000");
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("angsuran nasabah"), nullptr,
                    [today] { ztest::setBankClock(QDateTime(today, QTime(10, 7, 30))); });
        click(f, "bt_save");
        ASSERT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(paymentField("TIME_FORMAT(jam, '%H:%i:%s')"), QStringLiteral("10:07:30"));
        EXPECT_EQ(f.SaveTime(), QTime(10, 7, 30));
        EXPECT_EQ(f.LastKretransId(), paymentId());
        click(f, "bt_validasi");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cTglTransaksi")).toString(),
                  QStringLiteral("15/03/2024 Jam : 10:07:30"));
        f.setTag(0);
    });
    EXPECT_EQ(paymentField("otorisasi"), QStringLiteral("721"));
    EXPECT_EQ(loanJournal(paymentId()), (QStringList{"1010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("authorised"));
}

// Goal: the amount the screen proposes is one it saves as it stands (it
// proposed the arrears and next month's bill, then refused them as beyond
// this month's bill).
TEST_F(InstalmentPayment, TheProposalIsSavedWithoutAQuestionOfAuthority)
{
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        save(answers, f);
        EXPECT_NE(f.LastKretransId(), 0) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(answers.questionsAsked(), 1);  // the confirmation alone
    EXPECT_EQ(paymentField("CONCAT_WS('|', pokok, bunga, IFNULL(otorisasi, 'none'))"), QStringLiteral("1000000.00|30000.00|none"));
}

// Goal: a payment beyond this month's bill asks, and its request says why it
// is asked and that only the authorisers of back-dated work answer it.
TEST_F(InstalmentPayment, MoreThanThisMonthsBillNeedsAnAuthoriserOfBackDatedWork)
{
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "2060000");
        answers.nextQuestion(false);  // "Lanjutkan Transaksi dengan Otorisasi ?"
        click(f, "bt_save");
    });
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Pembayaran Angsuran Pokok+Bunga tidak boleh melebihi Tagihan Pokok+Bunga bulan ini...!")));
    EXPECT_EQ(paymentCount(), 0);

    exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'BACK_DATE')").arg(DbName));
    answers.clear();
    ledgertest::SeenRequest seen;
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "2060000");
        answers.nextQuestion(true);  // "Lanjutkan Transaksi dengan Otorisasi ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        approveHere(answers, "spvkre", QStringLiteral("bayar dua bulan"), &seen);
        click(f, "bt_save");
        EXPECT_NE(f.LastKretransId(), 0) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral(
        "Maaf, Transaksi tidak dapat dilanjutkan..!\nAlasan otorisasi: pembayaran angsuran pokok+bunga melebihi tagihan "
        "pokok+bunga bulan ini, hanya otorisator Back Date yang berwenang")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(seen.authorisers, QStringList{QStringLiteral("spvkre")});
    EXPECT_EQ(paymentField("CONCAT_WS('|', pokok, bunga, otorisasi)"), QStringLiteral("2000000.00|60000.00|721"));
}

TEST_F(InstalmentPayment, PayoffMarksTheLoanPaidWithItsPenalty)
{
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        click(f, "bt_get_pelunasan");
        EXPECT_EQ(savingsui::AmountOf(f.jml_pelunasan_pokok), rupiah("3000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_pelunasan_bunga), rupiah("60000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_pelunasan_adm), rupiah("150000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setoran_all), rupiah("3210000"));
        save(answers, f);
    });
    EXPECT_EQ(paymentField("pelunasan"), QStringLiteral("Y"));
    EXPECT_EQ(value(QStringLiteral("SELECT tgl_lunas FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("2024-03-15"));
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
    EXPECT_EQ(loanJournal(paymentId()), (QStringList{"1010101 D 3210000.00", "1030101 K 3000000.00", "4020101 K 60000.00",
                                                     "401010302 K 150000.00"}));
}

TEST_F(InstalmentPayment, CompulsorySavingsGoToTheLoansSavingsAccount)
{
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tawab='001.000104' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        type(f, "jml_setor_tab", QStringLiteral("50000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setoran_all), rupiah("1080000"));
        save(answers, f);
    });
    const qint64 id = paymentId();
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, my_kode_trans, kode_trans, pokok, tob FROM %1.tabtrans WHERE "
                                  "modul_id_source='KRE' AND trans_id_source=%2")
                       .arg(DbName)
                       .arg(id)),
              QStringList{QStringLiteral("001.000104|100|111|50000.00|O")});
    EXPECT_EQ(balanceOf(QStringLiteral("001.000104")), rupiah("550000"));
    EXPECT_EQ(loanJournal(id), (QStringList{"1010101 D 1080000.00", "1030101 K 1000000.00", "4020101 K 30000.00",
                                            "2010101 K 50000.00"}));
}

TEST_F(InstalmentPayment, AJournalThatCannotBePostedTakesThePaymentWithIt)
{
    // A general account as the interest role: the server's writer refuses
    // the journal inside the payment's transaction.
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga='402' WHERE kode_integrasi='01'").arg(DbName));
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        type(f, "no_bss", QStringLiteral("7000001"));
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.bt_validasi->isEnabled());
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris jurnal dengan perkiraan 402 tidak dapat diposting")));
    EXPECT_EQ(paymentCount(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT status_kartu FROM %1.bss WHERE kartu_number='7000001'").arg(DbName)), QStringLiteral("3"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
}

// Two tellers pay the last open bill at the same moment, each on his own
// workstation: the loan's lock lets one through, the other is refused.
TEST_F(InstalmentPayment, TwoConcurrentPaymentsOfTheLastBillOnlyOneSucceeds)
{
    for (int i = 1; i <= 2; ++i)
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, "
                            "pokok, bunga) VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-15', %3, 1000000, 30000)")
                 .arg(DbName, q(kRunningLoan))
                 .arg(i));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    // The two bills paid before, as the bank's opening balances.
    ztest::openBooks();
    lr::PaymentRow p;
    p.tgl_trans = savtest::kBusinessDate;
    p.no_rekening = kRunningLoan;
    p.kode_trans = lr::KodeTunai;
    p.tob = QStringLiteral("T");
    p.angsuran_ke = 3;
    p.parts.pokok = rupiah("1000000");
    p.parts.bunga = rupiah("30000");
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    QStringList scripts;
    for (int i = 0; i < 2; ++i)
        scripts << loan::PaymentScript(p, {}, loan::TakePaymentStart(), {}).join(QStringLiteral("\r\n"));

    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1);
    const QString refusal = race.errors.join(u' ');
    EXPECT_TRUE(refusal.contains(QStringLiteral("melebihi sisa pokok pinjaman")) || refusal.contains(QStringLiteral("sudah dibayar")))
        << refusal.toStdString();
    EXPECT_EQ(paymentCount(), 3);
    EXPECT_EQ(loanBalance(kRunningLoan), Amount());
}

// A payment's own save writes its journal, the accounts' totals and the
// loan's balances without the general writer or a second read of the
// loan's rows: posting the row again through the writer (outside a
// transaction, rewriting the journal in place) and summing the balances
// afresh change nothing.
TEST_F(InstalmentPayment, APaymentsJournalAndBalancesAreThoseOfAPostingAgain)
{
    lr::PaymentRow p;
    p.tgl_trans = savtest::kBusinessDate;
    p.no_rekening = kRunningLoan;
    p.kode_trans = lr::KodeTunai;
    p.kuitansi = QStringLiteral("K-1");
    p.keterangan = QStringLiteral("Angsuran Kredit an: ANI SURYANI");
    p.tob = QStringLiteral("T");
    p.angsuran_ke = 1;
    p.parts.pokok = rupiah("1000000");
    p.parts.bunga = rupiah("30000");
    p.parts.denda = rupiah("5000");
    p.parts.disc_denda = rupiah("1000");
    p.parts.biaya_tagih = rupiah("2000");
    p.parts.disc_pokok = rupiah("500");
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(p, {}, loan::TakePaymentStart(), {}), QStringLiteral("test")));
    const QString id = QString::number(paymentId());
    EXPECT_EQ(loanJournal(paymentId()), (QStringList{"1010101 D 1035500.00", "5010105 D 1000.00", "5010104 D 500.00",
                                                     "1030101 K 1000000.00", "4020101 K 30000.00", "4020102 K 5000.00",
                                                     "4020105 K 2000.00"}));
    const auto books = [&] {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', m.kode_jurnal, m.no_bukti, m.tgl_trans, m.uraian, m.userid, m.kode_kantor, "
                                   "d.kode_perk, d.debet, d.kredit, d.keterangan, d.kode_kantor_detail) FROM %1.transaksi_master m "
                                   "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'KRE' "
                                   "AND m.trans_id_source = %2 ORDER BY d.trans_id")
                        .arg(DbName, q(id)))
            + rows(QStringLiteral("SELECT CONCAT_WS('|', kode_perk, saldo_debet, saldo_kredit, saldo_akhir) FROM %1.perkiraan "
                                  "ORDER BY kode_perk")
                       .arg(DbName))
            + rows(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, saldo_akhir_debius, saldo_akhir_ayda_pokok, "
                                  "saldo_akhir_ayda_bunga) FROM %1.kredit WHERE no_rekening = %2")
                       .arg(DbName, q(kRunningLoan)));
    };
    const QStringList saved = books();
    exec(QStringLiteral("CALL %1.sp_posting_jurnal_aka_kre('KRE', %2)").arg(DbName, id));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    EXPECT_EQ(books(), saved);
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
}

// The share of the interest that settles accrued interest, worked out by
// the screen in memory and by the server inside the save, agree.
TEST_F(InstalmentPayment, AccrualShareMatchesTheServer)
{
    struct Row {
        const char* tgl;
        const char* code;
        const char* bunga;
        qint64 source;
    };
    const Row accruals[] = {{"2024-01-31", "400", "20000", 0},   {"2024-02-29", "400", "25000", 0},
                            {"2024-03-05", "500", "10000", 100}, {"2024-03-10", "500", "4000", 900},
                            {"2024-03-31", "400", "26000", 0},   {"2024-04-02", "500", "1000", 50},
                            // A reversal derived from no payment (the month-end run's): it
                            // is not one that an earlier payment made, and changes no case.
                            {"2024-03-08", "500", "100000", 0}};
    for (const Row& r : accruals)
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, bunga, modul_id_source, "
                            "trans_id_source) VALUES (%1.get_next_id(), %2, %3, %4, %5, IF(%6 = 0, NULL, 'KRE'), NULLIF(%6, 0))")
                 .arg(DbName, q(kRunningLoan), q(QString::fromLatin1(r.code)), q(QString::fromLatin1(r.tgl)),
                      QString::fromLatin1(r.bunga))
                 .arg(r.source));
    struct Case {
        QDate tgl;
        qint64 id;
        const char* bunga;
        const char* share;
    };
    const Case cases[] = {
        {QDate(2024, 3, 15), 500, "30000", "15000"},    // 25,000 accrued less 10,000 reversed before
        {QDate(2024, 3, 15), 1000, "30000", "11000"},   // the later reversal came before this payment too
        {QDate(2024, 3, 15), 500, "12000", "12000"},    // at most the interest paid
        {QDate(2024, 3, 15), 50, "30000", "25000"},     // reversals of later rows do not count
        {QDate(2024, 3, 4), 500, "30000", "25000"},     // nor reversals after the payment's date
        {QDate(2024, 4, 20), 500, "30000", "25000"},    // March's accrual less April's reversal (source 50)
        {QDate(2024, 2, 10), 500, "30000", "20000"},
        {QDate(2024, 6, 1), 500, "30000", "0"},
    };
    for (const Case& c : cases) {
        const QDate monthStart(c.tgl.year(), c.tgl.month(), 1);
        const Amount memory = lr::AccrualShare(loan::ReadAccrualRows(kRunningLoan, monthStart.addMonths(-1), c.tgl), c.tgl, c.id,
                                               rupiah(c.bunga));
        const Amount server = Amount::fromText(value(QStringLiteral("SELECT %1.kre_bunga_yad_angsuran(%2, %3, %4, %5)")
                                                         .arg(DbName, q(kRunningLoan), SqlDate(c.tgl), QString::number(c.id),
                                                              QString::fromLatin1(c.bunga))));
        EXPECT_EQ(memory, rupiah(c.share)) << c.tgl.toString(Qt::ISODate).toStdString() << " " << c.id;
        EXPECT_EQ(server, memory) << c.tgl.toString(Qt::ISODate).toStdString() << " " << c.id;
    }
    // The accrual rows stood only for the share to read: no journal.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans IN ('400', '500')").arg(DbName, q(kRunningLoan)));
}

// With the share on, the payment reverses the accrued interest it settles,
// and its journal credits the accrued-interest account with it.
TEST_F(InstalmentPayment, AccruedInterestSettledIsReversedWithThePayment)
{
    savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
    // February's accrual, and a reversal of the month that no payment made:
    // only reversals of earlier payments reduce what a payment settles.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, bunga) VALUES "
                        "(%1.get_next_id(), %2, '400', '2024-02-29', 12000), (%1.get_next_id(), %2, '500', '2024-03-01', 10000)")
             .arg(DbName, q(kRunningLoan)));
    ztest::openBooks();
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        save(answers, f);
    });
    const qint64 id = paymentId();
    EXPECT_EQ(paymentField("bunga_yad"), QStringLiteral("12000.00"));
    EXPECT_EQ(rows(QStringLiteral("SELECT my_kode_trans, bunga, modul_id_source, trans_id_source, posted_to_gl FROM %1.kretrans "
                                  "WHERE my_kode_trans='500' AND trans_id_source IS NOT NULL")
                       .arg(DbName)),
              QStringList{QStringLiteral("500|12000.00|KRE|%1|1").arg(id)});
    EXPECT_EQ(loanJournal(id), (QStringList{"1010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 18000.00",
                                            "1030102 K 12000.00"}));
}

// The instalment of a head-office loan paid from its customer's savings
// account at branch 010: the savings leg stands in branch 010's books, the
// loan's legs in the head office's, and each journal balances on the
// branches' inter-office accounts, so both branches' savings listings keep
// matching their ledgers.
TEST_F(InstalmentPayment, PaidFromSavingsOfAnotherBranchEachBranchBooksItsOwnLegs)
{
    exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('21201', 'ANTAR KANTOR PASIVA', '2', 1, 'D', 'K')")
             .arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'KODE\\_PERK\\_AKA\\_%'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan='010.000201' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (%1.get_next_id(), '2024-03-01', '010.000201', '100', '100', 700000, '010')")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('010.000201')").arg(DbName));
    ztest::openBooks();
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeTabungan);
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("010.000201"));
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        save(answers, f);
    });
    ASSERT_EQ(paymentCount(), 1) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                  "d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                                  "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'KRE' AND "
                                  "m.trans_id_source = %2 GROUP BY m.trans_id ORDER BY m.kode_kantor")
                       .arg(DbName, q(QString::number(paymentId())))),
              (QStringList{QStringLiteral("001: 1030101 K 1000000.00, 4020101 K 30000.00, 21201 D 1030000.00"),
                           QStringLiteral("010: 2010101 D 1030000.00, 21201 K 1030000.00")}));
    EXPECT_EQ(balanceOf(QStringLiteral("010.000201")), rupiah("470000"));
    // The accounts of the two branches were stored as every posting site reads them.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(id, '=', `value`) ORDER BY id) FROM %1.parameter WHERE id LIKE "
                                   "'KODE\\_PERK\\_AKA\\_%'")
                        .arg(DbName)),
              QStringLiteral("KODE_PERK_AKA_001=21201,KODE_PERK_AKA_010=21201"));
}

// The legs only some payments have (a savings account paying or taking an
// instalment discount back, an early-payoff penalty, accounts named by the
// settings) are read by the posting only for the rows that have them: the
// server's journal of each is the one the screen works out from the same
// accounts.
TEST_F(InstalmentPayment, TheJournalOfEachLegIsTheOneTheScreenWorksOut)
{
    savtest::setParam(QStringLiteral("KODE_PERK_BIAYA_POTONGAN_ANGSURAN"), QStringLiteral("5010104"));
    savtest::setParam(QStringLiteral("KRE_KODE_PERK_PINALTY01"), QStringLiteral("4020105"));
    struct Case {
        const char* name;
        QString kode_trans;
        const char* disc_angsuran;
        const char* adm;
        bool paidFromSavings;
    };
    const Case cases[] = {
        {"cash, the instalment discount credited to savings", lr::KodeTunai, "10000", "0", true},
        {"cash with an early-payoff penalty", lr::KodeTunai, "0", "25000", false},
        {"from savings, discount and penalty", lr::KodeTabungan, "5000", "2500", true},
    };
    const QString kodeIntegrasi =
        value(QStringLiteral("SELECT kode_integrasi FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A part of the first instalment each time: the paying account
        // covers all three.
        lr::PaymentRow p = cashInstalmentRow(1);
        p.parts.pokok = rupiah("100000");
        p.parts.bunga = rupiah("10000");
        p.kode_trans = c.kode_trans;
        p.parts.disc_angsuran = rupiah(c.disc_angsuran);
        p.parts.adm = rupiah(c.adm);
        lr::SavingsLegFacts legs;
        if (c.paidFromSavings) {
            legs.paying_account = QStringLiteral("001.000103");
            legs.kode_kantor_paying = QStringLiteral("001");
        }
        if (c.kode_trans == lr::KodeTabungan) {
            p.no_rekening_tabungan = legs.paying_account;
            p.tgl_transfer = p.tgl_trans;
        }
        const loan::PaymentStart start = loan::TakePaymentStart();
        ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(p, legs, start, {}), QStringLiteral("test")));
        p.kretrans_id = start.kretrans_id;
        const lr::PaymentAccounts accounts = loan::ReadPaymentAccounts(kodeIntegrasi, legs.paying_account, QStringLiteral("1010101"));
        const QStringList expected = linesText(lr::PaymentJournal(p, accounts, lr::NeedsDiscountLeg(p, legs)));
        EXPECT_EQ(loanJournal(start.kretrans_id), expected);
        // The accounts named by the settings, not their defaults.
        if (!p.parts.disc_angsuran.isZero())
            EXPECT_TRUE(expected.contains(QStringLiteral("5010104 D %1.00").arg(QString::fromLatin1(c.disc_angsuran))));
        if (!p.parts.adm.isZero())
            EXPECT_TRUE(expected.contains(QStringLiteral("4020105 K %1.00").arg(QString::fromLatin1(c.adm))));
    }
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2700000"));
    // The first case names a paying account for a cash payment (the screen
    // clears the savings field for cash): the posting writes the savings
    // debit of the whole payment while the journal takes it in cash.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -2,637,067.00 sub-ledger -2,537,067.00")},
                            QStringLiteral("a cash payment with a paying account writes a savings debit its journal does not carry"));
    savtest::setParam(QStringLiteral("KODE_PERK_BIAYA_POTONGAN_ANGSURAN"), QStringLiteral("5019909"));
    savtest::setParam(QStringLiteral("KRE_KODE_PERK_PINALTY01"), QStringLiteral("401010302"));
}

// Goal: a cash payment's card needs only to be issued, and leaving the
// screen with typed changes asks first while a loaded loan alone does not.
// Method: the running loan loaded and closed at once; loaded again with a
// card of another loan typed for cash, closed refusing and then confirming
// the question.
TEST_F(InstalmentPayment, ACashCardNeedsOnlyBeIssuedAndLeavingWithChangesAsksFirst)
{
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        answers.clear();
        click(f, "bt_cancel");
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_FALSE(f.isVisible());
    });
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeTunai);
        answers.clear();
        type(f, "no_bss", QStringLiteral("7000001"));  // issued, for another loan
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(f.nm_group3->text(), QStringLiteral("15 - KOLEKTOR PASAR"));
        answers.nextQuestion(false);  // "Batalkan Perubahan Data ?"
        click(f, "bt_cancel");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Batalkan Perubahan Data ?"));
        EXPECT_TRUE(f.isVisible());
        answers.nextQuestion(true);
        click(f, "bt_cancel");
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(paymentCount(), 0);
}

// The journal a payment's own save writes as a set (header, lines and the
// accounts' totals in a few statements) against the general writer's, which
// books a journal line by line: every case pays one loan through the save
// as the teller's screen sends it and its twin through the same save with
// the journal posted by the writer afterwards, and every row either left is
// the same: the loan's transactions and schedule, the journals, the loan's
// balances and what the ledger accounts' totals moved by. Loans of the
// teller's branch and of another one; early, late with a penalty and its
// discount, partial, with fees and discounts, and a payment cancelled and
// paid again on the same day.
TEST_F(InstalmentPayment, EveryRowOfThePaymentsOwnJournalIsTheWritersRow)
{
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'KODE\\_PERK\\_AKA\\_%'").arg(DbName));
    struct Case {
        const char* name;
        const char* kantor;
        QDate realisasi;
        int angsuran_ke;
        const char* pokok;
        const char* bunga;
        const char* denda = "0";
        const char* disc_denda = "0";
        const char* biaya_tagih = "0";
        const char* disc_pokok = "0";
        const char* disc_bunga = "0";
        bool cancelAndRedo = false;
    };
    const Case cases[] = {
        {"the bill due today", "001", QDate(2024, 2, 15), 1, "1000000", "30000"},
        {"a bill paid before it is due", "001", QDate(2024, 3, 1), 1, "1000000", "30000"},
        {"a month late with a penalty and its discount", "001", QDate(2024, 1, 15), 1, "1000000", "30000", "15000", "5000"},
        {"part of a bill", "001", QDate(2024, 2, 15), 1, "400000", "30000"},
        {"with a collection fee and discounts", "001", QDate(2024, 2, 15), 1, "1000000", "30000", "0", "0", "2000", "500", "300"},
        {"a loan of another branch", "010", QDate(2024, 2, 15), 1, "1000000", "30000"},
        {"cancelled and paid again the same day", "001", QDate(2024, 2, 15), 1, "1000000", "30000", "0", "0", "0", "0", "0", true},
    };
    const QString approver = value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`='spvkre'").arg(DbName));
    // Each case's twins: paid through the save ("S") and with the writer
    // ("W"); disbursed before the books open.
    const auto twin = [&](int n, const Case& c, int writer) {
        LoanRow l = runningLoan();
        l.no_rekening = QStringLiteral("%1.KP%2%3").arg(QString::fromLatin1(c.kantor)).arg(n).arg(writer ? u'W' : u'S');
        l.kode_kantor = QString::fromLatin1(c.kantor);
        l.tgl_realisasi = c.realisasi;
        return l;
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        for (int writer = 0; writer < 2; ++writer) {
            const LoanRow l = twin(n, c, writer);
            insertLoan(l);
            insertBills(l);
            disburseDirectly(l);
        }
    }
    ztest::openBooks();
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        QStringList seen[2];
        QStringList totalsMoved[2];
        for (int writer = 0; writer < 2; ++writer) {
            const LoanRow l = twin(n, c, writer);
            const auto before = ledgerTotals();
            const auto pay = [&](int round) {
                lr::PaymentRow p = cashInstalmentRow(c.angsuran_ke);
                p.no_rekening = l.no_rekening;
                p.kuitansi = l.no_rekening + QStringLiteral("-%1").arg(round);
                p.keterangan = QStringLiteral("Angsuran Kredit an: ") + l.no_rekening;
                p.parts.pokok = rupiah(c.pokok);
                p.parts.bunga = rupiah(c.bunga);
                p.parts.denda = rupiah(c.denda);
                p.parts.disc_denda = rupiah(c.disc_denda);
                p.parts.biaya_tagih = rupiah(c.biaya_tagih);
                p.parts.disc_pokok = rupiah(c.disc_pokok);
                p.parts.disc_bunga = rupiah(c.disc_bunga);
                const loan::PaymentStart start = loan::TakePaymentStart();
                QStringList script = loan::PaymentScript(p, {}, start, {});
                if (writer) {
                    // The save without its journal, then the writer's,
                    // outside the save's transaction.
                    EXPECT_TRUE(script.last().contains(QStringLiteral("sp_posting_jurnal_aka_kre(")));
                    script.removeLast();
                }
                EXPECT_TRUE(SaveScriptWithRetry(script, QStringLiteral("test")));
                if (writer)
                    exec(QStringLiteral("CALL %1.sp_posting_jurnal_aka_kre('KRE', %2)").arg(DbName).arg(start.kretrans_id));
                return start.kretrans_id;
            };
            const qint64 first = pay(1);
            if (c.cancelAndRedo) {
                loan::KreCancelRequest r;
                r.kretrans_id = first;
                r.kode_kantor = l.kode_kantor;
                r.alasan = QStringLiteral("salah nominal");
                r.businessDate = savtest::kBusinessDate;
                r.userId = LoginUserId;
                r.otorisasi = approver;
                EXPECT_TRUE(SaveScriptWithRetry(loan::KreCancellationScript(r), QStringLiteral("test")));
                pay(2);
            }
            seen[writer] = loanWritten(l.no_rekening);
            totalsMoved[writer] = ledgerMoved(before, ledgerTotals());
        }
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(totalsMoved[0], totalsMoved[1]);
        // Something was booked: the payment's rows and journal lines.
        EXPECT_GE(seen[0].size(), 7);
        EXPECT_FALSE(totalsMoved[0].isEmpty());
    }
}

namespace {

// The payment as the teller's save sends it: one compound statement.
QString asSent(const QStringList& script)
{
    return loan::PaymentAsOneStatement(script).join(QStringLiteral("\r\n"));
}

bool saveAsSent(const QStringList& script)
{
    SaveAction action(QStringLiteral("test"));
    return loan::RunPaymentScript(action, script) == SaveOutcome::Saved;
}

// A cash instalment of a loan of the teller's office as the save sends it:
// the one call of the usual cash payment.
QStringList asOneCall(const lr::PaymentRow& p, const loan::PaymentStart& start)
{
    loan::PaymentExtras x;
    x.loanOffice = p.kode_kantor;
    const QStringList script = loan::PaymentSaveScript(p, {}, start, x);
    EXPECT_TRUE(script.join(u' ').contains(QStringLiteral("sp_KreAngsuranTunai("))) << script.join(u' ').toStdString();
    return script;
}

}  // namespace

// The payment sent as one compound statement writes what its statements
// sent one by one write, on twin loans: every row of the loan, its journals
// and balances, and every ledger total moved. A third twin is paid as the
// save sends it (the usual cash instalment as one call of its routine,
// every other payment as its statements): it writes what the compound
// statement writes, every column, and each case takes the way it should.
TEST_F(InstalmentPayment, SentAsOneStatementThePaymentWritesWhatItsStatementsWrite)
{
    struct Case {
        const char* name;
        const char* kantor;
        QDate realisasi;
        const char* denda = "0";
        const char* disc_denda = "0";
        bool cancelAndRedo = false;
        // What the rows below add to the cash instalment of the bill due today.
        const char* pokok = "1000000";
        const char* bunga = "30000";
        const char* adm = "0";            // the early-payoff penalty
        const char* biaya_tagih = "0";    // the collection fee
        const char* tab = "0";            // compulsory savings, to the loan's savings account
        const char* paying = nullptr;     // the savings account that pays (310)
        bool card = false;                // the collector's card
        bool authorised = false;          // an authoriser, and the notice sent of it
        bool payoff = false;
        bool accrual = false;             // KRE_ACCRUAL_PER_REKENING "YA", February's accrual on the loan
        bool oneCall = false;             // the save sends it as the usual cash payment's one call
    };
    const Case cases[] = {
        {.name = "the bill due today", .kantor = "001", .realisasi = QDate(2024, 2, 15), .oneCall = true},
        {.name = "a bill paid before it is due", .kantor = "001", .realisasi = QDate(2024, 3, 1), .oneCall = true},
        {.name = "a month late with a penalty and its discount", .kantor = "001", .realisasi = QDate(2024, 1, 15),
         .denda = "15000", .disc_denda = "5000", .oneCall = true},
        {"a loan of another branch", "010", QDate(2024, 2, 15)},
        {.name = "cancelled and paid again the same day", .kantor = "001", .realisasi = QDate(2024, 2, 15), .cancelAndRedo = true,
         .oneCall = true},
        {.name = "a loan paid from savings of another branch", .kantor = "001", .realisasi = QDate(2024, 2, 15),
         .paying = "010.000201"},
        {.name = "with compulsory savings", .kantor = "001", .realisasi = QDate(2024, 2, 15), .tab = "50000"},
        {.name = "with the collector's card", .kantor = "001", .realisasi = QDate(2024, 2, 15), .card = true},
        {.name = "authorised, with its notice", .kantor = "001", .realisasi = QDate(2024, 2, 15), .authorised = true},
        {.name = "paid off with its penalty", .kantor = "001", .realisasi = QDate(2024, 2, 15), .pokok = "3000000",
         .adm = "150000", .payoff = true},
        {.name = "a partial payment", .kantor = "001", .realisasi = QDate(2024, 2, 15), .pokok = "400000", .oneCall = true},
        {.name = "with a penalty and a collection fee", .kantor = "001", .realisasi = QDate(2024, 2, 15), .adm = "10000",
         .biaya_tagih = "5000", .oneCall = true},
        {.name = "settling accrued interest", .kantor = "001", .realisasi = QDate(2024, 2, 15), .accrual = true},
    };
    // The card of each twin, issued and not yet used.
    // The twins: statements one by one (0), the compound statement (1) and
    // as the save sends it (2).
    const auto cardOf = [](int n, int asOne) { return QStringLiteral("79%1%2").arg(n, 2, 10, QLatin1Char('0')).arg(asOne); };
    const auto twin = [](int n, const Case& c, int asOne) {
        LoanRow l = runningLoan();
        l.no_rekening = QStringLiteral("%1.KO%2%3").arg(QString::fromLatin1(c.kantor)).arg(n).arg(QChar(u"SOC"[asOne]));
        l.kode_kantor = QString::fromLatin1(c.kantor);
        l.tgl_realisasi = c.realisasi;
        return l;
    };
    const QString approver = value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`='spvkre'").arg(DbName));
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        for (int asOne = 0; asOne < 3; ++asOne) {
            const LoanRow l = twin(n, c, asOne);
            insertLoan(l);
            insertBills(l);
            disburseDirectly(l);
            if (c.card)
                exec(QStringLiteral("INSERT INTO %1.bss (inisial, kartu_number, kode_group3, status_kartu, no_rekening) VALUES "
                                    "('', %2, '15', '3', %3)")
                         .arg(DbName, q(cardOf(n, asOne)), q(l.no_rekening)));
            if (c.accrual)
                exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, bunga) VALUES "
                                    "(%1.get_next_id(), %2, '400', '2024-02-29', 12000)")
                         .arg(DbName, q(l.no_rekening)));
        }
        if (c.paying) {
            // Enough for the three twins.
            exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                "kode_kantor) VALUES (%1.get_next_id(), '2024-03-01', %2, '100', '100', 4000000, %3)")
                     .arg(DbName, q(QString::fromLatin1(c.paying)), q(QString::fromLatin1(c.paying).left(3))));
            exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(QString::fromLatin1(c.paying))));
        }
    }
    ztest::openBooks();
    const QString tawab = QStringLiteral("001.000104");
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        QStringList seen[3];
        QStringList moved[3];
        QStringList alsoWritten[3];  // the rows beside the loan's: savings legs, card, notice
        QStringList everyColumn[3];
        if (c.accrual)
            savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
        for (int asOne = 0; asOne < 3; ++asOne) {
            const LoanRow l = twin(n, c, asOne);
            const auto before = ledgerTotals();
            const QString paying = c.paying ? QString::fromLatin1(c.paying) : QString();
            const Amount payingBefore = c.paying ? balanceOf(paying) : Amount();
            const Amount tawabBefore = balanceOf(tawab);
            QStringList ids;
            const auto pay = [&](int round) {
                lr::PaymentRow p = cashInstalmentRow(1);
                p.no_rekening = l.no_rekening;
                p.kuitansi = l.no_rekening + QStringLiteral("-%1").arg(round);
                p.keterangan = QStringLiteral("Angsuran Kredit an: ") + l.no_rekening;
                p.parts.denda = rupiah(c.denda);
                p.parts.disc_denda = rupiah(c.disc_denda);
                p.parts.pokok = rupiah(c.pokok);
                p.parts.bunga = rupiah(c.bunga);
                p.parts.adm = rupiah(c.adm);
                p.parts.biaya_tagih = rupiah(c.biaya_tagih);
                p.parts.tab = rupiah(c.tab);
                lr::SavingsLegFacts legs;
                legs.nama_nasabah = QStringLiteral("ANI SURYANI");
                if (c.paying) {
                    p.kode_trans = lr::KodeTabungan;
                    p.tob = QStringLiteral("O");
                    p.no_rekening_tabungan = paying;
                    p.tgl_transfer = savtest::kBusinessDate;
                    legs.paying_account = paying;
                    legs.kode_kantor_paying = paying.left(3);
                }
                if (p.parts.tab > Amount()) {
                    legs.norek_tawab = tawab;
                    legs.kode_kantor_tawab = QStringLiteral("001");
                    legs.tawabDefined = true;
                }
                const loan::PaymentStart start = loan::TakePaymentStart();
                loan::PaymentExtras x;
                x.payoff = c.payoff;
                if (c.card) {
                    p.no_bss = cardOf(n, asOne);
                    x.cardNumber = p.no_bss;
                    x.tellerName = QStringLiteral("ADMINISTRATOR");
                }
                if (c.authorised) {
                    p.otorisasi = approver;
                    x.noticeRecipients = QStringLiteral("spvkre@bank.example");
                    x.noticeSubject = lr::NoticeSubjectPrefix + l.no_rekening;
                    x.noticeBody = QStringLiteral("Angsuran ") + l.no_rekening + QStringLiteral(" disetujui spvkre");
                }
                if (c.accrual) {
                    p.accrual = true;
                    x.accrualShare = true;
                    const QDate monthStart(p.tgl_trans.year(), p.tgl_trans.month(), 1);
                    p.bunga_yad = lr::AccrualShare(loan::ReadAccrualRows(l.no_rekening, monthStart.addMonths(-1), p.tgl_trans),
                                                   p.tgl_trans, start.kretrans_id, p.parts.bunga);
                    EXPECT_EQ(p.bunga_yad, rupiah("12000"));
                }
                x.loanOffice = l.kode_kantor;
                const QStringList statements = loan::PaymentScript(p, legs, start, x);
                const QStringList sent = loan::PaymentSaveScript(p, legs, start, x);
                const bool oneCall = sent.join(u' ').contains(QStringLiteral("sp_KreAngsuranTunai("));
                EXPECT_EQ(oneCall, c.oneCall);
                EXPECT_EQ(oneCall, sent != statements);
                EXPECT_TRUE(asOne == 2   ? saveAsSent(sent)
                            : asOne == 1 ? saveAsSent(statements)
                                         : SaveScriptWithRetry(statements, QStringLiteral("test")));
                ids << QString::number(start.kretrans_id);
                return start.kretrans_id;
            };
            const qint64 first = pay(1);
            if (c.cancelAndRedo) {
                loan::KreCancelRequest r;
                r.kretrans_id = first;
                r.kode_kantor = l.kode_kantor;
                r.alasan = QStringLiteral("salah nominal");
                r.businessDate = savtest::kBusinessDate;
                r.userId = LoginUserId;
                r.otorisasi = approver;
                EXPECT_TRUE(SaveScriptWithRetry(loan::KreCancellationScript(r), QStringLiteral("test")));
                pay(2);
            }
            seen[asOne] = loanWritten(l.no_rekening);
            // Each twin's card is its own.
            everyColumn[asOne] = everyColumnWritten(l.no_rekening).replaceInStrings(cardOf(n, asOne), QStringLiteral("card"));
            moved[asOne] = ledgerMoved(before, ledgerTotals());
            alsoWritten[asOne] =
                rows(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, tob, kode_kantor, "
                                    "keterangan, userid, verifikasi) FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND "
                                    "trans_id_source IN (%2) ORDER BY tabtrans_id")
                         .arg(DbName, ids.join(u',')))
                + rows(QStringLiteral("SELECT CONCAT_WS('|', nominal, status_kartu, no_rekening, value_date) FROM %1.bss WHERE "
                                      "kartu_number = %2")
                           .arg(DbName, q(cardOf(n, asOne))))
                + rows(QStringLiteral("SELECT CONCAT_WS('|', user_id, subject, pesan, email_to, via_email, flg_aktif) FROM "
                                      "%1.sys_pesan WHERE subject LIKE %2 ORDER BY 1")
                           .arg(DbName, q(QStringLiteral("%") + l.no_rekening)))
                + QStringList{QStringLiteral("paying moved %1").arg((c.paying ? balanceOf(paying) - payingBefore : Amount()).toSql(2)),
                              QStringLiteral("compulsory savings moved %1").arg((balanceOf(tawab) - tawabBefore).toSql(2))};
            alsoWritten[asOne].replaceInStrings(l.no_rekening, QStringLiteral("#"));
        }
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(moved[0], moved[1]);
        EXPECT_GE(seen[0].size(), 7);
        EXPECT_FALSE(moved[0].isEmpty());
        EXPECT_EQ(alsoWritten[0], alsoWritten[1]);
        EXPECT_EQ(everyColumn[1], everyColumn[2]);
        EXPECT_EQ(moved[1], moved[2]);
        EXPECT_EQ(alsoWritten[1], alsoWritten[2]);
        // What each row is there for was written.
        const QString also = alsoWritten[0].join(QStringLiteral(" // "));
        if (c.paying)
            EXPECT_TRUE(also.contains(QStringLiteral("|200|211|1030000.00|O|010|"))) << also.toStdString();
        if (*c.tab != '0')
            EXPECT_TRUE(also.contains(QStringLiteral("|100|111|50000.00|O|"))) << also.toStdString();
        if (c.card)
            EXPECT_TRUE(also.contains(QStringLiteral("1030000.00|5|#|2024-03-15"))) << also.toStdString();
        if (c.authorised)
            EXPECT_TRUE(also.contains(QStringLiteral("spvkre@bank.example"))) << also.toStdString();
        const QString loanRows = seen[0].join(QStringLiteral(" // "));
        if (c.payoff)
            EXPECT_TRUE(loanRows.endsWith(QStringLiteral("|2024-03-15"))) << loanRows.toStdString();
        if (c.accrual)
            EXPECT_TRUE(loanRows.contains(QStringLiteral("|500|"))) << loanRows.toStdString();
        ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QString::fromLatin1(c.name));
    }
}

// Each refusal of the payment's server side reaches the teller word for
// word as when its statements were sent one by one, and leaves nothing:
// sent as one compound statement and as the usual cash payment's one call.
TEST_F(InstalmentPayment, SentAsOneStatementEachRefusalIsWordForWordTheSame)
{
    ASSERT_TRUE(SaveScriptWithRetry(loan::PaymentScript(cashInstalmentRow(1), {}, loan::TakePaymentStart(), {}), QStringLiteral("test")));
    struct Case {
        const char* name;
        const char* expected;
        std::function<void(lr::PaymentRow&)> change;
        const char* setUp = nullptr;
    };
    const Case cases[] = {
        {"principal above what is left", "melebihi sisa pokok pinjaman", [](lr::PaymentRow& p) { p.parts.pokok = rupiah("5000000"); }},
        {"interest above what is billed", "melebihi sisa tagihan bunga", [](lr::PaymentRow& p) { p.parts.bunga = rupiah("500000"); }},
        {"an instalment already paid", "sudah dibayar",
         [](lr::PaymentRow& p) {
             p.angsuran_ke = 1;
             p.parts.pokok = rupiah("1");
             p.parts.bunga = Amount();
         }},
        {"a loan that is not there", "tidak ada", [](lr::PaymentRow& p) { p.no_rekening = QStringLiteral("001.K99999"); }},
        {"a journal that cannot be posted", "Baris jurnal dengan perkiraan 402 tidak dapat diposting", [](lr::PaymentRow&) {},
         "UPDATE %1.kre_integrasi SET kode_perk_bunga='402' WHERE kode_integrasi='01'"},
    };
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.setUp)
            exec(QString::fromLatin1(k.setUp).arg(DbName));
        const auto before = ledgerTotals();
        const int payments = paymentCount();
        lr::PaymentRow p = cashInstalmentRow(2);
        k.change(p);
        const QStringList script = loan::PaymentScript(p, {}, loan::TakePaymentStart(), {});
        const zdb::ScriptResult plain = zdb::runScript(c, script.join(QStringLiteral("\r\n")));
        const zdb::ScriptResult sent = zdb::runScript(c, asSent(script));
        const zdb::ScriptResult call = zdb::runScript(c, asSent(asOneCall(p, loan::TakePaymentStart())));
        EXPECT_FALSE(plain.ok);
        EXPECT_FALSE(sent.ok);
        EXPECT_FALSE(call.ok);
        EXPECT_TRUE(plain.error.contains(QString::fromLatin1(k.expected))) << plain.error.toStdString();
        EXPECT_EQ(sent.error, plain.error);
        EXPECT_EQ(sent.errorCode, plain.errorCode);
        EXPECT_EQ(call.error, plain.error);
        EXPECT_EQ(call.errorCode, plain.errorCode);
        EXPECT_EQ(paymentCount(), payments);
        EXPECT_EQ(ledgerMoved(before, ledgerTotals()), QStringList());
    }
}

// Two tellers on one loan: one pays, the other is refused as the
// statements one by one refuse him. Six loans booking to the same ledger
// accounts at once all commit, and each total moves six times.
TEST_F(InstalmentPayment, SentAsOneStatementTwoTellersOnOneLoanAndSixLoansOnOneAccount)
{
    const int kLoans = 6;
    const auto loanOf = [](int i) {
        LoanRow l = runningLoan();
        l.no_rekening = QStringLiteral("001.KR%1").arg(i);
        return l;
    };
    for (int i = 1; i <= kLoans; ++i) {
        insertLoan(loanOf(i));
        insertBills(loanOf(i));
        disburseDirectly(loanOf(i));
    }
    ztest::openBooks();
    // The first bill as one compound statement, the second as the usual
    // cash payment's one call.
    const auto sentAs = [](int way, const lr::PaymentRow& p) {
        const loan::PaymentStart start = loan::TakePaymentStart();
        return asSent(way == 0 ? loan::PaymentScript(p, {}, start, {}) : asOneCall(p, start));
    };
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "as one compound statement" : "as one call");
        const lr::PaymentRow p = cashInstalmentRow(way + 1);
        const QStringList scripts{sentAs(way, p), sentAs(way, p)};
        const auto before = ledgerTotals();
        const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
        EXPECT_EQ(race.committed, 1);
        EXPECT_EQ(paymentCount(), way + 1);
        EXPECT_EQ(ledgerMoved(before, ledgerTotals()), (QStringList{QStringLiteral("1010101 1030000.00 0.00 1030000.00"),
                                                    QStringLiteral("1030101 0.00 1000000.00 -1000000.00"),
                                                    QStringLiteral("4020101 0.00 30000.00 30000.00")}));
        // The one refused sees the new balance: refused as a third teller
        // sending the statements one by one now is.
        const zdb::ScriptResult third = zdb::runScript(
            dm_qln1->MyCon2, loan::PaymentScript(p, {}, loan::TakePaymentStart(), {}).join(QStringLiteral("\r\n")));
        EXPECT_FALSE(third.ok);
        EXPECT_EQ(race.errors, QStringList{third.error});
    }
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "six as one compound statement" : "six as one call");
        QStringList scripts;
        for (int i = 1; i <= kLoans; ++i) {
            lr::PaymentRow p = cashInstalmentRow(way + 1);
            p.no_rekening = loanOf(i).no_rekening;
            scripts << sentAs(way, p);
        }
        const auto before = ledgerTotals();
        const RaceOutcome race = ztest::raceHolding(
            QStringLiteral("SELECT * FROM %1.perkiraan WHERE kode_perk IN ('1010101', '1030101', '4020101') FOR UPDATE").arg(DbName),
            scripts);
        EXPECT_EQ(race.committed, kLoans) << race.errors.join(u' ').toStdString();
        EXPECT_EQ(ledgerMoved(before, ledgerTotals()), (QStringList{QStringLiteral("1010101 6180000.00 0.00 6180000.00"),
                                                    QStringLiteral("1030101 0.00 6000000.00 -6000000.00"),
                                                    QStringLiteral("4020101 0.00 180000.00 180000.00")}));
        for (int i = 1; i <= kLoans; ++i)
            EXPECT_EQ(loanBalance(loanOf(i).no_rekening), rupiah(way == 0 ? "2000000" : "1000000"));
    }
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("two tellers, six loans"));
}

// The reply to the save, or its request, lost on the way: the teller's
// save books the payment once, and its journal with it.
TEST_F(InstalmentPayment, SentAsOneStatementALostReplyBooksThePaymentOnce)
{
    int round = 0;
    for (const ztest::LossCase& lc : ztest::kLossCases) {
        SCOPED_TRACE(lc.name);
        ++round;
        const auto before = ledgerTotals();
        const int payments = paymentCount();
        {
            ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
            ztest::MainConnectionThroughProxy through(proxy);
            lr::PaymentRow p = cashInstalmentRow(1);
            p.parts.pokok = rupiah("100000");
            p.parts.bunga = Amount();
            p.kuitansi = QStringLiteral("LOST-%1").arg(round);
            const QStringList script = loan::PaymentScript(p, {}, loan::TakePaymentStart(), {});
            proxy.loseNext(QStringLiteral("sp_posting_jurnal_aka_kre"), lc.loss);
            EXPECT_TRUE(saveAsSent(script));
            EXPECT_EQ(proxy.losses(), 1);
            // The usual cash payment's one call, its three lines written
            // by the call itself.
            p.parts.bunga = rupiah("1000");
            p.kuitansi = QStringLiteral("LOST-CALL-%1").arg(round);
            proxy.loseNext(QStringLiteral("sp_KreAngsuranTunai"), lc.loss);
            EXPECT_TRUE(saveAsSent(asOneCall(p, loan::TakePaymentStart())));
            EXPECT_EQ(proxy.losses(), 2);
        }
        EXPECT_EQ(paymentCount(), payments + 2);
        EXPECT_EQ(ledgerMoved(before, ledgerTotals()), (QStringList{QStringLiteral("1010101 201000.00 0.00 201000.00"),
                                                    QStringLiteral("1030101 0.00 200000.00 -200000.00"),
                                                    QStringLiteral("4020101 0.00 1000.00 1000.00")}));
    }
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("lost reply"));
}

// A payment that fails is logged in logbin.txt as its statements, one after
// the other as the script holds them (the SQL console runs them as pasted),
// not as the compound statement the save sends.
TEST_F(InstalmentPayment, AFailedPaymentLogsItsStatementsNotTheBlockItSent)
{
    QFile::remove(LogBinFile());
    lr::PaymentRow p = cashInstalmentRow(1);
    p.parts.pokok = rupiah("5000000");  // above what is left: the server refuses it
    const QStringList script = loan::PaymentScript(p, {}, loan::TakePaymentStart(), {});
    const auto before = ledgerTotals();
    QStringList failures;
    SaveAction action(QStringLiteral("fr_TransaksiAngsuranKredit"));
    // The question is answered No: one failed attempt.
    EXPECT_EQ(loan::RunPaymentScript(action, script, [&](const QString& e) { failures << e; }), SaveOutcome::NotSaved);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("melebihi sisa pokok pinjaman"))) << failures[0].toStdString();
    EXPECT_EQ(paymentCount(), 0);
    EXPECT_EQ(ledgerMoved(before, ledgerTotals()), QStringList());

    QFile f(LogBinFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    const QString statements = script.join(QStringLiteral("\r\n"));
    EXPECT_EQ(log.count(statements), 1) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("BEGIN NOT ATOMIC"))) << log.toStdString();
    // What follows the log's header comment splits into the script's own
    // statements, as the console splits it.
    const qsizetype at = log.indexOf(statements);
    ASSERT_GE(at, 0);
    const QStringList expected = zdb::splitStatements(statements);
    EXPECT_EQ(zdb::splitStatements(log.mid(at)), expected);
    EXPECT_GE(expected.size(), 4);

    // The usual cash payment's one call is logged as that call, which the
    // console runs as pasted.
    QFile::remove(LogBinFile());
    const QStringList call = asOneCall(p, loan::TakePaymentStart());
    SaveAction again(QStringLiteral("fr_TransaksiAngsuranKredit"));
    failures.clear();
    EXPECT_EQ(loan::RunPaymentScript(again, call, [&](const QString& e) { failures << e; }), SaveOutcome::NotSaved);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("melebihi sisa pokok pinjaman"))) << failures[0].toStdString();
    EXPECT_EQ(paymentCount(), 0);
    QFile g(LogBinFile());
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QString callLog = QString::fromUtf8(g.readAll());
    const QString callText = call.join(QStringLiteral("\r\n"));
    const qsizetype callAt = callLog.indexOf(callText);
    ASSERT_GE(callAt, 0) << callLog.toStdString();
    EXPECT_EQ(zdb::splitStatements(callLog.mid(callAt)), zdb::splitStatements(callText));
    EXPECT_EQ(zdb::splitStatements(callText).size(), 1);
}

// The one call where the server finds what the screen did not
// expect, or a row outside the routine's own three lines, writes every
// column the statements write, on twin loans.
TEST_F(InstalmentPayment, OneCallWhereTheServerDiffersWritesWhatTheStatementsWrite)
{
    exec(QStringLiteral("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit, kode_perk_bunga) "
                        "SELECT '02', 'LAIN', kode_perk_kredit, '4020102' FROM %1.kre_integrasi WHERE kode_integrasi = '01'")
             .arg(DbName));
    struct Case {
        const char* name;
        const char* kantor = "001";       // the loan's office on the server
        const char* integrasi = "01";     // the loan's integration code on the server
        const char* pokok = "1000000";
        const char* bunga = "30000";
        const char* keterangan = "Angsuran Kredit";
    };
    const Case cases[] = {
        {.name = "the loan moved to office 010 after the screen loaded it", .kantor = "010"},
        {.name = "the loan's integration code changed after the screen loaded it", .integrasi = "02"},
        {.name = "interest only", .pokok = "0"},
        {.name = "principal only", .bunga = "0"},
        {.name = "a description with a quote and letters outside ASCII", .keterangan = "Angsuran Bu Siti 'Ñañez' — üß 😀 \\ #"},
    };
    const auto twin = [](int n, const Case& c, int which) {
        LoanRow l = runningLoan();
        l.no_rekening = QStringLiteral("%1.RV%2%3").arg(QString::fromLatin1(c.kantor)).arg(n).arg(QChar(u"OC"[which]));
        l.kode_kantor = QString::fromLatin1(c.kantor);
        l.tgl_realisasi = QDate(2024, 2, 15);
        return l;
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        for (int which = 0; which < 2; ++which) {
            const LoanRow l = twin(n, c, which);
            insertLoan(l);
            insertBills(l);
            disburseDirectly(l);
            exec(QStringLiteral("UPDATE %1.kredit SET kode_integrasi = %2 WHERE no_rekening = %3")
                     .arg(DbName, q(QString::fromLatin1(c.integrasi)), q(l.no_rekening)));
        }
    }
    ztest::openBooks();
    n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        QStringList every[2], moved[2];
        for (int which = 0; which < 2; ++which) {
            const LoanRow l = twin(n, c, which);
            const auto before = ledgerTotals();
            lr::PaymentRow p = cashInstalmentRow(1);
            p.no_rekening = l.no_rekening;
            p.kuitansi = QStringLiteral("RV-%1").arg(n);
            p.keterangan = QString::fromUtf8(c.keterangan);
            p.parts.pokok = rupiah(c.pokok);
            p.parts.bunga = rupiah(c.bunga);
            lr::SavingsLegFacts legs;
            legs.nama_nasabah = QStringLiteral("ANI SURYANI");
            const loan::PaymentStart start = loan::TakePaymentStart();
            loan::PaymentExtras x;
            x.loanOffice = QStringLiteral("001");  // as the screen loaded it
            const QStringList statements = loan::PaymentScript(p, legs, start, x);
            const QStringList sent = loan::PaymentSaveScript(p, legs, start, x);
            EXPECT_TRUE(sent.join(u' ').contains(QStringLiteral("sp_KreAngsuranTunai(")));
            EXPECT_TRUE(saveAsSent(which == 0 ? statements : sent));
            every[which] = everyColumnWritten(l.no_rekening);
            moved[which] = ledgerMoved(before, ledgerTotals());
        }
        EXPECT_EQ(every[0], every[1]);
        EXPECT_EQ(moved[0], moved[1]);
        EXPECT_FALSE(moved[0].isEmpty());
        ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QString::fromLatin1(c.name));
    }
}

// Inside the save's transaction (where the one call writes
// its own three lines), an account of the journal that is not a detail
// account is refused word for word as the statements refuse it, the totals
// are left as they were, and the call leaves no session variable set.
TEST_F(InstalmentPayment, OneCallRefusedInsideATransactionAsTheStatementsAre)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga='402' WHERE kode_integrasi='01'").arg(DbName));
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const auto session = [&c] {
        zdb::SqlQuery q(&c, QStringLiteral("SELECT CONCAT_WS('|', IFNULL(@zentara_saldo_per_set, 'null'), IFNULL(@kre_sisa_pokok, 'null'), "
                                          "IFNULL(@kre_saldo_akhir, 'null'), IFNULL(@zentara_posting_kre_id, 'null')) AS v"));
        q.openOrThrow();
        return q.text(QStringLiteral("v"));
    };
    // The connection is the tests' own: what earlier saves left is cleared.
    EXPECT_TRUE(zdb::runScript(c, QStringLiteral("SET @zentara_saldo_per_set = NULL, @kre_sisa_pokok = NULL, "
                                                 "@kre_saldo_akhir = NULL, @zentara_posting_kre_id = NULL"))
                    .ok);
    const QString fresh = session();
    EXPECT_EQ(fresh, QStringLiteral("null|null|null|null"));
    const auto before = ledgerTotals();
    const int payments = paymentCount();
    lr::PaymentRow p = cashInstalmentRow(1);
    const auto inTransaction = [&c](const QString& sql) {
        EXPECT_TRUE(zdb::runScript(c, QStringLiteral("START TRANSACTION")).ok);
        const zdb::ScriptResult r = zdb::runScript(c, sql);
        EXPECT_TRUE(zdb::runScript(c, QStringLiteral("ROLLBACK")).ok);
        return r;
    };
    const zdb::ScriptResult call = inTransaction(asSent(asOneCall(p, loan::TakePaymentStart())));
    const QString afterCall = session();
    const zdb::ScriptResult plain = inTransaction(asSent(loan::PaymentScript(p, {}, loan::TakePaymentStart(), {})));
    EXPECT_FALSE(plain.ok);
    EXPECT_FALSE(call.ok);
    EXPECT_TRUE(plain.error.contains(QStringLiteral("402"))) << plain.error.toStdString();
    EXPECT_EQ(call.error, plain.error);
    EXPECT_EQ(call.errorCode, plain.errorCode);
    EXPECT_EQ(afterCall, fresh);
    EXPECT_EQ(paymentCount(), payments);
    EXPECT_EQ(ledgerMoved(before, ledgerTotals()), QStringList());
    // Paid after the fault is mended: the call's own three lines.
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga='4020101' WHERE kode_integrasi='01'").arg(DbName));
    // The statements' guard above left its figures in the session: cleared,
    // so that only what the call sets shows.
    EXPECT_TRUE(zdb::runScript(c, QStringLiteral("SET @kre_sisa_pokok = NULL, @kre_saldo_akhir = NULL")).ok);
    EXPECT_TRUE(zdb::runScript(c, QStringLiteral("START TRANSACTION")).ok);
    const zdb::ScriptResult ok = zdb::runScript(c, asSent(asOneCall(p, loan::TakePaymentStart())));
    EXPECT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_EQ(session(), fresh);
    EXPECT_TRUE(zdb::runScript(c, QStringLiteral("COMMIT")).ok);
    EXPECT_EQ(paymentCount(), payments + 1);
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("after the mended account"));
}

// A one-call payment cancelled and paid again the same day,
// beside its twin paid as statements: the server's readers of the loan's
// money (balance, paid, arrears, billed, quality class) give the same
// figures, and count the payment once.
TEST_F(InstalmentPayment, OneCallCancelledAndRedoneIsReadAsPaidOnce)
{
    const QString approver = value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`='spvkre'").arg(DbName));
    const auto twin = [](int which) {
        LoanRow l = runningLoan();
        l.no_rekening = QStringLiteral("001.RVC%1").arg(which);
        l.tgl_realisasi = QDate(2024, 1, 15);  // a month late: two bills due
        return l;
    };
    for (int which = 0; which < 2; ++which) {
        insertLoan(twin(which));
        insertBills(twin(which));
        disburseDirectly(twin(which));
    }
    ztest::openBooks();
    QStringList read[2], every[2];
    for (int which = 0; which < 2; ++which) {
        const LoanRow l = twin(which);
        const auto pay = [&](int round) {
            lr::PaymentRow p = cashInstalmentRow(1);
            p.no_rekening = l.no_rekening;
            p.kuitansi = QStringLiteral("RVC-%1").arg(round);
            const loan::PaymentStart start = loan::TakePaymentStart();
            loan::PaymentExtras x;
            x.loanOffice = l.kode_kantor;
            const QStringList sent = which == 0 ? loan::PaymentScript(p, {}, start, x) : loan::PaymentSaveScript(p, {}, start, x);
            EXPECT_EQ(sent.join(u' ').contains(QStringLiteral("sp_KreAngsuranTunai(")), which == 1);
            EXPECT_TRUE(saveAsSent(sent));
            return start.kretrans_id;
        };
        loan::KreCancelRequest r;
        r.kretrans_id = pay(1);
        r.kode_kantor = l.kode_kantor;
        r.alasan = QStringLiteral("salah nominal");
        r.businessDate = savtest::kBusinessDate;
        r.userId = LoginUserId;
        r.otorisasi = approver;
        EXPECT_TRUE(SaveScriptWithRetry(loan::KreCancellationScript(r), QStringLiteral("test")));
        pay(2);
        const QString a = q(l.no_rekening);
        const QString d = QStringLiteral("'2024-03-15'");
        read[which] = rows(QStringLiteral("SELECT CONCAT_WS('|', %1.KreGetSaldoAkhir(%2, %3), %1.kre_dibayar(%2, %3), "
                                          "%1.get_tunggakan_pokok_value(%2, %3), %1.get_tunggakan_bunga_value(%2, %3), "
                                          "%1.get_os_tagihan_pokok(%2, '2024-03-31'), %1.get_os_tagihan_bunga(%2, '2024-03-31'), "
                                          "%1.get_kolek_bi(%2, %3), %1.get_next_angsuran(%2, %3))")
                               .arg(DbName, a, d));
        every[which] = everyColumnWritten(l.no_rekening);
    }
    EXPECT_EQ(read[0], read[1]);
    EXPECT_EQ(every[0], every[1]);
    // Paid once: the loan's balance is the disbursement less one principal.
    EXPECT_EQ(loanBalance(twin(1).no_rekening), rupiah("2000000"));
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("cancelled and redone"));
}

// A payment withdrawn at the question or refused by the authoriser writes
// nothing and draws no identifier; the one saved after them takes the next.
TEST_F(InstalmentPayment, AWithdrawnOrRefusedPaymentDrawsNoId)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 500000 WHERE `user`='tel1'").arg(DbName));
    const QString next = QStringLiteral("SELECT NEXTVAL(%1.seq_next_id)").arg(DbName);
    qint64 before = 0;
    qint64 after = 0;
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused by the authoriser" : "withdrawn at the question");
        openPayment(answers, [&](PaymentScreen& f) {
            loadAndType(f, "1030000");
            before = value(next).toLongLong();
            answers.nextQuestion(refused);
            if (refused)
                ledgertest::refuseRequest(answers);
            click(f, "bt_save");
            after = value(next).toLongLong();
            f.setTag(0);
        });
        EXPECT_EQ(paymentCount(), 0);
        EXPECT_EQ(after, before + 1);
    }
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        before = value(next).toLongLong();
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("angsuran nasabah"));
        click(f, "bt_save");
        ASSERT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
        f.setTag(0);
    });
    EXPECT_EQ(paymentId(), before + 1);
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("authorised"));
}

// With no authoriser, the row's time is the server's when the
// teller answered the confirm question, not when "Simpan" was pressed.
TEST_F(InstalmentPayment, TheTimeIsTheOneAfterTheConfirmQuestion)
{
    const QDate today = ztest::bankToday();
    ztest::setBankClock(QDateTime(today, QTime(9, 0, 0)));
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        answers.nextQuestion(true);
        MessageHooks& h = messageHooks();
        const auto scripted = h.showMsg;
        h.showMsg = [scripted, today](int kind, const QString& text) {
            if (kind == 3 && text.startsWith(QStringLiteral("Pastikan pengisian data")))
                ztest::setBankClock(QDateTime(today, QTime(9, 4, 10)));
            return scripted(kind, text);
        };
        click(f, "bt_save");
        h.showMsg = scripted;
        if (!f.bt_validasi->isEnabled())
            ADD_FAILURE() << answers.messageTexts().join(u'|').toStdString();
        f.setTag(0);
    });
    EXPECT_EQ(paymentField("TIME_FORMAT(jam, '%H:%i:%s')"), QStringLiteral("09:04:10"));
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("no authoriser"));
}

// A read that fails once every question is answered but before the save is
// sent (the link down: the read and its repeat on the new session both cut):
// the teller is told, nothing is booked, the groups and "Jadwal" stay locked
// and "Simpan" is back; with the link back the same payment is saved, once.
struct ReadAfterTheLock {
    const char* name;
    const char* statement;  // a text of the read
};

class InstalmentReadFailing : public InstalmentPayment, public ::testing::WithParamInterface<ReadAfterTheLock> {};

TEST_P(InstalmentReadFailing, GivesSimpanBackWithTheGroupsLocked)
{
    openPayment(answers, [&](PaymentScreen& f) {
        loadAndType(f, "1030000");
        const SaveInputs inputs = instalmentSaveInputs(f);
        const QList<bool> before = inputs.state();
        const QString journals = QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName);
        const QString journalsBefore = value(journals);
        {
            ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.lose(QString::fromLatin1(GetParam().statement), ztest::FaultProxy::Loss::Request, 2);
            answers.clear();
            save(answers, f);
            EXPECT_EQ(proxy.losses(), 2);
        }
        ASSERT_FALSE(answers.messages().empty());
        EXPECT_EQ(answers.messages().back().kind, 2);
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Lost connection to server during query"));
        EXPECT_EQ(paymentCount(), 0);
        EXPECT_EQ(value(journals), journalsBefore);
        EXPECT_EQ(inputs.state(), inputs.afterAFailureBeforeTheSend(before));
        ASSERT_TRUE(f.bt_save->isEnabled());

        save(answers, f);
        EXPECT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.grp_rincian_transaksi->isEnabled());
        f.setTag(0);
    });
    EXPECT_EQ(paymentCount(), 1);
    EXPECT_EQ(loanJournal(paymentId()), (QStringList{"1010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("saved again"));
}

const ReadAfterTheLock kReadsAfterTheLock[] = {
    {"ThePaymentsIds", "AS reversal"},
    {"TheProgrammesSetting", "KRE_KODE_INTEGRASI_TOLU"},
};

INSTANTIATE_TEST_SUITE_P(Loan, InstalmentReadFailing, ::testing::ValuesIn(kReadsAfterTheLock),
                         [](const ::testing::TestParamInfo<ReadAfterTheLock>& i) { return std::string(i.param.name); });

// The program restored after being minimised: before "Simpan", while the
// payment is locked after a read that failed before the send, and after the
// save. The savings account the teller typed in place of the loan's own
// stays the paying one, its group stays locked, the receipt and the
// description he typed stay, and the payment is booked with them.
TEST_F(InstalmentPayment, RestoredBeforeAndAfterTheLockItKeepsTheTellersPayingAccount)
{
    // The loan's own savings account and the customer's other one can
    // both cover the instalment; he pays from the other one.
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan='001.000101' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi, "
                        "keterangan, userid, kode_kantor) VALUES (%1.get_next_id(), '2024-03-02', '001.000101', '100', '100', 500000, "
                        "'T', 'X', 'Setoran', '701', '001')")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000101')").arg(DbName));
    ztest::openBooks();
    openPayment(answers, [&](PaymentScreen& f) {
        type(f, "no_rekening", kRunningLoan);
        chooseCode(f, lr::KodeTabungan);
        EXPECT_EQ(f.no_rek_sumber_tujuan->text(), QStringLiteral("001.000101"));
        type(f, "no_rek_sumber_tujuan", QStringLiteral("001.000103"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_saldo_simpanan), rupiah("1234567"));
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        type(f, "keterangan", QStringLiteral("Titipan via istri"));
        const SaveInputs inputs = instalmentSaveInputs(f);
        const QList<bool> before = inputs.state();
        // What the teller sees: the paying account, receipt, description,
        // balance, height, the transfer date's state and each input's.
        const auto screen = [&f, &inputs] {
            QString enabled;
            for (const bool on : inputs.state())
                enabled += on ? u'1' : u'0';
            return QStringList{f.no_rek_sumber_tujuan->text(),
                               f.no_kwitansi->text(),
                               f.keterangan->text(),
                               savingsui::AmountOf(f.jml_saldo_simpanan).toSql(2),
                               QString::number(f.height()),
                               f.tgl_transfer->isEnabled() ? QStringLiteral("open") : QStringLiteral("locked"),
                               enabled};
        };
        // Restored before "Simpan": what he typed stays.
        const QStringList typed = screen();
        ztest::restoreAfterMinimising(f);
        EXPECT_EQ(screen(), typed);
        {
            ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.lose(QStringLiteral("AS reversal"), ztest::FaultProxy::Loss::Request, 2);
            answers.clear();
            save(answers, f);
            EXPECT_EQ(proxy.losses(), 2);
        }
        ASSERT_EQ(paymentCount(), 0);
        ASSERT_EQ(inputs.state(), inputs.afterAFailureBeforeTheSend(before));
        const QStringList failed = screen();
        ztest::restoreAfterMinimising(f);
        EXPECT_EQ(screen(), failed);

        save(answers, f);
        ASSERT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
        const QStringList saved = screen();
        ztest::restoreAfterMinimising(f);
        EXPECT_EQ(screen(), saved);
        f.setTag(0);
    });
    ASSERT_EQ(paymentCount(), 1);
    EXPECT_EQ(paymentField("no_rekening_tabungan"), QStringLiteral("001.000103"));
    EXPECT_EQ(paymentField("keterangan"), QStringLiteral("Titipan via istri"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, pokok) FROM %1.tabtrans WHERE modul_id_source='KRE'").arg(DbName)),
              QStringList{QStringLiteral("001.000103|1030000.00")});
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("204567"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1500000"));
    EXPECT_EQ(loanJournal(paymentId()), (QStringList{"2010101 D 1030000.00", "1030101 K 1000000.00", "4020101 K 30000.00"}));
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("paid from the teller's account"));
}
