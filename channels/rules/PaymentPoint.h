#pragma once
// Payment points in memory: the partner's daily payment file read into
// rows (its amounts, texts and the date check), and the totals of a daily
// hand-over. Nothing here reads or writes the database.
//
// The partner file: a heading row, then data rows; columns by position
// A row number (not kept), B contract, C name, D instalment number,
// E transaction date ("yyyyMMdd..."), F amount billed, G receipt code,
// H amount paid. An .xls file is read from its sheet "Data Rekon" and a row
// counts when column A holds something; any other workbook from its first
// sheet, a row counting when column B holds something.

#include "platform/money/Amount.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

namespace channels::rules {

// An amount as the partner writes it: every "." dropped (thousands), every
// "," turned into the decimal point ("1.200,5" -> 1200.5); text that is
// then no number reads 0. A cell that holds a number is that number.
Amount PartnerAmount(const QVariant& cell);
// A cell that holds a number beyond what the money type holds (a number
// cell, or text that reads as a number as above): "jumlah 98.765.432.109.876.543
// melebihi jumlah terbesar 922,337,203,685,477.58". The import refuses the
// file on it; PartnerAmount reads such a cell 0. Empty for any other cell.
QString PartnerAmountRefusal(const QVariant& cell);
// A text cell with its first comma removed; a whole number without
// decimals ("20240318", not "2.02403e+07").
QString PartnerText(const QVariant& cell);

enum class PartnerLayout { Xls, Workbook };
// The layout of a file by its name: a name ending in "xls" is the old one.
PartnerLayout PartnerLayoutOf(const QString& fileName);
// The sheet the layout reads: "Data Rekon", or empty for the first sheet.
QString PartnerSheetName(PartnerLayout layout);

struct PartnerRow {
    int sheetRow = 0;  // 1-based, as the spreadsheet numbers it
    QString nomor_kontrak;
    QString nama_nasabah;
    int ang_ke = 0;
    QString tgl_transaksi;
    Amount total_tagihan;
    QString id_pembayaran;
    Amount nominal_dibayar;
    // An amount past what the money type holds, with its column
    // ("kolom F : jumlah ... melebihi ..."); empty when the row read.
    QString unreadable;
};
// The data rows of a sheet's cells (rows[r][c], row 0 the heading).
std::vector<PartnerRow> PartnerRows(const QVector<QVector<QVariant>>& cells, PartnerLayout layout);
// The row's transaction date is `day`: its first 8 characters "yyyyMMdd".
bool PartnerDateIs(const PartnerRow& row, const QDate& day);

// A partner's payment beside its reconciliation row: unmatched (no row,
// or another amount), reconciled but not booked yet, or booked.
enum class PaymentState { Unmatched, Unprocessed, Processed };
PaymentState PaymentStateOf(const QString& ReceiptCode, const QString& id_pembayaran, const Amount& nominal_dibayar,
                            const Amount& TotalAmount, const QString& trans_id_source);

// A row of a hand-over spreadsheet ("UPLOAD"), columns A to F: the loan
// account (first comma removed), the name (first comma removed), the
// amount paid, the fee, the income tax and the channel.
struct HandOverUploadRow {
    int sheetRow = 0;  // 1-based, as the spreadsheet numbers it
    QString no_rekening;
    QString nama_nasabah;
    Amount nominal;
    Amount fee_base;
    Amount pph;
    QString via;
};
struct HandOverUpload {
    std::vector<HandOverUploadRow> rows;
    // One text per refused cell, naming its row and column; a file with
    // any is not taken at all.
    QStringList refusals;
};
// A hand-over amount cell (C, D, E) is read as the program's amount fields
// read typed text ("1,200.50" or "1200.50", a blank cell 0) and a number
// cell as it stands, to the cent. Anything else is refused, never re-read
// by dropping characters (the reconciliation file's rule would make
// "1200.50" one hundred and twenty thousand): a text that is not such a
// number, a separator that could mean either ("1.200,50", "1,5"), a third
// decimal, a negative amount, an amount too large for the money type to
// sum (a hundred trillion rupiah and more). So is the file whose column
// adds up, with what the work table holds already (`taken`), to that much.
// Rows whose column A is blank are passed over.
struct HandOverColumnSums {
    Amount nominal;
    Amount fee_base;
    Amount pph;
};
HandOverUpload ReadHandOverUpload(const QVector<QVector<QVariant>>& cells, const HandOverColumnSums& taken = {});

// A hand-over line: a payment's office and amounts.
struct HandOverLine {
    QString kode_kantor;
    Amount nominal;
    Amount fee_base;
    Amount pph;
};
struct HandOverTotals {
    Amount umPoint;         // "Uang Muka P. Point": the amounts paid
    Amount pph;             // "PPH"
    Amount rabLainnya;      // "RAB Lainnya": fees of the offices of branch "00"
    Amount rabAntarKantor;  // "RAB Antar Kantor": fees of every other office
    // "Biaya Lain-Lain": what the inter-branch amount leaves over the rest.
    Amount biaya(const Amount& rabAba) const { return rabAba - (umPoint + pph + rabLainnya + rabAntarKantor); }
};
// `headOffices`: the offices of branch "00".
HandOverTotals HandOverSums(const std::vector<HandOverLine>& lines, const QSet<QString>& headOffices);

}  // namespace channels::rules
