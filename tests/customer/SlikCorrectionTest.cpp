// Goal: "SID-SLIK" on the customer browser corrects a debtor's credit-bureau
// classifications in place: a person's and a company's columns each written
// where they belong, the spouse's data asked for a married person only, a
// rating asking for its agency, a failed update shown.
// Method: customers written straight into the test schema; the browser
// opened from the menu; the correction dialog filled as an officer would;
// the customer's row read back.
#include "tests/customer/CustomerScreenFixture.h"

#include "customer/EntryNasabahSID.h"
#include "customer/MasterDataNasabahSLIK.h"

using namespace custtest;

namespace {

// Both ids are repeated as literals in the UPDATE statements of SetUp, so a change here has to be
// made there as well; otherwise those updates match no row and the customers keep blank
// classifications.
const QString kPerson = QStringLiteral(".000001");
const QString kCompany = QStringLiteral(".000002");

// Reads one column of one customer back as text. SQL NULL comes back as the word NULL, so a check
// can tell "no value" from an empty string: the spouse's birth date is expected as "NULL",
// slik_melampaui_bmpk as "".
QString column(const QString& id, const char* name)
{
    // The column name goes into the statement unquoted, so it must be a plain column name; only
    // the id is passed through QuotedStr.
    return value(QStringLiteral("SELECT IFNULL(%2, 'NULL') FROM %1.nasabah WHERE nasabah_id=%3")
                     .arg(DbName, QString::fromLatin1(name), QuotedStr(id)));
}

}  // namespace

class SlikCorrection : public CustomerScreens {
protected:
    static void SetUpTestSuite()
    {
        CustomerScreens::SetUpTestSuite();
        // REPLACE instead of INSERT lets the suite start on a schema that already holds this row
        // for cs1, the user the browser's SID button is tried with.
        exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('cs1', 'fr_EditDataSIDNasabah')").arg(DbName));
    }

    void SetUp() override
    {
        CustomerScreens::SetUp();
        // A trigger left behind by an interrupted run would refuse every UPDATE of nasabah, the
        // ones just below included, so it goes before the first of them.
        execMain(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_test_sid"));
        addCustomer(kPerson, QStringLiteral("BUDI SANTOSO"), QStringLiteral("3273010503900001"), QString(), QString(),
                    QStringLiteral("0"), QStringLiteral("1"));
        // The domicile is ID and slik_kode_negara is SG. Because the two differ, a test can tell
        // which column the dialog shows and which one it writes. The status Single keeps the
        // spouse's fields out of the first save.
        execMain(QStringLiteral("UPDATE %1.nasabah SET negara_domisili='ID', slik_kode_negara='SG', langgar_bmpk='Y', "
                                "status_marital='Single', slik_kode_gelar='00', slik_kode_pekerjaan='001', slik_kode_hub_ljk='N', "
                                "slik_kode_gol_debitur='S14', slik_kode_bidang_usaha='009000', tempat_bekerja='PT LAMA', "
                                "email='BUDI@MAIL.TEST', kodepos='40153' WHERE nasabah_id='.000001'"));
        addCustomer(kCompany, QStringLiteral("PT MAJU JAYA"), QString(), QString(), QString(), QStringLiteral("1"), QStringLiteral("1"));
        // langgar_bmpk is Y while slik_melanggar_bmpk is T. The company's dialog loads the first
        // and saves into the second, so a correct save turns the T into Y without that box being
        // touched.
        execMain(QStringLiteral("UPDATE %1.nasabah SET slik_kode_negara='ID', slik_kode_gol_debitur='S25', "
                                "slik_kode_bidang_usaha='004710', group_debitur='GRUP LAMA', slik_kode_hub_ljk='N', "
                                "langgar_bmpk='Y', slik_melanggar_bmpk='T', go_public='T' WHERE nasabah_id='.000002'"));
    }
    void TearDown() override
    {
        // Dropped even when a test stopped half way, since the trigger belongs to the schema and
        // would refuse updates of nasabah in the tests that follow.
        execMain(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_test_sid"));
        CustomerScreens::TearDown();
    }

    // "SID-SLIK" on the person's or the company's list; `steps` on the dialog.
    template <class Dialog>
    void correct(bool company, const std::function<int(Dialog&)>& steps)
    {
        // Opens the browser, switches to the companies when asked, queues the handler for the
        // correction dialog and presses the button that opens it. The handler's return value
        // becomes the dialog's result, so `steps` decides whether the browser sees an accepted or
        // a rejected dialog.
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            if (company)
                press(f, "bt_debitur_perorangan");
            // With one row in the list no row has to be picked before the button is pressed. A
            // failing ASSERT leaves this lambda only; the lock check at the end of the method
            // still runs.
            ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
            bool opened = false;
            // The handler has to be waiting before the button is pressed, because the dialog is
            // modal and the press comes back only after it has closed.
            answers.nextModal([&](QDialog& d) {
                opened = true;
                d.show();
                // Persons and companies have different dialog classes. If the wrong one opens, the
                // cast gives null, the failure is recorded and the dialog is rejected without
                // running `steps` on the wrong type.
                auto* dialog = qobject_cast<Dialog*>(&d);
                if (!dialog) {
                    ADD_FAILURE() << "another dialog opened";
                    return int(QDialog::Rejected);
                }
                return steps(*dialog);
            });
            press(f, "bt_sid");
            // Without this check a dialog that never opened would pass unnoticed, as none of the
            // expectations inside `steps` would have run.
            EXPECT_TRUE(opened);
        });
        // Runs after a save, a cancel and a failed update alike: whichever way the dialog ended,
        // no lock may still be held.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbName)), "0");
    }
};

TEST_F(SlikCorrection, APersonsColumnsAreWrittenAndOnlyAMarriedPersonNeedsTheSpouse)
{
    correct<Tfr_EntryNasabahSID>(false, [&](Tfr_EntryNasabahSID& d) {
        EXPECT_EQ(d.windowTitle(), "Koreksi Data Nasabah SID");
        EXPECT_EQ(d.nm_nasabah->text(), "BUDI SANTOSO");
        EXPECT_FALSE(d.nasabah_id->isEnabled());
        // The country shown is the domicile; its name looked up.
        EXPECT_EQ(d.slik_kode_negara->text(), "ID");
        EXPECT_EQ(d.slik_nm_negara->text(), "INDONESIA");
        EXPECT_EQ(d.cb_melanggar_BMPK->currentText(), "Y=Melanggar BMPK");
        EXPECT_EQ(d.slik_nm_pekerjaan->text(), "PEGAWAI SWASTA");
        type(d, "slik_kode_negara", QStringLiteral("MY"));
        type(d, "slik_kode_gelar", QStringLiteral("02"));
        type(d, "slik_kode_pekerjaan", QStringLiteral("003"));
        type(d, "perusahaan_debitur", QStringLiteral("PT BARU"));
        // Entry 0 is the Y entry, which is why lampaui_bmpk is expected as Y below. The other box
        // is left alone and its loaded Y is written back to langgar_bmpk.
        d.cb_melampaui_BMPK->setCurrentIndex(0);
        // Unmarried: no spouse, no dependants asked for.
        type(d, "jml_tanggungan", QString());
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(d.slik_nm_gelar->text(), "SARJANA");
        return d.result();
    });
    // The dialog showed the domicile, yet the new country lands in slik_kode_negara: SG becomes MY
    // and negara_domisili keeps ID. Writing to the column that was shown would change the
    // customer's domicile.
    EXPECT_EQ(column(kPerson, "slik_kode_negara"), "MY");
    EXPECT_EQ(column(kPerson, "negara_domisili"), "ID");
    EXPECT_EQ(column(kPerson, "slik_kode_gelar"), "02");
    EXPECT_EQ(column(kPerson, "slik_kode_pekerjaan"), "003");
    EXPECT_EQ(column(kPerson, "tempat_bekerja"), "PT BARU");
    EXPECT_EQ(column(kPerson, "langgar_bmpk"), "Y");
    EXPECT_EQ(column(kPerson, "lampaui_bmpk"), "Y");
    EXPECT_EQ(column(kPerson, "jenis_debitur"), "0");
    EXPECT_EQ(column(kPerson, "janji_pisah_harta"), "T");
    // No spouse birth date stays none.
    EXPECT_EQ(column(kPerson, "tgl_lahir_suami_atau_istri"), "NULL");
    // The company's columns are not the person's.
    EXPECT_EQ(column(kPerson, "slik_melampaui_bmpk"), "");
    // Exactly one log line for the one save. The last % is LIKE's wildcard; arg() leaves it alone
    // because no digit follows it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Edit Master Data SID-SLIK Nasabah :%'")
                        .arg(DbName)),
              "1");

    // Married: the spouse's identity is required.
    execMain(QStringLiteral("UPDATE %1.nasabah SET status_marital='Menikah' WHERE nasabah_id='.000001'"));
    // Drops the messages of the first save, so the message expected after the refused save can
    // only come from that refusal.
    answers.clear();
    correct<Tfr_EntryNasabahSID>(false, [&](Tfr_EntryNasabahSID& d) {
        type(d, "slik_kode_negara", QStringLiteral("SG"));
        // The first press is refused and the dialog stays open with what was typed. Once the
        // spouse's identity number and birth date are filled in, a second press on the same dialog
        // goes through.
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        EXPECT_FALSE(answers.messageTexts().isEmpty());
        type(d, "no_id_pasangan", QStringLiteral("3273014101920002"));
        d.tgl_lahir_pasangan->setDate(QDate(1992, 1, 1));
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        return d.result();
    });
    EXPECT_EQ(column(kPerson, "slik_kode_negara"), "SG");
    EXPECT_EQ(column(kPerson, "no_identitas_suami_atau_istri"), "3273014101920002");
    EXPECT_EQ(column(kPerson, "tgl_lahir_suami_atau_istri"), "1992-01-01");
}

TEST_F(SlikCorrection, ACompanysColumnsAreWrittenAndARatingNeedsItsAgency)
{
    correct<Tfr_EntryNasabahBadanUsahaSID>(true, [&](Tfr_EntryNasabahBadanUsahaSID& d) {
        EXPECT_EQ(d.nm_nasabah->text(), "PT MAJU JAYA");
        EXPECT_EQ(d.slik_nm_gol_debitur_badan->text(), "BADAN USAHA SWASTA");
        // Shown from the customer's own flags; no rating date shows the business date.
        EXPECT_EQ(d.cb_melanggar_BMPK->currentText(), "Y=Melanggar BMPK");
        // The customer has no rating date, so the field starts at the business date. That date is
        // then saved with the rating and read back from tgl_pemeringkat.
        EXPECT_EQ(d.slik_tgl_pemeringkat->date(), SystemDate);
        type(d, "slik_nama_group_debitur", QStringLiteral("GRUP BARU"));
        type(d, "slik_peringkat_rating", QStringLiteral("AAA"));
        // The field's exit handler is called directly, as if the officer had left the rating. The
        // save that follows has a rating but no agency and must not reach Tag 2.
        d.slik_peringkat_ratingExit();
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        type(d, "slik_kode_lembaga_pemeringkat", QStringLiteral("02"));
        // Entry 0 is the Y entry; go_public was T before, so the Y read back proves the write.
        d.cb_slik_go_public->setCurrentIndex(0);
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        return d.result();
    });
    EXPECT_EQ(column(kCompany, "group_debitur"), "GRUP BARU");
    EXPECT_EQ(column(kCompany, "rating_debitur"), "AAA");
    EXPECT_EQ(column(kCompany, "lembaga_rating"), "02");
    EXPECT_EQ(column(kCompany, "tgl_pemeringkat"), SystemDate.toString(Qt::ISODate));
    EXPECT_EQ(column(kCompany, "go_public"), "Y");
    // This was T in SetUp. It becomes Y because the box was loaded from langgar_bmpk and saved
    // here; the untouched second box gives T in slik_melampaui_bmpk.
    EXPECT_EQ(column(kCompany, "slik_melanggar_bmpk"), "Y");
    EXPECT_EQ(column(kCompany, "slik_melampaui_bmpk"), "T");
    // The person's flags of the company stay as they were.
    EXPECT_EQ(column(kCompany, "langgar_bmpk"), "Y");
    EXPECT_EQ(column(kCompany, "lampaui_bmpk"), "");
}

TEST_F(SlikCorrection, CancelWritesNothingAndAFailedUpdateIsShown)
{
    // The country is typed but bt_save is never pressed, and the dialog ends as rejected. The
    // column must still hold the SG from SetUp, which SetUp writes anew for each test.
    correct<Tfr_EntryNasabahSID>(false, [&](Tfr_EntryNasabahSID& d) {
        type(d, "slik_kode_negara", QStringLiteral("MY"));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(column(kPerson, "slik_kode_negara"), "SG");

    // SIGNAL in a BEFORE UPDATE trigger makes the server abort the statement with this text. The
    // text must then turn up in a message to the user, which shows that the server's own reason is
    // passed on.
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_test_sid BEFORE UPDATE ON %1.nasabah FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'koreksi ditolak'"));
    // Queued ahead of the save: a question raised by the failing update gets the answer false, so
    // the failing statement is not pursued further.
    answers.nextQuestion(false);
    correct<Tfr_EntryNasabahSID>(false, [&](Tfr_EntryNasabahSID& d) {
        type(d, "slik_kode_negara", QStringLiteral("MY"));
        press(d, "bt_save");
        return d.result();
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("koreksi ditolak"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(column(kPerson, "slik_kode_negara"), "SG");
}
