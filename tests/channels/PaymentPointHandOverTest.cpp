// Goal: a day's reconciled payments are handed over once: "AMBIL DATA"
// takes the payments not handed over yet, with each loan's office (office
// "00" for a loan the bank does not know); the totals split the fees by
// the head office's branch and leave "Biaya Lain-Lain" over the
// inter-branch amount; saving stores each payment with the batch's amount,
// marks it and queues its journal, which posts a balanced "PPP" voucher
// (the remainder booked once, with the batch's first row); a second user
// saving the same day hands nothing over twice; uploaded rows mark nothing
// and carry the amounts their cells show, or the file is refused whole; a
// batch stays one batch through a lost reply (its remainder booked once);
// the advance of another branch's saver is cleared in the saver's office.
// Method: payments of the stub partner reconciled by the import's store;
// the screen opened from its menu item (a second user's screen beside it),
// buttons pressed with scripted answers; rows, jobs and journals read back
// after the server's job runner passed.
#include "channels/BrowseTransaksiPPP.h"
#include "channels/EntryTransaksiPPT.h"
#include "channels/PaymentPointOps.h"
#include "channels/RekonselStore.h"
#include "core/pickers/GridSettings.h"
#include "ledger/JournalStore.h"
#include "platform/sheet/SheetExport.h"
#include "tests/channels/PaymentPointFixture.h"
#include "tests/support/ProxiedMainConnection.h"

#include <algorithm>
#include <QTemporaryDir>

namespace ppthandovertest {

using namespace ppttest;

// A hand-over spreadsheet of `lines` (columns A to F) in `dir`.
QString handOverSheet(const QTemporaryDir& dir, const char* name, const std::vector<QVector<QVariant>>& lines)
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Sheet1");
    for (char c = 'A'; c <= 'F'; ++c)
        sheet.table.addColumn(QString(QChar(c)), zsheet::ColumnKind::Text, 60, QStringLiteral("Kolom ") + QChar(c));
    for (const QVector<QVariant>& l : lines)
        sheet.table.addRow(l);
    const QString path = dir.filePath(QString::fromLatin1(name));
    QString error;
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, zsheet::ExportStyle(), &error)) << error.toStdString();
    return path;
}

class PptHandOver : public PptTest {
protected:
    void SetUp() override
    {
        PptTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'PPP'").arg(DbName));
        payment(201, "001-300-001", "100000", kBusinessDate, "100", "2500", "500");
        payment(202, "010-300-003", "200000", kBusinessDate, "100", "3000", "600");
        payment(203, "009-999-999", "50000", kBusinessDate, "100", "1000", "200");
        payment(204, "001-300-002", "70000", kBusinessDate, "100", "1500", "300");  // never reconciled
        std::vector<channels::rules::PartnerRow> file;
        for (const auto& [kontrak, kode, jumlah] : {std::tuple{"001300001", "RC201", 100000}, std::tuple{"010300003", "RC202", 200000},
                                                    std::tuple{"009999999", "RC203", 50000}}) {
            channels::rules::PartnerRow r;
            r.nomor_kontrak = QString::fromLatin1(kontrak);
            r.tgl_transaksi = QStringLiteral("20240318");
            r.id_pembayaran = QString::fromLatin1(kode);
            r.nominal_dibayar = r.total_tagihan = Amount::fromInt(jumlah);
            file.push_back(r);
        }
        EXPECT_EQ(channels::ImportPartnerRows(*MainConnection(), file, kBusinessDate, LoginUserId).stored, 3);
    }
    void open(const std::function<void(Tfr_EntryTransaksiPPT&)>& body)
    {
        ledgertest::runFromMenu<Tfr_EntryTransaksiPPT>(answers, "Mfr_EntryTransaksiPPT", "Pelimpahan Jurnal Payment Point", body);
    }
    void take(Tfr_EntryTransaksiPPT& f)
    {
        answers.nextQuestion(true);  // "Lanjutkan Proses data ?"
        f.bt_prosesClick();
    }
    static QStringList work(Tfr_EntryTransaksiPPT& f)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, norek_tabungan, kode_kantor, nama_kantor, nominal, id_pembayaran) "
                                   "FROM %1 ORDER BY id")
                        .arg(f.WorkTable()));
    }
    static QStringList saved()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, kode_kantor, nominal, fee_base, pph, jml_rab_aba, no_bukti, "
                                   "IF(id = id_batch, 'batch', '')) FROM %1.pelimpahan_payment_point ORDER BY id")
                        .arg(DbName));
    }
    // Journals as journals() gives them, in the order of their rows' ids
    // (as numbers), a row's journals in writing order.
    static void byRowId(QStringList& j)
    {
        std::stable_sort(j.begin(), j.end(),
                  [](const QString& a, const QString& b) { return a.section(u' ', 0, 0).toLongLong() < b.section(u' ', 0, 0).toLongLong(); });
    }
    // What the hand-over journals debit, less what they credit, on `perk`.
    static QString debitOf(const char* perk)
    {
        return value(QStringLiteral("SELECT IFNULL(SUM(d.debet - d.kredit), 0) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                    "ON m.trans_id = d.master_id WHERE m.modul_id_source = 'PPP' AND d.kode_perk = %2")
                         .arg(DbName, QuotedStr(QString::fromLatin1(perk))));
    }
    static QString marked()
    {
        return value(QStringLiteral("SELECT GROUP_CONCAT(id_pembayaran ORDER BY id_pembayaran) FROM %1.rekonsel_boq WHERE flg_pelimpahan = 1")
                         .arg(DbName));
    }
};

TEST_F(PptHandOver, TheDaysReconciledPaymentsAreHandedOverOnceWithABalancedJournal)
{
    open([&](Tfr_EntryTransaksiPPT& f) {
        take(f);
        EXPECT_EQ(work(f), (QStringList{QStringLiteral("001-300-001|001.000101|001|KANTOR PUSAT|100000.00|RC201"),
                                        QStringLiteral("010-300-003|010.000201|010|CABANG SEPULUH|200000.00|RC202"),
                                        QStringLiteral("009-999-999||00|KANTOR PUSAT OPERASIONAL|50000.00|RC203")}));
        EXPECT_EQ(f.jml_umppoint->amount(), Amount::fromInt(350000));
        EXPECT_EQ(f.jml_pph->amount(), Amount::fromInt(1300));
        EXPECT_EQ(f.jml_rablainnya->amount(), Amount::fromInt(1000));
        EXPECT_EQ(f.jml_rabantarkantor->amount(), Amount::fromInt(5500));
        EXPECT_EQ(f.jml_rab_aba->toolTip(), QStringLiteral("Kode Perk 2130504"));
        // The inter-branch amount typed: the remainder follows at once.
        f.jml_rab_aba->setAmount(Amount::fromInt(360000));
        EXPECT_EQ(f.jml_biaya->amount(), Amount::fromInt(2200));
        f.no_bukti->setText(QStringLiteral("PPT/0318"));
        answers.clear();
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        f.bt_saveClick();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."));
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(saved(), (QStringList{QStringLiteral("001-300-001|001|100000.00|2500.00|500.00|360000.00|PPT/0318|batch"),
                                    QStringLiteral("010-300-003|010|200000.00|3000.00|600.00|360000.00|PPT/0318|"),
                                    QStringLiteral("009-999-999|00|50000.00|1000.00|200.00|360000.00|PPT/0318|")}));
    EXPECT_EQ(marked(), QStringLiteral("RC201,RC202,RC203"));
    EXPECT_EQ(countOf(QStringLiteral("sys_jobtodo WHERE modul = 'OPJ' AND is_done = 0")), QStringLiteral("3"));
    runAllJobs();
    const QString first = value(QStringLiteral("SELECT MIN(id) FROM %1.pelimpahan_payment_point").arg(DbName));
    QStringList j = journals("PPP");
    byRowId(j);  // the first one was posted again with each row
    ASSERT_EQ(j.size(), 5);
    // The batch's first row: its own lines and the remainder of 2,200 over
    // the three rows (360,000 - 357,800), once. Each row in its loan's
    // office, RAB ABA in the handing-over office (001), where the partner's
    // transfer stands: the other branches cross over to it.
    EXPECT_EQ(j[0], QStringLiteral("%1 001: 113990408 K 100000.00, 20105 K 500.00, 2130504 D 105200.00, 2130505 K 2500.00, 5019908 K 2200.00")
                        .arg(first));
    const QStringList rest{QStringLiteral("010: 1120101 D 203600.00, 113990408 K 200000.00, 20105 K 600.00, 2130505 K 3000.00"),
                           QStringLiteral("001: 1120110 K 203600.00, 2130504 D 203600.00"),
                           QStringLiteral("00: 1120101 D 51200.00, 113990408 K 50000.00, 20105 K 200.00, 2130599 K 1000.00"),
                           QStringLiteral("001: 1120100 K 51200.00, 2130504 D 51200.00")};
    for (int i = 0; i < rest.size(); ++i)
        EXPECT_TRUE(j[i + 1].endsWith(rest[i])) << j[i + 1].toStdString();

    // Everything handed over: a second "AMBIL DATA" finds nothing and clears.
    answers.clear();
    open([&](Tfr_EntryTransaksiPPT& f) {
        take(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, tidak ada data...!"));
        EXPECT_EQ(work(f), QStringList());
    });
}

// Two users take one day; the second one's save finds each payment handed
// over and stores nothing (its retry declined); the other rows of a batch
// still save when one is declined.
TEST_F(PptHandOver, TwoUsersSavingOneDayHandEachPaymentOverOnce)
{
    Tfr_EntryTransaksiPPT b;
    answers.nextQuestion(true);
    b.bt_prosesClick();
    ASSERT_EQ(work(b).size(), 3);
    b.jml_rab_aba->setAmount(Amount::fromInt(360000));
    open([&](Tfr_EntryTransaksiPPT& f) {
        take(f);
        f.jml_rab_aba->setAmount(Amount::fromInt(360000));
        answers.nextQuestion(true);  // save
        f.bt_saveClick();
    });
    EXPECT_EQ(saved().size(), 3);
    answers.clear();
    answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
    for (int i = 0; i < 3; ++i) {
        answers.nextQuestion(true);   // "Maaf Data No.Rek ... Sudah Terinput Sebanyak 1x, lanjutkan proses simpan ?"
        answers.nextQuestion(false);  // the refusal's retry declined
    }
    b.bt_saveClick();
    EXPECT_TRUE(answers.messageTexts().join(u'|').contains(QStringLiteral("Maaf, pembayaran RC201 sudah dilimpahkan...!")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(saved().size(), 3);
    EXPECT_EQ(countOf(QStringLiteral("sys_jobtodo WHERE modul = 'OPJ'")), QStringLiteral("3"));
    runAllJobs();
    EXPECT_EQ(journals("PPP").size(), 5);
    // One batch amount on RAB ABA, its remainder once.
    EXPECT_EQ(debitOf("2130504"), QStringLiteral("360000.00"));
    EXPECT_EQ(countOf(QStringLiteral("transaksi_detail WHERE kode_perk = '5019908'")), QStringLiteral("1"));
}

// A login name that is no plain identifier ("ani.s") still gets a work
// table of its own and takes the day.
TEST_F(PptHandOver, ALoginNameWithADotTakesTheDay)
{
    LoginUser = QStringLiteral("ani.s");
    {
        Tfr_EntryTransaksiPPT f;
        EXPECT_EQ(answers.messageTexts(), QStringList());
        answers.nextQuestion(true);  // "Lanjutkan Proses data ?"
        f.bt_prosesClick();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
        EXPECT_EQ(work(f).size(), 3);
    }
}

// Uploaded rows carry no payment code: saved without marking anything; a
// row the user declines ("already saved") is skipped, the others saved.
TEST_F(PptHandOver, UploadedRowsSaveWithoutMarkingAndADeclinedRowIsSkipped)
{
    QTemporaryDir dir;
    const QString path = handOverSheet(dir, "pelimpahan.xlsx",
                                       {{QStringLiteral("001-300-002"), QStringLiteral("BUDI, H"), QStringLiteral("70,000"), QStringLiteral("1,500"),
                                         QStringLiteral("300"), QStringLiteral("INDOMARET")},
                                        {QString(), QStringLiteral("KOSONG"), QStringLiteral("1"), QString(), QString(), QString()},
                                        {QStringLiteral("001-300-001"), QStringLiteral("ANI"), QStringLiteral("20,000"), QStringLiteral("500"),
                                         QStringLiteral("100"), QStringLiteral("INDOMARET")}});
    // The day's reconciled payments (001-300-001 among them) handed over first.
    open([&](Tfr_EntryTransaksiPPT& f) {
        take(f);
        answers.nextQuestion(true);
        f.bt_saveClick();
    });
    open([&](Tfr_EntryTransaksiPPT& f) {
        f.cbProsesData->setCurrentIndex(1);
        EXPECT_FALSE(f.bt_proses->isVisibleTo(&f));
        answers.nextFileName(path);
        answers.nextQuestion(true);  // "Jalankan Proses Import ?"
        f.bt_openClick();
        EXPECT_EQ(work(f), (QStringList{QStringLiteral("001-300-002|001.000103|001|KANTOR PUSAT|70000.00"),
                                        QStringLiteral("001-300-001|001.000101|001|KANTOR PUSAT|20000.00")}));
        answers.nextQuestion(true);   // save
        answers.nextQuestion(false);  // 001-300-001 "Sudah Terinput Sebanyak 1x": skip it
        f.bt_saveClick();
        EXPECT_TRUE(answers.messageTexts().contains(
            QStringLiteral("Maaf Data No.Rek 001-300-001 Sudah Terinput Sebanyak 1x, lanjutkan proses simpan ?")));
    });
    EXPECT_EQ(countOf(QStringLiteral("pelimpahan_payment_point WHERE no_rekening = '001-300-002'")), QStringLiteral("1"));
    EXPECT_EQ(countOf(QStringLiteral("pelimpahan_payment_point WHERE no_rekening = '001-300-001'")), QStringLiteral("1"));
    EXPECT_EQ(marked(), QStringLiteral("RC201,RC202,RC203"));
    runAllJobs();
}

// The hand-over browser posts a row's journal again (replacing it), and
// refuses a row of last month and a row with a cancellation mark before
// anything is asked.
TEST_F(PptHandOver, TheBrowserRepostsAndRefusesLastMonthAndMarkedRows)
{
    // A hand-over of February, uploaded then.
    QTemporaryDir dir;
    const QString path = handOverSheet(dir, "februari.xlsx",
                                       {{QStringLiteral("001-300-002"), QStringLiteral("BUDI"), QStringLiteral("40,000"), QStringLiteral("800"),
                                         QStringLiteral("100"), QStringLiteral("POS")}});
    SystemDate = QDate(2024, 2, 29);
    open([&](Tfr_EntryTransaksiPPT& f) {
        f.cbProsesData->setCurrentIndex(1);
        answers.nextFileName(path);
        answers.nextQuestion(true);
        f.bt_openClick();
        answers.nextQuestion(true);
        f.bt_saveClick();
    });
    SystemDate = kBusinessDate;
    open([&](Tfr_EntryTransaksiPPT& f) {
        take(f);
        answers.nextQuestion(true);
        f.bt_saveClick();
    });
    runAllJobs();
    QStringList before = journals("PPP");
    before.sort();
    ASSERT_EQ(before.size(), 6);  // the rows of 010 and 00 cross over to 001
    const QString feb = value(QStringLiteral("SELECT id FROM %1.pelimpahan_payment_point WHERE tgl = '2024-02-29'").arg(DbName));
    const QString mar = value(QStringLiteral("SELECT id FROM %1.pelimpahan_payment_point WHERE tgl = '2024-03-18' AND kode_kantor = '001'")
                                  .arg(DbName));
    auto post = [&](const QString& id, const std::function<void()>& script) {
        answers.clear();
        ledgertest::runFromMenu<Tfr_BrowseTransaksiPPP>(answers, "Mfr_BrowseTransaksiPPP", "", [&](Tfr_BrowseTransaksiPPP& f) {
            f.tgl1->setDate(QDate(2024, 2, 1));
            f.bt_refreshClick();
            EXPECT_EQ(f.jml_nominal->text(), QStringLiteral("140,000.00"));
            for (int r = 0; r < f.MyQBrowseTabungan.rowCount(); ++r)
                if (f.MyQBrowseTabungan.value(r, f.MyQBrowseTabungan.fieldIndex(QStringLiteral("id"))).toString() == id)
                    f.DBGrid1->setCurrentRow(r);
            if (script)
                script();
            f.bt_posting_jurnalClick();
        });
    };
    post(feb, {});
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!")});
    post(mar, [this] {
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvtab", QStringLiteral("jurnal ulang"));
    });
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"));
    QStringList after = journals("PPP");
    after.sort();
    EXPECT_EQ(after, before);
    // No screen here cancels a hand-over; its mark is written as the
    // cancellation elsewhere would write it.
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, keterangan) VALUES (%2, 'PPP', '2024-03-18', "
                        "'Pembatalan pelimpahan')")
             .arg(DbName, QuotedStr(mar)));
    post(mar, {});
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!")});
}

// Goal: an uploaded amount is the amount its cell shows: "1200.50" is one
// thousand two hundred and fifty sen (the reconciliation file's rule made
// it 120,050.00 and its journal credited the advance with that), and a
// file with a cell that does not read one way is refused whole, each such
// cell named by its row and column, nothing of it in the work table.
TEST_F(PptHandOver, UploadedAmountsAreTheAmountsTheirCellsShow)
{
    QTemporaryDir dir;
    const QString good = handOverSheet(dir, "pelimpahan.xlsx",
                                       {{QStringLiteral("001-300-002"), QStringLiteral("BUDI"), QStringLiteral("1200.50"), QStringLiteral("25.00"),
                                         QStringLiteral("5.00"), QStringLiteral("POS")},
                                        {QStringLiteral("001-300-001"), QStringLiteral("ANI"), QStringLiteral("1,000,000.25"),
                                         QStringLiteral("2,500"), QString(), QStringLiteral("POS")}});
    const QString bad = handOverSheet(dir, "salah.xlsx",
                                      {{QStringLiteral("010-300-003"), QStringLiteral("DEDI"), QStringLiteral("300.00"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("POS")},
                                       {QStringLiteral("001-300-002"), QStringLiteral("BUDI"), QStringLiteral("1.200,50"), QStringLiteral("25"),
                                        QStringLiteral("-5"), QStringLiteral("POS")},
                                       {QStringLiteral("001-300-001"), QStringLiteral("ANI"), QStringLiteral("12345678901234567"),
                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("POS")}});
    const QStringList taken{QStringLiteral("001-300-002|001.000103|001|KANTOR PUSAT|1200.50"),
                            QStringLiteral("001-300-001|001.000101|001|KANTOR PUSAT|1000000.25")};
    open([&](Tfr_EntryTransaksiPPT& f) {
        f.cbProsesData->setCurrentIndex(1);
        answers.nextFileName(good);
        answers.nextQuestion(true);  // "Jalankan Proses Import ?"
        f.bt_openClick();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Import Selesai..."));
        EXPECT_EQ(work(f), taken);
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', fee_base, pph) FROM %1 ORDER BY id").arg(f.WorkTable())),
                  (QStringList{QStringLiteral("25.00|5.00"), QStringLiteral("2500.00|0.00")}));
        EXPECT_EQ(f.jml_umppoint->amount(), Amount::fromText(u"1001200.75"));

        // The refused file adds nothing, not even its readable first row.
        answers.clear();
        answers.nextFileName(bad);
        answers.nextQuestion(true);
        f.bt_openClick();
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses Import Gagal..., jumlah dibaca seperti 1,234,567.89 :\r\n"
                                             "Baris 3 kolom C (Nominal) : \"1.200,50\" tidak terbaca\r\n"
                                             "Baris 3 kolom E (PPH) : \"-5\" negatif\r\n"
                                 "Baris 4 kolom C (Nominal) : \"12345678901234567\" terlalu besar, jumlah harus di bawah "
                                 "100,000,000,000,000"));
        EXPECT_EQ(work(f), taken);
        EXPECT_EQ(f.jml_umppoint->amount(), Amount::fromText(u"1001200.75"));

        f.jml_rab_aba->setAmount(Amount::fromText(u"1003730.75"));
        EXPECT_EQ(f.jml_biaya->amount(), Amount());
        answers.clear();
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        f.bt_saveClick();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."));
    });
    runAllJobs();
    QStringList j = journals("PPP");
    byRowId(j);
    ASSERT_EQ(j.size(), 2);
    EXPECT_TRUE(j[0].endsWith(QStringLiteral("001: 113990408 K 1200.50, 20105 K 5.00, 2130504 D 1230.50, 2130505 K 25.00"))) << j[0].toStdString();
    EXPECT_TRUE(j[1].endsWith(QStringLiteral("001: 113990408 K 1000000.25, 2130504 D 1002500.25, 2130505 K 2500.00"))) << j[1].toStdString();
}

struct LostFirstRowCase {
    const char* name;
    ztest::FaultProxy::Loss loss;
    bool learnt;  // the look-up answers at once; else only after the network is back
};

class PptHandOverLostReply : public PptHandOver, public ::testing::WithParamInterface<LostFirstRowCase> {};

// Goal: one hand-over is one batch whatever becomes of a reply. The first
// row's save is lost (its request, or its reply after the server committed
// it); its outcome is learnt at once, or only on the next press of
// "Simpan" after the other rows were saved and their journals posted. The
// three rows carry one batch key, RAB ABA is debited with the batch amount
// once and the remainder ("Biaya Lain-Lain", 2,200) is booked once; a new
// batch waits while a row is not known. (The screen used to open a second
// batch with the next row: RAB ABA took 720,000 for a batch of 360,000.)
// Method: the main connection through the fault proxy, which loses the
// first row's save and, for an outcome not learnt, every look-up of its
// token until it is told to stop.
TEST_P(PptHandOverLostReply, TheBatchStaysOneAndItsRemainderIsBookedOnce)
{
    const LostFirstRowCase& c = GetParam();
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    open([&](Tfr_EntryTransaksiPPT& f) {
        f.LookUpSeconds = 1;
        take(f);
        f.jml_rab_aba->setAmount(Amount::fromInt(360000));
        proxy.loseNext(QStringLiteral("sp_pelimpahan_tandai('RC201')"), c.loss);
        if (!c.learnt)
            proxy.lose(QStringLiteral("sys_save_token WHERE token="), ztest::FaultProxy::Loss::Reply, 1000000);
        answers.clear();
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        f.bt_saveClick();
        if (!c.learnt) {
            EXPECT_EQ(f.UnknownRows(), 1);
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("status belum diketahui")));
            EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Proses Penyimpanan Selesai...")));
            EXPECT_TRUE(f.bt_save->isEnabled());
            EXPECT_EQ(countOf(QStringLiteral("pelimpahan_payment_point")),
                      QString::fromLatin1(c.loss == ztest::FaultProxy::Loss::Reply ? "3" : "2"));
            answers.clear();
            f.bt_clearClick();
            EXPECT_EQ(answers.messageTexts(), QStringList{SavePendingText()});
            // The other rows' journals are posted while the first row is
            // not known.
            proxy.stopLosing();
            runAllJobs();
            answers.clear();
            f.bt_saveClick();
            EXPECT_EQ(answers.questionsAsked(), 0);
        }
        EXPECT_EQ(f.UnknownRows(), 0);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(saved(), (QStringList{QStringLiteral("001-300-001|001|100000.00|2500.00|500.00|360000.00||batch"),
                                    QStringLiteral("010-300-003|010|200000.00|3000.00|600.00|360000.00||"),
                                    QStringLiteral("009-999-999|00|50000.00|1000.00|200.00|360000.00||")}));
    EXPECT_EQ(countOf(QStringLiteral("pelimpahan_payment_point WHERE id_batch = (SELECT MIN(id) FROM %1.pelimpahan_payment_point)")
                          .arg(DbName)),
              QStringLiteral("3"));
    EXPECT_EQ(marked(), QStringLiteral("RC201,RC202,RC203"));
    runAllJobs();
    EXPECT_EQ(debitOf("2130504"), QStringLiteral("360000.00"));
    EXPECT_EQ(debitOf("5019908"), QStringLiteral("-2200.00"));
    EXPECT_EQ(countOf(QStringLiteral("transaksi_detail WHERE kode_perk = '5019908'")), QStringLiteral("1"));
    EXPECT_EQ(journals("PPP").size(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    HandOver, PptHandOverLostReply,
    ::testing::Values(LostFirstRowCase{"replyLostLearnt", ztest::FaultProxy::Loss::Reply, true},
                      LostFirstRowCase{"requestLostLearnt", ztest::FaultProxy::Loss::Request, true},
                      LostFirstRowCase{"replyLostLearntOnTheNextPress", ztest::FaultProxy::Loss::Reply, false},
                      LostFirstRowCase{"requestLostSavedOnTheNextPress", ztest::FaultProxy::Loss::Request, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: after a payment, the partner's transfer and the hand-over, the
// advance ("Uang Muka P. Point") and RAB ABA stand at zero in every office:
// the advance is cleared where the payment's journal debited it (the
// saver's office), RAB ABA where the transfer credited it (the office that
// hands over), the loan's office books the rest and the branches cross
// over on the inter-office accounts. A payment cancelled and redone is
// handed over once, by its redo: the cancelled one is no payment. (The
// hand-over used to clear the advance in the loan's office, +100,000 in
// 010 and -100,000 in 001; RAB ABA too, -103,000 at 001 and +103,000 at
// 010 for a loan of 010; and it took the cancelled payment as well, the
// advance ending at -100,000.)
// Method: the payments booked by the partner's procedure, the cancellation
// by the browser's script, the transfer as a general voucher of the head
// office, the hand-over taken and saved on the screen by a user of 001,
// the journals posted by the job runner.
struct OtherBranchCase {
    const char* name;
    const char* loan;
    const char* nasabah;
    const char* kantor;  // the loan's office
    const char* saver;
    bool cancelledAndRedone;
    std::vector<const char*> journals;  // after "<id> "
};

class PptHandOverOtherBranch : public PptHandOver, public ::testing::WithParamInterface<OtherBranchCase> {
protected:
    // The payment `id` of the case's loan, reconciled and booked.
    void reconciledAndBooked(int id)
    {
        const OtherBranchCase& c = GetParam();
        payment(id, c.loan, "100000", kBusinessDate, "100", "2500", "500");
        channels::rules::PartnerRow r;
        r.nomor_kontrak = QString::fromLatin1(c.loan).remove(u'-');
        r.tgl_transaksi = QStringLiteral("20240318");
        r.id_pembayaran = QStringLiteral("RC%1").arg(id);
        r.nominal_dibayar = r.total_tagihan = Amount::fromInt(100000);
        EXPECT_EQ(channels::ImportPartnerRows(*MainConnection(), {r}, kBusinessDate, LoginUserId).stored, 1);
        booked(id);
    }
};

TEST_P(PptHandOverOtherBranch, TheAdvanceAndRabAbaStandAtZeroInEveryOffice)
{
    const OtherBranchCase& c = GetParam();
    exec(QStringLiteral("DELETE FROM %1.rekonsel_boq").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, norek_tabungan) VALUES (%2, %3, %4, %5)")
             .arg(DbName, QuotedStr(QString::fromLatin1(c.loan)), QuotedStr(QString::fromLatin1(c.nasabah)),
                  QuotedStr(QString::fromLatin1(c.kantor)), QuotedStr(QString::fromLatin1(c.saver))));
    reconciledAndBooked(301);
    if (c.cancelledAndRedone) {
        // Booked to the saver by mistake, cancelled, and paid again.
        const QString row = value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE modul_id_source = 'PPT' AND trans_id_source = 301")
                                      .arg(DbName));
        zdb::SqlQuery q(MainConnection(), channels::PptListSql());
        q.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tabtrans.tabtrans_id = %1").arg(row));
        ASSERT_TRUE(q.open());
        ASSERT_TRUE(SaveScriptWithRetry(channels::PptCancellationScript(channels::PptRowAt(q, 0), {QStringLiteral("711"), QStringLiteral("salah")},
                                                                        value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName))),
                                        QStringLiteral("fr_BrowseTransaksiPPT")));
        reconciledAndBooked(302);
    }
    // The partner's transfer of the payment with its fee and tax, at the
    // head office.
    ledger::VoucherHeader h;
    h.trans_id = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName));
    h.kode_jurnal = QStringLiteral("JU");
    h.no_bukti = QStringLiteral("TRF/0318");
    h.tgl_trans = kBusinessDate;
    h.uraian = QStringLiteral("Transfer pelimpahan payment point");
    h.kode_kantor = QStringLiteral("001");
    h.cost_center = QStringLiteral("HO");
    std::vector<ledger::rules::JournalLine> lines(2);
    lines[0] = {value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong(), QStringLiteral("1010102"), QString(),
                Amount::fromInt(103000), Amount(), h.uraian};
    lines[1] = {value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong(), QStringLiteral("2130504"), QString(), Amount(),
                Amount::fromInt(103000), h.uraian};
    ASSERT_TRUE(SaveScriptWithRetry(ledger::VoucherScript(h, lines), QStringLiteral("fr_TransaksiJurnalUmum")));

    open([&](Tfr_EntryTransaksiPPT& f) {
        take(f);
        EXPECT_EQ(work(f), QStringList{QStringLiteral("%1|%2|%3|%4|100000.00|%5")
                                           .arg(QString::fromLatin1(c.loan), QString::fromLatin1(c.saver), QString::fromLatin1(c.kantor),
                                                value(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                                                          .arg(DbName, QuotedStr(QString::fromLatin1(c.kantor)))),
                                                c.cancelledAndRedone ? QStringLiteral("RC302") : QStringLiteral("RC301"))});
        EXPECT_EQ(f.jml_umppoint->amount(), Amount::fromInt(100000));
        f.jml_rab_aba->setAmount(Amount::fromInt(103000));
        EXPECT_EQ(f.jml_biaya->amount(), Amount());
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        f.bt_saveClick();
    });
    runAllJobs();
    const QString id = value(QStringLiteral("SELECT id FROM %1.pelimpahan_payment_point").arg(DbName));
    QStringList expected;
    for (const char* j : c.journals)
        expected << id + u' ' + QString::fromLatin1(j);
    EXPECT_EQ(journals("PPP"), expected);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_kantor, d.kode_perk, SUM(d.debet - d.kredit)) FROM %1.transaksi_detail d "
                                  "JOIN %1.transaksi_master m ON m.trans_id = d.master_id WHERE d.kode_perk IN ('113990408', '2130504') "
                                  "GROUP BY m.kode_kantor, d.kode_perk HAVING SUM(d.debet - d.kredit) <> 0")
                       .arg(DbName)),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    HandOver, PptHandOverOtherBranch,
    ::testing::Values(OtherBranchCase{"loanAtTheHeadOfficeSaverAtABranch", "001-300-009", "010.N04", "001", "010.000201", false,
                                      {"001: 1120110 K 100000.00, 20105 K 500.00, 2130504 D 103000.00, 2130505 K 2500.00",
                                       "010: 1120101 D 100000.00, 113990408 K 100000.00"}},
                      OtherBranchCase{"loanAtABranchSaverAtTheHeadOffice", "010-300-009", "001.N01", "010", "001.000101", false,
                                      {"010: 1120101 D 3000.00, 20105 K 500.00, 2130505 K 2500.00",
                                       "001: 1120110 K 3000.00, 113990408 K 100000.00, 2130504 D 103000.00"}},
                      OtherBranchCase{"cancelledAndRedone", "001-300-009", "010.N04", "001", "010.000201", true,
                                      {"001: 1120110 K 100000.00, 20105 K 500.00, 2130504 D 103000.00, 2130505 K 2500.00",
                                       "010: 1120101 D 100000.00, 113990408 K 100000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: an error between two rows of a hand-over leaves the batch open:
// the rows not reached are saved under the same key on the next press, and
// "Proses Penyimpanan Selesai..." waits until every row is saved. (The
// error used to end the batch as saved with only the first row in it; its
// remainder then booked the two payments not saved, 257,000, as a credit
// to "Biaya Lain-Lain".)
// Method: the main connection through the fault proxy, which loses the
// reply of the second row's "already saved" count and of its resends.
TEST_F(PptHandOver, AnErrorBetweenRowsLeavesTheBatchOpenForTheRest)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    open([&](Tfr_EntryTransaksiPPT& f) {
        take(f);
        f.jml_rab_aba->setAmount(Amount::fromInt(360000));
        proxy.lose(QStringLiteral("WHERE no_rekening='010-300-003' and tgl"), ztest::FaultProxy::Loss::Reply, 3);
        answers.clear();
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        f.bt_saveClick();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris berikutnya belum tersimpan, tekan Simpan untuk melanjutkan...!")));
        EXPECT_FALSE(answers.messageTexts().contains(QStringLiteral("Proses Penyimpanan Selesai...")));
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(countOf(QStringLiteral("pelimpahan_payment_point")), QStringLiteral("1"));
        answers.clear();
        f.bt_clearClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{SavePendingText()});
        proxy.stopLosing();
        answers.clear();
        f.bt_saveClick();
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(saved(), (QStringList{QStringLiteral("001-300-001|001|100000.00|2500.00|500.00|360000.00||batch"),
                                    QStringLiteral("010-300-003|010|200000.00|3000.00|600.00|360000.00||"),
                                    QStringLiteral("009-999-999|00|50000.00|1000.00|200.00|360000.00||")}));
    EXPECT_EQ(countOf(QStringLiteral("pelimpahan_payment_point WHERE id_batch = (SELECT MIN(id) FROM %1.pelimpahan_payment_point)")
                          .arg(DbName)),
              QStringLiteral("3"));
    runAllJobs();
    EXPECT_EQ(debitOf("2130504"), QStringLiteral("360000.00"));
    EXPECT_EQ(debitOf("5019908"), QStringLiteral("-2200.00"));
    EXPECT_EQ(marked(), QStringLiteral("RC201,RC202,RC203"));
}

}  // namespace ppthandovertest
