#pragma once
// "Transaksi Pembayaran Insentif Deposito": an incentive for a time deposit
// booked as its transaction cost. One save raises the deposit's fee columns,
// adds a fee row and writes the journal (transaction cost debited,
// incentive credited) in one transaction; then the teller prints the
// validation line. The amount, the GL roles and the balance of the journal
// are checked before anything is written; the closing hour is checked with
// the server's time when the deposit is chosen and again at the save.

#include "deposit/DepositTellerScreen.h"
#include "core/SaveScript.h"

#include <QSpinBox>

class Tfr_TransaksiPembayaranInsentifDEP : public DepositTellerScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPembayaranInsentifDEP(QWidget* parent = nullptr);
    ~Tfr_TransaksiPembayaranInsentifDEP() override;

    QSpinBox* jml_jangka_waktu = nullptr;
    QGroupBox* grp_transaksi = nullptr;
    QDateEdit* dtp_transaksi = nullptr;
    QLineEdit* e_kuitansi = nullptr;
    AmountInput* jml_biaya = nullptr;
    AmountInput* total = nullptr;
    QLineEdit* e_keterangan = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_save = nullptr;

public slots:
    void bt_resetClick();
    void bt_search_rek_depositoClick();
    void jml_biayaChange();
    void bt_saveClick();
    void bt_validasiClick();

protected:
    void FormCreate() override;

private:
    void buildControls();
    // The closing hour of the user's branch on the transaction date against
    // the server's time: false after the warning.
    bool beforeClosing();
    void saved(SaveOutcome outcome);

    SaveAction save_{QStringLiteral("fr_TransaksiPembayaranInsentifDEP")};
    QTime jam_;
    QString lastCodeText_, lastAccount_, lastName_, lastReceipt_;
    Amount lastTotal_;
};

inline Tfr_TransaksiPembayaranInsentifDEP* fr_TransaksiPembayaranInsentifDEP = nullptr;
