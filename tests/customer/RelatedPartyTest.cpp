// Goal: a related customer's row of the regulator's form 0005 is recorded
// from the browser's "Apolo" button: customers not related to the bank, or
// among its directors, commissioners and executive officers, are refused;
// a second save changes the one row; the customer is held while the row is
// open and a failed write is shown.
// Method: customers and the regulator's lists written straight into the
// test schemas; the dialog answered by script.
#include "tests/customer/CustomerScreenFixture.h"

#include "customer/EntryFormApolo0005.h"

using namespace custtest;

class RelatedParty : public CustomerScreens {
protected:
    void SetUp() override
    {
        CustomerScreens::SetUp();
        for (const char* t : {"apolo_f0002", "apolo_f0003"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbApolo, QString::fromLatin1(t)));
        addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"), QStringLiteral("3273010503900001"));
        execMain(QStringLiteral("UPDATE %1.nasabah SET slik_kode_hub_ljk='T', alamat='JL. MAWAR NO. 5', alamat2=' RT 1'"));
    }
    // Presses "Apolo"; `dialog` answers the form when it opens.
    void apolo(const std::function<int(Tfr_EntryFormApolo0005&)>& dialog = {})
    {
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            if (dialog)
                answers.nextModal([&](QDialog& d) {
                    d.show();
                    return dialog(static_cast<Tfr_EntryFormApolo0005&>(d));
                });
            press(f, "bt_apolo");
        });
    }
    static QString storedRow()
    {
        return valueMain(QStringLiteral("SELECT CONCAT_WS('|', nasabah_id, nama_terkait, no_identitas, alamat_terkait, jenis_terkait, "
                                        "hubungan_terkait) FROM %1.apolo_f0005_nasabah"));
    }
};

TEST_F(RelatedParty, OnlyARelatedCustomerOutsideTheBanksOwnPeopleIsRecorded)
{
    execMain(QStringLiteral("UPDATE %1.nasabah SET slik_kode_hub_ljk='N'"));
    apolo();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Nasabah Tersebut Bukan Nasabah Terkait..."});
    execMain(QStringLiteral("UPDATE %1.nasabah SET slik_kode_hub_ljk='T'"));
    exec(QStringLiteral("INSERT INTO %1.apolo_f0002 (nik, nama) VALUES ('3273010503900001', 'BUDI')").arg(DbApolo));
    answers.clear();
    apolo();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Nasabah Tersebut Merupakan Data Aggota Direksi/Dewan Komisaris..."});
    exec(QStringLiteral("DELETE FROM %1.apolo_f0002").arg(DbApolo));
    exec(QStringLiteral("INSERT INTO %1.apolo_f0003 (nik, nama_organ_pelaksana) VALUES ('3273010503900001', 'BUDI')").arg(DbApolo));
    answers.clear();
    apolo();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Nasabah Tersebut Merupakan Data Organ Pelaksan QLN..."});
    EXPECT_EQ(storedRow(), "");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), "0");
}

TEST_F(RelatedParty, ANewRowStartsFromTheCustomerAndASecondSaveChangesIt)
{
    setParam(QStringLiteral("NS_APOLO_JENIS_TERKAIT"), QStringLiteral("02"));
    setParam(QStringLiteral("NS_APOLO_HUB_JENIS_TERKAIT"), QStringLiteral("03"));
    apolo([&](Tfr_EntryFormApolo0005& d) {
        EXPECT_EQ(d.nomor_cif->text(), ".000001");
        EXPECT_EQ(d.no_ktp->text(), "3273010503900001");
        EXPECT_EQ(d.alamat->text(), "JL. MAWAR NO. 5 RT 1");
        EXPECT_EQ(d.nm_sandi_jenis_pihak_terkait->text(), "ANGGOTA DIREKSI");
        EXPECT_EQ(d.nm_sandi_hubungan_pihak_terkait->text(), "ANAK");
        // The inputs take what the form's table can hold.
        EXPECT_EQ(d.nama->maxLength(), 150);
        EXPECT_EQ(d.sandi_jenis_pihak_terkait->maxLength(), 2);
        // The customer is held while his row is open.
        EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), "1");
        press(d, "bt_save");
        return d.result();
    });
    EXPECT_EQ(storedRow(), ".000001|BUDI SANTOSO|3273010503900001|JL. MAWAR NO. 5 RT 1|02|03");
    apolo([&](Tfr_EntryFormApolo0005& d) {
        EXPECT_EQ(d.nama->text(), "BUDI SANTOSO");
        d.nama->setText(QStringLiteral("BUDI S"));
        d.sandi_hubungan_pihak_terkait->setText(QStringLiteral("04"));
        d.sandi_hubungan_pihak_terkaitExit();
        press(d, "bt_save");
        return d.result();
    });
    EXPECT_EQ(storedRow(), ".000001|BUDI S|3273010503900001|JL. MAWAR NO. 5 RT 1|02|04");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), "0");
    // Cancelling after typing a code asks nothing.
    apolo([&](Tfr_EntryFormApolo0005& d) {
        d.sandi_hubungan_pihak_terkait->setText(QStringLiteral("02"));
        press(d, "bt_cancel");
        return d.result();
    });
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(RelatedParty, AFailedWriteIsShown)
{
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_uji_apolo BEFORE INSERT ON %1.apolo_f0005_nasabah FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'form 0005 ditolak'"));
    apolo([&](Tfr_EntryFormApolo0005& d) {
        press(d, "bt_save");
        return d.result();
    });
    execMain(QStringLiteral("DROP TRIGGER %1.tr_uji_apolo"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("form 0005 ditolak")));
    EXPECT_EQ(storedRow(), "");
}
