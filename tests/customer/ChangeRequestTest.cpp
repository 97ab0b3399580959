// Goal: a customer's change request goes maker -> checker and nowhere else:
// one open request per customer, created (copied) and abandoned, saved,
// edited and deleted by its maker, applied by a checker other than its maker
// in one transaction with the customer's history, refused when it is no
// longer open, expired, or the apply fails.
// Method: customers written straight into the test schema; the change
// browser opened from the menu as the maker (cs1) or the checker (cs2); the
// change dialog filled as an officer would; the rows read back.
#include "tests/customer/CustomerScreenFixture.h"

#include "core/pickers/DaftarNasabah.h"
#include "customer/PerubahanDataNasabah.h"
#include "customer/UpdateMasterDataNasabah.h"
#include "customer/rules/ChangeRequestRules.h"

using namespace custtest;

namespace {

const QString kId = QStringLiteral(".000001");

}  // namespace

TEST(ChangeRequestRules, ExpiryAndLockKey)
{
    const QDate day(2024, 3, 11);
    struct Case {
        const char* name;
        QList<QDate> verified;
        bool expired;
    } cases[] = {
        {"none", {}, false},
        {"sameDay", {day}, false},
        {"dayBefore", {day.addDays(-1)}, false},
        {"nextDay", {day.addDays(1)}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(custrules::RequestExpired(day, c.verified), c.expired) << c.name;
    EXPECT_EQ(custrules::RequestLockKey(57, QStringLiteral("001.000123")), "NASU57001.000123");
}

class ChangeRequests : public CustomerScreens {
protected:
    static void SetUpTestSuite()
    {
        CustomerScreens::SetUpTestSuite();
        for (const char* right : {"fr_PerubahanDataNasabah", "fr_VerifikasiPerubahanDataNasabah"})
            for (const char* who : {"cs1", "cs2"})
                exec(QStringLiteral("REPLACE INTO %1.trust VALUES (%2, %3)")
                         .arg(DbName, QuotedStr(QString::fromLatin1(who)), QuotedStr(QString::fromLatin1(right))));
    }

    static void clearRequests()
    {
        for (const char* t : {"nasabah_update", "nasabah_update_alamat", "nasabah_update_anak", "nasabah_update_waris",
                              "nasabah_update_image", "user_log"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
    }

    void SetUp() override
    {
        CustomerScreens::SetUp();
        clearRequests();
        execMain(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_test_image"));
        addCustomer(kId, QStringLiteral("BUDI SANTOSO"), QStringLiteral("3273010503900001"), QString(), QString(),
                    QStringLiteral("0"), QStringLiteral("1"));
        execMain(QStringLiteral("UPDATE %1.nasabah SET userid='501', nama_instansi='LAMA', tempat_bekerja='LAMA' "
                                "WHERE nasabah_id='.000001'"));
        execMain(QStringLiteral("INSERT INTO %1.nasabah_alamat (nasabah_id, ktp_alamat) VALUES ('.000001', 'JL. LAMA')"));
        execMain(QStringLiteral("INSERT INTO %1.nasabah_anak (nasabah_id, nama_anak, tgl_lahir_anak) VALUES "
                                "('.000001', 'ANAK LAMA', '2015-01-01')"));
        execMain(QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, scan_ktp) VALUES ('.000001', 0x01020304)"));
    }
    void TearDown() override
    {
        execMain(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_test_image"));
        // Other customer tests find a customer with requests in use.
        clearRequests();
        CustomerScreens::TearDown();
    }

    static QString count(const char* table)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    }
    static QString request(const QString& column)
    {
        return value(QStringLiteral("SELECT %2 FROM %1.nasabah_update ORDER BY update_id DESC LIMIT 1").arg(DbName, column));
    }
    static QString customer(const QString& column)
    {
        return value(QStringLiteral("SELECT %2 FROM %1.nasabah WHERE nasabah_id='.000001'").arg(DbName, column));
    }

    // Opens the change browser from the menu as the maker or the checker.
    void withChanges(const std::function<void(Tfr_PerubahanDataNasabah&)>& steps, bool checker = false)
    {
        bool opened = false;
        answers.nextModal([&](QDialog& d) {
            opened = true;
            d.show();
            steps(static_cast<Tfr_PerubahanDataNasabah&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(checker ? QStringLiteral("Mfr_VerifikasiPerubahanDataNasabah") : QStringLiteral("Mfr_PerubahanDataNasabah"),
                       QStringLiteral("Perubahan Data Master Nasabah"));
        ASSERT_TRUE(opened) << answers.messageTexts().join(u'|').toStdString();
    }

    // The maker's Insert: the customer picked, then `dialog` on the change
    // dialog (its result is the dialog's).
    void create(Tfr_PerubahanDataNasabah& f, const std::function<int(Tfr_UpdateMasterDataNasabah&)>& dialog,
                const QString& id = kId)
    {
        pick(id);
        // Copied, and only for the change dialog: when the creation is
        // refused before it, this answer must not serve a later dialog.
        answers.nextModal([dialog](QDialog& d) {
            auto* change = qobject_cast<Tfr_UpdateMasterDataNasabah*>(&d);
            if (!change) {
                ADD_FAILURE() << "the change dialog did not open";
                return int(QDialog::Rejected);
            }
            d.show();
            return dialog(*change);
        });
        press(f, "bt_insert");
    }
    // The customer picked for a new request.
    void pick(const QString& id)
    {
        answers.nextModal([id](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarNasabah&>(d);
            picker.Edit1->setText(id);
            picker.bt_searchClick();
            EXPECT_EQ(picker.MyQNasabah.text(QStringLiteral("nasabah_id")), id);
            picker.setTag(2);
            return int(QDialog::Accepted);
        });
    }

    // A complete change: every field the maker must give, the name changed.
    static int saveAs(Tfr_UpdateMasterDataNasabah& d, const QString& name)
    {
        Person p;
        p.name = name;
        fillIndividual(d, p);
        type(d, "nm_istansi", QStringLiteral("INSTANSI BARU"));
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2);
        return d.result();
    }

    // A request created and saved by the maker cs1.
    void makeRequest(const QString& name = QStringLiteral("BUDI BARU"))
    {
        withChanges([&](Tfr_PerubahanDataNasabah& f) { create(f, [&](Tfr_UpdateMasterDataNasabah& d) { return saveAs(d, name); }); });
        ASSERT_EQ(count("nasabah_update"), "1") << answers.messageTexts().join(u'|').toStdString();
    }

    // The checker's verification of the listed request: `choose` "1" applies.
    void verifyAs(const char* user, const char* id, const QString& choose = QStringLiteral("1"),
                  const std::function<void()>& whileOpen = {})
    {
        loginAs(user, id);
        withChanges(
            [&](Tfr_PerubahanDataNasabah& f) {
                ASSERT_GE(f.MyQNasabah.rowCount(), 1);
                answers.nextModal([&](QDialog& dlg) {
                    auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
                    EXPECT_TRUE(d.nm_nasabah->isReadOnly());
                    EXPECT_TRUE(d.cb_verifikasi->isEnabled());
                    if (whileOpen)
                        whileOpen();
                    d.cb_verifikasi->setCurrentText(choose);
                    press(d, "bt_save");
                    return d.result();
                });
                press(f, "bt_verifikasi");
            },
            true);
    }
};

TEST_F(ChangeRequests, CreateThenCancelLeavesNothingAndTheNumberIsNotReused)
{
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        create(f, [&](Tfr_UpdateMasterDataNasabah& d) {
            // The copy is shown: the customer's name, children and picture.
            EXPECT_EQ(d.nm_nasabah->text(), "BUDI SANTOSO");
            EXPECT_EQ(d.MyQTempAnak.rowCount(), 1);
            EXPECT_FALSE(d.cb_verifikasi->isEnabled());
            return int(QDialog::Rejected);
        });
    });
    for (const char* t : {"nasabah_update", "nasabah_update_alamat", "nasabah_update_image", "nasabah_update_anak"})
        EXPECT_EQ(count(t), "0") << t;
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbName)), "0");
    const qint64 first = value(QStringLiteral("SELECT %1.get_auto_next_id('%1', 'nasabah_update')").arg(DbName)).toLongLong();
    makeRequest();
    EXPECT_GT(request(QStringLiteral("update_id")).toLongLong(), first);
}

TEST_F(ChangeRequests, ASavedRequestHoldsTheChangeAndTheCustomerIsUntouched)
{
    makeRequest();
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");
    EXPECT_EQ(request(QStringLiteral("user_id")), "501");
    EXPECT_EQ(request(QStringLiteral("nama_nasabah")), "BUDI BARU");
    EXPECT_EQ(request(QStringLiteral("jenis_debitur")), "0");
    EXPECT_EQ(count("nasabah_update_alamat"), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT ktp_alamat FROM %1.nasabah_update_alamat").arg(DbName)), "JL. MAWAR NO. 5");
    // The children copied from the customer are the request's; the picture too.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(nama_anak) FROM %1.nasabah_update_anak").arg(DbName)), "ANAK LAMA");
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_update_image").arg(DbName)), "01020304");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI SANTOSO");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbName)), "0");
}

TEST_F(ChangeRequests, RefusedCreations)
{
    struct Case {
        const char* name;
        const char* prepare;
        QString message;
    } cases[] = {
        {"unverified", "UPDATE %1.nasabah SET verifikasi='0'", QStringLiteral("Nasabah ID tersebut belum di verifikasi...!")},
        {"blacklisted", "UPDATE %1.nasabah SET flag_backlist=1",
         QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!")},
        {"openRequest", "INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (9000, '.000001', 0)",
         QStringLiteral("Nasabah ID : .000001 tersebut sudah ada dan belum diverifikasi...!,\r\n silahkan dirubah melalui tombol edit...!")},
    };
    for (const Case& c : cases) {
        SetUp();
        execMain(QString::fromLatin1(c.prepare));
        const QString before = count("nasabah_update");
        withChanges([&](Tfr_PerubahanDataNasabah& f) {
            pick(kId);
            press(f, "bt_insert");
        });
        EXPECT_EQ(answers.messageTexts().value(0), c.message) << c.name;
        EXPECT_EQ(count("nasabah_update"), before) << c.name;
        EXPECT_EQ(count("nasabah_update_alamat"), "0") << c.name;
        answers.clear();
    }
}

TEST_F(ChangeRequests, TheServerKeepsOneOpenRequestPerCustomer)
{
    // Two makers that both passed their count: the second copy fails.
    execMain(QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (1, '.000001', 0)"));
    EXPECT_FALSE(ztest::testDb().other().run(
        QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (2, '.000001', 0)").arg(DbName)));
    // Verified requests do not count.
    execMain(QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1"));
    EXPECT_TRUE(ztest::testDb().other().run(
        QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (2, '.000001', 0)").arg(DbName)));
}

TEST_F(ChangeRequests, EditKeepsUntouchedChildrenAndDeleteKeepsThePictures)
{
    makeRequest();
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
            EXPECT_EQ(d.sLabelCaption->text(), "Koreksi Perubahan Data Master Nasabah");
            EXPECT_EQ(d.nm_nasabah->text(), "BUDI BARU");
            EXPECT_EQ(d.MyQTempAnak.rowCount(), 1);
            type(d, "nm_nasabah", QStringLiteral("BUDI KEDUA"));
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
            return d.result();
        });
        press(f, "bt_edit");
    });
    EXPECT_EQ(request(QStringLiteral("nama_nasabah")), "BUDI KEDUA");
    EXPECT_EQ(count("nasabah_update_anak"), "1");

    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        answers.nextQuestion(true);
        press(f, "bt_delete");
        EXPECT_EQ(f.MyQNasabah.rowCount(), 0);
    });
    for (const char* t : {"nasabah_update", "nasabah_update_alamat", "nasabah_update_anak"})
        EXPECT_EQ(count(t), "0") << t;
    EXPECT_EQ(count("nasabah_update_image"), "1");
}

TEST_F(ChangeRequests, AVerifiedRequestIsReadOnlyUnderManualVerification)
{
    makeRequest();
    execMain(QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1"));
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        press(f, "bt_refresh");
        ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
            EXPECT_FALSE(d.bt_save->isEnabled());
            EXPECT_TRUE(d.nm_nasabah->isReadOnly());
            return int(QDialog::Rejected);
        });
        press(f, "bt_edit");
        answers.nextQuestion(true);
        press(f, "bt_delete");
    });
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Data sudah di Verifikasi, tidak dapat di Koreksi !",
                                                   "Data sudah di Verifikasi, tidak dapat di Hapus !"}));
    EXPECT_EQ(count("nasabah_update"), "1");
}

TEST_F(ChangeRequests, UnderAutomaticVerificationAnEditIsAppliedAndVerifiedTogether)
{
    makeRequest();
    setParam(QStringLiteral("CSS_VERIFIKASI_DATA"), QStringLiteral("OTOMATIS"));
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
            EXPECT_EQ(d.cb_verifikasi->currentText(), "1");
            type(d, "nm_nasabah", QStringLiteral("BUDI OTOMATIS"));
            press(d, "bt_save");
            return d.result();
        });
        press(f, "bt_edit");
        // Verified: off the maker's list.
        EXPECT_EQ(f.MyQNasabah.rowCount(), 0);
    });
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "1");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI OTOMATIS");
}

TEST_F(ChangeRequests, ACheckerAppliesEveryPartInOneTransaction)
{
    makeRequest();
    // The maker removes every child in a later edit: the customer then has none.
    execMain(QStringLiteral("DELETE FROM %1.nasabah_update_anak"));
    execMain(QStringLiteral("UPDATE %1.nasabah_update_image SET scan_ktp=0x0A0B"));
    verifyAs("cs2", "502");
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "1") << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI BARU");
    EXPECT_EQ(customer(QStringLiteral("nama_instansi")), "INSTANSI BARU");
    EXPECT_EQ(customer(QStringLiteral("tempat_bekerja")), "INSTANSI BARU");
    EXPECT_EQ(customer(QStringLiteral("tempatlahir")), "BANDUNG");
    EXPECT_EQ(customer(QStringLiteral("no_id")), "3273010503900001");
    // The customer's own verification and maker stay as they were.
    EXPECT_EQ(customer(QStringLiteral("verifikasi")), "1");
    EXPECT_EQ(customer(QStringLiteral("userid")), "501");
    EXPECT_EQ(value(QStringLiteral("SELECT ktp_alamat FROM %1.nasabah_alamat").arg(DbName)), "JL. MAWAR NO. 5");
    EXPECT_EQ(value(QStringLiteral("SELECT ktp_kota_kab FROM %1.nasabah_alamat").arg(DbName)), "0191");
    EXPECT_EQ(count("nasabah_anak"), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_image").arg(DbName)), "0A0B");
    // The old identity data went to the history.
    EXPECT_EQ(value(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah_history").arg(DbName)), "BUDI SANTOSO");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Verifikasi Perubahan Master Data Nasabah :%'")
                        .arg(DbName)),
              "1");
}

TEST_F(ChangeRequests, AFailedApplyRollsEverythingBack)
{
    makeRequest();
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_test_image BEFORE INSERT ON %1.nasabah_image FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gambar ditolak'"));
    verifyAs("cs2", "502");
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("gambar ditolak"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI SANTOSO");
    EXPECT_EQ(count("nasabah_history"), "0");
    EXPECT_EQ(count("nasabah_anak"), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_image").arg(DbName)), "01020304");
}

TEST_F(ChangeRequests, RefusedVerifications)
{
    // The maker never verifies his own request.
    makeRequest();
    loginAs("cs1", "501");
    withChanges([&](Tfr_PerubahanDataNasabah& f) { press(f, "bt_verifikasi"); }, true);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{"Maaf, Data Nasabah tidak dapat diverifikasi oleh user yang menginput atau mengubah data tersebut...!"});
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");

    // A request overtaken by one verified on a later day is expired; one
    // verified on the same day is not.
    answers.clear();
    execMain(QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi, tgl_update) "
                            "SELECT 9000, nasabah_id, 1, DATE_ADD(tgl_update, INTERVAL 1 DAY) FROM %1.nasabah_update"));
    loginAs("cs2", "502");
    withChanges([&](Tfr_PerubahanDataNasabah& f) { press(f, "bt_verifikasi"); }, true);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{"Data yang akan diverifikasi sudah expired karena sudah ada update lebih terbaru !"});
    execMain(QStringLiteral("UPDATE %1.nasabah_update SET tgl_update=DATE_SUB(tgl_update, INTERVAL 1 DAY) WHERE update_id=9000"));
    answers.clear();
    verifyAs("cs2", "502");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI BARU") << answers.messageTexts().join(u'|').toStdString();
}

TEST_F(ChangeRequests, TwoCheckersOneRequestOnlyOneApplies)
{
    makeRequest();
    // While this checker reads the request, another one verifies it (and
    // the customer changes again afterwards).
    verifyAs("cs2", "502", QStringLiteral("1"), [] {
        execMain(QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1"));
        execMain(QStringLiteral("UPDATE %1.nasabah SET nama_nasabah='BUDI TERBARU'"));
    });
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !")));
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI TERBARU");
}

TEST_F(ChangeRequests, TheCheckerLeavingZeroChangesNothing)
{
    makeRequest();
    verifyAs("cs2", "502", QStringLiteral("0"));
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI SANTOSO");
}

