#pragma once
// "Change History": the program's release notes, a text file beside the
// program named after it ("ChangeHistory" + program name + ".txt").

#include "core/FormTemplate.h"

#include <QPlainTextEdit>
#include <QPushButton>

// The release-notes file of the program as it is named on this workstation.
QString ChangeHistoryFile();

class Tfr_ChangeHistory : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ChangeHistory(QWidget* parent = nullptr);
    ~Tfr_ChangeHistory() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* bt_ok = nullptr;

public slots:
    void bt_okClick();

protected:
    void FormCreate() override;

private:
    QString programName_;
};

inline Tfr_ChangeHistory* fr_ChangeHistory = nullptr;
