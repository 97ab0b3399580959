/*
 * Shows the jobs of sys_jobtodo that are not marked done and lets a user with a separate right
 * queue a failed one again. The constructor sets the query and runs the first refresh, which also
 * updates the record count. A re-run checks the current row, asks for confirmation, then saves the
 * procedure call and its log line as one script and refreshes the list.
 */
#include "security/MonitorJOBTODO.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace {

// The button's right: granted apart from the monitor's own, which only reads.
constexpr const char* kUlangRight = "fr_MonitorJOBTODOUlang";

}  // namespace

Tfr_MonitorJOBTODO::Tfr_MonitorJOBTODO(QWidget* parent)
    : Tfr_MonitorForm(QStringLiteral("fr_MonitorJOBTODO"), QStringLiteral("Monitor SYSTEM JOB TO DO"), parent)
{
    setMonitorQuery(MyQJOBTODO);
    LblRecord = new QLabel(this);
    LblRecord->setObjectName(QStringLiteral("LblRecord"));
    bottomPanel->insertWidget(0, LblRecord);
    bt_ulang = ScreenButton(this, "bt_ulang", QStringLiteral("Jalankan Ulang"));
    // Placed by the position of Refresh rather than a fixed index, so it stays directly left of it
    // whatever was inserted before.
    bottomPanel->insertWidget(bottomPanel->indexOf(bt_refresh), bt_ulang);
    // Without the right the button is hidden, while the list itself still works.
    bt_ulang->setVisible(CheckMenuRight(LoginUser, QString::fromLatin1(kUlangRight), QStringLiteral("Jalankan Ulang Job"), false));
    connect(bt_ulang, &QPushButton::clicked, this, &Tfr_MonitorJOBTODO::bt_ulangClick);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("modul"), QStringLiteral("Modul")},
                         {QStringLiteral("job_todo"), QStringLiteral("JOBS TO DO")},
                         {QStringLiteral("is_done"), QStringLiteral("IS Done")},
                         {QStringLiteral("created"), QStringLiteral("Created"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("last_execute"), QStringLiteral("Last Execute"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("attempts"), QStringLiteral("Attempts")},
                         {QStringLiteral("waits"), QStringLiteral("Waits")},
                         {QStringLiteral("next_try"), QStringLiteral("Next Try"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("last_error"), QStringLiteral("Error")},
                         {QStringLiteral("rerun_by"), QStringLiteral("Re-run By")},
                         {QStringLiteral("rerun_at"), QStringLiteral("Re-run At"), zgrid::CellFormat::DateTime}});
    MyQJOBTODO.setSql(QStringLiteral("SELECT * FROM %1.sys_jobtodo WHERE is_done <> 1 ORDER BY id").arg(DbName));
    bt_refreshClick();
}

void Tfr_MonitorJOBTODO::bt_refreshClick()
{
    runQuery();
    LblRecord->setText(QStringLiteral("Record Count : %1").arg(MyQJOBTODO.rowCount()));
}

// The job of the current row, when the runner gave it up, goes back to the
// queue with a fresh set of attempts; the server refuses any other (a
// second press, another user's monitor that queued it already), so one
// request runs it once. The request and its log line are one save.
void Tfr_MonitorJOBTODO::bt_ulangClick()
{
    // The grid's row number is used directly as the query's row index, so both must keep the same
    // order. An empty list or no current row ends here.
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= MyQJOBTODO.rowCount()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    auto cell = [&](const char* field) { return MyQJOBTODO.value(row, MyQJOBTODO.fieldIndex(QString::fromLatin1(field))); };
    // Taken as copies now, because the refresh at the end re-reads the query and the row may be
    // gone by then.
    const QString id = cell("id").toString();
    const QString job = cell("job_todo").toString();
    // Only state 2 may be queued again; a job still pending, for example with 0, is turned away.
    // The row may be older than the server's state, so this check only spares a useless request
    // and the procedure still decides.
    if (cell("is_done").toInt() != 2) {
        ShowMsg(2, QStringLiteral("Hanya job yang gagal yang dapat dijalankan ulang...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Jalankan ulang job %1 ?\n%2").arg(id, job)))
        return;
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_jobtodo_ulang(%2, %3);").arg(DbName, id, QuotedStr(LoginUserId));
    script << UserLogStatement(objectName(), QStringLiteral("Jalankan ulang job %1: %2").arg(id, job)) + u';';
    SaveOptions options;
    options.errorFirst = true;
    SaveAction save(objectName());
    if (save.run(script, options) == SaveOutcome::Saved)
        ShowMsg(1, QStringLiteral("Job %1 diantrikan ulang...!").arg(id));
    // Runs whether the save succeeded or not, so a row that another user has queued meanwhile is
    // shown in its present state.
    bt_refreshClick();
}
