// Goal: the officers' reports: per marketing officer the loans billed and
// paid off in a period ("Laporan Tagihan dan Pelunasan Per AO"), and the
// borrowers to follow up or paid off ("Laporan Nasabah Follow Up dan Lunas").
// Method: the reports' test bank (ReportsFixture.h) with loans of its own, the
// screens opened as the menu opens them and printed. Worked by hand for 1 to
// 30 June 2024:
//   summary  M1: R007 billed 200,000 on 1 June and paid on it since (its
//            outstanding 200,000: not paid off); R001, R006 paid nothing
//            since 1 June: nowhere; L1 repaid its 100,000 on 10 June: paid
//            off. M2: P1 disbursed 3 June and repaid 25 June:
//            paid off, 500,000; P2 paid off on 20 May: nowhere.
//   list     follow up: F1 matures 15 June owing 300,000 (phone "-", mobile
//            empty); F2 matures owing nothing; F3 has a payoff date.
//            paid off: P1 (no penalty) and L1 (paid off 10 June, a penalty
//            of 5,000 still owed): L1 only for "Seluruh Nasabah".
#include "reports/loan/LapTagihanPelunasanFollowUp.h"
#include "tests/reports/ReportsFixture.h"

#include <QComboBox>

using namespace reptest;

// Lists compared as their lines, printed as text when they differ.
#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

class OfficerReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, telpon, hp) VALUES "
                            "('NF1', 'NASABAH FOLLOW', 'JL. MAWAR 1', '-', ''), ('NF2', 'NASABAH LUNAS', 'JL. MAWAR 2', '022', '0812')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, saldo_akhir) VALUES "
            "('P1', 'NF2', '001', '01', 'M2', 100, '2024-06-03', '2025-06-03', 500000, 12, 12, 1, '2024-06-25', 0), "
            "('P2', 'NF2', '001', '01', 'M2', 100, '2024-01-03', '2025-01-03', 500000, 12, 12, 1, '2024-05-20', 0), "
            "('L1', 'NF2', '001', '01', 'M1', 100, '2024-01-10', '2025-01-10', 100000, 12, 12, 1, '2024-06-10', 0), "
            "('F1', 'NF1', '001', '01', 'M1', 100, '2023-06-15', '2024-06-15', 300000, 12, 12, 1, NULL, 300000), "
            "('F2', 'NF1', '001', '01', 'M1', 100, '2023-06-20', '2024-06-20', 300000, 12, 12, 1, NULL, 0), "
            "('F3', 'NF1', '001', '01', 'M1', 100, '2023-06-25', '2024-06-25', 300000, 12, 12, 1, '2024-06-26', 100000)"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, denda) VALUES "
            "(95001, 'P1', '100', '2024-06-03', 0, 500000, 0, 0), (95002, 'P1', '300', '2024-06-25', 0, 500000, 0, 0), "
            "(95011, 'P2', '100', '2024-01-03', 0, 500000, 0, 0), (95012, 'P2', '300', '2024-05-20', 0, 500000, 0, 0), "
            "(95021, 'L1', '100', '2024-01-10', 0, 100000, 0, 0), (95022, 'L1', '200', '2024-02-10', 1, 100000, 1000, 5000), "
            "(95023, 'L1', '300', '2024-06-10', 1, 100000, 1000, 0)"));
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('P1', 'P2', 'L1', 'F1', 'F2', 'F3')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('P1', 'P2', 'L1', 'F1', 'F2', 'F3')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
};

TEST_F(OfficerReports, BilledAndPaidOffPerOfficer)
{
    struct Case {
        const char* office;
        const char* marketing;  // the one officer of the range, "" for none
        QStringList rows;
        const char* kantor;
    };
    const Case cases[] = {
        {"*", "", {"M1|ANDI|1|200000.00|1|100000.00", "M2|BUDI|0|0.00|1|500000.00"}, ""},
        {"010", "", {"M1|ANDI|1|200000.00|0|0.00"}, "010 - CABANG GARUT"},
        {"*", "M2", {"M2|BUDI|0|0.00|1|500000.00"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.office) + " " + c.marketing);
        Tfr_lap_tagihan_pelunasan f;
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 6, 1));
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
        f.cb_kantorClick();
        if (*c.marketing) {
            auto* m = f.range(zreport::RangeKind::Marketing);
            m->check->setChecked(true);
            m->state.on = true;
            m->state.from = m->state.to = QString::fromLatin1(c.marketing);
            m->state.fromText = m->state.toText = QString::fromLatin1(c.marketing);
        }
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_LINES(rowsOf(f.MyQLapTagihanDanPelunasan(),
                           {"kode_group2", "deskripsi_group2", "map_tagihan", "jml_tagihan", "map_pelunasan", "jml_pelunasan"}),
                     c.rows);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("Kantor")).toString(), QString::fromLatin1(c.kantor));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("Tgl")).toString(), QStringLiteral("Per 01 Juni 2024 s/d 30 Juni 2024"));
        EXPECT_TRUE(pdfText(*f.lastPreview()).contains(QStringLiteral("LAPORAN TAGIHAN DAN PELUNASAN PER AO")));
        closePreviews();
    }
}

TEST_F(OfficerReports, FollowUpAndPaidOffBorrowers)
{
    struct Case {
        int kind;     // follow up, paid off
        int penalty;  // without penalty, every borrower
        QStringList rows;
        const char* header;
    };
    const Case cases[] = {
        {0, 0, {"F1|NASABAH FOLLOW||0.00|2024-06-15"}, "LAPORAN NASABAH FOLLOW UP"},
        {1, 0, {"P1|NASABAH LUNAS|022,0812|0.00|2025-06-03"}, "LAPORAN NASABAH LUNAS"},
        {1, 1, {"L1|NASABAH LUNAS|022,0812|5000.00|2025-01-10", "P1|NASABAH LUNAS|022,0812|0.00|2025-06-03"}, "LAPORAN NASABAH LUNAS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.penalty));
        Tfr_LapNasabahFollowup_Lunas f;
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
        f.cb_kantorClick();
        auto* kind = qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_jenis")));
        EXPECT_FALSE(f.input(QStringLiteral("cb_denda"))->isEnabled());
        kind->setCurrentIndex(c.kind);
        EXPECT_EQ(f.input(QStringLiteral("cb_denda"))->isEnabled(), c.kind == 1);
        qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_denda")))->setCurrentIndex(c.penalty);
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_LINES(rowsOf(f.MyQLapFollowUpLunas(), {"no_rekening", "nama_nasabah", "telefon", "denda", "tgl_jatuh_tempo"}), c.rows);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("Header")).toString(), QString::fromLatin1(c.header));
        EXPECT_TRUE(pdfText(*f.lastPreview()).contains(QString::fromLatin1(c.header)));
        closePreviews();
    }
    // A collector range ticked with nothing chosen is refused.
    Tfr_LapNasabahFollowup_Lunas f;
    auto* collectors = f.range(zreport::RangeKind::Kolektor);
    collectors->check->setChecked(true);
    collectors->state.on = true;
    f.bt_cetak->click();
    EXPECT_FALSE(f.lastRun());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Filter kolektor terchecklist tetapi kolom nama kolektor masih kosong !")))
        << answers.messageTexts().join(u'\n').toStdString();
}

// A period without a bill, a payoff or a maturity prints nothing and says so
// with the officer reports' own warning.
TEST_F(OfficerReports, AnEmptyPeriodIsWarnedAndNothingPrinted)
{
    const auto warnedEmpty = [this](Tfr_DeclaredReport& f) {
        f.tgl1->setDate(QDate(2022, 3, 1));
        f.tgl2->setDate(QDate(2022, 3, 31));
        answers.clear();
        f.bt_cetak->click();
        EXPECT_FALSE(f.lastPreview());
        ASSERT_EQ(answers.messages().size(), 1u) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(answers.messages().front().kind, 2);
        EXPECT_EQ(answers.messages().front().text, QStringLiteral("Tidak terdapat data !"));
    };
    {
        Tfr_lap_tagihan_pelunasan f;
        warnedEmpty(f);
    }
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        Tfr_LapNasabahFollowup_Lunas f;
        qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_jenis")))->setCurrentIndex(kind);
        warnedEmpty(f);
    }
}

}  // namespace
