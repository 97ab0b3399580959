#pragma once
// "Monitor SYSTEM JOB TO DO": the server's job queue, the jobs its runner
// has not done yet, oldest first: the pending ones, with the error of their
// last failed attempt if any, and those it gave up or refused, with why.

#include "security/MonitorForm.h"

#include <QLabel>

class Tfr_MonitorJOBTODO : public Tfr_MonitorForm {
    Q_OBJECT
public:
    explicit Tfr_MonitorJOBTODO(QWidget* parent = nullptr);

    QLabel* LblRecord = nullptr;
    zdb::SqlQuery MyQJOBTODO;

public slots:
    void bt_refreshClick() override;
};
