// Goal: the partner's daily file is stored once per receipt code, on its
// own day, with the loan its contract names; the totals warn when they
// differ; each payment is booked into savings once, also when two users
// process it at the same moment and when the partner's procedure commits
// on its own; a failing booking leaves the payment unmarked and is shown.
// Method: partner files written as workbooks; payments of a stub partner
// schema; the screen opened from its menu item, buttons pressed with
// scripted answers; rows, balances and messages read back. The race runs
// the other user's processing on a connection of its own while a third
// session holds the reconciliation row.
#include "channels/EntryRekonselPPT.h"
#include "core/SaveScript.h"
#include "platform/db/SqlScript.h"
#include "platform/sheet/SheetExport.h"
#include "tests/channels/PaymentPointFixture.h"

#include <QTemporaryDir>
#include <thread>

namespace pptrekonseltest {

using namespace ppttest;

// A partner file row: contract, name, instalment, date text, billed,
// receipt code, paid.
using FileRow = std::array<const char*, 7>;

class PptRekonsel : public PptTest {
protected:
    QString writeFile(const std::vector<FileRow>& lines)
    {
        zsheet::SheetExport sheet;
        sheet.name = QStringLiteral("Data Rekon");
        for (char c = 'A'; c <= 'H'; ++c)
            sheet.table.addColumn(QString(QChar(c)), zsheet::ColumnKind::Text, 60, QStringLiteral("Kolom ") + QChar(c));
        int n = 0;
        for (const FileRow& l : lines) {
            QVector<QVariant> row{QString::number(++n)};
            for (const char* cell : l)
                row << QString::fromUtf8(cell);
            sheet.table.addRow(row);
        }
        const QString path = dir_.filePath(QStringLiteral("rekon%1.xlsx").arg(++files_));
        QString error;
        EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, zsheet::ExportStyle(), &error)) << error.toStdString();
        return path;
    }
    void open(const std::function<void(Tfr_EntryRekonselPPT&)>& body)
    {
        ledgertest::runFromMenu<Tfr_EntryRekonselPPT>(answers, "Mfr_EntryRekonselPPT", "Entry Rekonsel Payment Point", body);
    }
    void import(Tfr_EntryRekonselPPT& f, const QString& path)
    {
        answers.nextFileName(path);
        answers.nextQuestion(true);  // "Jalankan Proses Import ?"
        f.bt_openClick();
    }
    static void current(Tfr_EntryRekonselPPT& f, const char* receipt)
    {
        for (int r = 0; r < f.MyQPayment.rowCount(); ++r)
            if (f.MyQPayment.value(r, f.MyQPayment.fieldIndex(QStringLiteral("ReceiptCode"))).toString() == QString::fromLatin1(receipt))
                f.DBGrid1->setCurrentRow(r);
    }
    static QStringList stored()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', id_pembayaran, tgl, no_rekening, nasabah_id, nominal_dibayar, trans_id_source) "
                                   "FROM %1.rekonsel_boq ORDER BY id")
                        .arg(DbName));
    }
    QTemporaryDir dir_;
    int files_ = 0;
};

const QString kCode = QStringLiteral("Maaf, ID Pembayaran Sudah ada, Silahkan dicek Data Rekonsel...!!!");
const QString kDate = QStringLiteral("Maaf, Tanggal Transaksi Berbeda dengan Data Rekonsel...!!!");
const QString kTotals = QStringLiteral("Total Rekonsel dengan Total Pembayaran Tidak sama, silahkan dicek detail...!!!");

// A file imported twice stores nothing the second time; a row of another
// day and a row with both faults are named; a contract without dashes
// finds its loan; "1.200,5" reads 1200.5.
TEST_F(PptRekonsel, ImportStoresEachCodeOnceOnItsDay)
{
    payment(101, "001-300-001", "1200.50", kBusinessDate);
    payment(102, "010-300-003", "80000", kBusinessDate);
    const QString file = writeFile({
        FileRow{"001300001", "ANI, SURYANI", "3", "20240318093000", "1.200,5", "RC101", "1.200,5"},
        FileRow{"010300003", "DEDI", "1", "20240318", "80.000", "RC102", "80.000"},
        FileRow{"999999999", "TIDAK ADA", "x", "20240318", "5000", "RC999", "5000"},
    });
    open([&](Tfr_EntryRekonselPPT& f) {
        import(f, file);
        EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Jalankan Proses Import ?"), QStringLiteral("Proses Import Selesai..."), kTotals}));
        // The totals differ by RC999's 5,000: both red, and said.
        answers.clear();
        f.bt_clearClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{kTotals});
        EXPECT_TRUE(f.total_rekonsel->property("berbeda").toBool());
        EXPECT_EQ(f.total_rekonsel->text(), QStringLiteral("86,200.50"));
        EXPECT_EQ(f.total_pembayaran->text(), QStringLiteral("81,200.50"));
        // Another day recolours without a word.
        answers.clear();
        f.tgl_transaksi->setDate(kFriday);
        EXPECT_EQ(answers.messageTexts(), QStringList());
        EXPECT_FALSE(f.total_rekonsel->property("berbeda").toBool());
        f.tgl_transaksi->setDate(kBusinessDate);
        answers.clear();
        import(f, file);
        EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Jalankan Proses Import ?"), kCode, kCode, kCode, QStringLiteral("Proses Import Selesai..."), kTotals}));
    });
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("RC101|2024-03-18|001-300-001|001.N01|1200.50|0"),
                                     QStringLiteral("RC102|2024-03-18|010-300-003|010.N04|80000.00|0"),
                                     QStringLiteral("RC999|2024-03-18|||5000.00|0")}));
    // Another day's row, and a row with both faults.
    answers.clear();
    open([&](Tfr_EntryRekonselPPT& f) {
        import(f, writeFile({FileRow{"001300002", "BUDI", "2", "20240317", "60000", "RC103", "60000"},
                             FileRow{"001300001", "ANI", "3", "20240301", "1200", "RC101", "1200"},
                             FileRow{"001300002", "BUDI", "2", "20240318", "60000", "RC104", "60000"}}));
    });
    EXPECT_EQ(answers.messageTexts().mid(1, 4), (QStringList{kDate, kCode, kDate, QStringLiteral("Proses Import Selesai...")}));
    EXPECT_EQ(stored().size(), 4);
    EXPECT_EQ(stored().last(), QStringLiteral("RC104|2024-03-18|001-300-002|001.N02|60000.00|0"));
}

// Processing books the payment into the loan's savings account once and
// marks its row; a booked payment answers "Maaf, Data sudah ada
// payment...!"; a failing booking leaves the row unmarked.
TEST_F(PptRekonsel, ProcessingBooksThePaymentOnce)
{
    const Amount before = savtest::balanceOf(QStringLiteral("010.000201"));
    payment(111, "010-300-003", "70000", kBusinessDate);
    payment(112, "001-999-999", "30000", kBusinessDate);  // a loan the partner names but the bank has not
    open([&](Tfr_EntryRekonselPPT& f) {
        import(f, writeFile({FileRow{"010300003", "DEDI", "1", "20240318", "70000", "RC111", "70000"},
                             FileRow{"001999999", "X", "1", "20240318", "30000", "RC112", "30000"}}));
        answers.clear();
        current(f, "RC111");
        answers.nextQuestion(true);  // "Pastikan data yang di proses sudah benar, lanjutkan ?"
        f.bt_prosesClick();
        EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Pastikan data yang di proses sudah benar, lanjutkan ?"), QStringLiteral("Proses Payment Berhasil...!")}));
        answers.clear();
        current(f, "RC111");
        f.bt_prosesClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah ada payment...!")});
        answers.clear();
        current(f, "RC112");
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // no retry
        f.bt_prosesClick();
        EXPECT_TRUE(answers.messageTexts().join(u'|').contains(QStringLiteral("payment tidak ada"))) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("010.000201")), before + Amount::fromInt(70000));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("RC111|2024-03-18|010-300-003|010.N04|70000.00|111"),
                                     QStringLiteral("RC112|2024-03-18|||30000.00|0")}));
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE modul_id_source = 'PPT'")), QStringLiteral("1"));
}

// Two users process one payment at the same moment: one savings row, also
// when the partner's procedure commits on its own.
class PptRekonselRace : public PptRekonsel, public ::testing::WithParamInterface<bool> {
protected:
    // User B processes payment `id` (receipt "RC<id>") on a connection of
    // its own while this screen processes it too (`pause`: B waits a second
    // between its check and the partner's call, and starts first); `holder`
    // is joined at the end. Exactly one of them books it, once.
    void processTwice(int id, bool pause, std::thread holder = {})
    {
        const bool commitsOnItsOwn = GetParam();
        const QString rc = QStringLiteral("RC%1").arg(id);
        QStringList scriptB{QStringLiteral("SET @stub_commit = %1;").arg(commitsOnItsOwn ? 1 : 0),
                            QStringLiteral("CALL %1.sp_rekonsel_kunci('%2', %3);").arg(DbName, rc).arg(id)};
        if (pause)
            scriptB << QStringLiteral("DO SLEEP(1);");
        scriptB << QStringLiteral("CALL %1.update_payment_boq(%2);").arg(DbPaymentPoint).arg(id)
                << QStringLiteral("update %1.rekonsel_boq SET trans_id_source=%2 where id_pembayaran='%3';").arg(DbName).arg(id).arg(rc);
        std::atomic<bool> bCommitted{false};
        QString bError;
        std::thread userB = otherWorkstation(scriptB.join(u'\n'), bCommitted, bError);
        if (pause)
            QThread::msleep(300);
        answers.clear();
        open([&](Tfr_EntryRekonselPPT& f) {
            current(f, rc.toLatin1().constData());
            answers.nextQuestion(true);
            answers.nextQuestion(false);  // refused: no retry
            f.bt_prosesClick();
        });
        if (holder.joinable())
            holder.join();
        userB.join();
        exec(QStringLiteral("SET @stub_commit = 0"));
        const bool aDone = answers.messageTexts().contains(QStringLiteral("Proses Payment Berhasil...!"));
        EXPECT_NE(aDone, bool(bCommitted)) << answers.messageTexts().join(u'|').toStdString() << bError.toStdString();
        EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE modul_id_source = 'PPT' AND trans_id_source = %1").arg(id)), QStringLiteral("1"));
    }
};

TEST_P(PptRekonselRace, TwoUsersOnePaymentBookOneSavingsRow)
{
    payment(121, "001-300-001", "45000", kBusinessDate);
    open([&](Tfr_EntryRekonselPPT& f) {
        import(f, writeFile({FileRow{"001300001", "ANI", "1", "20240318", "45000", "RC121", "45000"}}));
    });
    if (GetParam())
        exec(QStringLiteral("SET @stub_commit = 1"));
    processTwice(121, false,
                 holdRows(QStringLiteral("SELECT * FROM %1.rekonsel_boq WHERE id_pembayaran = 'RC121' FOR UPDATE").arg(DbName), 1500));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("RC121|2024-03-18|001-300-001|001.N01|45000.00|121")});
}

// A payment the file did not list (no reconciliation row, red): the
// locking read of its savings rows keeps the place; two users still book
// one savings row (the loser's attempt ends in a deadlock or the re-check).
TEST_P(PptRekonselRace, TwoUsersOneUnreconciledPaymentBookOneSavingsRow)
{
    payment(122, "001-300-001", "35000", kBusinessDate);
    if (GetParam())
        exec(QStringLiteral("SET @stub_commit = 1"));
    processTwice(122, true);
    EXPECT_EQ(stored(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Partner, PptRekonselRace, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("CommitsOnItsOwn") : std::string("InTheTransaction"); });

// Cancellation and deletion from this screen reach the payment's savings
// row; a payment without one is refused by name.
TEST_F(PptRekonsel, CancelAndDeleteReachThePaymentsSavingsRow)
{
    payment(131, "001-300-002", "65000", kBusinessDate);
    payment(132, "001-300-001", "15000", kBusinessDate);
    const qint64 row = booked(131);
    open([&](Tfr_EntryRekonselPPT& f) {
        current(f, "RC132");
        f.bt_deleteClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Tabungan !")});
        answers.clear();
        f.bt_batalClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Tidak ada data !")});
        answers.clear();
        current(f, "RC131");
        approved()();
        f.bt_batalClick();
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil membatalkan (1 record) ?")))
            << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(countOf(QStringLiteral("tabtrans WHERE trans_id_source = %1 AND pokok < 0").arg(row)), QStringLiteral("1"));
}

}  // namespace pptrekonseltest
