#pragma once
// "Pemilihan Kredit ABSS" / "Pengiriman Kredit ABSS": one screen in two
// modes. Selection (3) moves the chosen loans of the bank (left) into the
// programme (right) as one run, one transaction a loan; sending (2) moves
// every selected loan to the buyer at once. Both return chosen loans from
// the right list, write the four loan-sale files and the workbook, and open
// the buyer's reject screen.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace zgrid { class DataGrid; }

class Tfr_pemilihan_kredit_ABSS : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_pemilihan_kredit_ABSS(QWidget* parent = nullptr);

    // 3 selection, 2 sending; set by the menu command before the form shows.
    void setMode(int mode);
    int AbssScreenMode() const { return mode_; }

    QLineEdit *kode_kantor = nullptr, *nm_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QGroupBox *GBVXR = nullptr, *GBBSS = nullptr;
    zgrid::DataGrid *DBGridEh1 = nullptr, *DBGridEh2 = nullptr, *DBGridEh3 = nullptr;
    QPushButton *btn_pindah = nullptr, *btn_hapus_select = nullptr, *bt_Export_Data = nullptr, *bt_RejectKolektif = nullptr,
                *btn_Export = nullptr;
    QMenu* exportMenu = nullptr;
    QAction *to_text = nullptr, *to_xls = nullptr;
    // The footers: the chosen rows' total and the lists' sums.
    QLabel *lbl_total_terpilih = nullptr, *lbl_total_vxr = nullptr, *lbl_total_bss = nullptr;

    zdb::SqlQuery MyQDataVXR, MyQDataBSS, MyQDataDetailBSS;

    // The batch name of the last selection run or text export.
    const QString& AbssBatchName() const { return batchName_; }
    Amount AbssBatchTotal() const { return batchTotal_; }
    // The folder the last text export wrote to.
    const QString& LastExportFolder() const { return exportFolder_; }

public slots:
    void FormCreate() override;
    void kode_kantorExit();
    void bt_kode_kantorClick();
    void DBGridEh1SelectedRowsItemChanged();
    void btn_pindahClick();
    void btn_hapus_selectClick();
    void to_textClick();
    void btn_ExportClick();
    void to_xlsClick();
    void export_xls_abss();
    void bt_RejectKolektifClick();
    void RefreshLists();

protected:
    void FormShow() override;

private:
    void buildControls();
    void selectLoans();
    void sendLoans();
    void setOfficeCondition(const QString& office);
    void updateFooters();

    int mode_ = 3;
    QString batchName_;
    Amount batchTotal_;
    QString exportFolder_;
};
