// Goal: "Cetak SPK" prints a verified, undisbursed loan's documents with
// the chosen signatory. The screen is opened from the menu, the loan picked,
// the documents ticked and Print pressed; each preview is answered and the
// documents are written to PDF and read back. Refusals (no schedule, nothing
// paid out, the annex declined) print nothing and leave Print usable.

#include "core/FormPreview.h"
#include "core/ReportDesigner.h"
#include "core/pickers/DaftarKredit.h"
#include "loan/origination/CetakSPKTRZ.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace cetakspk {

using namespace loanmoney;

// Answers the next `count` previews, checking their caption; false when a
// preview showed no page.
void answerPreviews(ztest::ScriptedAnswers& answers, int count, int* seen)
{
    // One handler is queued per expected preview, and this must happen before Print is pressed
    // because the click opens the dialogs one after another. The handlers keep the pointer, so the
    // caller's counter has to outlive that click.
    for (int i = 0; i < count; ++i)
        answers.nextModal([seen](QDialog& d) {
            // Counting inside the handler shows how many previews really opened; a queued answer
            // that is not used leaves the counter below `count`, which the callers compare
            // afterwards.
            ++*seen;
            auto& preview = static_cast<Tfr_FormPreview&>(d);
            EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview - Cetak SPK"));
            EXPECT_GE(preview.PageCount(), 1);
            // Rejecting closes the preview without using it further; the tests read the documents
            // from LastDocuments() instead.
            return int(QDialog::Rejected);
        });
}

// The newest log line of this screen that carries text. Rows whose ket is null or empty are passed
// over, so they cannot hide the line written by Print.
QString lastLog()
{
    return value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_CetakSPKTRZ' AND IFNULL(ket, '')<>'' ORDER BY id DESC LIMIT 1")
                     .arg(DbSecurity));
}

// Prepares kNewLoan with known signatories, deductions and spouse, and runs test bodies against
// the screen. Tests change rows between openings, so what a screen shows depends on the statements
// run before it was opened.
class CetakSPK : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        ledgertest::grant("tel1", "fr_CetakSPKTRZ");
        // Emptying the log lets the tests count lines and read the last one as their own. Emptying
        // the collateral gives the "Tidak ada jaminan" text and leaves the annex test in charge of
        // how many records exist.
        exec(QStringLiteral("DELETE FROM %1.user_log WHERE kd_menu='fr_CetakSPKTRZ'").arg(DbSecurity));
        exec(QStringLiteral("DELETE FROM %1.kre_agunan").arg(DbName));
        // Dates are stored month first and printed day first: 07/21/1975 must come out as
        // 21-07-1975. The branch head's 02/03/1970 below is the sharper case, since 03-02-1970
        // shows that day and month were not mixed up.
        for (const auto& [key, v] : {std::pair{"VISIBLE_CETAK_BERKAS", "TIDAK"}, std::pair{"APP_NAMA_PIMPINAN5", "SITI RAHMA"},
                                     std::pair{"APP_JABATAN_PIMPINAN5", "Direktur Utama"},
                                     std::pair{"APP_NIK_PIMPINAN5", "3201000000000005"},
                                     std::pair{"APP_TGL_PIMPINAN5", "07/21/1975"}})
            savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        // The branch head's name carries an apostrophe: it must print, not
        // break a statement.
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET nama_pimpinan=%2, nik_pc='3201000000000099', lahir_pc='02/03/1970', "
                            "domisili_hukum='BOGOR' WHERE kode_cabang='001'")
                 .arg(DbName, q(QStringLiteral("BUDI O'HARA"))));
        // The title expected beside the branch head's name; the key ends in the branch code, 001.
        savtest::setParam(QStringLiteral("JABATAN_PC001"), QStringLiteral("Pimpinan Cabang Bogor"));
        // Provision and duty give the payout checked later: 10,000,000 - 100,000 - 6,000 =
        // 9,894,000. The spouse's name feeds the consent clause in ADD_SPK1.
        exec(QStringLiteral("UPDATE %1.kredit SET provisi=100000, materai=6000, nama_pasangan='RINA', status_pasangan='ISTRI' "
                            "WHERE no_rekening=%2")
                 .arg(DbName, q(kNewLoan)));
    }

    // Opens the screen through its menu item and hands it to `body`. A failed ASSERT inside `body`
    // returns from that lambda alone, so statements after withScreen still run.
    void withScreen(const std::function<void(Tfr_CetakSPKTRZ&)>& body)
    {
        savtest::runFromMenu<Tfr_CetakSPKTRZ>(answers, "Mfr_CetakSPKTRZ", body);
    }
};

TEST_F(CetakSPK, EachTickedDocumentPrintsTheChosenSignatory)
{
    // `branchHead` tells whether the branch head's name is still on file; the other strings are
    // what the printed agreement must show for the signatory preselected in that situation.
    struct Case {
        const char* name;
        bool branchHead;
        const char* signatory;
        const char* title;
        const char* nik;
        const char* birth;
    };
    // The order matters: the second case blanks the branch head's name in the database and nothing
    // restores it within the test, so the case that needs the name has to run first.
    const Case cases[] = {
        {"branchHead", true, "BUDI O'HARA", "Pimpinan Cabang Bogor", "3201000000000099", "03-02-1970"},
        {"officer5", false, "SITI RAHMA", "Direktur Utama", "3201000000000005", "21-07-1975"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.branchHead)
            exec(QStringLiteral("UPDATE %1.app_kode_kantor SET nama_pimpinan='' WHERE kode_cabang='001'").arg(DbName));
        answers.clear();
        withScreen([&](Tfr_CetakSPKTRZ& f) {
            // The preselected index is 4 in both cases but means another person. With a branch
            // head there are 6 entries and index 4 is BUDI O'HARA; with his name blank there are 5
            // and index 4 is SITI RAHMA.
            EXPECT_EQ(f.cb_tandatangan->count(), c.branchHead ? 6 : 5);
            EXPECT_EQ(f.cb_tandatangan->currentIndex(), 4);
            EXPECT_EQ(f.cb_tandatangan->currentText(), QString::fromLatin1(c.signatory));
            pickLoan(answers, kNewLoan);
            click(f, "bt_search");
            ASSERT_EQ(f.no_rekening->text(), kNewLoan);
            EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
            // Four boxes are clicked but five documents are expected, because flg_SPK_2016 is
            // already ticked when the screen opens.
            for (const char* box : {"flg_ndk", "flg_pernyataan_penjamin", "flg_DataNasabah", "flg_SPK_2013"})
                click(f, box);
            int seen = 0;
            answerPreviews(answers, 5, &seen);
            click(f, "bt_cetak");
            EXPECT_EQ(seen, 5);
            EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
            QStringList reports;
            for (const auto& d : f.LastDocuments())
                reports << d.report;
            // Documents come out in the screen's own order, not in the order of the clicks: the
            // guarantor's statement was ticked second and is printed last.
            EXPECT_EQ(reports, (QStringList{"RvSPK_SKK", "RvSPK_2013_Sertifikat", "RvSPK_2016_Sertifikat", "RvSPK_DataNasabah",
                                            "RvSuratPernyataanPenjamin"}));
            const QString pdf = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
            QString error;
            // The size is asserted first because at(2) needs at least three documents. Index 2 is
            // the 2016 agreement, the one whose text is read back.
            ASSERT_EQ(f.LastDocuments().size(), 5);
            ASSERT_TRUE(f.LastDocuments().at(2).engine.exportPdf(pdf, &error)) << error.toStdString();
            // simplified() turns line breaks and runs of blanks into single spaces, so a phrase
            // that wraps in the PDF is still found.
            const QString printed = ztest::pdfText(pdf).simplified();
            for (const char* part : {c.signatory, c.title, c.nik, c.birth, "PERJANJIAN KREDIT (2016, SERTIFIKAT)",
                                     "Tidak ada jaminan", "DENGAN PEMBAYARAN KEMBALI SECARA MENGANGSUR", "0.5% atau 5"})
                EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part << "\n" << printed.toStdString();
            EXPECT_TRUE(f.bt_cetak->isEnabled());
            // 10,000,000 less provision and duty: 9,894,000 paid out.
            EXPECT_EQ(f.LastParameters()[QStringLiteral("JML_CAIR")], QStringLiteral("9,894,000"));
            EXPECT_TRUE(f.LastParameters()[QStringLiteral("ADD_SPK1")].contains(QStringLiteral("persetujuan dari RINA")));
        });
        // The logged fields are the document label, the signatory, an empty field, the account and
        // the customer's name. With nothing ticked the label is empty and the line starts with a
        // comma, as the refusal test expects.
        EXPECT_EQ(lastLog(), QStringLiteral("Cetak Nota Disposisi Kredit,") + QString::fromLatin1(c.signatory)
                                 + QStringLiteral(",,") + kNewLoan + QStringLiteral(",ANI SURYANI"));
    }
}

TEST_F(CetakSPK, PaperChoosesTheLayoutAndThePageSize)
{
    QTemporaryDir dir;
    // Page sizes are in PDF points, 72 to the inch: 612 x 792 is 8.5 x 11 inches for letter, 612 x
    // 936 is 8.5 x 13 inches for fanfold. The paper also selects the project file, so both are
    // checked together.
    for (const auto& [fanfold, file, size] :
         {std::tuple{false, "WuxoQLN_SPKTRZLV_NO_LOGO11.rav", "612 x 792"}, std::tuple{true, "WuxoQLN_SPKTRZLV_NO_LOGO.rav", "612 x 936"}}) {
        SCOPED_TRACE(file);
        answers.clear();
        withScreen([&](Tfr_CetakSPKTRZ& f) {
            pickLoan(answers, kNewLoan);
            click(f, "bt_search");
            (fanfold ? f.kertas_fanfold : f.kertas_letter)->setChecked(true);
            int seen = 0;
            // One preview is enough, as the 2016 agreement is the one box ticked on opening.
            answerPreviews(answers, 1, &seen);
            click(f, "bt_cetak");
            EXPECT_EQ(seen, 1);
            EXPECT_EQ(f.LastProjectFile(), QString::fromLatin1(file));
            const QString pdf = dir.filePath(QStringLiteral("paper.pdf"));
            ASSERT_EQ(f.LastDocuments().size(), 1);
            ASSERT_TRUE(f.LastDocuments().front().engine.exportPdf(pdf));
            EXPECT_TRUE(ztest::pdfInfo(pdf).contains(QString::fromLatin1(size))) << ztest::pdfInfo(pdf).toStdString();
        });
    }
}

TEST_F(CetakSPK, RefusalsPrintNothingAndPrintWorksAgain)
{
    // Nothing ticked: the line is logged, the loan checked, nothing shown.
    withScreen([&](Tfr_CetakSPKTRZ& f) {
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        // This box starts ticked, so it must be cleared to reach the case with no document.
        f.flg_SPK_2016->setChecked(false);
        click(f, "bt_cetak");
        EXPECT_TRUE(f.LastDocuments().isEmpty());
        EXPECT_TRUE(answers.messageTexts().isEmpty());
    });
    EXPECT_EQ(lastLog(), QStringLiteral(",BUDI O'HARA,,") + kNewLoan + QStringLiteral(",ANI SURYANI"));

    // Deductions as large as the loan: nothing would be paid out.
    exec(QStringLiteral("UPDATE %1.kredit SET provisi=9000000, potongan12=1000000 WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
    // Messages of the previous step are dropped so the exact comparison below sees this run's
    // refusal alone. With the duty of 6,000 still set, the payout is 10,000,000 - 9,000,000 -
    // 1,000,000 - 6,000 = -6,000. Without potongan12 it would be 994,000 and the loan would print,
    // so the refusal also shows that this deduction counts.
    answers.clear();
    withScreen([&](Tfr_CetakSPKTRZ& f) {
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        click(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Jumlah Pencairan <= 0...silahkan diperbaiki...!"});
        EXPECT_TRUE(f.LastDocuments().isEmpty());
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });

    // No billed schedule.
    exec(QStringLiteral("UPDATE %1.kredit SET provisi=0, potongan12=0 WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
    // The bills live in kretrans. The deductions were set back to zero just before, so the payout
    // check cannot refuse first and hide the missing schedule.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
    answers.clear();
    withScreen([&](Tfr_CetakSPKTRZ& f) {
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        click(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{"Data dengan nomor tersebut, tidak dapat dicetak, karena tidak ada jadwal angsuran !"});
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
    // Three presses of Print, three lines: a refused run is logged as well.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_CetakSPKTRZ' AND IFNULL(ket, '')<>''").arg(DbSecurity)),
              QStringLiteral("3"));
}

TEST_F(CetakSPK, SixCollateralRecordsAskForTheAnnex)
{
    // Each arg() call fills the lowest markers still open: first %1 and %2, then both places of
    // %3, then %4 and %5. Record 2 thus gets AG2, engine number M2, plate F 2 and proof of
    // ownership B2.
    for (int i = 1; i <= 6; ++i)
        exec(QStringLiteral("INSERT INTO %1.kre_agunan (kode_kantor, agunan_id, kend_no_mesin, kend_merk, kend_jenis_kendaraan, "
                            "kend_tahun_pembuatan, kend_no_polisi, no_rekening_agunan, bukti_milik) VALUES ('001', %2, 'M%3', "
                            "'HONDA', 'MOTOR', '2021', 'F %3', %4, %5)")
                 .arg(DbName, q(QStringLiteral("AG%1").arg(i)))
                 .arg(i)
                 .arg(q(kNewLoan), q(QStringLiteral("B%1").arg(i))));
    // No: the run ends before any document.
    withScreen([&](Tfr_CetakSPKTRZ& f) {
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        // The answer is queued before the click, since the question is asked while Print is
        // running.
        answers.nextQuestion(false);
        click(f, "bt_cetak");
        EXPECT_EQ(answers.questionsAsked(), 1);
        EXPECT_TRUE(f.LastDocuments().isEmpty());
        EXPECT_FALSE(f.flg_Lampiran->isChecked());
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
    // Yes: both annex boxes ticked, the annex printed with the agreement.
    answers.clear();
    withScreen([&](Tfr_CetakSPKTRZ& f) {
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        answers.nextQuestion(true);
        int seen = 0;
        // Two previews are expected: the annex and the agreement that refers to it.
        answerPreviews(answers, 2, &seen);
        click(f, "bt_cetak");
        EXPECT_TRUE(f.flg_CetakLampiran->isChecked());
        EXPECT_TRUE(f.flg_Lampiran->isChecked());
        ASSERT_EQ(f.LastDocuments().size(), 2);
        EXPECT_EQ(f.LastDocuments()[0].report, QStringLiteral("RvSPK_Lampiran"));
        // With vehicle records as collateral the agreement uses the BPKB layout; the loan without
        // collateral got the Sertifikat one.
        EXPECT_EQ(f.LastDocuments()[1].report, QStringLiteral("RvSPK_2016_BPKB"));
        EXPECT_TRUE(f.LastParameters()[QStringLiteral("KET_JAMINAN_AWAL")].contains(
            QStringLiteral("-DATA AGUNAN TERLAMPIR PADA HALAMAN LAMPIRAN-")));
        // The full description opens with the number of records in figures and words, while
        // KET_JAMINAN_AWAL above refers the reader to the annex.
        EXPECT_TRUE(f.LastParameters()[QStringLiteral("KET_JAMINAN_ALL")].startsWith(QStringLiteral("6 (Enam)")));
    });
}

}  // namespace cetakspk

namespace cetakspk {

TEST_F(CetakSPK, AddendumLettersShareTheLoansOneNumber)
{
    // The new loan replaces the running one; another loan of the office
    // already holds number 1.
    exec(QStringLiteral("DELETE FROM %1.tbl_adendum").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET no_rekening_old=%2 WHERE no_rekening=%3").arg(DbName, q(kRunningLoan), q(kNewLoan)));
    // The row belongs to a different account but to the same office, 001, so the next number for
    // kNewLoan has to be 2.
    exec(QStringLiteral("INSERT INTO %1.tbl_adendum (noadd, no_rekening, tgl, kode_kantor, nomor) VALUES "
                        "('1/01/001/VXR/ADD/01/2024', '001.K09999', '2024-01-05', '001', 1)")
             .arg(DbName));
    const QDate cair = value(QStringLiteral("SELECT tgl_realisasi FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kNewLoan))).isEmpty()
        ? QDate()
        : QDate::fromString(value(QStringLiteral("SELECT tgl_realisasi FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(kNewLoan))),
                            Qt::ISODate);
    // Month and year come from the loan's disbursement date, not from the day of printing; a loan
    // disbursed in March 2024 would give 2/01/001/VXR/ADD/03/2024.
    const QString number = QStringLiteral("2/01/001/VXR/ADD/") + cair.toString(QStringLiteral("MM/yyyy"));
    QTemporaryDir dir;
    // An index of -1 leaves a combo box without a choice, so each round asks for one letter: first
    // a restructuring one, then an ordinary one. The second round runs with the number of the
    // first already stored and must print the same one.
    for (const auto& [restructuring, ordinary, templateName] :
         {std::tuple{0, -1, "LapAdendumRO1Rate"}, std::tuple{-1, 0, "LapAdendumNormalRO1"}}) {
        SCOPED_TRACE(templateName);
        answers.clear();
        withScreen([&](Tfr_CetakSPKTRZ& f) {
            pickLoan(answers, kNewLoan);
            click(f, "bt_search");
            // Clearing the agreement leaves the letter as the sole document, which is why one
            // preview is queued.
            f.flg_SPK_2016->setChecked(false);
            f.cb_adendum->setCurrentIndex(restructuring);
            f.cb_adendum_normal->setCurrentIndex(ordinary);
            int seen = 0;
            answerPreviews(answers, 1, &seen);
            click(f, "bt_cetak");
            EXPECT_EQ(seen, 1) << answers.messageTexts().join(u'|').toStdString();
            ASSERT_EQ(f.LastDocuments().size(), 1);
            EXPECT_EQ(f.LastDocuments().front().report, QString::fromLatin1(templateName));
            const QString pdf = dir.filePath(QStringLiteral("letter.pdf"));
            QString error;
            ASSERT_TRUE(f.LastDocuments().front().engine.exportPdf(pdf, &error)) << error.toStdString();
            const QString printed = ztest::pdfText(pdf).simplified();
            for (const QString& part : {number, QStringLiteral("BUDI O'HARA"), QStringLiteral("ANI SURYANI"),
                                        QStringLiteral("ADDENDUM PERJANJIAN KREDIT"), QStringLiteral("sepuluh"), kRunningLoan.isEmpty() ? QString() : QStringLiteral("3000000")})
                EXPECT_TRUE(printed.contains(part)) << part.toStdString() << "\n" << printed.toStdString();
        });
    }
    // One number per loan, the office's next.
    EXPECT_EQ(ztest::testDb().rows(QStringLiteral("SELECT CONCAT(nomor, ' ', noadd) FROM %1.tbl_adendum WHERE no_rekening=%2")
                                       .arg(DbName, q(kNewLoan))),
              QStringList{QStringLiteral("2 ") + number});
}

TEST_F(CetakSPK, DesignOpensTheLetterForItStaffOnly)
{
    // With no addendum on file the office starts counting at 1, which the final check relies on.
    exec(QStringLiteral("DELETE FROM %1.tbl_adendum").arg(DbName));
    // This setting supplies the part of the number between the office code and ADD, so the stored
    // number must read QLN here.
    savtest::setParam(QStringLiteral("SETTING_NOADENDUM"), QStringLiteral("QLN"));
    // Checked before the group is changed, while tel1 is not yet in IT. The visible button in the
    // next opening shows that the group makes the difference.
    withScreen([&](Tfr_CetakSPKTRZ& f) { EXPECT_FALSE(f.bt_Design->isVisible()); });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='tel1'").arg(DbName));
    answers.clear();
    withScreen([&](Tfr_CetakSPKTRZ& f) {
        EXPECT_TRUE(f.bt_Design->isVisible());
        pickLoan(answers, kNewLoan);
        click(f, "bt_search");
        f.cb_adendum->setCurrentIndex(1);
        QString opened;
        // The file name is read while the designer is open; rejecting it then ends the dialog
        // without saving from the test's side.
        answers.nextModal([&](QDialog& d) {
            opened = static_cast<Tfr_ReportDesigner&>(d).fileName();
            return int(QDialog::Rejected);
        });
        click(f, "bt_Design");
        EXPECT_EQ(opened, QStringLiteral("LapAdendumRO1Tenor.zrpt"));
        // One row of letter data is loaded for the designer, yet nothing counts as printed.
        EXPECT_EQ(f.Cds.rowCount(), 1);
        EXPECT_TRUE(f.LastDocuments().isEmpty());
    });
    // Opening the design already assigns and stores the loan's addendum number, even though no
    // letter was printed.
    EXPECT_TRUE(value(QStringLiteral("SELECT noadd FROM %1.tbl_adendum WHERE no_rekening=%2").arg(DbName, q(kNewLoan)))
                    .startsWith(QStringLiteral("1/01/001/QLN/ADD/")));
    // Takes tel1 out of the IT group again, so that whatever next reads this row does not get the
    // Design button.
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
}

}  // namespace cetakspk
