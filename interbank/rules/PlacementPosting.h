#pragma once
// One movement on a placement with another bank, in memory: the figures of
// the entry screen (total and balance after), the abatrans rows (the
// administration fee, the movement, the receiving leg of a transfer) and the
// journals of a verified movement, including the inter-office journals when
// money crosses branches. Nothing here reads or writes the database; the
// store turns the rows into the statements of one save.
//
// Codes: 101 interest credited (interest less tax), 102 money placed from a
// GL account, 202 withdrawal to a GL account (principal less fee), 204
// transfer to another placement (principal less fee). The principal moves in
// the pocket of the account's kind: "10" giro_pokok, "20" and "25"
// tab_pokok, any other kind dep_pokok.
//
// Journals (each one voucher, balanced on its own; every line on a detail
// account of the office that owns it):
//   fee   D administration fee          K the placement        (fee above 0)
//   main  102 D the placement           K the counter account
//         202 D the counter account     K the placement
//         204 D the target placement    K the placement (or the inter-office
//             account towards the target's branch)
//         101 D the placement (interest less tax), D tax on interest,
//             K interest income
// The fee and main journals are kept at the placement's office when it
// belongs to another branch than the booking office, else at the booking
// office. The counter account is the GL account typed on the screen while
// the booking office and the placement share a branch, else the
// inter-office account, and the counter side goes on the booking branch's
// journal (with the sub-office's journal on the account between a cash
// office and its branch); a movement between two branches of which neither
// is the head office passes through the head office's journal. Each
// inter-office journal mirrors the main journal: it carries the money the
// same way, so every office's voucher balances and the inter-office
// accounts of two offices offset each other.
//
// Codes 101 and 204 move no money of the booking office: the interest, its
// tax and the interest income belong to the placement's own branch (no
// inter-office journal), and a transfer's legs run between the branches of
// its two placements. Neither ever touches the teller's cash.

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace interbank::rules {

inline const QString KodeBunga = QStringLiteral("101");
inline const QString KodePenempatan = QStringLiteral("102");
inline const QString KodePenarikan = QStringLiteral("202");
inline const QString KodePemindahbukuan = QStringLiteral("204");
inline const QString KodePenerimaan = QStringLiteral("104");
inline const QString KodeAdministrasi = QStringLiteral("205");

enum class Pocket { Giro, Tabungan, Deposito };
// "10" giro_pokok; "20", "25" tab_pokok; any other kind dep_pokok.
Pocket PocketOf(const QString& jenis);
QString PocketColumn(Pocket pocket);

// The hundreds family of a code: 1 adds to the placement, 2 takes from it.
int FamilyOf(const QString& kode_trans);
bool TakesFromPlacement(const QString& kode_trans);

// The amounts typed on the screen.
struct Amounts {
    Amount pokok;
    Amount adm;
    Amount bunga;
    Amount pajak;
};
// 102: the principal; 202 and 204: principal less fee; 101: interest less tax.
Amount TotalOf(const QString& kode_trans, const Amounts& a);
// 101 and 102 add the total to the balance, 202 and 204 take it.
Amount BalanceAfter(const QString& kode_trans, Amount saldoAwal, Amount total);

// What the save takes from the screen.
struct PlacementPosting {
    QString kode_trans;
    QString tob;                 // of the chosen code
    QString no_rekening;
    QString no_rekening_tujuan;  // 204 only
    QDate tgl_trans;
    QString jam;                 // server time when the save started, "HH:mm:ss"
    QString kuitansi;
    QString keterangan;
    Amount total;
    Amount adm;
    Amount bunga;                // 101
    Amount pajak;                // 101
    QString kode_perk_ob;        // the counter GL account of 102 and 202
    bool verified = true;        // ABA_VERIFIKASI_TRANSAKSI "OTOMATIS"
    QString userid;
    QString kode_kantor;         // O, the booking office
    QString ip_add;
};

// What the save looked up for the posting.
struct PostingSetup {
    QString jenis;               // of the account
    QString jenisTujuan;         // of the target (204)
    QString perkPokok;           // PA: aba.kode_perk of the account
    QString perkPokokTujuan;     // PT: of the target (204)
    QString perkAdministrasi;    // aba_integrasi roles of the account's code
    QString perkPendBunga;
    QString perkPajak;
    QString accountOffice;       // aba.kode_kantor of the account
    QString targetOffice;        // of the target (204)
    QString userBranch;          // U, the branch of the booking office
    QString accountBranch;       // A
    QString targetBranch;        // T (204)
    QString headOfficeBranch;    // H
    QString rab;                 // KODE_PERK_RAB_TABUNGAN
};

// The inter-office account of a branch ("KODE_PERK_AKA_" + branch), told
// the default of the leg that reads it ("11201" or "21201"); the store
// creates a missing key with the ledger writer's "21201" whichever leg
// asks (interbank::InterOfficeAccount).
using InterOfficeAccount = std::function<QString(const QString& branch, const QString& defaultAccount)>;
inline const QString AkaAktiva = QStringLiteral("11201");
inline const QString AkaPasiva = QStringLiteral("21201");

// One abatrans row. `id` names the session variable that holds its
// identifier (taken inside the save); `trans_id_source` the variable of the
// row it belongs to.
struct AbatransRow {
    QString id;
    QDate tgl_trans;
    QString no_rekening;
    int my_kode_trans = 0;
    QString tob;
    Pocket pocket = Pocket::Giro;
    Amount pokok;                // in the pocket's column; 0 on the fee row
    Amount adm;
    QString keterangan;
    QString modul_id_source;
    QString trans_id_source;
    QString verifikasi;
    QString userid;
    QString kode_trans;
    QString kode_perk_ob;
    QString kode_kantor;
    QString jam;
    QString ip_add;
    QString no_rekening_vs;
    // Interest credited and its tax (code 101), kept on the row so that a
    // later reposting rebuilds the same journal.
    Amount bunga_trans;
    Amount pajak_trans;
};

enum class JournalKind { Fee, Main, Branch, Office, HeadOffice, Target };
QString JournalKindName(JournalKind kind);

struct JournalRow {
    JournalKind kind = JournalKind::Main;
    QString id;                  // session variable of its trans_id
    QString uraian;
    QString source;              // session variable of the row it belongs to
    QString kode_kantor;
    std::vector<ledger::rules::JournalLine> lines;  // debit lines before credit lines
};

struct PlacementRows {
    std::vector<AbatransRow> rows;       // in the order they are written
    std::vector<JournalRow> journals;    // likewise
    QString mainRow;                     // the variable of the main row
};

struct PlacementBuild {
    std::optional<QString> refusal;      // a line without account, a voucher that does not balance
    PlacementRows rows;
};

PlacementBuild BuildPlacementRows(const PlacementPosting& p, const PostingSetup& s, const InterOfficeAccount& aka);

}  // namespace interbank::rules
