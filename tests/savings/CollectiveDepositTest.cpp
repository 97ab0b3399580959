// Goal: a collective run books each listed row exactly once, with the mark,
// job, card, block and journal route its source and office call for; a row
// the account refuses (not enough balance, closed, unverified) or that
// another run took first is listed, never booked; and every booked row ends
// in exactly one journal, whichever of its job and the collective routine
// posts it first. Method: the screen opened from the menu, fed a small
// sheet or the partner's staged rows, saved with scripted answers; the
// queued jobs are then run as the server's runner would.

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "platform/sheet/SheetExport.h"
#include "savings/CollectiveStore.h"
#include "savings/SetoranTabunganKolektif.h"
#include "savings/SetoranTabunganKolektifMitra.h"
#include "tests/savings/SavingsFixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <future>

using namespace savtest;

namespace {

const QDate kDay = kBusinessDate;

struct SheetRow {
    QVariant a, b, d, e, f;
};

QString writeSheet(const QTemporaryDir& dir, const std::vector<SheetRow>& rowsIn)
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Lembar1");
    sheet.table.addColumn(QStringLiteral("no_rekening_tab"));
    sheet.table.addColumn(QStringLiteral("no_rekening_kre"));
    sheet.table.addColumn(QStringLiteral("nama"));
    sheet.table.addColumn(QStringLiteral("jumlah"), zsheet::ColumnKind::Decimal);
    sheet.table.addColumn(QStringLiteral("no_bss"));
    sheet.table.addColumn(QStringLiteral("keterangan"));
    for (const SheetRow& r : rowsIn)
        sheet.table.addRow({r.a, r.b, QStringLiteral("nama dari file"), r.d, r.e, r.f});
    const QString path = dir.filePath(QStringLiteral("kolektif.xlsx"));
    QString error;
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
    return path;
}

void importSheet(ztest::ScriptedAnswers& answers, Tfr_SetoranTabunganKolektif& f, const QString& path)
{
    answers.nextFileName(path);
    answers.nextQuestion(true);  // "Jalankan Proses Import ?"
    click(f, "bt_open");
}

// "Simpan" with its two confirmations (and the block question when asked).
template <typename Screen>
void saveRun(ztest::ScriptedAnswers& answers, Screen& f, bool block = false)
{
    answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    if (block)
        answers.nextQuestion(true);  // "Transaksi ini akan dimasukkan dalam daftar blokir, Lanjutkan ?"
    click(f, "bt_save");
}

void chooseCollectiveCode(Tfr_SetoranTabunganKolektif& f, const char* kode)
{
    for (int i = 0; i < f.cb_kodetransaksi->count(); ++i)
        if (f.cb_kodetransaksi->itemText(i).startsWith(QString::fromLatin1(kode)))
            f.cb_kodetransaksi->setCurrentIndex(i);
}

void stage(const char* account, const char* amount, const char* family = "100", QDate day = kDay)
{
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tgl_transaksi, no_rekening_tab, no_rekening_kre, nama_nasabah, jumlah, keterangan, "
                        "my_kode_trans) VALUES (%2, %3, '', 'NASABAH LANTO', %4, 'setoran lanto', %5)")
             .arg(DbPartnerSe, SqlDate(day), q(account), QString::fromLatin1(amount), q(family)));
}

// The rows booked on the day: "account modul_id_source pokok tob".
QStringList booked()
{
    return rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', IFNULL(modul_id_source, '-'), ' ', pokok, ' ', tob) FROM %1.tabtrans "
                               "WHERE tgl_trans = %2 ORDER BY no_rekening, tabtrans_id")
                    .arg(DbName, SqlDate(kDay)));
}

int jobCount() { return value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul IN ('TAB', 'TKL')").arg(DbName)).toInt(); }

// The server's job runner passes: every queued job runs, none is left.
void runJobs() { EXPECT_EQ(ztest::runJobs(), 0); }

// The day's booked rows without exactly one journal in each office its
// legs belong to (a row of another branch's account has that branch's
// journal beside the teller's): "account office count".
QStringList rowsWithoutOneJournal()
{
    return rows(QStringLiteral("SELECT CONCAT(t.no_rekening, ' ', IFNULL(m.kode_kantor, '-'), ' ', COUNT(m.trans_id)) FROM %1.tabtrans t "
                               "LEFT JOIN %1.transaksi_master m ON m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(t.tabtrans_id AS CHAR) "
                               "WHERE t.tgl_trans = %2 GROUP BY t.tabtrans_id, m.kode_kantor HAVING COUNT(m.trans_id) <> 1")
                    .arg(DbName, SqlDate(kDay)));
}

// A cash deposit run of teller 701 of office 001 under the receipt.
savings::CollectiveRun cashRun(const QString& kuitansi)
{
    savings::CollectiveRun run;
    run.kode_trans = QStringLiteral("100");
    run.codeText = QStringLiteral("100 - Setoran Tabungan Tunai");
    run.tgl_trans = kDay;
    run.kuitansi = kuitansi;
    run.userid = QStringLiteral("701");
    run.userName = QStringLiteral("tel1");
    run.kode_kantor = QStringLiteral("001");
    return run;
}

// A file of cash deposits ("account", amount) booked through the run's
// save under the receipt: the rows with their ids (all of them booked).
std::vector<savings::CollectiveBooking> bookCashFile(const QString& kuitansi, std::initializer_list<std::pair<const char*, int>> rowsIn)
{
    std::vector<savings::CollectiveBooking> file;
    for (const auto& [account, amount] : rowsIn) {
        savings::CollectiveBooking b;
        b.row.no_rekening_tab = QString::fromLatin1(account);
        b.row.nama = QStringLiteral("NASABAH");
        b.row.jumlah = Amount::fromInt(amount);
        b.row.keterangan = QStringLiteral("setoran kolektif");
        file.push_back(b);
    }
    const int booked = savings::BookCollectiveRows(cashRun(kuitansi), file, QStringLiteral("test"), [](int) {}).booked;
    EXPECT_EQ(booked, static_cast<int>(file.size()));
    if (booked != static_cast<int>(file.size()))
        file.clear();
    return file;
}

class CollectiveDeposit : public SavingsTest {
protected:
    void SetUp() override
    {
        SavingsTest::SetUp();
        for (const char* table : {"setoran_tab_kolektif", "sys_jobtodo", "kredit"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("DELETE FROM %1.tabtrans").arg(DbPartnerSe));
        exec(QStringLiteral("DELETE FROM %1.bayar_task_assigment").arg(DbCollection));
        exec(QStringLiteral("DELETE FROM %1.task_assignment_bayar_harian").arg(DbLoanOrigination));
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, norek_tabungan) VALUES "
                            "('K-01', '001.N01', '001', '001.000103'), ('K-02', '001.N02', '001', '')")
                 .arg(DbName));
        // Branch 010's customers: the journals cross over on the offices'
        // inter-office accounts.
        for (const auto& [kode, nama] : {std::pair{"2120101", "RAK DENGAN KANTOR PUSAT"}, std::pair{"2120110", "RAK DENGAN CABANG 010"}})
            exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                                "(%2, %3, '2', 2, 'D', 'K')")
                     .arg(DbName, q(kode), q(nama)));
        setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("2120101"));
        setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("2120110"));
        ledgertest::grant("tel1", "fr_SetoranTabunganKolektif");
        ledgertest::grant("tel2", "fr_SetoranTabunganKolektif");
        ledgertest::grant("tel1", "fr_SetoranTabunganKolektifJUTRA");
        ledgertest::grant("tel1", "fr_SetoranTabunganKolektifNUKO");
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(CollectiveDeposit, SheetImportListsRowsAndNamesTheDroppedOnes)
{
    const QString path = writeSheet(dir, {{QString(), QStringLiteral("K-01"), 150000.0, QStringLiteral("BSS0001234"), QStringLiteral("angsuran")},
                                          {QString(), QStringLiteral("K-02"), 50000.0},
                                          {QStringLiteral("001.000101"), QString(), QStringLiteral("abc")},
                                          {QStringLiteral("001.000101"), QString(), 0.0},
                                          {QStringLiteral("001.000102"), QString(), 20000.0, QStringLiteral("BSS")}});
    runFromMenu<Tfr_SetoranTabunganKolektif>(answers, "Mfr_SetoranTabunganKolektif", [&](Tfr_SetoranTabunganKolektif& f) {
        EXPECT_TRUE(f.pn_file->isVisibleTo(&f));
        importSheet(answers, f, path);
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening_tab, '|', no_rekening_kre, '|', nama, '|', jumlah, '|', no_bss) FROM %1 "
                                      "ORDER BY id")
                           .arg(f.WorkTable())),
                  QStringList({QStringLiteral("001.000103|K-01|ANI SURYANI|150000.00|BSS0001234"),
                               QStringLiteral("001.000102||BUDI HARTONO|20000.00|BSS")}));
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Debet : 170,000.00"));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("3 baris tidak diimport")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 3: Rekening tabungan tidak ditemukan")));
        // An amount that is no number is named with its column, not read as 0.
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 4: Jumlah di kolom D tidak terbaca (abc)")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 5: Jumlah tidak valid")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Import Selesai...")));
        // An empty list is refused before anything is written.
        click(f, "bt_clear");
        answers.clear();
        saveRun(answers, f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, tidak ada...")));
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(booked(), QStringList());
}

// The routes as a table: the sheet's rows and the staged rows, of the
// teller's office and another, with and without the block, cash and GL.
struct CollectiveRouteCase {
    const char* name;
    bool lanto;
    const char* kode;
    bool block;
    QStringList rows;  // expected "account modul pokok tob"
    int jobs;
};
class CollectiveRoutes : public CollectiveDeposit, public ::testing::WithParamInterface<CollectiveRouteCase> {};

TEST_P(CollectiveRoutes, BookEachRowOnceWithItsRoute)
{
    const CollectiveRouteCase& c = GetParam();
    exec(QStringLiteral("INSERT INTO %1.bss (inisial, kartu_number, status_kartu) VALUES ('', '0001234', '3')").arg(DbName));
    stage("001.000101", "40000");
    stage("010.000201", "60000");
    stage("001.000103", "70000", "200");                 // a withdrawal: not listed for a deposit code
    stage("001.000103", "80000", "100", kDay.addDays(-1));  // another day
    const QString path = writeSheet(dir, {{QStringLiteral("001.000101"), QStringLiteral("K-01"), 40000.0, QStringLiteral("BSS0001234"),
                                           QStringLiteral("setoran O'Neil")},
                                          {QStringLiteral("010.000201"), QString(), 60000.0}});
    const Amount blockedBefore = Amount::fromText(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening='001.000101'").arg(DbName)));
    runFromMenu<Tfr_SetoranTabunganKolektif>(answers, "Mfr_SetoranTabunganKolektif", [&](Tfr_SetoranTabunganKolektif& f) {
        chooseCollectiveCode(f, c.kode);
        if (c.lanto)
            f.cb_tipedata->setCurrentText(QStringLiteral("LANTO"));
        else
            importSheet(answers, f, path);
        EXPECT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 2);
        if (QString::fromLatin1(c.kode) == u"102")
            type(f, "no_rek_coa", QStringLiteral("1010101"));
        f.chk_masuk_blokir->setChecked(c.block);
        f.no_kwitansi->setText(QStringLiteral("KW-O'01"));
        saveRun(answers, f, c.block);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 2")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
    });
    EXPECT_EQ(booked(), c.rows);
    EXPECT_EQ(jobCount(), c.jobs);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.setoran_tab_kolektif WHERE no_bukti='KW-O''01'").arg(DbName)), u"2");
    // The staged rows it booked are marked; the others stay for their day.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE flg_kirim=1").arg(DbPartnerSe)),
              c.lanto ? QStringLiteral("2") : QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT status_kartu FROM %1.bss WHERE kartu_number='0001234'").arg(DbName)),
              c.lanto ? QStringLiteral("3") : QStringLiteral("5"));
    const Amount blockedAfter = Amount::fromText(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening='001.000101'").arg(DbName)));
    EXPECT_EQ(blockedAfter - blockedBefore, c.block ? rupiah("40000") : Amount());
    runJobs();
    // The job of a row the collective routine posted already rewrites the
    // same journal: still one per row, and the ledger balances.
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1040000"));
    if (!c.lanto)
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT trans_id_source) FROM %1.transaksi_master WHERE no_bukti='KW-O''01'")
                            .arg(DbName)),
                  u"2");
}

INSTANTIATE_TEST_SUITE_P(
    Savings, CollectiveRoutes,
    ::testing::Values(
        CollectiveRouteCase{"upload_cash", false, "100", false,
                  {QStringLiteral("001.000101 TKL 40000.00 T"), QStringLiteral("010.000201 TKL 60000.00 T")}, 1},
        CollectiveRouteCase{"upload_blocked_via_gl", false, "102", true,
                  {QStringLiteral("001.000101 TKL 40000.00 O"), QStringLiteral("010.000201 TKL 60000.00 O")}, 1},
        CollectiveRouteCase{"lanto_cash", true, "100", false,
                  {QStringLiteral("001.000101 TKL 40000.00 T"), QStringLiteral("010.000201 - 60000.00 T")}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectiveDeposit, WithdrawalRunRefusesWhatTheAccountsCannotGive)
{
    const QString path = writeSheet(dir, {{QStringLiteral("001.000101"), QString(), 100000.0},
                                          {QStringLiteral("001.000102"), QString(), 300000.0},   // balance 250,000
                                          {QStringLiteral("001.000106"), QString(), 1000.0},     // not verified
                                          {QStringLiteral("001.000107"), QString(), 1000.0}});   // closed
    runFromMenu<Tfr_SetoranTabunganKolektif>(answers, "Mfr_SetoranTabunganKolektif", [&](Tfr_SetoranTabunganKolektif& f) {
        chooseCollectiveCode(f, "200");
        importSheet(answers, f, path);
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        approveHere(answers, "spvtab", QStringLiteral("penarikan kolektif"));
        click(f, "bt_save");
    });
    const QString end = answers.messageTexts().filter(QStringLiteral("Proses Penyimpanan Selesai")).value(0);
    EXPECT_TRUE(end.contains(QStringLiteral("Tersimpan : 1"))) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
    EXPECT_TRUE(end.contains(QStringLiteral("Ditolak : 3"))) << end.toStdString();
    EXPECT_TRUE(end.contains(QStringLiteral("Jumlah Saldo Tabungan tidak cukup"))) << end.toStdString();
    EXPECT_EQ(booked(), QStringList({QStringLiteral("001.000101 TKL 100000.00 T")}));
    EXPECT_EQ(value(QStringLiteral("SELECT otorisasi FROM %1.tabtrans WHERE tgl_trans=%2").arg(DbName, SqlDate(kDay))), u"711");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("900000"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("250000"));
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
}

// Another workstation's run: the rows as its screen hands them to the store,
// then the journal its screen posts for what it booked of the
// loan-application payments (the partner's and collectors' rows are
// posted by their jobs).
savings::CollectiveTally otherWorkstationBooks(savings::rules::CollectiveSource source, const QStringList& ids)
{
    savings::CollectiveRun run;
    run.kode_trans = QStringLiteral("100");
    run.codeText = QStringLiteral("100 - Setoran Tabungan Tunai");
    run.tgl_trans = kDay;
    run.kuitansi = QStringLiteral("KW-LAIN");
    run.source = source;
    run.userid = QStringLiteral("702");
    run.userName = QStringLiteral("tel2");
    run.kode_kantor = QStringLiteral("001");
    std::vector<savings::CollectiveBooking> rowsToBook;
    const QString table = source == savings::rules::CollectiveSource::Lanto ? DbPartnerSe + QStringLiteral(".tabtrans")
                                                                            : DbLoanOrigination + QStringLiteral(".task_assignment_bayar_harian");
    const QString amount = source == savings::rules::CollectiveSource::Lanto ? QStringLiteral("jumlah") : QStringLiteral("nominal");
    for (const QString& id : ids) {
        savings::CollectiveBooking b;
        b.stagedId = id.toLongLong();
        b.row.no_rekening_tab = value(QStringLiteral("SELECT no_rekening_tab FROM %1 WHERE id=%2").arg(table, id));
        b.row.nama = QStringLiteral("NASABAH");
        b.row.jumlah = Amount::fromText(value(QStringLiteral("SELECT %1 FROM %2 WHERE id=%3").arg(amount, table, id)));
        rowsToBook.push_back(b);
    }
    const savings::CollectiveTally tally = savings::BookCollectiveRows(run, rowsToBook, QStringLiteral("test"), [](int) {});
    if (source == savings::rules::CollectiveSource::Nuko && tally.booked > 0) {
        QStringList script = NewScript();
        script << savings::CollectiveJournalCall(run.tgl_trans, run.kuitansi);
        EXPECT_TRUE(SaveScriptWithRetry(script, QStringLiteral("test")));
    }
    return tally;
}

TEST_F(CollectiveDeposit, TwoWorkstationsOnOneStagedDayBookEachRowOnce)
{
    stage("001.000101", "40000");
    stage("001.000103", "50000");
    runFromMenu<Tfr_SetoranTabunganKolektif>(answers, "Mfr_SetoranTabunganKolektif", [&](Tfr_SetoranTabunganKolektif& f) {
        f.cb_tipedata->setCurrentText(QStringLiteral("LANTO"));
        ASSERT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 2);
        // A second workstation lists the same rows and books them first.
        const savings::CollectiveTally other =
            otherWorkstationBooks(savings::rules::CollectiveSource::Lanto, rows(QStringLiteral("SELECT id FROM %1.tabtrans").arg(DbPartnerSe)));
        EXPECT_EQ(other.booked, 2);
        saveRun(answers, f);
        const QString end = answers.messageTexts().filter(QStringLiteral("Proses Penyimpanan Selesai")).value(0);
        EXPECT_TRUE(end.contains(QStringLiteral("Tersimpan : 0"))) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_TRUE(end.contains(QStringLiteral("Dilewati : 2"))) << end.toStdString();
        EXPECT_EQ(answers.questionsAsked(), 2);  // the two confirmations, no retry question
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', userid) FROM %1.tabtrans WHERE tgl_trans=%2 ORDER BY no_rekening")
                       .arg(DbName, SqlDate(kDay))),
              QStringList({QStringLiteral("001.000101 702"), QStringLiteral("001.000103 702")}));
    EXPECT_EQ(jobCount(), 2);
    // The runner posts each row's journal once.
    runJobs();
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
}

// A collector's payment of the collection system.
void collected(const char* account, const char* nominal, const char* fee, const char* card, const char* collector, QDate day = kDay)
{
    exec(QStringLiteral("INSERT INTO %1.bayar_task_assigment (created_at, no_rekening_tab, no_rekening, nama_debitur, nominal, biaya_tagih, "
                        "no_bss, kode_kolektor) VALUES (%2, %3, 'K-01', 'DEBITUR', %4, %5, %6, %7)")
             .arg(DbCollection, q(day.toString(Qt::ISODate) + QStringLiteral(" 10:00:00")), q(account), QString::fromLatin1(nominal),
                  QString::fromLatin1(fee), q(card), q(collector)));
}

TEST_F(CollectiveDeposit, CollectorsPaymentsBookedWithFeeCardAndJobAndMarkedPaid)
{
    exec(QStringLiteral("INSERT INTO %1.bss (inisial, kartu_number, status_kartu) VALUES ('', '0007777', '3')").arg(DbName));
    collected("001.000101", "50000", "2500", "0007777", "K1");
    collected("010.000201", "30000", "0", "", "K1");
    collected("001.000103", "70000", "0", "", "K2");
    collected("001.000103", "90000", "0", "", "K1", kDay.addDays(-1));
    qint64 first = 0;
    runFromMenu<Tfr_SetoranTabunganKolektifJUTRA>(answers, "Mfr_SetoranTabunganKolektifJUTRA", [&](Tfr_SetoranTabunganKolektifJUTRA& f) {
        // Every collector's payments of the day until one is chosen.
        EXPECT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 3);
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total : 150,000.00"));
        f.kode_kolektor->setText(QStringLiteral("K1"));
        f.nm_kolektor->setText(QStringLiteral("KOLEKTOR SATU"));
        click(f, "bt_clear");
        ASSERT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 2);
        first = f.MyQTabunganTunaiKolektif.value(0, 0).toLongLong();
        // No receipt number: the required-field check stops the run.
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(booked(), QStringList());
        f.no_kwitansi->setText(QStringLiteral("KW-J1"));
        saveRun(answers, f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 2")))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        // Booked payments leave the list.
        EXPECT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 0);
    });
    EXPECT_EQ(booked(), QStringList({QStringLiteral("001.000101 - 50000.00 T"), QStringLiteral("010.000201 - 30000.00 T")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', adm, kode_kolektor, my_kode_trans) FROM %1.tabtrans WHERE no_rekening='001.000101' "
                                  "AND tgl_trans=%2").arg(DbName, SqlDate(kDay))),
              QStringList{QStringLiteral("2500.00 K1 100")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='TKL'").arg(DbName)), u"2");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', b.flg_bayar, b.PartnerID, b.id_bayar = t.tabtrans_id) FROM %1.bayar_task_assigment b "
                                   "JOIN %2.tabtrans t ON t.no_rekening = b.no_rekening_tab AND t.tgl_trans = DATE(b.created_at) WHERE b.id = %3")
                        .arg(DbCollection, DbName).arg(first)),
              u"1 Teller 1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.bayar_task_assigment WHERE flg_bayar = 0").arg(DbCollection)), u"2");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', status_kartu, nominal, no_rekening) FROM %1.bss WHERE kartu_number='0007777'").arg(DbName)),
              u"5 50000.00 K-01");
    runJobs();
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    // The collector's fee is the bank's income, beside the deposit.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) FROM %1.transaksi_detail d "
                                  "JOIN %1.transaksi_master m ON m.trans_id = d.master_id JOIN %1.tabtrans t ON m.modul_id_source = 'TAB' "
                                  "AND m.trans_id_source = CAST(t.tabtrans_id AS CHAR) WHERE t.no_rekening = '001.000101' AND t.tgl_trans = %2 "
                                  "ORDER BY d.trans_id").arg(DbName, SqlDate(kDay))),
              (QStringList{QStringLiteral("1010101 D 52500.00"), QStringLiteral("2010101 K 50000.00"), QStringLiteral("4010101 K 2500.00")}));
}

TEST_F(CollectiveDeposit, TokenPaymentsBookedOnceAndPostedByTheCollectiveRoutine)
{
    const auto pay = [](const char* account, const char* nominal, const char* tokenText) {
        exec(QStringLiteral("INSERT INTO %1.task_assignment_bayar_harian (created_at, no_rekening_tab, no_rekening, nama_debitur, nominal, token) "
                            "VALUES (%2, %3, 'K-02', 'DEBITUR', %4, %5)")
                 .arg(DbLoanOrigination, q(kDay.toString(Qt::ISODate) + QStringLiteral(" 09:00:00")), q(account), QString::fromLatin1(nominal),
                      q(tokenText)));
    };
    pay("001.000101", "20000", "TOK1");
    pay("001.000103", "25000", "TOK1");
    pay("001.000102", "30000", "TOK2");
    runFromMenu<Tfr_SetoranTabunganKolektifNUKO>(answers, "Mfr_SetoranTabunganKolektifNUKO", [&](Tfr_SetoranTabunganKolektifNUKO& f) {
        EXPECT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 0);  // no token yet
        f.token->setText(QStringLiteral("TOK1"));
        click(f, "bt_clear");
        ASSERT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 2);
        // Another workstation books the second payment; the list is read
        // again at the save, so the run finds one.
        const savings::CollectiveTally other = otherWorkstationBooks(
            savings::rules::CollectiveSource::Nuko,
            rows(QStringLiteral("SELECT id FROM %1.task_assignment_bayar_harian WHERE no_rekening_tab='001.000103'").arg(DbLoanOrigination)));
        EXPECT_EQ(other.booked, 1);
        f.no_kwitansi->setText(QStringLiteral("KW-N1"));
        saveRun(answers, f);
        const QString end = answers.messageTexts().filter(QStringLiteral("Proses Penyimpanan Selesai")).value(0);
        EXPECT_TRUE(end.contains(QStringLiteral("Tersimpan : 1"))) << end.toStdString();
    });
    // That workstation's screen still listed the payment: its run finds it
    // taken and books nothing.
    const savings::CollectiveTally late = otherWorkstationBooks(
        savings::rules::CollectiveSource::Nuko,
        rows(QStringLiteral("SELECT id FROM %1.task_assignment_bayar_harian WHERE no_rekening_tab='001.000101'").arg(DbLoanOrigination)));
    EXPECT_EQ(late.booked, 0);
    EXPECT_EQ(late.skipped.size(), 1);
    EXPECT_EQ(booked(), QStringList({QStringLiteral("001.000101 TKL 20000.00 T"), QStringLiteral("001.000103 TKL 25000.00 T")}));
    EXPECT_EQ(jobCount(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening_kre, no_bss, no_bukti) FROM %1.setoran_tab_kolektif WHERE no_bukti='KW-N1'")
                        .arg(DbName)),
              u"K-02 TOK1 KW-N1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE tgl_trans=%2 AND no_rekening='001.000101'").arg(DbName, SqlDate(kDay))),
              u"1");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1020000"));
}

namespace {

// The collective journal routine as it stood when it found each next row
// with MIN() over the receipt's rows (a scan a row): the routine that lists
// the file once must book the very same journals.
const char* const kFormerCollectiveRoutine = R"SQL(CREATE OR REPLACE PROCEDURE ${DbName}.zt_former_posting_kolektif(p_modul VARCHAR(10), p_tgl DATE, p_kuitansi VARCHAR(50))
MODIFIES SQL DATA
BEGIN
  DECLARE v_last BIGINT DEFAULT 0;
  DECLARE v_next BIGINT DEFAULT NULL;
  DECLARE v_rek VARCHAR(30);
  -- A loop over MIN(), not a cursor: a "no data" condition inside the
  -- posting would end a cursor's loop early.
  posting: LOOP
    SET v_next = (SELECT MIN(t.tabtrans_id) FROM ${DbName}.tabtrans t
                   WHERE t.modul_id_source = p_modul AND t.tgl_trans = p_tgl AND t.kuitansi = IFNULL(p_kuitansi, '')
                     AND t.tabtrans_id > v_last
                     AND NOT EXISTS (SELECT 1 FROM ${DbName}.transaksi_master m
                                      WHERE m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(t.tabtrans_id AS CHAR)));
    IF v_next IS NULL THEN
      LEAVE posting;
    END IF;
    -- The account first, as every posting of a savings row locks it.
    SELECT no_rekening INTO v_rek FROM ${DbName}.tabtrans WHERE tabtrans_id = v_next;
    SELECT no_rekening INTO v_rek FROM ${DbName}.tabung WHERE no_rekening = v_rek FOR UPDATE;
    CALL ${DbName}.sp_posting_jurnal_tab('TAB', v_next);
    SET v_last = v_next;
  END LOOP;
END)SQL";

// A file's journals, each row by its place in the file: "place account
// office kode_perk D|K amount", one line a journal line, and the count of
// journals of each row.
QStringList fileJournals(const QString& kuitansi)
{
    return rows(QStringLiteral("SELECT CONCAT_WS(' ', f.place, f.no_rekening, m.kode_kantor, d.kode_perk, IF(d.debet > 0, 'D', 'K'), "
                               "d.debet + d.kredit, (SELECT COUNT(*) FROM %1.transaksi_master c WHERE c.modul_id_source = 'TAB' "
                               "AND c.trans_id_source = CAST(f.tabtrans_id AS CHAR))) "
                               "FROM (SELECT tabtrans_id, no_rekening, ROW_NUMBER() OVER (ORDER BY tabtrans_id) place FROM %1.tabtrans "
                               "WHERE kuitansi = %2 AND tgl_trans = %3) f "
                               "JOIN %1.transaksi_master m ON m.modul_id_source = 'TAB' AND m.trans_id_source = CAST(f.tabtrans_id AS CHAR) "
                               "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id ORDER BY f.place, m.kode_kantor, d.trans_id")
                    .arg(DbName, q(kuitansi), SqlDate(kDay)));
}

}  // namespace

TEST_F(CollectiveDeposit, JournalRoutineBooksWhatItsFormerScanBooked)
{
    exec(QString::fromLatin1(kFormerCollectiveRoutine).replace(QStringLiteral("${DbName}"), DbName));
    // Two identical files, each with a row of another branch (its job
    // queued), two rows on one account, and a row its job posts before
    // the routine runs; a third file of the day waits for its jobs.
    const auto bookFile = [](const QString& kuitansi) {
        std::vector<savings::CollectiveBooking> file =
            bookCashFile(kuitansi, {{"001.000101", 10000}, {"010.000201", 20000}, {"001.000103", 30000}, {"001.000101", 40000}});
        // Its third row posted by its own job first.
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2)").arg(DbName).arg(file.at(2).tabtrans_id));
    };
    bookFile(QStringLiteral("KW-BARU"));
    bookFile(QStringLiteral("KW-LAMA"));
    bookFile(QStringLiteral("KW-NANTI"));
    const QString modul = value(QStringLiteral("SELECT MAX(modul_id_source) FROM %1.tabtrans WHERE kuitansi = 'KW-BARU'").arg(DbName));
    ASSERT_FALSE(modul.isEmpty());
    SaveScriptWithRetry(NewScript() << savings::CollectiveJournalCall(kDay, QStringLiteral("KW-BARU")), QStringLiteral("test"));
    exec(QStringLiteral("CALL %1.zt_former_posting_kolektif(%2, %3, 'KW-LAMA')").arg(DbName, q(modul), SqlDate(kDay)));
    const QStringList listed = fileJournals(QStringLiteral("KW-BARU"));
    EXPECT_EQ(listed, fileJournals(QStringLiteral("KW-LAMA")));
    // Every row of the file journaled; of the third file only the row its
    // job posted.
    for (const char* place : {"1 ", "2 ", "3 ", "4 "})
        EXPECT_FALSE(listed.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(place))).isEmpty()) << place;
    EXPECT_EQ(fileJournals(QStringLiteral("KW-NANTI")).filter(QRegularExpression(QStringLiteral("^[124] "))), QStringList());
    // The queued jobs run, then the third file's routine after them.
    runJobs();
    SaveScriptWithRetry(NewScript() << savings::CollectiveJournalCall(kDay, QStringLiteral("KW-NANTI")), QStringLiteral("test"));
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    EXPECT_EQ(fileJournals(QStringLiteral("KW-NANTI")), listed);
    EXPECT_EQ(fileJournals(QStringLiteral("KW-BARU")), fileJournals(QStringLiteral("KW-LAMA")));
    EXPECT_EQ(fileJournals(QStringLiteral("KW-BARU")), listed);
}

// The file's journals written together are the journals each row's own
// posting writes: two identical sets of files of the day, one posted by
// the routine, the other row by row as the routine posted before (every
// row through sp_posting_jurnal_tab). The files hold cash and GL deposits
// (one with the collection fee) and withdrawals, two rows on one account,
// a row of another branch's account (posted on its own, with the
// inter-office legs), a closed account's row and a withdrawal the blocked
// balance refuses; a teller's deposit on one of the accounts is cancelled
// and booked again the same day before the files, and a second file under
// the same receipt is posted after the first one.
TEST_F(CollectiveDeposit, JournalsWrittenTogetherAreTheRowsOwnJournals)
{
    exec(QString::fromLatin1(kFormerCollectiveRoutine).replace(QStringLiteral("${DbName}"), DbName));
    exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('1010201', 'GIRO PADA BANK LAIN', '1', 2, 'D', 'D')")
             .arg(DbName));
    // The teller's deposit, cancelled and booked again.
    const qint64 wrong = book(tellerSave("100", "001.000103", "70000"));
    cancelSavingsRow(answers, wrong);
    ASSERT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (1 record)")))
        << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
    book(tellerSave("100", "001.000103", "60000"));

    struct Row {
        const char* account;
        int amount;
        int adm;
    };
    // One file of `kode` under the receipt; `nuko` books the partner's
    // token payments (collective rows whatever the account's office).
    const auto bookFile = [](const QString& kuitansi, const char* kode, const std::vector<Row>& file, bool nuko = false) {
        savings::CollectiveRun run;
        run.kode_trans = QString::fromLatin1(kode);
        run.codeText = QString::fromLatin1(kode) + QStringLiteral(" - kolektif");
        run.tgl_trans = kDay;
        run.kuitansi = kuitansi;
        run.userid = QStringLiteral("701");
        run.userName = QStringLiteral("tel1");
        run.kode_kantor = QStringLiteral("001");
        run.kode_perk_ob = QStringLiteral("1010201");
        if (nuko)
            run.source = savings::rules::CollectiveSource::Nuko;
        std::vector<savings::CollectiveBooking> rowsToBook;
        for (const Row& r : file) {
            savings::CollectiveBooking b;
            b.row.no_rekening_tab = QString::fromLatin1(r.account);
            b.row.nama = QStringLiteral("NASABAH");
            b.row.jumlah = Amount::fromInt(r.amount);
            b.row.keterangan = QStringLiteral("kolektif ") + kuitansi;
            b.adm = Amount::fromInt(r.adm);
            if (nuko) {
                exec(QStringLiteral("INSERT INTO %1.task_assignment_bayar_harian (created_at, no_rekening_tab, no_rekening, nama_debitur, "
                                    "nominal, token) VALUES (%2, %3, 'K-02', 'DEBITUR', %4, 'TOK9')")
                         .arg(DbLoanOrigination, q(kDay.toString(Qt::ISODate) + QStringLiteral(" 09:00:00")), q(b.row.no_rekening_tab))
                         .arg(r.amount));
                b.stagedId = value(QStringLiteral("SELECT MAX(id) FROM %1.task_assignment_bayar_harian").arg(DbLoanOrigination)).toLongLong();
            }
            rowsToBook.push_back(b);
        }
        return savings::BookCollectiveRows(run, rowsToBook, QStringLiteral("test"), [](int) {});
    };
    const auto post = [](const QString& kuitansi, bool former) {
        if (former)
            exec(QStringLiteral("CALL %1.zt_former_posting_kolektif('TKL', %2, %3)").arg(DbName, SqlDate(kDay), q(kuitansi)));
        else
            EXPECT_TRUE(SaveScriptWithRetry(NewScript() << savings::CollectiveJournalCall(kDay, kuitansi), QStringLiteral("test")));
    };
    for (const auto& [kuitansi, former] : {std::pair{QStringLiteral("KW-SET"), false}, std::pair{QStringLiteral("KW-BARIS"), true}}) {
        const savings::CollectiveTally in =
            bookFile(kuitansi, "100", {{"001.000101", 10000, 500}, {"001.000103", 20000, 0}, {"001.000107", 5000, 0}, {"001.000101", 30000, 0}});
        EXPECT_EQ(in.booked, 3) << kuitansi.toStdString();
        EXPECT_EQ(in.refused.size(), 1) << kuitansi.toStdString();
        EXPECT_EQ(bookFile(kuitansi, "102", {{"001.000102", 15000, 0}}).booked, 1);
        const savings::CollectiveTally out = bookFile(kuitansi, "202", {{"001.000103", 25000, 0}, {"001.000104", 450000, 0}});
        EXPECT_EQ(out.booked, 1) << kuitansi.toStdString();
        EXPECT_EQ(out.refused.size(), 1) << kuitansi.toStdString();
        EXPECT_EQ(bookFile(kuitansi, "200", {{"001.000101", 4000, 0}}).booked, 1);
        EXPECT_EQ(bookFile(kuitansi, "100", {{"010.000201", 12000, 0}, {"001.000103", 8000, 0}}, true).booked, 2);
        post(kuitansi, former);
        // A second file under the same receipt, posted after the first.
        EXPECT_EQ(bookFile(kuitansi, "100", {{"001.000103", 21000, 0}}).booked, 1);
        post(kuitansi, former);
    }
    const QStringList together = fileJournals(QStringLiteral("KW-SET"));
    // 21 lines: the deposits 3 + 2 + 2 (the fee), the GL deposit, the two
    // withdrawals and the second file 2 each, the partner's row of branch
    // 010 2 in each branch's journal, the partner's other row 2.
    EXPECT_EQ(together.size(), 21) << together.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(together, fileJournals(QStringLiteral("KW-BARIS")));
    // The headers as the row's posting writes them, and the fee beside the
    // deposit, in the order of the legs.
    const auto headers = [](const QString& kuitansi) {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_jurnal, m.no_bukti, m.tgl_trans, m.uraian, m.userid, m.kode_kantor, "
                                   "(SELECT GROUP_CONCAT(CONCAT(d.kode_perk, '/', d.kode_kantor_detail, '/', d.keterangan) ORDER BY d.trans_id) "
                                   "FROM %1.transaksi_detail d WHERE d.master_id = m.trans_id)) "
                                   "FROM %1.tabtrans t JOIN %1.transaksi_master m ON m.modul_id_source = 'TAB' "
                                   "AND m.trans_id_source = CAST(t.tabtrans_id AS CHAR) WHERE t.kuitansi = %2 ORDER BY t.tabtrans_id, m.kode_kantor")
                        .arg(DbName, q(kuitansi)));
    };
    QStringList set = headers(QStringLiteral("KW-SET")), perRow = headers(QStringLiteral("KW-BARIS"));
    set.replaceInStrings(QStringLiteral("KW-SET"), QStringLiteral("KW"));
    perRow.replaceInStrings(QStringLiteral("KW-BARIS"), QStringLiteral("KW"));
    EXPECT_EQ(set, perRow);
    EXPECT_TRUE(set.value(0).startsWith(QStringLiteral("TAB KW 2024-03-15 "))) << set.value(0).toStdString();
    EXPECT_TRUE(set.value(0).contains(QRegularExpression(QStringLiteral("1010101/001/[^,]+,2010101/001/[^,]+,4010101/001/Biaya Tagih "))))
        << set.value(0).toStdString();
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    ztest::expectBooksAgree(QStringLiteral("collective journals"));
}

// The routine steps through a file by key: the rows it reads grow with the
// file, not with its square. Two files of one branch's rows, the second
// four times the first: what the routine reads beyond four times the
// first file's reads is the part that grows faster than the file (a list
// searched whole at every step reads n rows n times). Full-row reads are
// counted by the server's session counter of the routine's own connection.
TEST_F(CollectiveDeposit, JournalRoutineReadsGrowWithTheFile)
{
    const auto bookFile = [](const QString& kuitansi, int n) {
        const savings::CollectiveRun run = cashRun(kuitansi);
        std::vector<savings::CollectiveBooking> file;
        for (int i = 0; i < n; ++i) {
            savings::CollectiveBooking b;
            b.row.no_rekening_tab = i % 2 ? QStringLiteral("001.000101") : QStringLiteral("001.000103");
            b.row.nama = QStringLiteral("NASABAH");
            b.row.jumlah = Amount::fromInt(1000 + i);
            b.row.keterangan = QStringLiteral("setoran kolektif");
            file.push_back(b);
        }
        EXPECT_EQ(savings::BookCollectiveRows(run, file, QStringLiteral("test"), [](int) {}).booked, n);
    };
    const auto scanned = [] {
        return value(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                    "WHERE VARIABLE_NAME = 'HANDLER_READ_RND_NEXT'"))
            .toLongLong();
    };
    const auto post = [&](const QString& kuitansi) {
        const qint64 before = scanned();
        exec(savings::CollectiveJournalCall(kDay, kuitansi));
        return scanned() - before;
    };
    const int small = 40;
    bookFile(QStringLiteral("KW-KECIL"), small);
    bookFile(QStringLiteral("KW-BESAR"), 4 * small);
    const qint64 readSmall = post(QStringLiteral("KW-KECIL"));
    const qint64 readLarge = post(QStringLiteral("KW-BESAR"));
    EXPECT_LT(readLarge - 4 * readSmall, 4 * small) << readSmall << " rows read for " << small << ", " << readLarge << " for " << 4 * small;
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
}

// A row's job and the file's journal routine at the same moment, each on a
// workstation of its own: one of them holds its transaction open while the
// other one runs and waits for it, then commits. Whichever goes first, the
// row (of another branch's account: its job queued, the routine posts it
// on its own) ends in one journal in each office, and the books agree.
struct CollectiveRaceCase {
    const char* name;
    bool fileFirst;  // the routine holds its transaction, the runner runs the job meanwhile
};
class CollectiveRace : public CollectiveDeposit, public ::testing::WithParamInterface<CollectiveRaceCase> {};

TEST_P(CollectiveRace, JobAndFileRoutineAtOnceLeaveOneJournalPerRow)
{
    const std::vector<savings::CollectiveBooking> file =
        bookCashFile(QStringLiteral("KW-SERENTAK"), {{"001.000101", 10000}, {"010.000201", 20000}});
    ASSERT_EQ(file.size(), 2u);
    ASSERT_EQ(jobCount(), 1);
    const QString fileCall = savings::CollectiveJournalCall(kDay, QStringLiteral("KW-SERENTAK"));
    const QString jobCall = QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2)").arg(DbName).arg(file.at(1).tabtrans_id);

    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    const auto leaveNothingOpen = qScopeGuard([&holder] { holder.rollback(); });
    ASSERT_TRUE(holder.run(GetParam().fileFirst ? fileCall : jobCall)) << holder.lastError().text().toStdString();
    // The other one on a workstation of its own: the server's runner, or
    // the teller's journal routine (in a transaction of its own).
    std::promise<QString> threadId;
    std::future<QString> done = std::async(std::launch::async, [&] {
        zdb::SqlConnection elsewhere(QStringLiteral("ztest_elsewhere"));
        ztest::testDb().configure(elsewhere);
        if (!elsewhere.connect()) {
            threadId.set_value(QString());
            return QStringLiteral("no connection");
        }
        zdb::SqlQuery q(&elsewhere, QStringLiteral("SELECT CONNECTION_ID()"));
        threadId.set_value(q.open() && !q.isEmpty() ? q.value(0, 0).toString() : QString());
        const bool ok = elsewhere.run(GetParam().fileFirst ? QStringLiteral("CALL %1.sp_jobtodo_jalankan(30)").arg(DbName) : fileCall);
        return ok ? QString() : elsewhere.lastError().text();
    });
    const QString thread = threadId.get_future().get();
    ASSERT_FALSE(thread.isEmpty());
    QElapsedTimer waited;
    waited.start();
    bool waiting = false;
    while (!waiting && waited.elapsed() < 5000) {
        waiting = value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1 AND TIME_MS > 1000 "
                                       "AND COMMAND = 'Query'")
                            .arg(thread))
            == u"1";
        if (!waiting)
            QThread::msleep(50);
    }
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(holder.run(QStringLiteral("COMMIT"))) << holder.lastError().text().toStdString();
    EXPECT_EQ(done.get(), QString());
    if (GetParam().fileFirst)
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', is_done, IFNULL(last_error, '-')) FROM %1.sys_jobtodo").arg(DbName)),
                  QStringLiteral("1|-"));
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    // The job that comes by later still rewrites the row's one journal.
    runJobs();
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source = 'TAB' AND no_bukti = 'KW-SERENTAK'")
                        .arg(DbName)),
              u"3");
    ztest::expectBooksAgree(QStringLiteral("job and file routine at once"));
}

INSTANTIATE_TEST_SUITE_P(Savings, CollectiveRace,
                         ::testing::Values(CollectiveRaceCase{"file_first", true}, CollectiveRaceCase{"job_first", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs `script` on a workstation's connection of its own: "" or the
// server's message of the statement that failed (the rest rolled back).
QString runOnItsOwnConnection(const QString& name, const QStringList& script)
{
    zdb::SqlConnection c(name);
    ztest::testDb().configure(c);
    if (!c.connect())
        return QStringLiteral("no connection");
    QString e;
    for (const QString& statement : script)
        if (!c.run(statement)) {
            e = zdb::errorMessage(c.lastError());
            break;
        }
    if (c.inTransaction())
        c.rollback();
    c.disconnect();
    return e;
}

// A teller's save on an account of the file asks for the account while the
// file's journals wait for another of its accounts (a second teller's save
// in progress on it): the teller waits for the file and both go through,
// the save as a screen locks its account and the job of a teller's deposit
// as the runner posts it. (The file's listing once held its accounts
// shared and then asked for them outright: the teller stood between the
// two, a deadlock every time.) Each row ends with one journal.
class CollectiveJournalsBeside : public CollectiveDeposit, public ::testing::WithParamInterface<bool> {};

TEST_P(CollectiveJournalsBeside, ATellerOnAnAccountOfTheFileWaitsForItsJournals)
{
    const bool job = GetParam();
    ASSERT_EQ(bookCashFile(QStringLiteral("KW-TLR"), {{"001.000101", 10000}, {"001.000103", 20000}}).size(), 2u);
    // A teller's deposit on 001.000101, booked, its journal not yet posted.
    const QString tellerRow = value(QStringLiteral("SELECT NEXT VALUE FOR %1.seq_next_id").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, adm, tob, kuitansi, "
                        "keterangan, userid, kode_kantor) VALUES (%2, %3, '001.000101', '100', '100', 5000, 0, 'T', 'TLR', 'teller', '702', '001')")
             .arg(DbName, tellerRow, SqlDate(kDay)));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000101')").arg(DbName));
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    const auto leaveNothingOpen = qScopeGuard([&holder] {
        if (holder.inTransaction())
            holder.rollback();
    });
    ASSERT_TRUE(holder.run(QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE no_rekening = '001.000103' FOR UPDATE").arg(DbName)));
    auto file = std::async(std::launch::async, runOnItsOwnConnection, QStringLiteral("ztest_file"),
                           QStringList{QStringLiteral("START TRANSACTION"), savings::CollectiveJournalCall(kDay, QStringLiteral("KW-TLR")),
                                       QStringLiteral("COMMIT")});
    QThread::msleep(400);
    const QStringList tellerScript =
        job ? QStringList{QStringLiteral("START TRANSACTION"), QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2)").arg(DbName, tellerRow),
                          QStringLiteral("COMMIT")}
            : QStringList{QStringLiteral("START TRANSACTION"),
                          QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE no_rekening = '001.000101' FOR UPDATE").arg(DbName),
                          QStringLiteral("COMMIT")};
    auto teller = std::async(std::launch::async, runOnItsOwnConnection, QStringLiteral("ztest_teller"), tellerScript);
    QThread::msleep(400);
    holder.rollback();
    EXPECT_EQ(file.get(), QString());
    EXPECT_EQ(teller.get(), QString());
    if (!job)
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2)").arg(DbName, tellerRow));
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    ztest::expectBooksAgree();
}

INSTANTIATE_TEST_SUITE_P(Savings, CollectiveJournalsBeside, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "theJobOfATellersDeposit" : "aTellersSave"); });

TEST(CollectiveFailures, ServerReasonsSortedIntoRefusedAndTaken)
{
    using savings::rules::ClassifyCollectiveFailure;
    using savings::rules::CollectiveFailure;
    EXPECT_EQ(ClassifyCollectiveFailure(QStringLiteral("Data LANTO 12 sudah dibukukan...!")), CollectiveFailure::Taken);
    EXPECT_EQ(ClassifyCollectiveFailure(QStringLiteral("No Rekening 001.9 tidak ada...!")), CollectiveFailure::Refused);
    EXPECT_EQ(ClassifyCollectiveFailure(QStringLiteral("No Rekening 001.9 sudah ditutup...!")), CollectiveFailure::Refused);
    EXPECT_EQ(ClassifyCollectiveFailure(QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi")),
              CollectiveFailure::Refused);
    EXPECT_EQ(ClassifyCollectiveFailure(QStringLiteral("Lost connection to server during query")), CollectiveFailure::Other);
}

// Two files whose accounts are the same ones in other orders, their journal
// routines and the runner's jobs at one moment, each on a workstation of
// its own, and a teller's save on one of the accounts, round after round:
// none fails (no deadlock), each row ends with one journal, and the books
// agree.
TEST_F(CollectiveDeposit, TwoFilesOnTheSameAccountsTheJobsAndATellerAtOnce)
{
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const QString a = QStringLiteral("KW-PA%1").arg(round);
        const QString b = QStringLiteral("KW-PB%1").arg(round);
        ASSERT_EQ(bookCashFile(a, {{"001.000101", 1000}, {"001.000103", 2000}, {"010.000201", 3000}}).size(), 3u);
        ASSERT_EQ(bookCashFile(b, {{"010.000201", 4000}, {"001.000103", 5000}, {"001.000101", 6000}}).size(), 3u);
        const auto fileScript = [](const QString& kuitansi) {
            return QStringList{QStringLiteral("START TRANSACTION"), savings::CollectiveJournalCall(kDay, kuitansi), QStringLiteral("COMMIT")};
        };
        auto fa = std::async(std::launch::async, runOnItsOwnConnection, QStringLiteral("ztest_fa"), fileScript(a));
        auto fb = std::async(std::launch::async, runOnItsOwnConnection, QStringLiteral("ztest_fb"), fileScript(b));
        auto jobs = std::async(std::launch::async, runOnItsOwnConnection, QStringLiteral("ztest_jobs"),
                               QStringList{QStringLiteral("CALL %1.sp_jobtodo_jalankan(30)").arg(DbName)});
        // A teller's cash deposit on an account of both files, saved meanwhile.
        EXPECT_GT(book(tellerSave("100", round % 2 ? "001.000101" : "001.000103", "7000")), 0);
        EXPECT_EQ(fa.get(), QString());
        EXPECT_EQ(fb.get(), QString());
        EXPECT_EQ(jobs.get(), QString());
    }
    // What the jobs left (a job that found its row posted is done).
    exec(QStringLiteral("CALL %1.sp_jobtodo_jalankan(30)").arg(DbName));
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE is_done <> 1 OR last_error IS NOT NULL").arg(DbName)),
              QStringLiteral("0"));
    ztest::expectBooksAgree();
}
