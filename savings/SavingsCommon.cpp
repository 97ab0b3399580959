#include "savings/SavingsCommon.h"

#include "core/Locks.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>

namespace savingsui {

void FillOfficeList(QComboBox* box, const QString& allOfficeGroups)
{
    const bool allOffices = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, allOfficeGroups);
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 "
                                                           "ORDER BY kode_kantor")
                                                .arg(DbName, allOffices ? QString()
                                                                        : QStringLiteral("WHERE kode_cabang = :cabang")));
    if (!allOffices)
        q.bindValue(QStringLiteral(":cabang"), LoginKodeCabang);
    q.openOrThrow();
    box->clear();
    for (q.first(); !q.eof(); q.next())
        box->addItem(q.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + q.text(QStringLiteral("nama_kantor")),
                     q.text(QStringLiteral("kode_kantor")));
    const int mine = box->findData(LoginKodeKantor);
    if (mine >= 0)
        box->setCurrentIndex(mine);
}

QString ChosenOffice(const QComboBox* box) { return box->currentData().toString(); }

AccountLock::AccountLock(const QString& no_rekening) : key_(QStringLiteral("TAB") + no_rekening)
{
    held_ = LockRecord(key_, 3);
    if (!held_)
        ShowLockHolderWarning(key_);
}

AccountLock::~AccountLock()
{
    if (held_)
        UnlockRecord(key_);
}

bool IsLiveAccount(const QString& no_rekening)
{
    if (GetParam(QStringLiteral("LOCK_TABUNGAN_LIVE"), QStringLiteral("Y")) != u"Y")
        return false;
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening = %2 AND my_kode_trans = '100'")
                           .arg(DbName, QuotedStr(no_rekening)))
        != u"0";
}

}  // namespace savingsui
