#pragma once
// The SLIK browser's rules without a widget or a connection: which loans
// the reporting list selects, the facility row's figures where the browser
// computes them itself, the individual debtor's row built from the
// customer record, and a check of a built row against its table.

#include "loan/rules/SlikRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace regulatory::rules {

// ------------------------------------------------------------ the list

// Which loans the list selects, after the two settings: the administrator
// view (SLIK_LEVEL_ADMIN "YA"), the monthly view, and the initial-report
// view (SLIK_LAP_INISIALISASI "YA").
enum class SlikListView { Admin, Monthly, Initial };
SlikListView SlikListViewOf(const QString& levelAdmin, const QString& initialReport);

// The list's condition (without "WHERE") over `kredit kr` joined to
// `nasabah ns`. Bound values: :kantor (the office), :jenis ("0"
// individuals, "1" businesses), :tgl_slik (the reporting date, monthly and
// initial views), :batas_realisasi (the last day of the month before the
// business date, initial view) and, when `searching`, :pola (the typed
// text as a literal "contains" pattern) and :pola_rek (the same without
// the account's separators). In the monthly and initial views a cleaned
// account number that matches lists the loan whatever its office, state or
// kind, as the bank's reporting staff expect when they look a loan up.
QString SlikListCondition(SlikListView view, bool searching);

// The list's statement over `schema`: the loan, its customer and the
// address the customer's legal address kind names (the customer's own when
// there is no address row), with the macros &WHERE (a condition above) and
// &LIMIT.
QString SlikListSql(const QString& schema);

// Typed text searches when it is empty or at least four characters long.
bool SlikSearchRuns(const QString& typed);

// ------------------------------------------------------------ F01

// Which balance the facility row reports: written off ("03") and foreclosed
// ("05") loans report that balance, every other condition the principal.
enum class SlikBalanceKind { Principal, WrittenOff, Foreclosed };
SlikBalanceKind SlikBalanceKindOf(const QString& kondisi);

// The bank's four-step class the row starts from: the function's answer
// ("1" when none), "4" for conditions "03" and "05".
QString SlikBankClassOf(const QString& kolekBi, const QString& kondisi);

// What the facility row takes from the loan and its transactions.
struct SlikFacilityRaw {
    QString kolekBi;        // get_kolek_bi at the reporting date
    QString kondisi;        // the dialog's condition
    Amount balance;         // the balance SlikBalanceKindOf names, at month end
    QString perpanjangan;   // the latest renewal number (empty: none)
    QDate renewalStart;     // the latest renewal's start (invalid: none)
    QDate disbursed;        // the loan's disbursement date
    QString pencairan;      // this month's disbursements (empty: none)
    QString denda;          // get_total_denda (empty: none)
    QString frekuensi;      // get_ft_tunggakan_bi (empty: none)
    Amount tunggakanPokok, tunggakanBunga;  // the dialog's arrears
    int hariTunggakan = 0;
};
// The figures the row writes: the class on the regulator's scale, the
// arrears as the user confirmed them in the dialog.
loan::rules::SlikFigures SlikFacilityFigures(const SlikFacilityRaw& raw);
// The start of the current term: the latest renewal's, else the
// disbursement.
QDate SlikTermStart(const QDate& renewalStart, const QDate& disbursed);
// The project value: the loan's amount for use "3" (a project), else 0.
Amount SlikProjectValue(const QString& useCode, const Amount& plafon);

// ------------------------------------------------------------ D01

// One column of a built row: its name and its value as text; `isNull`
// writes NULL, `isNumber` a plain number.
struct SlikValue {
    QString column;
    QString text;
    bool isNull = false;
    bool isNumber = false;
};
using SlikRow = std::vector<SlikValue>;

// The customer record (nasabah) and its address row (nasabah_alamat), by
// lower-case column name; `address` empty when the customer has none.
// `sandiCabang` is the regulator's code of the customer's office.
SlikRow SlikIndividualDebtorRow(const QString& cif, const QHash<QString, QString>& customer,
                                const QHash<QString, QString>& address, const QString& sandiCabang);
// The insert-or-update of the row into slik_debitur_individu: an existing
// row gets every column but flag_detail, cif and operasi_data.
QString SlikIndividualDebtorStatement(const QString& schema, const SlikRow& row,
                                      const std::function<QString(const QString&)>& quote);

// The NPWP the customer screens put for "none given".
inline const QString kNpwpPlaceholder = QStringLiteral("12.345.678.9.123.456");

// ------------------------------------------------------------ K01

// The financial statement's period, "yyyymm".
QString SlikStatementPeriod(int year, int month);
// The period a new statement starts at: the month before the business date.
std::pair<int, int> SlikDefaultStatementPeriod(const QDate& businessDate);

// ------------------------------------------------------------ the check

// One rule of a segment table's column: its width, a fixed value, or the
// code table its value must be in.
struct SlikColumnRule {
    QString column;
    int width = 0;          // 0: not checked
    QString constant = {};  // empty: not fixed
    QString codeTable = {}; // empty: no code table
    bool optional = false;  // an empty value passes the code check
};
// The rules of the D01 and F01 rows.
const std::vector<SlikColumnRule>& SlikIndividualDebtorRules();
const std::vector<SlikColumnRule>& SlikFacilityRules();
// The faults of one row ("column: reason"): too wide, not the constant,
// a code its table lacks (`hasCode(table, code)`), operasi_data not "C" or
// "U". `row` by lower-case column.
QStringList SlikRowFaults(const QHash<QString, QString>& row, const std::vector<SlikColumnRule>& rules,
                          const std::function<bool(const QString& table, const QString& code)>& hasCode);

}  // namespace regulatory::rules
