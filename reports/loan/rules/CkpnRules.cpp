/*
 * Formats the CKPN workbook's title lines and file name from the arguments alone.
 */
#include "reports/loan/rules/CkpnRules.h"

#include <QDateTime>

namespace zreport::loan {

QStringList CkpnWorkbookTitle(const QString& code, const QString& description, const QString& longDate)
{
    return {QStringLiteral("Jenis Penggunaan ") + code + QStringLiteral(" - ") + description,
            QStringLiteral(" Tanggal Proses - ") + longDate};
}

QString CkpnWorkbookFileName(const QDate& businessDate)
{
    // Midnight supplies the six trailing zeros: 5 March 2024 gives "Laporan CKPN
    // Kolektif05032024000000.xls".
    return QStringLiteral("Laporan CKPN Kolektif") + QDateTime(businessDate, QTime(0, 0)).toString(QStringLiteral("ddMMyyyyhhmmss"))
        + QStringLiteral(".xls");
}

}  // namespace zreport::loan
