#pragma once
// "Entry Agunan Kredit SLIK": one collateral record of a loan as the credit
// bureau reads it — its custody values and its SLIK collateral segment
// (slik_agunan). Opened by the SLIK collateral correction's "SLIK" button
// for the record of the list's current row (caption "View Data Master
// Agunan", header locked). A record without a SLIK row yet is proposed
// values from the collateral record. "Simpan" writes the record's custody
// values and its SLIK row itself, in one transaction.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

class AmountInput;
class SlikCodeField;

class Tfr_EntryAgunanSLIK : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryAgunanSLIK(QWidget* parent = nullptr);
    ~Tfr_EntryAgunanSLIK() override;

    // Header "Agunan Detail".
    QGroupBox* gb_header = nullptr;
    QLineEdit *agunan_id = nullptr, *no_rekening = nullptr, *nm_nasabah = nullptr;
    QDateEdit *tgl_register = nullptr, *tgl_penilaian = nullptr;
    QComboBox *cb_kantor = nullptr, *cb_lokasi_jaminan = nullptr, *cb_verifikasi = nullptr;
    // Custody values.
    QComboBox *cb_krejenisagunan = nullptr, *cb_kreikatanagunan = nullptr;
    AmountInput *persen_dijamin = nullptr, *jml_taksasi_agunan = nullptr, *jml_njop = nullptr, *jml_apht = nullptr,
                *jml_harga_pasar = nullptr;
    // Page "SLIK".
    QComboBox* slik_status_agunan = nullptr;
    QLineEdit *slik_jenis_agunan = nullptr, *slik_peringkat_agunan = nullptr, *slik_kode_lembaga_pemeringkat = nullptr,
              *slik_kode_jenis_pengikatan = nullptr, *slik_nama_pemilik = nullptr, *slik_bukti_kepemilikan = nullptr,
              *slik_alamat_agunan = nullptr, *slik_dati2_agunan = nullptr, *slik_nama_penilai_independen = nullptr;
    QDateEdit *slik_tgl_pengikatan = nullptr, *slik_tgl_penilaian_ljk = nullptr, *slik_tgl_penilaian_independen = nullptr;
    AmountInput *slik_nilai_agunan_njop = nullptr, *slik_nilai_agunan_ljk = nullptr, *slik_nilai_agunan_independen = nullptr,
                *slik_persentase_paripasu = nullptr;
    QComboBox *slik_paripasu = nullptr, *slik_join_account = nullptr, *slik_diasuransikan = nullptr;
    QPlainTextEdit* slik_keterangan = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    SlikCodeField *jenisAgunan = nullptr, *lembagaPemeringkat = nullptr, *jenisPengikatan = nullptr, *dati2Agunan = nullptr;

    // Fills the dialog with the record `id` of `office` for the loan
    // `account`: its custody values, and its SLIK row or, when it has none,
    // the values proposed from the collateral record. Raises zdb::DbError.
    void LoadItem(const QString& office, const QString& id, const QString& account);

public slots:
    void slik_status_agunanChange();
    void slik_peringkat_agunanChange();
    void slik_nilai_agunan_independenChange();
    void slik_paripasuChange();
    void cb_kreikatanagunanClick();
    void cb_krejenisagunanClick();
    void bt_saveClick();

private:
    // The requirements that the SLIK kind decides, applied at the save.
    void applySaveRules();
    QString customerOf(const QString& account) const;
};
