#pragma once
// What the loan back-office screens share: a write of a few statements
// that stands or falls as one, and the loan picker with a condition.

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace loan {

// Runs `work` in one transaction on the main connection: committed when it
// returns no refusal; otherwise rolled back and its refusal (or the
// server's reason for a failed statement or commit) returned.
QString InOneTransaction(const std::function<QString(zdb::SqlConnection&)>& work);

// The loan picker with `where2` as its extra condition (while its filter
// box is ticked, as it is when it opens); the chosen row's columns, or
// nullopt when closed without a choice.
struct PickedLoanRow {
    QString no_rekening, nama_nasabah, alamat, jml_pinjaman, kode_kantor, verifikasi;
};
std::optional<PickedLoanRow> PickLoan(QWidget* owner, const QString& where2);

}  // namespace loan
