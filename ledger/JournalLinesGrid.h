#pragma once
// The line grid of the voucher screens: the lines of the journal in entry,
// held in memory as fixed-point amounts, edited cell by cell. The screen
// decides what an entered account code means (the model only reports it)
// and handles the grid's keys; the grid hands it every key of its own and
// Enter, F2, F4, Up and Down of a cell editor, after committing the editor.

#include "ledger/rules/JournalRules.h"
#include "platform/grid/QueryModel.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace ledger {

class JournalLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { KodePerk, NamaPerk, Debet, Kredit, Keterangan, ColumnCount };

    explicit JournalLinesModel(QObject* parent = nullptr);

    // Every row, an empty row still without an account included.
    const std::vector<rules::JournalLine>& rows() const { return rows_; }
    // The lines of the journal: the rows that have their account.
    std::vector<rules::JournalLine> lines() const;
    static bool isLine(const rules::JournalLine& row) { return row.trans_id != 0 && !row.kode_perk.isEmpty(); }

    void setRows(std::vector<rules::JournalLine> rows);
    void setRow(int row, const rules::JournalLine& line);
    void appendEmptyRow();
    void removeRowAt(int row);
    void setLook(const zgrid::GridLook& look) { look_ = look; }
    // Whether the account column can be typed into (the special voucher
    // takes its accounts from its definition).
    void setAccountsEditable(bool on) { accountsEditable_ = on; }
    // Whether a line keeps one side (an amount typed on one side clears the
    // other); a special-journal definition's line may hold both.
    void setOneSidePerLine(bool on) { oneSidePerLine_ = on; }
    // Set while Enter commits a cell: an account code entered again with
    // Enter is taken again (a new line id and the balancing amount); left
    // unchanged any other way it changes nothing.
    void setCommitByEnter(bool on) { commitByEnter_ = on; }
    // The first line's account stays as the screen put it (the cash
    // vouchers' teller cash line).
    void setFirstAccountLocked(bool on) { firstAccountLocked_ = on; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // An account code is reported, not stored; amounts are read as decimal
    // text and the other side of the line cleared; the description is
    // stored.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void codeEntered(int row, const QString& code);
    void lineChanged(int row);

private:
    std::vector<rules::JournalLine> rows_;
    zgrid::GridLook look_;
    bool accountsEditable_ = true;
    bool oneSidePerLine_ = true;
    bool commitByEnter_ = false;
    bool firstAccountLocked_ = false;
};

class JournalGrid : public QTableView {
    Q_OBJECT
public:
    explicit JournalGrid(QWidget* parent = nullptr);

    // The screen's key handler: true when it took the key.
    std::function<bool(QKeyEvent*)> onKey;

    bool isEditing() const { return !editor_.isNull(); }
    // Commits the open cell editor, if any, and closes it.
    void commitEdit();
    // Makes (row, column) current and opens its editor.
    void editCell(int row, int column);
    void setCurrentCell(int row, int column);
    QWidget* editor() const { return editor_; }
    // The session's stripes (through the model) and selection colours.
    void setLook(const zgrid::GridLook& look);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class JournalCellDelegate;
    // A key of the open editor; true when taken.
    bool editorKey(QWidget* editor, QKeyEvent* e);
    QPointer<QWidget> editor_;
};

// What a voucher screen does for the keys of its line grid.
struct JournalGridActions {
    std::function<void()> pickAccount;                  // F2, F4
    std::function<void(int row, int column)> enterOnCell;  // Enter
    std::function<void(int row)> deleteLine;            // Delete
    std::function<void()> touched;                      // the screen has changes
};

// The line grid's keys on a voucher screen: Up and Down move the grid (the
// line is already posted), F2 and F4 pick an account, Enter takes the cell,
// Delete drops the line, and Esc gives up a line still without its account
// (otherwise Esc is left to close the screen). True when the key was taken.
bool HandleJournalGridKey(QKeyEvent* e, const QTableView& grid, JournalLinesModel& model,
                          const JournalGridActions& actions);

}  // namespace ledger
