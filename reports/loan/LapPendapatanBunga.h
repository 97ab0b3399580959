#pragma once
// "Laporan Pendapatan Bunga": a month's loan interest income per account from
// the month-end snapshot kre_pendapatan of the report schema: shown in the
// grid with its totals ("Proses") and printed ("Cetak").

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QLabel>
#include <QPushButton>

class Tfr_LapPendapatanBunga : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPendapatanBunga(QWidget* parent = nullptr);
    ~Tfr_LapPendapatanBunga() override;
    static const ReportDeclaration& Declaration();

    QPushButton* bt_proses = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel *jml_rec = nullptr, *jml_pendapatan = nullptr, *jml_provisi = nullptr, *jml_admin = nullptr, *jml_biaya = nullptr;
    zdb::SqlQuery MyQPendapatan;

public slots:
    void bt_prosesClick();
};

inline Tfr_LapPendapatanBunga* fr_LapPendapatanBunga = nullptr;
