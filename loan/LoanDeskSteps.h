#pragma once
// Steps the loan teller and back-office screens share: the GL account of a
// transfer and the warning that a loan was already paid today. The paying
// savings account is in LoanAccountGroup.h.

#include <QString>
#include <optional>

class QDate;
class QLineEdit;
class QWidget;

namespace loandesk {

// "LIMIT_KODE_PERK_TRANS" is "YA": loan transfers may only book on the
// accounts listed for the "KRE" module.
bool GLAccountsLimited();

// The chart-of-accounts picker narrowed as the setting asks; on a choice
// fills `code` and `name` and returns true.
bool PickLoanGLAccount(QWidget* owner, QLineEdit* code, QLineEdit* name);

// A GL account a loan transfer may book on: a detail account, or when the
// setting limits the accounts, one on the limit list (and also a detail
// account when `detailAlsoWhenLimited`).
bool LoanGLAccountAllowed(const QString& code, bool detailAlsoWhenLimited);

// The name of a typed GL account a loan transfer may book on, or nothing
// after the teller was told why not.
std::optional<QString> LoanGLAccountName(const QString& code, bool detailAlsoWhenLimited);

// The loan has transactions dated `date` that meet `rows` (program text such
// as "AND my_kode_trans=900"; empty for any transaction).
bool HasLoanRowsOn(const QString& no_rekening, const QDate& date, const QString& rows);
// "Nomor Rekening … tersebut sudah pernah melakukan transaksi pada hari ini...!"
QString PaidTodayText(const QString& no_rekening);
// Warns (without stopping) when the loan already has such transactions dated
// `date`; by default an instalment payment.
void WarnPaidToday(const QString& no_rekening, const QDate& date, const QString& rows = QStringLiteral("AND my_kode_trans=300"));

}  // namespace loandesk
