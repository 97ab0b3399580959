#include "reports/funding/FundingListingRules.h"

namespace zreport::funding {

QString HolderAddressSql()
{
    return QStringLiteral(
        "CASE WHEN na.nasabah_id IS NULL THEN CONCAT(ns.alamat, ' ', ns.desa, ' ', ns.kecamatan, ' ', ns.kodepos) "
        "WHEN ns.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) "
        "WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) "
        "WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) "
        "ELSE CONCAT(na.lain_alamat, ' ', na.lain_desa, ' ', na.lain_kecamatan, ' ', na.lain_kode_pos) END");
}

namespace {

QString columnList(const QStringList& columns, const QString& alias = QString())
{
    QStringList out;
    for (const QString& c : columns)
        out << alias + c;
    return out.join(QStringLiteral(", "));
}

// The route: the day's snapshot when the switch allows it and the snapshot
// holds the date's rows; else the listing rebuilt from live accounts.
QString routeStep(const char* snapshotTable)
{
    return QStringLiteral("SET @zr_arsip = (:archive = '1' AND EXISTS (SELECT 1 FROM {DbName}.%1 WHERE tgl_laporan = :tgl2))")
        .arg(QString::fromLatin1(snapshotTable));
}

// Other banks' accounts (abp) and related parties (kode_keterkaitan): the
// two combos' positions, 0 for all.
QString partyWhere(const QString& alias)
{
    return QStringLiteral(" AND (:cb_jenis_laporan = '0' OR %1abp = IF(:cb_jenis_laporan = '1', 1, 0))"
                          " AND (:cb_keterkaitan = '0' OR %1kode_keterkaitan = :cb_keterkaitan)")
        .arg(alias);
}

const QString kSavingsTable = QStringLiteral("{DbTemp}.tmp_nominatif_tabungan");
const QString kDepositTable = QStringLiteral("{DbTemp}.tmp_nominatif_deposito");

}  // namespace

const QStringList& savingsColumns()
{
    static const QStringList columns = {
        QStringLiteral("tgl_laporan"),     QStringLiteral("no_rekening"),      QStringLiteral("no_alternatif"),
        QStringLiteral("nasabah_id"),      QStringLiteral("type_join"),        QStringLiteral("nasabah_id_join"),
        QStringLiteral("nama_nasabah"),    QStringLiteral("nama_nasabah_join"), QStringLiteral("alamat"),
        QStringLiteral("jenis_kelamin"),   QStringLiteral("kode_integrasi"),   QStringLiteral("kode_produk"),
        QStringLiteral("nama_produk"),     QStringLiteral("kode_group1"),      QStringLiteral("kode_group2"),
        QStringLiteral("kode_group3"),     QStringLiteral("nama_group1"),      QStringLiteral("nama_group2"),
        QStringLiteral("nama_group3"),     QStringLiteral("kode_kantor"),      QStringLiteral("nama_kantor"),
        QStringLiteral("tgl_register"),    QStringLiteral("abp"),              QStringLiteral("suku_bunga"),
        QStringLiteral("pph"),             QStringLiteral("saldo_blokir"),     QStringLiteral("saldo_akhir"),
        QStringLiteral("no_rek_jam_kredit"), QStringLiteral("saldo_jam_kredit"), QStringLiteral("kode_jenis"),
        QStringLiteral("kode_keterkaitan"), QStringLiteral("kode_bi_pemilik"),
    };
    return columns;
}

Steps savingsSteps()
{
    const QString columns = columnList(savingsColumns());
    const QString sourceColumns = columnList(savingsColumns(), QStringLiteral("tb."));
    // The listing's own choices on both routes: the parties, and the dormant
    // rule (a transaction of a code other than 205, and the last transaction
    // up to the date 180 days or more before it).
    const QString choices = partyWhere(QStringLiteral("tb."))
        + QStringLiteral(" AND (:flg_dormant = '0' OR (tb.no_rekening IN (SELECT x.no_rekening FROM {DbName}.tabtrans_berlaku x "
                         "WHERE x.kode_trans <> '205') AND DATEDIFF(:tgl2, {DbName}.get_last_tab_trans(tb.no_rekening, :tgl2)) >= 180))");
    const QString balance = QStringLiteral(" AND tb.saldo_akhir >= :saldo1 AND tb.saldo_akhir <= :saldo2");
    return {
        // The live route's view reads the report date from the session.
        {QString(), QStringLiteral("SET @pv_per_tgl = :tgl2")},
        {QString(), routeStep("tab_nominatif")},
        {QString(), QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 LIKE {DbName}.tab_nominatif").arg(kSavingsTable)},
        {QString(), QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM {DbName}.tab_nominatif tb WHERE @zr_arsip "
                                   "AND tb.tgl_laporan = :tgl2 AND tb.tgl_register <= :tgl2%4{office}%5{ranges}")
                        .arg(kSavingsTable, columns, sourceColumns, balance, choices)},
        // Every verified account registered by the date with a transaction
        // up to it, as the snapshot has it: one statement, the accounts'
        // transactions grouped once (never one statement per account).
        {QString(), QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM {DbName}.view_tab_nominatif tb WHERE NOT @zr_arsip"
                                   "%4{office}%5{ranges}")
                        .arg(kSavingsTable, columns, sourceColumns, balance, choices)},
        {QStringLiteral("arsip"), QStringLiteral("SELECT @zr_arsip AS flg_arsip")},
        // cb_rekap: account, name or registration date; within the office
        // unless flg_no_grouping.
        {QStringLiteral("main"),
         QStringLiteral("SELECT %1 FROM %2 ORDER BY IF(:flg_no_grouping = '1', '', kode_kantor), "
                        "IF(:cb_rekap = '1', nama_nasabah, NULL), IF(:cb_rekap = '2', tgl_register, NULL), no_rekening")
             .arg(columns, kSavingsTable)},
    };
}

const QStringList& depositColumns()
{
    static const QStringList columns = [] {
        QStringList c;
        for (const char* name :
             {"tgl_laporan", "no_rekening", "nasabah_id", "type_join", "nasabah_id_join", "nama_nasabah", "nama_nasabah_join",
              "alamat", "jenis_kelamin", "no_alternatif", "kode_integrasi", "kode_produk", "nama_produk", "kode_group1",
              "kode_group2", "kode_group3", "kode_group4", "kode_group5", "kode_group6", "nama_group1", "nama_group2",
              "nama_group3", "nama_group4", "nama_group5", "nama_group6", "kode_kantor", "nama_kantor", "tgl_registrasi",
              "abp", "jkw", "tgl_jt", "suku_bunga", "tgl_mulai", "pph", "jml_deposito", "saldo_akhir", "no_rek_jam_kredit",
              "saldo_jam_kredit", "kode_keterkaitan", "saldo_awal", "mutasi_bunga", "aro_bunga", "pokok_baru",
              "cair_pokok", "saldo_akhir_bunga_bmhd", "saldo_bunga_yad", "bunga_bulan_lalu"})
            c << QString::fromLatin1(name);
        return c;
    }();
    return columns;
}

Steps depositSteps()
{
    const QStringList& all = depositColumns();
    const QString columns = columnList(all);
    // The month's movements belong to the third layout (cb_report 2); the
    // other two leave them empty.
    QStringList source;
    for (int i = 0; i < all.size(); ++i)
        source << (i < all.size() - 8 ? QStringLiteral("dp.") + all[i]
                                      : QStringLiteral("IF(:cb_report = '2', dp.%1, NULL)").arg(all[i]));
    const QString sourceColumns = source.join(QStringLiteral(", "));
    const QString choices = partyWhere(QStringLiteral("dp."));
    return {
        {QString(), QStringLiteral("SET @pv_per_tgl = :tgl2")},
        {QString(), routeStep("dep_nominatif")},
        {QString(), QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 LIKE {DbName}.dep_nominatif").arg(kDepositTable)},
        {QString(), QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM {DbName}.dep_nominatif dp WHERE @zr_arsip "
                                   "AND dp.tgl_laporan = :tgl2 AND dp.tgl_registrasi <= :tgl2 "
                                   "AND dp.saldo_akhir >= :saldo1 AND dp.saldo_akhir <= :saldo2{office}%4{ranges}")
                        .arg(kDepositTable, columns, sourceColumns, choices)},
        // Every verified deposit registered by the date; the first two
        // layouts only those with a transaction up to it.
        {QString(), QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM {DbName}.view_dep_nominatif dp WHERE NOT @zr_arsip "
                                   "AND (:cb_report = '2' OR dp.ada_trans = 1){office}%4{ranges}")
                        .arg(kDepositTable, columns, sourceColumns, choices)},
        {QStringLiteral("arsip"), QStringLiteral("SELECT @zr_arsip AS flg_arsip")},
        // Layouts 0 and 1 within the balance range, by cb_rekap (layout 1 by
        // marketing inside the office); layout 2 the deposits maturing from
        // the first day of the previous month with an opening, movement or
        // closing, by office, day of maturity and customer.
        {QStringLiteral("main"),
         QStringLiteral("SELECT %1 FROM %2 WHERE IF(:cb_report = '2', tgl_jt >= DATE_FORMAT(:tgl2 - INTERVAL 1 MONTH, '%Y-%m-01') "
                        "AND (saldo_awal <> 0 OR mutasi_bunga <> 0 OR aro_bunga <> 0 OR pokok_baru <> 0 OR cair_pokok <> 0 "
                        "OR saldo_akhir <> 0), saldo_akhir >= :saldo1 AND saldo_akhir <= :saldo2) "
                        "ORDER BY IF(:cb_report <> '2' AND :flg_no_grouping = '1', '', kode_kantor), "
                        "IF(:cb_report = '1', kode_group2, NULL), IF(:cb_report = '2', DAY(tgl_jt), NULL), "
                        "IF(:cb_report = '2', nasabah_id, NULL), IF(:cb_report <> '2' AND :cb_rekap = '1', nama_nasabah, NULL), "
                        "IF(:cb_report <> '2' AND :cb_rekap = '2', tgl_mulai, NULL), IF(:cb_report = '2', NULL, no_rekening)")
             .arg(columns, kDepositTable)},
    };
}

}  // namespace zreport::funding
