#pragma once
// "Sepora Cash Back" (menu Kredit > "Sepora Cash Back"): the cash-back
// promotion on new and repeat loans of products 38, 39 and 40. A borrower
// who pays on time gets, at each anniversary of the disbursement, 1 % of
// the loan amount, for up to four payout years (2019 to 2022). "Reload
// Data" recomputes the chosen payout period into the register
// sepora_cash_back; the grid lists the register's borrowers entitled in the
// chosen month (or year) with their totals; the list is printed, designed,
// exported, and "Riwayat Kredit" opens the current loan's history.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

class QProgressBar;

// The list's prints: "Cetak" through RptLapSeporaCashBack, "Cetak2" and
// "Desain" through LapSeporaCashBack, on the rows the grid shows.
const ReportDeclaration& SeporaCashBackPrint();

// What a reload recomputes: the payout year, its month (1 to 12) unless the
// whole year counts, the office ("*": every office), the demo switch and
// the day the payments are counted up to.
struct CashBackReload {
    int tahun = 2019;
    int bulan = 1;
    bool skipBulan = false;
    bool demo = false;
    QString kode = QStringLiteral("*");
    QDate today;
};

// The reload as one statement on the main server: every candidate loan of
// the period enters the register once (keyed by its account) with its four
// entitlements and payout dates, and the chosen period's amount, the last
// payment and the worst lateness of the period's twelve instalments are
// written for every candidate, new or already registered. Values bound;
// the period's column from the fixed list.
QString SeporaCashBackReloadSql(const CashBackReload& r);

namespace zdb { class SqlConnection; }
// Runs the reload in one transaction on `connection`, again when it lost a
// deadlock (the server rolled it back whole); the server's error, empty
// when it committed. `outcomeUnknown` (when given) tells that the connection
// broke on the way: the server may have committed the reload or not.
QString RunCashBackReload(zdb::SqlConnection& connection, const QString& sql, bool* outcomeUnknown = nullptr);

class Tfr_LapSeporaCashBack : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapSeporaCashBack(QWidget* parent = nullptr);
    ~Tfr_LapSeporaCashBack() override;

    QLineEdit* Edit1 = nullptr;
    QLineEdit *kode = nullptr, *deskripsi = nullptr;
    QPushButton* bt_Search = nullptr;
    QComboBox* cb_bulan = nullptr;
    QSpinBox* tahun = nullptr;
    QCheckBox *chk_skip_bulan = nullptr, *chk_demo = nullptr;
    QLineEdit *jml_rec = nullptr, *jml_cashback1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* Gauge = nullptr;
    QPushButton *bt_reset = nullptr, *MenuRiwayatKredit = nullptr, *bt_reload = nullptr, *bt_cetak = nullptr,
                *bt_cetak2 = nullptr, *bt_desain = nullptr, *btnExportExcel = nullptr, *bt_keluar = nullptr;
    zdb::SqlQuery MyQSeporaCashBack;

    // The reload's parameters as the controls give them (today: the
    // business date).
    CashBackReload reloadRequest() const;

public slots:
    void bulanChange();
    void bt_reloadClick();
    void bt_resetClick();
    void MenuRiwayatKreditClick();
    void bt_cetakClick();
    void bt_cetak2Click();
    void bt_desainClick();
    void btnExportExcelClick();
    void bt_SearchClick();
    void Edit1Change();

protected:
    void FormCreate() override;

private:
    void MyQSeporaCashBackAfterRefresh();
    QString periodColumn() const;
    QHash<QString, QString> printValues() const;
    bool listEmpty();
    bool privileged_ = false;
};

inline Tfr_LapSeporaCashBack* fr_LapSeporaCashBack = nullptr;
