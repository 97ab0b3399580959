/*
 * Derives the SQL for the provision listing's work table from one column table, so that the
 * table's definition and the copy into it cannot drift apart. The caller creates the work table
 * with the column text, fills it with the copy statement, and can then run the recap, which reads
 * only the work table. All three results are plain text; the report date stays a named parameter,
 * while table names, conditions and recap bounds are written in.
 */
#include "reports/loan/rules/PpapdbReportSql.h"

#include <QStringList>

namespace zreport::ppapdb {

namespace {

// The work table's columns in their order: name, type, and the view column
// that fills it (none: stays NULL).
struct Column {
    // Goes unquoted into both the table definition and the INSERT list, so it must be a plain
    // column name.
    const char* name;
    // Everything after the name in the definition, NOT NULL included.
    const char* type;
    // A column declared NOT NULL needs a source, because the copy gives no value to a column
    // without one.
    const char* source;
};

// Name and source often differ, so read them as pairs: jumlah_pokok holds the principal arrears
// (jumlah_tunggakan_pokok), while jumlah_pokok_bulan_ini holds the instalment's principal. A
// source may serve twice, as tgl_realisasi does for tgl_realisasi and tgl_plafond_akad. A new
// entry reaches the definition and, if it has a source, the copy without further edits.
const Column kColumns[] = {
    {"kode_kantor", "char(4) NOT NULL", "kode_kantor"},
    {"no_rekening", "char(25) NOT NULL", "no_rekening"},
    {"no_alternatif", "char(25)", nullptr},
    {"no_spk", "char(50)", nullptr},
    {"nasabah_id", "char(20) NOT NULL", "nasabah_id"},
    {"no_id", "char(30)", nullptr},
    {"telpon", "char(50)", nullptr},
    {"hp", "char(50)", nullptr},
    {"bi_gol_penjamin", "char(5)", nullptr},
    {"bi_sektor_ekonomi", "char(5)", nullptr},
    {"bi_jenis_penggunaan", "char(5)", nullptr},
    {"nm_bi_gol_penjamin", "char(100)", nullptr},
    {"nm_bi_sektor_ekonomi", "char(100)", nullptr},
    {"nm_bi_jenis_penggunaan", "char(100)", nullptr},
    {"kode_group1", "char(5)", "kode_group1"},
    {"kode_group2", "char(5)", "kode_group2"},
    {"kode_group3", "char(5)", "kode_group3"},
    {"kode_group4", "char(5)", "kode_group4"},
    {"kode_group5", "char(50)", "kode_group5"},
    {"kode_asuransi", "char(3)", "kode_asuransi"},
    {"kode_integrasi", "char(5)", "kode_integrasi"},
    {"kode_produk", "char(5)", "kode_produk"},
    {"alamat", "varchar(350)", "alamat"},
    {"nama_nasabah", "char(100)", "nama_nasabah"},
    {"tgl_realisasi", "date", "tgl_realisasi"},
    {"jml_angsuran", "int(11)", "jml_angsuran"},
    {"tgl_jatuh_tempo", "date", "tgl_jatuh_tempo"},
    {"perpanjangan", "int(5)", nullptr},
    {"tgl_tertarik", "date", nullptr},
    {"type_kredit", "char(3)", "type_kredit"},
    {"suku_bunga_per_tahun", "decimal(7,4)", "suku_bunga_per_tahun"},
    {"tgl_plafond_akad", "date", "tgl_realisasi"},
    {"plafond_akad", "decimal(18,2)", "jml_plafond"},
    {"jml_pinjaman", "decimal(18,2)", "jml_pinjaman"},
    {"provisi", "decimal(18,2)", "saldo_provisi"},
    {"adm_lainnya", "decimal(18,2)", "saldo_adm"},
    {"biaya_transaksi", "decimal(18,2)", "saldo_biaya"},
    {"agunan_id1", "char(20)", nullptr},
    {"agunan_id2", "char(20)", nullptr},
    {"agunan_id3", "char(20)", nullptr},
    {"agunan_id4", "char(20)", nullptr},
    {"agunan_id5", "char(20)", nullptr},
    {"baki_debet", "decimal(18,2)", "baki_debet"},
    {"jumlah_pokok_bulan_ini", "decimal(18,2)", "jumlah_angsuran_pokok"},
    {"jumlah_bunga_bulan_ini", "decimal(18,2)", "jumlah_angsuran_bunga"},
    {"jumlah_angsuran_bulan_ini", "decimal(18,2)", "jumlah_angsuran"},
    {"jumlah_pokok", "decimal(18,2)", "jumlah_tunggakan_pokok"},
    {"jumlah_bunga", "decimal(18,2)", "jumlah_tunggakan_bunga"},
    {"jumlah_tunggakan", "decimal(18,2)", "jumlah_tunggakan"},
    {"jumlah_angsuran", "decimal(18,2)", "jumlah_angsuran"},
    {"last_payment", "date", "last_payment"},
    {"tgl_macet", "char(20)", "tgl_macet_terakhir"},
    {"jenis_agunan", "char(10)", "jenis_agunan"},
    {"nm_jenis_agunan", "char(30)", "deskripsi_jenis_agunan"},
    {"ikatan_agunan", "char(1)", "ikatan_agunan"},
    {"persen_ikatan_agunan", "decimal(10,2)", "persen_ikatan_agunan"},
    {"jumlah_diperhitungkan", "decimal(18,2)", "jml_diperhitungkan"},
    {"nm_ikatan_agunan", "char(30)", "deskripsi_ikatan_hukum"},
    {"jaminan", "longtext", "deskripsi_agunan"},
    {"nilai_taksasi_agunan", "decimal(18,2)", "nilai_taksasi_agunan"},
    {"nilai_njop_agunan", "decimal(18,2)", "nilai_njop_agunan"},
    {"nilai_apht_agunan", "decimal(18,2)", "nilai_apht_agunan"},
    {"nilai_harga_pasar", "decimal(18,2)", "nilai_harga_pasar"},
    {"persen_ppap", "decimal(18,2)", "persen_ppapwd"},
    {"jumlah_ppap", "decimal(18,2)", "jml_ppapdb"},
    {"tgl_lunas", "date", "tgl_lunas"},
    {"janji_bayar", "varchar(200)", "janji_bayar"},
    {"ft_pokok", "decimal(10,2)", "ft_hari_pokok"},
    {"ft_bunga", "decimal(10,2)", "ft_hari_bunga"},
    {"ft_jt", "decimal(10,2)", "ft_jt"},
    {"kolek_bi", "varchar(30)", "kolek_bi"},
    {"nm_group1", "varchar(100)", "deskripsi_group1"},
    {"nm_group2", "varchar(100)", "deskripsi_group2"},
    {"nm_group3", "varchar(100)", "deskripsi_group3"},
    {"nm_group4", "varchar(100)", "deskripsi_group4"},
    {"nm_group5", "varchar(100)", "deskripsi_group5"},
    {"deskripsi_produk", "varchar(50)", "deskripsi_produk"},
    {"nama_kantor", "varchar(100)", "nama_kantor"},
    {"ft_hari", "int(11)", "ft_hari"},
    {"pd", "decimal(18,2)", "pd"},
    {"lgd", "decimal(18,2)", "lgd"},
    {"ckpn", "decimal(18,2)", "ckpn"},
};

}  // namespace

QString workTableColumns()
{
    // Gives "kode_kantor char(4) NOT NULL, no_rekening char(25) NOT NULL, ..." with no key and no
    // surrounding brackets.
    QStringList out;
    for (const Column& c : kColumns)
        out << QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.type));
    return out.join(QStringLiteral(", "));
}

QString copySql(const QString& table, const QString& view, const QString& where)
{
    // The two lists grow together, so the n-th target always meets the n-th source. INSERT matches
    // by position, not by name.
    QStringList into, from;
    for (const Column& c : kColumns) {
        // Skipped in both lists: no_alternatif appears in neither, and no_spk after it does not
        // shift the pairs.
        if (!c.source)
            continue;
        into << QLatin1String(c.name);
        from << QLatin1String(c.source);
    }
    // `where` follows directly on the balance test, so it must be empty or start with a blank and
    // "and"; an OR inside it needs its own brackets. Loans with a zero, negative or NULL balance
    // are left out. Nothing here empties the table first, so a second run on the same table would
    // add the rows again.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE tgl_laporan = :tgl2 AND baki_debet > 0%5")
        .arg(table, into.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")), view, where);
}

QString recapSql(const QString& table, const Amount& outstandingFrom, const Amount& outstandingTo)
{
    // The rates are not part of the group key, hence the MIN. Two loans of one group with balances
    // 1,000 and 3,000 and pd 2 and 5 give one row with total_baki_debet 4,000 and pd 2. total_ckpn
    // is therefore summed from the loans' own amounts and need not equal the total balance times
    // the rates shown. total_ppapwd sums jumlah_ppap, which the copy fills from jml_ppapdb.
    return QStringLiteral(
               "SELECT myt.kolek_bi, myt.jenis_agunan, myt.ikatan_agunan, myt.persen_ikatan_agunan, "
               "MIN(myt.persen_ppap) AS persen_ppap, MIN(myt.pd) AS pd, MIN(myt.lgd) AS lgd, "
               "SUM(myt.jumlah_diperhitungkan) AS total_diperhitungkan, SUM(myt.jumlah_ppap) AS total_ppapwd, "
               "SUM(myt.jml_pinjaman) AS total_pinjaman, SUM(myt.baki_debet) AS total_baki_debet, "
               "SUM(myt.ckpn) AS total_ckpn FROM %1 myt WHERE myt.baki_debet >= %2 AND myt.baki_debet <= %3 "
               "GROUP BY myt.kolek_bi, myt.jenis_agunan, myt.persen_ikatan_agunan, myt.ikatan_agunan "
               "ORDER BY myt.kolek_bi, myt.jenis_agunan, myt.persen_ikatan_agunan, myt.ikatan_agunan")
        .arg(table, outstandingFrom.toSql(), outstandingTo.toSql());
}

}  // namespace zreport::ppapdb
