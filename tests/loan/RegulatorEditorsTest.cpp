// Goal: from "Data Master Kredit" staff correct a loan's regulator rows —
// its SLIK credit segment, its collateral summary and its APOLO form 0600
// row — each under the loan's lock: a lock held at another workstation
// names its holder and opens nothing; a cancelled correction writes
// nothing, logs nothing and frees the lock; a saved one writes its row (the
// SLIK class on the SLIK scale, the macet fields only for macet, the
// operation of the first insert kept) with its activity line in the same
// transaction; a write the server refuses is shown and leaves no activity
// line. Method: the browser opened from the menu on the private server,
// the correction dialogs answered as a user would, rows read back.

#include "tests/loan/LoanMasterFixture.h"

#include "core/AmountInput.h"
#include "regulatory/EntryAgunanKreditSID.h"
#include "regulatory/EntryKreditLapbulSID.h"
#include "regulatory/EntrykreditFormApolo0600.h"
#include "regulatory/RegulatoryMenu.h"
#include "tests/support/ScreenShape.h"

#include <QAbstractButton>
#include <QComboBox>

using namespace loanmaster;

namespace {

// Clears the regulator rows and activity log before each test, and supplies the helpers that
// script a correction dialog and read rows back. Tests follow one order: save a loan, prepare its
// rows, queue the dialog's answers, call the menu slot, then check the database after the browser
// has closed.
class RegulatorEditors : public LoanMaster {
public:
    void SetUp() override
    {
        LoanMaster::SetUp();
        RegisterRegulatoryMenuCommands();  // the editors are regulatory's items
        // Some tests read these tables with no account in the WHERE clause, so a row left by an
        // earlier test could be taken for the loan's own.
        for (const char* t : {"slik_kredit", "apolo_f0600_kredit", "sistem"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        // userLogs() counts by text alone, without an account; leftover lines would upset the
        // expected counts of 0 and 1.
        exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbSecurity));
        // The office code 600 is what the tests later expect as kode_kantor_cabang in the SLIK row
        // and sandi_kantor in the APOLO row.
        exec(S("UPDATE %1.app_kode_kantor SET sandi_cabang='600' WHERE kode_kantor='001'"));
        // The APOLO dialog shows this name beside the office code. IGNORE lets the insert pass
        // when the reference row is already there.
        exec(QStringLiteral("INSERT IGNORE INTO %1.apolo_ref_kantor (sandi, keterangan) VALUES ('600', 'KANTOR PUSAT')").arg(DbApolo));
    }
    void TearDown() override
    {
        // Runs after a failed test too, so a refusing trigger can't survive and block the updates
        // of the next one. IF EXISTS is needed because only one test creates them.
        for (const char* t : {"zt_refuse_slik", "zt_refuse_summary", "zt_refuse_apolo"})
            exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.%2").arg(DbName, QString::fromLatin1(t)));
        LoanMaster::TearDown();
    }

    // The SLIK reference date, so that the loan's first instalment (10 April
    // 2026) is that many days overdue.
    void slikDate(const char* date)
    {
        exec(S("REPLACE INTO %1.sistem (jenis, tanggal) VALUES ('TGL_SLIK', '") + QString::fromLatin1(date) + QStringLiteral("')"));
    }
    // The next modal dialog, of type T.
    template <class T>
    void nextDialog(std::function<void(T&)> work)
    {
        // Only queues the answer: the work runs later, when an editor opens its modal dialog, so
        // it is captured by value. Call this before the menu slot; the slot doesn't return until
        // the dialog has been answered.
        answers->nextModal([work](QDialog& d) {
            // A child widget reports isVisible() only when its parents are shown too, and the
            // tests check the visibility of single fields.
            d.show();
            auto* f = dynamic_cast<T*>(&d);
            EXPECT_NE(f, nullptr) << d.objectName().toStdString();
            // A dialog of another type fails the expectation but doesn't stop the test; its work
            // is skipped and the dialog is closed below.
            if (f)
                work(*f);
            // A dialog still open here was either left unsaved or had its save refused, so it is
            // cancelled. One that closed itself on saving keeps its own result.
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }
    // The name must belong to a button in the dialog. click() runs the handler before returning,
    // so the outcome can be checked on the next line; on a disabled button it does nothing.
    static void press(QWidget& w, const char* name) { w.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }
    // The codes a SLIK row must carry, typed.
    static void typeSlikCodes(Tfr_EntryKreditLapbulSID& f)
    {
        // The cause of macet is left out on purpose: the first test needs it empty to see the save
        // refused. Codes already in the dialog are overwritten with "9", so a test that needs
        // another value must set it after this call.
        for (const char* c : {"slik_sifat_kredit", "slik_jenis_kredit", "slik_kode_skim", "slik_kategori_debitur",
                              "slik_jenis_penggunaan", "slik_orientasi_penggunaan", "slik_sektor_ekonomi", "slik_dati2",
                              "slik_jenis_suku_bunga", "slik_program_pemerintah", "slik_kode_kondisi"})
            f.codeEdit(QString::fromLatin1(c))->setText(QStringLiteral("9"));
    }
    QString slik(const QString& account, const char* column)
    {
        // NULL is read back as the text 'null', which keeps it apart from an empty string. Numbers
        // come back as the server writes them, such as "0.00".
        return value(QStringLiteral("SELECT IFNULL(%1, 'null') FROM %2.slik_kredit WHERE no_rekening=%3")
                         .arg(QString::fromLatin1(column), DbName, QuotedStr(account)));
    }
    int userLogs(const char* text)
    {
        // Matches by prefix, so a text ending in "No Rekening=" finds the line whatever account
        // number follows.
        return count(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE %2")
                         .arg(DbSecurity, QuotedStr(QString::fromLatin1(text) + u'%')));
    }
    // Counts held loan locks of every session, not just this one's. The key is KRE followed by the
    // account number, as the lock test builds it.
    int heldLocks() { return count(S("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name LIKE 'KRE%' AND status='Y'")); }
};

TEST_F(RegulatorEditors, SlikCorrectionOfALoanWithoutRowWritesItOnTheSlikScale)
{
    const QString account = saveNewLoan();
    // Saving the loan already wrote a SLIK row; without this delete the editor would update that
    // row instead of inserting one.
    exec(S("DELETE FROM %1.slik_kredit"));
    slikDate("2026-12-01");  // 235 days overdue: class 4, macet on the SLIK scale
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextDialog<Tfr_EntryKreditLapbulSID>([&](Tfr_EntryKreditLapbulSID& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Kredit LapBul dan SLIK"));
            EXPECT_EQ(f.no_rekening->text(), account);
            EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("AGUS SETIAWAN"));
            // There is no SLIK row to read, so this value is the dialog's own default; it is saved
            // unchanged and checked again in the row.
            EXPECT_EQ(f.codeEdit(QStringLiteral("slik_sumber_dana"))->text(), QStringLiteral("600001"));
            EXPECT_EQ(f.slik_kode_valuta->text(), QStringLiteral("IDR"));
            // The dialog shows the loan's own class while the row stores the SLIK one: 4 here is
            // saved as 5, and in the next test 2 is saved as 3. The box is disabled because the
            // class follows from the days overdue, not from the user.
            EXPECT_EQ(f.cb_slik_kolektiblitas->currentText(), QStringLiteral("4"));
            EXPECT_FALSE(f.cb_slik_kolektiblitas->isEnabled());
            EXPECT_TRUE(f.slik_tgl_macet->isVisible());
            // Without a row the dates start at the system date. The macet date isn't touched
            // afterwards, so the 2026-03-10 read back below is this default.
            for (QDateEdit* d : {f.slik_tgl_macet, f.slik_tgl_restrukturisasi_awal, f.slik_tgl_kondisi})
                EXPECT_EQ(d->date(), SystemDate) << d->objectName().toStdString();
            EXPECT_EQ(heldLocks(), 1);  // the lock is held while the dialog is open
            typeSlikCodes(f);
            press(f, "bt_save");  // macet needs its cause
            EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Kode Sebab Macet masih kosong !")));
            // A refused save must keep the dialog open, or the second press would have nothing to
            // act on.
            EXPECT_TRUE(f.isVisible());
            f.codeEdit(QStringLiteral("slik_kode_sebab_macet"))->setText(QStringLiteral("01"));
            press(f, "bt_save");
        });
        b.MenuEditDataSIDdanLapbulClick();
    });
    // C marks the row's first insert. The next test starts from U to show that a later correction
    // leaves the mark alone.
    EXPECT_EQ(slik(account, "operasi_data"), QStringLiteral("C"));
    EXPECT_EQ(slik(account, "kode_kolektibilitas"), QStringLiteral("5"));
    EXPECT_EQ(slik(account, "kode_sebab_macet"), QStringLiteral("01"));
    EXPECT_EQ(slik(account, "tanggal_macet"), QStringLiteral("2026-03-10"));
    EXPECT_EQ(slik(account, "sumber_dana"), QStringLiteral("600001"));
    EXPECT_EQ(slik(account, "kode_kantor_cabang"), QStringLiteral("600"));
    EXPECT_EQ(slik(account, "cif"), QStringLiteral("LN1"));
    // Exactly one line: the first, refused press must not have logged anything.
    EXPECT_EQ(userLogs("Edit Master Data SLIK OJK : Verifikasi=0, No Rekening="), 1);
    EXPECT_EQ(heldLocks(), 0);
}

TEST_F(RegulatorEditors, SlikCorrectionRewritesTheRowKeepingItsFirstOperation)
{
    const QString account = saveNewLoan();  // the save wrote the row
    // Plants macet values in a loan that isn't macet, so the NULLs expected below prove that the
    // save cleared them. U differs from the C of an insert, so a rewritten operation would show.
    exec(S("UPDATE %1.slik_kredit SET operasi_data='U', kode_sebab_macet='02', tanggal_macet='2026-01-01', "
           "kode_jenis_penggunaan='3'"));
    slikDate("2026-05-01");  // 21 days overdue: class 2, "3" on the SLIK scale
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextDialog<Tfr_EntryKreditLapbulSID>([&](Tfr_EntryKreditLapbulSID& f) {
            EXPECT_EQ(f.cb_slik_kolektiblitas->currentText(), QStringLiteral("2"));
            EXPECT_FALSE(f.slik_tgl_macet->isVisible());
            EXPECT_EQ(f.codeEdit(QStringLiteral("slik_jenis_penggunaan"))->text(), QStringLiteral("3"));
            typeSlikCodes(f);
            // typeSlikCodes() has just put "9" here; the zero project value expected below depends
            // on usage "3".
            f.codeEdit(QStringLiteral("slik_jenis_penggunaan"))->setText(QStringLiteral("3"));
            f.slik_keterangan->setText(QStringLiteral("KOREKSI"));
            press(f, "bt_save");
        });
        b.MenuEditDataSIDdanLapbulClick();
    });
    EXPECT_EQ(slik(account, "operasi_data"), QStringLiteral("U"));
    EXPECT_EQ(slik(account, "kode_kolektibilitas"), QStringLiteral("3"));
    EXPECT_EQ(slik(account, "tanggal_macet"), QStringLiteral("null"));
    EXPECT_EQ(slik(account, "kode_sebab_macet"), QStringLiteral("null"));
    EXPECT_EQ(slik(account, "keterangan"), QStringLiteral("KOREKSI"));
    EXPECT_EQ(slik(account, "nilai_proyek"), QStringLiteral("0.00"));  // usage "3" has no project value
    // The credit limit isn't typed in the dialog, so this checks that rewriting the row still
    // fills it.
    EXPECT_EQ(slik(account, "plafon"), QStringLiteral("12000000.00"));
}

TEST_F(RegulatorEditors, ALockHeldElsewhereNamesItsHolderAndACancelWritesNothing)
{
    const QString account = saveNewLoan();
    // Snapshots of all three targets are taken before any editor opens; each round compares every
    // one of them, so an editor writing to another's row is caught as well.
    const QString row = value(S("SELECT CONCAT_WS('/', kode_kolektibilitas, keterangan, operasi_data) FROM %1.slik_kredit"));
    // CONCAT_WS skips NULL arguments, so IFNULL keeps a place for the date: no date gives a
    // trailing slash instead of a shorter text.
    const QString loanRow = kredit(account, "CONCAT_WS('/', jenis_agunan, ikatan_agunan, IFNULL(tgl_penilaian_agunan, ''))");
    // COUNT(*) reveals an added or removed row, and the aggregates return one line even when the
    // table is empty.
    const QString apoloRow = value(S("SELECT CONCAT_WS('/', COUNT(*), MAX(jenis), MAX(baki_debet)) FROM %1.apolo_f0600_kredit"));
    using Editor = void (Tfr_MasterDataKredit::*)();
    // Member pointers let the same cancel and lock checks run against each editor; the name only
    // labels a failure.
    const std::pair<const char*, Editor> editors[] = {
        {"slik", &Tfr_MasterDataKredit::MenuEditDataSIDdanLapbulClick},
        {"agunan", &Tfr_MasterDataKredit::MenuEditAgunanSIDClick},
        {"apolo", &Tfr_MasterDataKredit::MenuEditApoloClick},
    };
    // Gives the collateral editor a record of this loan to list.
    exec(S("INSERT INTO %1.kre_agunan (agunan_id, kode_kantor, no_rekening_agunan, deskripsi_ringkas, nilai_taksasi_detail) "
           "VALUES ('AG-1', '001', ") + QuotedStr(account) + QStringLiteral(", 'BPKB', 5000000)"));
    for (const auto& [name, editor] : editors) {
        // Cancelled: nothing written, nothing logged, the lock free again.
        answers->clear();
        // Proves that the dialog really came up. Without it, an editor that opened nothing would
        // pass all the "unchanged" checks below.
        bool opened = false;
        withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
            select(b, account);
            // Answers the dialog directly instead of through nextDialog(), because its type
            // differs from round to round.
            answers->nextModal([&](QDialog& d) {
                opened = true;
                d.show();
                d.reject();
                return d.result();
            });
            (b.*editor)();
        });
        EXPECT_TRUE(opened) << name;
        EXPECT_EQ(heldLocks(), 0) << name;
        // The shorter prefix covers both the SLIK and the collateral texts, which start "Edit
        // Master Data".
        EXPECT_EQ(userLogs("Edit Master"), 0) << name;
        EXPECT_EQ(value(S("SELECT CONCAT_WS('/', COUNT(*), MAX(jenis), MAX(baki_debet)) FROM %1.apolo_f0600_kredit")), apoloRow) << name;
        EXPECT_EQ(value(S("SELECT CONCAT_WS('/', kode_kolektibilitas, keterangan, operasi_data) FROM %1.slik_kredit")), row) << name;
        EXPECT_EQ(kredit(account, "CONCAT_WS('/', jenis_agunan, ikatan_agunan, IFNULL(tgl_penilaian_agunan, ''))"), loanRow) << name;
    }
    // The collateral editor's working tables must be gone after a cancel, whatever suffix their
    // names carry.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=%1 AND TABLE_NAME LIKE "
                                   "'MyTDaftarAgunanSID%'")
                        .arg(QuotedStr(DbTemp))),
              0);

    // Held at another workstation: its holder named, no dialog opened.
    const LockSession other{&db->other(), DbName, QStringLiteral("3"), SystemDate};
    // Stops the test if the lock can't be taken: the loop below queues no answers, so an editor
    // that did open its dialog would find none. The lock is held through all three rounds.
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("KRE") + account, QDateTime::currentDateTime()), LockTake::Taken);
    for (const auto& [name, editor] : editors) {
        answers->clear();
        withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
            select(b, account);
            (b.*editor)();
        });
        // Messages are cleared before each editor, so a count of 1 means that this editor named
        // the holder, and did so once.
        EXPECT_EQ(answers->messageTexts().filter(QStringLiteral("User BUDI PETUGAS sedang mengakses nomor tersebut")).size(), 1)
            << name;
    }
}

TEST_F(RegulatorEditors, AWriteTheServerRefusesIsShownAndLeavesNoActivityLine)
{
    const QString account = saveNewLoan();
    // Must come before the triggers, which would refuse this update as well. The old text is what
    // has to survive the failed save.
    exec(S("UPDATE %1.slik_kredit SET keterangan='LAMA'"));
    // SIGNAL aborts the update and hands its text to the client, which is how the test recognises
    // the message. Only updates are refused, so each editor must find an existing row; saving the
    // loan provided them.
    exec(S("CREATE TRIGGER %1.zt_refuse_slik BEFORE UPDATE ON %1.slik_kredit FOR EACH ROW "
           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'slik ditolak'"));
    // The collateral summary lives in columns of the loan row itself, so the trigger sits on
    // kredit and not on kre_agunan.
    exec(S("CREATE TRIGGER %1.zt_refuse_summary BEFORE UPDATE ON %1.kredit FOR EACH ROW "
           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ringkasan ditolak'"));
    exec(S("CREATE TRIGGER %1.zt_refuse_apolo BEFORE UPDATE ON %1.apolo_f0600_kredit FOR EACH ROW "
           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'apolo ditolak'"));
    exec(S("INSERT INTO %1.kre_agunan (agunan_id, kode_kantor, no_rekening_agunan, deskripsi_ringkas, nilai_taksasi_detail) "
           "VALUES ('AG-1', '001', ") + QuotedStr(account) + QStringLiteral(", 'BPKB', 5000000)"));
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        // The three refusals share one browser and their messages add up; each trigger has its own
        // text so that one editor's error can't pass for another's.
        nextDialog<Tfr_EntryKreditLapbulSID>([&](Tfr_EntryKreditLapbulSID& f) {
            typeSlikCodes(f);
            f.slik_keterangan->setText(QStringLiteral("BARU"));
            press(f, "bt_save");
        });
        b.MenuEditDataSIDdanLapbulClick();
        EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("slik ditolak")));

        nextDialog<Tfr_EntryAgunanKreditSID>([&](Tfr_EntryAgunanKreditSID& f) {
            f.selectKind(QStringLiteral("1"));
            f.selectBinding(QStringLiteral("a"));
            press(f, "bt_save");
        });
        b.MenuEditAgunanSIDClick();
        EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("ringkasan ditolak")));

        nextDialog<Tfr_EntrykreditFormApolo0600>([&](Tfr_EntrykreditFormApolo0600& f) {
            // Only empty required fields are filled, so that the form's own checks pass and the
            // save gets as far as the server.
            for (const auto& field : Tfr_EntrykreditFormApolo0600::Fields())
                if (field.required && f.edit(QString::fromLatin1(field.name))->text().isEmpty())
                    f.edit(QString::fromLatin1(field.name))->setText(QStringLiteral("9"));
            // The program restored after being minimised: the page stays.
            ASSERT_GT(f.PageControl1->count(), 1);
            // A page other than the first is chosen because a reset to page 0 would otherwise go
            // unnoticed.
            f.PageControl1->setCurrentIndex(1);
            ztest::restoreAfterMinimising(f);
            EXPECT_EQ(f.PageControl1->currentIndex(), 1);
            press(f, "bt_save");
        });
        b.MenuEditApoloClick();
        EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("apolo ditolak")));
    });
    // Checked once for all three editors: a line written before its refused update must have been
    // rolled back with it.
    EXPECT_EQ(userLogs("Edit Master"), 0);
    EXPECT_EQ(slik(account, "keterangan"), QStringLiteral("LAMA"));
    EXPECT_EQ(heldLocks(), 0);
}

TEST_F(RegulatorEditors, CollateralSummaryCorrection)
{
    const QString account = saveNewLoan();
    // The valuation date is cleared and the disbursement date set, so the dialog has to fall back
    // from one to the other.
    exec(S("UPDATE %1.kredit SET jenis_agunan='1', ikatan_agunan='a', tgl_penilaian_agunan=NULL, tgl_realisasi='2026-03-10', "
           "nilai_taksasi_agunan=5000000"));
    // One record registered to the loan, one attached elsewhere.
    exec(S("INSERT INTO %1.kre_agunan (agunan_id, kode_kantor, no_rekening_agunan, deskripsi_ringkas, nilai_taksasi_detail) "
           "VALUES ('AG-1', '001', ") + QuotedStr(account) + QStringLiteral(", 'BPKB', 5000000), ('AG-2', '001', 'LAIN', 'SHM', 9000000)"));
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextDialog<Tfr_EntryAgunanKreditSID>([&](Tfr_EntryAgunanKreditSID& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Agunan Kredit SLIK"));
            // AG-2 belongs to the account LAIN, so a count of 1 shows that the list is limited to
            // this loan.
            EXPECT_EQ(f.MyQDaftarAgunan.rowCount(), 1);
            EXPECT_EQ(f.MyQDaftarAgunan.text(QStringLiteral("agunan_id")).trimmed(), QStringLiteral("AG-1"));
            EXPECT_EQ(f.tgl_penilaian->date(), QDate(2026, 3, 10));  // no valuation date: the disbursement date
            EXPECT_EQ(f.kind(), QStringLiteral("1"));
            EXPECT_EQ(f.nilai_taksasi->amount().toSql(2), QStringLiteral("5000000.00"));
            // "8" is no collateral: refused while a record is listed.
            f.selectKind(QStringLiteral("8"));
            press(f, "bt_save");
            EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Maaf, jenis agunan tidak sesuai dengan data agunan...!")));
            // The refused save left the dialog open; putting back a valid kind lets the same
            // dialog be saved.
            f.selectKind(QStringLiteral("1"));
            f.jml_quantum_agunan->setValue(2);
            press(f, "bt_save");
        });
        b.MenuEditAgunanSIDClick();
    });
    // The quantity typed as 2 reads back as 2.00, and the date shown as a fallback is now stored
    // as the valuation date, which was NULL before.
    EXPECT_EQ(kredit(account, "CONCAT_WS('/', jenis_agunan, kuantum_agunan, ikatan_agunan, tgl_penilaian_agunan)"),
              QStringLiteral("1/2.00/a/2026-03-10"));
    EXPECT_EQ(userLogs("Edit Master Data Kredit SLIK : Verifikasi=0, No Rekening="), 1);
    EXPECT_EQ(heldLocks(), 0);
}

TEST_F(RegulatorEditors, ApoloCorrectionOfALoanWithoutRowInsertsIt)
{
    const QString account = saveNewLoan();
    // Removes the row written when the loan was saved, so the correction has to insert one.
    exec(S("DELETE FROM %1.apolo_f0600_kredit"));
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextDialog<Tfr_EntrykreditFormApolo0600>([&](Tfr_EntrykreditFormApolo0600& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Koreksi Data Kredit APOLO"));
            EXPECT_EQ(Apolo0600Mode, QStringLiteral("2"));
            EXPECT_EQ(f.Tag(), 0);
            // With the row gone, the customer number, identity number and office code must come
            // from elsewhere than the APOLO row, while the codes and amounts kept only there start
            // empty or zero.
            EXPECT_EQ(f.edit(QStringLiteral("nomor_cif"))->text(), QStringLiteral("LN1"));
            EXPECT_EQ(f.edit(QStringLiteral("no_identitas"))->text(), QStringLiteral("3277011204850001"));
            EXPECT_EQ(f.edit(QStringLiteral("sandi_kantor"))->text(), QStringLiteral("600"));
            EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("nm_sandi_kantor"))->text(), QStringLiteral("KANTOR PUSAT"));
            EXPECT_EQ(f.edit(QStringLiteral("sandi_jenis"))->text(), QString());
            EXPECT_TRUE(f.amountField(QStringLiteral("baki_debet"))->amount().isZero());
            // The office code is filled in by the form and can't be looked up by the user.
            EXPECT_FALSE(f.searchButton(QStringLiteral("sandi_kantor"))->isEnabled());
            // A required code left empty is named by its hint.
            press(f, "bt_save");
            EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Sandi Jenis masih kosong !")));
            // Fields the form has already filled are skipped, so the office code stays 600 while
            // sandi_jenis becomes 03.
            for (const auto& field : Tfr_EntrykreditFormApolo0600::Fields())
                if (field.required && f.edit(QString::fromLatin1(field.name))->text().isEmpty())
                    f.edit(QString::fromLatin1(field.name))->setText(QStringLiteral("03"));
            // The half unit shows that decimals survive the save and the later reading back.
            f.amountField(QStringLiteral("baki_debet"))->setAmount(Amount::fromText(QStringLiteral("11500000.50")));
            f.dateField(QStringLiteral("tgl_mulai"))->setDate(QDate(2026, 3, 10));
            press(f, "bt_save");
        });
        b.MenuEditApoloClick();
    });
    // The start date typed above lands in jangka_waktu_mulai. The first contract date was never
    // entered and must be stored as NULL; IFNULL makes that visible, since CONCAT_WS would drop
    // it.
    EXPECT_EQ(value(S("SELECT CONCAT_WS('/', sandi_kantor, nasabah_id, no_identitas, jenis, baki_debet, jangka_waktu_mulai, "
                      "IFNULL(tgl_akad_awal, 'null')) FROM %1.apolo_f0600_kredit WHERE no_rekening=")
                    + QuotedStr(account)),
              QStringLiteral("600/LN1/3277011204850001/03/11500000.50/2026-03-10/null"));
    EXPECT_EQ(heldLocks(), 0);

    // Opened again: the row's codes and amounts are shown.
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        // Nothing is pressed this time, so nextDialog() cancels the form after the checks.
        nextDialog<Tfr_EntrykreditFormApolo0600>([&](Tfr_EntrykreditFormApolo0600& f) {
            EXPECT_EQ(f.edit(QStringLiteral("sandi_jenis"))->text(), QStringLiteral("03"));
            // The row stores only the code 03; the name beside it has to be looked up again when
            // the form opens.
            EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("nm_sandi_jenis"))->text(), QStringLiteral("KREDIT"));
            EXPECT_EQ(f.amountField(QStringLiteral("baki_debet"))->amount().toSql(2), QStringLiteral("11500000.50"));
        });
        b.MenuEditApoloClick();
    });
}

}  // namespace
