#pragma once
// What the bucket monitors' tests share: opening a monitor through the menu,
// reading its grid, lists and summary, choosing in its lists, and the texts
// of the preview its print opens.

#include "collection/BucketZeroNEW.h"
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "tests/support/Answers.h"

#include <gtest/gtest.h>

#include <functional>

namespace bucketmonitortest {

// Opens the monitor of menu item `item` as the menu does and runs `body`
// on it while it is shown.
inline void openMonitor(ztest::ScriptedAnswers& answers, const char* item, const std::function<void(Tfr_BucketZeroNEW&)>& body)
{
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        d.show();
        body(static_cast<Tfr_BucketZeroNEW&>(d));
        return int(QDialog::Accepted);
    });
    RunMenuCommand(QString::fromLatin1(item));
    EXPECT_TRUE(shown) << item;
}

inline QString cell(Tfr_BucketZeroNEW& f, int row, const char* name)
{
    return f.MyQBucketZero.value(row, f.MyQBucketZero.fieldIndex(QString::fromLatin1(name))).toString();
}

// The grid's rows as "account" or "account second-column".
inline QStringList gridRows(Tfr_BucketZeroNEW& f, const char* second = nullptr)
{
    QStringList out;
    for (int r = 0; r < f.MyQBucketZero.rowCount(); ++r)
        out << (second ? cell(f, r, "no_rekening") + u' ' + cell(f, r, second) : cell(f, r, "no_rekening"));
    return out;
}

inline QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemData(i).toString();
    return out;
}

// Chooses `key` in a list as a click would.
inline void choose(QComboBox* box, const char* key)
{
    box->setCurrentIndex(box->findData(QString::fromLatin1(key)));
    emit box->activated(box->currentIndex());
}

inline QString field(Tfr_BucketZeroNEW& f, const char* name) { return f.summaryField(QString::fromLatin1(name))->text(); }

// The next preview's texts, every page, into `texts`.
inline void capturePreview(ztest::ScriptedAnswers& answers, QStringList& texts)
{
    answers.nextModal([&texts](QDialog& d) {
        auto& p = static_cast<Tfr_FormPreview&>(d);
        for (int i = 0; i < p.PageCount(); ++i)
            texts += p.Report()->pageTexts(i);
        return int(QDialog::Rejected);
    });
}

// The account numbers among printed texts (those holding `marker`).
inline QStringList printedAccounts(const QStringList& texts, const char* marker)
{
    QStringList out;
    for (const QString& t : texts)
        if (t.contains(QString::fromLatin1(marker)) && !t.trimmed().contains(u' '))
            out << t.trimmed();
    return out;
}

}  // namespace bucketmonitortest
