/*
 * Builds the database work for deleting savings transactions and for posting them again, in two
 * stages: a Plan function reads what is affected, and a Script function turns that plan into a
 * list of SQL statements. Plans are read without locks, so each script queues the account locks
 * first and then leaves to SQL the checks whose answer may have changed since. Balances are
 * recalculated after rows are removed or written, so that they reflect the final rows. The scripts
 * are only built here; running them is the caller's part.
 */
#include "savings/BrowseStore.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

#include <memory>
#include <set>

namespace savings {

namespace {

// The aliases modul and sumber turn a NULL source module or source id into '' and 0, while t.*
// still carries the raw columns. The condition is appended after arg has filled in the database
// name, so a % inside it is not taken for a place marker.
std::unique_ptr<zdb::SqlQuery> openRows(const QString& where)
{
    auto q = std::make_unique<zdb::SqlQuery>(MainConnection(),
                                             StatementPrefix()
                                                 + QStringLiteral("SELECT t.*, IFNULL(t.modul_id_source, '') AS modul, "
                                                                  "IFNULL(t.trans_id_source, 0) AS sumber FROM %1.tabtrans t ")
                                                       .arg(DbName)
                                                 + where);
    q->openOrThrow();
    return q;
}

// Copies the record the query stands on, so the caller makes sure there is one. It reads the
// aliases of openRows and fits no query without them. A jam not in HH:mm:ss form gives an invalid
// QTime, a flag that is no number gives 0.
rules::TabtransRow rowOf(const zdb::SqlQuery& q)
{
    rules::TabtransRow r;
    r.tabtrans_id = q.int64(QStringLiteral("tabtrans_id"));
    r.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    r.no_rekening = q.text(QStringLiteral("no_rekening"));
    r.kode_trans = q.text(QStringLiteral("kode_trans"));
    r.my_kode_trans = q.text(QStringLiteral("my_kode_trans"));
    r.pokok = q.amount(QStringLiteral("pokok"));
    r.adm = q.amount(QStringLiteral("adm"));
    r.kuitansi = q.text(QStringLiteral("kuitansi"));
    r.userid = q.text(QStringLiteral("userid"));
    r.keterangan = q.text(QStringLiteral("keterangan"));
    r.verifikasi = q.text(QStringLiteral("verifikasi"));
    r.modul_id_source = q.text(QStringLiteral("modul"));
    r.trans_id_source = q.int64(QStringLiteral("sumber"));
    r.tob = q.text(QStringLiteral("tob"));
    r.sandi_trans = q.text(QStringLiteral("sandi_trans"));
    r.otorisasi = q.text(QStringLiteral("otorisasi"));
    r.flag = q.text(QStringLiteral("flag")).toInt();
    r.kode_perk_ob = q.text(QStringLiteral("kode_perk_ob"));
    r.no_rekening_vs = q.text(QStringLiteral("no_rekening_vs"));
    r.kode_kolektor = q.text(QStringLiteral("kode_kolektor"));
    r.kode_kantor = q.text(QStringLiteral("kode_kantor"));
    r.adm_penutupan = q.amount(QStringLiteral("adm_penutupan"));
    r.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    r.ip_add = q.text(QStringLiteral("ip_add"));
    r.no_bss = q.text(QStringLiteral("no_bss"));
    return r;
}

QString recalc(const QString& account)
{
    return QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(account));
}

}  // namespace

rules::TabtransRow ReadTabtransRow(qint64 tabtrans_id)
{
    const auto q = openRows(QStringLiteral("WHERE t.tabtrans_id=%1").arg(tabtrans_id));
    if (q->isEmpty())
        throw zdb::DbError(QStringLiteral("Transaksi tabungan %1 tidak ada...!").arg(tabtrans_id));
    return rowOf(*q);
}

// A mark is at least one audit_trans entry for this id under module TAB. The count arrives as
// text, hence the comparison with "0".
bool IsCancelledRow(qint64 tabtrans_id)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.`audit_trans` WHERE `modul_id_source`='TAB' AND "
                                      "`trans_id`=%2")
                           .arg(DbName, QuotedStr(QString::number(tabtrans_id))))
        != u"0";
}

DeletePlan PlanDeletion(qint64 tabtrans_id)
{
    DeletePlan p;
    p.row = ReadTabtransRow(tabtrans_id);
    // Held funds go back to the customer only with the cash deposit that
    // paid them out; other rows never carry such a link.
    p.releaseFundsHeld = p.row.kode_trans == u"100"
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.nasabah_titipan WHERE modul_id_source='TAB' AND "
                                      "tabtrans_id=%2")
                           .arg(DbName, QString::number(tabtrans_id)))
               != u"0";
    // Counter rows are found by their back link: for a transfer stored as row 501, the tabtrans
    // rows with trans_id_source 501 and module TAB or VXR. Without such rows the list stays empty.
    const auto c = openRows(QStringLiteral("WHERE t.modul_id_source IN ('TAB','VXR') AND t.trans_id_source=%1").arg(tabtrans_id));
    for (c->first(); !c->eof(); c->next())
        p.counters.push_back({c->text(QStringLiteral("no_rekening")), c->text(QStringLiteral("my_kode_trans")),
                              c->amount(QStringLiteral("pokok"))});
    return p;
}

// The statements depend on their order. The locks come first, so that the guards judge balances
// which no other posting under the same locks can change; the guards come before the rows go, and
// the balances are recalculated last from the rows that remain.
QStringList DeletionScript(const DeletePlan& p, const QDate& businessDate)
{
    const rules::TabtransRow& r = p.row;
    const QString id = QString::number(r.tabtrans_id);
    QStringList script = NewScript();
    PostingLocks locks;
    locks.tabung(r.no_rekening);
    for (const auto& c : p.counters)
        locks.tabung(c.no_rekening);
    script << locks.statements();
    // Money the deletion takes out of an account must still be on it,
    // checked under the lock: a deposit already spent, or the counter
    // account's half of a transfer already withdrawn, would leave a
    // negative balance behind.
    auto guard = [&](const QString& account, Amount amount) {
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 0);")
                      .arg(DbName, QuotedStr(account), SqlDate(businessDate), amount.toSql());
    };
    if (rules::FamilyOf(r.my_kode_trans) == 1 && r.pokok > Amount())
        guard(r.no_rekening, r.pokok);
    // The same test for the other side. In a transfer of 500 from A to B, the row on A is no
    // deposit and gets no guard, while the counter row on B is of family 1 and queues a check that
    // B still holds 500.
    for (const auto& c : p.counters)
        if (rules::FamilyOf(c.my_kode_trans) == 1 && c.pokok > Amount())
            guard(c.no_rekening, c.pokok);
    if (p.releaseFundsHeld)
        script << QStringLiteral("UPDATE %1.nasabah_titipan SET tgl_penarikan=NULL, jumlah_penarikan=0, "
                                 "keterangan_penarikan=NULL, modul_id_source='', tabtrans_id=NULL, no_rekening=NULL, "
                                 "otorisator=0, penarikan_tabungan=0 WHERE modul_id_source='TAB' AND tabtrans_id=%2;")
                      .arg(DbName, id);
    // Only a row that is still savings' own is deleted: one that another
    // module's posting made meanwhile stays.
    script << QStringLiteral("DELETE FROM %1.tabtrans WHERE tabtrans_id=%2 AND IFNULL(modul_id_source, '') IN ('', 'VXR');")
                  .arg(DbName, id)
           << QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source IN ('TAB','VXR') AND trans_id_source=%2;")
                  .arg(DbName, QuotedStr(id))
           << QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source IN ('TAB','VXR') AND trans_id_source=%2;").arg(DbName, id);
    // Being a set, it names an account once even when that account is both the counterpart and the
    // owner of a counter row. The counterpart is added even if no counter row was found.
    std::set<QString> accounts{r.no_rekening};
    if (!r.no_rekening_vs.trimmed().isEmpty())
        accounts.insert(r.no_rekening_vs);
    for (const auto& c : p.counters)
        accounts.insert(c.no_rekening);
    for (const QString& a : accounts)
        script << recalc(a);
    return script;
}

// Every row read goes into `rows`, since each gets its journal posted; only a transfer whose
// counter row is absent also adds to `counters`. An unknown id raises and gives up the whole plan.
RepostPlan PlanRepost(const QList<qint64>& ids)
{
    RepostPlan p;
    for (qint64 id : ids) {
        const rules::TabtransRow t = ReadTabtransRow(id);
        p.rows.push_back(t);
        if (!rules::WantsCounterRow(t))
            continue;
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.tabtrans WHERE modul_id_source='TAB' AND trans_id_source=%2")
                            .arg(DbName, QString::number(id)))
            != u"0")
            continue;
        // The counter movement goes the opposite way: code 100 gives 204, code 200 gives 104.
        const QString counterCode = t.kode_trans.startsWith(u'1') ? QStringLiteral("204") : QStringLiteral("104");
        // One query fetches the new id, the counterpart's office, the description of the counter
        // code and the name of the customer on the transfer's own side, joined by '|'. IFNULL
        // keeps one missing value from making the whole CONCAT NULL. The name stands last and is
        // read with an open-ended section, so a '|' inside it survives.
        const QString facts = GetSQLValue(
            QStringLiteral("SELECT CONCAT(%1.get_next_id(), '|', IFNULL((SELECT kode_kantor FROM %1.tabung WHERE no_rekening=%2), ''), "
                           "'|', IFNULL((SELECT deskripsi_trans FROM %1.tab_kode_trans WHERE kode_trans=%3), ''), '|', "
                           "IFNULL((SELECT n.nama_nasabah FROM %1.tabung b JOIN %1.nasabah n ON n.nasabah_id=b.nasabah_id "
                           "WHERE b.no_rekening=%4), '')) AS hasil")
                .arg(DbName, QuotedStr(t.no_rekening_vs), QuotedStr(counterCode), QuotedStr(t.no_rekening)));
        p.counters.push_back(rules::CounterRowOf(t, facts.section(u'|', 0, 0).toLongLong(), facts.section(u'|', 2, 2),
                                                 facts.section(u'|', 3), facts.section(u'|', 1, 1)));
    }
    return p;
}

QStringList RepostScript(const RepostPlan& p)
{
    QStringList script = NewScript();
    PostingLocks locks;
    for (const auto& r : p.rows) {
        locks.tabung(r.no_rekening);
        if (!r.no_rekening_vs.trimmed().isEmpty())
            locks.tabung(r.no_rekening_vs);
    }
    script << locks.statements();
    std::set<QString> accounts;
    for (const auto& c : p.counters) {
        // Another re-posting of the same transfer may have written it since
        // the plan was read: under the account locks the check is final, so
        // the counter movement is never booked twice.
        QString insert = TabtransInsert(c);
        // Turns "(a, b) VALUES (1, 2);" into "(a, b) SELECT 1, 2 FROM DUAL WHERE NOT EXISTS
        // (...);". The marker is 10 characters long, hence values + 10, and chopped(2) drops the
        // closing ");". This relies on TabtransInsert keeping that spelling and ending in exactly
        // those two characters; a change there has to be followed here.
        const int values = insert.indexOf(QStringLiteral(") VALUES ("));
        insert = insert.left(values) + QStringLiteral(") SELECT ") + insert.mid(values + 10).chopped(2)
            + QStringLiteral(" FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM %1.tabtrans WHERE modul_id_source='TAB' AND "
                             "trans_id_source=%2);")
                  .arg(DbName)
                  .arg(c.trans_id_source);
        script << insert;
        accounts.insert(c.no_rekening);
    }
    for (const auto& r : p.rows) {
        accounts.insert(r.no_rekening);
        if (!r.no_rekening_vs.trimmed().isEmpty() && r.tob == u"O")
            accounts.insert(r.no_rekening_vs);
    }
    for (const QString& a : accounts)
        script << recalc(a);
    // The journals last: the ledger's accounts come after the savings rows
    // in the posting lock order.
    for (const auto& r : p.rows) {
        // The source module picks the posting routine: blank for savings' own rows, VXR for the
        // second one. A row of another module gets no journal statement here.
        if (r.modul_id_source.trimmed().isEmpty())
            script << QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2);").arg(DbName).arg(r.tabtrans_id);
        else if (r.modul_id_source.trimmed().toUpper() == u"VXR")
            script << QStringLiteral("CALL %1.sp_posting_aka_tab_vuda('VXR', %2);").arg(DbName).arg(r.tabtrans_id);
    }
    return script;
}

}  // namespace savings
