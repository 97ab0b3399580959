#include "security/AuthorisationRequestForm.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/PushNotice.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationRequest.h"
#include "security/AuthoriserList.h"
#include "security/KonfirmasiOtorisasi.h"

#include <QVBoxLayout>

namespace {

const QString kWaiting = QStringLiteral("Menunggu Otorisasi...");
const QString kApproved = QStringLiteral("Otorisasi DISETUJUI...");
const QString kRejected = QStringLiteral("Otorisasi DITOLAK...");
const QString kNoResponse = QStringLiteral("USER NOT RESPONDING...");
const QString kRejectedLine = QStringLiteral("----- Ditolak dengan alasan -----");
const QString kNoResponseReason = QStringLiteral("User tidak menanggapi, silahkan dicoba kembali...");

}  // namespace

AuthorisationRequestForm::AuthorisationRequestForm(QWidget* parent, const char* name, const QString& caption,
                                                   Protocol protocol, Variables variables)
    : Tfr_template(parent), MyQDaftarOtorisasi(&CreateDataModule()->MyCon2), protocol_(protocol), vars_(variables)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    MyQDaftarOtorisasi.setObjectName(QStringLiteral("MyQDaftarOtorisasi"));
    const AuthoriserChoice choice = MakeAuthoriserChoice(this);
    Label1 = choice.Label1;
    cb_otorisator = choice.cb_otorisator;
    bt_refresh = choice.bt_refresh;
    bt_refresh->setToolTip(QStringLiteral("Klik untuk mengupdate daftar"));
    Label3 = choice.Label3;
    status = choice.status;

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    alasan = new QPlainTextEdit(this);
    alasan->setObjectName(QStringLiteral("alasan"));
    alasan->setTabChangesFocus(false);
    alasan->setMinimumHeight(64);
    alasan->setMaximumHeight(96);
    Label2->setBuddy(alasan);
    if (protocol_.reasonCaption.isEmpty()) {
        // Only a rejection's reason appears here, when one comes.
        Label2->hide();
        alasan->hide();
    } else {
        Label2->setText(protocol_.reasonCaption);
        alasan->setToolTip(protocol_.reasonCaption);
        setTag(alasan, 1);
    }

    bt_save = MakeFormButton(this, "bt_save", QStringLiteral("Kirim"), QStringLiteral("Kirim Otorisasi"));
    bt_otorisasi = MakeFormButton(this, "bt_otorisasi", QStringLiteral("Otorisasi"), QStringLiteral("Otorisasi Langsung"));
    bt_close = MakeFormButton(this, "bt_close", QStringLiteral("Batal"), QStringLiteral("Batalkan Otorisasi"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cb_otorisator, 0, 1);
    grid->addWidget(bt_refresh, 0, 2);
    details_ = new QGridLayout;
    grid->addLayout(details_, 1, 0, 1, 3);
    grid->addWidget(Label2, 2, 0, Qt::AlignTop);
    grid->addWidget(alasan, 2, 1, 1, 2);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(status, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    leftButtons_ = new QHBoxLayout;
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(leftButtons_);
    buttons->addStretch();
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_otorisasi);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(cb_otorisator, bt_refresh);
    setTabOrder(bt_refresh, alasan);
    setTabOrder(alasan, bt_save);
    setTabOrder(bt_save, bt_otorisasi);
    setTabOrder(bt_otorisasi, bt_close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    TrayIcon1 = new QSystemTrayIcon(this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));

    connect(cb_otorisator, &QComboBox::currentIndexChanged, this, &AuthorisationRequestForm::cb_otorisatorClick);
    connect(bt_refresh, &QPushButton::clicked, this, &AuthorisationRequestForm::Button1Click);
    connect(bt_save, &QPushButton::clicked, this, &AuthorisationRequestForm::bt_saveClick);
    connect(bt_otorisasi, &QPushButton::clicked, this, &AuthorisationRequestForm::bt_otorisasiClick);
    connect(bt_close, &QPushButton::clicked, this, &AuthorisationRequestForm::bt_closeClick);
    connect(Timer1, &QTimer::timeout, this, &AuthorisationRequestForm::Timer1Timer);
}

AuthorisationRequestForm::~AuthorisationRequestForm() { Timer1->stop(); }

void AuthorisationRequestForm::setVisible(bool visible)
{
    if (visible) {
        SizeBeforeFirstShow(this);
        // A caller that captions the reason for its own request (a return's
        // "Validasi Tutup Kas Teller") is asked for that, not for the form's
        // default reason, when the reason is left blank.
        if (!protocol_.reasonCaption.isEmpty() && !Label2->text().trimmed().isEmpty())
            alasan->setToolTip(Label2->text().trimmed());
    }
    Tfr_template::setVisible(visible);
}

void AuthorisationRequestForm::FormActivate()
{
    Tfr_template::FormActivate();
    // Shown again while waiting (restored from the task bar): the request and
    // its id stay as they are, or its answer would never be read.
    if (Tag() == 1)
        return;
    AuthoriserFilterInput in;
    in.dbName = DbName;
    in.kodeKantor = LoginKodeKantor;
    in.kodeCabang = LoginKodeCabang;
    in.nominal = *vars_.nominal;
    if (BackDateMode) {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi Backdate harus melalu otorisasi...!"));
        in.mode = AuthoriserMode::BackDate;
    } else if (const auto mode = flagMode()) {
        // A request that only a special kind of authoriser answers (a
        // payment beyond this month's bill goes to those of back-dated
        // work): the caller names why, so that the teller knows what is
        // asked and of whom.
        if (!requestReason_.trimmed().isEmpty())
            ShowMsg(2, QStringLiteral("Maaf, Transaksi tidak dapat dilanjutkan..!\nAlasan otorisasi: ") + requestReason_.trimmed());
        in.mode = *mode;
    } else {
        ShowMsg(2, AuthorityWarning(requestReason_));
        in.requestKey = *vars_.modul;
        in.tob = *vars_.tob;
        in.excludeUserId = excludedUserId();
    }
    OpenAuthoriserList(MyQDaftarOtorisasi, BuildAuthoriserFilter(in, QuotedStr));
    FillAuthoriserCombo(cb_otorisator, MyQDaftarOtorisasi);
    cb_otorisatorClick();
    *vars_.id = QStringLiteral("0");
}

void AuthorisationRequestForm::cb_otorisatorClick()
{
    FollowAuthoriserChoice(cb_otorisator, MyQDaftarOtorisasi);
    authoriserChosen();
    if (Tag() == 1)
        return;
    const bool own = IsOwnAuthoriserChoice(cb_otorisator->currentData().toString());
    bt_save->setEnabled(!own);
    bt_otorisasi->setEnabled(!own);
}

void AuthorisationRequestForm::Button1Click()
{
    RefreshAuthoriserList(cb_otorisator, MyQDaftarOtorisasi);
    cb_otorisatorClick();
}

bool AuthorisationRequestForm::mayAct()
{
    if (!CheckRequiredFields())
        return false;
    return !IsOwnAuthoriserChoice(cb_otorisator->currentData().toString());
}

QString AuthorisationRequestForm::reasonText() const
{
    QString text = alasan->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void AuthorisationRequestForm::bt_saveClick()
{
    if (!mayAct())
        return;
    FollowAuthoriserChoice(cb_otorisator, MyQDaftarOtorisasi);
    const QString userId = MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
    const QString userName = MyQDaftarOtorisasi.text(QStringLiteral("user_name"));
    const QString sent = requestText(TextUse::Send);
    QString id;
    try {
        id = InsertAuthorisationRow({userId, rowModul(), sent, *vars_.subject, RequestOpen});
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (id.isEmpty()) {
        ShowMsg(2, RequestNotSavedMessage);
        return;
    }
    *vars_.id = id;
    requestSent(id, userId, userName);
    if (OtorisasiAndroid == QStringLiteral("YA"))
        sendPushNotice(id, userId, requestText(TextUse::PushBody));
    setWaiting();
}

void AuthorisationRequestForm::sendPushNotice(const QString& id, const QString& userId, const QString& body)
{
    // The notice only wakes the authoriser's phone: the request waits in its
    // row whether or not the notice arrives.
    QStringList fields{QStringLiteral("title=") + *vars_.subject, QStringLiteral("body=") + body,
                       QStringLiteral("id_otorisasi=") + id};
    try {
        SendAuthPush(fields, userId, objectName());
    } catch (const zdb::DbError&) {
    }
}

void AuthorisationRequestForm::setWaiting()
{
    setTag(1);
    status->setText(kWaiting);
    for (QWidget* w : std::initializer_list<QWidget*>{cb_otorisator, bt_save, bt_refresh, bt_otorisasi})
        w->setEnabled(false);
    Timer1->start();
}

void AuthorisationRequestForm::setIdle(bool withAuthoriser)
{
    setTag(0);
    cb_otorisator->setEnabled(withAuthoriser ? true : cb_otorisator->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{bt_save, bt_refresh, bt_otorisasi})
        w->setEnabled(true);
}

void AuthorisationRequestForm::setApproved()
{
    setTag(2);
    status->setText(kApproved);
    bt_close->setText(ContinueCaption);
    bt_close->setEnabled(true);
}

void AuthorisationRequestForm::appendToReason(const QString& text)
{
    // An empty line, the separator and the text, as lines added below what
    // the memo holds (an empty memo starts with the empty line).
    const QString before = alasan->toPlainText();
    alasan->setPlainText((before.isEmpty() ? QString() : before + u'\n') + u'\n' + kRejectedLine + u'\n' + text);
    alasan->setVisible(true);
}

void AuthorisationRequestForm::Timer1Timer()
{
    Timer1->stop();
    pollStarting();
    QString answer;
    QString reason;
    try {
        answer = ReadRequestAnswer(*vars_.id, protocol_.knowsNoResponse);
        if (answer == RequestRejected)
            reason = ReadRejectionReason(*vars_.id);
    } catch (const zdb::DbError&) {
        // A failed read is no answer: the request keeps waiting and the
        // requester may still withdraw it.
        Timer1->start();
        return;
    }
    if (answer == RequestApproved) {
        setApproved();
    } else if (answer == RequestRejected) {
        appendToReason(reason);
        rejected(reason);
        status->setText(kRejected);
        if (protocol_.rejectionIsFinal) {
            setTag(3);
            bt_close->setText(ContinueCaption);
            bt_close->setEnabled(true);
        } else {
            setIdle(false);
        }
    } else if (answer == RequestNoResponse) {
        appendToReason(kNoResponseReason);
        status->setText(kNoResponse);
        setIdle(false);
    } else {
        Timer1->start();
    }
}

void AuthorisationRequestForm::bt_otorisasiClick()
{
    if (!mayAct())
        return;
    FollowAuthoriserChoice(cb_otorisator, MyQDaftarOtorisasi);
    const QString userId = MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
    setTag(1);
    status->setText(kWaiting);
    for (QWidget* w : std::initializer_list<QWidget*>{cb_otorisator, bt_save, bt_refresh, bt_otorisasi})
        w->setEnabled(false);
    Timer1->stop();

    int answer = 0;
    {
        Tfr_KonfirmasiOtorisasi dialog(this);
        dialog.bt_tolak->hide();  // no rejection at the requester's workstation
        dialog.LoadRequestText(requestText(TextUse::Approver));
        KonfirmasiUserId = userId;
        ExecModal(dialog);
        answer = dialog.Tag();
    }
    if (answer == 2) {
        QString id;
        try {
            id = InsertAuthorisationRow({userId, rowModul(), requestText(TextUse::ApprovedRow), *vars_.subject,
                                         RequestApproved});
            if (id.isEmpty())
                ShowMsg(2, RequestNotSavedMessage);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        if (!id.isEmpty()) {
            *vars_.id = id;
            approvedHere(userId, GetUserFullName(userId));
            setApproved();
            return;
        }
    }
    status->clear();
    setIdle(true);
}

void AuthorisationRequestForm::bt_closeClick()
{
    if (Tag() != 1) {
        reject();
        return;
    }
    WithdrawRequest(*vars_.id);
    status->clear();
    Timer1->stop();
    setIdle(true);
}

void AuthorisationRequestForm::reject()
{
    if (Tag() == 1) {
        if (!ShowMsg(3, QStringLiteral("Yakin membatalkan Permintaan Otorisasi ?")))
            return;
        Timer1->stop();
        WithdrawRequest(*vars_.id);
    }
    Tfr_template::reject();
}

void AuthorisationRequestForm::showBalloon(const QString& text)
{
    lastBalloon_ = text;
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        TrayIcon1->show();
        TrayIcon1->showMessage(QStringLiteral("Update Status :"), text);
    }
}
