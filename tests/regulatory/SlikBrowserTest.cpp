// Goal: reporting staff list an office's reportable loans in the SLIK
// browser and write a loan's debtor (D01) and facility (F01) rows: the
// three selections pick the loans the bank must report, a short search
// does not run, the segment buttons refuse an empty list and the wrong
// debtor kind, a lock held elsewhere names its holder, an accepted D01
// writes the customer's codes, the debtor row and the activity line
// together, and F01 writes the month's row with its own figures.
// Method: the screen made as the menu makes it on the test schema, the
// dialogs answered through the scripted modal answers, rows read back and
// compared column by column with hand-made expectations; the rules'
// tables run without a server.
#include "core/AmountInput.h"
#include "core/LoanHistoryLink.h"
#include "core/Locks.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/EntryNasabahSID.h"
#include "regulatory/BrowseTable.h"
#include "regulatory/EntryAgunanKreditSID.h"
#include "regulatory/EntryKreditLapbulSID.h"
#include "regulatory/LapSLIKPelapor.h"
#include "regulatory/RegulatoryMenu.h"
#include "regulatory/SLIKBrowser.h"
#include "regulatory/SlikSegmentDialogs.h"
#include "customer/EntryDataPengurusBadanUsaha.h"
#include "regulatory/rules/SlikSegments.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QAbstractButton>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using regtest::exec;
using regtest::rows;
using regtest::value;
namespace rules = regulatory::rules;

// ------------------------------------------------------------ rules

TEST(SlikRules, ViewsSearchAndPeriods)
{
    // The first argument is the admin parameter and the second the initial-report one. Admin wins
    // when both are YA, and the monthly view is what remains when neither is set.
    EXPECT_EQ(rules::SlikListViewOf("YA", "YA"), rules::SlikListView::Admin);
    EXPECT_EQ(rules::SlikListViewOf("TIDAK", "TIDAK"), rules::SlikListView::Monthly);
    EXPECT_EQ(rules::SlikListViewOf("TIDAK", "YA"), rules::SlikListView::Initial);
    // The length is counted after trimming: " 123 " has five characters but counts as three and is
    // held back. Text that is empty or blank runs, which is how a user gets the whole list back,
    // and from four characters on the search runs.
    for (const auto& [typed, runs] : {std::pair{"", true}, {"1", false}, {"12", false}, {" 123 ", false}, {"1234", true}, {"  ", true}})
        EXPECT_EQ(rules::SlikSearchRuns(QString::fromLatin1(typed)), runs) << typed;
    // The period is the year followed by the month as yyyyMM. December is the month where an
    // off-by-one would spill into another year.
    EXPECT_EQ(rules::SlikStatementPeriod(2022, 12), QStringLiteral("202212"));
    // The default period is the month before the date given, so January 2026 has to step back into
    // 2025 as (2025, 12).
    EXPECT_EQ(rules::SlikDefaultStatementPeriod(QDate(2026, 1, 15)), std::make_pair(2025, 12));
    // A date on the 31st whose previous month is shorter must still give February and not slide
    // back into March.
    EXPECT_EQ(rules::SlikDefaultStatementPeriod(QDate(2026, 3, 31)), std::make_pair(2026, 2));
}

// Checks the figures without a server: the class is worked out from the customer's class and the
// loan's condition, while the amounts pass through unchanged. Which balance belongs to the
// condition is answered by a separate function, so the caller has to pick the balance before it
// fills the raw figures.
TEST(SlikRules, FacilityFiguresFollowTheCondition)
{
    struct Case {
        const char* name;
        const char* kolek;
        const char* kondisi;
        const char* expectedClass;
        rules::SlikBalanceKind balance;
    };
    // The class depends on two inputs. Under condition 00 an empty class becomes 1, 2 becomes 3
    // and 4 becomes 5. Under 03 or 05 the result is 5 whatever the class was, which is why those
    // rows start from 1 and 2.
    const Case cases[] = {
        {"no class answered", "", "00", "1", rules::SlikBalanceKind::Principal},
        {"class 2 is reported 3", "2", "00", "3", rules::SlikBalanceKind::Principal},
        {"class 4 is macet", "4", "00", "5", rules::SlikBalanceKind::Principal},
        {"written off", "1", "03", "5", rules::SlikBalanceKind::WrittenOff},
        {"foreclosed", "2", "05", "5", rules::SlikBalanceKind::Foreclosed},
    };
    for (const Case& c : cases) {
        rules::SlikFacilityRaw raw;
        raw.kolekBi = QString::fromLatin1(c.kolek);
        raw.kondisi = QString::fromLatin1(c.kondisi);
        // The same balance is given in each case, so a changed baki_debet below could only come
        // from the function altering it.
        raw.balance = Amount::fromText(u"1500000");
        raw.pencairan = QStringLiteral("2000000.00");
        raw.tunggakanPokok = Amount::fromText(u"250000");
        raw.hariTunggakan = 31;
        const auto f = rules::SlikFacilityFigures(raw);
        EXPECT_EQ(f.kolek, QString::fromLatin1(c.expectedClass)) << c.name;
        // The balance kind is taken from the condition alone; the class has no part in it.
        EXPECT_EQ(rules::SlikBalanceKindOf(raw.kondisi), c.balance) << c.name;
        EXPECT_EQ(f.baki_debet.toSql(2), QStringLiteral("1500000.00")) << c.name;
        EXPECT_EQ(f.tunggakan_pokok.toSql(2), QStringLiteral("250000.00")) << c.name;
        EXPECT_EQ(f.hari, 31) << c.name;
        // No extension is set in the raw figures, and that is reported as the text "0", not as an
        // empty text.
        EXPECT_EQ(f.perpanjangan, QStringLiteral("0")) << c.name;
    }
    // The first date wins when it is valid and the second is the fallback. F01 relies on this: a
    // loan disbursed on 2025-01-05 and extended on 2026-01-05 starts its term on the later date,
    // and one without extensions starts at the disbursement.
    EXPECT_EQ(rules::SlikTermStart(QDate(), QDate(2025, 1, 5)), QDate(2025, 1, 5));
    EXPECT_EQ(rules::SlikTermStart(QDate(2026, 1, 5), QDate(2025, 1, 5)), QDate(2026, 1, 5));
    // The amount counts as a project value for use "3" and becomes zero for use "1". The F01 tests
    // see both sides: 12000000.00 with use 3 and 0.00 with use 1.
    EXPECT_EQ(rules::SlikProjectValue("3", Amount::fromText(u"9000000")).toSql(2), QStringLiteral("9000000.00"));
    EXPECT_TRUE(rules::SlikProjectValue("1", Amount::fromText(u"9000000")).isZero());
}

TEST(SlikRules, TheCheckFindsWidthsConstantsCodesAndOperation)
{
    // Stands in for the reference tables, so the rules run without a database. Each code is known
    // except in slik_ref_hubungan_ljk, where 9900 alone is accepted; a code error in this test can
    // therefore only come from that table.
    const auto known = [](const QString& table, const QString& code) {
        return table != u"slik_ref_hubungan_ljk" || code == u"9900";
    };
    // A small row that the individual debtor rules accept. Columns left out of it do not count as
    // faults, so the four changes below are the only source of the four faults expected.
    QHash<QString, QString> row{{"flag_detail", "D"}, {"cif", "C1"}, {"kode_negara", "ID"}, {"kode_hub_ljk", "9900"},
                                {"operasi_data", "C"}, {"kode_golongan_debitur", "9000"}, {"jenis_identitas", "1"}};
    EXPECT_TRUE(rules::SlikRowFaults(row, rules::SlikIndividualDebtorRules(), known).isEmpty());
    // Each of these changes breaks a different kind of rule: a code the lookup rejects, a phone
    // number of 16 characters that is too wide, a country other than the fixed one, and an
    // operation that is not allowed. The country cannot fail through the lookup, because the
    // lookup accepts MY.
    row[QStringLiteral("kode_hub_ljk")] = QStringLiteral("1234");
    row[QStringLiteral("telepon")] = QString(16, u'1');
    row[QStringLiteral("kode_negara")] = QStringLiteral("MY");
    row[QStringLiteral("operasi_data")] = QStringLiteral("X");
    // Four faults for four changes: checking goes on after the first fault, and no column is
    // reported twice.
    EXPECT_EQ(rules::SlikRowFaults(row, rules::SlikIndividualDebtorRules(), known).size(), 4);
}

// Each case changes at most one field of the same customer and looks at one column of the
// resulting row, so a failure points at a single conversion.
TEST(SlikRules, IndividualDebtorRowFromTheCustomer)
{
    struct Case {
        const char* name;
        QHash<QString, QString> customer;
        const char* column;
        const char* expected;
    };
    const QHash<QString, QString> base{{"jenis_id", "1"}, {"no_id", "3277.01-1"}, {"status_marital", "Menikah"},
                                       {"nama_suami_atau_istri", "SITI"}, {"tgl_lahir_suami_atau_istri", "1987-08-10"},
                                       {"npwp", "01.234.567.8-901.000"}, {"jenis_kelamin", "L"}};
    // Gives a copy of the base customer with some fields replaced; insert overwrites a key that is
    // already there. Working on a copy keeps the cases independent of each other.
    auto with = [&](std::initializer_list<std::pair<QString, QString>> changes) {
        QHash<QString, QString> c = base;
        for (const auto& [k, v] : changes)
            c.insert(k, v);
        return c;
    };
    // Several columns have a fallback when the customer has nothing stored: relation 9900, group
    // 9000, workplace NA, identity kind 1 and sex P. Numbers lose their separators, so 3277.01-1
    // becomes 3277011. The tax number 12.345.678.9.123.456 is treated as no number at all and
    // gives an empty text.
    const Case cases[] = {
        {"card number without separators", base, "nik_passport", "3277011"},
        {"a passport has no card number", with({{"jenis_id", "3"}}), "nik_passport", ""},
        {"no identity kind is a card", with({{"jenis_id", ""}}), "jenis_identitas", "1"},
        {"NPWP without separators", base, "npwp", "012345678901000"},
        {"the NPWP placeholder is none", with({{"npwp", "12.345.678.9.123.456"}}), "npwp", ""},
        {"married", base, "status_perkawinan", "1"},
        {"single", with({{"status_marital", "Single"}}), "status_perkawinan", "2"},
        {"widowed", with({{"status_marital", "Cerai"}}), "status_perkawinan", "3"},
        {"no relation", base, "kode_hub_ljk", "9900"},
        {"no group", base, "kode_golongan_debitur", "9000"},
        {"a woman", with({{"jenis_kelamin", "P"}}), "jenis_kelamin", "P"},
        {"no sex is a woman", with({{"jenis_kelamin", ""}}), "jenis_kelamin", "P"},
        {"no workplace", base, "tempat_bekerja", "NA"},
        {"no separation of property", base, "perjanjian_pisah_harta", "T"},
    };
    for (const Case& c : cases) {
        // The third argument stays empty here, so each expected value has to come from the
        // customer's fields or from a fallback.
        const rules::SlikRow row = rules::SlikIndividualDebtorRow(QStringLiteral("C1"), c.customer, {}, QStringLiteral("600"));
        // A start value that no column can produce. Two cases expect an empty text, and with an
        // empty start value they would also pass if the column were not in the row.
        QString got = QStringLiteral("<missing>");
        for (const rules::SlikValue& v : row)
            if (v.column == QString::fromLatin1(c.column))
                got = v.text;
        EXPECT_EQ(got, QString::fromLatin1(c.expected)) << c.name;
    }
    // A spouse's birth date only with a spouse.
    for (const auto& [spouse, isNull] : {std::pair{"SITI", false}, std::pair{"", true}}) {
        // The base customer keeps the birth date 1987-08-10 in both rounds and only the spouse's
        // name changes, so a null date must follow from the empty name.
        const rules::SlikRow row =
            rules::SlikIndividualDebtorRow(QStringLiteral("C1"), with({{"nama_suami_atau_istri", spouse}}), {}, QStringLiteral("600"));
        for (const rules::SlikValue& v : row)
            if (v.column == u"tanggal_lahir_pasangan")
                EXPECT_EQ(v.isNull, isNull) << spouse;
    }
    // The statement keeps the row's operation on a rerun.
    const QString sql = rules::SlikIndividualDebtorStatement(QStringLiteral("db"), rules::SlikIndividualDebtorRow("C1", base, {}, "600"),
                                                              [](const QString& t) { return u'\'' + t + u'\''; });
    // section(..., 1) is the text after the first separator, that is the update half of the
    // statement. operasi_data may stand in the insert half only; otherwise writing the debtor
    // again would reset an operation set in the meantime, as the D01 test checks with U.
    EXPECT_FALSE(sql.section(QStringLiteral("ON DUPLICATE KEY UPDATE"), 1).contains(QStringLiteral("operasi_data")));
    // The key column is not reassigned on an update either. The leading space ties the search to
    // the column named cif and not to a longer name that ends in it.
    EXPECT_FALSE(sql.section(QStringLiteral("ON DUPLICATE KEY UPDATE"), 1).contains(QStringLiteral(" cif=")));
}

// ------------------------------------------------------------ the screen

class SlikBrowser : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. What is written here is not cleared by SetUp,
    // so a test that changes it, as the menu test does with a right in trust, must put it back
    // itself.
    static void SetUpTestSuite()
    {
        sectest::loadBank();
        // The branch codes set here are what the written rows carry: office 001 appears as 600 in
        // kode_kantor_cabang of the facility and guarantor rows.
        exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang='600', nama_area_kerja='PUSAT' WHERE kode_kantor='001'"));
        exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang='610', nama_area_kerja='SEPULUH' WHERE kode_kantor='010'"));
        // Reference codes that the tests type into the dialogs or expect as fallbacks, and the
        // menu rights of spv1. INSERT IGNORE leaves a code that is already loaded as it is, while
        // REPLACE makes sure the rights are there.
        for (const char* sql : {"INSERT IGNORE INTO $DB.slik_ref_hubungan_ljk (kode, nama) VALUES ('9900', 'TIDAK TERKAIT'), ('0100', 'TERKAIT')",
                                "INSERT IGNORE INTO $DB.slik_ref_gol_debitur (kode, nama) VALUES ('9000', 'LAINNYA'), ('S14', 'RT')",
                                "INSERT IGNORE INTO $DB.slik_ref_gelar (kode, nama) VALUES ('00', 'TANPA GELAR')",
                                "INSERT IGNORE INTO $DB.slik_ref_pekerjaan (kode, nama) VALUES ('099', 'LAINNYA')",
                                "INSERT IGNORE INTO $DB.slik_ref_sektor_ekonomi (kode, nama) VALUES ('009900', 'LAINNYA')",
                                "REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('spv1', 'fr_SLIKBrowser'), ('spv1', 'fr_LapRiwayatKredit'), "
                                "('spv1', 'fr_LapSLIKPelapor')"})
            exec(QString::fromLatin1(sql));
        // The menu test opens its screens by menu name, so the commands are registered before any
        // test runs.
        RegisterRegulatoryMenuCommands();
    }
    // Gives each test the same starting point: no loans, locks or log lines, reporting date
    // 2026-02-28, both view parameters on YA, user spv1 in office 001 and business date
    // 2026-03-10.
    void SetUp() override
    {
        // Tests count rows in these tables without naming a loan or customer, for example zero or
        // one line in user_log, so leftovers of an earlier test would break them. Tables not
        // listed here, such as kre_agunan or slik_penjamin, are emptied by the tests that use
        // them.
        for (const char* t : {"kredit", "kretrans", "slik_kredit", "slik_debitur_individu", "daftar_dblock", "user_log", "nasabah_alamat",
                              "kre_perpanjangan_ptab", "slik_summary_fasilitas"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        // Only the customers made by this fixture start with SL; the others in the table are left
        // for the rest of the bank's test data.
        exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id LIKE 'SL%'"));
        // Written again for each test because one test moves this date to March.
        exec(QStringLiteral("REPLACE INTO $DB.sistem (jenis, tanggal) VALUES ('TGL_SLIK', '2026-02-28')"));
        sectest::setParam(QStringLiteral("SLIK_LEVEL_ADMIN"), QStringLiteral("YA"));
        sectest::setParam(QStringLiteral("SLIK_LAP_INISIALISASI"), QStringLiteral("YA"));
        sectest::setParam(QStringLiteral("MAX_LIMIT_ROW"), QStringLiteral("100"));
        sectest::loginAs("spv1", "001", "001");
        // SystemDate is global. It is kept before being overwritten, and since a test may set it
        // once more (K01 uses 2026-01-15), TearDown goes back to this value and not to the
        // fixture's date.
        saved_ = SystemDate;
        SystemDate = QDate(2026, 3, 10);
        // Made after the login and the parameters, so the scripted answers start empty and apply
        // only to what the test itself opens.
        answers = std::make_unique<ztest::ScriptedAnswers>();
    }
    void TearDown() override
    {
        // The scripted answers are dropped first, so none of a test's queued answers, which may
        // refer to its local variables, outlives the test.
        answers.reset();
        SystemDate = saved_;
        sectest::restoreSession();
    }

    // Customers: SL1 a married individual of office 001, SL2 a business.
    static void customers()
    {
        // jenis_debitur separates the two: 0 is the individual and 1 the business. SL1 has the tax
        // number that counts as none and no slik codes, so the D01 dialog has to fall back on its
        // proposals. Neither customer has a row in nasabah_alamat.
        exec(QStringLiteral(
            "INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, kode_kantor, jenis_debitur, jenis_id, no_id, jenis_kelamin, tempatlahir, "
            "tgllahir, npwp, alamat, desa, kecamatan, kota_kab, kodepos, telpon, hp, email, status_marital, nama_suami_atau_istri, "
            "no_identitas_suami_atau_istri, tgl_lahir_suami_atau_istri, nama_ibu_kandung, penghasilan_utama, jumlah_tanggungan) VALUES "
            "('SL1', 'AGUS SETIAWAN', '001', '0', '1', '3277.0112-04850001', 'L', 'CIMAHI', '1985-04-12', '12.345.678.9.123.456', "
            "'JL. MELONG 17', 'MELONG', 'CIMAHI SELATAN', '0191', '40534', '022-6654321', '0812345678901234567', 'agus@x.id', "
            "'Menikah', 'SITI', '3277.0150-08870002', '1987-08-10', 'IBU AGUS', '4500000', 2), "
            "('SL2', 'CV MAJU JAYA', '001', '1', '3', 'AHU-1', 'L', '', NULL, '01.234.567.8-901.000', 'JL. PABRIK 1', '', '', '', '', '', '', "
            "'', '', '', '', NULL, '', '0', 0)"));
    }
    // A loan as its rows stand after the loan screens wrote them.
    static void loan(const char* account, const char* customer, const char* office, int verified, const char* saldo,
                     const char* realisasi, const char* lunas = nullptr, const char* extra = "")
    {
        // Each loan gets an amount of 12,000,000 and falls due on 2027-01-05; only what the
        // selections look at is a parameter. The arg calls fill the lowest free numbers first, so
        // they must stay in the order %1 to %3, %4, then %5 to %7. The balance goes in unquoted as
        // a number, and a loan that is not paid off gets a real NULL, not the text.
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, verifikasi, saldo_akhir, jml_pinjaman, "
                            "tgl_realisasi, tgl_jatuh_tempo, tgl_lunas, suku_bunga, kode_integrasi) VALUES "
                            "('%1', '%2', '%3', %4, %5, 12000000, '%6', '2027-01-05', %7, 18, '01')")
                 .arg(QString::fromLatin1(account), QString::fromLatin1(customer), QString::fromLatin1(office))
                 .arg(verified)
                 .arg(QString::fromLatin1(saldo), QString::fromLatin1(realisasi),
                      lunas ? QStringLiteral("'") + QString::fromLatin1(lunas) + u'\'' : QStringLiteral("NULL")));
        // Columns that few loans need come as a ready SET list, for example "ayda=1,
        // saldo_akhir_ayda_pokok=700000", and are written by a second statement.
        if (*extra)
            exec(QStringLiteral("UPDATE $DB.kredit SET %1 WHERE no_rekening='%2'").arg(QString::fromLatin1(extra), QString::fromLatin1(account)));
    }
    // Account numbers of the browser's list, taken from column 0 in row order. Comparing the
    // result with a list therefore checks the sort order as well as the selection.
    static QStringList listed(Tfr_SLIKBrowser& b)
    {
        QStringList out;
        for (int r = 0; r < b.MyQKreditSLIK.rowCount(); ++r)
            out << b.MyQKreditSLIK.value(r, 0).toString();
        return out;
    }
    static void selectAccount(Tfr_SLIKBrowser& b, const QString& account)
    {
        for (int r = 0; r < b.MyQKreditSLIK.rowCount(); ++r)
            if (b.MyQKreditSLIK.value(r, 0).toString() == account)
                b.DBGrid1->setCurrentRow(r);
    }
    // Queues the answer to the next modal dialog, so it has to be called before the click that
    // opens the dialog. The work runs later, inside that click; it may capture the test's
    // variables by reference because the click returns before they go out of scope.
    template <class T>
    void nextDialog(std::function<void(T&)> work)
    {
        answers->nextModal([work](QDialog& d) {
            // The dialog is shown explicitly so that isVisible afterwards tells whether the work
            // closed it: an accepted save does, a refused one leaves it open.
            d.show();
            // A dialog of another type fails the test under its object name, and the work is
            // skipped instead of running on the wrong class.
            auto* f = dynamic_cast<T*>(&d);
            EXPECT_NE(f, nullptr) << d.objectName().toStdString();
            if (f)
                work(*f);
            // A dialog still open after the work is cancelled, otherwise the click that opened it
            // would not end. Tests that only look at a dialog, or whose save is refused, rely on
            // this. If cancelling asks a question, the test must have queued its answer.
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }
    // Counts the locks in force whoever holds them. Tests expect 1 while a dialog is open and 0
    // once it has closed, on success, refusal and cancel alike.
    static int locks() { return value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE status='Y'")).toInt(); }

    std::unique_ptr<ztest::ScriptedAnswers> answers;
    QDate saved_;
};

// One set of loans is listed under each view, search text and debtor kind. Each loan differs from
// the plain open loan 001.01.0001 in the one or two points that decide whether a selection takes
// it.
TEST_F(SlikBrowser, TheThreeSelectionsListTheLoansToReport)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");                // open
    loan("001.01.0002", "SL1", "001", 1, "0", "2015-01-05", "2016-05-01");        // paid off after April 2016
    loan("001.01.0003", "SL1", "001", 1, "0", "2014-01-05", "2016-03-31");        // paid off before
    loan("001.01.0004", "SL1", "001", 1, "0", "2026-03-02");                      // disbursed after TGL_SLIK, open? no balance
    loan("001.01.0005", "SL1", "001", 1, "3000000", "2026-02-20");                // open, disbursed in TGL_SLIK's month
    loan("001.01.0006", "SL1", "001", 0, "3000000", "2025-01-05");                // unverified
    loan("010.01.0007", "SL1", "010", 1, "3000000", "2025-01-05");                // other office
    loan("001.01.0008", "SL2", "001", 1, "3000000", "2025-01-05");                // business debtor
    loan("001.01.0009", "SL1", "001", 1, "0", "2024-01-05", nullptr, "debius=1, saldo_akhir_debius=0");  // written off, nothing left
    loan("001.01.0010", "SL1", "001", 1, "0", "2024-01-05", nullptr, "ayda=1, saldo_akhir_ayda_pokok=700000");
    loan("001.01.0011", "SL1", "001", 1, "4000000", "2026-03-05");                // disbursed after TGL_SLIK
    struct Case {
        const char* admin;
        const char* initial;
        const char* search;
        bool individuals;
        QStringList expected;
    };
    // Loan 0011, disbursed on 2026-03-05, tells the first three views apart: the admin view lists
    // it, the monthly one stops at the reporting date and the initial one at the end of February.
    // Loan 0009, written off with nothing left, shows up in the initial view only. Loan 0004 has
    // neither a balance nor a payoff date and is in none of them.
    const Case cases[] = {
        {"YA", "YA", "", true, {"001.01.0001", "001.01.0002", "001.01.0005", "001.01.0010", "001.01.0011"}},
        {"YA", "YA", "", false, {"001.01.0008"}},
        {"TIDAK", "TIDAK", "", true, {"001.01.0001", "001.01.0002", "001.01.0005", "001.01.0010"}},
        // The initial report: foreclosed and written off whatever is left,
        // disbursed by the end of February (the month before 10 March).
        {"TIDAK", "YA", "", true, {"001.01.0001", "001.01.0002", "001.01.0005", "001.01.0009", "001.01.0010"}},
        // A cleaned account number lists a loan of any office, state or kind.
        {"TIDAK", "TIDAK", "10010007", true, {"010.01.0007"}},
        {"TIDAK", "TIDAK", "01010006", true, {"001.01.0006"}},
        {"TIDAK", "TIDAK", "AGUS", true, {"001.01.0001", "001.01.0002", "001.01.0005", "001.01.0010"}},
        {"YA", "YA", "10010007", true, {}},
        // A typed wildcard stands for itself.
        {"YA", "YA", "AG%S", true, {}},
    };
    // A new browser is made for each case after the parameters are set, so no list, search text or
    // view is carried over from the case before.
    for (const Case& c : cases) {
        sectest::setParam(QStringLiteral("SLIK_LEVEL_ADMIN"), QString::fromLatin1(c.admin));
        sectest::setParam(QStringLiteral("SLIK_LAP_INISIALISASI"), QString::fromLatin1(c.initial));
        Tfr_SLIKBrowser b;
        // The button is checked for individuals and unchecked for businesses. The list is then
        // asked for explicitly, so each case ends with a search run under its full set of inputs.
        b.bt_debitur_perorangan->setChecked(c.individuals);
        b.Edit1->setText(QString::fromLatin1(c.search));
        b.bt_searchClick();
        // An account is matched without its separators and by part of the number: 10010007 lies
        // within 010010007, which is 010.01.0007 cleaned. This applies in the monthly view; the
        // admin view finds nothing for the same text. A name such as AGUS narrows the monthly list
        // but does not widen it.
        EXPECT_EQ(listed(b), c.expected) << c.admin << c.initial << c.search;
    }
}

// The office list is filled when the browser is made, from the user logged in at that moment, and
// changing the search text runs the search by itself.
TEST_F(SlikBrowser, OfficesByUserKindAndShortSearches)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");
    {
        Tfr_SLIKBrowser b;  // a branch supervisor: the offices of branch 001
        EXPECT_EQ(b.cb_kantor->count(), 2);
        EXPECT_EQ(b.cb_kantor->currentData().toString(), QStringLiteral("001"));
        EXPECT_EQ(b.cb_kantor->currentText(), QStringLiteral("001 - PUSAT"));
        // Activating the form loads the list, so no search click is needed before the first check.
        b.FormActivate();
        EXPECT_EQ(listed(b), QStringList{"001.01.0001"});
        b.Edit1->setText(QStringLiteral("XYZ"));  // three characters: the list stays
        EXPECT_EQ(listed(b), QStringList{"001.01.0001"});
        // The fourth character makes the search run, and an empty list proves it did, since no
        // customer matches. With three characters the loan was still listed.
        b.Edit1->setText(QStringLiteral("XYZW"));
        EXPECT_TRUE(listed(b).isEmpty());
        // Clearing the field is also a change of text, and the empty text runs and brings the full
        // list back.
        b.Edit1->clear();
        EXPECT_EQ(listed(b), QStringList{"001.01.0001"});
    }
    // The login has to come before the new browser, as the offices are chosen on construction: two
    // for the branch supervisor, three for this user.
    sectest::loginAs("itspv", "001", "001");  // IT sees every office
    Tfr_SLIKBrowser b;
    EXPECT_EQ(b.cb_kantor->count(), 3);
}

// Goes through the refusals in order: nothing listed, a debtor of the wrong kind, then a lock held
// by someone else. No dialog answer is queued, because none of these clicks may get as far as a
// dialog.
TEST_F(SlikBrowser, SegmentButtonsRefuseEmptyListsWrongKindsAndHeldLocks)
{
    customers();
    Tfr_SLIKBrowser empty;
    empty.bt_searchClick();
    for (QPushButton* b : {empty.bt_D01, empty.bt_F01}) {
        // Messages pile up until cleared. Without this the second button would pass on the message
        // of the first.
        answers->clear();
        b->click();
        EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Data Masih Kosong !"))) << b->objectName().toStdString();
    }
    // The loan is added only now, so the browser above really had an empty list; a second browser
    // then reads the new loan.
    loan("001.01.0008", "SL2", "001", 1, "3000000", "2025-01-05");
    Tfr_SLIKBrowser b;
    // The button starts out checked for individuals, so one click switches to businesses and
    // reloads the list without a search click.
    b.bt_debitur_perorangan->click();  // businesses
    ASSERT_EQ(listed(b), QStringList{"001.01.0008"});
    answers->clear();
    b.bt_D01Click();
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Maaf, Nasabah tersebut bukan nasabah Individu...!")));
    // A refusal because of the debtor's kind must leave no lock behind, or the loan or customer
    // would stay blocked for others.
    EXPECT_EQ(locks(), 0);

    // The loan's key held at another workstation: its holder named, no
    // dialog, nothing written.
    const LockSession other{&ztest::testDb().other(), DbName, QStringLiteral("202"), SystemDate};
    // An ASSERT, because the check below means nothing unless the other session really holds the
    // lock.
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("KRE001.01.0008"), QDateTime::currentDateTime()), LockTake::Taken);
    answers->clear();
    b.bt_F01Click();
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("User SUPERVISOR KAS sedang mengakses nomor tersebut")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.slik_kredit")), QStringLiteral("0"));
}

// The debtor's row, dumped in column order as "column=value".
QStringList debtorRow(const char* cif)
{
    // The column names come from the schema, so a column added to the table appears in the dump at
    // once and the expected file needs a line for it. Null is written as NULL, which keeps it
    // apart from an empty text.
    const QStringList columns = rows(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='$DB' "
                                                    "AND TABLE_NAME='slik_debitur_individu' ORDER BY ORDINAL_POSITION"));
    QStringList out;
    for (const QString& c : columns)
        out << c + u'=' + value(QStringLiteral("SELECT IFNULL(%1, 'NULL') FROM $DB.slik_debitur_individu WHERE cif='%2'")
                                    .arg(c, QString::fromLatin1(cif)));
    return out;
}

// Reads an expectation file from the source tree, one "column=value" per line, with empty lines
// dropped. The file is not opened in text mode, so a carriage return would stay at the end of a
// line and make the comparison fail.
QStringList expectedLines(const char* name)
{
    QFile f(QStringLiteral(ZENTARA_SOURCE_DIR "/tests/regulatory/expected/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Runs D01 twice on the same customer. The first save creates the debtor row, the second updates
// it, and the two together show which columns a rerun refreshes and which it leaves alone.
TEST_F(SlikBrowser, D01WritesTheCustomersCodesAndTheDebtorRowTogether)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    nextDialog<Tfr_EntryNasabahSID>([&](Tfr_EntryNasabahSID& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Koreksi Data Nasabah SLIK"));
        EXPECT_EQ(d.slik_kode_hub_ljk->text(), QStringLiteral("9900"));  // empty relation
        EXPECT_EQ(d.slik_kode_gol_debitur->text(), QStringLiteral("9000"));
        // The lock is already held while the dialog is open, before anything is saved.
        EXPECT_EQ(locks(), 1);
        // These codes have no fallback in the dialog for this customer, so the test types them.
        // They are among the reference rows loaded in SetUpTestSuite.
        d.slik_kode_gelar->setText(QStringLiteral("00"));
        d.slik_kode_pekerjaan->setText(QStringLiteral("099"));
        d.slik_kode_sektor_ekonomi->setText(QStringLiteral("009900"));
        d.no_id_pasangan->setText(QStringLiteral("3277.0150-08870002"));
        d.jml_tanggungan->setText(QStringLiteral("2"));
        d.bt_save->click();
    });
    b.bt_D01Click();
    // The whole row is compared, so a column that changes without being meant to is caught too.
    // The messages are printed on failure because a refused save would explain an absent row.
    EXPECT_EQ(debtorRow("SL1"), expectedLines("d01_married_no_address.txt")) << answers->messageTexts().join(u'|').toStdString();
    // The typed codes are also kept on the customer. 9900 was only proposed by the dialog, not
    // typed, and is stored all the same.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', slik_kode_gelar, slik_kode_pekerjaan, slik_kode_hub_ljk) FROM $DB.nasabah "
                                   "WHERE nasabah_id='SL1'")),
              QStringLiteral("00/099/9900"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Edit Master Data SID-SLIK Nasabah : "
                                   "Verifikasi=1, Nasabah id=SL1%'")),
              QStringLiteral("1"));
    EXPECT_EQ(locks(), 0);

    // A rerun keeps the row's operation; an address row now gives the
    // card's address.
    exec(QStringLiteral("UPDATE $DB.slik_debitur_individu SET operasi_data='U'"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_desa, ktp_kecamatan, ktp_kota_kab, ktp_kodepos, "
                        "kerja_alamat) VALUES ('SL1', 'JL. KTP 1', 'DESA KTP', 'KEC KTP', '0192', '40111', 'JL. KANTOR 9')"));
    // Nothing is typed this time: the codes stored on the customer by the first save fill the
    // dialog and are enough to save again.
    nextDialog<Tfr_EntryNasabahSID>([](Tfr_EntryNasabahSID& d) { d.bt_save->click(); });
    b.bt_D01Click();
    // U survives although a new row starts with C, and the address columns now come from
    // nasabah_alamat instead of the customer. The query names no customer, as the rerun must have
    // updated the one row and not added a second.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', operasi_data, alamat, kelurahan, kode_kab_kota, alamat_perkerjaan) "
                                   "FROM $DB.slik_debitur_individu")),
              QStringLiteral("U/JL. KTP 1/DESA KTP/0192/JL. KANTOR 9"));
}

// The customer's codes and the debtor row are written as a unit. A trigger makes the server refuse
// the debtor row, and the test then looks for traces of the part that would have succeeded alone.
TEST_F(SlikBrowser, D01RefusedByTheServerWritesNothingAndSaysSo)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");
    exec(QStringLiteral("CREATE TRIGGER $DB.zt_refuse_d01 BEFORE INSERT ON $DB.slik_debitur_individu FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='ditolak'"));
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    nextDialog<Tfr_EntryNasabahSID>([](Tfr_EntryNasabahSID& d) {
        d.slik_kode_gelar->setText(QStringLiteral("00"));
        d.slik_kode_pekerjaan->setText(QStringLiteral("099"));
        d.slik_kode_sektor_ekonomi->setText(QStringLiteral("009900"));
        d.no_id_pasangan->setText(QStringLiteral("1"));
        d.jml_tanggungan->setText(QStringLiteral("1"));
        d.bt_save->click();
    });
    b.bt_D01Click();
    // Dropped straight after the click and before any check, because SetUp empties tables but does
    // not remove triggers, and later D01 tests would be refused as well.
    exec(QStringLiteral("DROP TRIGGER $DB.zt_refuse_d01"));
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("ditolak")));
    // The title code typed in the dialog must not be on the customer: the update of nasabah is
    // undone together with the refused insert.
    EXPECT_EQ(value(QStringLiteral("SELECT slik_kode_gelar FROM $DB.nasabah WHERE nasabah_id='SL1'")), QString());
    // The activity line belongs to the same unit, so a refused save leaves none.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log")), QStringLiteral("0"));
    EXPECT_EQ(locks(), 0);
}

TEST_F(SlikBrowser, F01WritesTheMonthsFacilityRow)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");
    // The reporting date is 2026-02-28, so only the two February disbursements count: 1,000,000 +
    // 500,000 = 1,500,000. The 700,000 of January must stay out.
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) VALUES "
                        "(9001, '001.01.0001', '100', '110', '2026-02-03', 1000000), (9002, '001.01.0001', '100', '110', '2026-02-17', 500000), "
                        "(9003, '001.01.0001', '100', '110', '2026-01-17', 700000)"));
    // Two extensions are stored; the facility row takes the number and the start date of the
    // latest one, which is number 2 from 2026-01-05.
    exec(QStringLiteral("INSERT INTO $DB.kre_perpanjangan_ptab (no_rekening, perpanjangan_ke, tgl_mulai) VALUES "
                        "('001.01.0001', 1, '2025-07-05'), ('001.01.0001', 2, '2026-01-05')"));
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    nextDialog<Tfr_EntryKreditLapbulSID>([&](Tfr_EntryKreditLapbulSID& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Kredit SID dan LapBul BI"));
        EXPECT_EQ(locks(), 1);
        // The code fields are found by column name, not through a member for each. The value 9
        // only fills the fields so that the save goes through; the two codes set afterwards are
        // the ones that steer the figures checked below.
        for (const char* c : {"slik_sifat_kredit", "slik_jenis_kredit", "slik_kode_skim", "slik_kategori_debitur",
                              "slik_orientasi_penggunaan", "slik_sektor_ekonomi", "slik_dati2", "slik_jenis_suku_bunga",
                              "slik_program_pemerintah", "slik_sumber_dana"})
            f.codeEdit(QString::fromLatin1(c))->setText(QStringLiteral("9"));
        // Use 3 is what makes the loan amount of 12,000,000 appear as nilai_proyek; with another
        // use such as 1 it would be zero.
        f.codeEdit(QStringLiteral("slik_jenis_penggunaan"))->setText(QStringLiteral("3"));
        f.codeEdit(QStringLiteral("slik_kode_kondisi"))->setText(QStringLiteral("00"));
        f.bt_save->click();
    });
    b.bt_F01Click();
    // Reads one column of the loan's facility row and turns null into the text NULL, so that an
    // empty date can be compared like the other values.
    auto col = [](const char* c) {
        return value(QStringLiteral("SELECT IFNULL(%1, 'NULL') FROM $DB.slik_kredit WHERE no_rekening='001.01.0001'").arg(QString::fromLatin1(c)));
    };
    EXPECT_EQ(col("baru_perpanjangan"), QStringLiteral("2"));
    // The term starts at the last extension, while tanggal_awal_kredit below stays on the day of
    // disbursement.
    EXPECT_EQ(col("tanggal_mulai"), QStringLiteral("2026-01-05"));
    EXPECT_EQ(col("tanggal_awal_kredit"), QStringLiteral("2025-01-05"));
    EXPECT_EQ(col("realisasi_atau_pencairan_bulan_berjalan"), QStringLiteral("1500000.00"));
    EXPECT_EQ(col("nilai_proyek"), QStringLiteral("12000000.00"));
    // Condition 00 has no date of its own, so the column stays null.
    EXPECT_EQ(col("tanggal_kondisi"), QStringLiteral("NULL"));
    EXPECT_EQ(col("kode_kantor_cabang"), QStringLiteral("600"));
    EXPECT_EQ(col("operasi_data"), QStringLiteral("C"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Edit Master Data SID, LapBul BI dan SLIK OJK : "
                                   "Verifikasi=1, No Rekening=001.01.0001%'")),
              QStringLiteral("1"));
    EXPECT_EQ(locks(), 0);
}

// Goal: the facility row is the month that TGL_SLIK names when F01 runs,
// also when the month-end moved it after the browser was opened.
TEST_F(SlikBrowser, F01TakesTheReportingMonthAsItStandsNow)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");
    // One disbursement in each month with different amounts, so the stored figure tells which
    // month was used.
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) VALUES "
                        "(9201, '001.01.0001', '100', '110', '2026-02-03', 1000000), (9202, '001.01.0001', '100', '110', '2026-03-04', 400000)"));
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    // Moved after the browser has loaded its list and before F01 is clicked. A reporting date
    // remembered from the opening of the browser would still say February.
    exec(QStringLiteral("REPLACE INTO $DB.sistem (jenis, tanggal) VALUES ('TGL_SLIK', '2026-03-31')"));
    nextDialog<Tfr_EntryKreditLapbulSID>([&](Tfr_EntryKreditLapbulSID& f) {
        for (const char* c : {"slik_sifat_kredit", "slik_jenis_kredit", "slik_kode_skim", "slik_kategori_debitur", "slik_jenis_penggunaan",
                              "slik_orientasi_penggunaan", "slik_sektor_ekonomi", "slik_dati2", "slik_jenis_suku_bunga",
                              "slik_program_pemerintah", "slik_sumber_dana"})
            f.codeEdit(QString::fromLatin1(c))->setText(QStringLiteral("1"));
        f.codeEdit(QStringLiteral("slik_kode_kondisi"))->setText(QStringLiteral("00"));
        f.bt_save->click();
    });
    b.bt_F01Click();
    // 400000 is the March disbursement alone. 1000000 would mean the old month was used, and
    // 1400000 that both were added up.
    EXPECT_EQ(value(QStringLiteral("SELECT realisasi_atau_pencairan_bulan_berjalan FROM $DB.slik_kredit WHERE no_rekening='001.01.0001'")),
              QStringLiteral("400000.00"))
        << answers->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(locks(), 0);
}

// The mirror of the D01 refusal: here the individual is turned away and the business accepted. No
// dialog is queued for the first click, so the refusal must come before one opens.
TEST_F(SlikBrowser, D02CorrectsABusinessDebtorOnly)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");
    loan("001.01.0008", "SL2", "001", 1, "3000000", "2025-01-05");
    exec(QStringLiteral("INSERT IGNORE INTO $DB.slik_ref_negara (kode, nama) VALUES ('ID', 'INDONESIA')"));
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    b.bt_D02Click();  // an individual
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Maaf, Nasabah tersebut bukan nasabah Badan Usaha...!")));
    // Switches the list to businesses and reloads it, which leaves SL2's loan as the only row and
    // thus the current one.
    b.bt_debitur_perorangan->click();
    ASSERT_EQ(listed(b), QStringList{"001.01.0008"});
    nextDialog<Tfr_EntryNasabahBadanUsahaSID>([&](Tfr_EntryNasabahBadanUsahaSID& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Koreksi Data Nasabah Badan Usaha SID-SLIK"));
        EXPECT_EQ(d.slik_tgl_pemeringkat->date(), SystemDate);  // never rated
        d.slik_kode_negara_debitur->setText(QStringLiteral("ID"));
        d.slik_kode_gol_debitur_badan->setText(QStringLiteral("9000"));
        d.slik_kode_sektor_ekonomi_badan->setText(QStringLiteral("009900"));
        d.slik_kode_hubungan_ljk->setText(QStringLiteral("9900"));
        // Index 0 stands for yes: both langgar_bmpk and slik_melanggar_bmpk are expected as Y from
        // this one field, while lampaui_bmpk, which the test does not touch, is written as T.
        d.cb_melanggar_BMPK->setCurrentIndex(0);
        d.bt_save->click();
    });
    b.bt_D02Click();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', slik_kode_negara, slik_kode_gol_debitur, slik_kode_bidang_usaha, "
                                   "slik_kode_hub_ljk, langgar_bmpk, slik_melanggar_bmpk, lampaui_bmpk) FROM $DB.nasabah WHERE nasabah_id='SL2'")),
              QStringLiteral("ID/9000/009900/9900/Y/Y/T"))
        << answers->messageTexts().join(u'|').toStdString();
    // Unlike D01, this button writes only the customer's codes and the activity line; no debtor
    // row is made.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.slik_debitur_badan_usaha")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Edit Master Data SID-SLIK Nasabah : "
                                   "Verifikasi=1, Nasabah id=SL2%'")),
              QStringLiteral("1"));
    EXPECT_EQ(locks(), 0);
}

// The dialog works on a table of its own that lives as long as the dialog does. The test leaves
// without saving, so both the clean-up of that table and the release of the lock are checked on
// the cancel path.
TEST_F(SlikBrowser, A01GathersTheLoansOwnCollateralAndDropsItsTable)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05", nullptr, "agunan_id1='AG-9', jenis_agunan='1'");
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan"));
    // Collateral belongs to the loan in two ways: AG-1 names the account itself, and AG-9 is named
    // by the loan's agunan_id1 while its own account is empty. AG-9X has the right account but
    // another office and must stay out, as must AG-2, which belongs to another loan.
    exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_kantor, no_rekening_agunan, deskripsi_ringkas) VALUES "
                        "('AG-1', '001', '001.01.0001', 'BPKB'), ('AG-9', '001', '', 'SHM'), ('AG-9X', '010', '001.01.0001', 'KANTOR LAIN'), "
                        "('AG-2', '001', '001.01.0002', 'BUKAN')"));
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    QString table;
    nextDialog<Tfr_EntryAgunanKreditSID>([&](Tfr_EntryAgunanKreditSID& f) {
        // The name of the work table is copied while the dialog is open, because it is needed
        // after the dialog has gone.
        table = SidTempAgunanTable;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Agunan Kredit SID/SLIK"));
        EXPECT_EQ(f.tgl_penilaian->date(), QDate(2025, 1, 5));  // not valued: the disbursement
        EXPECT_FALSE(f.nilai_taksasi->isEnabled());
        QStringList shown;
        for (int r = 0; r < f.MyQDaftarAgunan.rowCount(); ++r)
            shown << f.MyQDaftarAgunan.value(r, f.MyQDaftarAgunan.fieldIndex(QStringLiteral("deskripsi_ringkas"))).toString();
        // Both links are found, each once, and the two rows that do not belong are absent.
        EXPECT_EQ(shown, (QStringList{"BPKB", "SHM"}));
        EXPECT_EQ(locks(), 1);
    });  // cancelled
    b.bt_A01Click();
    // Proves that the dialog ran and had a table. With an empty name the count below would be 0
    // without showing anything.
    ASSERT_FALSE(table.isEmpty());
    // The name is qualified and quoted, while information_schema holds the plain one: take what
    // follows the first dot and remove the backquotes.
    const QString bare = table.section(u'.', 1).remove(u'`');
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_NAME='%1'").arg(bare)), QStringLiteral("0"));
    EXPECT_EQ(locks(), 0);
}

TEST_F(SlikBrowser, P01KeepsOrDeletesTheGuarantor)
{
    customers();
    // The loan itself holds the guarantor's details; with slik_penjamin empty, the dialog proposes
    // its values from here.
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05", nullptr,
         "identitas_penjamin='3277000000000009', penjamin='BUDI PENJAMIN', alamat_penjamin='JL. JAMIN 2'");
    exec(QStringLiteral("DELETE FROM $DB.slik_penjamin"));
    exec(QStringLiteral("INSERT IGNORE INTO $DB.slik_ref_jenis_identitas (kode, nama) VALUES ('1', 'KTP')"));
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    // Proposed from the loan; a share of 0 is stored as none.
    nextDialog<Tfr_EntryKreditPenjaminSLIK>([&](Tfr_EntryKreditPenjaminSLIK& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Koreksi Data Kredit Penjamin SLIK"));
        EXPECT_EQ(d.slik_jenis_id->text(), QStringLiteral("1"));
        EXPECT_EQ(d.slik_gol_penjamin->text(), QStringLiteral("9000"));
        EXPECT_EQ(d.slik_nama_lengkap->text(), QStringLiteral("BUDI PENJAMIN"));
        EXPECT_EQ(locks(), 1);
        // Saved without typing anything, so the stored row shows exactly what was proposed.
        d.bt_save->click();
    });
    b.bt_P01Click();
    // The row ties the guarantor to customer SL1 and to the facility segment F01, with branch code
    // 600 and operation C for a first write.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', no_identitas_penjamin, cif, kode_jenis_segment_fasilitas, "
                                   "IFNULL(prosentase_penjamin, 'NULL'), kode_kantor_cabang, operasi_data) FROM $DB.slik_penjamin")),
              QStringLiteral("3277000000000009/SL1/F01/NULL/600/C"))
        << answers->messageTexts().join(u'|').toStdString();
    // F01 of the same loan waits while P01 holds the loan.
    nextDialog<Tfr_EntryKreditPenjaminSLIK>([&](Tfr_EntryKreditPenjaminSLIK& d) {
        // Tries to take the loan's key from a second connection while the dialog is open. P01 and
        // F01 use the same key, so the two cannot work on one loan at the same time.
        const LockSession other{&ztest::testDb().other(), DbName, QStringLiteral("202"), SystemDate};
        EXPECT_EQ(TakeRecordLock(other, QStringLiteral("KRE001.01.0001"), QDateTime::currentDateTime()), LockTake::HeldByOther);
        // Changed but not saved: deleting must work with an edit still open in the dialog.
        d.slik_persentase_penjamin->setAmount(Amount::fromText(u"50"));
        // The question is asked inside the click on the next line, so its answer has to be queued
        // first.
        answers->nextQuestion(true);
        d.bt_delete->click();  // "Yakin menghapus data ini ?"
    });
    b.bt_P01Click();
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Yakin menghapus data ini ?")));
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Data penjamin berhasil dihapus...")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.slik_penjamin")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Hapus Master Data Penjamin : , No Rekening=001.01.0001%'")),
              QStringLiteral("1"));
    EXPECT_EQ(locks(), 0);
}

// Saving replaces all managers of the business by the dialog's list. The same customer is taken
// through a refused save, an accepted one and a save with nobody left, each time in a new dialog
// that reads the stored managers again.
TEST_F(SlikBrowser, M01ReplacesTheManagersWholeOrNotAtAll)
{
    customers();
    loan("001.01.0008", "SL2", "001", 1, "3000000", "2025-01-05");
    exec(QStringLiteral("DELETE FROM $DB.nasabah_pengurus_pemilik"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_pengurus_pemilik (nomor_identitas, nasabah_id, jenis_identitas, npwp, nama_pengurus, "
                        "jenis_kelamin, alamat, rt, rw, id_kelurahan, kelurahan, kecamatan, kode_sandi_kab, kode_sandi_prov, "
                        "kode_sandi_jabatan, pangsa_kepemilikan, status_pengurus, kode_kantor) VALUES "
                        "('1111', 'SL2', '1', '01.111', 'DIREKTUR SATU', 'L', 'JL. A', '001', '002', 77, 'KEL', 'KEC', '0191', '0200', "
                        "'01', '60.00', '1', '001'), "
                        "('2222', 'SL2', '1', '02.222', 'KOMISARIS DUA', 'P', 'JL. B', '003', '004', 78, 'KEL', 'KEC', '0191', '0200', "
                        "'02', '40.00', '1', '001')"));
    // A snapshot of the columns that are easily lost in such a replacement, sorted by identity
    // number so that the order of storage does not matter in the comparison.
    const QString before = value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', nomor_identitas, npwp, rt, rw, id_kelurahan) "
                                                "ORDER BY nomor_identitas) FROM $DB.nasabah_pengurus_pemilik"));
    Tfr_SLIKBrowser b;
    b.bt_debitur_perorangan->click();
    ASSERT_EQ(listed(b), QStringList{"001.01.0008"});

    // The server refuses the insert: the old managers stay.
    exec(QStringLiteral("CREATE TRIGGER $DB.zt_refuse_m01 BEFORE INSERT ON $DB.nasabah_pengurus_pemilik FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='pengurus ditolak'"));
    nextDialog<Tfr_EntryNasabahPengurusPemilik>([&](Tfr_EntryNasabahPengurusPemilik& d) {
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 2);
        // Row 1 is the second manager, the one with identity 2222; rows count from 0.
        d.DBGrid1->setCurrentRow(1);
        answers->nextQuestion(true);
        d.bt_delete_pengurusClick();  // KOMISARIS DUA
        // The deletion only touches the dialog's working list. The stored managers change on save,
        // which the comparison after the refused save depends on.
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 1);
        d.bt_save->click();
    });
    b.bt_M01Click();
    // Removed before the checks and before the second save, which has to be able to insert.
    exec(QStringLiteral("DROP TRIGGER $DB.zt_refuse_m01"));
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("pengurus ditolak")));
    // Both managers are back, including the one deleted in the dialog: the removal of the old rows
    // is undone when an insert fails. Otherwise the business would be left with no managers.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', nomor_identitas, npwp, rt, rw, id_kelurahan) ORDER BY nomor_identitas) "
                                   "FROM $DB.nasabah_pengurus_pemilik")),
              before);

    // Accepted: the other manager's tax number, neighbourhood numbers and
    // region identifiers survive.
    nextDialog<Tfr_EntryNasabahPengurusPemilik>([&](Tfr_EntryNasabahPengurusPemilik& d) {
        d.DBGrid1->setCurrentRow(1);
        answers->nextQuestion(true);
        d.bt_delete_pengurusClick();
        d.bt_save->click();
    });
    b.bt_M01Click();
    // A single row is left, so no sorting is needed. Its tax number, neighbourhood numbers and
    // kelurahan id went through the work table and back without being typed or changed.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', nomor_identitas, npwp, rt, rw, id_kelurahan)) "
                                   "FROM $DB.nasabah_pengurus_pemilik")),
              QStringLiteral("1111/01.111/001/002/77"));

    // Deleting every manager leaves none; the work table is gone after.
    nextDialog<Tfr_EntryNasabahPengurusPemilik>([&](Tfr_EntryNasabahPengurusPemilik& d) {
        // One manager is left, so no row needs to be chosen before deleting.
        answers->nextQuestion(true);
        d.bt_delete_pengurusClick();
        d.bt_save->click();
    });
    b.bt_M01Click();
    // An empty list is a valid result and must be saved as such, not skipped because there is
    // nothing to insert.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.nasabah_pengurus_pemilik")), QStringLiteral("0"));
    // No work table may remain in the temporary schema after three dialogs. The % of the LIKE
    // pattern is followed by a quote and not a digit, so arg leaves it in place.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA='%1' AND TABLE_NAME LIKE 'MyT%'")
                        .arg(DbTemp)),
              QStringLiteral("0"));
    EXPECT_EQ(locks(), 0);
}

// The identity number tells one manager from another. Changing it in the edit dialog therefore
// makes a second manager and leaves the first as it was.
TEST_F(SlikBrowser, M01EditWithANewIdentityAddsARow)
{
    customers();
    loan("001.01.0008", "SL2", "001", 1, "3000000", "2025-01-05");
    exec(QStringLiteral("DELETE FROM $DB.nasabah_pengurus_pemilik"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_pengurus_pemilik (nomor_identitas, nasabah_id, jenis_identitas, nama_pengurus, "
                        "jenis_kelamin, alamat, kelurahan, kecamatan, kode_sandi_kab, kode_sandi_prov, kode_sandi_jabatan, "
                        "status_pengurus, kode_kantor) VALUES ('1111', 'SL2', '1', 'DIREKTUR SATU', 'L', 'JL. A', 'KEL', 'KEC', '0191', "
                        "'0200', '01', '1', '001')"));
    Tfr_SLIKBrowser b;
    b.bt_debitur_perorangan->click();
    nextDialog<Tfr_EntryNasabahPengurusPemilik>([&](Tfr_EntryNasabahPengurusPemilik& d) {
        // The entry dialog opens from within the manager dialog, so its answer is queued inside
        // the outer work and before the edit click. It is filled and accepted directly, without
        // using its own save button. The cast is unchecked: the next modal here has to be the
        // manager entry.
        answers->nextModal([](QDialog& e) {
            auto& entry = static_cast<Tfr_EntryDataPengurusBadanUsaha&>(e);
            entry.no_identitas_pengurus->setText(QStringLiteral("3333"));
            entry.setTag(2);
            return int(QDialog::Accepted);
        });
        d.bt_edit_pengurusClick();
        // Two rows already in the working list, before saving: 1111 was kept and 3333 added.
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 2);
        d.bt_save->click();
    });
    b.bt_M01Click();
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(nomor_identitas ORDER BY nomor_identitas) FROM $DB.nasabah_pengurus_pemilik")),
              QStringLiteral("1111,3333"));
}

TEST_F(SlikBrowser, K01KeepsTheStatementWithItsPeriodAndTheSaversOffice)
{
    customers();
    loan("001.01.0008", "SL2", "001", 1, "3000000", "2025-01-05");
    exec(QStringLiteral("DELETE FROM $DB.nasabah_laporan_keuangan"));
    // The user works in office 002 while the loan and its customer belong to 001. That difference
    // shows whose office the statement records.
    sectest::loginAs("spv1", "002", "001");
    // Set after SetUp has kept the earlier date, so TearDown still restores the right one. January
    // makes the proposed period cross into the year before.
    SystemDate = QDate(2026, 1, 15);
    Tfr_SLIKBrowser b;
    // The browser is pointed at office 001 because the loan is there and not in the user's own
    // office.
    b.cb_kantor->setCurrentIndex(b.cb_kantor->findData(QStringLiteral("001")));
    b.bt_debitur_perorangan->click();
    ASSERT_EQ(listed(b), QStringList{"001.01.0008"});
    nextDialog<Tfr_EntryNasabahLapKeuanganDebitur>([&](Tfr_EntryNasabahLapKeuanganDebitur& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Koreksi Data Laporan Keuangan Debitur Badan Usaha"));
        EXPECT_EQ(d.bulan->currentText(), QStringLiteral("Des"));  // the month before a January business date
        EXPECT_EQ(d.tahun->value(), 2025);
        EXPECT_TRUE(d.amount(QStringLiteral("jml_aset"))->amount().isZero());
        // An amount of fifteen digits, far beyond 32 bits, has to pass through the field and the
        // database without rounding.
        d.amount(QStringLiteral("jml_aset"))->setAmount(Amount::fromText(u"900000000000000"));
        d.amount(QStringLiteral("jml_laba_rugi_berjalan"))->setAmount(Amount::fromText(u"1500000"));
        d.bt_save->click();
    });
    b.bt_K01Click();
    // The period is stored as 202512 from Des and 2025, and the office is 002, the saver's, not
    // the customer's 001.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', posisi_laporan_keuangan_tahunan, aset, laba_rugi_periode_berjalan, kode_kantor) "
                                   "FROM $DB.nasabah_laporan_keuangan")),
              QStringLiteral("202512/900000000000000.00/1500000.00/002"))
        << answers->messageTexts().join(u'|').toStdString();
    // A stored December 2022 shows as such and is written again unchanged.
    exec(QStringLiteral("UPDATE $DB.nasabah_laporan_keuangan SET posisi_laporan_keuangan_tahunan='202212'"));
    nextDialog<Tfr_EntryNasabahLapKeuanganDebitur>([&](Tfr_EntryNasabahLapKeuanganDebitur& d) {
        // The month list counts from 0, so month 12 of 202212 is index 11. December is the month
        // that a wrong split of the period would push into the next year.
        EXPECT_EQ(d.bulan->currentIndex(), 11);
        EXPECT_EQ(d.tahun->value(), 2022);
        d.bt_save->click();
    });
    b.bt_K01Click();
    // Opening and saving must not replace the stored period by the default, which would be 202512
    // on this business date.
    EXPECT_EQ(value(QStringLiteral("SELECT posisi_laporan_keuangan_tahunan FROM $DB.nasabah_laporan_keuangan")), QStringLiteral("202212"));
    EXPECT_EQ(locks(), 0);
}

// Goal: a debtor that made a loss keeps it. The profit lines and the equity
// of a statement may be below zero: a stored loss saved unchanged stays, a
// loss typed with its sign is stored, while an asset typed negative is
// still refused with the field's name.
TEST_F(SlikBrowser, K01KeepsALossAndRefusesANegativeAsset)
{
    customers();
    loan("001.01.0008", "SL2", "001", 1, "3000000", "2025-01-05");
    exec(QStringLiteral("DELETE FROM $DB.nasabah_laporan_keuangan"));
    // Profit before tax is not given here. The first save shows it as 0.00, which makes it the
    // free field for the loss typed later.
    exec(QStringLiteral("INSERT INTO $DB.nasabah_laporan_keuangan (nasabah_id, posisi_laporan_keuangan_tahunan, aset, ekuitas, "
                        "laba_rugi_bruto, laba_rugi_periode_berjalan, kode_kantor) VALUES ('SL2', '202512', 50000000, -2000000, "
                        "-1000000, -2500000, '001')"));
    Tfr_SLIKBrowser b;
    b.cb_kantor->setCurrentIndex(b.cb_kantor->findData(QStringLiteral("001")));
    b.bt_debitur_perorangan->click();
    ASSERT_EQ(listed(b), QStringList{"001.01.0008"});
    // Reads the five figures in one text, so each step also shows that the figures it did not
    // touch have kept their value and sign.
    auto figures = [] {
        return value(QStringLiteral("SELECT CONCAT_WS('/', aset, ekuitas, laba_rugi_bruto, laba_rugi_sebelum_pajak, "
                                    "laba_rugi_periode_berjalan) FROM $DB.nasabah_laporan_keuangan WHERE nasabah_id='SL2'"));
    };
    // Saved unchanged: the loss and the negative equity stay.
    nextDialog<Tfr_EntryNasabahLapKeuanganDebitur>([&](Tfr_EntryNasabahLapKeuanganDebitur& d) { d.bt_save->click(); });
    b.bt_K01Click();
    EXPECT_EQ(figures(), QStringLiteral("50000000.00/-2000000.00/-1000000.00/0.00/-2500000.00"))
        << answers->messageTexts().join(u'|').toStdString();
    // A loss before tax typed as the user types it.
    answers->clear();
    nextDialog<Tfr_EntryNasabahLapKeuanganDebitur>([&](Tfr_EntryNasabahLapKeuanganDebitur& d) {
        // Typed with the sign and the thousands separators, so the field has to parse both:
        // -1,750,000 is stored as -1750000.00. Setting an amount directly would skip that parsing.
        d.amount(QStringLiteral("jml_laba_rugi_sebelum_pajak"))->setText(QStringLiteral("-1,750,000"));
        d.bt_save->click();
    });
    b.bt_K01Click();
    EXPECT_EQ(figures(), QStringLiteral("50000000.00/-2000000.00/-1000000.00/-1750000.00/-2500000.00"))
        << answers->messageTexts().join(u'|').toStdString();
    // An asset is never below zero: refused, nothing written (the edit is
    // then given up).
    answers->clear();
    // Queued for the cancel at the end of nextDialog, which asks whether to give up the unsaved
    // edit. It must be in place before the dialog opens.
    answers->nextQuestion(true);
    nextDialog<Tfr_EntryNasabahLapKeuanganDebitur>([&](Tfr_EntryNasabahLapKeuanganDebitur& d) {
        d.amount(QStringLiteral("jml_aset"))->setText(QStringLiteral("-5"));
        d.bt_save->click();
        // A refused save keeps the dialog open, so the user can correct the figure.
        EXPECT_TRUE(d.isVisible());
    });
    b.bt_K01Click();
    EXPECT_TRUE(answers->messageTexts().join(u'|').contains(QStringLiteral("Aset tidak boleh negatif")))
        << answers->messageTexts().join(u'|').toStdString();
    // The same figures as after the previous save: the refused statement changed none of them.
    EXPECT_EQ(figures(), QStringLiteral("50000000.00/-2000000.00/-1000000.00/-1750000.00/-2500000.00"));
    EXPECT_EQ(locks(), 0);
}

// The same loan is reported under three conditions one after the other. The condition decides
// which balance is reported, which class it gets and whether a date of condition is kept.
TEST_F(SlikBrowser, F01FollowsTheConditionChosen)
{
    customers();
    loan("001.01.0002", "SL1", "001", 1, "9000000", "2025-01-05");
    // Disbursed 10,000,000, 1,000,000 paid back, 6,000,000 written off,
    // 4,000,000 of foreclosed collateral.
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) VALUES "
                        "(9101, '001.01.0002', '100', '110', '2025-01-05', 10000000), (9102, '001.01.0002', '300', '310', '2025-06-05', 1000000), "
                        "(9103, '001.01.0002', '800', '800', '2025-09-05', 6000000), (9104, '001.01.0002', '700', '385', '2025-10-05', 4000000)"));
    // The reporter's own code, which the dialog proposes as the source of funds as long as the
    // loan has no facility row.
    sectest::setParam(QStringLiteral("SLIK_KODE_LJK"), QStringLiteral("600001"));
    struct Case {
        const char* kondisi;
        const char* kolek;
        const char* baki;
        const char* tanggalKondisi;
    };
    // The transactions give a different amount for each condition: 10,000,000 - 1,000,000 =
    // 9,000,000 still owed, 6,000,000 written off and 4,000,000 foreclosed. A mix-up of the
    // balances would show in the figure itself.
    const Case cases[] = {
        {"00", "1", "9000000.00", "NULL"},
        {"03", "5", "6000000.00", "2026-02-27"},
        {"05", "5", "4000000.00", "2026-02-27"},
    };
    Tfr_SLIKBrowser b;
    b.bt_searchClick();
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kondisi);
        nextDialog<Tfr_EntryKreditLapbulSID>([&](Tfr_EntryKreditLapbulSID& f) {
            // Only the first round can see the proposals; from the second on the dialog shows what
            // the round before has stored.
            if (first) {
                // No facility row yet: empty codes, the bank's own source of
                // funds, the business date everywhere.
                EXPECT_TRUE(f.codeEdit(QStringLiteral("slik_sifat_kredit"))->text().isEmpty());
                EXPECT_EQ(f.codeEdit(QStringLiteral("slik_sumber_dana"))->text(), QStringLiteral("600001"));
                for (QDateEdit* d : {f.slik_tgl_macet, f.slik_tgl_restrukturisasi_awal, f.slik_tgl_restrukturisasi_akhir, f.slik_tgl_kondisi})
                    EXPECT_EQ(d->date(), SystemDate) << d->objectName().toStdString();
                first = false;
            }
            // slik_sumber_dana is left out on purpose of this list, so the proposed code has to be
            // good enough to save. Use 1 is why nilai_proyek is 0.00 in each round.
            for (const char* code : {"slik_sifat_kredit", "slik_jenis_kredit", "slik_kode_skim", "slik_kategori_debitur",
                                     "slik_jenis_penggunaan", "slik_orientasi_penggunaan", "slik_sektor_ekonomi", "slik_dati2",
                                     "slik_jenis_suku_bunga", "slik_program_pemerintah"})
                f.codeEdit(QString::fromLatin1(code))->setText(QStringLiteral("1"));
            f.codeEdit(QStringLiteral("slik_kode_kondisi"))->setText(QString::fromLatin1(c.kondisi));
            // The date is entered in each round, also under condition 00, where the stored value
            // must still be null.
            f.slik_tgl_kondisi->setDate(QDate(2026, 2, 27));
            // A loan stored as written off shows the loss class: its cause is asked.
            if (f.slik_tgl_macet->isVisible())
                f.codeEdit(QStringLiteral("slik_kode_sebab_macet"))->setText(QStringLiteral("01"));
            f.bt_save->click();
        });
        b.bt_F01Click();
        // Each round overwrites the one facility row of the loan. No extension exists here, so the
        // count is 0 and the term starts at the disbursement of 2025-01-05.
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('/', kode_kolektibilitas, baki_debet, IFNULL(tanggal_kondisi, 'NULL'), "
                                       "baru_perpanjangan, tanggal_mulai, nilai_proyek) FROM $DB.slik_kredit WHERE no_rekening='001.01.0002'")),
                  QStringLiteral("%1/%2/%3/0/2025-01-05/0.00").arg(QString::fromLatin1(c.kolek), QString::fromLatin1(c.baki),
                                                                 QString::fromLatin1(c.tanggalKondisi)))
            << answers->messageTexts().join(u'|').toStdString();
    }
    EXPECT_EQ(locks(), 0);
}

// The history screen is replaced by a recorder, so the test sees what the browser passes to it.
// The right is taken away between two clicks in the same open browser, which shows that it is
// looked up at each click.
TEST_F(SlikBrowser, OpenedFromTheMenuWithTheHistoryViewOnlyWithoutItsRight)
{
    customers();
    loan("001.01.0001", "SL1", "001", 1, "5000000", "2025-01-05");
    std::vector<LoanHistoryPreset> opened;
    // OpenLoanHistory is a global hook and the recorder refers to a local vector, so the earlier
    // value has to be put back before the test ends.
    const auto saved = OpenLoanHistory;
    OpenLoanHistory = [&](QWidget*, const LoanHistoryPreset& p) { opened.push_back(p); };
    sectest::runFromMenu<Tfr_SLIKBrowser>(*answers, "Mfr_SLIKBrowser", [&](Tfr_SLIKBrowser& b) {
        EXPECT_EQ(b.windowTitle(), QStringLiteral("SLIK Browser"));
        b.FormActivate();
        // Inside the lambda a failed ASSERT leaves only the lambda; the clean-up after runFromMenu
        // is still reached.
        ASSERT_EQ(listed(b), QStringList{"001.01.0001"});
        b.MenuRiwayatKredit->click();
        exec(QStringLiteral("DELETE FROM $DB.trust WHERE `user`='spv1' AND kd_menu='fr_LapRiwayatKredit'"));
        b.MenuRiwayatKredit->click();
    }, QStringLiteral("Browse Data SLIK"));
    // The right and the hook are restored before the first ASSERT of the test body. A failure
    // there would end the test at once, and SetUp does not write the right again.
    exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('spv1', 'fr_LapRiwayatKredit')"));
    OpenLoanHistory = saved;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].no_rekening, QStringLiteral("001.01.0001"));
    // The history runs from the loan's disbursement to the business date.
    EXPECT_EQ(opened[0].tgl1, QDate(2025, 1, 5));
    EXPECT_EQ(opened[0].tgl2, SystemDate);
    EXPECT_FALSE(opened[0].viewOnly);
    EXPECT_TRUE(opened[1].viewOnly);
    sectest::runFromMenu<Tfr_LapSLIKPelapor>(*answers, "Mfr_LapSLIKPelapor", [](Tfr_LapSLIKPelapor& r) {
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Laporan Status SLIK Pelapor"));
        // From 10 March the report looks back to the last day of February, not to the 10th of that
        // month.
        EXPECT_EQ(r.tgl2->date(), QDate(2026, 2, 28));  // the month before the business date
    }, QStringLiteral("Laporan Status SLIK Pelapor"));
}

// The summary needs no selected loan: the browser has none, as no search is run and SetUp has
// emptied the loans.
TEST_F(SlikBrowser, S01OpensTheFacilitySummary)
{
    // B goes in before A, so finding A in the first row shows that the summary sorts by account
    // and does not just follow the order of insertion.
    exec(QStringLiteral("INSERT INTO $DB.slik_summary_fasilitas (no_rekening, cif, baki_debet) VALUES ('B', 'C2', 2), ('A', 'C1', 1)"));
    Tfr_SLIKBrowser b;
    // Set only when the expected dialog has opened. Without it the test would pass if the button
    // did nothing, since the checks inside the answer would not run.
    bool shown = false;
    answers->nextModal([&](QDialog& d) {
        auto* t = dynamic_cast<Tfr_BrowseTable*>(&d);
        EXPECT_NE(t, nullptr);
        if (t) {
            shown = true;
            EXPECT_EQ(t->RowCount(), 2);
            EXPECT_EQ(t->MyQBrowseTable.value(0, t->MyQBrowseTable.fieldIndex(QStringLiteral("no_rekening"))).toString(), QStringLiteral("A"));
        }
        return int(QDialog::Rejected);
    });
    b.bt_S01Click();
    EXPECT_TRUE(shown);
}

}  // namespace
