/*
 * Builds the login form and runs it up to the moment OK is pressed. The constructor makes the
 * controls and wires their signals, then FormCreate fills them from the INI file and creates the
 * data module. Choosing a connection profile copies its server, port and user into the line edits,
 * and every text change there decides anew whether Enter may press OK. The login itself is
 * bt_okClick in LoginCheck.cpp, which calls back into applyProfileSchemas before it connects and
 * reads the chosen profile through chosenProfile. Closing the form ends the program.
 */
#include "app/LoginQLN.h"

#include "app/ProgramSetting.h"
#include "app/Skins.h"

#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextHelpers.h"
#include "core/WindowSearch.h"
#include "core/WuxosoftVAR.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QString kConfig = QStringLiteral("Configuration");

// Auto-default is switched off so that no button takes Enter merely by having the focus. Only
// bt_ok gets it back, from log_passwordChange once all fields are filled.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
}  // namespace

// The order matters: controls first, then connections, then FormCreate, which writes into nearly
// all of them and relies on the textChanged connections being in place.
Tfr_LoginQLN::Tfr_LoginQLN(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_LoginQLN"));
    resize(294, 466);

    auto* layout = new QVBoxLayout(this);
    sPanel0 = new QWidget(this);
    sPanel0->setObjectName(QStringLiteral("sPanel0"));
    auto* panelLayout = new QHBoxLayout(sPanel0);
    panelLayout->addWidget(new QLabel(QStringLiteral("Login"), sPanel0));
    auto* hidePanel = button(sPanel0, "sSpeedButton1", QStringLiteral("x"), QString());
    connect(hidePanel, &QPushButton::clicked, sPanel0, &QWidget::hide);
    panelLayout->addWidget(hidePanel);
    sPanel0->hide();
    layout->addWidget(sPanel0);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setMinimumHeight(120);
    ProgramIcon->hide();  // until a logo file is found
    layout->addStretch();
    layout->addWidget(ProgramIcon);
    ProductName = new QLabel(QStringLiteral("Zentara Online"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setAlignment(Qt::AlignCenter);
    QFont f = ProductName->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    ProductName->setFont(f);
    layout->addWidget(ProductName);
    Version = new QLabel(this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setAlignment(Qt::AlignCenter);
    layout->addWidget(Version);
    lbl_bank = new QLabel(QStringLiteral("Bank Perekonomian Rakyat"), this);
    lbl_bank->setObjectName(QStringLiteral("lbl_bank"));
    lbl_bank->setAlignment(Qt::AlignCenter);
    lbl_bank->hide();
    layout->addWidget(lbl_bank);

    auto* grid = new QGridLayout;
    log_user = edit(this, "log_user");
    ForceLetterCase(log_user, LetterCase::Lower);
    log_password = edit(this, "log_password");
    log_password->setEchoMode(QLineEdit::Password);
    log_password->setToolTip(QStringLiteral("Password Case Sensitif"));
    cb_db = new QComboBox(this);
    cb_db->setObjectName(QStringLiteral("cb_db"));
    log_server = edit(this, "log_server");
    log_server->setReadOnly(true);
    log_server->hide();
    log_port = edit(this, "log_port");
    log_port->setReadOnly(true);
    log_port->hide();
    grid->addWidget(new QLabel(QStringLiteral("User"), this), 0, 0);
    grid->addWidget(log_user, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 1, 0);
    grid->addWidget(log_password, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Koneksi"), this), 2, 0);
    grid->addWidget(cb_db, 2, 1);
    layout->addLayout(grid);
    lbl_capslock = new QLabel(QStringLiteral("Caps lock is on"), this);
    lbl_capslock->setObjectName(QStringLiteral("lbl_capslock"));
    lbl_capslock->hide();
    layout->addWidget(lbl_capslock);

    auto* buttons = new QHBoxLayout;
    bt_ok = button(this, "bt_ok", QStringLiteral("&Login"), QStringLiteral("Login"));
    bt_cancel = button(this, "bt_cancel", QStringLiteral("&Batal"), QStringLiteral("Cancel"));
    bt_config = button(this, "bt_config", QStringLiteral("Setting"), QStringLiteral("Setting"));
    // Stays out of sight until Ctrl+F6 in keyPressEvent shows it.
    bt_config->hide();
    bt_cek_update = button(this, "bt_cek_update", QStringLiteral("Update"), QStringLiteral("Check Update"));
    bt_reset_password = button(this, "bt_reset_password", QStringLiteral("Reset"), QStringLiteral("Reset Password"));
    for (QPushButton* b : {bt_ok, bt_cancel, bt_config, bt_cek_update, bt_reset_password})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->addStretch();

    pm_user = new QMenu(this);
    pm_user->setObjectName(QStringLiteral("pm_user"));
    pm_reset_password = pm_user->addAction(QStringLiteral("Reset Password"));
    pm_reset_password->setObjectName(QStringLiteral("pm_reset_password"));
    pm_aktivasi_user = pm_user->addAction(QStringLiteral("Aktivasi User"));
    pm_aktivasi_user->setObjectName(QStringLiteral("pm_aktivasi_user"));
    connect(bt_reset_password, &QPushButton::clicked, this, [this] { pm_user->popup(QCursor::pos()); });
    connect(pm_reset_password, &QAction::triggered, this, &Tfr_LoginQLN::pm_reset_passwordClick);
    connect(pm_aktivasi_user, &QAction::triggered, this, &Tfr_LoginQLN::pm_aktivasi_userClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer is only started by connectMain, just before it connects. The short interval lets
    // it react as soon as a notice window's event loop runs.
    Timer1->setInterval(1);
    TimerCekIP = new QTimer(this);
    TimerCekIP->setObjectName(QStringLiteral("TimerCekIP"));
    // Runs every two seconds from FormActivate or a change of profile until login() stops it.
    TimerCekIP->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &Tfr_LoginQLN::Timer1Timer);
    connect(TimerCekIP, &QTimer::timeout, this, &Tfr_LoginQLN::TimerCekIPTimer);
    TrayIcon1 = new QSystemTrayIcon(this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_LoginQLN::bt_okClick);
    connect(bt_cek_update, &QPushButton::clicked, this, &Tfr_LoginQLN::bt_cek_updateClick);

    // The activated signal comes only from a choice by the user, so the clear() and
    // setCurrentIndex() calls in fillProfileList do not reach cb_dbChange.
    connect(cb_db, &QComboBox::activated, this, &Tfr_LoginQLN::cb_dbChange);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_LoginQLN::bt_cancelClick);
    connect(bt_config, &QPushButton::clicked, this, &Tfr_LoginQLN::bt_configClick);
    // textChanged is also sent for setText, so values put in by showProfile update the OK button
    // just as typing does.
    for (QLineEdit* e : {log_server, log_port, log_user, log_password})
        connect(e, &QLineEdit::textChanged, this, &Tfr_LoginQLN::log_passwordChange);
    // Leaving the field or pressing Enter takes the warning away, since it speaks only of what is
    // being typed into the password.
    connect(log_password, &QLineEdit::editingFinished, lbl_capslock, &QWidget::hide);
    // Key presses go to the focused line edit, not to the form, so the Caps Lock test has to
    // listen there through eventFilter.
    log_password->installEventFilter(this);

    FormCreate();
}

void Tfr_LoginQLN::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_db)
        return;  // the base constructor's call, before the controls exist
    Version->setText(QStringLiteral("Versi ") + GetAppVersion());
    const QString dir = AppDir();
    lbl_bank->setVisible(QFile::exists(dir + QStringLiteral("logoTRZLV.jpg")) || QFile::exists(dir + QStringLiteral("logo_qln.jpg")));

    skinName_ = ReadIniString(IniFileName, kConfig, QStringLiteral("Skin"), QStringLiteral("WLM (internal)"));
    skinActive_ = ReadIniString(IniFileName, kConfig, QStringLiteral("SkinAktif"), QStringLiteral("0"));
    // The workstation's look from the start, so the login form wears it too.
    SetSkinName(SkinOfStoredName(skinName_));
    SetSkinEngineActive(skinActive_ == QStringLiteral("1"));
    // Must come before the host is copied to the connection further down, because this is what
    // puts the profile's server into log_server.
    fillProfileList(true);
    // wrongPassword counts up from here for the whole run, whichever user names are typed.
    LoginFailCount = 0;

    // The first logo found wins. It is fitted into 240 x 120 with its proportions kept: a 480 x
    // 480 picture becomes 120 x 120.
    for (const char* logo : {"logoTRZLV.png", "logo_qln.jpg"}) {
        const QString path = dir + QString::fromLatin1(logo);
        if (QFile::exists(path)) {
            ProgramIcon->setPixmap(QPixmap(path).scaled(240, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            ProgramIcon->show();
            break;
        }
    }
    QApplication::setApplicationName(QStringLiteral("Zentara Online"));
    ApplicationTitle = QApplication::applicationName() + QStringLiteral(" Ver.") + GetAppVersion();
    setWindowTitle(ApplicationTitle);
    WriteIniString(IniFileName, kConfig, QStringLiteral("Location"), dir);
    FormTitleFont = ReadIniString(IniFileName, kConfig, QStringLiteral("FontJudulForm"), QString());

    // dm_qln1 is used from here on, so the data module has to exist before the monitor and host
    // settings below.
    CreateDataModule();
    if (ReadIniString(IniFileName, kConfig, QStringLiteral("MonitorDB"), QStringLiteral("0")) == QStringLiteral("1"))
        dm_qln1->setMonitorActive(true);
    dm_qln1->MyCon2.settings().host = log_server->text();
    // Sets the state of OK once by hand, as textChanged is silent when a field was given the text
    // it already had.
    log_passwordChange();
}

// Rows of cb_db and entries of profileNumbers are filled in step and must stay so: chosenProfile
// uses the row index to look up the number. The timer is not started from here; FormActivate does
// that.
void Tfr_LoginQLN::fillProfileList(bool startUp)
{
    const ProfileList list = LoadProfileList(IniFileName, startUp);
    cb_db->clear();
    profileNumbers.clear();
    for (const ProfileListEntry& e : list.entries) {
        cb_db->addItem(e.caption);
        profileNumbers << e.profileNumber;
    }
    cb_db->setCurrentIndex(list.selected);
    showProfile(false);
}

// The row is not the profile number: with profileNumbers 1, 3 the second row (index 1) gives 3.
// With no row selected the index is -1, which is out of range, and the result falls back to
// profile 1.
int Tfr_LoginQLN::chosenProfile() const { return profileNumbers.value(cb_db->currentIndex(), 1); }

// Replaces whatever user name was typed with the one stored for the profile. The password field is
// left alone.
void Tfr_LoginQLN::showProfile(bool startTimer)
{
    // Shown before anyone logs in: no credential is deciphered for it.
    const ConnectionProfile p = ReadConnectionProfile(IniFileName, chosenProfile(), ProfileSecrets::Skip);
    log_server->setText(p.Host);
    log_port->setText(p.Port);
    log_user->setText(p.User);
    // Starting a running timer restarts its interval, so the first tick comes a full two seconds
    // after the change. After a login attempt has stopped the timer, this sets it going again.
    if (startTimer)
        TimerCekIP->start();
}

void Tfr_LoginQLN::cb_dbChange() { showProfile(true); }

void Tfr_LoginQLN::bt_configClick()
{
    // Workstation set-up comes before any login, so no right is asked:
    // reaching the button (Ctrl+F6) is the check.
    Tfr_ProgramSetting* dialog = fr_ProgramSetting ? fr_ProgramSetting : new Tfr_ProgramSetting(this);
    ExecModal(*dialog);
    delete dialog;
    // The dialog may have changed the stored profiles, so the list and the fields shown are read
    // afresh.
    fillProfileList(false);
}

// Spaces alone count as empty. A missing field only keeps Enter from pressing OK; a click still
// works, which is how bt_okClick comes to ask about an empty password.
void Tfr_LoginQLN::log_passwordChange()
{
    const bool all = !log_server->text().trimmed().isEmpty() && !log_port->text().trimmed().isEmpty()
        && !log_user->text().trimmed().isEmpty() && !log_password->text().trimmed().isEmpty();
    bt_ok->setDefault(all);
    bt_ok->setAutoDefault(all);
}

void Tfr_LoginQLN::bt_cancelClick() { close(); }

// Puts the cursor in the first field still to be filled, user before password. When both are
// filled the focus stays where it is.
void Tfr_LoginQLN::FormActivate()
{
    Tfr_template::FormActivate();
    if (log_user->text().trimmed().isEmpty())
        log_user->setFocus();
    else if (log_password->text().trimmed().isEmpty())
        log_password->setFocus();
    TimerCekIP->start();
}

// login() calls this before connectMain, so that a new connection opens on the profile's database.
// Only the main and report schemas have a fallback: with login()'s arguments an empty DatabaseName
// becomes qwdt and an empty DatabaseReport qwdt_rudeved. The other names are passed on as stored,
// even when empty.
void Tfr_LoginQLN::applyProfileSchemas(const QString& mainDefault, const QString& reportDefault)
{
    const ConnectionProfile p = ReadConnectionProfile(IniFileName, chosenProfile());
    auto orDefault = [](const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; };
    SchemaSet set;
    set.names = {{QStringLiteral("DbName"), orDefault(p.DatabaseName, mainDefault)},
                 {QStringLiteral("DbReport"), orDefault(p.DatabaseReport, reportDefault)},
                 {QStringLiteral("DbTemp"), p.DatabaseTemp},
                 {QStringLiteral("DbApolo"), p.DatabaseApolo},
                 {QStringLiteral("DbLoanApp"), p.DatabaseLombe},
                 {QStringLiteral("DbStaging"), p.DatabaseCMS},
                 {QStringLiteral("DbPartnerUnused"), p.DatabaseFEXO},
                 {QStringLiteral("DbLoanOrigination"), p.DatabaseNUKO},
                 {QStringLiteral("DbDepositOrigination"), p.DatabaseBELUTA},
                 {QStringLiteral("DbCollection"), p.DatabaseJUTRA},
                 {QStringLiteral("DbPaymentPoint"), p.DatabaseBOQ},
                 {QStringLiteral("DbPartnerSe"), p.DatabaseSEVXR}};
    // Has to precede the next line, which reads the global DbName for the connection.
    set.applyToGlobals();
    dm_qln1->MyCon2.settings().database = DbName;
    dm_qln1->prepareLookups();
}

void Tfr_LoginQLN::showBalloon(const QString& text)
{
    lastBalloon_ = text;
    // Qt shows a message only for a visible tray icon, so the icon is switched on first.
    TrayIcon1->setVisible(true);
    TrayIcon1->showMessage(QStringLiteral("Update Status :"), text);
}

// A modal notice runs its own event loop, so this can be called while connectMain is still waiting
// inside connect().
void Tfr_LoginQLN::Timer1Timer()
{
    // A notice window that the first connection attempt may raise would
    // stop the start-up behind it.
    if (dm_qln1->MyCon2.isConnected())
        return;
    if (QWidget* w = FindWindowByCaption(QStringLiteral("Information")))
        w->close();
}

void Tfr_LoginQLN::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        if (e->key() == Qt::Key_F6) {
            bt_config->setVisible(!bt_config->isVisible());
            return;
        }
        if (e->key() == Qt::Key_F3) {
            sPanel0->setVisible(!sPanel0->isVisible());
            return;
        }
    }
    // Enter presses OK only when every field is filled.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && bt_ok->isDefault()) {
        // Goes through the clicked signal, so Enter and the mouse take the same path to
        // bt_okClick. Returning afterwards keeps the base class from handling the same Enter.
        bt_ok->click();
        return;
    }
    Tfr_template::keyPressEvent(e);
}

bool Tfr_LoginQLN::eventFilter(QObject* watched, QEvent* event)
{
    // Qt cannot ask the keyboard for Caps Lock: a letter typed into the
    // password whose case disagrees with Shift tells it.
    if (watched == log_password && event->type() == QEvent::KeyPress) {
        // Typing "A" without Shift, or "a" with it, shows the warning; "a" without Shift hides it
        // again. Digits, signs and keys that give no single character leave the label as it was.
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString typed = k->text();
        if (typed.size() == 1 && typed[0].isLetter())
            lbl_capslock->setVisible(typed[0].isUpper() != bool(k->modifiers() & Qt::ShiftModifier));
    }
    // The event is passed on, so the tested key still reaches the password field.
    return Tfr_template::eventFilter(watched, event);
}

// quit() ends the application's event loop. For that reason runSession hides the form while the
// menu is open, and endProgram closes it when the program is to end.
void Tfr_LoginQLN::closeEvent(QCloseEvent* e)
{
    Tfr_template::closeEvent(e);
    QApplication::quit();
}
