// Goal: the journal of a cash drop or return is reversed once, by a mirror
// dated on the business date, and only from the item of its direction with
// its own proof number; a mirror is never reversed; the movements' browser
// then refuses to post the reversed movement again, and posting a movement
// again rewrites its journal instead of adding one.
// Method: movements stored with their journals by the server's posting
// routine, the screens opened through their menu items, questions and
// authorisations answered by script; a second workstation's reversal and a
// lost reply played against the screen; journals and audit rows read back.
#include "cash/BrowseTransaksiDroppingKas.h"
#include "cash/PembatalanDroppingKas.h"
#include "core/DateUtils.h"
#include "tests/cash/CashFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QItemSelectionModel>

namespace {

using namespace cashtest;

// A movement saved by user `user_id` in `office` on `date`, with its journal
// as the cash screen writes it; its id.
QString postMovement(int jenis, const char* jumlah, const char* no_bukti, const char* user_id = "801",
                     const char* office = "001", QDate date = kBusinessDate)
{
    exec(QStringLiteral("INSERT INTO %1.dropping_kas (jenis_transaksi, tgl_trans, no_bukti, jumlah, user_id, kode_kantor) "
                        "VALUES (%2, %3, %4, %5, %6, %7)")
             .arg(DbName, QString::number(jenis), SqlDate(date), q(QString::fromLatin1(no_bukti)), QString::fromLatin1(jumlah),
                  q(QString::fromLatin1(user_id)), q(QString::fromLatin1(office))));
    const QString id = value(QStringLiteral("SELECT MAX(id) FROM %1.dropping_kas").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_posting_jurnal_dropping(%2, %3)").arg(DbName, id, QString::number(jenis)));
    return id;
}

// The movement's own journal (not a mirror naming it).
QString journalOf(const QString& movementId)
{
    return value(QStringLiteral("SELECT MIN(m.trans_id) FROM %1.transaksi_master m WHERE m.modul_id_source='GL' "
                                "AND m.trans_id_source=%2 AND NOT EXISTS (SELECT 1 FROM %1.audit_trans a WHERE "
                                "a.modul_id_source='GL' AND a.trans_id=CAST(m.trans_id AS CHAR))")
                     .arg(DbName, q(movementId)));
}

// Mirrors of a journal: "tgl_trans|uraian|kode_kantor" and their lines.
QStringList mirrorsOf(const QString& transId)
{
    return rows(QStringLiteral("SELECT CONCAT(m.tgl_trans, '|', m.uraian, '|', m.kode_kantor, '|', m.kode_jurnal) FROM "
                               "%1.transaksi_master m WHERE m.modul_id_source='GL' AND m.trans_id_source=%2 AND m.trans_id<>%2 "
                               "AND EXISTS (SELECT 1 FROM %1.audit_trans a WHERE a.trans_id=CAST(m.trans_id AS CHAR))")
                    .arg(DbName, q(transId)));
}

QStringList mirrorLinesOf(const QString& transId)
{
    return rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit, ' ', "
                               "d.kode_kantor_detail) FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id=d.master_id "
                               "WHERE m.modul_id_source='GL' AND m.trans_id_source=%2 AND m.trans_id<>%2 "
                               "AND EXISTS (SELECT 1 FROM %1.audit_trans a WHERE a.trans_id=CAST(m.trans_id AS CHAR)) "
                               "ORDER BY d.kode_perk")
                    .arg(DbName, q(transId)));
}

class DroppingReversal : public CashTest {
protected:
    // Opens the reversal item, searches id and proof number, and when found
    // confirms the reversal; the messages shown.
    QStringList reverse(const char* item, const QString& transId, const QString& noBukti, bool confirm = true)
    {
        answers.clear();
        openScreen<Tfr_PembatalanDroppingKas>(item, [&](Tfr_PembatalanDroppingKas& f) {
            type(f, "trans_id", transId);
            type(f, "no_bukti", noBukti);
            click(f, "bt_cari");
            if (!f.bt_simpan->isEnabled())
                return;
            answers.nextQuestion(confirm);
            click(f, "bt_simpan");
            EXPECT_FALSE(f.bt_simpan->isEnabled());
            EXPECT_TRUE(f.trans_id->text().isEmpty());  // reset after the save
        });
        return answers.messageTexts();
    }
};

TEST_F(DroppingReversal, ADropIsMirroredOnTheBusinessDateByTheUserWhoReversesIt)
{
    const QString id = postMovement(1, "5000000", "DRP-77", "801", "001", QDate(2024, 3, 4));
    const QString journal = journalOf(id);
    tellerAt("tel2", "001", "001");
    answers.clear();
    openScreen<Tfr_PembatalanDroppingKas>("Mfr_PembatalanDroppingKas", [&](Tfr_PembatalanDroppingKas& f) {
        EXPECT_TRUE(f.rd_dropping_kas_teller->isChecked());
        EXPECT_FALSE(f.gb_jenis_transaksi->isEnabled());
        EXPECT_EQ(f.tgl_trans->date(), kBusinessDate);
        EXPECT_FALSE(f.bt_simpan->isEnabled());
        // Both fields are required.
        click(f, "bt_cari");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Trans ID masih kosong !")))
            << answers.messageTexts().join(u'|').toStdString();
        type(f, "trans_id", journal);
        type(f, "no_bukti", QStringLiteral("DRP-77"));
        click(f, "bt_cari");
        ASSERT_TRUE(f.bt_simpan->isEnabled());
        EXPECT_EQ(f.jml_setoran->text(), QStringLiteral("5,000,000"));
        EXPECT_EQ(f.keterangan->toPlainText(), QStringLiteral("Dropping Kas Teller No. Bukti DRP-77"));
        EXPECT_FALSE(f.gb_pembatalan->isEnabled());
        // Not confirmed: nothing written, the journal stays found.
        answers.nextQuestion(false);
        click(f, "bt_simpan");
        EXPECT_TRUE(f.bt_simpan->isEnabled());
        answers.nextQuestion(true);
        click(f, "bt_simpan");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Yakin melakukan proses pembatalan transaksi tersebut ?"));
    });
    EXPECT_EQ(mirrorsOf(journal), QStringList{QStringLiteral("2024-03-15|Koreksi Dropping Kas Teller No. Bukti DRP-77|001|DRP")});
    EXPECT_EQ(mirrorLinesOf(journal), (QStringList{QStringLiteral("1010101 K 5000000.00 001"),
                                                   QStringLiteral("1010102 D 5000000.00 001")}));
    // The audit row: under the mirror's id, naming the reversed journal, the
    // journal's user and, beside it, the user who reversed it.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(a.modul_id_source, '|', a.tgl_trans, '|', a.kode_kantor, '|', a.user_id, '|', "
                                  "a.user_batal, '|', a.trans_id_batal, '|', a.keterangan, '|', m.trans_id_source) FROM "
                                  "%1.audit_trans a JOIN %1.transaksi_master m ON CAST(m.trans_id AS CHAR)=a.trans_id")
                       .arg(DbName)),
              QStringList{QStringLiteral("GL|2024-03-15|001|801|802|") + journal
                          + QStringLiteral("|Koreksi Dropping Kas Teller No. Bukti DRP-77|") + journal});
    // The movement itself is untouched.
    EXPECT_EQ(movements(), QStringList{QStringLiteral("1|5000000.00|001|801")});
}

TEST_F(DroppingReversal, AJournalIsFoundOnlyFromItsDirectionAndWithItsOwnProofNumber)
{
    const QString drop = journalOf(postMovement(1, "300000", "DRP-1"));
    const QString ret = journalOf(postMovement(2, "200000", "STR-1"));
    const QString notFound = QStringLiteral("Maaf, Data tidak ditemukan...!");
    struct Case {
        const char* item;
        QString transId;
        QString noBukti;
    };
    for (const Case& c : {Case{"Mfr_PembatalanPengembalianKas", drop, QStringLiteral("DRP-1")},
                          Case{"Mfr_PembatalanDroppingKas", ret, QStringLiteral("STR-1")},
                          Case{"Mfr_PembatalanDroppingKas", drop, QStringLiteral("DRP-2")},
                          Case{"Mfr_PembatalanDroppingKas", drop, QStringLiteral("DRP-1' OR '1'='1")},
                          Case{"Mfr_PembatalanDroppingKas", drop + QStringLiteral("0"), QStringLiteral("DRP-1")}})
        EXPECT_EQ(reverse(c.item, c.transId, c.noBukti), QStringList{notFound}) << c.item << " " << c.noBukti.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), QStringLiteral("0"));
    // Each from its own item.
    reverse("Mfr_PembatalanPengembalianKas", ret, QStringLiteral("STR-1"));
    EXPECT_EQ(mirrorLinesOf(ret), (QStringList{QStringLiteral("1010101 D 200000.00 001"), QStringLiteral("1010102 K 200000.00 001")}));
    reverse("Mfr_PembatalanDroppingKas", drop, QStringLiteral("DRP-1"));
    EXPECT_EQ(mirrorsOf(drop).size(), 1);
}

TEST_F(DroppingReversal, NeitherASecondReversalNorAMirrorIsReversed)
{
    const QString journal = journalOf(postMovement(1, "5000000", "DRP-9"));
    reverse("Mfr_PembatalanDroppingKas", journal, QStringLiteral("DRP-9"));
    const QString mirror = value(QStringLiteral("SELECT trans_id FROM %1.audit_trans").arg(DbName));
    EXPECT_EQ(reverse("Mfr_PembatalanDroppingKas", journal, QStringLiteral("DRP-9")),
              QStringList{QStringLiteral("Maaf, Transaksi tersebut sudah dibatalkan...!")});
    EXPECT_EQ(reverse("Mfr_PembatalanDroppingKas", mirror, QStringLiteral("DRP-9")),
              QStringList{QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), QStringLiteral("1"));
    // The routine refuses them too, whoever calls it.
    for (const QString& id : {journal, mirror})
        EXPECT_FALSE(ztest::testDb().other().run(
            QStringLiteral("CALL %1.sp_batal_jurnal_dropping(%2, 'DRP', '2024-03-15', '802', '')").arg(DbName, id)));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), QStringLiteral("2"));
}

// The movements' ids and the journals' ids are counters of their own that
// both start at 1 on a new installation: a later movement can carry the id
// of a journal reversed earlier, which is the source id its mirror names
// under the same module. Posting that movement writes its own journal and
// leaves the mirror (and so the reversal its audit row records) alone.
TEST_F(DroppingReversal, AMovementWhoseIdIsAReversedJournalsKeepsTheReversal)
{
    const QString journal = journalOf(postMovement(1, "5000000", "DRP-9"));
    reverse("Mfr_PembatalanDroppingKas", journal, QStringLiteral("DRP-9"));
    const QString mirror = value(QStringLiteral("SELECT trans_id FROM %1.audit_trans").arg(DbName));
    ASSERT_EQ(mirrorsOf(journal).size(), 1);
    exec(QStringLiteral("ALTER TABLE %1.dropping_kas AUTO_INCREMENT = %2").arg(DbName, journal));
    const QString later = postMovement(2, "750000", "STR-9");
    ASSERT_EQ(later, journal);
    EXPECT_EQ(mirrorsOf(journal).size(), 1);
    EXPECT_EQ(mirrorLinesOf(journal), (QStringList{QStringLiteral("1010101 K 5000000.00 001"), QStringLiteral("1010102 D 5000000.00 001")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id = %2").arg(DbName, mirror)), QStringLiteral("1"));
    // The later movement has its journal, and posting it again rewrites that
    // one only.
    const QString own = journalOf(later);
    EXPECT_FALSE(own.isEmpty());
    exec(QStringLiteral("CALL %1.sp_posting_jurnal_dropping(%2, 2)").arg(DbName, later));
    EXPECT_EQ(journalOf(later), own);
    EXPECT_EQ(mirrorsOf(journal).size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)), QStringLiteral("3"));
}

// Two supervisors have the same journal found; the other reverses it first.
// The screen's reversal is then refused by the save itself.
TEST_F(DroppingReversal, TwoSupervisorsReverseOneJournalOnce)
{
    const QString journal = journalOf(postMovement(1, "5000000", "DRP-5"));
    openScreen<Tfr_PembatalanDroppingKas>("Mfr_PembatalanDroppingKas", [&](Tfr_PembatalanDroppingKas& f) {
        type(f, "trans_id", journal);
        type(f, "no_bukti", QStringLiteral("DRP-5"));
        click(f, "bt_cari");
        ASSERT_TRUE(f.bt_simpan->isEnabled());
        ASSERT_TRUE(ztest::testDb().other().run(
            QStringLiteral("CALL %1.sp_batal_jurnal_dropping(%2, 'DRP', '2024-03-15', '802', '')").arg(DbName, journal)));
        answers.nextQuestion(true);   // the reversal
        answers.nextQuestion(false);  // no retry
        click(f, "bt_simpan");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi tersebut sudah dibatalkan...!")))
            << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(mirrorsOf(journal).size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT user_batal FROM %1.audit_trans").arg(DbName)), QStringLiteral("802"));
    // And the table's key refuses a second audit row of the journal outright.
    EXPECT_FALSE(ztest::testDb().other().run(
        QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, trans_id_batal) VALUES ('1', 'GL', %2)")
            .arg(DbName, q(journal))));
}

// The reply to the reversal (its COMMIT included) is lost: the journal is
// reversed exactly once.
TEST_F(DroppingReversal, ALostReplyReversesOnce)
{
    const QString journal = journalOf(postMovement(2, "750000", "STR-3"));
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openScreen<Tfr_PembatalanDroppingKas>("Mfr_PembatalanPengembalianKas", [&](Tfr_PembatalanDroppingKas& f) {
        type(f, "trans_id", journal);
        type(f, "no_bukti", QStringLiteral("STR-3"));
        click(f, "bt_cari");
        proxy.loseNext(QStringLiteral("CALL %1.sp_batal_jurnal_dropping").arg(DbName), ztest::FaultProxy::Loss::Reply);
        answers.nextQuestion(true);
        click(f, "bt_simpan");
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_FALSE(f.bt_simpan->isEnabled());
    });
    EXPECT_EQ(mirrorsOf(journal).size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), QStringLiteral("1"));
}

// A movement of branch 010, reversed by its own teller: the mirror stays in
// the branch's books.
TEST_F(DroppingReversal, ABranchMovementIsReversedInTheBranch)
{
    const QString journal = journalOf(postMovement(1, "400000", "DRP-10", "810", "010"));
    tellerAt("tel10", "010", "010");
    reverse("Mfr_PembatalanDroppingKas", journal, QStringLiteral("DRP-10"));
    EXPECT_EQ(mirrorsOf(journal), QStringList{QStringLiteral("2024-03-15|Koreksi Dropping Kas Teller No. Bukti DRP-10|010|DRP")});
    EXPECT_EQ(mirrorLinesOf(journal), (QStringList{QStringLiteral("1010101 K 400000.00 010"),
                                                   QStringLiteral("1010102 D 400000.00 010")}));
}

TEST_F(DroppingReversal, AClosedTellerCashRefusesTheItems)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("15/03/2024"));
    for (const char* item : {"Mfr_PembatalanDroppingKas", "Mfr_PembatalanPengembalianKas"})
        EXPECT_EQ(RunMenuCommand(QString::fromLatin1(item)), nullptr);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf,System sudah melakukan Proses Tutup Kas Teller...!")));
}

class DroppingBrowser : public CashTest {
protected:
    // Opens the browser, lists the office's movements of March and runs `body`.
    void browse(const char* office, const std::function<void(Tfr_BrowseTransaksiDroppingKas&)>& body)
    {
        openScreen<Tfr_BrowseTransaksiDroppingKas>("Mfr_BrowseTransaksiDroppingKas", [&](Tfr_BrowseTransaksiDroppingKas& f) {
            f.tgl1->setDate(QDate(2024, 2, 1));
            f.tgl2->setDate(QDate(2024, 3, 31));
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
            click(f, "bt_refresh");
            body(f);
        });
    }
    static void select(Tfr_BrowseTransaksiDroppingKas& f, const QStringList& ids)
    {
        f.DBGrid1->clearSelection();
        const int column = f.MyQDroppingKas.fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < f.MyQDroppingKas.rowCount(); ++r)
            if (ids.contains(f.MyQDroppingKas.value(r, column).toString())) {
                f.DBGrid1->setCurrentRow(r);
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
    }
    static QStringList listed(Tfr_BrowseTransaksiDroppingKas& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQDroppingKas.rowCount(); ++r)
            out << f.MyQDroppingKas.value(r, f.MyQDroppingKas.fieldIndex(QStringLiteral("no_bukti"))).toString();
        return out;
    }
    static int journals() { return value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)).toInt(); }
    static int journalLines() { return value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_detail").arg(DbName)).toInt(); }
};

TEST_F(DroppingBrowser, TheListFollowsTheEnteringUsersOfficeAndTakesTheFilterLiterally)
{
    postMovement(1, "100000", "A_1");
    postMovement(2, "250000", "AB1");
    // Entered by the branch teller, but booked to the head office's row.
    postMovement(1, "999000", "A-9", "810", "001");
    browse("001", [&](Tfr_BrowseTransaksiDroppingKas& f) {
        EXPECT_EQ(listed(f), (QStringList{QStringLiteral("A_1"), QStringLiteral("AB1")}));
        EXPECT_EQ(f.jml_nominal->text(), QStringLiteral("350,000.00"));
        // "_" stands for itself; the total follows the filter.
        f.nm_filter->setText(QStringLiteral("A_"));
        click(f, "bt_refresh");
        EXPECT_EQ(listed(f), QStringList{QStringLiteral("A_1")});
        EXPECT_EQ(f.jml_nominal->text(), QStringLiteral("100,000.00"));
        f.nm_filter->setText(QStringLiteral("x' OR '1'='1"));
        click(f, "bt_refresh");
        EXPECT_EQ(listed(f), QStringList());
        EXPECT_EQ(f.jml_nominal->text(), QStringLiteral("0.00"));
    });
    // The branch's teller sees his branch's offices only.
    tellerAt("tel10", "010", "010");
    browse("010", [&](Tfr_BrowseTransaksiDroppingKas& f) {
        EXPECT_EQ(f.cb_kantor->findData(QStringLiteral("001")), -1);
        EXPECT_EQ(listed(f), QStringList{QStringLiteral("A-9")});
    });
}

TEST_F(DroppingBrowser, ThreeSelectedMovementsArePostedAgainWithoutANewJournal)
{
    const QStringList ids{postMovement(1, "100000", "P-1"), postMovement(2, "200000", "P-2"), postMovement(1, "300000", "P-3")};
    const int before = journals();
    const int linesBefore = journalLines();
    // A journal broken by hand is repaired by the posting.
    exec(QStringLiteral("DELETE FROM %1.transaksi_detail WHERE master_id=%2").arg(DbName, journalOf(ids[1])));
    browse("001", [&](Tfr_BrowseTransaksiDroppingKas& f) {
        select(f, ids);
        ledgertest::SeenRequest seen;
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("ulang"), &seen);
        click(f, "bt_posting_jurnal");
        EXPECT_EQ(seen.caption, QStringLiteral("Permintaan Otorisasi Reposting Dropping Kas"));
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Posting Transaksi yang dipilih (3 record) ?")));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (3 record) ?"));
    });
    EXPECT_EQ(journals(), before);
    EXPECT_EQ(journalLines(), linesBefore);
    EXPECT_EQ(value(QStringLiteral("SELECT modul FROM %1.flg_otorisasi").arg(DbName)), QStringLiteral("REPOSTING_JURNAL_KRE"));
}

TEST_F(DroppingBrowser, EverySelectedMovementPassesTheGuardsAndTheRefusedAreNamed)
{
    const QString february = postMovement(1, "100000", "F-1", "801", "001", QDate(2024, 2, 29));
    const QString first = postMovement(1, "100000", "M-1", "801", "001", QDate(2024, 3, 1));
    const QString reversed = postMovement(1, "500000", "M-2");
    ASSERT_TRUE(ztest::testDb().other().run(
        QStringLiteral("CALL %1.sp_batal_jurnal_dropping(%2, 'DRP', '2024-03-15', '802', '')").arg(DbName, journalOf(reversed))));
    const int before = journals();
    browse("001", [&](Tfr_BrowseTransaksiDroppingKas& f) {
        // The previous month, though the current row is of this month.
        select(f, {february, first});
        click(f, "bt_posting_jurnal");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...! "
                                 "(ID: ")
                      + february + u')');
        select(f, {first, reversed});
        click(f, "bt_posting_jurnal");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! (ID: ") + reversed + u')');
        EXPECT_EQ(answers.questionsAsked(), 0);
        // The first day of the month passes; No to the question, then a
        // refused authorisation, post nothing and report nothing.
        select(f, {first});
        answers.nextQuestion(false);
        click(f, "bt_posting_jurnal");
        answers.nextQuestion(true);
        ledgertest::refuseRequest(answers);
        click(f, "bt_posting_jurnal");
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses berhasil memposting")));
    });
    EXPECT_EQ(journals(), before);
}

TEST_F(DroppingBrowser, APostingTheServerRefusesIsReportedAndNotCounted)
{
    const QString good = postMovement(1, "100000", "G-1");
    const QString bad = postMovement(1, "200000", "G-2", "802");
    // The second teller's vault account has become a header account.
    exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas_utama='101' WHERE user_id='802'").arg(DbName));
    browse("001", [&](Tfr_BrowseTransaksiDroppingKas& f) {
        select(f, {good, bad});
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("ulang"));
        click(f, "bt_posting_jurnal");
        const QString report = answers.messageTexts().last();
        EXPECT_TRUE(report.startsWith(QStringLiteral("Proses berhasil memposting (1 record), gagal 1 record:\r\nID ") + bad))
            << report.toStdString();
    });
}

}  // namespace
