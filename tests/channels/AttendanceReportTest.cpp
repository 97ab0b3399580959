// Goal: HR's attendance report lists exactly the days of the office, the
// employees and the period asked (a branch user only his branch), computes
// lateness, early leave, hours, overtime and category as the bank counts
// them, builds the month matrix in one read, refuses more than 31 days,
// exports both tabs with their header lines; verification writes the day
// and tells the phone, a failed notice is logged, a failed write tells no
// one; only the service's own photo addresses reach the desktop.

#include "channels/ChannelsMenu.h"
#include "channels/LapAbsensiKaryawan.h"
#include "channels/rules/AttendanceRules.h"
#include "core/ShellOpen.h"
#include "core/pickers/TemplateMasterData6.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/channels/AttendanceFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/FormPostServer.h"

#include <QDir>
#include <QUrlQuery>

namespace {

using namespace atttest;

// Each test drives the real screen, opened from the menu on the test bank, by calling its click
// handlers; dialogs are answered by a script. An answer has to be queued before the click that
// asks for it, because the question is raised inside that click.
class AttendanceReport : public ::testing::Test {
protected:
    // Runs once for the whole suite, so only the bank and the menu commands belong here. Whatever
    // a test may change is put back by SetUp.
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        RegisterChannelsMenuCommands();
    }
    // Runs before each test and fixes the user, the rights and the business date the expected
    // values rest on.
    void SetUp() override
    {
        // REPLACE lets the same user be written before every test without a duplicate key, and the
        // expiry date is counted from the server's today, so the account does not run out as time
        // passes.
        resetAttendance();
        // A system administrator of a branch (not a level-1 user): one of
        // the central groups, who sees every office.
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, nik, password, `level`, user_code, group_menu, "
                            "kd_cabang, flg_block, tgl_expired) VALUES ('adms10', '9200', 'ADMIN SISTEM CABANG', '', '', "
                            "'0', '1', 'ADMIN SISTEM', '010', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName));
        // These are the four users the scope cases log in as; the other tests stay with akt1.
        for (const char* who : {"akt1", "cab10", "kas2", "adms10"})
            ledgertest::grant(who, "fr_LapAbsensiKaryawan");
        loginAs("akt1", "001", "001");
        // The end of the period follows this date: several tests set only tgl1, and the export
        // then expects "s/d 15/03/2024". The verification test expects the same day as its stamp.
        SystemDate = QDate(2024, 3, 15);
        // The picker's choice is kept outside the screen, so one left by an earlier test has to be
        // dropped here.
        PickedKeyList.clear();
    }
    void TearDown() override
    {
        // The photo test's hook holds a reference to a local list of that test. It must go before
        // another test can open an address, and TearDown runs even when an assertion ended the
        // test early.
        desktopOpenHook() = nullptr;
        restoreSession();
    }

    // Opens the report from the menu and runs `body` on it.
    void open(const std::function<void(Tfr_LapAbsensiKaryawan&)>& body)
    {
        ledgertest::runFromMenu<Tfr_LapAbsensiKaryawan>(answers, "Mfr_LapAbsensiKaryawan", "", [&](Tfr_LapAbsensiKaryawan& f) {
            // The box opens on the user's office; these tests ask for all.
            chooseOffice(f, "*");
            body(f);
        });
    }

    // Selects by the code stored with the entry, not by the text shown. A code that is not in the
    // box leaves the present choice as it is, without a failure.
    static void chooseOffice(Tfr_LapAbsensiKaryawan& f, const char* office)
    {
        for (int i = 0; i < f.cb_kantor->count(); ++i)
            if (f.cb_kantor->itemData(i).toString() == QString::fromLatin1(office)) {
                f.cb_kantor->setCurrentIndex(i);
                return;
            }
    }

    // Chooses the employees in the picker as a user ticks them.
    void pick(Tfr_LapAbsensiKaryawan& f, const QStringList& niks)
    {
        // The handler must be queued before bt_nikClick at the end, since that click opens the
        // dialog. The cast is unchecked, so the next modal dialog has to be the employee picker.
        answers.nextModal([niks](QDialog& d) {
            auto& p = static_cast<Tfr_TemplateMasterData6&>(d);
            p.show();
            auto* m = p.DbGrid1->queryModel();
            const int kode = p.MyQMasterData.fieldIndex(QStringLiteral("kode"));
            // Row r of the query and row r of the grid's model are taken as the same employee: the
            // code is read from the one and the box in column 0 is ticked in the other.
            for (int r = 0; r < p.MyQMasterData.rowCount(); ++r)
                if (niks.contains(p.MyQMasterData.value(r, kode).toString()))
                    m->setData(m->index(r, 0), Qt::Checked, Qt::CheckStateRole);
            p.bt_pilihClick();
            return p.Tag();
        });
        f.bt_nikClick();
    }

    // Joins two fields of each row, as in "E001|2024-03-01", and keeps the query's order, so a
    // comparison with a list checks the sorting as well as the content.
    static QStringList listed(const zdb::SqlQuery& q, const char* a, const char* b)
    {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QLatin1String(a))).toString() + u'|' +
                       q.value(r, q.fieldIndex(QLatin1String(b))).toString();
        return out;
    }

    // Finds a day by employee and date, because row numbers depend on the sorting and the period.
    // A day that is not listed gives -1; callers look the row up anew for each click rather than
    // keep it.
    static int rowOf(const zdb::SqlQuery& q, const QString& nik, const QString& tgl)
    {
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, q.fieldIndex(QStringLiteral("nik"))).toString() == nik &&
                q.value(r, q.fieldIndex(QStringLiteral("tgl"))).toDate().toString(Qt::ISODate) == tgl)
                return r;
        return -1;
    }

    // Finds the column by its field name, so a moved column does not break the tests, and calls
    // the click handler directly. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    static void clickCell(Tfr_LapAbsensiKaryawan& f, int row, const char* field)
    {
        const int column = f.DBGridEh1->queryModel()->columnOfField(QLatin1String(field));
        ASSERT_GE(column, 0) << field;
        f.DBGridEh1CellClick(f.DBGridEh1->model()->index(row, column));
    }

    // GoogleTest builds a new fixture object for each test, so neither queued answers nor recorded
    // messages pass from one test to the next.
    ztest::ScriptedAnswers answers;
};

// One report request and the exact rows it must give, order included.
struct ScopeCase {
    const char* name;
    const char* user;
    const char* home;     // the user's office and branch
    const char* office;   // the office box's code
    QStringList niks;     // the picker's choice (empty: not used)
    QDate tgl1, tgl2;
    int order;            // 0 "Cabang, NIK, Tanggal", 1 "NIK, Tanggal"
    QStringList rows;     // nik|date in order
};

// Every case logs in again and opens a new screen, because what "*" means depends on the user: his
// own branch, or the whole bank for the central groups.
TEST_F(AttendanceReport, ListsTheOfficeEmployeesAndPeriodAsked)
{
    const QDate m1(2024, 3, 1), m15(2024, 3, 15);
    // Sorted by office, 001 comes before 010, so E000 of office 010 stands after E002. Sorted by
    // NIK, the same ten rows begin with E000; that difference tells the two orders apart.
    const QStringList all = {"E001|2024-03-01", "E001|2024-03-04", "E001|2024-03-05", "E002|2024-03-01", "E002|2024-03-04",
                             "E002|2024-03-05", "E002|2024-03-06", "E002|2024-03-07", "E000|2024-03-06", "E010|2024-03-01"};
    // Both ends of a period count: from 2 to 4 March the days of the 4th are listed, and from 5
    // February to 6 March E001's day of 5 February is too. Choosing "*" in the picker must give
    // the same rows as not using it.
    const ScopeCase cases[] = {
        {"wholeBankByOffice", "akt1", "001", "*", {}, m1, m15, 0, all},
        {"wholeBankByNik", "akt1", "001", "*", {}, m1, m15, 1,
         {"E000|2024-03-06", "E001|2024-03-01", "E001|2024-03-04", "E001|2024-03-05", "E002|2024-03-01", "E002|2024-03-04",
          "E002|2024-03-05", "E002|2024-03-06", "E002|2024-03-07", "E010|2024-03-01"}},
        {"oneOffice", "akt1", "001", "010", {}, m1, m15, 0, {"E000|2024-03-06", "E010|2024-03-01"}},
        {"starAloneIsEveryone", "akt1", "001", "*", {"*"}, m1, m15, 0, all},
        {"chosenEmployees", "akt1", "001", "*", {"E002", "E010"}, m1, m15, 0,
         {"E002|2024-03-01", "E002|2024-03-04", "E002|2024-03-05", "E002|2024-03-06", "E002|2024-03-07", "E010|2024-03-01"}},
        {"oneEmployee", "akt1", "001", "*", {"E001"}, QDate(2024, 2, 5), QDate(2024, 3, 6), 0,
         {"E001|2024-02-05", "E001|2024-03-01", "E001|2024-03-04", "E001|2024-03-05"}},
        {"shortPeriod", "akt1", "001", "*", {}, QDate(2024, 3, 2), QDate(2024, 3, 4), 0, {"E001|2024-03-04", "E002|2024-03-04"}},
        // A branch user's "*" is his own branch: the head office's days stay hidden.
        {"branchUserStar", "cab10", "010", "*", {}, m1, m15, 0, {"E000|2024-03-06", "E010|2024-03-01"}},
        // A cash office's user: the offices of its branch, not branch 010.
        {"cashOfficeUserStar", "kas2", "002", "*", {}, m1, m15, 0,
         {"E001|2024-03-01", "E001|2024-03-04", "E001|2024-03-05", "E002|2024-03-01", "E002|2024-03-04",
          "E002|2024-03-05", "E002|2024-03-06", "E002|2024-03-07"}},
        // The system administrators' group sees the whole bank from a branch.
        {"systemAdminStar", "adms10", "010", "*", {}, m1, m15, 0, all},
    };
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cash office 002 belongs to branch 001.
        loginAs(c.user, c.home, QString::fromLatin1(c.home) == u"002" ? "001" : c.home);
        // Without this the employees chosen in one case could still narrow the next, which may not
        // open the picker at all.
        PickedKeyList.clear();
        open([&](Tfr_LapAbsensiKaryawan& f) {
            // Replaces the "*" that open() has just chosen.
            chooseOffice(f, c.office);
            if (!c.niks.isEmpty())
                pick(f, c.niks);
            qobject_cast<QComboBox*>(f.input(QStringLiteral("cb_order")))->setCurrentIndex(c.order);
            f.tgl1->setDate(c.tgl1);
            f.tgl2->setDate(c.tgl2);
            // Forgets what was shown while opening and picking, so that the empty list expected
            // below speaks of the refresh alone.
            answers.clear();
            f.bt_prosesClick();
            EXPECT_EQ(answers.messageTexts(), QStringList());
            // A midnight time, if the date's text carries one, is cut off so that the row compares
            // with the plain date of the case.
            EXPECT_EQ(listed(f.MyQAbsensi, "nik", "tgl").replaceInStrings(QStringLiteral("T00:00:00"), QString()), c.rows);
        });
    }
}

// Reads the titles from the grids' models without pressing Refresh, so the columns must be there
// before any data is.
TEST_F(AttendanceReport, ShowsTheScreensCaptions)
{
    open([&](Tfr_LapAbsensiKaryawan& f) {
        auto titles = [](const zgrid::DataGrid* g) {
            QStringList out;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                out << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            return out;
        };
        EXPECT_EQ(titles(f.DBGridEh1),
                  (QStringList{"Nik", "Nama Karyawan", "Divisi", "Tanggal", "Jam In", "Jam Out", "Jam In Scan", "Jam Out Scan",
                               "Terlambat", "Plg. Cepat", "Jml Jam Kerja", "Jml Jam Lembur", "Tipe Pengajuan",
                               "Alasan Pengajuan", "Tgl Pengajuan", "Approve By", "Keterangan Approval", "Tgl Approval",
                               "Status Pengajuan", "Photo Lampiran", "Verifikasi HC", "User Verifikasi HC",
                               "Tgl Verifikasi HC"}));
        // The matrix has a column for each possible day of a month, whatever the period: 3 + 31 =
        // 34 titles.
        QStringList matrix = {"Divisi ID", "NIK", "Nama"};
        for (int d = 1; d <= 31; ++d)
            matrix << QStringLiteral("tgl_%1").arg(d);
        EXPECT_EQ(titles(f.DBGridEh2), matrix);
        EXPECT_EQ(f.sPageControl1->tabText(0), "Absensi Karyawan");
        EXPECT_EQ(f.sPageControl1->tabText(1), "Transaksi Data Karyawan");
        QStringList labels;
        // Gathers every label of the screen, so the check is that a caption appears somewhere, not
        // where it stands.
        for (const QLabel* l : f.findChildren<QLabel*>())
            labels << l->text();
        for (const char* caption : {"Tanggal", "s/d", "Kode Kantor", "Urut Berdasarkan", "Nama Karyawan"})
            EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;
        EXPECT_EQ(f.bt_proses->text(), "Refresh");
        EXPECT_EQ(f.btnExportExcel->text(), "Export Excel");
        EXPECT_EQ(f.windowTitle(), "Laporan Absensi Karyawan");
    });
}

// The employee field can be filled by the picker or by hand. What it shows at the refresh must win
// over an earlier choice, or the report would silently keep listing the old employee.
TEST_F(AttendanceReport, TheEmployeeFieldTypedOrClearedAfterAChoice)
{
    open([&](Tfr_LapAbsensiKaryawan& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        // Refreshes and gives each employee once, at his first place in the list: the ten rows of
        // March become E001, E002, E000, E010.
        auto niks = [&] {
            f.bt_prosesClick();
            QStringList out;
            for (int r = 0; r < f.MyQAbsensi.rowCount(); ++r)
                out << f.MyQAbsensi.value(r, f.MyQAbsensi.fieldIndex(QStringLiteral("nik"))).toString();
            out.removeDuplicates();
            return out;
        };
        pick(f, {"E010"});
        EXPECT_EQ(niks(), QStringList{"E010"});
        // Typed over by hand: that employee.
        f.nik->selectAll();
        // With the whole text selected, insert() replaces it as typing would, so E010 from the
        // picker is gone and not merely added to.
        f.nik->insert(QStringLiteral("E001"));
        EXPECT_EQ(niks(), QStringList{"E001"});
        // Cleared: every employee again.
        f.nik->selectAll();
        // Deletes the selection and leaves the field empty, which must mean no restriction rather
        // than an employee without a number.
        f.nik->del();
        EXPECT_EQ(niks(), (QStringList{"E001", "E002", "E000", "E010"}));
    });
}

// The expected figures of one day; an empty text means that the report shows no value there.
struct TimesCase {
    const char* nik;
    const char* tgl;
    const char* terlambat;
    const char* plgcepat;
    const char* jmljamkerja;
    const char* jmllembur;
    const char* kategori;
};

TEST_F(AttendanceReport, ComputesLatenessHoursOvertimeAndCategory)
{
    // The day runs from 08:00 to 17:00, nine hours. Arriving 20 minutes late leaves 08:40 worked,
    // 30 minutes leaves 08:30. Ten minutes late still counts as "Hadir Full", twenty does not.
    // BUDI's 5 March has an early leave of one hour but no worked hours, since the matrix test
    // shows a single scan, 16:00, for that day.
    const TimesCase cases[] = {
        {"E001", "2024-03-01", "00:10:00", "", "08:55:00", "", "Hadir Full"},
        {"E001", "2024-03-04", "00:20:00", "", "08:40:00", "", "Terlambat dan Tidak Izin"},
        {"E001", "2024-03-05", "00:30:00", "", "08:30:00", "", "Terlambat dan Izin"},
        {"E002", "2024-03-01", "", "", "11:35:00", "02:30:00", "Hadir Full"},
        {"E002", "2024-03-04", "", "", "", "", "Alfa"},
        {"E002", "2024-03-05", "", "01:00:00", "", "", "Pulang Cepat dan Tidak Izin"},
        {"E002", "2024-03-06", "", "", "", "", "Lupa Absen Pulang"},
        {"E002", "2024-03-07", "", "", "", "", "Lupa Absen Pagi"},
        {"E010", "2024-03-01", "", "01:00:00", "08:15:00", "", "Pulang Cepat dan Izin"},
    };
    open([&](Tfr_LapAbsensiKaryawan& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.bt_prosesClick();
        const zdb::SqlQuery& q = f.MyQAbsensi;
        for (const TimesCase& c : cases) {
            SCOPED_TRACE(std::string(c.nik) + " " + c.tgl);
            const int r = rowOf(q, QString::fromLatin1(c.nik), QString::fromLatin1(c.tgl));
            // Stops before a missing day is read with row -1.
            ASSERT_GE(r, 0);
            // Turns a null into an empty text, so the table of cases does not tell null and empty
            // apart.
            auto text = [&](const char* field) {
                const QVariant v = q.value(r, q.fieldIndex(QLatin1String(field)));
                return v.isNull() ? QString() : v.toString();
            };
            EXPECT_EQ(text("terlambat"), QString::fromLatin1(c.terlambat));
            EXPECT_EQ(text("plgcepat"), QString::fromLatin1(c.plgcepat));
            EXPECT_EQ(text("jmljamkerja"), QString::fromLatin1(c.jmljamkerja));
            EXPECT_EQ(text("jmllembur"), QString::fromLatin1(c.jmllembur));
            EXPECT_EQ(text("kategori"), QString::fromLatin1(c.kategori));
        }
        // The 08:10 arrival is painted late; a day without scans or request yellow.
        auto* m = f.DBGridEh1->queryModel();
        // The colour follows the lateness and not the category: this day is red although its
        // category is "Hadir Full".
        EXPECT_EQ(m->data(m->index(rowOf(q, "E001", "2024-03-01"), 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_EQ(m->data(m->index(rowOf(q, "E002", "2024-03-04"), 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    });
}

// The matrix has one row per name and one column per day number, so over two months a cell can
// stand for two dates. The steps build on each other: refused period, filled matrix, then an empty
// month that must clear it.
TEST_F(AttendanceReport, MatrixOverTwoMonthsAndThePeriodLimit)
{
    open([&](Tfr_LapAbsensiKaryawan& f) {
        // 2024 is a leap year: from 1 February to 1 March is 29 days, and three more to 4 March
        // make 32, one over the limit.
        f.tgl1->setDate(QDate(2024, 2, 1));
        f.tgl2->setDate(QDate(2024, 3, 4));  // 32 days
        f.bt_prosesClick();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Range Tanggal Maximal 31 hari...!"});
        // The refusal has to come before the reading: either the query never ran or it holds no
        // rows.
        EXPECT_FALSE(f.MyQAbsensi.isActive() && f.MyQAbsensi.rowCount() > 0);

        answers.clear();
        // From 5 February to 1 March is 25 days, and five more to 6 March make 30, which is within
        // the limit.
        f.tgl1->setDate(QDate(2024, 2, 5));
        f.tgl2->setDate(QDate(2024, 3, 6));  // 30 days, over two months
        // Changing the tab loads the matrix by itself; Refresh is not pressed before the rows are
        // read below.
        f.sPageControl1->setCurrentIndex(1);
        EXPECT_EQ(answers.messageTexts(), QStringList());
        const zdb::SqlQuery& m = f.MyQTransaksi;
        ASSERT_EQ(m.rowCount(), 3);  // ANI (two employees of one name share the row), BUDI, CICI
        // A name that is not found gives "?", so a missing row cannot pass for an empty cell.
        auto cell = [&](const char* nama, const char* field) {
            for (int r = 0; r < m.rowCount(); ++r)
                if (m.value(r, m.fieldIndex(QStringLiteral("nama"))).toString() == QLatin1String(nama))
                    return m.value(r, m.fieldIndex(QLatin1String(field))).toString();
            return QStringLiteral("?");
        };
        // E001 came at 08:30 on 5 March and at 08:40 on 5 February. Compared as texts, "08:40:00 -
        // 17:00:00" is greater at the fourth character, so February's day fills the cell.
        EXPECT_EQ(cell("ANI", "tgl_5"), "08:40:00 - 17:00:00");  // February's 5th is the greater text
        EXPECT_EQ(cell("ANI", "tgl_6"), "07:58:00 - 17:01:00");  // the other ANI's day
        EXPECT_EQ(cell("BUDI", "tgl_5"), "16:00:00");           // only the present scan
        EXPECT_EQ(cell("BUDI", "tgl_4"), "");                   // no scan at all
        EXPECT_EQ(cell("CICI", "tgl_2"), "");

        // A month without a day worked: each tab says so and shows nothing.
        f.tgl1->setDate(QDate(2024, 1, 1));
        f.tgl2->setDate(QDate(2024, 1, 31));
        // The matrix tab is still the current one, so it goes first, and the change to the other
        // tab comes after it.
        for (int tab : {1, 0}) {
            SCOPED_TRACE(tab);
            f.sPageControl1->setCurrentIndex(tab);
            // Cleared after the tab change, because that change can load and give the message
            // itself; only the one from Refresh is to be counted.
            answers.clear();
            f.bt_prosesClick();
            EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, Tidak ada data !"}));
            // The sum covers both grids, so rows of the earlier period may not remain on either
            // tab.
            EXPECT_EQ(f.DBGridEh1->model()->rowCount() + f.DBGridEh2->model()->rowCount(), 0);
        }
    });
}

// Each tab goes to its own file, which is read back from disk, so the test sees what a user would
// open.
TEST_F(AttendanceReport, ExportsBothTabsWithTheirHeaderLines)
{
    const QDir dir(ztest::testDb().appDir);
    open([&](Tfr_LapAbsensiKaryawan& f) {
        pick(f, {"E002"});
        f.tgl1->setDate(QDate(2024, 3, 1));
        for (int tab : {0, 1}) {
            SCOPED_TRACE(tab);
            f.sPageControl1->setCurrentIndex(tab);
            const QString path = dir.filePath(QStringLiteral("absensi_%1.xlsx").arg(tab));
            // The export first asks and then wants a file name, both within the click, so both
            // answers are queued ahead.
            answers.nextQuestion(true);
            answers.nextFileName(path);
            f.btnExportExcelClick();
            ASSERT_TRUE(QFileInfo::exists(path));
            const auto book = zsheet::readXlsx(path);
            ASSERT_TRUE(book);
            // Rows 0 to 3 are the company, the title, the employee line and the period; row 4
            // holds the headings and the data starts at row 5. That is the 5 in the row counts
            // below.
            const zsheet::SheetCells& s = book->sheets.front();
            EXPECT_EQ(s.rows[0][0].toString(), CompanyName);
            EXPECT_EQ(s.rows[1][0].toString(), tab == 0 ? "Laporan Absensi Karyawan" : "Laporan Transaksi Data Karyawan");
            EXPECT_TRUE(s.rows[2][0].toString().endsWith(QStringLiteral(" E002-BUDI"))) << s.rows[2][0].toString().toStdString();
            EXPECT_EQ(s.rows[3][0].toString(), "Tanggal 01/03/2024 s/d 15/03/2024");
            QStringList heading;
            for (const QVariant& v : s.rows[4])
                heading << v.toString();
            // The headings are the query's field names and not the captions on screen. Fields for
            // which the grid has no title, such as id_yux_periode, are exported too.
            if (tab == 0) {
                EXPECT_TRUE(heading.contains("kategori"));
                EXPECT_TRUE(heading.contains("id_yux_periode"));
                EXPECT_TRUE(heading.contains("link_photo_jam_out_scan"));
                EXPECT_EQ(s.rowCount(), 5 + 5);  // BUDI's five days
            } else {
                EXPECT_EQ(heading.mid(0, 4), (QStringList{"divisi_id", "nik", "nama", "tgl_1"}));
                EXPECT_EQ(heading.back(), "tgl_31");
                EXPECT_EQ(s.rowCount(), 5 + 1);
            }
        }
    });
}

TEST_F(AttendanceReport, VerificationWritesTheDayAndTellsThePhone)
{
    // A listener on this machine stands in for the notice service and keeps every body posted to
    // it.
    ztest::FormPostServer listener;
    ASSERT_TRUE(listener.isListening());
    listener.answer = R"({"message":"terkirim"})";
    setParam(QStringLiteral("HOST_NOTIF_YUX"), listener.url());
    open([&](Tfr_LapAbsensiKaryawan& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.bt_prosesClick();
        // Verify, then clear.
        for (const bool verify : {true, false}) {
            SCOPED_TRACE(verify);
            answers.nextQuestion(true);
            clickCell(f, rowOf(f.MyQAbsensi, "E001", "2024-03-05"), "verifikasi_hc");
            // Clearing stamps the user and the date just as verifying does: "1|501|2024-03-15|1"
            // becomes "0|501|2024-03-15|1". CONCAT_WS leaves out nulls, so an unset column would
            // shorten the text and fail the comparison.
            EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', verifikasi_hc, user_verifikasi_hc, tgl_verifikasi_hc, "
                                           "update_at IS NOT NULL) FROM %1.yux_report_periode WHERE nik='E001' AND tgl='2024-03-05'")
                                .arg(DbName)),
                      QStringLiteral("%1|501|2024-03-15|1").arg(verify ? 1 : 0));
            // The listener's list grows over the rounds, so the newest body is the last one. The
            // assertion also keeps back() from being called on an empty list.
            ASSERT_EQ(listener.bodies.size(), verify ? 1 : 2);
            const QByteArray body = listener.bodies.back();
            // In a multipart form a blank line parts the header from the value, and the line break
            // after it ends the value. The match therefore covers the whole value and not just its
            // beginning.
            EXPECT_TRUE(body.contains("name=\"title\"\r\n\r\nVerifikasi HC\r\n"));
            EXPECT_TRUE(body.contains("name=\"token\"\r\n\r\ntok-E001\r\n"));
            // The wording names the kind of request, here IZIN, because this day has one; a day
            // without a request is worded differently.
            const QByteArray notice = (QStringLiteral("Pengajuan IZIN Anda Tanggal 05/03/2024 telah di ") +
                                       (verify ? QStringLiteral("VERIFIKASI") : QStringLiteral("UNVERIFIKASI")) +
                                       QStringLiteral(" Oleh HC.\r\nNotifikasi ini dikirim Melalui Zentara."))
                                          .toUtf8();
            EXPECT_TRUE(body.contains(notice)) << body.toStdString();
            // The grid shows the day as it now stands.
            EXPECT_EQ(f.MyQAbsensi.value(rowOf(f.MyQAbsensi, "E001", "2024-03-05"), f.MyQAbsensi.fieldIndex(QStringLiteral("verifikasi_hc"))).toInt(),
                      verify ? 1 : 0);
        }
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.error_log").arg(DbName)), "0");

        // A No leaves the day alone and tells no one.
        answers.nextQuestion(false);
        clickCell(f, rowOf(f.MyQAbsensi, "E002", "2024-03-01"), "verifikasi_hc");
        // Still the two bodies from the rounds above.
        EXPECT_EQ(listener.bodies.size(), 2);
        EXPECT_EQ(value(QStringLiteral("SELECT verifikasi_hc FROM %1.yux_report_periode WHERE nik='E002' AND tgl='2024-03-01'").arg(DbName)), "0");
    });
}

// A verification has two steps, the write and then the notice. A notice that fails must not undo
// the write, and a write that fails must stop the notice.
TEST_F(AttendanceReport, NoticeDownIsLoggedAndFailedWriteTellsNoOne)
{
    // The server is destroyed at the end of the block and gives up its port. The number is kept,
    // so the address is well formed but nobody answers there.
    quint16 deadPort;
    {
        ztest::FormPostServer gone;
        deadPort = gone.port();
    }
    setParam(QStringLiteral("HOST_NOTIF_YUX"), QStringLiteral("http://127.0.0.1:%1/notif").arg(deadPort));
    open([&](Tfr_LapAbsensiKaryawan& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.bt_prosesClick();
        answers.nextQuestion(true);
        clickCell(f, rowOf(f.MyQAbsensi, "E002", "2024-03-01"), "verifikasi_hc");
        // The verification stays; the lost notice is in the error log, without the token.
        EXPECT_EQ(value(QStringLiteral("SELECT verifikasi_hc FROM %1.yux_report_periode WHERE nik='E002' AND tgl='2024-03-01'").arg(DbName)), "1");
        // Filtering by the menu code makes sure the entry was logged under this screen.
        const QString logged = value(QStringLiteral("SELECT ket FROM %1.error_log WHERE kd_menu='fr_LapAbsensiKaryawan'").arg(DbName));
        EXPECT_TRUE(logged.startsWith(QStringLiteral("Notifikasi Verifikasi HC E002 01/03/2024 gagal"))) << logged.toStdString();
        EXPECT_FALSE(logged.contains(QStringLiteral("tok-")));
    });

    // The server refuses the write: nothing is verified and nothing is posted.
    ztest::FormPostServer listener;
    setParam(QStringLiteral("HOST_NOTIF_YUX"), listener.url());
    // The trigger makes the database itself reject any update of the table, so the screen meets a
    // real write error. It is in place before the screen opens, since only the update is blocked
    // and the report can still be read.
    exec(QStringLiteral("CREATE TRIGGER %1.yux_refuse BEFORE UPDATE ON %1.yux_report_periode FOR EACH ROW "
                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris dikunci'")
             .arg(DbName));
    open([&](Tfr_LapAbsensiKaryawan& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.bt_prosesClick();
        answers.clear();
        answers.nextQuestion(true);
        clickCell(f, rowOf(f.MyQAbsensi, "E001", "2024-03-01"), "verifikasi_hc");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Verifikasi HC gagal disimpan")));
    });
    // The trigger belongs to the table and outlives the screen; left in place, it would refuse the
    // verifications of other tests.
    exec(QStringLiteral("DROP TRIGGER %1.yux_refuse").arg(DbName));
    // The listener was up all the time, so its empty list shows that the failed write held the
    // notice back, not an unreachable service.
    EXPECT_TRUE(listener.bodies.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi_hc FROM %1.yux_report_periode WHERE nik='E001' AND tgl='2024-03-01'").arg(DbName)), "0");
}

// A base address, the path stored with the day, and the address that may be opened from them.
struct PhotoCase {
    const char* name;
    const char* base;
    const char* path;
    const char* opened;  // nullptr: refused
};

// Tests the rule alone, without bank or screen.
TEST(AttendancePhoto, OnlyTheServicesOwnFilesOpen)
{
    // A base without a closing slash must keep its last folder: "/up" and "a.jpg" give
    // "/up/a.jpg", where plain URL resolution would give "/a.jpg". "scan/../../x.jpg" begins
    // inside the folder but ends one level above uploads. A path starting with "//" takes the
    // scheme from the base yet names its own host. The last case is refused for its base, which is
    // not a web address.
    const PhotoCase cases[] = {
        {"relative", "http://yux.bank.local/YUX_QWDT/uploads/", "scan/E001/0301.jpg",
         "http://yux.bank.local/YUX_QWDT/uploads/scan/E001/0301.jpg"},
        {"baseWithoutSlash", "https://yux.bank.local:8443/up", "a.jpg", "https://yux.bank.local:8443/up/a.jpg"},
        {"parentFolder", "http://yux.bank.local/YUX_QWDT/uploads/", "../../etc/passwd", nullptr},
        {"parentInside", "http://yux.bank.local/YUX_QWDT/uploads/", "scan/../../x.jpg", nullptr},
        {"otherHost", "http://yux.bank.local/YUX_QWDT/uploads/", "//evil.example/x.jpg", nullptr},
        {"absoluteUrl", "http://yux.bank.local/YUX_QWDT/uploads/", "http://evil.example/x.jpg", nullptr},
        {"fileScheme", "http://yux.bank.local/YUX_QWDT/uploads/", "file:///etc/passwd", nullptr},
        {"backslash", "http://yux.bank.local/YUX_QWDT/uploads/", "..\\x.jpg", nullptr},
        {"fileBase", "file:///home/", "a.jpg", nullptr},
    };
    for (const PhotoCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto url = attendance::photoAddress(QString::fromLatin1(c.base), QString::fromLatin1(c.path));
        // For an expected address, "refused" stands in for an empty result, so a failure prints a
        // readable text instead of reading a value that is not there. In the other branch the
        // address is read only when the check fails, that is, when there is one.
        if (c.opened)
            EXPECT_EQ(url ? url->toString() : QStringLiteral("refused"), QString::fromLatin1(c.opened));
        else
            EXPECT_FALSE(url) << url->toString().toStdString();
    }
}

// Follows the same rule through the grid: a click on a scan time opens that scan's photo.
TEST_F(AttendanceReport, PhotoClickOpensOnlyTheStoredAddress)
{
    setParam(QStringLiteral("HOST_FILE_YUX"), QStringLiteral("http://yux.bank.local/YUX_QWDT/uploads/"));
    // Puts a path that leaves the upload folder into the stored day itself, so the refusal has to
    // happen at the click.
    exec(QStringLiteral("UPDATE %1.yux_report_periode SET photo_jam_in_scan = '../secret.jpg' WHERE nik='E001' AND tgl='2024-03-01'")
             .arg(DbName));
    QStringList opened;
    // Notes the address instead of opening it on the desktop, and answers true as a successful
    // opening would.
    desktopOpenHook() = [&](const QUrl& u) {
        opened << u.toString();
        return true;
    };
    open([&](Tfr_LapAbsensiKaryawan& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.bt_prosesClick();
        clickCell(f, rowOf(f.MyQAbsensi, "E000", "2024-03-06"), "jam_in_scan");
        clickCell(f, rowOf(f.MyQAbsensi, "E002", "2024-03-01"), "jam_in_scan");  // no photo: nothing
        answers.clear();
        clickCell(f, rowOf(f.MyQAbsensi, "E001", "2024-03-01"), "jam_in_scan");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Alamat photo tidak dikenal")));
    });
    // Three clicks but one address: the day without a photo and the refused path have opened
    // nothing.
    EXPECT_EQ(opened, QStringList{"http://yux.bank.local/YUX_QWDT/uploads/scan/E000/0306.jpg"});
}

// An empty request kind gives "Absensi Anda", a given one "Pengajuan LEMBUR Anda"; the flag
// chooses between VERIFIKASI and UNVERIFIKASI. The date is written day first, so 4 March becomes
// 04/03/2024.
TEST(AttendanceNotice, WordsTheRequestOrTheDay)
{
    EXPECT_EQ(attendance::verificationNotice(QString(), QDate(2024, 3, 4), true),
              "Absensi Anda Tanggal 04/03/2024 telah di VERIFIKASI Oleh HC.\r\nNotifikasi ini dikirim Melalui Zentara.");
    EXPECT_EQ(attendance::verificationNotice(QStringLiteral("LEMBUR"), QDate(2024, 3, 1), false),
              "Pengajuan LEMBUR Anda Tanggal 01/03/2024 telah di UNVERIFIKASI Oleh HC.\r\nNotifikasi ini dikirim Melalui Zentara.");
}

}  // namespace
