#pragma once
// The code inputs the customer dialogs share: a regulator (SLIK) or
// related-party (APOLO) code with its picker and its description, and the
// region identifiers (province, regency, district, village) chosen from the
// region tables. The pickers fill the code and its description; the checks
// run when a code is left or filled by program: a blank code passes, a
// known code shows its description, an unknown one is refused with the
// system's warning. Codes reach SQL bound; table names come from the
// program.

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace entryui {

// The SLIK picker on `table` (schema-qualified) with an extra condition
// (program text, or empty), opened on the current code. True when a code
// was chosen (code and description filled).
bool PickSlikCode(QWidget* owner, QLineEdit* code, QLineEdit* name, const QString& table, const QString& filter = {});
// The APOLO picker on `table` of the regulator application's schema with
// its description column.
bool PickApoloCode(QWidget* owner, QLineEdit* code, QLineEdit* name, const QString& table, const QString& column);

// A typed SLIK code against `table` of the main schema: false after "Kode
// tersebut tidak ada" (the focus back on the code while `dialog` shows it,
// the description as it was).
bool CheckSlikCode(QWidget* dialog, QLineEdit* code, QLineEdit* name, const QString& table);
// A typed APOLO code (selectable ones only): false after "Kode sandi
// tersebut tidak ada".
bool CheckApoloCode(QWidget* dialog, QLineEdit* code, QLineEdit* name, const QString& table, const QString& column);

// The region inputs of one address, level 0 province to 3 village.
struct RegionInputs {
    QLineEdit* code[4] = {};
    QLineEdit* name[4] = {};
    QLineEdit* kode_pos = nullptr;  // filled with the chosen village's post code
};
// The region picker of `level` within the levels above it (choose-only,
// "Data Master " + noun). True when one was chosen.
bool PickRegion(QWidget* owner, const RegionInputs& r, int level);
// A typed region identifier of `level`: active in its table, else false
// after the input's hint + " tersebut tidak ada". Its name filled when
// known; a blank one passes.
bool CheckRegion(QWidget* dialog, const RegionInputs& r, int level);

// A text as a bound value: an empty input is the empty text, never NULL.
inline QString TextValue(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// The regulator codes of a regency and of a province identifier
// (sandi_dati2, kode_provinsi); empty when none matches.
QString RegencyCode(const QString& regencyId);
QString ProvinceCode(const QString& provinceId);

}  // namespace entryui
