#pragma once
// What the head office's and the cash offices' end-of-day panels share: the
// look of their fields and buttons, the office list, the flag and bold mark
// of a figure, the check lock's refusal, the question after a database
// error, the settings editor behind "Setting Parameter", and the state the
// panel is put in while a check runs.

#include "core/FormTemplate.h"
#include "ledger/rules/EodRules.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <optional>
#include <QString>
#include <QVector>

namespace zdb { class SqlQuery; class DbError; }

namespace ledger::eod {

QLabel* Banner(QWidget* parent, const QString& text);
// The panel's date, "tgl_tutup_hari", shown "dd/MM/yyyy".
QDateEdit* DateField(QWidget* parent);
// A read-only amount, right-aligned.
QLineEdit* AmountField(QWidget* parent, const QString& name);
// The small button beside a figure that computes it afresh.
QPushButton* RefreshButton(QWidget* parent, const QString& name);

// An amount as the panels show it ("#,#0.00").
void ShowAmount(QLineEdit* field, const Amount& amount);
// The figure's flag (a pair that differs, a position that is not zero).
void SetFlag(QLineEdit* field, bool flagged);
bool IsFlagged(const QLineEdit* field);
// Flagged figures are drawn bold, the others plain.
void ShowFlagsBold(const QVector<QLineEdit*>& fields);

// Fills the office lookup from its query with the given WHERE macro (a
// consolidated row "*" first when asked) and selects `office`. Raises
// zdb::DbError.
void FillOfficeList(QComboBox* list, zdb::SqlQuery& query, const QString& where, bool consolidated, const QString& office);

// "User <holder> sedang melakukan Cek EOD, harap menunggu sampai terminal
// lain selesai..."
void WarnLockHeld(const QString& key, const QString& activity);

// After a database error in a figure: the server's reason and "Terjadi
// gangguan koneksi...coba lagi ?". True for Yes.
bool AskRetryAfter(const zdb::DbError& e);

// Opens the settings editor modally through the menu's command table:
// "Mfr_SettingParameterEOD" (the right check of "fr_SettingParameterEOD",
// "Setting Parameter EOD") from the head office's panel,
// "Mfr_SettingParameterKas" (no right check) from the cash office's. Both
// take the editor of the command "Mfr_SettingParameter" at the click;
// nothing happens while the program has no such command.
void OpenSettingParameter(bool withRightCheck);
// Registers those two commands, unless a command of that name is there.
void RegisterSettingParameterCommands();

// While a check runs the panel's controls are off, so that nothing starts
// a second pass, a closing or a change of branch or date halfway; they come
// back as they were.
class PassControls {
public:
    explicit PassControls(const QVector<QWidget*>& controls);
    ~PassControls();
    PassControls(const PassControls&) = delete;
    PassControls& operator=(const PassControls&) = delete;

private:
    QVector<QPointer<QWidget>> wereEnabled_;
};

// Lets the window repaint and its timers tick between two figures.
void LetWindowBreathe();

// The date a closing finds already closed: "Maaf, tanggal <date> sudah
// ditutup sebelumnya...!"
QString AlreadyClosedMessage(const QDate& date);

}  // namespace ledger::eod

namespace ledger {

// The base of both panels: the date and office, "Cek All", "Proses" and
// the rest of their buttons, and what the two do alike around a check and
// a closing.
class EodPanelForm : public Tfr_template {
    Q_OBJECT
public:
    QLabel* lb_banner = nullptr;
    QDateEdit* tgl_tutup_hari = nullptr;
    QComboBox* cb_kantor = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_cek = nullptr;
    QPushButton* bt_email_it = nullptr;
    QPushButton* bt_setting = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_batal = nullptr;

    // The office chosen ("*" for all offices) and its shown text.
    QString Office() const;
    QString OfficeText() const;
    // A check pass is running.
    bool Checking() const { return checking_; }
    // The amount field's flag: its pair differs or, for a position that
    // must be zero, it is not zero.
    static bool Flagged(const QLineEdit* field) { return eod::IsFlagged(field); }

    void FormActivate() override;

public slots:
    void bt_batalClick();
    void reject() override;

protected:
    EodPanelForm(QWidget* parent, const QString& objectName, const QString& caption, const QString& banner);
    void closeEvent(QCloseEvent* e) override;

    // The rows under the banner, the figures' own part and the buttons.
    void arrange(QLayout* top, QLayout* figures, QWidget* progressExtra = nullptr);
    void disableProses();
    // The office list and the date as the panel opens: every office that
    // `whereAll` lists, "*" first, for an administrator or a member of
    // `groups`; otherwise `ownOffice` alone, with the list and the date
    // fixed. `office` is chosen, the date is the business date, "Proses" is
    // off. Whether the user sees every office; a database error is shown.
    bool SetUpOffices(zdb::SqlQuery& list, const QString& groups, const QString& whereAll, const QString& ownOffice,
                      const QString& office);
    // Runs one figure; after a database error asks whether to try again.
    // False when the user gave up.
    bool figure(const std::function<void()>& compute, const std::function<void()>& show);

    // The check: "Proses" off, `beforeLock` (false ends the check), the
    // check lock "CEK" + office + yyyyMMdd taken (or the holder's refusal),
    // the controls off and `pass` run, the lock released. `pass` answers
    // whether "Proses" opens; the panel remembers for which office and date.
    using PassStep = std::function<bool(const QString& office, const QDate& date)>;
    void runCheck(const QVector<QWidget*>& controls, const PassStep& beforeLock, const PassStep& pass);
    // The office and date of the last passed check are still on the panel.
    bool passedForCurrent() const;

    // The closing's writes in one transaction under the office's lock
    // "EOD" + office: when the plan writes the closing date, that date is
    // read with a lock and must still lie before `date` (another
    // workstation's closing wins otherwise); then `script`; then the date
    // is read back. False after the message.
    bool commitClosing(const QString& office, const QDate& date, const rules::ClosingPlan& plan, const QStringList& script);

    rules::NoticeContext noticeContext(const QDate& date) const;

    // The bottom row of buttons, for a panel's own buttons.
    QHBoxLayout* buttonsLayout_ = nullptr;

private:
    bool checking_ = false;
    struct PassedFor {
        QString office;
        QDate date;
    };
    std::optional<PassedFor> passedFor_;
};

}  // namespace ledger
