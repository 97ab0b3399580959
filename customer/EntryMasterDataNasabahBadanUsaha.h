#pragma once
// The corporate customer entry dialog "Tambah / Koreksi Data": a company's
// master data, its one address, the regulator (SLIK) codes and the two
// related-party (APOLO) codes, its officers and owners, the 27 figures of
// its financial statement, the blacklist note and the due-diligence page it
// shares with the individual entry. It writes no customer table: Simpan
// runs the checks and closes with Tag 2; the caller reads the record
// (readCustomer, the due-diligence answers, the officer list) and stores
// it. The officer list lives in a per-user work table while the dialog
// lives; the dialog drops it when it is freed.
//
// Modes follow what the caller enables: nasabah_id enabled is a new
// customer (renumbered when its number is taken or the office changes);
// cb_verifikasi enabled is the verification; bt_save disabled is a view.

#include "core/FormTemplate.h"
#include "customer/CddPanel.h"
#include "customer/CodeInputs.h"
#include "customer/EntryWidgets.h"
#include "customer/rules/CorporateRecord.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QTabWidget>
#include <array>

class Tfr_EntryMasterDataNasabahBadanUsaha : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataNasabahBadanUsaha(QWidget* parent = nullptr);
    ~Tfr_EntryMasterDataNasabahBadanUsaha() override;

    // Header and footer.
    QLabel* sLabelCaption = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    QLabel* sLabelNasabahID = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QTabWidget* sPageControl1 = nullptr;

    // "Data Pokok".
    QComboBox* cb_kantor = nullptr;
    QDateEdit* tgl_register = nullptr;
    QLineEdit *nasabah_id = nullptr, *npwp_badan_usaha = nullptr, *nama_badan_usaha = nullptr;
    QLineEdit *kode_jenis_badan_usaha = nullptr, *nm_jenis_badan_usaha = nullptr;
    QToolButton* bt_kode_jenis_badan_usaha = nullptr;
    QLineEdit *tempat_pendirian_badan_usaha = nullptr, *no_akte_badan_usaha = nullptr;
    QDateEdit* tgl_akte_badan_usaha = nullptr;
    QLineEdit* no_akte_terakhir_badan_usaha = nullptr;
    QDateEdit* tgl_akte_perubahan_badan_usaha = nullptr;
    QLineEdit *edpenjamin_nama = nullptr, *edpenjamin_telpon = nullptr;
    // The address group.
    QLineEdit *alamat = nullptr, *rt = nullptr, *rw = nullptr;
    QLineEdit *kode_provinsi = nullptr, *provinsi = nullptr, *kode_kotakab = nullptr, *nm_kotakab = nullptr;
    QLineEdit *kode_kecamatan = nullptr, *kecamatan = nullptr, *kode_kelurahan = nullptr, *kelurahan = nullptr;
    QToolButton *bt_provinsi = nullptr, *bt_kotakab = nullptr, *bt_kecamatan = nullptr, *bt_kelurahan = nullptr;
    QLineEdit *no_telp1 = nullptr, *no_telp2 = nullptr, *fax = nullptr, *kode_pos = nullptr, *email = nullptr;

    // "SLIK".
    QComboBox* cb_jenis_debitur = nullptr;
    QLineEdit *slik_kode_negara_debitur = nullptr, *slik_nm_negara_debitur = nullptr;
    QLineEdit *slik_kode_gol_debitur = nullptr, *slik_nm_gol_debitur = nullptr;
    QLineEdit *slik_kode_sektor_ekonomi = nullptr, *slik_nm_sektor_ekonomi = nullptr;
    QLineEdit *slik_kode_group_debitur = nullptr, *slik_nm_group_debitur = nullptr;
    QLineEdit *slik_kode_hubungan_ljk = nullptr, *slik_nm_hubungan_ljk = nullptr;
    QComboBox *cb_melanggar_BMPK = nullptr, *cb_melampaui_BMPK = nullptr, *cb_slik_go_public = nullptr;
    QLineEdit* slik_peringkat_rating = nullptr;
    QDateEdit* slik_tgl_pemeringkat = nullptr;
    QLineEdit *slik_kode_lembaga_pemeringkat = nullptr, *slik_nm_lembaga_pemeringkat = nullptr;
    QToolButton *bt_slik_kode_negara_debitur = nullptr, *bt_slik_kode_gol_debitur = nullptr;
    QToolButton *bt_slik_kode_sektor_ekonomi = nullptr, *bt_slik_kode_group_debitur = nullptr;
    QToolButton *bt_slik_kode_hubungan_ljk = nullptr, *bt_slik_kode_lembaga_pemeringkat = nullptr;
    QLineEdit *sandi_jenis_pihak_terkait = nullptr, *nm_sandi_jenis_pihak_terkait = nullptr;
    QLineEdit *sandi_hubungan_pihak_terkait = nullptr, *nm_sandi_hubungan_pihak_terkait = nullptr;
    QToolButton *bt_sandi_jenis_pihak_terkait = nullptr, *bt_sandi_hubungan_pihak_terkait = nullptr;

    // "Pengurus / Pemilik".
    zgrid::DataGrid* DBGridPengurus = nullptr;
    QPushButton *bt_insert_pengurus = nullptr, *bt_edit_pengurus = nullptr, *bt_delete_pengurus = nullptr;
    zdb::SqlQuery MyQPengurusPemilik;

    // "Laporan Keuangan": the figures in the order of custrules::kFinancialFigures.
    std::array<QDoubleSpinBox*, custrules::kFinancialFigureCount> figures{};
    // "Posisi Laporan Keuangan Tahunan" (change requests only): month and
    // year of the statement.
    QComboBox *bulan = nullptr, *tahun = nullptr;
    QLabel* lbl_posisi = nullptr;

    // "BlackList".
    QCheckBox* chk_black_list = nullptr;
    QPlainTextEdit *ket_black_list = nullptr, *ket_warning_black_list = nullptr;

    // "CDD/EDD".
    CddPanel* cdd = nullptr;

    // The record as the dialog holds it.
    custrules::CorporateCustomer readCustomer() const;
    // Points the officer grid at the dialog's customer number and reads it.
    void reloadOfficers();

    // Handlers the callers run after filling fields.
    void kode_jenis_badan_usahaExit();
    void slik_kode_negara_debiturExit();
    void slik_kode_gol_debiturExit();
    void slik_kode_sektor_ekonomiExit();
    void slik_kode_group_debiturExit();
    void slik_kode_hubungan_ljkExit();
    void slik_kode_lembaga_pemeringkatExit();
    void sandi_jenis_pihak_terkaitExit();
    void sandi_hubungan_pihak_terkaitExit();
    void tgl_akte_badan_usahaChange();
    // Field checks on leaving a field (also run by Simpan).
    void nasabah_idExit();
    void nama_badan_usahaExit();
    void npwp_badan_usahaExit();
    void cb_kantorClick();
    // The five computed due-diligence factors (nothing while Simpan is
    // disabled).
    void RefreshCddProfile();

    // Marks the dialog changed (closing then asks first).
    void markChanged();

public slots:
    void bt_saveClick();
    void bt_cancelClick();
    void bt_insert_pengurusClick();
    void bt_edit_pengurusClick();
    void bt_delete_pengurusClick();

protected:
    // A change request's dialog: no blacklist and no due diligence (a
    // request carries neither), so Simpan does not ask for risk levels.
    void asChangeRequest();
    bool changeRequest_ = false;

    void FormCreate() override;
    void done(int result) override;
    void FormShow() override;

private:
    void buildDataPokok(QWidget* page);
    void buildSlik(QWidget* page);
    void buildPengurus(QWidget* page);
    void buildLaporanKeuangan(QWidget* page);
    void buildBlackList(QWidget* page);
    entryui::RegionInputs regions() const;
    void pickRegion(int level);
    void pickSlik(QLineEdit* code, QLineEdit* name, const char* table, const QString& filter = {});
    void pickApolo(QLineEdit* code, QLineEdit* name, const char* table, const char* column);
    // A typed SLIK code checked; a typed change marks the dialog changed.
    bool slikExit(QLineEdit* code, QLineEdit* name, const char* table);
    void relationChanged();
    void ratingChanged();
    void updateNasabahLabel();
    void takeNewNumber();
    bool nameCheck(bool fromSave);
    bool identityCheck();
    bool levelsChosen();
    void createOfficerTable();
    void dropOfficerTable();
    // The officer dialog for a new row (`identity` empty) or the list's
    // current row; the row written into the list when confirmed.
    void editOfficer(bool existing);
    bool saveEnabled() const { return bt_save->isEnabled(); }
    void showPage(int page);

    QString foundingDeed_;  // the founding deed number before its last change
};

// Unit state shared with the callers while a dialog exists.
inline QString NasTempTable;
inline bool NasOwnersChanged = false;
inline bool NasConfirmAllowed = false;

inline Tfr_EntryMasterDataNasabahBadanUsaha* fr_EntryMasterDataNasabahBadanUsaha = nullptr;
