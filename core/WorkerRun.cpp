#include "core/WorkerRun.h"

#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>

void WorkProgress::step(const QString& text, int total)
{
    current_ = WorkStep{text, 0, total};
    if (report_)
        report_(current_);
}

void WorkProgress::advance(int done)
{
    current_.done = done;
    if (report_)
        report_(current_);
}

WorkOutcome RunOnWorker(const WorkFunction& work, const std::function<void(const WorkStep&)>& onProgress)
{
    return RunOnWorkerWith(MainConnection()->settings(), work, onProgress);
}

WorkOutcome RunOnWorkerWith(const zdb::ConnectionSettings& settings, const WorkFunction& work,
                            const std::function<void(const WorkStep&)>& onProgress)
{
    return RunOnWorkerWith(settings, work, onProgress, {});
}

WorkOutcome RunOnWorkerWith(const zdb::ConnectionSettings& settings, const WorkFunction& work,
                            const std::function<void(const WorkStep&)>& onProgress, const std::function<bool()>& leave)
{
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("worker_%1").arg(++serial);
    auto outcome = std::make_shared<WorkOutcome>();
    // Progress crosses to this thread through its event queue; `guard` goes
    // with the caller, so a report still queued after the caller has gone
    // does nothing.
    auto guard = std::make_unique<QObject>();
    QPointer<QObject> receiver(guard.get());
    auto report = [receiver, onProgress](const WorkStep& s) {
        QMetaObject::invokeMethod(
            qApp,
            [receiver, onProgress, s] {
                if (receiver && onProgress)
                    onProgress(s);
            },
            Qt::QueuedConnection);
    };

    QThread* thread = QThread::create([=] {
        WorkProgress progress(report);
        zdb::SqlConnection c(name);
        c.settings() = settings;
        if (!c.connect()) {
            outcome->error = c.lastError().text();
            return;
        }
        try {
            work(c, progress);
            outcome->ok = true;
        } catch (const zdb::DbError& e) {
            outcome->error = e.message();
        } catch (const std::exception& e) {
            outcome->error = QString::fromUtf8(e.what());
        }
        outcome->where = progress.current().step;
        if (c.inTransaction())
            c.rollback();
    });
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    if (leave) {
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &leave] {
            if (leave())
                loop.quit();
        });
        poll.start();
    }
    thread->start();
    loop.exec();
    poll.stop();
    if (!thread->isFinished()) {
        // Given up: the thread deletes itself once its work has ended (a
        // second deleteLater, should it end meanwhile, is harmless).
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        if (thread->isFinished())
            thread->deleteLater();
        WorkOutcome left;
        left.error = QStringLiteral("Proses dibatalkan");
        return left;
    }
    thread->wait();
    delete thread;
    // The reports the worker queued before it ended reach the display first.
    QCoreApplication::processEvents();
    return *outcome;
}

void ShowWorkStep(QLabel* label, QProgressBar* gauge, const WorkStep& s)
{
    label->setText(s.step);
    label->show();
    gauge->setMaximum(std::max(s.total, 0));
    gauge->setValue(s.total > 0 ? std::min(s.done, s.total) : 0);
    gauge->show();
}
