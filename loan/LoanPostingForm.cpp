/*
 * Shared base of the loan posting screens: it finds and vets the loan, resets the fields, obtains
 * an approval, runs the save and guards closing. The loan in loan_ and the save state in save_
 * link these steps: the history and the save question take their account from loan_, and a pending
 * save blocks a reset. Modal helpers answer through their tag, set to 0 before opening and read as
 * 2 when the user confirmed. Refusals are shown to the user here, so callers only need to stop on
 * an empty or false result.
 */
#include "loan/LoanPostingForm.h"

#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "loan/DaftarRiwayatKredit.h"
#include "loan/LoanAccountGroup.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"
#include "security/Otorisasi.h"

#include <memory>

LoanPostingForm::LoanPostingForm(QWidget* parent, const QString& formName) : Tfr_template(parent), save_(formName) {}

// ---------------------------------------------------------------- the loan

std::optional<loan::PaymentLoan> LoanPostingForm::eligibleLoan(const QString& account, const LoanRefusal& refusal,
                                                               QLineEdit* retype)
{
    const loan::PaymentLoan l = loan::ReadPaymentLoan(account);
    // The caller's rule sees only the loan's terminal flags and answers a message to refuse, or
    // nothing to accept.
    if (const auto refused = refusal(TerminalFlagsOf(l))) {
        ShowMsg(2, *refused);
        if (retype && isVisible())
            retype->setFocus();
        return std::nullopt;
    }
    return l;
}

// The condition becomes part of the picker's SQL as it stands, so it must be a complete fragment
// built by the program. An empty result means either a failed query, already reported, or no
// choice made.
std::optional<QString> LoanPostingForm::pickedAccount(const QString& condition)
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), condition);
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return std::nullopt;
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return std::nullopt;
    return picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed();
}

void LoanPostingForm::bt_riwayatClick()
{
    if (!loan_.found)
        return;
    auto list = std::make_unique<Tfr_DaftarRiwayatKredit>(this);
    if (PrepareRiwayatKredit(*list, loan_.no_rekening))
        ExecModal(*list);
}

// ---------------------------------------------------------------- reset

void LoanPostingForm::clearPosting(QLabel* group3Caption, std::initializer_list<QLineEdit*> amounts,
                                   std::initializer_list<QDateEdit*> dates, QDateEdit* transactionDate)
{
    group3Caption->setText(GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP3"), QStringLiteral("Kre Kode Group 3")));
    // Clearing comes first because the search reaches every nested line edit, including those
    // inside the date fields; amounts and dates set earlier would be blanked again.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    for (QLineEdit* e : amounts)
        savingsui::SetAmount(e, Amount());
    for (QDateEdit* d : dates)
        d->setDate(SystemDate);
    transactionDate->setEnabled(false);
}

// A failed proposal is only reported: the field keeps its text and the posting can go on.
void LoanPostingForm::proposeOwnReceipt(QLineEdit* field)
{
    if (GetParam(QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), QString()) != u"YA")
        return;
    try {
        field->setText(loan::ProposedLoanReceipt(QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

bool LoanPostingForm::resetAllowed()
{
    if (!save_.pending())
        return true;
    ShowMsg(2, SavePendingText());
    return false;
}

// ---------------------------------------------------------------- save

Amount LoanPostingForm::userLimit(const char* column)
{
    // The column name is put into the SQL text and not bound, so it must be a fixed name from the
    // code. A missing user row or a NULL limit both count as zero.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(%2, 0) AS batas FROM %1.`user` WHERE user_id = :id")
                                                .arg(DbUser, QString::fromLatin1(column)));
    q.bindValue(QStringLiteral(":id"), LoginUserId);
    q.openOrThrow();
    return q.isEmpty() ? Amount() : q.amount(QStringLiteral("batas"));
}

std::optional<LoanPostingForm::Approval> LoanPostingForm::approval(Amount nominal, const QString& tob, const QString& module,
                                                                   const QString& subject, const QString& message)
{
    auto form = std::make_unique<Tfr_Otorisasi>(this);
    // The request travels in global variables, so all of them must be set before the form opens.
    OtorisasiNominal = nominal;
    OtorisasiTob = tob;
    OtorisasiBackDate = false;
    OtorisasiModul = module;
    OtorisasiSubject = subject;
    OtorisasiPesan = message;
    form->setTag(0);
    ExecModal(*form);
    if (form->Tag() != 2)
        return std::nullopt;
    Approval a{QString(), OtorisasiUserName};
    form.reset();
    if (IsBlank(OtorisasiUserId)) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return std::nullopt;
    }
    a.userId = OtorisasiUserId;
    return a;
}

// A missing parameter means no automatic verification, whereas accrualOn treats a missing one as
// on.
bool LoanPostingForm::verifiedAutomatically()
{
    return GetParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
}

bool LoanPostingForm::accrualOn()
{
    return GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA";
}

SaveOutcome LoanPostingForm::runPostingSave(const QStringList& script)
{
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(loan_.no_rekening);
    options.errorFirst = true;
    return save_.run(script, options);
}

// True tells the caller to stop, because the posting is not confirmed as booked; only Saved lets
// it go on.
bool LoanPostingForm::leftUnbooked(SaveOutcome outcome, QPushButton* save, const std::function<void()>& reopen)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        return false;
    case SaveOutcome::NotSaved:
        // Nothing was booked: the screen stays open with what was entered.
        reopen();
        save->setEnabled(true);
        return true;
    case SaveOutcome::Unknown:
        // The user was told that the outcome is not known: "Simpan" asks the
        // server again; what was entered stays closed.
        save->setEnabled(true);
        return true;
    }
    // Reached only by a value outside the enum, which counts as not booked.
    return true;
}

// ---------------------------------------------------------------- close

void LoanPostingForm::bt_cancelClick()
{
    // isModified reports typing by the user, not text set by the program, so a screen that was
    // merely filled in does not get marked as changed here.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->isModified())
            setTag(1);
    reject();
}

// Accepting and rejecting both end here, so declining the question keeps the dialog open either
// way.
void LoanPostingForm::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
