#pragma once
// Customer change requests as statements: the copy of a customer into a new
// request, the removal of a request, the checker's mark and the apply of an
// individual request to the customer. Plain values in, statements out; the
// values are bound, never pasted. The screens run them in one transaction.

#include "customer/rules/CorporateRecord.h"

#include <QDate>
#include <QString>
#include <vector>

namespace custrules {

// What a photo request's row says in `keterangan`; such a request carries
// only the pictures, never customer data.
inline const QString kPhotoRequestNote = QStringLiteral("Update KTP dan KCTT");

// The lock that keeps one user at a time on a request: "NASU" + number +
// customer id, no separators.
QString RequestLockKey(qint64 updateId, const QString& nasabahId);

// The customer's state, read under a lock inside the transaction that
// creates a request: verifikasi, flag_backlist, jenis_debitur.
BoundStatement CustomerStateStatement(const QString& schema, const QString& nasabahId);
// The number of the customer's open requests (of any kind).
BoundStatement OpenRequestCountStatement(const QString& schema, const QString& nasabahId);

// The customer's row, address row and pictures copied into request
// `updateId` (open, dated on the business date, made by `userId`). The
// customer's row is read under a lock first, so that two makers creating a
// request for the same customer are served one after the other.
// A corporate request (`corporate`) also takes the company's columns, its
// regulator segment, officers and owners and financial statement; its row
// is of kind 1.
std::vector<BoundStatement> RequestCopyStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                  const QDate& businessDate, const QString& userId, bool corporate = false);

// Removes a request's rows: main, address, children, heirs and the
// corporate request's segment, officers and financial statement; its pictures
// too when `withPictures` (a creation abandoned in the dialog).
std::vector<BoundStatement> RequestDeleteStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                    bool withPictures);

// The request's row, read under a lock inside the transaction that changes
// it: verifikasi, user_id, tgl_update, keterangan, jenis_debitur.
BoundStatement RequestStateStatement(const QString& schema, qint64 updateId, const QString& nasabahId);

// The number of verified requests of the customer dated after `requestDate`:
// a request is expired when another one of a later day was verified.
BoundStatement LaterVerifiedStatement(const QString& schema, const QString& nasabahId, const QDate& requestDate);
// The same rule on plain values, for the screens that hold the dates.
bool RequestExpired(const QDate& requestDate, const QList<QDate>& verifiedDates);

// Marks an open request verified; it must change exactly one row (an
// already verified or deleted request changes none).
BoundStatement RequestMarkStatement(const QString& schema, qint64 updateId, const QString& nasabahId);

// Applies an individual request to the customer: the customer's row (45
// columns, tempat_bekerja from nama_instansi; the customer row has no
// free-text addresses of the older layout), the address row, children,
// heirs and pictures as staged. The row update fires the customer's history
// trigger in the same transaction.
std::vector<BoundStatement> IndividualApplyStatements(const QString& schema, qint64 updateId, const QString& nasabahId);

// Applies a corporate request to the customer: the company's columns of
// its row, the address row, the regulator segment (a missing one inserted
// with the points taken out of the company's tax number, a stored one
// updated as staged), the officers and owners (replaced as a whole: none
// staged leaves none) and the financial statement (inserted or updated).
// Each reads the request's own rows (number and customer).
std::vector<BoundStatement> CorporateApplyStatements(const QString& schema, qint64 updateId, const QString& nasabahId);

// A photo request of an individual customer: the request row carries only
// the customer's office, name, sex and identity (and kPhotoRequestNote),
// its pictures start as a copy of the customer's.
std::vector<BoundStatement> PhotoRequestCopyStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                       const QDate& businessDate, const QString& userId);
// Applies a photo request: its picture row marked verified and copied over
// the customer's; the customer's data stay as they are.
std::vector<BoundStatement> PhotoApplyStatements(const QString& schema, qint64 updateId, const QString& nasabahId);

// The regulator segment's columns after flag_detail and cif, in order.
const QStringList& SegmentColumns();
// The officer and owner columns of a customer and of a request.
const QStringList& OfficerColumns();

// The columns the copy takes from the customer's row, in order.
const QStringList& RequestCopiedColumns();
// The customer columns the apply writes, in order.
const QStringList& IndividualAppliedColumns();
// The address columns of a request and of the customer (without keys).
const QStringList& AddressColumns();


}  // namespace custrules
