#pragma once
// The "Data Rekening" group of the postings that end or follow a loan's
// ordinary life (write-off, foreclosure, recovery, claim cancellation): the
// account with its picker button and the loan's facts, shown read-only.

#include "loan/InstalmentStore.h"
#include "loan/rules/TerminalStates.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

struct LoanAccountGroup {
    QGroupBox* box = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit *nm_produk = nullptr, *nasabah_id = nullptr, *nm_nasabah = nullptr, *alamat_nasabah = nullptr;
    QLineEdit *jml_pinjaman = nullptr, *jml_angsuran = nullptr, *type_kredit = nullptr;
    QDateEdit *tgl_realisasi = nullptr, *tgl_jt_tempo = nullptr;
    QLineEdit* jml_sisa_pinjaman = nullptr;
    QLabel* lbl_group3 = nullptr;
    QLineEdit* nm_group3 = nullptr;
};

// The group with its controls under their given names; `no_rekening` is a
// required field (Tag 1).
LoanAccountGroup MakeLoanAccountGroup(QWidget* parent);
// The terminal-state facts of a loan the postings' refusals read.
loan::rules::TerminalFlags TerminalFlagsOf(const loan::PaymentLoan& l);

// The loan's facts into the group (the account number included).
void ShowLoanAccount(const LoanAccountGroup& g, const loan::PaymentLoan& l);

// The savings account a loan posting is paid from, shown with its holder's
// name and balance. ShowPayingSavings reads the typed account (false, after
// "No Rekening tersebut tidak ada", when there is none); PickPayingSavings
// lets the user choose a verified account with a balance (false when none
// was chosen). A blank account shows nothing and is true.
struct PayingSavingsFields {
    QLineEdit* account = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* balance = nullptr;
};
bool ShowPayingSavings(QWidget* owner, const PayingSavingsFields& f);
bool PickPayingSavings(QWidget* owner, const PayingSavingsFields& f);
