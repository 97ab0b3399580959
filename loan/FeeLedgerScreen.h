#pragma once
// The shared layout and flow of the three fee-ledger teller screens
// (notary, insurance, handling cost): load a loan typed or picked, choose
// the code, type the voucher and the amount, choose the GL account of the
// other side, save, then print the validation line. Each save is one
// transaction that locks the loan, reads the money held again, writes the
// ledger row and has the server post its journal; after a save the screen
// stays locked until "Reset Form". The three screens are thin units over
// this class (Tfr_TransaksiPembayaranNotaris, Tfr_TransaksiPembayaranAsuransi,
// Tfr_TransaksiBiayaPenanganan).

#include "core/FormTemplate.h"
#include "loan/FeeLedgerStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>

// A code list that says when it is about to drop down (the notary's codes
// are read then).
class DropDownComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
signals:
    void droppingDown();
};

// The GL picker of the fee screens: every account, or while
// LIMIT_KODE_PERK_TRANS is "YA" the loan module's listed ones; the choice
// fills the code and its trimmed name. False when nothing was chosen.

class FeeLedgerScreen : public Tfr_template {
    Q_OBJECT
public:
    ~FeeLedgerScreen() override;

    QGroupBox* grp_rekening = nullptr;
    QLineEdit* e_no_rekening = nullptr;
    QToolButton* bt_cari = nullptr;
    QLineEdit *e_nasabah_id = nullptr, *e_nama = nullptr, *e_alamat = nullptr, *jml_pinjaman = nullptr, *e_jk_waktu = nullptr;
    QDateEdit *tgl_realisasi = nullptr, *tgl_jatuh_tempo = nullptr;
    QLineEdit* jml_saldo = nullptr;            // "Sisa Titipan" (notary, insurance), "Saldo" (handling cost)
    QLineEdit* jml_fee_base = nullptr;         // notary: "Fee Base"

    QGroupBox* grp_jenis = nullptr;
    DropDownComboBox* cb_kode_transaksi = nullptr;
    QComboBox* cb_jenis_asuransi = nullptr;    // insurance
    DropDownComboBox* cb_jenis_pengurusan = nullptr;  // handling cost
    QLineEdit *e_kode_asuransi = nullptr, *e_nama_asuransi = nullptr;  // insurance

    QGroupBox* grp_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* e_kuitansi = nullptr;
    QLineEdit* e_keterangan = nullptr;
    QLabel* lbl_jumlah = nullptr;
    QLineEdit* jml = nullptr;                  // notary "Jumlah"
    QLineEdit* jml_biaya = nullptr;            // insurance and handling cost "Jumlah Transaksi"
    QLabel* lbl_fee = nullptr;
    QLineEdit* jml_fee = nullptr;              // insurance "Fee Polis" (301)
    QLineEdit* jml_total = nullptr;            // "Total" (notary, insurance)
    QLineEdit* jml_saldo_setelah = nullptr;    // handling cost "Saldo Setelah Transaksi"

    QGroupBox* grp_coa = nullptr;
    QLineEdit *e_kode_perkiraan = nullptr, *e_nama_perkiraan = nullptr;
    QToolButton* bt_search_kode_perkiraan = nullptr;

    QGroupBox* grp_detail = nullptr;           // notary "Detail Titipan"
    QTableWidget* DBGrid1 = nullptr;

    QPushButton *bt_reset = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    // What the last save left for the validation line.
    qint64 LastRowId() const { return lastId_; }
    const QString& LastValidationText() const { return lastValidation_; }

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void bt_cariClick();
    void e_no_rekeningExit();
    void cb_kode_transaksiDropDown();
    void cb_kode_transaksiClick();
    void cb_jenis_pengurusanDropDown();
    void e_kode_perkiraanExit();
    void bt_search_kode_perkiraanClick();
    void jmlChange();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_cancelClick();

protected:
    FeeLedgerScreen(loan::rules::FeeLedger ledger, const char* formName, const QString& caption, QWidget* parent);
    void done(int result) override;

private:
    void buildControls();
    QString formName() const { return objectName(); }
    QString code() const;
    QLineEdit* amountField() const;
    Amount amount() const;
    Amount total() const;
    void loadLoan();
    void showLoanFields(const loan::FeeLoan& l);
    void refreshDescription();
    void refreshBalance();
    void reopenDeductions();
    void setEditable(bool editable);
    std::vector<loan::NotaryDeduction> chosenDeductions() const;

    loan::rules::FeeLedger ledger_;
    loan::FeeLoan loan_;
    QString office_;
    QTime saveTime_;
    qint64 lastId_ = 0;
    QString lastValidation_;
    bool building_ = true;
};
