// Goal: "Laporan Riwayat Kredit Asuransi" prints a loan's history and its
// schedule from the bills, each instalment's first day of payments and the
// penalty rows of get_total_denda: the loan taken over by a successor
// splits at the last instalment paid on it (the lowest successor, a
// cancelled payment neither paid nor counted for that split, a payoff
// row not a payment), a bill whose instalment number repeats is listed
// with its own penalty and the instalment's payment and the loan amount
// counted once, an unpaid instalment is
// late up to the end date (0 days before it is due), instalment 1 carries
// the loan amount in whole rupiah; the overdrafts get their layout and
// extension wording; the layout print's export writes the history and the
// schedule on two sheets; the PDF reads back, 15-digit amounts print whole
// on every page of both layouts; an empty period says so.
// Method: loans of the test written as rows (the reports' test program
// does not link the loan saves; the cancellation is the mark and mirror
// the cancellation save writes: tests/loan/LoanCancellationTest.cpp pays
// and cancels through the screens), the screen opened from the menu,
// headless.
#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "reports/loan/LapRiwayatKreditAsuransi.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

// I01, 3,000,000.50 on 10 Jan 2024, five bills of 1,000,000 + 30,000 on
// the 10th of February to May and of July, a second bill of instalment 2
// (5,000 interest, 12 March); bill 1 carries a penalty of 15,000.
//   1: paid on 9 Feb in two payments (600,000 + 20,000, 400,000 + 10,000),
//      its penalty on 20 Feb (a later day: not the instalment's payment);
//   2: paid on 15 Mar;
//   3: paid on 5 Apr and cancelled on 8 Apr (mark and mirror).
// So the last instalment paid on I01 is 2. I02 and I03 both took it over;
// I02, the lower number, is its successor: its instalment 1 (I01's 3) paid
// on 12 Apr with its penalty of 7,000; its 2 (I01's 4) paid off on 1 Jun
// (pelunasan 'Y': no instalment payment). I03 paid its 1 on 1 Apr.
// I41, 2,000,000 on 10 Jan 2024: instalment 1 billed twice (1,000,000 +
// 20,000 with a penalty of 3,000 on 10 Feb, 5,000 interest with a penalty
// of 4,000 on 20 Feb), paid on 25 Feb with 1,000,000 + 25,000 and 7,000 of
// penalty; instalment 2 (1,000,000 + 20,000 on 10 Mar) unpaid.
void insertLoans()
{
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('I01', 'I02', 'I03', 'I15', 'I16', 'I30', 'I41', 'I50', 'I70')"));
    exec(QStringLiteral("DELETE FROM $DB.audit_trans WHERE modul_id_source = 'KRE' AND trans_id IN ('88113', '88904', '89004')"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, no_rekening_old) VALUES "
        "('I01', 'N1', '001', '01', 100, '2024-01-10', '2024-07-10', 3000000.50, 6, 12, 1, ''), "
        "('I02', 'N1', '001', '01', 100, '2024-03-20', '2024-07-10', 3000000, 3, 12, 1, 'I01'), "
        "('I03', 'N1', '001', '01', 100, '2024-03-20', '2024-07-10', 3000000, 3, 12, 1, 'I01'), "
        "('I15', 'N2', '001', '01', 100, '2024-01-10', '2025-01-10', 123456789012345.67, 12, 12, 1, ''), "
        "('I16', 'N2', '001', '01', 500, '2024-01-10', '2025-01-10', 123456789012345.67, 12, 12, 1, ''), "
        "('I30', 'N4', '001', '01', 300, '2024-01-15', '2024-04-15', 1000000, 3, 12, 1, ''), "
        "('I41', 'N1', '001', '01', 100, '2024-01-10', '2024-03-10', 2000000, 2, 12, 1, ''), "
        "('I50', 'N1', '001', '01', 100, '2024-01-10', '2024-03-10', 2000000, 2, 12, 1, ''), "
        "('I70', 'N1', '001', '01', 100, '2024-01-15', '2024-04-15', 1000000, 3, 12, 1, '')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda, pelunasan, "
        "modul_id_source, trans_id_source) VALUES "
        "(88101, 'I01', '100', '2024-01-10', 0, 3000000, 0, 0, 'T', NULL, NULL), "
        "(88102, 'I01', '200', '2024-02-10', 1, 1000000, 30000, 15000, 'T', NULL, NULL), "
        "(88103, 'I01', '200', '2024-03-10', 2, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88104, 'I01', '200', '2024-03-12', 2, 0, 5000, 0, 'T', NULL, NULL), "
        "(88105, 'I01', '200', '2024-04-10', 3, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88106, 'I01', '200', '2024-05-10', 4, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88107, 'I01', '200', '2024-07-10', 5, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88110, 'I01', '300', '2024-02-09', 1, 600000, 20000, 0, 'T', NULL, NULL), "
        "(88111, 'I01', '300', '2024-02-09', 1, 400000, 10000, 0, 'T', NULL, NULL), "
        "(88112, 'I01', '300', '2024-02-20', 1, 0, 0, 15000, 'T', NULL, NULL), "
        "(88114, 'I01', '300', '2024-03-15', 2, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88113, 'I01', '300', '2024-04-05', 3, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88115, 'I01', '300', '2024-04-08', 3, -1000000, -30000, 0, 'T', 'KRE', 88113), "
        "(88201, 'I02', '100', '2024-03-20', 0, 3000000, 0, 0, 'T', NULL, NULL), "
        "(88202, 'I02', '200', '2024-04-10', 1, 1000000, 30000, 7000, 'T', NULL, NULL), "
        "(88203, 'I02', '200', '2024-05-10', 2, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88204, 'I02', '300', '2024-04-12', 1, 1000000, 30000, 7000, 'T', NULL, NULL), "
        "(88205, 'I02', '300', '2024-06-01', 2, 2000000, 30000, 0, 'Y', NULL, NULL), "
        "(88301, 'I03', '100', '2024-03-20', 0, 3000000, 0, 0, 'T', NULL, NULL), "
        "(88302, 'I03', '300', '2024-04-01', 1, 1000000, 30000, 0, 'T', NULL, NULL), "
        "(88501, 'I15', '100', '2024-01-10', 0, 123456789012345.67, 0, 0, 'T', NULL, NULL), "
        "(88502, 'I15', '200', '2024-02-10', 1, 123456789012345.67, 23456789012345.67, 3456789012345.67, 'T', NULL, NULL), "
        "(88503, 'I15', '300', '2024-02-12', 1, 123456789012345.67, 23456789012345.67, 3456789012345.67, 'T', NULL, NULL), "
        "(88601, 'I16', '100', '2024-01-10', 0, 123456789012345.67, 0, 0, 'T', NULL, NULL), "
        "(88602, 'I16', '300', '2024-02-12', 1, 123456789012345.67, 23456789012345.67, 0, 'T', NULL, NULL), "
        "(88603, 'I16', '200', '2024-02-10', 1, 123456789012345.67, 23456789012345.67, 0, 'T', NULL, NULL), "
        "(88701, 'I30', '100', '2024-01-15', 0, 1000000, 0, 0, 'T', NULL, NULL), "
        "(88702, 'I30', '200', '2024-02-15', 1, 0, 10000, 0, 'T', NULL, NULL), "
        "(88801, 'I41', '100', '2024-01-10', 0, 2000000, 0, 0, 'T', NULL, NULL), "
        "(88802, 'I41', '200', '2024-02-10', 1, 1000000, 20000, 3000, 'T', NULL, NULL), "
        "(88803, 'I41', '200', '2024-02-20', 1, 0, 5000, 4000, 'T', NULL, NULL), "
        "(88804, 'I41', '200', '2024-03-10', 2, 1000000, 20000, 0, 'T', NULL, NULL), "
        "(88805, 'I41', '300', '2024-02-25', 1, 1000000, 25000, 7000, 'T', NULL, NULL)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda, disc_denda, "
        "disc_pokok, disc_bunga, kuitansi, tob, modul_id_source, trans_id_source) VALUES "
        "(88901, 'I50', '100', '2024-01-10', 0, 2000000, 0, 0, 0, 0, 0, '', 'T', NULL, NULL), "
        "(88902, 'I50', '200', '2024-02-10', 1, 1000000, 20000, 10000, 0, 0, 0, '', 'T', NULL, NULL), "
        "(88903, 'I50', '200', '2024-03-10', 2, 1000000, 20000, 0, 0, 0, 0, '', 'T', NULL, NULL), "
        "(88905, 'I50', '300', '2024-02-15', 1, 0, 20000, 0, 0, 0, 0, 'KW-1', 'T', NULL, NULL), "
        "(88906, 'I50', '300', '2024-02-25', 1, 1000000, 0, 6000, 4000, 0, 0, 'KW-2', 'O', NULL, NULL), "
        "(88904, 'I50', '300', '2024-03-09', 2, 1000000, 20000, 0, 0, 0, 0, 'KW-X', 'O', NULL, NULL), "
        "(88907, 'I50', '300', '2024-03-09', 2, -1000000, -20000, 0, 0, 0, 0, 'KW-X', 'O', 'KRE', 88904), "
        "(88908, 'I50', '300', '2024-03-10', 2, 1000000, 20000, 0, 0, 10000, 5000, 'KW-3', 'T', NULL, NULL), "
        "(89001, 'I70', '100', '2024-01-15', 0, 1000000, 0, 0, 0, 0, 0, '', 'T', NULL, NULL), "
        "(89002, 'I70', '200', '2024-02-15', 1, 0, 10000, 0, 0, 0, 0, '', 'T', NULL, NULL), "
        "(89003, 'I70', '200', '2024-03-15', 2, 0, 10000, 0, 0, 0, 0, '', 'T', NULL, NULL), "
        "(89005, 'I70', '200', '2024-04-15', 3, 1000000, 10000, 0, 0, 0, 0, '', 'T', NULL, NULL), "
        "(89006, 'I70', '300', '2024-03-01', 1, 0, 10000, 0, 0, 0, 0, 'KW-7', 'T', NULL, NULL), "
        "(89004, 'I70', '300', '2024-03-15', 2, 0, 10000, 0, 0, 0, 0, 'KW-8', 'T', NULL, NULL), "
        "(89007, 'I70', '300', '2024-03-15', 2, 0, -10000, 0, 0, 0, 0, 'KW-8', 'T', 'KRE', 89004), "
        "(89008, 'I70', '300', '2024-03-20', 2, 0, 10000, 0, 0, 0, 0, 'KW-9', 'T', NULL, NULL), "
        "(89009, 'I70', '300', '2024-04-20', 3, 1000000, 10000, 0, 0, 0, 0, 'KW-10', 'T', NULL, NULL)"));
    exec(QStringLiteral("INSERT INTO $DB.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan) "
                        "VALUES ('88113', 'KRE', '2024-04-08', '2024-04-05', '001', 'spv', 'salah input'), "
                        "('88904', 'KRE', '2024-03-09', '2024-03-09', '001', 'spv', 'salah input'), "
                        "('89004', 'KRE', '2024-03-15', '2024-03-15', '001', 'spv', 'salah input')"));
}

class InsuredLoanHistory : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        RegisterReportsMenuCommands();
        insertLoans();
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }

    // The screen as the menu opens it (beside the menu), the account typed
    // and left, the period set.
    Tfr_LapRiwayatKreditAsuransi* open(const char* account, const QDate& from, const QDate& to)
    {
        closeScreens();
        QDialog* shown = RunMenuCommand(QStringLiteral("Mfr_LapRiwayatKreditAsuransi"), QStringLiteral("Riwayat Kredit Asuransi"));
        auto* f = qobject_cast<Tfr_LapRiwayatKreditAsuransi*>(shown);
        EXPECT_TRUE(f) << answers.messageTexts().join(u'\n').toStdString();
        if (!f)
            return nullptr;
        screens_.emplace_back(f);
        f->no_rekening->setText(QString::fromLatin1(account));
        f->no_rekeningExit();
        f->tgl1->setDate(from);
        f->tgl2->setDate(to);
        return f;
    }

    // The print: its run, or a failure with the messages shown.
    const ReportRun* print(Tfr_LapRiwayatKreditAsuransi& f)
    {
        f.bt_cetak2->click();
        return f.lastRun() ? &*f.lastRun() : nullptr;
    }

    // A screen beside the menu goes when it is closed (its deletion run
    // now, so that the menu opens a new one).
    void closeScreens()
    {
        for (auto& s : screens_)
            if (s)
                s->close();
        screens_.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void TearDown() override
    {
        closeScreens();
        ReportsDb::TearDown();
    }

    std::vector<QPointer<Tfr_LapRiwayatKreditAsuransi>> screens_;
};

// The schedule of I01 at 30 June 2024, worked out above: instalment 1 paid
// on its first day (the two payments summed), 2 listed twice with its
// payment once, 3 and 4 the successor's 1 and 2, 4 unpaid and 51 days late
// at the end date, 5 not due yet; only instalment 1 carries the loan
// amount, cut to whole rupiah. The closing figures: the loan amount less
// the principal paid, the history's principal arrears (bills to the date
// less the standing payments: 4,000,000 - 2,000,000), the interest and
// penalty of the instalments due less what was paid of them.
TEST_F(InsuredLoanHistory, ScheduleSplitsAtTheLastInstalmentPaidOnTheAccount)
{
    auto* f = open("I01", QDate(2024, 1, 1), kReportDate);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->bt_cetak2->objectName(), QStringLiteral("bt_cetak"));
    EXPECT_FALSE(f->bt_cetak->isVisibleTo(f));
    const ReportRun* run = print(*f);
    ASSERT_TRUE(run) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(run->templateFile, QStringLiteral("LapRiwayatKreditAsuransi.zrpt"));
    const QStringList columns{QStringLiteral("angke"),     QStringLiteral("tgl_jt_tempo"), QStringLiteral("tgl_bayar"),
                              QStringLiteral("realisasi"), QStringLiteral("pokok"),        QStringLiteral("bunga"),
                              QStringLiteral("denda"),     QStringLiteral("byr_pokok"),    QStringLiteral("byr_bunga"),
                              QStringLiteral("byr_denda"), QStringLiteral("hari_denda"),   QStringLiteral("baki_debet")};
    const QStringList expected{
        "1|2024-02-10|2024-02-09|3000000.00|1000000.00|30000.00|15000.00|1000000.00|30000.00|0.00|-1.00|2000000.00",
        "2|2024-03-10|2024-03-15|0.00|1000000.00|30000.00|0.00|1000000.00|30000.00|0.00|5.00|2000000.00",
        "2|2024-03-12|2024-03-15|0.00|0.00|5000.00|0.00|0.00|0.00|0.00|3.00|2000000.00",
        "3|2024-04-10|2024-04-12|0.00|1000000.00|30000.00|7000.00|1000000.00|30000.00|7000.00|2.00|1000000.00",
        "4|2024-05-10||0.00|1000000.00|30000.00|0.00|0.00|0.00|0.00|51.00|1000000.00",
        "5|2024-07-10||0.00|1000000.00|30000.00|0.00|0.00|0.00|0.00|0.00|1000000.00"};
    const zsheet::DataTable schedule = f->MyQAngsuranKredit();
    const QStringList got = rowsOf(schedule, columns);
    ASSERT_EQ(got.size(), expected.size()) << got.join(u'\n').toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "instalment row " << i;
    const QHash<QString, QVariant>& p = run->parameters;
    const QList<std::pair<const char*, const char*>> closing{
        {"cBakiDebetJadwal", "0.50"},       {"cTunggakanPokokJadwal", "2000000.00"}, {"cTunggakanBungaJadwal", "35000.00"},
        {"cTunggakanDendaJadwal", "15000.00"}, {"cPotonganDenda", "0.00"},           {"cSaldoDenda", "15000.00"},
        {"cTotalTagihan", "2050000.00"}};
    for (const auto& [name, figure] : closing)
        EXPECT_EQ(p.value(QString::fromLatin1(name)).toString(), QString::fromLatin1(figure)) << name;
    EXPECT_EQ(p.value(QStringLiteral("cPertanggal")).toString(), QStringLiteral("30-06-2024"));
    EXPECT_EQ(p.value(QStringLiteral("cTypeKredit")).toString(), QStringLiteral("100"));
    EXPECT_FALSE(p.value(QStringLiteral("cKolekBI")).toString().isEmpty());
    EXPECT_FALSE(p.value(QStringLiteral("cKolekIntern")).toString().isEmpty());
    EXPECT_EQ(run->memos.value(QStringLiteral("Memotanggal")), QStringLiteral("30-06-2024"));
    EXPECT_EQ(run->memos.value(QStringLiteral("MemoCTypeKredit")), QStringLiteral(": 100"));
    EXPECT_EQ(run->memos.value(QStringLiteral("MemoCPeriode2")), QStringLiteral("Periode 01 Januari 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(run->memos.value(QStringLiteral("MemoCNamaPT3")), CompanyName);
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu = 'fr_LapRiwayatKreditAsuransi' ORDER BY id DESC LIMIT 1")
                        .arg(DbSecurity)),
              QStringLiteral("Riwayat Kredit Periode 01 Januari 2024 s/d 30 Juni 2024 No Rekening I01 Nama Nasabah NASABAH 1"));

    // The history, then the schedule's two pages, read back from the PDF.
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* shown : {"LAPORAN RIWAYAT KREDIT", "Tagihan/Jadwal Pembayaran", "Pembayaran", "Total Tagihan",
                              "2,050,000.00", "3,000,000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << "\n" << text.toStdString();
    // The classes in words, as the layout words the variables.
    const QStringList words{": Lancar", ": Kurang Lancar", ": Diragukan"};
    for (const auto& [kolek, label] : {std::pair{"cKolekBI", "Kolektibilitas BI"}, std::pair{"cKolekIntern", "Kolektibilitas Internal"}}) {
        const int k = p.value(QString::fromLatin1(kolek)).toString().trimmed().toInt();
        const QString word = k >= 1 && k <= 3 ? words[k - 1] : QStringLiteral(": Macet");
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromLatin1(label) + QStringLiteral("\\s+") + word))) << kolek << " " << k;
    }
    EXPECT_EQ(text.count(QStringLiteral("Total Tagihan")), 2) << "the schedule prints on two pages";
}

// A repeated instalment 1 (I41): each bill keeps its own penalty, the
// instalment's payment and the loan amount go on its first bill only. So
// the "Realisasi" column adds up to the loan amount once and the penalty
// paid is set against both bills' penalties: no penalty is owed, none is
// negative.
TEST_F(InsuredLoanHistory, ARepeatedInstalmentCountsTheLoanOnceAndEachBillsPenalty)
{
    auto* f = open("I41", QDate(2024, 1, 1), kReportDate);
    ASSERT_TRUE(f);
    const ReportRun* run = print(*f);
    ASSERT_TRUE(run) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList columns{QStringLiteral("angke"),    QStringLiteral("tgl_jt_tempo"), QStringLiteral("tgl_bayar"),
                              QStringLiteral("realisasi"), QStringLiteral("denda"),       QStringLiteral("byr_pokok"),
                              QStringLiteral("byr_bunga"), QStringLiteral("byr_denda")};
    EXPECT_EQ(rowsOf(f->MyQAngsuranKredit(), columns).join(u'\n').toStdString(),
              "1|2024-02-10|2024-02-25|2000000.00|3000.00|1000000.00|25000.00|7000.00\n"
              "1|2024-02-20|2024-02-25|0.00|4000.00|0.00|0.00|0.00\n"
              "2|2024-03-10||0.00|0.00|0.00|0.00|0.00");
    const QHash<QString, QVariant>& p = run->parameters;
    const QList<std::pair<const char*, const char*>> closing{{"cTunggakanDendaJadwal", "0.00"}, {"cSaldoDenda", "0.00"},
                                                            {"cTunggakanBungaJadwal", "20000.00"}, {"cTotalTagihan", "1020000.00"}};
    for (const auto& [name, figure] : closing)
        EXPECT_EQ(p.value(QString::fromLatin1(name)).toString().toStdString(), figure) << name;
}

// I50's schedule columns from its bills, payments and waivers, by hand:
// instalment 1 (1,000,000 + 20,000, penalty 10,000, due 10 Feb) had its
// interest paid on 15 Feb (5 days late, receipt KW-1, cash) and its
// principal on 25 Feb (15 days late, KW-2, transfer) with 6,000 of the
// penalty paid and 4,000 waived. The penalty runs on what is late for as
// long as it is late: the principal carries 10,000 x 1,000,000 x 15 /
// (1,000,000 x 15 + 20,000 x 5) = 9,933.77 of it. Instalment 2 was paid on
// 9 Mar (KW-X), cancelled the same day and paid again on its due date with
// 10,000 off the principal and 5,000 off the interest (KW-3, cash): the
// cancelled payment and its mirror are neither its receipt nor its flag,
// and it is not late.
TEST_F(InsuredLoanHistory, ScheduleColumnsComeFromTheBillsPaymentsAndWaivers)
{
    auto* f = open("I50", QDate(2024, 1, 1), kReportDate);
    ASSERT_TRUE(f);
    ASSERT_TRUE(print(*f)) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList columns{QStringLiteral("angke"),      QStringLiteral("tgl_bayar"),  QStringLiteral("hari_denda"),
                              QStringLiteral("hari_denda_pokok"), QStringLiteral("denda_pokok"), QStringLiteral("disc_denda"),
                              QStringLiteral("no_bukti"), QStringLiteral("tob")};
    EXPECT_EQ(rowsOf(f->MyQAngsuranKredit(), columns).join(u'\n').toStdString(),
              "1|2024-02-15|5.00|15.00|9933.77|4000.00|KW-1, KW-2|O\n"
              "2|2024-03-10|0.00|0.00|0.00|0.00|KW-3|T");
    // The rows as get_total_denda leaves them for any reader (the loan
    // history's schedule reads them too), with the principal and interest
    // discounts that the screen's work table keeps beside the schedule.
    value(QStringLiteral("SELECT $DB.get_total_denda('I50', '2024-06-30')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', angke, hari_denda_pokok, denda_pokok, disc_denda, disc_pokok, disc_bunga, "
                                  "no_bukti, tob) FROM $DB.test WHERE no_rekening = 'I50' ORDER BY angke"))
                  .join(u'\n')
                  .toStdString(),
              "1|15|9933.77|4000.00|0.00|0.00|KW-1, KW-2|O\n"
              "2|0|0.00|0.00|10000.00|5000.00|KW-3|T");
}

// I70's first two bills carry interest alone (a grace period): their
// principal was never late, though the loan's first principal came in
// April. Bill 1's interest was paid on 1 Mar (15 days late), bill 2's on
// its due date, cancelled the same day and paid again on 20 Mar (5 days
// late), bill 3 on 20 Apr (5 days late, principal and interest).
TEST_F(InsuredLoanHistory, ABillWithNoPrincipalHasNoDaysOfLatePrincipal)
{
    value(QStringLiteral("SELECT $DB.get_total_denda('I70', '2024-06-30')"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', angke, hari_denda, hari_denda_pokok, no_bukti) FROM $DB.test "
                                  "WHERE no_rekening = 'I70' ORDER BY angke"))
                  .join(u'\n')
                  .toStdString(),
              "1|15|0|KW-7\n"
              "2|5|0|KW-9\n"
              "3|5|5|KW-10");
}

// The two sheets of the layout print's export: the history under the
// screen's caption and the schedule after it, each under the bank, the
// caption and the account's line; the second sheet's name, cut to Excel's
// 31 characters, would meet the first's and is made unique.
TEST_F(InsuredLoanHistory, TheExportWritesTheHistoryAndTheScheduleOnTwoSheets)
{
    auto* f = open("I01", QDate(2024, 1, 1), kReportDate);
    ASSERT_TRUE(f);
    ASSERT_TRUE(print(*f)) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_TRUE(f->lastPreview() && f->lastPreview()->btnExportExcel);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("riwayat.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->btnExportExcel->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(book->sheets.size(), 2);
    EXPECT_EQ(book->sheets[0].name, QStringLiteral("Laporan Riwayat Kredit Asuransi"));
    EXPECT_EQ(book->sheets[1].name, QStringLiteral("Laporan Riwayat Kredit Asuran_2"));
    const QString line = QStringLiteral("No. Rekening : I01, Nama Nasabah : NASABAH 1, Periode : 01 Januari 2024 s/d 30 Juni 2024");
    for (const auto& sheet : book->sheets) {
        SCOPED_TRACE(sheet.name.toStdString());
        EXPECT_EQ(sheet.cell(0, 0).toString(), CompanyName);
        EXPECT_EQ(sheet.cell(1, 0).toString(), QStringLiteral("Laporan Riwayat Kredit Asuransi"));
        EXPECT_EQ(sheet.cell(2, 0).toString(), line);
    }
    // The schedule's heading row and its six bills.
    const auto& second = book->sheets[1];
    QStringList headings;
    for (int c = 0; !second.cell(3, c).toString().isEmpty(); ++c)
        headings << second.cell(3, c).toString();
    EXPECT_EQ(headings.mid(0, 4), (QStringList{"no_rekening", "tgl_jt_tempo", "tgl_bayar", "angke"}));
    EXPECT_EQ(second.rowCount(), 4 + 6);
    const int angke = int(headings.indexOf(QStringLiteral("angke")));
    QStringList numbers;
    for (int r = 4; r < second.rowCount(); ++r)
        numbers << second.cell(r, angke).toString();
    EXPECT_EQ(numbers, (QStringList{"1", "2", "2", "3", "4", "5"}));
}

// The overdrafts print on their own layout; the extension line: the latest
// extension row of a type 500 loan, get_ptab's for type 300 (R004 extended
// once on 15 Apr, its period to 15 Jul), nothing without one.
TEST_F(InsuredLoanHistory, OverdraftsPrintTheirLayoutAndTheirLastExtension)
{
    exec(QStringLiteral("DELETE FROM $DB.kre_perpanjangan_ptab WHERE no_rekening = 'R003'"));
    exec(QStringLiteral("INSERT INTO $DB.kre_perpanjangan_ptab (no_rekening, perpanjangan_ke, tgl_mulai, tgl_selesai) VALUES "
                        "('R003', 1, '2023-02-01', '2024-02-01'), ('R003', 2, '2024-03-01', '2025-03-01')"));
    struct Case {
        const char* account;
        const char* layout;
        const char* extension;
    };
    const Case cases[] = {
        {"R003", "LapRiwayatKreditPRKAsuransi.zrpt", "Perpanjangan Ke : 2, Tgl : 01 Maret 2024 s/d 01 Maret 2025"},
        {"I16", "LapRiwayatKreditPRKAsuransi.zrpt", ""},
        {"R004", "LapRiwayatKreditPRKAsuransi.zrpt", "Perpanjangan Ke : 1, Tgl : 15 April 2024 s/d 15 Juli 2024"},
        {"I30", "LapRiwayatKreditPRKAsuransi.zrpt", ""},
        {"R001", "LapRiwayatKreditAsuransi.zrpt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        auto* f = open(c.account, QDate(2024, 1, 1), kReportDate);
        ASSERT_TRUE(f);
        // The designer opens the layout of the loan in the field, printed or not.
        EXPECT_EQ(f->designerTemplate(), QString::fromLatin1(c.layout));
        const ReportRun* run = print(*f);
        ASSERT_TRUE(run) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(run->templateFile, QString::fromLatin1(c.layout));
        for (const char* memo : {"MemoCPerpanjangKe", "MemoCPerpanjangKe2"})
            EXPECT_EQ(run->memos.value(QString::fromLatin1(memo)), QString::fromUtf8(c.extension)) << memo;
        ASSERT_TRUE(f->lastPreview());
        EXPECT_GE(f->lastPreview()->PageCount(), 3);
        closePreviews();
    }
    auto* none = open("", QDate(2024, 1, 1), kReportDate);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->designerTemplate(), QStringLiteral("LapRiwayatKreditAsuransi.zrpt"));
    exec(QStringLiteral("DELETE FROM $DB.kre_perpanjangan_ptab WHERE no_rekening = 'R003'"));
}

// 15-digit amounts (123,456,789,012,345.67 lent, billed and paid) print
// whole on the history and both schedule pages of each layout: a field too
// narrow stops the print with its name.
TEST_F(InsuredLoanHistory, FifteenDigitAmountsPrintWholeOnEveryPage)
{
    for (const char* account : {"I15", "I16"}) {
        SCOPED_TRACE(account);
        auto* f = open(account, QDate(2024, 1, 1), kReportDate);
        ASSERT_TRUE(f);
        ASSERT_TRUE(print(*f)) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Report tidak dapat ditampilkan"))) << answers.messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(f->lastPreview());
        const QString text = pdfText(*f->lastPreview());
        EXPECT_GE(text.count(QStringLiteral("123,456,789,012,345.67")), 4) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.00"))) << "instalment 1's loan amount\n" << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Total Tagihan")), 2) << text.toStdString();
        closePreviews();
    }
}

// Nothing to print: a blank account (no check, no schedule), a start after
// the end, a period without transactions. An account without a
// disbursement is refused before the history is read. A missing penalty
// setting is made with "TIDAK" and keeps penalty rows (600) out.
TEST_F(InsuredLoanHistory, AnEmptyPeriodOrABlankAccountPrintsNothing)
{
    exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id = 'SHOW_DENDA_RIWAYAT_KREDIT'"));
    struct Case {
        const char* account;
        QDate from, to;
        const char* message;
    };
    const Case cases[] = {
        {"", QDate(2024, 1, 1), kReportDate, "Tidak ada data pada periode tersebut !"},
        {"I01", QDate(2024, 6, 30), QDate(2024, 1, 1), "Tidak ada data pada periode tersebut !"},
        {"I01", QDate(2024, 8, 1), QDate(2024, 8, 31), "Tidak ada data pada periode tersebut !"},
        {"R005", QDate(2024, 1, 1), kReportDate, "No Rekening tersebut tidak ada atau belum melakukan pencairan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.from.toString(Qt::ISODate).toStdString());
        answers.clear();
        auto* f = open(c.account, c.from, c.to);
        ASSERT_TRUE(f);
        f->bt_cetak2->click();
        EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.message))) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_FALSE(f->lastPreview());
    }
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id = 'SHOW_DENDA_RIWAYAT_KREDIT'")), QStringLiteral("TIDAK"));
    // A typed account without a verified loan is said at once.
    answers.clear();
    auto* f = open("R008", QDate(2024, 1, 1), kReportDate);
    ASSERT_TRUE(f);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi")));
}

}  // namespace
