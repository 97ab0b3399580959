#pragma once
// The regulator-form dialogs of a savings account: form 1100 (the bank's
// savings accounts) and form 1300 (savings of other banks held as
// interbank liabilities). Each collects the account's regulator codes,
// checks every typed code against its reference table, and on Save runs
// the required-field check and closes with Tag 2; the caller writes the
// row. A blocked amount other than 0 makes the block reason required.

#include "core/FormTemplate.h"
#include "savings/RegulatorCodes.h"

#include <QPushButton>

class RegulatorFormDialog : public Tfr_template {
    Q_OBJECT
public:
    QLineEdit* jml_nominal_blokir = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // Every code of the form checked against its table, as on leaving its
    // field: the name boxes filled, an unknown code reported.
    void checkCodes();

public slots:
    void bt_saveClick();
    void bt_cancelClick() { reject(); }
    // Any code changed: the dialog is marked changed (Tag 1).
    void nomor_cifChange();
    void jml_nominal_blokirChange();

protected:
    RegulatorFormDialog(QWidget* parent, const char* name, const QString& caption);
    // A code field of the form: created, laid out, checked on leaving and
    // picked from its button.
    savingsui::CodeField addCode(const char* field, const char* caption, const QString& hint, int maxLength,
                                 const savingsui::RegulatorTable& table, bool required);
    void finishLayout(const QString& groupCaption);
    void done(int result) override;

    savingsui::CodeField* reason_ = nullptr;

private:
    class QFormLayout* form_ = nullptr;
    std::vector<std::pair<savingsui::CodeField, savingsui::RegulatorTable>> codes_;
};

class Tfr_EntryFormApolo1100 : public RegulatorFormDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryFormApolo1100(QWidget* parent = nullptr);

    savingsui::CodeField kotaKab, golNasabah, jenisTabungan, hubDenganBank, alasanDiblokir;
    QLineEdit*& sandi_kota_kab = kotaKab.code;
    QLineEdit*& sandi_gol_nasabah = golNasabah.code;
    QLineEdit*& sandi_jenis_tabungan = jenisTabungan.code;
    QLineEdit*& sandi_hub_dengan_bank = hubDenganBank.code;
    QLineEdit*& sandi_alasan_diblokir = alasanDiblokir.code;
};

class Tfr_EntryFormApolo1300 : public RegulatorFormDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryFormApolo1300(QWidget* parent = nullptr);

    savingsui::CodeField jenisBank, sandiBank, lokasiBank, simpananBankLain, hubDenganBank, alasanDiblokir;
    QLineEdit*& sandi_jenis_bank = jenisBank.code;
    QLineEdit*& sandi_bank = sandiBank.code;
    QLineEdit*& sandi_lokasi_bank = lokasiBank.code;
    QLineEdit*& sandi_simpanan_bank_lain = simpananBankLain.code;
    QLineEdit*& sandi_hub_dengan_bank = hubDenganBank.code;
    QLineEdit*& sandi_alasan_diblokir = alasanDiblokir.code;
};

inline Tfr_EntryFormApolo1100* fr_EntryFormApolo1100 = nullptr;
inline Tfr_EntryFormApolo1300* fr_EntryFormApolo1300 = nullptr;
