#pragma once
// The partner's daily payment file stored as reconciliation rows of a day,
// as one set: the file's rows are staged in a session table, a row whose
// receipt code is stored already (on any day, or earlier in the same file)
// or whose transaction date is another day is named, and the others are
// stored in one statement with the loan its contract names (the loan's
// number without dashes), the importing user and, when the payment has a
// savings row already, the payment's id. The code's unique key keeps a code
// stored once when two workstations import one file at the same moment.

#include "channels/rules/PaymentPoint.h"

#include <QDate>
#include <QString>
#include <vector>

namespace zdb { class SqlConnection; }

namespace channels {

struct RekonselWarning {
    int sheetRow = 0;
    QString message;
};
struct RekonselImport {
    std::vector<RekonselWarning> warnings;  // in file order, the code's before the date's
    int stored = 0;
};

// "Maaf, ID Pembayaran Sudah ada, Silahkan dicek Data Rekonsel...!!!"
extern const QString kRekonselCodeExists;
// "Maaf, Tanggal Transaksi Berbeda dengan Data Rekonsel...!!!"
extern const QString kRekonselOtherDay;

// Raises zdb::DbError.
RekonselImport ImportPartnerRows(zdb::SqlConnection& c, const std::vector<rules::PartnerRow>& rows, const QDate& day,
                                 const QString& userId);

}  // namespace channels
