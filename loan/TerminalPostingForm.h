#pragma once
// The form shared by the postings that end a loan's ordinary life from its
// masters: the write-off and the transfer to foreclosed collateral. Both
// load an eligible loan with its facts, arrears and bills, propose its whole
// outstanding principal, and save one script whose first statement locks the
// loan and checks it again. A save's token is kept until the server has told
// whether it was booked. The master reads form Tag 2 as "a posting was
// saved".

#include "loan/InstalmentStore.h"
#include "loan/LoanAccountGroup.h"
#include "loan/LoanPostingForm.h"
#include "loan/rules/InstalmentRules.h"
#include "loan/rules/TerminalStates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

class TerminalPostingForm : public LoanPostingForm {
    Q_OBJECT
public:
    // `withInterest` adds the interest field (jml_setor_bunga) that the
    // transfer carries over.
    TerminalPostingForm(const char* formName, const QString& caption, const QString& totalCaption, bool withInterest,
                        QWidget* parent);

    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit *nm_produk = nullptr, *nasabah_id = nullptr, *nm_nasabah = nullptr, *alamat_nasabah = nullptr;
    QLineEdit *jml_pinjaman = nullptr, *jml_angsuran = nullptr, *type_kredit = nullptr;
    QDateEdit *tgl_realisasi = nullptr, *tgl_jt_tempo = nullptr;
    QLineEdit* jml_sisa_pinjaman = nullptr;
    QLabel* lbl_group3 = nullptr;
    QLineEdit* nm_group3 = nullptr;

    QGroupBox* grp_tunggakan = nullptr;
    QLineEdit *jml_tunggakan_pokok = nullptr, *jml_tunggakan_bunga = nullptr, *jml_tunggakan_denda = nullptr,
              *jml_tunggakan_adm = nullptr;
    QGroupBox* grp_tagihan = nullptr;
    QLineEdit *jml_tagihan_pokok = nullptr, *jml_tagihan_bunga = nullptr, *jml_tagihan_denda = nullptr,
              *jml_tagihan_adm = nullptr;
    QGroupBox* grp_info_pelunasan = nullptr;
    QLineEdit *jml_pelunasan_pokok = nullptr, *jml_pelunasan_bunga = nullptr;

    QGroupBox* grp_setoran = nullptr;
    QLineEdit *jml_setoran_all = nullptr, *jml_setelah_transaksi = nullptr;

    QGroupBox* grp_rincian_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QSpinBox* angsuran_ke = nullptr;
    QLineEdit* jml_setor_pokok = nullptr;
    QLineEdit* jml_setor_bunga = nullptr;  // the transfer only
    QComboBox* cb_kolek = nullptr;
    QLineEdit* keterangan = nullptr;

    QPushButton *bt_reset = nullptr, *bt_riwayat = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    // The first row of the last saved posting (0 before any).
    qint64 LastSettlementId() const { return lastSettlementId_; }

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void no_rekeningExit();
    void bt_search_rekClick();
    void bt_saveClick();

protected:
    // What the posting refuses to load, in the screen's order.
    virtual std::optional<QString> loanRefusal(const loan::rules::TerminalFlags& flags) const = 0;
    // The loan picker's extra condition.
    virtual QString pickerCondition() const = 0;
    // The condition on the loan's rows of the business date that earns the
    // "already a transaction today" warning (fixed text, no input).
    virtual QString sameDayRows() const = 0;
    // The proposed amounts and description of a loan just shown.
    virtual void proposeAmounts(const loan::PaymentLoan& l, const loan::rules::ArrearsAndBill& bills) = 0;
    // The hint of the principal field (the loan principal account).
    virtual QString principalAccount(const loan::PaymentLoan& l) const = 0;
    // The checks and questions of "Simpan" after the pending case; runs
    // runSave() when everything is ready.
    virtual void save() = 0;

    // Sends the script as this screen's save; `settlementId` is the first row.
    void runSave(const QStringList& script, qint64 settlementId);
    void setGroupsEnabled(bool enabled);

    LoanAccountGroup account_;

private:
    void resetScreen();
    void showLoan(const loan::PaymentLoan& l);
    void sameDayWarning();
    QList<QLineEdit*> amountFields() const;
    void saved(SaveOutcome outcome);

    qint64 lastSettlementId_ = 0;
    qint64 savingSettlementId_ = 0;
};
