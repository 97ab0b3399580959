#pragma once
// "User Administrator": who may use which menu item. Users and menu groups
// on the left, the items the chosen entry holds in the middle and the ones
// it lacks on the right; items move between the two, are copied from
// another entry or saved from the rights tree. Users are created, edited
// and (under an authoriser's approval) removed; groups created and removed;
// the user-by-menu matrix exported. Every change is saved at once in one
// transaction and the lists are read again, so they show what is stored.

#include "core/FormTemplate.h"
#include "security/UserRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

class Tfr_UserAdministrator : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_UserAdministrator(QWidget* parent = nullptr);
    ~Tfr_UserAdministrator() override;

    QListWidget* ListUser = nullptr;
    QListWidget* ListTrustee = nullptr;    // item data: kd_menu
    QListWidget* ListAvailable = nullptr;  // item data: kd_menu
    QToolButton* sb_add = nullptr;
    QToolButton* sb_del = nullptr;
    QToolButton* sb_add_all = nullptr;
    QToolButton* sb_del_all = nullptr;
    QToolButton* bt_tree_menu = nullptr;
    QToolButton* sb_finger_print = nullptr;
    QLineEdit* edcari = nullptr;
    QComboBox* cb_user = nullptr;
    QPushButton* bt_copy = nullptr;
    QCheckBox* chk_user_non_aktif = nullptr;
    QPushButton* bt_export = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* NewUser1 = nullptr;
    QAction* ChangePassword1 = nullptr;
    QAction* RemoveUser1 = nullptr;
    QAction* N1 = nullptr;
    QAction* R1 = nullptr;

    // Selects the entry of that name in ListUser and shows its rights.
    bool SelectEntry(const QString& name);
    // The selected entry's name (empty when none).
    QString SelectedEntry() const;

public slots:
    void chk_user_non_aktifClick();
    void ListUserClick();
    void sb_addClick();
    void sb_delClick();
    void sb_add_allClick();
    void sb_del_allClick();
    void bt_copyClick();
    void bt_tree_menuClick();
    void edcariChange();
    void PopupMenu1Popup();
    void NewUser1Click();
    void ChangePassword1Click();
    void RemoveUser1Click();
    void N1Click();
    void R1Click();
    void sb_finger_printClick();
    void bt_exportClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    userrights::Operator op() const;
    bool mayChangeRights() const;
    bool mayKeepGroups() const;
    bool refuseBlocked(const QString& name);
    void move(bool grant, bool all);
    bool save(const QStringList& script, const QString& question);
    void addGroups(QListWidget* list, QComboBox* combo);
    void removeEntryAndSelectPrevious();
    QStringList groups_;
};

inline Tfr_UserAdministrator* fr_UserAdministrator = nullptr;
