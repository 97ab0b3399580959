#pragma once
// "Daftar Perkiraan": the chart of accounts as a tree, every account under
// its parent, with a search by leading code characters. Read-only: the
// Delete key only takes a branch out of the view.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

class Tfr_TreePoskira : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TreePoskira(QWidget* parent = nullptr);
    ~Tfr_TreePoskira() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPushButton* bt_Pilih = nullptr;
    QPushButton* bt_keluar = nullptr;
    zdb::SqlQuery MyQPerkiraan;

    // Fills the tree from the chart in one update.
    void LoadTree();

public slots:
    void Edit1Change();
    void bt_PilihClick();
    void bt_keluarClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
};

inline Tfr_TreePoskira* fr_TreePoskira = nullptr;
