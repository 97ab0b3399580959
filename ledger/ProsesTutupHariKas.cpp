/*
 * Computes five balances that have to be zero before a cash office may close its day, and performs
 * that closing. A check resets figures_, fills it row by row from kPositions through
 * computePosition, and turns the result into a yes or no for bt_proses; the refresh buttons take
 * the same route for a single row. The closing click first asks passedForCurrent() whether that
 * verdict still holds, then plans the range, asks for confirmation and commits the new closing
 * date. SystemDate, the user log and the notice mail follow only after the commit succeeded, so a
 * failed commit leaves them alone.
 */
#include "ledger/ProsesTutupHariKas.h"

#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/EodFigures.h"
#include "ledger/EodNotices.h"

#include <QGridLayout>
#include <QGroupBox>

using namespace ledger::rules;
using ledger::eod::AmountField;
using ledger::eod::RefreshButton;

namespace {
const QString kKasMenuKey = QStringLiteral("fr_ProsesTutupHariKas");
}

// Each row ties a caption to a parameter name, the account used when that parameter is absent,
// whether the office code is appended to the name, and the field of figures_ that takes the
// result. Row order matters: the refresh handlers address rows by fixed index, so moving a row
// here makes a button compute another position.
const Tfr_ProsesTutupHariKas::Position Tfr_ProsesTutupHariKas::kPositions[5] = {
    {"Saldo RAB Tabungan", "KODE_PERK_RAB_TABUNGAN", "2130503", false, &CashOfficeFigures::rabTabungan},
    {"Saldo RAB Deposito", "KODE_PERK_RAB_DEPOSITO", "2130501", false, &CashOfficeFigures::rabDeposito},
    {"Saldo RAB Kredit", "KODE_PERK_RAB_KREDIT", "2130502", false, &CashOfficeFigures::rabKredit},
    {"Saldo RAB Lainnya", "KODE_PERK_RAB_LAINNYA", "2130599", false, &CashOfficeFigures::rabLainnya},
    {"Saldo Kas Teller", "KODE_PERK_KAS_TELLER", "10102", true, &CashOfficeFigures::kasTeller},
};

// The controls must exist before the closing calls of this constructor: FormCreate() returns early
// while jml_kas_teller is null, and showFigures() writes to all five fields.
Tfr_ProsesTutupHariKas::Tfr_ProsesTutupHariKas(QWidget* parent)
    : ledger::EodPanelForm(parent, kKasMenuKey, QStringLiteral("Proses Tutup Hari Kantor Kas"),
                           QStringLiteral("Proses Tutup Hari Kas")),
      MyQLapKodeKantor(MainConnection())
{
    MyQLapKodeKantor.setObjectName(QStringLiteral("MyQLapKodeKantor"));
    // Only the database name is filled in here; &WHERE stays in the text as a placeholder, and the
    // condition for it is handed over in FormCreate().
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS tampil "
                                           "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 0, 0);
    top->addWidget(tgl_tutup_hari, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor Kas"), this), 1, 0);
    top->addWidget(cb_kantor, 1, 1);
    top->setColumnStretch(2, 1);

    auto* group = new QGroupBox(QStringLiteral("Pos Yang Harus Nol"), this);
    auto* grid = new QGridLayout(group);
    // f and b hold the addresses of the panel's own pointer members, so the loop below can create
    // each control and store it in the right member.
    struct Row {
        const char* caption;
        const char* field;
        const char* button;
        QLineEdit** f;
        QPushButton** b;
    };
    const Row rows[] = {
        {"Saldo RAB Tabungan", "jml_rab_tabungan", "bt_rab_tab", &jml_rab_tabungan, &bt_rab_tab},
        {"Saldo RAB Deposito", "jml_rab_deposito", "bt_rab_dep", &jml_rab_deposito, &bt_rab_dep},
        {"Saldo RAB Kredit", "jml_rab_kredit", "bt_rab_kredit", &jml_rab_kredit, &bt_rab_kredit},
        {"Saldo RAB Lainnya", "jml_rab_lainnya", "bt_rab_lainnya", &jml_rab_lainnya, &bt_rab_lainnya},
        {"Saldo Kas Teller", "jml_kas_teller", "bt_kas_teller", &jml_kas_teller, &bt_kas_teller},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        *rows[i].f = AmountField(group, QString::fromLatin1(rows[i].field));
        *rows[i].b = RefreshButton(group, QString::fromLatin1(rows[i].button));
        grid->addWidget(new QLabel(QString::fromLatin1(rows[i].caption), group), i, 0);
        grid->addWidget(*rows[i].f, i, 1);
        grid->addWidget(*rows[i].b, i, 2);
    }
    auto* figures = new QVBoxLayout;
    figures->addWidget(group);
    figures->addStretch(1);
    arrange(top, figures);
    resize(520, 380);

    connect(bt_cek, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_cekClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_prosesClick);
    connect(bt_email_it, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_email_itClick);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_settingClick);
    connect(bt_rab_tab, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_rab_tabClick);
    connect(bt_rab_dep, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_rab_depClick);
    connect(bt_rab_kredit, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_rab_kreditClick);
    connect(bt_rab_lainnya, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_rab_lainnyaClick);
    connect(bt_kas_teller, &QPushButton::clicked, this, &Tfr_ProsesTutupHariKas::bt_kas_tellerClick);

    FormCreate();
    showFigures();
    fr_ProsesTutupHariKas = this;
}

Tfr_ProsesTutupHariKas::~Tfr_ProsesTutupHariKas()
{
    // A panel created later takes over the global pointer, so only the panel still registered
    // there may clear it.
    if (fr_ProsesTutupHariKas == this)
        fr_ProsesTutupHariKas = nullptr;
}

void Tfr_ProsesTutupHariKas::FormCreate()
{
    Tfr_template::FormCreate();
    if (!jml_kas_teller)
        return;  // the base constructor's call, before the controls exist
    // The condition limits the list to offices whose own code differs from their branch code,
    // which leaves the branches themselves out. The result also decides whether the settings
    // button is visible.
    const bool allOffices = SetUpOffices(MyQLapKodeKantor, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"),
                                         QStringLiteral("WHERE kode_kantor<>kode_cabang"), LoginKodeKantor, LoginKodeKantor);
    bt_setting->setVisible(allOffices);
}

// Redraws all five fields from figures_, even after a single refresh. Any amount other than zero
// is flagged, so a negative balance counts as a difference just like a positive one.
void Tfr_ProsesTutupHariKas::showFigures()
{
    const std::pair<QLineEdit*, Amount> shown[] = {{jml_rab_tabungan, figures_.rabTabungan},
                                                   {jml_rab_deposito, figures_.rabDeposito},
                                                   {jml_rab_kredit, figures_.rabKredit},
                                                   {jml_rab_lainnya, figures_.rabLainnya},
                                                   {jml_kas_teller, figures_.kasTeller}};
    for (const auto& [field, amount] : shown) {
        ledger::eod::ShowAmount(field, amount);
        ledger::eod::SetFlag(field, !amount.isZero());
    }
}

// A position is the balance of its accounts at the end of the date for the
// office alone, so a balance carried forward from an earlier day counts.
bool Tfr_ProsesTutupHariKas::computePosition(const Position& p)
{
    // The callbacks capture these locals and p by reference, so figure() has to run them before it
    // returns; they must not be kept for later.
    const QString office = Office();
    const QDate date = tgl_tutup_hari->date();
    return figure(
        [&] {
            // With office 012 the teller row reads KODE_PERK_KAS_TELLER012 and falls back to
            // account 10102, while the savings row reads KODE_PERK_RAB_TABUNGAN whatever the
            // office is.
            const QString key = QString::fromLatin1(p.setting) + (p.perOffice ? office : QString());
            figures_.*p.figure = ledger::CashOfficeBalance(GetParam(key, QString::fromLatin1(p.accounts)), office, date);
        },
        [this] { showFigures(); });
}

void Tfr_ProsesTutupHariKas::bt_rab_tabClick() { computePosition(kPositions[0]); }
void Tfr_ProsesTutupHariKas::bt_rab_depClick() { computePosition(kPositions[1]); }
void Tfr_ProsesTutupHariKas::bt_rab_kreditClick() { computePosition(kPositions[2]); }
void Tfr_ProsesTutupHariKas::bt_rab_lainnyaClick() { computePosition(kPositions[3]); }
void Tfr_ProsesTutupHariKas::bt_kas_tellerClick() { computePosition(kPositions[4]); }

void Tfr_ProsesTutupHariKas::bt_cekClick()
{
    runCheck({bt_rab_tab, bt_rab_dep, bt_rab_kredit, bt_rab_lainnya, bt_kas_teller}, {},
             [this](const QString& office, const QDate& date) { return runPass(office, date); });
}

// Returns whether the closing may open. The figures are computed by computePosition, which reads
// office and date from the controls and not from these parameters, so the selection must stay
// unchanged while the pass runs.
bool Tfr_ProsesTutupHariKas::runPass(const QString& office, const QDate& date)
{
    int daysOff = 0;
    try {
        daysOff = FollowingDaysOff(date, IsHoliday);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    // Declining leaves here before figures_ is reset, so the earlier figures stay on screen.
    if (!ShowMsg(3, QStringLiteral("Yakin ingin melakukan ") + RangeText(date, daysOff, CheckLeadWords) + QStringLiteral(" ?")))
        return false;
    sGauge1->setRange(0, int(std::size(kPositions)));
    sGauge1->setValue(0);
    sGauge1->show();
    // Clears what an earlier pass or refresh left behind. Until its row is reached, a zero on
    // screen means "not computed yet", not "balanced".
    figures_ = CashOfficeFigures{};
    showFigures();
    // Every position the closing depends on is computed, not only teller
    // cash: a suspense account left open must stop the closing too.
    for (const Position& p : kPositions) {
        // The value goes up only after a row is finished, so the third position is shown as 2/5.
        sGauge1->setFormat(QString::fromLatin1(p.caption) + QStringLiteral("  %v/%m"));
        // One failed figure ends the pass with a refusal, so no verdict is ever drawn from a
        // partly filled figures_.
        if (!computePosition(p))
            return false;
        sGauge1->setValue(sGauge1->value() + 1);
        ledger::eod::LetWindowBreathe();
    }
    ledger::eod::ShowFlagsBold({jml_rab_tabungan, jml_rab_deposito, jml_rab_kredit, jml_rab_lainnya, jml_kas_teller});
    sGauge1->hide();
    try {
        // With all figures at zero the verdict still depends on who asks and for which day. The
        // "*" selection gets the success message but never opens the closing. An ordinary user
        // needs BackDateMode off and the date equal to SystemDate; checking yesterday yields true
        // only for an administrator or a member of the IT group.
        if (CashOfficeCheckPasses(figures_)) {
            ShowMsg(1, QStringLiteral("Proses Perhitungan telah selesai...! dan Semua Pos BALANCE..."));
            if (office == QStringLiteral("*"))
                return false;
            return (!BackDateMode && date == SystemDate) || IsAdminUser(LoginUser)
                || IsUserInGroup(LoginUser, QStringLiteral("IT"));
        }
        const QString messageList = CashOfficeMustBeZeroLines(figures_);
        // The answer decides only about the mail, not about the verdict. A DbError raised while
        // preparing it does count, though: the handler below then returns false.
        if (ShowMsg(3, messageList + QStringLiteral("Laporankan hal ini ke Unit IT via email ?"))) {
            const MailText mail = CashCheckDifferenceMail(noticeContext(date), messageList);
            ledger::QueueMail(JoinRecipients(GetParam(QStringLiteral("MAIL_TO_IT"), QString()), {LoginEmail}), mail.subject,
                              mail.body);
        }
        // Even with differences the closing can open, depending on this parameter and the office;
        // without the parameter, TIDAK applies.
        return EnableAfterFailure(office, GetParam(QStringLiteral("PROSES_EOD_SELISIH"), QStringLiteral("TIDAK")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

void Tfr_ProsesTutupHariKas::bt_prosesClick()
{
    // The check lets the window handle events between figures, so a click can arrive in the middle
    // of a pass.
    if (Checking() || !bt_proses->isEnabled())
        return;
    // A verdict belongs to the office and date it was computed for; if it no longer matches the
    // selection, the button goes off and a new check is needed.
    if (!passedForCurrent()) {
        disableProses();
        return;
    }
    const QString office = Office();
    const QDate date = tgl_tutup_hari->date();
    int daysOff = 0;
    ClosingPlan plan;
    // The holiday and closing date lookups come before the question, so a database error stops the
    // closing before anything is asked or written.
    try {
        daysOff = FollowingDaysOff(date, IsHoliday);
        plan = PlanCashOfficeClosing(date, daysOff, GetLastClosingDate(office));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString rangeText = RangeText(date, daysOff, ClosingLeadWords) + MonthClosingSuffix(date, daysOff);
    if (!ShowMsg(3, QStringLiteral("Yakin ingin melakukan ") + rangeText + QStringLiteral(" ?"))) {
        accept();
        return;
    }
    // Switched off before any write, so another click is turned away by the test at the top.
    disableProses();
    // A closing date never moves back: a range that ends on or before the
    // stored one writes nothing.
    if (!plan.writesClosingDate) {
        ShowMsg(2, ledger::eod::AlreadyClosedMessage(date));
        accept();
        return;
    }
    QStringList script = NewScript();
    // The closing date is kept per office, with the office code as the end of the parameter name.
    // It is the last day of the range: a Friday followed by a free weekend stores Sunday, and the
    // business date moves to Monday.
    script << SetParamStatement(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + office, ClosingDateText(plan.lastClosedDay));
    if (!commitClosing(office, date, plan, script)) {
        accept();
        return;
    }
    // Moved only after the commit, because the check compares its date with this shared value;
    // moving it earlier would leave a wrong business date after a failed commit.
    SystemDate = plan.nextBusinessDate;
    WriteUserLog(kKasMenuKey, true, rangeText);
    ledger::KeepWindowScreenshot(this, QStringLiteral("proses_eod"));
    try {
        const MailText mail = CashClosingMail(noticeContext(date));
        ledger::QueueMail(JoinRecipients(GetParam(QStringLiteral("MAIL_TO_EOD"), QString()), {LoginEmail}), mail.subject,
                          mail.body);
    } catch (const zdb::DbError&) {
        // The day is closed; a notice that cannot be written does not undo it.
    }
    ShowMsg(1, ClosingFinishedMessage(date, daysOff));
    accept();
}

void Tfr_ProsesTutupHariKas::bt_email_itClick()
{
    if (Checking())
        return;
    // Taken before the question opens, so the screenshot is kept even when the user then declines
    // the mail.
    ledger::KeepWindowScreenshot(this, QStringLiteral("mail_to_it"));
    if (!ShowMsg(3, QStringLiteral("Kirimkan Layar ini ke IT Support via email ?")))
        return;
    try {
        const MailText mail = CashEmailToItMail(noticeContext(tgl_tutup_hari->date()));
        ledger::QueueMail(JoinRecipients(GetParam(QStringLiteral("MAIL_TO_IT"), QString()), {LoginEmail}), mail.subject,
                          mail.body);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_ProsesTutupHariKas::bt_settingClick() { ledger::eod::OpenSettingParameter(false); }
