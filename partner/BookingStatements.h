#pragma once
// What the programme bookings share once a staged or partner loan is
// copied into the core: the numbers drawn for the loan and its custody
// package, the bills of its schedule as one insert, and its regulator rows
// (SLIK and APOLO) with the programme's fixed codes.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace partner {

// Why a loan of these terms cannot be booked (no instalments, no
// principal); empty when it can.
QString LoanTermsRefusal(int instalments, const Amount& plafond);
// Why a loan of the product cannot be booked (it has no default loan type),
// else empty, with the product's default loan type in `typeKredit`.
// Raises zdb::DbError.
QString ProductLoanType(const QString& kode_produk, QString& typeKredit);

struct BillRow {
    QDate tgl_trans;
    int angsuran_ke = 0;
    Amount pokok;
    Amount bunga;
    Amount adm;
};
// The loan's bills (my_kode_trans 200) as one kretrans insert, stored with
// `verifikasi`; empty when there are none.
QString BillInsert(const QString& no_rekening, const std::vector<BillRow>& bills, const QString& verifikasi);

struct LoanNumbers {
    QString no_rekening;
    QString no_spk;
};
// The loan's account and agreement numbers of the office and product on
// the realisation date. Raises zdb::DbError.
LoanNumbers DrawLoanNumbers(const QString& office, const QString& product, const QDate& realisasi);

struct CustodyNumbers {
    QString nomor_jaminan;  // the package's register number
    QString agunan_id;      // the collateral id
};
// The register number on the office's own counter (stored at once), past
// any number a package already carries, and the collateral id of the
// bank's collateral records (`kind` is the template's "XXX"), past any id
// the custody documents already hold. Raises zdb::DbError.
CustodyNumbers DrawCustodyNumbers(const QString& office, const QString& kind);
// Whether `value` is stored in `column` of the main schema's `table`
// (fixed names of the caller). Raises zdb::DbError.
bool NumberTaken(const char* table, const char* column, const QString& value);

// The programme's regulator rows of a new loan: it has no renewal, no
// disbursement, no penalty, no balance and no arrears yet, so they carry
// the figures of a current loan in the first quality class.
struct RegulatorFacts {
    QString no_rekening;
    QString nasabah_id;
    QString no_identitas;       // the reused customer's; empty for a new one
    QDate realisasi;
    QDate jatuhTempo;
    Amount plafond;
    Amount rate;                // percent a year
    QString slikSumberDana;     // the bank's own regulator institution code
    QString apoloSandiBank;
    QString sandiCabangKantor;  // the booking office's regulator code
    QString sandiCabangLogin;   // the user's office's regulator code
};
// The loan's slik_kredit rows (of any customer) and apolo_f0600_kredit rows
// replaced by one row each.
QStringList ProgrammeRegulatorRows(const RegulatorFacts& f);

// The column list, in parentheses, of a loan's regulator row in slik_kredit,
// as every booking that writes one lists it.
QString SlikKreditColumns();

}  // namespace partner
