#pragma once
// "Kirim Data Absensi Att2008": connects to the fingerprint attendance
// terminal (network, or a serial port written "COM" and a digit), shows
// its information and status, downloads a period's log reduced to the
// first and last time per employee and day (late arrivals and early
// departures in maroon, long days in bold), and sends the days to the HR
// database in one transaction with its import; an administrator copies the
// terminal's users with their fingerprint templates into absensi_karyawan.
// Employees' NIK and name come from the vendor's user table (USERINFO).

#include "channels/rules/AttendanceRules.h"
#include "core/FormTemplate.h"
#include "platform/attendance/TerminalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

class Tfr_KirimDataAbsensiATT2008 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_KirimDataAbsensiATT2008(QWidget* parent = nullptr);
    ~Tfr_KirimDataAbsensiATT2008() override;

    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_type_mesin = nullptr;
    QCheckBox* chk_skip_nik_kosong = nullptr;
    QPushButton* bt_connect = nullptr;
    QPushButton* bt_log = nullptr;
    QPushButton* bt_readuser = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;
    QLineEdit* user_id = nullptr;
    QPlainTextEdit* sMemo1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;

    // The day list as shown.
    const QVector<attendance::AttendanceDay>& days() const { return days_; }
    bool connected() const { return connected_; }
    zatt::TerminalDriver* driver() const { return driver_.get(); }

public slots:
    void bt_connectClick();
    void bt_logClick();
    void bt_saveClick();
    void bt_readuserClick();
    void bt_closeClick();
    void user_idExit();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void log(const QString& line);
    void connectTerminal();
    void disconnectTerminal();
    void setConnected(bool on);
    void showDays();
    bool tft() const { return cb_type_mesin->currentText() == u"TFT"; }
    void attTransaction(const zatt::ScanEvent& e);
    void enrollFinger(int number);
    void verifyEvent(int id);

    std::unique_ptr<zatt::TerminalDriver> driver_;
    bool connected_ = false;
    int machineNumber_ = 1;
    int deviceId_ = 1;
    QVector<attendance::VendorUser> users_;
    QVector<attendance::AttendanceDay> days_;
};

inline Tfr_KirimDataAbsensiATT2008* fr_KirimDataAbsensiATT2008 = nullptr;
