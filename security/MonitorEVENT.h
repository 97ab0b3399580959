#pragma once
// "Monitor EVENT": the scheduled events of the database server in the
// bank's main schema, the short intervals first. A row whose last run's
// time of day lies after the present time of day is drawn red.

#include "security/MonitorForm.h"

#include <QTime>

// Whether an event last run at `lastExecuted` (its time of day; an event
// that never ran counts as midnight) is drawn red at `now`.
bool EventRowLate(const QTime& lastExecuted, const QTime& now);

class Tfr_MonitorEVENT : public Tfr_MonitorForm {
    Q_OBJECT
public:
    explicit Tfr_MonitorEVENT(QWidget* parent = nullptr);

    zdb::SqlQuery MyQEVENT;
};
