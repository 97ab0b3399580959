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
// `loans`, when given, is a table of the loans already chosen (no_rekening
// and agunan_id1 to agunan_id5, as kredit has them) read instead of kredit:
// a report that has its loans at hand does not read the wide loan rows again.
inline QString collateralTextsSql(const QString& dbName, const QString& loanCondition = QString(),
                                  const QString& loans = QString())
{
    // The place of a record in the loan's list: the first slot naming it,
    // 6 for a record that only names the loan.
    static const QString place = QStringLiteral(
        "CASE ka.agunan_id WHEN k2.agunan_id1 THEN 1 WHEN k2.agunan_id2 THEN 2 WHEN k2.agunan_id3 THEN 3 "
        "WHEN k2.agunan_id4 THEN 4 WHEN k2.agunan_id5 THEN 5 ELSE 6 END");
    // Each (loan, record) pair once, without a DISTINCT over the texts: a
    // record from the slot that places it first, or, naming the loan, only
    // when no slot names it. Every half reads by a key (the records' id,
    // the loan naming them), never a record against every loan.
    return QStringLiteral(
               "SELECT c.no_rekening, "
               "LEFT(GROUP_CONCAT(IF(c.deskripsi_ringkas <> '', c.deskripsi_ringkas, NULL) "
               "ORDER BY c.urut, c.agunan_id SEPARATOR '; '), 1000) AS deskripsi, "
               "LEFT(GROUP_CONCAT(IF(c.agunan_id <> '' AND TRIM(IFNULL(c.alamat_agunan, '')) <> '', TRIM(c.alamat_agunan), NULL) "
               "ORDER BY c.urut, c.agunan_id SEPARATOR '; '), 1000) AS alamat "
               "FROM (SELECT k2.no_rekening, ka.agunan_id, s.n AS urut, ka.deskripsi_ringkas, ka.alamat_agunan "
               "FROM %4 k2 "
               "JOIN (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) s "
               "JOIN %1.kre_agunan ka "
               "ON ka.agunan_id = ELT(s.n, k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4, k2.agunan_id5) "
               "WHERE %2 = s.n %3 "
               "UNION ALL SELECT k2.no_rekening, ka.agunan_id, 6, ka.deskripsi_ringkas, ka.alamat_agunan "
               "FROM %1.kre_agunan ka JOIN %4 k2 ON k2.no_rekening = ka.no_rekening_agunan WHERE %2 = 6 %3) c "
               "GROUP BY c.no_rekening")
        .arg(dbName, place, loanCondition, loans.isEmpty() ? dbName + QStringLiteral(".kredit") : loans);
}

}  // namespace zreport::loan
