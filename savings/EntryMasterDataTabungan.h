#pragma once
// The entry dialog of a savings account ("Tambah / Koreksi Data"): product,
// office and integration code, the account number from the template
// TAB_TEMPLATE_NO_REKENING, the customer and an optional joint holder, the
// interbank-liability option, the terms, the grouping codes and the
// regulator (APOLO) codes. It writes nothing: its checks passed, Save sets
// Tag 2 and closes, and the caller reads the controls and writes the rows
// (savings/MasterDataTabungan.h). Tag 1 marks a dialog the user changed.

#include "core/FormTemplate.h"
#include "savings/RegulatorCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// The number the dialog generated last (empty after creation): a caller
// compares the final number with it to know whether it was typed by hand.
inline QString TabEntryGeneratedNo;
// Set by a caller: Save accepts at once, without any check (an account
// already verified whose verification alone may change).
inline bool TabEntryVerified = false;

class Tfr_EntryMasterDataTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataTabungan(QWidget* parent = nullptr);
    ~Tfr_EntryMasterDataTabungan() override;

    QLabel* sLabelCaption = nullptr;
    QLabel* sLabelNoRekening = nullptr;
    QTabWidget* pages = nullptr;

    QComboBox* cb_verifikasi = nullptr;
    savingsui::CodeField integrasi, produk, kantor;
    QLineEdit*& kode_integrasi = integrasi.code;
    QLineEdit*& kode_produk = produk.code;
    QLineEdit*& kode_kantor = kantor.code;
    QLineEdit* no_rekening = nullptr;
    QLineEdit* no_alternatif = nullptr;
    QDateEdit* tgl_register = nullptr;
    QLineEdit* no_seri_buku = nullptr;
    QLineEdit* jml_saldo_minimal = nullptr;
    QLineEdit* jml_setoran_minimal = nullptr;
    QLineEdit* jml_adm_per_bulan = nullptr;
    QLineEdit* jml_suku_bunga = nullptr;
    QLineEdit* jml_pph = nullptr;
    QLineEdit* jml_saldo_akhir = nullptr;
    QLineEdit* jml_saldo_blokir = nullptr;
    // The end date; its blank value (the minimum date) stands for none.
    QDateEdit* tgl_selesai = nullptr;
    QLineEdit* jangka_waktu = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat = nullptr;
    QToolButton* bt_search_nasabah = nullptr;
    QComboBox* cb_type_join = nullptr;
    QLineEdit* nasabah_id2 = nullptr;
    QLineEdit* nm_nasabah2 = nullptr;
    QToolButton* bt_search_nasabah2 = nullptr;
    QCheckBox* chk_ABP = nullptr;
    QLineEdit* kd_perk = nullptr;
    QLineEdit* nm_perk = nullptr;
    QToolButton* bt_search_kd_perk = nullptr;
    QLineEdit* no_rek_pemb = nullptr;
    QLineEdit* nm_rek_pemb = nullptr;
    QLineEdit* jml_saldo_dijaminkan = nullptr;
    QLineEdit* keterangan = nullptr;
    QLineEdit* status = nullptr;
    savingsui::CodeField group1, group2, group3;
    QLabel *lbl_group1 = nullptr, *lbl_group2 = nullptr, *lbl_group3 = nullptr;
    savingsui::CodeField jenisTabungan, hubDenganBank, golNasabah, kotaKab, alasanDiblokir;
    QLineEdit*& sandi_jenis_tabungan = jenisTabungan.code;
    QLineEdit*& sandi_hub_dengan_bank = hubDenganBank.code;
    QLineEdit*& sandi_gol_nasabah = golNasabah.code;
    QLineEdit*& sandi_kota_kab = kotaKab.code;
    QLineEdit*& sandi_alasan_diblokir = alasanDiblokir.code;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The end date for the caller: null when the field is blank.
    QDate EndDate() const;
    void SetEndDate(const QDate& date);
    // The label of a status value ("Rekening Aktif", ...).
    static QString StatusLabel(int status);

public slots:
    void FormCreate() override;
    void bt_saveClick();
    void bt_cancelClick();
    void cb_produkClick();
    bool kode_integrasiExit();
    bool kode_kantorExit();
    bool kode_produkExit();
    bool kode_group1Exit();
    bool kode_group2Exit();
    bool kode_group3Exit();
    bool sandi_jenis_tabunganExit();
    bool sandi_hub_dengan_bankExit();
    bool sandi_gol_nasabahExit();
    bool sandi_kota_kabExit();
    bool sandi_alasan_diblokirExit();
    void bt_kode_integrasiClick();
    void bt_kode_kantorClick();
    void bt_kode_produkClick();
    void bt_group1Click();
    void bt_group2Click();
    void bt_group3Click();
    void bt_sandi_jenis_tabunganClick();
    void bt_sandi_hub_dengan_bankClick();
    void bt_sandi_gol_nasabahClick();
    void bt_sandi_kota_kabClick();
    void bt_sandi_alasan_diblokirClick();
    void nasabah_idExit();
    void bt_search_nasabahClick();
    void nasabah_id2Exit();
    void bt_search_nasabah2Click();
    void cb_type_joinChange();
    void chk_ABPClick();
    bool kd_perkExit();
    void bt_search_kd_perkClick();
    void no_rekeningExit();
    void nasabah_idChange();

    // Makes the block reason required (and yellow) while a blocked amount
    // is above zero.
    void SetBlockReasonRequired(bool required);

protected:
    void FormShow() override;
    void done(int result) override;

public:
    // A main-schema code table of a code field (its picker's noun, or the
    // setting that names it).
    struct CodeTable;

private:
    bool codeExit(const savingsui::CodeField& f, const CodeTable& t);
    void pickCode(const savingsui::CodeField& f, const CodeTable& t);
    bool regulatorExit(const savingsui::CodeField& f, const savingsui::RegulatorTable& t);
    void pickRegulator(const savingsui::CodeField& f, const savingsui::RegulatorTable& t);
    // The customer checks of a typed or picked id; false after the refusal.
    bool acceptCustomer(const QString& id, bool picked, bool joint);
    void pickCustomer(bool joint);
    void markChanged();
    QString groupLabel(int n) const;

    bool built_ = false;
};

inline Tfr_EntryMasterDataTabungan* fr_EntryMasterDataTabungan = nullptr;
