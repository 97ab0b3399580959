#pragma once
// What a person sees of a screen and how the Tab key walks it: the window's
// title, then every control that takes the focus in the order Tab reaches
// it, each with its name, its caption or text and whether it is enabled.
// A screen rebuilt from shared pieces must show exactly this again.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace ztest {

inline QString controlText(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return QString();
}

inline QStringList screenShape(QWidget& screen)
{
    QStringList shape{screen.windowTitle()};
    QWidget* w = &screen;
    for (int guard = 0; guard < 1000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == &screen)
            break;
        if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty())
            shape << QStringLiteral("%1|%2|%3").arg(w->objectName(), controlText(w), w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    for (const QLabel* l : screen.findChildren<QLabel*>())
        if (!l->text().isEmpty())
            shape << QStringLiteral("label|") + l->text();
    return shape;
}

// What the window system does when the teller restores the program after
// minimising it: the screen's state goes back from minimised, and Qt shows
// the screen again with a spontaneous show event.
inline void restoreAfterMinimising(QWidget& screen)
{
    QWindowStateChangeEvent restored(Qt::WindowMinimized);
    QApplication::sendEvent(&screen, &restored);
}

}  // namespace ztest
