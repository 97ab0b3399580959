#pragma once
// The teller screens of the fees paid after a loan's disbursement: the
// provision, administration and transaction-cost payment (in cash, from a
// savings account or from a GL account) and the incentive payment (a
// transaction cost the bank bears, from the cost payable account). Both
// pick the loan and its disbursement, take the amounts and save one
// transaction (loan/FeePaymentStore.h); after a save the validation line can
// be printed and the screen stays locked until "Reset Form". The two screens
// are thin units over this class (Tfr_TransaksiPembayaranProvisi,
// Tfr_TransaksiPembayaranInsentif).

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/FeeLedgerStore.h"
#include "loan/rules/FeePayment.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

class FeePaymentScreen : public Tfr_template {
    Q_OBJECT
public:
    QGroupBox* grp_rekening = nullptr;
    QLineEdit* e_no_rekening = nullptr;
    QToolButton* bt_cari = nullptr;
    QLineEdit *e_nasabahid = nullptr, *e_nama = nullptr, *e_alamat = nullptr, *e_plafond = nullptr, *e_jkw = nullptr;
    QDateEdit *dtp_realisasi = nullptr, *dtp_jthtempo = nullptr;

    QGroupBox* grp_transaksi = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;
    QDateEdit* dtp_transaksi = nullptr;
    QLineEdit* e_kuitansi = nullptr;
    QLineEdit* trans_id_source = nullptr;
    QToolButton* bt_cari_realisasi = nullptr;
    QLineEdit *jml_provisi = nullptr, *jml_adm = nullptr, *jml_biaya = nullptr, *total = nullptr;
    QLineEdit* e_keterangan = nullptr;

    QGroupBox* grp_tabungan = nullptr;  // "OB Dari Rekening Tabungan" (provision)
    QLineEdit *e_rek_sumber_tujuan = nullptr, *e_rek_sumber_tujuan1 = nullptr, *e_saldo_simpanan = nullptr;
    QToolButton* bt_search_rek_sumber_tujuan = nullptr;

    QGroupBox* grp_coa = nullptr;       // "Kode Perkiraan (COA)" (hidden on the incentive)
    QLineEdit *e_kode_perkiraan = nullptr, *e_definisi_perkiraan = nullptr;
    QToolButton* bt_search_kode_perkiraan = nullptr;

    QGroupBox* grp_kantor = nullptr;    // "Pilih Kantor" (incentive)
    QLineEdit *kode_kantor = nullptr, *nm_kantor = nullptr;
    QToolButton* bt_kode_kantor = nullptr;

    QPushButton *bt_reset = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    // The last validation line printed.
    const QString& LastValidationText() const { return lastValidation_; }

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void bt_cariClick();
    void bt_cari_realisasiClick();
    void cb_kode_transaksiClick();
    void e_rek_sumber_tujuanExit();
    void bt_search_rek_sumber_tujuanClick();
    void e_kode_perkiraanExit();
    void bt_search_kode_perkiraanClick();
    void bt_kode_kantorClick();
    void kode_kantorExit();
    void jml_provisiChange();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_cancelClick();

protected:
    FeePaymentScreen(bool incentive, const char* formName, const QString& caption, QWidget* parent);
    void done(int result) override;

private:
    void buildControls();
    loan::rules::FeeSource source() const;
    QString kindText() const { return cb_kode_transaksi->currentText(); }
    bool approve(const QString& key, const QString& subject, const QString& firstLine);
    void setEditable(bool editable);
    void saved(SaveOutcome outcome);
    qint64 disbursementId() const;

    bool incentive_;
    loan::FeeLoan loan_;
    QString norekTabungan_;
    QTime saveTime_;
    QString approver_;
    QString lastValidation_;
    SaveAction save_;
    bool building_ = true;
};
