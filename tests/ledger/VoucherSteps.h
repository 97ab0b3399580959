#pragma once
// A bookkeeper's keystrokes on the general journal voucher: a cell typed
// into with Enter, a whole line (account, amount, text). Shared by the
// voucher's tests and the acceptance day that posts a voucher.

#include "ledger/TransaksiJurnalUmum.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace ledgertest {

// Types into a cell's editor and presses Enter, as a user does (on any
// screen with a journal grid DBGrid1).
template <typename Screen>
inline void typeCell(Screen& f, int row, int column, const QString& text, bool enter = true)
{
    f.DBGrid1->commitEdit();
    f.DBGrid1->editCell(row, column);
    auto* editor = qobject_cast<QLineEdit*>(f.DBGrid1->editor());
    ASSERT_NE(editor, nullptr) << row << "," << column;
    editor->setText(text);
    if (enter)
        QTest::keyClick(editor, Qt::Key_Return);
}

// A whole line: its account, then its amount on the side it belongs (the
// other side is left as proposed), its text and Enter to the next.
inline void typeLine(Tfr_TransaksiJurnalUmum& f, const char* code, int amountColumn, const char* amount, const char* text)
{
    const int row = f.MyQJurnalUmum->rowCount() - 1;
    typeCell(f, row, ledger::JournalLinesModel::KodePerk, QString::fromLatin1(code));
    if (amount)
        typeCell(f, row, amountColumn, QString::fromLatin1(amount));
    typeCell(f, row, ledger::JournalLinesModel::Keterangan, QString::fromLatin1(text));
}

}  // namespace ledgertest
