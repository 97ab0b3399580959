/*
 * Shows a request to an authoriser as names and values and turns his password into an answer, left
 * in the dialog's tag. LoadRequestText fills the grid; both answer buttons end in answer(), which
 * looks the password up in the database before it sets the tag. Meanwhile Timer1 counts
 * KonfirmasiCountdown down and closes the dialog as the Close button would, unless the mouse
 * enters first. The countdown, the named authoriser and the pointer to the dialog are globals, so
 * they serve one dialog at a time.
 */
#include "security/KonfirmasiOtorisasi.h"

#include "core/CekPassword.h"
#include "core/Cipher.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationRules.h"
#include "security/AuthoriserList.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {
const QString kCloseCaption = QStringLiteral("Close");
}

Tfr_KonfirmasiOtorisasi::Tfr_KonfirmasiOtorisasi(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_KonfirmasiOtorisasi"));
    setWindowTitle(QStringLiteral("Form Konfirmasi Otorisasi"));
    setSizeGripEnabled(true);
    resize(460, 420);

    lst_data_konfirmasi = new QTableWidget(0, 2, this);
    lst_data_konfirmasi->setObjectName(QStringLiteral("lst_data_konfirmasi"));
    lst_data_konfirmasi->setHorizontalHeaderLabels({QStringLiteral("Nama Field"), QStringLiteral("Nilai Field")});
    lst_data_konfirmasi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lst_data_konfirmasi->setSelectionBehavior(QAbstractItemView::SelectRows);
    lst_data_konfirmasi->setSelectionMode(QAbstractItemView::SingleSelection);
    lst_data_konfirmasi->verticalHeader()->hide();
    lst_data_konfirmasi->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lst_data_konfirmasi->horizontalHeader()->setStretchLastSection(true);
    lst_data_konfirmasi->setColumnWidth(0, 150);

    Label1 = new QLabel(QStringLiteral("Alasan Penolakan"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    alasan = new QPlainTextEdit(this);
    alasan->setObjectName(QStringLiteral("alasan"));
    alasan->setFixedHeight(64);
    Label1->setBuddy(alasan);

    bt_tolak = MakeFormButton(this, "bt_tolak", QStringLiteral("Ditolak"));
    bt_save = MakeFormButton(this, "bt_save", QStringLiteral("Confirm"));
    bt_close = MakeFormButton(this, "bt_close", kCloseCaption);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bt_tolak);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lst_data_konfirmasi, 1);
    layout->addWidget(Label1);
    layout->addWidget(alasan);
    layout->addLayout(buttons);
    setTabOrder(lst_data_konfirmasi, alasan);
    setTabOrder(alasan, bt_save);
    setTabOrder(bt_save, bt_tolak);
    setTabOrder(bt_tolak, bt_close);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick a second, so KonfirmasiCountdown counts in seconds.
    Timer1->setInterval(1000);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_KonfirmasiOtorisasi::bt_saveClick);
    connect(bt_tolak, &QPushButton::clicked, this, &Tfr_KonfirmasiOtorisasi::bt_tolakClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_KonfirmasiOtorisasi::bt_closeClick);
    connect(Timer1, &QTimer::timeout, this, &Tfr_KonfirmasiOtorisasi::Timer1Timer);
    // A mouse that already stands over the dialog and moves on to a button or the grid gives an
    // Enter event to that child only, so the filter sits on these as well as on the dialog.
    for (QWidget* w : std::initializer_list<QWidget*>{this, bt_tolak, bt_save, bt_close, lst_data_konfirmasi})
        w->installEventFilter(this);

    // Without this, an authoriser named for an earlier request would still be the one whose
    // password is asked.
    KonfirmasiUserId.clear();
    KonfirmasiCountdown = AutoCloseSeconds(GetParam(QStringLiteral("AUTO_CLOSE_OTORISASI"), QStringLiteral("10")));
    fr_KonfirmasiOtorisasi = this;
}

Tfr_KonfirmasiOtorisasi::~Tfr_KonfirmasiOtorisasi()
{
    // A dialog created later may have taken the pointer over; it must not be cleared for that one.
    if (fr_KonfirmasiOtorisasi == this)
        fr_KonfirmasiOtorisasi = nullptr;
}

void Tfr_KonfirmasiOtorisasi::LoadRequestText(const QString& text)
{
    const QVector<RequestField> fields = RequestFields(NormaliseRequestText(text));
    lst_data_konfirmasi->setRowCount(int(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        lst_data_konfirmasi->setItem(i, 0, new QTableWidgetItem(fields[i].name));
        lst_data_konfirmasi->setItem(i, 1, new QTableWidgetItem(fields[i].value));
    }
}

void Tfr_KonfirmasiOtorisasi::bt_saveClick() { answer(2); }
void Tfr_KonfirmasiOtorisasi::bt_tolakClick() { answer(3); }

// The dialog ends as Accepted even after a wrong password, so a caller must judge by the tag and
// not by the dialog's result.
void Tfr_KonfirmasiOtorisasi::answer(int answerTag)
{
    QString typed;
    // A cancelled query counts as a blank password and takes the wrong-password path below.
    if (!PasswordQuery(QStringLiteral("Password Otorisasi"), QStringLiteral("Password"), typed))
        typed.clear();
    typed = typed.trimmed();
    // The authoriser named by the request form, else the one logged in here;
    // a blocked or expired authoriser may no longer answer, and a blank
    // password is never anyone's.
    const QString who = KonfirmasiUserId.isEmpty() ? QStringLiteral("`user`=%1").arg(QuotedStr(LoginUser))
                                                   : QStringLiteral("user_id=%1").arg(QuotedStr(KonfirmasiUserId));
    // A blank password becomes "0" without a query. Otherwise the count covers the password, the
    // user and his active state together; the places are filled in one pass, so a percent mark
    // inside a value is not taken for another place.
    const QString matches = typed.isEmpty()
        ? QStringLiteral("0")
        : GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.`user` WHERE password=%2 AND %3%4")
                          .arg(DbSecurity, QuotedStr(Md5Hex(typed)), who, ActiveUserCondition()));
    // Only a count of exactly one sets the tag. None, several, or a result that is not a number
    // leave it as it was.
    if (matches.trimmed() == QStringLiteral("1"))
        setTag(answerTag);
    else
        ShowMsgTitled(2, QStringLiteral("Salah Password"), QStringLiteral("Password salah !"));
    done(QDialog::Accepted);
}

void Tfr_KonfirmasiOtorisasi::bt_closeClick() { reject(); }

// The caption is written before the test, so a countdown from 10 shows 10 on the first tick and 0
// on the eleventh, which also closes the dialog.
void Tfr_KonfirmasiOtorisasi::Timer1Timer()
{
    bt_close->setText(QStringLiteral("Close (%1)").arg(KonfirmasiCountdown));
    if (KonfirmasiCountdown == 0) {
        Timer1->stop();
        bt_closeClick();
    }
    --KonfirmasiCountdown;
}

void Tfr_KonfirmasiOtorisasi::FormMouseEnter()
{
    Timer1->stop();
    // The last tick left its seconds in the caption, such as "Close (7)"; a stopped countdown must
    // not go on showing them.
    bt_close->setText(kCloseCaption);
}

bool Tfr_KonfirmasiOtorisasi::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches: the event still goes on to the base class, so the widgets react to
    // the mouse as usual.
    if (event->type() == QEvent::Enter)
        FormMouseEnter();
    return Tfr_template::eventFilter(watched, event);
}
