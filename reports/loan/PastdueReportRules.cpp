/*
 * The functions here only build SQL text and the caller runs it, so what binds them is the column
 * names and table aliases they share. selectionSql picks the loans and can take its address
 * expression from chosenAddressSql; exportInsertSql copies finished rows from a table with the
 * columns of resultTableColumns into one with those of exportTableColumns. unreadablePtabSql
 * stands beside that path as a check that returns a message instead of data. Arguments go into the
 * text as they come, without quoting, so each must already be valid SQL.
 */
#include "reports/loan/PastdueReportRules.h"

namespace zreport::pastdue {

QString resultTableColumns()
{
    // The list has no brackets and no trailing comma, so it fits inside those of a CREATE TABLE.
    // selectionSql also returns kode_produk and tgl_fid, which have no column here, so its rows
    // cannot be inserted by position. Figures it does not select, such as baki_debet and ft_pokok,
    // stay NULL until filled.
    return QStringLiteral(
        "no_rekening char(25) NOT NULL, nasabah_id char(20) NOT NULL, kode_kantor char(4) default NULL, "
        "kode_group1 char(5) default NULL, kode_group2 char(5) default NULL, kode_group3 char(5) default NULL, "
        "kode_asuransi char(3) default NULL, kode_integrasi char(5) default NULL, alamat varchar(186) default NULL, "
        "nama_nasabah char(100) default NULL, tgl_realisasi date default NULL, jml_angsuran int(11) default NULL, "
        "tgl_jatuh_tempo date default NULL, type_kredit char(3) default NULL, suku_bunga_per_tahun decimal(7,4) default NULL, "
        "jml_pinjaman decimal(18,2) default NULL, agunan_id1 char(20) default NULL, agunan_id2 char(20) default NULL, "
        "agunan_id3 char(20) default NULL, agunan_id4 char(20) default NULL, agunan_id5 char(20) default NULL, "
        "baki_debet decimal(18,2) default NULL, jumlah_pokok decimal(18,2) default NULL, jumlah_bunga decimal(18,2) default NULL, "
        "jumlah_tunggakan decimal(18,2) default NULL, last_payment date default NULL, jaminan text, "
        "nilai_taksasi_agunan decimal(18,2) default NULL, tgl_lunas date default NULL, janji_bayar varchar(200) default NULL, "
        "ang_ke decimal(10,2) default NULL, ft_pokok decimal(10,2) default NULL, ft_bunga decimal(10,2) default NULL, "
        "kolek_bi varchar(30) default NULL, nm_group1 varchar(100) default NULL, nm_group2 varchar(100) default NULL, "
        "nm_group3 varchar(100) default NULL, ikatan_agunan varchar(1) default NULL, deskripsi_ikatan_hukum varchar(20) default NULL");
}

QString exportTableColumns()
{
    // Each type and width equals that of the same column in resultTableColumns, so a copied value
    // is neither cut nor rounded. A change here belongs there and in both column lists of
    // exportInsertSql too.
    return QStringLiteral(
        "kode_kantor char(4) default NULL, no_rekening char(25) NOT NULL, nama_nasabah char(100) default NULL, "
        "tgl_realisasi date default NULL, jml_angsuran int(11) default NULL, tgl_jatuh_tempo date default NULL, "
        "baki_debet decimal(18,2) default NULL, jumlah_pokok decimal(18,2) default NULL, jumlah_bunga decimal(18,2) default NULL, "
        "jumlah_tunggakan decimal(18,2) default NULL, last_payment date default NULL, jaminan text, "
        "nilai_taksasi_agunan decimal(18,2) default NULL, janji_bayar varchar(200) default NULL, "
        "ft_pokok decimal(10,2) default NULL, ft_bunga decimal(10,2) default NULL, kolek_bi varchar(30) default NULL, "
        "nm_group2 varchar(100) default NULL, nm_group3 varchar(100) default NULL");
}

QString chosenAddressSql(const QString& choice)
{
    // A part with its label, only when the part is not blank.
    auto part = [](const QString& label, const QString& column) {
        // IFNULL keeps a NULL column from turning the whole surrounding CONCAT into NULL. With the
        // label ' RT.', a value of '03' gives ' RT.03', while NULL or blanks give an empty text
        // without the label.
        return QStringLiteral("IF(TRIM(IFNULL(%2, '')) <> '', CONCAT('%1', TRIM(%2)), '')").arg(label, column);
    };
    auto text = [&part](const QString& a, const QString& prefix, const QString& regency, bool neighbourhood) {
        const QString c = a + u'.' + prefix;
        // The string collects the arguments of one SQL CONCAT, so the ", " pieces added between
        // the parts below separate arguments and are not printed.
        QString parts = QStringLiteral("TRIM(IFNULL(%1alamat, ''))").arg(c);
        if (neighbourhood)
            parts += QStringLiteral(", ") + part(QStringLiteral(" RT."), c + QStringLiteral("rt")) + QStringLiteral(", ") + part(QStringLiteral(" RW."), c + QStringLiteral("rw"));
        // The ", " passed as the label of kodepos is different: it is printed, before a postal
        // code that is there. The arg call at the end belongs to the last literal alone, where %1
        // is the regency alias and %2 the column prefix.
        parts += QStringLiteral(", ") + part(QStringLiteral(" KEC."), c + QStringLiteral("kecamatan")) + QStringLiteral(", ") +
                 part(QStringLiteral(" KEL."), c + QStringLiteral("desa")) + QStringLiteral(", ") +
                 part(QStringLiteral(", "), c + QStringLiteral("kodepos")) +
                 QStringLiteral(", ' ', IFNULL(%1.deskripsi_kode_dati, ''), "
                                "IF(TRIM(IFNULL(%2telpon, '')) <> '' OR TRIM(IFNULL(%2hp, '')) <> '', "
                                "CONCAT(' Telp/HP.', TRIM(IFNULL(%2telpon, '')), ',', TRIM(IFNULL(%2hp, ''))), '')")
                     .arg(regency, c);
        return QStringLiteral("UPPER(CONCAT(%1))").arg(parts);
    };
    auto kind = [&](const QString& prefix, const QString& regency) {
        // Without a nasabah_alamat row the TRIM is NULL, which IF takes as false, so a missing row
        // and a blank address both give NULL and let the COALESCE below move on.
        return QStringLiteral("IF(TRIM(na.%1alamat) <> '', %2, NULL)").arg(prefix, text(QStringLiteral("na"), prefix, regency, true));
    };
    // ELSE takes 'SURAT' and also a NULL or unknown choice. The last operand reads the customer's
    // own columns, which it uses without RT and RW, and since each of its parts is guarded against
    // NULL the whole expression is never NULL.
    return QStringLiteral("COALESCE(CASE %1 WHEN 'LEGAL' THEN %2 WHEN 'KERJA' THEN %3 ELSE %4 END, %5)")
        .arg(choice, kind(QStringLiteral("ktp_"), QStringLiteral("d1")), kind(QStringLiteral("kerja_"), QStringLiteral("d3")),
             kind(QStringLiteral("surat_"), QStringLiteral("d2")), text(QStringLiteral("ns"), QString(), QStringLiteral("dt"), false));
}

QString selectionSql(const QString& dbName, const QString& endDay, const QString& where2, const QString& address)
{
    // The first branch must come first: without a nasabah_alamat row the other branches would read
    // only NULL columns. CONCAT_WS skips NULL parts, so a missing village or postal code does not
    // empty the address.
    const QString legal = QStringLiteral(
        "CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
        "WHEN ns.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) "
        "WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) "
        "WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) "
        "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END");
    // The regencies of the addresses are joined only when the address reads them.
    const QString chosen = address.isEmpty() ? legal : address;
    // The aliases are found by a case-sensitive text search for "d1.", "d2." and "d3.", so an
    // address expression must write them exactly so. The default address names none of them and
    // adds no join. dt is always joined and needs no entry here.
    QString regencies;
    const QPair<const char*, const char*> joins[] = {{"d1", "na.ktp_kota_kab"}, {"d2", "na.surat_kota_kab"}, {"d3", "na.kerja_kota_kab"}};
    for (const auto& [alias, column] : joins)
        if (chosen.contains(QLatin1String(alias) + u'.'))
            regencies += QStringLiteral("LEFT JOIN %1.css_kode_dati %2 ON %2.kode_dati = %3 ")
                             .arg(dbName, QLatin1String(alias), QLatin1String(column));
    // A loan paid off on endDay itself is left out, one paid off the day after still counts as
    // running; NULL and 1899-12-30 both mean not paid off. GROUP BY keeps one row per loan even if
    // a join finds several. where2 must be empty or start with AND. All values go in through one
    // arg call, so a %1 inside where2 would not be taken for a placeholder.
    return QStringLiteral(
               "SELECT kr.no_rekening, ns.nasabah_id, kr.kode_kantor, kr.kode_group1, kr.kode_group2, kr.kode_group3, "
               "kr.kode_produk, kr.kode_asuransi, kr.kode_integrasi, %4 AS alamat, "
               "ns.nama_nasabah, kr.tgl_realisasi, kr.jml_angsuran, kr.tgl_jatuh_tempo, kr.type_kredit, "
               "kr.suku_bunga AS suku_bunga_per_tahun, kr.jml_pinjaman, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, "
               "kr.agunan_id4, kr.agunan_id5, kr.nilai_taksasi_agunan, kr.tgl_lunas, kr.ikatan_agunan, "
               "DATE_ADD(kr.tgl_realisasi, INTERVAL 6 MONTH) AS tgl_fid "
               "FROM %1.kredit kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id "
               "LEFT JOIN %1.css_kode_dati dt ON dt.kode_dati = ns.kota_kab %5"
               "WHERE kr.verifikasi=1 AND kr.tgl_realisasi <= %2 "
               "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > %2) %3 "
               "GROUP BY kr.no_rekening")
        .arg(dbName, endDay, where2, chosen, regencies);
}

QString unreadablePtabSql(const QString& ptabTable, const QString& dbName, const QString& current, const QList<int>& items,
                          const QString& earlier)
{
    auto item = [&dbName](const QString& record, int n) { return QStringLiteral("%1.ptab_item(p.%2, %3)").arg(dbName, record).arg(n); };
    // CAST gives NULL for a text that is no date, and the final CASE tests for that NULL.
    auto date = [&](int n) { return QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item(current, n)); };
    QStringList unreadable;
    auto figures = [&](const QString& record, const QList<int>& numbers) {
        // The pattern takes 12, -12 and 12.50 but not 12,50, .5 or an empty text; a missing item
        // is NULL, becomes empty and so fails too. The IS NOT NULL test lets loans without the
        // record pass.
        for (int n : numbers)
            unreadable << QStringLiteral("WHEN p.%3 IS NOT NULL AND IFNULL(%1, '') NOT REGEXP '^-?[0-9]+([.][0-9]+)?$' "
                                         "THEN CONCAT('Data PTAB ke-%2 \"', IFNULL(%1, ''), '\" tidak dapat dibaca...!')")
                              .arg(item(record, n))
                              .arg(n)
                              .arg(record);
    };
    figures(current, items);
    // An empty name must be skipped, since it would leave a bare "p." in the statement.
    if (!earlier.isEmpty())
        figures(earlier, {7, 8, 9, 10});
    // The CASE has no ELSE, so a readable loan gives NULL, which makes the whole CONCAT NULL, and
    // HAVING drops the row. The dates are tested before the figures, and only the first failure of
    // the loan with the lowest number is reported. Nothing here tests the loan type: ptabTable
    // must already hold the right loans.
    return QStringLiteral("SELECT CONCAT('Proses gagal : No. Rekening ', p.no_rekening, ' : ', "
                          "CASE WHEN p.%5 IS NOT NULL AND (%2 IS NULL OR %3 IS NULL) THEN 'Tanggal PTAB tidak dapat dibaca...!' "
                          "%4 END) AS alasan FROM %1 p HAVING alasan IS NOT NULL ORDER BY p.no_rekening LIMIT 1")
        .arg(ptabTable, date(2), date(4), unreadable.join(u' '), current);
}

QString exportInsertSql(const QString& exportTable, const QString& resultTable, const QString& condition, const QString& order)
{
    // condition and order are whole clauses, each with its own keyword and a leading space,
    // because they follow the table name directly; either may be empty. The two column lists match
    // by position and must be changed together.
    return QStringLiteral(
               "INSERT INTO %1 (kode_kantor, no_rekening, nama_nasabah, tgl_realisasi, jml_angsuran, tgl_jatuh_tempo, "
               "baki_debet, jumlah_pokok, jumlah_bunga, jumlah_tunggakan, last_payment, jaminan, nilai_taksasi_agunan, "
               "janji_bayar, ft_pokok, ft_bunga, kolek_bi, nm_group2, nm_group3) "
               "SELECT kode_kantor, no_rekening, nama_nasabah, IFNULL(tgl_realisasi, '1899-12-30'), jml_angsuran, "
               "IFNULL(tgl_jatuh_tempo, '1899-12-30'), baki_debet, jumlah_pokok, jumlah_bunga, jumlah_tunggakan, "
               "last_payment, jaminan, nilai_taksasi_agunan, janji_bayar, ft_pokok, ft_bunga, "
               "kolek_bi, nm_group2, nm_group3 "
               "FROM %2%3%4")
        .arg(exportTable, resultTable, condition, order);
}

}  // namespace zreport::pastdue
