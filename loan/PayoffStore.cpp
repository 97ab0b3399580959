/*
 * Reads what a loan payoff needs and turns a finished payoff row into the script that books it.
 * The quotation, the GL accounts and the identifiers are read at once on the main connection,
 * while the insert and the script are only built as text for the caller to run. The nine
 * components travel as arrays indexed by component, and the column tables below tie each index to
 * its database names. The row insert reads a session variable that the script sets beforehand, so
 * it works only inside such a script.
 */
#include "loan/PayoffStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/DisbursementStore.h"
#include "loan/InstalmentStore.h"
#include "loan/StoreSql.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

namespace loan {

using namespace rules;

namespace {

// The quotation's columns of the nine components, in component order.
const char* const kWaiverAmounts[PayoffPartCount] = {
    "baki_debet",  "tunggakan_bunga",     "bunga_berjalan",         "pinalti",          "total_denda",
    "total_tunggakan_fas", "total_biaya_penanganan", "total_biaya_penyimpanan", "total_biaya_tagih"};
// Paired by index with kWaiverAmounts: entry i is the part waived of amount i. A component added
// or moved must change in all five tables at the same place, or money lands under another
// component without an error.
const char* const kWaivers[PayoffPartCount] = {
    "jml_baki_waive_debet",    "jml_waive_tunggakan_bunga", "jml_waive_bunga_berjalan", "jml_waive_pinalti",
    "jml_waive_total_denda",   "jml_waive_tunggakan_fas",   "jml_waive_penanganan",     "jml_waive_penyimpanan",
    "jml_waive_biaya_tagih"};
// Differs from the waiver table's names in the sixth component only, where the view has
// total_tunggakan_fas_sebelumnya; hence a table of its own.
const char* const kViewAmounts[PayoffPartCount] = {
    "baki_debet",  "tunggakan_bunga",     "bunga_berjalan",         "pinalti",          "total_denda",
    "total_tunggakan_fas_sebelumnya", "total_biaya_penanganan", "total_biaya_penyimpanan", "total_biaya_tagih"};

// The payoff row's amount and waiver columns, in component order.
const char* const kRowAmounts[PayoffPartCount] = {"pokok",         "bunga",       "bunga_berjalan",
                                                  "adm_lainnya",   "denda",       "tunggakan_no_rek_old",
                                                  "biaya_pengurusan", "biaya_penyimpanan", "adm_lainnya1"};
// PayoffRowInsert writes these side by side with kRowAmounts, each amount column followed by its
// waiver column.
const char* const kRowWaivers[PayoffPartCount] = {"disc_pokok",       "disc_bunga",       "disc_bunga_berjalan",
                                                  "disc_adm_lainnya", "disc_denda",       "disc_tunggakan_no_rek_old",
                                                  "disc_biaya_pengurusan", "disc_biaya_penyimpanan", "disc_adm_lainnya1"};

QString payoffColumn(const char* name) { return QString::fromLatin1(name); }

}  // namespace

// Both codes are trimmed before the comparison, so "18 " and "18" match. With modulWaive off the
// codes do not matter and the loan-application schema is the answer.
QString PayoffSchema(bool modulWaive, const QString& kode_integrasi, const QString& nukoIntegration)
{
    return modulWaive && kode_integrasi.trimmed() == nukoIntegration.trimmed() ? DbLoanOrigination : DbLoanApp;
}

std::optional<PayoffQuote> ReadPayoffQuote(const QString& schema, const QString& no_rekening, const QDate& tgl)
{
    // DATE() drops the time of the deadline, so a waiver that ends at 10:00 still counts for the
    // whole of that day. With several valid waivers the lowest id wins.
    zdb::SqlQuery waiver(MainConnection(), StatementPrefix()
                                               + QStringLiteral("SELECT * FROM %1.waive_pelunasan WHERE status_app=1 AND "
                                                                "DATE(tgl_max_bayar) >= :tgl AND no_rekening=:rek ORDER BY id LIMIT 1")
                                                     .arg(schema));
    waiver.bindValue(QStringLiteral(":tgl"), tgl);
    waiver.bindValue(QStringLiteral(":rek"), no_rekening);
    waiver.openOrThrow();
    if (!waiver.isEmpty()) {
        PayoffQuote q;
        q.fromWaiver = true;
        for (int i = 0; i < PayoffPartCount; ++i) {
            q.amount[size_t(i)] = waiver.amount(payoffColumn(kWaiverAmounts[i]));
            q.waive[size_t(i)] = waiver.amount(payoffColumn(kWaivers[i]));
        }
        // The totals are taken as stored with the waiver and are not summed again from the
        // components.
        q.totalEt = waiver.amount(QStringLiteral("total_harus_bayar"));
        q.totalWaive = waiver.amount(QStringLiteral("waive_nominal"));
        q.status_kredit = waiver.text(QStringLiteral("status_kredit")).trimmed();
        q.tgl_jt_tempo = waiver.date(QStringLiteral("tgl_jt_tempo"));
        return q;
    }
    // The view reads the date, the account and the late charges from the
    // session; they are set on the same connection just before.
    zdb::SqlConnection& c = *MainConnection();
    // SELECT ... INTO returns no rows, so it is executed, not opened. The date and account are
    // bound twice under different names because the statement uses each of them in two places.
    zdb::SqlQuery vars(&c, StatementPrefix()
                               + QStringLiteral("SELECT :tgl, :rek, %1.get_total_denda(:rek2, :tgl2) INTO @pv_tgl, @pv_no_rekening, @pv_denda")
                                     .arg(DbName));
    vars.bindValue(QStringLiteral(":tgl"), tgl);
    vars.bindValue(QStringLiteral(":rek"), no_rekening);
    vars.bindValue(QStringLiteral(":rek2"), no_rekening);
    vars.bindValue(QStringLiteral(":tgl2"), tgl);
    if (!vars.exec())
        throw zdb::DbError(vars.errorText());
    // Must use the same connection as the statement above: session variables of MySQL are not
    // visible to another connection. The query takes no parameters, as the view finds the account
    // by @pv_no_rekening.
    zdb::SqlQuery view(&c, StatementPrefix() + QStringLiteral("SELECT * FROM %1.view_add_waive_pelunasan").arg(schema));
    view.openOrThrow();
    if (view.isEmpty())
        return std::nullopt;
    PayoffAmounts amount{};
    for (int i = 0; i < PayoffPartCount; ++i)
        amount[size_t(i)] = view.amount(payoffColumn(kViewAmounts[i]));
    return QuoteFromView(amount, view.text(QStringLiteral("status_kredit")), view.date(QStringLiteral("tgl_jt_tempo")));
}

// Collects the accounts in three steps: the product's own from kre_integrasi, the shared ones from
// parameters, and the paying side from the transaction code. Nothing is refused here; an account
// that is not found stays blank, and the caller checks for blanks before it saves.
PayoffAccounts ReadPayoffAccounts(const PayoffAccountFacts& f)
{
    PayoffAccounts a;
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT kode_perk_kredit, kode_perk_bunga, kode_perk_bunga_yad, kode_perk_denda, "
                                       "kode_perk_adm_lainnya1, kode_perk_disc_denda, kode_perk_diskon FROM %1.kre_integrasi "
                                       "WHERE kode_integrasi = :key")
                            .arg(DbName),
                     f.kode_integrasi);
    // Without a row for the integration code these seven accounts stay empty.
    if (!q.isEmpty()) {
        a.kredit = q.text(QStringLiteral("kode_perk_kredit")).trimmed();
        a.bunga = q.text(QStringLiteral("kode_perk_bunga")).trimmed();
        a.bunga_yad = q.text(QStringLiteral("kode_perk_bunga_yad")).trimmed();
        a.denda = q.text(QStringLiteral("kode_perk_denda")).trimmed();
        a.adm_lainnya1 = q.text(QStringLiteral("kode_perk_adm_lainnya1")).trimmed();
        a.disc_denda = q.text(QStringLiteral("kode_perk_disc_denda")).trimmed();
        a.diskon = q.text(QStringLiteral("kode_perk_diskon")).trimmed();
    }
    // The penalty account is set per integration code, which is appended to the parameter name:
    // code 18 reads KRE_KODE_PERK_PINALTY18. The two parameters after it are shared by every code.
    a.pinalty = GetParam(QStringLiteral("KRE_KODE_PERK_PINALTY") + f.kode_integrasi, QStringLiteral("401010302")).trimmed();
    a.penanganan = GetParam(QStringLiteral("KODE_PERK_BIAYA_PENANGANAN"), QStringLiteral("113990415")).trimmed();
    a.penyimpanan = GetParam(QStringLiteral("KODE_PERK_BIAYA_PENYIMPANAN"), QStringLiteral("40203")).trimmed();
    // The account the money comes from: the teller's cash account, the liability account of the
    // paying savings account, or the GL account typed in. Only the fact that belongs to the code's
    // source is used, so the others may be blank.
    switch (PayoffSourceOf(f.kode_trans)) {
    case PayoffSource::Cash: a.source = f.kodePerkKas.trimmed(); break;
    case PayoffSource::Savings: a.source = SavingsLiabilityOf(f.savingsAccount); break;
    case PayoffSource::Gl: a.source = f.kodePerkOb.trimmed(); break;
    }
    // Left empty when loan and user share a branch. Otherwise the parameter is chosen by the
    // loan's branch, not the user's: branch 02 reads KODE_PERK_AKA_02.
    if (f.loanBranch.trimmed() != f.userBranch.trimmed())
        a.interOffice = GetParam(QStringLiteral("KODE_PERK_AKA_") + f.loanBranch.trimmed(), QStringLiteral("21201")).trimmed();
    return a;
}

// Draws all five identifiers in advance, since the rows of the script refer to each other by id.
// Which of them are needed depends on the payoff: a cash payoff, for example, leaves savings_id
// unused.
PayoffStart TakePayoffStart()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT %1.get_jam() AS jam, %1.get_next_id() AS id, %1.get_next_id() AS rev, "
                                                           "%1.get_next_id() AS h1, %1.get_next_id() AS h2, %1.get_next_id() AS tab")
                                                .arg(DbName));
    q.openOrThrow();
    PayoffStart s;
    // A text not in this form gives an invalid QTime. The payoff screen replaces this time with a
    // fresh one just before it sends the save.
    s.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    s.kretrans_id = q.int64(QStringLiteral("id"));
    s.reversal_id = q.int64(QStringLiteral("rev"));
    s.handling[0] = q.int64(QStringLiteral("h1"));
    s.handling[1] = q.int64(QStringLiteral("h2"));
    s.savings_id = q.int64(QStringLiteral("tab"));
    return s;
}

// Builds columns and values as two lists that must stay parallel: whatever appends to one appends
// as many entries to the other, also inside the conditions. A missed entry shifts each later value
// into the wrong column.
QString PayoffRowInsert(const PayoffRow& r)
{
    // One flag fills two columns, verifikasi and posted_to_gl, so a row is marked as posted
    // exactly when it is verified.
    const QString v = r.verified ? QStringLiteral("1") : QStringLiteral("0");
    const PayoffSource source = PayoffSourceOf(r.kode_trans);
    QStringList columns{QStringLiteral("kretrans_id"), QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"),
                        QStringLiteral("my_kode_trans"), QStringLiteral("kuitansi"), QStringLiteral("no_bss"),
                        QStringLiteral("pelunasan"), QStringLiteral("angsuran_ke")};
    // my_kode_trans is the family followed by 00, so family 7 is stored as 700, while the full
    // code goes into kode_trans further down.
    QStringList values{QString::number(r.kretrans_id), SqlDate(r.tgl_trans), QuotedStr(r.no_rekening),
                       QuotedStr(PayoffFamily(r.kode_trans) + QStringLiteral("00")), QuotedStr(r.kuitansi), QuotedStr(r.no_bss),
                       QuotedStr(r.pelunasan ? QStringLiteral("Y") : QStringLiteral("T")), QString::number(r.angsuran_ke)};
    for (int i = 0; i < PayoffPartCount; ++i) {
        columns << payoffColumn(kRowAmounts[i]) << payoffColumn(kRowWaivers[i]);
        values << r.amount[size_t(i)].toSql(2) << r.waive[size_t(i)].toSql(2);
        if (i == PartBungaBerjalan) {
            // The accrued interest settled, as the save reads it under its lock.
            columns << QStringLiteral("bunga_yad");
            // Left unquoted so that the server puts in the variable's value; in quotes the column
            // would receive the name as text.
            values << QStringLiteral("@kre_bunga_yad");
        }
    }
    columns << QStringLiteral("tabungan") << QStringLiteral("keterangan") << QStringLiteral("verifikasi") << QStringLiteral("userid")
            << QStringLiteral("kode_trans") << QStringLiteral("no_rekening_tabungan") << QStringLiteral("tob")
            << QStringLiteral("accrual") << QStringLiteral("kolek") << QStringLiteral("discount");
    values << QStringLiteral("0") << QuotedStr(r.keterangan) << v << QuotedStr(r.userid) << QuotedStr(r.kode_trans)
           << QuotedStr(source == PayoffSource::Savings ? r.no_rekening_tabungan : QString()) << QuotedStr(r.tob)
           << QuotedStr(r.accrual ? QStringLiteral("Y") : QStringLiteral("T")) << QuotedStr(QString::number(r.kolek))
           << r.discount.toSql(2);
    // Without an approver the column is left out and takes the table's default. An id that is not
    // a number would be written as 0.
    if (!r.otorisasi.isEmpty()) {
        columns << QStringLiteral("otorisasi");
        values << QString::number(r.otorisasi.toLongLong());
    }
    columns << QStringLiteral("flag") << QStringLiteral("flag_pelunasan") << QStringLiteral("kode_kantor")
            << QStringLiteral("posted_to_gl") << QStringLiteral("kode_perk_ob") << QStringLiteral("kode_kolektor")
            << QStringLiteral("provisi_amor") << QStringLiteral("bunga_yad_kl") << QStringLiteral("disc_pdpt")
            << QStringLiteral("potongan2");
    values << QStringLiteral("0") << QStringLiteral("1") << QuotedStr(r.kode_kantor) << v
           << QuotedStr(source == PayoffSource::Gl ? r.kode_perk_ob : QString()) << QuotedStr(r.kode_kolektor) << QStringLiteral("0")
           << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    // Only these two codes carry a transfer date; for the others the column is left out.
    if (r.kode_trans == u"310" || r.kode_trans == u"320") {
        columns << QStringLiteral("tgl_transfer");
        values << SqlDate(r.tgl_transfer);
    }
    columns << QStringLiteral("jam") << QStringLiteral("ip_add");
    values << SqlTime(r.jam) << QuotedStr(r.ip_add);
    // The three strings go into one arg() call, which replaces in a single pass. Chained calls
    // would take a "%2" typed in the remark for a placeholder.
    return QStringLiteral("INSERT INTO %1.kretrans (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// Builds the statements in the order they must run: locks, the accrued-interest share, the rows,
// the recomputed balances, the journal. The optional parts are switched by the extras: an empty
// card number, waiver schema or recipient list leaves out its statement.
QStringList PayoffScript(const PayoffRow& p, const PayoffStart& start, const PayoffExtras& x)
{
    // Works on a copy, because the id and the time come from the start data and override what the
    // caller's row holds.
    PayoffRow row = p;
    row.kretrans_id = start.kretrans_id;
    row.jam = start.jam;
    const QString id = QString::number(row.kretrans_id);
    const QString account = QuotedStr(row.no_rekening);
    // One flag governs the savings lock, the debit and the recomputed balance, so they appear
    // together or not at all. A payoff of zero, where everything is waived, does not touch the
    // savings account.
    const bool fromSavings = PayoffSourceOf(row.kode_trans) == PayoffSource::Savings && !row.no_rekening_tabungan.isEmpty()
        && !x.paid.isZero();
    QStringList script = NewScript();
    // The loan first, then the paying savings account: one lock order for
    // every loan posting, so tellers wait for each other instead of
    // deadlocking.
    script << QStringLiteral("CALL %1.sp_KreKunciPelunasan(%2, %3, %4);")
                  .arg(DbName, account, QuotedStr(x.status_kredit), x.quotedPokok.value_or(row.amount[PartPokok]).toSql(2));
    if (fromSavings)
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 1);")
                      .arg(DbName, QuotedStr(row.no_rekening_tabungan), SqlDate(row.tgl_trans), x.paid.toSql(2));
    // Comes after the lock, so that no other posting changes the accrual between reading and
    // writing, and before the insert that uses it. The zero is set explicitly because a session
    // variable keeps its value: an earlier payoff on this connection would otherwise leave its
    // share behind.
    script << (x.accrualShare ? QStringLiteral("SET @kre_bunga_yad = %1.kre_bunga_yad_angsuran(%2, %3, %4, %5);")
                                    .arg(DbName, account, SqlDate(row.tgl_trans), id, row.amount[PartBunga].toSql(2))
                              : QStringLiteral("SET @kre_bunga_yad = 0;"));
    script << PayoffRowInsert(row);
    // The reversal has an id of its own and points back to the payoff row through source. The
    // other fields repeat the payoff's, so both rows carry the same date, receipt number and
    // office.
    AccrualReversal reversal;
    reversal.id = start.reversal_id;
    reversal.tgl_trans = row.tgl_trans;
    reversal.no_rekening = row.no_rekening;
    reversal.kuitansi = row.kuitansi;
    reversal.angsuran_ke = row.angsuran_ke;
    reversal.nama_nasabah = x.nama_nasabah;
    reversal.verified = row.verified;
    reversal.userid = row.userid;
    reversal.kolek = row.kolek;
    reversal.kode_kantor = row.kode_kantor;
    reversal.source = row.kretrans_id;
    reversal.jam = row.jam;
    reversal.ip_add = row.ip_add;
    script << AccrualReversalInsert(reversal);
    if (PayoffFamily(row.kode_trans) == u'7')
        // The foreclosed balance carried follows the 7xx rows (sp_KreSetSaldoAkhir below).
        script << QStringLiteral("UPDATE %1.kredit SET saldo_ayda_pokok = saldo_ayda_pokok - %2 WHERE no_rekening = %3;")
                      .arg(DbName, row.amount[PartPokok].toSql(2), account);
    // Index into start.handling, which has two places, so PayoffHandlingCost may give at most two
    // entries. A further kind of entry needs another id in TakePayoffStart as well.
    int next = 0;
    for (const HandlingCostEntry& h : PayoffHandlingCost(row.amount[PartBiayaPenanganan], row.waive[PartBiayaPenanganan]))
        script << QStringLiteral("INSERT INTO %1.kre_biaya_pengurusan (krebiaya_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                 "kuitansi, pokok, keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_biaya) VALUES "
                                 "(%2, %3, %4, '300', %5, %6, %7, %8, %9, %10, %11, %12, '');")
                      .arg(DbName, QuotedStr(QString::number(start.handling[next++])), SqlDate(row.tgl_trans), account,
                           QuotedStr(h.kode_trans), QuotedStr(row.kuitansi), h.pokok.toSql(2), QuotedStr(row.keterangan),
                           QuotedStr(row.userid),
                           QuotedStr(row.kode_kantor), id, QuotedStr(HandlingCostKind));
    if (!x.cardNumber.isEmpty())
        script << savings::CardUseStatements(row.userid, x.tellerName, x.paid, row.no_rekening, row.tgl_trans, x.cardNumber);
    // The payoff date is set only when principal is settled; a row of interest or charges alone
    // leaves tgl_lunas as it was.
    if (row.amount[PartPokok] > Amount())
        script << QStringLiteral("UPDATE %1.kredit SET tgl_lunas=%2 WHERE no_rekening=%3;").arg(DbName, SqlDate(row.tgl_trans), account);
    // Uses the same account, status and deadline conditions as ReadPayoffQuote. If one changes,
    // change the other, or a waiver could be quoted and not marked as paid.
    if (!x.waiverSchema.isEmpty())
        script << QStringLiteral("UPDATE %1.waive_pelunasan SET flag_bayar='1', trans_id_source=%2 WHERE no_rekening=%3 AND "
                                 "status_app=1 AND DATE(tgl_max_bayar) >= %4;")
                      .arg(x.waiverSchema, id, account, SqlDate(row.tgl_trans));
    if (fromSavings)
        script << savings::TabtransInsert(PayoffSavingsDebit(row, x.paid, x.savingsOffice, start.savings_id));
    // Part of the same transaction, so a payoff that is rolled back leaves no notice behind.
    if (!x.noticeRecipients.isEmpty())
        script << NoticeRowInsert(x.noticeSubject, x.noticeBody, x.noticeRecipients);
    // Has to follow the inserts above, since the closing balances must take in the new rows. The
    // savings account comes second again, as with the locks.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    if (fromSavings)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(row.no_rekening_tabungan));
    // The journal last, inside the transaction: a journal the writer
    // refuses takes the payoff with it.
    script << QStringLiteral("CALL %1.sp_posting_jurnal_aka_kre_pelunasan('KRE', %2);").arg(DbName, id);
    return script;
}

}  // namespace loan
