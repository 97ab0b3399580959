#pragma once
// "Monitor SYSTEM JOB TO DO": the server's job queue, the jobs its runner
// has not done yet, oldest first: the pending ones, with the error of their
// last failed attempt if any (or of the lock they wait out, and when they
// are tried again), and those it gave up or refused, with why. A user who
// holds the right of the button "Jalankan Ulang" may queue a job the runner
// gave up again, once per request, logged with his name.

#include "security/MonitorForm.h"

#include <QLabel>

class Tfr_MonitorJOBTODO : public Tfr_MonitorForm {
    Q_OBJECT
public:
    explicit Tfr_MonitorJOBTODO(QWidget* parent = nullptr);

    QLabel* LblRecord = nullptr;
    QPushButton* bt_ulang = nullptr;
    zdb::SqlQuery MyQJOBTODO;

public slots:
    void bt_refreshClick() override;
    void bt_ulangClick();
};
