#pragma once
// "Unlock User": a user blocked after three wrong passwords unblocks
// himself with the approval code sent to his e-mail address; he and, when
// MAIL_TO_IT is set, the IT mailbox are told by e-mail.

#include "security/SelfServiceForm.h"

class Tfr_UnlockUser : public SelfServiceForm {
    Q_OBJECT
public:
    explicit Tfr_UnlockUser(QWidget* parent = nullptr);
    ~Tfr_UnlockUser() override;

public slots:
    void bt_prosesClick() override;
};

inline Tfr_UnlockUser* fr_UnlockUser = nullptr;
