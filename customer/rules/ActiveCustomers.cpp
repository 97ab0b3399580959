/*
 * Builds the SQL and the text behind the active-customer figures. The rule for a counting account
 * sits in accounts() alone; the count, edge and grouped statements wrap its SELECT, so a change
 * there reaches them together. Customers are derived from the same accounts by removing
 * duplicates. The schema name is spliced into the text, and the chart statement and the memo lines
 * work on figures already fetched.
 */
#include "customer/rules/ActiveCustomers.h"

#include <algorithm>
#include <cmath>

namespace custrules {

namespace {

// The counting accounts of a product: the customer and the account's entry
// date (as tgl).
QString accounts(ActiveProduct product, const QString& schema)
{
    switch (product) {
    case ActiveProduct::Savings:
        return QStringLiteral("SELECT nasabah_id, tgl_register AS tgl FROM %1.tabung "
                              "WHERE verifikasi=1 AND STATUS NOT IN (2,3) AND saldo_akhir > 0")
            .arg(schema);
    case ActiveProduct::Deposits:
        return QStringLiteral("SELECT nasabah_id, tgl_registrasi AS tgl FROM %1.deposito WHERE verifikasi=1 AND saldo_akhir_pokok > 0")
            .arg(schema);
    case ActiveProduct::Loans:
        // The loan's outstanding principal is kredit.saldo_akhir.
        return QStringLiteral("SELECT nasabah_id, tgl_realisasi AS tgl FROM %1.kredit WHERE verifikasi=1 AND (saldo_akhir > 0 OR "
                              "(saldo_akhir = 0 AND tgl_jatuh_tempo > CURDATE() AND type_kredit = \"500\"))")
            .arg(schema);
    }
    // Reached only by a value outside the enumeration; the empty text would leave the wrapping
    // statements with an empty subquery.
    return QString();
}

// UNION ALL keeps a customer once per account, which is cheaper than comparing rows here.
// activeCustomers() removes the repeats: two savings accounts and one loan make three rows here
// and one customer there.
QString allAccounts(const QString& schema)
{
    return accounts(ActiveProduct::Savings, schema) + QStringLiteral(" UNION ALL ") + accounts(ActiveProduct::Deposits, schema)
        + QStringLiteral(" UNION ALL ") + accounts(ActiveProduct::Loans, schema);
}

QString activeCustomers(const QString& schema)
{
    return QStringLiteral("SELECT DISTINCT nasabah_id FROM (%1) a").arg(allAccounts(schema));
}

// Both keys turn round together, so among equal dates the lowest customer number is the oldest and
// the highest is the newest. Without the second key the row picked by LIMIT 1 could vary between
// runs.
QString order(const QString& date, const QString& id, bool newest)
{
    return newest ? QStringLiteral("ORDER BY %1 DESC, %2 DESC").arg(date, id) : QStringLiteral("ORDER BY %1, %2").arg(date, id);
}

// Carries its own SQL quotes, as it is spliced in as a literal. QString::arg leaves %d, %m and %Y
// alone because its markers are numbers.
const QString kDateFormat = QStringLiteral("'%d/%m/%Y'");

void person(QStringList& lines, const ActivePerson& p)
{
    lines << QStringLiteral("Nasabah ID : ") + p.nasabah_id << QStringLiteral("Nama : ") + p.nama_nasabah
          << QStringLiteral("Alamat : ") + p.alamat << QStringLiteral("Tgl Masuk : ") + p.tgl_masuk << QString();
}

}  // namespace

QString ActiveCustomerCountSql(const QString& schema)
{
    return QStringLiteral("SELECT COUNT(*) FROM (%1) c").arg(activeCustomers(schema));
}

// Sorting goes by the stored date, not the formatted text, which would put 02/01/2024 before
// 31/12/2020. The LEFT JOIN keeps an active customer who has no master row; the name, address and
// date are then NULL, and a NULL date sorts as the oldest.
QString ActiveCustomerEdgeSql(const QString& schema, bool newest)
{
    return QStringLiteral("SELECT c.nasabah_id, n.nama_nasabah, n.alamat, DATE_FORMAT(n.tgl_register, %3) AS tgl_masuk "
                          "FROM (%2) c LEFT JOIN %1.nasabah n ON n.nasabah_id = c.nasabah_id %4 LIMIT 1")
        .arg(schema, activeCustomers(schema), kDateFormat,
             order(QStringLiteral("n.tgl_register"), QStringLiteral("c.nasabah_id"), newest));
}

QString ActiveAccountCountSql(ActiveProduct product, const QString& schema)
{
    return QStringLiteral("SELECT COUNT(*) FROM (%1) x").arg(accounts(product, schema));
}

QString ActiveAccountEdgeSql(ActiveProduct product, const QString& schema, bool newest)
{
    // The entry date shown is that of the account that puts the customer
    // first, not of whichever of his accounts the server happens to return.
    return QStringLiteral("SELECT x.nasabah_id, n.nama_nasabah, n.alamat, DATE_FORMAT(x.tgl, %3) AS tgl_masuk "
                          "FROM (%2) x LEFT JOIN %1.nasabah n ON n.nasabah_id = x.nasabah_id %4 LIMIT 1")
        .arg(schema, accounts(product, schema), kDateFormat, order(QStringLiteral("x.tgl"), QStringLiteral("x.nasabah_id"), newest));
}

QString ActiveChartSql(const ActiveCustomerInfo& info)
{
    // The calls to arg may be chained because numbers are inserted and can bring in no new %
    // marker. The indexes 0, 1 and 2 follow the values of ActiveProduct.
    return QStringLiteral("SELECT 'Nasabah' AS Nama, %1 AS jumlah UNION ALL SELECT 'Tabungan', %2 "
                          "UNION ALL SELECT 'Deposito', %3 UNION ALL SELECT 'Kredit', %4")
        .arg(info.customers.count)
        .arg(info.products[0].count)
        .arg(info.products[1].count)
        .arg(info.products[2].count);
}

QString ActiveCustomersGroupedSql(const QString& schema)
{
    // The oldest and the newest of a group are the least and the greatest
    // key "yyyymmdd" + customer number (no date sorts first), found in the
    // same pass that counts the group.
    const QString key = QStringLiteral("CONCAT(IFNULL(DATE_FORMAT(tgl, '%Y%m%d'), '00000000'), nasabah_id)");
    // Takes a key apart again: "202401150012" gives the date 20240115 from its first 8 characters
    // and customer 0012 from position 9 on. The filler 00000000 becomes NULL, so no date is shown.
    // The first letter of the prefix is the join alias, so "tua_" needs t and "muda_" needs m in
    // the statement below.
    auto edge = [&](const QString& prefix, const QString& column) {
        return QStringLiteral("SUBSTRING(g.%3, 9) AS %2nasabah_id, %1.nama_nasabah AS %2nama_nasabah, %1.alamat AS %2alamat, "
                              "DATE_FORMAT(STR_TO_DATE(NULLIF(LEFT(g.%3, 8), '00000000'), '%Y%m%d'), %4) AS %2tgl_masuk")
            .arg(prefix.left(1), prefix, column, kDateFormat);
    };
    // The accounts are gathered once in a, and c derives the distinct customers from it as group
    // 0. A group without any account yields no row at all, so the reader has to take a missing
    // grup as a count of zero.
    return QStringLiteral(
               "WITH a AS (SELECT 1 AS grup, nasabah_id, tgl FROM (%2) s UNION ALL SELECT 2, nasabah_id, tgl FROM (%3) d "
               "UNION ALL SELECT 3, nasabah_id, tgl FROM (%4) k), "
               "c AS (SELECT 0 AS grup, u.nasabah_id, n.tgl_register AS tgl FROM (SELECT DISTINCT nasabah_id FROM a) u "
               "LEFT JOIN %1.nasabah n ON n.nasabah_id = u.nasabah_id), "
               "g AS (SELECT grup, COUNT(*) AS jumlah, MIN(%5) AS lo, MAX(%5) AS hi FROM (SELECT * FROM c UNION ALL SELECT * FROM a) r "
               "GROUP BY grup) "
               "SELECT g.grup, g.jumlah, %6, %7 FROM g "
               "LEFT JOIN %1.nasabah t ON t.nasabah_id = SUBSTRING(g.lo, 9) "
               "LEFT JOIN %1.nasabah m ON m.nasabah_id = SUBSTRING(g.hi, 9) ORDER BY g.grup")
        .arg(schema, accounts(ActiveProduct::Savings, schema), accounts(ActiveProduct::Deposits, schema),
             accounts(ActiveProduct::Loans, schema), key, edge(QStringLiteral("tua_"), QStringLiteral("lo")),
             edge(QStringLiteral("muda_"), QStringLiteral("hi")));
}

QStringList ActiveCustomerLines(const ActiveCustomerInfo& info)
{
    // The order must match that of info.products, as the loop pairs them by index.
    static const char* const names[3] = {"Tabungan", "Deposito", "Kredit"};
    QStringList lines;
    lines << QStringLiteral("Jumlah Nasabah : ") + QString::number(info.customers.count) << QString();
    lines << QStringLiteral("Nasabah Tertua :");
    person(lines, info.customers.oldest);
    lines << QStringLiteral("Nasabah Termuda :");
    person(lines, info.customers.newest);
    for (int p = 0; p < 3; ++p) {
        const QString name = QString::fromLatin1(names[p]);
        lines << QStringLiteral("Jumlah Nasabah ") + name + QStringLiteral(" : ") + QString::number(info.products[p].count)
              << QString();
        lines << QStringLiteral("Nasabah Tertua ") + name + QStringLiteral(" :");
        person(lines, info.products[p].oldest);
        lines << QStringLiteral("Nasabah Termuda ") + name + QStringLiteral(" :");
        person(lines, info.products[p].newest);
    }
    return lines;
}

// Tries steps of 1, 2, 5, 10, 20 and so on until five or fewer reach the wanted height. For 37 the
// height is 40.7: step 5 would need 9 steps, step 10 needs 5, so the top is 50 with 6 ticks. A
// highest value of 0 is lifted to 1 and gives a top of 1 with 2 ticks. The outer loop has no end
// condition and is left only by the return.
CountAxis CountAxisFor(double highest)
{
    const double wanted = std::max(1.0, highest * 1.1);
    for (qint64 power = 1;; power *= 10)
        for (const int m : {1, 2, 5}) {
            const qint64 step = power * m;
            const auto steps = static_cast<qint64>(std::ceil(wanted / static_cast<double>(step)));
            if (steps <= 5)
                return CountAxis{step * steps, static_cast<int>(steps) + 1};
        }
}

}  // namespace custrules
