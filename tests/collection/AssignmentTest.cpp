// Goal: collector assignment. The per-collector entry lists only the live
// loans of the user's own collection office (group-lending loans only under
// "TOLu"), and its save moves every ticked loan - book, loan record, the
// month's KPI rows (XX and 32 kept), portfolio header or the day's snapshot -
// in one transaction: a failure midway leaves nothing, two users on one loan
// end with the later save, an edit replaces the collector's book. The
// browser shows a branch user the assignments of his branch only. The
// collective file is checked whole before any row is taken; its save skips
// and names rows of a missing or inactive collector and replaces a loan's
// earlier row. Method: a few loans in offices 001, 002 (a cash office of
// branch 001) and 010; the screens opened as the menu does; files written
// as a user would save them.

#include "collection/CollectionMenu.h"
#include "collection/EntryAssigmentKolektorKolektif.h"
#include "collection/entryassigmentkolektor.h"
#include "collection/master_All_Assigment.h"
#include "collection/master_Assigment.h"
#include "collection/rules/AssignmentSheet.h"
#include "platform/sheet/SheetExport.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

#include <QTemporaryDir>

namespace assignmenttest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;

// ---------------------------------------------------------------- the file's rows

struct SheetCase {
    const char* name;
    std::vector<std::vector<QVariant>> cells;  // data rows (titles added)
    QStringList accounts;                      // lines taken
    // Compared whole, in order and word for word, because these lines are what the user goes by to
    // correct his file.
    QStringList refusals;
};

class AssignmentSheetRows : public ::testing::TestWithParam<SheetCase> {};

TEST_P(AssignmentSheetRows, EveryRowCheckedBeforeAnyIsTaken)
{
    const SheetCase& c = GetParam();
    // The titles take row 1, so the first data row of a case is "Baris 2" in the messages.
    QVector<QVector<QVariant>> cells{{QStringLiteral("no_rekening"), QStringLiteral("kode")}};
    // Rows may be shorter than the sheet's seven columns: a row with only account and collector is
    // a good one.
    for (const auto& r : c.cells)
        cells.push_back(QVector<QVariant>(r.begin(), r.end()));
    const collection::rules::AssignmentSheet read = collection::rules::ReadAssignmentSheet(cells);
    QStringList accounts;
    for (const auto& l : read.lines)
        accounts << l.no_rekening;
    // For a file with a refusal the expected list is empty, even when some of its rows are good.
    EXPECT_EQ(accounts, c.accounts);
    EXPECT_EQ(read.refusals, c.refusals);
}

// An empty cell of the sheet.
const QVariant none;
// The first case shows that a blank row is passed over and that an account typed as a number,
// 1001234.0, is read as "1001234". In the second, K0001X has six characters, -1 is refused
// although it is whole, several faults of one row are joined in one line, and a repeated account
// names the row where it first stood, counting blank-free rows from the titles as row 1.
INSTANTIATE_TEST_SUITE_P(
    Collection, AssignmentSheetRows,
    ::testing::Values(
        SheetCase{"goodRowsBlankRowPassedOver",
                  {{QStringLiteral("001.A.01"), QStringLiteral("K01"), QStringLiteral("SATU"), 3.0, QStringLiteral("SP1"), none,
                    QStringLiteral("A")},
                   {none, none, none, none},
                   {1001234.0, QStringLiteral("K02"), none, none}},
                  {"001.A.01", "1001234"},
                  {}},
        SheetCase{"badRowsNamedFileRefusedWhole",
                  {{QStringLiteral("001.A.01"), QStringLiteral("K01")},
                   {none, QStringLiteral("K01")},
                   {QStringLiteral("001.A.02"), QStringLiteral("K0001X"), none, QStringLiteral("2.5")},
                   {QStringLiteral("001.A.01"), QStringLiteral("K02"), none, -1.0}},
                  {},
                  {"Baris 3: No Rekening kosong",
                   "Baris 4: Kode Kolektor lebih dari 5 karakter, Ft Angsuran bukan bilangan bulat (2.5)",
                   "Baris 5: Ft Angsuran bukan bilangan bulat (-1), No Rekening 001.A.01 sudah ada di baris 2"}},
        // The file's text is named as it stands, "%1" and "%%" too.
        SheetCase{"percentSignsNamedAsInTheFile",
                  {{QStringLiteral("001.%1"), QStringLiteral("K01")}, {QStringLiteral("001.%1"), QStringLiteral("K02")},
                   {QStringLiteral("%2%%"), QStringLiteral("K01"), none, QStringLiteral("%1")}},
                  {},
                  {"Baris 3: No Rekening 001.%1 sudah ada di baris 2", "Baris 4: Ft Angsuran bukan bilangan bulat (%1)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the screens

QString q(const QString& text) { return QuotedStr(text); }

// One loan of the test bank. SetUp turns each row into a customer, a loan record, a portfolio
// header and two daily snapshots.
struct LoanRow {
    const char* rek;
    const char* kantor;
    // The collector before the test starts; the same one is written to the loan record, the header
    // and both snapshots, so any later difference was made by a save.
    const char* kolektor;
    const char* produk;
    // The date the loan was paid off, or nullptr for a live loan. It also decides the balance, 0
    // or 1000000.
    const char* lunas;
};

// 001.A.03 is group lending (product 50); 001.A.04 is paid off.
const LoanRow kLoans[] = {
    {"001.A.01", "001", "K01", "10", nullptr}, {"001.A.02", "001", "K02", "10", nullptr}, {"001.A.03", "001", "K01", "50", nullptr},
    {"001.A.04", "001", "K01", "10", "2024-03-01"}, {"002.A.01", "002", "K02", "10", nullptr}, {"010.A.01", "010", "K02", "10", nullptr},
};

// Every test starts from the same six loans and four collectors, logged in as akt1. The screens
// are opened through the helpers below, which queue what the user does in a dialog before the
// command that opens it.
class Assignment : public ::testing::Test {
protected:
    // Runs once for each suite that uses it. CollectiveAssignment inherits it, so the bank is
    // loaded and the rights are granted again before that suite.
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        // All three users get both menu rights, so what a user sees differs by his office and
        // group and not by a missing right.
        for (const char* user : {"akt1", "kas2", "cab10"})
            for (const char* key : {"fr_master_Assigment", "fr_EntryAssigmentKolektorKolektif"})
                ledgertest::grant(user, key);
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        // The tables are emptied for each test because book() and allBook() read them without a
        // filter.
        for (const char* table : {"master_assigment", "master_all_assigment_kolektor", "kre_nominatif", "kre_nominatif_header", "kredit", "kretrans",
                                  "nasabah", "kre_kode_group3"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("DELETE FROM %1.kpi_kode_group3").arg(DbReport));
        // K04 exists but is inactive, and K09, used by a file below, is left out altogether: the
        // two ways in which a collector can be unusable.
        exec(QStringLiteral("INSERT INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3, flg_aktif) VALUES ('K01', 'KOLEKTOR SATU', 1), "
                            "('K02', 'KOLEKTOR DUA', 1), ('K03', 'KOLEKTOR TIGA', 1), ('K04', 'KOLEKTOR LAMA', 0)")
                 .arg(DbName));
        // The program's date decides which snapshot is "today" (10 April) and which KPI month is
        // current (April 2024); the rows below are built around it.
        SystemDate = QDate(2024, 4, 10);
        for (const LoanRow& l : kLoans) {
            const QString rek = QString::fromLatin1(l.rek);
            exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah) VALUES (%2, %3)")
                     .arg(DbName, q(QStringLiteral("N") + rek), q(QStringLiteral("NASABAH ") + rek)));
            // The paid-off date is written either quoted or as a bare NULL; a quoted 'NULL' would
            // be a text and no empty date.
            exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group3, saldo_akhir, "
                                "verifikasi, tgl_lunas) VALUES (%2, %3, %4, %5, %6, %7, 1, %8)")
                     .arg(DbName, q(rek), q(QStringLiteral("N") + rek), q(QString::fromLatin1(l.kantor)), q(QString::fromLatin1(l.produk)),
                          q(QString::fromLatin1(l.kolektor)), l.lunas ? QStringLiteral("0") : QStringLiteral("1000000"),
                          l.lunas ? q(QString::fromLatin1(l.lunas)) : QStringLiteral("NULL")));
            exec(QStringLiteral("INSERT INTO %1.kre_nominatif_header (NO_REKENING, kode_kantor, kode_group3) VALUES (%2, %3, %4)")
                     .arg(DbName, q(rek), q(QString::fromLatin1(l.kantor)), q(QString::fromLatin1(l.kolektor))));
            // Two days of snapshots are stored so that a test can tell whether a save changed only
            // today's row or yesterday's as well.
            for (const char* day : {"2024-04-09", "2024-04-10"})
                exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, kode_group3) VALUES (%2, %3, %4, %5)")
                         .arg(DbName, q(QString::fromLatin1(day)), q(rek), q(QString::fromLatin1(l.kantor)), q(QString::fromLatin1(l.kolektor))));
        }
        // April's KPI rows: 001.A.01 under K01 (and March's, which stays);
        // 001.A.02 held by the special collector XX.
        exec(QStringLiteral("INSERT INTO %1.kpi_kode_group3 (no_rekening, kode_group3, bulan, tahun, kode_kantor) VALUES "
                            "('001.A.01', 'K01', 4, 2024, '001'), ('001.A.01', 'K01', 3, 2024, '001'), ('001.A.02', 'XX', 4, 2024, '001')")
                 .arg(DbReport));
        sectest::loginAs("akt1", "001", "001");
    }
    void TearDown() override { sectest::restoreSession(); }

    // The browser opened from the menu; `body` works in it.
    void browse(const std::function<void(Tfr_master_Assigment&)>& body)
    {
        // Without this flag a command that opened no window would leave the body unrun, and a test
        // whose checks all sit in it would pass.
        bool shown = false;
        // Queued before the command runs, since the command does not return until the dialog is
        // closed.
        answers.nextModal([&](QDialog& d) {
            shown = true;
            // The cast is unchecked: the menu command must open exactly this form.
            body(static_cast<Tfr_master_Assigment&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_master_Assigment"));
        EXPECT_TRUE(shown);
    }
    // "Tambah" (or "Edit" on the browser's current row) with `body` in the
    // entry; the entry is shown so that it builds its list as it opens.
    void entry(Tfr_master_Assigment& browser, const char* button, const std::function<void(Tfr_entryassigmentkolektor&)>& body)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            body(static_cast<Tfr_entryassigmentkolektor&>(d));
            // Hands the browser the result that the entry itself set, so the browser goes on as it
            // would after a real save or cancel.
            return d.result();
        });
        loantest::click(browser, button);
    }
    // Adds `accounts` to `collector` as `user` of `office` would.
    void add(const QString& collector, const QStringList& accounts)
    {
        // The user is whoever logged in last; a test that wants another one calls loginAs before
        // add().
        browse([&](Tfr_master_Assigment& b) {
            entry(b, "bt_tambah", [&](Tfr_entryassigmentkolektor& e) {
                // Takes the place of picking a collector from a list. Only the code matters for
                // the book: the browser later shows the collector's registered name and not the
                // text given here.
                e.collectorChosen(collector, QStringLiteral("KOLEKTOR"));
                for (const QString& a : accounts)
                    e.tick(a, true);
                loantest::click(e, "bt_save");
            });
        });
    }
    static QStringList book()
    {
        // A line reads collector, loan, customer, previous collector, office: "K03 001.A.01
        // N001.A.01 K01 001" is loan 001.A.01 now with K03 and before that with K01.
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_group3, NO_REKENING, NASABAH_ID, kode_group3_old, kode_kantor) FROM "
                                   "%1.master_assigment ORDER BY NO_REKENING")
                        .arg(DbName));
    }
    // Each loan's collector in the loan record, header, today's snapshot,
    // and April's KPI rows.
    static QStringList collectors()
    {
        // A line reads loan, then the collector in the record, the header, today's snapshot and
        // April's KPI rows: "001.A.01 K03 K03 K01 K03" means that only the snapshot still has K01.
        // "-" stands for no KPI row in April, and two KPI rows would show as a list with a comma.
        // The paid-off 001.A.04 is left out.
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', k.no_rekening, k.kode_group3, h.kode_group3, n.kode_group3, "
                                   "IFNULL((SELECT GROUP_CONCAT(p.kode_group3 ORDER BY p.kode_group3) FROM %2.kpi_kode_group3 p "
                                   "WHERE p.no_rekening = k.no_rekening AND p.bulan = 4), '-')) FROM %1.kredit k "
                                   "JOIN %1.kre_nominatif_header h ON h.NO_REKENING = k.no_rekening JOIN %1.kre_nominatif n ON "
                                   "n.no_rekening = k.no_rekening AND n.tgl_laporan = '2024-04-10' WHERE k.no_rekening LIKE '001.A.0_' "
                                   "AND k.no_rekening <> '001.A.04' ORDER BY 1")
                        .arg(DbName, DbReport));
    }

    // Queued answers and collected messages belong to one test, so nothing left over reaches the
    // next.
    ztest::ScriptedAnswers answers;
};

TEST_F(Assignment, TheEntryListsTheLiveLoansOfTheUsersOwnOffice)
{
    // With tolu set, the test ticks the group-lending box before it reads the list.
    struct Case { const char* user; const char* office; const char* branch; bool tolu; QStringList listed; };
    const Case cases[] = {
        {"akt1", "001", "001", false, {"001.A.01", "001.A.02"}},  // not paid off, not group lending, not 002 or 010
        {"akt1", "001", "001", true, {"001.A.03"}},
        {"kas2", "002", "001", false, {"002.A.01"}},  // the cash office's own loans
        {"cab10", "010", "010", false, {"010.A.01"}},
    };
    for (const Case& c : cases) {
        // The login comes before the browser is opened, because the lists follow the office of the
        // user at that time.
        sectest::loginAs(c.user, c.office, c.branch);
        browse([&](Tfr_master_Assigment& b) {
            entry(b, "bt_tambah", [&](Tfr_entryassigmentkolektor& e) {
                // The box switches between two lists and does not add one to the other: with it
                // on, only the group loan 001.A.03 is listed.
                if (c.tolu)
                    e.flg_tolu->click();
                EXPECT_EQ(e.listedAccounts(), c.listed) << c.user << c.tolu;
            });
        });
    }
}

TEST_F(Assignment, AddMovesEveryTickedLoanAndKeepsTheSpecialCollectors)
{
    add(QStringLiteral("K03"), {"001.A.01", "001.A.02"});
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
    // Each loan keeps its own previous collector, K01 for the first and K02 for the second,
    // although both were moved by one save.
    EXPECT_EQ(book(), (QStringList{"K03 001.A.01 N001.A.01 K01 001", "K03 001.A.02 N001.A.02 K02 001"}));
    // Record and header move; the day's snapshot is an edit's; XX keeps its
    // row, and March's row stays with March.
    EXPECT_EQ(collectors(), (QStringList{"001.A.01 K03 K03 K01 K03", "001.A.02 K03 K03 K02 XX", "001.A.03 K01 K01 K01 -"}));
    // Only April's row was moved; a save that did not look at the month would have given March to
    // K03 as well.
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group3 FROM %1.kpi_kode_group3 WHERE bulan = 3").arg(DbReport)), u"K01");
    browse([&](Tfr_master_Assigment& b) {
        // Two loans are assigned but the browser has one row, since it lists collectors and not
        // loans.
        EXPECT_EQ(b.MyQAssigment.rowCount(), 1);
        // The name comes from the collector table: add() passed only "KOLEKTOR".
        EXPECT_EQ(b.MyQAssigment.value(0, 1).toString(), QStringLiteral("KOLEKTOR TIGA"));
        // Assigned loans leave the add list.
        entry(b, "bt_tambah", [&](Tfr_entryassigmentkolektor& e) { EXPECT_TRUE(e.listedAccounts().isEmpty()); });
    });
}

TEST_F(Assignment, EditReplacesTheCollectorsBook)
{
    add(QStringLiteral("K03"), {"001.A.01"});
    browse([&](Tfr_master_Assigment& b) {
        // Every loan unticked: nothing changes.
        entry(b, "bt_edit", [&](Tfr_entryassigmentkolektor& e) {
            // An edit offers the loans already in the collector's book and those of the office not
            // yet assigned, so a loan can be added in the same step.
            EXPECT_EQ(e.listedAccounts(), (QStringList{"001.A.01", "001.A.02"}));
            EXPECT_EQ(e.tickedAccounts(), QStringList{"001.A.01"});
            // Saving with nothing ticked must not empty the book; the check after this entry finds
            // the row unchanged.
            e.tick(QStringLiteral("001.A.01"), false);
            loantest::click(e, "bt_save");
        });
        EXPECT_EQ(book(), QStringList{"K03 001.A.01 N001.A.01 K01 001"});
        // The book becomes 001.A.02 alone; 001.A.01 keeps K03 on its record.
        entry(b, "bt_edit", [&](Tfr_entryassigmentkolektor& e) {
            // The entry is opened anew and ticks the book again, because the save before it
            // changed nothing; the loan has to be unticked a second time.
            e.tick(QStringLiteral("001.A.01"), false);
            e.tick(QStringLiteral("001.A.02"), true);
            loantest::click(e, "bt_save");
        });
    });
    // The book is replaced and not added to: 001.A.01 is gone from it, and 001.A.02 is stored with
    // its earlier collector K02.
    EXPECT_EQ(book(), QStringList{"K03 001.A.02 N001.A.02 K02 001"});
    // An edit moves other places than an add. For 001.A.02 the record and today's snapshot go to
    // K03 while the header stays with K02; after an add it is the header that moves and the
    // snapshot that stays.
    EXPECT_EQ(collectors(), (QStringList{"001.A.01 K03 K03 K01 K03", "001.A.02 K03 K02 K03 XX", "001.A.03 K01 K01 K01 -"}));
    // Yesterday's snapshot still names K02, so the edit changed the row of the program's date
    // only.
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group3 FROM %1.kre_nominatif WHERE no_rekening = '001.A.02' AND tgl_laporan = '2024-04-09'")
                        .arg(DbName)),
              u"K02");
}

TEST_F(Assignment, AnEditLeavesTheCollectorsLoansOfOtherOfficesInHisBook)
{
    // K03 collects in two branches; the entry of 010 never lists 001's loan,
    // so its save cannot take it out of the book.
    add(QStringLiteral("K03"), {"001.A.01"});
    // From here on the user is one of office 010, whose entry lists loans of 010 only.
    sectest::loginAs("cab10", "010", "010");
    add(QStringLiteral("K03"), {"010.A.01"});
    browse([&](Tfr_master_Assigment& b) {
        entry(b, "bt_edit", [&](Tfr_entryassigmentkolektor& e) {
            // K03's loan of office 001 is neither listed nor ticked, although it is in the same
            // collector's book. The save may remove only loans that this entry could show.
            EXPECT_EQ(e.listedAccounts(), QStringList{"010.A.01"});
            EXPECT_EQ(e.tickedAccounts(), QStringList{"010.A.01"});
            // Saved without any change: even then the entry writes its ticked loans again, which
            // is why the previous collector below becomes K03.
            loantest::click(e, "bt_save");
        });
    });
    // The re-saved loan's previous collector is the one it had at this save.
    EXPECT_EQ(book(), (QStringList{"K03 001.A.01 N001.A.01 K01 001", "K03 010.A.01 N010.A.01 K03 010"}));
}

TEST_F(Assignment, AnEditKeepsALoanAddedToTheBookWhileItWasOpen)
{
    add(QStringLiteral("K03"), {"001.A.01"});
    browse([&](Tfr_master_Assigment& b) {
        entry(b, "bt_edit", [&](Tfr_entryassigmentkolektor& e) {
            // What this edit knows of the book is fixed here, before the other window adds a loan.
            EXPECT_EQ(e.tickedAccounts(), QStringList{"001.A.01"});
            // A second workstation adds 001.A.02 to K03 before this edit saves.
            AssigmentMode = 1;
            {
                // AssigmentMode is shared by all entry windows, so it is set to 1, for adding,
                // before this one is created. The braces close the window before the mode goes
                // back to 2.
                Tfr_entryassigmentkolektor other;
                other.show();
                other.collectorChosen(QStringLiteral("K03"), QStringLiteral("KOLEKTOR TIGA"));
                other.tick(QStringLiteral("001.A.02"), true);
                loantest::click(other, "bt_save");
            }
            // The edit opened first goes on in its own mode; left at 1, its save would run as an
            // add.
            AssigmentMode = 2;
            loantest::click(e, "bt_save");
        });
    });
    // 001.A.02 survives: an edit takes out only what it had loaded itself and not whatever it
    // finds in the book later. 001.A.01 was saved again while already with K03, so its previous
    // collector is now K03.
    EXPECT_EQ(book(), (QStringList{"K03 001.A.01 N001.A.01 K03 001", "K03 001.A.02 N001.A.02 K02 001"}));
}

TEST_F(Assignment, TwoUsersOnOneLoanEndWithTheLaterSave)
{
    browse([&](Tfr_master_Assigment& b) {
        entry(b, "bt_tambah", [&](Tfr_entryassigmentkolektor& first) {
            first.collectorChosen(QStringLiteral("K02"), QStringLiteral("KOLEKTOR DUA"));
            first.tick(QStringLiteral("001.A.01"), true);
            // A second workstation lists the same loan before the first saves.
            Tfr_entryassigmentkolektor second;
            // Showing the window builds its list. It must happen before the first save, as an
            // assigned loan would no longer be listed.
            second.show();
            second.collectorChosen(QStringLiteral("K03"), QStringLiteral("KOLEKTOR TIGA"));
            second.tick(QStringLiteral("001.A.01"), true);
            loantest::click(first, "bt_save");
            // The second window still works from its old list, and its save has to replace the row
            // just written and not add another.
            loantest::click(second, "bt_save");
        });
    });
    // One row, with K02 as the previous collector: the second save read the collector at the
    // moment of saving. Had it used what its list showed, K01 would stand here.
    EXPECT_EQ(book(), QStringList{"K03 001.A.01 N001.A.01 K02 001"});
    // The KPI row went from K01 to K02 to K03 and is still a single one.
    EXPECT_EQ(collectors().value(0), QStringLiteral("001.A.01 K03 K03 K01 K03"));
}

TEST_F(Assignment, ALoanThatLeftTheUsersOfficeMeanwhileStaysWhereItIs)
{
    browse([&](Tfr_master_Assigment& b) {
        entry(b, "bt_tambah", [&](Tfr_entryassigmentkolektor& e) {
            // Both loans are ticked while both still belong to office 001.
            e.collectorChosen(QStringLiteral("K03"), QStringLiteral("KOLEKTOR TIGA"));
            e.tick(QStringLiteral("001.A.01"), true);
            e.tick(QStringLiteral("001.A.02"), true);
            // Another branch takes 001.A.02 over while the list is open.
            exec(QStringLiteral("UPDATE %1.kredit SET kode_kantor = '010' WHERE no_rekening = '001.A.02'").arg(DbName));
            loantest::click(e, "bt_save");
        });
    });
    // The office is checked again when the save runs, so the loan that moved is left out while the
    // other one is still stored.
    EXPECT_EQ(book(), QStringList{"K03 001.A.01 N001.A.01 K01 001"});
    // 001.A.02 keeps K02 in all places: it is left out as a whole and not only kept from the book.
    EXPECT_EQ(collectors(), (QStringList{"001.A.01 K03 K03 K01 K03", "001.A.02 K02 K02 K02 XX", "001.A.03 K01 K01 K01 -"}));
}

TEST_F(Assignment, AFailureMidwayWritesNothing)
{
    // The header's update, the script's last statement, fails.
    exec(QStringLiteral("RENAME TABLE %1.kre_nominatif_header TO %1.kre_nominatif_header_x").arg(DbName));
    // The retry is declined, because the renamed table would make a second attempt fail as well.
    answers.nextQuestion(false);  // "Proses Simpan Gagal...!, Coba lagi (Retry 0) ?"
    add(QStringLiteral("K03"), {"001.A.01", "001.A.02"});
    // The table gets its name back before the checks, since collectors() joins it and the next
    // test's SetUp deletes from it.
    exec(QStringLiteral("RENAME TABLE %1.kre_nominatif_header_x TO %1.kre_nominatif_header").arg(DbName));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry 0) ?")));
    // A failed save must not also report success.
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...")));
    EXPECT_TRUE(book().isEmpty());
    // Every loan is with the collector it started with, so the statements that ran before the
    // failing one were undone.
    EXPECT_EQ(collectors(), (QStringList{"001.A.01 K01 K01 K01 K01", "001.A.02 K02 K02 K02 XX", "001.A.03 K01 K01 K01 -"}));
}

TEST_F(Assignment, TheBrowserShowsABranchUserHisBranchsAssignments)
{
    // Three books are built, one in each office and each with another collector, so the codes the
    // browser shows tell which offices it covers.
    add(QStringLiteral("K01"), {"001.A.02"});
    // The third argument is the branch: office 002 belongs to branch 001, which is why this user
    // later sees K01 as well.
    sectest::loginAs("kas2", "002", "001");
    add(QStringLiteral("K02"), {"002.A.01"});
    sectest::loginAs("cab10", "010", "010");
    add(QStringLiteral("K03"), {"010.A.01"});
    struct Case { const char* user; const char* office; const char* branch; QStringList collectors; };
    const Case cases[] = {
        {"akt1", "001", "001", {"K01", "K02", "K03"}},  // ACCOUNTING: every office
        {"kas2", "002", "001", {"K01", "K02"}},         // branch 001: its head office and its cash office
        {"cab10", "010", "010", {"K03"}},
    };
    for (const Case& c : cases) {
        sectest::loginAs(c.user, c.office, c.branch);
        browse([&](Tfr_master_Assigment& b) {
            QStringList shown;
            // The codes are compared with their order, so the browser has to list the collectors
            // sorted by code.
            for (int r = 0; r < b.MyQAssigment.rowCount(); ++r)
                shown << b.MyQAssigment.value(r, 0).toString();
            EXPECT_EQ(shown, c.collectors) << c.user;
        });
    }
}

// ---------------------------------------------------------------- the collective file

QString writeFile(const QTemporaryDir& dir, const std::vector<std::vector<QVariant>>& lines, const char* name)
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("LEMBAR1");
    // The seven titles of the collective file, spelled as the screen's columns are. Only the
    // account, the collector and the number of instalments are filled in most tests.
    for (const char* h : {"no_rekening", "kode_kolektor", "nama_kolektor", "ft_angsuran", "assigement_1", "assigement_2", "jenis"})
        sheet.table.addColumn(QString::fromLatin1(h));
    // Lines shorter than the titles are written as they are and leave the remaining cells empty.
    for (const auto& l : lines)
        sheet.table.addRow(QVector<QVariant>(l.begin(), l.end()));
    const QString path = dir.filePath(QString::fromLatin1(name));
    QString error;
    // EXPECT does not stop the test, so the path is returned even after a failed write; the error
    // printed here then explains the import failure that follows.
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
    return path;
}

// Adds the collective screen and its own book, master_all_assigment_kolektor, to the loans and
// collectors set up by Assignment.
class CollectiveAssignment : public Assignment {
protected:
    void open(const std::function<void(Tfr_EntryAssigmentKolektorKolektif&)>& body)
    {
        // Same safeguard as in browse(): the test fails if the command does not open the screen.
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            body(static_cast<Tfr_EntryAssigmentKolektorKolektif&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_EntryAssigmentKolektorKolektif"));
        EXPECT_TRUE(shown);
    }
    void import(Tfr_EntryAssigmentKolektorKolektif& f, const QString& path)
    {
        // File name and confirmation are both queued before the click, because the import asks for
        // them while the click is being handled.
        answers.nextFileName(path);
        answers.nextQuestion(true);  // "Jalankan Proses Import ?"
        loantest::click(f, "bt_open");
    }
    void save(Tfr_EntryAssigmentKolektorKolektif& f)
    {
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        loantest::click(f, "bt_save");
    }
    static QStringList allBook()
    {
        // Nine fields, so a full line has eight bars. CONCAT_WS passes over NULL but keeps empty
        // texts, so "001|||" at the end of a line means three texts stored empty and not NULL.
        return rows(QStringLiteral("SELECT CONCAT_WS('|', NO_REKENING, kode_kolektor, ft_angsuran, NASABAH_ID, kode_kolektor_old, kode_kantor, "
                                   "assigement_1, assigement_2, jenis) FROM %1.master_all_assigment_kolektor ORDER BY NO_REKENING")
                        .arg(DbName));
    }
    QTemporaryDir dir;
};

TEST_F(CollectiveAssignment, AFileWithABadRowIsRefusedWholeAndNamed)
{
    // Titles are row 1, so the bad rows are 3 (a word where a number belongs) and 4 (the account
    // of row 2 again).
    const QString path = writeFile(dir,
                                   {{QStringLiteral("001.A.01"), QStringLiteral("K01"), none, 1.0},
                                    {QStringLiteral("001.A.02"), QStringLiteral("K02"), none, QStringLiteral("dua")},
                                    {QStringLiteral("001.A.01"), QStringLiteral("K03"), none, 2.0}},
                                   "salah.xlsx");
    open([&](Tfr_EntryAssigmentKolektorKolektif& f) {
        import(f, path);
        // Both bad rows are named at once, with the count before them, so the user can correct the
        // file in one go.
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses Import Gagal...! File tidak diimport, 2 baris salah:\r\nBaris 3: Ft Angsuran bukan bilangan bulat "
                                 "(dua)\r\nBaris 4: No Rekening 001.A.01 sudah ada di baris 2"));
        // Row 2 was good on its own but is not in the work table either: the whole file is read
        // and checked before a row is written.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ") + f.WorkTable()), u"0");
    });
}

TEST_F(CollectiveAssignment, SavesKnownCollectorsNamesTheSkippedAndReplacesALoansRow)
{
    // One line for each way a row can turn out: a good one with an apostrophe in its text, an
    // unknown loan, an inactive collector and a collector that does not exist.
    const QString first = writeFile(dir,
                                    {{QStringLiteral("001.A.01"), QStringLiteral("K02"), QStringLiteral("KOLEKTOR DUA"), 2.0,
                                      QStringLiteral("SP1"), QStringLiteral("O'NEIL"), QStringLiteral("A")},
                                     {QStringLiteral("999.X.01"), QStringLiteral("K03"), none, 1.0},       // no such loan
                                     {QStringLiteral("001.A.02"), QStringLiteral("K04"), none, 1.0},       // inactive
                                     {QStringLiteral("010.A.01"), QStringLiteral("K09"), none, 1.0}},      // no such collector
                                    "satu.xlsx");
    // The same loan again with another collector and without the optional texts, to show what is
    // left of the earlier row.
    const QString second = writeFile(dir, {{QStringLiteral("001.A.01"), QStringLiteral("K03"), none, 4.0}}, "dua.xlsx");
    open([&](Tfr_EntryAssigmentKolektorKolektif& f) {
        import(f, first);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
        // All 4 rows are taken by the import; whether a collector exists and is active is decided
        // only by the save.
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total 4 Record"));
        save(f);
        const QStringList shown = answers.messageTexts();
        // The last two messages are the list of skipped rows and then the closing one. "ID 3" is
        // the third line of the imported list, which is row 4 of the sheet, so these numbers
        // differ from the "Baris" numbers of the import.
        EXPECT_EQ(shown.mid(shown.size() - 2),
                  (QStringList{"2 baris tidak disimpan, kode kolektor tidak ada atau tidak aktif:\r\nID 3: 001.A.02 kolektor K04\r\n"
                               "ID 4: 010.A.01 kolektor K09",
                               "Proses Penyimpanan Selesai..."}));
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
        // After the save the entry is closed for changes, so the same list cannot be edited after
        // it has gone into the book.
        EXPECT_FALSE(f.grp_data->isEnabled());
        // Reset empties the saved list, not the book.
        answers.nextQuestion(true);  // "Reset dan Hapus SEMUA data ini ?"
        loantest::click(f, "bt_reset");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penghapusan Selesai..."));
        // The screen's list is empty after the reset, while the final check still finds the row of
        // 999.X.01 that the first save stored.
        EXPECT_EQ(f.MyQAssigment.rowCount(), 0);
        loantest::click(f, "bt_clear");
        import(f, second);
        save(f);
    });
    // The second file replaced the whole row of 001.A.01: collector K03, 4 instalments, and SP1,
    // O'NEIL and A are gone. 999.X.01 is not in that file and stays. As no such loan exists, its
    // customer, previous collector and office are empty.
    EXPECT_EQ(allBook(), (QStringList{"001.A.01|K03|4|N001.A.01|K01|001|||", "999.X.01|K03|1||||||"}));
    // The loan record is not the collective book's.
    EXPECT_EQ(value(QStringLiteral("SELECT kode_group3 FROM %1.kredit WHERE no_rekening = '001.A.01'").arg(DbName)), u"K01");
    // The collective save does not write to the book of the per-collector entry either.
    EXPECT_TRUE(book().isEmpty());
}

TEST_F(CollectiveAssignment, TheListShowsTodaysSnapshotLoansOfTheUsersBranch)
{
    // The file is saved by a user of office 001 and names a loan of office 010 as well, so all
    // three loans are in the book and only the list's own filter can tell them apart.
    const QString path = writeFile(dir,
                                   {{QStringLiteral("001.A.01"), QStringLiteral("K01"), none, 1.0},
                                    {QStringLiteral("001.A.02"), QStringLiteral("K02"), none, 1.0},
                                    {QStringLiteral("010.A.01"), QStringLiteral("K03"), none, 1.0}},
                                   "list.xlsx");
    open([&](Tfr_EntryAssigmentKolektorKolektif& f) {
        import(f, path);
        save(f);
    });
    // Today's snapshot, as the server's producer writes it, holds 001.A.01
    // (its first bill 12 days overdue) and 010.A.01 (nothing billed yet).
    exec(QStringLiteral("UPDATE %1.kredit SET tgl_realisasi = CURDATE() - INTERVAL 100 DAY WHERE no_rekening IN ('001.A.01', '010.A.01')")
             .arg(DbName));
    // The dates count back from the server's CURDATE() and not from the program's 10 April 2024,
    // so the 12 days come out the same on whatever day the test runs.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(9101, '001.A.01', '100', CURDATE() - INTERVAL 100 DAY, 0, 1000000, 0), "
                        "(9102, '010.A.01', '100', CURDATE() - INTERVAL 100 DAY, 0, 1000000, 0), "
                        "(9103, '001.A.01', '200', CURDATE() - INTERVAL 12 DAY, 1, 100000, 10000)")
             .arg(DbName));
    // 001.A.02 gets no snapshot for today. It is in the book and has rows of April 2024, yet no
    // user may see it, which shows that the list asks for today's row.
    for (const char* rek : {"001.A.01", "010.A.01"})
        exec(QStringLiteral("CALL %1.sp_bucket_nol_isi(CURDATE(), '%2')").arg(DbReport, QString::fromLatin1(rek)));
    struct Case { const char* user; const char* office; const char* branch; QStringList listed; };
    // A line reads loan, days overdue, kolek_bi and ft_tunggakan: "001.A.01 12 2 1" is 12 days
    // late with 1 instalment open, while "010.A.01 0 1 0" has nothing billed. The administrator
    // sees both offices, the others only their own branch.
    const Case cases[] = {{"admin", "001", "001", {"001.A.01 12 2 1", "010.A.01 0 1 0"}},
                          {"akt1", "001", "001", {"001.A.01 12 2 1"}},  // not an administrator
                          {"cab10", "010", "010", {"010.A.01 0 1 0"}}};
    for (const Case& c : cases) {
        sectest::loginAs(c.user, c.office, c.branch);
        // Created after the login and read without being shown: the list is already filled for
        // that user when the form has been built.
        Tfr_master_All_Assigment list;
        QStringList listed;
        const zdb::SqlQuery& l = list.MyQAssigment;
        for (int r = 0; r < l.rowCount(); ++r) {
            QStringList cells;
            // The cells are fetched by field name, so the order of the query's columns does not
            // matter here.
            for (const char* field : {"NO_REKENING", "ft_hari", "kolek_bi", "ft_tunggakan"})
                cells << l.value(r, l.fieldIndex(QString::fromLatin1(field))).toString();
            listed << cells.join(u' ');
        }
        EXPECT_EQ(listed, c.listed) << c.user;
    }
}

}  // namespace assignmenttest
