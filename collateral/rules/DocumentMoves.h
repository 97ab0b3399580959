#pragma once
// A move of custody packages between offices in memory: the statements of
// its registration, correction, deletion and verification. Each is one
// script; all but the registration begin with the server's lock of the
// move, which refuses a move deleted or verified meanwhile and the
// verification by the user who registered it. Values go through the
// caller's quoting; names come from program code.

#include "collateral/rules/PackageRules.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace collateral::rules {

struct MoveHeader {
    QString nomor;
    QDate tgl;
    QString kode_kantor_asal, kode_kantor_tujuan;
    QString ket;
    QString user_id;
    QString lokasi_penyimpanan;
    QString verifikasi;
};

// `dbName` the move tables' schema, `working` the dialog's working list.
QStringList MoveRegistrationStatements(const QString& dbName, const QString& working, const MoveHeader& m, const Quote& quote);
QStringList MoveCorrectionStatements(const QString& dbName, const QString& working, const MoveHeader& m, const Quote& quote);
QStringList MoveDeleteStatements(const QString& dbName, const QString& nomor, const Quote& quote);
// Verified ("1"): every document of the move's packages still held ("MASUK",
// under the lock of each package's header) at the sending office goes to
// the receiving office and storage place; a package lent or released
// meanwhile is skipped. Saved
// "0": only the flag is written, nothing moves.
QStringList MoveVerificationStatements(const QString& dbName, const QString& dbAcc, const QString& nomor, const QString& verifikasi,
                                       const QString& verifierId, const Quote& quote);

}  // namespace collateral::rules
