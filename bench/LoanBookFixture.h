#pragma once
// The loan book of the loan report benchmarks (NPL, past-due): generated
// loans with their customers, collateral and transactions in a schema of
// their own, and the set-based floor those reports are measured against.

#include "bench/BenchDb.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/DataTable.h"

#include <QCryptographicHash>
#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

#include <cstdio>
#include <sys/resource.h>

// The date the book is read at.
inline const QDate kLoanBookDate(2024, 6, 30);

// The number of loans: ZENTARA_BENCH_LOANS, else `standard`.
inline int LoanBookSize(int standard)
{
    const int asked = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS");
    return asked > 0 ? asked : standard;
}

// The process's peak memory so far, in MB.
inline long PeakMemoryMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The transactions of loans K00000001 .. K{n} (in schema {s}): each
// disbursed on day 1 + n mod 28 of January 2024 over 12 months, billed three
// times and paid twice (every seventh loan paid once: a month behind).
inline QStringList LoanBookTransactionsSql()
{
    return {
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT seq * 10, CONCAT('K', LPAD(seq, 8, '0')), '100', DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, 0, "
                       "1200000 * (1 + MOD(seq, 10)), 0 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT s.seq * 10 + m.seq, CONCAT('K', LPAD(s.seq, 8, '0')), '200', "
                       "DATE '2024-01-01' + INTERVAL MOD(s.seq, 28) DAY + INTERVAL m.seq MONTH, m.seq, "
                       "100000 * (1 + MOD(s.seq, 10)), 18000 * (1 + MOD(s.seq, 10)) FROM seq_1_to_{n} s JOIN seq_1_to_3 m"),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT s.seq * 10 + 3 + m.seq, CONCAT('K', LPAD(s.seq, 8, '0')), '300', "
                       "DATE '2024-01-01' + INTERVAL MOD(s.seq, 28) DAY + INTERVAL m.seq MONTH, m.seq, "
                       "100000 * (1 + MOD(s.seq, 10)), 18000 * (1 + MOD(s.seq, 10)) FROM seq_1_to_{n} s JOIN seq_1_to_2 m "
                       "WHERE m.seq = 1 OR MOD(s.seq, 7) <> 0"),
    };
}

// The cancelled payments of the book, as the cancellation save writes them:
// the mark in audit_trans (module "KRE", the cancelled row's id, the
// cancellation's date and the payment's own) and the mirror, dated the day
// of the cancellation, that names the cancelled row and books its money
// back (the generated rows carry only principal and interest; the other
// figures the readers sum are negated too, as the save does). Four loans
// in every two hundred (2 %) have their second payment (`seq * 10 + 5`)
// cancelled, so that a reader that counts a cancelled payment or its
// mirror as a payment prints another outstanding, arrears, collection or
// last payment than one that reads the rows that stand:
//   seq mod 200 = 1  cancelled the next day;
//   seq mod 200 = 2  cancelled on 10 June 2024, within the month the
//                    billing schedule reads;
//   seq mod 200 = 3  cancelled on 2 July 2024, after the book's date (the
//                    June reports read again in July: the cancelled payment
//                    no longer stands, its mirror is not yet booked at the
//                    date);
//   seq mod 200 = 4  cancelled the same day and paid again (`seq * 10 + 9`).
// Every seventh loan is paid once and has no second payment to cancel.
inline QStringList LoanBookCancellationsSql()
{
    const QString seq = QStringLiteral("CAST(SUBSTRING(t.no_rekening, 2) AS UNSIGNED)");
    const QString cancelled = QStringLiteral(
        "FROM {s}.kretrans t WHERE t.my_kode_trans = '300' AND t.angsuran_ke = 2 AND IFNULL(t.modul_id_source, '') = '' "
        "AND MOD(%1, 200) BETWEEN 1 AND 4").arg(seq);
    const QString day = QStringLiteral("CASE MOD(%1, 200) WHEN 1 THEN t.tgl_trans + INTERVAL 1 DAY WHEN 2 THEN DATE '2024-06-10' "
                                       "WHEN 3 THEN DATE '2024-07-02' ELSE t.tgl_trans END").arg(seq);
    QString negated;
    for (const char* c : {"pokok", "bunga", "denda", "disc_denda", "adm_lainnya", "adm_lainnya1"})
        negated += QStringLiteral(", -t.%1").arg(QLatin1String(c));
    return {
        QStringLiteral("INSERT INTO {s}.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, "
                       "keterangan, alasan) SELECT t.kretrans_id, 'KRE', %1, t.tgl_trans, IF(MOD(%2, 10) = 0, '002', '001'), "
                       "'ADMIN', 'Pembatalan Angsuran Kredit', 'SALAH INPUT' %3").arg(day, seq, cancelled),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, angsuran_ke, kode_kantor, tgl_trans, "
                       "keterangan, userid, trans_id_source, modul_id_source, pokok, bunga, denda, disc_denda, adm_lainnya, adm_lainnya1) "
                       "SELECT t.kretrans_id + 3, t.no_rekening, t.my_kode_trans, t.angsuran_ke, t.kode_kantor, %1, "
                       "LEFT(CONCAT('Koreksi ', IFNULL(t.keterangan, '')), 255), 'ADMIN', t.kretrans_id, 'KRE'%2 %3")
            .arg(day, negated, cancelled),
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT t.kretrans_id + 4, t.no_rekening, '300', t.tgl_trans, t.angsuran_ke, t.pokok, t.bunga %1 "
                       "AND MOD(%2, 200) = 4").arg(cancelled, seq),
    };
}

// The loans of one branch and its cash office, twenty marketing officers,
// five products; each disbursed in the first half of 2024 over 12 months,
// billed three times and paid twice (every seventh loan paid once: a month
// behind); one loan in a thousand of type 300; every third loan with a
// collateral record, every ninth with two.
// The loan book's two offices, twenty marketing officers, five products and
// `{n}` customers (`{s}` and `{n}` filled as the other statements).
inline QStringList LoanBookReferenceSql()
{
    return {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, nama_area_kerja) "
                       "VALUES ('001', '001', 'KANTOR PUSAT', '001', 'PUSAT KOTA'), ('002', '001', 'KAS PASAR', '002', 'PASAR')"),
        QStringLiteral("INSERT INTO {s}.kre_kode_group2 (kode_group2, deskripsi_group2) SELECT CONCAT('M', LPAD(seq, 2, '0')), "
                       "CONCAT('MARKETING ', seq) FROM seq_1_to_20"),
        QStringLiteral("INSERT INTO {s}.kre_produk (kode_produk, deskripsi_produk) SELECT LPAD(seq, 2, '0'), CONCAT('PRODUK ', seq) "
                       "FROM seq_1_to_5"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, tgllahir) SELECT LPAD(seq, 8, '0'), "
                       "CONCAT('NASABAH ', seq), CONCAT('JL. MELATI NO. ', MOD(seq, 300)), 'CIMAHI SELATAN', "
                       "DATE '1960-01-01' + INTERVAL MOD(seq, 12000) DAY FROM seq_1_to_{n}"),
    };
}

// What the loan reports print beside the figures, for the loan book of the
// NPL and past-due benchmarks: every fourth customer living at a
// correspondence address of a regency (and printed by it), and two promises
// to pay of every loan a month behind (the later one is printed).
inline QStringList LoanBookPrintedDetailsSql()
{
    return {
        QStringLiteral("REPLACE INTO {s}.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES ('0101', 'Kab. Bandung Barat'), "
                       "('0102', 'Kota Cimahi')"),
        QStringLiteral("UPDATE {s}.nasabah SET kota_kab = '0102', alamat_legal = IF(MOD(nasabah_id, 4) = 0, 'SURAT', '')"),
        QStringLiteral("INSERT INTO {s}.nasabah_alamat (nasabah_id, surat_alamat, surat_rt, surat_rw, surat_desa, surat_kecamatan, "
                       "surat_kota_kab) SELECT LPAD(seq, 8, '0'), CONCAT('JL. MAWAR NO. ', MOD(seq, 90)), '003', '007', "
                       "'CIHANJUANG', 'PARONGPONG', '0101' FROM seq_1_to_{n} WHERE MOD(seq, 4) = 0"),
        QStringLiteral("INSERT INTO {s}.janji_bayar (tgl, no_rekening, keterangan, tgl_janji_bayar) "
                       "SELECT DATE '2024-05-01' + INTERVAL m.seq * 20 DAY, CONCAT('K', LPAD(s.seq, 8, '0')), "
                       "CONCAT('JANJI BAYAR KE-', m.seq), DATE '2024-07-01' FROM seq_1_to_{n} s JOIN seq_1_to_2 m "
                       "WHERE MOD(s.seq, 7) = 0"),
    };
}

inline bool GenerateLoanBook(const QString& schema, int loans)
{
    if (!OpenBenchSchema(schema))
        return false;
    SystemDate = kLoanBookDate;
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE"))
        return true;  // the book a run before left (ZENTARA_BENCH_KEEP), as it stands
    QElapsedTimer t;
    t.start();
    QStringList sql = LoanBookReferenceSql() + LoanBookPrintedDetailsSql() + QStringList{
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                       "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, agunan_id1) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), LPAD(seq, 8, '0'), IF(MOD(seq, 10) = 0, '002', '001'), "
                       "LPAD(1 + MOD(seq, 5), 2, '0'), CONCAT('M', LPAD(1 + MOD(seq, 20), 2, '0')), "
                       "IF(MOD(seq, 1000) = 0, 300, 100), DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, "
                       "DATE '2025-01-01' + INTERVAL MOD(seq, 28) DAY, 1200000 * (1 + MOD(seq, 10)), 12, 18, 1, "
                       "IF(MOD(seq, 3) = 0, CONCAT('A', LPAD(seq, 8, '0')), '') FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) "
                       "SELECT CONCAT('A', LPAD(seq, 8, '0')), CONCAT('BPKB HONDA D ', seq), CONCAT('K', LPAD(seq, 8, '0')) "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 3) = 0"),
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan) "
                       "SELECT CONCAT('B', LPAD(seq, 8, '0')), CONCAT('SHM NO. ', seq), CONCAT('K', LPAD(seq, 8, '0')) "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 9) = 0"),
    };
    sql += LoanBookTransactionsSql();
    sql += LoanBookCancellationsSql();
    sql << QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah, {s}.kre_agunan, {s}.nasabah_alamat, {s}.janji_bayar");
    for (QString s : sql)
        if (!RunBenchSql(s.replace(QStringLiteral("{s}"), schema).replace(QStringLiteral("{n}"), QString::number(loans))))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", loans, double(t.elapsed()) / 1000.0);
    return true;
}

// The transactions the floors sum (`kt`): those that stand, or, with
// ZENTARA_BENCH_FLOOR_AS_BOOKED set, every row as booked (`asBooked`: by
// its covering key unless a floor says otherwise; the earlier floor, which
// did less than a report must), for a comparison. Every floor of the loan
// book reads its transactions through this, as its report does.
inline QString LoanBookFloorTransactions(const QString& asBooked = QStringLiteral("{s}.kretrans kt FORCE INDEX (ix_rek_eod)"))
{
    return qEnvironmentVariableIsEmpty("ZENTARA_BENCH_FLOOR_AS_BOOKED") ? QStringLiteral("{s}.kretrans_berlaku kt") : asBooked;
}

// The sums alone (no floor for a loan report: it leaves out the bills
// behind, the days late, the class, the collateral and the names): the same
// loans (verified, disbursed and running at the date) with their customers
// and the sums of their transactions that stand up to the date (as the
// floors read them, LoanBookFloorTransactions), one GROUP BY.
inline QString LoanBookFloorSql(const QString& schema)
{
    return QStringLiteral(
               "SELECT kr.no_rekening, kr.kode_kantor, ns.nama_nasabah, "
               "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
               "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
               "MAX(IF(kt.my_kode_trans='300', kt.tgl_trans, NULL)) AS last_payment "
               "FROM %1.kredit kr JOIN %3 ON kt.no_rekening = kr.no_rekening AND kt.tgl_trans <= '%2' "
               "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= '%2' "
               "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > '%2') GROUP BY kr.no_rekening "
               "HAVING baki_debet > 0")
        .arg(schema, kLoanBookDate.toString(Qt::ISODate),
             LoanBookFloorTransactions(QStringLiteral("{s}.kretrans kt")).replace(QStringLiteral("{s}"), schema));
}

// The per-loan figures the loan reports in arrears print, set-based over the
// base tables at the book's date, as a few statements into session
// TEMPORARY tables that a floor's SELECT joins (`{s}` the schema, `{d}` the
// date, filled by LoanBookFloorText):
//   {s}.floor_f   every loan's sums up to the date over the transactions
//                 that stand (kretrans_berlaku, as the reports must read
//                 them: a cancelled payment and its mirror are no payment;
//                 reading kretrans as booked did less than a report must):
//                 outstanding, arrears of principal and interest, paid
//                 (3xx), last payment (300), the start of its current
//                 period (the latest 1xx); only the loans with an outstanding
//   {s}.floor_b   its bills (2xx, instalment > 0), the running sums in
//                 instalment order against the payments: how many are
//                 behind in whole and by part, the oldest one behind (by
//                 instalment), the bills' sums up to the date (an extended
//                 loan's billed figures)
//   {s}.floor_cj  the collateral texts: the records the loan names (slots 1
//                 to 5) and those that name it, each once in its first
//                 place, by id
//   {s}.floor_jb  the latest promise to pay
// The transactions they sum: LoanBookFloorTransactions.
inline QStringList LoanBookFloorSteps()
{
    QString named;
    for (int n = 1; n <= 5; ++n)
        named += QStringLiteral("SELECT kr.no_rekening, ka.agunan_id, %1 AS urut, ka.deskripsi_ringkas FROM {s}.kredit kr "
                                "JOIN {s}.kre_agunan ka ON ka.agunan_id = kr.agunan_id%1 UNION ALL ").arg(n);
    const QString table = QStringLiteral("CREATE TEMPORARY TABLE {s}.%1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS ");
    return {
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.floor_f, {s}.floor_b, {s}.floor_cj, {s}.floor_jb"),
        table.arg(QStringLiteral("floor_f")) + QStringLiteral(
            "SELECT kt.no_rekening, "
            "SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS baki_debet, "
            "SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS jumlah_pokok, "
            "SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.bunga, 0)) AS jumlah_bunga, "
            "SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS dp, SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)) AS db, "
            "MAX(IF(kt.my_kode_trans = '300', kt.tgl_trans, NULL)) AS last_payment, "
            "MAX(IF(kt.my_kode_trans LIKE '1%', kt.tgl_trans, NULL)) AS mulai "
            "FROM ") + LoanBookFloorTransactions() + QStringLiteral(" WHERE kt.tgl_trans <= '{d}' GROUP BY kt.no_rekening "
            "HAVING baki_debet > 0"),
        table.arg(QStringLiteral("floor_b")) + QStringLiteral(
            "SELECT x.no_rekening, "
            "SUM(x.tgl_trans <= '{d}' AND x.pokok + x.bunga > 0 AND x.kp + x.kb > f.dp + f.db) AS ft, "
            "SUM(x.tgl_trans <= '{d}' AND x.pokok > 0 AND x.kp > f.dp) AS ft_pokok, "
            "SUM(x.tgl_trans <= '{d}' AND x.bunga > 0 AND x.kb > f.db) AS ft_bunga, "
            "SUM(IF(x.tgl_trans <= '{d}', x.pokok, 0)) AS tagih_pokok, SUM(IF(x.tgl_trans <= '{d}', x.bunga, 0)) AS tagih_bunga, "
            "CAST(SUBSTRING(MIN(IF(x.tgl_trans <= '{d}' AND x.kp + x.kb > f.dp + f.db, "
            "CONCAT(LPAD(x.angsuran_ke, 10, '0'), x.tgl_trans), NULL)), 11) AS DATE) AS tgl_tunggakan "
            "FROM (SELECT k.no_rekening, k.angsuran_ke, k.tgl_trans, k.pokok, k.bunga, SUM(k.pokok) OVER w AS kp, "
            "SUM(k.bunga) OVER w AS kb FROM {s}.kretrans k WHERE k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0 "
            "WINDOW w AS (PARTITION BY k.no_rekening ORDER BY k.angsuran_ke)) x "
            "STRAIGHT_JOIN {s}.floor_f f ON f.no_rekening = x.no_rekening GROUP BY x.no_rekening"),
        table.arg(QStringLiteral("floor_cj")) + QStringLiteral(
            "SELECT a.no_rekening, LEFT(GROUP_CONCAT(IF(a.deskripsi_ringkas <> '', a.deskripsi_ringkas, NULL) "
            "ORDER BY a.urut, a.agunan_id SEPARATOR '; '), 1000) AS deskripsi "
            "FROM (SELECT u.no_rekening, u.agunan_id, MIN(u.urut) AS urut, MIN(u.deskripsi_ringkas) AS deskripsi_ringkas FROM (")
            + named + QStringLiteral(
            "SELECT kr.no_rekening, ka.agunan_id, 6, ka.deskripsi_ringkas FROM {s}.kre_agunan ka "
            "JOIN {s}.kredit kr ON kr.no_rekening = ka.no_rekening_agunan) u GROUP BY u.no_rekening, u.agunan_id) a "
            "GROUP BY a.no_rekening"),
        table.arg(QStringLiteral("floor_jb")) + QStringLiteral(
            "SELECT j.no_rekening, j.keterangan FROM (SELECT no_rekening, keterangan, "
            "ROW_NUMBER() OVER (PARTITION BY no_rekening ORDER BY tgl DESC) AS n FROM {s}.janji_bayar) j WHERE j.n = 1"),
    };
}

// The joins of a floor's SELECT to those tables, for the loans `kr`.
inline QString LoanBookFloorJoins()
{
    return QStringLiteral("JOIN {s}.floor_f f ON f.no_rekening = kr.no_rekening LEFT JOIN {s}.floor_b b ON b.no_rekening = kr.no_rekening "
                          "LEFT JOIN {s}.floor_cj cj ON cj.no_rekening = kr.no_rekening "
                          "LEFT JOIN {s}.floor_jb jb ON jb.no_rekening = kr.no_rekening ");
}

// A floor's text with the schema and the book's date filled in.
inline QString LoanBookFloorText(QString sql, const QString& schema)
{
    return sql.replace(QStringLiteral("{s}"), schema).replace(QStringLiteral("{d}"), kLoanBookDate.toString(Qt::ISODate));
}

// A figure of an extended loan (type 300) from its current period, its own
// figure otherwise (`kr` the loan, `f` and `b` as above).
inline QString LoanBookExtendedOr(const QString& extended, const QString& own)
{
    return QStringLiteral("IF(TRIM(kr.type_kredit) = '300', %1, %2)").arg(extended, own);
}

// The figures both loan reports print alike, each followed by ", ": the
// period (an extended loan's current one), the outstanding, the arrears
// (an extended loan's from its bills and payments), the last payment, the
// collateral texts and the bills behind by part.
inline QString LoanBookFloorFigures()
{
    auto ext = LoanBookExtendedOr;
    return ext(QStringLiteral("f.mulai"), QStringLiteral("IFNULL(kr.tgl_realisasi, '1899-12-30')")) + QStringLiteral(" AS tgl_realisasi, ")
        + ext(QStringLiteral("f.mulai + INTERVAL IFNULL(kr.jml_angsuran, 0) MONTH"), QStringLiteral("IFNULL(kr.tgl_jatuh_tempo, '1899-12-30')"))
        + QStringLiteral(" AS tgl_jatuh_tempo, f.baki_debet, ")
        + ext(QStringLiteral("GREATEST(IFNULL(b.tagih_pokok, 0) - f.dp, 0)"), QStringLiteral("GREATEST(f.jumlah_pokok, 0)"))
        + QStringLiteral(" AS jumlah_pokok, ")
        + ext(QStringLiteral("GREATEST(IFNULL(b.tagih_bunga, 0) - f.db, 0)"), QStringLiteral("GREATEST(f.jumlah_bunga, 0)"))
        + QStringLiteral(" AS jumlah_bunga, ")
        + ext(QStringLiteral("GREATEST(IFNULL(b.tagih_pokok, 0) - f.dp, 0) + GREATEST(IFNULL(b.tagih_bunga, 0) - f.db, 0)"),
              QStringLiteral("GREATEST(f.jumlah_pokok + f.jumlah_bunga, 0)"))
        + QStringLiteral(" AS jumlah_tunggakan, f.last_payment, IFNULL(cj.deskripsi, '') AS jaminan, IFNULL(b.ft_pokok, 0) AS ft_pokok, "
                         "IFNULL(b.ft_bunga, 0) AS ft_bunga, ");
}

// The loans running at the book's date (`kr`).
inline QString LoanBookRunningWhere()
{
    return QStringLiteral("kr.verifikasi = 1 AND kr.tgl_realisasi <= '{d}' "
                          "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > '{d}')");
}

// The count of `t`'s rows and a checksum of their values in `columns`
// whatever the order of the rows, so that a report's rows and its floor's
// compare: a number reads without trailing zeros of its fraction (a DECIMAL
// column and a count give the same), blanks at the end of a text dropped (a
// CHAR column), an empty text as a null. "column … missing" when `t` lacks
// one.
inline QString FiguresChecksum(const zsheet::DataTable& t, const QStringList& columns)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+[.][0-9]*$"));
    static const QRegularExpression trailing(QStringLiteral("[.]?0*$"));
    QVector<int> index;
    for (const QString& c : columns) {
        index << t.columnIndex(c);
        if (index.back() < 0)
            return QStringLiteral("column %1 missing").arg(c);
    }
    quint64 sum = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c : index) {
            QString v = t.text(r, c);
            while (v.endsWith(u' '))
                v.chop(1);
            if (decimal.match(v).hasMatch())
                v.remove(trailing);
            cells << v;
        }
        const QByteArray h = QCryptographicHash::hash(cells.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Md5);
        sum += qFromLittleEndian<quint64>(h.constData());
    }
    return QStringLiteral("%1 rows, %2").arg(t.rowCount()).arg(sum, 16, 16, QChar(u'0'));
}

// The floors of a loan report measured after each of its passes: the floor
// (its steps, then its SELECT read into the client; the checksum of the
// figures in `columns`) and the sums alone (LoanBookFloorSql), in
// milliseconds.
struct LoanBookFloors {
    std::vector<double> floorMs, sumsMs;
    int floorRows = 0, sumsRows = 0;
    QString figures;
};

// One pass of both; false when a floor step fails.
inline bool RunLoanBookFloors(const QString& schema, const QString& select, const QStringList& columns, LoanBookFloors& out)
{
    // ZENTARA_BENCH_STEPS prints the time of each statement of the first pass.
    static bool shown = !qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS");
    QElapsedTimer t, st;
    t.start();
    for (const QString& step : LoanBookFloorSteps()) {
        st.start();
        if (!RunBenchSql(LoanBookFloorText(step, schema)))
            return false;
        if (!shown)
            std::printf("  floor step %5lld ms  %s\n", st.elapsed(), qPrintable(step.left(60)));
    }
    st.start();
    const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, LoanBookFloorText(select, schema));
    if (!shown)
        std::printf("  floor step %5lld ms  the SELECT read\n", st.elapsed());
    shown = true;
    out.floorMs.push_back(double(t.elapsed()));
    RunBenchSql(LoanBookFloorText(LoanBookFloorSteps().front(), schema));
    out.floorRows = rows.rowCount();
    out.figures = FiguresChecksum(rows, columns);
    t.restart();
    out.sumsRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, LoanBookFloorSql(schema)).rowCount();
    out.sumsMs.push_back(double(t.elapsed()));
    return true;
}
