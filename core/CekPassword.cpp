#include "core/CekPassword.h"

#include "core/Cipher.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kWrongPassword = QStringLiteral("Password salah !");

// The shared look of both dialogs: a fixed 281 x 160 form with the label,
// the masked password field and the OK button centred in a framed bevel.
void buildPasswordForm(Tfr_template* form, const QString& caption, const QString& prompt, QLineEdit*& edit,
                       QPushButton*& ok)
{
    form->setWindowTitle(caption);
    form->setFixedSize(281, 160);
    auto* outer = new QVBoxLayout(form);
    auto* bevel = new QFrame(form);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::StyledPanel);
    bevel->setFrameShadow(QFrame::Sunken);
    outer->addWidget(bevel);
    auto* layout = new QVBoxLayout(bevel);
    auto* label = new QLabel(prompt, bevel);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    edit = new QLineEdit(bevel);
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setEchoMode(QLineEdit::Password);
    edit->setAlignment(Qt::AlignCenter);
    ok = new QPushButton(QStringLiteral("&Ok"), bevel);
    ok->setObjectName(QStringLiteral("bt_simpan"));
    ok->setDefault(true);
    ok->setProperty("zEnterPresses", true);  // Enter from the field answers
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    edit->setFocus();
}

bool anyRow(const QString& countQuery) { return GetSQLValue(countQuery).trimmed() != QStringLiteral("0"); }

// A blank password is refused before any digest is compared: the digest of
// nothing would match a user stored without a password.
bool blankPasswordRefused(Tfr_template* form, const QLineEdit* edit)
{
    if (!IsBlank(edit->text()))
        return false;
    ShowMsg(2, kWrongPassword);
    form->done(QDialog::Accepted);
    return true;
}

}  // namespace

QString ActiveUserCondition()
{
    const QString today = SystemDate.isValid() ? SqlDate(SystemDate) : QStringLiteral("CURDATE()");
    return QStringLiteral(" and flg_block='N' and tgl_expired>%1").arg(today);
}

std::optional<QStringList> AuthoriserLevels(const QString& setting)
{
    QStringList levels;
    for (QString item : setting.split(u',')) {
        item = item.trimmed();
        if (item.size() >= 2 && (item.front() == u'\'' || item.front() == u'"') && item.back() == item.front())
            item = item.mid(1, item.size() - 2).trimmed();
        if (item.isEmpty())
            return std::nullopt;
        for (QChar c : item)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        levels << item;
    }
    return levels;
}

Tfr_CekPassword::Tfr_CekPassword(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_CekPassword"));
    buildPasswordForm(this, QStringLiteral("Cek Password Otorisator"), QStringLiteral("Masukkan Password Otorisasi"),
                      Edit1, bt_simpan);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_CekPassword::bt_simpanClick);
    fr_CekPassword = this;
}

Tfr_CekPassword::~Tfr_CekPassword()
{
    if (fr_CekPassword == this)
        fr_CekPassword = nullptr;
}

void Tfr_CekPassword::bt_simpanClick()
{
    if (blankPasswordRefused(this, Edit1))
        return;
    const QString digest = Md5Hex(Edit1->text().trimmed());
    const auto levels = AuthoriserLevels(GetParam(QStringLiteral("LEVEL_OTORISASI_BACKDATE"), QStringLiteral("1")));
    bool accepted = false;
    if (levels) {
        QStringList quoted;
        for (const QString& level : *levels)
            quoted << QuotedStr(level);
        accepted = anyRow(QStringLiteral("select count(*) as hasil from %1.user where level in (%2) and password=%3%4")
                              .arg(DbName, quoted.join(u','), QuotedStr(digest), ActiveUserCondition()));
    }
    if (accepted)
        setTag(0);
    else
        ShowMsg(2, kWrongPassword);
    done(QDialog::Accepted);
}

Tfr_CekMyPassword::Tfr_CekMyPassword(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_CekMyPassword"));
    buildPasswordForm(this, QStringLiteral("Cek My Password"), QStringLiteral("Masukkan Password Anda"), Edit1,
                      bt_simpan);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_CekMyPassword::bt_simpanClick);
    // The lock never stays on top of other programs' windows. A lock come
    // by time-out is shown only while this program is the one in use (the
    // main menu waits for that), so it takes the keyboard as any dialog.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    fr_CekMyPassword = this;
}

Tfr_CekMyPassword::~Tfr_CekMyPassword()
{
    if (fr_CekMyPassword == this)
        fr_CekMyPassword = nullptr;
}

void Tfr_CekMyPassword::bt_simpanClick()
{
    if (blankPasswordRefused(this, Edit1))
        return;
    const QString digest = QuotedStr(Md5Hex(Edit1->text().trimmed()));
    const QString active = ActiveUserCondition();
    // Any administrator may unlock a locked workstation, besides its user.
    if (anyRow(QStringLiteral("select count(*) as hasil from %1.user where level=1 and password=%2%3")
                   .arg(DbName, digest, active))
        || anyRow(QStringLiteral("select count(*) as hasil from %1.user where user=%2 and password=%3%4")
                      .arg(DbName, QuotedStr(LoginUser), digest, active)))
        setTag(0);
    else
        ShowMsg(2, kWrongPassword);
    done(QDialog::Accepted);
}

bool AskAuthoriserPassword()
{
    auto form = std::make_unique<Tfr_CekPassword>();
    form->setTag(1);
    ExecModal(*form);
    return form->Tag() == 0;
}
