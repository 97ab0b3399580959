#pragma once
// A document package's registration and correction in memory: whether a
// correction may change the package, and the statements of its save, built
// from the package dialog's header and working rows. The statements copy a
// document from the user's working table by its row id; every other value
// is written through the caller's quoting.

#include "collateral/rules/CollateralRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace collateral::rules {

using Quote = std::function<QString(const QString&)>;

// ---- Correction guards, before the dialog opens

struct CorrectionContext {
    QString no_rekening;          // the package's loan account
    bool loanLive = false;        // that loan is verified (live)
    bool admin = false;           // user level 1
    bool viewCaption = false;     // the register's edit button reads "&View"
    QString kode_kantor;          // the package's office
    QString kode_kantor_lokasi_jaminan;  // the office whose vault holds it
    QString loginOffice;
    QString verifikasi;           // stored on the package
    QString settingVerifikasi;    // KRE_VERIFIKASI_DATA_AGUNAN
    QString status;
};
struct CorrectionAccess {
    bool readOnly = false;
    QStringList warnings;         // in the order they are shown
    bool statusEditable = false;  // a "WAITING" package may still change its status
};
// The live loan, another office (not for administrators or in the view
// mode), and a verified package under "MANUAL" each make the correction
// read-only with its warning; the view mode does so silently.
CorrectionAccess CorrectionGuards(const CorrectionContext& c);

// ---- The save

// The header the dialog hands back.
struct PackageHeader {
    qint64 id = 0;              // correction: the stored header's id
    QString nomor;              // the package number (registration: the new one)
    QString no_reff;            // the entry number (registration: the same)
    QString status;             // the dialog's status
    QDate tgl;
    QString nama, alamat, kota, ket;
    QString kode_kantor;
    QString no_rekening;
    QDate tgl_realisasi;
    QDate tgl_rencana_kembali;
    QString jenis_pengurusan;
    QString user;               // who registers or corrects
};

// A row of the document working table.
struct WorkingDocument {
    qint64 id = 0;
    QString no_reff;
    QString jenis;              // "BPKB", "SERTIFIKAT", "EMAS", "LAIN"
    QString agunan_id;
    QString kode_kantor;
    QString jenis_agunan_detail;
    QDate tgl_register;
    QString kd_jenis;
};

// Where the statements write and read.
struct ScriptTables {
    QString dbAcc;       // the custody tables' schema
    QString dbName;      // the regulator rows' schema
    QString documents;   // the document working table, schema-qualified
};

// The documents a package of `kind` stores: those of its own kind only.
std::vector<WorkingDocument> DocumentsOfKind(const std::vector<WorkingDocument>& rows, const QString& kind);
// The kind and wheel code of a package from its working rows.
PackageKindResult KindOfRows(const std::vector<WorkingDocument>& rows);
// A working row not yet stored in the package: one the dialog added (its
// entry number is not the package's: "NEW", a picked collateral id, the
// gold row's own number).
bool IsNewDocument(const WorkingDocument& d, const QString& packageNoReff);

// The SLIK and APOLO rows of a document, from the package's first SLIK and
// APOLO working rows (empty maps: texts empty, amounts 0, dates
// 1899-12-30), keyed by the collateral id and the account.
QString SlikStatement(const ScriptTables& t, const QVariantMap& slik, const QString& agunan_id, const QString& no_rekening,
                      const Quote& quote);
QString ApoloStatement(const ScriptTables& t, const QVariantMap& apolo, const QString& agunan_id, const QString& no_rekening,
                       const Quote& quote);

// A registration: the header, each document of the package's kind under
// its own new collateral id (`newIds`, one per document of that kind, in
// order), and their regulator rows: vehicle titles and certificates always
// (a package without a loan account keys them by the document's collateral
// id), gold a SLIK row only under a loan account.
// The package's title and certificate numbers checked against every other
// package not yet released (sp_aset_dokumen_nomor_unik); the last statement
// of a registration and of a correction of a package in the vault.
QString UniqueNumberStatement(const ScriptTables& t, const QString& no_reff, const Quote& quote);
QStringList RegistrationStatements(const ScriptTables& t, const PackageHeader& h, const std::vector<WorkingDocument>& rows,
                                   const QStringList& newIds, const QString& verifikasi, const QVariantMap& slik,
                                   const QVariantMap& apolo, const Quote& quote);

// What the correction saw when it opened the package: the save locks the
// header and refuses when it has moved on since.
struct OpenedPackage {
    qint64 id = 0;
    QString status;
    QString nomor;
    QString verifikasi;
    bool printed = false;
    bool manualVerification = false;  // KRE_VERIFIKASI_DATA_AGUNAN "MANUAL"
};
QString CorrectionLockStatement(const ScriptTables& t, const OpenedPackage& o, const Quote& quote);

// A correction of a package in the state it had when opened (`o.status`).
// "MASUK" and "WAITING": the header (status as the dialog left it) and the
// documents of the kind: new ones inserted as in a registration under
// `newIds` (one per new document of that kind, in order), stored ones
// updated from their working rows (gold too), with their regulator rows.
// "KELUAR": the note. "PINJAM": the borrower's fields, the lent copies
// rewritten, each document's location and values copied back by its
// collateral id. A printed receipt whose cancellation was approved loses
// its flag in the same script.
QStringList CorrectionStatements(const ScriptTables& t, const OpenedPackage& o, const PackageHeader& h,
                                 const std::vector<WorkingDocument>& rows, const QStringList& newIds, const QString& verifikasi,
                                 const QVariantMap& slik, const QVariantMap& apolo, bool reprintApproved, const Quote& quote);

// The lent copies of a lending `no_pinjam`: one jaminan_pinjam row per
// row of the document working table.
QString LentCopiesStatement(const ScriptTables& t, const QString& no_pinjam, const Quote& quote);

// Each statement ended with ";": a script goes to the server as one text.
QStringList Terminated(QStringList statements);

// The number of new collateral ids a save needs.
int NewIdsNeeded(const std::vector<WorkingDocument>& rows, const QString& packageNoReff, bool registration);

}  // namespace collateral::rules
