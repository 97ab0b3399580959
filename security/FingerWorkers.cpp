#include "security/FingerWorkers.h"

#include "core/ParamTable.h"

#include <QDir>
#include <QFile>
#include <QTimer>

QString FingerDatabasePassword()
{
    return GetParam(QStringLiteral("FINGER_DB_PASSWORD"), QStringLiteral("ZOF"));
}

QProgressBar* MakeFingerGauge(QWidget* parent)
{
    auto* gauge = new QProgressBar(parent);
    gauge->setObjectName(QStringLiteral("sGauge1"));
    gauge->setRange(0, FingerGaugeMaximum);
    gauge->setFormat(QStringLiteral("%p%"));
    gauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: navy; }"));
    gauge->hide();
    return gauge;
}

QString EngineFailureText(const QString& operation, const zfp::FingerprintEngine* engine, int code)
{
    return operation + u' ' + (engine ? engine->errorMessage(code) : QString::number(code));
}

FingerWorker::FingerWorker(Job job, std::function<void(const FingerScanResult&)> report)
    : job_(std::move(job)), report_(std::move(report))
{
}

FingerWorker::~FingerWorker()
{
    stop_ = true;
    wait();
}

void FingerWorker::run()
{
    const FingerScanResult result = job_(stop_);
    QMetaObject::invokeMethod(this, [this, result] { report_(result); }, Qt::QueuedConnection);
}

AnimationThread::AnimationThread(int maximum, std::function<void(int)> show) : maximum_(maximum), show_(std::move(show)) {}

AnimationThread::~AnimationThread()
{
    stop_ = true;
    wait();
}

void AnimationThread::run()
{
    int counter = 0;
    QMetaObject::invokeMethod(this, [this] { show_(0); }, Qt::QueuedConnection);
    while (!stop_) {
        if (++counter > maximum_)
            counter = 0;
        QMetaObject::invokeMethod(this, [this, counter] { show_(counter); }, Qt::QueuedConnection);
        QThread::msleep(FingerGaugeStepMs);
    }
    QMetaObject::invokeMethod(this, [this] { show_(-1); }, Qt::QueuedConnection);
}

FingerThreads::~FingerThreads()
{
    stopAll();
    retired_.clear();
}

void FingerThreads::retire(std::unique_ptr<QThread> thread)
{
    retired_.push_back(std::move(thread));
    // Deleted from the event loop, never inside the report that retired it.
    QTimer::singleShot(0, this, [this] {
        for (auto& t : retired_)
            t->wait();
        retired_.clear();
    });
}

void FingerThreads::startWorker(FingerWorker::Job job, std::function<void(const FingerScanResult&)> report)
{
    retireWorker();
    const int generation = ++workerGeneration_;
    worker_ = std::make_unique<FingerWorker>(std::move(job), [this, generation, report](const FingerScanResult& r) {
        if (generation == workerGeneration_ && worker_)
            report(r);
    });
    worker_->start();
}

void FingerThreads::cancelWorker(zfp::FingerprintEngine* engine)
{
    if (worker_)
        worker_->requestStop();
    if (engine)
        engine->cancel();
}

void FingerThreads::retireWorker()
{
    ++workerGeneration_;
    if (!worker_)
        return;
    // Its wait ends (the caller cancelled the engine, and the stop flag is
    // up) before a new one may start: the engine takes one scan at a time.
    worker_->requestStop();
    worker_->wait();
    retire(std::move(worker_));
}

void FingerThreads::startGauge(std::function<void(int)> show)
{
    stopGauge();
    const int generation = ++gaugeGeneration_;
    gauge_ = std::make_unique<AnimationThread>(FingerGaugeMaximum, [this, generation, show](int position) {
        if (generation == gaugeGeneration_)
            show(position);
    });
    gauge_->start();
}

void FingerThreads::stopGauge()
{
    ++gaugeGeneration_;
    if (!gauge_)
        return;
    gauge_->Stop();
    retire(std::move(gauge_));
}

void FingerThreads::stopAll()
{
    retireWorker();
    stopGauge();
    // Waited for but not deleted here: this may run inside a worker's own
    // report, and that worker is deleted from the event loop.
    for (auto& t : retired_)
        t->wait();
}

PrivateFingerFiles::PrivateFingerFiles() : dir_(QDir::tempPath() + QStringLiteral("/zentara-finger-XXXXXX"))
{
    // QTemporaryDir makes the folder 0700; say so explicitly all the same.
    if (dir_.isValid())
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool PrivateFingerFiles::write(const QString& name, const QByteArray& content) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(content) == content.size();
}

QByteArray PrivateFingerFiles::read(const QString& name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
