#pragma once
// The main menu's tree as data: every top menu, submenu header and item in
// menu order with its component name, caption and the state in which the
// menu form ships it. The form builds its menu bar from this table, the
// rights refresh and rebuild walk what was built, and the leaf items run
// the command registered under their name.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QObject;

enum MenuTreeFlag : unsigned {
    // Outside the rights system (always offered) or a submenu header that
    // disappears when nothing under it is offered; stored as the item's Tag.
    kMenuTag1 = 1,
    kMenuHidden = 2,
    kMenuDisabled = 4,
    // An item without a command: a click does nothing.
    kMenuNoCommand = 8,
};

struct MenuTreeEntry {
    int depth;                 // 0 top menu, 1 its item, 2 an item of a submenu
    const char* name;          // component name (the menu key is this from its second character)
    const char* caption;
    unsigned flags = 0;
    const char* hint = nullptr;      // nullptr: the caption
    const char* shortcut = nullptr;  // key sequence in portable text
};

const std::vector<MenuTreeEntry>& MainMenuTree();

// Item names of the leaves that run a command (items without children and
// without kMenuNoCommand), in menu order.
QStringList MainMenuCommandLeaves();

// An item's own enabled state. Qt reports an invisible action as disabled
// whatever it was set to; the rights walk reads the state the item keeps
// while hidden, so it is kept beside Qt's (which follows it whenever the
// item is visible).
bool MenuItemEnabled(const QAction* item);
void SetMenuItemEnabled(QAction* item, bool enabled);

// The hint the item was built with. The rights walk and the rebuild replace
// an item's hint by the name they show; path names are made from these, so
// that a second walk names an item as the first did.
QString MenuItemDesignHint(const QAction* item);

// Builds the tree into the menu bar: a QMenu per top menu and submenu, a
// QAction per leaf. Every item is a QAction named after its component (for
// a menu, its menuAction()), carrying its caption as text, its hint as
// status tip and its Tag as the property "Tag". `leafTriggered` is called
// with the leaf's action when it is clicked.
void BuildMainMenu(QMenuBar& bar, const std::function<void(QAction*)>& leafTriggered);
