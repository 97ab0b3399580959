#include "reports/loan/ProvisionStaging.h"

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/StagingSql.h"

#include <algorithm>

namespace zreport::provision {

using namespace ::loan::rules;
using staging::openOn;
using staging::runOn;

namespace {

// The run's helper tables, session TEMPORARY tables beside the provision
// table: the selected loans (_s) and, for one key range, the transaction
// sums (_f), the unpaid bills (_b), the binding history row in force (_h),
// the lent-out collateral (_l) and the computed figures (_c); the custody
// state of every collateral item (_j) is read once for the run.
struct Helpers {
    QString s, f, b, h, l, j, c;
    explicit Helpers(const QString& base)
        : s(base + QStringLiteral("_s")), f(base + QStringLiteral("_f")), b(base + QStringLiteral("_b")),
          h(base + QStringLiteral("_h")), l(base + QStringLiteral("_l")), j(base + QStringLiteral("_j")),
          c(base + QStringLiteral("_c"))
    {
    }
    QString all() const { return QStringList{s, f, b, h, l, j, c}.join(QStringLiteral(", ")); }
};

QString day(const QDate& d) { return staging::dayLiteral(d, QStringLiteral("NULL")); }

// The provision rate of a class at the report date as a CASE over `kolek`,
// from the rule itself (every class outside 1 to 4 takes the rate of the
// highest).
QString rateCase(const QString& kolek, const QDate& d)
{
    QString out = QStringLiteral("CASE %1").arg(kolek);
    for (int k = 1; k <= 4; ++k)
        out += QStringLiteral(" WHEN %1 THEN %2").arg(k).arg(provisionRate(k, d).toSql(4));
    return out + QStringLiteral(" ELSE %1 END").arg(provisionRate(99, d).toSql(4));
}

// The transaction sums of the loans of one key range up to the report date
// (a loan without a transaction by then has no row and is left out): the
// figures the listing prints, what was paid by each date (kre_dibayar and
// get_ft_tunggakan's sums, 3xx rows), and what get_ptab reads of a loan of
// type 300 (its latest 1xx row and their count, the balance). Read from the
// account's index by date, which holds every column these sums need: the
// transactions' rows are wide and a bank's outgrow the server's cache, so
// fetching each row would go to disk at random (as the day-end checks found).
// Each distinct sum is taken once over the transactions (a sum of rows that
// do not count adds nothing, not a zero) and the printed figures are their
// differences: the sums over every transaction are most of the run's work.
QString sumsSql(const Helpers& t, const QString& db, const QString& d, const QString& d1, const QString& m,
                const QString& range)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT g.no_rekening, "
               "IFNULL(g.p100, 0) - IFNULL(g.p300, 0) AS baki_debet, IFNULL(g.p100_2, 0) - IFNULL(g.p300_2, 0) AS baki_debet2, "
               "IFNULL(g.p200m, 0) AS jumlah_pokok_bulan_ini, IFNULL(g.b200m, 0) AS jumlah_bunga_bulan_ini, "
               "IFNULL(g.p200m, 0) + IFNULL(g.b200m, 0) AS jumlah_angsuran_bulan_ini, "
               "IFNULL(g.p200, 0) - IFNULL(g.p300, 0) AS jumlah_pokok, IFNULL(g.b200, 0) - IFNULL(g.b300, 0) AS jumlah_bunga, "
               "IFNULL(g.p200, 0) + IFNULL(g.b200, 0) - IFNULL(g.p300, 0) - IFNULL(g.b300, 0) AS jumlah_tunggakan, "
               "g.last_payment, IFNULL(g.p3, 0) + IFNULL(g.b3, 0) AS dibayar, IFNULL(g.p3, 0) AS dibayar_pokok, "
               "IFNULL(g.b3, 0) AS dibayar_bunga, IFNULL(g.p3_2, 0) + IFNULL(g.b3_2, 0) AS dibayar2, "
               "IFNULL(g.p3_2, 0) AS dibayar_pokok2, IFNULL(g.b3_2, 0) AS dibayar_bunga2, g.ptab_mulai, g.ptab_cair, "
               "IFNULL(g.p1, 0) - IFNULL(g.p3, 0) AS saldo "
               "FROM (SELECT s.no_rekening, "
               "SUM(IF(kt.my_kode_trans = '100', kt.pokok, NULL)) AS p100, "
               "SUM(IF(kt.my_kode_trans = '100' AND kt.tgl_trans <= %5, kt.pokok, NULL)) AS p100_2, "
               "SUM(IF(kt.my_kode_trans = '300', kt.pokok, NULL)) AS p300, SUM(IF(kt.my_kode_trans = '300', kt.bunga, NULL)) AS b300, "
               "SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans <= %5, kt.pokok, NULL)) AS p300_2, "
               "SUM(IF(kt.my_kode_trans = '200', kt.pokok, NULL)) AS p200, SUM(IF(kt.my_kode_trans = '200', kt.bunga, NULL)) AS b200, "
               "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= %6, kt.pokok, NULL)) AS p200m, "
               "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= %6, kt.bunga, NULL)) AS b200m, "
               "MAX(IF(kt.my_kode_trans = '300', kt.tgl_trans, NULL)) AS last_payment, "
               "SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, NULL)) AS p3, SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, NULL)) AS b3, "
               "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans <= %5, kt.pokok, NULL)) AS p3_2, "
               "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans <= %5, kt.bunga, NULL)) AS b3_2, "
               "MAX(IF(kt.my_kode_trans LIKE '1%', kt.tgl_trans, NULL)) AS ptab_mulai, "
               "COUNT(IF(kt.my_kode_trans LIKE '1%', 1, NULL)) AS ptab_cair, "
               "SUM(IF(kt.my_kode_trans LIKE '1%', kt.pokok, NULL)) AS p1 "
               "FROM %2 s JOIN %3.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening "
               "WHERE kt.tgl_trans <= %4%7 GROUP BY s.no_rekening) g")
        .arg(t.f, t.s, db, d, d1, m, range);
}

// The class at a date by the class function the user chose, over the bills'
// figures at that date (columns of `y`): get_kolek by the bills behind,
// get_kolek_bi by the days behind the oldest.
QString kolekSql(const QString& db, const QString& date, const QString& suffix, bool internalClass)
{
    return internalClass ? QStringLiteral("%1.kolek_dari_frekuensi(COALESCE(y.ft%2, 0))").arg(db, suffix)
                         : QStringLiteral("%1.kolek_dari_hari(COALESCE(DATEDIFF(%2, y.tgl_tunggakan%3), 0))").arg(db, date, suffix);
}

// The bills (2xx with an instalment number) of the range's loans with their
// running sums by instalment number, as get_ft_tunggakan, get_tunggakan,
// kre_tgl_tunggakan and kre_angsuran_berikut run them over one loan's bills
// (ties in the number share their sum): at each date, how many bills due by
// then the payments up to then leave unpaid, in principal, in interest and
// in whole, and the oldest of them; the next instalment at the report date
// over every bill, due or not; what was billed by the report date, and the
// first instalment billed by then. The bills are read whole from the index
// by account, code and number, which holds their dates and amounts: never
// from the rows themselves, nor twice. The oldest unpaid bill is the least
// number, then the earliest date, kept as one integer (number, then day).
QString billsSql(const Helpers& t, const QString& db, const QString& d, const QString& d1, bool internalClass)
{
    // The bills behind in whole count only for the class by bills, the
    // oldest of them at the comparison date only for the class by days.
    auto atDate = [](const QString& date, const QString& suffix, bool behind, bool oldest) {
        QString out = QStringLiteral(
                          "SUM(b.tgl_trans <= %1 AND b.pokok > 0 AND b.kum_pokok > b.dibayar_pokok%2) AS ft_pokok%2, "
                          "SUM(b.tgl_trans <= %1 AND b.bunga > 0 AND b.kum_bunga > b.dibayar_bunga%2) AS ft_bunga%2, ")
                          .arg(date, suffix);
        if (behind)
            out += QStringLiteral("SUM(b.tgl_trans <= %1 AND b.pokok + b.bunga > 0 AND b.kum_pokok + b.kum_bunga > b.dibayar%2) AS ft%2, ")
                       .arg(date, suffix);
        if (oldest)
            out += QStringLiteral("FROM_DAYS(MOD(MIN(IF(b.tgl_trans <= %1 AND b.kum_pokok + b.kum_bunga > b.dibayar%2, "
                                  "b.angsuran_ke * 10000000 + TO_DAYS(b.tgl_trans), NULL)), 10000000)) AS tgl_tunggakan%2, ")
                       .arg(date, suffix);
        return out;
    };
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT y.*, %6 AS kolek, %7 AS kolek2 "
               "FROM (SELECT b.no_rekening, %4%5"
               "COALESCE(MIN(IF(b.kum_pokok + b.kum_bunga > b.dibayar, b.angsuran_ke, NULL)), MAX(b.angsuran_ke) + 1, 1) AS next_angsuran, "
               "SUM(IF(b.tgl_trans <= %8, b.pokok, 0)) AS tagih_pokok, SUM(IF(b.tgl_trans <= %8, b.bunga, 0)) AS tagih_bunga, "
               "SUM(IF(b.my_kode_trans = '200' AND b.angsuran_ke = 1 AND b.tgl_trans <= %8, b.pokok + b.bunga, 0)) AS angsuran_ke1 "
               "FROM (SELECT k.no_rekening, k.my_kode_trans, k.angsuran_ke, k.tgl_trans, k.pokok, k.bunga, f.dibayar, "
               "f.dibayar_pokok, f.dibayar_bunga, f.dibayar2, f.dibayar_pokok2, f.dibayar_bunga2, "
               "SUM(k.pokok) OVER w AS kum_pokok, SUM(k.bunga) OVER w AS kum_bunga "
               "FROM %2 f JOIN %3.kretrans k FORCE INDEX (ix_rek_angsuran) ON k.no_rekening = f.no_rekening "
               "WHERE k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0 "
               "WINDOW w AS (PARTITION BY k.no_rekening ORDER BY k.angsuran_ke)) b GROUP BY b.no_rekening) y")
        .arg(t.b, t.f, db, atDate(d, QString(), internalClass, true), atDate(d1, QStringLiteral("2"), internalClass, !internalClass),
             kolekSql(db, d, QString(), internalClass),
             kolekSql(db, d1, QStringLiteral("2"), internalClass), d);
}

// The earliest change of the binding data on or after the date: it holds
// what was in force at the date.
QString historySql(const Helpers& t, const QString& db, const QString& d)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
               "SELECT y.no_rekening, TRIM(IFNULL(y.jenis_agunan, '')) AS jenis_agunan, "
               "TRIM(IFNULL(y.ikatan_agunan, '')) AS ikatan_agunan, IFNULL(y.nilai_taksasi_agunan, 0) AS nilai_taksasi_agunan, "
               "IFNULL(y.harga_pasar, 0) AS harga_pasar, IFNULL(y.nilai_njop_agunan, 0) AS nilai_njop_agunan, "
               "IFNULL(y.nilai_apht_agunan, 0) AS nilai_apht_agunan "
               "FROM (SELECT x.*, ROW_NUMBER() OVER (PARTITION BY x.no_rekening ORDER BY x.tgl_perubahan, x.id) AS rn "
               "FROM %2 f JOIN %3.kredit_ikatan_history x ON x.no_rekening = f.no_rekening WHERE x.tgl_perubahan >= %4) y "
               "WHERE y.rn = 1")
        .arg(t.h, t.f, db, d);
}

// The custody state of every collateral item: that of the latest package
// holding a document of it (get_status_jaminan).
QString custodySql(const Helpers& t, const QString& db)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (agunan_id)) ENGINE=InnoDB AS SELECT y.agunan_id, y.status "
               "FROM (SELECT d.agunan_id, TRIM(h.`status`) AS status, "
               "ROW_NUMBER() OVER (PARTITION BY d.agunan_id ORDER BY h.id DESC) AS rn "
               "FROM %2.jaminan_dokument d JOIN %2.jaminan_header h ON h.no_reff = d.no_reff WHERE d.agunan_id <> '') y "
               "WHERE y.rn = 1")
        .arg(t.j, db);
}

// The loan's items (agunan_id1 to agunan_id5, each slot counted) whose
// documents are lent out, and their detail values.
QString lentSql(const Helpers& t, const QString& db)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
               "COUNT(*) AS dipinjam, SUM(IFNULL(a.nilai_taksasi_detail, 0)) AS taksasi, "
               "SUM(IFNULL(a.nilai_njop_detail, 0)) AS njop, SUM(IFNULL(a.nilai_apht_detail, 0)) AS apht "
               "FROM %2 f JOIN %3 s ON s.no_rekening = f.no_rekening "
               "JOIN (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) n "
               "JOIN %4 st ON st.agunan_id = TRIM(ELT(n.n, s.agunan_id1, s.agunan_id2, s.agunan_id3, s.agunan_id4, s.agunan_id5)) "
               "LEFT JOIN %5.kre_agunan a ON a.agunan_id = st.agunan_id "
               "WHERE TRIM(IFNULL(ELT(n.n, s.agunan_id1, s.agunan_id2, s.agunan_id3, s.agunan_id4, s.agunan_id5), '')) <> '' "
               "AND st.status = BINARY 'PINJAM' GROUP BY s.no_rekening")
        .arg(t.l, t.f, t.s, t.j, db);
}

// Each loan's figures by the rules of computeProvision (ProvisionRules.cpp),
// in three layers: what the loan reads (effective dates, classes, binding
// data, lent collateral, the day it went bad), the counted collateral and
// the class that decides, then rates and provisions. `alasan` and `nilai`
// name the first value the rules cannot read (NULL when none). The lines
// read it as a table of their own, each layer computed once (merged into the
// next, a column would be worked out again wherever a later layer names it).
QString figuresSql(const Helpers& t, const QString& db, const ProvisionContext& ctx, const QString& kolekWithoutBills,
                   const Quote& quote)
{
    const QDate reportDate = ctx.reportDate;
    const QDate comparisonDate = provisionComparisonDate(reportDate, ctx.reportKind);
    const QString d = day(reportDate), d1 = day(comparisonDate);
    const QString lastOfPrevious = day(QDate(reportDate.year(), reportDate.month(), 1).addDays(-1));
    // A loan without bills is behind by nothing: the class function's
    // answer for none, read once.
    auto kolek = [&](const QString& suffix) {
        return QStringLiteral("IF(b.no_rekening IS NULL, %1, b.kolek%2)").arg(kolekWithoutBills, suffix);
    };
    const bool fourClass = fourClassScale(reportDate);
    const LentCollateralRule lent = lentCollateralRule(reportDate);
    const bool changeBinding = lent == LentCollateralRule::ChangeBinding;
    const bool deduct = lent == LentCollateralRule::DeductValues;
    const auto setting = Amount::parse(ctx.persenIkatanPinjam.trimmed());
    // A loss-class loan's collateral counts half, then nothing, after years
    // that depend on the scale and the collateral type.
    const QString halfAfter = fourClass ? QStringLiteral("2") : QStringLiteral("CASE y.jenis_agunan WHEN BINARY '6' THEN 2 WHEN BINARY '5' THEN 1 ELSE 0 END");
    const QString noneAfter = fourClass ? QStringLiteral("3") : QStringLiteral("CASE y.jenis_agunan WHEN BINARY '6' THEN 4 WHEN BINARY '5' THEN 2 ELSE 0 END");
    const QString ratePart = QStringLiteral("ROUND((%1) * (%2) * 0.01, 4)");
    auto provision = [&](const QString& deciding, const QString& outstanding, const QString& rate) {
        return QStringLiteral("IF(%1 = 1, IF(z.jenis_agunan = BINARY '4', 0, %2), %3)")
            .arg(deciding, ratePart.arg(outstanding, rate),
                 ctx.ignoreCollateral ? ratePart.arg(outstanding, rate)
                                      : QStringLiteral("IF(%1 > z.counted, %2, 0)")
                                            .arg(outstanding, ratePart.arg(outstanding + QStringLiteral(" - z.counted"), rate)));
    };
    auto monthsPast = [&](const QString& date) {
        return QStringLiteral("IF(%1 > z.tgl_jatuh_tempo, DATEDIFF(%1, z.tgl_jatuh_tempo) * 10000 DIV 304375, 0)").arg(date);
    };
    // The type-300 record's monthly interest: balance times yearly rate over
    // 1200, to whole rupiah, halves to the even neighbour.
    const QString monthly = QStringLiteral(
        "SIGN(z.m) * IF(ABS(z.m) - FLOOR(ABS(z.m)) > 0.5 OR (ABS(z.m) - FLOOR(ABS(z.m)) = 0.5 AND MOD(FLOOR(ABS(z.m)), 2) = 1), "
        "FLOOR(ABS(z.m)) + 1, FLOOR(ABS(z.m)))");

    // Layer x: what the loan reads.
    const QString x = QStringLiteral(
        "SELECT s.no_rekening, s.type_kredit = 300 AS ptab, "
        "IF(s.type_kredit = 300, f.ptab_mulai, s.tgl_realisasi) AS tgl_realisasi, "
        "IF(s.type_kredit = 300, DATE_ADD(f.ptab_mulai, INTERVAL s.jml_angsuran MONTH), s.tgl_jatuh_tempo) AS tgl_jatuh_tempo, "
        "IF(s.type_kredit = 300, f.ptab_mulai IS NULL, 0) AS ptab_tanpa_tanggal, "
        "s.suku_bunga_per_tahun * f.saldo * 1.0000 / 1200 AS m, "
        "%1 AS kolek, %2 AS kolek2, "
        "IF(TRIM(s.no_rekening_old_kolek) = '', '1', TRIM(s.no_rekening_old_kolek)) AS kolek_lama_teks, "
        "TRIM(s.no_rekening_old) <> '' AS ada_rekening_lama, TRIM(s.status_kredit) = BINARY 'RESCHEDULE' AS reschedule, "
        "IF(h.no_rekening IS NULL, TRIM(s.jenis_agunan), h.jenis_agunan) AS jenis_agunan, "
        "IF(h.no_rekening IS NULL, TRIM(s.ikatan_agunan), h.ikatan_agunan) AS ikatan_asal, "
        "IF(h.no_rekening IS NULL, IFNULL(s.nilai_taksasi_agunan, 0), h.nilai_taksasi_agunan) AS b_taksasi, "
        "IF(h.no_rekening IS NULL, IFNULL(s.harga_pasar, 0), h.harga_pasar) AS b_harga, "
        "IF(h.no_rekening IS NULL, IFNULL(s.nilai_njop_agunan, 0), h.nilai_njop_agunan) AS b_njop, "
        "IF(h.no_rekening IS NULL, IFNULL(s.nilai_apht_agunan, 0), h.nilai_apht_agunan) AS b_apht, "
        "TRIM(IFNULL(k.nilai_acuan, '')) AS nilai_acuan, IFNULL(k.persen_default, 0) AS persen_default, "
        "%3 AS dipinjam, %4 AS l_taksasi, %5 AS l_njop, %6 AS l_apht, "
        "COALESCE(b.next_angsuran, 1) AS next_angsuran, "
        "IF(b.tgl_tunggakan IS NULL OR DATEDIFF(%7, b.tgl_tunggakan) <= 360, NULL, "
        "DATE_ADD(b.tgl_tunggakan, INTERVAL 361 DAY)) AS macet_sejak, "
        "IF(s.type_kredit = '500', 0, IFNULL(b.angsuran_ke1, 0)) AS angsuran_perbulan, "
        "IFNULL(b.tagih_pokok, 0) AS tagih_pokok, IFNULL(b.tagih_bunga, 0) AS tagih_bunga, f.baki_debet, f.baki_debet2 "
        "FROM %8 f JOIN %9 s ON s.no_rekening = f.no_rekening "
        "LEFT JOIN %10 b ON b.no_rekening = f.no_rekening LEFT JOIN %11 h ON h.no_rekening = f.no_rekening %12"
        "LEFT JOIN %13.kre_kode_ikatan_hukum_agunan k "
        "ON k.kode_ikatan_hukum = IF(h.no_rekening IS NULL, TRIM(s.ikatan_agunan), h.ikatan_agunan)")
        .arg(kolek(QString()), kolek(QStringLiteral("2")),
             lent == LentCollateralRule::None ? QStringLiteral("0") : QStringLiteral("IFNULL(l.dipinjam, 0)"),
             deduct ? QStringLiteral("IFNULL(l.taksasi, 0)") : QStringLiteral("0"),
             deduct ? QStringLiteral("IFNULL(l.njop, 0)") : QStringLiteral("0"),
             deduct ? QStringLiteral("IFNULL(l.apht, 0)") : QStringLiteral("0"), d, t.f, t.s)
        .arg(t.b, t.h, lent == LentCollateralRule::None ? QString() : QStringLiteral("LEFT JOIN %1 l ON l.no_rekening = f.no_rekening ").arg(t.l),
             db);

    // Layer y: binding percentage and code after lent documents, the
    // counted collateral before the loss-class reduction, the old class
    // (read only when it is a whole number: the server refuses to cast other
    // text where it writes a table, and the run is to name the loan instead).
    const QString lentBinding = changeBinding ? QStringLiteral("x.dipinjam > 0") : QStringLiteral("FALSE");
    const QString y = QStringLiteral(
        "SELECT x.*, %1 AS lent_binding, "
        "IF(%1, IF(x.jenis_agunan = BINARY '6', %2, 0), x.persen_default) AS persen_ikatan_agunan, "
        "IF(%1 AND x.jenis_agunan = BINARY '6', %3, x.ikatan_asal) AS ikatan_agunan, "
        "ROUND((CASE IF(x.nilai_acuan = '', 'nilai_taksasi_agunan', x.nilai_acuan) "
        "WHEN BINARY 'nilai_taksasi_agunan' THEN x.b_taksasi - GREATEST(x.l_taksasi, 0) "
        "WHEN BINARY 'nilai_njop_agunan' THEN x.b_njop - GREATEST(x.l_njop, 0) "
        "WHEN BINARY 'nilai_apht_agunan' THEN x.b_apht - GREATEST(x.l_apht, 0) "
        "WHEN BINARY 'harga_pasar' THEN x.b_harga ELSE 0 END) "
        "* IF(%1, IF(x.jenis_agunan = BINARY '6', %2, 0), x.persen_default) * 0.01, 4) AS counted0, "
        "x.kolek_lama_teks REGEXP '^[+-]?[0-9]+$' AS kolek_lama_terbaca, "
        "IF(x.kolek_lama_teks REGEXP '^[+-]?[0-9]+$', CAST(x.kolek_lama_teks AS SIGNED), NULL) AS kolek_lama, "
        "x.ada_rekening_lama AND IFNULL(x.tgl_realisasi >= '2015-03-31', 0) AS boleh_reschedule "
        "FROM (%4) x")
        .arg(lentBinding, setting ? setting->toSql(4) : QStringLiteral("0"), quote(ctx.ikatanAgunanPinjam), x);

    // Layer z: the loss-class reduction and the classes that decide.
    const int lossClass = fourClass ? 3 : 4;
    const QString loss = QStringLiteral("(y.kolek > %1 OR y.kolek_lama > %1)").arg(lossClass);
    const QString since = QStringLiteral("IF(y.macet_sejak IS NOT NULL, y.macet_sejak, %1)").arg(d);
    const QString z = QStringLiteral(
        "SELECT y.*, IF(%1 AND y.macet_sejak IS NOT NULL, DATE_FORMAT(y.macet_sejak, '%d/%m/%Y'), '') AS tgl_macet, "
        "IF(%1 AND (%3) > 0, IF(DATE_ADD(%2, INTERVAL (%3) YEAR) < %5, 0, "
        "IF(DATE_ADD(%2, INTERVAL (%4) YEAR) < %5, ROUND(y.counted0 * 0.5, 4), y.counted0)), y.counted0) AS counted, "
        "IF(y.boleh_reschedule AND y.reschedule AND y.next_angsuran <= 3, y.kolek_lama, y.kolek) AS deciding, "
        "IF(y.boleh_reschedule AND %6 <= DATE_ADD(y.tgl_realisasi, INTERVAL 3 MONTH), y.kolek_lama, y.kolek2) AS deciding2 "
        "FROM (%7) y")
        .arg(loss, since, noneAfter, halfAfter, d, lastOfPrevious, y);

    // What the rules cannot read, in the order they read it.
    const QString reason = QStringLiteral(
        "CASE WHEN z.kolek IS NULL THEN 'Kolektibilitas' WHEN z.kolek2 IS NULL THEN 'Kolektibilitas pembanding' "
        "WHEN NOT z.kolek_lama_terbaca THEN 'Kolektibilitas rekening lama' "
        "WHEN z.ptab_tanpa_tanggal THEN 'Tanggal PTAB ke-2' %1END")
        .arg(setting ? QString()
                     : QStringLiteral("WHEN z.lent_binding AND z.jenis_agunan = BINARY '6' THEN 'Setting PERSEN_IKATAN_PINJAM' "));
    const QString value = QStringLiteral(
        "CASE WHEN z.kolek IS NULL OR z.kolek2 IS NULL OR z.ptab_tanpa_tanggal THEN '' "
        "WHEN NOT z.kolek_lama_terbaca THEN z.kolek_lama_teks ELSE %1 END")
        .arg(quote(ctx.persenIkatanPinjam));

    return QStringLiteral(
               "SELECT z.*, "
               "%1 AS persen_ppap, %2 AS persen_ppap2, %3 AS jumlah_ppap, %4 AS jumlah_ppap2, "
               "IF(%5, 0, z.counted) AS jumlah_diperhitungkan, %6 AS ft_jt, %7 AS ft_jt2, "
               "IF(z.kolek BETWEEN 1 AND 5 AND z.kolek2 BETWEEN 1 AND 5, CASE WHEN z.kolek = z.kolek2 THEN 'Tetap' "
               "WHEN z.kolek > z.kolek2 THEN IF(z.kolek2 = 1, 'Baru', 'Naik') ELSE IF(z.kolek = 1, 'Keluar', 'Turun') END, '') "
               "AS status_npl, %8 AS ptab_bunga_perbulan, %9 AS alasan, %10 AS nilai FROM (%11) z")
        .arg(rateCase(QStringLiteral("z.deciding"), reportDate), rateCase(QStringLiteral("z.deciding2"), reportDate),
             provision(QStringLiteral("z.deciding"), QStringLiteral("z.baki_debet"), rateCase(QStringLiteral("z.deciding"), reportDate)),
             provision(QStringLiteral("z.deciding2"), QStringLiteral("z.baki_debet2"),
                       rateCase(QStringLiteral("z.deciding2"), reportDate)),
             ctx.ignoreCollateral ? QStringLiteral("z.deciding <> 1 OR z.deciding2 <> 1") : QStringLiteral("FALSE"),
             monthsPast(d), ctx.reportKind == 0 ? QStringLiteral("0") : monthsPast(d1), monthly)
        .arg(reason, value, z);
}

// The values of a comparison table's row, column by column as the table
// lists them:
// texts trimmed and cut to their column, codes' names ('' for a code without
// one), the type-300 record's figures in place of the loan's.
QStringList lineValues(const StagingRun& run, const Quote& quote)
{
    const QString db = run.dbName;
    auto cut = [](const char* field, int width) {
        return QStringLiteral("LEFT(TRIM(IFNULL(s.%1, '')), %2)").arg(QString::fromLatin1(field)).arg(width);
    };
    auto name = [](const char* alias, const char* column, int width) {
        return QStringLiteral("IFNULL(LEFT(%1.%2, %3), '')").arg(QString::fromLatin1(alias), QString::fromLatin1(column)).arg(width);
    };
    QStringList v = {cut("kode_kantor", 4), QStringLiteral("LEFT(TRIM(s.no_rekening), 25)"), cut("no_alternatif", 25),
                     cut("no_spk", 50), cut("nasabah_id", 20), cut("no_id", 30), cut("telpon", 50), cut("hp", 50),
                     cut("bi_gol_penjamin", 5), cut("bi_sektor_ekonomi", 5), cut("bi_jenis_penggunaan", 5),
                     name("gp", "deskripsi_gol_penjamin", 100), name("se", "deskripsi_sektor_ekonomi", 100),
                     name("jp", "deskripsi_jenis_penggunaan", 100), cut("kode_group1", 5), cut("kode_group2", 5),
                     cut("kode_group3", 5), cut("kode_group4", 5), cut("kode_group5", 50), cut("kode_group6", 5),
                     cut("kode_group7", 5)};
    v << cut("kode_asuransi", 3) << cut("kode_integrasi", 5) << cut("kode_produk", 5) << cut("alamat", 186)
      << cut("nama_nasabah", 100) << QStringLiteral("c.tgl_realisasi") << QStringLiteral("IFNULL(s.jml_angsuran, 0)")
      << QStringLiteral("c.tgl_jatuh_tempo") << QStringLiteral("IF(c.ptab, GREATEST(f.ptab_cair - 1, 0), 0)")
      << QStringLiteral("tr.tgl_tertarik") << cut("type_kredit", 3) << QStringLiteral("IFNULL(s.suku_bunga_per_tahun, 0)")
      << QStringLiteral("s.tgl_realisasi") << QStringLiteral("IFNULL(s.jml_pinjaman, 0)")
      << QStringLiteral("IFNULL(s.jml_pinjaman, 0)") << QStringLiteral("IFNULL(s.provisi, 0)")
      << QStringLiteral("IFNULL(s.adm_lainnya, 0)") << QStringLiteral("IFNULL(s.biaya_transaksi, 0)") << cut("agunan_id1", 20)
      << cut("agunan_id2", 20) << cut("agunan_id3", 20) << cut("agunan_id4", 20) << cut("agunan_id5", 20)
      << QStringLiteral("f.baki_debet") << QStringLiteral("f.baki_debet2");
    v << QStringLiteral("f.jumlah_pokok_bulan_ini") << QStringLiteral("f.jumlah_bunga_bulan_ini")
      << QStringLiteral("f.jumlah_angsuran_bulan_ini")
      << QStringLiteral("IF(c.ptab, GREATEST(c.tagih_pokok - f.dibayar_pokok, 0), GREATEST(f.jumlah_pokok, 0))")
      << QStringLiteral("IF(c.ptab, GREATEST(c.tagih_bunga - f.dibayar_bunga, 0), GREATEST(f.jumlah_bunga, 0))")
      << QStringLiteral("IF(c.ptab, GREATEST(c.tagih_pokok - f.dibayar_pokok, 0) + GREATEST(c.tagih_bunga - f.dibayar_bunga, 0), "
                        "GREATEST(f.jumlah_tunggakan, 0))")
      << QStringLiteral("IF(c.ptab, c.ptab_bunga_perbulan, c.angsuran_perbulan)") << QStringLiteral("f.last_payment")
      << QStringLiteral("LEFT(c.tgl_macet, 20)") << QStringLiteral("LEFT(c.jenis_agunan, 10)") << name("ja", "deskripsi_jenis_agunan", 30)
      << QStringLiteral("LEFT(c.ikatan_agunan, 1)") << QStringLiteral("c.persen_ikatan_agunan")
      << QStringLiteral("c.jumlah_diperhitungkan") << name("ih", "deskripsi_ikatan_hukum", 30)
      << QStringLiteral("IFNULL(cj.deskripsi, '')") << QStringLiteral("c.b_taksasi - c.l_taksasi")
      << QStringLiteral("c.b_njop - c.l_njop") << QStringLiteral("c.b_apht - c.l_apht");
    const QString promise =
        QStringLiteral("IFNULL((SELECT LEFT(jb.keterangan, 200) FROM %1.janji_bayar jb WHERE jb.no_rekening = s.no_rekening "
                       "ORDER BY jb.tgl DESC LIMIT 1), '')").arg(db);
    const QStringList ft = {QStringLiteral("IFNULL(b.ft_pokok, 0)"), QStringLiteral("IFNULL(b.ft_bunga, 0)"),
                            QStringLiteral("c.ft_jt"), QStringLiteral("c.kolek")};
    v << QStringLiteral("c.persen_ppap") << QStringLiteral("c.jumlah_ppap") << QStringLiteral("c.persen_ppap2")
      << QStringLiteral("c.jumlah_ppap2") << QStringLiteral("s.tgl_lunas") << promise << ft
      << QStringLiteral("IFNULL(b.ft_pokok2, 0)") << QStringLiteral("IFNULL(b.ft_bunga2, 0)") << QStringLiteral("c.ft_jt2")
      << QStringLiteral("c.kolek2");
    for (int n = 1; n <= 4; ++n)
        v << QStringLiteral("IFNULL(LEFT(g%1.deskripsi_group%1, 100), '')").arg(n);
    v << QStringLiteral("IF(TRIM(IFNULL(s.kode_produk, '')) = BINARY %1, LEFT(TRIM(IFNULL(s.kode_group5, '')), 100), "
                        "IFNULL(LEFT(g5.deskripsi_group5, 100), ''))").arg(quote(run.produkTolu.trimmed()));
    v << name("g6", "deskripsi_group6", 100) << name("g7", "deskripsi_group7", 100) << name("pr", "deskripsi_produk", 50)
      << name("kk", "nama_area_kerja", 100) << QStringLiteral("c.status_npl");

    return v;
}

// The column names of a table's definition (its columns are separated by
// ", "; a type's own comma has no blank after it).
QStringList columnNames(const QString& definition)
{
    QStringList names;
    for (const QString& column : definition.split(QStringLiteral(", ")))
        names << column.trimmed().section(u' ', 0, 0);
    return names;
}

// The range's lines, written once into the comparison table (the table with
// both dates' figures); the provision table is made from it at the end of
// the run (provisionFromComparisonSql), so that each line's wide row is
// written twice, not three times.
QString linesSql(const StagingRun& run, const Quote& quote)
{
    const QString db = run.dbName;
    const Helpers t(run.provisionTable);
    const QStringList names = columnNames(comparisonTableColumns());
    const QStringList values = lineValues(run, quote);
    Q_ASSERT(names.size() == values.size());
    QStringList selected;
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        selected << values[i] + QStringLiteral(" AS ") + names[i];
    // The codes' names by outer joins, each loan's code compared against the
    // key in the key's own collation. A correlated subquery would be kept by
    // the server under the loan's code in the loan column's collation, and a
    // code table keyed by case ('R1' and 'r1' two codes) would give the loan
    // on 'r1' the name of 'R1'.
    QString joins;
    auto code = [&](const char* alias, const char* table, const char* key, const QString& on) {
        joins += QStringLiteral("LEFT JOIN %1.%2 %3 ON %3.%4 = %5 ")
                     .arg(db, QString::fromLatin1(table), QString::fromLatin1(alias), QString::fromLatin1(key), on);
    };
    code("gp", "kre_kode_gol_penjamin", "kode_gol_penjamin", QStringLiteral("TRIM(s.bi_gol_penjamin)"));
    code("se", "kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", QStringLiteral("TRIM(s.bi_sektor_ekonomi)"));
    code("jp", "kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", QStringLiteral("TRIM(s.bi_jenis_penggunaan)"));
    for (int n = 1; n <= 7; ++n) {
        const QByteArray alias = QStringLiteral("g%1").arg(n).toLatin1(), table = QStringLiteral("kre_kode_group%1").arg(n).toLatin1(),
                         key = QStringLiteral("kode_group%1").arg(n).toLatin1();
        code(alias.constData(), table.constData(), key.constData(), QStringLiteral("TRIM(s.kode_group%1)").arg(n));
    }
    code("ja", "kre_kode_jenis_agunan", "kode_jenis_agunan", QStringLiteral("c.jenis_agunan"));
    code("ih", "kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", QStringLiteral("c.ikatan_agunan"));
    code("pr", "kre_produk", "kode_produk", QStringLiteral("TRIM(s.kode_produk)"));
    code("kk", "app_kode_kantor", "kode_kantor", QStringLiteral("TRIM(s.kode_kantor)"));
    joins += QStringLiteral("LEFT JOIN %1.tarikan tr ON tr.no_kontrak = s.no_rekening ").arg(db);
    joins += QStringLiteral("LEFT JOIN (%1) cj ON cj.no_rekening = c.no_rekening ")
                 .arg(zreport::loan::collateralTextsSql(db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1)").arg(t.f)));
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 c "
                          "JOIN %5 s ON s.no_rekening = c.no_rekening JOIN %6 f ON f.no_rekening = c.no_rekening "
                          "LEFT JOIN %7 b ON b.no_rekening = c.no_rekening %8")
        .arg(run.comparisonTable, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")), t.c, t.s, t.f,
             t.b, joins);
}

// The provision table's rows from the comparison table's: a column the two
// share holds the same value in both, the report date's figures stand there
// under their names with a "1" (baki_debet1, persen_ppap1, ...), and the
// regulator's sector of the loan is the provision table's alone.
QString provisionFromComparisonSql(const StagingRun& run)
{
    const QStringList names = columnNames(provisionTableColumns());
    const QStringList comparison = columnNames(comparisonTableColumns());
    const QString db = run.dbName;
    // The loan's key as the comparison table holds it (trimmed, in the
    // report tables' collation), compared in the bank tables' collation so
    // that the look-up goes by the regulator table's key.
    const QString key = QStringLiteral("p.no_rekening COLLATE utf8mb4_general_ci");
    QStringList values;
    for (const QString& name : names) {
        if (name == QLatin1String("sandi_ekonomi"))
            values << QStringLiteral("IFNULL((SELECT LEFT(a.sektor_ekonomi, 10) FROM %1.apolo_f0600_kredit a "
                                     "WHERE a.no_rekening = %2 LIMIT 1), '')").arg(db, key);
        else if (name == QLatin1String("sektor_ekonomi"))
            values << QStringLiteral("IFNULL((SELECT LEFT(r.sektor_ekonomi, 250) FROM %1.apolo_f0600_kredit a "
                                     "JOIN %2.apolo_ref_sektor_ekonomi r ON r.sandi = a.sektor_ekonomi "
                                     "WHERE a.no_rekening = %3 LIMIT 1), '')").arg(db, run.dbApolo, key);
        else if (comparison.contains(name))
            values << QStringLiteral("p.") + name;
        else {
            Q_ASSERT(comparison.contains(name + QLatin1Char('1')));
            values << QStringLiteral("p.") + name + QLatin1Char('1');
        }
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 p")
        .arg(run.provisionTable, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), run.comparisonTable);
}

}  // namespace

int provisionRangeLoans(int loans, int smallest, int largest)
{
    const int most = std::max(1, largest);
    const int least = std::clamp(smallest, 1, most);
    // Tenths, fewer where a tenth is under `least`; `most` wins where both
    // cannot hold.
    const int ranges = std::max({1, loans / 10 < least ? loans / least : 10, (loans + most - 1) / most});
    return std::max(1, (loans + ranges - 1) / ranges);
}

int StageProvision(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress,
                   const std::function<bool()>& cancelled)
{
    const Quote quote = [&c](const QString& v) { return c.quote(v); };
    const Helpers t(run.provisionTable);
    const QString db = run.dbName;
    const QDate reportDate = run.context.reportDate;
    const QString d = day(reportDate);
    const QString d1 = day(provisionComparisonDate(reportDate, run.context.reportKind));
    const QString m = day(QDate(reportDate.year(), reportDate.month(), 1));
    const LentCollateralRule lent = lentCollateralRule(reportDate);

    for (const QString& table : {run.provisionTable, run.comparisonTable})
        runOn(c, QStringLiteral("TRUNCATE TABLE ") + table);
    runOn(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + t.all());
    runOn(c, QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
                 .arg(t.s, selectionSql(db, run.filter, run.where2, quote)));
    if (lent != LentCollateralRule::None)
        runOn(c, custodySql(t, db));

    // The first key of every range of `size` loans.
    const int n = staging::firstValue(c, QStringLiteral("SELECT COUNT(*) FROM ") + t.s).toInt();
    const int size = run.batchLoans > 0 ? run.batchLoans : provisionRangeLoans(n, run.smallestRange, run.largestRange);
    zdb::SqlQuery starts(&c, QStringLiteral("SELECT x.no_rekening FROM (SELECT no_rekening, "
                                            "ROW_NUMBER() OVER (ORDER BY no_rekening) AS rn FROM %1) x "
                                            "WHERE MOD(x.rn - 1, %2) = 0 ORDER BY x.no_rekening").arg(t.s).arg(size));
    openOn(starts);
    progress.step(QStringLiteral("Menghitung PPAP"), n);

    const QString kolekWithoutBills = staging::firstValue(
        c, QStringLiteral("SELECT IFNULL(%1, 'NULL') FROM (SELECT NULL AS ft, NULL AS tgl_tunggakan) y")
               .arg(kolekSql(db, d, QString(), run.filter.internalClass)));
    const QString figures = QStringLiteral("SET STATEMENT optimizer_switch = 'derived_merge=off' FOR "
                                           "CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
                                .arg(t.c, figuresSql(t, db, run.context, kolekWithoutBills, quote));
    const QString lines = linesSql(run, quote);
    int staged = 0;
    bool stopped = false;
    for (int r = 0; r < starts.rowCount(); ++r) {
        if (cancelled()) {
            stopped = true;
            break;
        }
        QString range = QStringLiteral(" AND s.no_rekening >= %1").arg(quote(starts.value(r, 0).toString()));
        if (r + 1 < starts.rowCount())
            range += QStringLiteral(" AND s.no_rekening < %1").arg(quote(starts.value(r + 1, 0).toString()));
        runOn(c, sumsSql(t, db, d, d1, m, range));
        runOn(c, billsSql(t, db, d, d1, run.filter.internalClass));
        runOn(c, historySql(t, db, d));
        if (lent != LentCollateralRule::None)
            runOn(c, lentSql(t, db));
        runOn(c, figures);
        // The range's loans, and the first whose value the rules cannot read,
        // which stops the run before its lines are written.
        zdb::SqlQuery loans(&c, QStringLiteral("SELECT COUNT(*), MIN(IF(alasan IS NULL, NULL, no_rekening)) FROM %1").arg(t.c));
        openOn(loans);
        if (!loans.value(0, 1).isNull()) {
            zdb::SqlQuery refused(&c, QStringLiteral("SELECT no_rekening, alasan, nilai FROM %1 WHERE no_rekening = %2")
                                          .arg(t.c, quote(loans.value(0, 1).toString())));
            openOn(refused);
            throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2 \"%3\" tidak dapat dibaca...!")
                                   .arg(refused.value(0, 0).toString().trimmed(), refused.value(0, 1).toString(),
                                        refused.value(0, 2).toString()));
        }
        runOn(c, lines);
        staged += loans.value(0, 0).toInt();
        progress.advance(std::min(n, (r + 1) * size));
    }
    // The provision table from the lines written. A stopped run is thrown
    // away by its caller: copying its lines would only cost the user time.
    if (!stopped)
        runOn(c, provisionFromComparisonSql(run));
    runOn(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + t.all());
    return staged;
}

}  // namespace zreport::provision
