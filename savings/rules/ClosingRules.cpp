/*
 * Picks out small idle savings accounts for closing and composes the texts that go with it; the
 * functions keep no state.
 */
#include "savings/rules/ClosingRules.h"

namespace savings::rules {

QDate ClosingCutOff(const QDate& screenDate, int months) { return screenDate.addMonths(-months); }

bool IsClosingCandidate(const Amount& saldo, const std::optional<QDate>& lastMovement, const QDate& screenDate,
                        const ClosingRule& rule)
{
    // A balance equal to saldoMax still qualifies; 0 does not.
    if (!(saldo > Amount()) || saldo > rule.saldoMax)
        return false;
    // An invalid QDate sorts before valid ones, so without isValid() it would count as long idle.
    return lastMovement && lastMovement->isValid() && *lastMovement <= ClosingCutOff(screenDate, rule.months);
}

QString ClosingRemark(const QString& no_rekening) { return QStringLiteral("Adm Penutupan Tabungan no rek: ") + no_rekening; }

QString ClosingLogText(const QString& no_rekening, const QString& nama, const QString& alamat, const QString& longDate,
                       const Amount& saldo)
{
    return QStringLiteral("Proses Tutup Tabungan ,") + no_rekening + u',' + nama + u',' + alamat + u',' + longDate + u','
        + saldo.toSql(2);
}

}  // namespace savings::rules
