#include "assets/AssetTransactionStore.h"

#include "core/pickers/GridSettings.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/JournalRules.h"
#include "platform/db/SqlQuery.h"

namespace assets {

QString AssetTransactionStatement(const AssetTransaction& t)
{
    return QStringLiteral("CALL %1.sp_inv_transaksi_simpan(%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17)")
        .arg(DbName, QuotedStr(t.inventaris_id), QuotedStr(t.kode_trans), SqlDate(t.tgl_trans), QuotedStr(t.kuitansi),
             QuotedStr(t.userid), QuotedStr(t.verifikasi), t.pokok.toSql(2), QuotedStr(t.keterangan))
        .arg(QuotedStr(t.otorisasi), QuotedStr(t.kode_kantor_tujuan), QuotedStr(t.kode_kantor), QuotedStr(t.ip_add),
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
    if (id.isEmpty())
        return std::nullopt;
    return id.toLongLong();
}

QString AssetValidationText(qint64 invtrans_id, const QString& user)
{
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT IFNULL(pk.nama_perk, td.kode_perk) AS nama_perk, td.debet, td.kredit, tm.uraian, tm.waktu "
                                   "FROM %1.transaksi_detail td LEFT JOIN %1.transaksi_master tm ON tm.trans_id = td.master_id "
                                   "LEFT JOIN %1.perkiraan pk ON pk.kode_perk = td.kode_perk "
                                   "WHERE tm.modul_id_source = 'INV' AND tm.trans_id_source = :id "
                                   "ORDER BY IF(td.kredit = 0, 0, 1), td.trans_id")
                        .arg(DbName));
    q.bindValue(QStringLiteral(":id"), QString::number(invtrans_id));
    q.openOrThrow();
    if (q.isEmpty())
        return {};
    QString text;
    for (q.first(); !q.eof(); q.next()) {
        ledger::rules::JournalLine l;
        l.nama_perk = q.text(QStringLiteral("nama_perk"));
        l.debet = q.amount(QStringLiteral("debet"));
        l.kredit = q.amount(QStringLiteral("kredit"));
        text += ledger::rules::ValidationLine(l);
    }
    q.first();
    return text + ledger::rules::ValidationClosingLine(q.text(QStringLiteral("uraian")), q.dateTime(QStringLiteral("waktu")), user);
}

}  // namespace assets
