/*
 * Turns a teller's savings entry into SQL statements and hands them to a SaveAction to run.
 * TakeTellerStart must come before TellerScript, because the ids and the time it fetches are
 * written into the rows and into the posting calls. ReadPostingAccounts supplies the account codes
 * for TellerJournalAccounts, whose list comes back into TellerScript through TellerExtras so that
 * the GL accounts can be locked. The statement builders return text and run nothing themselves.
 * Which extra rows a save has is decided by the same rules predicates when ids are fetched and
 * when accounts are collected, so the two stay in step.
 */
#include "savings/TellerStore.h"

#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace savings {

using rules::TabtransRow;
using rules::TellerSave;

TellerStart TakeTellerStart(const TellerSave& s)
{
    // An id is asked for only when the rules say the row will be written, so the fee, rounding and
    // counter columns may be absent from the result. The hasField checks below depend on that: an
    // id that was not fetched keeps its RowIds default.
    QStringList columns{QStringLiteral("%1.get_jam() AS jam").arg(DbName), QStringLiteral("%1.get_next_id() AS main").arg(DbName)};
    if (rules::NeedsFeeRow(s))
        columns << QStringLiteral("%1.get_next_id() AS fee").arg(DbName);
    if (rules::NeedsRoundingRow(s))
        columns << QStringLiteral("%1.get_next_id() AS rounding").arg(DbName);
    if (rules::NeedsCounterRow(s))
        columns << QStringLiteral("%1.get_next_id() AS counter").arg(DbName);
    // Counted before the save inserts anything, so 0 means that the main row will be the account's
    // first and 1 or more means that it has a history.
    columns << QStringLiteral("(SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening = %2) AS rows_before")
                   .arg(DbName, QuotedStr(s.no_rekening));
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")));
    q.openOrThrow();
    TellerStart start;
    start.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    start.ids.main = q.int64(QStringLiteral("main"));
    if (q.hasField(QStringLiteral("fee")))
        start.ids.fee = q.int64(QStringLiteral("fee"));
    if (q.hasField(QStringLiteral("rounding")))
        start.ids.rounding = q.int64(QStringLiteral("rounding"));
    if (q.hasField(QStringLiteral("counter")))
        start.ids.counter = q.int64(QStringLiteral("counter"));
    start.firstRowOfAccount = q.int64(QStringLiteral("rows_before")) == 0;
    return start;
}

rules::PostingAccounts ReadPostingAccounts(const QString& no_rekening, const QString& no_rekening_vs,
                                           const QString& kodePerkKas)
{
    // Both joined tables must match. An account whose kode_integrasi has no row in tab_integrasi
    // gives an empty result, just like an unknown account number.
    const QString integration =
        QStringLiteral("SELECT i.kode_perk_hutang_pokok, i.kode_perk_pend_adm, i.kode_perk_pend_penutupan, "
                       "i.kode_perk_biaya_bunga, i.kode_perk_pajak_bunga FROM %1.tabung b JOIN %1.tab_integrasi i "
                       "ON i.kode_integrasi = b.kode_integrasi WHERE b.no_rekening = :rek")
            .arg(DbName);
    zdb::SqlQuery own(MainConnection(), StatementPrefix() + integration);
    own.bindValue(QStringLiteral(":rek"), no_rekening);
    own.openOrThrow();
    rules::PostingAccounts a;
    a.kas = kodePerkKas.trimmed();
    // An empty result is not an error here: the codes keep their defaults and the caller gets them
    // that way. The cash account is set either way, since it comes from the argument.
    if (!own.isEmpty()) {
        a.tabungan = own.text(QStringLiteral("kode_perk_hutang_pokok")).trimmed();
        a.pend_adm = own.text(QStringLiteral("kode_perk_pend_adm")).trimmed();
        a.pend_penutupan = own.text(QStringLiteral("kode_perk_pend_penutupan")).trimmed();
        a.biaya_bunga = own.text(QStringLiteral("kode_perk_biaya_bunga")).trimmed();
        a.pajak_bunga = own.text(QStringLiteral("kode_perk_pajak_bunga")).trimmed();
    }
    // A blank counter account means there is no second side, and the second query is skipped.
    // Otherwise only its kode_perk_hutang_pokok is taken; the fee, interest and tax codes stay
    // those of the first account.
    if (!no_rekening_vs.trimmed().isEmpty()) {
        zdb::SqlQuery other(MainConnection(), StatementPrefix() + integration);
        other.bindValue(QStringLiteral(":rek"), no_rekening_vs.trimmed());
        other.openOrThrow();
        if (!other.isEmpty())
            a.tabungan_vs = other.text(QStringLiteral("kode_perk_hutang_pokok")).trimmed();
    }
    // Must follow the read of the account's own codes, because pend_adm is the fallback when the
    // parameter is missing or blank.
    a.selisih = GetParam(QStringLiteral("KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN"), QString()).trimmed();
    if (a.selisih.isEmpty())
        a.selisih = a.pend_adm;
    return a;
}

QStringList CardUseStatements(const QString& userid, const QString& tellerName, Amount nominal, const QString& no_rekening,
                              const QDate& valueDate, const QString& cardNumber)
{
    // The session variables are set before the UPDATE so that they already hold the teller while
    // the card row changes. A userid T1 with the name Kas gives 'T1 - Kas' in @nama_teller. The
    // status_kartu='3' condition means a card that is already '5' matches no row and keeps the
    // data of its first use.
    return {QStringLiteral("SELECT %1, %2 INTO @user_id, @nama_teller;")
                .arg(QuotedStr(userid), QuotedStr(userid + QStringLiteral(" - ") + tellerName)),
            QStringLiteral("UPDATE %1.bss SET nominal=%2, status_kartu='5', no_rekening=%3, value_date=%4, "
                           "last_update=NOW() WHERE status_kartu='3' AND kartu_number=%5;")
                .arg(DbName, nominal.toSql(), QuotedStr(no_rekening), SqlDate(valueDate), QuotedStr(cardNumber))};
}

QString TabtransInsert(const TabtransRow& r)
{
    // The two lists are paired by position, 21 entries each, so a column added or moved here needs
    // the same change in values.
    QStringList columns{QStringLiteral("tabtrans_id"), QStringLiteral("tgl_trans"),    QStringLiteral("no_rekening"),
                        QStringLiteral("my_kode_trans"), QStringLiteral("kode_trans"), QStringLiteral("pokok"),
                        QStringLiteral("adm"),           QStringLiteral("kuitansi"),   QStringLiteral("tob"),
                        QStringLiteral("verifikasi"),    QStringLiteral("userid"),     QStringLiteral("keterangan"),
                        QStringLiteral("sandi_trans"),   QStringLiteral("kode_perk_ob"), QStringLiteral("no_rekening_vs"),
                        QStringLiteral("kode_kantor"),   QStringLiteral("adm_penutupan"), QStringLiteral("jam"),
                        QStringLiteral("ip_add"),        QStringLiteral("no_bss"),     QStringLiteral("kode_kolektor")};
    // verifikasi is written as a bare 1 or 0: any text other than "1", the empty one included,
    // becomes 0.
    QStringList values{QString::number(r.tabtrans_id), SqlDate(r.tgl_trans),  QuotedStr(r.no_rekening),
                       QuotedStr(r.my_kode_trans),     QuotedStr(r.kode_trans), r.pokok.toSql(),
                       r.adm.toSql(),                  QuotedStr(r.kuitansi), QuotedStr(r.tob),
                       r.verifikasi == u"1" ? QStringLiteral("1") : QStringLiteral("0"),
                       QuotedStr(r.userid),            QuotedStr(r.keterangan), QuotedStr(r.sandi_trans),
                       QuotedStr(r.kode_perk_ob),      QuotedStr(r.no_rekening_vs), QuotedStr(r.kode_kantor),
                       r.adm_penutupan.toSql(),        SqlTime(r.jam),        QuotedStr(r.ip_add),
                       QuotedStr(r.no_bss),            QuotedStr(r.kode_kolektor)};
    // The optional columns are left out of the statement when unset, so the table's own defaults
    // apply to them. This also changes the column list, which TabtransInserts compares when it
    // joins rows.
    if (!r.otorisasi.isEmpty()) {
        columns << QStringLiteral("otorisasi");
        values << QuotedStr(r.otorisasi);
    }
    // A negative flag means unset; 0 is a real value and is written.
    if (r.flag >= 0) {
        columns << QStringLiteral("flag");
        values << QString::number(r.flag);
    }
    // The source module and the source id go in together, so trans_id_source is ignored when the
    // module is empty.
    if (!r.modul_id_source.isEmpty()) {
        columns << QStringLiteral("modul_id_source") << QStringLiteral("trans_id_source");
        values << QuotedStr(r.modul_id_source) << QString::number(r.trans_id_source);
    }
    // All three texts go in through one arg call. With chained calls, a %2 or %3 typed into a text
    // such as keterangan would be taken for a placeholder.
    return QStringLiteral("INSERT INTO %1.tabtrans (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QStringList TabtransInserts(const std::vector<TabtransRow>& rows)
{
    QStringList out;
    QString head;
    const QString values = QStringLiteral(") VALUES (");
    for (const TabtransRow& r : rows) {
        QString insert = TabtransInsert(r);
        // The first match is the end of the column list, because the column names come before any
        // value; the same characters inside a keterangan can only occur later.
        const qsizetype at = insert.indexOf(values);
        const QString rowHead = insert.left(at);
        // Compared only with the statement just before, which keeps the rows in order: column sets
        // A, A, B, A give three statements, not two.
        if (!out.isEmpty() && rowHead == head) {
            out.last().chop(1);  // its ";"
            // The separator has 10 characters and ends in "(", so skipping 9 keeps the bracket:
            // "VALUES (1);" followed by a row "(2);" becomes "VALUES (1), (2);". The added part
            // brings its own closing semicolon.
            out.last() += QStringLiteral(", ") + insert.mid(at + values.size() - 1);
        } else {
            head = rowHead;
            out << insert;
        }
    }
    return out;
}

QStringList TellerScript(const TellerSave& s, const TellerStart& start, const TellerExtras& x)
{
    const QString account = QuotedStr(s.no_rekening);
    const bool deposit = rules::IsDepositCode(s.kode_trans);
    QStringList script = NewScript();
    PostingLocks locks;
    locks.tabung(s.no_rekening);
    // The counter account's balance is recomputed near the end of the script, so it is locked here
    // together with the first account instead of being waited for halfway through.
    if (rules::IsTransferCode(s.kode_trans))
        locks.tabung(s.no_rekening_vs);
    script << locks.statements();
    if (s.total > Amount() && deposit && !x.cardNumber.isEmpty())
        script << CardUseStatements(s.userid, x.tellerName, s.total, x.cardLoanAccount, s.tgl_trans, x.cardNumber);
    // Money leaving the account: the account row is locked and the balance
    // checked again inside this transaction (sp_TabKunciSaldo), so another
    // teller's withdrawal of the same account waits and then sees this one.
    if (rules::IsWithdrawalCode(s.kode_trans)) {
        // The amount to check comes from the rules, not from s.total alone, since closing, the
        // rounding difference and the closing fee also play a part. The call stands before the
        // inserts, so the check is made before this save's own rows exist.
        const rules::TellerFigures figures{s.total, s.selisih_penutupan, Amount()};
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, %5);")
                      .arg(DbName, account, SqlDate(s.tgl_trans),
                           rules::AmountLeaving(s.closing, figures, s.adm_penutupan).toSql(),
                           QString::number(rules::GuardReserve(s.closing)));
    }
    // Code 100 can always be blocked, code 102 only when kode_perk_ob is filled in. A zero total
    // adds no block.
    if (s.total > Amount() && x.block
        && (s.kode_trans == u"100" || (s.kode_trans == u"102" && !s.kode_perk_ob.trimmed().isEmpty()))) {
        // The list entry and saldo_blokir must change by the same amount, so both statements are
        // added together. IFNULL is needed because NULL plus a number is NULL in SQL: an unset
        // saldo_blokir plus 50000 gives 50000.
        script << QStringLiteral("INSERT INTO %1.tab_blokir_titipan (no_rekening, tgl_masuk, keterangan, jumlah, `user`, "
                                 "kode_trans, otorisator) VALUES (%2, %3, %4, %5, %6, 'VIA_TAB', '');")
                      .arg(DbName, account, SqlDate(s.tgl_trans), QuotedStr(x.blockText), s.total.toSql(),
                           QuotedStr(LoginUser))
               << QStringLiteral("UPDATE %1.tabung SET saldo_blokir=IFNULL(saldo_blokir,0)+%2 WHERE no_rekening=%3;")
                      .arg(DbName, s.total.toSql(), account);
    }
    // The entry is const, so a copy takes the server's time and the first-row answer before the
    // rows are built from it.
    rules::TellerSave withFirst = s;
    withFirst.firstRowOfAccount = start.firstRowOfAccount;
    withFirst.jam = start.jam;
    for (const TabtransRow& row : rules::TellerRows(withFirst, start.ids))
        script << TabtransInsert(row);
    script << QStringLiteral("UPDATE %1.tabung SET status=%2 WHERE no_rekening=%3;")
                  .arg(DbName, s.closing ? QStringLiteral("3") : QStringLiteral("1"), account);
    // A request is matched by account, exact amount and status 1. A withdrawal of 400000 leaves a
    // request for 500000 open.
    if (s.kode_trans == u"200" && x.closeWithdrawalRequest)
        script << QStringLiteral("UPDATE %1.pengajuan_penarikan_tab_tunai SET status=3 WHERE nominal_pengajuan=%2 AND "
                                 "status=1 AND no_rekening_tab=%3;")
                      .arg(DbDepositOrigination, s.total.toSql(), account);
    if (!x.noticeRecipients.isEmpty())
        script << NoticeRowInsert(x.noticeSubject, x.noticeBody, x.noticeRecipients);
    // The balances and journals in the same transaction: a transaction is
    // booked with them or not at all, and a declined retry leaves nothing to
    // recompute or post.
    script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, account);
    // Each call names one account, so a transfer needs a second one. Both follow the inserts so
    // that the new rows count.
    if (rules::IsTransferCode(s.kode_trans))
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(s.no_rekening_vs));
    // A new PostingLocks is used because the statements of the first are already in the script.
    script << PostingLocks().perkiraan(x.journalAccounts).statements();
    // Zero ids are skipped: main 501, fee 0 and rounding 503 give two calls. The counter row's id
    // is left out on purpose, matching the rows that TellerJournalAccounts skips.
    for (qint64 id : {start.ids.main, start.ids.fee, start.ids.rounding})
        if (id)
            script << QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2);").arg(DbName, QString::number(id));
    return script;
}

QStringList TellerJournalAccounts(const TellerSave& s, const rules::PostingAccounts& accounts)
{
    QStringList out;
    // These ids only say which rows exist, so no real ones are used up. A save with a fee but no
    // rounding or counter row gives 1, 2, 0, 0.
    const rules::RowIds probe{1, rules::NeedsFeeRow(s) ? 2 : 0, rules::NeedsRoundingRow(s) ? 3 : 0,
                              rules::NeedsCounterRow(s) ? 4 : 0};
    // Rows that carry a modul_id_source add no accounts. An account used by several journal lines
    // appears several times in the result.
    for (const TabtransRow& row : rules::TellerRows(s, probe))
        if (row.modul_id_source.isEmpty())
            for (const auto& line : rules::RowJournal(row, accounts))
                out << line.kode_perk;
    return out;
}

SaveOutcome RunTellerScript(SaveAction& action, const QStringList& script, const QString& no_rekening)
{
    // The outcome of run is returned as it is, so the caller has to look at it to know whether the
    // save was booked.
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(no_rekening);
    options.errorFirst = true;
    return action.run(script, options);
}

}  // namespace savings
