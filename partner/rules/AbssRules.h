#pragma once
// The asset-buying programme (the bank sells running loans to an outside
// bank): the programme state of a loan and its moves, the buyer reference
// of a loan, and the four pipe-delimited loan-sale files the buyer reads
// (their columns, queries, folder, names and the form of every value).

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

namespace partner::rules {

// kredit.abss and abss_loan.abss.
enum class AbssState { None = 0, Bought = 1, Sent = 2, Selected = 3, Rejected = 4 };

enum class AbssMove {
    Select,    // 0 -> 3
    Send,      // 3 -> 2
    Return,    // 3 or 2 -> 0
    Transfer,  // 2 -> 1, the sale posted
    Reject,    // any -> 4: the buyer's reject file takes the loan out whatever its state
};

// Whether the move may start from `from`, and where it leaves the loan.
bool AbssMoveAllowed(AbssMove move, int from);
AbssState AbssMoveTarget(AbssMove move);
// The states the move starts from as the server guard takes them ("32"); the
// reject's is every state.
QString AbssMoveFrom(AbssMove move);

// The buyer reference of a loan: the AWALAN_REFNO_BSS prefix followed by the
// account; and back (the reference less the prefix; a text without the
// prefix is taken as the account itself).
QString AbssRefno(const QString& prefix, const QString& no_rekening);
QString AbssAccountOfRefno(const QString& prefix, const QString& refno);

// --- Loan-sale files ---------------------------------------------------------

enum class SaleFile { Cif, Loan, Collateral, Schedule };
const std::vector<SaleFile>& SaleFiles();  // in the order they are written

enum class SaleValueKind { Text, Date, DateTime, Time, Integer, Boolean, Decimal, Blob };

struct SaleFileColumn {
    const char* expression;  // the select expression
    SaleValueKind kind;
};
const std::vector<SaleFileColumn>& SaleFileColumns(SaleFile file);

// The rows of a file for the loans in programme state `state`, in the
// file's column order (no ORDER BY: the rows come as the server gives them).
QString SaleFileQuery(SaleFile file, int state, const QString& schema);
// "cif", "loan", "collateral", "loan_schedule" + batch + ".txt".
QString SaleFileName(SaleFile file, const QString& batchName);
// "ABSS" + ddMMyyyy of the business date.
QString SaleFolderName(const QDate& businessDate);

// One value as the buyer reads it: empty for null; yyyy-mm-dd; yyyy-mm-ddThh:nn:ss;
// hh:nn:ss; digits; True/False; the shortest decimal of at most 15
// significant digits; text as stored; a blob as upper-case hexadecimal.
QString SaleFileValue(const QVariant& value, SaleValueKind kind);
// The space quoting: every space doubled, then a value holding a space, a
// "|" or a CR LF gets one space at each end. Nothing else is escaped.
QString SaleFileQuote(const QString& value);
// One line: the quoted values joined by "|", ended by CR LF.
QString SaleFileLine(const QVector<QVariant>& values, const std::vector<SaleFileColumn>& columns);
// The single-byte text the buyer reads (Windows-1252); a character the code
// page lacks becomes "?".
QByteArray Windows1252(const QString& text);

}  // namespace partner::rules
