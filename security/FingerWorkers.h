#pragma once
// What the fingerprint screens share: the worker that waits in the engine
// (one blocking enrol or verify), the gauge worker that shows how long a
// finger has been awaited, the private folder of the engine's files, and
// the engine's settings.
//
// Workers never touch a widget: each hands its results to the user-interface
// thread, where they run as queued calls on the worker object itself. A
// worker that is deleted takes its undelivered reports with it, so a form
// that abandons a worker never hears from it again.

#include "platform/fingerprint/FingerprintEngine.h"

#include <QByteArray>
#include <QProgressBar>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// How long the engine waits for a finger.
inline constexpr int FingerTimeoutMs = 20000;
// The gauge moves one step of a hundred every 100 ms: about ten seconds per
// finger before the screen moves on.
inline constexpr int FingerGaugeMaximum = 100;
inline constexpr int FingerGaugeStepMs = 100;
// The scanner the engine is started with.
inline const QString FingerScannerName = QStringLiteral("UareU");
// The engine's template database and the finger labels.
inline const QString FingerDatabaseFile = QStringLiteral("DBFinger.dat");
inline const QString FingerUserStoreFile = QStringLiteral("DBUser.ini");

// The password of the template database: the setting FINGER_DB_PASSWORD
// (the same for enrolment and verification, or templates no longer open).
QString FingerDatabasePassword();

// The gauge of a fingerprint screen: navy, in percent, hidden until a
// finger is awaited.
QProgressBar* MakeFingerGauge(QWidget* parent);
// "Verification failed." and the like, followed by the engine's text.
QString EngineFailureText(const QString& operation, const zfp::FingerprintEngine* engine, int code);

// The outcome of one enrol or verify call.
struct FingerScanResult {
    int rc = 0;       // negative: the engine call failed
    int status = 0;   // zfp::ScanStatus
    int score = 0;    // verify: above 0 when the finger matches
    int userId = -1;  // verify: the finger compared; enrol: the new user
};

// The worker of one blocking engine call.
class FingerWorker : public QThread {
    Q_OBJECT
public:
    using Job = std::function<FingerScanResult(const std::atomic_bool& stop)>;
    FingerWorker(Job job, std::function<void(const FingerScanResult&)> report);
    // Ends a waiting scan through the engine's stop flag and waits for the
    // thread; its report is then never delivered.
    ~FingerWorker() override;
    void requestStop() { stop_ = true; }

protected:
    void run() override;

private:
    Job job_;
    std::function<void(const FingerScanResult&)> report_;
    std::atomic_bool stop_{false};
};

// The gauge worker: one step every FingerGaugeStepMs, wrapping to 0 after
// the maximum, until stopped.
class AnimationThread : public QThread {
    Q_OBJECT
public:
    // `show` gets each position (0..maximum) and finally -1: hide the gauge.
    AnimationThread(int maximum, std::function<void(int position)> show);
    ~AnimationThread() override;
    void Stop() { stop_ = true; }

protected:
    void run() override;

private:
    int maximum_;
    std::function<void(int)> show_;
    std::atomic_bool stop_{false};
};

// At most one engine worker and one gauge worker of a screen. A worker that
// is replaced or stopped is retired: its reports are ignored from then on
// and it is deleted outside its own report (a report may well be what
// replaces it), at the latest with this object.
class FingerThreads : public QObject {
    Q_OBJECT
public:
    FingerThreads() = default;
    ~FingerThreads() override;

    // Starts a worker for `job`; `report` runs on the user-interface thread
    // unless the worker was retired before. A previous worker is retired
    // (the caller cancels the engine first, so that it stops waiting).
    void startWorker(FingerWorker::Job job, std::function<void(const FingerScanResult&)> report);
    bool hasWorker() const { return worker_ != nullptr; }
    // Ends the current worker's wait (its report still comes, as a
    // cancelled scan), also when it has not reached the engine yet.
    void cancelWorker(zfp::FingerprintEngine* engine);
    void retireWorker();
    // A fresh gauge from 0; `show` as for AnimationThread.
    void startGauge(std::function<void(int position)> show);
    void stopGauge();
    // Stops both and waits for every thread, retired ones included (they are
    // deleted from the event loop or with this object).
    void stopAll();

private:
    void retire(std::unique_ptr<QThread> thread);

    std::unique_ptr<FingerWorker> worker_;
    std::unique_ptr<AnimationThread> gauge_;
    std::vector<std::unique_ptr<QThread>> retired_;
    int workerGeneration_ = 0;
    int gaugeGeneration_ = 0;
};

// A folder readable by this user only, removed with everything in it when
// the object goes: the engine's database and the finger labels never stay
// on the workstation after use.
class PrivateFingerFiles {
public:
    PrivateFingerFiles();
    bool isValid() const { return dir_.isValid(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes the file readable and writable by its owner only.
    bool write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};
