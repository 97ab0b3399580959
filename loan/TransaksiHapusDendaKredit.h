#pragma once
// "Transaksi Hapus Denda Kredit": the teller waives all or part of the
// late-payment penalty a running loan owes, under an authoriser's approval
// (never his own). The save is one transaction: the loan is locked and the
// penalty owed read again (a waiver above it is refused), the waiver row
// (code 320, the penalty account as counter account) is written, the
// balances recomputed and the journal's posting queued for the server.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/money/Amount.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>
#include <QToolButton>

class Tfr_TransaksiHapusDendaKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiHapusDendaKredit(QWidget* parent = nullptr);

    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit *nm_produk = nullptr, *nasabah_id = nullptr, *nm_nasabah = nullptr, *alamat_nasabah = nullptr;
    QLineEdit *jml_pinjaman = nullptr, *jml_angsuran = nullptr, *type_kredit = nullptr, *jml_sisa_pinjaman = nullptr;
    QDateEdit *tgl_realisasi = nullptr, *tgl_jt_tempo = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* master_nm_group3 = nullptr;
    QPushButton* bt_foto_ttd = nullptr;

    QGroupBox* grp_rincian_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QLineEdit* jml_saldo_denda = nullptr;
    QSpinBox* angsuran_ke = nullptr;
    QLineEdit* jml_setor_disc_denda = nullptr;
    QLineEdit* keterangan = nullptr;

    QPushButton *bt_validasi = nullptr, *bt_save = nullptr, *bt_reset = nullptr, *bt_cancel = nullptr;

    qint64 LastKretransId() const { return lastKretransId_; }
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

public slots:
    void FormCreate() override;
    void bt_search_rekClick();
    void bt_foto_ttdClick();
    void jml_setor_disc_dendaExit();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_resetClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    void buildControls();
    void clearLoan();
    void loadLoan(const QString& account);
    void saved(SaveOutcome outcome);

    SaveAction save_{QStringLiteral("fr_TransaksiHapusDendaKredit")};
    QString loanBranch_;
    QString kodeIntegrasi_;
    QTime saveTime_;
    QString approverId_ = QStringLiteral("0");
    QString approverName_;
    qint64 savingId_ = 0;
    qint64 lastKretransId_ = 0;
    QHash<QString, QVariant> lastPrint_;
};
