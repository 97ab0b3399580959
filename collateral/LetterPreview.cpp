/*
 * Ties a database counter to the numbered print preview by handing it a number to show and a way
 * to draw the one to print.
 */
#include "collateral/LetterPreview.h"

#include "core/NumberedPreview.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

bool PreviewNumberedLetter(Tfr_FormPreview& preview, zrep::ReportEngine& engine, const QString& counterKey,
                           const std::function<void(zrep::ReportEngine&, qint64)>& number)
{
    // Flag 0 reads the counter and flag 1 takes a number; an empty answer counts as 1.
    auto counter = [&](int flag) {
        const QString v = GetSQLValue(QStringLiteral("SELECT %1.get_next_counter(%2, %3) AS hasil").arg(DbName, QuotedStr(counterKey), QString::number(flag)));
        return v.trimmed().isEmpty() ? qint64(1) : v.trimmed().toLongLong();
    };
    return PreviewNumberedDocument(
        preview, engine, QString::number(counter(0)),
        [&]() -> std::optional<QString> { return QString::number(counter(1)); },
        [&](zrep::ReportEngine& e, const QString& n) { number(e, n.toLongLong()); });
}
