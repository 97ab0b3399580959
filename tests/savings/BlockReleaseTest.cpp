// Goal: a sheet of releases takes each account's oldest matching block of
// the chosen kind, never releases more than a block still holds (rows of
// one account counted together), keeps saldo_blokir equal to what the
// blocks hold, and lists every row it dropped or could not release. Method:
// a small .xlsx written for the test, the screen opened from the menu,
// imported and saved with scripted answers.

#include "platform/sheet/SheetExport.h"
#include "savings/EntryBukaBlokirKolektif.h"
#include "savings/rules/BlockReleaseRules.h"
#include "tests/savings/SavingsFixture.h"

#include <QTemporaryDir>

using namespace savtest;

namespace {

// Builds the three-column sheet the import reads: account in A, name in B, amount in C. Amounts
// are QVariant so that a test can put text into the decimal column. The header takes sheet row 1,
// so the first entry of rowsIn is row 2 in the "Baris n" messages.
QString writeReleaseSheet(const QTemporaryDir& dir, const std::vector<std::pair<QVariant, QVariant>>& rowsIn)
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Lembar1");
    sheet.table.addColumn(QStringLiteral("no_rekening"));
    sheet.table.addColumn(QStringLiteral("nama"));
    sheet.table.addColumn(QStringLiteral("jumlah"), zsheet::ColumnKind::Decimal);
    // The name is the same dummy text on every row. A later check that finds the customer's real
    // name therefore proves it was looked up, not copied from the file.
    for (const auto& [a, c] : rowsIn)
        sheet.table.addRow({a, QStringLiteral("nama dari file"), c});
    const QString path = dir.filePath(QStringLiteral("buka.xlsx"));
    QString error;
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
    return path;
}

// Writes the block row and raises saldo_blokir by the same amount, so each call leaves the two in
// step. The amount goes into the SQL unquoted and has to be a plain numeric literal.
void placeBlock(const char* no, const char* tgl, const char* ket, const char* jumlah)
{
    exec(QStringLiteral("INSERT INTO %1.tab_blokir_titipan (no_rekening, tgl_masuk, keterangan, jumlah, `user`, kode_trans) VALUES "
                        "(%2, %3, %4, %5, 'tel1', 'VIA_TAB')")
             .arg(DbName, q(no), q(tgl), q(ket), QString::fromLatin1(jumlah)));
    exec(QStringLiteral("UPDATE %1.tabung SET saldo_blokir = IFNULL(saldo_blokir, 0) + %2 WHERE no_rekening = %3")
             .arg(DbName, QString::fromLatin1(jumlah), q(no)));
}

class BlockRelease : public SavingsTest {
protected:
    // Leaves 001.000101 with 100000 + 50000 + 70000 = 220000 blocked and 001.000103 with 30000.
    // Old blocks and totals are cleared first, because placeBlock adds to whatever saldo_blokir
    // already holds.
    void SetUp() override
    {
        SavingsTest::SetUp();
        // The suite's own blocks only.
        exec(QStringLiteral("DELETE FROM %1.tab_blokir_titipan").arg(DbName));
        exec(QStringLiteral("UPDATE %1.tabung SET saldo_blokir = 0").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.kredit").arg(DbName));
        // Gives loan K-01 the savings account 001.000103, so a sheet may name the loan and still
        // reach that account's block.
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, norek_tabungan) VALUES "
                            "('K-01', '001.N01', '001', '001.000103')")
                 .arg(DbName));
        placeBlock("001.000101", "2024-03-01", "blokir dana UTJ pertama", "100000");
        placeBlock("001.000101", "2024-03-05", "blokir dana UTJ kedua", "50000");
        // The UTR block is older than both UTJ blocks of this account. A release that went by date
        // alone and ignored the kind would take this one first.
        placeBlock("001.000101", "2024-02-01", "blokir dana UTR", "70000");
        placeBlock("001.000103", "2024-03-02", "blokir dana UTJ", "30000");
        ledgertest::grant("tel1", "fr_EntryBukaBlokirKolektif");
    }
    // "account keterangan jumlah_penarikan"
    static QStringList releases()
    {
        // IFNULL turns a missing keterangan_penarikan into "-", since CONCAT gives NULL as soon as
        // one argument is NULL. Sorting by tgl_masuk puts the February UTR block ahead of the
        // March UTJ blocks.
        return rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', keterangan, ' ', jumlah_penarikan, ' ', IFNULL(keterangan_penarikan, '-')) "
                                   "FROM %1.tab_blokir_titipan ORDER BY no_rekening, tgl_masuk, id")
                        .arg(DbName));
    }
    // Accounts whose saldo_blokir is not what their blocks still hold.
    static QStringList blockFaults()
    {
        // The LEFT JOIN keeps accounts without block rows and IFNULL counts them as 0, so a
        // blocked amount with no row behind it is reported too. An empty result means every
        // account agrees.
        return rows(QStringLiteral("SELECT b.no_rekening FROM %1.tabung b LEFT JOIN (SELECT no_rekening, SUM(jumlah - jumlah_penarikan) s "
                                   "FROM %1.tab_blokir_titipan GROUP BY no_rekening) x ON x.no_rekening = b.no_rekening "
                                   "WHERE IFNULL(b.saldo_blokir, 0) <> IFNULL(x.s, 0)")
                        .arg(DbName));
    }
    // The file name and the confirmation are queued before the click, because the screen asks for
    // both while the click is still running.
    void import(Tfr_EntryBukaBlokirKolektif& f, const QString& path)
    {
        answers.nextFileName(path);
        answers.nextQuestion(true);  // "Jalankan Proses Import ?"
        click(f, "bt_open");
    }
    QTemporaryDir dir;
};

}  // namespace

TEST(BlockReleaseRules, BareNumbersAndPatterns)
{
    // Blanks, dots and dashes all drop out, so 001.000101, 001-000101 and 001000101 compare as the
    // same account.
    EXPECT_EQ(savings::rules::BareAccountNumber(QStringLiteral(" 001.000-101 ")), QStringLiteral("001000101"));
    EXPECT_EQ(savings::rules::BlockReleasePattern(QStringLiteral("UTJ")), QStringLiteral("%blokir dana UTJ%"));
    EXPECT_EQ(savings::rules::BlockReleasePattern(QStringLiteral("UTR")), QStringLiteral("%blokir dana UTR%"));
}

TEST_F(BlockRelease, RowsReleaseTheOldestBlockOfTheKindAndNeverMoreThanItHolds)
{
    const QString path = writeReleaseSheet(dir, {{QStringLiteral("001000101"), 60000.0},      // dots left out
                                          {QStringLiteral("001-000101"), 60000.0},     // beyond what the first block still holds
                                          {QStringLiteral("K-01"), 30000.0},           // a loan's linked savings account
                                          {QStringLiteral("001.000101"), QStringLiteral("abc")},
                                          {QStringLiteral("001.000101"), 0.0},
                                          {QStringLiteral("009.999999"), 1000.0},
                                          {QString(), 5000.0}});                       // no account: passed over
    runFromMenu<Tfr_EntryBukaBlokirKolektif>(answers, "Mfr_EntryBukaBlokirKolektif", [&](Tfr_EntryBukaBlokirKolektif& f) {
        EXPECT_EQ(f.keterangan->toPlainText(), QStringLiteral("SYS"));
        import(f, path);
        // Only usable rows reach the work table. Differently written numbers are stored in the
        // dotted form, K-01 has become its savings account 001.000103, and the names come from the
        // database.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', nama, ' ', jumlah) FROM %1 ORDER BY id").arg(f.WorkTable())),
                  QStringList({QStringLiteral("001.000101 ANI SURYANI 60000.00"), QStringLiteral("001.000101 ANI SURYANI 60000.00"),
                               QStringLiteral("001.000103 ANI SURYANI 30000.00")}));
        // 60000 + 60000 + 30000. The second row is still counted here, because the shortage on its
        // block only comes out when saving.
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Debet : 150,000.00"));
        // The three are sheet rows 5, 6 and 7. Row 8, which has no account, is skipped without
        // being counted.
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("3 baris tidak diimport")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        // An amount that is no number is named with its column, not read as 0.
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 5: Jumlah di kolom C tidak terbaca (abc)")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 6: Jumlah tidak valid")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 7: Rekening tabungan tidak ditemukan")));
        f.keterangan->setPlainText(QStringLiteral("lunas UTJ"));
        answers.clear();
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : ")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        // The first row leaves 100000 - 60000 = 40000 on the oldest UTJ block. The second asks for
        // 60000 and is refused whole: it neither takes the 40000 nor moves on to the newer block
        // of 50000.
        EXPECT_EQ(f.CollectiveFailList(), QStringLiteral("No. Rek: 001.000101 (Melebihi sisa blokir 40,000.00)\r\n"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."));
        // After a save the button stays off until bt_clear empties the list, so the same rows
        // cannot be saved twice.
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
        click(f, "bt_clear");
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(f.MyQBukaBlokir.rowCount(), 0);
    });
    // The row for 001.000103 stands after the refused one in the sheet and is still released: one
    // failure does not stop the rest.
    EXPECT_EQ(releases(), QStringList({QStringLiteral("001.000101 blokir dana UTR 0.00 -"),
                                       QStringLiteral("001.000101 blokir dana UTJ pertama 60000.00 lunas UTJ"),
                                       QStringLiteral("001.000101 blokir dana UTJ kedua 0.00 -"),
                                       QStringLiteral("001.000103 blokir dana UTJ 30000.00 lunas UTJ")}));
    EXPECT_EQ(blockFaults(), QStringList());
    // 220000 - 60000, the one release that went through on this account.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening='001.000101'").arg(DbName)), QStringLiteral("160000.00"));
}

TEST_F(BlockRelease, TheOtherKindIsLeftAlone)
{
    const QString path = writeReleaseSheet(dir, {{QStringLiteral("001.000101"), 70000.0}, {QStringLiteral("001.000103"), 10000.0}});
    runFromMenu<Tfr_EntryBukaBlokirKolektif>(answers, "Mfr_EntryBukaBlokirKolektif", [&](Tfr_EntryBukaBlokirKolektif& f) {
        // The previous test leaves this box alone and releases UTJ blocks, so UTR has to be picked
        // explicitly.
        f.cb_type_blokir->setCurrentText(QStringLiteral("UTR"));
        import(f, path);
        answers.nextQuestion(true);
        click(f, "bt_save");
        // 001.000103 holds 30000, but only under UTJ. For UTR that counts as no block at all, not
        // as too small a remainder.
        EXPECT_EQ(f.CollectiveFailList(), QStringLiteral("No. Rek: 001.000103 (Tidak ada blokir)\r\n"));
    });
    // 70000 empties the UTR block exactly, which is allowed. The remark is the default "SYS"
    // because this test leaves keterangan unchanged.
    EXPECT_EQ(releases(), QStringList({QStringLiteral("001.000101 blokir dana UTR 70000.00 SYS"),
                                       QStringLiteral("001.000101 blokir dana UTJ pertama 0.00 -"),
                                       QStringLiteral("001.000101 blokir dana UTJ kedua 0.00 -"),
                                       QStringLiteral("001.000103 blokir dana UTJ 0.00 -")}));
    EXPECT_EQ(blockFaults(), QStringList());
}
