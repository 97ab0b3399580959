#pragma once
// What the month-end interest screens of savings and time deposits do alike
// around their steps: the branches they list and who may choose another,
// the notice of a bank on the automatic month-end, the period and the dates
// asked, the day's closing time taken at the question and handed to the
// step (it is written with the step's commit, so a run that does not go
// ahead never closes the branch), the step run on a worker thread with its
// progress shown while the buttons are locked, and what the operator is
// told when it fails. What a step computes and books stays with its screen.
//
// The loan month-end runs of accounting write the closing time at once
// instead (loan/MonthEndRunSteps), so their lock step is not this one.

#include "core/WorkerRun.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QWidget;

namespace zdb { class SqlQuery; }

namespace savings {

// The step's name and its count, hidden until a step runs.
void MakeRunProgress(QWidget* parent, QLabel*& step, QProgressBar*& gauge);

// Administrators and the IT, accounting, head-office and system groups may
// run another branch's month end; everyone else keeps to the own branch.
bool MayChooseRunBranch();

// Fills `branches` from `offices` (the branches), chooses the user's own and
// locks the list unless the user may choose another; a bank on the automatic
// month-end is told so and `steps` locked. A failure is shown.
void OpenRunBranches(QComboBox* branches, zdb::SqlQuery& offices, QWidget* steps);

// The period of the run shown from `start` to `end`, neither changeable (the
// first day not before `start` either when `startIsFloor`): the dialog's
// first and last day as accepted; none when the operator closed it.
struct RunPeriod {
    QDate first;
    QDate last;
};
std::optional<RunPeriod> ConfirmRunPeriod(QWidget* parent, const QString& title, const QDate& start, const QDate& end,
                                          bool startIsFloor = false);

// A date from `first` to `last`, the business date proposed; invalid when the
// operator closed the dialog.
QDate AskDateBetween(QWidget* parent, const QDate& first, const QDate& last);

// The statement that writes the day's closing time of `branch` as of now,
// for the step to run with its commit; none when the operator stopped at
// the question. Raises zdb::DbError.
std::optional<QString> ClosingTimeStatement(const QString& branch);

// Runs `work` on the worker with its step and count shown in `step` and
// `gauge`, `steps` and `branches` locked meanwhile; then the progress is put
// away, `steps` unlocked and `branches` as the user's right has it.
WorkOutcome RunBranchStep(const WorkFunction& work, QLabel* step, QProgressBar* gauge, QWidget* steps, QComboBox* branches);

// True when the step committed. Otherwise a refusal the step words itself
// (`isRefusal`) is shown as it stands, any other failure as
// "<failure> (<where>), tidak ada data yang <nothing>:\r\n<error>".
bool ReportBranchStep(const WorkOutcome& outcome, const QString& failure, const QString& nothing,
                      const std::function<bool(const QString&)>& isRefusal);

}  // namespace savings
