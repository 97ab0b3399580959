/*
 * Shows and edits the lines of a journal in a table: the model holds the rows, the delegate makes
 * the cell editors, and the grid ties the two to the screen's keys. Typed text reaches setData,
 * which stores amounts and descriptions itself but only announces an account code through
 * codeEntered; the finished line comes back through setRow. Keys that act on the whole screen
 * first commit the open editor and then go to onKey, so the action works on current rows.
 * HandleJournalGridKey translates such keys into the screen's actions.
 */
#include "ledger/JournalLinesGrid.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "platform/grid/DataGrid.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace ledger {

namespace {

bool isAmountColumn(int column) { return column == JournalLinesModel::Debet || column == JournalLinesModel::Kredit; }

}  // namespace

JournalLinesModel::JournalLinesModel(QObject* parent) : QAbstractTableModel(parent) {}

// Leaves out the rows isLine rejects, so a position in the result can differ from the row number
// in the grid.
std::vector<rules::JournalLine> JournalLinesModel::lines() const
{
    std::vector<rules::JournalLine> out;
    for (const rules::JournalLine& r : rows_)
        if (isLine(r))
            out.push_back(r);
    return out;
}

void JournalLinesModel::setRows(std::vector<rules::JournalLine> rows)
{
    // A reset makes the view forget its current cell, so a caller that needs one has to set it
    // again afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Writes the line without the checks of setData and emits dataChanged but not lineChanged. A
// handler of codeEntered or lineChanged can therefore call it without being called again.
void JournalLinesModel::setRow(int row, const rules::JournalLine& line)
{
    if (row < 0 || row >= int(rows_.size()))
        return;
    rows_[size_t(row)] = line;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void JournalLinesModel::appendEmptyRow()
{
    // The new row's index is the size before the insert: with three rows it is 3. The view must be
    // told before rows_ changes.
    const int row = int(rows_.size());
    beginInsertRows({}, row, row);
    rows_.push_back({});
    endInsertRows();
}

void JournalLinesModel::removeRowAt(int row)
{
    // A grid without a current cell gives row -1, which is ignored here like a row past the end.
    if (row < 0 || row >= int(rows_.size()))
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int JournalLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int JournalLinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant JournalLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const rules::JournalLine& r = rows_[size_t(index.row())];
    // Rows are counted from 1 for the stripes: with stripeRows 2, indexes 1, 3 and 5 are coloured.
    // Zero turns the stripes off, and testing it first avoids a division by zero.
    const bool striped = look_.stripeRows > 0 && (index.row() + 1) % look_.stripeRows == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case KodePerk: return r.kode_perk;
        case NamaPerk: return r.nama_perk;
        case Debet:
        case Kredit: {
            // A row that is not yet a line shows blank amounts instead of zeros.
            if (!isLine(r))
                return QString();
            const Amount a = index.column() == Debet ? r.debet : r.kredit;
            // Shown "#,#0.00", edited "#0.00".
            return role == Qt::EditRole ? a.toSql(2) : a.toDisplay(2);
        }
        case Keterangan: return r.keterangan;
        }
        return {};
    case Qt::TextAlignmentRole:
        return isAmountColumn(index.column()) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::BackgroundRole:
        return striped ? QVariant(look_.oddBackground) : QVariant();
    case Qt::ForegroundRole:
        return striped ? QVariant(look_.oddFont) : QVariant();
    }
    return {};
}

bool JournalLinesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= int(rows_.size()))
        return false;
    const int row = index.row();
    // This reference points into rows_. A slot that adds or removes rows can leave it dangling, so
    // r must not be used after codeEntered or lineChanged is emitted.
    rules::JournalLine& r = rows_[size_t(row)];
    switch (index.column()) {
    case KodePerk:
        // The line's own account left as it was (Tab, an arrow, a click
        // elsewhere) is no new account: taking it again would put the
        // balancing amount over the one typed.
        if (!commitByEnter_ && isLine(r) && value.toString().trimmed() == r.kode_perk)
            return true;
        // The code is not stored here: the row keeps its old account until the receiver of the
        // signal writes the new line with setRow. True only means the text was passed on.
        emit codeEntered(row, value.toString().trimmed());
        return true;
    case Debet:
    case Kredit: {
        // An amount needs an account first; flags still lets the cell open, but the text is
        // dropped here.
        if (!isLine(r))
            return false;
        // Typed in the display format only; what cannot be read is refused
        // with the reason, never taken as 0 or as a guess.
        const AmountReading a =
            ReadAmountAsTyped(index.column() == Debet ? QStringLiteral("Debet") : QStringLiteral("Kredit"), value.toString());
        if (!a.ok()) {
            ShowMsg(2, a.refusal);
            return false;
        }
        const Amount cents = a.amount;
        // An editor left without a change changes nothing (closing the
        // screen from a cell still in edit is no change to the voucher).
        if (cents == (index.column() == Debet ? r.debet : r.kredit))
            return true;
        if (index.column() == Debet) {
            r.debet = cents;
            if (oneSidePerLine_)
                rules::KeepOneSide(r, rules::Side::Debet);
        } else {
            r.kredit = cents;
            if (oneSidePerLine_)
                rules::KeepOneSide(r, rules::Side::Kredit);
        }
        // Both amount cells are reported because KeepOneSide may have altered the side that was
        // not typed. lineChanged comes last, when the line is complete.
        emit dataChanged(this->index(row, Debet), this->index(row, Kredit));
        emit lineChanged(row);
        return true;
    }
    case Keterangan:
        // The editor limits the length too, but setData can be called without it. A description is
        // kept even on a row that is not yet a line; lineChanged is then held back.
        r.keterangan = value.toString().left(rules::UraianWidth);
        emit dataChanged(index, index);
        if (isLine(r))
            emit lineChanged(row);
        return true;
    }
    return false;
}

Qt::ItemFlags JournalLinesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // With accounts editable and the first one locked, row 0 refuses a new code while row 1 takes
    // one. This governs only what the view opens for editing; setData does not look at these
    // locks.
    const bool accountLocked =
        index.column() == KodePerk && (!accountsEditable_ || (firstAccountLocked_ && index.row() == 0));
    if (index.column() != NamaPerk && !accountLocked)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant JournalLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The titles follow the order of the model's columns; a new column needs its title at the same
    // position, or the lookup below reads past the array.
    static const char* titles[] = {"Kode Perkiraan", "Nama Perkiraan", "Debet", "Kredit", "Keterangan"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(titles[section]) : QString();
}

// Cell editors that limit what is typed (a code's width, a description's)
// and hand the screen's keys to the grid.
class JournalCellDelegate : public QStyledItemDelegate {
public:
    explicit JournalCellDelegate(JournalGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("editor"));
        e->setFrame(false);
        if (index.column() == JournalLinesModel::KodePerk)
            e->setMaxLength(rules::KodePerkWidth);
        else if (index.column() == JournalLinesModel::Keterangan)
            e->setMaxLength(rules::UraianWidth);
        else if (isAmountColumn(index.column()))
            // Whatever is typed reaches the model, which reads it in the
            // display format or refuses it with the reason: a key is never
            // swallowed without a word.
            e->setAlignment(Qt::AlignRight);
        // Remembered so that commitEdit can close the editor from outside, for instance before the
        // screen saves.
        grid_->editor_ = e;
        return e;
    }

    // The commit has to come first, as the text is read from the editor before the view discards
    // it. NoHint keeps the view from opening a neighbouring cell.
    void commitAndClose(QWidget* editor)
    {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

protected:
    // Qt's view installs the delegate as event filter on its editors, so key presses come here
    // before the line edit sees them. The grid is asked first, because the base class has its own
    // handling of Enter; what the grid declines, such as Tab or Escape, goes on to the base class.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* editor = qobject_cast<QWidget*>(object);
            if (editor && grid_->editorKey(editor, static_cast<QKeyEvent*>(event)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    JournalGrid* grid_;
};

JournalGrid::JournalGrid(QWidget* parent) : QTableView(parent)
{
    // The view does not own its delegate; the grid passed as parent deletes it. commitEdit and
    // editorKey cast the delegate back to this class, so it must not be replaced by another type.
    setItemDelegate(new JournalCellDelegate(this));
    // F2 belongs to the account picker: editing starts by typing or a double click.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
}

// The stripes are drawn from the model and the selection colours from the view. Set the model
// first, otherwise it does not receive the look.
void JournalGrid::setLook(const zgrid::GridLook& look)
{
    if (auto* lines = qobject_cast<JournalLinesModel*>(model()))
        lines->setLook(look);
    zgrid::applySelectionColors(this, look);
}

// Does nothing when no editor is open. The Enter mark is off here, so an account code left
// unchanged is not announced again.
void JournalGrid::commitEdit()
{
    if (editor_)
        static_cast<JournalCellDelegate*>(itemDelegate())->commitAndClose(editor_);
}

void JournalGrid::setCurrentCell(int row, int column)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    setCurrentIndex(model()->index(row, column));
}

void JournalGrid::editCell(int row, int column)
{
    setCurrentCell(row, column);
    // setCurrentCell returns silently for a bad row, so the range is tested again before an editor
    // is opened.
    if (model() && row >= 0 && row < model()->rowCount())
        edit(model()->index(row, column));
}

// Returns true when the key is used up, and false for ordinary typing, which stays with the
// editor.
bool JournalGrid::editorKey(QWidget* editor, QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
    case Qt::Key_F4:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    auto* lines = qobject_cast<JournalLinesModel*>(model());
    // The mark is set only around the commit, which runs setData before it returns. Enter on an
    // unchanged code thus announces it again, while F2 or an arrow does not; left on, it would
    // make a later commit count as Enter.
    if (lines)
        lines->setCommitByEnter(e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
    static_cast<JournalCellDelegate*>(itemDelegate())->commitAndClose(editor);
    if (lines)
        lines->setCommitByEnter(false);
    if (onKey && onKey(e))
        return true;
    // Calls the base class directly, since this class's own keyPressEvent would offer the key to
    // onKey a second time. An arrow declined there still moves the current cell.
    QTableView::keyPressEvent(e);
    return true;
}

void JournalGrid::keyPressEvent(QKeyEvent* e)
{
    if (onKey && onKey(e))
        return;
    QTableView::keyPressEvent(e);
}

// True means the key is done, false leaves it to the view. The grid must show this very model,
// because its row numbers index model.rows(). The actions are called without a check, so the
// caller has to fill them in.
bool HandleJournalGridKey(QKeyEvent* e, const QTableView& grid, JournalLinesModel& model,
                          const JournalGridActions& actions)
{
    const QModelIndex current = grid.currentIndex();
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Runs before the view moves, so touched still sees the old current cell; false then lets
        // the arrow do its work.
        actions.touched();
        return false;
    case Qt::Key_F2:
    case Qt::Key_F4:
        actions.pickAccount();
        actions.touched();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a current cell row and column are -1, here and in deleteLine; the actions have
        // to cope with that.
        actions.enterOnCell(current.row(), current.column());
        actions.touched();
        return true;
    case Qt::Key_Delete:
        actions.deleteLine(current.row());
        return true;
    case Qt::Key_Escape:
        // Escape removes a row that never became a line, but not the last one left: of two rows
        // one remains, and a single row stays. In an open editor Escape does not arrive here, as
        // editorKey declines it.
        if (current.isValid() && !JournalLinesModel::isLine(model.rows()[size_t(current.row())])
            && model.rowCount() > 1) {
            model.removeRowAt(current.row());
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace ledger
