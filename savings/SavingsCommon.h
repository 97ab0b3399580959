#pragma once
// What several savings screens share: the office list a user may choose
// from, the account's record lock held for the length of an operation, and
// the live-account rule.

#include "platform/money/Amount.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace savingsui {

// Every office for administrators and users of one of `allOfficeGroups`
// (";"-separated menu groups), the offices of the user's branch for anyone
// else; each shown as the code, " - " and the name, the user's office
// chosen. A failing read is raised (zdb::DbError).
void FillOfficeList(QComboBox* box, const QString& allOfficeGroups);
QString ChosenOffice(const QComboBox* box);

// The record lock "TAB" + account number, taken with three tries one
// second apart and released when the holder goes out of scope. held() is
// false (after the warning naming the holder) when another user has it.
class AccountLock {
public:
    explicit AccountLock(const QString& no_rekening);
    ~AccountLock();
    AccountLock(const AccountLock&) = delete;
    AccountLock& operator=(const AccountLock&) = delete;
    bool held() const { return held_; }

private:
    QString key_;
    bool held_ = false;
};

// An account is live once it has a cash deposit (my_kode_trans 100) while
// LOCK_TABUNGAN_LIVE is "Y": it can no longer be changed or deleted.
bool IsLiveAccount(const QString& no_rekening);

// The counter GL account of a transfer code: with LIMIT_KODE_PERK_TRANS
// "YA" only the accounts listed for module "TAB", else any detail account.
// The typed code's trimmed name, or nullopt when the code is not one of
// them. A failing read is raised (zdb::DbError).
std::optional<QString> TransferGlAccountName(const QString& kode_perk);
// The GL-account picker under the same restriction; a choice fills `code`
// and the trimmed `name`, and answers true.
bool PickTransferGlAccount(QWidget* owner, QLineEdit* code, QLineEdit* name);
// Leaving the typed counter GL account: a known one shows its name in
// `name`; an unknown or general one is refused and keeps the focus. A failed
// read is shown.
void CheckTransferGlAccount(QLineEdit* code, QLineEdit* name);

// The general request form under "TRANSAKSI_TAB" for `amount` (`tob` "T"
// the authoriser's cash limit, "O" his transfer limit), the requester never
// among the authorisers. True with the approver's id; false when it was not
// approved, or approved without an id (then the warning is shown).
bool AskSavingsAuthorisation(QWidget* owner, Amount amount, const QString& tob, const QString& subject, const QString& request,
                             QString& approverId);

// The sheet a batch screen imports: the file asked ("Buka File Excel",
// .xlsx, or the old .xls the project's reader takes too), `refresh` run,
// its name shown in `nameBox`, then "Jalankan Proses Import ?". Empty when
// no file was chosen or the import was not confirmed.
QString AskImportFile(QWidget* owner, QLineEdit* nameBox, const std::function<void()>& refresh);
// The cells of the sheet "Lembar1"; nullopt after the message when the file
// or the sheet cannot be read.
std::optional<QVector<QVector<QVariant>>> ReadLembar1(const QString& path);

}  // namespace savingsui
