/*
 * Builds the SQL that takes back or rebuilds a stored deposit transaction. Deletion removes the
 * row and what it generated, cancellation keeps the row and books opposite ones, and re-posting
 * keeps it and generates its journals, savings leg and fee anew. The builders read what they need
 * at once, but the changes come back as statements to be run in the given order. Each script locks
 * the deposit before touching its rows and recalculates balances after them. Generated rows are
 * found by modul_id_source 'DEP' and the source row's id in trans_id_source, a link that all three
 * depend on.
 */
#include "deposit/TransactionStore.h"

#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "deposit/PrincipalStore.h"
#include "deposit/TellerSteps.h"
#include "platform/db/SqlQuery.h"
#include "savings/CancelStore.h"

#include <functional>

namespace deposit {

using namespace rules;

namespace {

// Every column of a deposit row, in the order the reversal copies them.
const QStringList& deptransColumns()
{
    // The names are split at single spaces, so each piece of the literal except the last must end
    // with one, or two names would run together. A column missing from this list is not copied to
    // a reversal and takes the table's default.
    static const QStringList columns = QStringLiteral(
        "deptrans_id tgl_trans no_rekening kode_trans my_kode_trans pokok_trans bunga_trans pajak_trans userid kode_kantor kuitansi "
        "tob posted validated norek_tabungan verifikasi titipan_trans adm_trans keterangan modul_id_source trans_id_source "
        "deptrans_tag titipan_pajak_trans otorisasi flag kode_perk_ob kode_perk_rak posted_to_gl counter_sign jam ip_add "
        "titipan_pokok_trans flag_validasi print_buku reverse_rrp bunga_trans_bmhd transfer sisa_pajak sisa_bunga sisa_bunga_bmhd "
        "suku_bunga_break bunga_break pajak_break")
                                          .split(u' ');
    return columns;
}

// INSERT ... SELECT of the reversal of a deposit row: a new id, the business
// date, its amounts negated, "Koreksi " before its description, "DEP" and
// the cancelled row, the approver, the time and address of the cancellation.
QString deptransReversal(qint64 sourceId, qint64 newId, qint64 belongsTo, const QString& approver, const QDate& date)
{
    // These amounts change sign in the reversal, so that row and reversal add up to zero: a
    // pokok_trans of 500000 is copied as -500000. A NULL amount stays NULL. Columns without a rule
    // of their own are copied unchanged.
    static const QStringList negated{QStringLiteral("pokok_trans"),    QStringLiteral("titipan_trans"),
                                     QStringLiteral("bunga_trans"),    QStringLiteral("pajak_trans"),
                                     QStringLiteral("adm_trans"),      QStringLiteral("bunga_trans_bmhd"),
                                     QStringLiteral("sisa_bunga_bmhd")};
    QStringList values;
    // Values are produced in the order of the column list, one for each name, which keeps the
    // INSERT and SELECT lists aligned. A bare column name as value means that the database copies
    // it from the source row.
    for (const QString& c : deptransColumns()) {
        if (c == u"deptrans_id")
            values << QString::number(newId);
        else if (c == u"tgl_trans")
            values << SqlDate(date);
        else if (negated.contains(c))
            values << u'-' + c;
        else if (c == u"keterangan")
            values << QStringLiteral("LEFT(CONCAT('Koreksi ', keterangan), 250)");
        else if (c == u"modul_id_source")
            values << QStringLiteral("'DEP'");
        else if (c == u"trans_id_source")
            values << QString::number(belongsTo);
        else if (c == u"otorisasi")
            values << QuotedStr(approver);
        else if (c == u"jam")
            values << DbName + QStringLiteral(".get_jam()");
        else if (c == u"ip_add")
            values << QuotedStr(GetLocalIP());
        else
            values << c;
    }
    // The multi-argument arg() replaces all placeholders in one pass, so a percent sign inside the
    // approver's text is not taken for another placeholder.
    return QStringLiteral("INSERT INTO %1.deptrans (%2) SELECT %3 FROM %1.deptrans WHERE deptrans_id = %4;")
        .arg(DbName, deptransColumns().join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), QString::number(sourceId));
}

// Collects the first column of all rows as text. A query without rows gives an empty list, which
// callers use as "nothing generated"; a failed query throws, so it cannot be mistaken for that.
QStringList texts(const QString& sql)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.openOrThrow();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.value(q.recNo(), 0).toString();
    return out;
}

QString id(qint64 n) { return QString::number(n); }

// The deposit row held until the commit: a delete, cancellation or
// re-posting of its rows waits for another one of the same deposit.
QString lockDeposit(const QString& no_rekening)
{
    // Setting the column to itself changes no value, yet the UPDATE still takes the row lock. That
    // holds other scripts back only if the whole script runs in one transaction with this
    // statement ahead of its changes.
    return QStringLiteral("UPDATE %1.deposito SET no_rekening = no_rekening WHERE no_rekening = %2;").arg(DbName, QuotedStr(no_rekening));
}

}  // namespace

// Throws when the row no longer exists, so a returned StoredRow stands for a row that was found.
// The codes and account numbers compared or looked up later are trimmed here; tests such as the
// one for "104" rely on that.
StoredRow ReadStoredRow(qint64 deptrans_id)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT * FROM %1.deptrans WHERE deptrans_id = %2").arg(DbName, id(deptrans_id)));
    q.openOrThrow();
    if (q.isEmpty())
        throw zdb::DbError(QStringLiteral("Maaf, Tidak ada data !"));
    StoredRow r;
    r.deptrans_id = deptrans_id;
    r.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    r.no_rekening = q.text(QStringLiteral("no_rekening"));
    r.kode_trans = q.text(QStringLiteral("kode_trans")).trimmed();
    r.my_kode_trans = q.integer(QStringLiteral("my_kode_trans"));
    r.kuitansi = q.text(QStringLiteral("kuitansi"));
    r.keterangan = q.text(QStringLiteral("keterangan"));
    r.userid = q.text(QStringLiteral("userid"));
    r.kode_kantor = q.text(QStringLiteral("kode_kantor"));
    r.verifikasi = q.text(QStringLiteral("verifikasi"));
    r.tob = q.text(QStringLiteral("tob"));
    r.norek_tabungan = q.text(QStringLiteral("norek_tabungan")).trimmed();
    r.kode_perk_ob = q.text(QStringLiteral("kode_perk_ob")).trimmed();
    r.otorisasi = q.text(QStringLiteral("otorisasi"));
    r.jam = q.text(QStringLiteral("jam"));
    r.ip_add = q.text(QStringLiteral("ip_add"));
    r.pokok_trans = q.amount(QStringLiteral("pokok_trans"));
    r.bunga_trans = q.amount(QStringLiteral("bunga_trans"));
    r.pajak_trans = q.amount(QStringLiteral("pajak_trans"));
    r.adm_trans = q.amount(QStringLiteral("adm_trans"));
    r.suku_bunga_break = q.amount(QStringLiteral("suku_bunga_break"));
    r.bunga_break = q.amount(QStringLiteral("bunga_break"));
    r.pajak_break = q.amount(QStringLiteral("pajak_break"));
    r.bunga_trans_bmhd = q.amount(QStringLiteral("bunga_trans_bmhd"));
    return r;
}

// Journal count and totals come from separate subselects, so they do not multiply each other or
// the deposit row. A row without a journal gives 0 lines and 0 for both sums; one with a debit
// line and a credit line of 1000 gives 2, 1000 and 1000.
RowFacts ReadRowFacts(qint64 deptrans_id)
{
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT UPPER(TRIM(IFNULL(t.modul_id_source, ''))) AS modul, t.my_kode_trans, t.kode_trans, "
                                         "t.tgl_trans, (SELECT COUNT(*) FROM %1.audit_trans a WHERE a.modul_id_source = 'DEP' AND "
                                         "a.trans_id = %2) AS batal, (SELECT COUNT(*) FROM %1.transaksi_detail d JOIN "
                                         "%1.transaksi_master m ON m.trans_id = d.master_id WHERE m.modul_id_source = 'DEP' AND "
                                         "m.trans_id_source = %2) AS baris, (SELECT IFNULL(SUM(d.debet), 0) FROM %1.transaksi_detail d "
                                         "JOIN %1.transaksi_master m ON m.trans_id = d.master_id WHERE m.modul_id_source = 'DEP' "
                                         "AND m.trans_id_source = %2) AS debet, (SELECT IFNULL(SUM(d.kredit), 0) FROM "
                                         "%1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id WHERE "
                                         "m.modul_id_source = 'DEP' AND m.trans_id_source = %2) AS kredit FROM %1.deptrans t "
                                         "WHERE t.deptrans_id = %3")
                              .arg(DbName, QuotedStr(id(deptrans_id)), id(deptrans_id)));
    q.openOrThrow();
    if (q.isEmpty())
        throw zdb::DbError(QStringLiteral("Maaf, Tidak ada data !"));
    RowFacts f;
    f.modul_id_source = q.text(QStringLiteral("modul"));
    f.my_kode_trans = q.integer(QStringLiteral("my_kode_trans"));
    f.kode_trans = q.text(QStringLiteral("kode_trans")).trimmed();
    f.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    // A row in audit_trans is what marks a transaction as cancelled; CancellationScript writes it.
    f.cancelled = q.integer(QStringLiteral("batal")) > 0;
    f.journalLines = q.integer(QStringLiteral("baris"));
    f.journalDebet = q.amount(QStringLiteral("debet"));
    f.journalKredit = q.amount(QStringLiteral("kredit"));
    return f;
}

// Both statements pick the history row by deposit and roll-over date. The UPDATE has to come
// first, because it takes the old rate, due date and term from the row that the DELETE then
// removes. Both counters go down by one, for example from 3 to 2. Without a matching history row
// neither statement changes anything.
QStringList UndoRolloverStatements(const QString& no_rekening, const QDate& date)
{
    return {QStringLiteral("UPDATE %1.deposito d JOIN %1.dep_history_perpanjangan h ON h.no_rekening = d.no_rekening AND "
                           "h.tgl_perpanjangan = %3 SET d.suku_bunga = h.suku_bunga_lama, d.tgl_jt = h.tgl_jt_lama, d.jkw = h.jkw_lama, "
                           "d.tgl_mulai = DATE_SUB(h.tgl_jt_lama, INTERVAL h.jkw_baru MONTH), d.point = d.point - 1, "
                           "d.roll_over_ke = d.roll_over_ke - 1 WHERE d.no_rekening = %2;")
                .arg(DbName, QuotedStr(no_rekening), SqlDate(date)),
            QStringLiteral("DELETE FROM %1.dep_history_perpanjangan WHERE no_rekening = %2 AND tgl_perpanjangan = %3;")
                .arg(DbName, QuotedStr(no_rekening), SqlDate(date))};
}

QStringList DeletionScript(const StoredRow& r, const Approval& a, const QString& menuKey, const QString& logText)
{
    const QString rowId = id(r.deptrans_id);
    // The savings accounts are noted now because the script deletes the tabtrans rows that name
    // them, and their balances have to be recalculated after that.
    const QStringList savings = texts(QStringLiteral("SELECT DISTINCT no_rekening FROM %1.tabtrans WHERE modul_id_source='DEP' AND "
                                                     "trans_id_source=%2")
                                          .arg(DbName, rowId));
    QStringList script = NewScript();
    script << lockDeposit(r.no_rekening)
           << QStringLiteral("DELETE FROM %1.deptrans WHERE modul_id_source='DEP' AND trans_id_source=%2;").arg(DbName, rowId)
           << QStringLiteral("DELETE FROM %1.deptrans WHERE deptrans_id=%2;").arg(DbName, rowId);
    // A 104 row belongs to a roll-over on its own date, so deleting it also restores the deposit's
    // earlier terms.
    if (r.kode_trans == u"104")
        script << UndoRolloverStatements(r.no_rekening, r.tgl_trans);
    // The journal's delete trigger takes its lines to the recycle bin.
    script << QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source='DEP' AND trans_id_source=%2;")
                  .arg(DbName, QuotedStr(rowId))
           << QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source='DEP' AND trans_id_source=%2;").arg(DbName, rowId)
           << QStringLiteral("DELETE FROM %1.dep_accru_fee WHERE trans_id_source=%2;").arg(DbName, rowId);
    // Runs after the tabtrans delete; called earlier, the recalculation would still find the
    // deleted movements.
    for (const QString& account : savings)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(account));
    // The balance and log builders return their statement without a semicolon, so it is added
    // here. The log entry keeps the approver and the reason, as the row itself is gone by then.
    script << DepositBalanceStatement(r.no_rekening, SystemDate) + u';'
           << UserLogStatement(menuKey, logText + QStringLiteral(",Otorisator : ") + a.approver + QStringLiteral(",Alasan : ")
                                            + a.reason)
                  + u';';
    return script;
}

// Leaves the original row in place and offsets it with negated copies dated on the business date.
// Journals, generated rows and savings movement are read first, since the reversal is built from
// their ids.
QStringList CancellationScript(const StoredRow& r, const Approval& a, const QString& accountOffice)
{
    const QString rowId = id(r.deptrans_id);
    const QStringList journals =
        texts(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE modul_id_source='DEP' AND trans_id_source=%2 ORDER BY trans_id")
                  .arg(DbName, QuotedStr(rowId)));
    // The rows it generated: a "104" of an interest-to-principal payment
    // goes (its principal is taken back by deleting it); any other deposit
    // row and the savings row are reversed.
    const QStringList generated = texts(QStringLiteral("SELECT CONCAT(deptrans_id, '|', kode_trans) FROM %1.deptrans WHERE "
                                                       "modul_id_source='DEP' AND trans_id_source=%2 ORDER BY deptrans_id")
                                            .arg(DbName, rowId));
    const QStringList savings = texts(QStringLiteral("SELECT CONCAT(tabtrans_id, '|', no_rekening) FROM %1.tabtrans WHERE "
                                                     "modul_id_source='DEP' AND trans_id_source=%2 ORDER BY tabtrans_id LIMIT 1")
                                          .arg(DbName, rowId));
    // Takes enough ids for the largest case: one for the row's reversal, one for a generated
    // deposit row and one for the savings row. With one generated row and one savings row, 4 are
    // taken and 3 used.
    IdSupply ids(TakeIds(2 + int(generated.size()) + int(savings.size())));
    const qint64 reversalId = ids();

    QStringList script = NewScript();
    script << lockDeposit(r.no_rekening);
    // The cancellation mark first: its unique key refuses a second
    // cancellation of the row, also one made at the same moment elsewhere.
    script << QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, "
                             "keterangan, alasan, otorisasi, jam, ip_add) VALUES (%2, 'DEP', %3, %4, %5, %6, %7, %8, %9, "
                             "%1.get_jam(), %10);")
                  .arg(DbName, QuotedStr(rowId), SqlDate(SystemDate), SqlDate(r.tgl_trans), QuotedStr(accountOffice),
                       QuotedStr(LoginUserId), QuotedStr((QStringLiteral("Pembatalan ") + r.keterangan).left(300)), QuotedStr(a.reason),
                       QuotedStr(a.approver), QuotedStr(GetLocalIP()));
    QString dependent;
    // Each entry reads "id|code". For a 304 payment that generated "58|104", row 58 is deleted and
    // the roll-over undone; a first entry with another code is kept in `dependent` and reversed
    // further down, after the row's own reversal.
    for (const QString& g : generated) {
        const QString gid = g.section(u'|', 0, 0);
        if (r.kode_trans == u"304" && g.section(u'|', 1, 1) == u"104") {
            script << QStringLiteral("DELETE FROM %1.deptrans WHERE deptrans_id=%2;").arg(DbName, gid);
            // The roll-over of that day goes with it, in the main schema.
            script << UndoRolloverStatements(r.no_rekening, r.tgl_trans);
        } else if (dependent.isEmpty()) {
            dependent = gid;
        }
    }
    // The reversal names the cancelled row as its source, while the mirrored journals are given
    // the reversal's id. That is why the id is drawn before the script is put together.
    script << deptransReversal(r.deptrans_id, reversalId, r.deptrans_id, a.approver, SystemDate);
    script << savings::MirrorJournalStatements(journals, QStringLiteral("DEP"), reversalId, r.keterangan, SystemDate, LoginUserId);
    // This reversal is also linked to the main row rather than to the generated one, so everything
    // belonging to the cancellation is found under one id.
    if (!dependent.isEmpty())
        script << deptransReversal(dependent.toLongLong(), ids(), r.deptrans_id, a.approver, SystemDate);
    if (!savings.isEmpty()) {
        // The entry reads "id|account": the id selects the movement to reverse and the account is
        // the one to recalculate. A my_kode_trans of 100 gives the savings reversal code 06, any
        // other value 07.
        const qint64 source = savings.first().section(u'|', 0, 0).toLongLong();
        script << savings::SavingsReversalStatement(source, {ids(), r.deptrans_id, QStringLiteral("DEP"),
                                                             r.my_kode_trans == 100 ? QStringLiteral("06") : QStringLiteral("07"),
                                                             a.approver, SystemDate, GetLocalIP()})
               << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(savings.first().section(u'|', 1, 1)));
    }
    // The fee accrual a placement started goes with it, as a deletion takes it.
    script << QStringLiteral("DELETE FROM %1.dep_accru_fee WHERE trans_id_source=%2;").arg(DbName, rowId);
    // Comes last so that the deposit's balance takes in the reversals and the deleted rows.
    script << DepositBalanceStatement(r.no_rekening, SystemDate) + u';';
    return script;
}

// The stored deposit row is the input and is not changed; what it generated is replaced. A caller
// must look at `refusal` before using `statements`, because a refusal from the row builders comes
// after the deletes have been added to the list.
RepostBuild RepostStatements(const StoredRow& r, const QString& approver)
{
    RepostBuild out;
    const QString rowId = id(r.deptrans_id);
    const RepostKind kind = RepostKindOf(r);
    if (kind == RepostKind::Unsupported) {
        out.refusal = QStringLiteral("Maaf, Transaksi %1 (kode %2) tidak dapat direposting...!").arg(rowId, r.kode_trans);
        return out;
    }
    const bool accrual = GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA";
    // The cash account is that of the user who entered the row, not of the user now logged in, so
    // the rebuilt journal lands on the same teller.
    const QString tellerCash =
        GetSQLValue(QStringLiteral("SELECT kode_perk_kas FROM %1.`user` WHERE user_id=%2").arg(DbSecurity, QuotedStr(r.userid))).trimmed();
    // The id of the existing 104 row is read while the row is still there; the rebuilt one takes
    // it over below.
    const QString kept104 = GetSQLValue(QStringLiteral("SELECT deptrans_id FROM %1.deptrans WHERE modul_id_source='DEP' AND "
                                                       "trans_id_source=%2 AND kode_trans='104' ORDER BY deptrans_id LIMIT 1")
                                            .arg(DbName, rowId));

    // What it generated goes; a month-end correction ("501") stays.
    QStringList& s = out.statements;
    s << lockDeposit(r.no_rekening)
      << QStringLiteral("DELETE FROM %1.deptrans WHERE modul_id_source='DEP' AND kode_trans<>'501' AND trans_id_source=%2;").arg(DbName, rowId)
      << QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source='DEP' AND trans_id_source=%2;").arg(DbName, QuotedStr(rowId));
    // The deletes so far are only text in the list, so this query still sees the old savings rows.
    const QStringList oldSavings = texts(QStringLiteral("SELECT DISTINCT no_rekening FROM %1.tabtrans WHERE modul_id_source='DEP' AND "
                                                        "trans_id_source=%2")
                                             .arg(DbName, rowId));
    s << QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source='DEP' AND trans_id_source=%2;").arg(DbName, rowId);
    // A row of this kind has nothing to rebuild. Clearing what was generated and recalculating the
    // balances completes it.
    if (kind == RepostKind::NoMoney) {
        for (const QString& account : oldSavings)
            s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(account));
        s << DepositBalanceStatement(r.no_rekening, SystemDate) + u';';
        return out;
    }

    PostingSetup setup = LookupPostingAccounts({r.kode_trans, r.no_rekening, r.norek_tabungan, r.kode_perk_ob, r.kode_kantor, tellerCash});
    IdSupply ids(TakeIds(MaxIdsPerPosting));
    std::vector<JournalRow> journals;
    std::optional<SavingsRow> savingsRow;
    std::optional<FeeRow> fee;
    std::optional<DeptransRow> principalRow;
    if (kind == RepostKind::Principal) {
        // The rebuilding needs the due date found by the account lookup, and its bmhd must be put
        // into the setup before the rows are built from it.
        const RebuiltPrincipal rebuilt = PrincipalPostingOf(r, setup.tgl_jt, accrual);
        setup.bmhd = rebuilt.bmhd;
        // Looks for a fee accrual of the same deposit that another row started. This row's own
        // accrual is excluded because it is replaced below; one with a NULL source reads as 0 and
        // so counts as another row's.
        if (IsPlacementCode(r.kode_trans) && setup.feeTotal > Amount())
            setup.feeRowExists = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.dep_accru_fee WHERE my_kode_trans=100 AND "
                                                            "no_rekening=%2 AND IFNULL(trans_id_source, 0) <> %3")
                                                 .arg(DbName, QuotedStr(r.no_rekening), rowId))
                != u"0";
        // std::ref makes the builder draw from this very supply; a copied supply would hand out
        // the same ids again.
        const PrincipalBuild built = BuildPrincipalRows(rebuilt.posting, setup, std::ref(ids));
        if (built.refusal) {
            out.refusal = *built.refusal;
            return out;
        }
        journals = built.rows.journals;
        savingsRow = built.rows.savings;
        fee = built.rows.fee;
    } else {
        InterestPosting p = InterestPostingOf(r, accrual, DepositCodeDescription(QStringLiteral("104")) + QStringLiteral(" No Rek:")
                                                             + r.no_rekening);
        // A re-posting without an approver stores "0" rather than an empty text.
        p.otorisasi = approver.isEmpty() ? QStringLiteral("0") : approver;
        setup.bmhd = r.bunga_trans_bmhd;
        const InterestBuild built = BuildInterestRows(p, setup, std::ref(ids));
        if (built.refusal) {
            out.refusal = *built.refusal;
            return out;
        }
        journals = built.rows.journals;
        savingsRow = built.rows.savings;
        principalRow = built.rows.principal;
    }
    // What was rebuilt belongs to the stored row; the "104" keeps its id.
    for (JournalRow& j : journals)
        j.trans_id_source = r.deptrans_id;
    // Set only by an interest posting that also builds a principal row. It keeps the stored row's
    // date and, where a 104 existed, its id: if 58 was deleted, the new row is written as 58
    // again. Otherwise the id from the supply stays.
    if (principalRow) {
        principalRow->trans_id_source = r.deptrans_id;
        principalRow->tgl_trans = r.tgl_trans;
        if (!kept104.isEmpty())
            principalRow->deptrans_id = kept104.toLongLong();
        s << DeptransStatement(*principalRow);
    }
    for (const JournalRow& j : journals)
        s << JournalStatements(j);
    // Any verification mark other than 1 is stored as 0. The time and address come from the stored
    // row, so the savings leg still shows when and where the transaction was made.
    if (savingsRow) {
        savingsRow->trans_id_source = r.deptrans_id;
        savingsRow->verifikasi = r.verifikasi.trimmed() == u"1" ? QStringLiteral("1") : QStringLiteral("0");
        s << SavingsLegStatements(*savingsRow, r.jam, r.ip_add);
    }
    // The old accrual is deleted together with writing the new one; when no fee is built, neither
    // statement is added.
    if (fee) {
        fee->trans_id_source = r.deptrans_id;
        s << QStringLiteral("DELETE FROM %1.dep_accru_fee WHERE trans_id_source=%2;").arg(DbName, rowId) << FeeStatement(*fee);
    }
    // Covers both the old and the new savings accounts. If the movement went from account A to
    // account B, both are recalculated; if the account is the same, it is listed once.
    QStringList accounts = oldSavings;
    if (savingsRow && !accounts.contains(savingsRow->no_rekening))
        accounts << savingsRow->no_rekening;
    for (const QString& account : accounts)
        s << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(account));
    s << DepositBalanceStatement(r.no_rekening, SystemDate) + u';';
    return out;
}

}  // namespace deposit
