#pragma once
// "Transaksi Amortisasi Inventaris": accounting's monthly depreciation of
// one branch's fixed assets. The list of the branch's assets with their
// charge of the month and totals; "Hitung Amortisasi" writes the month's
// charges, "Proses Transaksi" posts them (code-200 rows and "AMR"
// journals), "Pembatalan Transaksi" removes a date's posting, "Print"
// prints the month's depreciation. Each step runs on a worker thread in
// one transaction (assets/DepreciationRun), the window answering.

#include "assets/DepreciationRun.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_TransaksiAmortisasiInventaris : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAmortisasiInventaris(QWidget* parent = nullptr);
    ~Tfr_TransaksiAmortisasiInventaris() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QDateEdit* tgl2 = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    QComboBox* cb_kantor = nullptr;
    QCheckBox* chk_filter_kode_integrasi = nullptr;
    QComboBox* cb_filter_integrasi = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* lbl_step = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QLineEdit* jml_nasabah = nullptr;
    QLineEdit* total_perolehan = nullptr;
    QLineEdit* saldo_nilai_buku = nullptr;
    QLineEdit* jumlah_penyusutan = nullptr;
    QPushButton* bt_setting = nullptr;
    QPushButton* bt_proses_hitung = nullptr;
    QPushButton* bt_proses_transaksi = nullptr;
    QPushButton* bt_batal_transaksi = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQIntegrasi;
    zdb::SqlQuery MyQAmortisasiINV;

    QString branch() const;
    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_searchClick();
    void bt_proses_hitungClick();
    void bt_proses_transaksiClick();
    void bt_batal_transaksiClick();
    void bt_cetakClick();

private:
    void buildControls();
    void refreshList();
    void showTotals();
    // The run's request as the form stands, for date `date`.
    assets::DepreciationRequest request(const QDate& date) const;
    // Asks the date; false when the user gave none.
    bool askDate(const QDate& proposed, QDate& chosen);
    // Runs one step on the worker; false (the reason shown) when it failed.
    bool runStep(const std::function<void(zdb::SqlConnection&, WorkProgress&)>& step, const QString& failure);

    assets::DepreciationRequest settings_;  // WHERE2's parts, read at activation
};

inline Tfr_TransaksiAmortisasiInventaris* fr_TransaksiAmortisasiInventaris = nullptr;
