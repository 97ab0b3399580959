#pragma once
// What every screen that posts on one loan does the same way around its own
// figures: the teller forms of a running loan (LoanTellerForm), the postings
// that end a loan's ordinary life (TerminalPostingForm), and the postings on
// a written-off or foreclosed loan (the recovery, the claim cancellation,
// the sale of the asset). Each loads one loan, refuses the loans its posting
// does not apply to with their message, saves one script whose outcome is
// kept until the server has told it (core/SaveScript.h), refuses a reset
// while that outcome is not known, and asks before leaving with changes.
// What a posting is (its controls, figures, rows and prints) stays with each
// screen.
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/InstalmentStore.h"
#include "loan/rules/TerminalStates.h"
#include "platform/money/Amount.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <optional>

class LoanPostingForm : public Tfr_template {
    Q_OBJECT
public slots:
    // "Riwayat Kredit": the loan's history.
    void bt_riwayatClick();
    // "Keluar": a typed change marks the screen as changed, then the
    // question on leaving (done) decides.
    void bt_cancelClick();

protected:
    // `formName` names the form and its save's token.
    LoanPostingForm(QWidget* parent, const QString& formName);
    // Asks "Batalkan Perubahan Data ?" when the screen is marked as changed.
    void done(int result) override;

    // The loan's refusal of this posting, if any.
    using LoanRefusal = std::function<std::optional<QString>(const loan::rules::TerminalFlags&)>;
    // The loan of `account` as it stands now, or nothing after the refusal's
    // message (the focus back on `retype` when it is given and shown).
    // Raises zdb::DbError.
    std::optional<loan::PaymentLoan> eligibleLoan(const QString& account, const LoanRefusal& refusal, QLineEdit* retype);
    // The account chosen in the loan picker under `condition` (fixed text, no
    // input), or nothing.
    std::optional<QString> pickedAccount(const QString& condition);

    // The screen emptied for the next posting: every text cleared, `amounts`
    // shown as zero, `dates` on the business date, the transaction date
    // closed, the group-3 caption as the bank names it.
    void clearPosting(QLabel* group3Caption, std::initializer_list<QLineEdit*> amounts,
                      std::initializer_list<QDateEdit*> dates, QDateEdit* transactionDate);
    // The next receipt number into `field` when the bank prints its own
    // receipts (KRE_CETAK_KUITANSI_KHUSUS).
    static void proposeOwnReceipt(QLineEdit* field);

    // False after the message while the last save's outcome is not known:
    // typed again after a reset it would be a second posting.
    bool resetAllowed();
    // The user's limit in the column `column` of his row in the users'
    // table (a fixed name).
    static Amount userLimit(const char* column);
    // An authoriser asked through the request form for `module`: his user id
    // and name, or nothing when refused (after the message for a blank id).
    struct Approval {
        QString userId;
        QString name;
    };
    std::optional<Approval> approval(Amount nominal, const QString& tob, const QString& module, const QString& subject,
                                     const QString& message);

    static bool verifiedAutomatically();
    static bool accrualOn();
    // The script sent as this screen's save of the loan shown.
    SaveOutcome runPostingSave(const QStringList& script);
    // What a save that booked nothing, or whose outcome is not known, leaves:
    // `reopen` opens what was entered again when nothing was booked, and
    // "Simpan" asks the server again. False for a booked save.
    bool leftUnbooked(SaveOutcome outcome, QPushButton* save, const std::function<void()>& reopen);

    loan::PaymentLoan loan_;
    // The save of the posting on screen, kept until its outcome is known:
    // after a lost reply the next "Simpan" looks the same save up instead of
    // writing the posting again.
    SaveAction save_;
};
