#pragma once
// The menu's command table as a registry: every area registers the commands
// of its screens (item name, screen factory, what the command puts on the
// screen before showing it), and the main menu, the special actions and the
// tests run a command by its item name through RunMenuCommand, which follows
// the one rule of every menu command:
//   1. the checks that come before the right check (a refusal shows its own
//      warning and ends the command: nothing is registered or logged);
//   2. the right check with the menu key and the registered name (a refusal
//      ends the command silently);
//   3. the single instance of the screen, found by its component name among
//      the open screens or created;
//   4. the values the command sets on the screen;
//   5. modal: shown through ExecModal, then freed; non-modal: shown and left
//      open, and a second run brings the same instance to the front.
// An area's commands are registered by its own Register<Area>MenuCommands(),
// called once by the program at start-up (and by the area's tests).

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

struct MenuCommand {
    // Item of the main menu, "Mfr_" + name.
    QString item;
    // Menu key of the right check; empty means "fr_" + the item name after
    // "Mfr_".
    QString menuKey;
    // Name the right check registers and logs; empty means the item's
    // caption as the menu gives it (passed to RunMenuCommand).
    QString registeredName;
    // Component name of the single instance; empty means "fr_" + the item
    // name after "Mfr_".
    QString screenName;
    bool rightCheck = true;
    bool modal = true;
    // Checks before the right check; false ends the command (they show their
    // own warning).
    std::function<bool()> precheck;
    // Creates the screen (a Tfr_template or another dialog). Null for a
    // command that opens nothing (it then runs only `action`).
    std::function<QDialog*(QWidget* owner)> create;
    // Values the command puts on the screen before showing it.
    std::function<void(QDialog& screen)> prepare;
    // After a modal screen closes, before it is freed.
    std::function<void(QDialog& screen)> finished;
    // A command that opens no screen: runs after the right check.
    std::function<void()> action;
    // Commands whose menu key or screen depend on settings read at the click
    // (the double-entry voucher command) resolve themselves here; it may
    // return a different command to run in this one's place.
    std::function<const MenuCommand*()> resolve;
};

// The command of an item that opens a new `Screen` by the rules (menu key
// and component name from the item name).
template <typename Screen>
MenuCommand ScreenMenuCommand(const char* item)
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    c.create = [](QWidget* owner) -> QDialog* { return new Screen(owner); };
    return c;
}

// Registers (or replaces) the command of `command.item`.
void RegisterMenuCommand(MenuCommand command);
const MenuCommand* FindMenuCommand(const QString& item);
// Item names of every registered command, sorted.
QStringList RegisteredMenuItems();

// Runs the command of `item`. `caption` is the menu item's caption (the
// registered name unless the command names another). The owner of created
// screens is `owner` (the main menu form; may be null in tests). Returns the
// screen that was shown and is still open (non-modal), else null.
QDialog* RunMenuCommand(const QString& item, const QString& caption = QString(), QWidget* owner = nullptr);

// The menu key and the screen component name of an item by the rule.
QString MenuKeyOfItem(const QString& item);
QString ScreenNameOfItem(const QString& item);

// Open non-modal screen of this component name, else null.
QDialog* FindOpenScreen(const QString& screenName);
