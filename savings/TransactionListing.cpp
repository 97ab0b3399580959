#include "savings/TransactionListing.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/GridSql.h"
#include "savings/SavingsWidgets.h"

namespace savings {

namespace {

const QString kListJoins = QStringLiteral(
    "FROM %1.tabtrans LEFT JOIN %1.tabung ON tabtrans.no_rekening=tabung.no_rekening "
    "LEFT JOIN %1.nasabah ON tabung.nasabah_id=nasabah.nasabah_id "
    "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id=tabung.nasabah_id_join ");

}  // namespace

QString TransactionListSql()
{
    return StatementPrefix()
        + QStringLiteral("SELECT tabung.nasabah_id, tabtrans.*, CONCAT(IFNULL(nasabah.nama_nasabah, ''), "
                         "IF(tabung.type_join IS NOT NULL, CONCAT(' JOIN ', tabung.type_join, ' '), ''), "
                         "IFNULL(ns2.nama_nasabah, '')) AS nama_nasabah, tabung.kode_integrasi, "
                         "tabung.kode_produk, tabung.kode_kantor AS kode_kantor_rekening, tabung.no_alternatif, "
                         "tabung.kode_group1, tabung.kode_group2, tabung.kode_group3 ")
        + kListJoins.arg(DbName) + QStringLiteral("&WHERE &ORDER &LIMIT");
}

QVector<zgrid::GridColumn> TransactionListColumns()
{
    using zgrid::CellFormat;
    return {{QStringLiteral("tabtrans_id"), QStringLiteral("Trans ID")},
            {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
            {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
            {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
            {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
            {QStringLiteral("my_kode_trans"), QStringLiteral("My Kode Trans")},
            {QStringLiteral("kode_trans"), QStringLiteral("Kode Trans")},
            {QStringLiteral("pokok"), QStringLiteral("Pokok"), CellFormat::Amount},
            {QStringLiteral("adm"), QStringLiteral("Adm"), CellFormat::Amount},
            {QStringLiteral("kuitansi"), QStringLiteral("No. Bukti")},
            {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
            {QStringLiteral("userid"), QStringLiteral("User ID")},
            {QStringLiteral("nama_nasabah"), QStringLiteral("Nama")},
            {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
            {QStringLiteral("modul_id_source"), QStringLiteral("Modul ID Source")},
            {QStringLiteral("trans_id_source"), QStringLiteral("Trans ID Source")},
            {QStringLiteral("tob"), QStringLiteral("TOB")},
            {QStringLiteral("kode_perk_ob"), QStringLiteral("Kode Perk OB")},
            {QStringLiteral("no_rekening_vs"), QStringLiteral("No Rekening VS")},
            {QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
            {QStringLiteral("kode_produk"), QStringLiteral("Kode Produk")},
            {QStringLiteral("sandi_trans"), QStringLiteral("Sandi Trans")},
            {QStringLiteral("posted_to_gl"), QStringLiteral("Posted To GL")},
            {QStringLiteral("jam"), QStringLiteral("Jam")},
            {QStringLiteral("ip_add"), QStringLiteral("IP Address")}};
}

QString TransactionListCondition(const QString& kode_kantor, const QDate& from, const QDate& to, const QString& filter)
{
    const QString p = QuotedStr(zgrid::likePattern(filter.trimmed().toUpper(), zgrid::LikeMatch::Contains));
    return QStringLiteral("WHERE tabtrans.kode_kantor=%1 and (tgl_trans>=%2 and tgl_trans<=%3) and "
                          "(my_kode_trans<>'300' and my_kode_trans<>'400') and (upper(tabung.no_rekening) like %4 OR "
                          "upper(tabung.no_alternatif) like %4 OR upper(nasabah.nama_nasabah) like %4 OR "
                          "upper(IFNULL(ns2.nama_nasabah, '')) like %4) ")
        .arg(QuotedStr(kode_kantor), SqlDate(from), SqlDate(to), p);
}

bool OpenTransactionList(zdb::SqlQuery& list, zgrid::DataGrid* grid, const QString& where, QLineEdit* jml_pokok,
                         QLineEdit* jml_adm)
{
    zgrid::setMacroIfChanged(list, QStringLiteral("WHERE"), where);
    zgrid::setMacroIfChanged(list, QStringLiteral("ORDER"), zgrid::orderByClause(grid->orderText()));
    if (!list.open()) {
        ShowMsg(2, list.errorText());
        return false;
    }
    try {
        const QString sums = GetSQLValue(QStringLiteral("SELECT CONCAT(IFNULL(SUM(tabtrans.pokok), 0), '|', "
                                                        "IFNULL(SUM(tabtrans.adm), 0)) AS hasil ")
                                         + kListJoins.arg(DbName) + where);
        savingsui::SetAmount(jml_pokok, Amount::fromText(sums.section(u'|', 0, 0)));
        savingsui::SetAmount(jml_adm, Amount::fromText(sums.section(u'|', 1, 1)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    return true;
}

}  // namespace savings
