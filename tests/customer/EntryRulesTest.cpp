// Goal: the rules of the individual entry dialog while it is filled: the
// family page and its required fields by marital status, a card valid for
// life, warnings that let the save go on and checks that stop it, the
// region and code pickers, the children list, and closing with changes.
// Method: the dialog opened from the browser's Insert, driven field by
// field; pickers and questions answered from the script.
#include "tests/customer/CustomerScreenFixture.h"

#include "core/pickers/TemplateMasterData.h"

using namespace custtest;

class EntryRules : public CustomerScreens {};

TEST_F(EntryRules, MaritalStatusDecidesTheFamilyPage)
{
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        const int family = 4;
        d.cb_status_nikah->setCurrentIndex(0);
        EXPECT_FALSE(d.sPageControl1->isTabVisible(family));
        EXPECT_EQ(Tfr_template::tagOf(d.no_kk), 0);
        EXPECT_EQ(Tfr_template::tagOf(d.nm_pasangan), 0);
        d.cb_status_nikah->setCurrentIndex(1);
        EXPECT_TRUE(d.sPageControl1->isTabVisible(family));
        EXPECT_EQ(Tfr_template::tagOf(d.no_kk), 1);
        EXPECT_EQ(Tfr_template::tagOf(d.nm_pasangan), 1);
        EXPECT_EQ(Tfr_template::tagOf(d.no_id_pasangan), 1);
        EXPECT_EQ(Tfr_template::tagOf(d.hobi_pasangan), 0);
        d.cb_status_nikah->setCurrentIndex(2);
        EXPECT_EQ(Tfr_template::tagOf(d.no_kk), 1);
        EXPECT_EQ(Tfr_template::tagOf(d.nm_pasangan), 0);
        // The family-card number must have 16 characters, an empty one too.
        answers.clear();
        d.no_kkExit();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf Isi KK Harus 16 Digit...!"});
        return int(QDialog::Rejected);
    });
}

TEST_F(EntryRules, CardValidForLifeAndWarningsThatLetTheSaveGoOn)
{
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        d.chk_ktp_seumur_hidup->setChecked(true);
        EXPECT_FALSE(d.tgl_expired_identitas->isEnabled());
        EXPECT_EQ(NasFlagResiEktp, 0);
        EXPECT_EQ(NasKtpSeumurHidup, 1);
        // A woman's number for a man: two warnings, then the save goes on.
        answers.clear();
        press(d, "bt_save");
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(d.Tag(), 2);
        return d.result();
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT(flag_masa_berlaku, '/', flag_resi_ektp) FROM %1.nasabah")), "1/0");

    clearCustomers();
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        Person p;
        p.nik = QStringLiteral("3273014503900001");  // day 45: a woman's
        fillIndividual(d, p);
        answers.clear();
        press(d, "bt_save");
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, Data NIK dengan Tanggal Lahir Tidak Sinkron...!",
                                                       "Maaf, Data NIK dengan Jenis Kelamin Tidak Sinkron...!"}));
        EXPECT_EQ(d.Tag(), 2);
        return d.result();
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "1");
}

TEST_F(EntryRules, ChecksThatStopTheSave)
{
    addCustomer(QStringLiteral(".000090"), QStringLiteral("BUDI SANTOSO"), QStringLiteral("3273010101700001"), QString(),
                QString(), QStringLiteral("0"), QStringLiteral("1"));
    execMain(QStringLiteral("UPDATE %1.nasabah SET tgllahir='1990-03-05'"));
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        // A verified customer of the same name and birth date.
        answers.clear();
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        EXPECT_EQ(answers.messageTexts().last(), "Nama Nasabah tersebut sudah ada dalam system...!,\r\n dengan key (nama, tgl "
                                                 "lahir), silahkan di cek kembali...!");
        // A telephone number that is no local mobile number.
        setParam(QStringLiteral("VALIDASI_NASABAH"), QStringLiteral("TIDAK"));
        type(d, "ktp_telp3", QStringLiteral("0221234"));
        answers.clear();
        press(d, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Nomor telpon 0221234 tersebut format tidak valid...!"});
        EXPECT_NE(d.Tag(), 2);
        // A tax number with other characters keeps the dialog open.
        type(d, "ktp_telp3", QStringLiteral("081234567890"));
        type(d, "npwp_perorangan", QStringLiteral("12-345"));
        answers.clear();
        press(d, "bt_save");
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("pengisian format N.P.W.P tidak benar...!")));
        EXPECT_NE(d.Tag(), 2);
        type(d, "npwp_perorangan", QStringLiteral("12.345.678.9.123.456"));
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        return d.result();
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "2");
}

TEST_F(EntryRules, RegionAndCodePickers)
{
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        type(d, "ktp_kode_kelurahan", QString());
        type(d, "ktp_kode_pos1", QString());
        answers.nextModal([&](QDialog& dlg) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(dlg);
            EXPECT_EQ(picker.windowTitle(), "Data Master Kelurahan");
            picker.FormActivate();
            EXPECT_EQ(picker.MyQMasterData.rowCount(), 1);
            picker.DbGrid1->setCurrentRow(0);
            picker.bt_pilih->click();
            return picker.result();
        });
        press(d, "ktp_bt_kelurahan");
        EXPECT_EQ(d.ktp.kode_kelurahan->text(), "3273011001");
        EXPECT_EQ(d.ktp.nm_kelurahan->text(), "GEGERKALONG");
        EXPECT_EQ(d.ktp.kode_pos1->text(), "40153");
        // A higher level chosen again leaves the lower ones.
        answers.nextModal([&](QDialog& dlg) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(dlg);
            picker.FormActivate();
            EXPECT_EQ(picker.MyQMasterData.rowCount(), 2);  // the regencies of province 32
            picker.DbGrid1->setCurrentRow(0);
            picker.bt_pilih->click();
            return picker.result();
        });
        press(d, "ktp_bt_kotakab");
        EXPECT_EQ(d.ktp.kode_kelurahan->text(), "3273011001");

        // Codes that do not exist.
        answers.clear();
        type(d, "slik_kode_gelar", QStringLiteral("99"));
        d.slik_kode_gelarExit();
        type(d, "sandi_jenis_pihak_terkait", QStringLiteral("ZZ"));
        d.sandi_jenis_pihak_terkaitExit();
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Kode tersebut tidak ada", "Kode sandi tersebut tidak ada"}));
        // Related to the bank: both related-party codes are needed.
        type(d, "slik_kode_hub_ljk", QStringLiteral("T"));
        d.slik_kode_hub_ljkExit();
        EXPECT_EQ(Tfr_template::tagOf(d.sandi_jenis_pihak_terkait), 1);
        EXPECT_EQ(Tfr_template::tagOf(d.sandi_hubungan_pihak_terkait), 1);
        type(d, "sandi_jenis_pihak_terkait", QStringLiteral("02"));
        d.sandi_jenis_pihak_terkaitExit();
        EXPECT_EQ(d.nm_sandi_jenis_pihak_terkait->text(), "ANGGOTA DIREKSI");
        type(d, "sandi_hubungan_pihak_terkait", QStringLiteral("03"));
        d.sandi_hubungan_pihak_terkaitExit();
        type(d, "slik_kode_gelar", QStringLiteral("02"));
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        return d.result();
    });
    // A customer related to the bank gets its related-party row.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT(jenis_terkait, '/', hubungan_terkait, '/', nama_terkait) FROM "
                                       "%1.apolo_f0005_nasabah")),
              "02/03/BUDI SANTOSO");
}

TEST_F(EntryRules, ChildrenListAndClosingWithChanges)
{
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        answers.clear();
        press(d, "bt_edit_anak");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data Masih Kosong !"});
        addChild(d, QStringLiteral("ANAK"));
        answers.nextModal([](QDialog& c) {
            auto& child = static_cast<Tfr_EntryNasabahAnak&>(c);
            EXPECT_EQ(child.windowTitle(), "Koreksi Data Anak Nasabah");
            EXPECT_EQ(child.nama_anak->text(), "ANAK");
            child.nama_anak->setText(QStringLiteral("ANAK KEDUA"));
            child.bt_save->click();
            return c.result();
        });
        press(d, "bt_edit_anak");
        EXPECT_EQ(d.MyQTempAnak.text(QStringLiteral("nama_anak")), "ANAK KEDUA");
        // A child dialog cancelled after typing asks first.
        answers.nextModal([&](QDialog& c) {
            auto& child = static_cast<Tfr_EntryNasabahAnak&>(c);
            child.nama_anak->setText(QStringLiteral("X"));
            answers.nextQuestion(true);
            child.bt_close->click();
            return c.result();
        });
        answers.clear();
        press(d, "bt_insert_anak");
        EXPECT_EQ(answers.messageTexts(), (QStringList{"Batalkan perubahan data ?", "Data gagal di simpan...!"}));
        answers.nextQuestion(true);
        press(d, "bt_delete_anak");
        EXPECT_TRUE(d.MyQTempAnak.isEmpty());

        // Closing a changed entry asks; No keeps it open.
        answers.clear();
        press(d, "bt_cancel");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Batalkan Perubahan Data ?"});
        EXPECT_TRUE(d.isVisible());
        answers.nextQuestion(true);
        press(d, "bt_cancel");
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah")), "0");
}
