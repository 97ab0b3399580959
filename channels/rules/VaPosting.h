#pragma once
// What the virtual-account save decides before it posts a line, in memory:
// which lines carry a posting date the bank can no longer (or cannot yet)
// book, and how the save stands while the outcome of a line is not known.
// Nothing here reads or writes the database.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace channels::rules {

// A posting date the save refuses: after the business date (a statement
// line cannot be credited before the bank's day has come), or inside a
// month whose books are closed (`lastMonthClosing`: the branch's last
// month-end closing; its month and every earlier month are closed,
// compared by year and month).
enum class PostingDateRefusal { AfterBusinessDate, ClosedMonth };
struct PostingDateCheck {
    size_t index = 0;  // the first refused line, in the order given
    PostingDateRefusal refusal = PostingDateRefusal::AfterBusinessDate;
};
std::optional<PostingDateCheck> FirstUnbookableDate(const std::vector<QDate>& postingDates, const QDate& businessDate,
                                                    const QDate& lastMonthClosing);
// The warning of a refused line: names the line by its number in the list
// and its description.
QString PostingDateRefusalText(PostingDateRefusal refusal, qint64 lineId, const QString& description, const QDate& postingDate);

// The lines of one save and what is known of each: the header's total is
// the credits committed, and it is written only once no line's outcome is
// still unknown.
enum class LineOutcome { Waiting, Saved, NotSaved, Unknown };
struct SaveTally {
    int saved = 0;
    Amount savedTotal;
    int unknown = 0;
    Amount unknownTotal;
    bool headerDue() const { return unknown == 0; }
};
SaveTally TallyOf(const std::vector<std::pair<LineOutcome, Amount>>& lines);
// "Tersimpan : n baris (Rp x)" and, while some are not known, ", status
// belum diketahui : m baris (Rp y)".
QString TallyText(const SaveTally& t);

}  // namespace channels::rules
