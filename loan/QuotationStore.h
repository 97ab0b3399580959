#pragma once
// What the early-termination quotation reads: the loan, its transaction
// rows, the penalty rows the server refills for the date, the collection
// fees of its linked savings account and the approved waiver.

#include "loan/rules/EarlyTermination.h"

namespace loan {

struct QuotationLoan {
    bool found = false;
    bool disbursed = false;
    QString no_rekening;
    QString nama_nasabah;
    QString verifikasi;
    QString type_kredit;
    QDate tgl_lunas;
    QDate tgl_realisasi;
    Amount jml_pinjaman;
    Amount tunggakan_no_rek_old;
    bool is_advance = false;
};
// Raises zdb::DbError.
QuotationLoan ReadQuotationLoan(const QString& no_rekening);

// The figures' input for a date Q. The penalty rows come from the server's
// penalty function, on the main connection (its work table is the
// session's). The collections: the linked savings account of the loan's
// first disbursement, its rows from the disbursement date to Q.
rules::QuotationInput ReadQuotationInput(const QuotationLoan& l, const QDate& Q, Amount biayaTagih);

struct ApprovedWaiver {
    bool found = false;
    Amount bunga, denda, pinalti, biaya_tagih;
    Amount requested, approved;
};
// The first approved waiver request of the loan still payable on the date.
ApprovedWaiver ReadApprovedWaiver(const QString& no_rekening, const QDate& businessDate);

}  // namespace loan
