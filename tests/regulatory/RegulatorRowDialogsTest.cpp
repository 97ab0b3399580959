// Goal: the regulator-row correction dialogs behave as their callers rely
// on. The APOLO 0600 dialog's code checks name a missing code by the
// field's hint (or plainly, for the later codes), count a heading row as
// missing, never clear a description; its account check warns about
// another loan's account; a picked sector outside the loan use's sectors is
// refused; closing it changed asks first. The SLIK loan-attribute dialog
// requires the macet cause for class 4 only and the restructuring method
// for a frequency above 0, names the first empty required field, and asks
// before closing only after a change. The collateral summary dialog holds
// kind "8" to no listed record and binding "z". The SLIK collateral entry of
// one record proposes its values from the record (a vehicle's owner and
// title, a land's SHM before its SHGB), refuses a typed mark outside the
// allowed ones, requires a rated kind's rating and a pari passu share, and
// writes its row keeping the row's first operation.
// Method: the dialogs created as their callers create them, fields filled,
// buttons pressed, answers scripted; code rows written into the test schema.

#include "core/AmountInput.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "regulatory/EntryAgunanKreditSID.h"
#include "regulatory/EntryAgunanSLIK.h"
#include "regulatory/EntryKreditLapbulSID.h"
#include "regulatory/EntrykreditFormApolo0600.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/support/Answers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using regtest::exec;

class RegulatorRowDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb();
        auto apolo = [](const QString& sql) { ztest::testDb().exec(QString(sql).replace(QStringLiteral("$AP"), DbApolo)); };
        apolo(QStringLiteral("DELETE FROM $AP.apolo_ref_kotakab"));
        apolo(QStringLiteral("INSERT INTO $AP.apolo_ref_kotakab (sandi, nama_kotakab, selectable) VALUES ('0191', 'KOTA CIMAHI', 1), "
                             "('0100', 'JAWA BARAT', 0)"));
        apolo(QStringLiteral("DELETE FROM $AP.apolo_ref_sektor_kur"));
        apolo(QStringLiteral("INSERT INTO $AP.apolo_ref_sektor_kur (sandi, sektor_kur) VALUES ('01', 'PERTANIAN')"));
        apolo(QStringLiteral("DELETE FROM $AP.apolo_ref_sektor_ekonomi"));
        apolo(QStringLiteral("INSERT INTO $AP.apolo_ref_sektor_ekonomi (sandi, sektor_ekonomi, sandi_jenis_penggunaan) VALUES "
                             "('001110', 'PERTANIAN PADI', NULL), ('009900', 'LAINNYA', NULL), ('004711', 'RUMAH', '39')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('R-1', 'R-2')"));
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor) VALUES ('R-1', 'N1', '001'), ('R-2', 'N2', '001')"));
    }
    void TearDown() override { exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('R-1', 'R-2')")); }
    static void press(QWidget& w, const char* name) { w.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }
    ztest::ScriptedAnswers answers;
};

TEST_F(RegulatorRowDialogs, ApoloCodeChecksAndAccountCheck)
{
    Tfr_EntrykreditFormApolo0600 f;
    QLineEdit* lokasi = f.edit(QStringLiteral("sandi_lokasi_penggunaan"));
    QLineEdit* lokasiName = f.findChild<QLineEdit*>(QStringLiteral("nm_sandi_lokasi_penggunaan"));
    struct Case {
        const char* field;
        const char* code;
        bool known;
        const char* message;  // shown when not known
    };
    const Case cases[] = {
        {"sandi_lokasi_penggunaan", "0191", true, ""},
        // A heading row is no code; the message keeps the hint's blank.
        {"sandi_lokasi_penggunaan", "0100", false, "sandi Lokasi Penggunaan  tersebut tidak ada"},
        {"sandi_sektor_kur", "99", false, "Kode sandi tersebut tidak ada"},
        {"sandi_sektor_kur", "01", true, ""},
    };
    for (const Case& c : cases) {
        answers.clear();
        f.edit(QString::fromLatin1(c.field))->setText(QString::fromLatin1(c.code));
        EXPECT_EQ(f.CodeExit(QString::fromLatin1(c.field)), c.known) << c.field << " " << c.code;
        if (!c.known)
            EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.code;
    }
    // The description stays through an unknown and an empty code.
    EXPECT_EQ(lokasiName->text(), QStringLiteral("KOTA CIMAHI"));
    lokasi->clear();
    EXPECT_TRUE(f.CodeExit(QStringLiteral("sandi_lokasi_penggunaan")));
    EXPECT_EQ(lokasiName->text(), QStringLiteral("KOTA CIMAHI"));

    // The account check leaves out the loan being corrected.
    Apolo0600Mode = QStringLiteral("2");
    f.OpenedAccount = QStringLiteral("R-1");
    f.edit(QStringLiteral("no_rekening"))->setText(QStringLiteral("R-1"));
    f.setTag(0);
    answers.clear();
    f.no_rekeningExit();
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    EXPECT_EQ(f.Tag(), 1);  // left: changed, even without a warning
    f.edit(QStringLiteral("no_rekening"))->setText(QStringLiteral("R-2"));
    f.no_rekeningExit();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Nomor Rekening sudah ada...!")});
}

TEST_F(RegulatorRowDialogs, ApoloSectorPickFollowsTheUseAndClosingAsksAfterAChange)
{
    Tfr_EntrykreditFormApolo0600 f;
    // The picker opened for the sector offers the codes the loan's use
    // allows, and takes `code` when it is offered.
    QStringList offered;
    auto pick = [&](const char* code) {
        offered.clear();
        answers.nextModal([code, &offered](QDialog& d) {
            d.show();
            auto* grid = d.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            for (int r = 0; r < grid->model()->rowCount(); ++r) {  // the code is the list's second column
                offered << grid->model()->index(r, 1).data().toString();
                if (offered.last() == QLatin1String(code))
                    grid->setCurrentIndex(grid->model()->index(r, 1));
            }
            if (offered.contains(QLatin1String(code)))
                d.findChild<QAbstractButton*>(QStringLiteral("bt_pilih"))->click();
            else
                d.reject();
            return d.result();
        });
        f.searchClick(QStringLiteral("sandi_sektor_ekonomi"));
    };
    QLineEdit* sector = f.edit(QStringLiteral("sandi_sektor_ekonomi"));
    f.edit(QStringLiteral("sandi_jenis_penggunaan"))->setText(QStringLiteral("10"));
    pick("001110");  // inside "001110" to "009000": not for use 10, not offered
    EXPECT_EQ(offered, QStringList{"009900"});
    EXPECT_EQ(sector->text(), QString());
    pick("009900");
    EXPECT_EQ(sector->text(), QStringLiteral("009900"));
    f.edit(QStringLiteral("sandi_jenis_penggunaan"))->setText(QStringLiteral("39"));
    pick("004711");
    EXPECT_EQ(offered, QStringList{"004711"});
    EXPECT_EQ(sector->text(), QStringLiteral("004711"));
    // Another use: only the sectors of no use.
    f.edit(QStringLiteral("sandi_jenis_penggunaan"))->setText(QStringLiteral("99"));
    pick("009900");
    EXPECT_EQ(offered, (QStringList{"001110", "009900"}));
    EXPECT_EQ(sector->text(), QStringLiteral("009900"));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("kriteria")));

    // Unchanged (Tag 0) closes without a question; changed asks, and No
    // keeps it open.
    f.setTag(0);
    f.show();
    answers.clear();
    press(f, "bt_cancel");
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_FALSE(f.isVisible());
    f.show();
    f.setTag(0);
    f.edit(QStringLiteral("kode_kelompok_kredit"))->setText(QStringLiteral("A"));
    EXPECT_EQ(f.Tag(), 1);
    answers.nextQuestion(false);
    press(f, "bt_cancel");
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(f.isVisible());
    // The two codes added last do not mark the dialog changed.
    f.setTag(0);
    f.edit(QStringLiteral("sandi_jenis_ckpn"))->setText(QStringLiteral("1"));
    f.amountField(QStringLiteral("baki_debet"))->setAmount(Amount::fromText(QStringLiteral("5")));
    EXPECT_EQ(f.Tag(), 0);
}

TEST_F(RegulatorRowDialogs, SlikDialogRequiresByClassAndFrequency)
{
    Tfr_EntryKreditLapbulSID f;
    f.no_rekening->setText(QStringLiteral("R-1"));
    f.nm_nasabah->setText(QStringLiteral("ANI"));
    for (const char* c : {"slik_sifat_kredit", "slik_jenis_kredit", "slik_kode_skim", "slik_kategori_debitur", "slik_jenis_penggunaan",
                          "slik_orientasi_penggunaan", "slik_sektor_ekonomi", "slik_dati2", "slik_jenis_suku_bunga",
                          "slik_program_pemerintah", "slik_sumber_dana", "slik_kode_kondisi"})
        f.codeEdit(QString::fromLatin1(c))->setText(QStringLiteral("9"));
    f.show();
    // Class 4 opens the macet date and requires the cause; the first
    // empty required field is the one named.
    f.cb_slik_kolektiblitas->setCurrentIndex(3);
    f.cb_slik_kolektiblitasExit();
    EXPECT_TRUE(f.slik_tgl_macet->isVisible());
    f.slik_frek_restrukturisasi->setValue(1);
    press(f, "bt_save");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode Sebab Macet masih kosong !")});
    f.codeEdit(QStringLiteral("slik_kode_sebab_macet"))->setText(QStringLiteral("01"));
    answers.clear();
    press(f, "bt_save");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode Cara Restrukturisasi masih kosong !")});
    // Back to 0 and to class 1: neither is required, the cause is cleared.
    f.slik_frek_restrukturisasi->setValue(0);
    f.cb_slik_kolektiblitas->setCurrentIndex(0);
    f.cb_slik_kolektiblitasExit();
    EXPECT_FALSE(f.slik_tgl_macet->isVisible());
    EXPECT_EQ(f.codeEdit(QStringLiteral("slik_kode_sebab_macet"))->text(), QString());
    answers.clear();
    press(f, "bt_save");
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    EXPECT_EQ(f.Tag(), 2);
    // The older system's page is carried, never shown and disabled: the save
    // above went past its empty lists.
    const int sid = f.PageControl1->indexOf(f.TabSID);
    ASSERT_GE(sid, 0);
    EXPECT_EQ(f.PageControl1->tabText(sid), QStringLiteral("Data SID"));
    EXPECT_FALSE(f.PageControl1->isTabVisible(sid));
    EXPECT_FALSE(f.TabSID->isEnabled());
    EXPECT_EQ(f.cb_sidjenisfasilitas->count(), 2);
    EXPECT_EQ(f.cb_sidjenisfasilitas->itemText(1), QStringLiteral("0605=Diberikan Langsung Kepada Debitur"));
}

TEST_F(RegulatorRowDialogs, SlikDialogAsksBeforeClosingOnlyAfterAChange)
{
    Tfr_EntryKreditLapbulSID f;
    exec(QStringLiteral("DELETE FROM $DB.slik_ref_sektor_ekonomi WHERE kode='ZZ9'"));
    // A caller's preset runs the code's check, which marks the dialog;
    // the caller then sets Tag 0, so closing unchanged asks nothing.
    f.codeEdit(QStringLiteral("slik_sektor_ekonomi"))->setText(QStringLiteral("ZZ9"));
    EXPECT_FALSE(f.codeExit(QStringLiteral("slik_sektor_ekonomi")));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode tersebut tidak ada")});
    EXPECT_EQ(f.Tag(), 1);
    f.MarkFieldsFilled();
    f.setTag(0);
    f.show();
    answers.clear();
    press(f, "bt_cancel");
    EXPECT_EQ(answers.questionsAsked(), 0);
    f.show();
    QTest::keyClicks(f.slik_keterangan, QStringLiteral("X"));
    answers.nextQuestion(false);
    press(f, "bt_cancel");
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(RegulatorRowDialogs, CollateralSummaryKindEightNeedsNoRecordAndBindingZ)
{
    exec(QStringLiteral("INSERT IGNORE INTO $DB.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES "
                        "('8', 'TANPA AGUNAN'), ('1', 'KENDARAAN')"));
    exec(QStringLiteral("INSERT IGNORE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default) "
                        "VALUES ('z', 'TANPA PENGIKATAN', 0), ('Z', 'LAINNYA', 0)"));
    // The binding's default share as this test reads it, whatever another
    // test of the suite left under its code.
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default) "
                        "VALUES ('a', 'HAK TANGGUNGAN', 75)"));
    Tfr_EntryAgunanKreditSID f;
    const QString table = SidTempAgunanTable;
    EXPECT_TRUE(table.contains(QStringLiteral("MyTDaftarAgunanSID")));
    f.no_rekening->setText(QStringLiteral("R-1"));
    f.nm_nasabah->setText(QStringLiteral("ANI"));
    struct Case {
        const char* kind;
        const char* binding;
        bool listed;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {"8", "z", false, ""},
        {"8", "Z", false, "Maaf, jenis agunan tidak sesuai dengan ikatan agunan...!"},
        {"8", "z", true, "Maaf, jenis agunan tidak sesuai dengan data agunan...!"},
        {"1", "a", false, "Maaf, Data agunan masih kosong...!"},
        {"1", "a", true, ""},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM %1").arg(table));
        if (c.listed)
            exec(QStringLiteral("INSERT INTO %1 (agunan_id, kode_kantor, no_rekening_agunan) VALUES ('AG-1', '001', 'R-1')").arg(table));
        f.refreshList();
        f.selectKind(QString::fromLatin1(c.kind));
        f.selectBinding(QString::fromLatin1(c.binding));
        f.setTag(0);
        f.show();
        answers.clear();
        press(f, "bt_save");
        if (*c.message) {
            EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.kind << c.binding << c.listed;
            EXPECT_TRUE(f.isVisible());
        } else {
            EXPECT_TRUE(answers.messageTexts().isEmpty()) << c.kind << c.binding << c.listed;
            EXPECT_EQ(f.Tag(), 2);
        }
    }
    // A binding chosen sets the guaranteed share to its default.
    f.selectBinding(QStringLiteral("a"));
    f.cb_kreikatanagunanClick();
    EXPECT_EQ(f.persen_dijamin->amount().toSql(2), QStringLiteral("75.00"));
    exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
}

TEST_F(RegulatorRowDialogs, SlikCollateralEntryProposesFromTheRecordAndSavesItsRow)
{
    exec(QStringLiteral("INSERT IGNORE INTO $DB.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES ('1', 'KENDARAAN')"));
    exec(QStringLiteral("INSERT IGNORE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum) VALUES "
                        "('a', 'HAK TANGGUNGAN')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET tgl_realisasi='2026-02-01' WHERE no_rekening='R-1'"));
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('AG-V', 'AG-T')"));
    exec(QStringLiteral("DELETE FROM $DB.slik_agunan WHERE no_rekening='R-1'"));
    exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_kantor, no_rekening_agunan, jenis_agunan_detail, ikatan_agunan_detail, "
                        "kend_no_bpkb, kend_atas_nama, tanah_nama_pemilik, alamat_agunan, dati2_lokasi_agunan, nilai_agunan, "
                        "nilai_agunan_bank) VALUES ('AG-V', '001', 'R-1', '1', 'a', 'K-123', 'ANI', 'BUDI', 'JL. A', '0191', 9000000, "
                        "8000000), ('AG-T', '001', 'R-1', '1', 'a', NULL, NULL, 'BUDI', 'JL. B', '0191', 5000000, 4000000)"));
    exec(QStringLiteral("UPDATE $DB.kre_agunan SET tanah_no_shm='S-1', tanah_no_shgb='G-2' WHERE agunan_id='AG-T'"));
    {
        Tfr_EntryAgunanSLIK e;
        e.LoadItem(QStringLiteral("001"), QStringLiteral("AG-T"), QStringLiteral("R-1"));
        // A land record with SHM and SHGB numbers: the SHM is the proof.
        EXPECT_EQ(e.slik_bukti_kepemilikan->text(), QStringLiteral("SHM No. S-1"));
        EXPECT_EQ(e.slik_nama_pemilik->text(), QStringLiteral("BUDI"));
    }
    Tfr_EntryAgunanSLIK e;
    e.LoadItem(QStringLiteral("001"), QStringLiteral("AG-V"), QStringLiteral("R-1"));
    EXPECT_EQ(e.slik_status_agunan->currentText(), QStringLiteral("1 - Tersedia"));
    EXPECT_EQ(e.slik_jenis_agunan->text(), QStringLiteral("176"));
    EXPECT_EQ(e.slik_kode_jenis_pengikatan->text(), QStringLiteral("99"));
    EXPECT_EQ(e.slik_nama_pemilik->text(), QStringLiteral("ANI"));
    EXPECT_EQ(e.slik_bukti_kepemilikan->text(), QStringLiteral("BPKB No. K-123"));
    EXPECT_EQ(e.slik_tgl_penilaian_ljk->date(), QDate(2026, 2, 1));
    for (QComboBox* c : {e.slik_paripasu, e.slik_join_account, e.slik_diasuransikan})
        EXPECT_EQ(c->currentText(), QStringLiteral("T")) << c->objectName().toStdString();
    e.show();
    // A key outside the owner's allowed marks is dropped with the warning.
    answers.clear();
    QTest::keyClicks(e.slik_nama_pemilik, QStringLiteral("#"));
    EXPECT_EQ(e.slik_nama_pemilik->text(), QStringLiteral("ANI"));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Format penulisan harus huruf, spasi dan karakter &,()-'")});
    // A rated kind needs its rating; pari passu "Y" its share.
    struct Case {
        const char* kind;
        const char* paripasu;
        const char* refusal;
    };
    const Case cases[] = {
        {"086", "T", "Peringkat Agunan"},
        {"176", "Y", "Persentase Paripasu"},
    };
    for (const Case& c : cases) {
        e.slik_jenis_agunan->setText(QString::fromLatin1(c.kind));
        e.slik_paripasu->setCurrentText(QString::fromLatin1(c.paripasu));
        answers.clear();
        e.bt_save->click();
        EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.refusal))) << c.kind;
        EXPECT_TRUE(e.isVisible()) << c.kind;
    }
    e.slik_paripasu->setCurrentText(QStringLiteral("T"));
    answers.clear();
    e.bt_save->click();
    EXPECT_EQ(e.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(regtest::value(QStringLiteral("SELECT CONCAT_WS('/', kode_status_agunan, kode_jenis_agunan, bukti_kepemilikan, "
                                            "status_paripasu, operasi_data, cif) FROM $DB.slik_agunan WHERE kode_register_agunan='AG-V'")),
              QStringLiteral("1/176/BPKB No. K-123/T/C/N1"));
    // Saved again over its row: updated, its first operation kept.
    exec(QStringLiteral("UPDATE $DB.slik_agunan SET operasi_data='U' WHERE kode_register_agunan='AG-V'"));
    Tfr_EntryAgunanSLIK again;
    again.LoadItem(QStringLiteral("001"), QStringLiteral("AG-V"), QStringLiteral("R-1"));
    again.slik_keterangan->setPlainText(QStringLiteral("DIKOREKSI"));
    again.bt_save->click();
    EXPECT_EQ(regtest::value(QStringLiteral("SELECT CONCAT_WS('/', keterangan, operasi_data) FROM $DB.slik_agunan WHERE "
                                            "kode_register_agunan='AG-V'")),
              QStringLiteral("DIKOREKSI/U"));
    // A row the server refuses: said so, the entry not closed as saved.
    exec(QStringLiteral("CREATE TRIGGER $DB.zt_refuse_slik_agunan BEFORE UPDATE ON $DB.slik_agunan FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'agunan ditolak'"));
    Tfr_EntryAgunanSLIK refused;
    refused.LoadItem(QStringLiteral("001"), QStringLiteral("AG-V"), QStringLiteral("R-1"));
    refused.slik_keterangan->setPlainText(QStringLiteral("TIDAK MASUK"));
    answers.clear();
    refused.bt_save->click();
    exec(QStringLiteral("DROP TRIGGER $DB.zt_refuse_slik_agunan"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("agunan ditolak")));
    EXPECT_NE(refused.Tag(), 2);
    EXPECT_EQ(regtest::value(QStringLiteral("SELECT keterangan FROM $DB.slik_agunan WHERE kode_register_agunan='AG-V'")),
              QStringLiteral("DIKOREKSI"));
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id IN ('AG-V', 'AG-T')"));
}

}  // namespace
