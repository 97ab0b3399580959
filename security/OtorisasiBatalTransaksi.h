#pragma once
// The cancellation request form "Form Permintaan Otorisasi Pembatalan
// Transaksi": an authoriser allows cancelling, deleting or re-posting a
// transaction, changing certain master data or closing a teller's cash.
// The requester must give a reason, which travels with the request. On Tag
// 2 the caller reads the approver from the list's current row
// (MyQDaftarOtorisasi, user_id) and the reason from `alasan`.

#include "security/AuthorisationRequestForm.h"

// Request variables (creation resets the key, the amount, the flag and the
// cash flag "T").
inline QString BatalModul;
inline QString BatalPesan;
inline QString BatalSubject;
inline QString BatalTob = QStringLiteral("T");
inline Amount BatalNominal;
inline bool BatalBackDate = false;
inline QString BatalId = QStringLiteral("0");
// Set by an approval at this workstation only.
inline QString BatalUserId;
inline QString BatalUserName;

class Tfr_OtorisasiBatalTransaksi : public AuthorisationRequestForm {
    Q_OBJECT
public:
    explicit Tfr_OtorisasiBatalTransaksi(QWidget* parent = nullptr);
    ~Tfr_OtorisasiBatalTransaksi() override;

protected:
    QString requestText(TextUse use) override;
    std::optional<AuthoriserMode> flagMode() const override;
    void approvedHere(const QString& userId, const QString& fullName) override;
};

inline Tfr_OtorisasiBatalTransaksi* fr_OtorisasiBatalTransaksi = nullptr;
