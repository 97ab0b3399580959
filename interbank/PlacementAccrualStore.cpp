/*
 * Computes the month's interest accrual on placements and turns it into SQL, partly run here and
 * partly handed back as scripts. ComputePlacementAccrual reads candidates into rows; the
 * computation script writes the positive ones to a work table and copies them onto the aba
 * accounts; the posting script then reads that same work table and inserts the 400 rows into
 * abatrans. The script builders return statement lists that start from NewScript and leave
 * execution to the caller, so the computation has to be saved before a posting can find its
 * amounts. The queries and the print fill run at once on the main connection and throw
 * zdb::DbError when they fail.
 */
#include "interbank/PlacementAccrualStore.h"

#include "core/BatchPaging.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/rules/PlacementAccount.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlConnection.h"

#include <QSqlQuery>

namespace interbank {

namespace {

// Short names for the quoting helpers, since the statements below are assembled as text and not
// with bound values. Text and dates spliced into them have to pass through q or d.
QString q(const QString& v) { return QuotedStr(v); }
QString d(const QDate& v) { return SqlDate(v); }
// Takes the length of the date's own month, so leap years come out right: 10 February 2024 gives
// 29 February 2024.
QDate monthEnd(const QDate& v) { return QDate(v.year(), v.month(), v.daysInMonth()); }
// Yields a subquery with its own parentheses, to be put straight after IN. The branch code is
// quoted here, so callers pass it raw.
QString branchOffices(const QString& cabang)
{
    return QStringLiteral("(SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)").arg(DbName, q(cabang));
}

}  // namespace

// The names must agree with the INSERT of the computation script and with the columns the posting
// script reads. tgl_trans is not filled by that INSERT and stays NULL.
QString PlacementAccrualColumns()
{
    return QStringLiteral("kode_integrasi CHAR(5), verifikasi INT(1), saldo_akhir_pokok DECIMAL(18,2), no_rekening CHAR(25) NOT NULL, "
                          "nama_bank CHAR(100), tgl_mulai DATE, jkw INT(11), tgl_jt DATE, tgl_trans DATE, kode_kantor CHAR(4), "
                          "anggaran_pyad DECIMAL(18,2), accru_yad_temp DECIMAL(18,2), saldo_bunga_yad DECIMAL(18,2), kolektibilitas CHAR(2), "
                          "tot_anggaran_pyad DECIMAL(19,2), pokok_saldo_akhir DECIMAL(41,2), ob_pyad DECIMAL(40,2), "
                          "pengembalian_pyad DECIMAL(40,2), bunga_bulan_ini DECIMAL(40,2)");
}

Amount OutstandingPlacementAccrual(const QString& cabang, const QDate& dt)
{
    // Whatever day of the month is passed, the cut-off is that month's last day.
    const QDate e = monthEnd(dt);
    // The two comparisons differ on the last day itself: a 400 row of that day is left out, a 500
    // row of that day is subtracted. With 400 rows of 300 on 15 January and 200 on 31 January, and
    // a 500 row of 100 on 31 January, the result is 300 - 100 = 200. SUM over no rows is NULL,
    // which the outer COALESCE turns into 0.
    zdb::SqlQuery s(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT COALESCE(SUM(IF(FLOOR(my_kode_trans / 100) = 4 AND tgl_trans < %2, bunga_trans, 0)) "
                                                           "- SUM(IF(FLOOR(my_kode_trans / 100) = 5 AND tgl_trans <= %2, bunga_trans, 0)), 0) "
                                                           "AS saldo FROM %1.abatrans WHERE my_kode_trans IN ('400', '500') AND kode_kantor IN %3")
                                                .arg(DbName, d(e), branchOffices(cabang)));
    s.openOrThrow();
    return s.amount(QStringLiteral("saldo"));
}

// Two dates steer the result. dt decides which placements are still running and is the date given
// to the accrual rule; businessDate decides the month whose closing balance, accruals and
// reversals are read. Nothing is written here: the rows go to PlacementAccrualComputationScript.
QVector<PlacementAccrualRow> ComputePlacementAccrual(const QString& cabang, const QDate& dt, const QDate& businessDate,
                                                     const std::function<void(int done, int total)>& step)
{
    const QDate som(businessDate.year(), businessDate.month(), 1);
    const QDate eom = monthEnd(businessDate);
    // Candidates are verified, of jenis 30 or 35, and mature strictly after dt, so a placement
    // maturing on dt itself is not read. The two sums cover the business month from its first to
    // its last day, both included, and give 0 for a placement without such rows.
    zdb::SqlQuery r(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT a.no_rekening, a.nama_bank, a.kode_integrasi, a.verifikasi, a.saldo_akhir_pokok, a.tgl_mulai, "
                                         "a.jkw, a.tgl_jt, a.kode_kantor, a.kualitas, a.suku_bunga, %1.ABAGetSaldoAkhir(a.no_rekening, %3) AS pokok, "
                                         "(SELECT COALESCE(SUM(t.bunga_trans), 0) FROM %1.abatrans t WHERE t.no_rekening = a.no_rekening "
                                         "AND FLOOR(t.my_kode_trans / 100) = 4 AND t.tgl_trans BETWEEN %4 AND %3) AS ob, "
                                         "(SELECT COALESCE(SUM(t.bunga_trans), 0) FROM %1.abatrans t WHERE t.no_rekening = a.no_rekening "
                                         "AND FLOOR(t.my_kode_trans / 100) = 5 AND t.tgl_trans BETWEEN %4 AND %3) AS kembali "
                                         "FROM %1.aba a WHERE a.verifikasi = 1 AND a.jenis IN ('30', '35') AND a.tgl_jt > %2 "
                                         "AND a.kode_kantor IN %5 ORDER BY a.no_rekening")
                              .arg(DbName, d(dt), d(eom), d(som), branchOffices(cabang)));
    r.openOrThrow();
    QVector<PlacementAccrualRow> out;
    // With no candidates the callback hears (0, 0) once and nothing more.
    if (step)
        step(0, r.rowCount());
    for (int i = 0; i < r.rowCount(); ++i) {
        r.setRecNo(i);
        PlacementAccrualRow row;
        // Codes and account numbers are trimmed because they serve as keys and are compared later;
        // the bank's name is kept as read.
        row.no_rekening = r.text(QStringLiteral("no_rekening")).trimmed();
        row.nama_bank = r.text(QStringLiteral("nama_bank"));
        row.kode_integrasi = r.text(QStringLiteral("kode_integrasi")).trimmed();
        row.kode_kantor = r.text(QStringLiteral("kode_kantor")).trimmed();
        row.kualitas = r.text(QStringLiteral("kualitas")).trimmed();
        row.verifikasi = r.integer(QStringLiteral("verifikasi"));
        row.jkw = r.integer(QStringLiteral("jkw"));
        row.tgl_mulai = r.date(QStringLiteral("tgl_mulai"));
        row.tgl_jt = r.date(QStringLiteral("tgl_jt"));
        row.saldo_akhir_pokok = r.amount(QStringLiteral("saldo_akhir_pokok"));
        row.suku_bunga = r.amount(QStringLiteral("suku_bunga"));
        row.pokok = r.amount(QStringLiteral("pokok"));
        row.ob_pyad = r.amount(QStringLiteral("ob"));
        row.pengembalian_pyad = r.amount(QStringLiteral("kembali"));
        // The rate is a percentage held in units of 1/10000, so the divisor is 100 for the percent
        // times 10000 for the units. A balance of 1,000,000 at 6.5 has 65,000 units: 1,000,000 x
        // 65,000 / 1,000,000 = 65,000. Multiplying and dividing in one call rounds once, with ties
        // going to the even neighbour.
        row.bunga_bulan_ini = row.pokok.mulDiv(row.suku_bunga.units(), 100LL * 10000, RoundMode::HalfEven);
        rules::AccrualCandidate c;
        // The rule works on the balance at the end of the business month, not on the stored
        // saldo_akhir_pokok, which is only carried along to the work table.
        c.balance = row.pokok;
        c.kualitas = row.kualitas;
        c.tgl_mulai = row.tgl_mulai;
        c.suku_bunga = row.suku_bunga;
        c.d = dt;
        row.accru_yad_temp = rules::AccrualOf(c);
        out << row;
        if (step)
            step(i + 1, r.rowCount());
    }
    return out;
}

// The order matters: the branch's accounts are set to zero, the work table is emptied and
// refilled, and then its amounts are copied back. Zeroing after the copy would wipe the new
// accruals, and a placement that no longer accrues would keep its old amount without the zeroing.
QStringList PlacementAccrualComputationScript(const QString& cabang, const QString& workTable, const QVector<PlacementAccrualRow>& rows)
{
    QStringList script = NewScript();
    // The branch's placements by the office key (the offices written out),
    // each written one by its key: a write that scanned for them would lock
    // every branch's placements until the save commits.
    script << QStringLiteral("UPDATE %1.aba a FORCE INDEX (ix_kantor) SET a.accru_yad_temp = 0, a.anggaran_pyad = 0 WHERE a.verifikasi = 1 "
                             "AND a.jenis IN ('30', '35') AND %2;")
                  .arg(DbName, NamedBranchOffices(*MainConnection(), QStringLiteral("a"), cabang));
    // No condition, so the work table holds just the rows of this computation afterwards and a
    // second run does not add to the first.
    script << QStringLiteral("DELETE FROM %1;").arg(workTable);
    QStringList values;
    for (const PlacementAccrualRow& r : rows) {
        // Zero and negative accruals get no work row. Their accounts keep the 0 set by the first
        // UPDATE, and the posting, which reads the work table, creates nothing for them.
        if (r.accru_yad_temp <= Amount())
            continue;
        // The literal zeros are anggaran_pyad and saldo_bunga_yad. The accrual, %10, appears
        // twice, as accru_yad_temp and as tot_anggaran_pyad, because the total equals the accrual
        // while the budget is 0. Changing the order here means changing the column list of the
        // INSERT below as well.
        values << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9, 0, %10, 0, %11, %10, %12, %13, %14, %15)")
                      .arg(q(r.kode_integrasi), QString::number(r.verifikasi), r.saldo_akhir_pokok.toSql(2), q(r.no_rekening), q(r.nama_bank),
                           d(r.tgl_mulai), QString::number(r.jkw), d(r.tgl_jt), q(r.kode_kantor), r.accru_yad_temp.toSql(2), q(r.kualitas),
                           r.pokok.toSql(2), r.ob_pyad.toSql(2), r.pengembalian_pyad.toSql(2), r.bunga_bulan_ini.toSql(2));
    }
    // Splits the rows into INSERTs of at most 500, which bounds the length of one statement: 1,201
    // rows give 500, 500 and 201. Without rows no INSERT is added, since VALUES with nothing after
    // it would be a syntax error. The values are appended after arg, so a percent sign in a bank's
    // name is not taken for a placeholder.
    for (int i = 0; i < values.size(); i += 500)
        script << QStringLiteral("INSERT INTO %1 (kode_integrasi, verifikasi, saldo_akhir_pokok, no_rekening, nama_bank, tgl_mulai, jkw, tgl_jt, "
                                 "kode_kantor, anggaran_pyad, accru_yad_temp, saldo_bunga_yad, kolektibilitas, tot_anggaran_pyad, "
                                 "pokok_saldo_akhir, ob_pyad, pengembalian_pyad, bunga_bulan_ini) VALUES ")
                          .arg(workTable)
                + values.mid(i, 500).join(QStringLiteral(", ")) + u';';
    // STRAIGHT_JOIN reads the work table first and finds each account by its primary key, so
    // accounts outside the work table are not scanned. The COLLATE stands on the work table's side
    // and leaves a.no_rekening bare for the key.
    script << QStringLiteral("UPDATE %2 w STRAIGHT_JOIN %1.aba a FORCE INDEX (PRIMARY) ON a.no_rekening = w.no_rekening COLLATE "
                             "utf8mb4_general_ci SET a.accru_yad_temp = w.accru_yad_temp, a.anggaran_pyad = 0;")
                  .arg(DbName, workTable);
    return script;
}

// Relies on the work table as the computation and the screen left it. sp_aba_accrual_mulai opens
// the script with mode 0; the cancellation passes 1 and the reversal 2, so the three calls must
// not be mixed up.
QStringList PlacementAccrualPostingScript(const PlacementAccrualPosting& p)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_aba_accrual_mulai(%2, %3, 0);").arg(DbName, q(p.cabang), d(p.tgl));
    // The integration codes matter for journals only, so they are checked when one of the two
    // journal kinds is asked for, and before the first row is inserted.
    if (p.perPlacement || p.summary)
        for (const QString& code : p.integrationCodes)
            script << QStringLiteral("CALL %1.sp_aba_cek_integrasi_accrual(%2);").arg(DbName, q(code));
    // bunga_trans holds budget plus accrual and bunga_pad the accrual alone, which lets the print
    // split them again. A budget of 100 and an accrual of 250 are stored as 350 and 250, and 350 -
    // 250 gives back the 100. Rows whose sum is 0 are not posted. The empty modul_id_source is
    // what the reversal's query for codes looks for.
    script << QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga_trans, adm_trans, "
                             "keterangan, verifikasi, userid, kode_trans, tob, bunga_pad, kode_kantor, modul_id_source) "
                             "SELECT %1.get_next_id(), %2, w.no_rekening, '400', %3, w.anggaran_pyad + w.accru_yad_temp, w.accru_yad_temp, "
                             "CONCAT('Anggaran Accrual ABA No Rek : ', w.no_rekening, ' a.n:', COALESCE(w.nama_bank, '')), %4, %5, '', 'O', "
                             "w.accru_yad_temp, w.kode_kantor, '' FROM %6 w WHERE w.anggaran_pyad + w.accru_yad_temp <> 0 "
                             "ORDER BY w.no_rekening;")
                  .arg(DbName, d(p.tgl), q(p.kuitansi), q(p.verifikasi), q(p.userid), p.workTable);
    // With neither flag set the rows are posted without this journal call. If both are set,
    // summary wins, because it alone decides the 1 or 0 passed on.
    if (p.perPlacement || p.summary)
        script << QStringLiteral("CALL %1.sp_aba_accrual_jurnal(%2, %3, %4, %5, %6);")
                      .arg(DbName, q(p.cabang), d(p.tgl), p.summary ? QStringLiteral("1") : QStringLiteral("0"), q(p.kuitansi), q(p.userid));
    return script;
}

// Needs no work table, since the procedures get just the branch and the date. The start call with
// mode 1 has to come first, and the journal step follows the cancellation.
QStringList PlacementAccrualCancelScript(const QString& cabang, const QDate& dt)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_aba_accrual_mulai(%2, %3, 1);").arg(DbName, q(cabang), d(dt));
    script << QStringLiteral("CALL %1.sp_aba_accrual_batal(%2, %3);").arg(DbName, q(cabang), d(dt));
    script << QStringLiteral("CALL %1.sp_batal_per_kunci_jurnal();").arg(DbName);
    return script;
}

// Unlike the other script builders this one may query the database while building, so it can throw
// before there is a script to run. The codes are those found at that moment, not when the script
// is executed.
QStringList PlacementAccrualReversalScript(const QString& cabang, const QDate& businessDate, bool journals, const QString& kuitansi,
                                           const QString& verifikasi, const QString& userid)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_aba_accrual_mulai(%2, %3, 2);").arg(DbName, q(cabang), d(businessDate));
    if (journals) {
        // Gathers the codes of placements with 4xx rows whose modul_id_source is empty. The branch
        // is tested on the placement's office, not on the office of the movement.
        zdb::SqlQuery codes(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT DISTINCT a.kode_integrasi FROM %1.abatrans t JOIN %1.aba a "
                                                                   "ON a.no_rekening = t.no_rekening WHERE FLOOR(t.my_kode_trans / 100) = 4 "
                                                                   "AND t.modul_id_source = '' AND a.kode_kantor IN %2")
                                                        .arg(DbName, branchOffices(cabang)));
        codes.openOrThrow();
        for (int i = 0; i < codes.rowCount(); ++i)
            script << QStringLiteral("CALL %1.sp_aba_cek_integrasi_accrual(%2);").arg(DbName, q(codes.value(i, 0).toString().trimmed()));
    }
    // The journals flag is passed on as well, so the checks above and the procedure's own choice
    // follow the same value.
    script << QStringLiteral("CALL %1.sp_aba_accrual_kembali(%2, %3, %4, %5, %6, %7);")
                  .arg(DbName, q(cabang), d(businessDate), journals ? QStringLiteral("1") : QStringLiteral("0"), q(kuitansi), q(verifikasi),
                       q(userid));
    return script;
}

// FillPlacementAccrualPrint inserts into these columns by name, so a column renamed here must be
// renamed there too.
QString PlacementAccrualPrintColumns()
{
    return QStringLiteral("no_rekening CHAR(25) NOT NULL, nama_bank CHAR(100), tgl_mulai DATE, jkw INT(11), tgl_jt DATE, kode_kantor CHAR(4), "
                          "pokok_saldo_akhir DECIMAL(41,2), bunga_bulan_ini DECIMAL(40,2), anggaran_pyad DECIMAL(41,2), "
                          "accru_yad_temp DECIMAL(40,2), saldo_bunga_yad DECIMAL(41,2), kolektibilitas CHAR(2)");
}

int FillPlacementAccrualPrint(const QString& printTable, const QString& cabang, const QDate& dt)
{
    zdb::SqlConnection& c = *MainConnection();
    // Empties the table first, so printing twice does not list placements twice.
    if (!c.run(QStringLiteral("DELETE FROM %1").arg(printTable)))
        throw zdb::DbError(c.lastError().text());
    // Several 400 rows of one placement on dt are summed into one print row. For an accrual posted
    // on 31 January 2024 the principal is that of 30 January, and the receivable adds 4xx and
    // subtracts 5xx rows up to 29 February, because DATE_ADD stops at the end of a shorter month.
    // Interest is recomputed from that principal, not read from the work table.
    const QString fill = QStringLiteral(
        "INSERT INTO %1 (no_rekening, nama_bank, tgl_mulai, jkw, tgl_jt, kode_kantor, pokok_saldo_akhir, bunga_bulan_ini, anggaran_pyad, "
        "accru_yad_temp, saldo_bunga_yad, kolektibilitas) "
        "SELECT a.no_rekening, a.nama_bank, a.tgl_mulai, a.jkw, a.tgl_jt, a.kode_kantor, b.pokok, ROUND(b.pokok * a.suku_bunga / 100, 2), "
        "t.anggaran, t.accrual, (SELECT COALESCE(SUM(IF(FLOOR(s.my_kode_trans / 100) = 4, s.bunga_trans, -s.bunga_trans)), 0) "
        "FROM %2.abatrans s WHERE s.no_rekening = a.no_rekening AND FLOOR(s.my_kode_trans / 100) IN (4, 5) "
        "AND s.tgl_trans <= DATE_ADD(%3, INTERVAL 1 MONTH)), a.kualitas "
        "FROM (SELECT no_rekening, SUM(bunga_trans - bunga_pad) AS anggaran, SUM(bunga_pad) AS accrual FROM %2.abatrans "
        "WHERE my_kode_trans = '400' AND tgl_trans = %3 AND kode_kantor IN %4 GROUP BY no_rekening) t "
        "JOIN %2.aba a ON a.no_rekening = t.no_rekening "
        "JOIN (SELECT no_rekening, %2.ABAGetSaldoAkhir(no_rekening, DATE_SUB(%3, INTERVAL 1 DAY)) AS pokok FROM %2.aba) b "
        "ON b.no_rekening = a.no_rekening");
    int rows = 0;
    // ROW_COUNT() speaks of the statement just before it on the same connection, so it travels
    // with the INSERT and nothing may be put between them.
    const bool ok = c.run(StatementPrefix() + fill.arg(printTable, DbName, d(dt), branchOffices(cabang)) + QStringLiteral("; SELECT ROW_COUNT()"),
                          [&](QSqlQuery& q) {
                              // The first result belongs to the INSERT and has no rows. nextResult
                              // moves on to the SELECT, and next to its single row. Inside this
                              // lambda q is the query and hides the quoting helper of that name.
                              if (!q.nextResult() || !q.next())
                                  return false;
                              rows = q.value(0).toInt();
                              return true;
                          });
    if (!ok)
        throw zdb::DbError(c.lastError().text());
    return rows;
}

}  // namespace interbank
