/*
 * Runs the main window from login to log-out. Menu clicks pass through runLeaf to the command
 * register, where RegisterMenuFormCommands enters the form's own handlers. After SetupAfterLogin,
 * Timer2 drives a one-second tick for status, business date, news, update check and idle lock,
 * while Timer3 polls authorisation requests and TimerDb tests the connection. These three stop
 * their timer while they work, because a message box runs an event loop in which the timer could
 * fire again. Closing goes through closeEvent to FormClose, which stops the timers and logs the
 * user out before it disconnects.
 */
#include "app/Menu.h"

#include "app/Calculator.h"
#include "app/MenuRights.h"
#include "app/MenuSession.h"
#include "app/MenuTree.h"
#include "app/Skins.h"
#include "core/CekPassword.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/IniFile.h"
#include "core/Locks.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationPoll.h"
#include "security/AuthoriserList.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextStream>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

namespace {

const QString kMenuConfig = QStringLiteral("Configuration");
constexpr int kSideBarButtonWidth = 17;
constexpr int kSidePanelWidth = 217;
constexpr int kSidePanelOpenWidth = 200;

// Reads from the file named by IniFileName, so FormCreate sets that name before it asks for the
// first setting.
QString menuSetting(const QString& key, const QString& defaultValue)
{
    return ReadIniString(IniFileName, kMenuConfig, key, defaultValue);
}

void writeMenuSetting(const QString& key, const QString& value) { WriteIniString(IniFileName, kMenuConfig, key, value); }

QString statusDate(const QDate& date) { return date.toString(QStringLiteral("dd MMM yyyy")); }

// Builds the same text as LoginKey in app/LoginRules.cpp: " budi " gives "LOGIN_BUDI". FormClose
// releases the computer's registration under this key, so the two must stay alike.
QString loginKey() { return QStringLiteral("LOGIN_") + LoginUser.trimmed().toUpper(); }

// Swallows every input event of the program while it lives: the keys, the
// mouse's clicks and wheel, touches and context menus of any window. A
// press of the mouse, a touch or a pen on one of the program's windows is
// the user turning to it and calls `pressed` (the press itself is still
// swallowed).
class InputShield : public QObject {
public:
    InputShield(QObject* parent, std::function<void()> pressed) : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            // Seen for the window and maybe again for the widget under
            // the mouse: the lock is shown once.
            if (pressed_)
                pressed_();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletRelease:
            return true;
        // Paint, timer and other events pass, so the windows still redraw and running timers still
        // fire while the input is held back.
        default:
            return false;
        }
    }

private:
    std::function<void()> pressed_;
};

// Asks the running event loops to end. Without a running loop there is
// nothing to end, and asking would make every later loop return at once.
void requestApplicationEnd()
{
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

// The background picture, kept in proportion to the area it fills.
class BackgroundPicture : public QLabel {
public:
    using QLabel::QLabel;
    void setPicture(const QPixmap& picture)
    {
        picture_ = picture;
        rescale();
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        rescale();
    }

private:
    // Scales from the kept original and not from the pixmap on show, so repeated resizing costs no
    // sharpness. A picture of 800 x 600 in an area of 400 x 400 is shown at 400 x 300; a null
    // picture clears the label.
    void rescale()
    {
        setPixmap(picture_.isNull() ? QPixmap() : picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    QPixmap picture_;
};

// The hint shows in the status bar as well.
QPushButton* sideButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    QPushButton* b = MakeFormButton(parent, name, caption, hint);
    b->setStatusTip(hint);
    return b;
}

QCheckBox* sideCheck(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QTimer* menuTimer(QObject* parent, const char* name, int intervalMs)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(intervalMs);
    return t;
}

}  // namespace

// The menu can be made before any data module exists; the two queries then start without a
// connection, and TimerDbTimer gives MyQQReconnect its connection before each use.
Tfr_menu::Tfr_menu(QWidget* parent)
    : QDialog(parent),
      MyQReconnect(dm_qln1 ? &dm_qln1->MyCon2 : nullptr),
      MyQQReconnect(dm_qln1 ? &dm_qln1->MyCon2 : nullptr)
{
    setObjectName(QStringLiteral("fr_menu"));
    setWindowTitle(QStringLiteral("Menu Utama"));
    fr_menu = this;
    buildLayout();
    FormCreate();
    // Done before the window is first shown: changing the flags of a visible window hides it.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Installed on the application and not on this window, so that eventFilter sees the wheel
    // events of every window.
    qApp->installEventFilter(this);
}

// Null is how the registered commands notice that the menu is gone. The test keeps a newer menu's
// pointer when an older one is destroyed.
Tfr_menu::~Tfr_menu()
{
    if (fr_menu == this)
        fr_menu = nullptr;
}

void Tfr_menu::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Each leaf of the menu ends in runLeaf. The items must exist before the loops below, and
    // before FormCreate, look them up by name.
    BuildMainMenu(*MainMenu1, [this](QAction* item) { runLeaf(item); });
    // The result of MenuItem is used unchecked here, so these four names must exist in the built
    // menu.
    for (const char* name : {"Mfr_SkinOn", "Mfr_SkinOff", "Mfr_DbMonitor", "Mfr_BackGround"})
        MenuItem(QString::fromLatin1(name))->setCheckable(true);
    // Skin items are recognised by their caption being a skin's name. Being checkable is what
    // later lets the tick marks move among them.
    for (const QString& skin : SkinNames())
        for (QAction* a : MainMenu1->findChildren<QAction*>())
            if (a->text() == skin)
                a->setCheckable(true);
    // Thirteen top menus fit the window's width with a compact spacing.
    MainMenu1->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 3px 4px; }"));
    layout->setMenuBar(MainMenu1);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    my_background = new BackgroundPicture(this);
    my_background->setObjectName(QStringLiteral("my_background"));
    my_background->setAlignment(Qt::AlignCenter);
    // Without an explicit minimum the label would ask for at least its pixmap's size, and the
    // window could not be made smaller than the picture last scaled.
    my_background->setMinimumSize(1, 1);
    my_background->hide();
    auto* centre = new QWidget(this);
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->addWidget(my_background);
    body->addWidget(centre, 1);

    sPanelKanan = new QFrame(this);
    sPanelKanan->setObjectName(QStringLiteral("sPanelKanan"));
    static_cast<QFrame*>(sPanelKanan)->setFrameShape(QFrame::StyledPanel);
    sPanelKanan->setFixedWidth(kSidePanelWidth);
    auto* side = new QHBoxLayout(sPanelKanan);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(2);
    bt_side_bar = new QToolButton(sPanelKanan);
    bt_side_bar->setObjectName(QStringLiteral("bt_side_bar"));
    bt_side_bar->setToolTip(QStringLiteral("Show/Hide Side Bar"));
    bt_side_bar->setStatusTip(QStringLiteral("Show/Hide Side Bar"));
    bt_side_bar->setText(QStringLiteral("\u25b8"));
    bt_side_bar->setFixedWidth(kSideBarButtonWidth);
    bt_side_bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    side->addWidget(bt_side_bar);
    auto* content = new QWidget(sPanelKanan);
    // bt_side_barClick finds this widget by its name to hide and show it; the button stays outside
    // it, so it remains reachable when the panel is folded.
    content->setObjectName(QStringLiteral("sPanelKananIsi"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(4, 6, 6, 6);
    chk_otorisasi = sideCheck(content, "chk_otorisasi", QStringLiteral("Ready for Authorization"));
    chk_skin_enable = sideCheck(content, "chk_skin_enable", QStringLiteral("Skin Enable"));
    chk_bg_enable = sideCheck(content, "chk_bg_enable", QStringLiteral("Background Picture Enable"));
    chk_notification = sideCheck(content, "chk_notification", QStringLiteral("Show Notification System"));
    for (QCheckBox* c : {chk_otorisasi, chk_skin_enable, chk_bg_enable, chk_notification})
        contentLayout->addWidget(c);
    sMemo1 = new QPlainTextEdit(content);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    sMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    contentLayout->addWidget(sMemo1, 1);
    bt_simulasi_kredit = sideButton(content, "bt_simulasi_kredit", QStringLiteral("Simulasi Kredit"), QStringLiteral("Simulasi Kredit"));
    bt_last_info = sideButton(content, "bt_last_info", QStringLiteral("Notifikasi Terakhir"),
                              QStringLiteral("Tampilkan Notifikasi Terakhir dari System"));
    sBitBtn1 = sideButton(content, "sBitBtn1", QStringLiteral("Daftar IP Online"), QStringLiteral("IP User Online"));
    bt_UserBlokir = sideButton(content, "bt_UserBlokir", QStringLiteral("Daftar User Blokir"), QStringLiteral("IP User Online"));
    for (QPushButton* b : {bt_simulasi_kredit, bt_last_info, sBitBtn1, bt_UserBlokir})
        contentLayout->addWidget(b);
    side->addWidget(content, 1);
    body->addWidget(sPanelKanan);
    layout->addLayout(body, 1);

    sPanel1 = new QFrame(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setFixedHeight(72);
    auto* bottom = new QVBoxLayout(sPanel1);
    bottom->setContentsMargins(4, 2, 4, 2);
    label_perusahaan = new QLabel(sPanel1);
    label_perusahaan->setObjectName(QStringLiteral("label_perusahaan"));
    label_perusahaan->setAlignment(Qt::AlignCenter);
    QFont bold = label_perusahaan->font();
    bold.setBold(true);
    label_perusahaan->setFont(bold);
    bottom->addWidget(label_perusahaan);
    sMemoLog = new QPlainTextEdit(sPanel1);
    sMemoLog->setObjectName(QStringLiteral("sMemoLog"));
    sMemoLog->setReadOnly(true);
    sMemoLog->hide();
    bottom->addWidget(sMemoLog);
    layout->addWidget(sPanel1);

    sPanel4 = new QFrame(this);
    sPanel4->setObjectName(QStringLiteral("sPanel4"));
    sPanel4->setFixedHeight(26);
    // The label is in no layout on purpose: Timer4Timer moves it by hand, and a layout would put
    // it back.
    sLabelRunning = new QLabel(sPanel4);
    sLabelRunning->setObjectName(QStringLiteral("sLabelRunning"));
    sLabelRunning->move(0, 4);
    layout->addWidget(sPanel4);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const int widths[] = {125, 200, 280, 125};
    // The panels are addressed by position elsewhere: 0 database, 1 user, 2 hints and versions, 3
    // host and later the duration. Panel 2 takes the spare width.
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(panel, i == 2 ? 1 : 0);
        StatusPanels << panel;
    }
    layout->addWidget(StatusBar1);

    // Creating a timer does not start it. Timer4 and TimerDb start in FormCreate, Timer2 in
    // SetupAfterLogin, Timer3 with the authorisation box, and TimerUpdater when an update check is
    // asked for or an hour of the session is full.
    Timer1 = menuTimer(this, "Timer1", 1000);
    Timer2 = menuTimer(this, "Timer2", 1000);
    Timer3 = menuTimer(this, "Timer3", 30000);
    Timer4 = menuTimer(this, "Timer4", 1000);
    TimerDb = menuTimer(this, "TimerDb", 30000);
    TimerUpdater = menuTimer(this, "TimerUpdater", 3000);
    connect(Timer2, &QTimer::timeout, this, &Tfr_menu::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &Tfr_menu::Timer3Timer);
    connect(Timer4, &QTimer::timeout, this, &Tfr_menu::Timer4Timer);
    connect(TimerDb, &QTimer::timeout, this, &Tfr_menu::TimerDbTimer);
    connect(TimerUpdater, &QTimer::timeout, this, &Tfr_menu::TimerUpdaterTimer);

    TrayIcon1 = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    connect(TrayIcon1, &QSystemTrayIcon::activated, TrayIcon1, &QSystemTrayIcon::hide);
    Updater.notify = [this](const QString& text) { ShowNotice(text); };
    Updater.terminate = [this] { TerminateApplication(); };

    connect(bt_side_bar, &QToolButton::clicked, this, &Tfr_menu::bt_side_barClick);
    // Ticking a box, by hand or by the program, runs its behaviour.
    connect(chk_skin_enable, &QCheckBox::toggled, this, &Tfr_menu::chk_skin_enableClick);
    connect(chk_bg_enable, &QCheckBox::toggled, this, &Tfr_menu::chk_bg_enableClick);
    connect(chk_notification, &QCheckBox::toggled, this, &Tfr_menu::chk_notificationClick);
    connect(chk_otorisasi, &QCheckBox::toggled, this, &Tfr_menu::chk_otorisasiClick);
    connect(bt_last_info, &QPushButton::clicked, this, &Tfr_menu::bt_last_infoClick);
    connect(sBitBtn1, &QPushButton::clicked, this, &Tfr_menu::sBitBtn1Click);
    connect(bt_UserBlokir, &QPushButton::clicked, this, &Tfr_menu::bt_UserBlokirClick);
    connect(bt_simulasi_kredit, &QPushButton::clicked, this, &Tfr_menu::bt_simulasi_kreditClick);

    resize(741, 496);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool Tfr_menu::connectionOpen() const { return dm_qln1 && dm_qln1->MyCon2.isConnected(); }

void Tfr_menu::FormCreate()
{
    IniFileName = AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
    // Any stored value other than "1" counts as off. skinOn writes the state back, so a missing
    // key is in the file after the first start.
    if (menuSetting(QStringLiteral("SkinAktif"), QStringLiteral("0")) != QStringLiteral("1")) {
        skinOn(false);
    } else {
        const QString skin = SkinOfStoredName(menuSetting(QStringLiteral("Skin"), QStringLiteral("WLM (internal)")));
        SetSkinName(skin);
        skinOn(true);
        for (QAction* a : MainMenu1->findChildren<QAction*>())
            if (a->isCheckable() && SkinNames().contains(a->text()))
                a->setChecked(a->text() == skin);
    }
    // The central settings need the database; a menu made for an update
    // check before any login goes with their defaults.
    int pollInterval = 30000;
    if (connectionOpen()) {
        sLabelRunning->setText(GetParam(QStringLiteral("FLASH_NEWS"), QString()));
        sLabelRunning->adjustSize();
        SysAktifTutupTransaksi = GetParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QString());
        SysAktifEomOtomatis = GetParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK"));
        // toInt gives 0 for a text that is no number, so an empty, worded, zero or negative
        // setting leaves the 30 seconds in place. "15000" makes the poll run every 15 seconds.
        const int interval = GetParam(QStringLiteral("INTERVAL_OTORISASI"), QStringLiteral("30000")).trimmed().toInt();
        if (interval > 0)
            pollInterval = interval;
    }
    Timer3->setInterval(pollInterval);
    PublicIP = QStringLiteral("N/A");
    ScreenTimeOutMinutes = ScreenTimeOutMinutesOf(menuSetting(QStringLiteral("ScreenTimeOut"), QStringLiteral("3")));
    // The printer index PrinterDefault is read by the print preview at each print.
    chk_bg_enable->setChecked(menuSetting(QStringLiteral("BackGroundAktif"), QStringLiteral("0")) == QStringLiteral("1"));
    chk_notification->setChecked(menuSetting(QStringLiteral("NotifikasiAktif"), QStringLiteral("0")) == QStringLiteral("1"));
    IdleSeconds();  // input is watched from here on
    Timer4->start();
    TimerDb->start();
}

void Tfr_menu::FormActivate()
{
    // The main window takes the whole screen, the screens open over it,
    // until the user leaves it smaller (written when the menu closes).
    if (menuSetting(QStringLiteral("ShowMaximize"), QStringLiteral("True")) == QStringLiteral("True"))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void Tfr_menu::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // As on every screen: a restore of the program after minimising it is
    // no activation, and the size the user left the window at stays.
    if (!e->spontaneous())
        FormActivate();
}

// Needs the globals the login fills in: company, user, office, schema and authoriser profile.
// Called after the constructor, which can run without any login.
void Tfr_menu::SetupAfterLogin(const QString& filterOtorisasi)
{
    FilterOtorisasi = filterOtorisasi;
    label_perusahaan->setText(CompanyName + u'\n' + CompanyAddress + u' ' + CompanyCity + u'\n' + CompanyPhoneFax);
    // The login user and his office follow the institution: two copies of
    // the program side by side (a teller's and his supervisor's) are told
    // apart on the task bar and in the window switcher.
    setWindowTitle(ApplicationTitle + QStringLiteral(" - ") + CompanyName + QStringLiteral(" - ") + LoginUser.trimmed()
                   + QStringLiteral(" (") + LoginKodeKantor.trimmed() + u')');
    // Until the first status tick: the schema and the server of the login.
    CreateDataModule();
    StatusPanels[0]->setText(QStringLiteral("Database : ") + DbName);
    StatusPanels[1]->setText(QStringLiteral("User : ") + LoginUser);
    StatusPanels[3]->setText(QStringLiteral("Host : ") + dm_qln1->MyCon2.settings().host);
    Timer2->start();
    // The tick starts the poll and runs it once at once, so FilterOtorisasi has to be set before
    // this line.
    if (!IsBlank(AuthoriserProfile))
        chk_otorisasi->setChecked(true);
    ApplyMenuRights(*MainMenu1, MenuRightsWalk::Login, leafRuns);
}

void Tfr_menu::StartUpdateTimer(bool manual)
{
    // The flag is set before the timer starts, so the run that follows three seconds later finds
    // it. Without it an already pending manual request is left standing, not cleared.
    if (manual)
        Updater.ManualUpdateRequested = true;
    TimerUpdater->start();
}

// Null when no item has this name.
QAction* Tfr_menu::MenuItem(const QString& name) const { return MainMenu1->findChild<QAction*>(name); }

void Tfr_menu::runLeaf(QAction* item)
{
    // The check marks of the menu's own switches are set by their commands
    // alone; the click's automatic toggle is undone first.
    if (item->isCheckable())
        item->setChecked(!item->isChecked());
    // The register is searched by the item's object name; the caption is passed along and may
    // change without breaking the link.
    RunMenuCommand(item->objectName(), item->text(), this);
}

bool Tfr_menu::leafRuns(const QAction& item) { return FindMenuCommand(item.objectName()) != nullptr; }

// A leaf is an action with neither a submenu nor the role of a separator. Submenu titles stay
// enabled even if all their leaves are switched off.
void Tfr_menu::disableLeavesWithoutCommand()
{
    for (QAction* a : MainMenu1->findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && !FindMenuCommand(a->objectName()))
            SetMenuItemEnabled(a, false);
}

// ---- form behaviour -------------------------------------------------------

bool Tfr_menu::event(QEvent* e)
{
    // The hint of whatever is under the mouse, menu items included.
    if (e->type() == QEvent::StatusTip) {
        StatusPanels[2]->setText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}

void Tfr_menu::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog's closeEvent calls reject itself. The first reject therefore becomes a close, which asks
// and logs out; the one coming back from QDialog finds closing_ set and really hides the window.
// Without the flag the two would call each other endlessly.
void Tfr_menu::reject()
{
    if (closing_)
        QDialog::reject();
    else
        close();
}

void Tfr_menu::closeEvent(QCloseEvent* e)
{
    // The log-out has run already; a second close just finishes the window.
    if (closing_) {
        QDialog::closeEvent(e);
        return;
    }
    // TerminateApplication sets terminating_ so that a forced end is not held up by the question.
    if (!terminating_ && !ShowMsg(3, QStringLiteral("Keluar sekarang ?"))) {
        e->ignore();
        return;
    }
    // Set before FormClose, so that a close arriving while the log-out is still at work does not
    // start it again.
    closing_ = true;
    FormClose();
    QDialog::closeEvent(e);
}

void Tfr_menu::FormClose()
{
    writeMenuSetting(QStringLiteral("ShowMaximize"), isMaximized() ? QStringLiteral("True") : QStringLiteral("False"));
    // A logged-out menu runs nothing more.
    for (QTimer* t : {Timer1, Timer2, Timer3, Timer4, TimerDb, TimerUpdater})
        t->stop();
    // Releasing the registration and writing the log come before the disconnect further down, as
    // does the update of the user's row.
    ReleasePcLogin(loginKey());
    WriteUserLog(QStringLiteral("fr_menu"), true,
                 QStringLiteral("Logout Sukses : ") + LoginUser + QStringLiteral(" Tanggal System : ") + LongDateId(SystemDate)
                     + QStringLiteral(" IP : ") + GetLocalIP() + QStringLiteral(" OS User : ") + WinUserName().trimmed().toUpper());
    if (QDialog* expiredIds = FindOpenScreen(QStringLiteral("fr_DaftarNasabahExpiredKTP")))
        delete expiredIds;
    if (connectionOpen()) {
        RunSQL(QStringLiteral("update %1.`user` set flag=0, ip_address=%2 where user_id=%3")
                   .arg(DbSecurity, QuotedStr(QString()), QuotedStr(LoginUserId)));
        dm_qln1->MyCon2.disconnect();
    }
    // The data module lives until the program's end, where it is freed.
    requestApplicationEnd();
}

// close runs the whole log-out when the menu is still open. If closing_ was set earlier,
// closeEvent skips FormClose, and the last line still asks the event loops to end.
void Tfr_menu::TerminateApplication()
{
    terminating_ = true;
    close();
    requestApplicationEnd();
}

void Tfr_menu::AppRestart()
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    TerminateApplication();  // the log-out releases this computer's login registration
}

void Tfr_menu::mousePressEvent(QMouseEvent* e)
{
    // The window is dragged by its body as by its caption.
    if (e->button() == Qt::LeftButton && !isMaximized()) {
        dragging_ = true;
        // Measured from the corner of the frame, because move places the frame and not the area
        // inside it; otherwise the window would jump by the height of its caption.
        dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
        return;
    }
    QDialog::mousePressEvent(e);
}

void Tfr_menu::mouseMoveEvent(QMouseEvent* e)
{
    // The button is tested as well as the flag, so a release that went to another window ends the
    // dragging at the next move.
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        move(e->globalPosition().toPoint() - dragOffset_);
        return;
    }
    QDialog::mouseMoveEvent(e);
}

void Tfr_menu::mouseReleaseEvent(QMouseEvent* e)
{
    dragging_ = false;
    QDialog::mouseReleaseEvent(e);
}

bool Tfr_menu::eventFilter(QObject* watched, QEvent* event)
{
    // While the menu exists, the mouse wheel anywhere in the program moves
    // one row up or down, as the arrow keys do.
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QObject* target = QApplication::focusWidget();
        if (!target)
            target = watched;
        // The direction alone counts: an angle of 120 sends one Up, -120 one Down, and 240 still
        // one Up. The new event is a key press, so it passes this filter without being turned
        // again.
        QKeyEvent press(QEvent::KeyPress, wheel->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        // Swallowed, or the widget would scroll by itself as well. While a lock waits, the wheel
        // does not get this far: of the application's filters the one installed last, the
        // InputShield, is asked first.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tfr_menu::bt_side_barClick()
{
    QWidget* content = sPanelKanan->findChild<QWidget*>(QStringLiteral("sPanelKananIsi"));
    // The fixed width itself tells the state: at 17 pixels the panel is folded. The button's tag
    // mirrors it, 1 for folded and 0 for open.
    if (sPanelKanan->maximumWidth() <= kSideBarButtonWidth) {
        sPanelKanan->setFixedWidth(kSidePanelOpenWidth);
        content->show();
        Tfr_template::setTag(bt_side_bar, 0);
    } else {
        sPanelKanan->setFixedWidth(kSideBarButtonWidth);
        content->hide();
        Tfr_template::setTag(bt_side_bar, 1);
    }
}

// Engine, stored setting, both menu marks and the box are brought in line here, whichever of them
// started the change.
void Tfr_menu::skinOn(bool on)
{
    SetSkinEngineActive(on);
    writeMenuSetting(QStringLiteral("SkinAktif"), on ? QStringLiteral("1") : QStringLiteral("0"));
    MenuItem(QStringLiteral("Mfr_SkinOn"))->setChecked(on);
    MenuItem(QStringLiteral("Mfr_SkinOff"))->setChecked(!on);
    // A changed box fires toggled and leads back here through chk_skin_enableClick. That second
    // pass sets the value the box already has, which fires nothing, so it ends after one round.
    chk_skin_enable->setChecked(on);
}

void Tfr_menu::chk_skin_enableClick() { skinOn(chk_skin_enable->isChecked()); }
void Tfr_menu::Mfr_SkinOnClick() { skinOn(true); }
void Tfr_menu::Mfr_SkinOffClick() { skinOn(false); }

// The name is set before the engine is switched on. Choosing a skin thus also enables skins when
// they were off.
void Tfr_menu::SkinItemClick(const QString& item)
{
    QAction* chosen = MenuItem(item);
    if (!chosen)
        return;
    const QString skin = chosen->text();
    SetSkinName(skin);
    skinOn(true);
    writeMenuSetting(QStringLiteral("Skin"), skin);
    // Leaves exactly the chosen item ticked; other checkable items are passed over because their
    // caption is no skin name.
    for (QAction* a : MainMenu1->findChildren<QAction*>())
        if (a->isCheckable() && SkinNames().contains(a->text()))
            a->setChecked(a == chosen);
}

// An unreadable file gives a null pixmap: the old picture is cleared and the result is false.
bool Tfr_menu::loadBackground(const QString& file)
{
    const QPixmap picture(file);
    static_cast<BackgroundPicture*>(my_background)->setPicture(picture);
    return !picture.isNull();
}

// A cancelled dialog changes neither the picture nor the stored name.
bool Tfr_menu::chooseBackground()
{
    const QString file = AskOpenFileName(this, QStringLiteral("Buka File Gambar"), AppDir(),
                                         QStringLiteral("Gambar (*.png *.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"));
    if (file.isEmpty())
        return false;
    loadBackground(file);
    writeMenuSetting(QStringLiteral("NamaFileBackGround"), file);
    return true;
}

void Tfr_menu::chk_bg_enableClick()
{
    QAction* item = MenuItem(QStringLiteral("Mfr_BackGround"));
    if (!chk_bg_enable->isChecked()) {
        writeMenuSetting(QStringLiteral("BackGroundAktif"), QStringLiteral("0"));
        my_background->hide();
        item->setChecked(false);
        return;
    }
    writeMenuSetting(QStringLiteral("BackGroundAktif"), QStringLiteral("1"));
    const QString file = menuSetting(QStringLiteral("NamaFileBackGround"), QString());
    // With no stored name the user is asked for a picture. A cancel there does not untick the box,
    // so the background counts as enabled and the question returns the next time it is ticked.
    if (file.isEmpty())
        chooseBackground();
    else if (QFile::exists(file))
        loadBackground(file);
    my_background->show();
    item->setChecked(true);
}

// Flips the box alone; its toggled signal does the storing, loading and ticking of the menu item.
void Tfr_menu::Mfr_BackGroundClick() { chk_bg_enable->setChecked(!chk_bg_enable->isChecked()); }

void Tfr_menu::Mfr_ChangeBackGroundClick()
{
    if (chooseBackground())
        my_background->show();
}

// The box does not silence notices. It sets how long a balloon is asked to stay, 30 or 10 seconds,
// and lets Timer2Timer refresh the news each minute.
void Tfr_menu::chk_notificationClick()
{
    const bool on = chk_notification->isChecked();
    balloonTimeoutMs_ = on ? 30000 : 10000;
    writeMenuSetting(QStringLiteral("NotifikasiAktif"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void Tfr_menu::Mfr_DbMonitorClick()
{
    QAction* item = MenuItem(QStringLiteral("Mfr_DbMonitor"));
    // runLeaf has undone the click's own toggle, so the mark is turned here and the monitor
    // follows it.
    item->setChecked(!item->isChecked());
    if (dm_qln1)
        dm_qln1->setMonitorActive(item->isChecked());
}

void Tfr_menu::Mfr_UtilityCalculatorClick()
{
    // Made at first use and kept as a child of the menu, so later calls reopen the same calculator
    // and Qt deletes it with the menu.
    if (!sCalculator1)
        sCalculator1 = new CalculatorDialog(this);
    ExecModal(*sCalculator1);
}

void Tfr_menu::Mfr_ShowLogClick()
{
    // The log and the company label share the bottom panel and take turns; the file is read afresh
    // each time the log is opened.
    if (sMemoLog->isVisible()) {
        sMemoLog->hide();
        label_perusahaan->show();
        return;
    }
    QFile log(ConnectionLogFile());
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowMsg(2, QStringLiteral("Cannot open file \"%1\". %2").arg(log.fileName(), log.errorString()));
        return;
    }
    sMemoLog->setPlainText(QString::fromUtf8(log.readAll()));
    sMemoLog->show();
    label_perusahaan->hide();
}

void Tfr_menu::Mfr_keluarClick() { close(); }

void Tfr_menu::Mfr_RefreshMenuClick()
{
    ApplyMenuRights(*MainMenu1, MenuRightsWalk::Refresh, leafRuns);
}

void Tfr_menu::Mfr_RebuildMenuClick()
{
    // The register is rebuilt first, then the leaves that have no command are disabled.
    RebuildMenuRegister(*MainMenu1);
    disableLeavesWithoutCommand();
}

// Does the same as StartUpdateTimer(true), after removing a helper program left in the program's
// folder.
void Tfr_menu::Mfr_CekUpdateClick()
{
    const QString helper = AppDir() + QStringLiteral("TukangUpdate.exe");
    if (QFile::exists(helper))
        QFile::remove(helper);
    Updater.ManualUpdateRequested = true;
    TimerUpdater->start();
}

void Tfr_menu::TimerUpdaterTimer()
{
    // Stopped before the run, so each start of the timer leads to one check, and a long one is not
    // overlapped by another.
    TimerUpdater->stop();
    Updater.Run();
}

void Tfr_menu::sBitBtn1Click() { RunMenuCommand(QStringLiteral("Mfr_DaftarIPOnline"), QStringLiteral("Daftar IP Online"), this); }

void Tfr_menu::bt_UserBlokirClick()
{
    RunMenuCommand(QStringLiteral("Mfr_DaftarUserBlokir"), QStringLiteral("Daftar User Blokir"), this);
}

void Tfr_menu::bt_simulasi_kreditClick()
{
    RunMenuCommand(QStringLiteral("Mfr_SimulasiKredit"), QStringLiteral("Simulasi Kredit"), this);
}

// ---- notices ---------------------------------------------------------------

void Tfr_menu::ShowNotice(const QString& text)
{
    // Kept before the tray is tested, so the text is remembered even on a desktop without a tray,
    // where nothing is shown.
    lastNotice_ = text;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    TrayIcon1->show();
    TrayIcon1->showMessage(balloonTitle_, text, QSystemTrayIcon::Information, balloonTimeoutMs_);
}

void Tfr_menu::bt_last_infoClick()
{
    balloonTitle_ = GetParam(QStringLiteral("BALOON_TRAY_TITLE"), QStringLiteral("Notifikasi Untuk Anda :"));
    // With notifications off, one status tick is run as if they were on: ForceNewsRefresh makes it
    // read the news without waiting for a full minute. Then the flag and the box go back to what
    // they were.
    if (!chk_notification->isChecked()) {
        chk_notification->setChecked(true);
        ForceNewsRefresh = true;
        Timer2Timer();
        ForceNewsRefresh = false;
        chk_notification->setChecked(false);
    }
    ShowNotice(lastNotice_);
}

// ---- status tick -----------------------------------------------------------

void Tfr_menu::showStatus()
{
    // The caller has checked that the connection is open, which also proves dm_qln1 is not null.
    // Panel 2 is shared with the mouse hints, so this text replaces the hint on show.
    StatusPanels[0]->setText(QStringLiteral("Db : ") + DbAcc);
    StatusPanels[1]->setText(QStringLiteral("User : ") + LoginUser + QStringLiteral(", Tgl : ") + statusDate(SystemDate));
    StatusPanels[2]->setText(QStringLiteral("MySQL Server Ver.") + GetSQLValue(QStringLiteral("SELECT VERSION()"))
                             + QStringLiteral(", Client Ver.") + QStringLiteral("QMYSQL Qt ") + QString::fromLatin1(qVersion()));
    sMemo1->setPlainText(QStringList{
        QStringLiteral("User ID : ") + LoginUserId + u'-' + LoginUser,
        QStringLiteral("IP Address : ") + GetLocalIP(),
        QStringLiteral("IP Public : ") + PublicIP,
        QStringLiteral("IP Host : ") + dm_qln1->MyCon2.settings().host,
        QStringLiteral("Kode Kantor User : ") + LoginKodeKantor,
        QStringLiteral("Kode Perkiraan Kas : ") + KodePerkKas + QStringLiteral(" - ") + NamaPerkKas,
        QStringLiteral("Tgl Password Expired: ") + statusDate(PasswordExpiry),
        QStringLiteral("Tgl System: ") + statusDate(SystemDate),
    }.join(u'\n'));
    if (IsBlank(AuthoriserProfile)) {
        chk_otorisasi->setChecked(false);  // the poll stops
        chk_otorisasi->setEnabled(false);
    } else {
        chk_otorisasi->setEnabled(true);
    }
}

void Tfr_menu::followBusinessDate()
{
    // FollowBusinessDate works out the outcome from the session's date, the branch's last daily
    // and monthly closing and the two settings read in FormCreate. A result left invalid means
    // there is nothing to do; both may be valid in one call.
    const BusinessDateFollowUp next =
        FollowBusinessDate(SystemDate, GetLastClosingDate(LoginKodeCabang), GetLastMonthClosingDate(LoginKodeCabang),
                           SysAktifTutupTransaksi, SysAktifEomOtomatis);
    if (next.newBusinessDate.isValid()) {
        // Changed before the message, which names the new date and waits for the user.
        SystemDate = next.newBusinessDate;
        ShowMsg(2, QStringLiteral("Proses EOD telah dijalankan oleh Back Office...!\nTanggal System akan menyesuaikan menjadi Tanggal ")
                       + LongDateId(SystemDate)
                       + QStringLiteral("\nHarap tutup form yang sedang aktif agar tidak terjadi transaksi salah tanggal...!"));
    }
    if (next.missingMonthEnd.isValid()) {
        const QDate& monthEnd = next.missingMonthEnd;
        ShowMsg(2, QStringLiteral("Maaf, System belum melakukan Proses EOM Periode : ") + MonthNameId(monthEnd) + u'-'
                       + QString::number(monthEnd.year()) + QStringLiteral("...!\nHARAP tunggu notifikasi selanjutnya...!"));
        WriteUserLog(QStringLiteral("fr_menu"), true,
                     QStringLiteral("Push Status Menjadi Backdate ") + LongDateId(monthEnd) + QStringLiteral(" Tanggal Server ")
                         + LongDateId(SystemDate));
        // Timer2Timer does not call this method while BackDateMode is set, so the warning is not
        // repeated every minute.
        BackDateMode = true;
    }
}

void Tfr_menu::refreshNews()
{
    sLabelRunning->setText(GetParam(QStringLiteral("FLASH_NEWS"), QString()));
    sLabelRunning->adjustSize();
    // The hours are enforced by the screens' guard; reading them here stores
    // a missing branch key with its default.
    GetSQLValue(QStringLiteral("select get_jam() as hasil"));
    const QString branch = LoginKodeCabang;
    GetParam(QStringLiteral("LOCK_JAM_MULAI") + branch, QStringLiteral("18:00"));
    GetParam(QStringLiteral("LOCK_JAM_MULAI_SABTU") + branch, QStringLiteral("18:00"));
    GetParam(QStringLiteral("LOCK_JAM_TRANSAKSI") + branch, QStringLiteral("Y"));
    GetParam(QStringLiteral("LOCK_JAM_TRANSAKSI_SABTU") + branch, QStringLiteral("Y"));
    if (GetParam(QStringLiteral("UNLOCK_JAM_TRANSAKSI") + branch, QStringLiteral("Y")) == QStringLiteral("Y"))
        GetParam(QStringLiteral("UNLOCK_JAM_MULAI") + branch, QStringLiteral("08:00"));
}

void Tfr_menu::Timer2Timer()
{
    // Returns with the timer still running, so the tick picks up by itself once TimerDbTimer or
    // the poll has reconnected. The session's seconds do not advance meanwhile.
    if (!connectionOpen())
        return;
    Timer2->stop();
    try {
        // The counter is raised further down, so at 0 both the 20-second and the 60-second work is
        // due at once. After that the status is renewed at 20, 40 and 60.
        if (SessionSeconds % 20 == 0)
            showStatus();
        const QWidget* modal = QApplication::activeModalWidget();
        // The date is followed only with no other modal window open, so it does not change under a
        // screen in use. A minute missed this way is not made up; the next chance is the next
        // multiple of 60.
        const bool menuOnTop = !modal || modal == this;
        if (SessionSeconds % 60 == 0 && !BackDateMode && menuOnTop && !IsBlank(LoginKodeCabang))
            followBusinessDate();
        if (ForceNewsRefresh || (SessionSeconds % 60 == 0 && chk_notification->isChecked()))
            refreshNews();
    } catch (const zdb::DbError& e) {
        // Shown, and the tick goes on: a passing database error must not
        // stop the clock and with it the screen lock for the rest of the session.
        ShowMsg(2, e.message());
    }
    // Read again at each tick, so a new time-out in the settings file counts within a second or
    // so.
    ScreenTimeOutMinutes = ScreenTimeOutMinutesOf(menuSetting(QStringLiteral("ScreenTimeOut"), QStringLiteral("3")));
    ++SessionSeconds;
    // Once per 3600 counted seconds. An already waiting timer is left alone, since starting it
    // again would put its three seconds back to the beginning.
    if (!TimerUpdater->isActive() && SessionSeconds % 3600 == 0)
        TimerUpdater->start();
    StatusPanels[3]->setText(QStringLiteral("Durasi : ") + SecondsToHMS(SessionSeconds));
    if (ScreenLockDue(IdleSeconds(), ScreenTimeOutMinutes)) {
        LockScreenByTimeOut();
        if (LockWaiting())
            return;  // the status tick starts again once the lock is answered
    }
    Timer2->start();
}

// The dialog goes in with tag 1 and the loop ends only when it comes back with 0, so closing it
// any other way brings up a fresh one. The tick is stopped meanwhile, or the growing idle time
// would put a second lock over the first.
void Tfr_menu::LockScreen()
{
    Timer2->stop();
    for (;;) {
        Tfr_CekMyPassword dialog(this);
        dialog.setTag(1);
        ExecModal(dialog);
        if (dialog.Tag() == 0)
            break;
    }
    Timer2->start();
}

void Tfr_menu::LockScreenByTimeOut()
{
    // The time-out comes while the user may be working in another program
    // (the teller's copy of this one beside the supervisor's). A lock window
    // shown now is put by the window manager over that program, its main
    // window with it, and takes the keystrokes meant for it: this copy is
    // locked at once, but its lock is shown only when the user turns to it,
    // with a click (or touch) on one of its windows. Becoming active is not
    // enough: the window manager also hands the focus to this copy by
    // itself, when a message or dialog of the program in use closes, and
    // the keys typed on would go into the lock. Until then its windows take
    // no input, so the click that brings it forward presses nothing.
    if (QApplication::activeWindow()) {
        // One of this program's windows is active, so the user is here and the lock may take the
        // keyboard at once.
        LockScreen();
        return;
    }
    if (LockWaiting())
        return;
    Timer2->stop();
    lockShield_ = new InputShield(this, [this] {
        // Queued, because showWaitingLock deletes the shield and must not do so while the shield's
        // own eventFilter is still running.
        QMetaObject::invokeMethod(this, &Tfr_menu::showWaitingLock, Qt::QueuedConnection);
    });
    qApp->installEventFilter(lockShield_);
}

void Tfr_menu::showWaitingLock()
{
    // One click can queue several calls, as the press may be seen for the window and for the
    // widget. The first removes the shield; the later ones find no lock waiting and leave.
    if (!LockWaiting())
        return;
    delete lockShield_;  // removes itself from the application's filters
    lockShield_ = nullptr;
    LockScreen();
}

void Tfr_menu::Mfr_LockSystemClick() { LockScreen(); }

void Tfr_menu::Timer4Timer()
{
    if (sLabelRunning->text().isEmpty()) {
        sPanel4->hide();
        return;
    }
    sPanel4->show();
    // Once the text has left on the left side it starts again at the right edge. A label 300 wide
    // in a panel of 741 jumps from -300 to 741 and runs through in about ten seconds, one pixel
    // per tick.
    if (sLabelRunning->x() <= -sLabelRunning->width())
        sLabelRunning->move(sPanel4->width(), sLabelRunning->y());
    sLabelRunning->move(sLabelRunning->x() - 1, sLabelRunning->y());
    // Until there is a text the timer looks once a second; from the first text on it fires every
    // 10 ms to move it smoothly.
    Timer4->setInterval(10);
}

// ---- authorisation poll ------------------------------------------------------

void Tfr_menu::chk_otorisasiClick()
{
    if (!chk_otorisasi->isChecked()) {
        Timer3->stop();
        return;
    }
    Timer3->start();
    // Polls at once instead of leaving waiting requests until the first interval has passed.
    Timer3Timer();
}

void Tfr_menu::Timer3Timer()
{
    // The poll tries to reconnect by itself when the connection is closed; connect is called only
    // if it is closed and a data module exists. After a failure the test below ends this tick, and
    // both timers go on.
    if (!connectionOpen() && dm_qln1 && !dm_qln1->MyCon2.connect()) {
        TimerDb->start();
        Timer3->start();
    }
    if (!connectionOpen() || IsBlank(AuthoriserProfile) || !chk_otorisasi->isChecked())
        return;
    // A copy whose lock waits for its user shows no request either: its
    // form would come over the program in use and take its keys, as the
    // lock would. The request waits for a tick after the password.
    if (LockWaiting())
        return;
    // A request's form may stay open longer than the interval; with the timer running, the next
    // tick would poll again over it.
    Timer3->stop();
    PollAuthorisationRequests(FilterOtorisasi, [this](const QString& text) { ShowNotice(text); });
    Timer3->start();
}

// ---- database tick -------------------------------------------------------------

void Tfr_menu::TimerDbTimer()
{
    // Stopped for the whole check, since the question below can stay open longer than the 30
    // seconds.
    TimerDb->stop();
    bool maintenance = false;
    if (connectionOpen()) {
        try {
            // Administrators are exempt and keep working during maintenance. If the setting cannot
            // be read the flag stays false, so a database error does not end the program as
            // maintenance.
            maintenance = !IsAdminUser(LoginUser)
                && GetParam(QStringLiteral("MAINTENANCE"), QStringLiteral("TIDAK")) == QStringLiteral("YA");
        } catch (const zdb::DbError&) {
            // The keep-alive below finds out what became of the connection.
        }
    }
    // A closed connection counts as lost too: nothing else would ever open
    // it again.
    bool lost = !connectionOpen();
    if (!lost) {
        MyQQReconnect.setConnection(&dm_qln1->MyCon2);
        MyQQReconnect.setSql(QStringLiteral("select 1"));
        // The connection can still count as open after the server has dropped it; a small query
        // finds out.
        lost = !MyQQReconnect.open();
    }
    if (lost) {
        AppendTextLine(ConnectionLogFile(), QStringLiteral("Lost Connection ") + LogStamp(QDateTime::currentDateTime()));
        ShowNotice(QStringLiteral("Koneksi terputus ke database, Harap menunggu...mencoba reconect..."));
        // Two attempts directly after each other; the question to the user comes only when both
        // have failed.
        if (dm_qln1 && !dm_qln1->MyCon2.connect()) {
            TimerDb->start();
            if (!dm_qln1->MyCon2.connect())
                TimerDb->start();
        }
        if (!connectionOpen()) {
            AppendTextLine(ConnectionLogFile(), QStringLiteral("Failed to Reconnect ") + LogStamp(QDateTime::currentDateTime()));
            ShowNotice(QStringLiteral("Gagal melakukan Reconnect..."));
            if (ShowMsg(3, QStringLiteral("Gagal melakukan Reconnect..., pastikan Koneksi anda sudah terhubung, Coba Lagi ?"))) {
                TimerDb->start();
                // Agreeing to try again just waits for the next tick. Refusing ends the program,
                // as the session cannot go on without its database.
                return;
            }
            TerminateApplication();  // the log-out releases this computer's login registration
            return;
        }
    }
    TimerDb->start();
    // Acted on only here, after the connection has been tested or restored, so that the log-out
    // can still reach the database. The log-out also stops the timer just started.
    if (maintenance)
        TerminateApplication();
}

// ---- the form's own commands ----------------------------------------------------

void RegisterMenuFormCommands()
{
    struct FormCommand {
        const char* item;
        void (Tfr_menu::*handler)();
    };
    const FormCommand commands[] = {
        {"Mfr_RefreshMenu", &Tfr_menu::Mfr_RefreshMenuClick},
        {"Mfr_RebuildMenu", &Tfr_menu::Mfr_RebuildMenuClick},
        {"Mfr_LockSystem", &Tfr_menu::Mfr_LockSystemClick},
        {"Mfr_CekUpdate", &Tfr_menu::Mfr_CekUpdateClick},
        {"Mfr_keluar", &Tfr_menu::Mfr_keluarClick},
        {"Mfr_SkinOn", &Tfr_menu::Mfr_SkinOnClick},
        {"Mfr_SkinOff", &Tfr_menu::Mfr_SkinOffClick},
        {"Mfr_DbMonitor", &Tfr_menu::Mfr_DbMonitorClick},
        {"Mfr_BackGround", &Tfr_menu::Mfr_BackGroundClick},
        {"Mfr_ChangeBackGround", &Tfr_menu::Mfr_ChangeBackGroundClick},
        {"Mfr_UtilityCalculator", &Tfr_menu::Mfr_UtilityCalculatorClick},
        {"Mfr_ShowLog", &Tfr_menu::Mfr_ShowLogClick},
    };
    // Handlers are entered as member pointers with their item names. An item missing from the list
    // has no command from here, and disableLeavesWithoutCommand switches off leaves for which none
    // is registered.
    for (const FormCommand& f : commands) {
        MenuCommand c;
        c.item = QString::fromLatin1(f.item);
        c.rightCheck = false;
        // The pointer is copied into the action, as the loop variable does not outlive its round.
        // fr_menu is looked up when the command runs, so registering works before the menu exists
        // and a command after its end does nothing.
        c.action = [handler = f.handler] {
            if (fr_menu)
                (fr_menu->*handler)();
        };
        RegisterMenuCommand(c);
    }
    // These actions share one handler and hand it the item's object name; SkinItemClick then takes
    // the skin from that item's caption.
    for (const char* item : {"Mfr_SkinAndroidOS", "Mfr_SkinBlackBox", "Mfr_SkinBluePlastic", "Mfr_SkinDarkGlass",
                             "Mfr_SkinSteam2", "Mfr_SkinUnderWater", "Mfr_SkinWLM", "Mfr_SkinWood"}) {
        MenuCommand c;
        c.item = QString::fromLatin1(item);
        c.rightCheck = false;
        c.action = [name = c.item] {
            if (fr_menu)
                fr_menu->SkinItemClick(name);
        };
        RegisterMenuCommand(c);
    }
}
