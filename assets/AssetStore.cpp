/*
 * Carries an asset from the entry form to the SQL that stores it. ReadAssetRecord copies the
 * widgets into an AssetRecord, and registerColumns turns that record into parallel column and
 * value lists, which the insert, the correction and the history row all share. The statement
 * builders only return text and leave running it, in the order given, to the caller; ReadActivity
 * is the one function here that queries the database itself.
 */
#include "assets/AssetStore.h"

#include "assets/EntryMasterDataInventaris.h"
#include "core/AssetBalances.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/EntryWidgets.h"

namespace assets {

namespace {

// The 31 columns in the register's order with their values.
void registerColumns(const AssetRecord& r, QStringList& columns, QStringList& values)
{
    // Appends to both lists together, so that index i names a column in one and holds its value in
    // the other. The lists are not cleared first, so callers pass empty ones.
    auto add = [&](const char* column, const QString& value) {
        columns << QString::fromLatin1(column);
        values << value;
    };
    add("inventaris_id", QuotedStr(r.inventaris_id));
    add("kode_inventaris", QuotedStr(r.kode_inventaris));
    add("jenis_id", QuotedStr(r.jenis_id));
    add("merk_id", QuotedStr(r.merk_id));
    add("type_id", QuotedStr(r.type_id));
    add("kode_integrasi", QuotedStr(r.kode_integrasi));
    add("deskripsi_ringkas", QuotedStr(r.deskripsi_ringkas));
    add("kode_group1", QuotedStr(r.kode_group1));
    add("kode_group2", QuotedStr(r.kode_group2));
    add("kode_group3", QuotedStr(r.kode_group3));
    add("sandi_bi", QuotedStr(r.sandi_bi));
    add("tanggal_perolehan", SqlDate(r.tanggal_perolehan));
    add("tanggal_valuta", SqlDate(r.tanggal_valuta));
    add("nilai_perolehan", r.nilai_perolehan.toSql(2));
    add("usia_pemakaian", QString::number(r.usia_pemakaian));
    add("tanggal_habis_buku", SqlDate(r.tanggal_habis_buku));
    add("persen_penyusutan", r.persen_penyusutan.toSql());
    add("penyusutan_per_bulan", r.penyusutan_per_bulan.toSql(2));
    add("penyusutan_per_tahun", r.penyusutan_per_tahun.toSql(2));
    add("migrasi_akumulasi_penyusutan", r.migrasi_akumulasi_penyusutan.toSql(2));
    add("akumulasi_penyusutan", r.akumulasi_penyusutan.toSql(2));
    add("penyusutan_bulan_ini", r.penyusutan_bulan_ini.toSql(2));
    add("nilai_buku", r.nilai_buku.toSql(2));
    add("keterangan", QuotedStr(r.keterangan));
    add("verifikasi", QuotedStr(r.verifikasi));
    // The backticks are part of the name here; UpdateAssetStatement's list of excluded columns has
    // to spell it the same way to match.
    add("`status`", QuotedStr(r.status));
    add("kode_kantor", QuotedStr(r.kode_kantor));
    add("cost_center", QuotedStr(r.cost_center));
    add("lokasi", QuotedStr(r.lokasi));
    add("tanggal_serah_terima", SqlDate(r.tanggal_serah_terima));
    add("user_pengguna", QuotedStr(r.user_pengguna));
}

// Begins with a space, so it can follow a table name or the last assignment directly.
QString where(const QString& inventaris_id) { return QStringLiteral(" WHERE inventaris_id = ") + QuotedStr(inventaris_id); }

// These words go to the stored procedure as its action argument, so changing one changes what the
// procedure receives.
const char* actionName(AssetAction a)
{
    switch (a) {
    case AssetAction::Correction: return "KOREKSI";
    case AssetAction::Verification: return "VERIFIKASI";
    case AssetAction::Delete: return "HAPUS";
    case AssetAction::UserChange: return "USER";
    }
    return "";
}

// The id is placed in the SQL without quotes, so it is first parsed as a number: " 12 " gives 12,
// while "abc" or an empty text gives 0.
QString userIdValue(const QString& userId)
{
    bool ok = false;
    const qint64 id = userId.trimmed().toLongLong(&ok);
    return QString::number(ok ? id : 0);
}

}  // namespace

// Leaves migrasi_akumulasi_penyusutan and penyusutan_bulan_ini at whatever AssetRecord initialises
// them to, as the form supplies neither.
AssetRecord ReadAssetRecord(const Tfr_EntryMasterDataInventaris& d)
{
    AssetRecord r;
    r.inventaris_id = d.no_inventaris->text().trimmed();
    r.kode_inventaris = d.kode_inventaris->text().trimmed();
    r.jenis_id = d.jenis_inv->text().trimmed();
    r.merk_id = d.merk_inv->text().trimmed();
    r.type_id = d.type_inv->text().trimmed();
    r.kode_integrasi = entryui::KeyOf(d.cb_integrasi);
    r.deskripsi_ringkas = d.nama_inventaris->text().trimmed();
    r.kode_group1 = entryui::KeyOf(d.cb_invgroup1);
    r.kode_group2 = entryui::KeyOf(d.cb_invgroup2);
    r.kode_group3 = entryui::KeyOf(d.cb_invgroup3);
    r.sandi_bi = entryui::KeyOf(d.cb_sandi_bi);
    r.tanggal_perolehan = d.tgl_perolehan->date();
    r.tanggal_valuta = d.tgl_valuta->date();
    r.nilai_perolehan = d.cost();
    // The record holds whole units, so a fraction is rounded to the nearest: 47.6 becomes 48.
    r.usia_pemakaian = qRound(d.jml_usia_pemakaian->value());
    r.tanggal_habis_buku = d.tgl_habis_buku->date();
    r.persen_penyusutan = Amount::fromText(d.jml_persen_penyusutan->text());
    r.penyusutan_per_bulan = Amount::fromText(d.jml_penyusutan_bulan->text());
    r.penyusutan_per_tahun = Amount::fromText(d.jml_penyusutan_tahun->text());
    r.akumulasi_penyusutan = d.totalDepreciation();
    // A new asset enters the register with its full cost as book value. UpdateAssetStatement
    // leaves this column and the status out, so a correction does not reset either.
    r.nilai_buku = r.nilai_perolehan;
    r.keterangan = d.keterangan->text().trimmed();
    r.verifikasi = d.cb_verifikasi->currentText();
    r.status = QStringLiteral("1");
    r.kode_kantor = entryui::KeyOf(d.cb_kantor);
    r.cost_center = entryui::KeyOf(d.cb_cost_center);
    // Easy to mix up: the widget named kode_kantor fills lokasi, while the record's kode_kantor
    // comes from the combo box cb_kantor.
    r.lokasi = d.kode_kantor->text().trimmed();
    r.tanggal_serah_terima = d.tanggal_serah_terima->date();
    r.user_pengguna = d.kode_Pengguna->text().trimmed();
    return r;
}

// The action stands inside literal quotes because it comes from actionName's fixed words; the
// other texts go through QuotedStr.
QString GuardStatement(const QString& inventaris_id, AssetAction action, const GuardContext& c)
{
    return QStringLiteral("CALL %1.sp_inv_kunci_inventaris(%2, '%3', %4, %5, %6, %7);")
        .arg(DbName, QuotedStr(inventaris_id), QString::fromLatin1(actionName(action)), SqlDate(c.businessDate),
             QuotedStr(c.lockLive), c.manualVerification ? QStringLiteral("1") : QStringLiteral("0"), userIdValue(c.userId));
}

// Adds userid to the shared 31 columns, giving 32 names and 32 values in matching order.
QString InsertAssetStatement(const AssetRecord& r, const QString& userId)
{
    QStringList columns, values;
    registerColumns(r, columns, values);
    columns << QStringLiteral("userid");
    values << userIdValue(userId);
    // One arg() call replaces all markers in a single pass, so a description containing "%1" is
    // stored as typed. Chained calls would substitute inside the values.
    return QStringLiteral("INSERT INTO %1.inventaris (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QString UpdateAssetStatement(const AssetRecord& r)
{
    QStringList columns, values;
    registerColumns(r, columns, values);
    // Written by the transactions and the recomputation, never by a
    // correction.
    static const QStringList kept{QStringLiteral("inventaris_id"), QStringLiteral("migrasi_akumulasi_penyusutan"),
                                  QStringLiteral("penyusutan_bulan_ini"), QStringLiteral("nilai_buku"),
                                  QStringLiteral("`status`")};
    // Removes any backticks before adding its own pair, so `status` style names would not be
    // quoted twice. Of the 31 columns, the 5 kept ones drop out and 26 are assigned.
    QStringList set;
    for (int i = 0; i < columns.size(); ++i)
        if (!kept.contains(columns[i]))
            set << QStringLiteral("`") + QString(columns[i]).remove(u'`') + QStringLiteral("` = ") + values[i];
    return QStringLiteral("UPDATE %1.inventaris SET %2%3;").arg(DbName, set.join(QStringLiteral(", ")), where(r.inventaris_id));
}

// The register row changes in three columns only, but the history row takes the whole record, so
// it shows the new location, holder and handover date, not the previous ones.
QStringList UserChangeStatements(const AssetRecord& r)
{
    QStringList columns, values;
    registerColumns(r, columns, values);
    return {QStringLiteral("UPDATE %1.inventaris SET lokasi = %2, user_pengguna = %3, tanggal_serah_terima = %4%5;")
                .arg(DbName, QuotedStr(r.lokasi), QuotedStr(r.user_pengguna), SqlDate(r.tanggal_serah_terima),
                     where(r.inventaris_id)),
            QStringLiteral("INSERT INTO %1.inventaris_history (%2) VALUES (%3);")
                .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")))};
}

QString VerificationStatement(const QString& inventaris_id, const QString& verifikasi)
{
    return QStringLiteral("UPDATE %1.inventaris SET verifikasi = %2%3;").arg(DbName, QuotedStr(verifikasi), where(inventaris_id));
}

// Fills in a label only where it is still blank, so a second run with another code leaves the
// first one in place. A NULL label does not match either, since comparing NULL with '' is not true
// in SQL.
QString LabelStatement(const QString& inventaris_id, const QString& kode_inventaris)
{
    return QStringLiteral("UPDATE %1.inventaris SET kode_inventaris = %2%3 AND TRIM(kode_inventaris) = ''")
        .arg(DbName, QuotedStr(kode_inventaris), where(inventaris_id));
}

QString DeleteStatement(const QString& inventaris_id)
{
    return QStringLiteral("DELETE FROM %1.inventaris%2;").arg(DbName, where(inventaris_id));
}

// The procedure call comes first and the asset's balance statement second, so the balance
// statement sees the rows the call has left.
QStringList MigrationStatements(const AssetRecord& r, Amount bookValue, const MigrationContext& c)
{
    // MigrationPairOf may return no pair; the pair without depreciation then takes its place.
    // value_or evaluates its argument in either case, so the fallback is built even when it is not
    // used.
    const rules::MigrationPair pair = rules::MigrationPairOf(r.inventaris_id, r.nilai_perolehan, bookValue, c.businessDate)
                                          .value_or(rules::MigrationPairWithoutDepreciation(r.inventaris_id, r.nilai_perolehan,
                                                                                           c.businessDate));
    return {QStringLiteral("CALL %1.sp_inv_migrasi_saldo(%2, %3, %4, %5, %6, %7, %8, %9, %10, %11);")
                .arg(DbName, QuotedStr(r.inventaris_id), SqlDate(c.businessDate), userIdValue(c.userId),
                     QuotedStr(c.verifikasi), pair.cost.toSql(2), pair.accumulated.toSql(2), QuotedStr(pair.keteranganPerolehan),
                     QuotedStr(pair.keteranganAkumulasi), QuotedStr(r.cost_center), QuotedStr(c.ip_add)),
            AssetBalanceStatement(r.inventaris_id) + u';'};
}

rules::Activity ReadActivity(const QString& inventaris_id, const QDate& businessDate)
{
    // Packs three counts into one value. With one '109' and one '200' row, both on the business
    // date, the result is "2|1|1": the '109' row counts as a transaction only if dated earlier.
    // COALESCE is needed because SUM over no rows is NULL and CONCAT_WS skips NULLs, which would
    // shorten "0|0|0" to "0".
    const QString counts =
        GetSQLValue(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), COALESCE(SUM(kode_trans <> '109' OR tgl_trans < %3), 0), "
                                   "COALESCE(SUM(kode_trans = '200' AND tgl_trans <= %3), 0)) AS hasil "
                                   "FROM %1.invtrans WHERE inventaris_id = %2")
                        .arg(DbName, QuotedStr(inventaris_id), SqlDate(businessDate)));
    // value() returns an empty string for a missing part and toInt() makes that 0, so an empty
    // result reads the same as an asset without transactions.
    const QStringList parts = counts.split(u'|');
    rules::Activity a;
    a.rows = parts.value(0).toInt();
    a.transactions = parts.value(1).toInt();
    a.depreciations = parts.value(2).toInt();
    return a;
}

}  // namespace assets
