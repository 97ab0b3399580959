#pragma once
// "Cek Modul Transaksi Dengan Buku Besar": for one module, one period and
// one branch ("*": every branch), lists the module transactions that have
// no journal of the same absolute amount on the module's GL accounts;
// shows a remaining transaction's journal; lets IT repost a loan
// transaction's journal through the server.
//
// The two work tables of a screen (MyT1/MyT2 + user + opening time, in the
// temporary schema) are session temporary tables of the main connection:
// built, listed, matched and dropped there (when the screen closes), never
// seen by another workstation. A lost connection takes them with it: the
// lists are then built again by Refresh.

#include "core/FormTemplate.h"
#include "ledger/ModuleCheck.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_CekModulTransaksi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CekModulTransaksi(QWidget* parent = nullptr);

    QComboBox* cb_transaksi = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: "*" or a branch code
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_setting = nullptr;
    QPushButton* bt_posting = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_proses2 = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zdb::SqlQuery MyQModul;
    zdb::SqlQuery MyQBukuBesar;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zgrid::DataGrid* DBGrid2 = nullptr;

    const ledger::ModuleCheckRun& Run() const { return run_; }

public slots:
    void bt_refreshClick();
    void bt_prosesClick();
    void bt_proses2Click();
    void bt_postingClick();
    void bt_settingClick();
    void bt_cellClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    ledger::ModuleCheckRun runFor() const;
    void openLists(bool ledgerToo);
    // Reposts the loan journal of a kretrans row; false after the server's
    // reason was shown.
    bool repostLoan(const QString& transId, const QString& keterangan);

    ledger::ModuleCheckRun run_;
};
