/*
 * Builds the SQL text for two office pickers. The functions do not check rights themselves: the
 * scope comes in as a flag, and one shared helper turns it into the branch filter.
 */
#include "assets/AssetLists.h"

#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

bool SeesAllOffices(const QString& groups) { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, groups); }

namespace {

// Starts with its own space because it is appended directly to the table name; empty means no
// filter.
QString branchCondition(bool allOffices)
{
    return allOffices ? QString() : QStringLiteral(" WHERE kode_cabang = ") + QuotedStr(LoginKodeCabang);
}

}  // namespace

QString CostCentreListSql(bool allOffices)
{
    // The site names its office "00" itself.
    const QString office00 = GetParam(QStringLiteral("INV_NAMA_KANTOR_00"), QStringLiteral("Kantor Pusat Cabang Utama"));
    // `urut` keeps the fixed row first; sorted by code alone, "00" would come before "HO".
    return QStringLiteral("SELECT kode_kantor, deskripsi FROM (SELECT 'HO' AS kode_kantor, 'HO - Kantor Pusat' AS deskripsi, 0 AS urut "
                          "UNION ALL SELECT kode_kantor, CONCAT(kode_kantor, ' - ', IF(kode_kantor = '00', %2, nama_kantor)), 1 "
                          "FROM %1.app_kode_kantor%3) k ORDER BY urut, kode_kantor")
        .arg(DbName, QuotedStr(office00), branchCondition(allOffices));
}

QString OfficeListSql(bool allOffices)
{
    // The "*" row is selected from the table, so it appears only if a matching row exists, and the
    // branch filter does not touch it.
    return QStringLiteral("SELECT kode_kantor, deskripsi FROM (SELECT '*' AS kode_kantor, '* - Konsolidasi' AS deskripsi, 0 AS urut "
                          "FROM %1.app_kode_kantor WHERE kode_kantor = kode_cabang AND sandi_cabang = '001' "
                          "UNION ALL SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor), 1 FROM %1.app_kode_kantor%2) k "
                          "ORDER BY urut, kode_kantor")
        .arg(DbName, branchCondition(allOffices));
}
