#pragma once
// What the partners' batch screens share around their loops: the one
// authorisation a batch asks for its total, and the closing message that
// counts the rows committed, given up and of unknown outcome.

#include "core/SaveScript.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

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

// One row of a booking run, saved as one action: its token keeps a lost
// reply from booking the row twice, the server's reason comes before the
// retry question, and a number another workstation stored meanwhile is
// drawn again (`redraw` answers whether one was; `script` gives the row's
// statements) instead of failing the row.
SaveOutcome SaveBookingRow(const QString& formName, const std::function<QStringList()>& script,
                           const std::function<bool()>& redraw);
// A row a booking run could not book, as its failure list names it
// ("<label><key> an.: <name> (<reason>)"): added to CollectiveFailList
// and returned.
QString AddToFailList(const QString& label, const QString& key, const QString& name, const QString& reason);
// The end of a booking run: "Proses Penyimpanan Selesai..." with the
// counts, then the rows of CollectiveFailList when there are any.
void ShowBookingRunEnd(int booked, const QStringList& givenUp, const QStringList& unknown);

}  // namespace partner
