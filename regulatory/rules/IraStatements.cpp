/*
 * Builds the SQL text of a customer report in three layouts; nothing is run here. CreateStatements
 * makes a table of account positions and one table per layout, and FillPositions loads the
 * accounts of the report day. PageEnd and FillPage then take turns: the first finds the last
 * customer number of the next page, the second appends that page's rows to the layout's table. The
 * statements share temporary tables and the session variable @pv_per_tgl, so they must run on one
 * connection, with the variable set before FillPositions.
 */
#include "regulatory/rules/IraStatements.h"

#include <QVector>

namespace ira {

namespace {

// The collation is the base tables' (the schema's default for utf8mb4), so
// that the work tables' customer numbers join the master's.
const QString kTableTail = QStringLiteral(") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");

// Customer numbers after `after` up to and including `last`.
QString pageRange(const QString& column, const QString& after, const QString& last)
{
    // Open at the start and closed at the end, so that consecutive pages neither overlap nor leave
    // a gap: the end of one page is the `after` of the next. The text begins with AND, so it must
    // follow an existing condition. Both bounds are put in as they are and must already be SQL
    // literals.
    return QStringLiteral(" AND %1 > %2 AND %1 <= %3").arg(column, after, last);
}

// An address in the form "street RT.x RW.y" of one kind of the address row.
QString rtRw(const QString& kind)
{
    // The kind is the column prefix (ktp, surat or kerja). With "Jl. Mawar 5", 03 and 07 the
    // result is "Jl. Mawar 5 RT.03 RW.07".
    return QStringLiteral("CONCAT(a.%1_alamat, ' RT.', a.%1_rt, ' RW.', a.%1_rw)").arg(kind);
}

// This kind is put together from village, district and postcode instead of RT and RW, so it cannot
// come from rtRw.
const QString kOtherAddress = QStringLiteral("CONCAT(a.lain_alamat, ' ', a.lain_desa, ' ', a.lain_kecamatan, ' ', a.lain_kode_pos)");

// The accounts of one customer, each list in the same order.
QString joined(const QString& value)
{
    // The fixed order makes the nth entry of the number, kind and balance lists belong to the same
    // account. A savings account 001 and a loan 900 give "001,900" and "TABUNGAN,KREDIT".
    // GROUP_CONCAT skips NULL, which would shift a list, but the key, the kind and a balance above
    // 0 are never NULL.
    return QStringLiteral("GROUP_CONCAT(%1 ORDER BY FIELD(p.`type`, 'TABUNGAN', 'DEPOSITO', 'KREDIT'), p.no_rekening SEPARATOR ',')")
        .arg(value);
}

// The joins both per-customer layouts read, each on a unique key so that no
// account is counted twice in the joined lists.
QString customerJoins(const QString& db)
{
    // All are LEFT joins, so a customer without an address, income source or office row is still
    // listed. The closing space matters: FillPage puts its next join straight behind this text.
    return QStringLiteral(
               "LEFT JOIN %1.nasabah_alamat a ON a.nasabah_id = n.nasabah_id "
               "LEFT JOIN %1.css_sumber_penghasilan sp ON sp.kode_sumber_penghasilan = n.kode_sumber_penghasilan "
               "LEFT JOIN %1.app_kode_kantor k ON k.kode_kantor = n.kode_kantor ")
        .arg(db);
}

}  // namespace

QStringList LayoutNames()
{
    return {QStringLiteral("Template Versi 1"), QStringLiteral("Nasabah Individu Template Versi 2"),
            QStringLiteral("Nasabah Badan Usaha Template Versi 2")};
}

QString Tables::of(Layout layout) const
{
    switch (layout) {
    case Layout::Version1: return version1;
    case Layout::Individu: return individu;
    case Layout::Badan: return badan;
    }
    // Reached only by a value outside the three layouts; the empty name is no usable table.
    return QString();
}

QString GridTitle(Layout layout, const QString& field)
{
    // A heading and the fields that stand under it. The field names are those of the layout's
    // table in CreateStatements.
    struct Band {
        const char* title;
        QStringList fields;
    };
    static const QVector<Band> version1 = {
        {"Nasabah", {"nama_nasabah", "nomor_cif"}},
        {"Data Pribadi", {"alamat", "pekerjaan", "tempatlahir", "tgllahir"}},
        {"Rekening", {"no_rekening", "produk_nomor_rekening"}},
        {"Profil Usaha", {"lokasi_usaha", "bidang_usaha", "nilai_transaksi", "struktur_kepemilikkan", "informasilain"}},
    };
    static const QVector<Band> individu = {
        // The account numbers stand in the frozen columns, their kinds and
        // balances beside the rest.
        {"Rekening", {"jenis_produk", "saldo_akhir"}},
        {"Identitas", {"nama_nasabah", "jenis_kelamin", "tempat_lahir", "tanggal_lahir", "jenis_identitas", "no_identitas",
                       "no_npwp", "status_perkawinan", "kewarganegaraan"}},
        {"Alamat", {"alamat", "provinsi", "kota_kab"}},
        {"Pekerjaan", {"pekerjaan", "nama_perusahaan", "alamat_tempat_kerja", "telpon_tempat_kerja"}},
        {"Dana", {"sumber_dana", "penghasilan_per_bulan", "tujuan_penggunaan_dana"}},
    };
    static const QVector<Band> badan = {
        {"Rekening", {"jenis_produk", "saldo_akhir"}},
        {"Korporasi", {"nama_korporasi", "nib", "masa_berlaku", "no_npwp", "bidang_usaha", "tempat_pendirian",
                       "tanggal_pendirian", "bentuk_korporasi"}},
        {"Alamat", {"alamat_korporasi", "provinsi", "kota_kab", "telpon"}},
        {"Dana", {"sumber_dana", "pendapatan_pertahun", "tujuan_usaha"}},
    };
    // The same field can stand under different headings: "alamat" is under "Data Pribadi" in
    // version 1 and under "Alamat" for individuals.
    const QVector<Band>& bands = layout == Layout::Version1 ? version1 : layout == Layout::Individu ? individu : badan;
    // The match ignores case because a column may come back as the table spells it: "TEMPATLAHIR"
    // finds "tempatlahir" and gives "Data Pribadi|TEMPATLAHIR", with the field's own spelling
    // kept.
    for (const Band& b : bands)
        if (b.fields.contains(field, Qt::CaseInsensitive))
            return QString::fromLatin1(b.title) + u'|' + field;
    // A field under no heading keeps its plain name, as no_rekening does in the two per-customer
    // layouts.
    return field;
}

// Each text lacks its closing bracket until kTableTail is added. The tables have no IF NOT EXISTS,
// so earlier ones of the same name must be dropped before a second run in the session. Positions
// and version 1 hold one row per customer and account number, the other two one row per customer,
// and a duplicate makes the fill fail. FillPage names some columns in another case, which MySQL
// accepts.
QStringList CreateStatements(const Tables& t)
{
    // Customer numbers are kept at the width of the customer master (a
    // narrower column would cut a long number and merge two customers). The
    // key's first column is the index by customer that the pages walk.
    return {
        QStringLiteral("CREATE TEMPORARY TABLE %1 (nasabah_id VARCHAR(30) NOT NULL, no_rekening CHAR(25) NOT NULL, "
                       "alamat VARCHAR(308) NULL, saldo_akhir DECIMAL(20,2) DEFAULT '0.00', nama_produk CHAR(100) NULL, "
                       "`type` CHAR(20) NOT NULL, kota_kab VARCHAR(20) NULL, nama_kab VARCHAR(250) NULL, tempatlahir VARCHAR(50) NULL, "
                       "tgllahir DATE NULL, no_identitas VARCHAR(30) NULL, PRIMARY KEY (nasabah_id, no_rekening), "
                       "KEY ix_rekening (no_rekening)")
                .arg(t.positions)
            + kTableTail,
        QStringLiteral("CREATE TEMPORARY TABLE %1 (nama_nasabah CHAR(100) NOT NULL, nomor_cif VARCHAR(30) NOT NULL, alamat VARCHAR(308), "
                       "pekerjaan VARCHAR(255), TEMPATLAHIR VARCHAR(50), TGLLAHIR DATE, "
                       "catatan CHAR(0) CHARACTER SET utf8mb3 DEFAULT '', no_rekening CHAR(25) NOT NULL, "
                       "produk_nomor_rekening CHAR(20), Resiko VARCHAR(1) CHARACTER SET utf8mb3 DEFAULT '', "
                       "no_identitas VARCHAR(30), lokasi_usaha CHAR(255), bidang_usaha VARCHAR(255), nilai_transaksi VARCHAR(255), "
                       "struktur_kepemilikkan VARCHAR(255), informasilain VARCHAR(255), kota_kab_nasabah VARCHAR(50), "
                       "PRIMARY KEY (nomor_cif, no_rekening), KEY ix_cif (nomor_cif), KEY ix_rekening (no_rekening)")
                .arg(t.version1)
            + kTableTail,
        QStringLiteral("CREATE TEMPORARY TABLE %1 (nomor_cif VARCHAR(30) NOT NULL, no_rekening TEXT, jenis_produk TEXT, saldo_akhir TEXT, "
                       "nama_nasabah VARCHAR(100), jenis_kelamin CHAR(2), tempat_lahir VARCHAR(50), tanggal_lahir DATE, "
                       "jenis_identitas CHAR(10), no_identitas VARCHAR(30), no_npwp CHAR(20), status_perkawinan CHAR(20), "
                       "kewarganegaraan VARCHAR(9) NOT NULL DEFAULT '', alamat TEXT, provinsi VARCHAR(50), kota_kab VARCHAR(50), "
                       "pekerjaan VARCHAR(50), nama_perusahaan VARCHAR(100), alamat_tempat_kerja TEXT, telpon_tempat_kerja VARCHAR(50), "
                       "sumber_dana VARCHAR(60), penghasilan_per_bulan VARCHAR(60), tujuan_penggunaan_dana VARCHAR(100), "
                       "pep VARCHAR(4) NOT NULL DEFAULT '', kantor CHAR(50), PRIMARY KEY (nomor_cif)")
                .arg(t.individu)
            + kTableTail,
        QStringLiteral("CREATE TEMPORARY TABLE %1 (nomor_cif VARCHAR(30) NOT NULL, no_rekening TEXT, jenis_produk TEXT, saldo_akhir TEXT, "
                       "nama_korporasi VARCHAR(100), nib VARCHAR(30), masa_berlaku DATE, no_npwp VARCHAR(20), bidang_usaha VARCHAR(255), "
                       "tempat_pendirian VARCHAR(50), tanggal_pendirian DATE, bentuk_korporasi VARCHAR(27), alamat_korporasi VARCHAR(500), "
                       "provinsi VARCHAR(50), kota_kab VARCHAR(20), telpon VARCHAR(50), sumber_dana VARCHAR(60), "
                       "pendapatan_pertahun DECIMAL(20,2), tujuan_usaha VARCHAR(100), pep VARCHAR(4) NOT NULL DEFAULT '', "
                       "kantor VARCHAR(50), PRIMARY KEY (nomor_cif)")
                .arg(t.badan)
            + kTableTail,
    };
}

QString FillPositions(const Tables& t, const QString& db, Layout layout)
{
    // Only the customers the layout can list: the individuals, the business
    // entities, or those with a due-diligence row.
    const QString whose = layout == Layout::Individu ? QStringLiteral(" WHERE n.jenis_debitur = '0'")
        : layout == Layout::Badan                    ? QStringLiteral(" WHERE n.jenis_debitur = '1'")
                                                     : QStringLiteral(" JOIN %1.nasabah_cdd_edd c ON c.nasabah_id = s.nasabah_id").arg(db);
    // The three sources are matched by position, so a loan's baki_debet becomes saldo_akhir and
    // its kode_produk becomes nama_produk. The literal in each branch marks the kind that joined()
    // later sorts by. LEFT cuts texts to the width of the work table, so a long one does not fail
    // the insert in strict mode. If @pv_per_tgl is not set it is NULL, and no row matches. The
    // layout's clause comes last, where either a WHERE or a further JOIN fits.
    return QStringLiteral(
               "INSERT INTO %1 (nasabah_id, no_rekening, alamat, saldo_akhir, nama_produk, `type`, kota_kab, nama_kab, tempatlahir, "
               "tgllahir, no_identitas) "
               "SELECT DISTINCT s.nasabah_id, LEFT(s.no_rekening, 25), LEFT(s.alamat, 308), s.saldo_akhir, LEFT(s.nama_produk, 100), s.`type`, "
               "LEFT(n.kota_kab, 20), LEFT(s.nama_kab, 250), LEFT(n.tempatlahir, 50), n.tgllahir, LEFT(n.no_id, 30) FROM ("
               "SELECT nasabah_id, no_rekening, alamat, saldo_akhir, nama_produk, 'TABUNGAN' AS `type`, nama_dati2 AS nama_kab "
               "FROM %2.tab_nominatif WHERE tgl_laporan = @pv_per_tgl "
               "UNION ALL SELECT nasabah_id, no_rekening, alamat, saldo_akhir, nama_produk, 'DEPOSITO', nama_dati2 "
               "FROM %2.dep_nominatif WHERE tgl_laporan = @pv_per_tgl "
               "UNION ALL SELECT nasabah_id, no_rekening, alamat, baki_debet, kode_produk, 'KREDIT', kota "
               "FROM %2.kre_nominatif WHERE tgl_laporan = @pv_per_tgl) s "
               "JOIN %2.nasabah n ON n.nasabah_id = s.nasabah_id%3")
        .arg(t.positions, db, whose);
}

QString PageEnd(const Tables& t, const QString& afterLiteral, int pageSize)
{
    // The page size counts customers, not accounts. With customers A1, A2 and A5 and a size of 2,
    // the ends are A2, then A5, then NULL, as MAX over no rows gives NULL: that is the signal to
    // stop. The balance condition must stay the same as in FillPage; a stricter one here could end
    // the paging before the last listed customers.
    return QStringLiteral("SELECT MAX(nasabah_id) FROM (SELECT DISTINCT nasabah_id FROM %1 WHERE saldo_akhir > 0 AND nasabah_id > %2 "
                          "ORDER BY nasabah_id LIMIT %3) page")
        .arg(t.positions, afterLiteral, QString::number(pageSize));
}

QString RiskClassSql(const QString& rating)
{
    // Everything other than 3 and 2 falls to 'R', a NULL rating included, so the class is never
    // empty.
    return QStringLiteral("CASE %1 WHEN 3 THEN 'T' WHEN 2 THEN 'M' ELSE 'R' END").arg(rating);
}

QString FillPage(Layout layout, const Tables& t, const QString& db, const QString& afterLiteral, const QString& lastLiteral)
{
    // Each call appends one page and clears nothing. The keys of the layout tables refuse a
    // customer that is filled twice, so the caller must move `afterLiteral` on to the last end
    // after each page.
    switch (layout) {
    case Layout::Version1:
        // One row per account, so a customer with three accounts gets three rows, all on the same
        // page because the range goes by customer. The inner join lists only customers with a
        // due-diligence row, the same choice FillPositions makes for this layout.
        return QStringLiteral(
                   "INSERT INTO %1 (nama_nasabah, nomor_cif, alamat, pekerjaan, tempatlahir, tgllahir, catatan, no_rekening, "
                   "produk_nomor_rekening, resiko, no_identitas, lokasi_usaha, bidang_usaha, nilai_transaksi, struktur_kepemilikkan, "
                   "informasilain, kota_kab_nasabah) "
                   "SELECT DISTINCT LEFT(c.nama_nasabah, 100), p.nasabah_id, p.alamat, c.kegiatan_usaha, p.tempatlahir, p.tgllahir, '', "
                   "p.no_rekening, p.`type`, %4, p.no_identitas, c.lokasi_usaha, c.bidang_usaha, c.nilai_transaksi, "
                   "LEFT(c.struktur_kepemilikkan, 255), LEFT(c.informasilain, 255), LEFT(p.nama_kab, 50) "
                   "FROM %2 p JOIN %3.nasabah_cdd_edd c ON c.nasabah_id = p.nasabah_id WHERE p.saldo_akhir > 0%5 "
                   "ORDER BY p.nasabah_id, p.no_rekening")
            .arg(t.version1, t.positions, db, RiskClassSql(QStringLiteral("c.no_identitas_nilai")),
                 pageRange(QStringLiteral("p.nasabah_id"), afterLiteral, lastLiteral));
    case Layout::Individu: {
        // The missing address row is tested first: without it all columns of `a` are NULL, so the
        // address is put together from the customer's own row. Otherwise alamat_legal picks the
        // kind, and an unknown or NULL value falls to the "lain" address.
        const QString address = QStringLiteral(
                                    "CASE WHEN a.nasabah_id IS NULL THEN CONCAT(n.alamat, ' ', n.desa, ' ', n.kecamatan, ' ', n.kodepos) "
                                    "WHEN n.alamat_legal = 'KTP' THEN %1 WHEN n.alamat_legal = 'SURAT' THEN %2 "
                                    "WHEN n.alamat_legal = 'KANTOR' THEN %3 ELSE %4 END")
                                    .arg(rtRw(QStringLiteral("ktp")), rtRw(QStringLiteral("surat")), rtRw(QStringLiteral("kerja")),
                                         kOtherAddress);
        // Grouping by customer folds the accounts into the three joined lists. The first arg call
        // has nine values and fills %1 to %9; %10 and %11 remain for the second. The fixed texts
        // just fit their columns: 'INDONESIA' takes the 9 characters of kewarganegaraan and 'UMUM'
        // the 4 of pep, so a longer value needs a wider column in CreateStatements.
        return QStringLiteral(
                   "INSERT INTO %1 (nomor_cif, no_rekening, jenis_produk, saldo_akhir, nama_nasabah, jenis_kelamin, tempat_lahir, "
                   "tanggal_lahir, jenis_identitas, no_identitas, no_npwp, status_perkawinan, kewarganegaraan, alamat, provinsi, kota_kab, "
                   "pekerjaan, nama_perusahaan, alamat_tempat_kerja, telpon_tempat_kerja, sumber_dana, penghasilan_per_bulan, "
                   "tujuan_penggunaan_dana, pep, kantor) "
                   "SELECT n.nasabah_id, %4, %5, %6, LEFT(n.nama_nasabah, 100), n.jenis_kelamin, n.tempatlahir, n.tgllahir, "
                   "LEFT(ji.nama_identitas, 10), LEFT(n.no_id, 30), n.npwp, n.status_marital, 'INDONESIA', %7, "
                   "LEFT(a.ktp_nama_provinsi, 50), LEFT(a.ktp_nama_kabupaten, 50), LEFT(g.deskripsi_group1, 50), n.tempat_bekerja, "
                   "IF(n.alamat_legal = 'KANTOR', %8, %9), n.telpon_kantor, LEFT(sp.desk_sumber_penghasilan, 60), "
                   "LEFT(pb.desk_pemasukan_per_bulan, 60), n.tujuan_penggunaan_dana, 'UMUM', LEFT(k.nama_kantor, 50) "
                   "FROM %3.nasabah n JOIN %2 p ON p.nasabah_id = n.nasabah_id %10"
                   "LEFT JOIN %3.css_kode_jenis_identitas ji ON ji.jenis_id = n.jenis_id "
                   "LEFT JOIN %3.css_pemasukan_per_bulan pb ON pb.kode_pemasukan_per_bulan = n.kode_pemasukan_per_bulan "
                   "LEFT JOIN %3.css_kode_group1 g ON g.kode_group1 = n.kode_group1 "
                   "WHERE n.jenis_debitur = '0' AND p.saldo_akhir > 0%11 GROUP BY n.nasabah_id ORDER BY n.nasabah_id")
            .arg(t.individu, t.positions, db, joined(QStringLiteral("p.no_rekening")), joined(QStringLiteral("p.`type`")),
                 joined(QStringLiteral("ROUND(p.saldo_akhir, 0)")), address, rtRw(QStringLiteral("kerja")), kOtherAddress)
            .arg(customerJoins(db), pageRange(QStringLiteral("n.nasabah_id"), afterLiteral, lastLiteral));
    }
    case Layout::Badan:
        // The percent signs in 'PT%' and 'CV%' stand before a quote, not a digit, so arg leaves
        // them alone. A name with neither beginning gets NULL as its form. "Persekutuan Komanditer
        // (CV)" is exactly the 27 characters of bentuk_korporasi, so a longer form needs a wider
        // column. The income is multiplied by 12: 5,000,000 becomes 60,000,000 in
        // pendapatan_pertahun. The due-diligence row is joined with LEFT, so an entity without one
        // is listed with an empty bidang_usaha.
        return QStringLiteral(
                   "INSERT INTO %1 (nomor_cif, no_rekening, jenis_produk, saldo_akhir, nama_korporasi, nib, masa_berlaku, no_npwp, "
                   "bidang_usaha, tempat_pendirian, tanggal_pendirian, bentuk_korporasi, alamat_korporasi, provinsi, kota_kab, telpon, "
                   "sumber_dana, pendapatan_pertahun, tujuan_usaha, pep, kantor) "
                   "SELECT n.nasabah_id, %4, %5, %6, LEFT(n.nama_nasabah, 100), n.no_akte_awal, n.tgl_akte_awal, n.npwp, c.bidang_usaha, "
                   "n.tempat_badan_usaha, n.tgllahir, "
                   "CASE WHEN UPPER(n.nama_nasabah) LIKE 'PT%' THEN 'Perseroan Terbatas' "
                   "WHEN UPPER(n.nama_nasabah) LIKE 'CV%' THEN 'Persekutuan Komanditer (CV)' END, "
                   "n.alamat_perusahaan, LEFT(a.ktp_nama_provinsi, 50), LEFT(n.kota_kab, 20), n.telpon, "
                   "LEFT(sp.desk_sumber_penghasilan, 60), n.penghasilan_utama * 12, n.tujuan_penggunaan_dana, 'UMUM', "
                   "LEFT(k.nama_kantor, 50) "
                   "FROM %3.nasabah n JOIN %2 p ON p.nasabah_id = n.nasabah_id %7"
                   "LEFT JOIN %3.nasabah_cdd_edd c ON c.nasabah_id = n.nasabah_id "
                   "WHERE n.jenis_debitur = '1' AND p.saldo_akhir > 0%8 GROUP BY n.nasabah_id ORDER BY n.nasabah_id")
            .arg(t.badan, t.positions, db, joined(QStringLiteral("p.no_rekening")), joined(QStringLiteral("p.`type`")),
                 joined(QStringLiteral("ROUND(p.saldo_akhir, 0)")), customerJoins(db),
                 pageRange(QStringLiteral("n.nasabah_id"), afterLiteral, lastLiteral));
    }
    // As in Tables::of, only a value outside the three layouts gets here, and it yields no
    // statement.
    return QString();
}

}  // namespace ira
