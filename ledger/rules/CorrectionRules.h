#pragma once
// The kinds of the corrections of posted journals: which journals a voucher
// number or a description correction finds for each kind, and which module
// rows behind them carry the same number or text.

#include <QString>
#include <QStringList>
#include <vector>

namespace ledger::rules {

// A kind of the voucher-number correction.
struct VoucherKind {
    QString item;            // as the radio group shows it
    QString modul;           // the journals' module code; empty: any
    QString table;           // the module table; empty: the journal alone
    QString idColumn;        // the module row's id (= the journal's trans_id_source)
    QString numberColumn;    // its receipt number
    QString accountColumn;   // shown as the account
    // The module row is found by id among rows of these codes (my_kode_trans).
    QStringList myKodeTrans;
    // The module rows that share the journal's source are found by the
    // source id alone, whatever their module code.
    bool linkedByIdAlone = false;
    // Savings and deposit rows that carry the same source link.
    QStringList furtherTables;
    // Journals of these codes (the manual kinds), in the user's branch.
    QStringList journalCodes;
    bool journalIsManual = false;  // modul_id_source "GL"
};

enum VoucherKindIndex {
    VK_KREDIT, VK_TABUNGAN, VK_DEPOSITO, VK_ABA, VK_INVENTARIS, VK_JURNAL, VK_HAK, VK_MVA, VK_DES, VK_DROPING,
    VK_ASURANSI, VK_BIAYA, VoucherKindCount
};
const std::vector<VoucherKind>& VoucherKinds();

// A kind of the description correction.
struct DescriptionKind {
    QString item;
    QStringList journalCodes;  // empty: any code
    QString table;             // the module row written; empty: none
    QString idColumn;
    QString textColumn;
    // The history's `modul`: the first three letters of the item, lower case.
    QString historyModul() const { return item.left(3).toLower(); }
};
const std::vector<DescriptionKind>& DescriptionKinds();

}  // namespace ledger::rules
