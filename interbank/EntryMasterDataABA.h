#pragma once
// The dialogs of the placement master: "Entry / Koreksi Data" takes a
// placement for insert, correction and verification (the master sets the
// caption and the mode), looks up and checks its office, integration code,
// counterpart customer, regulator codes and GL account, numbers a new
// placement from ABA_TEMPLATE_NO_REKENING and keeps the maturity in step
// with the term; "Update Data Master ABA" takes a new start, term, maturity
// and rate. Neither writes: the master reads the fields on Tag 2.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "interbank/RateChangeDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <vector>

// A regulator code field: its table in the regulator schema, its name
// column and the hint that names it in a warning.
struct PlacementCodeField {
    QLineEdit* code = nullptr;
    QLineEdit* name = nullptr;
    QToolButton* button = nullptr;
    QString table;
    QString column;
    QString hint;
};

class Tfr_EntryMasterDataABA : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataABA(QWidget* parent = nullptr);

    QComboBox* cb_verifikasi = nullptr;
    QLineEdit *kodekantor = nullptr, *deskripsi = nullptr;
    QToolButton* bt_SearchKantor = nullptr;
    QLineEdit *KodeIntegrasi = nullptr, *DesIntegrasi = nullptr;
    QToolButton* bt_SearchIntegrasi = nullptr;
    QLineEdit* no_rekening = nullptr;
    QLineEdit* no_alternatif = nullptr;
    QLineEdit *nasabah_id = nullptr, *nm_nasabah = nullptr;
    QToolButton* bt_search_nasabah = nullptr;
    QLineEdit* nm_bank = nullptr;
    QLineEdit* alamat_bank = nullptr;
    QLineEdit *sandi_jenis_bank = nullptr, *nm_sandi_jenis_bank = nullptr;
    QLineEdit *sandi_bank = nullptr, *nm_sandi_bank = nullptr;
    QLineEdit *sandi_lokasi = nullptr, *nm_sandi_lokasi = nullptr;
    QLineEdit *sandi_jenis_penempatan = nullptr, *nm_sandi_jenis_penempatan = nullptr;
    QLineEdit *sandi_keterkaitan = nullptr, *nm_sandi_keterkaitan = nullptr;
    QLineEdit *sandi_kualitas = nullptr, *nm_sandi_kualitas = nullptr;
    QToolButton *bt_sandi_jenis_bank = nullptr, *bt_sandi_bank = nullptr, *bt_sandi_lokasi = nullptr,
                *bt_sandi_jenis_penempatan = nullptr, *bt_sandi_keterkaitan = nullptr, *bt_sandi_kualitas = nullptr;
    QDateEdit *tgl_register = nullptr, *tgl_mulai = nullptr, *tgl_jt_tempo = nullptr;
    QSpinBox* jkw = nullptr;
    AmountInput* suku_bunga = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;
    AmountInput* saldo_akhir = nullptr;
    QLineEdit* keterangan = nullptr;
    QComboBox* cb_pokok_tiap_bulan = nullptr;
    QPushButton *bt_save = nullptr, *bt_close = nullptr;

    const std::vector<PlacementCodeField>& codeFields() const { return codes_; }
    const PlacementCodeField& codeField(const QLineEdit* code) const;

    // The exit checks; false after their warning.
    bool CheckCode(const PlacementCodeField& f);
    bool no_rek_coaExit();
    bool nasabah_idExit();
    void PickCode(const PlacementCodeField& f);
    void bt_search_nasabahClick();
    void bt_SearchKantorClick();
    void bt_SearchIntegrasiClick();
    void bt_search_rek_coaClick();
    // The numbering rule (KlikIntegrasi): the kind follows the integration
    // code when ABA_KODE_INTEGRASI_JENIS_PENEMPATAN is "YA"; a new placement
    // gets the next free number of the template.
    void KlikIntegrasi();
    // The kind's term: only "30" and "35" keep a term and a maturity date.
    void ApplyKindRule();
    void DeriveMaturity();
    // Fills the office and integration names (the activation).
    void ShowNames();
    // Save, Cancel and the view-only buttons of the correction.
    void SetViewOnly();
    void SetVerificationOnly();

public slots:
    void bt_saveClick();

protected:
    void done(int result) override;

private:
    void markChanged();
    std::vector<PlacementCodeField> codes_;
    bool filling_ = false;
};

class Tfr_UpdateMasterDataABA : public RateChangeDialog {
    Q_OBJECT
public:
    explicit Tfr_UpdateMasterDataABA(QWidget* parent = nullptr);

    QLineEdit *no_rekening = nullptr, *nm_bank = nullptr, *alamat_bank = nullptr;
    QDateEdit* tgl_register = nullptr;
    // Filled by the master: the change handlers start after it.
    void FinishFilling();
};
