#pragma once
// "Tambah / Koreksi Data Jaminan BPKB": one vehicle title of a document
// package, with the vehicle and its owner, the papers that come with the
// title, its SLIK segment and its APOLO row. Leaving the title number warns
// of the same number in the package and offers the data of its newest
// registration; a brand restricts the types; the three vehicle code tables
// can be kept from here. "Simpan" checks the required inputs and asks
// before it accepts an expired tax, registration or route permit.

#include "collateral/DocumentEntryDialog.h"

class Tfr_EntryAssetBPKB : public DocumentEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryAssetBPKB(QWidget* parent = nullptr);
    ~Tfr_EntryAssetBPKB() override;

    QLineEdit *no_bpkb = nullptr, *nm_bpkb = nullptr, *kota_bpkb = nullptr;
    QPlainTextEdit* alamat_bpkb = nullptr;
    QComboBox *kd_merk = nullptr, *kd_type = nullptr, *kd_jenis = nullptr;
    QLineEdit *jml_silinder = nullptr, *no_rangka = nullptr, *no_mesin = nullptr, *warna = nullptr, *tahun1 = nullptr,
              *no_polisi = nullptr, *no_stnk = nullptr;
    QDateEdit *tgl_exp_pajak = nullptr, *tgl_exp_stnk = nullptr;
    QCheckBox* inc_bpkb = nullptr;
    QPushButton *bt_merk = nullptr, *bt_type = nullptr, *bt_jenis = nullptr;

    QCheckBox *blanko = nullptr, *faktur = nullptr, *kwitansi = nullptr, *trayek = nullptr;
    QComboBox *cb_asli_blanko = nullptr, *cb_asli_faktur = nullptr, *cb_asli_kwitansi = nullptr, *cb_asli_trayek = nullptr;
    QLineEdit* no_faktur = nullptr;
    QWidget* grp_sk = nullptr;
    QLineEdit* no_sk = nullptr;
    QDateEdit* tgl_sk = nullptr;

    // The columns of the title's document row the dialog fills, from
    // `nomor_bpkb` on (with the header panel's).
    std::vector<collateral::rules::ColumnValue> documentColumns() const;
    // A working row into the inputs; `editMode`: a checklist number shows
    // only under its ticked box.
    void load(const zdb::SqlQuery& row, bool editMode);
    // The identity inputs a lent title keeps.
    QList<QWidget*> identityInputs() const;

public slots:
    void no_bpkbExit();
    void kd_merkClick();
    void fakturClick();
    void trayekClick();
    void bt_merkClick();
    void bt_typeClick();
    void bt_jenisClick();
    void bt_saveClick() override;

protected:
    void FormCreate() override;
    QWidget* editableProbe() const override { return no_polisi; }

private:
    void fillVehicleList(QComboBox* box, const QString& table, const QString& key, const QString& name, const QString& where);
    void fillTypes(const QString& where);
};

inline Tfr_EntryAssetBPKB* fr_EntryAssetBPKB = nullptr;
