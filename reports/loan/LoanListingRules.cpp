/*
 * Turns the listing's filter into SQL text and holds its fixed choices: sort order, layout names,
 * recap columns and the field table. viewListingSql builds one statement text that reads a view
 * with every rule in it, while stagingSourceSql selects accounts from kredit and stagingFiguresSql
 * computes the figures of a single account. Conditions are fragments that begin with " and ", so
 * they can only be appended to an existing WHERE condition. Dates pass through day() and the
 * caller's Quote, amounts through toSql().
 */
#include "reports/loan/LoanListingRules.h"

#include <QVector>

namespace zreport::loan {

namespace {

// ISO order keeps the date independent of the locale. An invalid QDate has an empty text, so it
// comes out as a quoted empty string.
QString day(const QDate& d, const Quote& quote) { return quote(d.toString(QStringLiteral("yyyy-MM-dd"))); }

}  // namespace

// The alias carries its own dot, since it is put straight before the column name: "kr." gives
// kr.tgl_realisasi, an empty alias the bare name. The office's condition and description come
// first and those of the ranges last, so the description reads in the order the conditions apply.
Fragment listingFragments(const ListingFilter& f, const Fragment& office, const Fragment& ranges,
                          const QString& alias, const Quote& quote)
{
    Fragment out;
    out.condition = office.condition;
    out.description = office.description;
    // An absent period adds nothing; a present one includes both its days. The values go into one
    // arg call, which replaces all markers in a single pass, so a percent sign inside a value is
    // not taken for a marker.
    if (f.disbursed)
        out.condition += QStringLiteral(" and %1tgl_realisasi>=%2 and %1tgl_realisasi<=%3")
                             .arg(alias, day(f.disbursed->first, quote), day(f.disbursed->second, quote));
    if (f.maturity)
        out.condition += QStringLiteral(" and %1tgl_jatuh_tempo>=%2 and %1tgl_jatuh_tempo<=%3")
                             .arg(alias, day(f.maturity->first, quote), day(f.maturity->second, quote));
    // Unlike the optional filters around it, the loan amount range is added on every call, so
    // loanFrom and loanTo have to be set to bounds that make sense.
    out.condition += QStringLiteral(" and %1jml_pinjaman>=%2 and %1jml_pinjaman<=%3")
                         .arg(alias, f.loanFrom.toSql(), f.loanTo.toSql());
    // Zero stands for no filter on the term, and likewise on the rate below; neither can therefore
    // be used to look for loans whose value is zero.
    if (!f.term.isZero())
        out.condition += QStringLiteral(" and %1jml_angsuran=%2").arg(alias, f.term.toSql());
    // The loan keeps its yearly rate in suku_bunga; the view names it
    // suku_bunga_per_tahun.
    if (!f.rate.isZero())
        out.condition += QStringLiteral(" and %1=%2")
                             .arg(alias.isEmpty() ? QStringLiteral("suku_bunga_per_tahun") : alias + QStringLiteral("suku_bunga"),
                                  f.rate.toSql());
    // A value other than 1 or 2 leaves both the condition and the description untouched.
    if (f.related == 1) {
        out.condition += QStringLiteral(" and %1kode_keterkaitan=1").arg(alias);
        out.description += QStringLiteral(", Terkait");
    } else if (f.related == 2) {
        out.condition += QStringLiteral(" and %1kode_keterkaitan=2").arg(alias);
        out.description += QStringLiteral(", Tidak Terkait");
    }
    out.condition += ranges.condition;
    out.description += ranges.description;
    return out;
}

// Keeps a type 500 loan with nothing outstanding as long as it matures on or after the report
// date, even when the range excludes zero. With a range of 1 to 1000, such a loan at 0 is listed,
// while a type 300 loan at 0 is not. The outer parentheses hold the "or" together; without them it
// would bypass the conditions before it. The columns have no alias, so they must be unambiguous in
// the query that takes this text.
QString outstandingRule(const ListingFilter& f, const Quote& quote)
{
    return QStringLiteral(" and ((type_kredit=500 and baki_debet=0 and tgl_jatuh_tempo >= %1)  or (baki_debet>=%2 "
                          "and baki_debet<=%3))")
        .arg(day(f.reportDate, quote), f.outstandingFrom.toSql(), f.outstandingTo.toSql());
}

// Both '*' and a null character mean every quality class. Otherwise the single character is
// compared as quoted text.
QString qualityFilter(const ListingFilter& f, const Quote& quote)
{
    if (f.quality == u'*' || f.quality.isNull())
        return QString();
    return QStringLiteral(" AND kolek_bi=") + quote(QString(f.quality));
}

// Orders 0 to 5 share the grouping by officer, quality class and ft_angsuran and differ in the
// last column alone. Order 2 with offices gives "kode_kantor, kode_group2,
// kolek_bi,ft_angsuran,tgl_realisasi". Any number outside 0 to 6, negative ones included, sorts by
// quality class first.
QString orderBy(int order, bool noGrouping)
{
    // The order number is the index into this array, so its entries may not be rearranged, and the
    // bound of 5 below has to follow its length.
    static const char* const kLast[] = {"no_rekening", "nama_nasabah", "tgl_realisasi", "tgl_jatuh_tempo",
                                        "jml_pinjaman", "baki_debet"};
    const QString office = noGrouping ? QString() : QStringLiteral("kode_kantor, ");
    if (order >= 0 && order <= 5)
        return office + QStringLiteral("kode_group2, kolek_bi,ft_angsuran,") + QString::fromLatin1(kLast[order]);
    if (order == 6)
        return noGrouping ? QStringLiteral("no_rekening") : QStringLiteral("kode_kantor, no_rekening");
    return noGrouping ? QStringLiteral("kolek_bi, no_rekening") : QStringLiteral("kolek_bi, kode_kantor, no_rekening");
}

// Keeps loans not yet closed on the date. The day 1899-12-30 counts as no closing date, just as
// NULL does. The comparison is strict: for 2024-05-31, a loan closed on 2024-06-01 stays in and
// one closed on 2024-05-31 drops out.
QString runningCondition(const QString& column, const QDate& date, const Quote& quote)
{
    return QStringLiteral(" and (%1 IS NULL or %1 = '1899-12-30' or %1 > %2)").arg(column, day(date, quote));
}

// The text holds three statements: two set user variables to the report date and the third reads
// the view. User variables belong to the session, so all three have to run in this order on one
// connection. `where2` has to start with its own "and" and use the view's column names without an
// alias.
QString viewListingSql(const QString& dbName, const ListingFilter& f, const QString& where2, const Quote& quote)
{
    const QString d = day(f.reportDate, quote);
    // The markers are numbered by argument, not by position, which is why %9 stands before %2.
    // Nine is the most one arg call takes; a further value would need a second call, and that
    // would also scan the text already inserted. The SET STATEMENT prefix limits the optimizer
    // switch to this one query, and it is empty unless every office is listed.
    return QStringLiteral("SELECT %1 INTO @pv_per_tgl;  SELECT %1 INTO @pv_tgl_akhir;  "
                          "%9SELECT * FROM %2.%8  where verifikasi=1 and tgl_realisasi <= %1 %3 "
                          " %4 %5%6 ORDER BY %7")
        .arg(d, dbName, runningCondition(QStringLiteral("tgl_lunas"), f.reportDate, quote), where2,
             outstandingRule(f, quote), qualityFilter(f, quote), orderBy(f.order, f.noGrouping),
             f.assetBuying ? QStringLiteral("view_report_kre_nominatif_abss") : QStringLiteral("view_report_kre_nominatif"),
             f.everyOffice ? QStringLiteral("SET STATEMENT optimizer_switch='split_materialized=off' FOR ") : QString());
}

// Returns one row per account with its type and collateral ids, and applies neither the
// outstanding rule nor the quality filter. `where2` is read against kredit under the alias kr, so
// its columns need the "kr." prefix. Asset buying is a condition on kr.abss here, where
// viewListingSql switches to another view.
QString stagingSourceSql(const QString& dbName, const ListingFilter& f, const QString& where2, const Quote& quote)
{
    const QString d = day(f.reportDate, quote);
    return QStringLiteral(
               "SELECT kr.no_rekening, kr.type_kredit, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, "
               "kr.agunan_id5 FROM %1.kredit kr "
               "where kr.verifikasi=1 and kr.tgl_realisasi <= %2 and kr.verifikasi=1 %3  %4 group by kr.no_rekening ")
        .arg(dbName, d, runningCondition(QStringLiteral("kr.tgl_lunas"), f.reportDate, quote),
             (f.assetBuying ? QStringLiteral(" and kr.abss IN (1, 2, 3)") : QString()) + where2);
}

// Sums one account's transactions up to the date by code: 100 less 300 gives the outstanding
// principal, 200 less 300 what was billed and not yet paid. With 1000 disbursed, three bills of
// 100 principal and 10 interest, and two of them paid, baki_debet is 800, jumlah_pokok 100,
// jumlah_bunga 10 and jumlah_tunggakan 110. An account without a transaction by that date yields
// no row, because the condition on kt.tgl_trans discards the empty side of the LEFT JOIN.
QString stagingFiguresSql(const QString& dbName, const QString& account, const QDate& date, const Quote& quote)
{
    const QString d = day(date, quote);
    // The month's figures run from its first day to the date itself, not to the month's end: for
    // 2024-05-17 they cover 2024-05-01 to 2024-05-17.
    const QString m = day(QDate(date.year(), date.month(), 1), quote);
    return QStringLiteral(
               "SELECT kr.no_rekening, "
               "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
               "SUM(IF(kt.my_kode_trans='200' AND kt.angsuran_ke=1, kt.pokok + kt.bunga, 0)) AS angsuran_perbulan, "
               "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %3 AND %2, kt.pokok, 0)) AS jumlah_pokok_bulan_ini, "
               "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %3 AND %2, kt.bunga, 0)) AS jumlah_bunga_bulan_ini, "
               "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %3 AND %2, kt.pokok + kt.bunga, 0)) "
               "AS jumlah_angsuran_bulan_ini, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
               "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok + kt.bunga, 0)) "
               "- SUM(IF(kt.my_kode_trans='300', kt.pokok + kt.bunga, 0)) AS jumlah_tunggakan, "
               "%1.get_sisa_bulan(kr.no_rekening, %2) AS sisa_bulan, "
               // The loan's own days past due on the date.
               "%1.get_tunggakan_hari(kr.no_rekening, %2) AS hari_denda "
               "FROM %1.kredit kr LEFT JOIN %1.kretrans_berlaku kt ON kt.no_rekening = kr.no_rekening "
               "where kt.tgl_trans <= %2   and kr.no_rekening=%4 group by kr.no_rekening")
        .arg(dbName, d, m, quote(account));
}

// The recap choices 6 and 7 are tested first and override the report: rekap 6 with report 1 gives
// suffix 4, not 2. Otherwise report 0 has no suffix, and a number other than 0, 1 or 2 falls to 6.
// One suffix goes into both names, so rekap 0 with report 2 gives RvLapNominatifKredit3 and
// LapNominatifKredit3.zrpt.
LayoutChoice layoutFor(int rekap, int report)
{
    QString suffix;
    if (rekap == 6)
        suffix = QStringLiteral("4");
    else if (rekap == 7)
        suffix = QStringLiteral("5");
    else if (report == 0)
        suffix = QString();
    else if (report == 1)
        suffix = QStringLiteral("2");
    else if (report == 2)
        suffix = QStringLiteral("3");
    else
        suffix = QStringLiteral("6");
    return {QStringLiteral("RvLapNominatifKredit") + suffix, QStringLiteral("LapNominatifKredit") + suffix + QStringLiteral(".zrpt")};
}


std::optional<Amount> termAnswer(const QString& text) { return reportNumber(text, 0); }

std::optional<Amount> rateAnswer(const QString& text) { return reportNumber(text, 4); }

// The same names in the same order as the columns listingRecap adds to its table; a change to one
// has to be made in the other.
QStringList recapColumns()
{
    return {QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"), QStringLiteral("kode_group2"),
            QStringLiteral("nm_group2"), QStringLiteral("kolek_bi"), QStringLiteral("jml_map"),
            QStringLiteral("nilai_jaminan"), QStringLiteral("nilai_baki_debet")};
}

// Each entry holds name, kind, text size and heading. listingRows looks up the rows read by the
// name and uses the heading as caption alone: denda_hari is read under that name and headed
// ft_hari. A null heading leaves the caption empty. Renaming or dropping an entry that
// listingRecap looks up, such as kolek_bi or baki_debet, breaks the recap, and moving one moves
// its column in the output.
const QVector<ListingField>& listingFields()
{
    using K = FieldKind;
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const QVector<ListingField> fields = {
        {"kode_kantor", K::Text, 4, "kode_area_kerja"}, {"nama_kantor", K::Text, 100, "nama_area_kerja"},
        {"kode_unit", K::Text, 4, nullptr}, {"no_rekening", K::Text, 25, nullptr}, {"no_alternatif", K::Text, 25, nullptr},
        {"no_spk", K::Text, 50, nullptr}, {"nasabah_id", K::Text, 20, nullptr}, {"tgl_lahir", K::Date, 0, nullptr},
        {"agama", K::Text, 30, nullptr}, {"no_id", K::Text, 30, nullptr}, {"telpon", K::Text, 50, nullptr},
        {"hp", K::Text, 50, nullptr}, {"bi_gol_penjamin", K::Text, 5, nullptr}, {"bi_sektor_ekonomi", K::Text, 5, nullptr},
        {"bi_jenis_penggunaan", K::Text, 5, nullptr}, {"nm_bi_gol_penjamin", K::Text, 100, nullptr},
        {"nm_bi_sektor_ekonomi", K::Text, 100, nullptr}, {"nm_bi_jenis_penggunaan", K::Text, 100, nullptr},
        {"kode_group1", K::Text, 5, nullptr}, {"kode_group2", K::Text, 5, nullptr}, {"kode_group3", K::Text, 5, nullptr},
        {"kode_group4", K::Text, 5, nullptr}, {"kode_group5", K::Text, 50, nullptr}, {"kode_group6", K::Text, 5, nullptr},
        {"kode_so", K::Text, 10, nullptr}, {"kode_chanelling", K::Text, 5, nullptr},
        {"kode_asuransi", K::Text, 3, "kode_asuransi_jaminan"}, {"nilai_asuransi", K::Decimal, 0, "nilai_asuransi_jaminan"},
        {"jkw_asuransi", K::Integer, 0, "tenor_asuransi_jaminan"}, {"tgl_jt_asuransi", K::Date, 0, "JT_asuransi_jaminan"},
        {"kode_asuransi_jiwa", K::Text, 3, nullptr}, {"jkw_asuransi_jiwa", K::Integer, 0, "tenor_asuransi_jiwa"},
        {"nilai_asuransi_jiwa", K::Decimal, 0, nullptr}, {"tgl_jt_asuransi_jiwa", K::Date, 0, "JT_asuransi_jiwa"},
        {"berat_asuransi_jiwa", K::Decimal, 0, "berat_badan"}, {"tinggi_asuransi_jiwa", K::Decimal, 0, "tinggi_badan"},
        {"kode_integrasi", K::Text, 5, nullptr}, {"kode_produk", K::Text, 5, nullptr},
        {"kode_keterkaitan", K::Text, 5, nullptr}, {"alamat", K::Text, 186, nullptr},
        {"nama_nasabah", K::Text, 100, nullptr}, {"tgl_realisasi", K::Date, 0, nullptr},
        {"jml_angsuran", K::Integer, 0, nullptr}, {"sisa_bulan_angsuran", K::Integer, 0, nullptr},
        {"denda_hari", K::Integer, 0, "ft_hari"}, {"ft_hari_denda", K::Integer, 0, nullptr},
        {"tgl_jatuh_tempo", K::Date, 0, nullptr}, {"perpanjangan", K::Integer, 0, nullptr},
        {"type_kredit", K::Text, 3, nullptr}, {"suku_bunga_per_tahun", K::Decimal, 0, nullptr},
        {"jml_pinjaman", K::Decimal, 0, nullptr}, {"provisi", K::Decimal, 0, nullptr},
        {"adm_lainnya", K::Decimal, 0, nullptr}, {"biaya_transaksi", K::Decimal, 0, nullptr},
        {"agunan_id1", K::Text, 20, nullptr}, {"agunan_id2", K::Text, 20, nullptr}, {"agunan_id3", K::Text, 20, nullptr},
        {"agunan_id4", K::Text, 20, nullptr}, {"agunan_id5", K::Text, 20, nullptr},
        {"deskripsi_agunan", K::Text, 1000, nullptr}, {"baki_debet", K::Decimal, 0, nullptr},
        {"jumlah_pokok_bulan_ini", K::Decimal, 0, nullptr}, {"jumlah_bunga_bulan_ini", K::Decimal, 0, nullptr},
        {"jumlah_angsuran_bulan_ini", K::Decimal, 0, nullptr}, {"jumlah_pokok", K::Decimal, 0, nullptr},
        {"jumlah_bunga", K::Decimal, 0, nullptr}, {"jumlah_tunggakan", K::Decimal, 0, nullptr},
        {"jumlah_angsuran", K::Decimal, 0, nullptr}, {"last_payment", K::Date, 0, nullptr},
        {"bucket_bln_lalu", K::Decimal, 0, nullptr}, {"bucket", K::Decimal, 0, nullptr},
        {"status_roll", K::Text, 20, nullptr}, {"jenis_agunan", K::Text, 10, nullptr},
        {"nm_jenis_agunan", K::Text, 30, nullptr}, {"ikatan_agunan", K::Text, 1, nullptr},
        {"nm_ikatan_agunan", K::Text, 30, nullptr}, {"nilai_taksasi_agunan", K::Decimal, 0, nullptr},
        {"nilai_njop_agunan", K::Decimal, 0, nullptr}, {"tgl_lunas", K::Date, 0, nullptr},
        {"janji_bayar", K::Text, 200, nullptr}, {"ft_angsuran", K::Integer, 0, nullptr},
        {"kolek_bi", K::Integer, 0, nullptr}, {"kolek_internal", K::Integer, 0, nullptr},
        {"nm_group1", K::Text, 100, nullptr}, {"nm_group2", K::Text, 100, nullptr}, {"nm_group3", K::Text, 100, nullptr},
        {"nm_group4", K::Text, 100, nullptr}, {"nm_group5", K::Text, 100, nullptr}, {"nm_group6", K::Text, 100, nullptr},
        {"nm_so", K::Text, 100, nullptr}, {"jumlah_ass_kendaraan", K::Decimal, 0, nullptr},
        {"jumlah_ass_jiwa", K::Decimal, 0, nullptr}, {"jumlah_ass_kebakaran", K::Decimal, 0, nullptr},
        {"deskripsi_chanelling", K::Text, 100, nullptr}, {"deskripsi_produk", K::Text, 50, nullptr},
        {"restruktur_ke", K::Integer, 0, nullptr}, {"jml_ppapwd", K::Decimal, 0, nullptr},
        {"jml_pyad", K::Decimal, 0, nullptr}, {"ktp_kecamatan", K::Text, 100, nullptr},
        {"ktp_desa", K::Text, 100, nullptr}, {"ktp_kodepos", K::Text, 100, nullptr},
        {"surat_kecamatan", K::Text, 100, nullptr}, {"surat_desa", K::Text, 100, nullptr},
        {"surat_kodepos", K::Text, 100, nullptr}, {"email", K::Text, 100, nullptr},
        {"application_id", K::Text, 100, nullptr}, {"rekomendasi_ca", K::Text, 1, nullptr},
        {"jml_rekomendasi", K::Decimal, 0, nullptr}, {"keterangan_ca", K::Text, 200, nullptr},
        {"tunggakan_denda", K::Decimal, 0, nullptr}, {"jml_realisasi", K::Decimal, 0, nullptr},
        {"jml_realisasi_ro", K::Decimal, 0, nullptr}, {"type_produk", K::Text, 20, nullptr},
        {"populasi_fid", K::Text, 20, nullptr}, {"populasi_kkr", K::Text, 20, nullptr},
        {"deliquency", K::Text, 20, nullptr}, {"status_fid_ever", K::Text, 20, nullptr},
        {"ft_hari_fid_ever", K::Integer, 0, nullptr}, {"deliquency_fid_ever", K::Text, 20, nullptr},
        {"ft_hari_kkr", K::Integer, 0, nullptr}, {"deliquency_kkr", K::Text, 20, nullptr},
        {"norek_tabungan", K::Text, 20, nullptr}, {"norek_deposito", K::Text, 25, nullptr},
        {"dep_yg_dijaminkan", K::Decimal, 0, nullptr}, {"norek_deposito2", K::Text, 25, nullptr},
        {"dep_yg_dijaminkan2", K::Decimal, 0, nullptr}, {"status_kredit", K::Text, 25, nullptr},
        {"jml_blokir_kolek", K::Decimal, 0, nullptr}, {"jml_blokir_angsuran", K::Decimal, 0, nullptr},
        {"tgl_buka_blokir", K::DateTime, 0, nullptr}, {"jml_buka_blokir", K::Decimal, 0, nullptr},
        {"tgl_reload_blokir", K::DateTime, 0, nullptr}, {"jml_reload_blokir", K::Decimal, 0, nullptr},
        {"jumlah_angsuran_perbulan", K::Decimal, 0, nullptr}, {"tgl_jt_tempo_bulan_ini", K::Date, 0, nullptr},
        {"wa", K::Text, 50, nullptr}, {"pd", K::Decimal, 0, nullptr}, {"lgd", K::Decimal, 0, nullptr},
        {"ckpn", K::Decimal, 0, nullptr}, {"jenis_kredit", K::Text, 5, nullptr}, {"nm_jenis_kredit", K::Text, 250, nullptr},
    };
    return fields;
}

}  // namespace zreport::loan
