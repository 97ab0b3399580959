// Goal: the month-end of a branch's savings, from the screen as the
// operator runs it: the stored figures equal the preview and the figures
// worked by hand (a customer's tax from all his accounts); the overbooking
// posts balanced journals, skips an unverified account, refuses a second
// overbooking and a missing GL account before any row; the cancellation
// takes back exactly the overbooking's rows; two overbookings of one
// branch at once post once.

#include "core/GetTglPeriode.h"
#include "core/GetTglTransaksi.h"
#include "savings/BungaTabungan.h"
#include "savings/InterestRun.h"
#include "savings/rules/MonthEndRules.h"
#include "tests/savings/SavingsFixture.h"
#include "tests/support/HeldStep.h"
#include "tests/support/RecordedRows.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/ScreenShape.h"

#include <future>
#include <thread>

using namespace savtest;

namespace {

const QDate kMonthEnd(2024, 4, 30);

class SavingsInterestRun : public SavingsTest {
protected:
    void SetUp() override
    {
        SavingsTest::SetUp();
        // April: every opening deposit (1 March) lies before the period.
        SystemDate = kMonthEnd;
        ledgertest::grant("tel1", "fr_BungaTabungan");
        for (const auto& [kode, nama, induk, dk] : {std::tuple{"5010103", "BIAYA BUNGA TABUNGAN", "501", "D"},
                                                    std::tuple{"2010103", "PAJAK BUNGA TABUNGAN", "201", "K"}})
            exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                                "VALUES (%2, %3, %4, 2, 'D', %5)")
                     .arg(DbName, q(kode), q(nama), q(induk), q(dk)));
        exec(QStringLiteral("UPDATE %1.tab_integrasi SET kode_perk_biaya_bunga = '5010103', kode_perk_pajak_bunga = '2010103'")
                 .arg(DbName));
        // Product 01 by the lowest balance, product 02 by the fallback;
        // a customer is taxed from 2,000,000 on.
        exec(QStringLiteral("UPDATE %1.tab_produk SET methode_hitung_bunga = IF(kode_produk = '01', 'STK', ''), "
                            "min_kena_pajak = IF(kode_produk = '01', 2000000, 0)")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.tabung SET persen_pph = 20").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'LOCK\\_JAM\\_MULAI%'").arg(DbName));
    }

    void withScreen(const std::function<void(Tfr_BungaTabungan&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_BungaTabungan&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_BungaTabungan"), QStringLiteral("Proses Hitung Bunga Tabungan"));
    }

    void compute(Tfr_BungaTabungan& f)
    {
        answers.nextModal([](QDialog& d) {
            auto& p = static_cast<Tfr_GetTglPeriode&>(d);
            EXPECT_EQ(p.tgl1->date(), QDate(2024, 4, 1));
            EXPECT_EQ(p.tgl2->date(), kMonthEnd);
            p.bt_ok->click();
            return d.result();
        });
        click(f, "bt_hitung");
    }

    void dated(Tfr_BungaTabungan& f, const char* button, QDate on = kMonthEnd)
    {
        answers.nextModal([on](QDialog& d) {
            auto& dialog = static_cast<Tfr_GetTglTransaksi&>(d);
            dialog.tgl1->setDate(on);
            dialog.bt_ok->click();
            return d.result();
        });
        answers.nextQuestion(true);
        click(f, button);
    }

    static QStringList figures()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, saldo_efektif_bln_ini, suku_bunga_efektif_bln_ini, "
                                   "bunga_bln_ini, pajak_bln_ini, adm_bln_ini) FROM %1.tabung WHERE bunga_bln_ini + "
                                   "pajak_bln_ini + adm_bln_ini + saldo_efektif_bln_ini > 0 ORDER BY no_rekening")
                        .arg(DbName));
    }
    static QStringList postings()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, kode_trans, my_kode_trans, pokok, sandi_trans, keterangan) "
                                   "FROM %1.tabtrans WHERE tgl_trans = '2024-04-30' ORDER BY no_rekening, kode_trans, sandi_trans DESC")
                        .arg(DbName));
    }
    QString last() const { return answers.messageTexts().isEmpty() ? QString() : answers.messageTexts().last(); }
};

TEST_F(SavingsInterestRun, FiguresPostingsAndCancellation)
{
    // An unverified account gets figures but no postings.
    exec(QStringLiteral("UPDATE %1.tabung SET verifikasi = 0 WHERE no_rekening = '001.000104'").arg(DbName));
    // A teller's own row that reads like a posting, on the same date, with
    // its journal.
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                        "keterangan, userid, kode_kantor) VALUES (990001, '2024-04-30', '001.000101', '101', '100', 700, "
                        "'Overbooking Bunga manual', '701', '001')")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000101')").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', 990001)").arg(DbName));

    withScreen([&](Tfr_BungaTabungan& f) {
        compute(f);
        ASSERT_EQ(last(), QStringLiteral("Proses perhitungan bunga tabungan selesai...")) << last().toStdString();
        EXPECT_TRUE(f.bt_overbooking->isEnabled());
        // Lowest balance at 3 %: 1,000,000 -> 2500 and 1,234,567 -> 3086;
        // customer N01 holds 2,234,567 on average: taxed 20 %. N02 holds
        // 750,000: untaxed. Product 02 (fallback): 30 days of 250,000 on a
        // 365-day basis, unrounded interest, taxed (its threshold is 0).
        EXPECT_EQ(figures(), QStringList({QStringLiteral("001.000101|1000000.00|3.0000|2500.00|500.00|2500.00"),
                                          QStringLiteral("001.000102|246575.34|3.0000|616.44|123.00|0.00"),
                                          QStringLiteral("001.000103|1234567.00|3.0000|3086.00|617.00|2500.00"),
                                          QStringLiteral("001.000104|500000.00|3.0000|1250.00|0.00|2500.00")}));
        EXPECT_EQ(f.jml_bunga->amount(), rupiah("7452.44"));
        EXPECT_NE(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='LOCK_JAM_MULAI001'").arg(DbName)), QString());

        // The preview of one account shows what the run stored.
        standOn(f.DBGrid1, f.MyQTabungan, "no_rekening", QStringLiteral("001.000103"));
        f.MenuBungaPajak->trigger();
        EXPECT_EQ(last(), QStringLiteral("saldo_efektif_bln_ini=1234567\r\n, suku_bunga_efektif_bln_ini=3\r\n, "
                                         "bunga_bln_ini=3086\r\n, pajak_bln_ini=617\r\n, adm_bln_ini=2500"));

        dated(f, "bt_overbooking");
        ASSERT_EQ(last(), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai...")) << last().toStdString();
        EXPECT_FALSE(f.bt_overbooking->isEnabled());
        EXPECT_EQ(postings(), QStringList({
                                  QStringLiteral("001.000101|101|100|2500.00|05|Overbooking Bunga Rek: 001.000101"),
                                  QStringLiteral("001.000101|101|100|700.00||Overbooking Bunga manual"),
                                  QStringLiteral("001.000101|201|200|500.00|08|Overbooking Pajak Bunga Rek: 001.000101"),
                                  QStringLiteral("001.000101|205|200|2500.00|11|Overbooking Adm. Rek: 001.000101"),
                                  QStringLiteral("001.000102|101|100|616.44|05|Overbooking Bunga Rek: 001.000102"),
                                  QStringLiteral("001.000102|201|200|123.00|08|Overbooking Pajak Bunga Rek: 001.000102"),
                                  QStringLiteral("001.000103|101|100|3086.00|05|Overbooking Bunga Rek: 001.000103"),
                                  QStringLiteral("001.000103|201|200|617.00|08|Overbooking Pajak Bunga Rek: 001.000103"),
                                  QStringLiteral("001.000103|205|200|2500.00|11|Overbooking Adm. Rek: 001.000103"),
                              }));
        const qint64 interestRow = value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE no_rekening = '001.000101' "
                                                        "AND kode_trans = '101' AND tabtrans_tag IS NOT NULL")
                                             .arg(DbName))
                                       .toLongLong();
        EXPECT_EQ(journalOf(interestRow), QStringList({QStringLiteral("2010101 K 2500.00"), QStringLiteral("5010103 D 2500.00")}));
        EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1000200"));  // + 700 + 2500 - 500 - 2500
        EXPECT_EQ(balanceOf(QStringLiteral("001.000104")), rupiah("500000"));

        // A second overbooking of the date is refused, nothing added (the
        // preview offers the button again).
        f.MenuBungaPajak->trigger();
        ASSERT_TRUE(f.bt_overbooking->isEnabled());
        dated(f, "bt_overbooking");
        EXPECT_EQ(last(), QStringLiteral("Proses Overbooking sudah dilakukan, silahkan batalkan dulu prosesnya....!"));
        // So is a new computation while the month is posted.
        compute(f);
        EXPECT_EQ(last(), QStringLiteral("Proses Overbooking sudah dilakukan, silahkan batalkan dulu prosesnya....!"));
        EXPECT_EQ(postings().size(), 9);

        // The cancellation takes back the overbooking's rows and journals,
        // and only those.
        dated(f, "bt_batal_overbooking");
        ASSERT_EQ(last(), QStringLiteral("Proses pembatalan over booking bunga tabungan selesai...")) << last().toStdString();
        EXPECT_EQ(postings(), QStringList({QStringLiteral("001.000101|101|100|700.00||Overbooking Bunga manual")}));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE uraian LIKE 'OB %'").arg(DbName)), "0");
        EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1000700"));
        EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("1234567"));
        dated(f, "bt_batal_overbooking");
        EXPECT_EQ(last(), QStringLiteral("Tidak ada data Over Booking Bunga, Pajak dan Adm Tabungan....!"));
    });
}

// The month's figures are posted once: after the preview offers the button
// again, an overbooking of another day of the month is refused and posts
// nothing; once the first is cancelled, the month can be posted on another
// day.
TEST_F(SavingsInterestRun, SecondOverbookingInTheMonthRefused)
{
    const auto rowsOfMonth = [] {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE tabtrans_tag IS NOT NULL AND tgl_trans "
                                    "BETWEEN '2024-04-01' AND '2024-04-30'")
                         .arg(DbName));
    };
    withScreen([&](Tfr_BungaTabungan& f) {
        compute(f);
        dated(f, "bt_overbooking", QDate(2024, 4, 29));
        ASSERT_EQ(last(), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai...")) << last().toStdString();
        const QString posted = rowsOfMonth();
        EXPECT_EQ(posted, "10");
        const Amount balance = balanceOf(QStringLiteral("001.000101"));

        standOn(f.DBGrid1, f.MyQTabungan, "no_rekening", QStringLiteral("001.000103"));
        f.MenuBungaPajak->trigger();
        ASSERT_TRUE(f.bt_overbooking->isEnabled());
        dated(f, "bt_overbooking", kMonthEnd);
        EXPECT_EQ(last(), QStringLiteral("Proses Overbooking sudah dilakukan, silahkan batalkan dulu prosesnya....!"));
        EXPECT_EQ(rowsOfMonth(), posted);
        EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), balance);

        dated(f, "bt_batal_overbooking", QDate(2024, 4, 29));
        ASSERT_EQ(last(), QStringLiteral("Proses pembatalan over booking bunga tabungan selesai...")) << last().toStdString();
        f.MenuBungaPajak->trigger();
        dated(f, "bt_overbooking", kMonthEnd);
        ASSERT_EQ(last(), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai...")) << last().toStdString();
        EXPECT_EQ(postings().size(), 10);
        EXPECT_EQ(rowsOfMonth(), posted);
    });
}

// A GL account missing for one account refuses the whole overbooking before
// any row, whatever accounts come before it.
TEST_F(SavingsInterestRun, MissingGlAccountRefusesBeforeAnyRow)
{
    exec(QStringLiteral("UPDATE %1.tab_integrasi SET kode_perk_pajak_bunga = '' WHERE kode_integrasi = '02'").arg(DbName));
    withScreen([&](Tfr_BungaTabungan& f) {
        compute(f);
        dated(f, "bt_overbooking");
        EXPECT_EQ(last(), QStringLiteral("Kode Perk Pajak Bunga Tabungan belum di-definisikan di Produk Tabungan "
                                         "(No Rekening 001.000102)"));
    });
    EXPECT_EQ(postings(), QStringList());
    EXPECT_EQ(journalCount(), "0");
}

// A day basis that is no whole number stops the run before any account:
// the figures of the last run stay, and the branch's tellers stay open.
TEST_F(SavingsInterestRun, BadDayBasisRefusesTheRun)
{
    exec(QStringLiteral("UPDATE %1.tabung SET bunga_bln_ini = 99 WHERE no_rekening = '001.000101'").arg(DbName));
    setParam(QStringLiteral("TAB_HARI_HITUNG_BUNGA"), QStringLiteral("0"));
    withScreen([&](Tfr_BungaTabungan& f) {
        compute(f);
        EXPECT_TRUE(last().contains(QStringLiteral("TAB_HARI_HITUNG_BUNGA"))) << last().toStdString();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT bunga_bln_ini FROM %1.tabung WHERE no_rekening = '001.000101'").arg(DbName)), "99.00");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter WHERE id='LOCK_JAM_MULAI001'").arg(DbName)), "0");
}

// Two operators overbook the branch at once: the branch's row makes one
// wait, and the second then finds the first one's postings.
TEST_F(SavingsInterestRun, TwoOverbookingsAtOncePostOnce)
{
    withScreen([&](Tfr_BungaTabungan& f) { compute(f); });
    savings::OverbookingRequest r;
    r.scope.branch = QStringLiteral("001");
    r.tgl_trans = kMonthEnd;
    r.userid = QStringLiteral("701");
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    auto one = [&](const QString& name) {
        zdb::SqlConnection c(name);
        ztest::testDb().configure(c);
        if (!c.connect())
            return QStringLiteral("no connection");
        WorkProgress quiet([](const WorkStep&) {});
        start.wait();
        QString outcome = QStringLiteral("ok");
        try {
            savings::RunOverbooking(c, r, quiet);
        } catch (const zdb::DbError& e) {
            outcome = e.message();
        }
        if (c.inTransaction())
            c.rollback();
        c.disconnect();
        return outcome;
    };
    auto a = std::async(std::launch::async, one, QStringLiteral("ztest_ob_a"));
    auto b = std::async(std::launch::async, one, QStringLiteral("ztest_ob_b"));
    go.set_value();
    QStringList outcomes{a.get(), b.get()};
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({QStringLiteral("Proses Overbooking sudah dilakukan, silahkan batalkan dulu prosesnya....!"),
                                     QStringLiteral("ok")}));
    EXPECT_EQ(postings().size(), 10);
}

// Goal: a branch's month end holds its own branch's savings and no other's:
// while the computation, the overbooking or its cancellation of branch 001
// stands open (its one transaction not yet committed), a teller of branch
// 010 takes a cash deposit into a 010 account at once (its row, its balance
// and its journal on the savings account the overbooking also posts to),
// and a cash deposit into a 001 account the step works on waits for it and
// is refused on its lock wait with nothing written. Each step then commits
// the branch's figures and rows, and the books agree.
// Method: each step on a connection of its own, held through its own
// progress report before its journals or its commit; the tellers save
// through the teller's own script on connections that wait two seconds at
// most for a lock.
TEST_F(SavingsInterestRun, AnotherBranchsTellerDepositsWhileTheRunIsOpen)
{
    const auto cashDeposit = [](const char* account, const QString& office) {
        savings::rules::TellerSave s = tellerSave("100", account, "50000");
        s.tgl_trans = kMonthEnd;
        s.kode_kantor = office;
        return ztest::saveWaitingBriefly(QStringLiteral("teller") + office,
                                         savings::TellerScript(s, savings::TakeTellerStart(s), {}).join(QStringLiteral("\r\n")));
    };
    const auto depositsOf = [](const char* account) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening = %2 AND kode_trans = '100' AND "
                                    "tgl_trans = '2024-04-30'")
                         .arg(DbName, q(QString::fromLatin1(account))))
            .toInt();
    };
    savings::InterestRunRequest interest;
    interest.scope.branch = QStringLiteral("001");
    interest.period = savings::rules::MonthPeriodOf(kMonthEnd);
    interest.settings = *savings::rules::ReadInterestSettings(QStringLiteral("365"), QStringLiteral("7500000")).settings;
    interest.businessDate = kMonthEnd;
    savings::OverbookingRequest overbooking;
    overbooking.scope.branch = QStringLiteral("001");
    overbooking.tgl_trans = kMonthEnd;
    overbooking.userid = QStringLiteral("701");
    const savings::InterestScope scope = overbooking.scope;
    const struct {
        const char* step;
        const char* heldAt;
        WorkFunction work;
        int overbooked;
    } steps[] = {
        {"Hitung Bunga", "Menyimpan", [interest](zdb::SqlConnection& c, WorkProgress& p) { savings::RunInterest(c, interest, p); }, 0},
        {"Over Booking", "Menulis jurnal",
         [overbooking](zdb::SqlConnection& c, WorkProgress& p) { savings::RunOverbooking(c, overbooking, p); }, 10},
        {"Batal Over Booking", "Menghapus jurnal",
         [scope](zdb::SqlConnection& c, WorkProgress& p) { savings::CancelOverbooking(c, scope, kMonthEnd, p); }, 0},
    };
    int theirs = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ztest::HeldStep step(s.work, QString::fromLatin1(s.heldAt));
        ASSERT_TRUE(step.waitHeld()) << step.release().toStdString();
        const zdb::ScriptResult other = cashDeposit("010.000201", QStringLiteral("010"));
        EXPECT_TRUE(other.ok) << other.error.toStdString();
        theirs += other.ok;
        const zdb::ScriptResult own = cashDeposit("001.000101", QStringLiteral("001"));
        EXPECT_FALSE(own.ok);
        EXPECT_TRUE(own.error.contains(QStringLiteral("Lock wait timeout"))) << own.error.toStdString();
        ASSERT_EQ(step.release(), QString());
        EXPECT_EQ(depositsOf("010.000201"), theirs);
        EXPECT_EQ(depositsOf("001.000101"), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE tabtrans_tag = %2").arg(DbName).arg(
                      savings::rules::MonthEndPostingTag)),
                  QString::number(s.overbooked));
        ztest::expectBooksAgree(QString::fromLatin1(s.step));
    }
    EXPECT_EQ(balanceOf(QStringLiteral("010.000201")), rupiah("950000"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT bunga_bln_ini + pajak_bln_ini + adm_bln_ini FROM %1.tabung WHERE no_rekening = '010.000201'")
                        .arg(DbName)),
              QStringLiteral("0.00"));
}

}  // namespace

// The screen as the operator meets it and what its steps leave around them:
// the title, the Tab chain and the labels; the branches it lists and who may
// choose another; the closing-time question (declined, nothing runs and the
// branch stays open); the progress put away and the buttons handed back
// after each step; a posting cancelled and redone the same day books the
// same rows and journals again, a second one is refused; another branch's
// accounts are untouched; then the books agree. Accounting may choose
// another branch, and a bank on the automatic month-end gets the notice and
// no buttons.
TEST_F(SavingsInterestRun, TheScreenRunsCancelsAndRedoesTheBranchsMonthTheSameDay)
{
    ztest::openBooks();
    // The settings and the group this test changes go back whatever fails.
    struct Restore {
        ~Restore()
        {
            exec(QStringLiteral("DELETE FROM %1.parameter WHERE id = 'SYS_AKTIF_EOM_OTOMATIS'").arg(DbName));
            ztest::openTransactionHours();
            exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
        }
    } restore;
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    const auto journals = [] {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', m.tgl_trans, m.kode_jurnal, m.uraian, d.kode_perk, d.debet, d.kredit) "
                                   "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                   "WHERE m.uraian LIKE 'OB %' ORDER BY m.uraian, d.kode_perk, d.debet")
                        .arg(DbName));
    };
    const QString theirs = QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, bunga_bln_ini, pajak_bln_ini, adm_bln_ini) "
                                          "FROM %1.tabung WHERE no_rekening = '010.000201'")
                               .arg(DbName);
    const QString theirsBefore = value(theirs);
    const auto handedBack = [](Tfr_BungaTabungan& f) {
        EXPECT_FALSE(f.lbl_step->isVisible());
        EXPECT_FALSE(f.sGauge1->isVisible());
        EXPECT_TRUE(f.sPanel1->isEnabled());
        EXPECT_FALSE(f.cb_kantor->isEnabled());
    };
    withScreen([&](Tfr_BungaTabungan& f) {
        EXPECT_EQ(ztest::screenShape(f),
                  (QStringList{"Bunga Tabungan", "cb_kantor||off", "Edit1||on", "bt_search|Cari|on",
                               "cb_filter_saldo|Filter Saldo Akhir > 0|on", "DBGrid1||on", "bt_hitung|Hitung Bunga|on",
                               "bt_overbooking|Over Booking|off", "bt_batal_overbooking|Pembatalan Over Booking|on",
                               "bt_close|Close|on", "label|View Only", "label|Kode Kantor", "label|Filter",
                               "label|Jumlah Nasabah", "label|Jumlah Saldo Efektif", "label|Jumlah Saldo Titipan",
                               "label|Jumlah Saldo Akhir", "label|Jumlah Bunga", "label|Jumlah Pajak", "label|Jumlah Adm."}));
        QStringList branches;
        for (int i = 0; i < f.cb_kantor->count(); ++i)
            branches << f.cb_kantor->itemText(i);
        EXPECT_EQ(branches, (QStringList{ "001 - KANTOR PUSAT", "010 - CABANG SEPULUH" }));
        EXPECT_EQ(f.branch(), QStringLiteral("001"));
        EXPECT_FALSE(f.cb_kantor->isEnabled());  // a teller keeps to the own branch

        answers.clear();
        answers.nextQuestion(false);  // the closing-time question declined
        click(f, "bt_hitung");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral("Menjalankan proses ini akan mengunci waktu transaksi harian, lanjutkan ?")});
        EXPECT_TRUE(figures().isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter WHERE id LIKE 'LOCK\\_JAM\\_MULAI%'").arg(DbName)), "0");

        answers.nextQuestion(true);
        compute(f);
        ASSERT_EQ(last(), QStringLiteral("Proses perhitungan bunga tabungan selesai...")) << last().toStdString();
        handedBack(f);
        EXPECT_NE(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='LOCK_JAM_MULAI001'").arg(DbName)), QString());
        const QStringList computed = figures();
        dated(f, "bt_overbooking");
        ASSERT_EQ(last(), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai...")) << last().toStdString();
        handedBack(f);
        const QStringList posted = postings();
        const QStringList booked = journals();
        EXPECT_EQ(posted.size(), 10);
        EXPECT_FALSE(booked.isEmpty());

        dated(f, "bt_batal_overbooking");
        ASSERT_EQ(last(), QStringLiteral("Proses pembatalan over booking bunga tabungan selesai...")) << last().toStdString();
        handedBack(f);
        EXPECT_TRUE(postings().isEmpty());
        EXPECT_TRUE(journals().isEmpty());

        // Redone the same day: the same figures, rows and journals.
        answers.nextQuestion(true);
        compute(f);
        ASSERT_EQ(last(), QStringLiteral("Proses perhitungan bunga tabungan selesai...")) << last().toStdString();
        EXPECT_EQ(figures(), computed);
        dated(f, "bt_overbooking");
        ASSERT_EQ(last(), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai...")) << last().toStdString();
        EXPECT_EQ(postings(), posted);
        EXPECT_EQ(journals(), booked);

        answers.nextQuestion(true);
        compute(f);
        EXPECT_EQ(last(), QStringLiteral("Proses Overbooking sudah dilakukan, silahkan batalkan dulu prosesnya....!"));
        handedBack(f);
        EXPECT_EQ(postings(), posted);
    });
    EXPECT_EQ(value(theirs), theirsBefore);
    ztest::expectBooksAgree(QStringLiteral("after the redone posting"));

    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='ACCOUNTING' WHERE `user`='tel1'").arg(DbName));
    withScreen([&](Tfr_BungaTabungan& f) { EXPECT_TRUE(f.cb_kantor->isEnabled()); });

    setParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("YA"));
    answers.clear();
    withScreen([&](Tfr_BungaTabungan& f) { EXPECT_FALSE(f.sPanel1->isEnabled()); });
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("System sudah menggunakan EOM Otomatis, Proses ini tidak perlu dijalankan...!")});
}

// Every row, journal and message of the screen's steps as the screen always
// wrote them: a declined lock question, a computation and its overbooking,
// both refused a second time, a cancel, nothing to cancel, a redo, the
// other branch chosen by accounting, and June run with May skipped.
// The suite with its rows' keys drawn from one number (the chart's rows
// among them), so that the rows a recorded test writes are the same
// whatever ran before it.
class SavingsInterestRunRecorded : public SavingsInterestRun {
protected:
    void SetUp() override
    {
        ztest::startKeysAt(ztest::kFixtureKeys);
        SavingsInterestRun::SetUp();
    }
};

TEST_F(SavingsInterestRunRecorded, TheScreensStepsWriteWhatTheyAlwaysWroteAMonthSkippedToo)
{
    ztest::openBooks();
    struct Restore {
        ~Restore()
        {
            ztest::openTransactionHours();
            exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
        }
    } restore;
    setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    // The settings the screen writes when the bank has none (the automatic
    // month-end, the interest's days and taxed balance, the closing times),
    // as on a bank that never set them, whichever test ran before.
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id IN ('SYS_AKTIF_EOM_OTOMATIS', 'TAB_HARI_HITUNG_BUNGA', "
                        "'TAB_SALDO_KENA_PPH', 'LOCK_JAM_MULAI001', 'LOCK_JAM_MULAI010')")
             .arg(DbName));
    QStringList lines;
    ztest::RowSnapshot snap;
    const auto phase = [&](const char* name) { ztest::recordPhase(lines, name, answers, snap); };
    const auto preset = [](const char* v) {
        exec(QStringLiteral("UPDATE %1.parameter SET `value`='%2' WHERE id='LOCK_JAM_MULAI001'").arg(DbName, QString::fromLatin1(v)));
    };
    const auto computeAny = [&](Tfr_BungaTabungan& f) {
        answers.nextQuestion(true);
        answers.nextModal([&lines](QDialog& d) {
            auto& p = static_cast<Tfr_GetTglPeriode&>(d);
            lines << QStringLiteral("period %1 %2 %3").arg(p.windowTitle(), p.tgl1->date().toString(Qt::ISODate),
                                                           p.tgl2->date().toString(Qt::ISODate));
            p.bt_ok->click();
            return d.result();
        });
        click(f, "bt_hitung");
    };
    withScreen([&](Tfr_BungaTabungan& f) {
        lines << ztest::screenShape(f);
        answers.clear();
        answers.nextQuestion(false);
        click(f, "bt_hitung");
        phase("declined");
        computeAny(f);
        phase("computed");
        dated(f, "bt_overbooking");
        phase("overbooked");
        preset("PRESET1");
        computeAny(f);
        phase("second compute refused");
        f.bt_overbooking->setEnabled(true);
        dated(f, "bt_overbooking");
        phase("second overbooking refused");
        dated(f, "bt_batal_overbooking");
        phase("cancelled");
        dated(f, "bt_batal_overbooking");
        phase("nothing to cancel");
        computeAny(f);
        dated(f, "bt_overbooking");
        phase("redone");
    });
    ztest::expectBooksAgree(QStringLiteral("recorded: branch 001"));
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='ACCOUNTING' WHERE `user`='tel1'").arg(DbName));
    withScreen([&](Tfr_BungaTabungan& f) {
        lines << ztest::screenShape(f);
        f.cb_kantor->setCurrentIndex(1);
        answers.clear();
        computeAny(f);
        dated(f, "bt_overbooking");
        phase("branch 010 by accounting");
    });
    ztest::expectBooksAgree(QStringLiteral("recorded: branch 010"));
    SystemDate = QDate(2024, 6, 28);
    withScreen([&](Tfr_BungaTabungan& f) {
        answers.clear();
        computeAny(f);
        dated(f, "bt_overbooking", QDate(2024, 6, 28));
        phase("june, may skipped");
    });
    ztest::expectBooksAgree(QStringLiteral("recorded: june, may skipped"));
    ztest::expectRecorded(QStringLiteral("savings/recorded/InterestRunScreen.txt"), ztest::clockMasked(lines));
}
