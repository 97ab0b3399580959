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
    runJobs("MVA");
    EXPECT_EQ(mvaVouchers(),
              (QStringList{QStringLiteral("001: 1050101 D 150000.00, 2010102 K 150000.00"),
                           QStringLiteral("001: 1050101 D 200000.00, 2010101 K 200000.00")}));
    // Run again, it repairs instead of doubling.
    exec(QStringLiteral("UPDATE %1.sys_jobtodo SET is_done = 0").arg(DbName));
    runJobs("MVA");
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
    runJobs("MVA");
    EXPECT_EQ(mvaVouchers(),
              (QStringList{QStringLiteral("001: 1050101 D 75000.00, 1120110 K 75000.00"),
                           QStringLiteral("010: 1120101 D 75000.00, 2010101 K 75000.00")}));
}

TEST_F(VaImport, AnEqualCreditAsksBeforeItIsPostedAgain)
{
    const QString file = writeStatement(4, dayOfStatement());
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4, file);
        answers.nextQuestion(true);
        f.bt_saveClick();
    });
    answers.clear();
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4, file);
        answers.nextQuestion(true);   // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(false);  // the loan's credit again: no
        answers.nextQuestion(true);   // the saver's credit again: yes
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 1);
    });
    const QStringList asked = answers.messageTexts();
    EXPECT_TRUE(asked.contains(kLoanLine.section(u'|', 0, 0) + QStringLiteral(" Sudah ada transaksi, Lanjutkan Proses Simpan data ?")));
    EXPECT_EQ(rows(QStringLiteral("SELECT jumlah FROM %1.mva ORDER BY id").arg(DbName)),
              (QStringList{QStringLiteral("350000.00"), QStringLiteral("200000.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source = 'MVA' AND no_rekening = '001.000102'")
                        .arg(DbName)),
              QStringLiteral("1"));
    runJobs("MVA");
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
    runJobs("MVA");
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
    runJobs("MVA");
}

TEST_F(VaImport, WithoutThePartnerBankAccountTheDepositsCarryNoPlacementMovement)
{
    sectest::setParam(QStringLiteral("KODE_PERK_MVA"), QString());
    openImport([&](Tfr_EntryTransaksiMVA& f) {
        import(f, 4,
               writeStatement(4,
                              {{ kBusinessDate,
                                 {},
                                 vaDescription(kSaverKey),
                                 QStringLiteral("R1"),
                                 {},
                                 QStringLiteral("2,000.00") }}));
        answers.nextQuestion(true);
        f.bt_saveClick();
        EXPECT_EQ(f.LastSavedLines(), 1);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT('[', kode_perk_ob, ']') FROM %1.tabtrans WHERE modul_id_source = 'MVA'").arg(DbName)),
              QStringLiteral("[]"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("0"));
    // Its journal cannot be posted without the account: the job fails, nothing is booked.
    const QString job = value(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo").arg(DbName));
    EXPECT_FALSE(dm_qln1->MyCon2.run(job));
    EXPECT_EQ(mvaVouchers(), QStringList());
    // So the saver's 2,000 stand on the savings ledger without a journal
    // until the setting names the account and the job is run again.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -2,734,567.00 sub-ledger -2,736,567.00")},
                            QStringLiteral("the deposits of a statement are saved even when the setting KODE_PERK_MVA is empty; "
                                           "their journal job then has no account to debit"));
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
