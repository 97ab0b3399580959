/*
 * Builds SQL text and codes for a loan's regulatory row; nothing here runs a statement. The sector
 * condition and the relation code are plain lookups, while the row statement joins column and
 * value pairs into an insert that doubles as an update. Values go in exactly as given, so they
 * must already be finished SQL literals.
 */
#include "loan/rules/ApoloRules.h"

namespace loan::rules {

QString ApoloSectorCondition(const QString& usage, bool picker)
{
    // Trimming comes first, so " 39 " matches and only the bare code reaches the SQL.
    const QString u = usage.trimmed();
    if (u == u"39" || u == u"31" || u == u"35")
        return QStringLiteral("sandi_jenis_penggunaan='%1'").arg(u);
    // Without the picker these two codes fall through to the IS NULL condition.
    if (picker && (u == u"10" || u == u"20"))
        return QStringLiteral("sandi NOT BETWEEN '001110' AND '009000'");
    return QStringLiteral("sandi_jenis_penggunaan IS NULL");
}

QString ApoloBankRelation(const QString& slik_kode_hub_ljk, int ownerListMatches)
{
    // "N" wins whatever ownerListMatches says; the comparison is exact, with no trimming.
    if (slik_kode_hub_ljk == u"N")
        return QStringLiteral("20");
    return ownerListMatches > 0 ? QStringLiteral("11") : QStringLiteral("12");
}

const QStringList& ApoloRowColumns()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList columns{
        "sandi_kantor", "nasabah_id", "no_identitas", "kode_kelompok_kredit", "no_rekening", "jenis", "status_restrukturisasi",
        "jenis_penggunaan", "hubungan_bank", "sumber_dana_pelunasan", "periode_pembayaran_pokok", "periode_pembayaran_bunga",
        "jangka_waktu_mulai", "jangka_waktu_jatuh_tempo", "angsuran_pokok_pertama", "kualitas", "tgl_mulai_macet",
        "jml_hari_tunggakan_pokok", "jml_hari_tunggakan_bunga", "nominal_tunggakan_pokok", "nominal_tunggakan_bunga",
        "jenis_debitur", "sandi_bank", "sektor_ekonomi", "kategori_usaha", "lokasi_penggunaan", "suku_bunga_persentase",
        "suku_bunga_cara_hitung", "golongan_penjamin", "bagian_dijamin", "agunan_likuid_nilai", "agunan_nonlikuid_nilai_ppap",
        "kelonggaran_tarik", "plafon_awal", "plafon_efektif", "baki_debet", "provisi_belum_amortisasi",
        "biaya_transaksi_belum_amortisasi", "pendapatan_bunga_ditangguhkan", "cadangan_kerugian", "baki_debet_neto",
        "ppap_dibentuk", "ppap_kelebihan", "pyad", "pad", "status_bmpk", "sifat_kredit", "kredit_program_pemerintah",
        "sektor_kur", "tgl_akad_awal", "tgl_akad_akhir", "sandi_lpbbti", "ckpn_baik", "ckpn_kurang_baik", "ckpn_tidak_baik",
        "klasifikasi_aset", "jenis_ckpn"};
    return columns;
}

QString ApoloRowStatement(const QString& schema, const std::vector<std::pair<QString, QString>>& columnValues)
{
    return ApoloRowStatement(schema, QStringLiteral("apolo_f0600_kredit"), columnValues);
}

QString ApoloRowStatement(const QString& schema, const QString& table, const std::vector<std::pair<QString, QString>>& columnValues)
{
    QStringList columns, values, updates;
    // One loop fills all three lists, keeping names and values aligned: the pair (pad, 0) adds
    // "pad", "0" and "pad=0".
    for (const auto& [c, v] : columnValues) {
        columns << c;
        values << v;
        updates << c + u'=' + v;
    }
    // The single arg call with five texts substitutes in one pass, so a "%1" inside a value is
    // left alone.
    return QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4) ON DUPLICATE KEY UPDATE %5")
        .arg(schema, table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
}

}  // namespace loan::rules
