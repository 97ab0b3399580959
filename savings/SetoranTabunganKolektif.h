#pragma once
// "Entry Transaksi Setoran Tabungan Kolektif": the teller books one savings
// transaction for every row of a list, either a sheet of deposits or
// withdrawals gathered away from the counter ("UPLOAD") or the partner
// programme's staged transactions of the day ("LANTO"). The list lives in a
// work table of the screen's own; each row is booked in a transaction of
// its own (see CollectiveStore.h), and the journals follow through the
// collective journal routine or one server job per row.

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

class Tfr_SetoranTabunganKolektif : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_SetoranTabunganKolektif(QWidget* parent = nullptr);
    ~Tfr_SetoranTabunganKolektif() override;

    QGroupBox* grp_transaksi = nullptr;
    QComboBox* cb_kodetransaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QCheckBox* chk_masuk_blokir = nullptr;
    QComboBox* cb_tipedata = nullptr;
    QGroupBox* grp_coa = nullptr;
    QLineEdit* no_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    QGroupBox* grp_data = nullptr;
    zdb::SqlQuery MyQTabunganTunaiKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QWidget* pn_file = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    const QString& WorkTable() const { return table_; }

public slots:
    void cb_tipedataChange();
    void cb_kodetransaksiChange();
    void no_rek_coaExit();
    void bt_search_rek_coaClick();
    void bt_openClick();
    void bt_saveClick();
    void bt_clearClick();

protected:
    void FormCreate() override;
    void done(int result) override;
    void MyQTabunganTunaiKolektifAfterRefresh();
    void importFile(const QString& path);
    void dropWorkTable();
    QString kodeTrans() const { return cb_kodetransaksi->currentText().left(3); }
    bool lanto() const { return cb_tipedata->currentText() == u"LANTO"; }
    // The checks that refuse the whole run; the warning shown, false.
    bool runAllowed();

    QString table_;
    Amount total_;
};
