// Goal: customer service enters a company with its officers and financial
// statement and corrects it later; the dialog refuses what the bank
// refuses, and a save stores the whole customer in one transaction or
// nothing of it.
// Method: the customer browser opened from the menu on the corporate list,
// the corporate entry filled field by field as an officer does, the rows
// read back from the test schema; a second connection plays the other
// workstation.
#include "tests/customer/CustomerScreenFixture.h"

#include "customer/rules/CorporateRecord.h"
#include "tests/support/ScreenShape.h"

using namespace custtest;

// Shared steps for the corporate tests: entering a company, reopening it for correction and
// reading its rows back as one string. CorporateChecks below builds on it as well.
class CorporateEntry : public CustomerScreens {
protected:
    // Makes the row with this id the current one in the grid, because Edit works on the current
    // row. An id that is not listed leaves the selection alone, and the closing check, which reads
    // the current record, then reports it. That check is not fatal, so the caller still goes on.
    static void standOn(Tfr_MasterDataNasabahSLIK& f, const QString& id)
    {
        const int col = f.MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
        for (int r = 0; r < f.MyQNasabah.rowCount(); ++r)
            if (f.MyQNasabah.value(r, col).toString() == id)
                f.DBGrid1->setCurrentRow(r);
        EXPECT_EQ(f.MyQNasabah.text(QStringLiteral("nasabah_id")), id);
    }

    // Enters the company (with `officers`) and answers the number it got.
    QString enterCompany(const Company& c = Company(), const QList<Officer>& officers = {Officer()})
    {
        // The lambda runs while the dialog is open and its return value ends the dialog, so the
        // rows can only be read after this call.
        withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
            fillCorporate(d, c);
            for (const Officer& o : officers)
                addOfficer(d, o);
            // Each figure gets its own value, index 0 being 1000000 and index 25 being 26000000,
            // so two columns swapped on the way to the table show up as a wrong amount.
            for (int i = 0; i < custrules::kFinancialFigureCount; ++i)
                d.figures[i]->setValue((i + 1) * 1000000.0);
            // Replaces the 27000000 the loop has just set, so it must come after it. A loss has to
            // survive storing and reloading with its sign.
            d.figures[26]->setValue(-2500000);
            press(d, "bt_save");
            // Tag 2 is how these tests recognise an accepted save. On failure the messages shown
            // so far are printed, which usually names the refusing check.
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
            return d.result();
        });
        // Takes the highest corporate id as the new one. This holds while numbers are given out in
        // ascending order, so a test that plants a higher id beforehand would get that one back.
        return valueMain(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE jenis_debitur='1' ORDER BY nasabah_id DESC LIMIT 1"));
    }

    // Opens the corporate list's customer `id` with Edit and runs `steps`.
    void withEdit(const QString& id, const std::function<int(Tfr_EntryMasterDataNasabahBadanUsaha&)>& steps)
    {
        // The order matters: the list is switched first, then the row is chosen in it, then the
        // handler for the dialog is queued, and Edit is pressed last.
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            press(f, "bt_debitur_perorangan");
            standOn(f, id);
            // Queued before Edit is pressed, because that press opens the dialog modally and does
            // not return until it closes. The cast is unchecked, so the next modal dialog must be
            // the corporate entry.
            answers.nextModal([&](QDialog& dlg) {
                dlg.show();
                return steps(static_cast<Tfr_EntryMasterDataNasabahBadanUsaha&>(dlg));
            });
            press(f, "bt_edit");
        });
    }

    static QString row(const QString& columns, const QString& table, const QString& id)
    {
        // The schema marker %1 is replaced by itself so that valueMain can still fill it in. All
        // four arguments go in one arg call, which replaces in a single pass; chained calls would
        // overwrite the marker. CONCAT_WS skips NULL columns, so a NULL shortens the result and
        // does not leave an empty place between bars.
        return valueMain(QStringLiteral("SELECT CONCAT_WS('|', %2) FROM %1.%3 WHERE nasabah_id=%4")
                             .arg(QStringLiteral("%1"), columns, table, QuotedStr(id)));
    }
    static QString officers(const QString& id)
    {
        // One line per customer, with officers separated by bars and sorted by identity number, so
        // the result does not depend on the order of insertion. Each officer reads identity,
        // position, share, status, city and province, for example "3273010101700001 05 60.00 1
        // 0191 0100".
        return valueMain(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', nomor_identitas, kode_sandi_jabatan, pangsa_kepemilikan, "
                                        "status_pengurus, kode_sandi_kab, kode_sandi_prov) ORDER BY nomor_identitas SEPARATOR '|') "
                                        "FROM %1.nasabah_pengurus_pemilik WHERE nasabah_id=")
                         + QuotedStr(id));
    }
};

TEST_F(CorporateEntry, ANewCompanyIsStoredWholeInOneSave)
{
    // Differs from the default officer in identity, name, position and share; the remaining fields
    // keep their defaults, which is why both officers show the same status and region codes below.
    Officer second;
    second.identity = QStringLiteral("3273010101700002");
    second.name = QStringLiteral("BUDI HARTONO");
    second.position = QStringLiteral("51");
    second.share = 0;
    const QString id = enterCompany(Company(), {Officer(), second});
    // Fatal on purpose, since every query below looks the rows up by this id.
    ASSERT_EQ(id, ".000001");
    // Several inputs land in more than one column: the name in nama_nasabah and nama_perusahaan,
    // the tax number in npwp and no_id, the founding date in tgl_akte_awal and tgllahir. A change
    // to the save has to keep each pair filled.
    EXPECT_EQ(row(QStringLiteral("jenis_debitur, verifikasi, nama_nasabah, nama_perusahaan, npwp, no_id, status_gelar, "
                                 "tgl_akte_awal, tgllahir, no_akte_perubahan_terakhir, tgl_akte_perubahan_terakhir, alamat, "
                                 "kota_kab, propinsi, telpon, fax_perusahaan, alamat_legal, alamat_tagih, group_debitur, "
                                 "slik_kode_hub_ljk, slik_kode_gol_debitur, slik_kode_bidang_usaha, slik_kode_negara, userid"),
                  QStringLiteral("nasabah"), id),
              "1|0|PT MAJU BERSAMA|PT MAJU BERSAMA|0123456789012345|0123456789012345|01|2010-05-20|2010-05-20|AKTA-12|2010-05-20|"
              "JL. ASIA AFRIKA NO. 10|0191|0100|0224200000|0224200001|KTP|KTP|000|N|S25|004710|ID|501");
    // One address in all four blocks.
    EXPECT_EQ(row(QStringLiteral("ktp_alamat, surat_rt, kerja_rw, ktp_kota_kab, surat_nama_kabupaten, kerja_fax, lain_kota_kab, "
                                 "lain_propinsi, lain_kode_pos"),
                  QStringLiteral("nasabah_alamat"), id),
              "JL. ASIA AFRIKA NO. 10|003|004|0191|KOTA BANDUNG|0224200002|KOTA BANDUNG|JAWA BARAT|40153");
    EXPECT_EQ(row(QStringLiteral("nama_nasabah, no_identitas, no_identitas_nilai, lokasi_usaha_nilai, kegiatan_usaha"),
                  QStringLiteral("nasabah_cdd_edd"), id),
              "PT MAJU BERSAMA|NPWP : 0123456789012345, Alamat KTP = Alamat Domisili|1|1|PERDAGANGAN ECERAN");
    // The columns are figures 0, 25 and 26 of the entry, so this checks the first figure, the last
    // positive one and the negative one that replaced the loop's value.
    EXPECT_EQ(row(QStringLiteral("aset, laba_rugi_sebelum_pajak, laba_rugi_periode_berjalan, kode_kantor"),
                  QStringLiteral("nasabah_laporan_keuangan"), id),
              "1000000.00|26000000.00|-2500000.00|001");
    EXPECT_EQ(officers(id), "3273010101700001 05 60.00 1 0191 0100|3273010101700002 51 0.00 1 0191 0100");
    // Not related to the bank: no row of form 0005.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.apolo_f0005_nasabah")), "0");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ket FROM %1.user_log WHERE ket LIKE 'Entry Master%'")),
              "Entry Master Data Nasabah Badan Usaha : Verifikasi=0, Nasabah id=.000001, Nama Nasabah=PT MAJU BERSAMA");
    // The officer work table went with the dialog.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema=%1 AND table_name LIKE 'MyT%'")
                        .arg(QuotedStr(DbTemp))),
              "0");
}

TEST_F(CorporateEntry, AFoundingDeedOnTheBusinessDateIsStoredAsNoDateAndARelatedCompanyGetsItsRow)
{
    Company c;
    // A deed date equal to the business date counts as not entered. The date columns checked below
    // must therefore be NULL and not hold today's date.
    c.founded = SystemDate;
    withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        fillCorporate(d, c);
        // Relation T is what makes the two codes below necessary and gives the company its row in
        // apolo_f0005_nasabah; the first test stores relation N and finds no such row. Each Exit
        // handler is called by hand after its field is filled, in the order an officer would leave
        // them.
        type(d, "slik_kode_hubungan_ljk", QStringLiteral("T"));
        d.slik_kode_hubungan_ljkExit();
        type(d, "sandi_jenis_pihak_terkait", QStringLiteral("01"));
        d.sandi_jenis_pihak_terkaitExit();
        type(d, "sandi_hubungan_pihak_terkait", QStringLiteral("02"));
        d.sandi_hubungan_pihak_terkaitExit();
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
        return d.result();
    });
    // IFNULL writes out each missing date as a word. Without it CONCAT_WS would skip the NULLs and
    // the result could not tell one missing date from three.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(tgl_akte_awal, 'null'), IFNULL(tgllahir, 'null'), "
                                       "IFNULL(tgl_lahir_suami_atau_istri, 'null')) FROM %1.nasabah")),
              "null|null|null");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT_WS('|', nasabah_id, nama_terkait, no_identitas, jenis_terkait, hubungan_terkait) "
                                       "FROM %1.apolo_f0005_nasabah")),
              ".000001|PT MAJU BERSAMA|0123456789012345|01|02");
    // No officer entered: none stored.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_pengurus_pemilik")), "0");
}

TEST_F(CorporateEntry, EveryFieldComesBackInTheCorrectionAndTheChangeIsStored)
{
    const QString id = enterCompany();
    withEdit(id, [&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        EXPECT_EQ(d.sLabelCaption->text(), "Edit Data Master Nasabah Badan Usaha");
        // The number is the key of every row belonging to the customer, so a correction shows it
        // but does not let it be edited.
        EXPECT_FALSE(d.nasabah_id->isEnabled());
        EXPECT_EQ(d.nasabah_id->text(), id);
        EXPECT_EQ(d.nama_badan_usaha->text(), "PT MAJU BERSAMA");
        EXPECT_EQ(d.npwp_badan_usaha->text(), "0123456789012345");
        EXPECT_EQ(d.nm_jenis_badan_usaha->text(), "PERSEROAN TERBATAS");
        EXPECT_EQ(d.no_akte_badan_usaha->text(), "AKTA-12");
        EXPECT_EQ(d.tgl_akte_badan_usaha->date(), QDate(2010, 5, 20));
        EXPECT_EQ(d.no_akte_terakhir_badan_usaha->text(), "AKTA-12");
        EXPECT_EQ(d.edpenjamin_nama->text(), "ANDI WIJAYA");
        EXPECT_EQ(d.alamat->text(), "JL. ASIA AFRIKA NO. 10");
        EXPECT_EQ(d.rt->text(), "003");
        // The dialog works with city code 3273, while the tables hold 0191 for the same city, as
        // the first test shows. Loading has to translate the stored code back, and the name beside
        // it must fit.
        EXPECT_EQ(d.kode_kotakab->text(), "3273");
        EXPECT_EQ(d.nm_kotakab->text(), "KOTA BANDUNG");
        EXPECT_EQ(d.kelurahan->text(), "GEGERKALONG");
        EXPECT_EQ(d.no_telp1->text(), "0224200000");
        EXPECT_EQ(d.fax->text(), "0224200002");
        EXPECT_EQ(d.email->text(), "info@majubersama.co.id");
        EXPECT_EQ(d.slik_nm_gol_debitur->text(), "BADAN USAHA SWASTA");
        EXPECT_EQ(d.slik_nm_group_debitur->text(), "TIDAK TERMASUK GRUP USAHA");
        EXPECT_EQ(d.cb_jenis_debitur->currentData().toString(), "1");
        EXPECT_EQ(d.cb_verifikasi->currentText(), "0");
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 1);
        // Index 0 and index 26 come back with the values enterCompany left there, including the
        // negative sign.
        EXPECT_EQ(d.figures[0]->value(), 1000000.0);
        EXPECT_EQ(d.figures[26]->value(), -2500000.0);
        EXPECT_EQ(d.cdd->no_identitas_cdd->text(), "NPWP : 0123456789012345, Alamat KTP = Alamat Domisili");
        // The change of the name and the figures; the tax number changes npwp only.
        type(d, "nama_badan_usaha", QStringLiteral("PT MAJU BERSAMA SEJAHTERA"));
        type(d, "npwp_badan_usaha", QStringLiteral("9999999999999999"));
        d.figures[0]->setValue(7500000);
        d.cb_slik_go_public->setCurrentIndex(0);
        // Drops whatever was shown while loading and typing, so that a failure below prints only
        // the messages of this save.
        answers.clear();
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
        return d.result();
    });
    // no_id still holds the number of the first entry while npwp has the new one, so after a
    // correction the two may differ. The founding date was not touched and must survive the
    // update.
    EXPECT_EQ(row(QStringLiteral("nama_nasabah, npwp, no_id, go_public, tgllahir, userid"), QStringLiteral("nasabah"), id),
              "PT MAJU BERSAMA SEJAHTERA|9999999999999999|0123456789012345|Y|2010-05-20|501");
    EXPECT_EQ(row(QStringLiteral("aset, laba_rugi_periode_berjalan"), QStringLiteral("nasabah_laporan_keuangan"), id),
              "7500000.00|-2500000.00");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ket FROM %1.user_log WHERE ket LIKE 'Edit Master%'")),
              "Edit Master Data Nasabah : Verifikasi=0, Nasabah id=.000001, Nama Nasabah=PT MAJU BERSAMA SEJAHTERA");
    // No row of daftar_dblock may be left at 'Y' once the edit is over.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), "0");
}

TEST_F(CorporateEntry, OfficersAreRewrittenOnlyWhenChangedAndAnEditedOfficerStaysOneRow)
{
    const QString id = enterCompany();
    // The row id serves as a fingerprint. Comparing officer data would not reveal rows that were
    // deleted and inserted again with the same content.
    const QString stored = valueMain(QStringLiteral("SELECT id FROM %1.nasabah_pengurus_pemilik"));
    withEdit(id, [&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        // Changes the customer but not the officer list, so the save has something to store while
        // the officer rows must stay as they are.
        type(d, "edpenjamin_nama", QStringLiteral("CITRA"));
        press(d, "bt_save");
        return d.result();
    });
    // Untouched officers keep their stored rows.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT id FROM %1.nasabah_pengurus_pemilik")), stored);

    withEdit(id, [&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        // The stored officer is already this customer's: the dialog warns
        // and goes on; his identity number changes.
        answers.nextModal([&](QDialog& dlg) {
            // This handler runs inside the press of the edit button further down; the officer
            // dialog is closed again before that press returns.
            auto& o = static_cast<Tfr_EntryDataPengurusBadanUsaha&>(dlg);
            dlg.show();
            EXPECT_EQ(o.sLabelCaption->text(), "Edit Data Pengurus");
            EXPECT_EQ(o.nama_pengurus->text(), "ANDI WIJAYA");
            EXPECT_EQ(o.nm_kotakab->text(), "KOTA BANDUNG");
            EXPECT_EQ(o.alamat_email->text(), "andi@mail.com");
            EXPECT_EQ(o.pangsa_kepemilikan->value(), 60.0);
            // He is stored for this customer already: a warning, no refusal.
            o.no_identitas_pengurusExit();
            // The Exit handler has already run on the old number and given its warning. The new
            // number differs in its last digit only, from 1 to 9.
            o.no_identitas_pengurus->setText(QStringLiteral("3273010101700009"));
            // Index 1 is stored as status 2, as the final check of this test shows.
            o.cb_status_pengurus->setCurrentIndex(1);
            o.bt_save->click();
            return o.result();
        });
        press(d, "bt_edit_pengurus");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("No Identitas Pengurus tersebut sudah ada dalam system")));
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 1);
        press(d, "bt_save");
        return d.result();
    });
    // One row with the new identity and status, and the share still 60.00. Had the edit added an
    // officer instead of replacing him, the old number would appear as a second entry.
    EXPECT_EQ(officers(id), "3273010101700009 05 60.00 2 0191 0100");
}

TEST_F(CorporateEntry, TheOfficerListRefusesAnIdentityListedTwiceAndWarnsOfSharesThatDoNotFitThePosition)
{
    // The whole test runs in one dialog and each step builds on the list left by the one before:
    // empty, then four rows, five, and four again. Moving a step changes the counts that follow
    // it.
    withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        fillCorporate(d);
        answers.clear();
        // With an empty list both buttons only answer with a message. No dialog is queued here, so
        // neither may open one, and the changed flag must stay false.
        press(d, "bt_edit_pengurus");
        press(d, "bt_delete_pengurus");
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, tidak ada data...!", "Maaf, tidak ada data...!"}));
        EXPECT_FALSE(NasOwnersChanged);

        struct ShareCase {
            const char* identity;
            const char* position;
            double share;
            // A null pointer means that no message at all is expected.
            const char* warning;
        };
        // Position 05 needs a share and gets 0, position 55 must have none and gets 10, so both
        // warn. Positions 30 with 40 and 01 with 100 fit and stay silent.
        const ShareCase cases[] = {
            {"1000000000000001", "05", 0, "Maaf untuk Jabatan Pemilik, harus mengisi Pangsa Kepemilikan...!"},
            {"1000000000000002", "55", 10, "Maaf untuk Jabatan Bukan Pemilik, harus mengisi Pangsa Kepemilikan=0 !"},
            {"1000000000000003", "30", 40, nullptr},
            {"1000000000000004", "01", 100, nullptr},
        };
        for (const ShareCase& c : cases) {
            answers.clear();
            Officer o;
            o.identity = QString::fromLatin1(c.identity);
            o.position = QString::fromLatin1(c.position);
            o.share = c.share;
            addOfficer(d, o);
            // A warning only: the row is listed all the same.
            EXPECT_EQ(answers.messageTexts(), c.warning ? QStringList{QString::fromLatin1(c.warning)} : QStringList()) << c.identity;
        }
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 4);
        EXPECT_TRUE(NasOwnersChanged);
        // A full share fits the list.
        EXPECT_EQ(d.MyQPengurusPemilik.value(3, d.MyQPengurusPemilik.fieldIndex(QStringLiteral("pangsa_kepemilikan"))).toString(),
                  "100.00");

        answers.clear();
        // This identity is not among the four listed so far, so it becomes the fifth row. The next
        // one, 1000000000000001, is already the first row and is refused. That makes one message
        // for two attempts, and five rows.
        addOfficer(d);  // 3273010101700001 for the second time
        Officer again;
        again.identity = QStringLiteral("1000000000000001");
        addOfficer(d, again);
        EXPECT_EQ(answers.messageTexts(),
                  (QStringList{"No Identitas Pengurus tersebut sudah ada dalam daftar pengurus...!"}));
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 5);

        // Declining the delete changes nothing.
        answers.nextQuestion(false);
        press(d, "bt_delete_pengurus");
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 5);
        answers.nextQuestion(true);
        press(d, "bt_delete_pengurus");
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 4);

        // A new office renumbers the customer and moves the officers along.
        const QString before = d.nasabah_id->text();
        // Calling the handler directly is enough to draw a new number, without choosing another
        // office first. The listed officers must take on that number, or they would drop out of
        // the list.
        d.cb_kantorClick();
        EXPECT_NE(d.nasabah_id->text(), before);
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 4);
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
        return d.result();
    });
    // The join finds officers only through the id of the saved customer. Rows still carrying the
    // number from before the office change would not be counted, and the result would fall below
    // 4.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_pengurus_pemilik p JOIN %1.nasabah n ON "
                                       "n.nasabah_id = p.nasabah_id WHERE n.nama_nasabah='PT MAJU BERSAMA'")),
              "4");
}

TEST_F(CorporateEntry, AFailingStatementLeavesTheCustomerAndHisOfficersAsTheyWere)
{
    const QString id = enterCompany();
    const QString before = officers(id);
    // Makes any update of the financial statement fail with an error of its own, whose text can be
    // recognised in the message shown. Entry of the company came first and is not affected.
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_uji_gagal BEFORE UPDATE ON %1.nasabah_laporan_keuangan FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'laporan keuangan ditolak'"));
    // A new name, a deleted officer and an added one are all pending when the save fails, so both
    // tables checked below would show a save that was stored in part.
    withEdit(id, [&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        type(d, "nama_badan_usaha", QStringLiteral("PT BERUBAH"));
        // The two queued answers belong to different questions: this one confirms the deletion,
        // the later false declines to repeat the failed save. Each must be queued directly before
        // its own press.
        answers.nextQuestion(true);
        press(d, "bt_delete_pengurus");
        addOfficer(d, Officer{QStringLiteral("5555555555555555"), QStringLiteral("BARU"), QStringLiteral("52"), 0, 0});
        answers.nextQuestion(false);  // no retry
        press(d, "bt_save");
        return d.result();
    });
    execMain(QStringLiteral("DROP TRIGGER %1.tr_uji_gagal"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("laporan keuangan ditolak")));
    // Retry 0 is the offer after the first failure. Declining it ends the save.
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral(" Proses Reset Gagal...!, Coba lagi (Retry 0) ?")));
    EXPECT_EQ(row(QStringLiteral("nama_nasabah"), QStringLiteral("nasabah"), id), "PT MAJU BERSAMA");
    EXPECT_EQ(officers(id), before);
}

TEST_F(CorporateEntry, ANumberTakenByAnotherWorkstationMeanwhileGivesTheNextOne)
{
    // Another workstation stores a customer under the number this one
    // settled, after the dialog's checks and before the save reaches the
    // server (played by a trigger on the user log, written in between).
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_uji_nomor AFTER INSERT ON %1.user_log FOR EACH ROW INSERT INTO %1.nasabah "
                            "(nasabah_id, nama_nasabah, jenis_debitur) VALUES ('.000001', 'PT LAIN', '1')"));
    withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        fillCorporate(d);
        addOfficer(d);
        press(d, "bt_save");
        return d.result();
    });
    execMain(QStringLiteral("DROP TRIGGER %1.tr_uji_nomor"));
    // The next number is taken without asking the officer anything.
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(valueMain(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(nasabah_id, ' ', nama_nasabah) ORDER BY nasabah_id SEPARATOR '|') "
                                       "FROM %1.nasabah")),
              ".000001 PT LAIN|.000002 PT MAJU BERSAMA");
    // With DISTINCT a table gives a single number only if all its rows carry the same one. A row
    // left under the first number would show as ".000001,.000002", or as .000001 alone.
    for (const char* table : {"nasabah_pengurus_pemilik", "nasabah_laporan_keuangan", "nasabah_alamat", "nasabah_cdd_edd"})
        EXPECT_EQ(valueMain(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT nasabah_id) FROM %1.") + QString::fromLatin1(table)), ".000002")
            << table;
}

namespace {

// One row of the corporate checks: what is typed and what the confirm says.
struct CheckCase {
    const char* name;
    // Runs on a form already filled with a valid company, so each case changes only what it is
    // about.
    std::function<void(Tfr_EntryMasterDataNasabahBadanUsaha&)> input;
    QStringList messages;  // shown by the confirm, in order
    bool confirmed;
};

}  // namespace

// CorporateEntry already brings the GoogleTest base class, so only the parameter interface is
// added. Deriving from TestWithParam would bring in that base a second time.
class CorporateChecks : public CorporateEntry, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CorporateChecks, TheConfirmAnswersAsTheBankDoes)
{
    const CheckCase& c = GetParam();
    // A verified namesake founded on another day, and one founded the same
    // day whose verification is still open.
    addCustomer(QStringLiteral(".900001"), QStringLiteral("PT NAMA SAMA"), QString(), QString(), QString(), QStringLiteral("1"),
                QStringLiteral("1"));
    // The default company was founded on 2010-05-20. This namesake gets another day, while .900002
    // gets exactly that day, so by default only the second one agrees in date.
    execMain(QStringLiteral("UPDATE %1.nasabah SET tgllahir='2001-01-01' WHERE nasabah_id='.900001'"));
    addCustomer(QStringLiteral(".900002"), QStringLiteral("PT BELUM VERIFIKASI"), QString(), QString(), QString(), QStringLiteral("1"));
    execMain(QStringLiteral("UPDATE %1.nasabah SET tgllahir='2010-05-20' WHERE nasabah_id='.900002'"));
    bool confirmed = false;
    withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        fillCorporate(d);
        c.input(d);
        // Comes after the input, because Exit handlers called there may show messages of their
        // own; only those of the confirm are compared.
        answers.clear();
        press(d, "bt_save");
        confirmed = d.Tag() == 2;
        // A refused confirm leaves the dialog open, so the test has to end it with Rejected. The
        // outcome is kept outside the lambda for the check after closing.
        return confirmed ? d.result() : int(QDialog::Rejected);
    });
    EXPECT_EQ(answers.messageTexts(), c.messages);
    EXPECT_EQ(confirmed, c.confirmed);
}

// The cases pair each refusal with a neighbour that passes. An identity of 16 digits is accepted
// and one of 17 refused, while a blank one is allowed. A case may also expect a message and still
// be confirmed, which is how a warning differs from a refusal.
INSTANTIATE_TEST_SUITE_P(
    Corporate, CorporateChecks,
    ::testing::Values(
        CheckCase{"blankIdentity", [](auto& d) { d.npwp_badan_usaha->clear(); }, {}, true},
        CheckCase{"sixteenDigits", [](auto& d) { d.npwp_badan_usaha->setText(QStringLiteral("1234567890123456")); }, {}, true},
        CheckCase{"seventeenDigits",
                  [](auto& d) { d.npwp_badan_usaha->setText(QStringLiteral("12345678901234567")); },
                  {"Maaf Isi Identitas Badan Harus Kurang Dari/Sama Dengan 16 Digit...!"},
                  false},
        CheckCase{"dottedIdentity",
                  [](auto& d) { d.npwp_badan_usaha->setText(QStringLiteral("01.23")); },
                  {"pengisian format NPWP tidak benar...!"},
                  false},
        CheckCase{"qqInTheMiddle",
                  [](auto& d) { d.nama_badan_usaha->setText(QStringLiteral("PT ABC qq BUDI")); },
                  {"Nama Nasabah tidak boleh menggunakan QQ...!"},
                  false},
        // Whatever page shows: the refusal does not depend on the name being seen.
        CheckCase{"qqAtTheEndSeenFromAnotherPage",
                  [](auto& d) {
                      // Here QQ stands at the end and directly after other letters, unlike the
                      // case above, where it is a separate word in small letters. Both are
                      // refused.
                      d.nama_badan_usaha->setText(QStringLiteral("CV MAJUQQ"));
                      d.sPageControl1->setCurrentIndex(3);
                      // A restore of the program keeps the page.
                      ztest::restoreAfterMinimising(d);
                      EXPECT_EQ(d.sPageControl1->currentIndex(), 3);
                  },
                  {"Nama Nasabah tidak boleh menggunakan QQ...!"},
                  false},
        CheckCase{"ratingWithoutInstitution",
                  [](auto& d) { d.slik_peringkat_rating->setText(QStringLiteral("AA")); },
                  {"Kode Lembaga pemeringkat masih kosong !\r\n"},
                  false},
        CheckCase{"ratingTypedThenCleared",
                  [](auto& d) {
                      // The check goes by what the field holds at the confirm, not by whether it
                      // was ever touched, so no institution is asked for.
                      d.slik_peringkat_rating->setText(QStringLiteral("AA"));
                      d.slik_peringkat_rating->clear();
                  },
                  {},
                  true},
        CheckCase{"relatedWithoutCodes",
                  [](auto& d) {
                      // With relation T both codes become compulsory. The two complaints are
                      // gathered into one message, not shown one after the other.
                      d.slik_kode_hubungan_ljk->setText(QStringLiteral("T"));
                      d.slik_kode_hubungan_ljkExit();
                  },
                  {"Sandi Jenis Pihak Terkait masih kosong !\r\nSandi Hubungan Pihak Terkait masih kosong !\r\n"},
                  false},
        CheckCase{"relationN", [](auto& d) { d.slik_kode_hubungan_ljkExit(); }, {}, true},
        CheckCase{"verifiedNamesakeFoundedTheSameDay",
                  [](auto& d) {
                      // Name and day both match .900001, which is verified, so the entry is
                      // refused. Each of the next two cases lacks one of these conditions: the day
                      // differs (2010-05-20 against 2001-01-01), or the namesake is unverified.
                      // Both only warn and go through.
                      d.nama_badan_usaha->setText(QStringLiteral("PT NAMA SAMA"));
                      d.tgl_akte_badan_usaha->setDate(QDate(2001, 1, 1));
                  },
                  {"Nama Badan Usaha tersebut sudah ada dalam system...!,\r\nsilahkan di cek kembali...!"},
                  false},
        CheckCase{"verifiedNamesakeFoundedAnotherDay",
                  [](auto& d) { d.nama_badan_usaha->setText(QStringLiteral("PT NAMA SAMA")); },
                  {"Nama Badan Usaha tersebut kemungkinan sudah ada dalam system...!,\r\n silahkan di cek kembali...!"},
                  true},
        CheckCase{"unverifiedNamesakeFoundedTheSameDay",
                  [](auto& d) { d.nama_badan_usaha->setText(QStringLiteral("PT BELUM VERIFIKASI")); },
                  {"Nama Badan Usaha tersebut kemungkinan sudah ada dalam system...!,\r\n silahkan di cek kembali...!"},
                  true},
        CheckCase{"levelWithoutChoice",
                  [](auto& d) { d.cdd->chkinformasilain_nilai->select(-1); },
                  {"Maaf, Tingkat Risiko Informasi Lain belum dipilih, silahkan dipilih terlebih dahulu...!"},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorporateEntry, CancellingAsksOnlyAfterAChange)
{
    withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        // Nothing was typed, so the dialog must close without a question. No answer is queued for
        // one.
        press(d, "bt_cancel");
        EXPECT_EQ(answers.questionsAsked(), 0);
        return d.result();
    });
    withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        // Sends real key events, as an officer's typing does, so the dialog notices the change in
        // the usual way.
        QTest::keyClicks(d.nama_badan_usaha, QStringLiteral("PT"));
        answers.nextQuestion(false);  // keep the dialog open
        press(d, "bt_cancel");
        // Exactly one entry: the question appears once, and the untouched dialog before it has
        // left no message behind.
        EXPECT_EQ(answers.messageTexts(), QStringList{"Batalkan Perubahan Data ?"});
        EXPECT_TRUE(d.isVisible());
        answers.nextQuestion(true);
        press(d, "bt_cancel");
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "0");
}

TEST_F(CorporateEntry, TheFoundingDeedTypedLetterByLetterIsTheLastDeedUntilOneIsTyped)
{
    withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
        // Typed in small letters, kept in capitals.
        QTest::keyClicks(d.no_akte_badan_usaha, QStringLiteral("akta-9"));
        EXPECT_EQ(d.no_akte_badan_usaha->text(), "AKTA-9");
        EXPECT_EQ(d.no_akte_terakhir_badan_usaha->text(), "AKTA-9");
        // The date of the last deed follows in the same way as long as the two deed numbers are
        // still the same.
        d.tgl_akte_badan_usaha->setDate(QDate(2015, 2, 1));
        EXPECT_EQ(d.tgl_akte_perubahan_badan_usaha->date(), QDate(2015, 2, 1));
        // From here the last deed has a number of its own. The further key typed into the founding
        // deed must not overwrite B-1.
        d.no_akte_terakhir_badan_usaha->setText(QStringLiteral("B-1"));
        QTest::keyClicks(d.no_akte_badan_usaha, QStringLiteral("0"));
        EXPECT_EQ(d.no_akte_terakhir_badan_usaha->text(), "B-1");
        // The date stops following as well, although the last deed's date was never entered by
        // itself: it stays at 2015-02-01 while the founding date moves to 2016-03-01. Giving the
        // last deed its own number is enough to separate both fields.
        d.tgl_akte_badan_usaha->setDate(QDate(2016, 3, 1));
        EXPECT_EQ(d.tgl_akte_perubahan_badan_usaha->date(), QDate(2015, 2, 1));
        answers.nextQuestion(true);
        return int(QDialog::Rejected);
    });
}
