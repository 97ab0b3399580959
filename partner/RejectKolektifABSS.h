#pragma once
// "Reject Kolektif Data ABSS": the buyer's spreadsheet of the loans it
// rejected, read into a per-user work table, then saved in one
// transaction: each listed loan leaves the programme in state 4, whatever
// its state.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zgrid { class DataGrid; }

class Tfr_RejectKolektifABSS : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_RejectKolektifABSS(QWidget* parent = nullptr);
    ~Tfr_RejectKolektifABSS() override;

    QGroupBox* GBData = nullptr;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton *bt_open = nullptr, *bt_reset = nullptr, *bt_clear = nullptr, *bt_save = nullptr, *bt_cancel = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zdb::SqlQuery MyQDataRejectKolektif;

    const QString& AbssRejectTable() const { return table_; }

public slots:
    void FormCreate() override;
    void bt_openClick();
    void bt_resetClick();
    void bt_clearClick();
    void bt_saveClick();
    void MyQDataRejectKolektifAfterRefresh();

private:
    void refresh();
    bool importFile(const QString& path);

    QString table_;
};
