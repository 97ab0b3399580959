// Goal: a borrowing received from another bank is drawn down with the
// lender's schedule imported from a spreadsheet: the save writes the bills
// of this drawdown's batch only, the drawdown row, the deferred-cost row
// naming it, the balance and a balanced journal; costs that do not match
// the schedule, a line the import cannot read, and a batch that another
// drawdown took meanwhile are refused with nothing written; a lost reply
// books the drawdown once. Method: a 12-line schedule written as an .xlsx
// workbook, the screen opened as the menu does and worked as treasury
// would; the rows and journals read back.

#include "core/AddMemo.h"
#include "interbank/DaftarABPPinjaman.h"
#include "interbank/InterbankMenu.h"
#include "interbank/TransaksiPencairanPinjamanYangDiterima.h"
#include "interbank/rules/BorrowingDrawdown.h"
#include "core/AmountInput.h"
#include "platform/sheet/SheetExport.h"
#include "tests/interbank/BorrowingDeskFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QTemporaryDir>
#include <functional>

namespace pencairantest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;
using loantest::click;
using loantest::type;
using namespace interbank::rules;

// This number is both seeded in SetUp and written into column A of the sheets, so the borrowing
// picked on the screen and the imported lines refer to the same account.
const QString kRek = QStringLiteral("001.ABP.0001");
QString q(const QString& text) { return QuotedStr(text); }

// One row of the sheet, a field per column: a is column A and i is column I. The fields are
// QVariant so that a test can put text into a numeric column, or leave trailing cells empty, to
// see how the import reacts.
struct Line {
    QVariant a, b, c, d, e, f, g, h, i;
};

// The lender's sheet: a heading row, then one row per instalment.
QString writeSchedule(const QTemporaryDir& dir, const QString& name, const QVector<Line>& lines)
{
    // The heading occupies sheet row 1, so the element at index n of the lines lands on sheet row
    // n + 2. A fault planted at index 4 is therefore expected to be reported as "Baris 6".
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Sheet1");
    // The lender's sheet holds its figures as numbers and its dates as text.
    sheet.table.addColumn(QStringLiteral("no_rekening"));
    sheet.table.addColumn(QStringLiteral("tgl_trans"));
    sheet.table.addColumn(QStringLiteral("angsuran_ke"), zsheet::ColumnKind::Integer);
    // These six amounts follow the account, due date and instalment number, which makes nine
    // columns, A to I, in the order of the Line fields. The default column map reads indexes 0 to
    // 8, so moving a column here moves what the import reads.
    for (const char* c : {"angsuran_pokok", "angsuran_bunga", "os_pokok", "provisi", "adm", "biaya_trans"})
        sheet.table.addColumn(QString::fromLatin1(c), zsheet::ColumnKind::Decimal);
    for (const Line& l : lines)
        sheet.table.addRow({l.a, l.b, l.c, l.d, l.e, l.f, l.g, l.h, l.i});
    const QString path = dir.filePath(name);
    QString error;
    // A non-fatal check is used because the function returns a value, and a fatal ASSERT can only
    // stand in a void function. After a failed write the path is still returned and the import
    // that follows fails as well.
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
    return path;
}

// Twelve monthly instalments of 100,000 principal and 10,000 interest from
// 15 April 2024; provision 1,000, fee 500 and transaction cost 250 each.
QVector<Line> twelveLines()
{
    QVector<Line> out;
    // Counting from 15 March, i = 1 gives 04/15/2024 and i = 12 gives 03/15/2025. The outstanding
    // principal falls from 1,100,000 on the first line to 0 on the last. Day 15 cannot be a month,
    // so these dates read only one way; the date tests depend on that.
    for (int i = 1; i <= 12; ++i)
        out << Line{kRek, QDate(2024, 3, 15).addMonths(i).toString(QStringLiteral("MM/dd/yyyy")), i, 100000.0, 10000.0,
                    1200000.0 - 100000.0 * i, 1000.0, 500.0, 250.0};
    return out;
}

// Gives each test one verified borrowing with no earlier drawdown, so its first pick gets batch 1.
// Tests drive the screen inside openScreen and read the tables back with bills, value and rows.
class PencairanPinjaman : public desktest::BorrowingDeskTest {
protected:
    // Runs once before the first test of the suite, while SetUp runs again before each one;
    // anything a test changes in the tables has to be put back there, not here.
    static void SetUpTestSuite()
    {
        openBank("fr_TransaksiPencairanPinjamanYangDiterima");
        ledgertest::installReportTemplates();
    }
    void SetUp() override
    {
        newBook();
        const auto account = desktest::addLedgerAccount;
        // The three deferred-cost accounts are the ones the abp_integrasi row below names for
        // provision, fee and transaction cost. The journal expected in the first test debits them,
        // so the numbers must agree in all three places.
        account("1700101", "PROVISI PINJAMAN DITANGGUHKAN", "1", "D", "D");
        account("1700102", "ADM PINJAMAN DITANGGUHKAN", "1", "D", "D");
        account("1700103", "BIAYA TRANSAKSI DITANGGUHKAN", "1", "D", "D");
        // Several tests count rows over a whole table, without filtering by account, and expect
        // batch numbers to start at 1. Both hold only if nothing is left from an earlier test.
        for (const char* t : {"abptrans", "abp", "abp_integrasi", "abp_jadwal_angsuran", "abp_amortisasi", "abp_kode_trans", "user_log"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        // The doubled backslash reaches SQL as \_, which makes LIKE match a real underscore
        // instead of any single character. SETTING_VALIDASI is among the deleted parameters
        // because the first test sets it, and its value would otherwise carry over into later
        // tests.
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'ABP\\_%' OR id IN ('APP_TEMPLATE_NO_KUITANSI_ABP_PINJAMAN', "
                            "'SETTING_VALIDASI', 'ABA_PINJAMAN_FILTER_NON_AKTIF')")
                 .arg(DbName));
        // The migration test selects 109 by its position, index 2, after 100 and 101. Adding
        // another drawdown code before it would make that test choose the wrong one. The INSERT
        // names no columns, so the values must follow the table's own column order.
        exec(QStringLiteral("INSERT INTO %1.abp_kode_trans VALUES ('100', 'Pencairan Pinjaman Tunai', 'T'), "
                            "('101', 'Pencairan Pinjaman OB', 'O'), ('109', 'Migrasi Pinjaman', 'O'), ('300', 'Angsuran Tunai', 'T'), "
                            "('301', 'Angsuran OB', 'O')")
                 .arg(DbName));
        // Integration code 01 links a borrowing to its ledger accounts: 2100101 for principal and
        // 17001xx for the deferred costs. The borrowings inserted next refer to it through
        // kode_integrasi.
        exec(QStringLiteral("INSERT INTO %1.abp_integrasi (kode_integrasi, deskripsi_integrasi, perk_pokok, perk_provisi, perk_administrasi, "
                            "perk_biaya_trans) VALUES ('01', 'PINJAMAN BANK UMUM', '2100101', '1700101', '1700102', '1700103')")
                 .arg(DbName));
        // The two borrowings differ in verifikasi: 1 for the account the tests draw down, 0 for
        // the other. The start date of 1 March 2024 matters too, as the migration test expects the
        // screen to take it over as the transaction date.
        exec(QStringLiteral("INSERT INTO %1.abp (no_rekening, no_rekening_bank, nama_bank, kode_kantor, kode_integrasi, kode_perk, tgl_mulai, "
                            "jkw, verifikasi, status) VALUES (%2, '7788990011', 'BANK PEMBERI', '001', '01', '2100101', '2024-03-01', 12, 1, 1), "
                            "('001.ABP.0002', '', 'BANK BELUM VERIFIKASI', '001', '01', '2100101', '2024-03-01', 12, 0, 1)")
                 .arg(DbName, q(kRek)));
        startDay();
    }
    // The work on the screen happens inside the body. An ASSERT that fails there leaves only the
    // lambda, so table checks written after openScreen still run.
    void openScreen(const std::function<void(Tfr_TransaksiPencairanPinjamanYangDiterima&)>& body)
    {
        openDesk<Tfr_TransaksiPencairanPinjamanYangDiterima>("Mfr_TransaksiPencairanPinjamanYangDiterima", body);
    }
    void pick(Tfr_TransaksiPencairanPinjamanYangDiterima& f, const QString& rek)
    {
        // The reply is queued before the click because the search button opens a modal dialog and
        // does not return until it is closed. The account is captured by value, and the cast
        // requires that the next dialog to open is the borrowing list.
        answers.nextModal([rek](QDialog& d) {
            d.show();
            auto& picker = static_cast<Tfr_DaftarABPPinjaman&>(d);
            picker.bt_searchClick();
            // The row is found by account number in column 0, not by position, so the order in
            // which the list is sorted does not matter.
            for (int r = 0; r < picker.MyQABPPinjaman.rowCount(); ++r)
                if (picker.MyQABPPinjaman.value(r, 0).toString() == rek) {
                    picker.DBGrid1->setCurrentRow(r);
                    // The dialog's own choose handler decides the outcome, and its result is
                    // passed on as the modal's return value.
                    picker.bt_PilihClick();
                    return d.result();
                }
            ADD_FAILURE() << "no borrowing " << rek.toStdString();
            // Rejecting closes the list after the failure is recorded, so a missing account shows
            // up as a failed test and not as a dialog left waiting.
            return int(QDialog::Rejected);
        });
        click(f, "bt_search_no_rekening");
    }
    void importLines(Tfr_TransaksiPencairanPinjamanYangDiterima& f, const QVector<Line>& lines)
    {
        // ImportFrom is called directly, which passes by the file chooser, the question and the
        // column map dialog that the import button brings up; the column map test goes through the
        // button. The counter gives each import its own file, jadwal1.xlsx, then jadwal2.xlsx, so
        // none overwrites an earlier one.
        f.ImportFrom(writeSchedule(dir, QStringLiteral("jadwal%1.xlsx").arg(++files), lines));
    }
    // Amounts are typed as treasury would, with thousands separators. The screen's fields take
    // "1,200,000.00", whereas the same style as text in a schedule cell is refused.
    void fill(Tfr_TransaksiPencairanPinjamanYangDiterima& f, const char* pokok, const char* provisi, const char* adm, const char* biaya)
    {
        type(f, "jml_pokok", QString::fromLatin1(pokok));
        type(f, "jml_provisi", QString::fromLatin1(provisi));
        type(f, "jml_adm", QString::fromLatin1(adm));
        type(f, "jml_biaya", QString::fromLatin1(biaya));
    }
    QString bills(int batch)
    {
        // Bills carry my_kode_trans 200 and the drawdown itself 100. The result reads "count
        // principal interest", for example "12 1200000.00 120000.00". For a batch without bills
        // SUM is NULL and so is the whole CONCAT, so tests that expect no bills count rows
        // instead.
        return value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', SUM(kre_pokok), ' ', SUM(kre_bunga)) FROM %1.abptrans WHERE no_rekening=%2 "
                                    "AND my_kode_trans='200' AND batch_id=%3")
                         .arg(DbName, q(kRek))
                         .arg(batch));
    }

    // Belongs to the fixture object, which is created anew for each test; the workbooks are
    // removed with it.
    QTemporaryDir dir;
    int files = 0;
};


TEST_F(PencairanPinjaman, DrawdownWritesBillsRowCostsBalanceAndJournal)
{
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        // The receipt number is already filled in before a borrowing is picked, and the saved
        // drawdown row is expected to carry the same one.
        EXPECT_EQ(f.no_bukti->text(), QStringLiteral("001.000001"));
        pick(f, kRek);
        EXPECT_EQ(f.batch_id->value(), 1);
        EXPECT_EQ(f.nm_bank->text(), QStringLiteral("BANK PEMBERI"));
        importLines(f, twelveLines());
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
        EXPECT_EQ(f.MyQTempJadwal.rowCount(), 12);
        // The totals are sums of the imported lines: 12 x 100,000 principal and 12 x 10,000
        // interest.
        EXPECT_EQ(f.total_pokok->text(), QStringLiteral("1,200,000.00"));
        EXPECT_EQ(f.total_bunga->text(), QStringLiteral("120,000.00"));
        // The costs must equal the sums of their schedule columns or the save is refused: 12 x
        // 1,000 = 12,000, 12 x 500 = 6,000 and 12 x 250 = 3,000.
        fill(f, "1,200,000.00", "12,000.00", "6,000.00", "3,000.00");
        ASSERT_TRUE(f.bt_save->isEnabled());
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        // Fatal, because the queries below look up the drawdown, its cost row and its journal by
        // this id; with 0 they would only add misleading failures.
        ASSERT_NE(f.LastDrawdownId(), 0);
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        // Once the drawdown is booked, its schedule can no longer be replaced from this screen
        // until it is reset.
        EXPECT_FALSE(f.bt_import_jadwal->isEnabled());
        const QString id = QString::number(f.LastDrawdownId());
        EXPECT_EQ(bills(1), QStringLiteral("12 1200000.00 120000.00"));
        // CONCAT_WS leaves out NULL values, so a column that was not written shortens the text and
        // the comparison fails, even though the query itself succeeds.
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', tgl_trans, kode_trans, kuitansi, batch_id, tob, kre_pokok, kre_provisi, kre_adm, "
                                       "kre_biaya_trans, verifikasi) FROM %1.abptrans WHERE abptrans_id=%2")
                            .arg(DbName, id)),
                  QStringLiteral("2024-03-15 100 001.000001 1 T 1200000.00 12000.00 6000.00 3000.00 1"));
        // No WHERE clause: the single expected entry also proves that one drawdown writes one
        // deferred-cost row. Its trans_id_source holds the drawdown's id, which ties the two
        // together.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', my_kode_trans, trans_id_source, batch_id, provisi, administrasi, biaya_trans) "
                                      "FROM %1.abp_amortisasi")
                           .arg(DbName)),
                  QStringList{QStringLiteral("100 ") + id + QStringLiteral(" 1 12000.00 6000.00 3000.00")});
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', saldo_akhir_pokok, status) FROM %1.abp WHERE no_rekening=%2").arg(DbName, q(kRek))),
                  QStringLiteral("1200000.00 1"));
        // Cash is debited with the full principal against the borrowing account, then each cost is
        // debited to its deferred account and cash is credited once with 12,000 + 6,000 + 3,000 =
        // 21,000. Both sides come to 1,221,000. The lines are sorted by their id, so the order of
        // posting is checked too.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', d.kode_perk, d.debet, d.kredit) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                      "ON m.trans_id = d.master_id WHERE m.modul_id_source='ABP' AND m.trans_id_source=%2 ORDER BY d.trans_id")
                           .arg(DbName, q(id))),
                  (QStringList{"1010101 1200000.00 0.00", "2100101 0.00 1200000.00", "1700101 12000.00 0.00", "1700102 6000.00 0.00",
                               "1700103 3000.00 0.00", "1010101 0.00 21000.00"}));
        // The validation print of the journal.
        sectest::setParam(QStringLiteral("SETTING_VALIDASI"), QStringLiteral("QOV"));
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        click(f, "bt_validasi");
        EXPECT_TRUE(f.LastValidationText().startsWith(QStringLiteral("D...KAS TELLER 1,200,000\r\n"))) << f.LastValidationText().toStdString();
    });
}

// The first three cases spoil one cost and the last one the principal, by a single cent in three
// of the four, so the comparison has to be exact and not within a tolerance.
TEST_F(PencairanPinjaman, CostsNotMatchingTheScheduleAreRefusedWithNothingWritten)
{
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        pick(f, kRek);
        importLines(f, twelveLines());
        struct Case { const char* pokok; const char* provisi; const char* adm; const char* biaya; const char* message; };
        const Case cases[] = {
            {"1,200,000.00", "12,000.01", "6,000.00", "3,000.00", "Maaf, jumlah Provisi tidak sama dengan jumlah rincian Provisi pada jadwal...!"},
            {"1,200,000.00", "12,000.00", "5,999.99", "3,000.00", "Maaf, jumlah Adm tidak sama dengan jumlah rincian Adm pada jadwal...!"},
            {"1,200,000.00", "12,000.00", "6,000.00", "0.00",
             "Maaf, jumlah Biaya Transaksi tidak sama dengan jumlah rincian Biaya Transaksi pada jadwal...!"},
            {"1,199,999.99", "12,000.00", "6,000.00", "3,000.00", "Maaf, Jumlah Pokok vs Total Angsuran Pokok TIDAK SAMA...!"},
        };
        for (const Case& c : cases) {
            // All four fields are typed again for each case, which clears the wrong figure of the
            // case before. No answer to the save question is queued, since each click is expected
            // to end at the refusal.
            fill(f, c.pokok, c.provisi, c.adm, c.biaya);
            click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QString::fromLatin1(c.message));
        }
    });
    // The lines stay imported on the screen, but neither the bills and drawdown row nor the
    // deferred-cost row may exist after four refused saves.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abp_amortisasi").arg(DbName)), QStringLiteral("0"));
}

TEST_F(PencairanPinjaman, AnUnreadableLineStopsTheImportAndIsNamed)
{
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        pick(f, kRek);
        importLines(f, twelveLines());
        QVector<Line> bad = twelveLines();
        // Index 4 is the fifth instalment, on sheet row 6, and d is the principal in column D; the
        // message has to name exactly that cell.
        bad[4].d = QStringLiteral("100.000,00");  // a thousands separator of another locale: not guessed
        importLines(f, bad);
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Baris 6 kolom D : bukan angka yang valid")))
            << answers.messageTexts().last().toStdString();
        // The earlier import stands untouched; no line was half-written.
        EXPECT_EQ(f.MyQTempJadwal.rowCount(), 12);
        // A blank account cell skips its line (the lender's total row).
        QVector<Line> lines = twelveLines();
        // Has amounts but no account, date or instalment number. If it were imported there would
        // be 13 rows, one of them without a due date; the query below expects 12 rows and no NULL
        // date.
        lines << Line{QString(), QString(), QString(), 1200000.0, 120000.0};
        importLines(f, lines);
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', SUM(tgl_trans IS NULL)) FROM %1.abp_jadwal_angsuran").arg(DbName)),
                  QStringLiteral("12 0"));
    });
}

// Goal: an imported schedule is the schedule in the file or nothing: a due
// date that does not read, a day-first file read month-first, a missing or
// repeated instalment refuse the whole import, naming the line. Method:
// twelve good lines imported first, then each broken file; the first
// import must stand.
TEST_F(PencairanPinjaman, AScheduleThatDoesNotReadOneWayIsRefusedWhole)
{
    // breakIt changes a fresh copy of the twelve good lines. The refusal holds only the first line
    // of the message; the closing line, the same for all cases, is added at the comparison.
    struct Case {
        const char* name;
        std::function<void(QVector<Line>&)> breakIt;
        QString refusal;
    };
    // Row numbers follow from the heading on row 1: index 1 is row 3 and index 6 is row 8.
    // Removing index 4 takes out instalment 5, a gap that belongs to no row, so the message names
    // the instalment. Setting index 5 to 5 repeats on row 7 the instalment already found on row 6.
    const Case cases[] = {
        {"iso_date", [](QVector<Line>& l) { l[1].b = QStringLiteral("2024-05-15"); },
         QStringLiteral("Baris 3 kolom B : tanggal jatuh tempo tidak terbaca (2024-05-15), format yang dipakai bulan/tanggal/tahun (MM/dd/yyyy), tahun 1900 s/d 9999")},
        {"day_first_date", [](QVector<Line>& l) { l[6].b = QStringLiteral("15/10/2024"); },
         QStringLiteral("Baris 8 kolom B : tanggal jatuh tempo tidak terbaca (15/10/2024), format yang dipakai bulan/tanggal/tahun (MM/dd/yyyy), tahun 1900 s/d 9999")},
        // Due on the 5th, written day-first: every date also reads month-first.
        {"day_first_file_with_small_days",
         [](QVector<Line>& l) {
             // Gives 05/04/2024, 05/05/2024 and so on: the day is 5 throughout and no month
             // exceeds 12, so no line settles the order. The refusal therefore names the first
             // data row.
             for (int i = 0; i < l.size(); ++i)
                 l[i].b = QDate(2024, 3, 5).addMonths(i + 1).toString(QStringLiteral("dd/MM/yyyy"));
         },
         QStringLiteral("Baris 2 kolom B : tanggal jatuh tempo 05/04/2024 dapat dibaca bulan/tanggal atau tanggal/bulan, isi kolom tanggal "
                        "sebagai tanggal Excel")},
        {"missing_instalment", [](QVector<Line>& l) { l.remove(4); }, QStringLiteral("Angsuran ke 5 tidak ada pada jadwal")},
        {"repeated_instalment", [](QVector<Line>& l) { l[5].c = 5; }, QStringLiteral("Baris 7 kolom C : angsuran ke 5 sudah ada pada baris 6")},
    };
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        pick(f, kRek);
        importLines(f, twelveLines());
        for (const Case& c : cases) {
            QVector<Line> lines = twelveLines();
            c.breakIt(lines);
            // Drops the messages of the import before, so that the last message found must come
            // from this one.
            answers.clear();
            importLines(f, lines);
            // value() with an index out of range returns an empty string, so an import that showed
            // no message at all fails the comparison; last() may not be called on an empty list.
            EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1),
                      c.refusal + QStringLiteral("\r\nImport dibatalkan, tidak ada data yang disimpan !"))
                << c.name;
            // A fingerprint of the first import: 12 rows, earliest due date 15 April 2024 and
            // instalment numbers adding up to 1 + 2 + ... + 12 = 78. A partly replaced schedule
            // would change at least one of them in these cases.
            EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', MIN(tgl_trans), ' ', SUM(angsuran_ke)) FROM %1.abp_jadwal_angsuran")
                                .arg(DbName)),
                      QStringLiteral("12 2024-04-15 78"))
                << c.name;
        }
        // A date whose day is small reads month-first once another line of
        // the file shows that order.
        QVector<Line> early = twelveLines();
        // On its own this could be 5 April or 4 May. The other lines, such as 05/15/2024, can only
        // be month-first, so it is read as 5 April.
        early[0].b = QStringLiteral("04/05/2024");
        answers.clear();
        importLines(f, early);
        EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1), QStringLiteral("Proses Import Selesai..."));
        EXPECT_EQ(value(QStringLiteral("SELECT MIN(tgl_trans) FROM %1.abp_jadwal_angsuran").arg(DbName)), QStringLiteral("2024-04-05"));
    });
}

TEST_F(PencairanPinjaman, ASecondDrawdownWritesOnlyItsOwnBatch)
{
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        pick(f, kRek);
        importLines(f, twelveLines());
        fill(f, "1,200,000.00", "12,000.00", "6,000.00", "3,000.00");
        answers.nextQuestion(true);
        click(f, "bt_save");
        // The reset clears the finished drawdown from the screen; the same borrowing is then
        // picked again and gets the next batch number.
        click(f, "bt_reset");
        pick(f, kRek);
        EXPECT_EQ(f.batch_id->value(), 2);
        EXPECT_EQ(f.MyQTempJadwal.rowCount(), 0);  // the first batch's lines are not this drawdown's
        // The first three lines keep the instalments complete from 1 to 3. Their costs are set to
        // zero to match the zeros typed below, and the principal is 3 x 100,000 = 300,000.
        QVector<Line> three = twelveLines().mid(0, 3);
        for (Line& l : three)
            l.g = l.h = l.i = 0.0;
        importLines(f, three);
        fill(f, "300,000.00", "0.00", "0.00", "0.00");
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
    });
    // Batch 1 must look just as it did after its own save. Had the second save written the first
    // batch's lines again, its count would rise above 12.
    EXPECT_EQ(bills(1), QStringLiteral("12 1200000.00 120000.00"));
    EXPECT_EQ(bills(2), QStringLiteral("3 300000.00 30000.00"));
    // The balance covers both batches: 1,200,000 + 300,000.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.abp WHERE no_rekening=%2").arg(DbName, q(kRek))), QStringLiteral("1500000.00"));
}

// Two tellers draw down one borrowing: the second's batch was taken while
// its schedule sat on the screen. Its save is refused under the lock and
// writes nothing.
TEST_F(PencairanPinjaman, ABatchTakenMeanwhileIsRefused)
{
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        pick(f, kRek);
        importLines(f, twelveLines());
        fill(f, "1,200,000.00", "12,000.00", "6,000.00", "3,000.00");
        // The other teller's drawdown of batch 1, with its balance and journal.
        exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, batch_id, kre_pokok, "
                            "verifikasi, userid, kode_kantor) VALUES (990500, '2024-03-15', %2, '100', '100', 1, 500000, '1', '501', '001')")
                 .arg(DbName, q(kRek)));
        exec(QStringLiteral("CALL %1.sp_ABPSetSaldoAkhir(%2)").arg(DbName, q(kRek)));
        // The id must be the one given to the row inserted above, as the journal is posted from
        // that row.
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_abp('ABP', 990500)").arg(DbName));
        // Answers are used in the order they are queued: first yes to the save, then no to trying
        // again. Without the second answer being no, the same refused save would be attempted
        // anew.
        answers.nextQuestion(true);   // "Pastikan ..."
        answers.nextQuestion(false);  // "Proses Simpan ... Gagal...!, Coba lagi ?": no
        click(f, "bt_save");
        // All messages are searched, because the refusal need not be the last text shown once the
        // retry question has followed it.
        bool named = false;
        for (const QString& m : answers.messageTexts())
            named = named || m.contains(QStringLiteral("Batch 1 sudah dipakai pencairan lain"));
        EXPECT_TRUE(named) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    // Only bills are counted, because abptrans does hold the other teller's drawdown row with code
    // 100.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans WHERE my_kode_trans='200'").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abp_amortisasi").arg(DbName)), QStringLiteral("0"));
}

TEST_F(PencairanPinjaman, ALostReplyBooksTheDrawdownOnce)
{
    // The proxy is declared first because the connection redirect refers to it; being destroyed in
    // reverse order, the redirect is gone before the proxy. Both are set up before the screen
    // opens, so the screen's statements pass through the proxy.
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        pick(f, kRek);
        importLines(f, twelveLines());
        fill(f, "1,200,000.00", "12,000.00", "6,000.00", "3,000.00");
        // Armed only after the pick and the import, right before the save, so that the lost reply
        // falls within the save.
        proxy.loseNext(QStringLiteral("sp_ABPKunci"), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(f, "bt_save");
        // Proves that the loss really took place. Without it the test would also pass if the
        // statement never went through the proxy, and would say nothing about the retry.
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        EXPECT_NE(f.LastDrawdownId(), 0);
    });
    // A save booked twice would show here as 24 bills, or below as two drawdown rows or two
    // journals.
    EXPECT_EQ(bills(1), QStringLiteral("12 1200000.00 120000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abptrans WHERE my_kode_trans='100'").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='ABP'").arg(DbName)), QStringLiteral("1"));
}

TEST_F(PencairanPinjaman, MigrationOfAnEarlierBorrowingPostsNoJournal)
{
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        f.cb_kode_trans->setCurrentIndex(2);  // 109
        // The handler is called directly, so the screen reacts to the new code without relying on
        // what a change of index set off by code triggers.
        f.cb_kode_transClick();
        // isVisibleTo asks whether the group would be shown with the screen, so the check does not
        // depend on the window being visible itself.
        EXPECT_TRUE(f.gb_migrasi->isVisibleTo(&f));
        pick(f, kRek);
        // Picking a borrowing while the migration code is selected sets the transaction date to
        // its start date from SetUp, not to the working day.
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 3, 1));
        // Migrated on 15 March 2024: nothing was due before March, so the
        // whole costs remain and the principal outstanding is all of it.
        importLines(f, twelveLines());
        fill(f, "1,200,000.00", "12,000.00", "6,000.00", "3,000.00");
        // The remaining amounts are typed apart from the original ones. The first instalment falls
        // due in April, so nothing has been amortised and the two sets are equal.
        type(f, "jml_migrasi_pokok", QStringLiteral("1,200,000.00"));
        type(f, "jml_migrasi_provisi", QStringLiteral("12,000.00"));
        type(f, "jml_migrasi_adm", QStringLiteral("6,000.00"));
        type(f, "jml_migrasi_biaya", QStringLiteral("3,000.00"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='ABP'").arg(DbName)), QStringLiteral("0"));
    // A migration leaves two rows besides the bills: the drawdown with code 109 and a repayment
    // row with code 309. The latter carries 0.00 principal, as the outstanding amount equals the
    // amount borrowed.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', my_kode_trans, kode_trans, kre_pokok) FROM %1.abptrans WHERE my_kode_trans <> '200' "
                                  "ORDER BY my_kode_trans")
                       .arg(DbName)),
              (QStringList{"100 109 1200000.00", "300 309 0.00"}));
    // The migrated borrowing is its rows alone: its ledger balance comes
    // with the ledger's own opening, not from this screen.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2100101 borrowings principal: ledger 0.00 sub-ledger -1,200,000.00")},
                            QStringLiteral("a migration of an earlier borrowing posts no journal"));
    ztest::expectBooksAgree(QStringLiteral("after the migration"));
    // The rules tests after this one share the program's bank and find no
    // declaration: the migrated borrowing goes again.
    for (const char* t : {"abptrans", "abp_amortisasi"})
        exec(QStringLiteral("DELETE FROM %1.%2 WHERE no_rekening=%3").arg(DbName, QString::fromLatin1(t), q(kRek)));
    // Runs after the rows are deleted, so that the stored balance is worked out without them.
    exec(QStringLiteral("CALL %1.sp_ABPSetSaldoAkhir(%2)").arg(DbName, q(kRek)));
}

// Goal: the import shows its column map in the "Mapping Field" dialog; the
// confirmed lines replace it for the next imports, and the values are taken
// by their place in the map: a lender's sheet with interest in column D and
// principal in E imports right once the two lines are swapped. A map line
// that names no column stops the import before anything is written.
TEST_F(PencairanPinjaman, TheColumnMapIsShownEditedAndReadByPlace)
{
    // Only the two amounts change places; the sheet's headings stay as they are, so the heading
    // over column D still says principal while the cells hold interest.
    QVector<Line> swapped = twelveLines();
    for (Line& l : swapped)
        std::swap(l.d, l.e);
    const QString file = writeSchedule(dir, QStringLiteral("tukar.xlsx"), swapped);
    openScreen([&](Tfr_TransaksiPencairanPinjamanYangDiterima& f) {
        pick(f, kRek);
        // Runs one import through the button, with the file name, the question and the map dialog
        // answered in advance. The edit function receives the map as shown and returns the new
        // text, or a null QString to cancel the dialog.
        const auto importWithMap = [&](const std::function<QString(const QString&)>& edit) {
            QString caption;
            answers.nextFileName(file);
            answers.nextQuestion(true);  // "Jalankan Proses Import Jadwal Angsuran ?"
            answers.nextModal([&](QDialog& d) {
                auto& memo = static_cast<Tfr_AddMemo&>(d);
                caption = memo.windowTitle();
                const QString text = edit(memo.Memo1->toPlainText());
                // Tests for null and not for empty, so an edit could still confirm an empty map.
                if (text.isNull())
                    return int(QDialog::Rejected);
                memo.Memo1->setPlainText(text);
                memo.bt_okClick();
                return memo.result();
            });
            click(f, "bt_import_jadwal");
            // The caption is set only inside the dialog's reply, so this also fails if the map was
            // never shown.
            EXPECT_EQ(caption, QStringLiteral("Mapping Field"));
        };
        // Shown as it stands, left as it is: principal read from D.
        QString shown;
        importWithMap([&](const QString& text) {
            shown = text;
            return QString();
        });
        // Cancelling the dialog keeps the map and the import still runs. Principal is read from
        // column D, which holds interest here, hence the total of 12 x 10,000 = 120,000 below.
        EXPECT_EQ(shown.split(u'\n'), DefaultScheduleMap());
        EXPECT_EQ(f.total_pokok->text(), QStringLiteral("120,000.00"));
        // A line without a column: refused, the import stops.
        answers.clear();
        // Only the "=F" is dropped. The total checked afterwards is still that of the previous
        // import, which shows the lines were left alone.
        importWithMap([](const QString& text) { return QString(text).replace(QStringLiteral("os_pokok=F"), QStringLiteral("os_pokok")); });
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Mapping Field tidak dikenali : os_pokok"));
        EXPECT_EQ(f.total_pokok->text(), QStringLiteral("120,000.00"));
        // The fourth value from E, the fifth from D, whatever fields the lines name.
        importWithMap([](const QString& text) {
            // The text is copied first because replace changes the string it is called on. The
            // small "e" is deliberate input: a column letter counts in either case.
            return QString(text).replace(QStringLiteral("angsuran_pokok=D"), QStringLiteral("angsuran_pokok=e"))
                .replace(QStringLiteral("angsuran_bunga=E"), QStringLiteral("angsuran_bunga=D"));
        });
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
        EXPECT_EQ(f.total_pokok->text(), QStringLiteral("1,200,000.00"));
        EXPECT_EQ(f.total_bunga->text(), QStringLiteral("120,000.00"));
        // The edited map is the one shown next time.
        importWithMap([&](const QString& text) {
            shown = text;
            return QString();
        });
        EXPECT_TRUE(shown.contains(QStringLiteral("angsuran_pokok=e"))) << shown.toStdString();
        EXPECT_EQ(f.total_pokok->text(), QStringLiteral("1,200,000.00"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(COUNT(*), ' ', SUM(angsuran_pokok), ' ', SUM(angsuran_bunga)) FROM %1.abp_jadwal_angsuran "
                                   "WHERE no_rekening=%2")
                        .arg(DbName, q(kRek))),
              QStringLiteral("12 1200000.00 120000.00"));
}

TEST(BorrowingRules, ColumnMapLinesNameTheirColumns)
{
    // An empty refusal means the map is accepted and the columns are compared; otherwise the
    // columns are ignored and the message must match in full.
    struct Case {
        QStringList map;
        QVector<int> columns;
        const char* refusal;
    };
    // Columns count from 0, so C is 2 and AA, following Z at 25, is 26. Spaces around names and
    // letters are dropped and blank lines skipped. A tenth line, "lain=J", adds nothing to the
    // nine columns returned. One bad line refuses the whole map, and a map of blank lines has a
    // message of its own.
    const Case cases[] = {
        {DefaultScheduleMap(), {0, 1, 2, 3, 4, 5, 6, 7, 8}, ""},
        {{QStringLiteral(" a = c "), QString(), QStringLiteral("b=AA")}, {2, 26}, ""},
        {DefaultScheduleMap() + QStringList{QStringLiteral("lain=J")}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, ""},
        {{QStringLiteral("no_rekening=A"), QStringLiteral("tgl_trans")}, {}, "Mapping Field tidak dikenali : tgl_trans"},
        {{QStringLiteral("tgl_trans=B1")}, {}, "Mapping Field tidak dikenali : tgl_trans=B1"},
        {{QStringLiteral("x=ABCD")}, {}, "Mapping Field tidak dikenali : x=ABCD"},
        {{QStringLiteral(" "), QString()}, {}, "Isian masih kosong !"},
    };
    for (const Case& c : cases) {
        const auto got = ScheduleMapColumns(c.map);
        if (*c.refusal) {
            // Fatal, since std::get on the other alternative would throw and end the test before
            // the remaining cases.
            ASSERT_TRUE(std::holds_alternative<LineRefusal>(got)) << c.map.join(u'|').toStdString();
            EXPECT_EQ(std::get<LineRefusal>(got).text, QString::fromLatin1(c.refusal));
        } else {
            ASSERT_TRUE(std::holds_alternative<QVector<int>>(got)) << c.map.join(u'|').toStdString();
            EXPECT_EQ(std::get<QVector<int>>(got), c.columns) << c.map.join(u'|').toStdString();
        }
    }
    // A map column past the row's end gives an empty cell.
    EXPECT_EQ(MappedCells({QStringLiteral("x"), 5}, {1, 0, 7}), (QVector<QVariant>{5, QStringLiteral("x"), QVariant()}));
}

TEST(BorrowingRules, MigrationRemaindersCountOnlyLinesDueBeforeTheMigrationMonth)
{
    // Lines due on the 15th of January, February, March and April.
    QVector<ScheduleLine> lines;
    for (int m = 1; m <= 4; ++m) {
        ScheduleLine l;
        l.tgl_trans = QDate(2024, m, 15);
        l.provisi = Amount::fromInt(1000);
        l.adm = Amount::fromInt(500);
        l.biaya_trans = Amount::fromInt(250);
        lines << l;
    }
    lines << ScheduleLine{};  // no due date: never counted
    // For a migration in March the January and February lines count as amortised: 4,000 - 2 x
    // 1,000 = 2,000 provision. The March line falls in the migration month itself and still
    // remains.
    const MigrationRemainders r = RemaindersAt(QDate(2024, 3, 1), Amount::fromInt(4000), Amount::fromInt(2000), Amount::fromInt(1000), lines);
    EXPECT_EQ(r.provisi, Amount::fromInt(2000));  // January and February amortised
    EXPECT_EQ(r.adm, Amount::fromInt(1000));
    EXPECT_EQ(r.biaya_trans, Amount::fromInt(500));
    // The line of 15 January lies before the 31st yet is not deducted, because the comparison goes
    // by month and not by day. The full 4,000 remains.
    EXPECT_EQ(RemaindersAt(QDate(2024, 1, 31), Amount::fromInt(4000), {}, {}, lines).provisi, Amount::fromInt(4000));
}

TEST(BorrowingRules, ScheduleCellsAreReadDefensively)
{
    struct Case { const char* name; QVariant cell; bool ok; const char* amount; };
    // At most two decimals are accepted. 0.1 + 0.2 gives a binary value slightly above 0.3, which
    // is taken as noise and read as 0.3000, while the third decimal of 1000.555 is real and
    // refused. A blank cell counts as zero, and text must be a plain number without separators or
    // exponent.
    const Case cases[] = {
        {"number", 1234.5, true, "1234.5000"},
        {"float_noise", 0.1 + 0.2, true, "0.3000"},
        {"plain_text", QStringLiteral("1234.56"), true, "1234.5600"},
        {"negative_text", QStringLiteral("-5"), true, "-5.0000"},
        {"blank", QString(), true, "0.0000"},
        {"thousands_separator", QStringLiteral("1,234.56"), false, ""},
        {"three_decimals", QStringLiteral("1.234"), false, ""},
        {"three_decimals_number", 1000.555, false, ""},
        {"letters", QStringLiteral("12abc"), false, ""},
        {"exponent", QStringLiteral("1e6"), false, ""},
        {"too_large", 1e16, false, ""},
        {"sql_text", QStringLiteral("1'); DROP TABLE abptrans; --"), false, ""},
    };
    for (const Case& c : cases) {
        // The tested cell stands at index 3, column D, among otherwise good cells, so a refusal
        // can only concern that cell. The 7 is the row number to be quoted in the message.
        const ParsedLine p = ParseScheduleLine({kRek, QStringLiteral("04/15/2024"), 1, c.cell, 0.0, 0.0, 0.0, 0.0, 0.0}, 7);
        const auto* line = std::get_if<ScheduleLine>(&p);
        EXPECT_EQ(line != nullptr, c.ok) << c.name;
        if (line)
            EXPECT_EQ(line->angsuran_pokok.toSql(4), QString::fromLatin1(c.amount)) << c.name;
        else if (const auto* r = std::get_if<LineRefusal>(&p))
            EXPECT_TRUE(r->text.startsWith(QStringLiteral("Baris 7 kolom D"))) << c.name;
    }
    // The due date: MM/dd/yyyy text or a date cell; anything else refused.
    const auto dateOf = [](const QVariant& cell) -> std::optional<QDate> {
        // Only four cells are given; the missing trailing ones do not cause a refusal, so the
        // outcome depends on the date alone.
        const ParsedLine p = ParseScheduleLine({kRek, cell, 1, 0.0}, 2);
        if (const auto* r = std::get_if<LineRefusal>(&p)) {
            EXPECT_TRUE(r->text.startsWith(QStringLiteral("Baris 2 kolom B : tanggal jatuh tempo tidak terbaca"))) << r->text.toStdString();
            return std::nullopt;
        }
        return std::get<ScheduleLine>(p).tgl_trans;
    };
    EXPECT_EQ(dateOf(QStringLiteral("04/15/2024")), QDate(2024, 4, 15));
    EXPECT_EQ(dateOf(QDate(2024, 4, 15)), QDate(2024, 4, 15));
    EXPECT_EQ(dateOf(QStringLiteral("15/04/2024")), std::nullopt);  // no 15th month
    // Refused although it has only one meaning: the month must be written with two digits.
    EXPECT_EQ(dateOf(QStringLiteral("4/15/2024")), std::nullopt);
    EXPECT_EQ(dateOf(QStringLiteral("2024-04-15")), std::nullopt);
    EXPECT_EQ(dateOf(QVariant()), std::nullopt);
    // A blank account gives neither a line nor a refusal but a third result, a line to skip, even
    // though the other cells are filled.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ParseScheduleLine({QString(), QStringLiteral("04/15/2024"), 1, 5.0}, 3)));
    EXPECT_TRUE(std::holds_alternative<LineRefusal>(ParseScheduleLine({kRek, QVariant(), 2.5}, 3)));
}

}  // namespace pencairantest
