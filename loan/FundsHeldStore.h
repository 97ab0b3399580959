#pragma once
// The statements of the funds-held screens: the customer of a receipt, the
// teller's cash movements of the day, the receipt's insert, the savings
// account proposed for a withdrawal and the mark a withdrawal puts on its
// row inside its own transaction (sp_TitipanTarik). Values are bound or
// quoted with the connection's quoting; raise zdb::DbError.

#include "loan/rules/FundsHeld.h"

#include <QDate>
#include <QString>

namespace loan {

struct ReceiptCustomerFacts {
    rules::ReceiptCustomer check;
    QString nama_nasabah;
    QString alamat;
};
ReceiptCustomerFacts ReadReceiptCustomer(const QString& nasabah_id);

// Whether the teller's cash account has a journal line of the office on the
// date.
bool CashLinesOn(const QString& kode_kantor, const QString& kodePerkKas, const QDate& date);

struct FundsHeldReceipt {
    QString nasabah_id;
    QDate tanggal;          // the receipt date; the server adds its time of day
    QString keterangan;
    Amount jumlah;
    QString user;
    QString kode_kantor;
    QString no_rekening;    // transfer receipts: the account again; cash: empty
};
// One statement: the receipt's row.
void InsertReceipt(const FundsHeldReceipt& r);

// The first verified, open savings account of the customer; empty when none.
QString ProposedSavingsAccount(const QString& nasabah_id);

// The withdrawal's mark on its row, a statement of the withdrawal's save.
struct FundsHeldMark {
    qint64 id = 0;
    Amount sisa;            // the remaining balance the teller saw
    QDate tgl;              // the business date
    QString keterangan;
    QString modul;          // "TAB" or "KRE"
    qint64 trans_id = 0;    // tabtrans_id or kretrans_id
    QString otorisator;     // "0" without approval
    QString no_rekening;    // the savings account ("TAB")
};
QString FundsHeldMarkStatement(const FundsHeldMark& m);

}  // namespace loan
