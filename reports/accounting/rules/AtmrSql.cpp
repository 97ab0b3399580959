#include "reports/accounting/rules/AtmrSql.h"

namespace accounting::atmr {

namespace {

const char* const kLineColumns = "id, no_id, jenis, deskripsi, bobot_resiko, kode_perk, gol_debitur, gol_penjamin, jenis_agunan, "
                                 "jenis_penggunaan, saldo_nominatif, saldo_ppapwd, saldo_nominal, saldo_atmr";

struct Source {
    const char* list;        // the line's list column
    const char* code;        // the loan's code column
    bool allowance;          // the line takes the loans' allowance too
    const char* lineFilter;  // which lines the source fills
    const char* loanFilter;  // further condition on the loans
};

// Debtor groups count only non-performing loans; guarantor groups fill only
// "ATMR" lines; use and collateral lines carry no allowance.
const Source kSources[] = {
    {"gol_debitur", "bi_gol_debitur", true, "", " AND k.kolektibilitas <> '1'"},
    {"gol_penjamin", "bi_gol_penjamin", true, " AND l.jenis = 'ATMR'", ""},
    {"jenis_penggunaan", "bi_jenis_penggunaan", false, "", ""},
    {"jenis_agunan", "jenis_agunan", false, "", ""},
};

}  // namespace

QString createLinesSql(const QString& table)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (id INT(11) UNSIGNED NOT NULL, no_id CHAR(5), jenis CHAR(15), "
               "deskripsi CHAR(225) NOT NULL, bobot_resiko DECIMAL(6,2) NOT NULL DEFAULT '0.00', kode_perk CHAR(225), "
               "gol_debitur CHAR(225), gol_penjamin CHAR(225), jenis_agunan CHAR(20), jenis_penggunaan CHAR(2), "
               "saldo_nominatif DECIMAL(18,0), saldo_ppapwd DECIMAL(18,0), saldo_nominal DECIMAL(18,0), "
               "saldo_atmr DECIMAL(18,0), PRIMARY KEY (id)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
        .arg(table);
}

QString createLoansSql(const QString& table)
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (no_rekening CHAR(25), saldo_nominatif DECIMAL(18,2) DEFAULT '0.00', "
               "kolektibilitas CHAR(3), kolektibilitas_qln CHAR(3), saldo_ppapwd DECIMAL(18,2) DEFAULT '0.00', "
               "bi_gol_debitur CHAR(3), bi_gol_penjamin CHAR(3), bi_jenis_penggunaan CHAR(3), jenis_agunan CHAR(3)) "
               "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
        .arg(table);
}

QString copyLinesSql(const QString& table, const QString& dbName)
{
    return QStringLiteral("INSERT INTO %1 (%3) SELECT %3 FROM %2.acc_camel ORDER BY id")
        .arg(table, dbName, QString::fromLatin1(kLineColumns));
}

QString zeroAtmrLinesSql(const QString& table)
{
    return QStringLiteral("UPDATE %1 SET saldo_nominatif = 0, saldo_ppapwd = 0, saldo_nominal = 0, saldo_atmr = 0 "
                          "WHERE jenis = 'ATMR'")
        .arg(table);
}

QStringList codeLineSql(const QString& lines, const QString& loans, const QString& sums)
{
    QStringList out;
    for (const Source& s : kSources) {
        const QString list = QString::fromLatin1(s.list), code = QString::fromLatin1(s.code);
        // Every line of the source, with the sums of its matching loans
        // (none: 0).
        out << QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (id)) ENGINE=InnoDB AS "
                              "SELECT l.id, IFNULL(SUM(k.saldo_nominatif), 0) AS nominatif, IFNULL(SUM(k.saldo_ppapwd), 0) AS ppapwd "
                              "FROM %2 l LEFT JOIN %3 k ON IFNULL(k.%5, '') <> '' AND LOCATE(k.%5, l.%4) > 0%7 "
                              "WHERE IFNULL(l.%4, '') <> ''%6 GROUP BY l.id")
                   .arg(sums, lines, loans, list, code, QString::fromLatin1(s.lineFilter), QString::fromLatin1(s.loanFilter));
        out << QStringLiteral("UPDATE %1 l JOIN %2 s ON s.id = l.id SET l.saldo_nominatif = ROUND(s.nominatif), "
                              "l.saldo_ppapwd = %3")
                   .arg(lines, sums, s.allowance ? QStringLiteral("ROUND(s.ppapwd)") : QStringLiteral("0"));
    }
    out << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(sums);
    return out;
}

QString balanceByClassSql(const QString& loans)
{
    return QStringLiteral("SELECT kolektibilitas, SUM(saldo_nominatif) AS saldo FROM %1 WHERE saldo_nominatif > 0 "
                          "GROUP BY kolektibilitas")
        .arg(loans);
}

QString loanTotalsSql(const QString& loans)
{
    return QStringLiteral("SELECT IFNULL(SUM(saldo_ppapwd), 0) AS ppapwd, "
                          "IFNULL(SUM(IF(kolektibilitas_qln <> '1', saldo_nominatif, 0)), 0) AS npl_qln, "
                          "IFNULL(SUM(IF(kolektibilitas <> '1', saldo_nominatif, 0)), 0) AS npl_bi FROM %1")
        .arg(loans);
}

}  // namespace accounting::atmr
