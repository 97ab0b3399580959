/*
 * Decides which GL accounts a loan transfer may book on and tells whether a loan already has rows
 * on a date. The setting read by GLAccountsLimited steers both the picker and the check of a typed
 * code, so both draw on the list in app_kode_perk_limit. Counts come back from GetSQLValue as
 * text, which is why they are compared with "0".
 */
#include "loan/LoanDeskSteps.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "platform/db/SqlQuery.h"
#include <QDate>
#include <QLineEdit>
#include <memory>

namespace loandesk {

// Only the exact value YA limits the accounts; a missing setting leaves them open.
bool GLAccountsLimited() { return GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == u"YA"; }

bool PickLoanGLAccount(QWidget* owner, QLineEdit* code, QLineEdit* name)
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(owner);
    // The neutral 0=0 gives the limit in WHERE2 a condition to attach its AND to.
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    if (GLAccountsLimited())
        picker->MyQDaftarPerkiraan.setMacro(
            QStringLiteral("WHERE2"), QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul=%2)")
                                          .arg(DbName, QuotedStr(QStringLiteral("KRE"))));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    code->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    name->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    return true;
}

bool LoanGLAccountAllowed(const QString& code, bool detailAlsoWhenLimited)
{
    // Without a limit the account must be a detail account. With one it must be listed, and being
    // a detail account counts as well only when detailAlsoWhenLimited is true.
    QString condition = QStringLiteral(" AND g_or_d <> 'G'");
    if (GLAccountsLimited()) {
        const QString listed =
            QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='KRE')").arg(DbName);
        condition = detailAlsoWhenLimited ? listed + condition : listed;
    }
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.perkiraan WHERE kode_perk=%2%3")
                           .arg(DbName, QuotedStr(code), condition))
        != u"0";
}

std::optional<QString> LoanGLAccountName(const QString& code, bool detailAlsoWhenLimited)
{
    if (!LoanGLAccountAllowed(code, detailAlsoWhenLimited)) {
        ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
        return std::nullopt;
    }
    return AccountName(code);
}

bool HasLoanRowsOn(const QString& no_rekening, const QDate& date, const QString& rows)
{
    // `rows` goes into the SQL as it stands between two conditions, so it has to bring its own
    // AND.
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kretrans WHERE no_rekening=%2 %3 AND tgl_trans=%4")
                           .arg(DbName, QuotedStr(no_rekening), rows, SqlDate(date)))
        != u"0";
}

QString PaidTodayText(const QString& no_rekening)
{
    return QStringLiteral("Nomor Rekening ") + no_rekening + QStringLiteral(" tersebut sudah pernah melakukan transaksi pada hari ini...!");
}

void WarnPaidToday(const QString& no_rekening, const QDate& date, const QString& rows)
{
    if (HasLoanRowsOn(no_rekening, date, rows))
        ShowMsg(2, PaidTodayText(no_rekening));
}

}  // namespace loandesk
