/*
 * Brings listing rows into one fixed shape and sums them up per group. listingRows projects
 * whatever was read onto the names from listingFields(), then restamps each column by position, so
 * the projection order and the field list have to agree. listingRecap finds its columns by name in
 * such a table, filters on the outstanding and adds up in an ordered map, whose iteration order
 * becomes the row order of the result. Nothing is kept between calls.
 */
#include "reports/loan/LoanListingRows.h"

#include "reports/loan/LoanListingRules.h"

#include <QMap>

#include <algorithm>

namespace zreport::loan {

namespace {

// Text leaves the switch by its break, so the return at the end serves it and also a value outside
// the enumeration.
zsheet::ColumnKind columnKind(FieldKind k)
{
    switch (k) {
    case FieldKind::Integer: return zsheet::ColumnKind::Integer;
    case FieldKind::Decimal: return zsheet::ColumnKind::Decimal;
    case FieldKind::Date: return zsheet::ColumnKind::Date;
    case FieldKind::DateTime: return zsheet::ColumnKind::DateTime;
    case FieldKind::Text: break;
    }
    return zsheet::ColumnKind::Text;
}

// A value that already holds an Amount is taken as it is; anything else goes through its trimmed
// text. Null and text that does not parse both give a default Amount, not an error.
Amount amountOf(const QVariant& v)
{
    if (v.isNull()) return Amount();
    if (v.metaType() == QMetaType::fromType<Amount>()) return v.value<Amount>();
    return Amount::parse(v.toString().trimmed()).value_or(Amount());
}

}  // namespace

zsheet::DataTable listingRows(const zsheet::DataTable& read, QString* missing)
{
    QStringList names;
    for (const ListingField& f : listingFields())
        names << QString::fromLatin1(f.name);
    QString lacking;
    zsheet::DataTable out = read.project(names, &lacking);
    // Written on success too, as an empty string, so a caller can test it without clearing it
    // first.
    if (missing) *missing = lacking;
    if (!lacking.isEmpty())
        return zsheet::DataTable();
    // The same kinds, sizes and headings whichever path read the rows.
    const auto& fields = listingFields();
    // One index serves both lists because project was given the names in this same order.
    for (int i = 0; i < fields.size(); ++i) {
        zsheet::Column& c = out.columns[i];
        c.kind = columnKind(fields[i].kind);
        // The size counts for text alone: kode_kantor gets 4, baki_debet 0.
        c.size = fields[i].kind == FieldKind::Text ? fields[i].size : 0;
        c.caption = fields[i].label ? QString::fromLatin1(fields[i].label) : QString();
    }
    return out;
}

// Expects a table with the column names listingRows gives, as the positions found here are used
// without a further check.
zsheet::DataTable listingRecap(const zsheet::DataTable& listing, Amount from, Amount to, bool noGrouping)
{
    const int office = listing.columnIndex(QStringLiteral("kode_kantor"));
    const int officeName = listing.columnIndex(QStringLiteral("nama_kantor"));
    const int marketing = listing.columnIndex(QStringLiteral("kode_group2"));
    const int marketingName = listing.columnIndex(QStringLiteral("nm_group2"));
    const int quality = listing.columnIndex(QStringLiteral("kolek_bi"));
    const int collateral = listing.columnIndex(QStringLiteral("nilai_taksasi_agunan"));
    const int outstanding = listing.columnIndex(QStringLiteral("baki_debet"));

    // The map treats two keys as one group when neither sorts before the other, so "ab" and "AB"
    // fall together.
    struct Key {
        QString office, marketing, marketingName;
        qint64 quality;
        bool operator<(const Key& o) const
        {
            // As the server groups and sorts them: text without regard to case.
            if (int c = office.compare(o.office, Qt::CaseInsensitive)) return c < 0;
            if (int c = marketing.compare(o.marketing, Qt::CaseInsensitive)) return c < 0;
            if (int c = marketingName.compare(o.marketingName, Qt::CaseInsensitive)) return c < 0;
            return quality < o.quality;
        }
    };
    struct Sums {
        QString office, officeName;
        qint64 count = 0;
        Amount collateral, outstanding;
    };
    std::map<Key, Sums> groups;
    for (int r = 0; r < listing.rowCount(); ++r) {
        const Amount o = amountOf(listing.value(r, outstanding));
        // Both bounds belong to the range: an outstanding equal to `from` or `to` is counted.
        if (o < from || o > to)
            continue;
        // An empty office in each key merges the offices, leaving officer and quality class to
        // separate the groups.
        Key k{noGrouping ? QString() : listing.text(r, office), listing.text(r, marketing), listing.text(r, marketingName),
              listing.value(r, quality).toLongLong()};
        Sums& s = groups[k];
        // The group's first row supplies the office shown; with noGrouping that is the first
        // office met, although the sums span several.
        if (s.count == 0) {
            s.office = listing.text(r, office);
            s.officeName = listing.text(r, officeName);
        }
        ++s.count;
        s.collateral = s.collateral + amountOf(listing.value(r, collateral));
        s.outstanding = s.outstanding + o;
    }
    zsheet::DataTable t;
    t.addColumn(QStringLiteral("kode_kantor"), zsheet::ColumnKind::Text, 4);
    t.addColumn(QStringLiteral("nama_kantor"), zsheet::ColumnKind::Text, 50);
    t.addColumn(QStringLiteral("kode_group2"), zsheet::ColumnKind::Text, 5);
    t.addColumn(QStringLiteral("nm_group2"), zsheet::ColumnKind::Text, 100);
    t.addColumn(QStringLiteral("kolek_bi"), zsheet::ColumnKind::Integer);
    t.addColumn(QStringLiteral("jml_map"), zsheet::ColumnKind::Integer);
    t.addColumn(QStringLiteral("nilai_jaminan"), zsheet::ColumnKind::Decimal);
    t.addColumn(QStringLiteral("nilai_baki_debet"), zsheet::ColumnKind::Decimal);
    for (const auto& [k, s] : groups)
        t.addRow({s.office, s.officeName, k.marketing, k.marketingName, k.quality, s.count,
                  QVariant::fromValue(s.collateral), QVariant::fromValue(s.outstanding)});
    return t;
}

}  // namespace zreport::loan
