#pragma once
// The steps the deposit teller screens (principal, interest, interest to
// principal) share: the receipt number proposed from the template, the
// branch's closing time against the screen's server time, the customer's
// pictures, the savings and GL account fields with their pickers, the
// notice of an authorised posting and the validation line.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <initializer_list>

class AmountInput;
class QDoubleSpinBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace deposit {

// The teller screens' read-only fields ("#,#0.00" amounts, texts that take
// no focus) and a caption with its controls on one row of a grid.
AmountInput* ReadOnlyAmount(QWidget* parent, const char* name, const QString& hint = {});
// A rate shown read-only, "#,#0.00".
QDoubleSpinBox* ReadOnlyRate(QWidget* parent, const char* name);
QLineEdit* ReadOnlyText(QWidget* parent, const char* name);
void FormRow(QGridLayout* grid, int row, const QString& caption, std::initializer_list<QWidget*> controls, int column = 0);

// DEP_CETAK_KUITANSI_KHUSUS "YA": the receipt after the office's last one
// from APP_TEMPLATE_NO_KUITANSI_DEPOSITO ("###.[999999]" when blank) into
// `no_kwitansi`; otherwise the field keeps what it holds.
void ProposeDepositReceipt(QLineEdit* no_kwitansi, const QDate& date);

// The teller hours of the login office's branch on `date` (CheckTellerHours:
// opening and closing hour) against the screen's server time: false after
// the warning outside them, or when a setting is no time; true otherwise.
bool WithinTransactionHours(const QDate& date, const QTime& serverTime);

// The customer's identity-card and signature pictures in the viewer.
void ShowCustomerImages(QWidget* owner, const QString& nasabah_id);

// A typed savings account: refused when it does not exist ("No Rekening
// tersebut tidak ada", the focus back); otherwise its holder and balance
// are shown. A blank field does nothing.
void SavingsAccountExit(QLineEdit* account, QLineEdit* holder, AmountInput* balance);
// The savings picker; true when an account was chosen.
bool PickSavingsAccount(QWidget* owner, QLineEdit* account, QLineEdit* holder, AmountInput* balance);
// A typed GL account: refused when it does not exist, is a general account
// or (LIMIT_KODE_PERK_TRANS "YA") is not listed for the deposit module.
void CoaExit(QLineEdit* account, QLineEdit* name);
// The chart-of-accounts picker; true when an account was chosen.
bool PickCoa(QWidget* owner, QLineEdit* account, QLineEdit* name);

// Whether the GL account is a detail ("D") account of the chart.
bool IsDetailAccount(const QString& kode_perk);
// The description of a deposit transaction code (dep_kode_trans).
QString DepositCodeDescription(const QString& kode_trans);
// The teller's own limit for cash ("T") or transfers (pengeluaran,
// pengeluaran_ob); 0 when blank.
Amount TellerLimit(const QString& tob);

// The sys_pesan insert of an authorised posting's notice, to the
// authoriser and from MAIL_OTORISASI_NOMINAL on also to MAIL_OTORISASI_TO;
// empty when nobody is to be told. `noticeText` is the request text with the
// authoriser's name.
QString AuthorisationNotice(const QString& no_rekening, const QString& approver, Amount total, const QString& noticeText);

// The validation line of a teller posting, shown in the preview.
struct ValidationLine {
    QString account;
    QString name;
    QString codeText;
    Amount total;
    QDate date;
    QTime time;
};
// Prints it; false when the template could not be read (after the warning).
bool PrintValidationLine(QWidget* owner, const ValidationLine& v);

}  // namespace deposit
