/*
 * Reads what a fee screen needs about one loan and turns a filled-in save into SQL text. The
 * readers query at once and hand back plain values. FeeLedgerScript executes nothing itself: it
 * returns an ordered list of statements for the caller to run as a whole. Both halves meet in the
 * ledger tables, since the codes the script writes into my_kode_trans and kode_trans are the ones
 * the balance queries add and subtract. A change to either side therefore has to be matched in the
 * other.
 */
#include "loan/FeeLedgerStore.h"

#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/StoreSql.h"
#include "platform/db/SqlQuery.h"

namespace loan {

namespace {

// Runs a one-loan sum for the notary and handling-cost balances. The statement must carry the :key
// placeholder and name its result column hasil.
Amount feeAmountOf(const QString& sql, const QString& key)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, sql, key);
    // A SUM without GROUP BY yields one row even for a loan with no entries, and the IFNULL in the
    // statements turns its NULL into 0. The zero amount here covers a result without any row.
    return q.isEmpty() ? Amount() : q.amount(QStringLiteral("hasil"));
}

}  // namespace

// The LEFT JOIN keeps a loan whose nasabah row is missing; its name and address then come back
// empty instead of the loan seeming not to exist. Codes are trimmed, while the loan number,
// customer id, name and address stay as stored.
FeeLoan ReadFeeLoan(const QString& no_rekening)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q,
                     QStringLiteral("SELECT k.no_rekening, k.kode_kantor, k.kode_integrasi, k.nasabah_id, IFNULL(n.nama_nasabah, '') "
                                    "AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, k.jml_pinjaman, k.jml_angsuran, k.tgl_realisasi, "
                                    "k.tgl_jatuh_tempo, k.jml_pendapatan_notaris, k.kode_asuransi, k.kode_asuransi_jiwa, "
                                    "IFNULL(k.norek_tabungan, '') AS norek_tabungan, k.tgl_lunas "
                                    "FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE k.no_rekening = :key")
                         .arg(DbName),
                     no_rekening);
    FeeLoan l;
    // An unknown number is no error: found stays false and the other fields keep their defaults,
    // so test found before using them.
    if (q.isEmpty())
        return l;
    l.found = true;
    l.no_rekening = q.text(QStringLiteral("no_rekening"));
    l.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    l.kode_integrasi = q.text(QStringLiteral("kode_integrasi")).trimmed();
    l.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    l.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    l.alamat = q.text(QStringLiteral("alamat"));
    l.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    l.jml_angsuran = q.integer(QStringLiteral("jml_angsuran"));
    l.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    l.jml_pendapatan_notaris = q.amount(QStringLiteral("jml_pendapatan_notaris"));
    l.kode_asuransi = q.text(QStringLiteral("kode_asuransi")).trimmed();
    l.kode_asuransi_jiwa = q.text(QStringLiteral("kode_asuransi_jiwa")).trimmed();
    l.norek_tabungan = q.text(QStringLiteral("norek_tabungan")).trimmed();
    l.tgl_lunas = q.date(QStringLiteral("tgl_lunas"));
    return l;
}

// Sums by my_kode_trans, the family FeeFamily gives at save time, not by the detailed code. Rows
// of 500 under 100, 250 under 200 and 600 under 300 leave 500 + 250 - 600 = 150.
Amount NotaryFundsHeld(const QString& no_rekening)
{
    return feeAmountOf(QStringLiteral("SELECT IFNULL(SUM(IF(`my_kode_trans`=100 or `my_kode_trans`=200,`pokok`,0)) - "
                                   "SUM(IF(`my_kode_trans`=300,`pokok`,0)),0) AS hasil FROM %1.notaris_trans WHERE no_rekening=:key")
                        .arg(DbName),
                    no_rekening);
}

// Each jenis has its own balance, so money of one kind never covers another. Receipts are found by
// family 100 or by code 300, payments by codes 301 to 303: 1000 under family 100, 200 under code
// 300 and 400 under code 301 leave 800. The query binds two values, which feeAmountOf with its
// single key cannot do.
Amount InsuranceFundsHeld(const QString& no_rekening, const QString& jenis)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(SUM(IF(`my_kode_trans`=100 or `kode_trans`=300,`pokok`,0)) - "
                                                           "SUM(IF(`kode_trans` IN (301,302,303),`pokok`,0)),0) AS hasil FROM "
                                                           "%1.asstrans WHERE jenis=:jenis and no_rekening=:rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":jenis"), jenis);
    q.bindValue(QStringLiteral(":rek"), no_rekening);
    q.openOrThrow();
    return q.isEmpty() ? Amount() : q.amount(QStringLiteral("hasil"));
}

// Code 300 raises the debt, 301 and 302 lower it: 750 charged and 500 paid leave 250. All kinds of
// handling count together, as jenis is not filtered.
Amount HandlingCostOwed(const QString& no_rekening)
{
    return feeAmountOf(QStringLiteral("SELECT IFNULL(SUM(IF(`kode_trans`=300,`pokok`,0)) - SUM(IF(`kode_trans` IN (301,302), `pokok`, 0)),0) "
                                   "AS hasil FROM %1.kre_biaya_pengurusan WHERE no_rekening=:key")
                        .arg(DbName),
                    no_rekening);
}

bool LoanDisbursed(const QString& no_rekening)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT count(*) as hasil FROM %1.kretrans WHERE my_kode_trans=100 and no_rekening=:key").arg(DbName),
                     no_rekening);
    // COUNT returns a row even when nothing matches, so the test is on the value "0" and not on an
    // empty result alone.
    return !q.isEmpty() && q.text(QStringLiteral("hasil")) != u"0";
}

// Fills only the accounts of the given ledger; the rest of the structure keeps its defaults. The
// integration code and the kind matter for insurance alone.
rules::FeeLedgerAccounts ReadFeeLedgerAccounts(rules::FeeLedger ledger, const QString& kode_integrasi, const QString& jenis)
{
    rules::FeeLedgerAccounts a;
    switch (ledger) {
    case rules::FeeLedger::Notary:
        a.titipan = GetParam(QStringLiteral("KODE_PERK_HUTANG_NOTARIS"), QStringLiteral("20113")).trimmed();
        break;
    case rules::FeeLedger::Insurance: {
        zdb::SqlQuery q;
        store::OpenKeyed(q, QStringLiteral("SELECT kode_perk_premi, kode_perk_notariel FROM %1.kre_integrasi WHERE kode_integrasi = :key")
                                .arg(DbName),
                         kode_integrasi);
        // KindJiwa takes the kode_perk_notariel account, any other kind the kode_perk_premi one.
        // Without a matching kre_integrasi row titipan stays empty, though the two settings below
        // are still read.
        if (!q.isEmpty())
            a.titipan = q.text(jenis == rules::KindJiwa ? QStringLiteral("kode_perk_notariel") : QStringLiteral("kode_perk_premi")).trimmed();
        a.feeAsuransi = GetParam(QStringLiteral("KODE_PERK_FEE_ASURANSI"), QStringLiteral("40203")).trimmed();
        a.rabAsuransi = GetParam(QStringLiteral("KODE_PERK_RAB_ASURANSI"), QStringLiteral("2130505")).trimmed();
        break;
    }
    case rules::FeeLedger::HandlingCost:
        a.piutang = GetParam(QStringLiteral("KODE_PERK_BIAYA_PENANGANAN"), QStringLiteral("113990415")).trimmed();
        break;
    }
    return a;
}

// The caller supplies the id beforehand: it becomes the ledger row's key, the link from the notary
// deductions and the argument of the posting call.
QStringList FeeLedgerScript(const FeeLedgerSave& s)
{
    using rules::FeeLedger;
    const QString id = QString::number(s.id);
    const QString account = QuotedStr(s.no_rekening);
    QStringList script = NewScript();
    // The loan locked and its money held read again first: a second teller
    // drawing on the same money waits here and then sees this row.
    script << QStringLiteral("CALL %1.sp_KreKunciTitipan(%2, %3, %4, %5, %6);")
                  .arg(DbName, QuotedStr(rules::FeeLedgerModule(s.ledger)), account, QuotedStr(s.jenis), QuotedStr(s.kode_trans),
                       s.pokok.toSql(2));
    // Each insert fills its placeholders in one arg call, which replaces them in a single pass.
    // Chained calls would also replace a %1 typed into the description.
    switch (s.ledger) {
    case FeeLedger::Notary:
        script << QStringLiteral("INSERT INTO %1.notaris_trans (krenotaris_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                 "kuitansi, pokok, keterangan, userid, kode_kantor, trans_id_source, kode_perk) VALUES (%2, %3, %4, %5, "
                                 "%6, %7, %8, %9, %10, %11, 0, %12);")
                      .arg(DbName, id, SqlDate(s.tgl_trans), account, QuotedStr(rules::FeeFamily(s.kode_trans)), QuotedStr(s.kode_trans),
                           QuotedStr(s.kuitansi), s.pokok.toSql(2), QuotedStr(s.keterangan),
                           QuotedStr(s.userid), QuotedStr(s.kode_kantor), QuotedStr(s.kode_perk));
        // These rows carry the new ledger row's id in trans_id_source, whereas the ledger row
        // itself stores 0 there. An empty list adds no statement.
        for (const NotaryDeduction& d : s.deductions)
            script << QStringLiteral("INSERT INTO %1.pembayaran_notaris (ndk_id, kode_group_ndk, no_rekening, jumlah, tgl_trans, `user`, "
                                     "trans_id_source) VALUES (%2, %3, %4, %5, %6, %7, %8);")
                          .arg(DbName, QString::number(d.ndk_id.toLongLong()), QuotedStr(d.kode_group_ndk), account, d.jumlah.toSql(2),
                               SqlDate(s.tgl_trans), QuotedStr(s.userid), QuotedStr(id));
        break;
    case FeeLedger::Insurance: {
        // Commission and policy fee are stored for code 301 only; with 302 both columns get 0,
        // whatever the fields hold.
        const bool commission = s.kode_trans == u"301";
        script << QStringLiteral("INSERT INTO %1.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, pokok, "
                                 "komisi, fee_polis, keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_ass) VALUES (%2, "
                                 "%3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, 0, %14, %15);")
                      .arg(DbName, id, SqlDate(s.tgl_trans), account, QuotedStr(rules::FeeFamily(s.kode_trans)), QuotedStr(s.kode_trans),
                           QuotedStr(s.kuitansi), s.pokok.toSql(2), commission ? s.komisi.toSql(2) : QStringLiteral("0"),
                           commission ? s.fee_polis.toSql(2) : QStringLiteral("0"), QuotedStr(s.keterangan), QuotedStr(s.userid),
                           QuotedStr(s.kode_kantor), QuotedStr(s.jenis), QuotedStr(s.kode_perk));
        break;
    }
    case FeeLedger::HandlingCost:
        // The family is the fixed '300' for charges and payments alike, so kode_trans alone tells
        // them apart and HandlingCostOwed must sum by it.
        script << QStringLiteral("INSERT INTO %1.kre_biaya_pengurusan (krebiaya_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                 "kuitansi, pokok, keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_biaya) VALUES (%2, "
                                 "%3, %4, '300', %5, %6, %7, %8, %9, %10, 0, %11, %12);")
                      .arg(DbName, id, SqlDate(s.tgl_trans), account, QuotedStr(s.kode_trans), QuotedStr(s.kuitansi), s.pokok.toSql(2),
                           QuotedStr(s.keterangan), QuotedStr(s.userid),
                           QuotedStr(s.kode_kantor), QuotedStr(s.jenis), QuotedStr(s.kode_perk));
        break;
    }
    // The last arm takes every ledger that is neither notary nor insurance, so a new ledger needs
    // its own arm here as well as a case above.
    const char* procedure = s.ledger == FeeLedger::Notary ? "sp_posting_jurnal_notaris"
        : s.ledger == FeeLedger::Insurance                ? "sp_posting_jurnal_ass"
                                                          : "sp_posting_jurnal_biaya_penanganan";
    // Posting comes last because the procedure receives nothing but the id, so the row it names
    // must already be inserted.
    script << QStringLiteral("CALL %1.%2(%3);").arg(DbName, QString::fromLatin1(procedure), id);
    return script;
}

}  // namespace loan
