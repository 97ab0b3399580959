#pragma once
// "Transaksi Bucket Zero NEW" (menu Kredit > KPI > "Bucket Zero POJK"): one
// snapshot month of the loan book for an office, area or region or for the
// whole bank, every live loan with its collector, days past due, class,
// missed instalments and outstanding, narrowed to one arrears bucket when
// asked. "Show" totals the outstanding per bucket and class with shares and
// the NPL ratio; "Cetak" prints the listing; "Grafik" opens the bucket
// chart; "i" shows the customer's facilities, "Riwayat Kredit" the loan's
// history; "Reproses" asks the server to
// recompute the current loan's row. Nothing else is written.

#include "collection/rules/BucketRules.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <atomic>
#include <memory>

class QProgressBar;

// The monitor's print ("Cetak"): the month's listing of the office, area or
// region the monitor shows, through RptLapBucketZero.
const ReportDeclaration& BucketZeroPrint();
// The non-starter monitors' print: the loans of the disbursement window,
// through the same layout.
const ReportDeclaration& NonStarterPrint();

// What sets one bucket monitor apart from the others; the screen is one.
struct BucketMonitorConfig {
    QString formName;
    QString caption;
    // Non-starter monitors: the loans disbursed in the six whole months
    // before the month, read against the loan master rather than the
    // portfolio (no live-loan condition); the offices from one list with
    // "* - Konsolidasi"; the class column chosen by "Internal"; the business
    // date as reference date; the summary by its own bucket rule over the
    // window's total; no chart and no recompute.
    bool nonStarter = false;
    // A loan product left out of the grid and the print (empty: none).
    QString excludedProduct = {};
    // "Bucket 2" of one office from 0 days on (all offices: 31 to 60).
    bool bucket2FromZeroForOneOffice = false;
    // Per collector: the month's loans seen through the month's collector
    // rows (kpi_kode_group3), one collector or all, filtered by missed
    // instalments, the regulator's class only, any disbursement date; office
    // list, summary panel and print as the non-starter monitors'.
    bool perCollector = false;
    // Roll rate: each loan's missed instalments of the month against the
    // month before, sorted into flow categories by interest ("Roll Rate",
    // "Roll Back", "UnRoll", "Current"); summary per category over the two
    // months' outstanding; its own print layout.
    bool bucketFlow = false;
    // Non-starter per officer across every office: 6 by the credit analyst
    // (recommended loans only, filter by days), 2 by the account officer
    // (filter by missed instalments); 0 for neither.
    int officerGroup = 0;
    // The over-180-days book: filter fixed at "NPL", meaning more than 180
    // days (the regulator's class 5 for an office under its standard);
    // shares of that book; the loan history locked to the row's account.
    bool over180 = false;
    // Without the group-lending product (the setting KRE_KODE_PRODUK_TOLU):
    // offices from one list, all offices of the chosen branch under the
    // regulator's standard; the summary's buckets by the internal class and
    // days; the business date lowered to the server date while open.
    bool shm = false;
};
const BucketMonitorConfig& BucketZeroPojkConfig();
const BucketMonitorConfig& BucketZeroNonStarterConfig();
const BucketMonitorConfig& BucketZeroNonStarterShmConfig();
const BucketMonitorConfig& BucketZeroKolektorConfig();
const BucketMonitorConfig& BucketFlowConfig();
const BucketMonitorConfig& BucketZeroCAConfig();
const BucketMonitorConfig& BucketZeroKhususConfig();
const BucketMonitorConfig& BucketZeroShmConfig();
const BucketMonitorConfig& BucketZeroAOConfig();
// The roll-rate monitor's print through RptLapBucketFlow.
const ReportDeclaration& BucketFlowPrint();
// The collector monitor's print.
const ReportDeclaration& CollectorPrint();

class Tfr_BucketZeroNEW : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BucketZeroNEW(QWidget* parent = nullptr, const BucketMonitorConfig& config = BucketZeroPojkConfig());
    ~Tfr_BucketZeroNEW() override;

    QLabel* LabelKodeKantor = nullptr;
    QLineEdit *kode_region = nullptr, *kode_area = nullptr, *kode_kantor = nullptr, *nama_kantor = nullptr;
    QPushButton *bt_kode_region = nullptr, *bt_kode_area = nullptr, *bt_kode_kantor = nullptr;
    QComboBox* cb_kantor = nullptr;  // the office list of the non-starter monitors
    QComboBox* cb_kolektor = nullptr;  // the collector list of the collector monitor
    QCheckBox* chk_filter_aktif = nullptr;
    QLabel* Label13 = nullptr;  // the caption of that list (collector or officer)
    QComboBox* cb_bulan = nullptr;
    QSpinBox* tahun = nullptr;
    QComboBox* cb_fiter_duedays = nullptr;
    QComboBox* cb_kolektibilitas = nullptr;
    QCheckBox* chkReport = nullptr;
    QLineEdit* Edit1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QWidget* sPanelBucketZero = nullptr;
    QProgressBar* Gauge = nullptr;
    QLabel* lbl_sumber_data = nullptr;  // where the list and summary were read
    QPushButton *bt_reset = nullptr, *bt_info = nullptr, *MenuRiwayatKredit = nullptr, *bt_cetak_CR = nullptr, *bt_show = nullptr, *bt_grafik = nullptr,
                *bt_reproses = nullptr, *bt_keluar = nullptr;
    zdb::SqlQuery MyQBucketZero;
    zdb::SqlQuery MyQKodeAreaKerja;
    zdb::SqlQuery MyQKodeKolektor;

    // The summary panel's read-only fields by their names (jml_rec,
    // jml_bakidebet, jml_rasio_npl, ...).
    QLineEdit* summaryField(const QString& name) const;
    const collection::rules::BucketSummary& Summary() const { return summary_; }
    QDate ReferenceDate() const { return reference_; }
    QDate ReportDateShown() const;
    bool Privileged() const { return privileged_; }
    const BucketMonitorConfig& Config() const { return config_; }

public slots:
    void RefreshGrid();       // builds and runs the grid query
    void bt_resetClick();
    void bt_showClick();
    void bt_cetak_CRClick();
    void bt_grafikClick();
    void bt_reprosesClick();
    void bt_infoClick();
    void MenuRiwayatKreditClick();
    void kode_kantorExit();
    void chkReportClick();
    void cb_kantorClick();
    void chk_filter_aktifClick();
    void Edit1Change();
    void bt_kode_kantorClick();
    void bt_kode_areaClick();
    void bt_kode_regionClick();

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    bool regulatorStandard() const;
    bool consolidated() const;
    QString filterCondition(bool regulator) const;
    // The report date set for the server's functions, then the grid opened;
    // false (and said) when either fails.
    bool openGrid(const QString& reportDate);
    // The list's and summary's session: the report replica once it holds
    // what the main server had committed; the main server when no replica
    // is set up, or when it is unreachable or behind and the user agrees.
    // False (and said) when neither.
    bool connectReader();
    // The first value of `sql` on that session (raises zdb::DbError).
    QString readerValue(const QString& sql);
    // The office part of the conditions on alias `alias` ("k3" or
    // "bucket_nol"): by the single office, or by area and/or region.
    QString officePart(const QString& alias) const;
    QString officesOpenedBy(const QDate& monthEnd) const;
    void computeSummary();
    void computeNonStarterSummary();
    QString nonStarterWhere(const QString& kolek) const;
    QString collectorWhere() const;
    // The collector of the list; one chosen before "Aktif" switched the
    // list until another is picked.
    QString chosenCollector() const;
    bool hasPersonList() const { return config_.perCollector || config_.officerGroup != 0; }
    bool listScreen() const { return config_.nonStarter || config_.perCollector || config_.bucketFlow; }
    // The roll-rate months: this month's and last month's rows of the
    // snapshot (alias), December of the year before for January.
    QString flowMonths(const QString& alias) const;
    void computeFlowSummary();
    void printFlow();
    void openCollectorList();
    // A list screen's summary: the total of `totalSql`, and the rows counted
    // per bucket by `groupedSql` (columns b, n, bd).
    void listSummary(const QString& totalSql, const QString& groupedSql);
    QString totalOfficePart() const;
    void openOfficeList();
    // The office of the list; the login office while the list offers it not.
    QString chosenOffice() const;
    void printNonStarter();
    void printCollector();
    void showSummary();
    void pickCode(const QString& key, const QString& caption, QLineEdit* field, QLineEdit* name, const QString& where);

    const BucketMonitorConfig& config_;
    // A session of this screen's own: two monitors open at once never
    // share one.
    zdb::SqlConnection reader_;
    bool running_ = false;  // the report server being reached
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    QString kolekColumn_ = QStringLiteral("k3.kolek_internal");
    QString kolektorKept_;
    QString produkTolu_;  // the group-lending product left out
    QDate reference_;
    bool privileged_ = false;
    collection::rules::BucketSummary summary_;
    QHash<QString, QLineEdit*> summaryFields_;
};

inline Tfr_BucketZeroNEW* fr_BucketZeroNEW = nullptr;
