// Goal: operations see which branches have closed: the monitor lists every
// branch with its last closed day, counts those that closed today and
// those that did not, and paints the late ones red. Method: closing dates
// written straight into the parameters, the monitor opened from the menu.
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "ledger/MonitorEOD.h"
#include "tests/ledger/EodFixture.h"

using namespace eodtest;

namespace {

class MonitorEod : public EodTest {
protected:
    void SetUp() override
    {
        EodTest::SetUp();
        grant("akt1", "fr_MonitorEOD");
    }
    static QString rowsOf(Tfr_MonitorEOD& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQEOD.rowCount(); ++r)
            out << f.DBGrid1->queryModel()->displayText(r, 0) + u'|' + f.DBGrid1->queryModel()->displayText(r, 2)
                    + (f.RowLate(r) ? QStringLiteral("|late") : QString());
        return out.join(u';');
    }
};

TEST_F(MonitorEod, CountsAndMarksTheBranchesThatClosed)
{
    // The counters go by the server's date, the colours by the
    // workstation's: the two differ between midnight in Jakarta and midnight
    // where the workstation is, and on a test run's clock.
    const QDate serverToday = ztest::bankToday();
    const QDate workstationToday = QDate::currentDate();
    const int run = ledger::rules::HolidayRun(workstationToday, IsHoliday);
    const QString expected = closingText(ledger::rules::MonitorCounterDate(serverToday, workstationToday, run));
    const QString painted = closingText(ledger::rules::MonitorPaintDate(workstationToday, run));
    setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001"), expected);
    setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI010"), QStringLiteral("01/01/2024"));
    runFromMenu<Tfr_MonitorEOD>(answers, "Mfr_MonitorEOD", "Monitor EOD", [&](Tfr_MonitorEOD& f) {
        // One row per branch: the cash office's own closing date is no row.
        EXPECT_EQ(rowsOf(f), QStringLiteral("001|") + expected + (expected == painted ? QString() : QStringLiteral("|late"))
                                 + QStringLiteral(";010|01/01/2024|late"));
        EXPECT_EQ(f.lb_sudah_eod->text(), QStringLiteral("Done EOD 1"));
        EXPECT_EQ(f.lb_belum_eod->text(), QStringLiteral("Not EOD 1"));

        // A branch without a closing date has no row; Refresh reads again.
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='SYS_TANGGAL_TUTUP_TRANSAKSI010'").arg(DbName));
        click(f, "bt_refresh");
        EXPECT_EQ(f.MyQEOD.rowCount(), 1);
        EXPECT_EQ(f.lb_belum_eod->text(), QStringLiteral("Not EOD 0"));
    });
    // Office codes shorter than the setting says: nothing matches.
    setParam(QStringLiteral("PANJANG_KODE_KANTOR"), QStringLiteral("2"));
    Tfr_MonitorEOD f;
    EXPECT_EQ(f.MyQEOD.rowCount(), 0);
}

}  // namespace
