/*
 * Builds a MIME message from the caller's settings and texts and sends it in one blocking libcurl
 * SMTP transfer. Addresses and attachment paths are checked before curl is touched, so bad input
 * fails without a connection. The envelope (sender and recipients) and the visible headers are set
 * separately from the same lists. The curl lists and the MIME tree are held by owners in sendMail,
 * since curl reads them during the transfer.
 */
#include "platform/net/SmtpMail.h"

#include "platform/net/CurlSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace znet {

namespace {

constexpr int kSmtpsPort = 465;
constexpr int kConnectTimeoutSeconds = 20;

// A header value on one line: a CR or LF would end the header and let the
// text add headers of its own.
QString oneLine(const QString& text)
{
    QString s = text;
    s.replace(u'\r', u' ').replace(u'\n', u' ');
    return s;
}

// Control characters count as not plain too, so a tab sends the whole text through the encoded
// words.
bool isPlainAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// RFC 2047 encoded words for a header text that is not plain ASCII; each
// word carries at most 45 bytes so that it stays within 75 characters, and
// never splits a character.
QString encodedHeaderText(const QString& text)
{
    if (isPlainAscii(text))
        return text;
    QStringList words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one step, because half of it has no UTF-8 form.
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray bytes = text.mid(i, len).toUtf8();
        // 45 bytes make 60 base64 characters, and the 12 of "=?UTF-8?B?" and "?=" bring the word
        // to 72. With 43 bytes held, a character of 4 bytes makes 47, so the word is closed first
        // and the character opens the next.
        if (chunk.size() + bytes.size() > 45) {
            words << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(chunk.toBase64()) + QStringLiteral("?=");
            chunk.clear();
        }
        chunk += bytes;
        i += len;
    }
    if (!chunk.isEmpty())
        words << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(chunk.toBase64()) + QStringLiteral("?=");
    // Mail readers drop the blank between two encoded words, so blanks of the text itself must
    // stay inside the chunks, as they do here.
    return words.join(u' ');
}

// An address we hand to the server as it is: one mailbox, no blanks, no
// brackets, no separators, one "@" with text on both sides.
bool isSendableAddress(const QString& a)
{
    if (a.isEmpty() || a.count(u'@') != 1 || a.startsWith(u'@') || a.endsWith(u'@'))
        return false;
    // isSpace also covers CR and LF. This matters because sendMail puts addresses into the headers
    // without oneLine.
    for (QChar c : a)
        if (c.isSpace() || c == u'<' || c == u'>' || c == u',' || c == u';' || c == u'"' || c.unicode() < 0x20)
            return false;
    return true;
}

struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

}  // namespace

// Splits and trims without judging: "a@x, ,b" gives "a@x" and "b", and sendMail refuses the
// second.
QStringList splitAddresses(const QString& commaSeparated)
{
    QStringList out;
    for (const QString& part : commaSeparated.split(u','))
        if (!part.trimmed().isEmpty())
            out << part.trimmed();
    return out;
}

SendResult sendMail(const SmtpSettings& settings, const MailMessage& message)
{
    auto failure = [](const QString& why) { return SendResult{false, why}; };
    if (settings.host.trimmed().isEmpty())
        return failure(QStringLiteral("no mail server set"));
    if (!isSendableAddress(message.from))
        return failure(QStringLiteral("invalid sender address \"%1\"").arg(message.from));
    if (message.to.isEmpty())
        return failure(QStringLiteral("no recipient"));
    for (const QString& to : message.to + message.cc)
        if (!isSendableAddress(to))
            return failure(QStringLiteral("invalid recipient address \"%1\"").arg(to));
    for (const MailAttachment& a : message.attachments)
        if (!QFileInfo(a.path).isFile())
            return failure(QStringLiteral("attachment %1 not found").arg(a.path));

    initCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return failure(QStringLiteral("mail client could not start"));
    CURL* c = curl.get();

    const int port = settings.port > 0 ? settings.port : 587;
    const QString host = settings.host.trimmed();
    const QByteArray url = ((port == kSmtpsPort ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + urlHostPart(host)
                            + u':' + QString::number(port))
                               .toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    setCurlLogin(c, host, settings.user, settings.password);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(kConnectTimeoutSeconds));
    // This limit covers the whole transfer, connecting included, so with large attachments it must
    // leave time to send them.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(settings.timeoutSeconds > 0 ? settings.timeoutSeconds : 60));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    const QByteArray from = ('<' + message.from + '>').toUtf8();
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    std::unique_ptr<curl_slist, SlistDeleter> recipients;
    // curl_slist_append returns the head of the list it was given. release() must come first, or
    // reset() would free the list that the new head belongs to. Copies get the same envelope
    // entries as direct recipients; only the headers tell them apart.
    for (const QString& to : message.to + message.cc)
        recipients.reset(curl_slist_append(recipients.release(), ('<' + to + '>').toUtf8().constData()));
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    QStringList headerLines;
    headerLines << QStringLiteral("Date: ") + QDateTime::currentDateTime().toString(Qt::RFC2822Date)
                << QStringLiteral("From: ") + message.from
                << QStringLiteral("To: ") + message.to.join(QStringLiteral(", "));
    if (!message.cc.isEmpty())
        headerLines << QStringLiteral("Cc: ") + message.cc.join(QStringLiteral(", "));
    headerLines << QStringLiteral("Subject: ") + encodedHeaderText(oneLine(message.subject));
    if (!message.mailer.isEmpty())
        headerLines << QStringLiteral("X-Mailer: ") + encodedHeaderText(oneLine(message.mailer));
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    for (const QString& h : headerLines)
        headers.reset(curl_slist_append(headers.release(), h.toUtf8().constData()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
    QString body = message.body;
    // Folding CR LF to LF first keeps existing line ends from becoming CR CR LF: "a\r\nb\nc"
    // leaves as "a\r\nb\r\nc".
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray bodyBytes = body.toUtf8();
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, bodyBytes.constData(), size_t(bodyBytes.size()));
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const MailAttachment& a : message.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        const QByteArray path = QFile::encodeName(a.path);
        const QByteArray name = oneLine(a.fileName.isEmpty() ? QFileInfo(a.path).fileName() : a.fileName).toUtf8();
        const QByteArray type = oneLine(a.contentType).toUtf8();
        if (curl_mime_filedata(part, path.constData()) != CURLE_OK)
            return failure(QStringLiteral("attachment %1 cannot be read").arg(a.path));
        // curl_mime_filedata sets the part's name from the path, so the wanted name has to follow
        // it.
        curl_mime_filename(part, name.constData());
        curl_mime_type(part, type.constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK)
        return failure(curlFailureText(rc, errorBuffer));
    return SendResult{true, {}};
}

}  // namespace znet
