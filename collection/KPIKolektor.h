#pragma once
// "Transaksi KPI Kolektor" (menu Kredit > KPI > "KPI Kolektor"): a month's
// collector rows of the KPI table for an office (or every office), with
// what was due, what was paid and the collection ratio of the rows shown,
// narrowed by due days and by collector. From it the user opens the
// collectors' monthly scores ("Rekap KPI"), records a promise-to-pay note,
// opens the customer's profile and the loan's history, and prints the
// collection ratio per collector ("Cetak CR"). The KPI rows
// are produced on the server; the screen writes only the promise notes.

#include "collection/KpiScreenSupport.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

class QAction;
class QMenu;
class QProgressBar;

// "Rekap KPI Kolektor": the collectors' scores and grades of the month.
class Tfr_RekapKPIKolektor : public Tfr_RekapKPI {
    Q_OBJECT
public:
    explicit Tfr_RekapKPIKolektor(QWidget* parent = nullptr);
    zdb::SqlQuery& MyQKPIKolektorRekap = Query;
};

class Tfr_KPIKolektor : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_KPIKolektor(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QComboBox* cb_bulan = nullptr;
    QSpinBox* tahun = nullptr;
    QComboBox* cb_filter_duedays = nullptr;
    QCheckBox* chk_filter_kolektor = nullptr;
    QComboBox* cb_kode_kolektor = nullptr;
    QLineEdit *jml_rec = nullptr, *jml_tagihan = nullptr, *jml_pembayaran = nullptr, *cr_rasio = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* Gauge = nullptr;
    QPushButton *bt_reset = nullptr, *bt_info = nullptr, *MenuRiwayatKredit = nullptr, *bt_keterangan = nullptr,
                *bt_rekap_kpi = nullptr, *bt_cetak_CR = nullptr, *bt_edit_kolektor = nullptr, *bt_keluar = nullptr;
    // "Cetak CR"'s pop-up: the recap and the detail print.
    QMenu* PopupCetakCR = nullptr;
    QAction *CollectionRatioRekapPerKolektor1 = nullptr, *CollectionRatioDetailPerKolektor1 = nullptr;
    zdb::SqlQuery MyQKPIKolektor;

public slots:
    void bulanChange();
    void bt_resetClick();
    void Edit1Change();
    void bt_infoClick();
    void MenuRiwayatKreditClick();
    void bt_keteranganClick();
    void bt_rekap_kpiClick();
    void bt_cetak_CRClick();
    // Moves the selected loans to another collector: the loan and the
    // month's row (copied when the loan has a payment in the month, so
    // that the payment stays with the collector who collected it).
    void bt_edit_kolektorClick();
    // mode 1: recap per collector; 2: detail per collector.
    void cetak_CRClick(int mode);

protected:
    void FormCreate() override;

private:
    void afterRefresh();
    QString office() const;
    QString rowText(int row, const char* field) const;
};

inline Tfr_KPIKolektor* fr_KPIKolektor = nullptr;
