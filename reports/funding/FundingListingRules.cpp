#include "reports/funding/FundingListingRules.h"

namespace zreport::funding {

namespace {

QString columnList(const QStringList& columns, const QString& alias = QString())
{
    QStringList out;
    for (const QString& c : columns)
        out << alias + c;
    return out.join(QStringLiteral(", "));
}

// A DECIMAL compared with a bound text is compared as a double; the cast
// keeps the cents exact at the range's ends.
const QString kBalanceRange = QStringLiteral(
    " AND saldo_akhir >= CAST(:saldo1 AS DECIMAL(20,2)) AND saldo_akhir <= CAST(:saldo2 AS DECIMAL(20,2))");

// A batch of the live route: the accounts from :rek1 to :rek2 (the first
// and last of the batch in the list's order).
const QString kBatchRange = QStringLiteral(" AND %1no_rekening BETWEEN :rek1 AND :rek2");

// Other banks' accounts (abp) and related parties (kode_keterkaitan):
// 1 and 2 as the two combos offer them, 0 for all.
QString partyWhere(int abp, int related, const QString& alias)
{
    QString where;
    if (abp == 1)
        where += QStringLiteral(" AND %1abp=1").arg(alias);
    else if (abp == 2)
        where += QStringLiteral(" AND %1abp=0").arg(alias);
    if (related == 1)
        where += QStringLiteral(" AND %1kode_keterkaitan='1'").arg(alias);
    else if (related == 2)
        where += QStringLiteral(" AND %1kode_keterkaitan='2'").arg(alias);
    return where;
}

}  // namespace

void addRange(Bound& b, const QString& column, const QString& name, const QString& from, const QString& to)
{
    b.condition += QStringLiteral(" AND %1 >= :%2_1 AND %1 <= :%2_2").arg(column, name);
    b.values.insert(name + QStringLiteral("_1"), from);
    b.values.insert(name + QStringLiteral("_2"), to);
}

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

QString savingsChoiceWhere(const SavingsFilter& f, const QString& alias, const QString& dbName)
{
    QString where = partyWhere(f.abp, f.related, alias);
    if (f.dormant)
        where += QStringLiteral(" AND %1no_rekening IN (SELECT x.no_rekening FROM %2.tabtrans x WHERE x.kode_trans <> '205')"
                                " AND DATEDIFF(:tgl, %2.get_last_tab_trans(%1no_rekening, :tgl)) >= 180")
                     .arg(alias, dbName);
    return where;
}

QString savingsChoiceWords(const SavingsFilter& f, bool afterRanges)
{
    if (afterRanges)
        return f.dormant ? QStringLiteral(", Tabungan Dormant ") : QString();
    QString words;
    if (f.abp == 1)
        words += QStringLiteral(", Rekening ABA");
    else if (f.abp == 2)
        words += QStringLiteral(", Rekening Non ABA");
    if (f.related == 1)
        words += QStringLiteral(", Terkait");
    else if (f.related == 2)
        words += QStringLiteral(", Tidak Terkait");
    return words;
}

QString snapshotCountSql(const QString& dbName, const QString& snapshotTable)
{
    return QStringLiteral("SELECT COUNT(*) AS jml FROM %1.%2 WHERE `tgl_laporan`=:tgl").arg(dbName, snapshotTable);
}

QString savingsSnapshotCopySql(const QString& dbName, const QString& table, const QString& where)
{
    const QString columns = columnList(savingsColumns());
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.tab_nominatif "
                          "WHERE `tgl_laporan`=:tgl AND tgl_register <= :tgl%4%5")
        .arg(table, columns, dbName, kBalanceRange, where);
}

namespace {

// The live route's accounts, without their order: the list reads them in
// order, a batch's insert takes those of its key range.
QString savingsAccountSelection(const QString& dbName, const QString& where)
{
    return QStringLiteral("SELECT tb.no_rekening FROM %1.tabung tb WHERE tb.verifikasi=1 AND tb.tgl_register <= :tgl%2")
        .arg(dbName, where);
}

}  // namespace

QString savingsAccountListSql(const QString& dbName, const QString& where)
{
    return savingsAccountSelection(dbName, where) + QStringLiteral(" ORDER BY tb.no_rekening");
}

QString savingsBatchInsertSql(const QString& dbName, const QString& table, const QString& where)
{
    const QString columns = columnList(savingsColumns());
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.view_tab_nominatif "
                          "WHERE no_rekening BETWEEN :rek1 AND :rek2 AND no_rekening IN (%4%5)%6")
        .arg(table, columns, dbName, savingsAccountSelection(dbName, where), kBatchRange.arg(QStringLiteral("tb.")),
             kBalanceRange);
}

QString savingsOrder(int order, bool noGrouping)
{
    static const char* const keys[] = {"no_rekening", "nama_nasabah", "tgl_register"};
    const QString key = QString::fromLatin1(keys[order >= 0 && order < 3 ? order : 0]);
    return noGrouping ? key : QStringLiteral("kode_kantor, ") + key;
}

QString savingsReportSql(const QString& table, const QString& orderBy)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE 1=1%3 ORDER BY %4")
        .arg(columnList(savingsColumns()), table, kBalanceRange, orderBy);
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

QStringList depositListingColumns(int variant)
{
    return variant == 2 ? depositColumns() : depositColumns().mid(0, depositColumns().size() - 8);
}

QString depositChoiceWhere(const DepositFilter& f, const QString& alias) { return partyWhere(f.abp, f.related, alias); }

QString depositChoiceWords(const DepositFilter& f)
{
    QString words;
    if (f.abp == 1)
        words += QStringLiteral(", Rekening ABP");
    else if (f.abp == 2)
        words += QStringLiteral(", Rekening Non ABP");
    if (f.related == 1)
        words += QStringLiteral(", Terkait");
    else if (f.related == 2)
        words += QStringLiteral(", Tidak Terkait");
    return words;
}

QString depositSnapshotCopySql(const QString& dbName, const QString& table, int variant, const QString& where)
{
    const QString columns = columnList(depositListingColumns(variant));
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.dep_nominatif "
                          "WHERE `tgl_laporan`=:tgl AND tgl_registrasi <= :tgl%4%5")
        .arg(table, columns, dbName, kBalanceRange, where);
}

namespace {

QString depositAccountSelection(const QString& dbName, int variant, const QString& where)
{
    const QString withTransaction = variant == 2
        ? QString()
        : QStringLiteral(" AND EXISTS (SELECT 1 FROM %1.deptrans t WHERE t.no_rekening = dp.no_rekening AND t.tgl_trans <= :tgl)")
              .arg(dbName);
    return QStringLiteral("SELECT dp.no_rekening FROM %1.deposito dp WHERE dp.verifikasi='1' AND dp.tgl_registrasi <= :tgl%2%3")
        .arg(dbName, withTransaction, where);
}

}  // namespace

QString depositAccountListSql(const QString& dbName, int variant, const QString& where)
{
    return depositAccountSelection(dbName, variant, where) + QStringLiteral(" ORDER BY dp.no_rekening");
}

QString depositBatchInsertSql(const QString& dbName, const QString& table, int variant, const QString& where)
{
    const QString columns = columnList(depositListingColumns(variant));
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.view_dep_nominatif "
                          "WHERE no_rekening BETWEEN :rek1 AND :rek2 AND no_rekening IN (%4%5)%6")
        .arg(table, columns, dbName, depositAccountSelection(dbName, variant, where), kBatchRange.arg(QStringLiteral("dp.")),
             variant == 2 ? QString() : QStringLiteral(" AND ada_trans = 1"));
}

QString depositOrder(int order, int variant, bool noGrouping)
{
    static const char* const keys[] = {"no_rekening", "nama_nasabah", "tgl_mulai"};
    QString key = QString::fromLatin1(keys[order >= 0 && order < 3 ? order : 0]);
    if (variant == 1)
        key = QStringLiteral("kode_group2, ") + key;
    return noGrouping ? key : QStringLiteral("kode_kantor, ") + key;
}

QString depositReportSql(const QString& table, int variant, const QString& orderBy)
{
    const QString columns = columnList(depositColumns());
    if (variant == 2)
        return QStringLiteral("SELECT %1 FROM %2 WHERE (tgl_jt >= :bulan_lalu) "
                              "AND (saldo_awal <> 0 OR mutasi_bunga <> 0 OR aro_bunga <> 0 OR pokok_baru <> 0 "
                              "OR cair_pokok <> 0 OR saldo_akhir <> 0) ORDER BY kode_kantor, DAY(tgl_jt), nasabah_id")
            .arg(columns, table);
    return QStringLiteral("SELECT %1 FROM %2 WHERE 1=1%3 ORDER BY %4").arg(columns, table, kBalanceRange, orderBy);
}

QHash<QString, QVariant> balanceValues(const Amount& from, const Amount& to)
{
    return {{QStringLiteral("saldo1"), from.toSql(2)}, {QStringLiteral("saldo2"), to.toSql(2)}};
}

}  // namespace zreport::funding
