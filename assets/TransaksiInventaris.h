#pragma once
// "Transaksi Inventaris": one movement of one registered, verified, active
// fixed asset: an acquisition paid in cash (103) or through a GL account
// (104), a transfer in (105) or out (305, with its 105 at the destination),
// a sale in cash (303) or through a GL account (304), the write-off of a
// lost asset (309). The screen checks the code, the asset, the accounts of
// its integration definition and the user's limit ("TRANSAKSI_INV"), then
// books the row, the asset's office, status or percentage, its journal and
// its balances in one transaction that locks the asset and checks again
// under the lock. "Validasi" prints the validation text of the journal.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "assets/AssetTransactionStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_TransaksiInventaris : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiInventaris(QWidget* parent = nullptr);
    ~Tfr_TransaksiInventaris() override;

    QGroupBox* gb_jenis = nullptr;  // "Jenis Transaksi"
    QComboBox* cb_kode_transaksi = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    QToolButton* bt_kode_kantor = nullptr;

    QGroupBox* gb_inventaris = nullptr;  // "Data Inventaris"
    QLineEdit* no_inventaris = nullptr;
    QToolButton* bt_search_inventaris_id = nullptr;
    QLineEdit *nm_inventaris = nullptr, *nama_group1 = nullptr, *nama_group2 = nullptr;
    QLabel *lbl_group1 = nullptr, *lbl_group2 = nullptr;
    QDateEdit* tgl_register = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QLineEdit* jml_akum_penyusutan = nullptr;
    QLineEdit* jml_saldo_akhir = nullptr;

    QGroupBox* gb_transaksi = nullptr;  // "Data Transaksi"
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QLineEdit* jumlah = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QLineEdit* jml_saldo_transaksi = nullptr;

    QGroupBox* pn_COA = nullptr;  // "Kode Perkiraan (COA)"
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;
    QGroupBox* pn_pindahbuku = nullptr;  // "Pemindahbukuan"
    QLabel* labelCostCenter = nullptr;
    QComboBox* cb_cost_center = nullptr;

    QPushButton *bt_reset = nullptr, *bt_validasi = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;

    // The first row of the last saved movement; 0 before a save.
    qint64 LastInvtransId() const { return lastId_; }
    QString LastApproverId() const { return approverId_; }
    QString LastValidationText() const { return lastValidationText_; }

    QString code() const;

public slots:
    void cb_kode_transaksiClick();
    void no_inventarisExit();
    void bt_search_inventaris_idClick();
    void jumlahChange();
    void bt_kode_kantorClick();
    void kode_kantorExit();
    void bt_search_rek_coaClick();
    void no_rek_coaExit();
    void bt_resetClick();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_cancelClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void done(int result) override;

private:
    void loadAsset(const QString& id);
    bool refuseAsset(const QString& id);
    void setInputsEnabled(bool enabled);
    void saved(SaveOutcome outcome);

    SaveAction save_{QStringLiteral("fr_TransaksiInventaris")};
    assets::AssetTransaction saving_;
    qint64 lastId_ = 0;
    QString approverId_ = QStringLiteral("0");
    int life_ = 0;
    bool costCenterChosen_ = false;  // an office was picked in "Pemindahbukuan"
    QString lastValidationText_;
};

inline Tfr_TransaksiInventaris* fr_TransaksiInventaris = nullptr;
