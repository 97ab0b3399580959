/*
 * Turns one AssetTransaction into the CALL that books it and finds the booked row again
 * afterwards. Statement and lookup share asset, code, date, user and jam, so the same unchanged
 * object has to serve both; a jam read anew between them would miss the row.
 */
#include "assets/AssetTransactionStore.h"

#include "core/pickers/GridSettings.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

namespace assets {

QString AssetTransactionStatement(const AssetTransaction& t)
{
    // One arg() call fills the seventeen places in a single pass, so a remark containing "%3" is
    // not taken for a placeholder. An absent percentage goes out as NULL, not as 0.
    return QStringLiteral("CALL %1.sp_inv_transaksi_simpan(%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17)")
        .arg(DbName, QuotedStr(t.inventaris_id), QuotedStr(t.kode_trans), SqlDate(t.tgl_trans), QuotedStr(t.kuitansi),
             QuotedStr(t.userid), QuotedStr(t.verifikasi), t.pokok.toSql(2), QuotedStr(t.keterangan),
             QuotedStr(t.otorisasi), QuotedStr(t.kode_kantor_tujuan), QuotedStr(t.kode_kantor), QuotedStr(t.ip_add),
             QuotedStr(t.kode_perk_ob), QuotedStr(t.jam), QuotedStr(t.cost_center),
             t.persen_penyusutan ? t.persen_penyusutan->toSql() : QStringLiteral("NULL"));
}

std::optional<qint64> FindSavedAssetTransaction(const AssetTransaction& t)
{
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT MIN(invtrans_id) AS id FROM %1.invtrans WHERE inventaris_id = :asset AND kode_trans = :kode "
                                   "AND tgl_trans = :tgl AND userid = :user AND jam = :jam AND modul_id_source = ''")
                        .arg(DbName));
    q.bindValue(QStringLiteral(":asset"), t.inventaris_id);
    q.bindValue(QStringLiteral(":kode"), t.kode_trans);
    q.bindValue(QStringLiteral(":tgl"), t.tgl_trans);
    q.bindValue(QStringLiteral(":user"), t.userid);
    q.bindValue(QStringLiteral(":jam"), t.jam);
    q.openOrThrow();
    const QString id = q.text(QStringLiteral("id"));
    // MIN without GROUP BY returns one row even when nothing matches; its NULL arrives here as
    // empty text.
    if (id.isEmpty())
        return std::nullopt;
    return id.toLongLong();
}

}  // namespace assets
