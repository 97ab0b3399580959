#pragma once
// "Transaksi Angsuran Kredit WO": money collected on a written-off loan,
// booked by the teller in cash (900), from the customer's savings (910) or
// through a GL account (920). "Simpan" checks, asks an authoriser when the
// total passes the teller's limit or the date is a back date, and books the
// recovery row, the savings withdrawal and (with automatic verification)
// the journal in one transaction whose first statement locks the loan;
// "Validasi" prints the validation line. The screen stays open after a
// save.

#include "loan/InstalmentStore.h"
#include "loan/LoanAccountGroup.h"
#include "loan/LoanPostingForm.h"
#include "loan/RecoveryStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

class Tfr_TransaksiAngsuranKreditWO : public LoanPostingForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAngsuranKreditWO(QWidget* parent = nullptr);
    ~Tfr_TransaksiAngsuranKreditWO() override;

    static constexpr const char* kFormName = "fr_TransaksiAngsuranKreditWO";

    QGroupBox* grp_jenis_transaksi = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;
    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit *nm_produk = nullptr, *nasabah_id = nullptr, *nm_nasabah = nullptr, *alamat_nasabah = nullptr;
    QLineEdit *jml_pinjaman = nullptr, *jml_angsuran = nullptr, *type_kredit = nullptr;
    QDateEdit *tgl_realisasi = nullptr, *tgl_jt_tempo = nullptr;
    QLineEdit* jml_sisa_pinjaman = nullptr;
    QLabel* lbl_group3 = nullptr;
    QLineEdit* nm_group3 = nullptr;
    QGroupBox* grp_info_pelunasan = nullptr;
    QLineEdit *jml_pelunasan_pokok = nullptr, *jml_pelunasan_bunga = nullptr, *jml_pelunasan_denda = nullptr;
    QGroupBox* grp_setoran = nullptr;
    QLineEdit* jml_setoran_all = nullptr;
    QGroupBox* grp_rincian_transaksi = nullptr;
    QLineEdit *jml_setor_pokok = nullptr, *jml_setor_bunga = nullptr, *jml_setor_denda = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_kode_kolektor = nullptr;
    QSpinBox* angsuran_ke = nullptr;
    QComboBox* cb_kolek = nullptr;
    QLineEdit* keterangan = nullptr;
    QGroupBox* grp_rek_tujuan = nullptr;
    QLineEdit *no_rek_sumber_tujuan = nullptr, *nm_rek_sumber_tujuan = nullptr, *jml_saldo_simpanan = nullptr;
    QLabel* lbl_saldo_simpanan = nullptr;
    QToolButton* bt_search_rek_sumber_tujuan = nullptr;
    QGroupBox* grp_rek_coa = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr, *bt_reset = nullptr, *bt_validasi = nullptr, *bt_riwayat = nullptr;

    // What the last save left for the print.
    qint64 LastKretransId() const { return lastKretransId_; }
    QString ApproverName() const { return approverName_; }
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void cb_kode_transaksiClick();
    void no_rekeningExit();
    void bt_search_rekClick();
    void jml_setoran_allExit();
    void jml_setor_dendaExit();
    void no_rek_sumber_tujuanExit();
    void bt_search_rek_sumber_tujuanClick();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_saveClick();
    void bt_validasiClick();

private:
    QString code() const;
    QString codeText() const;
    QString codeTob() const;
    void resetScreen();
    void setGroupsEnabled(bool enabled);
    void showLoan(const loan::PaymentLoan& l, const QString& kode_kolektor);
    loan::rules::RecoveryParts parts() const;
    QString activityText(const QString& prefix) const;
    // The counter account of the code: false after its message.
    bool counterAccount(QString& counter);
    bool askAuthoriser(Amount total, loan::rules::RecoveryRow& row);
    void saved(SaveOutcome outcome);

    LoanAccountGroup account_;
    qint64 savingKretransId_ = 0;
    bool savingVerified_ = false;
    qint64 lastKretransId_ = 0;
    QString approverName_;
    QTime timeOfDay_;
    QHash<QString, QVariant> lastPrint_;
};

inline Tfr_TransaksiAngsuranKreditWO* fr_TransaksiAngsuranKreditWO = nullptr;
