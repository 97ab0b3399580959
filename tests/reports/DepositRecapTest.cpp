// Goal: "Laporan Rekap Nominatif Deposito" gives one line per product (or
// office) of the code table with the number of deposits whose principal at
// the date is above zero, their sum and each line's share; a product range
// limits the product lines and, by office, the counts; one office limits
// the counts by product and the lines by office; a total of 0 gives shares
// of 0.
// Method: deposits at 30 June 2024 written into deposito/deptrans:
//   R1 001 RA 1,000,000;  R2 002 RA 3,000,000;  R3 010 RB 4,000,000 paid
//   out on 1 Jun: 0;  R4 010 RB 2,000,000 and a placement of 500,000 with
//   its cancellation's mirror;  R5 001 RB not verified;  R6 001 RA placed
//   2 Jul.  RC has no deposit.
#include "reports/funding/LapRekapNominatifDeposito.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace depositrecaptest {

void loadRecap()
{
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'R_'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'R_'"));
    exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('RA', 'REKAP A'), ('RB', 'REKAP B'), "
                        "('RC', 'REKAP C')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
        "tgl_jt, suku_bunga, jml_deposito) VALUES "
        "('R1', 'N1', '001', 'RA', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 1000000), "
        "('R2', 'N2', '002', 'RA', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 3000000), "
        "('R3', 'N3', '010', 'RB', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 4000000), "
        "('R4', 'N4', '010', 'RB', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 2000000), "
        "('R5', 'N5', '001', 'RB', '0', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 5000000), "
        "('R6', 'N6', '001', 'RA', '1', '2024-07-02', '2024-07-02', 12, '2025-07-02', 6, 7000000)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) VALUES "
        "(99101, '2024-01-10', 'R1', '100', '100', 1000000), (99102, '2024-01-10', 'R2', '100', '100', 3000000), "
        "(99103, '2024-01-10', 'R3', '100', '100', 4000000), (99104, '2024-06-01', 'R3', '200', '200', 4000000), "
        "(99105, '2024-01-10', 'R4', '100', '100', 2000000), (99106, '2024-03-01', 'R4', '101', '100', 500000), "
        "(99107, '2024-03-01', 'R4', '101', '100', -500000), (99108, '2024-01-10', 'R5', '100', '100', 5000000), "
        "(99109, '2024-07-02', 'R6', '100', '100', 7000000)"));
}

class DepositRecap : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadRecap();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    struct Filters {
        const char* office = "*";
        int recap = 0;
        const char* products = nullptr;  // "RB" .. "RC" when set: from and to
        const char* productsTo = nullptr;
        QDate date = QDate(2024, 6, 30);
    };
    QStringList print(const Filters& f)
    {
        auto s = std::make_unique<Tfr_LapRekapNominatifDeposito>();
        s->kodekantor->setText(QString::fromLatin1(f.office));
        s->RefreshKodeKantor();
        s->tgl2->setDate(f.date);
        s->findChild<QComboBox*>(QStringLiteral("cb_rekap"))->setCurrentIndex(f.recap);
        if (f.products) {
            auto* r = s->range(zreport::RangeKind::DepProduk);
            r->check->click();
            pickSearchRow(answers, QString::fromLatin1(f.products));
            r->button1->click();
            pickSearchRow(answers, QString::fromLatin1(f.productsTo));
            r->button2->click();
        }
        s->bt_cetak->click();
        QStringList out;
        if (!s->lastRun())
            return {answers.messageTexts().join(u'|')};
        // The lines of this fixture's codes (the seed's products print too).
        for (const QString& line : rowsOf(s->lastRun()->rows, {QStringLiteral("kode"), QStringLiteral("jml_rek"),
                                                                QStringLiteral("saldo_nominatif"), QStringLiteral("ratio_persen")}))
            if (line.startsWith(u'R') || line.startsWith(QStringLiteral("0")))
                out << line;
        return out;
    }
};

TEST_F(DepositRecap, LinesCountsAndShares)
{
    struct Case {
        const char* name;
        Filters filters;
        QStringList lines;
    };
    Filters all;
    Filters office001;
    office001.office = "001";
    Filters range = all;
    range.products = "RB";
    range.productsTo = "RC";
    Filters byOffice;
    byOffice.recap = 1;
    Filters byOfficeRange = byOffice;
    byOfficeRange.products = "RA";
    byOfficeRange.productsTo = "RA";
    Filters garut = byOffice;
    garut.office = "010";
    Filters nothingYet;
    nothingYet.date = QDate(2023, 12, 31);
    const Case cases[] = {
        {"by product", all, {"RA|2|4000000.00|66.67", "RB|1|2000000.00|33.33", "RC|0|0.00|0.00"}},
        {"by product, office 001", office001, {"RA|1|1000000.00|100.00", "RB|0|0.00|0.00", "RC|0|0.00|0.00"}},
        {"by product, products RB to RC", range, {"RB|1|2000000.00|100.00", "RC|0|0.00|0.00"}},
        {"by office", byOffice, {"001|1|1000000.00|16.67", "002|1|3000000.00|50.00", "010|1|2000000.00|33.33"}},
        {"by office, product RA", byOfficeRange, {"001|1|1000000.00|25.00", "002|1|3000000.00|75.00", "010|0|0.00|0.00"}},
        {"by office, Garut", garut, {"010|1|2000000.00|100.00"}},
        // Nothing outstanding: shares 0, not a division by zero.
        {"total 0", nothingYet, {"RA|0|0.00|0.00", "RB|0|0.00|0.00", "RC|0|0.00|0.00"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print(c.filters), c.lines) << c.name;
}

}  // namespace depositrecaptest
