#pragma once
// The plain rules of the monthly depreciation run ("Amortisasi Inventaris"):
// the charge an asset gets for the month of the run date, and the whole
// rupiah the posting books of it. No widget, no connection.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

namespace assets::rules {

// What the charge of one asset depends on.
struct ChargeInputs {
    Amount cost;          // nilai_perolehan of the register
    Amount monthly;       // penyusutan_per_bulan
    Amount book;          // the book value up to the run date (BookValueAt)
    Amount minimumCost;   // MIN_NILAI_PENYUSUTAN
    QDate valueDate;      // tanggal_valuta
    QDate endOfLife;      // tanggal_habis_buku
    QDate runDate;
    QString kind;         // jenis_id
};

// The month's charge, in this order: the monthly charge; nothing for an
// asset whose cost is not above the minimum; nothing for one valued in the
// run month after its 15th day; no more than the book value; past the end
// of life the whole book value; never below 0. Kind "01" (land) is never
// depreciated.
Amount MonthCharge(const ChargeInputs& in);

// The charge as the posting books it: whole rupiah, a half to the even
// neighbour (1234.5 gives 1234, 1235.5 gives 1236).
Amount PostedCharge(Amount charge);

}  // namespace assets::rules
