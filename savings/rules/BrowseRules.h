#pragma once
// The savings transaction browser in memory: which listed row an action may
// touch (its module, its period, the back date, how many rows), and the
// counter row of a transfer that a re-posting writes where none exists.

#include "savings/rules/TellerRules.h"

#include <QDate>
#include <QString>
#include <optional>

namespace savings::rules {

enum class BrowseAction { Delete, Repost, Preview };

// Rows that other modules booked are deleted, re-posted and previewed where
// they were made; only savings' own rows (module empty) and the rows whose
// journal the partner's posting routine writes ("VXR") are handled here. A
// counter row ("TAB") is refused for a preview only while its amount is
// positive (a reversing row's journal is previewed from it).
std::optional<QString> ModuleRefusal(BrowseAction action, const QString& modul_id_source, Amount pokok);

// A row of an earlier month is neither deleted nor re-posted.
std::optional<QString> PeriodRefusal(BrowseAction action, const QDate& tgl_trans, const QDate& businessDate);

// The delete's checks after the cancellation mark, in the screen's order:
// the module, the period, the back date (administrators excepted), one row
// only.
struct DeleteFacts {
    QString modul_id_source;
    QDate tgl_trans;
    QDate businessDate;
    bool backDate = false;
    bool admin = false;
    int marked = 1;
};
std::optional<QString> DeleteRefusal(const DeleteFacts& f);

// A re-posted transfer whose counter row is missing gets it back: on the
// counter account, the other family ("104" of a "204", "204" of a "104"),
// the transaction's amount without fee, and marked as the transaction's
// ("TAB", trans_id_source). `deskripsi` is the counter code's description,
// `counterOffice` the counter account's office.
bool WantsCounterRow(const TabtransRow& t);
TabtransRow CounterRowOf(const TabtransRow& t, qint64 newId, const QString& deskripsi, const QString& nama_nasabah,
                         const QString& counterOffice);

}  // namespace savings::rules
