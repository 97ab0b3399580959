#pragma once
// "Laporan Pengajuan Break Deposito": the verified deposits maturing in a
// period, each with the interest a break on the chosen date would earn at
// the chosen break rate and its tax, reviewed and amended in the due list
// and printed for approval with the office's signatories.
//
// The rows live in a per-user work table of the temporary schema, created
// when the screen opens, emptied at each run and dropped when it closes;
// the print reads it through the report frame.

#include "core/FormTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

class AmountInput;
struct ReportDeclaration;

class Tfr_LapPengajuanBreakDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapPengajuanBreakDeposito(QWidget* parent = nullptr);
    ~Tfr_LapPengajuanBreakDeposito() override;

    QString BreakTempTable;
    QString BreakReportTitle;
    QString BreakProdukFrom, BreakProdukTo;
    QString BreakWilayahFrom, BreakWilayahTo;
    QString BreakMarketingFrom, BreakMarketingTo;

    QLineEdit* kodekantor = nullptr;
    QToolButton* bt_SearchTransaksi = nullptr;
    QLineEdit* Deskripsi = nullptr;
    QCheckBox* flg_konsolidasi = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QDateEdit* tgl_bayar = nullptr;
    QComboBox* cb_jenis_laporan = nullptr;
    AmountInput* jml_bunga_break = nullptr;
    QLabel* lbl_group1 = nullptr;
    QLabel* lbl_group2 = nullptr;
    QCheckBox* flg_filter_produk = nullptr;
    QToolButton* bt_search_produk1 = nullptr;
    QToolButton* bt_search_produk2 = nullptr;
    QLineEdit* nm_produk1 = nullptr;
    QLineEdit* nm_produk2 = nullptr;
    QCheckBox* flg_filter_wilayah = nullptr;
    QToolButton* bt_search_wilayah1 = nullptr;
    QToolButton* bt_search_wilayah2 = nullptr;
    QLineEdit* nm_wilayah1 = nullptr;
    QLineEdit* nm_wilayah2 = nullptr;
    QCheckBox* flg_filter_marketing = nullptr;
    QToolButton* bt_search_marketing1 = nullptr;
    QToolButton* bt_search_marketing2 = nullptr;
    QLineEdit* nm_marketing1 = nullptr;
    QLineEdit* nm_marketing2 = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_report = nullptr;
    QCheckBox* chk_multi_window = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    void FormActivate() override;

public slots:
    void FormCreate() override;
    void bt_SearchTransaksiClick();
    void bt_cetakClick();

protected:
    void done(int result) override;

private:
    void applyConsolidationRule();
    void dropWorkTable();
    // The range picker of one filter end; `from` also fills the "to" end.
    void pickRange(int range, bool from);
    // The WHERE2 text of the source rows; empty with `refusal` set when a
    // ticked range has no pick.
    QString sourceConditions(QString& refusal) const;
    bool runRows(const QDate& requested, const QDate& effective);
    void print();

    bool workTableReady_ = false;
    bool printing_ = false;  // the print is reading the work table
    QString branchOfOffice_;
};

inline Tfr_LapPengajuanBreakDeposito* fr_LapPengajuanBreakDeposito = nullptr;

// The print of the work table: its rows whose principal is left, in the
// order of "Rekap berdasarkan", through the shared preview (a preview of
// its own with "Multi Window").
const ReportDeclaration& BreakRequestPrint();
const ReportDeclaration& BreakRequestPrintEachWindow();
