// Goal: the partner bank's statement, in each of its four layouts, becomes
// savings deposits of the right accounts: a loan's credit goes to the
// loan's linked savings account, a saver's credit to the account its
// virtual-account number stands for, and every line that cannot be
// imported is listed with its description and amount. Posting writes each
// line once, in a transaction of its own, with its placement movement and
// jobs; the header counts only what was committed; a list that holds a line
// posted before the last working day is refused whichever line is current.
// Method: statement workbooks written in each layout, imported through the
// screen opened from its menu item with scripted answers; rows, jobs,
// balances and the journals of the queued jobs (run as the server's runner
// runs them) read back. A trigger makes the server refuse one line.
#include "tests/channels/ChannelsFixture.h"
#include "tests/support/ProxiedMainConnection.h"
#include "platform/db/SqlScript.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace {

using namespace mvatest;

class VaImport : public MvaTest {};

const QString kLoanKey = QStringLiteral("001200001");      // loan 001.200001, linked savings 001.000102
const QString kSaverKey = QStringLiteral("883001000101");  // last 9 digits: savings 001.000101
const QString kUnknownKey = QStringLiteral("999999999999");

// The four lines every layout's fixture holds: a loan's credit posted
// today, a saver's credit posted last Friday, the partner bank's fee (a
// debit) and a credit for a number nobody has.
std::vector<Line> dayOfStatement()
{
    return {{kBusinessDate, kBusinessDate, vaDescription(kLoanKey), QStringLiteral("R001"), QString(), QStringLiteral("150,000.00")},
            {kFriday, kFriday, vaDescription(kSaverKey), QStringLiteral("R002"), QStringLiteral("0.00"), QStringLiteral("200,000.00")},
            {kBusinessDate, kBusinessDate, QStringLiteral("BIAYA ADMINISTRASI"), QStringLiteral("R003"), QStringLiteral("5,000.00"),
             QString()},
            {kBusinessDate, kBusinessDate, vaDescription(kUnknownKey), QStringLiteral("R004"), QString(), QStringLiteral("10,000.00")}};
}

const QString kLoanLine =
    QStringLiteral("MVA No PK : 001.200001, an : BUDI HARTONO, Rek Tab No : 001.000102|001.200001|001.000102|150000.00");
const QString kSaverLine = QStringLiteral("MVA Rek Tab No : 001.000101, an : ANI SURYANI (Trf tgl 15/03/2024)||001.000101|200000.00");

struct LayoutCase {
    int version;
    QStringList lines;  // the work table's lines
    QStringList notImported;
    QString acc;  // acc_no|acc_alias of the lines
};

class VaLayouts : public VaImport, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(VaLayouts, EachLayoutMatchesItsCreditsAndListsWhatItCannotImport)
{
    const LayoutCase& c = GetParam();
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        EXPECT_EQ(f.cb_versiupload->currentText(), QStringLiteral("Versi 4"));
        EXPECT_FALSE(f.tgl_transaksi->isEnabled());
        EXPECT_EQ(f.tgl_transaksi->date(), kBusinessDate);
        EXPECT_EQ(f.sLabelCaption->text(), QStringLiteral("Upload Transaksi MVA"));
        import(f, c.version, writeStatement(c.version, dayOfStatement()));
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses Import Selesai...")));
        EXPECT_EQ(workLines(f), c.lines);
        EXPECT_EQ(notImported(f), c.notImported);
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT CONCAT_WS('|', acc_no, acc_alias) FROM %1").arg(f.WorkTable())), QStringList{c.acc});
        EXPECT_EQ(f.MyQDataMVA.rowCount(), c.lines.size());
        EXPECT_TRUE(f.sLabelTotal->text().startsWith(QStringLiteral("Total Debet : 0.00, Total Kredit : ")));
    });
    // Nothing is posted by an import.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source = 'MVA'").arg(DbName)), QStringLiteral("0"));
}

const QString kFeeListed = QStringLiteral("5|BIAYA ADMINISTRASI|0.00|tidak ada kredit");
const QString kUnknownListed =
    QStringLiteral("6|") + vaDescription(kUnknownKey).simplified() + QStringLiteral("|10,000.00|rekening tidak ditemukan");
const QString kSaverListed =
    QStringLiteral("3|") + vaDescription(kSaverKey).simplified() + QStringLiteral("|200,000.00|rekening tidak ditemukan");

INSTANTIATE_TEST_SUITE_P(
    Statement, VaLayouts,
    ::testing::Values(
        // Versions 1 and 2 look for loans only: the saver's credit is listed.
        LayoutCase{1, {kLoanLine}, {kSaverListed, kFeeListed, kUnknownListed}, QStringLiteral("7001234567|BPR ZENTARA OPS")},
        LayoutCase{2, {kLoanLine}, {kSaverListed, kFeeListed, kUnknownListed}, QStringLiteral("7001234567|PT BPR ZENTARA")},
        LayoutCase{3, {kLoanLine, kSaverLine}, {kFeeListed, kUnknownListed}, QStringLiteral("7001234567|PT BPR ZENTARA")},
        LayoutCase{4, {kLoanLine, kSaverLine}, {kFeeListed, kUnknownListed}, QStringLiteral("7001234567|PT BPR ZENTARA")}),
    [](const auto& info) { return "Versi" + std::to_string(info.param.version); });

TEST_F(VaImport, LetterCodedAccountsAreFoundAndALoanWithoutSavingsIsListed)
{
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(
            f, 4,
            writeStatement(
                4,
                {{kBusinessDate, {}, vaDescription(QStringLiteral("880199000123")), QStringLiteral("R1"), {}, QStringLiteral("1,000.00")},
                 {kBusinessDate, {}, vaDescription(QStringLiteral("011230000077")), QStringLiteral("R2"), {}, QStringLiteral("2,000.00")},
                 {kBusinessDate, {}, vaDescription(QStringLiteral("001200009")), QStringLiteral("R3"), {}, QStringLiteral("3,000.00")},
                 { kBusinessDate,
                   {},
                   QStringLiteral("SETORAN TUNAI"),
                   QStringLiteral("R4"),
                   {},
                   QStringLiteral("4,000.00") }}));
        EXPECT_EQ(workLines(f),
                  (QStringList{QStringLiteral("MVA Rek Tab No : 01X.000123, an : ANI SURYANI||01X.000123|1000.00"),
                               QStringLiteral("MVA Rek Tab No : 01ABP.0000077, an : BUDI HARTONO||01ABP.0000077|2000.00")}));
        EXPECT_EQ(notImported(f),
                  (QStringList{QStringLiteral("5|") + vaDescription(QStringLiteral("001200009")).simplified()
                                   + QStringLiteral("|3,000.00|rekening tidak ditemukan"),
                               QStringLiteral("6|SETORAN TUNAI|4,000.00|nomor virtual account tidak ada di keterangan")}));
        EXPECT_TRUE(
            answers.messageTexts().contains(QStringLiteral("Ada 2 baris yang tidak diimport, lihat daftar Baris yang tidak diimport...!")));
    });
}

TEST_F(VaImport, PostingWritesTheDepositsThePlacementMovementAndTheJobs)
{
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        type(f, "no_bukti", QStringLiteral("MVA-180324"));
        f.keterangan->setPlainText(QStringLiteral("Rekening koran Bank Mitra"));
        import(f, 4, writeStatement(4, dayOfStatement()));
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 2);
        EXPECT_EQ(f.LastSavedTotal(), Amount::fromText(u"350000"));
        // Saved: the header and the file are closed until Clear.
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.gb_header->isEnabled());
        EXPECT_FALSE(f.gb_file->isEnabled());
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
        f.bt_cancelClick();  // leaves without asking
    });
    EXPECT_EQ(answers.questionsAsked(), 2);

    const QString header = value(QStringLiteral("SELECT id FROM %1.mva").arg(DbName));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', tgl_trans, no_bukti, keterangan, jumlah, user_id) FROM %1.mva").arg(DbName)),
              QStringList{QStringLiteral("2024-03-18|MVA-180324|Rekening koran Bank Mitra|350000.00|701")});
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', master_id, acc_no, posting_date, reff_no, kredit, no_rekening, no_rek_tabungan) "
                                  "FROM %1.mvatrans ORDER BY id")
                       .arg(DbName)),
              (QStringList{header + QStringLiteral("|7001234567|2024-03-18|R001|150000.00|001.200001|001.000102"),
                           header + QStringLiteral("|7001234567|2024-03-15|R002|200000.00||001.000101")}));
    // The deposits, each pointing to its statement credit.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', t.no_rekening, t.tgl_trans, t.my_kode_trans, t.kode_trans, t.sandi_trans, t.tob, "
                                  "t.pokok, t.kuitansi, t.kode_perk_ob, t.verifikasi, t.otorisasi, t.userid, t.kode_kantor) "
                                  "FROM %1.tabtrans t JOIN %1.mvatrans m ON m.id = t.trans_id_source WHERE t.modul_id_source = 'MVA' "
                                  "ORDER BY m.id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.000102|2024-03-18|100|102|03|O|150000.00|MVA-180324|1050101|1|1|701|001"),
                           QStringLiteral("001.000101|2024-03-15|100|102|03|O|200000.00|MVA-180324|1050101|1|1|701|001")}));
    // The money on the bank's current account at the partner bank.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', a.no_rekening, a.my_kode_trans, a.kode_trans, a.giro_pokok, a.modul_id_source) "
                                  "FROM %1.abatrans a JOIN %1.mvatrans m ON m.id = a.trans_id_source ORDER BY m.id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.01.000001|100|102|150000.00|MVA"), QStringLiteral("001.01.000001|100|102|200000.00|MVA")}));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba").arg(DbName)), QStringLiteral("350000.00"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000102")), Amount::fromText(u"400000"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), Amount::fromText(u"1200000"));
    // A journal job for each credit, the auto-debit job for the loan's.
    const QStringList ids = rows(QStringLiteral("SELECT id FROM %1.mvatrans ORDER BY id").arg(DbName));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', modul, no_rekening, job_todo) FROM %1.sys_jobtodo ORDER BY id").arg(DbName)),
              (QStringList{QStringLiteral("MVA||CALL %1.sp_posting_jurnal_mva(\"MVA\", %2)").arg(DbName, ids[0]),
                           QStringLiteral("ADB|001.200001|CALL %1.sp_autodebet_rekening ('001.200001','2024-03-18','00120240318',701);")
                               .arg(DbName),
                           QStringLiteral("MVA||CALL %1.sp_posting_jurnal_mva(\"MVA\", %2)").arg(DbName, ids[1])}));
    // The runner posts the journals: the partner-bank account against the savings.
    runJobs();
    EXPECT_EQ(mvaVouchers(),
              (QStringList{QStringLiteral("001: 1050101 D 150000.00, 2010102 K 150000.00"),
                           QStringLiteral("001: 1050101 D 200000.00, 2010101 K 200000.00")}));
    // Run again, it repairs instead of doubling.
    exec(QStringLiteral("UPDATE %1.sys_jobtodo SET is_done = 0 WHERE modul = 'MVA'").arg(DbName));
    runJobs();
    EXPECT_EQ(mvaVouchers().size(), 2);
}

TEST_F(VaImport, ASaverOfAnotherBranchIsCreditedThroughTheInterOfficeAccounts)
{
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4,
               writeStatement(4,
                              {{ kBusinessDate,
                                 {},
                                 vaDescription(QStringLiteral("880010000201")),
                                 QStringLiteral("R9"),
                                 {},
                                 QStringLiteral("75,000.00") }}));
        answers.nextQuestion(true);
        f.bt_saveClick();
    });
    runJobs();
    EXPECT_EQ(mvaVouchers(),
              (QStringList{QStringLiteral("001: 1050101 D 75000.00, 1120110 K 75000.00"),
                           QStringLiteral("010: 1120101 D 75000.00, 2010101 K 75000.00")}));
}

// An equal credit (account, date, amount) asks before it is posted; a
// second payment under another reference is posted when the user says so,
// the same statement line (same reference) never, whatever the answer.
TEST_F(VaImport, AnEqualCreditAsksAndTheSameLineIsNeverPostedTwice)
{
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4, writeStatement(4, dayOfStatement()));
        answers.nextQuestion(true);
        f.bt_saveClick();
    });
    answers.clear();
    std::vector<Line> again = dayOfStatement();
    again[1].reff = QStringLiteral("R005");  // the saver pays the same amount a second time
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4, writeStatement(4, again));
        answers.nextQuestion(true);   // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(true);   // the loan's credit again: yes, but it is the same line
        answers.nextQuestion(false);  // its refusal: no retry
        answers.nextQuestion(true);   // the saver's second payment: yes
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 1);
    });
    const QStringList asked = answers.messageTexts();
    EXPECT_TRUE(asked.contains(kLoanLine.section(u'|', 0, 0) + QStringLiteral(" Sudah ada transaksi, Lanjutkan Proses Simpan data ?")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, transaksi MVA rek 001.000102 reff R001 tgl 18/03/2024 sebesar "
                                                          "150,000.00 sudah diposting...!")))
        << asked.join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT jumlah FROM %1.mva ORDER BY id").arg(DbName)),
              (QStringList{QStringLiteral("350000.00"), QStringLiteral("200000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source = 'MVA' AND no_rekening = '001.000102'")
                        .arg(DbName)),
              QStringLiteral("1"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), Amount::fromText(u"1400000"));
    runJobs();
}

// A saver pays the same amount twice on one day and the partner bank lists
// both credits without a reference: nothing tells the two lines apart but
// the user's answer, so the second one asks and, confirmed, is credited
// too; two workstations are still kept apart by the count under the lock.
TEST_F(VaImport, TwoEqualCreditsWithoutAReferenceArePostedWhenConfirmed)
{
    const Line payment{kBusinessDate, {}, vaDescription(kSaverKey), QString(), {}, QStringLiteral("200,000.00")};
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4, writeStatement(4, {payment, payment}));
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(true);  // the second credit: yes, it is a second payment
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 2) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral(" Sudah ada transaksi, Lanjutkan Proses Simpan data ?")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.mvatrans").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), Amount::fromText(u"1400000"));
    EXPECT_EQ(rows(QStringLiteral("SELECT jumlah FROM %1.mva").arg(DbName)), QStringList{QStringLiteral("400000.00")});
    runJobs();
}

// Goal: two workstations saving the same statement line at once credit it
// once. Method: a third session holds the saver's account; workstation B
// sends the line's script as its screen builds it, this workstation presses
// "Simpan"; both pass their duplicate look-up before either commits and
// then queue on the account. When the hold ends one commits, the other is
// refused under the lock with the reason.
TEST_F(VaImport, TwoWorkstationsRaceOneStatementLineAndOneCommits)
{
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4,
               writeStatement(4, {{kBusinessDate, {}, vaDescription(kSaverKey), QStringLiteral("R7"), {}, QStringLiteral("200,000.00")}}));
        // Workstation B's save of the same line, built as its screen builds it.
        const std::vector<channels::WorkRow> lines = channels::ReadWorkRows(f.WorkTable());
        ASSERT_EQ(lines.size(), 1u);
        const channels::PostingContext b = channels::NewPostingContext(SystemDate, QStringLiteral("B-1"));
        QStringList scriptB = NewScript();
        scriptB << channels::LineScript(b, lines[0], channels::NextLineId(), 0) << channels::HeaderInsert(b, QString(), lines[0].kredit);

        std::atomic<bool> held{false};
        std::atomic<bool> bCommitted{false};
        QString bError;
        std::thread holder([&] {
            zdb::SqlConnection h(QStringLiteral("holder"));
            ztest::testDb().configure(h);
            if (!h.connect())
                return;
            h.run(QStringLiteral("START TRANSACTION"));
            h.run(QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening = '001.000101' FOR UPDATE").arg(DbName));
            held = true;
            QThread::msleep(1500);
            h.run(QStringLiteral("COMMIT"));
            h.disconnect();
        });
        while (!held)
            QThread::msleep(10);
        std::thread workstationB([&] {
            zdb::SqlConnection c(QStringLiteral("workstationB"));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            const zdb::ScriptResult r = zdb::runScript(c, scriptB.join(u'\n'));
            bCommitted = r.ok;
            if (!r.ok)
                bError = r.error;
            c.disconnect();
        });
        answers.nextQuestion(true);   // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(false);  // when this workstation is refused: no retry
        f.bt_saveClick();
        holder.join();
        workstationB.join();
        EXPECT_EQ(f.LastSavedLines() + (bCommitted ? 1 : 0), 1);
        const QString refusal = bCommitted ? answers.messageTexts().join(u'|') : bError;
        EXPECT_TRUE(refusal.contains(QStringLiteral("sudah diposting"))) << refusal.toStdString();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.mvatrans").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000101")), Amount::fromText(u"1200000"));
    runJobs();
}

TEST_F(VaImport, ALinePostedBeforeTheLastWorkingDayStopsTheSaveWhicheverLineIsCurrent)
{
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4,
               writeStatement(4,
                              {{kFriday, {}, vaDescription(kLoanKey), QStringLiteral("R1"), {}, QStringLiteral("1,000.00")},
                               { kThursday,
                                 {},
                                 vaDescription(kSaverKey),
                                 QStringLiteral("R2"),
                                 {},
                                 QStringLiteral("2,000.00") }}));
        f.DBGrid1->setCurrentRow(0);  // Friday's line is the current one
        answers.clear();
        f.bt_saveClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, tanggal posting tidak sama dengan tanggal system...!")});
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(f.DBGrid1->currentRow(), 1);  // the list stands on the line that stops it

        // Without Thursday's line, Friday counts as the last working day: a holiday on it moves it back.
        exec(QStringLiteral("DELETE FROM %1 WHERE posting_date = '2024-03-14'").arg(f.WorkTable()));
        exec(QStringLiteral("INSERT INTO %1.hari_libur (tgl, keterangan) VALUES ('2024-03-15', 'LIBUR')").arg(DbName));
        answers.nextQuestion(false);  // asked to save: the date passed
        f.bt_saveClick();
        EXPECT_EQ(answers.questionsAsked(), 1);
        exec(QStringLiteral("DELETE FROM %1.hari_libur").arg(DbName));
        answers.nextQuestion(true);
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 1);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.mvatrans").arg(DbName)), QStringLiteral("1"));
    runJobs();
}

TEST_F(VaImport, ALineWhoseRetryIsDeclinedLeavesNothingAndIsNotCounted)
{
    exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.trg_tolak_mva").arg(DbName));
    exec(QStringLiteral("CREATE TRIGGER %1.trg_tolak_mva BEFORE INSERT ON %1.tabtrans FOR EACH ROW "
                        "IF NEW.no_rekening = '001.000101' AND NEW.modul_id_source = 'MVA' THEN "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rekening sedang diperiksa'; END IF")
             .arg(DbName));
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4,
               writeStatement(4,
                              {{kBusinessDate, {}, vaDescription(kLoanKey), QStringLiteral("R1"), {}, QStringLiteral("1,000.00")},
                               {kBusinessDate, {}, vaDescription(kSaverKey), QStringLiteral("R2"), {}, QStringLiteral("2,000.00")},
                               { kBusinessDate,
                                 {},
                                 vaDescription(QStringLiteral("880199000123")),
                                 QStringLiteral("R3"),
                                 {},
                                 QStringLiteral("4,000.00") }}));
        answers.nextQuestion(true);   // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(true);   // the saver's line failed: retry once
        answers.nextQuestion(false);  // and then give up
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 2);
    });
    exec(QStringLiteral("DROP TRIGGER %1.trg_tolak_mva").arg(DbName));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry 1) ?")));
    EXPECT_EQ(value(QStringLiteral("SELECT jumlah FROM %1.mva").arg(DbName)), QStringLiteral("5000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(kredit) FROM %1.mvatrans").arg(DbName)), QStringLiteral("5000.00"));
    for (const char* table : {"tabtrans", "abatrans"})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE modul_id_source = 'MVA' AND keterangan LIKE '%001.000101%'")
                            .arg(DbName, QString::fromLatin1(table))),
                  QStringLiteral("0"))
            << table;
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo").arg(DbName)), QStringLiteral("3"));
    runJobs();
}

// Goal: a save whose journals would need an account that is not set is
// refused before any row; an account without a placement at the partner
// bank is booked on the ledger alone.
TEST_F(VaImport, AnEmptyAccountSettingRefusesTheSaveBeforeAnyRow)
{
    const QString file =
        writeStatement(4, {{kBusinessDate, {}, vaDescription(kSaverKey), QStringLiteral("R1"), {}, QStringLiteral("2,000.00")}});
    struct Case {
        const char* name;
        QString kode_perk_mva;
        QString refusal;
    };
    for (const Case& c : {Case{"empty", QString(),
                               QStringLiteral("Maaf, setting KODE_PERK_MVA (perkiraan rekening pada bank mitra) belum diisi, data tidak "
                                              "dapat disimpan...!")},
                          Case{"no detail account", QStringLiteral("105"),
                               QStringLiteral("Maaf, perkiraan 105 pada setting KODE_PERK_MVA tidak ada atau bukan perkiraan detail, "
                                              "data tidak dapat disimpan...!")}}) {
        sectest::setParam(QStringLiteral("KODE_PERK_MVA"), c.kode_perk_mva);
        answers.clear();
        openImport([&](Tfr_EntryTransaksiMVA& f) {
            import(f, 4, file);
            answers.clear();
            f.bt_saveClick();
            EXPECT_EQ(answers.messageTexts(), QStringList{c.refusal}) << c.name;
            EXPECT_EQ(answers.questionsAsked(), 0) << c.name;
            EXPECT_TRUE(f.bt_save->isEnabled()) << c.name;
        });
        for (const char* table : {"mva", "mvatrans", "tabtrans", "sys_jobtodo"})
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE 1").arg(DbName, QString::fromLatin1(table))
                            + (QString::fromLatin1(table) == u"tabtrans" ? QStringLiteral(" AND modul_id_source = 'MVA'") : QString())),
                      QStringLiteral("0"))
                << c.name << " " << table;
    }

    // The account set, but the bank keeps no placement on it: the deposit
    // is posted without a placement movement and its journal debits the
    // account itself.
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                        "VALUES ('1010199', 'GIRO BANK MITRA LAIN', '1', 2, 'D', 'D')")
             .arg(DbName));
    sectest::setParam(QStringLiteral("KODE_PERK_MVA"), QStringLiteral("1010199"));
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4, file);
        answers.nextQuestion(true);
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 1);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT kode_perk_ob FROM %1.tabtrans WHERE modul_id_source = 'MVA'").arg(DbName)),
              QStringLiteral("1010199"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("0"));
    runJobs();
    EXPECT_EQ(mvaVouchers(), QStringList{QStringLiteral("001: 1010199 D 2000.00, 2010101 K 2000.00")});
}

// Goal: a credit is booked only on a day the bank has reached and in a
// month whose books are open, whatever MVA_CEK_TGL says; the refusal names
// the line. Method: one line per case, the business date and the branch's
// last month-end closing set, the save pressed.
struct PostingDateCase {
    const char* name;
    QDate businessDate;
    QString lastMonthClosing;  // SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001
    QDate posting;
    QString refusal;  // empty: posted
};
class VaPostingDates : public VaImport, public ::testing::WithParamInterface<PostingDateCase> {};

TEST_P(VaPostingDates, OnlyABookableDateIsPosted)
{
    const PostingDateCase& c = GetParam();
    SystemDate = c.businessDate;
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), c.lastMonthClosing);
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4, writeStatement(4, {{c.posting, {}, vaDescription(kSaverKey), QStringLiteral("R1"), {}, QStringLiteral("2,000.00")}}));
        ASSERT_EQ(f.MyQDataMVA.rowCount(), 1);
        answers.clear();
        answers.nextQuestion(true);
        f.bt_saveClick();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(f.LastSavedLines(), 1);
        } else {
            EXPECT_EQ(answers.messageTexts(), QStringList{c.refusal});
            EXPECT_EQ(answers.questionsAsked(), 0);
        }
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.mvatrans").arg(DbName)), c.refusal.isEmpty() ? "1" : "0");
    runJobs();
}

QString dateRefusal(const char* date, const char* why)
{
    return QStringLiteral("Maaf, baris ID 1 (MVA Rek Tab No : 001.000101, an : ANI SURYANI (Trf tgl %1)), tanggal posting %1 %2, data "
                          "tidak dapat disimpan...!")
        .arg(QString::fromLatin1(date), QString::fromLatin1(why));
}

INSTANTIATE_TEST_SUITE_P(
    Statement, VaPostingDates,
    ::testing::Values(
        PostingDateCase{"theBusinessDate", kBusinessDate, QStringLiteral("29/02/2024"), kBusinessDate, QString()},
        PostingDateCase{"theNextDay", kBusinessDate, QStringLiteral("29/02/2024"), QDate(2024, 3, 19),
                        dateRefusal("19/03/2024", "sesudah tanggal system")},
        PostingDateCase{"farAhead", kBusinessDate, QStringLiteral("29/02/2024"), QDate(2099, 1, 1),
                        dateRefusal("01/01/2099", "sesudah tanggal system")},
        // Friday 1 March: Thursday the 29th is the last working day, and
        // February is closed.
        PostingDateCase{"lastWorkingDayOfAClosedMonth", QDate(2024, 3, 1), QStringLiteral("29/02/2024"), QDate(2024, 2, 29),
                        dateRefusal("29/02/2024", "berada pada bulan yang sudah ditutup")},
        PostingDateCase{"lastWorkingDayOfAnOpenMonth", QDate(2024, 3, 1), QStringLiteral("31/01/2024"), QDate(2024, 2, 29), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: a line whose commit cannot be confirmed is neither counted nor
// dropped: it stays "status belum diketahui" on the screen, the header
// waits, and the next press asks the server for that line only and then
// writes the header with every committed credit. Method: the main
// connection through a proxy that loses the reply of the second line's
// save and every look-up until it is told to stop.
TEST_F(VaImport, ALineWhoseOutcomeIsUnknownIsNeitherCountedNorDropped)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        f.LookUpSeconds = 1;
        import(f, 4, writeStatement(4, dayOfStatement()));
        proxy.loseNext(QStringLiteral("'R002'"), ztest::FaultProxy::Loss::Reply);
        proxy.lose(QStringLiteral("sys_save_token WHERE token="), ztest::FaultProxy::Loss::Reply, 1000000);
        answers.nextQuestion(true);
        f.bt_saveClick();
        EXPECT_EQ(f.UnknownLines(), 1);
        EXPECT_EQ(f.LastSavedLines(), 1);
        EXPECT_EQ(f.lbl_status_simpan->text(),
                  QStringLiteral("Tersimpan : 1 baris (Rp 150,000.00), status belum diketahui : 1 baris (Rp 200,000.00)"));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("status belum diketahui")));
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.mva").arg(DbName)), QStringLiteral("0"));
        // The next file waits for the outcome.
        answers.clear();
        f.bt_clearClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{SavePendingText()});

        // The network is back: the next press finds the line committed.
        proxy.stopLosing();
        answers.clear();
        f.bt_saveClick();
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(f.UnknownLines(), 0);
        EXPECT_EQ(f.LastSavedLines(), 2);
        EXPECT_EQ(f.lbl_status_simpan->text(), QStringLiteral("Tersimpan : 2 baris (Rp 350,000.00)"));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT jumlah FROM %1.mva").arg(DbName)), QStringList{QStringLiteral("350000.00")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.mvatrans").arg(DbName)), QStringLiteral("2"));
    runJobs();
}

TEST_F(VaImport, ClearEmptiesTheScreenForTheNextFile)
{
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        f.bt_saveClick();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, tidak ada data...!"));
        type(f, "no_bukti", QStringLiteral("B-1"));
        import(f, 4, writeStatement(4, dayOfStatement()));
        ASSERT_EQ(f.MyQDataMVA.rowCount(), 2);
        f.bt_clearClick();
        EXPECT_EQ(f.MyQDataMVA.rowCount(), 0);
        EXPECT_EQ(f.lst_tidak_diimpor->rowCount(), 0);
        EXPECT_EQ(f.no_bukti->text(), QString());
        EXPECT_EQ(f.nama_file->text(), QString());
        EXPECT_TRUE(f.bt_save->isEnabled());
        // A changed screen asks before it closes; No keeps it open.
        type(f, "no_bukti", QStringLiteral("B-2"));
        answers.nextQuestion(false);
        f.bt_cancelClick();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Batalkan Perubahan Data ?"));
        const QString table = f.WorkTable();
        answers.nextQuestion(true);
        f.bt_cancelClick();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE CONCAT(TABLE_SCHEMA, '.', TABLE_NAME) = %1")
                            .arg(QuotedStr(table))),
                  QStringLiteral("0"));
    });
}

}  // namespace
