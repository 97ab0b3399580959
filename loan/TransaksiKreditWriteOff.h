#pragma once
// "Transaksi Kredit Write Off": a bad loan written off the balance sheet.
// Its whole outstanding principal is charged against the loan-loss
// allowance and carried on the off-balance books; the loan becomes written
// off and its customer is blacklisted; with automatic verification of loan
// transactions the journal is written too. All of it is one transaction
// whose first statement locks the loan and checks it again, so a loan is
// written off once. The screen has no menu item: the write-off master
// opens it, and reads form Tag 2 as "a write-off was saved".

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/InstalmentStore.h"
#include "loan/WriteOffStore.h"
#include "loan/rules/InstalmentRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

class Tfr_TransaksiKreditWriteOff : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiKreditWriteOff(QWidget* parent = nullptr);
    ~Tfr_TransaksiKreditWriteOff() override;

    static constexpr const char* kFormName = "fr_TransaksiKreditWriteOff";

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
    QComboBox* cb_kolek = nullptr;
    QLineEdit* keterangan = nullptr;

    QPushButton *bt_reset = nullptr, *bt_riwayat = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    // The first row of the last saved write-off (0 before any).
    qint64 LastSettlementId() const { return lastSettlementId_; }

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void no_rekeningExit();
    void bt_search_rekClick();
    void jml_setoran_allExit();
    void bt_riwayatClick();
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    void resetScreen();
    void setGroupsEnabled(bool enabled);
    // Loads a loan found eligible: its facts, arrears and bills, the amount.
    void showLoan(const loan::PaymentLoan& l);
    void sameDayWarning();
    void proposeReceipt();
    QList<QLineEdit*> amountFields() const;

    // The write-off being saved: its token is kept until the server has
    // told whether it was booked.
    void saved(SaveOutcome outcome);

    loan::PaymentLoan loan_;
    qint64 lastSettlementId_ = 0;
    SaveAction save_{QString::fromLatin1(kFormName)};
    qint64 savingSettlementId_ = 0;
};

inline Tfr_TransaksiKreditWriteOff* fr_TransaksiKreditWriteOff = nullptr;
