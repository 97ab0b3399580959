/*
 * Wraps each step of a month-end run in its dialogs, parameter writes and screen locking; the work
 * itself comes in as a function. The pieces are separate calls that share no state here, so the
 * caller keeps the order and stops when a date is missing or a question is declined. Database
 * errors are not caught here, while a failed step comes back as a WorkOutcome for ReportStep to
 * show.
 */
#include "loan/MonthEndRunSteps.h"

#include "core/DataModule.h"
#include "core/Guards.h"
#include "core/GetTglTransaksi.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "savings/BranchRunSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace loan {

namespace {

// Qt counts Monday as 1, so 6 is Saturday, which has its own set of hour parameters.
QString saturdaySuffix(const QDate& date) { return date.dayOfWeek() == 6 ? QStringLiteral("_SABTU") : QString(); }

}  // namespace

void MakeStepProgress(QWidget* parent, QLabel*& step, QProgressBar*& gauge) { savings::MakeRunProgress(parent, step, gauge); }

void FillBranchList(QComboBox* list, zdb::SqlQuery& offices)
{
    list->clear();
    list->addItem(QStringLiteral("* - Konsolidasi"), QStringLiteral("*"));
    offices.openOrThrow();
    for (offices.first(); !offices.eof(); offices.next())
        list->addItem(offices.text(QStringLiteral("deskripsi")), offices.text(QStringLiteral("kode_kantor")));
    // findData gives -1 for a branch not in the list; max turns that into 0, the consolidated
    // entry.
    list->setCurrentIndex(std::max(0, list->findData(LoginKodeCabang)));
}

std::optional<QDate> AskRunDate(QWidget* parent, const QDate& proposed, bool editable)
{
    Tfr_GetTglTransaksi dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Tanggal Transaksi"));
    dialog.tgl1->setDate(proposed);
    dialog.tgl1->setEnabled(editable);
    ExecModal(dialog);
    // Any tag other than 2, such as after closing the window, counts as a refusal.
    if (dialog.Tag() != 2)
        return std::nullopt;
    return dialog.tgl1->date();
}

void SayStepNotRun(const QString& title)
{
    ShowMsg(1, title + QStringLiteral(" tidak dijalankan, tidak ada data yang diproses...!"));
}

bool LockTransactionHours(const QString& branch)
{
    const QString suffix = saturdaySuffix(SystemDate);
    const QString userBranch = GetBranchOfOffice(LoginKodeKantor).trimmed();
    if (GetParam(QStringLiteral("LOCK_JAM_TRANSAKSI") + suffix + userBranch, QStringLiteral("Y")) == u"Y"
        && !ShowMsg(3, QStringLiteral("Menjalankan proses ini akan mengunci waktu transaksi harian, lanjutkan ?")))
        return false;
    // For branch 001 on a Saturday the key is LOCK_JAM_MULAI_SABTU001. The value is the server's
    // time, so a wrong workstation clock does not matter.
    SetParam(QStringLiteral("LOCK_JAM_MULAI") + suffix + branch, ServerTimeOfDay().toString(QStringLiteral("HH:mm")));
    return true;
}

WorkOutcome RunWithProgress(const WorkFunction& work, QLabel* step, QProgressBar* gauge, std::initializer_list<QWidget*> locked)
{
    for (QWidget* w : locked)
        w->setEnabled(false);
    const WorkOutcome outcome = RunOnWorker(work, [step, gauge](const WorkStep& s) {
        step->setText(s.step);
        step->show();
        // The maximum goes first because QProgressBar ignores a value outside its range. An
        // unknown total gives maximum 0, which Qt draws as a busy bar.
        gauge->setMaximum(std::max(s.total, 0));
        gauge->setValue(s.total > 0 ? std::min(s.done, s.total) : 0);
        gauge->show();
    });
    step->hide();
    gauge->hide();
    // Enables unconditionally: a control that was already disabled before the call ends up
    // enabled.
    for (QWidget* w : locked)
        w->setEnabled(true);
    return outcome;
}

bool ReportStep(const WorkOutcome& outcome, const QString& title)
{
    if (!outcome.ok)
        ShowMsg(2, outcome.error + QStringLiteral("\r\n\r\n") + title + QStringLiteral(" tidak dijalankan (") + outcome.where
                       + QStringLiteral("), tidak ada data yang tersimpan...!"));
    return outcome.ok;
}

}  // namespace loan
