#include "core/SaveScript.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

// Old tokens are purged at the first save of a run and then every this many
// saves: a token is only looked at while its action's outcome is not known,
// so a day's rows are plenty.
constexpr int kSavesBetweenTokenPurges = 1000;
// Rounds of SaveOptions::mend per save: a number taken twice in a row is
// rare; a mend that keeps failing is a fault, and the user is asked.
constexpr int kMaxMends = 5;
// A deadlock rolls the attempt back whole on the server, so running it again
// is safe; the lock order makes one rare, and a few more in a row mean
// something else is wrong: then the user is asked.
constexpr int kMaxDeadlockRetries = 5;
// Attempts sent again by themselves after the look-up showed that a lost
// one was not committed; beyond that the user is asked (the network keeps
// breaking).
constexpr int kMaxRunsAfterLoss = 5;
// The look-up's pause between two tries grows to this.
constexpr int kLookUpPauseMaxMs = 1000;
// One try of the look-up waits at most this long for an answer.
constexpr int kLookUpReadTimeoutSeconds = 10;

constexpr int kErLockDeadlock = 1213;

QString saveTokenTable() { return DbName + QStringLiteral(".sys_save_token"); }

QString newSaveToken()
{
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    return QStringLiteral("%1%2").arg(bits[0], 16, 16, QLatin1Char('0')).arg(bits[1], 16, 16, QLatin1Char('0'));
}

QString tokenBatch(const QString& token, const QStringList& script)
{
    return QStringLiteral("INSERT INTO %1 (token) VALUES ('%2');\r\n").arg(saveTokenTable(), token)
        + script.join(QStringLiteral("\r\n"));
}

enum class TokenState { Present, Absent, Unknown };

// Waits `ms`, the window repainting when there is one.
void pause(int ms, WaitNotice* notice)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        if (notice)
            notice->keepAlive();
        QThread::msleep(std::min<qint64>(50, std::max<qint64>(1, until.remainingTime())));
    }
}

// Whether the save that wrote `token` was committed, asked on a fresh
// connection to the server of `main` each time until the server answers or
// `seconds` have passed. The sessions that `main` lost are ended on the
// server first, so that a COMMIT still on its way cannot land after the
// look-up; the locking read waits for a transaction that holds the token
// uncommitted.
TokenState lookUpSaveToken(zdb::SqlConnection& main, const QString& token, int seconds, bool interactive, QString& error)
{
    static std::atomic<int> serial{0};
    zdb::SqlConnection lookUp(main.name() + QStringLiteral("#token") + QString::number(++serial));
    lookUp.adoptLostSessions(main.takeLostSessions());
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    auto secondsLeft = [&] { return int((deadline.remainingTime() + 999) / 1000); };
    std::unique_ptr<WaitNotice> notice;
    if (interactive)
        notice = std::make_unique<WaitNotice>(SaveLookingUpText(secondsLeft()));
    int pauseMs = 50;
    TokenState state = TokenState::Unknown;
    for (;;) {
        lookUp.settings() = main.settings();
        if (main.beforeConnect)
            main.beforeConnect(lookUp);
        lookUp.settings().readTimeoutSeconds = std::clamp(secondsLeft(), 1, kLookUpReadTimeoutSeconds);
        lookUp.settings().connectTimeoutSeconds = std::clamp(secondsLeft(), 1, lookUp.settings().connectTimeoutSeconds);
        qint64 rows = -1;
        // connect() opens a new session every time and ends the lost ones.
        if (lookUp.connect() && lookUp.endLostSession()
            && lookUp.run(StatementPrefix()
                              + QStringLiteral("SELECT COUNT(*) FROM %1 WHERE token='%2' FOR UPDATE").arg(saveTokenTable(), token),
                          [&](QSqlQuery& q) {
                              if (!q.next())
                                  return false;
                              rows = q.value(0).toLongLong();
                              return true;
                          })) {
            state = rows > 0 ? TokenState::Present : TokenState::Absent;
            break;
        }
        if (lookUp.lastError().isValid())
            error = zdb::errorMessage(lookUp.lastError());
        if (deadline.hasExpired())
            break;
        if (notice)
            notice->setText(SaveLookingUpText(secondsLeft()));
        pause(int(std::min<qint64>(pauseMs, deadline.remainingTime())), notice.get());
        pauseMs = std::min(pauseMs * 2, kLookUpPauseMaxMs);
    }
    // A session that could not be ended yet is ended by the next connect.
    main.adoptLostSessions(lookUp.takeLostSessions());
    lookUp.disconnect();
    return state;
}

void purgeOldSaveTokens(zdb::SqlConnection& c)
{
    static std::atomic<int> savesSincePurge{0};
    if (savesSincePurge++ % kSavesBetweenTokenPurges != 0)
        return;
    // Best effort: a failure is logged by the connection and tried again later.
    c.run(StatementPrefix() + QStringLiteral("DELETE FROM %1 WHERE waktu < NOW() - INTERVAL 1 DAY").arg(saveTokenTable()));
}

// The attempts of one action's save until its outcome is known, or cannot
// be. `interactive`: the user is asked before a retry and told about an
// unknown outcome; otherwise the first failure ends it.
struct SaveEngine {
    zdb::SqlConnection& c;
    const QString& formName;
    const QString& token;
    QStringList& script;
    const SaveOptions& options;
    bool interactive;
    bool& unresolved;  // an attempt may have been committed: look before running again
    bool joined;       // the first attempt joined a transaction its caller held open
    QString error;

    SaveOutcome drive()
    {
        QString batch = tokenBatch(token, sent());
        // The session's retry state belongs to the window's saves; a worker
        // thread's commit leaves it alone.
        if (interactive) {
            RetrySave = true;
            RetryCount = 0;
        }
        int mends = 0;
        int deadlocks = 0;
        int runsAfterLoss = 0;
        bool everLost = unresolved;
        for (;;) {
            if (unresolved) {
                if (const auto settled = settle())
                    return *settled;
                if (joined) {
                    // The caller's work went with the lost session; the
                    // script alone must not be saved.
                    failed(true);
                    return SaveOutcome::NotSaved;
                }
            }
            const zdb::ScriptResult r = zdb::runScript(c, batch);
            if (r.ok)
                return saved();
            error = r.error;
            if (r.connectionLost) {
                unresolved = everLost = true;
                // Known lost: the look-up decides, then the attempt runs
                // again by itself, a few times.
                if (++runsAfterLoss <= kMaxRunsAfterLoss)
                    continue;
                // The look-up first: the question below must be true.
                if (const auto settled = settle())
                    return *settled;
            } else if (everLost && r.error.contains(token)) {
                // The token's unique key refused it: an earlier attempt whose
                // reply was lost was committed after all.
                return saved();
            } else if (r.errorCode == kErLockDeadlock && !r.callersTransactionLost && deadlocks < kMaxDeadlockRetries) {
                // Rolled back whole on the server: run again, after a pause
                // that lets the other transaction finish.
                ++deadlocks;
                QThread::msleep(QRandomGenerator::global()->bounded(5, 20 + 20 * deadlocks));
                continue;
            } else if (options.mend && !r.callersTransactionLost && mends < kMaxMends && options.mend(error, script)) {
                // Only an attempt that certainly left nothing may be mended.
                ++mends;
                batch = tokenBatch(token, sent());
                continue;
            }
            const bool final = r.callersTransactionLost;
            failed(final);
            if (final || !interactive)
                return SaveOutcome::NotSaved;
            const QString question = (options.errorFirst ? error + u' ' : QString()) + options.question
                + QString::number(RetryCount) + QStringLiteral(") ?");
            const bool again = ShowMsg(3, question);
            ++RetryCount;
            if (!again) {
                RetrySave = false;
                return SaveOutcome::NotSaved;
            }
            runsAfterLoss = 0;
            deadlocks = 0;
        }
    }

    // What goes to the server for the script.
    QStringList sent() const { return options.sendAs ? options.sendAs(script) : script; }

    // Whether a lost attempt was committed: Saved, or Unknown when the
    // server could not be asked (the user told so); nothing when it was not
    // committed.
    std::optional<SaveOutcome> settle()
    {
        switch (lookUpSaveToken(c, token, options.lookUpSeconds, interactive, error)) {
        case TokenState::Present: return saved();
        case TokenState::Unknown:
            if (interactive)
                ShowMsg(2, SaveUnknownText(options.lookUpSeconds));
            else
                error = SaveUnknownText(options.lookUpSeconds);
            return SaveOutcome::Unknown;
        case TokenState::Absent: break;
        }
        unresolved = false;
        return std::nullopt;
    }

    SaveOutcome saved()
    {
        unresolved = false;
        if (interactive) {
            RetrySave = false;
            purgeOldSaveTokens(c);
        }
        return SaveOutcome::Saved;
    }

    // A failed attempt: logged (the window's saves; a worker's run reports
    // its failure to its caller) and the screen's failure actions run.
    void failed(bool final)
    {
        if (!interactive)
            return;
        WriteLogBinFile(QStringLiteral("/* ") + LoginUser + QStringLiteral(" :: ") + formName + QStringLiteral(" :: \r\n") + error
                        + LogStamp(QDateTime::currentDateTime()) + QStringLiteral(" :: Retry Time = ")
                        + QString::number(RetryCount) + QStringLiteral(" */\r\n") + script.join(QStringLiteral("\r\n")));
        if (options.onFailure)
            options.onFailure(error);
        if (final)
            RetrySave = false;
    }
};

zdb::SqlConnection& saveConnection()
{
    CreateDataModule();
    return dm_qln1->MyCon2;
}

}  // namespace

QString SaveUnknownText(int seconds)
{
    return QStringLiteral("Koneksi ke server terputus, status belum diketahui...!\r\n"
                          "Dalam %1 detik server tidak dapat memastikan apakah data sudah tersimpan.\r\n"
                          "Tekan Simpan lagi untuk memeriksa kembali; data tidak akan tersimpan dua kali.")
        .arg(seconds);
}

QString SaveLookingUpText(int secondsLeft)
{
    return QStringLiteral("Koneksi ke server terputus, memeriksa apakah data sudah tersimpan... (sisa %1 detik)")
        .arg(secondsLeft);
}

QString SavePendingText()
{
    return QStringLiteral("Status simpan transaksi ini belum diketahui...!\r\n"
                          "Tekan Simpan untuk memeriksa kembali sebelum memulai transaksi baru.");
}

QStringList NewScript() { return {StatementPrefix().trimmed()}; }

SaveAction::SaveAction(QString formName, zdb::SqlConnection* connection)
    : formName_(std::move(formName)), connection_(connection)
{
}

SaveOutcome SaveAction::run(const QStringList& script, const SaveOptions& options)
{
    if (pending_)
        return resume();
    token_ = newSaveToken();
    script_ = script;
    options_ = options;
    joinedCaller_ = (connection_ ? *connection_ : saveConnection()).inTransaction();
    return drive();
}

SaveOutcome SaveAction::resume()
{
    if (!pending_)
        return SaveOutcome::NotSaved;
    // A mend belongs to the press that built the script (it may refer to
    // what that press had at hand): a later press only asks and resends.
    options_.mend = nullptr;
    return drive();
}

SaveOutcome SaveAction::drive()
{
    zdb::SqlConnection& c = connection_ ? *connection_ : saveConnection();
    bool unresolved = pending_;
    SaveEngine engine{c, formName_, token_, script_, options_, true, unresolved, joinedCaller_, {}};
    const SaveOutcome outcome = engine.drive();
    pending_ = outcome == SaveOutcome::Unknown;
    if (!pending_)
        token_.clear();  // the next run is a new action
    return outcome;
}

bool SaveScriptWithRetry(const QStringList& script, const QString& formName, const SaveOptions& options)
{
    SaveAction action(formName);
    return action.run(script, options) == SaveOutcome::Saved;
}

bool CommitScriptOnce(zdb::SqlConnection& connection, const QStringList& script, QString& error)
{
    return CommitScriptOnceOutcome(connection, script, error) == SaveOutcome::Saved;
}

SaveOutcome CommitScriptOnceOutcome(zdb::SqlConnection& connection, const QStringList& script, QString& error)
{
    QStringList text = script;
    const QString token = newSaveToken();
    const SaveOptions options;
    bool unresolved = false;
    SaveEngine engine{connection, QString(), token, text, options, false, unresolved, connection.inTransaction(), {}};
    const SaveOutcome outcome = engine.drive();
    if (outcome != SaveOutcome::Saved) {
        error = engine.error;
        if (connection.inTransaction())
            connection.rollback();
    }
    return outcome;
}

PostingLocks& PostingLocks::add(Table table, const QString& key)
{
    const QString k = key.trimmed();
    if (!k.isEmpty())
        rows_.emplace_back(table, k);
    return *this;
}

PostingLocks& PostingLocks::deposito(const QString& no_rekening) { return add(Table::Deposito, no_rekening); }
PostingLocks& PostingLocks::kredit(const QString& no_rekening) { return add(Table::Kredit, no_rekening); }
PostingLocks& PostingLocks::tabung(const QString& no_rekening) { return add(Table::Tabung, no_rekening); }
PostingLocks& PostingLocks::aba(const QString& no_rekening) { return add(Table::Aba, no_rekening); }
PostingLocks& PostingLocks::perkiraan(const QString& kode_perk) { return add(Table::Perkiraan, kode_perk); }

PostingLocks& PostingLocks::perkiraan(const QStringList& kode_perk)
{
    for (const QString& k : kode_perk)
        perkiraan(k);
    return *this;
}

QStringList PostingLocks::statements() const
{
    auto rows = rows_;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList out;
    for (const auto& [table, key] : rows) {
        const char* name = "";
        const char* column = "no_rekening";
        switch (table) {
        case Table::Deposito: name = "deposito"; break;
        case Table::Kredit: name = "kredit"; break;
        case Table::Tabung: name = "tabung"; break;
        case Table::Aba: name = "aba"; break;
        case Table::Perkiraan: name = "perkiraan"; column = "kode_perk"; break;
        }
        // One row per statement, by its key: the lock is taken on exactly
        // that row, in this order, whatever plan the server would choose for
        // a list.
        out << QStringLiteral("SELECT COUNT(*) INTO @zentara_kunci FROM %1.%2 WHERE %3 = %4 FOR UPDATE;")
                   .arg(DbName, QLatin1String(name), QLatin1String(column), QuotedStr(key));
    }
    return out;
}
