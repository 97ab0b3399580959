#pragma once
// "Transaksi Pembayaran dan Pengakuan Pendapatan Asuransi": per loan and kind
// of insurance amount, the payment of the insurance deposit to the insurer
// (a difference of up to 10,000 becomes other income or other cost), the
// commission income and the additional premium. The deposit balance is
// derived from the loan's amount and the earlier records, shown, and read
// again under the loan's lock when the record is saved.

#include "cash/rules/InsuranceRules.h"
#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_TransaksiPendapatanAsuransi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPendapatanAsuransi(QWidget* parent = nullptr);

    QComboBox* cb_kode_transaksi = nullptr;  // data: kode_trans
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_bukti = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QComboBox* cb_kode_sandi = nullptr;      // data: kode_sandi
    QLineEdit* no_rekening = nullptr;
    QLineEdit* nama_nasabah = nullptr;
    QToolButton* bt_rekening = nullptr;
    QLineEdit* jml_asuransi = nullptr;
    QLineEdit* jml_saldo_titipan_asuransi = nullptr;
    QLabel* lbl_komisi = nullptr;
    QLineEdit* jml_komisi = nullptr;
    QLineEdit* jml_premi_tambahan = nullptr;
    QLabel* lbl_pembayaran = nullptr;
    QLineEdit* jml_pembayaran = nullptr;
    QLabel* lbl_pendapatan_lain = nullptr;
    QLineEdit* jml_pendapatan_lain = nullptr;
    QLabel* lbl_biaya_lain = nullptr;
    QLineEdit* jml_biaya_lain = nullptr;
    QLineEdit* kode_perk = nullptr;
    QLineEdit* nama_perk = nullptr;
    QToolButton* bt_perk = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;  // "Cancel"
    QPushButton* bt_reset = nullptr;

public slots:
    void FormCreate() override;
    void recompute();
    void jml_pembayaranChange();
    void no_rekeningExit();
    void bt_rekeningClick();
    void kode_perkExit();
    void bt_perkClick();
    void bt_saveClick();

protected:
    void done(int result) override;

private:
    QString kodeTrans() const;
    QString kodeSandi() const;
    void applyLayout();
    bool loanAccepted(const QString& account);
    bool gettingReady_ = false;
};
