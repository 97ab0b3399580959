#pragma once
// The loan listing ("Laporan Nominatif Kredit") without widgets: the
// statements of its two paths (the server view at a report date, and the
// loan-by-loan staging table), the filter fragments and title, the order of
// the rows, the layout each choice prints with, and the record of a loan of
// type 300 (get_ptab). Values reach SQL through the caller's quoting
// function; numbers typed by the user are checked numbers written in their
// plain form.

#include "loan/rules/PtabRecord.h"
#include "platform/money/Amount.h"
#include "reportframe/ReportRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>

namespace zreport::loan {

// What the print asked for, besides the office and the code ranges.
struct ListingFilter {
    QDate reportDate;                                // tgl2
    std::optional<std::pair<QDate, QDate>> disbursed;  // "Periode Tanggal Pencairan", when the user changed it
    std::optional<std::pair<QDate, QDate>> maturity;   // "Periode Tanggal Jatuh Tempo"
    Amount loanFrom = Amount::fromInt(1);
    Amount loanTo = Amount::fromInt(9999999999999LL);
    Amount outstandingFrom = Amount::fromInt(1);
    Amount outstandingTo = Amount::fromInt(9999999999999LL);
    Amount term;        // number of instalments; 0: no filter
    Amount rate;        // yearly rate; 0: no filter
    int related = 0;    // cb_keterkaitan: 0 all, 1 related ("Terkait"), 2 not related
    QChar quality = u'*';  // first character of cb_filter_kolektibilitas
    int order = 0;      // cb_rekap
    bool noGrouping = false;
    // Only the asset-buying programme's loans (selected, sent or bought),
    // in both paths alike.
    bool assetBuying = false;
    // Every office ("*"): the view path then reads every loan's transaction
    // sums in one pass instead of loan by loan.
    bool everyOffice = false;
};

// The WHERE2 fragments in their order (office, periods, loan amount, term,
// rate, related party, ranges) with `alias` before every column ("kr." in
// the staging path, none on the view; the office and range fragments come
// built with it), and the title: the office text first.
Fragment listingFragments(const ListingFilter& f, const Fragment& office, const Fragment& ranges,
                          const QString& alias, const Quote& quote);

// " and ((type_kredit=500 and baki_debet=0 and tgl_jatuh_tempo >= 'd') or
// (baki_debet>=from and baki_debet<=to))": a loan is listed with an
// outstanding in the range, or as an unmatured credit line with nothing drawn.
QString outstandingRule(const ListingFilter& f, const Quote& quote);
// " AND kolek_bi='2'" for a quality filter, empty for "*".
QString qualityFilter(const ListingFilter& f, const Quote& quote);
// The ORDER BY list of cb_rekap's item (0 to 7).
QString orderBy(int order, bool noGrouping);
// The loans paid off after the date stay: no payoff date, the empty date,
// or one after the report date.
QString runningCondition(const QString& column, const QDate& date, const Quote& quote);

// The view path: the report date into @pv_per_tgl and @pv_tgl_akhir, then
// the view's rows with the filters, the outstanding rule, the quality
// filter and the order (one round trip, the variables on the reading
// session). For every office the server is told, for that one statement,
// not to split the view's grouped transaction sums loan by loan: refilled
// for each of a bank's loans they cost more than summing the whole bank
// once, while a one-office read (and every other reader of the view) keeps
// the split, which sums only that office's loans.
QString viewListingSql(const QString& dbName, const ListingFilter& f, const QString& where2, const Quote& quote);

// The staging path: the loans to stage (verified, disbursed by the date, not
// paid off by it, with the filters), one row each: the key, the type and
// the collateral slots.
QString stagingSourceSql(const QString& dbName, const ListingFilter& f, const QString& where2, const Quote& quote);
// The figures of one loan from its transactions up to the date; no row for
// a loan without one.
QString stagingFiguresSql(const QString& dbName, const QString& account, const QDate& date, const Quote& quote);

// The layout of a print: cb_rekap's items 6 and 7 have their own; the
// others go by cb_report.
struct LayoutChoice {
    QString reportItem;  // the report's name ("RvLapNominatifKredit4")
    QString file;        // its template in Report ("LapNominatifKredit4.zrpt")
};
LayoutChoice layoutFor(int rekap, int report);
// The recap page printed after every layout.
inline QString recapTemplate() { return QStringLiteral("LapNominatifKreditRekap.zrpt"); }

// The record get_ptab gives a loan of type 300 (loan/rules/PtabRecord.h).
using PtabRecord = ::loan::rules::PtabRecord;

// The filter dialogs' texts, typed by the user, as the listing's numbers:
// whole instalments, a yearly rate with up to four decimals.
std::optional<Amount> termAnswer(const QString& text);
std::optional<Amount> rateAnswer(const QString& text);

// The listing's 141 fields in the order of its export: name, kind, size and
// the heading where it differs from the name.
enum class FieldKind { Text, Integer, Decimal, Date, DateTime };
struct ListingField {
    const char* name;
    FieldKind kind;
    int size;           // text fields
    const char* label;  // nullptr: the name
};
const QVector<ListingField>& listingFields();

// The recap columns (kode_kantor, nama_kantor, kode_group2, nm_group2,
// kolek_bi, jml_map, nilai_jaminan, nilai_baki_debet).
QStringList recapColumns();

}  // namespace zreport::loan
