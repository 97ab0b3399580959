#pragma once
// The cashier recap's lines: which layout type a cash account prints with,
// and how the day's counter accounts are summed into the type's lines.
//
// A line lists GL accounts as ";"-separated items ("10101;10102"). An
// account belongs to a line when it is one of the items; a code that only
// contains the account's code ("11010" for "1010") does not list it.

#include "platform/money/Amount.h"

#include <QString>
#include <QVector>

namespace ledger::rules {

// A row of rekap_kas, with the amounts a recap fills in.
struct CashRecapLine {
    int id = 0;
    QString jenis;
    int no_urut = 0;
    QString deskripsi;
    QString kode_perk;
    Amount debet;
    Amount kredit;
};

// A counter account of the day with its summed debit and credit.
// cashOrBank: the account is a child of the cash parent (KODE_KAS_INDUK) or
// of the bank parent (KODE_PERK_BANK).
struct CashRecapCounter {
    QString kode_perk;
    Amount debet;
    Amount kredit;
    bool cashOrBank = false;
};

// Whether `account` is an item of the ";"-list (items trimmed, blanks
// naming nothing).
bool ListsAccount(const QString& list, const QString& account);

// The layout type of a cash account: the jenis of the first line 1 (in the
// lines' order) that lists it; empty when none does.
QString CashRecapLayoutType(const QVector<CashRecapLine>& lines, const QString& cashAccount);

// The lines of `type` with the counters summed into them, amounts of every
// line reset first. A cash or bank counter adds to each line of the type
// (line 1 included) that lists it, and to nothing when none does; any
// other counter adds to the type's "OPS" lines. An empty type fills no line.
QVector<CashRecapLine> DistributeCashRecap(QVector<CashRecapLine> lines, const QString& type,
                                           const QVector<CashRecapCounter>& counters);

}  // namespace ledger::rules
