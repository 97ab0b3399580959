// Goal: the shop-owner programme's documents print the chosen loan: its
// amount, instalment and rate in words, the first due date, "Efektif" for
// the programme's loans, the deductions and the money paid out, the partner's
// debt settlement and transfer, the signers (with and without a branch
// head); names with an apostrophe print as they are; the deeds list every
// loan of the customer unless the note or the agreement is ticked; a
// missing template or nothing ticked is said and prints nothing.
// Method: loan staff open "Cetak Berkas Kredit Lanto" from the menu, pick
// the loan, tick documents and press "Print"; the PDFs are read back.
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "partner/CetakSPKLanto.h"
#include "partner/PartnerMenu.h"
#include "tests/loan/LineDocumentsSupport.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/BooksAgree.h"

namespace lantodocs {

using loanmoney::exec;
using loanmoney::q;
using loanmoney::kNewLoan;
using loanmoney::pickLoan;
using loanmoney::LoanMoneyTest;
using loantest::click;

// Puts one loan, with its customer, branch, collateral and partner rows, into the database, then
// opens the printing screen from the menu and checks the texts read back from the PDFs. The
// amounts written in SetUp are the source of the figures the tests expect, so changing one there
// means recalculating the totals and the amounts in words below. Each test picks the loan first
// and ticks documents after it, since the screen refuses to print without a loan. `printed` checks
// what reached paper, while `dataSet` looks at the rows behind the reports.
class CetakSPKLanto : public LoanMoneyTest {
protected:
    // This static method hides the base class's one, and GoogleTest calls only the most derived,
    // so the base set-up has to be called by hand. The grant gives tel1 the right to this screen
    // for the whole suite.
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        ledgertest::grant("tel1", "fr_CetakSPKLanto");
    }

    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        // Installed anew for each test, because the last test deletes a template from the report
        // folder.
        ledgertest::installReportTemplates();
        // Charges of 260,000: provision 100,000, other fees 50,000, life
        // 20,000, vehicle 30,000, collateral 40,000, savings 10,000 and two
        // deductions of 5,000.
        exec(QStringLiteral("UPDATE %1.kredit SET provisi=100000, adm_lainnya=50000, notariel=20000, premi=30000, materai=40000, "
                            "tabungan=10000, potongan1=5000, potongan12=5000, flg_annuitas=1, tgl_pengikatan='2024-03-14', "
                            "penjamin='WATI O''BRIEN' WHERE no_rekening=%2")
                 .arg(DbName, q(kNewLoan)));
        // The doubled apostrophe is SQL escaping: the stored name is SITI O'NEIL, and the
        // documents must show it with one apostrophe.
        exec(QStringLiteral("UPDATE %1.nasabah SET nama_nasabah='SITI O''NEIL' WHERE nasabah_id='001.N01'").arg(DbName));
        // With a head stored for office 001, the screen opens with that name already chosen as
        // signer; the third test blanks it to get the opposite case.
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET nama_pimpinan='BUDI O''HARA', jabatan_pimpinan='Pimpinan Cabang', "
                            "domisili_hukum='BOGOR' WHERE kode_kantor='001'")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.`user` SET nama='RINA OPS', jabatan='OPERATIONAL HEAD', kd_cabang='001', flg_block='N' "
                            "WHERE `user`='tel2'")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.kre_ndk_group (group_id, kode_group_ndk, keterangan_group) VALUES (7, 'ADM', "
                            "'Biaya Administrasi Bank')")
                 .arg(DbName));
        // This cost row joins the group above through ndk_id 7 and code ADM. Its 25,000 is printed
        // under the group's description and in words in the agreement, but is not part of the
        // 260,000 of charges.
        exec(QStringLiteral("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) VALUES (%2, 7, 'ADM', 25000)")
                 .arg(DbName, q(kNewLoan)));
        // Removed first so that the insert with the fixed id does not collide with a row left by
        // an earlier test.
        exec(QStringLiteral("DELETE FROM %1.kre_agunan WHERE agunan_id='AG-77'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.kre_agunan (agunan_id, no_rekening_agunan, kend_jenis_kendaraan, kend_merk, "
                            "kend_tahun_pembuatan, kend_no_polisi, kend_no_bpkb, nilai_taksasi_detail) VALUES ('AG-77', %2, "
                            "'SEPEDA MOTOR', 'HONDA', '2020', 'F 1234 XY', 'BPKB-77', 15000000)")
                 .arg(DbName, q(kNewLoan)));
        // Clears by either key: a leftover 977 would block the insert, and another row carrying
        // this loan's number would give the loan two partner records.
        exec(QStringLiteral("DELETE FROM %1.kredit WHERE prospek_id=977 OR NO_ALTERNATIF=%2").arg(DbPartnerSe, q(kNewLoan)));
        // NO_ALTERNATIF holds the bank's loan number and ties the partner's record to the loan.
        // The 400,000 settlement, the 100,000 transfer and the bank account appear in the
        // statement letter, and L-977 in the agreement.
        exec(QStringLiteral("INSERT INTO %1.kredit (prospek_id, nasabah_id, no_perjanjian, NO_ALTERNATIF, pelunasan_lanto, "
                            "transfer_debitur, nama_pemilik_bank, bank, no_rekening_bank) VALUES (977, 'N977', 'L-977', %2, "
                            "400000, 100000, 'SITI O''NEIL', 'BANK JABAR', '0011223344')")
                 .arg(DbPartnerSe, q(kNewLoan)));
        ztest::openBooks();
    }

    // Presses `bt_cetak`, closing each preview; the PDFs' texts.
    QStringList printed(Tfr_CetakSPKLanto& f, int expected)
    {
        return loantest::printedDocuments(answers, f, [&] { f.bt_cetakClick(); }, expected);
    }

    // Finds a report's data set by its exact name. A missing name records a failure without
    // stopping the test and returns null, so callers assert the pointer before using it. Ask again
    // after each print, as the second test does, instead of keeping the earlier pointer.
    static const zsheet::DataTable* dataSet(const Tfr_CetakSPKLanto& f, const char* name)
    {
        for (const auto& ds : f.DataSets())
            if (ds.first == QLatin1String(name))
                return &ds.second;
        ADD_FAILURE() << "no data set " << name;
        return nullptr;
    }
};

TEST_F(CetakSPKLanto, EveryDocumentCarriesTheLoanItsCostsAndSigners)
{
    savtest::runFromMenu<Tfr_CetakSPKLanto>(answers, "Mfr_CetakSPKLanto", [&](Tfr_CetakSPKLanto& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Cetak Surat - Surat Perjanjian Kredit"));
        EXPECT_FALSE(f.bt_Design->isVisible());  // a teller is neither IT nor an administrator
        EXPECT_EQ(f.cb_tandatangan->currentText(), QStringLiteral("BUDI O'HARA"));
        // The choice has to be waiting in `answers` before the click, because bt_search asks for
        // the loan at once.
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("SITI O'NEIL"));
        for (QCheckBox* b : {f.flg_NDK, f.flg_SPK, f.flg_fiducia, f.flg_suratkuasa_fiducia, f.flg_personal_guarantee, f.flg_SPT})
            b->setChecked(true);
        const QStringList texts = printed(f, 6);
        // Fatal on purpose: the checks below index texts 0 to 5. ASSERT leaves only this lambda,
        // not the whole test.
        ASSERT_EQ(texts.size(), 6);
        QStringList order;
        for (const auto& d : f.LastDocuments())
            order << d.report;
        // The texts are told apart by position alone, so this order is what makes texts[0] the
        // note, texts[1] the agreement and texts[5] the statement letter.
        EXPECT_EQ(order, (QStringList{"Lanto_NDK", "Lanto_SPK", "Lanto_Fiducia", "Lanto_SuratKuasa_Fiducia", "Lanto_Personal_Guarantee",
                                      "Lanto_SPT"}));

        // Ten bills of 1,000,000 principal and 100,000 interest, the first
        // a month after the disbursement date.
        const QString firstDue = LongDateId(savtest::kBusinessDate.addMonths(1));
        for (const QString& t : texts) {
            EXPECT_TRUE(t.contains(QStringLiteral("10,000,000.00 (Sepuluh juta rupiah)"))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("BUDI O'HARA - Pimpinan Cabang"))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("SITI O'NEIL"))) << t.toStdString();
        }
        const QString& ndk = texts[0];
        // One instalment is 1,000,000 principal plus 100,000 interest, 1,100,000 in all.
        EXPECT_TRUE(ndk.contains(QStringLiteral("1,100,000.00 (Satu juta seratus ribu rupiah)"))) << ndk.toStdString();
        EXPECT_TRUE(ndk.contains(QStringLiteral("Angsuran Pertama : ") + firstDue)) << ndk.toStdString();
        // SetUp stores flg_annuitas=1 on the loan, and the note is still expected to say Efektif.
        EXPECT_TRUE(ndk.contains(QStringLiteral("cFlgSukuBunga Efektif"))) << ndk.toStdString();
        // 100,000 + 50,000 + 20,000 + 30,000 + 40,000 + 10,000 + 5,000 + 5,000 = 260,000; the
        // savings and both deductions count as charges.
        EXPECT_TRUE(ndk.contains(QStringLiteral("cTotalBiaya 260,000.00"))) << ndk.toStdString();
        // The money paid out is the loan less those charges: 10,000,000 - 260,000 = 9,740,000.
        EXPECT_TRUE(ndk.contains(QStringLiteral("cDanaYangCair 9,740,000.00"))) << ndk.toStdString();
        EXPECT_TRUE(ndk.contains(QStringLiteral("Sembilan juta tujuh ratus empat puluh ribu rupiah"))) << ndk.toStdString();
        EXPECT_TRUE(ndk.contains(QStringLiteral("Biaya Administrasi Bank 25,000.00"))) << ndk.toStdString();
        EXPECT_TRUE(ndk.contains(QStringLiteral("SEPEDA MOTOR HONDA Tahun 2020 No. Polisi : F 1234 XY"))) << ndk.toStdString();
        EXPECT_TRUE(ndk.contains(QStringLiteral("Total Nilai Jaminan : Rp. 15,000,000"))) << ndk.toStdString();
        EXPECT_TRUE(ndk.contains(QStringLiteral("cNamaHeadOps RINA OPS"))) << ndk.toStdString();
        EXPECT_TRUE(ndk.contains(QStringLiteral("cJabatanPC Pimpinan Cabang"))) << ndk.toStdString();

        const QString& spk = texts[1];
        // Principal, interest and their sum form one schedule row; counting ten matches proves
        // that every instalment is listed, not just the first.
        EXPECT_EQ(spk.count(QStringLiteral("1,000,000.00 100,000.00 1,100,000.00")), 10) << spk.toStdString();
        EXPECT_TRUE(spk.contains(QStringLiteral("cNoReferall L-977"))) << spk.toStdString();
        EXPECT_TRUE(spk.contains(QStringLiteral("cKotaHukum BOGOR"))) << spk.toStdString();
        // The agreement is dated by tgl_pengikatan, which SetUp sets to 14 March 2024.
        EXPECT_TRUE(spk.contains(QStringLiteral("cTgl ") + LongDateId(QDate(2024, 3, 14)))) << spk.toStdString();
        EXPECT_TRUE(spk.contains(QStringLiteral("cTerbilangBiayaSuratSurat Dua puluh lima ribu rupiah"))) << spk.toStdString();
        EXPECT_TRUE(spk.contains(QStringLiteral("cNoTelpKantor 021"))) << spk.toStdString();
        EXPECT_TRUE(texts[2].contains(QStringLiteral("cInisialPT VXR"))) << texts[2].toStdString();
        EXPECT_TRUE(texts[4].contains(QStringLiteral("WATI O'BRIEN"))) << texts[4].toStdString();
        const QString& spt = texts[5];
        EXPECT_TRUE(spt.contains(QStringLiteral("cTerbilangPelunasan Empat ratus ribu rupiah"))) << spt.toStdString();
        EXPECT_TRUE(spt.contains(QStringLiteral("cTerbilangTransfer Seratus ribu rupiah"))) << spt.toStdString();
        EXPECT_TRUE(spt.contains(QStringLiteral("BANK JABAR 0011223344 a.n. SITI O'NEIL"))) << spt.toStdString();
        // The partner's agreement number is a field of the agreement and must not appear in the
        // statement letter.
        EXPECT_FALSE(spt.contains(QStringLiteral("cNoReferall")));
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
}

// Prints the same deed twice, first alone and then with the agreement ticked too, and compares the
// rows of dbRptAdendum: the customer's two loans shrink to the picked one.
TEST_F(CetakSPKLanto, DeedsListEveryLoanOfTheCustomerUnlessTheAgreementIsTicked)
{
    savtest::runFromMenu<Tfr_CetakSPKLanto>(answers, "Mfr_CetakSPKLanto", [&](Tfr_CetakSPKLanto& f) {
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        f.flg_fiducia->setChecked(true);
        printed(f, 1);
        const auto* rows = dataSet(f, "dbRptAdendum");
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->rowCount(), 2);  // the running loan and this one

        f.flg_SPK->setChecked(true);
        // The deed is still ticked from the first print, so two documents come out.
        printed(f, 2);
        rows = dataSet(f, "dbRptAdendum");
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->rowCount(), 1);
        EXPECT_EQ(rows->text(0, rows->columnIndex(QStringLiteral("NO_REKENING"))), kNewLoan);
        // The 30,000 stored as premi in SetUp comes back under this column name, as text with two
        // decimals.
        EXPECT_EQ(rows->text(0, rows->columnIndex(QStringLiteral("asuransi_kendaraan"))), QStringLiteral("30000.00"));
    });
}

TEST_F(CetakSPKLanto, WithoutBranchHeadNoSignerIsChosen)
{
    // There is no WHERE, so every office loses its head and none can be offered as signer.
    exec(QStringLiteral("UPDATE %1.app_kode_kantor SET nama_pimpinan=''").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='APP_NAMA_PIMPINAN3'").arg(DbName));
    savtest::setParam(QStringLiteral("APP_NAMA_PIMPINAN1"), QStringLiteral("ANDI DIREKTUR"));
    // The parameter holds only a name; the title expected beside the signature, Direktur Utama, is
    // stored in this user row.
    exec(QStringLiteral("UPDATE %1.`user` SET nama='ANDI DIREKTUR', jabatan='Direktur Utama' WHERE `user`='tel1'").arg(DbName));
    savtest::runFromMenu<Tfr_CetakSPKLanto>(answers, "Mfr_CetakSPKLanto", [&](Tfr_CetakSPKLanto& f) {
        ASSERT_EQ(f.cb_tandatangan->count(), 3);
        // -1 means nothing is selected: the three names are offered, but the operator must choose,
        // as done below with index 0.
        EXPECT_EQ(f.cb_tandatangan->currentIndex(), -1);
        EXPECT_EQ(f.cb_tandatangan->itemText(2), QStringLiteral("APP_NAMA_PIMPINAN3"));  // never set: its own key
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        f.cb_tandatangan->setCurrentIndex(0);
        f.flg_NDK->setChecked(true);
        const QStringList texts = printed(f, 1);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(QStringLiteral("ANDI DIREKTUR - Direktur Utama"))) << texts[0].toStdString();
        // The branch head's field is still printed when no head is stored; only the name is gone.
        EXPECT_TRUE(texts[0].contains(QStringLiteral("cNamaPC"))) << texts[0].toStdString();
        EXPECT_FALSE(texts[0].contains(QStringLiteral("BUDI O'HARA")));
    });
}

TEST_F(CetakSPKLanto, NoLoanNothingTickedOrAMissingTemplateIsSaid)
{
    savtest::runFromMenu<Tfr_CetakSPKLanto>(answers, "Mfr_CetakSPKLanto", [&](Tfr_CetakSPKLanto& f) {
        // A document is ticked so that the missing loan is the only reason left to refuse.
        f.flg_NDK->setChecked(true);
        f.bt_cetakClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Silakan Pilih No. Rekening"});
        // Unticked again, or the next press would print the note instead of complaining that
        // nothing is chosen.
        f.flg_NDK->setChecked(false);

        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        // Drops the earlier messages, so the comparison below sees only what this press says.
        answers.clear();
        f.bt_cetakClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Silakan Pilih Data Yang Mau Dicetak"});
        EXPECT_TRUE(f.LastDocuments().isEmpty());

        // The statement letter's template is gone: the run says so and shows
        // no document in its place.
        QFile::remove(ledgertest::db().appDir + QStringLiteral("Report/Lanto_SPT.zrpt"));
        f.flg_SPT->setChecked(true);
        answers.clear();
        f.bt_cetakClick();
        // Exactly one message is expected, and it must exist before first() reads it.
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().first().contains(QStringLiteral("Lanto_SPT.zrpt"))) << answers.messageTexts().first().toStdString();
        EXPECT_TRUE(f.LastDocuments().isEmpty());
        // A failed run must leave the button usable for another try.
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
    // Puts the deleted template back for whatever uses the report folder next. A failed ASSERT
    // above returns from the lambda only, so this is still reached.
    ledgertest::installReportTemplates();
}

}  // namespace lantodocs
