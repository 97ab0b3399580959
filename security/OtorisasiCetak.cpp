#include "security/OtorisasiCetak.h"

#include "core/Rights.h"

namespace {
const QString kReasonName = QStringLiteral("Keterangan");
}

Tfr_OtorisasiCetak::Tfr_OtorisasiCetak(QWidget* parent)
    : AuthorisationRequestForm(parent, "fr_OtorisasiCetak", QStringLiteral("Form Permintaan Otorisasi Cetak Ulang"),
                               Protocol{QStringLiteral("Alasan Cetak Ulang"), true, true},
                               Variables{&CetakModul, &CetakSubject, &CetakTob, &CetakNominal, &CetakId})
{
    CetakBackDateLogin = false;
    fr_OtorisasiCetak = this;
}

Tfr_OtorisasiCetak::~Tfr_OtorisasiCetak()
{
    if (fr_OtorisasiCetak == this)
        fr_OtorisasiCetak = nullptr;
}

QString Tfr_OtorisasiCetak::requestText(TextUse use)
{
    switch (use) {
    case TextUse::Send:
        // The request text itself grows by the reason: a second send after
        // "no response" carries two reason lines.
        CetakPesan = AppendRequestLine(CetakPesan, kReasonName, reasonText());
        return CetakPesan;
    case TextUse::Approver:
        return AppendRequestLine(CetakPesan, kReasonName, reasonText());
    case TextUse::PushBody:
    case TextUse::ApprovedRow:
        return CetakPesan;
    }
    return CetakPesan;
}

QString Tfr_OtorisasiCetak::rowModul() const { return QStringLiteral("CTK"); }

std::optional<AuthoriserMode> Tfr_OtorisasiCetak::flagMode() const
{
    if (CetakBackDateLogin)
        return AuthoriserMode::BackDateLogin;
    return std::nullopt;
}

void Tfr_OtorisasiCetak::requestSent(const QString&, const QString& userId, const QString&)
{
    CetakUserId = userId;
    CetakUserName = GetUserFullName(userId);
}

void Tfr_OtorisasiCetak::approvedHere(const QString& userId, const QString& fullName)
{
    CetakUserId = userId;
    CetakUserName = fullName;
    bt_close->setDefault(true);
}

void Tfr_OtorisasiCetak::pollStarting() { CetakAlasanTolak.clear(); }

void Tfr_OtorisasiCetak::rejected(const QString& reason) { CetakAlasanTolak = reason; }
