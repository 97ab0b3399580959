/*
 * Books partner payments as savings deposits, either a chunk in one transaction or one payment
 * alone. BookWugChunk sets aside payments whose job text is too long, opens a transaction with the
 * check SQL and then commits the chunk script on the same connection, since both use one temporary
 * table that lives in the session. The check fills that table and sets ok = 1 on the payments it
 * takes; the script selects by that flag. When the check or the commit fails, the accepted
 * payments go through SaveWugPayment one at a time, unless the commit's outcome is unknown. Both
 * paths share the text helpers, so a deposit reads the same either way.
 */
#include "partner/WugInstalmentStore.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

#include <QSqlError>
#include <algorithm>

namespace partner {

namespace {

// Joined with + and not with arg(), so a percent sign in the typed kind or in a customer's name
// stays as it is.
QString depositText(const WugBatch& batch, const WugPayment& p)
{
    return batch.kind + QStringLiteral(" No Rek:") + batch.instalmentAccount + QStringLiteral(" an.:") + p.nama_nasabah;
}

// Every argument a quoted literal: the receipt number is typed.
QString autoDebitCall(const WugBatch& batch, const WugPayment& p, const std::function<QString(const QString&)>& quote)
{
    // All five values go into one arg() call, which fills the places in a single pass: a "%2"
    // inside a receipt number is not taken for a place of its own. BookWugChunk measures the
    // length of this text.
    return QStringLiteral("CALL %1.sp_autodebet_rekening(%2,%3,%4,%5)")
        .arg(DbName, quote(p.no_rekening), quote(p.tgl_bayar.toString(QStringLiteral("yyyy-MM-dd"))), quote(batch.kuitansi),
             quote(batch.userid));
}

// Left open after the first argument. WugPaymentScript appends the deposit id and ")" itself,
// while the chunk script has the server do so with CONCAT, because there the ids are known only in
// the work table.
QString journalCallPrefix(const std::function<QString(const QString&)>& quote)
{
    return QStringLiteral("CALL %1.sp_posting_jurnal_tab(%2, ").arg(DbName, quote(QStringLiteral("TAB")));
}

// One row in brackets for kHistoryInsert. The values stand in the order of that statement's column
// list, so a change to one needs the same change in the other. A chunk joins several of these rows
// with commas into a single INSERT.
QString historyValues(const WugBatch& batch, const WugPayment& p, const std::function<QString(const QString&)>& quote)
{
    const QStringList values{quote(p.norek_tabungan),       quote(p.no_rekening),          quote(p.no_alternatif),
                             quote(p.nama_nasabah),         p.pokok_saldo_akhir.toSql(),   SqlDate(p.tgl_jt_tempo),
                             SqlDate(p.tgl_bayar),          QString::number(p.angsuran_ke), QString::number(p.ft_hari),
                             p.pokok.toSql(),               p.bunga.toSql(),               p.total_pembayaran.toSql(),
                             quote(batch.userid)};
    return QStringLiteral("(") + values.join(u',') + u')';
}

const QString kHistoryInsert = QStringLiteral("INSERT INTO %1.history_sinking_fund (norek_tabungan,no_rekening,no_alternatif, "
                                              "nama_nasabah,pokok_saldo_akhir,tgl_jt_tempo,tgl_bayar,angsuran_ke, "
                                              "ft_hari,pokok,bunga,total_pembayaran,userid) VALUES %2;");

// The session's work table of the chunk being booked.
const QString kChunkTable = QStringLiteral("tmp_wug_angsuran");

}  // namespace

// Columns are found by name, so their order in the view does not matter. The savings and loan
// numbers are trimmed because they serve as keys in the lock list, the joins and the job rows; the
// other texts are kept as read.
WugPayment WugPaymentAt(const zdb::SqlQuery& q, int row)
{
    auto field = [&q, row](const char* name) { return q.value(row, q.fieldIndex(QString::fromLatin1(name))); };
    auto amount = [&field](const char* name) { return Amount::fromText(field(name).toString()); };
    WugPayment p;
    p.kretrans_id = field("kretrans_id").toLongLong();
    p.norek_tabungan = field("norek_tabungan").toString().trimmed();
    p.no_rekening = field("no_rekening").toString().trimmed();
    p.no_alternatif = field("no_alternatif").toString();
    p.nama_nasabah = field("nama_nasabah").toString();
    p.pokok_saldo_akhir = amount("pokok_saldo_akhir");
    p.total_pembayaran = amount("total_pembayaran");
    p.pokok = amount("pokok");
    p.bunga = amount("bunga");
    p.tgl_jt_tempo = field("tgl_jt_tempo").toDate();
    p.tgl_bayar = field("tgl_bayar").toDate();
    p.angsuran_ke = field("angsuran_ke").toInt();
    p.ft_hari = field("ft_hari").toInt();
    return p;
}

// The order of the statements matters: account locks, the partner's row, the deposit, the two
// jobs, then the balance, which can count the deposit only once it is inserted. The caller draws
// tabtrans_id beforehand because both the deposit and its journal job carry it.
QStringList WugPaymentScript(const WugBatch& batch, const WugPayment& p, qint64 tabtrans_id, const QTime& jam,
                             const std::function<QString(const QString&)>& quote)
{
    savings::rules::TabtransRow deposit;
    deposit.tabtrans_id = tabtrans_id;
    deposit.tgl_trans = batch.tgl_trans;
    deposit.no_rekening = p.norek_tabungan;
    deposit.my_kode_trans = QStringLiteral("100");
    // The code is the first three characters of the kind's text: "102 - ..." gives "102". The kind
    // must therefore start with a three-character code; the chunk script cuts it the same way.
    deposit.kode_trans = batch.kind.left(3);
    deposit.pokok = p.total_pembayaran;
    deposit.keterangan = depositText(batch, p);
    deposit.verifikasi = batch.verified ? QStringLiteral("1") : QStringLiteral("0");
    deposit.userid = batch.userid;
    deposit.tob = batch.tob;
    deposit.kode_perk_ob = batch.kode_perk_ob;
    deposit.kode_kantor = batch.kode_kantor;
    deposit.kuitansi = batch.kuitansi;
    deposit.otorisasi = batch.otorisasi;
    deposit.jam = jam;
    deposit.ip_add = batch.ip_add;

    QStringList script = PostingLocks().tabung(p.norek_tabungan).statements();
    // The partner's row first: a payment that another batch booked
    // meanwhile stops here, before anything is credited.
    if (batch.instalments) {
        // The id is a number and so needs no quoting.
        script << QStringLiteral("CALL %1.sp_wug_tandai_angsuran(%2);").arg(DbName).arg(p.kretrans_id);
    } else {
        script << kHistoryInsert.arg(DbStaging, historyValues(batch, p, quote));
    }
    script << savings::TabtransInsert(deposit);
    // The journal job is filed under the savings account and names this deposit's id; the
    // auto-debit job after it is filed under the loan number.
    script << JobRowInsert(QStringLiteral("TKL"), journalCallPrefix(quote) + QString::number(tabtrans_id) + u')', p.norek_tabungan);
    script << JobRowInsert(QStringLiteral("ADB"), autoDebitCall(batch, p, quote), p.no_rekening);
    // The credited balance follows its deposit in the same transaction.
    script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, quote(p.norek_tabungan));
    return script;
}

// Builds one text of several statements, whose last one returns the refused positions. The table's
// seq is the index in `chunk`, so the caller must read the answer against the same list. The chunk
// must not be empty, as the INSERT needs at least one row; BookWugChunk returns before that.
QString WugChunkCheckSql(const WugBatch& batch, const QVector<WugPayment>& chunk,
                         const std::function<QString(const QString&)>& quote)
{
    QStringList rows;
    QStringList accounts;
    for (int i = 0; i < chunk.size(); ++i) {
        const WugPayment& p = chunk[i];
        // The two numbers are filled in first, as they can hold no percent sign, and the five
        // texts follow in one pass. The auto-debit call already contains quoted literals and is
        // quoted once more here, because the whole call is stored as a text value.
        rows << QStringLiteral("(%1,%2,%3,%4,%5,%6,%7)")
                    .arg(i)
                    .arg(p.kretrans_id)
                    .arg(quote(p.norek_tabungan), quote(p.no_rekening), p.total_pembayaran.toSql(), quote(depositText(batch, p)),
                         quote(autoDebitCall(batch, p, quote)));
        // A payment without a savings account adds nothing to the lock list, yet it keeps its row
        // and its seq in the work table.
        if (!p.norek_tabungan.isEmpty())
            accounts << p.norek_tabungan;
    }
    // unique() removes only neighbouring duplicates, so the sort has to come first: B, A, B
    // becomes A, B.
    accounts.sort();
    accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
    QStringList quoted;
    for (const QString& a : accounts)
        quoted << quote(a);

    // Replacing the table clears the rows of the chunk before it in the same session. ok starts at
    // 0, so a payment counts as refused until a later statement marks it. The table is temporary,
    // so creating it does not commit the open transaction.
    QString sql = QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (seq INT NOT NULL PRIMARY KEY, kretrans_id BIGINT NOT NULL, "
                                 "norek_tabungan VARCHAR(255) NOT NULL, no_rekening VARCHAR(255) NOT NULL, pokok DECIMAL(24,4) NOT NULL, "
                                 "keterangan TEXT NOT NULL, job_adb TEXT NOT NULL, ok TINYINT NOT NULL DEFAULT 0, tabtrans_id BIGINT NULL, "
                                 "KEY (kretrans_id));\r\n")
                      .arg(kChunkTable);
    sql += QStringLiteral("INSERT INTO %1 (seq, kretrans_id, norek_tabungan, no_rekening, pokok, keterangan, job_adb) VALUES %2;\r\n")
               .arg(kChunkTable, rows.join(u','));
    // The credited accounts first, by key: their balances are recomputed
    // in this transaction. By primary key the rows are locked in key order.
    if (!quoted.isEmpty())
        sql += QStringLiteral("SELECT COUNT(*) INTO @zentara_kunci FROM %1.tabung WHERE no_rekening IN (%2) FOR UPDATE;\r\n")
                   .arg(DbName, quoted.join(u','));
    // For instalments one joined UPDATE marks the staging row and the work row together. A payment
    // whose staging row is gone or already '1' matches nothing and keeps ok = 0.
    if (batch.instalments) {
        // A payment that another batch marked meanwhile waits here for that
        // batch and is then refused, before anything is credited.
        sql += QStringLiteral("UPDATE %1.kretrans s JOIN %2 t ON s.KRETRANS_ID = t.kretrans_id SET s.VERIFIKASI = '1', t.ok = 1 "
                              "WHERE s.VERIFIKASI <> '1';\r\n")
                   .arg(DbStaging, kChunkTable);
    } else {
        sql += QStringLiteral("UPDATE %1 SET ok = 1;\r\n").arg(kChunkTable);
    }
    // This must stay the last statement, as it is the answer the caller collects. An empty result
    // means that every payment was taken.
    sql += QStringLiteral("SELECT seq FROM %1 WHERE ok = 0 ORDER BY seq").arg(kChunkTable);
    return sql;
}

// Runs after WugChunkCheckSql in the same session and needs its table. `refused` holds positions
// in this same `chunk` and is used for the history rows; the other statements go by ok = 1. The
// job INSERT doubles each payment by joining it to k = 1 and 2, so payments 0 and 1 queue as TKL
// 0, ADB 0, TKL 1, ADB 1. An account credited twice has its balance set once, through the
// DISTINCT.
QStringList WugChunkScript(const WugBatch& batch, const QVector<WugPayment>& chunk, const QVector<int>& refused,
                           const std::function<QString(const QString&)>& quote)
{
    QStringList script;
    // The ids are drawn in seq order, so deposits are numbered in the order of the payments. This
    // must come before the deposit and job statements, which read tabtrans_id from the table.
    script << QStringLiteral("UPDATE %1 SET tabtrans_id = %2.get_next_id() WHERE ok = 1 ORDER BY seq;").arg(kChunkTable, DbName);
    // The columns and values of the one payment's deposit (TabtransInsert).
    QString columns = QStringLiteral("tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, kuitansi, tob, verifikasi, "
                                     "userid, keterangan, sandi_trans, kode_perk_ob, no_rekening_vs, kode_kantor, adm_penutupan, jam, "
                                     "ip_add, no_bss, kode_kolektor");
    // Built as a list: typed values never pass through a later arg().
    QStringList values{QStringLiteral("tabtrans_id"),
                       SqlDate(batch.tgl_trans),
                       QStringLiteral("norek_tabungan"),
                       QStringLiteral("'100'"),
                       QuotedStr(batch.kind.left(3)),
                       QStringLiteral("pokok"),
                       QStringLiteral("0"),
                       QuotedStr(batch.kuitansi),
                       QuotedStr(batch.tob),
                       batch.verified ? QStringLiteral("1") : QStringLiteral("0"),
                       QuotedStr(batch.userid),
                       QStringLiteral("keterangan"),
                       QStringLiteral("''"),
                       QuotedStr(batch.kode_perk_ob),
                       QStringLiteral("''"),
                       QuotedStr(batch.kode_kantor),
                       QStringLiteral("0"),
                       DbName + QStringLiteral(".get_jam()"),
                       QuotedStr(batch.ip_add),
                       QStringLiteral("''"),
                       QStringLiteral("''")};
    // Column and value are added together, since the two lists are matched by position. Without an
    // authorisation the column is left out of the INSERT.
    if (!batch.otorisasi.isEmpty()) {
        columns += QStringLiteral(", otorisasi");
        values << QuotedStr(batch.otorisasi);
    }
    // The value list mixes literals shared by the batch with bare names of work table columns,
    // which the SELECT fills in for each payment.
    script << QStringLiteral("INSERT INTO %1.tabtrans (%2) SELECT %3 FROM %4 WHERE ok = 1 ORDER BY seq;")
                  .arg(DbName, columns, values.join(QStringLiteral(", ")), kChunkTable);
    if (!batch.instalments) {
        QStringList history;
        for (int i = 0; i < chunk.size(); ++i)
            if (!refused.contains(i))
                history << historyValues(batch, chunk[i], quote);
        // With no rows there is no statement, as an INSERT with an empty VALUES list would fail
        // and take the whole chunk with it.
        if (!history.isEmpty())
            script << kHistoryInsert.arg(DbStaging, history.join(u','));
    }
    // Each payment's journal job, then its auto-debit, payment by payment:
    // the runner takes them in this order.
    script << QStringLiteral("INSERT INTO %1.`sys_jobtodo` (no_rekening, `modul`, `job_todo`, `created`) SELECT IF(j.k = 1, "
                             "t.norek_tabungan, t.no_rekening), IF(j.k = 1, 'TKL', 'ADB'), IF(j.k = 1, CONCAT(%2, t.tabtrans_id, ')'), "
                             "t.job_adb), NOW() FROM %3 t JOIN (SELECT 1 AS k UNION ALL SELECT 2) j WHERE t.ok = 1 ORDER BY t.seq, j.k;")
                  .arg(DbName, QuotedStr(journalCallPrefix(quote)), kChunkTable);
    // The credited balances follow their deposits in the same transaction,
    // once per account.
    script << QStringLiteral("UPDATE %1.tabung a JOIN (SELECT DISTINCT norek_tabungan FROM %2 WHERE ok = 1) d ON d.norek_tabungan = "
                             "a.no_rekening SET a.saldo_akhir = %1.TabGetSaldoAkhir(a.no_rekening, '9999-12-31');")
                  .arg(DbName, kChunkTable);
    return script;
}

SaveOutcome SaveWugPayment(zdb::SqlConnection& c, const QString& formName, const WugBatch& batch, const WugPayment& p)
{
    // The id and the time come from the server in one read, before the script is built, so that
    // the script holds them as fixed values.
    zdb::SqlQuery start(&c, StatementPrefix() + QStringLiteral("SELECT %1.get_next_id() AS id, %1.get_jam() AS jam").arg(DbName));
    start.openOrThrow();
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const QStringList script =
        NewScript() + WugPaymentScript(batch, p, start.int64(QStringLiteral("id")),
                                       QTime::fromString(start.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss")), quote);
    // One payment, one action: a lost reply is asked after, never booked
    // again.
    SaveAction save(formName, &c);
    SaveOptions options;
    options.errorFirst = true;
    return save.run(script, options);
}

WugChunkOutcome BookWugChunk(zdb::SqlConnection& c, const QString& formName, const WugBatch& batch, const QVector<WugPayment>& chunk)
{
    // A payment of the chunk ends up in one of three places: counted in saved, listed in givenUp
    // or listed in unknown.
    WugChunkOutcome out;
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const auto named = [](const WugPayment& p, const QString& why) { return p.no_rekening + QStringLiteral(" : ") + why; };
    // A job text longer than the queue takes is refused before the chunk.
    QVector<WugPayment> units;
    for (const WugPayment& p : chunk) {
        // The limit applies to the plain call text, before it is quoted for storage. Such a
        // payment is listed with its reason and takes no part in the check, so it does not make
        // the chunk fail.
        if (autoDebitCall(batch, p, quote).size() > 250)
            out.givenUp << named(p, QStringLiteral("Job ADB tidak dapat diantrikan"));
        else
            units << p;
    }
    // Also covers an empty chunk, for which the check's INSERT would have no rows.
    if (units.isEmpty())
        return out;
    // Ends a transaction still open on this connection, discarding its work, so that the chunk's
    // transaction holds nothing but the chunk.
    if (c.inTransaction())
        c.rollback();
    QVector<int> refused;
    // Starts as all the units, so that when the check itself fails the loop at the end still tries
    // each of them.
    QVector<WugPayment> accepted = units;
    // The check opens the chunk's transaction.
    const bool checked = c.startTransaction(StatementPrefix() + WugChunkCheckSql(batch, units, quote), [&](QSqlQuery& q) {
        // The check is several statements in one text, so all the results are walked: an error in
        // a later statement shows only when its result is reached. Rows come from the final SELECT
        // and hold refused positions.
        do {
            if (q.lastError().isValid())
                return false;
            if (q.isSelect())
                while (q.next())
                    refused << q.value(0).toInt();
        } while (q.nextResult());
        // nextResult() is false both at the end and on a failure; the last error tells the two
        // apart.
        return !q.lastError().isValid();
    });
    if (checked) {
        // binary_search needs ascending order. With four units and refused 1 and 3, units 0 and 2
        // are accepted and the other two are listed as already booked.
        std::sort(refused.begin(), refused.end());
        accepted.clear();
        for (int i = 0; i < units.size(); ++i) {
            if (std::binary_search(refused.begin(), refused.end(), i))
                out.givenUp << named(units[i], kWugAlreadyBooked);
            else
                accepted << units[i];
        }
        // Nothing is left to book, so the rollback ends the transaction and frees the account
        // locks taken by the check.
        if (accepted.isEmpty()) {
            c.rollback();
            return out;
        }
        QString error;
        // The script gets `units` and not `accepted`, because the refused positions count within
        // `units`.
        if (CommitScriptOnce(c, NewScript() + WugChunkScript(batch, units, refused, quote), error)) {
            out.saved = int(accepted.size());
            return out;
        }
        // The commit may have gone through, so these payments must not reach the loop below, which
        // could credit them a second time. They are reported by loan number instead.
        if (error == SaveUnknownText(kSaveLookUpSeconds)) {
            ShowMsg(2, error);
            for (const WugPayment& p : accepted)
                out.unknown << p.no_rekening;
            return out;
        }
    }
    // The chunk could not be booked whole (a failure its check does not
    // foresee, nothing of it left): its payments one by one, each in its own
    // transaction with its own retry question, so that one payment that
    // cannot be booked leaves the others booked.
    for (const WugPayment& p : accepted) {
        // The catch stands inside the loop, so an error raised for one payment, such as a failed
        // read of its id, is listed and the next payment is still tried.
        try {
            switch (SaveWugPayment(c, formName, batch, p)) {
            case SaveOutcome::Saved: ++out.saved; break;
            case SaveOutcome::NotSaved: out.givenUp << p.no_rekening; break;
            case SaveOutcome::Unknown: out.unknown << p.no_rekening; break;
            }
        } catch (const zdb::DbError& e) {
            out.givenUp << named(p, e.message());
        }
    }
    return out;
}

}  // namespace partner
