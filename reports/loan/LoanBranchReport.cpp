/*
 * Fills the branch list and turns its choice into an SQL condition. The list entries show code and
 * name, but carry the bare trimmed code as data, and LoanBranchCondition reads that data, not the
 * text.
 */
#include "reports/loan/LoanBranchReport.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "reports/interbank/BorrowingReports.h"

QComboBox* AddLoanBranchList(QWidget* frame, QGridLayout* grid, int row, const QString& caption, const QString& entitledGroups)
{
    auto* list = new QComboBox(frame);
    list->setObjectName(QStringLiteral("cb_kantor"));
    list->setMinimumWidth(240);
    list->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
    // An office heads a branch when its own code equals its branch code. If the query fails, the
    // error is shown and the list holds just "*".
    zdb::SqlQuery branches(MainConnection(), QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama FROM "
                                                            "%1.app_kode_kantor WHERE kode_kantor = kode_cabang ORDER BY kode_kantor")
                                                 .arg(DbName));
    if (branches.open())
        for (branches.first(); !branches.eof(); branches.next())
            list->addItem(branches.text(QStringLiteral("nama")), branches.text(QStringLiteral("kode_kantor")).trimmed());
    else
        ShowMsg(2, branches.errorText());
    // findData gives -1 for a code that is not listed; max turns this into 0, the "*" entry.
    list->setCurrentIndex(std::max(0, list->findData(LoginKodeCabang)));
    list->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, entitledGroups));
    grid->addWidget(new QLabel(caption, frame), row, 0);
    grid->addWidget(list, row, 1, Qt::AlignLeft);
    return list;
}

QString LoanBranchCondition(const QComboBox* list, const QString& column)
{
    return BranchOfficesCondition(column, list->currentData().toString());
}
