#pragma once
// The collective deposit screens of the two partner payment systems: the
// collection system's collectors' paid tasks ("JUTRA") and the
// loan-application system's payments against a token ("NUKO"). Each lists
// the partner's unpaid payments of a day straight from the partner's view
// and books them as the collective deposit screen books its rows, each in
// a transaction of its own that also marks the payment paid.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_SetoranTabunganKolektifMitra : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    enum class Partner { Jutra, Nuko };
    Tfr_SetoranTabunganKolektifMitra(Partner partner, QWidget* parent);

    QGroupBox* grp_transaksi = nullptr;
    QComboBox* cb_kodetransaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QDateEdit* tgl_bayar = nullptr;  // "tgl_tagih" or "tgl_token"
    QLineEdit* no_kwitansi = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QCheckBox* chk_masuk_blokir = nullptr;
    QLineEdit* kode_kolektor = nullptr;  // collection system only
    QLineEdit* nm_kolektor = nullptr;
    QPushButton* bt_group3 = nullptr;
    QLineEdit* token = nullptr;          // loan-application system only
    QGroupBox* grp_coa = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    zdb::SqlQuery MyQTabunganTunaiKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_validasi = nullptr;  // collection system only
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    void cb_kodetransaksiChange();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_group3Click();
    void bt_clearClick();
    void bt_saveClick();
    void bt_validasiClick();

protected:
    void FormCreate() override;
    void MyQTabunganTunaiKolektifAfterRefresh();
    // The view's filter for the current fields, values quoted.
    QString filter() const;
    QString view() const;
    QString kodeTrans() const { return cb_kodetransaksi->currentText().left(3); }
    bool runAllowed();

    Partner partner_;
    bool validated_ = false;
};

class Tfr_SetoranTabunganKolektifJUTRA : public Tfr_SetoranTabunganKolektifMitra {
    Q_OBJECT
public:
    explicit Tfr_SetoranTabunganKolektifJUTRA(QWidget* parent = nullptr);
};

class Tfr_SetoranTabunganKolektifNUKO : public Tfr_SetoranTabunganKolektifMitra {
    Q_OBJECT
public:
    explicit Tfr_SetoranTabunganKolektifNUKO(QWidget* parent = nullptr);
};
