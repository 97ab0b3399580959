#pragma once
// The record of one corporate customer as its entry dialog hands it over
// (plain values, no widget), and the statements that store it: the customer
// row (a new customer, or the change of a stored one), its one address
// written into all four address blocks, its financial statement and its
// related-party row. Every statement carries its values bound (":name"),
// never pasted; the caller binds them on the connection that runs them.

#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <utility>
#include <vector>

namespace custrules {

struct BoundStatement {
    QString sql;
    QHash<QString, QVariant> values;
};

// The 27 figures of the financial statement: the dialog's input, its label
// and the column of nasabah_laporan_keuangan, in the statement's order.
struct FinancialFigure {
    const char* input;
    const char* label;
    const char* column;
};
inline constexpr int kFinancialFigureCount = 27;
extern const std::array<FinancialFigure, kFinancialFigureCount> kFinancialFigures;

// The company's one address.
struct CorporateAddress {
    QString alamat, rt, rw;
    QString kode_kelurahan, kelurahan, kode_kecamatan, kecamatan;
    QString kode_kotakab, nm_kotakab, kode_provinsi, provinsi;
    QString no_telp1, no_telp2, fax, kode_pos, email;
    // The regulator codes of the chosen regency and province (sandi_dati2
    // and kode_provinsi), looked up when the record is stored.
    QString kota_kab_code, propinsi_code;
};

struct CorporateCustomer {
    QString nasabah_id;
    QString kode_kantor;
    bool verified = false;  // cb_verifikasi "1"
    QDate tgl_register;
    QString npwp_badan_usaha, nama_badan_usaha, kode_jenis_badan_usaha, tempat_pendirian_badan_usaha;
    QString no_akte_badan_usaha;
    QDate tgl_akte_badan_usaha;
    QString no_akte_terakhir_badan_usaha;
    QDate tgl_akte_perubahan_badan_usaha;
    QString edpenjamin_nama, edpenjamin_telpon;
    CorporateAddress address;
    QString jenis_debitur;  // the key of cb_jenis_debitur
    QString slik_kode_negara_debitur, slik_kode_gol_debitur, slik_kode_sektor_ekonomi, slik_kode_group_debitur;
    QString slik_kode_hubungan_ljk;
    QString melanggar_BMPK, melampaui_BMPK, go_public;  // item texts ("Y=Go Public")
    QString slik_peringkat_rating;
    QDate slik_tgl_pemeringkat;
    QString slik_kode_lembaga_pemeringkat;
    QString sandi_jenis_pihak_terkait, sandi_hubungan_pihak_terkait;
    bool black_list = false;
    QString ket_black_list, ket_warning_black_list;
    std::array<Amount, kFinancialFigureCount> figures{};
    // The statement's year and month, "yyyymm"; empty where the dialog does
    // not ask for it (the statement's position is then left as stored).
    QString posisi_laporan_keuangan_tahunan;
};

// The statement's position "yyyymm" of a month (0 = January) and a year,
// and back: the month index from the last two characters (January when they
// are no month), the year from the first four (0 when they are no year).
QString StatementPosition(int monthIndex, int year);
std::pair<int, int> StatementPositionParts(const QString& position);

// The customer row of a new corporate customer: a plain insert, so that a
// number another workstation stored meanwhile fails on the server instead
// of being overwritten. The founding date left at the business date is no
// date; the customer is written with kind "1" and its one address as the
// legal and the billing address.
BoundStatement CorporateInsertStatement(const CorporateCustomer& c, const QString& schema, const QDate& businessDate,
                                        const QString& userId);
// The change of a stored corporate customer (`storedId`): every column the
// dialog shows, the identity number (no_id) and the founding date kept in
// tgllahir left as they were.
BoundStatement CorporateUpdateStatement(const CorporateCustomer& c, const QString& storedId, const QString& schema,
                                        const QDate& businessDate, const QString& userId);
// The one address in the identity-card, mail and work blocks alike; the
// other-address block holds the regency and province by name.
BoundStatement CorporateAddressStatement(const CorporateCustomer& c, const QString& schema);
// The financial statement, stamped with the saving user's office.
BoundStatement FinancialStatementStatement(const CorporateCustomer& c, const QString& office, const QString& schema);
// The related-party row of a new customer: removed when the relation code
// is "N", else written.
BoundStatement CorporateRelatedPartyStatement(const CorporateCustomer& c, const QString& schema);

// The company columns of a customer row that a change request stages and
// its checker applies: those the dialog edits, without the verification,
// the blacklist, the kind and the maker (a request never changes them).
const QStringList& CorporateStagedColumns();
// The dialog's record written into change request `updateId` of customer
// c.nasabah_id, the same mapping as a stored customer's: the request's
// row, its address row, its financial statement and its regulator segment
// (inserted or updated). Each staged row is stamped with the business date
// and `userId`.
std::vector<BoundStatement> CorporateStagedStatements(const CorporateCustomer& c, qint64 updateId, const QString& schema,
                                                      const QDate& businessDate, const QString& userId);

}  // namespace custrules
