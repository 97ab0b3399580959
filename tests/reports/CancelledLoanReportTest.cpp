// Goal: "Laporan Kredit Batal Cair" lists the loans disbursed in the period
// on paper whose code-100 principal sums to zero, by office (every office
// for every user) and ranges; the company lines from the setup row; the
// range and no-data messages.
// Method: the reports' test bank with offices 080 and 081, June 2024:
//   B1 080 M1 no transaction at all: listed
//   B2 080 M2 500,000 disbursed and -500,000 reversed (code 100): zero, listed
//   B3 080 M1 1,000,000 disbursed: not listed
//   B4 081 M1 product P2, no transaction: listed
//   B5 080 M1 31 May: before the period
// and R005 of the bank (1 June, no transaction) on the whole bank.
#include "core/WuxosoftVAR.h"
#include "reports/loan/LapKreditBatal.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

// Writes its loans once for the suite; each case then opens a fresh form with open(), ticks
// filters with range() and prints. No date is set on the form here, so the expected June 2024
// period has to come from the form's own start values.
class CancelledLoans : public ReportsDb {
protected:
    // This static method hides the base one, so the base setup must be called by name, and before
    // the inserts that rely on its database.
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                            "('080', '080', 'CABANG SUMEDANG'), ('081', '081', 'CABANG MAJALENGKA')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_produk (kode_produk, deskripsi_produk) VALUES ('P2', 'PRODUK DUA')"));
        // B3 and B5 share office 080 and officer M1 with B1, so a lost principal or date condition
        // shows up at once in the "one office" and "an officer" cases. Only B1 has status and
        // remark texts.
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, status_rek, keterangan_rek) VALUES "
            "('B1', 'N1', '080', '01', 'M1', 100, '2024-06-05', '2025-06-05', 1000000, 12, 12, 1, 'BATAL', 'TIDAK JADI'), "
            "('B2', 'N2', '080', '01', 'M2', 100, '2024-06-06', '2025-06-06', 500000, 12, 12, 1, '', ''), "
            "('B3', 'N3', '080', '01', 'M1', 100, '2024-06-07', '2025-06-07', 1000000, 12, 12, 1, '', ''), "
            "('B4', 'N4', '081', 'P2', 'M1', 100, '2024-06-08', '2025-06-08', 700000, 12, 12, 1, '', ''), "
            "('B5', 'N5', '080', '01', 'M1', 100, '2024-05-31', '2025-05-31', 300000, 12, 12, 1, '', '')"));
        // B2 adds up to 500,000 - 500,000 = 0 and B3 to 1,000,000. B1 and B4 get no row at all,
        // yet must still print as 0.00 rather than drop out.
        exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                            "(92001, 'B2', '100', '2024-06-06', 500000), (92002, 'B2', '100', '2024-06-07', -500000), "
                            "(92003, 'B3', '100', '2024-06-07', 1000000)"));
    }
    std::unique_ptr<Tfr_lap_kredit_batal> open(const char* office)
    {
        auto f = std::make_unique<Tfr_lap_kredit_batal>();
        f->kodekantor->setText(QString::fromLatin1(office));
        f->RefreshKodeKantor();
        return f;
    }
    // click() toggles the box, so call this at most once per kind on a form. An empty code ticks
    // the box but leaves the range state untouched, which is how the missing-value messages are
    // provoked.
    static void range(Tfr_lap_kredit_batal& f, zreport::RangeKind kind, const char* code)
    {
        auto* r = f.range(kind);
        r->check->click();
        if (*code) {
            r->state.from = r->state.to = QString::fromLatin1(code);
            r->state.fromText = r->state.toText = QString::fromLatin1(code);
        }
    }
};

TEST_F(CancelledLoans, ZeroDisbursedLoansByOfficeAndRange)
{
    struct Case {
        const char* name;
        const char* office;
        // An empty string differs from nullptr: the range is ticked but has no value. The same
        // holds for marketing.
        const char* product;  // nullptr: range off
        const char* marketing;
        QStringList rows;
        const char* kantor;
        // When set, the print must be refused with exactly this text, and rows and kantor are not
        // read.
        const char* message;
    };
    // The whole-bank case also picks up R005, so another undisbursed June loan in the shared bank
    // would change its list. In the last case 081 holds only B4, whose officer is M1, so M2 finds
    // nothing.
    const Case cases[] = {
        {"one office", "080", nullptr, nullptr, {"B1|0.00|BATAL|TIDAK JADI", "B2|0.00||"}, "080 - CABANG SUMEDANG", nullptr},
        {"whole bank", "*", nullptr, nullptr, {"B1|0.00|BATAL|TIDAK JADI", "B2|0.00||", "B4|0.00||", "R005|0.00||"}, "", nullptr},
        {"a product", "*", "P2", nullptr, {"B4|0.00||"}, "", nullptr},
        {"an officer", "080", nullptr, "M1", {"B1|0.00|BATAL|TIDAK JADI"}, "080 - CABANG SUMEDANG", nullptr},
        {"product range without a product", "*", "", nullptr, {}, nullptr,
         " Filter produk terchecklist tetapi kolom nama produk masih kosong !"},
        {"marketing range without an officer", "*", nullptr, "", {}, nullptr,
         " Filter marketing terchecklist tetapi kolom nama marketing masih kosong !"},
        {"nothing", "081", nullptr, "M2", {}, nullptr, "Tidak terdapat data !"},
    };
    loginAs("admin", "1", "001", "001");
    // Falls back to an empty string when setup has no row or no name.
    const QString company = value(QStringLiteral("SELECT IFNULL((SELECT nama FROM $DB.setup LIMIT 1), '')"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = open(c.office);
        if (c.product)
            range(*f, zreport::RangeKind::Produk, c.product);
        if (c.marketing)
            range(*f, zreport::RangeKind::Marketing, c.marketing);
        // Drops messages gathered so far, since the refusal cases compare the whole list.
        answers.clear();
        f->bt_cetak->click();
        if (c.message) {
            EXPECT_FALSE(f->lastPreview());
            EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        } else {
            // Must stop the test here, because the lines below dereference the run.
            ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
            EXPECT_EQ(rowsOf(f->MyQLapKreditBatal(), {"no_rekening", "pencairan", "status_rek", "keterangan_rek"}), c.rows);
            const auto& p = f->lastRun()->parameters;
            EXPECT_EQ(p.value(QStringLiteral("Kantor")).toString(), QString::fromLatin1(c.kantor));
            EXPECT_EQ(p.value(QStringLiteral("NamaPT")).toString(), company);
            EXPECT_EQ(p.value(QStringLiteral("Tgl")).toString(), QStringLiteral("Per 01 Juni 2024 s/d 30 Juni 2024"));
            EXPECT_EQ(p.value(QStringLiteral("User")).toString(), LoginUser);
            EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("LAPORAN KREDIT BATAL CAIR")));
        }
        f.reset();
        closePreviews();
    }
}

}  // namespace
