#pragma once
// What the interbank screens build alike: their dialog fields, the code
// picker over one of the bank's code tables, the lookup of a regulator
// code, the record lock held for one operation, and the balance reposting
// of the selected accounts of a master's list.

#include "core/SaveScript.h"

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QStringList>
#include <QString>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class Tfr_DaftarABA;
class Tfr_Otorisasi;
class QHBoxLayout;
class QProgressBar;
namespace zdb { class SqlQuery; }
namespace zgrid {
class DataGrid;
struct GridColumn;
}

namespace interbank {

// The verification flag of a placement row written by the back office:
// "1" while ABA_VERIFIKASI_TRANSAKSI is "OTOMATIS", else "0".
QString PlacementRowVerification();

// A text field with its object name, hint (the required-field warning's
// name) and width (0: none).
QLineEdit* FieldEdit(QWidget* parent, const char* name, const QString& hint, int width);
// A read-only name box beside a code.
QLineEdit* NameBox(QWidget* parent, const char* name);
QDateEdit* DateField(QWidget* parent, const char* name);
QToolButton* LookupButton(QWidget* parent, const char* name);

// The code picker ("Data Master " + caption) over `table` of the main
// schema: the chosen code and name, or nothing.
std::optional<std::pair<QString, QString>> PickFromCodeTable(QWidget* parent, const QString& caption, const QString& table,
                                                             const QString& key, const QString& name, const QString& nameCaption,
                                                             const QString& where);
// The transaction-code picker ("Data Master Transaksi") over `table`
// (kode_trans, deskripsi_trans) of the main schema, without its active-only
// box: the chosen code and description as stored, or nothing.
std::optional<std::pair<QString, QString>> PickTransactionCode(QWidget* parent, const QString& table, const QString& where);
// The placement picker: the placement chosen, verified and active, or
// nothing (none chosen, or the refusal said). Its row stays readable while it lives.
std::unique_ptr<Tfr_DaftarABA> PickVerifiedPlacement(QWidget* parent);
// The authoriser's answer to `form`, made and then filled by the caller:
// false when it is left or no authoriser came back (said).
bool Approved(Tfr_Otorisasi& form);
// The offices a user may pick: every office for administrators and the
// groups `groups`, else those of his branch ("WHERE ..." or empty).
QString OfficePickerWhere(const QString& groups);

// The name of a selectable code of a regulator table (`column` its name
// column); nothing when the table has no such selectable code. Raises
// zdb::DbError.
std::optional<QString> RegulatorCodeName(const QString& table, const QString& column, const QString& code);

// The regulator code picker over `table` of the regulator schema
// (`column` its description): the chosen code (trimmed) and description,
// or nothing.
std::optional<std::pair<QString, QString>> PickRegulatorCode(QWidget* parent, const QString& table, const QString& column);

// The record lock of one operation, released on every path out; the
// holder's warning is shown when another user has it.
struct HeldRecordLock {
    QString key;
    bool held = false;
    explicit HeldRecordLock(const QString& k);
    ~HeldRecordLock();
    HeldRecordLock(const HeldRecordLock&) = delete;
    HeldRecordLock& operator=(const HeldRecordLock&) = delete;
};

// The WHERE and HAVING parts of a master's list of accounts of `office`:
// the typed text anywhere in the number, alternative number, bank name or
// address (its wildcards literal), and, while `applyFilter` and the setting
// `filterSetting` is "YA", without the inactive and closed accounts.
void SetAccountListFilter(zdb::SqlQuery& list, const QString& office, const QString& text, bool applyFilter,
                          const QString& filterSetting);
// The account pickers' text condition: the typed text anywhere in the
// number, bank name or address (its wildcards literal), in brackets.
QString AccountTextCondition(const QString& text);
// The account pickers' choice: false, after the refusal, when the list's
// current account is missing, not verified, or closed.
bool AccountChoosable(const zdb::SqlQuery& list);
// Makes the list's row of the account current (none when it is not listed).
void LocateAccount(zgrid::DataGrid* grid, const zdb::SqlQuery& list, const QString& no_rekening);

// "Reposting Saldo": the balance of every selected account of the list
// recomputed by `procedure` (each in a transaction of its own), the list
// re-read by `research`, the failures and the count said.
void RepostSelectedBalances(zgrid::DataGrid* grid, zdb::SqlQuery& list, QProgressBar* gauge, const QString& procedure,
                            const std::function<void()>& research);

// The interest period of a month-end run: two dates shown, not edited.
void PeriodFields(QWidget* parent, QDateEdit*& tgl1, QDateEdit*& tgl2);
// The period shown: the month after the business date.
void ShowNextMonth(QDateEdit* tgl1, QDateEdit* tgl2);
// The grid of an accrual run's work rows over `list`, sorted by the
// server: the account and its balance, `accrual` (the run's own budget,
// transfer, reversal and balance columns), then the quality.
zgrid::DataGrid* AccrualGrid(QWidget* parent, zdb::SqlQuery* list, const QVector<zgrid::GridColumn>& accrual);
// A per-user work table of `columns` under `prefix`: its name, or empty
// once `refusal` is said.
QString MakeWorkTable(const QString& prefix, const QString& columns, const QString& refusal);
// The top row of a month-end run: "Periode Bunga" tgl1 "s/d" tgl2, then
// the office box under `officeCaption`.
QHBoxLayout* PeriodRow(QWidget* parent, QDateEdit* tgl1, QDateEdit* tgl2, const QString& officeCaption, QComboBox* office);
// The date of a month-end step, `proposed` offered and fixed while the
// setting `fixedSetting` is "YA"; nothing when the user leaves.
std::optional<QDate> AskStepDate(QWidget* parent, const QDate& proposed, const QString& fixedSetting);
// One step of a month-end run saved through `save`: the server's refusal
// said before the question (`question`: its words).
SaveOutcome RunStep(SaveAction& save, const QStringList& script, const QString& question = SaveQuestion::Simpan);
// The distinct trimmed texts of a list's column, in the list's order.
QStringList DistinctTexts(const zdb::SqlQuery& list, const QString& column);

}  // namespace interbank
