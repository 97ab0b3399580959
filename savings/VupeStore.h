#pragma once
// The statements of the partner product's account opening: each staged
// customer of a staging date becomes a customer of the bank (or is matched
// to the customer with the same identity number), gets the product's
// account (or keeps the open one he has), and the numbers are written back
// to the staging rows. One customer, one transaction: the staged customer
// is taken by its 0 -> 1 mark first, so a customer another workstation
// took meanwhile ends the transaction before anything is written.

#include <QDate>
#include <QString>
#include <QStringList>

namespace savings {

struct VupeCustomer {
    QString stagedId;    // the partner's customer id
    QString no_kontrak;  // the savings contract: the staged account's number
    QString nama;
};

struct VupeRun {
    QDate tgl_proses;   // the staging date
    QString kode_kantor;  // the screen's office (risk profile, account number)
    QString kode_produk;  // the screen's product (account number)
    QString userid;
};

// What the run found for one customer before it builds his script.
struct VupeMatch {
    QString nasabah_id;   // the bank's customer (found or new)
    bool newCustomer = false;
    QString no_rekening;  // the bank's account (found or new)
    bool newAccount = false;
};

// The product whose open account (status 1 or 2) a customer keeps.
inline const QString kVupeProduct = QStringLiteral("08");

QStringList VupeCustomerScript(const VupeRun& run, const VupeCustomer& c, const VupeMatch& m);

// The staged customers of the date not taken yet.
QString VupeListSql(const QDate& tgl_proses);

}  // namespace savings
