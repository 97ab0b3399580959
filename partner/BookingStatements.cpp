/*
 * Supplies the checks, numbers and SQL text needed to book a loan. The checks answer with a
 * refusal text, empty when the loan may go on. The drawing functions query the database, and their
 * results go into the statements, so numbers must be drawn before the text is built. BillInsert
 * and ProgrammeRegulatorRows execute nothing: the caller runs what they return. Database errors in
 * the look-ups are raised as zdb::DbError and not caught here.
 */
#include "partner/BookingStatements.h"
#include "partner/BookingSql.h"

#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "partner/rules/CollectiveLoanRules.h"

namespace partner {

using namespace booking;

// The instalment count is tested first, so with 0 instalments and a zero loan only the instalment
// message is returned.
QString LoanTermsRefusal(int instalments, const Amount& plafond)
{
    if (instalments <= 0)
        return QStringLiteral("Jumlah angsuran %1 tidak valid").arg(instalments);
    // Amount() is zero, so this turns away both zero and negative loans.
    if (!(plafond > Amount()))
        return QStringLiteral("Jumlah pinjaman %1 tidak valid").arg(plafond.toSql(2));
    return QString();
}

// The loan type comes back through `typeKredit`, the refusal through the return value. An unknown
// product and one with a blank type get the same refusal, because the look-up gives an empty text
// for both.
QString ProductLoanType(const QString& kode_produk, QString& typeKredit)
{
    typeKredit = lookup(QStringLiteral("SELECT type_kredit_default FROM %1.kre_produk WHERE kode_produk = :kode").arg(DbName),
                        {{QStringLiteral("kode"), kode_produk}})
                     .trimmed();
    return typeKredit.isEmpty() ? QStringLiteral("Produk %1 tidak punya type kredit default").arg(kode_produk) : QString();
}

// Makes one INSERT for the whole schedule, with one value group per bill: three bills give three
// groups joined by commas. The text is empty for an empty schedule, as VALUES without a group is
// not valid SQL, so the caller has to expect that.
QString BillInsert(const QString& no_rekening, const std::vector<BillRow>& bills, const QString& verifikasi)
{
    if (bills.empty())
        return QString();
    QStringList values;
    // All ten values go into a single arg call, which fills the markers in one pass. With chained
    // calls, a "%1" inside a quoted text could be taken for a marker. The order of the values must
    // follow the column list below.
    for (const BillRow& b : bills)
        values << QStringLiteral("(%1.get_next_id(), %2, %3, '200', %4, %5, %6, %7, %8, %9, %10, '201', 0, '', 1, 0)")
                      .arg(DbName, D(b.tgl_trans), T(no_rekening), T(QString::number(b.angsuran_ke)), N(b.pokok), N(b.bunga),
                           N(b.adm), T(QStringLiteral("Tagihan Ke %1").arg(b.angsuran_ke)), T(verifikasi),
                           T(LoginUserId));
    return QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, angsuran_ke, pokok, bunga, "
                          "adm_lainnya, keterangan, verifikasi, userid, kode_trans, debius, accrual, posted_to_gl, bunga_tunggakan) "
                          "VALUES %2;")
        .arg(DbName, values.join(QStringLiteral(", ")));
}

// The account number comes first because the "TRZLV" agreement number is made from it; otherwise
// the agreement number is drawn from its own template. Calling this again draws anew, so keep the
// result for all statements of the loan.
LoanNumbers DrawLoanNumbers(const QString& office, const QString& product, const QDate& realisasi)
{
    LoanNumbers n;
    n.no_rekening = NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_rekening"),
                                           QStringLiteral("KRE_TEMPLATE_NO_REKENING"), realisasi, office, product);
    if (GetParam(QStringLiteral("SETTING_NO_SPK"), QString()) == u"TRZLV")
        n.no_spk = rules::TrzlvAgreementNumber(GetParam(QStringLiteral("KRE_TEMPLATE_SPK"), QStringLiteral("###.[999999]")),
                                               n.no_rekening, office, product, realisasi);
    else
        n.no_spk = NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_spk"), QStringLiteral("KRE_TEMPLATE_SPK"),
                                          realisasi, office, product);
    return n;
}

// `table` and `column` are pasted into the SQL, since names cannot be bound; pass only fixed names
// from the program. `value` is bound and may be any text. COUNT(*) gives one row even without a
// match, so "0" is the only answer that means free.
bool NumberTaken(const char* table, const char* column, const QString& value)
{
    return lookup(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE %3 = :v").arg(DbName, QLatin1String(table), QLatin1String(column)),
                  {{QStringLiteral("v"), value}})
        != u"0";
}

CustodyNumbers DrawCustodyNumbers(const QString& office, const QString& kind)
{
    CustodyNumbers n;
    // Draws until the number is found in neither column of jaminan_header, so it relies on the
    // counter moving on with each call. For office "001" and counter "42" the number is
    // "001.000042"; a counter longer than six digits is kept whole.
    for (;;) {
        n.nomor_jaminan = office + u'.' + NextCounter(QStringLiteral("ASSET_IN") + office, true).rightJustified(6, u'0');
        if (lookup(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_header WHERE no_reff = :n OR nomor = :n").arg(DbAcc),
                   {{QStringLiteral("n"), n.nomor_jaminan}})
            == u"0")
            break;
    }
    n.agunan_id = NextNumberFromTemplate(QStringLiteral("kre_agunan"), QStringLiteral("agunan_id"), QStringLiteral("APP_TEMPLATE_AGUNAN_ID"),
                                         SystemDate, office, kind);
    // The first id is drawn against kre_agunan, but documents are also kept in jaminan_dokument in
    // the other database. If the id exists there, a new one is drawn against that table.
    if (lookup(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_dokument WHERE agunan_id = :id").arg(DbAcc),
               {{QStringLiteral("id"), n.agunan_id}})
        != u"0")
        n.agunan_id = NextNumberFromTemplate(QStringLiteral("jaminan_dokument"), QStringLiteral("agunan_id"),
                                             QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), SystemDate, office, kind);
    return n;
}

// The order matters: the VALUES in ProgrammeRegulatorRows match these 48 columns by position, so a
// column added, moved or removed here needs the same change there.
QString SlikKreditColumns()
{
    return QStringLiteral(
        "(flag_detail, no_rekening, cif, kode_sifat_kredit, kode_jenis_kredit, kode_skim, no_akad_awal, "
        "tanggal_akad_awal, no_akad_akhir, tanggal_akad_akhir, baru_perpanjangan, tanggal_awal_kredit, tanggal_mulai, "
        "tanggal_jatuh_tempo, kode_kategori_debitur, kode_jenis_penggunaan, kode_orientasi_penggunaan, kode_sektor_ekonomi, "
        "kode_kab_kota, nilai_proyek, kode_valuta, prosentase_suku_bunga, jenis_suku_bunga, kredit_program_pemerintah, "
        "takeover_dari, sumber_dana, plafon_awal, plafon, realisasi_atau_pencairan_bulan_berjalan, denda, baki_debet, "
        "nilai_dalam_mata_uang_asal, kode_kolektibilitas, tanggal_macet, kode_sebab_macet, tunggakan_pokok, tunggakan_bunga, "
        "jumlah_hari_tunggakan, frekuensi_tunggakan, frekuensi_restrukturisasi, tanggal_restrukturisasi_awal, "
        "tanggal_restrukturisasi_akhir, kode_cara_restrukturisasi_awal, kode_kondisi, tanggal_kondisi, keterangan, "
        "kode_kantor_cabang, operasi_data)");
}

// Returns four statements, a DELETE and an INSERT for each of two tables. They must run in this
// order: each DELETE removes the account's earlier row, so booking it again replaces the row
// instead of adding a second.
QStringList ProgrammeRegulatorRows(const RegulatorFacts& f)
{
    // The SLIK skim code is two characters ("00": no scheme).
    const QString start = D(f.realisasi);
    // Four decimals, where amounts get two; the same text goes into both rows.
    const QString rate = f.rate.toSql(4);
    const QString account = T(f.no_rekening);
    QStringList s;
    s << QStringLiteral("DELETE FROM %1.slik_kredit WHERE no_rekening = %2;").arg(DbName, account);
    // arg works on the joined text, so the column list must contain no "%" followed by a digit.
    // The account number also fills both agreement numbers, and the start date fills the
    // agreement, start and tanggal_macet columns.
    s << (QStringLiteral("INSERT INTO %1.slik_kredit ") + SlikKreditColumns() + QStringLiteral(
             " VALUES ('D', %2, %3, '9', 'P02', '00', %2, %4, %2, %4, 0, %4, %4, %5, 'UM', '3', '3', "
             "'009000', '0294', %6, 'IDR', %7, '1', '90', '', %8, %6, %6, 0, 0, 0, 0, '1', %4, '', 0, 0, 0, 0, 0, NULL, NULL, NULL, "
             "'00', NULL, '', %9, 'C');"))
             .arg(DbName, account, T(f.nasabah_id), start, D(f.jatuhTempo), N(f.plafond), rate, T(f.slikSumberDana),
                  T(f.sandiCabangKantor));
    s << QStringLiteral("DELETE FROM %1.apolo_f0600_kredit WHERE no_rekening = %2;").arg(DbName, account);
    // The marker numbers differ from those of the SLIK row: here %2 is the login branch code, not
    // the office's, and the account is %5. An invalid date is written as NULL.
    s << QStringLiteral(
             "INSERT INTO %1.apolo_f0600_kredit (sandi_kantor, nasabah_id, no_identitas, kode_kelompok_kredit, no_rekening, jenis, "
             "status_restrukturisasi, jenis_penggunaan, hubungan_bank, sumber_dana_pelunasan, periode_pembayaran_pokok, "
             "periode_pembayaran_bunga, jangka_waktu_mulai, jangka_waktu_jatuh_tempo, angsuran_pokok_pertama, kualitas, "
             "tgl_mulai_macet, jml_hari_tunggakan_pokok, jml_hari_tunggakan_bunga, nominal_tunggakan_pokok, nominal_tunggakan_bunga, "
             "jenis_debitur, sandi_bank, sektor_ekonomi, kategori_usaha, lokasi_penggunaan, suku_bunga_persentase, "
             "suku_bunga_cara_hitung, golongan_penjamin, status_bmpk) VALUES (%2, %3, %4, '', %5, '02', '10', '39', '20', '10', '3', "
             "'3', %6, %7, %6, '1', '1900-01-01', 0, 0, 0, 0, '875', %8, '009000', '4', '0294', %9, '11', '000', '00');")
             .arg(DbName, T(f.sandiCabangLogin), T(f.nasabah_id), T(f.no_identitas), account, start, D(f.jatuhTempo),
                  T(f.apoloSandiBank), rate);
    return s;
}

}  // namespace partner
