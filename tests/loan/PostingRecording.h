#pragma once
// The steps the recorded tests of the written-off and foreclosed postings
// share: the fixture's keys, a row cancelled the same day through the
// cancellation's own save, and "Keluar" answered No, then Yes.
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "loan/CancellationStore.h"
#include "loan/rules/TransactionGuards.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/savings/SavingsFixture.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/RecordedRows.h"

#include <QDialog>

namespace loanmoney {

// `Fixture` with the keys of its rows drawn from one number, so that the
// rows a test writes are the same whatever ran before it.
template <class Fixture>
class KeysFromOneNumber : public Fixture {
protected:
    void SetUp() override
    {
        ztest::startKeysAt(ztest::kFixtureKeys);
        Fixture::SetUp();
    }
};

// The loan row `kretrans_id` cancelled on the business date, as the
// cancellation screen books it once approved: what came of it.
inline QString cancelToday(qint64 kretrans_id, const QString& office)
{
    const auto refusal =
        loan::rules::CancelRefusal(loan::ReadKreCancelFacts(kretrans_id), {savtest::kBusinessDate, false});
    if (refusal)
        return QStringLiteral("cancel refused|") + *refusal;
    loan::KreCancelRequest cancel;
    cancel.kretrans_id = kretrans_id;
    cancel.kode_kantor = office;
    cancel.alasan = QStringLiteral("salah input");
    cancel.otorisasi = QStringLiteral("701");
    cancel.businessDate = savtest::kBusinessDate;
    cancel.userId = LoginUserId;
    SaveAction action(QStringLiteral("test"));
    return action.run(loan::KreCancellationScript(cancel)) == SaveOutcome::Saved ? QStringLiteral("cancelled")
                                                                                 : QStringLiteral("cancel not saved");
}

// "Keluar": a question on leaving is answered No first (an unanswered
// question is), then, the screen still open, Yes. Whether it was open
// after each press.
inline QString leaveAskingFirst(ztest::ScriptedAnswers& answers, QDialog& f)
{
    const int asked = answers.questionsAsked();
    loantest::click(f, "bt_cancel");
    const bool afterNo = f.isVisible();
    const bool question = answers.questionsAsked() > asked;
    if (afterNo) {
        answers.nextQuestion(true);
        loantest::click(f, "bt_cancel");
    }
    return QStringLiteral("leaving: asked %1, open after the first press %2, after the second %3")
        .arg(question)
        .arg(afterNo)
        .arg(f.isVisible());
}

}  // namespace loanmoney
