#pragma once
// "Entry My Reminder": one reminder of the logged-in user: its name and
// description, start and optional end, repetition and the channels by which
// the outside process reminds him. Tag 2: the caller writes the row.

#include "core/FormTemplate.h"
#include "security/rules/ReminderRules.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

class Tfr_EntryReminder : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryReminder(QWidget* parent = nullptr);

    QLabel* lbl_judul = nullptr;
    QLineEdit* nama_reminder = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QDateEdit* tgl_mulai = nullptr;
    QTimeEdit* jam_mulai = nullptr;
    QCheckBox* chk_tgl_selesai = nullptr;
    QDateEdit* tgl_selesai = nullptr;
    QTimeEdit* jam_selesai = nullptr;
    QCheckBox* chk_aktif = nullptr;
    QCheckBox* chk_repeat = nullptr;
    QGroupBox* gb_repeat = nullptr;
    QRadioButton* rd_repeat_year = nullptr;
    QRadioButton* rd_repeat_month = nullptr;
    QRadioButton* rd_repeat_week = nullptr;
    QRadioButton* rd_repeat_day = nullptr;
    QRadioButton* rd_repeat_custom = nullptr;
    QGroupBox* gb_day = nullptr;
    std::array<QCheckBox*, 7> chk_days{};  // chk_senin .. chk_minggu
    QCheckBox* chk_send_email = nullptr;
    QLineEdit* alamat_email = nullptr;
    QCheckBox* chk_send_sms = nullptr;
    QLineEdit* no_hp = nullptr;
    QCheckBox* chk_send_android = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_reset = nullptr;

    security::rules::ReminderPeriod period() const;
    void setPeriod(security::rules::ReminderPeriod p);
    std::array<int, 7> weekdays() const;

public slots:
    void bt_saveClick();
    void bt_resetClick();

protected:
    void reject() override;

private:
    void buildLayout();
    void updateStates();
    void dayToggled();
    void markChanged();
    bool quiet_ = false;
};
