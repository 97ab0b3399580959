#pragma once
// What the loan month-end runs of accounting (the accrued interest, the
// release of deferred fees) do alike around each of their steps: the
// transaction date asked, the day's closing time written before the branch
// is worked out, the step run on a worker thread with its progress shown
// while the screen is locked, and what the operator is told when a step did
// not run. What a step computes and books stays with its screen.

#include "core/WorkerRun.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QWidget;

namespace zdb { class SqlQuery; }

namespace loan {

// The step's name and its count, hidden until a step runs.
void MakeStepProgress(QWidget* parent, QLabel*& step, QProgressBar*& gauge);

// The branches a run can be made for: "* - Konsolidasi" first, then each
// office of `offices` (kode_kantor, deskripsi), the user's branch chosen.
// Raises zdb::DbError.
void FillBranchList(QComboBox* list, zdb::SqlQuery& offices);

// The date the step runs for, proposed and changeable unless `editable` is
// false; none when the operator closed the dialog.
std::optional<QDate> AskRunDate(QWidget* parent, const QDate& proposed, bool editable = true);

// "<title> tidak dijalankan, tidak ada data yang diproses...!"
void SayStepNotRun(const QString& title);

// The day's closing time of `branch`, written as soon as the operator goes
// on: the branch stops booking while its month end is worked out. False
// when the operator stopped at the question. Raises zdb::DbError.
bool LockTransactionHours(const QString& branch);

// Runs `work` on the worker with its step and count shown in `step` and
// `gauge`, the `locked` controls disabled meanwhile and enabled again after.
WorkOutcome RunWithProgress(const WorkFunction& work, QLabel* step, QProgressBar* gauge, std::initializer_list<QWidget*> locked);

// True when the step committed; else the reason and that nothing was saved.
bool ReportStep(const WorkOutcome& outcome, const QString& title);

}  // namespace loan
