#pragma once
// One-time codes that confirm, in the customer's presence, a cash
// withdrawal (purpose 1) or new identity-card and signature scans (purpose
// 2). After an authoriser allowed it ("VERIFIKASI_OTP"), a code of six digits
// from the system's secure generator goes to the customer's phone through
// the message queue (sys_pesan); the database keeps only its salted digest
// with its expiry and wrong tries (sys_otp). The teller types what the
// customer received into the dialog "KODE OTP" (Tfr_KodeOTP), which counts
// the time down, refuses wrong codes and, after the second wrong code or
// the time-out, offers a new code (again under authorisation). Every text
// shows the phone masked.

#include "core/FormTemplate.h"
#include "platform/money/Amount.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

// Seconds left on the dialog's countdown, and the wrong codes since the
// last lock.
inline int OtpSecondsLeft = 0;
inline int OtpWrongCount = 0;

class Tfr_KodeOTP : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_KodeOTP(QWidget* parent = nullptr);
    ~Tfr_KodeOTP() override;

    QLabel* CaptionLabel = nullptr;
    QLabel* label_jam = nullptr;
    QLabel* label_ket = nullptr;
    QLineEdit* kode_otp = nullptr;
    QPushButton* bt_MasukanOTP = nullptr;
    QPushButton* bt_kirim_ulang_otp = nullptr;
    QPushButton* bt_Cancel = nullptr;
    QLineEdit* id_otp = nullptr;  // hidden: the sys_pesan id of the expected code
    QTimer* Timer1 = nullptr;

    // The withdrawal's amount: an authoriser of a new code sees it.
    Amount requestAmount;

    // Writes OtpSecondsLeft as "mm:ss".
    void UpdateLabel();

public slots:
    void Timer1Timer();
    void bt_MasukanOTPClick();
    void bt_kirim_ulang_otpClick();
    void bt_CancelClick();

private:
    void lockEntry();
};

inline Tfr_KodeOTP* fr_KodeOTP = nullptr;

namespace security {

// The approval of a code by an authoriser ("VERIFIKASI_OTP", through the
// reprint request form), for `amount`; nullopt when not approved.
struct OtpApprover {
    QString userId;
    QString userName;
};
std::optional<OtpApprover> ApproveOtp(QWidget* parent, const QString& subjectCaption, Amount amount);

// Sends a new code for the customer (OtpPurpose, OtpCustomerName, OtpPhone
// set by the caller): the message and the code's digest in one save. The
// message id, or empty when the save failed.
QString SendOtp();

// The whole exchange, when MODUL_OTP + the office is "YA": approval, the
// customer's phone (none: "No. Handphone Kosong...!!!"), the code sent for
// `purpose`, the dialog (a second time when the first ends without the
// code). True when the operation may go on; `approver` (when given) takes
// whoever allowed the code.
bool ConfirmByOtp(QWidget* screen, int purpose, const QString& screenCaption, const QString& nasabahId,
                  const QString& customerName, Amount amount, OtpApprover* approver = nullptr);
// The exchange of a cash withdrawal (purpose 1).
bool ConfirmWithdrawalByOtp(QWidget* screen, const QString& screenCaption, const QString& nasabahId,
                            const QString& customerName, Amount amount);

}  // namespace security
