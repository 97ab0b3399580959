// Goal: the listing of the borrowings received and the history of one
// borrowing print what was worked out by hand, for each kind of user and
// branch choice, through the filters a user sets in the print's dialogs.
// Method: a small book written straight into the tables (business date
// 30 June 2024; offices 001 and 002 of branch 001, 010 its own branch):
//   P1 001 type 50  5,000,000 drawn 10 Jan (batch 1), bills of 500,000 on
//                   the 10th, 1,000,000 repaid 10 Mar, a second drawdown of
//                   1,000,000 on 15 Apr (batch 2) with a bill on 15 May, an
//                   accrual (400) and its settlement (500): outstanding
//                   5,000,000; costs 12,000/6,000/3,000 less 2,000/1,000/500
//                   amortised: 10,000/5,000/2,500 left
//   P2 002 type 60  2,000,000 drawn 1 Apr, matures 1 Oct 2024
//   P3 010 type 50  3,000,000 drawn 1 Feb
//   P4 001 type 50  1,500,000 drawn 15 Feb, 500,000 repaid 1 May, paid off on
//                   30 June: open on 29 June only (1,000,000)
//   P5 010          not verified: never listed
//   P6 001          drawn 1 July, after the date
//   P7 002          facility amount 0, 700,000 drawn 1 May, no maturity:
//                   left out by the facility range that starts at 1
//   P8 001          drawn and repaid in full, closed (status 2): nothing owed
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "reports/menu/ReportsMenu.h"
#include "reports/interbank/LapNominatifPinjamanYgDiterima.h"
#include "reports/interbank/LapRiwayatPinjamanYgDiterima.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

#include <optional>

using namespace reptest;

namespace borrowinglistingtest {

// Loads one small book for the whole suite and holds the helpers the tests share. The tests read
// those rows and never change them, so a new row or a changed amount shifts the expected lists and
// totals of several tests at once.
class BorrowingListing : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the base's, and the test framework calls just the one it finds
        // on the fixture. The base's setup therefore has to be called here by hand, before the
        // tables are touched.
        ReportsDb::SetUpTestSuite();
        // Rows left by an earlier suite would turn up in the "*" cases, where exact row lists and
        // totals are compared.
        for (const char* t : {"abptrans", "abp", "abp_amortisasi"})
            exec(QStringLiteral("DELETE FROM $DB.") + QString::fromLatin1(t));
        // P7 has a NULL maturity and P4 a payoff date equal to the business date; both are there
        // for a boundary. P5 differs from a listed borrowing by verifikasi 0, P8 by status 2, and
        // the history screen's refusals rest on the same two values.
        exec(QStringLiteral(
            "INSERT INTO $DB.abp (no_rekening, nama_bank, kode_kantor, tgl_mulai, jkw, tgl_jt, tgl_lunas, suku_bunga, jml_pinjaman, "
            "verifikasi, status, sandi_jenis) VALUES "
            "('P1', 'BANK SATU', '001', '2024-01-10', 12, '2025-01-10', NULL, 12, 5000000, 1, 1, '50'), "
            "('P2', 'BANK DUA', '002', '2024-04-01', 6, '2024-10-01', NULL, 10, 2000000, 1, 1, '60'), "
            "('P3', 'BANK TIGA', '010', '2024-02-01', 12, '2025-02-01', NULL, 10, 3000000, 1, 1, '50'), "
            "('P4', 'BANK EMPAT', '001', '2024-02-15', 12, '2025-02-15', '2024-06-30', 10, 1500000, 1, 1, '50'), "
            "('P5', 'BANK LIMA', '010', '2024-03-01', 12, '2025-03-01', NULL, 10, 900000, 0, 1, '50'), "
            "('P6', 'BANK ENAM', '001', '2024-07-01', 12, '2025-07-01', NULL, 10, 800000, 1, 1, '50'), "
            "('P7', 'BANK TUJUH', '002', '2024-05-01', 12, NULL, NULL, 10, 0, 1, 1, '50'), "
            "('P8', 'BANK DELAPAN', '001', '2024-02-01', 1, '2024-03-01', NULL, 10, 600000, 1, 2, '50')"));
        // The codes are 100 drawdown, 200 bill, 300 repayment, 400 accrual and 500 settlement. The
        // outstanding principal is the 100 rows less the 300 rows: for P1 5,000,000 + 1,000,000 -
        // 1,000,000 = 5,000,000. Bills carry principal too, but leave the balance alone.
        exec(QStringLiteral(
            "INSERT INTO $DB.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, batch_id, kre_pokok, kre_bunga, kre_denda, "
            "kode_kantor) VALUES "
            "(91001, '2024-01-10', 'P1', '100', 1, 5000000, 0, 0, '001'), (91002, '2024-02-10', 'P1', '200', 1, 500000, 50000, 0, '001'), "
            "(91003, '2024-03-10', 'P1', '200', 1, 500000, 50000, 0, '001'), "
            "(91004, '2024-03-10', 'P1', '300', 1, 1000000, 100000, 5000, '001'), "
            "(91005, '2024-03-31', 'P1', '400', 1, 0, 40000, 0, '001'), (91006, '2024-04-10', 'P1', '200', 1, 500000, 45000, 0, '001'), "
            "(91007, '2024-04-10', 'P1', '500', 1, 0, 40000, 0, '001'), (91008, '2024-04-15', 'P1', '100', 2, 1000000, 0, 0, '001'), "
            "(91009, '2024-05-15', 'P1', '200', 2, 250000, 10000, 0, '001'), (91010, '2024-06-10', 'P1', '200', 1, 500000, 40000, 0, '001'), "
            "(92001, '2024-04-01', 'P2', '100', 1, 2000000, 0, 0, '002'), (93001, '2024-02-01', 'P3', '100', 1, 3000000, 0, 0, '010'), "
            "(94001, '2024-02-15', 'P4', '100', 1, 1500000, 0, 0, '001'), (94002, '2024-05-01', 'P4', '300', 1, 500000, 0, 0, '001'), "
            "(95001, '2024-03-01', 'P5', '100', 1, 900000, 0, 0, '010'), (96001, '2024-07-01', 'P6', '100', 1, 800000, 0, 0, '001'), "
            "(97001, '2024-05-01', 'P7', '100', 1, 700000, 0, 0, '002'), (98001, '2024-02-01', 'P8', '100', 1, 600000, 0, 0, '001'), "
            "(98002, '2024-03-01', 'P8', '300', 1, 600000, 0, 0, '001')"));
        // Code 100 holds the cost to spread and code 200 the part amortised. P2 gets no row at
        // all, so the listing must show 0.00 for it instead of dropping the borrowing.
        exec(QStringLiteral("INSERT INTO $DB.abp_amortisasi (tgl_trans, my_kode_trans, no_rekening, batch_id, provisi, administrasi, "
                            "biaya_trans, kode_kantor) VALUES ('2024-01-10', '100', 'P1', 1, 12000, 6000, 3000, '001'), "
                            "('2024-05-31', '200', 'P1', 1, 2000, 1000, 500, '001')"));
        // Code 70 is stored but has selectable 0, which lets a test tell "exists" from "may be
        // chosen". REPLACE lets the suite run again over rows that are already there.
        exec(QStringLiteral("REPLACE INTO %1.apolo_ref_jenis_pinjaman_yang_diterima (sandi, pinjaman_yang_diterima, selectable) VALUES "
                            "('50', 'PINJAMAN BANK', 1), ('60', 'LAINNYA', 1), ('70', 'TIDAK DIPAKAI', 0)")
                 .arg(DbApolo));
        // These logins give the listing a teller of branch 010, a user with a work area and a user
        // of office 002. Their ids and offices must agree with the User constants below, which are
        // what loginAs receives.
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                            "('kasir_abp', '87', 'KASIR ABP', '0', 'CS', '010', ''), ('area_abp', '88', 'AREA ABP', '0', 'CS', '001', 'A2'), "
                            "('kas_abp', '89', 'KAS ABP', '0', 'CS', '002', '')"));
    }
    // Empties the three book tables so that the next suite does not inherit the borrowings. The
    // type codes and users are not removed here.
    static void TearDownTestSuite()
    {
        for (const char* t : {"abptrans", "abp", "abp_amortisasi"})
            exec(QStringLiteral("DELETE FROM $DB.") + QString::fromLatin1(t));
    }

    // What the user does in the four dialogs of a listing print: a period
    // he moves (nullopt: left as it opened) and the two amount ranges
    // (empty: as they opened, 1 to 9,999,999,999,999).
    struct Dialogs {
        // Each pair is the first and last date of the period. The two periods are independent, so
        // a case can move one and leave the other as the dialog opened it.
        std::optional<std::pair<QDate, QDate>> drawdown, maturity;
        // pinjaman1 and pinjaman2 bound the facility amount, baki1 and baki2 the outstanding
        // balance. The lower bound decides whether a range is typed at all: an upper bound given
        // alone is ignored.
        QString pinjaman1, pinjaman2, baki1, baki2;
    };
    // Queues the answers to the four dialogs and returns at once; they are used later, while
    // bt_cetak's click runs. It must therefore be called before the click, and once for every
    // print that gets as far as the dialogs.
    void scriptDialogs(const Dialogs& d)
    {
        // The handler runs after this method has returned, so range and title are captured by
        // value. The title pointer stays valid because the callers pass string literals.
        const auto period = [this](std::optional<std::pair<QDate, QDate>> range, const char* title) {
            answers.nextModal([range, title](QDialog& dialog) {
                // A cast to a reference throws when the dialog is of another type, so a print that
                // opens its dialogs in another order fails here instead of writing to the wrong
                // fields.
                auto& p = dynamic_cast<Tfr_GetTglPeriode&>(dialog);
                EXPECT_EQ(p.windowTitle(), QString::fromLatin1(title));
                if (range) {
                    p.tgl1->setDate(range->first);
                    p.tgl2->setDate(range->second);
                }
                // Clicking the button runs the dialog's own OK handling on the dates just set;
                // returning Accepted alone would skip it.
                p.bt_ok->click();
                return int(QDialog::Accepted);
            });
        };
        // Same pattern as the period handler, for the two amount ranges. Both use the same dialog
        // class, so the title check is what tells the facility range from the outstanding one.
        const auto amounts = [this](QString from, QString to, const char* title) {
            answers.nextModal([from, to, title](QDialog& dialog) {
                auto& s = dynamic_cast<Tfr_GetSaldo&>(dialog);
                EXPECT_EQ(s.windowTitle(), QString::fromLatin1(title));
                // The text "0" is not empty, so a range starting at 0 is typed in. An empty lower
                // bound leaves both fields as they opened.
                if (!from.isEmpty()) {
                    s.jml_saldo1->setText(from);
                    s.jml_saldo2->setText(to);
                }
                s.bt_ok->click();
                return int(QDialog::Accepted);
            });
        };
        // The queue order is the order in which the print asks: drawdown, maturity, facility
        // amount, outstanding. Swapping two lines gives a dialog the wrong handler, which the
        // title check or the cast reports.
        period(d.drawdown, "Periode Tanggal Pencairan");
        period(d.maturity, "Periode Tanggal Jatuh Tempo");
        amounts(d.pinjaman1, d.pinjaman2, "Filter Jumlah Pinjaman");
        amounts(d.baki1, d.baki2, "Filter Baki Debet");
    }
    // Keeps the rows in table order, so comparing the result with a list checks the sort order as
    // well as the content. Values are trimmed, so padding does not matter.
    static QStringList column(const zsheet::DataTable& t, const char* name)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, t.columnIndex(QString::fromLatin1(name))).trimmed();
        return out;
    }
    // Adds up a column as Amount, not as floating point, so the sum can be compared digit for
    // digit with the expected text.
    static Amount total(const zsheet::DataTable& t, const char* name)
    {
        Amount sum;
        for (int r = 0; r < t.rowCount(); ++r)
            sum += Amount::fromText(t.text(r, t.columnIndex(QString::fromLatin1(name))));
        return sum;
    }
    // Parses the cell and formats it again with thousands separators and two decimals. The
    // expected values are thus written as "5,000,000.00" whatever form the table holds.
    static QString cell(const zsheet::DataTable& t, int r, const char* name)
    {
        return Amount::fromText(t.text(r, t.columnIndex(QString::fromLatin1(name)))).toDisplay();
    }
};

// The arguments of loginAs, in its order. The office and the branch are separate because the
// listing opens on the office code.
struct User {
    const char* login;
    const char* id;
    const char* office;
    const char* branch;
};
const User kAdmin{"admin", "1", "001", "001"};
const User kTeller{"kasir_abp", "87", "010", "010"};
const User kArea{"area_abp", "88", "001", "001"};  // work area A2: the listing has no area rule
// The one user here whose office and branch differ. The listing must open on 002 and still show
// the offices of branch 001, so P1 appears next to P2.
const User kCashOffice{"kas_abp", "89", "002", "001"};

// Users × branch × the print's filters → rows, outstanding total and title.
// The listing opens on the user's office code; "*" is the whole bank for
// every user.
TEST_F(BorrowingListing, ListingByUserBranchAndFilters)
{
    const QDate d = kReportDate;
    struct Case {
        const char* name;
        User user;
        const char* branch;  // "" keeps the code the screen opened on
        // Compared with the branch field before the case types anything, so it checks the screen's
        // starting value even when the case then moves to another branch.
        const char* opensOn;
        QDate date;
        const char* type;
        Dialogs dialogs;
        // Order counts: the expected rows run by office, then by account. That is why P7 of office
        // 002 stands before P3 of office 010, and P4 before P2.
        QStringList rows;  // empty: "Maaf, Tidak ada data !"
        // Written as toSql(2) gives it, without thousands separators: 5,000,000 + 2,000,000 is
        // "7000000.00".
        const char* outstanding;
        const char* title;
    };
    const Dialogs none;
    const auto period = [](QDate from, QDate to) { return std::optional<std::pair<QDate, QDate>>(std::make_pair(from, to)); };
    Dialogs drawnFromMarch, maturing2025, facilityFrom0, facilityFrom0Maturity, outstanding;
    // P2 starts on 1 April and stays. P1 drops out although its second drawdown, on 15 April, lies
    // inside the period: its start date of 10 January decides. P7 starts inside it too, but its
    // facility of 0 is below the default range.
    drawnFromMarch.drawdown = period(QDate(2024, 3, 1), QDate(2024, 6, 30));
    // Keeps P1 (10 January 2025) and P3 (1 February 2025), 5,000,000 + 3,000,000 = 8,000,000. P2
    // matures in October 2024 and falls out.
    maturing2025.maturity = period(QDate(2025, 1, 1), QDate(2025, 12, 31));
    facilityFrom0.pinjaman1 = QStringLiteral("0");
    // The upper bound is the dialog's own default, so the lower bound is the one thing that
    // changes. P7 comes in and the total rises from 10,000,000 to 10,700,000.
    facilityFrom0.pinjaman2 = QStringLiteral("9999999999999");
    facilityFrom0Maturity = facilityFrom0;
    // The period is wide enough for the maturities of P1, P2 and P3, so P7, which has none, is the
    // one row it can remove.
    facilityFrom0Maturity.maturity = period(QDate(2024, 1, 1), QDate(2025, 12, 31));
    // From 2,500,000 to 4,000,000 the range has a borrowing on both sides: P2 with 2,000,000
    // below, P1 with 5,000,000 above, and P3 with 3,000,000 inside.
    outstanding.baki1 = QStringLiteral("2500000");
    outstanding.baki2 = QStringLiteral("4000000");
    // Branch 010 expects 3,000,000, not 3,900,000, because P5 is not verified. For 29 June P4 adds
    // its 1,000,000 to the usual 10,000,000. The last case lies before the first drawdown of 10
    // January, so nothing is open.
    const Case cases[] = {
        {"admin, his branch", kAdmin, "", "001", d, "", none, {"P1", "P2"}, "7000000.00", "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
        {"admin, all", kAdmin, "*", "001", d, "", none, {"P1", "P2", "P3"}, "10000000.00", "* - Konsolidasi"},
        {"admin, another branch", kAdmin, "010", "001", d, "", none, {"P3"}, "3000000.00",
         "010 - CABANG GARUT, Konsolidasi Area Kerja"},
        {"teller, his branch", kTeller, "", "010", d, "", none, {"P3"}, "3000000.00", "010 - CABANG GARUT, Konsolidasi Area Kerja"},
        {"teller, all", kTeller, "*", "010", d, "", none, {"P1", "P2", "P3"}, "10000000.00", "* - Konsolidasi"},
        {"area user, his branch", kArea, "", "001", d, "", none, {"P1", "P2"}, "7000000.00",
         "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
        {"area user, all", kArea, "*", "001", d, "", none, {"P1", "P2", "P3"}, "10000000.00", "* - Konsolidasi"},
        // A user of a cash office opens on his office: its branch's offices.
        {"cash office user", kCashOffice, "", "002", d, "", none, {"P1", "P2"}, "7000000.00", "002 - KAS PASAR, Konsolidasi Area Kerja"},
        {"one type", kAdmin, "*", "001", d, "60", none, {"P2"}, "2000000.00", "* - Konsolidasi"},
        {"drawn from March", kAdmin, "*", "001", d, "", drawnFromMarch, {"P2"},
         "2000000.00", "* - Konsolidasi"},
        {"maturing in 2025", kAdmin, "*", "001", d, "", maturing2025,
         {"P1", "P3"}, "8000000.00", "* - Konsolidasi"},
        {"facility from 0", kAdmin, "*", "001", d, "", facilityFrom0, {"P1", "P2", "P7", "P3"}, "10700000.00",
         "* - Konsolidasi"},
        // A maturity period moved leaves out the borrowing without one.
        {"facility from 0, maturity moved", kAdmin, "*", "001", d, "",
         facilityFrom0Maturity, {"P1", "P2", "P3"}, "10000000.00", "* - Konsolidasi"},
        {"outstanding range", kAdmin, "*", "001", d, "", outstanding,
         {"P3"}, "3000000.00", "* - Konsolidasi"},
        // Paid off on 30 June: open the day before, with today's balance.
        {"the day before", kAdmin, "*", "001", QDate(2024, 6, 29), "", none, {"P1", "P4", "P2", "P3"}, "11000000.00", "* - Konsolidasi"},
        {"before any drawdown", kAdmin, "*", "001", QDate(2024, 1, 1), "", none, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login comes before the screen is built, because the screen takes its opening branch
        // from the user logged in.
        loginAs(c.user.login, c.user.id, c.user.office, c.user.branch);
        Tfr_LapNominatifPinjamanYgDiterima f;
        EXPECT_EQ(f.kodecabang->text(), QString::fromLatin1(c.opensOn));
        EXPECT_EQ(f.tgl2->date(), kReportDate);
        // The listing is as of a single date, tgl2; the start of the period cannot be edited.
        EXPECT_FALSE(f.tgl1->isEnabled());
        // Tests the first character: an empty string keeps the code the screen opened on. Setting
        // a field's text in code does not count as finishing an edit in Qt, so the refresh is
        // called by hand.
        if (*c.branch) {
            f.kodecabang->setText(QString::fromLatin1(c.branch));
            f.RefreshKodeCabang();
        }
        f.tgl2->setDate(c.date);
        f.sandi_Jenis_Pinjaman->setText(QString::fromLatin1(c.type));
        // Clears before the new answers are queued, so that message 0 below belongs to this case
        // and not to an earlier one.
        answers.clear();
        scriptDialogs(c.dialogs);
        f.bt_cetak->click();
        // value(0) gives an empty text when no message came, so a silent print fails the
        // comparison instead of reading past the list.
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().value(0), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        // Records the failure and goes on, where ASSERT would end the test and hide the remaining
        // cases. The continue also keeps the missing run from being dereferenced.
        if (!f.lastRun()) {
            ADD_FAILURE() << "no print: " << answers.messageTexts().join(u'|').toStdString();
            continue;
        }
        const ReportRun& run = *f.lastRun();
        EXPECT_EQ(column(run.rows, "no_rekening"), c.rows);
        EXPECT_EQ(total(run.rows, "saldo_akhir_pokok").toSql(2), QString::fromLatin1(c.outstanding));
        EXPECT_EQ(run.parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(run.description, QString::fromLatin1(c.title));  // the export's title
        EXPECT_EQ(run.parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per ") + LongDateId(c.date));
        // The expected text is "0" in every case that prints, whatever the outstanding total is.
        EXPECT_EQ(run.parameters.value(QStringLiteral("cJumlah")).toString(), QStringLiteral("0"));
        EXPECT_EQ(run.templateFile, QStringLiteral("RptLapNominatifPinjamanYDT.zrpt"));
        EXPECT_EQ(run.dataset, QStringLiteral("RvLapNominatifPinjaman"));
    }
    closePreviews();
}

// A row carries the account's fields and its four balances over all its
// rows: two drawdowns less the repayment, the costs less what was amortised.
TEST_F(BorrowingListing, ListingRowCarriesTheBalancesOfAllRows)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LapNominatifPinjamanYgDiterima f;
    // An empty Dialogs accepts all four dialogs unchanged, so the default facility range from 1
    // applies.
    scriptDialogs({});
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun());
    const zsheet::DataTable& t = f.lastRun()->rows;
    // The checks below address rows by number, so the test stops here if P1 is not in the first
    // one.
    ASSERT_EQ(column(t, "no_rekening").value(0), QStringLiteral("P1"));
    EXPECT_EQ(cell(t, 0, "saldo_akhir_pokok"), QStringLiteral("5,000,000.00"));
    EXPECT_EQ(cell(t, 0, "jml_pinjaman"), QStringLiteral("5,000,000.00"));
    EXPECT_EQ(cell(t, 0, "provisi_saldo"), QStringLiteral("10,000.00"));
    EXPECT_EQ(cell(t, 0, "adm_saldo"), QStringLiteral("5,000.00"));
    EXPECT_EQ(cell(t, 0, "biaya_trans_saldo"), QStringLiteral("2,500.00"));
    EXPECT_EQ(cell(t, 1, "provisi_saldo"), QStringLiteral("0.00"));  // none to amortise
    // The screen opened on branch 001, and office 002 belongs to it; both offices' borrowings are
    // expected.
    EXPECT_EQ(column(t, "kode_kantor"), (QStringList{"001", "002"}));
    EXPECT_EQ(column(t, "nama_bank"), (QStringList{"BANK SATU", "BANK DUA"}));
    EXPECT_EQ(t.value(0, t.columnIndex(QStringLiteral("tgl_jt"))).toDate(), QDate(2025, 1, 10));
    // P1 is not paid off: its NULL date must come out blank.
    EXPECT_TRUE(t.text(0, t.columnIndex(QStringLiteral("tgl_lunas"))).trimmed().isEmpty());

    // Read back as the user gets it: the PDF and the workbook of the preview.
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    // 7,000,000.00 is in neither row: it is the printed total of 5,000,000 and 2,000,000, so
    // finding it shows that the layout adds up the column.
    for (const char* part : {"LAPORAN NOMINATIF PINJAMAN YANG DITERIMA", "BANK SATU", "BANK DUA", "7,000,000.00",
                             "001 - KANTOR PUSAT, Konsolidasi Area Kerja", "Per 30 Juni 2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("abp.xlsx"));
    // Both answers must be queued before the export button is clicked: the question is answered
    // with yes, then the file name is supplied. The temporary directory removes the workbook when
    // the test ends.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f.lastPreview()->bt_export_xlsx->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("BANK DUA"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Area Kerja")));
}

// The borrowing type: a code not among the selectable ones is refused
// when the field is left and stops the print; a cancelled dialog prints
// nothing and says nothing.
TEST_F(BorrowingListing, ListingRefusesAnUnknownTypeAndStopsOnACancelledDialog)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LapNominatifPinjamanYgDiterima f;
    // 99 is not among the codes this suite writes; 70 is stored but not selectable. Both must give
    // the same message.
    for (const char* code : {"99", "70"}) {
        SCOPED_TRACE(code);
        answers.clear();
        f.sandi_Jenis_Pinjaman->setText(QString::fromLatin1(code));
        EXPECT_FALSE(f.sandi_Jenis_PinjamanExit());
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Sandi Jenis Pinjaman tersebut tidak ada")});
        // Clears the message from leaving the field, so the next comparison proves that the print
        // itself refuses the code still standing there. No dialog answers are queued, as the
        // refusal is expected before the first dialog.
        answers.clear();
        f.bt_cetak->click();
        EXPECT_FALSE(f.lastRun());
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Sandi Jenis Pinjaman tersebut tidak ada")});
    }
    // A valid code has to be back in the field, or the print below would stop at the type check
    // and never reach the dialogs.
    f.sandi_Jenis_Pinjaman->setText(QStringLiteral("60"));
    EXPECT_TRUE(f.sandi_Jenis_PinjamanExit());
    EXPECT_EQ(f.nm_sandi_Jenis_Pinjaman->text(), QStringLiteral("LAINNYA"));

    // The third dialog cancelled.
    answers.clear();
    // Accepts the two period dialogs unchanged, so that the cancel falls on the first amount
    // dialog.
    for (int i = 0; i < 2; ++i)
        answers.nextModal([](QDialog& d) {
            // Sets the tag through the common base Tfr_template instead of clicking a button of
            // one dialog class. The cast is unchecked, so the handler must be used for dialogs of
            // that base alone.
            static_cast<Tfr_template&>(d).setTag(2);
            return int(QDialog::Accepted);
        });
    answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
    f.bt_cetak->click();
    EXPECT_FALSE(f.lastRun());
    // A cancel is the user's own choice: unlike an empty result, it must not bring up a message.
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
}

// One borrowing's batch over a period: the codes and the balance after each
// row's date (every batch, every row of that date); 400 and 500 rows never
// appear.
TEST_F(BorrowingListing, HistoryByAccountBatchAndPeriod)
{
    struct Case {
        const char* name;
        const char* account;
        int batch;
        QDate from, to;
        // One code per printed row, in date order; balances must have the same length.
        QStringList codes;  // empty: "Data Masih Kosong !"
        QStringList balances;
    };
    // P1's repayment of 10 March lowers the balance to 4,000,000, and the bill of the same day
    // already shows it, being valued after the whole date. The drawdown of 15 April brings it back
    // to 5,000,000 for both batches. The accrual of 31 March and the settlement of 10 April fall
    // in the first case's period and are left out.
    const Case cases[] = {
        {"batch 1, January to April", "P1", 1, QDate(2024, 1, 1), QDate(2024, 4, 30), {"100", "200", "200", "300", "200"},
         {"5,000,000.00", "5,000,000.00", "4,000,000.00", "4,000,000.00", "4,000,000.00"}},
        // The second drawdown counts in batch 1's balance after it.
        {"batch 1, June", "P1", 1, QDate(2024, 6, 1), QDate(2024, 6, 30), {"200"}, {"5,000,000.00"}},
        // Repayments are written with batch 1: none in batch 2.
        {"batch 2", "P1", 2, QDate(2024, 1, 1), QDate(2024, 6, 30), {"100", "200"}, {"5,000,000.00", "5,000,000.00"}},
        {"before the drawdown", "P1", 1, QDate(2024, 1, 1), QDate(2024, 1, 9), {}, {}},
        {"another account", "P2", 1, QDate(2024, 1, 1), QDate(2024, 6, 30), {"100"}, {"2,000,000.00"}},
        {"no such batch", "P2", 3, QDate(2024, 1, 1), QDate(2024, 6, 30), {}, {}},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tfr_LapRiwayatPinjamanYgDiterima f;
        EXPECT_EQ(f.batch_id->value(), 1);
        f.no_rekening->setText(QString::fromLatin1(c.account));
        ASSERT_TRUE(f.no_rekeningExit());
        f.batch_id->setValue(c.batch);
        // The period is set after no_rekeningExit, because leaving the account field moves tgl1 to
        // the borrowing's start date and would overwrite a date set earlier.
        f.tgl1->setDate(c.from);
        f.tgl2->setDate(c.to);
        answers.clear();
        f.bt_cetak->click();
        if (c.codes.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            // Comparing the whole list also proves that no second message appeared.
            EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data Masih Kosong !")});
            continue;
        }
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::DataTable& t = f.lastRun()->rows;
        EXPECT_EQ(column(t, "my_kode_trans"), c.codes);
        QStringList balances;
        for (int r = 0; r < t.rowCount(); ++r)
            balances << cell(t, r, "baki_debet");
        EXPECT_EQ(balances, c.balances);
        EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("RptRiwayatPinjaman.zrpt"));
        EXPECT_EQ(f.lastRun()->dataset, QStringLiteral("RvLapRiwayatPinjaman"));
    }
    closePreviews();
}

// The columns of each kind of row, the texts of the page and the export
// title, and the user log of the print.
TEST_F(BorrowingListing, HistoryRowsTextsAndLog)
{
    loginAs("admin", "1", "001", "001");
    // The names differ on purpose from those in the setup row. NamaPT must show the parameter's
    // BPR ZENTARA PUSAT and the footer the parameter's CIMAHI, while the address line is put
    // together from setup's street, city, telephone and fax.
    SetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QStringLiteral("BPR ZENTARA PUSAT"));
    SetParam(QStringLiteral("APP_KOTA_LEMBAGA"), QStringLiteral("CIMAHI"));
    exec(QStringLiteral("REPLACE INTO $DB.setup (cabang_id, nama, alamat, kota, telp, fax) VALUES "
                        "('001', 'BPR ZENTARA', 'JL. MERDEKA 1', 'BANDUNG', '022-1', '022-2')"));
    Tfr_LapRiwayatPinjamanYgDiterima f;
    f.no_rekening->setText(QStringLiteral("p1"));  // typed in upper case
    ASSERT_TRUE(f.no_rekeningExit());
    EXPECT_EQ(f.no_rekening->text(), QStringLiteral("P1"));
    EXPECT_EQ(f.nm_bank->text(), QStringLiteral("BANK SATU"));
    // Leaving the account field proposes the period from the start date to the business date. The
    // drawdown of 10 January itself is in the print below, so the first day counts.
    EXPECT_EQ(f.tgl1->date(), QDate(2024, 1, 10));
    EXPECT_EQ(f.tgl2->date(), kReportDate);
    // Matches the log text in full, so a changed period, account or bank name in the entry counts
    // as not logged.
    const auto logged = [] {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu = 'fr_LapRiwayatPinjamanYgDiterima' AND ket = "
                                    "'Riwayat Pinjaman Yang Diterima Periode 10 Januari 2024 s/d 30 Juni 2024 No Rekening P1 "
                                    "Nama Bank BANK SATU'")
                         .arg(DbSecurity))
            .toInt();
    };
    // Counted before the print and compared by difference, since the log may already hold the same
    // entry from an earlier run.
    const int loggedBefore = logged();
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
    const ReportRun& run = *f.lastRun();
    const zsheet::DataTable& t = run.rows;
    // Batch 1 has the drawdown, four bills (February, March, April, June) and one repayment: 1 + 4
    // + 1 = 6. The drawdown and bill of batch 2 are left out. The row numbers below rely on this.
    ASSERT_EQ(t.rowCount(), 6);
    // Each kind of row fills its own columns only.
    struct Cell {
        int row;
        const char* column;
        const char* value;
    };
    // Row 0 is the drawdown, row 1 the February bill and row 3 the repayment of 10 March, which
    // follows that day's bill. The 0.00 checks catch an amount that lands in another kind's
    // column.
    for (const Cell& c : {Cell{0, "droping_pokok", "5,000,000.00"}, Cell{0, "tagihan_pokok", "0.00"}, Cell{1, "tagihan_pokok", "500,000.00"},
                          Cell{1, "tagihan_bunga", "50,000.00"}, Cell{1, "droping_pokok", "0.00"}, Cell{3, "angsuran_pokok", "1,000,000.00"},
                          Cell{3, "angsuran_bunga", "100,000.00"}, Cell{3, "angsuran_denda", "5,000.00"}, Cell{3, "tagihan_pokok", "0.00"}})
        EXPECT_EQ(cell(t, c.row, c.column), QString::fromLatin1(c.value)) << "row " << c.row << " " << c.column;
    EXPECT_EQ(column(t, "nama_bank").value(0), QStringLiteral("BANK SATU"));
    EXPECT_EQ(column(t, "batch_id"), QStringList(6, QStringLiteral("1")));

    EXPECT_EQ(run.parameters.value(QStringLiteral("cPerTanggal")).toString(), QStringLiteral("30/06/2024"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("10 Januari 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("cJudul")).toString(), QString());
    EXPECT_EQ(run.parameters.value(QStringLiteral("cRekening")).toString(), QStringLiteral("No Rekening : P1  BANK SATU  Batch : 1"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("NamaPT")).toString(), QStringLiteral("BPR ZENTARA PUSAT"));
    EXPECT_EQ(run.parameters.value(QStringLiteral("AlamatPT1")).toString(), QStringLiteral("JL. MERDEKA 1 BANDUNG Telp.022-1 Fax.022-2"));
    // Only the two ends are compared: the city first, the office and user last. The text between
    // them is left open.
    const QString footer = run.parameters.value(QStringLiteral("cFooter")).toString();
    EXPECT_TRUE(footer.startsWith(QStringLiteral("CIMAHI, "))) << footer.toStdString();
    EXPECT_TRUE(footer.endsWith(QStringLiteral(", KANTOR PUSAT, ADMIN"))) << footer.toStdString();
    EXPECT_EQ(run.description, QStringLiteral("No. Rekening : P1, Nama Bank : BANK SATU, Periode : 10 Januari 2024 s/d 30 Juni 2024"));
    EXPECT_EQ(logged(), loggedBefore + 1);
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"BANK SATU", "5,000,000.00", "1,000,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

// A typed account that may not be printed is refused when the field is
// left.
TEST_F(BorrowingListing, HistoryRefusesAnAccountItMayNotPrint)
{
    struct Case {
        const char* account;
        const char* message;
    };
    // ZZ has no row in abp, P5 has verifikasi 0 and P8 has status 2, so each case meets a
    // different refusal.
    const Case cases[] = {
        {"ZZ", "No Rekening tersebut tidak ada"},
        {"P5", "Nomor Rekening tersebut belum di verifikasi...!"},
        {"P8", "Nomor Rekening tersebut sudah tidak aktif/ditutup...!"},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // A new screen for each account, so the empty bank name checked at the end cannot come
        // from, or be hidden by, the case before.
        Tfr_LapRiwayatPinjamanYgDiterima f;
        answers.clear();
        f.no_rekening->setText(QString::fromLatin1(c.account));
        EXPECT_FALSE(f.no_rekeningExit());
        EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(f.nm_bank->text().isEmpty());
    }
}

// The menu's items open the two screens under their names and captions.
TEST_F(BorrowingListing, MenuItemsOpenTheScreens)
{
    loginAs("admin", "1", "001", "001");
    // The commands must be registered before FindMenuCommand can look them up by item name.
    RegisterReportsMenuCommands();
    struct Item {
        const char* item;
        const char* form;
        const char* caption;
    };
    for (const Item& i : {Item{"Mfr_LapNominatifPinjamanYgDiterima", "fr_LapNominatifPinjamanYgDiterima",
                               "Laporan Nominatif Pinjaman Yg Diterima"},
                          Item{"Mfr_LapRiwayatPinjamanYgDiterima", "fr_LapRiwayatPinjamanYgDiterima",
                               "Laporan Riwayat Pinjaman Yg Diterima"}}) {
        SCOPED_TRACE(i.item);
        const MenuCommand* command = FindMenuCommand(QString::fromLatin1(i.item));
        // Checks the command and its factory together, since either one missing would crash the
        // next line.
        ASSERT_TRUE(command && command->create);
        // The screen is created without a parent, so no other object deletes it; the unique_ptr
        // does so at the end of each round.
        std::unique_ptr<QDialog> screen(command->create(nullptr));
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->objectName(), QString::fromLatin1(i.form));
        EXPECT_EQ(screen->windowTitle(), QString::fromLatin1(i.caption));
        // The screen is known here as a plain QDialog, so the print button is looked up by its
        // object name.
        EXPECT_TRUE(screen->findChild<QPushButton*>(QStringLiteral("bt_cetak")));
    }
}

}  // namespace borrowinglistingtest
