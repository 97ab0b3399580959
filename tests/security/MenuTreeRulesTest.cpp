// Goal: the menu tree puts every register row where the menu has it: a
// stored level 0 at level 2, an item without order code after the others of
// its top menu, each item under the item added last one level up; public
// items have no box and never tick; the held keys tick regardless of case;
// the search finds the first match only. Expected trees written by hand.
#include "security/rules/MenuTreeRules.h"

#include <gtest/gtest.h>

namespace {

using namespace security::rules;

// The tree as "name<parent name>[state]" lines, in tree order.
QStringList shape(const MenuTree& t)
{
    QStringList out;
    for (const TreeNode& n : t.nodes) {
        const QString parent = n.parent < 0 ? QStringLiteral("-") : t.nodes[n.parent].row.nm_menu;
        const char* state = n.state == TickState::NoBox ? "" : n.state == TickState::Ticked ? "x" : "o";
        out << n.row.nm_menu + u'<' + parent + u'[' + QString::fromLatin1(state) + u']';
    }
    return out;
}

TEST(MenuTreeRules, RowsLandWhereTheMenuHasThem)
{
    // Given out of order, as the register may hold them.
    const QVector<MenuRow> rows = {
        {"Mfr_Lain", "Lain", 2, "", 0},                 // no order code: read as "999999"
        {"Mfr_Tab", "Tabungan", 1, "020000", 1},
        {"Mfr_Setor", "Setoran", 0, "020100", 0},       // level 0 read as 2
        {"Mfr_File", "File", 1, "010000", 1},
        {"Mfr_Tarik", "Penarikan", 2, "020200", 0},
        {"Mfr_Lap", "Laporan", 2, "020300", 1},
        {"Mfr_LapSaldo", "Lap Saldo", 3, "020301", 0},
        {"Mfr_Printer", "Setup Printer", 2, "010100", 1},
    };
    const MenuTree t = BuildMenuTree(rows, {QStringLiteral("mfr_setor"), QStringLiteral("mfr_lapsaldo")});
    EXPECT_EQ(shape(t), (QStringList{"File<-[]", "Setup Printer<File[]", "Tabungan<-[]", "Setoran<Tabungan[x]",
                                      "Penarikan<Tabungan[o]", "Laporan<Tabungan[]", "Lap Saldo<Laporan[x]",
                                      "Lain<Tabungan[o]"}))
        << shape(t).join(u' ').toStdString();
    // An item without order code reads "999999": after every other item,
    // under the level-1 item added last in this build.
    EXPECT_EQ(t.nodes.last().row.kd_urut, QStringLiteral("999999"));
    EXPECT_EQ(t.nodes[3].row.level, 2);
    EXPECT_EQ(t.selected, 6) << "the last held item added is the selected one";
}

TEST(MenuTreeRules, LevelWithoutAParentBecomesATopNode)
{
    const MenuTree t = BuildMenuTree({{"A", "Anak", 3, "010101", 0}, {"B", "Induk", 1, "010000", 0}}, {});
    EXPECT_EQ(shape(t), (QStringList{"Induk<-[o]", "Anak<-[o]"}));
    EXPECT_EQ(t.selected, -1);
}

TEST(MenuTreeRules, TogglingAndSearch)
{
    EXPECT_EQ(Toggled(TickState::Ticked), TickState::Unticked);
    EXPECT_EQ(Toggled(TickState::Unticked), TickState::Ticked);
    EXPECT_EQ(Toggled(TickState::NoBox), TickState::NoBox) << "a public item never ticks";

    const MenuTree t = BuildMenuTree({{"A", "Laporan Tabungan", 1, "010000", 0}, {"B", "  Laporan Kredit ", 1, "020000", 0}}, {});
    EXPECT_EQ(FindMenuNode(t, QStringLiteral(" LAPORAN ")), 0) << "the first match, every time";
    EXPECT_EQ(FindMenuNode(t, QStringLiteral("kredit")), 1);
    EXPECT_EQ(FindMenuNode(t, QStringLiteral("deposito")), -1);
}

}  // namespace
