#pragma once
// What the KPI screens share: their office list, the search of the list,
// the customer profile and the loan history of the current row, and the
// read-only total fields.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <utility>

// The monthly scores of a KPI table (collectors' or officers'): its grid,
// "Refresh" (the table macro set to the report schema's table) and
// "Keluar". The opener sets WHERE, ORDER and LIMIT and shows it.
class Tfr_RekapKPI : public Tfr_template {
    Q_OBJECT
public:
    Tfr_RekapKPI(QWidget* parent, const QString& name, const QString& caption, const QString& sql,
                 const QVector<zgrid::GridColumn>& columns, const QString& tableMacro, const QString& table);
    zdb::SqlQuery Query;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_reset = nullptr, *bt_keluar = nullptr;
public slots:
    void bt_resetClick();
private:
    QString tableMacro_, table_;
};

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

// The period a KPI screen shows: the month list "cb_bulan" ("Jan" to "Des")
// and the year "tahun" (2000 to 2045).
struct KpiPeriod {
    QComboBox* month = nullptr;
    QSpinBox* year = nullptr;
};
KpiPeriod MakeKpiPeriod(QWidget* parent);

// Puts the period on the business date's month without a refresh.
void ShowKpiPeriodOfToday(const KpiPeriod& period);

// The officers or collectors of a month's KPI rows as "code - name", from
// the (code, name) rows of `sql`. While `keepChosen` (the screen filters by
// one) the chosen one stays chosen, else the first is; a failure is said.
void FillKpiMonthCodes(QComboBox* list, const QString& sql, bool keepChosen);

// A read-only, right-aligned total under its given name.
QLineEdit* KpiTotalField(QWidget* parent, const char* name);

// A row of captioned totals under a list.
QHBoxLayout* KpiTotalsRow(QWidget* parent, const std::vector<std::pair<const char*, QLineEdit*>>& totals);

// The collector rows' four totals ("Jumlah Record", "Jumlah Tagihan",
// "Jumlah Pembayaran", "CR") and their row.
struct CollectionTotals {
    QLineEdit *jml_rec = nullptr, *jml_tagihan = nullptr, *jml_pembayaran = nullptr, *cr_rasio = nullptr;
    QHBoxLayout* row = nullptr;
};
CollectionTotals MakeCollectionTotals(QWidget* parent);

// The grid columns of a collector row from "Tgl" to "Tgl Bayar".
QVector<zgrid::GridColumn> CollectorRowColumns();

// The collector rows' totals: count, due (arrears + bill), paid and the
// collection ratio, shown in the four fields.
void ShowCollectionTotals(const zdb::SqlQuery& q, QLineEdit* count, QLineEdit* due, QLineEdit* paid, QLineEdit* ratio);

// The list's columns that hold the customer's name and address (the loan
// information list names them apart from the KPI lists).
struct CustomerFields {
    const char* name = "nama_nasabah";
    const char* address = "alamat";
};

// Moves to the first row whose name, else whose account, contains `text`.
void FindKpiRow(zdb::SqlQuery& q, zgrid::DataGrid* grid, const QString& text, const CustomerFields& fields = {});

// The current row's customer profile ("Maaf, Data Masih Kosong !" for an
// empty list); `hideEmptyPanels` hides the profile's empty lists.
void ShowKpiCustomer(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, bool hideEmptyPanels = false,
                     const CustomerFields& fields = {});

// The current row's loan history, under the report's own right, over the
// one day `date` (the business date when not given).
void ShowKpiLoanHistory(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, const CustomerFields& fields = {},
                        const QDate& date = QDate(), bool lockAccount = false);

// A bulk change of the selected loans' collector, officer or channelling
// code. The code table and its columns come from program code only.
struct CodeChange {
    QString table;       // "kre_kode_group3"
    QString codeColumn;  // "kode_group3"
    QString nameColumn;  // "deskripsi_group3"
    QString rowCodeField;  // the list's column holding the row's current code
    QString caption, codeLabel, nameLabel;  // of the dialog; empty: its own
    QString confirmStart;  // "Yakin merubah data kolektor menjadi "
    // The statements of one loan (its master, its monitoring row, its log
    // line), run as one transaction.
    std::function<QStringList(int row, const QString& newCode)> statements;
    // When set: a SELECT ... FOR UPDATE of the monitoring row the change
    // starts from, run first in the loan's transaction. No row means another
    // user moved it since the list was read; the loan is then left alone
    // and named, so that its master never leaves its month's row behind.
    std::function<QString(int row)> guard;
};

// The locking read of a loan's month row under a code in a KPI table of the
// report schema ("kpi_kode_group3" by "kode_group3", ...): a guard of
// CodeChange.
QString MonthRowLock(const QString& table, const QString& codeColumn, const QString& account, const QString& code, int month,
                     int year);

// Asks the new code (an empty choice is refused) and the confirmation, then
// changes each selected row (the current one when none is) in a
// transaction of its own: a loan whose statements fail, or whose row another
// user changed meanwhile, is rolled back and named at the end, the others
// stay changed. Answers the number of loans
// changed (0 when nothing was asked or confirmed).
int ChangeCodes(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, const CodeChange& change);

}  // namespace collection
