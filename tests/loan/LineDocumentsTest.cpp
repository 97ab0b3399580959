// Goal: the ZQ and market-trader document screens fill every document from
// the chosen loan: the debtor's signatories (an apostrophe and a comma in a
// name print), the costs with the premiums paid in advance, the market and
// its developer; a loan without collateral or without a disbursement date
// is refused with a message. PDFs are read back, with the rows the documents
// list: the instalment schedule, the collateral and the deductions.

#include "core/FormPreview.h"
#include "loan/origination/CetakSPKPasar.h"
#include "loan/origination/CetakSPKZQ.h"
#include "tests/loan/LineDocumentsSupport.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/platform/PdfText.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace linedocs {

using namespace loanmoney;

// One row of the cost table. The three flags say which premiums were paid in advance, in the order
// CostsOf takes them, and total is the expected total_biaya as text, which the test parses into an
// Amount.
struct CostCase {
    const char* name;
    bool jiwa, kendaraan, kebakaran;
    const char* total;
};

// Calls the static cost calculation alone, so these cases need neither a screen nor a database.
class ZqCosts : public ::testing::TestWithParam<CostCase> {};

// notariel 100, premi 200, materai 300, tabungan 400, provisi 1,000,
// other fees 2,000, deductions 4,000 on a loan of 1,000,000.
TEST_P(ZqCosts, PremiumsPaidInAdvanceAreNotTaken)
{
    const CostCase& c = GetParam();
    auto a = [](const char* t) { return Amount::fromText(QString::fromLatin1(t)); };
    // The first three amounts are the ones a flag can take out; the other four count in each of
    // the three cases. With no flag the total is 100 + 200 + 300 + 400 + 1,000 + 2,000 + 4,000 =
    // 8,000.
    const auto costs = Tfr_CetakSPKZQ::CostsOf(a("100"), a("200"), a("300"), a("400"), a("1000"), a("2000"), a("4000"), c.jiwa,
                                               c.kendaraan, c.kebakaran, a("1000000"));
    EXPECT_EQ(costs.total_biaya, a(c.total));
    // What the debtor receives is the loan less the reduced total: with all three flags, 1,000,000
    // - 7,400 = 992,600.
    EXPECT_EQ(costs.dana_yang_diterima, a("1000000") - a(c.total));
}

// The life flag alone drops the 100, giving 7,900. All three flags drop 100 + 200 + 300 = 600,
// giving 7,400.
INSTANTIATE_TEST_SUITE_P(Line, ZqCosts,
                         ::testing::Values(CostCase{"noneInAdvance", false, false, false, "8000"},
                                           CostCase{"lifeInAdvance", true, false, false, "7900"},
                                           CostCase{"allInAdvance", true, true, true, "7400"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Prepares one new loan for both screens: two signatories, known costs and no collateral. Each
// test adds the rows its own screen needs.
class LineDocuments : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        // The screens are opened from the menu, so the user needs the right to both.
        for (const char* key : {"fr_CetakSPKZQ", "fr_CetakSPKPasar"})
            ledgertest::grant("tel1", key);
        // Other managers of this customer would add entries to the signatory list, which has to
        // hold exactly two.
        exec(QStringLiteral("DELETE FROM %1.nasabah_pengurus_pemilik WHERE nasabah_id='001.N01'").arg(DbName));
        // The loan starts without collateral so that the refusal can be seen first; the ZQ test
        // inserts a row later.
        exec(QStringLiteral("DELETE FROM %1.jaminan_dokument WHERE no_rekening_agunan=%2").arg(DbName, q(kNewLoan)));
        exec(QStringLiteral("REPLACE INTO %1.slik_ref_kode_jabatan (kode, nama) VALUES ('01', 'JBT-DIREKTUR'), ('02', 'JBT-KOMISARIS')")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.nasabah_pengurus_pemilik (nasabah_id, nama_pengurus, nomor_identitas, kode_sandi_jabatan) "
                            "VALUES ('001.N01', 'PAT O''NEIL', '3201000000000011', '01'), "
                            "('001.N01', 'SURYA, SE', '3201000000000012', '02')")
                 .arg(DbName));
        // is_advance='1' is what ticks the premium boxes when the loan is chosen, and
        // application_id 'PC-77' is matched by the passcode of the application in the
        // market-trader test.
        exec(QStringLiteral("UPDATE %1.kredit SET provisi=100000, adm_lainnya=50000, notariel=20000, premi=30000, materai=40000, "
                            "tabungan=0, is_advance='1', application_id='PC-77' WHERE no_rekening=%2")
                 .arg(DbName, q(kNewLoan)));
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET nama_pimpinan='BUDI O''HARA', jabatan_pimpinan='Pimpinan Cabang', "
                            "domisili_hukum='BOGOR' WHERE kode_kantor='001'")
                 .arg(DbName));
    }

    // Runs `press` and answers the previews it opens; the PDFs' texts.
    QStringList printed(LoanLineDocuments& f, const std::function<void()>& press, int expected)
    {
        // The helper queues `expected` answers before the press, one for each preview, so the
        // number has to equal the documents ticked on the screen.
        return loantest::printedDocuments(answers, f, press, expected);
    }
};

// Walks through the refusals in the order the screen gives them, supplies what each one asks for,
// then prints the note and the agreement from the same open screen.
TEST_F(LineDocuments, ZqNoteAndAgreementCarryTheSignatoriesAndCosts)
{
    savtest::runFromMenu<Tfr_CetakSPKZQ>(answers, "Mfr_CetakSPKZQ", [&](Tfr_CetakSPKZQ& f) {
        EXPECT_EQ(f.cb_tandatangan->currentText(), QStringLiteral("BUDI O'HARA"));
        // The loan picker's answer has to be in place before the search button opens it.
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        // An ASSERT, because items 0 and 1 are used below and QListWidget::item gives null past
        // the end.
        ASSERT_EQ(f.CheckListBox1->count(), 2);  // a company signs through its managers
        EXPECT_TRUE(f.flg_ass_jiwa->isChecked());  // the loan pays its premiums in advance
        f.flg_NDK->setChecked(true);
        f.flg_SPK->setChecked(true);
        EXPECT_TRUE(f.grp_InAdvance->isVisible());

        answers.clear();
        f.bt_cetakClick();
        // Both the signatory and the collateral are lacking at this press, yet just one message is
        // expected: the signatory check comes first and ends the run.
        EXPECT_EQ(answers.messageTexts(), QStringList{"Tanda tangan belum di pilih"});
        f.CheckListBox1->setCurrentRow(0);
        for (int i = 0; i < 2; ++i)
            f.CheckListBox1->item(i)->setCheckState(Qt::Checked);
        answers.clear();
        f.bt_cetakClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data agunan tidak ada, silahkan periksa kembali..!"});
        EXPECT_TRUE(f.LastDocuments().isEmpty());

        // Inserted while the screen is open, so the next press has to read the collateral afresh,
        // not rely on what was found when the loan was chosen.
        exec(QStringLiteral("INSERT INTO %1.jaminan_dokument (no_rekening_agunan, kd_merk, nomor_bpkb, no_rangka) VALUES (%2, 'HND', "
                            "'BPKB-1', 'RANGKA-1')")
                 .arg(DbName, q(kNewLoan)));
        // One deduction group without lines, 25,000 taken from this loan.
        exec(QStringLiteral("INSERT INTO %1.kre_ndk_group (group_id, kode_group_ndk, keterangan_group) VALUES (7, 'ADM', "
                            "'Biaya Administrasi Bank')")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) VALUES (%2, 7, 'ADM', 25000)")
                 .arg(DbName, q(kNewLoan)));
        answers.clear();
        const QStringList texts = printed(f, [&] { f.bt_cetakClick(); }, 2);
        ASSERT_EQ(texts.size(), 2);
        // The note comes first, so texts[0] is the note and texts[1] the agreement in all the
        // checks below.
        EXPECT_EQ(f.LastDocuments()[0].report, QStringLiteral("ZQ_NDK"));
        // The footer's names, a comma in one of them becoming the joint too.
        EXPECT_TRUE(texts[0].contains(QStringLiteral("PAT O'NEIL SURYA SE"))) << texts[0].toStdString();
        EXPECT_TRUE(texts[1].contains(QStringLiteral("PAT O'NEIL selaku JBT-DIREKTUR KTP Nomor 3201000000000011 dan SURYA dan SE")))
            << texts[1].toStdString();
        // The note lists the collateral and the deduction line; the
        // agreement the ten instalments of 1,000,000 and 100,000 with their
        // total, and the collateral.
        EXPECT_TRUE(texts[0].contains(QStringLiteral("Biaya Administrasi Bank 25,000.00"))) << texts[0].toStdString();
        for (const QString& t : texts) {
            EXPECT_TRUE(t.contains(QStringLiteral("BPKB-1 RANGKA-1 /"))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("Jumlah agunan: 1 ("))) << t.toStdString();
        }
        // The PDF text has its white space collapsed, so a table row reads as its cells with
        // single spaces between. The total row doesn't match this pattern, which leaves exactly
        // the ten instalments.
        EXPECT_EQ(texts[1].count(QStringLiteral("1,000,000.00 100,000.00 1,100,000.00")), 10) << texts[1].toStdString();
        EXPECT_TRUE(texts[1].contains(QStringLiteral("Jumlah 10,000,000.00 1,000,000.00 11,000,000.00")));
        EXPECT_FALSE(texts[0].contains(QStringLiteral("JADWAL ANGSURAN")));
        // All three premiums in advance: provision, other fees and the
        // deduction line.
        const auto& rows = f.DataSets()[0].second;
        EXPECT_EQ(f.DataSets()[0].first, QStringLiteral("dbRptAdendum"));
        EXPECT_EQ(rows.text(0, rows.columnIndex(QStringLiteral("total_biaya"))), QStringLiteral("175000.00"));
        // 100,000 + 50,000 + 25,000 = 175,000 in costs, and 10,000,000 - 175,000 = 9,825,000. The
        // loan's 20,000, 30,000 and 40,000 are left out as paid in advance. Data set values carry
        // no thousands separators, unlike the printed text.
        EXPECT_EQ(rows.text(0, rows.columnIndex(QStringLiteral("dana_yang_diterima"))), QStringLiteral("9825000.00"));
        EXPECT_EQ(rows.text(0, rows.columnIndex(QStringLiteral("jabatan"))), QStringLiteral("Pimpinan Cabang"));
    });
}

// The rows form a chain: the loan's application_id 'PC-77' is the application's passcode, its
// pasar_id 'P1' is the market, and the market's kode_group8 'D1' is the developer. The stalls hang
// on the application through 'A-1'.
TEST_F(LineDocuments, MarketTraderDocumentsNameTheMarketAndRefuseAnUndatedLoan)
{
    exec(QStringLiteral("REPLACE INTO %1.kre_kode_group8 (kode_group8, deskripsi_group8, alamat) VALUES ('D1', 'PT PASAR JAYA', "
                        "'JL. RAYA 1')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.kre_kode_group9 (kode_group9, deskripsi_group9, flg_aktif, kode_group8) VALUES ('P1', "
                        "'PASAR ANYAR', 1, 'D1')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.aplikasi (aplikasi_id, passcode, pasar_id, no_rekening) VALUES ('A-1', 'PC-77', 'P1', %2)")
             .arg(DbLoanOrigination, q(kNewLoan)));
    // The whole table is emptied so that the two stalls below are the only ones; their prices add
    // up to 80,000,000.
    exec(QStringLiteral("DELETE FROM %1.agunan").arg(DbLoanOrigination));
    exec(QStringLiteral("INSERT INTO %1.agunan (aplikasi_id, nama_pasar, wilayah_kota_pasar, jenis_tempat_usaha, lantai, blok, `no`, "
                        "luas_agunan, harga) VALUES ('A-1', 'PASAR ANYAR', 'BOGOR', 'KIOS', '1', 'A', '7', '9 m2', 50000000), "
                        "('A-1', 'PASAR ANYAR', 'BOGOR', 'LOS', '1', 'B', '8', '6 m2', 30000000)")
             .arg(DbLoanOrigination));
    savtest::runFromMenu<Tfr_CetakSPKPasar>(answers, "Mfr_CetakSPKPasar", [&](Tfr_CetakSPKPasar& f) {
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        f.flg_NDK->setChecked(true);
        f.flg_SPK->setChecked(true);
        f.flg_pernyataan_perjanjian->setChecked(true);
        // Not a fourth document: this box only shows up as the value 1 of cFlg_realisasi, so three
        // previews are expected from four ticks.
        f.Chk_realisasi->setChecked(true);
        const QStringList texts = printed(f, [&] { f.bt_cetakClick(); }, 3);
        ASSERT_EQ(texts.size(), 3);
        EXPECT_TRUE(texts[1].contains(QStringLiteral("cFlg_realisasi 1"))) << texts[1].toStdString();
        EXPECT_TRUE(texts[1].contains(QStringLiteral("cKotaHukum BOGOR")));
        // The rows the documents list: both market stalls with their total
        // in each, the schedule in the agreements, the costs in the note.
        for (const QString& t : texts) {
            EXPECT_TRUE(t.contains(QStringLiteral("50,000,000.00"))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("Jumlah 80,000,000.00"))) << t.toStdString();
        }
        EXPECT_TRUE(texts[0].contains(QStringLiteral("Jumlah biaya 190,000.00"))) << texts[0].toStdString();
        for (int i : {1, 2}) {
            EXPECT_EQ(texts[i].count(QStringLiteral("1,000,000.00 100,000.00 1,100,000.00")), 10) << texts[i].toStdString();
            EXPECT_TRUE(texts[i].contains(QStringLiteral("Jumlah 10,000,000.00 1,000,000.00 11,000,000.00")));
        }
        // The sets are found by name, so their order doesn't matter here.
        for (const auto& ds : f.DataSets())
            if (ds.first == u"frxDBDatasetAgunan") {
                // A failed ASSERT leaves only this lambda.
                ASSERT_EQ(ds.second.rowCount(), 2);
                // total_agunan is the number of stalls, not their value.
                EXPECT_EQ(ds.second.text(0, ds.second.columnIndex(QStringLiteral("total_agunan"))), QStringLiteral("2"));
                EXPECT_TRUE(ds.second.text(0, ds.second.columnIndex(QStringLiteral("jaminan")))
                                .startsWith(QStringLiteral("- 1 Unit Tempat Usaha di PASAR ANYAR")));
            } else if (ds.first == u"frxDBDatasetPKSDeveloper") {
                ASSERT_EQ(ds.second.rowCount(), 1);
                EXPECT_EQ(ds.second.text(0, ds.second.columnIndex(QStringLiteral("nama_developer"))), QStringLiteral("PT PASAR JAYA"));
            } else if (ds.first == u"frxDBDatasetNDK") {
                // Costs: provision 100,000 + other fees 50,000 + stamp 40,000.
                EXPECT_EQ(ds.second.text(0, ds.second.columnIndex(QStringLiteral("total_biaya"))), QStringLiteral("190000.00"));
            }

        // A loan without its disbursement date prints nothing.
        exec(QStringLiteral("UPDATE %1.kredit SET tgl_realisasi='1899-12-30' WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
        // Drops the messages of the successful print, so that the refusal must be the only one.
        answers.clear();
        f.bt_cetakClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tanggal Realisasi belum diisi...!"});
        // The run before left three documents; a refused press has to clear them too.
        EXPECT_TRUE(f.LastDocuments().isEmpty());
        // The button must be usable again after a refusal, or the user couldn't retry once the
        // date is filled in.
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
}

}  // namespace linedocs
