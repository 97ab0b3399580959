#include "security/TreeMenu.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

using namespace security::rules;

namespace {
constexpr int kKeyRole = Qt::UserRole;
}

Tfr_TreeMenu::Tfr_TreeMenu(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TreeMenu"));
    setWindowTitle(QStringLiteral("Daftar Menu"));
    buildLayout();
    FormCreate();
    TreeUser = LoginUserId;
    fr_TreeMenu = this;
}

Tfr_TreeMenu::~Tfr_TreeMenu()
{
    if (fr_TreeMenu == this)
        fr_TreeMenu = nullptr;
}

void Tfr_TreeMenu::buildLayout()
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(Edit1, 1);
    search->addWidget(bt_search);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    // The tree always stays fully expanded: branches cannot be collapsed.
    TreeView1->setItemsExpandable(false);
    TreeView1->setRootIsDecorated(false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    bt_info = ScreenButton(this, "bt_info", QStringLiteral("Info"));
    bt_info->hide();
    bt_Pilih = ScreenButton(this, "bt_Pilih", QStringLiteral("Simpan"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(TreeView1, 1);
    layout->addWidget(Memo1);
    layout->addLayout(ButtonRow({bt_info, bt_Pilih, bt_keluar}));
    resize(460, 600);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_TreeMenu::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_TreeMenu::bt_searchClick);
    connect(bt_Pilih, &QPushButton::clicked, this, &Tfr_TreeMenu::bt_PilihClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_TreeMenu::bt_keluarClick);
    connect(bt_info, &QPushButton::clicked, this, &Tfr_TreeMenu::bt_infoClick);
}

void Tfr_TreeMenu::FormActivate()
{
    Tfr_template::FormActivate();
    if (!TreeView1)
        return;
    zdb::SqlQuery q(MainConnection());
    q.setSql(QStringLiteral("SELECT m.kd_menu, m.nm_menu, m.`level`, m.kd_urut, m.`public`, t.kd_menu AS held "
                            "FROM %1.menu m LEFT JOIN %1.trust t ON t.kd_menu = m.kd_menu AND t.`user` = :user")
                 .arg(DbName));
    q.bindValue(QStringLiteral(":user"), TreeUser);
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    QSet<QString> reach;
    if (!ReachUser.isEmpty()) {
        zdb::SqlQuery own(MainConnection());
        own.setSql(QStringLiteral("SELECT kd_menu FROM %1.trust WHERE `user` = :user").arg(DbName));
        own.bindValue(QStringLiteral(":user"), ReachUser);
        if (!own.open()) {
            ShowMsg(2, own.errorText());
            return;
        }
        for (own.first(); !own.eof(); own.next())
            reach.insert(own.text(QStringLiteral("kd_menu")).toLower());
    }
    QVector<MenuRow> rows;
    QSet<QString> held;
    for (q.first(); !q.eof(); q.next()) {
        rows << MenuRow{q.text(QStringLiteral("kd_menu")), q.text(QStringLiteral("nm_menu")),
                        q.text(QStringLiteral("level")).toInt(), q.text(QStringLiteral("kd_urut")),
                        q.text(QStringLiteral("public")).toInt()};
        if (!q.text(QStringLiteral("held")).isEmpty())
            held.insert(q.text(QStringLiteral("held")).toLower());
    }
    tree_ = BuildMenuTree(rows, held);
    const MenuTree& tree = tree_;

    TreeView1->clear();
    items_.clear();
    for (const TreeNode& node : tree.nodes) {
        QTreeWidgetItem* item = node.parent < 0 ? new QTreeWidgetItem(TreeView1) : new QTreeWidgetItem(items_[node.parent]);
        item->setText(0, node.row.nm_menu);
        item->setData(0, kKeyRole, node.row.kd_menu);
        const bool outOfReach = !ReachUser.isEmpty() && !reach.contains(node.row.kd_menu.toLower());
        if (node.state == TickState::NoBox || outOfReach) {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, node.state == TickState::Ticked ? Qt::Checked : Qt::Unchecked);
        }
        items_ << item;
    }
    TreeView1->expandAll();
    if (tree.selected >= 0)
        TreeView1->setCurrentItem(items_[tree.selected]);
}

QStringList Tfr_TreeMenu::TickedMenuKeys() const
{
    QStringList keys;
    for (QTreeWidgetItem* item : items_)
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState(0) == Qt::Checked)
            keys << item->data(0, kKeyRole).toString();
    return keys;
}

QTreeWidgetItem* Tfr_TreeMenu::ItemOf(const QString& kd_menu) const
{
    for (QTreeWidgetItem* item : items_)
        if (item->data(0, kKeyRole).toString().compare(kd_menu, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

void Tfr_TreeMenu::bt_searchClick()
{
    // Every search starts again from the top: repeated clicks find the same item.
    const int found = FindMenuNode(tree_, Edit1->text());
    if (found < 0)
        return;
    TreeView1->setCurrentItem(items_[found]);
    TreeView1->scrollToItem(items_[found]);
    TreeView1->setFocus();
}

void Tfr_TreeMenu::bt_PilihClick()
{
    setTag(2);
    accept();
}

void Tfr_TreeMenu::bt_keluarClick() { reject(); }

void Tfr_TreeMenu::bt_infoClick()
{
    QTreeWidgetItem* item = TreeView1->currentItem();
    if (!item)
        return;
    Memo1->setPlainText(item->text(0) + QStringLiteral("\r\nSelected: ")
                        + (item->checkState(0) == Qt::Checked ? QStringLiteral("True") : QStringLiteral("False")));
}
