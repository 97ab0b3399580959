#pragma once
// The pickers the partner screens share: the code-table picker over the
// integration codes, products and offices of a batch, and the GL account
// picker with its check of a typed account.

#include <QString>
#include <functional>
#include <optional>

#include "platform/sheet/XlsReader.h"

class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace partner {

// A read-only edit of a partner screen, named, at most `width` wide.
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int width = 0);
// The same, editable unless `readOnly`.
QLineEdit* ScreenEdit(QWidget* parent, const char* name, bool readOnly, int width = 0);
// A code field, its picker button (may be null) and its name, in a row.
QHBoxLayout* CodeRow(QWidget* code, QWidget* pick, QWidget* name);

// The name of the code in `code` (integration code, loan product, office)
// into `name`; nothing when the code is blank.
void ShowIntegrationName(const QLineEdit* code, QLineEdit* name);
void ShowProductName(const QLineEdit* code, QLineEdit* name);
void ShowOfficeName(const QLineEdit* code, QLineEdit* name);

// The code-table picker: on a choice the code and name go into `code` and
// `name`; true then.
struct CodePick {
    QString caption;
    const char* table;
    const char* key;
    const char* name;
    const char* active;
    QString where = {};
    bool filterActive = true;
};
bool PickCode(QWidget* owner, const CodePick& p, QLineEdit* code, QLineEdit* name, const QString& search = {});
bool PickLoanIntegration(QWidget* owner, QLineEdit* code, QLineEdit* name);
bool PickLoanProduct(QWidget* owner, QLineEdit* code, QLineEdit* name);
// Offices: a user outside the head office's central groups (`groups`, ";"
// between names) sees only his own branch's; the search starts at the
// shown name's code.
bool PickOffice(QWidget* owner, QLineEdit* code, QLineEdit* name, const QString& groups);

// The GL account picker for `modul`'s postings (the accounts of
// app_kode_perk_limit when LIMIT_KODE_PERK_TRANS is "YA"); true on a choice.
bool PickPostingAccount(QWidget* owner, const QString& modul, QString& kode_perk, QString& nama_perk);
// A typed account that `modul` may post to: an account of the chart, of
// app_kode_perk_limit when the limit is on, else a detail account. Its name,
// nothing when refused. Raises zdb::DbError.
std::optional<QString> PostingAccountName(const QString& modul, const QString& kode_perk);

// The partner's spreadsheet: asks for the file, empties the screen's list
// (`clear`), shows the path in `shown` and asks whether to import; the path
// then, else nothing.
QString AskImportFile(QWidget* owner, QLineEdit* shown, const std::function<void()>& clear);
// The sheet "Lembar1" of a workbook read from `path`; nullptr, the reason
// shown, when the file did not read (`error`) or has no such sheet.
const zsheet::SheetCells* ImportSheet(const std::optional<zsheet::Workbook>& book, const QString& path,
                                      const QString& error);

}  // namespace partner
