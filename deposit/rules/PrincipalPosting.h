#pragma once
// The rows of one principal transaction of a time deposit (a placement, a
// withdrawal at or after maturity, a break before it), built in memory from
// what the screen holds and what the save looked up: the deposit rows (the
// reversal of the month's accrued interest and the main row), the journal
// with its inter-office journal, the savings row and the fee accrual of a
// first placement. Nothing here reads or writes the database; the store
// turns the rows into the statements of one save script.
//
// A posting is refused, with the reason, before any statement exists: when a
// journal line would have no GL account (a role left empty in the
// integration definition), and when a journal's debits and credits differ.

#include "deposit/rules/DepositRules.h"
#include "ledger/rules/JournalRules.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace deposit::rules {

// What the save takes from the screen.
struct PrincipalPosting {
    QString kode_trans;
    QString tob;              // of the code: "T" cash, else transfer
    QString no_rekening;
    QDate tgl_trans;          // the business date
    QString jam;              // server time at the start of the save, "HH:mm:ss"
    QString kuitansi;
    QString keterangan;
    PrincipalAmounts amounts;
    Amount suku_bunga_break;  // rate of the break or extra-days interest
    Amount total;             // paid or received
    bool bungaNormal = false; // "Bunga Normal" of a break
    QString norek_tabungan;   // savings account of 101 and 201; empty otherwise
    QString kode_perk_ob;     // GL account of 102 and 202; empty otherwise
    QString otorisasi = QStringLiteral("0");  // approving authoriser, "0" when none
    bool verifikasiOtomatis = true;  // DEP_VERIFIKASI_TRANSAKSI "OTOMATIS"
    bool accrual = true;             // DEP_TRANSAKSI_ACCRUAL "YA"
    QString userid;
    QString kode_kantor;      // the user's office
    QString ip_add;
};

// What the save looked up for the posting.
struct PostingSetup {
    // The deposit.
    QString depositOffice;
    QDate tgl_registrasi;
    QDate tgl_jt;
    int jkw = 0;
    Amount feeTotal;           // biaya_transaksi + biaya_cashback
    bool feeRowExists = false; // a dep_accru_fee row with my_kode_trans 100
    // GL accounts by role (empty: not defined).
    QString principal;         // kode_perk_abp of an ABP deposit, else kode_perk_hutang_pokok
    QString hutangBunga;
    QString biayaBunga;
    QString pajakBunga;
    QString pendAdm;
    QString biayaTransaksi;
    QString biayaInsentif;
    QString counter;           // cash, the savings liability or the typed GL account
    // Branches: of the deposit's office, of the user (his office's branch
    // taken as an office once more), of the user's office itself, and of the
    // savings account (empty when none).
    QString depositBranch;
    QString userBranch;
    QString userOfficeBranch;
    QString savingsBranch;
    QString akaDeposit;        // inter-office account of the deposit's branch
    QString akaSavings;        // ... of the savings branch
    Amount bmhd;               // B: the month's accrued interest payable in use
};

// One deptrans row (the columns a principal transaction writes).
struct DeptransRow {
    qint64 deptrans_id = 0;
    QDate tgl_trans;
    QString no_rekening;
    int my_kode_trans = 0;
    QString kuitansi;
    Amount pokok_trans;
    Amount bunga_trans;
    Amount pajak_trans;
    Amount suku_bunga_break;
    Amount bunga_break;
    Amount pajak_break;
    Amount adm_trans;
    QString keterangan;
    QString verifikasi;
    QString userid;
    QString kode_trans;
    QString tob;
    QString norek_tabungan;
    QString kode_perk_ob;
    QString kode_kantor;
    QString otorisasi;
    Amount bunga_trans_bmhd;
    QString jam;
    QString ip_add;
};

// One journal: its header and lines (ids given).
struct JournalRow {
    qint64 trans_id = 0;
    QString no_bukti;
    QDate tgl_trans;
    QString uraian;
    qint64 trans_id_source = 0;
    QString userid;
    QString kode_kantor;
    std::vector<ledger::rules::JournalLine> lines;
};

// The savings row of a transfer between the deposit and a savings account.
struct SavingsRow {
    qint64 tabtrans_id = 0;
    QDate tgl_trans;
    QString no_rekening;
    int my_kode_trans = 0;   // 100 into savings, 200 out of it
    QString kode_trans;      // "120" into savings, "220" out of it
    Amount pokok;
    QString keterangan;
    QString verifikasi;
    QString userid;
    qint64 trans_id_source = 0;
    QString tob;
    QString kode_kantor;
    QString kuitansi;
};

// The fee accrual of a placement.
struct FeeRow {
    QDate tgl_trans;
    QDate tgl_mulai;
    int jkw = 0;
    QDate tgl_jt;
    QString no_rekening;
    QString kode_kantor;
    Amount fee;
    qint64 trans_id_source = 0;
    QString userid;
    QString keterangan;
};

struct PrincipalRows {
    std::optional<DeptransRow> reversal;  // followed by sp_reverse_bmhd_rekening of its id
    DeptransRow main;
    std::vector<JournalRow> journals;     // in the order they are written
    std::optional<SavingsRow> savings;
    std::optional<FeeRow> fee;
};

struct PrincipalBuild {
    std::optional<QString> refusal;
    PrincipalRows rows;
};

// Builds the rows; `nextId` hands out new identifiers (get_next_id()).
PrincipalBuild BuildPrincipalRows(const PrincipalPosting& p, const PostingSetup& s, const std::function<qint64()>& nextId);

// The most identifiers one posting takes.
constexpr int MaxIdsPerPosting = 24;

}  // namespace deposit::rules
