#pragma once
// "Entry Data Master Pinjaman Yang Diterima": the data of one borrowing
// received, for the master's insert, correction and verification. It
// offers the offices and the integration codes "50", "55", "59", proposes
// the account number of a new borrowing, checks each regulator code, the
// GL account and the pledged placement, and derives the maturity from the
// start and the term. It writes nothing: the master reads the fields on
// Tag 2 and saves. The rate dialog takes a borrowing's new rate.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "interbank/RateChangeDialog.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <vector>

// One regulator code field of the dialog: its reference table and
// description column, the extra condition of the creditor group.
struct RegulatorCodeField {
    QLineEdit* code = nullptr;
    QLineEdit* name = nullptr;
    QToolButton* button = nullptr;
    QString table;
    QString column;
    QString notFound;  // the warning of a code the table does not have
    bool creditorGroup = false;
};

class Tfr_EntryMasterDataPinjamanDiterima : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataPinjamanDiterima(QWidget* parent = nullptr);

    QComboBox* cb_verifikasi = nullptr;
    QComboBox* cb_kantor = nullptr;
    QComboBox* cb_integrasi = nullptr;
    QGroupBox* grp_abp = nullptr;
    QLineEdit* no_rekening = nullptr;
    QLineEdit *sandi_gol_kreditur = nullptr, *nm_sandi_gol_kreditur = nullptr;
    QLineEdit *sandi_bank = nullptr, *nm_sandi_bank = nullptr;
    QLineEdit* sandi_qln = nullptr;
    QLineEdit *sandi_lokasi_bank = nullptr, *nm_sandi_lokasi_bank = nullptr;
    QLineEdit *sandi_Jenis_Pinjaman = nullptr, *nm_sandi_Jenis_Pinjaman = nullptr;
    QLineEdit *sandi_Keterkaitan = nullptr, *nm_sandi_Keterkaitan = nullptr;
    QLineEdit *sandi_cara_perhitungan = nullptr, *nm_sandi_cara_perhitungan = nullptr;
    QLineEdit *sandi_jenis_agunan = nullptr, *nm_sandi_jenis_agunan = nullptr;
    QLineEdit* no_rek_bank = nullptr;
    QLineEdit* nm_bank = nullptr;
    QPlainTextEdit* alamat_bank = nullptr;
    QLineEdit* nm_pic_bank = nullptr;
    QLineEdit* no_hp = nullptr;
    QLineEdit *kode_perkiraan_pinjaman = nullptr, *nm_perkiraan_pinjaman = nullptr;
    QToolButton* bt_kode_perkiraan_pinjaman = nullptr;
    AmountInput* suku_bunga_bank = nullptr;
    QDateEdit* tgl_mulai = nullptr;
    QSpinBox* jkw = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    AmountInput* plafon = nullptr;
    AmountInput* saldo_akhir = nullptr;
    AmountInput* jml_nominal_agunan = nullptr;
    QLineEdit *norek_dijaminkan = nullptr, *nm_norek_dijaminkan = nullptr;
    QToolButton* bt_search_no_rekening = nullptr;
    QPlainTextEdit* jaminan = nullptr;
    QPushButton* bt_Save = nullptr;
    QPushButton* bt_Cancel = nullptr;

    zdb::SqlQuery MyQKodeKantor;
    zdb::SqlQuery MyQIntegrasiABP;

    // The office and integration code chosen (the lists' keys).
    QString kodeKantor() const;
    QString kodeIntegrasi() const;
    void setKodeKantor(const QString& code);
    void setKodeIntegrasi(const QString& code);

    const std::vector<RegulatorCodeField>& codeFields() const { return codes_; }

    // The proposal of a new borrowing's number for the chosen office and
    // integration code (nothing while the number field is disabled or no
    // integration code is chosen).
    void DrawNumber();
    // The maturity from the start and the term.
    void DeriveMaturity();
    // The leave checks; false after their warning.
    bool CheckCode(const RegulatorCodeField& f);
    bool kode_perkiraan_pinjamanExit();
    bool norek_dijaminkanExit();
    void bt_search_no_rekeningClick();
    void bt_kode_perkiraan_pinjamanClick();
    void PickCode(const RegulatorCodeField& f);

    // The correction's view-only state: only Cancel works.
    void SetViewOnly();
    void markChanged();

public slots:
    void bt_SaveClick();

protected:
    void done(int result) override;

private:
    std::vector<RegulatorCodeField> codes_;
    bool filling_ = false;
};

class Tfr_UpdateMasterDataPinjamanYangDiterima : public RateChangeDialog {
    Q_OBJECT
public:
    explicit Tfr_UpdateMasterDataPinjamanYangDiterima(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_bank = nullptr;
    QPlainTextEdit* alamat_bank = nullptr;
};
