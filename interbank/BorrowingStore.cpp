/*
 * Reads borrowings, balances, arrears and schedules from the database and builds the SQL scripts
 * that book a drawdown or a repayment. The readers run at once on the main connection, while the
 * two script builders execute nothing and return statements that have to run in order on one
 * connection, because ids pass between them in session variables. ImportSchedule does its own
 * writing, in its own transaction. The hundreds of my_kode_trans give a movement its class in
 * abptrans: 100 drawdown, 200 bill, 300 repayment, 500 settled accrual. Once a script has run,
 * FindDrawdownId and FindRepaymentId look up the row it wrote.
 */
#include "interbank/BorrowingStore.h"

#include "core/DateUtils.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QSqlQuery>

namespace interbank {

using namespace rules;

namespace {
// Quotes a text for statements that are put together as strings. Functions that bind parameters
// don't need it; in the scripts and the GetSQLValue calls, a text value left out of it would break
// the statement at its first apostrophe.
QString abpText(const QString& v) { return QuotedStr(v); }
}  // namespace

// Returns nullopt when no borrowing has this number, and raises when the query itself fails, so a
// caller can tell the two apart. The LEFT JOIN keeps a borrowing whose integration code has no row
// in abp_integrasi; its description and three cost accounts then come back as empty texts.
std::optional<AbpAccount> ReadAbp(const QString& no_rekening)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT a.no_rekening, a.no_rekening_bank, a.nama_bank, a.kode_kantor, a.kode_integrasi, "
                                                           "a.kode_perk, a.tgl_mulai, a.tgl_jt, a.jkw, a.verifikasi, a.status, "
                                                           "IFNULL(i.deskripsi_integrasi, '') AS deskripsi_integrasi, IFNULL(i.perk_provisi, '') "
                                                           "AS perk_provisi, IFNULL(i.perk_administrasi, '') AS perk_administrasi, "
                                                           "IFNULL(i.perk_biaya_trans, '') AS perk_biaya_trans FROM %1.abp a "
                                                           "LEFT JOIN %1.abp_integrasi i ON i.kode_integrasi = a.kode_integrasi "
                                                           "WHERE a.no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    AbpAccount a;
    a.no_rekening = q.text(QStringLiteral("no_rekening"));
    a.no_rekening_bank = q.text(QStringLiteral("no_rekening_bank"));
    a.nama_bank = q.text(QStringLiteral("nama_bank"));
    // Codes and ledger accounts are trimmed so that padding in the columns doesn't upset later
    // comparisons; the names and numbers above stay as stored.
    a.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    a.kode_integrasi = q.text(QStringLiteral("kode_integrasi")).trimmed();
    a.kode_perk = q.text(QStringLiteral("kode_perk")).trimmed();
    a.tgl_mulai = q.date(QStringLiteral("tgl_mulai"));
    a.tgl_jt = q.date(QStringLiteral("tgl_jt"));
    a.jkw = q.integer(QStringLiteral("jkw"));
    a.verifikasi = q.integer(QStringLiteral("verifikasi"));
    a.status = q.integer(QStringLiteral("status"));
    a.deskripsi_integrasi = q.text(QStringLiteral("deskripsi_integrasi"));
    a.perk_provisi = q.text(QStringLiteral("perk_provisi")).trimmed();
    a.perk_administrasi = q.text(QStringLiteral("perk_administrasi")).trimmed();
    a.perk_biaya_trans = q.text(QStringLiteral("perk_biaya_trans")).trimmed();
    return a;
}

// Gives the trimmed g_or_d flag of a ledger account. The account code is trimmed too, so a padded
// code from a form still finds its row.
QString GlAccountLevel(const QString& kode_perk)
{
    return GetSQLValue(QStringLiteral("SELECT TRIM(g_or_d) FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, abpText(kode_perk.trimmed())));
}

// The balance is worked out by the stored function ABPGetSaldoAkhir for the given date, not read
// from a column here.
Amount BorrowingBalanceAt(const QString& no_rekening, const QDate& date)
{
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.ABPGetSaldoAkhir(%2, %3)").arg(DbName, abpText(no_rekening.trimmed()), SqlDate(date))));
}

// Arrears are what was billed less what was repaid up to and including the date. Dividing
// my_kode_trans by 100 and rounding down groups the codes: 200 falls in class 2 (bills), 300 in
// class 3 (repayments), while drawdowns (1) and settled accruals (5) count on neither side.
BorrowingArrears ArrearsAt(const QString& no_rekening, const QDate& date)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT SUM(IF(FLOOR(my_kode_trans/100)=2,kre_pokok,0)) AS tag_pokok, "
                                                           "SUM(IF(FLOOR(my_kode_trans/100)=3,kre_pokok,0)) AS ang_pokok, "
                                                           "SUM(IF(FLOOR(my_kode_trans/100)=2,kre_bunga,0)) AS tag_bunga, "
                                                           "SUM(IF(FLOOR(my_kode_trans/100)=3,kre_bunga,0)) AS ang_bunga FROM %1.abptrans "
                                                           "WHERE no_rekening = :rek AND tgl_trans <= :tgl")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    q.bindValue(QStringLiteral(":tgl"), date);
    q.openOrThrow();
    const Amount zero;
    // Principal and interest are floored at zero separately, so paying too much of one never hides
    // arrears of the other. Billed principal 3,000,000 against 2,500,000 repaid gives 500,000;
    // billed interest 400,000 against 450,000 repaid gives 0, not -50,000.
    return {std::max(zero, q.amount(QStringLiteral("tag_pokok")) - q.amount(QStringLiteral("ang_pokok"))),
            std::max(zero, q.amount(QStringLiteral("tag_bunga")) - q.amount(QStringLiteral("ang_bunga")))};
}

// The instalment number comes from the stored function get_next_pinjaman. A result that isn't a
// number, an empty one included, turns into 0.
int NextInstalment(const QString& no_rekening, const QDate& date)
{
    return GetSQLValue(QStringLiteral("SELECT %1.get_next_pinjaman(%2, %3)").arg(DbName, abpText(no_rekening.trimmed()), SqlDate(date))).toInt();
}

// The flag picks one of two stored functions with the same arguments, one for principal and one
// for interest.
Amount BilledUpTo(const QString& no_rekening, const QDate& date, bool principal)
{
    const QString value = GetSQLValue(QStringLiteral("SELECT %1.%2(%3, %4)")
                                          .arg(DbName, principal ? QStringLiteral("get_next_pinjaman_pokok") : QStringLiteral("get_next_pinjaman_bunga"),
                                               abpText(no_rekening.trimmed()), SqlDate(date)));
    // An empty result means nothing was billed and is taken as zero before any text is parsed as
    // an amount.
    return value.trimmed().isEmpty() ? Amount() : Amount::fromText(value);
}

// Counts the class 100 rows and adds one, so a borrowing with two drawdowns is offered batch 3 and
// a new one batch 1. The number is a proposal and reserves nothing: two users can be offered the
// same one, and the lock call at the head of DrawdownScript settles who gets it.
int ProposeDrawdownBatch(const QString& no_rekening)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*)+1 AS jml FROM %1.abptrans WHERE no_rekening=%2 AND my_kode_trans='100'")
                           .arg(DbName, abpText(no_rekening.trimmed())))
        .toInt();
}

// Proposes the next receipt number: the template is expanded for the date and office, the running
// field is located in the result, and the highest number already used with the same prefix is
// raised by one. Nothing is reserved, so two calls before a save give the same receipt.
QString ProposeAbpReceipt(const QDate& date, const QString& office)
{
    QString numberTemplate = GetParam(QStringLiteral("APP_TEMPLATE_NO_KUITANSI_ABP_PINJAMAN"), QString());
    if (IsBlank(numberTemplate))
        numberTemplate = QStringLiteral("###.[999999]");
    const QString expanded = ExpandTemplateTokens(numberTemplate, date, office, QString());
    const RunningField field = FindRunningField(expanded);
    // A template without a running field has nothing to count up, so its expanded text is the
    // receipt.
    if (!field.exists())
        return expanded;
    // Takes the highest receipt that starts with the same prefix and cuts out its running part.
    // With prefix "01." and six digits from position 4, receipt 01.000041 yields 000041, and 42
    // goes into the field. The sort is by text, which follows the numbers as long as they are
    // padded to one width. Rows that name a source module, such as the migration row of
    // DrawdownScript, are left out. The prefix is filled in last, so a percent sign in it can't be
    // taken for a placeholder.
    const QString last = GetSQLValue(QStringLiteral("SELECT SUBSTR(kuitansi, %1, %2) AS hasil FROM %3.abptrans "
                                                    "WHERE modul_id_source IS NULL AND LEFT(kuitansi, %4) = %5 "
                                                    "ORDER BY kuitansi DESC LIMIT 1")
                                         .arg(field.position)
                                         .arg(field.width)
                                         .arg(DbName)
                                         .arg(field.prefix.size())
                                         .arg(abpText(field.prefix)));
    return PutRunningNumber(expanded, field, RunningPartValue(last.trimmed()) + 1);
}

// Replaces the stored schedule of one batch as a whole: the old lines are deleted and the new ones
// inserted in one transaction, so a failure at any line leaves the earlier schedule in place.
// Other batches of the borrowing aren't touched. An empty list of lines clears the batch. On
// false, `error` holds the reason; on true it is left as it was.
bool ImportSchedule(const QString& no_rekening, int batch, const QVector<ScheduleLine>& lines, QString& error)
{
    zdb::SqlConnection& c = *MainConnection();
    // Work still open on the shared connection is rolled back here, not committed. A caller has to
    // finish its own transaction before importing.
    if (c.inTransaction())
        c.rollback();
    if (!c.startTransaction()) {
        error = c.lastError().text();
        return false;
    }
    // Every failure after the start goes through here, so no path leaves the transaction open. The
    // message is read as the argument, before the rollback runs and could replace the connection's
    // last error.
    const auto fail = [&](const QString& why) {
        c.rollback();
        error = why;
        return false;
    };
    zdb::SqlQuery del(&c, StatementPrefix()
                              + QStringLiteral("DELETE FROM %1.abp_jadwal_angsuran WHERE no_rekening = :rek AND batch_id = :batch").arg(DbName));
    del.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    del.bindValue(QStringLiteral(":batch"), batch);
    if (!del.exec())
        return fail(del.errorText());
    for (int i = 0; i < lines.size(); ++i) {
        const ScheduleLine& l = lines[i];
        zdb::SqlQuery ins(&c, StatementPrefix()
                                  + QStringLiteral("INSERT INTO %1.`abp_jadwal_angsuran` (batch_id, no_rekening, tgl_trans, angsuran_ke, "
                                                   "angsuran_pokok, angsuran_bunga, os_pokok, provisi, adm, biaya_trans) VALUES (:batch, "
                                                   ":rek, :tgl, :ke, :pokok, :bunga, :os, :provisi, :adm, :biaya)")
                                        .arg(DbName));
        ins.bindValue(QStringLiteral(":batch"), batch);
        ins.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
        // A line without a date is stored as a typed NULL, which StoredSchedule turns back into an
        // empty date. DrawdownScript then bills such a line on the drawdown date.
        ins.bindValue(QStringLiteral(":tgl"), l.tgl_trans ? QVariant(*l.tgl_trans) : QVariant(QMetaType(QMetaType::QDate)));
        ins.bindValue(QStringLiteral(":ke"), l.angsuran_ke);
        // Amounts are sent as text with two decimals, not as floating point numbers, so no binary
        // rounding creeps in.
        ins.bindValue(QStringLiteral(":pokok"), l.angsuran_pokok.toSql(2));
        ins.bindValue(QStringLiteral(":bunga"), l.angsuran_bunga.toSql(2));
        ins.bindValue(QStringLiteral(":os"), l.os_pokok.toSql(2));
        ins.bindValue(QStringLiteral(":provisi"), l.provisi.toSql(2));
        ins.bindValue(QStringLiteral(":adm"), l.adm.toSql(2));
        ins.bindValue(QStringLiteral(":biaya"), l.biaya_trans.toSql(2));
        if (!ins.exec())
            return fail(QStringLiteral("Angsuran ke %1 : ").arg(l.angsuran_ke) + ins.errorText());
    }
    if (!c.commit())
        return fail(c.lastError().text());
    return true;
}

// Reads back what ImportSchedule wrote, in instalment order, with trans_id deciding between lines
// that share an instalment number so the order is the same on each read. A batch without a
// schedule gives an empty list; a failing query raises.
QVector<ScheduleLine> StoredSchedule(const QString& no_rekening, int batch)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT tgl_trans, angsuran_ke, angsuran_pokok, angsuran_bunga, os_pokok, provisi, adm, "
                                                           "biaya_trans FROM %1.abp_jadwal_angsuran WHERE no_rekening = :rek AND batch_id = :batch "
                                                           "ORDER BY angsuran_ke, trans_id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    q.bindValue(QStringLiteral(":batch"), batch);
    q.openOrThrow();
    QVector<ScheduleLine> out;
    for (q.first(); !q.eof(); q.next()) {
        ScheduleLine l;
        // The null test comes first so that a missing date stays distinct from any real one.
        if (!q.isNull(QStringLiteral("tgl_trans")))
            l.tgl_trans = q.date(QStringLiteral("tgl_trans"));
        l.angsuran_ke = q.integer(QStringLiteral("angsuran_ke"));
        l.angsuran_pokok = q.amount(QStringLiteral("angsuran_pokok"));
        l.angsuran_bunga = q.amount(QStringLiteral("angsuran_bunga"));
        l.os_pokok = q.amount(QStringLiteral("os_pokok"));
        l.provisi = q.amount(QStringLiteral("provisi"));
        l.adm = q.amount(QStringLiteral("adm"));
        l.biaya_trans = q.amount(QStringLiteral("biaya_trans"));
        out << l;
    }
    return out;
}

// Builds the statements that book a drawdown: lock, id, bills, deferred costs, drawdown row,
// migration row, balance and journal. It reads nothing from the database, so the batch and the
// schedule lines have to be settled by the caller.
QStringList DrawdownScript(const DrawdownSave& s, const QVector<ScheduleLine>& lines)
{
    const DrawdownInput& in = s.in;
    const QString rek = abpText(s.no_rekening.trimmed());
    // An empty time becomes a bare NULL; any other value is quoted, so the placeholder itself must
    // stand without quotes in the statements below.
    const QString jam = s.jam.isEmpty() ? QStringLiteral("NULL") : abpText(s.jam);
    QStringList script = NewScript();
    // The borrowing first: two drawdowns of one borrowing queue here, and
    // the second finds its batch taken instead of writing a second batch 2.
    script << QStringLiteral("CALL %1.sp_ABPKunci(%2, %3);").arg(DbName, rek, QString::number(s.batch));
    // The id is drawn before any row is written because the cost rows refer to the drawdown row
    // and are inserted ahead of it. It lives in a session variable, so the statements that use it
    // must run on the same connection.
    script << QStringLiteral("SET @abp_cair_id = %1.get_next_id();").arg(DbName);
    // The bills of this batch only, one per schedule line.
    QStringList bills;
    for (const ScheduleLine& l : lines)
        // One arg() call per statement: a typed text holding "%5" is never
        // taken for a placeholder of a later call.
        bills << QStringLiteral("(%1.get_next_id(), %2, %3, '200', '200', %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17, '')")
                     .arg(DbName, l.tgl_trans ? SqlDate(*l.tgl_trans) : SqlDate(s.tgl_transaksi), rek, abpText(s.kuitansi),
                          QString::number(s.batch), QString::number(l.angsuran_ke), l.angsuran_pokok.toSql(2), l.angsuran_bunga.toSql(2),
                          l.provisi.toSql(2), l.adm.toSql(2), l.biaya_trans.toSql(2),
                          abpText(QStringLiteral("Angsuran Ke ") + QString::number(l.angsuran_ke)), abpText(s.verifikasi), abpText(s.userid),
                          abpText(s.kode_kantor), jam, abpText(s.ip_add));
    // All bills go into one INSERT, so three schedule lines give three value groups. Without lines
    // the statement is left out, since VALUES with nothing after it is a syntax error.
    if (!bills.isEmpty())
        script << QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, batch_id, "
                                 "angsuran_ke, kre_pokok, kre_bunga, kre_provisi, kre_adm, kre_biaya_trans, keterangan, verifikasi, userid, "
                                 "kode_kantor, jam, ip_add, no_rekening_vs) VALUES ")
                          .arg(DbName)
                + bills.join(QStringLiteral(", ")) + u';';
    // The deferred costs name the drawdown row they came with.
    const auto costRow = [&](const char* kelas, Amount provisi, Amount adm, Amount biaya) {
        return QStringLiteral("INSERT INTO %1.abp_amortisasi (tgl_trans, no_bukti, my_kode_trans, modul_id_source, trans_id_source, no_rekening, "
                              "batch_id, angsuran_ke, provisi, administrasi, biaya_trans, kode_kantor, create_date, create_by) VALUES (%2, %3, "
                              "'%4', 'ABP', CAST(@abp_cair_id AS CHAR), %5, %6, 1, %7, %8, %9, %10, NOW(), %11);")
            .arg(DbName, SqlDate(s.tgl_transaksi), abpText(s.kuitansi), QString::fromLatin1(kelas), rek, QString::number(s.batch),
                 provisi.toSql(2), adm.toSql(2), biaya.toSql(2), abpText(s.kode_kantor), abpText(s.userid));
    };
    const Amount zero;
    // One row holds all three costs and is written as soon as one of them is above zero.
    if (in.jml_provisi > zero || in.jml_adm > zero || in.jml_biaya > zero)
        script << costRow("100", in.jml_provisi, in.jml_adm, in.jml_biaya);
    const bool migration = in.kode_trans == KodeMigrasi;
    if (migration) {
        // The migrated figures are what is still open at migration, so the difference is the part
        // used up before it. With a provision of 1,200,000 and 900,000 migrated, p is 300,000 and
        // goes into a class 200 row beside the class 100 row of 1,200,000, leaving 900,000.
        const Amount p = in.jml_provisi - in.jml_migrasi_provisi;
        const Amount a = in.jml_adm - in.jml_migrasi_adm;
        const Amount b = in.jml_biaya - in.jml_migrasi_biaya;
        // One cost that is partly used up is enough for the row, which then carries the
        // differences of all three.
        if ((in.jml_migrasi_provisi > zero && p > zero) || (in.jml_migrasi_adm > zero && a > zero) || (in.jml_migrasi_biaya > zero && b > zero))
            script << costRow("200", p, a, b);
    }
    // The drawdown row, the migration row, the balance refresh and the journal all depend on a
    // principal above zero.
    if (in.jml_pokok > zero) {
        // Shared by the drawdown and the migration row. `id`, `modul` and `source` go into the
        // statement as SQL expressions without quoting, so a caller passes NULL, a function call
        // or a text already in quotes; `kode` is quoted inside.
        const auto row = [&](const QString& id, const QDate& tgl, const char* my, const QString& kode, Amount pokok, Amount provisi, Amount adm,
                             Amount biaya, const QString& modul, const QString& source) {
            return QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, batch_id, tob, "
                                  "kre_pokok, kre_provisi, kre_adm, kre_biaya_trans, keterangan, verifikasi, userid, kode_perk_ob, modul_id_source, "
                                  "trans_id_source, kode_kantor, jam, ip_add, no_rekening_vs) VALUES (%2, %3, %4, '%5', %6, %7, %8, %9, %10, %11, "
                                  "%12, %13, %14, %15, %16, %17, %18, %19, %20, %21, %22, '');")
                .arg(DbName, id, SqlDate(tgl), rek, QString::fromLatin1(my), abpText(kode), abpText(s.kuitansi), QString::number(s.batch),
                     abpText(s.tob), pokok.toSql(2), provisi.toSql(2), adm.toSql(2), biaya.toSql(2), abpText(s.keterangan), abpText(s.verifikasi),
                     abpText(s.userid), abpText(s.kode_perk_ob), modul, source, abpText(s.kode_kantor), jam, abpText(s.ip_add));
        };
        script << row(QStringLiteral("@abp_cair_id"), s.tgl_transaksi, "100", in.kode_trans, in.jml_pokok, in.jml_provisi, in.jml_adm,
                      in.jml_biaya, QStringLiteral("NULL"), QStringLiteral("NULL"));
        // The principal repaid before migration is booked as a class 300 movement on the migration
        // date. A drawdown of 100,000,000 with 60,000,000 migrated gets a row of 40,000,000, and
        // the two together leave the 60,000,000. The row names the drawdown as its source.
        if (migration)
            script << row(DbName + QStringLiteral(".get_next_id()"), in.tgl_migrasi, "300", QStringLiteral("309"),
                          in.jml_pokok - in.jml_migrasi_pokok, in.jml_provisi - in.jml_migrasi_provisi, in.jml_adm - in.jml_migrasi_adm,
                          in.jml_biaya - in.jml_migrasi_biaya, QStringLiteral("'ABP'"), QStringLiteral("CAST(@abp_cair_id AS CHAR)"));
        // Runs after both rows so that the balance takes them in. The journal call that may follow
        // finds the drawdown by its id, so that row has to exist first.
        script << QStringLiteral("CALL %1.sp_ABPSetSaldoAkhir(%2);").arg(DbName, rek);
        // A migrated borrowing was booked in the ledger before go-live.
        if (s.verifikasi == u"1" && !migration)
            script << QStringLiteral("CALL %1.sp_posting_jurnal_abp('ABP', @abp_cair_id);").arg(DbName);
    }
    return script;
}

// Builds the statements that book a repayment: lock, check, the repayment row, the accrued share
// it settles, and the balance. The order matters, because the check has to see the borrowing
// before this repayment changes it.
QStringList RepaymentScript(const RepaymentSave& s)
{
    const QString rek = abpText(s.no_rekening.trimmed());
    QStringList script = NewScript();
    // Takes the same lock as a drawdown, with 0 in place of a batch number since no new batch is
    // claimed.
    script << QStringLiteral("CALL %1.sp_ABPKunci(%2, 0);").arg(DbName, rek);
    // When no month end is given, the system date stands in for it, so the procedure always gets a
    // date from one of the two fields.
    script << QStringLiteral("CALL %1.sp_ABPCekAngsuran(%2, %3, %4, %5, %6, %7, %8, %9);")
                  .arg(DbName, rek, s.pokok.toSql(2), s.bunga.toSql(2), s.payoff ? QStringLiteral("1") : QStringLiteral("0"),
                       s.monthsBill ? QStringLiteral("1") : QStringLiteral("0"), SqlDate(s.endOfMonth.isValid() ? s.endOfMonth : s.systemDate),
                       QString::number(s.angsuran_ke), SqlDate(s.tgl_transaksi));
    script << QStringLiteral("SET @abp_angsuran_id = %1.get_next_id();").arg(DbName);
    // This is an SQL expression, not a value: the database works out the accrued share while the
    // repayment is inserted, under the lock. When accrued interest isn't to be settled, a plain 0
    // goes in and the class 500 statement further down selects no row.
    const QString bmhd = s.settleAccrued ? QStringLiteral("%1.get_bunga_bmhd_abp(%2, %3, %4, @abp_angsuran_id, %5)")
                                               .arg(DbName, rek, SqlDate(s.tgl_transaksi), SqlDate(s.systemDate), s.bunga.toSql(2))
                                         : QStringLiteral("0");
    // The interest is stored in full in kre_bunga, and bunga_bmhd tells how much of it settles
    // earlier accruals. With interest of 500,000 and an accrued share of 200,000, the class 500
    // row that follows carries 200,000; ArrearsAt doesn't count that class, so the interest repaid
    // stays 500,000.
    script << QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, kre_pokok, "
                             "kre_bunga, bunga_bmhd, kre_denda, keterangan, verifikasi, userid, kode_trans, tob, accrual, kode_kantor, "
                             "kode_perk_ob, batch_id, jam, ip_add) VALUES (@abp_angsuran_id, %2, %3, '300', %4, %5, %6, %7, %8, %9, %10, %11, "
                             "%12, %13, %14, %15, %16, %17, 1, %18, %19);")
                  .arg(DbName, SqlDate(s.tgl_transaksi), rek, abpText(s.kuitansi), QString::number(s.angsuran_ke), s.pokok.toSql(2),
                       s.bunga.toSql(2), bmhd, s.denda.toSql(2), abpText(s.keterangan), abpText(s.verifikasi), abpText(s.userid), abpText(s.kode_trans),
                       abpText(s.tob), abpText(s.accrual), abpText(s.kode_kantor), abpText(s.kode_perk_ob),
                       s.jam.isEmpty() ? QStringLiteral("NULL") : abpText(s.jam), abpText(s.ip_add));
    // The accrued share a verified repayment settles is its own class 5 row
    // (same date, naming the repayment): the next accrual computation of
    // the branch finds the earlier months' accruals settled by it.
    script << QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, batch_id, "
                             "kre_bunga, keterangan, verifikasi, userid, tob, modul_id_source, trans_id_source, kode_kantor, jam, ip_add) "
                             "SELECT %1.get_next_id(), tgl_trans, no_rekening, '500', '', kuitansi, 1, bunga_bmhd, "
                             "CONCAT('Pengembalian Accrual BMHD ABP Pinjaman No Rek : ', no_rekening), verifikasi, userid, 'O', 'ABP', "
                             "CAST(abptrans_id AS CHAR), kode_kantor, jam, ip_add FROM %1.abptrans WHERE abptrans_id = @abp_angsuran_id "
                             "AND bunga_bmhd > 0 AND verifikasi = '1';")
                  .arg(DbName);
    // Comes last so that the balance is set with the repayment already in the table.
    script << QStringLiteral("CALL %1.sp_ABPSetSaldoAkhir(%2);").arg(DbName, rek);
    return script;
}

// Finds the repayment a script has written, since its id exists just in the session variable. The
// fields must hold the same values as when the script was built. If several rows match, the
// highest id wins; if none does, the result is 0.
qint64 FindRepaymentId(const RepaymentSave& s)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(MAX(abptrans_id), 0) AS id FROM %1.abptrans WHERE no_rekening = :rek "
                                                           "AND my_kode_trans = '300' AND kode_trans = :kode AND userid = :user AND kuitansi = :kw "
                                                           "AND tgl_trans = :tgl AND jam <=> :jam")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), s.no_rekening.trimmed());
    q.bindValue(QStringLiteral(":kode"), s.kode_trans);
    q.bindValue(QStringLiteral(":user"), s.userid);
    q.bindValue(QStringLiteral(":kw"), s.kuitansi);
    q.bindValue(QStringLiteral(":tgl"), s.tgl_transaksi);
    // An empty time was saved as NULL, so NULL is bound here as well. The `<=>` operator treats
    // two NULLs as equal, where a plain `=` would find no row.
    q.bindValue(QStringLiteral(":jam"), s.jam.isEmpty() ? QVariant() : QVariant(s.jam));
    q.openOrThrow();
    return q.int64(QStringLiteral("id"));
}

// Tells whether the ledger holds a journal that names this movement as its source. Both conditions
// are needed, because the same number can belong to another module's transaction.
bool HasJournal(qint64 abptrans_id)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='ABP' AND trans_id_source=%2")
                           .arg(DbName, abpText(QString::number(abptrans_id))))
               .toInt()
        > 0;
}

// Looks up the drawdown row of a batch, or gives 0 when there is none. The class 100 condition
// matters because the bills and the migration row carry the same batch number, and MAX over the
// batch alone could return one of those.
qint64 FindDrawdownId(const QString& no_rekening, int batch)
{
    return GetSQLValue(QStringLiteral("SELECT IFNULL(MAX(abptrans_id), 0) FROM %1.abptrans WHERE no_rekening=%2 AND my_kode_trans='100' "
                                      "AND batch_id=%3")
                           .arg(DbName, abpText(no_rekening.trimmed()), QString::number(batch)))
        .toLongLong();
}

}  // namespace interbank
