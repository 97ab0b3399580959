/*
 * Builds the SQL statements for money recovered on a written-off loan and for cancelling the claim
 * on one, and reads what those statements need beforehand. The accounts, the carried balance, the
 * server time and the new ids are read first. The two script functions then turn a filled
 * RecoveryRow into an ordered list of statements and run none of them. Both write the loan row
 * through the same insert, with the guard procedure ahead of it and the balance procedure behind
 * it. That order matters: the guard has to hold the loan before the row goes in, and the balances
 * have to be worked out with the row present.
 */
#include "loan/RecoveryStore.h"

#include "loan/StoreSql.h"
#include "loan/WriteOffStore.h"

#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

namespace loan {

// The roles come from the one kre_integrasi row keyed by the code. With no such row the five
// account fields stay empty and only the counter is filled, so an empty account here means either
// an unknown code or a blank column.
rules::RecoveryAccounts ReadRecoveryAccounts(const QString& kode_integrasi, const QString& counter)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT kode_perk_pend_pokok_debius, kode_perk_pend_bunga_debius, "
                                       "kode_perk_pokok_administratif, kode_perk_bunga_administratif, kode_perk_denda "
                                       "FROM %1.kre_integrasi WHERE kode_integrasi = :key")
                            .arg(DbName),
                     kode_integrasi);
    rules::RecoveryAccounts a;
    a.counter = counter.trimmed();
    if (!q.isEmpty()) {
        a.pend_pokok_debius = q.text(QStringLiteral("kode_perk_pend_pokok_debius")).trimmed();
        a.pend_bunga_debius = q.text(QStringLiteral("kode_perk_pend_bunga_debius")).trimmed();
        a.pokok_administratif = q.text(QStringLiteral("kode_perk_pokok_administratif")).trimmed();
        a.bunga_administratif = q.text(QStringLiteral("kode_perk_bunga_administratif")).trimmed();
        a.denda = q.text(QStringLiteral("kode_perk_denda")).trimmed();
    }
    return a;
}

Amount WrittenOffBalance(const QString& no_rekening)
{
    // Every row counts, whatever its date: a recovery booked ahead lowers
    // what is still carried.
    return WrittenOffLoanBalanceAt(no_rekening, QDate(9999, 12, 31));
}

// One SELECT brings the time and both ids, because the script text holds the ids as plain numbers
// and they must exist before it is built. The savings id is drawn even when the recovery turns out
// to have no savings leg.
RecoveryStart TakeRecoveryStart()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT %1.get_jam() AS jam, %1.get_next_id() AS a, %1.get_next_id() AS b")
                                                .arg(DbName));
    q.openOrThrow();
    RecoveryStart s;
    // QTime::fromString gives an invalid time when the text is not exactly in this form, for
    // example when it carries fractions of a second.
    s.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    s.kretrans_id = q.int64(QStringLiteral("a"));
    s.tabtrans_id = q.int64(QStringLiteral("b"));
    return s;
}

namespace {

// Writes the kretrans row for both scripts. The names and the values are two separate lists
// matched only by position, 35 entries each before otorisasi, so a column added to one must be
// added at the same place in the other.
QString rowInsert(const rules::RecoveryRow& r)
{
    // The same flag goes into verifikasi and posted_to_gl: an unverified row is stored as not
    // posted.
    const QString v = r.verified ? QStringLiteral("1") : QStringLiteral("0");
    QStringList columns{QStringLiteral("kretrans_id"), QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"),
                        QStringLiteral("my_kode_trans"), QStringLiteral("kuitansi"), QStringLiteral("pelunasan"),
                        QStringLiteral("angsuran_ke"), QStringLiteral("pokok"), QStringLiteral("bunga"),
                        QStringLiteral("denda"), QStringLiteral("bunga_yad"), QStringLiteral("disc_denda"),
                        QStringLiteral("adm_lainnya"), QStringLiteral("adm_lainnya1"), QStringLiteral("tabungan"),
                        QStringLiteral("keterangan"), QStringLiteral("verifikasi"), QStringLiteral("userid"),
                        QStringLiteral("kode_trans"), QStringLiteral("no_rekening_tabungan"), QStringLiteral("tob"),
                        QStringLiteral("accrual"), QStringLiteral("kolek"), QStringLiteral("discount"),
                        QStringLiteral("flag"), QStringLiteral("kode_kantor"), QStringLiteral("posted_to_gl"),
                        QStringLiteral("kode_perk_ob"), QStringLiteral("kode_kolektor"), QStringLiteral("provisi_amor"),
                        QStringLiteral("bunga_yad_kl"), QStringLiteral("disc_pdpt"), QStringLiteral("potongan2"),
                        QStringLiteral("jam"), QStringLiteral("ip_add")};
    QStringList values{QString::number(r.kretrans_id), SqlDate(r.tgl_trans), QuotedStr(r.no_rekening),
                       QuotedStr(rules::RecoveryFamily(r.kode_trans)), QuotedStr(r.kuitansi), QStringLiteral("'T'"),
                       QString::number(r.angsuran_ke), r.parts.pokok.toSql(2), r.parts.bunga.toSql(2),
                       r.parts.denda.toSql(2), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("0"), QuotedStr(r.keterangan), v, QuotedStr(r.userid),
                       QuotedStr(r.kode_trans), QuotedStr(r.no_rekening_tabungan), QuotedStr(r.tob),
                       QuotedStr(r.accrual ? QStringLiteral("Y") : QStringLiteral("T")), QuotedStr(QString::number(r.kolek)),
                       QStringLiteral("0"), QStringLiteral("0"), QuotedStr(r.kode_kantor), v, QuotedStr(r.kode_perk_ob),
                       QuotedStr(r.kode_kolektor), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), SqlTime(r.jam), QuotedStr(r.ip_add)};
    // The column is named only when there is a value, so a row without one gets the column's
    // database default instead of an empty text.
    if (!r.otorisasi.isEmpty()) {
        columns << QStringLiteral("otorisasi");
        values << QuotedStr(r.otorisasi);
    }
    // The three texts go in through a single arg call. Chained calls would scan the inserted
    // values again, and a remark containing a percent sign and a digit would then be taken for a
    // placeholder.
    return QStringLiteral("INSERT INTO %1.kretrans (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

}  // namespace

QStringList RecoveryScript(const rules::RecoveryRow& r, const rules::RecoveryAccounts& a, const QString& loanOffice)
{
    const QString account = QuotedStr(r.no_rekening);
    QStringList script = NewScript();
    // The loan first, then the savings account: the posting lock order. The
    // principal is checked against what is still carried under the loan's
    // lock: the screen's figure may be stale.
    script << QStringLiteral("CALL %1.sp_KreKunciAngsuranWOPokok(%2, %3);").arg(DbName, account, r.parts.pokok.toSql(2));
    // This optional row steers the lock, the insert and the balance call of the savings account
    // together. Without it the script touches the loan alone.
    const auto savingsRow = rules::RecoverySavingsRow(r);
    if (savingsRow)
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 1);")
                      .arg(DbName, QuotedStr(savingsRow->no_rekening), SqlDate(r.tgl_trans), savingsRow->pokok.toSql(2));
    script << rowInsert(r);
    if (savingsRow)
        script << savings::TabtransInsert(*savingsRow);
    const std::vector<ledger::rules::JournalLine> lines = rules::RecoveryBalancingLines(a, r.parts);
    // An unverified row gets no journal. The memorandum lines travel with the balancing lines, so
    // when there are no balancing lines they are not written either.
    if (r.verified && !lines.empty()) {
        AppendKreJournal(script, {r.kretrans_id, r.kuitansi, r.tgl_trans, r.keterangan, r.userid, r.kode_kantor, loanOffice}, lines,
                         rules::RecoveryMemorandumLines(a, r.parts));
    }
    // The balances come after both inserts, so that the new rows are there to be counted.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    if (savingsRow)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(savingsRow->no_rekening));
    return script;
}

QStringList ClaimCancellationScript(const rules::RecoveryRow& r)
{
    const QString account = QuotedStr(r.no_rekening);
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_KreKunciHapusTagih(%2, %3);").arg(DbName, account, r.parts.pokok.toSql(2));
    // The insert has to precede the update below, whose subquery sums the stored rows. With an
    // earlier 930 row of 400,000 and this one of 600,000, saldo_hapus_tagih becomes 1,000,000; in
    // the other order it would stay at 400,000. The date column takes the date of the latest
    // cancellation.
    script << rowInsert(r);
    // A claim may be cancelled in parts: the amount cancelled is the sum of
    // its rows (code 930), this one included.
    script << QStringLiteral("UPDATE %1.kredit SET hapus_tagih=1, tgl_hapus_tagih=%2, saldo_hapus_tagih=(SELECT IFNULL(SUM(t.pokok), 0) "
                             "FROM %1.kretrans t WHERE t.no_rekening=%3 AND t.my_kode_trans='900' AND t.kode_trans='930') "
                             "WHERE no_rekening=%3;")
                  .arg(DbName, SqlDate(r.tgl_trans), account);
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    // The posting procedure is given only the row's id, so the row must already be inserted.
    script << QStringLiteral("CALL %1.sp_posting_jurnal_kre('KRE', %2);").arg(DbName, QString::number(r.kretrans_id));
    return script;
}

}  // namespace loan
