#pragma once
// The statements of the notary register (kre_kode_notaris): an entry read
// by its code, the next code of the bank's template, and the add and the
// change of an entry. Values are bound; identifiers come from program code.

#include <QDate>
#include <QString>
#include <optional>

namespace collateral {

struct NotaryEntry {
    QString kode_notaris;
    QString nama_notaris;
    QString kode_kantor;  // empty: the entry shows under every office
    QString jenis;        // "NOTARIS" or "BIRO JASA"
    QString alamat_notaris;
    QString kota_notaris;
    QString telpon_notaris;
    QString hp_notaris;   // kept as stored: the register neither shows nor writes it
    QString fax_notaris;
    QString kodepos_notaris;
    bool aktif = true;
};

// The entry of a code. Raises zdb::DbError.
std::optional<NotaryEntry> ReadNotary(const QString& kode_notaris);
// The code the template KRE_TEMPLATE_NOTARIS_ID (blank: "###.[999999]")
// gives next for an office on the business date: one above the counter of
// the code of that shape that sorts highest. Raises zdb::DbError.
QString NextNotaryCode(const QString& office, const QDate& businessDate);
// Adds the entry under a code drawn now (its own code is replaced): a code
// another workstation stored since is drawn again, so that no entry is lost
// or written over. The code stored goes back into `e`. Raises zdb::DbError.
void InsertNotary(NotaryEntry& e, const QDate& businessDate);
// Changes the entry that had the code `kodeLama` (the code itself may
// change); the rows changed (0: nothing differed or no such entry). Raises
// zdb::DbError.
int UpdateNotary(const NotaryEntry& e, const QString& kodeLama);

}  // namespace collateral
