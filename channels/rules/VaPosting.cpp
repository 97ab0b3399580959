/*
 * Judges the lines of a save by date and sums up what became of them, working on values the caller
 * passes in. The date check hands back a position and a reason, which are worded separately; the
 * tally is likewise counted first and turned into text afterwards.
 */
#include "channels/rules/VaPosting.h"

namespace channels::rules {

namespace {

// Consecutive months differ by one, also across a year's end: December 2023 gives 24288, January
// 2024 gives 24289.
int monthIndex(const QDate& d) { return d.year() * 12 + d.month(); }

}  // namespace

std::optional<PostingDateCheck> FirstUnbookableDate(const std::vector<QDate>& postingDates, const QDate& businessDate,
                                                    const QDate& lastMonthClosing)
{
    for (size_t i = 0; i < postingDates.size(); ++i) {
        const QDate& d = postingDates[i];
        if (d > businessDate)
            return PostingDateCheck{i, PostingDateRefusal::AfterBusinessDate};
        // Without a valid closing date no month counts as closed. A closing on 15/03/2024 also
        // refuses a posting date of 31/03/2024, since days are not compared.
        if (lastMonthClosing.isValid() && monthIndex(d) <= monthIndex(lastMonthClosing))
            return PostingDateCheck{i, PostingDateRefusal::ClosedMonth};
    }
    return std::nullopt;
}

QString PostingDateRefusalText(PostingDateRefusal refusal, qint64 lineId, const QString& description, const QDate& postingDate)
{
    // The two texts go in with one arg call, so a "%3" inside a description is not taken for a
    // placeholder.
    const QString line = QStringLiteral("baris ID %1 (%2), tanggal posting %3").arg(lineId).arg(description,
                                                                                                postingDate.toString(QStringLiteral("dd/MM/yyyy")));
    if (refusal == PostingDateRefusal::AfterBusinessDate)
        return QStringLiteral("Maaf, ") + line + QStringLiteral(" sesudah tanggal system, data tidak dapat disimpan...!");
    return QStringLiteral("Maaf, ") + line + QStringLiteral(" berada pada bulan yang sudah ditutup, data tidak dapat disimpan...!");
}

// Lines still Waiting or NotSaved enter neither count nor total.
SaveTally TallyOf(const std::vector<std::pair<LineOutcome, Amount>>& lines)
{
    SaveTally t;
    for (const auto& [outcome, kredit] : lines) {
        if (outcome == LineOutcome::Saved) {
            ++t.saved;
            t.savedTotal += kredit;
        } else if (outcome == LineOutcome::Unknown) {
            ++t.unknown;
            t.unknownTotal += kredit;
        }
    }
    return t;
}

QString TallyText(const SaveTally& t)
{
    QString text = QStringLiteral("Tersimpan : %1 baris (Rp %2)").arg(t.saved).arg(t.savedTotal.toDisplay(2));
    if (t.unknown > 0)
        text += QStringLiteral(", status belum diketahui : %1 baris (Rp %2)").arg(t.unknown).arg(t.unknownTotal.toDisplay(2));
    return text;
}

}  // namespace channels::rules
