/*
 * Answers the questions that arise when one user stands in for another: whether the ids clash,
 * whether an overlapping period may be saved, who may still alter an entry, and who is notified
 * with what text. The functions keep no state and work from their arguments alone, so the caller
 * supplies today's date, the overlap count and the admin flag, and acts on the answer.
 */
#include "security/rules/DelegationRules.h"

#include "core/DateUtils.h"

#include <QStringList>

namespace security::rules {

std::optional<QString> DelegationIdClash(DelegationBox box, const QString& absent, const QString& replacement,
                                         const QString& levelUp)
{
    // Ids are compared without surrounding blanks but with letter case, so "U01 " equals "U01" and
    // "u01" does not.
    const QString a = absent.trimmed(), r = replacement.trimmed(), l = levelUp.trimmed();
    // Only the given box is judged, and an empty one never clashes. The checks are not symmetric:
    // with the same id as absent user and level up, the Absent box passes and the LevelUp box
    // returns the message.
    switch (box) {
    case DelegationBox::Absent:
        if (!a.isEmpty() && a == r)
            return QStringLiteral("User ID tidak boleh sama dengan User ID Pengganti");
        break;
    case DelegationBox::Replacement:
        if (!r.isEmpty() && (r == a || r == l))
            return QStringLiteral("User ID tidak boleh sama dengan User ID atau User Level UP");
        break;
    case DelegationBox::LevelUp:
        if (!l.isEmpty() && (l == a || l == r))
            return QStringLiteral("User ID tidak boleh sama dengan User ID atau User Pengganti");
        break;
    }
    return std::nullopt;
}

OverlapAnswer DelegationOverlap(int overlapping, bool adminOrIt)
{
    // With 2 overlapping entries, adminOrIt turns a refusal into a question; with none the flag
    // does not matter.
    if (overlapping <= 0)
        return OverlapAnswer::Save;
    return adminOrIt ? OverlapAnswer::AskToContinue : OverlapAnswer::Refuse;
}

// The start day itself still counts as open: an entry starting today may be altered by anyone, one
// that started yesterday only by an admin.
bool MayAlterDelegation(const QDate& start, const QDate& today, bool admin) { return admin || start >= today; }

QString DelegationRecipients(const QString& emailPusat, const QString& emailAom, const QString& loginEmail,
                             const QString& headOpsEmail)
{
    QString list = emailPusat + u',' + emailAom;
    for (const QString& more : {loginEmail.trimmed(), headOpsEmail.trimmed()}) {
        // The last two addresses are optional and a blank one is skipped, while the first two go
        // in as given: "p", "a", "" and "h" give "p,a, h".
        if (more.isEmpty())
            continue;
        list += (list.trimmed().isEmpty() ? QString() : QStringLiteral(", ")) + more;
    }
    return list;
}

QString DelegationNoticeText(const DelegationNotice& n)
{
    // The order of this list is the layout of the message, and each empty string becomes a blank
    // line. CRLF stands between the lines, not after the last one.
    return QStringList{QStringLiteral("Dear Operasional Kantor Pusat "),
                       QStringLiteral("Telah dilakukan setting user Cadangan:"),
                       QString(),
                       QStringLiteral("Tanggal : ") + LongDateId(n.businessDate),
                       QStringLiteral("User ID : ") + n.absentId,
                       QStringLiteral("Nama User ID : ") + n.absentName,
                       QStringLiteral("User ID Pengganti : ") + n.replacementId,
                       QStringLiteral("Nama User ID Pengganti : ") + n.replacementName,
                       QStringLiteral("User ID Level UP : ") + n.levelUpId,
                       QStringLiteral("Nama User ID Level UP : ") + n.levelUpName,
                       QStringLiteral("Dari Tanggal : ") + LongDateId(n.start),
                       QStringLiteral("Sampai Tanggal : ") + LongDateId(n.end),
                       QStringLiteral("Keterangan : ") + n.remark,
                       QString(),
                       QStringLiteral("Segera lakukan Update setting user yang berkaitan dengan wewenang "
                                      "otorisasi di system Zentara dan Beluta."),
                       QString(),
                       QStringLiteral("Terima Kasih")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace security::rules
