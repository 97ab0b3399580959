#pragma once
// "Laporan Absensi Karyawan": HR's view of the mobile-attendance service's
// days. For a period of at most 31 days, an office and the employees chosen
// in the picker it lists every day with lateness, early leave, hours,
// overtime and category (tab "Absensi"), or the month matrix of scan times
// per employee (tab "Transaksi Data Karyawan"); a click on "Verifikasi HC"
// verifies a day or clears it and tells the employee's phone; the scan and
// attachment photos open from the service's file host; either tab exports
// to a spreadsheet. Both lists are the declaration's statements, read on the
// main server (a verification shows at once).

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QTabWidget>

class Tfr_LapAbsensiKaryawan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapAbsensiKaryawan(QWidget* parent = nullptr);
    ~Tfr_LapAbsensiKaryawan() override;
    static const ReportDeclaration& Declaration();

    QLineEdit* nik = nullptr;
    QLineEdit* nama_karyawan = nullptr;
    QPushButton* bt_nik = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* btnExportExcel = nullptr;
    QTabWidget* sPageControl1 = nullptr;
    zgrid::DataGrid* DBGridEh1 = nullptr;  // the days
    zgrid::DataGrid* DBGridEh2 = nullptr;  // the month matrix
    zdb::SqlQuery MyQAbsensi;
    zdb::SqlQuery MyQTransaksi;
    // HOST_FILE_YUX as read when the screen opened.
    QString HostFileYux;

public slots:
    void bt_nikClick();
    void bt_prosesClick();
    void sPageControl1Change(int index);
    void btnExportExcelClick();
    // A click on a cell of the day grid: "Verifikasi HC" verifies or clears
    // the day; "Jam In Scan", "Jam Out Scan" and "Photo Lampiran" open the
    // photo.
    void DBGridEh1CellClick(const QModelIndex& index);

protected:
    std::optional<ReportRun> gatherRun(Output) override { return std::nullopt; }

private:
    // The filter of both lists: the 31-day rule when `limited`; then the
    // shown tab's query opened on the bound statement. False when refused
    // or when the statement failed (said).
    bool openShown(bool limited);
    bool openQuery(zdb::SqlQuery& query, const QString& step);
    void verify(int row);
    void openPhoto(int row, const QString& field);
    // The employees chosen in the picker (raw numbers); empty: no condition.
    QStringList pickedNiks_;
};

inline Tfr_LapAbsensiKaryawan* fr_LapAbsensiKaryawan = nullptr;
