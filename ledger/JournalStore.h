#pragma once
// The statements that write the journal (transaksi_master and
// transaksi_detail) for the voucher screens and the journal list: the
// voucher's save script, the cancellation of a journal (a mirror journal or
// its deletion into the recycle bin), the record of an approved correction,
// and the restore of a deleted journal. Each write is one save script, run
// in one transaction through SaveScriptWithRetry, so it is applied whole and
// exactly once or not at all, and a failure is reported to the user.

#include "ledger/rules/JournalRules.h"
#include "ledger/rules/SpecialJournalRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ledger {

// The header of a manual voucher as the screen holds it.
struct VoucherHeader {
    QString trans_id;
    QString kode_jurnal;
    QString no_bukti;
    QDate tgl_trans;
    QString uraian;
    QString kode_kantor;
    QString cost_center;
    // The cash vouchers write no cost centre (readers then take the
    // journal's office); the special voucher writes its approver.
    bool withCostCenter = true;
    QString otorisasi = {};
};

// "CONCAT(get_tgl(), ' ', get_jam())" in the journal's schema: a journal's
// recording time is the server's clock.
QString ServerRecordingTime();

// The header statement: insert, or on a journal saved before replace the
// voucher's own values (userid, waktu, otorisasi and the source columns stay
// those of the first save).
QString VoucherHeaderStatement(const VoucherHeader& h);
// One line: insert, or replace its account, amounts and text in place.
QString JournalLineStatement(const QString& masterId, const rules::JournalLine& line);
// Removes the stored lines of the journal that are no longer among `kept`
// (lines deleted while a stored journal was reopened).
QString RemoveDeletedLinesStatement(const QString& masterId, const std::vector<rules::JournalLine>& kept);
// The whole save script of a voucher: header, lines (debit lines first, as
// given) and the removal of deleted lines.
QStringList VoucherScript(const VoucherHeader& h, const std::vector<rules::JournalLine>& lines);

// Replaces the lines of `masterId` in a working copy of lines (the
// journal in entry on a voucher screen); failures are logged by RunSQL.
void WriteWorkingLines(const QString& linesTable, const QString& masterId, const std::vector<rules::JournalLine>& lines);

// A special-journal definition by its name; nullopt when there is none.
// Raises zdb::DbError.
std::optional<rules::SpecialDefinition> ReadSpecialDefinition(const QString& name);

// The lines of a stored journal, debit lines first, with the accounts' names;
// read from `linesTable` (a working copy of the lines) when one is named.
// Raises zdb::DbError.
std::vector<rules::JournalLine> ReadJournalLines(const QString& transId, const QString& linesTable = QString());

// What the journal list knows of the journal it cancels or corrects.
struct JournalRef {
    QString trans_id;
    QString kode_jurnal;
    QDate tgl_trans;
    QString uraian;
    QString kode_kantor;
    QString modul_id_source;
    QString trans_id_source;
};
// The approval of a cancellation or correction.
struct Approval {
    QString alasan;     // the reason typed in the request form
    QString otorisasi;  // the approving authoriser's user id
};

// Earlier cancellation and correction records of a manual journal. Raises
// zdb::DbError.
int EarlierCancellations(const QString& transId);

// The script of a mirror journal: the cancellation record, a header copied
// from the journal (new id, dated `businessDate`, "Koreksi " before its
// description, this user, the server's time) and its lines with debit and
// credit exchanged. nullopt after a refusal shown to the user (no lines, or
// mirror lines that do not balance where the journal's code requires it).
// Raises zdb::DbError when the journal cannot be read.
std::optional<QStringList> MirrorJournalScript(const JournalRef& j, const Approval& a, const QDate& businessDate);
// Cancels a journal of an earlier month by a mirror journal; true when
// committed.
bool CancelByMirror(const JournalRef& j, const Approval& a, const QDate& businessDate, const QString& formName);
// Deletes a journal; the database keeps it with its lines in the recycle
// bin. True when committed.
bool DeleteJournal(const QString& transId, const QString& formName);
// Records an approved correction; true when committed.
bool RecordCorrection(const JournalRef& j, const Approval& a, const QDate& businessDate, const QString& formName);

// Whether a journal with this id is in the journal. Raises zdb::DbError.
bool JournalExists(const QString& transId);
// Copies a deleted journal and its lines back from the recycle bin (the
// recycle-bin rows stay); true when committed. A journal already back is
// refused by the journal's key, and the script fails as a whole.
bool RestoreJournal(const QString& transId, const QString& formName);

}  // namespace ledger
