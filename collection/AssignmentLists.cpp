/*
 * Builds the search box, grid and button row that the assignment dialogs share, gives the SQL
 * condition for the login branch's offices, and opens a list query into its grid.
 */
#include "collection/AssignmentLists.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace collection {

AssignmentList MakeAssignmentList(QDialog* form, const QVector<zgrid::GridColumn>& columns,
                                  std::initializer_list<QPushButton*> buttons)
{
    AssignmentList l;
    l.Edit1 = new QLineEdit(form);
    l.Edit1->setObjectName(QStringLiteral("Edit1"));
    l.DBGridEh1 = new zgrid::DataGrid(form);
    l.DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    l.DBGridEh1->setColumns(columns);
    l.DBGridEh1->setLook(SessionGridLook());
    l.DBGridEh1->setSearchBox(l.Edit1);
    l.DBGridEh1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari"), form));
    search->addWidget(l.Edit1, 1);
    auto* layout = new QVBoxLayout(form);
    layout->addLayout(search);
    layout->addWidget(l.DBGridEh1, 1);
    layout->addLayout(ButtonRow(buttons));
    return l;
}

QString BranchOfficesCondition()
{
    // The text names the alias ma, so the statement it goes into must give that alias to the table
    // holding kode_kantor.
    return QStringLiteral("ma.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)")
        .arg(DbName, QuotedStr(LoginKodeCabang));
}

bool OpenAssignmentList(zdb::SqlQuery& query, zgrid::DataGrid* grid)
{
    // The query is opened before the grid gets it, so after a failed open this function leaves the
    // grid's query unchanged.
    if (!query.open()) {
        ShowMsg(2, query.errorText());
        return false;
    }
    grid->setQuery(&query);
    return true;
}

}  // namespace collection
