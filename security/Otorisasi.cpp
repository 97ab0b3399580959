#include "security/Otorisasi.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PushNotice.h"
#include "core/Rights.h"
#include "core/SettingEmail.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/net/FormPost.h"

Tfr_Otorisasi::Tfr_Otorisasi(QWidget* parent)
    : AuthorisationRequestForm(parent, "fr_Otorisasi", QStringLiteral("Form Permintaan Otorisasi"),
                               Protocol{QString(), true, false},
                               Variables{&OtorisasiModul, &OtorisasiSubject, &OtorisasiTob, &OtorisasiNominal, &OtorisasiId})
{
    limits = new AuthoriserLimitsBox(this);
    detailLayout()->addWidget(limits, 0, 0);
    bt_setting_email = MakeFormButton(this, "bt_setting_email", QStringLiteral("Setting Email"),
                                      QStringLiteral("Setting Parameter Email"));
    // The mail settings hold the SMTP login: only administrators reach them.
    bt_setting_email->setEnabled(IsAdminUser(LoginUser));
    leftButtonLayout()->addWidget(bt_setting_email);
    connect(bt_setting_email, &QPushButton::clicked, this, &Tfr_Otorisasi::bt_setting_emailClick);

    OtorisasiBackDate = false;
    OtorisasiNominal = Amount();
    OtorisasiTob = QStringLiteral("T");
    OtorisasiModul.clear();
    OtorisasiExcludeSelf = QStringLiteral("N");
    fr_Otorisasi = this;
}

Tfr_Otorisasi::~Tfr_Otorisasi()
{
    if (fr_Otorisasi == this)
        fr_Otorisasi = nullptr;
}

QString Tfr_Otorisasi::requestText(TextUse) { return OtorisasiPesan; }

std::optional<AuthoriserMode> Tfr_Otorisasi::flagMode() const
{
    if (OtorisasiBackDate)
        return AuthoriserMode::BackDate;
    return std::nullopt;
}

QString Tfr_Otorisasi::excludedUserId() const
{
    return OtorisasiExcludeSelf == QStringLiteral("Y") ? LoginUserId : QString();
}

void Tfr_Otorisasi::authoriserChosen() { limits->showRow(MyQDaftarOtorisasi, cb_otorisator->currentIndex() >= 0); }

void Tfr_Otorisasi::requestSent(const QString& id, const QString& userId, const QString& userName)
{
    OtorisasiUserId = userId;
    OtorisasiUserName = userName;
    if (OtorisasiAndroid == QStringLiteral("YA"))
        sendWebNotice(id, userId);
}

void Tfr_Otorisasi::approvedHere(const QString& userId, const QString& fullName)
{
    OtorisasiUserId = userId;
    OtorisasiUserName = fullName;
}

void Tfr_Otorisasi::sendWebNotice(const QString& id, const QString& userId)
{
    QUrl url;
    QStringList fields;
    try {
        const QString token = LookupText(DbName + QStringLiteral(".user"), QStringLiteral("user_id"), userId,
                                         QStringLiteral("fcm_token"));
        fields << QStringLiteral("id=") + id << QStringLiteral("subject=") + OtorisasiSubject
               << QStringLiteral("pesan=") + OtorisasiPesan << QStringLiteral("fcm_token=") + token;
        // The host goes in as a host only: a setting cannot turn the notice
        // into a request to another port or path.
        url.setScheme(QStringLiteral("http"));
        url.setHost(GetParam(QStringLiteral("WEB_OTORISASI"), DefaultWebAuthorisationHost).trimmed());
        url.setPort(3137);
        url.setPath(QStringLiteral("/api/o/sendNotifikasi"));
    } catch (const zdb::DbError&) {
        return;  // the notice is a courtesy; the request waits all the same
    }
    if (!IsInternetConnected())
        return;
    if (!znet::postForm(url, fields, AuthPushTimeoutMs))
        showBalloon(QStringLiteral("Anda tidak terhubung ke internet...!"));
}

void Tfr_Otorisasi::bt_setting_emailClick()
{
    if (!IsAdminUser(LoginUser)) {
        ShowMsg(2, QStringLiteral("Anda tidak berhak menggunakan menu ini !"));
        return;
    }
    EditEmailSettings(this);
}
