// Goal: the small input dialogs confirm (Tag 2) only when their checks
// pass, refuse with their warning and stay open otherwise, and hand the
// caller exactly what was typed or chosen. Method: each dialog is created
// and preset as a caller does, shown through ExecModal with a scripted
// handler that types into its fields by name and clicks its buttons.
#include "core/AddMemo.h"
#include "core/GetDataTransfer.h"
#include "core/GetFilterLapBI.h"
#include "core/GetSaldo.h"
#include "core/GetTglPeriode.h"
#include "core/GetTglTransaksi.h"
#include "core/Messages.h"
#include "core/PreviewKTPTTD.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs each small dialog as its caller would and checks Tag, the field contents and the warnings
// shown. A dialog is either run through ExecModal, with a handler queued beforehand that types and
// clicks, or its bt_okClick is called directly when only the check matters. Widgets are found by
// object name through child, which records a test failure when the name or the widget class does
// not match. ScriptedAnswers collects the messages raised during its lifetime. SystemDate is
// shared by the whole program, so tests that change it set it back at their end.
template <typename T>
T* child(QDialog& d, const char* name)
{
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void click(QDialog& d, const char* button) { QTest::mouseClick(child<QPushButton>(d, button), Qt::LeftButton); }

// ---- Tfr_AddMemo ----------------------------------------------------------

TEST(AddMemo, ConfirmedMemoIsReadBack)
{
    ztest::ScriptedAnswers answers;
    Tfr_AddMemo f;
    // Constructing the dialog is enough to set the global pointer, which code that reaches the
    // memo through fr_AddMemo depends on.
    EXPECT_EQ(fr_AddMemo, &f);
    f.setWindowTitle(QStringLiteral("Keterangan Blokir Tabungan"));
    f.Memo1->setPlainText(QStringLiteral("Cad. No.0101000123 a.n:BUDI"));
    answers.nextModal([](QDialog& d) {
        // appendPlainText starts a new paragraph, which is where the line break in the expected
        // text comes from.
        child<QPlainTextEdit>(d, "Memo1")->appendPlainText(QStringLiteral("jaminan BPKB"));
        click(d, "bt_ok");
        return d.result();
    });
    EXPECT_EQ(ExecModal(f), int(QDialog::Accepted));
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("Cad. No.0101000123 a.n:BUDI\njaminan BPKB"));
    EXPECT_TRUE(answers.messages().empty());
}

TEST(AddMemo, BlankMemoIsRefusedAndStaysOpen)
{
    ztest::ScriptedAnswers answers;
    Tfr_AddMemo f;
    int closed = 0;
    // Tag alone would not show whether the dialog closed, so the finished signal is counted as
    // well.
    QObject::connect(&f, &QDialog::finished, [&closed] { ++closed; });
    // Spaces, tabs and line breaks alone count as blank, yet the refusal must leave them in the
    // memo exactly as entered.
    f.Memo1->setPlainText(QStringLiteral("  \n\t\n   "));
    f.bt_okClick();
    EXPECT_EQ(f.Tag(), 0);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("  \n\t\n   "));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Isian masih kosong !")});
    // Stops the test here when nothing was shown, because the next line reads the first message.
    ASSERT_GE(answers.messages().size(), 1u) << "no message was shown";
    EXPECT_EQ(answers.messages()[0].kind, 2);
}

TEST(AddMemo, EnterPressesOkOnlyWhileOkIsTheDefaultButton)
{
    ztest::ScriptedAnswers answers;
    {
        Tfr_AddMemo f;
        f.Memo1->setPlainText(QStringLiteral("satu"));
        // The key goes to the memo, which would normally break the line. It must confirm instead,
        // and leave no line break behind in the text.
        QTest::keyClick(f.Memo1, Qt::Key_Return);
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("satu"));
    }
    {
        // A caller that wants several lines turns the default role off:
        // Enter no longer confirms nor breaks the line; Ctrl+Enter breaks it.
        Tfr_AddMemo f;
        // The memo has to look at the button's default role when the key arrives, since a caller
        // may change it after construction.
        f.bt_ok->setDefault(false);
        QTest::keyClicks(f.Memo1, QStringLiteral("0101"));
        QTest::keyClick(f.Memo1, Qt::Key_Return);
        QTest::keyClick(f.Memo1, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(f.Memo1, QStringLiteral("0102"));
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("0101\n0102"));
    }
}

// ---- Tfr_GetDataTransfer ----------------------------------------------------

TEST(GetDataTransfer, AllFiveFieldsAreRequired)
{
    const char* fields[] = {"edNoRekening", "edNamaBank", "edAtasNama", "edNilaiTransfer", "edBiayaTransfer"};
    // Each pass leaves exactly one field blank and fills the other four, so a check that forgets a
    // field fails in the pass for that field.
    for (const char* empty : fields) {
        // A new collector for each pass keeps the expected list down to the single warning of that
        // pass.
        ztest::ScriptedAnswers answers;
        Tfr_GetDataTransfer f;
        for (const char* name : fields)
            if (qstrcmp(name, empty) != 0)
                child<QLineEdit>(f, name)->setText(QStringLiteral("1"));
        // Two blanks, not an empty string: the check has to ignore surrounding spaces.
        child<QLineEdit>(f, empty)->setText(QStringLiteral("  "));
        f.bt_okClick();
        EXPECT_EQ(f.Tag(), 0) << empty;
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Terdapat Data Yang Belum Di isi")}) << empty;
    }
}

TEST(GetDataTransfer, TypedEntryIsUpperCasedAndConfirmed)
{
    ztest::ScriptedAnswers answers;
    Tfr_GetDataTransfer f;
    f.setWindowTitle(QStringLiteral("Input Data Transfer"));
    answers.nextModal([](QDialog& d) {
        // The fields are typed with key events, not filled with setText, so that the handling of
        // keys takes part. The hyphen in the account number must survive, because only the two
        // amount fields are limited to digits and blanks.
        QTest::keyClicks(child<QLineEdit>(d, "edNoRekening"), QStringLiteral("1234-567"));
        QTest::keyClicks(child<QLineEdit>(d, "edNamaBank"), QStringLiteral("bank bri"));
        QTest::keyClicks(child<QLineEdit>(d, "edAtasNama"), QStringLiteral("siti o'neil"));
        QTest::keyClicks(child<QLineEdit>(d, "edNilaiTransfer"), QStringLiteral("1500000"));
        QTest::keyClicks(child<QLineEdit>(d, "edBiayaTransfer"), QStringLiteral("6500"));
        click(d, "bt_ok");
        return d.result();
    });
    EXPECT_EQ(ExecModal(f), int(QDialog::Accepted));
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(f.edNoRekening->text(), QStringLiteral("1234-567"));
    EXPECT_EQ(f.edNamaBank->text(), QStringLiteral("BANK BRI"));
    EXPECT_EQ(f.edAtasNama->text(), QStringLiteral("SITI O'NEIL"));
    EXPECT_EQ(f.edNilaiTransfer->text(), QStringLiteral("1500000"));
    EXPECT_EQ(f.edBiayaTransfer->text(), QStringLiteral("6500"));
    EXPECT_TRUE(answers.messages().empty());
}

TEST(GetDataTransfer, AmountFieldsTakeOnlyDigitsAndBlanks)
{
    ztest::ScriptedAnswers answers;
    Tfr_GetDataTransfer f;
    // Traced key by key: 1, blank, 5, 0 and 0 are kept, while the letter and the point are refused
    // with one warning each. That gives "1 500" and two messages.
    QTest::keyClicks(f.edNilaiTransfer, QStringLiteral("1 5a0.0"));
    EXPECT_EQ(f.edNilaiTransfer->text(), QStringLiteral("1 500"));
    EXPECT_EQ(answers.messageTexts(),
              (QStringList{QStringLiteral("Inputan Hanya Boleh Angka...!"), QStringLiteral("Inputan Hanya Boleh Angka...!")}));
    QTest::keyClick(f.edBiayaTransfer, Qt::Key_9);
    // Backspace is not a digit either, but it must pass the filter without a warning. Only the X
    // that follows raises the third message.
    QTest::keyClick(f.edBiayaTransfer, Qt::Key_Backspace);
    QTest::keyClick(f.edBiayaTransfer, Qt::Key_X);
    EXPECT_EQ(f.edBiayaTransfer->text(), QString());
    EXPECT_EQ(answers.messages().size(), 3u);
    // The other fields take anything.
    QTest::keyClicks(f.edNoRekening, QStringLiteral("AB-01"));
    EXPECT_EQ(f.edNoRekening->text(), QStringLiteral("AB-01"));
    EXPECT_EQ(answers.messages().size(), 3u);
}

// ---- Tfr_GetTglTransaksi ----------------------------------------------------

TEST(GetTglTransaksi, PresetToBusinessDateAndReadBack)
{
    // Set before the dialog is constructed, because the constructor takes its preset date from it.
    SystemDate = QDate(2024, 3, 20);
    ztest::ScriptedAnswers answers;
    {
        Tfr_GetTglTransaksi f;
        EXPECT_EQ(f.tgl1->date(), SystemDate);
        EXPECT_EQ(f.tgl1->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        f.setWindowTitle(QStringLiteral("Tanggal Pembayaran"));
        f.tgl1->setMinimumDate(QDate(2024, 3, 1));  // a caller's bound: this month
        f.tgl1->setMaximumDate(QDate(2024, 3, 31));
        answers.nextModal([](QDialog& d) {
            auto* tgl1 = child<QDateEdit>(d, "tgl1");
            // QDateEdit itself moves a date below the minimum up to that minimum, so 27 February
            // becomes 1 March and the dialog needs no check of its own for this bound.
            tgl1->setDate(QDate(2024, 2, 27));   // outside the bound: the picker keeps it inside
            EXPECT_EQ(tgl1->date(), QDate(2024, 3, 1));
            tgl1->setDate(QDate(2024, 3, 5));
            click(d, "bt_ok");
            return d.result();
        });
        ExecModal(f);
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 3, 5));
    }
    {
        Tfr_GetTglTransaksi f;
        answers.nextModal([](QDialog& d) {
            click(d, "bt_cancel");
            return d.result();
        });
        EXPECT_EQ(ExecModal(f), int(QDialog::Rejected));
        // Tag 2 is the only value that means confirmed, so a cancelled dialog is tested for not
        // being 2 instead of for one particular other value.
        EXPECT_NE(f.Tag(), 2);
    }
    // Puts the shared business date back; otherwise later tests in the same run would still see
    // March 2024.
    SystemDate = ztest::bankToday();
}

// ---- Tfr_GetSaldo -----------------------------------------------------------

TEST(GetSaldo, RangeIsCheckedAndReadAsAmounts)
{
    // A null from leaves the preset amounts alone, whereas an empty string really empties the
    // field.
    struct Case { const char* from; const char* to; bool accepted; };
    const Case cases[] = {
        {nullptr, nullptr, true},             // the presets 1 .. 9,999,999,999,999
        {"5000", "5,000", true},              // equal is a range
        {"2", "1", false},
        {"1,000,001", "1000000", false},
        {"", "0", true},
    };
    // The limits are compared as amounts, not as text: "5000" and "5,000" are equal and pass,
    // while 1,000,001 exceeds 1000000 and is refused. An empty field counts as 0, so a range from
    // empty to 0 is accepted.
    for (const Case& c : cases) {
        ztest::ScriptedAnswers answers;
        Tfr_GetSaldo f;
        if (c.from) {
            f.jml_saldo1->setText(QString::fromLatin1(c.from));
            f.jml_saldo2->setText(QString::fromLatin1(c.to));
        }
        f.bt_okClick();
        EXPECT_EQ(f.Tag(), c.accepted ? 2 : 0) << (c.from ? c.from : "preset");
        // The warning must appear exactly when the range is refused, so an accepted range that
        // still warns fails too.
        EXPECT_EQ(answers.anyMessageContains(QStringLiteral("Jumlah Awal lebih kecil...!")), !c.accepted);
    }
    Tfr_GetSaldo f;
    EXPECT_EQ(f.jml_saldo1->text(), QStringLiteral("1"));
    EXPECT_EQ(f.jml_saldo2->text(), QStringLiteral("9,999,999,999,999"));
    EXPECT_EQ(f.amountTo(), Amount::fromInt(9999999999999));
    f.jml_saldo1->clear();
    // The letter is dropped, and the remaining keys 1, 5 and five zeros make 1500000.
    QTest::keyClicks(f.jml_saldo1, QStringLiteral("15x00000"));
    // Emitted by hand because the field never loses focus here. This signal is what makes the
    // field regroup its digits, so 1500000 turns into 1,500,000.
    emit f.jml_saldo1->editingFinished();
    EXPECT_EQ(f.jml_saldo1->text(), QStringLiteral("1,500,000"));
    EXPECT_EQ(f.amountFrom(), Amount::fromInt(1500000));
}

// A report names the range dialog after its filter; a title wider than the
// dialog's inputs is elided by the window manager unless the dialog makes
// room for it.
TEST(GetSaldo, DialogIsWideEnoughForTheTitleItIsGiven)
{
    Tfr_GetSaldo f;
    const QString title = QStringLiteral("Filter Saldo Penempatan Antar Bank Aktiva");
    f.setWindowTitle(title);
    // Shrinks the dialog to its own size hint, so the width measured below is what the dialog asks
    // for and not a leftover default size.
    f.adjustSize();
    // Measures the title in the font Qt registers for title bars, which may differ from the font
    // of the dialog's own labels.
    const int needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    EXPECT_GT(f.width(), needed);
    // The minimum width must cover the title as well, or the dialog could later be made narrower
    // and the title cut off again.
    EXPECT_GT(f.minimumWidth(), needed);
}

// ---- Tfr_GetTglPeriode ------------------------------------------------------

TEST(GetTglPeriode, UntouchedPeriodConfirmsWithBothPickersUnmarked)
{
    // A February date in a leap year: the end preset has to come out as the 29th, which a fixed
    // month length of 28 would miss.
    SystemDate = QDate(2024, 2, 10);
    ztest::ScriptedAnswers answers;
    Tfr_GetTglPeriode f;
    EXPECT_EQ(f.tgl1->date(), QDate(2024, 2, 10));
    EXPECT_EQ(f.tgl2->date(), QDate(2024, 2, 29));
    // Clears both marks as a caller does after presetting the dates. If they are still 0 after OK,
    // the user did not change the period.
    Tfr_template::setTag(f.tgl1, 0);
    Tfr_template::setTag(f.tgl2, 0);
    answers.nextModal([](QDialog& d) {
        click(d, "bt_ok");
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(Tfr_template::tagOf(f.tgl1), 0);
    EXPECT_EQ(Tfr_template::tagOf(f.tgl2), 0);
    SystemDate = ztest::bankToday();
}

TEST(GetTglPeriode, StartMovesEndToItsMonthEndAndMarksTheChangedPicker)
{
    ztest::ScriptedAnswers answers;
    Tfr_GetTglPeriode f;
    f.tgl1->setDate(QDate(2024, 3, 15));
    // Choosing a start date moves the end to the last day of that month, here from 15 to 31 March.
    // This automatic move must not mark the end picker, since the user did not touch it.
    EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 31));
    EXPECT_EQ(Tfr_template::tagOf(f.tgl1), 1);
    EXPECT_EQ(Tfr_template::tagOf(f.tgl2), 0);
    // The link works one way only: a changed end date marks its own picker and leaves the start
    // where it was.
    f.tgl2->setDate(QDate(2024, 3, 20));
    EXPECT_EQ(Tfr_template::tagOf(f.tgl2), 1);
    EXPECT_EQ(f.tgl1->date(), QDate(2024, 3, 15));
}

// Enter in a picker moves on and re-announces its date unchanged: a
// period the user only stepped through is still untouched.
TEST(GetTglPeriode, EnterThroughUntouchedPickersChangesNothing)
{
    ztest::ScriptedAnswers answers;
    Tfr_GetTglPeriode f;
    // The start has to be set first. Setting it moves the end to 30 November, so in the reverse
    // order the chosen 14 December would be overwritten.
    f.tgl1->setDate(QDate(2026, 11, 2));
    f.tgl2->setDate(QDate(2026, 12, 14));
    // The two setDate calls above marked the pickers, so the marks are cleared before the keys are
    // sent.
    Tfr_template::setTag(f.tgl1, 0);
    Tfr_template::setTag(f.tgl2, 0);
    for (QDateEdit* picker : {f.tgl1, f.tgl2})
        QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(f.tgl1->date(), QDate(2026, 11, 2));
    // Had the repeated start date been taken for a change, the end would have jumped back to 30
    // November.
    EXPECT_EQ(f.tgl2->date(), QDate(2026, 12, 14));
    EXPECT_EQ(Tfr_template::tagOf(f.tgl1), 0);
    EXPECT_EQ(Tfr_template::tagOf(f.tgl2), 0);
}

TEST(GetTglPeriode, EndBeforeStartIsRefused)
{
    struct Case { QDate from, to; bool accepted; };
    // Covers the same day, one day too early, and a step across a month end. In the last case day
    // 31 is followed by day 1, so comparing day numbers alone would wrongly refuse it.
    const Case cases[] = {
        {QDate(2024, 3, 15), QDate(2024, 3, 15), true},
        {QDate(2024, 3, 15), QDate(2024, 3, 14), false},
        {QDate(2024, 3, 31), QDate(2024, 4, 1), true},
    };
    for (const Case& c : cases) {
        ztest::ScriptedAnswers answers;
        Tfr_GetTglPeriode f;
        // Setting the start first moves the end to the month's last day; the next line then
        // replaces that with the end date of the case.
        f.tgl1->setDate(c.from);
        f.tgl2->setDate(c.to);
        f.bt_okClick();
        EXPECT_EQ(f.Tag(), c.accepted ? 2 : 0) << c.to.toString().toStdString();
        EXPECT_EQ(answers.messageTexts(), c.accepted ? QStringList() : QStringList{QStringLiteral("Tanggal Mulai lebih kecil...!")});
        EXPECT_EQ(f.tgl1->date(), c.from);  // inputs stay as typed
        // The end picker accepts a date before the start without correcting it, so the order is
        // judged only when OK is pressed.
        EXPECT_EQ(f.tgl2->date(), c.to);
    }
}

// ---- Tfr_PreviewKTPTTD ------------------------------------------------------

TEST(PreviewKTPTTD, LoadsBothScansAndMagnifiesOnDoubleClick)
{
    QTemporaryDir dir;
    QImage ktp(400, 250, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    ktp.fill(Qt::blue);
    QImage ttd(300, 150, QImage::Format_RGB32);
    ttd.fill(Qt::white);
    const QString ktpFile = dir.filePath(QStringLiteral("ktp.jpg"));
    const QString ttdFile = dir.filePath(QStringLiteral("ttd.jpg"));
    // Without the saved files the checks below would mean nothing, so a failed write ends the test
    // at once.
    ASSERT_TRUE(ktp.save(ktpFile));
    ASSERT_TRUE(ttd.save(ttdFile));

    Tfr_PreviewKTPTTD f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Preview Gambar"));
    EXPECT_TRUE(f.myktp->loadFromFile(ktpFile));
    EXPECT_TRUE(f.myttd->loadFromFile(ttdFile));
    // A failed load returns false and also drops the picture shown before, so the previous scan
    // does not stay on display. The valid file is loaded again afterwards because the rest of the
    // test needs it.
    EXPECT_FALSE(f.myttd->loadFromFile(dir.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_TRUE(f.myttd->picture().isNull());
    EXPECT_TRUE(f.myttd->loadFromFile(ttdFile));
    EXPECT_EQ(f.myktp->picture().size(), QSize(400, 250));

    f.show();
    // Mouse events and visibility checks need a window that is really on screen, so the test waits
    // for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QPoint centre = f.myktp->rect().center();
    QTest::mouseDClick(f.myktp, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(f.lens->isVisible());
    // The lens opens at a fixed position, whatever point of the picture was double-clicked.
    EXPECT_EQ(f.lens->pos(), QPoint(400, 400));
    EXPECT_FALSE(f.lens->picture().isNull());
    // One click on the other picture is enough to hide the lens, although it was opened from the
    // first one.
    QTest::mouseClick(f.myttd, Qt::LeftButton, {}, f.myttd->rect().center());
    EXPECT_FALSE(f.lens->isVisible());
    f.hide();
}

// ---- Tfr_GetFilterLapBI -----------------------------------------------------

TEST(GetFilterLapBI, LookupsStartWithAllAndGiveTheChosenKeys)
{
    auto& db = ztest::testDb();
    // REPLACE keeps the test repeatable when these keys already exist. Rows with other keys are
    // not removed, and the lists below are compared in full, so the lookup tables must hold
    // nothing else.
    db.exec(QStringLiteral("REPLACE INTO %1.kre_kode_gol_penjamin (kode_gol_penjamin, deskripsi_gol_penjamin) VALUES "
                           "('876', 'Lainnya'), ('010', 'Pemerintah')").arg(DbName));
    db.exec(QStringLiteral("REPLACE INTO %1.kre_kode_sektor_ekonomi (kode_sektor_ekonomi, deskripsi_sektor_ekonomi) VALUES "
                           "('011110', 'Pertanian Padi'), ('471110', 'Perdagangan Eceran')").arg(DbName));
    db.exec(QStringLiteral("REPLACE INTO %1.kre_kode_jenis_penggunaan (kode_jenis_penggunaan, deskripsi_jenis_penggunaan) "
                           "VALUES ('10', 'Modal Kerja'), ('30', 'Konsumsi')").arg(DbName));
    db.exec(QStringLiteral("REPLACE INTO %1.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES "
                           "('8', 'Tanpa Agunan'), ('2', 'Kendaraan')").arg(DbName));
    db.exec(QStringLiteral("REPLACE INTO %1.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum) "
                           "VALUES ('z', 'Tanpa Ikatan'), ('a', 'Hak Tanggungan')").arg(DbName));

    ztest::ScriptedAnswers answers;
    Tfr_GetFilterLapBI f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Filter Pengelompokan BI"));
    // Joins key and caption into one string, such as "010|010 - Pemerintah", so that one
    // comparison covers the contents, the order and the pairing of both.
    const auto items = [](QComboBox* cb) {
        QStringList out;
        for (int i = 0; i < cb->count(); ++i)
            out << cb->itemData(i).toString() + u'|' + cb->itemText(i);
        return out;
    };
    // The rows were written with 876 first but are listed by ascending key, and the entry for all
    // comes before them.
    EXPECT_EQ(items(f.cb_sandipenjamin), (QStringList{"*|* - Semua", "010|010 - Pemerintah", "876|876 - Lainnya"}));
    EXPECT_EQ(items(f.cb_sektorekonomi),
              (QStringList{"*|* - Semua", "011110|011110 - Pertanian Padi", "471110|471110 - Perdagangan Eceran"}));
    EXPECT_EQ(items(f.cb_jenispenggunaan), (QStringList{"*|* - Semua", "10|10 - Modal Kerja", "30|30 - Konsumsi"}));
    EXPECT_EQ(items(f.cb_jenisagunan), (QStringList{"*|* - Semua", "2|2 - Kendaraan", "8|8 - Tanpa Agunan"}));
    EXPECT_EQ(items(f.cb_ikatanagunan), (QStringList{"*|* - semua", "a|a - Hak Tanggungan", "z|z - Tanpa Ikatan"}));
    for (QComboBox* cb : {f.cb_sandipenjamin, f.cb_sektorekonomi, f.cb_jenispenggunaan, f.cb_jenisagunan, f.cb_ikatanagunan})
        EXPECT_EQ(cb->currentData().toString(), QStringLiteral("*")) << cb->objectName().toStdString();
    EXPECT_EQ(f.cb_sidjenisfasilitas->count(), 3);
    EXPECT_EQ(f.cb_sidjenisfasilitas->currentText(), QStringLiteral("Semua"));

    answers.nextModal([](QDialog& d) {
        auto* cb = child<QComboBox>(d, "cb_sektorekonomi");
        // findData returns -1 for an unknown key, which would leave nothing selected and make the
        // check on the chosen key fail.
        cb->setCurrentIndex(cb->findData(QStringLiteral("471110")));
        click(d, "bt_ok");
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(f.cb_sektorekonomi->currentData().toString(), QStringLiteral("471110"));
    EXPECT_EQ(f.cb_sandipenjamin->currentData().toString(), QStringLiteral("*"));

    // The economic-sector list narrows by its WHERE macro; "*" stays.
    f.MyQSektorEkonomi.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_sektor_ekonomi LIKE '01%'"));
    // The changed macro reaches the list only when the lookups are opened again. Refilling also
    // drops the earlier choice of 471110, which the narrowed list no longer holds, and returns the
    // box to "*".
    f.OpenLookups();
    EXPECT_EQ(items(f.cb_sektorekonomi), (QStringList{"*|* - Semua", "011110|011110 - Pertanian Padi"}));
    EXPECT_EQ(f.cb_sektorekonomi->currentData().toString(), QStringLiteral("*"));
}

}  // namespace
