// Goal: a double-entry request goes through its states as maker and
// checker expect: an authorised insert waits, its maker cannot check it,
// a checker returns it with a note, the maker's authorised edit puts it
// back to waiting, the checker marks it done, and a done request only opens
// read-only and cannot be deleted; an office that does not use the browser
// records its requests done at once; an insert needs an office of its own
// and a usable account. Method: the menu's command opened as maker and as
// checker, the entry dialog and the authorisation requests answered by
// script, the request rows and the user log read afterwards.
#include "core/Statements.h"
#include "ledger/DoubleEntryStore.h"
#include "ledger/DoubleEntrySystem.h"
#include "ledger/TransaksiDoubeEntry.h"
#include "ledger/TransaksiDoubeEntryNew.h"
#include "ledger/verifikasiDoubleEntrySystem.h"
#include "tests/ledger/LedgerFixture.h"

using namespace ledgertest;

namespace {

// Both users get these same rights in SetUp, so a refusal that depends on maker or checker comes
// from who entered the request, not from a missing right.
const char* const kBrowserRights[] = {"fr_DoubleEntrySystem", "fr_InsertTransaksiDoubeEntryNew", "fr_EditTransaksiDoubeEntryNew",
                                      "fr_HapusTransaksiDoubeEntryNew", "fr_ViewTransaksiDoubeEntryNew",
                                      "fr_verifikasiDoubleEntrySystem"};

// The helpers that answer a dialog only queue a script; it runs when a later click opens that
// dialog. A test therefore calls enterRequest before it clicks "bt_insert", and queues answers in
// the order in which the form will ask for them.
class DoubleEntry : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The tests compare whole result lists and row counts, so a request left by an earlier
        // test would break them.
        exec(QStringLiteral("DELETE FROM %1.destrans").arg(DbName));
        // Clearing the counter as well restarts the numbering: with the template set below, the
        // first request of office 001 gets "001.000001", which the state test expects literally.
        exec(QStringLiteral("DELETE FROM %1.sys_nomor_template WHERE tabel='destrans'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbName));
        // With this list empty, even a valid account is refused once LIMIT_KODE_PERK_TRANS is
        // "YA"; the last form test relies on that.
        exec(QStringLiteral("DELETE FROM %1.app_kode_perk_limit").arg(DbName));
        // The supervisor needs one kind for saving a request and another for deleting it. REPLACE
        // lets this run again when the rows already exist.
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvgl', 'TRANSAKSI_DE'), "
                            "('spvgl', 'HAPUS_TRANSAKSI_DE')")
                 .arg(DbName));
        setParam(QStringLiteral("AKTIF_MENU_DES_NEW_001"), QStringLiteral("YA"));
        setParam(QStringLiteral("AKTIF_MENU_DES_NEW_002"), QStringLiteral("YA"));
        setParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString());
        setParam(QStringLiteral("ACC_TEMPLATE_DOUBLE_ENTRY"), QStringLiteral("###.[999999]"));
        setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK"));
        for (const char* key : kBrowserRights) {
            grant("akt1", key);
            grant("kas2", key);
        }
        // The right to the direct entry form, which opens in place of the browser when an office
        // has the browser switched off. Only the maker needs it.
        grant("akt1", "fr_TransaksiDoubeEntry");
    }
    // Gives one string per table state, columns split by "|" and rows by ";". For example
    // "2|1250000.00|nominal salah|501|601|502|502|001" is a returned request made by 501,
    // authorised by 601, verified and last updated by 502, in office 001. A second request would
    // show up after a ";" and fail the comparison.
    QString request() { return rows(QStringLiteral("SELECT `status`, jml_nominal, keterangan_status, create_by, otorisasi, "
                                                   "user_id_verif, update_by, kode_kantor FROM %1.destrans")
                                        .arg(DbName))
                               .join(u';'); }

    void withBrowser(const std::function<void(Tfr_DoubleEntrySystem&)>& body)
    {
        // The same menu item leads to one of two forms, depending on AKTIF_MENU_DES_NEW_ plus the
        // office; the template argument states which one the test expects.
        runFromMenu<Tfr_DoubleEntrySystem>(answers, "Mfr_TransaksiDoubeEntry", "Double Entry System", body);
    }
    // The entry dialog: the amount, account and text typed, then Save with
    // its confirmation (and the authorisation when `approve`).
    void enterRequest(const char* amount, const char* account, bool approve = true)
    {
        // The amount and account are captured by value because this handler runs after
        // enterRequest has returned.
        answers.nextModal([this, amount, account](QDialog& d) {
            auto& dialog = static_cast<Tfr_TransaksiDoubeEntryNew&>(d);
            d.show();
            dialog.jml_nominal->setText(QString::fromLatin1(amount));
            dialog.kode_perk->setText(QString::fromLatin1(account));
            dialog.keterangan->setPlainText(QStringLiteral("pemindahbukuan ke cabang"));
            answers.nextQuestion(true);
            click(d, "bt_save");
            // Passes on the result the dialog itself set while saving, so a save that was refused
            // is not reported to the browser as accepted.
            return d.result();
        });
        // With `approve` false the caller must queue its own answer to the authorisation request,
        // as the refusal test does.
        if (approve)
            approveHere(answers, "spvgl", QStringLiteral("sesuai memo"));
    }
    // The verification screen of the browser, `body` run on it.
    void withVerification(Tfr_DoubleEntrySystem& browser, const std::function<void(Tfr_verifikasiDoubleEntrySystem&)>& body)
    {
        // Capturing `body` by reference works here because the click below opens and finishes the
        // dialog before this function returns.
        answers.nextModal([&body](QDialog& d) {
            d.show();
            body(static_cast<Tfr_verifikasiDoubleEntrySystem&>(d));
            return int(QDialog::Accepted);
        });
        click(browser, "bt_verifikasi");
    }
};

TEST_F(DoubleEntry, RequestThroughItsStates)
{
    withBrowser([&](Tfr_DoubleEntrySystem& f) {
        EXPECT_TRUE(f.bt_insert->isVisibleTo(&f));
        EXPECT_EQ(f.ChosenOffice(), QStringLiteral("001"));
        enterRequest("1,250,000", "1010102");
        click(f, "bt_insert");
        EXPECT_EQ(f.MyQDES.rowCount(), 1);
        EXPECT_EQ(f.MyQDES.text(QStringLiteral("status_text")), QStringLiteral("Waiting"));
        // The maker ticks his own request: refused, nothing changes.
        withVerification(f, [&](Tfr_verifikasiDoubleEntrySystem& v) {
            // ASSERT leaves only this lambda, not the test; it keeps the lines below from touching
            // a row that is not there.
            ASSERT_EQ(v.MyQVerifikasi.rowCount(), 1);
            v.DBGrid1->queryModel()->setRowChecked(0, true);
            click(v, "bt_proses");
            // The second way to verify: opening the single request instead of ticking it. Each way
            // must refuse the maker, hence the count of 2 after the browser closes.
            v.EditRow(0);
        });
    });
    EXPECT_EQ(answers.messageTexts().count(ledger::rules::DesOwnRequestMessage), 2);
    // Status 0 with note, verifier and updater still blank shows that neither refused attempt
    // wrote to the row.
    EXPECT_EQ(request(), QStringLiteral("0|1250000.00||501|601|||001"));
    EXPECT_EQ(value(QStringLiteral("SELECT no_bukti FROM %1.destrans").arg(DbName)), QStringLiteral("001.000001"));

    // The checker returns it with a note.
    loginAs("kas2", "002", "001");
    withBrowser([&](Tfr_DoubleEntrySystem& f) {
        // This user cannot change the office, while akt1 switches it freely in the delete test.
        EXPECT_FALSE(f.cb_kantor->isEnabled());
        withVerification(f, [&](Tfr_verifikasiDoubleEntrySystem& v) {
            // Queued inside the verification body because the entry dialog opens on top of that
            // screen, from EditRow below.
            answers.nextModal([this](QDialog& d) {
                auto& dialog = static_cast<Tfr_TransaksiDoubeEntryNew&>(d);
                d.show();
                EXPECT_TRUE(dialog.grp_statusverifikasi->isVisibleTo(&dialog));
                // A checker judges the request but may not alter it: the amount is locked and only
                // status and note can be filled in.
                EXPECT_TRUE(dialog.jml_nominal->isReadOnly());
                EXPECT_EQ(dialog.ed_userid->text(), QStringLiteral("502"));
                // Index 2 is the choice that ends up as status 2 in the row. No authorisation is
                // queued for this save, and the authoriser stays 601.
                dialog.cb_statusverifikasi->setCurrentIndex(2);
                dialog.keterangan_verifikasi->setPlainText(QStringLiteral("nominal salah"));
                answers.nextQuestion(true);
                click(d, "bt_save");
                return d.result();
            });
            v.EditRow(0);
        });
    });
    EXPECT_EQ(request(), QStringLiteral("2|1250000.00|nominal salah|501|601|502|502|001"));

    // The maker corrects it: authorised again, waiting again.
    loginAs("akt1", "001", "001");
    withBrowser([&](Tfr_DoubleEntrySystem& f) {
        answers.nextModal([this](QDialog& d) {
            auto& dialog = static_cast<Tfr_TransaksiDoubeEntryNew&>(d);
            d.show();
            EXPECT_TRUE(dialog.grp_statusverifikasi->isVisibleTo(&dialog));
            // The roles are mirrored for the maker: the verdict is visible but fixed, and the
            // amount is open again.
            EXPECT_FALSE(dialog.cb_statusverifikasi->isEnabled());
            EXPECT_FALSE(dialog.jml_nominal->isReadOnly());
            dialog.jml_nominal->setText(QStringLiteral("1,200,000"));
            answers.nextQuestion(true);
            click(d, "bt_save");
            return d.result();
        });
        approveHere(answers, "spvgl", QStringLiteral("koreksi"));
        click(f, "bt_edit");
    });
    // The edit resets the status and sets the updater to 501, but the checker's note and id 502
    // stay on the row until the next verification.
    EXPECT_EQ(request(), QStringLiteral("0|1200000.00|nominal salah|501|601|502|501|001"));

    // The checker marks it done.
    loginAs("kas2", "002", "001");
    withBrowser([&](Tfr_DoubleEntrySystem& f) {
        withVerification(f, [&](Tfr_verifikasiDoubleEntrySystem& v) {
            v.DBGrid1->queryModel()->setRowChecked(0, true);
            click(v, "bt_proses");
            EXPECT_EQ(v.MyQVerifikasi.rowCount(), 0);  // a done request leaves the list
        });
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Verifikasi Berhasil...!")));
    // Processing by tick overwrites the old note with "DONE"; the amount is the corrected one.
    EXPECT_EQ(request(), QStringLiteral("1|1200000.00|DONE|501|601|502|502|001"));

    // Done: read-only from Edit, and no delete.
    loginAs("akt1", "001", "001");
    withBrowser([&](Tfr_DoubleEntrySystem& f) {
        answers.nextModal([](QDialog& d) {
            auto& dialog = static_cast<Tfr_TransaksiDoubeEntryNew&>(d);
            EXPECT_FALSE(dialog.bt_save->isEnabled());
            EXPECT_TRUE(dialog.jml_nominal->isReadOnly());
            return int(QDialog::Rejected);
        });
        click(f, "bt_edit");
        // Emptied so that the exact comparison below proves the refusal is the only message, with
        // no confirmation asked first.
        answers.clear();
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, data tidak bisa dihapus...!")});
    });
    const QString id = value(QStringLiteral("SELECT destrans_id FROM %1.destrans").arg(DbName));
    // Ordered by id, the log must tell the story in sequence: insert, return, edit, done. The
    // return still carries the old amount 1,250,000.00, the edit the new one. Processing by tick
    // logs only status and id, unlike a verdict given in the dialog. The maker's refused attempts
    // add no line here.
    EXPECT_EQ(rows(QStringLiteral("SELECT kd_menu, ket FROM %1.user_log WHERE ket LIKE '%%Double Entry System :%%' ORDER BY id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("fr_DoubleEntrySystem|Insert Transaksi Double Entry System :  kode_trans=100, "
                                          "no_bukti=001.000001, jml_nominal=1,250,000.00, kode_perk=1010102"),
                           QStringLiteral("fr_verifikasiDoubleEntrySystem|Verifikasi Double Entry System :  kode_trans=100, "
                                          "no_bukti=001.000001, jml_nominal=1,250,000.00, kode_perk=1010102"),
                           QStringLiteral("fr_DoubleEntrySystem|Edit Transaksi Double Entry System :  kode_trans=100, "
                                          "no_bukti=001.000001, jml_nominal=1,200,000.00, kode_perk=1010102"),
                           QStringLiteral("fr_verifikasiDoubleEntrySystem|Verifikasi Double Entry System :  status =1, "
                                          "`destrans_id`=")
                               + id}));
}

TEST_F(DoubleEntry, DeleteAndTheInsertsThatAreRefused)
{
    withBrowser([&](Tfr_DoubleEntrySystem& f) {
        // Consolidated: no office to put the request under.
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
        click(f, "bt_insert");
        // The exact list shows that the insert stops at the office check, before any entry dialog
        // or authorisation.
        EXPECT_EQ(answers.messageTexts(), QStringList{ledger::rules::DesNoOfficeMessage});
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("001")));
        // An authorisation refused saves nothing.
        enterRequest("500000", "1010102", false);
        refuseRequest(answers);
        click(f, "bt_insert");
        EXPECT_EQ(f.MyQDES.rowCount(), 0);

        enterRequest("500000", "1010102");
        click(f, "bt_insert");
        ASSERT_EQ(f.MyQDES.rowCount(), 1);
        // A waiting request of this month goes, after its own authorisation.
        approveHere(answers, "spvgl", QStringLiteral("batal"));
        answers.nextQuestion(true);
        click(f, "bt_delete");
        EXPECT_EQ(f.MyQDES.rowCount(), 0);
    });
    // The browser's row count could fall through a filter alone; counting in the table proves the
    // row is really deleted.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.destrans").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Hapus Data Double Entry System, Id=%%'")
                        .arg(DbName)),
              QStringLiteral("1"));

    // A waiting request of last month stays.
    exec(QStringLiteral("INSERT INTO %1.destrans (destrans_id, kode_trans, kode_kantor, tgl_trans, no_bukti, jml_nominal) "
                        "VALUES (90, '100', '001', '2024-02-28', 'LAMA', 10)")
             .arg(DbName));
    // The browser is opened anew to load the row inserted behind its back. No authorisation is
    // queued, since the month check refuses first.
    withBrowser([&](Tfr_DoubleEntrySystem& f) {
        answers.clear();
        click(f, "bt_delete");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("dibawah periode bulan berjalan")));
    });
}

TEST_F(DoubleEntry, OfficesWithoutTheBrowserRecordRequestsDoneAtOnce)
{
    // Must be set before the menu command runs, as it decides which form opens.
    setParam(QStringLiteral("AKTIF_MENU_DES_NEW_001"), QStringLiteral("TIDAK"));
    runFromMenu<Tfr_TransaksiDoubeEntry>(answers, "Mfr_TransaksiDoubeEntry", "Double Entry System", [&](Tfr_TransaksiDoubeEntry& f) {
        // Direct entry uses transaction code 101, whereas requests from the browser are logged
        // with 100.
        EXPECT_EQ(f.cb_kode_transaksi->currentData().toString(), QStringLiteral("101"));
        EXPECT_EQ(f.kode_perk->toolTip(), QStringLiteral("Kode Perkiraan RAB"));
        // A header account is no account to post to.
        f.kode_perk->setText(QStringLiteral("101"));
        EXPECT_FALSE(f.kode_perkExit());
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tidak ada atau berada di Level General")));
        // Limited to the requests' own accounts.
        setParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QStringLiteral("YA"));
        f.kode_perk->setText(QStringLiteral("1010102"));
        EXPECT_FALSE(f.kode_perkExit());
        // Added while the form is open: the same account is refused before this line and accepted
        // after it, so the check reads the limit list afresh on each call.
        exec(QStringLiteral("INSERT INTO %1.app_kode_perk_limit (modul, kode_perk) VALUES ('DES', '1010102')").arg(DbName));
        EXPECT_TRUE(f.kode_perkExit());
        EXPECT_EQ(f.nama_perk->text(), QStringLiteral("KAS BESAR"));

        // The amount is required and not 0.
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Jumlah Nominal ada yang masih 0 !")});
        f.jml_nominal->setText(QStringLiteral("75,000"));
        answers.nextQuestion(true);
        approveHere(answers, "spvgl", QStringLiteral("setor"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...")));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    // Status 1 straight from the insert, yet authoriser 601 is recorded: skipping the checker does
    // not skip the authorisation.
    EXPECT_EQ(rows(QStringLiteral("SELECT `status`, kode_trans, kode_perk, jml_nominal, otorisasi FROM %1.destrans").arg(DbName)),
              QStringList{QStringLiteral("1|101|1010102|75000.00|601")});
}

// Typed text that looks like a placeholder is stored as typed, on insert
// and on edit alike.
TEST_F(DoubleEntry, TypedPlaceholdersAreStoredAsTyped)
{
    ledger::DesRequest r;
    r.destrans_id = QStringLiteral("77");
    // Chained QString::arg calls also replace markers inside text already filled in, so a typed
    // "%11" could swallow the next column's value. The closing apostrophe tests quoting too, as it
    // would end the SQL string if left unescaped.
    r.entry = {QStringLiteral("100"), QString(), QDate(2024, 3, 15), QStringLiteral("%10"),
               QStringLiteral("%10 %11 %12 %13 %14'"), QStringLiteral("001"), Amount::fromText(QStringLiteral("1000")),
               QStringLiteral("1010102")};
    ASSERT_TRUE(RunSQL(ledger::InsertDesStatement(r, ledger::rules::DesStatus::Done)));
    // Reads the account and authoriser along with the typed texts, because a swallowed value would
    // shift into or out of neighbouring columns.
    const QString stored = QStringLiteral("SELECT no_bukti, keterangan, kode_perk, otorisasi FROM %1.destrans").arg(DbName);
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("%10|%10 %11 %12 %13 %14'|1010102|0")});

    // Both texts differ from the inserted ones, so an update that changed nothing could not pass.
    r.entry.no_bukti = QStringLiteral("%11");
    r.entry.keterangan = QStringLiteral("%10 %12'");
    ASSERT_TRUE(RunSQL(ledger::UpdateDesStatement(r)));
    EXPECT_EQ(rows(stored), QStringList{QStringLiteral("%11|%10 %12'|1010102|0")});
}

}  // namespace
