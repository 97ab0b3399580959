// Goal: "Browse Transaksi Inventaris": an office's transactions of a
// period; a transaction deleted with its journal under approval, a
// write-off's asset back in use, a transfer out undone with its transfer in; several
// rows deleted only under BROWSE_HAPUS_BANYAK, the monthly run's rows left
// to the run and counted apart; rows of an earlier month, and back-date
// mode, refused; a step that fails (a lost request the user gives up on)
// leaving row and journal; the journal of a row saved without its job
// posted from here.
// Method: the rows booked through the save procedure, the browser opened
// from the menu, rows marked in its grid, the approval answered.

#include "assets/BrowseTransaksiInventaris.h"
#include "core/PreviewJurnalUmum.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "tests/assets/AssetFixture.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QItemSelectionModel>

using namespace assettest;

namespace browsertest {

class AssetBrowser : public AssetDb {
protected:
    static void SetUpTestSuite()
    {
        AssetDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES "
                            "('2900101', 'RUPA-RUPA PASIVA', 'D', 'K', 'X'), ('21201', 'ANTAR KANTOR', 'D', 'K', 'X')"));
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('acc1', 'fr_BrowseTransaksiInventaris')"));
    }

    void SetUp() override
    {
        AssetDb::SetUp();
        for (const char* t : {"transaksi_master", "transaksi_detail", "sys_jobtodo"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("UPDATE $DB.`user` SET kode_perk_kas = '1010101' WHERE user_id = 21"));
        setParam(QStringLiteral("BROWSE_HAPUS_BANYAK"), QStringLiteral("TIDAK"));
        BackDateMode = false;
        Asset a;
        a.book = QStringLiteral("0");
        addAsset(a);
    }

    void TearDown() override
    {
        BackDateMode = false;
        AssetDb::TearDown();
    }

    // Books a movement of the asset as the transaction screen saves it;
    // `verified` "0" leaves its journal to the browser.
    static qint64 book(const char* code, const char* amount, const QDate& date, const char* verified = "1", const char* to = "",
                       const char* office = "01")
    {
        exec(QStringLiteral("CALL $DB.sp_inv_transaksi_simpan('01.000101', %1, %2, 'BKT-1', 21, %3, %4, 'uji', 0, %5, %6, "
                            "'10.0.0.7', '2900101', '10:00:00', '', NULL)")
                 .arg(QuotedStr(QString::fromLatin1(code)), SqlDate(date), QuotedStr(QString::fromLatin1(verified)),
                      QString::fromLatin1(amount), QuotedStr(QString::fromLatin1(to)), QuotedStr(QString::fromLatin1(office))));
        return value(QStringLiteral("SELECT MAX(invtrans_id) FROM $DB.invtrans WHERE kode_trans = %1")
                         .arg(QuotedStr(QString::fromLatin1(code))))
            .toLongLong();
    }

    static QString traces(qint64 id)
    {
        return value(QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM $DB.invtrans WHERE invtrans_id = %1), '|', "
                                    "(SELECT COUNT(*) FROM $DB.transaksi_master WHERE modul_id_source = 'INV' AND trans_id_source = '%1'))")
                         .arg(id));
    }
    static QString asset()
    {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, `status`, nilai_buku) FROM $DB.inventaris "
                                    "WHERE inventaris_id = '01.000101'"));
    }

    // Opens the browser on March 2024 and runs `body` on it.
    void browse(const std::function<void(Tfr_BrowseTransaksiInventaris&)>& body)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_BrowseTransaksiInventaris&>(d);
            f.tgl1->setDate(QDate(2024, 2, 1));
            f.tgl2->setDate(QDate(2024, 3, 31));
            press(f, "bt_refresh");
            body(f);
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_BrowseTransaksiInventaris"));
    }

    static void mark(Tfr_BrowseTransaksiInventaris& f, const QList<qint64>& ids)
    {
        auto& list = f.MyQBrowseInventaris;
        f.DBGrid1->clearSelection();
        for (qint64 id : ids)
            for (int r = 0; r < list.rowCount(); ++r)
                if (list.value(r, list.fieldIndex(QStringLiteral("invtrans_id"))).toLongLong() == id) {
                    f.DBGrid1->setCurrentRow(r);
                    f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
        ASSERT_EQ(f.DBGrid1->selectedRows().size(), ids.size());
    }

    void approve()
    {
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_OtorisasiBatalTransaksi&>(d).setTag(2);
            return 2;
        });
    }

    void remove(Tfr_BrowseTransaksiInventaris& f)
    {
        answers.nextQuestion(true);  // "Hapus Transaksi yang dipilih (n record) ?"
        approve();
        press(f, "bt_delete");
    }
};

// A write-off deleted: its row and journal go, the asset is in use again
// with its book value; a transfer out deleted takes its transfer in with
// it and the asset back to the office that sent it, but only once what was
// booked on the asset after it is deleted first.
TEST_F(AssetBrowser, DeletesWithItsJournalAndPutsTheAssetBack)
{
    const qint64 bought = book("104", "12000000", QDate(2024, 3, 1));
    const qint64 lost = book("309", "12000000", QDate(2024, 3, 10));
    EXPECT_EQ(asset(), "01 2 0.00");
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        EXPECT_EQ(f.jml_pokok->text(), "24,000,000.00");
        mark(f, {lost});
        remove(f);
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
    EXPECT_EQ(traces(lost), "0|0");
    EXPECT_EQ(traces(bought), "1|1");
    EXPECT_EQ(asset(), "01 1 12000000.00");

    // To the cash office 02, and from there on to branch 05.
    const qint64 out = book("305", "12000000", QDate(2024, 3, 12), "1", "02");
    const qint64 in = value(QStringLiteral("SELECT invtrans_id FROM $DB.invtrans WHERE kode_trans = '105'")).toLongLong();
    const qint64 onward = book("305", "12000000", QDate(2024, 3, 13), "1", "05", "02");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, cost_center) FROM $DB.inventaris")), "05 05");
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        mark(f, {out});
        answers.nextQuestion(true);   // "Hapus Transaksi yang dipilih (1 record) ?"
        approve();
        answers.nextQuestion(false);  // the refusal's retry question
        press(f, "bt_delete");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Inventaris sudah ada transaksi setelah pemindahan ini")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(traces(out), "1|1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.invtrans WHERE kode_trans = '105'")), "2");

    exec(QStringLiteral("CALL $DB.sp_inv_hapus_transaksi(%1)").arg(onward));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, cost_center) FROM $DB.inventaris")), "02 02");
    answers.clear();
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        mark(f, {out});
        remove(f);
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
    EXPECT_EQ(traces(out), "0|0");
    EXPECT_EQ(traces(in), "0|0");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, cost_center, nilai_buku) FROM $DB.inventaris")),
              "01 01 12000000.00");
}

// A transfer in booked on its own by branch 05 takes the asset's cost out
// of the head office, where the asset was, and the register to 05.
// Deleted (once the write-off booked after it is deleted first), its
// journal goes and so must the move: the asset is the head office's again,
// which may then write it off out of its own ledger.
TEST_F(AssetBrowser, ATransferInDeletedSendsTheAssetBackWhereItCameFrom)
{
    const qint64 bought = book("104", "12000000", QDate(2024, 3, 1));
    const qint64 in = book("105", "12000000", QDate(2024, 3, 12), "1", "01", "05");
    EXPECT_EQ(asset(), "05 1 12000000.00");
    const qint64 lost = book("309", "12000000", QDate(2024, 3, 13), "1", "", "05");
    EXPECT_FALSE(ztest::testDb().other().run(QStringLiteral("CALL %1.sp_inv_hapus_transaksi(%2)").arg(DbName).arg(in)));
    EXPECT_TRUE(ztest::testDb().other().lastError().text().contains(
        QStringLiteral("Maaf, Inventaris sudah ada transaksi setelah pemindahan ini")))
        << ztest::testDb().other().lastError().text().toStdString();
    EXPECT_EQ(traces(in), "1|2");  // a journal in each branch

    exec(QStringLiteral("CALL $DB.sp_inv_hapus_transaksi(%1)").arg(lost));
    exec(QStringLiteral("CALL $DB.sp_inv_hapus_transaksi(%1)").arg(in));
    EXPECT_EQ(traces(in), "0|0");
    EXPECT_EQ(traces(bought), "1|1");
    EXPECT_EQ(asset(), "01 1 12000000.00");
    const qint64 again = book("309", "12000000", QDate(2024, 3, 14), "1", "", "01");
    EXPECT_EQ(traces(again), "1|1");
    EXPECT_EQ(asset(), "01 2 0.00");
}

// Two rows need BROWSE_HAPUS_BANYAK; the monthly run's row among them is
// left to the run and counted apart.
TEST_F(AssetBrowser, SeveralRowsOnlyWhenAllowed)
{
    const qint64 bought = book("104", "12000000", QDate(2024, 3, 1));
    addMovement(QStringLiteral("01.000101"), QDate(2024, 3, 5), "200", 200, "1000000");
    exec(QStringLiteral("UPDATE $DB.invtrans SET modul_id_source = 'INV' WHERE kode_trans = '200'"));
    ztest::openBooks();  // the monthly run's depreciation in the ledger
    const qint64 sold = book("303", "5000000", QDate(2024, 3, 11));
    const qint64 monthly = value(QStringLiteral("SELECT invtrans_id FROM $DB.invtrans WHERE kode_trans = '200'")).toLongLong();
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        mark(f, {bought, sold});
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!"));
    });
    EXPECT_EQ(traces(sold), "1|1");
    setParam(QStringLiteral("BROWSE_HAPUS_BANYAK"), QStringLiteral("YA"));
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        mark(f, {monthly, sold, bought});
        f.DBGrid1->setCurrentRow(f.DBGrid1->selectedRows().last());
        remove(f);
    });
    const QStringList said = answers.messageTexts();
    EXPECT_TRUE(said.contains(QStringLiteral("Maaf, Ada 1 transaksi gagal dihapus karena berasal dari modul lain !"))) << said.join(u'|').toStdString();
    EXPECT_EQ(said.last(), QStringLiteral("Proses berhasil menghapus (2 record) ?"));
    EXPECT_EQ(traces(sold), "0|0");
    EXPECT_EQ(traces(bought), "0|0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.invtrans WHERE invtrans_id = %1").arg(monthly)), "1");
}

// An earlier month's row can be neither deleted nor posted; in back-date
// mode nothing is deleted.
TEST_F(AssetBrowser, EarlierMonthAndBackDateRefused)
{
    const qint64 old = book("104", "12000000", QDate(2024, 2, 28));
    const qint64 sold = book("303", "1000000", QDate(2024, 3, 11));
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        mark(f, {old});
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
        press(f, "bt_posting_jurnal");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
        BackDateMode = true;
        mark(f, {sold});
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!"));
    });
    EXPECT_EQ(traces(old), "1|1");
    EXPECT_EQ(traces(sold), "1|1");
}

// The journal's removal fails half-way (its recycle bin is missing) and
// the user gives up: the row, its journal and the balances stay.
TEST_F(AssetBrowser, FailingStepLeavesRowAndJournal)
{
    book("104", "12000000", QDate(2024, 3, 1));
    const qint64 sold = book("303", "1000000", QDate(2024, 3, 11));
    exec(QStringLiteral("RENAME TABLE $DB.recycle_bin_transaksi_detail TO $DB.recycle_bin_transaksi_detail_x"));
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        mark(f, {sold});
        answers.nextQuestion(true);  // "Hapus Transaksi yang dipilih (1 record) ?"
        approve();
        for (int i = 0; i < 4; ++i)
            answers.nextQuestion(false);  // no retry
        press(f, "bt_delete");
    });
    exec(QStringLiteral("RENAME TABLE $DB.recycle_bin_transaksi_detail_x TO $DB.recycle_bin_transaksi_detail"));
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil menghapus (0 record) ?"));
    EXPECT_EQ(traces(sold), "1|1");
    EXPECT_EQ(asset(), "01 1 11000000.00");
}

// The reply of the delete is lost: the row is deleted once and counted.
TEST_F(AssetBrowser, LostReplyDeletesOnce)
{
    book("104", "12000000", QDate(2024, 3, 1));
    const qint64 sold = book("303", "1000000", QDate(2024, 3, 11));
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        browse([&](Tfr_BrowseTransaksiInventaris& f) {
            mark(f, {sold});
            proxy.loseNext(QStringLiteral("sp_inv_hapus_transaksi"), ztest::FaultProxy::Loss::Reply);
            remove(f);
            EXPECT_EQ(proxy.losses(), 1);
        });
    }
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
    EXPECT_EQ(traces(sold), "0|0");
    EXPECT_EQ(asset(), "01 1 12000000.00");
}

// A row saved without its journal job gets its journal here; posting it
// again leaves one journal.
TEST_F(AssetBrowser, PostsTheJournalOnce)
{
    const qint64 bought = book("104", "12000000", QDate(2024, 3, 1), "0");
    EXPECT_EQ(traces(bought), "1|0");
    for (int i = 0; i < 2; ++i)
        browse([&](Tfr_BrowseTransaksiInventaris& f) {
            mark(f, {bought});
            answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (1 record) ?"
            approve();
            press(f, "bt_posting_jurnal");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"));
        });
    EXPECT_EQ(traces(bought), "1|1");
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', d.kode_perk, d.debet, d.kredit) FROM $DB.transaksi_detail d JOIN "
                                  "$DB.transaksi_master m ON m.trans_id = d.master_id ORDER BY d.kode_perk")),
              (QStringList{QStringLiteral("1100104 12000000.00 0.00"), QStringLiteral("2900101 0.00 12000000.00")}));
}

// Goal: what the browser shows around its rows stays as it is: its
// caption, its buttons and the filter's hint, "Cell Mode" switching to
// single cells and back, and a row's journal previewed on that row.
// Method: a purchase booked with its journal, the browser opened from the
// menu, the row marked, the preview's rows read.
TEST_F(AssetBrowser, ShowsItsButtonsSwitchesCellModeAndPreviewsARowsJournal)
{
    const qint64 bought = book("104", "12000000", QDate(2024, 3, 1));
    ASSERT_EQ(traces(bought), "1|1");
    browse([&](Tfr_BrowseTransaksiInventaris& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Browse Transaksi Inventaris"));
        QStringList captions;
        for (QPushButton* b : {f.bt_refresh, f.bt_cell, f.bt_posting_jurnal, f.bt_preview_jurnal, f.bt_delete, f.bt_close})
            captions << b->text();
        EXPECT_EQ(captions, (QStringList{"Refresh", "Cell Mode", "Posting Jurnal", "Preview Jurnal", "Hapus Transaksi", "&Close"}));
        EXPECT_EQ(f.nm_filter->placeholderText(), QStringLiteral("<Inventaris ID> atau <Nama>"));
        EXPECT_TRUE(f.sGauge1->isHidden());
        press(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->selectionBehavior(), QAbstractItemView::SelectItems);
        press(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
        mark(f, {bought});
        QString shown;
        answers.nextModal([&](QDialog& d) {
            auto& p = static_cast<Tfr_PreviewJurnalUmum&>(d);
            shown = QString::number(p.MyQDataMaster.rowCount()) + u'|' + p.MyQDataMaster.text(QStringLiteral("trans_id_source"));
            return int(QDialog::Rejected);
        });
        press(f, "bt_preview_jurnal");
        EXPECT_EQ(shown, QStringLiteral("1|%1").arg(bought));
    });
}

}  // namespace browsertest
