#pragma once
// The loan set-up tables as data: the posting roles of a GL-integration code
// (kre_integrasi) with their dialog fields and captions, the deduction
// group codes, and the sequence numbers a deduction line may take.

#include <QList>
#include <QString>
#include <vector>

namespace loan::rules {

// One posting role of kre_integrasi as the integration dialog shows it.
struct IntegrationRole {
    QString column;        // kre_integrasi column
    QString field;         // dialog field (its picker button is "bt_" + field)
    QString label;         // the field's fixed label, used in messages
    QString labelSetting;  // setting that names the caption ("Kode Perk " + value); empty: the label
    QString labelDefault;
    int deduction = 0;     // 1 .. 12 for the disbursement deductions, else 0
    bool nameOnExit = true;  // leaving the field refreshes its tooltip with the account's name
};

// The 30 roles in the dialog's order (left column, then right column).
const std::vector<IntegrationRole>& IntegrationRoles();
// The role of deduction n (1 .. 12).
const IntegrationRole& DeductionRole(int n);

// The deduction group of deduction n (1 .. 12) of an integration code: the
// code followed by n as two digits ("07" + 3 = "0703").
QString NdkGroupCode(const QString& kode_integrasi, int n);

// The sequence numbers a line of a group may take: 1 to 100 without those
// the group's other lines use. `own` is the number of the line being edited
// (0 for a new line); it stays offered. Numbers outside 1 to 100 are ignored.
QList<int> FreeSequenceNumbers(const QList<int>& used, int own = 0);

// The savings module as a deduction's account.
inline const QString kSavingsModule = QStringLiteral("TAB");

}  // namespace loan::rules
