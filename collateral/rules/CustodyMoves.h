#pragma once
// A package's movements in memory: which packages a lending, a return, a
// release, a due-date change or a delete refuses before anything is asked,
// the reasons a delete needs an authorisation, and the statements of each
// movement. Every movement script begins with the server's lock of the
// package header, which checks again what the user saw (state, number,
// verification, where the documents lie, the loans still open on the
// collateral): two workstations moving one package, only the first moves
// it. Values go through the caller's quoting; names come from program code.

#include "collateral/rules/PackageRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QHash>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace collateral::rules {

// The operations, as the server's lock names them.
enum class Movement { Lending, Return, Release, DueDate, Delete, Cancel, Verification };
QString MovementCode(Movement m);

// The register row a movement starts from.
struct PackageRow {
    qint64 id = 0;
    QString nomor, no_reff;
    QDate tgl;
    QString nama, alamat, kota, ket;
    QString jenis_jaminan, status, verifikasi;
    QString kode_kantor, no_rekening;
    QDate tgl_realisasi, tgl_rencana_kembali;
    QString jenis_pengurusan;
    QString agunan_id, kode_kantor_lokasi_jaminan;
};

// The warning a movement refuses the row with before its dialog opens, or
// nothing. `otherOfficeDocuments` is the count of the package's documents
// held at another office than the user's; `certificateRows` the count of
// its "SERTIFIKAT" documents.
std::optional<QString> MovementRefusal(Movement m, const PackageRow& r, int otherOfficeDocuments, int certificateRows);

// What the delete of a package must have authorised, joined as the
// question shows it ("" when nothing).
struct DeleteFacts {
    bool loanLive = false;        // its loan is verified
    bool movedOn = false;         // history of another state than "WAITING"/"MASUK"
    bool verifiedDocuments = false;
    bool manualVerification = false;
    bool printed = false;         // the receipt of the current state
};
QString DeleteReasons(const PackageRow& r, const DeleteFacts& f);
// A package in "MASUK" or "WAITING" is deleted whole; any other state has
// its last movement cancelled.
bool DeletesWholePackage(const QString& status);

// The lock statement the scripts begin with: `r` as the user saw it;
// `office` the user's office (location check); `date` the business date
// (balances); `authorised` a delete's reasons were authorised;
// `manualVerification` KRE_VERIFIKASI_DATA_AGUNAN is "MANUAL".
struct LockInput {
    Movement movement = Movement::Lending;
    QString office;
    QDate date;
    bool authorised = false;
    bool manualVerification = false;
};
QString MovementLockStatement(const ScriptTables& t, const PackageRow& r, const LockInput& in, const Quote& quote);

// Lending under `number`: the header to "PINJAM" with the borrower and the
// planned return, one lent copy per working row, and each document's
// location and values copied back from its own working row (matched by the
// document's id).
QStringList LendingStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const PackageHeader& dialog,
                              const QString& number, const Quote& quote);
// Return: the header restored from its "MASUK" snapshot, then a "KEMBALI"
// snapshot of the restored header.
QStringList ReturnStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const Quote& quote);
// Release under `number`.
QStringList ReleaseStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const QString& ket,
                              const QString& number, const Quote& quote);
QStringList DueDateStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const QDate& due,
                              const Quote& quote);
// Delete of a whole package: header, its snapshot of the state, its
// documents, and the collateral record of the row unless a loan still names
// it in one of its five slots.
// Cancel: the header back to its "MASUK" snapshot (only the status
// "WAITING" without one), the cancelled state's snapshot gone, the entry
// snapshot too when `onlyEntryHistory`, a lending's lent copies gone.
QStringList DeleteStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, bool onlyEntryHistory,
                             const Quote& quote);

// The repair of a doubled entry number: the header copied under `number`
// (number and entry number) and the document of `documentId` moved to it,
// together or not at all.
QStringList RepairStatements(const ScriptTables& t, qint64 headerId, qint64 documentId, const QString& number,
                             const Quote& quote);

// ---- Verification

// The kind a verified package keeps: a vehicle title makes it "BPKB", else
// a certificate "SERTIFIKAT", else (gold or other documents only) the kind
// it has; wheels 2 with a motorcycle, else 0 with a document without a
// vehicle kind, else 4.
PackageKindResult VerifiedKind(const std::vector<WorkingDocument>& rows, const QString& headerKind);

// The verification of package `headerId` from the working table: the
// header's fields and flag, then every working row's flag onto its document
// (by id, within the package) and onto its collateral record; the lock
// first refuses the user who registered or last corrected the package.
struct VerificationInput {
    qint64 headerId = 0;
    QString no_reff;
    QString nama, alamat, kota, ket, no_rekening;
    QString verifikasi;
    PackageKindResult kind;
    QString user;
};
QStringList VerificationStatements(const ScriptTables& t, const VerificationInput& in, const Quote& quote);

}  // namespace collateral::rules

namespace collateral::rules {

// ---- Receipts

// The one-line description of a document row of `table` (its certificate,
// else its vehicle title), cut to `width` characters.
QString DocumentDescriptionSql(const QString& table, int width);

// The receipt layout of a package: by kind and state, "Lain" for a
// certificate package whose first document is another document; "" when
// there is none (gold lent). A gold package still waiting prints the entry
// layout.
QString ReceiptLayout(const QString& jenis_jaminan, const QString& status, bool firstDocumentLain);
// The project file the layouts belong to by the settings file's Platform.
QString ReceiptProjectFile(const QString& platform);
// "Tidak" when the paper is not there ("Y"), else "Ada, ASLI" or
// "Ada, COPY" by its authenticity flag (1 is the original).
QString DocumentMark(const QString& present, const QString& asli);
// The receipt's paper lines from the first document row (column name ->
// value): cBlanko, cFaktur, cKwitansi, cLabelSK, cTrayek, cSHT, cAJB, cIMB,
// cSPPT, cSTTS, cSSB, cSKMHT, cDenah, cRoya, cLabelSertifikat,
// cLabelNoSertifikat, cLabel2Sertifikat. `longDate` writes a date as the
// receipts print it.
QHash<QString, QString> ReceiptPaperLines(const QVariantMap& row, const std::function<QString(const QDate&)>& longDate);

}  // namespace collateral::rules
