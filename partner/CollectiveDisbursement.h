#pragma once
// The collective disbursement of the partners' loans: every verified loan of
// one product and branch due for disbursement on a date is paid out into the
// partner's disbursement savings account (or, for the programme whose
// proceeds go through the ledger, to a GL account chosen on the screen).
// Each loan is the loan disbursement of loan/ with no deductions: the same
// guard (the loan locked, refused when it has a disbursement already), the
// same rows and the same journal, one transaction per loan.

#include "loan/DisbursementStore.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

class QComboBox;

namespace partner {

// A channel's settings: the screens differ only in these.
struct DisbursementChannel {
    const char* formName;
    const char* item;
    const char* captionSuffix;
    const char* registeredName;
    const char* integrationKey;
    const char* integrationDefault;
    const char* productKey;
    const char* productDefault;
    const char* officeKey;
    const char* officeDefault;
    const char* savingsKey;    // nullptr: the proceeds go to a GL account
    const char* kind;          // the transaction kind the run is fixed to
    const char* partialType;   // the loan type listed while partly disbursed
    bool toLedger() const { return savingsKey == nullptr; }
};
const DisbursementChannel& FintechChannel();
const DisbursementChannel& WugChannel();
const DisbursementChannel& DufChannel();

// The list of the run's loans over vzent_browse_kredit, with the bound
// values :tgl_realisasi, :kode_kantor (the office's code taken as a branch)
// and :kode_produk.
QString CollectiveLoanListSql(const DisbursementChannel& channel);

// What a run fixes for all its loans.
struct CollectiveRun {
    QDate tgl_realisasi;
    QString kode_kantor;          // the run's office F
    QString kode_cabang;          // its branch L
    QString kode_cabang_pusat;    // the head office's branch H
    QString kode_trans;
    QString deskripsi_trans;
    QString tob;
    QString no_rek_coa_d;         // the loans' principal account
    QString no_rek_coa_k;         // the savings liability (110)
    QString no_rek_tab;           // the partner's savings account (110)
    QString kode_cabang_tabungan; // its branch S
    QString no_rek_coa;           // the GL account (120)
    QString no_kuitansi;
    bool verified = false;        // KRE_VERIFIKASI_TRANSAKSI_REALISASI "OTOMATIS"
    QString otorisasi;            // the approver; empty without an approval
    QString userid;
    QString userOffice;           // LoginKodeKantor
    QString ip_add;
    // The inter-office account of a branch, its setting created with the
    // default when missing.
    std::function<QString(const QString& branch, const QString& defaultAccount)> interOffice;
};

// A loan of the list.
struct CollectiveLoan {
    QString no_rekening;
    QString nama_nasabah;
    Amount jml_pinjaman;
    Amount provisi;
    Amount adm_lainnya;
    Amount biaya_transaksi;
    int jml_angsuran = 0;
    QDate tgl_jatuh_tempo;
};

// Fills `kinds` with the disbursement kinds "100", "110" and "120" (code
// as data, "code - description" shown) and `tob` with each one's tob.
// Raises zdb::DbError.
void LoadDisbursementKinds(QComboBox* kinds, QHash<QString, QString>& tob);

// The kind's shown text: code, " - ", description.
QString KindText(const CollectiveRun& run);
// The loan's description on its rows.
QString LoanText(const CollectiveRun& run, const CollectiveLoan& loan);

// The disbursement of one loan of the run.
loan::DisbursementPost CollectiveDisbursementPost(const CollectiveRun& run, const CollectiveLoan& loan);
// Why the run cannot post at all (an account missing, not a detail account
// of the chart, or a journal that does not balance), before any loan.
// Raises zdb::DbError.
std::optional<QString> RunRefusal(const CollectiveRun& run);

}  // namespace partner
