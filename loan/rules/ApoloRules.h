#pragma once
// A loan's row of the regulator's APOLO form 0600: which economic sectors
// a usage allows, the relation of the customer to the bank, and the row's
// statement.

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace loan::rules {

// The condition on apolo_ref_sektor_ekonomi that the APOLO usage code
// allows: the usages "39", "31" and "35" their own sectors; "10" and "20"
// in the picker every sector outside "001110" to "009000"; otherwise (and
// when typed for "10" and "20") the sectors of no particular usage. Program
// text: the usage is compared with a fixed list before it is put in.
QString ApoloSectorCondition(const QString& usage, bool picker);

// The customer's relation to the bank: unrelated ("N") "20"; related and
// among the bank's owners or officers "11"; related otherwise "12".
QString ApoloBankRelation(const QString& slik_kode_hub_ljk, int ownerListMatches);

// The row's 57 columns in order, each with its SQL literal (texts quoted by
// `quote`, amounts as plain decimal text, dates quoted or null); the
// statement inserts them and on a duplicate account sets every column again.
QString ApoloRowStatement(const QString& schema, const std::vector<std::pair<QString, QString>>& columnValues);
// The same for a row of another APOLO form table, keyed by its account.
QString ApoloRowStatement(const QString& schema, const QString& table, const std::vector<std::pair<QString, QString>>& columnValues);
const QStringList& ApoloRowColumns();

}  // namespace loan::rules
