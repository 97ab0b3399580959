#pragma once
// The report-form line editors' decisions, without a widget or a
// connection: the kinds of the risk-weighted-assets lines and the id a first
// line of a kind takes, a picked code appended to a line's list, the
// cash-flow page's renumbering around an insert or a delete, and the checks
// of typed cells.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace accounting {

using Quote = std::function<QString(const QString&)>;

struct CamelKind {
    const char* item;   // the selector's text
    const char* jenis;  // acc_camel.jenis
    int baseId;         // the id of a first line of the kind
};
// "ATMR" 1, "MODAL INTI" 50, "MODAL PELENGKAP" 70, "LAINNYA" 400, in the
// selector's order.
const QVector<CamelKind>& camelKinds();

// A picked code appended to a ";"-list: the code alone for a blank list.
QString appendCode(const QString& list, const QString& code);
// The same append as an SQL expression over the stored list `column`, with
// the code already quoted: the server appends to the row as it stands.
QString appendCodeSql(const QString& column, const QString& quotedCode);

// The cash-flow form's line statements, each one script run in one
// transaction: a new line takes the place of (hal, noUrut) and the lines
// from there down on that page move one down; a deleted line's page closes
// the gap where the line stood (`id` is its key; nothing moves when it is
// already gone).
QString cashFlowInsertScript(const QString& dbName, int hal, int noUrut);
QString cashFlowFirstLineScript(const QString& dbName);
QString cashFlowDeleteScript(const QString& dbName, const QString& id, const Quote& quote);

// A typed cell of a line editor: nullopt when it may be written, else the
// message refusing it. Numbers: bobot_resiko a decimal of at most two
// places (0 to 9999.99), no_urut and hal whole numbers.
std::optional<QString> cellRefusal(const QString& field, const QString& text);

}  // namespace accounting
