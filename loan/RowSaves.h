#pragma once
// The row-by-row work of the loan browsers (delete, cancel, repost, repair
// the selected rows): every selected row is checked first, each row's
// script then runs in a transaction of its own as the gauge advances, a row
// that fails is rolled back and reported alone, and a row whose outcome is
// not known stops the run until a later press asks the server again.

#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QProgressBar;

namespace loan {

class RowSaves {
public:
    explicit RowSaves(QString formName) : form_(std::move(formName)) {}

    // The selected rows of the listing (the current one when none is), each
    // checked by `refusal`; nothing when the list is empty ("Maaf, Tidak ada
    // data !") or a row is refused (its reason shown).
    static std::optional<QList<qint64>> CheckedSelection(zgrid::DataGrid* grid, zdb::SqlQuery& list,
                                                         const std::function<qint64(int)>& idAt,
                                                         const std::function<std::optional<QString>(qint64)>& refusal);

    // Each row's script (with whether to say `noteAfter` once saved); a row
    // whose script cannot be built is reported and passed over, an empty
    // script skipped. Returns how many were saved; `done` is what a later
    // press says once a row whose outcome was not known is known saved.
    using RowScript = std::function<std::pair<QStringList, bool>(qint64)>;
    int run(zgrid::DataGrid* grid, QProgressBar* gauge, const QList<qint64>& ids, const RowScript& scriptOf, const QString& question,
            const QString& done, const QString& noteAfter = QString());
    // A row's action whose outcome was not known: asks the server again (and
    // sends it again only when it was not committed). False when there was
    // none.
    bool resume();

private:
    QString form_;
    std::unique_ptr<SaveAction> pending_;
    QString pendingDone_;
};

}  // namespace loan
