#include "security/MonitorJOBTODO.h"

#include "core/WuxosoftVAR.h"

Tfr_MonitorJOBTODO::Tfr_MonitorJOBTODO(QWidget* parent)
    : Tfr_MonitorForm(QStringLiteral("fr_MonitorJOBTODO"), QStringLiteral("Monitor SYSTEM JOB TO DO"), parent)
{
    setMonitorQuery(MyQJOBTODO);
    LblRecord = new QLabel(this);
    LblRecord->setObjectName(QStringLiteral("LblRecord"));
    bottomPanel->insertWidget(0, LblRecord);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("modul"), QStringLiteral("Modul")},
                         {QStringLiteral("job_todo"), QStringLiteral("JOBS TO DO")},
                         {QStringLiteral("is_done"), QStringLiteral("IS Done")},
                         {QStringLiteral("created"), QStringLiteral("Created"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("last_execute"), QStringLiteral("Last Execute"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("attempts"), QStringLiteral("Attempts")},
                         {QStringLiteral("last_error"), QStringLiteral("Error")}});
    MyQJOBTODO.setSql(QStringLiteral("SELECT * FROM %1.sys_jobtodo WHERE is_done <> 1 ORDER BY id").arg(DbName));
    bt_refreshClick();
}

void Tfr_MonitorJOBTODO::bt_refreshClick()
{
    runQuery();
    LblRecord->setText(QStringLiteral("Record Count : %1").arg(MyQJOBTODO.rowCount()));
}
