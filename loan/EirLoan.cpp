#include "loan/EirLoan.h"

#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

namespace loan {

std::optional<EirLoanFacts> ReadEirLoan(zdb::SqlConnection& c, const QString& no_rekening)
{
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
    l.satuan_waktu_angsuran = q.text(QStringLiteral("satuan_waktu_angsuran")).trimmed().toUpper();
    l.verifikasi = q.text(QStringLiteral("verifikasi")).trimmed();
    l.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    l.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    l.pokok_saldo_akhir = q.amount(QStringLiteral("saldo_akhir"));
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
    r.multiple = ok && multiple > 0 ? Amount::fromInt(multiple) : Amount();
    r.digits = GetParam(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"), QStringLiteral("0")).trimmed().toInt();
    return r;
}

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
    if (l.flg_annuitas != 0)
        return l.suku_bunga_per_tahun;
    return rules::ContractualEffectiveRate(EicInputOf(l, r));
}

DeferralFigures ReadDeferrals(zdb::SqlConnection& c, const QString& no_rekening, const QDate& date)
{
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
    QString sql = QStringLiteral("SELECT %1 FROM %2.kre_accru_kyd WHERE no_rekening = :rek").arg(columns.join(u','), DbName);
    sql.replace(QStringLiteral(":d"), QuotedStr(date.toString(Qt::ISODate)));
    zdb::SqlQuery q(&c, StatementPrefix() + sql);
    q.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    q.openOrThrow();
    DeferralFigures f;
    f.provisi = q.amount(QStringLiteral("d_provisi"));
    f.adm = q.amount(QStringLiteral("d_adm"));
    f.biaya = q.amount(QStringLiteral("d_biaya"));
    f.amor_provisi = q.amount(QStringLiteral("a_provisi"));
    f.amor_adm = q.amount(QStringLiteral("a_adm"));
    f.amor_biaya = q.amount(QStringLiteral("a_biaya"));
    f.saldo_provisi = q.amount(QStringLiteral("s_provisi"));
    f.saldo_adm = q.amount(QStringLiteral("s_adm"));
    f.saldo_biaya = q.amount(QStringLiteral("s_biaya"));
    return f;
}

SukuBungaVs SukuBungaVsOf(const EirLoanFacts& l, const EirRounding& r)
{
    SukuBungaVs out;
    const QString unit = l.satuan_waktu_angsuran;
    if (l.flg_annuitas == 1 || unit == u"M" || unit == u"H") {
        out.rate = l.suku_bunga_per_tahun;
        return out;
    }
    if (l.flg_annuitas != 0 || unit != u"B")
        return out;
    rules::EicInput in = EicInputOf(l, r);
    in.inAdvance = l.is_advance == 1;
    in.annuityMonths = l.jml_angsuran - l.grace_period;
    out.rate = rules::ContractualEffectiveRate(in);
    out.failed = !out.rate;
    return out;
}

BatchLock::BatchLock(const QString& key) : name_(QStringLiteral("%1.%2").arg(DbName, key).left(64))
{
    try {
        held_ = GetSQLValue(QStringLiteral("SELECT GET_LOCK(%1, 0)").arg(QuotedStr(name_))) == u"1";
    } catch (const zdb::DbError&) {
        held_ = false;
    }
}

BatchLock::~BatchLock()
{
    if (held_)
        RunSQL(QStringLiteral("DO RELEASE_LOCK(%1)").arg(QuotedStr(name_)));
}

}  // namespace loan
