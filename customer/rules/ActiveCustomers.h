#pragma once
// "Informasi Nasabah Aktif": which accounts count as active, the statements
// that count them and find the oldest and the newest active customer, and
// the lines the screen shows. An account counts while it is verified and:
//   savings  - neither blocked (2) nor closed (3), with a balance above 0;
//   deposit  - with principal above 0;
//   loan     - with principal above 0, or a type "500" loan at 0 that has
//              not yet matured (by the server's date).
// An active customer holds at least one counting account; the products'
// counts count accounts. Oldest and newest go by the entry date (the
// customer's registration; per product the account's own date), the lower
// customer number first among equal dates.

#include <QString>
#include <QStringList>
#include <array>

namespace custrules {

enum class ActiveProduct { Savings = 0, Deposits = 1, Loans = 2 };

struct ActivePerson {
    QString nasabah_id, nama_nasabah, alamat;
    QString tgl_masuk;  // dd/mm/yyyy as the server writes it; empty when none
    bool operator==(const ActivePerson&) const = default;
};

struct ActiveGroup {
    qint64 count = 0;
    ActivePerson oldest, newest;
    bool operator==(const ActiveGroup&) const = default;
};

// The customers, then savings, deposits and loans.
struct ActiveCustomerInfo {
    ActiveGroup customers;
    std::array<ActiveGroup, 3> products{};
    bool operator==(const ActiveCustomerInfo&) const = default;
};

// The statements one per figure (the former way of the screen), each one
// set-based query on the main schema.
// The edge statements answer one row (or none): nasabah_id, nama_nasabah,
// alamat, tgl_masuk.
QString ActiveCustomerCountSql(const QString& schema);
QString ActiveCustomerEdgeSql(const QString& schema, bool newest);
QString ActiveAccountCountSql(ActiveProduct product, const QString& schema);
QString ActiveAccountEdgeSql(ActiveProduct product, const QString& schema, bool newest);
// The chart's four rows (Nama, jumlah): "Nasabah", "Tabungan", "Deposito",
// "Kredit", with the counts of `info`.
QString ActiveChartSql(const ActiveCustomerInfo& info);

// Everything in one grouped pass (what the screen runs): one row per group (grup 0 customers, 1
// savings, 2 deposits, 3 loans) with jumlah, then the oldest's and the
// newest's nasabah_id, nama_nasabah, alamat and tgl_masuk under the
// prefixes "tua_" and "muda_".
QString ActiveCustomersGroupedSql(const QString& schema);

// The chart's count axis: from 0 to `top` with `ticks` tick marks, every
// step between them a whole number (1, 2 or 5 times a power of ten) and at
// most five steps, so that counts labelled as whole numbers sit on their
// marks. The top leaves a tenth of room above the highest bar.
struct CountAxis {
    qint64 top = 1;
    int ticks = 2;
    bool operator==(const CountAxis&) const = default;
};
CountAxis CountAxisFor(double highest);

// The memo's lines: each block closed by an empty line.
QStringList ActiveCustomerLines(const ActiveCustomerInfo& info);

}  // namespace custrules
