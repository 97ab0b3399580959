/*
 * Builds an input dialog from a list of field descriptions and carries values between its controls
 * and a database row. The constructor makes the control for each field and files it under the
 * field's name; filling, checking and reading back walk the same list and fetch the controls by
 * that name. The dialog's Tag is the state shared with the caller: picks and chosen text boxes set
 * 1, a passed save sets 2, and done() looks at it before letting the dialog close.
 */
#include "regulatory/ApoloRowDialog.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/RegulatorPickers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A date left at this value is no date (the row's null).
const QDate kNoDate(1899, 12, 31);

}  // namespace

// Keeps the pointer to the field list, not a copy, so the vector behind layout.fields must outlive
// the dialog. The rest of the layout is read during construction and not held. A field's page is
// used as an index without a check, so it must lie within layout.pages.
ApoloRowDialog::ApoloRowDialog(const Layout& layout, QWidget* parent) : Tfr_template(parent), fields_(layout.fields)
{
    setObjectName(QString::fromLatin1(layout.objectName));
    setWindowTitle(layout.caption);
    auto* group = new QGroupBox(layout.groupTitle, this);
    PageControl1 = new QTabWidget(group);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    std::vector<QFormLayout*> pages;
    for (const QString& name : layout.pages) {
        auto* page = new QWidget(PageControl1);
        pages.push_back(new QFormLayout(page));
        PageControl1->addTab(page, name);
    }
    // One page needs no tab.
    PageControl1->tabBar()->setVisible(pages.size() > 1);
    for (const Field& f : *fields_) {
        QWidget* page = pages[f.page]->parentWidget();
        const QString name = QString::fromLatin1(f.name);
        QWidget* input = nullptr;
        if (f.kind == Kind::Amount) {
            input = new AmountInput(page, name, QString::fromLatin1(f.label));
        } else if (f.kind == Kind::Date) {
            auto* d = new QDateEdit(page);
            d->setObjectName(name);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            d->setCalendarPopup(true);
            // Qt shows the special text in place of a date that equals the minimum, so the minimum
            // has to be kNoDate itself. The text is a single space because an empty one would
            // switch this feature off and show 31/12/1899.
            d->setMinimumDate(kNoDate);
            d->setSpecialValueText(QStringLiteral(" "));
            d->setDate(kNoDate);
            input = d;
        } else {
            auto* e = new QLineEdit(page);
            e->setObjectName(name);
            if (f.hint)
                e->setToolTip(QString::fromLatin1(f.hint));
            // Tag 1 on a box marks it as required; it is separate from Tag 1 on the dialog, which
            // means changed.
            if (f.required)
                Tfr_template::setTag(e, 1);
            // The layout is asked once, here, not at each keystroke. textChanged also fires when
            // code sets the text, so filling such a box raises the dialog's Tag to 1; the caller's
            // Tag 0 therefore has to come after the filling.
            if (layout.typingMarksChange && layout.typingMarksChange(name))
                connect(e, &QLineEdit::textChanged, this, [this] { setTag(1); });
            input = e;
        }
        inputs_.insert(name, input);
        if (f.kind != Kind::Code) {
            pages[f.page]->addRow(QString::fromLatin1(f.label), input);
            continue;
        }
        // Fields of kind Code got their control from the last branch above, so the cast to
        // QLineEdit holds.
        auto* e = static_cast<QLineEdit*>(input);
        e->setMaximumWidth(90);
        auto* button = new QToolButton(page);
        button->setObjectName(QStringLiteral("bt_") + name);
        button->setText(QStringLiteral("..."));
        auto* description = new QLineEdit(page);
        description->setObjectName(QStringLiteral("nm_") + name);
        description->setReadOnly(true);
        description->setFocusPolicy(Qt::NoFocus);
        descriptions_.insert(name, description);
        buttons_.insert(name, button);
        auto* row = new QHBoxLayout;
        row->addWidget(e);
        row->addWidget(button);
        row->addWidget(description, 1);
        pages[f.page]->addRow(QString::fromLatin1(f.label), row);
        // The name is captured by value, since the loop's own string is gone by the time the
        // button is clicked.
        connect(button, &QToolButton::clicked, this, [this, name] { searchClick(name); });
        OnExit(e, [this, name] { CodeExit(name); });
    }

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));
    connect(bt_save, &QPushButton::clicked, this, &ApoloRowDialog::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &ApoloRowDialog::bt_cancelClick);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(PageControl1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group, 1);
    outer->addLayout(ButtonRow({bt_save, bt_cancel}));
}

void ApoloRowDialog::FormCreate() { Tfr_template::FormCreate(); }

void ApoloRowDialog::FormShow() { PageControl1->setCurrentIndex(0); }

// Answers a pointer into the caller's field list, or nullptr for a name that is not in it.
const ApoloRowDialog::Field* ApoloRowDialog::field(const QString& name) const
{
    for (const Field& f : *fields_)
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

QLineEdit* ApoloRowDialog::edit(const QString& name) const { return qobject_cast<QLineEdit*>(inputs_.value(name)); }

AmountInput* ApoloRowDialog::amountField(const QString& name) const { return qobject_cast<AmountInput*>(inputs_.value(name)); }

// A name that is unknown or belongs to a text box gives nullptr, which setDate relies on to ignore
// it.
QDateEdit* ApoloRowDialog::dateField(const QString& name) const { return qobject_cast<QDateEdit*>(inputs_.value(name)); }

QAbstractButton* ApoloRowDialog::searchButton(const QString& name) const { return buttons_.value(name); }

void ApoloRowDialog::setDate(const QString& name, const QDate& date)
{
    if (QDateEdit* d = dateField(name))
        d->setDate(date.isValid() ? date : kNoDate);
}

// Counts the selectable rows with this code and compares the answer as text, "0" meaning unknown.
// A blank code or a field of another kind returns before the database is asked, leaving the
// description as it was.
bool ApoloRowDialog::CodeExit(const QString& name)
{
    const Field* f = field(name);
    QLineEdit* e = edit(name);
    if (!f || f->kind != Kind::Code || !e)
        return true;
    const QString code = e->text().trimmed();
    if (code.isEmpty())
        return true;
    const QString table = DbApolo + u'.' + QString::fromLatin1(f->table);
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 WHERE selectable=1 AND sandi=%2").arg(table, QuotedStr(code)))
        == u"0") {
        ShowMsg(2, f->plainMessage ? QStringLiteral("Kode sandi tersebut tidak ada")
                                   : QString::fromLatin1(f->hint) + QStringLiteral(" tersebut tidak ada"));
        // FillFromRow runs this check too, possibly before the dialog shows; the warning still
        // appears then, but the focus is left alone.
        if (isVisible() && e->isEnabled())
            e->setFocus();
        return false;
    }
    descriptions_.value(name)->setText(LookupText(table, QStringLiteral("sandi"), code, QString::fromLatin1(f->description)));
    return true;
}

QString ApoloRowDialog::pickCondition(const QString&) const { return QString(); }

void ApoloRowDialog::searchClick(const QString& name)
{
    const Field* f = field(name);
    if (!f || f->kind != Kind::Code)
        return;
    Tfr_MasterRefAPOLO picker(this);
    picker.nm_table->setText(DbApolo + u'.' + QString::fromLatin1(f->table));
    picker.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`%1`").arg(QString::fromLatin1(f->description)));
    picker.filter2->setText(pickCondition(name));
    picker.FormCreate();
    // Cleared just before showing, so a Tag of 2 afterwards can only come from this run of the
    // picker. Any other value leaves code and description untouched.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    edit(name)->setText(picker.MyQMasterReferensi.text(QStringLiteral("sandi")));
    descriptions_.value(name)->setText(picker.MyQMasterReferensi.text(QStringLiteral("keterangan")));
    setTag(1);
}

// A query that is closed or has no rows counts as an empty row: dates go to kNoDate and texts
// become empty. A stored code that is no longer selectable is warned about but stays in its box.
void ApoloRowDialog::FillFromRow(const zdb::SqlQuery& row, const QStringList& skip)
{
    const bool has = row.isActive() && !row.isEmpty();
    for (const Field& f : *fields_) {
        const QString name = QString::fromLatin1(f.name);
        const QString column = QString::fromLatin1(f.column);
        if (skip.contains(name))
            continue;
        if (f.kind == Kind::Amount) {
            amountField(name)->setAmount(has ? row.amount(column) : Amount());
        } else if (f.kind == Kind::Date) {
            setDate(name, has ? row.date(column) : QDate());
        } else {
            edit(name)->setText(has ? row.text(column) : QString());
            if (f.kind == Kind::Code)
                CodeExit(name);
        }
    }
}

// The pairs keep the order of the field list, so a caller can build column and value lists side by
// side. A date of 5 March 2024 becomes quote("2024-03-05"), kNoDate the bare word null; amounts go
// in unquoted.
std::vector<std::pair<QString, QString>> ApoloRowDialog::RowValues(const std::function<QString(const QString&)>& quote) const
{
    std::vector<std::pair<QString, QString>> values;
    for (const Field& f : *fields_) {
        const QString name = QString::fromLatin1(f.name);
        QString v;
        if (f.kind == Kind::Amount) {
            v = amountField(name)->amount().toSql(2);
        } else if (f.kind == Kind::Date) {
            const QDate d = dateField(name)->date();
            v = d.isValid() && d != kNoDate ? quote(d.toString(Qt::ISODate)) : QStringLiteral("null");
        } else {
            v = quote(edit(name)->text());
        }
        values.emplace_back(QString::fromLatin1(f.column), v);
    }
    return values;
}

void ApoloRowDialog::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Must precede accept(), which runs done(): with Tag still 1 the user would be asked whether
    // to discard what is being saved.
    setTag(2);
    accept();
}

void ApoloRowDialog::bt_cancelClick() { reject(); }

// Accepting, cancelling, Escape and the window's close box all end here. Returning without the
// base call keeps the dialog open, with its Tag still 1.
void ApoloRowDialog::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
