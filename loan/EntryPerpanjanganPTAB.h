#pragma once
// "Entry Perpanjangan Kredit": back office lengthens the term of an
// interest-only or overdraft loan after previewing its schedule ("Reset
// Jadwal"), collecting the renewal provision and administration fee in
// cash, from savings or through a GL account. The preview lives in the
// screen's memory only: no schedule rows are written for it, so none can be
// left behind or collide with another workstation's. The save is one
// transaction (loan/TermExtensionStore.h).

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/TermExtensionStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <optional>

// The loan picker of the contract changes: verified loans with principal
// outstanding or of the types serviced without it ("300", "500").
std::optional<QString> PickContractLoan(QWidget* owner);

// The loan typed into `no_rekening` (when it differs from the one `shown`)
// or picked, handed to `load`; a database fault is shown, not thrown.
void ContractLoanTyped(QLineEdit* no_rekening, const QString& shown, const std::function<void(const QString&)>& load);
void ContractLoanPicked(QWidget* owner, const std::function<void(const QString&)>& load);

// The loan fields both contract changes show.
struct ContractLoanFields {
    QLineEdit *no_rekening, *nm_nasabah, *jk_waktu, *plafond, *suku_bunga;
    QDateEdit *tgl1, *tgl2, *tgl_transaksi, *tgl_mulai;
};
// Reads the loan, refuses one that may not be changed (the message shown,
// the focus back on the account, `loan` emptied) or shows it in `w`.
// Raises zdb::DbError.
bool ShowContractLoan(const QString& account, loan::ContractLoan& loan, const ContractLoanFields& w);

class Tfr_EntryPerpanjanganPTAB : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryPerpanjanganPTAB(QWidget* parent = nullptr);

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr, *jk_waktu = nullptr, *plafond = nullptr, *suku_bunga = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QDateEdit *tgl1 = nullptr, *tgl2 = nullptr;
    QDateEdit *tgl_transaksi = nullptr, *tgl_mulai = nullptr, *tgl_selesai = nullptr;
    QSpinBox* jk_waktu_perpanjangan = nullptr;
    QLineEdit *perpanjangan_ke = nullptr, *suku_bunga_perpanjangan = nullptr, *baki_debet = nullptr, *denda_pokok = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;
    QLineEdit *jml_provisi = nullptr, *jml_adm = nullptr;
    QCheckBox *flg_bayar_provisi = nullptr, *flg_bayar_adm = nullptr;
    QLineEdit *no_bukti = nullptr, *keterangan = nullptr;
    QComboBox* cb_kolek = nullptr;
    QLabel* lbl_rek = nullptr;
    QLineEdit *no_rek_sumber_tujuan = nullptr, *nm_rek_sumber_tujuan = nullptr, *jml_saldo_simpanan = nullptr;
    QToolButton* bt_search_rek_sumber = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *bt_reset_jadwal = nullptr, *bt_save = nullptr, *bt_cancel = nullptr, *bt_reset = nullptr;

    const std::vector<loan::rules::PreviewRow>& PreviewRows() const { return preview_; }

public slots:
    void FormCreate() override;
    void no_rekeningExit();
    void bt_search_rekClick();
    void cb_kode_transaksiChange();
    void no_rek_sumber_tujuanExit();
    void bt_search_rek_sumberClick();
    void jk_waktu_perpanjanganChange();
    void bt_reset_jadwalClick();
    void bt_saveClick();
    void bt_resetClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    void buildControls();
    void loadLoan(const QString& account);
    void clearPreview();
    bool coaSource() const;
    loan::rules::FeeSource source() const;
    void saved(SaveOutcome outcome);

    SaveAction save_{QStringLiteral("fr_EntryPerpanjanganPTAB")};
    loan::ContractLoan loan_;
    std::vector<loan::rules::PreviewRow> preview_;
};
