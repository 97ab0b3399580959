/*
 * Holds the SQL behind the fee browser: the list texts with their macros, the WHERE clauses that
 * fit them, the fresh reads used for checking, and the scripts that change data. One set of
 * functions serves all fee ledgers by taking table, column and procedure names from
 * FeeLedgerTableOf; the provision payments have their own set. The reads run at once on the main
 * connection and throw on failure. The scripts are only built and returned as statement lists, and
 * the order of their statements matters.
 */
#include "loan/FeeBrowserStore.h"

#include "core/DateUtils.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/StoreSql.h"
#include "loan/TransactionList.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/GridSql.h"

namespace loan {

namespace {

QString ledgerTable(rules::FeeLedger ledger) { return QString::fromLatin1(rules::FeeLedgerTableOf(ledger).table); }
QString idColumn(rules::FeeLedger ledger) { return QString::fromLatin1(rules::FeeLedgerTableOf(ledger).idColumn); }

// Shared by the list and the totals, so that one WHERE text fits both. The closing space is needed
// because the next piece of SQL is appended directly.
QString ledgerFrom(rules::FeeLedger ledger)
{
    return QStringLiteral("FROM (%1.%2 LEFT JOIN %1.kredit ON %2.no_rekening = kredit.no_rekening) LEFT JOIN %1.nasabah ON "
                          "kredit.nasabah_id = nasabah.nasabah_id ")
        .arg(DbName, ledgerTable(ledger));
}

// The screen's total boxes carry the same titles in a mapping of their own, so a change here
// belongs there too. Any column not tested above the last line gets "Jumlah Fee Polis".
const char* amountTitle(const QString& column)
{
    if (column == u"pokok")
        return "Jumlah Pokok";
    if (column == u"fee")
        return "Jumlah Fee";
    if (column == u"komisi")
        return "Jumlah Komisi";
    return "Jumlah Fee Polis";
}

}  // namespace

// Takes every ledger column plus a few from the loan and the customer. The screen reads some by
// name without showing them, such as nasabah_id for the address lookup, so dropping a field that
// has no grid column can still break it.
QString FeeLedgerListSql(rules::FeeLedger ledger)
{
    return StatementPrefix()
        + QStringLiteral("SELECT %1.*, kredit.nasabah_id, nasabah.nama_nasabah, kredit.no_alternatif, kredit.jkw_asuransi, "
                         "kredit.norek_deposito, kredit.saldo_jam_kredit, kredit.kode_group1, kredit.kode_group2, kredit.kode_group3 ")
              .arg(ledgerTable(ledger))
        + ledgerFrom(ledger) + QStringLiteral("&WHERE &ORDER &LIMIT");
}

// Eight common columns come first, then the ledger's amounts, then the rest. A ledger with two
// amounts gets 8 + 2 + 4 + 1 + 1 = 16 columns, or 15 for the notary ledger, which has no jenis
// column here.
QVector<zgrid::GridColumn> FeeLedgerColumns(rules::FeeLedger ledger)
{
    using zgrid::CellFormat;
    QVector<zgrid::GridColumn> columns{{idColumn(ledger), QStringLiteral("ID")},
                                       {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                                       {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                                       {QStringLiteral("no_alternatif"), QStringLiteral("No Alternatif")},
                                       {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                                       {QStringLiteral("my_kode_trans"), QStringLiteral("My Kode Trans")},
                                       {QStringLiteral("kode_trans"), QStringLiteral("Kode Trans")},
                                       {QStringLiteral("kuitansi"), QStringLiteral("No Bukti")}};
    for (const QString& amount : rules::FeeLedgerTableOf(ledger).amounts)
        columns << zgrid::GridColumn{amount, QString::fromLatin1(amountTitle(amount)), CellFormat::Amount};
    columns << zgrid::GridColumn{QStringLiteral("keterangan"), QStringLiteral("Keterangan")}
            << zgrid::GridColumn{QStringLiteral("userid"), QStringLiteral("User ID")}
            << zgrid::GridColumn{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}
            << zgrid::GridColumn{QStringLiteral("trans_id_source"), QStringLiteral("Trans Id Source")};
    if (ledger != rules::FeeLedger::Notary)
        columns << zgrid::GridColumn{QStringLiteral("jenis"), QStringLiteral("Jenis")};
    columns << zgrid::GridColumn{QStringLiteral("last_update"), QStringLiteral("Last Update")};
    return columns;
}

// Selects by the office of the loan, kredit.kode_kantor, and not by the ledger row's own
// kode_kantor. Both dates are included, so the same day twice gives that one day, and a start
// after the end gives no rows.
QString FeeLedgerWhere(rules::FeeLedger ledger, const QString& office, const QDate& from, const QDate& to, const QString& typed)
{
    const QString t = ledgerTable(ledger);
    QString where = QStringLiteral("WHERE kredit.kode_kantor=%1 and (%2.tgl_trans>=%3 and %2.tgl_trans<=%4) ")
                        .arg(QuotedStr(office), t, SqlDate(from), SqlDate(to));
    // The brackets keep the OR together; without them the AND conditions around it would bind
    // first and rows of other offices or dates would come through.
    if (ledger != rules::FeeLedger::Notary)
        where += QStringLiteral("and (%1.my_kode_trans=100 or %1.my_kode_trans=300 ) ").arg(t);
    // The filter always follows an "and", so KreListFilter has to return a full condition even for
    // an empty box. It is appended and not passed through arg, so a typed %1 is not taken for a
    // placeholder.
    return where + QStringLiteral("and ") + KreListFilter(typed);
}

// Returns one sum per amount column, in the order of the ledger's amounts, which the screen relies
// on. The WHERE text must come from FeeLedgerWhere for the same ledger, as it names that table.
std::vector<Amount> FeeLedgerTotals(rules::FeeLedger ledger, const QString& where)
{
    QStringList sums;
    // SUM over no rows is NULL in SQL; IFNULL makes it 0, so an empty list shows zero totals.
    for (const QString& amount : rules::FeeLedgerTableOf(ledger).amounts)
        sums << QStringLiteral("IFNULL(SUM(%1.%2), 0)").arg(ledgerTable(ledger), amount);
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT %1 ").arg(sums.join(QStringLiteral(", "))) + ledgerFrom(ledger)
                                          + where);
    q.openOrThrow();
    std::vector<Amount> out;
    for (int i = 0; i < sums.size(); ++i)
        out.push_back(q.isEmpty() ? Amount() : Amount::fromText(q.value(0, i).toString()));
    return out;
}

// Reads the present state of one row for the refusal rules. A row that no longer exists returns
// with found not set, so the rules must test that before using the other fields. The audits count
// finds the audit row that FeeCancellationScript writes under the same module and id, and so tells
// whether the row was cancelled before.
rules::FeeRowFacts ReadFeeRowFacts(rules::FeeLedger ledger, qint64 id)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT t.tgl_trans, t.my_kode_trans, t.kode_trans, IFNULL(t.trans_id_source, 0) "
                                                           "AS trans_id_source, (SELECT COUNT(*) FROM %1.audit_trans a WHERE "
                                                           "a.modul_id_source = :modul AND a.trans_id = :id_text) AS audits FROM %1.%2 t "
                                                           "WHERE t.%3 = :id")
                                                .arg(DbName, ledgerTable(ledger), idColumn(ledger)));
    q.bindValue(QStringLiteral(":modul"), rules::FeeLedgerModule(ledger));
    // The id is bound twice: as text for audit_trans, where the cancellation script also writes it
    // as a quoted string, and as a number for the ledger's key.
    q.bindValue(QStringLiteral(":id_text"), QString::number(id));
    q.bindValue(QStringLiteral(":id"), id);
    q.openOrThrow();
    rules::FeeRowFacts f;
    if (q.isEmpty())
        return f;
    f.found = true;
    f.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    f.my_kode_trans = q.text(QStringLiteral("my_kode_trans"));
    f.kode_trans = q.text(QStringLiteral("kode_trans"));
    f.trans_id_source = q.int64(QStringLiteral("trans_id_source"));
    f.audits = q.integer(QStringLiteral("audits"));
    return f;
}

// Cancels a row without deleting it: an audit row, a counter row with the amounts reversed, and a
// queued call that books the counter row. Cancelling row 812 with pokok 150000 under mirror id 990
// leaves 812 as it is and adds 990 with pokok -150000, so the two sum to zero. The caller must
// supply a mirrorId not yet in use.
QStringList FeeCancellationScript(rules::FeeLedger ledger, const FeeCancellation& c)
{
    const rules::FeeLedgerTable& t = rules::FeeLedgerTableOf(ledger);
    const QString table = DbName + u'.' + QString::fromLatin1(t.table);
    const QString id = QString::number(c.id);
    const QString mirror = QString::number(c.mirrorId);
    QStringList script = NewScript();
    // The audit row first: its key lets one cancellation of the row through
    // and refuses the second before anything else is written.
    script << QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, "
                             "keterangan, alasan, otorisasi, jam, ip_add) SELECT %2, %3, %4, tgl_trans, kode_kantor, %5, "
                             "CONCAT('Koreksi ', keterangan), %6, %7, %8, %9 FROM %10 WHERE %11 = %12;")
                  .arg(DbName, QuotedStr(id), QuotedStr(rules::FeeLedgerModule(ledger)), SqlDate(c.businessDate), QuotedStr(c.userid),
                       QuotedStr(c.alasan), QuotedStr(c.otorisasi), SqlTime(c.jam), QuotedStr(c.ip_add),
                       table, QString::fromLatin1(t.idColumn), id);
    // columns and values are parallel lists: the value at a position fills the column at that
    // position. Whatever is added to one must be added to the other at the same place.
    QStringList columns{QString::fromLatin1(t.idColumn), QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"),
                        QStringLiteral("my_kode_trans"), QStringLiteral("kode_trans"), QStringLiteral("kuitansi"),
                        QStringLiteral("kode_kantor"), QStringLiteral("trans_id_source"), QStringLiteral("keterangan"),
                        QStringLiteral("userid")};
    QStringList values{mirror, QStringLiteral("CURDATE()"), QStringLiteral("no_rekening"), QStringLiteral("my_kode_trans"),
                       QStringLiteral("kode_trans"), QStringLiteral("kuitansi"), QStringLiteral("kode_kantor"),
                       QStringLiteral("trans_id_source"), QStringLiteral("CONCAT('Koreksi ', keterangan)"), QuotedStr(c.userid)};
    // Amounts are negated inside the SELECT, so the database reverses the stored value and no
    // figure passes through the program.
    for (const QString& amount : t.amounts) {
        columns << amount;
        values << u'-' + amount;
    }
    // Further columns that the ledger's table lists as copied go over unchanged.
    for (const QString& copied : t.copied) {
        columns << copied;
        values << copied;
    }
    script << QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = %5;")
                  .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), QString::fromLatin1(t.idColumn), id);
    // The mirror's journal is the server runner's.
    script << JobRowInsert(QStringLiteral("KRE"), QStringLiteral("CALL `%1`(%2)").arg(QString::fromLatin1(t.procedure), mirror));
    return script;
}

// Calls the same ledger procedure that the cancellation queues, but as a statement of the script
// itself and with the row's own id, so a failing call fails the row's script.
QStringList FeeRepostScript(rules::FeeLedger ledger, qint64 id)
{
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.%2(%3);").arg(DbName, QString::fromLatin1(rules::FeeLedgerTableOf(ledger).procedure), QString::number(id));
    return script;
}

// ---------------------------------------------------------------- provision payments

QString ProvisionListSql()
{
    // The address as the customer's legal address kind gives it.
    return StatementPrefix()
        + QStringLiteral("SELECT ph.trans_id, ph.no_rekening, ns.nama_nasabah, IF(na.nasabah_id IS NULL, CONCAT_WS(' ', ns.alamat, "
                         "ns.desa, ns.kecamatan, ns.kodepos), CASE ns.alamat_legal WHEN 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', "
                         "na.ktp_rt, ' RW.', na.ktp_rw) WHEN 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', "
                         "na.surat_rw) WHEN 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) ELSE "
                         "CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END) AS alamat, "
                         "ph.`tgl_trans`, ph.provisi, ph.adm_lainnya, ph.biaya_transaksi, ph.master_id, ph.trans_id_source, "
                         "ph.user_id, ph.jam FROM %1.provisi_history ph LEFT JOIN %1.kredit kr ON kr.no_rekening = ph.no_rekening "
                         "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id LEFT JOIN %1.nasabah_alamat na ON "
                         "na.nasabah_id = ns.nasabah_id ")
              .arg(DbName)
        + QStringLiteral("&WHERE &ORDER &LIMIT");
}

// The names must match the fields selected by ProvisionListSql. There alamat is an expression that
// puts the address together, not a plain column.
QVector<zgrid::GridColumn> ProvisionColumns()
{
    using zgrid::CellFormat;
    return {{QStringLiteral("trans_id"), QStringLiteral("Trans ID")},
            {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
            {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
            {QStringLiteral("alamat"), QStringLiteral("Alamat")},
            {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
            {QStringLiteral("provisi"), QStringLiteral("Provisi"), CellFormat::Amount},
            {QStringLiteral("adm_lainnya"), QStringLiteral("Adm"), CellFormat::Amount},
            {QStringLiteral("biaya_transaksi"), QStringLiteral("Biaya Transaksi"), CellFormat::Amount},
            {QStringLiteral("master_id"), QStringLiteral("Master ID")},
            {QStringLiteral("trans_id_source"), QStringLiteral("Trans ID Source")},
            {QStringLiteral("user_id"), QStringLiteral("User ID")},
            {QStringLiteral("jam"), QStringLiteral("Jam")}};
}

// Uses the aliases kr, ph and ns, so it fits ProvisionListSql and no other list. Both dates are
// included.
QString ProvisionWhere(const QString& office, const QDate& from, const QDate& to, const QString& typed)
{
    // Raised to capitals because the SQL compares upper(...) of the columns: typed "budi" is
    // looked for as BUDI.
    const QString pattern = QuotedStr(zgrid::likePattern(typed.toUpper(), zgrid::LikeMatch::ContainsLiteral));
    // A payment whose customer is missing has a NULL name, which no LIKE can match; the IS NULL
    // test keeps such rows in the list whatever is typed. All values go in with one arg call, so a
    // placeholder typed by the user is not replaced in turn.
    return QStringLiteral("WHERE kr.kode_kantor=%1 and (ph.`tgl_trans`>=%2 and ph.`tgl_trans`<=%3) and (upper(ph.no_rekening) like %4 "
                          "OR upper(ns.nama_nasabah) like %4 OR ns.nama_nasabah IS NULL) ")
        .arg(QuotedStr(office), SqlDate(from), SqlDate(to), pattern);
}

// Gathers in one object what the delete rule tests and what ProvisionDeletionScript needs. An
// unknown id returns early with found not set and no savings accounts.
ProvisionPayment ReadProvisionPayment(qint64 trans_id)
{
    ProvisionPayment p;
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT ph.trans_id, IFNULL(ph.master_id, 0) AS master_id, ph.no_rekening, ph.tgl_trans, "
                                         "IFNULL((SELECT MAX(k.provisi + k.adm_lainnya + k.biaya) FROM %1.kre_accru_kyd k WHERE "
                                         "k.no_rekening = ph.no_rekening AND k.my_kode_trans = '100' AND k.TRANSFER = ph.trans_id), 0) "
                                         "AS ditangguhkan, (SELECT COUNT(*) FROM %1.kre_accru_kyd r WHERE r.no_rekening = ph.no_rekening "
                                         "AND r.my_kode_trans = '200' AND r.trans_id_source = ph.trans_id_source AND r.tgl_trans >= "
                                         "ph.tgl_trans) AS rilis FROM %1.provisi_history ph WHERE ph.trans_id = :id")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":id"), trans_id);
    q.openOrThrow();
    if (q.isEmpty())
        return p;
    p.found = true;
    p.trans_id = trans_id;
    p.master_id = q.int64(QStringLiteral("master_id"));
    p.no_rekening = q.text(QStringLiteral("no_rekening"));
    p.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    // True when a code 100 row of kre_accru_kyd linked to this payment by TRANSFER has a positive
    // sum. Parts of 100, 25 and 0 give 125 and so true; with no such row IFNULL gives 0 and the
    // result is false.
    p.deferred = q.amount(QStringLiteral("ditangguhkan")) > Amount();
    // Counts the code 200 rows of the same loan and source dated on or after the payment day.
    p.releasesSince = q.integer(QStringLiteral("rilis"));
    // Finds the savings accounts the payment was taken from. The deletion script locks each one
    // and recomputes its balance, so DISTINCT spares repeated work when an account has several
    // rows. The list is empty when no savings account was used.
    zdb::SqlQuery s(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT DISTINCT no_rekening FROM %1.tabtrans WHERE kode_trans = '202' AND "
                                                           "modul_id_source = 'KRE' AND trans_id_source = :id ORDER BY no_rekening")
                                                .arg(DbName));
    s.bindValue(QStringLiteral(":id"), trans_id);
    s.openOrThrow();
    for (s.first(); !s.eof(); s.next())
        p.savings << s.text(QStringLiteral("no_rekening"));
    return p;
}

// Removes a payment with all it caused, in an order that must be kept: locks, journals, savings
// rows, balances, the deferral and last the history row. It works from the data read earlier by
// ReadProvisionPayment and expects a payment that was found.
QStringList ProvisionDeletionScript(const ProvisionPayment& p)
{
    const QString id = QString::number(p.trans_id);
    QStringList script = NewScript();
    // The locks come ahead of all deletes, so that the accounts are held before their rows and
    // balances change.
    PostingLocks locks;
    for (const QString& account : p.savings)
        locks.tabung(account);
    script << locks.statements();
    // The payment's journal: the header its history row names and every
    // journal of the payment (one per office when it crossed offices), also
    // the one a savings payment's debit row is the source of.
    script << QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'KRE' AND (trans_id = %2 OR trans_id_source = %3 "
                             "OR trans_id_source IN (SELECT CAST(tabtrans_id AS CHAR) FROM %1.tabtrans WHERE kode_trans = '202' AND "
                             "modul_id_source = 'KRE' AND trans_id_source = %4));")
                  .arg(DbName, QString::number(p.master_id), QuotedStr(id), id);
    // Must follow the journal delete above, whose subquery finds journals through these very rows;
    // with the rows gone first, those journals would be left behind.
    script << QStringLiteral("DELETE FROM %1.tabtrans WHERE kode_trans = '202' AND modul_id_source = 'KRE' AND trans_id_source = %2;")
                  .arg(DbName, id);
    // Run after the savings rows are deleted, so the closing balance is worked out without them.
    for (const QString& account : p.savings)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(account));
    // Takes away the deferral row that ReadProvisionPayment looked at, matched by loan, code 100
    // and the payment's id in TRANSFER.
    script << QStringLiteral("DELETE FROM %1.kre_accru_kyd WHERE no_rekening = %2 AND my_kode_trans = '100' AND TRANSFER = %3;")
                  .arg(DbName, QuotedStr(p.no_rekening), id);
    script << QStringLiteral("DELETE FROM %1.provisi_history WHERE trans_id = %2;").arg(DbName, id);
    return script;
}

}  // namespace loan
