#pragma once
// The plain rules of the fixed-asset register: the end-of-life date and the
// depreciation charges of a new or corrected asset, the composed label, the
// status names, the book value at a date, the migration pair of an asset
// taken over with a book value below its cost, and the refusals of a
// correction, a verification, a delete and a change of user. No widget, no
// connection: values in, values out.
//
// Money is Amount. The monthly charge is cost / life rounded to whole rupiah
// with halves to the even neighbour; the yearly charge is twelve of them.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace assets::rules {

// ------------------------------------------------------------ figures

// The day from which a value date counts a whole first month when the
// advance rule is on: the setting INV_SETTING_TGL_AMORTISASI_ADVANCE, 16
// when it is empty or no day of a month.
int CutOffDay(const QString& setting);

// The date the asset is fully depreciated. With `advanceSetting`
// (INV_SETTING_AMORTISASI_ADVANCE) "YA" a value date before the cut-off day
// counts its own month as the first one (value date + life - 1 months), a
// value date on or after it starts with the next month (+ life months);
// otherwise always + life months. Calendar months: a day the target month
// lacks becomes its last day.
QDate EndOfLifeDate(const QDate& valueDate, int lifeMonths, const QString& advanceSetting, const QString& cutOffSetting);

// cost / life, whole rupiah, halves to even; 0 for a life of 0 or less.
Amount MonthlyCharge(Amount cost, int lifeMonths);
// Twelve monthly charges.
Amount YearlyCharge(Amount monthly);

// ------------------------------------------------------------ labels and status

// SETTING_LABEL_INVENTARIS selects the composed label with "TRZLV"; any
// other value the label template (INV_TEMPLATE_LABEL).
bool UsesComposedLabel(const QString& setting);
// office/group1-group2-group3/MMYY/last four characters of the number, the
// month and year those of the acquisition date:
// 01/10-20-30/0319/0123 for office 01, groups 10, 20, 30, March 2019 and
// asset 01.000123.
QString ComposedLabel(const QString& office, const QString& group1, const QString& group2, const QString& group3,
                      const QDate& acquired, const QString& assetNumber);

// "Aktif", "Hapus Buku", "Lelang", "Hilang", "Dijaminkan" for "1" to "5";
// any other code is an asset lent out, "Dipinjamkan".
QString StatusName(const QString& status);
// Only status "1" is an asset in use.
bool IsActive(const QString& status);

// ------------------------------------------------------------ book value

// One row of an asset's movements as the book value reads it.
struct Movement {
    QDate tgl_trans;
    QString kode_trans;
    int my_kode_trans = 0;
    Amount pokok;
};
// Family 1 (my_kode_trans 100..199) less families 2 and 3, over the rows
// dated on or before `date`, leaving out the transfer codes 105 and 305 (a
// transfer moves the asset, not its value). 0 without rows.
Amount BookValueAt(const std::vector<Movement>& rows, const QDate& date);

// ------------------------------------------------------------ migration

// An asset taken over from an earlier system enters with its cost and the
// depreciation already taken (cost less the book value): the two rows of
// code 109, family 100 carrying the cost and family 300 the depreciation.
struct MigrationPair {
    Amount cost;                  // pokok of the 109/100 row
    Amount accumulated;           // pokok of the 109/300 row
    QString keteranganPerolehan;  // "Migrasi Inventaris <number> Per <date in words>"
    QString keteranganAkumulasi;  // "Migrasi Akumulasi Penyusutan Inventaris <number> Per <date in words>"
};
// The pair for an asset whose book value lies below its cost; nullopt when
// it does not (a book value above cost is refused before, see
// BookValueRefusal).
std::optional<MigrationPair> MigrationPairOf(const QString& assetNumber, Amount cost, Amount bookValue,
                                             const QDate& businessDate);
// The pair rewritten for a correction that brings the book value back to
// the cost: the same rows, cost and no depreciation taken over.
MigrationPair MigrationPairWithoutDepreciation(const QString& assetNumber, Amount cost, const QDate& businessDate);
// "Jumlah Nilai Buku > Nilai Perolehan...!" for a book value above cost.
std::optional<QString> BookValueRefusal(Amount cost, Amount bookValue);

// ------------------------------------------------------------ guards

// What the register counts of an asset's movements before it lets a change
// through.
struct Activity {
    // Rows other than migration rows of the business date: any row whose
    // code is not 109, and 109 rows dated before the business date.
    int transactions = 0;
    // Monthly depreciation rows (code 200) up to the business date.
    int depreciations = 0;
    // Every row of the asset.
    int rows = 0;
};

// The verification setting INV_VERIFIKASI_REKENING: "OTOMATIS" stores new
// assets verified; anything else leaves them to the verification screen.
bool IsManualVerification(const QString& setting);

inline const QString kRefusedByTransactions = QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!");
inline const QString kRefusedByDepreciation =
    QStringLiteral("Maaf, Data sudah ada transaksi amortisasi, dan tidak dapat dikoreksi...!");
inline const QString kRefusedVerified = QStringLiteral("Data sudah di Verifikasi, tidak dapat dikoreksi...!");
inline const QString kRefusedVerifiedVerification = QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !");
inline const QString kRefusedVerifiedDelete = QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !");
inline const QString kRefusedInactiveUser = QStringLiteral("Maaf, Status Inventaris tidak Aktif...!");
inline const QString kRefusedInactive = QStringLiteral("Maaf, Inventaris tersebut sudah tidak aktif... !");
inline const QString kRefusedOwnEntry = QStringLiteral("Maaf, Data Inventaris yang anda input sendiri tidak dapat anda verifikasi...!");

// The outcome of a guard: the warnings in the order they are shown, and
// whether the asset's dialog may still save.
struct GuardResult {
    QStringList warnings;
    bool maySave = true;
};

// A correction: refused (the dialog opens view-only) by transactions while
// LOCK_INVENTARIS_LIVE is "Y", by depreciation rows always, and by the
// verification flag under manual verification ("…dikoreksi" shown only
// when nothing refused before).
GuardResult CheckCorrection(const Activity& a, const QString& lockLiveSetting, bool manualVerification, bool verified);
// The verification screen: the correction's two movement warnings; under
// manual verification a verified asset warns "…di Koreksi !" and then
// "…dikoreksi...!"; a verified asset may only be saved (its verification
// withdrawn) under automatic verification with no refusal. An unverified
// asset may not be verified by the user who entered it.
GuardResult CheckVerification(const Activity& a, const QString& lockLiveSetting, bool manualVerification, bool verified,
                              const QString& enteredBy, const QString& userId);
// A delete: refused for a verified asset under manual verification, and for
// an asset with any movement (`schema` names the table in the warning).
GuardResult CheckDelete(const Activity& a, bool manualVerification, bool verified, const QString& schema);

// Whether the amounts of an asset (cost and book value) may be typed in a
// correction: only while nothing but the business date's migration pair has
// been booked on it.
bool AmountsEditable(const Activity& a);

// "Edit User": administrators, and the user ids listed in
// EDIT_USER_INVENTARIS. The list is separated by ";", "," or blanks and a
// user id counts only as a whole item ("1" is not in "12;21").
bool MayEditAssetUser(bool administrator, const QString& userId, const QString& setting);

}  // namespace assets::rules
