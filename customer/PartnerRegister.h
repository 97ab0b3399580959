#pragma once
// What the registers of the partners (mitra) that bring deposits or loans
// do alike: the search row and the list's columns, the makers of the entry's
// fields in their grid, the refusals before an entry is written (the
// register date, the identity's length, the same person twice), the
// questions before an entry with changes is dropped, and the code switch's
// replacing code, question and authoriser's approval. What each register
// writes, where, and which fields it has stays with its screen.

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace zdb { class SqlQuery; }
namespace zgrid { class DataGrid; }

// The date of a row that has none ("12/30/1899" in the month-first format):
// shown blank, refused at save.
QDate PartnerNoDate();

// "Search", the text, its button and the "Flag Aktif" filter (on).
QHBoxLayout* MakePartnerSearch(QWidget* owner, QLineEdit*& text, QPushButton*& button, QCheckBox*& activeOnly);

// The list of `list`'s rows: code, the name under `nameCaption`, flag,
// address, phones, identity kind and number (read from the fields named),
// searched from `search` as it is typed.
struct PartnerListFields {
    const char* phone;
    const char* idKind;
    const char* idNo;
};
zgrid::DataGrid* MakePartnerList(QWidget* owner, zdb::SqlQuery& list, QLineEdit* search, const QString& nameCaption,
                                 const PartnerListFields& fields);

// The count in the "jml" column of `sql` with `values` bound. Raises
// zdb::DbError.
int CountPartnerRows(const QString& sql, const QVariantMap& values);

// True when what is typed in the search is to be searched now: nothing, or
// three characters or more.
bool SearchAsTyped(const QString& typed);

// The entry's fields, made on `panel` and placed two to a row of its grid,
// each field taking `cellsPerField` cells (its caption first). A change made
// by hand calls `changed`.
class PartnerEntry {
public:
    enum class Input { Upper, Digits, AsTyped };
    PartnerEntry(QWidget* panel, int cellsPerField, std::function<void()> changed);

    QLabel* place(const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr);
    QLineEdit* edit(const char* name, const QString& hint, Input input = Input::Upper);
    QComboBox* combo(const char* name, const QString& hint);
    QDateEdit* date(const char* name);
    QCheckBox* check(const char* name, const QString& caption);
    QToolButton* picker(const char* name);

    QGridLayout* grid() const { return grid_; }
    int row() const { return row_; }

private:
    QWidget* panel_;
    QGridLayout* grid_;
    int cells_;
    std::function<void()> changed_;
    int row_ = 0;
    int column_ = 0;
};

// The first refusal of an entry about to be written to `table`
// (schema-qualified), empty when there is none: the register date unset, an
// identity short of 16 characters (when `fullIdentity`), the same name with
// the same identity within `kind`, or with the same birth date in any kind.
// Adding, one such row refuses; editing, two do (the entry's own counts
// once). Raises zdb::DbError.
struct PartnerCheck {
    QString table;
    QString kind;
    QString name;
    QString idNo;
    QDate born;
    QDate registered;
    bool fullIdentity = true;
    bool adding = false;
};
QString PartnerRefusal(const PartnerCheck& check);

// False when the entry has changes and the operator keeps it ("Batalkan
// pengisian atau perubahan data ?").
bool MayDropPartnerEntry(bool changed);
// False when an entry with changes is open and the operator stays ("Keluar
// dan batalkan perubahan data ?").
bool MayLeavePartnerRegister(bool editing, bool changed);

// The list's current row made the query's; false, told "Maaf, Tdak ada
// data...!", when the list has none.
bool TakeCurrentPartner(zgrid::DataGrid* grid, zdb::SqlQuery& list);
// The first row whose name starts with `prefix` made the list's current.
void StandOnPartnerName(zgrid::DataGrid* grid, zdb::SqlQuery& list, const QString& prefix);

// A partner's code retired in favour of another of its kind, approved.
struct PartnerSwitch {
    QString oldKode;
    QString oldNama;
    QString newKode;
    QString newNama;
    QString kind;
    QString reason;
};
// Asks for the replacing code, looks it up in `table` (schema-qualified)
// within `kind` (a row of a blank name counts as none when `blankIsNone`),
// asks whether to go on and for an authoriser's approval. None when the
// operator stops, the code is the same or no partner (told so), or the
// approval is refused. Raises zdb::DbError.
std::optional<PartnerSwitch> AskPartnerSwitch(QWidget* owner, const QString& table, const QString& kind, const QString& oldKode,
                                              const QString& oldNama, bool blankIsNone);
// The activity line of the switch, under the screen's `menu` key.
QString PartnerSwitchLog(const QString& menu, const PartnerSwitch& s);
