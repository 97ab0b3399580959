#include "reports/loan/ProvisionStaging.h"

#include "loan/rules/PtabRecord.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/StagingSql.h"

namespace zreport::provision {

using namespace ::loan::rules;
using staging::firstValue;
using staging::openOn;

namespace {

// A DECIMAL column read as an amount; NULL reads 0, anything unreadable
// stops the run.
Amount amountOf(const zdb::SqlQuery& q, const char* field, const QString& account)
{
    const QString v = q.text(QString::fromLatin1(field)).trimmed();
    if (v.isEmpty())
        return Amount();
    const auto a = Amount::parse(v);
    if (!a)
        throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2 \"%3\" tidak dapat dibaca...!")
                               .arg(account, QString::fromLatin1(field), v));
    return *a;
}

QString sqlDay(const QDate& d) { return staging::dayLiteral(d, QStringLiteral("NULL")); }

}  // namespace

ProvisionLoan provisionLoanOf(const zdb::SqlQuery& s)
{
    ProvisionLoan l;
    auto t = [&](const char* f) { return s.text(QString::fromLatin1(f)); };
    auto a = [&](const char* f) { return Amount::fromText(s.text(QString::fromLatin1(f)).trimmed()); };
    l.no_rekening = t("no_rekening").trimmed();
    l.type_kredit = t("type_kredit").trimmed();
    l.tgl_realisasi = s.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = s.date(QStringLiteral("tgl_jatuh_tempo"));
    l.jenis_agunan = t("jenis_agunan").trimmed();
    l.ikatan_agunan = t("ikatan_agunan").trimmed();
    l.nilai_taksasi_agunan = a("nilai_taksasi_agunan");
    l.harga_pasar = a("harga_pasar");
    l.nilai_njop_agunan = a("nilai_njop_agunan");
    l.nilai_apht_agunan = a("nilai_apht_agunan");
    for (int i = 0; i < 5; ++i)
        l.agunan_id[i] = s.text(QStringLiteral("agunan_id%1").arg(i + 1)).trimmed();
    l.no_rekening_old = t("no_rekening_old").trimmed();
    l.no_rekening_old_kolek = t("no_rekening_old_kolek").trimmed();
    l.status_kredit = t("status_kredit").trimmed();
    return l;
}

LoanProvision ReadLoanProvision(zdb::SqlConnection& c, const QString& db, const ProvisionContext& ctx, bool internalClass,
                                const ProvisionLoan& loan)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const QString account = loan.no_rekening;
    const QString d = sqlDay(ctx.reportDate);
    LoanProvision out;

    zdb::SqlQuery fig(&c, figuresSql(db, account, ctx.reportDate, provisionComparisonDate(ctx.reportDate, ctx.reportKind),
                                     internalClass, quote));
    openOn(fig);
    if (fig.isEmpty())
        return out;  // no transaction up to the date: no figures, left out
    ProvisionFigures& f = out.figures;
    f.baki_debet = amountOf(fig, "baki_debet", account);
    f.baki_debet2 = amountOf(fig, "baki_debet2", account);
    f.angsuran_perbulan = amountOf(fig, "angsuran_perbulan", account);
    f.jumlah_pokok_bulan_ini = amountOf(fig, "jumlah_pokok_bulan_ini", account);
    f.jumlah_bunga_bulan_ini = amountOf(fig, "jumlah_bunga_bulan_ini", account);
    f.jumlah_angsuran_bulan_ini = amountOf(fig, "jumlah_angsuran_bulan_ini", account);
    f.jumlah_pokok = amountOf(fig, "jumlah_pokok", account);
    f.jumlah_bunga = amountOf(fig, "jumlah_bunga", account);
    f.jumlah_tunggakan = amountOf(fig, "jumlah_tunggakan", account);
    f.ft_pokok = amountOf(fig, "ft_pokok", account);
    f.ft_bunga = amountOf(fig, "ft_bunga", account);
    f.ft_pokok2 = amountOf(fig, "ft_pokok2", account);
    f.ft_bunga2 = amountOf(fig, "ft_bunga2", account);
    f.kolek = fig.text(QStringLiteral("kolek")).trimmed();
    f.kolek2 = fig.text(QStringLiteral("kolek2")).trimmed();

    ProvisionReads reads;
    if (loan.type_kredit == u"300")
        reads.ptab = firstValue(c, QStringLiteral("SELECT %1.get_ptab(%2, %3)").arg(db, quote(account), d));

    // The earliest change of the binding data on or after the date holds
    // what was in force at the date.
    zdb::SqlQuery history(&c, QStringLiteral("SELECT jenis_agunan, ikatan_agunan, nilai_taksasi_agunan, harga_pasar, "
                                             "nilai_njop_agunan, nilai_apht_agunan FROM %1.kredit_ikatan_history "
                                             "WHERE no_rekening = %2 AND tgl_perubahan >= %3 "
                                             "ORDER BY tgl_perubahan, id LIMIT 1")
                                  .arg(db, quote(account), d));
    openOn(history);
    if (!history.isEmpty())
        reads.history = BindingData{history.text(QStringLiteral("jenis_agunan")).trimmed(),
                                    history.text(QStringLiteral("ikatan_agunan")).trimmed(),
                                    amountOf(history, "nilai_taksasi_agunan", account), amountOf(history, "harga_pasar", account),
                                    amountOf(history, "nilai_njop_agunan", account), amountOf(history, "nilai_apht_agunan", account)};
    const QString bindingCode = reads.history ? reads.history->ikatan_agunan : loan.ikatan_agunan;
    zdb::SqlQuery code(&c, QStringLiteral("SELECT nilai_acuan, persen_default FROM %1.kre_kode_ikatan_hukum_agunan "
                                          "WHERE kode_ikatan_hukum = %2")
                               .arg(db, quote(bindingCode)));
    openOn(code);
    if (!code.isEmpty()) {
        reads.nilai_acuan = code.text(QStringLiteral("nilai_acuan")).trimmed();
        reads.persen_default = amountOf(code, "persen_default", account);
    }

    const LentCollateralRule lent = lentCollateralRule(ctx.reportDate);
    if (lent != LentCollateralRule::None) {
        for (const QString& id : loan.agunan_id) {
            if (id.isEmpty())
                continue;
            CollateralItem item;
            item.agunan_id = id;
            item.status = firstValue(c, QStringLiteral("SELECT %1.get_status_jaminan(%2)").arg(db, quote(id))).trimmed();
            if (lent == LentCollateralRule::DeductValues && item.status == u"PINJAM") {
                zdb::SqlQuery detail(&c, QStringLiteral("SELECT nilai_taksasi_detail, nilai_njop_detail, nilai_apht_detail "
                                                        "FROM %1.kre_agunan WHERE agunan_id = %2")
                                             .arg(db, quote(id)));
                openOn(detail);
                if (!detail.isEmpty()) {
                    item.nilai_taksasi_detail = amountOf(detail, "nilai_taksasi_detail", account);
                    item.nilai_njop_detail = amountOf(detail, "nilai_njop_detail", account);
                    item.nilai_apht_detail = amountOf(detail, "nilai_apht_detail", account);
                }
            }
            reads.items << item;
        }
    }
    const QDate effectiveStart = loan.type_kredit == u"300" ? PtabRecord::parse(reads.ptab).date(2) : loan.tgl_realisasi;
    if (loan.status_kredit == u"RESCHEDULE" && mayBeRescheduled(loan, effectiveStart))
        reads.next_angsuran = firstValue(c, QStringLiteral("SELECT %1.get_next_angsuran(%2, %3)").arg(db, quote(account), d));
    reads.tgl_macet = firstValue(c, QStringLiteral("SELECT %1.get_tgl_macet(%2, %3) AS tgl_macet").arg(db, quote(account), d));

    const ProvisionOutcome outcome = computeProvision(ctx, loan, f, reads);
    if (!outcome.result)
        throw zdb::DbError(outcome.error);
    out.hasFigures = true;
    out.result = *outcome.result;
    return out;
}

int StageProvision(zdb::SqlConnection& c, const StagingRun& run, WorkProgress& progress,
                   const std::function<bool()>& cancelled)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    for (const QString& table : {run.provisionTable, run.comparisonTable})
        if (!c.run(QStringLiteral("TRUNCATE TABLE ") + table))
            throw zdb::DbError(zdb::errorMessage(c.lastError()));
    zdb::SqlQuery source(&c, selectionSql(run.dbName, run.filter, run.where2, quote));
    openOn(source);
    progress.step(QStringLiteral("Menghitung PPAP"), source.rowCount());

    const QString db = run.dbName;
    const QString d = sqlDay(run.filter.reportDate);
    int staged = 0;
    for (source.first(); !source.eof(); source.next()) {
        if (cancelled())
            return staged;
        progress.advance(source.recNo() + 1);
        const ProvisionLoan loan = provisionLoanOf(source);
        const LoanProvision p = ReadLoanProvision(c, db, run.context, run.filter.internalClass, loan);
        if (!p.hasFigures)
            continue;
        const ProvisionResult& r = p.result;
        const ProvisionFigures& f = p.figures;
        const QString account = loan.no_rekening;

        // A text cut to its column's width; a code's name looked up in the
        // same statement ('' when the code has none).
        auto cut = [&](const char* field, int width) {
            return quote(source.text(QString::fromLatin1(field)).trimmed().left(width));
        };
        auto text = [&](const QString& v, int width) { return quote(v.left(width)); };
        auto name = [&](const char* table, const char* key, const QString& code, const char* column, int width) {
            return QStringLiteral("IFNULL((SELECT LEFT(%1, %2) FROM %3.%4 WHERE %5 = %6 LIMIT 1), '')")
                .arg(QString::fromLatin1(column)).arg(width).arg(db, QString::fromLatin1(table), QString::fromLatin1(key),
                                                                  quote(code));
        };
        auto codeName = [&](const char* table, const char* key, const char* field, const char* column, int width) {
            return name(table, key, source.text(QString::fromLatin1(field)).trimmed(), column, width);
        };
        auto money = [](const Amount& a) { return a.toSql(4); };
        auto notBelowZero = [](const Amount& a) { return a.isNegative() ? Amount() : a; };
        const QString kodeProduk = source.text(QStringLiteral("kode_produk")).trimmed();
        const QString group5 = source.text(QStringLiteral("kode_group5")).trimmed();
        const QString nmGroup5 = kodeProduk == run.produkTolu.trimmed()
            ? text(group5, 100) : name("kre_kode_group5", "kode_group5", group5, "deskripsi_group5", 100);

        // Columns both tables share, up to the group codes.
        const QStringList head = {
            cut("kode_kantor", 4), quote(account.left(25)), cut("no_alternatif", 25), cut("no_spk", 50), cut("nasabah_id", 20),
            cut("no_id", 30), cut("telpon", 50), cut("hp", 50), cut("bi_gol_penjamin", 5), cut("bi_sektor_ekonomi", 5),
            cut("bi_jenis_penggunaan", 5),
            codeName("kre_kode_gol_penjamin", "kode_gol_penjamin", "bi_gol_penjamin", "deskripsi_gol_penjamin", 100),
            codeName("kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", "bi_sektor_ekonomi", "deskripsi_sektor_ekonomi", 100),
            codeName("kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", "bi_jenis_penggunaan", "deskripsi_jenis_penggunaan",
                     100),
            cut("kode_group1", 5), cut("kode_group2", 5), cut("kode_group3", 5), cut("kode_group4", 5), cut("kode_group5", 50)};
        const QStringList loanPart = {
            cut("kode_asuransi", 3), cut("kode_integrasi", 5), cut("kode_produk", 5), cut("alamat", 186),
            cut("nama_nasabah", 100), sqlDay(r.tgl_realisasi),
            r.ptab ? QString::number(r.ptab_jml_angsuran) : QString::number(source.text(QStringLiteral("jml_angsuran")).toInt()),
            sqlDay(r.tgl_jatuh_tempo), QString::number(r.ptab ? r.ptab_perpanjangan : 0),
            QStringLiteral("(SELECT tgl_tertarik FROM %1.tarikan WHERE no_kontrak = %2)").arg(db, quote(account)),
            cut("type_kredit", 3),
            r.ptab ? money(r.ptab_suku_bunga) : money(Amount::fromText(source.text(QStringLiteral("suku_bunga_per_tahun")).trimmed())),
            sqlDay(loan.tgl_realisasi), money(Amount::fromText(source.text(QStringLiteral("jml_pinjaman")).trimmed())),
            r.ptab ? money(r.ptab_jml_pinjaman) : money(Amount::fromText(source.text(QStringLiteral("jml_pinjaman")).trimmed())),
            money(Amount::fromText(source.text(QStringLiteral("provisi")).trimmed())),
            money(Amount::fromText(source.text(QStringLiteral("adm_lainnya")).trimmed())),
            money(Amount::fromText(source.text(QStringLiteral("biaya_transaksi")).trimmed())),
            cut("agunan_id1", 20), cut("agunan_id2", 20), cut("agunan_id3", 20), cut("agunan_id4", 20), cut("agunan_id5", 20)};
        const QStringList middle = {
            money(f.jumlah_pokok_bulan_ini), money(f.jumlah_bunga_bulan_ini), money(f.jumlah_angsuran_bulan_ini),
            money(r.ptab ? r.ptab_tunggakan_pokok : notBelowZero(f.jumlah_pokok)),
            money(r.ptab ? r.ptab_tunggakan_bunga : notBelowZero(f.jumlah_bunga)),
            money(r.ptab ? r.ptab_jumlah_tunggakan : notBelowZero(f.jumlah_tunggakan)),
            money(r.ptab ? r.ptab_bunga_perbulan : f.angsuran_perbulan),
            QStringLiteral("(SELECT MAX(tgl_trans) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300' "
                           "AND tgl_trans <= %3)").arg(db, quote(account), d),
            text(r.tgl_macet, 20), text(r.jenis_agunan, 10),
            name("kre_kode_jenis_agunan", "kode_jenis_agunan", r.jenis_agunan, "deskripsi_jenis_agunan", 30),
            text(r.ikatan_agunan, 1), money(r.persen_ikatan_agunan), money(r.jumlah_diperhitungkan),
            name("kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", r.ikatan_agunan, "deskripsi_ikatan_hukum", 30),
            QStringLiteral("%1.get_jaminan_rekening(%2)").arg(db, quote(account)), money(r.nilai_taksasi_agunan),
            money(r.nilai_njop_agunan), money(r.nilai_apht_agunan)};
        const QString payoff = source.isNull(QStringLiteral("tgl_lunas")) ? QStringLiteral("NULL")
                                                                         : sqlDay(source.date(QStringLiteral("tgl_lunas")));
        const QString promise = QStringLiteral("IFNULL((SELECT LEFT(keterangan, 200) FROM %1.janji_bayar WHERE no_rekening = %2 "
                                               "ORDER BY tgl DESC LIMIT 1), '')").arg(db, quote(account));
        const QStringList groupNames = {
            codeName("kre_kode_group1", "kode_group1", "kode_group1", "deskripsi_group1", 100),
            codeName("kre_kode_group2", "kode_group2", "kode_group2", "deskripsi_group2", 100),
            codeName("kre_kode_group3", "kode_group3", "kode_group3", "deskripsi_group3", 100),
            codeName("kre_kode_group4", "kode_group4", "kode_group4", "deskripsi_group4", 100), nmGroup5};
        const QString produkName = name("kre_produk", "kode_produk", kodeProduk, "deskripsi_produk", 50);
        const QString officeName = codeName("app_kode_kantor", "kode_kantor", "kode_kantor", "nama_area_kerja", 100);
        const QString kolek = quote(QString::number(r.kolek));
        const QString kolek2 = quote(QString::number(r.kolek2));
        const QString sandi = QStringLiteral("IFNULL((SELECT LEFT(sektor_ekonomi, 10) FROM %1.apolo_f0600_kredit "
                                             "WHERE no_rekening = %2 LIMIT 1), '')").arg(db, quote(account));
        const QString sektor = QStringLiteral("IFNULL((SELECT LEFT(r.sektor_ekonomi, 250) FROM %1.apolo_f0600_kredit a "
                                              "JOIN %2.apolo_ref_sektor_ekonomi r ON r.sandi = a.sektor_ekonomi "
                                              "WHERE a.no_rekening = %3 LIMIT 1), '')").arg(db, run.dbApolo, quote(account));

        QStringList provision = head + loanPart;
        provision << money(f.baki_debet);
        provision += middle;
        provision << money(r.persen_ppap) << money(r.jumlah_ppap) << payoff << promise << money(f.ft_pokok)
                  << money(f.ft_bunga) << QString::number(r.ft_jt) << kolek;
        provision += groupNames;
        provision << produkName << officeName << sandi << sektor;
        if (!c.run(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(run.provisionTable, provision.join(QStringLiteral(", ")))))
            throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2").arg(account, zdb::errorMessage(c.lastError())));

        QStringList comparison = head;
        comparison << cut("kode_group6", 5) << cut("kode_group7", 5);
        comparison += loanPart;
        comparison << money(f.baki_debet) << money(f.baki_debet2);
        comparison += middle;
        comparison << money(r.persen_ppap) << money(r.jumlah_ppap) << money(r.persen_ppap2) << money(r.jumlah_ppap2)
                   << payoff << promise << money(f.ft_pokok) << money(f.ft_bunga) << QString::number(r.ft_jt) << kolek
                   << money(f.ft_pokok2) << money(f.ft_bunga2) << QString::number(r.ft_jt2) << kolek2;
        comparison += groupNames;
        comparison << codeName("kre_kode_group6", "kode_group6", "kode_group6", "deskripsi_group6", 100)
                   << codeName("kre_kode_group7", "kode_group7", "kode_group7", "deskripsi_group7", 100) << produkName
                   << officeName << quote(r.status_npl);
        if (!c.run(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(run.comparisonTable, comparison.join(QStringLiteral(", ")))))
            throw zdb::DbError(QStringLiteral("No. Rekening %1 : %2").arg(account, zdb::errorMessage(c.lastError())));
        ++staged;
    }
    return staged;
}

}  // namespace zreport::provision
