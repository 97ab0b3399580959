#include "reports/loan/NplStaging.h"

#include "loan/rules/PtabRecord.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/StagingSql.h"

namespace zreport::npl {

using namespace zreport::staging;

namespace {
QString sqlDay(const QDate& d) { return dayLiteral(d); }
}  // namespace

void GatherSetBased(zdb::SqlConnection& c, const GatherRun& run, WorkProgress& progress)
{
    progress.step(QStringLiteral("Mengambil data NPL"));
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    runOn(c, QStringLiteral("TRUNCATE TABLE ") + run.table);
    for (const QString& sql : setBasedStatements(run.dbName, run.table, run.endDate, run.where2, quote))
        runOn(c, sql);
}

int GatherRowByRow(zdb::SqlConnection& c, const GatherRun& run, WorkProgress& progress, const std::function<bool()>& cancelled)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const QString db = run.dbName;
    const QString d = sqlDay(run.endDate);
    runOn(c, QStringLiteral("TRUNCATE TABLE ") + run.table);
    runOn(c, QStringLiteral("SELECT %1 INTO @pv_tgl_akhir").arg(d));
    zdb::SqlQuery loans(&c, QStringLiteral("SELECT * FROM %1.vzent_kredit kr WHERE 1 %2 ORDER BY kr.no_rekening").arg(db, run.where2));
    openOn(loans);
    progress.step(QStringLiteral("Menghitung NPL"), loans.rowCount());

    QStringList names = zreport::npl::workTableNames();
    names.removeAll(QStringLiteral("slik_kode_sektor_ekonomi"));
    names.removeAll(QStringLiteral("slik_nama_sektor_ekonomi"));
    const QString columns = names.join(QStringLiteral(", "));
    const QString kolek = run.internalClass ? QStringLiteral("get_kolek") : QStringLiteral("get_kolek_bi");
    int written = 0;
    for (loans.first(); !loans.eof(); loans.next()) {
        if (cancelled())
            return written;
        progress.advance(loans.recNo() + 1);
        auto t = [&](const char* f) { return loans.text(QString::fromLatin1(f)); };
        auto q = [&](const char* f) { return quote(t(f)); };
        const QString account = t("no_rekening");

        // The loan's own figures: a figures row that cannot be read stops
        // the run here, so no line is ever written from another loan's row.
        runOn(c, QStringLiteral("SELECT %1 INTO @pv_no_rekening").arg(quote(account)), account);
        zdb::SqlQuery fig(&c, QStringLiteral("SELECT * FROM %1.vzent_kredit_rekening").arg(db));
        openOn(fig, account);
        if (fig.isEmpty())
            throw zdb::DbError(QStringLiteral("No. Rekening %1 : data rekening tidak ditemukan...!").arg(account));
        auto fx = [&](const char* f) { return fig.text(QString::fromLatin1(f)); };
        const auto baki = Amount::parse(fx("baki_debet").trimmed());
        if (!baki)
            throw zdb::DbError(QStringLiteral("No. Rekening %1 : baki_debet \"%2\" tidak dapat dibaca...!").arg(account, fx("baki_debet")));
        if (!passesFid(run.fid, *baki, t("jml_angsuran").toInt(), fx("sisa_bulan").toInt(), loans.date(QStringLiteral("tgl_fid")),
                       loans.date(QStringLiteral("tgl_realisasi")), run.endDate))
            continue;

        QDate start = loans.date(QStringLiteral("tgl_realisasi"));
        QDate maturity = loans.date(QStringLiteral("tgl_jatuh_tempo"));
        ::loan::rules::PtabRecord ptab;
        if (t("type_kredit").trimmed() == u"300") {
            ptab = readPtab(c, db, account, d);
            if (!ptab.blank()) {
                start = ptab.date(2);
                maturity = ptab.date(4);
            }
        }
        const bool isPtab = !ptab.blank();
        auto notBelowZero = [&](const char* f) {
            const Amount a = Amount::fromText(fx(f).trimmed());
            return (a.isNegative() ? Amount() : a).toSql(2);
        };
        zdb::SqlQuery address(&c, QStringLiteral(
                                      "SELECT CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa) "
                                      "AS alamat, na.surat_kecamatan, na.surat_kota_kab, "
                                      "UPPER(REPLACE(REPLACE(dd.deskripsi_kode_dati, 'Kab.', 'Kabupaten'), 'Kota', 'Kotamadya')) AS kota "
                                      "FROM %1.nasabah_alamat na LEFT JOIN %1.css_kode_dati dd ON dd.kode_dati = na.surat_kota_kab "
                                      "WHERE na.nasabah_id = %2")
                                      .arg(db, quote(fx("nasabah_id"))));
        openOn(address, account);
        auto ax = [&](const char* f) { return address.isEmpty() ? QStringLiteral("''") : quote(address.text(QString::fromLatin1(f))); };
        auto groupName = [&](int n) {
            return QStringLiteral("IFNULL((SELECT deskripsi_group%1 FROM %2.kre_kode_group%1 WHERE kode_group%1 = %3 LIMIT 1), '')")
                .arg(n).arg(db, quote(t(QStringLiteral("kode_group%1").arg(n).toLatin1().constData())));
        };
        const QString fn = QStringLiteral("%1.%2(%3, %4 )");
        QStringList values = {
            quote(account), quote(fx("nasabah_id")), q("kode_kantor"), q("kode_unit"), q("kode_group1"), q("kode_group2"),
            q("kode_group3"), q("kode_group4"), q("kode_group5"), q("kode_group6"), q("kode_group7"), q("rekomendasi_ca"),
            Amount::fromText(t("jml_rekomendasi").trimmed()).toSql(2), q("keterangan_ca"), q("kode_asuransi"),
            q("kode_integrasi"), quote(fx("alamat")), quote(fx("kecamatan")), quote(fx("kota_kab")), quote(fx("kota")),
            ax("alamat"), ax("surat_kecamatan"), ax("surat_kota_kab"), ax("kota"), quote(fx("nama_nasabah")), sqlDay(start),
            isPtab ? ptab.item(3) : q("jml_angsuran"), sqlDay(maturity), q("type_kredit"),
            isPtab ? ptab.item(6) : q("suku_bunga_per_tahun"), isPtab ? ptab.item(14) : q("jml_pinjaman"), q("agunan_id1"),
            q("agunan_id2"), q("agunan_id3"), q("agunan_id4"), q("agunan_id5"), quote(fx("baki_debet")),
            isPtab ? ptab.principalArrears().toSql(2) : notBelowZero("jumlah_pokok"),
            isPtab ? ptab.interestArrears().toSql(2) : notBelowZero("jumlah_bunga"),
            isPtab ? ptab.item(12) : notBelowZero("jumlah_tunggakan"),
            QStringLiteral("(select tgl_trans from %1.kretrans where no_rekening=%2 and my_kode_trans=300 and tgl_trans <= %3 "
                           "order by tgl_trans desc limit 1)").arg(db, quote(account), d),
            QStringLiteral("%1.get_jaminan_rekening(%2)").arg(db, quote(account)), q("nilai_taksasi_agunan"),
            loans.isNull(QStringLiteral("tgl_lunas")) ? QStringLiteral("'1899-12-30'") : sqlDay(loans.date(QStringLiteral("tgl_lunas"))),
            QStringLiteral("IFNULL((select keterangan from %1.janji_bayar where no_rekening=%2 order by tgl desc limit 1), '')")
                .arg(db, quote(account)),
            fn.arg(db, QStringLiteral("get_tunggakan"), quote(account), d),
            fn.arg(db, QStringLiteral("get_tunggakan_hari_kredit"), quote(account), d),
            fn.arg(db, QStringLiteral("get_tunggakan_pokok"), quote(account), d),
            fn.arg(db, QStringLiteral("get_tunggakan_bunga"), quote(account), d), fn.arg(db, kolek, quote(account), d),
            groupName(1), groupName(2), groupName(3), groupName(4), groupName(5), groupName(6), groupName(7), q("ikatan_agunan"),
            QStringLiteral("IFNULL((SELECT deskripsi_ikatan_hukum FROM %1.kre_kode_ikatan_hukum_agunan WHERE kode_ikatan_hukum = %2 "
                           "LIMIT 1), '')").arg(db, q("ikatan_agunan")),
        };
        runOn(c, QStringLiteral("INSERT INTO %1 (%2)\tvalues (%3)").arg(run.table, columns, values.join(QStringLiteral(", "))),
              account);
        ++written;
    }
    return written;
}

}  // namespace zreport::npl
