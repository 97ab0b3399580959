#pragma once
// What the product and integration set-up screens of the areas share: the
// definition list (a grid over one query with a search box, title sort,
// Insert / Edit / Delete / Close) and the entry dialog that only collects
// and checks (its change flag in the form's Tag: 0 untouched, 1 changed, 2
// saved).

#include "core/FormTemplate.h"
#include "core/pickers/GridPager.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>

class QGridLayout;

// An entry dialog: leaving it changed asks "Keluar dan Batalkan perubahan
// data ?"; a successful check closes it with Tag 2.
class DefinitionEntryDialog : public Tfr_template {
    Q_OBJECT
public slots:
    // "&Cancel" / "Batal": closes (asking first when changed).
    void bt_closeClick() { reject(); }

protected:
    DefinitionEntryDialog(QWidget* parent, const QString& objectName, const QString& caption);

    // A field's change: the flag becomes 1 (never back from 2).
    void markChanged();
    // The checks passed: Tag 2 and close.
    void closeSaved();
    void done(int result) override;
};

// The two columns of an entry dialog's fields over its "&Save" and
// "&Cancel" buttons (named bt_save and `cancelName`), which it creates.
struct EntryButtons {
    QPushButton* save = nullptr;
    QPushButton* cancel = nullptr;
};
EntryButtons LayOutEntryColumns(QDialog* dialog, QLayout* left, QLayout* right, const char* cancelName);

// Runs one statement as a save (one transaction, exactly once, the
// server's reason shown with the retry question); `deleting` asks the
// question of a failed delete.
bool SaveStatement(const QString& statement, const QString& formName, bool deleting = false);

// Shows `dialog` (Tag 0 first) until it is cancelled or `write` succeeds. A
// write that fails has been reported by the save routine; the dialog opens
// again with what was typed, marked changed. True when written.
bool ShowUntilWritten(Tfr_template& dialog, const std::function<bool()>& write);

// A definition list: the grid shows the query's rows; the search box filters
// the current sort column and the description column with the typed text
// (bound, its LIKE wildcards standing for themselves); a title click sorts
// by that column (a second click descending) and makes it the search
// column; characters typed in the grid go to the search box (added to it,
// or replacing it where the list's setup says so).
class DefinitionList : public Tfr_template {
    Q_OBJECT
public:
    QWidget* panel_search = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txt_search = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_flag_aktif = nullptr;  // lists with an active flag only
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;

    void FormActivate() override;
    // The current sort expression ("field" or "field DESC").
    const QString& sortExpression() const { return sort_; }

public slots:
    void bt_searchClick();
    void DBGrid1TitleClick(int column, const QString& order);
    virtual void bt_insertClick() = 0;
    virtual void bt_editClick() = 0;
    virtual void bt_deleteClick() = 0;
    void bt_closeClick() { reject(); }

public:
    // What a list shows and searches.
    struct Setup {
        QString objectName;
        QString caption;
        QString sql;                // with &WHERE, &ORDER and &LIMIT
        QVector<zgrid::GridColumn> columns;
        QString descriptionColumn;  // searched beside the sort column
        QString activeColumn;       // qualified flag column; empty: no "Flag Aktif"
        bool paged = false;         // pages of MaxLimitRow rows
        zgrid::DataGrid::Typing typing = zgrid::DataGrid::Typing::Append;
    };
    // A table and the column that holds a definition's code.
    struct CodeColumn {
        QString table;
        QString column;
    };

protected:
    DefinitionList(QWidget* parent, const Setup& setup);

    void FormCreate() override;
    // Re-reads the list with the search as it stands (also after a dialog).
    void refresh() { bt_searchClick(); }
    // "Maaf, tdak ada data...!" on an empty list.
    bool refuseEmpty();
    // The delete of the current row's code (the list's column of the first
    // of `rows`) from every table of `rows`: refused while a row of `usedBy`
    // holds the code, asked "Yakin data ingin dihapus ?", then deleted as one
    // save (each delete still only while nothing uses the code); the list is
    // re-read either way.
    void deleteUnlessUsed(const QVector<CodeColumn>& rows, const QVector<CodeColumn>& usedBy);

    zdb::SqlQuery list_;

private:
    Setup setup_;
    QString sort_;
    int offset_ = 0;
    GridPager* pager_ = nullptr;
};

// Layout helpers of the set-up dialogs: a caption and a control in a grid
// row, and a small "..." picker button.
QLabel* addFieldRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field,
                    QWidget* extra = nullptr);
QToolButton* pickerButton(QWidget* parent, const QString& objectName);
QLineEdit* newLineEdit(QWidget* parent, const QString& objectName, const QString& hint, int maxLength = 0);

// The duplicate check of a new code typed in `code` (its hint names it in
// the warning): false, after "<hint> tersebut sudah ada" and with the focus
// back on the code, when `table` already has it in `column`.
bool RefuseExistingCode(QLineEdit* code, const QString& table, const QString& column);
// The detail-account check of an account field: false, after the warning and
// with the focus back on the field, when a code is typed that is not a
// detail account of the chart.
bool RefuseNonDetailAccount(QLineEdit* account);

// The chart of accounts as the set-up dialogs consult it (values quoted on
// the main connection).
struct PickedAccount {
    QString kode_perk;
    QString nama_perk;  // as the picker lists it (indented by level)
};
// The GL account picker (it refuses header accounts); nullopt when nothing
// was chosen.
std::optional<PickedAccount> PickAccount(QWidget* parent);
// An account field of a set-up dialog left by the user: a typed code that
// is not in the chart is refused with "Kode perkiraan tersebut tidak ada"
// and the focus goes back to it (only existence is tested: the picker is
// what keeps header accounts out); otherwise the account's name becomes the
// field's hint. False when refused.
bool CheckAccountField(QLineEdit* field);
// The account picker for a field: the chosen code into it, its name into
// the hint. False when nothing was chosen.
bool PickAccountInto(QWidget* parent, QLineEdit* field);
// Any account of the chart with this code / a detail account ("D").
bool AccountExists(const QString& kode_perk);
bool DetailAccountExists(const QString& kode_perk);
// The account's name; empty for a blank code or one not in the chart.
QString AccountName(const QString& kode_perk);
