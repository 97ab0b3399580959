#pragma once
// The statements of the fixed-asset reports, as plain text: the per-asset
// depreciation of a period (the monthly run's print and "Laporan
// Amortisasi Inventaris"), the transactions of a period ("Laporan
// Transaksi Inventaris") and the register at a date ("Laporan Nominatif
// Inventaris", through its work table). `db` is the main schema; dates
// come as SQL literals and further conditions start with " AND ".

#include <QString>

namespace assets::rules {

// One row per asset with depreciation booked from tgl1 to tgl2: cost
// (family 100 rows), the period's depreciation (`amortisasi`), the
// accumulated depreciation, the book value (cost less accumulated) and the
// register's columns; its rows counted up to tgl2. `where` on inv.
QString DepreciationReportSql(const QString& db, const QString& tgl1, const QString& tgl2, const QString& where);

// One row per transaction of a verified asset dated tgl1..tgl2 (the
// monthly charges left out), its amount in the column of its kind
// (migrasi_inv, pembelian_inv, amortisasi_inv, penjualan_inv,
// penghapusbukuan_inv), ordered by office, `order` (an expression of the
// statement: the date, the voucher ...) and the row.
QString TransactionReportSql(const QString& db, const QString& tgl1, const QString& tgl2, const QString& where, const QString& order);

// The register at `date`: the verified assets valued by then, each with its
// office at that date (the office the transfers after it leave it in),
// accumulated depreciation and book value at that date (the book-value
// rule), group names, office name and user. `where` on the derived asset
// row `a`: its columns, `kantor` (the office at the date) and
// `kantor_laporan` (the cost centre where the condition `costCentre`
// holds, else `kantor`); `outer` on the listing's own columns, then `order`.
QString NominativeSql(const QString& db, const QString& date, const QString& costCentre, const QString& where, const QString& outer,
                      const QString& order);

}  // namespace assets::rules
