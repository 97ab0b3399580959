// Goal: the journal viewer shows the journals of one transaction by its
// origin, the lines of the current journal with debits first, and totals
// that add up those lines exactly; moving to another journal changes lines
// and totals. Method: two journals of one savings transaction (and one of
// another) in a private schema; the viewer is opened as a savings browser
// opens it.
#include "core/PreviewJurnalUmum.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The suite fills the accounting tables once, and the tests only read them, so they can run in any
// order. openFor sets the two macros of the master query and opens it; the detail query, both
// grids and the total labels then follow the master's current row with no further call from the
// test. The lines helper reads the detail grid through its model, so the assertions compare
// formatted text and not raw amounts. The last test opens no query and checks how one button
// switches the selection of both grids.
class PreviewJurnalUmum : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        db.exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk) VALUES "
                               "('101', 'Kas'), ('201', 'Tabungan'), ('401', 'Pendapatan Admin')").arg(DbName));
        // Row counts are asserted exactly and the ids below are fixed, so rows left from before
        // would break both.
        db.exec(QStringLiteral("DELETE FROM %1.transaksi_detail; DELETE FROM %1.transaksi_master;").arg(DbName));
        // 9001 and 9002 differ in module but share the source T77, so both must appear. 9003 has
        // module TAB like 9001 but source T78; it would raise the count to three if the source
        // were not compared.
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, "
                               "modul_id_source, trans_id_source, userid, kode_kantor) VALUES "
                               "(9001, 'TAB', 'BKM-1', '2024-03-05', 'Setoran tunai', 'TAB', 'T77', '1', '001'), "
                               "(9002, 'VXR', 'BKM-2', '2024-03-05', 'Biaya admin', 'VXR', 'T77', '1', '001'), "
                               "(9003, 'TAB', 'BKM-3', '2024-03-05', 'Lain', 'TAB', 'T78', '1', '001')").arg(DbName));
        // The credit line of 9001 has the lower line id: the viewer still
        // lists the debit first.
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) "
                               "VALUES (1, 9001, '201', 0, 1500000.50, 'setor'), (2, 9001, '101', 1500000.50, 0, 'kas'), "
                               "(3, 9002, '201', 2500, 0, 'adm'), (4, 9002, '401', 0, 1250.25, 'adm'), "
                               "(5, 9002, '401', 0, 1249.75, 'adm'), (6, 9003, '101', 10, 0, 'x')").arg(DbName));
    }

    // ASSERT_TRUE returns from openFor alone: after a failed open the calling test still goes on
    // to its own checks.
    static void openFor(Tfr_PreviewJurnalUmum& f, const QString& source)
    {
        f.MyQDataMaster.setMacro(QStringLiteral("WHERE"),
                                 QStringLiteral("WHERE modul_id_source IN ('TAB','VXR','ABA') AND trans_id_source=")
                                     + QuotedStr(source));
        // The order puts 9001 in row 0 and 9002 in row 1, which the setCurrentRow calls rely on.
        f.MyQDataMaster.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY trans_id"));
        ASSERT_TRUE(f.MyQDataMaster.open()) << f.MyQDataMaster.errorText().toStdString();
    }

    // Joins columns 1 to 4 (code, name, debit, credit) of each detail row, for example "101 Kas
    // 1,500,000.50/0.00"; column 0 is left out.
    static QStringList lines(Tfr_PreviewJurnalUmum& f)
    {
        QStringList out;
        for (int row = 0; row < f.MyQDataDetail.rowCount(); ++row)
            out << f.DBGrid2->queryModel()->displayText(row, 1) + u' ' + f.DBGrid2->queryModel()->displayText(row, 2)
                    + u' ' + f.DBGrid2->queryModel()->displayText(row, 3) + u'/'
                    + f.DBGrid2->queryModel()->displayText(row, 4);
        return out;
    }
};

TEST_F(PreviewJurnalUmum, ShowsLinesAndTotalsOfTheCurrentJournal)
{
    ztest::ScriptedAnswers answers;
    Tfr_PreviewJurnalUmum f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Preview Jurnal Umum"));
    openFor(f, QStringLiteral("T77"));
    ASSERT_EQ(f.MyQDataMaster.rowCount(), 2);
    EXPECT_EQ(lines(f), (QStringList{"101 Kas 1,500,000.50/0.00", "201 Tabungan 0.00/1,500,000.50"}));
    EXPECT_EQ(f.jml_debet->text(), QStringLiteral("1,500,000.50"));
    EXPECT_EQ(f.jml_kredit->text(), QStringLiteral("1,500,000.50"));
    // The detail query must still stand on its first row once the lines and totals are there.
    EXPECT_EQ(f.MyQDataDetail.recNo(), 0);

    f.DBGrid1->setCurrentRow(1);
    // The one debit comes first, then the two credits, 1,250.25 + 1,249.75 = 2,500.00, equal to
    // the debit.
    EXPECT_EQ(lines(f), (QStringList{"201 Tabungan 2,500.00/0.00", "401 Pendapatan Admin 0.00/1,250.25",
                                     "401 Pendapatan Admin 0.00/1,249.75"}));
    EXPECT_EQ(f.jml_debet->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(f.jml_kredit->text(), QStringLiteral("2,500.00"));

    // Going back must give the first total again; a sum carried over from the other journal would
    // show here.
    f.DBGrid1->setCurrentRow(0);
    EXPECT_EQ(f.jml_debet->text(), QStringLiteral("1,500,000.50"));

    // The answer is queued before ExecModal, because that call does not return until the dialog is
    // closed.
    answers.nextModal([](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("bt_close")), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(ExecModal(f), int(QDialog::Rejected));
}

// The source contains a quote and a semicolon and has to arrive as one literal. It equals no
// stored source, so the open succeeds with no rows, and the totals read 0.00 and not blank.
TEST_F(PreviewJurnalUmum, TransactionWithoutJournalShowsNothing)
{
    Tfr_PreviewJurnalUmum f;
    openFor(f, QStringLiteral("T99'); DROP TABLE x; --"));
    EXPECT_EQ(f.MyQDataMaster.rowCount(), 0);
    EXPECT_EQ(f.MyQDataDetail.rowCount(), 0);
    EXPECT_EQ(f.jml_debet->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f.jml_kredit->text(), QStringLiteral("0.00"));
}

TEST_F(PreviewJurnalUmum, CellModeTogglesBothGrids)
{
    Tfr_PreviewJurnalUmum f;
    for (auto* grid : {f.DBGrid1, f.DBGrid2}) {
        EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    QTest::mouseClick(f.bt_cell, Qt::LeftButton);
    for (auto* grid : {f.DBGrid1, f.DBGrid2}) {
        EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
        EXPECT_EQ(grid->selectionMode(), QAbstractItemView::SingleSelection);
    }
    QTest::mouseClick(f.bt_cell, Qt::LeftButton);
    EXPECT_EQ(f.DBGrid2->selectionBehavior(), QAbstractItemView::SelectRows);
}

}  // namespace
