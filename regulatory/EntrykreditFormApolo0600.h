#pragma once
// "Koreksi Data Kredit APOLO": one loan's row of the regulator's APOLO form
// 0600 (apolo_f0600_kredit), 57 fields on four pages, 23 of them codes of
// the APOLO code tables, each checked on leaving it and shown with its
// description. The dialog reads the code tables only: a loan master fills
// it (the identity from the loan, the rest from the stored row, each code
// followed by its check), sets Tag 0, shows it, and on Tag 2 reads it back
// and writes the row. Tag 1 means changed: closing then asks first.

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

// The mode the caller sets before showing the dialog: "2" corrects the row
// of an existing loan (the account check then leaves that loan out).
inline QString Apolo0600Mode;

class Tfr_EntrykreditFormApolo0600 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntrykreditFormApolo0600(QWidget* parent = nullptr);
    ~Tfr_EntrykreditFormApolo0600() override;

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
    // In the row's column order.
    static const std::vector<Field>& Fields();

    QTabWidget* PageControl1 = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // The controls by their given names (nullptr for another name).
    QLineEdit* edit(const QString& name) const;
    AmountInput* amountField(const QString& name) const;
    QDateEdit* dateField(const QString& name) const;
    QAbstractButton* searchButton(const QString& name) const;

    // The account the dialog was opened for (the account check's exception
    // in mode "2").
    QString OpenedAccount;

    // A code field's validator (the handlers "<field>Exit"): a blank code
    // passes; a code that is not a selectable row of its table is warned
    // about (the focus back on it while the dialog shows) and answers
    // false; a known one fills its description. The description is never
    // cleared. Raises zdb::DbError.
    bool CodeExit(const QString& name);
    // The account check of leaving no_rekening, no_identitas or
    // kode_kelompok_kredit: another loan with the account is warned about;
    // the dialog counts as changed either way.
    void no_rekeningExit();

    // Fills every field that the stored row carries (codes, amounts, dates)
    // and runs each code's validator; an empty row leaves codes empty and
    // amounts 0.
    void FillFromRow(const zdb::SqlQuery& row);
    // The row's 57 columns as SQL literals, as the user left the fields:
    // texts quoted by `quote`, amounts as decimal text, a date left empty
    // as null.
    std::vector<std::pair<QString, QString>> RowValues(const std::function<QString(const QString&)>& quote) const;

public slots:
    void bt_saveClick();
    void bt_cancelClick();
    // The search button of a code field.
    void searchClick(const QString& name);

protected:
    void FormCreate() override;
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    const Field* field(const QString& name) const;
    QHash<QString, QWidget*> inputs_;
    QHash<QString, QLineEdit*> descriptions_;
    QHash<QString, QAbstractButton*> buttons_;
};

inline Tfr_EntrykreditFormApolo0600* fr_EntrykreditFormApolo0600 = nullptr;
