#include "partner/ProgrammeSavings.h"
#include "partner/BookingSql.h"

#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "partner/rules/LantoRules.h"

namespace partner {

using namespace booking;

QString DrawSavingsNumber(const QString& numberTemplate, const QString& kode_kantor, const QString& kode_produk)
{
    const rules::SavingsTemplate t = rules::FillSavingsTemplate(numberTemplate, kode_kantor, kode_produk, SystemDate);
    if (!t.usable())
        return QString();
    // Text order: the zero fill of the running number makes it the numeric
    // order among the numbers of one template.
    const QString highest = lookup(QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE no_rekening LIKE :p AND "
                                                  "IFNULL(no_rekening_baru, '') = '' ORDER BY no_rekening DESC LIMIT 1")
                                       .arg(DbName),
                                   {{QStringLiteral("p"), startingWith(t.prefix())}});
    return rules::MakeSavingsNumber(t, highest);
}

QStringList NewSavingsStatements(const ProgrammeSavings& s)
{
    const QString tab = T(s.no_rekening);
    QStringList out;
    out << QStringLiteral(
               "INSERT INTO %1.tabung (verifikasi, no_rekening, kode_integrasi, kode_kantor, kode_produk, abp, no_alternatif, "
               "tgl_register, nasabah_id, suku_bunga, persen_pph, no_seri_buku, kode_bi_pemilik, kode_group1, kode_group2, "
               "kode_group3, status, kode_keterkaitan, kode_jenis, userid) VALUES (%2, %3, %4, %5, %6, 0, %12, %7, %13, 0.50, 20.00, "
               "'VXR-0000001', '875', %8, %9, %10, 1, '2', '10', %11);")
               .arg(DbName, T(s.verifikasi), tab, T(s.kode_integrasi), T(s.kode_kantor), T(s.kode_produk), D(SystemDate),
                    T(s.kode_group[0]), T(s.kode_group[1]),
                    T(s.kode_group[2]), T(LoginUserId), T(s.no_alternatif), T(s.nasabah_id));
    out << QStringLiteral("DELETE FROM %1.apolo_f1100_tabungan WHERE no_rekening = %2;").arg(DbName, tab);
    out << QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening, jenis, hubungan_bank, "
                          "golongan_nasabah, lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, suku_bunga) VALUES (%2, %3, %4, '10', '20', "
                          "'875', %5, %6, %6, 0.50);")
               .arg(DbName, T(s.kode_kantor), T(s.nasabah_id), tab, T(s.lokasi_nasabah), D(SystemDate));
    return out;
}

QString ReusedSavingsStatement(const QString& no_rekening, const QString& no_alternatif)
{
    return QStringLiteral("UPDATE %1.tabung SET no_alternatif = %2 WHERE no_rekening = %3;")
        .arg(DbName, T(no_alternatif), T(no_rekening));
}

QString BookingRunRefusal(const QString& kode_produk, const QString& kode_kantor, const QString& kode_integrasi,
                          const QString& produkTab, const QString& produkTabKey)
{
    if (IsBlank(kode_produk))
        return QStringLiteral("Kode Produk masih kosong !");
    if (IsBlank(kode_kantor))
        return QStringLiteral("Area Kerja masih kosong !");
    if (IsBlank(kode_integrasi))
        return QStringLiteral("Kode Integrasi masih kosong !");
    if (IsBlank(produkTab))
        return QStringLiteral("Setting %1 masih kosong !").arg(produkTabKey);
    return QString();
}

}  // namespace partner
