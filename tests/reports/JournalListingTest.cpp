// Goal: "Laporan Jurnal Transaksi" lists the journal lines of a period by
// office scope (one office, a branch with its cash offices, every office),
// user, voucher pattern, description and amount fragment, debit lines of
// a journal first, never an off-balance ("administratif") line; a period
// without a line says so; the office picker keeps a teller to his branch;
// the PDF and the spreadsheet read back with 15-digit amounts.
// Method: five journals of March 2031 (and one the day before) written by
// hand over the offices 001 (a branch), 002 (its cash office) and 010
// (another branch); the screen filled and printed as a user does; each
// case's lines and totals worked out by hand.
#include "tests/reports/ReportsFixture.h"

#include "core/DateUtils.h"
#include "reports/accounting/LapJurnalTransaksi.h"

#include <QComboBox>
#include <QLineEdit>

namespace journallistingtest {

using namespace reptest;

// A print's filters as the user sets them.
struct Choice {
    const char* office;
    bool consolidated;
    QDate from, to;
    const char* user = "";
    const char* voucher = "";
    const char* text = "";
    const char* amount = "";
};

class JournalListing : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.perkiraan (id_perk, kode_perk, kode_alternatif, nama_perk, d_or_k, type_perk) VALUES "
                            "(981001, '109101', 'K01', 'KAS JURNAL', 'D', 'HARTA'), "
                            "(981002, '209101', 'T01', 'TABUNGAN JURNAL', 'K', 'KEWAJIBAN'), "
                            "(981003, '709101', 'A01', 'REKENING ADMINISTRATIF', 'D', 'administratif')"));
        exec(QStringLiteral("DELETE FROM $DB.`user` WHERE user_id IN ('9201', '9202', '9203')"));
        exec(QStringLiteral("INSERT INTO $DB.`user` (user_id, `user`, nama, kd_cabang) VALUES ('9201', 'jt1', 'teller satu', '001'), "
                            "('9202', 'jt2', 'teller dua', '001'), ('9203', 'jt3', 'teller garut', '010')"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 881000 AND 881999"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 881000 AND 881999"));
        exec(QStringLiteral(
            "INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, kode_jurnal, userid, no_bukti, uraian) VALUES "
            "(881001, '2031-03-02', '001', 'JU', '9201', 'BK-002', 'setoran tunai pasar'), "
            "(881002, '2031-03-03', '002', 'JU', '9202', 'BK_002', 'setoran kas pasar'), "
            "(881003, '2031-03-03', '010', 'TAB', '9203', 'BK-0021', 'penarikan garut'), "
            "(881004, '2031-03-31', '001', 'JU', '9201', 'XB-003', 'komitmen'), "
            "(881005, '2031-02-28', '001', 'JU', '9201', 'BK-000', 'sebelum periode')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
            "(8810012, 881001, '209101', 0, 1500), (8810011, 881001, '109101', 1500, 0), "
            "(8810021, 881002, '109101', 5000, 0), (8810022, 881002, '209101', 0, 5000), "
            "(8810031, 881003, '209101', 250, 0), (8810032, 881003, '109101', 0, 250), "
            "(8810041, 881004, '709101', 500, 0), (8810042, 881004, '109101', 0, 500), "
            "(8810051, 881005, '109101', 9, 0), (8810052, 881005, '209101', 0, 9)"));
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 881000 AND 881999"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 881000 AND 881999"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
        SystemDate = QDate(2031, 3, 31);
    }

    static void choose(Tfr_LapJurnalTransaksi& f, const Choice& c)
    {
        f.kodekantor->setText(QString::fromLatin1(c.office));
        f.flg_konsolidasi->setEnabled(true);
        f.flg_konsolidasi->setChecked(c.consolidated);
        f.tgl1->setDate(c.from);
        f.tgl2->setDate(c.to);
        f.cb_user_id->setCurrentIndex(0);
        if (*c.user)
            f.cb_user_id->setCurrentIndex(f.cb_user_id->findData(QString::fromLatin1(c.user)));
        f.filter_no_bukti->setText(QString::fromLatin1(c.voucher));
        f.filter_uraian->setText(QString::fromLatin1(c.text));
        f.filter_jumlah->setText(QString::fromLatin1(c.amount));
    }
};

struct ListingCase {
    const char* name;
    Choice choice;
    QStringList lines;  // trans_id|kode_perk|debet|kredit in print order
    const char* debit;
    const char* credit;
};

TEST_F(JournalListing, ScopesAndFiltersGiveTheHandWorkedLines)
{
    const QDate first(2031, 3, 1), last(2031, 3, 31), third(2031, 3, 3);
    const QString j1 = QStringLiteral("881001|109101|1500.00|0.00\n881001|209101|0.00|1500.00");
    const QString j2 = QStringLiteral("881002|109101|5000.00|0.00\n881002|209101|0.00|5000.00");
    const QString j3 = QStringLiteral("881003|209101|250.00|0.00\n881003|109101|0.00|250.00");
    const QString j4 = QStringLiteral("881004|109101|0.00|500.00");
    const ListingCase cases[] = {
        // Every office: by date, then office (002 before 010 on the 3rd);
        // the off-balance line of 881004 never; 28 February outside.
        {"allOffices", {"*", false, first, last}, {j1, j2, j3, j4}, "6750.00", "7250.00"},
        {"branchWithCashOffice", {"001", true, first, last}, {j1, j2, j4}, "6500.00", "7000.00"},
        {"branchAlone", {"001", false, first, last}, {j1, j4}, "1500.00", "2000.00"},
        {"cashOffice", {"002", false, first, last}, {j2}, "5000.00", "5000.00"},
        {"otherBranch", {"010", true, first, last}, {j3}, "250.00", "250.00"},
        {"oneUser", {"*", false, first, last, "9201"}, {j1, j4}, "1500.00", "2000.00"},
        {"userAndOffice", {"001", true, first, last, "9202"}, {j2}, "5000.00", "5000.00"},
        // The voucher without a wildcard: that voucher only ("BK_002" and
        // "BK-0021" are not "BK-002"); the user's own "_" and "%" are
        // wildcards.
        {"voucherExact", {"*", false, first, last, "", "BK-002"}, {j1}, "1500.00", "1500.00"},
        {"voucherUnderscore", {"*", false, first, last, "", "BK_002"}, {j1, j2}, "6500.00", "6500.00"},
        {"voucherPercent", {"*", false, first, last, "", "BK-002%"}, {j1, j3}, "1750.00", "1750.00"},
        {"description", {"*", false, first, last, "", "", "pasar"}, {j1, j2}, "6500.00", "6500.00"},
        // "500" inside 1,500.00, 5,000.00 and 500.00; not in 250.00.
        {"amountAsText", {"*", false, first, last, "", "", "", "500"}, {j1, j2, j4}, "6500.00", "7000.00"},
        {"oneDay", {"*", false, third, third}, {j2, j3}, "5250.00", "5250.00"},
    };
    auto f = std::make_unique<Tfr_LapJurnalTransaksi>();
    f->show();
    EXPECT_EQ(f->cb_user_id->itemText(0), QStringLiteral("* - Semua"));
    EXPECT_GE(f->cb_user_id->findText(QStringLiteral("TELLER SATU - 9201")), 1);
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        choose(*f, c.choice);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& rows = f->lastRun()->rows;
        EXPECT_EQ(rowsOf(rows, {"trans_id", "kode_perk", "debet", "kredit"}).join(u'\n').toStdString(),
                  c.lines.join(u'\n').toStdString());
        Amount debit, credit;
        for (int r = 0; r < rows.rowCount(); ++r) {
            debit += Amount::fromText(rows.text(r, rows.columnIndex(QStringLiteral("debet"))));
            credit += Amount::fromText(rows.text(r, rows.columnIndex(QStringLiteral("kredit"))));
        }
        EXPECT_EQ(debit.toSql(2), QString::fromLatin1(c.debit));
        EXPECT_EQ(credit.toSql(2), QString::fromLatin1(c.credit));
    }
    // The title names the office, the consolidation and the user chosen.
    choose(*f, {"001", true, first, last, "9201"});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("001 - ") + f->findChild<QLineEdit*>(QStringLiteral("Deskripsikantor"))->text()
                  + QStringLiteral(", Konsolidasi,User ID : TELLER SATU - 9201"));
}

// A period without a line prints nothing and says so; so does a filter
// that leaves no line.
TEST_F(JournalListing, NoLineSaysSo)
{
    for (const Choice& c : {Choice{"*", false, QDate(2031, 4, 1), QDate(2031, 4, 30)},
                            Choice{"*", false, QDate(2031, 3, 1), QDate(2031, 3, 31), "", "BK-00"}}) {
        answers.clear();
        auto f = std::make_unique<Tfr_LapJurnalTransaksi>();
        f->show();
        choose(*f, c);
        f->bt_cetak->click();
        EXPECT_FALSE(f->lastRun());
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !"))) << answers.messageTexts().join(u'\n').toStdString();
    }
}

// A teller outside the central groups picks among his branch's offices
// only; the administrator among every office.
TEST_F(JournalListing, OfficePickerFollowsTheUser)
{
    struct Case {
        const char *user, *id, *office;
        QStringList offered;  // offices offered besides "*"
    } const cases[] = {
        {"jt3", "9203", "010", {"010"}},
        {"admin", "1", "001", {"001", "002", "010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        loginAs(c.user, c.id, c.office, c.office);
        auto f = std::make_unique<Tfr_LapJurnalTransaksi>();
        f->show();
        EXPECT_EQ(f->kodekantor->text(), QString::fromLatin1(c.office));
        const QStringList offered = offeredOffices(*f, "bt_Searchkantor", answers);
        for (const QString& o : c.offered)
            EXPECT_TRUE(offered.contains(o)) << offered.join(u',').toStdString();
        if (c.offered.size() == 1)
            EXPECT_EQ(offered, c.offered);
    }
}

// The preview's PDF reads back a 15-digit amount whole; the spreadsheet
// export gives the listed lines under the title and period.
TEST_F(JournalListing, PdfAndSpreadsheetReadBack)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, kode_jurnal, userid, no_bukti, uraian) VALUES "
                        "(881900, '2031-03-20', '010', 'JU', '9203', 'BK-900', 'besar')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(8819001, 881900, '109101', 123456789012345.67, 0), (8819002, 881900, '209101', 0, 123456789012345.67)"));
    auto f = std::make_unique<Tfr_LapJurnalTransaksi>();
    f->show();
    choose(*f, {"010", false, QDate(2031, 3, 1), QDate(2031, 3, 31)});
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 881900"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 881900"));
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN JURNAL TRANSAKSI"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
    // The total: the 15-digit line and 881003's 250.00.
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,595.67"))) << text.toStdString();

    const QStringList cells = exportedSheetCells(*f->lastPreview(), answers);
    ASSERT_FALSE(cells.isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
    const QString joined = cells.join(u'|');
    EXPECT_TRUE(joined.contains(QStringLiteral(", Periode : ") + LongDateId(QDate(2031, 3, 1)) + QStringLiteral(" s/d ")
                                + LongDateId(QDate(2031, 3, 31))))
        << joined.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("BK-900"))) << joined.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("BK-0021"))) << joined.toStdString();
    EXPECT_TRUE(joined.contains(QStringLiteral("123456789012345"))) << joined.toStdString();
}

// A user chosen names himself in the export's title too, before the
// period, as he does in the printed title.
TEST_F(JournalListing, ExportTitleNamesTheUser)
{
    auto f = std::make_unique<Tfr_LapJurnalTransaksi>();
    f->show();
    choose(*f, {"001", true, QDate(2031, 3, 1), QDate(2031, 3, 31), "9201"});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList cells = exportedSheetCells(*f->lastPreview(), answers);
    EXPECT_TRUE(cells.contains(QStringLiteral("001 - ") + f->findChild<QLineEdit*>(QStringLiteral("Deskripsikantor"))->text()
                               + QStringLiteral(", Konsolidasi,User ID : TELLER SATU - 9201, Periode : ") + LongDateId(QDate(2031, 3, 1))
                               + QStringLiteral(" s/d ") + LongDateId(QDate(2031, 3, 31))))
        << cells.join(u'|').toStdString();
}

}  // namespace journallistingtest
