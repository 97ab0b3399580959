#pragma once
// The menu register as a tree with one user's rights ticked: the rows of
// `menu` in menu order, each under the item last added one level up.

#include <QSet>
#include <QString>
#include <QVector>

namespace security::rules {

struct MenuRow {
    QString kd_menu;
    QString nm_menu;
    int level = 0;
    QString kd_urut;
    int isPublic = 0;
};

enum class TickState { NoBox, Unticked, Ticked };

struct TreeNode {
    MenuRow row;       // level and order code as read (0 → 2, empty → "999999")
    int parent = -1;   // index into the node list; -1 for a top node
    TickState state = TickState::Unticked;
};

struct MenuTree {
    QVector<TreeNode> nodes;  // in menu order: a parent always before its children
    int selected = -1;        // the last held item added
};

// A stored level 0 counts as level 2; an empty order code as "999999", so
// that such items come after every other of their top menu.
int MenuLevel(int stored);
QString MenuOrderCode(const QString& stored);

// Menu order: the top-menu pair of the order code, then the level, then the
// sub-menu pair, then the item pair.
void SortMenuRows(QVector<MenuRow>& rows);

// Builds the tree from the rows (sorted here) and the menu keys the user
// holds (compared without regard to case). Public items get no box.
MenuTree BuildMenuTree(QVector<MenuRow> rows, const QSet<QString>& heldLowerCase);

// What a click on the box or the Space key makes of a state.
TickState Toggled(TickState state);

// The first node, from the top, whose trimmed lower-case text contains the
// trimmed lower-case search text; -1 when none does.
int FindMenuNode(const MenuTree& tree, const QString& text);

}  // namespace security::rules
