#pragma once
// "Setting Koneksi Database": one connection profile of the settings file,
// with a test connection before it is stored. The program settings dialog
// fills it, shows it modally and stores the profile when Tag is 2; the
// dialog itself writes nothing.

#include "core/InputDialog.h"
#include "platform/db/SqlConnection.h"

#include <QCheckBox>

// The section of the profile being edited ("KONEKSI_nn"), set by the caller
// before showing the dialog: a test with blank credentials uses the ones
// stored there.
inline QString EditedProfileSection;

class Tfr_SettingKoneksi : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_SettingKoneksi(QWidget* parent = nullptr);
    ~Tfr_SettingKoneksi() override;

    QLineEdit* con_name = nullptr;
    QLineEdit* db_host = nullptr;
    QLineEdit* db_name1 = nullptr;
    QLineEdit* db_port = nullptr;
    QLineEdit* db_host_id = nullptr;
    QLineEdit* db_ip_vpn = nullptr;
    QLineEdit* db_username = nullptr;
    QLineEdit* db_password = nullptr;
    QLineEdit* db_name_report = nullptr;
    QCheckBox* chk_test_koneksi = nullptr;
    QCheckBox* chk_online = nullptr;
    QPushButton* bt_test = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    zdb::SqlConnection MyConTest{QStringLiteral("MyConTest")};

    // The settings file the profile belongs to (the program's own unless a
    // caller says otherwise).
    QString settingsFile;

public slots:
    void bt_testClick();
    void bt_saveClick();
    void con_nameChange();

protected:
    void done(int result) override;

private:
    // Connects with the typed values; shows the outcome; true when connected.
    bool testConnection();
};

inline Tfr_SettingKoneksi* fr_SettingKoneksi = nullptr;
