#pragma once
// "Transaksi Jurnal Payroll (Gaji)": imports the payroll recap (sheet
// "Rekap", data from row 3, columns A to AA) into a staging table of its
// own, checks every recap line's totals and stores the lines that pass in
// data_jurnal_gaji. Storing writes no journal: the browser posts them.
//
// The recap may be an .xlsx workbook or an old .xls one. "Reset Data"
// (after a save) empties the staging table only; the stored lines stay.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_TransaksiJurnalGaji : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiJurnalGaji(QWidget* parent = nullptr);

    QGroupBox* grp_master = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_kodetransaksi = nullptr;
    QGroupBox* grp_alias = nullptr;
    zdb::SqlQuery MyQjurnalgajikolektif;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QPushButton* bt_reset = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;

    const QString& StagingTable() const { return staging_; }

public slots:
    void bt_openClick();
    void bt_saveClick();
    void bt_cancelClick();
    void bt_clearClick();
    void bt_resetClick();
    void reject() override;

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    void refreshGrid();
    // The number of staged rows; -1 after the server's reason was shown.
    int stagedRows();

    QString staging_;
};
