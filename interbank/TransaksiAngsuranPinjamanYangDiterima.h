#pragma once
// "Transaksi Angsuran Pinjaman Yang Diterima": a repayment to the lender
// of a borrowing received: an instalment of principal and interest, with a
// penalty if any, or ("Pelunasan") the whole outstanding principal. The
// amounts are proposed from the arrears, checked against the schedule, and
// one save locks the borrowing, runs the checks again under the lock,
// writes the repayment row with the share of its interest that settles
// accrued interest payable, and recomputes balance, status and payoff
// date; the server journals a verified repayment in the same transaction,
// and the screen says so when that journal is missing.

#include "interbank/BorrowingDesk.h"
#include "interbank/BorrowingStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

class AmountInput;

class Tfr_TransaksiAngsuranPinjamanYangDiterima : public BorrowingDesk {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAngsuranPinjamanYangDiterima(QWidget* parent = nullptr);
    ~Tfr_TransaksiAngsuranPinjamanYangDiterima() override;

    QComboBox* cb_kode_trans = nullptr;
    QLineEdit *no_rekening = nullptr, *nm_bank = nullptr, *no_rek_bank = nullptr, *nm_integrasi = nullptr;
    QPushButton* bt_search_no_rekening = nullptr;
    QDateEdit *tgl_mulai = nullptr, *tgl_jt_tempo = nullptr, *tgl_transaksi = nullptr;
    QSpinBox *jk_waktu = nullptr, *ang_ke = nullptr, *batch_id = nullptr;
    AmountInput *jml_tunggakan_pokok = nullptr, *jml_tunggakan_bunga = nullptr, *jml_tunggakan_denda = nullptr;
    QGroupBox* gb_pelunasan = nullptr;
    AmountInput *lunas_pokok = nullptr, *lunas_bunga = nullptr, *lunas_denda = nullptr;
    QLineEdit* no_bukti = nullptr;
    AmountInput *jml_pokok = nullptr, *jml_bunga = nullptr, *jml_denda = nullptr, *jml_total = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QGroupBox* gb_coa = nullptr;
    QLineEdit *kode_perkiraan = nullptr, *nm_kode_perkiraan = nullptr;
    QPushButton* bt_kode = nullptr;
    QPushButton *bt_reset = nullptr, *bt_get_pelunasan = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    QString code() const;
    qint64 LastRepaymentId() const { return lastId_; }

public slots:
    void cb_kode_transClick();
    void no_rekeningExit();
    void bt_search_no_rekeningClick();
    void kode_perkiraanExit();
    void bt_kodeClick();
    void bt_get_pelunasanClick();
    void jml_pokokChange();
    void bt_saveClick();

protected:
    void FormCreate() override;

private:
    void acceptAccount(const interbank::AbpAccount& a, bool typed);
    Amount arrearsPokok_, arrearsBunga_;
    void setMemo();
    void saved(SaveOutcome outcome);

    interbank::AbpAccount account_;
    interbank::RepaymentSave saving_;
    QString accountBranch_, userBranch_;
    QTime serverTime_;
    qint64 lastId_ = 0;
};

inline Tfr_TransaksiAngsuranPinjamanYangDiterima* fr_TransaksiAngsuranPinjamanYangDiterima = nullptr;
