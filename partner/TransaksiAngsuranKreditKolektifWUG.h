#pragma once
// "Entry Transaksi Angsuran Kredit Kolektif WUG": the WUG partner's day of
// instalments in one batch. The screen lists the payments that the
// partner's two views give for the business date (its instalments, or its
// sinking-fund payments) and books each, in a transaction of its own, as a
// deposit into the borrower's savings account from the chosen GL account,
// marks it booked in the partner's staging schema and queues the deposit's
// journal and the loan's auto-debit as server jobs. One authorisation
// covers the batch.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_TransaksiAngsuranKreditKolektifWUG : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAngsuranKreditKolektifWUG(QWidget* parent = nullptr);

    QGroupBox* grp_master = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_kodetransaksi = nullptr;
    QComboBox* cb_tipedata = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    QGroupBox* grp_alias = nullptr;
    zdb::SqlQuery MyQAngsuranKreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;

    // The configured instalment savings account (KRE_TABUNGAN_ANGSURAN_WUG).
    const QString& InstalmentAccount() const { return instalmentAccount_; }
    const Amount& Total() const { return total_; }

public slots:
    void cb_tipedataChange();
    void bt_search_rek_coaClick();
    void no_rek_coaExit();
    void bt_saveClick();
    void bt_clearClick();

protected:
    void FormCreate() override;
    void MyQAngsuranKreditKolektifAfterRefresh();

private:
    QString instalmentAccount_;
    Amount total_;
};
