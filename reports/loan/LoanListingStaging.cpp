/*
 * Builds the staged loan listing as SQL text and runs its preparation on one database session.
 * stagingStatements fills temporary tables that share the prefix in StagingRun::table: the loans,
 * their transaction figures, arrears, type-300 records and collateral texts. StageLoans executes
 * those statements in order, and stagingReadSql then joins the results with the live tables into
 * the printed rows. One column list drives the read: each name is looked up in listingValues and
 * cast to its listed type. Temporary tables belong to the session that made them, so the read has
 * to run on the connection given to StageLoans, after it.
 */
#include "reports/loan/LoanListingStaging.h"

#include "loan/rules/ArrearsSql.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/StagingSql.h"

#include <QHash>
#include <QVector>

namespace zreport::loan {

namespace {

// The date as a quoted SQL literal, 31 March 2024 becoming '2024-03-31' whatever the locale. The
// date must be valid, since an invalid QDate formats as an empty text.
QString day(const QDate& d, const Quote& quote) { return quote(d.toString(QStringLiteral("yyyy-MM-dd"))); }

}  // namespace

// The one list that fixes the read's column names, their order and their types. In the read only
// the name and the type count: NOT NULL and DEFAULT are skipped by listingColumns(), so a NULL
// nilai_asuransi stays NULL despite its DEFAULT 0. A column added here without an entry in
// listingValues() is read as NULL.
QString stagingTableColumns()
{
    // The pieces join into one string that is later cut at ", ", so each piece but the last must
    // end with a comma and a blank. Exactly one blank may stand between a name and its type, or
    // the type is read as empty.
    return QStringLiteral(
        "kode_kantor char(4) NOT NULL, kode_unit char(4), no_rekening char(25) NOT NULL, no_alternatif char(25) NOT NULL, "
        "no_spk char(50) NOT NULL, nasabah_id char(20) NOT NULL, tgl_lahir date, agama char(30), no_id char(30) NOT NULL, "
        "telpon char(50) NOT NULL, hp char(50) NOT NULL, bi_gol_penjamin char(5) NOT NULL, bi_sektor_ekonomi char(5) NOT NULL, "
        "bi_jenis_penggunaan char(5) NOT NULL, nm_bi_gol_penjamin char(100) NOT NULL, nm_bi_sektor_ekonomi char(100) NOT NULL, "
        "nm_bi_jenis_penggunaan char(100) NOT NULL, kode_group1 char(5), kode_group2 char(5), kode_group3 char(5), "
        "kode_group4 char(5), kode_group5 char(50), kode_group6 char(5), kode_so char(10), kode_chanelling char(5), "
        "kode_asuransi char(3), nilai_asuransi decimal(18,2) DEFAULT 0, tgl_mulai_asuransi date, jkw_asuransi int(11), "
        "tgl_jt_asuransi date, kode_asuransi_jiwa char(3), nilai_asuransi_jiwa decimal(20,2), tgl_mulai_asuransi_jiwa date, "
        "jkw_asuransi_jiwa int(11), tgl_jt_asuransi_jiwa date, berat_asuransi_jiwa decimal(6,2), "
        "tinggi_asuransi_jiwa decimal(6,2), kode_integrasi char(5), kode_produk char(5), kode_keterkaitan char(5), "
        "alamat varchar(186), ktp_kecamatan varchar(100), ktp_desa varchar(100), ktp_kodepos varchar(100), "
        "surat_kecamatan varchar(100), surat_desa varchar(100), surat_kodepos varchar(100), nama_nasabah char(100), "
        "tgl_realisasi date, jml_angsuran int(11), sisa_bulan_angsuran int(11), denda_hari int(11), ft_hari_denda int(11), "
        "tgl_jatuh_tempo date, perpanjangan int(5), tgl_tertarik date, type_kredit char(3), "
        "suku_bunga_per_tahun decimal(7,4), tgl_plafond_akad date, plafond_akad decimal(18,2), jml_pinjaman decimal(18,2), "
        "provisi decimal(18,2), adm_lainnya decimal(18,2), biaya_transaksi decimal(18,2), agunan_id1 char(20), "
        "agunan_id2 char(20), agunan_id3 char(20), agunan_id4 char(20), agunan_id5 char(20), deskripsi_agunan varchar(1000), "
        "baki_debet decimal(18,2), jumlah_pokok_bulan_ini decimal(18,2), jumlah_bunga_bulan_ini decimal(18,2), "
        "jumlah_angsuran_bulan_ini decimal(18,2), jumlah_pokok decimal(18,2), jumlah_bunga decimal(18,2), "
        "jumlah_tunggakan decimal(18,2), jumlah_angsuran decimal(18,2), last_payment date, bucket_bln_lalu decimal(18,2), "
        "bucket decimal(18,2), status_roll varchar(20), jenis_agunan char(10), nm_jenis_agunan char(30), "
        "ikatan_agunan char(1), nm_ikatan_agunan char(30), jaminan longtext, nilai_taksasi_agunan decimal(18,2), "
        "nilai_njop_agunan decimal(18,2), tgl_lunas date, janji_bayar varchar(200), ft_angsuran int(4), kolek_bi int(4), "
        "kolek_internal int(4), restruktur_ke int(3), jml_ppapwd decimal(18,2), jml_pyad decimal(18,2), "
        "nm_group1 varchar(100), nm_group2 varchar(100), nm_group3 varchar(100), nm_group4 varchar(100), "
        "nm_group5 varchar(100), nm_group6 varchar(100), nm_so varchar(100), jumlah_ass_kendaraan decimal(18,2), "
        "jumlah_ass_jiwa decimal(18,2), jumlah_ass_kebakaran decimal(18,2), deskripsi_chanelling varchar(100), "
        "deskripsi_produk varchar(50), nama_kantor varchar(100), email varchar(100), application_id varchar(100), "
        "rekomendasi_ca char(1), jml_rekomendasi decimal(18,2), keterangan_ca varchar(200), tunggakan_denda decimal(18,2), "
        "jml_realisasi decimal(18,2), jml_realisasi_ro decimal(18,2), type_produk varchar(20), populasi_fid varchar(20), "
        "populasi_kkr varchar(20), deliquency varchar(20), status_fid_ever varchar(20), ft_hari_fid_ever int(11), "
        "deliquency_fid_ever varchar(20), ft_hari_kkr int(11), deliquency_kkr varchar(20), norek_tabungan varchar(25), "
        "norek_deposito varchar(25), dep_yg_dijaminkan decimal(18,2), norek_deposito2 varchar(25), "
        "dep_yg_dijaminkan2 decimal(18,2), status_kredit varchar(25), jml_blokir_kolek decimal(18,2), "
        "jml_blokir_angsuran decimal(18,2), tgl_buka_blokir datetime, jml_buka_blokir decimal(18,2), "
        "tgl_reload_blokir datetime, jml_reload_blokir decimal(18,2), jumlah_angsuran_perbulan decimal(18,2), "
        "tgl_jt_tempo_bulan_ini date, wa char(50) NOT NULL, pd decimal(18,2), lgd decimal(18,2), ckpn decimal(18,2), "
        "jenis_kredit varchar(5), nm_jenis_kredit varchar(250)");
}

namespace {

// One column of the listing's rows: its name and its SQL type.
struct ListingColumn {
    // Serves both as the key into listingValues() and as the alias in the SELECT, so the spelling
    // must agree in both places.
    QString name;
    // Lower case with its size attached, such as "decimal(18,2)"; typed() takes the two apart.
    QString type;
};

// Parses stagingTableColumns() on the first call and keeps the result for the life of the process,
// so the list has to be the same for every run.
const QVector<ListingColumn>& listingColumns()
{
    static const QVector<ListingColumn> columns = [] {
        QVector<ListingColumn> out;
        // No type has ", " inside its parentheses.
        for (const QString& part : stagingTableColumns().split(QStringLiteral(", "))) {
            // "kode_kantor char(4) NOT NULL" gives the words kode_kantor, char(4), NOT and NULL,
            // of which the first two are kept. A type written with an inner blank would lose its
            // tail here.
            const QStringList words = part.trimmed().split(u' ');
            out.push_back({words.value(0), words.value(1).toLower()});
        }
        return out;
    }();
    return columns;
}

// `e` as a value of `type`, as a column of that type holds it: a CHAR's
// trailing blanks dropped, texts in the listing's collation (the order of
// names and codes), numbers at their scale.
QString typed(const QString& e, const QString& type)
{
    // %2 receives the size with its parentheses, or nothing. The character set and collation are
    // spelled out so that ORDER BY compares texts from different source tables by the same rules.
    static const QString kText = QStringLiteral("CAST(%1 AS CHAR%2 CHARACTER SET utf8mb4) COLLATE utf8mb4_unicode_ci");
    // "decimal(18,2)" splits into the base "decimal" and the size "(18,2)"; "date" has no
    // parenthesis, so it is all base and its size is empty.
    const qsizetype open = type.indexOf(u'(');
    const QString base = open < 0 ? type : type.left(open);
    const QString size = open < 0 ? QString() : type.mid(open);
    // Only CHAR loses its trailing blanks; the varchar branch below keeps them. With a size the
    // cast also cuts: 'ABCDEF' for a char(5) column comes out as 'ABCDE'.
    if (base == u"char")
        return kText.arg(QStringLiteral("TRIM(TRAILING ' ' FROM %1)").arg(e), size);
    if (base == u"varchar")
        return kText.arg(e, size);
    if (base == u"longtext")
        return kText.arg(e, QString());
    // Rounds to the column's scale, 1234.567 becoming 1234.57 for decimal(18,2). It also matters
    // for type-300 values: an IF that mixes a numeric column with a text item yields text, which
    // would sort '10' before '9' without this cast.
    if (base == u"decimal")
        return QStringLiteral("CAST(%1 AS DECIMAL%2)").arg(e, size);
    // The width in int(11) is dropped because SIGNED takes none.
    if (base == u"int")
        return QStringLiteral("CAST(%1 AS SIGNED)").arg(e);
    if (base == u"date")
        return QStringLiteral("CAST(%1 AS DATE)").arg(e);
    if (base == u"datetime")
        return QStringLiteral("CAST(%1 AS DATETIME)").arg(e);
    // A base type with no branch above goes into the SELECT without a cast, so a new kind of type
    // in the column list needs its own branch here.
    return e;
}

// The code tables whose names the listing prints, each joined once by its
// key (every one keyed by its code, so a join finds at most one name) from
// the loan's code column ('' for none, as the codes are kept).
struct CodeName {
    // Also the source of the join's alias, so a table may stand in the list only once; a second
    // entry would give two joins the same alias.
    const char* table;
    // The column of the code table matched by the join; it can differ from the loan's column, as
    // nik does for kode_so.
    const char* key;
    const char* code;  // the loan's column
};

// Every table that listingValues() passes to name() must be listed here, otherwise the read refers
// to an alias that no join defines. An entry whose name is not printed only costs a join.
const QVector<CodeName>& codeNames()
{
    static const QVector<CodeName> names = {
        {"kre_kode_gol_penjamin", "kode_gol_penjamin", "bi_gol_penjamin"},
        {"kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", "bi_sektor_ekonomi"},
        {"kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", "bi_jenis_penggunaan"},
        {"kre_kode_jenis_agunan", "kode_jenis_agunan", "jenis_agunan"},
        {"kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", "ikatan_agunan"},
        {"kre_kode_group1", "kode_group1", "kode_group1"},
        {"kre_kode_group2", "kode_group2", "kode_group2"},
        {"kre_kode_group3", "kode_group3", "kode_group3"},
        {"kre_kode_group4", "kode_group4", "kode_group4"},
        {"kre_kode_group5", "kode_group5", "kode_group5"},
        {"kre_kode_group6", "kode_group6", "kode_group6"},
        {"kre_kode_so", "nik", "kode_so"},
        {"kre_kode_chanelling", "kode_chanelling", "kode_chanelling"},
        {"kre_produk", "kode_produk", "kode_produk"},
        {"app_kode_kantor", "kode_kantor", "kode_kantor"},
    };
    return names;
}

// kre_produk becomes c_kre_produk. codeJoins() and name() both go through this function, which
// keeps the join and the columns read from it in step, and the prefix keeps these aliases apart
// from the short ones such as s, f and p.
QString codeAlias(const QString& table) { return QStringLiteral("c_") + table; }

// One LEFT JOIN for each entry of codeNames(), so a loan with an unknown code stays in the listing
// with an empty name. The text refers to s and must therefore follow the join of kredit; each
// piece ends with a blank so that the next can be appended directly.
QString codeJoins(const QString& db)
{
    QString out;
    for (const CodeName& c : codeNames())
        out += QStringLiteral("LEFT JOIN %1.%2 %3 ON %3.%4 = IFNULL(s.%5, '') ")
                   .arg(db, QString::fromLatin1(c.table), codeAlias(QString::fromLatin1(c.table)), QString::fromLatin1(c.key),
                        QString::fromLatin1(c.code));
    return out;
}

// Each listed column's value over the helper tables (s: the loan, ns: its
// customer, dt: the customer's district, f, tg, p, cj, jb, tr and the code
// tables: as in the read); a column without one is NULL.
QHash<QString, QString> listingValues(const StagingRun& run, const Quote& quote)
{
    // The expressions below name the aliases set up in stagingReadSql(), so an alias renamed there
    // must be renamed here as well.
    const QString db = run.dbName;
    const QString d = day(run.filter.reportDate, quote);
    // A text the row-by-row listing wrote as read: NULL as ''. A date: the
    // empty date as 1899-12-30.
    auto text = [](const char* c) { return QStringLiteral("IFNULL(%1, '')").arg(QString::fromLatin1(c)); };
    // Takes a whole SQL expression, not just a column name, because the type-300 choice from
    // ptabOr() is wrapped in it too.
    auto date = [](const QString& e) { return QStringLiteral("IFNULL(%1, '1899-12-30')").arg(e); };
    // For columns of kredit only: it adds the s. prefix itself, while text() expects the caller to
    // write the alias.
    auto number = [](const char* c) { return QStringLiteral("IFNULL(s.%1, 0)").arg(QString::fromLatin1(c)); };
    // The name of a code ('' when the code has none), from its joined code
    // table (codeNames()).
    auto name = [](const char* table, const char* column) {
        return QStringLiteral("IFNULL(%1.%2, '')").arg(codeAlias(QString::fromLatin1(table)), QString::fromLatin1(column));
    };
    // Item n of the loan's type-300 record, extracted on the server. It is used inside ptabOr(),
    // which picks the loan's own value when there is no record.
    auto item = [&db](int n) { return QStringLiteral("%1.ptab_item(p.ptab, %2)").arg(db).arg(n); };
    // The items are cast before they are subtracted or multiplied, because MySQL does arithmetic
    // on texts in floating point and the amounts need exact decimals.
    auto itemAmount = [&item](int n) { return QStringLiteral("CAST(%1 AS DECIMAL(20,2))").arg(item(n)); };
    // Only the first ten characters, the length of yyyy-MM-dd, are read as a date; an item that
    // gives NULL becomes the empty date.
    auto ptabDate = [&item](int n) { return QStringLiteral("IFNULL(CAST(LEFT(%1, 10) AS DATE), '1899-12-30')").arg(item(n)); };
    // A loan of type 300 reads its period, terms and arrears from its record.
    auto ptabOr = [](const QString& ptab, const QString& own) {
        // The arguments are the record's value first and the loan's own second, the reverse of
        // their order in the IF. The test is on the record, not on type_kredit, so a type-300 loan
        // whose record came back blank also prints its own columns.
        return QStringLiteral("IF(p.ptab IS NULL, %1, %2)").arg(own, ptab);
    };
    // Days from the oldest uncovered instalment to the report date: 10 March to 31 March gives 21.
    // With no such instalment the result is 0. denda_hari floors the figure at 0, while the
    // quality rule receives it unfloored.
    const QString overdueDays = QStringLiteral("IF(tg.tgl_tunggakan IS NULL, 0, DATEDIFF(%1, tg.tgl_tunggakan))").arg(d);
    // One of two classifications, by the number of uncovered instalments or by days overdue. Both
    // are printed as kolek_bi, the column the quality filter tests, so the filter follows
    // whichever rule the run selected.
    const QString quality = run.internalQuality ? ::loan::rules::qualityByInstalmentsSql(QStringLiteral("IFNULL(tg.ft, 0)"))
                                                : ::loan::rules::qualityByDaysSql(overdueDays);
    // Keys must match names in stagingTableColumns(); an entry with any other key is silently left
    // out of the read. Worked figures: a term of 24 with 10 instalments billed leaves
    // sisa_bulan_angsuran 14, and 30 billed gives 0, not -6. A type-300 loan with 12 in item 6 and
    // 50,000,000 in item 5 gets jumlah_angsuran 50,000,000 * 12 / 1200 = 500,000, where 1200 is
    // twelve months times one hundred percent.
    return {
        {QStringLiteral("kode_kantor"), text("s.kode_kantor")},
        {QStringLiteral("kode_unit"), text("s.kode_unit")},
        {QStringLiteral("no_rekening"), QStringLiteral("s.no_rekening")},
        {QStringLiteral("no_alternatif"), text("s.no_alternatif")},
        {QStringLiteral("no_spk"), text("s.no_spk")},
        {QStringLiteral("nasabah_id"), text("ns.nasabah_id")},
        {QStringLiteral("agama"), text("ns.kode_agama")},
        {QStringLiteral("tgl_lahir"), date(QStringLiteral("ns.tgllahir"))},
        {QStringLiteral("no_id"), text("ns.no_id")},
        {QStringLiteral("telpon"), text("ns.telpon")},
        {QStringLiteral("hp"), text("ns.hp")},
        {QStringLiteral("bi_gol_penjamin"), text("s.bi_gol_penjamin")},
        {QStringLiteral("bi_sektor_ekonomi"), text("s.bi_sektor_ekonomi")},
        {QStringLiteral("bi_jenis_penggunaan"), text("s.bi_jenis_penggunaan")},
        {QStringLiteral("nm_bi_gol_penjamin"),
         name("kre_kode_gol_penjamin", "deskripsi_gol_penjamin")},
        {QStringLiteral("nm_bi_sektor_ekonomi"),
         name("kre_kode_sektor_ekonomi", "deskripsi_sektor_ekonomi")},
        {QStringLiteral("nm_bi_jenis_penggunaan"),
         name("kre_kode_jenis_penggunaan", "deskripsi_jenis_penggunaan")},
        {QStringLiteral("kode_group1"), text("s.kode_group1")},
        {QStringLiteral("kode_group2"), text("s.kode_group2")},
        {QStringLiteral("kode_group3"), text("s.kode_group3")},
        {QStringLiteral("kode_group4"), text("s.kode_group4")},
        {QStringLiteral("kode_group5"), text("s.kode_group5")},
        {QStringLiteral("kode_group6"), text("s.kode_group6")},
        {QStringLiteral("kode_so"), text("s.kode_so")},
        {QStringLiteral("kode_chanelling"), text("s.kode_chanelling")},
        {QStringLiteral("kode_asuransi"), text("s.kode_asuransi")},
        {QStringLiteral("nilai_asuransi"), QStringLiteral("s.nilai_asuransi")},
        {QStringLiteral("kode_integrasi"), text("s.kode_integrasi")},
        {QStringLiteral("kode_produk"), text("s.kode_produk")},
        {QStringLiteral("alamat"),
         QStringLiteral("CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL(dt.deskripsi_kode_dati, ''))")},
        {QStringLiteral("nama_nasabah"), text("ns.nama_nasabah")},
        {QStringLiteral("tgl_realisasi"), date(ptabOr(ptabDate(2), QStringLiteral("s.tgl_realisasi")))},
        {QStringLiteral("jml_angsuran"), ptabOr(item(3), QStringLiteral("s.jml_angsuran"))},
        // Instalments of the term not yet billed (get_sisa_bulan).
        {QStringLiteral("sisa_bulan_angsuran"), QStringLiteral("GREATEST(IFNULL(s.jml_angsuran, 0) - f.tagihan, 0)")},
        // Days past due of the oldest instalment not covered (get_tunggakan_hari).
        {QStringLiteral("denda_hari"), QStringLiteral("GREATEST(%1, 0)").arg(overdueDays)},
        {QStringLiteral("tgl_jatuh_tempo"), date(ptabOr(ptabDate(4), QStringLiteral("s.tgl_jatuh_tempo")))},
        {QStringLiteral("perpanjangan"), ptabOr(item(13), QStringLiteral("0"))},
        {QStringLiteral("tgl_tertarik"), QStringLiteral("tr.tgl_tertarik")},
        {QStringLiteral("type_kredit"), QStringLiteral("s.type_kredit")},
        {QStringLiteral("suku_bunga_per_tahun"), ptabOr(item(6), QStringLiteral("s.suku_bunga"))},
        {QStringLiteral("tgl_plafond_akad"), date(QStringLiteral("s.tgl_realisasi"))},
        {QStringLiteral("plafond_akad"), QStringLiteral("s.jml_pinjaman")},
        {QStringLiteral("jml_pinjaman"), ptabOr(item(14), QStringLiteral("s.jml_pinjaman"))},
        {QStringLiteral("provisi"), number("provisi")},
        {QStringLiteral("adm_lainnya"), number("adm_lainnya")},
        {QStringLiteral("biaya_transaksi"), number("biaya_transaksi")},
        {QStringLiteral("agunan_id1"), text("s.agunan_id1")},
        {QStringLiteral("agunan_id2"), text("s.agunan_id2")},
        {QStringLiteral("agunan_id3"), text("s.agunan_id3")},
        {QStringLiteral("agunan_id4"), text("s.agunan_id4")},
        {QStringLiteral("agunan_id5"), text("s.agunan_id5")},
        {QStringLiteral("deskripsi_agunan"), QStringLiteral("IFNULL(cj.deskripsi, '')")},
        {QStringLiteral("baki_debet"), QStringLiteral("f.baki_debet")},
        {QStringLiteral("jumlah_pokok_bulan_ini"), QStringLiteral("f.jumlah_pokok_bulan_ini")},
        {QStringLiteral("jumlah_bunga_bulan_ini"), QStringLiteral("f.jumlah_bunga_bulan_ini")},
        {QStringLiteral("jumlah_angsuran_bulan_ini"), QStringLiteral("f.jumlah_angsuran_bulan_ini")},
        // Arrears: 0 where the payments ran ahead of the bills.
        {QStringLiteral("jumlah_pokok"),
         ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemAmount(7), itemAmount(8)),
                QStringLiteral("GREATEST(IFNULL(f.jumlah_pokok, 0), 0)"))},
        {QStringLiteral("jumlah_bunga"),
         ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemAmount(9), itemAmount(10)),
                QStringLiteral("GREATEST(IFNULL(f.jumlah_bunga, 0), 0)"))},
        {QStringLiteral("jumlah_tunggakan"), ptabOr(item(12), QStringLiteral("GREATEST(IFNULL(f.jumlah_tunggakan, 0), 0)"))},
        // A type-300 loan pays interest only: the year's rate on item 5 a
        // month, to whole rupiah with halves to the even number.
        {QStringLiteral("jumlah_angsuran"),
         ptabOr(QStringLiteral("%1.round_half_even(CAST(%2 AS DECIMAL(20,4)) * %3 / 1200)").arg(db, item(6), itemAmount(5)),
                QStringLiteral("IFNULL(f.angsuran_perbulan, 0)"))},
        {QStringLiteral("last_payment"), QStringLiteral("f.last_payment")},
        {QStringLiteral("jenis_agunan"), text("s.jenis_agunan")},
        {QStringLiteral("nm_jenis_agunan"), name("kre_kode_jenis_agunan", "deskripsi_jenis_agunan")},
        {QStringLiteral("ikatan_agunan"), text("s.ikatan_agunan")},
        {QStringLiteral("nm_ikatan_agunan"),
         name("kre_kode_ikatan_hukum_agunan", "deskripsi_ikatan_hukum")},
        {QStringLiteral("jaminan"), QStringLiteral("0")},
        {QStringLiteral("nilai_taksasi_agunan"), number("nilai_taksasi_agunan")},
        {QStringLiteral("nilai_njop_agunan"), number("nilai_njop_agunan")},
        {QStringLiteral("tgl_lunas"), date(QStringLiteral("s.tgl_lunas"))},
        {QStringLiteral("janji_bayar"), QStringLiteral("IFNULL(jb.keterangan, '')")},
        // Instalments due and not covered (get_tunggakan), and the class.
        {QStringLiteral("ft_angsuran"), QStringLiteral("IFNULL(tg.ft, 0)")},
        {QStringLiteral("kolek_bi"), quality},
        {QStringLiteral("nm_group1"), name("kre_kode_group1", "deskripsi_group1")},
        {QStringLiteral("nm_group2"), name("kre_kode_group2", "deskripsi_group2")},
        {QStringLiteral("nm_group3"), name("kre_kode_group3", "deskripsi_group3")},
        {QStringLiteral("nm_group4"), name("kre_kode_group4", "deskripsi_group4")},
        {QStringLiteral("nm_group5"), name("kre_kode_group5", "deskripsi_group5")},
        {QStringLiteral("nm_group6"), name("kre_kode_group6", "deskripsi_group6")},
        {QStringLiteral("nm_so"), name("kre_kode_so", "nama_so")},
        {QStringLiteral("jumlah_ass_kendaraan"), number("premi")},
        {QStringLiteral("jumlah_ass_jiwa"), number("notariel")},
        {QStringLiteral("jumlah_ass_kebakaran"), number("materai")},
        {QStringLiteral("deskripsi_chanelling"),
         name("kre_kode_chanelling", "deskripsi_chanelling")},
        {QStringLiteral("deskripsi_produk"), name("kre_produk", "deskripsi_produk")},
        {QStringLiteral("nama_kantor"), name("app_kode_kantor", "nama_area_kerja")},
        {QStringLiteral("wa"), QStringLiteral("''")},
        // A repeat order's disbursed principal up to the date, else 0.
        {QStringLiteral("jml_realisasi_ro"), QStringLiteral("%1.kre_realisasi_ro(s.no_rekening, %2)").arg(db, d)},
    };
}

}  // namespace

// The order matters: _fig and the later helpers read _src, and _tg is built from _fig. The DROP
// comes first so that a second run with the same prefix on one session does not meet its own
// leftovers. Each primary key speeds the joins and holds a helper to one row per loan, since a
// duplicate makes the CREATE fail.
QStringList stagingStatements(const StagingRun& run, const Quote& quote)
{
    const QString t = run.table;
    const QString db = run.dbName;
    const QString d = day(run.filter.reportDate, quote);
    // First day of the report month. The "bulan_ini" sums run from here to the report date, so a
    // report for 15 March counts bills of 1 to 15 March and not those later in the month.
    const QString m = day(QDate(run.filter.reportDate.year(), run.filter.reportDate.month(), 1), quote);
    // In _fig, principal of 12,000,000 under code 100 and 3,000,000 under code 300 leaves
    // baki_debet 9,000,000; with 4,000,000 under code 200, jumlah_pokok is 1,000,000. These sums
    // match exact codes, whereas tagihan and the dibayar columns take whole families with LIKE.
    // listingValues() does not read dibayar, dibayar_pokok, dibayar_bunga or ke_akhir, but _fig is
    // also handed to billsBehindSql(), so check there before removing one.
    return {
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1_src, %1_fig, %1_tg, %1_ptab, %1_cj").arg(t),
        // The loans to list: their keys and the few columns the helper
        // tables read; the lines join kredit again by the key.
        QStringLiteral("CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) AS %2")
            .arg(t, stagingSourceSql(db, run.filter, run.where2, quote)),
        // Each loan's figures from its transactions up to the date; no row
        // for a loan without one.
        QStringLiteral(
            "CREATE TEMPORARY TABLE %1_fig (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, "
            "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
            "SUM(IF(kt.my_kode_trans='200' AND kt.angsuran_ke=1, kt.pokok + kt.bunga, 0)) AS angsuran_perbulan, "
            "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %4 AND %3, kt.pokok, 0)) AS jumlah_pokok_bulan_ini, "
            "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %4 AND %3, kt.bunga, 0)) AS jumlah_bunga_bulan_ini, "
            "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %4 AND %3, kt.pokok + kt.bunga, 0)) "
            "AS jumlah_angsuran_bulan_ini, "
            "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
            "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
            "SUM(IF(kt.my_kode_trans='200', kt.pokok + kt.bunga, 0)) "
            "- SUM(IF(kt.my_kode_trans='300', kt.pokok + kt.bunga, 0)) AS jumlah_tunggakan, "
            "COUNT(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, 1, NULL)) AS tagihan, "
            "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok + kt.bunga, 0)), 0) AS dibayar, "
            "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)), 0) AS dibayar_pokok, "
            "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)), 0) AS dibayar_bunga, "
            "MAX(IF(kt.my_kode_trans = 300, kt.tgl_trans, NULL)) AS last_payment, "
            "MAX(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.angsuran_ke, NULL)) AS ke_akhir "
            "FROM %1_src s JOIN %2.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening WHERE kt.tgl_trans <= %3 "
            "GROUP BY s.no_rekening")
            .arg(t, db, d, m),
        // The oldest instalment the payments up to the date do not cover, and
        // how many are due and not covered, as the arrears reports count them.
        ::loan::rules::billsBehindSql(t + QStringLiteral("_tg"), t + QStringLiteral("_fig"), db, d),
        // The record of each loan of type 300 (none: not one).
        QStringLiteral("CREATE TEMPORARY TABLE %1_ptab (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, "
                       "NULLIF(TRIM(%2.get_ptab(s.no_rekening, %3)), '') AS ptab FROM %1_src s WHERE s.type_kredit = 300")
            .arg(t, db, d),
        // The collateral texts of the loans.
        QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) AS %2")
            .arg(t, collateralTextsSql(db, QString(), t + QStringLiteral("_src"))),
    };
}

// Starts from _fig, so a loan without transactions up to the date is not listed. The other joins
// are LEFT joins: they drop no loan, but a second match in one of them would print the loan twice.
// The latest promise is found by putting the date before the note and taking the greatest text: of
// '2024-02-28later' and '2024-03-05Friday' the second wins, and SUBSTRING from 11 removes the ten
// date characters, leaving 'Friday'.
QString stagingReadSql(const StagingRun& run, const Quote& quote)
{
    const QString t = run.table;
    const QString db = run.dbName;
    // Values are looked up by name, so the order of the entries in listingValues() has no
    // influence; the column list alone sets the order of the SELECT.
    const QHash<QString, QString> values = listingValues(run, quote);
    // The select list goes into an inner query because SQL does not let a WHERE use aliases of its
    // own SELECT. The outer conditions thus see the cast values. With the default range from 1, a
    // loan owing 0 is dropped unless it is of type 500 and matures on or after the report date.
    // The parentheses around that OR make the quality filter apply to both of its sides.
    QStringList select;
    for (const ListingColumn& c : listingColumns())
        select << typed(values.value(c.name, QStringLiteral("NULL")), c.type) + QStringLiteral(" AS ") + c.name;
    // The figures are worked out once per loan in the derived rows; the
    // outstanding rule, the quality filter and the order read them by name.
    return QStringLiteral(
               "SELECT * FROM (SELECT %3 FROM %1_fig f JOIN %2.kredit s ON s.no_rekening = f.no_rekening "
               "LEFT JOIN %2.nasabah ns ON ns.nasabah_id = s.nasabah_id "
               "LEFT JOIN %2.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
               "LEFT JOIN %1_tg tg ON tg.no_rekening = f.no_rekening "
               "LEFT JOIN %1_ptab p ON p.no_rekening = f.no_rekening "
               "LEFT JOIN %1_cj cj ON cj.no_rekening = f.no_rekening "
               // The latest promise to pay of each listed loan (one note a
               // loan and day), grouped once.
               "LEFT JOIN (SELECT j.no_rekening, SUBSTRING(MAX(CONCAT(j.tgl, j.keterangan)), 11) AS keterangan "
               "FROM %1_src js JOIN %2.janji_bayar j ON j.no_rekening = js.no_rekening GROUP BY j.no_rekening) jb "
               "ON jb.no_rekening = f.no_rekening "
               "LEFT JOIN %2.tarikan tr ON tr.no_kontrak = f.no_rekening %9) x "
               "WHERE ((type_kredit=500 and baki_debet=0 and tgl_jatuh_tempo >= %4)  or (baki_debet>=%5 and baki_debet<=%6))%7 "
               "ORDER BY %8")
        .arg(t, db, select.join(QStringLiteral(", ")), day(run.filter.reportDate, quote), run.filter.outstandingFrom.toSql(),
             run.filter.outstandingTo.toSql(), qualityFilter(run.filter, quote), orderBy(run.filter.order, run.filter.noGrouping),
             codeJoins(db));
}

// Runs the preparation and returns the number of loans that have figures. This is counted before
// the outstanding rule and the quality filter, so the read can return fewer rows; 0 means that it
// will return none. The helper tables are left in place for the read.
int StageLoans(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress)
{
    // Quoting goes through the same connection that runs the statements. The function holds a
    // reference to it and is used only within this call.
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const QStringList statements = stagingStatements(run, quote);
    // Progress is measured in statements, not loans: six steps, however many loans are staged.
    progress.step(QStringLiteral("Menghitung kredit"), int(statements.size()));
    int done = 0;
    for (const QString& sql : statements) {
        zreport::staging::runOn(c, sql);
        // Advances only after the statement has returned, so the count shows finished work and
        // reaches the total with the last helper table.
        progress.advance(++done);
    }
    return zreport::staging::firstValue(c, QStringLiteral("SELECT COUNT(*) FROM %1_fig").arg(run.table)).toInt();
}

}  // namespace zreport::loan
