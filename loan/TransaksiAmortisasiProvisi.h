#pragma once
// "Transaksi Kredit (Amortisasi Provisi, Biaya Transksi dan Administrasi)":
// accounting's monthly release of the deferred provision, administration
// fee and transaction cost of a branch's loans. The grid lists the
// deferrals with their balances and the amounts computed for the coming
// posting; "Hitung Amortisasi" computes them, "Proses Transaksi" posts them
// with one "AMR" journal per office and product group, "Pembatalan
// Transaksi" cancels a posting date, "Update Saldo" recomputes the stored
// balances and "Posting Koreksi" journals the correction rows. Every
// process runs on a worker thread in one transaction (loan/AmortisationRun),
// its progress shown; a refused or failed process leaves nothing and says so.

#include "core/FormTemplate.h"
#include "core/WorkerRun.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_TransaksiAmortisasiProvisi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiAmortisasiProvisi(QWidget* parent = nullptr);
    ~Tfr_TransaksiAmortisasiProvisi() override;

    QDateEdit* tgl2 = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit *jml_nasabah = nullptr, *total_provisi = nullptr, *jml_saldo_provisi = nullptr, *jml_provisi = nullptr,
              *total_biaya = nullptr, *jml_saldo_biaya = nullptr, *jml_biaya = nullptr, *total_adm = nullptr,
              *jml_saldo_adm = nullptr, *jml_adm = nullptr;
    QCheckBox* chk_saldo_minus = nullptr;
    QWidget* panel_tombol = nullptr;
    QPushButton *bt_setting = nullptr, *bt_proses_hitung = nullptr, *bt_proses_transaksi = nullptr, *bt_batal_transaksi = nullptr,
                *bt_posting = nullptr, *bt_update_saldo = nullptr, *bt_close = nullptr;
    QLabel* lbl_step = nullptr;
    QProgressBar* sGauge1 = nullptr;

    zdb::SqlQuery MyQLapKodeKantor;
    zdb::SqlQuery MyQAmortisasiProvisi;
    zdb::SqlQuery MyQTotal;

    QString branch() const;
    void FormActivate() override;

public slots:
    void FormCreate() override;
    void cb_kantorClick();
    void chk_saldo_minusClick();
    void bt_proses_hitungClick();
    void bt_proses_transaksiClick();
    void bt_batal_transaksiClick();
    void bt_update_saldoClick();
    void bt_postingClick();

private:
    void buildControls();
    // The main list of the date (and its totals); a refresh disables
    // "Proses Transaksi" unless it follows a computation.
    void refreshList(const QDate& date, bool afterComputation = false);
    void showTotals(const QDate& date);
    std::optional<QDate> askDate(const QDate& proposed);
    bool runStep(const QString& title, const WorkFunction& work);
    void notRun(const QString& title);
    QString branchCondition(const QString& column) const;

    QDate listDate_;
};

inline Tfr_TransaksiAmortisasiProvisi* fr_TransaksiAmortisasiProvisi = nullptr;
