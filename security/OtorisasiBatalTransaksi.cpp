#include "security/OtorisasiBatalTransaksi.h"

namespace {
const QString kCancelReason = QStringLiteral("Alasan Pembatalan Transaksi");
}

Tfr_OtorisasiBatalTransaksi::Tfr_OtorisasiBatalTransaksi(QWidget* parent)
    : AuthorisationRequestForm(parent, "fr_OtorisasiBatalTransaksi",
                               QStringLiteral("Form Permintaan Otorisasi Pembatalan Transaksi"),
                               Protocol{kCancelReason, false, false},
                               Variables{&BatalModul, &BatalSubject, &BatalTob, &BatalNominal, &BatalId})
{
    BatalBackDate = false;
    BatalNominal = Amount();
    BatalTob = QStringLiteral("T");
    BatalModul.clear();
    fr_OtorisasiBatalTransaksi = this;
}

Tfr_OtorisasiBatalTransaksi::~Tfr_OtorisasiBatalTransaksi()
{
    if (fr_OtorisasiBatalTransaksi == this)
        fr_OtorisasiBatalTransaksi = nullptr;
}

QString Tfr_OtorisasiBatalTransaksi::requestText(TextUse use)
{
    // The phone's notice carries the request without the reason.
    if (use == TextUse::PushBody)
        return BatalPesan;
    return AppendRequestLine(BatalPesan, kCancelReason, reasonText());
}

std::optional<AuthoriserMode> Tfr_OtorisasiBatalTransaksi::flagMode() const
{
    if (BatalBackDate)
        return AuthoriserMode::BackDate;
    return std::nullopt;
}

void Tfr_OtorisasiBatalTransaksi::approvedHere(const QString& userId, const QString& fullName)
{
    BatalUserId = userId;
    BatalUserName = fullName;
}
