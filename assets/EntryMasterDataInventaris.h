#pragma once
// The asset entry dialog: one asset of the register field by field. It
// looks up its codes, proposes the number and the label of a new asset,
// derives the end-of-life date and the charges, and checks the entry before
// it returns with Tag 2; it writes nothing. The register browser
// (assets/MasterDataInventaris.h) fills it, enables what its operation
// allows (insert, correction, verification, change of user and location)
// and stores what it returns.
//
// Cost and book value are typed for a new asset and for the correction of
// an asset with no transactions: a book value below cost is the balance
// taken over from an earlier system (the migration pair).

#include "core/FormTemplate.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryMasterDataInventaris : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataInventaris(QWidget* parent = nullptr);
    ~Tfr_EntryMasterDataInventaris() override;

    QComboBox* cb_verifikasi = nullptr;
    QComboBox* cb_integrasi = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* no_inventaris = nullptr;
    QLineEdit* nama_inventaris = nullptr;
    QDateEdit* tgl_perolehan = nullptr;
    QLineEdit* kode_inventaris = nullptr;
    QDateEdit* tgl_valuta = nullptr;
    QLineEdit* jml_nilai_perolehan = nullptr;
    QDoubleSpinBox* jml_usia_pemakaian = nullptr;
    QDateEdit* tgl_habis_buku = nullptr;
    QComboBox* cb_cost_center = nullptr;
    QLineEdit* jml_persen_penyusutan = nullptr;
    QLineEdit* jml_penyusutan_bulan_ini = nullptr;
    QLineEdit* jml_penyusutan_bulan = nullptr;
    QLineEdit* jml_penyusutan_tahun = nullptr;
    QLineEdit* jml_total_penyusutan = nullptr;
    QLineEdit* jml_saldo_akhir = nullptr;
    QLabel* lbl_invgroup1 = nullptr;
    QLabel* lbl_invgroup2 = nullptr;
    QLabel* lbl_invgroup3 = nullptr;
    QComboBox* cb_invgroup1 = nullptr;
    QComboBox* cb_invgroup2 = nullptr;
    QComboBox* cb_invgroup3 = nullptr;
    QLineEdit* jenis_inv = nullptr;
    QToolButton* bt_jenis_inv = nullptr;
    QLineEdit* nm_jenis_inv = nullptr;
    QLineEdit* merk_inv = nullptr;
    QToolButton* bt_merk_inv = nullptr;
    QLineEdit* nm_merk_inv = nullptr;
    QLineEdit* type_inv = nullptr;
    QToolButton* bt_type_inv = nullptr;
    QLineEdit* nm_type_inv = nullptr;
    QComboBox* cb_sandi_bi = nullptr;
    QLineEdit* keterangan = nullptr;
    QLineEdit* status = nullptr;
    QLineEdit* kode_kantor = nullptr;  // the location
    QToolButton* bt_kode_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    QLineEdit* kode_Pengguna = nullptr;
    QToolButton* bt_kode_Pengguna = nullptr;
    QLineEdit* nm_Pengguna = nullptr;
    QDateEdit* tanggal_serah_terima = nullptr;
    QWidget* panel_data = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The figures as the dialog holds them.
    Amount cost() const;
    Amount bookValue() const;
    Amount totalDepreciation() const;
    void setAmount(QLineEdit* field, Amount value);
    // Cost and book value may be typed (a new asset, or a correction of an
    // asset without transactions) or are shown only.
    void setAmountsEditable(bool editable);

    // The view-only state: every input read-only or disabled, the pickers
    // off, only "Batal" left.
    void makeViewOnly();

public slots:
    // A definition, office or group chosen: for a new asset the number and
    // the label proposed; the regulator codes narrowed to the definition.
    void cb_integrasiClick();
    // Cost, life or a date changed: end of life, charges and book value.
    void jml_usia_pemakaianChange();
    // The book value typed: the depreciation taken over is cost less it.
    void jml_saldo_akhirChange();
    void jenis_invExit();
    void merk_invExit();
    void type_invExit();
    // False after "<hint> tersebut tidak ada" for a location or employee
    // that does not exist.
    bool kode_kantorExit();
    bool kode_PenggunaExit();
    // False after "Nomor Inventaris sudah ada...!" for a number in use.
    bool no_inventarisExit();
    void bt_jenis_invClick();
    void bt_merk_invClick();
    void bt_type_invClick();
    void bt_kode_kantorClick();
    void bt_kode_PenggunaClick();
    void bt_saveClick();
    void bt_cancelClick();

    // The lists re-read (definitions, offices, cost centres, groups,
    // regulator codes), the choices kept.
    void FormCreate() override;

    // The number the dialog proposed last for a new asset (empty when the
    // user typed his own).
    const QString& proposedNumber() const { return proposedNumber_; }
    // A new number for the office, taken from the template (the one shown
    // was taken meanwhile), and the label that goes with it.
    void proposeNumberAgain();

protected:
    void done(int result) override;

private:
    void markChanged();
    void proposeNumber(bool fresh);
    void proposeLabel();
    void narrowRegulatorCodes();
    void pickCode(QLineEdit* code, QLineEdit* name, const QString& settingKey, const QString& noun, const QString& table,
                  const QString& keyField);
    void lookUpCodeName(QLineEdit* code, QLineEdit* name, const QString& table, const QString& keyField);
    void fillLookups();

    QString proposedNumber_;
    QString proposedFor_;       // the office of that proposal
    QString proposedLabel_;
    QString labelProposedFor_;  // the office of the template label
    bool filling_ = false;
};

inline Tfr_EntryMasterDataInventaris* fr_EntryMasterDataInventaris = nullptr;
