/*
 * Sorts the rows of a release sheet into those to release and those dropped, leaving the account
 * search to the caller's lookup, and supplies the text forms used to match accounts and blocks.
 */
#include "savings/rules/BlockReleaseRules.h"

namespace savings::rules {

BlockReleaseImport ImportBlockReleaseSheet(const QVector<QVector<QVariant>>& cells, const BlockReleaseLookup& lookup)
{
    BlockReleaseImport out;
    for (int r = 1; r < cells.size(); ++r) {
        const QVector<QVariant>& cols = cells[r];
        const QString a = SheetCellText(cols, 0);
        if (a.isEmpty())
            continue;
        // Counted as the spreadsheet shows it: cells[1] is row 2.
        const int sheetRow = r + 1;
        const auto [account, nama] = lookup(a);
        const std::optional<Amount> jumlah = SheetCellAmount(cols, 2);
        // An unreadable amount becomes zero here, but the test for it comes first, so it gets its
        // own reason.
        BlockReleaseRow row{account, nama, jumlah.value_or(Amount())};
        if (!jumlah)
            out.dropped.push_back({sheetRow, SheetAmountRefusal(cols, 2)});
        else if (row.no_rekening.trimmed().isEmpty())
            out.dropped.push_back({sheetRow, QStringLiteral("Rekening tabungan tidak ditemukan")});
        else if (row.jumlah <= Amount())
            out.dropped.push_back({sheetRow, QStringLiteral("Jumlah tidak valid")});
        else
            out.rows.push_back(std::move(row));
    }
    return out;
}

QString BareAccountNumber(const QString& text)
{
    QString bare = text.trimmed();
    bare.remove(u'.');
    bare.remove(u'-');
    return bare;
}

QString BlockReleasePattern(const QString& type)
{
    // Only the exact text "UTR" selects the first pattern; an empty or lower-case type gets the
    // UTJ one.
    return type == u"UTR" ? QStringLiteral("%blokir dana UTR%") : QStringLiteral("%blokir dana UTJ%");
}

}  // namespace savings::rules
