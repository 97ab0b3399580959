// Goal: deposit accounts as customer service, the checker and back office
// handle them: the number proposed from its template (a table of
// templates), two workstations never given one number, an existing number
// refused and a number taken meanwhile replaced by the next one; the
// account, its user-log line and its regulator row saved in one
// transaction and a failure reported, never "saved"; a watch-list hit held
// until released at both levels; the view-only master; the checker who is
// not the maker; deletion, re-posting, the regulator codes and the remark.
// Method: the screens opened from the menu, filled field by field.

#include "core/DepositBalances.h"
#include "core/NumberTemplates.h"
#include "deposit/EntryFormApolo1200.h"
#include "deposit/EntryMasterDataDeposito.h"
#include "deposit/MasterDataDeposito.h"
#include "deposit/PerubahanDataDeposito.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/support/ScreenShape.h"

#include <QClipboard>

using namespace deptest;

namespace {

class AccountScreens : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        // The second value is the user id stored in deposito.userid. The maker and checker test
        // depends on it: an account with userid 602 counts as entered by this login.
        loginAs("cs1", "602");
    }

    // Opens a deposit list through its menu item and runs `steps` on it. The same window class
    // serves the normal, the view-only and the verification item, and the item decides which
    // buttons it shows. The list is closed as rejected whatever `steps` did.
    void withMaster(const char* item, const std::function<void(Tfr_MasterDataDeposito&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            // An unchecked cast: `item` must be a menu command that opens Tfr_MasterDataDeposito,
            // since another dialog would be used as the wrong type.
            steps(static_cast<Tfr_MasterDataDeposito&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item));
    }

    // Everything a new account needs, as customer service types it.
    static void fillAccount(Tfr_EntryMasterDataDeposito& d, const char* customer = "001.000001")
    {
        // Typing the product also draws the account number and brings the product's term and rate,
        // so a test that wants its own number must type it after this call.
        type(d, "kode_produk", QStringLiteral("D12"));
        type(d, "nasabah_id", QString::fromLatin1(customer));
        type(d, "jml_nominal", QStringLiteral("10000000"));
        type(d, "kode_group4", QStringLiteral("FO1"));
        type(d, "kode_group6", QStringLiteral("001"));
        type(d, "sandi_kota_kab", QStringLiteral("0191"));
        type(d, "no_rek_simpanan", QStringLiteral("001.100001"));
    }

    // Insert through the master; `steps` fills and saves the dialog.
    void insertAccount(const std::function<int(Tfr_EntryMasterDataDeposito&)>& steps)
    {
        // Two modal windows are nested here. The handler for the entry dialog is queued while the
        // master is open and before its button is pressed. The dialog only checks the input; the
        // master writes the account after `steps` has returned an accepted result. Tests use that
        // gap to let another workstation act between the check and the insert.
        withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
            answers.nextModal([&](QDialog& dlg) {
                dlg.show();
                return steps(static_cast<Tfr_EntryMasterDataDeposito&>(dlg));
            });
            press(f, "bt_insert");
        });
    }

    // Makes the given account the current row, which the master's buttons then work on. If no row
    // matches, the current row stays where it was and the ASSERT reports it; that ASSERT leaves
    // only this function, and the caller goes on.
    static void select(Tfr_MasterDataDeposito& f, const QString& account)
    {
        // The list is read again first, so rows put into the table by plain SQL are found.
        f.bt_refreshClick();
        auto& q = f.MyQDeposito;
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString() == account)
                f.DBGrid1->setCurrentRow(r);
        ASSERT_EQ(q.text(QStringLiteral("no_rekening")), account);
    }
};

// ------------------------------------------------------------ numbers

struct NumberCase {
    // Becomes the suffix of the test's name, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    const char* numberTemplate;
    // Supplies the month or year part of the number, where the template has one.
    QDate registered;
    // Numbers stored before the dialog asks for a proposal; the counter continues from the ones
    // that fit the template's other parts.
    QStringList existing;
    const char* proposal;
};

class DepositAccountNumber : public AccountScreens, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DepositAccountNumber, ProposedFromTheTemplate)
{
    const NumberCase& c = GetParam();
    // Has to be set before the product is left further down, since that is when the template is
    // applied.
    setParam(QStringLiteral("DEP_TEMPLATE_NO_REKENING"), QString::fromLatin1(c.numberTemplate));
    for (const QString& n : c.existing)
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening) VALUES (%1)").arg(QuotedStr(n)));
    Tfr_EntryMasterDataDeposito d;
    d.kode_kantor.code->setText(QStringLiteral("001"));
    // Office and date must be in place before the product's exit handler runs, because the number
    // is built from them at that moment.
    d.tgl_register->setDate(c.registered);
    d.kode_produk.code->setText(QStringLiteral("D12"));
    // Setting a line edit's text from code does not count as the user leaving the field, so the
    // handler that looks up the product and draws the number is called by hand.
    d.kode_produkExit();
    EXPECT_EQ(d.no_rekening->text(), QString::fromLatin1(c.proposal));
    EXPECT_TRUE(d.no_rekening->isReadOnly());
    // The product lookup fills more than the number: integration code, term of 12 and rate of 6
    // all come from D12 as the fixture defines it.
    EXPECT_EQ(d.kode_integrasi.code->text(), QStringLiteral("D12"));
    EXPECT_EQ(d.jml_jangka_waktu->value(), 12);
    EXPECT_EQ(d.jml_suku_bunga->value(), 6);
}

// ### is the office, XXX the product, *** the year, !!! the month in Roman numerals and the
// brackets a counter as wide as its nines. The counter is the highest matching number plus one:
// 001.000123 gives 001.000124, and 002.000500 is ignored as another office's. November gives XI,
// two letters for three signs, so XI/0010007 leads to XI/0010008. D12.2023.009 belongs to another
// year, so 2024 starts at 001.
INSTANTIATE_TEST_SUITE_P(
    Templates, DepositAccountNumber,
    ::testing::Values(
        NumberCase{"office_after_highest", "###.[999999]", QDate(2024, 3, 15), {"001.000122", "001.000123", "002.000500"}, "001.000124"},
        NumberCase{"office_first", "###.[999999]", QDate(2024, 3, 15), {}, "001.000001"},
        NumberCase{"roman_month_two_letters", "!!!/###[9999]", QDate(2024, 11, 5), {"XI/0010007"}, "XI/0010008"},
        NumberCase{"year_and_product", "XXX.***.[999]", QDate(2024, 3, 15), {"D12.2023.009"}, "D12.2024.001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountScreens, MaturityFollowsValueDateAndTermAtMonthEnds)
{
    Tfr_EntryMasterDataDeposito d;
    d.tgl_valuta->setDate(QDate(2024, 1, 31));
    // The maturity follows at once. 31 January plus one month has no day 31 in February, so it
    // falls on the month's last day, the 29th in 2024.
    d.jml_jangka_waktu->setValue(1);
    EXPECT_EQ(d.tgl_jt_tempo->date(), QDate(2024, 2, 29));
    // Only the value date changes now; the term of 1 month still stands and the maturity is worked
    // out anew, ending on the 28th in 2023.
    d.tgl_valuta->setDate(QDate(2023, 1, 31));
    EXPECT_EQ(d.tgl_jt_tempo->date(), QDate(2023, 2, 28));
}

TEST_F(AccountScreens, TwoWorkstationsOpeningAtOnceGetTwoNumbers)
{
    Tfr_EntryMasterDataDeposito first, second;
    // Both dialogs are prepared before either asks for a number, like two workstations with the
    // entry screen open at the same time.
    for (Tfr_EntryMasterDataDeposito* d : {&first, &second}) {
        d->kode_kantor.code->setText(QStringLiteral("001"));
        d->tgl_register->setDate(SystemDate);
    }
    first.kode_produk.code->setText(QStringLiteral("D12"));
    first.kode_produkExit();
    // Another workstation takes a number in between, on its own connection.
    const QString between = TakeNumberFromTemplate(ztest::testDb().other(), QStringLiteral("deposito"), QStringLiteral("no_rekening"),
                                                   QStringLiteral("###.[999999]"), SystemDate, QStringLiteral("001"),
                                                   QStringLiteral("D12"), QString());
    second.kode_produk.code->setText(QStringLiteral("D12"));
    second.kode_produkExit();
    // Nothing has been saved yet, but the numbers run 1, 2, 3. A number is therefore used up when
    // it is proposed, not when the account is stored; reading only the highest stored number would
    // have given 001.000001 three times.
    EXPECT_EQ(first.no_rekening->text(), QStringLiteral("001.000001"));
    EXPECT_EQ(between, QStringLiteral("001.000002"));
    EXPECT_EQ(second.no_rekening->text(), QStringLiteral("001.000003"));
}

// ------------------------------------------------------------ insert

TEST_F(AccountScreens, InsertSavesTheAccountItsRegulatorRowAndItsLogTogether)
{
    insertAccount([&](Tfr_EntryMasterDataDeposito& d) {
        // These codes are filled in before anything is typed, so a new account starts with them as
        // its defaults.
        EXPECT_EQ(d.sandi_gol_nasabah.code->text(), QStringLiteral("875"));
        EXPECT_EQ(d.sandi_hub_dengan_bank.code->text(), QStringLiteral("20"));
        EXPECT_EQ(d.status->text(), QStringLiteral("Rekening Baru"));
        // Whoever enters an account cannot mark it as verified in the same dialog; it is stored
        // with verifikasi 0.
        EXPECT_FALSE(d.cb_verifikasi->isEnabled());
        fillAccount(d);
        EXPECT_EQ(d.nm_nasabah->text(), QStringLiteral("BUDI SANTOSO"));
        // The business date 2024-03-15 plus the product's 12 months.
        EXPECT_EQ(d.tgl_jt_tempo->date(), QDate(2025, 3, 15));
        // The program restored after being minimised: the page stays.
        EXPECT_GT(d.PageControl1->count(), 1);
        // Picks a page that is certainly not the account page: the second one if the account page
        // is first, otherwise the first.
        QWidget* other = d.PageControl1->widget(d.PageControl1->indexOf(d.tab_rekening_deposito) == 0 ? 1 : 0);
        d.PageControl1->setCurrentWidget(other);
        // Showing the window again must not run the dialog's opening steps a second time; that
        // would jump back to the first page or clear the customer just typed.
        ztest::restoreAfterMinimising(d);
        EXPECT_EQ(d.PageControl1->currentWidget(), other);
        EXPECT_EQ(d.nm_nasabah->text(), QStringLiteral("BUDI SANTOSO"));
        d.PageControl1->setCurrentWidget(d.tab_rekening_deposito);
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        return d.result();
    });
    // One string per row, the columns parted by bars. The single element also proves that one
    // account exists, and the two empty places are the joint holder and the join type, which were
    // not filled in.
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, verifikasi, status_aktif, nasabah_id, kode_produk, kode_integrasi, jkw, tgl_jt, "
                                  "suku_bunga, persen_pph, jml_deposito, userid, kode_keterkaitan, nasabah_id_join, type_join, "
                                  "no_rekening_tabungan FROM $DB.deposito")),
              QStringList{"001.000001|0|5|001.000001|D12|D12|12|2025-03-15|6.0000|20.0000|10000000.00|602|2|||001.100001"});
    // The regulator's row repeats term, amount and customer of the account. Its office is the code
    // 600, not the 001 that starts the account number.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_kantor, nasabah_id, hubungan_bank, golongan_nasabah, lokasi_nasabah, tgl_mulai, "
                                  "tgl_jatuh_tempo, nominal, alasan_blokir FROM $DB.apolo_f1200_deposito")),
              QStringList{"600|001.000001|20|875|0191|2024-03-15|2025-03-15|10000000.00|99"});
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM $DB.user_log WHERE kd_menu='fr_MasterDataDeposito' AND ket LIKE 'Tambah%'")),
              QStringLiteral("Tambah Deposito nomor=001.000001 nama=BUDI SANTOSO"));
}

TEST_F(AccountScreens, AnExistingNumberStopsTheSaveAndOneTakenMeanwhileIsReplaced)
{
    insertAccount([&](Tfr_EntryMasterDataDeposito& d) {
        fillAccount(d);
        // Stored by another workstation while this dialog is open.
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening) VALUES ('001.000001')"));
        press(d, "bt_save");
        // This refusal comes from the dialog's own check against the table, before the master is
        // involved; the dialog stays open.
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No. Rekening sudah ada...!"));
        EXPECT_NE(d.Tag(), 2);
        // A new proposal, taken after the dialog's check but before the
        // master's insert: the save takes the next number by itself.
        type(d, "kode_produk", QStringLiteral("D12"));
        EXPECT_EQ(d.no_rekening->text(), QStringLiteral("001.000002"));
        // Tag 2 says that the dialog's check has passed. Nothing is stored at this point, so the
        // row inserted next collides with the master's insert and not with the check.
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening) VALUES ('001.000002')"));
        return d.result();
    });
    // 001.000002 was taken in the gap, so the account is stored under the next number. The
    // regulator's row has to carry that final number too, not the one the dialog showed.
    EXPECT_EQ(value(QStringLiteral("SELECT nasabah_id FROM $DB.deposito WHERE no_rekening='001.000003'")), "001.000001");
    EXPECT_EQ(value(QStringLiteral("SELECT no_rekening FROM $DB.apolo_f1200_deposito")), "001.000003");
    // The number is replaced without asking the user, unlike the failure in the next test, where
    // one question appears.
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(AccountScreens, AFailedInsertIsReportedAndLeavesNothing)
{
    // With TIDAK the number field accepts typing. That matters for the outcome: a proposed number
    // may be replaced by the save, a typed one may not.
    setParam(QStringLiteral("DEP_ENTRY_NO_REKENING_READ_ONLY"), QStringLiteral("TIDAK"));
    insertAccount([&](Tfr_EntryMasterDataDeposito& d) {
        fillAccount(d);
        // Typed after fillAccount, because entering the product there puts a proposed number into
        // this field.
        type(d, "no_rekening", QStringLiteral("001.777777"));
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        // A number the user typed is never changed by the save: taken
        // meanwhile, the save fails as a whole.
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening) VALUES ('001.777777')"));
        // The failing insert asks one question after the dialog has closed; its answer has to be
        // queued before control goes back to the master.
        answers.nextQuestion(false);
        return d.result();
    });
    // Set back to YA, the value under which ProposedFromTheTemplate finds the number field
    // read-only.
    setParam(QStringLiteral("DEP_ENTRY_NO_REKENING_READ_ONLY"), QStringLiteral("YA"));
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan untuk Rek 001.777777, Gagal...!")));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Data sudah disimpan")));
    // The number exists, but as the other workstation's bare row without a customer. Together with
    // the empty regulator table and log this shows that all three writes were undone as one.
    EXPECT_EQ(value(QStringLiteral("SELECT nasabah_id FROM $DB.deposito WHERE no_rekening='001.777777'")), "");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.apolo_f1200_deposito")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Tambah%'")), "0");
}

TEST_F(AccountScreens, AWatchListHitIsSavedOnlyAfterReleaseAtBothLevels)
{
    // The listed name is longer than the customer's BUDI SANTOSO, so the hit does not depend on
    // the two names being equal.
    exec(QStringLiteral("INSERT INTO $DB.dttot_individu (id, referensi, jenis, nama) VALUES (9, 'DTTOT/09', 'ORANG', "
                        "'BUDI SANTOSO BIN AHMAD')"));
    // Refused at the staff level: nothing saved.
    insertAccount([&](Tfr_EntryMasterDataDeposito& d) {
        fillAccount(d);
        // The release window opens from inside the save, so its handler is queued just before the
        // press. Only one is queued here: after the staff level has refused, the second level is
        // not asked.
        answers.nextModal([&](QDialog& r) {
            EXPECT_EQ(r.windowTitle(), "Permintaan Otorisasi Nasabah Release DTTOT Level Staff");
            return approveRelease(r, "staff1", false);
        });
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deposito")), "0");
    // Released by the staff and the department head: saved.
    insertAccount([&](Tfr_EntryMasterDataDeposito& d) {
        fillAccount(d);
        // Handlers are used up in the order they were queued, so the staff level must come first
        // and the department head second.
        answers.nextModal([&](QDialog& r) { return approveRelease(r, "staff1"); });
        answers.nextModal([&](QDialog& r) { return approveRelease(r, "dephead"); });
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        return d.result();
    });
    EXPECT_TRUE(answers.anyMessageContains(
        QStringLiteral("Maaf, Nasabah tersebut masuk dalam Daftar Terduga Teroris dan Organisasi Terlarang (DTTOT)...!")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.deposito")), "1");
}

TEST_F(AccountScreens, UnverifiedOrBlacklistedCustomersAndABadJointHolderAreRefused)
{
    Tfr_EntryMasterDataDeposito d;
    // Typing into the field runs the customer lookup at once, so each refusal can be read as the
    // last message without saving.
    type(d, "nasabah_id", QStringLiteral("001.000003"));
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nasabah tersebut belum di verifikasi...!"));
    // A refused customer must not leave a name on the screen that looks as if he had been
    // accepted.
    EXPECT_TRUE(d.nm_nasabah->text().isEmpty());
    exec(QStringLiteral("UPDATE $DB.nasabah SET flag_backlist=1 WHERE nasabah_id='001.000002'"));
    type(d, "nasabah_id", QStringLiteral("001.000002"));
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!"));
    type(d, "nasabah_id", QStringLiteral("009.999999"));
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nasabah ID tersebut tidak ada"));
    // A joint holder who is found gets his name shown, and the join type moves to the entry with
    // tag 1 by itself.
    type(d, "nasabah_id2", QStringLiteral("001.000001"));
    EXPECT_EQ(d.nm_nasabah2->text(), QStringLiteral("BUDI SANTOSO"));
    EXPECT_EQ(Tfr_template::tagOf(d.cb_type_join), 1);
}

// ------------------------------------------------------------ edit, view

TEST_F(AccountScreens, ThePreviewOnlyMasterOpensEveryAccountReadOnly)
{
    Deposit dep;
    dep.verifikasi = QStringLiteral("0");
    addDeposit(dep);
    withMaster("Mfr_MasterDataDepositoPreviewOnly", [&](Tfr_MasterDataDeposito& f) {
        EXPECT_FALSE(f.bt_insert->isVisible());
        EXPECT_EQ(f.bt_edit->text(), QStringLiteral("&View"));
        select(f, dep.no_rekening);
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataDeposito&>(dlg);
            dlg.show();
            EXPECT_EQ(d.sLabelCaption->text(), QStringLiteral("View Data Master Deposito"));
            EXPECT_FALSE(d.bt_save->isEnabled());
            // Either form of blocking will do: the number may be read-only or disabled as a whole.
            EXPECT_TRUE(d.no_rekening->isReadOnly() || !d.no_rekening->isEnabled());
            EXPECT_TRUE(d.nasabah_id->isReadOnly());
            EXPECT_FALSE(d.cb_bunga_tiap_bulan->isEnabled());
            // Cancel has to survive the blocking of the other controls, or the user could not
            // leave the view with it.
            EXPECT_TRUE(d.bt_cancel->isEnabled());
            return int(QDialog::Rejected);
        });
        press(f, "bt_edit");
    });
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(AccountScreens, CellModeSelectsCellsForCopying)
{
    Deposit dep;
    addDeposit(dep);
    withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        select(f, dep.no_rekening);
        // The button is a toggle: the first press goes from whole rows to single cells, the second
        // one below goes back.
        press(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->selectionBehavior(), QAbstractItemView::SelectItems);
        auto* model = f.DBGrid1->model();
        const QModelIndex number = model->index(f.DBGrid1->currentIndex().row(), 0);
        // Replaces the selection left by choosing the row; the next line adds a second cell
        // without clearing. Column 1 between them stays unselected.
        f.DBGrid1->selectionModel()->select(number, QItemSelectionModel::ClearAndSelect);
        f.DBGrid1->selectionModel()->select(number.siblingAtColumn(2), QItemSelectionModel::Select);
        f.DBGrid1->setFocus();
        // Emptied first, so text left from an earlier copy cannot pass for the result of this one.
        QApplication::clipboard()->clear();
        QTest::keyClick(f.DBGrid1, Qt::Key_C, Qt::ControlModifier);
        // The selected cells are joined by a tab in column order, and the unselected column
        // between them leaves no gap.
        EXPECT_EQ(QApplication::clipboard()->text(), dep.no_rekening + u'\t' + model->index(number.row(), 2).data().toString());
        EXPECT_FALSE(model->flags(number) & Qt::ItemIsEditable);
        press(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening FROM $DB.deposito")), QStringList{dep.no_rekening});
}

// Cell mode on the master: the certificate number ("No. Bilyet") is typed
// into its cell and saved as the edit saves the account (its rules, lock,
// the account as stored, the dialog's checks, the user-log line); other
// columns, and a master without the edit, stay read-only.
TEST_F(AccountScreens, CellModeCorrectsTheCertificateNumberThroughTheEdit)
{
    setParam(QStringLiteral("DEP_VERIFIKASI_REKENING"), QStringLiteral("OTOMATIS"));  // a verified account stays correctable
    Deposit dep;
    addDeposit(dep);
    // Has a certificate number but neither regulator codes nor group codes, so the edit dialog's
    // checks refuse it even when only the certificate changes.
    Deposit bare;  // its regulator codes never entered
    bare.no_rekening = QStringLiteral("001.000102");
    addDeposit(bare);
    // With this row and the two group codes set next, the first account passes the checks that
    // stop the second one.
    exec(QStringLiteral("INSERT INTO $DB.apolo_f1200_deposito (kode_kantor, nasabah_id, no_rekening, hubungan_bank, golongan_nasabah, "
                        "lokasi_nasabah, alasan_blokir) VALUES ('600', '001.000001', '001.000101', '20', '875', '0191', '99')"));
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_group4='FO1', kode_group6='001', no_alternatif='BL-1' WHERE no_rekening='001.000101'"));
    exec(QStringLiteral("UPDATE $DB.deposito SET no_alternatif='BL-2' WHERE no_rekening='001.000102'"));
    // Reads the table itself and not the list, so a refused change that still reached the database
    // would be noticed.
    const auto certificate = [](const char* account) {
        return value(QStringLiteral("SELECT no_alternatif FROM $DB.deposito WHERE no_rekening=%1").arg(QuotedStr(QString::fromLatin1(account))));
    };
    withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        select(f, dep.no_rekening);
        QAbstractItemModel* m = f.DBGrid1->model();
        // Looks the cell up anew at each use. A saved change makes the list read its rows again,
        // and a model index kept from before would no longer be valid. The column goes by field
        // name, so the order of the grid's columns does not matter.
        const auto cell = [&](const char* account, const char* field) {
            auto& q = f.MyQDeposito;
            for (int r = 0; r < q.rowCount(); ++r)
                if (q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString() == QString::fromLatin1(account))
                    return m->index(r, f.DBGrid1->queryModel()->columnOfField(QString::fromLatin1(field)));
            ADD_FAILURE() << account;
            return QModelIndex();
        };
        // Before cell mode is switched on even the certificate number is read-only; the same cell
        // is editable right after the press.
        EXPECT_FALSE(m->flags(cell("001.000101", "no_alternatif")) & Qt::ItemIsEditable);
        press(f, "bt_cell");
        EXPECT_TRUE(m->flags(cell("001.000101", "no_alternatif")) & Qt::ItemIsEditable);
        for (const char* readOnly : {"no_rekening", "nama_nasabah", "tgl_registrasi", "tgl_mulai", "tgl_jt", "no_rekening_tabungan",
                                     "jml_deposito", "saldo_akhir_pokok", "saldo_akhir_bunga", "verifikasi", "kode_kantor"})
            EXPECT_FALSE(m->flags(cell("001.000101", readOnly)) & Qt::ItemIsEditable) << readOnly;

        // Saved, with the edit's user-log line.
        EXPECT_TRUE(m->setData(cell("001.000101", "no_alternatif"), QStringLiteral("BL-11"), Qt::EditRole))
            << answers.messageTexts().join(u'|').toStdString();
        // The new read waits in the event loop. Without running the pending events the check below
        // would look at the list as it was before.
        QCoreApplication::processEvents();  // the list is read again
        EXPECT_EQ(m->data(cell("001.000101", "no_alternatif")).toString(), QStringLiteral("BL-11"));

        // Refused by the dialog's check: the other account lacks its
        // regulator codes.
        answers.clear();
        EXPECT_FALSE(m->setData(cell("001.000102", "no_alternatif"), QStringLiteral("BL-22"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("masih kosong !"))) << answers.messageTexts().join(u'|').toStdString();

        // Two users on one account. Another user holds it: refused, nothing written.
        exec(QStringLiteral("INSERT INTO $DB.daftar_dblock (key_name, status, user_id, waktu, tgl_sistem) VALUES "
                            "('DEP001.000101', 'Y', '603', NOW(), %1)")
                 .arg(SqlDate(SystemDate)));
        answers.clear();
        EXPECT_FALSE(m->setData(cell("001.000101", "no_alternatif"), QStringLiteral("BL-X"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sedang mengakses nomor tersebut")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(certificate("001.000101"), QStringLiteral("BL-11"));
        // He saves his number and lets go; this list still shows the old one.
        exec(QStringLiteral("UPDATE $DB.deposito SET no_alternatif='BL-LAIN' WHERE no_rekening='001.000101'"));
        exec(QStringLiteral("UPDATE $DB.daftar_dblock SET status='N' WHERE key_name='DEP001.000101'"));
        answers.clear();
        EXPECT_FALSE(m->setData(cell("001.000101", "no_alternatif"), QStringLiteral("BL-Y"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(certificate("001.000101"), QStringLiteral("BL-LAIN"));
        // Read again, the list shows his number, and a change on it is saved.
        press(f, "bt_refresh");
        EXPECT_EQ(m->data(cell("001.000101", "no_alternatif")).toString(), QStringLiteral("BL-LAIN"));
        EXPECT_TRUE(m->setData(cell("001.000101", "no_alternatif"), QStringLiteral("BL-12"), Qt::EditRole));
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(certificate("001.000101"), QStringLiteral("BL-12"));
    EXPECT_EQ(certificate("001.000102"), QStringLiteral("BL-2"));
    // One line each for BL-11 and BL-12. The refused BL-X and BL-Y left none.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_log WHERE ket LIKE 'Koreksi Deposito nomor=001.000101%'")), "2");
    // The refusals must let go of their lock as well as the saves; a lock left behind would keep
    // others off the account.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE key_name LIKE 'DEP%' AND status='Y'")), "0");
    // Without the edit (the view-only master) cell mode only moves between cells.
    withMaster("Mfr_MasterDataDepositoPreviewOnly", [&](Tfr_MasterDataDeposito& f) {
        select(f, dep.no_rekening);
        press(f, "bt_cell");
        QAbstractItemModel* m = f.DBGrid1->model();
        const QModelIndex c = m->index(f.DBGrid1->currentIndex().row(), f.DBGrid1->queryModel()->columnOfField(QStringLiteral("no_alternatif")));
        EXPECT_FALSE(m->flags(c) & Qt::ItemIsEditable);
        // Called directly, past the flag that keeps an editor from opening, so the model itself
        // has to refuse as well.
        EXPECT_FALSE(m->setData(c, QStringLiteral("BL-Z"), Qt::EditRole));
    });
    EXPECT_EQ(certificate("001.000101"), QStringLiteral("BL-12"));
}

TEST_F(AccountScreens, EditOfAnAccountWithAPlacementIsViewOnly)
{
    // Placed and taken out again today: still listed in the master mode
    // (no principal, value date today), but it has rows.
    addDeposit(Deposit{});
    // Kind 100 places the principal and 200 takes it out. 10000000 in and 10000000 out leave a
    // balance of 0.00, so the balance alone cannot show that the account was used.
    addPrincipalRow(QStringLiteral("001.000101"), 100, QStringLiteral("10000000"), SystemDate);
    addPrincipalRow(QStringLiteral("001.000101"), 200, QStringLiteral("10000000"), SystemDate);
    // Makes sure the case is really the intended one: with a balance left, the test would no
    // longer show that the rows alone block the edit.
    ASSERT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM $DB.deposito")), "0.00");
    withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        select(f, QStringLiteral("001.000101"));
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataDeposito&>(dlg);
            EXPECT_FALSE(d.bt_save->isEnabled());
            return int(QDialog::Rejected);
        });
        press(f, "bt_edit");
    });
    // value(0) gives an empty string if there was no message, so a missing warning fails the
    // comparison and does not crash the test.
    EXPECT_EQ(answers.messageTexts().value(0), QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!"));
}

// ------------------------------------------------------------ verification

TEST_F(AccountScreens, TheCheckerVerifiesAnAccountTheMakerCannot)
{
    Deposit dep;
    dep.verifikasi = QStringLiteral("0");
    // Equal to the id cs1 is logged in with, which makes the first attempt a maker verifying his
    // own entry.
    dep.userid = QStringLiteral("602");  // entered by cs1
    addDeposit(dep);
    // The regulator codes here and the group codes below are needed for the checker's save, which
    // runs the dialog's usual checks.
    exec(QStringLiteral("INSERT INTO $DB.apolo_f1200_deposito (kode_kantor, nasabah_id, no_rekening, hubungan_bank, golongan_nasabah, "
                        "lokasi_nasabah, alasan_blokir) VALUES ('600', '001.000001', '001.000101', '20', '875', '0191', '99')"));
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_group4='FO1', kode_group6='001'"));
    withMaster("Mfr_VerifikasiDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        EXPECT_TRUE(f.bt_verifikasi->isVisible());
        EXPECT_FALSE(f.bt_edit->isVisible());
        select(f, dep.no_rekening);
        // No handler is queued for a dialog: the refusal has to come before the entry dialog
        // opens.
        press(f, "bt_verifikasi");
    });
    EXPECT_EQ(answers.messageTexts().last(),
              QStringLiteral("Maaf, Rekening yang anda input sendiri tidak dapat anda verifikasi...!"));
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM $DB.deposito")), "0");

    // Another user with another id. The account is unchanged, so the changed login alone decides
    // that the dialog now opens.
    loginAs("spv1", "603");
    withMaster("Mfr_VerifikasiDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        select(f, dep.no_rekening);
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataDeposito&>(dlg);
            dlg.show();
            EXPECT_EQ(d.sLabelCaption->text(), QStringLiteral("Verifikasi Data Master Deposito"));
            EXPECT_TRUE(d.cb_verifikasi->isEnabled());
            // The checker may set the verification but not alter what the maker entered.
            EXPECT_TRUE(d.nasabah_id->isReadOnly());
            // Selects the entry by its text; the same 1 is read back from deposito.verifikasi at
            // the end.
            d.cb_verifikasi->setCurrentText(QStringLiteral("1"));
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2);
            return d.result();
        });
        press(f, "bt_verifikasi");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM $DB.deposito")), "1");
}

// ------------------------------------------------------------ delete, re-post

TEST_F(AccountScreens, DeletionIsRefusedOnceTheAccountHasRowsAndReportedWhenDone)
{
    // Changed to N for this test's deletions and put back to Y once the master is closed.
    setParam(QStringLiteral("LOCK_DEPOSITO_LIVE"), QStringLiteral("N"));
    Deposit used;
    used.verifikasi = QStringLiteral("0");
    addDeposit(used);
    // The amount is 0, so what forbids the deletion is that a row exists in deptrans, not that
    // money is on the account.
    addPrincipalRow(used.no_rekening, 500, QStringLiteral("0"), SystemDate);
    // A copy, so the two accounts differ in their number and in the missing transaction row only.
    Deposit unused = used;
    unused.no_rekening = QStringLiteral("001.000102");
    addDeposit(unused);
    withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        select(f, used.no_rekening);
        // No answer is queued here, since the refusal comes before the question whether to delete.
        // The second deletion gets that far and needs the true queued for it.
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Data sudah dipakai oleh system (`%1`.`deptrans`), tidak dapat dihapus...!").arg(DbName));
        select(f, unused.no_rekening);
        answers.nextQuestion(true);
        press(f, "bt_delete");
    });
    setParam(QStringLiteral("LOCK_DEPOSITO_LIVE"), QStringLiteral("Y"));
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening FROM $DB.deposito")), QStringList{"001.000101"});
    // The name has to be in the log line because the account itself can no longer be looked up.
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM $DB.user_log WHERE ket LIKE 'Hapus%'")),
              QStringLiteral("Hapus Deposito nomor=001.000102 nama=BUDI SANTOSO"));
    // Checked after one refused and one completed deletion, so both ways out must have released
    // their lock.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.daftar_dblock WHERE status='Y'")), "0");
}

TEST_F(AccountScreens, RepostingRecomputesTheSelectedAccounts)
{
    for (const char* n : {"001.000101", "001.000102"}) {
        Deposit d;
        d.no_rekening = QString::fromLatin1(n);
        addDeposit(d);
    }
    // Only the second account gets rows, a placement in January and its withdrawal in March.
    // Re-posting has to tell it from the first, which was never used.
    addPrincipalRow(QStringLiteral("001.000102"), 100, QStringLiteral("10000000"), QDate(2024, 1, 2));
    addPrincipalRow(QStringLiteral("001.000102"), 200, QStringLiteral("10000000"), QDate(2024, 3, 2));
    exec(QStringLiteral("UPDATE $DB.deposito SET saldo_akhir_pokok=0"));
    withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        f.bt_refreshClick();
        f.DBGrid1->selectAll();
        // One answer is enough for both selected accounts; the question is asked once for the
        // whole run.
        answers.nextQuestion(true);
        press(f, "bt_reposting");
    });
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses Reposting Saldo 2 rekening, telah selesai...")));
    // The account without rows ends with status 1, the one placed and withdrawn with 3. The
    // brackets around the list are needed: the macro would otherwise take the comma between the
    // two strings as the start of another argument.
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, status_aktif FROM $DB.deposito ORDER BY no_rekening")),
              (QStringList{"001.000101|1", "001.000102|3"}));
}

// ------------------------------------------------------------ regulator, remark

TEST_F(AccountScreens, RegulatorCodesOfAPledgedDepositAreBlockedForItsNominal)
{
    Deposit dep;
    addDeposit(dep);
    // Ties the deposit to a loan as its collateral. The dialog takes the blocked amount it
    // proposes from here: 10000000.
    exec(QStringLiteral("UPDATE $DB.deposito SET no_rek_jam_kredit='001.300001', saldo_jam_kredit=10000000"));
    // The amounts 7777, 1.5 and 8888 fit nothing else on the account, so an amount recalculated by
    // the save would show up.
    exec(QStringLiteral("INSERT INTO $DB.apolo_f1200_deposito (kode_kantor, nasabah_id, no_rekening, hubungan_bank, golongan_nasabah, "
                        "lokasi_nasabah, nominal, suku_bunga, jumlah) VALUES ('600', '001.000001', '001.000101', '20', '875', "
                        "'0191', 7777, 1.5, 8888)"));
    withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        select(f, dep.no_rekening);
        answers.nextModal([&](QDialog& dlg) {
            auto& a = static_cast<Tfr_EntryFormApolo1200&>(dlg);
            dlg.show();
            EXPECT_EQ(savingsui::AmountOf(a.jml_nominal_blokir), Amount::parse(QStringLiteral("10000000")).value());
            // The entry for a blocked deposit is selected in advance because of the pledge, but
            // its reason code is left for the user, which is why the first save is refused.
            EXPECT_EQ(Tfr_template::tagOf(a.sandi_alasan_diblokir), 1);
            EXPECT_EQ(a.golNasabah.name->text(), QStringLiteral("BUKAN PEGAWAI"));
            press(a, "bt_save");  // the reason is still missing
            EXPECT_NE(a.Tag(), 2);
            type(a, "sandi_gol_nasabah", QStringLiteral("870"));  // not selectable
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode sandi tersebut tidak ada"));
            // Replaces the refused 870 with a code that can be selected; it is the one read back
            // from golongan_nasabah.
            type(a, "sandi_gol_nasabah", QStringLiteral("874"));
            type(a, "sandi_alasan_diblokir", QStringLiteral("01"));
            press(a, "bt_save");
            EXPECT_EQ(a.Tag(), 2);
            return a.result();
        });
        press(f, "bt_Apolo");
    });
    // The save changes the codes and leaves nominal, rate and total of the row exactly as they
    // were inserted.
    EXPECT_EQ(rows(QStringLiteral("SELECT golongan_nasabah, alasan_blokir, nominal, suku_bunga, jumlah, nominal_diblokir "
                                  "FROM $DB.apolo_f1200_deposito")),
              QStringList{"874|01|7777.00|1.5000|8888.00|0.00"});
}

TEST_F(AccountScreens, RemarkChangeIsSavedOrItsFailureReported)
{
    addDeposit(Deposit{});
    // Runs the whole path from the menu to the save for one text, so the successful and the
    // failing change differ only in the trigger set up between them.
    auto change = [&](const QString& text) {
        withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
            select(f, QStringLiteral("001.000101"));
            answers.nextModal([&](QDialog& dlg) {
                auto& d = static_cast<Tfr_PerubahanDataDeposito&>(dlg);
                dlg.show();
                EXPECT_FALSE(d.nasabah_id->isEnabled());
                // Entry 1 is stored as 2 in tabung_or_titipan, so the index in the box is not the
                // stored code.
                d.cb_bunga_tiap_bulan->setCurrentIndex(1);
                d.keterangan->setPlainText(text);
                press(d, "bt_save");
                return d.result();
            });
            press(f, "bt_edit_keterangan");
        });
    };
    change(QStringLiteral("BUNGA KE TABUNGAN"));
    EXPECT_EQ(rows(QStringLiteral("SELECT tabung_or_titipan, keterangan1 FROM $DB.deposito")), QStringList{"2|BUNGA KE TABUNGAN"});
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data sudah disimpan..."));

    // The success message of the first change has to go, or the later check that no such message
    // appeared would fail because of it.
    answers.clear();
    // Each update of deposito is now refused by the server with this text, after the dialog's own
    // checks have passed.
    exec(QStringLiteral("CREATE TRIGGER $DB.zt_tolak_ubah BEFORE UPDATE ON $DB.deposito FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'perubahan ditolak'"));
    answers.nextQuestion(false);
    change(QStringLiteral("LAIN"));
    // Removed before the checks, so the table can be updated again however they turn out.
    exec(QStringLiteral("DROP TRIGGER $DB.zt_tolak_ubah"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("perubahan ditolak")));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Data sudah disimpan")));
    EXPECT_EQ(value(QStringLiteral("SELECT keterangan1 FROM $DB.deposito")), "BUNGA KE TABUNGAN");
}

}  // namespace

// A cell takes what the edit dialog's field takes: a certificate number
// longer than the dialog's 20 characters is refused with the column named,
// not cut short and saved; one that fits, quotes and backslashes included,
// is saved as typed and the list read again stands on the account.
TEST_F(AccountScreens, CellModeRefusesATextLongerThanTheDialogsField)
{
    // Without this setting the account, which is already verified, could not be corrected from its
    // cell.
    setParam(QStringLiteral("DEP_VERIFIKASI_REKENING"), QStringLiteral("OTOMATIS"));
    Deposit dep;
    addDeposit(dep);
    Deposit other;
    other.no_rekening = QStringLiteral("001.000102");
    addDeposit(other);
    exec(QStringLiteral("INSERT INTO $DB.apolo_f1200_deposito (kode_kantor, nasabah_id, no_rekening, hubungan_bank, golongan_nasabah, "
                        "lokasi_nasabah, alasan_blokir) VALUES ('600', '001.000001', '001.000101', '20', '875', '0191', '99')"));
    // Complete group and regulator codes leave the length of the text as the only thing the edit
    // can object to.
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_group4='FO1', kode_group6='001', no_alternatif='BL-1' WHERE no_rekening='001.000101'"));
    const auto certificate = [] { return value(QStringLiteral("SELECT no_alternatif FROM $DB.deposito WHERE no_rekening='001.000101'")); };
    // The backslash and the double quote are each written with an escape but count once: seven
    // characters up to and including the double quote, then thirteen digits. The quote and the
    // backslash would break or change an SQL statement built without escaping.
    const QString fits = QStringLiteral("BL'01\\\"2345678901234");  // 20 characters
    // The limit is tested right at its edge, 20 accepted and 21 refused, so a wrong count here
    // would make both checks meaningless.
    ASSERT_EQ(fits.size(), 20);
    withMaster("Mfr_MasterDataDeposito", [&](Tfr_MasterDataDeposito& f) {
        select(f, other.no_rekening);  // the cell's account is not the current row
        press(f, "bt_cell");
        QAbstractItemModel* m = f.DBGrid1->model();
        const auto cell = [&] {
            auto& q = f.MyQDeposito;
            for (int r = 0; r < q.rowCount(); ++r)
                if (q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString() == dep.no_rekening)
                    return m->index(r, f.DBGrid1->queryModel()->columnOfField(QStringLiteral("no_alternatif")));
            ADD_FAILURE() << "no row";
            return QModelIndex();
        };
        answers.clear();
        // One character too many. The change has to be refused as a whole; storing the first 20
        // characters would leave a number nobody typed.
        EXPECT_FALSE(m->setData(cell(), fits + QStringLiteral("5"), Qt::EditRole));
        // Compares the complete list, so this must be the only message and it must call the column
        // by its heading.
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("No. Bilyet lebih dari 20 karakter !")});
        EXPECT_EQ(certificate(), QStringLiteral("BL-1"));
        answers.clear();
        EXPECT_TRUE(m->setData(cell(), fits, Qt::EditRole)) << answers.messageTexts().join(u'|').toStdString();
        QCoreApplication::processEvents();  // the list is read again
        // The current row was the other account before. After the new read it is the one whose
        // cell was changed, so the user stays at his place.
        EXPECT_EQ(f.DBGrid1->currentRow(), cell().row());
        EXPECT_EQ(m->data(cell()).toString(), fits);
    });
    // Read from the table after the master has closed: every character survived the way through
    // the statement.
    EXPECT_EQ(certificate(), fits);
}
