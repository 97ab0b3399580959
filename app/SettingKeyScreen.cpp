#include "app/SettingKeyScreen.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "platform/db/SqlConnection.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A date picker that can show "no date": its lowest date stands for it.
const QDate kNoSettingDate(1900, 1, 1);

}  // namespace

QStringList SettingItems(const SettingKey& row)
{
    return QString::fromLatin1(row.items).split(u'|');
}

Tfr_SettingKeyScreen::Tfr_SettingKeyScreen(QWidget* parent, const char* objectName, const QString& caption,
                                           const QString& saveQuestion, QVector<SettingKey> keys, int rowsPerColumn)
    : Tfr_template(parent), saveQuestion_(saveQuestion), keys_(std::move(keys))
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    buildLayout(rowsPerColumn);
    FormCreate();
}

void Tfr_SettingKeyScreen::buildLayout(int rowsPerColumn)
{
    auto* columns = new QHBoxLayout;
    QVBoxLayout* column = nullptr;
    int rowsInColumn = 0;
    QGroupBox* box = nullptr;
    QFormLayout* form = nullptr;
    QHBoxLayout* lastRow = nullptr;
    QString currentGroup;
    for (const SettingKey& row : keys_) {
        const QString group = QString::fromLatin1(row.group);
        // A group longer than a column goes on in a box of the next column:
        // one long column makes the screen taller than the workstation's.
        const bool columnFull = rowsInColumn >= rowsPerColumn && !row.sameRow;
        if (!box || group != currentGroup || columnFull) {
            if (!column || rowsInColumn >= rowsPerColumn) {
                column = new QVBoxLayout;
                columns->addLayout(column);
                rowsInColumn = 0;
            }
            box = new QGroupBox(group, this);
            form = new QFormLayout(box);
            column->addWidget(box);
            currentGroup = group;
        }
        QWidget* w = nullptr;
        switch (row.input) {
        case SettingInput::Edit: w = new QLineEdit(box); break;
        case SettingInput::List: {
            auto* list = new QComboBox(box);
            list->addItems(SettingItems(row));
            // Long items (the quality-class rules) must not stretch the screen.
            list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            list->setMinimumContentsLength(22);
            w = list;
            break;
        }
        case SettingInput::Date: {
            auto* date = new QDateEdit(box);
            date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            date->setCalendarPopup(true);
            date->setMinimumDate(kNoSettingDate);
            date->setSpecialValueText(QStringLiteral(" "));
            w = date;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(row.control));
        w->setToolTip(QString::fromLatin1(row.label));
        controls_.insert(w->objectName(), w);
        if (row.sameRow && lastRow) {
            lastRow->addWidget(w, 1);
            continue;
        }
        lastRow = new QHBoxLayout;
        lastRow->addWidget(w, 1);
        form->addRow(QString::fromLatin1(row.label), lastRow);
        ++rowsInColumn;
    }
    for (int i = 0; i < columns->count(); ++i)
        if (auto* c = qobject_cast<QVBoxLayout*>(columns->itemAt(i)->layout()))
            c->addStretch();

    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));
    buttons_ = ButtonRow({bt_simpan, bt_batal});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons_);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_SettingKeyScreen::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_SettingKeyScreen::bt_batalClick);
}

QPushButton* Tfr_SettingKeyScreen::addButton(const char* name, const QString& caption)
{
    QPushButton* b = ScreenButton(this, name, caption);
    buttons_->insertWidget(buttons_->count() - 2, b);
    return b;
}

void Tfr_SettingKeyScreen::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_simpan)
        return;  // the base constructor's call, before the controls exist
    try {
        for (const SettingKey& row : keys_)
            showKey(row, GetSetting(QString(), QString::fromLatin1(row.key), QString::fromLatin1(row.readerDefault)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_SettingKeyScreen::showKey(const SettingKey& row, const QString& stored)
{
    QWidget* w = controls_.value(QString::fromLatin1(row.control));
    switch (row.input) {
    case SettingInput::Edit:
        static_cast<QLineEdit*>(w)->setText(stored);
        break;
    case SettingInput::List: {
        // An item equal but for letter case is chosen (and saved as the item
        // writes it); any other value leaves the list without a choice.
        auto* list = static_cast<QComboBox*>(w);
        int found = -1;
        for (int i = 0; i < list->count() && found < 0; ++i)
            if (list->itemText(i).compare(stored, Qt::CaseInsensitive) == 0)
                found = i;
        list->setCurrentIndex(found);
        break;
    }
    case SettingInput::Date: {
        auto* picker = static_cast<QDateEdit*>(w);
        const QDate date = SettingTextToDate(stored);
        if (date.isValid()) {
            picker->setDate(date);
            unreadableDates_.remove(w->objectName());
        } else {
            // No date to show (empty on a fresh database, or not a date):
            // the picker stays blank and a save keeps the text as it was.
            picker->setDate(kNoSettingDate);
            unreadableDates_.insert(w->objectName(), stored);
        }
        break;
    }
    }
}

QString Tfr_SettingKeyScreen::valueOf(const SettingKey& row) const
{
    QWidget* w = controls_.value(QString::fromLatin1(row.control));
    switch (row.input) {
    case SettingInput::Edit: return static_cast<QLineEdit*>(w)->text();
    case SettingInput::List: return static_cast<QComboBox*>(w)->currentText();
    case SettingInput::Date: {
        const QDate date = static_cast<QDateEdit*>(w)->date();
        if (date == kNoSettingDate)
            return unreadableDates_.value(w->objectName());
        return DateToSettingText(date);
    }
    }
    return QString();
}

void Tfr_SettingKeyScreen::bt_simpanClick()
{
    if (!ShowMsg(3, saveQuestion_)) {
        reject();
        return;
    }
    // Every key in table order, in one transaction: a key written twice
    // keeps the later value.
    QStringList script = NewScript();
    for (const SettingKey& row : keys_)
        script << SetParamStatement(QString::fromLatin1(row.key), valueOf(row));
    if (!SaveScriptWithRetry(script, objectName()))
        return;  // the retry question told the failure: the entries stay
    setTag(2);
    accept();
}

void Tfr_SettingKeyScreen::bt_batalClick() { reject(); }
