// Goal: the funding-request screens as their users work them: the
// requester's entry with its position reload (a branch's own and "*"
// accounts, a cash office's own, zeros left out) stored whole; a receiver
// receiving through the browser; the requester refused on his own request;
// the line dialog's uploads (the store's example, a refusal, garbage, a
// path that would leave its folder) and the clean-up of Cancel; the posting
// browser posting the selected finished requests after the authorisation
// and counting those posted.
// Method: the screens opened from the menu, driven headless, with a stand-in
// for the file store and the upload service.
#include "cash/BrowseTransaksiRFF.h"
#include "cash/EntryRFF.h"
#include "cash/EntryRFFDetail.h"
#include "cash/RFF.h"
#include "core/FormPreview.h"
#include "core/pickers/TemplateMasterData.h"

#include <QProcess>
#include "tests/cash/RffFixture.h"

#include <QTemporaryDir>

namespace rffscreenstest {

using namespace rfftest;
using namespace cashtest;

// The file store and upload service of the tests: records what was sent
// and deleted, answers as told.
struct FakeTransfer : cash::RffTransfer {
    // The reply body as the service would send it. Tests change it, and uploadOk, before calling
    // upload, because both are read at the moment of the call.
    QByteArray uploadAnswer = R"({"status":true,"message":"File berhasil diupload"})";
    bool uploadOk = true;
    QStringList uploads;  // "url|field=value;...|file"
    QStringList ftpStored;
    QStringList deleted;
    QStringList opened;
    // Notes the call before looking at uploadOk, so refused and failed sends are listed too and a
    // test reads its own with last(). Only the first file's name is kept, and that is the name of
    // the form part, not of the file on disk. When uploadOk is false the body is still filled in,
    // along with the error text.
    znet::PostAnswer upload(const QString& url, const QStringList& fields, const QList<znet::FormFile>& files) override
    {
        uploads << url + u'|' + fields.join(u';') + u'|' + (files.isEmpty() ? QString() : files.first().name);
        znet::PostAnswer a;
        a.ok = uploadOk;
        a.body = uploadAnswer;
        a.error = uploadOk ? QString() : QStringLiteral("Connection refused");
        return a;
    }
    // The empty string reports no error, so the dialog counts the file as stored. The Cancel test
    // relies on that: only what counts as stored is deleted later.
    QString ftpUpload(const cash::RffStoreSettings&, const QString& path, const QString&, const std::function<void(qint64, qint64)>&) override
    {
        ftpStored << path;
        return {};
    }
    // Keeps the order of the calls, since the Cancel test compares this list as a whole with
    // ftpStored.
    QString ftpDelete(const cash::RffStoreSettings&, const QString& path) override
    {
        deleted << path;
        return {};
    }
    // Only notes the address and claims success, so no browser is started in a headless run.
    bool open(const QUrl& url) override
    {
        opened << url.toString();
        return true;
    }
};

// Fixture shared by the screen tests: it swaps in the fake transfer, sets the store's parameters,
// and adds one customer with a savings account and one scan on disk. The expected addresses and
// paths in the tests are built from these values, so changing one here changes those expectations
// too.
class RffScreens : public RffTest {
protected:
    void SetUp() override
    {
        RffTest::SetUp();
        auto t = std::make_unique<FakeTransfer>();
        // Taken before the move, because t is empty afterwards and the tests still need to reach
        // the fake.
        fake = t.get();
        cash::SetRffTransfer(std::move(t));
        sectest::setParam(QStringLiteral("FTP_RFF_HTTP"), QStringLiteral("http://"));
        sectest::setParam(QStringLiteral("FTP_RFF_NAME"), QStringLiteral("files.bank.id"));
        sectest::setParam(QStringLiteral("FTP_RFF_FOLDER"), QStringLiteral("/rff/"));
        sectest::setParam(QStringLiteral("FTP_RFF_NAME_UPLOAD"), QStringLiteral("/srv/ftp"));
        sectest::setParam(QStringLiteral("SERVER_RFF_API"), QStringLiteral("http://upload.bank.id/API_RUDEVED3/upload-file"));
        // With no switch row present the dialog sends through the upload service; a test that
        // wants FTP adds the row itself. The escaped underscores match only real underscores,
        // where a bare one in LIKE would match any character.
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'AKTIF\\_RFF\\_API\\_%'").arg(DbName));
        // The identity number 3201 becomes the folder name in the store. REPLACE lets the row be
        // written even if one with the same key is already there.
        exec(QStringLiteral("REPLACE INTO %1.nasabah (nasabah_id, nama_nasabah, verifikasi, kode_kantor, no_id) VALUES "
                            "('001.N88', 'SITI AMINAH', '1', '001', '3201')")
                 .arg(DbName));
        // The balance is zero, which is enough here: the tests on this account upload files but
        // never save the line.
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                            "verifikasi, saldo_blokir, minimum, saldo_akhir) VALUES ('001.02.000123', '001.N88', '001', '01', '01', 1, 1, 0, "
                            "0, 0)")
                 .arg(DbName));
        // The extension is in capitals on purpose: it is carried over unchanged into the stored
        // name, which ends in "_KTP.JPG". The file must really exist in the folder before a dialog
        // is told to choose it.
        QFile f(scans.filePath(QStringLiteral("scan.JPG")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
    }
    void TearDown() override
    {
        // Withdraws the fake before the base class cleans up. The pointer in fake must not be used
        // after this call.
        cash::SetRffTransfer(nullptr);
        RffTest::TearDown();
    }

    // A line dialog in add mode for savings account `rek`, its first file
    // chosen; `body` runs on it.
    void lineDialog(const QString& rek, const std::function<void(Tfr_EntryRFFDetail&)>& body)
    {
        // Choosing files is left to body, which queues a name with nextFileName before each
        // chooseFile. The dialog lives only for this call, so body must not keep a reference to
        // it.
        Tfr_EntryRFFDetail d;
        // The settings are read anew for every dialog, so a test has to change parameters before
        // it calls lineDialog.
        d.setStore(cash::ReadRffStoreSettings());
        d.setMode(Tfr_EntryRFFDetail::Add);
        // Picked by its code, not by its position in the list. The handlers are then called by
        // hand in the order a user would set them off: first the kind of transaction, then leaving
        // the account field.
        d.cb_kode_transaksi->setCurrentIndex(d.cb_kode_transaksi->findData(QStringLiteral("200")));
        d.cb_kode_transaksiClick();
        type(d, "no_rek_tab", rek);
        d.no_rek_tabExit();
        body(d);
    }

    // Selects the rows holding the given ids, wherever the query has placed them. It relies on
    // grid row r showing query row r. An id that is not listed is passed over silently, so callers
    // check the row count first.
    static void select(Tfr_BrowseTransaksiRFF& f, const QList<qint64>& ids)
    {
        // Without this a second call would add to the first selection; in the posting test the
        // unfinished request would stay selected and stop the second attempt as well.
        f.DBGrid1->clearSelection();
        const int column = f.MyQRFF.fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < f.MyQRFF.rowCount(); ++r)
            if (ids.contains(f.MyQRFF.value(r, column).toLongLong())) {
                f.DBGrid1->setCurrentRow(r);
                // Select without Clear adds the row to those already chosen, which is how several
                // ids end up selected together.
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
    }

    // Does not own the object, which was handed over to SetRffTransfer. Valid from SetUp until
    // TearDown withdraws it.
    FakeTransfer* fake = nullptr;
    // googletest builds a new fixture for each test, so each has its own folder, removed together
    // with the fixture.
    QTemporaryDir scans;
};

// The store's own example: a scan chosen as identity card for savings
// account 001.02.000123 of the customer with identity number 3201.
TEST_F(RffScreens, AnUploadIsStoredOnlyOnTheServicesSuccess)
{
    lineDialog(QStringLiteral("001.02.000123"), [&](Tfr_EntryRFFDetail& d) {
        // The statement before the identity card: refused, nothing sent.
        answers.nextFileName(scans.filePath(QStringLiteral("scan.JPG")));
        // Slot 0 is the identity card (KTP), slot 1 the statement, slot 2 the SPT. The dialog
        // wants slot 0 stored before it sends another.
        d.chooseFile(1);
        d.upload(1);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("File Ktp Tidak Boleh Kosong"));
        // An empty list shows that the refusal came before the transfer was called, not from the
        // service's answer.
        EXPECT_TRUE(fake->uploads.isEmpty());

        struct Case {
            const char* name;
            bool ok;
            QByteArray answer;
            bool stored;
        };
        // All four rounds run on the same dialog, so success has to come last: it turns the field
        // into the store's address and disables the button. Each failure must leave the button
        // enabled, or the next round could not upload. "garbage" is the case where the connection
        // works but the body is no JSON, which must not count as stored.
        for (const Case& c : {Case{"refusal", true, R"({"status":false,"message":"Format ditolak"})", false},
                              Case{"garbage", true, "<html>502</html>", false},
                              Case{"noConnection", false, "", false},
                              Case{"success", true, R"({"status":true,"message":"File berhasil diupload"})", true}}) {
            fake->uploadOk = c.ok;
            fake->uploadAnswer = c.answer;
            answers.nextFileName(scans.filePath(QStringLiteral("scan.JPG")));
            d.chooseFile(0);
            d.upload(0);
            EXPECT_EQ(!d.fileField[0]->text().startsWith(QStringLiteral("/")), c.stored) << c.name;
            EXPECT_EQ(d.uploadButton[0]->isEnabled(), !c.stored) << c.name;
        }
        // The text is the slot's name, the service's own message and a fixed ending. Without a
        // connection there is no service message, so the transport's error takes its place, as the
        // next check shows.
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("KTP: Format ditolak Gagal diupload...!")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("KTP: Connection refused Gagal diupload...!")));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Status : File berhasil diupload"));
        EXPECT_EQ(d.fileField[0]->text(), QStringLiteral("http://files.bank.id/rff/3201/debitur/001.02.000123_KTP.JPG"));
        // The new name is sent without its extension, and the identity number goes along as a
        // field of its own. The closing "filename" is the name of the form part that carries the
        // scan.
        EXPECT_EQ(fake->uploads.last(), QStringLiteral("http://upload.bank.id/API_RUDEVED3/upload-file|ktp_debitur=3201;"
                                                       "rename_file=001.02.000123_KTP|filename"));
        // A double click opens the store's address; the dialog never set
        // the transport switch.
        d.openAttachment(0);
        EXPECT_EQ(fake->opened, QStringList{QStringLiteral("http://files.bank.id/rff/3201/debitur/001.02.000123_KTP.JPG")});
        // SetUp removed these rows, so a count of 0 shows that neither reading the settings nor
        // uploading created one.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.parameter WHERE id LIKE 'AKTIF_RFF_API_%'").arg(DbName)),
                  QStringLiteral("0"));
    });
}

TEST_F(RffScreens, AnIdentityNumberThatWouldLeaveItsFolderIsRefused)
{
    // The number becomes one folder in "/rff/<number>/debitur/". An empty one would drop that
    // level, "../3201" would climb out of "/rff/", and "32/01" would make two folders of one.
    for (const char* id : {"", "../3201", "32/01"}) {
        // Changed before the dialog is built, and a new dialog is made for each number, so no
        // round works with the customer data of the one before.
        exec(QStringLiteral("UPDATE %1.nasabah SET no_id=%2 WHERE nasabah_id='001.N88'").arg(DbName, q(QString::fromLatin1(id))));
        lineDialog(QStringLiteral("001.02.000123"), [&](Tfr_EntryRFFDetail& d) {
            answers.nextFileName(scans.filePath(QStringLiteral("scan.JPG")));
            d.chooseFile(0);
            d.upload(0);
            EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("No. Identitas Nasabah"))) << id;
        });
    }
    // One check after the loop covers all three numbers: each was refused before anything was
    // sent.
    EXPECT_TRUE(fake->uploads.isEmpty());
}

// Cancel in add mode deletes what this dialog uploaded, by FTP, whatever
// the transport; answering No deletes nothing.
TEST_F(RffScreens, CancelInAddModeDeletesItsUploads)
{
    // The name ends in the office code, and the value TIDAK turns the upload service off for that
    // office. It has to be set before lineDialog reads the settings.
    sectest::setParam(QStringLiteral("AKTIF_RFF_API_001"), QStringLiteral("TIDAK"));  // FTP
    lineDialog(QStringLiteral("001.02.000123"), [&](Tfr_EntryRFFDetail& d) {
        // The identity card goes first, as the dialog demands. Slot 1 is left empty to show that
        // the clean-up copes with a gap between the files.
        for (int i : {0, 2}) {
            answers.nextFileName(scans.filePath(QStringLiteral("scan.JPG")));
            d.chooseFile(i);
            d.upload(i);
        }
        EXPECT_EQ(fake->ftpStored, (QStringList{QStringLiteral("/srv/ftp/rff/3201/debitur/001.02.000123_KTP.JPG"),
                                                QStringLiteral("/srv/ftp/rff/3201/debitur/001.02.000123_SPT.JPG")}));
        d.kode_bankExit();  // the dialog is changed now
        // Answers are queued before the click that raises the question. After No the dialog stays
        // usable, so the same object can be closed a second time below.
        answers.nextQuestion(false);
        d.bt_closeClick();
        EXPECT_TRUE(fake->deleted.isEmpty());
        answers.nextQuestion(true);
        d.bt_closeClick();
        // Comparing the whole lists shows that exactly the uploaded paths were deleted, in the
        // order of their upload, and nothing besides.
        EXPECT_EQ(fake->deleted, fake->ftpStored);
    });
}

// The requester's entry: the reload lists the branch's own and the "*"
// accounts with a balance; the save stores header and lines at once.
TEST_F(RffScreens, TheRequesterEntersARequestWithItsPosition)
{
    exec(QStringLiteral("INSERT INTO %1.rff_kas_bank (kode_kantor, kode_perk, deskripsi) VALUES ('010', '1010101', 'KAS TELLER 010'), "
                        "('*', '1010102', 'KAS BESAR'), ('002', '1050101', 'GIRO KAS PASAR')")
             .arg(DbName));
    // Gives the teller account a debit balance of 700,000 in office 010, the figure the reload has
    // to find. Each row is account, debit, credit, and the two sides balance.
    ledgertest::postJournal(QStringLiteral("GL"), QStringLiteral("GL"), kBusinessDate, QStringLiteral("010"), QStringLiteral("kas"),
                            {{"1010101", "700000", "0"}, {"4010101", "0", "700000"}});
    sectest::loginAs("cabrff", "010", "010");
    SystemDate = kBusinessDate;
    openScreen<Tfr_RFF>("Mfr_RFF", [&](Tfr_RFF& browser) {
        // A modal dialog blocks the click that opens it, so its handler is queued first. This one
        // runs inside the click on bt_insert at the end of the block, and the value it returns
        // becomes the dialog's result.
        answers.nextModal([&](QDialog& dialog) {
            dialog.show();
            auto& d = static_cast<Tfr_EntryRFF&>(dialog);
            answers.nextQuestion(true);
            click(d, "bt_reload");
            // KAS BESAR has no balance in 010: left out.
            EXPECT_EQ(d.DBGrid2->rowCount(), 1);
            // A plain if guards the cell access, because ASSERT_EQ returns without a value and
            // will not compile in a lambda that returns the dialog's result.
            if (d.DBGrid2->rowCount() == 1)
                EXPECT_EQ(d.DBGrid2->item(0, 0)->text(), QStringLiteral("KAS TELLER 010"));
            // No line yet: refused.
            type(d, "subject_rff", QStringLiteral("Penarikan DEDI"));
            click(d, "bt_save");
            // The refusal leaves the entry open, so the same dialog goes on to take its line and
            // is saved further down.
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah request funding masih <= 0...!"));
            // Queued inside the outer handler for the line dialog, which opens while the entry is
            // still on screen. It serves only the first click on bt_detail_tambah.
            answers.nextModal([&](QDialog& line) {
                line.show();
                auto& l = static_cast<Tfr_EntryRFFDetail&>(line);
                l.cb_kode_transaksi->setCurrentIndex(l.cb_kode_transaksi->findData(QStringLiteral("200")));
                l.cb_kode_transaksiClick();
                l.cb_kode_transfer->setCurrentIndex(l.cb_kode_transfer->findData(QStringLiteral("LLG")));
                type(l, "no_rek_tab", kRek);
                l.no_rek_tabExit();
                type(l, "kode_bank", QStringLiteral("008"));
                // Filled directly, since the bank picker that would supply the name is not opened
                // in this test.
                l.nama_bank->setText(QStringLiteral("BANK MANDIRI"));
                type(l, "subject", QStringLiteral("DEDI KURNIA"));
                type(l, "Ed_rek_trf", QStringLiteral("1234567890"));
                type(l, "jml_request", QStringLiteral("500,000.00"));
                click(l, "bt_save");
                return l.result();
            });
            click(d, "bt_detail_tambah");
            EXPECT_EQ(d.DBGrid1->rowCount(), 1);
            // No handler is queued for this click: the second line must be refused before a line
            // dialog opens.
            click(d, "bt_detail_tambah");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf Anda Hanya Boleh Menambahkan 1 Data..."));
            click(d, "bt_save");
            return d.result();
        });
        click(browser, "bt_insert");
    });
    // The request number carries the branch and a six-digit counter. The 500,000.00 in the header
    // was never typed there; it comes from the single line.
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rff, request_by, kode_kantor, request_status, request_funding FROM %1.rff").arg(DbName)),
              QStringList{QStringLiteral("VXR/RFF/010.000001|cabrff|010|ON QUEUE|500000.00")});
    // Position rows are stored beside the request line: D is the amount asked for, K the account
    // balance from the reload. A K row has no savings account, hence the IFNULL, which shows it as
    // the empty second column.
    EXPECT_EQ(rows(QStringLiteral("SELECT d_or_k, IFNULL(norek_tabungan, ''), subject, jumlah FROM %1.rff_detail ORDER BY d_or_k").arg(DbName)),
              (QStringList{QStringLiteral("D|010.000201|DEDI KURNIA|500000.00"), QStringLiteral("K||KAS TELLER 010|700000.00")}));
}

TEST_F(RffScreens, ACashOfficeReloadsOnlyItsOwnAccounts)
{
    exec(QStringLiteral("INSERT INTO %1.rff_kas_bank (kode_kantor, kode_perk, deskripsi) VALUES ('*', '1010102', 'KAS BESAR'), "
                        "('002', '1010101', 'KAS TELLER PASAR')")
             .arg(DbName));
    // Both offices get the same postings, so the result tells which ones were read. A "*" account
    // let in would show as a second row of 2,000.00, and adding office 001 would turn 1,000.00
    // into 2,000.00.
    for (const char* office : {"002", "001"})
        ledgertest::postJournal(QStringLiteral("GL"), QStringLiteral("GL"), kBusinessDate, QString::fromLatin1(office), QStringLiteral("kas"),
                                {{"1010101", "1000", "0"}, {"1010102", "2000", "0"}, {"4010101", "0", "3000"}});
    sectest::loginAs("kas2", "002", "001");
    Tfr_EntryRFF d;
    answers.nextQuestion(true);
    click(d, "bt_reload");
    // ASSERT, because the next lines read cells of row 0 and would reach for items that do not
    // exist if the list were empty.
    ASSERT_EQ(d.DBGrid2->rowCount(), 1);
    EXPECT_EQ(d.DBGrid2->item(0, 0)->text(), QStringLiteral("KAS TELLER PASAR"));
    EXPECT_EQ(d.DBGrid2->item(0, 1)->text(), QStringLiteral("1,000.00"));
}

// A receiver receives through the browser; the requester sees no Receive
// and is refused when approving his own request.
TEST_F(RffScreens, AReceiverReceivesAndTheRequesterCannotPassHisOwn)
{
    const qint64 id = newRequest("500000");
    sectest::loginAs("fin1", "001", "001");
    openScreen<Tfr_RFF>("Mfr_RFF", [&](Tfr_RFF& f) {
        // A failed ASSERT inside this lambda leaves only the lambda; the checks after openScreen
        // still run.
        ASSERT_EQ(f.MyQRFF.rowCount(), 1);
        EXPECT_TRUE(f.bt_receive->isEnabled());
        EXPECT_FALSE(f.bt_approve->isEnabled());
        answers.nextModal([&](QDialog& dialog) {
            dialog.show();
            auto& d = static_cast<Tfr_EntryRFF&>(dialog);
            EXPECT_EQ(d.lbl_caption->text(), QStringLiteral("Receive RFF"));
            // The dialog proposes the next status as soon as it is opened for receiving; the table
            // changes only with the save.
            EXPECT_EQ(d.cb_request_status->currentText(), QStringLiteral("ON PROCESS"));
            click(d, "bt_save");  // the notes are required
            EXPECT_EQ(answers.messageTexts().last().trimmed(), QStringLiteral("Receive Notes masih kosong !"));
            type(d, "receive_notes", QStringLiteral("lengkap"));
            click(d, "bt_save");
            return d.result();
        });
        click(f, "bt_receive");
    });
    // CONCAT gives NULL as soon as one part is NULL, so a missing receiver or note fails this
    // check as well.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(request_status, ' ', receive_by, ' ', receive_notes) FROM %1.rff WHERE id=%2")
                        .arg(DbName)
                        .arg(id)),
              QStringLiteral("ON PROCESS fin1 lengkap"));

    // "cabdir" holds the approver kind and asks for money himself.
    exec(QStringLiteral("UPDATE %1.rff SET request_by='cabdir' WHERE id=%2").arg(DbName).arg(id));
    sectest::loginAs("cabdir", "010", "010");
    openScreen<Tfr_RFF>("Mfr_RFF", [&](Tfr_RFF& f) {
        ASSERT_EQ(f.MyQRFF.rowCount(), 1);
        answers.nextModal([&](QDialog& dialog) {
            auto& d = static_cast<Tfr_EntryRFF&>(dialog);
            type(d, "approve_notes", QStringLiteral("setuju"));
            click(d, "bt_save");
            return d.result();
        });
        click(f, "bt_approve");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, RFF ini dibuat oleh user anda sendiri, tidak dapat diproses oleh user yang sama...!"));
    });
    // The refused approval must leave the status where receiving had put it.
    EXPECT_EQ(value(QStringLiteral("SELECT request_status FROM %1.rff WHERE id=%2").arg(DbName).arg(id)), QStringLiteral("ON PROCESS"));
}

// Cell mode: the requester changes the subject of his waiting or returned
// request in place, saved as his Edit saves it (a returned one goes back to
// the queue); the amount is no cell's, and a request being processed, or
// another user's, is refused and stays as it was.
TEST_F(RffScreens, CellModeChangesOnlyTheSubjectOfTheRequestersOwnWaitingRequest)
{
    // Without a second argument the request is ON QUEUE. The three amounts differ, so each row can
    // be recognised in the stored values at the end.
    const qint64 waiting = newRequest("500000");
    const qint64 returned = newRequest("600000", "RETURN");
    const qint64 processing = newRequest("700000", "ON PROCESS");
    // Looks the row up by id on every call instead of keeping an index, because a saved cell may
    // refresh the grid and make an older index stale. Gives an invalid index when the id is not
    // listed.
    const auto cellOf = [](Tfr_RFF& f, qint64 id, const char* field) {
        zgrid::QueryModel& model = *f.DBGrid1->queryModel();
        for (int r = 0; r < f.MyQRFF.rowCount(); ++r)
            if (f.MyQRFF.value(r, f.MyQRFF.fieldIndex(QStringLiteral("id"))).toLongLong() == id)
                return model.index(r, model.columnOfField(QString::fromLatin1(field)));
        return QModelIndex();
    };
    const auto stored = [&](qint64 id) {
        return value(QStringLiteral("SELECT CONCAT_WS('|', subject, request_status, request_funding) FROM %1.rff WHERE id=%2").arg(DbName).arg(id));
    };
    sectest::loginAs("cabrff", "010", "010");
    openScreen<Tfr_RFF>("Mfr_RFF", [&](Tfr_RFF& f) {
        click(f, "bt_cell");
        ASSERT_TRUE(f.DBGrid1->cellMode());
        zgrid::QueryModel& model = *f.DBGrid1->queryModel();
        ASSERT_TRUE(cellOf(f, waiting, "subject").isValid());
        // Writes through the model as a cell editor does when it commits, so the checks and the
        // save run without an editor being opened.
        EXPECT_TRUE(model.setData(cellOf(f, waiting, "subject"), QStringLiteral("Penarikan tunai nasabah"), Qt::EditRole));
        QApplication::processEvents();
        EXPECT_TRUE(model.setData(cellOf(f, returned, "subject"), QStringLiteral("Diperbaiki"), Qt::EditRole));
        QApplication::processEvents();
        // The flag keeps the grid from opening an editor, but setData can be called regardless of
        // flags, so the refusal is tested there separately.
        EXPECT_FALSE(model.flags(cellOf(f, waiting, "request_funding")) & Qt::ItemIsEditable);
        EXPECT_FALSE(model.setData(cellOf(f, waiting, "request_funding"), QStringLiteral("900,000.00"), Qt::EditRole));
        // Earlier messages are dropped so that the check below can only find one raised by this
        // attempt.
        answers.clear();
        // Needed because setData on an invalid index also returns false, and the refusal would
        // then seem proven without a row.
        ASSERT_TRUE(cellOf(f, processing, "subject").isValid());
        EXPECT_FALSE(model.setData(cellOf(f, processing, "subject"), QStringLiteral("Lain"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Subject hanya dapat diubah oleh pemohon")))
            << answers.messageTexts().join(u'|').toStdString();
        // Row mode again, with several rows: nothing is edited.
        click(f, "bt_cell");
        EXPECT_FALSE(f.DBGrid1->cellMode());
        EXPECT_EQ(f.DBGrid1->selectionMode(), QAbstractItemView::ExtendedSelection);
    });
    EXPECT_EQ(stored(waiting), QStringLiteral("Penarikan tunai nasabah|ON QUEUE|500000.00"));
    EXPECT_EQ(stored(returned), QStringLiteral("Diperbaiki|ON QUEUE|600000.00"));
    EXPECT_EQ(stored(processing), QStringLiteral("Penarikan nasabah|ON PROCESS|700000.00"));

    // The waiting request is used again because its status alone would allow the change; what
    // refuses it here is that fin1 is not the requester.
    sectest::loginAs("fin1", "001", "001");
    openScreen<Tfr_RFF>("Mfr_RFF", [&](Tfr_RFF& f) {
        click(f, "bt_cell");
        answers.clear();
        ASSERT_TRUE(cellOf(f, waiting, "subject").isValid());
        EXPECT_FALSE(f.DBGrid1->queryModel()->setData(cellOf(f, waiting, "subject"), QStringLiteral("Bukan miliknya"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Subject hanya dapat diubah oleh pemohon")));
    });
    EXPECT_EQ(stored(waiting), QStringLiteral("Penarikan tunai nasabah|ON QUEUE|500000.00"));
}

// Three finished requests selected, the authorisation given: three posted,
// and the report says so; a request not finished among them stops it all.
TEST_F(RffScreens, ThePostingBrowserPostsTheSelectedFinishedRequests)
{
    deposit("3000000", kBusinessDate.addDays(-5));
    ztest::openBooks();
    const QList<qint64> done{newRequest("100000", "DONE"), newRequest("200000", "DONE"), newRequest("300000", "DONE")};
    const qint64 open = newRequest("1000", "APPROVED");
    sectest::loginAs("aktkas", "001", "001");
    openScreen<Tfr_BrowseTransaksiRFF>("Mfr_BrowseTransaksiRFF", [&](Tfr_BrowseTransaksiRFF& f) {
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("010")));
        click(f, "bt_refresh");
        ASSERT_EQ(f.MyQRFF.rowCount(), 4);
        // The total covers every listed request whatever its status: 100,000 + 200,000 + 300,000
        // finished, plus 1,000 only approved.
        EXPECT_EQ(f.jml_nominal->text(), QStringLiteral("601,000.00"));
        // One finished and one unfinished request. No question or authorisation is queued, since
        // the refusal has to come before either is asked for.
        select(f, {done[0], open});
        click(f, "bt_posting_jurnal");
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Maaf, RFF Belum Selesai Diproses ! (")));
        select(f, done);
        // Both answers are queued before the click, in the order they are needed: first the
        // question with the number of records, then the authorisation by spvpost.
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("posting rff"));
        click(f, "bt_posting_jurnal");
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Posting Transaksi yang dipilih (3 record) ?")));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (3 record) ?"));
    });
    // Each request must have its four journal rows; a posting left over from the refused first
    // attempt would show up here as a different count.
    for (qint64 id : done)
        EXPECT_EQ(journal(id).size(), 4) << id;
    EXPECT_EQ(balance(), rupiah("3634567"));  // 1,234,567 + 3,000,000 - 600,000
}

// The validation of a finished request needs its journal: without one
// nothing is printed and the error log says why; once posted, the slip
// carries the request line, read back from its PDF.
TEST_F(RffScreens, TheValidationNeedsTheJournal)
{
    const qint64 id = newRequest("500000", "DONE");
    // The approver's name reappears on the slip in capitals, as "User : DIR1".
    exec(QStringLiteral("UPDATE %1.rff SET receive_by='fin1', approve_by='dir1' WHERE id=%2").arg(DbName).arg(id));
    sectest::loginAs("fin1", "001", "001");
    // Opens the browser, asks for the slip and returns its text, or an empty string when no
    // preview came. The preview handler is queued only when one is expected.
    auto validate = [&](bool expectShown) {
        bool shown = false;
        QString text;
        openScreen<Tfr_RFF>("Mfr_RFF", [&](Tfr_RFF& f) {
            ASSERT_EQ(f.MyQRFF.rowCount(), 1);
            EXPECT_TRUE(f.bt_validasi->isEnabled());
            if (expectShown)
                answers.nextModal([&](QDialog& d) {
                    shown = true;
                    auto& preview = static_cast<Tfr_FormPreview&>(d);
                    QTemporaryDir dir;
                    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
                    QString error;
                    EXPECT_TRUE(preview.Report()->exportPdf(pdf, &error)) << error.toStdString();
                    // pdftotext has to be installed on the machine running the tests. The "-"
                    // sends the text to standard output, and "-layout" keeps what is printed on
                    // one line together, so whole lines can be searched for. It must finish before
                    // the handler returns, because the folder with the PDF goes away then.
                    QProcess p;
                    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
                    EXPECT_TRUE(p.waitForFinished(30000));
                    text = QString::fromUtf8(p.readAllStandardOutput());
                    // The cast makes the lambda return an int instead of Qt's enum; the value just
                    // closes the preview.
                    return int(QDialog::Rejected);
                });
            click(f, "bt_validasi_slip");
        });
        EXPECT_EQ(shown, expectShown);
        return text;
    };
    validate(false);
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM %1.error_log WHERE kd_menu='fr_RFF' ORDER BY id DESC LIMIT 1").arg(DbName)),
              QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source='%1'").arg(id));
    // ASSERT, because the second validation can only print once this one request has its journal.
    ASSERT_EQ(cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate).posted, 1);
    const QString slip = validate(true);
    EXPECT_TRUE(slip.contains(QStringLiteral("Rek. Tab : 010.000201 Nama : DEDI KURNIA"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("200-PENARIKAN TABUNGAN NASABAH Rp. 500,000.00"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("User : DIR1"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("Transaksi Transfer Melalui Kantor Pusat"))) << slip.toStdString();
}

// An office line ("201") needs no savings account and no balance check.
TEST_F(RffScreens, AnOfficeLineIsSavedWithoutABalanceCheck)
{
    sectest::loginAs("cabrff", "010", "010");
    Tfr_EntryRFFDetail d;
    d.setMode(Tfr_EntryRFFDetail::Add);
    d.cb_kode_transaksi->setCurrentIndex(d.cb_kode_transaksi->findData(QStringLiteral("201")));
    d.cb_kode_transaksiClick();
    // Choosing "201" fills in the account by itself, and the group for the scans is closed, as
    // there is no customer whose papers would be needed.
    EXPECT_EQ(d.no_rekening->text(), QStringLiteral("1050101"));
    EXPECT_FALSE(d.grp_data_attachment->isEnabled());
    d.cb_kode_transfer->setCurrentIndex(1);
    type(d, "kode_bank", QStringLiteral("008"));
    type(d, "subject", QStringLiteral("KANTOR CABANG 010"));
    type(d, "Ed_rek_trf", QStringLiteral("999"));
    // Far more than this test has put into any account, so a balance check, if one were made,
    // would refuse the line.
    type(d, "jml_request", QStringLiteral("900,000,000.00"));
    click(d, "bt_save");
    // A saved line closes the dialog with 2, which is neither Qt's Rejected (0) nor Accepted (1).
    EXPECT_EQ(d.result(), 2) << answers.messageTexts().join(u'|').toStdString();
}

// The line's bank picker lists the banks whose code or short name holds
// what is typed (a heading row never), a typed apostrophe finds nothing
// and breaks nothing, and the bank chosen fills the line.
TEST_F(RffScreens, TheBankPickerListsWhatTypingFinds)
{
    // Emptied first so that the lists below can be compared exactly with the four rows inserted
    // here.
    exec(QStringLiteral("DELETE FROM %1.rff_kode_bank").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.rff_kode_bank (sandi, nama_singkat, selectable) VALUES ('', 'BANK UMUM', 0), "
                        "('002', 'BANK BRI', 1), ('008', 'BANK MANDIRI', 1), ('600001', 'BPR LAIN', 1)")
             .arg(DbName));
    Tfr_EntryRFFDetail d;
    d.setMode(Tfr_EntryRFFDetail::Add);
    struct Case {
        const char* typed;
        QStringList listed;
    };
    // "00" also finds 600001, where it stands in the middle, so the search is not tied to the
    // start of the code. "mandiri" shows that case does not matter, and "UMUM" matches only the
    // heading, which stays hidden. "BRI" must remain last: the picker takes its bank from the
    // final list.
    const Case cases[] = {
        {"", {QStringLiteral("002 BANK BRI"), QStringLiteral("008 BANK MANDIRI"), QStringLiteral("600001 BPR LAIN")}},
        {"mandiri", {QStringLiteral("008 BANK MANDIRI")}},
        {"00", {QStringLiteral("002 BANK BRI"), QStringLiteral("008 BANK MANDIRI"), QStringLiteral("600001 BPR LAIN")}},
        {"BPR", {QStringLiteral("600001 BPR LAIN")}},
        {"UMUM", {}},
        {"BANK' OR '1'='1", {}},
        {"BRI", {QStringLiteral("002 BANK BRI")}},
    };
    // Collected outside the handler so that the count at the end proves the picker opened and
    // every case ran.
    QStringList seen;
    answers.nextModal([&](QDialog& dialog) {
        // A cast to a reference throws if some other dialog came up, instead of going on with the
        // wrong type.
        auto& picker = dynamic_cast<Tfr_TemplateMasterData&>(dialog);
        picker.show();
        QCoreApplication::processEvents();
        for (const Case& c : cases) {
            picker.txt_search->setText(QString::fromUtf8(c.typed));
            // Lets the search set off by the new text run before the rows are read.
            QCoreApplication::processEvents();
            QStringList listed;
            for (int r = 0; r < picker.MyQMasterData.rowCount(); ++r)
                listed << picker.MyQMasterData.value(r, picker.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString() + u' '
                        + picker.MyQMasterData.value(r, picker.MyQMasterData.fieldIndex(QStringLiteral("nama"))).toString();
            // The expected lists are in sorted order, so the check does not depend on the order of
            // the query.
            listed.sort();
            EXPECT_EQ(listed, c.listed) << c.typed;
            seen << QString::fromUtf8(c.typed);
        }
        picker.bt_pilih->click();  // the last search's one bank
        return picker.result();
    });
    d.bt_kode_bankClick();
    EXPECT_EQ(seen.size(), int(std::size(cases))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(d.kode_bank->text(), QStringLiteral("002"));
    EXPECT_EQ(d.nama_bank->text(), QStringLiteral("BANK BRI"));
    // No message at all may have appeared, which also shows that the typed apostrophe did not end
    // in a database error box.
    EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'|').toStdString();
}

}  // namespace rffscreenstest
