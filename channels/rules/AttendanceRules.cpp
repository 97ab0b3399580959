/*
 * Turns raw terminal log records into a per-employee day list and holds the small text, address
 * and setting checks around it. dayList does the main work: it joins records to vendor users by
 * badge, and its lines then go to dayMarks, namesWithoutNik and linesToSend. Those three rely on
 * how dayList fills a line, above all on a single record giving equal first and last times.
 * Nothing here keeps state between calls, and input that fails a check comes back as nullopt or is
 * left out of the list.
 */
#include "channels/rules/AttendanceRules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace attendance {

QString verificationNotice(const QString& requestType, const QDate& day, bool verified)
{
    const QString subject = requestType.trimmed().isEmpty() ? QStringLiteral("Absensi")
                                                            : QStringLiteral("Pengajuan ") + requestType;
    return subject + QStringLiteral(" Anda ") + QStringLiteral("Tanggal ") + day.toString(QStringLiteral("dd/MM/yyyy")) +
           (verified ? QStringLiteral(" telah di VERIFIKASI Oleh HC.") : QStringLiteral(" telah di UNVERIFIKASI Oleh HC.")) +
           QStringLiteral("\r\n") + QStringLiteral("Notifikasi ini dikirim Melalui ") + QStringLiteral("Zentara") +
           QStringLiteral(".");
}

std::optional<QUrl> photoAddress(const QString& base, const QString& path)
{
    const QUrl root(base.trimmed(), QUrl::StrictMode);
    const QString scheme = root.scheme().toLower();
    if (!root.isValid() || (scheme != u"http" && scheme != u"https") || root.host().isEmpty())
        return std::nullopt;
    const QString p = path.trimmed();
    // A colon would let the path bring its own scheme, and refusing "%" keeps an encoded ".." from
    // passing the plain-text segment test below.
    if (p.isEmpty() || p.contains(u'\\') || p.contains(u':') || p.startsWith(u'/') || p.contains(u'?') ||
        p.contains(u'#') || p.contains(u'%'))
        return std::nullopt;
    for (const QString& part : p.split(u'/'))
        if (part == u".." || part == u".")
            return std::nullopt;
    QString folder = root.path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QUrl address;
    address.setScheme(scheme);
    address.setHost(root.host());
    address.setPort(root.port());
    address.setPath(folder + p);
    if (!address.isValid() || address.host() != root.host())
        return std::nullopt;
    return address;
}

TerminalAddress terminalAddress(const QString& address, const QString& portSetting, const QString& baudSetting)
{
    TerminalAddress t;
    const QString a = address.trimmed();
    // The default stands in for a blank setting only; text that is not a number becomes 0, here
    // and for the port.
    t.baudRate = baudSetting.trimmed().isEmpty() ? 115200 : baudSetting.trimmed().toInt();
    const int portNumber = portSetting.trimmed().isEmpty() ? 4370 : portSetting.trimmed().toInt();
    if (a.toUpper().startsWith(QStringLiteral("COM"))) {
        t.serial = true;
        t.port = a.mid(3, 1).toInt();
        t.machineNumber = portNumber;
        return t;
    }
    t.host = a;
    t.port = portNumber;
    t.machineNumber = 1;
    return t;
}

QDate downloadPeriodStart(const QDate& businessDate)
{
    // addMonths also steps the year back in January and shortens the day where needed: 31 March
    // gives the end of February, so the result is 21 February.
    const QDate previous = businessDate.addMonths(-1);
    return QDate(previous.year(), previous.month(), 21);
}

namespace {
// Badge numbers are numbers on the terminal, in their numeric order; a text
// badge (a TFT terminal's) comes after them in text order. Mixing the two
// comparisons pair by pair would not be an order at all ("9" < "10" < "1A"
// < "9"), and the day list's map needs one.
bool badgeLess(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const qlonglong na = a.toLongLong(&okA), nb = b.toLongLong(&okB);
    if (okA != okB)
        return okA;
    // "7" and "007" are equal as numbers, so the text decides; without that the map would merge
    // two different badges into one line.
    if (okA)
        return na != nb ? na < nb : a < b;
    return a < b;
}
}  // namespace

QVector<AttendanceDay> dayList(const QVector<TerminalRecord>& records, const QVector<VendorUser>& users,
                               const QDate& from, const QDate& to)
{
    // The pointers refer into `users`, which must stay unchanged while the map is in use. Of
    // several users with the same trimmed badge the first one counts.
    QHash<QString, const VendorUser*> byBadge;
    for (const VendorUser& u : users)
        if (!byBadge.contains(u.badgenumber.trimmed()))
            byBadge.insert(u.badgenumber.trimmed(), &u);
    auto less = [](const std::pair<QString, QDate>& x, const std::pair<QString, QDate>& y) {
        if (x.first != y.first)
            return badgeLess(x.first, y.first);
        return x.second < y.second;
    };
    std::map<std::pair<QString, QDate>, AttendanceDay, decltype(less)> days(less);
    for (const TerminalRecord& r : records) {
        const QDate day = r.time.date();
        if (!day.isValid() || day < from || day > to)
            continue;
        const QString badge = r.badgenumber.trimmed();
        const VendorUser* user = byBadge.value(badge);
        if (!user)
            continue;
        const QTime t = r.time.time();
        // Records may come in any order: 12:00, 08:05 and 17:10 of one day end as 08:05 and 17:10.
        // A lone record leaves both times equal, which dayMarks reads as a single time.
        auto [it, fresh] = days.try_emplace({badge, day});
        AttendanceDay& d = it->second;
        if (fresh) {
            d.badgenumber = badge;
            d.nik = user->ssn.trimmed();
            d.nama = user->name;
            d.tanggal = day;
            d.masuk = d.keluar = t;
        } else {
            d.masuk = std::min(d.masuk, t);
            d.keluar = std::max(d.keluar, t);
        }
    }
    QVector<AttendanceDay> list;
    list.reserve(int(days.size()));
    for (auto& [key, d] : days)
        list.push_back(d);
    return list;
}

DayMarks dayMarks(const QTime& masuk, const QTime& keluar)
{
    DayMarks m;
    // The limits are strict: with a later last time, 08:15:00 is not late and 08:15:01 is. A lone
    // 07:50 is marked by the second condition.
    m.late = masuk > QTime(8, 15, 0) || (masuk == keluar && masuk < QTime(16, 30, 0));
    m.longDay = keluar != masuk && keluar > QTime(18, 30, 0);
    return m;
}

QStringList namesWithoutNik(const QVector<AttendanceDay>& days)
{
    QStringList names;
    // Compared by name, so an employee with many days appears once, and two employees sharing a
    // name also give one entry.
    for (const AttendanceDay& d : days)
        if (d.nik.trimmed().isEmpty() && !names.contains(d.nama))
            names << d.nama;
    return names;
}

QVector<AttendanceDay> linesToSend(const QVector<AttendanceDay>& days)
{
    QVector<AttendanceDay> lines;
    // The prefix is tested on the NIK as it stands; dayList has already trimmed it.
    for (const AttendanceDay& d : days)
        if (!d.nik.trimmed().isEmpty() && !d.nik.startsWith(QStringLiteral("MM")))
            lines.push_back(d);
    return lines;
}

std::optional<QString> hrSchemaName(const QString& setting)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    // Trimmed before the match because "$" would also accept a line feed at the end of the name.
    const QString name = setting.trimmed();
    if (!plain.match(name).hasMatch())
        return std::nullopt;
    return name;
}

}  // namespace attendance
