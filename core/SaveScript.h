#pragma once
// Saves: every business operation that changes more than one row is one
// script of statements run in one transaction in one round trip on the main
// connection. A failure rolls everything back, appends the script to
// logbin.txt and asks whether to try again.
//
// Exactly once: one user action, one token
// -----------------------------------------
// A save is the save of one user action (one teller's deposit, one loan
// payment, one new account). Its token is the idempotency key of that
// action: the save inserts the token in its own transaction, so the token's
// row exists exactly when the action was committed, and its unique key
// refuses a second commit of the same action.
//
// A screen that posts money or draws numbers keeps a SaveAction for the
// action it is saving. The action draws its token at its first run, keeps it
// (with the script) through every retry and every further press of "Simpan"
// until the outcome is known, and lets it go then:
//
//     class Tfr_Setoran : public Tfr_template {
//         SaveAction save_{QStringLiteral("fr_Setoran")};
//         qint64 savedId_ = 0;  // what the screen needs after the save, kept with the action
//         void bt_saveClick();
//         void saved(SaveOutcome outcome);
//     };
//
//     void Tfr_Setoran::bt_saveClick()
//     {
//         // The last press's outcome is not known yet: ask the server again
//         // (and send the same script again if it was not committed). Never
//         // build a new script: it would be a second action.
//         if (save_.pending())
//             return saved(save_.resume());
//         ... checks, questions, authorisation; build the script, its ids in savedId_ ...
//         saved(save_.run(script, options));
//     }
//
//     void Tfr_Setoran::saved(SaveOutcome outcome)
//     {
//         // Saved: slips and validation on. NotSaved: the server's reason was
//         // shown and the user gave up; a new press is a new action.
//         // Unknown: the action told the user "status belum diketahui"; keep
//         // "Simpan" on, so that a press asks again, and refuse a reset.
//     }
//
// After a lost connection (a lost reply, even the COMMIT's) nothing is sent
// again until the token, looked up on a fresh connection, shows whether the
// server committed it. The look-up is tried again and again (a fresh
// connection each time, the lost session ended on the server first) until
// the server answers or the deadline passes that the user is shown while he
// waits. An outcome that cannot be known is never reported as a failure:
// the user is told "status belum diketahui" and the action keeps its token,
// so a further press asks again instead of posting twice.
//
// Lock order. A posting locks the account rows it will change before it
// inserts anything, in one order: the customers' account tables by name
// (deposito, kredit, tabung), then the placements with other banks (aba),
// then the ledger's accounts (perkiraan), each by key (see PostingLocks). A deadlock that still happens rolls the whole
// attempt back on the server; the save runs it again by itself, a few times,
// without asking the user.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace zdb { class SqlConnection; }

namespace SaveQuestion {
inline const QString Simpan = QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry ");
inline const QString Reset = QStringLiteral("Proses Reset Gagal...!, Coba lagi (Retry ");
inline const QString Hapus = QStringLiteral("Proses hapus Gagal...!, Coba lagi (Retry ");
inline const QString Kirim = QStringLiteral("Proses Kirim Gagal...!, Coba lagi (Retry ");
inline const QString UpdatePassword = QStringLiteral("Proses Update Password Gagal...!, Coba lagi (Retry ");
inline const QString AktivasiUser = QStringLiteral("Proses Aktivasi User QLN VXR Gagal...!, Coba lagi (Retry ");
inline QString SimpanRek(const QString& account)
{
    return QStringLiteral("Proses Simpan untuk Rek ") + account + QStringLiteral(", Gagal...!, Coba lagi (Retry ");
}
inline QString PembatalanRek(const QString& account)
{
    return QStringLiteral("Proses Pembatalan untuk Rek ") + account + QStringLiteral(", Gagal...!, Coba lagi (Retry ");
}
inline QString ProsesRek(const QString& account)
{
    return QStringLiteral("Proses untuk Rek ") + account + QStringLiteral(", Gagal...!, Coba lagi (Retry ");
}
}  // namespace SaveQuestion

// How long a save whose reply was lost keeps asking the server whether it
// was committed before it tells the user that the outcome is not known.
inline constexpr int kSaveLookUpSeconds = 30;

// What the user is told when the look-up could not reach the server in
// `seconds`, and while it is still trying (`secondsLeft`).
QString SaveUnknownText(int seconds);
QString SaveLookingUpText(int secondsLeft);
// What a screen says when asked to start anew (reset, another entry) while
// its save's outcome is not known.
QString SavePendingText();

struct SaveOptions {
    QString question = SaveQuestion::Simpan;  // the routine adds the attempt number and ") ?"
    bool errorFirst = false;                  // the server's message before the question
    std::function<void(const QString& error)> onFailure = {};  // the screen's failure actions
    // A failure that the screen can put right itself (a number that another
    // workstation took meanwhile): called after a failed attempt that left
    // nothing behind; when it answers true it has rewritten `script`, which
    // then runs at once, without the question. Limited to a few rounds.
    std::function<bool(const QString& error, QStringList& script)> mend = {};
    // How the script goes to the server, when not statement by statement
    // (the loan payment sends it as one compound statement): logbin.txt, a
    // mend and a resend still see the script's own statements, so that a
    // failed save's log runs as pasted in the SQL console.
    std::function<QStringList(const QStringList& script)> sendAs = {};
    // The look-up's deadline (see above).
    int lookUpSeconds = kSaveLookUpSeconds;
};

enum class SaveOutcome {
    Saved,     // committed: now, or by an earlier attempt whose reply was lost
    NotSaved,  // certainly not committed, and the user gave up (or cannot retry)
    Unknown,   // the server could not be asked before the deadline; the user was told
};

// A new script: its first line "#" + LoginUser names the user in the
// server's logs.
QStringList NewScript();

// The save of one user action (see above).
class SaveAction {
public:
    // `formName` names the screen in logbin.txt; `connection` defaults to the
    // data module's main connection.
    explicit SaveAction(QString formName, zdb::SqlConnection* connection = nullptr);
    SaveAction(const SaveAction&) = delete;
    SaveAction& operator=(const SaveAction&) = delete;

    // Runs `script` as this action's save, retrying while the user answers
    // Yes. A caller's transaction held open on the connection (writers that
    // must run inside the save, such as the loan schedule) is joined: its
    // work and the script are committed together; a failed attempt leaves
    // the caller's work in its open transaction; when the caller's
    // transaction itself is lost the failure is final. While pending(),
    // `script` is ignored and this is resume().
    SaveOutcome run(const QStringList& script, const SaveOptions& options = {});
    // The next press while pending(): looks the token up again; when the
    // earlier attempt was not committed, the same script runs again (not a
    // script that had joined its caller's transaction: the caller's work
    // went with the lost session, and the outcome is NotSaved). A caller
    // that holds a transaction open meanwhile rolls it back itself when the
    // outcome is Saved.
    SaveOutcome resume();
    // An earlier run's outcome is not known: the token and script are kept.
    bool pending() const { return pending_; }
    // The script being saved (the last one run).
    const QStringList& script() const { return script_; }

private:
    SaveOutcome drive();

    QString formName_;
    zdb::SqlConnection* connection_;
    QString token_;
    QStringList script_;
    SaveOptions options_;
    bool joinedCaller_ = false;  // the script joined its caller's transaction
    bool pending_ = false;
};

// Runs `script` in one transaction in one round trip as a one-off action:
// true when committed, false when the user gave up (nothing of it remains)
// or the outcome could not be known (the user was told so). For saves that
// neither move money nor draw numbers; the others keep a SaveAction.
bool SaveScriptWithRetry(const QStringList& script, const QString& formName, const SaveOptions& options = {});

// The end of a long run that holds its own transaction open on a connection
// of its own (a worker thread's): runs `script` as the last part of that
// transaction and commits both, exactly once, as a SaveAction does: after a
// lost connection the save's token tells whether the commit landed. No
// question, no retry and no message (it may run on a worker thread): true
// when committed; otherwise false with the reason in `error`, and nothing of
// the run remains (or, when the server could not be asked, the reason says
// that the outcome is not known).
bool CommitScriptOnce(zdb::SqlConnection& connection, const QStringList& script, QString& error);
// The same with its outcome in full: Unknown when the server could not be
// asked whether a lost attempt was committed (the reason in `error`).
SaveOutcome CommitScriptOnceOutcome(zdb::SqlConnection& connection, const QStringList& script, QString& error);

// The lock statements a posting sends first (see "Lock order" above): the
// rows of the customers' accounts and of the ledger's accounts it will
// change, each locked by key with a locking read, sorted by table and then
// key, blanks and repeats dropped.
class PostingLocks {
public:
    PostingLocks& deposito(const QString& no_rekening);
    PostingLocks& kredit(const QString& no_rekening);
    PostingLocks& tabung(const QString& no_rekening);
    PostingLocks& aba(const QString& no_rekening);
    PostingLocks& perkiraan(const QString& kode_perk);
    PostingLocks& perkiraan(const QStringList& kode_perk);
    QStringList statements() const;

private:
    enum class Table { Deposito, Kredit, Tabung, Aba, Perkiraan };  // in lock order
    PostingLocks& add(Table table, const QString& key);
    std::vector<std::pair<Table, QString>> rows_;
};
