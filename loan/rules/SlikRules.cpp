/*
 * Turns the text answers about a loan into typed figures and writes them, with the rest of the
 * row, as one insert-or-update statement. SlikFiguresOf fills in the defaults and, for the editor,
 * adjusts class and arrears; its result goes into SlikRowStatement, which only formats and places
 * values. The remaining functions translate single codes. Nothing here keeps state or runs the
 * SQL.
 */
#include "loan/rules/SlikRules.h"

#include <algorithm>

namespace loan::rules {

// Apply this once to a class: a second pass would move "2" from "3" on to "4". Blank or unknown
// text falls through to "1".
QString SlikClassOnScale(const QString& kolek_bi)
{
    const QString k = kolek_bi.trimmed();
    if (k == u"2") return QStringLiteral("3");
    if (k == u"3") return QStringLiteral("4");
    // The server's class goes beyond the bank's four (past 360 days): that
    // is macet on either scale, never the first class.
    if (k == u"4" || k == u"5") return QStringLiteral("5");
    return QStringLiteral("1");
}

// Takes a list entry, not a result of SlikClassOnScale: there macet is "5", for which this answers
// false.
bool SlikEntryIsMacet(const QString& entry) { return entry.trimmed() == u"4"; }

// The code is trimmed before the digit is appended, so " 3 " gives "39"; a blank code gives "0".
QString ApoloUsageOfSlik(const QString& slikUsage)
{
    const QString code = slikUsage.trimmed();
    return code + (code == u"3" ? QStringLiteral("9") : QStringLiteral("0"));
}

// Undoes ApoloUsageOfSlik for one-character codes: "39" gives "3" again, "10" gives "1".
QString SlikUsageOfApolo(const QString& apoloUsage) { return apoloUsage.trimmed().left(1); }

namespace {

// Blank text is caught before fromText sees it, so a missing answer becomes zero.
Amount amountOr0(const QString& text)
{
    return text.trimmed().isEmpty() ? Amount() : Amount::fromText(text.trimmed());
}

int wholeOr0(const QString& text)
{
    // The functions answer DECIMAL text; the whole part counts.
    return text.trimmed().isEmpty() ? 0 : int(amountOr0(text).wholePart());
}

}  // namespace

SlikFigures SlikFiguresOf(const SlikRawFigures& raw, bool editor)
{
    SlikFigures f;
    if (!raw.perpanjangan.trimmed().isEmpty())
        f.perpanjangan = raw.perpanjangan.trimmed();
    f.pencairan = amountOr0(raw.pencairan);
    f.denda = amountOr0(raw.denda);
    f.baki_debet = amountOr0(raw.baki_debet);
    if (!raw.kolek.trimmed().isEmpty())
        f.kolek = raw.kolek.trimmed();
    f.tunggakan_pokok = amountOr0(raw.tunggakan_pokok);
    f.tunggakan_bunga = amountOr0(raw.tunggakan_bunga);
    // A negative day count is raised to 0 for every writer, while the frequency is taken as
    // answered.
    f.hari = std::max(0, wholeOr0(raw.hari));
    f.frekuensi = wholeOr0(raw.frekuensi);
    // The class is converted after its default is set, so a missing answer stays "1". Arrears of
    // -150 become 0 here but stay -150 for the other writers.
    if (editor) {
        f.kolek = SlikClassOnScale(f.kolek);
        if (f.tunggakan_pokok.isNegative()) f.tunggakan_pokok = Amount();
        if (f.tunggakan_bunga.isNegative()) f.tunggakan_bunga = Amount();
    }
    return f;
}

QString SlikRowStatement(const QString& schema, const SlikRowInput& r, const SlikFigures& f,
                         const std::function<QString(const QString&)>& quote)
{
    auto date = [&](const QDate& d) {
        return d.isValid() ? quote(d.toString(QStringLiteral("yyyy-MM-dd"))) : QStringLiteral("null");
    };
    // A blank method nulls the method and both dates together; the restructuring count is written
    // regardless.
    const bool restructured = !r.kode_cara_restrukturisasi.trimmed().isEmpty();
    // Each column takes the value at the same index, so a column added or moved here needs the
    // same change in the values list; the update loop relies on this too.
    const QStringList columns{
        "flag_detail", "no_rekening", "cif", "kode_sifat_kredit", "kode_jenis_kredit", "kode_skim", "no_akad_awal",
        "tanggal_akad_awal", "no_akad_akhir", "tanggal_akad_akhir", "baru_perpanjangan", "tanggal_awal_kredit", "tanggal_mulai",
        "tanggal_jatuh_tempo", "kode_kategori_debitur", "kode_jenis_penggunaan", "kode_orientasi_penggunaan",
        "kode_sektor_ekonomi", "kode_kab_kota", "nilai_proyek", "kode_valuta", "prosentase_suku_bunga", "jenis_suku_bunga",
        "kredit_program_pemerintah", "takeover_dari", "sumber_dana", "plafon_awal", "plafon",
        "realisasi_atau_pencairan_bulan_berjalan", "denda", "baki_debet", "nilai_dalam_mata_uang_asal", "kode_kolektibilitas",
        "tanggal_macet", "kode_sebab_macet", "tunggakan_pokok", "tunggakan_bunga", "jumlah_hari_tunggakan",
        "frekuensi_tunggakan", "frekuensi_restrukturisasi", "tanggal_restrukturisasi_awal", "tanggal_restrukturisasi_akhir",
        "kode_cara_restrukturisasi_awal", "kode_kondisi", "tanggal_kondisi", "keterangan", "kode_kantor_cabang", "operasi_data"};
    const QString rate = r.prosentase_suku_bunga.trimmed().isEmpty() ? QStringLiteral("0") : r.prosentase_suku_bunga.trimmed();
    // The account number and agreement date each fill both the first and the last agreement
    // columns, and plafon fills both limit columns.
    const QStringList values{
        quote(QStringLiteral("D")), quote(r.no_rekening), quote(r.cif), quote(r.kode_sifat_kredit), quote(r.kode_jenis_kredit),
        quote(r.kode_skim), quote(r.no_rekening), date(r.tanggal_akad), quote(r.no_rekening), date(r.tanggal_akad),
        quote(f.perpanjangan), date(r.tanggal_awal_kredit),
        date(r.tanggal_mulai.isValid() ? r.tanggal_mulai : r.tanggal_awal_kredit), date(r.tanggal_jatuh_tempo),
        quote(r.kode_kategori_debitur), quote(r.kode_jenis_penggunaan), quote(r.kode_orientasi_penggunaan),
        quote(r.kode_sektor_ekonomi), quote(r.kode_kab_kota), r.nilai_proyek.toSql(2), quote(r.kode_valuta), quote(rate),
        quote(r.jenis_suku_bunga), quote(r.kredit_program_pemerintah), quote(r.takeover_dari), quote(r.sumber_dana),
        r.plafon.toSql(2), r.plafon.toSql(2), f.pencairan.toSql(2), f.denda.toSql(2), f.baki_debet.toSql(2),
        QStringLiteral("0"), quote(f.kolek), r.macetNull ? QStringLiteral("null") : date(r.tanggal_macet),
        r.macetNull ? QStringLiteral("null") : quote(r.kode_sebab_macet), f.tunggakan_pokok.toSql(2),
        f.tunggakan_bunga.toSql(2), QString::number(f.hari), QString::number(f.frekuensi),
        QString::number(r.frekuensi_restrukturisasi),
        restructured ? date(r.tanggal_restrukturisasi_awal) : QStringLiteral("null"),
        restructured ? date(r.tanggal_restrukturisasi_akhir) : QStringLiteral("null"),
        restructured ? quote(r.kode_cara_restrukturisasi.trimmed()) : QStringLiteral("null"), quote(r.kode_kondisi),
        r.kode_kondisi.trimmed() == u"00" ? QStringLiteral("null") : date(r.tanggal_kondisi), quote(r.keterangan),
        quote(r.kode_kantor_cabang), quote(QStringLiteral("C"))};
    QStringList updates;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i] != u"no_rekening" && columns[i] != u"operasi_data")
            updates << columns[i] + u'=' + values[i];
    // One arg call with all four texts replaces the markers in a single pass; chained calls would
    // also replace a "%2" typed inside a remark.
    return QStringLiteral("INSERT INTO %1.slik_kredit (%2) VALUES (%3) ON DUPLICATE KEY UPDATE %4")
        .arg(schema, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
}

}  // namespace loan::rules
