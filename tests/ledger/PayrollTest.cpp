// Goal: a payroll recap becomes payroll lines and their journals the way
// accounting works it: the import keeps the lines that name a person or a
// cost centre, the save stores only the lines whose figures add up to the
// cent (a stated gross of 0 is not checked), and the browser posts the
// selected lines' "PYL" journals once every selected line may be posted,
// after one approval; a line has one journal however often, or by however
// many users at once, it is posted, and a posting the server refuses is
// reported, never called a success.
// Method: a recap written as an .xlsx workbook, the screens opened through
// the menu and driven by their buttons, file dialogs and requests answered
// by script; the concurrent postings run on connections of their own.
#include "core/MenuCommands.h"
#include "ledger/BrowseTransaksiJurnalGaji.h"
#include "ledger/TransaksiJurnalGaji.h"
#include "ledger/rules/PayrollRules.h"
#include "platform/sheet/SheetExport.h"
#include "platform/sheet/XlsReader.h"
#include "tests/ledger/LedgerFixture.h"

#include <QTemporaryDir>
#include <limits>
#include <thread>

using namespace ledgertest;

namespace {

// A recap line: description, gp, the meal allowance, two deductions, the
// stated gross, cash and transfer, the cost centre.
struct RecapRow {
    const char* keterangan;
    const char* gp;
    const char* makan;
    const char* gross;
    const char* potongan;  // pot_lain
    const char* cash;
    const char* transfer;
    const char* cost_center;
};

class Payroll : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.data_jurnal_gaji").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvgl', 'REPOSTING_JURNAL_KRE')").arg(DbName));
        setParam(QStringLiteral("ACC_PAYROLL_PERK_GAJI"), QStringLiteral("5010101"));
        setParam(QStringLiteral("ACC_PAYROLL_PERK_TUNJANGAN"), QStringLiteral("5010102"));
        setParam(QStringLiteral("ACC_PAYROLL_PERK_POTONGAN"), QStringLiteral("2010101"));
        setParam(QStringLiteral("ACC_PAYROLL_PERK_KAS"), QStringLiteral("1010102"));
        setParam(QStringLiteral("ACC_PAYROLL_PERK_TRANSFER"), QStringLiteral("1010101"));
        setParam(QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString());
        grant("akt1", "fr_TransaksiJurnalGaji");
        grant("akt1", "fr_BrowseTransaksiJurnalGaji");
    }

    // The recap as the payroll office sends it: sheet "Rekap", two heading
    // rows, lines from row 3 in columns A to AA.
    QString writeRecap(const std::vector<RecapRow>& lines)
    {
        zsheet::SheetExport sheet;
        sheet.name = QStringLiteral("Rekap");
        sheet.headerLines = {QStringLiteral("REKAP GAJI MARET 2024")};
        sheet.table.addColumn(QStringLiteral("keterangan"));
        for (int i = 0; i < 25; ++i)
            sheet.table.addColumn(QStringLiteral("c%1").arg(i), zsheet::ColumnKind::Decimal);
        sheet.table.addColumn(QStringLiteral("cost_center"));
        for (const RecapRow& l : lines) {
            QVector<QVariant> row(27, QVariant(0.0));
            row[0] = QString::fromLatin1(l.keterangan);
            row[1] = QString::fromLatin1(l.gp);
            row[2] = QString::fromLatin1(l.makan);
            row[10] = QString::fromLatin1(l.gross);
            row[16] = QString::fromLatin1(l.potongan);
            row[24] = QString::fromLatin1(l.cash);
            row[25] = QString::fromLatin1(l.transfer);
            row[26] = QString::fromLatin1(l.cost_center);
            sheet.table.addRow(row);
        }
        const QString path = dir.filePath(QStringLiteral("rekap.xlsx"));
        QString error;
        EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
        return path;
    }
    void importAndSave(const QString& path, int kind = 0)
    {
        runFromMenu<Tfr_TransaksiJurnalGaji>(answers, "Mfr_TransaksiJurnalGaji", "Transaksi Jurnal Payroll (Gaji)",
                                             [&](Tfr_TransaksiJurnalGaji& f) {
            f.no_kwitansi->setText(QStringLiteral("GAJI-03"));
            f.cb_kodetransaksi->setCurrentIndex(kind);
            answers.nextFileName(path);
            answers.nextQuestion(true);
            click(f, "bt_open");
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            click(f, "bt_save");
            EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
            EXPECT_FALSE(f.bt_save->isEnabled());
        });
    }
    static QString lineId(const char* keterangan)
    {
        return value(QStringLiteral("SELECT id FROM %1.data_jurnal_gaji WHERE keterangan=%2").arg(DbName, QuotedStr(keterangan)));
    }
    static QStringList journalOf(const QString& id)
    {
        return rows(QStringLiteral("SELECT d.kode_perk, d.debet, d.kredit FROM %1.transaksi_master m JOIN %1.transaksi_detail d "
                                   "ON d.master_id = m.trans_id WHERE m.modul_id_source='PYL' AND m.trans_id_source=%2 "
                                   "ORDER BY d.trans_id")
                        .arg(DbName, QuotedStr(id)));
    }
    // Selects the browser's rows of these lines and posts them, approved.
    void post(Tfr_BrowseTransaksiJurnalGaji& f, const QStringList& ids, bool approve = true)
    {
        f.DBGrid1->clearSelection();
        const int column = f.MyQBrowseTabungan.fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
            if (ids.contains(f.MyQBrowseTabungan.value(r, column).toString()))
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (approve) {
            answers.nextQuestion(true);
            approveHere(answers, "spvgl", QStringLiteral("gaji maret"));
        }
        click(f, "bt_posting_jurnal");
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(Payroll, TheRecapStoresTheLinesThatAddUp)
{
    const QString path = writeRecap({
        {"ANDI", "5000000", "500000", "5500000", "250000", "0", "5250000", "HO"},
        {"BUDI", "4000000", "0", "4000000", "0", "1000000", "3000000", "010"},
        {"TOTAL", "9000000", "500000", "9500000", "250000", "1000000", "8250000", ""},  // the sheet's total: dropped
        {"", "1", "0", "0", "0", "0", "0", "0"},                                           // blank: dropped
        {"TOTAL", "100", "0", "100", "0", "100", "0", "HO"},                               // names a cost centre: kept
        {"CICI", "3000000", "0", "3000000.01", "0", "3000000", "0", "001"},               // gross 0.01 off
        {"EKO", "3000000", "0", "3000000", "0", "2900000", "0", "001"},                    // paid 100,000 short
        {"DEDI", "1000", "0", "0", "0", "5", "0", "001"},                                  // stated gross 0: unchecked
    });
    runFromMenu<Tfr_TransaksiJurnalGaji>(answers, "Mfr_TransaksiJurnalGaji", "Transaksi Jurnal Payroll (Gaji)",
                                         [&](Tfr_TransaksiJurnalGaji& f) {
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 3, 15));
        answers.nextFileName(path);
        answers.nextQuestion(true);
        click(f, "bt_open");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
        EXPECT_EQ(f.MyQjurnalgajikolektif.rowCount(), 6);
        // No voucher number: the required field stops the save.
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.data_jurnal_gaji").arg(DbName)), "0");

        f.no_kwitansi->setText(QStringLiteral("GAJI-03"));
        answers.clear();
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Maaf, Untuk CICI harus diupload ulang\r\n karena total Gross THP belum sama")));
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Maaf, Untuk EKO harus diupload ulang\r\n karena total netto dengan total cash dan transfer")));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."));
        // The staged rows stay until Clear or Reset Data.
        EXPECT_EQ(f.MyQjurnalgajikolektif.rowCount(), 6);
        answers.nextQuestion(true);
        click(f, "bt_reset");
        EXPECT_EQ(f.MyQjurnalgajikolektif.rowCount(), 0);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT keterangan, kode_kantor, cost_center, uraian, no_bukti, gross_thp, total_transfer FROM "
                                  "%1.data_jurnal_gaji ORDER BY kode_kantor, keterangan").arg(DbName)),
              (QStringList{"ANDI|00|HO|Pembayaran Payroll Karyawan Staff|GAJI-03|5500000.00|5250000.00",
                           "TOTAL|00|HO|Pembayaran Payroll Karyawan Staff|GAJI-03|100.00|0.00",
                           "DEDI|001|001|Pembayaran Payroll Karyawan|GAJI-03|0.00|0.00",
                           "BUDI|010|010|Pembayaran Payroll Karyawan|GAJI-03|4000000.00|3000000.00"}));
}

TEST_F(Payroll, TheBrowserPostsOneJournalPerLineAndRefusesWhatMayNotBePosted)
{
    importAndSave(writeRecap({{"ANDI", "5000000", "500000", "5500000", "250000", "0", "5250000", "001"},
                              {"BUDI", "4000000", "0", "4000000", "0", "1000000", "3000000", "001"},
                              {"DEDI", "1000", "0", "0", "0", "5", "0", "001"}}));
    const QString andi = lineId("ANDI");
    const QString budi = lineId("BUDI");
    const QString dedi = lineId("DEDI");
    // BUDI's line was cancelled.
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source) VALUES (%2, 'PYL')").arg(DbName, QuotedStr(budi)));
    runFromMenu<Tfr_BrowseTransaksiJurnalGaji>(answers, "Mfr_BrowseTransaksiJurnalGaji", "Browse Transaksi Jurnal Gaji",
                                               [&](Tfr_BrowseTransaksiJurnalGaji& f) {
        click(f, "bt_refresh");
        ASSERT_EQ(f.MyQBrowseTabungan.rowCount(), 3);
        // ANDI current, BUDI selected too: BUDI is named and nothing posted.
        answers.clear();
        post(f, {andi, budi}, false);
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! (ID: ") + budi + u')'});
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), "0");

        // ANDI alone, twice: one journal, rewritten in place.
        for (int i = 0; i < 2; ++i) {
            answers.clear();
            post(f, {andi});
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"));
        }
        // DEDI's figures do not add up: the server refuses its journal.
        answers.clear();
        post(f, {dedi});
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Proses posting gagal untuk 1 dari 1 record:")));
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("berhasil")));
    });
    EXPECT_EQ(journalOf(andi), (QStringList{"5010101|5000000.00|0.00", "5010102|500000.00|0.00", "2010101|0.00|250000.00",
                                            "1010101|0.00|5250000.00"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='PYL'").arg(DbName)), "1");

    // A line of an earlier month is refused.
    exec(QStringLiteral("UPDATE %1.data_jurnal_gaji SET tgl='2024-02-29' WHERE id=%2").arg(DbName, QuotedStr(dedi)));
    runFromMenu<Tfr_BrowseTransaksiJurnalGaji>(answers, "Mfr_BrowseTransaksiJurnalGaji", "Browse Transaksi Jurnal Gaji",
                                               [&](Tfr_BrowseTransaksiJurnalGaji& f) {
        f.tgl1->setDate(QDate(2024, 2, 1));
        click(f, "bt_refresh");
        answers.clear();
        post(f, {dedi}, false);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("dibawah periode bulan berjalan...! (ID: ") + dedi));
    });
}

TEST_F(Payroll, TwoUsersPostingOneLineAtOnceLeaveOneJournal)
{
    importAndSave(writeRecap({{"ANDI", "5000000", "500000", "5500000", "250000", "0", "5250000", "001"}}));
    const QString andi = lineId("ANDI");
    bool ok[2] = {false, false};
    std::thread users[2];
    for (int i = 0; i < 2; ++i)
        users[i] = std::thread([&, i] {
            zdb::SqlConnection other(QStringLiteral("gaji_%1").arg(i));
            db().configure(other);
            ASSERT_TRUE(other.connect());
            ok[i] = other.run(QStringLiteral("CALL %1.sp_posting_jurnal_gaji('PYL', %2)").arg(DbName, andi));
            other.disconnect();
        });
    for (std::thread& t : users)
        t.join();
    EXPECT_TRUE(ok[0] && ok[1]);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='PYL'").arg(DbName)), "1");
    EXPECT_EQ(journalOf(andi).size(), 4);
}

TEST(PayrollRules, ASheetRowReadsItsAmountsInTheRecapsOrder)
{
    using namespace ledger::rules;
    QVector<QVariant> cells(27);
    cells[0] = QStringLiteral("HONOR KOMISARIS");
    cells[8] = 10.0;                       // column I: other allowances
    cells[9] = QStringLiteral("20.5");     // column J: skill allowance
    cells[26] = 10.0;                      // a cost centre typed as a number
    const PayrollLine l = LineOfSheetRow(cells);
    EXPECT_EQ(l[tunj_lain], Amount::fromInt(10));
    EXPECT_EQ(l[tunj_keahlian], Amount::fromText(u"20.5"));
    EXPECT_EQ(l[gross_thp], Amount());
    EXPECT_EQ(l.unreadable, QString());
    // An amount is read as the teller's amount field reads it: grouped by
    // "," in threes; anything else names the first such column and the row
    // is refused, never read as 0 or as another number.
    struct Case {
        QVariant cell;
        const char* amount;  // empty: unreadable
        const char* limit = "";  // what the refusal adds
    };
    const char* limit = ", jumlah harus di bawah 100,000,000,000,000";
    for (const Case& c : {Case{QStringLiteral("1,500,000"), "1500000.00"}, Case{QStringLiteral("abc"), ""},
                          Case{QStringLiteral("250,00"), ""}, Case{QStringLiteral("1,5"), ""}, Case{QStringLiteral("1.234,56"), ""},
                          Case{QStringLiteral("10.555"), ""}, Case{9.5e14, "", limit},
                          Case{QStringLiteral("12,345,678,901,234,567"), "", limit},
                          Case{std::numeric_limits<double>::quiet_NaN(), ""}}) {
        QVector<QVariant> row = cells;
        row[10] = c.cell;  // column K: gross
        const PayrollLine read = LineOfSheetRow(row);
        if (*c.amount)
            EXPECT_EQ(read[gross_thp].toSql(2), QString::fromLatin1(c.amount)) << c.cell.toString().toStdString();
        else
            EXPECT_EQ(read.unreadable, QStringLiteral("kolom K tidak terbaca (%1)%2").arg(c.cell.toString(), QLatin1String(c.limit)))
                << c.cell.toString().toStdString();
    }
    EXPECT_EQ(l.cost_center, QStringLiteral("10"));
    EXPECT_EQ(PayrollNarrative(2, l), QStringLiteral("Honarium Komisaris"));
    EXPECT_EQ(PayrollNarrative(1, l), QStringLiteral("Pembayaran Payroll Karyawan Management"));
    EXPECT_EQ(OfficeOfCostCenter(QStringLiteral("HO")), QStringLiteral("00"));

    QString error;
    QTemporaryDir dir;
    const QString notAWorkbook = dir.filePath(QStringLiteral("rekap.xls"));
    QFile f(notAWorkbook);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a workbook");
    f.close();
    EXPECT_FALSE(zsheet::readWorkbook(notAWorkbook, &error));
    EXPECT_FALSE(error.isEmpty());
}
