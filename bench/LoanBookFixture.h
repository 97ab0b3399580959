#pragma once
// The loan book of the loan report benchmarks (NPL, past-due): generated
// loans with their customers, collateral and transactions in a schema of
// their own, and the set-based floor those reports are measured against.

#include "bench/BenchDb.h"
#include "core/WuxosoftVAR.h"

#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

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

inline bool GenerateLoanBook(const QString& schema, int loans)
{
    if (!OpenBenchSchema(schema))
        return false;
    SystemDate = kLoanBookDate;
    QElapsedTimer t;
    t.start();
    QStringList sql = LoanBookReferenceSql() + QStringList{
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
    sql << QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah, {s}.kre_agunan");
    for (QString s : sql)
        if (!RunBenchSql(s.replace(QStringLiteral("{s}"), schema).replace(QStringLiteral("{n}"), QString::number(loans))))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", loans, double(t.elapsed()) / 1000.0);
    return true;
}

// The floor: the same loans (verified, disbursed and running at the date)
// with their customers and the sums of their transactions up to the date.
inline QString LoanBookFloorSql(const QString& schema)
{
    return QStringLiteral(
               "SELECT kr.no_rekening, kr.kode_kantor, ns.nama_nasabah, "
               "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
               "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
               "MAX(IF(kt.my_kode_trans='300', kt.tgl_trans, NULL)) AS last_payment "
               "FROM %1.kredit kr JOIN %1.kretrans kt ON kt.no_rekening = kr.no_rekening AND kt.tgl_trans <= '%2' "
               "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= '%2' "
               "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > '%2') GROUP BY kr.no_rekening "
               "HAVING baki_debet > 0")
        .arg(schema, kLoanBookDate.toString(Qt::ISODate));
}
