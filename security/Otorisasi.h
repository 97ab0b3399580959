#pragma once
// The general authorisation request form "Form Permintaan Otorisasi". A
// screen that may not go on alone creates it, sets the request variables
// below, shows it modally and goes on only when its Tag is 2; it then reads
// who approved from OtorisasiUserId and OtorisasiUserName.

#include "security/AuthorisationRequestForm.h"
#include "security/AuthoriserList.h"

// Request variables, set by the caller after creating the form (creation
// resets the key, the amount, the flags, the cash flag to "T" and the
// exclusion to "N").
inline QString OtorisasiModul;      // request key; selects authorisers by kind
inline QString OtorisasiPesan;      // name=value lines, the first "Transaksi=..."
inline QString OtorisasiSubject;
inline QString OtorisasiTob = QStringLiteral("T");  // "T" cash limit, else transfer limit
inline Amount OtorisasiNominal;     // the amount the authoriser's limit must reach
inline QString OtorisasiExcludeSelf = QStringLiteral("N");  // "Y": the requester is not listed
inline bool OtorisasiBackDate = false;  // only "BACK_DATE" authorisers
inline QString OtorisasiId = QStringLiteral("0");  // row of the current request
// Results: the authoriser's user_id, and his login name (answer through
// his workstation) or full name (approval at this workstation).
inline QString OtorisasiUserId;
inline QString OtorisasiUserName;

// Host of the web-authorisation service when WEB_OTORISASI is not set.
inline const QString DefaultWebAuthorisationHost = QStringLiteral("localhost");

class Tfr_Otorisasi : public AuthorisationRequestForm {
    Q_OBJECT
public:
    explicit Tfr_Otorisasi(QWidget* parent = nullptr);
    ~Tfr_Otorisasi() override;

    AuthoriserLimitsBox* limits = nullptr;
    QPushButton* bt_setting_email = nullptr;

public slots:
    // The e-mail settings, for administrators only.
    void bt_setting_emailClick();

protected:
    QString requestText(TextUse use) override;
    std::optional<AuthoriserMode> flagMode() const override;
    QString excludedUserId() const override;
    void requestSent(const QString& id, const QString& userId, const QString& userName) override;
    void approvedHere(const QString& userId, const QString& fullName) override;
    void authoriserChosen() override;

private:
    void sendWebNotice(const QString& id, const QString& userId);
};

inline Tfr_Otorisasi* fr_Otorisasi = nullptr;
