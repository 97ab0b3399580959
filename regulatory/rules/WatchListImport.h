#pragma once
// Reading the authorities' spreadsheets into watch-list rows, without a
// widget or a connection: the column map, the cell-to-text rule, the dates
// and the organisations' addresses, and one row builder per kind. The whole
// file is read and checked before anything is written; a row that cannot be
// read refuses the file with its row number.

#include "regulatory/rules/WatchListRules.h"

#include <QVariant>
#include <QVector>
#include <optional>

namespace regulatory::rules {

// One line of a column map, "name=[sheet]B2-COLFINISH;": the value's label
// (the rows take values by position, the label is for the user), the sheet
// (empty: the first sheet), the column (0 is "A") and the start row
// (1-based as the sheet shows it).
struct MapLine {
    QString name;
    QString sheet;
    int column = 0;
    int startRow = 1;
};
// The lines of a map text in order; nullopt with the line that cannot be
// read in `error`. Blank lines are skipped.
std::optional<QVector<MapLine>> ParseImportMap(const QString& text, QString* error);

// The default maps of each kind, as the authorities' files come.
QString DefaultPartyMap();       // individuals and organisations
QString DefaultNewsletterMap();
QString DefaultGamblingMap();
QString DefaultPepMap();

// A cell as the row builders get it: text as written, whole numbers without
// decimals, a date cell as month/day/year ("12/31/1970").
QString CellText(const QVariant& cell);
// A month/day/year text ("12/31/1970", one or two digits for month and day)
// as a date; an empty text is no date (nullopt, no refusal); anything else
// is refused (`refused` set).
std::optional<QDate> ReadMdyDate(const QString& text, bool* refused);
// The addresses an organisation's value gives: on the DTTOT list split at
// every "-" (trimmed, blanks dropped), or the first 250 characters whole
// when it has no "-"; on the proliferation list always the first 250
// characters whole.
QStringList OrganisationAddresses(const QString& value, bool splitAtHyphens);

// The rows of a kind from the mapped values (`rows[i]` is sheet row
// `firstDataRow + i`). A refusal names the sheet row. Rows whose first
// value is blank are skipped (the newsletter stores every row).
struct PartyImport {
    std::vector<ListedParty> parties;
    std::optional<QString> refusal;
};
PartyImport PartiesFromRows(const QVector<QStringList>& rows, int firstDataRow, ListTable table, bool splitAddresses);
struct NewsletterImport {
    std::vector<NewsletterItem> items;
    std::optional<QString> refusal;
};
NewsletterImport NewsletterItemsFromRows(const QVector<QStringList>& rows, int firstDataRow);
struct GamblingImport {
    std::vector<GamblingAccount> accounts;
    std::optional<QString> refusal;
};
GamblingImport GamblingAccountsFromRows(const QVector<QStringList>& rows, int firstDataRow);

}  // namespace regulatory::rules
