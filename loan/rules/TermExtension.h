#pragma once
// The term extension of an interest-only (type "300") or overdraft ("500")
// loan: its dates, the principal penalty shown beside it, the schedule the
// operator previews before saving, the funds check of a fee paid from
// savings and the fee journal. Plain computation: the screen reads the loan,
// calls these and builds its statements.

#include "ledger/rules/JournalRules.h"
#include "loan/rules/FeePayment.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace loan::rules {

inline const QString kExtensionPaidOff = QStringLiteral("No Rekening tersebut sudah lunas !");
inline const QString kExtensionRunning =
    QStringLiteral("Maaf, Data tersebut sudah diperpanjang / tanggal jatuh tempo masih > 1 bulan !");
inline const QString kExtensionFundsShort = QStringLiteral(
    "Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !");

// The end of the extended term: the disbursement date plus the old and the
// new term, in months.
QDate ExtensionEnd(const QDate& tgl_realisasi, int oldTermMonths, int extensionMonths);

// Types whose principal falls due in one sum may be extended with nothing
// outstanding; any other loan with nothing outstanding is paid off.
bool ExtendableWithoutPrincipal(const QString& type_kredit);
std::optional<QString> CheckExtendable(Amount baki_debet, const QString& type_kredit);

// Shown and stored only, never charged: days between the business date and
// the start of the extension (without sign) x outstanding x p / 1000, p the
// setting PERSEN_DENDA_POKOK; rounded half up to the cent its column keeps.
Amount PrincipalPenalty(const QDate& businessDate, const QDate& tgl_mulai, Amount baki_debet, int persen);

// A principal movement of the loan (disbursement code 100 or payment 300).
struct PrincipalMovement {
    QDate tgl_trans;
    bool disbursement = true;
    Amount pokok;
};
// A bill (code 200) the loan already has.
struct ExistingBill {
    int angsuran_ke = 0;
    QDate tgl_trans;
    Amount bunga;
};
struct ExtensionPreviewInput {
    QDate tgl_realisasi;
    bool is_advance = false;
    int tgl_tagihan = 0;          // billing day; 0: the disbursement day
    int oldTermMonths = 0;
    int extensionMonths = 0;
    Amount rate;                  // yearly, percent (four decimals)
    Amount jml_pinjaman;          // the outstanding when the loan has no movement yet
    std::vector<PrincipalMovement> movements;
    std::vector<ExistingBill> bills;
};
struct PreviewRow {
    QDate tgl_trans;
    int angsuran_ke = 0;
    Amount angsuran_pokok;
    Amount angsuran_bunga;
    Amount jumlah() const { return angsuran_pokok + angsuran_bunga; }
};
// Rows 1..old term copy the existing bills with no principal (a missing bill
// gives no row); the rows after them carry the interest of the outstanding
// at their date at the extension rate, and the last one the whole
// outstanding. The interest is kept at the amount type's four decimals.
std::vector<PreviewRow> ExtensionPreview(const ExtensionPreviewInput& in);

// The base of the preview's due dates: the disbursement date; for a loan in
// arrears the billing day in the disbursement month, kept at the
// disbursement date when that day does not exist in the month.
QDate PreviewDateBase(const QDate& tgl_realisasi, bool is_advance, int tgl_tagihan);

// The fee paid from savings: the held amounts of the account (blocked,
// minimum, overdraft hold) must still be covered after the fee.
struct SavingsFunds {
    Amount saldo_akhir;
    Amount saldo_blokir;
    Amount minimum;
    Amount saldo_jam_kredit;
};
std::optional<QString> CheckSavingsFunds(const SavingsFunds& f, Amount fee);

// Where the fee comes from: FeeSource, the fee payments' own three kinds.
QString ExtensionKodeTrans(FeeSource s);  // "061", "062", "063"

// The fee journal: debit the source with P + A; credit the provision to its
// deferred account when the loan amount is above its threshold, else to
// income, and the administration fee likewise. Empty when nothing is paid.
struct ExtensionFeeAccounts {
    QString source;            // the typed GL account, the savings liability, or the teller's cash
    QString provisi;           // kre_integrasi.kode_perk_provisi (deferred)
    QString pend_provisi;      // kode_perk_pend_provisi
    QString adm_lainnya;       // kode_perk_adm_lainnya (deferred)
    QString pend_adm_lainnya;  // kode_perk_pend_adm_lainnya
};
std::vector<ledger::rules::JournalLine> ExtensionFeeJournal(Amount provisiPaid, Amount admPaid, bool deferProvisi, bool deferAdm,
                                                            const ExtensionFeeAccounts& a);

}  // namespace loan::rules
