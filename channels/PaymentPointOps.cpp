/*
 * Takes one payment-point savings row through a guarded cancellation, deletion or reposting.
 * RunPptOperation is the way in: it refuses by rule, asks the user, gets an authoriser's approval
 * through the transaction browser's dialog, writes the user log, and then hands over to cancel,
 * remove or repost. The first two gather SQL statements in a script and run it through save, while
 * reposting is a single procedure call. A token row (module PPR) has its own branch in each of the
 * three operations, where stored procedures that take its kuitansi do the work. The list query and
 * the PptRow read from its result come from here too.
 */
#include "channels/PaymentPointOps.h"

#include "channels/VaCorrectionStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

namespace channels {

namespace {

// The wording of one operation, kept as UTF-8 literals that S turns into QString when they are
// used. `key` is different from the rest: it is handed to the approval dialog as the request's
// key, so it must not be reworded like a label.
struct OpTexts {
    const char* verb;        // the request's "Transaksi=" and the subject
    const char* caption;
    const char* reason;
    const char* key;
    const char* question;    // "... Transaksi yang dipilih ("
    const char* onlyOne;
    const char* logText;
};

// Answers a reference to a function-local static, so callers may hold it for as long as they like.
// An operation that is neither Batal nor Hapus gets the Reposting texts, so a new PptOp value
// would silently speak as a reposting until it has its own branch.
const OpTexts& textsOf(PptOp op)
{
    static const OpTexts batal{"Pembatalan", "Permintaan Otorisasi Pembatalan Transaksi Payment Point", "Alasan Pembatalan",
                               "BATAL_TRANSAKSI_TAB", "Batalkan",
                               "Anda hanya diperbolehkan memilih hanya 1 transaksi untuk membatalkan data transaksi...!",
                               "Pembatalan Transaksi Payment Point"};
    static const OpTexts hapus{"Penghapusan", "Permintaan Otorisasi Penghapusan Transaksi Payment Point", "Alasan Penghapusan",
                               "HAPUS_TRANSAKSI_PPT", "Hapus",
                               "Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!",
                               "Hapus Transaksi Payment Point"};
    static const OpTexts reposting{"Reposting", "Permintaan Otorisasi Pembatalan Transaksi Payment Point", "Alasan Pembatalan",
                                   "REPOSTING_JURNAL_PPT", "Reposting",
                                   "Anda hanya diperbolehkan memilih hanya 1 transaksi untuk memposting data transaksi...!",
                                   "Reposting Transaksi Payment Point"};
    return op == PptOp::Batal ? batal : op == PptOp::Hapus ? hapus : reposting;
}

QString S(const char* text) { return QString::fromUtf8(text); }

// Looks for a mark by the same pair that auditInsert writes: the trimmed module and markId, which
// is trans_id_source for a token and tabtrans_id otherwise. The two must stay in step, or a row
// already taken back would pass the guard. A failing query leaves as an exception, which
// RunPptOperation does not catch.
bool auditExists(const PptRow& row)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("select count(*) AS hasil from `%1`.audit_trans  where `modul_id_source`=:modul "
                                                           "and `trans_id`=:id")
                                                .arg(DbAcc.isEmpty() ? DbName : DbAcc));
    q.bindValue(QStringLiteral(":modul"), row.modul_id_source.trimmed());
    q.bindValue(QStringLiteral(":id"), row.markId());
    q.openOrThrow();
    // A count without GROUP BY gives one row even when nothing matches, so the first row can be
    // read without an emptiness test.
    return q.integer(QStringLiteral("hasil")) > 0;
}

// The total of a token as the loan-origination system's view gives it on
// `day`; 0 unless MODUL_NUKO is "YA".
Amount tokenTotal(const PptRow& row, const QDate& day)
{
    if (GetParam(QStringLiteral("MODUL_NUKO"), QStringLiteral("YA")) != u"YA")
        return Amount();
    // The day reaches the view through the session variable @pv_tgl, not through the SELECT. This
    // statement therefore has to run before the sum and on the same connection.
    RunSQLNoLog(QStringLiteral("SELECT %1 INTO @pv_tgl").arg(QuotedStr(day.toString(QStringLiteral("yyyy-MM-dd")))));
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT SUM(nominal) FROM %1.`view_task_bayar`  WHERE `token`=%2")
                                            .arg(DbLoanOrigination, QuotedStr(row.kuitansi))));
}

// Builds only the text the authoriser reads; nothing is changed here. A token is described by its
// number and its total from the loan-origination view, any other row by account, holder, address
// and amount. The user's name is added later by RequestApproval.
Tfr_TransactionBrowser::Request requestFor(PptOp op, const PptRow& row, const PptContext& c)
{
    const OpTexts& t = textsOf(op);
    Tfr_TransactionBrowser::Request r;
    r.caption = S(t.caption);
    r.reasonLabel = S(t.reason);
    r.key = S(t.key);
    r.subject = S(t.verb) + QStringLiteral(" Transaksi Payment Point a/n:") + row.nama_nasabah;
    const QString date = QStringLiteral("Tanggal Transaksi=") + LongDateId(row.tgl_trans);
    if (row.isToken()) {
        // The total is taken on the context's tokenDay when the screen has set one, otherwise on
        // the row's own date.
        r.lines = {QStringLiteral("Transaksi=") + S(t.verb) + QStringLiteral(" Transaksi Payment Point NUKO"), date,
                   QStringLiteral("No Token =") + row.kuitansi,
                   QStringLiteral("Total =") + tokenTotal(row, c.tokenDay.value_or(row.tgl_trans)).toDisplay(2),
                   QStringLiteral("Keterangan=") + S(t.verb) + QStringLiteral(" Transaksi Kolektif PPOINT NUKO")};
    } else {
        // The amount shown is principal plus fee: a pokok of 100000 with an adm of 2500 is
        // presented as 102500. The address is not part of PptRow and is looked up by the
        // customer's id.
        r.lines = {QStringLiteral("Transaksi=") + S(t.verb) + QStringLiteral(" Transaksi Payment Point"), date,
                   QStringLiteral("No. Rekening=") + row.no_rekening, QStringLiteral("Nama Nasabah=") + row.nama_nasabah,
                   QStringLiteral("Alamat=")
                       + LookupText(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"), row.nasabah_id, QStringLiteral("alamat")),
                   QStringLiteral("Jumlah=") + (row.pokok + row.adm).toDisplay(2), QStringLiteral("Keterangan=") + row.keterangan};
    }
    return r;
}

// Writes one comma-joined line: the operation's log text, then the row's codes, accounts, date,
// name and principal. It runs after the approval but before the operation, so a line in the user
// log shows an approved attempt, not a finished change.
void logRow(PptOp op, const PptRow& row, const PptContext& c)
{
    WriteUserLog(c.formName, true,
                 S(textsOf(op).logText) + u','
                     + QStringList{row.kode_trans, row.no_rekening_vs, row.kode_perk_ob, LongDateId(row.tgl_trans), row.no_rekening,
                                   row.nama_nasabah, row.pokok.toSql(2)}
                           .join(u','));
}

// Builds the cancellation mark: tgl_batal is the business date, tgl_trans the row's own date, and
// the prefix put before the keterangan tells a deletion from a cancellation. All values go into
// one arg call, which replaces the placeholders in a single pass; chained calls would take a "%1"
// typed in a reason or a keterangan for a placeholder.
QString auditInsert(const PptRow& row, const QString& prefix, const Tfr_TransactionBrowser::Approval& a)
{
    return QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan, "
                          "alasan, otorisasi, jam, ip_add) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, %10, %1.get_jam(), %11);")
        .arg(DbName, QuotedStr(row.markId()), QuotedStr(row.modul_id_source.trimmed()), SqlDate(SystemDate), SqlDate(row.tgl_trans),
             QuotedStr(row.kode_kantor), QuotedStr(LoginUserId), QuotedStr(prefix + row.keterangan), QuotedStr(a.alasan),
             QuotedStr(a.otorisasi), QuotedStr(GetLocalIP()));
}

// Both token operations end in this one procedure and differ by day and mode: the cancellation
// passes the business date and 2, the deletion the row's own date and 3.
QString tokenCall(const PptRow& row, const QDate& day, int mode)
{
    return QStringLiteral("CALL %1.sp_posting_token_NUKO(%2, %3, %4, %5);")
        .arg(DbName, QuotedStr(row.kuitansi), QuotedStr(day.toString(QStringLiteral("yyyy-MM-dd"))), QuotedStr(row.trans_id_source),
             QString::number(mode));
}

// Runs a finished script with the user's confirmation question. Every outcome other than Saved
// answers false, so callers cannot tell a declined question from a failed script.
bool save(const QStringList& script, const PptContext& c, const QString& question)
{
    SaveAction action(c.formName);
    SaveOptions options;
    options.question = question;
    options.errorFirst = true;
    return action.run(script, options) == SaveOutcome::Saved;
}

// A deposit the account no longer holds above its floor from `from` on
// (spent since it came in): taking it back would overdraw the saver. A
// withdrawal taken back puts money in and is never refused so.
bool spent(const PptRow& row, const QDate& from)
{
    // The code is tested first, so a row other than a deposit (code 100) costs no query.
    return row.my_kode_trans.trimmed() == u"100" && channels::SpentSince(row.no_rekening, row.pokok, from);
}

// The cancellation: the mark, the negative mirror on the business date and
// its journal, the balance, in one transaction.
bool cancel(const PptRow& row, const Tfr_TransactionBrowser::Approval& a, const PptContext& c)
{
    // Drawn before the script, so that a retry writes the same mirror.
    const QString mirror = row.isToken() ? QString() : GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));
    // A token's mirror id stays empty, because the script's token branch returns before it would
    // be used.
    return save(PptCancellationScript(row, a, mirror), c, SaveQuestion::Simpan);
}

// The deletion: the mark, the partner's payment, the savings row and its
// journal, the balances, in one transaction; a row above the account's
// balance at the business date fails (checked again under the lock).
// Answers the rows that failed by that test.
int remove(const PptRow& row, const Tfr_TransactionBrowser::Approval& a, const PptContext& c, bool& saved)
{
    // Set before anything else, so that the early return after the balance test leaves the caller
    // a defined false.
    saved = false;
    QStringList s = NewScript();
    // A token skips the balance tests below: its script is just the mark and the procedure call.
    if (row.isToken()) {
        s << auditInsert(row, QStringLiteral("Hapus "), a) << tokenCall(row, row.tgl_trans, 3);
    } else {
        // Passing the id through a number lets it stand unquoted in the statements; text that is
        // no number becomes 0.
        const QString id = QString::number(row.tabtrans_id.toLongLong());
        // The partner payment's id is read now, because the script deletes the savings row that
        // holds it.
        const QString payment = GetSQLValue(QStringLiteral("SELECT `trans_id_source` FROM %1.`tabtrans` WHERE modul_id_source=%2 AND "
                                                           "tabtrans_id=%3")
                                                .arg(DbName, QuotedStr(row.modul_id_source.trimmed()), id));
        // The deletion takes the deposit out from its own day on.
        if (row.pokok > SavingsBalanceAt(row.no_rekening, SystemDate) || spent(row, row.tgl_trans))
            return 1;
        // The lock comes before the mark is inserted: the procedure checks for an existing mark
        // under the lock and would otherwise meet the one this script has just written. The last
        // argument is 1 for a deletion and 0 for a cancellation.
        s << QStringLiteral("CALL %1.sp_ppt_kunci_koreksi(%2, %3, 1);").arg(DbName, id, SqlDate(SystemDate));
        s << auditInsert(row, QStringLiteral("Hapus "), a);
        // A row without a source id has no partner payment to remove, and the DELETE is left out.
        if (!payment.trimmed().isEmpty())
            s << QStringLiteral("delete from %1.payment where id=%2;").arg(DbPaymentPoint, QuotedStr(payment.trimmed()));
        // Journal details go before their masters, since the join finds them through the master's
        // module and source id. With the masters gone first, this statement would match nothing
        // and leave the details behind.
        s << QStringLiteral("DELETE d FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                            "WHERE m.modul_id_source = %2 AND m.trans_id_source = %3;")
                 .arg(DbName, QuotedStr(row.modul_id_source.trimmed()), QuotedStr(id));
        s << QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = %2 AND trans_id_source = %3;")
                 .arg(DbName, QuotedStr(row.modul_id_source.trimmed()), QuotedStr(id));
        s << QStringLiteral("DELETE FROM %1.tabtrans WHERE tabtrans_id = %2;").arg(DbName, id);
        // The balance is set only after the savings row is gone, so that it no longer counts the
        // row. The counter account follows when the row names one.
        s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(row.no_rekening));
        if (!row.no_rekening_vs.trimmed().isEmpty())
            s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(row.no_rekening_vs));
    }
    saved = save(s, c, SaveQuestion::Hapus);
    // The result counts only rows refused by the balance test. A declined or failed save also
    // answers 0, and the caller has to read `saved` to know that nothing was deleted.
    return 0;
}

// Posts the row's journal again by one procedure call, without a script, mark or confirmation
// question of its own. A token is named by its kuitansi, any other row by its tabtrans_id. A
// database error is caught here and turned into false, unlike the queries of the guards.
bool repost(const PptRow& row)
{
    const QString call = row.isToken()
                             ? QStringLiteral("CALL %1.sp_posting_jurnal_paymentpoint_NUKO(%2, %3, 1)")
                                   .arg(DbName, QuotedStr(row.modul_id_source.trimmed()), QuotedStr(row.kuitansi))
                             : QStringLiteral("CALL %1.sp_posting_jurnal_paymentpoint(%2, %3)")
                                   .arg(DbName, QuotedStr(row.modul_id_source.trimmed()), QString::number(row.tabtrans_id.toLongLong()));
    try {
        RunSQLNoLog(call);
        return true;
    } catch (const zdb::DbError& e) {
        // Logged like every refused statement, and shown: the journal is
        // not what the user asked for.
        LogFailedStatement(call, e.message());
        ShowMsg(2, e.message());
        return false;
    }
}

}  // namespace

// Puts the statements in the order they depend on: lock, mark, mirror row, the mirror's journal,
// then the balances. It runs nothing itself. For a row that is no token, `mirror` must be a number
// already drawn, since it goes unquoted into two of the statements.
QStringList PptCancellationScript(const PptRow& row, const Tfr_TransactionBrowser::Approval& a, const QString& mirror)
{
    QStringList s = NewScript();
    if (row.isToken()) {
        // For a token the mark and the procedure call are the whole cancellation, booked on the
        // business date.
        s << auditInsert(row, QStringLiteral("Pembatalan "), a) << tokenCall(row, SystemDate, 2);
        return s;
    }
    const QString id = QString::number(row.tabtrans_id.toLongLong());
    // Locked before the mark is written, as in the deletion, but with 0 as the last argument.
    s << QStringLiteral("CALL %1.sp_ppt_kunci_koreksi(%2, %3, 0);").arg(DbName, id, SqlDate(SystemDate));
    s << auditInsert(row, QStringLiteral("Pembatalan "), a);
    // The mirror copies the original inside the database, so columns that PptRow does not carry
    // are kept as well. Four amounts change sign: a deposit with pokok 50000 and adm 1000 gets a
    // mirror of -50000 and -1000 under the same my_kode_trans. It is dated on the business date,
    // trans_id_source points back to the original's tabtrans_id, and sandi_trans becomes 07 for
    // code 100 and 06 for any other.
    s << QStringLiteral(
             "INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, adm, adm_penutupan, "
             "titipan_bunga, keterangan, modul_id_source, trans_id_source, sandi_trans, otorisasi, jam, ip_add, kuitansi, userid, "
             "verifikasi, tob, print_buku, print_kartu, tabtrans_tag, flag, kode_perk_ob, kode_perk_rak, no_rekening_vs, posted_to_gl, "
             "kode_kolektor, kode_kantor, counter_sign, common_id, flag_insentif, flag_jt, npm, flag_excel, institusion_id, "
             "institusion_id_vs, bunga_tas, print_buku_rmb, kode_pemb, denda, transfer) SELECT %2, %3, no_rekening, kode_trans, "
             "my_kode_trans, -pokok, -adm, -adm_penutupan, -titipan_bunga, CONCAT('Koreksi ', keterangan), modul_id_source, "
             "tabtrans_id, IF(my_kode_trans = '100', '07', '06'), %4, %1.get_jam(), %5, kuitansi, userid, verifikasi, tob, print_buku, "
             "print_kartu, tabtrans_tag, flag, kode_perk_ob, kode_perk_rak, no_rekening_vs, posted_to_gl, kode_kolektor, kode_kantor, "
             "counter_sign, common_id, flag_insentif, flag_jt, npm, flag_excel, institusion_id, institusion_id_vs, bunga_tas, "
             "print_buku_rmb, kode_pemb, denda, transfer FROM %1.tabtrans WHERE tabtrans_id = %6;")
             .arg(DbName, mirror, SqlDate(SystemDate), QuotedStr(a.otorisasi), QuotedStr(GetLocalIP()), id);
    // The journal is posted for the mirror's id, not the original's, so the mirror row must be
    // inserted by now.
    s << QStringLiteral("CALL %1.sp_posting_jurnal_paymentpoint(%2, %3);").arg(DbName, QuotedStr(row.modul_id_source.trimmed()), mirror);
    // Comes after the insert, so that the balance takes in the negative row.
    s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(row.no_rekening));
    if (!row.no_rekening_vs.trimmed().isEmpty())
        s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(row.no_rekening_vs));
    return s;
}

// The same statement as the browser's savings list, which has the columns that PptRowAt asks for
// by name.
QString PptListSql() { return Tfr_TransactionBrowser::savingsListSql(); }

// Reads row `r` of a query opened from PptListSql. Fields are found by name, so the column order
// may change, but renaming a column or alias there has to be matched here.
PptRow PptRowAt(const zdb::SqlQuery& q, int r)
{
    auto text = [&](const char* f) { return q.value(r, q.fieldIndex(QString::fromLatin1(f))).toString(); };
    PptRow row;
    row.tabtrans_id = text("tabtrans_id");
    row.tgl_trans = q.value(r, q.fieldIndex(QStringLiteral("tgl_trans"))).toDate();
    row.no_rekening = text("no_rekening");
    row.kode_trans = text("kode_trans");
    row.my_kode_trans = text("my_kode_trans");
    row.pokok = Amount::fromText(text("pokok"));
    row.adm = Amount::fromText(text("adm"));
    row.kuitansi = text("kuitansi");
    row.keterangan = text("keterangan");
    row.modul_id_source = text("modul_id_source");
    row.trans_id_source = text("trans_id_source");
    row.no_rekening_vs = text("no_rekening_vs");
    row.kode_perk_ob = text("kode_perk_ob");
    // The alias matters: the list also selects a plain kode_kantor, which is the account's office
    // and not the transaction's.
    row.kode_kantor = text("tabtranskode_kantor");
    row.nasabah_id = text("nasabah_id");
    row.nama_nasabah = text("nama_nasabah");
    return row;
}

// Nothing is changed until the guards, the question and the approval have all passed. The guards
// form one chain, so the user sees only the first refusal, and they hold for all three operations
// except where `op` is tested. With the business date on the 15th, a row dated the 1st of that
// month passes, and one dated a day earlier is refused.
bool RunPptOperation(PptOp op, const PptRow& row, const PptContext& c)
{
    const OpTexts& t = textsOf(op);
    QString refusal;
    if (auditExists(row))
        refusal = QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!");
    else if (row.tgl_trans < QDate(SystemDate.year(), SystemDate.month(), 1))
        refusal = QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    else if (op == PptOp::Hapus && BackDateMode)
        refusal = QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!");
    else if (c.selected > 1)
        refusal = S(t.onlyOne);
    if (!refusal.isEmpty()) {
        ShowMsg(2, refusal);
        return false;
    }
    if (!ShowMsg(3, S(t.question) + QStringLiteral(" Transaksi yang dipilih (1 record) ?")))
        return false;
    // No approval means the request was not granted; the operation ends here without a log line or
    // a message of its own.
    const auto approval = Tfr_TransactionBrowser::RequestApproval(c.parent, requestFor(op, row, c));
    if (!approval)
        return false;
    if (c.gauge) {
        c.gauge->setRange(0, 1);
        c.gauge->setValue(0);
        c.gauge->show();
    }
    // Logged before the balance test, so an approved cancellation that is then refused still
    // leaves its line.
    logRow(op, row, c);
    int done = 0;
    // The mirror takes the deposit out from the business date on, a back
    // date included.
    if (op == PptOp::Batal && !row.isToken() && spent(row, SystemDate)) {
        if (c.gauge)
            c.gauge->hide();
        ShowMsg(2, QStringLiteral("Maaf, Ada 1 transaksi gagal di hapus karena berasal dari modul lain !"));
        return false;
    }
    if (op == PptOp::Batal) {
        done = cancel(row, *approval, c) ? 1 : 0;
    } else if (op == PptOp::Reposting) {
        done = repost(row) ? 1 : 0;
    } else {
        // A deletion reports two results: `failed` for a refusal by the balance test and `saved`
        // for a script that was committed. Both can be empty, when the user declines the save
        // question, and then neither message appears.
        bool saved = false;
        const int failed = remove(row, *approval, c, saved);
        if (c.gauge)
            c.gauge->hide();
        if (failed > 0)
            ShowMsg(2, QStringLiteral("Maaf, Ada %1 transaksi gagal di hapus karena berasal dari modul lain !").arg(failed));
        if (saved)
            ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(1 - failed));
        return saved;
    }
    if (c.gauge)
        c.gauge->hide();
    // Reached with 0 when the cancellation was not saved or the reposting failed; no success
    // message may follow.
    if (done == 0)
        return false;
    ShowMsg(1, op == PptOp::Batal ? QStringLiteral("Proses berhasil membatalkan (%1 record) ?").arg(done)
                                  : QStringLiteral("Proses berhasil Reposting (%1 record) ?").arg(done));
    return true;
}

}  // namespace channels
