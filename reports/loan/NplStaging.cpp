#include "reports/loan/NplStaging.h"

#include "loan/rules/ArrearsSql.h"
#include "reports/loan/CollateralTexts.h"

#include <QRegularExpression>

namespace zreport::npl {

namespace {

// The helpers of a run: the work table's name with a suffix.
QString helper(const char* suffix) { return workTable() + QLatin1String(suffix); }

// Why a line's value does not fit its column of the work table, for every
// column (NULL when all fit), over the columns of the derived table `x`. A
// text longer than its width only in trailing blanks fits: the server
// drops them. `names`: the columns the lines fill.
QString misfitReason(const QStringList& names)
{
    static const QRegularExpression text(QStringLiteral("^(?:var)?char\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(QStringLiteral("^decimal\\((\\d+),(\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    QStringList cases;
    for (const QString& n : names) {
        const QString& type = workTableTypes().at(workTableNames().indexOf(n));
        const QString col = QStringLiteral("x.") + n;
        QString misfit;
        if (const auto m = text.match(type); m.hasMatch()) {
            misfit = QStringLiteral("CHAR_LENGTH(RTRIM(%1)) > %2").arg(col, m.captured(1));
        } else if (const auto m = number.match(type); m.hasMatch()) {
            const int whole = m.captured(1).toInt() - m.captured(2).toInt();
            misfit = QStringLiteral("ABS(%1) >= 1%2").arg(col, QString(whole, u'0'));
        } else if (type.startsWith(QLatin1String("int"), Qt::CaseInsensitive)) {
            misfit = QStringLiteral("%1 NOT BETWEEN -2147483648 AND 2147483647").arg(col);
        } else if (type.startsWith(QLatin1String("smallint"), Qt::CaseInsensitive)) {
            misfit = QStringLiteral("%1 NOT BETWEEN -32768 AND 32767").arg(col);
        } else {
            continue;
        }
        cases << QStringLiteral("WHEN %1 THEN CONCAT('%2 \"', %3, '\" tidak muat (%4)...!')").arg(misfit, n, col, type);
    }
    return QStringLiteral("CASE ") + cases.join(u' ') + QStringLiteral(" END");
}

}  // namespace

QString workTable() { return QStringLiteral("{DbTemp}.tmp_npl"); }

Steps createSteps()
{
    const QString table = workTable();
    return {
        {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %1_src, %1_fig, %1_tg, %1_ptab, %1_cj").arg(table)},
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                        .arg(table, workTableColumns())},
    };
}

Steps setBasedSteps()
{
    // A kre_nominatif snapshot of the end date is dated the end date: the
    // report date is the end date either way.
    return {{QString(), QStringLiteral("SET @pv_per_tgl = :tgl2")},
            {QString(), QStringLiteral("SET @pv_tgl_akhir = :tgl2")},
            {QString(), setBasedInsertSql(workTable())}};
}

Steps loanRowSteps(const LoanRowOptions& options)
{
    const QString db = QStringLiteral("{DbName}");
    const QString d = QStringLiteral(":tgl2");
    const QString src = helper("_src"), fig = helper("_fig"), tg = helper("_tg"), ptab = helper("_ptab");
    const QString collateral = helper("_cj");

    // The FID choice as the loan-by-loan test (passesFid) reads it: the
    // loan's own term, the instalments billed by the date, its FID date and
    // its own disbursement.
    const QString elapsed = QStringLiteral("(IFNULL(s.jml_angsuran, 0) - IFNULL(GREATEST(s.jml_angsuran - f.tagihan, 0), 0))");
    const QString fidReached = options.emptyFidDateEarliest ? QStringLiteral("(s.tgl_fid IS NULL OR %1 >= s.tgl_fid)").arg(d)
                                                            : QStringLiteral("(s.tgl_fid IS NOT NULL AND %1 >= s.tgl_fid)").arg(d);
    const QString fid = QStringLiteral(" AND (:cb_fid = '0'"
                                       " OR (:cb_fid = '1' AND (%1 <= 6 OR (s.tgl_fid IS NOT NULL AND %2 < s.tgl_fid)))"
                                       " OR (:cb_fid = '2' AND %1 >= 7 AND %5)"
                                       " OR (:cb_fid = '3' AND s.tgl_realisasi >= %3 AND s.tgl_realisasi <= %4))")
                            .arg(elapsed, d, fid2014FromSql(), fid2014ToSql(), fidReached);
    auto item = [&db](int n) { return QStringLiteral("%1.ptab_item(p.ptab, %2)").arg(db).arg(n); };
    // A figure of the record as the number it reads (the checks before
    // the lines are made stop a run whose record has one that is not).
    auto itemNumber = [&item](int n) {
        return QStringLiteral("IF(%1 REGEXP '^-?[0-9]+([.][0-9]+)?$', CAST(%1 AS DECIMAL(30,10)), NULL)").arg(item(n));
    };
    auto ptabOr = [](const QString& fromPtab, const QString& own) {
        return QStringLiteral("IF(p.ptab IS NULL, %1, %2)").arg(own, fromPtab);
    };
    // The code tables are keyed by their codes: a join gives the one name.
    auto groupName = [](int n) { return QStringLiteral("IFNULL(g%1.deskripsi_group%1, '')").arg(n); };
    QString codeJoins;
    for (int n = 1; n <= 7; ++n)
        codeJoins += QStringLiteral("LEFT JOIN %2.kre_kode_group%1 g%1 ON g%1.kode_group%1 = s.kode_group%1 ").arg(n).arg(db);
    codeJoins += QStringLiteral("LEFT JOIN %1.kre_kode_ikatan_hukum_agunan h ON h.kode_ikatan_hukum = s.ikatan_agunan ").arg(db);
    // cb_kolektibilitas "Kolektibilitas Internal" by the bills behind, the
    // others by the days behind.
    const QString kolek = QStringLiteral("IF(:cb_kolektibilitas = '0', %1.kolek_dari_frekuensi(IFNULL(tg.ft, 0)), "
                                         "%1.kolek_dari_hari(COALESCE(DATEDIFF(%2, tg.tgl_tunggakan), 0)))")
                              .arg(db, d);
    // The correspondence address when the customer has one ('' without).
    auto domicile = [](const QString& expr) { return QStringLiteral("IF(na.nasabah_id IS NULL, '', %1)").arg(expr); };

    // Each column's value as the loan-by-loan insert wrote it.
    const QHash<QString, QString> value = {
        {QStringLiteral("no_rekening"), QStringLiteral("s.no_rekening")},
        {QStringLiteral("nasabah_id"), QStringLiteral("IFNULL(ns.nasabah_id, '')")},
        {QStringLiteral("jml_rekomendasi"), QStringLiteral("IFNULL(s.jml_rekomendasi, 0)")},
        {QStringLiteral("alamat"), QStringLiteral("IFNULL(ns.alamat, '')")},
        {QStringLiteral("kecamatan"), QStringLiteral("IFNULL(ns.kecamatan, '')")},
        {QStringLiteral("kota_kab"), QStringLiteral("IFNULL(ns.kota_kab, '')")},
        {QStringLiteral("kota"), QStringLiteral("IFNULL(dt.deskripsi_kode_dati, '')")},
        {QStringLiteral("domisili_alamat"),
         domicile(QStringLiteral("CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa)"))},
        {QStringLiteral("domisili_kecamatan"), domicile(QStringLiteral("na.surat_kecamatan"))},
        {QStringLiteral("domisili_kota_kab"), domicile(QStringLiteral("na.surat_kota_kab"))},
        {QStringLiteral("domisili_kota"),
         domicile(QStringLiteral("UPPER(REPLACE(REPLACE(dd.deskripsi_kode_dati, 'Kab.', 'Kabupaten'), 'Kota', 'Kotamadya'))"))},
        {QStringLiteral("nama_nasabah"), QStringLiteral("IFNULL(ns.nama_nasabah, '')")},
        {QStringLiteral("tgl_realisasi"),
         ptabOr(QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item(2)), QStringLiteral("IFNULL(s.tgl_realisasi, '1899-12-30')"))},
        {QStringLiteral("jml_angsuran"), ptabOr(itemNumber(3), QStringLiteral("s.jml_angsuran"))},
        {QStringLiteral("tgl_jatuh_tempo"),
         ptabOr(QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item(4)), QStringLiteral("IFNULL(s.tgl_jatuh_tempo, '1899-12-30')"))},
        {QStringLiteral("suku_bunga_per_tahun"), ptabOr(itemNumber(6), QStringLiteral("s.suku_bunga_per_tahun"))},
        {QStringLiteral("jml_pinjaman"), ptabOr(itemNumber(14), QStringLiteral("s.jml_pinjaman"))},
        {QStringLiteral("baki_debet"), QStringLiteral("f.baki_debet")},
        {QStringLiteral("jumlah_pokok"),
         ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemNumber(7), itemNumber(8)), QStringLiteral("GREATEST(f.jumlah_pokok, 0)"))},
        {QStringLiteral("jumlah_bunga"),
         ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemNumber(9), itemNumber(10)), QStringLiteral("GREATEST(f.jumlah_bunga, 0)"))},
        {QStringLiteral("jumlah_tunggakan"),
         ptabOr(itemNumber(12), QStringLiteral("GREATEST(f.jumlah_pokok + f.jumlah_bunga, 0)"))},
        {QStringLiteral("last_payment"), QStringLiteral("f.last_payment")},
        {QStringLiteral("jaminan"), QStringLiteral("IFNULL(cj.deskripsi, '')")},
        {QStringLiteral("tgl_lunas"), QStringLiteral("IFNULL(s.tgl_lunas, '1899-12-30')")},
        {QStringLiteral("janji_bayar"),
         QStringLiteral("IFNULL((SELECT j.keterangan FROM %1.janji_bayar j WHERE j.no_rekening = s.no_rekening ORDER BY j.tgl DESC "
                        "LIMIT 1), '')").arg(db)},
        {QStringLiteral("ang_ke"), QStringLiteral("IFNULL(tg.ft, 0)")},
        {QStringLiteral("tunggakan_hari"), QStringLiteral("GREATEST(COALESCE(DATEDIFF(%1, tg.tgl_tunggakan), 0), 0)").arg(d)},
        {QStringLiteral("ft_pokok"), QStringLiteral("IFNULL(tg.ft_pokok, 0)")},
        {QStringLiteral("ft_bunga"), QStringLiteral("IFNULL(tg.ft_bunga, 0)")},
        {QStringLiteral("kolek_bi"), kolek},
        {QStringLiteral("deskripsi_ikatan_hukum"), QStringLiteral("IFNULL(h.deskripsi_ikatan_hukum, '')")},
    };
    QStringList names = workTableNames();
    names.removeAll(QStringLiteral("slik_kode_sektor_ekonomi"));
    names.removeAll(QStringLiteral("slik_nama_sektor_ekonomi"));
    QStringList selected;
    for (const QString& n : names) {
        if (n.startsWith(QLatin1String("nm_group")))
            selected << groupName(n.right(1).toInt()) + QStringLiteral(" AS ") + n;
        else
            selected << value.value(n, QStringLiteral("s.") + n) + QStringLiteral(" AS ") + n;
    }

    // A record figure that is not a number, or a period date that is not a day.
    QStringList unreadable;
    for (int n : {3, 6, 7, 8, 9, 10, 12, 14})
        unreadable << QStringLiteral("WHEN %1 IS NULL OR %1 NOT REGEXP '^-?[0-9]+([.][0-9]+)?$' THEN "
                                     "CONCAT('Data PTAB ke-%2 \"', IFNULL(%1, ''), '\" tidak dapat dibaca...!')").arg(item(n)).arg(n);
    const QString ptabReason =
        QStringLiteral("CASE WHEN CAST(LEFT(%1, 10) AS DATE) IS NULL OR CAST(LEFT(%2, 10) AS DATE) IS NULL "
                       "THEN 'Tanggal PTAB tidak dapat dibaca...!' %3 END")
            .arg(item(2), item(4), unreadable.join(u' '));

    // Every line of the loans to be written (none when a record cannot be read).
    const QString lines = QStringLiteral("SELECT %1 FROM %2 s JOIN %3 f ON f.no_rekening = s.no_rekening "
                                         "LEFT JOIN %4 tg ON tg.no_rekening = s.no_rekening "
                                         "LEFT JOIN %5 p ON p.no_rekening = s.no_rekening "
                                         "LEFT JOIN %6.nasabah ns ON ns.nasabah_id = s.nasabah_id "
                                         "LEFT JOIN %6.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
                                         "LEFT JOIN %6.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id "
                                         "LEFT JOIN %6.css_kode_dati dd ON dd.kode_dati = na.surat_kota_kab "
                                         "LEFT JOIN %7 cj ON cj.no_rekening = s.no_rekening %9"
                                         "WHERE @npl_ptab_unreadable = 0%8")
                              .arg(selected.join(QStringLiteral(", ")), src, fig, tg, ptab, db, collateral, fid, codeJoins);
    return {
        {QString(), QStringLiteral("SET @pv_tgl_akhir = %1").arg(d)},
        // The loans running at the date that the filters keep (none when
        // the copy from the view was chosen).
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
                                   "SELECT kr.* FROM %2.vzent_kredit kr WHERE %4{office}{ranges}%3%5")
                        .arg(src, db, recommendationWhere(),
                             options.behindDevChoice ? QStringLiteral(":flg_dev = '0'") : QStringLiteral("1"), options.where)},
        // Each loan's sums up to the date (vzent_kredit_rekening's), its
        // bills billed, its payments and its last payment, only the loans
        // with an outstanding; the bills the payments leave unpaid, in whole
        // and by part: how many, and the oldest (get_tunggakan,
        // get_ft_tunggakan, get_tunggakan_hari).
        {QString(), ::loan::rules::arrearsFiguresSql(fig, src, db, d)},
        {QString(), ::loan::rules::billsBehindSql(tg, fig, db, d)},
        // The get_ptab record of every type-300 loan to be written (NULL:
        // blank, the loan's own figures).
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
                                   "NULLIF(TRIM(%2.get_ptab(s.no_rekening, %3)), '') AS ptab "
                                   "FROM %4 s JOIN %5 f ON f.no_rekening = s.no_rekening WHERE TRIM(s.type_kredit) = '300'%6")
                        .arg(ptab, db, d, src, fig, fid)},
        // The collateral texts of the loans to be written, keyed for the lines.
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
                        .arg(collateral, zreport::loan::collateralTextsSql(
                                             db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1)").arg(fig), src))},
        // A record that cannot be read stops the run before any line is made.
        {QString(), QStringLiteral("SELECT COUNT(*) INTO @npl_ptab_unreadable FROM %1 p WHERE p.ptab IS NOT NULL AND (%2) IS NOT NULL")
                        .arg(ptab, ptabReason)},
        // The lines that fit the work table, written once; a line that
        // would not fit is left out here and named by the check below. The
        // lines to be written and those written are counted (every join
        // beyond the loan's figures is by a unique key: one line a loan),
        // so that the check looks for one left out only when there is one.
        {QString(), QStringLiteral("SELECT COUNT(*) INTO @npl_lines FROM %1 s JOIN %2 f ON f.no_rekening = s.no_rekening "
                                   "WHERE @npl_ptab_unreadable = 0%3").arg(src, fig, fid)},
        {QString(), QStringLiteral("SET STATEMENT optimizer_switch = 'derived_merge=off' FOR "
                                   "INSERT INTO %1 (%2) SELECT %2 FROM (%3) x WHERE (%4) IS NULL")
                        .arg(workTable(), names.join(QStringLiteral(", ")), lines, misfitReason(names))},
        {QString(), QStringLiteral("SET @npl_written = ROW_COUNT()")},
        // The loan that stops the run, the first by account: an unreadable
        // record, or a line left out above (only those lines are made again,
        // and only when a line was left out).
        {QStringLiteral("check"),
         QStringLiteral("SELECT IF(c.no_rekening IS NULL, 1, 0) AS lengkap, c.no_rekening, c.alasan FROM (SELECT 1 AS satu) one "
                        "LEFT JOIN (SELECT no_rekening, alasan FROM (SELECT p.no_rekening, %1 AS alasan FROM %2 p "
                        "WHERE p.ptab IS NOT NULL UNION ALL SELECT x.no_rekening, %3 AS alasan FROM (%4) x) y "
                        "WHERE alasan IS NOT NULL ORDER BY no_rekening LIMIT 1) c ON 1")
             .arg(ptabReason, ptab, misfitReason(names),
                  // The work table keeps its own collation: the account is compared in it.
                  lines + QStringLiteral(" AND @npl_written < @npl_lines "
                                         "AND s.no_rekening COLLATE utf8mb4_unicode_ci NOT IN (SELECT w.no_rekening FROM %1 w)")
                              .arg(workTable()))},
    };
}

Steps dropHelperSteps()
{
    return {{QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1_src, %1_fig, %1_tg, %1_ptab, %1_cj").arg(workTable())}};
}

}  // namespace zreport::npl
