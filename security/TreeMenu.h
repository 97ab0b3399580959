#pragma once
// "Daftar Menu": the menu register as a tree, every item that needs a right
// with a box, ticked where the shown user holds it. Opened by the user
// administration, which saves the ticked items as the user's rights when the
// form closes with Tag 2 ("Simpan"). It writes nothing itself.

#include "core/FormTemplate.h"
#include "security/rules/MenuTreeRules.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

class Tfr_TreeMenu : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TreeMenu(QWidget* parent = nullptr);
    ~Tfr_TreeMenu() override;

    // Login name of the user whose rights are shown (the opener sets it).
    QString TreeUser;
    // Set for an operator who is no administrator: only the items this user
    // holds get a box, since he may hand out no other.
    QString ReachUser;

    QTreeWidget* TreeView1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QPushButton* bt_Pilih = nullptr;
    QPushButton* bt_keluar = nullptr;
    QPushButton* bt_info = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // The menu keys of the ticked items, in tree order.
    QStringList TickedMenuKeys() const;
    // The tree item of a menu key (null when absent).
    QTreeWidgetItem* ItemOf(const QString& kd_menu) const;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_PilihClick();
    void bt_keluarClick();
    void bt_infoClick();

private:
    void buildLayout();
    security::rules::MenuTree tree_;
    QVector<QTreeWidgetItem*> items_;  // the tree's nodes, in the same order
};

inline Tfr_TreeMenu* fr_TreeMenu = nullptr;
