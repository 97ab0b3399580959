#pragma once
// The documents of a deposit that customer service hands over with it: the
// certificate ("Bilyet Deposito") and the receipt the depositor signs for
// it ("Tanda Terima Deposito"), printed from the deposit master for the
// account of its current row.
//
// Each has two prints that differ where the bank's forms do: "&Print" and
// "&Print2" split the certificate's address at different places, pick the
// certificate layout from SETTING_BILYET differently and print the
// receipt's city line differently. "Desain" opens the layout of the
// "&Print2" document in the designer with this account as its sample.

#include "deposit/rules/CertificateRules.h"

#include <QHash>
#include <QString>
#include <QVariant>

class QWidget;

namespace deposit {

enum class DepositDocument { Certificate, Receipt };
enum class DocumentOutput { Print, Print2, Design };

// What one print fills: the template (a file of Report/), the values of its
// named fields and the deposit's row as the data set "MyQBilyet".
struct DepositDocumentJob {
    QString templateFile;
    QHash<QString, QVariant> fields;
};

// The fields and template of the document for the account; false when the
// account has no row. `signer` is the master's "Penandatangan Bilyet".
// Raises zdb::DbError.
bool PrepareDepositDocument(DepositDocument document, DocumentOutput output, const QString& no_rekening,
                            const QString& signer, DepositDocumentJob* job);

// Runs the print: the preview (not modal) or the designer. The caller has
// checked that the master's list has a row. Faults are shown to the user.
void RunDepositDocument(QWidget* owner, DepositDocument document, DocumentOutput output, const QString& no_rekening,
                        const QString& signer);

}  // namespace deposit
