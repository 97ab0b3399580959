/*
 * Shows a modal search list over a query whose text carries &WHERE and &ORDER, and reports a
 * choice through Tag 2. Typing and title clicks build a new condition and pass it to runList,
 * which swaps both macros and re-opens the query. The sort text and sorted column sit in globals,
 * so Edit1Change knows what the last title click chose. FormCreate opens the query, so it runs
 * once from the constructor and again after a caller has replaced the SQL.
 */
#include "core/pickers/TemplateCari.h"

#include "core/Messages.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// Needs no table, so the constructor can open the list before a caller supplies its own query. It
// already has the id and nama columns that the grid is bound to.
const QString kTempCariDesignedSql = QStringLiteral(
    "select '' as id,'' as nama,'' as user,curdate() as tgl_buat, curdate() as tgl_use &WHERE &ORDER");

void showRaised(const QString& message)
{
    ShowMsg(2, QStringLiteral("DbError error raised, with message : ") + message);
}

}  // namespace

Tfr_TempCari::Tfr_TempCari(QWidget* parent) : Tfr_template(parent), MyQReff(MainConnection(), kTempCariDesignedSql)
{
    setObjectName(QStringLiteral("fr_TempCari"));
    setWindowTitle(QStringLiteral("Search"));
    MyQReff.setObjectName(QStringLiteral("MyQReff"));

    Label1 = new QLabel(QStringLiteral("Search"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    bt_ok = new QPushButton(QStringLiteral("OK"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_ok->setAutoDefault(false);
    bt_ok->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(Edit1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(bt_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);
    resize(420, 400);

    DBGrid1->setQuery(&MyQReff);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("Kode")}, {QStringLiteral("nama"), QStringLiteral("Nama")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Both titles bold as designed; the first title click un-bolds the one
    // the last use sorted by.
    DBGrid1->queryModel()->setTitleBold(0, true);
    DBGrid1->queryModel()->setTitleBold(1, true);
    // A global index, so the column marked here is the one clicked in an earlier use of the
    // dialog, or 0 at first.
    DBGrid1->setSortColumn(CariSortColumn);

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_TempCari::Edit1Change);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TempCari::DBGrid1TitleClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_TempCari::bt_okClick);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_TempCari::bt_okClick);

    // Last, because it opens the query and needs the grid to exist and be attached. A virtual call
    // from a constructor runs this class's version.
    FormCreate();
}

void Tfr_TempCari::FormCreate()
{
    Tfr_template::FormCreate();
    ApplySessionLook(DBGrid1);
    CariOrderBy = QStringLiteral("id DESC");
    DBGrid1->setOrderText(CariOrderBy);
    if (!MyQReff.open())
        showRaised(MyQReff.errorText());
}

// Both old texts are read before they are overwritten, since they are the way back: when the new
// list fails to open, the error is shown first and the previous list is opened again.
void Tfr_TempCari::runList(const QString& where, const QString& order)
{
    const QString oldWhere = MyQReff.macro(QStringLiteral("WHERE"));
    const QString oldOrder = MyQReff.macro(QStringLiteral("ORDER"));
    MyQReff.setMacro(QStringLiteral("WHERE"), where);
    MyQReff.setMacro(QStringLiteral("ORDER"), order);
    if (MyQReff.open())
        return;
    showRaised(MyQReff.errorText());
    MyQReff.setMacro(QStringLiteral("WHERE"), oldWhere);
    MyQReff.setMacro(QStringLiteral("ORDER"), oldOrder);
    MyQReff.open();
}

void Tfr_TempCari::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (Tag() == 1) {
        // The caller presets the box: the list stays as it is.
        zgrid::setMacroIfChanged(MyQReff, QStringLiteral("WHERE"), QString());
        return;
    }
    QString where;
    if (!text.isEmpty()) {
        // A prefix match on the sort column, the code and the name.
        const QString sortField = zgrid::orderField(CariOrderBy);
        // With the list sorted by id and "ab" typed, this gives three prefix tests joined by OR:
        // id, id again and nama. The repeated term does not change the result. A sort text that is
        // not a plain column name adds no term.
        QStringList terms;
        if (zgrid::isColumnName(sortField))
            terms << LikeText(sortField, text, zgrid::LikeMatch::Prefix);
        terms << LikeText(DBGrid1->fieldAt(0), text, zgrid::LikeMatch::Prefix)
              << LikeText(DBGrid1->fieldAt(1), text, zgrid::LikeMatch::Prefix);
        where = QStringLiteral("WHERE ") + terms.join(QStringLiteral(" OR "));
    }
    // Past this point Tag is neither 0 nor 1, for example 2 after a choice: the condition is
    // stored without going through runList.
    if (Tag() != 0) {
        zgrid::setMacroIfChanged(MyQReff, QStringLiteral("WHERE"), where);
        return;
    }
    runList(where, MyQReff.macro(QStringLiteral("ORDER")));
}

void Tfr_TempCari::DBGrid1TitleClick(int column, const QString& order)
{
    CariSortColumn = column;
    CariOrderBy = order;
    const QString text = Edit1->text().trimmed();
    // A title click searches the clicked column only, anywhere in it.
    const QString where = text.isEmpty()
        ? QString()
        : QStringLiteral("WHERE ") + LikeText(DBGrid1->fieldAt(column), text, zgrid::LikeMatch::Contains);
    runList(where, zgrid::orderByClause(CariOrderBy));
}

void Tfr_TempCari::bt_okClick()
{
    // With nothing marked, the current row counts as the choice, so SelectedRows() also works for
    // a caller after a plain Enter or double click.
    DBGrid1->selectCurrentRowIfNone();
    setTag(2);
    accept();
}

void Tfr_TempCari::keyPressEvent(QKeyEvent* e)
{
    // OK is the default button: Enter anywhere chooses.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The event ends here, so the base class does not handle the same Enter again.
        bt_okClick();
        return;
    }
    Tfr_template::keyPressEvent(e);
}
