#pragma once
// The batch closing of small idle savings accounts in memory: which account
// is a candidate, and the texts its closing writes.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>

namespace savings::rules {

// The candidate rule: a balance above 0 and not above `saldoMax`
// (SALDO_TUTUP_TABUNGAN), and a last deposit or withdrawal (codes 100, 102,
// 104, 200, 202, 204) on or before the screen date less `months`
// (BULAN_TUTUP_TABUNGAN). An account that never had one is no candidate.
struct ClosingRule {
    Amount saldoMax;
    int months = 3;
};

// The latest last movement a candidate may have: the screen date less the
// months, the day clamped to the month's end (31 May less 3 months is 28 or
// 29 February), as the server's DATE_SUB does.
QDate ClosingCutOff(const QDate& screenDate, int months);
bool IsClosingCandidate(const Amount& saldo, const std::optional<QDate>& lastMovement, const QDate& screenDate,
                        const ClosingRule& rule);

// The closing row's description and its journal's: "Adm Penutupan Tabungan
// no rek: " and the account.
QString ClosingRemark(const QString& no_rekening);
// The user-log line of one closing.
QString ClosingLogText(const QString& no_rekening, const QString& nama, const QString& alamat, const QString& longDate,
                       const Amount& saldo);

}  // namespace savings::rules
