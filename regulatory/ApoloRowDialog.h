#pragma once
// One row of a regulator's APOLO form as a dialog: its fields in the row's
// column order on one or more pages, each code field checked on leaving it
// against its APOLO code table (only selectable codes) and shown with its
// description, with a picker beside it. The dialog reads the code tables
// only: its caller fills it (FillFromRow and the identity fields), sets
// Tag 0, shows it, and on Tag 2 reads it back (RowValues) and writes the
// row. Tag 1 means changed: closing then asks first.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QDate>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <utility>
#include <vector>

class AmountInput;

class ApoloRowDialog : public Tfr_template {
    Q_OBJECT
public:
    enum class Kind { Code, Text, Amount, Date };
    // One field: its control name, the row's column it edits, its label,
    // kind and page; a code's table and description column, its hint, and
    // whether a missing code is named by the hint or plainly.
    struct Field {
        const char* name;
        const char* column;
        const char* label;
        Kind kind;
        int page;
        const char* table = nullptr;
        const char* description = nullptr;
        const char* hint = nullptr;
        bool required = false;
        bool plainMessage = false;
    };
    // What a dialog is made of: its name and caption, the group around its
    // pages, the pages' names, its fields, and which text fields mark the
    // dialog changed as they are typed in (a pick always does).
    struct Layout {
        const char* objectName;
        QString caption;
        QString groupTitle;
        QStringList pages;
        const std::vector<Field>* fields;
        std::function<bool(const QString& name)> typingMarksChange;
    };

    ApoloRowDialog(const Layout& layout, QWidget* parent);

    const std::vector<Field>& fields() const { return *fields_; }

    QTabWidget* PageControl1 = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // The controls by their given names (nullptr for another name).
    QLineEdit* edit(const QString& name) const;
    AmountInput* amountField(const QString& name) const;
    QDateEdit* dateField(const QString& name) const;
    QAbstractButton* searchButton(const QString& name) const;
    // The description box beside a code field.
    QLineEdit* description(const QString& name) const { return descriptions_.value(name); }

    // A code field's validator (the handlers "<field>Exit"): a blank code
    // passes; a code that is not a selectable row of its table is warned
    // about (the focus back on it while the dialog shows) and answers
    // false; a known one fills its description. The description is never
    // cleared. Raises zdb::DbError.
    bool CodeExit(const QString& name);

    // Fills every field that the stored row carries (codes, amounts, dates),
    // but those named in `skip`, and runs each code's validator; an empty
    // row leaves codes empty and amounts 0.
    void FillFromRow(const zdb::SqlQuery& row, const QStringList& skip = {});
    // The row's columns as SQL literals, as the user left the fields: texts
    // quoted by `quote`, amounts as decimal text, a date left empty as null.
    std::vector<std::pair<QString, QString>> RowValues(const std::function<QString(const QString&)>& quote) const;
    // A date field's date; an invalid date shows as no date.
    void setDate(const QString& name, const QDate& date);

public slots:
    void bt_saveClick();
    void bt_cancelClick();
    // The search button of a code field.
    void searchClick(const QString& name);

protected:
    void FormCreate() override;
    void FormShow() override;
    void done(int result) override;
    // The condition the picker of `name` lists and accepts codes within
    // (the picker's filter2); empty: the whole table.
    virtual QString pickCondition(const QString& name) const;

    const Field* field(const QString& name) const;

private:
    const std::vector<Field>* fields_;
    QHash<QString, QWidget*> inputs_;
    QHash<QString, QLineEdit*> descriptions_;
    QHash<QString, QAbstractButton*> buttons_;
};
