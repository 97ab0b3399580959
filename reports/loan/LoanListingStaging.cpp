#include "reports/loan/LoanListingStaging.h"

#include "core/DateUtils.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/StagingSql.h"

#include <QHash>

namespace zreport::loan {

namespace {

using zreport::staging::firstValue;
using zreport::staging::openOn;

// The name of a code, as LookupText gives it (empty when the code has none);
// the run asks each table for each code once.
class CodeNames {
public:
    CodeNames(zdb::SqlConnection& c, const QString& dbName) : c_(c), db_(dbName) {}
    QString name(const char* table, const char* key, const QString& code, const char* column)
    {
        const QString k = QString::fromLatin1(table) + u'\x1f' + code;
        auto it = cache_.constFind(k);
        if (it != cache_.constEnd())
            return *it;
        const QString v = firstValue(c_, QStringLiteral("select %1 from %2.%3 where %4 = %5")
                                             .arg(QString::fromLatin1(column), db_, QString::fromLatin1(table),
                                                  QString::fromLatin1(key), c_.quote(code)));
        cache_.insert(k, v);
        return v;
    }

private:
    zdb::SqlConnection& c_;
    QString db_;
    QHash<QString, QString> cache_;
};

// A date as the listing stores it: the empty date is 1899-12-30.
QString sqlDay(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("'1899-12-30'"); }

}  // namespace

QString stagingTableColumns()
{
    return QStringLiteral(
        "kode_kantor char(4) NOT NULL, kode_unit char(4), no_rekening char(25) NOT NULL, no_alternatif char(25) NOT NULL, "
        "no_spk char(50) NOT NULL, nasabah_id char(20) NOT NULL, tgl_lahir date, agama char(30), no_id char(30) NOT NULL, "
        "telpon char(50) NOT NULL, hp char(50) NOT NULL, bi_gol_penjamin char(5) NOT NULL, bi_sektor_ekonomi char(5) NOT NULL, "
        "bi_jenis_penggunaan char(5) NOT NULL, nm_bi_gol_penjamin char(100) NOT NULL, nm_bi_sektor_ekonomi char(100) NOT NULL, "
        "nm_bi_jenis_penggunaan char(100) NOT NULL, kode_group1 char(5), kode_group2 char(5), kode_group3 char(5), "
        "kode_group4 char(5), kode_group5 char(50), kode_group6 char(5), kode_so char(10), kode_chanelling char(5), "
        "kode_asuransi char(3), nilai_asuransi decimal(18,2) DEFAULT 0, tgl_mulai_asuransi date, jkw_asuransi int(11), "
        "tgl_jt_asuransi date, kode_asuransi_jiwa char(3), nilai_asuransi_jiwa decimal(20,2), tgl_mulai_asuransi_jiwa date, "
        "jkw_asuransi_jiwa int(11), tgl_jt_asuransi_jiwa date, berat_asuransi_jiwa decimal(6,2), "
        "tinggi_asuransi_jiwa decimal(6,2), kode_integrasi char(5), kode_produk char(5), kode_keterkaitan char(5), "
        "alamat varchar(186), ktp_kecamatan varchar(100), ktp_desa varchar(100), ktp_kodepos varchar(100), "
        "surat_kecamatan varchar(100), surat_desa varchar(100), surat_kodepos varchar(100), nama_nasabah char(100), "
        "tgl_realisasi date, jml_angsuran int(11), sisa_bulan_angsuran int(11), denda_hari int(11), ft_hari_denda int(11), "
        "tgl_jatuh_tempo date, perpanjangan int(5), tgl_tertarik date, type_kredit char(3), "
        "suku_bunga_per_tahun decimal(7,4), tgl_plafond_akad date, plafond_akad decimal(18,2), jml_pinjaman decimal(18,2), "
        "provisi decimal(18,2), adm_lainnya decimal(18,2), biaya_transaksi decimal(18,2), agunan_id1 char(20), "
        "agunan_id2 char(20), agunan_id3 char(20), agunan_id4 char(20), agunan_id5 char(20), deskripsi_agunan varchar(1000), "
        "baki_debet decimal(18,2), jumlah_pokok_bulan_ini decimal(18,2), jumlah_bunga_bulan_ini decimal(18,2), "
        "jumlah_angsuran_bulan_ini decimal(18,2), jumlah_pokok decimal(18,2), jumlah_bunga decimal(18,2), "
        "jumlah_tunggakan decimal(18,2), jumlah_angsuran decimal(18,2), last_payment date, bucket_bln_lalu decimal(18,2), "
        "bucket decimal(18,2), status_roll varchar(20), jenis_agunan char(10), nm_jenis_agunan char(30), "
        "ikatan_agunan char(1), nm_ikatan_agunan char(30), jaminan longtext, nilai_taksasi_agunan decimal(18,2), "
        "nilai_njop_agunan decimal(18,2), tgl_lunas date, janji_bayar varchar(200), ft_angsuran int(4), kolek_bi int(4), "
        "kolek_internal int(4), restruktur_ke int(3), jml_ppapwd decimal(18,2), jml_pyad decimal(18,2), "
        "nm_group1 varchar(100), nm_group2 varchar(100), nm_group3 varchar(100), nm_group4 varchar(100), "
        "nm_group5 varchar(100), nm_group6 varchar(100), nm_so varchar(100), jumlah_ass_kendaraan decimal(18,2), "
        "jumlah_ass_jiwa decimal(18,2), jumlah_ass_kebakaran decimal(18,2), deskripsi_chanelling varchar(100), "
        "deskripsi_produk varchar(50), nama_kantor varchar(100), email varchar(100), application_id varchar(100), "
        "rekomendasi_ca char(1), jml_rekomendasi decimal(18,2), keterangan_ca varchar(200), tunggakan_denda decimal(18,2), "
        "jml_realisasi decimal(18,2), jml_realisasi_ro decimal(18,2), type_produk varchar(20), populasi_fid varchar(20), "
        "populasi_kkr varchar(20), deliquency varchar(20), status_fid_ever varchar(20), ft_hari_fid_ever int(11), "
        "deliquency_fid_ever varchar(20), ft_hari_kkr int(11), deliquency_kkr varchar(20), norek_tabungan varchar(25), "
        "norek_deposito varchar(25), dep_yg_dijaminkan decimal(18,2), norek_deposito2 varchar(25), "
        "dep_yg_dijaminkan2 decimal(18,2), status_kredit varchar(25), jml_blokir_kolek decimal(18,2), "
        "jml_blokir_angsuran decimal(18,2), tgl_buka_blokir datetime, jml_buka_blokir decimal(18,2), "
        "tgl_reload_blokir datetime, jml_reload_blokir decimal(18,2), jumlah_angsuran_perbulan decimal(18,2), "
        "tgl_jt_tempo_bulan_ini date, wa char(50) NOT NULL, pd decimal(18,2), lgd decimal(18,2), ckpn decimal(18,2), "
        "jenis_kredit varchar(5), nm_jenis_kredit varchar(250)");
}

int StageLoans(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress, const std::function<bool()>& cancelled)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    if (!c.run(QStringLiteral("TRUNCATE TABLE ") + run.table))
        throw zdb::DbError(zdb::errorMessage(c.lastError()));
    zdb::SqlQuery source(&c, stagingSourceSql(run.dbName, run.filter, run.where2, quote));
    openOn(source);
    progress.step(QStringLiteral("Menghitung kredit"), source.rowCount());

    const QString d = SqlDate(run.filter.reportDate);
    const QString db = run.dbName;
    CodeNames names(c, db);
    int staged = 0;
    for (source.first(); !source.eof(); source.next()) {
        if (cancelled())
            return staged;
        const QString account = source.text(QStringLiteral("no_rekening"));
        zdb::SqlQuery figures(&c, stagingFiguresSql(db, account, run.filter.reportDate, quote));
        openOn(figures);
        progress.advance(source.recNo() + 1);
        if (figures.isEmpty())
            continue;  // no transaction up to the date: no figures, not listed

        // A loan of type 300 reads its period, terms and arrears from its record.
        PtabRecord ptab;
        if (source.text(QStringLiteral("type_kredit")) == u"300")
            ptab = PtabRecord::parse(firstValue(c, QStringLiteral("select %1.get_ptab(%2,%3)").arg(db, quote(account), d)));
        const bool isPtab = !ptab.blank();
        const QDate d1 = isPtab ? ptab.date(2) : source.date(QStringLiteral("tgl_realisasi"));
        const QDate d2 = isPtab ? ptab.date(4) : source.date(QStringLiteral("tgl_jatuh_tempo"));

        auto q = [&](const char* field) { return quote(source.text(QString::fromLatin1(field))); };
        auto number = [&](zdb::SqlQuery& from, const char* field) {
            const QString v = from.text(QString::fromLatin1(field)).trimmed();
            return v.isEmpty() ? QStringLiteral("0") : Amount::parse(v).value_or(Amount()).toSql(2);
        };
        auto integer = [&](zdb::SqlQuery& from, const char* field) {
            return QString::number(from.text(QString::fromLatin1(field)).trimmed().toLongLong());
        };
        // Arrears: 0 where the payments ran ahead of the bills.
        auto arrears = [&](const char* field) {
            const Amount a = Amount::parse(figures.text(QString::fromLatin1(field)).trimmed()).value_or(Amount());
            return a.isNegative() ? QStringLiteral("0") : quote(a.toSql(2));
        };
        // A code without a name reads as an empty name, as LookupText gives it.
        auto name = [&](const char* table, const char* key, const char* field, const char* column) {
            const QString n = names.name(table, key, source.text(QString::fromLatin1(field)), column);
            return n.isEmpty() ? QStringLiteral("''") : quote(n);
        };
        const QString promise = firstValue(c, QStringLiteral("select keterangan from %1.janji_bayar  where no_rekening=%2 "
                                                             "order by tgl desc limit 1").arg(db, quote(account)));
        const QString qualityFn = run.internalQuality ? QStringLiteral("get_kolek") : QStringLiteral("get_kolek_bi");

        const QStringList values = {
            q("kode_kantor"), q("kode_unit"), quote(account), q("no_alternatif"), q("no_spk"), q("nasabah_id"),
            q("kode_agama"), sqlDay(source.date(QStringLiteral("tgllahir"))), q("no_id"), q("telpon"), q("hp"),
            q("bi_gol_penjamin"), q("bi_sektor_ekonomi"), q("bi_jenis_penggunaan"),
            name("kre_kode_gol_penjamin", "kode_gol_penjamin", "bi_gol_penjamin", "deskripsi_gol_penjamin"),
            name("kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", "bi_sektor_ekonomi", "deskripsi_sektor_ekonomi"),
            name("kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", "bi_jenis_penggunaan", "deskripsi_jenis_penggunaan"),
            q("kode_group1"), q("kode_group2"), q("kode_group3"), q("kode_group4"), q("kode_group5"), q("kode_group6"),
            q("kode_so"), q("kode_chanelling"), q("kode_asuransi"), q("nilai_asuransi"), q("kode_integrasi"),
            q("kode_produk"), q("alamat"), q("nama_nasabah"), sqlDay(d1),
            isPtab ? quote(ptab.item(3)) : q("jml_angsuran"), integer(figures, "sisa_bulan"),
            integer(figures, "hari_denda"), sqlDay(d2), isPtab ? quote(ptab.item(13)) : QStringLiteral("0"),
            QStringLiteral("(select tgl_tertarik from %1.tarikan  where no_kontrak=%2)").arg(db, quote(account)),
            q("type_kredit"), isPtab ? quote(ptab.item(6)) : q("suku_bunga_per_tahun"),
            sqlDay(source.date(QStringLiteral("tgl_realisasi"))), q("jml_pinjaman"),
            isPtab ? quote(ptab.item(14)) : q("jml_pinjaman"), number(source, "provisi"), number(source, "adm_lainnya"),
            number(source, "biaya_transaksi"), q("agunan_id1"), q("agunan_id2"), q("agunan_id3"), q("agunan_id4"),
            q("agunan_id5"), QStringLiteral("%1.get_jaminan_rekening(%2)").arg(db, quote(account)),
            quote(figures.text(QStringLiteral("baki_debet"))), quote(figures.text(QStringLiteral("jumlah_pokok_bulan_ini"))),
            quote(figures.text(QStringLiteral("jumlah_bunga_bulan_ini"))),
            quote(figures.text(QStringLiteral("jumlah_angsuran_bulan_ini"))),
            isPtab ? ptab.principalArrears().toSql(2) : arrears("jumlah_pokok"),
            isPtab ? ptab.interestArrears().toSql(2) : arrears("jumlah_bunga"),
            isPtab ? quote(ptab.item(12)) : arrears("jumlah_tunggakan"),
            isPtab ? ptab.monthlyInstalment().toSql(2) : number(figures, "angsuran_perbulan"),
            QStringLiteral("(select tgl_trans from %1.kretrans where no_rekening=%2 and my_kode_trans=300 and tgl_trans <= %3 "
                           "order by tgl_trans desc limit 1)").arg(db, quote(account), d),
            q("jenis_agunan"), name("kre_kode_jenis_agunan", "kode_jenis_agunan", "jenis_agunan", "deskripsi_jenis_agunan"),
            q("ikatan_agunan"),
            name("kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", "ikatan_agunan", "deskripsi_ikatan_hukum"),
            QStringLiteral("0"), number(source, "nilai_taksasi_agunan"), number(source, "nilai_njop_agunan"),
            sqlDay(source.date(QStringLiteral("tgl_lunas"))), quote(promise),
            QStringLiteral("%1.get_tunggakan(%2, %3 )").arg(db, quote(account), d),
            QStringLiteral("%1.%2(%3, %4 )").arg(db, qualityFn, quote(account), d),
            name("kre_kode_group1", "kode_group1", "kode_group1", "deskripsi_group1"),
            name("kre_kode_group2", "kode_group2", "kode_group2", "deskripsi_group2"),
            name("kre_kode_group3", "kode_group3", "kode_group3", "deskripsi_group3"),
            name("kre_kode_group4", "kode_group4", "kode_group4", "deskripsi_group4"),
            name("kre_kode_group5", "kode_group5", "kode_group5", "deskripsi_group5"),
            name("kre_kode_group6", "kode_group6", "kode_group6", "deskripsi_group6"),
            name("kre_kode_so", "nik", "kode_so", "nama_so"), number(source, "premi"), number(source, "notariel"),
            number(source, "materai"),
            name("kre_kode_chanelling", "kode_chanelling", "kode_chanelling", "deskripsi_chanelling"),
            name("kre_produk", "kode_produk", "kode_produk", "deskripsi_produk"),
            name("app_kode_kantor", "kode_kantor", "kode_kantor", "nama_area_kerja"),
            // The session runs in strict mode: the NOT NULL column without a
            // default is named with its empty value.
            QStringLiteral("''"),
        };
        static const QString columns = QStringLiteral(
            "kode_kantor, kode_unit, no_rekening, no_alternatif, no_spk, nasabah_id, agama, tgl_lahir, no_id, telpon, hp, "
            "bi_gol_penjamin, bi_sektor_ekonomi, bi_jenis_penggunaan, nm_bi_gol_penjamin, nm_bi_sektor_ekonomi, "
            "nm_bi_jenis_penggunaan, kode_group1, kode_group2, kode_group3, kode_group4, kode_group5, kode_group6, kode_so, "
            "kode_chanelling, kode_asuransi, nilai_asuransi, kode_integrasi, kode_produk, alamat, nama_nasabah, "
            "tgl_realisasi, jml_angsuran, sisa_bulan_angsuran, denda_hari, tgl_jatuh_tempo, perpanjangan, tgl_tertarik, "
            "type_kredit, suku_bunga_per_tahun, tgl_plafond_akad, plafond_akad, jml_pinjaman, provisi, adm_lainnya, "
            "biaya_transaksi, agunan_id1, agunan_id2, agunan_id3, agunan_id4, agunan_id5, deskripsi_agunan, baki_debet, "
            "jumlah_pokok_bulan_ini, jumlah_bunga_bulan_ini, jumlah_angsuran_bulan_ini, jumlah_pokok, jumlah_bunga, "
            "jumlah_tunggakan, jumlah_angsuran, last_payment, jenis_agunan, nm_jenis_agunan, ikatan_agunan, "
            "nm_ikatan_agunan, jaminan, nilai_taksasi_agunan, nilai_njop_agunan, tgl_lunas, janji_bayar, ft_angsuran, "
            "kolek_bi, nm_group1, nm_group2, nm_group3, nm_group4, nm_group5, nm_group6, nm_so, jumlah_ass_kendaraan, "
            "jumlah_ass_jiwa, jumlah_ass_kebakaran, deskripsi_chanelling, deskripsi_produk, nama_kantor, wa");
        if (!c.run(QStringLiteral("INSERT INTO %1 (%2) values (%3)").arg(run.table, columns, values.join(QStringLiteral(", ")))))
            throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2").arg(account, zdb::errorMessage(c.lastError())));
        ++staged;
    }
    return staged;
}

}  // namespace zreport::loan
