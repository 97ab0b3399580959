/*
 * Carries the parts shared by screens that run a long step for one branch: choosing the branch,
 * confirming the dates, recording the closing time, running the work and reporting its outcome. A
 * screen makes its progress widgets first, since RunBranchStep needs them, and passes the outcome
 * of that call to ReportBranchStep. The widgets belong to the screen; the functions keep no state
 * of their own and rely on the login, the business date and the parameter table.
 */
#include "savings/BranchRunSteps.h"

#include "core/DataModule.h"
#include "core/GetTglPeriode.h"
#include "core/GetTglTransaksi.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace savings {

namespace {

// The keys of the day's closing time: "_SABTU" when the business date is a
// Saturday.
QString saturdaySuffix(const QDate& date) { return date.dayOfWeek() == 6 ? QStringLiteral("_SABTU") : QString(); }

}  // namespace

void MakeRunProgress(QWidget* parent, QLabel*& step, QProgressBar*& gauge)
{
    step = new QLabel(parent);
    step->setObjectName(QStringLiteral("lbl_step"));
    gauge = new QProgressBar(parent);
    gauge->setObjectName(QStringLiteral("sGauge1"));
    gauge->setFormat(QStringLiteral("%v / %m"));
    step->hide();
    gauge->hide();
}

// Asked both on opening and after each run, so the branch list returns to the same state.
bool MayChooseRunBranch()
{
    return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
}

void OpenRunBranches(QComboBox* branches, zdb::SqlQuery& offices, QWidget* steps)
{
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        entryui::FillLookup(branches, offices);
        // The user's own branch is selected before the list may be locked, so a user without the
        // right to choose stays on it.
        entryui::SelectKey(branches, LoginKodeCabang);
        branches->setEnabled(MayChooseRunBranch());
        if (GetParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK")) == u"YA") {
            ShowMsg(1, QStringLiteral("System sudah menggunakan EOM Otomatis, Proses ini tidak perlu dijalankan...!"));
            steps->setEnabled(false);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Both dates are locked, so the user can only accept or decline the period proposed. An empty
// result means declined.
std::optional<RunPeriod> ConfirmRunPeriod(QWidget* parent, const QString& title, const QDate& start, const QDate& end,
                                          bool startIsFloor)
{
    Tfr_GetTglPeriode dialog(parent);
    dialog.setWindowTitle(title);
    if (startIsFloor)
        dialog.tgl1->setMinimumDate(start);
    dialog.tgl1->setDate(start);
    dialog.tgl2->setDate(end);
    dialog.tgl1->setEnabled(false);
    dialog.tgl2->setEnabled(false);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return std::nullopt;
    return RunPeriod{dialog.tgl1->date(), dialog.tgl2->date()};
}

QDate AskDateBetween(QWidget* parent, const QDate& first, const QDate& last)
{
    Tfr_GetTglTransaksi dialog(parent);
    // The limits are set before the date because the date edit holds a value within them: for 1 to
    // 31 January and a business date of 3 February, 31 January is proposed. A cancelled dialog
    // gives an invalid QDate, which the caller must test for.
    dialog.tgl1->setMinimumDate(first);
    dialog.tgl1->setMaximumDate(last);
    dialog.tgl1->setDate(SystemDate);
    ExecModal(dialog);
    return dialog.Tag() == 2 ? dialog.tgl1->date() : QDate();
}

std::optional<QString> ClosingTimeStatement(const QString& branch)
{
    const QString suffix = saturdaySuffix(SystemDate);
    const QString userBranch = GetBranchOfOffice(LoginKodeKantor).trimmed();
    // The question comes only when the switch is "Y", which is also the default for a missing
    // parameter.
    if (GetParam(QStringLiteral("LOCK_JAM_TRANSAKSI") + suffix + userBranch, QStringLiteral("Y")) == u"Y"
        && !ShowMsg(3, QStringLiteral("Menjalankan proses ini akan mengunci waktu transaksi harian, lanjutkan ?")))
        return std::nullopt;
    // Only the text is returned; the caller has to run it. On a Saturday at 16:30, branch "01"
    // gets LOCK_JAM_MULAI_SABTU01 with "16:30".
    return SetParamStatement(QStringLiteral("LOCK_JAM_MULAI") + suffix + branch, ServerTimeOfDay().toString(QStringLiteral("HH:mm")));
}

WorkOutcome RunBranchStep(const WorkFunction& work, QLabel* step, QProgressBar* gauge, QWidget* steps, QComboBox* branches)
{
    // Locked for the length of the run, so that neither a second step nor another branch can be
    // chosen meanwhile.
    steps->setEnabled(false);
    branches->setEnabled(false);
    const WorkOutcome outcome = RunOnWorker(work, [step, gauge](const WorkStep& s) { ShowWorkStep(step, gauge, s); });
    step->hide();
    gauge->hide();
    steps->setEnabled(true);
    // Goes back to the user's right and not simply to enabled, which would open the list to users
    // held on their own branch.
    branches->setEnabled(MayChooseRunBranch());
    return outcome;
}

bool ReportBranchStep(const WorkOutcome& outcome, const QString& failure, const QString& nothing,
                      const std::function<bool(const QString&)>& isRefusal)
{
    if (outcome.ok)
        return true;
    // `isRefusal` may be left empty, and calling an empty std::function throws, hence the first
    // test. A refusal is shown in its own words; other errors are wrapped with the place where the
    // work stopped.
    if (isRefusal && isRefusal(outcome.error))
        ShowMsg(2, outcome.error);
    else
        ShowMsg(2, QStringLiteral("%1 (%2), tidak ada data yang %3:\r\n%4").arg(failure, outcome.where, nothing, outcome.error));
    return false;
}

}  // namespace savings
