#pragma once
// Fingerprint enrolment "Enroll Finger Print U are U": records two fingers
// of one user with the fingerprint engine and stores the engine's template
// database and the finger labels in user_finger, from which the fingerprint
// authorisation reads them. The opener sets `user_id` and `nama_user`.
//
// Tag: 0 idle or failed, 1 a finger is awaited, 2 the last finger was
// enrolled. Save is offered once both fingers were enrolled in one run.

#include "core/FormTemplate.h"
#include "platform/fingerprint/FingerprintEngine.h"
#include "security/FingerUserStore.h"
#include "security/FingerWorkers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <memory>

class Tfr_EnrollFingerURU : public Tfr_template {
    Q_OBJECT
public:
    // `userStoreFile` and `unused` are what the openers pass; the form keeps
    // its files in a private folder of its own.
    explicit Tfr_EnrollFingerURU(QWidget* owner = nullptr, const QString& userStoreFile = QString(),
                                 QObject* unused = nullptr);
    ~Tfr_EnrollFingerURU() override;

    QLabel* Label1 = nullptr;
    QLineEdit* user_id = nullptr;
    QToolButton* bt_cari_user = nullptr;  // stays disabled: the opener names the user
    QLineEdit* nama_user = nullptr;
    QLabel* Image1 = nullptr;  // first finger
    QLabel* Image2 = nullptr;  // second finger
    QPlainTextEdit* sMemo1 = nullptr;
    QPushButton* bt_start = nullptr;
    QPushButton* bt_stop = nullptr;
    QPushButton* bt_reset = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // The labels and engine ids enrolled so far (the user store).
    const TUserDatabase* userStore() const { return store_.get(); }

public slots:
    void bt_startClick();
    void bt_stopClick();
    void bt_resetClick();
    void bt_saveClick();
    void bt_closeClick();

private:
    void startFinger(int index);
    void enrolReported(const QString& label, const FingerScanResult& result);
    void gaugeMoved(int position);
    void log(const QString& line) { sMemo1->appendPlainText(line); }
    void endLoop();
    void failed(const QString& operation, int code);
    void releaseEngine();

    std::unique_ptr<zfp::FingerprintEngine> engine_;
    std::unique_ptr<PrivateFingerFiles> files_;
    std::unique_ptr<TUserDatabase> store_;
    FingerThreads threads_;
    int fingerIndex_ = 0;
    bool loopRunning_ = false;
};

inline Tfr_EnrollFingerURU* fr_EnrollFingerURU = nullptr;
