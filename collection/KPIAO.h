#pragma once
// "Transaksi KPI Account Officer" (menu Kredit > KPI > "KPI Account
// Officer"): a month's account-officer rows of the KPI table for an office
// or, with "Konsolidasi", the whole branch it heads, with the loan, FID
// and lending totals, the FID ratio and the number of loans lent ("Jml
// Map"); the officers' scores ("Rekap KPI"), the customer's profile and
// the loan's history. The rows are produced on the server.

#include "collection/KpiScreenSupport.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// "Rekap KPI Account Officer": the officers' scores and grades of the month.
class Tfr_RekapKPIAO : public Tfr_RekapKPI {
    Q_OBJECT
public:
    explicit Tfr_RekapKPIAO(QWidget* parent = nullptr);
    zdb::SqlQuery& MyQKPIAORekap = Query;
};

class Tfr_KPIAO : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_KPIAO(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QCheckBox* flg_konsolidasi = nullptr;
    QComboBox* cb_bulan = nullptr;
    QSpinBox* tahun = nullptr;
    QCheckBox* chk_filter_ao = nullptr;
    QComboBox* cb_kode_ao = nullptr;
    QLineEdit *jml_rec = nullptr, *jml_fid = nullptr, *jml_pinjaman = nullptr, *jml_fid_rasio = nullptr, *jml_lending = nullptr,
              *jml_map = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_reset = nullptr, *bt_info = nullptr, *bt_edit_ao = nullptr, *MenuRiwayatKredit = nullptr, *bt_rekap_kpi = nullptr,
                *bt_keluar = nullptr;
    zdb::SqlQuery MyQKPIAO;

public slots:
    void cb_kantorClick();
    void bulanChange();
    void bt_rekap_kpiClick();
    // Moves the selected loans and their rows of the month to another officer.
    void bt_edit_aoClick();

protected:
    void FormCreate() override;

private:
    void afterRefresh();
    QString office() const;
    // The office condition on `column`: the branch the office heads with
    // "Konsolidasi", else the office ("" for "*").
    QString officeCondition(const QString& column) const;
};

inline Tfr_KPIAO* fr_KPIAO = nullptr;
