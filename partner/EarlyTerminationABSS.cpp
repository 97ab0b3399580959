#include "partner/EarlyTerminationABSS.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

Tfr_EarlyTerminationABSS::Tfr_EarlyTerminationABSS(QWidget* parent) : Tfr_EarlyTermination(parent)
{
    setObjectName(QStringLiteral("fr_EarlyTerminationABSS"));
    setWindowTitle(QStringLiteral("Early Termination BSS"));
}

bool Tfr_EarlyTerminationABSS::acceptLoan(const QString& account)
{
    // Raises zdb::DbError, which the load shows.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE abss = 1 AND no_rekening = %2").arg(DbName, QuotedStr(account)))
        == u"0") {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak terdaftar dalam data Asset Buying"));
        return false;
    }
    return true;
}

QString Tfr_EarlyTerminationABSS::pickerCondition() const
{
    // The picker's list has no programme state of its own: the bought loans
    // come from the loan table.
    return Tfr_EarlyTermination::pickerCondition()
           + QStringLiteral(" AND no_rekening IN (SELECT no_rekening FROM %1.kredit WHERE abss = 1)").arg(DbName);
}

void Tfr_EarlyTerminationABSS::adjustInput(loan::rules::QuotationInput& in, bool forLetter) const
{
    in.accrueAfterNextBill = forLetter;
}
