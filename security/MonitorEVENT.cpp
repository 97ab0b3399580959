/*
 * Lists the scheduled events of one schema from information_schema and colours rows by the time of
 * day of their last run. The constructor sets the SQL, binds the schema and installs the row
 * colour callback before the first refresh. Refreshing uses the base form unchanged, because the
 * bound schema stays the same between runs.
 */
#include "security/MonitorEVENT.h"

#include "core/WuxosoftVAR.h"

// Compares times of day only, without the date. A last run at 23:50 seen at 08:00 is late, one at
// 07:00 is not. An invalid time becomes 00:00, which is later than no time of day, so an event
// that never ran is not late.
bool EventRowLate(const QTime& lastExecuted, const QTime& now)
{
    return (lastExecuted.isValid() ? lastExecuted : QTime(0, 0)) > now;
}

Tfr_MonitorEVENT::Tfr_MonitorEVENT(QWidget* parent)
    : Tfr_MonitorForm(QStringLiteral("fr_MonitorEVENT"), QStringLiteral("Monitor EVENT"), parent)
{
    setMonitorQuery(MyQEVENT);
    DBGrid1->setColumns({{QStringLiteral("EVENT_NAME"), QStringLiteral("EVENT NAME")},
                         {QStringLiteral("STARTS_T"), QStringLiteral("STARTS")},
                         {QStringLiteral("CREATED_T"), QStringLiteral("CREATED")},
                         {QStringLiteral("LAST_ALTERED_T"), QStringLiteral("LAST ALTERED")},
                         {QStringLiteral("LAST_EXECUTED_T"), QStringLiteral("LAST EXECUTED")}});
    // The configured main schema, not a fixed name: a bank whose schema is
    // named otherwise would see an empty list.
    MyQEVENT.setSql(QStringLiteral(
        "SELECT EVENT_SCHEMA, EVENT_NAME, DEFINER, EVENT_TYPE, INTERVAL_VALUE, INTERVAL_FIELD, STARTS, ENDS, STATUS, "
        "ON_COMPLETION, CREATED, LAST_ALTERED, LAST_EXECUTED, "
        "DATE_FORMAT(STARTS, '%d/%m/%Y %H:%i:%s') AS STARTS_T, DATE_FORMAT(CREATED, '%d/%m/%Y %H:%i:%s') AS CREATED_T, "
        "DATE_FORMAT(LAST_ALTERED, '%d/%m/%Y %H:%i:%s') AS LAST_ALTERED_T, "
        "DATE_FORMAT(LAST_EXECUTED, '%d/%m/%Y %H:%i:%s') AS LAST_EXECUTED_T, TIME_FORMAT(LAST_EXECUTED, '%H:%i:%s') AS LAST_TIME "
        "FROM information_schema.EVENTS WHERE EVENT_SCHEMA = :schema ORDER BY EVENT_SCHEMA, "
        "CASE INTERVAL_FIELD WHEN 'SECOND' THEN 1 WHEN 'MINUTE' THEN 2 WHEN 'HOUR' THEN 3 WHEN 'DAY' THEN 4 ELSE 9 END, "
        "LAST_EXECUTED DESC"));
    MyQEVENT.bindValue(QStringLiteral("schema"), DbName);
    DBGrid1->queryModel()->setRowColors([this](int row) -> std::optional<zgrid::QueryModel::RowColors> {
        // The pattern must match the TIME_FORMAT of LAST_TIME in the SQL. A NULL last run does not
        // parse and gives an invalid time, which EventRowLate treats as midnight.
        const QTime last = QTime::fromString(MyQEVENT.value(row, MyQEVENT.fieldIndex(QStringLiteral("LAST_TIME"))).toString(),
                                             QStringLiteral("HH:mm:ss"));
        if (!EventRowLate(last, QTime::currentTime()))
            return std::nullopt;
        return zgrid::QueryModel::RowColors{QColor(Qt::red), QColor(Qt::black)};
    });
    bt_refreshClick();
}
