// Goal: "Laporan Mutasi Transaksi Deposito" lists every transaction row of
// the period by date, account and row, principal and interest together as
// credit (family 1) or debit (family 2), a cancellation with its negative
// mirror, other families and rows of other offices left out; the principal
// before the period and at its end follows the same filters (a row on tgl1
// is in the rows, not in the opening; one on tgl2 in both).
// Method: June 2024 rows written into deposito/deptrans:
//   MD1 001: 10 May 1,000,000; 1 Jun placement 500,000 and its mirror;
//       10 Jun interest paid 40,000; 15 Jun 304 interest 10,000 with its
//       104 principal 8,000; 12 Jun a family-4 row; 30 Jun month-end
//       interest 50,000 and a withdrawal of 300,000
//   MD2 010: 1 May 2,000,000, withdrawn in full 20 Jun
//   MD3 001: placed 1 Jul
#include "reports/funding/LapMutasiDeposito.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace depositmovementstest {

void loadMovements()
{
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'MD_'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'MD_'"));
    exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('D1', 'DEPOSITO 12 BULAN')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
        "tgl_jt, suku_bunga, jml_deposito) VALUES "
        "('MD1', 'N1', '001', 'D1', '1', '2024-05-10', '2024-05-10', 12, '2025-05-10', 6, 1000000), "
        "('MD2', 'N2', '010', 'D1', '1', '2024-05-01', '2024-05-01', 1, '2024-06-20', 6, 2000000), "
        "('MD3', 'N3', '001', 'D1', '1', '2024-07-01', '2024-07-01', 12, '2025-07-01', 6, 3000000)"));
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
        "pajak_trans, tob, kuitansi) VALUES "
        "(99201, '2024-05-10', 'MD1', '100', '100', 1000000, 0, 0, 'T', 'K1'), "
        "(99202, '2024-06-01', 'MD1', '101', '100', 500000, 0, 0, 'O', 'K2'), "
        "(99203, '2024-06-01', 'MD1', '101', '100', -500000, 0, 0, 'O', 'K2'), "
        "(99204, '2024-06-10', 'MD1', '300', '200', 0, 40000, 8000, 'T', 'K3'), "
        "(99205, '2024-06-15', 'MD1', '304', '200', 0, 10000, 2000, 'O', 'K4'), "
        "(99206, '2024-06-15', 'MD1', '104', '100', 8000, 0, 0, 'O', 'K4'), "
        "(99207, '2024-06-12', 'MD1', '400', '400', 999, 0, 0, 'O', 'K5'), "
        "(99208, '2024-06-30', 'MD1', '500', '100', 0, 50000, 10000, 'O', ''), "
        "(99209, '2024-06-30', 'MD1', '200', '200', 300000, 0, 0, 'T', 'K6'), "
        "(99210, '2024-05-01', 'MD2', '100', '100', 2000000, 0, 0, 'T', 'K7'), "
        "(99211, '2024-06-20', 'MD2', '200', '200', 2000000, 0, 0, 'T', 'K8'), "
        "(99212, '2024-07-01', 'MD3', '100', '100', 3000000, 0, 0, 'T', 'K9')"));
}

class DepositMovements : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadMovements();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    std::unique_ptr<Tfr_LapMutasiDeposito> print(const char* office, bool consolidated = false)
    {
        auto s = std::make_unique<Tfr_LapMutasiDeposito>();
        s->kodekantor->setText(QString::fromLatin1(office));
        s->RefreshKodeKantor();
        if (s->flg_konsolidasi->isEnabled())
            s->flg_konsolidasi->setChecked(consolidated);
        s->tgl1->setDate(QDate(2024, 6, 1));
        s->tgl2->setDate(QDate(2024, 6, 30));
        s->bt_cetak->click();
        return s;
    }
    static QString balances(const Tfr_LapMutasiDeposito& s)
    {
        if (!s.lastRun())
            return QString();
        return s.lastRun()->parameters.value(QStringLiteral("cSaldoAwal")).toString() + u'|'
            + s.lastRun()->parameters.value(QStringLiteral("cSaldoAkhir")).toString();
    }
};

TEST_F(DepositMovements, RowsAndBalancesByHand)
{
    auto s = print("*");
    ASSERT_TRUE(s->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(s->lastRun()->rows, {QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"), QStringLiteral("kode_trans"),
                                          QStringLiteral("kredit"), QStringLiteral("debet"), QStringLiteral("total")}),
              (QStringList{"2024-06-01|MD1|101|500000.00|0.00|500000.00", "2024-06-01|MD1|101|-500000.00|0.00|-500000.00",
                           "2024-06-10|MD1|300|0.00|40000.00|-40000.00", "2024-06-15|MD1|304|0.00|10000.00|-10000.00",
                           "2024-06-15|MD1|104|8000.00|0.00|8000.00", "2024-06-20|MD2|200|0.00|2000000.00|-2000000.00",
                           "2024-06-30|MD1|500|50000.00|0.00|50000.00", "2024-06-30|MD1|200|0.00|300000.00|-300000.00"}));
    // Principal only: 3,000,000 before 1 June; 708,000 at 30 June.
    EXPECT_EQ(balances(*s), QStringLiteral("3000000.00|708000.00"));
    ASSERT_TRUE(s->lastPreview());
    const QString text = pdfText(*s->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN MUTASI TRANSAKSI DEPOSITO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("708,000.00")));
}

TEST_F(DepositMovements, BalancesFollowTheOffice)
{
    struct Case {
        const char* office;
        bool consolidated;
        QStringList accounts;
        QString balances;
    };
    const Case cases[] = {
        {"001", false, {"MD1", "MD1", "MD1", "MD1", "MD1", "MD1", "MD1"}, QStringLiteral("1000000.00|708000.00")},
        {"010", false, {"MD2"}, QStringLiteral("2000000.00|0.00")},
    };
    for (const Case& c : cases) {
        auto s = print(c.office, c.consolidated);
        EXPECT_EQ(rowsOf(s->lastRun() ? s->lastRun()->rows : zsheet::DataTable(), {QStringLiteral("no_rekening")}), c.accounts)
            << c.office;
        EXPECT_EQ(balances(*s), c.balances) << c.office;
    }
}

}  // namespace depositmovementstest
