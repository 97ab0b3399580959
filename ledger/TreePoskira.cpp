/*
 * Shows the chart as a tree built from one query and lets the user find, pick or hide nodes. The
 * constructor sets the SQL, builds the widgets and ends with LoadTree, which turns the ordered
 * rows into nested items. After that, tree and query are tied by the code at the front of a node's
 * text: bt_PilihClick reads it back to move the query to the picked row before accepting. The
 * query stays open until done() closes it.
 */
#include "ledger/TreePoskira.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/rules/ChartRules.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The code part of a node's text "code - name".
QString nodeCode(const QTreeWidgetItem* node)
{
    const QString text = node->text(0);
    // Cuts at the first separator, so a name containing another one does no harm: "101 - Kas -
    // Pusat" gives "101". Text without a separator is used whole.
    const int dash = text.indexOf(QStringLiteral(" - "));
    return (dash < 0 ? text : text.left(dash)).trimmed();
}

}  // namespace

Tfr_TreePoskira::Tfr_TreePoskira(QWidget* parent) : Tfr_template(parent), MyQPerkiraan(MainConnection())
{
    setObjectName(QStringLiteral("fr_TreePoskira"));
    setWindowTitle(QStringLiteral("Daftar Perkiraan"));
    setSizeGripEnabled(true);
    MyQPerkiraan.setObjectName(QStringLiteral("MyQPerkiraan"));
    // LoadTree derives the nesting from level_perk in this row order, not from kode_induk, so a
    // changed ORDER BY can change which parent a node gets.
    MyQPerkiraan.setSql(QStringLiteral("SELECT kode_perk, nama_perk, level_perk, g_or_d, d_or_k, type_perk, kode_induk "
                                       "FROM %1.perkiraan ORDER BY kode_perk, level_perk").arg(DbName));

    auto* search = new QLabel(QStringLiteral("Search"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = new QPushButton(this);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    bt_search->setToolTip(QStringLiteral("Search"));
    bt_search->setAutoDefault(false);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setMouseTracking(true);
    TreeView1->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Key presses arrive at the tree itself, context-menu events at its viewport, so the filter
    // has to sit on both.
    TreeView1->installEventFilter(this);
    TreeView1->viewport()->installEventFilter(this);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("&Hapus"));  // offered as it always was; it does nothing
    bt_Pilih = new QPushButton(QStringLiteral("Pilih"), this);
    bt_Pilih->setObjectName(QStringLiteral("bt_Pilih"));
    bt_keluar = new QPushButton(QStringLiteral("Keluar"), this);
    bt_keluar->setObjectName(QStringLiteral("bt_keluar"));
    for (QPushButton* b : {bt_Pilih, bt_keluar})
        b->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(search);
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(bt_Pilih);
    bottom->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(bottom);
    resize(520, 600);

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_TreePoskira::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_TreePoskira::Edit1Change);
    connect(bt_Pilih, &QPushButton::clicked, this, &Tfr_TreePoskira::bt_PilihClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_TreePoskira::bt_keluarClick);
    fr_TreePoskira = this;
    LoadTree();
}

Tfr_TreePoskira::~Tfr_TreePoskira()
{
    // A newer instance may have taken over the global pointer, which must then stay as it is.
    if (fr_TreePoskira == this)
        fr_TreePoskira = nullptr;
}

void Tfr_TreePoskira::LoadTree()
{
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    // On failure the tree stays empty, and painting is switched back on before the message
    // appears.
    if (!MyQPerkiraan.open()) {
        TreeView1->setUpdatesEnabled(true);
        ShowMsg(2, MyQPerkiraan.errorText());
        return;
    }
    std::vector<int> levels;
    for (MyQPerkiraan.first(); !MyQPerkiraan.eof(); MyQPerkiraan.next())
        levels.push_back(MyQPerkiraan.integer(QStringLiteral("level_perk")));
    const std::vector<int> parents = ledger::rules::TreeParents(levels);
    std::vector<QTreeWidgetItem*> nodes;
    nodes.reserve(levels.size());
    int row = 0;
    for (MyQPerkiraan.first(); !MyQPerkiraan.eof(); MyQPerkiraan.next(), ++row) {
        const QString text = MyQPerkiraan.text(QStringLiteral("kode_perk")) + QStringLiteral(" - ")
            + MyQPerkiraan.text(QStringLiteral("nama_perk"));
        // A negative entry marks a root. Otherwise it indexes `nodes`, which at this point holds
        // just the rows already passed, so a parent must come before its children.
        auto* node = parents[size_t(row)] < 0 ? new QTreeWidgetItem(TreeView1, {text})
                                              : new QTreeWidgetItem(nodes[size_t(parents[size_t(row)])], {text});
        nodes.push_back(node);
    }
    MyQPerkiraan.first();
    TreeView1->expandAll();
    TreeView1->setUpdatesEnabled(true);
}

void Tfr_TreePoskira::Edit1Change()
{
    const QString wanted = Edit1->text().trimmed();
    const int n = int(wanted.size());
    if (n == 0)
        return;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        // A code shorter than the typed text cannot match, since left(n) then returns all of it.
        // Typing "101" stops at the first node in tree order whose code starts that way; the
        // comparison is case-sensitive.
        if (nodeCode(*it).left(n) == wanted.left(n)) {
            TreeView1->setCurrentItem(*it);
            TreeView1->scrollToItem(*it);
            return;
        }
    }
}

void Tfr_TreePoskira::bt_PilihClick()
{
    if (!MyQPerkiraan.isEmpty() && TreeView1->currentItem()) {
        const QString code = nodeCode(TreeView1->currentItem());
        const int column = MyQPerkiraan.fieldIndex(QStringLiteral("kode_perk"));
        // The rows are sorted by code, so this prefix test meets the code itself before longer
        // ones: for "101", row "101" precedes "10101".
        for (int row = 0; row < MyQPerkiraan.rowCount(); ++row)
            if (MyQPerkiraan.value(row, column).toString().startsWith(code, Qt::CaseInsensitive)) {
                MyQPerkiraan.setRecNo(row);
                break;
            }
    }
    // Set before accept(), so that the tag is already in place while the dialog finishes.
    setTag(2);
    accept();
}

void Tfr_TreePoskira::bt_keluarClick() { reject(); }

bool Tfr_TreePoskira::eventFilter(QObject* watched, QEvent* event)
{
    // Deleting an item takes its children along and does nothing when no node is current.
    // MyQPerkiraan keeps the rows, so LoadTree would bring the branch back.
    if (watched == TreeView1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Out of the view only; the chart is not touched.
        delete TreeView1->currentItem();
        return true;
    }
    if (watched == TreeView1->viewport() && event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        if (QTreeWidgetItem* node = TreeView1->itemAt(e->pos()))
            TreeView1->setCurrentItem(node);
        PopupMenu1->popup(e->globalPos());
        return true;
    }
    return Tfr_template::eventFilter(watched, event);
}

void Tfr_TreePoskira::done(int result)
{
    // The base class finishes first, while the query is still open on the picked row.
    Tfr_template::done(result);
    MyQPerkiraan.close();
}
