/*
 * Fills the advice layout and then previews it, opens it in the designer or mails it as a PDF.
 * RunRolloverAdvice drives everything: it builds the report engine, looks up the customer's
 * address, asks its questions and hands over to one of the helpers. The two senders share one
 * contract, an empty optional for success and otherwise the reason, so that mailAdvice can log
 * both alike. A wait cursor covers the whole run, and helpers that open a modal window lift it and
 * put it back, which keeps Qt's cursor stack balanced.
 */
#include "deposit/RolloverAdvice.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/SettingEmail.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/rules/ContactRules.h"
#include "deposit/rules/AdviceRules.h"
#include "platform/db/SqlQuery.h"
#include "platform/net/FormPost.h"
#include "platform/net/SmtpMail.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>

namespace deposit {

namespace {

constexpr int kGatewayTimeoutMs = 30000;

// Hands each named value over twice under the same key, as a report parameter and through
// SetReportMemo, so a layout can take it either way.
zrep::ReportEngine adviceEngine(const AdviceJob& job)
{
    zrep::ReportEngine engine = PrepareReport(AdviceTemplateFile(job.output));
    for (auto it = job.fields.cbegin(); it != job.fields.cend(); ++it) {
        engine.setParameter(it.key(), it.value());
        SetReportMemo(engine, it.key(), it.value());
    }
    return engine;
}

// The non-modal preview outlives this call and is not deleted here. The modal one blocks until it
// is closed and is then deleted.
void showPreview(QWidget* owner, const zrep::ReportEngine& engine, const AdviceJob& job, bool modal)
{
    Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
    preview->setWindowTitle(QStringLiteral("Print Preview - ") + owner->windowTitle());
    if (job.output == AdviceOutput::Cetak)
        preview->bt_export_xls->setEnabled(false);
    if (!preview->RunReport(engine))
        return;
    if (!modal) {
        preview->ShowNonModal();
        return;
    }
    // Lifts the caller's wait cursor while the user works in the window. It is set again
    // afterwards because the caller's guard will restore exactly once.
    QApplication::restoreOverrideCursor();
    preview->ShowModalPreview();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    delete preview;
}

void showDesigner(QWidget* owner, const AdviceJob& job)
{
    // Starts from the standard parameters and lays the job's fields over them, so for a key
    // present in both the job's value wins.
    QHash<QString, QVariant> parameters = StandardReportParameters();
    for (auto it = job.fields.cbegin(); it != job.fields.cend(); ++it)
        parameters[it.key()] = it.value();
    Tfr_ReportDesigner designer(AdviceTemplateFile(job.output), owner);
    designer.setSample({}, parameters, job.fields);
    QApplication::restoreOverrideCursor();
    ExecModal(designer);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// The user-log line of a mailed advice, with what became of it.
void logMail(const AdviceJob& job, const QString& to, const QString& cc, const QString& status)
{
    const QString line = rules::AdviceMailSubject(job.no_rekening) + QStringLiteral(" Email ke : ") + to + QStringLiteral(" CC : ") + cc
                       + QStringLiteral(" User : ") + LoginUser + QStringLiteral(" Tanggal System : ") + LongDateId(SystemDate)
                       + QStringLiteral(" IP : ") + GetLocalIP() + QStringLiteral(" OS User : ") + WinUserName().toUpper()
                       + QStringLiteral(" Status : ") + status;
    WriteUserLog(job.formName, true, line.trimmed());
}

// Common end of each mail that fails: the user sees the reason and the log keeps the same one. It
// returns void, which lets callers write it as their return statement.
void notSent(const AdviceJob& job, const QString& to, const QString& cc, const QString& reason)
{
    ShowMsg(2, QStringLiteral("Bukti Perpanjangan tidak terkirim : ") + reason);
    logMail(job, to, cc, QStringLiteral("Tidak terkirim, ") + reason);
}

// Sends through the installation's mail server; the reason when it failed.
std::optional<QString> sendByMailServer(const AdviceJob& job, const QString& to, const QString& cc, const QString& pdf)
{
    znet::MailMessage message;
    // Also fills in the sender address, so it has to run before the message is sent.
    const znet::SmtpSettings smtp = InstallationMailServer(&message.from);
    message.to = {to};
    if (!cc.isEmpty())
        message.cc = {cc};
    message.subject = rules::AdviceMailSubject(job.no_rekening);
    message.body = rules::AdviceMailBody(job.nama_nasabah, job.no_rekening);
    message.mailer = ApplicationTitle;
    message.attachments.push_back({pdf, QFileInfo(pdf).fileName(), QStringLiteral("application/pdf")});
    const znet::SendResult sent = znet::sendMail(smtp, message);
    if (!sent.ok)
        return sent.error;
    return std::nullopt;
}

// Posts to the e-mail gateway; the reason when it failed. The gateway's
// own answer ("message") is shown as it comes.
std::optional<QString> sendByGateway(const AdviceJob& job, const QString& to, const QString& cc, const QString& pdf)
{
    HostKirimEmail = GetParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://localhost:3838/email"));
    const QUrl url(HostKirimEmail.trimmed());
    // Tested before the request is built, because the post carries the customer's name, the
    // account number and the PDF.
    if (!rules::GatewayAddressAllowed(url))
        return QStringLiteral("alamat gateway email (HOST_KIRIM_EMAIL) harus https atau di komputer ini : ") + HostKirimEmail;
    // Each entry is one "name=value" string. The cc entry is left out altogether when there is no
    // copy address.
    QStringList fields{QStringLiteral("subyek=") + rules::AdviceMailSubject(job.no_rekening), QStringLiteral("tujuan=") + to};
    if (!cc.isEmpty())
        fields << QStringLiteral("cc=") + cc;
    fields << QStringLiteral("pesan=") + rules::AdviceMailBody(job.nama_nasabah, job.no_rekening) + QStringLiteral("\r\n");
    // The gateway expects the file under this content type.
    const QList<znet::FormFile> files{{QStringLiteral("attach1"), pdf, QStringLiteral("application/x-www-form-urlencoded")}};
    const znet::PostAnswer answer = znet::postMultipartForm(url, fields, files, kGatewayTimeoutMs);
    if (!answer.ok)
        return answer.error.isEmpty() ? QStringLiteral("gateway tidak menjawab") : answer.error;
    // Success was already decided by answer.ok. A body that is not a JSON object, or has no
    // "message", just shows nothing and still counts as sent.
    const QJsonDocument reply = QJsonDocument::fromJson(answer.body);
    if (reply.isObject() && reply.object().contains(QStringLiteral("message")))
        ShowMsg(1, QStringLiteral("Status : ") + reply.object().value(QStringLiteral("message")).toVariant().toString());
    return std::nullopt;
}

// Runs the checks from cheap to costly: addresses, folder, PDF, then the sending. The first
// failure ends the job through notSent, so each path leaves one log line.
void mailAdvice(const AdviceJob& job, const zrep::ReportEngine& engine, const QString& to)
{
    const QString cc = GetParam(QStringLiteral("EMAIL_ADVIS_DEPOSITO"), QString()).trimmed();
    if (!custrules::IsValidEmail(to))
        return notSent(job, to, cc, QStringLiteral("alamat email tidak valid (") + to + u')');
    // A blank copy address means no copy, but a malformed one stops the whole mail, the customer's
    // included.
    if (!cc.isEmpty() && !custrules::IsValidEmail(cc))
        return notSent(job, to, cc, QStringLiteral("alamat tembusan EMAIL_ADVIS_DEPOSITO tidak valid (") + cc + u')');
    // A folder of this user alone; it goes, with the PDF, when the mail has.
    QTemporaryDir dir;
    // The folder is deleted when dir goes out of scope, so the PDF exists only until this function
    // returns. The senders must finish with the file before they return.
    if (!dir.isValid())
        return notSent(job, to, cc, QStringLiteral("folder sementara tidak dapat dibuat"));
    const QString pdf = dir.filePath(rules::AdvicePdfName(job.no_rekening));
    QString error;
    if (!engine.exportPdf(pdf, &error))
        return notSent(job, to, cc, QStringLiteral("file pdf gagal dibuat : ") + error);
    const std::optional<QString> failed =
        job.mailWay == AdviceMailWay::Gateway ? sendByGateway(job, to, cc, pdf) : sendByMailServer(job, to, cc, pdf);
    if (failed)
        return notSent(job, to, cc, *failed);
    // The gateway's own reply was already shown by its sender, so only the mail server way needs
    // this message.
    if (job.mailWay == AdviceMailWay::MailServer)
        ShowMsg(1, QStringLiteral("Bukti Perpanjangan telah dikirim ke ") + to);
    logMail(job, to, cc, QStringLiteral("Terkirim"));
}

}  // namespace

QString AdviceTemplateFile(AdviceOutput output)
{
    if (output != AdviceOutput::Cetak)
        return QStringLiteral("TransaksiPerpanjanganDeposito.zrpt");
    // Keeps only the last path part: "../other/Layout.zrpt" becomes "Layout.zrpt". A blank setting
    // or one with another extension, such as "Layout.txt", falls back to the default.
    const QString setting = QFileInfo(GetParam(QStringLiteral("TEMPLATE_DEP_PERPANJANGAN"), QString()).trimmed()).fileName();
    return setting.endsWith(QStringLiteral(".zrpt"), Qt::CaseInsensitive) ? setting : QStringLiteral("RvFormDeposito.zrpt");
}

void RunRolloverAdvice(QWidget* owner, const AdviceJob& job)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on each early return and after the handlers too, as the guard lives
    // outside the try block. An extra or missing restore elsewhere would upset the count.
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;
    try {
        // Filled before the questions, so a ReportError raised here is shown before the user has
        // been asked anything about mail.
        const zrep::ReportEngine engine = adviceEngine(job);
        if (job.mailWay == AdviceMailWay::None) {
            if (job.output == AdviceOutput::Desain)
                showDesigner(owner, job);
            else
                showPreview(owner, engine, job, false);
            return;
        }
        // The schema name is put in as text, while the customer id is bound as a value.
        zdb::SqlQuery customer(MainConnection(), QStringLiteral("SELECT email FROM %1.nasabah WHERE nasabah_id = :id").arg(DbName));
        customer.bindValue(QStringLiteral("id"), job.nasabah_id);
        customer.openOrThrow();
        // A customer that is not found and one with a blank address are treated alike: the address
        // is asked for below.
        QString to = customer.isEmpty() ? QString() : customer.text(QStringLiteral("email")).trimmed();

        // Saying no here means no mail at all, so the job goes on as if none had been offered, and
        // nothing is logged.
        if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file pdf dan dikirim ke email nasabah ?"))) {
            if (job.output == AdviceOutput::Desain)
                showDesigner(owner, job);
            else
                showPreview(owner, engine, job, false);
            return;
        }
        if (to.isEmpty()) {
            QApplication::restoreOverrideCursor();
            // Cancelling the prompt and leaving it blank both give an empty string, which is
            // reported and logged as not sent.
            to = AskText(QStringLiteral("Email Nasabah"), QStringLiteral("Email ke"), QString()).value_or(QString()).trimmed();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (to.isEmpty())
                return notSent(job, to, QString(), QStringLiteral("alamat email nasabah kosong"));
        }
        // The last chance to stop, with the address shown. Saying no writes no log line, and only
        // Cetak still gets a preview, this time a modal one.
        if (!ShowMsg(3, QStringLiteral("Yakin ingin mengirim Bukti Perpanjangan melalui email ") + to + QStringLiteral(" ?"))) {
            if (job.output == AdviceOutput::Cetak)
                showPreview(owner, engine, job, true);
            return;
        }
        mailAdvice(job, engine, to);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}

}  // namespace deposit
