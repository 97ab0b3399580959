#pragma once
// "Screen Time Out": the minutes without input after which the main menu
// locks the program behind the password form (Configuration / ScreenTimeOut
// in the settings file, 3 to 240; 3 when missing).

#include "core/FormTemplate.h"

#include <QPushButton>
#include <QSpinBox>

constexpr int kScreenTimeOutMin = 3;
constexpr int kScreenTimeOutMax = 240;

class Tfr_ScreenTimeOut : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ScreenTimeOut(QWidget* parent = nullptr);
    ~Tfr_ScreenTimeOut() override;

    QSpinBox* edTimeOut = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void bt_saveClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
};

inline Tfr_ScreenTimeOut* fr_ScreenTimeOut = nullptr;
