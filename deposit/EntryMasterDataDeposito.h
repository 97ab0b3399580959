#pragma once
// The deposit account entry dialog: the form in which an account is
// entered, corrected and verified. It proposes the account number from the
// template DEP_TEMPLATE_NO_REKENING, copies the product's defaults, works
// out the maturity date, looks up and checks every code, the customers and
// the savings account, screens the holder against the watch lists, and
// enforces the required fields. It writes nothing: its caller fills it,
// shows it and, when it closes with Tag 2, stores the account.
//
// Tag: 0 as the caller shows it, 1 once anything changed, 2 when Save
// accepted.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "savings/RegulatorCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// When set, Save accepts at once without any check: the caller's
// verification of an account that is already verified. Cleared by every
// creation of the dialog.
inline bool DepositEntrySkipChecks = false;

class Tfr_EntryMasterDataDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataDeposito(QWidget* parent = nullptr);
    ~Tfr_EntryMasterDataDeposito() override;

    // A code of a code table of the main schema with its picker and name.
    struct CodeTableField {
        QLineEdit* code = nullptr;
        QToolButton* button = nullptr;
        QLineEdit* name = nullptr;
        QLabel* label = nullptr;
        QString table;      // bare name in DbName
        QString keyField;
        QString nameField;
        QString noun;       // of the picker's caption
    };

    // A regulator code with its "..." picker, its name and the code table it
    // is checked against (the savings dialogs' code fields).
    struct RegulatorField {
        QLineEdit* code = nullptr;
        QToolButton* button = nullptr;
        QLineEdit* name = nullptr;
        savingsui::RegulatorTable table{};
        savingsui::CodeField field() const { return {code, name, button}; }
    };

    // Header and footer.
    QLabel* sLabelCaption = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    QLabel* sLabelNoRekening = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tab_rekening_deposito = nullptr;
    QWidget* tab_nasabah = nullptr;
    QWidget* tab_pengelompokan = nullptr;

    // "Data Rekening Deposito".
    CodeTableField kode_integrasi;
    CodeTableField kode_produk;
    CodeTableField kode_kantor;
    QLineEdit* no_rekening = nullptr;
    QDateEdit* tgl_register = nullptr;
    QLineEdit* no_alternatif = nullptr;
    QLineEdit* no_bilyet = nullptr;
    QDateEdit* tgl_valuta = nullptr;
    QDoubleSpinBox* jml_jangka_waktu = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QComboBox* cb_pokok_tiap_bulan = nullptr;
    QLineEdit* status = nullptr;
    QDoubleSpinBox* jml_suku_bunga = nullptr;
    QDoubleSpinBox* jml_pph = nullptr;
    AmountInput* jml_saldo_akhir = nullptr;
    QComboBox* cb_bunga_dihitung = nullptr;
    QComboBox* cb_perlakuan_bunga = nullptr;
    QComboBox* cb_bunga_tiap_bulan = nullptr;
    AmountInput* jml_nominal = nullptr;
    QDoubleSpinBox* jml_roll_over = nullptr;
    QDoubleSpinBox* jml_point = nullptr;
    AmountInput* jml_biaya = nullptr;
    AmountInput* jml_cashback = nullptr;

    // "Nasabah".
    QLineEdit* nasabah_id = nullptr;
    QToolButton* bt_search_nasabah = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat = nullptr;
    QComboBox* cb_type_join = nullptr;
    QLineEdit* nasabah_id2 = nullptr;
    QToolButton* bt_search_nasabah2 = nullptr;
    QLineEdit* nm_nasabah2 = nullptr;
    QCheckBox* chk_ABP = nullptr;
    QLineEdit* kd_perk = nullptr;
    QToolButton* bt_search_kd_perk = nullptr;
    QLineEdit* no_rek_pemb = nullptr;
    QToolButton* sBitBtn1 = nullptr;
    QLineEdit* nm_rek_pemb = nullptr;
    QLineEdit* no_rek_simpanan = nullptr;
    QToolButton* bt_search_rek_simpanan = nullptr;
    QLineEdit* nm_rek_simpanan = nullptr;
    QLineEdit* nasabah_id_simpanan = nullptr;
    QLineEdit* alamat_rek_simpanan = nullptr;
    QLineEdit* keterangan1 = nullptr;
    QLineEdit* keterangan2 = nullptr;

    // "Pengelompokan".
    CodeTableField kode_group1;
    CodeTableField kode_group2;
    CodeTableField kode_group3;
    CodeTableField kode_group4;
    CodeTableField kode_group5;
    CodeTableField kode_group6;
    RegulatorField sandi_gol_nasabah;
    RegulatorField sandi_hub_dengan_bank;
    RegulatorField sandi_kota_kab;
    RegulatorField sandi_alasan_diblokir;
    RegulatorField sandi_jenis_bank;
    RegulatorField sandi_bank;

    // The number the dialog proposed last (empty when none): a save that
    // finds it taken meanwhile by another workstation takes the next one.
    const QString& proposedNumber() const { return proposedNumber_; }

public slots:
    void FormShow() override;
    void bt_saveClick();
    void bt_cancelClick();
    void cb_produkClick();
    void cb_integrasiClick();
    void chk_ABPClick();
    void jml_jangka_waktuChange();
    // False (after "No. Rekening sudah ada...!") when the number exists.
    bool no_rekeningExit();
    bool kode_integrasiExit() { return codeExit(kode_integrasi); }
    bool kode_produkExit();
    bool kode_kantorExit();
    bool kode_group1Exit() { return codeExit(kode_group1); }
    bool kode_group2Exit() { return codeExit(kode_group2); }
    bool kode_group3Exit() { return codeExit(kode_group3); }
    bool kode_group4Exit() { return codeExit(kode_group4); }
    bool kode_group5Exit() { return codeExit(kode_group5); }
    bool kode_group6Exit();
    bool sandi_alasan_diblokirExit() { return regulatorExit(sandi_alasan_diblokir); }
    bool sandi_bankExit() { return regulatorExit(sandi_bank); }
    bool sandi_gol_nasabahExit() { return regulatorExit(sandi_gol_nasabah); }
    bool sandi_hub_dengan_bankExit() { return regulatorExit(sandi_hub_dengan_bank); }
    bool sandi_jenis_bankExit() { return regulatorExit(sandi_jenis_bank); }
    bool sandi_kota_kabExit() { return regulatorExit(sandi_kota_kab); }
    bool kd_perkExit();
    void nasabah_idExit();
    void nasabah_idChange();
    void nasabah_id2Exit();
    bool no_rek_simpananExit();
    void bt_kode_integrasiClick() { pickCode(kode_integrasi); }
    void bt_kode_produkClick() { pickCode(kode_produk); }
    void bt_kode_kantorClick() { pickCode(kode_kantor); }
    void bt_group1Click() { pickCode(kode_group1); }
    void bt_group2Click() { pickCode(kode_group2); }
    void bt_group3Click() { pickCode(kode_group3); }
    void bt_group4Click() { pickCode(kode_group4); }
    void bt_group5Click() { pickCode(kode_group5); }
    void bt_group6Click() { pickCode(kode_group6); }
    void bt_sandi_alasan_diblokirClick() { pickRegulator(sandi_alasan_diblokir); }
    void bt_sandi_bankClick() { pickRegulator(sandi_bank); }
    void bt_sandi_gol_nasabahClick() { pickRegulator(sandi_gol_nasabah); }
    void bt_sandi_hub_dengan_bankClick() { pickRegulator(sandi_hub_dengan_bank); }
    void bt_sandi_jenis_bankClick() { pickRegulator(sandi_jenis_bank); }
    void bt_sandi_kota_kabClick() { pickRegulator(sandi_kota_kab); }
    void bt_search_kd_perkClick();
    void bt_search_nasabahClick();
    void bt_search_nasabah2Click();
    void bt_search_rek_simpananClick();

protected:
    void FormCreate() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildAccountPage();
    void buildCustomerPage();
    void buildGroupingPage();
    CodeTableField makeCodeField(QWidget* page, const char* code, const char* button, const char* name,
                                 const QString& hint, const QString& table, const QString& keyField,
                                 const QString& nameField, const QString& noun);
    bool codeExit(const CodeTableField& f);
    void pickCode(const CodeTableField& f);
    bool regulatorExit(const RegulatorField& f);
    void pickRegulator(const RegulatorField& f);
    void applyGroup6Rule();
    void markChanged();
    // What a customer must be to hold a deposit: free of another user's
    // lock, existing (typed ids), verified, not blacklisted. The message
    // texts of a picked id differ from a typed one's.
    struct CustomerRow {
        QString nasabah_id;
        QString nama_nasabah;
        QString alamat;
    };
    std::optional<CustomerRow> acceptCustomer(const QString& id, bool picked, QLineEdit* field);
    // The customer picker for `field`; the chosen customer once accepted.
    std::optional<CustomerRow> pickCustomer(QLineEdit* field);
    QString proposedNumber_;
};

inline Tfr_EntryMasterDataDeposito* fr_EntryMasterDataDeposito = nullptr;
