// Goal: the monthly depreciation of a branch's fixed assets. The charge
// rule against figures worked by hand; the run against the database: the
// branch's assets charged and posted (one code-200 row each, one balanced
// "AMR" journal per office and definition), another branch's assets left
// alone, a month booked once (a second press, two workstations at once, the
// integration filter's definitions one by one), a lost reply booking once,
// a failing posting leaving nothing, and the cancellation of a date; the
// screen's buttons in their order and its print.

#include "assets/DepreciationReport.h"
#include "assets/DepreciationRun.h"
#include "assets/TransaksiAmortisasiInventaris.h"
#include "assets/rules/DepreciationRules.h"
#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "core/WorkerRun.h"
#include "customer/EntryWidgets.h"
#include "platform/report/PageView.h"
#include "platform/report/ReportPages.h"
#include "tests/assets/AssetFixture.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QDir>
#include <QFile>
#include <thread>

using namespace assettest;
namespace rules = assets::rules;

namespace depreciationtest {

Amount A(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// ------------------------------------------------------------ the charge

struct ChargeCase {
    const char* name;
    const char* cost;
    const char* monthly;
    const char* book;
    const char* minimum;
    QDate valueDate;
    QDate endOfLife;
    const char* kind;
    const char* charge;
};

class DepreciationCharge : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(DepreciationCharge, IsCappedAsTheRunSays)
{
    const ChargeCase& c = GetParam();
    rules::ChargeInputs in;
    in.cost = A(c.cost);
    in.monthly = A(c.monthly);
    in.book = A(c.book);
    in.minimumCost = A(c.minimum);
    in.valueDate = c.valueDate;
    in.endOfLife = c.endOfLife;
    in.runDate = QDate(2024, 3, 31);
    in.kind = QString::fromLatin1(c.kind);
    EXPECT_EQ(rules::MonthCharge(in), A(c.charge));
}

const QDate kValued(2023, 6, 10);
const QDate kEnd(2025, 6, 10);

INSTANTIATE_TEST_SUITE_P(
    Cases, DepreciationCharge,
    ::testing::Values(ChargeCase{"monthly", "12000000", "500000", "9000000", "0", kValued, kEnd, "04", "500000"},
                      ChargeCase{"valued_on_the_15th_full", "12000000", "500000", "12000000", "0", QDate(2024, 3, 15), kEnd, "04",
                                 "500000"},
                      ChargeCase{"valued_on_the_16th_nothing", "12000000", "500000", "12000000", "0", QDate(2024, 3, 16), kEnd, "04",
                                 "0"},
                      ChargeCase{"cost_equal_to_minimum_nothing", "5000000", "500000", "5000000", "5000000", kValued, kEnd, "04", "0"},
                      ChargeCase{"cost_above_minimum", "5000000.01", "500000", "5000000", "5000000", kValued, kEnd, "04", "500000"},
                      ChargeCase{"book_below_charge_gives_book", "12000000", "500000", "120000", "0", kValued, kEnd, "04", "120000"},
                      ChargeCase{"past_end_of_life_whole_book", "12000000", "500000", "1700000", "0", kValued, QDate(2024, 3, 30),
                                 "04", "1700000"},
                      ChargeCase{"negative_book_nothing", "12000000", "500000", "-100", "0", kValued, kEnd, "04", "0"},
                      ChargeCase{"land_never", "12000000", "500000", "12000000", "0", kValued, kEnd, "01", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DepreciationPostedCharge, HalvesGoToTheEvenRupiah)
{
    EXPECT_EQ(rules::PostedCharge(A("1234.5")), A("1234"));
    EXPECT_EQ(rules::PostedCharge(A("1235.5")), A("1236"));
    EXPECT_EQ(rules::PostedCharge(A("1235.51")), A("1236"));
}

// ------------------------------------------------------------ the run

class DepreciationRun : public AssetDb {
protected:
    static void SetUpTestSuite()
    {
        AssetDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('acc1', 'fr_TransaksiAmortisasiInventaris')"));
        // The print's template where the program looks for it.
        const QString name = QStringLiteral("RptLapAmortisasiInventarisTRZLV.zrpt");
        const QString to = ztest::testDb().appDir + QStringLiteral("Report");
        QDir().mkpath(to);
        QFile::remove(to + u'/' + name);
        QFile::copy(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/") + name, to + u'/' + name);
        exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES "
                            "('1110105', 'AKUMULASI PENYUSUTAN KENDARAAN', 'D', 'K', 'X'), "
                            "('5040102', 'BIAYA PENYUSUTAN KENDARAAN', 'D', 'D', 'X')"));
    }

    void SetUp() override
    {
        AssetDb::SetUp();
        for (const char* t : {"transaksi_master", "transaksi_detail"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("INSERT INTO $DB.inv_kode_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_perolehan, "
                            "kode_perk_akum_penyusutan, kode_perk_biaya_penyusutan) VALUES "
                            "('05', 'KENDARAAN', '1010101', '1100104', '1110105', '5040102')"));
        setParam(QStringLiteral("MIN_NILAI_PENYUSUTAN"), QStringLiteral("0"));
        setParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("TRZLV"));
    }

    // A verified asset of `cost` over `life` months bought on `valued`
    // (its acquisition row booked, its cost opened in the ledger), office
    // `office`, definition `definition`. Planted before any run.
    static void asset(const char* id, const char* office, const char* cost, int life = 12, QDate valued = QDate(2024, 1, 10),
                      const char* definition = "04", const char* kind = "04")
    {
        Asset a;
        a.id = QString::fromLatin1(id);
        a.kode_kantor = QString::fromLatin1(office);
        a.cost_center = a.kode_kantor;
        a.cost = QString::fromLatin1(cost);
        a.book = a.cost;
        a.acquired = valued;
        a.label = QStringLiteral("L-") + a.id;
        addAsset(a);
        exec(QStringLiteral("UPDATE $DB.inventaris SET usia_pemakaian = %1, tanggal_habis_buku = %2, kode_integrasi = %3, jenis_id = %4, "
                            "penyusutan_bulan_ini = 777 WHERE inventaris_id = %5")
                 .arg(QString::number(life), SqlDate(valued.addMonths(life)), QuotedStr(QString::fromLatin1(definition)),
                      QuotedStr(QString::fromLatin1(kind)), QuotedStr(a.id)));
        addMovement(a.id, valued, "103", 100, cost);
        exec(QStringLiteral("CALL $DB.sp_INVSetSaldoAkhir(%1)").arg(QuotedStr(a.id)));
        ztest::openBooks();  // the acquisition's cost in the ledger
    }

    static assets::DepreciationRequest request(const QDate& date, const char* branch = "01", const char* definition = "")
    {
        assets::DepreciationRequest r;
        r.branch = QString::fromLatin1(branch);
        r.date = date;
        r.listStart = QDate(2024, 3, 1);
        r.definition = QString::fromLatin1(definition);
        r.no_kuitansi = QStringLiteral("AMR-0324");
        r.userid = QStringLiteral("21");
        r.ip_add = QStringLiteral("10.0.0.7");
        return r;
    }

    using Step = assets::DepreciationResult (*)(zdb::SqlConnection&, const assets::DepreciationRequest&, WorkProgress&);
    // Runs a step as the screen does, on a worker; the error, empty when it went ahead.
    static QString run(Step step, const assets::DepreciationRequest& r)
    {
        const WorkOutcome o = RunOnWorker([&](zdb::SqlConnection& c, WorkProgress& p) { step(c, r, p); }, {});
        return o.ok ? QString() : o.error;
    }
    static void computeAndPost(const assets::DepreciationRequest& r)
    {
        ASSERT_EQ(run(&assets::ComputeDepreciation, r), QString());
        ASSERT_EQ(run(&assets::PostDepreciation, r), QString());
    }

    static QStringList depreciationRows()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', inventaris_id, tgl_trans, pokok, kode_kantor, kuitansi, userid) FROM $DB.invtrans "
                                   "WHERE kode_trans = '200' ORDER BY inventaris_id, tgl_trans"));
    }
    // Each journal as "office|no_bukti|debit account:amount|credit account:amount",
    // the opening balances left out.
    static QStringList journals()
    {
        return rows(QStringLiteral(
            "SELECT CONCAT_WS('|', m.kode_kantor, m.no_bukti, m.kode_jurnal, "
            "(SELECT GROUP_CONCAT(CONCAT(d.kode_perk, ':', d.debet) ORDER BY d.kode_perk) FROM $DB.transaksi_detail d "
            "WHERE d.master_id = m.trans_id AND d.debet > 0), "
            "(SELECT GROUP_CONCAT(CONCAT(d.kode_perk, ':', d.kredit) ORDER BY d.kode_perk) FROM $DB.transaksi_detail d "
            "WHERE d.master_id = m.trans_id AND d.kredit > 0)) FROM $DB.transaksi_master m WHERE m.kode_jurnal <> 'SA' "
            "ORDER BY m.kode_kantor, m.no_bukti"));
    }
    static QString balances(const char* id)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('/', nilai_buku, akumulasi_penyusutan, penyusutan_bulan_ini) FROM $DB.inventaris "
                                    "WHERE inventaris_id = %1")
                         .arg(QuotedStr(QString::fromLatin1(id))));
    }
};

// The branch's assets in both its offices are charged, posted and
// journaled per office; the asset of branch 05 is left as it was; the
// month cannot be computed or posted again; a cancellation on another day
// of the month finds nothing, on the posting date it takes everything back.
TEST_F(DepreciationRun, PostsTheBranchOnceAndCancelsItsDate)
{
    asset("01.000101", "01", "12000000");
    asset("01.000102", "02", "6000000");
    asset("05.000101", "05", "2400000");
    computeAndPost(request(QDate(2024, 3, 15)));

    EXPECT_EQ(depreciationRows(), (QStringList{QStringLiteral("01.000101|2024-03-15|1000000.00|01|AMR-0324|21"),
                                               QStringLiteral("01.000102|2024-03-15|500000.00|01|AMR-0324|21")}));
    EXPECT_EQ(journals(), (QStringList{QStringLiteral("01|04|AMR|5040101:1000000.00|1110104:1000000.00"),
                                       QStringLiteral("02|04|AMR|5040101:500000.00|1110104:500000.00")}));
    EXPECT_EQ(balances("01.000101"), "11000000.00/1000000.00/1000000.00");
    EXPECT_EQ(balances("05.000101"), "2400000.00/0.00/777.00");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(saldo_debet, '/', saldo_kredit) FROM $DB.perkiraan WHERE kode_perk = '5040101'")),
              "1500000.00/0.00");

    for (auto step : {&assets::ComputeDepreciation, &assets::PostDepreciation})
        EXPECT_EQ(run(step, request(QDate(2024, 3, 28))), assets::kDepreciationDone);
    EXPECT_EQ(depreciationRows().size(), 2);
    EXPECT_EQ(balances("01.000101"), "11000000.00/1000000.00/1000000.00");

    EXPECT_EQ(run(&assets::CancelDepreciation, request(QDate(2024, 3, 14))), assets::kDepreciationMissing);
    EXPECT_EQ(depreciationRows().size(), 2);
    EXPECT_EQ(run(&assets::CancelDepreciation, request(QDate(2024, 3, 15))), QString());
    EXPECT_TRUE(depreciationRows().isEmpty());
    EXPECT_TRUE(journals().isEmpty());
    EXPECT_EQ(balances("01.000101"), "12000000.00/0.00/1000000.00");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(saldo_debet, '/', saldo_kredit) FROM $DB.perkiraan WHERE kode_perk = '5040101'")),
              "0.00/0.00");
    // Open again: the month can be posted anew.
    EXPECT_EQ(run(&assets::PostDepreciation, request(QDate(2024, 3, 15))), QString());
    EXPECT_EQ(depreciationRows().size(), 2);
}

// A new asset of the register (12,000,000 over 24 months) whose purchase is
// not booked yet has no book value to depreciate: the computation refuses,
// naming it, and nothing is written. Once its purchase is booked it is
// charged its schedule's 500,000 and posted once.
TEST_F(DepreciationRun, NewAssetIsChargedItsScheduleOnceItsPurchaseIsBooked)
{
    asset("01.000101", "01", "12000000");
    Asset a;
    a.id = QStringLiteral("01.000109");
    a.kode_kantor = QStringLiteral("01");
    a.cost_center = a.kode_kantor;
    a.cost = QStringLiteral("12000000");
    a.book = a.cost;
    a.acquired = QDate(2024, 2, 10);
    a.label = QStringLiteral("L-01.000109");
    addAsset(a);
    exec(QStringLiteral("UPDATE $DB.inventaris SET usia_pemakaian = 24, tanggal_habis_buku = '2026-02-10', penyusutan_per_bulan = 500000 "
                        "WHERE inventaris_id = '01.000109'"));

    const QDate runDate(2024, 3, 31);
    EXPECT_EQ(run(&assets::ComputeDepreciation, request(runDate)), assets::NotBoughtMessage(QStringLiteral("01.000109")));
    EXPECT_EQ(balances("01.000101"), "12000000.00/0.00/777.00");
    EXPECT_EQ(balances("01.000109"), "12000000.00/0.00/0.00");
    EXPECT_TRUE(depreciationRows().isEmpty());

    SystemDate = QDate(2024, 3, 10);
    acquireElsewhere(a.id, "12000000");
    computeAndPost(request(runDate));
    EXPECT_EQ(depreciationRows(), (QStringList{QStringLiteral("01.000101|2024-03-31|1000000.00|01|AMR-0324|21"),
                                               QStringLiteral("01.000109|2024-03-31|500000.00|01|AMR-0324|21")}));
    EXPECT_EQ(balances("01.000109"), "11500000.00/500000.00/500000.00");
    EXPECT_EQ(run(&assets::ComputeDepreciation, request(runDate)), assets::kDepreciationDone);
}

// What the posting books of a charge: whole rupiah, halves to even; land
// and every listed asset without a charge get a row of 0 and no journal share.
TEST_F(DepreciationRun, PostsWholeRupiahAndRowsOfNothing)
{
    asset("01.000101", "01", "12000000");
    asset("01.000102", "01", "12000000");
    asset("01.000103", "01", "50000000", 120, QDate(2024, 1, 10), "04", "01");
    ASSERT_EQ(run(&assets::ComputeDepreciation, request(QDate(2024, 3, 31))), QString());
    EXPECT_EQ(balances("01.000103"), "50000000.00/0.00/0.00");
    exec(QStringLiteral("UPDATE $DB.inventaris SET penyusutan_bulan_ini = 1234.5 WHERE inventaris_id = '01.000101'"));
    exec(QStringLiteral("UPDATE $DB.inventaris SET penyusutan_bulan_ini = 1235.5 WHERE inventaris_id = '01.000102'"));
    ASSERT_EQ(run(&assets::PostDepreciation, request(QDate(2024, 3, 31))), QString());
    EXPECT_EQ(depreciationRows(), (QStringList{QStringLiteral("01.000101|2024-03-31|1234.00|01|AMR-0324|21"),
                                               QStringLiteral("01.000102|2024-03-31|1236.00|01|AMR-0324|21"),
                                               QStringLiteral("01.000103|2024-03-31|0.00|01|AMR-0324|21")}));
    EXPECT_EQ(journals(), QStringList{QStringLiteral("01|04|AMR|5040101:2470.00|1110104:2470.00")});
}

// With the filter each definition is posted once a month, one journal per
// definition; the whole branch after them is refused.
TEST_F(DepreciationRun, EachDefinitionOfTheFilterOnceAMonth)
{
    asset("01.000101", "01", "12000000");
    asset("01.000201", "01", "24000000", 12, QDate(2024, 1, 10), "05");
    computeAndPost(request(QDate(2024, 3, 20), "01", "04"));
    EXPECT_EQ(depreciationRows().size(), 1);
    EXPECT_EQ(balances("01.000201"), "24000000.00/0.00/777.00");
    computeAndPost(request(QDate(2024, 3, 20), "01", "05"));
    EXPECT_EQ(run(&assets::PostDepreciation, request(QDate(2024, 3, 20), "01", "05")), assets::kDepreciationDone);
    EXPECT_EQ(run(&assets::PostDepreciation, request(QDate(2024, 3, 20))), assets::kDepreciationDone);
    EXPECT_EQ(journals(), (QStringList{QStringLiteral("01|04|AMR|5040101:1000000.00|1110104:1000000.00"),
                                       QStringLiteral("01|05|AMR|5040102:2000000.00|1110105:2000000.00")}));
    // The filter's cancellation takes its own definition only.
    EXPECT_EQ(run(&assets::CancelDepreciation, request(QDate(2024, 3, 20), "01", "05")), QString());
    EXPECT_EQ(journals(), QStringList{QStringLiteral("01|04|AMR|5040101:1000000.00|1110104:1000000.00")});
    EXPECT_EQ(depreciationRows().size(), 1);
}

// A definition without its depreciation accounts stops the posting: no
// row, no journal, no balance of it remains.
TEST_F(DepreciationRun, FailingPostingLeavesNothing)
{
    asset("01.000101", "01", "12000000");
    asset("01.000102", "01", "12000000", 12, QDate(2024, 1, 10), "01");
    ASSERT_EQ(run(&assets::ComputeDepreciation, request(QDate(2024, 3, 31))), QString());
    const QString lastId = value(QStringLiteral("SELECT last_id FROM $DB.sys_auto_id WHERE table_name = 'invtrans'"));
    const QString error = run(&assets::PostDepreciation, request(QDate(2024, 3, 31)));
    EXPECT_TRUE(error.contains(QStringLiteral("Kode Integrasi 01"))) << error.toStdString();
    EXPECT_TRUE(depreciationRows().isEmpty());
    EXPECT_TRUE(journals().isEmpty());
    EXPECT_EQ(balances("01.000101"), "12000000.00/0.00/1000000.00");
    EXPECT_EQ(value(QStringLiteral("SELECT last_id FROM $DB.sys_auto_id WHERE table_name = 'invtrans'")), lastId);
}

// Two workstations post the same branch and month at the same moment: the
// second waits for the first and then finds its rows.
TEST_F(DepreciationRun, TwoRunsAtOnceBookOnce)
{
    asset("01.000101", "01", "12000000");
    asset("01.000102", "02", "6000000");
    ASSERT_EQ(run(&assets::ComputeDepreciation, request(QDate(2024, 3, 31))), QString());
    // A third session holds the branch, so that both runs are waiting on it
    // when it lets go.
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.startTransaction());
    ASSERT_TRUE(holder.run(QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_kantor = '01' FOR UPDATE").arg(DbName)));
    const assets::DepreciationRequest r = request(QDate(2024, 3, 31));
    QString errors[2];
    std::vector<std::thread> runs;
    for (int i = 0; i < 2; ++i)
        runs.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("amortisasi_%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect()) {
                errors[i] = c.lastError().text();
                return;
            }
            WorkProgress p([](const WorkStep&) {});
            try {
                assets::PostDepreciation(c, r, p);
            } catch (const zdb::DbError& e) {
                errors[i] = e.message();
                c.rollback();
            }
        });
    for (int waited = 0; waited < 200; ++waited) {
        // Both waiting on the branch's row (the holder is idle).
        if (value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE COMMAND = 'Query' "
                                 "AND INFO LIKE '%app_kode_kantor WHERE kode_kantor = ''01'' FOR UPDATE%'")) == u"2")
            break;
        QThread::msleep(25);
    }
    holder.commit();
    for (auto& t : runs)
        t.join();
    QStringList outcomes{errors[0], errors[1]};
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList{QString(), assets::kDepreciationDone}));
    EXPECT_EQ(depreciationRows().size(), 2);
    EXPECT_EQ(journals().size(), 2);
}

// The reply to the posting's commit is lost: the run asks the server,
// finds it committed and books nothing twice.
TEST_F(DepreciationRun, LostReplyBooksOnce)
{
    asset("01.000101", "01", "12000000");
    ASSERT_EQ(run(&assets::ComputeDepreciation, request(QDate(2024, 3, 31))), QString());
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.transaksi_detail").arg(DbName), ztest::FaultProxy::Loss::Reply);
        EXPECT_EQ(run(&assets::PostDepreciation, request(QDate(2024, 3, 31))), QString());
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_EQ(depreciationRows().size(), 1);
    EXPECT_EQ(journals(), QStringList{QStringLiteral("01|04|AMR|5040101:1000000.00|1110104:1000000.00")});
    EXPECT_EQ(balances("01.000101"), "11000000.00/1000000.00/1000000.00");
}

// The screen: "Proses Transaksi" only after a computation; the steps'
// messages; the print of the month.
TEST_F(DepreciationRun, ScreenComputesPostsPrintsAndCancels)
{
    asset("01.000101", "01", "12000000");
    asset("01.000102", "02", "6000000");
    auto date = [this](const QDate& expected) {
        answers.nextModal([expected](QDialog& d) {
            auto& t = static_cast<Tfr_GetTglTransaksi&>(d);
            EXPECT_EQ(t.tgl1->date(), expected);
            t.bt_ok->click();
            return d.result();
        });
    };
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_TransaksiAmortisasiInventaris&>(d);
        d.show();
        f.FormActivate();
        EXPECT_EQ(f.jml_nasabah->text(), "2");
        EXPECT_FALSE(f.bt_proses_transaksi->isEnabled());
        f.no_kuitansi->setText(QStringLiteral("AMR-0324"));
        answers.nextQuestion(true);
        date(QDate(2024, 3, 31));
        press(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Anggaran Penghitungan Amortisasi Inventaris Telah Selesai !"));
        EXPECT_EQ(f.jumlah_penyusutan->text(), "1,500,000.00");
        EXPECT_TRUE(f.bt_proses_transaksi->isEnabled());
        answers.nextQuestion(true);
        date(QDate(2024, 3, 15));
        press(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Amortisasi Inventaris Telah Selesai !"));
        EXPECT_EQ(depreciationRows().size(), 2);

        date(QDate(2024, 3, 31));
        bool printed = false;
        answers.nextModal([&](QDialog& p) {
            auto* preview = qobject_cast<Tfr_FormPreview*>(&p);
            EXPECT_NE(preview, nullptr);
            if (preview) {
                zdb::SqlQuery& q = *preview->MyQTempExport2;
                EXPECT_EQ(q.rowCount(), 2);
                q.first();
                EXPECT_EQ(q.text(QStringLiteral("inventaris_id")), "01.000101");
                EXPECT_EQ(q.amount(QStringLiteral("amortisasi")), A("1000000"));
                EXPECT_EQ(q.amount(QStringLiteral("saldo_nilai_buku")), A("11000000"));
                printed = true;
            }
            return int(QDialog::Rejected);
        });
        press(f, "bt_cetak");
        EXPECT_TRUE(printed) << answers.messageTexts().join(u'|').toStdString();

        answers.nextQuestion(true);
        date(QDate(2024, 3, 15));
        press(f, "bt_batal_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Pembatalan Amortisasi Inventaris Telah Selesai !"));
        answers.nextQuestion(true);
        date(QDate(2024, 3, 15));
        press(f, "bt_batal_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), assets::kDepreciationMissing);
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiAmortisasiInventaris"));
    EXPECT_TRUE(depreciationRows().isEmpty());
}

}  // namespace depreciationtest

namespace depreciationtest {

// The month's print by branch, integration filter and minimum cost: the
// branch's assets in all its offices and no other, the depreciation of the
// month with its book value, and the office and month in the page's title.
// The branch's month was cancelled and posted again first: the print shows
// it once.
struct PrintCase {
    const char* name;
    const char* branch;
    const char* definition;  // the filter ticked on this definition; empty: unticked
    const char* minimum;     // MIN_NILAI_PENYUSUTAN when the screen opens
    QStringList rows;        // inventaris_id|kode_kantor|amortisasi|saldo_nilai_buku
    const char* total;       // the month's depreciation of the rows
};

class DepreciationPrint : public DepreciationRun, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(DepreciationPrint, PrintsTheBranchMonthOnce)
{
    const PrintCase& c = GetParam();
    asset("01.000101", "01", "12000000");
    asset("01.000102", "02", "6000000");
    asset("01.000103", "01", "2400000", 12, QDate(2024, 1, 10), "05");
    asset("05.000101", "05", "2400000");
    computeAndPost(request(QDate(2024, 3, 15), "01"));
    ASSERT_EQ(run(&assets::CancelDepreciation, request(QDate(2024, 3, 15), "01")), QString());
    ASSERT_EQ(run(&assets::PostDepreciation, request(QDate(2024, 3, 15), "01")), QString());
    computeAndPost(request(QDate(2024, 3, 15), "05"));
    ASSERT_EQ(depreciationRows().size(), 4);
    setParam(QStringLiteral("MIN_NILAI_PENYUSUTAN"), QString::fromLatin1(c.minimum));

    QStringList printed;
    Amount total;
    QStringList pageTexts;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_TransaksiAmortisasiInventaris&>(d);
        d.show();
        entryui::SelectKey(f.cb_kantor, QString::fromLatin1(c.branch));
        f.chk_filter_kode_integrasi->setChecked(*c.definition != 0);
        if (*c.definition)
            entryui::SelectKey(f.cb_filter_integrasi, QString::fromLatin1(c.definition));
        f.FormActivate();
        answers.nextModal([](QDialog& t) {
            static_cast<Tfr_GetTglTransaksi&>(t).bt_ok->click();
            return t.result();
        });
        answers.nextModal([&](QDialog& p) {
            auto* preview = qobject_cast<Tfr_FormPreview*>(&p);
            EXPECT_NE(preview, nullptr);
            if (!preview)
                return int(QDialog::Rejected);
            zdb::SqlQuery& q = *preview->MyQTempExport2;
            for (q.first(); !q.eof(); q.next()) {
                printed << QStringList{q.text(QStringLiteral("inventaris_id")), q.text(QStringLiteral("kode_kantor")),
                                       q.amount(QStringLiteral("amortisasi")).toSql(2),
                                       q.amount(QStringLiteral("saldo_nilai_buku")).toSql(2)}
                               .join(u'|');
                total += q.amount(QStringLiteral("amortisasi"));
            }
            if (const auto pages = preview->RvRenderPreview1->pages(); pages && pages->pageCount() > 0)
                pageTexts = pages->pageTexts(0);
            return int(QDialog::Rejected);
        });
        press(f, "bt_cetak");
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiAmortisasiInventaris"));

    EXPECT_EQ(printed, c.rows) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(total, A(c.total));
    const QString page = pageTexts.join(u'\n');
    EXPECT_TRUE(page.contains(QStringLiteral("Transaksi Tanggal 31 Maret 2024"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromLatin1(c.branch))) << page.toStdString();
    for (const QString& row : c.rows)
        EXPECT_TRUE(page.contains(row.section(u'|', 0, 0))) << page.toStdString();
    ztest::expectBooksAgree();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepreciationPrint,
    ::testing::Values(
        PrintCase{"branch_01_every_definition", "01", "", "0",
                  {QStringLiteral("01.000101|01|1000000.00|11000000.00"), QStringLiteral("01.000103|01|200000.00|2200000.00"),
                   QStringLiteral("01.000102|02|500000.00|5500000.00")},
                  "1700000"},
        PrintCase{"branch_01_definition_05", "01", "05", "0", {QStringLiteral("01.000103|01|200000.00|2200000.00")}, "200000"},
        PrintCase{"branch_01_above_the_minimum_cost", "01", "", "6000000", {QStringLiteral("01.000101|01|1000000.00|11000000.00")},
                  "1000000"},
        PrintCase{"branch_05", "05", "", "0", {QStringLiteral("05.000101|05|200000.00|2200000.00")}, "200000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace depreciationtest
