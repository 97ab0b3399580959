#pragma once
// "Restruktur Pinjaman Covid-19": a relief of 3, 6, 9 or 12 instalments from
// a running loan's next due instalment, at a relief rate, the rest of the
// term re-spread at the loan's own rate. The schedule under preview lives
// in the screen's memory (the engine builds it there), so no work table or
// schedule rows are left behind; the save writes the restructuring, its
// schedule copy and the bills from the first relief instalment on, in one
// transaction under the loan's lock.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/TermExtensionStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

class Tfr_EntryRestrukturCovid19 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryRestrukturCovid19(QWidget* parent = nullptr);

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr, *jk_waktu = nullptr, *plafond = nullptr, *suku_bunga = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QDateEdit *tgl1 = nullptr, *tgl2 = nullptr, *tgl_transaksi = nullptr, *tgl_mulai = nullptr, *tgl_selesai = nullptr;
    QLineEdit* mulai_angsuran_ke = nullptr;
    QSpinBox* jk_waktu_perpanjangan = nullptr;
    QLineEdit *suku_bunga_perpanjangan = nullptr, *baki_debet = nullptr;
    QComboBox* cb_rumus = nullptr;
    QLineEdit *tot_pokok = nullptr, *tot_bunga = nullptr, *selisih_bunga = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *bt_reset_jadwal = nullptr, *bt_save = nullptr, *bt_cancel = nullptr, *bt_reset = nullptr;

    const std::vector<loan::rules::CovidRow>& Rows() const { return rows_; }

public slots:
    void FormCreate() override;
    void no_rekeningExit();
    void bt_search_rekClick();
    void jk_waktu_perpanjanganExit();
    void bt_reset_jadwalClick();
    void bt_saveClick();
    void bt_resetClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    void buildControls();
    void loadLoan(const QString& account);
    void showRows();
    void saved(SaveOutcome outcome);

    SaveAction save_{QStringLiteral("fr_EntryRestrukturCovid19")};
    loan::ContractLoan loan_;
    int m_ = 0;
    Amount billedInterest_;
    std::vector<loan::rules::CovidRow> rows_;
};
