#pragma once
// The fields that the borrowing screens (drawdown, instalment) share: the
// borrowing typed or picked, with its refusals, and the GL account of a
// transfer typed or picked.

#include "interbank/BorrowingStore.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace zdb { class SqlQuery; }

namespace interbank {

// The office list of the borrowing screens: `list` opened over
// app_kode_kantor (code, branch, "code - name") limited by `where` (empty
// for every office), its rows in `combo` keyed by the code, `preset`
// chosen. Raises zdb::DbError.
void FillOfficeList(QComboBox* combo, zdb::SqlQuery& list, const QString& where, const QString& preset);
// The offices a user may choose: every office for administrators and the
// groups "IT;ACCOUNTING;PUSAT", else those of his branch.
QString OwnBranchCondition();
// The day lock before a month-end run: asks "Menjalankan proses ini akan
// mengunci waktu transaksi harian, lanjutkan ?" while the lock flag of the
// user's branch (its Saturday key on a Saturday) is "Y" (false on No), then
// moves the day's closing time of `office` to the server's time now.
bool LockTransactionDay(const QString& office);
// A read-only total under a grid, right-aligned.
QLineEdit* TotalField(QWidget* parent, const char* name);

// The borrowing typed into a field: refused (the message shown) when it
// does not exist, is not verified or is settled or closed.
std::optional<AbpAccount> TypedBorrowing(const QString& no_rekening);
// The borrowing chosen in the picker: nullopt when none was chosen or it
// was refused (not verified; settled or closed).
std::optional<AbpAccount> PickedBorrowing(QWidget* parent);

// Leaving the GL account field: a code not in the chart is refused (focus
// back while the screen shows), else its name fills `name`.
void ShowLedgerAccountName(QWidget* screen, QLineEdit* code, QLineEdit* name);
// A transfer's GL account before the save: refused (the message shown,
// focus to the field when empty) when it is blank or a general-level
// account. Raises zdb::DbError.
bool TransferAccountAccepted(QLineEdit* code);
// The GL account picker: the chosen code and name fill the two fields.
void PickLedgerAccount(QWidget* parent, QLineEdit* code, QLineEdit* name);

}  // namespace interbank
