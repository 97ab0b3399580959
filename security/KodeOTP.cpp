/*
 * Confirms an action with a one-time code sent to the customer's phone. ConfirmByOtp leads the
 * way: it obtains an approval, looks up the phone, has SendOtp store the message and the code's
 * digest, and then shows the dialog that checks what is typed. The dialog and the functions share
 * the Otp... globals, so customer name, purpose and phone must be set before a code is sent. The
 * row in sys_otp, not the dialog, holds the expiry, the wrong tries and whether the code is used
 * up. Tag 2 on the dialog is the sign of success.
 */
#include "security/KodeOTP.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "security/rules/OtpRules.h"
#include "security/OtorisasiCetak.h"

#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <memory>

namespace rules = security::rules;

namespace {

// Serves both as the dialog's object name and as the form name given to SaveScriptWithRetry.
const QString kOtpForm = QStringLiteral("fr_KodeOTP");

// Reads the lifetime of a code in seconds: "120" gives 120, while an empty text, "abc", "0" or
// "-5" falls back to 300. The expiry in the database and the countdown on screen both come from
// here.
int otpSeconds()
{
    bool ok = false;
    const int seconds = GetParam(QStringLiteral("WAKTU_OTP"), QStringLiteral("300")).trimmed().toInt(&ok);
    return ok && seconds > 0 ? seconds : 300;
}

QString purposeText()
{
    // Purpose 2 has its own wording; any other value gets the text from the rules. Name and masked
    // phone are read from the globals at the time of the call.
    return OtpPurpose == 2 ? QStringLiteral("Verifikasi KTP dan KCTT \r\n a/n ") + OtpCustomerName
                                 + QStringLiteral("\r\nKode OTP dikirim ke No : ") + OtpPhoneMasked
                           : rules::OtpDialogText(OtpCustomerName, OtpPhoneMasked);
}

QString purposeSubject()
{
    return (OtpPurpose == 2 ? QStringLiteral("Verifikasi KTP dan KCTT a/n : ") : QStringLiteral("Penarikan Tabungan a/n : "))
        + OtpCustomerName;
}

}  // namespace

Tfr_KodeOTP::Tfr_KodeOTP(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kOtpForm);
    setWindowTitle(QStringLiteral("KODE OTP"));
    // The window has no close button, and Cancel starts disabled until the countdown has ended.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
    CaptionLabel = new QLabel(QStringLiteral("Masukan Kode OTP"), this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    QFont big = CaptionLabel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    CaptionLabel->setFont(big);
    label_jam = new QLabel(QStringLiteral("00:00"), this);
    label_jam->setObjectName(QStringLiteral("label_jam"));
    label_jam->setFont(big);
    label_ket = new QLabel(this);
    label_ket->setObjectName(QStringLiteral("label_ket"));
    kode_otp = new QLineEdit(this);
    kode_otp->setObjectName(QStringLiteral("kode_otp"));
    kode_otp->setMaxLength(rules::OtpDigits);
    kode_otp->setEchoMode(QLineEdit::Password);
    kode_otp->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), kode_otp));
    kode_otp->setToolTip(QStringLiteral("Menunggu Kode OTP"));
    bt_MasukanOTP = new QPushButton(QStringLiteral("Masukan OTP"), this);
    bt_MasukanOTP->setObjectName(QStringLiteral("bt_MasukanOTP"));
    bt_kirim_ulang_otp = new QPushButton(QStringLiteral("Kirim Ulang OTP"), this);
    bt_kirim_ulang_otp->setObjectName(QStringLiteral("bt_kirim_ulang_otp"));
    bt_kirim_ulang_otp->hide();
    bt_Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    bt_Cancel->setObjectName(QStringLiteral("bt_Cancel"));
    bt_Cancel->setEnabled(false);
    // Without this, Enter in the code field could press one of the buttons, since QDialog turns an
    // auto-default button into its default.
    for (QPushButton* b : {bt_MasukanOTP, bt_kirim_ulang_otp, bt_Cancel})
        b->setAutoDefault(false);
    // Hidden carrier of the sys_otp id. The check looks up the row by this text, so it has to be
    // set before the dialog is shown and again after each resend.
    id_otp = new QLineEdit(this);
    id_otp->setObjectName(QStringLiteral("id_otp"));
    id_otp->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    auto* top = new QHBoxLayout;
    top->addWidget(CaptionLabel, 1);
    top->addWidget(label_jam);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_kirim_ulang_otp);
    buttons->addStretch(1);
    buttons->addWidget(bt_MasukanOTP);
    buttons->addWidget(bt_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(label_ket);
    layout->addWidget(kode_otp);
    layout->addLayout(buttons);

    connect(Timer1, &QTimer::timeout, this, &Tfr_KodeOTP::Timer1Timer);
    connect(bt_MasukanOTP, &QPushButton::clicked, this, &Tfr_KodeOTP::bt_MasukanOTPClick);
    connect(bt_kirim_ulang_otp, &QPushButton::clicked, this, &Tfr_KodeOTP::bt_kirim_ulang_otpClick);
    connect(bt_Cancel, &QPushButton::clicked, this, &Tfr_KodeOTP::bt_CancelClick);
    FormCreate();
    // Tag 0 means not confirmed. It becomes 2 only after the code has been marked as used in the
    // database.
    setTag(0);
    OtpWrongCount = 0;
    fr_KodeOTP = this;
}

Tfr_KodeOTP::~Tfr_KodeOTP()
{
    if (fr_KodeOTP == this)
        fr_KodeOTP = nullptr;
}

void Tfr_KodeOTP::UpdateLabel() { label_jam->setText(rules::CountdownText(OtpSecondsLeft)); }

void Tfr_KodeOTP::Timer1Timer()
{
    // The tick that reaches zero only updates the label, and the next one ends the wait: from 2
    // the ticks give 1, then 0, then the expiry part below.
    if (OtpSecondsLeft > 0) {
        --OtpSecondsLeft;
        UpdateLabel();
        return;
    }
    // Stopped before the message, so that no further tick repeats the expiry while the message is
    // open.
    Timer1->stop();
    bt_MasukanOTP->setEnabled(false);
    bt_Cancel->setEnabled(true);
    bt_kirim_ulang_otp->show();
    ShowMsg(2, QStringLiteral("Maaf, Waktu OTP telah habis...!!!"));
}

// Closes the entry field after a code has become useless, leaving the resend button as the way to
// go on. The countdown is not stopped, so Cancel still becomes available when it runs out.
void Tfr_KodeOTP::lockEntry()
{
    kode_otp->clear();
    kode_otp->setEnabled(false);
    bt_MasukanOTP->setEnabled(false);
    bt_kirim_ulang_otp->show();
    bt_kirim_ulang_otp->setEnabled(true);
    bt_kirim_ulang_otp->setFocus();
    OtpWrongCount = 0;
}

void Tfr_KodeOTP::bt_MasukanOTPClick()
{
    const QString typed = kode_otp->text().trimmed();
    if (typed.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Kode OTP tidak boleh kosong...!!!"));
        return;
    }
    // The expiry is compared by the database with its own clock, the same one that SendOtp used to
    // set it, so the workstation's clock plays no part.
    const QString id = id_otp->text().trimmed();
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT kode_hash, garam, jml_salah, terpakai, "
                                                           "berlaku_sampai < NOW() AS habis FROM %1.sys_otp WHERE id = :id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":id"), id);
    try {
        q.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    rules::OtpState state;
    // When no row has this id, the other fields keep their defaults and the verdict rests on found
    // being false.
    state.found = !q.isEmpty();
    if (state.found) {
        state.expired = q.integer(QStringLiteral("habis")) == 1;
        state.spent = q.integer(QStringLiteral("terpakai")) != 0;
        state.wrongBefore = q.integer(QStringLiteral("jml_salah"));
        // Salt, id and code must go into the digest in the same way as in SendOtp. Because the id
        // is part of it, the same digits sent under another id give another digest.
        state.matches = rules::OtpDigest(q.text(QStringLiteral("garam")), id, typed) == q.text(QStringLiteral("kode_hash"));
    }
    const QString row = QStringLiteral("WHERE id = %1").arg(QuotedStr(id));
    switch (rules::JudgeOtp(state)) {
    case rules::OtpVerdict::Accepted: {
        // Taken once: the code is spent by the statement that finds it still
        // unspent and valid, and only this statement's own change counts. A
        // code that another session spent between the check above and here
        // changes no row, and confirms nothing.
        zdb::SqlQuery spend(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("UPDATE %1.sys_otp SET terpakai = 1 WHERE id = :id AND "
                                                                   "terpakai = 0 AND berlaku_sampai >= NOW()")
                                                        .arg(DbName));
        spend.bindValue(QStringLiteral(":id"), id);
        if (!spend.exec()) {
            ShowMsg(2, spend.errorText());
            return;
        }
        // If two sessions enter the same valid code, the first update changes one row and the
        // second none, so only the first is confirmed.
        if (spend.numRowsAffected() != 1) {
            ShowMsg(2, QStringLiteral("Maaf, Kode OTP tersebut sudah tidak berlaku...!\r\nSilahkan kirim ulang kode OTP..."));
            lockEntry();
            return;
        }
        Timer1->stop();
        setTag(2);
        accept();
        return;
    }
    case rules::OtpVerdict::Wrong:
        // The next verdict is based on jml_salah in the row. OtpWrongCount starts at zero with
        // each dialog, but the row keeps its count when the dialog is opened again.
        RunSQL(QStringLiteral("UPDATE %1.sys_otp SET jml_salah = jml_salah + 1 %2").arg(DbName, row));
        ++OtpWrongCount;
        ShowMsg(2, QStringLiteral("Maaf, kode OTP yang anda masukkan salah...!\r\nPeriksa kembali penulisan kode OTP anda !"
                                  "\r\nTerima kasih..."));
        return;
    case rules::OtpVerdict::WrongAndLocked:
        // The value 2 marks a code blocked by wrong tries, 1 one that was accepted. The check
        // treats any value but 0 as spent, and the accepting update asks for 0, so a blocked code
        // cannot be taken later.
        RunSQL(QStringLiteral("UPDATE %1.sys_otp SET jml_salah = jml_salah + 1, terpakai = 2 %2").arg(DbName, row));
        ShowMsg(2, QStringLiteral("Anda sudah melakukan kesalahan 2 kali...\r\nUntuk ke 3 kali silahkan dirim ulang kode OTP..."
                                  "\r\nTerima kasih..."));
        lockEntry();
        return;
    case rules::OtpVerdict::Expired:
        // The database may see the expiry before the countdown does. Setting the seconds to zero
        // and calling the timer slot gives the same ending as a normal timeout.
        OtpSecondsLeft = 0;
        Timer1Timer();
        return;
    case rules::OtpVerdict::Spent:
        ShowMsg(2, QStringLiteral("Anda sudah melakukan kesalahan 2 kali...\r\nUntuk ke 3 kali silahkan dirim ulang kode OTP..."
                                  "\r\nTerima kasih..."));
        lockEntry();
        return;
    }
}

void Tfr_KodeOTP::bt_kirim_ulang_otpClick()
{
    // A resend needs a new approval. If it is refused, or if sending fails, the method returns
    // before it touches the dialog, so the resend button stays available.
    const auto approver = security::ApproveOtp(this, windowTitle(), requestAmount);
    if (!approver)
        return;
    const QString id = security::SendOtp();
    if (id.isEmpty())
        return;
    // From here on the check reads the new row, whose count of wrong tries starts at zero.
    id_otp->setText(id);
    label_ket->setText(purposeText());
    ShowMsg(1, QStringLiteral("Kode OTP sudah dikirim kembali"));
    OtpSecondsLeft = otpSeconds();
    UpdateLabel();
    // start() also restarts a timer that is still running, as it can be when the resend follows
    // lockEntry.
    Timer1->start();
    bt_MasukanOTP->setEnabled(true);
    kode_otp->setEnabled(true);
    kode_otp->clear();
    bt_kirim_ulang_otp->hide();
    bt_Cancel->setEnabled(false);
}

void Tfr_KodeOTP::bt_CancelClick()
{
    setTag(0);
    reject();
}

namespace security {

// Asks for an approval through the Cetak... globals: they carry the request in and the approver's
// id and name out. They must be filled before the dialog runs, and the result is read right after
// it. Any Tag other than 2 yields nullopt. The message quotes OtpCustomerName, so the caller sets
// that first.
std::optional<OtpApprover> ApproveOtp(QWidget* parent, const QString& subjectCaption, Amount amount)
{
    auto request = std::make_unique<Tfr_OtorisasiCetak>(parent);
    request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi Verifikasi OTP"));
    request->Label2->setText(QStringLiteral("Alasan"));
    CetakNominal = amount;
    CetakTob = QStringLiteral("O");
    CetakModul = QStringLiteral("VERIFIKASI_OTP");
    CetakSubject = QStringLiteral("Otorisasi Verifikasi OTP ") + subjectCaption;
    CetakPesan = QStringList{QStringLiteral("Transaksi=Verifikasi OTP ") + subjectCaption,
                             QStringLiteral("Tanggal=") + LongDateId(SystemDate),
                             QStringLiteral("Nama Nasabah=") + OtpCustomerName,
                             QStringLiteral("Nama Pengguna=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return std::nullopt;
    return OtpApprover{CetakUserId, CetakUserName};
}

// Creates a new code and returns the id under which it was stored, or an empty string when the id
// could not be fetched or the script was not saved. Callers must stop on an empty id, as there is
// then no code to check.
QString SendOtp()
{
    QString id;
    try {
        id = GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'sys_pesan') AS hasil").arg(DbName, QuotedStr(DbName)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return QString();
    }
    // The code itself lives only in the message to the phone; the database
    // keeps its salted digest.
    const QString code = rules::NewOtpCode();
    const QString salt = rules::NewOtpSalt();
    OtpMessageId = id;
    QStringList script = NewScript();
    // Message and digest go into one script under the same id. The values are passed in a single
    // arg() call, which replaces all markers at once, so a "%1" inside a name or message is not
    // mistaken for a marker.
    script << QStringLiteral("INSERT INTO %1.sys_pesan (id, user_id, waktu, subject, pesan, via_sms, sms_to, flg_aktif) "
                             "VALUES (%2, %3, NOW(), %4, %5, '1', %6, 1);")
                  .arg(DbName, id, QuotedStr(LoginUserId), QuotedStr(purposeSubject()),
                       QuotedStr(rules::OtpMessageText(code, u' ' + CompanyName)), QuotedStr(OtpPhone))
           << QStringLiteral("INSERT INTO %1.sys_otp (id, tujuan, kode_hash, garam, berlaku_sampai, jml_salah, terpakai, "
                             "user_id, dibuat) VALUES (%2, %3, %4, %5, NOW() + INTERVAL %6 SECOND, 0, 0, %7, NOW());")
                  .arg(DbName, id, QString::number(OtpPurpose), QuotedStr(rules::OtpDigest(salt, id, code)), QuotedStr(salt),
                       QString::number(otpSeconds()), QuotedStr(LoginUserId));
    SaveOptions options;
    options.question = SaveQuestion::Kirim;
    options.errorFirst = true;
    return SaveScriptWithRetry(script, kOtpForm, options) ? id : QString();
}

bool ConfirmByOtp(QWidget* screen, int purpose, const QString& screenCaption, const QString& nasabahId,
                  const QString& customerName, Amount amount, OtpApprover* approver)
{
    // The switch is kept per office: for office "001" the parameter is MODUL_OTP001. Anything but
    // exactly "YA" returns true at once, with no approval asked and *approver left unchanged.
    if (GetParam(QStringLiteral("MODUL_OTP") + LoginKodeKantor, QStringLiteral("TIDAK")) != u"YA")
        return true;
    // Set before the approval, because ApproveOtp puts the name into its request.
    OtpCustomerName = customerName;
    const auto approved = ApproveOtp(screen, screenCaption, amount);
    if (!approved)
        return false;
    // Filled as soon as the approval is given, although the code may still fail afterwards;
    // callers should rely on it only when the function returns true.
    if (approver)
        *approver = *approved;
    OtpVerified = false;
    // Purpose and phone must be in place before SendOtp, which writes both into its script.
    OtpPurpose = purpose;
    OtpPhone = GetSQLValue(QStringLiteral("SELECT ktp_telpon FROM %1.nasabah_alamat WHERE nasabah_id = %2")
                               .arg(DbName, QuotedStr(nasabahId)))
                   .trimmed();
    OtpPhoneMasked = rules::MaskPhone(OtpPhone);
    if (OtpPhone.isEmpty()) {
        ShowMsg(2, QStringLiteral("No. Handphone Kosong...!!!"));
        return false;
    }
    const QString id = SendOtp();
    if (id.isEmpty())
        return false;
    // A first showing that ends without the code (cancelled after the time
    // ran out) gets one more chance; the phone stays masked.
    for (int showing = 0; showing < 2 && !OtpVerified; ++showing) {
        // A fresh dialog for each showing starts with Tag 0 and an open entry field.
        auto dialog = std::make_unique<Tfr_KodeOTP>(screen);
        dialog->requestAmount = amount;
        // Taken from the global rather than from id: a resend in the first showing stores a new
        // code under a new id, and the second showing has to check that one.
        dialog->id_otp->setText(OtpMessageId);
        dialog->label_ket->setText(purposeText());
        OtpSecondsLeft = otpSeconds();
        dialog->UpdateLabel();
        dialog->Timer1->start();
        ExecModal(*dialog);
        OtpVerified = dialog->Tag() == 2;
    }
    if (OtpVerified)
        ShowMsg(1, QStringLiteral("OTP Berhasil"));
    return OtpVerified;
}

bool ConfirmWithdrawalByOtp(QWidget* screen, const QString& screenCaption, const QString& nasabahId,
                            const QString& customerName, Amount amount)
{
    // Purpose 1 selects the withdrawal wording in purposeText and purposeSubject and is stored
    // with the code as tujuan.
    return ConfirmByOtp(screen, 1, screenCaption, nasabahId, customerName, amount);
}

}  // namespace security
