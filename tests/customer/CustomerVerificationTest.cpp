// Goal: a checker other than the customer's maker verifies a customer of
// either kind from the verification list; "View" shows any customer
// read-only. The customer's lock is held while the dialog is open and given
// back on every way out; a customer another workstation holds, verified or
// changed meanwhile is refused.
// Method: customers written straight into the test schema with the maker's
// user id; the browser opened from the menu as the checker; a second
// connection plays the other workstation.
#include "tests/customer/CustomerScreenFixture.h"

#include "core/Locks.h"

using namespace custtest;

class CustomerVerification : public CustomerScreens {
protected:
    // A customer entered by cs1 (user 501).
    static void addEntered(const QString& id, const QString& name, bool corporate, const QString& verifikasi = QStringLiteral("0"))
    {
        addCustomer(id, name, QStringLiteral("32730105039000") + id.right(2), QString(), QString(),
                    corporate ? QStringLiteral("1") : QStringLiteral("0"), verifikasi);
        execMain(QStringLiteral("UPDATE %1.nasabah SET userid='501' WHERE nasabah_id=") + QuotedStr(id));
    }
    static QString flag(const QString& id)
    {
        return valueMain(QStringLiteral("SELECT verifikasi FROM %1.nasabah WHERE nasabah_id=") + QuotedStr(id));
    }
    static QString heldLocks() { return valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")); }
    static QStringList log()
    {
        zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT ket FROM %1.user_log WHERE ket LIKE '%Master Data Nasabah :%' ORDER BY id").arg(DbName));
        EXPECT_TRUE(q.open());
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.text(QStringLiteral("ket"));
        return out;
    }
    // The verification list as the checker cs2 opens it.
    void asChecker(const std::function<void(Tfr_MasterDataNasabahSLIK&)>& steps)
    {
        loginAs("cs2", "502");
        withBrowser(steps, QStringLiteral("Mfr_VerifikasiDataNasabahSLIK"));
    }
};

TEST_F(CustomerVerification, ACheckerVerifiesAnIndividualAndACompanyReadOnly)
{
    addEntered(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"), false);
    addEntered(QStringLiteral(".000002"), QStringLiteral("PT MAJU"), true);
    asChecker([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            EXPECT_EQ(d.sLabelCaption->text(), "Verifikasi Data Master Nasabah Individu");
            EXPECT_TRUE(d.nm_nasabah->isReadOnly());
            EXPECT_TRUE(d.cb_verifikasi->isEnabled());
            EXPECT_EQ(d.cb_verifikasi->currentText(), "0");
            EXPECT_TRUE(d.bt_save->isEnabled());
            EXPECT_EQ(heldLocks(), "1");
            d.cb_verifikasi->setCurrentText(QStringLiteral("1"));
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
            return d.result();
        });
        press(f, "bt_verifikasi");
        // Verified: gone from the list of open verifications.
        EXPECT_EQ(f.MyQNasabah.rowCount(), 0);

        press(f, "bt_debitur_perorangan");
        ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahBadanUsaha&>(dlg);
            EXPECT_EQ(d.sLabelCaption->text(), "Verifikasi Data Master Nasabah Badan Usaha");
            // Read-only like the individual: only the verification is written.
            EXPECT_TRUE(d.nama_badan_usaha->isReadOnly());
            EXPECT_FALSE(d.bt_insert_pengurus->isEnabled());
            EXPECT_TRUE(d.cb_verifikasi->isEnabled());
            d.cb_verifikasi->setCurrentText(QStringLiteral("1"));
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
            return d.result();
        });
        press(f, "bt_verifikasi");
    });
    EXPECT_EQ(flag(QStringLiteral(".000001")), "1");
    EXPECT_EQ(flag(QStringLiteral(".000002")), "1");
    EXPECT_EQ(log(), (QStringList{"Verifikasi Master Data Nasabah : Verifikasi=1, Nasabah id=.000001, Nama Nasabah=BUDI SANTOSO",
                                  "Verifikasi Master Data Nasabah : Verifikasi=1, Nasabah id=.000002, Nama Nasabah=PT MAJU"}));
    EXPECT_EQ(heldLocks(), "0");
    // Only the flag changed: the maker stays the maker.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT GROUP_CONCAT(userid) FROM %1.nasabah")), "501,501");
}

TEST_F(CustomerVerification, TheMakerCannotVerifyHisOwnCustomer)
{
    addEntered(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"), false);
    loginAs("cs1", "501");
    withBrowser(
        [&](Tfr_MasterDataNasabahSLIK& f) {
            press(f, "bt_verifikasi");
            EXPECT_EQ(answers.messageTexts(),
                      QStringList{"Maaf, Data Nasabah tidak dapat diverifikasi oleh user yang menginput atau mengubah data tersebut...!"});
        },
        QStringLiteral("Mfr_VerifikasiDataNasabahSLIK"));
    EXPECT_EQ(flag(QStringLiteral(".000001")), "0");
    EXPECT_EQ(heldLocks(), "0");
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(CustomerVerification, UnderManualVerificationAVerifiedCustomerIsShownButNotChanged)
{
    addEntered(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"), false);
    asChecker([&](Tfr_MasterDataNasabahSLIK& f) {
        // Verified at another workstation after this list was read: the
        // flag read under the lock decides.
        zdb::SqlConnection& other = ztest::testDb().other();
        EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.nasabah SET verifikasi='1'").arg(DbName)));
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            EXPECT_FALSE(d.bt_save->isEnabled());
            EXPECT_EQ(d.cb_verifikasi->currentText(), "1");
            press(d, "bt_cancel");
            return d.result();
        });
        press(f, "bt_verifikasi");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data sudah di Verifikasi, tidak dapat di Koreksi !"});
    });
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(heldLocks(), "0");
}

TEST_F(CustomerVerification, AFlagChangedWhileTheDialogIsOpenIsNotOverwritten)
{
    addEntered(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"), false);
    setParam(QStringLiteral("CSS_VERIFIKASI_DATA"), QStringLiteral("OTOMATIS"));
    asChecker([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            // Automatic verification proposes "1" whatever is stored.
            EXPECT_EQ(d.cb_verifikasi->currentText(), "1");
            // Someone verifies it (bypassing the lock) while it is shown here.
            EXPECT_TRUE(ztest::testDb().other().run(QStringLiteral("UPDATE %1.nasabah SET verifikasi='1'").arg(DbName)));
            d.cb_verifikasi->setCurrentText(QStringLiteral("0"));
            press(d, "bt_save");
            return d.result();
        });
        press(f, "bt_verifikasi");
        EXPECT_EQ(answers.messageTexts().last(),
                  "Status Verifikasi Nasabah sudah diubah oleh user lain, silahkan di cek kembali...!");
    });
    EXPECT_EQ(flag(QStringLiteral(".000001")), "1");
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(heldLocks(), "0");

    // Under automatic verification a verified customer is not refused.
    asChecker([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_refresh");
        answers.clear();
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            EXPECT_TRUE(d.bt_save->isEnabled());
            d.cb_verifikasi->setCurrentText(QStringLiteral("0"));
            press(d, "bt_save");
            return d.result();
        });
        press(f, "bt_verifikasi");
    });
    EXPECT_EQ(flag(QStringLiteral(".000001")), "0");
}

TEST_F(CustomerVerification, TheLockIsGivenBackOnEveryWayOutAndAnotherWorkstationWaits)
{
    addEntered(QStringLiteral(".000001"), QStringLiteral("PT MAJU"), true);
    // Cancelled.
    asChecker([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_debitur_perorangan");
        answers.nextModal([&](QDialog& dlg) {
            EXPECT_EQ(heldLocks(), "1");
            return int(QDialog::Rejected);
        });
        press(f, "bt_verifikasi");
    });
    EXPECT_EQ(heldLocks(), "0");
    // A read that fails.
    execMain(QStringLiteral("RENAME TABLE %1.nasabah_laporan_keuangan TO %1.nasabah_laporan_keuangan_x"));
    asChecker([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_debitur_perorangan");
        press(f, "bt_verifikasi");
    });
    execMain(QStringLiteral("RENAME TABLE %1.nasabah_laporan_keuangan_x TO %1.nasabah_laporan_keuangan"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("nasabah_laporan_keuangan")));
    EXPECT_EQ(heldLocks(), "0");
    // Held at another workstation.
    LockSession other{&ztest::testDb().other(), DbName, QStringLiteral("501"), SystemDate};
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("NAS.000001"), QDateTime::currentDateTime()), LockTake::Taken);
    answers.clear();
    asChecker([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_debitur_perorangan");
        press(f, "bt_verifikasi");
    });
    EXPECT_EQ(answers.messageTexts(),
              QStringList{"User DEWI LESTARI sedang mengakses nomor tersebut, harap menunggu sampai terminal lain selesai..."});
    ztest::testDb().other().run(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
    EXPECT_EQ(flag(QStringLiteral(".000001")), "0");
}

TEST_F(CustomerVerification, ViewShowsTheStoredFlagReadOnlyAndIsLogged)
{
    addEntered(QStringLiteral(".000001"), QStringLiteral("PT MAJU"), true, QStringLiteral("1"));
    loginAs("cs1", "501");  // the maker may view his own customer
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_debitur_perorangan");
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahBadanUsaha&>(dlg);
            EXPECT_EQ(d.sLabelCaption->text(), "View Data Master Nasabah Badan Usaha");
            EXPECT_FALSE(d.bt_save->isEnabled());
            EXPECT_TRUE(d.bt_cancel->isEnabled());
            EXPECT_FALSE(d.cb_verifikasi->isEnabled());
            EXPECT_EQ(d.cb_verifikasi->currentText(), "1");
            EXPECT_TRUE(d.alamat->isReadOnly());
            EXPECT_FALSE(d.bt_delete_pengurus->isEnabled());
            press(d, "bt_cancel");
            return d.result();
        });
        press(f, "bt_view");
    });
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(log(), QStringList{"View Master Data Nasabah : , Nasabah id=.000001, Nama Nasabah=PT MAJU"});
    EXPECT_EQ(heldLocks(), "0");
}
