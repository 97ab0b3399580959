#pragma once
// Watches a window through a long step (a connect to a silent host): the
// ticks of a timer of its own, which run only while the window's thread
// answers, and whether the step's gauge was shown meanwhile.

#include <QTimer>
#include <QWidget>

namespace ztest {

class WindowWatch {
public:
    explicit WindowWatch(const QWidget* gauge)
    {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this, gauge] {
            ++ticks;
            gaugeSeen = gaugeSeen || gauge->isVisible();
        });
        timer_.start();
    }
    void stop() { timer_.stop(); }
    // Whether the window answered through `ms` of waiting (a tick at least
    // every other 100 ms).
    bool answeredThrough(qint64 ms) const { return ticks >= int(ms / 100) / 2; }

    int ticks = 0;
    bool gaugeSeen = false;

private:
    QTimer timer_;
};

}  // namespace ztest
