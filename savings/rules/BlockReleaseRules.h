#pragma once
// The collective release of earmarked blocks in memory: a sheet's rows
// ("Lembar1": A the account, B a name that is not used, C the amount)
// turned into the rows to release and the rows dropped with their reason,
// and the pattern that tells the kind of earmark.

#include "platform/money/Amount.h"
#include "savings/rules/CollectiveRules.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

namespace savings::rules {

struct BlockReleaseRow {
    QString no_rekening;  // as stored in tabung
    QString nama;
    Amount jumlah;
};

// The savings account a sheet's column A names, and its owner: a savings
// account matched with dots and dashes ignored, else a loan whose linked
// savings account it is. Empty texts when there is none.
using BlockReleaseLookup = std::function<std::pair<QString, QString>(const QString& text)>;

struct BlockReleaseImport {
    std::vector<BlockReleaseRow> rows;
    std::vector<CollectiveDrop> dropped;
};

// The header row is skipped and rows with a blank column A are passed
// over; a row whose account is not found or whose amount is not a number
// above 0 is dropped with its reason.
BlockReleaseImport ImportBlockReleaseSheet(const QVector<QVector<QVariant>>& cells, const BlockReleaseLookup& lookup);

// An account number with its dots and dashes removed, as the sheet's
// numbers are matched.
QString BareAccountNumber(const QString& text);

// The description pattern of the blocks of a kind: "UTJ" or "UTR".
QString BlockReleasePattern(const QString& type);

}  // namespace savings::rules
