// Goal: the customer browser lists, searches and sorts customers, shows each
// button to whom it belongs, refuses changes of a verified customer under
// manual verification and of a customer another user holds, and deletes a
// customer whole or not at all, only when nothing uses it.
// Method: the browser opened from the menu as different users; customers
// and their rows written straight into the test schema.
#include "tests/customer/CustomerScreenFixture.h"

#include "core/Locks.h"
#include "core/pickers/InformasiProfileNasabah.h"
#include "core/FormPreview.h"
#include "customer/DaftarHistoryNasabah.h"

#include <QDir>
#include <QFile>

using namespace custtest;

// Adds nothing to the base fixture. It gives these tests their suite name and takes the helpers
// for users, customers and screens from CustomerScreens.
class CustomerBrowser : public CustomerScreens {};

namespace {

// Gives the customer numbers in the order of the query's rows, so comparing the result checks the
// sorting as well as the selection.
QStringList ids(const zdb::SqlQuery& q)
{
    QStringList out;
    for (int r = 0; r < q.rowCount(); ++r)
        out << q.value(r, q.fieldIndex(QStringLiteral("nasabah_id"))).toString();
    return out;
}

// A customer with a row in every table that belongs to it.
void addFullCustomer(const QString& id)
{
    addCustomer(id, QStringLiteral("HAPUS SAYA"), QStringLiteral("3273010101800001"));
    // The number alone is enough for these four tables; the remaining ones below get a value or
    // two more.
    for (const char* t : {"nasabah_alamat", "nasabah_cdd_edd", "apolo_f0005_nasabah", "nasabah_laporan_keuangan"})
        exec(QStringLiteral("INSERT INTO %1.%2 (nasabah_id) VALUES (%3)").arg(DbName, QString::fromLatin1(t), QuotedStr(id)));
    exec(QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, scan_ktp) VALUES (%2, 0x01)").arg(DbName, QuotedStr(id)));
    // %2 stands twice in the text and arg() fills both places, so this one statement adds two
    // children. With them a full customer has ten rows: one in each of the nine tables and a
    // second child.
    exec(QStringLiteral("INSERT INTO %1.nasabah_anak (nasabah_id, nama_anak) VALUES (%2, 'A'), (%2, 'B')").arg(DbName, QuotedStr(id)));
    exec(QStringLiteral("INSERT INTO %1.nasabah_waris (nasabah_id, waris_nama) VALUES (%2, 'W')").arg(DbName, QuotedStr(id)));
    exec(QStringLiteral("INSERT INTO %1.nasabah_pengurus_pemilik (nasabah_id) VALUES (%2)").arg(DbName, QuotedStr(id)));
}

// Adds up the customer's rows over the nine tables that belong to him. A full customer gives 10,
// one made by addCustomer alone gives 1, and one deleted completely gives 0. A table added to
// addFullCustomer must be added here too, or rows left behind in it would go unnoticed.
int rowsOf(const QString& id)
{
    int n = 0;
    for (const char* t : {"nasabah", "nasabah_alamat", "nasabah_anak", "nasabah_waris", "nasabah_cdd_edd", "nasabah_image",
                          "apolo_f0005_nasabah", "nasabah_laporan_keuangan", "nasabah_pengurus_pemilik"})
        n += value(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE nasabah_id=%3").arg(DbName, QString::fromLatin1(t), QuotedStr(id)))
                 .toInt();
    return n;
}

// The key under which the browser locks a customer: for .000001 it is NAS.000001. A lock taken by
// a test under any other key would not stand in the browser's way.
QString lockKeyOf(const QString& id) { return QStringLiteral("NAS") + id; }

// The count comes back as text, which is why it is compared with "0" below.
QString heldLocks() { return valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")); }

}  // namespace

TEST_F(CustomerBrowser, ButtonsFollowTheRightsAndTheMode)
{
    // Opened as an ordinary list, without a menu name; verification further down passes one.
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        EXPECT_EQ(f.windowTitle(), "Data Master Nasabah");
        EXPECT_TRUE(f.bt_insert->isVisible());
        EXPECT_TRUE(f.bt_edit->isVisible());
        EXPECT_TRUE(f.bt_delete->isVisible());
        EXPECT_TRUE(f.bt_view->isVisible());
        EXPECT_FALSE(f.bt_verifikasi->isVisible());
        // Shown by design, but only to holders of its right.
        EXPECT_FALSE(f.bt_sid->isVisible());
        EXPECT_FALSE(f.bt_upload_ktp_kctt->isVisible());
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_EditDataSIDNasabah'")),
              "Wewenang Edit Data SID Nasabah");

    // Verification: unverified customers only, and no entry or change,
    // whatever the user's rights.
    addCustomer(QStringLiteral(".000001"), QStringLiteral("SUDAH"), QString(), QString(), QString(), QStringLiteral("0"),
                QStringLiteral("1"));
    // Unverified, so it is the one customer the verification list may show at first.
    addCustomer(QStringLiteral(".000002"), QStringLiteral("BELUM"));
    // The user gets the verification right on top of those he has, so the buttons hidden below are
    // hidden by the mode and not by a missing right.
    exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('cs1', 'fr_VerifikasiDataNasabahSLIK')").arg(DbName));
    // The menu item's name, given as the last argument, chooses the mode. It is the name of the
    // right with an M in front.
    withBrowser(
        [&](Tfr_MasterDataNasabahSLIK& f) {
            EXPECT_EQ(f.windowTitle(), "Verifikasi Data Master Nasabah");
            EXPECT_FALSE(f.bt_insert->isVisible());
            EXPECT_FALSE(f.bt_edit->isVisible());
            EXPECT_FALSE(f.bt_delete->isVisible());
            EXPECT_TRUE(f.bt_verifikasi->isVisible());
            // The filter on unverified customers holds when the list opens. The refresh below
            // drops it, and both customers appear.
            EXPECT_EQ(ids(f.MyQNasabah), QStringList{".000002"});
            // Refresh shows every customer again.
            press(f, "bt_refresh");
            EXPECT_EQ(ids(f.MyQNasabah), (QStringList{".000001", ".000002"}));
        },
        QStringLiteral("Mfr_VerifikasiDataNasabahSLIK"));

    // A user without the rights of the buttons.
    exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                        "flg_block, tgl_expired) VALUES ('tamu', '503', 'TAMU', '!', '0', '1', 'OPERASIONAL', '001', 'N', '2099-12-31')")
             .arg(DbName));
    // This user gets the right to open the browser and nothing more, so any button he sees needs
    // no right of its own.
    exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('tamu', 'fr_MasterDataNasabahSLIK')").arg(DbName));
    loginAs("tamu", "503");
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        // The buttons hidden here are the ones visible to the first user in the same mode, so the
        // difference comes from the rights. The history stays open to everybody who can open the
        // list.
        EXPECT_FALSE(f.bt_insert->isVisible());
        EXPECT_FALSE(f.bt_edit->isVisible());
        EXPECT_FALSE(f.bt_delete->isVisible());
        EXPECT_FALSE(f.bt_view->isVisible());
        EXPECT_TRUE(f.bt_history->isVisible());
    });
}

TEST_F(CustomerBrowser, SearchFindsTheTypedTextAsWrittenAndSorts)
{
    // In a LIKE pattern "_" matches any one character. BUDIX1 is here to be found by mistake: it
    // would appear beside BUDI_1 if the typed text went into the pattern as it stands.
    addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI_1 SANTOSO"));
    addCustomer(QStringLiteral(".000002"), QStringLiteral("BUDIX1 SANTOSO"));
    addCustomer(QStringLiteral(".000003"), QStringLiteral("ANDI 100%"));
    // The sixth argument makes this a corporate customer. The name contains the searched text, so
    // its absence from the first lists is due to the kind and not to the search.
    addCustomer(QStringLiteral(".000004"), QStringLiteral("PT BUDI_1 JAYA"), QString(), QString(), QString(), QStringLiteral("1"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        EXPECT_EQ(ids(f.MyQNasabah), (QStringList{".000001", ".000002", ".000003"}));
        f.Edit1->setText(QStringLiteral("BUDI_1"));
        press(f, "bt_search");
        EXPECT_EQ(ids(f.MyQNasabah), QStringList{".000001"});
        f.Edit1->setText(QStringLiteral("100%"));
        press(f, "bt_search");
        EXPECT_EQ(ids(f.MyQNasabah), QStringList{".000003"});
        // The kind button switches to corporate customers.
        f.Edit1->setText(QStringLiteral("BUDI_1"));
        // The search text stays in force when the kind changes, so of the corporate customers the
        // one containing BUDI_1 is listed. The second press goes back to individuals.
        press(f, "bt_debitur_perorangan");
        EXPECT_EQ(ids(f.MyQNasabah), QStringList{".000004"});
        press(f, "bt_debitur_perorangan");
        // No search is pressed after this. The title click reads the list again with the field as
        // it now is, which is why all three individuals are back below.
        f.Edit1->clear();
        // A title click sorts; the second click on it reverses.
        f.DBGrid1TitleClick(1, QStringLiteral("nama_nasabah"));
        EXPECT_EQ(ids(f.MyQNasabah).first(), ".000003");
        // The sort expression for the reversed order is passed in by the caller, as the grid would
        // do on a second click.
        f.DBGrid1TitleClick(1, QStringLiteral("nama_nasabah DESC"));
        EXPECT_EQ(ids(f.MyQNasabah), (QStringList{".000001", ".000002", ".000003"}));  // "_" sorts after "X"
        EXPECT_EQ(f.SortExpression(), "nama_nasabah DESC");
    });
}

TEST_F(CustomerBrowser, VerifiedCustomerOpensReadOnlyUnderManualVerification)
{
    // The last argument marks the customer as verified; the kind before it has to be spelled out
    // to reach it.
    addCustomer(QStringLiteral(".000001"), QStringLiteral("SUDAH VERIFIKASI"), QStringLiteral("3273010503900001"), QString(),
                QString(), QStringLiteral("0"), QStringLiteral("1"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        // The handler must be set before the button is pressed. The press opens a modal dialog and
        // does not return until the handler has closed it.
        answers.nextModal([&](QDialog& dlg) {
            // An unchecked cast: it relies on bt_edit opening the entry for individuals, which it
            // does for this kind of customer.
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            EXPECT_FALSE(d.bt_save->isEnabled());
            EXPECT_TRUE(d.bt_cancel->isEnabled());
            EXPECT_TRUE(d.nm_nasabah->isReadOnly());
            EXPECT_EQ(d.nm_nasabah->text(), "SUDAH VERIFIKASI");
            // The list box shows the stored verification, here 1.
            EXPECT_EQ(d.cb_verifikasi->currentText(), "1");
            press(d, "bt_cancel");
            return d.result();
        });
        press(f, "bt_edit");
        // The refusal is the first message. The dialog opens all the same, but only for reading.
        EXPECT_EQ(answers.messageTexts().first(), "Data sudah di Verifikasi, tidak dapat di Koreksi !");
        // Nor can it be deleted.
        answers.clear();
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data sudah di Verifikasi, tidak dapat di Hapus !"});
    });
    // Neither the reading nor the refused delete leaves a lock behind, which would shut other
    // users out of this customer.
    EXPECT_EQ(heldLocks(), "0");
    // The log has an entry for changes that were made, so a dialog that was opened and cancelled
    // must not add one.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Edit Master%'")), "0");
    EXPECT_EQ(rowsOf(QStringLiteral(".000001")), 1);

    // Under automatic verification it is editable, and an edit verifies.
    setParam(QStringLiteral("CSS_VERIFIKASI_DATA"), QStringLiteral("OTOMATIS"));
    // Set back to unverified in the database, so the 1 that the dialog shows next comes from the
    // automatic mode and not from the stored row.
    execMain(QStringLiteral("UPDATE %1.nasabah SET verifikasi='0'"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            EXPECT_TRUE(d.bt_save->isEnabled());
            EXPECT_EQ(d.cb_verifikasi->currentText(), "1");
            // The name is set to the stored one, so the log line below can be expected with it;
            // the other fields take the values that Person starts with.
            Person p;
            p.name = QStringLiteral("SUDAH VERIFIKASI");
            fillIndividual(d, p);
            press(d, "bt_save");
            // Tag() is 2 once the save went through. If it did not, the dialog's messages are
            // printed with the failure and tell which check refused.
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
            return d.result();
        });
        press(f, "bt_edit");
    });
    EXPECT_EQ(valueMain(QStringLiteral("SELECT verifikasi FROM %1.nasabah WHERE nasabah_id='.000001'")), "1");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ket FROM %1.user_log WHERE ket LIKE 'Edit Master%'")),
              "Edit Master Data Nasabah : Verifikasi=1, Nasabah id=.000001, Nama Nasabah=SUDAH VERIFIKASI");
}

TEST_F(CustomerBrowser, ACustomerHeldByAnotherUserIsRefusedWithHisName)
{
    addCustomer(QStringLiteral(".000001"), QStringLiteral("DIPAKAI"));
    // The lock belongs to user 502 and is taken over the second connection, so the browser meets a
    // lock that is not its own.
    LockSession other{&ztest::testDb().other(), DbName, QStringLiteral("502"), SystemDate};
    // This has to stop the test if it fails: without the lock, the edit would open its dialog with
    // no handler waiting for it.
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("NAS.000001"), QDateTime::currentDateTime()), LockTake::Taken);
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_edit");
        EXPECT_EQ(answers.messageTexts(), QStringList{"User RINA MARLINA sedang mengakses nomor tersebut, harap menunggu sampai "
                                                      "terminal lain selesai..."});
    });
    // The lock is removed by hand because no dialog of that user exists to release it, and a later
    // test on the same number would be refused.
    ztest::testDb().other().run(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
}

// Cell mode: the name and the street are typed into their cells and saved
// as the edit saves the customer (its lock, the customer as stored, the
// dialog's checks, the same write and log line); the number, office,
// verification, DIN and register date stay read-only, and so does every
// column where the browser does not edit (verification).
TEST_F(CustomerBrowser, CellModeCorrectsNameAndStreetThroughTheEdit)
{
    // The customer is entered through the dialog and not written with addCustomer. A cell is saved
    // through the dialog's own checks, so the whole record has to satisfy them and not just the
    // changed field.
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
        return d.result();
    });
    // The number is given out on saving, so it is looked up by the name.
    const QString id = valueMain(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE nama_nasabah='BUDI SANTOSO'"));
    ASSERT_FALSE(id.isEmpty());
    // Reads a column straight from the database. The list may show an older state, and the cases
    // below depend on telling the two apart.
    const auto stored = [&](const char* column) {
        return valueMain(QStringLiteral("SELECT %2 FROM %1.nasabah WHERE nasabah_id=%3")
                             .arg(DbName, QString::fromLatin1(column), QuotedStr(id)));
    };
    // The street is kept twice, in the customer's own row and as the identity card's address. A
    // change in the cell has to reach both.
    const QString street = valueMain(QStringLiteral("SELECT ktp_alamat FROM %1.nasabah_alamat WHERE nasabah_id=%2").arg(DbName, QuotedStr(id)));
    ASSERT_EQ(street, QStringLiteral("JL. MAWAR NO. 5"));
    // Empties the log, so that what is counted at the end comes from the cell changes.
    execMain(QStringLiteral("DELETE FROM %1.user_log"));

    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        QAbstractItemModel* m = f.DBGrid1->model();
        // Finds the cell anew on each call. After a save the list is read again, and an index kept
        // from before would no longer be valid.
        const auto cell = [&](const char* field) {
            const int col = f.MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
            for (int r = 0; r < f.MyQNasabah.rowCount(); ++r)
                if (f.MyQNasabah.value(r, col).toString() == id)
                    return m->index(r, f.DBGrid1->queryModel()->columnOfField(QString::fromLatin1(field)));
            // Marks the test as failed and goes on with an invalid index, since a lambda that
            // returns an index cannot use ASSERT.
            ADD_FAILURE() << "not listed";
            return QModelIndex();
        };
        // Without cell mode even the name cannot be edited, so the rights alone do not open a
        // cell.
        EXPECT_FALSE(m->flags(cell("nama_nasabah")) & Qt::ItemIsEditable);
        press(f, "bt_cell");
        ASSERT_TRUE(f.DBGrid1->cellMode());
        for (const char* editable : {"nama_nasabah", "alamat"})
            EXPECT_TRUE(m->flags(cell(editable)) & Qt::ItemIsEditable) << editable;
        for (const char* readOnly : {"nasabah_id", "verifikasi", "din", "kode_kantor", "tgl_register"})
            EXPECT_FALSE(m->flags(cell(readOnly)) & Qt::ItemIsEditable) << readOnly;

        // Saved: the name, and the street with the identity card's address.
        answers.clear();
        // setData returns true only if the customer was saved. A refusal gives false and leaves
        // its reason in the messages.
        EXPECT_TRUE(m->setData(cell("nama_nasabah"), QStringLiteral("BUDI SANTOSA"), Qt::EditRole))
            << answers.messageTexts().join(u'|').toStdString();
        // The reading is queued on the event loop, not done inside setData, so the new value can
        // be expected in the cell only after this call.
        QCoreApplication::processEvents();  // the list is read again
        EXPECT_EQ(m->data(cell("nama_nasabah")).toString(), QStringLiteral("BUDI SANTOSA"));
        EXPECT_TRUE(m->setData(cell("alamat"), QStringLiteral("JL. MELATI NO. 7"), Qt::EditRole))
            << answers.messageTexts().join(u'|').toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(m->data(cell("alamat")).toString(), QStringLiteral("JL. MELATI NO. 7"));

        // Refused by the dialog's check: the name is required.
        answers.clear();
        // Two blanks count as an empty name. The check runs before the write, so the stored name
        // is still the last one saved.
        EXPECT_FALSE(m->setData(cell("nama_nasabah"), QStringLiteral("  "), Qt::EditRole));
        EXPECT_FALSE(answers.messageTexts().isEmpty());
        EXPECT_EQ(stored("nama_nasabah"), QStringLiteral("BUDI SANTOSA"));

        // Two users on one customer. Another user holds him: refused with
        // his name, nothing written.
        const LockSession other{&ztest::testDb().other(), DbName, QStringLiteral("502"), SystemDate};
        // The same key the browser uses, held by user 502 over the other connection.
        ASSERT_EQ(TakeRecordLock(other, lockKeyOf(id), QDateTime::currentDateTime()), LockTake::Taken);
        answers.clear();
        EXPECT_FALSE(m->setData(cell("nama_nasabah"), QStringLiteral("BUDI X"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{"User RINA MARLINA sedang mengakses nomor tersebut, harap menunggu sampai "
                                                      "terminal lain selesai..."});
        EXPECT_EQ(stored("nama_nasabah"), QStringLiteral("BUDI SANTOSA"));
        // He saves his name and lets go; this list still shows the old one.
        execMain(QStringLiteral("UPDATE %1.nasabah SET nama_nasabah='BUDI LAIN' WHERE nasabah_id=%2").arg(DbName, QuotedStr(id)));
        // The lock goes first, so that the next refusal can come only from the changed data.
        ztest::testDb().other().run(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
        answers.clear();
        // The cell still shows BUDI SANTOSA while the database has BUDI LAIN. The save compares
        // the two and refuses, as it would otherwise overwrite a name this user has never seen.
        EXPECT_FALSE(m->setData(cell("nama_nasabah"), QStringLiteral("BUDI Y"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!"});
        EXPECT_EQ(stored("nama_nasabah"), QStringLiteral("BUDI LAIN"));
        // He verifies the customer meanwhile: this list still shows him
        // unverified, and the change is refused as the edit refuses it.
        f.bt_refreshClick();
        // The list was refreshed just before, so the name shown matches the stored one. Without
        // that, the message about another user's change would come instead of the one about
        // verification.
        execMain(QStringLiteral("UPDATE %1.nasabah SET verifikasi='1' WHERE nasabah_id=%2").arg(DbName, QuotedStr(id)));
        answers.clear();
        EXPECT_FALSE(m->setData(cell("nama_nasabah"), QStringLiteral("BUDI Z"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{"Data sudah di Verifikasi, tidak dapat di Koreksi !"});
        EXPECT_EQ(stored("nama_nasabah"), QStringLiteral("BUDI LAIN"));
    });
    // The refused name changes have not touched the street saved earlier, in either of its two
    // tables.
    EXPECT_EQ(stored("alamat"), QStringLiteral("JL. MELATI NO. 7"));
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ktp_alamat FROM %1.nasabah_alamat WHERE nasabah_id=%2").arg(DbName, QuotedStr(id))),
              QStringLiteral("JL. MELATI NO. 7"));
    // A cell saves the whole customer through the dialog, so a field that was not edited must come
    // out as it went in.
    EXPECT_EQ(stored("no_id"), QStringLiteral("3273010503900001"));
    // The lock is released after refusals as well as after saves.
    EXPECT_EQ(heldLocks(), "0");
    // Two lines for two saves, the name and then the street. Both carry BUDI SANTOSA because the
    // name had already been changed when the street was saved. The refused attempts left none.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT GROUP_CONCAT(ket ORDER BY ket SEPARATOR '|') FROM %1.user_log "
                                       "WHERE ket LIKE 'Edit Master%'")),
              QStringLiteral("Edit Master Data Nasabah : Verifikasi=0, Nasabah id=%1, Nama Nasabah=BUDI SANTOSA|"
                             "Edit Master Data Nasabah : Verifikasi=0, Nasabah id=%1, Nama Nasabah=BUDI SANTOSA")
                  .arg(id));

    // The verification list (no Edit) only moves between cells.
    execMain(QStringLiteral("UPDATE %1.nasabah SET verifikasi='0' WHERE nasabah_id=%2").arg(DbName, QuotedStr(id)));
    // The customer is unverified again at this point; otherwise this list would not show him and
    // row 0 would not exist.
    withBrowser(
        [&](Tfr_MasterDataNasabahSLIK& f) {
            press(f, "bt_cell");
            ASSERT_TRUE(f.DBGrid1->cellMode());
            QAbstractItemModel* m = f.DBGrid1->model();
            const QModelIndex c = m->index(0, f.DBGrid1->queryModel()->columnOfField(QStringLiteral("nama_nasabah")));
            // Both ways are tried: the flag keeps the editor from opening, and setData refuses
            // even when it is called directly.
            EXPECT_FALSE(m->flags(c) & Qt::ItemIsEditable);
            EXPECT_FALSE(m->setData(c, QStringLiteral("BUDI V"), Qt::EditRole));
        },
        QStringLiteral("Mfr_VerifikasiDataNasabahSLIK"));
    EXPECT_EQ(stored("nama_nasabah"), QStringLiteral("BUDI LAIN"));
}

TEST_F(CustomerBrowser, DeleteTakesTheWholeCustomerOnlyWhenNothingUsesIt)
{
    addFullCustomer(QStringLiteral(".000001"));
    // One savings account is enough to keep the customer.
    execMain(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor) VALUES ('T1', '.000001', '001')"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_delete");
        // The message names the table that uses the customer, with its schema. The question
        // whether to delete is not asked, since the use is checked first.
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data sudah dipakai oleh system (`") + DbName
                                                      + QStringLiteral("`.`tabung`), tidak dapat dihapus...!")});
    });
    // All ten rows are still there, so nothing was deleted before the refusal.
    EXPECT_EQ(rowsOf(QStringLiteral(".000001")), 10);
    EXPECT_EQ(heldLocks(), "0");

    // Any other table that holds customer numbers keeps the customer too;
    // a daily snapshot only with today's rows.
    execMain(QStringLiteral("DELETE FROM %1.tabung"));
    // A snapshot row of 2024-03-10. It stays in place through the delete that succeeds below,
    // which shows that an older snapshot does not hold the customer.
    execMain(QStringLiteral("INSERT INTO %1.kre_nominatif (no_rekening, nasabah_id, tgl_laporan) VALUES ('K1', '.000001', '2024-03-10')"));
    // The program cannot know this table by name, so it can be found only by looking for tables
    // with a nasabah_id column. A new table with that column is therefore covered without a change
    // to the delete.
    execMain(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.uji_pemakai (nasabah_id VARCHAR(30))"));
    execMain(QStringLiteral("INSERT INTO %1.uji_pemakai VALUES ('.000001')"));
    answers.clear();
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) { press(f, "bt_delete"); });
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Data sudah dipakai oleh system (`") + DbName
                                                  + QStringLiteral("`.`uji_pemakai`), tidak dapat dihapus...!")});
    // Has to go before the next step: while it exists, the delete is refused before the question
    // is reached.
    execMain(QStringLiteral("DROP TABLE %1.uji_pemakai"));

    // Declined: nothing happens.
    answers.clear();
    // The answer is queued before the press, because the question is asked while the press is
    // still running.
    answers.nextQuestion(false);
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) { press(f, "bt_delete"); });
    EXPECT_EQ(answers.messageTexts(), QStringList{"Anda sudah yakin menghapus data ini ?"});
    EXPECT_EQ(rowsOf(QStringLiteral(".000001")), 10);

    answers.nextQuestion(true);
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_delete");
        // The list has been read again after the delete, and this was its only customer.
        EXPECT_TRUE(f.MyQNasabah.isEmpty());
    });
    execMain(QStringLiteral("DELETE FROM %1.kre_nominatif WHERE no_rekening='K1'"));
    // Zero over all nine tables, against 10 before: no address, child or heir is left without its
    // customer.
    EXPECT_EQ(rowsOf(QStringLiteral(".000001")), 0);
    EXPECT_EQ(heldLocks(), "0");
    // The log keeps the number and the name, which can no longer be looked up in the customer's
    // table.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ket FROM %1.user_log WHERE ket LIKE 'Delete Master%'")),
              "Delete Master Data Nasabah : Verifikasi=0, Nasabah id=.000001, Nama Nasabah=HAPUS SAYA");
}

TEST_F(CustomerBrowser, EditMovesChildrenOfTheOlderColumnsIntoTheirTable)
{
    addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"), QStringLiteral("3273010503900001"));
    // There is no WHERE, so this changes every customer there is. It is right only because the
    // second customer is added afterwards.
    execMain(QStringLiteral("UPDATE %1.nasabah SET nama_anak1='ANAK SATU', tgl_lahir_anak1='2010-01-02', nama_anak2='ANAK DUA', "
                            "waris_nama='WARIS SATU', waris_sex='P', waris_hub='ISTRI', waris_alamat='JL. A'"));
    addCustomer(QStringLiteral(".000002"), QStringLiteral("TANPA ANAK PERTAMA"));
    // A second child without a first. The older columns are read only as far as the first child is
    // filled, so this customer brings no children at all.
    execMain(QStringLiteral("UPDATE %1.nasabah SET nama_anak2='ANAK DUA' WHERE nasabah_id='.000002'"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
            // On opening, the two children and the heir are copied from the customer's row into
            // the dialog's working lists. Nothing has been written to their own tables yet; the
            // save below does that for the children.
            EXPECT_EQ(d.MyQTempAnak.rowCount(), 2);
            EXPECT_EQ(d.MyQTempWaris.rowCount(), 1);
            fillIndividual(d);
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
            return d.result();
        });
        press(f, "bt_edit");
        // A blank first child brings none.
        f.DBGrid1->setCurrentRow(1);
        answers.nextModal([&](QDialog& dlg) {
            EXPECT_EQ(static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg).MyQTempAnak.rowCount(), 0);
            // Closed without saving, so the second customer adds nothing to the counts below.
            return int(QDialog::Rejected);
        });
        press(f, "bt_edit");
    });
    // The children are joined in the order of their names, so the result does not depend on the
    // order in which they were written.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT GROUP_CONCAT(nama_anak ORDER BY nama_anak) FROM %1.nasabah_anak "
                                       "WHERE nasabah_id='.000001'")),
              "ANAK DUA,ANAK SATU");
    // A child of the older columns without a birth date keeps none.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_anak WHERE tgl_lahir_anak IS NULL")), "1");
    // Heirs the officer did not touch are not rewritten.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_waris")), "0");
}

TEST_F(CustomerBrowser, HistoryAndFacilitiesOfTheSelectedCustomer)
{
    addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"));
    // The third row belongs to another customer and must not appear in this one's history.
    execMain(QStringLiteral("INSERT INTO %1.nasabah_history (nasabah_id, nama_nasabah, tgl_update) VALUES "
                            "('.000001', 'BUDI', '2023-01-05'), ('.000001', 'BUDI S', '2023-06-01'), ('.000002', 'LAIN', '2023-01-01')"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& h = static_cast<Tfr_DaftarHistoryNasabah&>(dlg);
            EXPECT_EQ(h.eNamaNasabah->text(), "BUDI SANTOSO");
            EXPECT_EQ(h.MyQNasabah.rowCount(), 2);
            // Each opening acts as a click on "Tgl Update", alternately.
            h.FormActivate();
            // Only the first row is remembered and compared. Which direction comes first does not
            // matter here, as long as a second activation turns the order round.
            const QString firstShown = h.MyQNasabah.value(0, h.MyQNasabah.fieldIndex(QStringLiteral("nama_nasabah"))).toString();
            h.FormActivate();
            EXPECT_NE(h.MyQNasabah.value(0, h.MyQNasabah.fieldIndex(QStringLiteral("nama_nasabah"))).toString(), firstShown);
            h.e_cari->setText(QStringLiteral("TIDAK ADA"));
            // Clears what earlier steps left, so the message about nothing found has to be the
            // only one.
            answers.clear();
            press(h, "bt_proses");
            EXPECT_EQ(answers.messageTexts(), QStringList{"Data yang dimaksud tidak ditemukan"});
            // S is found in BUDI S but not in BUDI, so one of the two versions remains.
            h.e_cari->setText(QStringLiteral("S"));
            press(h, "bt_proses");
            EXPECT_EQ(h.MyQNasabah.rowCount(), 1);
            // Printing orders the list by the change date, whatever its sort.
            QDir().mkpath(ztest::testDb().appDir + QStringLiteral("Report"));
            // The print reads its layout from the application's folder, so the file is put there
            // first. QFile::copy does not create folders, hence the mkpath, and it does not
            // overwrite, so a copy left by another test is used as it is.
            QFile::copy(QStringLiteral(ZENTARA_SOURCE_DIR "/Report/RVHistoryNasabah.zrpt"),
                        ztest::testDb().appDir + QStringLiteral("Report/RVHistoryNasabah.zrpt"));
            QStringList printed;
            // Queued from inside the history's own handler: the preview opens on top of the
            // history, while the outer press is still waiting.
            answers.nextModal([&](QDialog& p) {
                // The texts are copied while the preview is open, since the report is reached
                // through that dialog.
                printed = static_cast<Tfr_FormPreview&>(p).Report()->pageTexts(0);
                return int(QDialog::Rejected);
            });
            press(h, "bt_Pilih");
            // Printing has replaced the ORDER part of the history's query, whatever the
            // activations above had set.
            EXPECT_EQ(h.MyQNasabah.macro(QStringLiteral("ORDER")), " ORDER by tgl_update");
            EXPECT_TRUE(printed.contains(QStringLiteral(": .000001"))) << printed.join(u'|').toStdString();
            EXPECT_TRUE(printed.contains(QStringLiteral("BUDI S")));
            // The printed date is the business date, not the clock's, so the expected text is
            // built from SystemDate.
            EXPECT_TRUE(printed.contains(QStringLiteral("Dicetak oleh cs1, Tanggal ") + LongDateId(SystemDate)));
            return int(QDialog::Rejected);
        });
        press(f, "bt_history");
        // The next modal dialog is the profile, so it needs a handler of its own before bt_info is
        // pressed.
        answers.nextModal([&](QDialog& dlg) {
            EXPECT_EQ(static_cast<Tfr_InformasiProfileNasabah&>(dlg).nm_nasabah->text(), "BUDI SANTOSO");
            return int(QDialog::Rejected);
        });
        press(f, "bt_info");
    });
    // Looking leaves a trace too: the history and the profile each write one line to the log.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'View History Master Data Nasabah : "
                                       "Verifikasi=0, Nasabah id=.000001, Nama Nasabah=BUDI SANTOSO'")),
              "1");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'View Info Profile%'")), "1");
}

// The history's print per customer x search: the customer's own versions
// only, oldest first; the searched name narrows it with its "%" taken as
// typed; a customer without history still prints his page, with his number
// and name in its head.
TEST_F(CustomerBrowser, HistoryPrintByCustomerAndSearch)
{
    addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"));
    addCustomer(QStringLiteral(".000002"), QStringLiteral("LAIN ORANG"));
    addCustomer(QStringLiteral(".000003"), QStringLiteral("TANPA RIWAYAT"));
    // The rows are not in the order of their dates: the newest version of the first customer is
    // written first. A print in order of date can therefore not come from the order of insertion.
    execMain(QStringLiteral("INSERT INTO %1.nasabah_history (nasabah_id, nama_nasabah, tgl_update) VALUES "
                            "('.000001', 'BUDI S', '2023-06-01'), ('.000001', 'BUDI', '2023-01-05'), "
                            "('.000001', 'DISKON 50% B', '2023-03-01'), ('.000001', 'DISKON 500 B', '2023-04-01'), "
                            "('.000002', 'LAIN', '2023-01-01')"));
    QDir().mkpath(ztest::testDb().appDir + QStringLiteral("Report"));
    QFile::copy(QStringLiteral(ZENTARA_SOURCE_DIR "/Report/RVHistoryNasabah.zrpt"),
                ztest::testDb().appDir + QStringLiteral("Report/RVHistoryNasabah.zrpt"));
    // All names that occur in the history, used below to pick the history's lines out of the
    // page's other texts.
    const QStringList names{QStringLiteral("BUDI"), QStringLiteral("DISKON 50% B"), QStringLiteral("DISKON 500 B"),
                            QStringLiteral("BUDI S"), QStringLiteral("LAIN")};
    struct Case {
        const char* id;
        const char* search;  // nullptr: "Proses" not pressed
        QStringList printed;  // of `names`, in the printed order
    };
    // Searching S leaves out BUDI alone. Searching 50% must give one row: with "%" taken as a
    // wildcard, DISKON 500 B would match as well. Pressing the search with an empty field gives
    // the same as not searching.
    const Case cases[] = {
        {".000001", nullptr, {"BUDI", "DISKON 50% B", "DISKON 500 B", "BUDI S"}},
        {".000001", "S", {"DISKON 50% B", "DISKON 500 B", "BUDI S"}},
        {".000001", "50%", {"DISKON 50% B"}},
        {".000001", "", {"BUDI", "DISKON 50% B", "DISKON 500 B", "BUDI S"}},
        {".000002", nullptr, {"LAIN"}},
        {".000003", nullptr, {}},
    };
    for (const Case& c : cases) {
        // Names the case in any failure. A case without a search shows "-", because a null pointer
        // cannot be added to a std::string.
        SCOPED_TRACE(std::string(c.id) + " / " + (c.search ? c.search : "-"));
        // A new dialog for each case, so no search or sort order is carried over from the one
        // before.
        Tfr_DaftarHistoryNasabah h;
        h.eNasabahID->setText(QString::fromLatin1(c.id));
        // Setting the text from code does not leave the field, so the handler that loads the
        // customer is called directly.
        h.eNasabahIDExit();
        if (c.search) {
            h.e_cari->setText(QString::fromLatin1(c.search));
            answers.clear();
            press(h, "bt_proses");
        }
        QStringList texts;
        // Tells an empty print from no print. For the customer without history the expected list
        // is empty, and it would also match if the preview had never opened.
        bool shown = false;
        answers.nextModal([&](QDialog& p) {
            texts = static_cast<Tfr_FormPreview&>(p).Report()->pageTexts(0);
            shown = true;
            return int(QDialog::Rejected);
        });
        press(h, "bt_Pilih");
        ASSERT_TRUE(shown) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral(": ") + QString::fromLatin1(c.id))) << texts.join(u'|').toStdString();
        QStringList printed;
        // Keeps the texts that are exactly one of the names, in the page's order. The customer's
        // name in the head, such as BUDI SANTOSO, is not among them and does not count as a line.
        for (const QString& t : texts)
            if (names.contains(t))
                printed << t;
        EXPECT_EQ(printed, c.printed) << texts.join(u'|').toStdString();
    }
}

// A cell takes only what the entry dialog lets be typed into its field: the
// name's letters, blanks, apostrophe and hyphen, within the field's length.
// Anything else is refused with the dialog's own message and nothing is
// written; an apostrophe reaches the database as typed.
TEST_F(CustomerBrowser, CellModeTakesOnlyWhatTheDialogLetsBeTyped)
{
    withEntry([&](Tfr_EntryMasterDataNasabahIndividu& d) {
        fillIndividual(d);
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" | ")).toStdString();
        return d.result();
    });
    const QString id = valueMain(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE nama_nasabah='BUDI SANTOSO'"));
    ASSERT_FALSE(id.isEmpty());
    // Reads the stored name, so a refusal is judged by the database and not by what the cell
    // shows.
    const auto name = [&] {
        return valueMain(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(id)));
    };
    const QString format = QStringLiteral("Format penulisan harus huruf, spasi dan karakter -'");
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        QAbstractItemModel* m = f.DBGrid1->model();
        // Looks the row up by the customer's number on each call, because a save has the list read
        // again.
        const auto cell = [&] {
            const int col = f.MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
            for (int r = 0; r < f.MyQNasabah.rowCount(); ++r)
                if (f.MyQNasabah.value(r, col).toString() == id)
                    return m->index(r, f.DBGrid1->queryModel()->columnOfField(QStringLiteral("nama_nasabah")));
            ADD_FAILURE() << "not listed";
            return QModelIndex();
        };
        press(f, "bt_cell");
        // The first two rows break the rule on characters: a digit in one, a backslash and a
        // semicolon in the other. The third has letters only, but 151 of them, one more than the
        // field takes, and so gets the message about the length.
        const struct {
            QString text, message;
        } refused[] = {
            {QStringLiteral("BUDI 2"), format},
            {QStringLiteral("BUDI\\'; DROP TABLE nasabah"), format},
            {QString(151, u'A'), QStringLiteral("Nama Nasabah lebih dari 150 karakter !")},
        };
        // Each text is tried against the same stored name, and the name is read again each time,
        // so a write that slipped through would be tied to its row.
        for (const auto& r : refused) {
            answers.clear();
            EXPECT_FALSE(m->setData(cell(), r.text, Qt::EditRole)) << r.text.toStdString();
            EXPECT_EQ(answers.messageTexts(), QStringList{r.message}) << r.text.toStdString();
            EXPECT_EQ(name(), QStringLiteral("BUDI SANTOSO"));
        }
        answers.clear();
        // The counterpart to the refused texts: apostrophe and hyphen are part of a name and must
        // be saved.
        EXPECT_TRUE(m->setData(cell(), QStringLiteral("BUDI O'NEIL-SANTOSO"), Qt::EditRole))
            << answers.messageTexts().join(u'|').toStdString();
        QCoreApplication::processEvents();  // the list is read again
    });
    // Read after the browser has closed, so the value was stored and not merely shown. The
    // apostrophe is there once, neither doubled nor dropped.
    EXPECT_EQ(name(), QStringLiteral("BUDI O'NEIL-SANTOSO"));
    EXPECT_EQ(heldLocks(), "0");
}
