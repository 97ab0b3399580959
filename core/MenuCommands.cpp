/*
 * Keeps the registered commands in one hash and the open non-modal screens in another, and runs a
 * command from the first while consulting the second. Registration has to come before a run, since
 * an unknown item just gives null. Both hashes are unlocked statics, so use them from the GUI
 * thread, where the dialogs live.
 */
#include "core/MenuCommands.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <algorithm>

namespace {
QHash<QString, MenuCommand>& menuCommandTable()
{
    static QHash<QString, MenuCommand> table;
    return table;
}

// Open non-modal screens by component name (lower case: names are compared
// without regard to case).
QHash<QString, QPointer<QDialog>>& openMenuScreens()
{
    // An entry stays when its screen is freed; the QPointer turns null by itself, and the next
    // opening overwrites it.
    static QHash<QString, QPointer<QDialog>> screens;
    return screens;
}

// "Mfr_Kas" gives "Kas"; a name without the prefix comes back whole.
QString itemBaseName(const QString& item)
{
    return item.startsWith(QStringLiteral("Mfr_")) ? item.mid(4) : item;
}
}  // namespace

void RegisterMenuCommand(MenuCommand command)
{
    const QString key = command.item;
    menuCommandTable().insert(key, std::move(command));
}

// The pointer leads into the table itself, so do not keep it across a RegisterMenuCommand call,
// which may move the entries.
const MenuCommand* FindMenuCommand(const QString& item)
{
    const auto it = menuCommandTable().constFind(item);
    return it == menuCommandTable().constEnd() ? nullptr : &it.value();
}

QStringList RegisteredMenuItems()
{
    QStringList items = menuCommandTable().keys();
    std::sort(items.begin(), items.end());
    return items;
}

QString MenuKeyOfItem(const QString& item) { return QStringLiteral("fr_") + itemBaseName(item); }
QString ScreenNameOfItem(const QString& item) { return QStringLiteral("fr_") + itemBaseName(item); }

QDialog* FindOpenScreen(const QString& screenName)
{
    const QPointer<QDialog> screen = openMenuScreens().value(screenName.toLower());
    return screen.data();
}

QDialog* RunMenuCommand(const QString& item, const QString& caption, QWidget* owner)
{
    const MenuCommand* command = FindMenuCommand(item);
    if (!command)
        return nullptr;
    // Resolved one step deep: the replacement's own resolve is not called, and null keeps this
    // command. The defaults below still come from the item asked for.
    if (command->resolve) {
        if (const MenuCommand* other = command->resolve())
            command = other;
    }
    if (command->precheck && !command->precheck())
        return nullptr;
    if (command->rightCheck) {
        const QString key = command->menuKey.isEmpty() ? MenuKeyOfItem(item) : command->menuKey;
        const QString name = command->registeredName.isEmpty() ? caption : command->registeredName;
        if (!CheckMenuRight(LoginUser, key, name, false, 0, QString(), 0))
            return nullptr;
    }
    if (!command->create) {
        if (command->action)
            command->action();
        return nullptr;
    }
    const QString screenName = command->screenName.isEmpty() ? ScreenNameOfItem(item) : command->screenName;
    if (!command->modal) {
        if (QDialog* open = FindOpenScreen(screenName)) {
            // Runs again on a screen already in use, so prepare must cope with what is there.
            if (command->prepare)
                command->prepare(*open);
            open->show();
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    QDialog* screen = command->create(owner);
    if (!screen)
        return nullptr;
    screen->setObjectName(screenName);
    if (command->prepare)
        command->prepare(*screen);
    if (!command->modal) {
        // Closing then frees the screen, which is what empties its entry in the table.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        openMenuScreens().insert(screenName.toLower(), screen);
        screen->show();
        return screen;
    }
    ExecModal(*screen);
    if (command->finished)
        command->finished(*screen);
    // Freed after finished, which may still read the fields; finished runs whatever the result
    // code.
    delete screen;
    return nullptr;
}
