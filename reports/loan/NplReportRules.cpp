/*
 * Builds the SQL text and the small decisions of the non-performing loan report; nothing here
 * opens a connection or runs a statement. One column table feeds the work table's definition, its
 * name and type lists and the INSERT from the view, so a column's place there carries through to
 * all of them. The work table is filled first, then the detail, summary and totals statements read
 * from it. The placeholders stay in the text for the caller to fill. The FID groups are expressed
 * twice, as SQL and as a C++ test, and the two have to change together.
 */
#include "reports/loan/NplReportRules.h"

namespace zreport::npl {

namespace {

struct Column { const char* name; const char* type; };
// The order is a contract: names and types are looked up by the same index, and the INSERT pairs
// its two lists by position. The type text is also parsed by the staging code for its width check,
// so a width changed here moves that check as well.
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
        // A column not declared NOT NULL gets an explicit default, so an INSERT may leave it out,
        // as the loan-by-loan lines do with the two slik_ columns.
        if (!d.contains(QStringLiteral("NOT NULL")))
            d += name == u"tunggakan_hari" ? QStringLiteral(" default '0'") : QStringLiteral(" default NULL");
        defs << d;
    }
    return defs.join(QStringLiteral(", "));
}

const QStringList& workTableNames()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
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
    // Counting from the first of the month keeps month lengths out of it: for 2024-03-15 the range
    // is 2023-08-01 to 2024-01-31. The month comes off before the day; the other way round, the
    // end would be 2024-01-29.
    const QDate month(endDate.year(), endDate.month(), 1);
    return {month.addMonths(-7), month.addMonths(-1).addDays(-1)};
}

QString recommendationWhere()
{
    // Position 0 keeps every loan, also one whose recommendation is NULL; the other positions drop
    // such a loan, since NULL equals neither 'Y' nor 'N'.
    return QStringLiteral(" AND (:cb_rekomendasi_ca = '0' OR kr.rekomendasi_ca = IF(:cb_rekomendasi_ca = '1', 'Y', 'N'))");
}

// The SQL twins of fid2014Range; both must give the same days for the same end date.
QString fid2014FromSql() { return QStringLiteral("(DATE_FORMAT(:tgl2, '%Y-%m-01') - INTERVAL 7 MONTH)"); }
QString fid2014ToSql() { return QStringLiteral("(DATE_FORMAT(:tgl2, '%Y-%m-01') - INTERVAL 1 MONTH - INTERVAL 1 DAY)"); }

// The FID groups go by the loan's own term and disbursement (the view's
// _kredit columns), as the loan-by-loan test does, also for a loan of type
// 300 whose printed period is its current extension.
QString viewFidWhere()
{
    // Instalments elapsed: a term of 24 with 18 left gives 6 and falls in group 1, with 17 left it
    // gives 7 and needs a reached FID date for group 2. With more than 6 elapsed and a NULL
    // tgl_fid, a loan is in neither group.
    const QString elapsed = QStringLiteral("(kr.jml_angsuran_kredit - kr.sisa_bulan_angsuran)");
    return QStringLiteral(" AND (:cb_fid = '0'"
                          " OR (:cb_fid = '1' AND (") + elapsed + QStringLiteral(" <= 6 OR kr.tgl_fid > :tgl2))"
                          " OR (:cb_fid = '2' AND (") + elapsed + QStringLiteral(" > 6 AND kr.tgl_fid <= :tgl2))"
                          " OR (:cb_fid = '3' AND kr.tgl_realisasi_kredit >= ") + fid2014FromSql()
        + QStringLiteral(" AND kr.tgl_realisasi_kredit <= ") + fid2014ToSql() + QStringLiteral("))");
}

QString setBasedInsertSql(const QString& table)
{
    const QStringList& names = workTableNames();
    QStringList selected = names;
    // The view calls this figure ft_angsuran. It is replaced in place so that both lists stay
    // aligned, which requires ang_ke to remain in the column table.
    selected[names.indexOf(QStringLiteral("ang_ke"))] = QStringLiteral("ft_angsuran AS ang_ke");
    // With flg_dev unticked the WHERE holds for no row and the statement inserts nothing, so it
    // can be run whatever the choice.
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", "))
        + QStringLiteral(") SELECT ") + selected.join(QStringLiteral(", "))
        + QStringLiteral(" FROM {DbName}.view_report_npl kr WHERE :flg_dev = '1'{office}{ranges}") + recommendationWhere()
        + viewFidWhere();
}

bool passesFid(Fid fid, const Amount& bakiDebet, int jmlAngsuran, int sisaBulan, const QDate& tglFid,
               const QDate& tglRealisasi, const QDate& endDate)
{
    // A loan with a zero or negative outstanding is refused before the group is looked at, even
    // for Fid::All.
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

// Each IF picks a sort key by the choices; a key that becomes NULL is equal on all rows and leaves
// the order to the next one. With cb_report '0' and cb_fid '3' the keys are thus kode_group2,
// ang_ke, no_rekening.
QString detailSql(const QString& table, const QString& columns)
{
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table
        + QStringLiteral(" ORDER BY IF(:cb_report IN ('1', '2') OR :cb_fid = '3', kode_group2, kolek_bi), "
                         "IF(:cb_report IN ('1', '2'), kolek_bi, NULL), IF(:cb_report IN ('1', '2'), NULL, ang_ke), no_rekening");
}

// The share divides a group's outstanding by that of the whole table: 250 out of 1000 gives 25.00.
// The left join keeps an office missing from the office table, with its names NULL. A class
// outside the listed ones, NULL included, is labelled 'Macet'.
QString summarySql(const QString& table)
{
    // The internal class always reads on five classes; the BI (and OJK)
    // class on four before 2019-12-01.
    const QString labels = QStringLiteral(
        "IF(:cb_kolektibilitas <> '0' AND :tgl2 < '2019-12-01', "
        "CASE kr.kolek_bi WHEN '1' THEN 'Lancar' WHEN '2' THEN 'Kurang Lancar' WHEN '3' THEN 'Diragukan' ELSE 'Macet' END, "
        "CASE kr.kolek_bi WHEN '1' THEN 'Lancar' WHEN '2' THEN 'DPK' WHEN '3' THEN 'Kurang Lancar' "
        "WHEN '4' THEN 'Diragukan' ELSE 'Macet' END)");
    // The work table keeps its own collation; the office table is compared in it.
    return QStringLiteral(
               "SELECT kk.kode_cabang, kr.kode_kantor, kk.nama_kantor, kr.kolek_bi, %2 AS kolektibilitas, "
               "COUNT(*)*1.00 AS jml_map, SUM(kr.jml_pinjaman) AS jml_pinjaman, SUM(kr.baki_debet) AS jml_baki_debet, "
               "SUM(IF(kr.kolek_bi<>1, kr.baki_debet, 0)) AS jml_baki_non_lancar, "
               "ROUND((SUM(kr.baki_debet) / (SELECT SUM(t.baki_debet) FROM %1 t)) * 100, 2) AS persen_rasio "
               "FROM %1 kr LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor COLLATE utf8mb4_unicode_ci = kr.kode_kantor "
               "GROUP BY kr.kode_kantor, kr.kolek_bi ORDER BY kr.kode_kantor, kr.kolek_bi")
        .arg(table, labels);
}

QString totalsSql(const QString& table)
{
    // Without GROUP BY the aggregate returns one row even from an empty table, and IFNULL makes
    // its total 0.
    return QStringLiteral("SELECT IFNULL(SUM(baki_debet), 0) AS cTotalBD, "
                          "IF(:tgl2 >= '2019-12-01', '0', :cb_kolektibilitas) AS cVersiKolek FROM ")
        + table;
}

QString templateFor(int report, Fid fid)
{
    // The officer layouts are chosen before the FID group is considered, so report 1 with Fid2014
    // still prints the internal officer's layout.
    if (report == 1)
        return QStringLiteral("LapNPLAOINT.zrpt");
    if (report == 2)
        return QStringLiteral("LapNPLAOEXT.zrpt");
    return fid == Fid::Fid2014 ? QStringLiteral("LapNPLFID.zrpt") : QStringLiteral("LapNPL.zrpt");
}

}  // namespace zreport::npl
