#pragma once
// "Master Assigment Kolektor Kolektif" (caption "Tambah / Koreksi Data"):
// an assignment file of account-collector pairs is read into a work table
// of this screen, shown, and saved into the collective assignment book
// (master_all_assigment_kolektor) without touching the loans themselves.
// A file with a bad row is refused whole, the rows named; rows whose
// collector is missing or inactive are not saved and are listed at the end.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_EntryAssigmentKolektorKolektif : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    explicit Tfr_EntryAssigmentKolektorKolektif(QWidget* parent = nullptr);
    ~Tfr_EntryAssigmentKolektorKolektif() override;

    QGroupBox* grp_transaksi = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QGroupBox* grp_data = nullptr;
    QLineEdit* nama_file = nullptr;
    QPushButton* bt_open = nullptr;
    QPushButton* bt_reset = nullptr;
    zdb::SqlQuery MyQAssigment;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr, *bt_clear = nullptr, *btn_list = nullptr;

    const QString& WorkTable() const { return table_; }
    // Imports a file as "Buka File Excel" does after its question.
    void importFile(const QString& path);

public slots:
    void bt_openClick();
    void bt_saveClick();
    void bt_clearClick();
    void bt_resetClick();
    void btn_listClick();

protected:
    void FormCreate() override;

private:
    void refreshGrid();
    void setBusy(bool busy, int rows);
    QString table_;
};
