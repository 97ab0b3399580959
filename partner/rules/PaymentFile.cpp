/*
 * Describes the payment file's columns once and derives the name list and the index lookup from
 * that description, then supplies the work table, the due date and the server call that posts an
 * instalment. The CREATE TABLE text spells the same columns out by hand, so a change to the column
 * list has to be made there too.
 */
#include "partner/rules/PaymentFile.h"

#include <QStringList>

namespace partner::rules {

const QVector<ApplicantColumn>& PaymentColumns()
{
    constexpr auto T = CellKind::Text;
    constexpr auto D = CellKind::Decimal;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The position in the list is the sheet column: index 0 is A, index 12 is M.
    static const QVector<ApplicantColumn> columns{
        {"loanid", T, 50},        {"orederid", T, 50},      {"plafond", D, 0},       {"outstanding", D, 0},
        {"principal", D, 0},      {"interest", D, 0},       {"principal_due", D, 0}, {"interest_due", D, 0},
        {"total_payment", D, 0},  {"tgl_jt_tempo", CellKind::Date, 0}, {"tenor", CellKind::Integer, 0, true},
        {"dpd", T, 50},           {"tagihan_ke", CellKind::Integer, 0, true}};
    return columns;
}

QString PaymentColumnList()
{
    QStringList names;
    for (const ApplicantColumn& c : PaymentColumns())
        names << QString::fromLatin1(c.name);
    return names.join(QStringLiteral(", "));
}

int PaymentColumnIndex(const QString& name)
{
    // The match is exact, including case: "loanid" gives 0, "LoanId" gives -1.
    const QVector<ApplicantColumn>& columns = PaymentColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (name == QLatin1String(columns[i].name))
            return i;
    return -1;
}

QString PaymentWorkTableSql(const QString& table)
{
    // There is no IF NOT EXISTS, so the statement fails when the table is already there. The text
    // widths of 50 match those in PaymentColumns.
    return QStringLiteral("CREATE TABLE ") + table
        + QStringLiteral(" (id int(11) NOT NULL AUTO_INCREMENT, no_rekening_tab varchar(25) DEFAULT NULL, "
                         "no_rekening_kre varchar(25) DEFAULT NULL, nama varchar(100) DEFAULT NULL, loanid varchar(50) DEFAULT NULL, "
                         "orederid varchar(50) DEFAULT NULL, plafond decimal(18,2) DEFAULT '0.00', outstanding decimal(18,2) "
                         "DEFAULT '0.00', principal decimal(18,2) DEFAULT '0.00', interest decimal(18,2) DEFAULT '0.00', "
                         "principal_due decimal(18,2) DEFAULT '0.00', interest_due decimal(18,2) DEFAULT '0.00', "
                         "total_payment decimal(18,2) DEFAULT '0.00', tgl_jt_tempo date DEFAULT NULL, tenor int(11) DEFAULT '0', "
                         "dpd varchar(50) DEFAULT NULL, tagihan_ke int(11) DEFAULT '0', PRIMARY KEY (id)) "
                         "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");
}

QDate PaymentDueDate(const QDate& dueThisMonth, const QDate& transactionDate)
{
    // Due on the 10th and paid on the 15th gives the 15th; paid on the 5th gives the 10th.
    if (!dueThisMonth.isValid() || transactionDate > dueThisMonth)
        return transactionDate;
    return dueThisMonth;
}

QString InstalmentJobCall(const QString& schema, qint64 tabtransId, const QString& loan, const QDate& due,
                          const QString& receipt, const QString& userid, const std::function<QString(const QString&)>& quote)
{
    // All values go into one arg call, which fills the places in a single pass; with chained calls
    // a "%2" inside a loan or receipt text would be taken for a place.
    return QStringLiteral("CALL %1.sp_posting_angsuran_kolektif(%2,%3,%4,%5,%6)")
        .arg(schema, QString::number(tabtransId), quote(loan), quote(due.toString(QStringLiteral("yyyy-MM-dd"))), quote(receipt),
             quote(userid));
}

}  // namespace partner::rules
