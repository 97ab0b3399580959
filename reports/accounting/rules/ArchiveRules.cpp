/*
 * Decides archive questions from its arguments alone, with no database access and no kept state.
 * The access check walks the requests once and only counts, then judges the counts; the other
 * functions turn a setting, a form number, a key or a date into the value that is needed.
 */
#include "reports/accounting/rules/ArchiveRules.h"

#include <QCryptographicHash>

namespace zarchive {

ArchiveAccess DecideArchiveAccess(const QVector<ArchiveRequest>& requests, const QString& key, const QString& userId,
                                  const QDate& endDate, const QDate& today, int maxDays, bool bypass)
{
    int usable = 0;
    int waiting = 0;
    for (const ArchiveRequest& r : requests) {
        if (r.key_no != key || r.user_id != userId)
            continue;
        const bool dataDateCovered = r.tgl_akhir.isValid() && r.tgl_akhir <= endDate;
        const qint64 daysLeft = r.tgl_batas_arsip.isValid() ? today.daysTo(r.tgl_batas_arsip) : -1;
        // With maxDays 30 and today 1 March, validity dates from 1 to 31 March pass; 28 February
        // gives -1 and fails.
        const bool stillValid = r.tgl_batas_arsip.isValid() && daysLeft >= 0 && daysLeft <= maxDays;
        if (!dataDateCovered && !stillValid)
            continue;
        // A waiting request enters both counts. So zero here means no match or only rejected ones,
        // and one waiting request holds back an approved one.
        if (r.approval != 2)
            ++usable;
        if (r.approval == 0)
            ++waiting;
    }
    if (bypass)
        return ArchiveAccess::Allowed;
    if (usable == 0)
        return ArchiveAccess::NeedsRequest;
    return waiting > 0 ? ArchiveAccess::Waiting : ArchiveAccess::Allowed;
}

int ArchiveValidityDays(const QString& setting)
{
    bool ok = false;
    const qint64 days = setting.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    // 300 becomes 44 and 256 becomes 0.
    return int(days & 0xFF);
}

QString ArchiveFormName(int idForm)
{
    switch (idForm) {
    case 1: return QStringLiteral("Lap. Rek Koran");
    case 2: return QStringLiteral("Lap. Riwayat Deposito");
    case 3: return QStringLiteral("Lap. Riwayat Kredit");
    case 4: return QStringLiteral("Lap. Buku Besar Harian Pembantu");
    default: return QString();
    }
}

QString ArchiveWorkTableName(const QString& prefix, const QString& archiveCode, const QString& user, const QString& key,
                             const QDate& endDate)
{
    const QString whole = prefix + archiveCode.trimmed() + user.trimmed() + key.trimmed() + endDate.toString(QStringLiteral("ddMMyy"));
    QString name;
    for (const QChar c : whole)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')
            name += c;
    // Equal sizes mean that no character was dropped.
    if (name.size() <= 64 && name.size() == whole.size())
        return name;
    // Characters were dropped or the name is too long: a digest of the
    // whole keeps two different keys apart.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(whole.toUtf8(), QCryptographicHash::Md5).toHex().left(12));
    // 51 characters, the underscore and 12 hex digits make exactly 64.
    return name.left(64 - 13) + u'_' + digest;
}

PeriodSplit SplitAtArchiveEnd(const QDate& tgl2, const QDate& archiveEnd)
{
    PeriodSplit s;
    // With an archive end of 31 December, a tgl2 of that day sets liveTo but not openingFromLive;
    // 2 January sets both.
    if (archiveEnd.isValid() && tgl2 >= archiveEnd) {
        s.archiveTo = archiveEnd;
        s.liveTo = tgl2;
        s.openingFromLive = tgl2 > archiveEnd;
    } else {
        s.archiveTo = tgl2;
    }
    return s;
}

}  // namespace zarchive
