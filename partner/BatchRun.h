#pragma once
// What the partners' batch screens share around their loops: the one
// authorisation a batch asks for its total, and the closing message that
// counts the rows committed, given up and of unknown outcome.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;

namespace partner {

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

// "first" and the counts of the batch, with the rows named.
QString BatchDoneText(const QString& first, int saved, const QStringList& givenUp, const QStringList& unknown);

}  // namespace partner
