/*
 * Builds the inputs of the customer dialogs and gives them shared behaviour: object name, hint,
 * required Tag, key filters and forced case. Combo boxes come in two kinds: one holds plain texts
 * and is set by SelectItem, the other holds codes as item data and works through FillLookup,
 * SelectKey and KeyOf. FormRows places finished inputs in a grid, and RiskLevelList displays a
 * level that code sets through select.
 */
#include "customer/EntryWidgets.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/pickers/GridSettings.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>

namespace entryui {

namespace {

// Returns the pointer with its own type, so a factory can create, name and keep the control in one
// expression.
template <typename W>
W* named(W* w, const char* name, const QString& hint)
{
    w->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        w->setToolTip(hint);
    return w;
}

// Calls a function on an event of one input.
class EventHook : public QObject {
public:
    // The target is also the parent, so the hook lives as long as the input and callers need not
    // keep it. When the function returns true, the event stops before the input sees it.
    EventHook(QObject* target, std::function<bool(QEvent*)> onEvent) : QObject(target), onEvent_(std::move(onEvent))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override { return onEvent_(e); }

private:
    std::function<bool(QEvent*)> onEvent_;
};

// True when the key event types a character (not a navigation or
// control key, which always pass).
bool typesCharacter(const QKeyEvent* k)
{
    // Enter gives character 13 and Backspace 8, both below 32, so neither counts as typing; an
    // arrow key gives no text. The emptiness test must come before t[0].
    const QString t = k->text();
    return !t.isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && t[0].unicode() >= 32;
}

}  // namespace

QLineEdit* Edit(QWidget* parent, const char* name, const QString& hint, bool required, TextCase textCase)
{
    auto* e = named(new QLineEdit(parent), name, hint);
    if (required)
        Tfr_template::setTag(e, 1);
    if (textCase == TextCase::Upper)
        KeepUpperCase(e);
    else if (textCase == TextCase::Lower)
        KeepLowerCase(e);
    return e;
}

QComboBox* Choice(QWidget* parent, const char* name, const QStringList& items, const QString& hint)
{
    // These items carry no data, so KeyOf gives an empty string for them; SelectItem is the
    // matching setter.
    auto* c = named(new QComboBox(parent), name, hint);
    c->addItems(items);
    return c;
}

QComboBox* Lookup(QWidget* parent, const char* name, const QString& hint, bool required)
{
    auto* c = named(new QComboBox(parent), name, hint);
    if (required)
        Tfr_template::setTag(c, 1);
    return c;
}

QDateEdit* DateBox(QWidget* parent, const char* name, const QString& hint)
{
    auto* d = named(new QDateEdit(parent), name, hint);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1900, 1, 1));
    return d;
}

QDoubleSpinBox* Number(QWidget* parent, const char* name, int decimals, const QString& hint, bool required)
{
    auto* n = named(new QDoubleSpinBox(parent), name, hint);
    n->setDecimals(decimals);
    n->setGroupSeparatorShown(true);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The fixed locale keeps comma groups and a decimal point whatever the system language: with
    // two decimals, 1234567.5 shows as 1,234,567.50.
    n->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Two decimals stay exact in the spin box's double up to far beyond
    // this; the amount itself is read from the text.
    n->setRange(0, decimals > 0 ? 99999999999.99 : 999999);
    n->setAlignment(Qt::AlignRight);
    if (required)
        Tfr_template::setTag(n, 1);
    return n;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name, const QString& hint)
{
    auto* m = named(new QPlainTextEdit(parent), name, hint);
    m->setTabChangesFocus(true);
    m->setMaximumHeight(60);
    return m;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QCheckBox(caption, parent), name, QString());
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    return ScreenButton(parent, name, caption);
}

QToolButton* PickButton(QWidget* parent, const char* name)
{
    auto* b = named(new QToolButton(parent), name, QString());
    b->setText(QStringLiteral("..."));
    return b;
}

void SetRequired(QWidget* input, bool required)
{
    Tfr_template::setTag(input, required ? 1 : 0);
    MarkRequired(input, required);
}

void FillLookup(QComboBox* box, zdb::SqlQuery& query)
{
    if (!query.isActive())
        query.openOrThrow();
    // The chosen code survives a refill if the new rows still hold it. The query is opened before
    // the box is cleared, so a failed query leaves the old items in place.
    const QString keep = KeyOf(box);
    box->clear();
    const int text = query.fieldIndex(QStringLiteral("deskripsi"));
    for (int r = 0; r < query.rowCount(); ++r)
        box->addItem(query.value(r, text < 0 ? 0 : text).toString(), query.value(r, 0).toString());
    // Needed even when nothing was chosen: adding to an empty box makes its first item current,
    // and an empty key sets that back to -1.
    SelectKey(box, keep);
}

void SelectKey(QComboBox* box, const QString& key)
{
    box->setCurrentIndex(key.isEmpty() ? -1 : box->findData(key));
}

QString KeyOf(const QComboBox* box)
{
    const QVariant d = box->currentData();
    return d.isValid() ? d.toString() : QString();
}

void SelectItem(QComboBox* box, const QString& text)
{
    // The first match wins. For an item "1 = Ya" and the text "1", the part before "=" is "1 ",
    // which trims to "1" and matches. With no match the selection is cleared.
    for (int i = 0; i < box->count(); ++i) {
        const QString item = box->itemText(i);
        const int eq = item.indexOf(u'=');
        if (item == text || (eq >= 0 && item.left(eq).trimmed() == text)) {
            box->setCurrentIndex(i);
            return;
        }
    }
    box->setCurrentIndex(-1);
}

void FilterKeys(QLineEdit* box, custrules::KeyFilter filter)
{
    new EventHook(box, [filter](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // typesCharacter also guarantees that the text is not empty, so it must stand before the
        // [0] access.
        if (!typesCharacter(k) || custrules::KeyAccepted(filter, k->text()[0]))
            return false;
        ShowMsg(2, custrules::KeyRefusalMessage(filter));
        return true;
    });
}

void FilterDigits(QLineEdit* box)
{
    new EventHook(box, [](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        return typesCharacter(k) && !Tfr_template::log_portKeyPress(k->text()[0]);
    });
}

void KeepLowerCase(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const QString lower = text.toLower();
        if (lower != text) {
            // setText moves the cursor to the end, so its place is put back for typing in
            // mid-text. setText also emits textChanged again; that second pass finds the text
            // already lower and stops.
            const int at = box->cursorPosition();
            box->setText(lower);
            box->setCursorPosition(at);
        }
    });
}

void FormRows::add(const QString& label, std::initializer_list<QWidget*> inputs)
{
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, grid_->parentWidget());
        // The label names its input in the required-field messages.
        if (inputs.size() > 0)
            caption->setBuddy(*inputs.begin());
        grid_->addWidget(caption, row_, column_);
    }
    auto* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    bool stretched = false;
    for (QWidget* w : inputs) {
        // An input grows only if its type suits it and no maximum width was set. A line edit
        // beside a "..." button takes the free width, while a fixed-width edit keeps its size.
        const bool grows = w->maximumWidth() == QWIDGETSIZE_MAX
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w)
                || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QDoubleSpinBox*>(w));
        box->addWidget(w, grows ? 1 : 0);
        stretched = stretched || grows;
    }
    // With no growing input, the trailing stretch holds the inputs at the left.
    if (!stretched)
        box->addStretch(1);
    // The row advances only here, so the caption and its inputs share one row. Without a label the
    // caption cell stays empty and the inputs still line up.
    grid_->addLayout(box, row_++, column_ + 1);
}

QScrollArea* Scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The area takes ownership of the page; the area itself has no parent until the caller places
    // it.
    area->setWidget(page);
    return area;
}

RiskLevelList::RiskLevelList(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        items_[i] = new QCheckBox(QString::fromLatin1(i == 0 ? "R" : i == 1 ? "M" : "T"), this);
        items_[i]->setObjectName(objectName() + QStringLiteral("_") + items_[i]->text());
        row->addWidget(items_[i]);
    }
    // The user sets a level only through the factor's own input.
    setEnabled(false);
}

void RiskLevelList::select(int item)
{
    // Out-of-range values count as "none": select(5) stores -1 and unchecks all three, while
    // select(1) leaves just "M" checked.
    current_ = item >= 0 && item <= 2 ? item : -1;
    for (int i = 0; i < 3; ++i)
        items_[i]->setChecked(i == current_);
}

bool RiskLevelList::isChecked(int item) const { return item >= 0 && item <= 2 && items_[item]->isChecked(); }

void RiskLevelList::setHints(const QStringList& descriptions)
{
    // A list shorter than three gives empty strings, which clear the remaining hints.
    for (int i = 0; i < 3; ++i)
        items_[i]->setToolTip(descriptions.value(i));
}

}  // namespace entryui
