#pragma once
// Delegations of rights while a user is away: what the delegation screens
// decide without a widget or a connection (the checks of the three user
// ids, the overlap answer, the notice's recipients and text).

#include <QDate>
#include <QString>
#include <optional>

namespace security::rules {

// Which box of the delegation dialog is being left.
enum class DelegationBox { Absent, Replacement, LevelUp };

// The refusal when the id in `box` repeats another of the three ids (all
// trimmed); nothing when it may stand. An empty id repeats nothing.
std::optional<QString> DelegationIdClash(DelegationBox box, const QString& absent, const QString& replacement,
                                         const QString& levelUp);

// What the save does when `overlapping` rows of the same absent user
// already hold the chosen start date.
enum class OverlapAnswer { Save, AskToContinue, Refuse };
OverlapAnswer DelegationOverlap(int overlapping, bool adminOrIt);

// Whether a user may change or delete a delegation that starts on `start`
// when the business date is `today`: administrators always; others only
// when it has not started before today.
bool MayAlterDelegation(const QDate& start, const QDate& today, bool admin);

// The notice's recipients: both head-office settings joined by ",", then
// the user's own address and the office's operations address, each after
// ", " (no separator in front of an empty list).
QString DelegationRecipients(const QString& emailPusat, const QString& emailAom, const QString& loginEmail,
                             const QString& headOpsEmail);

struct DelegationNotice {
    QDate businessDate, start, end;
    QString absentId, absentName, replacementId, replacementName, levelUpId, levelUpName, remark;
};
// The notice's text, lines joined by CR LF.
QString DelegationNoticeText(const DelegationNotice& n);

}  // namespace security::rules
