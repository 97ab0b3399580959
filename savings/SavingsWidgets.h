#pragma once
// The inputs the savings screens are built from: amount fields that show
// "#,#0.00" and are read as Amount (never through a double), and a code
// field with its name box and picker button.

#include "platform/money/Amount.h"
#include "savings/rules/CollectiveRules.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace savingsui {

// An amount field (core's AmountInput): right-aligned, the money type's
// whole range, re-shown as "#,#0.00" when the user leaves it; typed text
// that cannot be read is refused with a message naming the field (`hint`).
QLineEdit* AmountEdit(QWidget* parent, const char* name, const QString& hint = {});
Amount AmountOf(const QLineEdit* edit);
void SetAmount(QLineEdit* edit, Amount value);

// A read-only box that shows a value the screen fills.
QLineEdit* ShownEdit(QWidget* parent, const char* name, const QString& hint = {});

// A date the screen fills and shows as dd/MM/yyyy, not typed by the user.
QDateEdit* ShownDate(QWidget* parent, const char* name);
// A "..." picker button, left out of the tab order.
QToolButton* PickButton(QWidget* parent, const char* name);

// A code, its name box (read-only) and its "..." picker.
struct CodeField {
    QLineEdit* code = nullptr;
    QLineEdit* name = nullptr;
    QToolButton* pick = nullptr;
};
CodeField MakeCodeField(QWidget* parent, const char* codeName, const char* nameName, const char* pickName,
                        const QString& hint, int maxLength = 0);
// Widgets side by side in one row, each with its stretch.
QWidget* Row(QWidget* parent, std::initializer_list<std::pair<QWidget*, int>> items);
// A push button of a screen's button row, named and captioned.
QPushButton* Button(QWidget* parent, const char* name, const char* caption);
// The code box, its name box and picker in one row.
QWidget* CodeRow(QWidget* parent, const CodeField& f, int codeWidth = 70);

// The bold heading over a batch screen's inputs.
QLabel* BatchHeading(QWidget* parent, const QString& text);

// The end of a sheet's import into a batch screen's work table: the failure
// (nothing more), else the rows the sheet left out by row and reason, then
// the closing message.
void ReportSheetImport(const QString& failed, const std::vector<savings::rules::CollectiveDrop>& dropped);

// The counter GL account of a batch screen's transfer codes: the group
// "Kode Perkiraan (COA)" with the code (hint "Kode Perkiraan"), its picker
// and its name.
struct CoaGroup {
    QGroupBox* grp_coa = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
};
CoaGroup MakeCoaGroup(QWidget* parent);

// The foot of a batch screen: the progress bar (hidden until a run), and
// the panel with the total label and the clear, save and cancel buttons,
// the label first (or after the clear button with `clearFirst`).
struct BatchPanel {
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QHBoxLayout* row = nullptr;
    QLabel* sLabelTotal = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
};
BatchPanel MakeBatchPanel(QWidget* parent, const QString& totalCaption, const QString& clearCaption, bool clearFirst = false);

}  // namespace savingsui
