// The loan entry's APOLO page: 22 codes of the APOLO schema's code tables,
// the usage and sector links with the SLIK page, and the loan's
// apolo_f0600_kredit row.

#include "loan/LoanEntry.h"
#include "loan/rules/ApoloRules.h"
#include "loan/rules/SlikRules.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace loan {

namespace {

// Moves the loan's APOLO data between the entry's fields and its apolo_f0600_kredit row, checking
// the codes against the tables of the DbApolo schema. This array ties a code field to its table,
// description column and fixed condition, and both checks read it. Typed and stored codes pass
// through ApoloCodeExit, picked ones through apoloPicked; both show the description in the field
// named "nm_" plus the code field and carry the usage over to the SLIK page. loadApoloPage fills
// the fields from the row and ApoloStatements reads them back for the save, so a column added to
// one usually needs its counterpart in the other.
const LoanEntry::ApoloFieldSource kApoloFields[] = {
    {"sandi_jenis", "apolo_ref_sifat_kredit", "sifat_kredit", nullptr, false},
    {"sandi_status_restrukturisasi", "apolo_ref_status_restrukturisasi", "status_restrukturisasi", nullptr, false},
    {"sandi_jenis_penggunaan_apolo", "apolo_ref_jenis_penggunaan", "jenis_penggunaan", nullptr, false},
    {"sandi_hubungan_bank", "apolo_ref_hub_dengan_bank_kredit", "hub_dengan_bank_kredit", nullptr, false},
    {"sandi_sumber_dana_pelunasan", "apolo_ref_sumber_dana_pelunasan", "sumber_dana_pelunasan", nullptr, false},
    {"sandi_periode_pembayaran_pokok", "apolo_ref_periode_pembayaran", "periode_pembayaran", nullptr, false},
    {"sandi_periode_pembayaran_bunga", "apolo_ref_periode_pembayaran", "periode_pembayaran", nullptr, false},
    {"sandi_kualitas", "apolo_ref_kualitas", "kualitas", nullptr, false},
    {"sandi_jenis_debitur", "apolo_ref_gol_pihak_lawan", "gol_pihak_lawan", "sandi NOT IN ('880', '890', '000', '001')", false},
    {"sandi_bank", "apolo_ref_sandi_bank", "nama_ljk", nullptr, false},
    {"sandi_sektor_ekonomi_apolo", "apolo_ref_sektor_ekonomi", "sektor_ekonomi", nullptr, false},
    {"sandi_kategori_usaha", "apolo_ref_jenis_usaha", "jenis_usaha", nullptr, false},
    {"sandi_lokasi_penggunaan", "apolo_ref_kotakab", "nama_kotakab", nullptr, false},
    {"sandi_suku_bunga_cara_hitung", "apolo_ref_cara_perhitungan_bunga", "cara_perhitungan_bunga", nullptr, false},
    {"sandi_golongan_penjamin", "apolo_ref_gol_pihak_lawan", "gol_pihak_lawan", "sandi IN ('880', '890', '000')", false},
    {"sandi_status_bmpk", "apolo_ref_status_bmpk", "status_bmpk", nullptr, false},
    {"sandi_sifat_kredit_piutang", "apolo_ref_sifat_kredit_piutang", "sifat_kredit", nullptr, true},
    {"sandi_program_pemerintah", "apolo_ref_kredit_program_pemerintah", "kredit_program_pemerintah", nullptr, true},
    {"sandi_sektor_kur", "apolo_ref_sektor_kur", "sektor_kur", nullptr, true},
    {"sandi_lpbbti", "apolo_ref_lpbbti", "nama_penyelenggara", nullptr, true},
    {"sandi_klasifikasi_aset", "apolo_ref_klasifikasi_aset", "klasifikasi_aset", nullptr, true},
    {"sandi_jenis_ckpn", "apolo_ref_jenis_ckpn", "jenis_ckpn", nullptr, true},
};

}  // namespace

// Compares the exact name against the array in turn. The pointer leads into static storage, so it
// stays valid and must not be freed; callers test it for nullptr before use.
const LoanEntry::ApoloFieldSource* LoanEntry::FindApoloField(const QString& field)
{
    for (const ApoloFieldSource& s : kApoloFields)
        if (field == QLatin1String(s.field))
            return &s;
    return nullptr;
}

QString LoanEntry::ApoloRestriction(const QString& name, bool picker) const
{
    // The sector's condition cannot stand in the array because it depends on the usage shown at
    // this moment, so it is worked out afresh on each call. `picker` matters for this field alone;
    // other fields get the same condition either way.
    if (name == u"sandi_sektor_ekonomi_apolo")
        return rules::ApoloSectorCondition(text(QStringLiteral("sandi_jenis_penggunaan_apolo")), picker);
    const ApoloFieldSource* s = FindApoloField(name);
    // The condition comes back without a leading AND, and empty for an unknown field or one
    // without a condition. Callers add the AND themselves and must handle the empty case.
    return s && s->restriction ? QString::fromLatin1(s->restriction) : QString();
}

// Validates the code now in the field, so the text has to be set before the call. A name outside
// the array or a blank code passes without a query.
bool LoanEntry::ApoloCodeExit(const QString& name)
{
    const ApoloFieldSource* s = FindApoloField(name);
    if (!s)
        return true;
    const QString code = text(name).trimmed();
    if (code.isEmpty())
        return true;
    const QString table = DbApolo + u'.' + QString::fromLatin1(s->table);
    const QString restriction = ApoloRestriction(name, false);
    // The condition is program text and goes in unquoted, while the code is quoted. Debtor and
    // guarantor share one table and are kept apart here: '880' in sandi_jenis_debitur meets "sandi
    // NOT IN ('880', ...)", counts 0 and is refused, whereas sandi_golongan_penjamin lists '880'
    // among its permitted codes.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE selectable=1 AND sandi=%2%3")
                        .arg(table, Q(code), restriction.isEmpty() ? QString() : QStringLiteral(" AND ") + restriction))
        == u"0") {
        // Unless the field is marked for the plain message, its hint becomes the start of the
        // sentence, so changing a hint also changes this warning.
        ShowMsg(2, s->plainMessage ? QStringLiteral("Kode sandi tersebut tidak ada")
                                   : field(name).hint + QStringLiteral(" tersebut tidak ada"));
        // The refused code stays in the field for the user to correct, and neither the description
        // nor any linked field has been touched yet.
        focus(name);
        return false;
    }
    setText(QStringLiteral("nm_") + name, LookupText(table, QStringLiteral("sandi"), code, QString::fromLatin1(s->column)));
    if (name == u"sandi_jenis_penggunaan_apolo") {
        // The SLIK page has its own usage codes, so the APOLO code is translated first; the SLIK
        // exit then checks the result and shows its name.
        setText(QStringLiteral("slik_jenis_penggunaan"), rules::SlikUsageOfApolo(code));
        SlikCodeExit(QStringLiteral("slik_jenis_penggunaan"));
        // Usage 10 presets repayment source 22. The nested call fetches that code's description
        // and goes no deeper, because the repayment source is not the usage field.
        if (code == u"10") {
            setText(QStringLiteral("sandi_sumber_dana_pelunasan"), QStringLiteral("22"));
            ApoloCodeExit(QStringLiteral("sandi_sumber_dana_pelunasan"));
        }
    }
    return true;
}

// Takes the description as handed in instead of looking it up, and queries only for fields that
// have a condition. Unlike the exit, it does not test the selectable flag.
void LoanEntry::apoloPicked(const QString& name, const QString& code, const QString& description)
{
    // The picker offers only the codes of the field's own condition (the
    // debtor and guarantor groups, the sectors of the usage); a code handed
    // in is held to it here as well.
    const ApoloFieldSource* s = FindApoloField(name);
    if (!s)
        return;
    const QString restriction = ApoloRestriction(name, true);
    // The query ends in "AND" plus the condition, so an empty condition would make it invalid SQL;
    // such fields skip the check. For a sector, the condition follows the usage chosen before this
    // pick.
    if (!restriction.isEmpty()
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE sandi=%3 AND %4")
                           .arg(DbApolo, QString::fromLatin1(s->table), Q(code), restriction))
               == u"0") {
        // Refusal comes before the first write, so the previous code, its description and the
        // form's changed state all stay as they were.
        ShowMsg(2, QStringLiteral("Sandi tersebut tidak masuk dalam kriteria...!"));
        return;
    }
    setText(name, code);
    setText(QStringLiteral("nm_") + name, description);
    if (name == u"sandi_jenis_penggunaan_apolo") {
        setText(QStringLiteral("slik_jenis_penggunaan"), rules::SlikUsageOfApolo(code));
        SlikCodeExit(QStringLiteral("slik_jenis_penggunaan"));
        // The permitted sectors depend on the usage, so a sector chosen under the previous usage
        // is dropped with its description and must be picked again. The exit does not clear it; it
        // runs even when the usage has not changed.
        setText(QStringLiteral("sandi_sektor_ekonomi_apolo"), QString());
        setText(QStringLiteral("nm_sandi_sektor_ekonomi_apolo"), QString());
        if (code == u"10") {
            setText(QStringLiteral("sandi_sumber_dana_pelunasan"), QStringLiteral("22"));
            ApoloCodeExit(QStringLiteral("sandi_sumber_dana_pelunasan"));
        }
    } else if (name == u"sandi_sektor_ekonomi_apolo") {
        // The sector code is passed to the SLIK page as it is, without the translation the usage
        // needs. This happens on a pick, not in ApoloCodeExit.
        setText(QStringLiteral("slik_sektor_ekonomi"), code);
        SlikCodeExit(QStringLiteral("slik_sektor_ekonomi"));
    }
    // Reached only by an accepted pick; an unknown field or a refused code returns earlier.
    markChanged();
}

// Fills the page through the ordinary field writes, so change handlers and code exits run as they
// would for input. A failed query raises from openOrThrow and the caller has to deal with it.
void LoanEntry::loadApoloPage(const QString& account)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT * FROM %1.apolo_f0600_kredit WHERE no_rekening=%2")
                                                .arg(DbName, Q(account)));
    q.openOrThrow();
    if (q.isEmpty())
        return;  // the new-loan defaults stay
    auto col = [&](const char* c) { return q.text(QString::fromLatin1(c)); };
    setText(QStringLiteral("kode_kelompok_kredit"), col("kode_kelompok_kredit"));
    // Pairs of entry field and column, whose names often differ. The order matters: the usage
    // precedes the repayment source, so when usage 10 presets 22, the stored source is written
    // afterwards and wins. The usage also precedes the sector, whose condition is built from it.
    const std::pair<const char*, const char*> codes[] = {
        {"sandi_jenis", "jenis"}, {"sandi_status_restrukturisasi", "status_restrukturisasi"},
        {"sandi_jenis_penggunaan_apolo", "jenis_penggunaan"}, {"sandi_hubungan_bank", "hubungan_bank"},
        {"sandi_sumber_dana_pelunasan", "sumber_dana_pelunasan"}, {"sandi_periode_pembayaran_pokok", "periode_pembayaran_pokok"},
        {"sandi_periode_pembayaran_bunga", "periode_pembayaran_bunga"}, {"sandi_kualitas", "kualitas"},
        {"sandi_jenis_debitur", "jenis_debitur"}, {"sandi_bank", "sandi_bank"}, {"sandi_sektor_ekonomi_apolo", "sektor_ekonomi"},
        {"sandi_kategori_usaha", "kategori_usaha"}, {"sandi_lokasi_penggunaan", "lokasi_penggunaan"},
        {"sandi_suku_bunga_cara_hitung", "suku_bunga_cara_hitung"}, {"sandi_golongan_penjamin", "golongan_penjamin"},
        {"sandi_status_bmpk", "status_bmpk"}, {"sandi_sifat_kredit_piutang", "sifat_kredit"},
        {"sandi_program_pemerintah", "kredit_program_pemerintah"}, {"sandi_sektor_kur", "sektor_kur"},
        {"sandi_lpbbti", "sandi_lpbbti"}, {"sandi_klasifikasi_aset", "klasifikasi_aset"}, {"sandi_jenis_ckpn", "jenis_ckpn"}};
    for (const auto& [fieldName, column] : codes) {
        setText(QString::fromLatin1(fieldName), col(column));
        // The result is ignored on purpose of continuing: a stored code that no longer passes
        // brings up the warning but stays in its field, and the remaining codes are still loaded.
        ApoloCodeExit(QString::fromLatin1(fieldName));
    }
    // These fields carry the same names as their columns, so one name serves both; the ckpn
    // amounts below are named differently and are set one by one.
    for (const char* amountName : {"bagian_dijamin", "agunan_likuid_nilai", "agunan_nonlikuid_nilai_ppap", "ppap_dibentuk",
                                   "ppap_kelebihan", "kelonggaran_tarik", "pendapatan_bunga_ditangguhkan", "cadangan_kerugian",
                                   "pyad", "pad"})
        setAmount(QString::fromLatin1(amountName), q.amount(QString::fromLatin1(amountName)));
    // A column without a valid date leaves the field's present date alone instead of emptying it.
    if (q.date(QStringLiteral("angsuran_pokok_pertama")).isValid())
        setDate(QStringLiteral("tgl_angsuran_pokok_pertama"), q.date(QStringLiteral("angsuran_pokok_pertama")));
    setAmount(QStringLiteral("ckpn_aset_baik"), q.amount(QStringLiteral("ckpn_baik")));
    setAmount(QStringLiteral("ckpn_aset_kurang"), q.amount(QStringLiteral("ckpn_kurang_baik")));
    setAmount(QStringLiteral("ckpn_aset_tidak"), q.amount(QStringLiteral("ckpn_tidak_baik")));
    for (const char* d : {"tgl_akad_awal", "tgl_akad_akhir"})
        if (q.date(QString::fromLatin1(d)).isValid())
            setDate(QString::fromLatin1(d), q.date(QString::fromLatin1(d)));
}

// Builds the row from the fields, but also queries the database for the office code, the identity
// number and the arrears. Those values are fixed when the script is built, not when it is
// executed.
QStringList LoanEntry::ApoloStatements(const QString& account) const
{
    const QString acc = Q(account);
    const QString customer = text(QStringLiteral("nasabah_id"));
    // These helpers return finished SQL literals. An invalid date becomes a bare null, which must
    // not be passed through Q, or it would turn into the text 'null'.
    auto t = [&](const char* name) { return Q(text(QString::fromLatin1(name))); };
    auto a = [&](const char* name) { return amount(QString::fromLatin1(name)).toSql(2); };
    auto d = [&](const char* name) {
        const QDate v = date(QString::fromLatin1(name));
        return v.isValid() ? SqlDate(v) : QStringLiteral("null");
    };
    // Calls a stored function of the DbName schema for this account at SystemDate. An empty answer
    // is written as '0', so the arrears columns do not receive an empty string.
    auto fn = [&](const char* function) {
        const QString v = GetSQLValue(QStringLiteral("SELECT %1.%2(%3, %4)").arg(DbName, QString::fromLatin1(function), acc,
                                                                                   SqlDate(SystemDate)));
        return Q(v.isEmpty() ? QStringLiteral("0") : v);
    };
    // Taken as text to keep the field's own decimals; the amount helper would give it two. A blank
    // rate is stored as '0'.
    const QString rate = text(QStringLiteral("jml_suku_bunga")).trimmed();
    // Column names with ready literals. The outstanding principal goes in twice: baki_debet adds
    // the principal arrears, baki_debet_neto does not. With a balance of 9,000,000 and arrears of
    // 500,000 they become 9,500,000 and 9,000,000. sandi_kantor follows the office the user is
    // logged in to, not a field of the loan. Some columns, such as plafon_efektif and
    // tgl_mulai_macet, get fixed values whatever the form shows.
    const std::vector<std::pair<QString, QString>> row = {
        {"sandi_kantor", Q(GetSQLValue(QStringLiteral("SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                           .arg(DbName, Q(LoginKodeKantor))))},
        {"nasabah_id", Q(customer)},
        {"no_identitas", Q(GetSQLValue(QStringLiteral("SELECT no_id FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, Q(customer))))},
        {"kode_kelompok_kredit", t("kode_kelompok_kredit")},
        {"no_rekening", acc},
        {"jenis", t("sandi_jenis")},
        {"status_restrukturisasi", t("sandi_status_restrukturisasi")},
        {"jenis_penggunaan", t("sandi_jenis_penggunaan_apolo")},
        {"hubungan_bank", t("sandi_hubungan_bank")},
        {"sumber_dana_pelunasan", t("sandi_sumber_dana_pelunasan")},
        {"periode_pembayaran_pokok", t("sandi_periode_pembayaran_pokok")},
        {"periode_pembayaran_bunga", t("sandi_periode_pembayaran_bunga")},
        {"jangka_waktu_mulai", d("tgl_cair")},
        {"jangka_waktu_jatuh_tempo", d("tgl_jt_tempo")},
        {"angsuran_pokok_pertama", d("tgl_angsuran_pokok_pertama")},
        {"kualitas", t("sandi_kualitas")},
        {"tgl_mulai_macet", Q(QStringLiteral("1900-01-01"))},
        {"jml_hari_tunggakan_pokok", fn("get_tunggakan_pokok_hari")},
        {"jml_hari_tunggakan_bunga", fn("get_tunggakan_bunga_hari")},
        {"nominal_tunggakan_pokok", fn("get_tunggakan_pokok_value")},
        {"nominal_tunggakan_bunga", fn("get_tunggakan_bunga_value")},
        {"jenis_debitur", t("sandi_jenis_debitur")},
        {"sandi_bank", t("sandi_bank")},
        {"sektor_ekonomi", t("sandi_sektor_ekonomi_apolo")},
        {"kategori_usaha", t("sandi_kategori_usaha")},
        {"lokasi_penggunaan", t("sandi_lokasi_penggunaan")},
        {"suku_bunga_persentase", Q(rate.isEmpty() ? QStringLiteral("0") : rate)},
        {"suku_bunga_cara_hitung", t("sandi_suku_bunga_cara_hitung")},
        {"golongan_penjamin", t("sandi_golongan_penjamin")},
        {"bagian_dijamin", a("bagian_dijamin")},
        {"agunan_likuid_nilai", a("agunan_likuid_nilai")},
        {"agunan_nonlikuid_nilai_ppap", a("agunan_nonlikuid_nilai_ppap")},
        {"kelonggaran_tarik", a("kelonggaran_tarik")},
        {"plafon_awal", a("plafond")},
        {"plafon_efektif", QStringLiteral("0")},
        {"baki_debet", (amount(QStringLiteral("saldo_baki_debet")) + amount(QStringLiteral("tunggakan_pokok"))).toSql(2)},
        {"provisi_belum_amortisasi", a("jml_provisi")},
        {"biaya_transaksi_belum_amortisasi", QStringLiteral("0")},
        {"pendapatan_bunga_ditangguhkan", a("pendapatan_bunga_ditangguhkan")},
        {"cadangan_kerugian", a("cadangan_kerugian")},
        {"baki_debet_neto", a("saldo_baki_debet")},
        {"ppap_dibentuk", a("ppap_dibentuk")},
        {"ppap_kelebihan", a("ppap_kelebihan")},
        {"pyad", a("pyad")},
        {"pad", a("pad")},
        {"status_bmpk", t("sandi_status_bmpk")},
        {"sifat_kredit", t("sandi_sifat_kredit_piutang")},
        {"kredit_program_pemerintah", t("sandi_program_pemerintah")},
        {"sektor_kur", t("sandi_sektor_kur")},
        {"tgl_akad_awal", d("tgl_akad_awal")},
        {"tgl_akad_akhir", d("tgl_akad_akhir")},
        {"sandi_lpbbti", t("sandi_lpbbti")},
        {"ckpn_baik", a("ckpn_aset_baik")},
        {"ckpn_kurang_baik", a("ckpn_aset_kurang")},
        {"ckpn_tidak_baik", a("ckpn_aset_tidak")},
        {"klasifikasi_aset", t("sandi_klasifikasi_aset")},
        {"jenis_ckpn", t("sandi_jenis_ckpn")},
    };
    // One statement, closed with its own semicolon so that it can be placed among others in the
    // save's script.
    return {rules::ApoloRowStatement(DbName, row) + u';'};
}

}  // namespace loan
