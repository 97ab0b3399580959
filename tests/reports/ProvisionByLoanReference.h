// The provision run as it was built loan by loan before the run became
// set-based: the loan selection read back to the client, the server's
// per-loan functions (get_tunggakan_pokok / _bunga, get_kolek_bi /
// get_kolek, get_ptab, get_next_angsuran, get_tgl_macet) called for every
// loan, the rules of loan/rules/ProvisionRules.h computed in C++ and each
// row written by the client. Kept here as the reference the set-based run
// must match figure for figure.
#pragma once

#include "loan/rules/PtabRecord.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/ProvisionReportRules.h"
#include "reports/loan/ProvisionStaging.h"
#include "reports/loan/StagingSql.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace byloan {
namespace {

using namespace ::loan::rules;
using namespace ::zreport::provision;
using ::zreport::Quote;
namespace staging = ::zreport::staging;
using staging::openOn;

// Figures and result of one loan, in the slot with the same index as the loan in the input list.
// hasFigures is set last, after the rules have given a result, so a slot still false is a loan
// with no transaction up to the date, and the writer skips it.
struct LoanProvision {
    bool hasFigures = false;
    ProvisionFigures figures;
    ProvisionResult result;
};

// The transaction figures of several loans, with the server's arrears
// frequencies and classes at both dates called loan by loan.
QString byLoanFiguresSql(const QString& dbName, const QStringList& accounts, const QDate& reportDate,
                         const QDate& comparisonDate, bool internalClass, const Quote& quote)
{
    // Accounts are quoted one by one for the IN list. An empty list becomes IN (NULL), which is
    // valid SQL and matches no loan, where IN () would be a syntax error.
    QStringList quoted;
    for (const QString& a : accounts)
        quoted << quote(a);
    auto day = [&](const QDate& d) { return quote(d.toString(QStringLiteral("yyyy-MM-dd"))); };
    const QString d = day(reportDate);
    const QString d1 = day(comparisonDate);
    // First day of the report month, the lower bound of the "bulan ini" sums. A report date of
    // 2024-03-15 gives BETWEEN '2024-03-01' AND '2024-03-15', both ends included.
    const QString m = day(QDate(reportDate.year(), reportDate.month(), 1));
    // Picks the server function that gives the class. The same name fills %6 for both dates, so
    // kolek and kolek2 always come from the same function.
    const QString kolek = internalClass ? QStringLiteral("get_kolek") : QStringLiteral("get_kolek_bi");
    // The WHERE on kt.tgl_trans drops the rows the LEFT JOIN fills with NULL, so a loan without a
    // transaction up to the report date gives no row at all, and callers take a missing row to
    // mean "no figures". Balances are code 100 less code 300: principal of 1000 under 100 and 200
    // under 300 leaves baki_debet 800. One arg() call fills all six places in a single pass, so a
    // percent sign inside a value is not taken for a placeholder.
    return QStringLiteral(
               "SELECT kr.no_rekening, "
               "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
               "SUM(IF(kt.my_kode_trans='100' AND kt.tgl_trans <= %4, kt.pokok, 0)) "
               "- SUM(IF(kt.my_kode_trans='300' AND kt.tgl_trans <= %4, kt.pokok, 0)) AS baki_debet2, "
               "IF(kr.type_kredit = '500', 0, SUM(IF(kt.my_kode_trans='200' AND kt.angsuran_ke=1, kt.pokok + kt.bunga, 0))) "
               "AS angsuran_perbulan, "
               "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %3 AND %2, kt.pokok, 0)) AS jumlah_pokok_bulan_ini, "
               "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %3 AND %2, kt.bunga, 0)) AS jumlah_bunga_bulan_ini, "
               "SUM(IF(kt.my_kode_trans='200' AND kt.tgl_trans BETWEEN %3 AND %2, kt.pokok + kt.bunga, 0)) "
               "AS jumlah_angsuran_bulan_ini, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
               "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok + kt.bunga, 0)) "
               "- SUM(IF(kt.my_kode_trans='300', kt.pokok + kt.bunga, 0)) AS jumlah_tunggakan, "
               "%1.get_tunggakan_pokok(kr.no_rekening, %2) AS ft_pokok, "
               "%1.get_tunggakan_bunga(kr.no_rekening, %2) AS ft_bunga, "
               "%1.%6(kr.no_rekening, %2) AS kolek, "
               "%1.get_tunggakan_pokok(kr.no_rekening, %4) AS ft_pokok2, "
               "%1.get_tunggakan_bunga(kr.no_rekening, %4) AS ft_bunga2, "
               "%1.%6(kr.no_rekening, %4) AS kolek2 "
               "FROM %1.kredit kr LEFT JOIN %1.kretrans kt ON kt.no_rekening = kr.no_rekening "
               "WHERE kt.tgl_trans <= %2 AND kr.no_rekening IN (%5) GROUP BY kr.no_rekening")
        .arg(dbName, d, m, d1, quoted.isEmpty() ? QStringLiteral("NULL") : quoted.join(QStringLiteral(", ")), kolek);
}



namespace {

// A DECIMAL column read as an amount; NULL reads 0, anything unreadable
// stops the run.
Amount amountOf(const zdb::SqlQuery& q, const char* field, const QString& account)
{
    // Trimming comes first, so a value of blanks counts as empty and reads 0 like NULL. Other text
    // must parse; the exception names the account and column, which lets the bad row be found.
    const QString v = q.text(QString::fromLatin1(field)).trimmed();
    if (v.isEmpty())
        return Amount();
    const auto a = Amount::parse(v);
    if (!a)
        throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2 \"%3\" tidak dapat dibaca...!")
                               .arg(account, QString::fromLatin1(field), v));
    return *a;
}

QString sqlDay(const QDate& d) { return staging::dayLiteral(d, QStringLiteral("NULL")); }

}  // namespace

// Builds a loan from the row the query stands on, so the caller must position it first. Codes are
// trimmed because later steps compare them exactly, such as type_kredit with "300" and
// status_kredit with "RESCHEDULE". Amounts go through Amount::fromText here, not through amountOf,
// so this function throws no "tidak dapat dibaca" error itself.
ProvisionLoan provisionLoanOf(const zdb::SqlQuery& s)
{
    ProvisionLoan l;
    auto t = [&](const char* f) { return s.text(QString::fromLatin1(f)); };
    auto a = [&](const char* f) { return Amount::fromText(s.text(QString::fromLatin1(f)).trimmed()); };
    l.no_rekening = t("no_rekening").trimmed();
    l.type_kredit = t("type_kredit").trimmed();
    l.tgl_realisasi = s.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = s.date(QStringLiteral("tgl_jatuh_tempo"));
    l.jenis_agunan = t("jenis_agunan").trimmed();
    l.ikatan_agunan = t("ikatan_agunan").trimmed();
    l.nilai_taksasi_agunan = a("nilai_taksasi_agunan");
    l.harga_pasar = a("harga_pasar");
    l.nilai_njop_agunan = a("nilai_njop_agunan");
    l.nilai_apht_agunan = a("nilai_apht_agunan");
    // Columns agunan_id1 to agunan_id5 land in indexes 0 to 4. An unused slot stays as an empty
    // string, and the code that walks the array skips it.
    for (int i = 0; i < 5; ++i)
        l.agunan_id[i] = s.text(QStringLiteral("agunan_id%1").arg(i + 1)).trimmed();
    l.no_rekening_old = t("no_rekening_old").trimmed();
    l.no_rekening_old_kolek = t("no_rekening_old_kolek").trimmed();
    l.status_kredit = t("status_kredit").trimmed();
    return l;
}

namespace {

// A key as the server compares it (codes and ids are compared without
// regard to case or trailing blanks).
QString keyOf(const QString& v) { return v.trimmed().toUpper(); }

// Joins the quoted values for an IN list. An empty input gives an empty string, and IN () is not
// valid SQL, so callers make sure the list holds something before they build the statement.
QString quotedList(const QStringList& values, const Quote& quote)
{
    QStringList out;
    for (const QString& v : values)
        out << quote(v);
    return out.join(QStringLiteral(", "));
}

// One value per key (first column the key, second the value) of a set
// statement, each value read as staging::firstValue reads a single call.
QHash<QString, QString> valuesByKey(zdb::SqlConnection& c, const QString& sql)
{
    // The first row of a key wins and later ones are ignored. If the rows are ("a1", X) and ("A1
    // ", Y), both fold to the key A1 and the hash keeps X. Lookups must pass their key through
    // keyOf too, or a lower-case account would not be found.
    QHash<QString, QString> out;
    zdb::SqlQuery q(&c, sql);
    openOn(q);
    for (int r = 0; r < q.rowCount(); ++r) {
        const QString key = keyOf(q.value(r, 0).toString());
        if (!out.contains(key))
            out.insert(key, q.value(r, 1).toString());
    }
    return out;
}

// The short descriptions of the loans' collateral, as get_jaminan_rekening
// gives them for one loan ('' for a loan without any): the records the loan
// names first, in their order, then those that name the loan, joined by
// "; ", grouped for all the loans in one statement instead of the function
// (which reads its grouped view) once per loan.
QHash<QString, QString> collateralDescriptions(zdb::SqlConnection& c, const QString& db, const QStringList& accounts)
{
    // Without loans the statement would hold IN (), so the empty answer is given before the server
    // is asked.
    if (accounts.isEmpty())
        return {};
    // urut is the slot, 1 to 5, in which the loan names the item, and 6 for an item that merely
    // names the loan; within 6 the order is by agunan_id. A loan with agunan_id1 = B and
    // agunan_id2 = A, and an item C pointing at it, gives "B; A; C". CASE stops at its first
    // match, so an id held in slots 2 and 4 sorts as 2. The OR in the join gives an item once even
    // if both sides hold, and blank descriptions are left out so no empty piece stands between
    // separators.
    return valuesByKey(
        c, QStringLiteral("SELECT a.no_rekening, CAST(LEFT(GROUP_CONCAT(a.deskripsi ORDER BY a.urut, a.agunan_id SEPARATOR '; '), "
                          "1000) AS CHAR(1000)) AS deskripsi "
                          "FROM (SELECT k2.no_rekening, ka.agunan_id, ka.deskripsi_ringkas AS deskripsi, "
                          "CASE ka.agunan_id WHEN k2.agunan_id1 THEN 1 WHEN k2.agunan_id2 THEN 2 WHEN k2.agunan_id3 THEN 3 "
                          "WHEN k2.agunan_id4 THEN 4 WHEN k2.agunan_id5 THEN 5 ELSE 6 END AS urut "
                          "FROM %1.kredit k2 JOIN %1.kre_agunan ka "
                          "ON ka.agunan_id IN (k2.agunan_id1, k2.agunan_id2, k2.agunan_id3, k2.agunan_id4, k2.agunan_id5) "
                          "OR ka.no_rekening_agunan = k2.no_rekening "
                          "WHERE ka.deskripsi_ringkas <> '' AND k2.no_rekening IN (%2)) a GROUP BY a.no_rekening")
                .arg(db, quotedList(accounts, [&c](const QString& v) { return c.quote(v); })));
}

// The names of codes as the rows print them (LEFT(column, width); '' for a
// code the table does not hold), each code table read once for the run
// instead of a lookup per row and column.
class CodeNames {
public:
    // Keeps a reference to the connection, not ownership, so the connection must outlive this
    // object. Nothing is read until a name is first asked for.
    CodeNames(zdb::SqlConnection& c, const QString& db) : c_(c), db_(db) {}
    QString of(const char* table, const char* key, const char* column, int width, const QString& code)
    {
        // The cache key holds the width as well as table, key and column, because the stored names
        // are already cut to that width. The product names, for instance, sit under
        // "kre_produk.kode_produk.deskripsi_produk.50".
        const QString id = QStringLiteral("%1.%2.%3.%4").arg(QString::fromLatin1(table), QString::fromLatin1(key),
                                                            QString::fromLatin1(column)).arg(width);
        auto it = tables_.find(id);
        // On the first request the whole table is loaded, and later requests are answered from
        // memory. Names changed on the server during the run are therefore not seen once their
        // table has been read.
        if (it == tables_.end())
            it = tables_.insert(id, valuesByKey(c_, QStringLiteral("SELECT %1, LEFT(%2, %3) FROM %4.%5")
                                                        .arg(QString::fromLatin1(key), QString::fromLatin1(column))
                                                        .arg(width)
                                                        .arg(db_, QString::fromLatin1(table))));
        // An unknown code gives a null text here, which callers turn into '' with textOrEmpty
        // before quoting.
        return it->value(keyOf(code));
    }

private:
    zdb::SqlConnection& c_;
    QString db_;
    QHash<QString, QHash<QString, QString>> tables_;
};

// What the rows print of each loan's other records, read for a batch's loans
// at once: the date it was taken back (tarikan, and how many rows it has:
// more than one stops the run as the single lookup did), the last payment up
// to the date, the latest payment promise, and the regulator's sector code
// and name.
struct AccountTexts {
    // All these hashes use keyOf(account) as key. A missing entry means the loan has no such
    // record, and the writer prints '' for the texts and NULL for the dates.
    QHash<QString, QString> tgl_tertarik, lastPayment, promise, sandi, sektor;
    // Counted while reading but judged by the writer, which throws for a count above 1 when it
    // comes to that loan.
    QHash<QString, int> tarikanRows;
};

AccountTexts accountTexts(zdb::SqlConnection& c, const QString& db, const QString& dbApolo, const QDate& reportDate,
                          const QStringList& accounts)
{
    AccountTexts t;
    // Every statement below uses the same IN list, which must not be empty.
    if (accounts.isEmpty())
        return t;
    const QString in = quotedList(accounts, [&c](const QString& v) { return c.quote(v); });
    {
        // Plain rows are read without grouping, since a second row for a loan has to be noticed
        // and not merged away.
        zdb::SqlQuery q(&c, QStringLiteral("SELECT no_kontrak, tgl_tertarik FROM %1.tarikan WHERE no_kontrak IN (%2)").arg(db, in));
        openOn(q);
        for (int r = 0; r < q.rowCount(); ++r) {
            const QString key = keyOf(q.value(r, 0).toString());
            ++t.tarikanRows[key];
            // A NULL or invalid date is kept as an empty text, which dateOrNull later writes as
            // NULL. A second row overwrites the first, but its count then stops the run before the
            // date is used.
            t.tgl_tertarik.insert(key, q.value(r, 1).toDate().isValid() ? q.value(r, 1).toDate().toString(Qt::ISODate)
                                                                        : QString());
        }
    }
    {
        // Code 300 is the one the figures statement subtracts as paid. Rows after the report date
        // are left out, so a payment made later does not show in a report run for an earlier day.
        zdb::SqlQuery q(&c, QStringLiteral("SELECT no_rekening, MAX(tgl_trans) FROM %1.kretrans WHERE no_rekening IN (%2) "
                                           "AND my_kode_trans = '300' AND tgl_trans <= %3 GROUP BY no_rekening")
                                .arg(db, in, sqlDay(reportDate)));
        openOn(q);
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, 1).toDate().isValid())
                t.lastPayment.insert(keyOf(q.value(r, 0).toString()), q.value(r, 1).toDate().toString(Qt::ISODate));
    }
    // Rows are numbered per loan from the newest tgl down and number 1 is kept: promises of 3
    // January and 10 February give the text of 10 February.
    t.promise = valuesByKey(c, QStringLiteral("SELECT x.no_rekening, LEFT(x.keterangan, 200) FROM (SELECT j.no_rekening, "
                                              "j.keterangan, ROW_NUMBER() OVER (PARTITION BY j.no_rekening ORDER BY j.tgl DESC) AS rn "
                                              "FROM %1.janji_bayar j WHERE j.no_rekening IN (%2)) x WHERE x.rn = 1")
                                   .arg(db, in));
    // The sector code as stored on the loan. The next statement turns the same column into a name
    // through the reference table, which lives in a different database (dbApolo); a code not found
    // there leaves the name empty while the code is still printed.
    t.sandi = valuesByKey(c, QStringLiteral("SELECT no_rekening, LEFT(sektor_ekonomi, 10) FROM %1.apolo_f0600_kredit "
                                            "WHERE no_rekening IN (%2)").arg(db, in));
    t.sektor = valuesByKey(c, QStringLiteral("SELECT a.no_rekening, LEFT(r.sektor_ekonomi, 250) FROM %1.apolo_f0600_kredit a "
                                             "JOIN %2.apolo_ref_sektor_ekonomi r ON r.sandi = a.sektor_ekonomi "
                                             "WHERE a.no_rekening IN (%3)").arg(db, dbApolo, in));
    return t;
}

// '' for a text the server did not give (a NULL, a missing row): quoted,
// a null text would be written as NULL.
QString textOrEmpty(const QString& v) { return v.isNull() ? QStringLiteral("") : v; }

// The text goes between quotes without escaping, so pass only date text made by QDate::toString,
// as accountTexts does, or an empty text for NULL.
QString dateOrNull(const QString& isoDate)
{
    return isoDate.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(isoDate);
}

// Reads the row the query stands on. The amounts go through amountOf, so one unreadable column
// stops the whole batch, while the two classes stay as trimmed text for the rules to interpret.
ProvisionFigures figuresOf(const zdb::SqlQuery& fig, const QString& account)
{
    ProvisionFigures f;
    f.baki_debet = amountOf(fig, "baki_debet", account);
    f.baki_debet2 = amountOf(fig, "baki_debet2", account);
    f.angsuran_perbulan = amountOf(fig, "angsuran_perbulan", account);
    f.jumlah_pokok_bulan_ini = amountOf(fig, "jumlah_pokok_bulan_ini", account);
    f.jumlah_bunga_bulan_ini = amountOf(fig, "jumlah_bunga_bulan_ini", account);
    f.jumlah_angsuran_bulan_ini = amountOf(fig, "jumlah_angsuran_bulan_ini", account);
    f.jumlah_pokok = amountOf(fig, "jumlah_pokok", account);
    f.jumlah_bunga = amountOf(fig, "jumlah_bunga", account);
    f.jumlah_tunggakan = amountOf(fig, "jumlah_tunggakan", account);
    f.ft_pokok = amountOf(fig, "ft_pokok", account);
    f.ft_bunga = amountOf(fig, "ft_bunga", account);
    f.ft_pokok2 = amountOf(fig, "ft_pokok2", account);
    f.ft_bunga2 = amountOf(fig, "ft_bunga2", account);
    f.kolek = fig.text(QStringLiteral("kolek")).trimmed();
    f.kolek2 = fig.text(QStringLiteral("kolek2")).trimmed();
    return f;
}

}  // namespace

// Works in two phases: set statements first collect everything the rules need into hashes keyed by
// keyOf(account), then a loop over the loans computes each result from those hashes without going
// back to the server. The returned vector has the size and order of the loans passed in, and the
// caller relies on this to match them by index. Any failure throws, so a half-computed vector is
// never returned.
QVector<LoanProvision> ReadLoanProvisions(zdb::SqlConnection& c, const QString& db, const ProvisionContext& ctx,
                                          bool internalClass, const QVector<ProvisionLoan>& loans)
{
    const Quote quote = [&c](const QString& v) { return c.quote(v); };
    const QString d = sqlDay(ctx.reportDate);
    QVector<LoanProvision> out(loans.size());
    if (loans.isEmpty())
        return out;

    // The figures of every loan at once; a loan without a transaction up to
    // the date has none and is left out, with nothing else read for it.
    QStringList accounts;
    for (const ProvisionLoan& l : loans)
        accounts << l.no_rekening;
    QHash<QString, ProvisionFigures> figures;
    {
        // The comparison date comes from the report date and the kind of report, and its figures
        // are read in the same statement as those of the report date.
        zdb::SqlQuery fig(&c, byLoanFiguresSql(db, accounts, ctx.reportDate,
                                            provisionComparisonDate(ctx.reportDate, ctx.reportKind), internalClass, quote));
        openOn(fig);
        for (fig.first(); !fig.eof(); fig.next()) {
            const QString account = fig.text(QStringLiteral("no_rekening")).trimmed();
            // The hash takes the folded key, while figuresOf gets the account as the server wrote
            // it, for use in error messages.
            figures.insert(keyOf(account), figuresOf(fig, account));
        }
    }
    // From here on, withFigures drives the reads per loan. type300 is its subset for get_ptab,
    // which is called for no other type.
    QStringList withFigures, type300;
    for (const ProvisionLoan& l : loans)
        if (figures.contains(keyOf(l.no_rekening))) {
            withFigures << l.no_rekening;
            if (l.type_kredit == u"300")
                type300 << l.no_rekening;
        }
    // Stops before any IN list is built from an empty selection; the slots returned all have
    // hasFigures false.
    if (withFigures.isEmpty())
        return out;
    const QString inLoans = quotedList(withFigures, quote);

    // Keeps the raw text of get_ptab. It is needed twice: further down for the effective start of
    // rescheduled loans, and again as input to the rules, so it has to be read before both.
    const QHash<QString, QString> ptab = type300.isEmpty()
        ? QHash<QString, QString>()
        : valuesByKey(c, QStringLiteral("SELECT kr.no_rekening, %1.get_ptab(kr.no_rekening, %2) FROM %1.kredit kr "
                                        "WHERE kr.no_rekening IN (%3)").arg(db, d, quotedList(type300, quote)));

    // The earliest change of the binding data on or after the date holds
    // what was in force at the date.
    QHash<QString, BindingData> history;
    {
        // With a report date of 2024-03-31 and changes on 10 February, 5 April and 1 June, the
        // February row is filtered out and the April row is taken. Changes on the same day are
        // settled by the lower id. A loan with no change from the date on gets no entry, and its
        // own columns apply.
        zdb::SqlQuery h(&c, QStringLiteral("SELECT no_rekening, jenis_agunan, ikatan_agunan, nilai_taksasi_agunan, harga_pasar, "
                                           "nilai_njop_agunan, nilai_apht_agunan FROM (SELECT x.*, ROW_NUMBER() OVER "
                                           "(PARTITION BY x.no_rekening ORDER BY x.tgl_perubahan, x.id) AS rn "
                                           "FROM %1.kredit_ikatan_history x WHERE x.no_rekening IN (%2) AND x.tgl_perubahan >= %3) y "
                                           "WHERE y.rn = 1").arg(db, inLoans, d));
        openOn(h);
        for (h.first(); !h.eof(); h.next()) {
            const QString account = h.text(QStringLiteral("no_rekening")).trimmed();
            // The values are given by position, so this list has to keep to the order in which
            // BindingData takes them.
            history.insert(keyOf(account),
                           BindingData{h.text(QStringLiteral("jenis_agunan")).trimmed(), h.text(QStringLiteral("ikatan_agunan")).trimmed(),
                                       amountOf(h, "nilai_taksasi_agunan", account), amountOf(h, "harga_pasar", account),
                                       amountOf(h, "nilai_njop_agunan", account), amountOf(h, "nilai_apht_agunan", account)});
        }
    }

    // The binding codes in force, and the custody state of every collateral
    // item when the lent-collateral rule asks (the latest package holding a
    // document of the item, as get_status_jaminan reads it).
    QSet<QString> codeSet;
    QStringList codes, ids;
    // The rule depends on the report date. With None, ids stays empty and the custody statements
    // below are not sent.
    const LentCollateralRule lent = lentCollateralRule(ctx.reportDate);
    for (const ProvisionLoan& l : loans) {
        const QString key = keyOf(l.no_rekening);
        if (!figures.contains(key))
            continue;
        // Must pick the code the same way as the computing loop below (history first, then the
        // loan), or the code that loop looks up would not have been loaded.
        const QString code = history.contains(key) ? history.value(key).ikatan_agunan : l.ikatan_agunan;
        // Codes that differ only in case or trailing blanks are asked for once, in the spelling
        // met first.
        if (!codeSet.contains(keyOf(code))) {
            codeSet.insert(keyOf(code));
            codes << code;
        }
        // The same item may be listed twice if two loans share it. That does no harm in an IN
        // list, and the hashes filled from it keep one entry per item.
        if (lent != LentCollateralRule::None)
            for (const QString& id : l.agunan_id)
                if (!id.isEmpty())
                    ids << id;
    }
    // The percentage stays text until a loan uses it, so that the error for an unreadable value
    // can name that loan.
    struct Code {
        QString nilai_acuan, persen_default;
    };
    QHash<QString, Code> codeRows;
    {
        // codes holds at least one entry here, because some loan has figures and the first such
        // loan always adds its code, even a blank one. The IN list is therefore never empty.
        zdb::SqlQuery q(&c, QStringLiteral("SELECT kode_ikatan_hukum, nilai_acuan, persen_default FROM %1.kre_kode_ikatan_hukum_agunan "
                                           "WHERE kode_ikatan_hukum IN (%2)").arg(db, quotedList(codes, quote)));
        openOn(q);
        for (q.first(); !q.eof(); q.next()) {
            const QString key = keyOf(q.text(QStringLiteral("kode_ikatan_hukum")));
            if (!codeRows.contains(key))
                codeRows.insert(key, Code{q.text(QStringLiteral("nilai_acuan")).trimmed(),
                                          q.text(QStringLiteral("persen_default")).trimmed()});
        }
    }
    QHash<QString, QString> status;
    // Values of a lent item, kept as text for the same reason as in Code.
    struct Detail {
        QString taksasi, njop, apht;
    };
    QHash<QString, Detail> details;
    if (!ids.isEmpty()) {
        // The package with the highest h.id decides: an item with documents in packages 4 and 9
        // takes the status of package 9. An item found in no package gets no entry, which later
        // reads as an empty status.
        status = valuesByKey(c, QStringLiteral("SELECT y.agunan_id, y.status FROM (SELECT d.agunan_id, TRIM(h.`status`) AS status, "
                                               "ROW_NUMBER() OVER (PARTITION BY d.agunan_id ORDER BY h.id DESC) AS rn "
                                               "FROM %1.jaminan_dokument d JOIN %1.jaminan_header h ON h.no_reff = d.no_reff "
                                               "WHERE d.agunan_id IN (%2) AND d.agunan_id <> '') y WHERE y.rn = 1")
                                    .arg(db, quotedList(ids, quote)));
        QStringList lentIds;
        // The comparison is exact apart from outer blanks. The computing loop tests for the same
        // word, so the two places have to change together.
        for (const QString& id : ids)
            if (status.value(keyOf(id)).trimmed() == u"PINJAM")
                lentIds << id;
        // The item's values matter only to the rule that deducts them. Under any other rule the
        // status alone is passed on, and this read is spared.
        if (lent == LentCollateralRule::DeductValues && !lentIds.isEmpty()) {
            zdb::SqlQuery q(&c, QStringLiteral("SELECT agunan_id, nilai_taksasi_detail, nilai_njop_detail, nilai_apht_detail "
                                               "FROM %1.kre_agunan WHERE agunan_id IN (%2)").arg(db, quotedList(lentIds, quote)));
            openOn(q);
            for (q.first(); !q.eof(); q.next()) {
                const QString key = keyOf(q.text(QStringLiteral("agunan_id")));
                if (!details.contains(key))
                    details.insert(key, Detail{q.text(QStringLiteral("nilai_taksasi_detail")).trimmed(),
                                               q.text(QStringLiteral("nilai_njop_detail")).trimmed(),
                                               q.text(QStringLiteral("nilai_apht_detail")).trimmed()});
            }
        }
    }

    // The next instalment of the rescheduled loans that may carry an old
    // account's class, and the date each loan went bad.
    QStringList rescheduled;
    for (const ProvisionLoan& l : loans) {
        if (!figures.contains(keyOf(l.no_rekening)) || l.status_kredit != u"RESCHEDULE")
            continue;
        // For type 300 the start is the date at position 2 of the ptab record, for other types the
        // loan's own tgl_realisasi. This is why the ptab texts have to be in hand before this
        // loop.
        const QDate effectiveStart =
            l.type_kredit == u"300" ? PtabRecord::parse(ptab.value(keyOf(l.no_rekening))).date(2) : l.tgl_realisasi;
        // Narrows the list before the server function is called for it. A loan not taken here
        // reaches the rules with an empty next_angsuran.
        if (mayBeRescheduled(l, effectiveStart))
            rescheduled << l.no_rekening;
    }
    const QHash<QString, QString> next = rescheduled.isEmpty()
        ? QHash<QString, QString>()
        : valuesByKey(c, QStringLiteral("SELECT kr.no_rekening, %1.get_next_angsuran(kr.no_rekening, %2) FROM %1.kredit kr "
                                        "WHERE kr.no_rekening IN (%3)").arg(db, d, quotedList(rescheduled, quote)));
    // Asked for all loans with figures, whatever their type. The IN list cannot be empty after the
    // return above.
    const QHash<QString, QString> macet =
        valuesByKey(c, QStringLiteral("SELECT kr.no_rekening, %1.get_tgl_macet(kr.no_rekening, %2) AS tgl_macet FROM %1.kredit kr "
                                      "WHERE kr.no_rekening IN (%3)").arg(db, d, inLoans));

    // Walks by index so that out[i] belongs to loans[i]; a loan without figures keeps its default
    // slot instead of being removed.
    for (int i = 0; i < loans.size(); ++i) {
        const ProvisionLoan& loan = loans[i];
        const QString account = loan.no_rekening;
        const QString key = keyOf(account);
        if (!figures.contains(key))
            continue;  // no transaction up to the date: no figures, left out
        LoanProvision& p = out[i];
        p.figures = figures.value(key);
        // A DECIMAL read as an amount; NULL reads 0, anything unreadable
        // stops the run naming the loan.
        auto amount = [&](const char* field, const QString& v) {
            // The texts were trimmed when the hashes were filled, so a blank column is already
            // empty at this point.
            if (v.isEmpty())
                return Amount();
            const auto a = Amount::parse(v);
            if (!a)
                throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2 \"%3\" tidak dapat dibaca...!")
                                       .arg(account, QString::fromLatin1(field), v));
            return *a;
        };
        // Gathers what was read for this one loan. Whatever is not assigned below keeps its
        // default, and that is how the rules learn that a record does not exist.
        ProvisionReads reads;
        if (loan.type_kredit == u"300")
            reads.ptab = ptab.value(key);
        // Left unset when there was no later change; the next step and the rules then fall back on
        // the loan's own binding data.
        if (history.contains(key))
            reads.history = history.value(key);
        const QString bindingCode = reads.history ? reads.history->ikatan_agunan : loan.ikatan_agunan;
        // A code missing from the table leaves nilai_acuan and persen_default at their defaults
        // and raises no error here.
        if (codeRows.contains(keyOf(bindingCode))) {
            const Code& code = codeRows[keyOf(bindingCode)];
            reads.nilai_acuan = code.nilai_acuan;
            reads.persen_default = amount("persen_default", code.persen_default);
        }
        if (lent != LentCollateralRule::None) {
            for (const QString& id : loan.agunan_id) {
                if (id.isEmpty())
                    continue;
                // An item is passed on even when it has no status, and in slot order. Its values
                // are filled in only for a lent item under the deducting rule; otherwise they keep
                // their defaults.
                CollateralItem item;
                item.agunan_id = id;
                item.status = status.value(keyOf(id)).trimmed();
                if (lent == LentCollateralRule::DeductValues && item.status == u"PINJAM" && details.contains(keyOf(id))) {
                    const Detail& dt = details[keyOf(id)];
                    item.nilai_taksasi_detail = amount("nilai_taksasi_detail", dt.taksasi);
                    item.nilai_njop_detail = amount("nilai_njop_detail", dt.njop);
                    item.nilai_apht_detail = amount("nilai_apht_detail", dt.apht);
                }
                reads.items << item;
            }
        }
        reads.next_angsuran = next.value(key);
        reads.tgl_macet = macet.value(key);

        // The rules report failure through an empty result with an error text. It is turned into
        // an exception, which abandons the whole batch and not just this loan.
        const ProvisionOutcome outcome = computeProvision(ctx, loan, p.figures, reads);
        if (!outcome.result)
            throw zdb::DbError(outcome.error);
        p.hasFigures = true;
        p.result = *outcome.result;
    }
    return out;
}

// Empties both work tables, then goes through the selected loans batch by batch: read the loans,
// compute them with ReadLoanProvisions, fetch the printed texts, insert. Returns the number of
// loans written, which may be lower than the number selected, since loans without figures are left
// out. On cancellation or an exception the batches already inserted are not removed here.
int StageProvisionByLoan(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress,
                   const std::function<bool()>& cancelled)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    for (const QString& table : {run.provisionTable, run.comparisonTable})
        if (!c.run(QStringLiteral("TRUNCATE TABLE ") + table))
            throw zdb::DbError(zdb::errorMessage(c.lastError()));
    // The selected loans' keys first; each batch then reads its own loans'
    // rows (their key range), so the run holds a batch, not the bank.
    zdb::SqlQuery keys(&c, QStringLiteral("SELECT x.no_rekening FROM (%1) x ORDER BY x.no_rekening")
                               .arg(selectionSql(run.dbName, run.filter, run.where2, quote)));
    // The order of these keys fixes the batches: each one is described to the server by its first
    // and last key alone.
    openOn(keys);
    const int n = keys.rowCount();
    progress.step(QStringLiteral("Menghitung PPAP"), n);

    const QString db = run.dbName;
    CodeNames names(c, db);
    int staged = 0;
    // The loans of a batch are read with a few set statements and written
    // with one insert per work table, not a round trip per loan and figure.
    const int size = std::max(1, run.batchLoans);
    // Batches are half-open index ranges: 250 keys with a size of 100 give 0-99, 100-199 and
    // 200-249. The lower limit of 1 on the size keeps the loop moving when batchLoans is 0 or
    // negative.
    for (int first = 0; first < n; first += size) {
        // Asked between batches only, so a batch is either written to both tables or not begun
        // when the run is cancelled.
        if (cancelled())
            return staged;
        const int end = std::min(n, first + size);
        // Repeats the selection with its filters, narrowed to the batch's keys. BETWEEN includes
        // both ends, hence end - 1. It picks out the same loans because the server compares the
        // keys here as it did when it sorted them. arg() applies to the appended literal alone, so
        // a percent sign in where2 is not touched by it.
        zdb::SqlQuery source(&c, selectionSql(run.dbName, run.filter,
                                              run.where2 + QStringLiteral(" AND kr.no_rekening BETWEEN %1 AND %2")
                                                               .arg(quote(keys.value(first, 0).toString()),
                                                                    quote(keys.value(end - 1, 0).toString())),
                                              quote));
        openOn(source);
        const int rows = source.rowCount();
        QVector<ProvisionLoan> loans;
        for (int row = 0; row < rows; ++row) {
            // Sets the row that provisionLoanOf reads. Row number, loans index and computed index
            // stay equal through the whole batch.
            source.setRecNo(row);
            loans << provisionLoanOf(source);
        }
        const QVector<LoanProvision> computed = ReadLoanProvisions(c, db, run.context, run.filter.internalClass, loans);
        // The texts are fetched just for loans that will be written. If none will be, both lookups
        // return empty without asking the server.
        QStringList listed;
        for (int i = 0; i < loans.size(); ++i)
            if (computed[i].hasFigures)
                listed << loans[i].no_rekening;
        const QHash<QString, QString> collateral = collateralDescriptions(c, db, listed);
        const AccountTexts texts = accountTexts(c, db, run.dbApolo, run.filter.reportDate, listed);
        QStringList provisionRows, comparisonRows;
        for (int row = 0; row < rows; ++row) {
            // The loop that built the loans left the query on its last row. The lambdas below read
            // from the current row, so without this they would print another loan's columns.
            source.setRecNo(row);
            const ProvisionLoan& loan = loans[row];
            const LoanProvision& p = computed[row];
            if (!p.hasFigures)
                continue;
            const ProvisionResult& r = p.result;
            const ProvisionFigures& f = p.figures;
            const QString account = loan.no_rekening;
            // A loan with no tarikan row counts 0 and one with a single row counts 1; both pass.
            if (texts.tarikanRows.value(keyOf(account)) > 1)
                throw zdb::DbError(QStringLiteral("No. Rekening %1 : Subquery returns more than 1 row").arg(account));

            // A text cut to its column's width; a code's name ('' when the
            // code has none).
            auto cut = [&](const char* field, int width) {
                // Cuts before quoting, so the width counts the characters of the text itself, and
                // neither the quotes nor an escape can be cut in half.
                return quote(source.text(QString::fromLatin1(field)).trimmed().left(width));
            };
            auto text = [&](const QString& v, int width) { return quote(v.left(width)); };
            auto name = [&](const char* table, const char* key, const QString& code, const char* column, int width) {
                // Mind the order of the arguments: this lambda takes the code before the column,
                // while CodeNames::of takes it last.
                return quote(textOrEmpty(names.of(table, key, column, width, code)));
            };
            auto codeName = [&](const char* table, const char* key, const char* field, const char* column, int width) {
                return name(table, key, source.text(QString::fromLatin1(field)).trimmed(), column, width);
            };
            auto money = [](const Amount& a) { return a.toSql(4); };
            // More paid than billed gives a negative arrears sum: 500 under code 200 and 700 under
            // code 300 make -200, which is printed as 0. It is applied to the printed columns
            // only; the figures given to the rules keep their sign.
            auto notBelowZero = [](const Amount& a) { return a.isNegative() ? Amount() : a; };
            const QString kodeProduk = source.text(QStringLiteral("kode_produk")).trimmed();
            const QString group5 = source.text(QStringLiteral("kode_group5")).trimmed();
            // For the product set in produkTolu the group 5 code itself is printed in place of a
            // name looked up in the code table.
            const QString nmGroup5 = kodeProduk == run.produkTolu.trimmed()
                ? text(group5, 100) : name("kre_kode_group5", "kode_group5", group5, "deskripsi_group5", 100);

            // Columns both tables share, up to the group codes.
            const QStringList head = {
                cut("kode_kantor", 4), quote(account.left(25)), cut("no_alternatif", 25), cut("no_spk", 50), cut("nasabah_id", 20),
                cut("no_id", 30), cut("telpon", 50), cut("hp", 50), cut("bi_gol_penjamin", 5), cut("bi_sektor_ekonomi", 5),
                cut("bi_jenis_penggunaan", 5),
                codeName("kre_kode_gol_penjamin", "kode_gol_penjamin", "bi_gol_penjamin", "deskripsi_gol_penjamin", 100),
                codeName("kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", "bi_sektor_ekonomi", "deskripsi_sektor_ekonomi", 100),
                codeName("kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", "bi_jenis_penggunaan", "deskripsi_jenis_penggunaan",
                         100),
                cut("kode_group1", 5), cut("kode_group2", 5), cut("kode_group3", 5), cut("kode_group4", 5), cut("kode_group5", 50)};
            // For a loan with a ptab record the number of instalments, the interest rate and the
            // second loan amount come from that record, otherwise from the loan's row. Two start
            // dates are written: first the one the rules settled on (r), later the loan's own. The
            // order is that of the table columns, so a value must not be moved.
            const QStringList loanPart = {
                cut("kode_asuransi", 3), cut("kode_integrasi", 5), cut("kode_produk", 5), cut("alamat", 186),
                cut("nama_nasabah", 100), sqlDay(r.tgl_realisasi),
                r.ptab ? QString::number(r.ptab_jml_angsuran) : QString::number(source.text(QStringLiteral("jml_angsuran")).toInt()),
                sqlDay(r.tgl_jatuh_tempo), QString::number(r.ptab ? r.ptab_perpanjangan : 0),
                dateOrNull(texts.tgl_tertarik.value(keyOf(account))),
                cut("type_kredit", 3),
                r.ptab ? money(r.ptab_suku_bunga) : money(Amount::fromText(source.text(QStringLiteral("suku_bunga_per_tahun")).trimmed())),
                sqlDay(loan.tgl_realisasi), money(Amount::fromText(source.text(QStringLiteral("jml_pinjaman")).trimmed())),
                r.ptab ? money(r.ptab_jml_pinjaman) : money(Amount::fromText(source.text(QStringLiteral("jml_pinjaman")).trimmed())),
                money(Amount::fromText(source.text(QStringLiteral("provisi")).trimmed())),
                money(Amount::fromText(source.text(QStringLiteral("adm_lainnya")).trimmed())),
                money(Amount::fromText(source.text(QStringLiteral("biaya_transaksi")).trimmed())),
                cut("agunan_id1", 20), cut("agunan_id2", 20), cut("agunan_id3", 20), cut("agunan_id4", 20), cut("agunan_id5", 20)};
            // Arrears come from the ptab record as they are, otherwise from the transaction sums
            // with negatives set to 0. The collateral type, binding code and values are taken from
            // the result and not from the loan's row, so the row shows what the rules returned.
            const QStringList middle = {
                money(f.jumlah_pokok_bulan_ini), money(f.jumlah_bunga_bulan_ini), money(f.jumlah_angsuran_bulan_ini),
                money(r.ptab ? r.ptab_tunggakan_pokok : notBelowZero(f.jumlah_pokok)),
                money(r.ptab ? r.ptab_tunggakan_bunga : notBelowZero(f.jumlah_bunga)),
                money(r.ptab ? r.ptab_jumlah_tunggakan : notBelowZero(f.jumlah_tunggakan)),
                money(r.ptab ? r.ptab_bunga_perbulan : f.angsuran_perbulan),
                dateOrNull(texts.lastPayment.value(keyOf(account))),
                text(r.tgl_macet, 20), text(r.jenis_agunan, 10),
                name("kre_kode_jenis_agunan", "kode_jenis_agunan", r.jenis_agunan, "deskripsi_jenis_agunan", 30),
                text(r.ikatan_agunan, 1), money(r.persen_ikatan_agunan), money(r.jumlah_diperhitungkan),
                name("kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", r.ikatan_agunan, "deskripsi_ikatan_hukum", 30),
                quote(textOrEmpty(collateral.value(keyOf(account)))), money(r.nilai_taksasi_agunan),
                money(r.nilai_njop_agunan), money(r.nilai_apht_agunan)};
            const QString payoff = source.isNull(QStringLiteral("tgl_lunas")) ? QStringLiteral("NULL")
                                                                             : sqlDay(source.date(QStringLiteral("tgl_lunas")));
            const QString promise = quote(textOrEmpty(texts.promise.value(keyOf(account))));
            // Group 5 goes in as worked out above, because of its special product; the other four
            // are plain lookups.
            const QStringList groupNames = {
                codeName("kre_kode_group1", "kode_group1", "kode_group1", "deskripsi_group1", 100),
                codeName("kre_kode_group2", "kode_group2", "kode_group2", "deskripsi_group2", 100),
                codeName("kre_kode_group3", "kode_group3", "kode_group3", "deskripsi_group3", 100),
                codeName("kre_kode_group4", "kode_group4", "kode_group4", "deskripsi_group4", 100), nmGroup5};
            const QString produkName = name("kre_produk", "kode_produk", kodeProduk, "deskripsi_produk", 50);
            const QString officeName = codeName("app_kode_kantor", "kode_kantor", "kode_kantor", "nama_area_kerja", 100);
            // These are the classes the rules returned, not the server's texts in f.kolek and
            // f.kolek2, which were only input to them. They are numbers written as quoted text.
            const QString kolek = quote(QString::number(r.kolek));
            const QString kolek2 = quote(QString::number(r.kolek2));
            const QString sandi = quote(textOrEmpty(texts.sandi.value(keyOf(account))));
            const QString sektor = quote(textOrEmpty(texts.sektor.value(keyOf(account))));

            // The INSERT below names no columns, so the position of each value decides where it
            // lands. Adding, dropping or moving a value here needs the same change in the
            // provision table.
            QStringList provision = head + loanPart;
            provision << money(f.baki_debet);
            provision += middle;
            provision << money(r.persen_ppap) << money(r.jumlah_ppap) << payoff << promise << money(f.ft_pokok)
                      << money(f.ft_bunga) << QString::number(r.ft_jt) << kolek;
            provision += groupNames;
            provision << produkName << officeName << sandi << sektor;
            provisionRows << u'(' + provision.join(QStringLiteral(", ")) + u')';

            // Shares its parts with the provision row but not its layout: groups 6 and 7 follow
            // the head, the balance, provision and arrears figures appear for both dates, and the
            // row ends with status_npl instead of the sector code and name.
            QStringList comparison = head;
            comparison << cut("kode_group6", 5) << cut("kode_group7", 5);
            comparison += loanPart;
            comparison << money(f.baki_debet) << money(f.baki_debet2);
            comparison += middle;
            comparison << money(r.persen_ppap) << money(r.jumlah_ppap) << money(r.persen_ppap2) << money(r.jumlah_ppap2)
                       << payoff << promise << money(f.ft_pokok) << money(f.ft_bunga) << QString::number(r.ft_jt) << kolek
                       << money(f.ft_pokok2) << money(f.ft_bunga2) << QString::number(r.ft_jt2) << kolek2;
            comparison += groupNames;
            comparison << codeName("kre_kode_group6", "kode_group6", "kode_group6", "deskripsi_group6", 100)
                       << codeName("kre_kode_group7", "kode_group7", "kode_group7", "deskripsi_group7", 100) << produkName
                       << officeName << quote(r.status_npl);
            comparisonRows << u'(' + comparison.join(QStringLiteral(", ")) + u')';
            // Counts a loan once although it gives a row in each table. The insert comes later,
            // but if that fails the exception means the count is never returned.
            ++staged;
        }
        // The batch's rows, one statement per table.
        const QString batch = loans.isEmpty()
            ? QString()
            : QStringLiteral("%1 - %2").arg(loans.front().no_rekening, loans.back().no_rekening);
        // A batch in which no loan has figures sends nothing, since VALUES without a row is not
        // valid SQL. Table and rows go into one arg() call, so text such as "%1" in a customer's
        // address is not replaced. One statement carries many loans, so the error can name just
        // the batch's first and last account.
        for (const auto& [table, rows] : {std::pair{run.provisionTable, provisionRows}, std::pair{run.comparisonTable, comparisonRows}})
            if (!rows.isEmpty() && !c.run(QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, rows.join(QStringLiteral(", ")))))
                throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2").arg(batch, zdb::errorMessage(c.lastError())));
        // Passes the position reached among the selected keys, not the batch size, so loans left
        // out for lack of figures count as done and the last batch reaches n.
        progress.advance(end);
    }
    return staged;
}


}  // namespace
}  // namespace byloan
