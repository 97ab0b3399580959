#include "ledger/EodPanel.h"

#include "core/BankClock.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/EodNotices.h"
#include "platform/db/SqlQuery.h"
#include "security/AuthoriserList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>
#include <memory>

namespace ledger::eod {

namespace {

const char* const kFlag = "eodFlag";

// The menu's settings editor, and the two ways the panels open it.
const QString kSettingItem = QStringLiteral("Mfr_SettingParameter");
const QString kSettingFromEod = QStringLiteral("Mfr_SettingParameterEOD");
const QString kSettingFromKas = QStringLiteral("Mfr_SettingParameterKas");

// The menu's command for the editor as it stands at this click, under the
// panel's right ("fr_SettingParameterEOD", "Setting Parameter EOD") or
// without a right check; a command that does nothing while the editor is
// not in the program.
MenuCommand settingCommandNow(const QString& item, bool withRightCheck)
{
    const MenuCommand* base = FindMenuCommand(kSettingItem);
    if (base && base->resolve) {
        if (const MenuCommand* resolved = base->resolve())
            base = resolved;
    }
    MenuCommand c;
    if (base && base->create) {
        c.create = base->create;
        c.prepare = base->prepare;
        c.finished = base->finished;
        c.screenName = base->screenName.isEmpty() ? ScreenNameOfItem(kSettingItem) : base->screenName;
    }
    c.item = item;
    c.menuKey = QStringLiteral("fr_SettingParameterEOD");
    c.registeredName = QStringLiteral("Setting Parameter EOD");
    c.rightCheck = withRightCheck && c.create;
    c.modal = true;
    return c;
}

}  // namespace

QLabel* Banner(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lb_banner"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

QDateEdit* DateField(QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QStringLiteral("tgl_tutup_hari"));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QLineEdit* AmountField(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(130);
    return e;
}

QPushButton* RefreshButton(QWidget* parent, const QString& name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_BrowserReload));
    b->setToolTip(QStringLiteral("Klik disini untuk memperbaharui data"));
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

void ShowAmount(QLineEdit* field, const Amount& amount) { field->setText(amount.toDisplay(2)); }

void SetFlag(QLineEdit* field, bool flagged) { field->setProperty(kFlag, flagged); }

bool IsFlagged(const QLineEdit* field) { return field->property(kFlag).toBool(); }

void ShowFlagsBold(const QVector<QLineEdit*>& fields)
{
    for (QLineEdit* f : fields) {
        QFont font = f->font();
        font.setBold(IsFlagged(f));
        f->setFont(font);
    }
}

void FillOfficeList(QComboBox* list, zdb::SqlQuery& query, const QString& where, bool consolidated, const QString& office)
{
    query.setMacro(QStringLiteral("WHERE"), where);
    query.openOrThrow();
    list->clear();
    if (consolidated)
        list->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
    for (query.first(); !query.eof(); query.next())
        list->addItem(query.text(QStringLiteral("tampil")), query.text(QStringLiteral("kode_kantor")));
    const int i = list->findData(office);
    list->setCurrentIndex(i >= 0 ? i : 0);
}

void WarnLockHeld(const QString& key, const QString& activity)
{
    QString holder;
    try {
        holder = FindLockHolder(key);
    } catch (const zdb::DbError&) {
        holder = LockHolderUser;
    }
    ShowMsg(2, QStringLiteral("User ") + holder + QStringLiteral(" sedang melakukan ") + activity
                   + QStringLiteral(", harap menunggu sampai terminal lain selesai..."));
}

bool AskRetryAfter(const zdb::DbError& e)
{
    return ShowMsg(3, e.message() + QStringLiteral("\r\nTerjadi gangguan koneksi...coba lagi ?"));
}

void OpenSettingParameter(bool withRightCheck)
{
    RunMenuCommand(withRightCheck ? kSettingFromEod : kSettingFromKas, QStringLiteral("Setting Parameter EOD"),
                   QApplication::activeWindow());
}

void RegisterSettingParameterCommands()
{
    for (const auto& [item, withRightCheck] : {std::pair{kSettingFromEod, true}, std::pair{kSettingFromKas, false}}) {
        // The settings screens may register the panel's command themselves:
        // theirs is kept.
        if (FindMenuCommand(item))
            continue;
        auto now = std::make_shared<MenuCommand>();
        MenuCommand c;
        c.item = item;
        c.resolve = [now, item = item, withRightCheck = withRightCheck]() -> const MenuCommand* {
            *now = settingCommandNow(item, withRightCheck);
            return now.get();
        };
        RegisterMenuCommand(c);
    }
}

PassControls::PassControls(const QVector<QWidget*>& controls)
{
    for (QWidget* w : controls) {
        if (w && w->isEnabled()) {
            wereEnabled_ << w;
            w->setEnabled(false);
        }
    }
}

PassControls::~PassControls()
{
    for (const QPointer<QWidget>& w : wereEnabled_) {
        if (w)
            w->setEnabled(true);
    }
}

// Input is handled too (the controls are off meanwhile): input held back
// would reach the controls after the pass, when they are on again.
void LetWindowBreathe() { QCoreApplication::processEvents(); }

}  // namespace ledger::eod

namespace ledger::eod {

QString AlreadyClosedMessage(const QDate& date)
{
    return QStringLiteral("Maaf, tanggal ") + LongDateId(date) + QStringLiteral(" sudah ditutup sebelumnya...!");
}

}  // namespace ledger::eod

namespace ledger {

EodPanelForm::EodPanelForm(QWidget* parent, const QString& objectName, const QString& caption, const QString& banner)
    : Tfr_template(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    lb_banner = eod::Banner(this, banner);
    tgl_tutup_hari = eod::DateField(this);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(260);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    bt_cek = MakeFormButton(this, "bt_cek", QStringLiteral("Cek All"));
    bt_email_it = MakeFormButton(this, "bt_email_it", QStringLiteral("Email to IT"));
    bt_email_it->setToolTip(QStringLiteral("Email Form ini ke IT Support"));
    bt_setting = MakeFormButton(this, "bt_setting", QStringLiteral("Setting Parameter"));
    bt_proses = MakeFormButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_proses->setEnabled(false);
    bt_batal = MakeFormButton(this, "bt_batal", QStringLiteral("Batal"));
    connect(bt_batal, &QPushButton::clicked, this, &EodPanelForm::bt_batalClick);
    // Another office or date needs a check of its own before a closing.
    connect(cb_kantor, &QComboBox::activated, this, &EodPanelForm::disableProses);
    connect(tgl_tutup_hari, &QDateEdit::dateChanged, this, &EodPanelForm::disableProses);
}

void EodPanelForm::arrange(QLayout* top, QLayout* figures, QWidget* progressExtra)
{
    auto* progress = new QHBoxLayout;
    progress->addWidget(sGauge1, 1);
    if (progressExtra)
        progress->addWidget(progressExtra);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_cek);
    buttons->addWidget(bt_email_it);
    buttons->addWidget(bt_setting);
    buttonsLayout_ = buttons;
    buttons->addStretch(1);
    buttons->addWidget(bt_proses);
    buttons->addWidget(bt_batal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_banner);
    layout->addLayout(top);
    layout->addLayout(figures, 1);
    layout->addLayout(progress);
    layout->addLayout(buttons);
}

QString EodPanelForm::Office() const { return cb_kantor->currentData().toString().trimmed(); }
QString EodPanelForm::OfficeText() const { return cb_kantor->currentText(); }

void EodPanelForm::FormActivate()
{
    Tfr_template::FormActivate();
    disableProses();
}

void EodPanelForm::disableProses()
{
    bt_proses->setEnabled(false);
    passedFor_.reset();
}

bool EodPanelForm::SetUpOffices(zdb::SqlQuery& list, const QString& groups, const QString& whereAll,
                                const QString& ownOffice, const QString& office)
{
    bool all = false;
    try {
        all = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, groups);
        eod::FillOfficeList(cb_kantor, list, all ? whereAll : QStringLiteral("WHERE kode_kantor=") + QuotedStr(ownOffice), all,
                            office);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    cb_kantor->setEnabled(all);
    tgl_tutup_hari->setEnabled(all);
    tgl_tutup_hari->setDate(SystemDate);
    disableProses();
    return all;
}

bool EodPanelForm::passedForCurrent() const
{
    return passedFor_ && passedFor_->office == Office() && passedFor_->date == tgl_tutup_hari->date();
}

bool EodPanelForm::figure(const std::function<void()>& compute, const std::function<void()>& show)
{
    for (;;) {
        try {
            compute();
            show();
            return true;
        } catch (const zdb::DbError& e) {
            if (!eod::AskRetryAfter(e))
                return false;
        }
    }
}

void EodPanelForm::runCheck(const QVector<QWidget*>& controls, const PassStep& beforeLock, const PassStep& pass)
{
    if (checking_)
        return;
    // Whatever an earlier pass allowed, this one decides afresh.
    disableProses();
    const QString office = Office();
    const QDate date = tgl_tutup_hari->date();
    if (beforeLock && !beforeLock(office, date))
        return;
    const QString lockKey = QStringLiteral("CEK") + office + date.toString(QStringLiteral("yyyyMMdd"));
    if (!LockRecord(lockKey, 3)) {
        eod::WarnLockHeld(lockKey, QStringLiteral("Cek EOD"));
        return;
    }
    bool enabled = false;
    {
        QVector<QWidget*> off = controls;
        off << bt_cek << bt_email_it << bt_setting << bt_batal << cb_kantor << tgl_tutup_hari;
        eod::PassControls during(off);
        checking_ = true;
        enabled = pass(office, date);
        checking_ = false;
        sGauge1->hide();
    }
    UnlockRecord(lockKey);
    bt_proses->setEnabled(enabled);
    if (enabled)
        passedFor_ = PassedFor{office, date};
}

bool EodPanelForm::commitClosing(const QString& office, const QDate& date, const rules::ClosingPlan& plan,
                                 const QStringList& script)
{
    const QString failed = QStringLiteral("Proses Tutup Hari GAGAL, tanggal sistem tidak berubah...!");
    const QString closingKey = QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + office;
    const QString lockKey = QStringLiteral("EOD") + office;
    if (!LockRecord(lockKey, 3)) {
        eod::WarnLockHeld(lockKey, QStringLiteral("Proses EOD"));
        return false;
    }
    struct Release {
        QString key;
        ~Release() { UnlockRecord(key); }
    } release{lockKey};

    zdb::SqlConnection& c = dm_qln1->MyCon2;
    if (!c.startTransaction()) {
        ShowMsg(2, c.lastError().text() + QStringLiteral("\r\n") + failed);
        return false;
    }
    try {
        if (plan.writesClosingDate) {
            zdb::SqlQuery q(&c, StatementPrefix()
                                    + QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2 FOR UPDATE")
                                          .arg(DbName, QuotedStr(closingKey)));
            q.openOrThrow();
            if (!q.isEmpty() && ParseClosingDate(q.text(QStringLiteral("value"))) >= date) {
                c.rollback();
                ShowMsg(2, eod::AlreadyClosedMessage(date));
                return false;
            }
        }
    } catch (const zdb::DbError& e) {
        c.rollback();
        ShowMsg(2, e.message() + QStringLiteral("\r\n") + failed);
        return false;
    }
    if (!SaveScriptWithRetry(script, objectName())) {
        if (c.inTransaction())
            c.rollback();
        ShowMsg(2, failed);
        return false;
    }
    if (!plan.writesClosingDate)
        return true;
    // What the business date is taken from must read back as written.
    try {
        if (GetLastClosingDate(office) == plan.lastClosedDay)
            return true;
    } catch (const zdb::DbError&) {
    }
    ShowMsg(2, failed);
    return false;
}

rules::NoticeContext EodPanelForm::noticeContext(const QDate& date) const
{
    rules::NoticeContext c;
    c.caption = windowTitle();
    c.date = date;
    c.place = OfficeText();
    try {
        c.serverTime = ServerTimeText();
    } catch (const zdb::DbError&) {
        c.serverTime = BankNow().time().toString(QStringLiteral("HH:mm:ss"));
    }
    c.user = LoginUser;
    c.appTitle = QGuiApplication::applicationDisplayName();
    return c;
}

void EodPanelForm::bt_batalClick() { reject(); }

void EodPanelForm::reject()
{
    // A pass in the middle of its figures holds the check lock and the
    // branch's hours: it ends first.
    if (checking_)
        return;
    Tfr_template::reject();
}

void EodPanelForm::closeEvent(QCloseEvent* e)
{
    if (checking_) {
        e->ignore();
        return;
    }
    Tfr_template::closeEvent(e);
}

}  // namespace ledger
