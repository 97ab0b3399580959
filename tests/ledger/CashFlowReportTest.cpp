// Goal: the cash-flow recap and the cash flow by account give the figures
// an accountant works out by hand from one journal over February and March,
// for the whole bank ("*"), the head office (a branch office: its own
// journals only) and its cash office 002: the opening cash is the balance
// at the start date itself (a movement dated that day is in it), every
// account of line 100's list counts, a line without accounts prints zeros,
// the profit line is class 4 less 5 less 6 whatever it lists, thousands
// are divided, not rounded (the lines keep two decimals); the by-account
// report takes every line of the period's journals that touch cash and
// nothing else; neither report writes to the journal (its headers' is_bank
// stays as the saves left it), so two users printing overlapping periods
// each get their own figures. An empty period, the "No" answer and a
// 15-digit amount in the PDF.
//
// Method: the ledger tests' bank (head office 001 with its cash office 002,
// branch 010), cash = 1010101;1010102 (line 100 of "BS"), the journals
// saved through the voucher's save script:
//   J1 2024-01-31 001  vault 1010102 D 1,000,000 / savings 2010101 C
//   J2 2024-02-01 002  teller 1010101 D 300,000 / income 4010101 C
//   J3 2024-02-10 001  stationery 5010101 D 120,000 / vault C
//   J4 2024-02-20 010  teller D 500,000 / savings C
//   J5 2024-03-05 001  placement 1050101 D 200,000 / vault C
//   J6 2024-03-10 002  placement D 50,000 / savings C        (no cash)
//   J7 2024-03-12 001  electricity 5010102 D 30,000 / teller C
//   J8 2024-03-20 010  teller D 1,234,567 / income C
//   J9 2024-04-02 001  teller D 9,999 / savings C            (after)
// The period is 1 February to 31 March 2024.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "core/ReportParams.h"
#include "ledger/JournalStore.h"
#include "core/SaveScript.h"
#include "reports/accounting/LapArusKas.h"
#include "reports/accounting/LapNeracaHarianArsip.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/platform/PdfText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>

using namespace ledgertest;

namespace cashflowreporttest {

const QDate kFrom(2024, 2, 1), kTo(2024, 3, 31);
// is_bank of J1..J9 as the voucher saves them (NULL): no print changes it.
const QStringList kUnmarked(9, QStringLiteral("-"));

class CashFlowReport : public LedgerTest {
protected:
    static void SetUpTestSuite()
    {
        LedgerTest::SetUpTestSuite();
        RegisterAccountingReportCommands();
    }
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.acc_laporanbi_2010 WHERE id = 100 OR jenis_form = 'AK'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.acc_laporanbi_2010 (id, sandi_bi, no_urut, deskripsi, kode_perk, hal, `type`, "
                            "jenis_form) VALUES (100, '100', 1, 'Kas', '1010101; 1010102', 1, 'D', 'BS'), "
                            "(9101, '', 1, 'ARUS KAS OPERASI', '', 1, 'H', 'AK'), "
                            "(9300, '', 2, 'Laba (Rugi) Tahun Berjalan', '2010101', 1, 'D', 'AK'), "
                            "(9302, '31', 3, 'Tabungan', '2010101', 1, 'D', 'AK'), "
                            "(9402, '42', 1, 'Penempatan', '105', 2, 'D', 'AK')")
                 .arg(DbName));
        for (const char* key : {"fr_LapArusKasRekap", "fr_LapArusKasPerkiraan"})
            grant("akt1", key);
        const struct {
            const char* date;
            const char* office;
            const char* debit;
            const char* credit;
            const char* amount;
        } journals[] = {
            {"2024-01-31", "001", "1010102", "2010101", "1000000"}, {"2024-02-01", "002", "1010101", "4010101", "300000"},
            {"2024-02-10", "001", "5010101", "1010102", "120000"},  {"2024-02-20", "010", "1010101", "2010101", "500000"},
            {"2024-03-05", "001", "1050101", "1010102", "200000"},  {"2024-03-10", "002", "1050101", "2010101", "50000"},
            {"2024-03-12", "001", "5010102", "1010101", "30000"},   {"2024-03-20", "010", "1010101", "4010101", "1234567"},
            {"2024-04-02", "001", "1010101", "2010101", "9999"},
        };
        ids.clear();
        for (const auto& j : journals)
            ids << save(QDate::fromString(QString::fromLatin1(j.date), Qt::ISODate), j.office, j.debit, j.credit, j.amount);
    }

    // A journal saved as the voucher screen saves it; its id.
    static QString save(const QDate& date, const char* office, const char* debit, const char* credit, const char* amount)
    {
        const auto id = [] { return value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)); };
        ledger::VoucherHeader h{id(), QStringLiteral("JU"), QStringLiteral("AK.%1").arg(date.toString(Qt::ISODate)), date,
                                QStringLiteral("jurnal"), QString::fromLatin1(office), QString()};
        const Amount a = Amount::fromText(QString::fromLatin1(amount));
        const std::vector<ledger::rules::JournalLine> lines{
            {id().toLongLong(), QString::fromLatin1(debit), QString(), a, Amount(), QStringLiteral("debet")},
            {id().toLongLong(), QString::fromLatin1(credit), QString(), Amount(), a, QStringLiteral("kredit")}};
        EXPECT_TRUE(SaveScriptWithRetry(ledger::VoucherScript(h, lines), QStringLiteral("fr_Test")));
        return h.trans_id;
    }

    template <typename Screen>
    void withScreen(const char* item, const char* caption, const std::function<void(Screen&)>& body)
    {
        runFromMenu<Screen>(answers, item, caption, body);
        delete fr_FormPreview;
    }

    // Chooses the office and the period and presses "Cetak".
    template <typename Screen>
    static void print(Screen& f, const char* office, const QDate& from = kFrom, const QDate& to = kTo)
    {
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
        f.tgl1->setDate(from);
        f.tgl2->setDate(to);
        click(f, "bt_cetak");
    }

    static QStringList printed(const Tfr_DeclaredReport& f, const QStringList& columns)
    {
        if (!f.lastRun())
            return {QStringLiteral("(no print)")};
        const zsheet::DataTable& t = f.lastRun()->rows;
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (const QString& c : columns)
                cells << t.value(r, t.columnIndex(c)).toString().trimmed();
            out << cells.join(u'|');
        }
        return out;
    }
    static QString parameter(const Tfr_DeclaredReport& f, const char* name)
    {
        return f.lastRun() ? f.lastRun()->parameters.value(QString::fromLatin1(name)).toString() : QString();
    }
    static QStringList marks()
    {
        return rows(QStringLiteral("SELECT IFNULL(is_bank, '-') FROM %1.transaksi_master ORDER BY tgl_trans, trans_id").arg(DbName));
    }

    QStringList ids;
    const QStringList lineColumns{"deskripsi", "saldo1", "saldo2", "saldo_perubahan"};
    const QStringList accountColumns{"kode_perk", "debet", "kredit"};
};

struct RecapCase {
    const char* name;
    const char* office;
    bool thousands;
    bool build;
    const char* opening;  // cSaldoKasAwal1
    const char* closing;  // cSaldoKasAkhir1
    const char* change;   // cSaldoPerubahanKas
    QStringList rows;     // description|start|end|change, in hal and no_urut order
};

class CashFlowRecap : public CashFlowReport, public ::testing::WithParamInterface<RecapCase> {};

TEST_P(CashFlowRecap, LinesAndCash)
{
    const RecapCase& c = GetParam();
    withScreen<Tfr_LapArusKasRekap>("Mfr_LapArusKasRekap", "Laporan Arus Kas (Rekap)", [&](Tfr_LapArusKasRekap& f) {
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 3, 1));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 15));
        if (c.thousands)
            qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_pembagi")))->setCurrentIndex(1);
        answers.nextQuestion(c.build);
        print(f, c.office);
        EXPECT_EQ(answers.messageTexts(), QStringList{"Jalankan proses pembentukan data laporan ?"});
        EXPECT_EQ(printed(f, lineColumns), c.rows);
        EXPECT_EQ(Amount::fromText(parameter(f, "cSaldoKasAwal1")), Amount::fromText(QString::fromLatin1(c.opening)));
        EXPECT_EQ(Amount::fromText(parameter(f, "cSaldoKasAwal2")), Amount::fromText(QString::fromLatin1(c.opening)));
        EXPECT_EQ(Amount::fromText(parameter(f, "cSaldoKasAkhir1")), Amount::fromText(QString::fromLatin1(c.closing)));
        EXPECT_EQ(Amount::fromText(parameter(f, "cSaldoPerubahanKas")), Amount::fromText(QString::fromLatin1(c.change)));
        EXPECT_EQ(parameter(f, "cPeriode"), QStringLiteral("Periode : 01 Pebruari 2024 s/d 31 Maret 2024"));
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
    EXPECT_EQ(marks(), kUnmarked);
}

// Whole bank: cash 1,000,000 + 300,000 on 1 February (J2 that day), then
// -120,000 +500,000 -200,000 -30,000 +1,234,567; savings 1,000,000 then
// +500,000 +50,000; placements (the general account 105) 250,000; profit
// 300,000 then 1,534,567 - 150,000.
const QStringList kRecapWholeBank{"ARUS KAS OPERASI|0.00|0.00|0.00", "Laba (Rugi) Tahun Berjalan|300000.00|1384567.00|1084567.00",
                             "Tabungan|1000000.00|1550000.00|550000.00", "Penempatan|0.00|250000.00|250000.00"};

INSTANTIATE_TEST_SUITE_P(
    Ledger, CashFlowRecap,
    ::testing::Values(
        RecapCase{"wholeBank", "*", false, true, "1300000", "2684567", "1384567", kRecapWholeBank},
        // Thousands divided, not rounded: the cash 2,684.567 (neither 2,685
        // nor 2,684.57); the lines keep two decimals.
        RecapCase{"wholeBankThousands", "*", true, true, "1300", "2684.567", "1384.567",
                  {"ARUS KAS OPERASI|0.00|0.00|0.00", "Laba (Rugi) Tahun Berjalan|300.00|1384.57|1084.57",
                   "Tabungan|1000.00|1550.00|550.00", "Penempatan|0.00|250.00|250.00"}},
        // The head office alone: J1, J3, J5, J7 (its cash office's J2 and
        // J6 are not its own).
        RecapCase{"headOffice", "001", false, true, "1000000", "650000", "-350000",
                  {"ARUS KAS OPERASI|0.00|0.00|0.00", "Laba (Rugi) Tahun Berjalan|0.00|-150000.00|-150000.00",
                   "Tabungan|1000000.00|1000000.00|0.00", "Penempatan|0.00|200000.00|200000.00"}},
        // The cash office: J2 on the start date (opening) and J6.
        RecapCase{"cashOffice", "002", false, true, "300000", "300000", "0",
                  {"ARUS KAS OPERASI|0.00|0.00|0.00", "Laba (Rugi) Tahun Berjalan|300000.00|300000.00|0.00",
                   "Tabungan|0.00|50000.00|50000.00", "Penempatan|0.00|50000.00|50000.00"}},
        // No: the lines print zeros, the profit line and the cash still
        // computed.
        RecapCase{"answeredNo", "*", false, false, "1300000", "2684567", "1384567",
                  {"ARUS KAS OPERASI|0.00|0.00|0.00", "Laba (Rugi) Tahun Berjalan|300000.00|1384567.00|1084567.00",
                   "Tabungan|0.00|0.00|0.00", "Penempatan|0.00|0.00|0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashFlowReport, RecapSettingOpensTheLineEditorAndAnEmptyFormSaysSo)
{
    withScreen<Tfr_LapArusKasRekap>("Mfr_LapArusKasRekap", "Laporan Arus Kas (Rekap)", [&](Tfr_LapArusKasRekap& f) {
        QString opened;
        answers.nextModal([&opened](QDialog& d) {
            opened = d.objectName() + u'|' + d.windowTitle();
            return int(QDialog::Rejected);
        });
        f.bt_setting->click();
        EXPECT_EQ(opened, QStringLiteral("fr_SettingFormLapArusKas|Setting Form Arus Kas"));

        // A period before any journal: every line 0.
        answers.nextQuestion(true);
        print(f, "*", QDate(2023, 1, 1), QDate(2023, 1, 31));
        EXPECT_EQ(printed(f, lineColumns),
                  (QStringList{"ARUS KAS OPERASI|0.00|0.00|0.00", "Laba (Rugi) Tahun Berjalan|0.00|0.00|0.00",
                               "Tabungan|0.00|0.00|0.00", "Penempatan|0.00|0.00|0.00"}));
        delete fr_FormPreview;

        exec(QStringLiteral("DELETE FROM %1.acc_laporanbi_2010 WHERE jenis_form = 'AK'").arg(DbName));
        answers.nextQuestion(true);
        print(f, "*");
        EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1), QStringLiteral("Maaf, Tidak ada data !"));
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
}

struct ByAccountCase {
    const char* name;
    const char* office;
    QStringList rows;  // account|debit|credit
};

class CashFlowByAccount : public CashFlowReport, public ::testing::WithParamInterface<ByAccountCase> {};

TEST_P(CashFlowByAccount, AccountsOfTheCashJournals)
{
    const ByAccountCase& c = GetParam();
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           EXPECT_FALSE(f.input(QStringLiteral("cb_jenis"))->isEnabled());
                                           print(f, c.office);
                                           EXPECT_TRUE(answers.messageTexts().isEmpty())
                                               << answers.messageTexts().join(u'|').toStdString();
                                           EXPECT_EQ(printed(f, accountColumns), c.rows);
                                       });
    EXPECT_EQ(marks(), kUnmarked);
}

INSTANTIATE_TEST_SUITE_P(
    Ledger, CashFlowByAccount,
    ::testing::Values(
        // J2 (on the start date), J3, J4, J5, J7, J8; not J6 (no cash), nor
        // J1 and J9 (outside).
        ByAccountCase{"wholeBank", "*",
                      {"1010101|2034567.00|30000.00", "1010102|0.00|320000.00", "1050101|200000.00|0.00",
                       "2010101|0.00|500000.00", "4010101|0.00|1534567.00", "5010101|120000.00|0.00", "5010102|30000.00|0.00"}},
        ByAccountCase{"headOffice", "001",
                      {"1010101|0.00|30000.00", "1010102|0.00|320000.00", "1050101|200000.00|0.00", "5010101|120000.00|0.00",
                       "5010102|30000.00|0.00"}},
        ByAccountCase{"cashOffice", "002", {"1010101|300000.00|0.00", "4010101|0.00|300000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two users printing overlapping periods: the cash-office clerk's print
// (his office, the same period) between two prints of the whole bank by
// accounting changes neither the second print's figures nor any journal
// header.
TEST_F(CashFlowReport, TwoUsersOverlappingPeriodsEachGetTheirOwnFigures)
{
    QStringList first;
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           print(f, "*");
                                           first = printed(f, accountColumns);
                                       });
    loginAs("kas2", "002", "001");
    grant("kas2", "fr_LapArusKasPerkiraan");
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           print(f, "002");
                                           EXPECT_EQ(printed(f, accountColumns),
                                                     (QStringList{"1010101|300000.00|0.00", "4010101|0.00|300000.00"}));
                                       });
    EXPECT_EQ(marks(), kUnmarked);
    loginAs("akt1", "001", "001");
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           print(f, "*");
                                           EXPECT_EQ(printed(f, accountColumns), first);
                                       });
    EXPECT_EQ(marks(), kUnmarked);
}

// The company lines come from the first setup row, not from the user's
// office: the cash-office clerk, whose office has a setup row of its own,
// prints the head office's name, address and city on both reports; the
// name under the signature is the office the setting APP_KODE_KANTOR names.
TEST_F(CashFlowReport, CompanyLinesFromTheFirstSetupRow)
{
    exec(QStringLiteral("REPLACE INTO %1.setup (cabang_id, nama, alamat, kota, telp, fax) VALUES "
                        "('002', 'KAS PASAR', 'Jl. Pasar 2', 'Garut', '0262-1', '0262-2')")
             .arg(DbName));
    setParam(QStringLiteral("APP_KODE_KANTOR"), QStringLiteral("001"));
    loginAs("kas2", "002", "001");
    LoadCompanyIdentity(QStringLiteral("002"), true);
    for (const char* key : {"fr_LapArusKasRekap", "fr_LapArusKasPerkiraan"})
        grant("kas2", key);
    const auto expectCompany = [&](const Tfr_DeclaredReport& f) {
        EXPECT_EQ(parameter(f, "NamaPT"), QStringLiteral("PT BPR ZENTARA"));
        EXPECT_EQ(parameter(f, "AlamatPT1"), QStringLiteral("Jl. Merdeka No. 1 Bandung Telp.022-000000 Fax."));
        EXPECT_EQ(parameter(f, "cKota"), QStringLiteral("Bandung"));
        EXPECT_EQ(parameter(f, "cNamaPT"), QStringLiteral("KANTOR PUSAT"));
    };
    withScreen<Tfr_LapArusKasRekap>("Mfr_LapArusKasRekap", "Laporan Arus Kas (Rekap)", [&](Tfr_LapArusKasRekap& f) {
        answers.nextQuestion(true);
        print(f, "002");
        expectCompany(f);
    });
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           print(f, "002");
                                           expectCompany(f);
                                       });
    exec(QStringLiteral("DELETE FROM %1.setup WHERE cabang_id = '002'").arg(DbName));
    loginAs("akt1", "001", "001");
    LoadCompanyIdentity(QStringLiteral("001"), true);
}

TEST_F(CashFlowReport, APeriodWithoutCashJournalsSaysSo)
{
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           // 10 March: J6 alone, which touches no cash.
                                           print(f, "*", QDate(2024, 3, 10), QDate(2024, 3, 10));
                                           EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
                                           EXPECT_EQ(fr_FormPreview, nullptr);
                                           EXPECT_TRUE(f.bt_cetak->isEnabled());
                                       });
    EXPECT_EQ(marks(), kUnmarked);
}

// The form table unreadable: each screen says the server's reason and
// prints nothing (no figures from a part of the build), and marks nothing.
TEST_F(CashFlowReport, AFailedReadStopsThePrintWithItsReason)
{
    exec(QStringLiteral("RENAME TABLE %1.acc_laporanbi_2010 TO %1.acc_laporanbi_2010_away").arg(DbName));
    withScreen<Tfr_LapArusKasRekap>("Mfr_LapArusKasRekap", "Laporan Arus Kas (Rekap)", [&](Tfr_LapArusKasRekap& f) {
        print(f, "*");
        EXPECT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().join(u'|').contains(QStringLiteral("acc_laporanbi_2010")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(fr_FormPreview, nullptr);
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           print(f, "*");
                                           EXPECT_EQ(answers.messageTexts().size(), 2);
                                           EXPECT_EQ(fr_FormPreview, nullptr);
                                       });
    exec(QStringLiteral("RENAME TABLE %1.acc_laporanbi_2010_away TO %1.acc_laporanbi_2010").arg(DbName));
    EXPECT_EQ(marks(), kUnmarked);
}

// 123,456,789,012,345 of teller cash on 25 March: both reports print the
// fifteen-digit figures whole, under both recap layouts.
TEST_F(CashFlowReport, FifteenDigitAmountsPrintWhole)
{
    save(QDate(2024, 3, 25), "010", "1010101", "2010101", "123456789012345");
    QTemporaryDir dir;
    const auto pdfOf = [&](Tfr_FormPreview* preview, const char* name) {
        if (!preview)
            return QStringLiteral("(no preview)");
        answers.nextQuestion(true);
        answers.nextFileName(dir.filePath(QString::fromLatin1(name)));
        preview->sb_save->click();
        return ztest::pdfText(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf")));
    };
    for (const char* initials : {"TRZ", "GUB"}) {
        SCOPED_TRACE(initials);
        setParam("APP_INITIAL_LEMBAGA", initials);
        withScreen<Tfr_LapArusKasRekap>("Mfr_LapArusKasRekap", "Laporan Arus Kas (Rekap)", [&](Tfr_LapArusKasRekap& f) {
            answers.nextQuestion(true);
            print(f, "*");
            const QString text = pdfOf(fr_FormPreview, initials);
            // Closing cash 2,684,567 + the deposit; savings 1,550,000 + it.
            for (const char* part : {"LAPORAN ARUS KAS", "Periode : 01 Pebruari 2024 s/d 31 Maret 2024", "* - Konsolidasi",
                                     "Jl. Merdeka No. 1 Bandung Telp.022-000000 Fax.",
                                     "123,456,791,696,912", "123,456,790,562,345", "1,300,000", "Tabungan"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
            EXPECT_EQ(text.contains(QStringLiteral("Sandi")), QByteArray(initials) == "GUB");
        });
    }
    withScreen<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan", "Laporan Arus Kas (Perkiraan)",
                                       [&](Tfr_LapArusKasPerkiraan& f) {
                                           print(f, "*");
                                           const QString text = pdfOf(fr_FormPreview, "perkiraan");
                                           // Teller debits 2,034,567 + the deposit, savings
                                           // credits 500,000 + it, the debit total 2,384,567 + it.
                                           for (const char* part : {"LAPORAN ARUS KAS PER PERKIRAAN", "123,456,791,046,912",
                                                                    "123,456,789,512,345", "123,456,791,396,912"})
                                               EXPECT_TRUE(text.contains(QString::fromLatin1(part)))
                                                   << part << "\n" << text.toStdString();
                                       });
}

}  // namespace cashflowreporttest
