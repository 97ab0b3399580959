// The loan entry's SLIK page: fifteen codes of the regulator's SLIK code
// tables, the collectability and restructuring rules, the links to the
// APOLO usage and sector codes, and the loan's slik_kredit row.

#include "loan/LoanEntry.h"
#include "loan/rules/SlikRules.h"

#include <algorithm>

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/ParamTable.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace loan {

namespace {

// Pairs each code field of the page with the reference table that holds its codes. SlikCodeTable
// scans it, and through it SlikCodeExit decides which fields are checked at all, so a code field
// left out here is accepted without a lookup. The source of funds and the take-over origin share
// slik_ref_kode_ljk, so a table name does not identify one field.
const std::pair<const char*, const char*> kSlikFields[] = {
    {"slik_sifat_kredit", "slik_ref_sifat_kredit"},
    {"slik_jenis_kredit", "slik_ref_jenis_kredit"},
    {"slik_kode_skim", "slik_ref_kode_skim"},
    {"slik_kategori_debitur", "slik_ref_kategori_debitur"},
    {"slik_jenis_penggunaan", "slik_ref_jenis_penggunaan"},
    {"slik_orientasi_penggunaan", "slik_ref_kode_orientasi"},
    {"slik_sektor_ekonomi", "slik_ref_sektor_ekonomi"},
    {"slik_dati2", "slik_ref_dati"},
    {"slik_jenis_suku_bunga", "slik_ref_jenis_suku_bunga"},
    {"slik_program_pemerintah", "slik_ref_kredit_pemeritah"},
    {"slik_take_over_dari", "slik_ref_kode_ljk"},
    {"slik_sumber_dana", "slik_ref_kode_ljk"},
    {"slik_kode_sebab_macet", "slik_ref_kode_sebab_macet"},
    {"slik_kode_cara_restrukturisasi", "slik_ref_kode_cara_restrukturisasi"},
    {"slik_kode_kondisi", "slik_ref_kode_kondisi"},
};

// Turns a code field's name into that of the field showing its description: slik_dati2 gives
// slik_nm_dati2. A new entry in kSlikFields needs a form field named by this pattern, since
// SlikCodeExit and slikPicked both write to it.
QString nameFieldOf(const QString& field)
{
    return QString(field).replace(QStringLiteral("slik_"), QStringLiteral("slik_nm_"));
}

}  // namespace

// An unlisted field gives an empty string, which SlikCodeExit reads as nothing to check. The match
// is on the whole name and is case-sensitive.
QString LoanEntry::SlikCodeTable(const QString& field)
{
    for (const auto& [name, table] : kSlikFields)
        if (field == QLatin1String(name))
            return QString::fromLatin1(table);
    return QString();
}

// Returns false only for a code that its reference table does not hold; the user is then told and
// sent back to the field, before the description is rewritten or the entry marked as changed. An
// unlisted field and an empty code both pass without a query.
bool LoanEntry::SlikCodeExit(const QString& name)
{
    const QString table = SlikCodeTable(name);
    if (table.isEmpty())
        return true;
    const QString code = text(name).trimmed();
    if (!code.isEmpty()) {
        const QString qualified = DbName + u'.' + table;
        if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1 where kode=%2").arg(qualified, Q(code))) == u"0") {
            ShowMsg(2, field(name).hint + QStringLiteral(" tersebut tidak ada"));
            focus(name);
            return false;
        }
        // The description is read again from the table for each accepted code, so a typed code
        // gets the same kind of name as one taken from a picker.
        setText(nameFieldOf(name), LookupText(qualified, QStringLiteral("kode"), code, QStringLiteral("nama")));
    }
    markChanged();
    return true;
}

// Takes a row chosen in a picker. Code and description come from the same choice, so no lookup is
// needed here except for the usage, whose code may still change below.
void LoanEntry::slikPicked(const QString& name, const QString& code, const QString& description)
{
    setText(name, code);
    setText(nameFieldOf(name), description);
    markChanged();
    if (name == u"slik_jenis_penggunaan") {
        // The APOLO usage follows the SLIK usage; its sector must then be
        // chosen again for the new usage.
        setText(QStringLiteral("sandi_jenis_penggunaan_apolo"), rules::ApoloUsageOfSlik(code));
        // The usage is mapped to APOLO and back again, so the SLIK field ends with the code that
        // belongs to the stored APOLO usage, which may differ from the one picked. The APOLO field
        // must be written first because this step reads it.
        setText(QStringLiteral("slik_jenis_penggunaan"),
                rules::SlikUsageOfApolo(text(QStringLiteral("sandi_jenis_penggunaan_apolo"))));
        // Run for its side effect: the description set above belongs to the picked code and has to
        // follow the code that came back from the mapping.
        SlikCodeExit(QStringLiteral("slik_jenis_penggunaan"));
        setText(QStringLiteral("sandi_sektor_ekonomi_apolo"), QString());
        setText(QStringLiteral("nm_sandi_sektor_ekonomi_apolo"), QString());
    } else if (name == u"slik_sektor_ekonomi") {
        // The sector needs no mapping, unlike the usage: the APOLO field takes the SLIK code as it
        // is.
        setText(QStringLiteral("sandi_sektor_ekonomi_apolo"), code);
    }
}

// Sets the fields about a bad loan from the text of the collectability box, so the box must
// already show its value when this runs. For a loan that is not macet the cause is cleared
// together with its name, while the macet date is only hidden and keeps its value.
void LoanEntry::cb_slik_kolektiblitasExit()
{
    const bool macet = rules::SlikEntryIsMacet(text(QStringLiteral("cb_slik_kolektiblitas")));
    setRequired(QStringLiteral("slik_kode_sebab_macet"), macet);
    setReadOnly(QStringLiteral("slik_kode_sebab_macet"), !macet);
    setEnabled(QStringLiteral("bt_slik_kode_sebab_macet"), macet);
    setVisible(QStringLiteral("slik_tgl_macet"), macet);
    if (!macet) {
        setText(QStringLiteral("slik_kode_sebab_macet"), QString());
        setText(QStringLiteral("slik_nm_kode_sebab_macet"), QString());
    }
}

void LoanEntry::slik_frek_restrukturisasiChange()
{
    // A way of restructuring is required from the first restructuring on: a count of 0 leaves it
    // optional, 1 or more demands it.
    setRequired(QStringLiteral("slik_kode_cara_restrukturisasi"), whole(QStringLiteral("slik_frek_restrukturisasi")) > 0);
}

// Fills the page from the account's slik_kredit row. An account without a row is a normal case and
// leads to blanks and defaults, whereas a failing query throws. Setting a value from code is
// followed here by a direct call of the matching handler, so that names and field states fit the
// loaded data.
void LoanEntry::loadSlikPage(const QString& account)
{
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix() + QStringLiteral("SELECT * FROM %1.slik_kredit WHERE no_rekening=%2").arg(DbName, Q(account)));
    q.openOrThrow();
    // Without a row this gives an empty text, so the IsBlank tests below cover both a missing row
    // and an empty column. The date reads rely on that: each sits behind such a test or behind the
    // restructuring count.
    auto col = [&](const char* c) { return q.isEmpty() ? QString() : q.text(QString::fromLatin1(c)); };
    // Sets the code first because SlikCodeExit reads it back from the field. Its result is not
    // used, so loading goes on after a code that the table does not know.
    auto code = [&](const char* fieldName, const char* column) {
        setText(QString::fromLatin1(fieldName), col(column));
        SlikCodeExit(QString::fromLatin1(fieldName));
    };
    code("slik_sifat_kredit", "kode_sifat_kredit");
    code("slik_jenis_kredit", "kode_jenis_kredit");
    code("slik_kode_skim", "kode_skim");
    code("slik_kategori_debitur", "kode_kategori_debitur");
    code("slik_jenis_penggunaan", "kode_jenis_penggunaan");
    code("slik_orientasi_penggunaan", "kode_orientasi_penggunaan");
    code("slik_sektor_ekonomi", "kode_sektor_ekonomi");
    code("slik_dati2", "kode_kab_kota");
    // A blank currency leaves the field's present value standing instead of emptying it.
    if (!IsBlank(col("kode_valuta")))
        setText(QStringLiteral("slik_kode_valuta"), col("kode_valuta"));
    setAmount(QStringLiteral("slik_nilai_proyek"), Amount::fromText(col("nilai_proyek")));
    code("slik_jenis_suku_bunga", "jenis_suku_bunga");
    code("slik_program_pemerintah", "kredit_program_pemerintah");
    code("slik_take_over_dari", "takeover_dari");
    const QString kolek = GetSQLValue(
        QStringLiteral("SELECT %1.get_kolek_bi(%2, %3)").arg(DbName, Q(account), SqlDate(SlikReferenceDate())));
    // Moves the grade 1 to 5 onto the box positions 0 to 4. A blank or 0 becomes grade 1 and
    // position 0, a 3 gives position 2, and a 7 is held at 5 and gives position 4, so the position
    // stays within five entries.
    setIndex(QStringLiteral("cb_slik_kolektiblitas"), std::clamp(IsBlank(kolek) ? 1 : kolek.toInt(), 1, 5) - 1);
    // The grade is computed by the database for the reference date, so the user may see it but not
    // choose it.
    setEnabled(QStringLiteral("cb_slik_kolektiblitas"), false);
    cb_slik_kolektiblitasExit();
    code("slik_kode_sebab_macet", "kode_sebab_macet");
    setDate(QStringLiteral("slik_tgl_macet"), IsBlank(col("kode_sebab_macet")) ? SystemDate : q.date(QStringLiteral("tanggal_macet")));
    setText(QStringLiteral("slik_frek_restrukturisasi"), IsBlank(col("frekuensi_restrukturisasi")) ? QStringLiteral("0")
                                                                                                  : col("frekuensi_restrukturisasi"));
    slik_frek_restrukturisasiChange();
    // The stored dates count only when there was a restructuring. Otherwise both dates take the
    // system date and the code is emptied, so nothing from a previously shown loan stays behind.
    if (col("frekuensi_restrukturisasi").toInt() > 0) {
        setDate(QStringLiteral("slik_tgl_restrukturisasi_awal"), q.date(QStringLiteral("tanggal_restrukturisasi_awal")));
        setDate(QStringLiteral("slik_tgl_restrukturisasi_akhir"), q.date(QStringLiteral("tanggal_restrukturisasi_akhir")));
        setText(QStringLiteral("slik_kode_cara_restrukturisasi"), col("kode_cara_restrukturisasi_awal"));
    } else {
        setDate(QStringLiteral("slik_tgl_restrukturisasi_awal"), SystemDate);
        setDate(QStringLiteral("slik_tgl_restrukturisasi_akhir"), SystemDate);
        setText(QStringLiteral("slik_kode_cara_restrukturisasi"), QString());
    }
    SlikCodeExit(QStringLiteral("slik_kode_cara_restrukturisasi"));
    code("slik_kode_kondisi", "kode_kondisi");
    setDate(QStringLiteral("slik_tgl_kondisi"), IsBlank(col("kode_kondisi")) ? SystemDate : q.date(QStringLiteral("tanggal_kondisi")));
    // An empty source of funds falls back on the SLIK_KODE_LJK parameter. The check follows the
    // assignment so that the default gets its name as well.
    setText(QStringLiteral("slik_sumber_dana"),
            IsBlank(col("sumber_dana")) ? GetParam(QStringLiteral("SLIK_KODE_LJK"), QString()) : col("sumber_dana"));
    SlikCodeExit(QStringLiteral("slik_sumber_dana"));
    setText(QStringLiteral("slik_keterangan"), col("keterangan"));
}

// Read from the sistem row whose jenis is TGL_SLIK. The page and SlikFiguresOfLoan both ask here,
// which keeps the grade shown and the figures written on the same day.
QDate SlikReferenceDate()
{
    const QDate set = LookupDate(DbName + QStringLiteral(".sistem"), QStringLiteral("jenis"), QStringLiteral("TGL_SLIK"),
                                 QStringLiteral("tanggal"))
                          .date();
    // A bank that has not set its reporting date yet reports at the
    // business date.
    return set.isValid() ? set : SystemDate;
}

// Collects the raw database values for one loan and leaves their interpretation to
// rules::SlikFiguresOf. Two time bases are mixed on purpose of the queries: the functions work at
// the reference date, while disbursements and the balance use its calendar month.
rules::SlikFigures SlikFiguresOfLoan(const QString& account, bool editor)
{
    auto value = [](const QString& sql) { return GetSQLValue(sql); };
    const QString acc = QuotedStr(account);
    const QDate reference = SlikReferenceDate();
    const QDate monthStart(reference.year(), reference.month(), 1);
    // Going to the next month and one day back finds the last day whatever the month's length: a
    // reference date of 10 February 2024 gives 1 to 29 February.
    const QDate monthEnd = monthStart.addMonths(1).addDays(-1);
    const QString at = SqlDate(reference);
    rules::SlikRawFigures raw;
    // Because of the GROUP BY, a loan that was never extended yields no row at all, not a row
    // holding NULL.
    raw.perpanjangan = value(QStringLiteral("SELECT MAX(perpanjangan_ke) FROM %1.kre_perpanjangan_ptab WHERE no_rekening=%2 "
                                            "GROUP BY no_rekening")
                                 .arg(DbName, acc));
    raw.pencairan = value(QStringLiteral("SELECT SUM(IFNULL(pokok, 0)) FROM %1.kretrans_berlaku WHERE no_rekening=%2 AND my_kode_trans='100' "
                                         "AND tgl_trans BETWEEN %3 AND %4 GROUP BY no_rekening")
                              .arg(DbName, acc, SqlDate(monthStart), SqlDate(monthEnd)));
    auto fn = [&](const char* function) {
        return value(QStringLiteral("SELECT %1.%2(%3, %4)").arg(DbName, QString::fromLatin1(function), acc, at));
    };
    raw.denda = fn("get_total_denda");
    raw.baki_debet = StandingLoanBalanceAt(account, monthEnd).toSql(2);
    raw.kolek = fn("get_kolek_bi");
    raw.tunggakan_pokok = fn("get_tunggakan_pokok_value");
    raw.tunggakan_bunga = fn("get_tunggakan_bunga_value");
    raw.hari = fn("get_tunggakan_hari");
    raw.frekuensi = fn("get_ft_tunggakan_bi");
    return rules::SlikFiguresOf(raw, editor);
}

// Fills only the fields that describe the loan itself; the caller supplies the rest. The stored
// loan has one date for both agreement and start of credit, while a new loan takes them from two
// form fields.
void SlikStoredLoanInto(rules::SlikRowInput& r, const QString& account)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT nasabah_id, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, "
                                                           "suku_bunga_per_tahun FROM %1.vzent_master_kredit WHERE no_rekening=%2")
                                                .arg(DbName, QuotedStr(account)));
    q.openOrThrow();
    r.cif = q.text(QStringLiteral("nasabah_id"));
    r.tanggal_akad = q.date(QStringLiteral("tgl_realisasi"));
    r.tanggal_awal_kredit = r.tanggal_akad;
    r.tanggal_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    r.plafon = q.amount(QStringLiteral("jml_pinjaman"));
    r.prosentase_suku_bunga = q.text(QStringLiteral("suku_bunga_per_tahun"));
}

// Builds the single statement that writes the slik_kredit row; it reads the database but does not
// run the statement. The loan's own data depend on newLoan, while the codes and dates come from
// the form in both cases.
QStringList LoanEntry::SlikStatements(const QString& account, bool newLoan) const
{
    auto value = [](const QString& sql) { return GetSQLValue(sql); };
    const QString acc = Q(account);
    const rules::SlikFigures figures = SlikFiguresOfLoan(account, false);

    rules::SlikRowInput r;
    r.no_rekening = account;
    if (newLoan) {
        r.cif = text(QStringLiteral("nasabah_id"));
        r.tanggal_akad = date(QStringLiteral("tgl_pengikatan"));
        r.tanggal_awal_kredit = date(QStringLiteral("tgl_cair"));
        r.tanggal_jatuh_tempo = date(QStringLiteral("tgl_jt_tempo"));
        r.plafon = amount(QStringLiteral("jml_pinjaman"));
        r.prosentase_suku_bunga = text(QStringLiteral("jml_suku_bunga"));
    } else {
        // The loan as stored before this change: its own script updates the
        // loan row after these figures are read.
        SlikStoredLoanInto(r, account);
    }
    // Must follow the branch above, since the project value is taken from the loan amount that
    // either path has just set.
    r.nilai_proyek = r.plafon;
    r.kode_sifat_kredit = text(QStringLiteral("slik_sifat_kredit"));
    r.kode_jenis_kredit = text(QStringLiteral("slik_jenis_kredit"));
    r.kode_skim = text(QStringLiteral("slik_kode_skim"));
    r.kode_kategori_debitur = text(QStringLiteral("slik_kategori_debitur"));
    r.kode_jenis_penggunaan = text(QStringLiteral("slik_jenis_penggunaan"));
    r.kode_orientasi_penggunaan = text(QStringLiteral("slik_orientasi_penggunaan"));
    r.kode_sektor_ekonomi = text(QStringLiteral("slik_sektor_ekonomi"));
    r.kode_kab_kota = text(QStringLiteral("slik_dati2"));
    r.kode_valuta = text(QStringLiteral("slik_kode_valuta"));
    r.jenis_suku_bunga = text(QStringLiteral("slik_jenis_suku_bunga"));
    r.kredit_program_pemerintah = text(QStringLiteral("slik_program_pemerintah"));
    r.takeover_dari = text(QStringLiteral("slik_take_over_dari"));
    r.sumber_dana = text(QStringLiteral("slik_sumber_dana"));
    r.tanggal_macet = date(QStringLiteral("slik_tgl_macet"));
    r.kode_sebab_macet = text(QStringLiteral("slik_kode_sebab_macet"));
    r.frekuensi_restrukturisasi = whole(QStringLiteral("slik_frek_restrukturisasi"));
    r.tanggal_restrukturisasi_awal = date(QStringLiteral("slik_tgl_restrukturisasi_awal"));
    r.tanggal_restrukturisasi_akhir = date(QStringLiteral("slik_tgl_restrukturisasi_akhir"));
    r.kode_cara_restrukturisasi = text(QStringLiteral("slik_kode_cara_restrukturisasi"));
    r.kode_kondisi = text(QStringLiteral("slik_kode_kondisi"));
    r.tanggal_kondisi = date(QStringLiteral("slik_tgl_kondisi"));
    r.keterangan = text(QStringLiteral("slik_keterangan"));
    // The row carries the branch's sandi_cabang, not the office code on the form, hence the
    // lookup.
    r.kode_kantor_cabang =
        value(QStringLiteral("SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2").arg(DbName, Q(text(QStringLiteral("kd_kantor")))));
    return {rules::SlikRowStatement(DbName, r, figures, &LoanEntry::Q) + u';'};
}

}  // namespace loan
