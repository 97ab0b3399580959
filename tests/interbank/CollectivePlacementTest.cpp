// Goal: a collective placement sheet is saved line by line with one queued
// posting per line and nothing else; a posting, whoever runs it (the job,
// the browser, both at once), books each line exactly once with a balanced
// journal and the balances brought up to date, also for a savings account
// of another branch; removing a line's postings undoes all of them and
// keeps the line; a lost reply never books a line twice.
// Method: the screens opened from the menu with scripted answers, fed a
// sheet written for the test; the queued jobs run as the server's runner
// does; every journal and stored balance checked in TearDown.

#include "core/PreviewJurnalUmum.h"
#include "interbank/BrowseTransaksiABAKolektif.h"
#include "interbank/TransaksiABAKolektif.h"
#include "interbank/rules/CollectivePlacement.h"
#include "platform/sheet/SheetExport.h"
#include "tests/interbank/InterbankFixture.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QTemporaryDir>
#include <atomic>
#include <thread>

using namespace abatest;

namespace collectiveaba {

using interbank::rules::CollectivePlacementImport;
using interbank::rules::ImportCollectivePlacementSheet;

// ---------------------------------------------------------------- the sheet in memory

struct ImportCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // letters and digits only.
    const char* name;
    const char* kode;
    // The test puts a heading row in front, so the first row given here is sheet row 2.
    QVector<QVector<QVariant>> rows;  // after the heading row
    QStringList taken;                // "account|amount|office|remark"
    // Counted as the sheet counts, heading included: the first data row is 2. A row passed over as
    // blank appears neither here nor in `taken`.
    QVector<int> dropped;             // sheet rows
};

// Puts a line into one string for comparison. A savings line shows its account; a line without one
// shows its reference instead, as in "REF-1|7,500.00|002|...".
QString lineText(const interbank::rules::CollectivePlacementLine& l)
{
    return QStringList{l.no_rekening_tab.isEmpty() ? l.no_referensi : l.no_rekening_tab, l.jumlah.toDisplay(2), l.kode_kantor, l.keterangan}
        .join(u'|');
}

class CollectiveSheet : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CollectiveSheet, TakesTheLinesOfItsCode)
{
    const ImportCase& c = GetParam();
    QVector<QVector<QVariant>> cells{{QStringLiteral("A"), QStringLiteral("B")}};
    cells += c.rows;
    // "002" stands for the user's own office. Only the reference line comes out with it; a savings
    // line shows its own column G, or a blank office where the sheet gives none.
    const CollectivePlacementImport got = ImportCollectivePlacementSheet(cells, QString::fromLatin1(c.kode), QStringLiteral("Setoran"),
                                                                         QStringLiteral("002"));
    QStringList taken;
    for (const auto& l : got.lines)
        taken << lineText(l);
    EXPECT_EQ(taken, c.taken);
    QVector<int> dropped;
    for (const auto& d : got.dropped)
        dropped << d.sheetRow;
    EXPECT_EQ(dropped, c.dropped);
}

// An empty cell: a null QVariant, as opposed to a cell with text or a number.
const QVariant none;
// The code decides the layout: for 100 and 103 the account is in C, the name in E and the amount
// in F; for 102 the reference is in A, the name in C and the amount in D. With 100 or 103 a row
// blank in both A and B is passed over without being reported, even if it holds an account and an
// amount. With 102 a row that has a date but no reference is dropped and named. The text "2000" or
// "1,250.00" reads as an amount, "1,5" and "seratus" do not.
INSTANTIATE_TEST_SUITE_P(
    Import, CollectiveSheet,
    ::testing::Values(
        ImportCase{"savingsLineTakesColumnG",
                   "100",
                   {{QStringLiteral("N1"), QStringLiteral("01/03/2024"), QStringLiteral("T1"), QStringLiteral("K1"), QStringLiteral("ANI"),
                     150000.5, QStringLiteral("010")}},
                   {QStringLiteral("T1|150,000.50|010|Setoran Rek Tab No : T1, an : ANI")},
                   {}},
        ImportCase{"blankAAndBPassedOverBlankAExamined",
                   "103",
                   {{none, none, QStringLiteral("T9"), none, QStringLiteral("X"), 5},
                    {none, QStringLiteral("01/03/2024"), QStringLiteral("T2"), none, QStringLiteral("BUDI"), QStringLiteral("2000")}},
                   {QStringLiteral("T2|2,000.00||Setoran Rek Tab No : T2, an : BUDI")},
                   {}},
        ImportCase{"textAmountNoAccountNoNameDropped",
                   "100",
                   {{QStringLiteral("N1"), none, QStringLiteral("T1"), none, QStringLiteral("ANI"), QStringLiteral("seratus")},
                    {QStringLiteral("N2"), none, none, none, QStringLiteral("BUDI"), 10},
                    {QStringLiteral("N3"), none, QStringLiteral("T3"), none, none, 10}},
                   {},
                   {2, 3, 4}},
        ImportCase{"referenceLineTakesTheUsersOffice",
                   "102",
                   {{QStringLiteral("REF-1"), QStringLiteral("01/03/2024"), QStringLiteral("BANK X"), 7500, QStringLiteral("999")},
                    {none, QStringLiteral("01/03/2024"), QStringLiteral("BANK Y"), 10}},
                   {QStringLiteral("REF-1|7,500.00|002|Setoran No Reff : REF-1, an : BANK X")},
                   {3}},
        // A date or an amount that does not read one way drops its row (by
        // the shared sheet reader), and the rows after it are still read.
        ImportCase{"unreadableDateOrAmountDropsItsRow",
                   "100",
                   {{QStringLiteral("N1"), QStringLiteral("15/03/24"), QStringLiteral("T1"), none, QStringLiteral("ANI"), 10},
                    {QStringLiteral("N2"), QStringLiteral("15/03/20245"), QStringLiteral("T2"), none, QStringLiteral("ANI"), 10},
                    {QStringLiteral("N3"), QStringLiteral("15/03/-001"), QStringLiteral("T3"), none, QStringLiteral("ANI"), 10},
                    {QStringLiteral("N4"), QStringLiteral("15/03/2024"), QStringLiteral("T4"), none, QStringLiteral("ANI"), QStringLiteral("1,5")},
                    {QStringLiteral("N5"), QStringLiteral("15/03/2024"), QStringLiteral("T5"), none, QStringLiteral("ANI"), 9.5e14},
                    {QStringLiteral("N6"), QStringLiteral("15/03/2024"), QStringLiteral("T6"), none, QStringLiteral("ANI"),
                     QStringLiteral("1,250.00")}},
                   {QStringLiteral("T6|1,250.00||Setoran Rek Tab No : T6, an : ANI")},
                   {2, 3, 4, 5, 6}},
        ImportCase{"otherCodeTakesNothing", "105", {{QStringLiteral("N1"), none, QStringLiteral("T1"), none, QStringLiteral("A"), 5}}, {}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A date past the years the bank's columns hold is named with the years.
TEST(CollectivePlacementSheet, ADatePastTheColumnsYearsIsNamedWithThem)
{
    // All other cells of the row are good, so the year is the only cause for dropping it.
    const QVector<QVector<QVariant>> cells{{QStringLiteral("A"), QStringLiteral("B")},
                                           {QStringLiteral("N1"), QStringLiteral("15/03/99999"), QStringLiteral("T1"), QVariant(),
                                            QStringLiteral("ANI"), 10}};
    const CollectivePlacementImport got = ImportCollectivePlacementSheet(cells, QStringLiteral("100"), QStringLiteral("Setoran"),
                                                                         QStringLiteral("002"));
    ASSERT_EQ(got.dropped.size(), 1u);
    // The reason repeats the cell's text as typed and names its column, so the user can find it in
    // the sheet.
    EXPECT_EQ(got.dropped.front().reason, QStringLiteral("Tanggal di kolom B tidak terbaca (15/03/99999), tahun harus 1900 s/d 9999"));
}

// ---------------------------------------------------------------- the screens

struct Cells {
    // One sheet row, a field for each column. Columns left out at the end of a braced list stay
    // null and are written as empty cells.
    QVariant a, b, c, d, e, f, g;
};

// Writes the lines under a heading row into `dir` and returns the path. The file lives as long as
// the QTemporaryDir, so the caller keeps `dir` until the import has read it.
QString writeSheet(const QTemporaryDir& dir, const std::vector<Cells>& lines, const char* file = "kolektif.xlsx")
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Lembar1");
    for (const char* h : {"A", "B", "C", "D", "E"})
        sheet.table.addColumn(QString::fromLatin1(h));
    // The savings codes read their amount from F, so this column is written as decimal numbers and
    // not as text.
    sheet.table.addColumn(QStringLiteral("F"), zsheet::ColumnKind::Decimal);
    sheet.table.addColumn(QStringLiteral("G"));
    for (const Cells& l : lines)
        sheet.table.addRow({l.a, l.b, l.c, l.d, l.e, l.f, l.g});
    const QString path = dir.filePath(QString::fromLatin1(file));
    QString error;
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
    return path;
}

// The postings of the day: "table account amount".
QStringList postings()
{
    // A placement row holds its principal in one of three columns depending on the kind of
    // account, and the sum gives whichever is filled. Source 'ABA' leaves out opening rows. The
    // order is that of the text, so all "aba" rows come before the "tab" rows.
    return rows(QStringLiteral("SELECT CONCAT('aba ', no_rekening, ' ', my_kode_trans, ' ', giro_pokok + tab_pokok + dep_pokok) FROM %1.abatrans "
                               "WHERE modul_id_source = 'ABA' UNION ALL SELECT CONCAT('tab ', no_rekening, ' ', my_kode_trans, ' ', pokok) "
                               "FROM %1.tabtrans WHERE modul_id_source = 'ABA' ORDER BY 1")
                    .arg(DbName));
}

// Reads the balance stored with the account, not one summed from its rows; TearDown compares the
// two.
Amount savingsBalance(const char* account)
{
    return Amount::fromText(value(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(account))));
}

// The server's job runner passes: every queued posting runs, none is left.
void runJobs() { EXPECT_EQ(ztest::runJobs(), 0); }

// Opens both collective screens from the menu and feeds them sheets. The usual path is
// saveSheetOf100(), which leaves two lines and two queued jobs, then runJobs(), which turns them
// into postings.
class CollectivePlacement : public AbaTest {
protected:
    void SetUp() override
    {
        // The savings of earlier tests go before the bank opens its books.
        for (const char* table : {"setoran_aba_kolektif", "sys_jobtodo", "tabtrans", "tabung"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        AbaTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_pokok) VALUES "
                            "('01', 'TABUNGAN UMUM', '2010101'), ('07', 'TABUNGAN KHUSUS', '2010101')")
                 .arg(DbName));
        // 010.T01 belongs to another branch than the placement, which makes its posting need a
        // journal in two offices. 001.T07 has integration code 07, whose lines are not saved.
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_integrasi, verifikasi, status) VALUES "
                            "('001.T01', 'N1', '001', '01', 1, 1), ('010.T01', 'N2', '010', '01', 1, 1), "
                            "('001.T07', 'N3', '001', '07', 1, 1), ('001.T09', 'N4', '001', '01', 0, 1)")
                 .arg(DbName));
        for (const char* user : {"tel1", "tel10"})
            for (const char* key : {"fr_TransaksiABAKolektif", "fr_BrowseTransaksiABAKolektif"})
                ledgertest::grant(user, key);
        for (const char* kind : {"HAPUS_TRANSAKSI_ABA", "REPOSTING_JURNAL_ABA"})
            exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvaba', %2)").arg(DbName, q(kind)));
    }
    // Runs after a failed test too. The savings balances are checked against the rows up to
    // 9999-12-31, which means against all of them.
    void TearDown() override
    {
        // openBrowser() moves 'tel1' into the group that sees every office; this puts the user
        // back for the tests that follow.
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
        // Every savings account's stored balance is its rows'.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE saldo_akhir <> %1.TabGetSaldoAkhir(no_rekening, '9999-12-31')")
                            .arg(DbName)),
                  QStringLiteral("0"));
        AbaTest::TearDown();
    }

    void openEntry(const std::function<void(Tfr_TransaksiABAKolektif&)>& body)
    {
        // The checks in `body` run inside the dialog. If the menu command opened none, they would
        // all be skipped without a word; the flag turns that into a failure.
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Tfr_TransaksiABAKolektif&>(d));
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiABAKolektif"));
        EXPECT_TRUE(shown);
    }
    // Opens the browser as the menu does, every office listed ("*"); the
    // head-office teller works in the group that sees every office.
    void openBrowser(const std::function<void(Tfr_BrowseTransaksiABAKolektif&)>& body, bool headOffice = true)
    {
        // Changed before the menu command runs, so that the browser already opens with the wider
        // group.
        if (headOffice)
            exec(QStringLiteral("UPDATE %1.`user` SET group_menu='PUSAT' WHERE `user`='tel1'").arg(DbName));
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            auto& f = static_cast<Tfr_BrowseTransaksiABAKolektif&>(d);
            f.tgl1->setDate(QDate(2024, 3, 1));
            // If the list of offices has no "*" entry, findData gives -1 and no office is chosen.
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
            // The filters count only once the list is read again, so this comes after the date and
            // the office and before `body`.
            f.bt_refreshClick();
            body(f);
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_BrowseTransaksiABAKolektif"));
        EXPECT_TRUE(shown);
    }
    void chooseCode(Tfr_TransaksiABAKolektif& f, const char* code)
    {
        // The qualified name is needed: without it the call would find this member, not the shared
        // helper.
        abatest::chooseCode(answers, f, code);
    }
    void importSheet(Tfr_TransaksiABAKolektif& f, const QString& path)
    {
        // File name and confirmation are both queued first, because the click runs the whole
        // import before it returns.
        answers.nextFileName(path);
        answers.nextQuestion(true);  // "Jalankan Proses Import ?"
        click(f, "bt_open");
    }
    // Takes the save through both questions and the approval. A test that expects a refusal before
    // the approval queues the two questions by itself and clicks bt_save directly.
    void saveApproved(Tfr_TransaksiABAKolektif& f)
    {
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        ledgertest::approveHere(answers, "spvaba", QStringLiteral("setuju"));
        click(f, "bt_save");
    }
    // A sheet of code 100 on the head office's current account: a line of
    // this branch, one of branch 010, one of group "07", and one dropped.
    void saveSheetOf100()
    {
        // Declared outside the dialog so that the file still exists when the import reads it.
        QTemporaryDir dir;
        const QString path = writeSheet(dir, {{QStringLiteral("N1"), QStringLiteral("01/03/2024"), QStringLiteral("001.T01"), none,
                                               QStringLiteral("ANI"), 100000, QStringLiteral("001")},
                                              {QStringLiteral("N2"), QStringLiteral("01/02/2024"), QStringLiteral("010.T01"), none,
                                               QStringLiteral("BUDI"), 250000.25, QStringLiteral("010")},
                                              {QStringLiteral("N3"), none, QStringLiteral("001.T07"), none, QStringLiteral("CICI"), 5000,
                                               QStringLiteral("001")},
                                              {QStringLiteral("N4"), none, QStringLiteral("001.T01"), none, QStringLiteral("DODI"), 0,
                                               QStringLiteral("001")}});
        openEntry([&](Tfr_TransaksiABAKolektif& f) {
            chooseCode(f, "100");
            type(f, "no_rekening", QStringLiteral("001.01.000001"));
            EXPECT_EQ(f.nm_bank->text(), QStringLiteral("BANK 001.01.000001"));
            type(f, "no_kwitansi", QStringLiteral("KOL-01"));
            importSheet(f, path);
            // Four rows in the sheet, three taken: the last one has the amount 0 and is dropped by
            // the import.
            EXPECT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 3);
            // 100,000 + 250,000.25 + 5,000. The two lines that are saved later come to 350,000.25.
            EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Debet : 355,000.25"));
            saveApproved(f);
            // The same sheet cannot be saved a second time by pressing the button again.
            EXPECT_FALSE(f.bt_save->isEnabled());
        });
    }
};

TEST_F(CollectivePlacement, SaveQueuesOnePostingPerLineAndBooksNothingItself)
{
    saveSheetOf100();
    // Group "07" counted in the approved total but not saved; the sheet's
    // dates give way to the business date.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, kode_trans, no_rekening_tab, no_rekening_aba, jumlah, no_bukti, kode_kantor, "
                                  "kode_perk_coa, keterangan) FROM %1.setoran_aba_kolektif ORDER BY no_rekening_tab")
                       .arg(DbName)),
              (QStringList{QStringLiteral("2024-03-15|100|001.T01|001.01.000001|100000.00|KOL-01|001||Setoran ABA ke Tabungan Rek Tab No : 001.T01, an : ANI"),
                           QStringLiteral("2024-03-15|100|010.T01|001.01.000001|250000.25|KOL-01|010||Setoran ABA ke Tabungan Rek Tab No : 010.T01, an : BUDI")}));
    // QString::arg replaces numbered markers only, so "%%" reaches the server as it stands, and
    // LIKE treats two percent signs as one. The pattern accepts any line id as the procedure's
    // second argument.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ABA' AND job_todo LIKE 'CALL %%.sp_posting_aba_kolektif(\"ABA\", %%)'")
                       .arg(DbName)),
              QStringList{QStringLiteral("2")});
    // Saving leaves the lines and the jobs alone; no placement or savings row exists before the
    // runner has passed.
    EXPECT_EQ(postings(), QStringList());
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Tersimpan : 2")));
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("001.T07 CICI : kode integrasi 07")));

    // The runner posts them: the placement in, the savings credited, one
    // journal each (the other branch's leg in its own books), balances up to
    // date; a second run of the same jobs books nothing more.
    runJobs();
    // Two lines give four rows, one in the placement and one in the savings account for each. The
    // list is kept to compare with after the second run.
    const QStringList once = postings();
    EXPECT_EQ(once, (QStringList{QStringLiteral("aba 001.01.000001 100 100000.00"), QStringLiteral("aba 001.01.000001 100 250000.25"),
                                 QStringLiteral("tab 001.T01 100 100000.00"), QStringLiteral("tab 010.T01 100 250000.25")}));
    // 1,000,000 + 100,000 + 250,000.25.
    EXPECT_EQ(balanceOf(QStringLiteral("001.01.000001")), rupiah("1350000.25"));
    EXPECT_EQ(savingsBalance("010.T01"), rupiah("250000.25"));
    // The other branch's savings leg is booked in that branch's own journal.
    const QStringList vouchers = placementVouchers();
    // One journal for the line within branch 001 and two for the line of branch 010, one in each
    // office's books. It is an ASSERT because first() below must not be called on an empty list.
    ASSERT_EQ(vouchers.size(), 3);
    EXPECT_EQ(vouchers.first(), QStringLiteral("001: 1050101 D 100000.00, 2010101 K 100000.00"));
    EXPECT_EQ(vouchers.filter(QStringLiteral("010: ")).size(), 1);
    EXPECT_TRUE(vouchers.filter(QStringLiteral("010: ")).value(0).contains(QStringLiteral("2010101 K 250000.25")));
    EXPECT_TRUE(vouchers.filter(QStringLiteral("001: 1050101 D 250000.25")).size() == 1);
    // Makes the runner take up the same calls again. The flag no longer holds them back, so the
    // posting itself has to see that the lines are booked.
    exec(QStringLiteral("UPDATE %1.sys_jobtodo SET is_done = 0").arg(DbName));
    runJobs();
    EXPECT_EQ(postings(), once);
}

// With code 102 only the placement gets a row and the ledger account is credited; with 103 only
// the savings account gets one and the ledger account is debited. The amounts differ, so a row
// left over from the other case would show.
TEST_F(CollectivePlacement, CodesPostTheirOwnRowsAgainstTheGlAccount)
{
    struct Case {
        const char* kode;
        std::vector<Cells> lines;
        QStringList posted;
        QStringList vouchers;
    };
    const Case cases[] = {
        {"102",
         {{QStringLiteral("REF-9"), none, QStringLiteral("BANK LAIN"), 40000}},
         {QStringLiteral("aba 001.01.000001 100 40000.00")},
         {QStringLiteral("001: 1050101 D 40000.00, 1010102 K 40000.00")}},
        {"103",
         {{QStringLiteral("N1"), none, QStringLiteral("001.T01"), none, QStringLiteral("ANI"), 30000, QStringLiteral("001")}},
         {QStringLiteral("tab 001.T01 100 30000.00")},
         {QStringLiteral("001: 1010102 D 30000.00, 2010101 K 30000.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kode);
        // The placement table is cleared of collective postings only, since it also holds the
        // opening rows; the other three tables are emptied.
        for (const char* table : {"setoran_aba_kolektif", "sys_jobtodo", "tabtrans", "abatrans"})
            exec(QStringLiteral("DELETE FROM %1.%2 WHERE %3").arg(DbName, QString::fromLatin1(table),
                                                                   QString::fromLatin1(table) == u"abatrans" ? QStringLiteral("modul_id_source='ABA'")
                                                                                                             : QStringLiteral("1=1")));
        // The journals of the case before, the lines first so that the
        // accounts' totals follow; the opening balances stay.
        exec(QStringLiteral("DELETE d FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                            "WHERE m.kode_jurnal <> 'SA'")
                 .arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE kode_jurnal <> 'SA'").arg(DbName));
        // The rows went by direct deletes, so the stored balances of both accounts are set again
        // before the next case.
        exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir('001.01.000001')").arg(DbName));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.T01')").arg(DbName));
        QTemporaryDir dir;
        const QString path = writeSheet(dir, c.lines);
        openEntry([&](Tfr_TransaksiABAKolektif& f) {
            chooseCode(f, c.kode);
            // Code 103 has no placement side. Its group of fields is disabled, so no placement
            // account is typed for it.
            EXPECT_EQ(f.grp_aba->isEnabled(), QString::fromLatin1(c.kode) != u"103");
            if (QString::fromLatin1(c.kode) != u"103")
                type(f, "no_rekening", QStringLiteral("001.01.000001"));
            type(f, "no_kwitansi", QStringLiteral("KOL-02"));
            importSheet(f, path);
            // A general account is refused at the save, before anything is written.
            f.no_rek_coa->setText(QStringLiteral("101"));
            // Two questions and no approval are queued: the general account 101 is refused after
            // the questions and before an approver is called.
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(),
                      QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !"));
            EXPECT_FALSE(f.bt_save->isEnabled());
            // The refusal has disabled the save button, so the sheet is cleared and imported again
            // before the second attempt, this time with a detail account.
            f.bt_clearClick();
            importSheet(f, path);
            f.no_rek_coa->setText(QStringLiteral("1010102"));
            saveApproved(f);
        });
        runJobs();
        EXPECT_EQ(postings(), c.posted);
        EXPECT_EQ(placementVouchers(), c.vouchers);
    }
}

TEST_F(CollectivePlacement, AnOldSheetFormatIsRefusedByName)
{
    QTemporaryDir dir;
    openEntry([&](Tfr_TransaksiABAKolektif& f) {
        chooseCode(f, "100");
        // Calls the import directly, past the file dialog. No file of that name was written, so
        // the refusal rests on the file name alone and comes before anything is opened.
        f.importFile(dir.filePath(QStringLiteral("kolektif.xls")));
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("File harus berformat .xlsx")));
        EXPECT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 0);
    });
}

TEST_F(CollectivePlacement, ALostReplySavesTheLineOnce)
{
    QTemporaryDir dir;
    const QString path = writeSheet(dir, {{QStringLiteral("N1"), none, QStringLiteral("001.T01"), none, QStringLiteral("ANI"), 100000,
                                           QStringLiteral("001")}});
    // Stands outside the inner block because its count of losses is read after the main connection
    // has left it.
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        openEntry([&](Tfr_TransaksiABAKolektif& f) {
            chooseCode(f, "100");
            type(f, "no_rekening", QStringLiteral("001.01.000001"));
            type(f, "no_kwitansi", QStringLiteral("KOL-03"));
            importSheet(f, path);
            // The reply of the line's save is lost after the server committed it.
            proxy.loseNext(QStringLiteral("setoran_aba_kolektif"), ztest::FaultProxy::Loss::Reply);
            saveApproved(f);
        });
    }
    // Without a loss the counts below would prove nothing. At least one is enough; what matters is
    // that the save had to cope with it.
    EXPECT_GE(proxy.losses(), 1);
    // The line and its job must both be there once. A blind second save would give two lines, and
    // two jobs would book the money twice.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.setoran_aba_kolektif").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ABA'").arg(DbName)), QStringLiteral("1"));
    // The user is told the true result, one line saved, although the reply to that save never
    // came.
    EXPECT_TRUE(answers.messageTexts().last().contains(QStringLiteral("Tersimpan : 1")));
}

TEST_F(CollectivePlacement, TwoPostingsOfOneLineAtOnceBookItOnce)
{
    saveSheetOf100();
    // The lowest id is the first line of the sheet, the one for 001.T01. It stays within branch
    // 001 and so needs a single journal.
    const QString id = value(QStringLiteral("SELECT MIN(id) FROM %1.setoran_aba_kolektif").arg(DbName));
    // The same call as the one queued in sys_jobtodo, so both sides run exactly the posting that
    // the job would.
    const QString call = QStringLiteral("CALL %1.sp_posting_aba_kolektif(\"ABA\", %2)").arg(DbName, id);
    // The browser's re-posting holds the line while the queued job comes.
    zdb::SqlConnection& here = dm_qln1->MyCon2;
    // The transaction stays open after the call, which keeps the line locked until the commit
    // further down.
    ASSERT_TRUE(here.startTransaction());
    ASSERT_TRUE(here.run(call)) << here.lastError().text().toStdString();
    // Written by the job's thread and read by this one while both run, hence atomic. `theirs` is
    // an ordinary object and may be read only after the join.
    std::atomic<bool> finished{false};
    zdb::ScriptResult theirs;
    const ztest::TestDb& info = ztest::testDb();
    std::thread job([&] {
        // The thread opens its own connection: the other session must be a separate one to wait
        // for the lock, and Qt allows a database connection only in the thread that created it.
        zdb::SqlConnection c(QStringLiteral("aba_kolektif_job"));
        info.configure(c);
        theirs = zdb::runScript(c, call);
        finished = true;
    });
    // Gives the job time to connect and reach the lock. A posting that did not wait would be
    // through by then and have set `finished`.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(finished) << "the job did not wait for the re-posting";
    ASSERT_TRUE(here.commit());
    job.join();
    // The job that came second ends without an error: a line booked meanwhile is no failure to it.
    EXPECT_TRUE(theirs.ok) << theirs.error.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans WHERE modul_id_source='ABA' AND trans_id_source=%2").arg(DbName, q(id))),
              QStringLiteral("1"));
    EXPECT_EQ(placementVouchers().size(), 1);
}

// Removing and reposting work on the postings, not on the line: after the removal the browser
// still lists both lines, which is what makes the second posting possible.
TEST_F(CollectivePlacement, BrowserRemovesAndRepostsALineUnderApproval)
{
    saveSheetOf100();
    runJobs();
    openBrowser([&](Tfr_BrowseTransaksiABAKolektif& f) {
        ASSERT_EQ(f.MyQBrowseTabungan.rowCount(), 2);
        // Two lines marked: the removal takes one only.
        f.DBGrid1->selectAll();
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!"));
        f.DBGrid1->clearSelection();
        f.DBGrid1->setCurrentRow(1);  // BUDI, the other branch's account
        answers.nextQuestion(true);   // "Hapus Transaksi yang dipilih (1 record) ?"
        ledgertest::approveHere(answers, "spvaba", QStringLiteral("salah input"));
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
        EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), 2);  // the line stays
    });
    // Both sides of BUDI's line are gone, the placement row and the savings row, while ANI's stay
    // as they were.
    EXPECT_EQ(postings(), (QStringList{QStringLiteral("aba 001.01.000001 100 100000.00"), QStringLiteral("tab 001.T01 100 100000.00")}));
    // 1,350,000.25 less 250,000.25.
    EXPECT_EQ(balanceOf(QStringLiteral("001.01.000001")), rupiah("1100000"));
    EXPECT_EQ(savingsBalance("010.T01"), Amount());
    // Of three journals the two of the other branch's line went, one in each office.
    EXPECT_EQ(placementVouchers().size(), 1);

    // Posting both again books only the one without postings.
    openBrowser([&](Tfr_BrowseTransaksiABAKolektif& f) {
        f.DBGrid1->selectAll();
        answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (2 record) ?"
        ledgertest::approveHere(answers, "spvaba", QStringLiteral("posting ulang"));
        click(f, "bt_posting_jurnal");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (2 record) ?"));
    });
    // Four rows, not six: the message counts both marked lines, but the one that still had its
    // postings got no second set.
    EXPECT_EQ(postings().size(), 4);
    EXPECT_EQ(balanceOf(QStringLiteral("001.01.000001")), rupiah("1350000.25"));
    EXPECT_EQ(savingsBalance("010.T01"), rupiah("250000.25"));
}

// One line is marked as cancelled and the other moved into the month before, so each of them is
// refused by deletion and by posting for its own reason.
TEST_F(CollectivePlacement, BrowserRefusesCancelledAndEarlierMonthLines)
{
    saveSheetOf100();
    runJobs();
    const QString first = value(QStringLiteral("SELECT MIN(id) FROM %1.setoran_aba_kolektif").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal) VALUES (%2, 'ABA', '2024-03-15')").arg(DbName, q(first)));
    // The last day of February is just outside the current month of March.
    exec(QStringLiteral("UPDATE %1.setoran_aba_kolektif SET tgl_trans='2024-02-29' WHERE id<>%2").arg(DbName, first));
    const QStringList before = postings();
    openBrowser([&](Tfr_BrowseTransaksiABAKolektif& f) {
        // openBrowser() lists from 1 March, which would hide the line that has just been moved.
        f.tgl1->setDate(QDate(2024, 2, 1));
        f.bt_refreshClick();
        ASSERT_EQ(f.MyQBrowseTabungan.rowCount(), 2);
        struct Refusal {
            int row;
            const char* button;
            const char* text;
        };
        // Finds the cancelled line by its id so as not to rely on the order of the list. With two
        // rows, the other one is 1 less this number: 0 gives 1 and 1 gives 0.
        const int cancelledRow = f.MyQBrowseTabungan.value(0, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("id"))).toString() == first ? 0 : 1;
        const Refusal refusals[] = {
            {cancelledRow, "bt_delete", "Maaf, Harap hapus audit_trans terlebih dahulu..!"},
            {cancelledRow, "bt_posting_jurnal", "Maaf, Transaksi Pembatalan tidak dapat posting lagi..!"},
            {1 - cancelledRow, "bt_delete", "Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"},
            {1 - cancelledRow, "bt_posting_jurnal",
             "Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"},
        };
        // No question or approval is queued for these clicks, since each must be refused before
        // one is asked for.
        for (const Refusal& r : refusals) {
            f.DBGrid1->clearSelection();
            f.DBGrid1->setCurrentRow(r.row);
            click(f, r.button);
            EXPECT_EQ(answers.messageTexts().last(), QString::fromLatin1(r.text));
        }
    });
    // The server refuses the cancelled line too, whoever asks.
    EXPECT_FALSE(dm_qln1->MyCon2.run(QStringLiteral("CALL %1.sp_hapus_posting_aba_kolektif(%2)").arg(DbName, first)));
    // Neither the four refused clicks nor the direct call changed a posting.
    EXPECT_EQ(postings(), before);
}

TEST_F(CollectivePlacement, BrowserListsOnlyTheOfficesAUserMaySee)
{
    saveSheetOf100();
    // The lines were saved by the head-office user; from here on a user of office 010 looks at
    // them. The `false` at the end of openBrowser() leaves the user groups as they are.
    sectest::loginAs("tel10", "010", "010");
    openBrowser([&](Tfr_BrowseTransaksiABAKolektif& f) {
        // One of the two saved lines belongs to office 010, though "*" was asked for.
        ASSERT_EQ(f.MyQBrowseTabungan.rowCount(), 1);
        EXPECT_EQ(f.MyQBrowseTabungan.text(QStringLiteral("kode_kantor")), QStringLiteral("010"));
        // Wildcards typed in the filter are taken literally.
        f.nm_filter->setText(QStringLiteral("%_"));
        f.bt_refreshClick();
        // Taken as a pattern, "%_" would match any text of at least one character and the line
        // would stay. No receipt number or remark contains it literally, so the list is empty.
        EXPECT_EQ(f.MyQBrowseTabungan.rowCount(), 0);
    }, false);
}

// Goal: what the browser shows around its lines stays as it is: its
// caption, its buttons and the filter's hint, "Cell Mode" switching to
// single cells and back, and a line's journal previewed (that of the
// placement row the line booked). Method: a sheet of one placement line
// saved and posted, the browser opened from the menu on it.
TEST_F(CollectivePlacement, BrowserShowsItsButtonsSwitchesCellModeAndPreviewsALinesJournal)
{
    saveSheetOf100();
    runJobs();
    openBrowser([&](Tfr_BrowseTransaksiABAKolektif& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Browse Transaksi ABA Kolektif"));
        QStringList captions;
        for (QPushButton* b : {f.bt_refresh, f.bt_cell, f.bt_posting_jurnal, f.bt_preview_jurnal, f.bt_delete, f.bt_close})
            captions << b->text();
        EXPECT_EQ(captions, (QStringList{"Refresh", "Cell Mode", "Posting Jurnal", "Preview Jurnal", "Hapus Transaksi", "&Close"}));
        EXPECT_EQ(f.nm_filter->placeholderText(), QStringLiteral("<No Bukti> atau <Keterangan>"));
        // isHidden() tells that the gauge itself was hidden; it would not be true merely because a
        // parent is not shown.
        EXPECT_TRUE(f.sGauge1->isHidden());
        // The button is a switch: the first click goes to single cells, the second back to whole
        // rows.
        click(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->selectionBehavior(), QAbstractItemView::SelectItems);
        click(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
        ASSERT_GE(f.MyQBrowseTabungan.rowCount(), 1);
        f.DBGrid1->setCurrentRow(0);
        const QString line = f.MyQBrowseTabungan.value(0, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("id"))).toString();
        // A journal refers to the placement row, not to the sheet's line. The way is from the
        // line's id to the row with that id as its source, and from there to the journal.
        const QString placement = value(QStringLiteral("SELECT abatrans_id FROM %1.abatrans WHERE modul_id_source = 'ABA' AND "
                                                       "trans_id_source = %2 LIMIT 1")
                                            .arg(DbName, q(line)));
        QString shown;
        answers.nextModal([&](QDialog& d) {
            auto& p = static_cast<Tfr_PreviewJurnalUmum&>(d);
            shown = QString::number(p.MyQDataMaster.rowCount()) + u'|' + p.MyQDataMaster.text(QStringLiteral("trans_id_source"));
            // Closes the preview at once; what it showed is kept in `shown` and checked after the
            // click has returned.
            return int(QDialog::Rejected);
        });
        click(f, "bt_preview_jurnal");
        // One journal, and its source id is that of the placement row found above.
        EXPECT_EQ(shown, QStringLiteral("1|%1").arg(placement));
    });
}

}  // namespace collectiveaba
