// Goal: "Laporan Transaksi Kredit" lists the period's disbursements (code
// 100) and payments (code 300) only, each with its split of principal,
// fees, interest, penalties and discounts; the office alone, its branch
// (consolidated) or the whole bank; the transaction office, including the
// cancelled picker's fallback to the user's office; the ranges and the two
// orders; a site's copy of the statement; 15-digit amounts printed whole.
// Method: branch 090 (cash office 091), branch 092, April 2023. Worked by
// hand:
//   TK1 090 01 M1 (NASABAH 3), lent 5,000,000:
//     1 Apr 100 at 090: principal 5,000,000, provision 50,000, stamp 6,000,
//       deduction 1 10,000, deduction 5 2,000: fees 68,000, paid out
//       4,932,000
//     15 Apr 200 (a bill) and 20 Apr 101: never listed
//     30 Apr 300 at 091: principal 400,000, interest 75,000, penalty 5,000,
//       other adm 1,000, running interest 2,000: others 8,000, instalment
//       483,000; discounts interest 10,000 and penalty 5,000: paid 468,000
//   TK2 091 02 M2 (NASABAH 2): 10 Apr 300 at 091: 100,000 + 20,000
//   TK3 092 01 M1 (NASABAH 1): 12 Apr 100 at 092: 1,000,000, no fee: all paid out
//   TK4 090 01 M1: payments on 31 Mar and 1 May, outside the period
#include "core/SystemInfo.h"
#include "core/pickers/TemplateMasterData.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LapTransaksiKredit.h"
#include "reports/loan/rules/LoanTransactionRules.h"
#include "tests/reports/ReportsFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>

using namespace reptest;

namespace loan_transactions_test {

// Seeds a small bank of loans once for the suite and hands each test a form already set to April
// 2023. The tests then print through the form's own button and compare the rows, parameters or PDF
// text of that run. The seeded rows are shared and not restored between tests, so a test that adds
// loans has to delete them again.
class LoanTransactionsReport : public ReportsDb {
protected:
    // Hides the base's function of the same name, and GoogleTest calls just the most derived one,
    // so the base seeding must be called here. It goes first because the customers N1 to N4,
    // product 01 and the officers are not inserted below.
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // 091 carries 090 as its kode_cabang, so consolidating 090 takes it in, while 092 is its
        // own branch and must stay out.
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                            "('090', '090', 'CABANG SUBANG'), ('091', '090', 'KAS PAGADEN'), ('092', '092', 'CABANG INDRAMAYU')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES ('02', 'KREDIT DUA')"));
        // TK2 alone has product 02 and officer M2, so a range on either one must leave its single
        // payment. Customer names run against the account order for TK1 (NASABAH 3) and TK3
        // (NASABAH 1), which lets the two print orders differ.
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
            "('TK1', 'N3', '090', '01', 'M1', 100, '2023-04-01', '2024-04-01', 5000000, 12, 18, 1), "
            "('TK2', 'N2', '091', '02', 'M2', 100, '2023-01-10', '2024-01-10', 1200000, 12, 18, 1), "
            "('TK3', 'N1', '092', '01', 'M1', 100, '2023-04-12', '2024-04-12', 1000000, 12, 18, 1), "
            "('TK4', 'N4', '090', '01', 'M1', 100, '2023-01-01', '2024-01-01', 600000, 12, 18, 1)"));
        // Payments hold 300 in my_kode_trans and 301 in kode_trans; the list shows 301, so the two
        // columns cannot be swapped unnoticed. The payment 92004 is entered at 091 on a loan of
        // 090, which tells the loan's office apart from the transaction office. TK4's dates lie
        // one day outside each end of the period.
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, kode_kantor, pokok, bunga, provisi, "
            "materai, potongan1, potongan5, denda, adm_lainnya1, bunga_berjalan, disc_bunga, DISC_DENDA, kuitansi) VALUES "
            "(92001, 'TK1', '100', '100', '2023-04-01', '090', 5000000, 0, 50000, 6000, 10000, 2000, 0, 0, 0, 0, 0, 'TR-1'), "
            "(92002, 'TK1', '200', '200', '2023-04-15', '090', 400000, 75000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'TR-2'), "
            "(92003, 'TK1', '101', '101', '2023-04-20', '090', 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'TR-3'), "
            "(92004, 'TK1', '300', '301', '2023-04-30', '091', 400000, 75000, 0, 0, 0, 0, 5000, 1000, 2000, 10000, 5000, 'TR-4'), "
            "(92011, 'TK2', '300', '301', '2023-04-10', '091', 100000, 20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'TR-5'), "
            "(92021, 'TK3', '100', '100', '2023-04-12', '092', 1000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'TR-6'), "
            "(92031, 'TK4', '300', '301', '2023-03-31', '090', 50000, 9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'TR-7'), "
            "(92032, 'TK4', '300', '301', '2023-05-01', '090', 50000, 9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'TR-8')"));
    }
    // Makes a fresh form per call, so no range or order carries over from an earlier case.
    // LoginKodeKantor must already be set.
    std::unique_ptr<Tfr_LapTransaksiKredit> open(const char* office, bool consolidated)
    {
        auto f = std::make_unique<Tfr_LapTransaksiKredit>();
        f->tgl1->setDate(QDate(2023, 4, 1));
        f->tgl2->setDate(QDate(2023, 4, 30));
        f->kodekantor->setText(QString::fromLatin1(office));
        f->RefreshKodeKantor();
        // RefreshKodeKantor has to run first, since the office decides whether the box is enabled.
        // A disabled box is left untouched: the 091 case asks for consolidation and still expects
        // that office alone.
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(consolidated);
        return f;
    }
};

// The order here is the order of the fields in the expected strings below; a column added or moved
// means changing all of them.
const QStringList kColumns = {"no_rekening", "tgl_trans", "kode_trans", "realisasi_pokok", "total_adm", "total_pencairan",
                              "angsuran_pokok", "angsuran_lain_lain", "total_angsuran", "DISC_DENDA", "total_bayar"};
const QString kTK1Out = QStringLiteral("TK1|2023-04-01|100|5000000.00|68000.00|4932000.00|0.00|0.00|0.00|0.00|0.00");
// Interest has no column of its own here but shows in the totals: 400,000 + 8,000 + 75,000 =
// 483,000. Likewise the last figure takes off both discounts, 10,000 of interest as well as the
// 5,000 listed: 468,000.
const QString kTK1In = QStringLiteral("TK1|2023-04-30|301|0.00|0.00|0.00|400000.00|8000.00|483000.00|5000.00|468000.00");
const QString kTK2In = QStringLiteral("TK2|2023-04-10|301|0.00|0.00|0.00|100000.00|0.00|120000.00|0.00|120000.00");
const QString kTK3Out = QStringLiteral("TK3|2023-04-12|100|1000000.00|0.00|1000000.00|0.00|0.00|0.00|0.00|0.00");

// Each case opens its own form, sets office, transaction office, order and ranges, prints, and
// compares rows in sequence, so the order of the list is tested along with its content.
TEST_F(LoanTransactionsReport, OfficesTransactionOfficeRangesAndOrders)
{
    struct Case {
        const char* name;
        const char* login;  // the user's office
        const char* office;
        bool consolidated;
        bool boxEnabled;  // what the office makes of the consolidation box
        const char* kantorUser;  // "" keep "*"; "cancel": the picker cancelled; else the office taken
        int rekap;
        const char* product;    // ticked with this code
        const char* marketing;  // range from and to this code
        QStringList rows;
        // nullptr leaves the title unchecked; the period is still checked whenever something was
        // printed.
        const char* title;
    };
    // The loan's office selects in the office cases: 091 alone lists TK2 but not TK1's payment
    // entered there, while transaction office 091 lists both. By name, TK3 moves ahead of TK1, yet
    // TK2 stays last although NASABAH 2 sorts between them, so the name orders within a group. The
    // last case is empty because 092's one loan belongs to M1.
    const Case cases[] = {
        {"whole bank", "001", "*", false, false, "", 0, "", "", {kTK1Out, kTK1In, kTK3Out, kTK2In}, "* - Konsolidasi"},
        {"a branch with its cash office", "001", "090", true, true, "", 0, "", "", {kTK1Out, kTK1In, kTK2In},
         "090 - CABANG SUBANG, Konsolidasi"},
        {"a branch alone", "001", "090", false, true, "", 0, "", "", {kTK1Out, kTK1In}, "090 - CABANG SUBANG"},
        {"a cash office cannot consolidate", "001", "091", true, false, "", 0, "", "", {kTK2In}, "091 - KAS PAGADEN"},
        {"entered at one office", "001", "*", false, false, "091", 0, "", "", {kTK1In, kTK2In},
         "* - Konsolidasi, Kode Kantor User 091 _ KAS PAGADEN"},
        // The user's own office, under the name "Konsolidasi".
        {"transaction-office picker cancelled", "090", "*", false, false, "cancel", 0, "", "", {kTK1Out},
         "* - Konsolidasi, Kode Kantor User 090 _ Konsolidasi"},
        {"by customer name", "001", "*", false, false, "", 1, "", "", {kTK3Out, kTK1Out, kTK1In, kTK2In}, nullptr},
        {"one product", "001", "*", false, false, "", 0, "02", "", {kTK2In}, nullptr},
        {"one officer", "001", "*", false, false, "", 0, "", "M2", {kTK2In}, nullptr},
        {"no row", "001", "092", false, true, "", 0, "", "M2", {}, nullptr},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes just the office of the logged-in user, before the form exists, because the
        // cancelled picker falls back to it.
        LoginKodeKantor = QString::fromLatin1(c.login);
        auto f = open(c.office, c.consolidated);
        EXPECT_EQ(f->flg_konsolidasi->isEnabled(), c.boxEnabled);
        EXPECT_EQ(f->kodekantoruser->text(), QStringLiteral("*"));
        // This name stays in place when the picker is cancelled, which is why that case's title
        // reads "090 _ Konsolidasi".
        EXPECT_EQ(f->Deskripsikantoruser->text(), QStringLiteral("Konsolidasi"));
        if (QByteArray(c.kantorUser) == "cancel") {
            // The reply is queued before the click, as the modal picker opens and closes inside
            // it.
            answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
            f->bt_SearchkantoruserClick();
        } else if (*c.kantorUser) {
            const QString code = QString::fromLatin1(c.kantorUser);
            // Plays the user inside the picker. The code is captured by value because the function
            // runs later, during the click; the cast relies on this button opening a
            // Tfr_TemplateMasterData.
            answers.nextModal([code](QDialog& d) {
                auto& p = static_cast<Tfr_TemplateMasterData&>(d);
                p.FormActivate();
                QStringList offered;
                for (int r = 0; r < p.MyQMasterData.rowCount(); ++r) {
                    offered << p.MyQMasterData.value(r, p.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString();
                    // Selects the row without leaving the loop, so that the full list of codes is
                    // there for the two checks below.
                    if (offered.last() == code)
                        p.DbGrid1->setCurrentRow(r);
                }
                // Offices only: "*" would come back as the user's own office.
                EXPECT_TRUE(offered.contains(QStringLiteral("092")));
                EXPECT_FALSE(offered.contains(QStringLiteral("*")));
                p.bt_pilih->click();
                // Hands back the result the button itself left in the dialog, so a choice the
                // picker did not accept is not reported as accepted.
                return d.result();
            });
            f->bt_SearchkantoruserClick();
            EXPECT_EQ(f->kodekantoruser->text(), code);
        }
        f->cb_rekap->setCurrentIndex(c.rekap);
        if (*c.product) {
            auto* r = f->range(zreport::RangeKind::Produk);
            r->check->setChecked(true);
            // Written after the tick, so these values stand whatever the tick itself put in the
            // state. A product range holds a list of codes, the marketing range below a from and a
            // to.
            r->state.on = true;
            r->state.codes = {QString::fromLatin1(c.product)};
        }
        if (*c.marketing) {
            auto* r = f->range(zreport::RangeKind::Marketing);
            r->check->setChecked(true);
            r->state.on = true;
            r->state.from = r->state.to = r->state.fromText = r->state.toText = QString::fromLatin1(c.marketing);
        }
        // Drops messages from the picker and from earlier cases, so that expectPrinted judges this
        // print alone.
        answers.clear();
        f->bt_cetak->click();
        expectPrinted(*f, answers, kColumns, c.rows);
        // A case without rows has no preview, and lastRun may be read only once something was
        // printed.
        if (f->lastPreview()) {
            if (c.title)
                EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromUtf8(c.title));
            EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
                      QStringLiteral("01 April 2023 s/d 30 April 2023"));
        }
        f.reset();
        closePreviews();
    }
}

// The rows and the preview's spreadsheet export: every column the layout
// reads, the disbursement split into its named deductions.
TEST_F(LoanTransactionsReport, ExportReadsBackEveryColumn)
{
    loginAs("admin", "1", "001", "001");
    auto f = open("090", false);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable& rows = f->lastRun()->rows;
    // Pins the width of the statement's result; adding or dropping a column there has to change
    // this number too.
    EXPECT_EQ(rows.columnCount(), 43);
    // potongan1 comes out as realisasi_ass_motor, and the four deductions add up to the 68,000 of
    // total_adm. The payment's row has zeros in them, and its kode_kantor is the loan's 090
    // although it was entered at 091.
    EXPECT_EQ(rowsOf(rows, {"realisasi_provisi", "realisasi_materai", "realisasi_ass_motor", "realisasi_potongan5", "kode_kantor",
                            "deskripsi_group2", "deskripsi_produk", "nama_nasabah"}),
              (QStringList{"50000.00|6000.00|10000.00|2000.00|090|ANDI|KREDIT UMUM|NASABAH 3",
                           "0.00|0.00|0.00|0.00|090|ANDI|KREDIT UMUM|NASABAH 3"}));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("transaksi.xlsx"));
    // Both replies must be waiting before the click, since the export asks its question and takes
    // the file name while the click is running.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
    // Counts exact cell texts on the first sheet: the payment's receipt number, the sum paid out
    // and the sum paid in. Amounts must arrive as plain numbers, as "4,932,000.00" would not
    // match, and a value appearing in a further cell would raise the count above three.
    int found = 0;
    for (const auto& row : book->sheets[0].rows)
        for (const QVariant& cell : row)
            found += cell.toString() == u"TR-4" || cell.toString() == u"4932000" || cell.toString() == u"468000";
    EXPECT_EQ(found, 3);
}

// A site's copy beside the program replaces the statement with the same
// bound conditions; a copy without its macros is refused, not run.
TEST_F(LoanTransactionsReport, SiteCopyOfTheStatement)
{
    const QString path = AppDir() + QLatin1String(zreport::loan::kLoanTransactionsStatementFile);
    struct Case {
        const char* name;
        QString text;
        QStringList rows;
        const char* warning;
    };
    // The copies are derived from the built-in statement, so they follow its changes. QString(own)
    // makes a copy first because replace() alters its string in place. Should the replaced text no
    // longer occur, the case would print the statement unaltered and fail on its rows or warning.
    const QString own = zreport::loan::loanTransactionsStatement();
    const Case cases[] = {
        {"the copy's own column", QString(own).replace(QStringLiteral("LEFT(kretrans.keterangan, 250) AS keterangan"),
                                                       QStringLiteral("'SALINAN O''SITE' AS keterangan")),
         {"TK1|SALINAN O'SITE", "TK1|SALINAN O'SITE"}, nullptr},
        {"a copy without its order", QString(own).replace(QStringLiteral("&ORDER"), QString()), {}, "&ORDER"},
        // A statement the server refuses stops the print with the server's
        // reason, never as an empty report.
        {"a copy naming an unknown column", QString(own).replace(QStringLiteral("kretrans.keterangan"), QStringLiteral("kretrans.tidak_ada")),
         {}, "tidak_ada"},
    };
    loginAs("admin", "1", "001", "001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block closes the file before the print reads it, so the whole text is on
            // disk; Truncate clears the previous case's copy.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(c.text.toUtf8());
        }
        auto f = open("090", false);
        answers.clear();
        f->bt_cetak->click();
        expectPrinted(*f, answers, {"no_rekening", "keterangan"}, c.rows, QString::fromLatin1(c.warning ? c.warning : ""));
        EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !")));
        f.reset();
        closePreviews();
    }
    // A copy left behind would replace the statement in every later print from this directory.
    QFile::remove(path);
}

TEST_F(LoanTransactionsReport, FifteenDigitAmountsPrintWhole)
{
    // Its loan and office go with it: the suite's other tests list every loan.
    const auto gone = qScopeGuard([] {
        // Runs at the end of the test and also when the ASSERT below returns early, since the
        // guard is set up before the inserts. Transactions go first, then their loan, then the
        // office.
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'TKB'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'TKB'"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '093'"));
    });
    exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('093', '093', 'CABANG BESAR')"));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('TKB', 'N1', '093', '01', 'M1', 100, '2023-04-03', '2024-04-03', 123456789012345.67, 12, 12, 1)"));
    // No office is given for these transactions; the print picks them by the loan's office 093,
    // with the transaction office left at "*".
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga) VALUES "
                        "(92101, 'TKB', '100', '100', '2023-04-03', 123456789012345.67, 0), "
                        "(92102, 'TKB', '300', '301', '2023-04-04', 123456789012345.67, 98765432109876.54)"));
    loginAs("admin", "1", "001", "001");
    auto f = open("093", false);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67")));
    // Principal plus interest: 123,456,789,012,345.67 + 98,765,432,109,876.54. This total is the
    // stricter check: at that size a double moves in steps of 1/32, so the nearest value ends in
    // .21875 and would print as .22, whereas the principal would still round to .67.
    EXPECT_TRUE(text.contains(QStringLiteral("222,222,221,122,222.21")));
}

}  // namespace loan_transactions_test
