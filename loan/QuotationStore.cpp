/*
 * Loan, transaction, penalty, fee and waiver rows are read from the server and turned into plain
 * structures for the early-termination rules. ReadQuotationLoan comes first, since
 * ReadQuotationInput takes the account number and several figures from its result. A loan or
 * waiver that does not exist is no error: it comes back with found false and the other members at
 * their defaults, so callers test found first.
 */
#include "loan/QuotationStore.h"

#include "core/DateUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/StoreSql.h"
#include "platform/db/SqlQuery.h"

namespace loan {

QuotationLoan ReadQuotationLoan(const QString& no_rekening)
{
    zdb::SqlQuery q;
    // EXISTS yields 0 or 1 whatever the number of 100 rows; joining kretrans instead would repeat
    // the loan once per disbursement row.
    store::OpenKeyed(q,
                     QStringLiteral("SELECT k.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, k.verifikasi, k.type_kredit, "
                                    "k.tgl_lunas, k.tgl_realisasi, k.jml_pinjaman, k.tunggakan_no_rek_old, k.is_advance, "
                                    "EXISTS (SELECT 1 FROM %1.kretrans t WHERE t.no_rekening = k.no_rekening AND t.my_kode_trans = "
                                    "'100') AS cair FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE "
                                    "k.no_rekening = :key")
                         .arg(DbName),
                     no_rekening.trimmed());
    QuotationLoan l;
    if (q.isEmpty())
        return l;
    l.found = true;
    l.no_rekening = q.text(QStringLiteral("no_rekening"));
    l.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    l.verifikasi = q.text(QStringLiteral("verifikasi")).trimmed();
    l.type_kredit = q.text(QStringLiteral("type_kredit")).trimmed();
    // The "no date" of the older rows counts as not paid off.
    const QDate lunas = q.date(QStringLiteral("tgl_lunas"));
    // 1900-01-01 and anything earlier become a null date, while 1900-01-02 would be kept as a real
    // one.
    l.tgl_lunas = lunas.isValid() && lunas > QDate(1900, 1, 1) ? lunas : QDate();
    l.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
    l.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    l.tunggakan_no_rek_old = q.amount(QStringLiteral("tunggakan_no_rek_old"));
    l.is_advance = q.integer(QStringLiteral("is_advance")) == 1;
    l.disbursed = q.integer(QStringLiteral("cair")) == 1;
    return l;
}

rules::QuotationInput ReadQuotationInput(const QuotationLoan& l, const QDate& Q, Amount biayaTagih)
{
    rules::QuotationInput in;
    in.Q = Q;
    in.tgl_lunas = l.tgl_lunas;
    in.tgl_realisasi = l.tgl_realisasi;
    in.tunggakan_no_rek_old = l.tunggakan_no_rek_old;
    in.biayaTagih = biayaTagih;
    zdb::SqlQuery rows;
    // Takes the codes starting with 1 or 3 and, of those starting with 2, only 200. The id breaks
    // ties, so rows of one day keep a fixed order. The % in '1%' has no digit after it, so arg()
    // leaves it alone.
    store::OpenKeyed(rows,
                     QStringLiteral("SELECT my_kode_trans, tgl_trans, pokok, bunga FROM %1.kretrans WHERE no_rekening = :key AND "
                                    "(my_kode_trans LIKE '1%' OR my_kode_trans = '200' OR my_kode_trans LIKE '3%') ORDER BY tgl_trans, "
                                    "kretrans_id")
                         .arg(DbName),
                     l.no_rekening);
    // Columns are read by position here, so a change to the SELECT list must be matched in this
    // loop.
    for (int r = 0; r < rows.rowCount(); ++r)
        in.rows.push_back({rows.value(r, 0).toString().trimmed(), rows.value(r, 1).toDate(),
                           Amount::fromText(rows.value(r, 2).toString()), Amount::fromText(rows.value(r, 3).toString())});
    // The function refills the session's penalty rows of the loan for Q.
    zdb::SqlQuery penalties;
    // The returned total is not read. The call has to come before the next query, which reads the
    // rows it leaves in the work table.
    store::OpenKeyed(penalties, QStringLiteral("SELECT %1.get_total_denda(:key, %2) AS hasil").arg(DbName, SqlDate(Q)), l.no_rekening);
    // Late days count only while an instalment is short. Due 1 March with Q on 11 March and
    // 400,000 paid of 500,000 gives 10; paid in full gives 0, and a due date after Q gives 0
    // through GREATEST.
    store::OpenKeyed(penalties,
                     QStringLiteral("SELECT tgl_jt_tempo, denda, byr_denda, IF(byr_pokok + byr_bunga < pokok + bunga, "
                                    "GREATEST(DATEDIFF(%2, tgl_jt_tempo), 0), 0) AS hari_denda FROM %1.test WHERE no_rekening = :key "
                                    "ORDER BY tgl_jt_tempo")
                         .arg(DbName, SqlDate(Q)),
                     l.no_rekening);
    for (int r = 0; r < penalties.rowCount(); ++r) {
        rules::PenaltyRow p;
        p.denda = Amount::fromText(penalties.value(r, 1).toString());
        // A negative penalty counts as zero, so it cannot reduce the others; the row still goes in
        // with its paid amount and days.
        if (p.denda.isNegative())
            p.denda = Amount();
        p.byr_denda = Amount::fromText(penalties.value(r, 2).toString());
        p.hari_denda = penalties.value(r, 3).toInt();
        in.penalties.push_back(p);
    }
    zdb::SqlQuery fees;
    // Rows passing the no_bss test are counted and their adm summed; a row whose adm equals the
    // fee is summed but not counted. With a fee of 10,000, one row of each kind at 10,000 gives a
    // count of 1 and 20,000 paid. Having no GROUP BY, the query returns 0 and 0 when the loan has
    // no disbursement.
    store::OpenKeyed(fees,
                     QStringLiteral("SELECT COUNT(IF(t.no_bss <> '', 1, NULL)) AS jumlah, IFNULL(SUM(IF(t.no_bss <> '' OR t.adm = %2, "
                                    "t.adm, 0)), 0) AS dibayar FROM (SELECT tgl_trans, no_rekening_tabungan FROM %1.kretrans WHERE "
                                    "no_rekening = :key AND my_kode_trans = '100' ORDER BY tgl_trans, kretrans_id LIMIT 1) c JOIN "
                                    "%1.tabtrans t ON t.no_rekening = c.no_rekening_tabungan AND t.tgl_trans BETWEEN c.tgl_trans AND %3")
                         .arg(DbName, biayaTagih.toSql(2), SqlDate(Q)),
                     l.no_rekening);
    in.collections = fees.integer(QStringLiteral("jumlah"));
    in.collectionFeesPaid = fees.amount(QStringLiteral("dibayar"));
    return in;
}

ApprovedWaiver ReadApprovedWaiver(const QString& no_rekening, const QDate& businessDate)
{
    zdb::SqlQuery q;
    // DATE() drops the time, so a limit of 10 May 09:00 still holds for all of 10 May. Both tables
    // have a disk_denda: the request's is read as asked for, the approval's as granted. The lowest
    // request id wins when several qualify.
    store::OpenKeyed(q,
                     QStringLiteral("SELECT a.bunga, a.denda, a.pinalti, a.biaya_tagih, w.disk_denda AS diminta, a.disk_denda AS "
                                    "disetujui FROM %1.waive_pelunasan w JOIN %1.waive_pelunasan_approval a ON a.id = w.id WHERE "
                                    "w.no_rekening = :key AND a.status_app = '1' AND DATE(w.tgl_max_bayar) >= %2 ORDER BY w.id LIMIT 1")
                         .arg(DbName, SqlDate(businessDate)),
                     no_rekening);
    ApprovedWaiver w;
    if (q.isEmpty())
        return w;
    w.found = true;
    w.bunga = q.amount(QStringLiteral("bunga"));
    w.denda = q.amount(QStringLiteral("denda"));
    w.pinalti = q.amount(QStringLiteral("pinalti"));
    w.biaya_tagih = q.amount(QStringLiteral("biaya_tagih"));
    w.requested = q.amount(QStringLiteral("diminta"));
    w.approved = q.amount(QStringLiteral("disetujui"));
    return w;
}

}  // namespace loan
