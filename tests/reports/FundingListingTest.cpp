// Goal: the savings nominative listing prints the same rows from the day's
// snapshot and rebuilt from live accounts, with the balance at the report
// date worked out by hand, the dormant rule at exactly 180 days, the
// balance range at its bounds, the route the snapshot switch chooses, Esc
// during the rebuild asking before it stops (No goes on, Yes prints
// nothing), and a refused row stopping the build instead of printing a
// listing that misses an account. The rows are what the print hands the
// preview and the export; the build leaves nothing on the tellers' server
// (its binary log barely grows).
// Method: savings accounts written straight into tabung and tabtrans
// (report date 30 June 2024), the snapshot written by the closing's own
// procedure:
//   T01 001 N1  1,000,000 in 2 Jan, 250,000 out 10 Jun: 750,000
//   T02 002 N2  500,000 in 2 Jan: last movement 180 days before, dormant
//   T03 001 N3  800,000 in 3 Jan: 179 days, not dormant
//   T04 010 N4  in and out: 0, left out by the default range
//   T05 001 N5  no transaction: not listed
//   T06 001 N6  not verified: not listed
//   T07 001 N7  registered 5 July: not listed
//   T08 001 N8  300,000 in 1 May, 200,000 in 2 July: 300,000 at the date
//   T09 010 N9  joint with N1, identity-card address: 1.00
#include "core/ReportDesigner.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/funding/LapNominatifTabungan.h"
#include "tests/reports/ReportsFixture.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace reptest;

namespace fundinglistingtest {

void loadSavings()
{
    exec(QStringLiteral("REPLACE INTO $DB.tab_produk (kode_produk, deskripsi_produk) VALUES ('01', 'TABUNGAN UMUM'), "
                        "('02', 'TABUNGAN PELAJAR')"));
    exec(QStringLiteral("REPLACE INTO $DB.tab_kode_group1 (kode_group1, deskripsi_group1) VALUES ('W1', 'WILAYAH UTARA')"));
    exec(QStringLiteral("UPDATE $DB.nasabah SET jenis_kelamin = 'L', desa = 'CIBEBER', kodepos = '40531', alamat_legal = '' "
                        "WHERE nasabah_id LIKE 'N_'"));
    exec(QStringLiteral("UPDATE $DB.nasabah SET alamat_legal = 'KTP' WHERE nasabah_id = 'N9'"));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_desa, ktp_kecamatan) "
                        "VALUES ('N9', 'JL. KTP 9', '001', '002', 'DESA KTP', 'KEC KTP')"));
    exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'T0_'"));
    exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'T0_'"));
    exec(QStringLiteral(
        "INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group1, verifikasi, tgl_register, "
        "suku_bunga, persen_pph, saldo_blokir, saldo_akhir, abp, kode_keterkaitan, type_join, nasabah_id_join) VALUES "
        "('T01', 'N1', '001', '01', 'W1', 1, '2024-01-02', 2.5, 10, 50000, 750000, 0, '2', NULL, NULL), "
        "('T02', 'N2', '002', '02', '', 1, '2023-06-01', 2, 10, 0, 500000, 0, '2', NULL, NULL), "
        "('T03', 'N3', '001', '01', '', 1, '2024-01-03', 2, 10, 0, 800000, 1, '1', NULL, NULL), "
        "('T04', 'N4', '010', '01', '', 1, '2024-01-03', 2, 10, 0, 0, 0, '2', NULL, NULL), "
        "('T05', 'N5', '001', '01', '', 1, '2024-02-01', 2, 10, 0, 0, 0, '2', NULL, NULL), "
        "('T06', 'N6', '001', '01', '', 0, '2024-02-01', 2, 10, 0, 100000, 0, '2', NULL, NULL), "
        "('T07', 'N7', '001', '01', '', 1, '2024-07-05', 2, 10, 0, 100000, 0, '2', NULL, NULL), "
        "('T08', 'N8', '001', '02', '', 1, '2024-04-30', 2, 10, 0, 500000, 0, '2', NULL, NULL), "
        "('T09', 'N9', '010', '01', '', 1, '2024-05-01', 2, 10, 0, 1, 0, '2', 'QQ', 'N1')"));
    exec(QStringLiteral(
        "INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
        "(95201, '2024-01-02', 'T01', '01', '100', 1000000), (95202, '2024-06-10', 'T01', '02', '200', 250000), "
        "(95203, '2024-01-02', 'T02', '01', '100', 500000), (95204, '2024-01-03', 'T03', '01', '100', 800000), "
        "(95205, '2024-01-03', 'T04', '01', '100', 100000), (95206, '2024-02-03', 'T04', '02', '200', 100000), "
        "(95207, '2024-02-01', 'T06', '01', '100', 100000), (95208, '2024-07-05', 'T07', '01', '100', 100000), "
        "(95209, '2024-05-01', 'T08', '01', '100', 300000), (95210, '2024-07-02', 'T08', '01', '100', 200000), "
        "(95211, '2024-06-01', 'T09', '01', '100', 1)"));
    exec(QStringLiteral("DELETE FROM $DB.tab_nominatif"));
}

// The binary log of the test server as its administrator reads it (through
// the socket named in the run's env); nullopt when this workstation cannot.
std::optional<QStringList> primaryAdmin(const QString& statement)
{
    const QString dir = qEnvironmentVariable("ZENTARA_TEST_DB_DIR");
    QFile env(dir + QStringLiteral("/env"));
    if (dir.isEmpty() || !env.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString socket, admin;
    for (const QByteArray& line : env.readAll().split('\n')) {
        if (line.startsWith("ZENTARA_DB_SOCKET=")) socket = QString::fromUtf8(line.mid(18));
        if (line.startsWith("ZENTARA_DB_ADMIN=")) admin = QString::fromUtf8(line.mid(17));
    }
    QProcess p;
    p.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket,
                                        QStringLiteral("-u") + admin, QStringLiteral("-N"), QStringLiteral("-B"),
                                        QStringLiteral("-e"), statement});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The bytes the binary log took, from a position on, for the statements and
// row events on `table` (other test programs write the same log meanwhile).
struct BinlogWrites {
    qint64 bytes = 0;
    int events = 0;
};
std::optional<BinlogWrites> binlogWritesOn(const QString& file, qint64 from, const QString& table)
{
    const auto events = primaryAdmin(QStringLiteral("SHOW BINLOG EVENTS IN '%1' FROM %2").arg(file).arg(from));
    if (!events)
        return std::nullopt;
    // The table as the log names it: `schema`.`table` in a table map.
    const QStringList parts = table.split(u'.');
    const QString mapped = QStringLiteral("(`%1`.`%2`)").arg(parts.value(0), parts.value(1));
    BinlogWrites w;
    QSet<QString> ours;  // table ids mapped to the table
    for (const QString& line : *events) {
        const QStringList c = line.split(u'\t');
        if (c.size() < 6)
            continue;
        const QString type = c[2], info = c[5];
        const qint64 size = c[4].toLongLong() - c[1].toLongLong();
        bool mine = info.contains(table) || info.contains(mapped);
        const int id = info.indexOf(QStringLiteral("table_id: "));
        const QString tableId = id < 0 ? QString() : info.mid(id + 10).section(u' ', 0, 0);
        if (type == u"Table_map" && mine)
            ours.insert(tableId);
        if (!tableId.isEmpty() && ours.contains(tableId))
            mine = true;
        if (mine) {
            w.bytes += size;
            ++w.events;
        }
    }
    return w;
}

void setSnapshotSetting(const char* value)
{
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('GUNAKAN_DATA_ARSIP_TAB', '%1')")
             .arg(QString::fromLatin1(value)));
}

class SavingsListing : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadSavings();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.tab_nominatif"));
        setSnapshotSetting("YA");
        loginAs("admin", "1", "001", "001");
    }

    std::unique_ptr<Tfr_LapNominatifTabungan> open(const char* office = "*")
    {
        auto f = std::make_unique<Tfr_LapNominatifTabungan>();
        const int i = f->cb_kantor->findData(QString::fromLatin1(office));
        f->cb_kantor->setCurrentIndex(i);
        f->cb_kantorClick();
        return f;
    }

    // The balance dialog's answer.
    void answerRange(const QString& from = QStringLiteral("1"), const QString& to = QStringLiteral("9,999,999,999,999"))
    {
        answers.nextModal([from, to](QDialog& d) {
            auto& g = static_cast<Tfr_GetSaldo&>(d);
            g.jml_saldo1->setText(from);
            g.jml_saldo2->setText(to);
            g.bt_ok->click();
            return 0;
        });
    }

    // The rows the last print listed: "account|balance|..." by the columns named.
    static QStringList listed(const Tfr_LapNominatifTabungan& f, const QStringList& columns = {QStringLiteral("no_rekening"),
                                                                                              QStringLiteral("saldo_akhir")})
    {
        return f.lastRun() ? rowsOf(f.lastRun()->rows, columns) : QStringList();
    }

    QStringList print(Tfr_LapNominatifTabungan& f)
    {
        answerRange();
        f.bt_cetak->click();  // the modal preview is closed by the unscripted answer
        return listed(f);
    }
};

TEST_F(SavingsListing, SnapshotAndLiveRoutesGiveTheSameRows)
{
    exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-06-30', '*')"));
    const QStringList all = zreport::funding::savingsColumns();
    auto f = open();
    answerRange();
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastFromSnapshot());
    const QStringList fromSnapshot = listed(*f, all);

    setSnapshotSetting("TIDAK");
    auto g = open();
    g->flg_test->setChecked(false);
    answerRange();
    g->bt_cetak->click();
    ASSERT_FALSE(g->lastFromSnapshot());
    const QStringList live = listed(*g, all);
    EXPECT_EQ(live, fromSnapshot);
    EXPECT_EQ(listed(*g), (QStringList{"T01|750000.00", "T03|800000.00", "T08|300000.00", "T02|500000.00", "T09|1.00"}))
        << live.join(u'\n').toStdString();

    // The columns as worked out by hand: the joint name, the identity-card
    // address, today's blocked balance and the group's name.
    const QStringList names = listed(*g, {QStringLiteral("no_rekening"), QStringLiteral("nama_nasabah_join"), QStringLiteral("alamat"),
                                          QStringLiteral("saldo_blokir"), QStringLiteral("nama_group1"), QStringLiteral("nama_kantor")});
    EXPECT_TRUE(names.contains(QStringLiteral("T09|NASABAH 1|JL. KTP 9 RT.001 RW.002 DESA KTP KEC KTP|0.00||CABANG GARUT")))
        << names.join(u'\n').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("T01||JL. MELATI 1 CIBEBER CIMAHI SELATAN 40531|50000.00|WILAYAH UTARA|KANTOR PUSAT")))
        << names.join(u'\n').toStdString();
}

// The office scope and the kinds of account by user kind, on both routes:
// the listing lists every office to every user ("*" the whole bank), a
// branch with its offices when the consolidation box is ticked, the office
// alone when not. The rows are what the print hands the preview, in office
// and account order.
TEST_F(SavingsListing, OfficeScopeAndKindByUserKind)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('cs_garut', '83', 'CS GARUT', '0', 'CS', '')"));
    exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-06-30', '*')"));
    struct Case {
        const char* user;
        const char* office;
        bool consolidated;
        int kind;  // cb_jenis_laporan
        QStringList rows;
        const char* title;  // nullptr: not checked
    };
    const Case cases[] = {
        {"admin", "*", false, 0, {"T01", "T03", "T08", "T02", "T09"}, nullptr},
        {"admin", "001", true, 0, {"T01", "T03", "T08", "T02"}, "001 - KANTOR PUSAT, Konsolidasi"},
        {"admin", "001", false, 0, {"T01", "T03", "T08"}, "001 - KANTOR PUSAT"},
        {"cs_garut", "*", false, 1, {"T03"}, nullptr},
        {"cs_garut", "001", false, 2, {"T01", "T08"}, "001 - KANTOR PUSAT, Rekening Non ABA"},
        {"cs_garut", "010", false, 0, {"T09"}, "010 - CABANG GARUT"},
    };
    for (const char* setting : {"YA", "TIDAK"}) {
        setSnapshotSetting(setting);
        for (const Case& c : cases) {
            const QString at = QStringLiteral("%1 %2 %3 %4 %5").arg(QString::fromLatin1(setting), QString::fromLatin1(c.user),
                                                                   QString::fromLatin1(c.office))
                                   .arg(c.consolidated)
                                   .arg(c.kind);
            loginAs(c.user, "1", c.user == QByteArray("admin") ? "001" : "010", c.user == QByteArray("admin") ? "001" : "010");
            auto f = open(c.office);
            f->flg_test->setChecked(false);
            if (f->flg_konsolidasi->isEnabled())
                f->flg_konsolidasi->setChecked(c.consolidated);
            f->cb_jenis_laporan->setCurrentIndex(c.kind);
            QStringList accounts;
            for (const QString& row : print(*f))
                accounts << row.section(u'|', 0, 0);
            EXPECT_EQ(accounts, c.rows) << at.toStdString();
            EXPECT_EQ(f->lastFromSnapshot(), QByteArray(setting) == "YA") << at.toStdString();
            if (c.title && f->lastRun())
                EXPECT_EQ(f->lastRun()->description, QString::fromLatin1(c.title)) << at.toStdString();
        }
    }
}

TEST_F(SavingsListing, TheSnapshotSwitchChoosesTheRoute)
{
    exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-06-30', '*')"));
    struct Case { const char* setting; bool ticked; QDate date; bool snapshot; };
    const Case cases[] = {
        {"YA", false, QDate(2024, 6, 30), true},    // the setting alone
        {"TIDAK", false, QDate(2024, 6, 30), false},
        {"TIDAK", true, QDate(2024, 6, 30), true},  // the box decides
        {"YA", true, QDate(2024, 6, 29), false},    // no snapshot rows: rebuilt
    };
    for (const Case& c : cases) {
        setSnapshotSetting(c.setting);
        auto f = open();
        f->flg_test->setChecked(c.ticked);
        f->tgl2->setDate(c.date);
        print(*f);
        EXPECT_EQ(f->lastFromSnapshot(), c.snapshot) << c.setting << " " << c.ticked;
        ASSERT_TRUE(f->lastRun());
        EXPECT_EQ(f->lastRun()->rows.rowCount(), 5);
    }
}

TEST_F(SavingsListing, DormantAtOneHundredAndEightyDaysAndTheBalanceBounds)
{
    for (const char* setting : {"YA", "TIDAK"}) {
        exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-06-30', '*')"));
        setSnapshotSetting(setting);
        auto f = open();
        f->flg_test->setChecked(false);
        f->flg_dormant->setChecked(true);
        EXPECT_EQ(print(*f), QStringList{QStringLiteral("T02|500000.00")}) << setting;
        EXPECT_TRUE(f->lastRun()->description.endsWith(QStringLiteral(", Tabungan Dormant "))) << setting;

        auto g = open();
        g->flg_test->setChecked(false);
        answerRange(QStringLiteral("300,000"), QStringLiteral("750,000"));
        g->bt_cetak->click();
        EXPECT_EQ(listed(*g), (QStringList{"T01|750000.00", "T08|300000.00", "T02|500000.00"})) << setting;

        // One office, related parties only, ordered without the office.
        auto h = open("001");
        h->flg_test->setChecked(false);
        h->cb_keterkaitan->setCurrentIndex(1);
        h->flg_no_grouping->setChecked(true);
        EXPECT_EQ(print(*h), QStringList{QStringLiteral("T03|800000.00")}) << setting;
        EXPECT_EQ(h->lastRun()->parameters.value(QStringLiteral("flg_no_grouping")).toString(), QStringLiteral("1"));
        EXPECT_EQ(h->lastRun()->description, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi, Terkait"));
    }
}

TEST_F(SavingsListing, EscDuringTheRebuildAsksAndYesPrintsNothing)
{
    setSnapshotSetting("TIDAK");
    zdb::SqlConnection& other = ztest::testDb().other();
    for (const bool stop : {false, true}) {
        auto f = open();
        f->flg_test->setChecked(false);
        // The build is one statement: it is held at its start, waiting for
        // the snapshot table that another session has locked, until Esc has
        // been answered.
        ASSERT_TRUE(other.run(sql(QStringLiteral("LOCK TABLES $DB.tab_nominatif WRITE"))));
        const auto unlock = qScopeGuard([&] { other.run(QStringLiteral("UNLOCK TABLES")); });
        // Esc reaches the screen once the build is running.
        QTimer esc;
        esc.setInterval(1);
        QObject::connect(&esc, &QTimer::timeout, [&] {
            if (f->running() && f->Timer1->isActive()) {
                esc.stop();
                QTest::keyClick(f.get(), Qt::Key_Escape);
                other.run(QStringLiteral("UNLOCK TABLES"));
            }
        });
        esc.start();
        answers.clear();
        answerRange();
        answers.nextQuestion(stop);  // "Batalkan Proses ?"
        f->bt_cetak->click();
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Batalkan Proses ?"))) << answers.messageTexts().join(u'|').toStdString();
        if (stop) {
            EXPECT_FALSE(f->lastRun());
            EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses dibatalkan...!")));
        } else {
            EXPECT_EQ(listed(*f).size(), 5);
        }
        EXPECT_TRUE(f->bt_cetak->isEnabled());
        EXPECT_TRUE(f->lb_durasi->text().startsWith(QStringLiteral("Durasi : 00:00:")));
    }
}

// The work table is a session table shaped like the snapshot: a check the
// snapshot table gains (without testing the rows it holds) refuses T08's
// row in it, on either route.
TEST_F(SavingsListing, ARefusedRowStopsTheBuild)
{
    exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-06-30', '*')"));
    exec(QStringLiteral("SET STATEMENT check_constraint_checks = 0 FOR "
                        "ALTER TABLE $DB.tab_nominatif ADD CONSTRAINT tolak_t08 CHECK (no_rekening <> 'T08')"));
    const auto restore = qScopeGuard([] { exec(QStringLiteral("ALTER TABLE $DB.tab_nominatif DROP CONSTRAINT tolak_t08")); });
    for (const char* setting : {"YA", "TIDAK"}) {
        setSnapshotSetting(setting);
        auto f = open();
        f->flg_test->setChecked(false);
        answers.clear();
        print(*f);
        EXPECT_FALSE(f->lastRun()) << setting;
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("tolak_t08"))) << answers.messageTexts().join(u'|').toStdString();
    }
}

// A live listing of thousands of accounts writes next to nothing to the
// tellers' server's binary log: its work table is a session table of the
// work schema (kept out of replication), filled by one statement, never a
// row or a statement per account. The rows are those of the snapshot.
TEST_F(SavingsListing, ALiveListingOfThousandsWritesAFewStatementsToTheBinaryLog)
{
    const auto status = primaryAdmin(QStringLiteral("SHOW MASTER STATUS"));
    if (!status || status->isEmpty())
        GTEST_SKIP() << "the test server's administrator is not at hand";
    const int accounts = 3000;
    exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, "
                        "suku_bunga, persen_pph, saldo_blokir, saldo_akhir, abp, kode_keterkaitan) "
                        "SELECT CONCAT('B', LPAD(seq, 5, '0')), 'N1', IF(MOD(seq, 2) = 0, '001', '010'), '01', 1, "
                        "'2024-01-02', 2, 10, 0, 0, 0, '2' FROM seq_1_to_%1").arg(accounts));
    exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) "
                        "SELECT 960000 + seq, '2024-03-01', CONCAT('B', LPAD(seq, 5, '0')), '01', '100', 1000 + seq "
                        "FROM seq_1_to_%1").arg(accounts));
    exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-06-30', '*')"));
    const QStringList all = zreport::funding::savingsColumns();
    auto snapshot = open();
    answerRange();
    snapshot->bt_cetak->click();
    ASSERT_TRUE(snapshot->lastFromSnapshot());

    setSnapshotSetting("TIDAK");
    auto f = open();
    f->flg_test->setChecked(false);
    const QStringList at = status->front().split(u'\t');
    answerRange();
    f->bt_cetak->click();
    ASSERT_FALSE(f->lastFromSnapshot());
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f->lastRun()->rows.rowCount(), accounts + 5);
    EXPECT_EQ(listed(*f, all), listed(*snapshot, all));

    const auto written = binlogWritesOn(at.value(0), at.value(1).toLongLong(), DbTemp + QStringLiteral(".tmp_nominatif_tabungan"));
    exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'B%'"));
    exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'B%'"));
    ASSERT_TRUE(written);
    // At most the session table's few statements: a few kilobytes. One
    // insert per account wrote more than a kilobyte for each account.
    EXPECT_LE(written->events, 10);
    EXPECT_LT(written->bytes, 16 * 1024) << written->events << " events";
}

// The designer of this listing draws its layout from rows it gathers as the
// layout print would (the balance dialog first), not from the last print:
// on a screen that has printed nothing yet it shows the office's accounts
// under the layout print's period "Periode s/d ..."; the dialog cancelled
// opens no designer.
TEST_F(SavingsListing, TheDesignerGathersItsRowsFirst)
{
    setSnapshotSetting("TIDAK");
    auto f = open("010");
    f->flg_test->setChecked(false);
    ASSERT_FALSE(f->lastRun());
    // The balance dialog cancelled: no designer (it would be a second modal).
    QStringList shown;
    answers.nextModal([&](QDialog& d) { shown << QString::fromLatin1(d.metaObject()->className()); return 0; });
    f->bt_design->click();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Tfr_GetSaldo")});

    answerRange();
    QString drawn;
    answers.nextModal([&](QDialog& d) {
        auto& designer = static_cast<Tfr_ReportDesigner&>(d);
        if (const auto pages = designer.RvRenderPreview1->pages())
            for (int i = 0; i < pages->pageCount(); ++i)
                drawn += pages->pageTexts(i).join(u'\n') + u'\n';
        return 0;
    });
    f->bt_design->click();
    for (const char* part : {"T09", "NASABAH 9", "Periode s/d 30 Juni 2024"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(part))) << part << "\n" << drawn.toStdString();
    EXPECT_FALSE(drawn.contains(QStringLiteral("T01"))) << drawn.toStdString();  // an account of another office
    EXPECT_TRUE(f->bt_cetak2->isEnabled());
}

TEST_F(SavingsListing, PdfAndWorkbookReadBack)
{
    setSnapshotSetting("TIDAK");
    auto f = open("010");
    f->flg_test->setChecked(false);
    answerRange();
    QString text;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nominatif.xls"));
    // The preview is modal: read while it is open.
    answers.nextModal([&](QDialog& d) {
        auto& preview = static_cast<Tfr_FormPreview&>(d);
        text = pdfText(preview);
        answers.nextQuestion(true);
        answers.nextFileName(file);
        preview.bt_export_xls2->click();
        return 0;
    });
    f->bt_cetak->click();
    for (const char* part : {"LAPORAN NOMINATIF TABUNGAN", "s/d 30 Juni 2024", "010 - CABANG GARUT", "T09", "NASABAH 9", "1.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    QStringList accounts;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c)
            if (sheet.cell(r, c).toString().startsWith(QStringLiteral("T0")))
                accounts << sheet.cell(r, c).toString();
    EXPECT_EQ(accounts, QStringList{QStringLiteral("T09")});
    // The workbook reads like the print: its headings over the columns it
    // prints (not the work table's names), and the summary's totals.
    QStringList cells;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            cells << sheet.cell(r, c).toString();
    for (const char* heading : {"No Rekening", "Nama Nasabah", "Alamat", "Produk", "Saldo Blokir", "Saldo Akhir", "Jumlah"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(heading))) << heading << "\n" << cells.join(u'|').toStdString();
    for (const char* name : {"type_join", "nasabah_id_join", "no_rekening", "saldo_akhir"})
        EXPECT_FALSE(cells.contains(QString::fromUtf8(name))) << name;
    int headingRow = -1, balanceColumn = -1, totalRow = -1;
    for (int r = 0; r < 12 && headingRow < 0; ++r)
        for (int c = 0; c < 12; ++c)
            if (sheet.cell(r, c).toString() == u"Saldo Akhir") {
                headingRow = r;
                balanceColumn = c;
            }
    ASSERT_GE(headingRow, 0);
    for (int r = headingRow + 1; r < headingRow + 6; ++r)
        for (int c = 0; c < 12; ++c)
            if (sheet.cell(r, c).toString() == u"Jumlah")
                totalRow = r;
    ASSERT_GT(totalRow, headingRow);
    EXPECT_EQ(Amount::fromText(sheet.cell(totalRow, balanceColumn).toString()),
              Amount::fromText(sheet.cell(headingRow + 1, balanceColumn).toString()));
}

}  // namespace fundinglistingtest
