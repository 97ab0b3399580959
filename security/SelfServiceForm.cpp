#include "security/SelfServiceForm.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthoriserList.h"
#include "security/SelfServiceRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kKirimCaption = QStringLiteral("Kirim Kode Persetujuan");
const QString kMailDate = QStringLiteral("DATE_FORMAT(CURDATE(), '%d %b %Y')");

QLineEdit* selfServiceEdit(QWidget* form, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(form);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 32);  // a whole e-mail address
    return e;
}

}  // namespace

QString ServerDateTimeSql() { return QStringLiteral("DATE_FORMAT(NOW(), '%d %b %Y %H:%i:%s')"); }

QString MailLine(const QString& text) { return QuotedStr(text); }

SelfServiceForm::SelfServiceForm(QWidget* parent, const char* name, const QString& caption, const QString& groupCaption,
                                 Texts texts)
    : Tfr_template(parent), texts_(std::move(texts))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);

    GroupBox1 = new QGroupBox(groupCaption, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    user_id = selfServiceEdit(this, "user_id", QStringLiteral("User ID"));
    email = selfServiceEdit(this, "email", QStringLiteral("Email Anda di VXR"));
    nik = selfServiceEdit(this, "nik", QStringLiteral("Konfirmasi NIK"));
    AcceptDigitsOnly(nik);
    for (QLineEdit* e : {user_id, email, nik}) {
        ForceLetterCase(e, LetterCase::Lower);
        setTag(e, 1);
        connect(e, &QLineEdit::textChanged, this, &SelfServiceForm::user_idChange);
    }
    kode_persetujuan = selfServiceEdit(this, "kode_persetujuan", QStringLiteral("Masukkan Kode Persetujuan dari Email"));
    connect(kode_persetujuan, &QLineEdit::textChanged, this, &SelfServiceForm::kode_persetujuanChange);

    bt_kirim = MakeFormButton(this, "bt_kirim", kKirimCaption);
    bt_close = MakeFormButton(this, "bt_close", QStringLiteral("Batal"));
    bt_proses = MakeFormButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_proses->hide();
    bt_proses->setEnabled(false);

    auto* grid = new QGridLayout(GroupBox1);
    int row = 0;
    for (auto [label, edit] : {std::pair{QStringLiteral("User ID"), user_id}, std::pair{QStringLiteral("Konfirmasi Email"), email},
                               std::pair{QStringLiteral("Konfirmasi NIK"), nik},
                               std::pair{QStringLiteral("Kode Persetujuan"), kode_persetujuan}}) {
        auto* l = new QLabel(label, GroupBox1);
        l->setBuddy(edit);
        grid->addWidget(l, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    grid->addWidget(bt_kirim, 3, 2);
    setTabOrder(user_id, email);
    setTabOrder(email, nik);
    setTabOrder(nik, bt_kirim);
    setTabOrder(bt_kirim, kode_persetujuan);
    setTabOrder(kode_persetujuan, bt_close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bt_proses);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &SelfServiceForm::Timer1Timer);
    connect(bt_kirim, &QPushButton::clicked, this, &SelfServiceForm::bt_kirimClick);
    connect(bt_close, &QPushButton::clicked, this, &SelfServiceForm::bt_closeClick);
    connect(bt_proses, &QPushButton::clicked, this, &SelfServiceForm::bt_prosesClick);

    ResendCountdown = ResendSeconds;
}

void SelfServiceForm::user_idChange() { setTag(1); }

void SelfServiceForm::lockIdentity(bool locked)
{
    for (QLineEdit* e : {user_id, email, nik})
        e->setEnabled(!locked);
}

QString SelfServiceForm::subjectFor(const QString& text) const
{
    return QStringLiteral("CONCAT(%1, %2, ' ', %3)").arg(QuotedStr(text + QStringLiteral(" a/n : ")), QuotedStr(foundName_), kMailDate);
}

QString SelfServiceForm::queueMail(const QString& subjectSql, const QStringList& bodyLinesSql, const QString& address) const
{
    // The last empty line makes the body end with a line end.
    const QString body = QStringLiteral("CONCAT_WS('\\r\\n', ") + (bodyLinesSql + QStringList{QStringLiteral("''")}).join(QStringLiteral(", "))
        + u')';
    return QStringLiteral("INSERT INTO %1.sys_pesan (user_id, waktu, subject, pesan, via_email, email_to, flg_aktif) "
                          "VALUES (%2, NOW(), %3, %4, '1', %5, 1);")
        .arg(DbName, QuotedStr(foundUserId_), subjectSql, body, QuotedStr(address));
}

void SelfServiceForm::bt_kirimClick()
{
    if (!CheckRequiredFields())
        return;
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    StatementPrefix()
                        + QStringLiteral("SELECT `user`, user_id, nama, nik, email, tgl_expired, flg_block, %1.get_tgl() AS tgl_server "
                                         "FROM %1.`user` WHERE `user`=%2 AND nik=%3 AND email=%4")
                              .arg(DbName, QuotedStr(typedUser()), QuotedStr(nik->text().trimmed()), QuotedStr(typedAddress())));
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf User ID dan data yang anda masukkan tidak valid, silahkan hubungi support untuk mendapatkan "
                                  "akses...!"));
        return;
    }
    const QDate server = QDate::fromString(q.text(QStringLiteral("tgl_server")).left(10), QStringLiteral("yyyy-MM-dd"));
    // A user without an expiry date counts as expired, as at the login.
    if (q.isNull(QStringLiteral("tgl_expired")) || server > q.date(QStringLiteral("tgl_expired"))) {
        ShowMsg(2, QStringLiteral("Maaf User ID sudah expired, silahkan hubungi support untuk mendapatkan akses...!"));
        return;
    }
    if (refusesBlockedUser() && q.text(QStringLiteral("flg_block")) == QStringLiteral("Y")) {
        ShowMsg(2, QStringLiteral("Maaf User ID yang anda masukkan terblokir..., harap buka dengan Reset Blokir...!"));
        return;
    }
    if (!IsBankMailAddress(typedAddress())) {
        ShowMsg(2, QStringLiteral("Maaf Format Email yang anda masukkan harus ") + BankMailSample + QStringLiteral("...!"));
        return;
    }
    foundUserId_ = q.text(QStringLiteral("user_id"));
    foundName_ = q.text(QStringLiteral("nama"));
    bt_kirim->setEnabled(false);
    ResendCountdown = ResendSeconds;
    Timer1->start();
    lockIdentity(true);
    ApprovalCode = DrawSecureNumber();

    QStringList script = NewScript();
    script << queueMail(subjectFor(texts_.codeSubject),
                        {MailLine(QStringLiteral("Dear ") + foundName_ + u','), MailLine(QString()),
                         QStringLiteral("CONCAT(%1, %2, ' Jam : ', CURTIME())").arg(MailLine(texts_.codeIntro), kMailDate),
                         MailLine(QString()), MailLine(QStringLiteral("Kode Persetujuan Anda : ") + QString::number(*ApprovalCode)),
                         MailLine(QString()), MailLine(texts_.codeDisclaimer),
                         MailLine(QStringLiteral("Harap segera laporkan ke team development Core Banking Zentara")),
                         MailLine(QStringLiteral("Terima Kasih")),
                         QStringLiteral("CONCAT('Waktu Server : ', %1)").arg(ServerDateTimeSql())},
                        typedAddress());
    SaveOptions options;
    options.question = SaveQuestion::Kirim;
    if (SaveScriptWithRetry(script, objectName(), options))
        ShowMsg(1, QStringLiteral("Kode Persetujuan telah dikirimkan ke email ") + typedAddress() + QStringLiteral("..."));
}

void SelfServiceForm::Timer1Timer()
{
    if (ResendCountdown != 0) {
        bt_kirim->setEnabled(false);
        bt_kirim->setText(ResendCaption(ResendCountdown));
        --ResendCountdown;
        return;
    }
    Timer1->stop();
    bt_kirim->setText(kKirimCaption);
    bt_kirim->setEnabled(true);
    lockIdentity(false);
}

void SelfServiceForm::kode_persetujuanChange()
{
    // The code as the e-mail wrote it: plain digits, no leading zeros.
    if (!ApprovalCode || kode_persetujuan->text().trimmed() != QString::number(*ApprovalCode))
        return;
    Timer1->stop();
    bt_kirim->setEnabled(false);
    lockIdentity(true);
    kode_persetujuan->setEnabled(false);
    bt_prosesClick();
}

void SelfServiceForm::bt_closeClick() { reject(); }

void SelfServiceForm::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::reject();
}
