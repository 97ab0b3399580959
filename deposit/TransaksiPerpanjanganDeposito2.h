#pragma once
// The roll-over of a time deposit: a new value date, term, maturity and
// rate, with a history row that keeps the old ones; no money moves, so no
// deposit row and no journal. A date other than the old maturity, after
// the business date or on another day of the month than the registration,
// or a new rate, needs an authoriser ("TRANSAKSI_DEP"). The save locks the
// deposit and checks again, inside its transaction, that the deposit was
// not rolled over in the same month already.
//
// The interest screens open it as a dialog for a matured automatic
// roll-over, filled by them (HandOver); it answers Tag 2 when saved.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/money/Amount.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

class Tfr_TransaksiPerpanjanganDeposito2 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPerpanjanganDeposito2(QWidget* parent = nullptr);
    ~Tfr_TransaksiPerpanjanganDeposito2() override;

    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_deposito = nullptr;
    QLineEdit* nm_produk = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat_nasabah = nullptr;
    QDateEdit* tgl_register = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    AmountInput* jml_nominal = nullptr;
    AmountInput* jml_bunga = nullptr;
    AmountInput* jml_pajak = nullptr;
    QGroupBox* grp_history = nullptr;
    QDateEdit* tgl_valuta_tarakhir = nullptr;
    QSpinBox* jkw_terakhir = nullptr;
    QDateEdit* tgl_jt_tempo_terakhir = nullptr;
    QDoubleSpinBox* suku_bunga_terakhir = nullptr;
    QGroupBox* grp_data_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QSpinBox* jkw_baru = nullptr;
    QDateEdit* tgl_jt_tempo_baru = nullptr;
    QDoubleSpinBox* suku_bunga_baru = nullptr;
    QSpinBox* perpanjangan_ke = nullptr;
    QSpinBox* akumulasi_point = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QPushButton* bt_desain = nullptr;
    QPushButton* bt_cetak2 = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // What an interest screen hands over for a matured automatic roll-over.
    struct HandOver {
        QString no_rekening, nm_produk, nasabah_id, nm_nasabah, alamat_nasabah;
        QDate tgl_register, tgl_jt_tempo, tgl_transaksi;
    };
    // Fills the screen from the deposit row and the interest screen's
    // fields, the account fixed; raises zdb::DbError.
    void handOver(const HandOver& h);

public slots:
    void FormCreate() override;
    void no_rekeningExit();
    void bt_search_rek_depositoClick();
    void jkw_baruChange();
    void bt_saveClick();
    void bt_cancelClick();
    // The roll-over advice of the saved roll-over (deposit/RolloverAdvice.h).
    void bt_cetakClick();
    void bt_cetak2Click();
    void bt_desainClick();

protected:
    void done(int result) override;

private:
    void buildControls();
    // Loads the deposit's row into the fields; false (after the warning)
    // when it was rolled over in this month already.
    bool loadDeposit(const QString& account, bool fromPicker);
    QString requestText() const;
    // Asks for the advice paper, then prints, mails or designs the advice.
    void printAdvice(int output);
    void saved();
    bool authorised();
    // The save of the roll-over on screen, kept until its outcome is known
    // (core/SaveScript.h).
    SaveAction save_{QStringLiteral("fr_TransaksiPerpanjanganDeposito2")};
};

inline Tfr_TransaksiPerpanjanganDeposito2* fr_TransaksiPerpanjanganDeposito2 = nullptr;
