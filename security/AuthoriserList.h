#pragma once
// The authoriser list of the request forms: the users who may answer a
// request (unblocked, unexpired authorisers of every office, user_code 3,
// or of a branch, user_code 2, each under the extra condition of its macro
// WHERE1 or WHERE2), the combo that shows it, and the limits display.

#include "platform/db/SqlQuery.h"
#include "security/AuthorisationRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// Why the request form opened: shown when its list is built for the
// request's own kind and limit.
inline const QString AuthorityExceededWarning = QStringLiteral(
    "Maaf, Transaksi tidak dapat dilanjutkan..!\npenerimaan/pengeluaran melebihi wewenang otoritas user !");
// The warning with the request's real reason on a line of its own, when the
// caller gave one: a screen that asks an authoriser for every posting (not
// only beyond the user's limit) says so, or the teller reads that his limit
// was exceeded when it was not. Without a reason: the warning alone.
QString AuthorityWarning(const QString& reason);

// The list's text (schema DbName) with the macros WHERE1, WHERE2, WHERE3
// and HAVING; ordered by the login name.
QString AuthoriserListSql();
// Puts the conditions into the macros and (re)opens the list. Raises
// zdb::DbError.
void OpenAuthoriserList(zdb::SqlQuery& list, const AuthoriserFilter& filter);

// Re-runs the list with the conditions it has and fills the combo again.
void RefreshAuthoriserList(QComboBox* combo, zdb::SqlQuery& list);

// The controls every request form shows: "Nama User Otorisator" with its
// combo (required) and Refresh, and the status line "Status Otorisasi" in
// large bold type. Created on `form`; the form lays them out.
struct AuthoriserChoice {
    QLabel* Label1 = nullptr;
    QComboBox* cb_otorisator = nullptr;
    QPushButton* bt_refresh = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* status = nullptr;
};
AuthoriserChoice MakeAuthoriserChoice(QWidget* form);

// A push button of the security screens: its component name, caption and
// hint; Enter on another control never presses it by default.
QPushButton* MakeFormButton(QWidget* form, const char* name, const QString& caption, const QString& hint = QString());

// Gives a request form the size its layout asks for before its window is
// first created. The forms show their warning while they are being shown
// (from their activation): the message box's event loop then delivers the
// window system's report of the window as it was created, and without a
// window manager the form would shrink back to that 100x30 pixels. Called
// by the forms' setVisible; a form sized by its opener keeps that size.
void SizeBeforeFirstShow(QWidget* form);

// Fills the combo from the list (shown: user_name, item data: user_id).
// The authoriser chosen before stays chosen when he is still listed;
// otherwise nothing is chosen.
void FillAuthoriserCombo(QComboBox* combo, zdb::SqlQuery& list);
// Makes the list's current row the combo's choice.
void FollowAuthoriserChoice(const QComboBox* combo, zdb::SqlQuery& list);

// The requester chose himself although he is neither an administrator nor
// a member of the menu group "IT". Compared by user id, so that the case of
// a typed login name cannot pass him off as someone else.
bool IsOwnAuthoriserChoice(const QString& chosenUserId);

// The chosen authoriser's limits and address: "Max Penerimaan Tunai",
// "Max Pengeluaran Tunai", "Max Penerimaan OB", "Max Pengeluaran OB" and
// "IP Address", read only.
class AuthoriserLimitsBox : public QWidget {
    Q_OBJECT
public:
    explicit AuthoriserLimitsBox(QWidget* parent);
    // From the list's current row when an authoriser is chosen, else blank.
    void showRow(const zdb::SqlQuery& list, bool chosen);

    QLineEdit* max_penerimaan = nullptr;
    QLineEdit* max_pengeluaran = nullptr;
    QLineEdit* max_penerimaan_ob = nullptr;
    QLineEdit* max_pengeluaran_ob = nullptr;
    QLineEdit* no_ip_address = nullptr;
};
