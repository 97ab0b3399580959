#pragma once
// Every business operation that changes more than one row is one script of
// statements run in one transaction on the main connection. A failure rolls
// everything back, appends the script to logbin.txt and asks whether to try
// again.

#include <QString>
#include <QStringList>
#include <functional>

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

struct SaveOptions {
    QString question = SaveQuestion::Simpan;  // the routine adds the attempt number and ") ?"
    bool errorFirst = false;                  // the server's message before the question
    std::function<void(const QString& error)> onFailure;  // the screen's failure actions
    // A failure that the screen can put right itself (a number that another
    // workstation took meanwhile): called after a failed attempt that left
    // nothing behind; when it answers true it has rewritten `script`, which
    // then runs at once, without the question. Limited to a few rounds.
    std::function<bool(const QString& error, QStringList& script)> mend;
};

// A new script: its first line "#" + LoginUser names the user in the
// server's logs.
QStringList NewScript();

// Runs `script` in one transaction in one round trip, retrying while the
// user answers Yes. True when committed, false when the user gave up
// (nothing of it remains).
//
// A save is applied exactly once or reported as failed, never twice: it
// writes a token of its own in its transaction, and after a lost connection
// nothing is run again until the token shows whether the server committed
// the lost attempt.
//
// A caller that holds a transaction open on the main connection (writers
// that must run inside the save, such as the loan schedule) has it joined:
// its work and the script are committed together. A failed attempt leaves
// the caller's work in its open transaction; when the caller's transaction
// itself is lost (with the connection), the routine reports the failure
// without asking to retry, since the script alone must not be saved.
bool SaveScriptWithRetry(const QStringList& script, const QString& formName, const SaveOptions& options = {});

// The end of a long run that holds its own transaction open on a connection
// of its own (a worker thread's): runs `script` as the last part of that
// transaction and commits both, exactly once, as SaveScriptWithRetry does:
// after a lost connection the save's token tells whether the commit landed.
// No question and no retry: true when committed; otherwise false with the
// server's message in `error`, and nothing of the run remains.
namespace zdb { class SqlConnection; }
bool CommitScriptOnce(zdb::SqlConnection& connection, const QStringList& script, QString& error);
