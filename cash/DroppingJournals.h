#pragma once
// The journals of the cash movements (dropping_kas): a movement's journal is
// written by sp_posting_jurnal_dropping under module "GL" with the movement's
// id as its source and "DRP" (drop) or "STR" (return) as its code. Its
// reversal is a mirror journal under the same module and code whose source
// is the reversed journal's id, with an audit row under the mirror's id. The
// reads shared by the reversal screen and the movements' browser.

#include <QString>
#include <optional>

namespace cash {

// Why the journal may not be reversed: it is itself a reversal (or the
// ledger's cancellation has cancelled it), or it has been reversed already.
// Raises zdb::DbError.
std::optional<QString> ReversalRefusal(qint64 trans_id);

// Whether the movement's journal has been reversed: a mirror names it as its
// source and carries an audit row. Raises zdb::DbError.
bool MovementReversed(qint64 dropping_id);

}  // namespace cash
