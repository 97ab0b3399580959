#pragma once
// The statements of the corrections of posted journals: the searches of the
// voucher-number and description screens, and the scripts that change a
// journal's voucher number (with the module rows behind it) or its
// description (with its module row), each with its history row, in one
// transaction behind a guard that refuses a journal that is no longer as
// the user found it or lies outside the user's branch.

#include "ledger/rules/CorrectionRules.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ledger {

// "kode_kantor IN (the offices of the user's branch)" on a column.
QString InUsersBranch(const QString& column);

// The voucher search: the &JOIN and &WHERE macros of the journal list, and
// the account column, for a kind, a date and a number.
struct VoucherSearch {
    QString join;
    QString where;
    QString account;  // the select expression of the account column
};
VoucherSearch FoundVouchers(int kind, const QDate& date, const QString& number);
// The journals that carry the new number after a change, for the lower list.
VoucherSearch ChangedVouchers(int kind, const QDate& date, const QString& number);
// The list's statement for a search.
QString VoucherListSql(const VoucherSearch& s);

// What the voucher screen knows of the journal it changes.
struct FoundJournal {
    QString trans_id;
    QString modul_id_source;
    QString trans_id_source;
    QDate tgl_trans;
};
QStringList VoucherNumberScript(int kind, const FoundJournal& j, const QString& oldNumber, const QString& newNumber);

// The description search's condition (after "WHERE").
QString FoundDescriptions(int kind, const QDate& date, const QString& number);
QString DescriptionListSql(const QString& where);
QStringList DescriptionScript(int kind, const QString& transId, const QString& transIdSource, const QString& oldText,
                              const QString& newText);

}  // namespace ledger
