#pragma once
// The correction of a debtor's credit-bureau (SLIK) classifications, for a
// person ("Koreksi Data SID", page "SLIK Individu") and for a company (page
// "SLIK Badan Usaha"). The caller fills the header and the fields, marks
// what its rules require (Tag 1), runs each code field's check, sets Tag 0
// and shows the dialog; Simpan checks the codes again and the required
// fields and closes with Tag 2; the caller reads the fields back and
// stores them. The dialogs read the code tables and write nothing.

#include "core/FormTemplate.h"
#include "core/pickers/SlikCodePicker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// What both dialogs share: the header (customer number and name, read
// only), Simpan and Batal, and the close question after typing.
class SidDialogBase : public Tfr_template {
    Q_OBJECT
public:
    QLineEdit *nasabah_id = nullptr, *nm_nasabah = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // The caller's caption and the customer in the header.
    void setCustomer(const QString& caption, const QString& nasabahId, const QString& name);

public slots:
    void bt_saveClick();
    void bt_cancelClick();

protected:
    explicit SidDialogBase(QWidget* parent);
    // Lays out the header, `slik` (the page of the fields) and the buttons.
    void finish(QWidget* slik, const QString& pageTitle);
    // The code field of `table` whose check runs on leaving it.
    SlikCodeField* codeField(QWidget* page, const char* name, const QString& hint, const QString& table, QLineEdit*& code,
                             QToolButton*& button, QLineEdit*& nameEdit);
    void done(int result) override;
    // The codes Simpan checks again, in order.
    QList<SlikCodeField*> checkedOnSave_;
};

class Tfr_EntryNasabahSID : public SidDialogBase {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahSID(QWidget* parent = nullptr);
    ~Tfr_EntryNasabahSID() override;

    QLineEdit *slik_kode_gelar = nullptr, *slik_nm_gelar = nullptr;
    QLineEdit *slik_kode_pekerjaan = nullptr, *slik_nm_pekerjaan = nullptr;
    QLineEdit *slik_kode_hub_ljk = nullptr, *slik_nm_hub_ljk = nullptr;
    QLineEdit *slik_kode_gol_debitur = nullptr, *slik_nm_gol_debitur = nullptr;
    QLineEdit *slik_kode_sektor_ekonomi = nullptr, *slik_nm_sektor_ekonomi = nullptr;
    QLineEdit *slik_kode_negara = nullptr, *slik_nm_negara = nullptr;
    QToolButton *bt_slik_kode_gelar = nullptr, *bt_slik_kode_pekerjaan = nullptr, *bt_slik_kode_hub_ljk = nullptr;
    QToolButton *bt_slik_kode_gol_debitur = nullptr, *bt_slik_kode_sektor_ekonomi = nullptr, *bt_slik_kode_negara = nullptr;
    QLineEdit *nama_pasangan = nullptr, *no_id_pasangan = nullptr, *jml_tanggungan = nullptr;
    QDateEdit* tgl_lahir_pasangan = nullptr;
    QComboBox *cb_janji_pisah_harta = nullptr, *cb_melanggar_BMPK = nullptr, *cb_melampaui_BMPK = nullptr;
    QComboBox* cb_jenis_debitur = nullptr;  // css_jenis_debitur, the code as item data
    QLineEdit *npwp = nullptr, *perusahaan_debitur = nullptr, *email = nullptr, *kode_pos = nullptr;

    SlikCodeField *gelar = nullptr, *pekerjaan = nullptr, *hubLjk = nullptr, *golDebitur = nullptr, *sektor = nullptr,
                  *negara = nullptr;
};

class Tfr_EntryNasabahBadanUsahaSID : public SidDialogBase {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahBadanUsahaSID(QWidget* parent = nullptr);
    ~Tfr_EntryNasabahBadanUsahaSID() override;

    QLineEdit *slik_kode_negara_debitur = nullptr, *slik_nm_negara_debitur = nullptr;
    QLineEdit *slik_kode_gol_debitur_badan = nullptr, *slik_nm_gol_debitur_badan = nullptr;
    QLineEdit *slik_kode_sektor_ekonomi_badan = nullptr, *slik_nm_sektor_ekonomi_badan = nullptr;
    QLineEdit* slik_nama_group_debitur = nullptr;
    QLineEdit *slik_kode_hubungan_ljk = nullptr, *slik_nm_hubungan_ljk = nullptr;
    QLineEdit* slik_peringkat_rating = nullptr;
    QDateEdit* slik_tgl_pemeringkat = nullptr;
    QLineEdit *slik_kode_lembaga_pemeringkat = nullptr, *slik_nm_lembaga_pemeringkat = nullptr;
    QToolButton *bt_slik_kode_negara_debitur = nullptr, *bt_slik_kode_gol_debitur_badan = nullptr;
    QToolButton *bt_slik_kode_sektor_ekonomi_badan = nullptr, *bt_slik_kode_hubungan_ljk = nullptr;
    QToolButton* bt_slik_kode_lembaga_pemeringkat = nullptr;
    QComboBox *cb_slik_go_public = nullptr, *cb_melanggar_BMPK = nullptr, *cb_melampaui_BMPK = nullptr;

    SlikCodeField *negara = nullptr, *golDebitur = nullptr, *sektor = nullptr, *hubLjk = nullptr, *lembaga = nullptr;

    // A rating makes its agency required; no rating, optional.
    void slik_peringkat_ratingExit();
};

inline Tfr_EntryNasabahSID* fr_EntryNasabahSID = nullptr;
inline Tfr_EntryNasabahBadanUsahaSID* fr_EntryNasabahBadanUsahaSID = nullptr;
