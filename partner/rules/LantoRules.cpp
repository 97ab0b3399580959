/*
 * Prepares what a Lanto loan booking needs: the savings account number, the alternative number,
 * the schedule choice, an e-mail address and the column values of the loan row. The savings number
 * takes two steps: FillSavingsTemplate fills in the template and locates its bracket, then
 * MakeSavingsNumber uses those positions to read the highest number so far and write the next one.
 * Nothing here touches a database; the caller supplies every fact and gets plain values back.
 */
#include "partner/rules/LantoRules.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"

namespace partner::rules {

// With "###.XXX.[999999]", office "001" and product "20" the text becomes "001.20.[999999]", with
// open at 7 and close at 14. A blank template falls back to "###.[999999]".
SavingsTemplate FillSavingsTemplate(const QString& numberTemplate, const QString& office, const QString& product,
                                    const QDate& businessDate)
{
    SavingsTemplate t;
    t.text = numberTemplate.trimmed().isEmpty() ? QStringLiteral("###.[999999]") : numberTemplate.trimmed();
    // The replacements are made before the brackets are looked for: their
    // positions move by whatever each replacement adds.
    t.text = ReplaceFirst(t.text, QStringLiteral("###"), office.trimmed());
    t.text = ReplaceFirst(t.text, QStringLiteral("!!!"), RomanMonth(businessDate.month()));
    t.text = ReplaceFirst(t.text, QStringLiteral("***"), QString::number(businessDate.year()));
    t.text = ReplaceFirst(t.text, QStringLiteral("XXX"), product.trimmed());
    t.open = t.text.indexOf(u'[');
    // The closing bracket is looked for only behind the opening one; both positions are -1 when
    // there is no "[".
    t.close = t.open >= 0 ? t.text.indexOf(u']', t.open) : -1;
    return t;
}

// Continuing "001.20.[999999]" from a highest number "001.20.000041", the text from position 7
// reads as 41, and 42 replaces the bracket, padded with zeros to the template's width. An empty or
// unreadable highest number starts the count at 1. Two calls with the same highest number give the
// same result, so uniqueness rests with the caller.
QString MakeSavingsNumber(const SavingsTemplate& t, const QString& highest)
{
    if (!t.usable())
        return QString();
    // The running part of the highest number starts where the bracket
    // stands in the template and runs to its end.
    bool ok = false;
    const qint64 last = highest.mid(t.open).trimmed().toLongLong(&ok);
    const qint64 next = (ok && last > 0 ? last : 0) + 1;
    QString number = t.text;
    // rightJustified pads but does not cut, so a count that outgrows the width makes the number
    // longer instead of losing digits.
    number.replace(t.open, t.close - t.open + 1, QString::number(next).rightJustified(t.width(), u'0'));
    return number;
}

// For a business date in March 2024 this appends "-032024", so the result is the same throughout a
// month.
QString ReusedSavingsAlternative(const QString& no_perjanjian, const QDate& businessDate)
{
    return no_perjanjian + u'-' + businessDate.toString(QStringLiteral("MMyyyy"));
}

LantoScheduleChoice ChooseLantoSchedule(const QString& aktifSkemaJt, const QString& per25Products, const QString& product,
                                        const QString& loanType)
{
    LantoScheduleChoice c;
    const QString p = product.trimmed();
    const QString type = loanType.trimmed();
    // The check for an empty product matters: contains() is true for an empty text, so a loan
    // without a product would otherwise always be put on day 25. Type 700 counts only together
    // with product 53.
    c.day25 = (!p.isEmpty() && per25Products.contains(p)) || type == u"730" || type == u"740" || (type == u"700" && p == u"53");
    c.extended = aktifSkemaJt.trimmed() == u"YA";
    if (!c.extended) {
        // The base engine takes the rate as an annuity rate, as the other
        // collective bookings give it.
        c.rateIsAnnuity = true;
        return c;
    }
    c.rateIsAnnuity = true;
    // Rounding and the product code are set only for an extended schedule that is not on day 25;
    // otherwise both keep their defaults.
    if (!c.day25) {
        c.applyRounding = true;
        c.productCode = p;
    }
    return c;
}

// Keeps only ASCII letters and digits: "Ab-C 2" gives the local part "abc2". Different names can
// give the same address, and a name with no such character becomes "nasabah".
QString LantoEmail(const QString& name, const QString& domain)
{
    QString local;
    // isLetterOrNumber also accepts accented and non-Latin letters, hence the second test.
    for (const QChar ch : name.toLower())
        if (ch.isLetterOrNumber() && ch.unicode() < 128)
            local += ch;
    if (local.isEmpty())
        local = QStringLiteral("nasabah");
    return local + u'@' + domain.trimmed();
}

// Returns column and value pairs in a fixed order, mixing the loan's facts with constants that are
// the same for every loan. Nothing is checked here, so the facts must be complete beforehand.
QList<QPair<QString, QVariant>> LantoLoanRow(const LantoLoanFacts& f)
{
    QList<QPair<QString, QVariant>> r;
    auto put = [&r](const char* column, const QVariant& v) { r.append({QString::fromLatin1(column), v}); };
    // Amounts go out as decimal text with two places, so they never pass through a double; the
    // yearly rate gets four places.
    auto money = [](const Amount& a) { return QVariant(a.toSql(2)); };
    const QString zero = QStringLiteral("0");
    put("no_alternatif", f.no_perjanjian);
    put("nasabah_id", f.nasabah_id);
    put("penjamin", f.penjamin_nama);
    put("pekerjaan_penjamin", f.penjamin_pekerjaan);
    put("identitas_penjamin", f.id_penjamin);
    put("alamat_penjamin", f.penjamin_alamat);
    put("bi_gol_debitur", QStringLiteral("875"));
    put("bi_sifat", QStringLiteral("3"));
    put("bi_jenis_penggunaan", QStringLiteral("10"));
    put("bi_sektor_ekonomi", QStringLiteral("477300"));
    put("bi_gol_penjamin", QStringLiteral("890"));
    put("kode_keterkaitan", QStringLiteral("2"));
    put("kode_sumber_pelunasan", QStringLiteral("1"));
    put("kode_jenis_usaha", QStringLiteral("4"));
    put("jml_pinjaman", money(f.jml_pinjaman));
    put("suku_bunga", QVariant(f.suku_bunga_per_tahun.toSql(4)));
    put("jml_angsuran", f.jml_angsuran);
    put("jml_mark_up", 0);
    put("periode_angsuran", 1);
    put("satuan_waktu_angsuran", f.satuan_waktu);
    put("kode_produk", f.kode_produk);
    put("type_kredit", f.type_kredit);
    put("type_kolek", f.type_kolek);
    put("tgl_realisasi", f.tgl_realisasi);
    put("tgl_pengikatan", f.tgl_pengikatan);
    put("tgl_jatuh_tempo", f.tgl_jatuh_tempo);
    put("provisi", money(f.provisi_lanto));
    put("adm_lainnya", money(f.adm_lanto));
    // The notary fee goes into potongan1; the column notariel is set to 0 just below.
    put("potongan1", money(f.notaril_lanto));
    for (const char* c : {"tabungan", "materai", "premi", "notariel"})
        put(c, 0);
    // Array entries 0 to 5 fill kode_group1 to kode_group6; the seventh group is a constant, set
    // on its own.
    for (int i = 0; i < 6; ++i)
        r.append({QStringLiteral("kode_group%1").arg(i + 1), f.kode_group[size_t(i)]});
    put("kode_so", f.kode_so);
    put("kode_group7", QStringLiteral("001"));
    put("kode_chanelling", QStringLiteral("000"));
    put("rekomendasi_ca", QStringLiteral("N"));
    // QString("") is empty but not null, so these columns get an empty text instead of NULL.
    put("kode_ao_ro", QString(""));
    put("keterangan_ca", QString(""));
    put("keterangan", QStringLiteral("MODAL KERJA"));
    put("userid", f.userid);
    put("verifikasi", f.verifikasi);
    put("norek_tabungan", f.norek_tabungan);
    put("norek_tawab", f.norek_tabungan);
    put("tgl_tagihan", f.tgl_tagihan);
    put("status", 0);
    put("adm_per_bln", 0);
    put("kolektibilitas", zero);
    put("saldo_akhir", 0);
    put("nama_pasangan", f.nama_suami_atau_istri);
    put("alamat_pasangan", f.ktp_alamat);
    put("no_id_pasangan", f.no_identitas_suami_atau_istri);
    put("pekerjaan_pasangan", QStringLiteral("WIRASWASTA"));
    put("status_pasangan", f.jenis_kelamin.trimmed() == u"P" ? QStringLiteral("1") : zero);
    put("jenis_agunan", QStringLiteral("5"));
    put("kuantum_agunan", 1);
    put("ikatan_agunan", QStringLiteral("h"));
    put("nilai_taksasi_agunan", 0);
    put("persen_dijaminkan", 50);
    put("kode_asuransi", QStringLiteral("002"));
    put("kode_asuransi_jiwa", QStringLiteral("002"));
    // All five insurance and appraisal dates take the realisation date, the end dates included.
    for (const char* c : {"tgl_mulai_asuransi", "tgl_jt_asuransi", "tgl_mulai_asuransi_jiwa", "tgl_jt_asuransi_jiwa",
                          "tgl_penilaian_agunan"})
        put(c, f.tgl_realisasi);
    put("kode_sumber_dana", QStringLiteral("03"));
    put("kode_kantor", f.kode_kantor);
    put("kode_integrasi", f.kode_integrasi);
    put("no_rekening", f.no_rekening);
    put("no_spk", f.no_spk);
    put("no_sppk", f.no_spk);
    put("tujuan_usaha", f.tujuan_penggunaan_dana);
    put("status_kredit", QStringLiteral("NEW"));
    put("flg_annuitas", 1);
    return r;
}

}  // namespace partner::rules
