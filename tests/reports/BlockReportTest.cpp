// Goal: "Laporan Transaksi Blokir Tabungan" lists a block placed before
// the period and released within it, one placed within it and never
// released, and neither one placed and released before it nor one placed
// before it and never released; by the account's office (alone, with its
// branch, all) and product; a joint owner's name; nothing found says so.
// Method: blocks placed and released through the block procedures on
// accounts with a balance, period June 2024:
//   b1 BK1 001 (joint) placed 10 May, released 5 Jun    listed
//   b2 BK1 001         placed 1 May, released 20 May    not listed
//   b3 BK2 002         placed 10 Jun, never released    listed
//   b4 BK3 010 (02)    placed 15 May, never released    not listed
//   b5 BK3 010 (02)    placed 20 Jun, never released    listed
#include "reports/funding/LapBlokirTabungan.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace blockreporttest {

class BlockReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("DELETE FROM $DB.tab_blokir_titipan WHERE no_rekening LIKE 'BK_'"));
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'BK_'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'BK_'"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_produk (kode_produk, deskripsi_produk) VALUES ('01', 'TABUNGAN UMUM'), "
                            "('02', 'TABUNGAN PELAJAR')"));
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, type_join, "
                            "nasabah_id_join) VALUES ('BK1', 'N1', '001', '01', 1, '2024-01-02', 'QQ', 'N2'), "
                            "('BK2', 'N3', '002', '01', 1, '2024-01-02', NULL, NULL), ('BK3', 'N4', '010', '02', 1, '2024-01-02', NULL, NULL)"));
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
                            "(95901, '2024-04-01', 'BK1', '01', '100', 1000000), (95902, '2024-04-01', 'BK2', '01', '100', 1000000), "
                            "(95903, '2024-04-01', 'BK3', '01', '100', 1000000)"));
        for (const char* a : {"BK1", "BK2", "BK3"})
            exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('%1')").arg(QString::fromLatin1(a)));
        const auto place = [](const char* account, const char* date, const char* note, int amount) {
            exec(QStringLiteral("CALL $DB.sp_tab_blokir_tambah('%1', '%2', 'JAMINAN', '%3', %4, 'rpt1', 'ENTRY')")
                     .arg(QString::fromLatin1(account), QString::fromLatin1(date), QString::fromLatin1(note))
                     .arg(amount));
            return value(QStringLiteral("SELECT MAX(id) FROM $DB.tab_blokir_titipan WHERE keterangan = '%1'").arg(QString::fromLatin1(note)));
        };
        const QString b1 = place("BK1", "2024-05-10", "b1", 100000);
        const QString b2 = place("BK1", "2024-05-01", "b2", 200000);
        place("BK2", "2024-06-10", "b3", 300000);
        place("BK3", "2024-05-15", "b4", 400000);
        place("BK3", "2024-06-20", "b5", 500000);
        exec(QStringLiteral("CALL $DB.sp_tab_blokir_tarik(%1, '2024-06-05', 'buka', 100000, 'spv1')").arg(b1));
        exec(QStringLiteral("CALL $DB.sp_tab_blokir_tarik(%1, '2024-05-20', 'buka', 200000, 'spv1')").arg(b2));
    }

    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
};

TEST_F(BlockReport, PlacedOrReleasedWithinThePeriodByOfficeAndProduct)
{
    struct Case {
        const char* name;
        const char* office;
        bool consolidated;
        bool product02;
        QStringList notes;
    };
    const Case cases[] = {
        {"all_offices", "*", false, false, {"b1", "b3", "b5"}},
        {"office_alone", "001", false, false, {"b1"}},
        {"office_with_branch", "001", true, false, {"b1", "b3"}},
        {"other_branch", "010", false, false, {"b5"}},
        {"product_02", "*", false, true, {"b5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = std::make_unique<Tfr_LapBlokirTabungan>();
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(c.office)));
        f->cb_kantorClick();
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(c.consolidated);
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        if (c.product02) {
            auto* r = f->range(zreport::RangeKind::TabProduk);
            r->check->setChecked(true);
            r->state.on = true;
            r->state.from = r->state.to = QStringLiteral("02");
            r->state.fromText = r->state.toText = QStringLiteral("02 - TABUNGAN PELAJAR");
        }
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& t = f->lastRun()->rows;
        QStringList notes;
        for (int r = 0; r < t.rowCount(); ++r)
            notes << t.text(r, t.columnIndex(QStringLiteral("keterangan")));
        EXPECT_EQ(notes, c.notes);
        if (QByteArray(c.name) == "all_offices") {
            EXPECT_EQ(t.text(0, t.columnIndex(QStringLiteral("nama_nasabah"))), QStringLiteral("NASABAH 1 JOIN QQ NASABAH 2"));
            EXPECT_EQ(t.text(1, t.columnIndex(QStringLiteral("nama_nasabah"))), QStringLiteral("NASABAH 3"));
            EXPECT_EQ(t.text(0, t.columnIndex(QStringLiteral("jumlah_penarikan"))), QStringLiteral("100000.00"));
            ASSERT_TRUE(f->lastPreview());
            EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("900,000.00")));
        }
        f.reset();
        closePreviews();
    }
    answers.clear();
    Tfr_LapBlokirTabungan f;
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
    f.cb_kantorClick();
    f.tgl1->setDate(QDate(2023, 6, 1));
    f.tgl2->setDate(QDate(2023, 6, 30));
    f.bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data Masih Kosong !")));
}

}  // namespace blockreporttest
