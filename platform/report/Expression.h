#pragma once
// The small expression language of report fields, group keys and totals.
//
//   kode_perk                  a column of the current row of the report's data
//   kantor.nama_kantor         a column of another data set (its first row)
//   $cJudul                    a report parameter
//   PageNumber, PageCount      the page being drawn and the number of pages
//   RowNumber, RecordNumber    the row's number within its innermost group / the report
//   'text', 12, 12.5, true, false, null
//   a + b, a - b, a * b, a / b numbers (numeric text counts; null counts 0; x / 0 is null)
//   a & b                      texts joined
//   =  <>  <  >  <=  >=        comparison (numbers when either side is a number)
//   and, or, not, ( )
//   sum(x), count(), count(x)  totals over the band's rows (see ReportEngine)
//   if(c, a, b), upper(x), lower(x), trim(x), format(x, '#,##0.00')
//
// Names are not case-sensitive, except parameter names, which are matched
// exactly first and then without regard to case.

#include "platform/report/ReportValue.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <utility>

namespace zrep {

// What an expression reads while it is evaluated; the engine provides it.
class Scope {
public:
    virtual ~Scope() = default;
    virtual Value parameter(const QString& name) const = 0;
    // A column of the report's detail data at `row`, or with a data set
    // name, a column of that data set (its first row).
    virtual Value column(const QString& dataset, const QString& name, int row) const = 0;
    // PageNumber, PageCount, RowNumber, RecordNumber.
    virtual Value variable(const QString& name) const = 0;
    virtual int currentRow() const = 0;
    // Rows [first, last) that sum() and count() run over.
    virtual std::pair<int, int> totalRange() const = 0;
};

class Expression {
public:
    Expression() = default;
    // Raises ReportError with the position of the first fault.
    static Expression parse(const QString& text);

    bool isEmpty() const { return !root_; }
    const QString& text() const { return text_; }
    // Raises ReportError (unknown column, text where a number is needed,
    // a figure or a result beyond the money type, a fault in the data that
    // names the figure and the limit).
    Value evaluate(const Scope& scope) const;

    // What it reads, for checks when a template is loaded.
    QStringList parameterNames() const;
    // The columns it reads; asNumber where it computes with the value
    // (arithmetic, sum(), format() with a number pattern).
    struct ColumnRead {
        QString dataset;  // empty: the band's own data
        QString name;
        bool asNumber = false;
    };
    QVector<ColumnRead> columnReads() const;
    bool usesTotals() const;
    bool usesPageCount() const;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
    QString text_;
};

// True for the built-in variable names (PageNumber, ...), any case.
bool isReportVariable(const QString& name);

}  // namespace zrep
