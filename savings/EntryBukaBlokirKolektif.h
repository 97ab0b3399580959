#pragma once
// "Entry Transaksi Buka Blokir Kolektif": the earmarked blocks (UTJ or UTR)
// of many savings accounts released in one batch, each by the amount a
// sheet gives. The sheet's rows are staged in a work table of the screen's
// own; the release runs in one transaction, and a row that cannot be
// released (no such block, more than the block still holds) is listed.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_EntryBukaBlokirKolektif : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_EntryBukaBlokirKolektif(QWidget* parent = nullptr);
    ~Tfr_EntryBukaBlokirKolektif() override;

    QGroupBox* grp_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QComboBox* cb_type_blokir = nullptr;
    QGroupBox* grp_data = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_delete = nullptr;
    zdb::SqlQuery MyQBukaBlokir;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_clear = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    const QString& WorkTable() const { return table_; }
    // The fail list of the last save.
    const QString& CollectiveFailList() const { return failList_; }

public slots:
    void bt_openClick();
    void bt_saveClick();
    void bt_clearClick();
    void bt_resetClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void refreshList();
    void importFile(const QString& path);
    void dropWorkTable();

    QString table_;
    QString failList_;
};
