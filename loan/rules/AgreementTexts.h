#pragma once
// The texts a loan agreement prints: the collateral descriptions, the
// instalment and term clauses, the penalty clauses, the amounts with their
// words and the dates written out, and the choice of agreement layout and
// signatory. Rows go in, named texts come out; the print screen reads the
// rows and settings and hands the texts to the report as parameters.

#include "platform/money/Amount.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace loan::rules {

// Parameter name -> text, as the agreement report reads them.
using ReportTexts = QMap<QString, QString>;

inline const QString kCrLf = QStringLiteral("\r\n");

// ---- Collateral ------------------------------------------------------------

// One collateral record of the loan (kre_agunan) with its document type
// (jaminan_dokument.kd_type, empty when it has none). Numbers are kept as the
// column's text: the agreement prints them as stored.
struct CollateralRecord {
    QString agunan_id;
    QString kd_type;
    QString kend_merk, kend_jenis_kendaraan, kend_no_rangka, kend_no_mesin, kend_no_bpkb, kend_no_polisi, kend_warna,
        kend_tahun_pembuatan, kend_atas_nama;
    QString tanah_no_shm, tanah_no_shgb, tanah_no_ajb, tanah_no_surat_ukur, tanah_luas_tanah, tanah_desa,
        tanah_kelurahan, tanah_kecamatan, tanah_kabupaten, tanah_nama_pemilik;
    QDate tanah_tgl_sertifikat;
    QString emas_rincian_nama, emas_karat, emas_berat;
};

// A time deposit pledged for the loan: account, holder, pledged amount.
struct PledgedDeposit {
    QString norek;
    QString holder;
    Amount amount;
};

// Another loan sharing this loan's collateral.
struct ParipasuLoan {
    QString no_rek_paripasu;
    QString nama_nasabah;
};

enum class CollateralClass { None, Vehicle, Land, Gold };
CollateralClass ClassOf(const CollateralRecord& r);

// More than five records go into the annex only when the user agrees.
inline bool AnnexQuestionNeeded(int records) { return records > 5; }
inline const QString kAnnexQuestion =
    QStringLiteral("Jumlah Jaminan lebih dari 5, apakah anda ingin mengaktifkan mode-Lampiran Jaminan ?");

struct CollateralTexts {
    ReportTexts parameters;  // KET_JAMINAN, KET_JAMINAN2, KET_JAMINAN3, KET_JAMINAN_AWAL, KET_JAMINAN_ALL,
                             // KET_JAMINAN_FIDUCIA, KET_FIDUCIA
    int vehicles = 0;
    int lands = 0;
    int golds = 0;
};

// `deposits`: the pledged deposits with a non-blank account, first then
// second. `annexMode`: the details go to the annex page instead of the
// agreement's body.
CollateralTexts BuildCollateralTexts(const QVector<CollateralRecord>& records, const QVector<PledgedDeposit>& deposits,
                                     const QVector<ParipasuLoan>& paripasu, Amount nilai_taksasi_agunan, bool annexMode);

// ---- Instalment clauses ----------------------------------------------------

// The billed instalments of one amount: first and last instalment number,
// how many, the amount (principal + interest).
struct InstalmentGroup {
    int ang_ke1 = 0;
    int ang_ke2 = 0;
    int jml_tenor = 0;
    Amount jml_ang;
};

struct InstalmentInput {
    QString type_kredit;
    QString kode_produk;
    int jml_angsuran = 0;
    QDate tgl_realisasi;
    QDate tgl_jatuh_tempo;
    QDate tgl_angsuran1;  // the first bill's date
    Amount first_pokok;    // the first bill's principal and interest
    Amount first_bunga;
    QVector<InstalmentGroup> groups;  // ordered by amount
    // Settings.
    QString kode_produk_normal;     // KODE_PRODUK_NORMAL: a text the product code is looked for in
    bool replace_all_per02 = false; // SETTING_REPLACE_ALL_PER02 is "YA"
    int tgl_max_per25 = 25;         // TGL_MAX_PER25
};

struct InstalmentClauses {
    ReportTexts parameters;  // JML_ANGSURAN_PERBULAN, JML_POKOK_BUNGA_NEW(_TEXT), LABEL_ANGSURAN_PER_BULAN(2),
                             // PASAL1_GRACE, PASAL5_GRACE, SP_GRACE, TITIPAN_NASABAH
    Amount firstInstalmentDeposit;  // H: held back at disbursement
};
InstalmentClauses BuildInstalmentClauses(const InstalmentInput& in);

// ---- Other agreement texts ---------------------------------------------------

// "0.5% atau 5‰" for 5: a per-mille value v is v / 10 per cent.
QString PenaltyRateText(const QString& perMille);

// NAMA_PERJANJIAN, JUDUL_PERJANJIAN1, JUDUL_PERJANJIAN2 by instalment type.
ReportTexts AgreementTitles(const QString& type_kredit);
QString PenaltyClauses(const QString& type_kredit);

// Whole numbers in words without a currency ("Dua belas"); zero is "Nol".
QString PlainWords(Amount value);
QString RupiahWords(Amount value);
// "#,#0" and "#,#0.00".
inline QString Whole(Amount a) { return a.toDisplay(0); }
inline QString Cents(Amount a) { return a.toDisplay(2); }
// "dd-MM-yyyy", empty for an invalid date.
QString DashDate(const QDate& d);

// The amounts of a loan the agreement prints (all as the loan stores them).
struct LoanAmounts {
    Amount jml_pinjaman, provisi, premi, notariel, materai, tabungan, adm_lainnya;
    Amount potongan[12];
    Amount nilai_taksasi_agunan;
};
// The deductions the borrower pays at disbursement: fees, the first
// instalment held back and the deductions 1 to 12 (not the transaction cost).
Amount TotalDeductions(const LoanAmounts& a, Amount firstInstalmentDeposit);
// JML_POTONGAN.., JML_CAIR.., JML_PROVISI.., JML_ADM.., JML_TAKSASI_TEXT.
ReportTexts AmountTexts(const LoanAmounts& a, Amount firstInstalmentDeposit);

// ---- Layout, documents and signatory -------------------------------------------

// The agreement's layout file: the addendum's, else by paper, platform and
// the bank's template setting.
QString AgreementProjectFile(bool addendum, bool fanfold, const QString& platform, const QString& templateSpk);

// The agreement report of a version for an instalment type: PRK (500) and
// PTAB (300) loans always print the 2013 wording.
QString AgreementReport(int version, const QString& type_kredit, bool hasVehicle);

// The disposition note: the older form for loans disbursed before the note's
// start date, else by SETTING_NDK_AKTIF.
QString DispositionReport(const QDate& ndkStart, const QDate& tgl_realisasi, const QString& ndkActive);

// The document boxes of the print screen, in the order the log names the
// first ticked one.
struct DocumentChoice {
    bool lampiran = false;
    bool ndk = false;
    bool spk2013 = false;
    bool personalGuarantee = false;
    bool spkAddendum = false;
    bool dataNasabah = false;
    bool pernyataanPenjamin = false;
    bool spk2016 = false;
};
QString PrintLogTitle(const DocumentChoice& c);

// One entry of the signatory list.
struct Signatory {
    QString name;
    QString title;
    QString nik;
    QString birthDate;   // short date text, month first
    QString jenisKantor; // "PUSAT" or "CABANG"
};
// Officers 1 to 5 and the branch head (when his name is not blank) at
// position 4; the entry at position 4 is the one preselected.
QVector<Signatory> SignatoryList(const QVector<Signatory>& officers, const Signatory& branchHead);

}  // namespace loan::rules
