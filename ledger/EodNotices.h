#pragma once
// The end-of-day panels' notices: e-mail and phone rows of the message
// queue (sys_pesan), the e-mail gateway's form post with a screenshot, and
// the push notices to the user and to the head of IT. None of them stops
// the panel: a failure is logged or swallowed, as each routine says.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QWidget;

namespace ledger {

// An e-mail row for the queue's mailer: user "0", via e-mail. False when
// the row could not be written (logged in wuxo_logbin).
bool QueueMail(const QString& recipients, const QString& subject, const QString& body);
// A row for a user's phone: via the phone application.
bool QueuePhoneNotice(const QString& userId, const QString& subject, const QString& body);

// A screenshot that only this program's user can read, in a private
// temporary folder removed with the object.
class PrivateScreenshot {
public:
    // `window` null: the whole desktop.
    explicit PrivateScreenshot(QWidget* window);
    // The file, empty when no picture could be taken.
    const QString& file() const { return file_; }

private:
    QTemporaryDir dir_;
    QString file_;
};

// A screenshot kept in the program's folder under `prefix` + the time
// ("yyyyMMddHHmm") + ".jpg", the window on top while it is taken.
QString KeepWindowScreenshot(QWidget* window, const QString& prefix);

// Posts one e-mail through the gateway at HOST_KIRIM_EMAIL: subject,
// addressee, copies (sent only when not empty), text and the picture as
// "attach1" when there is one. The gateway's JSON answer is shown as
// "Status : " + its member "message"; a failed post or an unreadable answer
// is passed over in silence.
void PostGatewayMail(const QString& subject, const QString& to, const QString& cc, const QString& body,
                     const QString& picture);

// The push notice of the panels: to the user himself, then to the head of
// IT and his superior. `linesFor` gives the lines for an addressee and
// whether he is the head of IT or his superior. Nothing while
// OTORISASI_ANDROID is not "YA".
void PushEodNotice(const std::function<QStringList(const QString& addressee, bool toHeadOfIt)>& linesFor);

// The server's time of day as text (get_jam()). Raises zdb::DbError.
QString ServerTimeText();

}  // namespace ledger
