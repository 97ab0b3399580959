/*
 * Builds the SQL for listing small, long idle savings accounts, for listing those already closed
 * on a date, and for closing a batch of them, then runs that batch chunk by chunk. Both list
 * queries share the holder name expression and most of their column names. The closing loop turns
 * each chunk into one script, runs it through a SaveAction and then reads the result per account
 * from the temporary table the script filled. That read needs the same database session, so a
 * second query on the accounts stands by for when it fails. The tally returned sorts accounts into
 * closed, skipped, given up and unknown.
 */
#include "savings/ClosingStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <algorithm>

namespace savings {

namespace {

// The name as the lists show it: the holder, and for a joint account
// " JOIN ", the joint type and the joint holder.
QString holderName()
{
    // The text relies on the aliases b, n and nj, so a query using it must join the holder and the
    // joint holder under those names. The IFNULLs matter because CONCAT yields NULL as soon as one
    // argument is NULL, which would blank the whole name.
    return QStringLiteral("CONCAT(IFNULL(n.nama_nasabah, ''), IF(IFNULL(b.type_join, '') <> '', "
                          "CONCAT(' JOIN ', b.type_join, ' ', IFNULL(nj.nama_nasabah, '')), ''))");
}

// Carries its own parentheses, as it is placed straight after IN. Code 208, by which the processed
// list finds its rows, is not among them, so such a movement never counts as an account's last
// one.
const QString kMovementCodes = QStringLiteral("('100','102','104','200','202','204')");

}  // namespace

// The last movement is worked out in an inner select because WHERE cannot use a column alias of
// its own level. An account with none of the listed movements gets NULL from MAX, fails the
// cut-off comparison and stays off the list. The balance limit is inclusive and zero is excluded:
// with a maximum of 10000.00, an account at 10000.00 qualifies and one at 10000.01 or 0 does not.
QString ClosingCandidateSql(const QString& branch, const QDate& screenDate, const rules::ClosingRule& rule)
{
    // Only accounts with a small balance are probed for their last movement,
    // by the account's index.
    return QStringLiteral(
               "SELECT c.* FROM (SELECT b.no_rekening, %1 AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, b.saldo_akhir, "
               "IFNULL(b.saldo_blokir, 0) AS saldo_blokir, b.status, b.verifikasi, "
               "(SELECT MAX(x.tgl_trans) FROM %2.tabtrans x FORCE INDEX (ix_rek_tgl) WHERE x.no_rekening = b.no_rekening "
               "AND x.tgl_trans <= %3 AND x.kode_trans IN %4) AS tgl_terakhir, b.kode_produk, b.no_alternatif, b.nasabah_id, "
               "b.kode_group1, b.tgl_register, b.tgl_jt "
               "FROM %2.tabung b JOIN %2.app_kode_kantor k ON k.kode_kantor = b.kode_kantor AND k.kode_cabang = %5 "
               "LEFT JOIN %2.nasabah n ON n.nasabah_id = b.nasabah_id LEFT JOIN %2.nasabah nj ON nj.nasabah_id = b.nasabah_id_join "
               "WHERE b.status <> 3 AND b.saldo_akhir > 0 AND b.saldo_akhir <= %6) c "
               "WHERE c.tgl_terakhir <= %7 ORDER BY c.no_rekening")
        .arg(holderName(), DbName, SqlDate(screenDate), kMovementCodes, QuotedStr(branch), rule.saldoMax.toSql(2),
             SqlDate(rules::ClosingCutOff(screenDate, rule.months)));
}

// Driven by movements, not accounts: an account with two matching 208 movements on the date
// appears twice, in order of tabtrans_id. Here tgl_terakhir is the date of that movement, not a
// computed maximum.
QString ClosingProcessedSql(const QString& branch, const QDate& date)
{
    return QStringLiteral(
               "SELECT b.no_rekening, %1 AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, b.saldo_akhir, "
               "b.saldo_akhir - IFNULL(b.saldo_blokir, 0) AS saldo, IFNULL(b.saldo_blokir, 0) AS saldo_blokir, t.pokok, b.status, "
               "b.verifikasi, t.tgl_trans AS tgl_terakhir, b.kode_produk, b.no_alternatif, b.nasabah_id, b.kode_group1, "
               "b.tgl_register, b.tgl_jt "
               "FROM %2.tabtrans t JOIN %2.tabung b ON b.no_rekening = t.no_rekening "
               "JOIN %2.app_kode_kantor k ON k.kode_kantor = b.kode_kantor AND k.kode_cabang = %3 "
               "LEFT JOIN %2.nasabah n ON n.nasabah_id = b.nasabah_id LEFT JOIN %2.nasabah nj ON nj.nasabah_id = b.nasabah_id_join "
               "WHERE t.tgl_trans = %4 AND t.kode_trans = '208' AND t.pokok > 0 ORDER BY b.no_rekening, t.tabtrans_id")
        .arg(holderName(), DbName, QuotedStr(branch), SqlDate(date));
}

// The order of statements is binding: the table must be filled before the procedure is called, and
// the log insert picks its rows by the hasil value, which is still NULL when the accounts are
// loaded. The account number is the primary key, so a chunk must hold no duplicates.
QStringList ClosingChunkScript(const ClosingBatch& batch, const std::vector<ClosingAccount>& chunk)
{
    const QString table = DbName + QStringLiteral(".tmp_tutup_tabungan");
    QStringList script = NewScript();
    // A table of the session, so that two workstations' batches never meet
    // in it; made afresh by every attempt, also one on a new connection.
    script << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1;").arg(table)
           << QStringLiteral("CREATE TEMPORARY TABLE %1 (no_rekening VARCHAR(30) NOT NULL PRIMARY KEY, ket VARCHAR(1000) NULL, "
                             "status INT NULL, kode_integrasi VARCHAR(20) NULL, saldo DECIMAL(20,2) NULL, tgl_akhir DATE NULL, "
                             "kode_perk_hutang VARCHAR(30) NULL, kode_perk_adm VARCHAR(30) NULL, hasil VARCHAR(250) NULL, "
                             "tabtrans_id BIGINT NULL, common_id BIGINT NULL, master_id BIGINT NULL, debet_id BIGINT NULL, "
                             "kredit_id BIGINT NULL) ENGINE=InnoDB;")
                  .arg(table);
    QStringList values;
    values.reserve(int(chunk.size()));
    const QString longDate = LongDateId(batch.screenDate);
    // Both values go into a single arg call, so a percent sign followed by a digit in a name or
    // address is not taken for a placeholder.
    for (const ClosingAccount& a : chunk)
        values << QStringLiteral("(%1,%2)").arg(QuotedStr(a.no_rekening),
                                                QuotedStr(rules::ClosingLogText(a.no_rekening, a.nama, a.alamat, longDate, a.saldo)));
    // An empty chunk would leave VALUES without rows, which is a syntax error.
    if (!values.isEmpty())
        script << QStringLiteral("INSERT INTO %1 (no_rekening, ket) VALUES %2;").arg(table, values.join(u','));
    // Each arg call fills the lowest placeholders still open: the first takes %1 to %4, the months
    // %5, and the last %6 to %11. Moving a call shifts the procedure's parameters.
    script << QStringLiteral("CALL %1.sp_tab_tutup_rekening(%2, %3, %4, %5, %6, %7, %8, %9, %10, %11);")
                  .arg(DbName, SqlDate(batch.tgl_trans), SqlDate(batch.screenDate), batch.rule.saldoMax.toSql(2))
                  .arg(batch.rule.months)
                  .arg(QuotedStr(batch.kuitansi), batch.verified ? QStringLiteral("1") : QStringLiteral("0"), QuotedStr(batch.userid),
                       QuotedStr(batch.kode_kantor), SqlTime(batch.jam), QuotedStr(batch.ip_add));
    // The log line of each closed account stands or falls with its closing.
    script << QStringLiteral("INSERT INTO %1.user_log (`user`, kd_menu, waktu, ket, AppVer, ip) SELECT %2, %3, NOW(), ket, %4, %5 "
                             "FROM %6 WHERE hasil = 'OK';")
                  .arg(DbSecurity, QuotedStr(batch.loginUser), QuotedStr(batch.menuKey), QuotedStr(batch.appVersion),
                       QuotedStr(batch.ip_add), table);
    return script;
}

// Chunks are independent: one that is not saved is recorded and the loop goes on. With 120
// distinct accounts and a chunkSize of 50, the chunks hold 50, 50 and 20, and progress receives
// 50, 100 and 120. chunkSize must be above zero, since it is the loop's step.
ClosingTally CloseSavingsAccounts(const ClosingBatch& batch, std::vector<ClosingAccount> accounts, const QString& formName,
                                  const std::function<void(int)>& progress, int chunkSize)
{
    ClosingTally tally;
    int done = 0;
    for (std::size_t from = 0; from < accounts.size(); from += std::size_t(chunkSize)) {
        std::vector<ClosingAccount> chunk(accounts.begin() + long(from),
                                          accounts.begin() + long(std::min(accounts.size(), from + std::size_t(chunkSize))));
        std::sort(chunk.begin(), chunk.end(), [](const ClosingAccount& a, const ClosingAccount& b) { return a.no_rekening < b.no_rekening; });
        // std::unique drops only neighbouring duplicates, hence the sort before it.
        chunk.erase(std::unique(chunk.begin(), chunk.end(),
                                [](const ClosingAccount& a, const ClosingAccount& b) { return a.no_rekening == b.no_rekening; }),
                    chunk.end());
        QStringList names;
        for (const ClosingAccount& a : chunk)
            names << a.no_rekening + QStringLiteral(" ") + a.nama.trimmed();
        SaveAction save(formName);
        SaveOptions options;
        options.errorFirst = true;
        switch (save.run(ClosingChunkScript(batch, chunk), options)) {
        case SaveOutcome::Saved: {
            // The chunk's outcome per account, from the session's table;
            // after a reconnect it is gone, and the accounts still open
            // are the ones left.
            QStringList left;
            try {
                zdb::SqlQuery q(MainConnection(),
                                StatementPrefix()
                                    + QStringLiteral("SELECT no_rekening, hasil FROM %1.tmp_tutup_tabungan WHERE hasil <> 'OK' ORDER BY no_rekening")
                                          .arg(DbName));
                q.openOrThrow();
                for (int r = 0; r < q.rowCount(); ++r)
                    left << q.value(r, 0).toString() + QStringLiteral(" : ") + q.value(r, 1).toString();
            } catch (const zdb::DbError&) {
                // Without the session's table the reason per account is lost, so the accounts' own
                // status decides: whatever is not 3 is reported as not closed.
                QStringList quoted;
                for (const ClosingAccount& a : chunk)
                    quoted << QuotedStr(a.no_rekening);
                try {
                    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                                          + QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE status <> 3 AND "
                                                                           "no_rekening IN (%2) ORDER BY no_rekening")
                                                                .arg(DbName, quoted.join(u',')));
                    q.openOrThrow();
                    for (int r = 0; r < q.rowCount(); ++r)
                        left << q.value(r, 0).toString() + QStringLiteral(" : tidak ditutup");
                } catch (const zdb::DbError&) {
                    // Neither query could be read, so the whole chunk counts as unknown. The break
                    // leaves the switch, passing over the closed and skipped counts, while
                    // progress still advances.
                    tally.unknown << names;
                    break;
                }
            }
            // Closed is what remains after the accounts left over: 50 in the chunk with 3 left
            // adds 47.
            tally.closed += int(chunk.size()) - int(left.size());
            tally.skipped << left;
            break;
        }
        case SaveOutcome::NotSaved: tally.givenUp << names; break;
        case SaveOutcome::Unknown: tally.unknown << names; break;
        }
        done += int(chunk.size());
        progress(done);
    }
    return tally;
}

}  // namespace savings
