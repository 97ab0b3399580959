#pragma once
// The individual customer entry dialog "Entry Master Data Nasabah
// Individu": every input of a natural person's customer record on eight
// pages, the children and heirs in two per-user scratch tables, the
// identity-card and signature scans, the regional, regulator and related-
// party code pickers and the due-diligence page. It writes no customer
// table: Simpan runs the checks and the watch-list screening (with its
// two-level release) and closes with Tag 2; the caller reads the record
// (readCustomer, the scratch tables, the scans) and stores it.
//
// Modes follow what the caller enables: nasabah_id enabled is the insert
// (the number is renewed when taken or when the office changes);
// cb_verifikasi enabled is the verification (Simpan checks up to the
// screening); bt_save disabled is a view.

#include "core/FormTemplate.h"
#include "core/PreviewKTPTTD.h"
#include "customer/CddPanel.h"
#include "customer/CustomerRecord.h"
#include "customer/EntryWidgets.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>

// The structured address block of one address ("Alamat" page); object
// names are the block's prefix ("ktp_", "surat_", "kantor_") + the field.
struct AddressInputs {
    QLineEdit *alamat1, *rt1, *rw1;
    QLineEdit *kode_provinsi, *nm_provinsi, *kode_kotakab, *nm_kotakab;
    QLineEdit *kode_kecamatan, *nm_kecamatan, *kode_kelurahan, *nm_kelurahan;
    QToolButton *bt_provinsi, *bt_kotakab, *bt_kecamatan, *bt_kelurahan;
    QLineEdit *telp3, *telp4, *fax1, *kode_pos1;
};

// The free-text copy of one address ("Alamat Lama" page).
struct OldAddressInputs {
    QLineEdit *alamat, *rt, *rw, *kelurahan, *kecamatan, *kode_pos, *telp1, *telp2, *fax;
    QComboBox *cb_kotamadya, *cb_provinsi;
};

class Tfr_EntryMasterDataNasabahIndividu : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataNasabahIndividu(QWidget* parent = nullptr);
    ~Tfr_EntryMasterDataNasabahIndividu() override;

    // Top and bottom panels.
    QLabel* sLabelCaption = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    QLabel* sLabelNasabahID = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QTabWidget* sPageControl1 = nullptr;

    // "Data Pokok".
    QComboBox* cb_kantor = nullptr;
    QDateEdit* tgl_register = nullptr;
    QLineEdit *gelar1 = nullptr, *gelar2 = nullptr, *nm_nasabah = nullptr, *nm_alias = nullptr;
    QComboBox* cb_jenis_kelamin = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QComboBox* cb_status_nikah = nullptr;
    QLineEdit* tempat_lahir = nullptr;
    QDateEdit* tgl_lahir = nullptr;
    QDoubleSpinBox* jml_umur_sekarang = nullptr;
    QComboBox* cb_identitas = nullptr;
    QLineEdit* no_identitas = nullptr;
    QDateEdit* tgl_expired_identitas = nullptr;
    QCheckBox* chk_ktp_seumur_hidup = nullptr;
    QComboBox* cb_agama = nullptr;
    QLineEdit* nm_gadis_ibu_kandung = nullptr;
    QComboBox *cb_alamat_legal = nullptr, *cb_alamat_tagih = nullptr;
    QComboBox *cb_pekerjaan = nullptr, *cb_pendidikan = nullptr, *cb_warganegara = nullptr;
    PictureView *scan_ktp = nullptr, *scan_ttd = nullptr;
    QPushButton *bt_ganti_ktp = nullptr, *bt_hapus_ktp = nullptr, *bt_ganti_ttd = nullptr, *bt_hapus_ttd = nullptr;
    QLabel *label_ukuran_ktp = nullptr, *label_ukuran_ttd = nullptr;

    // "Alamat".
    AddressInputs ktp{}, surat{}, kantor{};
    QLineEdit* surat_email = nullptr;
    QToolButton *sb_domisili1 = nullptr, *sb_kerja1 = nullptr;
    QMenu *PopupDomisili1 = nullptr, *PopupKerja1 = nullptr;
    QAction *MenuItem1 = nullptr, *MenuItem2 = nullptr, *MenuItem3 = nullptr, *MenuItem4 = nullptr;

    // "Pekerjaan dan Keuangan".
    QLineEdit *nm_kantor = nullptr, *nm_istansi = nullptr, *no_telp_kantor = nullptr, *email_kantor = nullptr;
    QLineEdit *keterangan_kantor = nullptr, *tujuan_pembukaan_rekening = nullptr;
    QDoubleSpinBox* jml_penghasilan_utama = nullptr;
    QComboBox *cb_sumber_penghasilan = nullptr, *cb_pemasukan_perbulan = nullptr, *cb_freq_pemasukan = nullptr;
    QComboBox *cb_pengeluaran_perbulan = nullptr, *cb_freq_pengeluaran = nullptr, *cb_sumber_dana_setoran = nullptr;
    QLineEdit *tujuan_penggunaan_dana = nullptr, *no_rekening_bank = nullptr;
    QCheckBox* chk_black_list = nullptr;
    QPlainTextEdit *ket_black_list = nullptr, *ket_warning_black_list = nullptr;

    // "SLIK".
    QLineEdit *no_passport = nullptr, *keterangan_perorangan = nullptr, *npwp_perorangan = nullptr;
    QLineEdit *slik_kode_gelar = nullptr, *slik_nm_gelar = nullptr;
    QLineEdit *slik_kode_pekerjaan = nullptr, *slik_nm_pekerjaan = nullptr;
    QLineEdit *slik_kode_hub_ljk = nullptr, *slik_nm_hub_ljk = nullptr;
    QLineEdit *slik_kode_gol_debitur = nullptr, *slik_nm_gol_debitur = nullptr;
    QLineEdit *slik_kode_sektor_ekonomi = nullptr, *slik_nm_sektor_ekonomi = nullptr;
    QLineEdit *slik_kode_negara = nullptr, *slik_nm_negara = nullptr;
    QToolButton *bt_slik_kode_gelar = nullptr, *bt_slik_kode_pekerjaan = nullptr, *bt_slik_kode_hub_ljk = nullptr;
    QToolButton *bt_slik_kode_gol_debitur = nullptr, *bt_slik_kode_sektor_ekonomi = nullptr, *bt_slik_kode_negara = nullptr;
    QComboBox *cb_melanggar_BMPK = nullptr, *cb_melampaui_BMPK = nullptr, *cb_jenis_debitur = nullptr;
    QLineEdit* perusahaan_debitur = nullptr;
    QLineEdit *sandi_jenis_pihak_terkait = nullptr, *nm_sandi_jenis_pihak_terkait = nullptr;
    QLineEdit *sandi_hubungan_pihak_terkait = nullptr, *nm_sandi_hubungan_pihak_terkait = nullptr;
    QToolButton *bt_sandi_jenis_pihak_terkait = nullptr, *bt_sandi_hubungan_pihak_terkait = nullptr;

    // "Keluarga dan Ahli Waris".
    QLineEdit *no_kk = nullptr, *nm_pasangan = nullptr, *no_id_pasangan = nullptr, *hobi_pasangan = nullptr;
    QDateEdit *tgl_lahir_pasangan = nullptr, *tgl_nikah_pasangan = nullptr;
    QDoubleSpinBox* jml_tanggungan = nullptr;
    QComboBox* cb_janji_pisah_harta = nullptr;
    zgrid::DataGrid *DBGrid2 = nullptr, *DBGrid1 = nullptr;
    QPushButton *bt_insert_anak = nullptr, *bt_edit_anak = nullptr, *bt_delete_anak = nullptr;
    QPushButton *bt_insert_waris = nullptr, *bt_edit_waris = nullptr, *bt_delete_waris = nullptr;
    zdb::SqlQuery MyQTempAnak, MyQTempWaris;

    // "Lainnya".
    QLineEdit *alamat = nullptr, *kelurahan = nullptr, *kecamatan = nullptr;
    QComboBox *cb_kotamadya = nullptr, *cb_provinsi = nullptr;
    QLineEdit *no_telp1 = nullptr, *no_telp2 = nullptr, *kode_pos = nullptr;

    // "CDD / EDD".
    CddPanel* cdd = nullptr;

    // "Alamat Lama".
    OldAddressInputs ktp_lama{}, surat_lama{}, kantor_lama{};
    QToolButton *sb_domisili = nullptr, *sb_kerja = nullptr;
    QAction *SalinKTP = nullptr, *SalinPekerjaan = nullptr, *SalinKTP2 = nullptr, *SalinSurat = nullptr;

    // The scans chosen with "Change" in this dialog, scaled and as JPEG,
    // kept in memory only; empty when none was chosen or it was removed.
    QByteArray NasKtpImage, NasTtdImage;

    // The record as the dialog holds it (the scans as chosen or removed).
    customer::IndividualCustomer readCustomer() const;
    // Drops the two scratch tables (the caller, when done with the dialog).
    void dropScratchTables();

    // Handlers the callers run after filling fields.
    void cb_status_nikahChange();
    void slik_kode_negaraExit();
    void slik_kode_gelarExit();
    void slik_kode_pekerjaanExit();
    void slik_kode_hub_ljkExit();
    void slik_kode_gol_debiturExit();
    void slik_kode_sektor_ekonomiExit();
    void sandi_jenis_pihak_terkaitExit();
    void sandi_hubungan_pihak_terkaitExit();
    void no_identitasExit();
    // Field checks on leaving a field.
    void nm_nasabahExit();
    void npwp_peroranganExit();
    void no_kkExit();
    void no_id_pasanganExit();
    void surat_emailExit();
    void nasabah_idExit();
    void cb_kantorChange();
    void cb_pekerjaanExit();
    // The due-diligence factors computed by the server (nothing while
    // Simpan is disabled).
    void RefreshCddRisk();

    // Shows a stored scan (JPEG bytes; empty clears the picture).
    void showStoredScan(PictureView* view, const QByteArray& jpeg);

    // Marks the dialog changed (closing then asks first).
    void markChanged();

public slots:
    // The change dialog has a Simpan of its own.
    virtual void bt_saveClick();
    void bt_cancelClick();
    void bt_ganti_ktpClick();
    void bt_ganti_ttdClick();
    void bt_hapus_ktpClick();
    void bt_hapus_ttdClick();
    void bt_insert_anakClick();
    void bt_edit_anakClick();
    void bt_delete_anakClick();
    void bt_insert_warisClick();
    void bt_edit_warisClick();
    void bt_delete_warisClick();

protected:
    // Set by the change dialog: the entry's field checks and screening are
    // left to the checker of the change request.
    bool changeRequest_ = false;
    enum Page { kDataPokok = 0, kAlamat, kPekerjaan, kSlik, kKeluarga, kLainnya, kCdd, kAlamatLama };

    // The name checks on leaving the field and on Simpan; false when the
    // name is refused.
    bool nameExit(bool fromSave);

    void FormCreate() override;
    void done(int result) override;
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDataPokok(QWidget* page);
    void buildAlamat(QWidget* page);
    void buildPekerjaan(QWidget* page);
    void buildSlik(QWidget* page);
    void buildKeluarga(QWidget* page);
    void buildLainnya(QWidget* page);
    void buildAlamatLama(QWidget* page);
    AddressInputs buildAddressBlock(QWidget* parent, const QString& prefix, const QString& title, bool rtRequired,
                                    const QString& addressHint, const QString& telp3Label, const QString& fax1Label);
    OldAddressInputs buildOldAddress(QWidget* parent, const QString& prefix, const QString& kotaName,
                                     const QString& provinsiName);
    void connectMirroring();
    void copyBlock(const AddressInputs& from, const AddressInputs& to);
    void copyOldBlock(const OldAddressInputs& from, const OldAddressInputs& to);
    void mirrorOldKtpToLainnya();
    void pickRegion(AddressInputs& block, int level);
    void pickSlik(QLineEdit* code, QLineEdit* name, const QString& table, const QString& filter);
    void pickApolo(QLineEdit* code, QLineEdit* name, const QString& table, const QString& column);
    bool slikExit(QLineEdit* code, QLineEdit* name, const QString& table, bool markChange = true);
    bool apoloExit(QLineEdit* code, QLineEdit* name, const QString& table, const QString& column);
    void refreshCddFactor(int factor);
    void relationChanged();
    void updateNasabahLabel();
    void takeNewNumber();
    bool npwpExit();
    bool addressFormatValid();
    void changeScan(PictureView* view, QLabel* sizeLabel, QByteArray& target);
    void removeScan(PictureView* view, QByteArray& target);
    void createScratchTables();
    void reloadChildren();
    void reloadHeirs();
    // Children and heirs in their scratch tables: a row written (an insert
    // when `id` is empty), the list re-read and the dialog changed.
    bool writeFamilyRow(const QString& table, const char* key, const QString& id, const QString& assignments);
    void familyRowDone(bool heirs, bool written, bool report);
    void editChild(bool existing);
    void editHeir(bool existing);
    void deleteFamilyRow(bool heirs);
    void setAgeAndBirth();
    bool typedChanges() const;
    bool saveEnabled() const { return bt_save->isEnabled(); }

    bool typed_ = false;
};

// Unit state shared with the callers while a dialog exists.
inline QString NasTempAnakTable;
inline QString NasTempWarisTable;
inline bool NasAnakChanged = false;
inline bool NasWarisChanged = false;
inline int NasKtpSeumurHidup = 0;
inline int NasFlagResiEktp = 1;
inline bool NasSaveAllowed = false;

inline Tfr_EntryMasterDataNasabahIndividu* fr_EntryMasterDataNasabahIndividu = nullptr;
