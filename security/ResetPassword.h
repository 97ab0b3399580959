#pragma once
// "Reset Password": a user who forgot his password receives a temporary one
// by e-mail once he typed the approval code sent there. The temporary
// password counts as expired at the next login, which then asks for a new
// one. A blocked user must be unblocked first.

#include "security/SelfServiceForm.h"

class Tfr_ResetPassword : public SelfServiceForm {
    Q_OBJECT
public:
    explicit Tfr_ResetPassword(QWidget* parent = nullptr);
    ~Tfr_ResetPassword() override;

public slots:
    void bt_prosesClick() override;

protected:
    bool refusesBlockedUser() const override { return true; }
};

inline Tfr_ResetPassword* fr_ResetPassword = nullptr;

// The expiry of a password-history row written before the login fixed a
// business date: a day before any business date, so the temporary password
// counts as expired at the next login. (The server refuses a zero date.)
inline const QDate NeverCurrentDate{1900, 1, 1};
