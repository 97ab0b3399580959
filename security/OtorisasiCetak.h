#pragma once
// The print request form "Form Permintaan Otorisasi Cetak Ulang": reprints
// beyond the print-count limit and the other approvals that take a written
// reason ("Keterangan"). The request key only selects the authorisers;
// every row it writes carries modul "CTK". Tag 2: approved (CetakUserId,
// CetakUserName); Tag 3: rejected, the reason in CetakAlasanTolak.

#include "security/AuthorisationRequestForm.h"

// Request variables. Creation resets only CetakBackDateLogin: the others
// keep the previous print request's values.
inline QString CetakModul;
inline QString CetakPesan;   // a send appends "Keterangan=" + the reason to it
inline QString CetakSubject;
inline QString CetakTob;
inline Amount CetakNominal;
inline bool CetakBackDateLogin = false;  // only "BACK_DATE_LOGIN" authorisers
inline QString CetakId = QStringLiteral("0");
inline QString CetakUserId;
inline QString CetakUserName;
inline QString CetakAlasanTolak;

class Tfr_OtorisasiCetak : public AuthorisationRequestForm {
    Q_OBJECT
public:
    explicit Tfr_OtorisasiCetak(QWidget* parent = nullptr);
    ~Tfr_OtorisasiCetak() override;

protected:
    QString requestText(TextUse use) override;
    QString rowModul() const override;
    std::optional<AuthoriserMode> flagMode() const override;
    void requestSent(const QString& id, const QString& userId, const QString& userName) override;
    void approvedHere(const QString& userId, const QString& fullName) override;
    void pollStarting() override;
    void rejected(const QString& reason) override;
};

inline Tfr_OtorisasiCetak* fr_OtorisasiCetak = nullptr;
