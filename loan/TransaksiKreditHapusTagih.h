#pragma once
// "Transaksi Kredit Hapus Tagih": the bank gives up collecting the
// written-off principal still carried off balance. The cancellation row,
// the loan's claim-cancelled columns, its balances and the journal (posted
// by the database's loan posting procedure) are one transaction whose first
// statement locks the loan and holds the amount to what is still carried,
// so one balance is never cancelled twice. An amount above the user's
// non-cash limit, or a back date, needs an approver ("HAPUS_TAGIH_KREDIT").
// The screen has no menu item: the claim-cancellation master opens it, and
// reads form Tag 2 as "a cancellation was saved".

#include "loan/LoanAccountGroup.h"
#include "loan/LoanPostingForm.h"
#include "loan/RecoveryStore.h"

#include <QPushButton>

class Tfr_TransaksiKreditHapusTagih : public LoanPostingForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiKreditHapusTagih(QWidget* parent = nullptr);
    ~Tfr_TransaksiKreditHapusTagih() override;

    static constexpr const char* kFormName = "fr_TransaksiKreditHapusTagih";

    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QGroupBox* grp_info_pelunasan = nullptr;
    QLineEdit *jml_pelunasan_pokok = nullptr, *jml_pelunasan_bunga = nullptr, *jml_pelunasan_denda = nullptr;
    QGroupBox* grp_rincian_transaksi = nullptr;
    QLineEdit* jml_setor_pokok = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit *no_kwitansi = nullptr, *keterangan = nullptr;
    QPushButton *bt_reset = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    // The row of the last saved cancellation (0 before any).
    qint64 LastKretransId() const { return lastKretransId_; }

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void no_rekeningExit();
    void bt_search_rekClick();
    void bt_saveClick();
    void bt_cancelClick();

private:
    void resetScreen();
    void setGroupsEnabled(bool enabled);
    void showLoan(const loan::PaymentLoan& l, bool picked);
    void saved(SaveOutcome outcome);

    LoanAccountGroup account_;
    qint64 savingKretransId_ = 0;
    qint64 lastKretransId_ = 0;
};

inline Tfr_TransaksiKreditHapusTagih* fr_TransaksiKreditHapusTagih = nullptr;
