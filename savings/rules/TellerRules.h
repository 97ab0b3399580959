#pragma once
// The teller's savings transaction in memory: the transaction codes and
// their families, the amounts the screen shows (closing arithmetic), the
// available-balance test, the way to an authoriser, the rows a save writes
// (tabtrans) and the journal of each row, and the texts of the request,
// the activity log and the validation line.

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace savings::rules {

// ---- Codes

// The family of a code: its first digit (1 credit, 2 debit; 0 for no code).
int FamilyOf(const QString& kode_trans);
// my_kode_trans of a code: its first character followed by "00".
QString MyKodeTrans(const QString& kode_trans);
bool IsDepositCode(const QString& kode_trans);     // 100, 102
bool IsWithdrawalCode(const QString& kode_trans);  // 200, 202, 204
bool IsCashCode(const QString& kode_trans);        // 100, 200: through the teller's cash account
bool IsGlCode(const QString& kode_trans);          // 102, 202: against a GL account
bool IsTransferCode(const QString& kode_trans);    // 104, 204
// The report code a code proposes: "01" for 100, "03" for 102 and 104, "02"
// for 200, "04" for 202 and 204; empty for anything else.
QString DefaultSandi(const QString& kode_trans);
// The report code of any closing withdrawal.
inline const QString SandiPenutupan = QStringLiteral("09");
inline const QString SandiPembulatan = QStringLiteral("10");

// ---- Amounts of the screen

struct TellerEntry {
    QString kode_trans;
    bool closing = false;
    Amount saldo;          // the account's balance
    Amount setoran;        // deposit (codes 100, 102)
    Amount penarikan;      // withdrawal (codes 200, 202, 204)
    Amount adm_penutupan;  // closing fee
};

struct TellerFigures {
    Amount total;              // what the teller receives or pays out
    Amount selisih_penutupan;  // closing rounding difference (0 unless closing)
    Amount saldo_setelah;      // balance after the transaction
};

// total = deposit for a deposit code, else withdrawal - closing fee; when
// closing, rounding = balance - closing fee - total; balance after =
// balance + deposit - closing fee for a deposit code, else balance -
// withdrawal - rounding.
TellerFigures ComputeFigures(const TellerEntry& e);

// The rounding unit of closing withdrawals: the setting
// TAB_PEMBULATAN_PERHITUNGAN as whole rupiah; 100 when it is not a positive
// whole number.
Amount RoundingUnit(const QString& setting);
// A closing withdraws the balance rounded down to the unit (1,234,567 with
// unit 100: 1,234,500); the rest is the rounding difference.
Amount ClosingWithdrawal(Amount saldo, Amount unit);

// ---- Available balance

struct BalanceFacts {
    Amount saldo;          // the balance at the business date (TabGetSaldoAkhir)
    Amount blokir;         // tabung.saldo_blokir
    Amount minimum;        // tabung.minimum
    Amount adm_per_bln;    // tabung.adm_per_bln (shown, never part of the test)
    Amount jaminan;        // tabung.saldo_jam_kredit
    QString no_rek_jaminan;  // tabung.no_rek_jam_kredit
};

// The refusal of a withdrawal, a transfer or a closing that the balance
// does not cover, with the lines that explain it; nullopt when it passes.
// A withdrawal must leave blocked + minimum + pledged on the account. A
// closing takes the whole balance, so it passes only when nothing is
// blocked or pledged and the balance covers the closing fee.
std::optional<QString> CheckAvailableBalance(const BalanceFacts& f, bool closing, const TellerFigures& figures,
                                             Amount adm_penutupan);

// What the server's balance guard (sp_TabKunciSaldo) is handed: the amount
// that leaves the account and the kind of reserve that must stay on it.
Amount AmountLeaving(bool closing, const TellerFigures& figures, Amount adm_penutupan);
int GuardReserve(bool closing);  // 1: blocked + minimum + pledged; 2: blocked + pledged

// ---- Authorisation

enum class ApprovalRoute { RequestForm, Fingerprint };
struct ApprovalFacts {
    QString kode_trans;
    Amount total;
    bool backDate = false;
    bool fingerModule = false;  // MODUL_FINGER_PRINT + office is "YA"
    Amount fingerMax;           // TAA_MAX_FINGER_PRINT + office
};
// Every save with a total above zero and every save on a back date needs an
// authoriser; the fingerprint form serves a cash withdrawal up to the
// fingerprint limit outside a back date, the request form everything else.
bool NeedsApproval(const ApprovalFacts& f);
ApprovalRoute RouteOfApproval(const ApprovalFacts& f);
// TAA_MAX_FINGER_PRINT as an amount; its default 30,000,000 when it is no number.
Amount FingerMaximum(const QString& setting);

// The recipients of the notice of an authorised posting (a savings
// withdrawal, a deposit or loan transaction): the approver's address, then
// MAIL_OTORISASI_TO when MAIL_OTORISASI_NOMINAL (empty: 0) is not above the
// total. Empty: no notice.
QString NoticeRecipients(const QString& approverEmail, const QString& mailNominalSetting, const QString& mailTo,
                         Amount total);

// ---- The rows of a save

// One tabtrans row as the teller save writes it. otorisasi empty and flag
// below 0 stand for columns the statement leaves out.
struct TabtransRow {
    qint64 tabtrans_id = 0;
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;
    QString my_kode_trans;
    Amount pokok;
    Amount adm;
    QString kuitansi;
    QString userid;
    QString keterangan;
    QString verifikasi;
    QString modul_id_source;  // empty: NULL
    qint64 trans_id_source = 0;
    QString tob;
    QString sandi_trans;
    QString otorisasi;
    int flag = -1;
    QString kode_perk_ob;
    QString no_rekening_vs;
    QString kode_kolektor;
    QString kode_kantor;
    Amount adm_penutupan;
    QTime jam;
    QString ip_add;
    QString no_bss;
};

// What the screen hands the save.
struct TellerSave {
    QString kode_trans;
    QString tob;
    QDate tgl_trans;
    QString no_rekening;
    QString nama_nasabah;
    QString no_rekening_vs;
    QString kode_perk_ob;
    QString kuitansi;
    QString keterangan;
    QString sandi_trans;
    bool closing = false;
    bool firstRowOfAccount = false;  // the account had no tabtrans row before
    Amount total;
    Amount adm_penutupan;
    Amount selisih_penutupan;
    Amount biaya_tagih;      // collection fee of a receipt card (deposits only)
    QString userid;
    QString kode_kantor;
    QString otorisasi;       // the approver; empty without authorisation
    QTime jam;
    QString ip_add;
    QString no_bss;
    QString kode_kolektor;
    bool verifiedAtOnce = true;  // TAB_VERIFIKASI_TRANSAKSI is "OTOMATIS"
};

// Which rows a save writes, each with its id.
struct RowIds {
    qint64 main = 0;
    qint64 fee = 0;       // 0: no closing-fee row
    qint64 rounding = 0;  // 0: no rounding row
    qint64 counter = 0;   // 0: no counter-account row
};
bool NeedsFeeRow(const TellerSave& s);
bool NeedsRoundingRow(const TellerSave& s);
bool NeedsCounterRow(const TellerSave& s);

// The rows in the order the script writes them: closing fee (208, "09"),
// rounding difference (208, "10"), the main row, the counter-account row of
// a transfer (104, "TAB", the main row's id). Their pokok add up to what
// leaves or enters the account: a closing's rows sum to the balance.
std::vector<TabtransRow> TellerRows(const TellerSave& s, const RowIds& ids);

// The collection fee a row carries: only a deposit presents a receipt card.
Amount CollectionFee(const QString& kode_trans, Amount biaya_tagih);

// ---- Journals

// The GL accounts a row's journal uses: the teller's cash account, the
// savings liability of the account's integration row (and of the counter
// account), its income accounts, the rounding account (the setting
// KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN, else the adm income).
struct PostingAccounts {
    QString kas;
    QString tabungan;
    QString tabungan_vs;
    QString pend_adm;
    QString pend_penutupan;
    QString selisih;
    QString biaya_bunga;
    QString pajak_bunga;
};

// The journal lines of one row, as the server's posting procedure
// (sp_posting_jurnal_tab) writes them; none for a row that belongs to
// another savings row (modul_id_source "TAB").
std::vector<ledger::rules::JournalLine> RowJournal(const TabtransRow& row, const PostingAccounts& a);

// ---- Texts

// "Cad. No." / "Cad. Fiducia No." + account + " a.n:" + name: the block
// text a deposit put on the block list proposes.
QString BlockText(const QString& kode_trans, const QString& no_rekening, const QString& nama);

// The request text of "TRANSAKSI_TAB", lines joined by CR LF.
struct RequestFacts {
    QString codeText;  // the code as the list shows it
    QDate tgl_trans;
    QString no_rekening;
    QString kode_kantor;
    QString nama;
    QString alamat;
    QString no_rekening_vs;
    QString nama_vs;
    Amount total;
    QString keterangan;
    QString teller;
};
QString RequestText(const QString& kode_trans, const RequestFacts& f);

// The activity-log line of a save (and, after "Cetak Validasi ", of a
// validation print).
struct LogFacts {
    QString codeText;
    QString no_rekening_vs;
    QString kode_perk_ob;
    QDate tgl_trans;
    QString no_rekening;
    QString no_bss;
    QString no_rek_kredit;
    QString nama;
    Amount jumlah;
};
QString ActivityText(const LogFacts& f);

// The transaction line of the validation ("Validasi") and of the slip.
struct ValidationFacts {
    QString no_rekening;
    QString nama;
    QString kuitansi;
    QString otorisasi;
    QString no_bss;
    QString codeText;
    QString kode_trans;
    Amount jumlah;  // total + collection fee
    QString no_rekening_vs;
    QString teller;
    QDate tgl_trans;
    QTime jam;
};
enum class ValidationUse { Validation, Slip };
QString TransactionValidationText(const ValidationFacts& f, ValidationUse use);

// The slip's title: "Bukti Setoran Tunai" (100, 102), "Bukti Penarikan
// Tunai" (200, 202), "Bukti Pemindahbukuan" (any other code).
QString SlipTitle(const QString& kode_trans);

}  // namespace savings::rules
