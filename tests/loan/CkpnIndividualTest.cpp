// Goal: an impaired loan's individual assessment is stored with both its
// schedules and its allowance carried into the month's snapshot, in one
// transaction (a failing server procedure leaves nothing); an expected flow
// typed over reprices its present value as the rule says; Edit works at the
// stored period under the assessment's lock; the month end's batch
// amortisation writes its figures apart, once per loan and date.
//
// The running loan of the fixture (001.K00001): 3,000,000 at 12 % flat
// over 3 months, disbursed on 15 February 2024, bills of 1,000,000 + 30,000
// on the 15th of March, April and May; business date 15 March 2024.

#include "core/Locks.h"
#include "loan/CKPNIndividual.h"
#include "loan/EntryCKPNIndividual.h"
#include "loan/rules/CkpnAssessment.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/loan/LoanHeldElsewhere.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QTemporaryDir>

namespace ckpn {

using namespace loanmoney;
using loantest::click;
using namespace loan::rules;

// 1 % a month, last paid 5: no_trans 7 is the next instalment (not
// discounted), 9 two months later: 1,020,100 / 1.01^2 = 1,000,000.
TEST(CkpnRules, RepricedPresentValue)
{
    struct Case {
        const char* name;
        double rate;
        int64_t flow;
        int no_trans;
        std::optional<int64_t> expected;
    };
    // At 100 % a month one month halves the flow: 500.5 and 501.5 go to
    // the even rupiah.
    const Case cases[] = {{"two_months", 1.0, 1020100, 9, 1000000},
                          {"next_instalment_undiscounted", 1.0, 1020100, 7, 1020100},
                          {"paid_row_keeps_its_value", 1.0, 1020100, 6, std::nullopt},
                          {"zero_flow_keeps_its_value", 1.0, 0, 9, std::nullopt},
                          {"half_down_to_even", 100.0, 1001, 8, 500},
                          {"half_up_to_even", 100.0, 1003, 8, 502}};
    for (const Case& c : cases) {
        const auto pv = RepricedPresentValue(Amount::fromInt(c.flow), c.rate, c.no_trans, 5);
        ASSERT_EQ(pv.has_value(), c.expected.has_value()) << c.name;
        if (c.expected)
            EXPECT_EQ(*pv, Amount::fromInt(*c.expected)) << c.name;
    }
}

TEST(CkpnRules, RecoveryInstalmentChecks)
{
    struct Case {
        const char* name;
        int E, A, T, L;
        const char* warning;
        std::optional<int> corrected;
    };
    const Case cases[] = {
        {"none_passes", 0, 5, 12, 8, "", std::nullopt},
        {"within", 9, 5, 12, 8, "", std::nullopt},
        {"below_last_paid", 4, 5, 12, 3, "Maaf, Estimasi angsuran harus lebih besar atau sama dengan jatuh tempo...!!!", std::nullopt},
        {"beyond_term", 13, 5, 12, 8, "Maaf, Estimasi angsuran harus lebih kecil atau sama dengan jatuh tempo...!!!", std::nullopt},
        {"before_period_corrected", 6, 5, 12, 8,
         "Maaf, Estimasi angsuran harus lebih besar atau sama dengan tgl Periode Perhitungan...!!!", 9},
    };
    for (const Case& c : cases) {
        const auto r = CheckRecoveryInstalment(c.E, c.A, c.T, c.L);
        EXPECT_EQ(r.warning, QString::fromLatin1(c.warning)) << c.name;
        EXPECT_EQ(r.corrected, c.corrected) << c.name;
    }
}

class CkpnIndividual : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        for (const char* table : {"ckpn_individual", "kre_jadwal_ckpn_individual", "ckpn_individual_batch",
                                  "kre_jadwal_ckpn_individual_batch", "kre_nominatif", "daftar_dblock"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_CKPNIndividual");
        // The March snapshot the allowance goes into.
        exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, baki_debet) VALUES "
                            "('2024-03-31', %2, '001', 3000000), ('2024-02-29', %2, '001', 3000000)")
                 .arg(DbName, q(kRunningLoan)));
    }
    // The running loan's fees deferred at its disbursement and February's
    // release of them: the fee ledger the ledger opens on.
    void plantBank() override
    {
        LoanMoneyTest::plantBank();
        exec(QStringLiteral("INSERT INTO %1.kre_accru_kyd (no_rekening, tgl_trans, my_kode_trans, provisi, adm_lainnya, biaya) VALUES "
                            "(%2, '2024-02-15', '100', 30000, 15000, 10000), (%2, '2024-02-29', '200', 10000, 5000, 0)")
                 .arg(DbName, q(kRunningLoan)));
    }
    // The next dialog is the assessment screen: `fill` runs on it.
    void entry(const std::function<void(Tfr_EntryCKPNIndividual&)>& fill)
    {
        answers.nextModal([fill](QDialog& dialog) {
            auto& d = static_cast<Tfr_EntryCKPNIndividual&>(dialog);
            dialog.show();
            fill(d);
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }
    void assess(Tfr_EntryCKPNIndividual& d)
    {
        loantest::type(d, "no_rekening", kRunningLoan);
        d.tgl_periodeExit();
        click(d, "bt_proses");
    }
    static QString count(const QString& table, const QString& where = QStringLiteral("1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE %3").arg(DbName, table, where));
    }
};

// Insert: the loan's figures, the schedules, a typed flow repriced, and the
// assessment stored with both schedules and the snapshot's allowance.
TEST_F(CkpnIndividual, InsertStoresTheAssessmentWithItsSchedulesAndAllowance)
{
    QString workTable;
    Amount allowance;
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        entry([&](Tfr_EntryCKPNIndividual& d) {
            workTable = CkpnWorkTable;
            answers.clear();
            click(d, "bt_proses");
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("No Rekening belum di definisikan !")});
            loantest::type(d, "no_rekening", kRunningLoan);
            EXPECT_EQ(d.amount(QStringLiteral("provisi")), rupiah("30000"));
            EXPECT_EQ(d.amount(QStringLiteral("adm")), rupiah("15000"));
            EXPECT_EQ(d.amount(QStringLiteral("dana_cair")), rupiah("2965000"));
            EXPECT_EQ(d.amount(QStringLiteral("amor_provisi")), rupiah("10000"));
            EXPECT_EQ(d.amount(QStringLiteral("saldo_provisi")), rupiah("20000"));
            EXPECT_EQ(d.amount(QStringLiteral("saldo_biaya_transaksi")), rupiah("10000"));
            // The first bill is due on the period date: the recovery
            // instalment starts after it.
            d.tgl_periodeExit();
            EXPECT_EQ(d.estimasi_angsuran->value(), 2);
            // Nothing computed yet: the required rates are missing, and the
            // screen stays.
            answers.clear();
            click(d, "bt_simpan");
            ASSERT_EQ(answers.messageTexts().size(), 1);
            EXPECT_TRUE(answers.messageTexts().first().contains(QStringLiteral("EIR per Bulan")));
            EXPECT_TRUE(d.isVisible());
            click(d, "bt_proses");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses CKPN Berhasil...!"));
            ASSERT_GT(d.MyQBukti.rowCount(), 0);
            EXPECT_GT(d.MyQAmortised.rowCount(), 0);
            // A typed flow of the last row is repriced by the rule.
            d.MyQBukti.setRecNo(d.MyQBukti.rowCount() - 1);
            const int lastNo = d.MyQBukti.integer(QStringLiteral("no_trans"));
            const double rate = d.field(QStringLiteral("jml_eir_bulan"))->text().toDouble();
            d.setExpectedFlow(lastNo, rupiah("500000"));
            const auto pv = RepricedPresentValue(rupiah("500000"), rate, lastNo, d.whole(QStringLiteral("angsuran_akhir_bayar")));
            ASSERT_TRUE(pv.has_value());
            EXPECT_EQ(Amount::fromText(value(QStringLiteral("SELECT nilai_kini_arus_kas FROM %1 WHERE my_kode_trans=300 AND no_trans=%2")
                                                 .arg(CkpnWorkTable)
                                                 .arg(lastNo))),
                      *pv);
            EXPECT_EQ(d.amount(QStringLiteral("jml_arus_kas_masa_datang")),
                      Amount::fromText(value(QStringLiteral("SELECT SUM(nilai_kini_arus_kas) FROM %1 WHERE my_kode_trans=300").arg(CkpnWorkTable))));
            EXPECT_EQ(d.amount(QStringLiteral("jml_ckpn")),
                      d.amount(QStringLiteral("jml_sblm_penurunan")) - d.amount(QStringLiteral("jml_arus_kas_masa_datang")));
            allowance = d.amount(QStringLiteral("jml_ckpn"));
            click(d, "bt_simpan");
        });
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQCKPN.rowCount(), 1);
        EXPECT_EQ(CkpnKey, f.MyQCKPN.text(QStringLiteral("id")));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE CONCAT(table_schema, '.', table_name) = %1")
                        .arg(q(workTable))),
              QStringLiteral("0"));
    const QString id = value(QStringLiteral("SELECT id FROM %1.ckpn_individual").arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(tgl, ' ', bulan, ' ', tahun, ' ', ang_terakhir_dibayar, ' ', estimasi_ang, ' ', "
                                   "flg_data, ' ', create_by, ' ', jml_ckpn = jml_sblm_penurunan_nilai - jml_arus_kas_masa_datang) "
                                   "FROM %1.ckpn_individual")
                        .arg(DbName)),
              QStringLiteral("2024-03-15 3 2024 0 2 1 %1 1").arg(LoginUserId));
    EXPECT_NE(count(QStringLiteral("kre_jadwal_ckpn_individual"), QStringLiteral("my_kode_trans=300 AND master_id_ckpn=") + id),
              QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_ckpn_individual"), QStringLiteral("master_id_ckpn<>") + id), QStringLiteral("0"));
    EXPECT_EQ(Amount::fromText(value(QStringLiteral("SELECT ckpn_individual FROM %1.kre_nominatif WHERE tgl_laporan='2024-03-31'").arg(DbName))),
              allowance);
    EXPECT_EQ(Amount::fromText(value(QStringLiteral("SELECT ppapwd FROM %1.kre_nominatif WHERE tgl_laporan='2024-03-31'").arg(DbName))),
              std::max(allowance, Amount()));
}

// A procedure of the store that fails leaves nothing: neither the
// assessment nor its schedules.
TEST_F(CkpnIndividual, AFailingProcedureStoresNothing)
{
    exec(QStringLiteral("CREATE TRIGGER %1.tr_test_nominatif BEFORE UPDATE ON %1.kre_nominatif FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'snapshot refused'")
             .arg(DbName));
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        entry([&](Tfr_EntryCKPNIndividual& d) {
            assess(d);
            click(d, "bt_simpan");
        });
        answers.nextQuestion(false);  // no retry
        click(f, "bt_insert");
        EXPECT_EQ(f.MyQCKPN.rowCount(), 0);
    });
    exec(QStringLiteral("DROP TRIGGER %1.tr_test_nominatif").arg(DbName));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan Gagal")));
    EXPECT_EQ(count(QStringLiteral("ckpn_individual")), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_ckpn_individual")), QStringLiteral("0"));
}

// Edit opens at the stored period date under the assessment's lock, which
// another user's hold refuses; Delete removes it with its schedules.
TEST_F(CkpnIndividual, EditAtTheStoredPeriodUnderTheLockAndDelete)
{
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        entry([&](Tfr_EntryCKPNIndividual& d) {
            assess(d);
            click(d, "bt_simpan");
        });
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQCKPN.rowCount(), 1);
        const QString id = f.MyQCKPN.text(QStringLiteral("id"));
        const QString schedules = count(QStringLiteral("kre_jadwal_ckpn_individual"));
        // The assessment was of 29 February; the business date is later.
        exec(QStringLiteral("UPDATE %1.ckpn_individual SET tgl='2024-02-29', bulan=2").arg(DbName));
        f.periodeTgl->setDate(QDate(2024, 2, 29));
        ASSERT_EQ(f.MyQCKPN.rowCount(), 1);

        LockSession other{&ztest::testDb().other(), DbAcc, QStringLiteral("721"), SystemDate};
        ASSERT_EQ(TakeRecordLock(other, QStringLiteral("CKPN") + id, QDateTime::currentDateTime()), LockTake::Taken);
        answers.clear();
        click(f, "bt_edit");
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().first().startsWith(QStringLiteral("User SUPERVISOR KREDIT sedang mengakses")));
        exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbAcc));

        entry([&](Tfr_EntryCKPNIndividual& d) {
            EXPECT_EQ(d.tgl_periode->date(), QDate(2024, 2, 29));
            EXPECT_EQ(d.LabelPeriode->text(), QStringLiteral("Dihitung Pada Periode: Pebruari - 2024"));
            EXPECT_EQ(d.MyQBukti.rowCount() + d.MyQAmortised.rowCount(), schedules.toInt());
            // At the stored date nothing was released yet by the ledger.
            EXPECT_EQ(d.amount(QStringLiteral("amor_provisi")), rupiah("10000"));
            click(d, "bt_simpan");
        });
        click(f, "bt_edit");
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(id, ' ', tgl) FROM %1.ckpn_individual").arg(DbName)), id + QStringLiteral(" 2024-02-29"));
        EXPECT_EQ(count(QStringLiteral("kre_jadwal_ckpn_individual")), schedules);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbAcc)), QStringLiteral("0"));

        answers.nextQuestion(true);
        click(f, "bt_delete");
        EXPECT_EQ(count(QStringLiteral("ckpn_individual")), QStringLiteral("0"));
        EXPECT_EQ(count(QStringLiteral("kre_jadwal_ckpn_individual")), QStringLiteral("0"));
    });
}

// Cell mode: the period date is typed into its cell and saved as Edit saves
// the assessment at a new period (its lock, the assessment as stored, the
// screen's recomputation, its save and the snapshot's allowance); the loan
// and the computed figures stay read-only.
TEST_F(CkpnIndividual, CellModeMovesThePeriodThroughTheScreensRecomputation)
{
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        entry([&](Tfr_EntryCKPNIndividual& d) {
            assess(d);
            click(d, "bt_simpan");
        });
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQCKPN.rowCount(), 1);
        const QString id = f.MyQCKPN.text(QStringLiteral("id"));
        QAbstractItemModel* m = f.DBGridEh1->model();
        const auto cell = [&](const char* field) { return m->index(0, f.DBGridEh1->queryModel()->columnOfField(QString::fromLatin1(field))); };
        EXPECT_FALSE(m->flags(cell("tgl")) & Qt::ItemIsEditable);
        click(f, "bt_cell_mode");
        ASSERT_TRUE(f.DBGridEh1->cellMode());
        EXPECT_TRUE(m->flags(cell("tgl")) & Qt::ItemIsEditable);
        for (const char* readOnly : {"id", "bulan", "tahun", "no_rekening", "kolektibilitas", "ang_terakhir_dibayar",
                                     "jml_sblm_penurunan_nilai", "jml_arus_kas_masa_datang", "jml_ckpn"})
            EXPECT_FALSE(m->flags(cell(readOnly)) & Qt::ItemIsEditable) << readOnly;
        const QString before = value(QStringLiteral("SELECT CONCAT(tgl, ' ', estimasi_ang, ' ', jml_ckpn) FROM %1.ckpn_individual").arg(DbName));

        // Refused by its check: not a date.
        answers.clear();
        EXPECT_FALSE(m->setData(cell("tgl"), QStringLiteral("31/02/2024"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Tanggal harus berbentuk dd/mm/yyyy...!")});

        // Two users on one assessment. Another user holds it: refused.
        LockSession other{&ztest::testDb().other(), DbAcc, QStringLiteral("721"), SystemDate};
        ASSERT_EQ(TakeRecordLock(other, QStringLiteral("CKPN") + id, QDateTime::currentDateTime()), LockTake::Taken);
        answers.clear();
        EXPECT_FALSE(m->setData(cell("tgl"), QStringLiteral("29/02/2024"), Qt::EditRole));
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().first().startsWith(QStringLiteral("User SUPERVISOR KREDIT sedang mengakses")));
        exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbAcc));
        // He moved the period meanwhile; this list still shows the old one.
        exec(QStringLiteral("UPDATE %1.ckpn_individual SET tgl='2024-03-14'").arg(DbName));
        answers.clear();
        EXPECT_FALSE(m->setData(cell("tgl"), QStringLiteral("29/02/2024"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")});
        exec(QStringLiteral("UPDATE %1.ckpn_individual SET tgl='2024-03-15'").arg(DbName));
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(tgl, ' ', estimasi_ang, ' ', jml_ckpn) FROM %1.ckpn_individual").arg(DbName)), before);

        // Saved: the period moves to 29 February and the screen recomputes
        // at it (no bill due yet: recovery from the first instalment).
        answers.clear();
        EXPECT_TRUE(m->setData(cell("tgl"), QStringLiteral("29/02/2024"), Qt::EditRole))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Proses CKPN Berhasil...!")});
        QCoreApplication::processEvents();  // the list is read again: the row left this period
        EXPECT_EQ(f.MyQCKPN.rowCount(), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(id, ' ', tgl, ' ', bulan, ' ', tahun, ' ', estimasi_ang, ' ', "
                                       "jml_ckpn = jml_sblm_penurunan_nilai - jml_arus_kas_masa_datang) FROM %1.ckpn_individual")
                            .arg(DbName)),
                  id + QStringLiteral(" 2024-02-29 2 2024 1 1"));
        EXPECT_EQ(count(QStringLiteral("kre_jadwal_ckpn_individual"), QStringLiteral("master_id_ckpn<>") + id), QStringLiteral("0"));
        EXPECT_NE(count(QStringLiteral("kre_jadwal_ckpn_individual"), QStringLiteral("my_kode_trans=300")), QStringLiteral("0"));
        // February's snapshot carries the allowance.
        EXPECT_EQ(Amount::fromText(value(QStringLiteral("SELECT ckpn_individual FROM %1.kre_nominatif WHERE tgl_laporan='2024-02-29'").arg(DbName))),
                  Amount::fromText(value(QStringLiteral("SELECT jml_ckpn FROM %1.ckpn_individual").arg(DbName))));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbAcc)), QStringLiteral("0"));
    });
}

// The export of one assessment, read back; a cancelled save writes nothing.
TEST_F(CkpnIndividual, TheReportIsReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ckpn.xlsx"));
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        entry([&](Tfr_EntryCKPNIndividual& d) {
            assess(d);
            click(d, "bt_simpan");
        });
        click(f, "bt_insert");
        answers.nextQuestion(true);
        answers.nextFileName(QString());
        click(f, "bt_report");
        EXPECT_FALSE(QFile::exists(path));
        answers.nextQuestion(true);
        answers.nextFileName(path);
        click(f, "bt_report");
    });
    const auto book = zsheet::readXlsx(path);
    ASSERT_TRUE(book.has_value());
    const auto& sheet = book->sheets.first();
    QStringList first;
    for (int r = 0; r < sheet.rowCount(); ++r)
        first << sheet.cell(r, 0).toString();
    EXPECT_TRUE(first.contains(QStringLiteral("PERHITUNGAN CKPN INDIVIDUAL")));
    const int account = int(first.indexOf(QStringLiteral("Nomor Rekening")));
    ASSERT_GE(account, 0);
    EXPECT_EQ(sheet.cell(account, 1).toString(), kRunningLoan);
    const int provision = int(first.indexOf(QStringLiteral("Provisi")));
    ASSERT_GE(provision, 0);
    EXPECT_EQ(Amount::fromText(sheet.cell(provision, 1).toString()), rupiah("30000"));
    const int heading = int(first.lastIndexOf(QStringLiteral("No Trans")));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(sheet.cell(heading, 3).toString(), QStringLiteral("Nilai Kini Arus Kas"));
    EXPECT_GT(sheet.rowCount(), heading + 1);
}

// The batch: its figures go apart from the assessments entered by hand,
// the bills get their effective-interest figures, each loan once per date;
// an empty office takes nothing; two runs of one branch store once.
TEST_F(CkpnIndividual, TheBatchAmortisesEachLoanOnceApart)
{
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        f.kode_kantor->clear();
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data...!"));

        zdb::SqlConnection& other = ztest::testDb().other();
        ASSERT_TRUE(other.run(QStringLiteral("DO GET_LOCK('%1.PROSES_ALL_AMORTISASI.001', 0)").arg(DbName)));
        f.kode_kantor->setText(QStringLiteral("001"));
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses All Amortisasi kantor 001 sedang dijalankan oleh terminal lain...!"));
        ASSERT_TRUE(other.run(QStringLiteral("DO RELEASE_LOCK('%1.PROSES_ALL_AMORTISASI.001')").arg(DbName)));

        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Selesai..."));
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data...!"));
        EXPECT_EQ(f.MyQCKPN.rowCount(), 0);
    });
    EXPECT_EQ(count(QStringLiteral("ckpn_individual")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(no_rekening, ' ', tgl, ' ', jml_sblm_penurunan_nilai, ' ', jml_arus_kas_masa_datang, "
                                   "' ', jml_ckpn, ' ', jml_eir > 0, ' ', flg_data) FROM %1.ckpn_individual_batch")
                        .arg(DbName)),
              kRunningLoan + QStringLiteral(" 2024-03-15 0.00 0.00 0.00 1 0"));
    const QString id = value(QStringLiteral("SELECT id FROM %1.ckpn_individual_batch").arg(DbName));
    EXPECT_NE(count(QStringLiteral("kre_jadwal_ckpn_individual_batch"), QStringLiteral("master_id_ckpn=") + id), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='200' AND bunga_efektif <> 0")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("3"));
}

// A workstation holds the loan when its turn comes, takes the March
// instalment and raises the deferred provision: the batch waits for it and
// amortises the loan as it was left (the instalment paid, the new
// provision), not as it was listed.
TEST_F(CkpnIndividual, TheBatchAmortisesALoanAsItIsAtItsTurn)
{
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        f.kode_kantor->setText(QStringLiteral("001"));
        // The instalment as the payment save books it; the provision's raise
        // is a bare edit of the deferral row, which no journal follows.
        ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2030101 deferred loan fees (provisi): ledger -20,000.00 sub-ledger -26,000.00")},
                                QStringLiteral("the other workstation raises the deferred provision by editing its row, without a journal"));
        QStringList statements = zdb::splitStatements(
            loan::PaymentScript(cashInstalmentRow(1), {}, loan::TakePaymentStart(), {}).join(QStringLiteral("\r\n")));
        statements << QStringLiteral("UPDATE %1.kre_accru_kyd SET provisi=36000 WHERE no_rekening=%2 AND my_kode_trans='100'")
                          .arg(DbName, q(kRunningLoan));
        loantest::LoanHeldElsewhere workstation(kRunningLoan, statements);
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Selesai..."));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(ang_terakhir_dibayar, ' ', provisi) FROM %1.ckpn_individual_batch").arg(DbName)),
              QStringLiteral("1 36000.00"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
}

// The reply to the batch's store is lost: the loan is amortised once, with
// one schedule, and a new run adds nothing.
TEST_F(CkpnIndividual, ABatchWhoseReplyIsLostStoresOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        f.kode_kantor->setText(QStringLiteral("001"));
        proxy.loseNext(QStringLiteral("INSERT INTO %1.ckpn_individual_batch SET").arg(DbName), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
        EXPECT_EQ(proxy.losses(), 1);
        answers.nextQuestion(true);
        click(f, "bt_proses_all");
    });
    EXPECT_EQ(count(QStringLiteral("ckpn_individual_batch")), QStringLiteral("1"));
    const QString id = value(QStringLiteral("SELECT id FROM %1.ckpn_individual_batch").arg(DbName));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_ckpn_individual_batch")),
              count(QStringLiteral("kre_jadwal_ckpn_individual_batch"), QStringLiteral("master_id_ckpn=") + id));
    EXPECT_NE(count(QStringLiteral("kre_jadwal_ckpn_individual_batch")), QStringLiteral("0"));
}

// The reply to the store is lost: the assessment is stored once, with one
// set of schedules.
TEST_F(CkpnIndividual, ALostReplyStoresOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        entry([&](Tfr_EntryCKPNIndividual& d) {
            assess(d);
            proxy.loseNext(QStringLiteral("INSERT INTO %1.ckpn_individual SET").arg(DbName), ztest::FaultProxy::Loss::Reply);
            click(d, "bt_simpan");
        });
        click(f, "bt_insert");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(f.MyQCKPN.rowCount(), 1);
    });
    EXPECT_EQ(count(QStringLiteral("ckpn_individual")), QStringLiteral("1"));
    const QString id = value(QStringLiteral("SELECT id FROM %1.ckpn_individual").arg(DbName));
    EXPECT_EQ(count(QStringLiteral("kre_jadwal_ckpn_individual")),
              count(QStringLiteral("kre_jadwal_ckpn_individual"), QStringLiteral("master_id_ckpn=") + id));
}

// The search: one to three characters filter while typed, four wait for
// Enter or the button; LIKE's wildcards stand for themselves.
TEST_F(CkpnIndividual, TheSearch)
{
    exec(QStringLiteral("INSERT INTO %1.ckpn_individual (tgl, no_rekening) VALUES ('2024-03-15', '001.K00001'), "
                        "('2024-03-15', '001.K00002'), ('2024-02-29', '001.K00003')")
             .arg(DbName));
    savtest::runFromMenu<Tfr_CKPNIndividual>(answers, "Mfr_CKPNIndividual", [&](Tfr_CKPNIndividual& f) {
        EXPECT_EQ(f.MyQCKPN.rowCount(), 2);
        f.Edit1->setText(QStringLiteral("K%"));
        EXPECT_EQ(f.MyQCKPN.rowCount(), 0);
        f.Edit1->setText(QStringLiteral("002"));
        EXPECT_EQ(f.MyQCKPN.rowCount(), 1);
        f.Edit1->setText(QStringLiteral("K0000"));
        EXPECT_EQ(f.MyQCKPN.rowCount(), 1);  // not yet searched
        click(f, "bt_search");
        EXPECT_EQ(f.MyQCKPN.rowCount(), 2);
        // Typed on the list, the characters go on the search text.
        f.Edit1->clear();
        QTest::keyClicks(f.DBGridEh1, QStringLiteral("K.2"));
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("K.2"));
        EXPECT_EQ(f.MyQCKPN.rowCount(), 0);
        QTest::keyClick(f.DBGridEh1, Qt::Key_Backspace);
        QTest::keyClick(f.DBGridEh1, Qt::Key_Backspace);
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("K"));
        EXPECT_EQ(f.MyQCKPN.rowCount(), 2);
    });
}

}  // namespace ckpn
