#pragma once
// What the deposit teller screens (principal, interest payment, interest to
// principal) share: the code list with each code's cash-or-transfer kind,
// the box of the deposit's data, the closing question of a changed screen
// and the validation line of the last posting.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "deposit/TellerSteps.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class DepositTellerScreen : public Tfr_template {
    Q_OBJECT
public:
    QGroupBox* grp_jenis_transaksi = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;
    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_deposito = nullptr;
    QLineEdit* nm_produk = nullptr;
    QDoubleSpinBox* jml_suku_bunga = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat_nasabah = nullptr;
    QPushButton* bt_foto_ttd = nullptr;
    QDateEdit* tgl_register = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QLineEdit* No_bilyet = nullptr;
    AmountInput* jml_nominal = nullptr;
    AmountInput* jml_bunga = nullptr;
    AmountInput* jml_pajak = nullptr;
    QPushButton* bt_validasi = nullptr;
    QPushButton* bt_cancel = nullptr;
    // The savings account of a transfer to or from savings, and the GL
    // account of a transfer through the ledger.
    QWidget* pn_rek_tab = nullptr;
    QGroupBox* grp_rek_tujuan = nullptr;
    QLineEdit* no_rek_sumber_tujuan = nullptr;
    QToolButton* bt_search_rek_sumber_tujuan = nullptr;
    QLineEdit* nm_rek_sumber_tujuan = nullptr;
    QLabel* lbl22 = nullptr;
    AmountInput* jml_saldo_simpanan = nullptr;
    QWidget* pn_COA = nullptr;
    QGroupBox* grp_rek_coa = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;

    zdb::SqlQuery MyQDepKodeTransaksi;

    // The code chosen.
    QString kodeTransaksi() const;

public slots:
    void bt_cancelClick();
    void bt_foto_ttdClick();
    void no_rek_sumber_tujuanExit();
    void bt_search_rek_sumber_tujuanClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();

protected:
    DepositTellerScreen(QWidget* parent, const QString& name, const QString& caption);
    // FormCloseQuery: a changed screen asks "Batalkan Perubahan Data ?".
    void done(int result) override;

    // Creates the boxes "Jenis Transaksi" and "Data Rekening", and the
    // buttons "Validasi" and "Keluar".
    void buildDepositBoxes();
    // Creates the savings box "OB Ke Rekening Tabungan" and the GL box
    // "Kode Perkiraan (COA)" on their panels.
    void buildTransferBoxes();
    // Fills the code list with the codes of `where` and chooses `initial`.
    void openCodes(const QString& where, const QString& initial);
    // The code's text in the list and its cash-or-transfer kind.
    QString codeText() const;
    QString codeTob() const;
    // Logs and prints the validation line; "Validasi" stays enabled when
    // DEP_CETAK_ULANG_VALIDASI is "YA".
    void printValidation(const QString& logText, const deposit::ValidationLine& v);
};
