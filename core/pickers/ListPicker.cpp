/*
 * Builds the shared picker window and runs its list. A derived picker adds its buttons, columns
 * and SQL, then calls openList, which hands the current order_ to the grid and opens list_. A
 * title click writes the new order into order_, where orderClause and the next openList find it.
 * Enter presses whichever button is marked default; searching and moving in the grid shift that
 * mark towards choosing, and choosing ends the dialog with Tag 2.
 */
#include "core/pickers/ListPicker.h"

#include "core/Messages.h"
#include "core/pickers/GridSettings.h"

#include <QKeyEvent>
#include <QVBoxLayout>

// order_ is bound to the caller's string without a copy, so that string must outlive the form.
ListPicker::ListPicker(QWidget* parent, QString& order, const QString& objectName, const QString& caption)
    : Tfr_template(parent), list_(MainConnection()), order_(order)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setSizeGripEnabled(true);

    sPanelSearch = new QWidget(this);
    sPanelSearch->setObjectName(QStringLiteral("sPanelSearch"));
    Label1 = new QLabel(QStringLiteral("Search"), sPanelSearch);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(sPanelSearch);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = new QPushButton(sPanelSearch);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    bt_search->setToolTip(QStringLiteral("Search"));
    bt_search->setAutoDefault(false);
    searchRow_ = new QHBoxLayout(sPanelSearch);
    searchRow_->setContentsMargins(0, 0, 0, 0);
    searchRow_->addWidget(Label1);
    searchRow_->addWidget(Edit1, 1);
    searchRow_->addWidget(bt_search);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&list_);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    ApplySessionLook(DBGrid1);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) { order_ = order; });
    // chooseButton_ is read when the signal arrives, so a picker may set it after this
    // constructor; while it is null a move leaves the default as it is.
    connect(DBGrid1, &zgrid::DataGrid::movedFromSearchBox, this, [this] {
        if (chooseButton_)
            setDefaultButton(chooseButton_);
    });
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });

    PanelBottom = new QWidget(this);
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    buttons_ = new QHBoxLayout(PanelBottom);
    buttons_->setContentsMargins(0, 0, 0, 0);
    buttons_->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sPanelSearch);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(PanelBottom);
    resize(820, 480);
}

QPushButton* ListPicker::addButton(const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, PanelBottom);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    buttons_->addWidget(b);
    return b;
}

void ListPicker::addPickButtons(bool withRefresh)
{
    bt_Pilih = addButton(QStringLiteral("bt_Pilih"), QStringLiteral("Pilih"));
    bt_keluar = addButton(QStringLiteral("bt_keluar"), QStringLiteral("Keluar"));
    // bt_PilihClick is virtual, so the click and the double click both reach a derived picker's
    // override.
    connect(bt_Pilih, &QPushButton::clicked, this, &ListPicker::bt_PilihClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &ListPicker::bt_PilihClick);
    connect(bt_keluar, &QPushButton::clicked, this, &ListPicker::bt_keluarClick);
    if (withRefresh) {
        bt_refresh = addButton(QStringLiteral("bt_refresh"), QStringLiteral("Refresh"));
        connect(bt_refresh, &QPushButton::clicked, this, &ListPicker::bt_refreshClick);
    }
}

void ListPicker::bt_PilihClick()
{
    setTag(2);
    accept();
}

void ListPicker::bt_keluarClick() { reject(); }

void ListPicker::bt_refreshClick() { openList(); }

bool ListPicker::connectionUp(const QString& message)
{
    if (MainConnectionUp())
        return true;
    ShowMsg(1, message);
    return false;
}

bool ListPicker::searchTextReady() const
{
    // The length is taken after trimming: "ab " counts as two characters and waits, "abc" runs,
    // and a box of blanks counts as emptied and runs too.
    const QString text = searchText();
    return text.isEmpty() || text.size() >= 3;
}

void ListPicker::finishSearch(const QString& text)
{
    openList();
    // bt_Pilih is null in a picker that did not call addPickButtons; the default then stays as it
    // was.
    if (!text.isEmpty() && bt_Pilih)
        setDefaultButton(bt_Pilih);
    DBGrid1->setFocus();
}

void ListPicker::setColumns(const QVector<zgrid::GridColumn>& columns)
{
    DBGrid1->setColumns(columns);
    DBGrid1->setOrderText(order_);
    DBGrid1->setSortColumn(0);
}

void ListPicker::setDefaultButton(QPushButton* button)
{
    // Clearing the mark on the others keeps defaultButton unambiguous; a null argument matches no
    // button and leaves the form without a default.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setDefault(b == button);
}

QPushButton* ListPicker::defaultButton() const
{
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault())
            return b;
    return nullptr;
}

bool ListPicker::openList()
{
    DBGrid1->setOrderText(order_);
    if (list_.open())
        return true;
    ShowMsg(2, list_.errorText());
    return false;
}

QString ListPicker::orderClause() const { return zgrid::orderByClause(order_); }

QString ListPicker::searchText(bool trimmed) const { return trimmed ? Edit1->text().trimmed() : Edit1->text(); }

void ListPicker::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A default button that is disabled or hidden is passed over, and the key goes to the base
        // form, as it does when there is no default.
        QPushButton* b = defaultButton();
        if (b && b->isEnabled() && b->isVisibleTo(this)) {
            b->click();
            return;
        }
    }
    Tfr_template::keyPressEvent(e);
}

bool ListPicker::eventFilter(QObject* watched, QEvent* event)
{
    // This branch does not consume the key, so the grid can still move its row after the default
    // has changed.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && chooseButton_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            setDefaultButton(chooseButton_);
    }
    return Tfr_template::eventFilter(watched, event);
}
