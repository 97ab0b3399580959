/*
 * Builds the SQL text, the grids and the totals that the asset-buying screens have in common. A
 * screen gives its query the text from AbssLoanListSql, puts that query under AbssLoanGrid, and
 * hands the finished grid to AbssScheduleGrid, which follows its current row. The grids hold no
 * data of their own: they show the queries passed in, so the field names set here have to match
 * the names those queries return. AbssSum and AbssSumAll read the same queries directly, by row
 * index.
 */
#include "partner/AbssWidgets.h"

#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QItemSelectionModel>

namespace partner {

QString AbssLoanListSql(const QString& states)
{
    // `states` goes into the statement unquoted, so it must be a comma-separated list of numbers.
    // "1,2" gives "kr.objectvalue > 0 AND kr.abss IN (1,2) &WHERE"; an empty text drops the
    // condition, and only loans without an amount stay out.
    const QString state = states.isEmpty() ? QString() : QStringLiteral(" AND kr.abss IN (%1)").arg(states);
    // The left joins keep a loan whose customer or run row is absent. No column of `am` is
    // selected; the join makes them available to the condition that takes the place of &WHERE.
    return QStringLiteral("SELECT kr.refno, ac.custname, kr.objectvalue, kr.principaltotal, kr.branchcode, kr.kode_kantor, kr.id_abss "
                          "FROM %1.abss_loan kr LEFT JOIN %1.abss_cif ac ON ac.refnocustid = kr.refnocustid "
                          "LEFT JOIN %1.abss_master am ON am.id_abss = kr.id_abss WHERE kr.objectvalue > 0%2 &WHERE ORDER BY kr.refno")
        .arg(DbName, state);
}

zgrid::DataGrid* AbssLoanGrid(QWidget* parent, zdb::SqlQuery* loans, const QString& officeTitle)
{
    auto* grid = new zgrid::DataGrid(parent);
    grid->setQuery(loans);
    QVector<zgrid::GridColumn> columns{{QStringLiteral("refno"), QStringLiteral("No. Rekening")},
                                       {QStringLiteral("custname"), QStringLiteral("Nama Nasabah")},
                                       {QStringLiteral("objectvalue"), QStringLiteral("Jml Pinjaman"), zgrid::CellFormat::Amount},
                                       {QStringLiteral("principaltotal"), QStringLiteral("Pokok Saldo Akhir"), zgrid::CellFormat::Amount}};
    // AbssLoanListSql selects both branchcode and kode_kantor, so the choice of column here needs
    // no other statement.
    if (officeTitle.isEmpty())
        columns.append({QStringLiteral("branchcode"), QStringLiteral("Sandi Cabang")});
    else
        columns.append({QStringLiteral("kode_kantor"), officeTitle});
    grid->setColumns(columns);
    grid->setLook(SessionGridLook());
    return grid;
}

// `outstanding` is the name of a field, not an amount: the principal column has the same title on
// each screen but may come from a different field.
zgrid::DataGrid* AbssBankLoanGrid(QWidget* parent, zdb::SqlQuery* loans, const QString& outstanding,
                                  const QVector<QPair<QString, QString>>& extra)
{
    auto* grid = new zgrid::DataGrid(parent);
    grid->setQuery(loans);
    QVector<zgrid::GridColumn> columns{{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                                       {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                                       {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                                       {QStringLiteral("jml_pinjaman"), QStringLiteral("Jml Pinjaman"), zgrid::CellFormat::Amount},
                                       {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                                       {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt. Tempo")},
                                       {outstanding, QStringLiteral("Pokok Saldo Akhir"), zgrid::CellFormat::Amount}};
    for (const auto& [field, title] : extra)
        columns.append({field, title});
    grid->setColumns(columns);
    grid->setLook(SessionGridLook());
    return grid;
}

// The schedule stays closed until the current row of `loans` changes for the first time. `loans`
// needs its selection model by now, and its query must return refno.
zgrid::DataGrid* AbssScheduleGrid(QWidget* parent, zdb::SqlQuery* schedule, zgrid::DataGrid* loans)
{
    schedule->setSql(QStringLiteral("SELECT period, duedate, principal, interest, principalpaid, interestpaid, paiddate "
                                    "FROM %1.abss_loan_schedule WHERE refno = :refno ORDER BY period")
                         .arg(DbName));
    auto* grid = new zgrid::DataGrid(parent);
    grid->setQuery(schedule);
    grid->setColumns({{QStringLiteral("period"), QStringLiteral("Angs Ke")},
                      {QStringLiteral("duedate"), QStringLiteral("Tgl Jt. Tempo")},
                      {QStringLiteral("principal"), QStringLiteral("Pokok"), zgrid::CellFormat::Amount},
                      {QStringLiteral("interest"), QStringLiteral("Bunga"), zgrid::CellFormat::Amount},
                      {QStringLiteral("principalpaid"), QStringLiteral("Bayar Pokok"), zgrid::CellFormat::Amount},
                      {QStringLiteral("interestpaid"), QStringLiteral("Bayar Bunga"), zgrid::CellFormat::Amount},
                      {QStringLiteral("paiddate"), QStringLiteral("Tgl Bayar")}});
    grid->setLook(SessionGridLook());
    // `grid` is the context object, so Qt drops the connection when the grid is destroyed. Until
    // then `schedule` and `loans` must stay alive, as the lambda holds bare pointers.
    QObject::connect(loans->selectionModel(), &QItemSelectionModel::currentRowChanged, grid, [schedule, loans](const QModelIndex& current) {
        // Closing first means that a move to no row leaves an empty schedule, not that of the
        // previous loan.
        schedule->close();
        zdb::SqlQuery* q = loans->query();
        // The grid's row number is used as the query's row number, so both must be in the same
        // order; a row beyond the query's end is ignored.
        if (!current.isValid() || !q || current.row() >= q->rowCount())
            return;
        schedule->bindValue(QStringLiteral(":refno"), q->value(current.row(), q->fieldIndex(QStringLiteral("refno"))));
        schedule->open();
    });
    return grid;
}

// A field that the query lacks gives zero, and a value that cannot be parsed as an amount counts
// as zero. A row listed twice is added twice.
Amount AbssSum(const zdb::SqlQuery& q, const QString& field, const QList<int>& rows)
{
    Amount total;
    const int column = q.fieldIndex(field);
    if (column < 0)
        return total;
    for (int r : rows)
        total += Amount::parse(q.value(r, column).toString()).value_or(Amount());
    return total;
}

Amount AbssSumAll(const zdb::SqlQuery& q, const QString& field)
{
    QList<int> rows;
    for (int r = 0; r < q.rowCount(); ++r)
        rows << r;
    return AbssSum(q, field, rows);
}

}  // namespace partner
