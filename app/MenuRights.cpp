/*
 * Decides which items of the main menu the user is offered and writes the menu tree to the
 * register. The rights walk first loads every registered key with the user's holding into a hash,
 * then goes down the tree, decides each item with Tag 0, greys leaves without a screen and finally
 * hides headers left empty. Children are handled before their header is judged, because the header
 * depends on their count. The rebuild decides no rights: it works from the visible and enabled
 * flags as it finds them, so its result depends on the walk that ran before.
 */
#include "app/MenuRights.h"

#include "app/MenuTree.h"

#include "core/DataModule.h"
#include "core/FormTemplate.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace {

// A leaf gives an empty list, so callers can loop over it without testing for a submenu.
QList<QAction*> childItems(const QAction* item)
{
    return item->menu() ? item->menu()->actions() : QList<QAction*>();
}

// Looks at the item's own flags only; a hidden header above it makes no difference here.
bool offeredNow(const QAction* item) { return item->isVisible() && MenuItemEnabled(item); }

QString joinPath(const QStringList& hints) { return hints.join(QStringLiteral(" - ")); }

// One row of the rights query for a registered key.
struct RegisteredMenu {
    QString heldKey;  // trust.kd_menu: the key as the user holds it, empty when he does not
    QString name;     // nm_menu
};

// Meant for a single walk: the rights are added to the hash and never cleared, so a second run on
// the same object would keep the old rows.
class RightsWalker {
public:
    RightsWalker(MenuRightsWalk walk, MenuLeafRuns runs) : walk_(walk), runs_(std::move(runs)) {}

    void run(QMenuBar& bar)
    {
        hideMode_ = GetParam(QStringLiteral("VISIBLE_MENU_DISABLE"), QStringLiteral("YA")) == QStringLiteral("YA");
        admin_ = IsAdminUser(LoginUser);
        // Has to come before the loop: if the query throws, no item has been touched yet.
        readRights();

        const bool refresh = walk_ == MenuRightsWalk::Refresh;
        for (QAction* top : bar.actions()) {
            if (refresh) {
                // An earlier walk may have hidden this top menu as empty. It is brought back
                // before its items are decided, and hidden again at the end if still nothing is
                // offered.
                if (hideMode_ && MenuItemEnabled(top))
                    top->setVisible(true);
                if (!hideMode_ && top->isVisible())
                    SetMenuItemEnabled(top, true);
            }
            const QString topHint = MenuItemDesignHint(top);
            int offered = 0;
            const QList<QAction*> items = childItems(top);
            for (QAction* item : items) {
                // Needed because the decision below never shows an item, it only enables or hides
                // it. Without this, an item hidden by an earlier walk would stay hidden after the
                // right was granted.
                if (refresh)
                    item->setVisible(true);
                if (!item->isSeparator() && Tfr_template::tagOf(item) == 0)
                    decide(*item, {topHint, MenuItemDesignHint(item)}, 1);
                // Must follow the decision, which may just have enabled the item.
                greyWithoutScreen(*item);
                const QString itemHint = MenuItemDesignHint(item);
                int subOffered = 0;
                const QList<QAction*> subs = childItems(item);
                for (QAction* sub : subs) {
                    if (refresh)
                        sub->setVisible(true);
                    if (sub->isSeparator())
                        continue;
                    if (Tfr_template::tagOf(sub) == 0) {
                        decide(*sub, {topHint, itemHint, MenuItemDesignHint(sub)}, 2);
                        // The greying stands first in the condition so that it runs for every
                        // sub-item; swapped round, a sub-item not offered would skip it.
                        if (!greyWithoutScreen(*sub) && offeredNow(sub))
                            ++subOffered;
                    } else if (!greyWithoutScreen(*sub)) {
                        // An item with Tag 1 counts as soon as it has its screen; its visible and
                        // enabled flags are not consulted.
                        ++subOffered;
                    }
                }
                // Hiding the header before the test below keeps it out of the top menu's count.
                // Example: a top menu with Tag 1 holds one submenu with Tag 1, whose two items are
                // both refused; the submenu counts 0 and is hidden, the top menu then counts 0 and
                // is hidden too.
                if (subOffered == 0 && Tfr_template::tagOf(item) == 1 && !subs.isEmpty())
                    item->setVisible(false);  // an empty submenu
                if (!item->isSeparator() && offeredNow(item))
                    ++offered;
            }
            if (offered == 0 && Tfr_template::tagOf(top) == 1 && !items.isEmpty())
                top->setVisible(false);
        }
    }

private:
    // A leaf without its screen is greyed, whatever the rights gave it;
    // true when it was.
    bool greyWithoutScreen(QAction& item) const
    {
        // Without a runs function no leaf is greyed; separators and items with a submenu are never
        // leaves.
        if (!runs_ || item.isSeparator() || item.menu() || runs_(item))
            return false;
        SetMenuItemEnabled(&item, false);
        return true;
    }

    void readRights()
    {
        // The left join keeps registered menus the user does not hold, with an empty held key, so
        // that their names are still known. Menus with public 2 do not come back and are treated
        // below like unregistered ones. All values go into one arg call, so a percent sign inside
        // one of them is not taken for a placeholder.
        const QString sql = StatementPrefix()
            + QStringLiteral("SELECT DISTINCT trust.kd_menu, menu.kd_menu as menu2, menu.nm_menu "
                             "FROM %1.menu "
                             "  LEFT JOIN (SELECT kd_menu FROM %2.trust "
                             "     WHERE trust.user IN  "
                             "       (SELECT `user` FROM %2.`user` "
                             "       WHERE user_id IN ( %3 ) "
                             "       ) "
                             "     ) trust ON trust.kd_menu=menu.kd_menu "
                             " WHERE menu.public<>2 ")
                  .arg(DbName, DbSecurity, RightHolderIdsSql());
        zdb::SqlQuery& q = dm_qln1->MyQuery1;
        q.close();
        q.clearMacros();
        q.setSql(sql);
        q.openOrThrow();
        // Keys are looked up without regard to case, the first row counting,
        // as the register's collation compares them.
        for (q.first(); !q.eof(); q.next()) {
            const QString key = q.text(QStringLiteral("menu2")).toLower();
            // QHash::insert would replace an existing entry, so the test is what makes the first
            // row win.
            if (!rights_.contains(key))
                rights_.insert(key, {q.text(QStringLiteral("kd_menu")), q.text(QStringLiteral("nm_menu"))});
        }
        q.first();
    }

    // Decides one item whose Tag is 0; `path` holds the hints from the top
    // menu down to the item, `depth` how often the leading path part is cut
    // off the caption.
    void decide(QAction& item, const QStringList& path, int depth)
    {
        const QString pathName = joinPath(path);
        const QString key = MenuKeyOfAction(item);
        QString shown = pathName;
        // An administrator is allowed even when the key is missing from the register.
        bool allowed = admin_;
        const auto it = rights_.constFind(key.toLower());
        if (it != rights_.constEnd()) {
            // The key as held must match exactly: a trust row that differs
            // only in case grants nothing.
            allowed = admin_ || it->heldKey == key;
            shown = it->name;
        } else if (walk_ == MenuRightsWalk::Refresh) {
            // Called to register the item; its result is not used, so a user who is no
            // administrator is still refused in this walk. Level 0 and an empty order code are
            // passed, as the position in the tree is not known here.
            CheckMenuRight(LoginUser, key, pathName, false, 0, QString(), 0);
        }
        if (allowed)
            SetMenuItemEnabled(&item, true);
        else if (hideMode_)
            item.setVisible(false);
        else
            SetMenuItemEnabled(&item, false);
        const int limit = walk_ == MenuRightsWalk::Refresh ? 100 : 200;
        QString caption = shown;
        // One cut for each leading part. With depth 2, "Kas - Transaksi - Dropping Kas" becomes
        // "Transaksi - Dropping Kas" and then "Dropping Kas". The full text stays readable in the
        // status tip.
        for (int i = 0; i < depth; ++i)
            caption = CaptionWithoutPath(caption, limit);
        item.setStatusTip(shown);
        item.setText(caption);
    }

    MenuRightsWalk walk_;
    MenuLeafRuns runs_;
    bool hideMode_ = true;
    bool admin_ = false;
    QHash<QString, RegisteredMenu> rights_;
};

// Positions count from zero and a negative one is left out: (1, 2) gives "0102" and (1, 2, 0)
// gives "010200".
QString orderCode(int i, int j = -1, int k = -1)
{
    QString code = ZeroPad(i, 2);
    if (j >= 0)
        code += ZeroPad(j, 2);
    if (k >= 0)
        code += ZeroPad(k, 2);
    return code;
}

// The right check is used for its registering; whether the user holds the right does not matter
// here.
void registerItem(const QAction& item, const QString& name, int level, const QString& order, int isPublic)
{
    CheckMenuRight(LoginUser, MenuKeyOfAction(item), name, false, level, order, isPublic);
}

}  // namespace

QString MenuKeyOfAction(const QAction& item) { return item.objectName().trimmed().mid(1).left(100); }

QString CaptionWithoutPath(const QString& name, int limit)
{
    const qsizetype dash = name.indexOf(u'-');
    if (dash < 0)
        return name;
    // Skips the dash and the blank after it, so it relies on the " - " that joinPath puts between
    // the parts.
    return name.mid(dash + 2, limit);
}

void ApplyMenuRights(QMenuBar& bar, MenuRightsWalk walk, const MenuLeafRuns& runs)
{
    RightsWalker(walk, runs).run(bar);
}

void RebuildMenuRegister(QMenuBar& bar)
{
    const QList<QAction*> tops = bar.actions();
    for (int i = 0; i < tops.size(); ++i) {
        QAction* top = tops[i];
        const int topTag = Tfr_template::tagOf(top);
        const QString topHint = MenuItemDesignHint(top);
        // A top menu with another Tag gets no row of its own, though its items are still
        // registered.
        if (!top->isSeparator() && topTag == 1)
            registerItem(*top, topHint, 1, orderCode(i) + QStringLiteral("0000"), 1);
        int offered = 0;
        const QList<QAction*> items = childItems(top);
        for (int j = 0; j < items.size(); ++j) {
            QAction* item = items[j];
            // Separators are passed over but keep their index, so order codes may have gaps: an
            // item after a separator at position 2 gets 03.
            if (item->isSeparator())
                continue;
            const int itemTag = Tfr_template::tagOf(item);
            const QString itemPath = joinPath({topHint, MenuItemDesignHint(item)});
            registerItem(*item, itemPath, 2, orderCode(i, j), itemTag);
            int subOffered = 0;
            const QList<QAction*> subs = childItems(item);
            for (int k = 0; k < subs.size(); ++k) {
                QAction* sub = subs[k];
                if (sub->isSeparator())
                    continue;
                const QString subPath = joinPath({topHint, MenuItemDesignHint(item), MenuItemDesignHint(sub)});
                registerItem(*sub, subPath, 3, orderCode(i, j, k), Tfr_template::tagOf(sub));
                if (offeredNow(sub))
                    ++subOffered;
                sub->setStatusTip(subPath);
                sub->setText(CaptionWithoutPath(CaptionWithoutPath(subPath, 100), 100));
            }
            if (subOffered == 0 && itemTag == 1 && !subs.isEmpty()) {
                // Registers the header again with a six-digit code, "0102" becoming "010200".
                // Hiding it afterwards also makes the next condition fail, so it is not registered
                // a third time.
                registerItem(*item, itemPath, 2, orderCode(i, j) + QStringLiteral("00"), 1);
                item->setVisible(false);
            }
            if (offeredNow(item) && subOffered == 0) {
                registerItem(*item, itemPath, 2, orderCode(i, j) + QStringLiteral("00"), itemTag);
                ++offered;
            }
        }
        if (offered == 0 && topTag == 1 && !items.isEmpty()) {
            registerItem(*top, topHint, 1, orderCode(i) + QStringLiteral("0000"), 1);
            top->setVisible(false);
        }
    }
}
