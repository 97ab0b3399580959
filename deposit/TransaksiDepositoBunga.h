#pragma once
// The teller pays out a time deposit's monthly interest net of tax: in
// cash ("300"), to a savings account ("301") or through a GL account
// ("302"). The save checks the cash closing, the accounts, the office and
// the teller's limit, asks for confirmation and, when needed, an
// authoriser ("TRANSAKSI_DEP"); its transaction first locks the deposit and
// reads the month's interest again, so the same interest is never paid
// twice. A matured automatic roll-over is then handed to the roll-over
// dialog.
//
// Tfr_TransaksiDepositoBungaPokok adds the interest to the principal
// instead ("304"); it shares this screen and differs where noted.

#include "core/AmountInput.h"
#include "core/SaveScript.h"
#include "deposit/DepositTellerScreen.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

class Tfr_TransaksiDepositoBunga : public DepositTellerScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiDepositoBunga(QWidget* parent = nullptr) : Tfr_TransaksiDepositoBunga(parent, false) {}

    QGroupBox* grp_data_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_kode_kolektor = nullptr;
    AmountInput* jml_penarikan = nullptr;
    AmountInput* jml_adm_penutupan = nullptr;
    QPushButton* bt_hitung_bunga = nullptr;
    AmountInput* jml_total_terima = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    AmountInput* jml_saldo_transaksi = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_rollover = nullptr;
    QPushButton* bt_save = nullptr;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void cb_kode_transaksiClick();
    void no_rekeningExit();
    void bt_search_rek_depositoClick();
    void jml_pajakChange();
    void bt_hitung_bungaClick();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_rolloverClick();

protected:
    Tfr_TransaksiDepositoBunga(QWidget* parent, bool toPrincipal);

private:
    void buildControls();
    void fillFromRow(const zdb::SqlQuery& q);
    void setDescription();
    bool saveGuards(Amount& tellerLimit);
    bool authorise(Amount tellerLimit, QString& approver, QString& noticeText);

    const bool toPrincipal_;
    QTime jam_;
    QString accrual_;
    QString verifikasiTransaksi_;
    Amount loadedInterest_;   // the month's interest not yet paid, as loaded
    QString lastCodeText_, lastAccount_, lastName_, lastSavings_, lastCoa_;
    Amount lastTotal_;
    // What "Simpan" does after its save (or with none to run).
    void saved(SaveOutcome outcome);
    // The save of the payment on screen, kept until its outcome is known
    // (core/SaveScript.h).
    SaveAction save_{QStringLiteral("fr_TransaksiDepositoBunga")};
};

inline Tfr_TransaksiDepositoBunga* fr_TransaksiDepositoBunga = nullptr;
