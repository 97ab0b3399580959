#pragma once
// The record of one individual customer as the entry dialog hands it over
// (plain values, no widget), and the statements that store it: the customer
// row, its addresses, its due-diligence answers, its related-party row, its
// scans, its children and heirs. Text reaches SQL only through the quote
// function of the connection the statements run on.

#include "platform/money/Amount.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace customer {

using QuoteFn = std::function<QString(const QString&)>;

// One structured address block of the entry dialog ("Alamat KTP", "Alamat
// Surat / Domisili", "Alamat Pekerjaan"). Field names after the block's
// prefix in the dialog.
struct AddressBlock {
    QString alamat1, rt1, rw1;
    QString kode_kelurahan, nm_kelurahan, kode_kecamatan, nm_kecamatan;
    QString kode_kotakab, nm_kotakab, kode_provinsi, nm_provinsi;
    QString telp3, telp4, fax1, kode_pos1;
    // The regulator codes of the chosen regency and province (sandi_dati2
    // and kode_provinsi), looked up when the record is stored.
    QString kota_kab_code, propinsi_code;
};

// The due-diligence page (also the risk-profile dialog).
struct CddAnswers {
    QDate tglcddedd;
    QString no_identitas_cdd, lokasi_usaha, bidang_usaha, nilai_transaksi, kegiatan_usaha;
    QString struktur_kepemilikkan, informasilain, produk_jasa, termasuk_DTTOT;
    // Stored levels (1 R, 2 M, 3 T; 0 when none is chosen), in the order
    // no_identitas, lokasi_usaha, bidang_usaha, nilai_transaksi,
    // kegiatan_usaha, struktur_kepemilikkan, informasilain, produk_jasa,
    // termasuk_dttot.
    std::array<int, 9> levels{};
    QString lama_tinggal, detail_pekerjaan, penghasilan_tambahan, catatan;
    bool pinjaman_lain_ya = false, hub_usaha_luar_negeri_ya = false, hub_keluarga_luar_negeri_ya = false;
    QString pinjaman_lain, hub_usaha_luar_negeri, hub_keluarga_luar_negeri;
};

// A scan as the dialog leaves it: a new picture (JPEG, already scaled), the
// stored one removed, or untouched.
struct ScanChange {
    QByteArray newJpeg;
    bool removed = false;
};

struct IndividualCustomer {
    QString nasabah_id;
    QString kode_kantor;
    bool verified = false;  // cb_verifikasi "1"
    QDate tgl_register;
    QString gelar1, gelar2, nm_nasabah, nm_alias, jenis_kelamin, tempat_lahir;
    QDate tgl_lahir;
    QString jenis_id, no_identitas;
    bool ktp_seumur_hidup = false;
    QDate tgl_expired_identitas;
    QString agama, status_nikah, nm_gadis_ibu_kandung;
    AddressBlock ktp, surat, kantor;
    QString ktp_alamat;  // the free-text identity-card street ("Alamat Lama")
    // The "Lainnya" block.
    QString alamat, kelurahan, kecamatan, kotamadya, provinsi, no_telp1, no_telp2, kode_pos;
    QString pekerjaan, pendidikan, warganegara;
    bool black_list = false;
    QString ket_black_list, ket_warning_black_list;
    QString nm_kantor, nm_istansi, no_telp_kantor, surat_email, email_kantor, keterangan_kantor;
    QString tujuan_pembukaan_rekening;
    Amount penghasilan_utama;
    QString sumber_penghasilan, pemasukan_perbulan, freq_pemasukan, pengeluaran_perbulan, freq_pengeluaran,
        sumber_dana_setoran;
    QString tujuan_penggunaan_dana, no_rekening_bank;
    QString slik_kode_negara, perusahaan_debitur;
    QString melanggar_BMPK, melampaui_BMPK;  // item texts ("Y=Melanggar BMPK")
    QString jenis_debitur, no_passport, keterangan_perorangan, npwp_perorangan, slik_kode_gelar;
    QString no_kk, nm_pasangan;
    QDate tgl_lahir_pasangan, tgl_nikah_pasangan;
    QString hobi_pasangan, alamat_legal, alamat_tagih, no_id_pasangan;
    int jml_tanggungan = 0;
    QString janji_pisah_harta;  // item text ("Y = Ya")
    QString slik_kode_pekerjaan, slik_kode_hub_ljk, slik_kode_gol_debitur, slik_kode_sektor_ekonomi;
    QString sandi_jenis_pihak_terkait, sandi_hubungan_pihak_terkait;
    int resi_ektp = 1;  // NasFlagResiEktp: 0 while the card is valid for life
    CddAnswers cdd;
    ScanChange ktpScan, ttdScan;
};

// Which save a statement belongs to. A new customer is a plain insert on
// its unique number (a number taken meanwhile fails on the server and never
// overwrites the other customer); an edit replaces the stored row.
enum class SaveKind { Insert, Edit };

// The customer row: 78 columns. The insert takes the telephones of the
// identity-card block, the edit those of the "Lainnya" block; the edit keeps
// a stored card expiry when the card is valid for life.
QString CustomerRowStatement(const IndividualCustomer& c, SaveKind kind, const QString& schema, const QDate& businessDate,
                             const QString& userId, const QuoteFn& quote);
// The four address blocks (insert or update).
QString AddressStatement(const IndividualCustomer& c, const QString& schema, const QuoteFn& quote);
// The due-diligence row (insert or update).
QString CddStatement(const QString& nasabahId, const QString& name, const QString& office, const CddAnswers& a,
                     const QString& schema, const QuoteFn& quote);
// The related-party row: deleted when the relation code is "N", else written.
QString RelatedPartyStatement(const IndividualCustomer& c, const QString& schema, const QuoteFn& quote);
// A scan column ("scan_ktp" or "scan_tanda_tangan"): the new picture, its
// removal, or nothing.
QString ScanStatement(const QString& nasabahId, const QString& column, const ScanChange& scan, const QString& schema,
                      const QuoteFn& quote);

// A change request's copy of the customer (request `updateId`): its own
// row rewritten from the change dialog, stamped with the business date and
// the maker; the address row written or replaced; a picture column written,
// or cleared when it was removed and `clearRemoved`.
QString StagedRowStatement(const IndividualCustomer& c, qint64 updateId, const QString& schema, const QDate& businessDate,
                           const QString& userId, const QuoteFn& quote);
QString StagedAddressStatement(const IndividualCustomer& c, qint64 updateId, const QString& schema, const QDate& businessDate,
                               const QString& userId, const QuoteFn& quote);
QString StagedScanStatement(qint64 updateId, const QString& nasabahId, const QString& column, const ScanChange& scan,
                            bool clearRemoved, const QString& schema, const QuoteFn& quote);

// A date as an SQL literal, or the word null.
QString DateOrNull(const std::optional<QDate>& date);

}  // namespace customer
