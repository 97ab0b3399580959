// Goal: the attendance download takes the terminal's records of the period
// (from the 21st of last month) for badges the vendor's table knows, gives
// one line per employee and day with the first and last time and the
// bank's marks, and hands the days to the HR database in one transaction:
// a failing HR import leaves nothing behind, a day sent again is stored
// once, employees without NIK stop the send unless skipped, "MM" numbers
// are never sent. The terminal's key is kept enciphered, never logged.

#include "channels/AttendanceTerminalKey.h"
#include "channels/ChannelsMenu.h"
#include "channels/KirimDataAbsensiATT2008.h"
#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/TextUtils.h"
#include "platform/attendance/SimulatedTerminal.h"
#include "tests/channels/AttendanceFixture.h"
#include "tests/support/Answers.h"

#include <QFile>

namespace {

using namespace atttest;
using namespace attendance;

// ---- rules ----------------------------------------------------------------

TEST(AttendanceTerminalRules, AddressPeriodAndMarks)
{
    struct AddressCase {
        const char* address;
        const char* port;
        bool serial;
        int portNumber, machine;
    };
    for (const AddressCase& c : {AddressCase{"com3", "7", true, 3, 7}, AddressCase{"COM1", "", true, 1, 4370},
                                 AddressCase{"192.168.1.201", "4370", false, 4370, 1},
                                 AddressCase{"10.0.0.5", "5005", false, 5005, 1}}) {
        SCOPED_TRACE(c.address);
        const TerminalAddress a = terminalAddress(QString::fromLatin1(c.address), QString::fromLatin1(c.port), QString());
        EXPECT_EQ(a.serial, c.serial);
        EXPECT_EQ(a.port, c.portNumber);
        EXPECT_EQ(a.machineNumber, c.machine);
        EXPECT_EQ(a.baudRate, 115200);
    }
    EXPECT_EQ(downloadPeriodStart(QDate(2024, 3, 18)), QDate(2024, 2, 21));
    EXPECT_EQ(downloadPeriodStart(QDate(2024, 1, 5)), QDate(2023, 12, 21));

    struct MarkCase {
        QTime in, out;
        bool late, longDay;
    };
    for (const MarkCase& c : {MarkCase{QTime(8, 16), QTime(17, 0), true, false},   // late
                              MarkCase{QTime(8, 15), QTime(17, 0), false, false},  // on the mark: not late
                              MarkCase{QTime(12, 0), QTime(12, 0), true, false},   // a single time: left early
                              MarkCase{QTime(16, 45), QTime(16, 45), true, false},  // a single time after 08:15 is late too
                              MarkCase{QTime(7, 50), QTime(19, 0), false, true},   // long day: bold
                              MarkCase{QTime(7, 50), QTime(18, 30), false, false},
                              MarkCase{QTime(19, 0), QTime(19, 0), true, false}}) {
        SCOPED_TRACE(c.in.toString().toStdString() + "-" + c.out.toString().toStdString());
        const DayMarks m = dayMarks(c.in, c.out);
        EXPECT_EQ(m.late, c.late);
        EXPECT_EQ(m.longDay, c.longDay);
    }
}

TEST(AttendanceTerminalRules, DayListFirstAndLastPerBadgeAndDay)
{
    const QVector<VendorUser> users = {{1, "10", "1001", "ANI"}, {2, "2", "", "TANPA NIK"}, {3, "30", "MM77", "MAGANG"}};
    auto at = [](int m, int d, int h, int mi) { return QDateTime(QDate(2024, m, d), QTime(h, mi)); };
    const QVector<TerminalRecord> records = {
        {"10", at(2, 20, 7, 55)},  // the 20th of last month: before the period
        {"10", at(2, 21, 7, 58)},  // the 21st: taken
        {"10", at(3, 1, 17, 5)},   {"10", at(3, 1, 7, 45)}, {"10", at(3, 1, 12, 0)},  // three records: one line
        {"99", at(3, 1, 8, 0)},    // a badge the vendor table does not know
        {"2", at(3, 1, 8, 30)},    // one record: first = last
        {"30", at(3, 2, 8, 0)},    {"10", at(3, 18, 16, 0)},  // the business date is inside
        {"10", at(3, 19, 8, 0)},   // after the period
    };
    const QVector<AttendanceDay> days = dayList(records, users, QDate(2024, 2, 21), QDate(2024, 3, 18));
    QStringList got;
    for (const AttendanceDay& d : days)
        got << QStringLiteral("%1|%2|%3|%4|%5").arg(d.badgenumber, d.nik, d.tanggal.toString(Qt::ISODate),
                                                   d.masuk.toString(), d.keluar.toString());
    EXPECT_EQ(got, (QStringList{"2||2024-03-01|08:30:00|08:30:00", "10|1001|2024-02-21|07:58:00|07:58:00",
                                "10|1001|2024-03-01|07:45:00|17:05:00", "10|1001|2024-03-18|16:00:00|16:00:00",
                                "30|MM77|2024-03-02|08:00:00|08:00:00"}));
    EXPECT_EQ(namesWithoutNik(days), QStringList{"TANPA NIK"});
    QStringList sent;
    for (const AttendanceDay& d : linesToSend(days))
        sent << d.nik;
    EXPECT_EQ(sent, (QStringList{"1001", "1001", "1001"}));  // neither the blank nor the "MM" number

    // A TFT terminal's badge may be text: numbers first in their order, then
    // the texts; every badge and day still one line.
    const QVector<VendorUser> mixed = {{1, "10", "E10", "SEPULUH"}, {2, "9", "E9", "SEMBILAN"}, {3, "1A", "E1A", "SATU A"}};
    const QVector<TerminalRecord> scans = {{"1A", at(3, 1, 8, 0)}, {"9", at(3, 1, 8, 0)},  {"10", at(3, 1, 8, 0)},
                                           {"1A", at(3, 1, 17, 0)}, {"9", at(3, 1, 17, 0)}, {"10", at(3, 1, 17, 0)}};
    QStringList order;
    for (const AttendanceDay& d : dayList(scans, mixed, QDate(2024, 3, 1), QDate(2024, 3, 1)))
        order << d.badgenumber + u'|' + d.masuk.toString() + u'|' + d.keluar.toString();
    EXPECT_EQ(order, (QStringList{"9|08:00:00|17:00:00", "10|08:00:00|17:00:00", "1A|08:00:00|17:00:00"}));

    EXPECT_EQ(hrSchemaName(QStringLiteral("hc2")), QStringLiteral("hc2"));
    EXPECT_FALSE(hrSchemaName(QStringLiteral("hc2`; DROP DATABASE x; --")));
    EXPECT_FALSE(hrSchemaName(QString()));
}

TEST(AttendanceTerminalRules, VendorUsersFromTheExportCsv)
{
    const QVector<QStringList> rows = zatt::parseCsv(QStringLiteral("USERID,Badgenumber,SSN,Name\r\n2,\"7\",\"\",\"O\"\"NEIL, B\"\n"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1], (QStringList{"2", "7", "", "O\"NEIL, B"}));
}

// ---- the screen with the simulated terminal --------------------------------

class AttendanceTerminal : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        RegisterChannelsMenuCommands();
        // The HR database: its import copies the hand-over rows into the
        // daily attendance (refusing while hr_fail holds a row).
        hr = ztest::testDb().prefix + QStringLiteral("hc2");
        exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`").arg(hr));
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1`.absensi_harian (nik VARCHAR(30), tgl DATE, masuk TIME, keluar TIME, "
                            "tgl_awal DATE, tgl_akhir DATE)").arg(hr));
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1`.hr_fail (x INT)").arg(hr));
        exec(QStringLiteral("CREATE OR REPLACE FUNCTION `%1`.get_tglAwal_Trans() RETURNS DATE RETURN '2024-02-21'").arg(hr));
        exec(QStringLiteral("CREATE OR REPLACE PROCEDURE `%1`.import_data_absensi_to_absensi_harian_karyawan(p_id INT, p_awal DATE, "
                            "p_akhir DATE) BEGIN "
                            "IF EXISTS (SELECT 1 FROM `%1`.hr_fail) THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'HC menolak'; END IF; "
                            "DELETE FROM `%1`.absensi_harian; "
                            "INSERT INTO `%1`.absensi_harian SELECT nik, DATE(waktu_absensi), "
                            "MAX(IF(flag_masuk = 1, TIME(waktu_absensi), NULL)), MAX(IF(flag_keluar = 1, TIME(waktu_absensi), NULL)), "
                            "p_awal, p_akhir FROM %2.nik_import2 GROUP BY nik, DATE(waktu_absensi); END")
                 .arg(hr, DbName));
    }
    static void TearDownTestSuite() { exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(hr)); }

    void SetUp() override
    {
        resetAttendance();
        exec(QStringLiteral("DELETE FROM `%1`.absensi_harian").arg(hr));
        exec(QStringLiteral("DELETE FROM `%1`.hr_fail").arg(hr));
        ledgertest::grant("akt1", "fr_KirimDataAbsensiATT2008");
        loginAs("akt1", "001", "001");
        SystemDate = QDate(2024, 3, 18);
        setParam(QStringLiteral("ABSENSI_DB_HC"), hr);
        // The vendor's user table: badge 10 ANI, 2 without NIK, 30 an intern ("MM").
        users = QDir(ztest::testDb().appDir).filePath(QStringLiteral("userinfo.csv"));
        QFile f(users);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("USERID,Badgenumber,SSN,Name\n1,10,E001,ANI\n2,2,,TANPA NIK\n3,30,MM77,MAGANG\n4,40,E002,BUDI\n");
        f.close();
        ini("FileAbsensi", users);
        ini("Att2000Address", QStringLiteral("com3"));
        ini("Att2000port", QStringLiteral("7"));
        DeleteIniKey(IniFileName, QStringLiteral("Configuration"), QStringLiteral("Att2000Password"));
        terminal = nullptr;
        zatt::terminalDriverFactory() = [this] {
            auto t = std::make_unique<zatt::SimulatedTerminal>();
            t->serialPort = 3;
            t->commKey = commKey;
            auto rec = [](const char* badge, int m, int d, int h, int mi, int s = 0) {
                zatt::LogRecord r;
                r.badgenumber = QString::fromLatin1(badge);
                r.year = 2024, r.month = m, r.day = d, r.hour = h, r.minute = mi, r.second = s;
                return r;
            };
            t->records = {rec("10", 2, 20, 7, 50), rec("10", 2, 21, 7, 58), rec("10", 3, 1, 7, 45), rec("10", 3, 1, 17, 5, 42),
                          rec("40", 3, 1, 8, 16), rec("40", 3, 1, 19, 10), rec("2", 3, 1, 8, 0), rec("30", 3, 4, 8, 0),
                          rec("99", 3, 4, 8, 0)};
            t->users = {{"10", "ANI", "", 0, true}, {"40", "BUDI", "", 0, true}};
            t->templates = {{"10", {"T10a", "T10b", "T10c"}}, {"40", {"T40a", "", ""}}};
            terminal = t.get();
            return std::unique_ptr<zatt::TerminalDriver>(std::move(t));
        };
    }
    void TearDown() override
    {
        zatt::terminalDriverFactory() = nullptr;
        restoreSession();
    }

    static void ini(const char* key, const QString& value)
    {
        ASSERT_TRUE(WriteIniString(IniFileName, QStringLiteral("Configuration"), QString::fromLatin1(key), value));
    }

    void open(const std::function<void(Tfr_KirimDataAbsensiATT2008&)>& body)
    {
        ledgertest::runFromMenu<Tfr_KirimDataAbsensiATT2008>(answers, "Mfr_KirimDataAbsensiATT2008", "", body);
    }

    // Connects and downloads the period as the user would.
    void download(Tfr_KirimDataAbsensiATT2008& f)
    {
        f.bt_connectClick();
        ASSERT_TRUE(f.connected()) << f.sMemo1->toPlainText().toStdString();
        answers.nextQuestion(true);
        f.bt_logClick();
    }

    static QString handedOver()
    {
        return ledgertest::db().rows(QStringLiteral("SELECT CONCAT(nik, ' ', waktu_absensi, ' ', flag_keluar, flag_masuk) FROM %1.nik_import2 "
                                                    "ORDER BY nik, waktu_absensi, flag_keluar").arg(DbName)).join(u',');
    }

    static inline QString hr;
    QString users;
    int commKey = 0;
    zatt::SimulatedTerminal* terminal = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(AttendanceTerminal, SerialConnectionDownloadAndMarks)
{
    // Every third row striped, as this workstation's settings say.
    ini("ColorGridRow", QStringLiteral("3"));
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 2, 21));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 18));
        EXPECT_FALSE(f.bt_log->isEnabled());
        download(f);
        // "com3": serial port 3, machine number from Att2000port.
        EXPECT_TRUE(terminal->calls.contains(QStringLiteral("connectSerial 3 7 115200"))) << terminal->calls.join(';').toStdString();
        const QString shown = f.sMemo1->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Device Connected.")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Total In and out record: 9")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Proses Done...")));
        // Locked for the download, released after it.
        EXPECT_TRUE(terminal->calls.contains(QStringLiteral("enableDevice 0")));
        EXPECT_FALSE(terminal->locked);
        QStringList got;
        for (const AttendanceDay& d : f.days())
            got << QStringLiteral("%1|%2|%3|%4|%5").arg(d.badgenumber, d.nik, d.tanggal.toString(Qt::ISODate),
                                                       d.masuk.toString(), d.keluar.toString());
        // LCD: no seconds. The 20th and badge 99 left out.
        EXPECT_EQ(got, (QStringList{"2||2024-03-01|08:00:00|08:00:00", "10|E001|2024-02-21|07:58:00|07:58:00",
                                    "10|E001|2024-03-01|07:45:00|17:05:00", "30|MM77|2024-03-04|08:00:00|08:00:00",
                                    "40|E002|2024-03-01|08:16:00|19:10:00"}));
        ASSERT_EQ(f.DBGrid1->rowCount(), 5);
        // BUDI came at 08:16 and left at 19:10: late (maroon) and bold.
        EXPECT_EQ(f.DBGrid1->item(4, 0)->background().color(), QColor(0x80, 0, 0));
        EXPECT_TRUE(f.DBGrid1->item(4, 0)->font().bold());
        EXPECT_FALSE(f.DBGrid1->item(2, 0)->font().bold());
        // The shared stripes: ANI's full day on the third row in the striped
        // colours; the late second row, not striped here, stays maroon.
        const zgrid::GridLook look;
        EXPECT_EQ(f.DBGrid1->item(2, 0)->background().color(), look.oddBackground);
        EXPECT_EQ(f.DBGrid1->item(1, 0)->background().color(), QColor(0x80, 0, 0));
        EXPECT_EQ(f.DBGrid1->palette().color(QPalette::Inactive, QPalette::Highlight), look.selectedBackground);
        f.bt_connectClick();  // disconnect
        EXPECT_FALSE(f.connected());
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    DeleteIniKey(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ColorGridRow"));
}

TEST_F(AttendanceTerminal, SendHandsEachDayOverOnceWithTheHrImport)
{
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        download(f);
        // Badge 2 has no NIK: nothing is sent.
        answers.clear();
        f.bt_saveClick();
        EXPECT_EQ(answers.messageTexts(),
                  (QStringList{"Maaf, masih ada data karyawan yang belum memiliki NIK, harap dilengkapi dahulu...!",
                               "User Name : TANPA NIK"}));
        EXPECT_EQ(handedOver(), QString());

        // The HR import refuses: the hand-over rolls back and says so.
        f.chk_skip_nik_kosong->setChecked(true);
        exec(QStringLiteral("INSERT INTO `%1`.hr_fail VALUES (1)").arg(hr));
        answers.clear();
        answers.nextQuestion(true);
        f.bt_saveClick();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Kirim Data Absensi gagal")));
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("telah Berhasil")));
        EXPECT_EQ(handedOver(), QString());

        // Sent twice: each day once, the intern ("MM") and the blank never.
        exec(QStringLiteral("DELETE FROM `%1`.hr_fail").arg(hr));
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            answers.clear();
            answers.nextQuestion(true);
            f.bt_saveClick();
            EXPECT_EQ(answers.messageTexts(),
                      (QStringList{"Kirim Data Absensi sekarang ?", "Proses Kirim Data Absensi telah Berhasil..."}));
            EXPECT_EQ(handedOver(), "E001 2024-02-21 07:58:00 01,E001 2024-02-21 07:58:00 10,"
                                    "E001 2024-03-01 07:45:00 01,E001 2024-03-01 17:05:00 10,"
                                    "E002 2024-03-01 08:16:00 01,E002 2024-03-01 19:10:00 10");
        }
        EXPECT_EQ(ledgertest::db().rows(QStringLiteral("SELECT CONCAT_WS(' ', nik, tgl, masuk, keluar, tgl_awal, tgl_akhir) "
                                                       "FROM `%1`.absensi_harian ORDER BY nik, tgl").arg(hr)),
                  (QStringList{"E001 2024-02-21 07:58:00 07:58:00 2024-02-21 2024-03-18",
                               "E001 2024-03-01 07:45:00 17:05:00 2024-02-21 2024-03-18",
                               "E002 2024-03-01 08:16:00 19:10:00 2024-02-21 2024-03-18"}));
    });
}

TEST_F(AttendanceTerminal, CopiesTheTerminalsUsersWithTheirTemplates)
{
    loginAs("admhr", "001", "001");
    ledgertest::grant("admhr", "fr_KirimDataAbsensiATT2008");
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        ASSERT_TRUE(f.bt_readuser->isVisibleTo(&f));
        f.bt_connectClick();
        f.bt_readuserClick();
        f.bt_readuserClick();  // a second copy refreshes, never doubles
        EXPECT_TRUE(f.sMemo1->toPlainText().contains(QStringLiteral("'10', '', 'ANI'")));
    });
    EXPECT_EQ(ledgertest::db().rows(QStringLiteral("SELECT CONCAT_WS('|', id, badgenumber, kode_kantor, nik, nama, finger1, finger2, "
                                                   "finger3) FROM %1.absensi_karyawan ORDER BY badgenumber").arg(DbName)),
              (QStringList{"1|10|001||ANI|T10a|T10b|T10c", "1|40|001||BUDI|T40a||"}));
    // Not for other users.
    loginAs("akt1", "001", "001");
    open([&](Tfr_KirimDataAbsensiATT2008& f) { EXPECT_FALSE(f.bt_readuser->isVisibleTo(&f)); });
}

TEST_F(AttendanceTerminal, KeyIsEncipheredAndNeverLogged)
{
    commKey = 12345;
    // As an older program left it: scrambled by the character shift.
    ini("Att2000Password", ShiftCharsUp(QStringLiteral("12345"), 7));
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        f.bt_connectClick();
        EXPECT_TRUE(f.connected());
        EXPECT_TRUE(terminal->calls.contains(QStringLiteral("setCommKey 12345")));
        EXPECT_FALSE(f.sMemo1->toPlainText().contains(QStringLiteral("12345")));
    });
    const QString stored = ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("Att2000Password"), QString());
    EXPECT_TRUE(IsCipherText(stored)) << stored.toStdString();
    // Read back from its enciphered form.
    EXPECT_EQ(TerminalCommKey(), 12345);
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        f.bt_connectClick();
        EXPECT_TRUE(f.connected());
    });
    // A wrong key: the terminal refuses and the screen says why.
    ASSERT_TRUE(StoreTerminalCommKey(QStringLiteral("999")));
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        f.bt_connectClick();
        EXPECT_FALSE(f.connected());
        EXPECT_TRUE(f.sMemo1->toPlainText().contains(QStringLiteral("! ConnectDevice ErrorNo.=-7")));
        EXPECT_FALSE(f.bt_log->isEnabled());
    });
}

TEST_F(AttendanceTerminal, TerminalEventsAreLoggedAndVerificationsAnswered)
{
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        f.bt_connectClick();
        ASSERT_TRUE(f.connected());
        zatt::ScanEvent e;
        e.badgenumber = QStringLiteral("10");
        e.state = 1;
        e.verifyMethod = 1;
        e.year = 2024, e.month = 3, e.day = 18, e.hour = 7, e.minute = 5, e.second = 9;
        terminal->onAttTransaction(e);
        f.user_id->setText(QStringLiteral("10"));
        terminal->onEnrollFinger(10);
        terminal->onVerify(10);   // the id asked: a match
        terminal->onVerify(40);   // another: no match
        f.user_idExit();          // leaving the field starts a verification
        const QString shown = f.sMemo1->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Scan FP=10-0-1-1-'2024-3-18 7:5:9'"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Scan LCD FP=10\nScan ID LCD OK =10")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Compare Verifikasi User ID=00010 Nama=ANI...OK")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Verifikasi FP=00040")));
        EXPECT_TRUE(terminal->calls.contains(QStringLiteral("feedback 9")));
        EXPECT_TRUE(terminal->calls.contains(QStringLiteral("feedback 2")));
        EXPECT_TRUE(terminal->calls.contains(QStringLiteral("startVerify 10")));
        f.user_id->clear();
        answers.clear();
        terminal->onVerify(10);
        EXPECT_EQ(answers.messageTexts(), QStringList{"User ID Empty..."});
    });
}

TEST_F(AttendanceTerminal, MissingVendorDatabaseStopsTheConnection)
{
    ini("FileAbsensi", QDir(ztest::testDb().appDir).filePath(QStringLiteral("tidak_ada.mdb")));
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        f.bt_connectClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Database absensi tidak ada...!"});
        EXPECT_EQ(terminal, nullptr);
        EXPECT_FALSE(f.connected());
    });

    // A file that is not the vendor's database (or no reader for it on the
    // workstation): said so, and the terminal is not touched.
    const QString broken = QDir(ztest::testDb().appDir).filePath(QStringLiteral("rusak.mdb"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("bukan database");
    file.close();
    ini("FileAbsensi", broken);
    answers.clear();
    open([&](Tfr_KirimDataAbsensiATT2008& f) {
        f.bt_connectClick();
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().front().startsWith(QStringLiteral("Database absensi tidak dapat dibaca : ")));
        EXPECT_EQ(terminal, nullptr);
        EXPECT_FALSE(f.connected());
    });
}

}  // namespace
