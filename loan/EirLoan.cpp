/*
 * Loads one loan's facts and deferral sums, turns them into the input of the effective-rate rules,
 * and keeps month-end batches apart with a server lock. A screen goes through ReadEirLoan and
 * ReadEirRounding, whose results feed EntryEic or SukuBungaVsOf; both rates come from EicInputOf,
 * so they share one basis. The batch goes through LockBatchLoan instead, which reads a smaller set
 * of columns inside a transaction. ReadDeferrals and LockBatchLoan build their ledger sums from
 * the same column text and read them back by the same names. BatchLock lives on the main
 * connection, so its state is compared with that connection's session id.
 */
#include "loan/EirLoan.h"

#include "core/DataModule.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QSqlQuery>

namespace loan {

// The names come through left joins, so a loan whose customer, product or type row is missing is
// still returned, with empty text for the name.
std::optional<EirLoanFacts> ReadEirLoan(zdb::SqlConnection& c, const QString& no_rekening)
{
    // The ledger sums are scalar subselects, not a join: joining kre_accru_kyd would repeat the
    // loan once per ledger row. Without code-100 rows each sum is 0.
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral(
                                  "SELECT k.no_rekening, k.nasabah_id, IFNULL(n.nama_nasabah, '') AS nama_nasabah, "
                                  "IFNULL(n.alamat, '') AS alamat, k.kode_produk, IFNULL(p.deskripsi_produk, '') AS nm_produk, "
                                  "k.type_kredit, IFNULL(t.deskripsi_type_kredit, '') AS nm_type, k.satuan_waktu_angsuran, "
                                  "k.verifikasi, k.tgl_realisasi, k.tgl_jatuh_tempo, k.jml_pinjaman, k.saldo_akhir, "
                                  "k.jml_angsuran, k.tgl_tagihan, k.flg_annuitas, k.is_advance, k.grace_period, k.suku_bunga, "
                                  "k.suku_bunga_vs, "
                                  "(SELECT IFNULL(SUM(a.provisi), 0) FROM %1.kre_accru_kyd a WHERE a.no_rekening = k.no_rekening "
                                  "AND a.my_kode_trans = '100') AS d_provisi, "
                                  "(SELECT IFNULL(SUM(a.adm_lainnya + a.adm_lainnya1), 0) FROM %1.kre_accru_kyd a "
                                  "WHERE a.no_rekening = k.no_rekening AND a.my_kode_trans = '100') AS d_adm, "
                                  "(SELECT IFNULL(SUM(a.biaya), 0) FROM %1.kre_accru_kyd a WHERE a.no_rekening = k.no_rekening "
                                  "AND a.my_kode_trans = '100') AS d_biaya "
                                  "FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                  "LEFT JOIN %1.kre_produk p ON p.kode_produk = k.kode_produk "
                                  "LEFT JOIN %1.kre_kode_type t ON t.kode_type_kredit = k.type_kredit "
                                  "WHERE k.no_rekening = :rek")
                                  .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    EirLoanFacts l;
    l.no_rekening = q.text(QStringLiteral("no_rekening"));
    l.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    l.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    l.alamat = q.text(QStringLiteral("alamat"));
    l.kode_produk = q.text(QStringLiteral("kode_produk")).trimmed();
    l.nm_produk = q.text(QStringLiteral("nm_produk"));
    l.type_kredit = q.text(QStringLiteral("type_kredit")).trimmed();
    l.nm_type = q.text(QStringLiteral("nm_type"));
    // SukuBungaVsOf compares the unit with upper-case "M", "H" and "B", so a stored "b " has to
    // become "B" here.
    l.satuan_waktu_angsuran = q.text(QStringLiteral("satuan_waktu_angsuran")).trimmed().toUpper();
    l.verifikasi = q.text(QStringLiteral("verifikasi")).trimmed();
    l.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    l.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    l.pokok_saldo_akhir = q.amount(QStringLiteral("saldo_akhir"));
    // Read as a double first, because toInt() gives 0 for text with decimals: "12.00" becomes 12
    // this way.
    l.jml_angsuran = static_cast<int>(q.text(QStringLiteral("jml_angsuran")).toDouble());
    l.tgl_tagihan = q.text(QStringLiteral("tgl_tagihan")).toInt();
    l.flg_annuitas = q.text(QStringLiteral("flg_annuitas")).toInt();
    l.is_advance = q.text(QStringLiteral("is_advance")).toInt();
    l.grace_period = q.text(QStringLiteral("grace_period")).toInt();
    l.suku_bunga_per_tahun = q.text(QStringLiteral("suku_bunga")).toDouble();
    l.suku_bunga_vs = q.text(QStringLiteral("suku_bunga_vs")).toDouble();
    l.provisi = q.amount(QStringLiteral("d_provisi"));
    l.adm = q.amount(QStringLiteral("d_adm"));
    l.biaya = q.amount(QStringLiteral("d_biaya"));
    return l;
}

EirRounding ReadEirRounding()
{
    EirRounding r;
    bool ok = false;
    const qint64 multiple = GetParam(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN"), QStringLiteral("0")).trimmed().toLongLong(&ok);
    // Only a whole number above zero counts as a multiple: "500" gives 500, while "-5", "12.5" and
    // an empty text all give 0.
    r.multiple = ok && multiple > 0 ? Amount::fromInt(multiple) : Amount();
    r.digits = GetParam(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"), QStringLiteral("0")).trimmed().toInt();
    return r;
}

// The advance flag and the annuity months are left at the rule's defaults; SukuBungaVsOf sets them
// on its own copy, so EntryEic is not affected by them.
rules::EicInput EicInputOf(const EirLoanFacts& l, const EirRounding& r)
{
    rules::EicInput in;
    in.principal = l.jml_pinjaman;
    in.ratePercent = l.suku_bunga_per_tahun;
    in.term = l.jml_angsuran;
    in.typeCode = l.type_kredit;
    in.productCode = l.kode_produk;
    in.roundingMultiple = r.multiple;
    in.roundingDigits = r.digits;
    return in;
}

std::optional<double> EntryEic(const EirLoanFacts& l, const EirRounding& r)
{
    // Any non-zero flag returns the yearly rate here, whereas SukuBungaVsOf accepts only 1: a
    // monthly loan with flag 2 has a rate from this function and none from that one.
    if (l.flg_annuitas != 0)
        return l.suku_bunga_per_tahun;
    return rules::ContractualEffectiveRate(EicInputOf(l, r));
}

namespace {

// The sums of kre_accru_kyd behind DeferralFigures at `date`, as columns
// d_ (deferred), a_ (released) and s_ (still deferred) of provisi, adm and
// biaya.
QString deferralColumns(const QDate& date)
{
    // With 1200 booked under code 100 and 300 under code 200 by the date, the columns give d 1200,
    // a 300 and s 900. The d sum ignores the date. The s sum takes whole code ranges, so a row of
    // code 150 counts in s but not in d.
    QStringList columns;
    for (const auto& [name, expr] : {std::pair{"provisi", "provisi"}, std::pair{"adm", "adm_lainnya + adm_lainnya1"},
                                     std::pair{"biaya", "biaya"}}) {
        const QString e = QString::fromLatin1(expr);
        const QString n = QString::fromLatin1(name);
        columns << QStringLiteral("IFNULL(SUM(IF(my_kode_trans = '100', %1, 0)), 0) AS d_%2").arg(e, n)
                << QStringLiteral("IFNULL(SUM(IF(my_kode_trans = '200' AND tgl_trans <= :d, %1, 0)), 0) AS a_%2").arg(e, n)
                << QStringLiteral("IFNULL(SUM(IF(tgl_trans <= :d AND FLOOR(my_kode_trans / 100) = 1, %1, 0)) "
                                  "- SUM(IF(tgl_trans <= :d AND FLOOR(my_kode_trans / 100) = 2, %1, 0)), 0) AS s_%2")
                       .arg(e, n);
    }
    // The date goes in as quoted text, not as a bound value, because LockBatchLoan places these
    // columns in a text of several statements that binds nothing.
    return columns.join(u',').replace(QStringLiteral(":d"), QuotedStr(date.toString(Qt::ISODate)));
}

// Takes a callable that returns the amount of a named column, so a SqlQuery and a raw QSqlQuery
// row are mapped alike. The names must match those built by deferralColumns.
template <class Row>
DeferralFigures deferralsOf(const Row& amount)
{
    DeferralFigures f;
    f.provisi = amount(QStringLiteral("d_provisi"));
    f.adm = amount(QStringLiteral("d_adm"));
    f.biaya = amount(QStringLiteral("d_biaya"));
    f.amor_provisi = amount(QStringLiteral("a_provisi"));
    f.amor_adm = amount(QStringLiteral("a_adm"));
    f.amor_biaya = amount(QStringLiteral("a_biaya"));
    f.saldo_provisi = amount(QStringLiteral("s_provisi"));
    f.saldo_adm = amount(QStringLiteral("s_adm"));
    f.saldo_biaya = amount(QStringLiteral("s_biaya"));
    return f;
}

}  // namespace

DeferralFigures ReadDeferrals(zdb::SqlConnection& c, const QString& no_rekening, const QDate& date)
{
    // An aggregate without GROUP BY yields one row even when nothing matches, so an account
    // without ledger rows gives zeros and no emptiness check is needed.
    zdb::SqlQuery q(&c, StatementPrefix()
                            + QStringLiteral("SELECT %1 FROM %2.kre_accru_kyd WHERE no_rekening = :rek").arg(deferralColumns(date), DbName));
    q.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    q.openOrThrow();
    return deferralsOf([&q](const QString& field) { return q.amount(field); });
}

BatchLoan LockBatchLoan(zdb::SqlConnection& c, BatchRun run, const QString& no_rekening, const QDate& date)
{
    const QString account = c.quote(no_rekening.trimmed());
    const QString day = QuotedStr(date.toString(Qt::ISODate));
    // For Eir a computation of any date counts as done; for Amortisation only an assessment of
    // this very date does.
    const QString done =
        run == BatchRun::Eir
            ? QStringLiteral("(SELECT COUNT(*) FROM %1.master_eir WHERE no_rekening = %2)").arg(DbName, account)
            : QStringLiteral("(SELECT COUNT(*) FROM %1.ckpn_individual_batch WHERE no_rekening = %2 AND tgl = %3)").arg(DbName, account, day);
    // The two stored functions are called only for the run that uses their results. The callback
    // tests the same condition before it reads these columns.
    const QString figures = run == BatchRun::Amortisation
                                ? QStringLiteral(", %1.get_kolek_bi(%2, %3) AS kolek, %1.get_next_angsuran(%2, %3) AS next_angsuran")
                                      .arg(DbName, account, day)
                                : QString();
    // The transaction and three statements, one round trip: the lock
    // first; the reads after it see what was committed before the lock was
    // granted.
    const QString sql =
        StatementPrefix()
        + QStringLiteral("SELECT type_kredit, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, tgl_tagihan, flg_annuitas, "
                         "suku_bunga, suku_bunga_vs FROM %1.kredit WHERE no_rekening = %2 FOR UPDATE;\r\n"
                         "SELECT %3 AS done%4, %5 FROM %1.kre_accru_kyd WHERE no_rekening = %2;\r\n"
                         "SELECT angsuran_ke, tgl_trans, pokok, bunga FROM %1.kretrans WHERE my_kode_trans = '200' "
                         "AND no_rekening = %2 ORDER BY angsuran_ke")
              .arg(DbName, account, done, figures, deferralColumns(date));
    BatchLoan b;
    const bool ok = c.startTransaction(sql, [&](QSqlQuery& q) {
        // A missing loan does not stop the reading: found stays false, the other sets are still
        // read, and the caller has to test found. Unit, grace period and advance flag are not
        // selected and keep their defaults, so these facts are not enough for SukuBungaVsOf.
        if (q.next()) {
            b.found = true;
            EirLoanFacts& l = b.facts;
            l.no_rekening = no_rekening.trimmed();
            l.type_kredit = q.value(0).toString().trimmed();
            l.tgl_realisasi = q.value(1).toDate();
            l.tgl_jatuh_tempo = q.value(2).toDate();
            l.jml_pinjaman = Amount::fromText(q.value(3).toString());
            l.jml_angsuran = static_cast<int>(q.value(4).toString().toDouble());
            l.tgl_tagihan = q.value(5).toString().toInt();
            l.flg_annuitas = q.value(6).toString().toInt();
            l.suku_bunga_per_tahun = q.value(7).toString().toDouble();
            l.suku_bunga_vs = q.value(8).toString().toDouble();
        }
        // The second set always has its one aggregate row, so having none means the statement
        // failed. The third may be empty: a loan without code-200 rows leaves billed empty.
        if (!q.nextResult() || !q.next())
            return false;
        b.done = q.value(QStringLiteral("done")).toLongLong() > 0;
        b.deferrals = deferralsOf([&q](const QString& field) { return Amount::fromText(q.value(field).toString()); });
        b.facts.provisi = b.deferrals.provisi;
        b.facts.adm = b.deferrals.adm;
        b.facts.biaya = b.deferrals.biaya;
        if (run == BatchRun::Amortisation) {
            b.kolektibilitas = q.value(QStringLiteral("kolek")).toString().toInt();
            b.next_angsuran = q.value(QStringLiteral("next_angsuran")).toString().toInt();
        }
        if (!q.nextResult())
            return false;
        while (q.next())
            b.billed.push_back({q.value(0).toInt(), q.value(1).toDate(), Amount::fromText(q.value(2).toString()),
                                Amount::fromText(q.value(3).toString())});
        return true;
    });
    if (!ok) {
        // The connection may hold no error when a result set was simply absent; the fixed message
        // covers that case.
        const QSqlError e = c.lastError();
        throw zdb::DbError(e.isValid() ? zdb::errorMessage(e) : QStringLiteral("Data pinjaman tidak terbaca"), e.nativeErrorCode().toInt());
    }
    return b;
}

SukuBungaVs SukuBungaVsOf(const EirLoanFacts& l, const EirRounding& r)
{
    SukuBungaVs out;
    const QString unit = l.satuan_waktu_angsuran;
    // These cases need no computation and are settled first, so a weekly loan gets its yearly rate
    // whatever its flag.
    if (l.flg_annuitas == 1 || unit == u"M" || unit == u"H") {
        out.rate = l.suku_bunga_per_tahun;
        return out;
    }
    if (l.flg_annuitas != 0 || unit != u"B")
        return out;
    rules::EicInput in = EicInputOf(l, r);
    in.inAdvance = l.is_advance == 1;
    // With 24 instalments and a grace period of 3 this is 21, while the term itself stays 24.
    in.annuityMonths = l.jml_angsuran - l.grace_period;
    out.rate = rules::ContractualEffectiveRate(in);
    out.failed = !out.rate;
    return out;
}

// GET_LOCK names are shared by the whole server, hence the database name in front; MySQL accepts
// at most 64 characters. The lock may be refused, so the owner has to ask held() after
// construction.
BatchLock::BatchLock(const QString& key) : name_(QStringLiteral("%1.%2").arg(DbName, key).left(64)) { take(); }

bool BatchLock::take()
{
    error_.clear();
    try {
        // A timeout of 0 answers at once instead of waiting: 1 when granted, 0 when another
        // session has the lock.
        held_ = GetSQLValue(QStringLiteral("SELECT GET_LOCK(%1, 0)").arg(QuotedStr(name_))) == u"1";
    } catch (const zdb::DbError& e) {
        held_ = false;
        error_ = e.message();
    }
    // Read after the query, since the query itself may have reopened the connection under a new
    // id.
    session_ = CreateDataModule()->MyCon2.connectionId();
    return held_;
}

bool BatchLock::keep()
{
    // The same session id means the server has not freed the lock. An object that was refused
    // earlier tries again through take().
    if (held_ && CreateDataModule()->MyCon2.connectionId() == session_)
        return true;
    return take();
}

bool BatchLock::confirm()
{
    if (held_) {
        try {
            // A killed session is found here: the read reconnects, and on
            // the new session the lock is not ours.
            const bool ours =
                GetSQLValue(QStringLiteral("SELECT IS_USED_LOCK(%1) = CONNECTION_ID()").arg(QuotedStr(name_))) == u"1";
            if (ours && CreateDataModule()->MyCon2.connectionId() == session_)
                return true;
        } catch (const zdb::DbError& e) {
            // No new attempt is made when the server cannot be asked. With held_ cleared, the next
            // keep() or confirm() goes straight to take().
            held_ = false;
            error_ = e.message();
            return false;
        }
    }
    return take();
}

BatchLock::~BatchLock()
{
    // If the lock passed to another session meanwhile, RELEASE_LOCK leaves it alone, as it frees
    // only a lock of its own session.
    if (held_)
        RunSQL(QStringLiteral("DO RELEASE_LOCK(%1)").arg(QuotedStr(name_)));
}

}  // namespace loan
