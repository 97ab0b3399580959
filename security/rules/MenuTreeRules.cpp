/*
 * Turns flat menu rows into an index-linked tree and answers clicks and text searches on it.
 * BuildMenuTree normalises and sorts its own copy first, because a child can only link to a node
 * already added. Parents and the selection are list positions, so reordering the nodes would break
 * them.
 */
#include "security/rules/MenuTreeRules.h"

#include <QHash>
#include <algorithm>

namespace security::rules {

int MenuLevel(int stored) { return stored == 0 ? 2 : stored; }

QString MenuOrderCode(const QString& stored) { return stored.isEmpty() ? QStringLiteral("999999") : stored; }

void SortMenuRows(QVector<MenuRow>& rows)
{
    for (MenuRow& r : rows) {
        r.level = MenuLevel(r.level);
        r.kd_urut = MenuOrderCode(r.kd_urut);
    }
    // Level is compared before the sub-menu pair, so a level 2 row coded "010200" comes before a
    // level 3 row coded "010101".
    std::stable_sort(rows.begin(), rows.end(), [](const MenuRow& a, const MenuRow& b) {
        const auto key = [](const MenuRow& r) {
            return std::make_tuple(r.kd_urut.mid(0, 2), r.level, r.kd_urut.mid(2, 2), r.kd_urut.mid(4, 2));
        };
        return key(a) < key(b);
    });
}

MenuTree BuildMenuTree(QVector<MenuRow> rows, const QSet<QString>& heldLowerCase)
{
    SortMenuRows(rows);
    MenuTree tree;
    QHash<int, int> lastAtLevel;  // level → node index added last in this build
    for (const MenuRow& r : rows) {
        TreeNode node;
        node.row = r;
        const bool held = heldLowerCase.contains(r.kd_menu.toLower());
        node.state = r.isPublic == 1 ? TickState::NoBox : held ? TickState::Ticked : TickState::Unticked;
        // A row whose upper level has not appeared yet gets -1 and stands as a top node.
        node.parent = r.level > 1 ? lastAtLevel.value(r.level - 1, -1) : -1;
        const int index = int(tree.nodes.size());
        tree.nodes << node;
        lastAtLevel.insert(r.level, index);
        if (held)
            tree.selected = index;
    }
    return tree;
}

TickState Toggled(TickState state)
{
    switch (state) {
    case TickState::Ticked: return TickState::Unticked;
    case TickState::Unticked: return TickState::Ticked;
    case TickState::NoBox: break;
    }
    return state;
}

int FindMenuNode(const MenuTree& tree, const QString& text)
{
    // Empty search text matches the first node, if there is one.
    const QString wanted = text.trimmed().toLower();
    for (int i = 0; i < tree.nodes.size(); ++i)
        if (tree.nodes[i].row.nm_menu.trimmed().toLower().contains(wanted))
            return i;
    return -1;
}

}  // namespace security::rules
