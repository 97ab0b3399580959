#pragma once
// "Setting Delegasi User Cadangan": the entry of one delegation (the absent
// user, the period, the replacement and the level-up user, the reason),
// approved by an authoriser under "SETTING_USER_CADANGAN". The dialog
// writes nothing: Tag 2 tells its caller to write the row.

#include "core/FormTemplate.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_SettingUserCadangan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingUserCadangan(QWidget* parent = nullptr);

    QLineEdit* user_id = nullptr;
    QLineEdit* nama_user = nullptr;
    QPushButton* bt_search_user_id = nullptr;
    QDateEdit* tgl_mulai = nullptr;
    QDateEdit* tgl_akhir = nullptr;
    QLineEdit* user_id_pengganti = nullptr;
    QLineEdit* nama_user_cadangan = nullptr;
    QPushButton* bt_search_user_id_cadangan = nullptr;
    QLineEdit* user_id_level_up = nullptr;
    QLineEdit* nama_user_level_up = nullptr;
    QPushButton* bt_search_user_id_level_up = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // Fills a box as the user would and runs its leave check (the name
    // beside it follows); false when the id was refused.
    bool user_idExit();
    bool user_id_penggantiExit();
    bool user_id_level_upExit();

public slots:
    void bt_saveClick();
    void bt_search_user_idClick();
    void bt_search_user_id_cadanganClick();
    void bt_search_user_id_level_upClick();

protected:
    void reject() override;

private:
    void buildLayout();
    bool userExit(QLineEdit* box, QLineEdit* name, int which);
    void pickUser(QLineEdit* box, QLineEdit* name, const QString& where);
    QString branchOfficesOf(const QString& userId) const;
    bool authorise();
    void markChanged();
    bool filling_ = false;
};
