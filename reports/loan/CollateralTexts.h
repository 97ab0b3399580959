#pragma once
// The collateral texts of many loans at once, for a report statement to join
// instead of calling get_jaminan_rekening / get_jaminan_rekening_alamat on
// every row: those functions read a grouped view per call, which costs a
// grouping per loan and grows with the collateral table. Here one GROUP BY
// over the collateral of the loans the report reads gives, per loan, the
// same texts the functions give: the records the loan names (agunan_id1 to
// agunan_id5, in that order), then those that name the loan, each ordered
// by its id within its place, joined by "; ", cut at 1,000 characters.
//   deskripsi  the short descriptions that are not empty (get_jaminan_rekening)
//   alamat     the trimmed addresses that are not empty, of records with an
//              id (get_jaminan_rekening_alamat)
// A loan without such a record has no row (NULL after a LEFT JOIN: read it
// through IFNULL(…, '') as the functions answer).

#include <QString>

namespace zreport::loan {

// SELECT no_rekening, deskripsi, alamat over the loans of dbName.kredit (alias
// k2) that `loanCondition` keeps (" AND k2.debius = 1"; empty: every loan).
inline QString collateralTextsSql(const QString& dbName, const QString& loanCondition = QString())
{
    // A record that the loan names and that also names the loan is one
    // record, as in the functions' join: the two halves are a UNION.
    static const QString pair = QStringLiteral(
        "SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas, ka.alamat_agunan, "
        "CASE ka.agunan_id WHEN k2.agunan_id1 THEN 1 WHEN k2.agunan_id2 THEN 2 WHEN k2.agunan_id3 THEN 3 "
        "WHEN k2.agunan_id4 THEN 4 WHEN k2.agunan_id5 THEN 5 ELSE 6 END AS urut ");
    return QStringLiteral(
               "SELECT c.no_rekening, "
               "LEFT(GROUP_CONCAT(IF(c.deskripsi_ringkas <> '', c.deskripsi_ringkas, NULL) "
               "ORDER BY c.urut, c.agunan_id SEPARATOR '; '), 1000) AS deskripsi, "
               "LEFT(GROUP_CONCAT(IF(c.agunan_id <> '' AND TRIM(IFNULL(c.alamat_agunan, '')) <> '', TRIM(c.alamat_agunan), NULL) "
               "ORDER BY c.urut, c.agunan_id SEPARATOR '; '), 1000) AS alamat "
               "FROM (%2FROM %1.kredit k2 JOIN %1.kre_agunan ka "
               "ON ka.agunan_id IN (k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4, k2.agunan_id5) WHERE 1 %3 "
               "UNION %2FROM %1.kre_agunan ka JOIN %1.kredit k2 ON k2.no_rekening = ka.no_rekening_agunan WHERE 1 %3) c "
               "GROUP BY c.no_rekening")
        .arg(dbName, pair, loanCondition);
}

}  // namespace zreport::loan
