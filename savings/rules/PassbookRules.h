#pragma once
// Passbook and ledger-card printing in memory: the columns a movement
// prints in, the start line the teller is offered and what an answer to it
// means, the rule that the rows printed form one unbroken run, and the lines
// of a print (blank lines down to the start line and over the passbook's
// fold, a carry-forward line at the top of each new page or card, one line
// per movement) with the position stored once the print went to paper.
//
// Passbook: 37 physical lines a page, of which 18 and 19 are the fold, so 35
// printable lines; logical line L is physical L up to 17 and L + 2 from 18
// on. The stored position counts logical lines. Ledger card: 62 lines, all
// printable; the stored position counts card lines.

#include "platform/money/Amount.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace savings::rules {

enum class BookLayout { Passbook, Card };

// SETTING_BUKU_TABUNGAN: "BUKU" is the passbook, anything else the card.
BookLayout LayoutOf(const QString& setting);

// The start line proposed: the stored position + 1, or 1 when nothing was
// printed yet (0).
int ProposedStart(int baris_buku);

// What the teller's answer to the start-line prompt means: cancelled or
// empty keeps the proposal; digits only, below 1 taken as 1; anything else
// is refused ("Masukkan hanya angka...!").
struct StartAnswer {
    int start = 1;
    std::optional<QString> refusal;
};
StartAnswer ReadStartAnswer(bool accepted, const QString& answer, int proposal);

// The rows marked must be one unbroken run (rows by their listing index).
std::optional<QString> RunRefusal(const QList<int>& marked);

struct PrintMovement {
    QDate tgl_trans;
    QString sandi_trans;  // the printed code
    Amount setor;
    Amount tarik;
    QString userid;
};

// One printed line, one row of the print's data.
struct PrintLine {
    enum class Kind { Blank, Movement, CarryForward };
    Kind kind = Kind::Blank;
    QDate tgl_trans;
    QString kode_trans;
    std::optional<Amount> setor;  // none: printed empty
    std::optional<Amount> tarik;
    std::optional<Amount> saldo_akhir;
    QString user_id;              // "0" on a carry-forward line
};

struct PrintPlan {
    int startLine = 1;        // L: the start line after the layout's limits (the report's nbaris)
    std::vector<PrintLine> lines;
    int storedPosition = 0;   // what tabung.baris_buku becomes once printed
};

// The print of `rows` starting at `start` with `opening` the balance before
// the first of them. `carryForward` matters for the card only (the passbook
// always carries forward).
PrintPlan BuildPrint(BookLayout layout, int start, bool carryForward, Amount opening, const std::vector<PrintMovement>& rows);

}  // namespace savings::rules
