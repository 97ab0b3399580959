// Goal: an officer simulates a loan as the simulation screen promises: the
// schedule is the schedule engine's (in memory, nothing written), with its
// totals, the nominal instalment, the converted rate and the amount
// received; refusals stop the reset; the printout says what was simulated,
// in the loan's own term unit. Method: the screen opened through its menu
// command on the private server, fields typed by name, buttons clicked;
// expected rows are the engine's own for the same loan (the loans of the
// engine's tested schedules), totals and rates worked by hand or by an
// independent computation (bisection RATE in Python); the printout
// rendered to PDF and read back.

#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "loan/LoanMenu.h"
#include "loan/SimulasiKredit.h"
#include "loan/rules/Schedule.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/loan/LoanTestSupport.h"
#include "tests/platform/PdfText.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace loantest;
using loan::rules::JadwalAngsuranRow;
using loan::rules::ScheduleInput;
using loan::rules::ScheduleSettings;

namespace {

QString simSql(const char* text) { return QString::fromLatin1(text).arg(DbName); }

void setParam(const QString& key, const QString& value)
{
    ztest::testDb().exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES (%2, %3)")
                             .arg(DbName, QuotedStr(key), QuotedStr(value)));
}

struct SimulationCase {
    const char* name;
    const char* product;  // 01: type 100; 04: type 100 of the day-25 list
    const char* unit;
    const char* principal;
    int n;
    int frequency;
    const char* flat;     // typed flat rate; empty: annuity mode with `annuity`
    const char* annuity;
    bool inAdvance;
    int roundingUnit, roundingDigit;
    // The engine's loan for the same inputs.
    std::function<ScheduleInput()> engineLoan;
    Amount pokok, bunga, nominal;
    const char* annuityField;  // after the reset
    const char* flatField;
    Amount received;           // with provisi 1 % and adm 50,000
};

class SimulasiKredit : public ::testing::TestWithParam<SimulationCase> {
public:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        RegisterLoanMenuCommands();
        db.exec(simSql("DELETE FROM %1.kre_produk"));
        db.exec(simSql("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk, type_kredit_default) VALUES "
                       "('01', 'KREDIT UMUM', '100'), ('04', 'KREDIT PEGAWAI', '100'), ('05', 'KREDIT ANUITAS', '700')"));
        // The program's report templates, where the program looks for them.
        const QString reports = AppDir() + QStringLiteral("Report");
        QDir().mkpath(reports);
        const QDir source(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report"));
        for (const QString& file : source.entryList({QStringLiteral("*.zrpt")}, QDir::Files)) {
            QFile::remove(reports + u'/' + file);
            QFile::copy(source.filePath(file), reports + u'/' + file);
        }
    }

protected:
    void SetUp() override
    {
        SystemDate = QDate(2024, 1, 10);
        for (const char* key : {"KRE_PEMBULATAN_PERHITUNGAN", "KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"})
            setParam(QString::fromLatin1(key), QStringLiteral("0"));
        setParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK"));
        setParam(QStringLiteral("SETTING_REPLACE_ALL_PER25"), QStringLiteral("TIDAK"));
    }

    // Opens the simulation through its menu command; `work` runs while it is
    // shown, then it is closed (the changed screen's question answered Yes).
    void withSimulation(const std::function<void(Tfr_SimulasiKredit&)>& work)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            work(static_cast<Tfr_SimulasiKredit&>(d));
            answers.nextQuestion(true);
            d.reject();
            return d.result();
        });
        RunMenuCommand(QStringLiteral("Mfr_SimulasiKredit"), QStringLiteral("Simulasi Kredit"));
        EXPECT_TRUE(shown);
    }

    static void choose(QComboBox* box, const char* code)
    {
        box->setCurrentIndex(box->findData(QString::fromLatin1(code)));
    }

    static Amount amountIn(Tfr_SimulasiKredit& f, const char* name) { return Amount::fromText(text(f, name)); }

    static std::vector<JadwalAngsuranRow> shownRows(const zdb::SqlQuery& q)
    {
        std::vector<JadwalAngsuranRow> rows;
        for (int r = 0; r < q.rowCount(); ++r) {
            JadwalAngsuranRow row;
            row.tgl_trans = q.value(r, q.fieldIndex(QStringLiteral("tgl_trans"))).toDate();
            row.angsuran_ke = q.value(r, q.fieldIndex(QStringLiteral("angsuran_ke"))).toInt();
            row.angsuran_pokok = Amount::fromText(q.value(r, q.fieldIndex(QStringLiteral("angsuran_pokok"))).toString());
            row.angsuran_bunga = Amount::fromText(q.value(r, q.fieldIndex(QStringLiteral("angsuran_bunga"))).toString());
            row.jumlah = Amount::fromText(q.value(r, q.fieldIndex(QStringLiteral("jumlah"))).toString());
            row.os_pokok = Amount::fromText(q.value(r, q.fieldIndex(QStringLiteral("os_pokok"))).toString());
            rows.push_back(row);
        }
        return rows;
    }

    // Fills the screen with a case's loan.
    void enter(Tfr_SimulasiKredit& f, const SimulationCase& c)
    {
        choose(f.cb_produk, c.product);
        f.cb_produkClick();
        choose(f.cb_satuanwaktu, c.unit);
        f.jml_angsuranChange();
        type(f, "jml_pinjaman", QString::fromLatin1(c.principal));
        type(f, "jml_angsuran", QString::number(c.n));
        type(f, "freq_tagihan", QString::number(c.frequency));
        if (c.inAdvance)
            click(f, "chk_is_advance");
        if (QByteArray(c.flat).isEmpty()) {
            click(f, "rd_annuitas");
            type(f, "jml_suku_bunga_annuitas", QString::fromLatin1(c.annuity));
        } else {
            type(f, "jml_suku_bunga", QString::fromLatin1(c.flat));
        }
        click(f, "bt_potongan");
        type(f, "jml_persen_provisi", QStringLiteral("1"));
        type(f, "jml_adm", QStringLiteral("50000"));
    }

    ztest::TestDb* db = &ztest::testDb();
    ztest::ScriptedAnswers answers;
};

TEST_P(SimulasiKredit, ResetShowsTheEnginesScheduleAndItsFigures)
{
    const SimulationCase& c = GetParam();
    setParam(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN"), QString::number(c.roundingUnit));
    setParam(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"), QString::number(c.roundingDigit));
    const QString schedulesBefore = db->value(simSql("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran"));
    withSimulation([&](Tfr_SimulasiKredit& f) {
        enter(f, c);
        click(f, "bt_reset_jadwal");
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();

        ScheduleSettings settings;
        settings.KRE_PEMBULATAN_PERHITUNGAN = c.roundingUnit;
        settings.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL = c.roundingDigit;
        const auto expected = loan::rules::BuildLoanSchedule(c.engineLoan(), settings);
        ASSERT_TRUE(expected.ok()) << expected.error.toStdString();
        const auto rows = shownRows(f.MyQJadwalAngsuran);
        ASSERT_EQ(rows.size(), expected.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_EQ(rows[i].tgl_trans, expected.rows[i].tgl_trans);
            EXPECT_EQ(rows[i].angsuran_ke, expected.rows[i].angsuran_ke);
            EXPECT_EQ(rows[i].angsuran_pokok, expected.rows[i].angsuran_pokok);
            EXPECT_EQ(rows[i].angsuran_bunga, expected.rows[i].angsuran_bunga);
            EXPECT_EQ(rows[i].jumlah, expected.rows[i].jumlah);
            EXPECT_EQ(rows[i].os_pokok, expected.rows[i].os_pokok);
        }
        EXPECT_EQ(amountIn(f, "jml_pokok"), c.pokok);
        EXPECT_EQ(amountIn(f, "jml_bunga"), c.bunga);
        EXPECT_EQ(amountIn(f, "jml_pokok"), loan::rules::SumPokok(expected.rows));
        EXPECT_EQ(amountIn(f, "jml_bunga"), loan::rules::SumBunga(expected.rows));
        EXPECT_EQ(amountIn(f, "jml_nominal_angsuran"), c.nominal);
        EXPECT_EQ(text(f, "jml_suku_bunga_annuitas"), QString::fromLatin1(c.annuityField));
        EXPECT_EQ(text(f, "jml_suku_bunga"), QString::fromLatin1(c.flatField));
        EXPECT_EQ(amountIn(f, "jml_provisi"), Amount::fromText(QString::fromLatin1(c.principal)).mulDiv(1, 100, RoundMode::HalfUp));
        EXPECT_EQ(amountIn(f, "jml_diterima"), c.received);
        EXPECT_EQ(f.tgl_jt_tempo->date(), expected.rows.back().tgl_trans);
    });
    // The simulation writes no schedule rows.
    EXPECT_EQ(db->value(simSql("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran")), schedulesBefore);
}

const SimulationCase kSimulations[] = {
    // 1,200,000 at 12 % flat over 12 months: 112,000 a month; the annuity
    // rate of that instalment is 21.4571843 %.
    {"monthly_flat", "01", "B", "1200000", 12, 1, "12", "", false, 0, 0,
     [] { return Loan("100", "B", "1200000", "12", 12); }, W(1200000), W(144000), W(112000), "21.4571843",
     "12", W(1200000 - 12000 - 50000)},
    // Paid in advance: the first instalment is kept back too.
    {"monthly_in_advance", "01", "B", "300000", 3, 1, "12", "", true, 0, 0,
     [] { auto in = Loan("100", "B", "300000", "12", 3); in.InAdvance = true; return in; }, W(300000), W(9000),
     W(103000), "36.3672738", "12", W(300000 - 3000 - 50000 - 103000)},
    // 112,345.60 raised to 113,000; the last row gives back the excess.
    {"monthly_rounding_unit", "01", "B", "1200000", 12, 1, "12.3456", "", false, 1000, -2,
     [] { return Loan("100", "B", "1200000", "12.3456", 12); }, W(1200000), W(156000), W(113000), "23.1871536",
     "12.3456", W(1200000 - 12000 - 50000)},
    // Every two weeks; the nominal instalment takes P x rate / 100 as its
    // interest: (1,000,050 + 120,006) / 10.
    {"weekly", "01", "M", "1000050", 10, 2, "12", "", false, 0, 0,
     [] { auto in = Loan("100", "M", "1000050", "12", 10); in.WeekStep = 2; return in; }, A("1000050"), W(25000),
     W(112006), "110.0064879", "12", A("1000050") - A("10000.50") - W(50000)},
    // A product of the day-25 list pays on the 25th from the next month.
    {"day25_product", "04", "B", "1200000", 12, 1, "12", "", false, 0, 0,
     [] { auto in = Loan("100", "B", "1200000", "12", 12); in.BillingDay = 25; in.Day25Scheme = true; return in; },
     W(1200000), W(144000), W(112000), "21.4571843", "12", W(1200000 - 12000 - 50000)},
    // Annuity mode: the schedule at the flat equivalent of 12 % (6.6185464 %,
    // four decimals for the engine: 6,618.5 a month, to even 6,618); the
    // nominal instalment takes the rate in use as its flat rate.
    {"annuity_mode", "01", "B", "1200000", 12, 1, "", "12", false, 0, 0,
     [] { return Loan("100", "B", "1200000", "6.6185", 12); }, W(1200000), W(79416), W(112000), "12",
     "6.6185464", W(1200000 - 12000 - 50000)},
};
INSTANTIATE_TEST_SUITE_P(Loan, SimulasiKredit, ::testing::ValuesIn(kSimulations),
                         [](const auto& info) { return std::string(info.param.name); });

class SimulasiKreditScreen : public SimulasiKredit {};

TEST_F(SimulasiKreditScreen, OpensWithItsDefaultsAndChecksItsMenuRight)
{
    withSimulation([&](Tfr_SimulasiKredit& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Simulasi Kredit"));
        EXPECT_EQ(f.chk_produk->text(), QStringLiteral("Produk Kredit"));
        EXPECT_EQ(f.cb_produk->currentText(), QStringLiteral("01 - KREDIT UMUM"));
        EXPECT_EQ(f.cb_typekredit->currentData().toString(), QStringLiteral("100"));
        EXPECT_FALSE(f.cb_typekredit->isEnabled());
        EXPECT_EQ(f.cb_satuanwaktu->currentData().toString(), QStringLiteral("B"));
        EXPECT_EQ(f.tgl_cair->date(), QDate(2024, 1, 10));
        EXPECT_EQ(text(f, "tgl_tagih"), QStringLiteral("10"));
        EXPECT_EQ(f.tgl_jt_tempo->date(), QDate(2025, 1, 10));
        EXPECT_EQ(amountIn(f, "jml_pinjaman"), W(100000000));
        EXPECT_EQ(text(f, "jml_suku_bunga"), QStringLiteral("24.0000000"));
        EXPECT_EQ(f.deductionLabel(f.jml_pot_5), QStringLiteral("Ass Jiwa"));
        EXPECT_FALSE(f.panel_potongan->isVisible());
        // The product's type applied on opening counts as a change.
        EXPECT_TRUE(f.changed());
    });
    EXPECT_EQ(answers.messageTexts(), QStringList{"Batalkan Perubahan Data ?"});

    // A user without the right does not get the screen, and is told nothing.
    const QString user = LoginUser;
    const QString userId = LoginUserId;
    db->exec(simSql("REPLACE INTO %1.`user` (`user`, user_id, nama, `level`, group_menu) "
                    "VALUES ('cs1', '77', 'CUSTOMER SERVICE', '0', 'CS')"));
    db->exec(simSql("DELETE FROM %1.trust WHERE `user` = 'cs1'"));
    LoginUser = QStringLiteral("cs1");
    LoginUserId = QStringLiteral("77");
    answers.clear();
    bool opened = false;
    answers.nextModal([&](QDialog&) { opened = true; return int(QDialog::Rejected); });
    RunMenuCommand(QStringLiteral("Mfr_SimulasiKredit"), QStringLiteral("Simulasi Kredit"));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    EXPECT_EQ(db->value(simSql("SELECT nm_menu FROM %1.menu WHERE kd_menu = 'fr_SimulasiKredit'")),
              QStringLiteral("Simulasi Kredit"));
    db->exec(simSql("INSERT INTO %1.trust (`user`, kd_menu) VALUES ('cs1', 'fr_SimulasiKredit')"));
    answers.nextQuestion(true);
    RunMenuCommand(QStringLiteral("Mfr_SimulasiKredit"), QStringLiteral("Simulasi Kredit"));
    EXPECT_TRUE(opened);
    LoginUser = user;
    LoginUserId = userId;
}

TEST_F(SimulasiKreditScreen, RefusalsStopTheResetAndKeepTheSchedule)
{
    withSimulation([&](Tfr_SimulasiKredit& f) {
        type(f, "jml_angsuran", QStringLiteral("0"));
        click(f, "bt_reset_jadwal");
        type(f, "jml_angsuran", QStringLiteral("12"));
        type(f, "jml_pinjaman", QStringLiteral("0"));
        click(f, "bt_reset_jadwal");
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Jumlah Masa Angsuran masih 0 !", "Jumlah Pinjaman masih 0 !"}));
        EXPECT_TRUE(f.MyQJadwalAngsuran.isEmpty());

        type(f, "jml_pinjaman", QStringLiteral("1200000"));
        click(f, "bt_reset_jadwal");
        ASSERT_EQ(f.MyQJadwalAngsuran.rowCount(), 12);
        // Rate 0: asked; No keeps the schedule shown, the other mode's rate
        // already converted.
        answers.clear();
        type(f, "jml_suku_bunga", QStringLiteral("0"));
        click(f, "bt_reset_jadwal");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Jumlah Suku Bunga masih 0 !, Lanjutkan ?"});
        EXPECT_EQ(f.MyQJadwalAngsuran.rowCount(), 12);
        EXPECT_EQ(text(f, "jml_suku_bunga_annuitas"), QStringLiteral("0.0000000"));
        EXPECT_EQ(amountIn(f, "jml_bunga"), W(288000));

        // Type 400 needs its margin; with one, a rate of 0 is not asked about.
        answers.clear();
        click(f, "chk_produk");
        EXPECT_TRUE(f.cb_typekredit->isEnabled());
        choose(f.cb_typekredit, "400");
        f.cb_typekreditClick();
        EXPECT_TRUE(f.jml_markup->isVisible() && f.jml_markup->isEnabled());
        click(f, "bt_reset_jadwal");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Jumlah MarkUp/Margin Bunga masih 0 !"});
        type(f, "jml_markup", QStringLiteral("120000"));
        answers.clear();
        click(f, "bt_reset_jadwal");
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(amountIn(f, "jml_bunga"), W(120000));
    });
}

TEST_F(SimulasiKreditScreen, StagesAndMaturityFollowTheFields)
{
    withSimulation([&](Tfr_SimulasiKredit& f) {
        // Daily from Saturday 2 March 2024: six days with the Sunday skipped.
        {
            const QSignalBlocker quiet(f.tgl_cair);
            f.tgl_cair->setDate(QDate(2024, 3, 2));
        }
        choose(f.cb_satuanwaktu, "H");
        type(f, "jml_angsuran", QStringLiteral("6"));
        EXPECT_EQ(f.tgl_jt_tempo->date(), QDate(2024, 3, 8));

        // The staged type 763 with two stages: the third becomes 0.
        type(f, "jml_angsuran", QStringLiteral("24"));
        click(f, "chk_produk");
        choose(f.cb_typekredit, "763");
        f.cb_typekreditClick();
        EXPECT_TRUE(f.persen_pokok3->isVisible());
        EXPECT_EQ(text(f, "jml_angsuran3"), QStringLiteral("18"));
        EXPECT_EQ(amountIn(f, "jml_pinjaman3"), W(80000000));
        type(f, "jml_angsuran_per", QStringLiteral("2"));
        type(f, "persen_pokok1", QStringLiteral("25"));
        EXPECT_EQ(amountIn(f, "persen_pokok2"), W(75));
        EXPECT_EQ(amountIn(f, "persen_pokok3"), Amount());
        EXPECT_EQ(text(f, "jml_angsuran3"), QStringLiteral("0"));
        EXPECT_EQ(amountIn(f, "jml_pinjaman3"), Amount());
        EXPECT_EQ(amountIn(f, "jml_pinjaman2"), W(75000000));

        // The disbursement date of a day-25 product sets the billing day.
        click(f, "chk_produk");
        choose(f.cb_produk, "04");
        f.cb_produkClick();
        f.tgl_cair->setDate(QDate(2024, 1, 27));
        EXPECT_EQ(text(f, "tgl_tagih"), QStringLiteral("25"));
        EXPECT_TRUE(f.tgl_tagih->isReadOnly());
        EXPECT_EQ(f.tgl_jt_tempo->date(), QDate(2026, 2, 25));  // 24 months from the first due date
    });
}

TEST_F(SimulasiKreditScreen, ClosingAsksWhileChanged)
{
    bool closed = false;
    answers.nextModal([&](QDialog& d) {
        d.show();
        d.reject();  // "No": the screen stays open
        EXPECT_TRUE(d.isVisible());
        answers.nextQuestion(true);
        d.reject();
        closed = !d.isVisible();
        return d.result();
    });
    RunMenuCommand(QStringLiteral("Mfr_SimulasiKredit"), QStringLiteral("Simulasi Kredit"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(answers.questionsAsked(), 2);
}

// The printout of a monthly and a weekly loan, with the rows and the
// deductions: read back from its PDF.
TEST_F(SimulasiKreditScreen, PrintoutSaysWhatWasSimulatedInItsOwnTermUnit)
{
    struct PrintCase {
        const char* name;
        int simulation;  // index into kSimulations
        const char* unitText;
        const char* instalmentText;
    };
    const PrintCase cases[] = {
        {"monthly", 0, "12 Bulan", "112,000.00 Per Bulan"},
        {"weekly", 3, "10 Minggu", "112,006.00 Per Minggu"},
    };
    QTemporaryDir dir;
    for (const PrintCase& pc : cases) {
        SCOPED_TRACE(pc.name);
        answers.clear();
        withSimulation([&](Tfr_SimulasiKredit& f) {
            // Nothing to print before a reset.
            click(f, "bt_print");
            EXPECT_EQ(answers.messageTexts(), QStringList{"Jadwal Masih Kosong !"});
            enter(f, kSimulations[pc.simulation]);
            type(f, "nama_calon", QStringLiteral("SITI AMINAH"), false);
            click(f, "bt_reset_jadwal");
            click(f, "chk_rinci");
            click(f, "chk_potongan");

            const QString pdf = dir.filePath(QString::fromLatin1(pc.name) + QStringLiteral(".pdf"));
            QString error;
            ASSERT_TRUE(f.SimulationReport().exportPdf(pdf, &error)) << error.toStdString();
            const QString printed = ztest::pdfText(pdf).simplified();
            for (const QString& part : {QStringLiteral("SIMULASI KREDIT"), QStringLiteral("SITI AMINAH"),
                                        QString::fromLatin1(pc.unitText), QString::fromLatin1(pc.instalmentText),
                                        QStringLiteral("Arrear"), QStringLiteral("Rincian Potongan"),
                                        QStringLiteral("Provisi"), f.cb_typekredit->currentText(),
                                        QStringLiteral("Ass Jiwa"), QStringLiteral("Baki Debet")})
                EXPECT_TRUE(printed.contains(part)) << part.toStdString() << "\n" << printed.toStdString();
            EXPECT_TRUE(printed.contains(amountIn(f, "jml_pokok").toDisplay()));
            EXPECT_TRUE(printed.contains(amountIn(f, "jml_diterima").toDisplay()));
            EXPECT_FALSE(printed.contains(QStringLiteral("Per Bulan")) && QByteArray(pc.name) == "weekly");

            // Without the options: no rows and no deduction block.
            click(f, "chk_rinci");
            click(f, "chk_potongan");
            ASSERT_TRUE(f.SimulationReport().exportPdf(pdf, &error)) << error.toStdString();
            const QString plain = ztest::pdfText(pdf).simplified();
            EXPECT_FALSE(plain.contains(QStringLiteral("Baki Debet")));
            EXPECT_FALSE(plain.contains(QStringLiteral("Rincian Potongan")));
            EXPECT_TRUE(plain.contains(QString::fromLatin1(pc.instalmentText)));

            // Through the print preview; coming back keeps the loan as it was.
            answers.clear();
            answers.nextModal([&](QDialog& d) {
                auto& preview = static_cast<Tfr_FormPreview&>(d);
                EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview - Simulasi Kredit"));
                EXPECT_EQ(preview.PageCount(), 1);
                EXPECT_EQ(preview.MyQTempExport2.data(), &f.MyQJadwalAngsuran);
                return int(QDialog::Rejected);
            });
            const QString unit = f.cb_satuanwaktu->currentData().toString();
            click(f, "bt_print");
            EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
            EXPECT_TRUE(PreviewExportTitle.startsWith(QStringLiteral("Produk Kredit - 01 - KREDIT UMUM\r\n")));
            EXPECT_EQ(f.cb_satuanwaktu->currentData().toString(), unit);
            EXPECT_TRUE(f.bt_print->isEnabled());
        });
    }
}

}  // namespace
