/*
 * Turns sheet cells from the partner into typed column values, or into a refusal that names every
 * bad column. One column table drives it all: the column list, the work table's CREATE TABLE and
 * the reading of a row take their order, names and sizes from it. A row passes from
 * ReadApplicantRow to ReadSheetRow, which hands each cell to the reader of its column's kind and
 * gathers the problems. The readers for text, integers, decimals and dates share cellText and
 * isNullText, so an empty cell and the word "Null" mean the same in every column.
 */
#include "partner/rules/ApplicantFile.h"

#include "core/SheetCells.h"
#include "platform/money/Amount.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace partner::rules {

namespace {

constexpr CellKind T = CellKind::Text;
constexpr CellKind I = CellKind::Integer;
constexpr CellKind D = CellKind::Decimal;
constexpr CellKind Dt = CellKind::Date;

// DECIMAL(18,2): sixteen digits before the point.
constexpr int64_t kMaxWhole = 9'999'999'999'999'999LL;

}  // namespace

// Position is the contract here: ReadSheetRow pairs entry i with cell i, so inserting, removing or
// moving an entry shifts every later column against the sheet. The names also go into SQL as they
// stand, odd spellings included, so they have to match the table's columns. The static table is
// built on the first call, and the returned reference stays valid afterwards.
const QVector<ApplicantColumn>& ApplicantColumns()
{
    static const QVector<ApplicantColumn> columns{
        {"channelid", T, 5}, {"uid", T, 20}, {"loanid", T, 50}, {"orederid", T, 50}, {"agreementno", T, 50},
        {"name", T, 200}, {"idcardtype", T, 1}, {"idcardno", T, 30}, {"idcardexpdate", Dt, 0}, {"birthplace", T, 100},
        {"birthdate", Dt, 0}, {"mother_name", T, 100}, {"education", T, 2}, {"religion", T, 1}, {"gender", T, 1},
        {"maritalstatus", T, 1}, {"country", T, 2}, {"debiturtype", T, 2}, {"idcard_alamat", T, 200},
        {"idcard_kel", T, 100}, {"idcard_kec", T, 100}, {"idcard_dati2", T, 4}, {"idcard_provinsi", T, 3},
        {"idcard_kodepos", T, 5}, {"notelp", T, 30}, {"lama_bekerja", I, 0}, {"sumberdana", T, 1}, {"okupasi", T, 3},
        {"company", T, 150}, {"sektor_ekonomi", T, 6}, {"lama_usaha", I, 0}, {"pendapatan_bulan", D, 0},
        {"pengeluaran_bulan", D, 0}, {"jml_pinjaman", D, 0}, {"jml_angsuran", I, 0}, {"skoring", T, 4},
        {"idcard_picture", T, 50}, {"selfi_idcard", T, 50}, {"produk", T, 20}, {"goods_name", T, 200},
        {"goods_price", D, 0}, {"dp", D, 0}, {"tgl_realisasi", Dt, 0}, {"domisili_alamat", T, 200},
        {"domisili_kota", T, 4}, {"domisili_provinsi", T, 3}, {"emergensi_kontak", T, 100}, {"emergensi_telpno", T, 20},
        {"emergensi_relasi", T, 50}, {"bunga", D, 0}, {"angsuran_perbulan", D, 0}, {"jenis_jaminan", T, 100},
        {"nilai_jaminan", D, 0}, {"merk_jaminan", T, 100}, {"tipe_jaminan", T, 100}, {"warna_jaminan", T, 100},
        {"tahun_jaminan", T, 100}, {"nopolisi_jaminan", T, 100}, {"norangka_jaminan", T, 100},
        {"nomesin_jaminan", T, 100}, {"atasnama_jaminan", T, 100}, {"nobpkb_jaminan", T, 100},
        {"namapemilik_jaminan", T, 100}, {"expiredate_jaminan", Dt, 0}, {"rt", T, 3}, {"rw", T, 3},
        {"id_pasangan", T, 20}, {"pasangan_nama", T, 100}, {"no_kartukeluarga", T, 20},
        {"idcard_alamat_domisili", T, 200}, {"idcard_kel_domisili", T, 100}, {"idcard_kec_domisili", T, 100},
        {"idcard_dati2_domisili", T, 100}, {"idcard_provinsi_domisili", T, 100}, {"idcard_kodepos_domisili", T, 100},
    };
    return columns;
}

QString ApplicantColumnList()
{
    QStringList names;
    for (const ApplicantColumn& c : ApplicantColumns())
        names << QString::fromLatin1(c.name);
    return names.join(QStringLiteral(", "));
}

// Letter case is ignored, as MySQL does for column names; the result is the position in the sheet
// and in ApplicantRow::values.
int ApplicantColumnIndex(const QString& name)
{
    const QVector<ApplicantColumn>& columns = ApplicantColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (name.compare(QLatin1String(columns[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The table name is put in as it stands, without quoting, so it must already be a valid
// identifier. An entry such as {"uid", T, 20} becomes "uid varchar(20) DEFAULT NULL". The defaults
// mirror what the readers give for an empty cell: 0.00 for amounts, 0 for jml_angsuran, NULL for
// the rest.
QString ApplicantWorkTableSql(const QString& table)
{
    QStringList defs{QStringLiteral("datayibid int(11) NOT NULL AUTO_INCREMENT")};
    for (const ApplicantColumn& c : ApplicantColumns()) {
        const QString name = QString::fromLatin1(c.name);
        switch (c.kind) {
        case CellKind::Text: defs << QStringLiteral("%1 varchar(%2) DEFAULT NULL").arg(name, QString::number(c.size)); break;
        case CellKind::Integer:
            defs << name + (name == u"jml_angsuran" ? QStringLiteral(" int(11) DEFAULT '0'") : QStringLiteral(" int(11) DEFAULT NULL"));
            break;
        case CellKind::Decimal: defs << name + QStringLiteral(" decimal(18,2) DEFAULT '0.00'"); break;
        case CellKind::Date: defs << name + QStringLiteral(" date DEFAULT NULL"); break;
        }
    }
    defs << QStringLiteral("PRIMARY KEY (datayibid)");
    return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + defs.join(QStringLiteral(", "))
        + QStringLiteral(") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");
}

// Spreadsheet letters have no zero digit, hence the n - 1 at each step. For column 74, n is 75: 74
// % 26 = 22 gives "W", then n = 74 / 26 = 2 gives "B" in front, and n becomes 0, so the name is
// "BW".
QString SheetColumnName(int column)
{
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

namespace {

// Expects text already trimmed by cellText; "NULL" and "null" count too.
bool isNullText(const QString& t) { return t.isEmpty() || t.compare(QStringLiteral("Null"), Qt::CaseInsensitive) == 0; }

// A cell as text: numbers typed into a text column (identity numbers,
// postcodes, codes) come back from the sheet as doubles and are written
// without an exponent or a ".0".
std::optional<QString> cellText(const QVariant& cell)
{
    switch (cell.typeId()) {
    case QMetaType::Double: {
        const double d = cell.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // The bound keeps the cast inside the range of qint64; a larger double would make the
        // conversion undefined.
        if (d == std::floor(d) && std::fabs(d) < 1e18)
            return QString::number(qint64(d));
        // Fifteen digits drop the binary noise of a double: 0.30000000000000004 is written as
        // "0.3".
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate: return cell.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: return cell.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    default: return cell.toString().trimmed();
    }
}

// The result of one cell: when problem is set, value is an invalid placeholder and the whole row
// is refused by ReadSheetRow.
struct Read {
    QVariant value;
    QString problem;
};

// The length is checked after trimming, so spaces around a text don't count against its column. It
// is counted in UTF-16 units, and a text that is too long is refused rather than cut.
Read readText(const QVariant& cell, int size)
{
    const auto t = cellText(cell);
    if (!t)
        return {{}, QStringLiteral("bukan teks")};
    if (isNullText(*t))
        return {QVariant(QString()), {}};
    if (t->size() > size)
        return {{}, QStringLiteral("lebih dari %1 karakter").arg(size)};
    return {QVariant(*t), {}};
}

// Number cells and text cells take separate paths: 3.0 typed as a number reads as 3 and 3.5 is
// refused, while text must be plain digits with an optional sign, so the text "3.0" is refused.
// Values are held to 32 bits because that is what an int(11) column stores; the 11 is only a
// display width.
Read readInteger(const QVariant& cell, bool zeroWhenEmpty)
{
    // The empty value keeps its type: a null qlonglong rather than an invalid variant, unless the
    // column asks for 0.
    const QVariant empty = zeroWhenEmpty ? QVariant(qlonglong(0)) : QVariant(QMetaType(QMetaType::LongLong));
    if (cell.typeId() == QMetaType::Double) {
        const double d = cell.toDouble();
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > std::numeric_limits<int>::max())
            return {{}, QStringLiteral("bukan bilangan bulat")};
        return {QVariant(qlonglong(d)), {}};
    }
    const QString t = cellText(cell).value_or(QString());
    if (isNullText(t))
        return {empty, {}};
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return {{}, QStringLiteral("bukan bilangan bulat")};
    return {QVariant(v), {}};
}

Read readDecimal(const QVariant& cell)
{
    if (cell.typeId() != QMetaType::Double && isNullText(cellText(cell).value_or(QString())))
        return {QVariant(QStringLiteral("0.00")), {}};
    // Read by the shared sheet reader in its plain form: "1,500" is one and
    // a half in the partner's locale and fifteen hundred in ours, so a comma
    // cannot be read unambiguously; a third decimal is refused, not rounded.
    if (const std::optional<Amount> a = ReadSheetAmount(cell, SheetAmountForm::Plain, kMaxWhole))
        return {QVariant(a->toSql(2)), {}};
    // From here on the cell is already refused; what follows only picks the reason shown to the
    // operator.
    const QString t = cellText(cell).value_or(QString());
    const QString limit = SheetAmountLimitNote(cell, kMaxWhole);
    const QString tooLarge = limit.isEmpty() ? QStringLiteral("terlalu besar") : QStringLiteral("terlalu besar, ") + limit;
    static const QRegularExpression tooLong(QStringLiteral("^-?\\d+$|^-?\\d+\\.\\d{1,2}$"));
    static const QRegularExpression decimals(QStringLiteral("^-?\\d+\\.\\d{3,}$"));
    // A refused number cell is told apart by size alone: from 1e14 up it is reported as too large,
    // below that as having more than two decimals.
    if (cell.typeId() == QMetaType::Double) {
        const double d = cell.toDouble();
        if (!std::isfinite(d))
            return {{}, QStringLiteral("bukan angka")};
        if (std::fabs(d) >= 1e14)
            return {{}, tooLarge};
        return {{}, QStringLiteral("lebih dari 2 desimal")};
    }
    // The two patterns cannot both match: "12.345" has three decimals and lands here, while
    // "12.34" can only match the one for numbers that are too large.
    if (decimals.match(t).hasMatch())
        return {{}, QStringLiteral("lebih dari 2 desimal")};
    // A plain number that does not fit is too large, not unreadable.
    if (tooLong.match(t).hasMatch())
        return {{}, tooLarge};
    return {{}, QStringLiteral("bukan angka")};
}

// Date cells pass through and lose any time of day. A bare number is refused instead of being
// taken as a day serial. Text such as "2024-3-5 10:15" reads as 5 March 2024, and "2024-02-30"
// fits the pattern but is refused because QDate finds no such day.
Read readDate(const QVariant& cell)
{
    if (cell.typeId() == QMetaType::QDate)
        return {cell, {}};
    if (cell.typeId() == QMetaType::QDateTime)
        return {QVariant(cell.toDateTime().date()), {}};
    if (cell.typeId() == QMetaType::Double)
        return {{}, QStringLiteral("bukan tanggal")};
    const QString t = cellText(cell).value_or(QString());
    if (isNullText(t))
        return {QVariant(QMetaType(QMetaType::QDate)), {}};
    // yyyy-mm-dd, as the partner writes dates; a time after it is dropped.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?)?$"));
    const auto m = form.match(t);
    const QDate d = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    if (!d.isValid())
        return {{}, QStringLiteral("bukan tanggal (yyyy-mm-dd)")};
    // The first year a DATE column holds.
    if (d.year() < 1000)
        return {{}, QStringLiteral("bukan tanggal (yyyy-mm-dd), tahun harus 1000 s/d 9999")};
    return {QVariant(d), {}};
}

}  // namespace

// Cells holding only spaces count as empty, since cellText trims them. A number that is not finite
// has no text, so the "x" stands in to make the row count as filled. The word "Null" is also
// content here, so a row of such cells is read, not treated as blank.
bool IsBlankSheetRow(const QVector<QVariant>& cells)
{
    for (const QVariant& c : cells)
        if (c.isValid() && !c.isNull() && !cellText(c).value_or(QStringLiteral("x")).isEmpty())
            return false;
    return true;
}

ApplicantRow ReadApplicantRow(const QVector<QVariant>& cells, int sheetRow)
{
    return ReadSheetRow(ApplicantColumns(), cells, sheetRow);
}

// All columns are checked even after a failure, so the operator sees every problem of a row at
// once. Cells past the last column are ignored.
ApplicantRow ReadSheetRow(const QVector<ApplicantColumn>& columns, const QVector<QVariant>& cells, int sheetRow)
{
    ApplicantRow row;
    row.sheetRow = sheetRow;
    row.values.reserve(columns.size());
    QStringList problems;
    for (int i = 0; i < columns.size(); ++i) {
        // A row shorter than the column list is not an error: the missing cells read as empty
        // ones.
        const QVariant cell = i < cells.size() ? cells[i] : QVariant();
        const ApplicantColumn& c = columns[i];
        Read r;
        switch (c.kind) {
        case CellKind::Text: r = readText(cell, c.size); break;
        case CellKind::Integer: r = readInteger(cell, c.zeroWhenEmpty || QLatin1String(c.name) == u"jml_angsuran"); break;
        case CellKind::Decimal: r = readDecimal(cell); break;
        case CellKind::Date: r = readDate(cell); break;
        }
        // The letter comes from the column's position, so a bad idcardexpdate (index 8) is
        // reported as "kolom I (idcardexpdate) ...".
        if (!r.problem.isEmpty())
            problems << QStringLiteral("kolom %1 (%2) %3").arg(SheetColumnName(i), QLatin1String(c.name), r.problem);
        row.values << r.value;
    }
    // A refused row keeps no values, so a caller must check ok() before indexing them; an accepted
    // row has exactly one value per column.
    if (!problems.isEmpty()) {
        row.refusal = problems.join(QStringLiteral("; "));
        row.values.clear();
    }
    return row;
}

QString RefusalLine(const ApplicantRow& row)
{
    return QStringLiteral("Baris %1: %2").arg(row.sheetRow).arg(row.refusal);
}

}  // namespace partner::rules
