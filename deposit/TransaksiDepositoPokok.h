#pragma once
// The teller's screen for the principal of a time deposit: the placement of
// a new deposit (in cash, from the customer's savings, through a GL
// account) and the withdrawal of the whole principal at or after maturity,
// or as an early break before it, with the break or extra-days interest and
// its tax.
//
// The save checks the teller's cash closing and cash account, the pledge,
// the office, the amounts, the accounts of the journal and the savings
// balance, asks for confirmation and, when needed, for an authoriser's
// approval ("TRANSAKSI_DEP"); it then writes the posting in one transaction,
// which first locks the deposit and checks its balance, pledge and the
// closing time again on the server, and offers the validation line.

#include "core/AmountInput.h"
#include "core/SaveScript.h"
#include "deposit/DepositTellerScreen.h"
#include "deposit/rules/DepositRules.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>
#include <QToolButton>

class Tfr_TransaksiDepositoPokok : public DepositTellerScreen {
    Q_OBJECT
public:
    explicit Tfr_TransaksiDepositoPokok(QWidget* parent = nullptr);

    QGroupBox* grp_data_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    AmountInput* jml_setoran = nullptr;
    AmountInput* jml_penarikan = nullptr;
    AmountInput* jml_adm_penutupan = nullptr;
    QDoubleSpinBox* jml_bunga_break = nullptr;
    QLabel* label_bunga_break = nullptr;
    AmountInput* bunga_break = nullptr;
    QLabel* label_pajak_break = nullptr;
    AmountInput* pajak_break = nullptr;
    QSpinBox* jml_hari = nullptr;
    QPushButton* bt_break = nullptr;
    QPushButton* bt_add_bunga = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    AmountInput* jml_total_terima = nullptr;
    AmountInput* jml_saldo_transaksi = nullptr;
    QCheckBox* Check_Bunga_Normal = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_save = nullptr;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void cb_kode_transaksiClick();
    void no_rekeningExit();
    void bt_search_rek_depositoClick();
    void jml_setoranChange();
    void bt_breakClick();
    void bt_add_bungaClick();
    void jml_bunga_breakExit();
    void Check_Bunga_NormalClick();
    void bt_saveClick();
    void bt_validasiClick();

private:
    void buildControls();
    // The fields of a deposit as its row and the picker's row give them.
    struct DepositRow {
        QString no_rekening, kode_produk, nasabah_id, nama_nasabah, alamat, no_alternatif, verifikasi;
        Amount suku_bunga, saldo_akhir_pokok, saldo_akhir_bunga, saldo_akhir_pajak, jml_deposito;
        QDate tgl_registrasi, tgl_jt;
    };
    // The row of the account of a deposit query (its columns and the
    // customer's name and address).
    static DepositRow depositRowOf(const zdb::SqlQuery& q);
    void fillDeposit(const DepositRow& r);
    // The withdrawal part of a load: principal paid out, pledge, the
    // interest of the break or the extra days. False after a refusal.
    bool prepareWithdrawal(bool fromPicker);
    // A loan pledging the deposit still has principal outstanding: refused
    // with its number.
    bool pledgeRefused();
    void setDescription();
    void proposeReceiptNumber();
    void applyTransactionHours();
    deposit::rules::InterestInput interestInput();
    void applyInterest(const std::optional<deposit::rules::InterestFigures>& f, bool isBreak);
    bool placement() const;
    bool withdrawal() const;
    bool beforeMaturity() const;
    // The guards of the save, in order; false after a refusal.
    bool saveGuards(bool& datesDiffer, Amount& tellerLimit);
    // The approvals; false when declined or not given.
    bool authorise(bool datesDiffer, Amount tellerLimit, QString& approver, QString& noticeText);
    QString requestText(bool withRegisterDate) const;
    QString transactionLog() const;
    // What "Simpan" does with the outcome of its save.
    void saved(SaveOutcome outcome);

    QTime jam_;                 // the transaction time of the form
    QString accrual_;           // DEP_TRANSAKSI_ACCRUAL
    QString verifikasiTransaksi_;  // DEP_VERIFIKASI_TRANSAKSI
    QString lastCodeText_;      // the code and account of the last saved posting
    QString lastAccount_;
    QString lastName_;
    QString lastSavings_;
    QString lastCoa_;
    Amount lastTotal_;
    // The save of the posting on screen, kept until its outcome is known
    // (core/SaveScript.h).
    SaveAction save_{QStringLiteral("fr_TransaksiDepositoPokok")};
    QString savingSavingsAccount_;  // the savings account the posting moves
};

inline Tfr_TransaksiDepositoPokok* fr_TransaksiDepositoPokok = nullptr;
