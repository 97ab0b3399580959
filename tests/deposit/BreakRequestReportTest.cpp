// Goal: "Pengajuan Break Deposito" from the menu lists the verified deposits
// maturing in the period with the break figures worked out by hand, leaves
// out those outside the period, unverified ones and (from the due list and
// the print) those whose principal is gone; the due list deletes a row and
// inserts another deposit of the branch with its stored interest; the
// print's PDF carries what the list kept; a ticked range without a pick is
// refused; the work table goes when the screen closes.

#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "core/pickers/DaftarDeposito.h"
#include "deposit/DaftarDepJatuhTempo.h"
#include "deposit/LapPengajuanBreakDeposito.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace {

using namespace deptest;

class BreakRequestReport : public DepositDb {
protected:
    static void SetUpTestSuite()
    {
        DepositDb::SetUpTestSuite();
        installReportTemplate(QStringLiteral("RptLapPengajuanBreakDeposito.zrpt"));
    }

    void SetUp() override
    {
        DepositDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.hari_libur"));
        exec(QStringLiteral("INSERT INTO $DB.hari_libur (tgl, keterangan) VALUES ('2024-03-18', 'LIBUR')"));
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', 'fr_LapPengajuanBreakDeposito')"));
        // A: cash payout, 10,000,000, registered 10 December, maturing 10 June.
        add("001.000101", "001.000001", QDate(2023, 12, 10), 6, "10000000", 0);
        // B: roll-over, 20,000,000, registered 20 December, maturing 20 June.
        add("001.000102", "001.000002", QDate(2023, 12, 20), 6, "20000000", 1);
        // Maturing in July: outside the period.
        add("001.000103", "001.000001", QDate(2024, 1, 5), 6, "5000000", 1);
        // Unverified.
        add("001.000104", "001.000001", QDate(2023, 12, 12), 6, "5000000", 1, "0");
        // Withdrawn: in the work table with no principal, never shown.
        add("001.000105", "001.000001", QDate(2023, 12, 14), 6, "5000000", 1);
        addPrincipalRow(QStringLiteral("001.000105"), 200, QStringLiteral("5000000"), QDate(2024, 1, 14));
        // Maturing in September, with the month's interest accrued: added
        // in the due list.
        add("001.000106", "001.000002", QDate(2024, 3, 1), 6, "8000000", 2);
        addPrincipalRow(QStringLiteral("001.000106"), 100, QStringLiteral("0"), QDate(2024, 3, 14), QStringLiteral("35000"),
                        QStringLiteral("7000"));
    }

    static void add(const char* account, const char* customer, const QDate& registered, int months, const char* amount, int aro,
                    const char* verified = "1")
    {
        Deposit d;
        d.no_rekening = QString::fromLatin1(account);
        d.nasabah_id = QString::fromLatin1(customer);
        d.registered = registered;
        d.jkw = months;
        d.nominal = QString::fromLatin1(amount);
        d.verifikasi = QString::fromLatin1(verified);
        addDeposit(d);
        exec(QStringLiteral("UPDATE $DB.deposito SET aro=%1 WHERE no_rekening=%2").arg(aro).arg(QuotedStr(d.no_rekening)));
        addPrincipalRow(d.no_rekening, 100, d.nominal, registered);
    }

    static void fillFilters(Tfr_LapPengajuanBreakDeposito& f)
    {
        f.tgl1->setDate(QDate(2024, 6, 1));
        f.tgl2->setDate(QDate(2024, 6, 30));
        f.tgl_bayar->setDate(QDate(2024, 3, 16));  // a Saturday before a Monday holiday
        type(f, "jml_bunga_break", QStringLiteral("5.00"));
    }

    static QStringList listed(zdb::SqlQuery& q)
    {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString();
        out.sort();
        return out;
    }
};

TEST_F(BreakRequestReport, RowsDueListAndPrint)
{
    QString table;
    QString pdfText;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_LapPengajuanBreakDeposito&>(d);
        d.show();
        table = f.BreakTempTable;
        EXPECT_TRUE(f.flg_konsolidasi->isChecked());  // office 001 heads its branch
        fillFilters(f);
        EXPECT_EQ(f.tgl_bayar->date(), QDate(2024, 3, 16));
        answers.nextModal([&](QDialog& dl) {
            auto& due = static_cast<Tfr_DaftarDepJatuhTempo&>(dl);
            dl.show();
            EXPECT_EQ(listed(due.MyQDaftarDepJtTempo), (QStringList{"001.000101", "001.000102"}));
            // Delete the roll-over.
            for (int r = 0; r < due.MyQDaftarDepJtTempo.rowCount(); ++r)
                if (due.MyQDaftarDepJtTempo.value(r, 0).toString() == u"001.000102")
                    due.DBGrid1->setCurrentRow(r);
            answers.nextQuestion(true);
            press(due, "bt_delete");
            // Insert the September deposit, paid on 22 March.
            answers.nextModal([](QDialog& t) {
                auto& dateDialog = static_cast<Tfr_GetTglTransaksi&>(t);
                dateDialog.tgl1->setDate(QDate(2024, 3, 22));
                dateDialog.bt_ok->click();
                return t.result();
            });
            QStringList offered;
            answers.nextModal([&offered](QDialog& pd) {
                auto& p = static_cast<Tfr_DaftarDeposito&>(pd);
                pd.show();
                for (int r = 0; r < p.MyQDeposito.rowCount(); ++r) {
                    const QString a = p.MyQDeposito.value(r, p.MyQDeposito.fieldIndex(QStringLiteral("no_rekening"))).toString();
                    offered << a;
                    if (a == u"001.000106")
                        p.DBGrid1->setCurrentRow(r);
                }
                p.bt_PilihClick();
                return p.Tag();
            });
            press(due, "bt_insert");
            offered.sort();
            // Not those already listed; not the unverified, withdrawn one.
            EXPECT_FALSE(offered.contains(QStringLiteral("001.000101")));
            EXPECT_FALSE(offered.contains(QStringLiteral("001.000105")));
            EXPECT_TRUE(offered.contains(QStringLiteral("001.000106")));
            EXPECT_EQ(listed(due.MyQDaftarDepJtTempo), (QStringList{"001.000101", "001.000106"}));
            EXPECT_EQ(due.Tag(), 2);
            return int(QDialog::Accepted);
        });
        press(f, "bt_cetak");
        EXPECT_NE(fr_FormPreview.data(), nullptr);
        if (fr_FormPreview && fr_FormPreview->Report()) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
            EXPECT_TRUE(fr_FormPreview->Report()->exportPdf(pdf));
            pdfText = ztest::pdfText(pdf).simplified();
            delete fr_FormPreview.data();
        }
        // The work table as the run and the due list left it.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, tgl_bayar, bunga, pajak, saldo_bunga, saldo_akhir, "
                                      "IFNULL(kode_cair,''), keterangan) FROM %1 ORDER BY no_rekening")
                           .arg(table)),
                  (QStringList{"001.000101|2024-03-19|12329.00|2465.00|9864.00|10000000.00|1|",
                               "001.000105|2024-03-16|0.00|0.00|0.00|0.00|1|",
                               "001.000106|2024-03-22|35000.00|7000.00|28000.00|8000000.00|1|OB ke Tabungan"}));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapPengajuanBreakDeposito"), QStringLiteral("Pengajuan Break Deposito"));
    ASSERT_FALSE(table.isEmpty());
    EXPECT_TRUE(pdfText.contains(QStringLiteral("PENGAJUAN BREAK DEPOSITO"))) << pdfText.toStdString();
    EXPECT_TRUE(pdfText.contains(QStringLiteral("001.000101")));
    EXPECT_TRUE(pdfText.contains(QStringLiteral("12,329.00")));
    EXPECT_TRUE(pdfText.contains(QStringLiteral("19 Maret 2024")));
    EXPECT_TRUE(pdfText.contains(QStringLiteral("001.000106")));
    EXPECT_FALSE(pdfText.contains(QStringLiteral("001.000102")));
    EXPECT_FALSE(pdfText.contains(QStringLiteral("001.000105")));
    // Dropped with the screen.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE CONCAT(TABLE_SCHEMA, '.', TABLE_NAME)=%1")
                        .arg(QuotedStr(table))),
              QStringLiteral("0"));
}

TEST_F(BreakRequestReport, RollOverKeepsTheSaturdayAndATickedRangeNeedsItsPick)
{
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_LapPengajuanBreakDeposito&>(d);
        d.show();
        fillFilters(f);
        f.flg_filter_produk->setChecked(true);
        answers.clear();
        press(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Filter Produk belum dipilih...!"});
        EXPECT_TRUE(f.bt_cetak->isEnabled());
        f.flg_filter_produk->setChecked(false);

        // The due list left as it is: the roll-over keeps the Saturday, its
        // 28 days from 20 February: 20,000,000 x 5 % x 28 / 365 = 76,712.33.
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        press(f, "bt_cetak");
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', tgl_bayar, bunga, pajak) FROM %1 WHERE no_rekening='001.000102'")
                           .arg(f.BreakTempTable)),
                  QStringList{"2024-03-16|76712.00|15342.00"});
        if (fr_FormPreview)
            delete fr_FormPreview.data();
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapPengajuanBreakDeposito"), QStringLiteral("Pengajuan Break Deposito"));
}

}  // namespace
