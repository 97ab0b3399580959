/*
 * Books one staged loan into the bank's tables, as SQL text for the caller to run.
 * ReadWugSettings() fills the part of the batch that comes from settings, and WugRunRefusal()
 * checks the batch for the whole run. For a loan, prepare() reads the staging and bank tables,
 * decides between a new and a known customer and draws the numbers. It must return an empty text
 * before script() is used, because script() writes out the members that prepare() set. When
 * redrawNumbers() returns true, a script built earlier holds old numbers and must be built again.
 */
#include "partner/WugBooking.h"
#include "partner/BookingSql.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "partner/CollectiveBooking.h"
#include "partner/ProgrammeSavings.h"
#include "partner/rules/CollectiveLoanRules.h"
#include "platform/db/SqlQuery.h"

namespace partner {

using namespace booking;

namespace {

// The staged borrower's columns that a new customer takes by name.
const char* const kWugCustomerColumns[] = {
    "kode_kantor", "tgl_register", "gelar1", "gelar2", "nama_nasabah", "nama_alias", "jenis_kelamin", "tempatlahir", "tgllahir",
    "jenis_id", "no_id", "flag_masa_berlaku", "masa_berlaku_ktp", "kode_agama", "status_marital", "nama_ibu_kandung", "alamat",
    "alamat2", "desa", "kecamatan", "kota_kab", "propinsi", "kodepos", "kode_area", "telpon", "hp", "kode_group1", "kode_group2",
    "kode_group3", "flag_backlist", "ket_backlist", "ket_warning", "nama_kantor", "nama_instansi", "telpon_kantor", "email",
    "email_kantor", "keterangan", "tujuan_pembukaan_rekening_tab", "penghasilan_utama", "kode_sumber_penghasilan",
    "kode_pemasukan_per_bulan", "kode_frek_pemasukan_per_bulan", "kode_pengeluaran_per_bulan", "kode_frek_pengeluaran_per_bulan",
    "kode_sumber_dana_untuk_setoran", "tujuan_penggunaan_dana", "no_rek_bank", "din", "nama_nasabah_sid", "negara_domisili",
    "tempat_bekerja", "langgar_bmpk", "lampaui_bmpk", "jenis_debitur", "no_paspor", "ket_status", "npwp", "status_gelar", "no_kk",
    "nama_suami_atau_istri", "tgl_lahir_suami_atau_istri", "tgl_pernikahan_suami_atau_istri", "hobi", "userid",
    "no_identitas_suami_atau_istri", "jumlah_tanggungan", "janji_pisah_harta", "slik_kode_gelar", "slik_kode_pekerjaan",
    "slik_kode_hub_ljk", "slik_kode_gol_debitur", "slik_kode_bidang_usaha"};

// The staged address columns a new customer takes by name (the mailing
// address's telephone is the identity card's).
const char* const kWugAddressColumns[] = {
    "ktp_alamat", "ktp_rt", "ktp_rw", "ktp_id_kelurahan", "ktp_desa", "ktp_id_kecamatan", "ktp_kecamatan", "ktp_id_kabupaten",
    "ktp_nama_kabupaten", "ktp_kota_kab", "ktp_id_provinsi", "ktp_nama_provinsi", "ktp_propinsi", "ktp_telpon", "ktp_hp", "ktp_fax",
    "ktp_kodepos", "surat_alamat", "surat_rt", "surat_rw", "surat_id_kelurahan", "surat_desa", "surat_id_kecamatan",
    "surat_kecamatan", "surat_id_kabupaten", "surat_nama_kabupaten", "surat_kota_kab", "surat_id_provinsi", "surat_nama_provinsi",
    "surat_propinsi", "surat_hp", "surat_fax", "surat_kodepos", "kerja_alamat", "kerja_rt", "kerja_rw", "kerja_id_kelurahan",
    "kerja_desa", "kerja_id_kecamatan", "kerja_kecamatan", "kerja_id_kabupaten", "kerja_nama_kabupaten", "kerja_kota_kab",
    "kerja_id_provinsi", "kerja_nama_provinsi", "kerja_propinsi", "kerja_telpon", "kerja_hp", "kerja_fax", "kerja_kodepos",
    "lain_alamat", "lain_desa", "lain_kecamatan", "lain_kota_kab", "lain_propinsi", "lain_telpon", "lain_hp", "lain_kode_pos"};

// The staged loan's columns the loan takes by name: the partner's own
// verification flag, status, balances (saldo_akhir is the principal
// balance), fees and deductions reach the bank's loan unchanged.
const char* const kWugLoanColumns[] = {
    "penjamin", "pekerjaan_penjamin", "jml_pinjaman", "jml_angsuran", "provisi", "tabungan", "materai", "premi", "notariel",
    "adm_lainnya", "kode_ao_ro", "kode_so", "jml_rekomendasi", "keterangan_ca", "keterangan", "migrasi_pokok_saldo_awal",
    "migrasi_bunga_saldo_awal", "migrasi_bunga_tunggakan_awal", "migrasi_denda_tunggakan_awal", "migrasi_admin_tunggakan_awal",
    "saldo_akhir", "bunga_saldo_akhir", "verifikasi", "status", "adm_per_bln", "kolektibilitas", "nama_pasangan",
    "alamat_pasangan", "pekerjaan_pasangan", "status_pasangan", "kuantum_agunan", "nilai_taksasi_agunan", "kode_asuransi",
    "nilai_asuransi", "jkw_asuransi", "kode_asuransi_jiwa", "nilai_asuransi_jiwa", "jkw_asuransi_jiwa", "berat_asuransi_jiwa",
    "tinggi_asuransi_jiwa", "agunan_id2", "agunan_id3", "agunan_id4", "is_advance", "saldo_akhir_temp1", "saldo_akhir_temp2",
    "saldo_akhir_temp3", "saldo_akhir_temp4", "saldo_akhir_temp5", "saldo_akhir_temp6", "saldo_akhir_temp7", "saldo_akhir_temp8",
    "saldo_akhir_temp9", "saldo_akhir_temp10", "saldo_akhir_temp11", "saldo_akhir_temp12", "saldo_akhir_temp13",
    "saldo_akhir_temp14", "jml_angsuran_temp1", "jml_angsuran_temp2", "jml_angsuran_temp3", "jml_angsuran_temp4",
    "ft_pokok_temp1", "ft_bunga_temp1", "kolektibilitas_temp", "grace_period", "debius", "agunan_id5", "photo_lokasi",
    "photo_jaminan", "rechedulling", "potongan_tabungan", "persen_dijaminkan", "simp_yg_dijaminkan", "nisbah_peminjam",
    "nisbah_lembaga", "nisbah_proyeksi", "nilai_njop_agunan", "norek_deposito", "dep_yg_dijaminkan", "norek_deposito2",
    "dep_yg_dijaminkan2", "rek_tab_premi", "rek_tab_notariel", "identitas_penjamin", "npwp_penjamin", "potongan1", "potongan2",
    "potongan3", "potongan4", "potongan5", "potongan6", "potongan7", "potongan8", "potongan9", "potongan10", "potongan11",
    "potongan12", "rek_tab_potongan1", "rek_tab_potongan2", "rek_tab_potongan3", "rek_tab_potongan4", "alamat_penjamin",
    "norek_tabungan_dijamin", "payment", "norek_tabungan1_dijamin", "norek_tabungan2_dijamin", "norek_tabungan3_dijamin",
    "simp1_yg_dijaminkan", "simp2_yg_dijaminkan", "simp3_yg_dijaminkan", "tanggal_temp1", "tanggal_temp2", "potongan_pokok",
    "potongan_bunga", "potongan_angs_ke", "agunan_desc", "tgl_lunas", "potongan_denda", "saldo_awal_provisi", "nomin_yad",
    "bunga_yad", "tunggakan_bunga", "mig_tunggakan_bunga", "saldo_awal_pyd", "saldo_akhir_provisi", "amortisasi_bln_ini",
    "koreksi_saldo_akhir_provisi", "tgl_debius", "saldo_debius", "saldo_penyesuaian", "cad_kodpfo", "cad", "cad2",
    "no_rekening_baru", "no_rekening_tab", "kolek_reschedulling", "ft_jt_temp", "accru_yad_temp", "nomin_yad_temp",
    "bunga_yad_temp", "saldo_bunga_yad", "saldo_jam_kredit", "potongan_bayar_pokok", "potongan_bayar_bunga",
    "potongan_tgl_tagihan", "anggaran_pyad", "pengembalian_pyad", "migrasi_saldo_akhir_debius", "saldo_akhir_denda",
    "saldo_akhir_debius", "norek_potongan_pelunasan", "potongan_pelunasan_pokok", "potongan_pelunasan_bunga", "plafond",
    "tunggakan_pokok_angs_kolektif", "tunggakan_bunga_angs_kolektif", "baris_kartu", "angs_pokok", "angs_bunga", "angs_adm",
    "flag_sid", "norek_potongan_pelunasan1", "potongan_pelunasan_pokok1", "potongan_pelunasan_bunga1", "tujuan_usaha",
    "alamat_usaha", "bunga_accrual_pyad", "no_alternatif_sid", "migrasi_saldo_awal_provisi", "bayar_lebih_tabungan",
    "bayar_lebih_tunai", "migrasi_angsuran_ke", "saldo_akhir_denda_ama", "potongan_saldo_tab", "potongan_minimal_tab",
    "potongan_saldo_kre", "perc_denda", "no_id_pasangan", "nilai_asuransi1", "biaya_transaksi", "ket_biaya",
    "nama_pasangan_penjamin", "alamat_pasangan_penjamin", "pekerjaan_pasangan_penjamin", "status_pasangan_penjamin",
    "no_id_pasangan_penjamin", "harga_pasar", "nilai_apht_agunan", "no_rekening_old", "tunggakan_no_rek_old",
    "no_rekening_old_kolek", "jml_pendapatan_notaris", "suku_bunga2_per_tahun", "persen_pokok1", "persen_pokok2", "jml_angsuran1",
    "no_addendum_old", "tgl_addendum_old", "suku_bunga_vs", "application_id"};

// The staged vehicle and certificate columns a custody document takes by
// name.
const char* const kWugDocumentColumns[] = {
    "nomor_bpkb", "nama_bpkb", "alamat_bpkb", "kota_bpkb", "kd_jenis", "kd_merk", "no_rangka", "no_mesin", "warna",
    "no_polisi", "no_stnk", "tgl_expired_stnk", "no_shm", "no_shgb", "tgl_sertifikat", "tgl_jt_shgb", "no_surat_ukur",
    "luas_tanah", "nama_pemilik_sertifikat", "alamat_sertifikat", "kelurahan_sertifikat", "kecamatan_sertifikat",
    "kota_sertifikat", "propinsi_sertifikat", "kode_pos_sertifikat", "ikatan_agunan_detail", "nilai_taksasi_detail",
    "nilai_njop_detail", "nilai_pasar_detail", "nilai_apht_detail"};

// An INSERT … SELECT of one staged row: the given columns with their
// values, then the copied ones by name from the source alias "s".
template <size_t N>
QString wugCopyRow(const QString& target, const QStringList& givenColumns, const QStringList& givenValues, const char* const (&copied)[N],
                const QString& from)
{
    // Columns and values are parallel lists, so the given ones must match in number and order.
    // With a given as 1 and b copied, the result is INSERT INTO t (a, b) SELECT 1, s.b and the
    // source. A column may stand in one list only, as an INSERT that names a column twice is
    // rejected. That is why surat_telpon, which is given its own value, is absent from
    // kWugAddressColumns.
    QStringList columns = givenColumns;
    QStringList values = givenValues;
    for (const char* c : copied) {
        columns << QLatin1String(c);
        values << QStringLiteral("s.") + QLatin1String(c);
    }
    // The multi-argument arg() fills the four places in one pass, so a percent sign with a digit
    // inside a value is left as it is. The source text also carries the WHERE, ORDER BY and LIMIT
    // and so decides how many rows are written; no matching row means no insert and no SQL error.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4;")
        .arg(target, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), from);
}

}  // namespace

// Fills the settings part of the batch only. Product, office, rate and dates are not set here and
// must be filled in before WugRunRefusal() and the bookings read them.
WugBookingBatch ReadWugSettings()
{
    WugBookingBatch b;
    b.typeKolek = GetParam(QStringLiteral("KRE_TYPE_KOLEK_WUG"), QStringLiteral("002"));
    b.satuanWaktu = GetParam(QStringLiteral("KRE_SATUAN_WAKTU_WUG"), QStringLiteral("B"));
    b.tabunganAngsuran = GetParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_WUG"), QString()).trimmed();
    b.graceText = GetParam(QStringLiteral("GRACE_PERIOD_WUG"), QStringLiteral("3")).trimmed();
    bool ok = false;
    // toInt() gives 0 for text that is not a number, which would pass as no grace at all, so ok is
    // tested as well. "3" gives 3 and "0" gives 0, while "abc", an empty text and "-2" give -1,
    // the mark WugRunRefusal() looks for.
    b.graceDays = b.graceText.toInt(&ok);
    if (!ok || b.graceDays < 0)
        b.graceDays = -1;
    b.integrasiIsProduk = GetParam(QStringLiteral("KRE_KODE_INTEGRASI_KODE_PRODUK"), QStringLiteral("YA")) == u"YA";
    // The bank's own regulator institution code is installation data, held
    // once for the programme loans.
    b.sandiBank = GetParam(QStringLiteral("SANDI_BANK_KANTOR_LANTO"), QStringLiteral("000000"));
    return b;
}

// An empty text means the run may go on. The grace text is refused here, once for the run, so
// prepare() can add graceDays to a date without testing it.
QString WugRunRefusal(const WugBookingBatch& batch)
{
    if (const QString refusal = BookingRunRefusal(batch.kode_produk, batch.kode_kantor, batch.kode_integrasi,
                                                  batch.tabunganAngsuran, QStringLiteral("KRE_TABUNGAN_ANGSURAN_WUG"));
        !refusal.isEmpty())
        return refusal;
    if (batch.graceDays < 0)
        return QStringLiteral("Setting GRACE_PERIOD_WUG \"%1\" bukan jumlah hari !").arg(batch.graceText);
    return QString();
}

WugBooking::WugBooking(const WugBookingBatch& batch, const WugStagedLoan& loan) : batch_(batch), loan_(loan) {}

// Gathers what script() needs and returns a refusal text, empty on success. After a refusal the
// members may be filled only in part, so script() must not follow.
QString WugBooking::prepare()
{
    const QString st = DbStaging;
    const QString c = DbName;
    // The borrower must wait on the business date; otherwise the loan stays
    // waiting until its borrower does.
    const QHash<QString, QVariant> borrower =
        firstRow(QStringLiteral("SELECT NO_ID, tgl_proses, flg_kirim FROM %1.nasabah WHERE nasabah_id = :id").arg(st),
                 {{QStringLiteral("id"), loan_.nasabah_id}});
    no_id_ = borrower.value(QStringLiteral("no_id")).toString().trimmed();
    // Set before the borrower checks, so that a refusal by one of them leaves the loan marked as
    // skipped. It is cleared once they have passed, and a later refusal, such as one over the
    // loan's terms, leaves it false.
    skipped_ = true;
    if (borrower.isEmpty())
        return QStringLiteral("Nasabah WUG tidak ada");
    if (borrower.value(QStringLiteral("flg_kirim")).toInt() != 0)
        return QStringLiteral("Nasabah sudah dikirim");
    // The staged date must equal the business date, neither earlier nor later. A null date differs
    // too, and the message then ends without a date.
    if (borrower.value(QStringLiteral("tgl_proses")).toDate() != SystemDate)
        return QStringLiteral("Tgl proses nasabah ") + borrower.value(QStringLiteral("tgl_proses")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (no_id_.isEmpty())
        return QStringLiteral("No. Identitas kosong");
    skipped_ = false;

    const QHash<QString, QVariant> staged =
        firstRow(QStringLiteral("SELECT jml_pinjaman, jml_angsuran FROM %1.kredit WHERE no_rekening = :no").arg(st),
                 {{QStringLiteral("no"), loan_.no_rekening}});
    if (staged.isEmpty())
        return QStringLiteral("Data kredit WUG tidak ada");

    // The customer: an identity number the bank knows books the loan on
    // that customer, unchanged.
    nasabah_id_ = lookup(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE no_id = :no_id ORDER BY nasabah_id LIMIT 1").arg(c),
                         {{QStringLiteral("no_id"), no_id_}});
    // No match leaves nasabah_id_ empty until drawNumbers() fills it. Where several customers
    // share the identity number, the query has taken the first by nasabah_id.
    newCustomer_ = nasabah_id_.isEmpty();
    existingNoId_ = newCustomer_ ? QString() : no_id_;

    // The loan's terms: realised on the run's date, due on its day.
    realisasi_ = batch_.tgl_transaksi;
    instalments_ = staged.value(QStringLiteral("jml_angsuran")).toInt();
    plafond_ = Amount::fromText(staged.value(QStringLiteral("jml_pinjaman")).toString());
    if (const QString refusal = LoanTermsRefusal(instalments_, plafond_); !refusal.isEmpty())
        return refusal;
    // The maturity is reckoned from the run's date and the instalment count, not from the
    // partner's dates. The grace days are not passed in: they move the bills only.
    jatuhTempo_ = rules::MaturityDate(realisasi_, instalments_, 0, false);
    if (const QString refusal = ProductLoanType(batch_.kode_produk, typeKredit_); !refusal.isEmpty())
        return refusal;
    // With the setting on YA the product code doubles as the integration code: product "12" with
    // integration "07" books "12". With another value the batch's own integration code is used.
    kode_integrasi_ = batch_.integrasiIsProduk ? batch_.kode_produk : batch_.kode_integrasi;

    // The partner's billing schedule, each date moved by the grace days.
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT tgl_trans, angsuran_ke, pokok, bunga, adm_lainnya FROM %1.kretrans WHERE no_rekening = :no "
                                   "AND my_kode_trans = '200' ORDER BY angsuran_ke, kretrans_id")
                        .arg(st));
    q.bindValue(QStringLiteral("no"), loan_.no_rekening);
    q.openOrThrow();
    bills_.clear();
    // A grace of 3 moves a bill of 10 March to 13 March and one of 30 January to 2 February, as
    // addDays() runs over the month's end. The instalment number and the amounts stay as staged.
    for (int r = 0; r < q.rowCount(); ++r)
        bills_.push_back({q.value(r, 0).toDate().addDays(batch_.graceDays), q.value(r, 1).toInt(),
                          Amount::fromText(q.value(r, 2).toString()), Amount::fromText(q.value(r, 3).toString()),
                          Amount::fromText(q.value(r, 4).toString())});

    sandiCabangKantor_ = LookupText(c + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), batch_.kode_kantor,
                                    QStringLiteral("sandi_cabang"));
    sandiCabangLogin_ = LookupText(c + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                   QStringLiteral("sandi_cabang"));
    drawNumbers();
    return QString();
}

// Draws the whole set for the booking, replacing earlier values. A known customer's nasabah_id_
// must stay, since it points to the existing record; a new number there would tie the loan to a
// customer for whom script() inserts no row.
void WugBooking::drawNumbers()
{
    if (newCustomer_)
        nasabah_id_ = NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                             QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
    numbers_ = DrawLoanNumbers(batch_.kode_kantor, batch_.kode_produk, realisasi_);
    custody_ = DrawCustodyNumbers(batch_.kode_kantor, QStringLiteral("SERTIFIKAT"));
}

// Tells whether the numbers had to change. One clash replaces the whole set: if only agunan_id is
// taken, the loan number is drawn again too. The fresh numbers are not tested within the same
// call; it takes another call to test them.
bool WugBooking::redrawNumbers()
{
    // A known customer's id is by its nature found in nasabah, so testing it would report a clash
    // on each call; hence the newCustomer_ guard.
    const bool clash = (newCustomer_ && NumberTaken("nasabah", "nasabah_id", nasabah_id_))
        || NumberTaken("kredit", "no_rekening", numbers_.no_rekening)
        || NumberTaken("jaminan_header", "no_reff", custody_.nomor_jaminan)
        || NumberTaken("jaminan_dokument", "agunan_id", custody_.agunan_id);
    if (!clash)
        return false;
    drawNumbers();
    return true;
}

// Builds the statements in the order they must run and changes no data itself. The customer comes
// before the loan that refers to it, and the custody part comes last because its final UPDATE
// needs the loan row to exist. The statements belong in one transaction, so that a failure leaves
// the staged rows still waiting.
QStringList WugBooking::script() const
{
    QStringList s;
    // The staged loan and its borrower first: locked, and still waiting, or
    // nothing is booked.
    s << QStringLiteral("CALL %1.sp_wug_ambil_kredit(%2, %3);").arg(DbName, T(loan_.no_rekening), T(loan_.nasabah_id));
    s << customerStatements();
    s << loanStatements();
    // Clears the '200' rows under the bank's loan number first, so that the schedule inserted next
    // is the only one there. The delete runs even when BillInsert() returns no statement.
    s << QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '200';").arg(DbName, T(no_rekening()));
    if (const QString bills = BillInsert(no_rekening(), bills_, QStringLiteral("0")); !bills.isEmpty())
        s << bills;
    RegulatorFacts r;
    r.no_rekening = no_rekening();
    r.nasabah_id = nasabah_id_;
    r.no_identitas = existingNoId_;
    r.realisasi = realisasi_;
    r.jatuhTempo = jatuhTempo_;
    r.plafond = plafond_;
    r.rate = batch_.jml_suku_bunga;
    r.slikSumberDana = batch_.sandiBank;
    r.sandiCabangKantor = sandiCabangKantor_;
    r.sandiCabangLogin = sandiCabangLogin_;
    s << ProgrammeRegulatorRows(r);
    s << custodyStatements();
    return s;
}

// A known customer's record is left as it is: only the staged borrower is updated. A new one gets
// the customer row, the address and the due diligence row under the drawn nasabah_id_.
QStringList WugBooking::customerStatements() const
{
    const QString st = DbStaging;
    const QString id = T(nasabah_id_);
    const QString stagedId = T(loan_.nasabah_id);
    QStringList s;
    if (newCustomer_) {
        s << wugCopyRow(DbName + QStringLiteral(".nasabah"),
                     {QStringLiteral("nasabah_id"), QStringLiteral("verifikasi"), QStringLiteral("alamat_legal"),
                      QStringLiteral("alamat_tagih")},
                     {id, QStringLiteral("1"), T(QStringLiteral("KTP")), T(QStringLiteral("SURAT"))}, kWugCustomerColumns,
                     QStringLiteral("%1.nasabah s WHERE s.nasabah_id = %2").arg(st, stagedId));
        // LIMIT 1 keeps this to one address row even where staging holds several. With none
        // staged, the customer gets no address row and the script goes on.
        s << wugCopyRow(DbName + QStringLiteral(".nasabah_alamat"), {QStringLiteral("nasabah_id"), QStringLiteral("surat_telpon")},
                     {id, QStringLiteral("s.ktp_telpon")}, kWugAddressColumns,
                     QStringLiteral("%1.nasabah_alamat s WHERE s.nasabah_id = %2 LIMIT 1").arg(st, stagedId));
        s << DueDiligenceInsert(nasabah_id_, loan_.nama_nasabah, batch_.kode_kantor, SystemDate);
    }
    // Written for new and known customers alike. It stores the bank's id with the staged borrower
    // and sets flg_kirim, which prepare() tests: once this is committed, a further prepare() for
    // the same borrower is refused.
    s << QStringLiteral("UPDATE %1.nasabah SET NO_ALTERNATIF = %2, flg_kirim = 1 WHERE nasabah_id = %3;").arg(st, id, stagedId);
    return s;
}

QStringList WugBooking::loanStatements() const
{
    QStringList columns;
    QStringList values;
    // The text goes into the SQL as it stands, so the caller must pass a finished fragment: T()
    // for text, D() for dates, plain digits for numbers.
    auto put = [&](const char* column, const QString& v) {
        columns << QLatin1String(column);
        values << v;
    };
    const QString start = D(realisasi_);
    // The partner's loan number is kept beside the bank's own no_rekening, and the UPDATE at the
    // end stores the bank's number on the staged loan, so each record can be found from the other.
    put("no_alternatif", T(loan_.no_rekening));
    put("nasabah_id", T(nasabah_id_));
    put("bi_gol_debitur", T(QStringLiteral("875")));
    put("bi_sifat", T(QStringLiteral("3")));
    put("bi_jenis_penggunaan", T(QStringLiteral("39")));
    put("bi_sektor_ekonomi", T(QStringLiteral("1020")));
    put("bi_gol_penjamin", T(QStringLiteral("000")));
    put("kode_keterkaitan", T(QStringLiteral("2")));
    put("kode_sumber_pelunasan", T(QStringLiteral("1")));
    put("kode_jenis_usaha", T(QStringLiteral("4")));
    put("jml_mark_up", QStringLiteral("0"));
    put("periode_angsuran", QStringLiteral("1"));
    put("suku_bunga", batch_.jml_suku_bunga.toSql(4));
    put("satuan_waktu_angsuran", T(batch_.satuanWaktu));
    put("type_kolek", T(batch_.typeKolek));
    put("kode_produk", T(batch_.kode_produk));
    put("type_kredit", T(typeKredit_));
    put("tgl_realisasi", start);
    put("tgl_pengikatan", D(batch_.tgl_pengikatan));
    put("tgl_jatuh_tempo", D(jatuhTempo_));
    static const char* const groups[7] = {"021", "001", "004", "15", "00.006628", "0.001", "001"};
    // The array index is one below the column number: i = 0 fills kode_group1 with "021" and i = 4
    // fills kode_group5 with "00.006628". The loop bound and the array size must change together.
    for (int i = 0; i < 7; ++i) {
        columns << QStringLiteral("kode_group%1").arg(i + 1);
        values << T(QString::fromLatin1(groups[i]));
    }
    put("kode_chanelling", T(QStringLiteral("046")));
    put("rekomendasi_ca", T(QStringLiteral("N")));
    put("kode_sumber_dana", T(QStringLiteral("03")));
    put("userid", T(LoginUserId));
    put("norek_tabungan", T(batch_.tabunganAngsuran));
    put("norek_tawab", T(batch_.tabunganAngsuran));
    put("tgl_tagihan", QString::number(realisasi_.day()));
    put("jenis_agunan", T(QStringLiteral("8")));
    put("ikatan_agunan", T(QStringLiteral("z")));
    // Empty at this point, as the collateral is registered after the loan; the last custody
    // statement fills in the drawn agunan_id.
    put("agunan_id1", T(QString()));
    for (const char* c : {"tgl_mulai_asuransi", "tgl_jt_asuransi", "tgl_mulai_asuransi_jiwa", "tgl_jt_asuransi_jiwa",
                          "tgl_penilaian_agunan"})
        put(c, start);
    put("kode_kantor", T(batch_.kode_kantor));
    put("kode_integrasi", T(kode_integrasi_));
    put("no_rekening", T(no_rekening()));
    put("no_spk", T(numbers_.no_spk));
    put("no_sppk", T(numbers_.no_spk));
    put("status_kredit", T(QStringLiteral("NEW")));
    put("flg_annuitas", QStringLiteral("1"));
    const QString partnerLoan = T(loan_.no_rekening);
    QStringList s;
    s << wugCopyRow(DbName + QStringLiteral(".kredit"), columns, values, kWugLoanColumns,
                 QStringLiteral("%1.kredit s WHERE s.no_rekening = %2").arg(DbStaging, partnerLoan));
    s << QStringLiteral("UPDATE %1.kredit SET NO_ALTERNATIF = %2, flg_kirim = 1 WHERE no_rekening = %3;")
             .arg(DbStaging, T(no_rekening()), partnerLoan);
    return s;
}

// Registers the collateral: the header, its documents, a slik_agunan row and the link back to the
// loan. Header and documents are copied from staging, so a loan with none staged adds none and
// raises no error, while the slik_agunan row is written regardless. In the header a roda_kendaraan
// that is not all digits becomes 0: "4" stays 4, "roda 4" becomes 0.
QStringList WugBooking::custodyStatements() const
{
    const QString st = DbStaging;
    const QString nomor = T(custody_.nomor_jaminan);
    const QString office = T(batch_.kode_kantor);
    const QString account = T(no_rekening());
    const QString agunan = T(custody_.agunan_id);
    const QString partnerLoan = T(loan_.no_rekening);
    QStringList s;
    // The package takes the first staged header of the loan: its register
    // number is one package's.
    s << QStringLiteral("INSERT INTO %1.jaminan_header (id, nomor, no_reff, tgl, nama, alamat, kota, jenis_jaminan, roda_kendaraan, "
                        "`status`, ket, kode_kantor, no_rekening, tgl_realisasi, verifikasi) SELECT %1.get_auto_next_id('%1', "
                        "'jaminan_header'), %2, %2, %3, s.nama, s.alamat, s.kota, s.jenis_jaminan, IF(s.roda_kendaraan REGEXP "
                        "'^[0-9]+$', s.roda_kendaraan, 0), 'CHANNELING', 'KTA FINTECH', %4, %5, %6, s.verifikasi FROM %7.jaminan_header_fintech s "
                        "WHERE s.no_rekening = %8 ORDER BY s.id LIMIT 1;")
             .arg(DbAcc, nomor, D(SystemDate), office, account, D(realisasi_), st, partnerLoan);
    // The documents are registered on the business date, the day their
    // record is made, as the package's header is.
    QStringList columns{QStringLiteral("id"), QStringLiteral("no_reff"), QStringLiteral("jenis"), QStringLiteral("jenis_agunan_detail"),
                        QStringLiteral("tahun")};
    // Each value stands at the place of its column above. A tahun of exactly four digits is kept
    // and anything else, null included, becomes 1901: "2019" stays, while "19" and "2019/2020" do
    // not.
    QStringList values{QStringLiteral("%1.get_auto_next_id('%1', 'jaminan_dokument')").arg(DbName), nomor, T(QStringLiteral("BPKB")),
                       T(QStringLiteral("5")), QStringLiteral("IF(s.tahun REGEXP '^[0-9]{4}$', s.tahun, 1901)")};
    for (const auto& [column, v] : std::initializer_list<std::pair<const char*, QString>>{
             {"agunan_id", agunan},
             {"verifikasi", QStringLiteral("s.verifikasi")},
             {"kode_kantor", office},
             {"tgl_register", D(SystemDate)},
             {"kode_kantor_lokasi_jaminan", office},
             {"no_rekening_agunan", account},
             {"keterangan", T(QStringLiteral("CHANNELING"))}}) {
        columns << QLatin1String(column);
        values << v;
    }
    // There is no LIMIT here, unlike the header: each staged document of the loan is copied, and
    // they share the header's nomor and the one agunan_id.
    s << wugCopyRow(DbAcc + QStringLiteral(".jaminan_dokument"), columns, values, kWugDocumentColumns,
                 QStringLiteral("%1.jaminan_dokument_fintech s WHERE s.no_rekening_agunan = %2 ORDER BY s.id").arg(st, partnerLoan));
    // Built from VALUES rather than from staging, so there is one row per loan however many
    // documents were copied. The owner's name comes from the staged loan, the amounts are 0 and
    // the branch is the logged-in user's.
    s << QStringLiteral(
             "INSERT INTO %1.slik_agunan (kode_register_agunan, no_rekening, cif, nama_pemilik_agunan, alamat_agunan, nilai_agunan, "
             "nilai_agunan_penilai_independen, nama_penilai_independen, tanggal_penilaian_independen, kode_kantor_cabang, operasi_data, "
             "kode_jenis_segment_fasilitas, kode_status_agunan, kode_jenis_agunan, bukti_kepemilikan, kode_kab_kota, status_paripasu, "
             "status_kredit_join, diasuransikan) VALUES (%2, %3, %4, %5, 'ALAMAT', 0, 0, '', '1900-01-01', %6, 'C', 'F01', '1', "
             "'AN020203', '0', '0102', 'T', 'T', 'Y');")
             .arg(DbName, agunan, account, T(nasabah_id_), T(loan_.nama_nasabah), T(sandiCabangLogin_));
    // Must follow the loan insert, since an UPDATE that finds no row changes nothing and raises no
    // error.
    s << QStringLiteral("UPDATE %1.kredit SET agunan_id1 = %2 WHERE no_rekening = %3;").arg(DbName, agunan, account);
    return s;
}

}  // namespace partner
