// Goal: "Laporan Realisasi Deposito Per AO" lists one line per placement
// booked on a deposit's registration day, for deposits registered in the
// period, by officer (group 2) and the order chosen; a placement on another
// day, a cancellation's mirror, a registration outside the period and
// unverified deposits stay out; a holder without a regency shows no
// address; office and ABP filters; both prints.
// Method: June 2024 rows written into deposito/deptrans:
//   AO1 001 M1 N2: 5 Jun placements 1,000,000 and 500,000 and a mirror of -500,000
//   AO2 001 M2 N1: 10 Jun 2,000,000 (holder without a regency)
//   AO3 010 M1 N3: registered 12 Jun, placement booked 13 Jun: absent
//   AO4 001 M1 N4: registered 31 May, a placement 3 Jun: absent
//   AO5 001 M1 N5: not verified: absent
//   AO6 010 M2 N6 (ABP): 20 Jun 3,000,000
#include "reports/funding/LapRealisasiDepositoAO.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace officerplacementstest {

class OfficerPlacements : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'AO_'"));
        exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'AO_'"));
        exec(QStringLiteral("REPLACE INTO $DB.dep_kode_group2 (kode_group2, deskripsi_group2) VALUES ('M1', 'ANDI'), ('M2', 'BUDI')"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, kota_kab) VALUES "
                            "('NZ', 'NASABAH TANPA KOTA', 'JL. MAWAR', 'CIMAHI', '9999')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, verifikasi, tgl_registrasi, "
            "tgl_mulai, jkw, tgl_jt, suku_bunga, jml_deposito, abp) VALUES "
            "('AO1', 'N2', '001', 'D1', 'M1', '1', '2024-06-05', '2024-06-05', 6, '2024-12-05', 6, 1500000, 0), "
            "('AO2', 'NZ', '001', 'D1', 'M2', '1', '2024-06-10', '2024-06-10', 6, '2024-12-10', 6, 2000000, 0), "
            "('AO3', 'N3', '010', 'D1', 'M1', '1', '2024-06-12', '2024-06-12', 6, '2024-12-12', 6, 1000000, 0), "
            "('AO4', 'N4', '001', 'D1', 'M1', '1', '2024-05-31', '2024-05-31', 6, '2024-11-30', 6, 1000000, 0), "
            "('AO5', 'N5', '001', 'D1', 'M1', '0', '2024-06-07', '2024-06-07', 6, '2024-12-07', 6, 1000000, 0), "
            "('AO6', 'N6', '010', 'D1', 'M2', '1', '2024-06-20', '2024-06-20', 6, '2024-12-20', 6, 3000000, 1)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, kuitansi) VALUES "
            "(99601, '2024-06-05', 'AO1', '100', '100', 1000000, 'P1'), (99602, '2024-06-05', 'AO1', '101', '100', 500000, 'P2'), "
            "(99603, '2024-06-05', 'AO1', '101', '100', -500000, 'P2'), (99604, '2024-06-10', 'AO2', '100', '100', 2000000, 'P3'), "
            "(99605, '2024-06-13', 'AO3', '100', '100', 1000000, 'P4'), (99606, '2024-06-03', 'AO4', '100', '100', 1000000, 'P5'), "
            "(99607, '2024-06-07', 'AO5', '100', '100', 1000000, 'P6'), (99608, '2024-06-20', 'AO6', '100', '100', 3000000, 'P7')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    std::unique_ptr<Tfr_LapRealisasiDepositoAO> print(const char* office, int kind = 0, bool layout = false)
    {
        auto s = std::make_unique<Tfr_LapRealisasiDepositoAO>();
        s->cb_kantor->setCurrentIndex(s->cb_kantor->findData(QString::fromLatin1(office)));
        s->cb_kantorClick();
        s->tgl1->setDate(QDate(2024, 6, 1));
        s->tgl2->setDate(QDate(2024, 6, 30));
        s->findChild<QComboBox*>(QStringLiteral("cb_jenis_laporan"))->setCurrentIndex(kind);
        (layout ? s->bt_cetak2 : s->bt_cetak)->click();
        return s;
    }
};

TEST_F(OfficerPlacements, PlacementsByOfficer)
{
    auto s = print("*");
    ASSERT_TRUE(s->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(s->lastRun()->rows, {QStringLiteral("kode_group2"), QStringLiteral("no_rekening"), QStringLiteral("pokok_trans"),
                                          QStringLiteral("kuitansi")}),
              (QStringList{"M1|AO1|1000000.00|P1", "M1|AO1|500000.00|P2", "M2|AO2|2000000.00|P3", "M2|AO6|3000000.00|P7"}));
    EXPECT_EQ(rowsOf(s->lastRun()->rows, {QStringLiteral("alamat")}).value(2), QString());
    struct Case {
        const char* office;
        int kind;
        QStringList accounts;
    };
    const Case cases[] = {{"001", 0, {"AO1", "AO1", "AO2"}}, {"010", 0, {"AO6"}}, {"*", 1, {"AO6"}}, {"*", 2, {"AO1", "AO1", "AO2"}}};
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(print(c.office, c.kind)->lastRun()->rows, {QStringLiteral("no_rekening")}), c.accounts) << c.office << c.kind;
    for (bool layout : {false, true}) {
        auto p = print("*", 0, layout);
        ASSERT_TRUE(p->lastPreview()) << layout << answers.messageTexts().join(u'|').toStdString();
        const QString text = pdfText(*p->lastPreview());
        EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN REALISASI DEPOSITO PER AO"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("6,500,000.00")));
        closePreviews();
    }
}

}  // namespace officerplacementstest
