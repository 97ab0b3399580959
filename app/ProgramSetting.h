#pragma once
// "Program Setting", opened from the login form's Setting button before
// anybody logs in: the workstation's grid colours, the update package
// names, and the list of connection profiles (each edited in "Setting
// Koneksi Database"). Only the settings file and update.ini are written.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

// A colour chooser shown as a swatch; a click opens the colour dialog.
class ColorBox : public QPushButton {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    // As the settings file keeps it: the decimal Windows colour number.
    QString windowsColor() const;
    void setWindowsColor(const QString& decimal, const QColor& fallback);

private:
    void choose();
    QColor color_;
};

class Tfr_ProgramSetting : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ProgramSetting(QWidget* parent = nullptr);
    ~Tfr_ProgramSetting() override;

    ColorBox* ColorGridOddFront = nullptr;
    ColorBox* ColorGridOddBg = nullptr;
    ColorBox* ColorGridSelectedFront = nullptr;
    ColorBox* ColorGridSelectedBg = nullptr;
    ColorBox* ColorGridMinFront = nullptr;
    ColorBox* ColorGridMaxFront = nullptr;
    QLineEdit* ColorGridRow = nullptr;
    QLineEdit* nm_versi = nullptr;
    QLineEdit* nm_domain = nullptr;
    QLineEdit* nm_file_setup = nullptr;
    QLineEdit* nm_ip_sms = nullptr;
    QComboBox* cb_backup_db = nullptr;
    QLineEdit* con_host = nullptr;
    QLineEdit* con_port = nullptr;
    QLineEdit* con_db = nullptr;
    QLineEdit* con_host_id = nullptr;
    QLineEdit* con_ip_vpn = nullptr;
    QLineEdit* con_db_report = nullptr;
    QPushButton* bt_new = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

    // Profile number of each entry of cb_backup_db.
    QList<int> profileNumbers;

public slots:
    void cb_backup_dbChange();
    void bt_newClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_okClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    void fillProfileList(int selectIndex);
    // Shows the profile in the dialog and writes it on Tag 2.
    bool editProfile(int profileNumber, bool isNew);
    int selectedProfile() const { return profileNumbers.value(cb_backup_db->currentIndex(), 0); }
};

inline Tfr_ProgramSetting* fr_ProgramSetting = nullptr;
