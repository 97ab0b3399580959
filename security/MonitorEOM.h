#pragma once
// "Monitor Status EOM Otomatis": the steps of the automatic month-end run
// of one month, with their progress, re-read every two seconds from the
// first refresh until the screen is closed. Unfinished steps are bold.

#include "security/MonitorForm.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTimer>
#include <QVariant>

// Whether a step with this gauge (null when it has no record count) is
// still running: drawn bold.
bool EomStepUnfinished(const QVariant& gauge);

class Tfr_MonitorEOM : public Tfr_MonitorForm {
    Q_OBJECT
public:
    explicit Tfr_MonitorEOM(QWidget* parent = nullptr);

    QComboBox* sBulan = nullptr;
    QSpinBox* sTahun = nullptr;
    QTimer* Timer1 = nullptr;
    zdb::SqlQuery MyQMonitorEOM;

public slots:
    void bt_refreshClick() override;
};
