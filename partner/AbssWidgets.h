#pragma once
// The lists the asset-buying screens share: the programme's loans (buyer
// reference, name, amounts, branch code) and, under the current loan, its
// buyer schedule.

#include "platform/money/Amount.h"

#include <QList>
#include <QPair>
#include <QVector>
#include <QString>

class QWidget;
namespace zdb { class SqlQuery; }
namespace zgrid { class DataGrid; }

namespace partner {

// The SELECT of the programme's loans in `states` ("1", "2", ...; empty for
// every state) with an office macro &WHERE after it.
QString AbssLoanListSql(const QString& states);
zgrid::DataGrid* AbssLoanGrid(QWidget* parent, zdb::SqlQuery* loans, const QString& officeTitle = QString());
// The bank's loans a screen moves into the programme or sells: office,
// account, name, amount, dates and the outstanding principal of
// `outstanding`, with `extra` columns after them.
zgrid::DataGrid* AbssBankLoanGrid(QWidget* parent, zdb::SqlQuery* loans, const QString& outstanding,
                                  const QVector<QPair<QString, QString>>& extra = {});
// The schedule grid over `schedule`, re-read for the loan grid's current row.
zgrid::DataGrid* AbssScheduleGrid(QWidget* parent, zdb::SqlQuery* schedule, zgrid::DataGrid* loans);
// Sum of an amount column over rows (every row when `rows` is empty and
// `all` is set).
Amount AbssSum(const zdb::SqlQuery& q, const QString& field, const QList<int>& rows);
Amount AbssSumAll(const zdb::SqlQuery& q, const QString& field);

}  // namespace partner
