#include "interbank/rules/BorrowingDrawdown.h"

#include <QRegularExpression>
#include <cmath>

namespace interbank::rules {

namespace {

const char* const kColumns = "ABCDEFGHI";

// A number cell: a spreadsheet number, or text in the plain form
// "-1234567.89" (no thousands separators: a text that could be read two
// ways is refused, not guessed).
std::optional<Amount> amountOf(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull())
        return Amount();
    if (cell.typeId() == QMetaType::Double || cell.typeId() == QMetaType::Int || cell.typeId() == QMetaType::LongLong) {
        const double v = cell.toDouble();
        if (!std::isfinite(v) || std::fabs(v) >= double(kMaxScheduleAmount))
            return std::nullopt;
        // Money on a sheet has cents at most; a float's tail below them is noise.
        const Amount a = Amount::fromDouble(v, RoundMode::HalfEven).roundToDecimals(2, RoundMode::HalfEven);
        return a;
    }
    const QString text = cell.toString().trimmed();
    if (text.isEmpty())
        return Amount();
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,15}(\\.[0-9]{1,2})?$"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    return Amount::fromText(text);
}

std::optional<QDate> dateOf(const QVariant& cell)
{
    if (cell.typeId() == QMetaType::QDate)
        return cell.toDate().isValid() ? std::optional<QDate>(cell.toDate()) : std::nullopt;
    if (cell.typeId() == QMetaType::QDateTime)
        return cell.toDateTime().date();
    // The lender's sheets carry the date as text in the form MM/dd/yyyy.
    const QString text = cell.toString().trimmed();
    static const QRegularExpression us(QStringLiteral("^([0-9]{2})/([0-9]{2})/([0-9]{4})$"));
    const auto m = us.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace

ParsedLine ParseScheduleLine(const QVector<QVariant>& cells, int lineNumber)
{
    const auto cell = [&](int i) { return i < cells.size() ? cells[i] : QVariant(); };
    if (cell(0).toString().trimmed().isEmpty())
        return std::monostate{};
    ScheduleLine line;
    line.tgl_trans = dateOf(cell(1));
    const std::optional<Amount> ke = amountOf(cell(2));
    if (!ke || ke->units() % (Amount::kScale) != 0 || *ke < Amount() || *ke > Amount::fromInt(9999))
        return LineRefusal{QStringLiteral("Baris %1 kolom C : angsuran ke tidak valid (%2)").arg(lineNumber).arg(cell(2).toString())};
    line.angsuran_ke = int(ke->units() / Amount::kScale);
    Amount* targets[] = {&line.angsuran_pokok, &line.angsuran_bunga, &line.os_pokok, &line.provisi, &line.adm, &line.biaya_trans};
    for (int i = 0; i < 6; ++i) {
        const std::optional<Amount> a = amountOf(cell(3 + i));
        if (!a)
            return LineRefusal{QStringLiteral("Baris %1 kolom %2 : bukan angka yang valid (%3)")
                                   .arg(lineNumber)
                                   .arg(QChar::fromLatin1(kColumns[3 + i]))
                                   .arg(cell(3 + i).toString().left(40))};
        *targets[i] = *a;
    }
    return line;
}

ScheduleTotals TotalsOf(const QVector<ScheduleLine>& lines)
{
    ScheduleTotals t;
    for (const ScheduleLine& l : lines) {
        t.pokok += l.angsuran_pokok;
        t.bunga += l.angsuran_bunga;
        t.provisi += l.provisi;
        t.adm += l.adm;
        t.biaya_trans += l.biaya_trans;
    }
    return t;
}

MigrationRemainders RemaindersAt(const QDate& tgl_migrasi, Amount jml_provisi, Amount jml_adm, Amount jml_biaya,
                                 const QVector<ScheduleLine>& lines)
{
    MigrationRemainders r{jml_provisi, jml_adm, jml_biaya};
    const QDate endOfPreviousMonth = QDate(tgl_migrasi.year(), tgl_migrasi.month(), 1).addDays(-1);
    for (const ScheduleLine& l : lines) {
        if (!l.tgl_trans)
            continue;
        const QDate monthEnd(l.tgl_trans->year(), l.tgl_trans->month(), l.tgl_trans->daysInMonth());
        if (monthEnd <= endOfPreviousMonth) {
            r.provisi -= l.provisi;
            r.adm -= l.adm;
            r.biaya_trans -= l.biaya_trans;
        }
    }
    return r;
}

std::optional<QString> CheckSchedule(const DrawdownInput& in, const QVector<ScheduleLine>& lines)
{
    if (lines.isEmpty())
        return QStringLiteral("Maaf, Jadwal Angsuran masih kosong...!");
    const ScheduleTotals t = TotalsOf(lines);
    if (in.jml_provisi != t.provisi)
        return QStringLiteral("Maaf, jumlah Provisi tidak sama dengan jumlah rincian Provisi pada jadwal...!");
    if (in.jml_adm != t.adm)
        return QStringLiteral("Maaf, jumlah Adm tidak sama dengan jumlah rincian Adm pada jadwal...!");
    if (in.jml_biaya != t.biaya_trans)
        return QStringLiteral("Maaf, jumlah Biaya Transaksi tidak sama dengan jumlah rincian Biaya Transaksi pada jadwal...!");
    if (in.kode_trans == KodeMigrasi) {
        const MigrationRemainders r = RemaindersAt(in.tgl_migrasi, in.jml_provisi, in.jml_adm, in.jml_biaya, lines);
        if (in.jml_migrasi_provisi != r.provisi)
            return QStringLiteral("Maaf, jumlah Migrasi Provisi tidak sama dengan jumlah rincian Provisi pada jadwal...!");
        if (in.jml_migrasi_adm != r.adm)
            return QStringLiteral("Maaf, jumlah Migrasi Adm tidak sama dengan jumlah rincian Adm pada jadwal...!");
        if (in.jml_migrasi_biaya != r.biaya_trans)
            return QStringLiteral("Maaf, jumlah Migrasi Biaya Transaksi tidak sama dengan jumlah rincian Biaya Transaksi pada jadwal...!");
    }
    return std::nullopt;
}

std::optional<QString> CheckPrincipal(const DrawdownInput& in, const QVector<ScheduleLine>& lines)
{
    if (in.jml_pokok != TotalsOf(lines).pokok)
        return QStringLiteral("Maaf, Jumlah Pokok vs Total Angsuran Pokok TIDAK SAMA...!");
    return std::nullopt;
}

}  // namespace interbank::rules
