#pragma once
// The SMS recap's own filters: the status choice as a condition and its
// words in the title, and the statement over vqln_rekap_sms.

#include <QDate>
#include <QString>

namespace zreport {

struct SmsStatusFilter {
    QString condition;  // " AND status=1", or empty for every message
    QString title;      // ", SMS Terkirim", ...
};
// "Semua Data" (or anything else), "Terikirim" (sent), "Tidak Terkirim".
SmsStatusFilter SmsStatus(const QString& choice);

// The one round trip of the recap: the period into @pv_tgl_awal and
// @pv_tgl_akhir, then the view's rows with `conditions` (" AND ..." each).
QString RekapSmsSql(const QString& dbName, const QDate& start, const QDate& end, const QString& conditions);

}  // namespace zreport
