/*
 * Answers from the audit rows whether a cash journal or movement has been reversed. Both functions
 * count rows and compare the returned text with "0".
 */
#include "cash/DroppingJournals.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace cash {

std::optional<QString> ReversalRefusal(qint64 trans_id)
{
    // If journal 25 reverses journal 10, the audit row holds trans_id 25 and trans_id_batal 10.
    // Asking about 25 stops at the first check, asking about 10 at the second.
    const QString id = QuotedStr(QString::number(trans_id));
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='GL' AND trans_id=%2").arg(DbAcc, id))
        != u"0")
        return QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!");
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='GL' AND trans_id_batal=%2")
                        .arg(DbAcc, id))
        != u"0")
        return QStringLiteral("Maaf, Transaksi tersebut sudah dibatalkan...!");
    return std::nullopt;
}

// For movement 7 with journal 40 and mirror 41, j is 40, m is 41 and the audit row pairs them.
// Mirror 41 has source 40, so a query for movement 40 would also meet it as j; NOT EXISTS drops it
// there.
bool MovementReversed(qint64 dropping_id)
{
    // The movement's own journal is the one that is not itself a mirror
    // (a mirror of journal N names N as its source too).
    return GetSQLValue(
               QStringLiteral(
                   "SELECT COUNT(*) FROM %1.transaksi_master j "
                   "JOIN %1.transaksi_master m ON m.modul_id_source='GL' AND m.kode_jurnal=j.kode_jurnal "
                   "AND m.trans_id_source=CAST(j.trans_id AS CHAR) "
                   "JOIN %2.audit_trans a ON a.modul_id_source='GL' AND a.trans_id=CAST(m.trans_id AS CHAR) "
                   "AND a.trans_id_batal=CAST(j.trans_id AS CHAR) "
                   "WHERE j.modul_id_source='GL' AND j.kode_jurnal IN ('DRP','STR') AND j.trans_id_source=%3 "
                   "AND NOT EXISTS (SELECT 1 FROM %2.audit_trans b WHERE b.modul_id_source='GL' "
                   "AND b.trans_id=CAST(j.trans_id AS CHAR))")
                   .arg(DbName, DbAcc, QuotedStr(QString::number(dropping_id))))
        != u"0";
}

}  // namespace cash
