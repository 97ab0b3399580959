/*
 * Turns the filter choices of a report window into text: SQL conditions with their matching title
 * words, WHERE clauses for the choice lists, bound statements, work table names and refusals. No
 * function here runs SQL or keeps state between calls; the shared data is one constant table of
 * ranges. The conditions open with AND, so a caller can append several to a WHERE that already
 * holds something. An empty optional has two senses: from the refusal functions it means the print
 * may go on, from bindStatement and reportNumber it means failure.
 */
#include "reportframe/ReportRules.h"

#include "core/DateUtils.h"

#include <algorithm>

namespace zreport {

namespace {

// A blank code counts as "*", so an office or area that was never filled in widens the choice
// instead of matching an empty code.
bool isAll(const QString& code) { return code.trimmed().isEmpty() || code.trimmed() == u'*'; }

// The condition goes in as raw SQL, so callers must quote its values first. The three texts are
// put in by one arg() call, which does not scan inserted text again: a "%1" inside a quoted value
// stays as it is.
QString inOfficesWhere(const QString& column, const QString& dbName, const QString& condition)
{
    return QStringLiteral(" AND %1 IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE %3)")
        .arg(column, dbName, condition);
}

// Rows are filled by position, so their order must follow the fields of RangeDef; rows that stop
// early keep regulatorTable false and rowColumn null. The control word is not unique ("produk"
// serves Produk, TabProduk, DepProduk and DepGroup1), so a row can only be told by its kind.
const RangeDef kRanges[] = {
    {RangeKind::Produk, "produk", "Filter Produk", "kre_produk", "kode_produk", "deskripsi_produk", "Search Produk",
     "Nama Produk", ", Produk ", "produk"},
    {RangeKind::Wilayah, "wilayah", "Filter Wilayah", "kre_kode_group1", "kode_group1", "deskripsi_group1",
     "Search Wilayah", "Nama Wilayah", ", Wilayah ", "wilayah"},
    {RangeKind::Marketing, "marketing", "Filter Marketing", "kre_kode_group2", "kode_group2", "deskripsi_group2",
     "Search Marketing", "Nama Marketing", ", Marketing ", "marketing"},
    {RangeKind::Kolektor, "kolektor", "Filter Kolektor", "kre_kode_group3", "kode_group3", "deskripsi_group3",
     "Search Kolektor", "Nama Kolektor", ", Kolektor ", "kolektor"},
    {RangeKind::Chanelling, "chanelling", "Filter Chanelling", "kre_kode_chanelling", "kode_chanelling",
     "deskripsi_chanelling", "Search Chanelling", "Nama Chanelling", ", Chanelling ", "chanelling"},
    {RangeKind::CreditAnalyst, "ca", "Filter Credit Analyst", "kre_kode_group6", "kode_group6", "deskripsi_group6",
     "Search Credit Analyst", "Nama Credit Analyst", ", Credit Analyst ", "credit analyst"},
    {RangeKind::Group1, "group1", "Filter Kode Group 1", "inv_kode_group1", "kode_group1", "deskripsi_group1",
     "Search Kode Group 1", "Nama Kode Group 1", ", Kode Group 1 ", "kode group 1"},
    {RangeKind::Group2, "group2", "Filter Kode Group 2", "inv_kode_group2", "kode_group2", "deskripsi_group2",
     "Search Kode Group 2", "Nama Kode Group 2", ", Kode Group 2 ", "kode group 2"},
    {RangeKind::Group3, "group3", "Filter Kode Group 3", "inv_kode_group3", "kode_group3", "deskripsi_group3",
     "Search Kode Group 3", "Nama Kode Group 3", ", Kode Group 3 ", "kode group 3"},
    {RangeKind::TabProduk, "produk", "Filter Produk", "tab_produk", "kode_produk", "deskripsi_produk", "Search Produk",
     "Nama Produk", ", Produk ", "produk"},
    {RangeKind::TabWilayah, "wilayah", "Filter Wilayah", "tab_kode_group1", "kode_group1", "deskripsi_group1",
     "Search Wilayah", "Nama Wilayah", ", Wilayah ", "wilayah"},
    {RangeKind::TabMarketing, "marketing", "Filter Marketing", "tab_kode_group2", "kode_group2", "deskripsi_group2",
     "Search Marketing", "Nama Marketing", ", Marketing ", "marketing"},
    {RangeKind::DepProduk, "produk", "Filter Produk", "dep_produk", "kode_produk", "deskripsi_produk", "Search Produk",
     "Nama Produk", ", Produk ", "produk"},
    {RangeKind::DepWilayah, "wilayah", "Filter Wilayah", "dep_kode_group1", "kode_group1", "deskripsi_group1",
     "Search Wilayah", "Nama Wilayah", ", Wilayah ", "wilayah"},
    {RangeKind::DepMarketing, "marketing", "Filter Marketing", "dep_kode_group2", "kode_group2", "deskripsi_group2",
     "Search Marketing", "Nama Marketing", ", Marketing ", "marketing"},
    {RangeKind::JenisPenempatan, "jenis", "Filter Jenis Penempatan", "apolo_ref_jenis_penempatan", "sandi", "jenis_penempatan",
     "Search Jenis Penempatan", "Nama Jenis Penempatan", ", Jenis ", "jenis penempatan", true, "jenis"},
    {RangeKind::JenisPenempatanABA, "jenisaba", "Filter Jenis Penempatan", "apolo_ref_jenis_penempatan", "sandi",
     "jenis_penempatan", "Search Jenis Penempatan", "Nama Jenis Penempatan", ", Jenis ", "jenis penempatan", true, "jenis"},
    {RangeKind::DepGroup1, "produk", "Filter Dep Kode Group 1", "dep_kode_group1", "kode_group1", "deskripsi_group1",
     "Search Dep Kode Group 1", "Nama Dep Kode Group 1", ", Group 1 ", "group 1"},
    {RangeKind::DepGroup2, "wilayah", "Filter Dep Kode Group 2", "dep_kode_group2", "kode_group2", "deskripsi_group2",
     "Search Dep Kode Group 2", "Nama Dep Kode Group 2", ", Group 2 ", "group 2"},
    {RangeKind::DepGroup3, "marketing", "Filter Dep Kode Group 3", "dep_kode_group3", "kode_group3", "deskripsi_group3",
     "Search Dep Kode Group 3", "Nama Dep Kode Group 3", ", Group 3 ", "group 3"},
};

}  // namespace

// Tries the cases from widest to narrowest, and the early returns keep them apart: first the
// WholeBank reading of the work area, then office "*", then one named office by shape. The title
// starts as the office text and is extended by the case that applies.
Fragment officeFragment(const OfficeChoice& c, const UserScope& user, const OfficeOptions& o, const Quote& quote)
{
    Fragment f;
    f.description = c.officeText;
    const QString& col = o.column;
    // In this mode the two filters swap roles: the area only decides between everything and one
    // office, and the code compared is the one in the office field. Office "01" with area "0102"
    // gives " AND kode_kantor='01'", while the title shows the area text.
    if (o.areaStar == AreaStarMeans::WholeBank && (c.shape == OfficeShape::A || c.shape == OfficeShape::B)) {
        f.description = c.areaText;
        if (isAll(c.area))
            f.description += QStringLiteral(", Konsolidasi");
        else
            f.condition = QStringLiteral(" AND %1=%2").arg(col, quote(c.office.trimmed()));
        return f;
    }
    if (isAll(c.office)) {
        // The area is tested before the entitlement and returns at once, so neither the opening
        // date nor `star` plays a part for such a user.
        if (user.hasArea()) {
            f.condition = inOfficesWhere(col, o.dbName, QStringLiteral("kode_area = ") + quote(user.area.trimmed()));
            f.description += QStringLiteral(", Area : ") + user.area.trimmed();
            return f;
        }
        // Offices without an opening date are kept as already open; a plain date comparison would
        // drop them, as NULL compares to nothing.
        if (o.officesOpenedBy.isValid())
            f.condition = inOfficesWhere(col, o.dbName,
                                         QStringLiteral("((tgl_mulai IS NULL) OR (tgl_mulai <= %1))")
                                             .arg(quote(o.officesOpenedBy.toString(QStringLiteral("yyyy-MM-dd")))));
        // Appended, not assigned: with an opening date also set, both subqueries apply and an
        // office must pass the two of them.
        if (o.star == StarMeans::VisibleOffices && !user.entitled)
            f.condition += inOfficesWhere(col, o.dbName, QStringLiteral("kode_cabang = ") + quote(user.branch.trimmed()));
        return f;
    }
    switch (c.shape) {
    case OfficeShape::A:
    case OfficeShape::B:
        if (isAll(c.area)) {
            // A user held to his area takes, of the branch's offices, only
            // those of his area: his work-area list offers no other.
            QString where = QStringLiteral("kode_cabang = ") + quote(c.office.trimmed());
            if (user.areaNarrowsBranch())
                where += QStringLiteral(" AND kode_area = ") + quote(user.area.trimmed());
            f.condition = inOfficesWhere(col, o.dbName, where);
            f.description += QStringLiteral(", Konsolidasi Area Kerja");
        } else {
            // A named work area is an office code itself, so it is enough alone: branch "01" with
            // area "0102" filters on '0102' and the branch appears only in the title.
            f.condition = QStringLiteral(" AND %1=%2").arg(col, quote(c.area.trimmed()));
            f.description += QStringLiteral(", Area Kerja : ") + c.areaText;
        }
        break;
    case OfficeShape::C:
    case OfficeShape::D:
        if (c.consolidated) {
            // An office with no known branch is taken as its own branch, so consolidating "05"
            // then asks for kode_cabang = '05'.
            const QString branch = c.branchOfOffice.isEmpty() ? c.office : c.branchOfOffice;
            f.condition = inOfficesWhere(col, o.dbName, QStringLiteral("kode_cabang = ") + quote(branch.trimmed()));
            f.description += c.shape == OfficeShape::C ? QStringLiteral(", Konsolidasi Kas")
                                                       : QStringLiteral(", Konsolidasi");
        } else {
            f.condition = QStringLiteral(" AND %1=%2").arg(col, quote(c.office.trimmed()));
        }
        break;
    case OfficeShape::None:
        break;
    }
    return f;
}

// The work area never reaches the condition for a named office; for "*" or blank the whole
// decision is left to officeFragment, area rule included.
Fragment branchOfficesFragment(const OfficeChoice& c, const UserScope& user, const OfficeOptions& o, const Quote& quote)
{
    if (isAll(c.office))
        return officeFragment(c, user, o, quote);
    Fragment f;
    f.description = c.officeText;
    // An office that names no branch stands for its own.
    const QString code = quote(c.office.trimmed());
    // The inner query looks up the branch of the chosen office. NULLIF turns a blank branch into
    // NULL, and a missing row gives NULL too, so COALESCE falls back to the office code in both
    // cases. Office "0102" under branch "01" lists all offices of "01".
    f.condition = inOfficesWhere(o.column, o.dbName,
                                 QStringLiteral("kode_cabang = COALESCE((SELECT NULLIF(TRIM(b.kode_cabang), '') FROM %1.app_kode_kantor b "
                                                "WHERE b.kode_kantor = %2), %2)")
                                     .arg(o.dbName, code));
    return f;
}

// Walks the text once with `i` at the next unread character; each case copies or replaces a whole
// piece and moves `i` past it. Replacements go straight to `out`, which is never scanned. The
// first unknown name stops the walk and the partly built text is dropped.
std::optional<QString> bindStatement(const QString& text,
                                     const std::function<std::optional<QString>(const QString& name)>& value,
                                     const std::function<std::optional<QString>(const QString& token)>& fragment,
                                     QString* unknown)
{
    QString out;
    out.reserve(text.size() + 64);
    const qsizetype n = text.size();
    auto fail = [unknown](const QString& what) -> std::optional<QString> {
        if (unknown) *unknown = what;
        return std::nullopt;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            // A quoted string or name, copied as it is: doubled quotes and
            // backslash escapes stay inside it.
            qsizetype j = i + 1;
            while (j < n) {
                // The escaped character is skipped with its backslash, so \' does not end the
                // string. Inside backquotes a backslash is an ordinary character.
                if (text[j] == u'\\' && c != u'`') { j += 2; continue; }
                if (text[j] == c) {
                    // A doubled quote is content: 'it''s' is read as one string, not two.
                    if (j + 1 < n && text[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            // Steps past the closing quote. The limit is needed because an unclosed string, or a
            // backslash as the last character, leaves `j` at or beyond the end.
            j = std::min(j + 1, n);
            out += text.mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            // The line break is not part of the piece; the next turn copies it, so the comment
            // still ends where it did.
            const qsizetype j = text.indexOf(u'\n', i);
            const qsizetype end = j < 0 ? n : j;
            out += text.mid(i, end - i);
            i = end;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype j = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype end = j < 0 ? n : j + 2;
            out += text.mid(i, end - i);
            i = end;
        } else if (c == u':' && i + 1 < n && (text[i + 1].isLetter() || text[i + 1] == u'_')
                   && (i == 0 || text[i - 1] != u':')) {
            // Getting here needs a letter or "_" after the colon and no colon before it, so
            // "12:30" and "a::b" pass through unchanged. The name then runs on over letters,
            // digits and "_".
            qsizetype j = i + 1;
            while (j < n && (text[j].isLetterOrNumber() || text[j] == u'_')) ++j;
            const QString name = text.mid(i + 1, j - i - 1);
            const std::optional<QString> v = value(name);
            if (!v) return fail(u':' + name);
            out += *v;
            i = j;
        } else if (c == u'{') {
            const qsizetype j = text.indexOf(u'}', i);
            // Without a closing brace the token has no end, so the whole rest of the text is
            // reported as the unknown part.
            if (j < 0) return fail(text.mid(i));
            const QString token = text.mid(i + 1, j - i - 1);
            const std::optional<QString> f = fragment(token);
            if (!f) return fail(u'{' + token + u'}');
            out += *f;
            i = j + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The order of the tests sets the precedence: a narrowing area limits even an entitled user, and
// `rule` matters only for those who are neither. A row with kode_cabang=kode_kantor is an office
// that is its own branch, which is how the branches are picked out of the office table.
QString branchListWhere(BranchListRule rule, const UserScope& user, const QString& dbName, const Quote& quote)
{
    if (user.areaNarrowsBranch())
        return QStringLiteral("WHERE kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_area=%2)")
            .arg(dbName, quote(user.area.trimmed()));
    if (user.entitled)
        return QStringLiteral("WHERE kode_cabang=kode_kantor");
    if (rule == BranchListRule::BranchOffices)
        return QStringLiteral("WHERE kode_cabang=") + quote(user.branch);
    return QStringLiteral("WHERE kode_cabang=kode_kantor AND kode_cabang=") + quote(user.branch);
}

// With no branch named, the list holds one row per branch rather than every office.
QString areaListWhere(const QString& branch, const Quote& quote)
{
    if (isAll(branch))
        return QStringLiteral("WHERE kode_cabang=kode_kantor");
    return QStringLiteral("WHERE kode_cabang=") + quote(branch.trimmed());
}

QString officeListWhere(const UserScope& user, const QString& dbName, const Quote& quote)
{
    Q_UNUSED(dbName);
    if (user.areaNarrowsBranch())
        return QStringLiteral("WHERE kode_area=") + quote(user.area.trimmed());
    // An empty clause means no limit, so the entitled user sees every office.
    if (user.entitled)
        return QString();
    return QStringLiteral("WHERE kode_cabang=") + quote(user.branch);
}

// The reference points into the constant table and stays valid for the whole run. A kind without a
// row would come back as the first row, Produk, so a new kind needs its own row in the table.
const RangeDef& rangeDef(RangeKind kind)
{
    for (const RangeDef& d : kRanges)
        if (d.kind == kind)
            return d;
    return kRanges[0];
}

// An empty list gives "()", which SQL does not accept after IN; rangeFragment returns before
// calling this when no code is picked.
QString codeList(const QStringList& codes, const Quote& quote)
{
    QStringList quoted;
    for (const QString& c : codes)
        quoted << quote(c);
    return u'(' + quoted.join(u',') + u')';
}

Fragment rangeFragment(const RangeDef& def, const RangeState& s, bool multi, const QString& alias, const Quote& quote,
                       bool describeCodes, bool emptyCodes)
{
    Fragment f;
    if (!s.on)
        return f;
    // rowColumn wins when set: the JenisPenempatan kinds pick codes from "sandi" but limit the
    // report rows on "jenis". The alias is put directly in front, so it must bring its own dot.
    const QString column = alias + QString::fromLatin1(def.rowColumn ? def.rowColumn : def.codeColumn);
    if (multi) {
        if (s.codes.isEmpty())
            return f;
        f.condition = QStringLiteral(" and %1 in %2").arg(column, codeList(s.codes, quote));
        f.description = QStringLiteral(", Kode Produk ") + s.codesText;
        return f;
    }
    // Only a range with both ends empty is dropped. With one end filled the comparison is still
    // built, the other end being the empty code; rangeRefusal is what stops such a range.
    if (s.from.isEmpty() && s.to.isEmpty() && !emptyCodes)
        return f;
    // Both ends are included, so the same code at each end selects just that code.
    f.condition = QStringLiteral(" and %1>=%2 and %1<=%3").arg(column, quote(s.from), quote(s.to));
    const QString label = QString::fromLatin1(def.descriptionLabel);
    // label is ", Produk ": with the codes, or the word alone.
    f.description = describeCodes ? label + s.fromText + QStringLiteral(" s/d ") + s.toText : label.trimmed();
    return f;
}

// Stricter than rangeFragment: one missing end is enough to refuse, where the fragment gives up
// only when both are missing. An unticked range is never refused.
std::optional<QString> rangeRefusal(const RangeDef& def, const RangeState& s, bool multi)
{
    if (!s.on)
        return std::nullopt;
    const bool empty = multi ? s.codes.isEmpty() : (s.from.isEmpty() || s.to.isEmpty());
    if (!empty)
        return std::nullopt;
    const QString name = QString::fromLatin1(def.missingName);
    return QStringLiteral(" Filter %1 terchecklist tetapi kolom nama %1 masih kosong !").arg(name);
}

// The length comes from the date's own month, so 10 February 2024 gives the 29th. An invalid date
// gives an invalid date back.
QDate lastDayOfMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QString workTableName(const QString& schema, const QString& prefix, const QString& user, const QDateTime& created,
                      qint64 connectionId, int windowSerial)
{
    // Table names take letters, digits and "_" here; a user name is a login
    // name, but it is cleaned all the same so that it can never end the name.
    QString clean;
    for (QChar ch : user.trimmed())
        clean += (ch.isLetterOrNumber() && ch.unicode() < 128) ? ch : u'_';
    // Schema "tmp", prefix "MyT", user "budi.s", 5 March 2024 10:15:30, session 87 and window 2
    // give tmp.MyTbudi_s050324101530_87_2. The "_" between the last two numbers matters: without
    // it session 1, window 12 and session 11, window 2 would read the same.
    return QStringLiteral("%1.%2%3%4_%5_%6")
        .arg(schema, prefix, clean, created.toString(QStringLiteral("ddMMyyHHmmss")))
        .arg(connectionId)
        .arg(windowSerial);
}

std::optional<QString> cashCloseRefusal(const CashCloseLock& lock, const QDate& endDate, const QDate& businessDate,
                                        const QTime& serverTime)
{
    if (!lock.on)
        return std::nullopt;
    // A closing date that cannot be read (not written yyyy-mm-dd) closes
    // nothing up: it refuses as a date after the closing date does. The
    // refusal names the date it expects on a line of its own: the user
    // cannot see the setting, and a refusal he cannot act on stops the
    // print for every end date he tries.
    const QString refused = QStringLiteral("Maaf, Tgl Akhir tidak sama dengan Tgl Tutup kas !");
    if (!lock.closingDate.isValid())
        return refused;
    if (endDate > lock.closingDate)
        return refused + QStringLiteral("\nTgl Tutup Kas : ") + LongDateId(lock.closingDate);
    // A time missing on either side counts as before closing, so the print is refused. At exactly
    // the closing time it is allowed: with closing at 16:00, 15:59 is refused and 16:00 passes.
    if (endDate == businessDate && (!lock.closingTime.isValid() || !serverTime.isValid() || serverTime < lock.closingTime))
        return QStringLiteral("Maaf, Anda tidak dapat mencetak, sebelum tutup kas !");
    return std::nullopt;
}

QString printLimitQuestion(int maxPrints)
{
    return QStringLiteral("Maaf anda sudah mencapai batas maksimal cetak dokumen %1x, lanjutkan dengan otorisasi ?")
        .arg(maxPrints);
}

// Checks the form by hand before Amount::parse sees the text, so signs, spaces inside, thousands
// marks and exponents are turned down here.
std::optional<Amount> reportNumber(const QString& text, int decimals)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Amount();
    int dot = -1;
    for (int i = 0; i < t.size(); ++i) {
        // Only the first dot is let through, and only when decimals are allowed; a second one
        // falls to the digit test below and fails.
        if (t[i] == u'.' && dot < 0 && decimals > 0) { dot = i; continue; }
        // isDigit also accepts digits of other scripts, so the code limit keeps to 0-9.
        if (!t[i].isDigit() || t[i].unicode() > 127) return std::nullopt;
    }
    // A digit is needed on both sides of the dot: ".5" and "5." are refused. With two decimals
    // allowed, "12.345" has its dot at 2 and 6 - 2 - 1 = 3 digits after it, one too many.
    if (dot == 0 || dot == t.size() - 1 || (dot > 0 && t.size() - dot - 1 > decimals))
        return std::nullopt;
    return Amount::parse(t);
}

}  // namespace zreport
