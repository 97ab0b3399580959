#pragma once
// The controls the customer dialogs are built from, made one way: each
// carries its given name, its hint (the required-field message names it)
// and, when required, Tag 1 (the base form colours and checks it). Also the
// code look-ups, the key filters, the exit handlers and the three-level
// risk list.

#include "customer/rules/IdentityRules.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

namespace entryui {

enum class TextCase { AsTyped, Upper, Lower };

QLineEdit* Edit(QWidget* parent, const char* name, const QString& hint = {}, bool required = false,
                TextCase textCase = TextCase::AsTyped);
QComboBox* Choice(QWidget* parent, const char* name, const QStringList& items, const QString& hint = {});
// A code look-up: items "code - description", the code as item data.
QComboBox* Lookup(QWidget* parent, const char* name, const QString& hint = {}, bool required = false);
QDateEdit* DateBox(QWidget* parent, const char* name, const QString& hint = {});
// A number input; `decimals` 2 shows "#,#0.00", 0 shows "#,#0".
QDoubleSpinBox* Number(QWidget* parent, const char* name, int decimals, const QString& hint = {}, bool required = false);
QPlainTextEdit* Memo(QWidget* parent, const char* name, const QString& hint = {});
QCheckBox* Check(QWidget* parent, const char* name, const QString& caption);
QPushButton* Button(QWidget* parent, const char* name, const QString& caption);
QToolButton* PickButton(QWidget* parent, const char* name);

// Makes an input required (Tag 1, yellow) or optional (Tag 0, plain).
void SetRequired(QWidget* input, bool required);

// Fills a look-up from an opened or openable query whose first column is
// the code and whose column "deskripsi" is the text shown. Raises
// zdb::DbError when the query fails.
void FillLookup(QComboBox* box, zdb::SqlQuery& query);
// Selects the item of `key` (none when there is no such item).
void SelectKey(QComboBox* box, const QString& key);
QString KeyOf(const QComboBox* box);
// Selects the item whose text is `text`, or whose code before "=" is `text`.
void SelectItem(QComboBox* box, const QString& text);

// Key filters: a refused key is swallowed and its warning shown.
void FilterKeys(QLineEdit* box, custrules::KeyFilter filter);
// The base form's numeric filter (digits and "."), refusing silently.
void FilterDigits(QLineEdit* box);
// Keeps the text in lower case (e-mail addresses).
void KeepLowerCase(QLineEdit* box);

// Rows of label + input(s) in a two-column grid (a column pair starting at
// `column`). Inputs of a limited width keep it; the others share the row.
class FormRows {
public:
    explicit FormRows(QGridLayout* grid, int column = 0) : grid_(grid), column_(column) {}
    void add(const QString& label, std::initializer_list<QWidget*> inputs);
    void add(const QString& label, QWidget* input) { add(label, {input}); }
    void skip() { ++row_; }

private:
    QGridLayout* grid_;
    int column_;
    int row_ = 0;
};

// A page in a frameless scroll area, so that a tall page fits any screen.
QScrollArea* Scrolled(QWidget* page);

// A disabled list of the three risk levels "R", "M", "T": exactly one item
// checked, which is the current one (or none). Each item's hint is the
// description of its level.
class RiskLevelList : public QWidget {
    Q_OBJECT
public:
    RiskLevelList(QWidget* parent, const char* name);
    // -1 when no level is chosen.
    int currentItem() const { return current_; }
    // Checks `item` (0..2) alone and makes it current; -1 clears.
    void select(int item);
    bool isChecked(int item) const;
    void setHints(const QStringList& descriptions);
    QCheckBox* item(int i) const { return items_[i]; }

private:
    std::array<QCheckBox*, 3> items_{};
    int current_ = -1;
};

}  // namespace entryui
