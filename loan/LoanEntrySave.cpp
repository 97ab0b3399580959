// The loan entry's save: its checks in their order, the new loan's script
// and the statements that a change of a stored loan writes.

#include "core/CustomerScreening.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/LoanEntry.h"
#include "loan/LoanLiens.h"
#include "loan/rules/LoanEntryRules.h"

namespace loan {

namespace {

// Each kind fixes both how LoanRowAssignments reads the form field and how the value stands in the
// SQL. Number, Whole and ItemIndex go in without quotes, so only text that MySQL can read as a
// number may reach them. A new kind also needs its own case in the switch there.
enum class ColumnKind {
    Text,      // the field's text, quoted
    Number,    // the field's value as plain decimal text
    Whole,     // the whole part of the field's value
    Date,      // 'yyyy-mm-dd'
    Code,      // the text before " - ", quoted
    YesNo,     // a check box as 'Y' / 'N'
    OneZero,   // a check box as '1' / '0'
    Item,      // a combo box's item text, quoted
    ItemIndex, // a combo box's position
};

// One pairing of a loan column with a form field. The pairing need not be one to one: tgl_cair
// feeds TGL_REALISASI and both insurance start dates, kd_kantor feeds two office columns, and
// jml_provisi feeds PROVISI as well as SALDO_AKHIR_PROVISI.
struct SaveColumn {
    const char* column;
    const char* field;
    ColumnKind kind;
};

// The loan row's columns that come from the form, in the order of the
// creating statement (a change writes the same columns).
const SaveColumn kSaveColumns[] = {
    {"NO_ALTERNATIF", "no_alternatif", ColumnKind::Text},
    {"NASABAH_ID", "nasabah_id", ColumnKind::Text},
    {"PENJAMIN", "nama_penjamin", ColumnKind::Text},
    {"PEKERJAAN_PENJAMIN", "pekerjaan_penjamin", ColumnKind::Text},
    {"JML_PINJAMAN", "jml_pinjaman", ColumnKind::Number},
    {"JML_MARK_UP", "jml_markup", ColumnKind::Number},
    // SUKU_BUNGA_PER_TAHUN: the loan row keeps the yearly rate in suku_bunga.
    {"suku_bunga", "jml_suku_bunga", ColumnKind::Number},
    {"SATUAN_WAKTU_ANGSURAN", "kd_satuanwaktu", ColumnKind::Text},
    {"PERIODE_ANGSURAN", "freq_tagihan", ColumnKind::Whole},
    {"JML_ANGSURAN", "jml_angsuran", ColumnKind::Whole},
    {"KODE_PRODUK", "kd_produk", ColumnKind::Text},
    {"TYPE_KREDIT", "kd_typekredit", ColumnKind::Text},
    {"TGL_REALISASI", "tgl_cair", ColumnKind::Date},
    {"tgl_pengikatan", "tgl_pengikatan", ColumnKind::Date},
    {"TGL_JATUH_TEMPO", "tgl_jt_tempo", ColumnKind::Date},
    {"PROVISI", "jml_provisi", ColumnKind::Number},
    {"TABUNGAN", "jml_tab_wajib", ColumnKind::Number},
    {"MATERAI", "jml_materai", ColumnKind::Number},
    {"PREMI", "jml_pot_foto", ColumnKind::Number},
    {"NOTARIEL", "jml_pot_notaris", ColumnKind::Number},
    {"ADM_LAINNYA", "jml_adm", ColumnKind::Number},
    {"KODE_GROUP1", "nm_group1", ColumnKind::Code},
    {"KODE_GROUP2", "nm_group2", ColumnKind::Code},
    {"kode_ao_ro", "nm_ao_ro", ColumnKind::Code},
    {"KODE_GROUP3", "nm_group3", ColumnKind::Code},
    {"KODE_GROUP4", "nm_group4", ColumnKind::Code},
    {"KODE_GROUP5", "nm_group5", ColumnKind::Code},
    {"KODE_GROUP6", "nm_group6", ColumnKind::Code},
    {"KODE_GROUP7", "nm_group7", ColumnKind::Code},
    {"KODE_chanelling", "nm_chanelling", ColumnKind::Code},
    {"kode_so", "nm_so", ColumnKind::Code},
    {"rekomendasi_ca", "chk_rekomendasi_CA", ColumnKind::YesNo},
    {"jml_rekomendasi", "jml_rekomendasi_ca", ColumnKind::Number},
    {"keterangan_ca", "ket_rekomendasi_ca", ColumnKind::Text},
    {"KETERANGAN", "keterangan", ColumnKind::Text},
    {"NOREK_TABUNGAN", "no_rek_tab", ColumnKind::Text},
    {"TGL_TAGIHAN", "tgl_tagih", ColumnKind::Whole},
    {"ADM_PER_BLN", "jml_adm_perbulan", ColumnKind::Number},
    {"NAMA_PASANGAN", "nama_pasangan", ColumnKind::Text},
    {"ALAMAT_PASANGAN", "alamat_pasangan", ColumnKind::Text},
    {"PEKERJAAN_PASANGAN", "pekerjaan_pasangan", ColumnKind::Text},
    {"STATUS_PASANGAN", "cb_pasangan", ColumnKind::Item},
    {"JENIS_AGUNAN", "kode_jenis_agunan", ColumnKind::Text},
    {"KUANTUM_AGUNAN", "jml_quantum_agunan", ColumnKind::Number},
    {"IKATAN_AGUNAN", "kode_ikatan_agunan", ColumnKind::Text},
    {"NILAI_TAKSASI_AGUNAN", "nilai_taksasi", ColumnKind::Number},
    {"KODE_ASURANSI", "kd_kreasuransi", ColumnKind::Text},
    {"NILAI_ASURANSI", "jml_nilai_pertanggungan", ColumnKind::Number},
    {"tgl_mulai_asuransi", "tgl_cair", ColumnKind::Date},
    {"jkw_asuransi", "jml_jkw_asuransi", ColumnKind::Whole},
    {"tgl_jt_asuransi", "tgl_jt_asuransi", ColumnKind::Date},
    {"kode_asuransi_jiwa", "kd_kreasuransi_jiwa", ColumnKind::Text},
    {"nilai_asuransi_jiwa", "jml_nilai_pertanggungan_jiwa", ColumnKind::Number},
    {"tgl_mulai_asuransi_jiwa", "tgl_cair", ColumnKind::Date},
    {"jkw_asuransi_jiwa", "jml_jkw_asuransi_jiwa", ColumnKind::Whole},
    {"tgl_jt_asuransi_jiwa", "tgl_jt_asuransi_jiwa", ColumnKind::Date},
    {"berat_asuransi_jiwa", "jml_berat_badan_asuransi_jiwa", ColumnKind::Number},
    {"tinggi_asuransi_jiwa", "jml_tinggi_badan_asuransi_jiwa", ColumnKind::Number},
    {"IS_ADVANCE", "chk_is_advance", ColumnKind::OneZero},
    {"TYPE_KOLEK", "kd_typekolek", ColumnKind::Text},
    {"GRACE_PERIOD", "grace_periode", ColumnKind::Whole},
    {"NOREK_TAWAB", "no_rek_tab_wajib", ColumnKind::Text},
    {"KODE_SUMBER_DANA", "kd_sumberdana", ColumnKind::Text},
    {"POTONGAN_TABUNGAN", "jml_potongan_tabungan", ColumnKind::Number},
    {"PERSEN_DIJAMINKAN", "persen_dijamin", ColumnKind::Number},
    {"KODE_KANTOR", "kd_kantor", ColumnKind::Text},
    {"kode_kantor_internal", "kd_kantor", ColumnKind::Text},
    {"KODE_INTEGRASI", "kd_integrasi", ColumnKind::Text},
    {"NO_REKENING", "no_rekening", ColumnKind::Text},
    {"nilai_njop_agunan", "nilai_njop", ColumnKind::Number},
    {"norek_deposito", "no_rek_deposito", ColumnKind::Text},
    {"dep_yg_dijaminkan", "jml_saldo_yang_dijaminkan", ColumnKind::Number},
    {"norek_deposito2", "no_rek_deposito2", ColumnKind::Text},
    {"dep_yg_dijaminkan2", "jml_saldo_yang_dijaminkan2", ColumnKind::Number},
    {"no_spk", "no_spk", ColumnKind::Text},
    {"IDENTITAS_PENJAMIN", "no_identitas_penjamin", ColumnKind::Text},
    {"NPWP_PENJAMIN", "npwp_penjamin", ColumnKind::Text},
    {"potongan1", "jml_pot_ass_motor", ColumnKind::Number},
    {"potongan2", "jml_pot_ass_mobil", ColumnKind::Number},
    {"potongan3", "jml_pot_fiducia", ColumnKind::Number},
    {"ALAMAT_PENJAMIN", "alamat_penjamin", ColumnKind::Text},
    {"payment", "future_value", ColumnKind::Number},
    {"potongan4", "jml_pot_ass_rumah", ColumnKind::Number},
    {"SALDO_AKHIR_PROVISI", "jml_provisi", ColumnKind::Number},
    {"tujuan_usaha", "tujuan_usaha", ColumnKind::Text},
    {"PERC_DENDA", "jml_persen_denda", ColumnKind::Number},
    {"NO_ID_PASANGAN", "no_ktp_pasangan", ColumnKind::Text},
    {"potongan5", "jml_pot_5", ColumnKind::Number},
    {"potongan6", "jml_pot_6", ColumnKind::Number},
    {"potongan7", "jml_pot_7", ColumnKind::Number},
    {"potongan8", "jml_pot_8", ColumnKind::Number},
    {"potongan9", "jml_pot_9", ColumnKind::Number},
    {"potongan10", "jml_pot_10", ColumnKind::Number},
    {"potongan11", "jml_pot_11", ColumnKind::Number},
    {"potongan12", "jml_pot_12", ColumnKind::Number},
    {"biaya_transaksi", "jml_biaya_transaksi", ColumnKind::Number},
    {"ket_biaya", "ket_biaya", ColumnKind::Text},
    {"nama_pasangan_penjamin", "nama_pasangan_penjamin", ColumnKind::Text},
    {"alamat_pasangan_penjamin", "alamat_pasangan_penjamin", ColumnKind::Text},
    {"pekerjaan_pasangan_penjamin", "pekerjaan_pasangan_penjamin", ColumnKind::Text},
    {"status_pasangan_penjamin", "cb_pasangan_penjamin", ColumnKind::Item},
    {"no_id_pasangan_penjamin", "no_ktp_pasangan_penjamin", ColumnKind::Text},
    {"tgl_penilaian_agunan", "tgl_penilaian", ColumnKind::Date},
    {"no_sppk", "no_sppk", ColumnKind::Text},
    {"harga_pasar", "harga_pasar", ColumnKind::Number},
    {"nilai_apht_agunan", "nilai_apht", ColumnKind::Number},
    {"status_kredit", "cb_status_kredit", ColumnKind::Item},
    {"no_rekening_old", "status_no_rekening", ColumnKind::Text},
    {"tunggakan_no_rek_old", "tunggakan_no_rek_old", ColumnKind::Number},
    {"no_rekening_old_suku_bunga", "suku_bunga_no_rek_old", ColumnKind::Number},
    {"no_rekening_old_tunggakan_bunga", "tunggakan_bunga_no_rek_old", ColumnKind::Number},
    {"no_rekening_old_tunggakan_denda", "tunggakan_denda_no_rek_old", ColumnKind::Number},
    {"no_rekening_old_tunggakan_lainnya", "tunggakan_lainnya_no_rek_old", ColumnKind::Number},
    {"no_rekening_old_ft_hari", "tunggakan_hari_no_rek_old", ColumnKind::Whole},
    {"jml_pendapatan_notaris", "jml_pendapatan_notaris", ColumnKind::Number},
    {"SUKU_BUNGA2_PER_TAHUN", "jml_suku_bunga2", ColumnKind::Number},
    {"SUKU_BUNGA3_PER_TAHUN", "jml_suku_bunga3", ColumnKind::Number},
    {"PERSEN_POKOK1", "persen_pokok1", ColumnKind::Number},
    {"PERSEN_POKOK2", "persen_pokok2", ColumnKind::Number},
    {"PERSEN_POKOK3", "persen_pokok3", ColumnKind::Number},
    {"JML_ANGSURAN1", "jml_angsuran1", ColumnKind::Number},
    {"JML_ANGSURAN2", "jml_angsuran2", ColumnKind::Number},
    {"no_addendum_old", "no_addendum_no_rek_old", ColumnKind::Text},
    {"tgl_addendum_old", "dt_tgl_addendum_no_rek_old", ColumnKind::Date},
    {"suku_bunga_vs", "jml_suku_bunga_konversi", ColumnKind::Number},
    {"flg_annuitas", "cb_typesukubunga", ColumnKind::ItemIndex},
    {"jml_angsuran_per", "jml_angsuran_per", ColumnKind::Number},
    {"jml_eir", "jml_eir_bulan", ColumnKind::Number},
    {"application_id", "application_id", ColumnKind::Text},
};

// Columns a new loan starts with whatever the form holds: balances,
// counters and the fields later processes fill.
const char* const kNewLoanZeros[] = {
    "MIGRASI_POKOK_SALDO_AWAL", "MIGRASI_BUNGA_SALDO_AWAL", "MIGRASI_BUNGA_TUNGGAKAN_AWAL", "MIGRASI_DENDA_TUNGGAKAN_AWAL",
    "MIGRASI_ADMIN_TUNGGAKAN_AWAL", "saldo_akhir", "BUNGA_SALDO_AKHIR", "KOLEKTIBILITAS", "SALDO_AKHIR_TEMP1",
    "SALDO_AKHIR_TEMP2", "SALDO_AKHIR_TEMP3", "SALDO_AKHIR_TEMP4", "SALDO_AKHIR_TEMP5", "SALDO_AKHIR_TEMP6",
    "SALDO_AKHIR_TEMP7", "SALDO_AKHIR_TEMP8", "SALDO_AKHIR_TEMP9", "SALDO_AKHIR_TEMP10", "SALDO_AKHIR_TEMP11",
    "SALDO_AKHIR_TEMP12", "SALDO_AKHIR_TEMP13", "SALDO_AKHIR_TEMP14", "JML_ANGSURAN_TEMP1", "JML_ANGSURAN_TEMP2",
    "JML_ANGSURAN_TEMP3", "JML_ANGSURAN_TEMP4", "FT_POKOK_TEMP1", "FT_BUNGA_TEMP1", "DEBIUS", "RECHEDULLING",
    "SIMP_YG_DIJAMINKAN", "NISBAH_PEMINJAM", "NISBAH_LEMBAGA", "NISBAH_PROYEKSI", "SIMP1_YG_DIJAMINKAN",
    "SIMP2_YG_DIJAMINKAN", "SIMP3_YG_DIJAMINKAN", "POTONGAN_POKOK", "POTONGAN_BUNGA", "POTONGAN_ANGS_KE", "POTONGAN_DENDA",
    "SALDO_AWAL_PROVISI", "NOMIN_YAD", "BUNGA_YAD", "tunggakan_bunga", "MIg_tunggakan_bunga", "SALDO_AWAL_PYD",
    "AMORTISASI_BLN_INI", "KOREKSI_SALDO_AKHIR_PROVISI", "SALDO_DEBIUS", "SALDO_PENYESUAIAN", "FT_JT_TEMP",
    "ACCRU_YAD_TEMP", "NOMIN_YAD_TEMP", "BUNGA_YAD_TEMP", "saldo_bunga_yad", "SALDO_JAM_KREDIT", "POTONGAN_BAYAR_POKOK",
    "POTONGAN_BAYAR_BUNGA", "anggaran_pyad", "pengembalian_pyad", "migrasi_saldo_akhir_debius", "saldo_akhir_denda",
    "saldo_akhir_debius", "potongan_pelunasan_pokok", "potongan_pelunasan_bunga", "plafond",
    "tunggakan_pokok_angs_kolektif", "tunggakan_bunga_angs_kolektif", "BARIS_KARTU", "ANGS_POKOK", "ANGS_BUNGA", "ANGS_ADM",
    "potongan_pelunasan_pokok1", "potongan_pelunasan_bunga1", "bunga_accrual_pyad", "migrasi_saldo_awal_provisi",
    "bayar_lebih_tabungan", "bayar_lebih_tunai", "migrasi_angsuran_ke", "saldo_akhir_denda_ama", "potongan_saldo_tab",
    "potongan_minimal_tab", "potongan_saldo_kre", "NILAI_ASURANSI1"};
// Written as '' rather than NULL for a new loan. A column may stand in only one of these lists or
// in kSaveColumns: MySQL refuses an INSERT ... SET that names a column twice, and names that
// differ only in case count as the same column.
const char* const kNewLoanEmpty[] = {
    "KOLEKTIBILITAS_TEMP", "rek_tab_premi", "rek_tab_notariel", "rek_tab_potongan1", "rek_tab_potongan2", "rek_tab_potongan3",
    "NOREK_TABUNGAN_DIJAMIN", "NOREK_TABUNGAN1_DIJAMIN", "NOREK_TABUNGAN2_DIJAMIN", "NOREK_TABUNGAN3_DIJAMIN", "AGUNAN_DESC",
    "CAD_KODPFO", "CAD", "CAD2", "no_rekening_baru", "no_rekening_tab", "kolek_reschedulling", "norek_potongan_pelunasan",
    "FLAG_SID", "norek_potongan_pelunasan1", "alamat_usaha", "NO_ALTERNATIF_SID", "rek_tab_potongan4"};
// Date columns that have no value yet on a new loan; they get the placeholder '1900-01-01' instead
// of NULL.
const char* const kNewLoanOldDates[] = {"TANGGAL_TEMP1", "TANGGAL_TEMP2", "TGL_DEBIUS", "POTONGAN_TGL_TAGIHAN"};

// An unset date becomes the bare word NULL. Quoted, it would be the text 'NULL' and no date.
QString saveDate(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }

// The 32 columns of an amortisation row as the copies list them.
const QString& saveEirColumns()
{
    // Built on the first call and shared afterwards. The list must keep starting with exactly
    // "no_trans, no_rekening,": ScheduleStatements searches for that text to put the loan's number
    // in place of the second column.
    static const QString c = QStringLiteral(
        "no_trans, no_rekening, my_kode_trans, tgl_trans, angke, estimasi_arus_kas, nilai_kini_arus_kas, saldo_awal_arus_kas, "
        "bunga_efektif, pokok, bunga, amortisasi_eir, saldo_akhir_arus_kas, baki_debet_seharusnya, provisi, saldo_provisi, "
        "adm, saldo_adm, biaya, saldo_biaya, komposisi_provisi, komposisi_adm, komposisi_biaya, eir_provisi, saldo_eir_provisi, "
        "eir_adm, saldo_eir_adm, eir_biaya, saldo_eir_biaya, selisih_provisi, selisih_adm, selisih_biaya");
    return c;
}

// Only the exact value YA turns amortisation on; a different spelling or lower case counts as off,
// as does the default TIDAK.
bool saveEirOn() { return GetParam(QStringLiteral("AKTIF_AMORTISASI_EIR"), QStringLiteral("TIDAK")) == QStringLiteral("YA"); }

// Collects the deposits that the form pledges, at most two. A blank account number gives no entry,
// whatever its amount says, and the last member tells the second deposit field from the first:
// with only no_rek_deposito2 filled, the result is one pledge flagged true. The checks and
// NewLoanScript both take their pledges from here, so what is checked is also what is written.
std::vector<Pledge> formPledges(const LoanEntry& e)
{
    std::vector<Pledge> out;
    if (!IsBlank(e.text(QStringLiteral("no_rek_deposito"))))
        out.push_back({e.text(QStringLiteral("no_rek_deposito")).trimmed(), e.amount(QStringLiteral("jml_saldo_yang_dijaminkan")), false});
    if (!IsBlank(e.text(QStringLiteral("no_rek_deposito2"))))
        out.push_back({e.text(QStringLiteral("no_rek_deposito2")).trimmed(), e.amount(QStringLiteral("jml_saldo_yang_dijaminkan2")), true});
    return out;
}

// A satellite that has registered no statements hook adds nothing to the script, so callers can
// append the result without asking first.
QStringList satelliteStatements(LoanSatellite s, const LoanEntry& e, const QString& account, bool newLoan)
{
    const auto& hook = SatelliteHooks(s).statements;
    return hook ? hook(e, account, newLoan) : QStringList();
}

}  // namespace

// Builds the "column=value" list that serves both INSERT ... SET and UPDATE ... SET. The values
// come from the form's current fields, the loan number included, so the form must already hold the
// final number when this runs. The newLoan flag decides whether the starting values are added or
// the stored status is kept.
QStringList LoanEntry::LoanRowAssignments(bool newLoan) const
{
    QStringList out;
    auto put = [&](const QString& column, const QString& value) { out << column + u'=' + value; };
    for (const SaveColumn& c : kSaveColumns) {
        const QString name = QString::fromLatin1(c.field);
        const QString column = QString::fromLatin1(c.column);
        switch (c.kind) {
        case ColumnKind::Text: put(column, Q(text(name))); break;
        case ColumnKind::Number: put(column, text(name)); break;
        case ColumnKind::Whole: put(column, QString::number(whole(name))); break;
        case ColumnKind::Date: put(column, saveDate(date(name))); break;
        // Only the code is stored: an entry such as "12 - Retail" is written as '12'.
        case ColumnKind::Code: put(column, Q(codeOf(name))); break;
        case ColumnKind::YesNo: put(column, Q(checked(name) ? QStringLiteral("Y") : QStringLiteral("N"))); break;
        case ColumnKind::OneZero: put(column, Q(checked(name) ? QStringLiteral("1") : QStringLiteral("0"))); break;
        case ColumnKind::Item: put(column, Q(text(name))); break;
        // A combo box with nothing selected has index -1; it is stored as 0, the same as its first
        // item.
        case ColumnKind::ItemIndex: put(column, QString::number(std::max(index(name), 0))); break;
        }
    }
    // The verification flag is written bare; an empty combo is refused by
    // the save's checks before any statement is built.
    put(QStringLiteral("VERIFIKASI"), text(QStringLiteral("cb_verifikasi")).isEmpty() ? QStringLiteral("0")
                                                                                        : text(QStringLiteral("cb_verifikasi")));
    // The position counts from 0 and the column from 1: the third item, index 2, is stored as '3'.
    // No selection, index -1, is raised to 0 first and stored as '1'.
    put(QStringLiteral("no_rekening_old_kolek"), Q(QString::number(std::max(index(QStringLiteral("cb_status_kolektibilitas")), 0) + 1)));
    // The order of the pointers decides the column, so KreAgunanId1 goes to AGUNAN_ID1 and so on
    // up to 5. All five are written each time, so an identifier cleared on the form is cleared in
    // the row too.
    const QString* ids[] = {&KreAgunanId1, &KreAgunanId2, &KreAgunanId3, &KreAgunanId4, &KreAgunanId5};
    for (int i = 0; i < 5; ++i)
        put(QStringLiteral("AGUNAN_ID%1").arg(i + 1), Q(*ids[i]));
    // These starting values belong to the INSERT alone. In an UPDATE they would set the balances
    // and counters of a running loan back to zero.
    if (newLoan) {
        put(QStringLiteral("USERID"), Q(LoginUserId));
        put(QStringLiteral("STATUS"), QStringLiteral("5"));
        for (const char* c : kNewLoanZeros)
            put(QString::fromLatin1(c), QStringLiteral("0"));
        for (const char* c : kNewLoanEmpty)
            put(QString::fromLatin1(c), QStringLiteral("''"));
        for (const char* c : kNewLoanOldDates)
            put(QString::fromLatin1(c), QStringLiteral("'1900-01-01'"));
        put(QStringLiteral("PHOTO_LOKASI"), QStringLiteral("null"));
        put(QStringLiteral("PHOTO_JAMINAN"), QStringLiteral("null"));
    } else {
        // A change writes back the status held in storedStatus instead of the 5 of a new loan. Of
        // the columns in kNewLoanZeros only the two below are reset here; the others keep what the
        // row holds.
        put(QStringLiteral("STATUS"), QString::number(storedStatus));
        put(QStringLiteral("DEBIUS"), QStringLiteral("0"));
        put(QStringLiteral("NILAI_ASURANSI1"), QStringLiteral("0"));
    }
    return out;
}

// Turns the working schedule into the loan's bills and clears the working rows. The order matters:
// the bills are selected from kre_jadwal_angsuran, so its rows may be deleted only after the
// INSERT. Put the delete first and the loan would be stored with no bills at all.
QStringList LoanEntry::ScheduleStatements(const QString& account, bool newLoan) const
{
    Q_UNUSED(newLoan);
    QStringList out;
    const QString acc = Q(account);
    // The number under which the schedule rows were built can differ from the one the loan is
    // saved under, for instance when saveNewLoan had to take the next number. Rows are therefore
    // read under this number and written under the account passed in.
    const QString from = scheduleAccount_.isEmpty() ? account : scheduleAccount_;
    // Without a newly generated schedule the stored bills stay as they are; only the working rows
    // are cleared further down.
    if (KreScheduleGenerated == 1) {
        // Only rows with transaction code 200, the bills, are replaced. The loan's other
        // transactions in kretrans stay.
        out << QStringLiteral("delete from %1.kretrans where my_kode_trans=\"200\" and no_rekening=%2;").arg(DbName, acc);
        // One bill per working row, in the order the schedule grid shows
        // them; each takes a new identifier of its own.
        const QString verifikasi = text(QStringLiteral("cb_verifikasi")).isEmpty() ? QStringLiteral("0")
                                                                                    : text(QStringLiteral("cb_verifikasi"));
        // The bill takes its number, date and amounts from the working row, while the account,
        // verification flag and user come from this save. The row for instalment 3 gets the remark
        // "Tagihan Ke 3". scheduleOrder_ is placed in the statement as it is, so it must hold a
        // valid ORDER BY list.
        out << QStringLiteral(
                   "INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, angsuran_ke, pokok, bunga, "
                   "provisi, adm_lainnya, biaya_transaksi, keterangan, verifikasi, userid, kode_trans, debius, accrual, "
                   "posted_to_gl, bunga_tunggakan, bunga_efektif, amortisasi_eir, komposisi_provisi, komposisi_adm, "
                   "komposisi_biaya, eir_provisi, eir_adm, eir_biaya, created_at) "
                   "SELECT %1.get_next_id(), tgl_trans, %2, '200', angsuran_ke, angsuran_pokok, angsuran_bunga, provisi, adm, "
                   "biaya, CONCAT('Tagihan Ke ', angsuran_ke), %3, %4, '201', 0, '', 1, 0, bunga_efektif, amortisasi_eir, "
                   "komposisi_provisi, komposisi_adm, komposisi_biaya, eir_provisi, eir_adm, eir_biaya, NOW() "
                   "FROM %1.kre_jadwal_angsuran WHERE no_rekening = %5 ORDER BY %6;")
                   .arg(DbName, acc, verifikasi, Q(LoginUserId), Q(from), scheduleOrder_);
    }
    // Runs whether or not a schedule was generated, so no working rows remain under the saved
    // number. When they were built under another number, that one is cleared as well.
    out << QStringLiteral("delete from %1.kre_jadwal_angsuran  WHERE no_rekening=%2;").arg(DbName, acc);
    if (from != account)
        out << QStringLiteral("delete from %1.kre_jadwal_angsuran  WHERE no_rekening=%2;").arg(DbName, Q(from));
    // Without amortisation the stored amortisation rows of a loan are not
    // this form's to touch.
    if (saveEirOn() && !KreTempAmorEirTable.isEmpty()) {
        // The stored amortisation rows are replaced as a whole by those of the working table. This
        // branch is skipped when that table has no name yet, since the INSERT would then have
        // nothing to read from.
        out << QStringLiteral("delete from %1.kre_jadwal_amortisasi_eir WHERE no_rekening=%2;").arg(DbName, acc);
        QString select = saveEirColumns();
        // The target list keeps the column name while the select list gets the quoted loan number
        // in its place: "no_trans, no_rekening, my_kode_trans" turns into "no_trans, 'A',
        // my_kode_trans" for loan A. If the searched text no longer matched, nothing would be
        // replaced and the rows would be copied under the number they were built with.
        select.replace(QStringLiteral("no_trans, no_rekening,"), QStringLiteral("no_trans, ") + acc + u',');
        out << QStringLiteral("INSERT INTO %1.kre_jadwal_amortisasi_eir (%2) SELECT %3 FROM %4 WHERE no_rekening=%5;")
                   .arg(DbName, saveEirColumns(), select, KreTempAmorEirTable, Q(from));
    }
    return out;
}

// Replaces the loan's links as a whole, and only when KreParipasuChanged is 1; otherwise the
// stored links are left alone. The SELECT does not filter on the working row's own no_rekening, so
// links picked under an earlier number follow the loan to its final one. For loan A with working
// rows to B and C the table ends with A-B and A-C; with an empty working copy the delete alone
// takes effect.
QStringList LoanEntry::PariPassuStatements(const QString& account, bool newLoan) const
{
    Q_UNUSED(newLoan);
    if (KreParipasuChanged != 1)
        return {};
    return {QStringLiteral("delete from %1.kre_paripasu WHERE no_rekening=%2;").arg(DbName, Q(account)),
            // Every working row goes under this loan, never a link of the
            // loan to itself.
            QStringLiteral("INSERT INTO %1.kre_paripasu (no_rekening, no_rek_paripasu, tgl_pengikatan) SELECT %2, "
                           "no_rek_paripasu, tgl_pengikatan FROM %3 WHERE no_rek_paripasu<>%2;")
                .arg(DbName, Q(account), KreTempTable)};
}

// Works like the pari passu links: nothing unless KreNdkChanged is 1, then delete and copy anew.
// Rows whose jumlah is zero, negative or NULL are not copied, so setting an amount to 0 removes
// its stored row. The ORDER BY keeps each kode_group_ndk together, with the higher is_group values
// first.
QStringList LoanEntry::NdkStatements(const QString& account, bool newLoan) const
{
    Q_UNUSED(newLoan);
    if (KreNdkChanged != 1)
        return {};
    return {QStringLiteral("delete from %1.kre_ndk_trans WHERE no_rekening=%2;").arg(DbName, Q(account)),
            QStringLiteral("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) SELECT %2, ndk_id, "
                           "kode_group_ndk, jumlah FROM %3 WHERE jumlah > 0 ORDER BY kode_group_ndk, is_group DESC, no_urut;")
                .arg(DbName, Q(account), KreTempNdkTable)};
}

// The whole script for a new loan. The account argument and the form's no_rekening field must be
// equal: the loan row takes its number from the field, while the pledges, bills and links take it
// from the argument. If they differed, those rows would belong to a loan that does not exist under
// that number.
QStringList LoanEntry::NewLoanScript(const QString& account) const
{
    QStringList s = NewScript();
    s << PledgeStatements(account, formPledges(*this));
    // The two arguments are passed to a single arg call on purpose: Qt then fills both places in
    // one pass, so a "%1" typed into a text field stays as typed. Chained calls would replace it.
    s << QStringLiteral("INSERT INTO %1.kredit  SET %2;").arg(DbName, LoanRowAssignments(true).join(QStringLiteral(", ")));
    s << satelliteStatements(LoanSatellite::Collateral, *this, account, true);
    s << CollateralStatements(account);
    s << ScheduleStatements(account, true);
    s << PariPassuStatements(account, true);
    s << NdkStatements(account, true);
    for (LoanSatellite sat : {LoanSatellite::Groups, LoanSatellite::Slik, LoanSatellite::Apolo})
        s << satelliteStatements(sat, *this, account, true);
    s << SlikStatements(account, true);
    s << ApoloStatements(account);
    return s;
}

// The statements for a loan that is already stored. Unlike NewLoanScript, the list holds neither
// the opening statements of NewScript nor the pledge statements, so it is not a complete script by
// itself. The pari passu and NDK rows go by the number in the browser's row, the others by the
// number on the form.
QStringList LoanEntry::ChangeStatements(const BrowserRow& row) const
{
    const QString account = text(QStringLiteral("no_rekening"));
    QStringList s;
    s << QStringLiteral("UPDATE %1.kredit SET %2 WHERE NO_REKENING=%3;")
             .arg(DbName, LoanRowAssignments(false).join(QStringLiteral(", ")), Q(account));
    s << satelliteStatements(LoanSatellite::Collateral, *this, account, false);
    s << CollateralStatements(account);
    s << ScheduleStatements(account, false);
    s << PariPassuStatements(row.no_rekening, false);
    s << NdkStatements(row.no_rekening, false);
    for (LoanSatellite sat : {LoanSatellite::Groups, LoanSatellite::Slik, LoanSatellite::Apolo})
        s << satelliteStatements(sat, *this, account, false);
    s << SlikStatements(account, false);
    s << ApoloStatements(account);
    return s;
}

// Stores the loan in one transaction that begins before the pledges are checked. True means that
// the loan is stored; after false bt_saveClick keeps the form open.
bool LoanEntry::saveNewLoan()
{
    // The default given here covers a setting that does not exist; one that exists but is blank is
    // caught by the test that follows.
    QString numberTemplate = GetSetting(QString(), QStringLiteral("KRE_TEMPLATE_NO_REKENING"), QStringLiteral("###.[999999]"));
    if (IsBlank(numberTemplate))
        numberTemplate = QStringLiteral("###.[999999]");
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // A transaction still open on this shared connection is ended first, so that the locks and the
    // script of this save start from a clean state.
    if (c.inTransaction())
        c.rollback();
    if (!c.startTransaction()) {
        ShowMsg(2, c.lastError().text());
        return false;
    }
    // Ends the transaction on the ways out that do not commit, such as the pledge refusal below,
    // which returns without a rollback of its own. The deposits would otherwise stay locked.
    zdb::RollbackOpenTransaction rollback{c};

    // The deposits stay locked until the loan is stored: no other loan can
    // pledge what this one is counted on.
    const QString refusal = CheckPledges(c, {}, formPledges(*this));
    if (!refusal.isEmpty()) {
        ShowMsg(2, refusal);
        emit pageRequested(QStringLiteral("tab_datajaminan"));
        return false;
    }
    QString account = text(QStringLiteral("no_rekening"));
    SaveOptions o;
    o.question = SaveQuestion::Simpan;
    o.errorFirst = true;
    // A number that the template proposed here and another workstation
    // stored meanwhile is never a reason to fail: the loan takes the next
    // number, inside the same transaction.
    o.mend = [&](const QString&, QStringList& script) {
        // Only a number that the form itself proposed may be swapped. If the user typed the
        // number, the error stands and is reported, since another number would not be the one
        // asked for.
        if (proposedAccount.isEmpty() || account != proposedAccount)
            return false;
        // The locking read sees the rows as they are committed now. A plain SELECT in MySQL's
        // default isolation level could answer from the transaction's older snapshot and miss the
        // very row that caused the collision.
        zdb::SqlQuery taken(&c, StatementPrefix()
                                    + QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening=%2 LOCK IN SHARE MODE")
                                          .arg(DbName, Q(account)));
        // If the number is not in use, the script failed for some other reason, and a new number
        // would not cure it.
        if (!taken.open() || taken.isEmpty() || taken.value(0, 0).toInt() == 0)
            return false;
        const QString next = TakeNumberFromTemplate(c, QStringLiteral("kredit"), QStringLiteral("no_rekening"), numberTemplate,
                                                    date(QStringLiteral("tgl_cair")), text(QStringLiteral("kd_kantor")),
                                                    text(QStringLiteral("kd_produk")), QString());
        // The field must be set before the script is rebuilt, because LoanRowAssignments reads the
        // number from the form. Updating proposedAccount as well lets a second collision, now on
        // the new number, be mended in the same way.
        account = next;
        proposedAccount = next;
        setText(QStringLiteral("no_rekening"), next);
        script = NewLoanScript(next);
        return true;
    };
    // Every outcome other than Saved gives false, an unknown one included. In that case the next
    // press of the button goes through save_.pending() and resumes instead of storing again.
    return save_.run(NewLoanScript(account), o) == SaveOutcome::Saved;
}

// Runs the checks one after another and stops at the first refusal, with the form still open.
// Cheap field checks and questions to the user are mixed with database reads, and some steps set
// up later ones: the setRequired calls must come before the scan of required fields. It stores
// nothing; even the pledge check at the end rolls its transaction back.
bool LoanEntry::runSaveChecks()
{
    // Always returns false, so that a check can show its message, switch to the page concerned and
    // leave in one statement.
    auto refuse = [this](const QString& message, const char* page = nullptr) {
        ShowMsg(2, message);
        if (page)
            emit pageRequested(QString::fromLatin1(page));
        return false;
    };
    const QString id = Q(text(QStringLiteral("nasabah_id")));
    // The customer must have no unverified record in either table: a verified customer with an
    // unverified row in nasabah_update is refused as well.
    for (const char* table : {"nasabah", "nasabah_update"})
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE verifikasi=0 AND nasabah_id=%3")
                            .arg(DbName, QString::fromLatin1(table), id))
            != u"0")
            return refuse(QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
    const QString account = text(QStringLiteral("no_rekening"));
    if (field(QStringLiteral("no_rekening")).enabled) {
        // The number this form's template proposed is settled by the save
        // itself (a taken one is replaced there), so only another number is
        // questioned here.
        if (account != proposedAccount || proposedAccount.isEmpty())
            no_rekeningExit();
        FormActivate();
    }
    // Past this point the verification flag has a value, so the "0" that the statement builders
    // fall back on is not reached by a loan saved through these checks.
    if (text(QStringLiteral("cb_verifikasi")).isEmpty())
        return refuse(QStringLiteral("Verifikasi masih kosong...!"));
    if (MyQJadwalAngsuran.isEmpty())
        return refuse(QStringLiteral("Jadwal Angsuran belum dibuat...!"), "tab_jadwalangsuran");
    // Working rows left under the number by an earlier, unfinished entry
    // are no schedule of this loan: a new loan is billed only from a
    // schedule built on this form.
    if (EntryMode == 1 && KreScheduleGenerated != 1)
        return refuse(QStringLiteral("Jadwal Angsuran belum dibuat...!"), "tab_jadwalangsuran");
    const QString product = text(QStringLiteral("kd_produk")).trimmed();
    // The programme product's rows are not counted, so the day from which
    // one more row is expected is not read for it either: a setting that is
    // no number refuses only the loans whose rows it counts.
    const QString programme = GetParam(QStringLiteral("KRE_PRODUK_KREDIT_LANTO"), QStringLiteral("71"));
    if (product != programme) {
        const QString maxDay = GetParam(QStringLiteral("TGL_MAX_PER25"), QStringLiteral("25")).trimmed();
        // toInt reports through the flag whether the whole text was a number: "25" gives 25, while
        // "25th" is refused rather than taken as 0.
        bool numeric = false;
        const int maxPer25 = maxDay.toInt(&numeric);
        if (!numeric)
            return refuse(QStringLiteral("'%1' is not a valid integer value").arg(maxDay));
        if (!rules::ScheduleRowCountFits(whole(QStringLiteral("jml_rec")), whole(QStringLiteral("jml_angsuran")), product,
                                         date(QStringLiteral("tgl_cair")).day(), maxPer25,
                                         GetParam(QStringLiteral("KRE_SKIP_CEK_PRODUK_KREDIT"), QStringLiteral("53_04")), programme))
            return refuse(QStringLiteral("Jumlah Jadwal Angsuran tidak sama dengan Jumlah Angsuran...!"), "tab_jadwalangsuran");
    }
    GetParam(QStringLiteral("KRE_SKIP_CEK_TYPE_KREDIT"), QStringLiteral("730_740_760_770_780"));
    // The comparison is exact, with no tolerance for rounding. A loan of 10,000,000 whose
    // principal parts add up to 9,999,999 is refused, so the schedule has to absorb the rounding
    // difference itself.
    if (amount(QStringLiteral("jml_pokok")) != amount(QStringLiteral("jml_pinjaman")))
        return refuse(QStringLiteral("Jumlah Pokok Angsuran tidak sama dengan Jumlah Pinjaman...!"), "tab_jadwalangsuran");
    setRequired(QStringLiteral("jml_pokok"), true);
    // Interest may be zero only for credit type 500; for all other types the scan below asks for
    // an amount.
    setRequired(QStringLiteral("jml_bunga"), text(QStringLiteral("kd_typekredit")) != u"500");
    // Index 3 is the fourth item of the combo box, the top-up. Inserting an item ahead of it would
    // move this check to another status.
    if (index(QStringLiteral("cb_status_kredit")) == 3
        && !rules::TopUpAmountFits(amount(QStringLiteral("jml_pinjaman")), amount(QStringLiteral("status_jml_saldo_baki_debet"))))
        return refuse(QStringLiteral("Status Kredit Top Up harus memiliki Jumlah Pinjaman > Baki Debet Pinjaman Sebelumnya...!"),
                      "tab_datajaminan");
    if (!rules::LifeInsuranceAgeFits(whole(QStringLiteral("umur_nasabah")), whole(QStringLiteral("jml_jkw_asuransi_jiwa"))))
        return refuse(QStringLiteral("Umur Nasabah + Masa Pertanggungan melebihi 65 Tahun, tidak diCover Asuransi Jiwa...!"));
    // The question appears only when an earlier loan is named and its collectibility is past the
    // first item. Answering no ends the save and opens the page where the earlier loan is entered.
    if (!IsBlank(text(QStringLiteral("status_no_rekening"))) && index(QStringLiteral("cb_status_kolektibilitas")) > 0
        && !ShowMsg(3, QStringLiteral("Status Kredit Sebelumnya Telah masuk Kolektibilitas BI") + QStringLiteral("\r\n")
                           + QStringLiteral("yang akan mengakibatkan Plafon Dering, lanjutkan ?"))) {
        emit pageRequested(QStringLiteral("tab_datajaminan"));
        return false;
    }
    if (KreLoadedFlag == 0)
        return refuse(QStringLiteral("Jadwal Angsuran harus diupdate...!"), "tab_jadwalangsuran");
    const QString kind = text(QStringLiteral("kode_jenis_agunan"));
    // The application number is waived only when both conditions hold. With the default setting,
    // product 04 with collateral kind 8 may leave it empty, while 04 with another kind, or kind 8
    // with another product, must fill it.
    setRequired(QStringLiteral("application_id"),
                !(product == GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04")) && kind == u"8"));
    const QString collateral =
        rules::CollateralKindRefusal(kind, text(QStringLiteral("kode_ikatan_agunan")), MyQDaftarAgunan.rowCount() == 0);
    if (!collateral.isEmpty())
        return refuse(collateral, "tab_dataagunan");

    // A person on a watch list is entered only when two authorisers release
    // him, as for a customer.
    if (ScreenCustomer(text(QStringLiteral("nm_nasabah")), KreCustomerIdNo)
        && !(releaseWatchListHit && releaseWatchListHit(text(QStringLiteral("nm_nasabah")))))
        return false;
    // All the missing fields are gathered into one message, so the user can complete them in one
    // go. The cursor then goes to the first of them in the order of order_.
    QString missing;
    QString first;
    for (const QString& name : std::as_const(order_)) {
        const EntryField& x = fields_[name];
        if (x.tag != 1)
            continue;
        QString line;
        switch (x.kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
        case FieldKind::Choice:
            if (x.text.trimmed().isEmpty())
                line = x.hint + QStringLiteral(" masih kosong !");
            break;
        case FieldKind::Number:
            // A number counts as missing only when both readings are zero, so a value that just
            // one of them rounds or reads as zero still passes.
            if (Amount::fromText(x.text).isZero() && x.text.toDouble() == 0)
                line = x.hint + QStringLiteral(" ada yang masih 0 !");
            break;
        case FieldKind::Date:
            // The date has to lie after the system date; the system date itself is refused, and so
            // is a date that was never set.
            if (!(x.date > SystemDate))
                line = x.hint + QStringLiteral(" belum diset atau sudah expired !");
            break;
        // Fields of other kinds, such as check boxes, are never reported here, even when their tag
        // is 1.
        default: break;
        }
        if (line.isEmpty())
            continue;
        missing += line + QStringLiteral("\r\n");
        if (first.isEmpty())
            first = name;
    }
    if (!missing.isEmpty()) {
        ShowMsg(2, missing);
        focus(first);
        return false;
    }
    // The pledges are checked again under lock when they are written; this
    // look keeps the form open on a pledge that cannot be taken.
    {
        zdb::SqlConnection& c = dm_qln1->MyCon2;
        // The check needs a transaction of its own, because it ends with a rollback that would
        // also undo work already open on this connection. If one is open or none can be started,
        // this early look is skipped; for a new loan saveNewLoan checks the pledges anyway.
        if (!c.inTransaction() && c.startTransaction()) {
            QString pledgeRefusal;
            try {
                // A new loan has no earlier pledges. For a stored loan they are read and handed
                // over, so that the check can set them against what the form now pledges.
                const std::vector<Pledge> previous =
                    EntryMode == 1 ? std::vector<Pledge>() : StoredPledges(c, account, false);
                pledgeRefusal = CheckPledges(c, previous, formPledges(*this));
            } catch (const zdb::DbError&) {
                // The rollback comes before the error is passed on. Otherwise the connection would
                // stay inside a transaction, and the next press would skip this check.
                c.rollback();
                throw;
            }
            // The locks are released before a refusal is shown, so other workstations do not wait
            // while the message is on the screen.
            c.rollback();
            if (!pledgeRefusal.isEmpty())
                return refuse(pledgeRefusal, "tab_datajaminan");
        }
    }
    // Only the first collateral identifier is compared. Another loan of the same customer may
    // carry it too, as may this loan's own row; it is refused when a loan of a different customer
    // has it.
    if (!IsBlank(KreAgunanId1)
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE agunan_id1=%2 AND no_rekening<>%3 AND nasabah_id<>%4")
                           .arg(DbName, Q(KreAgunanId1), Q(account), id))
                   .toInt()
               > 0)
        return refuse(QStringLiteral("Maaf, Agunan ID sudah terdaftar di rekening lain..!"));
    return true;
}

// The save button's whole path: settle an unknown outcome first, then run the satellites' hooks
// and the field exits, then the checks, and only then write. The hooks and exits come before the
// checks so that whatever they set on the form is both checked and stored.
void LoanEntry::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again; the loan
    // is never stored anew meanwhile (a second number would be a second loan).
    if (save_.pending()) {
        // If the outcome is still not Saved, the form stays open and the next press asks again.
        if (save_.resume() == SaveOutcome::Saved) {
            Tag = 2;
            emit closeRequested();
        }
        return;
    }
    // The cast needs the LoanSatellite values to run from 0 to 5. A satellite added beyond these
    // would have its beforeSave hook left out until the bound is raised.
    for (int s = 0; s < 6; ++s)
        if (const auto& hook = SatelliteHooks(static_cast<LoanSatellite>(s)).beforeSave)
            hook(*this);
    no_rek_tab_wajibExit();
    no_rek_tabExit();
    GroupFieldExits();
    if (!runSaveChecks())
        return;
    // Tag is 2 when the form closes with an accepted entry. It is set before the write, so a
    // failed save has to put it back to 1.
    Tag = 2;
    // For a stored loan nothing is written here: the form only closes with Tag 2. The statements
    // for the change come from ChangeStatements, which needs the browser's row.
    if (EntryMode != 1) {
        emit closeRequested();
        return;
    }
    const QString account = text(QStringLiteral("no_rekening"));
    // A number typed by the user is checked once more just before the write. One that the form
    // proposed is left to saveNewLoan, which replaces it if it has been taken.
    if (!IsBlank(account) && account != proposedAccount)
        no_rekeningExit();
    WriteUserLog(QString::fromLatin1(kFormName), true,
                 QStringLiteral("Entry Master Data Kredit : Verifikasi=") + text(QStringLiteral("cb_verifikasi"))
                     + QStringLiteral(", No Rekening=") + account + QStringLiteral(", Nama Nasabah=")
                     + text(QStringLiteral("nm_nasabah")) + QStringLiteral(", Saldo Akhir=") + Amount().toDisplay(2));
    if (!saveNewLoan()) {
        // Nothing was stored: the form stays open with everything entered.
        Tag = 1;
        return;
    }
    emit closeRequested();
}

}  // namespace loan
