/*
 * Turns the text of a column map and the values of sheet rows into checked watch-list rows.
 * ParseImportMap says which sheet, column and start row each value has, and CellText gives the
 * text form in which the builders expect a cell. The builders then take the values by position, so
 * the order of the map's lines decides which field a column fills. Each row passes its check from
 * WatchListRules before it is kept, and the first refusal ends the build with the sheet's row
 * number. Nothing is shared between calls apart from constant patterns.
 */
#include "regulatory/rules/WatchListImport.h"

#include <QRegularExpression>
#include <cmath>

namespace regulatory::rules {

namespace {

// The reason is appended after the row number is filled in, not passed through arg: a cell text
// quoted in it may hold a "%1" of its own, which must stay as typed.
QString refusalAt(int sheetRow, const QString& what) { return QStringLiteral("Baris %1: ").arg(sheetRow) + what; }

}  // namespace

// One unreadable line refuses the whole map, so the caller gets every line or none. `error` may be
// null. For example "id=[sheet1]A2-COLFINISH;" gives name "id", sheet "sheet1", column 0 and start
// row 2.
std::optional<QVector<MapLine>> ParseImportMap(const QString& text, QString* error)
{
    // name = [sheet] column letters row - COLFINISH ;
    static const QRegularExpression line(QStringLiteral(R"(^\s*([^=]*?)\s*=\s*(?:\[([^\]]*)\])?\s*([A-Za-z]{1,3})(\d+)\s*-\s*COLFINISH\s*;?\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QVector<MapLine> out;
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        if (raw.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch m = line.match(raw);
        if (!m.hasMatch()) {
            if (error)
                *error = QStringLiteral("Mapping Field tidak dapat dibaca: ") + raw.trimmed();
            return std::nullopt;
        }
        MapLine l;
        l.name = m.captured(1);
        l.sheet = m.captured(2).trimmed();
        // The letters count in base 26 with A as 1, and the result is made zero-based afterwards:
        // "A" gives 1 - 1 = 0, and "AB" gives 1 * 26 + 2 = 28, so column 27.
        int column = 0;
        for (QChar c : m.captured(3).toUpper())
            column = column * 26 + (c.unicode() - 'A' + 1);
        l.column = column - 1;
        l.startRow = m.captured(4).toInt();
        out << l;
    }
    if (out.isEmpty()) {
        if (error)
            *error = QStringLiteral("Isian masih kosong !");
        return std::nullopt;
    }
    return out;
}

QString DefaultPartyMap()
{
    return QStringLiteral("id=[sheet1]A2-COLFINISH;\nreferensi=B2-COLFINISH;\nnama=C2-COLFINISH;\ntempat_lahir=D2-COLFINISH;\n"
                          "tanggal_lahir=E2-COLFINISH;\nketerangan=F2-COLFINISH;\njenis=F2-COLFINISH;");
}

// The ten lines stand in the order of the positions NewsletterItemsFromRows reads. Moving one
// moves its column to another field, whatever its label says.
QString DefaultNewsletterMap()
{
    return QStringLiteral("id=[sheet1]A2-COLFINISH;\nsumber=[Sheet1]B2-COLFINISH;\nhari=C2-COLFINISH;\ntanggal=D2-COLFINISH; \n"
                          "nama_dalam_berita=E2-COLFINISH; \njabatan_dalam_berita=F2-COLFINISH; \nalamat_dalam_berita=G2-COLFINISH;\n"
                          "dugaan_tp_berdasarkan_data_ppatk=H2-COLFINISH;\ndugaan_tp_berdasarkan_uu8th2010=I2-COLFINISH;\n"
                          "keterangan_dalam_berita=J2-COLFINISH;");
}

// These columns start in row 1, so the first row of the sheet is data here; the other default maps
// start in row 2.
QString DefaultGamblingMap()
{
    return QStringLiteral("nik=[sheet1]A1-COLFINISH;\nnama=B1-COLFINISH;\nnomor_rekening=C1-COLFINISH;\natas_nama_rekening=D1-COLFINISH;");
}

QString DefaultPepMap()
{
    return QStringLiteral("pep_id=[Sheet1]A2-COLFINISH;\nnama=A2-COLFINISH;\ntempat_lahir=B2-COLFINISH;\ntgl_lahir=C2-COLFINISH; \n"
                          "usia=D2-COLFINISH; \nagama=E2-COLFINISH;\nalamat=F2-COLFINISH;\nemail=G2-COLFINISH;\nno_anggota=H2-COLFINISH;\n"
                          "jabtan=I2-COLFINISH; \nkomisi=J2-COLFINISH;\nfraksi=K2-COLFINISH;\ndapil=L2-COLFINISH;\n"
                          "periode_awal=M2-COLFINISH;\nperiode_akhir=N2-COLFINISH;\nstatus=O2-COLFINISH;");
}

QString CellText(const QVariant& cell)
{
    switch (cell.typeId()) {
    // The text has the form ReadMdyDate accepts, so a real date cell and a date typed as text take
    // the same path in the builders.
    case QMetaType::QDate:
        return cell.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::QDateTime:
        return cell.toDateTime().date().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::Double: {
        const double d = cell.toDouble();
        // Identity and account numbers come as numbers: whole ones keep all
        // their digits, never an exponent (up to 2^53, where a double still
        // holds every whole number).
        if (d == std::floor(d) && std::abs(d) <= 9007199254740992.0)
            return QString::number(qint64(d));
        // Fifteen significant digits hide the binary remainder of a fraction: 0.1 + 0.2 comes out
        // as "0.3".
        return QString::number(d, 'g', 15);
    }
    default:
        return cell.isValid() ? cell.toString() : QString();
    }
}

// `refused` is written on every call and must not be null. It is what tells an empty cell from a
// bad one, since both return nullopt.
std::optional<QDate> ReadMdyDate(const QString& text, bool* refused)
{
    *refused = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression mdy(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})$)"));
    const QRegularExpressionMatch m = mdy.match(t);
    // The pattern checks the digits and QDate the calendar: "2/30/2024" matches but is no date, so
    // it is refused. The month comes first: "03/04/2024" is 4 March, and "31/12/1970" is refused
    // for its month 31.
    const QDate d = m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt()) : QDate();
    if (!d.isValid()) {
        *refused = true;
        return std::nullopt;
    }
    return d;
}

// A blank value gives an empty list. Split parts are trimmed but not cut, so their length is left
// to CheckParty: "Jl. A - Jl. B" gives "Jl. A" and "Jl. B".
QStringList OrganisationAddresses(const QString& value, bool splitAtHyphens)
{
    if (value.trimmed().isEmpty())
        return {};
    if (!splitAtHyphens || !value.contains(u'-'))
        return {value.left(250)};
    QStringList out;
    for (const QString& part : value.split(u'-'))
        if (!part.trimmed().isEmpty())
            out << part.trimmed();
    return out;
}

// On a refusal the parties read so far are still in the result, so the caller must look at
// `refusal` before using them.
PartyImport PartiesFromRows(const QVector<QStringList>& rows, int firstDataRow, ListTable table, bool splitAddresses)
{
    PartyImport out;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& v = rows[i];
        // Positions count from 1, as the map's lines do. A row that ends early gives empty texts
        // for the rest.
        auto at = [&](int position) { return position <= v.size() ? v[position - 1] : QString(); };
        // A skipped row still counts in `i`, so later refusals name the right sheet row: with
        // firstDataRow 2, index 3 is row 5.
        if (at(1).trimmed().isEmpty())
            continue;
        ListedParty p;
        p.referensi = at(2);
        p.nama = at(3);
        p.informasi_lain = at(6);
        if (table == ListTable::Individu) {
            p.tempat_lahir = at(4);
            bool refused = false;
            p.tanggal_lahir = ReadMdyDate(at(5), &refused).value_or(QDate());
            if (refused) {
                out.refusal = refusalAt(firstDataRow + i, QStringLiteral("tanggal lahir '%1' bukan bulan/tanggal/tahun").arg(at(5)));
                return out;
            }
        }
        const QString alias = at(7);
        if (!alias.trimmed().isEmpty()) {
            p.aliases.push_back({alias, {}, {}});
            if (table == ListTable::Entitas)
                for (const QString& a : OrganisationAddresses(alias, splitAddresses))
                    p.addresses.push_back({a, {}, {}});
        }
        // The check runs here and not on the finished list: CheckParties numbers the kept rows,
        // which no longer match the sheet once a row was skipped.
        if (const auto refusal = CheckParty(p, table)) {
            out.refusal = refusalAt(firstDataRow + i, *refusal);
            return out;
        }
        out.parties.push_back(std::move(p));
    }
    return out;
}

// No row is skipped here: one without a name in its fifth value fails CheckNewsletterItem and
// refuses the file. The first value is not read.
NewsletterImport NewsletterItemsFromRows(const QVector<QStringList>& rows, int firstDataRow)
{
    NewsletterImport out;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& v = rows[i];
        auto at = [&](int position) { return position <= v.size() ? v[position - 1] : QString(); };
        NewsletterItem n;
        n.sumber = at(2);
        n.hari = at(3);
        bool refused = false;
        n.tanggal = ReadMdyDate(at(4), &refused).value_or(QDate());
        if (refused) {
            out.refusal = refusalAt(firstDataRow + i, QStringLiteral("tanggal '%1' bukan bulan/tanggal/tahun").arg(at(4)));
            return out;
        }
        // The name and the position are cut to 200 characters and so pass the width check, while a
        // source or address that is too long refuses the file.
        n.nama_dalam_berita = at(5).left(200);
        n.jabatan_dalam_berita = at(6).left(200);
        n.alamat_dalam_berita = at(7);
        n.dugaan_tp_berdasarkan_data_ppatk = at(8);
        n.dugaan_tp_berdasarkan_uu8th2010 = at(9);
        n.keterangan_dalam_berita = at(10);
        if (const auto refusal = CheckNewsletterItem(n)) {
            out.refusal = refusalAt(firstDataRow + i, *refusal);
            return out;
        }
        out.items.push_back(std::move(n));
    }
    return out;
}

GamblingImport GamblingAccountsFromRows(const QVector<QStringList>& rows, int firstDataRow)
{
    GamblingImport out;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& v = rows[i];
        auto at = [&](int position) { return position <= v.size() ? v[position - 1] : QString(); };
        if (at(1).trimmed().isEmpty())
            continue;
        GamblingAccount g{at(1), at(2), at(3), std::nullopt};
        // An empty cell leaves the holder's name missing (nullopt) rather than stored as an empty
        // text.
        if (!at(4).isEmpty())
            g.atas_nama_rekening = at(4);
        if (const auto refusal = CheckGamblingAccount(g)) {
            out.refusal = refusalAt(firstDataRow + i, *refusal);
            return out;
        }
        out.accounts.push_back(std::move(g));
    }
    return out;
}

}  // namespace regulatory::rules
