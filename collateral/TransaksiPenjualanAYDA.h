#pragma once
// "Transaksi Penjualan AYDA": the sale of a foreclosed asset. The asset's
// principal book value leaves the foreclosed-asset account, the money comes
// in cash (700) or through a chosen GL account (710), and the difference is
// a gain or a loss. Rows, the loan's foreclosed principal, its balances and
// (with automatic verification) the journal are one transaction whose first
// statement locks the loan and checks the asset is still carried as shown,
// so an asset is sold once. The foreclosed-collateral master opens the
// screen for its current loan (ShowForeclosedLoan); "Validasi" prints the
// validation form.

#include "loan/LoanAccountGroup.h"
#include "loan/LoanPostingForm.h"
#include "loan/rules/TerminalStates.h"

#include <QComboBox>
#include <QPushButton>

class Tfr_TransaksiPenjualanAYDA : public LoanPostingForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPenjualanAYDA(QWidget* parent = nullptr);
    ~Tfr_TransaksiPenjualanAYDA() override;

    static constexpr const char* kFormName = "fr_TransaksiPenjualanAYDA";

    // Fills the screen with the foreclosed loan, as its master does.
    // Raises zdb::DbError.
    void ShowForeclosedLoan(const QString& no_rekening);

    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr;
    QGroupBox* grp_info_ayda = nullptr;
    QLineEdit *jml_ayda_pokok = nullptr, *jml_ayda_bunga = nullptr;
    QGroupBox* grp_rincian_transaksi = nullptr;
    QLineEdit* jml_setor_pokok = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit *no_kwitansi = nullptr, *keterangan = nullptr;
    QGroupBox* grp_jenis_transaksi = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;
    QGroupBox* grp_rek_coa = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;
    QPushButton *bt_reset = nullptr, *bt_save = nullptr, *bt_cancel = nullptr, *bt_validasi = nullptr;

    qint64 LastSaleId() const { return lastSaleId_; }
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

public slots:
    void FormCreate() override;
    void bt_resetClick();
    void cb_kode_transaksiChange();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_saveClick();
    void bt_validasiClick();

private:
    QString code() const;
    void setGroupsEnabled(bool enabled);
    void saved(SaveOutcome outcome);

    LoanAccountGroup account_;
    qint64 savingSaleId_ = 0;
    qint64 lastSaleId_ = 0;
    QTime timeOfDay_;
    QHash<QString, QVariant> lastPrint_;
};

inline Tfr_TransaksiPenjualanAYDA* fr_TransaksiPenjualanAYDA = nullptr;

// Installs the foreclosed-collateral master's way to this screen
// (OpenForeclosedSale): the sale of the account's asset, shown modally.
void InstallForeclosedSaleOpener();
