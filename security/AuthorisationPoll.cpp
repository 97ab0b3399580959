#include "security/AuthorisationPoll.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationRequest.h"
#include "security/AuthorisationRules.h"
#include "security/KonfirmasiOtorisasi.h"

QString PollAuthorisationRequests(const QString& filterOtorisasi, const std::function<void(const QString&)>& balloon)
{
    // A request form may be showing its own approver's dialog right now (the
    // menu's timers keep firing under a modal screen): the request then
    // waits for a later tick instead of taking that dialog over.
    if (fr_KonfirmasiOtorisasi)
        return QStringLiteral("0");
    const QString id = NextWaitingRequest(LoginUserId, SystemDate, ParseKindList(filterOtorisasi));
    if (id == QStringLiteral("0"))
        return id;
    if (balloon)
        balloon(QStringLiteral("Request Authorization Incoming..., please standby..."));
    const QString text = NormaliseRequestText(ReadRequestText(id));
    if (balloon)
        balloon(QStringLiteral("Pesan : ") + text);

    Tfr_KonfirmasiOtorisasi dialog;
    dialog.LoadRequestText(text);
    dialog.Timer1->start();
    ExecModal(dialog);
    const int answer = dialog.Tag();
    const QString reason = dialog.alasan->toPlainText();
    if (answer == 2 || answer == 3)
        AnswerRequest(id, LoginUserId, answer == 2, reason);
    return id;
}
