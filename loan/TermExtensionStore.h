#pragma once
// The statements of the loan contract changes (the term extension and the
// Covid-19 restructuring). A term extension: what the screen reads of the loan and
// the save script. The save is one transaction: its first statement locks
// the loan and checks again, under the lock, that no extension of it runs
// at the new start and that a savings source still covers the fee; then the
// extension row, the record and fee rows, the longer term, the rebuilt
// bills with the new maturity, the fee deferral, the savings debit and the
// fee journal. A failure anywhere leaves nothing.

#include "loan/rules/CovidRestructuring.h"
#include "loan/rules/TermExtension.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace loan {

struct ContractLoan {
    bool found = false;
    QString no_rekening;
    QString nasabah_id;
    QString nama_nasabah;
    QString verifikasi;
    QString debius;
    QDate tgl_realisasi;
    QDate tgl_jatuh_tempo;
    Amount jml_pinjaman;
    int jml_angsuran = 0;
    Amount suku_bunga;
    QString type_kredit;
    QString kode_kantor;
    QString kode_integrasi;
    bool is_advance = false;
    int tgl_tagihan = 0;
    Amount provisi;
    Amount adm_lainnya;
    QString norek_tabungan;
    QString satuan_waktu_angsuran;
    int periode_angsuran = 0;
};
// The loan as both changes read it. Raises zdb::DbError.
ContractLoan ReadContractLoan(const QString& no_rekening);
// A loan a contract change may not work on (missing, unverified, written
// off): the refusal; nullopt when it may.
std::optional<QString> ContractLoanRefusal(const ContractLoan& l);
// Disbursed minus paid principal up to `date` (0 without rows).
Amount OutstandingPrincipal(const QString& no_rekening, const QDate& date);
int ExtensionCount(const QString& no_rekening);
int QualityClass(const QString& no_rekening, const QDate& date);
// The loan's principal movements and bills for the preview.
rules::ExtensionPreviewInput ReadPreviewInput(const ContractLoan& l, int extensionMonths, Amount rate);
// A savings account's holder and balances; found false when it does not exist.
struct SavingsSource {
    bool found = false;
    QString nama_nasabah;
    QString kode_integrasi;
    QString kode_kantor;     // the savings account's office
    rules::SavingsFunds funds;
};
SavingsSource ReadSavingsSource(const QString& no_rekening);

struct ExtensionSave {
    ContractLoan loan;
    QDate tgl_trans;
    QDate tgl_mulai;
    QDate tgl_selesai;
    int extensionMonths = 0;
    Amount rate;
    Amount baki_debet;
    Amount denda_pokok;
    rules::FeeSource source = rules::FeeSource::Savings;
    QString no_rek_sumber;   // the savings account or the GL account
    QString savingsOffice;   // the paying savings account's office (empty: the loan's)
    Amount provisi;          // billed
    Amount adm;              // billed
    bool payProvisi = true;
    bool payAdm = true;
    QString no_bukti;
    QString keterangan;
    int kolek = 1;
    bool verified = false;   // KRE_VERIFIKASI_TRANSAKSI_ANGSURAN "OTOMATIS"
    QString userid;
    QTime jam;
    QString ip_add;
    Amount batasProvisi;     // KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI
    Amount batasAdm;         // KRE_BATAS_ADM_MASUK_PENDAPATAN_BI
    rules::ExtensionFeeAccounts accounts;
    Amount paidProvisi() const { return payProvisi ? provisi : Amount(); }
    Amount paidAdm() const { return payAdm ? adm : Amount(); }
    // The savings account debited: the savings source with something to pay.
    QString debitedSavings() const;
};
struct ExtensionIds {
    qint64 record = 0;   // kretrans 60
    qint64 fee = 0;      // kretrans 100 (R)
    qint64 savings = 0;  // tabtrans
    qint64 journal = 0;  // unused: the shared journal writer numbers its journals
};
// The journal lines balance or the save is refused before anything is sent.
QStringList ExtensionScript(const ExtensionSave& s, const ExtensionIds& ids);

// ---- The Covid-19 restructuring

// The loan's bills (code 200) in instalment order.
std::vector<rules::CovidRow> ReadBills(const QString& no_rekening);
// get_next_angsuran at the date (0 when empty).
int NextInstalment(const QString& no_rekening, const QDate& date);

struct RestructureSave {
    ContractLoan loan;
    QDate tgl_trans;
    int m = 0;
    int R = 0;
    Amount B;
    Amount reliefRate;
    std::vector<rules::CovidRow> rows;
    QString userid;
};
// One transaction: the guard that locks the loan and refuses a second
// restructuring from m, the restructuring row (its id drawn by the table),
// the schedule copy and the bills from m on.
QStringList RestructureScript(const RestructureSave& s);

}  // namespace loan
