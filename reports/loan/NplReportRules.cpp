#include "reports/loan/NplReportRules.h"

namespace zreport::npl {

namespace {

QString day(const QDate& d, const Quote& quote) { return quote(d.toString(QStringLiteral("yyyy-MM-dd"))); }

struct Column { const char* name; const char* type; };
const Column kColumns[] = {
    {"no_rekening", "char(25) NOT NULL"}, {"nasabah_id", "char(20) NOT NULL"}, {"kode_kantor", "char(3)"},
    {"kode_unit", "char(4)"}, {"kode_group1", "char(5)"}, {"kode_group2", "char(5)"}, {"kode_group3", "char(5)"},
    {"kode_group4", "char(5)"}, {"kode_group5", "char(50)"}, {"kode_group6", "char(5)"}, {"kode_group7", "char(5)"},
    {"rekomendasi_ca", "char(1)"}, {"jml_rekomendasi", "decimal(18,2)"}, {"keterangan_ca", "char(200)"},
    {"kode_asuransi", "char(3)"}, {"kode_integrasi", "char(5)"}, {"alamat", "varchar(350)"}, {"kecamatan", "varchar(100)"},
    {"kota_kab", "varchar(20)"}, {"kota", "varchar(250)"}, {"domisili_alamat", "varchar(350)"},
    {"domisili_kecamatan", "varchar(100)"}, {"domisili_kota_kab", "varchar(20)"}, {"domisili_kota", "varchar(250)"},
    {"nama_nasabah", "char(100)"}, {"tgl_realisasi", "date"}, {"jml_angsuran", "int(11)"}, {"tgl_jatuh_tempo", "date"},
    {"type_kredit", "char(3)"}, {"suku_bunga_per_tahun", "decimal(7,4)"}, {"jml_pinjaman", "decimal(18,2)"},
    {"agunan_id1", "char(20)"}, {"agunan_id2", "char(20)"}, {"agunan_id3", "char(20)"}, {"agunan_id4", "char(20)"},
    {"agunan_id5", "char(20)"}, {"baki_debet", "decimal(18,2)"}, {"jumlah_pokok", "decimal(18,2)"},
    {"jumlah_bunga", "decimal(18,2)"}, {"jumlah_tunggakan", "decimal(18,2)"}, {"last_payment", "date"}, {"jaminan", "text"},
    {"nilai_taksasi_agunan", "decimal(18,2)"}, {"tgl_lunas", "date"}, {"janji_bayar", "varchar(200)"},
    {"ang_ke", "decimal(10,2)"}, {"tunggakan_hari", "smallint(5)"}, {"ft_pokok", "decimal(18,2)"},
    {"ft_bunga", "decimal(18,2)"}, {"kolek_bi", "varchar(30)"}, {"nm_group1", "varchar(100)"},
    {"nm_group2", "varchar(100)"}, {"nm_group3", "varchar(100)"}, {"nm_group4", "varchar(100)"},
    {"nm_group5", "varchar(100)"}, {"nm_group6", "varchar(100)"}, {"nm_group7", "varchar(100)"},
    {"ikatan_agunan", "VARCHAR(1)"}, {"deskripsi_ikatan_hukum", "VARCHAR(100)"}, {"slik_kode_sektor_ekonomi", "char(6)"},
    {"slik_nama_sektor_ekonomi", "varchar(200)"},
};

}  // namespace

QString workTableColumns()
{
    QStringList defs;
    for (const Column& c : kColumns) {
        const QString name = QString::fromLatin1(c.name);
        QString d = u'`' + name + QStringLiteral("` ") + QString::fromLatin1(c.type);
        if (!d.contains(QStringLiteral("NOT NULL")))
            d += name == u"tunggakan_hari" ? QStringLiteral(" default '0'") : QStringLiteral(" default NULL");
        defs << d;
    }
    return defs.join(QStringLiteral(", "));
}

const QStringList& workTableNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Column& c : kColumns)
            n << QString::fromLatin1(c.name);
        return n;
    }();
    return names;
}

const QStringList& workTableTypes()
{
    static const QStringList types = [] {
        QStringList t;
        for (const Column& c : kColumns)
            t << QString::fromLatin1(c.type);
        return t;
    }();
    return types;
}

std::pair<QDate, QDate> fid2014Range(const QDate& endDate)
{
    const QDate month(endDate.year(), endDate.month(), 1);
    return {month.addMonths(-7), month.addMonths(-1).addDays(-1)};
}

// The FID groups go by the loan's own term and disbursement (the view's
// _kredit columns), as the loan-by-loan test does, also for a loan of type
// 300 whose printed period is its current extension.
Fragment choiceFragments(int rekomendasi, Fid fid, const QDate& endDate, bool setBased, const Quote& quote)
{
    Fragment f;
    if (rekomendasi == 1) {
        f.condition += QStringLiteral(" and kr.rekomendasi_ca = 'Y'");
        f.description += QStringLiteral(", Direkomendasikan CA");
    } else if (rekomendasi == 2) {
        f.condition += QStringLiteral(" and kr.rekomendasi_ca = 'N'");
        f.description += QStringLiteral(", Tidak Direkomendasikan CA");
    }
    const QString end = day(endDate, quote);
    switch (fid) {
    case Fid::All:
        break;
    case Fid::Fid:
        f.description += QStringLiteral(", FID");
        if (setBased)
            f.condition += QStringLiteral(" AND ((kr.jml_angsuran_kredit - kr.sisa_bulan_angsuran) <= 6 OR kr.tgl_fid > %1)").arg(end);
        break;
    case Fid::NonFid:
        f.description += QStringLiteral(", Non FID");
        if (setBased)
            f.condition += QStringLiteral(" AND ((kr.jml_angsuran_kredit - kr.sisa_bulan_angsuran) > 6 AND kr.tgl_fid <= %1)").arg(end);
        break;
    case Fid::Fid2014: {
        f.description += QStringLiteral(", FID-2014");
        if (setBased) {
            const auto [from, to] = fid2014Range(endDate);
            f.condition += QStringLiteral(" AND (kr.tgl_realisasi_kredit >= %1 and kr.tgl_realisasi_kredit <= %2)")
                               .arg(day(from, quote), day(to, quote));
        }
        break;
    }
    }
    return f;
}

QStringList setBasedStatements(const QString& dbName, const QString& table, const QDate& reportDate, const QString& where2,
                               const Quote& quote)
{
    const QString d = day(reportDate, quote);
    const QStringList& names = workTableNames();
    QStringList selected = names;
    selected[names.indexOf(QStringLiteral("ang_ke"))] = QStringLiteral("ft_angsuran AS ang_ke");
    return {QStringLiteral("SELECT %1 INTO @pv_per_tgl").arg(d), QStringLiteral("SELECT %1 INTO @pv_tgl_akhir").arg(d),
            QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4.view_report_npl kr WHERE 1 %5")
                .arg(table, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")), dbName, where2)};
}

bool passesFid(Fid fid, const Amount& bakiDebet, int jmlAngsuran, int sisaBulan, const QDate& tglFid,
               const QDate& tglRealisasi, const QDate& endDate)
{
    if (!(bakiDebet > Amount()))
        return false;
    const int elapsed = jmlAngsuran - sisaBulan;
    switch (fid) {
    case Fid::All: return true;
    case Fid::Fid: return elapsed <= 6 || (tglFid.isValid() && endDate < tglFid);
    case Fid::NonFid: return elapsed >= 7 && tglFid.isValid() && endDate >= tglFid;
    case Fid::Fid2014: {
        const auto [from, to] = fid2014Range(endDate);
        return tglRealisasi >= from && tglRealisasi <= to;
    }
    }
    return false;
}

QString detailSql(const QString& table, int report, Fid fid)
{
    if (report == 1 || report == 2)
        return QStringLiteral("SELECT * FROM %1 ORDER BY kode_group2, kolek_bi, no_rekening").arg(table);
    if (fid == Fid::Fid2014)
        return QStringLiteral("SELECT * FROM %1 ORDER BY kode_group2, ang_ke, no_rekening").arg(table);
    return QStringLiteral("SELECT * FROM %1 ORDER BY kolek_bi, ang_ke, no_rekening").arg(table);
}

bool fourClassLabels(int kolektibilitas, const QDate& endDate)
{
    // The internal class always reads on five classes; the BI (and OJK)
    // class on four before 2019-12-01.
    return kolektibilitas != 0 && endDate < QDate(2019, 12, 1);
}

QString summarySql(const QString& table, const QString& dbName, bool fourClass)
{
    const QString labels = fourClass
        ? QStringLiteral("CASE kr.kolek_bi WHEN '1' THEN 'Lancar' WHEN '2' THEN 'Kurang Lancar' WHEN '3' THEN 'Diragukan' "
                         "ELSE 'Macet' END")
        : QStringLiteral("CASE kr.kolek_bi WHEN '1' THEN 'Lancar' WHEN '2' THEN 'DPK' WHEN '3' THEN 'Kurang Lancar' "
                         "WHEN '4' THEN 'Diragukan' ELSE 'Macet' END");
    // The work table keeps its own collation; the office table is compared in it.
    return QStringLiteral(
               "SELECT kk.kode_cabang, kr.kode_kantor, kk.nama_kantor, kr.kolek_bi, %3 AS kolektibilitas, "
               "COUNT(*)*1.00 AS jml_map, SUM(kr.jml_pinjaman) AS jml_pinjaman, SUM(kr.baki_debet) AS jml_baki_debet, "
               "SUM(IF(kr.kolek_bi<>1, kr.baki_debet, 0)) AS jml_baki_non_lancar, "
               "ROUND((SUM(kr.baki_debet) / (SELECT SUM(t.baki_debet) FROM %1 t)) * 100, 2) AS persen_rasio "
               "FROM %1 kr LEFT JOIN %2.app_kode_kantor kk ON kk.kode_kantor COLLATE utf8mb4_unicode_ci = kr.kode_kantor "
               "GROUP BY kr.kode_kantor, kr.kolek_bi ORDER BY kr.kode_kantor, kr.kolek_bi")
        .arg(table, dbName, labels);
}

QString versiKolek(int kolektibilitas, const QDate& endDate)
{
    return endDate >= QDate(2019, 12, 1) ? QStringLiteral("0") : QString::number(kolektibilitas);
}

QString templateFor(int report, Fid fid)
{
    if (report == 1)
        return QStringLiteral("LapNPLAOINT.zrpt");
    if (report == 2)
        return QStringLiteral("LapNPLAOEXT.zrpt");
    return fid == Fid::Fid2014 ? QStringLiteral("LapNPLFID.zrpt") : QStringLiteral("LapNPL.zrpt");
}

}  // namespace zreport::npl
