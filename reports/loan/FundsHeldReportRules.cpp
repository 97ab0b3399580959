/*
 * Turns the report kind chosen in the list into the SQL condition and sort order for its rows,
 * both built on the same date columns.
 */
#include "reports/loan/FundsHeldReportRules.h"

namespace zreport::loan {

FundsHeldKind FundsHeldKindOf(const QString& itemText)
{
    if (itemText == u"Penerimaan Titipan")
        return FundsHeldKind::Penerimaan;
    if (itemText == u"Pengeluaran Titipan")
        return FundsHeldKind::Pengeluaran;
    return FundsHeldKind::Semua;
}

QString FundsHeldPeriodCondition(FundsHeldKind kind, const QString& from, const QString& to)
{
    // BETWEEN includes both ends. A deposit not yet withdrawn, with a NULL tgl_penarikan, fails
    // the second test.
    const QString masuk = QStringLiteral("nt.tgl_masuk BETWEEN %1 AND %2").arg(from, to);
    const QString tarik = QStringLiteral("nt.tgl_penarikan BETWEEN %1 AND %2").arg(from, to);
    switch (kind) {
    case FundsHeldKind::Penerimaan: return masuk;
    case FundsHeldKind::Pengeluaran: return tarik;
    case FundsHeldKind::Semua: break;
    }
    // The brackets keep the OR together when the caller adds further AND conditions.
    return QStringLiteral("(") + masuk + QStringLiteral(" OR ") + tarik + QStringLiteral(")");
}

QString FundsHeldOrder(FundsHeldKind kind)
{
    switch (kind) {
    case FundsHeldKind::Penerimaan: return QStringLiteral("ORDER BY nt.`tgl_masuk`, nama_nasabah");
    case FundsHeldKind::Pengeluaran: return QStringLiteral("ORDER BY nt.`tgl_penarikan`, nama_nasabah");
    case FundsHeldKind::Semua: break;
    }
    return QStringLiteral("ORDER BY `tgl_masuk`, `tgl_penarikan`, `nama_nasabah`");
}

}  // namespace zreport::loan
