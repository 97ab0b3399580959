#pragma once
// A loan's terminal states in memory: the transaction codes that move a
// loan into and within them, the eligibility of a loan for each posting,
// and the write-off built as the bank books it: its two loan rows, the
// refusals of its amounts and accounts, its journal (two balancing lines
// and the memorandum line of the off-balance account) and its texts. The
// write-off screen reads the loan and the settings, these functions decide.

#include "ledger/rules/JournalRules.h"

#include <QDate>
#include <QTime>
#include <optional>
#include <vector>

namespace loan::rules {

// ---- Codes (kretrans.my_kode_trans families by hundreds, told apart by
// kode_trans)
inline const QString MyKodeSettlement = QStringLiteral("300");  // closes the ordinary balance
inline const QString KodeWriteOffSettlement = QStringLiteral("340");
inline const QString MyKodeWrittenOff = QStringLiteral("800");   // off-balance principal
inline const QString MyKodeRecovery = QStringLiteral("900");
inline const QString KodeRecoveryCash = QStringLiteral("900");
inline const QString KodeRecoverySavings = QStringLiteral("910");
inline const QString KodeRecoveryCoa = QStringLiteral("920");
inline const QString KodeClaimCancellation = QStringLiteral("930");
inline const QString MyKodeForeclosed = QStringLiteral("700");
inline const QString KodeForeclosure = QStringLiteral("385");
inline const QString KodeSaleCash = QStringLiteral("700");
inline const QString KodeSaleCoa = QStringLiteral("710");
inline const QString KodeSaleOther = QStringLiteral("711");

// The quality classes of cb_kolek, list position 0..4 for classes 1..5; a
// row stores the class number.
inline const QStringList KolekItems{QStringLiteral("L"), QStringLiteral("DPK"), QStringLiteral("KL"), QStringLiteral("D"),
                                    QStringLiteral("M")};
// The list position of a class number (1..5; anything else the nearest).
int KolekIndex(int kolek);

// ---- Eligibility

// The loan's columns that decide which terminal posting it may take.
struct TerminalFlags {
    bool found = false;
    QString verifikasi;
    QString debius;
    QString ayda;
    QString hapus_tagih;
    Amount pokok_saldo_akhir;
};
// Why a loan cannot be written off, in the order the screen tests it: not
// found, not verified, written off, foreclosed, claim cancelled, no
// principal left.
std::optional<QString> WriteOffRefusal(const TerminalFlags& loan);
// The loan picker's condition of the write-off: verified, live, principal left.
QString WriteOffPickerCondition();

// ---- The write-off

// The figures of the screen that the save checks.
struct WriteOffAmounts {
    Amount jml_setoran_all;
    Amount jml_setor_pokok;
    Amount jml_pelunasan_pokok;  // the outstanding principal
};
// Nothing to write off, or another principal than the outstanding one.
std::optional<QString> WriteOffAmountRefusal(const WriteOffAmounts& a);

// The GL accounts of the write-off (kre_integrasi of the loan).
struct WriteOffAccounts {
    QString kredit;                // kode_perk_kredit: the loan principal
    QString ppap;                  // kode_perk_ppap: the loan-loss allowance
    QString pokok_administratif;   // kode_perk_pokok_administratif: off-balance principal
};
// A role left blank (only when there is a principal to write off).
std::optional<QString> WriteOffAccountRefusal(const WriteOffAccounts& a, Amount pokok);

struct WriteOff {
    qint64 settlementId = 0;  // row A ("300" / "340")
    qint64 writtenOffId = 0;  // row B ("800"), derived from row A
    QDate tgl_trans;
    QString no_rekening;
    QString kuitansi;
    int angsuran_ke = 0;
    Amount pokok;
    QString keterangan;
    bool verified = false;    // KRE_VERIFIKASI_TRANSAKSI_ANGSURAN "OTOMATIS"
    QString userid;
    bool accrual = true;      // KRE_TRANSAKSI_ACCRUAL "YA"
    int kolek = 1;            // 1..5
    QString kode_kantor;      // the user's office
    QString kode_perk_ppap;
    QTime jam;
    QString ip_add;
};

// One kretrans row of the write-off, a value per column.
struct WriteOffRowValues {
    qint64 kretrans_id = 0;
    QString my_kode_trans;
    QString kode_trans;
    std::optional<qint64> trans_id_source;  // row B names row A ("KRE")
};
// Row A (the settlement, "300" / "340") and row B (the off-balance entry,
// "800", derived from row A); both carry the same date, receipt, amount and
// text.
std::vector<WriteOffRowValues> WriteOffRows(const WriteOff& w);

// A line of `amount` on the side of its role; a negative amount goes, as
// its absolute value, to the other side.
ledger::rules::JournalLine SidedLine(const QString& kode_perk, Amount amount, ledger::rules::Side roleSide);
// The two lines that balance each other: the allowance debited, the loan
// principal credited. None when the principal is 0.
std::vector<ledger::rules::JournalLine> WriteOffBalancingLines(const WriteOffAccounts& a, Amount pokok);
// The memorandum line of the off-balance account (debited), without a
// counter-line in the journal.
std::optional<ledger::rules::JournalLine> WriteOffMemorandumLine(const WriteOffAccounts& a, Amount pokok);

// "Transaksi Kredit Write Off, No Rek: <account>, <name>".
QString WriteOffDescription(const QString& no_rekening, const QString& nama_nasabah);
// The dated line appended to the customer's blacklist note.
QString BlacklistNote(const QDate& tgl_trans);
// The activity-log text: caption, date, account, name, amount shown.
QString WriteOffActivityText(const QString& caption, const QDate& tgl_trans, const QString& no_rekening,
                             const QString& nama_nasabah, const QString& amountShown);

// ---- The transfer to foreclosed collateral

// Why a loan cannot be taken over as a foreclosed asset: not found, not
// verified, written off, foreclosed already, claim cancelled, or no
// principal left (a typed loan without principal has nothing to take over).
std::optional<QString> ForeclosureRefusal(const TerminalFlags& loan);
// The loan picker's condition of the transfer: verified, neither written
// off nor foreclosed, principal left.
QString ForeclosurePickerCondition();

// The transfer takes the whole outstanding principal; the interest carried
// over is the officer's choice.
struct ForeclosureAmounts {
    Amount jml_setoran_all;
    Amount jml_setor_pokok;
    Amount jml_pelunasan_pokok;  // the outstanding principal
};
std::optional<QString> ForeclosureAmountRefusal(const ForeclosureAmounts& a);

// The GL accounts of the transfer.
struct ForeclosureAccounts {
    QString kredit;     // kode_perk_kredit: the loan principal
    QString bunga;      // kode_perk_bunga: interest income
    QString ayda;       // the foreclosed asset (ForeclosedAssetAccount)
    QString bunga_ayda; // bunga_ayda: foreclosed interest
};
// The foreclosed-asset account: a vehicle ("5") and land and buildings
// ("6") have their own settings, any other collateral kind the integration
// code's kode_perk_ayda.
QString ForeclosedAssetAccount(const QString& kode_perk_ayda, const QString& jenis_agunan, const QString& vehicleAccount,
                               const QString& landAccount);
// A role left blank, each only when its amount is not 0.
std::optional<QString> ForeclosureAccountRefusal(const ForeclosureAccounts& a, Amount pokok, Amount bunga);
// The journal: the foreclosed asset against the loan principal, and the
// foreclosed interest against interest income; each pair only when its
// amount is not 0. Every line has its counter-line.
std::vector<ledger::rules::JournalLine> ForeclosureLines(const ForeclosureAccounts& a, Amount pokok, Amount bunga);

struct Foreclosure {
    qint64 settlementId = 0;  // row A ("300" / "385")
    qint64 assetId = 0;       // row B ("700" / "385"), derived from row A
    QDate tgl_trans;
    QString no_rekening;
    QString kuitansi;
    int angsuran_ke = 0;
    Amount pokok;
    Amount bunga;
    QString keterangan;
    bool verified = false;
    QString userid;
    bool accrual = true;
    int kolek = 1;            // 1..5
    QString kode_kantor;      // the user's office
    QString kode_perk_ob;     // the foreclosed-asset account
    QTime jam;
    QString ip_add;
};
// Row A (the settlement, "300") and row B (the foreclosed asset, "700",
// derived from row A), both "385" with the same amounts.
std::vector<WriteOffRowValues> ForeclosureRows(const Foreclosure& f);
// "Transaksi Kredit AYDA, No Rek: <account>, <name>".
QString ForeclosureDescription(const QString& no_rekening, const QString& nama_nasabah);

// ---- The sale of the foreclosed asset

// Why the sale cannot be booked: the loan is no longer foreclosed, nothing
// of the asset is carried any more (a second sale), no price.
std::optional<QString> SaleRefusal(const QString& ayda, Amount carried, Amount price);

// The GL accounts of a sale.
struct SaleAccounts {
    QString received;  // cash (700) or the chosen account (710)
    QString ayda;      // the foreclosed asset (ForeclosedAssetAccount)
    QString gain;      // KEUNTUNGAN_PENJUALAN_AGUNAN
    QString loss;      // KERUGIAN_PENJUALAN_AGUNAN
};
// A blank account of a role the sale uses: the money received, the asset,
// and the gain or the loss when the price differs from what is carried.
std::optional<QString> SaleAccountRefusal(const SaleAccounts& a, Amount carried, Amount price);
// The journal: the money received against the asset carried, the
// difference to the gain (price above) or the loss (price below).
std::vector<ledger::rules::JournalLine> SaleLines(const SaleAccounts& a, Amount carried, Amount price);

struct Sale {
    qint64 saleId = 0;        // row A: the asset sold ("700" or "710", pokok = carried)
    qint64 resultId = 0;      // row B: the gain or loss (pokok = price), when they differ
    QDate tgl_trans;
    QString no_rekening;
    QString kuitansi;
    int angsuran_ke = 0;
    QString kode_trans;       // 700 or 710
    QString gainCode;         // KODE_TRANS_AYDA_KEUNTUNGAN
    QString lossCode;         // KODE_TRANS_AYDA_KERUGIAN
    Amount carried;           // B
    Amount price;             // P
    QString keterangan;
    bool verified = false;
    QString userid;
    bool accrual = true;
    QString kode_kantor;
    QString kode_perk_ob;     // the foreclosed-asset account
    QTime jam;
    QString ip_add;
};
// Row A and, when the price differs from what is carried, row B.
struct SaleRowValues {
    qint64 kretrans_id = 0;
    QString kode_trans;
    Amount pokok;
    std::optional<qint64> trans_id_source;
};
std::vector<SaleRowValues> SaleRows(const Sale& s);
// "Transaksi Penjualan AYDA Tunai, ..." or "... dari COA, ...".
QString SaleDescription(const QString& kode_trans, const QString& no_rekening, const QString& nama_nasabah);

}  // namespace loan::rules
