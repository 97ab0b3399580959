// Goal: the three fixed-asset reports on a fixture worked by hand: the
// depreciation of June by the branch (a cash office alone has none), the
// transactions of June in their kind's column without the monthly charges,
// the register at 15 June with each asset's office, accumulated
// depreciation and book value at that date; the printed PDF and the
// exported workbook read back.
// Method: the reports' test bank's offices (001 and its cash office 002,
// branch 010), assets and rows written straight into the tables, the
// screens built as the menu builds them and "Cetak" pressed.
//
// The assets (cost, rows):
//   A1 001  12,000,000 bought 10 Jan; charges 1,000,000 on 31 May and 30 Jun
//   A2 002   6,000,000 bought 10 Jan; charge 500,000 on 30 Jun (booked in
//                      the branch's office 001, as the monthly run does)
//   A3 010   2,400,000 bought 10 Jan; moved to 001 on 20 Jun (305 + 105)
//   A4 001   3,000,000 bought 10 Jan; written off (309) on 10 Jun: status 2
// Depreciation of June, 001 with its branch: A1 1,000,000 (accumulated
// 2,000,000, book 10,000,000), A2 500,000 (500,000, 5,500,000).
// Register at 15 June: A1 11,000,000 (accumulated 1,000,000), A2
// 6,000,000, A3 2,400,000 in office 010; A4 is not active.

#include "core/GetSaldo.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/assets/AssetReports.h"
#include "tests/reports/ReportsFixture.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace reptest;

namespace assetreporttest {

// Checks three asset reports against one small fixture: SetUpTestSuite() writes the assets and
// their rows once, and the tests leave both as they are. A check builds a fresh screen with
// open(), queues answers for the dialogs the print will raise, presses bt_cetak and reads the
// outcome from lastRun(). The queueing has to come before the press, because the dialogs are
// answered while the click is still running. lines() turns the resulting table into text for
// comparison. The tests share these rows, so changing one figure moves expectations in several of
// them.
class AssetReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // Both tables are emptied first because the tests compare complete lists, some of them for
        // office "*", where a leftover asset would appear as an extra row.
        exec(QStringLiteral("DELETE FROM $DB.inventaris"));
        exec(QStringLiteral("DELETE FROM $DB.invtrans"));
        exec(QStringLiteral("REPLACE INTO $DB.inv_kode_group1 (kode_group1, deskripsi_group1) VALUES ('10', 'OPERASIONAL')"));
        struct A { const char* id; const char* office; const char* cost; const char* status; const char* user; };
        // A3 is stored with office 001, where it stands after its move, although its purchase row
        // below is booked in 010. The register at 15 June must therefore take the office from the
        // rows, not from this column.
        const A assets[] = {{"A1", "001", "12000000", "1", "K001"}, {"A2", "002", "6000000", "1", ""},
                            {"A3", "001", "2400000", "1", "K404"}, {"A4", "001", "3000000", "2", ""}};
        // %2 fills both kode_kantor and cost_center, so A3 has cost centre 001 from the start. The
        // monthly charge is the cost over 12 months: 12,000,000 / 12 = 1,000,000 for A1 and
        // 6,000,000 / 12 = 500,000 for A2, the amounts of their charge rows.
        for (const A& a : assets)
            exec(QStringLiteral("INSERT INTO $DB.inventaris (inventaris_id, kode_inventaris, jenis_id, kode_integrasi, deskripsi_ringkas, "
                                "kode_group1, kode_group2, kode_group3, tanggal_perolehan, tanggal_valuta, nilai_perolehan, "
                                "usia_pemakaian, tanggal_habis_buku, penyusutan_per_bulan, nilai_buku, verifikasi, `status`, kode_kantor, "
                                "cost_center, user_pengguna) VALUES (%1, %1, '04', '04', CONCAT('ASET ', %1), '10', '20', '30', "
                                "'2024-01-10', '2024-01-10', %3, 12, '2025-01-10', %3 / 12, %3, 1, %4, %2, %2, %5)")
                     .arg(QuotedStr(QString::fromLatin1(a.id)), QuotedStr(QString::fromLatin1(a.office)), QString::fromLatin1(a.cost),
                          QuotedStr(QString::fromLatin1(a.status)), QuotedStr(QString::fromLatin1(a.user))));
        // The nik K001 is what A1 holds in user_pengguna, so A1 gets this name. K404, held by A3,
        // is left without a user on purpose.
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, nik) VALUES "
                            "('pakai1', '81', 'PEMAKAI SATU', '0', 'OPERASIONAL', 'K001')"));
        // Rows 8 and 9 are the two halves of A3's move: out of 010 and into 001, with row 9 naming
        // row 8 in trans_id_source. Row 7 books A2's charge in 001 although the asset belongs to
        // 002.
        exec(QStringLiteral(
            "INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, kuitansi, pokok, kode_kantor, "
            "kode_kantor_tujuan, modul_id_source, trans_id_source) VALUES "
            "(1, '2024-01-10', 'A1', '103', 100, 'B1', 12000000, '001', '', '', 0), "
            "(2, '2024-01-10', 'A2', '103', 100, 'B2', 6000000, '002', '', '', 0), "
            "(3, '2024-01-10', 'A3', '103', 100, 'B3', 2400000, '010', '', '', 0), "
            "(4, '2024-01-10', 'A4', '103', 100, 'B4', 3000000, '001', '', '', 0), "
            "(5, '2024-05-31', 'A1', '200', 200, 'AMR', 1000000, '001', '', 'INV', 0), "
            "(6, '2024-06-30', 'A1', '200', 200, 'AMR', 1000000, '001', '', 'INV', 0), "
            "(7, '2024-06-30', 'A2', '200', 200, 'AMR', 500000, '001', '', 'INV', 0), "
            "(8, '2024-06-20', 'A3', '305', 300, 'P1', 2400000, '010', '001', '', 0), "
            "(9, '2024-06-20', 'A3', '105', 100, 'P1', 2400000, '001', '010', 'INV', 8), "
            "(10, '2024-06-10', 'A4', '309', 300, 'H1', 3000000, '001', '', '', 0)"));
        // Has to follow the inserts: the procedure is given nothing but the asset's number, so the
        // rows it works from must already be in the tables.
        for (const char* id : {"A1", "A2", "A3", "A4"})
            exec(QStringLiteral("CALL $DB.sp_INVSetSaldoAkhir('%1')").arg(QString::fromLatin1(id)));
    }

    template <typename Screen>
    std::unique_ptr<Screen> open(const char* office, bool consolidated)
    {
        // The office text is set before RefreshKodeKantor(), which takes no argument and so has to
        // find it in the field. The consolidation box and the dates come afterwards, so the values
        // the test asks for are the ones that stand at the print.
        auto f = std::make_unique<Screen>();
        f->kodekantor->setText(QString::fromLatin1(office));
        f->RefreshKodeKantor();
        f->flg_konsolidasi->setChecked(consolidated);
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        return f;
    }

    // Gives one string per row in the table's own order, so a comparison also checks the sorting.
    // Amounts are written with two decimals and other values as plain text, for example
    // "A4|309|2024-06-10|0.00|0.00|3000000.00". An empty table gives an empty list.
    static QStringList lines(const zsheet::DataTable& t, std::initializer_list<const char*> columns)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (const char* c : columns) {
                const QVariant v = t.value(r, t.columnIndex(QString::fromLatin1(c)));
                cells << (v.metaType() == QMetaType::fromType<Amount>() ? v.value<Amount>().toSql(2) : v.toString());
            }
            out << cells.join(u'|');
        }
        return out;
    }
};

// Each kind of user, office choice and filter of the three reports: the
// rows and their total. "*" is every office for every user (the reports
// narrow nothing on "*" and have no area rule).
TEST_F(AssetReports, UserKindsOfficesAndFiltersListTheirRowsAndTotals)
{
    // An accountant with an area code, included to show that the area does not narrow the reports.
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('akuntan1', '84', 'AKUNTAN AREA', '0', 'ACCOUNTING', '001', 'A1')"));
    struct User {
        const char* login;
        const char* id;
    };
    const User admin{"admin", "1"}, teller{"teller1", "102"}, akuntan{"akuntan1", "84"};
    // Adds the column as Amount, so no binary rounding enters the sum. A table without rows gives
    // "0.00".
    auto total = [](const zsheet::DataTable& t, const char* column) {
        Amount sum;
        for (int r = 0; r < t.rowCount(); ++r)
            sum += Amount::fromText(t.text(r, t.columnIndex(QString::fromLatin1(column))));
        return sum.toSql(2);
    };
    // Each user works from office 001, so differences between cases come from the user and the
    // screen's choices. It must run before the screen is built.
    auto login = [this](const User& u) { loginAs(u.login, u.id, "001", "001"); };

    // The depreciation of June: the assets, the period's charges.
    struct Depreciation {
        User user;
        const char* office;
        // A2 depends on this: its asset is in 002 but its charge is booked in 001, so neither
        // office alone lists it. Office 001 consolidated gives 1,000,000 + 500,000 = 1,500,000,
        // and without consolidation only A1's 1,000,000.
        bool consolidated;
        const char* group1;  // the first group's range, blank for none
        // An empty list marks a case that must be refused: the loop then checks message and
        // ignores total. Otherwise total is checked and message is ignored.
        QStringList assets;
        const char* total;
        // The two texts tell two situations apart: office 002 has no charges in the period, while
        // for "*" there are charges but the group range 11 excludes them, as the fixture's assets
        // are all in group 10.
        const char* message;
    } depreciations[] = {
        {admin, "001", true, "", {"A1", "A2"}, "1500000.00", ""},
        {admin, "001", false, "", {"A1"}, "1000000.00", ""},
        {teller, "*", false, "", {"A1", "A2"}, "1500000.00", ""},
        {akuntan, "002", false, "", {}, "", "Data Amortisasi Inventaris pada tanggal tersebut tidak ada...!"},
        {admin, "*", false, "11", {}, "", "Maaf, Tidak ada data !"},
    };
    for (const Depreciation& c : depreciations) {
        SCOPED_TRACE(std::string("depreciation ") + c.user.login + " " + c.office + (c.consolidated ? " consolidated " : " ") + c.group1);
        login(c.user);
        auto f = open<Tfr_LapAmortisasiInventaris>(c.office, c.consolidated);
        // The check box is clicked, so its click handler runs as it would for a user. The range is
        // written after that, with both ends equal to select the single group.
        if (*c.group1) {
            auto* r = f->range(zreport::RangeKind::Group1);
            r->check->click();
            r->state.from = r->state.to = QString::fromLatin1(c.group1);
        }
        // Queued only when a print is expected, since a refused case opens no preview. This
        // preview is answered as a modal dialog, whereas the other two reports leave theirs open
        // for closePreviews().
        if (!c.assets.isEmpty())
            answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        f->bt_cetak->click();
        if (c.assets.isEmpty()) {
            EXPECT_FALSE(f->lastRun());
            // Takes the last message because nothing in this loop clears the list between cases.
            EXPECT_EQ(answers.messageTexts().last(), QString::fromLatin1(c.message));
            continue;
        }
        // An ASSERT rather than an EXPECT, because the following lines dereference lastRun().
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(lines(f->lastRun()->rows, {"inventaris_id"}), c.assets);
        EXPECT_EQ(total(f->lastRun()->rows, "amortisasi"), QString::fromLatin1(c.total));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
                  QStringLiteral("Periode : 01 Juni 2024 s/d 30 Juni 2024"));
    }

    // The transactions of June, by date or by voucher.
    struct Transactions {
        User user;
        // Matched against the office the asset is in now, not the one on the row: the A3|305 row
        // is booked in 010 but is expected under 001, and 010 itself lists nothing.
        const char* office;
        bool consolidated;
        // Both orders give the same list here: A4 is first by date (10 June before 20 June) and
        // also by voucher (H1 before P1).
        int order;
        QStringList rows;  // asset|code
        // Only the 305 row counts as a sale, hence 2,400,000. The 105 row of the same move falls
        // in the purchase column.
        const char* total;  // the sales column
        const char* title;
    } transactions[] = {
        {admin, "*", false, 0, {"A4|309", "A3|305", "A3|105"}, "2400000.00", "* - Konsolidasi"},
        {teller, "001", false, 1, {"A4|309", "A3|305", "A3|105"}, "2400000.00", "001 - KANTOR PUSAT"},
        {akuntan, "010", false, 0, {}, "", ""},
    };
    for (const Transactions& c : transactions) {
        SCOPED_TRACE(std::string("transactions ") + c.user.login + " " + c.office);
        login(c.user);
        auto f = open<Tfr_LapTransaksiInventaris>(c.office, c.consolidated);
        f->cb_rekap->setCurrentIndex(c.order);
        f->bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f->lastRun());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(lines(f->lastRun()->rows, {"inventaris_id", "kode_trans"}), c.rows);
        EXPECT_EQ(total(f->lastRun()->rows, "penjualan_inv"), QString::fromLatin1(c.total));
        EXPECT_EQ(f->lastRun()->description, QString::fromLatin1(c.title));
        closePreviews();
    }

    // The register at 15 June: by the office of the date or the cost
    // centre, active or not, in the three orders.
    struct Register {
        User user;
        // On 15 June A3 is still in 010, so 001 alone gives A1's 11,000,000, and consolidation
        // adds A2's 6,000,000 to make 17,000,000.
        const char* office;
        bool consolidated;
        // Selects by cost_center instead of the office at the date. That brings A3 under 001
        // before its move: 11,000,000 + 2,400,000 = 13,400,000.
        bool costCenter;
        // Index 0 is status 1 and index 1 is status 2. A4 shows 0.00 there because its write-off
        // on 10 June has already taken the full 3,000,000.
        int status;  // cb_status's index
        int order;
        QStringList assets;
        const char* total;
        // Consolidation adds "Konsolidasi Kas" to the title, but the cost centre choice leaves no
        // trace in it.
        const char* title;
    } registers[] = {
        {admin, "*", false, false, 0, 0, {"A1", "A2", "A3"}, "19400000.00", "* - Konsolidasi, Status 1-Aktif"},
        {teller, "001", false, false, 0, 0, {"A1"}, "11000000.00", "001 - KANTOR PUSAT, Status 1-Aktif"},
        {teller, "001", true, false, 0, 0, {"A1", "A2"}, "17000000.00", "001 - KANTOR PUSAT, Konsolidasi Kas, Status 1-Aktif"},
        {akuntan, "001", false, true, 0, 0, {"A1", "A3"}, "13400000.00", "001 - KANTOR PUSAT, Status 1-Aktif"},
        {admin, "*", false, false, 1, 0, {"A4"}, "0.00", "* - Konsolidasi, Status 2-Tidak Aktif"},
        {admin, "*", false, false, 0, 2, {"A1", "A2", "A3"}, "19400000.00", "* - Konsolidasi, Status 1-Aktif"},
    };
    for (const Register& c : registers) {
        SCOPED_TRACE(std::string("register ") + c.user.login + " " + c.office + (c.consolidated ? " consolidated" : "")
                     + (c.costCenter ? " cost centre" : ""));
        login(c.user);
        auto f = open<Tfr_LapNominatifInventaris>(c.office, c.consolidated);
        // Replaces the 30 June set by open(). At the later date A1 would have two charges behind
        // it and A3 would be in 001, so the expected figures would not hold.
        f->tgl2->setDate(QDate(2024, 6, 15));
        f->flg_cost_center->setChecked(c.costCenter);
        f->cb_status->setCurrentIndex(c.status);
        f->cb_rekap->setCurrentIndex(c.order);
        // The register raises this dialog during the click. The cast is unchecked, so the first
        // modal dialog to appear must be a Tfr_GetSaldo.
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetSaldo&>(d).bt_ok->click();
            return d.result();
        });
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(lines(f->lastRun()->rows, {"inventaris_id"}), c.assets);
        EXPECT_EQ(total(f->lastRun()->rows, "saldo_akhir"), QString::fromLatin1(c.total));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        closePreviews();
    }
}

// Checks each asset's own figures where the case table checks totals. The charge column holds June
// only, while the accumulated column also includes May: for A1, 1,000,000 + 1,000,000 = 2,000,000,
// leaving a book value of 10,000,000.
TEST_F(AssetReports, DepreciationOfThePeriodByTheBranch)
{
    auto f = open<Tfr_LapAmortisasiInventaris>("001", true);
    answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(lines(f->lastRun()->rows, {"inventaris_id", "kode_kantor", "nilai_perolehan", "amortisasi", "akumulasi_penyusutan",
                                         "saldo_nilai_buku"}),
              (QStringList{"A1|001|12000000.00|1000000.00|2000000.00|10000000.00",
                           "A2|002|6000000.00|500000.00|500000.00|5500000.00"}));

    // The cash office alone: the rows are the branch's.
    auto cash = open<Tfr_LapAmortisasiInventaris>("002", false);
    // No dialog answer is queued, as the refusal comes as a message and no preview follows.
    cash->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Amortisasi Inventaris pada tanggal tersebut tidak ada...!"));
    EXPECT_FALSE(cash->lastRun());
}

TEST_F(AssetReports, TransactionsOfThePeriodInTheirColumns)
{
    auto f = open<Tfr_LapTransaksiInventaris>("001", true);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    // Each row carries its amount in one column and zero in the others: 309 as a write-off, 305 as
    // a sale, 105 as a purchase.
    EXPECT_EQ(lines(f->lastRun()->rows, {"inventaris_id", "kode_trans", "tgl_trans", "pembelian_inv", "penjualan_inv",
                                         "penghapusbukuan_inv"}),
              (QStringList{"A4|309|2024-06-10|0.00|0.00|3000000.00", "A3|305|2024-06-20|0.00|2400000.00|0.00",
                           "A3|105|2024-06-20|2400000.00|0.00|0.00"}));
    EXPECT_EQ(f->lastRun()->description, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Kas"));
}

TEST_F(AssetReports, RegisterAtADateWithPdfAndWorkbook)
{
    auto f = open<Tfr_LapNominatifInventaris>("*", false);
    f->tgl2->setDate(QDate(2024, 6, 15));
    answers.nextModal([](QDialog& d) {
        static_cast<Tfr_GetSaldo&>(d).bt_ok->click();
        return d.result();
    });
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    // The last columns cover three ways of finding a user: K001 gives the name, A2's blank code
    // gives "No Name", and A3's K404, which matches nobody, gives an empty name.
    EXPECT_EQ(lines(f->lastRun()->rows, {"inventaris_id", "kode_kantor", "nilai_perolehan", "akumulasi_penyusutan", "saldo_akhir",
                                         "user_pengguna", "nm_group1"}),
              (QStringList{"A1|001|12000000.00|1000000.00|11000000.00|PEMAKAI SATU|OPERASIONAL",
                           "A2|002|6000000.00|0.00|6000000.00|No Name|OPERASIONAL", "A3|010|2400000.00|0.00|2400000.00||OPERASIONAL"}));

    ASSERT_TRUE(f->lastPreview());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nominatif.pdf"));
    QString error;
    ASSERT_TRUE(f->lastPreview()->Report()->exportPdf(pdf, &error)) << error.toStdString();
    QProcess p;
    // Needs the pdftotext program on the test machine. "-layout" keeps the printed columns in
    // place and the final "-" sends the text to standard output, where it is read once the process
    // has ended.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // 19,400,000.00 is in none of the rows, so finding it shows that the total was printed:
    // 11,000,000 + 6,000,000 + 2,400,000.
    for (const char* part : {"LAPORAN NOMINATIF INVENTARIS", "Per Tanggal : 15 Juni 2024", "ASET A1", "11,000,000.00",
                             "19,400,000.00", "PEMAKAI SATU"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ASET A4")));

    const QString file = dir.filePath(QStringLiteral("nominatif.xls"));
    // The export asks a question and then wants a file name, so both answers are queued before the
    // button is pressed.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    // Accepts the workbook under the name given or with an "x" appended, that is nominatif.xls or
    // nominatif.xlsx.
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    const auto& sheet = book->sheets.front();
    // Searches the top left 12 by 30 cells, so the test does not depend on how many heading lines
    // or columns come first. The whole cell must equal "A3", so the description "ASET A3" does not
    // count.
    bool found = false;
    for (int r = 0; r < 12 && !found; ++r)
        for (int c = 0; c < 30 && !found; ++c)
            found = sheet.cell(r, c).toString() == u"A3";
    EXPECT_TRUE(found);
}

}  // namespace assetreporttest
