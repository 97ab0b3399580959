// Goal: the statement letters are filled from the chosen loan and from what
// is typed: letter 7 without a difference kind stops the run before 8 and
// 9; the transfer letter asks for the transfer data once and keeps it; the
// hold letter gives the total in figures and words; each letter's PDF
// carries its values; a typed apostrophe is only text.
// Method: the verified, undisbursed loan 001.K00002 of customer 001.N01;
// the letters are printed from the screen, every preview read back as PDF.
#include "core/FormPreview.h"
#include "core/GetDataTransfer.h"
#include "core/AmountWords.h"
#include "loan/CetakSPDigital.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace statementletters {

using namespace servicing;
using loantest::click;

class StatementLetters : public ServicingTest {
protected:
    void SetUp() override
    {
        ServicingTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.data_transfer_nasabah").arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET no_spk = 'SPK/001/2024' WHERE no_rekening = %2").arg(DbName, q(kNewLoan)));
    }
    // The next preview: its PDF text is appended to `texts`.
    void readPreview(QStringList& texts)
    {
        answers.nextModal([&texts](QDialog& d) {
            auto& p = static_cast<Tfr_FormPreview&>(d);
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("letter.pdf"));
            QString error;
            EXPECT_TRUE(p.Report() && p.Report()->exportPdf(pdf, &error)) << error.toStdString();
            texts << ztest::pdfText(pdf).simplified();
            return int(QDialog::Rejected);
        });
    }
    static QString field(const Tfr_CetakSPDigital::Shown& s, const char* name)
    {
        const int c = s.record.columnIndex(QString::fromLatin1(name));
        return c < 0 || s.record.rowCount() == 0 ? QString() : s.record.text(0, c);
    }
};

TEST_F(StatementLetters, LetterSevenWithoutAKindStopsEightAndNine)
{
    Tfr_CetakSPDigital f;
    f.choose(kNewLoan);
    for (QCheckBox* box : {f.flg_perbedaanKTP_KK_vs_BukuNikah, f.flg_PBB_vs_Sertifikat, f.flg_Lamp_cheklis_hold_dana})
        box->setChecked(true);
    f.flg_luas_tanah->setChecked(true);
    f.bt_cetakClick();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Perbedaan Belum Dipilih.."));
    EXPECT_TRUE(f.LastLetters().isEmpty());
}

TEST_F(StatementLetters, TransferDataIsAskedOnceAndKept)
{
    Tfr_CetakSPDigital f;
    f.choose(kNewLoan);
    f.flg_sp_permohonan_tf->setChecked(true);
    answers.nextModal([](QDialog& d) {
        auto& t = static_cast<Tfr_GetDataTransfer&>(d);
        t.edNoRekening->setText(QStringLiteral("123-456"));
        t.edNamaBank->setText(QStringLiteral("BANK O'HARA"));
        t.edAtasNama->setText(QStringLiteral("SITI"));
        t.edNilaiTransfer->setText(QStringLiteral("1500000"));
        t.edBiayaTransfer->setText(QStringLiteral("6500"));
        QTest::mouseClick(t.bt_ok, Qt::LeftButton);
        return d.result();
    });
    QStringList texts;
    readPreview(texts);
    f.bt_cetakClick();
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Harap Isi Data Tujuan Transfer")));
    ASSERT_EQ(f.LastLetters().size(), 1);
    const QString transfer = field(f.LastLetters()[0], "transfer");
    EXPECT_TRUE(transfer.contains(QStringLiteral("BANK O'HARA"))) << transfer.toStdString();
    EXPECT_TRUE(transfer.contains(QStringLiteral("Rp. 1,500,000"))) << transfer.toStdString();
    EXPECT_TRUE(transfer.contains(AmountToWords(Amount::fromInt(1500000), true))) << transfer.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nm_bank_rekening, ' ', nilai_tf) FROM %1.data_transfer_nasabah WHERE no_rekening = %2")
                        .arg(DbName, q(kNewLoan))),
              QStringLiteral("BANK O'HARA 1500000"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("123-456"))) << texts[0].toStdString();
    // The second print finds the row and asks nothing.
    answers.clear();
    readPreview(texts);
    f.bt_cetakClick();
    EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Harap Isi Data Tujuan Transfer")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.data_transfer_nasabah").arg(DbName)), QStringLiteral("1"));
}

TEST_F(StatementLetters, EachLetterCarriesItsValuesAndTheHoldTotalInWords)
{
    Tfr_CetakSPDigital f;
    f.choose(kNewLoan);
    for (QCheckBox* box : {f.flg_sp_keabsahan_data, f.flg_sp_asuransi, f.flg_sp_tidak_res, f.flg_sp_hold_dana})
        box->setChecked(true);
    f.edAngsuran->setText(QStringLiteral("100000"));
    f.EdCollKredit->setText(QStringLiteral("50000"));
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        readPreview(texts);
    f.bt_cetakClick();
    ASSERT_EQ(f.LastLetters().size(), 4) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f.Tag(), 2);
    const QString customer = value(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id = '001.N01'").arg(DbName));
    for (const Tfr_CetakSPDigital::Shown& s : f.LastLetters())
        EXPECT_EQ(field(s, "namanasabah"), customer) << s.templateFile.toStdString();
    EXPECT_EQ(field(f.LastLetters()[2], "spk"), QStringLiteral("SPK/001/2024"));
    const Tfr_CetakSPDigital::Shown& hold = f.LastLetters()[3];
    EXPECT_EQ(field(hold, "hold"), QStringLiteral("150,000"));
    EXPECT_EQ(field(hold, "holdterbilang"), AmountToWords(Amount::fromInt(150000), true));
    // Only the letter's own record.
    for (const Tfr_CetakSPDigital::Shown& s : f.LastLetters())
        EXPECT_EQ(s.record.rowCount(), 1);
    ASSERT_EQ(texts.size(), 4);
    for (const QString& text : texts)
        EXPECT_TRUE(text.contains(customer)) << text.toStdString();
    EXPECT_TRUE(texts[2].contains(QStringLiteral("SPK/001/2024"))) << texts[2].toStdString();
    EXPECT_TRUE(texts[3].contains(QStringLiteral("150,000"))) << texts[3].toStdString();
}

// The checklist letter lists every kind of hold with the amount held on the
// loan's savings account under it (0 for a kind without a hold); another
// account's holds take no part, and the total is theirs together.
TEST_F(StatementLetters, ChecklistLetterListsTheHoldsPerKind)
{
    const QString saved = value(QStringLiteral("SELECT norek_tabungan FROM %1.kredit WHERE no_rekening = %2").arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan = '001.HOLD9' WHERE no_rekening = %2").arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("INSERT IGNORE INTO %1.jenis_blokir_titipan (jenis_blokir) VALUES ('ANGSURAN'), ('COLL KARTU KREDIT'), "
                        "('LAINNYA')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.tab_blokir_titipan (no_rekening, jenis_blokir, jumlah) VALUES ('001.HOLD9', 'ANGSURAN', 100000), "
                        "('001.HOLD9', 'ANGSURAN', 50000), ('001.HOLD9', 'LAINNYA', 25000), ('001.HOLDX', 'COLL KARTU KREDIT', 70000)")
             .arg(DbName));
    Tfr_CetakSPDigital f;
    f.choose(kNewLoan);
    f.flg_Lamp_cheklis_hold_dana->setChecked(true);
    QStringList texts;
    readPreview(texts);
    f.bt_cetakClick();
    exec(QStringLiteral("DELETE FROM %1.tab_blokir_titipan WHERE no_rekening IN ('001.HOLD9', '001.HOLDX')").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan = %3 WHERE no_rekening = %2").arg(DbName, q(kNewLoan), q(saved)));
    ASSERT_EQ(f.LastLetters().size(), 1) << answers.messageTexts().join(u'|').toStdString();
    const Tfr_CetakSPDigital::Shown& letter = f.LastLetters()[0];
    EXPECT_EQ(field(letter, "total"), QStringLiteral("175,000.00"));
    QStringList kinds;
    for (int r = 0; r < letter.holdsPerKind.rowCount(); ++r)
        kinds << letter.holdsPerKind.text(r, 0) + u' ' + letter.holdsPerKind.text(r, 1);
    for (const char* kind : {"ANGSURAN 150000.00", "COLL KARTU KREDIT 0.00", "LAINNYA 25000.00"})
        EXPECT_TRUE(kinds.contains(QString::fromLatin1(kind))) << kinds.join(u'|').toStdString();
    EXPECT_EQ(kinds.size(), value(QStringLiteral("SELECT COUNT(*) FROM %1.jenis_blokir_titipan").arg(DbName)).toInt());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Rincian Hold Dana"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("ANGSURAN 150,000.00"))) << texts[0].toStdString();
}

// "Cetak Ke" and the copies reach the preview's print panel: "Printer" opens
// it with the copies asked for, "Layar" leaves it shut.
TEST_F(StatementLetters, PrintChoicesReachThePreviewsPrintPanel)
{
    for (const bool toPrinter : {true, false}) {
        Tfr_CetakSPDigital f;
        f.choose(kNewLoan);
        f.flg_sp_keabsahan_data->setChecked(true);
        f.cb_cetak_ke->setCurrentText(toPrinter ? QStringLiteral("Printer") : QStringLiteral("Layar"));
        f.ed_copies->setValue(3);
        QString copies;
        bool panelOpen = !toPrinter;
        answers.nextModal([&](QDialog& d) {
            auto& p = static_cast<Tfr_FormPreview&>(d);
            copies = p.page_copies->text();
            panelOpen = !p.panel_print->isHidden();
            return int(QDialog::Rejected);
        });
        f.bt_cetakClick();
        EXPECT_EQ(copies, QStringLiteral("3")) << toPrinter;
        EXPECT_EQ(panelOpen, toPrinter);
    }
}

}  // namespace statementletters
