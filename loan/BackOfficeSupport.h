#pragma once
// What the loan back-office screens share: a write of a few statements
// that stands or falls as one, and the loan picker with a condition.

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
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

// A read-only, right-aligned total under a list, under its given name.
QLineEdit* TotalField(QWidget* parent, const char* name);

// The account-or-name search of a back-office list: the macro `macro`
// holds `condition` (which names :p1 and :p2) with the typed text between
// "%" signs, its LIKE wildcards standing for themselves, or nothing for a
// blank text.
void SetSearchMacro(zdb::SqlQuery& q, const QString& macro, const QString& condition, const QString& typed);

}  // namespace loan
