#pragma once
// What the partners' batch screens share around their loops: the one
// authorisation a batch asks for its total, and the closing message that
// counts the rows committed, given up and of unknown outcome.

#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace partner {

// Why a batch into the collection savings account `collection` from the GL
// account `glAccount` cannot be booked at all, before any row (no GL
// account, one the savings may not post to, no collection account, one the
// bank does not have, or one of integration code "07"); empty when it can.
// Raises zdb::DbError.
QString CollectionRefusal(const QString& collection, const QString& glAccount);

struct BatchAuthorisation {
    Amount total;
    QString tob;          // "T" cash limit, else transfer limit
    QString kind;         // the kind's shown text, as subject and request
    QDate date;
    QStringList names;    // the customers of the batch, in order
    QString remark;       // "Keterangan="
};
// Asks the authorisation; true when approved with an approver, whose id and
// name are returned. A refusal ends silently; an approval without an
// approver is told.
bool AskBatchAuthorisation(QWidget* owner, const BatchAuthorisation& a, QString& approverId, QString& approverName);

// What a disbursement run's validation sheet shows: the run's total and
// approver, and the maturity and tenor of the last loan disbursed.
struct ValidationPrint {
    Amount total;
    QString approver;
    QDate tgl_realisasi;
    QDate lastDue;
    QString lastTenor;
};
// Shows the sheet ("RvValidasiRealisasiKredit") in the print preview; the
// parameters printed, by name.
QHash<QString, QString> PrintValidation(QWidget* owner, const QString& title, const ValidationPrint& v);

// "first" and the counts of the batch, with the rows named.
QString BatchDoneText(const QString& first, int saved, const QStringList& givenUp, const QStringList& unknown);

}  // namespace partner
