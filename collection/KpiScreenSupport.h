#pragma once
// What the KPI screens share: their office list, the search of the list,
// the customer profile and the loan history of the current row, and the
// read-only total fields.

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace collection {

// The offices a user may choose on a KPI screen: every office for
// administrators and the groups `entitledGroups`, else the user's branch;
// under `areaRule` a work area, where the user has one, in place of either.
// `starText`, when not empty, is a first row "*" (every office). Offices
// ordered by branch first when `byBranch`; shown as code and work-area name
// (else code and office name). The user's own office is chosen. False
// after a failure (said).
struct KpiOfficeList {
    QString entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
    QString starText;
    bool byBranch = false;
    bool areaRule = true;
    bool areaName = true;
};
bool FillKpiOffices(QComboBox* combo, const KpiOfficeList& list);

// A read-only, right-aligned total under its given name.
QLineEdit* KpiTotalField(QWidget* parent, const char* name);

// Moves to the first row whose name, else whose account, contains `text`.
void FindKpiRow(zdb::SqlQuery& q, zgrid::DataGrid* grid, const QString& text);

// The current row's customer profile ("Maaf, Data Masih Kosong !" for an
// empty list); `hideEmptyPanels` hides the profile's empty lists.
void ShowKpiCustomer(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, bool hideEmptyPanels = false);

// The current row's loan history, under the report's own right.
void ShowKpiLoanHistory(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid);

}  // namespace collection
