#pragma once
// "Tambah / Koreksi Data Jaminan SERTIFIKAT": one land title of a document
// package (a freehold SHM, a building right SHGB or a deed of sale AJB) with
// the land, the papers that come with it, its SLIK segment and its APOLO
// row. One number field serves the three kinds; leaving it warns of the
// same number in the package and offers the data of its newest
// registration under whichever kind it was kept. "Simpan" asks before it
// accepts an expired SHGB and refuses a missing regency code.

#include "collateral/DocumentEntryDialog.h"

#include <QGroupBox>

class Tfr_EntryAssetSertifikat : public DocumentEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryAssetSertifikat(QWidget* parent = nullptr);
    ~Tfr_EntryAssetSertifikat() override;

    QComboBox* jenis_sertifikat = nullptr;
    QLineEdit* no_shm_shgb = nullptr;
    QDateEdit *tgl_sertifikat = nullptr, *tgl_jt_shgb = nullptr;
    QLabel* lbl_jt_shgb = nullptr;
    QLineEdit *no_surat_ukur = nullptr, *luas_tanah = nullptr, *nm_sertifikat = nullptr;
    QPlainTextEdit* alamat_sertifikat = nullptr;
    QLineEdit *kelurahan_sertifikat = nullptr, *kecamatan_sertifikat = nullptr, *kota_sertifikat = nullptr,
              *propinsi_sertifikat = nullptr;
    QLineEdit *no_persil = nullptr, *no_kohir = nullptr, *pl_bangunan = nullptr, *nama_ppat = nullptr, *batas_tanah = nullptr;
    QCheckBox* inc_sertifikat = nullptr;

    QCheckBox *flg_ajb = nullptr, *flg_imb = nullptr, *flg_sppt = nullptr, *flg_skmht = nullptr, *flg_denah = nullptr,
              *flg_roya = nullptr, *flg_sht = nullptr, *flg_stts = nullptr, *flg_ssb = nullptr;
    QComboBox *cb_asli_ajb = nullptr, *cb_asli_imb = nullptr, *cb_asli_sppt = nullptr, *cb_asli_skmht = nullptr,
              *cb_asli_denah = nullptr, *cb_asli_roya = nullptr, *cb_asli_sht = nullptr, *cb_asli_stts = nullptr,
              *cb_asli_ssb = nullptr;
    QLineEdit *no_ajb = nullptr, *no_imb = nullptr, *no_sppt = nullptr, *tahun_sppt = nullptr;
    QDateEdit* tgl_ajb = nullptr;
    QGroupBox* grp_sht = nullptr;
    QLineEdit *no_sht = nullptr, *sht_propinsi = nullptr, *sht_kota = nullptr, *stts_tahun = nullptr, *ssb_atas_nama = nullptr;

    // The columns of the certificate's document row from `no_shm` on (with
    // the header panel's). `add`: a certificate of another kind than SHGB
    // writes no expiry (null); a correction leaves the stored one.
    std::vector<collateral::rules::ColumnValue> documentColumns(bool add) const;
    void load(const zdb::SqlQuery& row, bool editMode);
    QList<QWidget*> identityInputs() const;

public slots:
    void jenis_sertifikatClick();
    void no_shm_shgbExit();
    void cb_krejenisagunanClick();
    void bt_saveClick() override;

protected:
    QWidget* editableProbe() const override { return propinsi_sertifikat; }

private:
    // A paper box: its detail inputs follow it (enabled and required while
    // ticked, outside the view-only mode).
    void paperClick(QCheckBox* box);
    QList<QWidget*> detailsOf(const QCheckBox* box) const;
};

inline Tfr_EntryAssetSertifikat* fr_EntryAssetSertifikat = nullptr;
