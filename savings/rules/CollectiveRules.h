#pragma once
// The collective savings list in memory: a sheet's rows ("Lembar1",
// columns A to F) turned into the rows of the list with the rows it drops,
// and the parts of each booked row that depend on the code, the data type
// and the account's office.

#include "platform/money/Amount.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <QVector>
#include <functional>
#include <vector>

namespace savings::rules {

// One row of the list (the screen's work table).
struct CollectiveRow {
    QString no_rekening_tab;
    QString no_rekening_kre;
    QString nama;
    Amount jumlah;
    QString no_bss;
    QString keterangan;
};

// What the import asks of the database.
struct CollectiveLookups {
    // The owner's name of a savings account; empty when there is none.
    std::function<QString(const QString& no_rekening)> savingsOwner;
    // A loan's linked savings account and its owner's name; empty texts
    // when the loan does not exist or has no linked account.
    std::function<std::pair<QString, QString>(const QString& no_rekening_kredit)> loanSavings;
};

struct CollectiveDrop {
    int sheetRow = 0;  // as Excel numbers it (the header is row 1)
    QString reason;
};

struct CollectiveImport {
    std::vector<CollectiveRow> rows;
    std::vector<CollectiveDrop> dropped;
};

// A sheet's cell as text (a whole number typed into a text column, such as
// an account number, without its fraction) and as an amount read as the
// teller's amount field reads it (core/SheetCells: "," groups of three, "."
// with at most two decimals; a blank cell is 0). nullopt for an amount
// that does not read one way or is out of range: the row is dropped with
// SheetAmountRefusal, and the import goes on.
QString SheetCellText(const QVector<QVariant>& row, int column);
std::optional<Amount> SheetCellAmount(const QVector<QVariant>& row, int column);
// "Jumlah di kolom D tidak terbaca (1,5)".
QString SheetAmountRefusal(const QVector<QVariant>& row, int column);

// The rows of a sheet, the header row skipped. Rows whose A and B are both
// blank are passed over; a row without a savings account, a positive
// amount or an owner's name is dropped with its reason. Column D is the
// amount (SheetCellAmount; a cell it refuses drops the row), E the
// collection card, F the description; C is not read: the name always
// comes from the database.
CollectiveImport ImportCollectiveSheet(const QVector<QVector<QVariant>>& cells, const CollectiveLookups& lookups);

// The card number proper of a collection card: the seven characters from
// the fourth; empty for a card of three characters or fewer.
QString CardNumberProper(const QString& no_bss);

// "T" for the cash codes 100 and 200, "O" for 102 and 202.
QString CollectiveTob(const QString& kode_trans);

// The row's description; when empty, the code's text, " No Rek: ", the
// account, " an." and the name.
QString CollectiveRemark(const CollectiveRow& row, const QString& codeText);

// Where a run's rows come from: a sheet, the partner programme's staged
// savings rows, or the payments of the collection system (Jutra) and of
// the loan-application system (Nuko).
enum class CollectiveSource { Upload, Lanto, Jutra, Nuko };

// modul_id_source of a booked row: "TKL" (posted by the collective journal
// routine, or by a job that finds no journal yet) for a sheet row, an
// account of the user's office or a loan-application payment; empty
// otherwise (posted by a server job of its own).
QString CollectiveModulSource(CollectiveSource source, bool accountInUserOffice);
// Whether a booked row gets a server job of its own.
bool CollectiveNeedsJob(CollectiveSource source, bool accountInUserOffice);

// The savings family of a code: "100" (money in) for the codes that begin
// with "1", "200" (money out) for the others.
QString CollectiveFamily(const QString& kode_trans);

// Why the server turned a row's transaction down, by its message: the
// account refused it (missing, unverified, closed, not enough balance), or
// another run took the staged row first; anything else is a failure the
// teller may retry.
enum class CollectiveFailure { Other, Refused, Taken };
CollectiveFailure ClassifyCollectiveFailure(const QString& serverText);

}  // namespace savings::rules
