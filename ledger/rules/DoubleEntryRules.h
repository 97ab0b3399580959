#pragma once
// The rules of a double-entry request ("DES"): its states and what each
// lets the browser do, the refusals of a delete and of a check by the maker
// himself, and the texts of its authorisation request and user log.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace ledger::rules {

// destrans.status; a new request from the browser names none and waits.
enum class DesStatus { Waiting = 0, Done = 1, Return = 2, Reject = 3 };
// "Waiting", "Done", "Return", "Reject"; empty for any other value.
QString DesStatusText(int status);
// Waiting and returned requests are still open: they keep a day from being
// closed and can be checked.
bool DesIsOpen(int status);

// What "Edit" makes of a request in this state.
enum class DesEditMode {
    Editable,             // Waiting: no status group
    EditableStatusShown,  // Return: the checker's status and note shown read-only
    ReadOnly,             // Done, Reject: everything read-only, no save
};
DesEditMode DesEditModeOf(int status);

// Why a request cannot be deleted, or nothing: only a waiting request of
// the current business month goes.
std::optional<QString> DesDeleteRefusal(int status, const QDate& tglTrans, const QDate& businessDate);

// A request is checked by someone else than its maker.
bool DesCheckedByMaker(const QString& makerId, const QString& checkerId);
inline const QString DesOwnRequestMessage =
    QStringLiteral("Maaf, transaksi yang anda buat sendiri tidak dapat anda verifikasi...!");
// A request belongs to one office: the consolidated choice "*" names none.
inline const QString DesNoOfficeMessage =
    QStringLiteral("Maaf, pilih Kode Kantor terlebih dahulu, transaksi tidak dapat disimpan di Konsolidasi (*)...!");

// What the user log and the authorisation requests say about a request.
struct DesEntry {
    QString kode_trans;
    QString kode_trans_text;  // the code's list text ("101 - ...")
    QDate tgl_trans;
    QString no_bukti;
    QString keterangan;
    QString kode_kantor;
    Amount jml_nominal;
    QString kode_perk;
};
// " kode_trans=..., no_bukti=..., jml_nominal=#,#0.00, kode_perk=..."
// after the action's lead words (which end with " :").
QString DesLogText(const QString& lead, const DesEntry& e);
// The body lines of the entry's authorisation ("TRANSAKSI_DE").
QStringList DesEntryAuthorisationLines(const QString& caption, const DesEntry& e, const QString& loginUser);
// The body lines of a delete's authorisation ("HAPUS_TRANSAKSI_DE").
QStringList DesDeleteAuthorisationLines(const QString& caption, const DesEntry& e, const QString& loginUser);

}  // namespace ledger::rules
