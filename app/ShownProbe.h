#pragma once
// Start-up timing: with ZENTARA_EXIT_WHEN_SHOWN set in the environment, the
// program writes "shown" to standard output as soon as its first window has
// painted, and ends. bench/StartupBench times process start to that line,
// for the program and for a bare dialog alike, so this stays header-only
// and needs nothing but Qt.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

inline void ExitWhenShownIfAsked(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("ZENTARA_EXIT_WHEN_SHOWN"))
        return;
    class Probe : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && !painted_) {
                painted_ = true;
                // After the paint has finished: the form is on the screen.
                QTimer::singleShot(0, [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }

    private:
        bool painted_ = false;
    };
    window->installEventFilter(new Probe(window));
}
