#pragma once
// The month-end overbooking of one savings account in memory: the rows of
// its stored interest, tax and fee (codes 101, 201 and 205) and the journal
// of each, and the refusal of an account whose integration row lacks a GL
// account the postings need.

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"
#include "savings/rules/TellerRules.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace savings::rules {

// Marks the rows an overbooking writes (tabtrans.tabtrans_tag), so that its
// cancellation takes back exactly those and never a teller's row that
// happens to look like one.
inline constexpr int MonthEndPostingTag = 1301;

// The report codes of the three postings (tab_sandi_trans.sandi_kode of
// "Bunga", "Pajak" and "Biaya Administrasi").
struct MonthEndSandi {
    QString bunga;
    QString pajak;
    QString adm;
};

// One account as the overbooking reads it: its stored month figures and
// the GL accounts of its integration row.
struct OverbookingAccount {
    QString no_rekening;
    QString kode_kantor;
    Amount bunga;
    Amount pajak;
    Amount adm;
    QString kode_perk_hutang_pokok;
    QString kode_perk_biaya_bunga;
    QString kode_perk_pajak_bunga;
    QString kode_perk_pend_adm;
};

// Why the account cannot be posted: the first GL account its figures need
// that its integration row leaves empty.
std::optional<QString> OverbookingGlRefusal(const OverbookingAccount& a);

struct OverbookingJournal {
    qint64 trans_id = 0;
    QString uraian;
    std::vector<ledger::rules::JournalLine> lines;  // savings liability first
};
struct OverbookingPosting {
    TabtransRow row;
    OverbookingJournal journal;
};

// The postings of an account's figures above 0, in the order interest, tax,
// fee; each takes four identifiers from `nextId` (row, journal, two lines).
std::vector<OverbookingPosting> OverbookingPostings(const OverbookingAccount& a, const MonthEndSandi& sandi,
                                                    const QDate& tgl_trans, const QString& userid,
                                                    const std::function<qint64()>& nextId);

// The identifiers the postings of an account take.
int OverbookingIds(const OverbookingAccount& a);

}  // namespace savings::rules
