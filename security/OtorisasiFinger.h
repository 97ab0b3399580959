#pragma once
// The fingerprint request form "Form Permintaan Otorisasi By Finger Print":
// the chosen authoriser approves at the requesting workstation by laying
// one of his two enrolled fingers on the scanner. No open request is
// written; a match writes an approved row with modul "SYS". Tag 2 approved
// (FingerUserId, FingerUserName), anything else not.
//
// One attempt tries the first finger and, after a mismatch or a failure,
// the second; each finger is awaited by a worker blocked in the engine
// while the gauge counts about ten seconds.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/fingerprint/FingerprintEngine.h"
#include "platform/money/Amount.h"
#include "security/AuthoriserList.h"
#include "security/FingerWorkers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

// Request variables (creation resets the key, the amount and the cash flag
// "T"; the teller screen passes "TRANSAKSI_TAB").
inline QString FingerModul;
inline QString FingerPesan;
inline QString FingerSubject;
inline QString FingerTob = QStringLiteral("T");  // accepted, plays no part
inline Amount FingerNominal;
inline QString FingerMaxAmount;  // TAA_MAX_FINGER_PRINT + office, read at activation
inline QString FingerId = QStringLiteral("0");
inline QString FingerUserId;
inline QString FingerUserName;

class Tfr_OtorisasiFinger : public Tfr_template {
    Q_OBJECT
public:
    // `userStoreFile` and `unused` are what the teller screen passes; the
    // form needs neither.
    explicit Tfr_OtorisasiFinger(QWidget* owner = nullptr, const QString& userStoreFile = QString(),
                                 QObject* unused = nullptr);
    ~Tfr_OtorisasiFinger() override;

    QLabel* Label1 = nullptr;
    QComboBox* cb_otorisator = nullptr;
    AuthoriserLimitsBox* limits = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* status = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_finger = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zdb::SqlQuery MyQDaftarOtorisasi;

    void FormActivate() override;
    // Sized by its layout before it is first shown (SizeBeforeFirstShow).
    void setVisible(bool visible) override;
    // Why this request needs an authoriser (see the general request form):
    // shown under the warning at activation.
    void setRequestReason(const QString& reason) { requestReason_ = reason; }

public slots:
    void cb_otorisatorClick();
    void bt_refreshClick();
    void bt_fingerClick();
    void bt_closeClick();
    // Closing while a finger is awaited asks first.
    void reject() override;

private:
    QString requestReason_;
    void startFinger(int engineUserId);
    void matchReported(const FingerScanResult& result);
    void gaugeMoved(int position);
    // The attempt goes on with the next finger, or ends after the second.
    void nextFinger();
    void failAttempt(const QString& operation, int code);
    void writeApproval();
    void enableChoice(bool enabled);
    void stopGauge();
    void releaseEngine();

    std::unique_ptr<zfp::FingerprintEngine> engine_;
    std::unique_ptr<PrivateFingerFiles> files_;
    FingerThreads threads_;
    int fingerIndex_ = 0;         // 0 or 1: which of the two fingers the attempt is at
    bool attemptRunning_ = false; // the attempt still acts on reports and the gauge
};

inline Tfr_OtorisasiFinger* fr_OtorisasiFinger = nullptr;
