#pragma once
// The plain rules of an asset transaction ("Transaksi Inventaris"): the
// codes the screen offers with their family and what each asks for, the
// checks of a save in the order the user meets them, the book value after
// the movement, the user's limit column and the depreciation percentage an
// acquisition sets. No widget, no connection.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace assets::rules {

// One code of inv_kode_trans as this screen books it.
struct TransactionCode {
    const char* code;
    int family;            // my_kode_trans: 100, 300
    bool acquisition;      // 103, 104: only once per asset
    bool amountIsBook;     // 105, 305, 309: the amount is the book value, not typed
    bool throughAccount;   // 104, 304: a detail GL account in the account field
    bool transfer;         // 105, 305: a counterpart office
    bool deactivates;      // 304, 309: the asset leaves the books (status 2)
};

// The codes the screen offers, in the list's order (103 .. 309; the
// migration code 109 and the depreciation code 200 are written elsewhere).
const QStringList& OfferedCodes();
// nullptr for a code the screen does not book.
const TransactionCode* FindCode(const QString& code);
// The family of any code: its first digit followed by "00".
int FamilyOf(const QString& code);

// "Nilai Buku Setelah Transaksi": acquisitions (103, 104) add the amount,
// every other code takes it off.
Amount BookValueAfter(const QString& code, Amount book, Amount amount);

// The column of the user's row that holds his limit for the code: cash
// codes (tob "T") the plain column, others its "_ob" column; family 100
// pays out (pengeluaran), family 300 takes in (penerimaan). Always one of
// the four fixed names.
QString LimitColumn(const QString& code, const QString& tob);

// Whether the save writes anything: an amount above 0, or 0 on the codes
// whose amount is the book value (a transfer or write-off of an asset
// already written down still moves or retires it).
bool WritesRows(const QString& code, Amount amount);

// The depreciation percentage an acquisition sets. Institution "QWDT":
// 25 for 48 months, 12.5 for 96, 0 for any other life; any other: 100 /
// life. A life of 0 or less has no percentage and gives 0.
Amount DepreciationPercent(const QString& institution, int lifeMonths);

// What the save's checks read, besides the code and the amount.
struct TransactionInputs {
    QString code;
    Amount amount;
    Amount bookValueAfter;      // "Nilai Buku Setelah Transaksi"
    int acquisitionRows = 0;    // rows of family 100 of the asset
    QString active105;          // AKTIF_TRANS_INV_105
    QString counterpartOffice;  // the transfer's office (cb_cost_center)
    QString account;            // no_rek_coa
    std::optional<QString> accountLevel;  // g_or_d of the account; nullopt: not in the chart
    QString costAccount;        // kode_perk_perolehan of the asset's definition
    QString costAccountLevel;
    QString lossAccount;        // kode_perk_kerugian_inv
    QString cashAccount;        // the user's teller cash account
    QString cashAccountLevel;
    bool assetGiven = true;     // the required asset number
    // The offices as the journal books them (the head office "HO" is its
    // real office): the asset's own, the booking office's, and the
    // transfer's counterpart. Empty: not known, not checked.
    QString assetOffice;
    QString bookingOffice;
    QString counterpartOfficeBooked;
};

// The focus a refusal sends the user to.
enum class RefusalField { None, Office, Account, Asset };
struct Refusal {
    QString text;
    RefusalField field = RefusalField::None;
};

inline const QString kNoCode = QStringLiteral("Kode Transaksi belum dipilih...!");
inline const QString kAlreadyAcquired = QStringLiteral("Data sudah ditransaksikan, tidak dapat ditransaksikan lagi...!");
inline const QString kBelowZero = QStringLiteral("Jumlah saldo setelah transaksi harus nol...!");
inline const QString k105Off =
    QStringLiteral("Maaf, Transaksi ini sudah di nonaktifkan, silahkan hubungin IT untuk mengaktifkan...!");
inline const QString kNoCostCenter = QStringLiteral("Maaf, Cost Center harus di isi...!");
inline const QString kNoOffice = QStringLiteral("Maaf, Kode Kantor harus di isi...!");
inline const QString kNoAccount = QStringLiteral("Maaf, Kode Perkiraan harus di isi...!");
inline const QString kAccountGeneral =
    QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !");
inline const QString kNoCostAccount =
    QStringLiteral("Definisi Kode Perkiraan Nilai Perolehan masih kosong, Transaksi tidak dapat dilanjutkan !");
inline const QString kNoLossAccount =
    QStringLiteral("Definisi Kode Perkiraan Kerugian masih kosong, Transaksi tidak dapat dilanjutkan !");
inline const QString kNoCashAccount =
    QStringLiteral("Definisi Kode Perkiraan Kas masih kosong, Transaksi tidak dapat dilanjutkan !");
inline const QString kCashAccountGeneral =
    QStringLiteral("Definisi Kode Perkiraan Kas ada di Level General, Transaksi tidak dapat dilanjutkan !");
inline const QString kCostAccountGeneral =
    QStringLiteral("Definisi Kode Perkiraan Nilai Perolehan ada di Level General, Transaksi tidak dapat dilanjutkan !");
inline const QString kNotFound = QStringLiteral("No Inventaris tersebut tidak ada");
inline const QString kNotVerified = QStringLiteral("Nomor Inventaris tersebut belum di verifikasi...!");
inline const QString kNotActive = QStringLiteral("Nomor Inventaris tersebut sudah tidak aktif...!");
inline const QString kApproverEmpty = QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!");
inline const QString kNoJournal = QStringLiteral("Maaf, System error, data tidak dapat di temukan pada buku besar...!");

// A movement that takes the asset's cost off the books (303, 304, 305,
// 309) is journalled in the booking office, and a transfer in (105) takes
// the cost out of its origin: that office must be the one that holds the
// asset, or the cost would leave an office that never had it.
QString NotHeldText(const QString& assetOffice);
QString NotHeldAtOriginText(const QString& assetOffice);

// The first refusal of the save's checks after the cash-closing check, in
// the order the screen makes them; nullopt when the save may go on. (The
// balances are recomputed and the asset number required between the loss
// account and the cash account.)
std::optional<Refusal> CheckTransaction(const TransactionInputs& in);

}  // namespace assets::rules
