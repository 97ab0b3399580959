/*
 * Works through a grid selection in two stages: CheckedSelection() turns it into ids, and run()
 * sends each id's script through a SaveAction. The action is held in a member, not a local, so
 * that one whose outcome is unknown survives the loop. resume() then settles it on a later call,
 * using the closing text that run() stored beside it.
 */
#include "loan/RowSaves.h"

#include "core/Messages.h"

#include <QProgressBar>

namespace loan {

std::optional<QList<qint64>> RowSaves::CheckedSelection(zgrid::DataGrid* grid, zdb::SqlQuery& list,
                                                        const std::function<qint64(int)>& idAt,
                                                        const std::function<std::optional<QString>(qint64)>& refusal)
{
    if (!list.isActive() || list.isEmpty() || grid->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    grid->selectCurrentRowIfNone();
    QList<qint64> ids;
    try {
        // A single refusal drops the ids already gathered, so the caller gets the whole selection
        // or nothing.
        for (int r : grid->selectedRows()) {
            if (const auto reason = refusal(idAt(r))) {
                ShowMsg(2, *reason);
                return std::nullopt;
            }
            ids << idAt(r);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    return ids;
}

int RowSaves::run(zgrid::DataGrid* grid, QProgressBar* gauge, const QList<qint64>& ids, const RowScript& scriptOf,
                  const QString& question, const QString& done, const QString& noteAfter)
{
    grid->setEnabled(false);
    gauge->setMaximum(int(ids.size()));
    gauge->setValue(0);
    gauge->show();
    int saved = 0;
    for (qint64 id : ids) {
        // Advanced before the script is built, so skipped and failed rows count too: with 3 ids
        // and one empty script the gauge still reaches 3.
        gauge->setValue(gauge->value() + 1);
        std::pair<QStringList, bool> row;
        try {
            row = scriptOf(id);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            continue;
        }
        if (row.first.isEmpty())
            continue;
        pending_ = std::make_unique<SaveAction>(form_);
        pendingDone_ = done;
        SaveOptions options;
        options.question = question;
        options.errorFirst = true;
        const SaveOutcome outcome = pending_->run(row.first, options);
        // Leaving before the reset keeps the action for resume(); this row is not in the returned
        // count.
        if (outcome == SaveOutcome::Unknown)
            break;  // the user was told; the next press asks the server again
        pending_.reset();
        if (outcome == SaveOutcome::Saved) {
            ++saved;
            if (row.second)
                ShowMsg(2, noteAfter);
        }
    }
    gauge->hide();
    grid->setEnabled(true);
    return saved;
}

bool RowSaves::resume()
{
    if (!pending_ || !pending_->pending())
        return false;
    const SaveOutcome outcome = pending_->resume();
    // An outcome still unknown keeps the action, so resume() can be called again.
    if (outcome != SaveOutcome::Unknown)
        pending_.reset();
    if (outcome == SaveOutcome::Saved && !pendingDone_.isEmpty())
        ShowMsg(1, pendingDone_);
    return true;
}

}  // namespace loan
