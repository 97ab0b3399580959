// Goal: "Data Master Kredit" as loan staff use it from the menu: its three
// configurations; a loan entered on the form and saved; a stored loan
// changed and written back, viewed read-only, refused while another user
// holds it; a checker (never the maker) verifies it together with its
// application and collateral; deposits pledged by two loans keep the other
// loan's lien through a change and a delete; a deleted loan takes its
// dependent rows with it; promise-to-pay notes and the status page.
// Method: the browser and the entry form opened through the menu commands
// on the private server, buttons clicked, answers scripted; rows checked.

#include "tests/loan/LoanMasterFixture.h"

#include "core/LoanHistoryLink.h"
#include "core/AmountInput.h"
#include "loan/EntryKeteranganJB.h"
#include "loan/origination/MasterDataMB.h"
#include "tests/support/ScreenShape.h"

#include <QApplication>
#include <QFocusEvent>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace loanmaster;

namespace {

// Adds helpers for pledges and button clicks. The tests below inherit the rows, the globals and
// the dialog helpers of LoanMaster, and its SetUp runs before each of them.
class LoanMasterScreens : public LoanMaster {
public:
    // A saved loan with a pledge on deposit D1.
    QString pledgedLoan(const char* customer, const char* field, const char* amountField, const char* amount)
    {
        // The pledge is typed through saveNewLoan's extra step, after the standard input and
        // before the save. The two field names form a pair: no_rek_deposito goes with
        // jml_saldo_yang_dijaminkan, and the names ending in 2 go together as the second pledge.
        return saveNewLoan(customer, [&](loan::LoanEntry& m) {
            m.userInput(QString::fromLatin1(field), QStringLiteral("D1"));
            m.userInput(QString::fromLatin1(amountField), QString::fromLatin1(amount));
        });
    }
    // Gives the loan the deposit names and its two pledged amounts as one text, for example
    // account/5000000.00/7000000.00. MySQL's CONCAT is NULL when one part is NULL, so a match also
    // shows that all three columns are set.
    QString lien() { return value(S("SELECT CONCAT(no_rek_jam_kredit, '/', saldo_jam_kredit, '/', saldo_jam_kredit2) FROM %1.deposito "
                                    "WHERE no_rekening='D1'")); }
    // Goes through the button itself, so a disabled button does nothing, unlike a direct call of
    // its handler. The name must exist on the widget, because the pointer is used at once.
    static void press(QWidget& w, const char* name) { w.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }
};

// One browser class serves three menu items; the test tells them apart by caption, by the buttons
// shown and by the rows listed.
TEST_F(LoanMasterScreens, ThreeConfigurationsOfTheBrowser)
{
    const QString account = saveNewLoan();
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        EXPECT_EQ(b.sLabelCaption->text(), QStringLiteral("Data Master Kredit"));
        EXPECT_TRUE(b.bt_insert->isVisible());
        EXPECT_EQ(b.bt_edit->text(), QStringLiteral("Edit"));
        EXPECT_FALSE(b.bt_verifikasi->isVisible());
        // SetUp emptied the loan table, so the one loan saved above is the whole list.
        EXPECT_EQ(b.MyQKredit.rowCount(), 1);
        // The list is read only.
        EXPECT_EQ(b.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    });
    withBrowser("Mfr_MasterDataKreditPreviewOnly", [&](Tfr_MasterDataKredit& b) {
        EXPECT_FALSE(b.bt_insert->isVisible());
        EXPECT_FALSE(b.bt_delete->isVisible());
        EXPECT_EQ(b.bt_edit->text(), QStringLiteral("View"));
    });
    withBrowser("Mfr_VerifikasiDataKredit", [&](Tfr_MasterDataKredit& b) {
        EXPECT_EQ(b.sLabelCaption->text(), QStringLiteral("Verifikasi Data Master Kredit"));
        EXPECT_TRUE(b.bt_verifikasi->isVisible());
        EXPECT_FALSE(b.bt_edit->isVisible());
        // The loan was just saved with verifikasi 0, so it is still in the checker's list.
        EXPECT_EQ(b.MyQKredit.rowCount(), 1);
        // Only unverified loans; "Refresh" lifts the restriction.
        exec(QStringLiteral("UPDATE %1.kredit SET verifikasi=1 WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
        // The update above went past the browser, so the list must search again before the row can
        // drop out. The refresh below then brings the verified loan back, which shows that it was
        // filtered and not lost.
        b.bt_searchClick();
        EXPECT_EQ(b.MyQKredit.rowCount(), 0);
        b.bt_refreshClick();
        EXPECT_EQ(b.MyQKredit.rowCount(), 1);
    });
}

// Covers the two ways a search starts: by typing in Edit1 and by the search button.
TEST_F(LoanMasterScreens, SearchTakesTheTypedTextAsAValue)
{
    saveNewLoan();
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        // Thirteen characters are enough for the search to run from the text change alone; no
        // button is pressed.
        b.Edit1->setText(QStringLiteral("AGUS SETIAWAN"));
        EXPECT_EQ(b.MyQKredit.rowCount(), 1);
        // A quote in the search is a character, not SQL.
        b.Edit1->setText(QStringLiteral("O'BRIEN' OR '1'='1"));
        // Zero rows could also come from a statement that failed, so the query must be active as
        // well. Had the text been spliced into the SQL, its OR '1'='1' part could have matched the
        // loan.
        EXPECT_TRUE(b.MyQKredit.isActive());
        EXPECT_EQ(b.MyQKredit.rowCount(), 0);
        // Fewer than six characters do not search while typing.
        b.Edit1->setText(QStringLiteral("AGUS"));
        // Four characters start no search, so the empty result of the previous text is still on
        // screen. The button below searches whatever the length and finds the loan.
        EXPECT_EQ(b.MyQKredit.rowCount(), 0);
        b.bt_searchClick();
        EXPECT_EQ(b.MyQKredit.rowCount(), 1);
    });
}

// Follows a new loan through the real form, from the insert button to the row in the list and in
// the table.
TEST_F(LoanMasterScreens, NewLoanEnteredOnTheFormIsSaved)
{
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        // The handler must be queued before bt_insertClick below, because that call does not
        // return until the form has closed.
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            EXPECT_EQ(f.PageControl1->currentIndex(), 0);
            EXPECT_EQ(f.PageControl1->count(), 9);
            EXPECT_EQ(f.model.text(QStringLiteral("sLabelCaption")), QStringLiteral("Entry Data Master Kredit"));
            // The same fill() that works on a bare model works on the model inside the form, so
            // the grid below has to show what the model calculated.
            fill(f.model);
            EXPECT_EQ(f.DBGrid1->model()->rowCount(), 12);
            // The program restored after being minimised: the pages the
            // officer is on stay, and so does what was filled.
            f.PageControl1->setCurrentIndex(2);
            // Both page controls are moved away from their first page, so a restore that jumped
            // back to the start would show as index 0.
            f.sPageControl1->setCurrentIndex(1);
            ztest::restoreAfterMinimising(f);
            EXPECT_EQ(f.PageControl1->currentIndex(), 2);
            EXPECT_EQ(f.sPageControl1->currentIndex(), 1);
            EXPECT_EQ(f.DBGrid1->model()->rowCount(), 12);
            press(f, "bt_save");
        });
        b.bt_insertClick();
        // The browser has read its list again after the save. The messages shown are printed on
        // failure, because a refused save explains itself there.
        EXPECT_EQ(b.MyQKredit.rowCount(), 1) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    });
    // A new loan is stored with status 5 and not yet verified; the checker's test below sees the
    // status go to 0.
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kredit WHERE status=5 AND verifikasi=0")), 1);
    // The mode is global, so the form has to leave it at 0 or the next screen would take over its
    // state.
    EXPECT_EQ(EntryMode, 0);
}

// Opens the sector picker under three usage codes and compares what it lists with what the table
// holds for that usage.
TEST_F(LoanMasterScreens, TheSectorPickerOffersTheSectorsOfTheUsage)
{
    // Both sectors have no usage of their own. 004110 lies between 001110 and 009000 and 009900
    // lies outside, so usage 10 must offer the second and leave out the first, while usage 99 must
    // offer both.
    exec(QStringLiteral("INSERT IGNORE INTO %1.apolo_ref_sektor_ekonomi (sandi, sektor_ekonomi, sandi_jenis_penggunaan) VALUES "
                        "('004110', 'PERTANIAN', NULL), ('009900', 'RUMAH TANGGA', NULL)")
             .arg(DbApolo));
    // Reads the expected codes straight from the table in id order, so the comparison covers order
    // as well as content. A condition that matches nothing would give a list with one empty text,
    // not an empty list, so each case needs at least one sector.
    auto codes = [&](const QString& condition) {
        return value(QStringLiteral("SELECT GROUP_CONCAT(sandi ORDER BY id) FROM %1.apolo_ref_sektor_ekonomi WHERE %2").arg(DbApolo, condition))
            .split(u',');
    };
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            // Three different rules: 39 takes the sectors marked with that usage, 10 goes by a
            // range of sector codes, and 99 takes those with no usage set.
            const struct {
                const char* usage;
                QString condition;
            } cases[] = {{"39", QStringLiteral("sandi_jenis_penggunaan='39'")},
                         {"10", QStringLiteral("sandi NOT BETWEEN '001110' AND '009000'")},
                         {"99", QStringLiteral("sandi_jenis_penggunaan IS NULL")}};
            for (const auto& c : cases) {
                // Names the usage in a failure message, since the checks in the loop are the same
                // for the three cases.
                SCOPED_TRACE(c.usage);
                f.model.setText(QStringLiteral("sandi_jenis_penggunaan_apolo"), QString::fromLatin1(c.usage));
                QStringList offered;
                answers->nextModal([&offered](QDialog& d) {
                    d.show();
                    auto* grid = d.findChild<QTableView*>(QStringLiteral("DBGrid1"));
                    // Column 1 of the picker's grid holds the sector code, which is what codes()
                    // returns.
                    for (int r = 0; r < grid->model()->rowCount(); ++r)
                        offered << grid->model()->index(r, 1).data().toString();
                    // Closes the picker without a choice, so the form takes over nothing before
                    // the next usage is tried.
                    d.reject();
                    return d.result();
                });
                press(f, "bt_sandi_sektor_ekonomi_apolo");
                EXPECT_EQ(offered, codes(c.condition));
                // A picker without a filter would offer the whole table, so the list must also be
                // shorter than that.
                EXPECT_LT(offered.size(), codes(QStringLiteral("1=1")).size());
            }
        });
        b.bt_insertClick();
    });
}

// Opens a saved loan, changes two fields and checks that those two are written, that other stored
// values stay, and that the lock and the working rows are gone.
TEST_F(LoanMasterScreens, ChangeOfAnUnverifiedLoanRoundTrips)
{
    const QString account = saveNewLoan();
    // Keeps the ids of the bills, not their number. Bills deleted and written again would have the
    // same count but other ids.
    const QString bills = value(QStringLiteral("SELECT GROUP_CONCAT(kretrans_id ORDER BY kretrans_id) FROM %1.kretrans WHERE "
                                               "no_rekening=%2")
                                    .arg(DbName, QuotedStr(account)));
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            loan::LoanEntry& m = f.model;
            // Loaded as stored.
            EXPECT_EQ(m.text(QStringLiteral("sLabelCaption")), QStringLiteral("Edit Data Master Kredit"));
            EXPECT_EQ(m.text(QStringLiteral("no_rekening")), account);
            // The account number identifies the stored loan and its lock, so it cannot be edited.
            EXPECT_FALSE(m.field(QStringLiteral("no_rekening")).enabled);
            // Values are compared as text. The amount field shows no decimals, while jml_pokok
            // below shows two.
            EXPECT_EQ(m.text(QStringLiteral("jml_pinjaman")), QStringLiteral("12000000"));
            EXPECT_EQ(m.text(QStringLiteral("kd_produk")), QStringLiteral("01"));
            EXPECT_EQ(m.text(QStringLiteral("nm_nasabah")), QStringLiteral("AGUS SETIAWAN"));
            EXPECT_EQ(m.MyQJadwalAngsuran.rowCount(), 12);
            EXPECT_EQ(m.text(QStringLiteral("jml_pokok")), QStringLiteral("12000000.00"));
            EXPECT_EQ(m.text(QStringLiteral("status_rekening")), QStringLiteral("Rekening Baru"));
            // The lock is held while the form is open.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name=%2 AND status='Y'")
                                .arg(DbName, QuotedStr(QStringLiteral("KRE") + account))),
                      1);
            // Neither of the two changes touches amount, term or rate, and the schedule is not
            // reset, so the bills have no reason to change.
            m.userInput(QStringLiteral("keterangan"), QStringLiteral("DIUBAH"));
            m.userInput(QStringLiteral("jml_persen_denda"), QStringLiteral("0.5"));
            press(f, "bt_save");
        });
        // Runs the handler queued above: the browser opens the form on the selected row and goes
        // on when the form has closed.
        b.bt_editClick();
    });
    EXPECT_EQ(kredit(account, "keterangan"), QStringLiteral("DIUBAH")) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    // The column keeps four decimals, so the typed 0.5 comes back as 0.5000.
    EXPECT_EQ(kredit(account, "perc_denda"), QStringLiteral("0.5000"));
    EXPECT_EQ(kredit(account, "jml_pinjaman"), QStringLiteral("12000000.00"));
    EXPECT_EQ(kredit(account, "status"), QStringLiteral("5"));
    // Without a schedule reset the bills are the same rows; the working
    // rows are gone and the lock released.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(kretrans_id ORDER BY kretrans_id) FROM %1.kretrans WHERE no_rekening=%2")
                        .arg(DbName, QuotedStr(account))),
              bills);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran")), 0);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), 0);
    // One saved edit gives one log line; the pattern leaves out lines with other text, such as any
    // from entering the loan.
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_MasterDataKredit' AND ket LIKE 'Edit Master Data%'")), 1);
}

// Goal: an amount typed on the loan form reaches the loan as shown, or is
// refused with the reason naming the field and stops the save; the loan
// keeps what it had ("12,000,00" was read as 1,200,000).
TEST_F(LoanMasterScreens, AnAmountTypedOnTheFormIsTheAmountOrRefused)
{
    const QString account = saveNewLoan();
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            // findChild gives null when either the name or the type does not match, so the pointer
            // is checked before use. The ASSERT leaves this handler only, not the whole test.
            auto* field = f.findChild<AmountInput*>(QStringLiteral("jml_persen_denda"));
            ASSERT_NE(field, nullptr);
            // A widget takes the keyboard focus only in the active window, and the field must have
            // it before text is typed.
            QApplication::setActiveWindow(&f);
            // Types over the old text and then sends the focus-out event by hand, so the field
            // checks its text at once and no other widget has to take the focus.
            auto typeAndLeave = [&](const QString& text) {
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, text);
                QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(field, &out);
            };
            // The comma text must not be taken as 0.5 or as 5: leaving the field gives a message
            // that quotes what was typed.
            typeAndLeave(QStringLiteral("0,5"));
            EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("tidak dapat dibaca: \"0,5\"")))
                << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
            // The refused text stays in the field, so the officer can see and correct it.
            EXPECT_EQ(field->text(), QStringLiteral("0,5"));
            // Cleared so that the message checked next can only come from the save.
            answers->clear();
            press(f, "bt_save");
            EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("tidak dapat dibaca: \"0,5\"")));
            // Tag is still 0: the save was stopped and the form stays open for the next try.
            EXPECT_EQ(f.model.Tag, 0);
            // The point is the decimal sign. 0.75 reaches the model as typed, and after the save
            // the column holds 0.7500.
            typeAndLeave(QStringLiteral("0.75"));
            EXPECT_EQ(f.model.text(QStringLiteral("jml_persen_denda")), QStringLiteral("0.75"));
            press(f, "bt_save");
        });
        b.bt_editClick();
    });
    EXPECT_EQ(kredit(account, "perc_denda"), QStringLiteral("0.7500")) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
}

// The counterpart of the change without a reset: here the term changes and the schedule is
// calculated again, so the bills must be replaced.
TEST_F(LoanMasterScreens, ScheduleResetOnAChangeReplacesTheBills)
{
    const QString account = saveNewLoan();
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            // The term must be in the model before the reset, which builds the new schedule from
            // it.
            f.model.userInput(QStringLiteral("jml_angsuran"), QStringLiteral("6"));
            f.model.bt_reset_jadwalClick();
            press(f, "bt_save");
        });
        b.bt_editClick();
    });
    EXPECT_EQ(kredit(account, "jml_angsuran"), QStringLiteral("6"));
    // Code 200 marks the bills. The loan began with 12, so 6 shows that the old ones were removed;
    // adding the new ones to them would give 18.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='200'")
                        .arg(DbName, QuotedStr(account))),
              6);
}

// Edit and delete must both stop at a lock that another user holds on the loan.
TEST_F(LoanMasterScreens, LoanHeldByAnotherUserIsRefused)
{
    const QString account = saveNewLoan();
    // A second connection acts as user 3, BUDI PETUGAS in the user table. The key is KRE followed
    // by the account, the same key the edit form locks.
    const LockSession other{&db->other(), DbName, QStringLiteral("3"), SystemDate};
    // An ASSERT, because without the lock in place the rest would prove nothing.
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("KRE") + account, QDateTime::currentDateTime()), LockTake::Taken);
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        // No entry form is scripted here, since the refusal must come before one opens.
        b.bt_editClick();
        b.bt_deleteClick();
    });
    // One message from the edit and one from the delete make 2.
    EXPECT_EQ(answers->messageTexts().filter(QStringLiteral("BUDI PETUGAS sedang mengakses nomor tersebut")).size(), 2);
    EXPECT_EQ(kredit(account, "status"), QStringLiteral("5"));
}

// Cell mode on the loan list: the alternate number is typed into its cell
// and saved as the edit saves the loan (its lock, the loan as stored, the
// form's checks, the same write and log line); the other columns, and the
// view-only list, stay read-only.
TEST_F(LoanMasterScreens, CellModeCorrectsTheAlternateNumberThroughTheEdit)
{
    const QString account = saveNewLoan();
    // As in the edit test, the ids of the bills are kept to show later that the rows themselves
    // were not replaced.
    const QString bills = value(QStringLiteral("SELECT GROUP_CONCAT(kretrans_id ORDER BY kretrans_id) FROM %1.kretrans WHERE "
                                               "no_rekening=%2")
                                    .arg(DbName, QuotedStr(account)));
    const QString customer = kredit(account, "nasabah_id");
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        QAbstractItemModel* m = b.DBGrid1->model();
        // Looks up the row at every call, because a save or refresh reads the list again and an
        // index kept from before may no longer fit. The field name is turned into the grid's
        // column, which need not equal the query's.
        const auto cell = [&](const char* field) {
            const int col = b.MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
            for (int r = 0; r < b.MyQKredit.rowCount(); ++r)
                if (b.MyQKredit.value(r, col).toString() == account)
                    return m->index(r, b.DBGrid1->queryModel()->columnOfField(QString::fromLatin1(field)));
            // Reports a loan missing from the list as a failure of its own; the empty index
            // returned then fails the caller's check too.
            ADD_FAILURE() << "not listed";
            return QModelIndex();
        };
        // Outside cell mode even the alternate number is read-only, so the change seen below comes
        // from the button.
        EXPECT_FALSE(m->flags(cell("no_alternatif")) & Qt::ItemIsEditable);
        press(b, "bt_cell");
        ASSERT_TRUE(b.DBGrid1->cellMode());
        EXPECT_TRUE(m->flags(cell("no_alternatif")) & Qt::ItemIsEditable);
        for (const char* readOnly : {"no_rekening", "nama_nasabah", "alamat", "jml_pinjaman", "tgl_realisasi", "tgl_jatuh_tempo",
                                     "pokok_saldo_akhir", "verifikasi", "saldo_bunga_yad"})
            EXPECT_FALSE(m->flags(cell(readOnly)) & Qt::ItemIsEditable) << readOnly;

        // Saved.
        EXPECT_TRUE(m->setData(cell("no_alternatif"), QStringLiteral("ALT-1"), Qt::EditRole))
            << answers->messageTexts().join(u'|').toStdString();
        // The reload waits in the event queue; without this the next check could still read the
        // old list.
        QCoreApplication::processEvents();  // the list is read again
        EXPECT_EQ(m->data(cell("no_alternatif")).toString(), QStringLiteral("ALT-1"));

        // Refused by the form's check: the customer's change awaits its
        // verification.
        exec(QStringLiteral("UPDATE %1.nasabah SET verifikasi=0 WHERE nasabah_id=%2").arg(DbName, QuotedStr(customer)));
        // Emptied so that the exact comparison below covers this refusal alone: one message and no
        // other.
        answers->clear();
        EXPECT_FALSE(m->setData(cell("no_alternatif"), QStringLiteral("ALT-2"), Qt::EditRole));
        EXPECT_EQ(answers->messageTexts(), QStringList{QStringLiteral("Nasabah ID tersebut belum di verifikasi...!")});
        // Verified again, or the refusals below could come from the customer and not from the lock
        // or the changed value.
        exec(QStringLiteral("UPDATE %1.nasabah SET verifikasi=1 WHERE nasabah_id=%2").arg(DbName, QuotedStr(customer)));
        EXPECT_EQ(kredit(account, "no_alternatif"), QStringLiteral("ALT-1"));

        // Two users on one loan. Another user holds it: refused, nothing written.
        const LockSession other{&db->other(), DbName, QStringLiteral("3"), SystemDate};
        // Taken under user 3 on the second connection, so the edit made from this list meets a
        // lock that is not its own.
        ASSERT_EQ(TakeRecordLock(other, QStringLiteral("KRE") + account, QDateTime::currentDateTime()), LockTake::Taken);
        answers->clear();
        EXPECT_FALSE(m->setData(cell("no_alternatif"), QStringLiteral("ALT-X"), Qt::EditRole));
        EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("BUDI PETUGAS sedang mengakses nomor tersebut")))
            << answers->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(kredit(account, "no_alternatif"), QStringLiteral("ALT-1"));
        // He saves his number and lets go; this list still shows the old one.
        exec(QStringLiteral("UPDATE %1.kredit SET no_alternatif='LAIN' WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
        // Releases the lock by writing its row, standing in for the other user closing his form.
        // With the lock free, the next refusal can only come from the changed value.
        exec(QStringLiteral("UPDATE %1.daftar_dblock SET status='N' WHERE key_name=%2").arg(DbName, QuotedStr(QStringLiteral("KRE") + account)));
        answers->clear();
        // The list still shows ALT-1 while the table holds LAIN. The save compares the two and
        // refuses, so the other user's number is not overwritten unseen.
        EXPECT_FALSE(m->setData(cell("no_alternatif"), QStringLiteral("ALT-Y"), Qt::EditRole));
        EXPECT_EQ(answers->messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")});
        EXPECT_EQ(kredit(account, "no_alternatif"), QStringLiteral("LAIN"));
        // Read again, the list shows his number, and a change on it is saved.
        b.bt_refreshClick();
        EXPECT_EQ(m->data(cell("no_alternatif")).toString(), QStringLiteral("LAIN"));
        // The list now shows LAIN, which agrees with the table, so the same kind of change goes
        // through.
        EXPECT_TRUE(m->setData(cell("no_alternatif"), QStringLiteral("ALT-3"), Qt::EditRole));
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(kredit(account, "no_alternatif"), QStringLiteral("ALT-3"));
    EXPECT_EQ(kredit(account, "jml_pinjaman"), QStringLiteral("12000000.00"));
    // The bills stay the same rows; the working rows and the locks are gone.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(kretrans_id ORDER BY kretrans_id) FROM %1.kretrans WHERE no_rekening=%2")
                        .arg(DbName, QuotedStr(account))),
              bills);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran")), 0);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), 0);
    // Two saves went through, ALT-1 and ALT-3. The refused ALT-2, ALT-X and ALT-Y leave no log
    // line.
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_MasterDataKredit' AND ket LIKE 'Edit Master Data%'")), 2);
    // Without the edit (the view-only list) cell mode only moves between cells.
    withBrowser("Mfr_MasterDataKreditPreviewOnly", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        press(b, "bt_cell");
        ASSERT_TRUE(b.DBGrid1->cellMode());
        QAbstractItemModel* m = b.DBGrid1->model();
        const QModelIndex c = m->index(b.DBGrid1->currentRow(), b.DBGrid1->queryModel()->columnOfField(QStringLiteral("no_alternatif")));
        // Cell mode is on, yet the cell is not editable. setData is then called directly, past the
        // flag that a view would respect, and must refuse as well.
        EXPECT_FALSE(m->flags(c) & Qt::ItemIsEditable);
        EXPECT_FALSE(m->setData(c, QStringLiteral("ALT-Z"), Qt::EditRole));
    });
    EXPECT_EQ(kredit(account, "no_alternatif"), QStringLiteral("ALT-3"));
}

// The edit button of the preview browser, labelled View, opens the same form with its input
// closed.
TEST_F(LoanMasterScreens, PreviewOnlyOpensEveryLoanReadOnly)
{
    const QString account = saveNewLoan();
    withBrowser("Mfr_MasterDataKreditPreviewOnly", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            EXPECT_EQ(f.model.text(QStringLiteral("sLabelCaption")), QStringLiteral("View Data Master Kredit"));
            EXPECT_FALSE(f.control(QStringLiteral("bt_save"))->isEnabled());
            // Text fields are read-only, not disabled, while the date and the save button are
            // disabled; hence the two kinds of check.
            EXPECT_TRUE(static_cast<QLineEdit*>(f.control(QStringLiteral("nama_penjamin")))->isReadOnly());
            EXPECT_TRUE(static_cast<QPlainTextEdit*>(f.control(QStringLiteral("keterangan")))->isReadOnly());
            EXPECT_FALSE(f.control(QStringLiteral("tgl_cair"))->isEnabled());
            // Cancel must stay usable, as it is the way out of a form that cannot be saved.
            EXPECT_TRUE(f.control(QStringLiteral("bt_cancel"))->isEnabled());
        });
        b.bt_editClick();
    });
    // No message: the preview browser only looks.
    EXPECT_TRUE(answers->messageTexts().isEmpty()) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
}

// The same loan goes first to the user who entered it, who is refused, and then to a checker,
// whose verification must also update the application and the collateral document.
TEST_F(LoanMasterScreens, MakerCannotVerifyHisLoanAndAChecker)
{
    const QString account = saveNewLoan();
    // Replaces the application number typed by fill(), so the loan points to the lpdk and trans_so
    // rows planted below under SO-1.
    exec(QStringLiteral("UPDATE %1.kredit SET application_id='SO-1' WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
    exec(QStringLiteral("INSERT INTO %1.lpdk (nomor_so, status_kredit) VALUES ('SO-1', 'ON-PROGRESS')").arg(DbLoanApp));
    exec(QStringLiteral("INSERT INTO %1.trans_so (nomor_so) VALUES ('SO-1')").arg(DbLoanApp));
    exec(QStringLiteral("INSERT INTO %1.kre_agunan (agunan_id, no_rekening_agunan, kode_kantor, verifikasi) VALUES ('AG1', %2, "
                        "'001', 1)")
             .arg(DbName, QuotedStr(account)));
    // After the verification this document row is expected to name the loan's account.
    exec(S("INSERT INTO %1.jaminan_dokument (agunan_id, no_rekening_agunan) VALUES ('AG1', '')"));
    // A loan with collateral is of a kind that takes collateral.
    exec(QStringLiteral("UPDATE %1.kredit SET jenis_agunan='1', ikatan_agunan='a' WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
    // The maker.
    withBrowser("Mfr_VerifikasiDataKredit", [&](Tfr_MasterDataKredit& b) {
        // Still logged in as admin, who saved the loan. No form is scripted, because the refusal
        // must come before one opens.
        select(b, account);
        b.bt_verifikasiClick();
    });
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("tidak dapat diverifikasi oleh user yang menginput")));
    EXPECT_EQ(kredit(account, "verifikasi"), QStringLiteral("0"));
    // The checker.
    LoginUser = QStringLiteral("checker");
    // Name and id change together, as a login would set them. TearDown puts admin's predecessor
    // back.
    LoginUserId = QStringLiteral("2");
    withBrowser("Mfr_VerifikasiDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            // A checker may set the verification and save, but may not alter the loan itself:
            // no_spk stands for the closed fields.
            EXPECT_TRUE(f.control(QStringLiteral("cb_verifikasi"))->isEnabled());
            EXPECT_TRUE(f.control(QStringLiteral("bt_save"))->isEnabled());
            EXPECT_TRUE(static_cast<QLineEdit*>(f.control(QStringLiteral("no_spk")))->isReadOnly());
            // Index 1 chooses the verified entry; the loan's verifikasi is expected to be 1 after
            // the save.
            f.model.userIndex(QStringLiteral("cb_verifikasi"), 1);
            press(f, "bt_save");
        });
        b.bt_verifikasiClick();
        // This browser lists unverified loans, so the loan leaves the list once it is verified.
        EXPECT_EQ(b.MyQKredit.rowCount(), 0);
    });
    EXPECT_EQ(kredit(account, "verifikasi"), QStringLiteral("1"));
    // The status moves from 5, given to a new loan, to 0.
    EXPECT_EQ(kredit(account, "status"), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT status_kredit FROM %1.lpdk").arg(DbLoanApp)), QStringLiteral("REALISASI"));
    // The realisation date is the fixture's business date, not the server's clock.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(is_realisasi, ' ', tgl_realisasi) FROM %1.trans_so").arg(DbLoanApp)),
              QStringLiteral("1 2026-03-10"));
    EXPECT_EQ(value(S("SELECT no_rekening_agunan FROM %1.jaminan_dokument WHERE agunan_id='AG1'")), account);
    // The working schedule rows written while the form was open are gone after the save.
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran")), 0);
}

// The verification writes the loan and its application in two schemas; when one write fails, the
// others must not remain.
TEST_F(LoanMasterScreens, VerificationThatFailsWritesNothing)
{
    const QString account = saveNewLoan();
    exec(QStringLiteral("UPDATE %1.kredit SET application_id='SO-2' WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
    exec(QStringLiteral("INSERT INTO %1.lpdk (nomor_so, status_kredit) VALUES ('SO-2', 'ON-PROGRESS')").arg(DbLoanApp));
    // The application's table refuses: the loan stays unverified too.
    exec(QStringLiteral("CREATE TRIGGER %1.uji_tolak_trans_so BEFORE UPDATE ON %1.trans_so FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak'")
             .arg(DbLoanApp));
    // The trigger fires per updated row, so without this row the update would touch nothing and
    // nothing would be refused. It reacts to updates only, so the insert itself passes.
    exec(QStringLiteral("INSERT INTO %1.trans_so (nomor_so) VALUES ('SO-2')").arg(DbLoanApp));
    LoginUser = QStringLiteral("checker");
    LoginUserId = QStringLiteral("2");
    // The failed write asks a question; the scripted No ends the attempt without another try.
    answers->nextQuestion(false);
    withBrowser("Mfr_VerifikasiDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            f.model.userIndex(QStringLiteral("cb_verifikasi"), 1);
            press(f, "bt_save");
        });
        b.bt_verifikasiClick();
    });
    // Dropped before the checks, because a trigger outlives the test and SetUp does not remove it;
    // other verifications would then fail too.
    exec(QStringLiteral("DROP TRIGGER %1.uji_tolak_trans_so").arg(DbLoanApp));
    EXPECT_EQ(answers->questionsAsked(), 1);
    EXPECT_EQ(kredit(account, "verifikasi"), QStringLiteral("0"));
    EXPECT_EQ(kredit(account, "status"), QStringLiteral("5"));
    // The application keeps its old state as well, so no part of the verification was left behind
    // in either schema.
    EXPECT_EQ(value(QStringLiteral("SELECT status_kredit FROM %1.lpdk").arg(DbLoanApp)), QStringLiteral("ON-PROGRESS"));
}

// One deposit carries two pledge amounts, one per loan. The test changes, overdraws and deletes
// loan a and watches that the amount of loan b stays.
TEST_F(LoanMasterScreens, TwoLoansLiensOnOneDepositSurviveAChangeOfOne)
{
    // Loan a uses the first pair of pledge fields and loan b the second, so their amounts land in
    // separate columns of D1: 5000000 + 7000000 = 12000000, within its 20000000.
    const QString a = pledgedLoan("LN1", "no_rek_deposito", "jml_saldo_yang_dijaminkan", "5000000");
    const QString b = pledgedLoan("LN3", "no_rek_deposito2", "jml_saldo_yang_dijaminkan2", "7000000");
    // The deposit names the loan saved last, here b, while it holds both amounts.
    EXPECT_EQ(lien(), b + QStringLiteral("/5000000.00/7000000.00"));
    // Loan A pledges less: only its own amount changes.
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& br) {
        select(br, a);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            f.model.userInput(QStringLiteral("jml_saldo_yang_dijaminkan"), QStringLiteral("3000000"));
            press(f, "bt_save");
        });
        br.bt_editClick();
    });
    // Saving a makes it the loan that the deposit names. The first amount falls to 3000000 and the
    // second is untouched.
    EXPECT_EQ(lien(), a + QStringLiteral("/3000000.00/7000000.00"));
    // More than the deposit's principal is refused, nothing changes.
    answers->clear();
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& br) {
        select(br, a);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            // One too many: 13000001 + 7000000 = 20000001, while the principal of D1 is 20000000.
            // On its own the amount would fit, so the check has to count the other loan's pledge.
            f.model.userInput(QStringLiteral("jml_saldo_yang_dijaminkan"), QStringLiteral("13000001"));
            press(f, "bt_save");
        });
        br.bt_editClick();
    });
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("melebihi Saldo Pokok Deposito")));
    EXPECT_EQ(kredit(a, "dep_yg_dijaminkan"), QStringLiteral("3000000.00"));
    EXPECT_EQ(lien(), a + QStringLiteral("/3000000.00/7000000.00"));
    // Deleting loan A takes its lien only; the deposit names loan B.
    answers->nextQuestion(true);
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& br) {
        // A loan with transactions cannot be deleted, so its bills are removed first.
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2").arg(DbName, QuotedStr(a)));
        select(br, a);
        br.bt_deleteClick();
    });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening=%2").arg(DbName, QuotedStr(a))), 0);
    // The first amount goes to 0 and the name passes to b, whose 7000000 still binds the deposit.
    EXPECT_EQ(lien(), b + QStringLiteral("/0.00/7000000.00"));
}

// Tries the delete three times: refused because of the bills, declined by the user, and finally
// carried out.
TEST_F(LoanMasterScreens, DeleteTakesTheDependentRowsAndIsRefusedOnceUsed)
{
    const QString account = saveNewLoan();
    const QString acc = QuotedStr(account);
    // Bills are transactions: the loan is in use.
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        b.bt_deleteClick();
    });
    // The message names the table that still uses the loan, so a refusal for another reason would
    // not match.
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("kretrans`), tidak dapat dihapus...!")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening=%2").arg(DbName, acc)), 1);
    // With the bills gone, the rows planted below are dependents that go with the loan and do not
    // block its delete.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2").arg(DbName, acc));
    exec(QStringLiteral("INSERT INTO %1.janji_bayar (tgl, no_rekening, keterangan) VALUES ('2026-03-10', %2, 'JB')").arg(DbName, acc));
    // The loan stands once on each side of the table, as the loan and as its partner. Both rows
    // must go, so the count below is taken over the whole table.
    exec(QStringLiteral("INSERT INTO %1.kre_paripasu (no_rekening, no_rek_paripasu) VALUES (%2, 'X'), ('X', %2)").arg(DbName, acc));
    exec(QStringLiteral("INSERT INTO %1.kre_jadwal_angsuran (no_rekening, angsuran_ke) VALUES (%2, 1)").arg(DbName, acc));
    // A No keeps everything.
    answers->nextQuestion(false);
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        b.bt_deleteClick();
    });
    // The loan passed the checks and the question was asked, but No must stop before anything is
    // deleted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening=%2").arg(DbName, acc)), 1);
    answers->nextQuestion(true);
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        b.bt_deleteClick();
    });
    for (const char* t : {"kredit", "janji_bayar", "kre_jadwal_angsuran"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE no_rekening=%3").arg(DbName, QString::fromLatin1(t), acc)), 0)
            << t;
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kre_paripasu")), 0);
    // Neither the refused, the declined nor the completed delete leaves its lock behind.
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), 0);
}

// The same verified loan is refused under manual verification and deleted under automatic
// verification.
TEST_F(LoanMasterScreens, VerifiedLoanIsNotDeletedUnlessVerificationIsAutomatic)
{
    const QString account = saveNewLoan();
    // The bills are removed first, or the delete would be refused for them and say nothing about
    // the verification.
    exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
    exec(QStringLiteral("UPDATE %1.kredit SET verifikasi=1 WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        b.bt_deleteClick();
    });
    // value(0) gives an empty text when no message was shown, so a missing message fails the
    // comparison without an index error.
    EXPECT_EQ(answers->messageTexts().value(0), QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !"));
    // Changed while no browser is open, so the next one opens under the new setting. SetUp puts
    // MANUAL back for the next test.
    setParam("KRE_VERIFIKASI_REKENING", "OTOMATIS");
    answers->nextQuestion(true);
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        b.bt_deleteClick();
    });
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kredit")), 0);
}

// Two notes on the same business date must end as one row that holds the later promise.
TEST_F(LoanMasterScreens, PromiseToPayNoteKeepsOneNotePerDay)
{
    const QString account = saveNewLoan();
    // Only queues the dialog; the click on the note button opens it. The date is captured by value
    // because note() has returned by the time the handler runs.
    auto note = [&](const QDate& promised) {
        answers->nextModal([promised](QDialog& d) {
            auto& f = static_cast<Tfr_EntryKeteranganJB&>(d);
            d.show();
            f.tgl_janji_bayar->setDate(promised);
            f.bt_saveClick();
            return d.result();
        });
    };
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        note(QDate(2026, 3, 20));
        b.bt_keteranganClick();
        note(QDate(2026, 3, 25));
        b.bt_keteranganClick();
    });
    // Joins count, text and date into one value: 1 row, the note text with 25-03-2026, and the
    // promised date 2026-03-25. Nothing of the first promise, 20 March, remains.
    EXPECT_EQ(value(S("SELECT CONCAT(COUNT(*), ' ', MAX(keterangan), ' ', MAX(tgl_janji_bayar)) FROM %1.janji_bayar")),
              QStringLiteral("1 JB 25-03-2026 2026-03-25"));
    // An empty note is refused.
    Tfr_EntryKeteranganJB empty;
    // This dialog is never shown as a modal; its save handler is called directly on the emptied
    // note, and Tag must not reach 2.
    empty.ket_janji_bayar->clear();
    empty.bt_saveClick();
    EXPECT_NE(empty.Tag(), 2);
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Maaf, Keterangan wajib diisi...!")));
}

// "Riwayat Kredit" opens the chosen loan's history from its disbursement to
// the business date; a user without the report's own right may read it only.
TEST_F(LoanMasterScreens, TheHistoryButtonOpensTheChosenLoansHistory)
{
    const QString account = saveNewLoan();
    std::vector<LoanHistoryPreset> opened;
    // The function that opens the history can be replaced, so the test records the request and no
    // window opens. It is put back as soon as the browser has closed, before an ASSERT can end the
    // test.
    const auto saved = OpenLoanHistory;
    OpenLoanHistory = [&](QWidget*, const LoanHistoryPreset& p) { opened.push_back(p); };
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        b.MenuRiwayatKredit->click();
        // The same list at a workstation of an officer without the right.
        LoginUser = QStringLiteral("officer2");
        // The login changes while the browser is open, so the right must be looked up at the click
        // and not when the list was opened.
        b.MenuRiwayatKredit->click();
        LoginUser = QStringLiteral("admin");
    });
    OpenLoanHistory = saved;
    // Must hold before the two entries are read by index.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].no_rekening, account);
    EXPECT_EQ(opened[0].nm_nasabah, value(S("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id='LN1'")));
    // The loan was entered on the business date, so the range begins and ends on 10 March 2026.
    EXPECT_EQ(opened[0].tgl1, SystemDate);
    EXPECT_EQ(opened[0].tgl2, SystemDate);
    EXPECT_FALSE(opened[0].viewOnly);
    EXPECT_TRUE(opened[1].viewOnly);
}

// Builds a payment history by hand and compares the arrears on the status page with the one bill
// left unpaid.
TEST_F(LoanMasterScreens, StatusPageArrearsComeFromBillsAndPayments)
{
    const QString account = saveNewLoan();
    const QString acc = QuotedStr(account);
    // Disbursed, the first two instalments due, the first paid in full.
    exec(QStringLiteral("UPDATE %1.kretrans SET tgl_trans = DATE_ADD(CURDATE(), INTERVAL angsuran_ke MONTH) WHERE no_rekening=%2")
             .arg(DbName, acc));
    // Bill 1 falls 3 - 1 = 2 months back and bill 2 falls 3 - 2 = 1 month back; the others stay in
    // the future, where the update above put them. The dates count from the server's CURDATE(), so
    // this holds whatever day the test runs.
    exec(QStringLiteral("UPDATE %1.kretrans SET tgl_trans = DATE_SUB(CURDATE(), INTERVAL 3 - angsuran_ke MONTH) WHERE "
                        "no_rekening=%2 AND angsuran_ke IN (1, 2)")
             .arg(DbName, acc));
    // The disbursement lies three months back, before both due bills.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                        "(900001, %2, '100', DATE_SUB(CURDATE(), INTERVAL 3 MONTH), 12000000)")
             .arg(DbName, acc));
    // Copies principal and interest from bill 1 itself, so the payment covers it exactly, however
    // the schedule divided the amounts.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, bunga) SELECT 900002, "
                        "no_rekening, '300', CURDATE(), pokok, bunga FROM %1.kretrans WHERE no_rekening=%2 AND angsuran_ke=1 "
                        "AND my_kode_trans='200'")
             .arg(DbName, acc));
    // The balance those rows give, opened in the ledger.
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, acc));
    // SetUp opened the books before these rows existed, so they are opened again on the new
    // balance.
    ztest::openBooks();
    // Bill 2 is due and unpaid, so its principal and interest are the arrears to expect. They are
    // read from the table and not worked out here.
    const QString second = value(QStringLiteral("SELECT CONCAT(pokok, '/', bunga) FROM %1.kretrans WHERE no_rekening=%2 AND "
                                                "angsuran_ke=2 AND my_kode_trans='200'")
                                     .arg(DbName, acc));
    withBrowser("Mfr_MasterDataKreditPreviewOnly", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            loan::LoanEntry& m = f.model;
            // Two instalments are due and one is paid, which leaves 1 for principal and, below, 1
            // for interest.
            EXPECT_EQ(m.text(QStringLiteral("ft_pokok")), QStringLiteral("1"));
            EXPECT_EQ(m.text(QStringLiteral("ft_bunga")), QStringLiteral("1"));
            EXPECT_EQ(m.text(QStringLiteral("tunggakan_pokok")) + u'/' + m.text(QStringLiteral("tunggakan_bunga")), second);
            EXPECT_EQ(m.text(QStringLiteral("plafond")), QStringLiteral("12000000.00"));
            EXPECT_EQ(m.text(QStringLiteral("kolektibilitas")), QStringLiteral("KL"));
        });
        b.bt_editClick();
    });
}

// Goal: the form's group-5 button picks from the partner register of the
// kind that group 4 names, and the pick fills the field.
TEST_F(LoanMasterScreens, GroupFivePicksAPartnerOfTheGroupFourKind)
{
    // SetUp does not clear this table, so the test does it and knows exactly which partners can be
    // offered.
    exec(S("DELETE FROM %1.kre_kode_group5"));
    // One partner of each kind, MM and MB, so a picker opened for the wrong kind would return the
    // other name.
    exec(S("INSERT INTO %1.kre_kode_group5 (kode_group5, deskripsi_group5, flg_aktif, kode_kantor, jenis_mitra) VALUES "
           "('MM.001.000001', 'SARI PEMASAR', 1, '001', 'MM'), ('001.000001', 'BUDI BISNIS', 1, '001', 'MB')"));
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            // Group 4 has to be set before the button is pressed, since the picker takes its kind
            // from it.
            f.model.setText(QStringLiteral("nm_group4"), QStringLiteral("13 - MITRA MARKETING"));
            QString kind;
            answers->nextModal([&](QDialog& d) {
                auto& picker = static_cast<Tfr_MasterDataMB&>(d);
                // Read before the pick closes the dialog; the comparison follows once the button's
                // click has returned.
                kind = picker.kind();
                picker.bt_pilihClick();
                return d.result();
            });
            static_cast<QAbstractButton*>(f.findChild<QWidget*>(QStringLiteral("bt_group5")))->click();
            EXPECT_EQ(kind, QStringLiteral("MM"));
            // The field takes code and name joined by a dash. The MM partner is the one row of
            // that kind, so no row has to be chosen first.
            EXPECT_EQ(f.model.text(QStringLiteral("nm_group5")), QStringLiteral("MM.001.000001 - SARI PEMASAR"));
            answers->nextQuestion(true);
        });
        b.bt_insertClick();
    });
}

}  // namespace

namespace {

// Goal: an administrator's schedule reset of a stored loan replaces its
// bills only after a reset in the form and a confirmed close; a cancel
// leaves them; a batch that fails on the server leaves every bill as it
// was; a loan open elsewhere names its holder; anyone else is refused by
// the handler itself. The loan row is never written.
TEST_F(LoanMasterScreens, ScheduleResetOfAStoredLoan)
{
    // The loan starts with 12 bills, and every successful reset in this test would bring it to 6,
    // so the count alone tells whether the bills were replaced.
    const QString account = saveNewLoan();
    const QString billCount =
        QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='200'").arg(DbName, QuotedStr(account));
    ASSERT_EQ(count(billCount), 12);
    // Only queues the form; the browser's reset button opens it. The two arguments are captured by
    // value because the handler runs after resetTo has returned. Without confirm, nextEntry
    // rejects the form after the schedule was calculated.
    auto resetTo = [&](const char* instalments, bool confirm) {
        nextEntry([&, instalments, confirm](Tfr_EntryMasterDataKredit& f) {
            f.model.userInput(QStringLiteral("jml_angsuran"), QString::fromLatin1(instalments));
            f.model.bt_reset_jadwalClick();
            if (confirm)
                press(f, "bt_save");
        });
    };
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        resetTo("6", false);  // cancelled after a reset
        b.bt_reset_jadwalClick();
        EXPECT_EQ(count(billCount), 12);
        // The cancelled form also removed the working rows that its reset had calculated.
        EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran WHERE no_rekening=") + QuotedStr(account)), 0);

        // The server refuses the new bills: the old ones stay.
        exec(S("CREATE TRIGGER %1.zt_refuse_bills BEFORE INSERT ON %1.kretrans FOR EACH ROW BEGIN "
               "IF NEW.my_kode_trans = '200' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tagihan ditolak'; END IF; END"));
        // Selected again before each attempt, so the reset does not depend on where the list
        // stands after the one before.
        select(b, account);
        resetTo("6", true);
        answers->nextQuestion(false);  // "... Proses Reset Gagal...!, Coba lagi (Retry 0) ?"
        b.bt_reset_jadwalClick();
        exec(S("DROP TRIGGER %1.zt_refuse_bills"));
        // The old bills are still there although the new ones were refused, so their removal did
        // not stand on its own either.
        EXPECT_EQ(count(billCount), 12);

        select(b, account);
        resetTo("6", true);
        b.bt_reset_jadwalClick();
        // The same input as in the refused attempt, now without the trigger, replaces 12 bills
        // with 6.
        EXPECT_EQ(count(billCount), 6);
    });
    EXPECT_EQ(kredit(account, "jml_angsuran"), QStringLiteral("12"));  // the loan row is not written

    const LockSession other{&db->other(), DbName, QStringLiteral("3"), SystemDate};
    // As in the refusal test above, user 3 holds the loan from the second connection, and no form
    // is scripted because none may open.
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("KRE") + account, QDateTime::currentDateTime()), LockTake::Taken);
    answers->clear();
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        select(b, account);
        b.bt_reset_jadwalClick();
    });
    EXPECT_EQ(answers->messageTexts().filter(QStringLiteral("BUDI PETUGAS sedang mengakses nomor tersebut")).size(), 1);

    answers->clear();
    withBrowser("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& b) {
        // The login changes after the browser has opened for an administrator, and the handler is
        // called directly, so the state of the button plays no part: the handler has to check the
        // user itself.
        LoginUser = QStringLiteral("officer2");  // not an administrator
        select(b, account);
        b.bt_reset_jadwalClick();
        LoginUser = QStringLiteral("admin");
    });
    // The lock of user 3 is still held at this point, yet the message expected is the one about
    // administrators.
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("hanya untuk administrator")));
}

}  // namespace
