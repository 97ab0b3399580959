#pragma once
// The statements that store a deposit account and its regulator row: what
// the entry dialog holds read into the columns of `deposito`, the insert and
// the edit of the account, and the regulator row of form 1200 (a customer
// deposit) or 1300 (a deposit placed by another bank) as the account's
// insert, its edit and the "Apolo" button write it. Texts are quoted on the
// main connection; amounts are Amounts.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Tfr_EntryMasterDataDeposito;

namespace deposit {

// The columns of `deposito` that the insert and the edit write.
struct AccountRecord {
    QString verifikasi;
    QString kode_integrasi;
    QString no_rekening;
    QString kode_kantor;
    QString kode_produk;
    QString no_alternatif;       // the certificate number ("No Bilyet")
    QString no_alternatif_rek;   // the alternative number
    QDate tgl_registrasi;
    bool abp = false;
    QString kode_perk_abp;
    Amount jml_deposito;
    QString nasabah_id;
    QDate tgl_mulai;
    int jkw = 0;
    QDate tgl_jt;
    Amount suku_bunga;
    Amount persen_pph;
    QString harian_or_bulanan;   // "B" or "H"
    int tabung_or_titipan = 1;
    int aro = 1;
    int status_aktif = 5;
    QString kode_group[6];
    QString no_rekening_tabungan;
    QString keterangan;
    QString keterangan1;
    QString kode_keterkaitan;
    QString nasabah_id_join;     // empty: none (stored as NULL)
    QString type_join;           // empty: none (stored as NULL)
    QString userid;
    Amount biaya_transaksi;
    Amount biaya_cashback;
};

// The dialog's controls as the account's columns (status and user left as
// the caller sets them).
AccountRecord ReadAccountRecord(const Tfr_EntryMasterDataDeposito& d);

// Monthly amortisation of the placement fee over the term.
Amount MonthlyFee(Amount fee, int months);

QString InsertAccountStatement(const AccountRecord& r);
// Every column of the insert but the number and the inserting user.
QString UpdateAccountStatement(const AccountRecord& r);

// The regulator row of an account.
struct RegulatorRow {
    bool abp = false;            // form 1300 instead of 1200
    QString officeCode;          // GetOfficeSandi of the account's office
    QString nasabah_id;
    QString no_rekening;
    QString hubungan_bank;
    QString golongan_nasabah;    // 1200
    QString lokasi;              // 1200 lokasi_nasabah, 1300 lokasi_bank
    QString alasan_blokir;
    QString jenis_bank;          // 1300
    QString sandi_bank;          // 1300
    QDate tgl_mulai;
    QDate tgl_jatuh_tempo;
    Amount suku_bunga;
    Amount nominal;
    Amount nominal_diblokir;
    Amount jumlah;
};
enum class RegulatorWrite {
    AccountInsert,  // no blocked amount or cost; an existing row keeps nominal and jumlah
    AccountEdit,    // no blocked amount or cost; an existing row takes every column
    CodesOnly,      // every column; an existing row takes the codes, office, holder and dates
};
QString RegulatorRowStatement(const RegulatorRow& r, RegulatorWrite write);

}  // namespace deposit
