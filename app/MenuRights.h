#pragma once
// Turns the menu register (`menu`) and the user's rights (`trust`, with
// delegation) into visible, enabled, hidden or disabled items of the main
// menu and their captions, and registers the whole tree in `menu`.
//
// The walk covers the top menus, their items and the items of their
// submenus. Items whose Tag is 1 stand outside the rights system; an item
// whose Tag is 0 is offered when the user holds its menu key (an
// administrator holds every registered key). Setting VISIBLE_MENU_DISABLE
// "YA" hides what is not offered, any other value only disables it. A
// submenu header or top menu with Tag 1 disappears when nothing under it is
// offered. A leaf whose screen is not in the program is greyed whatever the
// rights and offers nothing: a submenu all of whose items end greyed
// disappears as well.

#include <QString>
#include <functional>

class QAction;
class QMenuBar;

enum class MenuRightsWalk {
    // "Refresh Menu": every item made visible before it is decided on;
    // items missing from the register are registered with their path name;
    // captions up to 100 characters.
    Refresh,
    // The walk of the login before the menu is first shown: registers
    // nothing and makes nothing visible (items shipped hidden stay hidden);
    // captions up to 200 characters.
    Login,
};

// Whether a leaf (an item without sub-items) runs a command here.
using MenuLeafRuns = std::function<bool(const QAction&)>;

// Applies the rights; `runs`, when given, tells the leaves that run a
// command from those greyed for want of their screen. A failing rights
// query raises zdb::DbError and leaves the menu as it was.
void ApplyMenuRights(QMenuBar& bar, MenuRightsWalk walk, const MenuLeafRuns& runs = {});

// "Rebuild Menu": registers every item with its level (1 top menu, 2 item,
// 3 submenu item), its order code (two digits per position) and its public
// flag (its Tag), and hides the headers with nothing offered under them.
void RebuildMenuRegister(QMenuBar& bar);

// The menu key of an item: its component name, trimmed, from the second
// character on, at most 100 characters ("Mfr_DroppingKas" gives
// "fr_DroppingKas").
QString MenuKeyOfAction(const QAction& item);

// The caption the walk makes of a name to show: the text two characters
// after the first "-", at most `limit` characters; a name without "-"
// whole.
QString CaptionWithoutPath(const QString& name, int limit);
