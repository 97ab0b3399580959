#pragma once
// What the report frame decides without a widget or a connection: the SQL
// fragments and the description of the office and range filters, the office
// lists a user may choose from, the names of the per-window work tables, the
// print-count limit and the cash-close lock. Every value that reaches SQL
// goes through the caller's quoting function (the connection-safe one in
// the program, a plain one in tests); column and table names come from
// program code only.

#include "platform/money/Amount.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

namespace zreport {

using Quote = std::function<QString(const QString&)>;

// The office filter of a screen:
//   A  branch combo cb_cabang and work-area combo cb_area_kerja
//   B  branch edit kodecabang and work-area edit kodearea, each with a picker
//   C  one office edit kodekantor with its picker and the box flg_konsolidasi
//   D  office combo cb_kantor with the box flg_konsolidasi
enum class OfficeShape { None, A, B, C, D };

// The user the lists and the "*" row are worked out for.
struct UserScope {
    bool entitled = false;  // administrator, or in the screen's group list
    QString branch;         // LoginKodeCabang
    QString office;         // LoginKodeKantor
    QString area;           // the user's kode_area, blank for none
    bool areaRule = false;  // the screen limits this user to the offices of his area
    // ... only where he chooses "*": a branch he names stands for all its
    // offices, and the work-area lists offer them all.
    bool areaOnStarOnly = false;
    bool hasArea() const { return areaRule && !area.trimmed().isEmpty(); }
    bool areaNarrowsBranch() const { return hasArea() && !areaOnStarOnly; }
};

// What the office filter shows, and so what it applies.
struct OfficeChoice {
    OfficeShape shape = OfficeShape::None;
    QString office;          // A, B: the branch; C, D: the office; "*" all offices
    QString area;            // A, B: one office of the branch, "*" the whole branch
    bool consolidated = false;  // C, D: the office stands for its whole branch
    QString branchOfOffice;  // C, D: the branch of `office`
    QString officeText;      // the office as shown: code, " - ", name ("* - Konsolidasi")
    QString areaText;        // the work area as shown
};

struct Fragment {
    QString condition;    // appended to a WHERE macro: starts with " AND ", or empty
    QString description;  // appended to the report's title line
};

// What the office "*" prints for a user outside the entitled groups (a
// user under the area rule gets his area's offices either way):
enum class StarMeans {
    WholeBank,       // every office: a restricted user may print the whole bank
    VisibleOffices,  // the offices of his own branch, those he may see in the lists
};

// What a work area "*" of shapes A and B stands for:
enum class AreaStarMeans {
    Branch,     // the offices of the branch chosen
    // Every office ("Konsolidasi", the title naming the area and adding
    // ", Konsolidasi"); any other work area lists the one office whose
    // code the branch filter holds, the title naming the area.
    WholeBank,
};

// Options of the office fragment:
struct OfficeOptions {
    StarMeans star = StarMeans::WholeBank;
    AreaStarMeans areaStar = AreaStarMeans::Branch;
    QString column = QStringLiteral("kode_kantor");  // the office column, with its alias
    QString dbName;                                  // schema of app_kode_kantor
    // "*" lists only the offices that had opened by this date (empty: every
    // office), for a user without an area.
    QDate officesOpenedBy;
};

// The condition and the description of the office choice. "*" means all
// offices for an entitled user, and for a restricted one what `star` says;
// a user under the area rule gets the offices of his area, whatever his
// group. A work area "*" stands for the whole branch, as it reads.
Fragment officeFragment(const OfficeChoice& choice, const UserScope& user, const OfficeOptions& options,
                        const Quote& quote);

// The offices of the branch of the chosen office (shapes A and B: the
// branch edit or combo; the work area then only names itself in the title),
// or for "*" what officeFragment gives for "*".
Fragment branchOfficesFragment(const OfficeChoice& choice, const UserScope& user, const OfficeOptions& options,
                               const Quote& quote);

// Which branches a user may choose, as the WHERE macro of a branch list (the
// "*" row is listed whatever the macro holds):
enum class BranchListRule {
    BranchRow,        // restricted users: their own branch's row
    BranchOffices,    // restricted users: every office of their branch
};
QString branchListWhere(BranchListRule rule, const UserScope& user, const QString& dbName, const Quote& quote);
// The work areas (offices) of a branch; "*" keeps the branches' own default.
QString areaListWhere(const QString& branch, const Quote& quote);
// The offices of a one-office list (shapes C and D) for the user.
QString officeListWhere(const UserScope& user, const QString& dbName, const Quote& quote);

// The code-range filters.
enum class RangeKind {
    Produk, Wilayah, Marketing, Kolektor, Chanelling, CreditAnalyst, Group1, Group2, Group3,
    // The savings and deposit listings' product and group ranges (the same
    // controls and title words, over the funding code tables).
    TabProduk, TabWilayah, TabMarketing, DepProduk, DepWilayah, DepMarketing,
    // The regulator's placement kinds (the interbank placement reports),
    // under the control names of the nominative listings ("jenis") and of
    // the transaction report ("jenisaba").
    JenisPenempatan, JenisPenempatanABA,
    // The deposit transactions report's three group ranges, under the
    // listings' control names (produk, wilayah, marketing).
    DepGroup1, DepGroup2, DepGroup3,
};

struct RangeDef {
    RangeKind kind;
    const char* word;           // control names: flg_filter_<word>, nm_<word>1, bt_search_<word>1
    const char* checkCaption;   // "Filter Produk"
    const char* table;          // code table in the main schema
    const char* codeColumn;
    const char* nameColumn;
    const char* pickerCaption;  // "Search Produk"
    const char* nameTitle;      // "Nama Produk"
    const char* descriptionLabel;  // ", Produk "
    const char* missingName;    // the name in the refusal of a ticked, empty range
    // The code table lies in the regulator's schema (DbApolo), not the main one.
    bool regulatorTable = false;
    // The report rows' column the range limits, when it is named otherwise
    // than the code table's codeColumn.
    const char* rowColumn = nullptr;
};
const RangeDef& rangeDef(RangeKind kind);

// The state of one range filter of one window.
struct RangeState {
    bool on = false;
    QString from, to;            // codes
    QString fromText, toText;    // as the edits show them: code, " - ", name
    QStringList codes;           // the multi-select product variant
    QString codesText;           // its edit: the codes joined by ","
};

// " and <alias><code column>>='from' and ...<='to'", or for the multi-select
// variant " and <alias>kode_produk in ('01','05')"; nothing when the range is
// off. The description: label, the two edits joined by " s/d " (", Kode
// Produk " and the codes for the multi-select variant); only the label when
// `describeCodes` is false. With `emptyCodes` a ticked range whose codes
// were not chosen compares against the empty code (keeping the rows whose
// code is empty) instead of adding nothing.
Fragment rangeFragment(const RangeDef& def, const RangeState& state, bool multi, const QString& alias,
                       const Quote& quote, bool describeCodes = true, bool emptyCodes = false);
// "('01','05')": the picked codes as an SQL list.
QString codeList(const QStringList& codes, const Quote& quote);
// The refusal of a ticked range without a code, nullopt when it may print.
std::optional<QString> rangeRefusal(const RangeDef& def, const RangeState& state, bool multi);

// The nominative listings' route: the day's snapshot when it holds rows for
// the report date and either the setting (GUNAKAN_DATA_ARSIP_TAB or _DEP)
// is "YA" or the box "Gunakan Data Arsip" is ticked; else the rebuild from
// live accounts.
inline bool useSnapshot(qint64 snapshotRows, const QString& setting, bool boxTicked)
{
    return snapshotRows > 0 && (setting.trimmed() == QStringLiteral("YA") || boxTicked);
}

// A report statement of the program with its values and fragments put in,
// in one pass over the text: ":name" (a letter after the colon) takes
// value(name), already quoted for SQL, and "{token}" takes fragment(token),
// both outside quoted strings, quoted names and comments; what is put in is
// never read again, so a quoted value holding ":x" or "{x}" stays a value.
// A name or token the callbacks do not know (nullopt) is a fault of the
// program: nullopt, with the name in `unknown`.
std::optional<QString> bindStatement(const QString& text,
                                     const std::function<std::optional<QString>(const QString& name)>& value,
                                     const std::function<std::optional<QString>(const QString& token)>& fragment,
                                     QString* unknown = nullptr);

// The last day of the date's month (the date companions).
QDate lastDayOfMonth(const QDate& date);

// The name of a work table: the schema, the prefix ("MyT", "MyT2"), the
// user, the time of creation (ddMMyyHHmmss), the session's id and the
// window's serial number, so that two windows of one user, opened in the
// same second or at two workstations, never share a table.
QString workTableName(const QString& schema, const QString& prefix, const QString& user, const QDateTime& created,
                      qint64 connectionId, int windowSerial);

// The cash-close lock of a report date: with the lock on, an end date after
// the last teller-cash closing date is refused, and so is an end date equal
// to the business date before the closing time on the server's clock.
// Dates and times are compared as values. nullopt: the print may go on.
struct CashCloseLock {
    bool on = true;
    QDate closingDate;   // TGL_TUTUP_KAS
    QTime closingTime;   // JAM_TUTUP_KAS
};
std::optional<QString> cashCloseRefusal(const CashCloseLock& lock, const QDate& endDate, const QDate& businessDate,
                                        const QTime& serverTime);

// The print-count limit: the n-th print of the same form, key, office, user
// and period needs an authoriser when n is above the limit.
inline bool printNeedsAuthorisation(int printNumber, int maxPrints) { return printNumber > maxPrints; }
QString printLimitQuestion(int maxPrints);

// A number typed into an input box of a report (term, rate, row limit):
// digits with at most `decimals` decimals after a ".", at least 0; nullopt
// when the text is not such a number. Blank reads as 0.
std::optional<Amount> reportNumber(const QString& text, int decimals);

}  // namespace zreport
