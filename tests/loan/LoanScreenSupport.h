#pragma once
// What the loan screen tests do as a user would: type into a field by its
// name, leave it, click a button by its name, choose a GL account in the
// account picker. Screens open through the menu's commands; a dialog they
// open is answered by the next scripted modal handler.

#include "core/pickers/DaftarPerkiraan.h"
#include "tests/support/Answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace loantest {

template <typename T = QLineEdit>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

inline void click(QWidget& w, const char* name)
{
    auto* b = child<QAbstractButton>(w, name);
    if (!b)
        return;
    // A check box or radio button reacts on its indicator and caption, not
    // on the empty width a layout may give it.
    if (b->isCheckable() && !qobject_cast<QPushButton*>(b))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    else
        QTest::mouseClick(b, Qt::LeftButton);
}

// The field loses the focus to another control (its Exit event).
inline void leave(QWidget* field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// Types `text` over the field's content as keystrokes, then leaves it.
inline void type(QWidget& w, const char* name, const QString& text, bool thenLeave = true)
{
    QLineEdit* e = child(w, name);
    if (!e)
        return;
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
    if (thenLeave)
        leave(e);
}

inline QString text(QWidget& w, const char* name)
{
    QLineEdit* e = child(w, name);
    return e ? e->text() : QString();
}

// The next modal dialog is the account picker: it tries each code in turn
// (a refused one leaves it open) and closes after the last.
inline void pickAccounts(ztest::ScriptedAnswers& answers, QStringList codes)
{
    answers.nextModal([codes](QDialog& d) {
        auto& picker = static_cast<Tfr_DaftarPerkiraan&>(d);
        d.show();
        for (const QString& code : codes) {
            auto& q = picker.MyQDaftarPerkiraan;
            for (int r = 0; r < q.rowCount(); ++r)
                if (q.value(r, q.fieldIndex(QStringLiteral("kode_perk"))).toString() == code)
                    picker.DBGrid1->setCurrentRow(r);
            QTest::mouseClick(picker.bt_pilih, Qt::LeftButton);
        }
        return d.result();
    });
}

}  // namespace loantest
