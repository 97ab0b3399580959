#pragma once
// The reports of a saved instalment payment with their parameters: the
// validation line (RvValidasiAngsuranKredit) and the collector receipt
// (RptCetakBSA); the payoff prints the first and a deposit receipt of its own. Each raises zrep::ReportError when its template is missing
// or faulty.

#include "loan/rules/InstalmentRules.h"
#include "platform/report/ReportEngine.h"

#include <QHash>
#include <QTime>
#include <QVariant>

class QWidget;

namespace loan {

struct ValidationFacts {
    QString teller;
    QString otorisator;   // the authoriser of the save; empty when none
    QString no_rekening;
    QString nama;
    rules::PaymentParts parts;
    Amount total;
    QString kuitansi;
    QString no_bss;
    QDate tgl;            // the business date
    QTime jam;            // the time of the save
    QString keterangan;
};
// cJmlAngsuran principal + interest, cJmlDenda penalty less its discount,
// cJmlDiscAngs the instalment, principal and interest discounts.
zrep::ReportEngine InstalmentValidationReport(const ValidationFacts& v);

struct CollectorReceiptFacts {
    QString teller;
    QDate tgl;            // tgl_transaksi
    QDate tgl_jt;         // due date of the instalment paid
    QString nama;
    QString no_rekening;
    QString alamat;
    QString jaminan;      // the collateral kind's description; empty without one
    int angsuran_ke = 0;
    QString jml_angsuran; // the number of instalments as shown
    rules::PaymentParts parts;
    Amount total;
};
// The discount shown is the instalment discount only; the total also in
// words, with "rupiah" and its cents.
zrep::ReportEngine CollectorReceiptReport(const CollectorReceiptFacts& r);
// The deposit receipt of a cash payoff (RptCetakBSAPelunasan): the same
// customer, dates and amounts under the payoff's own heading, without the
// instalment number and the instalment discount, which a payoff has not.
zrep::ReportEngine PayoffDepositReceiptReport(const CollectorReceiptFacts& r);

// A loan screen's print previewed ("Print Preview - " and the screen's
// caption); its parameters kept in `shown` for the prints' tests.
void PreviewLoanPrint(QWidget* owner, zrep::ReportEngine& engine, QHash<QString, QVariant>& shown);

}  // namespace loan
