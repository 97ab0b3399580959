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
// penghapusbukuan_inv). `byVoucher`: ordered by office and voucher,
// otherwise by office and date.
QString TransactionReportSql(const QString& db, const QString& tgl1, const QString& tgl2, const QString& where, bool byVoucher);

// The columns of the nominative listing's work table.
QString NominativeTableColumns();
// Fills `table` with the verified assets valued by `date` that `where`
// selects, each with its office, accumulated depreciation and book value
// at that date (the book-value rule), group names, office name and user.
QString NominativeFillSql(const QString& db, const QString& table, const QString& date, const QString& where);
// The listing read back from the work table: book value in the range,
// in the order of `order` (0 office and id, 1 office and name, 2 office and
// acquisition date).
QString NominativeReadSql(const QString& table, const QString& from, const QString& to, int order);

}  // namespace assets::rules
