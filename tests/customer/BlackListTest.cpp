// Goal: staff keep the bank's blacklist: a customer is listed with a reason
// (listing him again replaces it), taken off only with an authoriser's
// approval, and found by a search that takes "%" and "_" as typed.
// Method: the screen opened from the menu; the customer picker, the memo
// and the authorisation request answered by script, the authoriser
// answering from his own workstation.
#include "tests/customer/CustomerScreenFixture.h"

#include "core/AddMemo.h"
#include "core/pickers/DaftarNasabah.h"
#include "customer/TransaksiBlackList.h"
#include "security/Otorisasi.h"

using namespace custtest;

// The fixture prepares three customers and two users who may approve removals, then drives the
// blacklist screen from its menu command. Answers to dialogs are queued first and used up when a
// button press opens them, so the order of queuing must match the order in which the dialogs
// appear. The tests check the rows in the grid while the screen is open and the customer table
// once it has closed. They cover listing and searching, removal with and without approval, and a
// database error during listing.
class BlackList : public CustomerScreens {
protected:
    void SetUp() override
    {
        CustomerScreens::SetUp();
        // Clears the permissions of this kind first, so that exactly the two users inserted next
        // hold it, whatever the table contained.
        execMain(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE jenis='HAPUS_NEGATIF_LIST'"));
        execMain(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('dephead', 'HAPUS_NEGATIF_LIST'), "
                                "('staff1', 'HAPUS_NEGATIF_LIST')"));
        execMain(QStringLiteral("REPLACE INTO %1.trust VALUES ('dephead', 'fr_TransaksiBlackList')"));
        // The first two names differ only in "_" against "X". As a LIKE wildcard, "_" would match
        // both, so a search for BUDI_1 that finds one customer proves it is taken as typed.
        addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI_1 SANTOSO"));
        addCustomer(QStringLiteral(".000002"), QStringLiteral("BUDIX1 SANTOSO"));
        addCustomer(QStringLiteral(".000003"), QStringLiteral("ANDI 100%"));
    }
    // Queues the steps as the answer to the screen's own dialog and then opens it. The steps run
    // while the screen is open, so anything read from its grid has to be read inside them.
    void withScreen(const std::function<void(Tfr_TransaksiBlackList&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_TransaksiBlackList&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiBlackList"), QStringLiteral("Nasabah Black List"));
    }
    // Lists customer `id` with `reason` through the picker and the memo.
    void list(Tfr_TransaksiBlackList& f, const QString& id, const QString& reason)
    {
        // Picker first, then memo: both answers must be waiting before bt_insert is pressed, since
        // that press opens the two dialogs one after the other.
        answers.nextModal([id](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarNasabah&>(d);
            picker.Edit1->setText(id);
            picker.bt_searchClick();
            picker.setTag(2);
            return int(QDialog::Accepted);
        });
        answers.nextModal([reason](QDialog& d) {
            auto& memo = static_cast<Tfr_AddMemo&>(d);
            EXPECT_EQ(memo.windowTitle(), "Keterangan Black List");
            memo.Memo1->setPlainText(reason);
            memo.bt_ok->click();
            // Returns the result the memo set itself when OK was clicked, so a memo that refuses
            // the text is not reported as accepted.
            return memo.result();
        });
        press(f, "bt_insert");
    }
    static QString listed()
    {
        // Gives one text for all customers, such as ".000001 1 MACET|.000002 0 ", with flag and
        // reason after the id. CONCAT yields NULL if a part is NULL, and GROUP_CONCAT skips it, so
        // a customer with a NULL reason would be missing altogether.
        return valueMain(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(nasabah_id, ' ', flag_backlist, ' ', ket_backlist) ORDER BY "
                                        "nasabah_id SEPARATOR '|') FROM %1.nasabah"));
    }
    static QStringList ids(const zdb::SqlQuery& q)
    {
        // Keeps the order of the rows, so a comparison with the whole list checks the sorting too.
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QStringLiteral("nasabah_id"))).toString();
        return out;
    }
};

TEST_F(BlackList, ListingTwiceReplacesTheReasonAndTheSearchTakesWildcardsAsTyped)
{
    withScreen([&](Tfr_TransaksiBlackList& f) {
        // An empty blacklist says so.
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data yang dimaksud tidak ditemukan"});
        list(f, QStringLiteral(".000001"), QStringLiteral("KREDIT MACET"));
        list(f, QStringLiteral(".000002"), QStringLiteral("PENIPUAN"));
        list(f, QStringLiteral(".000003"), QStringLiteral("DOKUMEN PALSU"));
        list(f, QStringLiteral(".000001"), QStringLiteral("KREDIT MACET DAN HAPUS BUKU"));
        press(f, "bt_search");
        // Four listings but three rows: listing .000001 again changed the existing entry and did
        // not add another.
        EXPECT_EQ(ids(f.MyQBlackList), (QStringList{".000003", ".000002", ".000001"}));
        f.e_cari->setText(QStringLiteral("BUDI_1"));
        press(f, "bt_search");
        EXPECT_EQ(ids(f.MyQBlackList), QStringList{".000001"});
        f.e_cari->setText(QStringLiteral("100%"));
        press(f, "bt_search");
        EXPECT_EQ(ids(f.MyQBlackList), QStringList{".000003"});
        f.e_cari->clear();
        press(f, "bt_search");
        f.DBGrid1TitleClick(1, QStringLiteral("nama_nasabah"));
        EXPECT_EQ(ids(f.MyQBlackList).first(), ".000003");
    });
    EXPECT_EQ(listed(), ".000001 1 KREDIT MACET DAN HAPUS BUKU|.000002 1 PENIPUAN|.000003 1 DOKUMEN PALSU");
}

TEST_F(BlackList, RemovalNeedsAnotherUsersApproval)
{
    // The head of the department asks; he may approve others' requests,
    // not his own.
    loginAs("dephead", "402");
    execMain(QStringLiteral("UPDATE %1.nasabah SET flag_backlist=1, ket_backlist='MACET' WHERE nasabah_id='.000001'"));
    auto remove = [&](bool approve) {
        withScreen([&](Tfr_TransaksiBlackList& f) {
            // A failed ASSERT leaves only this lambda, so the screen is still closed by
            // withScreen.
            ASSERT_EQ(ids(f.MyQBlackList), QStringList{".000001"});
            // The confirmation question and the authorisation dialog both appear during the press
            // on bt_delete, so their answers are queued before it.
            answers.nextQuestion(true);
            answers.nextModal([&](QDialog& d) {
                EXPECT_EQ(OtorisasiModul, "HAPUS_NEGATIF_LIST");
                EXPECT_EQ(OtorisasiSubject, "Penghapusan Daftar Black List a/n:BUDI_1 SANTOSO");
                EXPECT_EQ(OtorisasiPesan, "Transaksi=Penghapusan Daftar Black List\r\nNasabah ID=.000001\r\nNama Nasabah=BUDI_1 SANTOSO"
                                          "\r\nRequest By=DEPHEAD");
                // The requester is not among those who may approve.
                auto& form = static_cast<AuthorisationRequestForm&>(d);
                // findText gives -1 when nothing matches. SetUp gave dephead this permission, so
                // his absence comes from his being the requester and not from a missing right.
                EXPECT_LT(form.cb_otorisator->findText(QStringLiteral("dephead")), 0);
                // OtorisasiId is read inside the callback, when the request dialog is already
                // open, so the answer goes to the request just made.
                return sectest::answerFromAuthorisersWorkstation(d, "staff1", QStringLiteral("sudah lunas"), OtorisasiId, approve);
            });
            press(f, "bt_delete");
        });
    };
    // The refusal comes first because it must leave the entry in place, and the approved run needs
    // that entry to remove.
    remove(false);
    EXPECT_EQ(listed(), ".000001 1 MACET|.000002 0 |.000003 0 ");
    answers.clear();
    remove(true);
    EXPECT_EQ(listed(), ".000001 0 |.000002 0 |.000003 0 ");
    // Approval empties the reason but does not set it to NULL.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ket_backlist IS NULL FROM %1.nasabah WHERE nasabah_id='.000001'")), "0");
    // Nothing left to remove.
    answers.clear();
    withScreen([&](Tfr_TransaksiBlackList& f) { press(f, "bt_delete"); });
    // The first message comes from opening the screen on an empty list, the second from the press.
    // No question or dialog is scripted, because the removal must stop before either.
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Data yang dimaksud tidak ditemukan", "Tidak terdapat data untuk dihapus"}));
}

TEST_F(BlackList, AFailedListingIsShown)
{
    // Makes every update of nasabah fail with a known text, which stands for any database error
    // while a customer is being listed. It is created after SetUp has added the customers.
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_uji_blacklist BEFORE UPDATE ON %1.nasabah FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'nasabah terkunci'"));
    withScreen([&](Tfr_TransaksiBlackList& f) { list(f, QStringLiteral(".000002"), QStringLiteral("PENIPUAN")); });
    // Dropped as soon as the screen has closed, because other tests update the same table and
    // would fail on it.
    execMain(QStringLiteral("DROP TRIGGER %1.tr_uji_blacklist"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("nasabah terkunci")));
    // The error must not only be shown: flag and reason of .000002 have to be unchanged as well.
    EXPECT_EQ(listed(), ".000001 0 |.000002 0 |.000003 0 ");
}
