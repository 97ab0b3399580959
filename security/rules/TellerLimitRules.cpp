/*
 * Compares authoriser kinds and composes the approval request as CR LF separated text, working
 * only on the values passed in.
 */
#include "security/rules/TellerLimitRules.h"

namespace security::rules {

bool KindsChanged(const QSet<QString>& stored, const QSet<QString>& ticked)
{
    // Both sides are normalised into new sets, so letter case, outer blanks and repeats that
    // differ only in these do not count: {"a ", "A"} equals {"A"}.
    QSet<QString> a, b;
    for (const QString& k : stored)
        a.insert(k.trimmed().toUpper());
    for (const QString& k : ticked)
        b.insert(k.trimmed().toUpper());
    return a != b;
}

QString TellerRequestText(const TellerRequest& r)
{
    // Two kinds X and Y end up as "Otorisasi=", "- X" and "- Y" on three lines; with none,
    // "Otorisasi=" stands alone.
    QStringList kinds;
    for (const QString& k : r.kinds)
        kinds << QStringLiteral("- ") + k;
    // The lines keep this fixed order, and limits[0] to limits[3] must be filled in the order of
    // their four captions.
    return QStringList{QStringLiteral("Transaksi=") + r.caption,
                       QStringLiteral("User Name=") + r.user,
                       QStringLiteral("Nama Lengkap=") + r.nama,
                       QStringLiteral("Jabatan=") + r.jabatan,
                       QStringLiteral("Group Menu=") + r.group_menu,
                       QStringLiteral("Level=") + r.level.toUpper(),
                       QStringLiteral("Max Penerimaan Tunai=") + r.limits[0],
                       QStringLiteral("Max Pengeluaran Tunai=") + r.limits[1],
                       QStringLiteral("Max Penerimaan Over Booking=") + r.limits[2],
                       QStringLiteral("Max Pengeluaran Over Booking=") + r.limits[3],
                       QStringLiteral("Kode Perk Kas=") + r.kode_perk_kas + u' ' + r.nama_perk_kas,
                       QStringLiteral("Otorisasi=") + (kinds.isEmpty() ? QString() : QStringLiteral("\r\n") + kinds.join(QStringLiteral("\r\n"))),
                       QStringLiteral("Tanggal System=") + r.businessDate,
                       QStringLiteral("Nama User=") + r.loginUser.toUpper()}
        .join(QStringLiteral("\r\n"));
}

}  // namespace security::rules
