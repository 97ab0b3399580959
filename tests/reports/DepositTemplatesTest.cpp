// Goal: every print of the deposit reports shows 15-digit amounts whole: a
// field too narrow for 123,456,789,012,345.67 clips it and fails here.
// Method: one deposit of 123,456,789,012,345.67 written into deposito and
// deptrans (June 2024: placed on the 3rd, month-end interest on the 28th,
// broken on the 29th with 23,456,789,012,345.67 interest), printed through
// the recap, movements, history, interest recap, broken-deposits and
// placements-per-officer screens, each print kind.
#include "reports/funding/LapBreakDeposito.h"
#include "reports/funding/LapMutasiDeposito.h"
#include "reports/funding/LapRealisasiDepositoAO.h"
#include "reports/funding/LapRekapBungaDeposito.h"
#include "reports/funding/LapRekapNominatifDeposito.h"
#include "reports/funding/LapRiwayatDeposito.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace deposittemplatestest {

// The deposit's 123456789012345.67 as the prints group it, with commas and two decimals. The whole
// string is searched for, so one clipped digit is enough to miss it.
const QString kPrincipal = QStringLiteral("123,456,789,012,345.67");

class DepositTemplates : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('D1', 'DEPOSITO 12 BULAN')"));
        // Rows of an earlier run go first, since what follows are plain INSERTs with fixed row
        // numbers.
        exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening = 'PB1'"));
        exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening = 'PB1'"));
        exec(QStringLiteral(
            "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
            "tgl_jt, suku_bunga, jml_deposito, tabung_or_titipan) VALUES "
            "('PB1', 'N1', '001', 'D1', '1', '2024-06-03', '2024-06-03', 6, '2024-12-03', 6, 123456789012345.67, 1)"));
        // The month-end interest of 98902 is as large as the principal, so a print that shows
        // interest alone still has the full-width amount to show. Taxes are 20 %:
        // 123,456,789,012,345.67 gives 24,691,357,802,469.13. The break's interest and tax stand
        // in bunga_break and pajak_break, while bunga_trans and pajak_trans of 98903 stay 0.
        exec(QStringLiteral(
            "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
            "pajak_trans, bunga_break, pajak_break, kuitansi, keterangan) VALUES "
            "(98901, '2024-06-03', 'PB1', '100', '100', 123456789012345.67, 0, 0, 0, 0, 'K1', 'SETOR'), "
            "(98902, '2024-06-28', 'PB1', '500', '100', 0, 123456789012345.67, 24691357802469.13, 0, 0, '', ''), "
            "(98903, '2024-06-29', 'PB1', '200', '200', 123456789012345.67, 0, 0, 23456789012345.67, 4691357802469.13, 'K2', 'CAIR')"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    // The text of the screen's last preview, the message when none came.
    template <class Screen>
    QString printed(Screen& s, QPushButton* button)
    {
        // Callers set tgl2 and the account or office beforehand; the first day is the same for
        // every print.
        s.tgl1->setDate(QDate(2024, 6, 1));
        button->click();
        // The messages stand in for the text, so the search for the amount fails and its output
        // shows what the screen said.
        if (!s.lastPreview())
            return answers.messageTexts().join(u'|');
        const QString text = pdfText(*s.lastPreview());
        // The text is read while the preview is still open; closing comes after, so that no
        // preview is left over for the next print.
        closePreviews();
        return text;
    }
    template <class Screen>
    QString printedOffice(bool layout)
    {
        Screen s;
        s.cb_kantor->setCurrentIndex(s.cb_kantor->findData(QStringLiteral("001")));
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the handler is
        // called by hand once the index is set.
        s.cb_kantorClick();
        s.tgl1->setDate(QDate(2024, 6, 1));
        s.tgl2->setDate(QDate(2024, 6, 30));
        return printed(s, layout ? s.bt_cetak2 : s.bt_cetak);
    }
    template <class Screen>
    QString printedAccount()
    {
        Screen s;
        s.no_rekening->setText(QStringLiteral("PB1"));
        s.tgl2->setDate(QDate(2024, 6, 30));
        return printed(s, s.bt_cetak);
    }
};

TEST_F(DepositTemplates, FifteenDigitAmountsPrintWhole)
{
    Tfr_LapRekapNominatifDeposito recap;
    recap.kodekantor->setText(QStringLiteral("001"));
    recap.RefreshKodeKantor();
    // The 28th, not the 30th: the withdrawal of the 29th brings the principal to 0, and the recap
    // would have no amount to show.
    recap.tgl2->setDate(QDate(2024, 6, 28));
    Tfr_LapMutasiDeposito movements;
    movements.kodekantor->setText(QStringLiteral("001"));
    movements.RefreshKodeKantor();
    // Up to the 30th the period holds all three rows: placement, month-end interest and
    // withdrawal.
    movements.tgl2->setDate(QDate(2024, 6, 30));
    // The entries are printed in the order written, each closing its previews before the next
    // begins. Two of them are read again by position below, so a new entry belongs at the end.
    const std::pair<const char*, QString> prints[] = {
        {"recap", printed(recap, recap.bt_cetak)},
        {"movements", printed(movements, movements.bt_cetak)},
        {"history", printedAccount<Tfr_LapRiwayatDeposito>()},
        {"interest recap", printedAccount<Tfr_LapRekapBungaDeposito>()},
        {"broken deposits", printedOffice<Tfr_LapBreakDeposito>(false)},
        {"broken deposits, layout", printedOffice<Tfr_LapBreakDeposito>(true)},
        {"placements per officer", printedOffice<Tfr_LapRealisasiDepositoAO>(false)},
        {"placements per officer, layout", printedOffice<Tfr_LapRealisasiDepositoAO>(true)},
    };
    // EXPECT rather than ASSERT, so one clipped field does not hide the results of the other
    // prints.
    for (const auto& [name, text] : prints)
        EXPECT_TRUE(text.contains(kPrincipal)) << name << ": " << text.toStdString();
    // The interest settled at the break, beside the principal.
    EXPECT_TRUE(prints[4].second.contains(QStringLiteral("23,456,789,012,345.67"))) << prints[4].second.toStdString();
    EXPECT_TRUE(prints[5].second.contains(QStringLiteral("23,456,789,012,345.67"))) << prints[5].second.toStdString();
}

}  // namespace deposittemplatestest
